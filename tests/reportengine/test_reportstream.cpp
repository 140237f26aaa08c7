// A long report laid out as its rows come is the report laid out from all its
// rows at once, page for page and line for line, while it holds only a few
// hundred of them; a template that needs its rows whole is held whole. The
// engine's file destinations read the rows as they lay them out.

#include "reportengine/report.h"
#include "desktop/reportlaunch.h"
#include "reportengine/reportlayout.h"
#include "reportengine/reporttemplate.h"
#include "support/testdb.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>
#include <vector>

using namespace hotel;
using namespace hotel::report;
using hotel::test::DbTest;

namespace {

// A list with automatic columns, page sums and totals carried over the pages.
const char* kStreamedList = R"T(title "List"
page A5 portrait
margins 10 10 10 10
font "DejaVu Sans" 8
band report-header
  text "{forTitle}" align=center bold size=11
band page-header
  text "{forTitle}" w=60
  text "Page {PageNumber} of {PageCount}" x=60 w=68 align=right
  row
  captions
  line
band detail
  columns auto sum=debit
band report-footer
  line
  text "Records: {count}, debit {sum:debit|#,##,##,##0.00}" bold
  totals "Total"
band page-footer
  totals "Page total" scope=page
  totals "Carried forward" scope=carried
)T";

// A bill: a running balance, hidden lines, wrapped particulars, sums brought forward.
const char* kStreamedBill = R"T(title "Bill"
page A5 portrait
margins 10 10 10 10
font "DejaVu Sans" 8
running balance sum="$debit - $credit"
band page-header
  text "Brought forward {= sum($debit, brought) | #,##,##,##0.00}" visible="PageNumber > 1"
  row
  captions
band detail visible="$debit <> 0 or $credit <> 0"
  column lineno "No" w=10
  column posted "Date" w=20
  column item "Particulars" w=34 grow
  column debit "Debit" w=20 align=right format="#,##,##,##0.00" sum
  column credit "Credit" w=20 align=right format="#,##,##,##0.00" sum
  column "=balance" "Balance" w=22 align=right format="#,##,##,##0.00"
band report-footer
  line
  totals "Total" bold
  text "Net payable: {= sum($debit) - sum($credit) | #,##,##,##0.00}"
  row
  text "In words: {= words(sum($debit - $credit))}" grow
band page-footer
  text "Page {PageNumber}" w=30
  totals "Carried" scope=carried
)T";

// Groups in the selection's order, with counts and sums over each group in
// its header (read ahead) and footer, and a cross-tab under each type.
const char* kGroups = R"T(title "Groups"
page A5 portrait
margins 10 10 10 10
font "DejaVu Sans" 8
group rtype asis
group month asis by="format($posted, 'yyyy-MM')"
running lines count="$item" reset=rtype
band group-header rtype
  text "Type {$rtype}: {count} lines, {sum:debit|#,##0.00}, largest {= max($debit) | 0.00}" bold
band group-header month
  text "{= monthname($posted)} {= year($posted)}" italic
band detail
  column lineno "No" w=10
  column posted "Date" w=22
  column item "Item" w=40
  column debit "Debit" w=22 align=right format="#,##,##,##0.00" sum
  column "=lines" "Line" w=14 align=right
band group-footer month
  totals "Month" scope=group
band group-footer rtype
  totals "Total {$rtype}" bold
  crosstab "Item" rows="$item" columns="$rtype" cell="$debit" w=40 cellw=24
band report-footer
  totals "Grand total" bold
)T";

// Totals in the report footer only: kept from the first row on, however many rows have gone.
const char* kPlain = R"T(page A5 portrait
band detail
  column item "Item" w=50
  column debit "Debit" w=25 align=right format="#,##,##,##0.00" sum
  column credit "Credit" w=25 align=right format="#,##,##,##0.00" count
band report-footer
  totals "Total ({count} lines, {count:credit} credits)"
)T";

// One slip a page, free-placed.
const char* kSlips = R"T(page 148x105 landscape
margins 8 8 8 8
band detail height=80 newpage-after
  box x=0 y=0 w=190 h=80
  text "Line {$lineno}" x=4 y=6 w=40 bold
  text "{$item}" x=50 y=6 w=80
  text "{$debit}" x=120 y=14 w=30 align=right format="#,##,##,##0.00"
  text "Slip {RecordNumber} / page {PageNumber} of {PageCount}" x=4 y=70 w=100 size=7
)T";

