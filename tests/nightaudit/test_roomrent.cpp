// The room-rent run: what it charges, what it leaves, the group transfers,
// two runs at once, and its round trips.

#include "nafixture.h"
#include "support/storedrows.h"

#include "nightaudit/dayclose.h"
#include "nightaudit/roomrent.h"
#include "support/storedrows.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <atomic>
#include <iterator>
#include <thread>

using namespace hotel;
using namespace hotel::nightaudit;

namespace {

Money taka(const char* s) { return *Money::parse(QString::fromLatin1(s)); }

class RoomRent : public NightAuditTest {
protected:
    void TearDown() override
    {
        afterRentSelectedHook() = nullptr;
        NightAuditTest::TearDown();
    }
    int audits(const QString& action)
    {
        return int(variantNumber(database().scalar("SELECT COUNT(*) FROM tblAudit WHERE fldAction = ?", {action})));
    }
};

}  // namespace

TEST(RentCharges, ServiceThenVatOnRentPlusServiceRoundedHalfToEven)
{
    struct Case {
        const char* rent;
        const char* service;
        const char* vat;
        const char* wantService;
        const char* wantVat;
    };
    const Case cases[] = {
        {"3500", "10", "15", "350", "577.5"},
        {"2500", "10", "15", "250", "412.5"},
        {"3500", "0", "0", "0", "0"},
        {"100.05", "10", "0", "10", "0"},      // 10.005: the half goes to the even 10.00
        {"100.15", "10", "0", "10.02", "0"},   // 10.015: to the even 10.02
        {"100", "0", "12.345", "0", "12.34"},  // 12.345: to the even 12.34
    };
    for (const Case& c : cases) {
        const RentCharges r = rentCharges(taka(c.rent), taka(c.service), taka(c.vat));
        EXPECT_EQ(r.service, taka(c.wantService)) << c.rent << " at " << c.service;
        EXPECT_EQ(r.vat, taka(c.wantVat)) << c.rent << " at " << c.vat;
    }
}

TEST_F(RoomRent, ChargesEveryInHouseRoomOnceWithTheStaysRatesAndItsRoutingFlag)
{
    hotel::test::StayRow s;
    s.rent = "3500";
    guestRoom(101, s);
    s.servicePct = "0";
    s.vatPct = "0";
    guestRoom(102, s);
    database().exec("UPDATE Cto1 SET cto = 1 WHERE ROOMNO = 101 AND SERNAME = 'ROOM'");
    database().exec("UPDATE Master SET room = 'DELUXE', Checko = 40 WHERE roomno = 101");

    const RentButtonResult r = runRoomRent(database(), clerkContext(), Money::fromTaka(110));
    EXPECT_EQ(r.kind, RentButtonResult::Posted);
    EXPECT_EQ(r.day, day);
    EXPECT_EQ(r.posting.rooms, 2);

    const RecordSet l = database().query(
        "SELECT roomno, billno, name, passno, ammount, credit, service, tax, cto, trbillno, DollarRate, CheckoRate, "
        "userid, fldShiftId, close, date, gtype FROM s1 WHERE scode = 'SR001' ORDER BY roomno");
    ASSERT_EQ(l.rowCount(), 2);
    EXPECT_EQ(variantText(l.at(0, 1)), rcardOf(101));
    EXPECT_EQ(variantText(l.at(0, 2)), "JOHN SMITH");
    EXPECT_EQ(variantText(l.at(0, 3)), "DELUXE");
    EXPECT_EQ(Money::fromSql(l.at(0, 4)), taka("3500"));
    EXPECT_EQ(Money::fromSql(l.at(0, 6)), taka("350"));
    EXPECT_EQ(Money::fromSql(l.at(0, 7)), taka("577.5"));
    EXPECT_EQ(variantNumber(l.at(0, 8)), 1);
    EXPECT_EQ(variantText(l.at(0, 9)), "101");
    EXPECT_EQ(variantNumber(l.at(0, 10)), 110);
    EXPECT_EQ(variantNumber(l.at(0, 11)), 40);
    EXPECT_EQ(variantText(l.at(0, 12)), "CLERK");
    EXPECT_EQ(variantNumber(l.at(0, 13)), 2);
    EXPECT_EQ(variantNumber(l.at(0, 14)), 0);
    EXPECT_EQ(l.at(0, 15).toDate(), day);
    EXPECT_EQ(variantText(l.at(0, 16)), "WALK-IN");
    // A stay registered at 0 % pays no service charge and no VAT.
    EXPECT_EQ(Money::fromSql(l.at(1, 6)), Money());
    EXPECT_EQ(Money::fromSql(l.at(1, 7)), Money());
    EXPECT_EQ(audits("Room Rent"), 1);
}

