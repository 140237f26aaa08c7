// The morning's lists print the hotel's name at their head, as the other
// reports do: the daily guest lists, the police reports and the guest
// ledger control sheet.

#include "support/windowtest.h"

#include "desktop/reportlaunch.h"
#include "reportengine/report.h"
#include "reportengine/reportschema.h"

#include <QFile>
#include <QTemporaryDir>

using namespace hotel;

class HotelName : public test::DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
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
        {"rptRoomWiseGuestBill.rpt", ""},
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

// The police reports' CSV, as the preview's Export CSV writes it, is the
// list alone (its captions, then a line a guest), a table another program
// reads; their heading, counts and hotel name are the pages' own.
TEST_F(HotelName, ThePoliceReportsCsvHoldsTheListAlone)
{
    report::setHotelHeader(database(), {"Hotel Meghna View", "", "", "", "", ""});
    QTemporaryDir dir;
    for (const char* templ : {"rptPoliceReport.rpt", "rptPoliceReportLocal.rpt"}) {
        report::ReportRequest r;
        r.templateName = QString::fromLatin1(templ);
        r.selection = "SELECT 305 AS roomno, 'MR.' AS gname2, 'JOHN' AS fname, 'SMITH' AS lname, 'BRITISH' AS nat, "
                      "'P1' AS Passport_No, 'V1' AS VisaNo, NULL AS doar, NULL AS dod, 'DOCTOR' AS occuption, 'TOUR' AS purpose, "
                      "'LONDON' AS haddr";
        r.formula("forNoOfBooking", "1").formula("forNoOfPAX", "2").formula("forNoOfGuests", "1");
        r.destination = report::Destination::None;
        ASSERT_TRUE(report::ReportLaunch(r)) << templ << ": " << prompts.lastText().toStdString();
        const QString page = report::lastDocument().pageText(0);
        for (const char* shown : {"Hotel Meghna View", "Bookings: 1    PAX: 2", "Guests: 1"})
            EXPECT_TRUE(page.contains(QString::fromLatin1(shown))) << templ << ": " << shown << "\n" << page.toStdString();
        const QString file = dir.filePath(QString::fromLatin1(templ) + ".csv");
        report::lastDocument().writeCsv(file);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        ASSERT_EQ(lines.size(), 3) << templ;  // captions, the guest, the end of the last line
        EXPECT_TRUE(lines[0].startsWith("Room,Guest Name,Nationality,Passport No")) << lines[0].toStdString();
        EXPECT_TRUE(lines[1].startsWith("305,MR. JOHN SMITH,BRITISH,P1,V1")) << lines[1].toStdString();
        EXPECT_TRUE(lines[2].isEmpty());
    }
}

// The police reports print every nationality whole, the longest ones on two
// lines of their column rather than cut ("UNITED KINGDO").
TEST_F(HotelName, ThePoliceReportsPrintTheNationalityWhole)
{
    for (const char* templ : {"rptPoliceReport.rpt", "rptPoliceReportLocal.rpt"}) {
        for (const char* nat : {"UNITED KINGDOM", "UNITED ARAB EMIRATES", "CZECH REPUBLIC"}) {
            SCOPED_TRACE(std::string(templ) + " " + nat);
            report::ReportRequest r;
            r.templateName = QString::fromLatin1(templ);
            r.selection = QStringLiteral("SELECT 305 AS roomno, 'MR.' AS gname2, 'JOHN' AS fname, 'SMITH' AS lname, "
                                         "'%1' AS nat, 'P1' AS Passport_No, 'V1' AS VisaNo, NULL AS doar, NULL AS dod, "
                                         "'DOCTOR' AS occuption, 'TOUR' AS purpose, 'LONDON' AS haddr")
                              .arg(QString::fromLatin1(nat));
            r.destination = report::Destination::None;
            ASSERT_TRUE(report::ReportLaunch(r)) << prompts.lastText().toStdString();
            const report::ReportDocument& doc = report::lastDocument();
            QStringList words;
            for (const report::ReportItem& it : doc.pages[0].items)
                if (it.kind == report::ReportItem::Text)
                    words << it.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString& w : QString::fromLatin1(nat).split(QLatin1Char(' ')))
                EXPECT_TRUE(words.contains(w)) << w.toStdString() << " in\n" << doc.pageText(0).toStdString();
        }
    }
}