// Rows as SQLite hands them back: dates as text, a stored "no date" now and then.
QVector<QVariantList> billRows(int n)
{
    // The item is picked by i % 6 and the credit by i % 6 == 0, so each credit of 500 falls on a
    // "Room rent" line. The entries with a comma, quotes and a wrapping length put CSV quoting and
    // line growth to work wherever these rows are used.
    const QStringList items = {"Room rent", "Laundry", "Restaurant, \"Sea View\"", "Minibar",
                               "A long line of particulars that wraps onto a second line", "Advance"};
    const QStringList types = {"DELUXE", "SUITE", "STANDARD"};
    QVector<QVariantList> rows;
    for (int i = 1; i <= n; ++i) {
        const QString posted = i % 97 == 0 ? QStringLiteral("1900-01-01")
                                           : QDate(2024, 1, 1).addDays(i / 40).toString("yyyy-MM-dd");
        const double debit = i % 11 == 0 ? 0 : 100 + (i * 37) % 5000 + 0.25 * (i % 4);
        const double credit = i % 6 == 0 ? 500 : 0;
        rows << QVariantList{i, posted, items[i % items.size()], debit, credit, types[(i / 150) % types.size()]};
    }
    return rows;
}

// The order must match the values billRows() puts in each row, since a value is tied to its column
// by position alone.
const QStringList kColumns = {"lineno", "posted", "item", "debit", "credit", "rtype"};

// Gathers the pages a StreamedLayout hands out into a document, so that a layout made page by page
// can be compared as text with another. It keeps a reference, so the document must outlive it.
class Collector : public PageSink {
public:
    explicit Collector(ReportDocument& d) : m_d(d) {}
    void page(ReportPage&& p, int, int) override { m_d.pages << std::move(p); }

private:
    ReportDocument& m_d;
};

// Keeps the table side of a layout as plain strings, the column names first and then one string a
// row, so that two tables compare with a single EXPECT_EQ that prints the rows that differ.
class Rows : public TableSink {
public:
    void columns(const QStringList& c, const QStringList&) override { text << c.join('|'); }
    void row(const ReportTable::Row& r) override
    {
        QStringList v;
        for (const QVariant& x : r.values)
            v << x.toString();
        // The label stands before the colon, so a row that differs in its label alone still makes
        // the tables unequal.
        text << r.label + ":" + v.join('|');
    }
    QStringList text;
};

// What one layout run leaves to compare: the text of its pages, its table, the most rows it held
// at once, and whether it streamed.
struct Outcome {
    QString pages;
    QStringList table;
    int held = 0;
    bool streamed = false;
};

// Lays the rows out one at a time, counting the pages first when the template shows the count.
Outcome layOut(const Template& t, const QVector<QVariantList>& rows, bool mayStream)
{
    const Formulas formulas = {{"forTitle", "Lines of the month"}};
    const QDateTime at(QDate(2024, 3, 1), QTime(9, 30));
    // Stays 0 for a template that doesn't show the page count; the counting run below is then left
    // out.
    int count = 0;
    if (t.usesPageCount()) {
        // The counting run has no page sink and no table sink; the number of pages is all that is
        // taken from it. It gets the same rows, formulas, time and mayStream as the real run,
        // because a difference in any of them could break the pages elsewhere and make the count
        // wrong.
        StreamedLayout counting(t, formulas, {}, at, nullptr, nullptr, 0, mayStream);
        counting.columns(kColumns);
        // A copy of each row is handed over, as the same rows are needed again for the second run
        // and by the caller.
        for (const QVariantList& r : rows)
            counting.row(QVariantList(r));
        counting.finish();
        count = counting.pages();
    }
    // Page size and margins are set by hand because the sink receives nothing but pages.
    ReportDocument doc;
    doc.pageSize = t.pageSize;
    doc.margins = t.margins;
    Collector pages(doc);
    Rows table;
    StreamedLayout layout(t, formulas, {}, at, &pages, &table, count, mayStream);
    layout.columns(kColumns);
    for (const QVariantList& r : rows)
        layout.row(QVariantList(r));
    layout.finish();
    // Read after finish(), when the last page and the last table rows have reached the sinks. The
    // rows held are those of this run, not of the counting run.
    return {doc.text(), table.text, layout.mostRowsHeld(), layout.streaming()};
}

}  // namespace

