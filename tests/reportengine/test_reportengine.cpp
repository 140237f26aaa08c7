// The report engine's statements: expressions, conditions, running totals,
// groups on an expression, page and forward sums, cross-tabs, measured text,
// blank dates, the hotel's header and the exports read back.

#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/reportlaunch.h"
#include "reportengine/reportexport.h"
#include "reportengine/reportexpr.h"
#include "desktop/reportpreview.h"
#include "reportengine/reportschema.h"
#include "core/schema.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>
#include <algorithm>
#include <atomic>
#include <thread>
#include <zlib.h>

using namespace hotel;
using namespace hotel::report;
using hotel::test::DbTest;

namespace {

// The fixture shared by the report tests that need a database. Each test gets its own temporary
// folder for templates and a four-row bill table, puts a template there with write(), and either
// lays it out with render() or fills a ReportRequest itself and passes it to run(). The reports
// folder and the report database are settings outside the object, so TearDown() has to put them
// back for the next test.
class EngineTest : public DbTest {
protected:
    // The base class prepares first because database() is used right below it. The reports folder
    // is turned to the temporary one here, which is why the tests can name a template by its bare
    // file name, such as "rptBill.rpt".
    void prepare() override
    {
        DbTest::prepare();
        setReportsFolder(m_folder.path());
        Database& d = database();
        using namespace schema;
        d.exec(createSql(table("tRptBill", {integer("lineno"), text("item"), money("debit"), money("credit"),
                                            date("posted")}),
                         d.dialect()));
        // Debits come to 5000 + 350.5 + 1234 = 6584.5 and credits to 2000, so the bill ends at
        // 4584.5. The rows fall on two dates, two each, which the tests on groups use. The fourth
        // item holds a comma and quotes so that the CSV and workbook texts have something to
        // escape. Many expected figures further down are worked out from these rows, so a change
        // here changes them too.
        const QVector<Params> lines = {
            {1, "Room rent", 5000, 0, QDate(2024, 3, 1)},
            {2, "Laundry", 350.5, 0, QDate(2024, 3, 1)},
            {3, "Advance", 0, 2000, QDate(2024, 3, 2)},
            {4, "Restaurant, \"Sea View\"", 1234, 0, QDate(2024, 3, 2)},
        };
        for (const Params& p : lines)
            d.exec("INSERT INTO tRptBill(lineno, item, debit, credit, posted) VALUES(?, ?, ?, ?, ?)", p);
    }
    // Undoes in reverse what the test built up: open previews go first, then the report database
    // is unset and closed, then the folder setting is emptied, and the base class comes last. The
    // temporary folder itself is deleted when the fixture object is destroyed, after this has run.
    void TearDown() override
    {
        closePreviews();
        useReportDatabase(nullptr);
        closeReportDatabase();
        setReportsFolder(QString());
        DbTest::TearDown();
    }

    void write(const QString& name, const QString& text)
    {
        // Writing a name a second time replaces the earlier template, which the loops over cases
        // rely on. The ASSERT leaves only this helper when the file does not open: the test is
        // marked failed but goes on running. The text stream is a temporary, so it has flushed
        // into the file by the end of its statement.
        QFile f(m_folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate));
        QTextStream(&f) << text;
    }

    // Lays out `name` over `selection` and gives its text (empty and a failure when it fails).
    QString render(const QString& name, const QString& selection, const Formulas& formulas = {})
    {
        ReportRequest r;
        r.templateName = name;
        r.selection = selection;
        r.formulas = formulas;
        // With this destination the report is laid out and kept for lastDocument(), with no
        // preview window or file to deal with afterwards.
        r.destination = Destination::None;
        if (!run(r)) {
            // ADD_FAILURE is used because the ASSERT macros return without a value and so cannot
            // stand in a function that gives a QString. The caller gets an empty text, and its own
            // expectations then fail as well, after the prompt's text has been reported here.
            ADD_FAILURE() << prompts.lastText().toStdString();
            return QString();
        }
        return lastDocument().text();
    }

    QString folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

QString firstLineStarting(const QString& text, const QString& start)
{
    for (const QString& l : text.split('\n'))
        if (l.trimmed().startsWith(start))
            return l.simplified();
    return QString();
}

QStringList linesStarting(const QString& text, const QString& start)
{
    // Matches and simplifies as firstLineStarting() does, but keeps all the matches in the order
    // of the text. The list is empty when nothing matches, so a caller that takes last() needs at
    // least one line to be there.
    QStringList out;
    for (const QString& l : text.split('\n'))
        if (l.trimmed().startsWith(start))
            out << l.simplified();
    return out;
}

// An expression context with no rows: columns from a map, names from a map.
class MapContext : public ExprContext {
public:
    // A name missing from either map comes back as an invalid QVariant, which is how an expression
    // sees a null. Each aggregate answers 42 whatever it is asked, so "sum($ammount) + count()"
    // must give 84: that case tests that the calls reach the context, not that anything is summed.
    QVariantMap columns, names;
    QVariant column(const ExprNode& node) const override { return columns.value(node.name); }
    QVariant identifier(const QString& name) const override { return names.value(name); }
    QVariant aggregate(const ExprNode&) const override { return 42.0; }
};

// The files of a zip archive (a workbook), by name: the central directory,
// then each member inflated. A member whose local header or checksum does
// not agree with the directory is a failure of the test.
QMap<QString, QByteArray> unzip(const QString& path)
{
    QMap<QString, QByteArray> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QByteArray z = f.readAll();
    // Numbers in a zip archive stand low byte first, so the bytes 2e 00 read as 46. Each byte goes
    // through uchar because a plain char above 7f may be negative and would spread its sign over
    // the result. u32 widens both halves before the shift so that a high top bit does not overflow
    // an int.
    auto u16 = [&](qsizetype at) { return quint16(uchar(z[at]) | uchar(z[at + 1]) << 8); };
    auto u32 = [&](qsizetype at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    // The end record closes the archive, so it is looked for from the back; it gives the number of
    // entries and the place where the directory starts. A file without one, like a file that
    // cannot be opened, gives an empty map and no failure here, so callers check for the members
    // they need.
    qsizetype end = z.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0)
        return out;
    const int entries = u16(end + 10);
    qsizetype at = u32(end + 16);
    // The walk ends at the entry count, at the end of the data, or at the first record that does
    // not begin with the directory's signature. The size test stands before u32(at) so that the
    // signature is not read past the end of the bytes.
    for (int i = 0; i < entries && at + 46 <= z.size() && u32(at) == 0x02014b50; ++i) {
        const int method = u16(at + 10);
        const quint32 csize = u32(at + 20), usize = u32(at + 24);
        const int nameLen = u16(at + 28), extraLen = u16(at + 30), commentLen = u16(at + 32);
        const quint32 local = u32(at + 42);
        const QString name = QString::fromUtf8(z.mid(at + 46, nameLen));
        // The packed bytes start after the local header, whose name and extra lengths are read
        // from that header itself, since its extra field may differ in length from the
        // directory's. With a header at 0, the 19-character name "[Content_Types].xml" and no
        // extra field, the data starts at 0 + 30 + 19 + 0 = 49.
        const qsizetype data = local + 30 + u16(local + 26) + u16(local + 28);
        if (u32(local) != 0x04034b50 || z.mid(local + 30, u16(local + 26)) != name.toUtf8())
            ADD_FAILURE() << "the local header of " << name.toStdString() << " is not the directory's";
        QByteArray raw = z.mid(data, csize);
        QByteArray member;
        if (method == 0) {
            member = raw;
        } else {
            // The buffer has exactly the size the directory states, so a member that inflates to
            // more cannot finish and one that inflates to less leaves room over. The check after
            // inflate() asks for both the end of the stream and no room left, which together prove
            // the stated size.
            member = QByteArray(int(usize), '\0');
            z_stream s{};
            // The negative window size tells zlib to expect bare deflate data, as zip members hold
            // it, without the zlib header and trailer. With a positive one inflate() would reject
            // the first bytes.
            inflateInit2(&s, -MAX_WBITS);
            s.next_in = reinterpret_cast<Bytef*>(raw.data());
            s.avail_in = uInt(raw.size());
            s.next_out = reinterpret_cast<Bytef*>(member.data());
            s.avail_out = uInt(member.size());
            if (inflate(&s, Z_FINISH) != Z_STREAM_END || s.avail_out != 0)
                ADD_FAILURE() << name.toStdString() << " does not inflate to its size";
            inflateEnd(&s);
        }
        // The checksum is taken over the inflated bytes, not the packed ones. A mismatch marks the
        // test failed but still hands the member on, so later expectations can show what was in
        // it.
        if (crc32(0, reinterpret_cast<const Bytef*>(member.constData()), uInt(member.size())) != u32(at + 16))
            ADD_FAILURE() << "the checksum of " << name.toStdString() << " does not match";
        out.insert(name, member);
        // A directory record is 46 fixed bytes followed by its name, extra field and comment; all
        // three lengths must be added, or the next signature test fails and the remaining members
        // are silently left out.
        at += 46 + nameLen + extraLen + commentLen;
    }
    return out;
}

// RFC 4180 records of a CSV text.
QVector<QStringList> parseCsv(const QString& text)
{
    // One pass with two states. Inside quotes a comma or a line end is plain text; outside them a
    // comma ends the field and CR LF ends the record. A lone CR or LF outside quotes is kept in
    // the field, so a writer that ended its lines with LF alone would give one long record and
    // fail the row counts.
    QVector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false, any = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Two quotes inside a quoted field stand for one, and the second is skipped by the
            // extra step of i. So the written field "Restaurant, ""Sea View""" reads back as
            // Restaurant, "Sea View". This test must come before the one for a closing quote,
            // which would otherwise end the field at the first of the pair.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == ',') {
            row << field;
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    (void)any;
    // A last record without a line end is still kept. After a final CR LF both the field and the
    // row are empty, so no blank record is added and the row counts in the tests are those of the
    // table.
    if (!field.isEmpty() || !row.isEmpty()) {
        row << field;
        rows << row;
    }
    return rows;
}

// The bill most of the export tests lay out. It ends inside its report-footer band, so text added
// after it continues that footer until a new band begins: one test appends footer rows, another a
// page-footer band. The workbook test also replaces pieces of it by their exact spelling, and a
// replacement that no longer matches does nothing without complaint.
const char* kBill = R"T(title "Guest bill"
running balance sum="$debit - $credit"

band page-header
  captions
  line

band detail
  column lineno "No" w=10
  column item "Particulars" w=60
  column debit "Debit" w=28 align=right format="#,##,##,##0.00" sum
  column credit "Credit" w=28 align=right format="#,##,##,##0.00" sum
  column "=balance" "Balance" w=30 align=right format="#,##,##,##0.00"

band report-footer
  line
  totals "Total" bold
  text "Net payable: {= sum($debit) - sum($credit) | #,##,##,##0.00}"
  row
  text "In words: {= words(sum($debit - $credit))}" grow
)T";

}  // namespace

