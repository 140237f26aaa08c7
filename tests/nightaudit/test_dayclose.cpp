// The day close: its checks, one transaction, the date moved exactly once
// (also with two workstations), the snapshots, the backup and its round trips.

#include "nafixture.h"
#include "support/builders.h"

#include "admin/adminsettings.h"
#include "admin/backup.h"
#include "core/businessdate.h"
#include "folio/posting.h"
#include "frontoffice/checkin.h"
#include "nightaudit/dayclose.h"
#include "nightaudit/guestledger.h"
#include "reportengine/reportlayout.h"
#include "nightaudit/reversecheckin.h"
#include "roomchart/roomgroups.h"
#include "statements/daysums.h"
#include "statements/ledgercontrol.h"
#include "core/schema.h"
#include "support/fixturerows.h"
#include "nightaudit/roomrent.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>
#include <iterator>
#include <thread>

using namespace hotel;
using namespace hotel::nightaudit;

namespace {

class DayClose : public NightAuditTest {
protected:
    void TearDown() override
    {
        afterRentSelectedHook() = nullptr;
        for (const char* o : {"restaurant", "bar", "housekeeping", "giftshop", "spa", "function"})
            setOutletDayTest(QString::fromLatin1(o), nullptr);
        NightAuditTest::TearDown();
    }
    QDate storedDate() { return database().scalar("SELECT SDATE FROM tblDate").toDate(); }
    int count(const char* sql, const Params& p = {})
    {
        return int(variantNumber(database().scalar(QString::fromLatin1(sql), p)));
    }
};

}  // namespace

TEST_F(DayClose, TheGuardRefusesWhileTheBusinessDateIsToday)
{
    EXPECT_EQ(dayCloseGuard(day, day).kind, DayCloseRefusal::AlreadyClosed);
    EXPECT_EQ(dayCloseGuard(day, day).message, "Day already close...!!!");
    EXPECT_FALSE(dayCloseGuard(day, day.addDays(2)));
    EXPECT_FALSE(dayCloseGuard(day, day.addDays(-1)));
    EXPECT_EQ(dayCloseQuestion(QDate(2024, 3, 1)), "Are you sure to close the day for  01-Mar-2024 ...???");
}

