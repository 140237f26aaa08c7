// A statement's figures summed from many lines in SQL are the lines' exact
// sum, to the millionth, on both databases.

#include "reportsfixture.h"

#include "statements/dailystatements.h"
#include "statements/fnbrevenue.h"
#include "statements/revenuestatement.h"
#include "support/moneysums.h"

using namespace hotel;
using namespace hotel::reports;

namespace {

// Puts the same set of charges behind every statement under test, so their figures can be compared
// with one exact total.
struct StatementMoneySums : ReportsTest {
    // The day's room charges, one line for each amount.
    void roomCharges(const std::vector<Money>& amounts)
    {
        Database& db = database();
        const test::FixtureRows rows(db);
        QVector<Row> lines;
        // Item ids run from 1 on each call, so 1500 amounts take 1 to 1500 and a second call in
        // the same test would repeat them.
        qint64 id = 0;
        // Only the amount varies: with credit, service and tax at 0 and Bfast at N (Y marks a
        // voided line), the revenue is the plain sum of the amounts.
        for (const Money& m : amounts)
            lines << Row{{"itemid", ++id}, {"date", day},   {"billno", QStringLiteral("R1")}, {"roomno", 101},
                         {"ammount", m.toSql()}, {"credit", 0}, {"service", 0}, {"tax", 0}, {"scode", QStringLiteral("SR001")},
                         {"Bfast", QStringLiteral("N")}, {"gtype", QStringLiteral("FIT")}, {"payment", QStringLiteral("N")},
                         {"close", 0}};
        insertRows(db, "s1", lines);
    }
};

}  // namespace

TEST_F(StatementMoneySums, TheDaysRoomRevenueOfManyLinesIsTheirExactSumInEveryStatement)
{
    setBusinessDate(day);  // the day is open: its lines are read, not kept sums
    const std::vector<Money> amounts = test::millionthAmounts(1500);
    const Money exact = test::exactTotal(amounts);
    // Without this difference the checks below would also pass for a statement that adds in
    // floating point.
    ASSERT_NE(test::floatingTotal(amounts), exact);
    roomCharges(amounts);
    // The order matters: the second entry reads the tblFNBRev row that the first entry's run
    // leaves for this workstation.
    const std::pair<const char*, std::function<Money()>> statements[] = {
        {"the F & B revenue's room revenue",
         [&] {
             for (const FnbRow& r : runFnbRevenue(database(), {day, day}))
                 if (r.head->name == "Room Revenue")
                     return r.net;
             return Money();
         }},
        {"the F & B revenue's row as written",
         [&] {
             return database().scalarMoney("SELECT fldNet FROM tblFNBRev WHERE fldWorkstation = ? AND fldHead = 'Room Revenue'",
                                           {database().workstation()});
         }},
        {"the revenue statement's room charge of the day",
         [&] {
             for (const HeadFigures& f : runRevenueStatement(database(), day, 10).heads)
                 if (f.head->name == "Room Charge")
                     return f.period[0].amount;
             // A missing head gives zero, which then fails against a non-zero exact total.
             return Money();
         }},
        {"the night audit's room revenue", [&] { return runNightAudit(database(), day, 10).stats.roomRevenue; }},
    };
    // Each figure is computed here, in list order, and a mismatch does not stop the later ones.
    for (const auto& [what, figure] : statements) {
        SCOPED_TRACE(what);
        EXPECT_EQ(figure(), exact);
    }
}