TEST(ReportStream, ALongReportLaidOutAsItsRowsComeIsTheReportLaidOutWhole)
{
    struct Case {
        const char* name;
        const char* text;
    };
    // Of these, "list" and "slips" show {PageCount}, so layOut() goes through their rows twice;
    // the others are laid out in one run.
    const QVector<Case> cases = {{"list", kStreamedList}, {"bill", kStreamedBill}, {"groups", kGroups}, {"plain", kPlain},
                                 {"slips", kSlips}};
    const QVector<QVariantList> rows = billRows(3000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Template t = parseTemplate(QString::fromUtf8(c.text), QString(c.name) + ".rpt");
        EXPECT_TRUE(streams(t));
        // The same StreamedLayout with streaming forbidden serves as the yardstick: it must hold
        // all 3000 rows, which the check on whole.held confirms. Otherwise two streamed runs would
        // be compared with each other.
        const Outcome whole = layOut(t, rows, false);
        const Outcome streamed = layOut(t, rows, true);
        EXPECT_FALSE(whole.streamed);
        EXPECT_TRUE(streamed.streamed);
        EXPECT_EQ(whole.held, rows.size());
        // A page or two of rows, not the report's.
        EXPECT_LT(streamed.held, 1200) << streamed.held;
        // The text form has a form feed for its page breaks. Enough of them are asked for to be
        // sure the comparison crosses many page breaks, where carried sums and page totals are at
        // stake.
        ASSERT_GT(whole.pages.count('\f'), 20);
        // Comparing the texts by hand reports the first differing line alone; EXPECT_EQ on them
        // would print two whole reports.
        if (whole.pages != streamed.pages) {
            const QStringList a = whole.pages.split('\n'), b = streamed.pages.split('\n');
            for (int i = 0; i < qMin(a.size(), b.size()); ++i)
                if (a[i] != b[i]) {
                    ADD_FAILURE() << "line " << i << ":\n  whole:    " << a[i].toStdString()
                                  << "\n  streamed: " << b[i].toStdString();
                    break;
                }
        }
        // Catches what the loop above can't: when one text is the beginning of the other, no line
        // in the common length differs, but the sizes do.
        EXPECT_EQ(whole.pages.size(), streamed.pages.size());
        EXPECT_EQ(whole.table, streamed.table);
    }
}

TEST(ReportStream, APlainListLineComesOutAsTheGeneralLayoutWouldLayItOut)
{
    // The detail bands of long lists take a short way; a band that ends in
    // `row` (which changes nothing) takes the general one. Both must place
    // the same texts in the same boxes, also for a value of two lines.
    const QStringList details = {
        "band detail\n  columns auto\n",
        "band detail\n  column lineno \"No\" w=10 bold\n  column item w=30 size=7\n"
        "  column \"=$debit - $credit\" \"Net\" w=24 align=right format=\"#,##,##,##0.00\" sum\n"
        "  column \"{$item} ({$rtype})\" \"Both\" w=40 italic\n  column posted w=20 align=center h=6\n",
        "band detail newpage-before height=9\n  column item w=60\n  column debit w=30 align=right\n",
    };
    QVector<QVariantList> rows = billRows(400);
    rows[37][2] = QStringLiteral("Two lines:\nthe second");
    for (const QString& detail : details) {
        SCOPED_TRACE(detail.toStdString());
        // The detail band is put after this head, last in the template, so that the `row` appended
        // for the general form belongs to the detail band and not to the footer.
        const QString head = "page A5 portrait\nband page-header\n  captions\nband report-footer\n  totals \"Total\"\n";
        const Template plain = parseTemplate(head + detail, "plain.rpt");
        const Template general = parseTemplate(head + detail + "  row\n", "general.rpt");
        const RecordSet rs(kColumns, rows);
        const ReportDocument a = layoutReport(plain, rs, {}), b = layoutReport(general, rs, {});
        // The counts of pages and items are asserted, not just expected: the loops index both
        // documents by the first one's counts and would run past the end of a shorter second one.
        ASSERT_EQ(a.pageCount(), b.pageCount());
        for (int p = 0; p < a.pageCount(); ++p) {
            ASSERT_EQ(a.pages[p].items.size(), b.pages[p].items.size()) << "page " << p;
            for (int i = 0; i < a.pages[p].items.size(); ++i) {
                const ReportItem &x = a.pages[p].items[i], &y = b.pages[p].items[i];
                ASSERT_EQ(x.text, y.text) << "page " << p << " item " << i;
                // The boxes must be equal as they are, with no tolerance of the test's own. The
                // first difference ends the test, since one shifted line would shift those after
                // it too.
                ASSERT_EQ(x.rect, y.rect) << x.text.toStdString();
                ASSERT_TRUE(x.align == y.align && x.size == y.size && x.bold == y.bold && x.italic == y.italic
                            && x.family == y.family && x.kind == y.kind)
                    << x.text.toStdString();
            }
        }
        EXPECT_EQ(a.table.rows.size(), b.table.rows.size());
        EXPECT_EQ(a.text(), b.text());
    }
}

