// The statements' sums kept per closed day: a closed day's lines changed
// under a past-day permit change the next statement as its lines do, a
// database without the sums gets them, and a year read from them gives the
// figures of its lines.

#include "reportsfixture.h"

#include "core/businessdate.h"
#include "statements/dailystatements.h"
#include "statements/daysums.h"
#include "statements/fnbrevenue.h"
#include "statements/headengine.h"
#include "statements/ledgercontrol.h"
#include "statements/revenueheads.h"
#include "statements/revenuestatement.h"

#include "admin/backup.h"
#include "core/schema.h"
#include "outlets/outlet.h"
#include "outlets/outletschema.h"
#include "support/pastdaypermits.h"
#include "support/plainconnection.h"
#include "support/templog.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <atomic>
#include <tuple>
#include <chrono>
#include <thread>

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
        for (const char* t : {"tblDaySumMark"})
            database().exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        return heads();
    }
    int marks(const QDate& d) { return count("SELECT COUNT(*) FROM tblDaySumMark WHERE fldDay = ?", {d}); }
    // Every figure of the revenue statement of `reportDate` (its day, month
    // and year) and of the F & B revenue's sources over the year, as read
    // now: through the sums the closed days have.
    std::vector<QString> figures(const QDate& reportDate)
    {
        std::vector<QString> out;
        for (const HeadFigures& f : runRevenueStatement(database(), reportDate, 10).heads)
            for (const Figures& p : f.period)
                out.push_back(f.head->name + QLatin1Char(' ') + p.amount.toSql().toString() + QLatin1Char(' ')
                              + p.total.toSql().toString() + QLatin1Char(' ') + QString::number(p.cover));
        std::vector<const Source*> all;
        for (const FnbHead& h : fnbRevenueHeads())
            for (const auto* list : {&h.sales, &h.adjustments, &h.food, &h.beverage})
                for (const Source& s : *list)
                    all.push_back(&s);
        const auto sums = sumSources(database(), all, {{QDate(reportDate.year(), 1, 1), reportDate}});
        for (size_t i = 0; i < all.size(); ++i)
            out.push_back(QStringLiteral("F&B %1 %2 %3").arg(i).arg(sums[i][0].figure.toSql().toString()).arg(sums[i][0].rows));
        return out;
    }
    // The same from the rows alone: the sums emptied first (and made again).
    std::vector<QString> figuresFromTheRows(const QDate& reportDate)
    {
        for (const char* t : {"tblDaySumMark"})
            database().exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        return figures(reportDate);
    }
    // A closed day at every kept kind of table: folio lines, a restaurant
    // bill with its header and lines, a banquet bill and its items.
    void closedDayRows()
    {
        line({.scode = "SR001", .ammount = 1000});
        line({.scode = "SR001", .ammount = 400, .date = earlier});
        line({.scode = "SL002", .ammount = 30, .date = earlier});
        item("FOOD", "BAN", 100, 0, 0, "CASH", earlier);
        bill("SBA01", 100, 10, 15, 2, "CASH", earlier);
        bill("SBA01", 250, 20, 30, 3, "CASH", day);
        const test::FixtureRows rows(database());
        // The restaurant bills' order lines, by food type.
        for (const auto& [kot, food, amount] : {std::tuple{1, "FOOD", 60}, {1, "BEVERAGE", 40}, {2, "FOOD", 250}})
            database().exec("INSERT INTO sales(itemcode, kotno, totalprice, date, foodtype, LineId) VALUES('R0001', ?, ?, ?, ?, ?)",
                            {kot, amount, kot == 1 ? earlier : day, QString::fromLatin1(food),
                             qint64(variantNumber(database().scalar("SELECT COALESCE(MAX(LineId), 0) + 1 FROM sales")))});
        database().exec("INSERT INTO tblfunbill(functionno, date, PayMode, afterdiscount, scharge, taxamt) "
                        "VALUES(1, ?, 'CASH', 3626, 0, 0)",
                        {earlier});
    }
    bool lite() { return database().backend() == Backend::SQLite; }
    // Statements sent as an administrator's own tool sends them: on a plain
    // driver connection to the test's database, of no workstation, in one
    // transaction.
    void sendPlainly(const QStringList& statements)
    {
        test::PlainConnection plain(settings());
        EXPECT_EQ(plain.runTogether(statements), QString());
    }
    // Statements sent while the triggers of `tables` do not fire: dropped
    // and made again by hand (SQLite), turned off (PostgreSQL).
    void withTriggersOff(const QStringList& tables, const QStringList& change)
    {
        QStringList before, after;
        for (const QString& t : tables) {
            if (!lite()) {
                before << QStringLiteral("ALTER TABLE %1 DISABLE TRIGGER USER").arg(t);
                after << QStringLiteral("ALTER TABLE %1 ENABLE TRIGGER USER").arg(t);
                continue;
            }
            const RecordSet rs = database().query("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND "
                                                  "lower(tbl_name) = lower(?) ORDER BY name",
                                                  {t});
            for (int r = 0; r < rs.rowCount(); ++r) {
                before << QStringLiteral("DROP TRIGGER ") + variantText(rs.at(r, 0));
                after << variantText(rs.at(r, 1));
            }
        }
        for (const QString& sql : before + change + after)
            seed(sql);
    }
    // A write under a past-day permit for `d`, as the service modify sends it.
    void underPermit(const QDate& d, const std::function<void()>& write)
    {
        Transaction t(database());
        const HeldBusinessDate held = businessDateForSave(database(), day.addDays(1));
        const PastDayWrite w = test::PastDayWriteForTests::open(database(), held, PastDayRight::ServiceModify, d);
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
    for (const char* t : {"tblDaySumMark", "tblDaySumDay"})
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
    for (const char* t : {"tblDaySumMark"})
        database().exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
    const auto fromLines = sumSources(database(), all, {year});
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(fromSums[i][0].figure, fromLines[i][0].figure);
        EXPECT_EQ(fromSums[i][0].rows, fromLines[i][0].rows);
    }
    EXPECT_EQ(fromSums[0][0].figure, Money::fromTaka(1407));
}

