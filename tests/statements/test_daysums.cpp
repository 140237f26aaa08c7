// The statements' sums kept per closed day: a closed day's lines changed
// under a past-day permit change the next statement as its lines do, a
// database without the sums gets them, and a year read from them gives the
// figures of its lines.

#include "reportsfixture.h"

#include "core/businessdate.h"
#include "statements/daysums.h"
#include "statements/fnbrevenue.h"
#include "statements/headengine.h"
#include "statements/revenueheads.h"
#include "statements/revenuestatement.h"

using namespace hotel;
using namespace hotel::reports;

namespace {

struct DaySums : ReportsTest {
    const QDate earlier = day.addDays(-1);
    void prepare() override
    {
        ReportsTest::prepare();
        setBusinessDate(day.addDays(1));  // the report date is closed
    }
    // The year's room charge, laundry and banquet food as the revenue
    // statement gives them.
    std::array<Money, 3> statement()
    {
        const RevenueStatement s = runRevenueStatement(database(), day, 10);
        std::array<Money, 3> out;
        for (const HeadFigures& f : s.heads) {
            if (f.head->name == "Room Charge")
                out[0] = f.period[2].amount;
            if (f.head->name == "Laundry")
                out[1] = f.period[2].amount;
            if (f.head->name == "Banquet Food & Beverage")
                out[2] = f.period[2].amount;
        }
        return out;
    }
    // The same three from the rows, one by one.
    std::array<Money, 3> rows()
    {
        const auto sum = [&](const char* sql) {
            return Money::fromSql(database().scalar(QString::fromLatin1(sql), {QDate(day.year(), 1, 1), day}));
        };
        return {sum("SELECT COALESCE(SUM(ammount), 0) FROM s1 WHERE scode IN ('SR001', 'SN001') AND Bfast <> 'Y' "
                    "AND roomno <> 2000 AND date >= ? AND date <= ?"),
                sum("SELECT COALESCE(SUM(ammount), 0) FROM s1 WHERE scode = 'SL002' AND Bfast <> 'Y' "
                    "AND date >= ? AND date <= ?"),
                sum("SELECT COALESCE(SUM(ammount), 0) FROM s1 WHERE scode = 'SBA05' AND Bfast <> 'Y' "
                    "AND date >= ? AND date <= ?")
                    + sum("SELECT COALESCE(SUM(amount), 0) FROM tblfun_dtl_dtl WHERE itemtype IN ('FOOD', 'BEVERAGE') "
                          "AND BanCon = 'BAN' AND credittype NOT IN ('Complimentary', 'VOID') AND date >= ? AND date <= ?")};
    }
    // Every head's year, from the sums where the statement has them.
    std::vector<std::array<QString, 3>> heads()
    {
        std::vector<std::array<QString, 3>> out;
        for (const HeadFigures& f : runRevenueStatement(database(), day, 10).heads)
            out.push_back({f.period[2].amount.toSql().toString(), f.period[2].total.toSql().toString(),
                           QString::number(f.period[2].cover)});
        return out;
    }
    // The same with no sums kept: every line read (and the sums made again).
    std::vector<std::array<QString, 3>> headsFromTheLines()
    {
        for (const char* t : {"tblDaySums", "tblDaySumMark"})
            database().exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        return heads();
    }
    int marks(const QDate& d) { return count("SELECT COUNT(*) FROM tblDaySumMark WHERE fldDay = ?", {d}); }
    // A write under a past-day permit for `d`, as the service modify sends it.
    void underPermit(const QDate& d, const std::function<void()>& write)
    {
        Transaction t(database());
        const HeldBusinessDate held = businessDateForSave(database(), day.addDays(1));
        const PastDayWrite w(database(), held, PastDayRight::ServiceModify, d);
        ASSERT_TRUE(w.open());
        write();
        t.commit();
    }
};

}  // namespace