TEST(ReportExpressions, EvaluateAsAReportWriterExpects)
{
    MapContext cx;
    // Besides plain amounts the columns hold the awkward values: a null, a number kept as text, an
    // empty text, names with blanks at either end, and dates on both sides of a 29 February. From
    // 27 February to 2 March 2024 is therefore 4 days, as the days() case expects.
    cx.columns = {{"ammount", 1000.0}, {"service", 100.0}, {"tax", 165.0}, {"credit", 265.0},
                  {"name", "  anne o'neil "}, {"arrival", QDate(2024, 2, 27)}, {"departure", QDate(2024, 3, 2)},
                  {"none", QVariant()}, {"text5", "5"}, {"first", "Anne"}, {"blank", ""}, {"last", "Neil "}};
    cx.names = {{"forRate", "82.5"}, {"forTitle", "Bill"}};
    struct Case {
        const char* expr;
        QVariant expected;
    };
    // The rounding cases settle ties towards the even digit of the number as written: 2.675 gives
    // 2.68, 2.665 gives 2.66 and 1234.5 gives 1234. As doubles the first lies just under its tie
    // and the second just over, so rounding the raw binary value would give 2.67 for both.
    const QVector<Case> cases = {
        {"$ammount + $service + $tax - $credit", 1000.0},
        {"2 + 3 * 4 - 10 / 4", 11.5},
        {"(2 + 3) * 4 % 6", 2.0},
        {"-$credit + 265", 0.0},
        {"$ammount * forRate", 82500.0},
        {"$text5 + 1", 6.0},
        {"$ammount > 999 and not ($tax = 0)", true},
        {"$ammount < 10 or $service <> 100", false},
        {"$ammount != 1000", false},
        {"if($credit > 0, 'paid ' & $credit, 'open')", "paid 265"},
        {"iif($none = null, 'none', 'some')", "none"},
        {"forTitle & ' No. ' & 7", "Bill No. 7"},
        {"round(2.675, 2)", 2.68},
        {"round(2.665, 2)", 2.66},
        {"round(1234.5)", 1234.0},
        {"abs(-3.5) + floor(2.7) + ceiling(2.1)", 8.5},
        {"min(3, 1, 2) + max(3, 9, 2)", 10.0},
        {"format(1234567.5, '#,##,##,##0.00')", "12,34,567.50"},
        {"format($arrival, 'dd/MM/yyyy')", "27/02/2024"},
        {"upper(trim($name))", "ANNE O'NEIL"},
        {"left(trim($name), 4) & '|' & right(trim($name), 6) & '|' & mid(trim($name), 6, 1)", "anne|o'neil|o"},
        {"len(trim($name))", 11.0},
        {"year($arrival) * 100 + month($arrival)", 202402.0},
        {"day($departure)", 2.0},
        {"days($arrival, $departure)", 4.0},
        {"$departure - $arrival", 4.0},
        {"format($arrival + 3, 'dd-MMM-yyyy')", "01-Mar-2024"},
        {"monthname($departure)", "March"},
        {"months(date(2024, 1, 31), date(2024, 3, 30))", 1.0},
        {"words(1234.50)", "One Thousand Two Hundred Thirty Four Taka And Fifty Poisa Only"},
        {"words(2014)", "Two Thousand Forteen Taka Only"},
        {"words(0.5)", "Taka And Fifty Poisa Only"},
        {"words(0)", "Zero Value"},
        {"words(-1)", "Minus Value"},
        {"isnull($none) and not isnull($tax)", true},
        {"coalesce($none, 'dash')", "dash"},
        {"sum($ammount) + count()", 84.0},
        {"1 / 0", QVariant()},
        {"contains('Room Rent', 'rent')", true},
        {"replace(lower('ROOM rent'), 'RENT', 'charge')", "room charge"},
        {"text(12) & '/' & number('7.5') & '/' & weekday($arrival)", "12/7.5/2"},
        {"format(adddays(date('27-Feb-2024'), 3), 'dd/MM/yyyy')", "01/03/2024"},
        {"'[' & $none & '|' & trim($name) & '|' & $arrival & '|' & 2.5 & ']'", "[|anne o'neil|27-Feb-2024|2.5]"},
        // A name joined from its parts, some blank, and trimmed twice; joins of nothing.
        {"trim(trim($first & ' ' & $blank) & ' ' & $last) & '|'", "Anne Neil|"},
        {"trim(trim($blank & ' ' & $blank) & ' ' & $last)", "Neil"},
        {"'[' & trim($none & ' ' & $none) & ']'", "[]"},
        // A joined or trimmed text that holds a date shows as a date does; one that only holds one further on as it is.
        {"'[' & trim('2024' & '-03-01 ') & ']' & trim($first & ' 2024' & '-03-01')", "[01-Mar-2024]Anne 2024-03-01"},
        {"trim(' 2024' & '-03-01') & '|' & trim(trim('2024' & '-03-01'))", "01-Mar-2024|01-Mar-2024"},
        {"isnull($none & $blank) and len($text5 & $text5 & $text5) = 3", true},
        {"$ammount <= 1000 and $ammount >= 1000 and not ($ammount < 1000) and not ($ammount > 1000)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expr);
        Expr e;
        ASSERT_NO_THROW(e = Expr::parse(QString::fromUtf8(c.expr)));
        const QVariant v = e.eval(cx);
        // The type of the expected value picks the comparison: an invalid one asks for a null
        // result, a double compares as a number within a tiny tolerance, a bool compares by
        // truthOf(), and the rest compares as text. So a case written as 84.0 takes a result that
        // reads as that number, while one written as "paid 265" must match letter for letter.
        if (!c.expected.isValid()) {
            EXPECT_TRUE(!v.isValid() || v.isNull()) << v.toString().toStdString();
        } else if (c.expected.typeId() == QMetaType::Double) {
            EXPECT_NEAR(numberValue(v), c.expected.toDouble(), 1e-9) << v.toString().toStdString();
        } else if (c.expected.typeId() == QMetaType::Bool) {
            EXPECT_EQ(truthOf(v), c.expected.toBool());
        } else {
            EXPECT_EQ(v.toString(), c.expected.toString());
        }
    }
}

TEST(ReportExpressions, FaultsNameWhereTheyStand)
{
    struct Case {
        const char* expr;
        int offset;
        const char* message;
    };
    // Offsets count characters from 0 within the expression. "$a + " has five characters and fails
    // at 5, just past its end, while "left($a, page)" fails at 9, where the word page begins. An
    // unknown function, or one with the wrong number of arguments, is reported at its own name,
    // which is 0 in these cases.
    const QVector<Case> cases = {
        {"$a + ", 5, "the expression ends too soon"},
        {"foo($a)", 0, "unknown function 'foo'"},
        {"round($a, 2, 3)", 0, "round( ) takes 1 to 2 arguments, not 3"},
        {"($a + 1", 7, "a ) is missing"},
        {"'open", 0, "a text is not closed"},
        {"$a # 2", 3, "'#' does not belong in an expression"},
        {"left($a, page)", 9, "'page' is a scope word"},
        {"$a 2", 3, "'2' is not expected here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expr);
        try {
            Expr::parse(QString::fromUtf8(c.expr));
            ADD_FAILURE() << "parsed";
        } catch (const ExprError& e) {
            // The offset must match exactly, but the message only by its beginning, so wording
            // that follows the listed part does not break the test.
            EXPECT_EQ(e.offset(), c.offset);
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.message))) << e.message().toStdString();
        }
    }
}

TEST_F(EngineTest, BillCarriesItsBalanceLineByLineAndSaysTheTotalInWords)
{
    write("rptBill.rpt", kBill);
    const QString t = render("rptBill.rpt", "SELECT * FROM tRptBill ORDER BY lineno");
    EXPECT_EQ(firstLineStarting(t, "No"), "No Particulars Debit Credit Balance");
    EXPECT_EQ(firstLineStarting(t, "1 "), "1 Room rent 5,000.00 0.00 5,000.00");
    // The balance on a line already includes that line: 5000, then 5000 + 350.5 = 5350.5, less
    // 2000 = 3350.5, plus 1234 = 4584.5. The footer's net payable is worked out from the two sums
    // instead, so the last balance and the net payable reach the same figure by different ways.
    EXPECT_EQ(firstLineStarting(t, "2 "), "2 Laundry 350.50 0.00 5,350.50");
    EXPECT_EQ(firstLineStarting(t, "3 "), "3 Advance 0.00 2,000.00 3,350.50");
    EXPECT_EQ(firstLineStarting(t, "4 "), "4 Restaurant, \"Sea View\" 1,234.00 0.00 4,584.50");
    // Two figures follow the label, not three, because only the debit and credit columns are
    // marked sum; the balance column has no total to print.
    EXPECT_EQ(firstLineStarting(t, "Total"), "Total 6,584.50 2,000.00");
    EXPECT_EQ(firstLineStarting(t, "Net payable"), "Net payable: 4,584.50");
    EXPECT_EQ(firstLineStarting(t, "In words"), "In words: Four Thousand Five Hundred Eighty Four Taka And Fifty Poisa Only");
}

TEST_F(EngineTest, RunningTotalsStartAgainAtTheirGroupAndCountToo)
{
    write("rptDays.rpt", R"T(group day by="$posted"
running daybal sum="$debit - $credit" reset=day
running lines count="$item"
running total sum="$debit"
band group-header day
  text "Day {$posted}"
band detail
  text "{$lineno} day {= daybal | 0.00} line {lines} total {total|0.00}"
band group-footer day
  text "End {= daybal | 0.00}"
)T");
    const QString t = render("rptDays.rpt", "SELECT * FROM tRptBill ORDER BY lineno");
    EXPECT_EQ(firstLineStarting(t, "1 day"), "1 day 5000.00 line 1 total 5000.00");
    EXPECT_EQ(firstLineStarting(t, "2 day"), "2 day 5350.50 line 2 total 5350.50");
    // The second day starts from nothing: 0 - 2000 = -2000, then -2000 + 1234 = -766. The other
    // two running values have no reset and carry on across the days, so the line count reaches 3
    // here and the total stays at 5350.50, since this row's debit is 0.
    EXPECT_EQ(firstLineStarting(t, "3 day"), "3 day -2000.00 line 3 total 5350.50");
    EXPECT_EQ(firstLineStarting(t, "4 day"), "4 day -766.00 line 4 total 6584.50");
    // The group footer must print the balance its own group ended with. If the reset came before
    // the footer, the first day would show 0.00 or the next day's figure instead of 5350.50.
    EXPECT_EQ(linesStarting(t, "End").join(','), "End 5350.50,End -766.00");
    EXPECT_EQ(linesStarting(t, "Day").join(','), "Day 01-Mar-2024,Day 02-Mar-2024");
}