// The day the window showed against the date tblDate holds, and the
// computer's date.
TEST_F(DayClose, OnlyTheDayShownIsClosedAndNeverOnItsOwnCalendarDay)
{
    const QDate next = day.addDays(1);
    struct Case {
        QDate shown, stored, today;
        const char* message;
        QDate businessDate;
    } cases[] = {
        {day, day, day.addDays(2), "", {}},
        {day, day, day.addDays(-1), "", {}},  // ahead of the calendar passes, as the guard always let it
        {day, next, next, "The day 17-Dec-2026 is closed; the business date is 18-Dec-2026.", next},
        {day, next, day.addDays(5), "The day 17-Dec-2026 is closed; the business date is 18-Dec-2026.", next},
        {day, day, day, "Day already close...!!!", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const DayCloseRefusal r = closedDayRefusal(c.shown, c.stored, c.today);
        EXPECT_EQ(r.message, QString::fromLatin1(c.message));
        EXPECT_EQ(r.kind, *c.message ? DayCloseRefusal::AlreadyClosed : DayCloseRefusal::None);
        EXPECT_EQ(r.businessDate, c.businessDate);
    }
}

// Workstation A closes the 17th on the morning of the 18th; B, open since
// the 17th, still shows it. B is refused with both dates named and learns
// the new one; closing that one on its own calendar day is refused under
// the lock too, and nothing is charged or moved.
TEST_F(DayClose, AWorkstationThatKeptAClosedDayClosesNothing)
{
    guestRoom(101);
    const QDate morning = day.addDays(1);
    {
        auto a = connectAgain();
        ASSERT_FALSE(closeDay(*a, clerkContext(), day, CloseRunner::ServiceEntry, Money::fromTaka(110), morning).refusal);
    }
    const DayCloseResult stale = closeDay(database(), clerkContext(), day, CloseRunner::ServiceEntry, Money::fromTaka(110), morning);
    EXPECT_EQ(stale.refusal.message, "The day 17-Dec-2026 is closed; the business date is 18-Dec-2026.");
    EXPECT_EQ(stale.refusal.businessDate, morning);

    ClerkContext b = clerkContext();
    b.businessDate = stale.refusal.businessDate;
    const DayCloseResult early = closeDay(database(), b, morning, CloseRunner::ServiceEntry, Money::fromTaka(110), morning);
    EXPECT_EQ(early.refusal.message, "Day already close...!!!");
    EXPECT_EQ(storedDate(), morning);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode = 'SR001' AND date = ?", {morning}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblstatus WHERE sdate = ?", {morning}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldWhat = 'Dayclosed : 12/18/2026'"), 0);
}

TEST_F(DayClose, CashEntryCheckOfEachClose)
{
    struct Case {
        CloseRunner who;
        const char* charge;
        const char* paid;
        DayCloseRefusal::Kind want;
        const char* message;
    };
    const Case cases[] = {
        {CloseRunner::ServiceEntry, "100.40", "99", DayCloseRefusal::None, ""},
        {CloseRunner::ServiceEntry, "101.60", "99.40", DayCloseRefusal::CashPending,
         " Today cash entry payment receive is pending... Tk. 3"},
        {CloseRunner::ServiceEntry, "90", "95", DayCloseRefusal::CashOver,
         " Today cash entry payment receive is over... Tk. -5"},
        // Each side as FormatWhole shows it, a half away from zero: 103 less 100.
        {CloseRunner::ServiceEntry, "102.5", "100", DayCloseRefusal::CashPending,
         " Today cash entry payment receive is pending... Tk. 3"},
        {CloseRunner::NightAudit, "101", "100", DayCloseRefusal::None, ""},
        {CloseRunner::NightAudit, "99", "100", DayCloseRefusal::None, ""},
        {CloseRunner::NightAudit, "101.01", "100", DayCloseRefusal::CashPending,
         " Today cash entry payment receive is pending... Tk. 1.01"},
    };
    for (const Case& c : cases) {
        seed("DELETE FROM s1");
        line(4000, "SR006", c.charge);
        line(4000, "SP004", "0", "N", 0, c.paid);
        const DayCloseRefusal r = checkDayClose(database(), day, c.who);
        EXPECT_EQ(r.kind, c.want) << c.charge << " against " << c.paid;
        EXPECT_EQ(r.message, QString::fromLatin1(c.message));
    }
}

TEST_F(DayClose, PendingBillsInTheCloseOrderAndDueDepartures)
{
    QSet<QString> pending;
    for (const char* o : {"restaurant", "bar", "housekeeping", "giftshop", "spa", "function"}) {
        const QString key = QString::fromLatin1(o);
        setOutletDayTest(key, [&pending, key](Database&, const QDate& d) { return d == QDate(2026, 12, 17) && pending.contains(key); });
    }
    EXPECT_FALSE(checkDayClose(database(), day, CloseRunner::ServiceEntry));
    pending = {"spa", "bar"};
    EXPECT_EQ(checkDayClose(database(), day, CloseRunner::ServiceEntry).message, " 'BAR' Bill is pending...");
    // The administrator's close asks the restaurant and the housekeeping only.
    EXPECT_FALSE(checkDayClose(database(), day, CloseRunner::NightAudit));
    pending = {"housekeeping", "restaurant"};
    EXPECT_EQ(checkDayClose(database(), day, CloseRunner::ServiceEntry).message, " 'Restaurant' Bill is pending...");
    EXPECT_EQ(checkDayClose(database(), day, CloseRunner::NightAudit).message, " Restaurant Bill is pending...");
    // An earlier day's bill does not stop the close.
    EXPECT_FALSE(checkDayClose(database(), day.addDays(1), CloseRunner::ServiceEntry));
    pending.clear();

    // The gift shop's and the SPA's pending bills refuse the close in their
    // own words, each while a bill of its own is pending.
    for (const char* o : {"giftshop", "spa"})
        setOutletDayTest(QString::fromLatin1(o), nullptr);
    struct Bill {
        const char* table;
        int kotno, roomno;
        const char* tableno;
    };
    const Bill bills[] = {{"salesSPA", 7, 0, "SPA-2"}, {"salesSPA", 5, 102, "SPA-1"}, {"salesGF", 12, 0, "101"}};
    int line = 0;
    for (const Bill& b : bills)
        seed(QStringLiteral("INSERT INTO %1(LineId, itemcode, kotno, date, tableno, roomno, paid, closer, cancel, "
                            "totalprice) VALUES(?, 'X1', ?, ?, ?, ?, 'N', 'N', 'N', 100)")
                 .arg(QLatin1String(b.table)),
             {++line, b.kotno, day, QString::fromLatin1(b.tableno), b.roomno});
    seed("UPDATE salesSPA SET staffno = 5");  // the SPA desk's lines
    EXPECT_EQ(checkDayClose(database(), day, CloseRunner::ServiceEntry).message,
              " Gift Shop Bill is pending...");
    seed("UPDATE salesGF SET paid = 'Y'");
    EXPECT_EQ(checkDayClose(database(), day, CloseRunner::ServiceEntry).message,
              " SPA Bill is pending...");
    seed("UPDATE salesSPA SET cancel = 'Y' WHERE kotno = 5");
    EXPECT_EQ(checkDayClose(database(), day, CloseRunner::ServiceEntry).message,
              " SPA Bill is pending...");
    seed("UPDATE salesSPA SET paid = 'Y'");

    // A pending line of the day refuses the close whatever desk mark it
    // carries: one written elsewhere (another desk, an older program) is
    // still a bill of the day nobody settled.
    setOutletDayTest(QStringLiteral("housekeeping"), nullptr);
    struct Marked {
        const char* table;
        QVariant staffno;
        const char* message;
    };
    const Marked marked[] = {
        {"salesSPA", 5, " SPA Bill is pending..."},
        {"salesSPA", 2, " SPA Bill is pending..."},
        {"salesSPA", QVariant(), " SPA Bill is pending..."},
        {"salesHK", 2, " Housekeeping Bill is pending..."},
        {"salesHK", 0, " Housekeeping Bill is pending..."},
        {"salesHK", QVariant(), " Housekeeping Bill is pending..."},
    };
    for (const Marked& mk : marked) {
        SCOPED_TRACE(std::string(mk.table) + " " + mk.staffno.toString().toStdString());
        seed(QStringLiteral("INSERT INTO %1(LineId, itemcode, kotno, date, tableno, roomno, paid, closer, cancel, "
                            "staffno, totalprice) VALUES(?, 'X1', 40, ?, '101', 0, 'N', 'N', 'N', ?, 100)")
                 .arg(QLatin1String(mk.table)),
             {++line, day, mk.staffno});
        EXPECT_EQ(checkDayClose(database(), day, CloseRunner::ServiceEntry).message, QString::fromLatin1(mk.message));
        seed(QStringLiteral("UPDATE %1 SET paid = 'Y'").arg(QLatin1String(mk.table)));
        EXPECT_FALSE(checkDayClose(database(), day, CloseRunner::ServiceEntry));
    }

    // A stay due out today refuses the Service Entry close in its own
    // words; one leaving tomorrow, or the cash-entry room's, does not.
    guestRoom(101);
    guestRoom(4000);
    struct Due {
        int room;
        QDate dod;
        const char* message;
    } dues[] = {{101, day.addDays(1), ""}, {4000, day, ""},
                {101, day, " Please check out the expected departure guest..."}};
    for (const Due& d : dues) {
        SCOPED_TRACE(d.room);
        database().exec("UPDATE Master SET dod = ? WHERE roomno = ?", {d.dod, d.room});
        EXPECT_EQ(checkDayClose(database(), day, CloseRunner::ServiceEntry).message, QString::fromLatin1(d.message));
        EXPECT_FALSE(checkDayClose(database(), day, CloseRunner::NightAudit));
    }
}

TEST_F(DayClose, ACloseChargesRentTakesTheSnapshotsAndMovesTheDateOnce)
{
    {
        // The house before the close, as the days before it left it.
        const hotel::test::FixtureRows rows(database());
        hotel::test::StayRow s;
        s.rent = "3500";
        guestRoom(101, s);
        guestRoom(102, s);
        hotel::test::addGuest(database(), 101, rcardOf(101), "MRS.", "JANE", "SMITH", "P2", rcardOf(101) + "2");
        hotel::test::addRoom(database(), 103);
        database().exec("UPDATE rlist SET status = 'Complimentary' WHERE Room_No = 102");
        database().exec("INSERT INTO tblAcc_Report(Opening, TDate, TDate_Balance) VALUES(0, ?, 1000)",
                        {day.addDays(-1)});
        database().exec("INSERT INTO tblRoomControlTARN(roomtype, date, roomno, CardNo) VALUES('DELUXE', ?, 1, ?)",
                        {day, rcardOf(101)});
        // A stay that arrived and left today: history of its guests, no stay copy.
        hotel::test::StayRow dayUse;
        dayUse.rcard = "202612170001";
        guestRoom(104, dayUse);
        hotel::test::endStay(database(), 104);
        database().exec("UPDATE Master SET doar = ?, dod = ? WHERE roomno = 104", {day, day});
        // Stays that left without a history of the day: a day use of yesterday,
        // and one that arrived yesterday and left today.
        const std::pair<int, QDate> leftStays[] = {{105, day.addDays(-1)}, {106, day}};
        for (const auto& [room, left] : leftStays) {
            hotel::test::StayRow gone;
            gone.rcard = QStringLiteral("20261217%1").arg(room, 4, 10, QLatin1Char('0'));
            guestRoom(room, gone);
            hotel::test::endStay(database(), room);
            database().exec("UPDATE Master SET doar = ?, dod = ? WHERE roomno = ?", {day.addDays(-1), left, room});
    }
    }

    const DayCloseResult r = closeDay(database(), clerkContext(), day, CloseRunner::ServiceEntry, Money::fromTaka(110));
    ASSERT_FALSE(r.refusal) << r.refusal.message.toStdString();
    EXPECT_EQ(r.newDay, day.addDays(1));
    EXPECT_EQ(storedDate(), day.addDays(1));
    EXPECT_EQ(r.roomsCharged, 2);
    EXPECT_EQ(rentLines(101), 1);

    EXPECT_EQ(count("SELECT COUNT(*) FROM tblstatus WHERE sdate = ?", {day}), 2);  // 103 vacant, 102 complimentary
    EXPECT_EQ(count("SELECT COUNT(*) FROM PreviousGuest WHERE SDATE = ?", {day}), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PreviousGuest WHERE roomno IN (105, 106)"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PreviousGuest WHERE roomno = 104"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PreviusMaster WHERE SDATE = ?", {day}), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PreviusMaster WHERE roomno IN (101, 102)"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestLedger WHERE sDate = ?", {day}), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN_Back"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbldayclose"), 0);
    // Both folios' whole open balance, opening on yesterday's 1000.
    EXPECT_EQ(Money::fromSql(database().scalar("SELECT TDate_Balance FROM tblAcc_Report WHERE TDate = ?", {day})),
              *Money::parse("4427.5") * 2);
    EXPECT_EQ(Money::fromSql(database().scalar("SELECT Opening FROM tblAcc_Report WHERE TDate = ?", {day})),
              Money::fromTaka(1000));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldWhat = ?", {QStringLiteral("Dayclosed : 12/17/2026")}), 1);
    // The statements' sums of the day, kept in the close: the revenue
    // statement's groups of the folio lines hold every line of the day.
    const QString lines = reports::revenueStatementGroupSpecs().front().key();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaySumMark WHERE fldKey = ? AND fldDay = ?", {lines, day}), 1);
    EXPECT_GT(count("SELECT COUNT(*) FROM s1 WHERE date = ?", {day}), 0);
    EXPECT_EQ(count("SELECT COALESCE(SUM(n), 0) FROM tblDaySums WHERE fldKey = ? AND fldDay = ?", {lines, day}),
              count("SELECT COUNT(*) FROM s1 WHERE date = ?", {day}));

    // The workstation still showing the closed day is refused, and nothing moves.
    const DayCloseResult again = closeDay(database(), clerkContext(), day, CloseRunner::ServiceEntry, Money::fromTaka(110));
    EXPECT_EQ(again.refusal.message, "The day 17-Dec-2026 is closed; the business date is 18-Dec-2026.");
    EXPECT_EQ(storedDate(), day.addDays(1));
}

// The check-in takes an offer rate up to 999,999,999,999.99 Taka and service
// and VAT up to 100 %: the close posts such rents to the poisa as the
// program's own rule does, on both databases. Around 922 million Taka at
// 100 % a product of millionths passes 64 bits; 6,200,000,000.5 at 15 % and
// 15 % is the figure a rounding through doubles gets wrong; the half poisa
// goes to the even neighbour also where a double no longer holds it.
TEST_F(DayClose, RentsUpToTheLargestOfferRateArePostedToThePoisaAsTheRuleRoundsThem)
{
    struct Case {
        int room;
        const char* rent;
        const char* service;
        const char* vat;
    };
    const Case cases[] = {
        {101, "999999999999.99", "100", "100"},   {102, "6200000000.5", "15", "15"},
        {103, "922337203.69", "100", "100"},      {104, "123456789012.35", "99.999999", "12.345"},
        {105, "100000000000.05", "10", "0"},      {106, "999999999999.99", "0.000001", "99.999999"},
        {107, "1000.149999", "10", "15"},        {108, "1000.05", "10", "0"},
        {109, "1000.15", "10", "0"},
    };
    for (const Case& c : cases) {
        hotel::test::StayRow s;
        s.rent = QString::fromLatin1(c.rent);
        s.servicePct = QString::fromLatin1(c.service);
        s.vatPct = QString::fromLatin1(c.vat);
        guestRoom(c.room, s);
    }
    const DayCloseResult r = closeDay(database(), clerkContext(), day, CloseRunner::ServiceEntry, Money::fromTaka(110));
    ASSERT_FALSE(r.refusal) << r.refusal.message.toStdString();
    EXPECT_EQ(r.roomsCharged, int(std::size(cases)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rent);
        const Money rent = *Money::parse(QString::fromLatin1(c.rent));
        const RentCharges want = rentCharges(rent, *Money::parse(QString::fromLatin1(c.service)),
                                             *Money::parse(QString::fromLatin1(c.vat)));
        const RecordSet line = database().query("SELECT ammount, service, tax FROM s1 WHERE roomno = ? AND scode = 'SR001'",
                                                {c.room});
        ASSERT_EQ(line.rowCount(), 1);
        EXPECT_EQ(line.moneyAt(0, "ammount"), rent);
        EXPECT_EQ(line.moneyAt(0, "service"), want.service);
        EXPECT_EQ(line.moneyAt(0, "tax"), want.vat);
        EXPECT_EQ(balance(c.room), want.total(rent));
    }
    // The rule itself at the figures a double gets wrong.
    const RentCharges big = rentCharges(*Money::parse("6200000000.5"), Money::fromTaka(15), Money::fromTaka(15));
    EXPECT_EQ(big.service, *Money::parse("930000000.08"));
    EXPECT_EQ(big.vat, *Money::parse("1069500000.09"));
    EXPECT_EQ(rentCharges(*Money::parse("100000000000.05"), Money::fromTaka(10), Money()).service,
              *Money::parse("10000000000"));
    // Each share rounded once: 10 % of 1000.149999 is 100.0149999, short of
    // the half poisa (to the millionth first it was 100.015, then 100.02);
    // 15 % of 1100.159999 is 165.02399985.
    const RentCharges once = rentCharges(*Money::parse("1000.149999"), Money::fromTaka(10), Money::fromTaka(15));
    EXPECT_EQ(once.service, *Money::parse("100.01"));
    EXPECT_EQ(once.vat, *Money::parse("165.02"));
    // A share exactly at the half poisa goes to the even poisa: 10 % of 1000.05
    // is 100.005, of 1000.15 it is 100.015.
    EXPECT_EQ(rentCharges(*Money::parse("1000.05"), Money::fromTaka(10), Money()).service, *Money::parse("100"));
    EXPECT_EQ(rentCharges(*Money::parse("1000.15"), Money::fromTaka(10), Money()).service, *Money::parse("100.02"));
}

TEST_F(DayClose, TheAdministratorsCloseLogsItselfAndTakesFewerSnapshots)
{
    guestRoom(101);
    database().exec("UPDATE rlist SET status = 'Complimentary' WHERE Room_No = 101");
    const DayCloseResult r = closeDay(database(), clerkContext(), day, CloseRunner::NightAudit, Money());
    ASSERT_FALSE(r.refusal);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbldayclose WHERE UserId = 'CLERK'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblstatus"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PreviousGuest"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PreviusMaster"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAcc_Report"), 0);
}