TEST_F(RoomRent, ASecondRunChargesOnlyTheRoomsCheckedInSinceAndRewritesTheStatusSnapshot)
{
    guestRoom(101);
    ASSERT_EQ(runRoomRent(database(), clerkContext(), Money::fromTaka(110)).kind, RentButtonResult::Posted);
    hotel::test::addRoom(database(), 103);  // vacant clean
    RentButtonResult again = runRoomRent(database(), clerkContext(), Money::fromTaka(110));
    EXPECT_EQ(again.kind, RentButtonResult::NothingToCharge);
    EXPECT_EQ(rentLines(101), 1);
    EXPECT_EQ(audits("Room Rent"), 1);
    EXPECT_EQ(variantNumber(database().scalar("SELECT COUNT(*) FROM tblstatus WHERE sdate = ? AND room_no = 103", {day})), 1);

    guestRoom(102);
    again = runRoomRent(database(), clerkContext(), Money::fromTaka(110));
    EXPECT_EQ(again.posting.rooms, 1);
    EXPECT_EQ(rentLines(101), 1);
    EXPECT_EQ(rentLines(102), 1);
}

// Which earlier lines of the day count as "charged", for the button and the
// administrator's close.
TEST_F(RoomRent, TheChargedTestOfEachRun)
{
    struct Case {
        const char* what;
        const char* scode;
        const char* bfast;
        int close;
        int dayOffset;
        bool buttonCharges;
        bool nightAuditCharges;
    };
    const Case cases[] = {
        {"rent posted by hand", "SR001", "N", 0, 0, false, false},
        {"only a voided rent line", "SR001", "Y", 0, 0, true, false},
        {"a closed rent line", "SR001", "N", 1, 0, true, true},
        {"yesterday's rent", "SR001", "N", 0, -1, true, true},
        {"another charge", "SR002", "N", 0, 0, true, true},
    };
    for (const Case& c : cases) {
        for (bool nightAudit : {false, true}) {
            seed("DELETE FROM s1");
            database().exec("DELETE FROM Master");
            database().exec("DELETE FROM MasterSub");
            database().exec("DELETE FROM rlist");
            database().exec("DELETE FROM Cto1");
            guestRoom(101);
            line(101, c.scode, "100", c.bfast, c.close, "0", day.addDays(c.dayOffset));
            Transaction t(database());
            lockBusinessDate(database());  // as every run holds the day first
            const RentPosting p = postRoomRent(database(), clerkContext(), day,
                                               nightAudit ? RentRunner::NightAuditClose : RentRunner::Button, Money());
            t.commit();
            EXPECT_EQ(p.rooms, (nightAudit ? c.nightAuditCharges : c.buttonCharges) ? 1 : 0)
                << c.what << (nightAudit ? " (night audit)" : " (button)");
        }
    }
}