TEST_F(EngineTest, StatementByMonthCarriesPageSumsForward)
{
    Database& d = database();
    d.exec(schema::createSql(schema::table("tRptStmt", {schema::integer("lineno"), schema::date("posted"),
                                                          schema::money("amount")}),
                             d.dialect()));
    {
        Transaction tx(d);
        // Ninety days from 1 January 2024, a leap year, give 31 rows in January, 29 in February
        // and 30 in March. Amounts rise by 10.25 a row, so each sum depends on which rows are in
        // it, and a row counted on the wrong page or in the wrong month changes the total.
        for (int i = 1; i <= 90; ++i)
            d.exec("INSERT INTO tRptStmt(lineno, posted, amount) VALUES(?, ?, ?)",
                   {i, QDate(2024, 1, 1).addDays(i - 1), i * 10.25});
        tx.commit();
    }
    write("rptStmt.rpt", R"T(page A5 portrait
margins 10 10 10 10
group month by="format($posted, 'yyyy-MM')"
band page-header
  text "Brought forward {= sum($amount, brought) | 0.00}" visible="PageNumber > 1"
  row
  line
band group-header month
  text "Month {= monthname($posted)} {= year($posted)}" bold
band detail
  column lineno "No" w=15
  column posted "Date" w=30
  column amount "Amount" w=30 align=right format="0.00" sum
band group-footer month
  totals "Month total"
band page-footer
  line
  totals "Page total" scope=page
  totals "Carried forward" scope=carried
  text "Page {PageNumber}"
)T");
    ReportRequest r;
    r.templateName = "rptStmt.rpt";
    r.selection = "SELECT * FROM tRptStmt ORDER BY lineno";
    r.destination = Destination::None;
    ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
    const ReportDocument& doc = lastDocument();
    ASSERT_GE(doc.pageCount(), 3);
    double carried = 0;
    int rowsSeen = 0;
    // Matches detail lines alone, such as "1 01-Jan-2024 10.25" once its blanks are simplified;
    // captions and totals have another shape. The amounts are printed without thousands commas, so
    // the captured text turns straight into a number.
    const QRegularExpression detail("^(\\d+) \\d\\d-\\w\\w\\w-2024 (\\d+\\.\\d\\d)$");
    for (int p = 0; p < doc.pageCount(); ++p) {
        SCOPED_TRACE(p);
        const QString t = doc.pageText(p);
        // The page's sum is added up from the lines actually found on it, so the test does not
        // depend on how many rows the font lets fit on a page. What the totals print is then
        // compared with what the page shows.
        double pageSum = 0;
        for (const QString& l : t.split('\n')) {
            auto m = detail.match(l.simplified());
            if (m.hasMatch()) {
                pageSum += m.captured(2).toDouble();
                ++rowsSeen;
            }
        }
        if (p > 0)
            EXPECT_EQ(firstLineStarting(t, "Brought forward"), QString("Brought forward %1").arg(carried, 0, 'f', 2));
        else
            EXPECT_FALSE(t.contains("Brought forward"));
        // This has to stand between the two checks: what is brought forward is the sum of the
        // pages before this one, what is carried forward includes this page as well.
        carried += pageSum;
        EXPECT_EQ(firstLineStarting(t, "Page total"), QString("Page total %1").arg(pageSum, 0, 'f', 2));
        EXPECT_EQ(firstLineStarting(t, "Carried forward"), QString("Carried forward %1").arg(carried, 0, 'f', 2));
    }
    // Together the pages hold each row once. A row lost or repeated at a page break would still
    // agree with that page's own sums, which are read from the same lines, but not with this
    // count.
    EXPECT_EQ(rowsSeen, 90);
    const QString all = doc.text();
    // "Month " begins both the group headers and the "Month total" lines, so headers and totals
    // alternate here. January is (1 + ... + 31) x 10.25 = 496 x 10.25 = 5084.00, February 1334 x
    // 10.25 = 13673.50, March 2265 x 10.25 = 23216.25.
    EXPECT_EQ(linesStarting(all, "Month ").mid(0, 6).join(',').toStdString(),
              "Month January 2024,Month total 5084.00,Month February 2024,Month total 13673.50,Month March 2024,"
              "Month total 23216.25");
    EXPECT_NEAR(carried, 10.25 * 90 * 91 / 2, 0.001);
}

TEST_F(EngineTest, GroupsOnAnExpressionFollowTheirOwnSort)
{
    Database& d = database();
    d.exec(schema::createSql(schema::table("tRptName", {schema::text("guest"), schema::integer("visits")}), d.dialect()));
    // The rows go in unsorted: the two K names do not stand together, and anne is in lower case. A
    // layout that grouped the rows as they came would print the K header twice, and one that
    // skipped upper() would not give the header A.
    for (const Params& p : QVector<Params>{{"Karim", 3}, {"anne", 1}, {"Rahim", 2}, {"Kamal", 5}, {"Lee", 4}})
        d.exec("INSERT INTO tRptName(guest, visits) VALUES(?, ?)", p);
    struct Case {
        const char* group;
        const char* headers;
    };
    const QVector<Case> cases = {
        {"group letter by=\"upper(left($guest, 1))\"", "A,K,L,R"},
        {"group letter desc by=\"upper(left($guest, 1))\"", "R,L,K,A"},
        // The groups ordered by their most visits, most first.
        {"group letter desc by=\"upper(left($guest, 1))\" sort=\"max($visits, group)\"", "K,L,R,A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        write("rptLetters.rpt", QString("%1\nband group-header letter\n  text \"== {= upper(left($guest, 1))}\"\n"
                                        "band detail\n  text \"{$guest}\"\n")
                                    .arg(c.group));
        const QString t = render("rptLetters.rpt", "SELECT * FROM tRptName");
        QStringList headers;
        // Each header line begins with "== ", and mid(3) leaves just its letter. In the last case
        // the groups go by their most visits: K has 5 (the larger of 5 and 3), L 4, R 2 and A 1,
        // which gives K,L,R,A.
        for (const QString& l : linesStarting(t, "=="))
            headers << l.mid(3);
        EXPECT_EQ(headers.join(','), c.headers);
    }
}

