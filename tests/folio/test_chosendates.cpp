// The dates a clerk chooses (an arrival, a birth date, a period, a cheque's
// date, the day a function or a table is booked for) are stored as typed:
// every save that takes such a date keeps the day the clerk gave it, never
// the business date it holds for its own rows; and the day close copies the
// guests' and the rooms' chosen days into its history as they stand.

#include "foliofixture.h"
#include "bookingforms.h"
#include "accounts/desk/cashierentry.h"
#include "accounts/desk/ledgeredit.h"
#include "admin/users.h"
#include "arrivals/daylong.h"
#include "arrivals/sharingguest.h"
#include "folio/checkout.h"
#include "frontoffice/checkin.h"
#include "frontoffice/profilestore.h"
#include "nightaudit/dayclose.h"
#include "outlets/outlet.h"
#include "outlets/tablebooking.h"
#include "roomchart/roomstatus.h"
#include "sales/daysheet.h"
#include "sales/offers.h"
#include "sales/salescalls.h"

#include <deque>
#include <functional>

using namespace hotel;

namespace {

// Runs saves from many parts of the hotel program with typed days that differ from the business
// date, then reads the stored days back. prepare() adds the rows those saves refer to, and
// checkIn() and outOfOrder() wrap two of the saves. The test walks a table of cases: each one
// saves with a first and a last day and returns the key of its row, and its query fetches the date
// columns, which are compared through a string of letters. The cases share one database, so rows
// of an earlier case are still there for later ones. A day close comes last, because its history
// is checked against rows the cases made.
class ChosenDates : public FolioTest {
protected:
    // The typed days are counted from this date as -40, +9 and +12, that is 7 November, 26
    // December and 29 December 2026. None of them is the 17th, so a column that took the business
    // date instead fails the comparison.
    const QDate today{2026, 12, 17};  // the fixture's business date

    void prepare() override
    {
        // The base fixture is prepared first; the rows below are added to the database it leaves.
        FolioTest::prepare();
        Database& db = database();
        // ADMIN is the acting user when the first case changes the record of CLERK, so the editor
        // and the edited user are two people.
        addUser("ADMIN", "secret", "Administrator");
        // The cashier's credit finds this ledger by its name, while the city collection row
        // carries both its number and its name.
        addAccount("HA0600", "ACME TRADING", 0.0, "COMPANY");
        // The check-ins use DELUXE. The offer case needs SUITE as well, one room type for each of
        // its two runs.
        db.exec("INSERT INTO type(Roomno_type, rate, shortname, rate2) VALUES('DELUXE', 100, 'DLX', 120)");
        db.exec("INSERT INTO type(Roomno_type, rate, shortname, rate2) VALUES('SUITE', 150, 'STE', 180)");
        // The vendor is named in two ways further down: the offer is saved for the full name ACME,
        // the sales call for the id name ACME LIMITED.
        db.exec("INSERT INTO MKTVendors(IDName, FullName, Addr1, Addr11, Post1, Country1, City1, Addr2, Addr22, Post2, "
                "Country2, City2, Phone, Fax, Email, Web, BusinessType, ComOwner, UserId, Service, VAT) "
                "VALUES('ACME LIMITED', 'ACME', 'HOUSE 1', 'ROAD 2', '1212', 'BANGLADESH', 'DHAKA', 'N/A', 'N/A', "
                "'N/A', 'N/A', 'N/A', '0171', 'N/A', 'a@b.c', 'N/A', 'BANK', 'CLERK', 'CLERK', 10, 15)");
    }

