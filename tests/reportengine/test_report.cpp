#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/reportlaunch.h"
#include "desktop/reportpreview.h"
#include "reportengine/reportschema.h"
#include "core/progress.h"
#include "desktop/ui.h"
#include "core/schema.h"
#include "support/testdb.h"
#include "support/reference.h"

#include <QDir>
#include <QLocale>
#include <limits>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMessageBox>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QProcess>
#include <QStandardPaths>
#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

// Readable QString values in failure messages.

using namespace hotel;
using namespace hotel::report;
using hotel::test::countedOnceShown;
using hotel::test::DbTest;
using hotel::test::settle;
using hotel::test::sourceReportsFolder;

namespace {

// A folder of templates written by the test, made the engine's Reports folder.
class ReportTest : public DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        setReportsFolder(m_folder.path());
        Database& d = database();
        using namespace schema;
        d.exec(createSql(table("tRptRoom", {integer("roomno"), text("rtype"), text("guest"), money("rent"),
                                            date("arrival")}),
                         d.dialect()));
        d.exec(createSql(table("tRptCharge", {integer("roomno"), text("item"), money("amount")}), d.dialect()));
        const QVector<Params> rooms = {
            {101, "DELUXE", "Karim Ahmed", 5000, QDate(2024, 3, 1)},
            {102, "DELUXE", "Anne O'Neil", 5500.5, QDate(2024, 3, 2)},
            {201, "SUITE", "Rahim Uddin", 12000, QDate(2024, 2, 28)},
            {103, "DELUXE", "Lee Chang", 4800, QDate(2024, 3, 1)},
        };
        for (const Params& p : rooms)
            d.exec("INSERT INTO tRptRoom VALUES(?, ?, ?, ?, ?)", p);
        d.exec("INSERT INTO tRptCharge VALUES(101, 'Laundry', 350)");
        d.exec("INSERT INTO tRptCharge VALUES(101, 'Minibar', 120)");
        d.exec("INSERT INTO tRptCharge VALUES(201, 'Restaurant', 2400)");
    }
    void TearDown() override
    {
        closePreviews();
        useReportDatabase(nullptr);
        closeReportDatabase();
        setPrintHandler(nullptr);
        setReportsFolder(QString());
        DbTest::TearDown();
    }

public:
    // `rows` charges "Item 1" ... to rooms numbered on from `firstRoom`, the
    // i-th of i times `amountStep`, in one transaction.
    void addCharges(int rows, int firstRoom, int amountStep = 1)
    {
        Transaction t(database());
        for (int i = 1; i <= rows; ++i)
            database().exec("INSERT INTO tRptCharge VALUES(?, ?, ?)",
                            {firstRoom + i, QString("Item %1").arg(i), i * amountStep});
        t.commit();
    }
    void write(const QString& name, const QString& text)
    {
        QFile f(m_folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream(&f) << text;
    }
    // Three thousand charges and their report rptCounted.rpt (the pages
    // counted at the head of each, the charges' number at the end, a rule
    // under each charge, so that its count takes its pages laid out): a
    // request for all of them, by room.
    ReportRequest countedCharges()
    {
        addCharges(3000, 3000);
        write("rptCounted.rpt", "band page-header\n  text \"Page {PageNumber} of {PageCount}\"\n  captions\n"
                                "band detail\n  columns auto\n  line\nband report-footer\n  text \"{count} charges\"\n");
        ReportRequest r;
        r.templateName = "rptCounted.rpt";
        r.selection = "SELECT roomno, item, amount FROM tRptCharge ORDER BY roomno";
        return r;
    }

    QString folder() const { return m_folder.path(); }
    Database& d() { return database(); }

private:
    QTemporaryDir m_folder;
};

const char* kGroupedTemplate = R"T(# rooms by type, with their charges
title "Rooms by type"
page A4 portrait
margins 10 10 10 10
font 9
group rtype

band report-header
  text "{forTitle}" align=center bold size=12
  row
  text "Hotel: {forHotel}"

band page-header
  text "Page {PageNumber} of {PageCount}" align=right
  row
  captions
  line

band group-header rtype
  text "Type: {$rtype}" bold

band detail
  column roomno "Room" w=15
  column guest "Guest" w=50
  column arrival "Arrival" w=25
  column rent "Rent" w=30 align=right format="#,##,##,##0.00" sum
  subreport rptChargeSub.rpt x=20 link=roomno:roomno

band group-footer rtype
  totals "Total {$rtype} ({count} rooms)" bold

band report-footer
  line
  totals "Grand total"
)T";

const char* kChargeSub = R"T(band detail
  column item "Item" w=40
  column amount "Amount" w=25 align=right format="0.00"
band report-footer
  text "Charges {count}, {sum:amount|#,##0.00} Tk. ({forCurrency})"
)T";

}  // namespace

namespace {

ReportRequest roomsRequest()
{
    ReportRequest r;
    r.templateName = "rptRooms.rpt";
    r.formula("forTitle", "Rooms in house").formula("forHotel", "Sea Pearl").formula("forCurrency", "BDT");
    r.selection = "SELECT * FROM tRptRoom ORDER BY roomno";
    r.subReport("rptChargeSub.rpt", "SELECT * FROM tRptCharge ORDER BY item");
    r.destination = Destination::None;
    return r;
}

QStringList lines(const QString& text) { return text.split('\n'); }

// The line of the text that begins with `start` (blanks at its left ignored).
QString lineStarting(const QString& text, const QString& start)
{
    for (const QString& l : lines(text))
        if (l.trimmed().startsWith(start))
            return l.simplified();
    return QString();
}

}  // namespace

TEST_F(ReportTest, GroupsSumsFormulasAndLinkedSubReportPrintAsText)
{
    write("rptRooms.rpt", kGroupedTemplate);
    write("rptChargeSub.rpt", kChargeSub);
    ASSERT_TRUE(run(roomsRequest())) << prompts.lastText().toStdString();
    EXPECT_TRUE(prompts.shown().isEmpty());
    const ReportDocument& doc = lastDocument();
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.title, "Rooms by type");
    const QString t = doc.pageText(0);

    // Report header first, then the page header with its captions.
    const QStringList ls = lines(t);
    EXPECT_EQ(ls.value(0).trimmed(), "Rooms in house");
    EXPECT_EQ(ls.value(1).trimmed(), "Hotel: Sea Pearl");
    EXPECT_EQ(ls.value(2).trimmed(), "Page 1 of 1");
    EXPECT_EQ(ls.value(3).simplified(), "Room Guest Arrival Rent");

    // Rows sorted into their groups (DELUXE before SUITE), dates and amounts formatted.
    EXPECT_LT(t.indexOf("Type: DELUXE"), t.indexOf("101"));
    EXPECT_LT(t.indexOf("103"), t.indexOf("Type: SUITE"));
    EXPECT_EQ(lineStarting(t, "102"), "102 Anne O'Neil 02-Mar-2024 5,500.50");
    EXPECT_EQ(lineStarting(t, "Total DELUXE"), "Total DELUXE (3 rooms) 15,300.50");
    EXPECT_EQ(lineStarting(t, "Total SUITE"), "Total SUITE (1 rooms) 12,000.00");
    EXPECT_EQ(lineStarting(t, "Grand total"), "Grand total 27,300.50");

    // The sub-report lists only the charges of its own room, under that room, and
    // sees the main report's formulas.
    const int r101 = t.indexOf("101 "), r102 = t.indexOf("102 ");
    EXPECT_GT(t.indexOf("Laundry"), r101);
    EXPECT_LT(t.indexOf("Minibar"), r102);
    EXPECT_EQ(lineStarting(t, "Laundry"), "Laundry 350.00");
    EXPECT_EQ(lineStarting(t, "Restaurant"), "Restaurant 2400.00");
    EXPECT_EQ(t.count("Charges 2, 470.00 Tk. (BDT)"), 1);
    EXPECT_EQ(t.count("Charges 0, 0.00 Tk. (BDT)"), 2);
    EXPECT_EQ(t.count("Charges 1, 2,400.00 Tk. (BDT)"), 1);
}

TEST_F(ReportTest, SelectionParametersAreBound)
{
    write("rptRooms.rpt", kGroupedTemplate);
    write("rptChargeSub.rpt", kChargeSub);
    ReportRequest r = roomsRequest();
    r.selection = "SELECT * FROM tRptRoom WHERE rtype = ? AND rent > ? ORDER BY roomno";
    r.params = {"deluxe", 4900};  // text compares without regard to case
    r.subReports.first().selection = "SELECT * FROM tRptCharge WHERE item <> ?";
    r.subReports.first().params = {"Minibar"};
    ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
    const QString t = lastDocument().text();
    EXPECT_TRUE(t.contains("Karim Ahmed"));
    EXPECT_TRUE(t.contains("Anne O'Neil"));
    EXPECT_FALSE(t.contains("Lee Chang"));
    EXPECT_FALSE(t.contains("Rahim Uddin"));
    EXPECT_FALSE(t.contains("Minibar"));
    EXPECT_TRUE(t.contains("Laundry"));
    EXPECT_EQ(lineStarting(t, "Grand total"), "Grand total 10,500.50");
    // An apostrophe in a value is a value, not SQL.
    r.params = {"x' OR '1'='1", 0};
    ASSERT_TRUE(run(r));
    EXPECT_FALSE(lastDocument().text().contains("Karim"));
}

