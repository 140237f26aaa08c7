#include "reportsfixture.h"

#include "desktop/forms.h"
#include "reportengine/report.h"
#include "desktop/reportlaunch.h"
#include "desktop/reportpreview.h"
#include "statements/windows/frmsalesreport.h"
#include "support/failing.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using namespace hotel;

namespace {

struct GuestLedgerWindow : ReportsTest {
    void prepare() override
    {
        ReportsTest::prepare();
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        setBusinessDate(day);
        database().exec("UPDATE srt2 SET service = 10, tax = 15, rate = 80");
    }
    void TearDown() override
    {
        report::setReportsFolder(QString());
        ReportsTest::TearDown();
    }
};

}  // namespace

// As the night auditor uses it: the control sheet of the business date,
// then the room-wise bill of the in-house stays.
TEST_F(GuestLedgerWindow, PreviewsTheControlSheetThenTheRoomWiseBill)
{
    line({.scode = "SR001", .ammount = 1000, .service = 100, .tax = 150});
    line({.scode = "SP004", .credit = 400});
    insertRow(database(), "Master",
              Row{{"roomno", 101}, {"rcard", "R1"}, {"gname2", "Ms."}, {"fname", "Ann"}, {"lname", "Lee"},
                  {"doar", day}, {"toar", "10:00:00 AM"}, {"dod", day.addDays(2)}, {"tod", "12:00:00 PM"},
                  {"taka", 8000}, {"gust", 1}});
    ASSERT_TRUE(windows::open("frmSalesReport"));
    frmSalesReport& f = form<frmSalesReport>();
    EXPECT_EQ(f.windowTitle(), "Guest Ledger");
    EXPECT_EQ(f.DTPdate->date(), day);
    EXPECT_EQ(f.dollarRate(), Money::fromTaka(80));
    EXPECT_TRUE(f.OptionGLC->isChecked());

    // Enter in the date only moves on to the button.
    const int launched = report::openPreviews().size();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.DTPdate, &enter);
    EXPECT_EQ(report::openPreviews().size(), launched);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestLedgerControl"), 0);

    f.cmdShow->click();
    EXPECT_EQ(prompts.texts(), QStringList());
    EXPECT_EQ(report::lastRequest().templateName, "rptGuestLedgrControlSheet.rpt");
    EXPECT_EQ(report::lastRequest().windowTitle, "Guest Ledger Control Report");
    QString text = report::lastDocument().text();
    EXPECT_TRUE(text.contains("Room Revenue"));
    EXPECT_TRUE(text.contains("1,000.00"));
    EXPECT_TRUE(text.contains("Report Date : 15-Mar-2024"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblBillHead"), 0);
    EXPECT_TRUE(f.ProgressBar1->isHidden());
    EXPECT_TRUE(f.Label3->isHidden());

    f.OptionGRW->setChecked(true);
    f.cmdShow->click();
    EXPECT_EQ(report::lastRequest().templateName, "rptRoomWiseGuestBill.rpt");
    text = report::lastDocument().text();
    EXPECT_TRUE(text.contains("Ann"));
    EXPECT_TRUE(text.contains("USD 100.00 ++"));
    EXPECT_TRUE(text.contains("Room Rent/No Show"));
    EXPECT_TRUE(text.contains("Total Balance"));
    EXPECT_TRUE(text.contains("850.00"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A failed run shows the error and leaves neither rows nor the bar, the
// label or the hourglass behind.
TEST_F(GuestLedgerWindow, AFailedRunShowsTheErrorAndHidesTheBar)
{
    test::failWhen(database(), "INSERT", "tblGuestLedgerControl", "1 = 1");
    frmSalesReport& f = form<frmSalesReport>();
    f.cmdShow->click();
    prompts.expectError("the database refused it");
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastTitle(), "Error...");
    EXPECT_TRUE(prompts.shown().front().detail.contains("disk full")) << prompts.shown().front().detail.toStdString();
    EXPECT_TRUE(f.ProgressBar1->isHidden());
    EXPECT_TRUE(f.Label3->isHidden());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestLedgerControl"), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