// A statement sent from outside the program, in a spelling no row trigger
// sees (a TRUNCATE on PostgreSQL; a REPLACE or UPDATE OR REPLACE on SQLite,
// whose removal of the row it replaces fires no delete trigger), still drops
// the sums of the closed day it takes a row from: the figures read through
// the sums are those of the rows.
TEST_F(DaySums, ARowTakenFromAClosedDayInAnySpellingDropsThatDaysSums)
{
    closedDayRows();
    struct Case {
        const char* what;
        const char* sql;
        bool onSqlite;
    };
    const Case cases[] = {
        {"the banquet bills emptied", "TRUNCATE tblfunbill", false},
        {"the function items emptied", "TRUNCATE tblfun_dtl_dtl", false},
        {"a bill's header replaced by one of no covers", "INSERT OR REPLACE INTO tbldiscount(kotno, date, service, tax, PAX) "
                                                         "SELECT kotno, date, 0, 0, 0 FROM tbldiscount WHERE kotno = 1", true},
        {"a closed day's bill replaced by one of the open day",
         "REPLACE INTO bill1(kotno, date, scode, paymode, totalprice) VALUES(1, '2024-03-16', 'SBA01', 'CASH', 100)", true},
        {"a folio line replaced by one of the open day",
         "REPLACE INTO s1(itemid, date, billno, roomno, ammount, scode, Bfast, gtype, close) "
         "SELECT itemid, '2024-03-16', billno, roomno, ammount, scode, Bfast, gtype, close FROM s1 WHERE date = '2024-03-14'", true},
        {"a function item given the key of another", "UPDATE OR REPLACE tblfun_dtl_dtl SET itemid = 1 WHERE itemid = 2", true},
    };
    database().exec("INSERT INTO tblfun_dtl_dtl(itemid, functionno, itemtype, BanCon, Amount, credittype, date) "
                    "VALUES(2, 1, 'FOOD', 'BAN', 900, 'CASH', ?)",
                    {day.addDays(1)});
    int ran = 0;
    for (const Case& c : cases) {
        if (c.onSqlite != lite())
            continue;
        SCOPED_TRACE(c.what);
        ++ran;
        const auto before = figures(day);
        ASSERT_EQ(before, figuresFromTheRows(day));
        seed(QString::fromLatin1(c.sql));
        const auto after = figures(day);
        EXPECT_NE(after, before) << "the change moved no figure";
        EXPECT_EQ(after, figuresFromTheRows(day));
    }
    EXPECT_GE(ran, 2);
}

// A day of a kept table written with a time of day is refused (SQLite keeps
// what it is given; PostgreSQL's date column keeps the day alone), and one
// that came in while the refusal was missing is made the plain date at the
// next start, with the day's sums emptied: both spellings of a day fall in
// the same day for every reader.
TEST_F(DaySums, ADayWithATimeIsRefusedAndOneFoundIsMadeThePlainDate)
{
    if (!lite())
        GTEST_SKIP() << "PostgreSQL's date columns keep the day alone";
    closedDayRows();
    const auto before = figures(day);
    for (const char* sql : {"UPDATE s1 SET date = '2024-03-14 00:00:00' WHERE date = '2024-03-14'",
                            "INSERT INTO tblfun_dtl_dtl(itemid, functionno, itemtype, BanCon, Amount, credittype, date) "
                            "VALUES(7, 1, 'FOOD', 'BAN', 5, 'CASH', '2024-03-15 10:00:00')"}) {
        SCOPED_TRACE(sql);
        try {
            seed(QString::fromLatin1(sql));
            ADD_FAILURE() << "not refused";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains("plain date")) << e.message().toStdString();
        }
    }
    EXPECT_EQ(figures(day), before);
    seed("DROP TRIGGER trg_daysums_tblfun_dtl_dtl_dayupd");
    seed("UPDATE tblfun_dtl_dtl SET date = '2024-03-14 00:00:00' WHERE date = '2024-03-14'");
    schema::upgrade(database());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl WHERE date = '2024-03-14'"), 1);
    EXPECT_EQ(figures(day), before);
    EXPECT_EQ(figures(day), figuresFromTheRows(day));
}

// A trigger of the sums dropped, disabled or with another body is made again
// by the next start, and a closed day's row changed while it was missing
// leaves no sums behind: the start that makes one again empties them all.
TEST_F(DaySums, ATriggerOfTheSumsMissingIsMadeAgainAtTheNextStartAndTheSumsGo)
{
    closedDayRows();
    QStringList tamperings;
    if (lite()) {
        tamperings << "DROP TRIGGER trg_daysums_s1_upd";
    } else {
        tamperings << "DROP TRIGGER trg_daysums_s1_upd ON s1" << "ALTER TABLE s1 DISABLE TRIGGER trg_daysums_s1_upd"
                   << "ALTER TABLE s1 ENABLE REPLICA TRIGGER trg_daysums_s1_upd"
                   << "CREATE OR REPLACE FUNCTION fn_daysums_s1_upd() RETURNS trigger LANGUAGE plpgsql AS "
                      "$$ BEGIN RETURN NULL; END $$"
                   << "CREATE OR REPLACE FUNCTION fn_daysums_drop(days date[]) RETURNS void LANGUAGE plpgsql AS "
                      "$$ BEGIN END $$";
    }
    int amount = 400;
    for (const QString& sql : tamperings) {
        SCOPED_TRACE(sql.toStdString());
        const auto before = figures(day);
        ASSERT_EQ(before, figuresFromTheRows(day));
        seed(sql);
        seed("UPDATE s1 SET ammount = ? WHERE date = ? AND scode = 'SR001'", {amount += 10, earlier});
        EXPECT_EQ(figures(day), before) << "the tampering took";
        schema::upgrade(database());
        const auto after = figures(day);
        EXPECT_NE(after, before);
        EXPECT_EQ(after, figuresFromTheRows(day));
    }
    // A whole set makes nothing again, and keeps the sums.
    figures(day);
    const int kept = count("SELECT COUNT(*) FROM tblDaySumMark");
    int made = 0;
    database().setStatementObserver([&](const QString& sql, const Params&) {
        made += sql.startsWith(QLatin1String("CREATE TRIGGER")) ? 1 : 0;
    });
    schema::upgrade(database());
    database().setStatementObserver(nullptr);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaySumMark"), kept);
}