TEST_F(ReportTest, PdfCarriesTheSameText)
{
    write("rptRooms.rpt", kGroupedTemplate);
    write("rptChargeSub.rpt", kChargeSub);
    ASSERT_TRUE(run(roomsRequest()));
    QTemporaryDir out;
    const QString pdf = out.filePath("rooms.pdf");
    lastDocument().writePdf(pdf);
    ASSERT_TRUE(QFileInfo(pdf).size() > 0);
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    p.start(tool, {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* s : {"Rooms in house", "Hotel: Sea Pearl", "Page 1 of 1", "Type: DELUXE", "Anne O'Neil",
                          "02-Mar-2024", "15,300.50", "Grand total", "27,300.50", "Charges 2, 470.00 Tk. (BDT)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << "\n" << text.toStdString();

    // A file that cannot be written is named.
    try {
        lastDocument().writePdf(out.filePath("no/such/folder/x.pdf"));
        ADD_FAILURE() << "no error";
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.message().contains("x.pdf"));
    }
}

TEST_F(ReportTest, FailuresAreShownNamingTheFileAndTheProgramGoesOn)
{
    struct Case {
        const char* what;
        std::function<void(ReportTest&)> prepare;
        QString expected;
    };
    const QString dir = folder();
    const QVector<Case> cases = {
        {"missing template", [](ReportTest&) {}, dir + "/rptRooms.rpt was not found"},
        {"unreadable template",
         [](ReportTest& t) { t.write("rptRooms.rpt", "page A4 portrait\nband detail\n  colum roomno\n"); },
         dir + "/rptRooms.rpt cannot be read (line 3: unknown statement 'colum')"},
        {"group band without group",
         [](ReportTest& t) { t.write("rptRooms.rpt", "band group-header rtype\n"); },
         "no group is declared on 'rtype'"},
        {"missing sub-template",
         [](ReportTest& t) { t.write("rptRooms.rpt", "band detail\n  subreport rptNowhere.rpt\n"); },
         dir + "/rptNowhere.rpt was not found"},
        {"selection refused",
         [](ReportTest& t) {
             t.write("rptRooms.rpt", "band detail\n  columns auto\n");
         },
         "The report rptRooms.rpt cannot read its data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(dir + "/rptRooms.rpt");
        c.prepare(*this);
        prompts.clear();
        ReportRequest r;
        r.templateName = "rptRooms.rpt";
        r.selection = QString(c.what) == "selection refused" ? "SELECT * FROM tNoSuchTable" : "SELECT * FROM tRptRoom";
        EXPECT_FALSE(run(r));
        prompts.expectError(c.expected);
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown()[0].title, "Error...");
        EXPECT_TRUE(prompts.lastText().contains(c.expected)) << prompts.lastText().toStdString();
        EXPECT_EQ(lastDocument().pageCount(), 0);
        EXPECT_TRUE(openPreviews().isEmpty());

        // The caller that asks for it gets the failure instead of the message.
        prompts.clear();
        r.throwOnError = true;
        EXPECT_THROW(run(r), ReportError);
        EXPECT_TRUE(prompts.shown().isEmpty());
    }
    // A name that is not a plain file name never reaches the file system.
    prompts.clear();
    ReportRequest r;
    r.templateName = "../../etc/passwd";
    prompts.expectError("is not the name of a report template");
    EXPECT_FALSE(run(r));
    EXPECT_TRUE(prompts.lastText().contains("is not the name of a report template"));
}

TEST_F(ReportTest, OwnConnectionSeesOnlyThisWorkstationsWorkRows)
{
    Database& d = database();
    d.setWorkstation("desk-A");
    d.exec(schema::createSql(schema::workTable("tblRptWork", {schema::text("fldName"), schema::integer("fldNo")}),
                             d.dialect()));
    auto other = connectAgain();
    other->setWorkstation("desk-B");
    WorkTable(d, "tblRptWork").insert({"fldName", "fldNo"}, {"mine one", 1});
    WorkTable(d, "tblRptWork").insert({"fldName", "fldNo"}, {"mine two", 2});
    WorkTable(*other, "tblRptWork").insert({"fldName", "fldNo"}, {"theirs", 3});

    // The engine reads through a connection of its own, opened from the report settings.
    G().ReportConnection = settings();
    Database& rd = reportDatabase();
    EXPECT_NE(&rd, &d);
    EXPECT_EQ(rd.workstation(), "desk-A");
    EXPECT_EQ(&reportDatabase(), &rd);  // opened once, then kept

    write("rptWork.rpt", "band detail\n  column fldName w=40\n  column fldNo w=10\n");
    WorkTable mine(d, "tblRptWork");
    ReportRequest r;
    r.templateName = "rptWork";
    r.selection = "SELECT fldName, fldNo FROM tblRptWork WHERE " + mine.condition() + " ORDER BY fldNo";
    r.params = mine.params();
    r.destination = Destination::None;
    ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
    const QString t = lastDocument().text();
    EXPECT_TRUE(t.contains("mine one"));
    EXPECT_TRUE(t.contains("mine two"));
    EXPECT_FALSE(t.contains("theirs"));
    closeReportDatabase();
}

TEST_F(ReportTest, ReportLaunchSetsThenResetsTheControl)
{
    write("rptCard.rpt", R"T(title "Card"
band report-header
  text "{forReportName}"
  row
  text "Guest: {forGname}"
  row
  text "Drop: {forFLT_ETD}"
  row
  text "Note: {$message}"
  subreport rptChargeSub.rpt
)T");
    write("rptChargeSub.rpt", kChargeSub);
    d().exec("CREATE TABLE tRptNote (message TEXT)");
    d().exec("INSERT INTO tRptNote VALUES('Sub Rooms: 301,303')");

    ReportControl cr;
    ReportRequest r;
    r.templateName = "rptCard.rpt";
    r.formula("forReportName", "REGISTRATION FORM")
        .formula("forGname", "Mr  Anne  O'Neil")
        .formula("forFLT_ETD", "YES")
        .formula("forFLT_ETD", "10:30 BG-147");  // the later slot holds
    r.selection = "SELECT * FROM tRptNote";
    r.windowTitle = "Registration Report";
    r.subReport("rptChargeSub.rpt", "SELECT * FROM tRptCharge WHERE roomno = ?", {201});
    r.destination = Destination::None;
    ASSERT_TRUE(ReportLaunch(cr, r)) << prompts.lastText().toStdString();

    const QString t = lastDocument().text();
    EXPECT_TRUE(t.contains("REGISTRATION FORM"));
    EXPECT_TRUE(t.contains("Guest: Mr  Anne  O'Neil"));
    EXPECT_TRUE(t.contains("Drop: 10:30 BG-147"));
    EXPECT_TRUE(t.contains("Note: Sub Rooms: 301,303"));
    EXPECT_TRUE(t.contains("Restaurant"));
    EXPECT_FALSE(t.contains("Laundry"));
    EXPECT_EQ(lastDocument().title, "Registration Report");
    // The engine was handed formula texts with the apostrophe doubled.
    EXPECT_EQ(lastRequest().formulas.value(1).value, "Mr  Anne  O'Neil");

    // Nothing carries into the next report of the same control.
    EXPECT_TRUE(cr.selection().isEmpty());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(cr.formula(i).isEmpty()) << i;
    EXPECT_TRUE(cr.subreportToChange().isEmpty());
    cr.setSubreportToChange("rptChargeSub.rpt");
    EXPECT_TRUE(cr.selection().isEmpty());
    cr.setSubreportToChange("");
    EXPECT_TRUE(cr.request().subReports.isEmpty());

    // Formula texts set slot by slot, as the forms write them.
    cr.setFormula(0, "forReportName='REGISTRATION FORM'");
    cr.setFormula(1, "forGname='" + SqlQuote("  D'Costa ") + "'");
    EXPECT_TRUE(cr.printReport());
    EXPECT_TRUE(lastDocument().text().contains("Guest: D'Costa"));
}

TEST_F(ReportTest, FormulaTextsReadBack)
{
    struct Case {
        QString text, name, value;
    };
    const QVector<Case> cases = {
        {"forTitle='Guest''s list'", "forTitle", "Guest's list"},
        {" forDate = '01-Mar-2024' ", "forDate", "01-Mar-2024"},
        {"forX=\"say \"\"hi\"\"\"", "forX", "say \"hi\""},
        {"forNumber=12.5", "forNumber", "12.5"},
        {"forEmpty=''", "forEmpty", ""},
    };
    for (const Case& c : cases) {
        QString n, v;
        ASSERT_TRUE(parseFormula(c.text, n, v)) << c.text.toStdString();
        EXPECT_EQ(n, c.name);
        EXPECT_EQ(v, c.value);
        if (c.text.contains('\'')) {
            QString n2, v2;
            ASSERT_TRUE(parseFormula(formulaText(c.name, c.value), n2, v2));
            EXPECT_EQ(v2, c.value);
        }
    }
    QString n, v;
    EXPECT_FALSE(parseFormula("no equals sign", n, v));
    EXPECT_FALSE(parseFormula("='x'", n, v));
}

TEST_F(ReportTest, LongListsRunOverPagesWithHeadersAndPageNumbers)
{
    setReportsFolder(sourceReportsFolder());
    addCharges(150, 1000, 10);
    ReportRequest r;
    r.templateName = "rptList.rpt";
    r.formula("forTitle", "All charges").formula("forDate", "01-Mar-2024");
    r.selection = "SELECT roomno, item, amount FROM tRptCharge WHERE roomno > ? ORDER BY roomno";
    r.params = {1000};
    r.destination = Destination::None;
    ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
    const ReportDocument& doc = lastDocument();
    const int n = doc.pageCount();
    ASSERT_GE(n, 3);
    int rows = 0;
    for (int p = 0; p < n; ++p) {
        const QString t = doc.pageText(p);
        SCOPED_TRACE(p);
        EXPECT_EQ(t.count(QString("Page %1 of %2").arg(p + 1).arg(n)), 2);  // page header and footer
        EXPECT_TRUE(t.contains(QRegularExpression("Roomno\\s+Item\\s+Amount")));
        EXPECT_EQ(t.contains("All charges"), p == 0);
        EXPECT_EQ(t.contains("Records: 150"), p == n - 1);
        rows += int(t.count(QRegularExpression("Item \\d+")));
    }
    EXPECT_EQ(rows, 150);
    // Every row of a page stays inside the printable area.
    for (const ReportPage& page : doc.pages)
        for (const ReportItem& it : page.items)
            EXPECT_LE(it.rect.bottom(), doc.pageSize.height() - doc.margins.bottom() + 0.01);
}

TEST_F(ReportTest, FreePlacedFieldsOneRecordPerPage)
{
    write("rptSlip.rpt", R"T(page 148x105 landscape
margins 8 8 8 8
band detail height=80 newpage-after
  box x=0 y=0 w=190 h=80
  text "Room" x=4 y=6 w=20 bold
  text "{$roomno}" x=30 y=6 w=20
  text "Guest" x=4 y=14 w=20 bold
  text "{$guest}" x=30 y=14 w=60
  text "Rent" x=100 y=14 w=20 bold
  text "{$rent}" x=120 y=14 w=30 align=right format="#,##,##,##0.00"
  text "Slip {RecordNumber} / page {PageNumber} of {PageCount}" x=4 y=70 w=100 size=7
)T");
    ReportRequest r;
    r.templateName = "rptSlip.rpt";
    r.selection = "SELECT * FROM tRptRoom ORDER BY roomno";
    r.destination = Destination::None;
    ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
    const ReportDocument& doc = lastDocument();
    EXPECT_DOUBLE_EQ(doc.pageSize.width(), 148);
    EXPECT_DOUBLE_EQ(doc.pageSize.height(), 105);
    ASSERT_EQ(doc.pageCount(), 4);
    const QString first = doc.pageText(0);
    EXPECT_EQ(lineStarting(first, "Room"), "Room 101");
    EXPECT_EQ(lineStarting(first, "Guest"), "Guest Karim Ahmed Rent 5,000.00");
    EXPECT_EQ(lineStarting(doc.pageText(3), "Slip"), "Slip 4 / page 4 of 4");
    EXPECT_EQ(lineStarting(doc.pageText(3), "Room"), "Room 201");
}

TEST_F(ReportTest, ValuesAndCaptionsFormatAsTheReportsShowThem)
{
    struct Case {
        QVariant value;
        QString format, shown;
    };
    const QVector<Case> cases = {
        {1234567.5, "#,##,##,##0.00", "12,34,567.50"},
        {1234567, "#,##,##,##0", "12,34,567"},
        {2.675, "0.00", "2.68"},      // the decimal text 2.675, a half away from zero
        {2.665, "0.00", "2.67"},
        {1234.5, "0", "1235"},
        {"5000", "#######0.00", "5000.00"},
        {-1500.25, "#,##,##,##0.00", "-1,500.25"},
        {12.34567, "0.000", "12.346"},
        {"N/A", "0.00", "N/A"},
        {QVariant(), "0.00", ""},
        {QDate(2024, 2, 29), "", "29-Feb-2024"},
        {"2024-02-29", "", "29-Feb-2024"},
        {"2024-02-29 00:00:00", "MM/dd/yyyy", "02/29/2024"},
        {QDateTime(QDate(2024, 2, 29), QTime(14, 5)), "", "29-Feb-2024 14:05"},
        {"12:00:00", "", "12:00:00"},
        // Texts of digits that are no dates show as they are.
        {"202501010001", "", "202501010001"},
        {"2025/01/01 10", "", "2025/01/01 10"},
        {"2025-1-01-10", "", "2025-1-01-10"},
        {"  2024-02-29  ", "", "29-Feb-2024"},
        {"  2024-02-29 10:30", "dd/MM/yyyy HH:mm", "29/02/2024 10:30"},
        {101, "", "101"},
        {100.25, "", "100.25"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatValue(c.value, c.format), c.shown) << c.value.toString().toStdString() << " "
                                                           << c.format.toStdString();
    EXPECT_EQ(captionOf("fldGuestName"), "Guest Name");
    EXPECT_EQ(captionOf("room_no"), "Room No");
    EXPECT_EQ(captionOf("roomno"), "Roomno");
    EXPECT_EQ(captionOf("Passport_No"), "Passport No");
}

// Whole numbers and dates are spelled out directly (a list prints one on
// each row), and the last dates a thread showed are kept by their day:
// the texts are those Qt's own formatting gives, to the bounds of their
// types and for dates that share a place among the kept ones.
TEST(ReportFormat, WholeNumbersAndDatesSpelledDirectlyShowAsQtShowsThem)
{
    for (qint64 n : {qint64(0), qint64(7), qint64(-7), qint64(101), qint64(-1000000),
                     std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()}) {
        EXPECT_EQ(formatValue(QVariant(qlonglong(n))), QString::number(n));
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
            EXPECT_EQ(formatValue(QVariant(int(n))), QString::number(n));
        }
    }
    EXPECT_EQ(formatValue(QVariant(std::numeric_limits<int>::min())), QString::number(std::numeric_limits<int>::min()));
    const QDate first(2024, 1, 1);
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 64; ++i) {
            // Days 16 apart share a place; shown one after the other, each keeps its own text.
            const QDate d = first.addDays((i % 2) * 16 + (i / 2) * 37);
            EXPECT_EQ(formatValue(QVariant(d)), QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")));
            EXPECT_EQ(formatValue(QVariant(d), QStringLiteral("dd-MMM-yyyy")), formatValue(QVariant(d)));
        }
    EXPECT_EQ(formatValue(QVariant(QDate())), QString());
}

TEST(ReportFormat, NumbersAndDatesShowAsTheProgramShowsThemEverywhere)
{
    // The report's own number texts follow the program's rounding to the last
    // case: halves of the decimal text to even, lakh groups, signs of zeros.
    QVector<double> values = {0, -0.0, 0.005, 0.015, 0.025, -0.005, 2.675, 2.665, 1234567.5, 999999.995, -999.995,
                              0.5, 1.5, 2.5, -2.5, 99.99999, 1e15, 123456789012.345, 1e-7, 7, -7, 0.125, 0.375};
    quint32 seed = 12345;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed;
    };
    for (int i = 0; i < 5000; ++i) {
        const double cents = double(qint32(next())) / 100.0;
        values << cents << cents / 10.0 << cents * 1000.0 << double(next() % 100000) + 0.005 * (next() % 3)
               << double(qint32(next())) / 8.0;
    }
    for (double v : values) {
        SCOPED_TRACE(QString::number(v, 'g', 17).toStdString());
        ASSERT_EQ(formatValue(v, "#,##,##,##0.00"), FormatMoneyGrouped(v));
        ASSERT_EQ(formatValue(v, "#,##,##,##0"), FormatWholeGrouped(v));
        ASSERT_EQ(formatValue(v, "0.00"), FormatMoney(v));
        ASSERT_EQ(formatValue(v, "#######0.00"), FormatMoney(v));
        ASSERT_EQ(formatValue(v, "0"), FormatWhole(v));
        ASSERT_EQ(formatValue(v, "0.0000"), FormatRate(v));
    }
    for (QDate d(1, 1, 1); d.year() < 3000; d = d.addDays(d.year() < 1890 ? 997 : 1)) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        ASSERT_EQ(formatValue(d), LongDate(d));
        ASSERT_EQ(formatValue(d, "dd-MMM-yyyy"), LongDate(d));
    }
    EXPECT_EQ(formatValue(QDate(), "dd-MMM-yyyy"), "");
}