TEST_F(EngineTest, ConditionsSuppressBandsAndHideElements)
{
    struct Case {
        const char* what;
        const char* body;
        QStringList present, absent;
    };
    const QVector<Case> cases = {
        {"band suppressed for rows that fail",
         "band detail visible=\"$debit > 1000\"\n  text \"{$item}\"\n",
         {"Room rent", "Restaurant"},
         {"Laundry", "Advance"}},
        {"element hidden",
         "band detail\n  text \"{$item}\" w=60\n  text \"CREDIT\" visible=\"$credit > 0\"\n",
         {"Advance CREDIT", "Laundry"},
         {"Laundry CREDIT", "Room rent CREDIT"}},
        {"line shown only under a condition, footer by a formula",
         "band detail\n  text \"{$item}\"\n  line visible=\"$lineno = 2\"\n"
         "band report-footer visible=\"forShowTotal = 'yes'\"\n  text \"TOTAL {sum:debit}\"\n",
         {"Laundry\n---"},
         {"Room rent\n---", "TOTAL"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("rptCond.rpt", QString::fromUtf8(c.body));
        // Each line is simplified on its own and the lines are joined again, so a case can ask for
        // something on the same line ("Advance CREDIT") or for a drawn line directly under a text
        // ("Laundry\n---"). Simplifying the whole text at once would lose the line ends that the
        // second kind needs.
        QStringList simple;
        for (const QString& l : render("rptCond.rpt", "SELECT * FROM tRptBill ORDER BY lineno", {{"forShowTotal", "no"}})
                                    .split('\n'))
            simple << l.simplified();
        const QString t = simple.join('\n');
        for (const QString& s : c.present)
            EXPECT_TRUE(t.contains(s)) << s.toStdString() << "\n" << t.toStdString();
        for (const QString& s : c.absent)
            EXPECT_FALSE(t.contains(s)) << s.toStdString() << "\n" << t.toStdString();
    }
}

TEST_F(EngineTest, CrossTabOfRoomsByDaysRunsAcrossTwoPagesWithTotals)
{
    Database& d = database();
    d.exec(schema::createSql(schema::table("tRptNight", {schema::integer("roomno"), schema::date("night"),
                                                           schema::integer("pax")}),
                             d.dialect()));
    {
        Transaction tx(d);
        // A room is left out on each day where room + day divides by 3. That is days 1, 4, ... 31
        // for room 101, which leaves 20 nights, and days 3, 6, ... 30 for rooms 102 and 201, which
        // leaves 21 each. Room 201 counts two guests a night, so its total is 42 and the grand
        // total is 20 + 21 + 42 = 83.
        for (int day = 1; day <= 31; ++day)
            for (int room : {101, 102, 201})
                if ((room + day) % 3 != 0)
                    d.exec("INSERT INTO tRptNight(roomno, night, pax) VALUES(?, ?, ?)",
                           {room, QDate(2024, 3, day), room == 201 ? 2 : 1});
        tx.commit();
    }
    write("rptChart.rpt", R"T(page A4 landscape
margins 10 10 10 10
band report-header
  text "Occupancy March 2024" bold
band report-footer
  crosstab "Room" rows="$roomno" columns="day($night)" cell="$pax" w=20 cellw=12
)T");
    ReportRequest r;
    r.templateName = "rptChart.rpt";
    r.selection = "SELECT * FROM tRptNight";
    r.destination = Destination::None;
    ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
    const ReportDocument& doc = lastDocument();
    ASSERT_EQ(doc.pageCount(), 2);
    const QString p1 = doc.pageText(0), p2 = doc.pageText(1);
    // The days that fit on the first page, the rest with the totals on the second.
    EXPECT_EQ(firstLineStarting(p1, "Room").toStdString(), "Room 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19");
    EXPECT_EQ(firstLineStarting(p2, "Room").toStdString(), "Room 20 21 22 23 24 25 26 27 28 29 30 31 Total");
    // Room 101 is in on days where (101 + day) % 3 != 0: not on 1, 4, 7, ...
    EXPECT_EQ(firstLineStarting(p1, "101").toStdString(), "101 1 1 1 1 1 1 1 1 1 1 1 1");
    // Empty cells vanish when the blanks are simplified, so these two lines prove how many nights
    // stand on the page, not under which day. Among days 1 to 19 room 201 misses 3, 6, 9, 12, 15
    // and 18, which leaves 13 figures.
    EXPECT_EQ(firstLineStarting(p1, "201").toStdString(), "201 2 2 2 2 2 2 2 2 2 2 2 2 2");
    int nights101 = 0, nights201 = 0;
    for (int day = 1; day <= 31; ++day) {
        nights101 += (101 + day) % 3 != 0;
        nights201 += (201 + day) % 3 != 0;
    }
    EXPECT_TRUE(firstLineStarting(p2, "101").endsWith(QString(" %1").arg(nights101))) << p2.toStdString();
    EXPECT_TRUE(firstLineStarting(p2, "201").endsWith(QString(" %1").arg(nights201 * 2))) << p2.toStdString();
    // Column totals under each day, the grand total in the corner.
    const QStringList total1 = firstLineStarting(p1, "Total").split(' ');
    // The label and nineteen days. No day's total is empty, because room 101 is away only on days
    // when the other two are in, so splitting at blanks gives one entry a day and total1[1] is day
    // 1.
    ASSERT_EQ(total1.size(), 20);
    EXPECT_EQ(total1[1], "3");  // day 1: 102 (1) and 201 (2)
    int grand = 0;
    for (int day = 1; day <= 31; ++day)
        for (int room : {101, 102, 201})
            grand += (room + day) % 3 != 0 ? (room == 201 ? 2 : 1) : 0;
    const QStringList total2 = linesStarting(p2, "Total").last().split(' ');
    EXPECT_EQ(total2.last(), QString::number(grand));
    // A table too wide for the page must go on to the next one instead of running over the right
    // margin; the hundredth allows for rounding in the positions.
    for (const ReportPage& page : doc.pages)
        for (const ReportItem& it : page.items)
            EXPECT_LE(it.rect.right(), doc.pageSize.width() - doc.margins.right() + 0.01);
}

TEST_F(EngineTest, BadExpressionsFailTheTemplateWithFileLineAndColumn)
{
    struct Case {
        const char* text;
        const char* where;
    };
    // Lines and columns count from 1 in the template file, not in the expression. In the first
    // case the { stands in column 9 of its line, the * in 19 and the closing } in 21, which is
    // where the expression ends too soon. An offset inside the expression is thus carried over to
    // the place an editor shows.
    const QVector<Case> cases = {
        {"band detail\n  text \"{= $debit * }\"\n", "line 2, column 21: the expression ends too soon"},
        {"band detail\n  column \"=foo($debit)\" \"X\"\n", "line 2, column 12: unknown function 'foo'"},
        {"band detail visible=\"$debit >\"\n", "line 1, column 30: the expression ends too soon"},
        {"group g by=\"left($item 1)\"\nband detail\n", "line 1, column 24: a , or ) is missing in left( )"},
        {"running bal sum=\"$debit - - \"\n", "line 1, column 29: the expression ends too soon"},
        {"band detail\n  text \"x {= if($a, 'b') }\"\n", "line 2, column 14: if( ) takes 3 arguments, not 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        write("rptBad.rpt", QString::fromUtf8(c.text));
        // Prompts of the case before are dropped first, so that the later count of one means this
        // run gave exactly one message and not a second one on top of it.
        prompts.clear();
        ReportRequest r;
        r.templateName = "rptBad.rpt";
        r.selection = "SELECT * FROM tRptBill";
        r.destination = Destination::None;
        prompts.expectError(QString::fromUtf8(c.where));
        EXPECT_FALSE(run(r));
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.lastText(),
                  QString("The report template %1/rptBad.rpt cannot be read (%2).").arg(folder(), c.where));
    }
}

TEST_F(EngineTest, StoredNoDatesPrintBlankUnlessTheTemplateAsks)
{
    database().exec("UPDATE tRptBill SET posted = ? WHERE lineno = 2", {QDate(1900, 1, 1)});
    struct Case {
        const char* setting;
        const char* line2;
        const char* formula;
    };
    const QVector<Case> cases = {
        {"", "2 Laundry [] [yes]", "Birth []"},
        {"blankdates off\n", "2 Laundry [01-Jan-1900] [no]", "Birth [01-Jan-1900]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        write("rptDates.rpt", QString("%1band report-header\n  text \"Birth [{forBirth}]\"\n"
                                      "band detail\n  text \"{$lineno} {$item} [{$posted}] [{= if(isnull($posted), 'yes', 'no')}]\"\n")
                                  .arg(c.setting));
        // The birth date comes in as a formula's text, not as a date column, so the setting is
        // shown to cover both ways a date reaches the page.
        const QString t = render("rptDates.rpt", "SELECT * FROM tRptBill ORDER BY lineno", {{"forBirth", "01-Jan-1900"}});
        EXPECT_EQ(firstLineStarting(t, "2 "), c.line2);
        EXPECT_EQ(firstLineStarting(t, "1 "), "1 Room rent [01-Mar-2024] [no]");
        EXPECT_EQ(firstLineStarting(t, "Birth"), c.formula);
    }
}

TEST_F(EngineTest, TheHotelsHeaderComesFromTheInstallationSettings)
{
    HotelHeader h;
    h.name = "Sea Pearl Resort";
    h.address = "Kolatoli Road, Cox's Bazar";
    h.phone = "+880 341 000000";
    setHotelHeader(database(), h);
    EXPECT_EQ(hotelHeader(database()).address, "Kolatoli Road, Cox's Bazar");
    h.email = "front@seapearl.example";
    setHotelHeader(database(), h);  // replaces each line's one setting
    // The header has been saved twice by now, the second time with one more field filled. Six
    // settings in all show that the second save wrote over the first; one that added rows would
    // leave more.
    EXPECT_EQ(variantNumber(database().scalar("SELECT COUNT(*) FROM tblSetting WHERE fldKey LIKE 'Hotel%'")), 6);
    write("rptHead.rpt", "band report-header\n  text \"{forHotelName}\"\n  row\n  text \"{forHotelAddress} / {forHotelEmail}\"\n"
                         "  row\n  text \"Tel {forHotelPhone}\"\n");
    // An empty selection is enough here: the template has only a report header and its texts are
    // filled from formulas, so no row is needed.
    QString t = render("rptHead.rpt", QString());
    EXPECT_EQ(firstLineStarting(t, "Sea"), "Sea Pearl Resort");
    EXPECT_EQ(firstLineStarting(t, "Kolatoli"), "Kolatoli Road, Cox's Bazar / front@seapearl.example");
    EXPECT_EQ(firstLineStarting(t, "Tel"), "Tel +880 341 000000");
    // A caller's value of the same name wins.
    t = render("rptHead.rpt", QString(), {{"forHotelName", "Sea Pearl Annex"}});
    EXPECT_EQ(firstLineStarting(t, "Sea"), "Sea Pearl Annex");

    // The shipped registration card carries them, and leaves a date the form left empty blank.
    setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
    // The card takes its content from formulas, and this empty table only gives the selection
    // something to read. From the line above on, templates come from the shipped folder, so a
    // template put down with write() would not be found any more in this test.
    database().exec("CREATE TABLE tRptNote (message TEXT)");
    t = render("rptReservation.rpt", "SELECT * FROM tRptNote",
               {{"forGname", "Mr  Karim  Ahmed"}, {"forDateOfBirth", "01-Jan-1900"}, {"forDateOfIssue", "05-May-2019"}});
    EXPECT_EQ(firstLineStarting(t, "Sea Pearl Resort"), "Sea Pearl Resort");
    EXPECT_EQ(firstLineStarting(t, "Kolatoli"), "Kolatoli Road, Cox's Bazar");
    EXPECT_EQ(firstLineStarting(t, "Phone"), "Phone +880 341 000000 front@seapearl.example");
    EXPECT_EQ(firstLineStarting(t, "Nationality"), "Nationality : Date of Birth :");
    EXPECT_TRUE(t.contains(": 05-May-2019"));
}

TEST_F(EngineTest, TextIsMeasuredCutOrWrappedAndTallBandsSplitAtRows)
{
    // Numbered words make a loss, a repeat or a change of order visible when the wrapped text is
    // put together again over the pages. Four hundred of them are more than one of these small
    // pages holds.
    QStringList words;
    for (int i = 1; i <= 400; ++i)
        words << QString("word%1").arg(i);
    write("rptLong.rpt", R"T(page 105x148
margins 8 8 8 8
band report-header
  text "{forLong}" w=30
  row
  text "{forLong}" grow
band page-footer
  text "Page {PageNumber} of {PageCount}"
)T");
    ReportRequest r;
    r.templateName = "rptLong.rpt";
    r.formula("forLong", words.join(' '));
    r.destination = Destination::None;
    ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
    const ReportDocument& doc = lastDocument();
    ASSERT_GE(doc.pageCount(), 2);
    // The template's first text, 30 mm wide and without grow, is the first item on the first page.
    // The reference stays in use below, so the report must not be run again before the test ends.
    const ReportItem& cut = doc.pages[0].items[0];
    EXPECT_TRUE(cut.text.startsWith("word1 word2"));
    EXPECT_LT(cut.text.size(), 30);
    // The cut text fits its box by the font's own measure.
    QFont f(cut.family);
    f.setPointSizeF(cut.size);
    // The image only serves as a measuring device of 1200 dots to the inch, or 1200 / 0.0254 dots
    // to the metre. A width in dots times 25.4 / 1200 is then in millimetres: 30 mm is about 1417
    // dots. At screen resolution, rounding of the glyph widths could hide or fake an overrun.
    QImage device(8, 8, QImage::Format_Mono);
    device.setDotsPerMeterX(qRound(1200 / 0.0254));
    device.setDotsPerMeterY(qRound(1200 / 0.0254));
    EXPECT_LE(QFontMetricsF(f, &device).horizontalAdvance(cut.text) * 25.4 / 1200, 30.01);
    // Every word of the wrapped text is there once, in order, over the pages, and nothing leaves the page.
    QStringList seen;
    for (int p = 0; p < doc.pageCount(); ++p) {
        for (const ReportItem& it : doc.pages[p].items) {
            EXPECT_LE(it.rect.bottom(), doc.pageSize.height() - doc.margins.bottom() + 0.01);
            EXPECT_LE(QFontMetricsF(f, &device).horizontalAdvance(it.text) * 25.4 / 1200, it.rect.width() + 0.01)
                << it.text.toStdString();
            // The cut text begins with "word" too and would add its words a second time, so it is
            // left out by its address. That works because the loop goes over the stored items by
            // reference, not over copies.
            if (&it != &cut && it.text.startsWith("word"))
                seen << it.text.split(' ');
        }
        EXPECT_TRUE(doc.pageText(p).contains(QString("Page %1 of %2").arg(p + 1).arg(doc.pageCount())));
    }
    EXPECT_EQ(seen, words);
}

// A detail band of columns alone is laid out row by row without the general
// way, unless a row's growing column is wider than its box: that row alone
// is wrapped, and the rows after it come below its last line.
TEST_F(EngineTest, AGrowingColumnWrapsOnlyTheRowsWhoseTextIsWiderThanItsBox)
{
    write("rptGrow.rpt", R"T(page 105x148
margins 8 8 8 8
font "DejaVu Sans" 8
band detail
  column lineno "No" w=8
  column item "Item" w=16 grow
  column debit "Debit" w=20 align=right format="#,##,##,##0.00"
)T");
    ReportRequest r;
    r.templateName = "rptGrow.rpt";
    r.selection = "SELECT lineno, item, debit FROM tRptBill ORDER BY lineno";
    r.destination = Destination::None;
    ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
    const ReportDocument& doc = lastDocument();
    ASSERT_EQ(doc.pageCount(), 1);
    const QVector<ReportItem>& items = doc.pages[0].items;
    // Gives a pointer into the kept document's own items, which holds until another report is run;
    // nullptr means that no item shows exactly this text. The long item is not looked up, as it is
    // split over several items.
    auto find = [&](const QString& text) -> const ReportItem* {
        for (const ReportItem& it : items)
            if (it.text == text)
                return &it;
        return nullptr;
    };
    const ReportItem* laundry = find("Laundry");
    const ReportItem* amount = find("1,234.00");
    ASSERT_TRUE(laundry && amount && find("Room rent") && find("Advance"));
    // The item column's lines top to bottom: the short items one line each,
    // the long one over lines that each fit the box.
    QFont f(laundry->family);
    f.setPointSizeF(laundry->size);
    QImage device(8, 8, QImage::Format_Mono);
    device.setDotsPerMeterX(qRound(1200 / 0.0254));
    device.setDotsPerMeterY(qRound(1200 / 0.0254));
    // An item does not say which column it came from, so the column is gathered by its left edge,
    // taken from "Laundry", and then put in order from top to bottom.
    QVector<const ReportItem*> column;
    for (const ReportItem& it : items)
        if (qAbs(it.rect.left() - laundry->rect.left()) < 0.01) {
            column << &it;
            EXPECT_LE(QFontMetricsF(f, &device).horizontalAdvance(it.text) * 25.4 / 1200, it.rect.width() + 0.01)
                << it.text.toStdString();
        }
    std::sort(column.begin(), column.end(), [](const ReportItem* a, const ReportItem* b) {
        return a->rect.top() < b->rect.top();
    });
    QStringList lines;
    for (const ReportItem* it : column)
        lines << it->text;
    // Three short items take a line each, so more than four lines means that the long one was
    // broken into at least two.
    ASSERT_GT(lines.size(), 4) << lines.join('|').toStdString();
    EXPECT_EQ(lines.mid(0, 3), QStringList({"Room rent", "Laundry", "Advance"}));
    // (broken at blanks where it can, inside a word where it must)
    EXPECT_EQ(lines.mid(3).join(QString()).remove(' '), "Restaurant,\"SeaView\"");
    // Each line starts at or below the end of the one above it, which covers both the wrapped
    // lines among themselves and the step from one row to the next.
    for (int i = 1; i < column.size(); ++i)
        EXPECT_GE(column[i]->rect.top(), column[i - 1]->rect.bottom() - 0.01) << lines[i].toStdString();
    // The long row's amount stands on its first line.
    EXPECT_NEAR(amount->rect.top(), column[3]->rect.top(), 0.01);
}

TEST_F(EngineTest, WorkbookAndCsvHoldTheDetailRowsAndTotalsAsValues)
{
    prompts.expectError("x.csv cannot be written");  // the failure this test provokes
    write("rptBill.rpt", kBill);
    // A bill's header, as the preview shows it above the lines.
    write("rptBillDated.rpt", QString(kBill)
                                  .replace("column lineno \"No\" w=10", "column lineno \"No\" w=10\n  column posted \"Date\" w=22")
                                  .replace("band page-header", "band report-header\n  text \"Room: {forRoomNo}\" w=40\n"
                                                               "  text \"Guest: {forGname}\" w=80\n  row\n"
                                                               "  text \"Reg. No: {forRegNo}\"\n\nband page-header"));
    QTemporaryDir out;
    ReportRequest r;
    // The dated template puts the date second, so the columns are A number, B date, C particulars,
    // D debit, E credit and F balance. The rows are two header lines, the captions in 3, the
    // details in 4 to 7, the totals in 8 and the footer in 9 and 10; the cell references below
    // follow from this.
    r.templateName = "rptBillDated.rpt";
    r.selection = "SELECT * FROM tRptBill ORDER BY lineno";
    r.formula("forRoomNo", "102");
    r.formula("forGname", "MR.  ALPHA  GROUP");
    r.formula("forRegNo", "202612270003");
    // Straight to files, as a form that exports does.
    r.destination = Destination::Workbook;
    r.fileName = out.filePath("bill.xlsx");
    ASSERT_TRUE(ReportLaunch(r)) << prompts.lastText().toStdString();
    r.destination = Destination::Csv;
    r.fileName = out.filePath("bill.csv");
    ASSERT_TRUE(ReportLaunch(r)) << prompts.lastText().toStdString();
    EXPECT_TRUE(prompts.shown().isEmpty());

    const QMap<QString, QByteArray> files = unzip(out.filePath("bill.xlsx"));
    ASSERT_TRUE(files.contains("xl/worksheets/sheet1.xml")) << files.keys().join(',').toStdString();
    const QString sheet = QString::fromUtf8(files["xl/worksheets/sheet1.xml"]);
    // Gives a cell's attributes, a bar and its content, for instance "|<v>1</v>" at the end for a
    // number, or an empty text when the sheet has no such cell. The bar lets a check with
    // endsWith() make sure that the value is the whole content.
    auto cell = [&](const QString& ref) {
        QRegularExpression re(QString("<c r=\"%1\"([^>]*)>(.*?)</c>").arg(ref));
        auto m = re.match(sheet);
        return m.hasMatch() ? m.captured(1) + "|" + m.captured(2) : QString();
    };
    // The bill's header first, a line to a row, then the captions.
    EXPECT_TRUE(cell("A1").contains("<t>Room: 102    Guest: MR.  ALPHA  GROUP</t>")) << cell("A1").toStdString();
    // Both texts of the first header line are joined in A1, so there is no cell beside it. The
    // CSV, checked further down, keeps the same two texts as two fields.
    EXPECT_TRUE(cell("B1").isEmpty());
    EXPECT_TRUE(cell("A2").contains("<t>Reg. No: 202612270003</t>")) << cell("A2").toStdString();
    EXPECT_TRUE(cell("A3").contains("inlineStr") && cell("A3").contains("<t>No</t>")) << cell("A3").toStdString();
    EXPECT_TRUE(cell("F3").contains("<t>Balance</t>"));
    EXPECT_TRUE(cell("A4").endsWith("|<v>1</v>")) << cell("A4").toStdString();
    // A date is a serial number with a date style; amounts are numbers.
    EXPECT_TRUE(cell("B4").contains("<v>45352</v>") && cell("B4").contains(" s=")) << cell("B4").toStdString();
    EXPECT_TRUE(cell("D5").endsWith("<v>350.5</v>")) << cell("D5").toStdString();
    EXPECT_TRUE(cell("F7").endsWith("<v>4584.5</v>")) << cell("F7").toStdString();
    EXPECT_TRUE(cell("C7").contains("<t>Restaurant, &quot;Sea View&quot;</t>") ||
                cell("C7").contains("<t>Restaurant, \"Sea View\"</t>")) << cell("C7").toStdString();
    // The report's totals as a row of their own under the details, then the
    // footer's lines as the preview shows them.
    EXPECT_TRUE(cell("A8").contains("<t>Total</t>")) << cell("A8").toStdString();
    EXPECT_TRUE(cell("D8").endsWith("<v>6584.5</v>")) << cell("D8").toStdString();
    EXPECT_TRUE(cell("E8").endsWith("<v>2000</v>")) << cell("E8").toStdString();
    EXPECT_TRUE(cell("A9").contains("<t>Net payable: 4,584.50</t>")) << cell("A9").toStdString();
    EXPECT_TRUE(cell("A10").contains("<t>In words: Four Thousand")) << cell("A10").toStdString();
    // The date column wide enough for its dates ("01-Mar-2024"): a sheet
    // shows a cut date as "###".
    QRegularExpression dateCol("<col min=\"2\" max=\"2\" width=\"([0-9.]+)\"");
    const auto wm = dateCol.match(sheet);
    ASSERT_TRUE(wm.hasMatch());
    EXPECT_GE(wm.captured(1).toDouble(), 12.0) << wm.captured(1).toStdString();

    QFile csv(out.filePath("bill.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray raw = csv.readAll();
    EXPECT_TRUE(raw.contains("\r\n"));
    const QVector<QStringList> rows = parseCsv(QString::fromUtf8(raw));
    // Two header lines, the captions, four details, the totals and two footer lines make ten
    // records.
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows[0], QStringList({"Room: 102", "Guest: MR.  ALPHA  GROUP"}));
    EXPECT_EQ(rows[1], QStringList({"Reg. No: 202612270003"}));
    EXPECT_EQ(rows[2], QStringList({"No", "Date", "Particulars", "Debit", "Credit", "Balance"}));
    // The file holds values and not the printed look: the date is in ISO form and 5,000.00 loses
    // its comma, though two decimals stay. The footer's sentence further down is a text and keeps
    // its comma as printed.
    EXPECT_EQ(rows[3], QStringList({"1", "2024-03-01", "Room rent", "5000.00", "0.00", "5000.00"}));
    EXPECT_EQ(rows[6], QStringList({"4", "2024-03-02", "Restaurant, \"Sea View\"", "1234.00", "0.00", "4584.50"}));
    EXPECT_EQ(rows[7], QStringList({"Total", "", "", "6584.50", "2000.00", ""}));
    EXPECT_EQ(rows[8], QStringList({"Net payable: 4,584.50"}));
    EXPECT_EQ(rows[9].value(0).left(22), "In words: Four Thousan");
    EXPECT_TRUE(raw.contains("\"Restaurant, \"\"Sea View\"\"\""));

    // The preview exports the same table.
    r.templateName = "rptBill.rpt";
    r.destination = Destination::None;
    ASSERT_TRUE(run(r));
    lastDocument().writeCsv(out.filePath("preview.csv"));
    QFile again(out.filePath("preview.csv"));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    // The plain template has no report header, so the captions are record 0 and the second bill
    // line is record 2.
    EXPECT_EQ(parseCsv(QString::fromUtf8(again.readAll())).value(2),
              QStringList({"2", "Laundry", "350.50", "0.00", "5350.50"}));
    // A file that cannot be written is named.
    r.destination = Destination::Csv;
    r.fileName = out.filePath("no/such/folder/x.csv");
    EXPECT_FALSE(run(r));
    EXPECT_TRUE(prompts.lastText().contains("x.csv")) << prompts.lastText().toStdString();
}

// A footer row marked `cells` (a statistic: its label and its figures) goes
// into the workbook a cell to each text, a figure as the number it shows in
// its own format; the footer's other lines stay a line to a cell. Written
// straight to the file and from the preview's document alike.
TEST_F(EngineTest, AFooterRowOfCellsIsALabelAndItsFiguresInTheWorkbook)
{
    // These rows continue the footer that the bill template ends with. Only the first is marked
    // cells; the second holds a figure too, "1,000", to show that without the mark it stays part
    // of a text.
    write("rptBillCells.rpt", QString(kBill) + "  row gap=2 cells\n"
                                               "  text \"Rooms Sold\" w=40\n"
                                               "  text \"1,25,000.50\" x=60 w=30 align=right\n"
                                               "  text \"12\" x=100 w=20 align=right\n"
                                               "  text \"N/A\" x=130 w=20\n"
                                               "  row\n"
                                               "  text \"Checked: {forUser}\" w=40\n"
                                               "  text \"1,000\" x=60 w=30\n");
    QTemporaryDir out;
    ReportRequest r;
    r.templateName = "rptBillCells.rpt";
    r.selection = "SELECT * FROM tRptBill ORDER BY lineno";
    r.formula("forUser", "ANNE");
    r.destination = Destination::Workbook;
    r.fileName = out.filePath("straight.xlsx");
    ASSERT_TRUE(ReportLaunch(r)) << prompts.lastText().toStdString();
    // The second file comes from a document that was laid out and kept, while the first was
    // exported directly. The loop below then asks the same cells of both, so the two ways cannot
    // drift apart unnoticed.
    r.destination = Destination::None;
    r.fileName.clear();
    ASSERT_TRUE(run(r));
    lastDocument().writeWorkbook(out.filePath("held.xlsx"));
    for (const char* file : {"straight.xlsx", "held.xlsx"}) {
        SCOPED_TRACE(file);
        const QString sheet = QString::fromUtf8(unzip(out.filePath(file)).value("xl/worksheets/sheet1.xml"));
        auto cell = [&](const QString& ref) {
            QRegularExpression re(QString("<c r=\"%1\"([^>]*)>(.*?)</c>").arg(ref));
            auto m = re.match(sheet);
            return m.hasMatch() ? m.captured(1) + "|" + m.captured(2) : QString();
        };
        // The captions, four lines, the totals, the two lines of the
        // footer, then the statistic and the last line.
        EXPECT_TRUE(cell("A9").contains("<t>Rooms Sold</t>")) << cell("A9").toStdString();
        // The text "1,25,000.50" becomes the number 125000.5 with a style that keeps its look,
        // while "N/A" in the same row has no number in it and stays a text.
        EXPECT_TRUE(cell("B9").endsWith("|<v>125000.5</v>") && cell("B9").contains(" s=")) << cell("B9").toStdString();
        EXPECT_TRUE(cell("C9").endsWith("|<v>12</v>")) << cell("C9").toStdString();
        EXPECT_TRUE(cell("D9").contains("<t>N/A</t>")) << cell("D9").toStdString();
        EXPECT_TRUE(cell("A10").contains("<t>Checked: ANNE    1,000</t>")) << cell("A10").toStdString();
        EXPECT_TRUE(cell("B10").isEmpty());
    }
}

// The table exports read the rows and the template's columns without laying
// a page out; what they write is the table a full layout collects.
// A report whose window keeps a title of another report (the gift shop's
// "House Keeping Report") names its workbook's sheet apart: written to a
// file, from the preview's document and from its pages alike.
TEST_F(EngineTest, AWorkbooksSheetIsTheSheetNameWhereOneIsGiven)
{
    write("rptBill.rpt", kBill);
    QTemporaryDir out;
    ReportRequest r;
    r.templateName = "rptBill.rpt";
    r.selection = "SELECT * FROM tRptBill ORDER BY lineno";
    r.windowTitle = "House Keeping Report";
    r.sheetName = "Gift Shop Report";
    // A workbook without a readable sheet name gives "(none)", so a failure shows that the name
    // was missing, not merely empty.
    auto sheetOf = [&](const QString& file) {
        const QString book = QString::fromUtf8(unzip(out.filePath(file)).value("xl/workbook.xml"));
        const auto m = QRegularExpression("<sheet name=\"([^\"]*)\"").match(book);
        return m.hasMatch() ? m.captured(1) : QString("(none)");
    };
    exportReport(r, Destination::Workbook, out.filePath("file.xlsx"));
    EXPECT_EQ(sheetOf("file.xlsx"), "Gift Shop Report");
    // The namespace is spelled out because the fixture has a render() of its own, which would be
    // found first inside a test and takes other arguments.
    const ReportDocument doc = report::render(r);
    EXPECT_EQ(doc.title, "House Keeping Report");
    doc.writeWorkbook(out.filePath("doc.xlsx"));
    EXPECT_EQ(sheetOf("doc.xlsx"), "Gift Shop Report");
    // The third way to a workbook, from a report opened by pages. Its title must stay that of the
    // window, as the document's does, while the sheet takes the other name.
    const auto paged = PagedReport::open(r);
    EXPECT_EQ(paged->title(), "House Keeping Report");
    paged->writeWorkbook(out.filePath("paged.xlsx"));
    EXPECT_EQ(sheetOf("paged.xlsx"), "Gift Shop Report");
    // Without one the sheet is the window's title, as before.
    r.sheetName.clear();
    exportReport(r, Destination::Workbook, out.filePath("plain.xlsx"));
    EXPECT_EQ(sheetOf("plain.xlsx"), "House Keeping Report");
}

TEST_F(EngineTest, AWorkbookOfGroupsAndTotalsHoldsTheCellsTheLaidOutTableHas)
{
    Database& d = database();
    {
        Transaction tx(d);
        // 136 rows join the fixture's four to make 140. The remainder of i by 4 spreads them over
        // 1 to 4 March, which gives the four day totals counted below.
        for (int i = 5; i <= 140; ++i)
            d.exec("INSERT INTO tRptBill(lineno, item, debit, credit, posted) VALUES(?, ?, ?, ?, ?)",
                   {i, QString("Item %1").arg(i % 7), (i % 5) * 101.25, i % 3 == 0 ? 50 : 0,
                    QDate(2024, 3, 1).addDays(i % 4)});
        tx.commit();
    }
    // The %1 takes the group line, so the two cases share each band and column and differ only in
    // the order of their groups. The running balance starts again with each day, so a wrong order
    // or a missed reset shows in its column.
    const QString body = R"T(title "Bill by day"
%1
running balance sum="$debit - $credit" reset=posted
band report-header
  text "Every line of the stay"
band page-header
  captions
  line
band group-header posted
  text "Day {$posted}" bold
band detail
  column lineno "No" w=10
  column posted "Date" w=22
  column item "Particulars" w=50
  column debit "Debit" w=28 align=right format="#,##,##,##0.00" sum
  column credit "Credit" w=28 align=right format="#,##,##,##0.00" sum
  column "=balance" "Balance" w=30 align=right format="#,##,##,##0.00"
  column "=$debit * 2" "Twice" w=20 align=right
band group-footer posted
  totals "Day total" bold
band report-footer
  line
  totals "Total" bold
  text "Net payable: {= sum($debit) - sum($credit) | #,##,##,##0.00}"
band page-footer
  text "Page {PageNumber}"
)T";
    QTemporaryDir out;
    // Kept in the selection's order (laid out as the rows come) and sorted by
    // the template (read whole first).
    const struct {
        const char* name;
        const char* group;
    } cases[] = {{"rptAsRead.rpt", "group posted asis"}, {"rptSorted.rpt", "group posted desc"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.name, body.arg(c.group));
        ReportRequest r;
        r.templateName = c.name;
        r.selection = "SELECT * FROM tRptBill ORDER BY posted, lineno";
        r.throwOnError = true;
        // The table as a whole layout collects it, written by the same writers.
        r.destination = Destination::None;
        ASSERT_TRUE(run(r));
        // Kept as a copy, not a reference, so that it does not depend on what the module holds as
        // its last document once the exports below have run.
        const ReportDocument laid = lastDocument();
        ASSERT_GE(laid.pageCount(), 3);
        const QString was = out.filePath(QString(c.name) + ".laid.xlsx");
        laid.writeWorkbook(was);
        laid.writeCsv(was + ".csv");

        const QString now = out.filePath(QString(c.name) + ".xlsx");
        exportReport(r, Destination::Workbook, now);
        exportReport(r, Destination::Csv, now + ".csv");
        const QByteArray sheet = unzip(now).value("xl/worksheets/sheet1.xml");
        ASSERT_FALSE(sheet.isEmpty());
        // Compared byte for byte, so values, styles, widths and the order of the cells all have to
        // agree, not only the texts.
        EXPECT_EQ(sheet, unzip(was).value("xl/worksheets/sheet1.xml"));
        EXPECT_EQ(unzip(now).value("xl/sharedStrings.xml"), unzip(was).value("xl/sharedStrings.xml"));
        QFile a(now + ".csv"), b(was + ".csv");
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        const QByteArray csv = a.readAll();
        EXPECT_EQ(csv, b.readAll());
        // The report header's line, the captions, 140 lines, four day totals
        // and the report's, then the footer's line: nothing of the pages
        // (their headers and footers), nor of the group bands' texts.
        const QVector<QStringList> rows = parseCsv(QString::fromUtf8(csv));
        EXPECT_EQ(rows.size(), 1 + 1 + 140 + 4 + 1 + 1);
        EXPECT_EQ(rows.value(0), QStringList({"Every line of the stay"}));
        EXPECT_EQ(rows.value(1), QStringList({"No", "Date", "Particulars", "Debit", "Credit", "Balance", "Twice"}));
        EXPECT_EQ(rows.value(rows.size() - 2).value(0), "Total");
        EXPECT_TRUE(rows.last().value(0).startsWith("Net payable: ")) << rows.last().join('|').toStdString();
        EXPECT_FALSE(csv.contains("Page ") || csv.contains("Day 2024"));
    }
}

namespace {

// The cells of a sheet as an XML reader sees them, by reference: the cell's
// type and style, and its value or its inline text.
struct SheetCell {
    // The type is empty for a number or a date, "inlineStr" for a text and "b" for a truth value.
    // The style is an index into the workbook's list of cell formats, kept as the text of the
    // attribute.
    QString type, style, value;
};

QMap<QString, SheetCell> sheetCells(const QByteArray& xml)
{
    QMap<QString, SheetCell> cells;
    QXmlStreamReader r(xml);
    // Remembers the cell opened last, since the value or text element comes inside it and does not
    // name it. A cell without a value is still in the map with an empty one, so tests that a cell
    // does not exist use contains().
    QString ref;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"c") {
            ref = r.attributes().value("r").toString();
            cells[ref] = {r.attributes().value("t").toString(), r.attributes().value("s").toString(), {}};
        } else if (r.isStartElement() && (r.name() == u"v" || r.name() == u"t")) {
            cells[ref].value = r.readElementText();
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return cells;
}

// Every value of an attribute over the elements of one name, in order.
QStringList attributeValues(const QByteArray& xml, const QString& element, const QString& attribute)
{
    // An element without the attribute adds an empty text instead of being passed over. Two lists
    // taken from the same elements therefore match by index, which the pairing of format ids with
    // codes, and of formats with fonts, relies on.
    QStringList out;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == element)
            out << r.attributes().value(attribute).toString();
    }
    return out;
}

}  // namespace

