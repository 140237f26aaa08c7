// The morning's lists print the hotel's name at their head, as the other
// reports do: the daily guest lists, the police reports and the guest
// ledger control sheet.

#include "support/windowtest.h"

#include "desktop/reportlaunch.h"
#include "reportengine/report.h"
#include "reportengine/reportschema.h"

using namespace hotel;

class HotelName : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
    }
    void TearDown() override
    {
        report::setReportsFolder(QString());
        DbTest::TearDown();
    }
};

TEST_F(HotelName, TheGuestListsThePoliceReportsAndTheControlSheetPrintIt)
{
    report::setHotelHeader(database(), {"Hotel Meghna View", "12 River Road", "", "", "", ""});
    const char* const guests = "SELECT * FROM MasterSub WHERE 1 = 0";
    const std::pair<const char*, const char*> reports[] = {
        {"rptDailyGuestListWithOutRate.rpt", guests},
        {"rptDailyGuestListWithRateNew.rpt", guests},
        {"rptPoliceReport.rpt", guests},
        {"rptPoliceReportLocal.rpt", guests},
        {"rptGuestLedgrControlSheet.rpt", ""},
    };
    for (const auto& [templ, selection] : reports) {
        report::ReportRequest r;
        r.templateName = QString::fromLatin1(templ);
        r.selection = QString::fromLatin1(selection);
        r.destination = report::Destination::None;
        ASSERT_TRUE(report::ReportLaunch(r)) << templ << ": " << prompts.lastText().toStdString();
        const QString text = report::lastDocument().pageText(0);
        EXPECT_TRUE(text.contains("Hotel Meghna View")) << templ << "\n" << text.toStdString();
    }
}