TEST_F(ReportTest, ShippedTemplatesReadAndPrintWithoutRows)
{
    setReportsFolder(sourceReportsFolder());
    const QStringList files = QDir(sourceReportsFolder()).entryList({"*.rpt"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& f : files) {
        SCOPED_TRACE(f.toStdString());
        Template t;
        ASSERT_NO_THROW(t = loadTemplate(QDir(sourceReportsFolder()).filePath(f)));
        if (!t.query.isEmpty())
            continue;  // reads a table of its own
        ReportRequest r;
        r.templateName = f;
        r.destination = Destination::None;
        r.throwOnError = true;
        for (const QString& sub : t.subReports())
            r.subReport(sub, "SELECT 1 AS x WHERE 1 = 0");
        EXPECT_NO_THROW(run(r));
        EXPECT_GE(lastDocument().pageCount(), 1);
    }
}

TEST_F(ReportTest, PreviewOpensMaximisedPagesAndSavesPdf)
{
    setReportsFolder(sourceReportsFolder());
    addCharges(120, 2000);
    QMdiArea area;
    area.resize(1000, 800);
    area.show();
    forms::setMdiArea(&area);
    ReportRequest r;
    r.templateName = "rptList.rpt";
    r.formula("forTitle", "Charges");
    r.selection = "SELECT item, amount FROM tRptCharge WHERE roomno > ? ORDER BY roomno";
    r.params = {2000};
    r.windowTitle = "Report";
    ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
    ASSERT_EQ(openPreviews().size(), 1);
    frmReportPreview* p = openPreviews().first();
    auto* sub = qobject_cast<QMdiSubWindow*>(p->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(p->windowTitle(), "Report");
    // Counted as its rows were read: once its first page has shown, the
    // count is on it.
    ASSERT_TRUE(countedOnceShown(p));
    ASSERT_TRUE(p->complete());
    ASSERT_GE(p->pageCount(), 2);
    EXPECT_EQ(p->lblPage->text(), QString("Page 1 of %1").arg(p->pageCount()));
    EXPECT_FALSE(p->cmdPrevious->isEnabled());
    p->cmdNext_Click();
    EXPECT_EQ(p->currentPage(), 1);
    p->cmdLast_Click();
    EXPECT_EQ(p->currentPage(), p->pageCount() - 1);
    EXPECT_FALSE(p->cmdNext->isEnabled());
    p->cmdNext_Click();
    EXPECT_EQ(p->currentPage(), p->pageCount() - 1);
    p->cmdFirst_Click();
    EXPECT_EQ(p->currentPage(), 0);
    const QSize before = p->picPage->size();
    // The page is drawn when it shows: white paper with the page's text on
    // it, the pixels of the page drawn alone.
    const QImage shown = p->picPage->grab().toImage();
    ASSERT_EQ(shown.size(), before);
    const ReportPage* first = p->report().pageBeforeCount(0);
    ASSERT_NE(first, nullptr);
    QImage direct(before, shown.format());
    direct.fill(Qt::white);
    {
        QPainter painter(&direct);
        paintPage(painter, *first, p->pixelsPerMm());
    }
    EXPECT_TRUE(shown == direct);
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::white));
    int inked = 0;
    for (int y = 0; y < shown.height(); y += 2)
        for (int x = 0; x < shown.width(); x += 2)
            inked += shown.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_GT(inked, 0);
    p->cmdZoomIn_Click();
    EXPECT_GT(p->picPage->width(), before.width());
    p->setZoom(100);
    EXPECT_DOUBLE_EQ(p->zoom(), 4.0);

    QTemporaryDir out;
    EXPECT_TRUE(p->saveAsPdf(out.filePath("list.pdf")));
    EXPECT_GT(QFileInfo(out.filePath("list.pdf")).size(), 0);
    // From the button: the file name comes from the dialog.
    const QString chosen = out.filePath("chosen.pdf");
    prompts.onDialog([&](QDialog& dlg) {
        auto& fd = dynamic_cast<QFileDialog&>(dlg);
        fd.selectFile(chosen);
        return int(QDialog::Accepted);
    });
    p->cmdSavePdf_Click();
    EXPECT_TRUE(QFileInfo::exists(chosen));
    // Print: a cancelled printer dialog prints nothing and says nothing.
    p->cmdPrint_Click();
    EXPECT_EQ(prompts.shown().last().kind, "dialog");
    EXPECT_EQ(prompts.shown().last().title, "Print");

    // The same report again replaces its preview; closing ends them.
    ASSERT_TRUE(run(r));
    EXPECT_EQ(openPreviews().size(), 1);
    closePreviews();
    EXPECT_TRUE(openPreviews().isEmpty());
    forms::setMdiArea(nullptr);
}