TEST(ReportWorkbook, TheArchiveReadsBackWellFormedWithItsCellsStylesAndSheetName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("rates.xlsx");
    using Row = ReportTable::Row;
    {
        // The writer lives in a block of its own, so it has been finished and destroyed before the
        // archive is read back. The first four rows hold the edge cases: markup and quotes,
        // leading blanks, control characters, dates around the end of February 1900, a very large
        // number, truth values, an empty text and nulls.
        auto w = workbookWriter(path, "Rates & Taxes: 2024/25");
        w->columns({"No", "Guest", "Arrival", "Amount", "Paid"}, {"", "", "dd-MMM-yyyy", "#,##,##0.00", ""});
        w->row({Row::Detail, {}, {1, "<Tom & Jerry> \"Suite\"", QDate(1900, 1, 1), 0.1, true}});
        w->row({Row::Detail, {}, {2, "  two blanks first", QDate(1900, 2, 28), 1e20, false}});
        w->row({Row::Detail, {}, {3, QString("bell\a and tab\t"), QDate(1900, 3, 1), -3, QVariant()}});
        w->row({Row::Detail, {}, {QDateTime(QDate(2024, 3, 1), QTime(18, 0)), QString(), QDate(2024, 3, 1),
                                  1234567.891, QVariant()}});
        // Enough rows for the sheet to be packed in many pieces.
        for (int i = 5; i <= 20004; ++i)
            w->row({Row::Detail, {}, {i, QString("Guest %1").arg(i), QDate(2024, 1, 1).addDays(i % 300), i * 1.5,
                                      QVariant()}});
        w->row({Row::ReportTotal, "Total", {QVariant(), QVariant(), QVariant(), 2500.25, QVariant()}});
        w->finish();
    }
    const QMap<QString, QByteArray> parts = unzip(path);
    // The map gives its keys sorted by character code, so the list is in that order whatever the
    // order of the parts in the archive. Being compared whole, it also fails on a part too many.
    EXPECT_EQ(parts.keys(), QStringList({"[Content_Types].xml", "_rels/.rels", "xl/_rels/workbook.xml.rels",
                                         "xl/styles.xml", "xl/workbook.xml", "xl/worksheets/sheet1.xml"}));
    // Each part is read to its end because the reader reports a fault only when it reaches it.
    for (auto it = parts.begin(); it != parts.end(); ++it) {
        QXmlStreamReader r(it.value());
        while (!r.atEnd())
            r.readNext();
        EXPECT_FALSE(r.hasError()) << it.key().toStdString() << ": " << r.errorString().toStdString();
    }
    // What the package names is in it.
    for (const QString& name : attributeValues(parts["[Content_Types].xml"], "Override", "PartName"))
        EXPECT_TRUE(parts.contains(name.mid(1))) << name.toStdString();
    EXPECT_EQ(attributeValues(parts["_rels/.rels"], "Relationship", "Target"), QStringList({"xl/workbook.xml"}));
    for (const QString& target : attributeValues(parts["xl/_rels/workbook.xml.rels"], "Relationship", "Target"))
        EXPECT_TRUE(parts.contains("xl/" + target)) << target.toStdString();
    // The sheet's name without the characters a sheet name cannot hold.
    EXPECT_EQ(attributeValues(parts["xl/workbook.xml"], "sheet", "name"), QStringList({"Rates & Taxes  2024 25"}));

    // Each cell's style: its number format's code and whether it is bold.
    const QByteArray styles = parts["xl/styles.xml"];
    QMap<QString, QString> codes;
    const QStringList ids = attributeValues(styles, "numFmt", "numFmtId");
    const QStringList codeList = attributeValues(styles, "numFmt", "formatCode");
    for (int i = 0; i < ids.size(); ++i)
        codes[ids[i]] = codeList.value(i);
    // cellXfs follow the one cellStyleXfs entry.
    const QStringList formats = attributeValues(styles, "xf", "numFmtId").mid(1);
    const QStringList fonts = attributeValues(styles, "xf", "fontId").mid(1);
    const QMap<QString, SheetCell> cells = sheetCells(parts["xl/worksheets/sheet1.xml"]);
    // Goes from the cell's style number to a format id and from there to its code; an id without a
    // code of its own reads as "general". A cell that does not exist has an empty style, which
    // counts as 0, so this alone does not prove that the cell is there.
    auto styleOf = [&](const QString& ref) {
        const int s = cells.value(ref).style.toInt();
        if (s >= formats.size())
            return QString("no style %1").arg(s);
        return codes.value(formats[s], "general") + (fonts[s] == "1" ? "|bold" : "");
    };
    auto valueOf = [&](const QString& ref) { return cells.value(ref).value; };

    EXPECT_EQ(valueOf("A1"), "No");
    EXPECT_EQ(styleOf("A1"), "general|bold");
    EXPECT_EQ(cells.value("E1").type, "inlineStr");
    // Text as it was, its markup, quotes and leading blanks included;
    // a control character in the sheet's own escape.
    EXPECT_EQ(cells.value("B2").type, "inlineStr");
    EXPECT_EQ(valueOf("B2"), "<Tom & Jerry> \"Suite\"");
    EXPECT_EQ(valueOf("B3"), "  two blanks first");
    EXPECT_TRUE(parts["xl/worksheets/sheet1.xml"].contains("<t xml:space=\"preserve\">  two blanks first</t>"));
    EXPECT_EQ(valueOf("B4"), "bell_x0007_ and tab\t");
    EXPECT_FALSE(cells.contains("B5")) << "an empty text is no cell";
    // Dates as the sheet's serial days, which count a 29 February 1900;
    // a time of day as the fraction of the day.
    const struct {
        // 28 February 1900 is 31 + 28 = 59, and 1 March is 61 because the sheet counts a 29
        // February in between. Six in the evening adds 18 / 24 = 0.75. That last value stands in a
        // column without a date format, so its date and time style comes from the value itself.
        const char* ref;
        double serial;
        const char* style;
    } dates[] = {{"C2", 1, "dd-mmm-yyyy"},      {"C3", 59, "dd-mmm-yyyy"},
                 {"C4", 61, "dd-mmm-yyyy"},     {"C5", 45352, "dd-mmm-yyyy"},
                 {"A5", 45352.75, "dd-mmm-yyyy hh:mm"}};
    for (const auto& d : dates) {
        SCOPED_TRACE(d.ref);
        EXPECT_EQ(cells.value(d.ref).type, "");
        EXPECT_DOUBLE_EQ(valueOf(d.ref).toDouble(), d.serial) << valueOf(d.ref).toStdString();
        EXPECT_EQ(styleOf(d.ref), d.style);
    }
    // Numbers as numbers that read back as the same double, in the column's
    // thousands pattern; whole numbers with no decimals.
    const struct {
        const char* ref;
        double value;
    } numbers[] = {{"D2", 0.1}, {"D3", 1e20}, {"D4", -3}, {"D5", 1234567.891}, {"A4", 3}};
    for (const auto& n : numbers) {
        SCOPED_TRACE(n.ref);
        bool ok = false;
        // Compared for equality, not nearness: the digits written must lead back to the very same
        // double, also for 0.1, which has no exact binary form.
        EXPECT_EQ(valueOf(n.ref).toDouble(&ok), n.value);
        EXPECT_TRUE(ok) << valueOf(n.ref).toStdString();
    }
    EXPECT_EQ(valueOf("D4"), "-3");
    // A lakh pattern keeps its grouping: crores and lakhs by the format's conditions.
    EXPECT_EQ(styleOf("D2"), "[>=10000000]##\\,##\\,##\\,##0.00;[>=100000]##\\,##\\,##0.00;##,##0.00");
    EXPECT_EQ(styleOf("A2"), "general");
    EXPECT_EQ(cells.value("E2").type, "b");
    EXPECT_EQ(valueOf("E2"), "1");
    EXPECT_EQ(valueOf("E3"), "0");
    EXPECT_FALSE(cells.contains("E4")) << "a null is no cell";
    // The last of the many rows, and the totals row after them in bold.
    EXPECT_EQ(valueOf("A20005"), "20004");
    EXPECT_EQ(valueOf("B20005"), "Guest 20004");
    EXPECT_EQ(valueOf("D20005"), "30006");
    EXPECT_EQ(valueOf("A20006"), "Total");
    EXPECT_EQ(styleOf("A20006"), "general|bold");
    EXPECT_EQ(valueOf("D20006"), "2500.25");
    EXPECT_EQ(styleOf("D20006"), styleOf("D2") + "|bold");
    // Five captions, four rows of five cells less the three left out (one empty text and two
    // nulls), then four cells for each of the 20000 rows, whose last column is null, and two in
    // the totals row: 80024.
    EXPECT_EQ(cells.size(), 5 + 4 * 5 - 3 + 20000 * 4 + 2);
    // Each column as wide as the widest text it shows, and at least eight
    // characters: a date column takes its "01-Mar-2024" whole (a sheet would
    // show a cut date as "###"), the time column its "01-Mar-2024 18:00",
    // the amounts their largest figure in the lakh pattern, the guests their
    // longest name; each a character over, in whole pixels of a 7-pixel digit
    // with 5 pixels of padding, in 256ths.
    auto stored = [](double chars) {
        const int pixels = int(chars * 7 + 0.5) + 5;
        return QString::number(int(pixels / 7.0 * 256) / 256.0, 'g', 10);
    };
    const double amount = 21 + 9 + 3;  // 1e20: 21 digits, 9 lakh and crore commas, ".00"
    // The widest texts are "01-Mar-2024 18:00" with 17 characters, the quoted guest name with 21
    // and a date with 11, each plus one. The last column falls under the minimum and gets the
    // plain 8.
    EXPECT_EQ(attributeValues(parts["xl/worksheets/sheet1.xml"], "col", "width"),
              QStringList({stored(17 + 1), stored(21 + 1), stored(11 + 1), stored(amount + 1), stored(8)}));
}