// The counterpart of the test above: for these templates streams() must say no, and the layout
// must then keep all the rows even though it is allowed to stream.
TEST(ReportStream, ATemplateThatNeedsItsRowsWholeIsHeldWhole)
{
    struct Case {
        const char* why;
        const char* bands;
    };
    const QVector<Case> cases = {
        {"groups sorted", "group rtype\nband detail\n  column item\n"},
        {"a grand total in the report header", "band report-header\n  text \"{= sum($debit) | 0.00}\"\nband detail\n  column item\n"},
        {"a line's share of the report", "band detail\n  column \"=$debit / sum($debit) * 100\" \"Share\"\n"},
        {"the row count in the page header", "band page-header\n  text \"{count} lines\"\nband detail\n  column item\n"},
        {"a report total in a group footer",
         "group rtype asis\nband detail\n  column item\nband group-footer rtype\n  text \"{= sum($debit, report)}\"\n"},
        {"a cross-tab of all the rows", "band report-footer\n  crosstab rows=\"$item\" columns=\"$rtype\" cell=\"$debit\"\n"},
        {"a running total of an aggregate", "running r sum=\"sum($debit)\"\nband detail\n  column item\n"},
    };
    const QVector<QVariantList> rows = billRows(600);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Template t = parseTemplate(QString("page A5 portrait\n") + c.bands, "whole.rpt");
        EXPECT_FALSE(streams(t));
        // The last argument only permits streaming; the template decides whether it happens.
        const Outcome o = layOut(t, rows, true);
        EXPECT_FALSE(o.streamed);
        EXPECT_EQ(o.held, rows.size());
    }
}

namespace {

// Puts the rows of billRows() in a real table and points the report engine at the test's database
// and at a folder of templates the test writes itself. Both settings are global to the engine, so
// TearDown() has to undo them.
class StreamedExport : public DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        setReportsFolder(m_folder.path());
        useReportDatabase(&database());
        Database& d = database();
        const Dialect& x = d.dialect();
        // The column types come from the dialect, so the same table can be made on either
        // database. The columns stand in the order of billRows(), which the INSERT below relies
        // on, as it names none.
        d.exec("CREATE TABLE tStreamBill (lineno INTEGER, posted " + x.dateType() + ", item " + x.textType()
               + ", debit " + x.moneyType() + ", credit " + x.moneyType() + ", rtype " + x.textType() + ")");
        Transaction tx(d);
        QStringList marks;
        Params values;
        // More rows than the layout takes on the caller's thread: the rest go to a thread of its own.
        for (const QVariantList& r : billRows(2600)) {
            marks << "(?, ?, ?, ?, ?, ?)";
            values << r[0] << QDate::fromString(r[1].toString(), "yyyy-MM-dd") << r[2] << r[3] << r[4] << r[5];
            // Rows go in 200 to a statement, with 1200 values. The 2600 rows make exactly 13 full
            // batches; nothing is written after the loop, so a row count that isn't a multiple of
            // 200 would leave its last rows out of the table.
            if (marks.size() == 200) {
                d.exec("INSERT INTO tStreamBill VALUES " + marks.join(", "), values);
                // Marks and values must be emptied together, or the next statement would have more
                // values than places for them, or the reverse.
                marks.clear();
                values.clear();
            }
        }
        tx.commit();
    }
    void TearDown() override
    {
        // The engine is taken off the database before the base class tears down, so that it isn't
        // left pointing at a database that may be gone.
        useReportDatabase(nullptr);
        setReportsFolder(QString());
        DbTest::TearDown();
    }
    void write(const QString& name, const QByteArray& text)
    {
        QFile f(m_folder.filePath(name));
        // A failed ASSERT in a helper ends the helper, not the test calling it; the test then goes
        // on without its template.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream(&f) << text;
    }
    QTemporaryDir m_folder;
};

}  // namespace