// A kept view made again with another body, though of the same name and
// columns, gives other groups: the start that finds it empties the sums.
TEST_F(DaySums, AKeptViewGivenAnotherBodyLosesTheSumsMadeOfTheOldOne)
{
    closedDayRows();
    const auto before = figures(day);
    ASSERT_EQ(before, figuresFromTheRows(day));
    const pos::Reports& r = required(outlets::mainRestaurant().reports);
    for (const QString& view : {r.postingView, r.revenueLinesView}) {
        SCOPED_TRACE(view.toStdString());
        const auto was = figures(day);
        const QString made = outlets::salesViewSql(view == r.postingView ? outlets::SalesView::Posting
                                                                         : outlets::SalesView::RevenueLines,
                                                   view);
        const QString select = made.mid(made.indexOf(QLatin1String(" AS ")) + 4);
        for (const QString& sql :
             database().dialect().replaceViewSql(view, QStringLiteral("SELECT * FROM (%1) v WHERE v.date <> '2024-03-14'").arg(select)))
            if (!sql.isEmpty())
                seed(sql);
        schema::upgrade(database());
        const auto after = figures(day);
        EXPECT_NE(after, was);
        EXPECT_EQ(after, figuresFromTheRows(day));
    }
}

// PostgreSQL: a change of the open day begun before its close and committed
// after it is kept in the closed day's sums (the close waits for it), and
// one sent while a close holds the date is turned back as a lost race.
TEST_F(DaySums, AChangeOpenAcrossTheDaysCloseIsInTheClosedDaysSums)
{
    if (lite())
        GTEST_SKIP() << "SQLite's write lock keeps a close and a writer apart";
    closedDayRows();
    const QDate open = day.addDays(1);
    bill("SBA01", 500, 0, 0, 4, "CASH", open);
    const qint64 kot = qint64(variantNumber(database().scalar("SELECT MAX(kotno) FROM bill1")));
    const auto closeTheDay = [&] {
        auto closer = connectAgain();
        Transaction t(*closer);
        closer->query("SELECT SDATE FROM tblDate FOR UPDATE");
        reports::keepDaySums(*closer, open, open);
        closer->exec("UPDATE tblDate SET SDATE = ?", {open.addDays(1)});
        t.commit();
    };
    {
        auto writer = connectAgain();
        Transaction w(*writer);
        const Database::FixturePermits permits(*writer);
        writer->exec("UPDATE tbldiscount SET PAX = 7 WHERE kotno = ?", {kot});
        std::atomic<bool> closed{false};
        std::thread other([&] {
            closeTheDay();
            closed = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_FALSE(closed.load()) << "the close did not wait for the change";
        w.commit();
        other.join();
    }
    const auto kept = figures(open);
    EXPECT_EQ(kept, figuresFromTheRows(open));

    // The close holds the date first: the change is turned back at once.
    auto closer = connectAgain();
    Transaction t(*closer);
    closer->query("SELECT SDATE FROM tblDate FOR UPDATE");
    auto writer = connectAgain();
    Transaction w(*writer);
    const Database::FixturePermits permits(*writer);
    try {
        writer->exec("UPDATE tbldiscount SET PAX = 9 WHERE kotno = ?", {kot});
        ADD_FAILURE() << "not turned back";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbErrorKind::Retryable) << e.message().toStdString();
    }
}

// PostgreSQL looks in a connection's temporary tables first: ones named as
// the business date's and the sums' tables do not keep a closed day's
// changed row out of its sums.
TEST_F(DaySums, TemporaryTablesOfTheSameNamesDoNotStandInForThem)
{
    if (lite())
        GTEST_SKIP() << "a SQLite trigger reads the tables of its own database only";
    closedDayRows();
    const auto before = figures(day);
    ASSERT_EQ(before, figuresFromTheRows(day));
    database().exec("CREATE TEMPORARY TABLE tblDate (SDATE DATE)");
    database().exec("INSERT INTO tblDate(SDATE) VALUES('2001-01-01')");
    for (const char* t : {"tblDaySums", "tblDaySumMark", "tblDaySumDay"})
        database().exec(QStringLiteral("CREATE TEMPORARY TABLE %1 (LIKE %1)").arg(QString::fromLatin1(t)));
    seed("UPDATE s1 SET ammount = 450 WHERE date = ? AND scode = 'SR001'", {earlier});
    for (const char* t : {"tblDate", "tblDaySums", "tblDaySumMark", "tblDaySumDay"})
        database().exec(QStringLiteral("DROP TABLE pg_temp.%1").arg(QString::fromLatin1(t)));
    const auto after = figures(day);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, figuresFromTheRows(day));
}

