// The item-wise revenue: the rows each kind of folio line and advance gives,
// their sort keys, what is left out, one workstation's rows beside
// another's, a failing rebuild, and round trips that do not grow.

#include "rdfixture.h"

#include "core/money.h"
#include "reportlauncher/itemwise.h"
#include "reportlauncher/launcher.h"
#include "support/builders.h"
#include "support/failing.h"

using namespace hotel;
using namespace hotel::reportdesk;

namespace {

const QDate lastOfApril(2024, 4, 30);

class ItemWise : public ReportDeskTest {
protected:
    ItemWise() : ReportDeskTest(lastOfApril) {}

    qint64 line(const char* scode, int room = 101, hotel::test::Taka amount = 100, hotel::test::Taka credit = 0, int outlet = 0,
                const char* bfast = "N", const QDate& date = lastOfApril, hotel::test::Taka service = 0, hotel::test::Taka tax = 0)
    {
        test::FolioLineSpec l;
        l.scode = QString::fromLatin1(scode);
        l.room = room;
        l.ammount = amount;
        l.credit = credit;
        l.service = service;
        l.tax = tax;
        l.bfast = QString::fromLatin1(bfast);
        l.date = date;
        l.sname = QStringLiteral("L-") + l.scode;
        const qint64 id = test::addFolioLine(database(), l);
        seed("UPDATE s1 SET paid_out = ?, sel = ?, userid = 'CLERK' WHERE itemid = ?", {outlet, 9000 + id, id});
        return id;
    }

    void advance(int id, const char* booking, test::Taka amount, const QDate& received, int refund = 0,
                 const char* scode = "CA001")
    {
        database().exec("INSERT INTO r1(itemid, date, billno, amount, scode, remarks, refund, userid) "
                        "VALUES(?, ?, ?, ?, ?, ?, ?, 'CLERK')",
                        {id, received, booking, amount.value.toSql(), scode,
                         QStringLiteral("%1").arg(id), refund});
    }

    // The rows of this workstation: "scode/key" in order of the code.
    QStringList keys(Database& db)
    {
        RecordSet rs = db.query("SELECT scode, sl, Sname FROM itemwisereport WHERE fldWorkstation = ? "
                                "ORDER BY scode, Sname",
                                {db.workstation()});
        QStringList out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << rs.text("scode") + "/" + (rs.isNull("sl") ? QStringLiteral("-") : rs.text("sl"));
        return out;
    }
};

}  // namespace