TEST_F(StreamedExport, AFailurePartWayIsReportedAndLeavesNoHalfFile)
{
    // Line 2500 comes after the first rows were laid out on the caller's thread.
    const QString failing = hotel::test::backendUnderTest() == Backend::SQLite
        ? "SELECT lineno, item, abs(-9223372036854775807 - (lineno = 2500)) AS debit FROM tStreamBill ORDER BY lineno"
        : "SELECT lineno, item, 10 / (2500 - lineno) AS debit FROM tStreamBill ORDER BY lineno";
    write("rptPlainList.rpt", "band detail\n  columns auto\n");
    // A sub-report that takes itself in from line 2501 on, nested deeper than a report may go.
    write("rptDeep.rpt", "band detail\n  column lineno\n  subreport rptDeep.rpt visible=\"$lineno > 2500\"\n");
    struct Case {
        const char* what;
        const char* name;
        QString selection;
        const char* said;
        bool table;  // the table export meets it too (it lays out no page, so no sub-report)
    };
    const QVector<Case> cases = {
        {"the database fails", "rptPlainList.rpt", failing, "cannot read its data", true},
        {"the layout fails", "rptDeep.rpt", "SELECT lineno FROM tStreamBill ORDER BY lineno", "nested too deep", false},
    };
    QTemporaryDir out;
    for (const Case& c : cases) {
        for (Destination d : {Destination::Pdf, Destination::Csv}) {
            if (d == Destination::Csv && !c.table)
                continue;
            SCOPED_TRACE(std::string(c.what) + (d == Destination::Pdf ? " pdf" : " csv"));
            ReportRequest r;
            r.templateName = c.name;
            r.selection = c.selection;
            r.subReport("rptDeep.rpt", "SELECT lineno FROM tStreamBill WHERE lineno > 2599");
            const QString file = out.filePath(d == Destination::Pdf ? "failed.pdf" : "failed.csv");
            try {
                exportReport(r, d, file);
                // Reached if the export returns normally. ADD_FAILURE() doesn't throw, so the
                // checks below still run.
                ADD_FAILURE() << "no error";
            } catch (const ReportError& e) {
                EXPECT_TRUE(e.message().contains(c.said)) << e.message().toStdString();
            }
            // Both cases write to the same PDF name, so a file left by the first would also show
            // up in the second.
            if (d == Destination::Pdf) {
                EXPECT_FALSE(QFileInfo::exists(file));
            }
            // The connection goes on.
            EXPECT_EQ(variantNumber(database().scalar("SELECT COUNT(*) FROM tStreamBill")), 2600);
        }
    }
}

