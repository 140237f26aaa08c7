/*
 * Sets up the database rows and global values that reservation tests start from, and clears the
 * report database and the room-test hook afterwards. prepare() runs the base setup first, then
 * adds the clerk, rates and room types and connects the report engine to the test database. The
 * add helpers write their rows straight with SQL, while clerk() and booking() only build values to
 * hand to the code under test. The figures depend on each other across methods: the 80 Taka rate,
 * the 15 % discount and the business date are repeated as constants, so change them together.
 */
#pragma once
// The reservations' small world: a logged-in clerk on 30 March 2024, the rate
// settings (10 % service, 15 % VAT, 80 Taka per US$), two room types, rooms,
// a company with two contact persons and a negotiated rate. A booking
// entered on the reservation form as a clerk would is in resformfixture.h,
// for window tests.

#include "reportengine/report.h"
#include "core/context.h"
#include "reservations/booking.h"
#include "rooms/roomrecords.h"
#include "support/builders.h"
#include "support/testdb.h"

#include <QDir>
#include <QFileInfo>

// prepare() adds room types but no rooms, companies or stays; each test adds those it needs.
class ReservationTest : public hotel::test::DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        addUser("CLERK", "secret", "User", {{"pp", "1"}});
        // The printed name and designation are set afterwards on the row addUser has made, so this
        // must follow it.
        database().exec("UPDATE tblUser SET user_name = 'Rina Akter', designation = 'Front Desk Officer' "
                        "WHERE user_id = 'CLERK'");
        hotel::G().UserId = QStringLiteral("CLERK");
        hotel::G().ShiftId = 1;
        setBusinessDate(QDate(2024, 3, 30));
        // An UPDATE changes only rows that exist, so this relies on the base setup having put a
        // row into srt2.
        database().exec("UPDATE srt2 SET service = 10, tax = 15, rate = 80");
        database().exec("INSERT INTO type(Roomno_type, rate, shortname, rate2) VALUES('DELUXE', 100, 'DLX', 120)");
        database().exec("INSERT INTO type(Roomno_type, rate, shortname, rate2) VALUES('SUITE', 200, 'STE', 250)");
        // The report engine keeps using this database until TearDown() resets it to null.
        hotel::report::useReportDatabase(&database());
        // The path is joined at compile time, so HOTEL_SOURCE_DIR has to be defined as a string
        // literal.
        hotel::report::setReportsFolder(
            QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
    }
    // Runs after a failed test too. The hook and the report database are cleared before the base
    // class takes its own setup down, so neither carries over into the next test.
    void TearDown() override
    {
        hotel::reservations::afterRoomTestHook() = nullptr;
        hotel::report::useReportDatabase(nullptr);
        DbTest::TearDown();
    }

    // The clerk the saves book under: the login's values, handed over as a
    // window hands them.
    hotel::ClerkContext clerk() const
    {
        // These are constants that match prepare(), not values read from G(). A test that moves
        // the business date must change the date in its own copy.
        return hotel::ClerkContext{QDate(2024, 3, 30), QStringLiteral("CLERK"), 1, QStringLiteral("TEST")};
    }

    void addRoom(int no, const QString& type = QStringLiteral("DELUXE"), hotel::test::Taka drate = 100)
    {
        // Rent_taka is the dollar rate times the 80 set in srt2, so 100 gives 8000. The rate
        // doesn't follow the type: for a SUITE room pass 200 yourself.
        database().exec("INSERT INTO rlist(Room_No, Room_Type, Drate, extra, Rent_taka, gust, fldMark, status, "
                        "Passport_No) VALUES(?, ?, ?, 0, ?, 0, 0, 'Ok', ?)",
                        {no, type, drate.value.toSql(), (drate.value * 80).toSql(), QStringLiteral("TAG%1").arg(no)});
        hotel::rooms::addRoutingRows(database(), no);
    }

    // A company with two contact persons (entered BETA first) and an offer on DELUXE.
    int addCompany(const QString& name = QStringLiteral("ACME LTD"))
    {
        // The company's service of 5 and VAT of 7.5 differ from the house's 10 and 15, so a test
        // can tell which of the two was applied.
        database().exec("INSERT INTO MKTVendors(FullName, IDName, Addr1, Addr11, Phone, Fax, Email, Service, VAT, "
                        "CatalogId) VALUES(?, ?, 'House 5, Road 2', 'Dhaka', '029900', '029901', 'info@acme.test', "
                        "5, 7.5, 'CAT-9')",
                        {name, name});
        // The id is read back by name, so a second company in the same test needs a different
        // name.
        const int vid = int(hotel::variantNumber(
            database().scalar("SELECT VID FROM MKTVendors WHERE FullName = ?", {name})));
        // Entering BETA before ALPHA makes the entry order differ from the alphabetical one, so a
        // test can see which is used.
        database().exec("INSERT INTO MKTVendorsContactPerson(Name, Desig, Mobile, HPhone, Email, VID) "
                        "VALUES('BETA', 'Manager', '01700000002', 'N/A', 'beta@acme.test', ?)",
                        {vid});
        database().exec("INSERT INTO MKTVendorsContactPerson(Name, Desig, Mobile, HPhone, Email, VID) "
                        "VALUES('ALPHA', 'Director', '01700000001', 'N/A', 'alpha@acme.test', ?)",
                        {vid});
        // Percentage and amount agree for the DELUXE rate of 100: 15 % is 15 off, leaving the 85
        // that booking() asks for. The offer covers all of 2024.
        database().exec("INSERT INTO MKTDiscount(SType, DisPct, DisAmount, FromDate, ToDate, VID, Desription) "
                        "VALUES('DELUXE', 15, 15, ?, ?, ?, 'Corporate rate, breakfast included')",
                        {QDate(2024, 1, 1), QDate(2024, 12, 31), vid});
        return vid;
    }

    // A stay in house in a room.
    void addStay(int room, const QDate& in, const QDate& out, const QString& rcard = QStringLiteral("202403300001"))
    {
        // The type is written as DELUXE whatever the room is, and stays share the default rcard
        // unless the caller passes another.
        database().exec("INSERT INTO Master(rcard, roomno, gust, doar, dod, room, fname, lname, gname2) "
                        "VALUES(?, ?, 1, ?, ?, 'DELUXE', 'IN', 'HOUSE', 'MR.')",
                        {rcard, room, in, out});
    }

    void addAdvance(qint64 itemid, const QString& key, hotel::test::Taka amount, int refund = 0,
                    const QString& paytype = QStringLiteral("Cash"), const QString& remarks = QStringLiteral("MR-17"))
    {
        // The object needs its name: a temporary would be gone before the insert below runs.
        const hotel::test::FixtureRows rows(database());
        // billno gets only the first eight characters of the key, while RegProof holds it in full.
        // The payment is dated 20 March, ten days before the business date.
        database().exec("INSERT INTO r1(itemid, date, billno, amount, paytype, userid, time, close, transfer, scode, "
                        "remarks, refund, fldShiftId, RegProof, refDate, refUserId) "
                        "VALUES(?,?,?,?,?,'CASHIER','10:00:00 AM',0,0,'FO',?,?,1,?,?,'')",
                        {itemid, QDate(2024, 3, 20), key.left(8), amount.value.toSql(), paytype, remarks, refund, key,
                         QDate(1990, 1, 1)});
    }

    int count(const QString& sql, const hotel::Params& p = {})
    {
        return static_cast<int>(hotel::variantNumber(database().scalar(sql, p)));
    }
    QString text(const QString& sql, const hotel::Params& p = {})
    {
        return hotel::variantText(database().scalar(sql, p));
    }

    // The values of a booking of one room, as a clerk fills the form.
    static hotel::reservations::Booking booking(int room, const QDate& arrival, int nights,
                                                const QString& type = QStringLiteral("DELUXE"))
    {
        hotel::reservations::Booking b;
        b.title = "MR.";
        b.firstName = "JOHN";
        b.lastName = "SMITH";
        b.grade = "LOCAL";
        b.nationality = "UNITED KINGDOM";
        b.passport = "P123";
        b.company = "N/A";
        b.caller = "N/A";
        b.email = "john@example.org";
        b.phone = "0170";
        b.billing = "GUEST";
        b.payMethod = "CASH";
        b.roomType = type;
        b.room = QString::number(room);
        b.rooms = "1";
        b.adults = "1";
        b.children = "0";
        b.infants = "0";
        b.arrival = arrival;
        b.arrivalTime = QTime(14, 0);
        b.nights = QString::number(nights);
        // Departure follows from the same argument as nights: two nights from 30 March end on 1
        // April. A test that changes one field afterwards must change the other.
        b.departure = arrival.addDays(nights);
        b.departureTime = QTime(12, 0);
        b.pickup = "NO";
        b.arrivalFlight = "N/A";
        b.drop = "NO";
        b.departureFlight = "N/A";
        // The price fields fit together, 100 less 15 % is 85, but they are fixed DELUXE figures
        // and stay the same when another type is passed.
        b.rate = "85";
        b.rackRate = "100";
        b.discountPct = "15";
        b.discountAmount = "15";
        b.service = "10";
        b.vat = "15";
        b.businessSource = "N/A";
        b.chargeCode = "N/A";
        b.inclusions = "N/A";
        b.smoking = "Non Smoking";
        b.remarks = "N/A";
        b.catalogId = "N/A";
        return b;
    }
};