// The sums' own tables are written by their own statements alone: any other
// insert or change of a sum, a mark, a day's count of rows or the watched
// tables, and a sum taken from under its mark, is refused by the database,
// whatever the spelling. A mark taken away takes its sums with it: the day
// is read from its rows and kept again.
TEST_F(DaySums, TheSumsTablesAreWrittenOnlyThroughTheSumsOwnStatements)
{
    closedDayRows();
    const auto truth = figuresFromTheRows(day);
    QStringList refused = {
        "DELETE FROM tblDaySums",
        "delete from  TBLDAYSUMS where fldDay = ?",
        "UPDATE tblDaySums SET s0 = s0 + 376 WHERE fldDay = ?",
        "INSERT INTO tblDaySums(fldKey, fldDay, k, n, s0) SELECT fldKey, fldDay, k, n, s0 FROM tblDaySums WHERE fldDay = ?",
        "UPDATE tblDaySumMark SET fldRows = 0 WHERE fldDay = ?",
        "INSERT INTO tblDaySumMark(fldKey, fldDay, fldRows, fldCheck) VALUES('another', ?, 0, 0)",
        "UPDATE tblDaySumCheck SET fldRows = fldRows + 1 WHERE fldDay = ?",
        "INSERT INTO tblDaySumCheck(fldDay, fldTable, fldRows, fldMoney) VALUES(?, 'another', 0, 0)",
        "INSERT INTO tblDaySumWatch(fldTable) SELECT 'another' WHERE ? IS NOT NULL",
        "UPDATE tblDaySumWatch SET fldTable = 'another'",
        // Emptied, the list would turn the kept sums off for every statement.
        "DELETE FROM tblDaySumWatch",
        "delete from TBLDAYSUMWATCH where fldTable = 's1' and ? is not null",
    };
    if (!lite())
        refused << "TRUNCATE tblDaySums" << "TRUNCATE tblDaySumMark" << "TRUNCATE tblDaySumWatch";
    const int watched = count("SELECT COUNT(*) FROM tblDaySumWatch");
    ASSERT_GT(watched, 3);
    for (const QString& sql : refused) {
        SCOPED_TRACE(sql.toStdString());
        QString why;
        try {
            database().exec(sql, sql.contains('?') ? Params{earlier} : Params{});
        } catch (const DbError& e) {
            why = e.message();
        }
        EXPECT_TRUE(why.contains("change only through their one writer")) << why.toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaySumWatch"), watched);
        EXPECT_EQ(figures(day), truth);
    }
    // A mark taken goes with its sums, in any spelling.
    for (const char* sql : {"DELETE FROM tblDaySumMark WHERE fldDay = ?", "delete from TBLDAYSUMMARK where fldDay <= ?"}) {
        SCOPED_TRACE(sql);
        database().exec(QString::fromLatin1(sql), {earlier});
        EXPECT_EQ(marks(earlier), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaySums WHERE fldDay = ?", {earlier}), 0);
        EXPECT_EQ(figures(day), truth);
        EXPECT_GT(marks(earlier), 0);
    }
    EXPECT_EQ(checkDaySums(database()).changed, std::vector<QDate>{});
    EXPECT_EQ(checkDaySums(database(), {}, DaySumCheckDepth::Regrouped).changed, std::vector<QDate>{});
}

// The list of watched tables emptied (or cut) past its own triggers: by a
// replica's session or between its triggers turned off and on again
// (PostgreSQL), or with its trigger dropped and made again by hand
// (SQLite). The triggers are then as made and every statement reads its
// rows; the next start makes the list again, names it in its answer and in
// the error log, drops the sums (the rows may have changed meanwhile), and
// the statements are served from the kept sums again, with the rows'
// figures.
TEST_F(DaySums, AWatchListEmptiedPastItsTriggersIsMadeAgainAtTheStartAndNamed)
{
    closedDayRows();
    const QString truth = [&] {
        QStringList all;
        for (const QString& f : figuresFromTheRows(day))
            all << f;
        return all.join('\n');
    }();
    const std::vector<GroupSpec> specs = revenueStatementGroupSpecs();
    const auto keptNow = [&] {
        std::vector<const GroupSpec*> all;
        for (const GroupSpec& g : specs)
            all.push_back(&g);
        QStringList kept = prepareDaySums(database(), all, QDate(day.year(), 1, 1)).kept;
        kept.sort();
        return kept;
    };
    const auto figuresNow = [&] {
        QStringList all;
        for (const QString& f : figures(day))
            all << f;
        return all.join('\n');
    };
    struct Way {
        const char* what;
        QStringList sql;
        QString held;  // what the start names
        bool replica = false;
    };
    std::vector<Way> ways;
    const int watched = count("SELECT COUNT(*) FROM tblDaySumWatch");
    ASSERT_GT(watched, 3);
    const QString none = QStringLiteral("held none of its %1 tables").arg(watched);
    const QString allButS1 = QStringLiteral("held %1 of its %2 tables, without s1").arg(watched - 1).arg(watched);
    if (lite()) {
        const QString made = variantText(database().scalar("SELECT sql FROM sqlite_master WHERE name = 'trg_daysums_watch_del'"));
        ASSERT_FALSE(made.isEmpty());
        const QString madeIns = variantText(database().scalar("SELECT sql FROM sqlite_master WHERE name = 'trg_daysums_watch_ins'"));
        ways = {
            {"its delete trigger dropped and made again around it emptied",
             {"DROP TRIGGER trg_daysums_watch_del", "DELETE FROM tblDaySumWatch", made}, none},
            {"its delete trigger dropped and made again around a table taken from it",
             {"DROP TRIGGER trg_daysums_watch_del", "DELETE FROM tblDaySumWatch WHERE fldTable = 's1'", made}, allButS1},
            {"its insert trigger dropped and made again around a table put in it",
             {"DROP TRIGGER trg_daysums_watch_ins", "INSERT INTO tblDaySumWatch(fldTable) VALUES('another')", madeIns},
             QStringLiteral("held %1 of its %1 tables, with another, which no trigger watches").arg(watched)},
        };
    } else {
        const QString off = "ALTER TABLE tblDaySumWatch DISABLE TRIGGER USER", on = "ALTER TABLE tblDaySumWatch ENABLE TRIGGER USER";
        ways = {
            {"emptied between its triggers turned off and on", {off, "DELETE FROM tblDaySumWatch", on}, none},
            {"truncated between its triggers turned off and on", {off, "TRUNCATE tblDaySumWatch", on}, none},
            {"a table taken between its triggers turned off and on",
             {off, "DELETE FROM tblDaySumWatch WHERE fldTable = 's1'", on}, allButS1},
            {"emptied in a replica's session",
             {"SET session_replication_role = replica", "DELETE FROM tblDaySumWatch", "SET session_replication_role = DEFAULT"},
             none, true},
        };
    }
    bool replicaAllowed = false;
    if (!lite()) {
        try {
            database().exec("SET session_replication_role = DEFAULT");
            replicaAllowed = true;
        } catch (const DbError&) {
        }
    }
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        if (w.replica && !replicaAllowed) {
            std::printf("  (skipped, the test role may not set the replication role: %s)\n", w.what);
            continue;
        }
        ASSERT_EQ(figuresNow(), truth);
        const QStringList kept = keptNow();
        ASSERT_FALSE(kept.isEmpty());
        for (const QString& sql : w.sql)
            seed(sql);
        ASSERT_NE(count("SELECT COUNT(*) FROM tblDaySumWatch"), watched) << "the list was not changed";
        if (w.held.contains("without") || w.held.contains("none")) {
            EXPECT_NE(keptNow(), kept) << "the statements still read the sums";
        }
        const test::TempErrorLog log;
        const QStringList made = schema::upgrade(database());
        ASSERT_EQ(made.size(), 1) << made.join('\n').toStdString();
        EXPECT_TRUE(made[0].startsWith("The list of tables the statements' kept sums watch (tblDaySumWatch) " + w.held + ". It "
                                       "was made again"))
            << made[0].toStdString();
        const QStringList logged = log.linesOf("kept rows made again");
        ASSERT_EQ(logged.size(), 1);
        EXPECT_TRUE(logged[0].endsWith(made[0])) << logged[0].toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaySumWatch"), watched);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaySumMark"), 0) << "the sums made while the list was wrong were kept";
        EXPECT_EQ(figuresNow(), truth);
        EXPECT_EQ(keptNow(), kept);
        EXPECT_GT(count("SELECT COUNT(*) FROM tblDaySumMark"), 0);
        // The next start finds the list whole, names nothing and keeps the sums.
        const int marksKept = count("SELECT COUNT(*) FROM tblDaySumMark");
        EXPECT_EQ(schema::upgrade(database()), QStringList{});
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaySumMark"), marksKept);
    }
}