// The service entry's close counts a room's voided rent line as charged
// once any room's rent of the day stands not voided; on a day of no rent it
// charges every room, the voided one too.
TEST_F(RoomRent, TheServiceEntryCloseCountsAVoidedRentOnceTheDayHoldsARent)
{
    const struct {
        const char* what;
        bool otherRoomCharged;  // room 102's rent of the day posted by hand, not voided
        int rooms;              // rooms the close charges
        int voidedRoomsRent;    // rent lines of room 101 after it, the voided one among them
    } cases[] = {
        {"no rent of the day stands", false, 2, 2},
        {"another room's rent stands", true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        seed("DELETE FROM s1");
        database().exec("DELETE FROM Master");
        database().exec("DELETE FROM MasterSub");
        database().exec("DELETE FROM rlist");
        database().exec("DELETE FROM Cto1");
        guestRoom(101);
        guestRoom(102);
        line(101, "SR001", "100", "Y", 0, "0", day);
        if (c.otherRoomCharged)
            line(102, "SR001", "100", "N", 0, "0", day);
        Transaction t(database());
        lockBusinessDate(database());  // as every run holds the day first
        EXPECT_EQ(postRoomRent(database(), clerkContext(), day, RentRunner::ServiceEntryClose, Money()).rooms, c.rooms);
        t.commit();
        EXPECT_EQ(variantNumber(database().scalar("SELECT COUNT(*) FROM s1 WHERE roomno = 101 AND scode = 'SR001'")),
                  c.voidedRoomsRent);
    }
}

TEST_F(RoomRent, ExtraFolioNumbersAreChargedByTheServiceEntryCloseOnly)
{
    guestRoom(101);
    database().exec("INSERT INTO tblFolio(Roomno, Regno, Rcard, Booked) VALUES(101, '1', ?, 1)", {rcardOf(101)});
    EXPECT_EQ(runRoomRent(database(), clerkContext(), Money()).kind, RentButtonResult::NothingToCharge);
    Transaction t(database());
    lockBusinessDate(database());  // as every run holds the day first
    EXPECT_EQ(postRoomRent(database(), clerkContext(), day, RentRunner::NightAuditClose, Money()).rooms, 0);
    EXPECT_EQ(postRoomRent(database(), clerkContext(), day, RentRunner::ServiceEntryClose, Money()).rooms, 1);
    t.commit();
}

// The sub rooms' rent moves to the master room whole, to the poisa: no run
// leaves a sub folio 0.50 off.
TEST_F(RoomRent, GroupTransfersLeaveEverySubFolioEven)
{
    for (RentRunner who : {RentRunner::Button, RentRunner::ServiceEntryClose, RentRunner::NightAuditClose}) {
        for (const char* t : {"DELETE FROM s1", "DELETE FROM Master", "DELETE FROM MasterSub", "DELETE FROM rlist",
                              "DELETE FROM Cto1", "DELETE FROM GroupMaster", "DELETE FROM GroupDetails"})
            seed(QString::fromLatin1(t));
        hotel::test::StayRow s;
        s.rent = "3500";
        guestRoom(101, s);
        guestRoom(102, s);
        s.rent = "2500";
        guestRoom(103, s);
        group(101, {102, 103});
        Transaction tr(database());
        lockBusinessDate(database());  // as every run holds the day first
        const RentPosting p = postRoomRent(database(), clerkContext(), day, who, Money::fromTaka(110));
        tr.commit();
        EXPECT_EQ(p.rooms, 3);
        EXPECT_EQ(p.transfers, 2);
        EXPECT_EQ(balance(102), Money()) << int(who);
        EXPECT_EQ(balance(103), Money()) << int(who);
        // The master room carries its own rent and both sub rooms'.
        EXPECT_EQ(balance(101), taka("4427.5") * 2 + taka("3162.5")) << int(who);
        const RecordSet in = database().query(
            "SELECT ammount, service, tax, billno FROM s1 WHERE roomno = 101 AND scode = 'n' ORDER BY itemid");
        ASSERT_EQ(in.rowCount(), 2);
        EXPECT_EQ(Money::fromSql(in.at(0, 0)), taka("3500"));
        EXPECT_EQ(Money::fromSql(in.at(0, 1)), taka("350"));
        EXPECT_EQ(Money::fromSql(in.at(0, 2)), taka("577.5"));
        EXPECT_EQ(variantText(in.at(0, 3)), rcardOf(101));
    }
}

// The button's transfer pair and its work-table row read back whole: the
// names, passport, nationality and company are the master room guest's, the
// room type, Checko, routing flag and guest type the sub room stay's.
TEST_F(RoomRent, TheButtonsTransferPairAndWorkRowAreStoredWhole)
{
    hotel::test::StayRow m;
    m.fname = "ANNA";
    m.lname = "KARIM";
    m.passport = "M1";
    m.nat = "INDIAN";
    m.company = "ACME";
    guestRoom(101, m);
    hotel::test::StayRow s;
    s.rent = "3500";
    guestRoom(102, s);
    group(101, {102});
    database().exec("UPDATE Master SET room = 'SUITE', Checko = 7 WHERE roomno = 102");
    database().exec("UPDATE Cto1 SET cto = 1 WHERE ROOMNO = 102 AND SERNAME = 'ROOM'");
    const RentButtonResult r = runRoomRent(database(), clerkContext(), Money::fromTaka(110));
    ASSERT_EQ(r.posting.transfers, 1);
    const char* columns =
        "SELECT date, billno, roomno, name, passno, Sname, ammount, credit, DollarRate, TRno, CheckoRate, Bfast, "
        "nat, fldAdd, cto, payment, close, sel, st, nameco, Balance, print, service, tax, scode, trbillno, "
        "paid_out, gtype, userid, regno, fldShiftId, MgRemarks, GstRemarks FROM s1 WHERE fldAdd = 'RT' "
        "ORDER BY itemid";
    const QString tail = " | payment=N | close=0 | sel=0 | st=0 | nameco=ACME | balance=0 | print=0 | ";
    const QString end = " | paid_out=0 | gtype=WALK-IN | userid=CLERK | regno=0 | fldshiftid=2 | mgremarks=N/A | "
                        "gstremarks=N/A";
    EXPECT_EQ(hotel::test::storedRows(database(), QString::fromLatin1(columns)),
              QStringList({"date=12/17/2026 | billno=202612150102 | roomno=102 | name=ANNA KARIM | passno=SUITE | "
                           "sname=Master 101 | ammount=0 | credit=4427.5 | dollarrate=0 | trno=N | checkorate=7 | "
                           "bfast=N | nat=INDIAN | fldadd=RT | cto=1" + tail +
                               "service=0 | tax=0 | scode=SPT05 | trbillno=101" + end,
                           "date=12/17/2026 | billno=202612150101 | roomno=101 | name=ANNA KARIM | passno=SUITE | "
                           "sname=Room Rent (202612150102) | ammount=3500 | credit=0 | dollarrate=110 | trno=N | "
                           "checkorate=7 | bfast=N | nat=INDIAN | fldadd=RT | cto=1" + tail +
                               "service=350 | tax=577.5 | scode=n | trbillno=102" + end}));
    // The group row's amount is carried as the text each database writes
    // of it ("0" or "0.000000"): read as the amount it is.
    EXPECT_EQ(hotel::test::storedRows(database(), "SELECT RoomNo, fName, lName, Rcard, Passport, Nat, Nameco "
                                                  "FROM tblRoomDetail"),
              QStringList({"roomno=102 | fname=ANNA | lname=KARIM | rcard=202612150102 | passport=M1 | "
                           "nat=INDIAN | nameco=ACME"}));
    EXPECT_EQ(Money::fromSql(database().scalar("SELECT Amount FROM tblRoomDetail")), Money());
}

TEST_F(RoomRent, AGroupWhoseMasterWasChargedKeepsItsSubRentsOnTheirOwnFolios)
{
    guestRoom(101);
    guestRoom(102);
    group(101, {102});
    line(101, "SR001", "5000");
    const RentButtonResult r = runRoomRent(database(), clerkContext(), Money());
    EXPECT_EQ(r.posting.rooms, 1);
    EXPECT_EQ(r.posting.transfers, 0);
    EXPECT_EQ(rentLines(102), 1);
    EXPECT_GT(balance(102), Money());
    // No group row is kept: its master room was charged.
    EXPECT_EQ(variantNumber(database().scalar("SELECT COUNT(*) FROM tblRoomDetail")), 0);
}

TEST_F(RoomRent, ASubRoomChargedByHandStillHasItsRentMoved)
{
    guestRoom(101);
    guestRoom(102);
    group(101, {102});
    line(102, "SR001", "5000");
    const RentButtonResult r = runRoomRent(database(), clerkContext(), Money());
    EXPECT_EQ(r.posting.rooms, 1);
    EXPECT_EQ(r.posting.transfers, 1);
    EXPECT_EQ(rentLines(102), 0);
    EXPECT_EQ(variantNumber(database().scalar("SELECT COUNT(*) FROM tblRoomDetail WHERE RoomNo = '102'")), 1);
}

// Two workstations press the button at the same moment: the second waits for
// the first and finds every room charged.
TEST_F(RoomRent, TwoRunsAtOnceChargeNoRoomTwice)
{
    for (int room = 101; room <= 105; ++room)
        guestRoom(room);
    std::atomic<bool> selected{false};
    afterRentSelectedHook() = [&] {
        if (selected.exchange(true))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    };
    RentButtonResult second;
    const ClerkContext clerk = clerkContext();
    std::thread other([&] {
        while (!selected.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        try {
            auto db = Database::open(settings());
            second = runRoomRent(*db, clerk, Money());
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    const RentButtonResult first = runRoomRent(database(), clerkContext(), Money());
    other.join();
    EXPECT_EQ(first.posting.rooms + second.posting.rooms, 5);
    EXPECT_EQ(variantNumber(database().scalar("SELECT COUNT(*) FROM s1 WHERE scode = 'SR001'")), 5);
    EXPECT_EQ(variantNumber(database().scalar("SELECT COUNT(DISTINCT itemid) FROM s1")), 5);
}

TEST_F(RoomRent, TheRunSendsAsManyStatementsForManyRoomsAsForFew)
{
    hotel::test::StayRow s;
    int built = 0;
    hotel::test::expectSameStatementCount(
        database(),
        [&](int n) {
            seed("DELETE FROM s1");
            for (; built < n; ++built) {
                guestRoom(200 + 2 * built);
                guestRoom(201 + 2 * built);
                group(200 + 2 * built, {201 + 2 * built});
            }
        },
        [&] { runRoomRent(database(), clerkContext(), Money()); }, 2, 60);
}

// Every run's figures follow the rule at any amount: the halves at the
// poisa, a service charge rounded first to the millionth and then to the
// poisa (0.299999 at 5 %: 0.01499995, then 0.015000, then 0.02), a rent whose
// product with its rate passes 64 bits, rates with places. The administrator's
// close charges the house rates, the others the stay's; a sub room's rent,
// service and VAT move whole to the master room.
TEST_F(RoomRent, EveryRunRoundsTheRentAsTheRuleDoesAtAnyAmount)
{
    struct Case {
        int room;
        const char* rent;
        const char* service;
        const char* vat;
    };
    const Case cases[] = {
        {101, "3500", "10", "15"},          {102, "100.05", "10", "0"},
        {103, "100.15", "10", "12.345"},    {104, "0.299999", "5", "5"},
        {105, "1234567.89", "15", "15"},    {106, "2999.99", "7.5", "12.345"},
        {107, "19999.999999", "99.999999", "100"}, {108, "0", "10", "15"},
    };
    const Money houseService = taka("7.5"), houseVat = taka("12.345");
    for (RentRunner who : {RentRunner::Button, RentRunner::ServiceEntryClose, RentRunner::NightAuditClose}) {
        for (const char* t : {"DELETE FROM s1", "DELETE FROM Master", "DELETE FROM MasterSub", "DELETE FROM rlist",
                              "DELETE FROM Cto1", "DELETE FROM GroupMaster", "DELETE FROM GroupDetails"})
            seed(QString::fromLatin1(t));
        database().exec("UPDATE srt2 SET service = ?, tax = ?", {houseService.toSql(), houseVat.toSql()});
        QList<int> subs;
        for (const Case& c : cases) {
            hotel::test::StayRow s;
            s.rent = c.rent;
            s.servicePct = c.service;
            s.vatPct = c.vat;
            guestRoom(c.room, s);
            subs << c.room;
        }
        guestRoom(150);
        group(150, subs);
        Transaction tr(database());
        lockBusinessDate(database());  // as every run holds the day first
        const RentPosting p = postRoomRent(database(), clerkContext(), day, who, Money::fromTaka(110));
        tr.commit();
        EXPECT_EQ(p.rooms, int(std::size(cases)) + 1);
        EXPECT_EQ(p.transfers, int(std::size(cases)));
        const bool house = who == RentRunner::NightAuditClose;
        for (const Case& c : cases) {
            const Money rent = taka(c.rent);
            const RentCharges want = house ? rentCharges(rent, houseService, houseVat)
                                           : rentCharges(rent, taka(c.service), taka(c.vat));
            const QString what = QStringLiteral("%1 at %2 / %3, run %4").arg(c.rent, c.service, c.vat).arg(int(who));
            const RecordSet own = database().query(
                "SELECT ammount, service, tax FROM s1 WHERE roomno = ? AND scode = 'SR001'", {c.room});
            ASSERT_EQ(own.rowCount(), 1) << what.toStdString();
            EXPECT_EQ(own.moneyAt(0, "ammount"), rent) << what.toStdString();
            EXPECT_EQ(own.moneyAt(0, "service"), want.service) << what.toStdString();
            EXPECT_EQ(own.moneyAt(0, "tax"), want.vat) << what.toStdString();
            const RecordSet off = database().query("SELECT credit FROM s1 WHERE roomno = ? AND scode = 'SPT05'", {c.room});
            ASSERT_EQ(off.rowCount(), 1) << what.toStdString();
            EXPECT_EQ(off.moneyAt(0, "credit"), want.total(rent)) << what.toStdString();
            EXPECT_EQ(balance(c.room), Money()) << what.toStdString();
        }
        // The master room's transfers bring every sub room's whole rent.
        Money moved;
        for (const Case& c : cases) {
            const Money rent = taka(c.rent);
            moved += (house ? rentCharges(rent, houseService, houseVat)
                            : rentCharges(rent, taka(c.service), taka(c.vat)))
                         .total(rent);
        }
        const Money own = house ? rentCharges(taka("5000"), houseService, houseVat).total(taka("5000"))
                                : rentCharges(taka("5000"), taka("10"), taka("15")).total(taka("5000"));
        EXPECT_EQ(balance(150), own + moved) << int(who);
    }
}

// An amount is taken into whole millionths in SQL only through
// Dialect::millionthsSql, which is exact at the largest amounts on both
// databases (SQLite's REAL read to the places its digits hold): a statement
// that multiplies an amount by 1,000,000 itself fails here.
TEST(RoomRentSql, OnlyTheDialectTakesAStoredAmountIntoMillionths)
{
    const QRegularExpression intoMillionths(QStringLiteral("\\*\\s*1000000(\\.0*)?\\b|\\*\\s*1e6\\b"));
    QStringList found;
    QDirIterator it(QStringLiteral(HOTEL_SOURCE_DIR "/src"), {QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String("/core/dialect.cpp")) || path.endsWith(QLatin1String("/core/money.cpp")))
            continue;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        if (intoMillionths.match(QString::fromUtf8(f.readAll())).hasMatch())
            found << QDir(QStringLiteral(HOTEL_SOURCE_DIR)).relativeFilePath(path);
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral(", ")).toStdString();
}

// The button's transfer pair and its audit row, read back whole: the sub
// room credited with its rent, service charge and VAT under the master
// room's guest, the master room charged with them.
TEST_F(RoomRent, TheButtonsTransferPairAndAuditRowReadBackWhole)
{
    hotel::test::StayRow s;
    s.rent = "3500";
    guestRoom(101, s);
    s.fname = "ANNA";
    s.lname = "KARIM";
    s.passport = "PS102";
    s.nat = "DANISH";
    guestRoom(102, s);
    database().exec("UPDATE Master SET room = 'SUITE', Checko = 40, gtype = 'GROUP' WHERE roomno = 101");
    database().exec("UPDATE Master SET room = 'DELUXE', Checko = 30 WHERE roomno = 102");
    group(101, {102});
    const RentButtonResult r = runRoomRent(database(), clerkContext(), Money::fromTaka(110));
    ASSERT_EQ(r.kind, RentButtonResult::Posted);
    ASSERT_EQ(r.posting.transfers, 1);
    const QStringList rows = hotel::test::storedRows(
        database(),
        "SELECT roomno, billno, name, passno, Sname, ammount, credit, DollarRate, CheckoRate, nat, fldAdd, payment, "
        "service, tax, scode, trbillno, gtype, userid, fldShiftId, close FROM s1 WHERE scode IN ('SPT05', 'n') "
        "ORDER BY itemid");
    EXPECT_EQ(rows, QStringList({
        "roomno=102 | billno=" + rcardOf(102) + " | name=JOHN SMITH | passno=DELUXE | sname=Master 101 | ammount=0 | "
        "credit=4427.5 | dollarrate=0 | checkorate=30 | nat=BRITISH | fldadd=RT | payment=N | service=0 | tax=0 | "
        "scode=SPT05 | trbillno=101 | gtype=WALK-IN | userid=CLERK | fldshiftid=2 | close=0",
        "roomno=101 | billno=" + rcardOf(101) + " | name=JOHN SMITH | passno=DELUXE | sname=Room Rent (" + rcardOf(102) +
        ") | ammount=3500 | credit=0 | dollarrate=110 | checkorate=30 | nat=BRITISH | fldadd=RT | payment=N | "
        "service=350 | tax=577.5 | scode=n | trbillno=102 | gtype=WALK-IN | userid=CLERK | fldshiftid=2 | close=0"}));
    const RecordSet a = database().query("SELECT fldDetails, fldWhat, fldUser FROM tblAudit WHERE fldAction = 'Room Rent'");
    ASSERT_EQ(a.rowCount(), 1);
    EXPECT_EQ(variantText(a.at(0, 0)), "Service Entry Form");
    EXPECT_EQ(variantText(a.at(0, 1)), "Room Rent : 12/17/2026");
    EXPECT_EQ(variantText(a.at(0, 2)), "CLERK");
}