TEST_F(ReportTest, ThePreviewLaysOutAPageWhenItIsReachedAndKeepsOnlyTheLastFew)
{
    addCharges(3000, 3000);
    write("rptPlain.rpt", "band page-header\n  captions\nband detail\n  columns auto\nband page-footer\n  text \"Page {PageNumber}\"\n"
                          "band report-footer\n  text \"End of the list\"\n");
    write("rptCounted.rpt", "band page-header\n  text \"Page {PageNumber} of {PageCount}\"\n  captions\nband detail\n"
                            "  columns auto\n");
    // Grouped with its totals: held whole, laid out at its end, paused all the same.
    write("rptSorted.rpt", "group item desc\nband page-header\n  captions\nband detail\n"
                           "  column item w=40\n  column amount w=30 align=right sum\nband group-footer item\n"
                           "  totals \"Item total\"\nband report-footer\n  totals \"Grand total\"\n");
    const QString selection = "SELECT roomno, item, amount FROM tRptCharge ORDER BY roomno";
    for (const char* name : {"rptPlain.rpt", "rptCounted.rpt", "rptSorted.rpt"}) {
        SCOPED_TRACE(name);
        ReportRequest r;
        r.templateName = name;
        r.selection = selection;
        r.destination = Destination::None;
        ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
        const ReportDocument whole = lastDocument();
        ASSERT_GE(whole.pageCount(), 40);

        r.destination = Destination::Preview;
        ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
        ASSERT_EQ(openPreviews().size(), 1);
        frmReportPreview* p = openPreviews().first();
        const int cache = p->report().cacheSize();
        ASSERT_LT(cache, whole.pageCount() / 2);
        const bool counted = QString(name) == "rptCounted.rpt";
        if (counted) {
            // Laid out beside its read: once the first page has shown, the
            // count is the whole report's, the first pages kept with the
            // count filled in.
            ASSERT_TRUE(countedOnceShown(p));
            EXPECT_TRUE(p->complete());
            EXPECT_EQ(p->pageCount(), whole.pageCount());
            EXPECT_EQ(p->lblPage->text(), QString("Page 1 of %1").arg(whole.pageCount()));
            EXPECT_EQ(pageText(*p->report().pageBeforeCount(0), p->report().margins()), whole.pageText(0));
            EXPECT_LE(p->report().pagesHeld(), cache);
        }
        EXPECT_EQ(p->pageText(0), whole.pageText(0));
        EXPECT_TRUE(p->cmdNext->isEnabled());
        if (counted) {
            EXPECT_TRUE(p->complete());
            EXPECT_EQ(p->pageCount(), whole.pageCount());
        } else {
            // Only what was reached is laid out; the label says more may come.
            EXPECT_FALSE(p->complete());
            EXPECT_LT(p->pageCount(), whole.pageCount());
            EXPECT_EQ(p->lblPage->text(), QString("Page 1 of %1...").arg(p->pageCount()));
        }
        // Paged to the end one page at a time: each page as the whole report
        // has it, never more than the cache's pages held.
        for (int page = 1; page < whole.pageCount(); ++page) {
            p->cmdNext_Click();
            ASSERT_EQ(p->currentPage(), page);
            ASSERT_LE(p->report().pagesHeld(), cache);
            ASSERT_EQ(p->pageText(page), whole.pageText(page)) << "page " << page + 1;
        }
        EXPECT_TRUE(p->complete());
        EXPECT_EQ(p->pageCount(), whole.pageCount());
        EXPECT_FALSE(p->cmdNext->isEnabled());
        p->cmdNext_Click();
        EXPECT_EQ(p->currentPage(), whole.pageCount() - 1);
        EXPECT_EQ(p->lblPage->text(), QString("Page %1 of %1").arg(whole.pageCount()));
        // Back to the start: the first page is laid out again, the same as before.
        p->cmdFirst_Click();
        EXPECT_EQ(p->pageText(0), whole.pageText(0));
        EXPECT_LE(p->report().pagesHeld(), cache);
        // Printing, PDF and the exports run a pass of their own, whole.
        EXPECT_EQ(p->text(), whole.text());
        EXPECT_LE(p->report().pagesHeld(), cache);
        EXPECT_EQ(lastDocument().text(), whole.text());
        // Printed again while it is open on its last page: the same window
        // shows the new pages from the first, counted as before.
        QPointer<frmReportPreview> shown = p;
        p->cmdLast_Click();
        ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
        ASSERT_EQ(openPreviews().size(), 1);
        EXPECT_EQ(openPreviews().first(), shown.data());
        EXPECT_EQ(p->currentPage(), 0);
        EXPECT_TRUE(countedOnceShown(p));
        EXPECT_EQ(p->pageText(0), whole.pageText(0));
        p->cmdLast_Click();
        EXPECT_EQ(p->currentPage(), whole.pageCount() - 1);
        EXPECT_EQ(p->lblPage->text(), QString("Page %1 of %1").arg(whole.pageCount()));
        closePreviews();
    }

    // The last page straight from the first.
    ReportRequest r;
    r.templateName = "rptPlain.rpt";
    r.selection = selection;
    ASSERT_TRUE(run(r));
    frmReportPreview* p = openPreviews().first();
    p->cmdLast_Click();
    EXPECT_TRUE(p->complete());
    EXPECT_EQ(p->currentPage(), p->pageCount() - 1);
    EXPECT_TRUE(p->pageText(p->currentPage()).contains("End of the list"));
    EXPECT_LE(p->report().pagesHeld(), p->report().cacheSize());
    QTemporaryDir out;
    EXPECT_TRUE(p->saveAsPdf(out.filePath("all.pdf")));
    EXPECT_GT(QFileInfo(out.filePath("all.pdf")).size(), 0);
    EXPECT_TRUE(p->saveAsCsv(out.filePath("all.csv")));
    QFile csv(out.filePath("all.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The captions, the rows and the report footer's line.
    EXPECT_EQ(csv.readAll().count('\n'), 1 + variantNumber(database().scalar("SELECT COUNT(*) FROM tRptCharge")) + 1);
}

// What each widget of the previews paints while the events are delivered:
// its paints' areas, by the widget.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const QList<frmReportPreview*>& previews)
    {
        for (frmReportPreview* p : previews) {
            p->installEventFilter(this);
            for (QWidget* w : p->findChildren<QWidget*>())
                w->installEventFilter(this);
        }
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted[o] += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
    // The pixels painted, each once however often.
    static qint64 area(const QRegion& r)
    {
        qint64 a = 0;
        for (const QRect& part : r)
            a += qint64(part.width()) * part.height();
        return a;
    }
    QHash<QObject*, QRegion> painted;
};

// Two reports printed one after the other, as the police reports are, and
// printed again: the one sent back is not drawn again at all, the one brought
// forward draws its new page once and, once its count comes in, only the
// lines that show the count; a page that shows no count is not drawn again
// for it.
TEST_F(ReportTest, APreviewDrawsAgainOnlyWhatItsNextPrintChanges)
{
    addCharges(300, 3000);
    write("rptCounted.rpt", "band page-header\n  text \"Page {PageNumber} of {PageCount}\"\n  captions\nband detail\n"
                            "  columns auto\nband page-footer\n  text \"Page {PageNumber} of {PageCount}\"\n");
    // Its count is printed at its end alone.
    write("rptPlain.rpt", "band page-header\n  captions\nband detail\n  columns auto\nband page-footer\n"
                          "  text \"Page {PageNumber}\"\nband report-footer\n  text \"{PageCount} pages\"\n");
    auto print = [&](const char* name) {
        ReportRequest r;
        r.templateName = name;
        r.selection = "SELECT roomno, item, amount FROM tRptCharge ORDER BY roomno";
        EXPECT_TRUE(run(r)) << prompts.lastText().toStdString();
        for (frmReportPreview* p : openPreviews())
            EXPECT_TRUE(countedOnceShown(p));
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    };
    auto previewOf = [](const char* name) -> frmReportPreview* {
        for (frmReportPreview* p : openPreviews())
            if (p->templateName() == name)
                return p;
        return nullptr;
    };
    print("rptCounted.rpt");
    print("rptPlain.rpt");
    frmReportPreview* counted = previewOf("rptCounted.rpt");
    frmReportPreview* plain = previewOf("rptPlain.rpt");
    ASSERT_TRUE(counted && plain);
    const qint64 pageShown = PaintWatch::area(QRegion(counted->picPage->visibleRegion()));
    ASSERT_GT(pageShown, 10000);

    {
        SCOPED_TRACE("the counted report again");
        PaintWatch watch({counted, plain});
        print("rptCounted.rpt");
        // The one sent back draws nothing; the window brought forward draws
        // no frame, bar or button but those whose text or state changed.
        for (QObject* o : watch.painted.keys())
            EXPECT_FALSE(o == plain || o->parent() == plain || plain->isAncestorOf(qobject_cast<QWidget*>(o)))
                << o->metaObject()->className() << " " << o->objectName().toStdString();
        // (The window's own paint is the page label's background.)
        const QSize label = counted->lblPage->size();
        EXPECT_LE(PaintWatch::area(watch.painted.value(counted)), 2 * label.width() * label.height());
        EXPECT_FALSE(watch.painted.contains(counted->cmdPrint));
        EXPECT_FALSE(watch.painted.contains(counted->cmdClose));
        // The page once whole, then its two count lines: far less than a
        // second page.
        const qint64 page = PaintWatch::area(watch.painted.value(counted->picPage));
        EXPECT_GE(page, pageShown);
        EXPECT_LT(page, pageShown + pageShown / 4);
    }
    {
        SCOPED_TRACE("the plain report again");
        PaintWatch watch({counted, plain});
        int pagePaints = 0;
        struct Count : QObject {
            int& n;
            explicit Count(int& c) : n(c) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                n += e->type() == QEvent::Paint;
                return false;
            }
        } count(pagePaints);
        plain->picPage->installEventFilter(&count);
        print("rptPlain.rpt");
        plain->picPage->removeEventFilter(&count);
        // Its page shows no count: drawn once, not again when the count comes.
        EXPECT_EQ(pagePaints, 1);
        EXPECT_TRUE(plain->complete());
        EXPECT_FALSE(watch.painted.contains(counted->picPage));
    }
    closePreviews();
}

// A report that counts its pages is laid out on a thread of its own as its
// rows are read: the preview shows its first page while that layout ends,
// and once shown it is counted. What that pass laid out stands only where it
// is what a pass over the rows read lays out: where the first rows typed a
// column otherwise than all of them do, or the pass failed, it is let go and
// the preview counts after its first paint.
TEST_F(ReportTest, ACountedReportIsLaidOutBesideItsReadAsTheRowsReadLayItOut)
{
    countedCharges();
    write("rptCountedFixed.rpt", "band page-header\n  text \"Page {PageNumber} of {PageCount}\"\n  captions\n"
                                 "band detail\n  column roomno \"Room\" w=20\n  column day \"Day\" w=30\n"
                                 "  column amount \"Amount\" w=30 align=right\n  line\n");
    write("rptDeepCounted.rpt", "band page-header\n  text \"Page {PageNumber} of {PageCount}\"\nband detail\n"
                                "  column roomno\n  subreport rptDeepCounted.rpt visible=\"$roomno > 5000\"\n");
    struct Case {
        const char* what;
        const char* templateName;
        const char* selection;
        bool countedWithTheRead;
        const char* error;  // the failure shown once the first page has painted
    };
    const Case cases[] = {
        {"typed alike", "rptCounted.rpt", "SELECT roomno, item, amount FROM tRptCharge ORDER BY roomno", true, nullptr},
        // A date for the first 400 rows, then a text: all the rows make the
        // column a text, the first rows a date.
        {"typed otherwise by the first rows", "rptCounted.rpt",
         "SELECT roomno, CASE WHEN roomno < 3400 THEN '2024-03-01' ELSE 'none' END AS day, amount "
         "FROM tRptCharge ORDER BY roomno",
         false, nullptr},
        // Columns of their own widths: begun once every column has shown a
        // value, here the day's from the fortieth row; a column still empty
        // after the first 64 rows (the day's until the hundredth) begins it
        // all the same, typed otherwise than all the rows type it.
        {"typed alike, begun once every column showed a value", "rptCountedFixed.rpt",
         "SELECT roomno, CASE WHEN roomno < 3040 THEN NULL ELSE '2024-03-01' END AS day, amount "
         "FROM tRptCharge ORDER BY roomno",
         true, nullptr},
        {"a column empty past the first rows of a report begun early", "rptCountedFixed.rpt",
         "SELECT roomno, CASE WHEN roomno < 3100 THEN NULL ELSE '2024-03-01' END AS day, amount "
         "FROM tRptCharge ORDER BY roomno",
         false, nullptr},
        {"typed otherwise by the first rows of a report begun early", "rptCountedFixed.rpt",
         "SELECT roomno, CASE WHEN roomno < 3040 THEN '2024-03-01' ELSE 'none' END AS day, amount "
         "FROM tRptCharge ORDER BY roomno",
         false, nullptr},
        {"failing on a later row", "rptDeepCounted.rpt",
         "SELECT roomno FROM tRptCharge WHERE roomno > 3000 ORDER BY roomno", false, "nested too deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportRequest r;
        r.templateName = c.templateName;
        r.selection = c.selection;
        if (c.error)
            r.subReport(c.templateName, "SELECT roomno FROM tRptCharge WHERE roomno > 5990");
        ReportDocument whole;
        if (!c.error) {
            r.destination = Destination::None;
            ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
            whole = lastDocument();
            ASSERT_GE(whole.pageCount(), 40);
        }
        r.destination = Destination::Preview;
        ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
        ASSERT_EQ(openPreviews().size(), 1);
        frmReportPreview* p = openPreviews().first();
        if (c.countedWithTheRead) {
            // Laid out beside its read, which the first page shows before
            // that layout ends: once shown, the pass the read laid out is
            // kept, counted, and its first pages kept with the count filled in.
            EXPECT_TRUE(p->report().settle());
            QApplication::processEvents();
            ASSERT_TRUE(countedOnceShown(p));
            EXPECT_TRUE(p->complete());
            EXPECT_EQ(p->lblPage->text(), QString("Page 1 of %1").arg(whole.pageCount()));
            EXPECT_LE(p->report().pagesHeld(), p->report().cacheSize());
        } else {
            // The first page shows before the count: nothing after it laid
            // out, and its count drawn as nothing, never as a wrong number
            // or a mark.
            EXPECT_TRUE(p->countToCome());
            EXPECT_FALSE(p->complete());
            EXPECT_EQ(p->lblPage->text(), "Page 1 of ...");
            const ReportPage* first = p->report().pageBeforeCount(0);
            ASSERT_NE(first, nullptr);
            const QString before = pageText(*first, p->report().margins());
            EXPECT_EQ(lineStarting(before, "Page 1 of"), "Page 1 of");
            EXPECT_FALSE(before.contains(QChar(0xE001)));
        }
        const QImage drawn = p->picPage->grab().toImage();
        if (c.error) {
            prompts.clear();
            for (int i = 0; i < 200 && prompts.shown().isEmpty(); ++i)
                QApplication::processEvents(QEventLoop::AllEvents, 10);
            prompts.expectError(c.error);
            ASSERT_EQ(prompts.shown().size(), 1);
            EXPECT_EQ(p->lblPage->text(), "Page 1 of ...");
            EXPECT_EQ(p->currentPage(), 0);
            closePreviews();
            continue;
        }
        // Once the page has shown, the rest is counted: the count is the
        // whole report's, filled into the page, which is drawn again.
        ASSERT_TRUE(countedOnceShown(p));
        EXPECT_EQ(p->lblPage->text(), QString("Page 1 of %1").arg(whole.pageCount()));
        if (!c.countedWithTheRead) {
            EXPECT_NE(p->picPage->grab().toImage(), drawn);
        }
        // The window's own pixels show the page as it is drawn.
        QApplication::processEvents();
        if (auto* shown = dynamic_cast<QImage*>(p->window()->backingStore()->paintDevice())) {
            const QRect visible = p->picPage->visibleRegion().boundingRect();
            ASSERT_FALSE(visible.isEmpty());
            const QImage expected = p->picPage->grab(visible).toImage().convertToFormat(shown->format());
            EXPECT_TRUE(shown->copy(visible.translated(p->picPage->mapTo(p->window(), QPoint(0, 0)))) == expected);
        }
        // Every page as the rows read lay it out, the kept first ones and
        // those laid out again past them.
        for (int page = 0; page < whole.pageCount(); ++page)
            ASSERT_EQ(p->pageText(page), whole.pageText(page)) << "page " << page + 1;
        p->cmdFirst_Click();
        EXPECT_EQ(p->pageText(0), whole.pageText(0));
        closePreviews();
    }
}

// A list counted from its rows is counted on the caller's thread from the
// rows read, when its first page is asked for: once it is open nothing is
// counted or laid out yet, and its first page comes with the whole count.
// The count is the whole layout's, a row that goes the general way among
// them, and where the first rows type a column otherwise than all of them
// do, the count and the pages follow all of them.
TEST_F(ReportTest, AListCountedFromItsRowsIsCountedWithItsFirstPage)
{
    addCharges(3000, 3000);
    write("rptListed.rpt", "band page-header\n  text \"Page {PageNumber} of {PageCount}\"\n  captions\n"
                           "band detail\n  column roomno w=20\n  column item w=40\n  column amount w=30 align=right\n"
                           "band report-footer\n  text \"{count} charges\"\n");
    struct Case {
        const char* name;
        QString selection;
        Params params;
    };
    const QVector<Case> cases = {
        {"plain rows", "SELECT roomno, item, amount FROM tRptCharge ORDER BY roomno", {}},
        {"a text of two lines every 97 rooms",
         "SELECT roomno, CASE WHEN roomno % 97 = 0 THEN ? ELSE item END AS item, amount FROM tRptCharge ORDER BY roomno",
         {QStringLiteral("two\nlines")}},
        {"a short list", "SELECT roomno, item, amount FROM tRptCharge ORDER BY roomno LIMIT 400", {}},
        {"dates in the first rows, texts after",
         "SELECT roomno, CASE WHEN roomno < 5000 THEN ? ELSE item END AS item, amount FROM tRptCharge ORDER BY roomno",
         {QStringLiteral("2024-03-01")}},
        // Dates and times read as texts: the count types them as all the
        // rows decide, and every pass after it types the rows held alike.
        {"dates in every row",
         "SELECT roomno, CASE WHEN roomno % 2 = 0 THEN ? ELSE ? END AS item, amount FROM tRptCharge ORDER BY roomno",
         {QStringLiteral("2024-03-01"), QStringLiteral("2024-02-29")}},
        {"dates and times in every row",
         "SELECT roomno, CASE WHEN roomno % 2 = 0 THEN ? ELSE ? END AS item, amount FROM tRptCharge ORDER BY roomno",
         {QStringLiteral("2024-03-01 10:30:00"), QStringLiteral("2024-03-02 00:00:00")}},
    };
    QTemporaryDir out;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportRequest r;
        r.templateName = "rptListed.rpt";
        r.selection = c.selection;
        r.params = c.params;
        r.destination = Destination::None;
        ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
        const ReportDocument whole = lastDocument();
        ASSERT_GE(whole.pageCount(), 5);
        const auto paged = PagedReport::open(r, PagedReport::kPagesKept, true);
        EXPECT_FALSE(paged->complete());
        EXPECT_EQ(paged->pagesHeld(), 0);
        EXPECT_EQ(paged->pageText(0), whole.pageText(0));
        EXPECT_TRUE(paged->complete());
        EXPECT_EQ(paged->pageCount(), whole.pageCount());
        for (int page : {1, whole.pageCount() / 2, whole.pageCount() - 1})
            EXPECT_EQ(paged->pageText(page), whole.pageText(page)) << "page " << page + 1;
        // A file of the rows held is the file the read writes.
        paged->writeCsv(out.filePath("held.csv"));
        exportReport(r, Destination::Csv, out.filePath("read.csv"));
        QFile held(out.filePath("held.csv")), read(out.filePath("read.csv"));
        ASSERT_TRUE(held.open(QIODevice::ReadOnly) && read.open(QIODevice::ReadOnly));
        EXPECT_EQ(held.readAll(), read.readAll());
    }
}

// A preview printed again whose count comes in while its page paints: the
// label, fixed at the size of the longest it says, lays nothing out again,
// and is drawn once, with the count, where the window shows it.
// A list of one line a row has its pages counted from its rows once they
// are read: its first page shows with the whole count, and no page but the
// first is laid out for it.
TEST_F(ReportTest, AListOfOneLineARowShowsItsCountWithItsFirstPage)
{
    addCharges(3000, 3000);
    write("rptCountedList.rpt", "band page-header\n  text \"Page {PageNumber} of {PageCount}\"\n  captions\n"
                                "band detail\n  columns auto\nband report-footer\n  text \"{count} charges\"\n");
    ReportRequest r;
    r.templateName = "rptCountedList.rpt";
    r.selection = "SELECT roomno, item, amount FROM tRptCharge ORDER BY roomno";
    r.destination = Destination::None;
    ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
    const ReportDocument whole = lastDocument();
    ASSERT_GE(whole.pageCount(), 40);
    r.destination = Destination::Preview;
    ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
    ASSERT_EQ(openPreviews().size(), 1);
    frmReportPreview* p = openPreviews().first();
    EXPECT_FALSE(p->countToCome());
    EXPECT_TRUE(p->complete());
    EXPECT_EQ(p->lblPage->text(), QString("Page 1 of %1").arg(whole.pageCount()));
    EXPECT_EQ(p->report().pagesHeld(), 1);
    EXPECT_EQ(p->report().pageText(0), whole.pageText(0));
    EXPECT_EQ(p->report().pageText(whole.pageCount() - 1), whole.pageText(whole.pageCount() - 1));
    closePreviews();
}

TEST_F(ReportTest, APreviewPrintedAgainDrawsItsLabelOnceWithTheCountThatCameDuringItsPaint)
{
    ReportRequest r = countedCharges();
    ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
    ASSERT_EQ(openPreviews().size(), 1);
    frmReportPreview* p = openPreviews().first();
    ASSERT_TRUE(countedOnceShown(p));
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QSize label = p->lblPage->size();
    struct Count : QObject {
        int paints = 0, layouts = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            paints += e->type() == QEvent::Paint;
            layouts += e->type() == QEvent::LayoutRequest;
            return false;
        }
    } label_, window_;
    p->lblPage->installEventFilter(&label_);
    p->installEventFilter(&window_);
    // Half the rows: another count than the label showed.
    const int before = p->pageCount();
    r.selection = "SELECT roomno, item, amount FROM tRptCharge ORDER BY roomno LIMIT 1500";
    ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
    ASSERT_EQ(openPreviews().first(), p);
    EXPECT_EQ(p->lblPage->text(), "Page 1 of ...");
    // The layout beside the read ends before the page paints.
    EXPECT_TRUE(p->report().settle());
    QApplication::processEvents();
    EXPECT_FALSE(p->countToCome());
    ASSERT_LT(p->pageCount(), before);
    const QString counted = QString("Page 1 of %1").arg(p->pageCount());
    EXPECT_EQ(p->lblPage->text(), counted);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    p->lblPage->removeEventFilter(&label_);
    p->removeEventFilter(&window_);
    EXPECT_EQ(label_.paints, 1);
    EXPECT_EQ(window_.layouts, 0);
    EXPECT_EQ(p->lblPage->size(), label);
    // What the window shows of it is what the label draws now.
    if (auto* shown = dynamic_cast<QImage*>(p->window()->backingStore()->paintDevice())) {
        const QRect at(p->lblPage->mapTo(p->window(), QPoint(0, 0)), label);
        const QImage before = shown->copy(at);
        p->lblPage->repaint();
        EXPECT_TRUE(shown->copy(at) == before) << "the label on the screen does not say " << counted.toStdString();
    }
    closePreviews();
}