// A closed day's rows, or its kept sums, changed while the triggers did not
// fire (a table restored with its triggers off, triggers turned off or
// dropped and made again by hand, a replica's session): the start sees its
// catalogue whole and the statements read the old sums; the check finds the
// day and keeps it again, and the statements then give the rows' figures.
TEST_F(DaySums, AChangeMadeWhileTheTriggersDidNotFireIsFoundByTheCheckAndKeptAgain)
{
    closedDayRows();
    struct Way {
        const char* what;
        QStringList sql;  // sent on the fixture's connection as it is
        bool everyDay = false;  // every closed day changed (else the earlier day alone)
        bool superuser = false;
        bool readRight = false;  // the statements give the rows' figures already: nothing to find
    };
    // SQLite: a trigger dropped and made again by hand around the change.
    const QString past = earlier.toString(Qt::ISODate);
    const auto around = [&](const QString& trigger, const QString& change) {
        const QString made = variantText(database().scalar("SELECT sql FROM sqlite_master WHERE name = ?", {trigger}));
        return QStringList{QStringLiteral("DROP TRIGGER ") + trigger, change, made};
    };
    std::vector<Way> ways;
    if (lite()) {
        ways = {
            {"a closed day's function bill raised by 19", around("trg_daysums_tblfunbill_upd",
                                                                 "UPDATE tblfunbill SET afterdiscount = afterdiscount + 19")},
            {"a closed day's folio line raised by 37", around("trg_daysums_s1_upd", QStringLiteral("UPDATE s1 SET ammount = ammount + 37 WHERE scode = 'SR001' AND date = '%1'").arg(past))},
            {"a function bill put into a closed day", around("trg_daysums_tblfunbill_ins",
                                                             "INSERT INTO tblfunbill(functionno, date, PayMode, afterdiscount, "
                                                             "scharge, taxamt) SELECT 2, date, 'CASH', 875, 0, 0 FROM tblfunbill")},
            {"a sum row edited", around("trg_daysums_sums_upd", "UPDATE tblDaySums SET s0 = s0 + 376"), true},
            {"the sums emptied", around("trg_daysums_sums_del", "DELETE FROM tblDaySums"), true},
            // The next fill replaces the sums a mark no longer vouches for.
            {"the marks taken with their trigger dropped", around("trg_daysums_mark_del", "DELETE FROM tblDaySumMark"), true,
             false, true},
        };
    } else {
        const auto off = [](const char* table, const QString& change) {
            return QStringList{QStringLiteral("ALTER TABLE %1 DISABLE TRIGGER USER").arg(QLatin1String(table)), change,
                               QStringLiteral("ALTER TABLE %1 ENABLE TRIGGER USER").arg(QLatin1String(table))};
        };
        ways = {
            {"triggers turned off around a function bill raised by 19",
             off("tblfunbill", "UPDATE tblfunbill SET afterdiscount = afterdiscount + 19")},
            // What a data-only restore of one table with its triggers off does.
            {"one table's rows put back with its triggers off",
             off("tblfunbill", "DELETE FROM tblfunbill")
                 + QStringList{"ALTER TABLE tblfunbill DISABLE TRIGGER USER",
                               QStringLiteral("INSERT INTO tblfunbill(functionno, date, PayMode, afterdiscount, scharge, taxamt) "
                                              "VALUES(1, '%1', 'CASH', 3626, 0, 0), (2, '%1', 'CASH', 5640, 0, 0)")
                                   .arg(past),
                               "ALTER TABLE tblfunbill ENABLE TRIGGER USER"}},
            {"a replica's session raising a closed day's folio line by 37",
             {"SET session_replication_role = replica",
              QStringLiteral("UPDATE s1 SET ammount = ammount + 37 WHERE scode = 'SR001' AND date = '%1'").arg(past),
              "SET session_replication_role = DEFAULT"},
             false,
             true},
            {"the sums emptied with their triggers off", off("tblDaySums", "DELETE FROM tblDaySums"), true},
            {"a sum row edited with its triggers off", off("tblDaySums", "UPDATE tblDaySums SET s0 = s0 + 376"), true},
            // The next fill replaces the sums a mark no longer vouches for.
            {"the marks taken with their triggers off", off("tblDaySumMark", "DELETE FROM tblDaySumMark"), true, false, true},
        };
    }
    // A superuser's setting, or one granted to the test role.
    bool replicaAllowed = false;
    if (!lite()) {
        try {
            database().exec("SET session_replication_role = DEFAULT");
            replicaAllowed = true;
        } catch (const DbError&) {
        }
    }
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        if (w.superuser && !replicaAllowed) {
            std::printf("  (skipped, the test role may not set the replication role: %s)\n", w.what);
            continue;
        }
        figuresFromTheRows(day);
        for (const QString& sql : w.sql)
            seed(sql);
        schema::upgrade(database());  // a start finds its catalogue whole
        const auto stale = figures(day);
        const DaySumCheck found = checkDaySums(database());
        std::vector<QDate> changed;
        if (!w.readRight)
            changed = w.everyDay ? std::vector<QDate>{earlier, day} : std::vector<QDate>{earlier};
        EXPECT_EQ(found.changed, changed);
        const auto after = figures(day);
        EXPECT_EQ(after, figuresFromTheRows(day));
        if (w.readRight)
            EXPECT_EQ(stale, after);
        else
            EXPECT_NE(stale, after) << "the change was read without the check";
        EXPECT_EQ(checkDaySums(database()).changed, std::vector<QDate>{});
    }
}