TEST(ReportWorkbook, AWorkbookThatCannotBeCompletedIsSaidAndLeavesNoFile)
{
    QTemporaryDir dir;
    using Row = ReportTable::Row;
    // A folder that is not there: said at once, naming the file.
    try {
        workbookWriter(dir.filePath("no/such/folder/x.xlsx"), "Report");
        ADD_FAILURE() << "a workbook in a missing folder was begun";
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.message().contains("x.xlsx")) << e.message().toStdString();
    }
    // A report that fails while its rows are read drops the file begun.
    const QString dropped = dir.filePath("dropped.xlsx");
    {
        // finish() is left out on purpose: when the block ends, the writer is destroyed unfinished
        // and must remove its file. The check inside the block makes sure that there was a file to
        // remove, so that the one after it means something.
        auto w = workbookWriter(dropped, "Report");
        w->columns({"No"}, {""});
        for (int i = 0; i < 30000; ++i)
            w->row({Row::Detail, {}, {i}});
        EXPECT_TRUE(QFile::exists(dropped));
    }
    EXPECT_FALSE(QFile::exists(dropped));
    // More rows than a sheet holds: said, not cut short in silence.
    const QString tooLong = dir.filePath("too-long.xlsx");
    {
        auto w = workbookWriter(tooLong, "Report");
        w->columns({"No"}, {""});
        const Row empty;
        // The captions use one of the sheet's 1048576 rows and the loop fills the other 1048575,
        // so the sheet is exactly full and still accepted. The next row is the first that must be
        // refused, with the file and the limit named.
        for (int i = 1; i < 1048576; ++i)
            w->row(empty);
        try {
            w->row({Row::Detail, {}, {1}});
            ADD_FAILURE() << "a row past the sheet's last was taken";
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.message().contains("too-long.xlsx")) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains("1048576")) << e.message().toStdString();
        }
    }
    // The refused row left the writer unfinished, so its file goes the same way as the dropped
    // one.
    EXPECT_FALSE(QFile::exists(tooLong));
}