    // A walk-in checked in on room `room` with every dated box of the
    // registration form typed: arrival, entry and visa issue on `first`,
    // departure and passport issue on `last`, birth 30 years before `first`.
    frontoffice::CheckInResult checkIn(int room, const QDate& first, const QDate& last)
    {
        // The typed boxes go into d.stay under their column names, while the fields set directly
        // on d carry what the desk works with. For a first day of 7 November 2026 the birth date
        // becomes 7 November 1996.
        frontoffice::CheckInData d;
        d.stay.set("lname", QStringLiteral("GUEST%1").arg(room))
            .set("fname", QStringLiteral("ANNA"))
            .set("doar", first)
            .set("dod", last)
            .set("birth", first.addYears(-30))
            .set("dpi", last)
            .set("entry", first)
            .set("visaissuedate", first);
        d.guestType = QStringLiteral("WALK-IN");
        d.roomNo = room;
        d.reservationNo = QStringLiteral("0");
        d.roomType = QStringLiteral("DELUXE");
        // These two dates stay at 17 and 19 December whatever was typed for doar and dod. The
        // stored arrival and departure can therefore be traced to the typed boxes, as the desk's
        // own pair would give other days.
        d.checkIn = today;
        d.checkOut = today.addDays(2);
        // Matches the two days between checkIn and checkOut above, not the span of the typed days,
        // which is 49 days in the first run and 3 in the second.
        d.nights = 2;
        d.guestName = QStringLiteral("MS. ANNA GUEST");
        d.takaText = QStringLiteral("5000");
        return frontoffice::saveSingleCheckIn(database(), clerk(), d);
    }
    roomchart::RoomStatusResult outOfOrder(int room, const QDate& first, const QDate& last)
    {
        // The room goes in as text, as the form would hold it, and the result is returned
        // unchecked so that the calling case can judge it.
        roomchart::RoomStatusEntry e;
        e.roomText = QString::number(room);
        e.shownStatus = QStringLiteral("Out Of Order");
        e.from = first;
        e.to = last;
        e.remarks = QStringLiteral("Leak");
        e.department = QStringLiteral("Housekeeping");
        return roomchart::saveRoomStatus(database(), clerk(), e);
    }
};

}  // namespace

