// A template's totals of amounts are the exact sums of the amounts printed,
// on both databases: the report's total, a group's total and a running
// total, and a shipped report's column totals over the ledger rows it lists,
// where adding the same amounts as doubles prints another figure.

#include "core/helpers.h"
#include "core/money.h"
#include "core/schema.h"
#include "reportengine/report.h"
#include "support/moneysums.h"
#include "support/reference.h"
#include "support/testdb.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <vector>

using namespace hotel;
using namespace hotel::report;
using hotel::test::DbTest;

namespace {

// The lines of `text` that begin (past their blanks) with `start`, their
// blanks run together.
QStringList sumLinesStarting(const QString& text, const QString& start)
{
    QStringList out;
    for (const QString& l : text.split('\n'))
        if (l.trimmed().startsWith(start))
            out << l.simplified();
    return out;
}

// Amounts summed in order as doubles, shown to the poisa as a report shows a
// double: what a total added as doubles prints.
QString floatingPoisa(const std::vector<Money>& amounts)
{
    double sum = 0;
    for (const Money& m : amounts)
        sum += m.toDouble();
    return FormatMoneyGrouped(sum);
}

// Amounts to the millionth whose exact sum lies on a half poisa, and whose
// sum as doubles lies off it on the side that prints the other poisa: the
// amounts of `millionthAmounts(n)`, the last one moved by whole poisa and
// the half poisa until they do.
std::vector<Money> halfPoisaAmounts(int n)
{
    std::vector<Money> amounts = test::millionthAmounts(n);
    const Money base = amounts.back();
    const qint64 offHalf = test::exactTotal(amounts).millionths() % 10'000 - 5'000;
    for (qint64 k = 0; k < 200; ++k) {
        amounts.back() = base - Money::fromMillionths(offHalf) + Money::fromPoisa(k);
        if (floatingPoisa(amounts) != FormatMoneyGrouped(test::exactTotal(amounts)))
            return amounts;
    }
    return {};
}

class ReportSums : public DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        setReportsFolder(m_folder.path());
        Database& d = database();
        using namespace schema;
        d.exec(createSql(table("tRptAmount", {integer("lineno"), text("dept"), money("amount")}), d.dialect()));
    }
    void TearDown() override
    {
        useReportDatabase(nullptr);
        closeReportDatabase();
        setReportsFolder(QString());
        DbTest::TearDown();
    }

    // The amounts as lines of two departments, the first half "Rooms", the rest "Laundry".
    void insertAmounts(const std::vector<Money>& amounts)
    {
        Database& d = database();
        Transaction tx(d);
        for (int i = 0; i < int(amounts.size()); ++i)
            d.exec("INSERT INTO tRptAmount(lineno, dept, amount) VALUES(?, ?, ?)",
                   {i + 1, i < int(amounts.size()) / 2 ? "Rooms" : "Laundry", amounts[size_t(i)].toSql()});
        tx.commit();
    }

    void write(const QString& name, const QString& text)
    {
        QFile f(m_folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate));
        QTextStream(&f) << text;
    }

    QString laidOut(const QString& name, const QString& selection)
    {
        ReportRequest r;
        r.templateName = name;
        r.selection = selection;
        r.destination = Destination::None;
        r.throwOnError = true;
        return render(r).text();
    }

    QTemporaryDir m_folder;
};

