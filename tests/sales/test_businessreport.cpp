// The sales report window "Sales Report" as a sales manager uses it: opened
// from the sales menu, the main window and the administrator's window without
// losing its dates, the period's summary per sales executive under the
// hotel's header, and the preview's PDF and workbook.

#include "salesfixture.h"

#include "desktop/reportlaunch.h"
#include "desktop/reportpreview.h"
#include "reportengine/reportschema.h"
#include "sales/salessummary.h"
#include "sales/windows/frmbusinessreport.h"
#include "sales/windows/frmsalesmenu.h"

#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

using namespace hotel;

namespace {

class BusinessReport : public SalesTest {
protected:
    void prepare() override
    {
        SalesTest::prepare();
        report::useReportDatabase(&database());
        report::setHotelHeader(database(), {"HOTEL SAMPLE", "ROAD 1", "DHAKA", "0123", "desk@hotel.test", ""});
        // RAHIM (the fixture's) and KARIM sell; NOSALES does not.
        addUser("KARIM", "pw", "User", {{"menu_BC", "1"}});
        addUser("NOSALES", "pw", "User", {{"menu_BC", "0"}});
        database().exec("UPDATE tblUser SET user_name = ? WHERE user_id = ?", {"RAHIM UDDIN", "RAHIM"});
        database().exec("UPDATE tblUser SET user_name = ? WHERE user_id = ?", {"KARIM AHMED", "KARIM"});
    }
    void TearDown() override
    {
        report::useReportDatabase(nullptr);
        SalesTest::TearDown();
    }
    void call(const char* user, const char* kind, const QDate& d)
    {
        database().exec("INSERT INTO tblMAct(Com_Id, comIdName, Vdate, CName, UserId) VALUES(1, 'ACME LIMITED', ?, ?, ?)",
                        {d, kind, user});
    }
    void sheetRow(const char* table, int slNo, const QDate& d, const char* user)
    {
        database().exec(QStringLiteral("INSERT INTO %1(SlNo, EntryDate, UserId) VALUES(?, ?, ?)").arg(QLatin1String(table)),
                        {slNo, d, user});
    }
    // The last report's detail rows, each as its texts.
    static QVector<QStringList> detail()
    {
        QVector<QStringList> out;
        for (const report::ReportTable::Row& r : report::lastDocument().table.rows) {
            if (r.kind != report::ReportTable::Row::Detail)
                continue;
            QStringList cells;
            for (const QVariant& v : r.values)
                cells << variantText(v);
            out << cells;
        }
        return out;
    }
};

}  // namespace