// A preview that never paints (opened minimised, or in the work area of a
// main window not shown, as a workstation's benchmark opens one) has its
// count taken all the same once the events are delivered: no paint is
// waited for.
TEST_F(ReportTest, APreviewThatDoesNotPaintIsCountedAllTheSame)
{
    ReportRequest r = countedCharges();
    r.destination = Destination::None;
    ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
    const int pages = lastDocument().pageCount();
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    struct Case {
        const char* what;
        bool inHiddenArea;
        WindowState state;
    };
    const Case cases[] = {
        {"in the work area of a main window not shown", true, WindowState::Maximised},
        {"opened minimised", false, WindowState::Minimised},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forms::setMdiArea(c.inHiddenArea ? area : nullptr);
        r.destination = Destination::Preview;
        r.windowState = c.state;
        ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
        ASSERT_EQ(openPreviews().size(), 1);
        frmReportPreview* p = openPreviews().first();
        EXPECT_TRUE(countedOnceShown(p));
        EXPECT_EQ(p->lblPage->text(), QString("Page 1 of %1").arg(pages));
        closePreviews();
    }
    forms::setMdiArea(nullptr);
}

// A report opened for a screen returns once its rows are read, its layout
// still going on another thread. Dropped at once or read from at once, it
// is whole: the first page before its count, then every page and the count
// as a print lays them out.
TEST_F(ReportTest, AReportUsedOrDroppedWhileItsLayoutGoesOnIsWhole)
{
    ReportRequest r = countedCharges();
    r.destination = Destination::None;
    ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
    const ReportDocument whole = lastDocument();
    ASSERT_GE(whole.pageCount(), 40);
    for (int i = 0; i < 3; ++i)
        PagedReport::open(r, PagedReport::kPagesKept, true).reset();
    const auto paged = PagedReport::open(r, PagedReport::kPagesKept, true);
    const ReportPage* first = paged->pageBeforeCount(0);
    ASSERT_NE(first, nullptr);
    const QString before = pageText(*first, paged->margins());
    const QString counted = QString("Page 1 of %1").arg(whole.pageCount());
    EXPECT_EQ(QString(before).replace("Page 1 of", counted), whole.pageText(0));
    EXPECT_TRUE(paged->settle());
    EXPECT_FALSE(paged->countToCome());
    EXPECT_EQ(paged->pageCount(), whole.pageCount());
    EXPECT_EQ(paged->pageText(0), whole.pageText(0));
    EXPECT_EQ(paged->text(), whole.text());
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(ReportTest, APageThatCannotBeLaidOutWhenReachedIsShownAndThePreviewStays)
{
    addCharges(1500, 3000);
    // From room 4001 on, a sub-report takes itself in deeper than a report may go.
    write("rptDeep.rpt", "band detail\n  column roomno\n  subreport rptDeep.rpt visible=\"$roomno > 4000\"\n");
    ReportRequest r;
    r.templateName = "rptDeep.rpt";
    r.selection = "SELECT roomno FROM tRptCharge WHERE roomno > 3000 ORDER BY roomno";
    r.subReport("rptDeep.rpt", "SELECT roomno FROM tRptCharge WHERE roomno > 4490");
    ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
    ASSERT_EQ(openPreviews().size(), 1);
    frmReportPreview* p = openPreviews().first();
    prompts.clear();
    p->cmdLast_Click();
    prompts.expectError("nested too deep");
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].title, "Error...");
    EXPECT_TRUE(prompts.lastText().contains("nested too deep")) << prompts.lastText().toStdString();
    EXPECT_EQ(p->currentPage(), 0);
    EXPECT_EQ(openPreviews().size(), 1);
    p->cmdNext_Click();  // the page after the first is still there
    EXPECT_EQ(p->currentPage(), 1);
}