// Each total as the laid-out page shows it, to the millionth: the report's
// total in a totals row, in a text, in a column's field and carried to the
// last page, a group's, a running total's last value, a cross-tab's cells,
// and the average (the exact sum over the count).
TEST_F(ReportSums, TemplateTotalsOfAmountsAreTheirExactSums)
{
    const std::vector<Money> amounts = test::millionthAmounts(2500);
    const std::vector<Money> rooms(amounts.begin(), amounts.begin() + 1250), laundry(amounts.begin() + 1250, amounts.end());
    for (const auto& part : {amounts, rooms, laundry})
        ASSERT_NE(test::floatingTotal(part), test::exactTotal(part)) << "the amounts must add up wrong as doubles";
    insertAmounts(amounts);
    write("rptSums.rpt", R"T(title "Sums"
page A4 portrait
margins 10 10 10 10
font "DejaVu Sans" 8
group dept asis
running balance sum="$amount"
running deptbal sum="$amount" reset=dept
band detail
  column lineno "No" w=15
  column dept "Dept" w=30
  column amount "Amount" w=50 align=right format="#,##,##,##0.000000" sum
band group-footer dept
  totals "Group total" scope=group
  text "Running in {$dept}: {= deptbal | #,##,##,##0.000000}"
band report-footer
  totals "Report total"
  text "Sum: {= sum($amount) | #,##,##,##0.000000}"
  row
  text "Balance: {= balance | #,##,##,##0.000000}"
  row
  text "Average: {= avg($amount) | #,##,##,##0.000000}"
  row
  text "Net: {= sum($amount - 0) | #,##,##,##0.000000}"
  row
  text "Column: {sum:amount|#,##,##,##0.000000}"
  row
  crosstab "Dept" rows="$dept" columns="'All'" cell="$amount" w=25 cellw=45 format="#,##,##,##0.000000"
band page-footer
  totals "Carried" scope=carried
)T");
    const QString page = laidOut("rptSums.rpt", "SELECT * FROM tRptAmount ORDER BY lineno");
    const auto shown = [](const Money& m) {
        const QString digits = m.toString(6);
        return groupSouthAsian(digits.chopped(7)) + digits.right(7);
    };
    const Money all = test::exactTotal(amounts);
    const struct {
        QString start;
        QStringList lines;
    } cases[] = {
        {"Group total", {"Group total " + shown(test::exactTotal(rooms)), "Group total " + shown(test::exactTotal(laundry))}},
        {"Running in", {"Running in Rooms: " + shown(test::exactTotal(rooms)),
                        "Running in Laundry: " + shown(test::exactTotal(laundry))}},
        {"Report total", {"Report total " + shown(all)}},
        {"Sum:", {"Sum: " + shown(all)}},
        {"Balance:", {"Balance: " + shown(all)}},
        {"Average:", {"Average: " + shown(all.dividedBy(qint64(amounts.size()), Rounding::HalfEven))}},
        {"Net:", {"Net: " + shown(all)}},
        {"Column:", {"Column: " + shown(all)}},
        {"Laundry", {"Laundry " + shown(test::exactTotal(laundry)) + " " + shown(test::exactTotal(laundry))}},
        {"Rooms", {"Rooms " + shown(test::exactTotal(rooms)) + " " + shown(test::exactTotal(rooms))}},
        {"Total", {"Total " + shown(all) + " " + shown(all)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sumLinesStarting(page, c.start), c.lines) << c.start.toStdString();
    // The last page carries the whole report's total.
    ASSERT_FALSE(sumLinesStarting(page, "Carried").isEmpty());
    EXPECT_EQ(sumLinesStarting(page, "Carried").last(), "Carried " + shown(all));
}

// Whole numbers stay a whole sum, and a ratio worked out in the template,
// with more places than an amount keeps, is added as the number it is.
TEST_F(ReportSums, WholeNumbersAndRatiosSumAsTheyAre)
{
    Database& d = database();
    for (int i = 1; i <= 3; ++i)
        d.exec("INSERT INTO tRptAmount(lineno, dept, amount) VALUES(?, ?, ?)", {i, "Rooms", Money::fromTaka(1).toSql()});
    write("rptRatio.rpt", R"T(title "Ratios"
page A4 portrait
margins 10 10 10 10
font "DejaVu Sans" 8
band detail
  column dept "Dept" w=30
  column lineno "No" w=15 sum
  column "=$amount / 3" "Third" w=50 align=right format="0.000000000" sum
band report-footer
  totals "Total"
  text "Lines: {sum:lineno}"
)T");
    const QString page = laidOut("rptRatio.rpt", "SELECT * FROM tRptAmount ORDER BY lineno");
    EXPECT_EQ(sumLinesStarting(page, "Total"), QStringList{"Total 6 1.000000000"});
    EXPECT_EQ(sumLinesStarting(page, "Lines:"), QStringList{"Lines: 6"});
}

// A shipped report of ledger amounts, fed from the database: its column
// totals are the exact sums of the lines it lists, to the poisa, where the
// same amounts added as doubles print another poisa.
TEST_F(ReportSums, AShippedLedgerReportTotalsItsAmountsExactly)
{
    const std::vector<Money> debits = halfPoisaAmounts(300);
    ASSERT_FALSE(debits.empty()) << "no amounts whose double sum prints another poisa";
    std::vector<Money> credits(debits.rbegin(), debits.rend());
    ASSERT_NE(floatingPoisa(debits), FormatMoneyGrouped(test::exactTotal(debits)));
    Database& d = database();
    using namespace schema;
    d.exec(createSql(table("tRptAdjust", {integer("lineno"), date("DATE"), text("AC_NO"), text("AC_NAME"),
                                          text("PERTICULAR"), text("BILL_NO"), text("REF"), text("LedgerType"),
                                          text("CR_Type"), money("DR"), money("CR")}),
                     d.dialect()));
    Transaction tx(d);
    for (int i = 0; i < int(debits.size()); ++i)
        d.exec("INSERT INTO tRptAdjust(lineno, DATE, AC_NO, AC_NAME, PERTICULAR, BILL_NO, REF, LedgerType, CR_Type, DR, CR) "
               "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {i + 1, QDate(2026, 12, 1).addDays(i % 30), "C001", "Acme Trading", "Adjustment", QString::number(1000 + i),
                "", "City", "Adjust", debits[size_t(i)].toSql(), credits[size_t(i)].toSql()});
    tx.commit();
    setReportsFolder(test::sourceReportsFolder());
    const QString page = laidOut("rptCityAdjustment.rpt", "SELECT * FROM tRptAdjust ORDER BY lineno");
    // Half-even to the poisa, as the report's pattern rounds.
    const Money total = test::exactTotal(debits);
    const QString expected = "Total " + FormatMoneyGrouped(total) + " " + FormatMoneyGrouped(total);
    EXPECT_EQ(sumLinesStarting(page, "Total"), QStringList{expected});
}

}  // namespace