TEST_F(DayClose, AFailingStepLeavesTheDayOpenAndNothingWritten)
{
    guestRoom(101);
    database().exec("DROP VIEW vwCityLedger");
    EXPECT_THROW(closeDay(database(), clerkContext(), day, CloseRunner::ServiceEntry, Money()), DbError);
    EXPECT_EQ(storedDate(), day);
    EXPECT_EQ(rentLines(101), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PreviousGuest"), 0);
}

namespace {

// A save made on a second workstation while this one closes the day: it
// starts once the close has selected the rooms to charge, and the close
// goes on after a pause long enough for a save that does not wait to commit.
struct SaveDuringTheClose {
    DayCloseResult close;
    bool refused = false;
    QString message;
    std::string failure;
};

SaveDuringTheClose saveDuringTheClose(Database& db, const ConnectionSettings& settings, const QDate& day,
                                      const std::function<void(Database&)>& save)
{
    SaveDuringTheClose out;
    std::thread other;
    std::atomic<bool> started{false};
    afterRentSelectedHook() = [&] {
        if (started.exchange(true))
            return;
        other = std::thread([&] {
            try {
                auto second = Database::open(settings);
                save(*second);
            } catch (const DayClosedError& e) {
                out.refused = true;
                out.message = e.message();
            } catch (const std::exception& e) {
                out.failure = e.what();
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    };
    try {
        out.close = closeDay(db, clerkContext(), day, CloseRunner::ServiceEntry, Money::fromTaka(110));
    } catch (const std::exception& e) {
        // The close failed: the other workstation is waited for all the same.
        ADD_FAILURE() << "the close failed: " << e.what();
        out.close.refusal.kind = DayCloseRefusal::AlreadyClosed;
        out.close.refusal.message = QString::fromUtf8(e.what());
    }
    if (other.joinable())
        other.join();
    afterRentSelectedHook() = nullptr;
    return out;
}

// The ledger's closing balance after a close: every in-house stay's room's
// open lines, each kind of line counted as the ledger counts it, whatever
// order the close sums them in; the day before's balance is its opening.
TEST_F(DayClose, TheLedgerBalanceCountsEachKindOfOpenLineOfTheStaysInHouse)
{
    guestRoom(101);
    guestRoom(102);
    // A second stay in house in room 102: the room's lines count for each.
    hotel::test::StayRow second;
    second.rcard = QStringLiteral("202612159102");
    hotel::test::addStay(database(), 102, second);
    hotel::test::addRoom(database(), 103);
    seed("INSERT INTO tblAcc_Report(Opening, TDate, TDate_Balance) VALUES(0, ?, 1000)", {day.addDays(-1)});
    struct Case {
        const char* what;
        hotel::test::FolioLineSpec line;
        double counts;  // what it adds to the balance
    };
    const auto spec = [&](int room, const char* scode, hotel::test::Taka amount, hotel::test::Taka credit, hotel::test::Taka service, hotel::test::Taka tax) {
        hotel::test::FolioLineSpec l;
        l.room = room;
        l.scode = QString::fromLatin1(scode);
        l.ammount = amount;
        l.credit = credit;
        l.service = service;
        l.tax = tax;
        l.date = day;
        l.billno = rcardOf(room);
        return l;
    };
    std::vector<Case> cases = {
        {"a charge with its service charge and VAT", spec(101, "SR002", 1000, 0, 100, 165), 1265},
        {"an adjustment: its credit, service charge and VAT off", spec(101, "DR001", 0, 200, 20, 33), -253},
        {"a cash payment", spec(101, "SP004", 0, 500, 0, 0), -500},
        {"a card payment", spec(101, "CC001", 0, 300, 0, 0), -300},
        {"a transfer received: its amount in, its credit off", spec(101, "n", 400, 50, 10, 5), 365},
        {"a charge's credit that is no payment", spec(101, "SR003", 80, 30, 0, 0), 80},
        {"a charge of the room with two stays", spec(102, "SR002", 100, 0, 0, 0), 200},
        {"a line of a room no stay is in", spec(103, "SR002", 900, 0, 0, 0), 0},
    };
    hotel::test::FolioLineSpec breakfast = spec(101, "SR002", 400, 0, 0, 0);
    breakfast.bfast = QStringLiteral("Y");
    cases.push_back({"a breakfast line", breakfast, 0});
    hotel::test::FolioLineSpec closed = spec(101, "SR002", 700, 0, 0, 0);
    closed.close = 1;
    cases.push_back({"a closed line", closed, 0});
    double expected = 0;
    for (const Case& c : cases) {
        hotel::test::addFolioLine(database(), c.line);
        expected += c.counts;
    }
    // A line without a code counts nothing.
    line(101, QString(), QStringLiteral("50"));
    seed("UPDATE s1 SET scode = NULL WHERE scode = ''");
    const DayCloseResult r = closeDay(database(), clerkContext(), day, CloseRunner::ServiceEntry, Money());
    ASSERT_FALSE(r.refusal) << r.refusal.message.toStdString();
    // The rent the close charged is open on its rooms too, room 102's for
    // each of its stays.
    const Money rent = Money::fromSql(database().scalar(
        "SELECT SUM(ammount + service + tax) FROM s1 WHERE scode = 'SR001' AND date = ?", {day}));
    const Money rent102 = Money::fromSql(database().scalar(
        "SELECT SUM(ammount + service + tax) FROM s1 WHERE scode = 'SR001' AND date = ? AND roomno = 102", {day}));
    EXPECT_EQ(Money::fromSql(database().scalar("SELECT TDate_Balance FROM tblAcc_Report WHERE TDate = ?", {day})),
              (Money::fromDouble(expected) + rent + rent102).roundToPoisa());
    EXPECT_EQ(Money::fromSql(database().scalar("SELECT Opening FROM tblAcc_Report WHERE TDate = ?", {day})),
              Money::fromTaka(1000));
}

}  // namespace

// Each close keeps the in-house guests' whole open balance as the day's
// closing balance, on the day before's as its opening, and the control
// sheet of the next day opens on it, the month's opening on the last close
// of the month before. A database whose closes kept the running sum of
// those balances gets the same rows from its upgrade, and its sheets open
// on them.
TEST_F(DayClose, EachCloseKeepsTheInHouseBalanceAndTheNextSheetOpensOnIt)
{
    guestRoom(101);
    guestRoom(102);
    line(101, "SR002", "18000");
    line(102, "SR002", "596");
    // The closes before: the month's last, and the day before the first here.
    seed("INSERT INTO tblAcc_Report(Opening, TDate, TDate_Balance) VALUES(0, ?, 700)", {QDate(2026, 11, 30)});
    seed("INSERT INTO tblAcc_Report(Opening, TDate, TDate_Balance) VALUES(0, ?, 1000)", {day.addDays(-1)});
    const auto inHouse = [&] {
        Money total;
        for (int room : {101, 102})
            if (count("SELECT COUNT(*) FROM Master WHERE roomno = ? AND gust = 1", {room}) > 0)
                total += balance(room);
        return total;
    };
    // Each day's change: a payment, a check-out, a charge.
    const std::function<void(const QDate&)> changes[] = {
        [&](const QDate&) {},
        [&](const QDate& d) { line(101, "SP004", "0", "N", 0, "12000", d); },
        [&](const QDate&) { hotel::test::endStay(database(), 102); },
        [&](const QDate& d) { line(101, "SR002", "2429.5", "N", 0, "0", d); },
    };
    std::vector<std::pair<QDate, Money>> closes{{QDate(2026, 11, 30), Money::fromTaka(700)},
                                                {day.addDays(-1), Money::fromTaka(1000)}};
    QDate d = day;
    for (const auto& change : changes) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        change(d);
        const DayCloseResult r = closeDay(database(), clerkContext(), d, CloseRunner::ServiceEntry, Money());
        ASSERT_FALSE(r.refusal) << r.refusal.message.toStdString();
        closes.emplace_back(d, inHouse());
        d = d.addDays(1);
    }
    // Each day's balance is its own: no two days alike.
    for (size_t i = 2; i < closes.size(); ++i)
        EXPECT_NE(closes[i].second, closes[i - 1].second) << i;
    const auto rowsHold = [&](const char* what) {
        SCOPED_TRACE(what);
        for (size_t i = 1; i < closes.size(); ++i) {
            const auto& [day, closing] = closes[i];
            SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
            if (i > 1) {
                EXPECT_EQ(Money::fromSql(database().scalar("SELECT TDate_Balance FROM tblAcc_Report WHERE TDate = ?",
                                                           {day})),
                          closing);
                EXPECT_EQ(Money::fromSql(database().scalar("SELECT Opening FROM tblAcc_Report WHERE TDate = ?", {day})),
                          closes[i - 1].second);
            }
            const reports::LedgerControl sheet = reports::runLedgerControl(database(), day.addDays(1));
            EXPECT_EQ(sheet.figures.opening.today, closing);
            EXPECT_EQ(sheet.figures.opening.mtd, Money::fromTaka(700));
        }
    };
    rowsHold("kept by the closes");

    // The same closes as the older release kept them: each balance the day
    // before's plus the day's in-house balance.
    {
        const hotel::test::FixtureRows rows(database());
        Money running;
        for (size_t i = 1; i < closes.size(); ++i) {
            const Money opening = running;
            running += closes[i].second;
            database().exec("UPDATE tblAcc_Report SET Opening = ?, TDate_Balance = ? WHERE TDate = ?",
                            {opening.toSql(), running.toSql(), closes[i].first});
        }
        database().exec("UPDATE tblSchemaVersion SET fldVersion = 4 WHERE fldModule = 'nightaudit'");
    }
    EXPECT_EQ(reports::runLedgerControl(database(), day.addDays(2)).figures.opening.today,
              Money::fromTaka(1000) + closes[2].second + closes[3].second);
    schema::upgrade(database());
    rowsHold("mended by the upgrade");
    // Upgraded once: a later start leaves them.
    schema::upgrade(database());
    rowsHold("after a later start");
}

// A check-in while the day is closed: it waits for the close, then is
// refused for the closed day; every stay of the night's snapshot has its
// night's rent.
TEST_F(DayClose, ACheckInDuringTheCloseWaitsAndIsRefused)
{
    guestRoom(101);
    hotel::test::addRoom(database(), 105);
    frontoffice::CheckInData d;
    d.stay.set("date", day).set("lname", "LATE").set("fname", "GUEST").set("taka", Money::fromTaka(4000));
    d.stay.set("service", 10).set("tax", 15);
    d.guestType = "WALK-IN";
    d.roomNo = 105;
    d.reservationNo = "0";
    d.roomType = "DELUXE";
    d.checkIn = day;
    d.checkOut = day.addDays(2);
    d.nights = 2;
    const ClerkContext clerk = clerkContext();
    const SaveDuringTheClose r = saveDuringTheClose(database(), settings(), day, [&](Database& db) {
        frontoffice::saveSingleCheckIn(db, clerk, d);
    });
    ASSERT_FALSE(r.close.refusal) << r.close.refusal.message.toStdString();
    EXPECT_TRUE(r.failure.empty()) << r.failure;
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.message, "The day 17-Dec-2026 is closed; the business date is 18-Dec-2026.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE roomno = 105"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PreviusMaster WHERE SDATE = ?", {day}),
              count("SELECT COUNT(*) FROM s1 WHERE scode = 'SR001' AND date = ?", {day}));
}

// A posting while the day is closed: no line lands in the closed day after
// its guest ledger and balance were taken.
TEST_F(DayClose, APostingDuringTheCloseWaitsAndIsRefused)
{
    guestRoom(101);
    folio::PostingData p;
    p.roomNo = 101;
    p.roomText = "101";
    p.narration = "Transport";
    p.date = day;
    p.amountText = "1000";
    p.amount = Money::fromTaka(1000);
    p.billNo = "77";
    p.code = "SR002";
    p.group = "TRANS";
    const ClerkContext clerk = clerkContext();
    const SaveDuringTheClose r = saveDuringTheClose(database(), settings(), day, [&](Database& db) {
        folio::postToFolio(db, clerk, p);
    });
    ASSERT_FALSE(r.close.refusal) << r.close.refusal.message.toStdString();
    EXPECT_TRUE(r.failure.empty()) << r.failure;
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode = 'SR002'"), 0);
    // The ledger's closing balance is the folio's whole open balance.
    EXPECT_EQ(Money::fromSql(database().scalar("SELECT TDate_Balance FROM tblAcc_Report WHERE TDate = ?", {day})),
              balance(101));
}

// Every save that moves a stay into the house or out of it, made on a second
// workstation while the close runs: it waits for the close (whose rent
// counted the stays in house under the date's lock), then is refused for the
// closed day. The close posts what it counted, and the night's snapshot holds
// exactly the stays charged.
TEST_F(DayClose, ASaveThatMovesAStayInOrOutDuringTheCloseWaitsAndIsRefused)
{
    struct Case {
        const char* name;
        std::function<void(Database&, const ClerkContext&)> save;
        const char* unchanged;  // still as before the close, when the save was refused
    };
    const std::vector<Case> cases = {
        {"the reverse check-in of room 105's stay",
         [&](Database& db, const ClerkContext& c) { reverseCheckIn(db, c, rcardOf(105)); },
         "SELECT COUNT(*) FROM Master WHERE roomno = 105 AND gust = 0"},
        {"the check-in cancel of room 102's stay",
         [&](Database& db, const ClerkContext& c) {
             frontoffice::CancelData d;
             d.rcard = rcardOf(102);
             d.guestType = "WALK-IN";
             frontoffice::cancelCheckIn(db, c, d);
         },
         "SELECT COUNT(*) FROM Master WHERE roomno = 102 AND gust = 1"},
        {"room 102 saved as a sub room of 101's group",
         [&](Database& db, const ClerkContext& c) {
             roomchart::saveSubRooms(db, c, 101, {102}, Money::fromTaka(1500), true, 1);
         },
         "SELECT COUNT(*) FROM GroupMaster WHERE RoomNo = 101 AND Guest = 1 AND NOT EXISTS "
         "(SELECT 1 FROM GroupDetails WHERE DGuest = 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // Each case's house, set up again as a fixture writes it.
            const hotel::test::FixtureRows rows(database());
            setBusinessDate(day);
            for (const char* t : {"Master", "MasterSub", "s1", "PreviusMaster", "PreviousGuest", "rlist", "user2",
                                  "tblAcc_Report", "tblstatus", "Cto1"})
                database().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
            for (const char* t : {"GroupMaster", "GroupDetails"})
                database().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
            guestRoom(101);
            guestRoom(102);  // balanced: nothing posted, so its cancel would pass
            group(101, {});  // a master room without sub rooms yet
            // Room 105: a stay checked out, its folio closed, its room free.
            guestRoom(105);
            line(105, "SR002", "100", "N", 1);
            hotel::test::endStay(database(), 105);
            database().exec("INSERT INTO user2(UserId, reg) VALUES('CASHIER', ?)", {rcardOf(105)});
        }
        const ClerkContext clerk = clerkContext();
        const SaveDuringTheClose r =
            saveDuringTheClose(database(), settings(), day, [&](Database& db) { c.save(db, clerk); });
        ASSERT_FALSE(r.close.refusal) << r.close.refusal.message.toStdString();
        EXPECT_TRUE(r.failure.empty()) << r.failure;
        EXPECT_TRUE(r.refused);
        EXPECT_EQ(r.message, "The day 17-Dec-2026 is closed; the business date is 18-Dec-2026.");
        EXPECT_EQ(count(c.unchanged), 1);
        EXPECT_EQ(r.close.roomsCharged, 2);
        EXPECT_EQ(count("SELECT COUNT(*) FROM PreviusMaster WHERE SDATE = ?", {day}),
                  count("SELECT COUNT(*) FROM s1 WHERE scode = 'SR001' AND date = ?", {day}));
    }
}

// Two workstations confirm the close of the same day at the same moment.
TEST_F(DayClose, TwoWorkstationsClosingTheSameDayMoveTheDateOnce)
{
    for (int room = 101; room <= 103; ++room)
        guestRoom(room);
    std::atomic<bool> selected{false};
    afterRentSelectedHook() = [&] {
        if (selected.exchange(true))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    };
    DayCloseResult second;
    const ClerkContext clerk = clerkContext();
    std::thread other([&] {
        while (!selected.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        try {
            auto db = Database::open(settings());
            second = closeDay(*db, clerk, QDate(2026, 12, 17), CloseRunner::ServiceEntry, Money());
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    const DayCloseResult first = closeDay(database(), clerkContext(), day, CloseRunner::ServiceEntry, Money());
    other.join();
    EXPECT_FALSE(first.refusal);
    EXPECT_EQ(second.refusal.message, "The day 17-Dec-2026 is closed; the business date is 18-Dec-2026.");
    EXPECT_EQ(second.refusal.businessDate, day.addDays(1));
    EXPECT_EQ(storedDate(), day.addDays(1));
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode = 'SR001'"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PreviusMaster"), 3);
}

TEST_F(DayClose, TheCloseSendsAsManyStatementsForManyRoomsAsForFew)
{
    int built = 0;
    hotel::test::expectSameStatementCount(
        database(),
        [&](int n) {
            setBusinessDate(day);
            for (; built < n; ++built) {
                // 500 rooms at the large size: their lines fit one insert.
                guestRoom(200 + 2 * built);
                guestRoom(201 + 2 * built);
                if (built % 50 == 0)
                    group(200 + 2 * built, {201 + 2 * built});
                hotel::test::addRoom(database(), 1000 + built);
            }
        },
        [&] { ASSERT_FALSE(closeDay(database(), clerkContext(), day, CloseRunner::ServiceEntry, Money()).refusal); }, 3, 250);
}

TEST_F(DayClose, TheBackupIsNamedAfterTheClosedDayAndAFailureNamesFolderAndReason)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("backups/new");
    admin::writeSetting(database(), admin::setting::backupFolder, folder);
    guestRoom(101);
    ASSERT_FALSE(closeDay(database(), clerkContext(), day, CloseRunner::ServiceEntry, Money()).refusal);
    if (database().backend() == Backend::PostgreSQL && QStandardPaths::findExecutable("pg_dump").isEmpty())
        GTEST_SKIP() << "no pg_dump on this machine";
    const DayCloseBackup b = backupAfterClose(database(), day.addDays(1));
    ASSERT_TRUE(b.result.ok) << b.result.failure.toStdString();
    EXPECT_EQ(QFileInfo(b.result.file).fileName(), "2026_12_17_" + admin::databaseName(database()) + ".bak");
    EXPECT_TRUE(QFileInfo::exists(b.result.file));

    // A folder that cannot be made: the close stands, the message says where and why.
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    admin::writeSetting(database(), admin::setting::backupFolder, dir.filePath("blocker/sub"));
    const DayCloseBackup failed = backupAfterClose(database(), day.addDays(1));
    EXPECT_FALSE(failed.result.ok);
    EXPECT_TRUE(failed.failureMessage().contains(dir.filePath("blocker/sub")));
    EXPECT_FALSE(failed.result.failure.isEmpty());
    EXPECT_EQ(storedDate(), day.addDays(1));
}

// The embedded file is checked once, at the start of the close, and the
// close's backup takes that answer: handed a finding, it refuses without a
// second check of the (whole) file. A server database has no file: its close
// makes no check and its backup is what it was.
TEST_F(DayClose, TheCloseChecksTheFileOnceAndItsBackupTakesTheAnswer)
{
    QTemporaryDir dir;
    admin::writeSetting(database(), admin::setting::backupFolder, dir.filePath("backups"));
    guestRoom(101);
    const DayCloseResult r = closeDay(database(), clerkContext(), day, CloseRunner::ServiceEntry, Money());
    ASSERT_FALSE(r.refusal) << r.refusal.message.toStdString();
    EXPECT_EQ(storedDate(), day.addDays(1));
    EXPECT_EQ(rentLines(101), 1);
    if (database().backend() == Backend::SQLite) {
        ASSERT_TRUE(r.fileCheck.has_value());
        EXPECT_EQ(*r.fileCheck, QString());  // whole
        const DayCloseBackup reused = backupAfterClose(database(), r.newDay, QStringLiteral("page 7: never used"));
        EXPECT_TRUE(reused.result.damaged);
        EXPECT_TRUE(reused.failureMessage().contains("is damaged (page 7: never used)")) << reused.failureMessage().toStdString();
        EXPECT_TRUE(QDir(dir.filePath("backups")).entryList(QDir::Files).isEmpty());
    } else {
        EXPECT_FALSE(r.fileCheck.has_value());
    }
    if (database().backend() == Backend::PostgreSQL && QStandardPaths::findExecutable("pg_dump").isEmpty())
        GTEST_SKIP() << "no pg_dump on this machine";
    const DayCloseBackup b = backupAfterClose(database(), r.newDay, r.fileCheck);
    ASSERT_TRUE(b.result.ok) << b.result.failure.toStdString();
    EXPECT_EQ(QFileInfo(b.result.file).fileName(), "2026_12_17_" + admin::databaseName(database()) + ".bak");
}

// The restaurant's own order lines: a pending line of the day blocks both
// closes, one of an earlier day or a settled one does not.
TEST_F(DayClose, APendingRestaurantLineOfTheDayBlocksTheClose)
{
    auto order = [&](const QDate& d, const char* paid) {
        database().exec("INSERT INTO sales(itemcode, kotno, itemname, date, tableno, roomno, closer, paid, cancel) "
                        "VALUES('R1', 7, 'TEA', ?, '4', 0, 'N', ?, 'N')",
                        {d, paid});
    };
    order(day.addDays(-1), "N");
    order(day, "Y");
    EXPECT_FALSE(checkDayClose(database(), day, CloseRunner::NightAudit));
    order(day, "N");
    EXPECT_EQ(checkDayClose(database(), day, CloseRunner::NightAudit).message, " Restaurant Bill is pending...");
    EXPECT_EQ(checkDayClose(database(), day, CloseRunner::ServiceEntry).message, " 'Restaurant' Bill is pending...");
}

// A closed day's function bill raised while its triggers did not fire (a
// restore of the table with its triggers off, or a trigger dropped and made
// again by hand) leaves the day's kept sums as they were; the next close's
// backup finds the day and keeps it again from its rows, whether or not the
// copy itself can be made.
TEST_F(DayClose, TheClosesBackupFindsADayBeforeItChangedUnderItsSumsAndKeepsItAgain)
{
    QTemporaryDir dir;
    admin::writeSetting(database(), admin::setting::backupFolder, dir.filePath("backups"));
    const QDate past = day.addDays(-3);
    {
        const hotel::test::FixtureRows rows(database());
        database().exec("INSERT INTO tblfunbill(functionno, date, PayMode, afterdiscount, scharge, taxamt) "
                        "VALUES(1, ?, 'CASH', 4563, 0, 0)",
                        {past});
    }
    reports::keepDaySums(database(), past, day.addDays(-1));
    const auto sumsOf = [&](const QDate& d) {
        std::vector<QString> out;
        const RecordSet rs = database().query("SELECT * FROM tblDaySums WHERE fldDay = ?", {d});
        for (const QVariantList& row : rs.rows()) {
            QStringList values;
            for (const QVariant& v : row)
                values << variantText(v);
            out.push_back(values.join('|'));
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    const auto kept = sumsOf(past);
    ASSERT_FALSE(kept.empty());
    const bool lite = database().backend() == Backend::SQLite;
    const QString made =
        lite ? variantText(database().scalar("SELECT sql FROM sqlite_master WHERE name = 'trg_daysums_tblfunbill_upd'")) : QString();
    database().exec(lite ? QStringLiteral("DROP TRIGGER trg_daysums_tblfunbill_upd")
                         : QStringLiteral("ALTER TABLE tblfunbill DISABLE TRIGGER USER"));
    {
        const hotel::test::FixtureRows rows(database());
        database().exec("UPDATE tblfunbill SET afterdiscount = afterdiscount + 19");
    }
    database().exec(lite ? made : QStringLiteral("ALTER TABLE tblfunbill ENABLE TRIGGER USER"));
    EXPECT_EQ(sumsOf(past), kept);

    const DayCloseResult r = closeDay(database(), clerkContext(), day, CloseRunner::ServiceEntry, Money());
    ASSERT_FALSE(r.refusal) << r.refusal.message.toStdString();
    EXPECT_EQ(sumsOf(past), kept);  // the close's transaction reads nothing of the days before
    backupAfterClose(database(), r.newDay, r.fileCheck);
    const auto after = sumsOf(past);
    EXPECT_NE(after, kept);
    // What a fill from the rows alone keeps of the day.
    database().exec("DELETE FROM tblDaySumMark WHERE fldDay = ?", {past});
    reports::keepDaySums(database(), past, past);
    EXPECT_EQ(sumsOf(past), after);
}

// The rent's audit row and the close's are written together: numbered one
// after the other from the audit series (past numbers drawn and given up
// since, which the series keeps), the rent's first, both on the closed day
// by the clerk.
TEST_F(DayClose, TheRentsAuditRowAndTheClosesAreNumberedInTurnFromTheSeries)
{
    guestRoom(101);
    guestRoom(102);
    database().exec("INSERT INTO tblAudit(fldId, fldDetails, fldAction, fldDate, fldTime, fldUser, fldWhat) "
                    "VALUES(7, 'x', 'x', ?, '1:00:00 PM', 'x', 'x')",
                    {day});
    database().exec("INSERT INTO tblNumber(fldKey, fldLast) VALUES('tblAudit.fldId', 40) "
                    "ON CONFLICT (fldKey) DO UPDATE SET fldLast = 40");
    const DayCloseResult r = closeDay(database(), clerkContext(), day, CloseRunner::ServiceEntry, Money());
    ASSERT_FALSE(r.refusal) << r.refusal.message.toStdString();
    EXPECT_EQ(r.roomsCharged, 2);
    const RecordSet rows = database().query(
        "SELECT fldId, fldDetails, fldAction, fldDate, fldUser, fldWhat FROM tblAudit WHERE fldId <> 7 ORDER BY fldId");
    QStringList got;
    for (int i = 0; i < rows.rowCount(); ++i) {
        got << QStringLiteral("%1 %2 | %3 | %4 | %5")
                   .arg(qint64(variantNumber(rows.at(i, "fldId"))))
                   .arg(variantText(rows.at(i, "fldDetails")),
                        variantText(rows.at(i, "fldAction")).section(QLatin1Char(':'), 0, 0).trimmed(),
                        variantDate(rows.at(i, "fldDate")).toString(Qt::ISODate), variantText(rows.at(i, "fldWhat")));
        EXPECT_EQ(variantText(rows.at(i, "fldUser")), clerkContext().userId);
    }
    EXPECT_EQ(got, QStringList({"41 Service Entry Form | Room Rent | 2026-12-17 | Room Rent : 12/17/2026",
                                "42 Service Entry Form | Dayclose | 2026-12-17 | Dayclosed : 12/17/2026"}));
    EXPECT_EQ(count("SELECT fldLast FROM tblNumber WHERE fldKey = 'tblAudit.fldId'"), 42);
}

// The guest ledger the close prints: straight to the printer, titled
// "Printed by dayclose", on the business date, counting the occupied rooms
// outside the house account 2000, whose rows it prints all the same, in
// room order; with nobody in house it still prints, counting none.
TEST_F(DayClose, TheGuestLedgerPrintCountsTheRoomsOutsideTheHouseAccountAndPrintsThemAll)
{
    const auto printed = [&] {
        const report::ReportRequest r = guestLedgerRequest(database(), day);
        EXPECT_EQ(r.templateName, "rptGuestLedger.rpt");
        EXPECT_EQ(r.destination, report::Destination::Printer);
        EXPECT_EQ(report::formulaValue(r.formulas, "forFromDate"), "17-Dec-2026");
        EXPECT_EQ(report::formulaValue(r.formulas, "forTitle"), "Printed by dayclose");
        QStringList rooms;
        for (RecordSet rs = database().query(r.selection, r.params); !rs.eof(); rs.moveNext())
            rooms << rs.text("roomno");
        return std::pair{report::formulaValue(r.formulas, "froOccupiedRoom"), rooms};
    };
    EXPECT_EQ(printed(), (std::pair{QStringLiteral("0"), QStringList{}}));
    guestRoom(2000);
    line(2000, "SR006", "500");
    guestRoom(102);
    guestRoom(101);
    EXPECT_EQ(printed(), (std::pair{QStringLiteral("2"), QStringList{"101", "102", "2000"}}));
}