TEST_F(StreamedExport, APageCountShownAsAFieldIsFilledInWithoutReadingTheRowsTwice)
{
    // The three templates share this detail band and differ in the page footer alone, so a
    // difference in the number of statements comes from how the footer uses the page count.
    const char* body = "band detail\n  column item w=50\n  column debit w=30 align=right\n";
    write("rptNoCount.rpt", (QString("band page-footer\n  text \"Page {PageNumber}\"\n") + body).toUtf8());
    write("rptFieldCount.rpt",
          (QString("band page-footer\n  text \"Page {PageNumber} of {PageCount}\" align=right\n") + body).toUtf8());
    write("rptLastPage.rpt", (QString("band page-footer\n  text \"Last page\" visible=\"PageNumber = PageCount\"\n") + body)
                                 .toUtf8());
    QTemporaryDir out;
    // Returns how many statements one PDF export sends. It takes the difference of the running
    // counter, so what the fixture and earlier exports sent doesn't matter.
    auto statements = [&](const char* name) {
        ReportRequest r;
        r.templateName = name;
        r.selection = "SELECT item, debit FROM tStreamBill ORDER BY lineno";
        const qint64 before = database().statementCount();
        exportReport(r, Destination::Pdf, out.filePath(QString(name) + ".pdf"));
        return database().statementCount() - before;
    };
    const qint64 once = statements("rptNoCount.rpt");
    EXPECT_EQ(statements("rptFieldCount.rpt"), once);
    EXPECT_EQ(statements("rptLastPage.rpt"), once + 1);  // a condition needs the count before the pages
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    // The statement counts have been checked by now; what is skipped is reading the finished PDFs
    // back.
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char* name : {"rptFieldCount.rpt", "rptLastPage.rpt"}) {
        QProcess p;
        p.start(tool, {out.filePath(QString(name) + ".pdf"), "-"});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        // pdftotext ends each page with a form feed, so their number is the number of pages.
        const int pages = int(text.count('\f'));
        ASSERT_GT(pages, 30);
        SCOPED_TRACE(name);
        if (QString(name) == "rptFieldCount.rpt") {
            // The line break in the pattern makes the total match in full: without it, "Page 1 of
            // 6" would also be found in "Page 1 of 60". Each page's number must occur exactly
            // once, with the total the file really has.
            for (int n = 1; n <= pages; ++n)
                EXPECT_EQ(text.count(QString("Page %1 of %2\n").arg(n).arg(pages)), 1) << n;
        } else {
            // On the last page, and there only.
            const QStringList each = text.split('\f');
            // Splitting leaves one more piece after the last form feed. The loop stops before it,
            // and the last page is piece pages - 1.
            for (int n = 0; n < pages; ++n)
                EXPECT_EQ(each[n].contains("Last page"), n == pages - 1) << n;
        }
    }
}

TEST_F(StreamedExport, TheFileDestinationsWriteWhatThePreviewShows)
{
    write("rptStreamBill.rpt", kStreamedBill);
    write("rptStreamList.rpt", kStreamedList);
    QTemporaryDir out;
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    for (const char* name : {"rptStreamBill.rpt", "rptStreamList.rpt"}) {
        SCOPED_TRACE(name);
        ReportRequest r;
        r.templateName = name;
        r.selection = "SELECT * FROM tStreamBill WHERE lineno > ? ORDER BY lineno";
        // Each line number is above 0, so all the rows are selected; the condition is there to
        // send a bound parameter through both the preview and the exports.
        r.params = {0};
        r.formula("forTitle", "Lines of the month");
        // The report is laid out without being sent anywhere, and lastDocument() then gives the
        // pages to compare the files with. exportReport() below is told its destination
        // separately, so the request can be used again as it is.
        r.destination = Destination::None;
        r.throwOnError = true;
        ASSERT_TRUE(run(r));
        const ReportDocument shown = lastDocument();
        ASSERT_GT(shown.pageCount(), 20);
        shown.writeCsv(out.filePath("shown.csv"));

        exportReport(r, Destination::Csv, out.filePath("streamed.csv"));
        QFile a(out.filePath("shown.csv")), b(out.filePath("streamed.csv"));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        // Compared byte for byte, so quoting, line ends and number formats have to agree as well
        // as the values.
        EXPECT_EQ(a.readAll(), b.readAll());

        exportReport(r, Destination::Pdf, out.filePath("streamed.pdf"));
        // Without pdftotext the CSV comparison still counts; the PDF is written but not read back.
        if (pdftotext.isEmpty())
            continue;
        QProcess p;
        p.start(pdftotext, {out.filePath("streamed.pdf"), "-"});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_EQ(text.count('\f'), shown.pageCount());
        // Every word of the last page (the rules of the text form aside).
        const QString last = shown.pageText(shown.pageCount() - 1);
        // Words are compared rather than lines, since pdftotext spaces and orders the text in its
        // own way. A word made of dashes alone is a drawn rule in the text form and is passed
        // over; "-500.00" would still be checked.
        for (const QString& line : last.split('\n', Qt::SkipEmptyParts))
            for (const QString& word : line.split(' ', Qt::SkipEmptyParts))
                if (word.count('-') != word.size()) {
                    // The word is looked for in the text of the whole PDF, not of its last page
                    // alone.
                    EXPECT_TRUE(text.contains(word)) << word.toStdString();
                }
    }
}