// A print is the same number on both databases: the first 32 bits of the
// MD5 of the text's UTF-8 bytes.
TEST_F(DaySums, APrintIsTheSameNumberOnBothDatabases)
{
    const Dialect& d = database().dialect();
    for (const auto& [text, print] : {std::pair{"abc", Q_INT64_C(2416005272)}, {"Café", Q_INT64_C(1180024084)},
                                      {"", Q_INT64_C(3558706393)}, {"5:SR001;", Q_INT64_C(3220851016)}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(variantNumber(database().scalar(QStringLiteral("SELECT %1").arg(d.printSql("CAST(? AS TEXT)")),
                                                  {QString::fromUtf8(text)})),
                  double(print));
    }
}

// A change that keeps a closed day's count of rows and its money, made
// while no trigger fired: a code changed, an amount moved from one column
// or row to another, a day's sums taken with its marks set to none, an
// amount moved between two sum rows, one table restored from the program's
// backup. The check's prints find each, and the day is kept again. Sums and
// marks written together under the sums' permit taken by hand pass the
// prints; the administrator's check, which groups the rows again, finds
// them. The statements then give the rows' figures.
TEST_F(DaySums, AChangeThatKeepsADaysCountAndMoneyIsFoundAndKeptAgain)
{
    closedDayRows();
    const Dialect& d = database().dialect();
    const QString past = QStringLiteral("'%1'").arg(earlier.toString(Qt::ISODate));
    // The closed day's folio lines of 400 and 30 as every grouping of them
    // by code keeps them: 10 moved from one to the other.
    const QString moveBetweenSumRows =
        QStringLiteral("UPDATE tblDaySums SET s0 = CASE WHEN s0 = 400 THEN 390 ELSE 40 END WHERE fldDay = %1 AND s0 IN "
                       "(400, 30) AND fldKey IN (SELECT fldKey FROM tblDaySums WHERE fldDay = %1 AND s0 = 400) AND fldKey "
                       "IN (SELECT fldKey FROM tblDaySums WHERE fldDay = %1 AND s0 = 30)")
            .arg(past);
    const QString permit = QStringLiteral("tbldaysums");
    QTemporaryDir dir;
    // The closed day's laundry line given the room charge's code, and back.
    const QString recode = QStringLiteral("UPDATE s1 SET scode = 'SR001' WHERE scode = 'SL002' AND date = %1").arg(past);
    const QString codeBack = QStringLiteral("UPDATE s1 SET scode = 'SL002' WHERE ammount = 30 AND date = %1").arg(past);
    struct Way {
        const char* what;
        std::function<void()> change;
        QStringList undo = {};  // sent with the triggers firing once the day is kept again: the rows as they were
        bool regroupedOnly = false;  // passes the prints: found by the administrator's check alone
        bool superuser = false;
    };
    std::vector<Way> ways = {
        {"a closed day's folio line given another code", [&] { withTriggersOff({"s1"}, {recode}); }, {codeBack}},
        {"money moved between two columns of a function bill",
         [&] { withTriggersOff({"tblfunbill"}, {"UPDATE tblfunbill SET afterdiscount = afterdiscount + 10, scharge = scharge - 10"}); },
         {"UPDATE tblfunbill SET afterdiscount = afterdiscount - 10, scharge = scharge + 10"}},
        {"money moved between two folio lines",
         [&] {
             withTriggersOff({"s1"}, {QStringLiteral("UPDATE s1 SET ammount = ammount + CASE WHEN scode = 'SR001' THEN 10 ELSE -10 "
                                                     "END WHERE date = %1").arg(past)});
         },
         {QStringLiteral("UPDATE s1 SET ammount = ammount - CASE WHEN scode = 'SR001' THEN 10 ELSE -10 END WHERE date = %1").arg(past)}},
        {"a day's sums taken and its marks set to none",
         [&] {
             withTriggersOff({"tblDaySums", "tblDaySumMark"},
                             {QStringLiteral("DELETE FROM tblDaySums WHERE fldDay = %1").arg(past),
                              QStringLiteral("UPDATE tblDaySumMark SET fldRows = 0, fldPrint = 0 WHERE fldDay = %1").arg(past)});
         }},
        // A text is printed with its length: otherwise the two texts would
        // read as one, whichever of them held the moved character.
        {"a character moved from a folio line's code to its void mark",
         [&] {
             withTriggersOff({"s1"}, {QStringLiteral("UPDATE s1 SET scode = 'SL00', Bfast = '2N' WHERE scode = 'SL002' AND date = %1")
                                          .arg(past)});
         },
         {QStringLiteral("UPDATE s1 SET scode = 'SL002', Bfast = 'N' WHERE scode = 'SL00' AND date = %1").arg(past)}},
        {"an amount moved between two sum rows of one grouping", [&] { withTriggersOff({"tblDaySums"}, {moveBetweenSumRows}); }},
        {"the sums and their marks written together under the sums' permit taken by hand",
         [&] {
             sendPlainly({d.grantPermitSql(permit), moveBetweenSumRows, d.revokePermitSql(permit)});
             // The marks written as the sums now stand.
             const RecordSet rs = database().query(QStringLiteral("SELECT fldKey, COUNT(*), SUM(%1) FROM tblDaySums WHERE "
                                                                  "fldDay = ? GROUP BY fldKey")
                                                       .arg(daySumRowPrintSql(d, {})),
                                                   {earlier});
             QStringList marks{d.grantPermitSql(permit)};
             for (int r = 0; r < rs.rowCount(); ++r)
                 marks << QStringLiteral("UPDATE tblDaySumMark SET fldRows = %1, fldPrint = %2 WHERE fldKey = '%3' AND fldDay = %4")
                              .arg(qint64(variantNumber(rs.at(r, 1))))
                              .arg(qint64(variantNumber(rs.at(r, 2))))
                              .arg(variantText(rs.at(r, 0)), past);
             marks << d.revokePermitSql(permit);
             sendPlainly(marks);
         },
         {},
         true},
    };
    if (!lite()) {
        ways.push_back({"a replica's session giving a closed day's folio line another code",
                        [&] {
                            seed("SET session_replication_role = replica");
                            seed(recode);
                            seed("SET session_replication_role = DEFAULT");
                        },
                        {codeBack}, false, true});
        // The usual one-table restore: the folio lines put back from the
        // program's own backup, after a closed day's line was given another
        // code since it was made (and the day kept again with it).
        ways.push_back({"the folio lines restored by pg_restore --data-only --disable-triggers -t s1",
                        [&] {
                            const admin::BackupResult b = admin::backupDatabase(database(), dir.filePath("Backup/hotel.bak"));
                            ASSERT_TRUE(b.ok) << b.failure.toStdString();
                            seed(recode);
                            figures(day);
                            withTriggersOff({"s1"}, {"DELETE FROM s1"});
                            const ConnectionSettings& s = settings();
                            QStringList args = {"--data-only", "--disable-triggers", "-t", "s1", "--no-owner", "--host", s.host,
                                                "--port", QString::number(s.port), "--dbname", s.database, b.file};
                            if (!s.user.isEmpty())
                                args << "--username" << s.user;
                            const QString pgRestore = QFileInfo(admin::dumpProgramFor(database())).dir().filePath("pg_restore");
                            QProcess p;
                            p.start(QFileInfo::exists(pgRestore) ? pgRestore : QStringLiteral("pg_restore"), args);
                            ASSERT_TRUE(p.waitForFinished(120000));
                            EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
                            ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM s1 WHERE scode = 'SL002' AND date = %1").arg(past)), 1);
                        }});
    }
    bool replicaAllowed = false;
    if (!lite()) {
        try {
            database().exec("SET session_replication_role = DEFAULT");
            replicaAllowed = true;
        } catch (const DbError&) {
        }
    }
    const bool restorable = !lite() && settings().schema.isEmpty() && !admin::dumpProgramFor(database()).isEmpty();
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        if ((w.superuser && !replicaAllowed) || (QByteArray(w.what).contains("pg_restore") && !restorable)) {
            std::printf("  (skipped, the test role or machine cannot: %s)\n", w.what);
            continue;
        }
        figuresFromTheRows(day);
        ASSERT_EQ(checkDaySums(database(), {}, DaySumCheckDepth::Regrouped).changed, std::vector<QDate>{});
        w.change();
        schema::upgrade(database());  // a start finds its catalogue whole
        const auto stale = figures(day);
        const std::vector<QDate> found{earlier}, none;
        EXPECT_EQ(checkDaySums(database()).changed, w.regroupedOnly ? none : found);
        EXPECT_EQ(checkDaySums(database(), {}, DaySumCheckDepth::Regrouped).changed, w.regroupedOnly ? found : none);
        const auto after = figures(day);
        EXPECT_EQ(after, figuresFromTheRows(day));
        EXPECT_NE(stale, after) << "the change was read without the check";
        EXPECT_EQ(checkDaySums(database(), {}, DaySumCheckDepth::Regrouped).changed, none);
        for (const QString& sql : w.undo)
            seed(sql);
    }
}