TEST_F(DaySums, APermitsWriteOfAClosedDayChangesTheNextStatementAsItsLinesDo)
{
    line({.scode = "SR001", .ammount = 1000});
    line({.scode = "SR001", .ammount = 400, .date = earlier});
    line({.scode = "SL002", .ammount = 30, .date = earlier});
    item("FOOD", "BAN", 100, 0, 0, "CASH", earlier);
    bill("SBA01", 100, 10, 15, 2, "CASH", earlier);
    EXPECT_EQ(marks(day), 0);
    const auto first = statement();  // fills the closed days' sums
    EXPECT_EQ(first, rows());
    EXPECT_EQ(first[0], Money::fromTaka(1400));
    EXPECT_GT(marks(day), 0);
    EXPECT_GT(marks(earlier), 0);
    EXPECT_EQ(statement(), rows());  // read from them

    // The line added under the permit; the changes and the removal as the
    // lines' one writer sends them (the fixture's rows stand in for it).
    struct Case {
        const char* what;
        QDate permitted;
        std::function<void()> write;
        bool permit = false;
    };
    const Case cases[] = {
        {"a line added to the day", day,
         [&] {
             insertRow(database(), "s1",
                       Row{{"itemid", 900}, {"date", day}, {"billno", "R1"}, {"roomno", 101}, {"ammount", 250},
                           {"scode", "SR001"}, {"Bfast", "N"}, {"gtype", "FIT"}, {"close", 0}});
         },
         true},
        {"a line voided", earlier, [&] { seed("UPDATE s1 SET Bfast = 'Y' WHERE scode = 'SL002'"); }},
        {"an amount changed", earlier,
         [&] { seed("UPDATE s1 SET ammount = 410 WHERE scode = 'SR001' AND date = ?", {earlier}); }},
        {"a line taken away", day, [&] { seed("DELETE FROM s1 WHERE itemid = 900"); }},
        {"a function item changed", earlier, [&] { seed("UPDATE tblfun_dtl_dtl SET amount = 120"); }},
        {"a bill's header changed", earlier, [&] { seed("UPDATE tbldiscount SET service = 20, PAX = 3"); }},
        {"a bill taken away", earlier, [&] { seed("DELETE FROM bill1"); }},
    };
    std::array<Money, 3> before = statement();
    auto headsBefore = heads();
    EXPECT_EQ(headsBefore, headsFromTheLines());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.permit)
            underPermit(c.permitted, c.write);
        else
            c.write();
        // The writer dropped the day's sums in its own transaction.
        EXPECT_EQ(marks(c.permitted), 0);
        const auto got = heads();
        EXPECT_GT(marks(c.permitted), 0);  // and the statement kept them again
        EXPECT_EQ(got, headsFromTheLines());
        EXPECT_NE(got, headsBefore);  // every write changes a figure
        headsBefore = got;
        const auto after = statement();
        EXPECT_EQ(after, rows());
        before = after;
    }
    EXPECT_EQ(before[0], Money::fromTaka(1410));
    EXPECT_EQ(before[1], Money());
    EXPECT_EQ(before[2], Money::fromTaka(120));
}

// A database made before the sums (or one whose sums were lost) gets them
// from the first statement, with the figures of its lines, on the closed
// days alone: the business date's lines are read as they are.
TEST_F(DaySums, ADatabaseWithoutTheSumsGetsThemAndTheSameFigures)
{
    line({.scode = "SR001", .ammount = 1000});
    line({.scode = "SR001", .ammount = 400, .date = earlier});
    line({.scode = "SL002", .ammount = 30, .date = QDate(day.year(), 1, 1)});
    const auto kept = statement();
    ASSERT_EQ(kept, rows());
    for (const char* t : {"tblDaySums", "tblDaySumMark", "tblDaySumDay"})
        database().exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
    EXPECT_EQ(statement(), kept);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaySumMark WHERE fldDay > ?", {day}), 0);
    // Every closed day of the year, for each of the statement's kept groupings.
    const int kept_groupings = count("SELECT COUNT(DISTINCT fldKey) FROM tblDaySumMark");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaySumMark"), kept_groupings * (QDate(day.year(), 1, 1).daysTo(day) + 1));

    // The business date's own lines (the open day) come from the lines.
    line({.scode = "SR001", .ammount = 7, .date = day.addDays(1)});
    const RevenueStatement open = runRevenueStatement(database(), day.addDays(1), 10);
    EXPECT_EQ(open.heads.front().period[0].amount, Money::fromTaka(7));
    EXPECT_EQ(open.heads.front().period[2].amount, Money::fromTaka(1407));

    // The F & B revenue over the year, kept and not.
    std::vector<const Source*> all;
    for (const FnbHead& h : fnbRevenueHeads())
        for (const auto* list : {&h.sales, &h.adjustments, &h.food, &h.beverage})
            for (const Source& s : *list)
                all.push_back(&s);
    const DateSpan year{QDate(day.year(), 1, 1), day.addDays(1)};
    const auto fromSums = sumSources(database(), all, {year});
    for (const char* t : {"tblDaySums", "tblDaySumMark"})
        database().exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
    const auto fromLines = sumSources(database(), all, {year});
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(fromSums[i][0].figure, fromLines[i][0].figure);
        EXPECT_EQ(fromSums[i][0].rows, fromLines[i][0].rows);
    }
    EXPECT_EQ(fromSums[0][0].figure, Money::fromTaka(1407));
}