TEST_F(EngineTest, PdfDestinationWritesTheFileWithItsPageCount)
{
    Database& d = database();
    {
        Transaction tx(d);
        for (int i = 5; i <= 200; ++i)
            d.exec("INSERT INTO tRptBill(lineno, item, debit, credit, posted) VALUES(?, ?, ?, 0, ?)",
                   {i, QString("Line %1").arg(i), i, QDate(2024, 3, 3)});
        tx.commit();
    }
    write("rptBill.rpt", QString(kBill) + "band page-footer\n  text \"Page {PageNumber} of {PageCount}\"\n");
    QTemporaryDir out;
    ReportRequest r;
    r.templateName = "rptBill.rpt";
    r.selection = "SELECT * FROM tRptBill ORDER BY lineno";
    r.destination = Destination::Pdf;
    r.fileName = out.filePath("bill.pdf");
    ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
    ASSERT_TRUE(QFileInfo(r.fileName).size() > 0);
    // A second run, laid out without a file, gives the number of pages that the text of the PDF is
    // then held against. The PDF must have been written by now, because its name in the request is
    // still the same.
    r.destination = Destination::None;
    ASSERT_TRUE(run(r));
    const int pages = lastDocument().pageCount();
    ASSERT_GE(pages, 3);
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    // Without the tool the test ends here as skipped; that the file was written, is not empty and
    // has several pages' worth of rows has been checked by then.
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    p.start(tool, {"-layout", out.filePath("bill.pdf"), "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // One arg() fills both places of %1, so this looks for the last page, such as "Page 5 of 5"
    // where there are five. The line after it looks for the first, so the total has to be known
    // from the start.
    EXPECT_TRUE(text.contains(QString("Page %1 of %1").arg(pages))) << text.right(400).toStdString();
    EXPECT_TRUE(text.contains("Page 1 of " + QString::number(pages)));
}

TEST_F(EngineTest, PreviewExportsWhatItShows)
{
    write("rptBill.rpt", kBill);
    ReportRequest r;
    r.templateName = "rptBill.rpt";
    r.selection = "SELECT * FROM tRptBill ORDER BY lineno";
    // No destination is set, so the request's default applies, and that opens a preview window.
    // The test works on this window; TearDown() closes it.
    ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
    ASSERT_EQ(openPreviews().size(), 1);
    frmReportPreview* p = openPreviews().first();
    EXPECT_EQ(p->cmdExportWorkbook->text(), "Export &Workbook");
    QTemporaryDir out;
    const QString chosen = out.filePath("from-button.csv");
    // The answer is set up before the button is pressed, since the click opens the file dialog and
    // does not return until it is answered. The cast is to a reference, so a dialog of another
    // kind throws instead of being used wrongly.
    prompts.onDialog([&](QDialog& dlg) {
        auto& fd = dynamic_cast<QFileDialog&>(dlg);
        EXPECT_EQ(fd.windowTitle(), "Export CSV");
        fd.selectFile(chosen);
        return int(QDialog::Accepted);
    });
    p->cmdExportCsv_Click();
    QFile csv(chosen);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QVector<QStringList> rows = parseCsv(QString::fromUtf8(csv.readAll()));
    // The captions, four lines, the totals, and the footer's two lines.
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[3], QStringList({"3", "Advance", "0.00", "2000.00", "3350.50"}));
    EXPECT_EQ(rows[6], QStringList({"Net payable: 4,584.50"}));
    EXPECT_TRUE(p->saveAsWorkbook(out.filePath("bill.xlsx")));
    EXPECT_TRUE(unzip(out.filePath("bill.xlsx")).value("xl/worksheets/sheet1.xml").contains("<v>3350.5</v>"));
    // A workbook that cannot be written is said, and the preview stays.
    prompts.clear();
    // The folder does not exist, so the save must give false and show its message itself; there is
    // no exception for the caller to handle.
    EXPECT_FALSE(p->saveAsWorkbook(out.filePath("no/such/folder/x.xlsx")));
    prompts.expectError("x.xlsx");
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].title, "Error...");
    EXPECT_EQ(openPreviews().size(), 1);
}