// A day's prints are summed, not taken at their largest: whichever one of a
// closed day's rows is given another code (its count and money kept), the
// check finds the day.
TEST_F(DaySums, AnyOneOfADaysRowsGivenAnotherCodeIsFoundByTheCheck)
{
    closedDayRows();
    for (const int amount : {11, 12, 13, 14, 15, 16})
        line({.scode = "SL002", .ammount = amount, .date = earlier});
    const QString past = QStringLiteral("'%1'").arg(earlier.toString(Qt::ISODate));
    const QString swap = QStringLiteral("UPDATE s1 SET scode = CASE WHEN scode = 'SR001' THEN 'SL002' ELSE 'SR001' END "
                                        "WHERE ammount = %1 AND date = %2");
    for (const int amount : {11, 12, 13, 14, 15, 16, 30, 400}) {
        SCOPED_TRACE(amount);
        figuresFromTheRows(day);
        ASSERT_EQ(checkDaySums(database()).changed, std::vector<QDate>{});
        withTriggersOff({"s1"}, {swap.arg(amount).arg(past)});
        schema::upgrade(database());
        const auto stale = figures(day);
        EXPECT_EQ(checkDaySums(database()).changed, std::vector<QDate>{earlier});
        const auto after = figures(day);
        EXPECT_NE(stale, after) << "the change was read without the check";
        EXPECT_EQ(after, figuresFromTheRows(day));
        seed(swap.arg(amount).arg(past));
    }
}