TEST_F(ItemWise, EachLineGetsTheKeyOfTheHighestRuleNamingIt)
{
    const struct {
        const char* scode;
        int outlet;
        int key;
    } cases[] = {
        {"SR001", 0, 1},  {"DR001", 0, 2},  {"SBA05", 1, 7},  {"SBA05", 4, 7},   // banquet food at any outlet
        {"SLA01", 4, 35}, {"SBA06", 4, 35},                                     // every sale of outlet 4
        {"SBA06", 1, 15}, {"SSA06", 3, 15},                                     // conference food elsewhere
        {"SDA01", 1, 9},  {"SDA02", 2, 13}, {"SBF01", 3, 5},   {"SLA01", 5, 0}, // no rule for outlet 5
        {"SPT05", 0, 63}, {"SP008", 0, 0},  {"JSS08", 0, 0},   {"SC001", 0, 17}, {"DC001", 0, 18},
        {"SP002", 0, 31}, {"NS001", 0, 66}, {"dr001", 0, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(itemWiseKey(c.scode, c.outlet), c.key) << c.scode << " at " << c.outlet;

    // The rebuild computes the same keys in its statements.
    line("SR001");
    line("SLA01", 101, 200, 0, 4);
    line("SBA06", 101, 200, 0, 1);
    line("SBA05", 101, 200, 0, 4);
    line("SLA01", 101, 200, 0, 5);
    line("SP008", 101, 0, 50);
    line("SPT05", 101, 0, 80);
    rebuildItemWise(database(), day, day);
    EXPECT_EQ(keys(database()), (QStringList{"SBA05/7", "SBA06/15", "SLA01/35", "SLA01/-", "SP008/-", "SPT05/63", "SR001/1"}));
}

TEST_F(ItemWise, AdjustmentsAreNegativeRevenueAndVoidsTransfersAndMovedAdvancesStayOut)
{
    line("DR001", 101, 0, 100, 0, "N", day, 10, 16.5_tk);
    line("SR001", 101, 100, 0, 0, "Y");  // voided
    line("n", 102, 0, 80);                // the receiving half of a transfer
    line("CA001", 101, 0, 500);           // an advance moved to the folio at check-in
    line("CC002", 101, 0, 500);
    advance(1, "00000007", 500, day);
    rebuildItemWise(database(), day, day);
    EXPECT_EQ(keys(database()), (QStringList{"CA001/80", "DR001/2"}));

    RecordSet rs = database().query("SELECT * FROM itemwisereport WHERE scode = 'DR001'");
    EXPECT_EQ(rs.money("amount"), Money::fromDouble(-100));
    EXPECT_EQ(rs.money("credit"), Money());
    EXPECT_EQ(rs.money("SCharge"), Money::fromDouble(-10));
    EXPECT_EQ(rs.money("tax"), Money::fromDouble(-16.5));
    EXPECT_EQ(rs.money("total"), Money::fromDouble(-126.5));
    RecordSet a = database().query("SELECT * FROM itemwisereport WHERE sl = 80");
    EXPECT_EQ(a.text("Sname"), "MR No.= 1");
    EXPECT_EQ(a.money("credit"), Money::fromDouble(500));
    EXPECT_EQ(a.text("roomno"), "00000007");
    EXPECT_EQ(a.text("BillNo"), "00000007");
}

TEST_F(ItemWise, RefundsCountByTheDayTheAdvanceWasReceived)
{
    advance(1, "00000001", 300, QDate(2024, 4, 30), 1);  // refunded on 2 May
    advance(2, "00000002", 200, QDate(2024, 5, 1));
    advance(3, "00000003", 0, QDate(2024, 4, 30));       // nothing received
    rebuildItemWise(database(), QDate(2024, 4, 1), QDate(2024, 4, 30));
    EXPECT_EQ(keys(database()), (QStringList{"CA001/80", "CA001/81"}));
    RecordSet r = database().query("SELECT * FROM itemwisereport WHERE sl = 81");
    EXPECT_EQ(r.text("Sname"), "Refund MR No.= 1");
    EXPECT_EQ(r.money("amount"), Money::fromDouble(300));
    rebuildItemWise(database(), QDate(2024, 5, 1), QDate(2024, 5, 31));
    EXPECT_EQ(keys(database()), QStringList{"CA001/80"});
}

TEST_F(ItemWise, TheHouseAccountAndRentOnAccountNumbersAreLeftOut)
{
    line("SR001", 4000);
    line("SM001", 4000);
    line("SM001", 2000);
    line("SP004", 2000, 0, 100);
    line("SR001", 300);
    line("SR001", 101);
    rebuildItemWise(database(), day, day);
    RecordSet rs = database().query("SELECT roomno, scode FROM itemwisereport ORDER BY roomno, scode");
    QStringList rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rows << rs.text("roomno") + " " + rs.text("scode");
    EXPECT_EQ(rows, (QStringList{"101 SR001", "4000 SM001"}));
}

TEST_F(ItemWise, TheLauncherPeriodDecidesAndEachWorkstationKeepsItsRows)
{
    line("SR001", 101, 100, 0, 0, "N", day.addDays(-1));
    line("SR001", 102, 100, 0, 0, "N", day);
    LauncherInput in;
    in.selector = 7;
    in.business = day;
    in.date1 = day.addDays(-5);
    in.date2 = day;
    // Not the any-dates caller: the business date alone, whatever the pickers.
    LauncherReport r = launcherReport(database(), in);
    EXPECT_EQ(r.request.templateName, "itemwisereport.rpt");
    EXPECT_EQ(r.request.windowTitle, "Report Date From: 30-Apr-2024 To 30-Apr-2024");
    EXPECT_EQ(database().query(r.request.selection, r.request.params).rowCount(), 1);

    auto other = connectAgain();
    other->setWorkstation(database().workstation() + QStringLiteral("-2"));
    in.caller = kAnyDatesCaller;
    const LauncherReport wide = launcherReport(*other, in);
    EXPECT_EQ(other->query(wide.request.selection, wide.request.params).rowCount(), 2);
    // This workstation still prints its own day.
    EXPECT_EQ(database().query(r.request.selection, r.request.params).rowCount(), 1);
    r.request.destination = report::Destination::None;
    r.request.throwOnError = true;
    EXPECT_NO_THROW(report::render(r.request));
}

TEST_F(ItemWise, AFailingRebuildLeavesTheEarlierRows)
{
    line("SR001", 101);
    rebuildItemWise(database(), day, day);
    line("SM001", 101);
    test::failWhen(database(), "INSERT", "itemwisereport", "NEW.scode = 'SM001'");
    EXPECT_THROW(rebuildItemWise(database(), day, day), DbError);
    EXPECT_EQ(keys(database()), QStringList{"SR001/1"});
}

TEST_F(ItemWise, TheRebuildSendsAsManyStatementsForAWeekOfTwentyRoomsAsForAMonthOfFourHundred)
{
    const qint64 n = test::expectSameStatementCount(
        database(),
        [&](int size) {
            seed("DELETE FROM s1");
            for (int room = 0; room < size; ++room)
                for (int d = 0; d < 3; ++d)
                    line(d == 2 ? "DR001" : "SR001", 101 + room, 100, 0, 0, "N", day.addDays(-d));
        },
        [&] { rebuildItemWise(database(), day.addDays(-30), day); }, 20, 400);
    EXPECT_LE(n, 10);
}