// A workstation without a printer: the prints of one action (a K.O.T's two
// copies, the settled bill after them) give one warning, naming the document
// as the clerk knows it (never its template file) and where a printer is set;
// the next action warns again.
TEST_F(EngineTest, NoPrinterIsOneWarningNamingTheDocument)
{
    ReportDocument kot;
    kot.templateName = "rptRest_KOT_1.rpt";
    kot.templateTitle = kot.title = "K.O.T";
    ReportDocument copy = kot;
    copy.templateName = "rptRest_KOT_11.rpt";
    ReportDocument bill;
    bill.templateName = "rptRestsurent_Pesk.rpt";
    bill.templateTitle = "Guest Bill";
    bill.title = "Auto Print";
    // Lets events left from before run out, so that the three calls below count as one action. The
    // warning is held back until control returns to the event loop, which processEvents() stands
    // in for here and between the two halves of the test.
    QCoreApplication::processEvents();
    prompts.clear();
    // noPrinter() gives false each time, also for the two calls that show nothing, so a caller
    // learns that nothing was printed even when the clerk has already been told. The message names
    // the first document, the K.O.T.
    EXPECT_FALSE(noPrinter(kot));
    EXPECT_FALSE(noPrinter(copy));
    EXPECT_FALSE(noPrinter(bill));
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastTitle(), "Warning");
    EXPECT_EQ(prompts.lastText(), "No printer is set up on this workstation: the K.O.T was not printed.\n"
                                  "Set a default printer in the system's printer settings, then print it again.");
    QCoreApplication::processEvents();
    EXPECT_FALSE(noPrinter(bill));
    ASSERT_EQ(prompts.shown().size(), 2);
    // The bill is named by its template's title, "Guest Bill", and not by its own title, "Auto
    // Print", which would tell the clerk nothing.
    EXPECT_TRUE(prompts.lastText().contains("the Guest Bill was not printed")) << prompts.lastText().toStdString();
    EXPECT_FALSE(prompts.lastText().contains(".rpt"));
    // Leaves the once-only state behind with this test; otherwise a later test in the same process
    // could find its first warning held back.
    QCoreApplication::processEvents();
}

// A workbook's sheet is named by the request's sheet name where it gives one
// (the gift shop's report, whose preview keeps the title "House Keeping
// Report"), else by the title; written straight to a file or from a preview.
TEST_F(EngineTest, AWorkbooksSheetTakesTheRequestsSheetNameOverItsTitle)
{
    write("rptBill.rpt", kBill);
    QTemporaryDir out;
    ReportRequest r;
    r.templateName = "rptBill.rpt";
    r.selection = "SELECT * FROM tRptBill ORDER BY lineno";
    r.windowTitle = "House Keeping Report";
    r.sheetName = "Gift Shop Report";
    r.destination = Destination::Workbook;
    r.fileName = out.filePath("direct.xlsx");
    ASSERT_TRUE(ReportLaunch(r)) << prompts.lastText().toStdString();
    report::ReportDocument doc = report::render(r);
    // The sheet name must not leak into the document's title, which is still the window's. Only
    // the workbook written from the document takes the other name.
    EXPECT_EQ(doc.title, "House Keeping Report");
    doc.writeWorkbook(out.filePath("held.xlsx"));
    for (const char* file : {"direct.xlsx", "held.xlsx"}) {
        SCOPED_TRACE(file);
        const QString book = QString::fromUtf8(unzip(out.filePath(file))["xl/workbook.xml"]);
        EXPECT_TRUE(book.contains("name=\"Gift Shop Report\"")) << book.toStdString();
    }
}

namespace {

// Two printings of one template at once, each over rows whose columns stand
// in their own order: what each expression reads is its own rows' column.
const char* const kSharedParse = R"(title "Shared"
band detail
  column "=$room & '/' & $guest" "Stay" w=40
  column "=$nights * 2" "Twice" w=20
)";

}  // namespace

TEST_F(EngineTest, ATemplateIsParsedOnceWhileUnchangedAndReadAgainOnceEdited)
{
    write("rptShared.rpt", kSharedParse);
    const QString path = QDir(folder()).filePath(QStringLiteral("rptShared.rpt"));
    const Template first = loadTemplate(path);
    // The same text: the same parse, its expressions shared.
    const Template again = loadTemplate(path);
    ASSERT_EQ(first.bands.size(), again.bands.size());
    // The root nodes are compared by address: equal addresses mean one shared parse, where two
    // separate parses of the same text would merely look alike. Both templates are still held
    // here, so an address cannot have been freed and used again.
    EXPECT_EQ(first.bands[0].elements[0].value.root(), again.bands[0].elements[0].value.root());

    // Edited to a text of the same length: read and parsed again.
    QString edited = QString::fromLatin1(kSharedParse).replace(QStringLiteral("\"Shared\""), QStringLiteral("\"Edited\""));
    write("rptShared.rpt", edited);
    const Template changed = loadTemplate(path);
    EXPECT_EQ(changed.title, "Edited");
    EXPECT_NE(changed.bands[0].elements[0].value.root(), first.bands[0].elements[0].value.root());

    // Laid out on two threads at once over rows of different column orders.
    const RecordSet a({"room", "guest", "nights"}, {{101, "Rahim", 2}, {102, "Karim", 3}});
    const RecordSet b({"nights", "extra", "guest", "room"}, {{5, "x", "Nasreen", 201}});
    std::atomic<int> wrong{0};
    auto print = [&](const RecordSet& rows, const QString& expected) {
        // Repeated many times to give the two threads a real chance to overlap. Misses are only
        // counted here, in an atomic number as both threads add to it, and judged after both have
        // been joined.
        for (int i = 0; i < 200; ++i)
            if (!layoutReport(changed, rows, {}).text().contains(expected))
                ++wrong;
    };
    std::thread one(print, std::cref(a), QStringLiteral("102/Karim"));
    std::thread two(print, std::cref(b), QStringLiteral("201/Nasreen"));
    one.join();
    two.join();
    EXPECT_EQ(wrong.load(), 0);
    const QString t = layoutReport(changed, b, {}).text();
    EXPECT_TRUE(t.contains("201/Nasreen")) << t.toStdString();
    // The second column doubles the nights: 5 x 2 = 10. It shows that the number, too, is read
    // from this set's own first column.
    EXPECT_TRUE(t.contains("10")) << t.toStdString();
}