// Each save of a clerk-chosen date, given days other than the business date
// (a period begun 40 days ago and ending in 9 days, then one wholly ahead),
// stores exactly the days typed.
TEST_F(ChosenDates, EverySaveStoresTheDayTheClerkTypedNotTheBusinessDate)
{
    // One row of the table. The values returned by save are bound to the question marks of read in
    // order, and together they must pick exactly one row.
    struct Case {
        const char* columns;
        // Makes the save with `first` and `last` typed (run `n`: keys of its
        // own) and gives the values that pick its row for `read`.
        std::function<Params(int n, const QDate& first, const QDate& last)> save;
        // A QString and not a plain literal, because the table booking cases build their query
        // from the name of each desk's advance table.
        QString read;       // the stored chosen dates, one column each
        // Per column of `read`: 'f' the first day typed, 'l' the last, 'b' a
        // birth date 30 years before the first.
        const char* typed;
    };
    // Any letter other than f and l falls through to the birth date, so a mistyped letter shows up
    // as a wrong day and not as an error of its own.
    const auto expected = [](QChar typed, const QDate& first, const QDate& last) {
        return typed == QLatin1Char('f') ? first : typed == QLatin1Char('l') ? last : first.addYears(-30);
    };
    std::vector<QString> checkedIn;  // the stays of the check-in's runs, in run order
    std::vector<Case> cases = {
        {"tbluser.joining_date",
         [&](int, const QDate& first, const QDate&) {
             // The whole record is loaded and handed back with one field changed, so the save gets
             // CLERK's other values as they were. Both runs change this same row, which works
             // because each run is read back before the next one saves.
             std::optional<admin::UserRecord> u = admin::findUser(database(), QStringLiteral("CLERK"));
             // An ASSERT cannot stand in a lambda that returns a value, hence the EXPECT followed
             // by an early return, which keeps the empty optional from being dereferenced.
             EXPECT_TRUE(u);
             if (!u)
                 return Params{};
             u->joiningDate = first;
             admin::UserSaveData d;
             d.actingUser = QStringLiteral("ADMIN");
             // The loaded id equals the id in the record, so this is a change of an existing user
             // and the result must be Updated.
             d.loadedUserId = QStringLiteral("CLERK");
             d.record = *u;
             EXPECT_EQ(admin::saveUser(database(), d).kind, admin::UserSaveResult::Updated);
             return Params{QStringLiteral("CLERK")};
         },
         "SELECT joining_date FROM tblUser WHERE user_id = ?", "f"},
        {"rlist.durfrom, rlist.durto",
         [&](int n, const QDate& first, const QDate& last) {
             // Rooms 511 and 512 are used again after the day close, where the history of room
             // periods is looked up by the same 511 + n. The two places must change together.
             test::addRoom(database(), 511 + n);
             EXPECT_EQ(outOfOrder(511 + n, first, last).kind, roomchart::RoomStatusResult::Saved);
             return Params{511 + n};
         },
         "SELECT durfrom, durto FROM rlist WHERE Room_No = ?", "fl"},
        {"master.doar, dod, entry, visaissuedate, dpi, birth; mastersub the same",
         [&](int n, const QDate& first, const QDate& last) {
             test::addRoom(database(), 501 + n);
             // The query joins the stay with its guest row and reads the same six dates from both,
             // so its string of twelve letters is flfflb written twice.
             const frontoffice::CheckInResult r = checkIn(501 + n, first, last);
             EXPECT_EQ(r.kind, frontoffice::CheckInResult::Saved);
             // Kept in run order, since the history check pairs entry n with the days of run n.
             // The check-ins made for the hold case are not added here.
             checkedIn.push_back(r.rcard);
             return Params{r.rcard};
         },
         "SELECT m.doar, m.dod, m.entry, m.visaissuedate, m.dpi, m.birth, g.doar, g.dod, g.entry, g.visaissuedate, "
         "g.dpi, g.birth FROM Master m JOIN MasterSub g ON g.rcard = m.rcard WHERE m.rcard = ?",
         "flfflbflfflb"},
        {"mastersub of a sharing guest",
         [&](int n, const QDate& first, const QDate& last) {
             // The room must already have a stay, because the sharing guest is entered under that
             // stay's card number.
             addGuestRoom(521 + n);
             arrivals::SharingGuestData d;
             d.guest.set("roomno", 521 + n)
                 .set("rcard", rcardOf(521 + n))
                 .set("gust", 1)
                 .set("lname", QStringLiteral("SHARER"))
                 .set("doar", first)
                 .set("dod", last)
                 .set("entry", first)
                 .set("visaissuedate", first)
                 .set("dpi", last)
                 .set("birth", first.addYears(-30));
             d.roomNo = 521 + n;
             d.persons = 2;
             d.guestType = QStringLiteral("WALK-IN");
             d.rcard = rcardOf(521 + n);
             d.takaText = QStringLiteral("5000");
             const arrivals::SharingGuestResult r = arrivals::saveSharingGuest(database(), clerk(), d);
             EXPECT_EQ(r.kind, arrivals::SharingGuestResult::Saved);
             // The guest's own number picks the row. The card number would not do as a key, since
             // it belongs to the stay the guest joins.
             return Params{r.guestNo};
         },
         "SELECT doar, dod, entry, visaissuedate, dpi, birth FROM MasterSub WHERE NewRegNo = ?", "flfflb"},
        {"hold.doar (the stay's arrival, copied when its bill is held)",
         [&](int n, const QDate& first, const QDate& last) {
             // A separate room is checked in here, as holding the bill would otherwise change a
             // stay that the day close check still needs.
             test::addRoom(database(), 531 + n);
             const frontoffice::CheckInResult in = checkIn(531 + n, first, last);
             EXPECT_EQ(in.kind, frontoffice::CheckInResult::Saved);
             // The 1500 is charged and not paid, which leaves an open bill to hold. The order is
             // fixed: check in, charge, hold.
             EXPECT_EQ(folio::postToFolio(database(), clerk(), charge(531 + n, "SR002", "TRANS", "1500")).kind,
                       folio::PostingResult::Saved);
             EXPECT_EQ(folio::holdRoomBill(database(), clerk(), 531 + n).kind, folio::CheckOutResult::Held);
             return Params{in.rcard};
         },
         "SELECT Doar FROM Hold WHERE billno = ?", "f"},
        {"resesub.arrival_date, departure_date",
         [&](int n, const QDate& first, const QDate& last) {
             // Rooms 541 and 542, one for each booking, so the second booking cannot meet the
             // first one on a shared room although both periods contain 26 December.
             test::addRoom(database(), 541 + n);
             const reservations::BookingResult r =
                 reservations::saveBooking(database(), clerk(), test::roomBooking(541 + n, first, last));
             EXPECT_EQ(r.kind, reservations::BookingResult::Saved);
             return Params{r.lastKey()};
         },
         "SELECT Arrival_Date, Departure_Date FROM reseSub WHERE RegProof = ?", "fl"},
        {"tblprofilepersonalinfo.flddob, fldpped, fldcced",
         [&](int n, const QDate& first, const QDate& last) {
             frontoffice::GuestProfile p;
             p.title = QStringLiteral("MR.");
             p.firstName = QStringLiteral("KAMAL");
             // HOSSAIN0 and HOSSAIN1 make the two runs different guests, so the second save is
             // again a new profile.
             p.lastName = QStringLiteral("HOSSAIN%1").arg(n);
             // The birth date takes the first day itself and not a day 30 years earlier, so the
             // letters are flf. In the second run it is 26 December 2026, after the business date,
             // and the save is still expected to store it.
             p.birth = first;
             p.passportExpiry = last;
             p.cardExpiry = first;
             const frontoffice::ProfileSaveResult r = frontoffice::saveNewProfile(database(), p, QStringLiteral("0"));
             EXPECT_EQ(r.kind, frontoffice::ProfileSaveResult::Saved);
             return Params{r.profileId};
         },
         "SELECT fldDOB, fldPPED, fldCCED FROM tblProfilePersonalInfo WHERE fldID = ?", "flf"},
        {"tbldaylongrecord.flddateofbooking, fldcheckindate, fldcheckoutdate",
         [&](int, const QDate& first, const QDate& last) {
             arrivals::DaylongBooking b;
             // The booking day and the check-in day are both the first day, hence ffl. In the
             // first run the visit spans 49 days, from 7 November to 26 December.
             b.booked = first;
             b.typeOfVisit = QStringLiteral("Day Use");
             b.checkIn = first;
             b.checkInTime = QTime(10, 0);
             b.checkOut = last;
             b.checkOutTime = QTime(18, 0);
             b.name = QStringLiteral("MR. DAY");
             const arrivals::DaylongResult r = arrivals::saveDaylong(database(), clerk(), b);
             EXPECT_EQ(r.kind, arrivals::DaylongResult::Saved);
             return Params{r.dayId};
         },
         "SELECT fldDateOfBooking, fldCheckInDate, fldCheckOutDate FROM tblDaylongRecord WHERE fldDayID = ?", "ffl"},
        {"mktdiscount.fromdate, todate",
         [&](int n, const QDate& first, const QDate& last) {
             sales::OfferFields f;
             // The first run ends on 26 December and the second begins on it, so the two offers
             // would overlap on one room type. Taking DELUXE and then SUITE keeps them apart.
             f.roomType = n == 0 ? QStringLiteral("DELUXE") : QStringLiteral("SUITE");
             f.percent = QStringLiteral("10");
             f.amount = QStringLiteral("10");
             f.from = first;
             f.to = last;
             f.description = QStringLiteral("CORPORATE");
             const sales::OfferResult r = sales::saveOffer(database(), QStringLiteral("ACME"), f);
             EXPECT_EQ(r.kind, sales::OfferResult::Saved);
             return Params{r.id};
         },
         "SELECT FromDate, ToDate FROM MKTDiscount WHERE DisID = ?", "fl"},
        {"tblmoneyreceipt.checkdate (a cashier's credit by cheque)",
         [&](int, const QDate& first, const QDate&) {
             accounts::CashierEntry e;
             e.ledgerName = QStringLiteral("ACME TRADING");
             e.entryType = QStringLiteral("CREDIT");
             e.creditType = QStringLiteral("Bank Check");
             // The entry carries two dates: its own, which stays at the business date, and the
             // cheque's, which is typed. The check reads the cheque's date, so a save that mixed
             // up the two would be caught.
             e.date = today;
             e.chequeNo = QStringLiteral("CHQ-1");
             e.bankName = QStringLiteral("CITY BANK");
             e.chequeDate = first;
             e.amountText = QStringLiteral("750");
             e.remarks = QStringLiteral("Nill");
             const accounts::CashierEntryResult r = accounts::saveCashierEntry(database(), e, today);
             EXPECT_EQ(r.kind, accounts::CashierEntryResult::Saved);
             return Params{r.receiptNo};
         },
         "SELECT checkdate FROM tblMoneyReceipt WHERE fldReceiptNo = ?", "f"},
        {"citycollection.cheqdate, expdate",
         [&](int n, const QDate& first, const QDate& last) {
             const qint64 id = 70 + n;
             // The update needs a row to work on, so one is inserted with 2000 outstanding and
             // nothing received; the update then receives the full 2000. Ids 70 and 71 belong to
             // the two runs.
             seed("INSERT INTO CityCollection(fldId, date, billno, GuestName, Ca_No, Ca_Name, Received, CardAmount, "
                  "Commission, Adjustment, BadDebit, DR_Amt, PostedBy, IsClose) "
                  "VALUES(?, ?, 'B1', 'JOHN SMITH', 'HA0600', 'ACME TRADING', 0, 0, 0, 0, 0, 2000, 'ANNA', 'N')",
                  {id, today});
             accounts::CollectionUpdate u;
             u.id = id;
             u.payMode = QStringLiteral("Cheque");
             u.chequeNo = QStringLiteral("CHQ-2");
             u.chequeDate = first;
             u.expDate = last;
             // The receipt is dated by the business date, next to the typed cheque and expiry
             // days, so all three dates differ within the same update.
             u.receiptDate = today;
             u.receivedText = QStringLiteral("2000");
             EXPECT_EQ(accounts::updateCollection(database(), u, QStringLiteral("CLERK")).kind,
                       accounts::CollectionUpdateResult::Updated);
             return Params{id};
         },
         "SELECT CheqDate, ExpDate FROM CityCollection WHERE fldId = ?", "fl"},
        {"tblfunmaster.fundate, enddate",
         // The last day is the function's first and the days typed.
         [&](int, const QDate& first, const QDate& last) {
             // The function is given as a first day and a number of days, so the stored end is
             // worked out: 7 November plus 49 days is 26 December, and 26 December plus 3 is the
             // 29th. The booking's own date is passed empty.
             const banquets::ReservationResult res = banquets::saveReservation(
                 database(), test::functionBooking({}, first, int(first.daysTo(last))), clerk());
             EXPECT_EQ(res.kind, banquets::ReservationResult::Saved);
             return Params{res.bookingNo};
         },
         "SELECT fundate, enddate FROM tblfunmaster WHERE bookingno = ?", "fl"},
        {"tblfun_mst_mst.functiondate, functionenddate",
         [&](int, const QDate& first, const QDate& last) {
             // Unlike the booking above, the registration is handed the business date as its own
             // date, ahead of the function's first day and length.
             const banquets::RegistrationResult res = banquets::registerFunction(
                 database(), test::functionRegistration(today, first, int(first.daysTo(last))), clerk());
             EXPECT_EQ(res.kind, banquets::RegistrationResult::Saved);
             return Params{res.functionNo};
         },
         "SELECT functiondate, functionenddate FROM tblfun_mst_mst WHERE functionno = ?", "fl"},
        {"tblmact.vdate, nvdate",
         [&](int, const QDate& first, const QDate& last) {
             // The fields are filled by position: the fourth is the day of the call and the
             // seventh the day of the next one. Reordering the struct would silently move the
             // texts around them.
             const sales::CallFields f{QStringLiteral("ACME LIMITED"), QStringLiteral("ACME, HOUSE 1"),
                                       QStringLiteral("KAMAL, CEO"),   first,
                                       QStringLiteral("MET"),          QStringLiteral("CALL AGAIN"),
                                       last,                           QStringLiteral("GOOD"),
                                       QStringLiteral("1212"),         QStringLiteral("Sales Calls")};
             const sales::CallResult r = sales::saveCall(database(), f, QStringLiteral("CLERK"));
             EXPECT_EQ(r.kind, sales::CallResult::Saved);
             return Params{r.id};
         },
         "SELECT Vdate, NVDate FROM tblMAct WHERE fldId = ?", "fl"},
        {"tblmactreservation.arrivaldate, departuredate",
         [&](int n, const QDate& first, const QDate& last) {
             // The row is read back by its entry date, so the runs use 17 and 18 December. With
             // one date for both, the second query could find the rows of both runs.
             const QDate entry = today.addDays(n);
             sales::GridLine line;
             // The grid holds dates as text with the month first. The first run types 11/07/2026,
             // which a day-first reading would turn into 11 July, so a mix-up of day and month is
             // caught.
             line.cells = QStringList{QStringLiteral("R-%1").arg(n), QStringLiteral("ACME"), first.toString("MM/dd/yyyy"),
                                      last.toString("MM/dd/yyyy"), QStringLiteral("2"), QStringLiteral("3")};
             const sales::SheetSaveResult r =
                 sales::saveDay(database(), sales::sheets::reservation(), entry, {line}, QStringLiteral("CLERK"));
             EXPECT_EQ(r.inserted, 1);
             return Params{entry};
         },
         "SELECT ArrivalDate, DepartureDate FROM tblMActReservation WHERE EntryDate = ?", "fl"},
    };
    // Every desk that takes table bookings: the day the table is booked for.
    std::deque<std::string> names;
    // The cases made here run after this loop has ended and keep a pointer to the outlet, so the
    // descriptions must outlive the loop.
    for (const outlets::Outlet& o : outlets::outletDescriptions()) {
        if (!o.bookings)
            continue;
        // The case keeps a bare pointer to this text. A deque leaves its elements in place when
        // more are added at the end, while a growing vector could move them and leave the pointer
        // dangling.
        names.push_back(required(o.bookings).advanceTable.toLower().toStdString() + ".fldbookingdate at "
                        + o.id.key.toStdString());
        cases.push_back({names.back().c_str(),
                         [&, op = &o](int, const QDate& first, const QDate&) {
                             outlets::Booking b;
                             // The booked day is typed and today is the business date. In the
                             // first run the table is booked for a day 40 days past, and the save
                             // must still accept it.
                             b.bookingDate = first;
                             b.today = today;
                             b.table = QStringLiteral("T-4");
                             b.time = QStringLiteral("7 PM - 10 PM");
                             b.guestName = QStringLiteral("MR. TABLE");
                             b.company = QStringLiteral("N/A");
                             b.advanceText = QStringLiteral("1000");
                             b.status = QStringLiteral("Tentative");
                             b.remarks = QStringLiteral("N/A");
                             b.payMode = QStringLiteral("Cash");
                             const outlets::BookingResult r = outlets::saveBooking(database(), *op, b, clerk());
                             EXPECT_EQ(r.kind, outlets::BookingResult::Saved);
                             return Params{r.id};
                         },
                         QStringLiteral("SELECT fldBookingDate FROM %1 WHERE fldAdvanceId = ?")
                             .arg(required(o.bookings).advanceTable),
                         "f"});
    }

    // A period that began 40 days ago and ends in 9 days, then one wholly ahead.
    const std::pair<QDate, QDate> runs[] = {{today.addDays(-40), today.addDays(9)},
                                            {today.addDays(9), today.addDays(12)}};
    // The cases run in table order and each does both of its runs before the next case starts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        for (int n = 0; n < 2; ++n) {
            const auto& [first, last] = runs[n];
            SCOPED_TRACE(first.toString(Qt::ISODate).toStdString());
            // The save comes before the query is run, since the key is often a number that the
            // save itself hands out.
            const Params key = c.save(n, first, last);
            const RecordSet rs = database().query(c.read, key);
            // More than one row would mean that the key also matches another run or case, and none
            // that nothing was saved. Either ends the whole test, as the columns below could not
            // be read sensibly.
            ASSERT_EQ(rs.rowCount(), 1);
            const QString typed = QString::fromLatin1(c.typed);
            // Guards the table itself: a column added to a query without its letter would
            // otherwise go unchecked.
            ASSERT_EQ(rs.columns().size(), typed.size());
            for (int i = 0; i < typed.size(); ++i)
                EXPECT_EQ(rs.date(i), expected(typed[i], first, last))
                    << "column " << i << " of " << c.read.toStdString();
        }
    }

    // The day's close copies the stays, their guests and the rooms' periods
    // into its history with the days as typed.
    ASSERT_EQ(checkedIn.size(), 2u);
    // The close comes after all the cases, so the rooms and stays they made are there to be
    // copied. Two check-ins must have been recorded by then, or the lookups below would run past
    // the end of checkedIn.
    const nightaudit::DayCloseResult closed = nightaudit::closeDay(
        database(), clerk(), today, nightaudit::CloseRunner::ServiceEntry, Money::fromTaka(110), today.addDays(30));
    ASSERT_FALSE(closed.refusal) << closed.refusal.message.toStdString();
    struct Copy {
        const char* columns;
        const char* read;  // bound to the run's stay card or room, and the closed day
        const char* typed;
        bool byRoom;
    };
    // The letters repeat those of the live tables, so the history is compared with what was typed
    // and not with the live rows.
    const Copy copies[] = {
        {"previusmaster.doar, dod, entry, visaissuedate, dpi, birth",
         "SELECT doar, dod, entry, visaissuedate, dpi, birth FROM PreviusMaster WHERE rcard = ? AND SDATE = ?", "flfflb",
         false},
        {"previousguest.doar, dod, entry, visaissuedate, dpi, birth",
         "SELECT doar, dod, entry, visaissuedate, dpi, birth FROM PreviousGuest WHERE rcard = ? AND SDATE = ?", "flfflb",
         false},
        {"tblstatus.durfrom, durto", "SELECT durfrom, durto FROM tblstatus WHERE room_no = ? AND sdate = ?", "fl",
         true},
    };
    for (const Copy& c : copies) {
        SCOPED_TRACE(c.columns);
        for (int n = 0; n < 2; ++n) {
            const auto& [first, last] = runs[n];
            // The first value is room 511 or 512 for the room periods and the card number for the
            // stays and guests; the second is the closed day. Both branches are wrapped in
            // QVariant because the conditional needs one common type.
            const RecordSet rs = database().query(
                QString::fromLatin1(c.read), {c.byRoom ? QVariant(511 + n) : QVariant(checkedIn[n]), today});
            // One row for a stay or room on the closed day: a close that copied it twice would
            // fail here as well as one that left it out.
            ASSERT_EQ(rs.rowCount(), 1);
            const QString typed = QString::fromLatin1(c.typed);
            for (int i = 0; i < typed.size(); ++i)
                EXPECT_EQ(rs.date(i), expected(typed[i], first, last)) << "column " << i;
        }
    }
}