// Every statement that keeps sums keeps them of a grouping the
// administrator's check groups again: after each has run, the check finds
// every closed day's sums as the rows make them (a mark of a grouping it
// did not know would be found, and go).
TEST_F(DaySums, EveryStatementKeepsSumsTheAdministratorsCheckGroupsAgain)
{
    closedDayRows();
    const auto keys = [&] { return count("SELECT COUNT(DISTINCT fldKey) FROM tblDaySumMark"); };
    int before = keys();
    const std::pair<const char*, std::function<void()>> statements[] = {
        {"the revenue statement and the F & B revenue", [&] { figures(day); }},
        {"the service charge statement", [&] { runServiceVatStatement(database(), day, false); }},
        {"the VAT statement", [&] { runServiceVatStatement(database(), day, true); }},
        {"the night audit", [&] { runNightAudit(database(), day, 10); }},
        {"the guest ledger control sheet", [&] { runLedgerControl(database(), day); }},
    };
    for (const auto& [what, run] : statements) {
        SCOPED_TRACE(what);
        run();
        EXPECT_GE(keys(), before);
        before = keys();
        EXPECT_EQ(checkDaySums(database(), {}, DaySumCheckDepth::Regrouped).changed, std::vector<QDate>{});
        EXPECT_EQ(keys(), before);
    }
    EXPECT_GT(before, 3);
    // A mark of no grouping a statement keeps goes.
    withTriggersOff({"tblDaySumMark"}, {QStringLiteral("INSERT INTO tblDaySumMark(fldKey, fldDay, fldRows, fldPrint) VALUES('"
                                                       "another', '%1', 0, 0)")
                                            .arg(earlier.toString(Qt::ISODate))});
    EXPECT_EQ(checkDaySums(database()).changed, std::vector<QDate>{});
    EXPECT_EQ(checkDaySums(database(), {}, DaySumCheckDepth::Regrouped).changed, std::vector<QDate>{earlier});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaySumMark WHERE fldKey = 'another'"), 0);
}

// A grouping no kept statement makes (a new report's sources on the engine)
// is read from its rows on every day: none of its sums are kept, so the
// administrator's check, which groups again the kept statements' groupings
// alone, finds every closed day as it was and drops no mark.
TEST_F(DaySums, AGroupingOfNoKeptStatementIsReadFromItsRowsAndTheCheckFindsNothing)
{
    closedDayRows();
    figuresFromTheRows(day);
    const auto keys = [&] { return count("SELECT COUNT(DISTINCT fldKey) FROM tblDaySumMark"); };
    const int marked = count("SELECT COUNT(*) FROM tblDaySumMark");
    const int kept = keys();
    ASSERT_GT(kept, 3);
    Source own;
    own.relation = "s1";
    own.figure = "ammount";
    own.codes = {"SR001", "SL002"};
    own.roomsLeftOut = {"9876"};
    const GroupSpec spec = groupSpecsOf(std::vector<const Source*>{&own}).front();
    EXPECT_FALSE(keptPerDay(spec));
    const auto sums = sumSources(database(), {&own}, {{QDate(day.year(), 1, 1), day}});
    EXPECT_EQ(sums[0][0].figure, Money::fromTaka(1430));
    EXPECT_EQ(sums[0][0].rows, 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaySumMark WHERE fldKey = ?", {spec.key()}), 0);
    EXPECT_EQ(keys(), kept);
    EXPECT_EQ(checkDaySums(database(), {}, DaySumCheckDepth::Regrouped).changed, std::vector<QDate>{});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaySumMark"), marked);
}

// A database whose sums were kept before the prints: the upgrade takes them
// (no print vouches for them), and the statements keep them again from the
// rows.
TEST_F(DaySums, SumsKeptBeforeThePrintsGoAtTheUpgradeAndAreKeptAgain)
{
    closedDayRows();
    const auto truth = figuresFromTheRows(day);
    ASSERT_GT(marks(earlier), 0);
    for (const char* t : {"tblDaySumMark", "tblDaySumCheck"})
        database().exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN fldPrint").arg(QLatin1String(t)));
    database().exec("UPDATE tblSchemaVersion SET fldVersion = 5 WHERE fldModule = 'statements'");
    schema::upgrade(database());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaySumMark"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaySums"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaySumCheck"), 0);
    EXPECT_EQ(figures(day), truth);
    EXPECT_GT(marks(earlier), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaySumCheck WHERE fldPrint IS NULL"), 0);
    EXPECT_EQ(checkDaySums(database(), {}, DaySumCheckDepth::Regrouped).changed, std::vector<QDate>{});
}

// A table that inherits from a kept one (PostgreSQL) takes rows no trigger
// of its parent sees, which every plain read of the parent includes: the
// start stops and names it.
TEST_F(DaySums, AChildOfAKeptTableStopsTheStartNamingIt)
{
    if (lite())
        GTEST_SKIP() << "SQLite has no table inheritance";
    closedDayRows();
    seed("CREATE TABLE probe_child () INHERITS (tblfunbill)");
    QString why;
    try {
        schema::upgrade(database());
    } catch (const DbError& e) {
        why = e.message();
    }
    EXPECT_TRUE(why.contains("probe_child (a child of tblfunbill)")) << why.toStdString();
    seed("DROP TABLE probe_child");
    EXPECT_NO_THROW(schema::upgrade(database()));
}

// The business date set back opens its days again: their sums go, so that a
// row of such a day changed meanwhile (no closed day's trigger fires for it)
// is in the statements once the date moves on again.
TEST_F(DaySums, ABusinessDateSetBackDropsTheSumsOfTheDaysItOpens)
{
    closedDayRows();
    figuresFromTheRows(day);
    ASSERT_GT(marks(earlier), 0);
    database().exec("UPDATE tblDate SET SDATE = ?", {earlier});
    EXPECT_EQ(marks(earlier), 0);
    EXPECT_EQ(marks(day), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaySums WHERE fldDay >= ?", {earlier}), 0);
    seed("UPDATE s1 SET ammount = ammount + 48 WHERE date = ? AND scode = 'SR001'", {earlier});
    database().exec("UPDATE tblDate SET SDATE = ?", {day.addDays(1)});
    const auto after = figures(day);
    EXPECT_EQ(after, figuresFromTheRows(day));
    EXPECT_EQ(checkDaySums(database()).changed, std::vector<QDate>{});
}