TEST_F(ReportTest, ALongReportAndItsExportsReportTheirProgress)
{
    addCharges(2500, 5000);
    write("rptPlain.rpt", "band page-header\n  captions\nband detail\n  columns auto\n");
    ui::ScriptedProgress seen;
    progress::setReporter(&seen);
    struct Off {
        ~Off() { progress::setReporter(nullptr); }
    } off;
    QTemporaryDir out;
    ReportRequest r;
    r.templateName = "rptPlain.rpt";
    r.selection = "SELECT roomno, item, amount FROM tRptCharge ORDER BY roomno";
    r.destination = Destination::Csv;
    r.fileName = out.filePath("charges.csv");
    ASSERT_TRUE(run(r));
    ASSERT_EQ(seen.titles(), QStringList({"Writing charges.csv"}));
    EXPECT_TRUE(seen.tasks()[0].ended);
    EXPECT_GE(seen.tasks()[0].steps, 2);  // the rows read, a thousand at a time
    EXPECT_TRUE(seen.tasks()[0].texts.contains("2000 rows"));

    // The preview's last page: the pages on the way are counted as they come.
    seen.clear();
    r.destination = Destination::Preview;
    ASSERT_TRUE(run(r));
    EXPECT_TRUE(seen.tasks().isEmpty());  // the first page alone is quick
    frmReportPreview* p = openPreviews().first();
    p->cmdLast_Click();
    ASSERT_EQ(seen.titles(), QStringList({"Laying out rptPlain"}));
    EXPECT_TRUE(seen.tasks()[0].ended);
    EXPECT_GE(seen.tasks()[0].lastDone, 10);
    EXPECT_LE(seen.tasks()[0].lastDone, p->pageCount());
    seen.clear();
    EXPECT_TRUE(p->saveAsPdf(out.filePath("charges.pdf")));
    ASSERT_EQ(seen.titles(), QStringList({"Writing rptPlain"}));
    EXPECT_EQ(seen.tasks()[0].total, p->pageCount());
    EXPECT_EQ(seen.tasks()[0].lastDone, p->pageCount());
}

TEST_F(ReportTest, PrinterDestinationGoesToThePrinter)
{
    write("rptRooms.rpt", kGroupedTemplate);
    write("rptChargeSub.rpt", kChargeSub);
    int printed = 0;
    QString printedText;
    setPrintHandler([&](const ReportDocument& doc) {
        ++printed;
        printedText = doc.text();
        return true;
    });
    ReportRequest r = roomsRequest();
    r.destination = Destination::Printer;
    EXPECT_TRUE(run(r));
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(printedText.contains("Grand total"));
    EXPECT_TRUE(openPreviews().isEmpty());
}

TEST_F(ReportTest, ParameterTablesKeepEachWorkstationsRange)
{
    Database& a = database();
    a.setWorkstation("desk-A");
    auto other = connectAgain();
    Database* b = other.get();
    b->setWorkstation("desk-B");
    setParaDate(a, QDate(2024, 3, 1), QDate(2024, 3, 31));
    setParaDate(*b, QDate(2024, 1, 1), QDate(2024, 1, 31));
    setParaDate(a, QDate(2024, 4, 1), QDate(2024, 4, 30));  // replaces A's row
    EXPECT_EQ(variantNumber(a.scalar("SELECT COUNT(*) FROM ParaDate")), 2);
    RecordSet rs = a.query("SELECT Fdate, Ldate FROM ParaDate WHERE fldWorkstation = ?", {a.workstation()});
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.date(0), QDate(2024, 4, 1));
    EXPECT_EQ(rs.date(1), QDate(2024, 4, 30));

    setParams(a, QDate(2024, 3, 5), QDate(2024, 3, 5));
    setParamsCurrDate(a, QDate(2024, 3, 9));
    rs = a.query("SELECT CurrDate, FDate FROM Params WHERE fldWorkstation = ?", {a.workstation()});
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.date(0), QDate(2024, 3, 9));
    EXPECT_EQ(rs.date(1), QDate(2024, 3, 5));
    setParamsCurrDate(*b, QDate(2024, 3, 9));
    EXPECT_TRUE(b->query("SELECT FDate FROM Params WHERE fldWorkstation = ?", {b->workstation()}).isNull(0));

    setParaDate4(a, QDate(2024, 3, 1), QDate(2024, 3, 31), QDate(2024, 1, 1));
    setPeskDate(a, QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(a.query("SELECT ThirdDate FROM ParaDate4 WHERE fldWorkstation = ?", {"desk-A"}).date(0), QDate(2024, 1, 1));
    EXPECT_EQ(a.query("SELECT SecondDate FROM tblPeskDate WHERE fldWorkstation = ?", {"desk-A"}).date(0),
              QDate(2024, 3, 31));

    setRestPayModes(a, restaurantRevenuePayModes());
    setRestPayModes(*b, {"Void"});
    setRestPayModes(a, serviceRevenuePayModes());
    const QString mine = "SELECT paymode FROM tblRestPayMode WHERE fldWorkstation = ? ORDER BY paymode";
    rs = a.query(mine, {"desk-A"});
    QStringList modes;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        modes << rs.text(0);
    EXPECT_EQ(modes, QStringList({"Cash", "Credit", "Credit Card", "Room Transfer"}));
    EXPECT_EQ(a.query(mine, {"desk-B"}).rowCount(), 1);
}

