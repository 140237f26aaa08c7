/*
 * Renders the sales reports from a real fixture database and looks for expected words in the
 * resulting text. The fixture stores one company with a contact, an offer and a call; the test
 * then prints the call reports, the company lists and a preview of every day sheet, which it fills
 * and saves first.
 */
#include "salesfixture.h"

#include "reportengine/report.h"
#include "sales/callreports.h"
#include "sales/companylists.h"
#include "sales/daysheet.h"
#include "sales/salescalls.h"

using namespace hotel;
using namespace hotel::sales;

class SalesReports : public SalesTest {
protected:
    void prepare() override
    {
        SalesTest::prepare();
        report::useReportDatabase(&database());
        // The apostrophe in both names goes through every query and formula that carries them, so
        // a quoting mistake shows up here.
        const qint64 acme = addCompany("O'HARA LIMITED", "O'HARA");
        addContact(acme, "KAMAL", "CEO", "1");
        addOffer(acme, "DELUXE", 10, 10);
        // Visit and next visit both fall in March 2024, the period requested below, so a report
        // filtering on either date finds this call.
        saveCall(database(),
                 {"O'HARA LIMITED", "O'HARA, HOUSE 1, ROAD 2", "KAMAL, CEO", QDate(2024, 3, 15), "MET THE GM",
                  "SEND RATES", QDate(2024, 3, 20), "GOOD", "1212", "Sales Calls"},
                 "RAHIM");
    }
    QString rendered(const report::ReportRequest& r)
    {
        // The request comes in const, so a copy carries the flag that turns a rendering failure
        // into an exception.
        report::ReportRequest q = r;
        q.throwOnError = true;
        return report::render(q).text();
    }
};

// Each template of the sales reports reads and lays out the rows its window
// selects.
TEST_F(SalesReports, EveryTemplatePrintsWhatItsWindowSelects)
{
    const CompanyHeading h{"O'HARA", "HOUSE 1,  ROAD 2", "0171,  N/A,  a@b.c"};
    const QDate a(2024, 3, 1), b(2024, 3, 31);
    for (CallReport which : {CallReport::CompanyWise, CallReport::SalesCall, CallReport::FollowUp,
                             CallReport::ByExecutive, CallReport::FollowUpByExecutive}) {
        const report::ReportRequest r = callReportRequest(which, a, b, "O'HARA LIMITED", "RAHIM", h);
        SCOPED_TRACE(r.templateName.toStdString());
        const QString text = rendered(r);
        EXPECT_TRUE(text.contains("From 01-Mar-2024 To 31-Mar-2024"));
        EXPECT_TRUE(text.contains("SEND RATES"));
    }
    EXPECT_TRUE(rendered(callReportRequest(CallReport::CompanyWise, a, b, "O'HARA LIMITED", "", h)).contains("O'HARA"));
    EXPECT_TRUE(rendered(callReportRequest(CallReport::ByExecutive, a, b, "", "RAHIM", h)).contains("Caller Name: RAHIM"));

    EXPECT_TRUE(rendered(companyDiscountList(false, 0).request).contains("DELUXE"));
    // Must run before companyList, which takes the contact texts it returns.
    const ContactTexts c = rebuildContactTables(database());
    const QString list = rendered(companyList(database(), false, 0, {}, c).request);
    EXPECT_TRUE(list.contains("KAMAL (CEO)"));
    EXPECT_TRUE(list.contains("DELUXE  (10 %)"));

    for (const SheetDescription& s : sheets::all()) {
        SCOPED_TRACE(s.form.toStdString());
        QStringList cells;
        // The loop counts from 0 but isDateColumn from 1. Date cells hold the 16th, so finding
        // 15-Mar-2024 below proves that the sheet's own day is printed.
        for (int i = 0; i < s.dataColumns(); ++i)
            cells << (s.isDateColumn(i + 1) ? "03/16/2024" : QString("CELL %1").arg(i + 1));
        saveDay(database(), s, QDate(2024, 3, 15), {GridLine{0, cells}}, "RAHIM");
        const QString text = rendered(sheetPreview(s, QDate(2024, 3, 15)));
        EXPECT_TRUE(text.contains("CELL 1"));
        EXPECT_TRUE(text.contains("15-Mar-2024"));
    }
}