TEST_F(BusinessReport, SalesReportsOverAMonthCountsEachExecutivesCallsAndDaySheetRows)
{
    const QDate first(2024, 3, 1), last(2024, 3, 31);
    call("RAHIM", "Sales Calls", first);
    call("RAHIM", "Sales Calls", last);
    call("rahim ", "Tele-Sales Calls", QDate(2024, 3, 10));  // as another form may have stored the id
    call("RAHIM", "Entertainment", QDate(2024, 3, 10));      // no kind the summary counts
    call("RAHIM", "Sales Calls", last.addDays(1));           // after the period
    call("KARIM", "Tele-Sales Calls", QDate(2024, 2, 29));   // before it
    call("KARIM", "Sales Calls", QDate(2024, 3, 5));
    call("NOSALES", "Sales Calls", QDate(2024, 3, 5));        // no executive
    sheetRow("tblMActBanquetLeads", 1, first, "KARIM");
    sheetRow("tblMActBanquetLeads", 2, first, "KARIM");
    sheetRow("tblMActOfferLetters", 1, last, "RAHIM");
    sheetRow("tblMActGuestEntertainment", 1, QDate(2024, 3, 7), "KARIM");
    sheetRow("tblMActOtherActivities", 1, QDate(2024, 3, 7), "RAHIM");
    sheetRow("tblMActComments", 1, QDate(2024, 3, 8), "RAHIM");
    sheetRow("tblMActComments", 2, QDate(2024, 4, 1), "RAHIM");  // after the period
    sheetRow("tblMActReservation", 1, QDate(2024, 3, 8), "RAHIM");  // not a counted sheet

    frmSalesMenu& menu = form<frmSalesMenu>();
    menu.cmdReports_Click();
    EXPECT_TRUE(prompts.shown().isEmpty());
    ASSERT_NE(forms::findInstance(typeid(frmBusinessReport)), nullptr);
    frmBusinessReport& f = form<frmBusinessReport>();
    EXPECT_EQ(f.windowTitle(), "Sales Report");
    EXPECT_FALSE(f.isHidden());
    EXPECT_EQ(f.date1->date(), QDate(2024, 3, 15));  // the business date
    EXPECT_EQ(f.date2->date(), QDate(2024, 3, 15));
    f.date1->setDate(first);
    f.date2->setDate(last);
    f.cmdPreview->click();
    EXPECT_TRUE(prompts.shown().isEmpty());

    EXPECT_EQ(report::lastRequest().templateName, "rptSalesSummary.rpt");
    // User, name, sales calls, tele-sales calls, banquet leads, offer letters,
    // guest entertainments, other activities, comments, total.
    EXPECT_EQ(detail(), QVector<QStringList>({{"KARIM", "KARIM AHMED", "1", "0", "2", "0", "1", "0", "0", "4"},
                                              {"RAHIM", "RAHIM UDDIN", "2", "1", "0", "1", "0", "1", "1", "6"}}));
    const QString text = report::lastDocument().text();
    EXPECT_TRUE(text.contains("HOTEL SAMPLE")) << qPrintable(text);
    EXPECT_TRUE(text.contains("ROAD 1 DHAKA"));
    EXPECT_TRUE(text.contains("SALES SUMMARY"));
    EXPECT_TRUE(text.contains("From 01-Mar-2024 To 31-Mar-2024"));
    const report::ReportTable::Row& totals = report::lastDocument().table.rows.last();
    EXPECT_EQ(totals.kind, report::ReportTable::Row::ReportTotal);
    EXPECT_EQ(variantText(totals.values.value(9)), "10");

    // The figures the summary gives are the report's.
    const QVector<sales::SalesSummaryLine> s = sales::salesSummary(database(), first, last);
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[1].userId, "RAHIM");
    EXPECT_EQ(s[1].userName, "RAHIM UDDIN");
    EXPECT_EQ(s[1].teleSalesCalls, 1);

    // Pressed again: the one window comes forward with its dates.
    menu.cmdReports_Click();
    EXPECT_EQ(&form<frmBusinessReport>(), &f);
    EXPECT_EQ(f.date1->date(), first);
    EXPECT_EQ(f.date2->date(), last);
    // So do the administrator's entry and the main window's item, by name.
    ASSERT_TRUE(windows::open("frmBusinessReport"));
    EXPECT_EQ(f.date1->date(), first);
}

TEST_F(BusinessReport, ThePreviewSavesAPdfAndExportsTheWorkbookAndCanPrint)
{
    call("RAHIM", "Sales Calls", QDate(2024, 3, 15));
    frmBusinessReport& f = form<frmBusinessReport>();
    f.cmdPreview->click();
    const QList<report::frmReportPreview*> previews = report::openPreviews();
    ASSERT_EQ(previews.size(), 1);
    report::frmReportPreview* p = previews.first();
    EXPECT_EQ(p->windowTitle(), "Sales Report");

    QTemporaryDir dir;
    const QString pdf = dir.filePath("sales.pdf"), xlsx = dir.filePath("sales.xlsx");
    EXPECT_TRUE(p->saveAsPdf(pdf));
    EXPECT_TRUE(p->saveAsWorkbook(xlsx));
    for (const QString& file : {pdf, xlsx}) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::ReadOnly)) << qPrintable(file);
        EXPECT_GT(out.size(), 500) << qPrintable(file);
    }
    QFile head(pdf);
    ASSERT_TRUE(head.open(QIODevice::ReadOnly));
    EXPECT_TRUE(head.read(5).startsWith("%PDF"));
    // The preview's own buttons print and export it as any report.
    for (QPushButton* b : {p->cmdPrint, p->cmdSavePdf, p->cmdExportWorkbook})
        EXPECT_TRUE(b->isEnabled()) << qPrintable(b->objectName());
}

TEST_F(BusinessReport, WithoutAnExecutiveTheReportPrintsItsHeaderAndNoLine)
{
    database().exec("UPDATE tblUser SET menu_BC = '0'");
    call("RAHIM", "Sales Calls", QDate(2024, 3, 15));
    frmBusinessReport& f = form<frmBusinessReport>();
    f.cmdPreview->click();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(detail().isEmpty());
    EXPECT_TRUE(report::lastDocument().text().contains("SALES SUMMARY"));
    EXPECT_TRUE(sales::salesSummary(database(), QDate(2024, 3, 1), QDate(2024, 3, 31)).isEmpty());
}