TEST_F(ReportTest, ShippedRegistrationCardAndGuestListShowTheirValues)
{
    setReportsFolder(sourceReportsFolder());
    Database& d = database();
    using namespace schema;
    d.exec(createSql(table("tRptNote", {text("user_Name"), text("message")}), d.dialect()));
    d.exec("INSERT INTO tRptNote VALUES('ADMIN', 'Sub Rooms: 301,303')");
    ReportRequest card;
    card.templateName = "rptReservation.rpt";
    card.formula("forReportName", "REGISTRATION FORM")
        .formula("forRegCaption", "Registration No.")
        .formula("forRegNo", "202403010001")
        .formula("forGname", "Mr  Anne  O'Neil")
        .formula("forRoomNo", "305")
        .formula("forAmount", "BDT  5000.00 ++")
        .formula("forRoomRate", "USD  62.50 ++")
        .formula("forModeOfPayment", "Company")
        .formula("forHotelName", "Hotel Sea View")
        .formula("forHotelAddress", "12 Beach Road")
        .formula("forHotelAddress2", "Cox's Bazar");
    card.selection = "SELECT * FROM tRptNote";
    card.windowTitle = "Registration Report";
    card.destination = Destination::None;
    ASSERT_TRUE(run(card)) << prompts.lastText().toStdString();
    ASSERT_EQ(lastDocument().pageCount(), 1);
    const QString t = lastDocument().pageText(0);
    // The hotel's own header stands at the top, as on the receipt and the bill.
    EXPECT_EQ(lines(t).value(0).simplified(), "Hotel Sea View") << t.toStdString();
    EXPECT_EQ(lineStarting(t, "12 Beach Road"), "12 Beach Road Cox's Bazar");
    EXPECT_LT(t.indexOf("Hotel Sea View"), t.indexOf("REGISTRATION FORM"));
    EXPECT_EQ(lineStarting(t, "REGISTRATION FORM"), "REGISTRATION FORM");
    EXPECT_EQ(lineStarting(t, "Registration No."), "Registration No. 202403010001");
    EXPECT_EQ(lineStarting(t, "Guest Name"), "Guest Name : Mr Anne O'Neil");
    EXPECT_EQ(lineStarting(t, "Room No"), "Room No : 305 Room Type :");
    EXPECT_EQ(lineStarting(t, "Room Rate"), "Room Rate : BDT 5000.00 ++ In US$ : USD 62.50 ++");
    EXPECT_EQ(lineStarting(t, "Sub Rooms"), "Sub Rooms: 301,303");
    // Without a note row the card still prints, with no note.
    d.exec("DELETE FROM tRptNote");
    ASSERT_TRUE(run(card));
    EXPECT_FALSE(lastDocument().text().contains("Sub Rooms"));
    EXPECT_TRUE(lastDocument().text().contains("202403010001"));

    d.exec(createSql(table("tRptGuest", {integer("roomno"), text("gname2"), text("fname"), text("lname"),
                                         text("nat"), date("doar")}),
                     d.dialect()));
    d.exec("INSERT INTO tRptGuest VALUES(305, 'Mr', 'Karim', 'Ahmed', 'BANGLADESH', ?)", {QDate(2024, 3, 1)});
    d.exec("INSERT INTO tRptGuest VALUES(301, 'Ms', 'Anne', 'O''Neil', 'IRELAND', ?)", {QDate(2024, 2, 27)});
    ReportRequest police;
    police.templateName = "rptPoliceReport.rpt";
    police.formula("forNoOfBooking", "2").formula("forNoOfPAX", "3").formula("forNoOfGuests", "2");
    police.selection = "SELECT * FROM tRptGuest ORDER BY doar";
    police.destination = Destination::None;
    ASSERT_TRUE(run(police)) << prompts.lastText().toStdString();
    const QString p = lastDocument().text();
    EXPECT_TRUE(p.contains("Bookings: 2    PAX: 3"));
    EXPECT_LT(p.indexOf("Ms Anne O'Neil"), p.indexOf("Mr Karim Ahmed"));
    EXPECT_EQ(lineStarting(p, "305"), "305 Mr Karim Ahmed BANGLADESH 01-Mar-2024");
    EXPECT_TRUE(p.contains("Guests: 2"));
}

TEST_F(ReportTest, GroupsFollowTheirOrderAndAutoColumnsSum)
{
    struct Case {
        const char* order;
        QStringList types;  // group headers in printed order
    };
    const QVector<Case> cases = {
        {"", {"DELUXE", "SUITE"}},
        {"asc", {"DELUXE", "SUITE"}},
        {"desc", {"SUITE", "DELUXE"}},
        // As selected: the selection's order (by arrival) decides.
        {"asis", {"SUITE", "DELUXE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        write("rptGroups.rpt", QString("group rtype %1\n"
                                       "band page-header\n  captions\n"
                                       "band group-header rtype\n  text \"== {$rtype}\"\n"
                                       "band detail\n  columns auto sum=rent\n"
                                       "band group-footer rtype\n  totals \"Sum\"\n")
                                   .arg(c.order));
        ReportRequest r;
        r.templateName = "rptGroups.rpt";
        r.selection = "SELECT roomno, rtype, rent FROM tRptRoom ORDER BY arrival, roomno";
        r.destination = Destination::None;
        ASSERT_TRUE(run(r)) << prompts.lastText().toStdString();
        const QString t = lastDocument().text();
        QStringList headers, sums;
        for (const QString& l : lines(t)) {
            if (l.startsWith("== "))
                headers << l.mid(3);
            if (l.startsWith("Sum"))
                sums << l.simplified();
        }
        EXPECT_EQ(headers.join(','), c.types.join(','));
        const QStringList expected = c.types.first() == "SUITE" ? QStringList{"Sum 12,000.00", "Sum 15,300.50"}
                                                                : QStringList{"Sum 15,300.50", "Sum 12,000.00"};
        EXPECT_EQ(sums.join(','), expected.join(','));
        // The sums stand right-aligned under their caption.
        const QString captions = lines(t).value(0);
        EXPECT_TRUE(captions.contains(QRegularExpression("^\\s*Roomno\\s+Rtype\\s+Rent$"))) << captions.toStdString();
        for (const QString& l : lines(t)) {
            if (l.startsWith("Sum")) {
                EXPECT_EQ(l.size(), captions.size()) << l.toStdString();
            }
        }
    }
}

TEST_F(ReportTest, APreviewComesToTheFrontAndReplacesTheSameReportsPreview)
{
    setReportsFolder(sourceReportsFolder());
    QMdiArea area;
    area.resize(1000, 800);
    area.show();
    forms::setMdiArea(&area);
    // A working window fills the area, as the registration form does.
    auto* work = new Form;
    work->setWindowTitle("Registration");
    auto* field = new QLineEdit(work);
    QMdiSubWindow* workSub = area.addSubWindow(work);
    workSub->showMaximized();
    area.activateWindow();
    QApplication::setActiveWindow(&area);
    area.setActiveSubWindow(workSub);
    QApplication::processEvents();

    auto subOf = [](frmReportPreview* p) { return qobject_cast<QMdiSubWindow*>(p->parentWidget()); };
    auto inFront = [&](frmReportPreview* p) {
        return area.activeSubWindow() == subOf(p) && area.subWindowList(QMdiArea::StackingOrder).last() == subOf(p);
    };
    ReportRequest list;
    list.templateName = "rptList.rpt";
    list.selection = "SELECT item, amount FROM tRptCharge";
    for (WindowState state : {WindowState::Maximised, WindowState::Normal}) {
        SCOPED_TRACE(int(state));
        list.windowState = state;
        // The printing handler ends by putting the focus back into its own
        // window, as a save does before the next entry.
        ASSERT_TRUE(run(list));
        field->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(openPreviews().size(), 1);
        EXPECT_TRUE(inFront(openPreviews().first()));
    }

    // Its count, taken once its page has shown, leaves it in front.
    QPointer<frmReportPreview> first = openPreviews().first();
    ASSERT_TRUE(countedOnceShown(first));
    EXPECT_EQ(first->lblPage->text(), "Page 1 of 1");
    EXPECT_TRUE(inFront(first));

    // The same report again, from the working window: the open preview
    // shows the new pages, comes to the front, and stays there once they
    // are counted.
    area.setActiveSubWindow(workSub);
    field->setFocus();
    QApplication::processEvents();
    ASSERT_FALSE(inFront(first));
    list.formula("forTitle", "Charges again");
    ASSERT_TRUE(run(list));
    field->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(openPreviews().size(), 1);
    EXPECT_EQ(openPreviews().first(), first.data());
    EXPECT_TRUE(inFront(first));
    ASSERT_TRUE(countedOnceShown(first));
    EXPECT_EQ(first->lblPage->text(), "Page 1 of 1");
    EXPECT_TRUE(first->pageText(0).contains("Charges again"));
    EXPECT_TRUE(inFront(first));
    EXPECT_EQ(area.subWindowList().size(), 2);  // the working window and one preview

    // Another report opens beside it.
    write("rptRooms.rpt", "band detail\n  columns auto\n");
    setReportsFolder(folder());
    ReportRequest rooms;
    rooms.templateName = "rptRooms.rpt";
    rooms.selection = "SELECT roomno, guest FROM tRptRoom";
    ASSERT_TRUE(run(rooms)) << prompts.lastText().toStdString();
    EXPECT_EQ(openPreviews().size(), 2);
    EXPECT_TRUE(inFront(openPreviews().last()));
    closePreviews();
    forms::setMdiArea(nullptr);
}

// Closing a preview brings back the window that printed it, not whichever
// window the area would activate next (an older one, which would take the
// next clicks).
TEST_F(ReportTest, ClosingAPreviewBringsBackTheWindowThatAskedForIt)
{
    setReportsFolder(sourceReportsFolder());
    QMdiArea area;
    area.resize(1000, 800);
    area.show();
    forms::setMdiArea(&area);
    auto* older = new Form;
    older->setWindowTitle("Room Entry");
    QMdiSubWindow* olderSub = area.addSubWindow(older);
    olderSub->show();
    auto* printing = new Form;
    printing->setWindowTitle("Service Entry");
    QMdiSubWindow* printingSub = area.addSubWindow(printing);
    printingSub->show();
    QApplication::setActiveWindow(&area);
    area.setActiveSubWindow(olderSub);
    area.setActiveSubWindow(printingSub);
    QApplication::processEvents();

    ReportRequest list;
    list.templateName = "rptList.rpt";
    list.selection = "SELECT item, amount FROM tRptCharge";
    ASSERT_TRUE(run(list));
    QApplication::processEvents();
    ASSERT_EQ(openPreviews().size(), 1);
    ASSERT_NE(area.activeSubWindow(), printingSub);
    // Printed again, the new preview keeps the same opener.
    ASSERT_TRUE(run(list));
    QApplication::processEvents();
    ASSERT_EQ(openPreviews().size(), 1);
    openPreviews().first()->cmdClose_Click();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(openPreviews().isEmpty());
    EXPECT_EQ(area.activeSubWindow(), printingSub);
    forms::setMdiArea(nullptr);
}

// A handler that asks through a modal dialog before it prints (the outlets'
// pay-mode dialog before the bill) ends with the main window not active yet:
// the window manager gives it back after the dialog is gone, and the focus
// the handler put into its own window then comes back with it. The preview
// must still be in front once the window is active again.
TEST_F(ReportTest, APreviewAfterAModalDialogStaysInFrontWhenTheWindowIsActiveAgain)
{
    setReportsFolder(sourceReportsFolder());
    QMdiArea area;
    area.resize(1000, 800);
    area.show();
    forms::setMdiArea(&area);
    auto* work = new Form;
    work->setWindowTitle("Order");
    auto* button = new QPushButton("Bill Print", work);
    QMdiSubWindow* workSub = area.addSubWindow(work);
    workSub->showMaximized();
    QApplication::setActiveWindow(&area);
    area.setActiveSubWindow(workSub);
    QApplication::processEvents();
    auto subOf = [](frmReportPreview* p) { return qobject_cast<QMdiSubWindow*>(p->parentWidget()); };

    ReportRequest list;
    list.templateName = "rptList.rpt";
    list.selection = "SELECT item, amount FROM tRptCharge";
    for (bool timerFirst : {true, false}) {
        SCOPED_TRACE(timerFirst ? "the handler's timer before the window is active" : "the window active first");
        closePreviews();
        QApplication::processEvents();
        // The dialog is shown for real: it takes the activation, and gives
        // it to nobody when it goes.
        QDialog dialog(&area);
        prompts.onDialog([](QDialog& d) {
            d.show();
            QApplication::processEvents();
            d.accept();
            QApplication::processEvents();
            return int(QDialog::Accepted);
        });
        ASSERT_EQ(ui::execDialog(dialog), QDialog::Accepted);
        QApplication::setActiveWindow(nullptr);
        ASSERT_TRUE(run(list));
        button->setFocus();
        if (timerFirst)
            QApplication::processEvents();
        QApplication::setActiveWindow(&area);
        QApplication::processEvents();
        QApplication::processEvents();
        ASSERT_EQ(openPreviews().size(), 1);
        QMdiSubWindow* preview = subOf(openPreviews().first());
        EXPECT_EQ(area.activeSubWindow(), preview);
        EXPECT_EQ(area.subWindowList(QMdiArea::StackingOrder).last(), preview);
        EXPECT_TRUE(preview->isAncestorOf(QApplication::focusWidget()));
    }
    closePreviews();
    forms::setMdiArea(nullptr);
}

// ---- the window in front

namespace {

// The order a display stacks the program's windows in where no window
// manager rearranges them: a window shown or raised goes on top.
class Stack : public QObject {
public:
    Stack() { qApp->installEventFilter(this); }
    ~Stack() override { qApp->removeEventFilter(this); }
    QWidget* front() const
    {
        for (auto it = m_order.crbegin(); it != m_order.crend(); ++it)
            if (*it && (*it)->isVisible())
                return it->data();
        return nullptr;
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if ((e->type() == QEvent::Show || e->type() == QEvent::ZOrderChange) && o->isWidgetType()
            && static_cast<QWidget*>(o)->isWindow()) {
            auto* w = static_cast<QWidget*>(o);
            m_order.removeAll(QPointer<QWidget>(w));
            m_order << QPointer<QWidget>(w);
        }
        return false;
    }

private:
    QList<QPointer<QWidget>> m_order;
};

// A main window with its work area and one working window maximised in it.
struct MainWithWork {
    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    Form* work = new Form;
    QLineEdit* field = new QLineEdit(work);
    QMdiSubWindow* workSub = nullptr;
    MainWithWork()
    {
        main.setCentralWidget(area);
        main.resize(1000, 700);
        main.show();
        forms::setMdiArea(area);
        work->setWindowTitle("Service Entry");
        workSub = area->addSubWindow(work);
        workSub->showMaximized();
        main.activateWindow();
        QApplication::setActiveWindow(&main);
        area->setActiveSubWindow(workSub);
        settle(3);
    }
    ~MainWithWork() { forms::setMdiArea(nullptr); }
};

}  // namespace

// A box the handler shows after it printed ("Record has been saved
// successfully" after the money receipt, "No printer is set up on this
// workstation..." after a desk's receipt) is in front of the preview until it
// is answered, whatever comes forward meanwhile: the preview once the
// handler is done and, with a window manager, the main window it gives back;
// once answered, the preview is in front with the focus. Without a window
// manager the front is the stack the program's raises make; with one, the
// window it activates.
TEST_F(ReportTest, ABoxShownAfterAPreviewStaysInFrontUntilItIsAnswered)
{
    setReportsFolder(sourceReportsFolder());
    MainWithWork w;
    ReportRequest list;
    list.templateName = "rptList.rpt";
    list.selection = "SELECT item, amount FROM tRptCharge";
    for (bool windowManager : {false, true}) {
        SCOPED_TRACE(windowManager ? "with a window manager" : "without a window manager");
        closePreviews();
        settle(3);
        Stack stack;
        bool boxInFront = false, boxActive = false;
        // The scripted answer is given with the box on the screen for real.
        prompts.onEveryMessage([&](const ui::ScriptedPrompter::Shown& s) {
            QMessageBox box(QMessageBox::Information, s.title, s.text, QMessageBox::Ok, ui::promptParent());
            box.setWindowModality(Qt::ApplicationModal);
            box.show();
            settle(3);
            if (windowManager) {
                // It gives the main window back after the dialog before.
                QApplication::setActiveWindow(&w.main);
                settle(3);
            }
            boxInFront = stack.front() == &box;
            boxActive = QApplication::activeWindow() == &box;
            box.hide();
        });
        ASSERT_TRUE(run(list));
        ui::msgBox("Record has been saved successfully", ui::Icon::Information, "Message");
        w.field->setFocus();
        prompts.onEveryMessage(nullptr);
        if (windowManager)
            QApplication::setActiveWindow(&w.main);
        settle(3);
        EXPECT_TRUE(boxInFront);
        if (windowManager) {
            EXPECT_TRUE(boxActive);
        }
        ASSERT_EQ(openPreviews().size(), 1);
        QMdiSubWindow* preview = qobject_cast<QMdiSubWindow*>(openPreviews().first()->parentWidget());
        EXPECT_EQ(w.area->activeSubWindow(), preview);
        EXPECT_EQ(w.area->subWindowList(QMdiArea::StackingOrder).last(), preview);
        EXPECT_EQ(stack.front(), &w.main);
        if (windowManager) {
            EXPECT_TRUE(preview->isAncestorOf(QApplication::focusWidget()));
        }
    }
    closePreviews();
}

// A preview printed from a window of its own (Group Function's summary
// bill) comes up with the main window over it; closed, it gives the front
// back to that window, not to the working window behind it.
TEST_F(ReportTest, ClosingAPreviewPrintedFromAWindowOfItsOwnBringsThatWindowToTheFront)
{
    setReportsFolder(sourceReportsFolder());
    MainWithWork w;
    ReportRequest list;
    list.templateName = "rptList.rpt";
    list.selection = "SELECT item, amount FROM tRptCharge";
    for (bool windowManager : {false, true}) {
        SCOPED_TRACE(windowManager ? "with a window manager" : "without a window manager");
        Stack stack;
        Form group;
        group.setWindowTitle("Group Function");
        group.resize(500, 400);
        group.show();
        group.raise();
        group.activateWindow();
        QApplication::setActiveWindow(&group);
        settle(3);
        ASSERT_EQ(stack.front(), &group);
        ASSERT_TRUE(run(list));
        settle(3);
        ASSERT_EQ(openPreviews().size(), 1);
        EXPECT_EQ(stack.front(), &w.main);
        openPreviews().first()->cmdClose_Click();
        if (windowManager)
            QApplication::setActiveWindow(&w.main);  // the activation the close leaves
        settle(3);
        EXPECT_TRUE(openPreviews().isEmpty());
        EXPECT_EQ(stack.front(), &group);
        if (windowManager) {
            EXPECT_EQ(QApplication::activeWindow(), &group);
        }
    }
}

// Saving or exporting a preview offers the report's title as the file's
// name (a live folio's "Guest Bill"), not its template's.
TEST_F(ReportTest, ASaveOffersTheReportsTitleAsTheFileName)
{
    setReportsFolder(sourceReportsFolder());
    ReportRequest list;
    list.templateName = "rptList.rpt";
    list.selection = "SELECT item, amount FROM tRptCharge";
    list.windowTitle = "Guest Bill";
    list.windowState = WindowState::Normal;
    ASSERT_TRUE(run(list));
    ASSERT_EQ(openPreviews().size(), 1);
    QStringList offered;
    for (int i = 0; i < 3; ++i)
        prompts.onDialog([&](QDialog& d) {
            const QStringList files = dynamic_cast<QFileDialog&>(d).selectedFiles();
            offered << (files.isEmpty() ? QString() : QFileInfo(files.first()).fileName());
            return int(QDialog::Rejected);
        });
    openPreviews().first()->cmdExportWorkbook_Click();
    openPreviews().first()->cmdExportCsv_Click();
    openPreviews().first()->cmdSavePdf_Click();
    EXPECT_EQ(offered, (QStringList{"Guest Bill.xlsx", "Guest Bill.csv", "Guest Bill.pdf"}));
    closePreviews();

    // Previewed under the window title "Report", as many reports are: the
    // template's own title names the file; a template titled "Report" too,
    // its file name.
    struct Case {
        const char* templ;
        const char* selection;
        const char* offered;
    };
    for (const Case& c : {Case{"rptPoliceReport.rpt", "SELECT * FROM MasterSub WHERE 1 = 0", "Police Report.pdf"},
                          Case{"rptList.rpt", "SELECT item, amount FROM tRptCharge", "rptList.pdf"}}) {
        SCOPED_TRACE(c.templ);
        ReportRequest r;
        r.templateName = c.templ;
        r.selection = c.selection;
        r.windowTitle = "Report";
        r.windowState = WindowState::Normal;
        ASSERT_TRUE(run(r));
        ASSERT_EQ(openPreviews().size(), 1);
        QString file;
        prompts.onDialog([&](QDialog& d) {
            const QStringList files = dynamic_cast<QFileDialog&>(d).selectedFiles();
            file = files.isEmpty() ? QString() : QFileInfo(files.first()).fileName();
            return int(QDialog::Rejected);
        });
        openPreviews().first()->cmdSavePdf_Click();
        EXPECT_EQ(file, c.offered);
        closePreviews();
    }
}
