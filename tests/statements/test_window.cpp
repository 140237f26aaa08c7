/*
 * Drives the revenue report window through its own widgets and checks what reaches the report
 * engine, the prompts and tblAdminRev. The fixture sets the date, dollar rate and room count
 * first, and each test then opens the window with form<>(). The engine's last request and last
 * document are replaced by the next run, so the checks for one click stand before the next click.
 */
#include "reportsfixture.h"

#include "desktop/forms.h"
#include "core/globals.h"
#include "reportengine/report.h"
#include "desktop/reportlaunch.h"
#include "statements/windows/frmrevenuereport.h"
#include "support/captions.h"
#include "support/failing.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using namespace hotel;

namespace {

struct RevenueWindow : ReportsTest {
    void prepare() override
    {
        // The base goes first, so the values set below stand over whatever it sets.
        ReportsTest::prepare();
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        setBusinessDate(day);
        // With no WHERE this reaches each row of srt2, but it adds none: the window can read 80
        // only if the table already holds a row.
        database().exec("UPDATE srt2 SET rate = 80");
        G().RoomCount = 60;
    }
    void TearDown() override
    {
        // The folder is set through a free function, not a member, so destroying the fixture would
        // not undo it. It is put back before the base takes the rest down.
        report::setReportsFolder(QString());
        ReportsTest::TearDown();
    }
};

}  // namespace

// The night-audit centre's preset shows the revenue statement alone; Show
// prints it for the picker's date.
TEST_F(RevenueWindow, ThePresetChoiceShowsAndPrints)
{
    // The rows go in before Show is clicked, as the run reads them then. This 1000 is the
    // "1,000.00" looked for in the printed text.
    line({.scode = "SR001", .ammount = 1000});
    bill("SLA01", 500, 50, 82.5_tk, 2);
    item("FOOD", "BAN", 300);
    line({.scode = "DRS01", .credit = 50});
    frmRevenueReport& f = form<frmRevenueReport>();
    EXPECT_EQ(f.DTPdate->date(), day);
    EXPECT_EQ(f.dollarRate(), Money::fromTaka(80));
    f.applyPreset({{"visible", QVariantMap{{"OptRevenueStatement", true}, {"OptServiceCharge", false},
                                           {"OptGovtVAT", false}, {"OptNightAudit", false}}},
                   {"ticked", QStringList{"OptRevenueStatement"}},
                   {"enabled", QVariantMap{{"DTPdate", false}}}});
    EXPECT_TRUE(f.OptRevenueStatement->isChecked());
    // isHidden() tells whether the widget itself was hidden; isVisible() would also be false
    // merely because its window is not on screen.
    EXPECT_TRUE(f.OptGovtVAT->isHidden());
    EXPECT_FALSE(f.DTPdate->isEnabled());
    // click() runs the handler before it returns, so the request and document can be read on the
    // next lines. It would do nothing on a disabled button.
    f.cmdShow->click();
    EXPECT_EQ(prompts.texts(), QStringList());
    EXPECT_EQ(report::lastRequest().templateName, "rptRevenueStatement_mtd.rpt");
    const QString text = report::lastDocument().text();
    EXPECT_TRUE(text.contains("Room Charge"));
    EXPECT_TRUE(text.contains("1,000.00"));
    EXPECT_TRUE(text.contains("Banquet Food & Beverage"));
    EXPECT_TRUE(f.ProgressBar1->isHidden());
    EXPECT_TRUE(f.Label3->isHidden());

    // The recap menu's "Audit".
    f.applyPreset({{"visible", QVariantMap{{"OptRevenueStatement", false}, {"OptNightAudit", true}}},
                   {"ticked", QStringList{"OptNightAudit"}}});
    // The same window is used again, so this also shows that a second preset replaces the choice
    // the first one ticked.
    f.cmdShow->click();
    EXPECT_EQ(report::lastRequest().templateName, "rptNightAudit.rpt");
    // Ticked directly, without a preset. The first preset hid this button, but setChecked works on
    // a hidden one too.
    f.OptServiceCharge->setChecked(true);
    f.cmdShow->click();
    EXPECT_EQ(report::lastRequest().templateName, "rptRevenueServiceCharge.rpt");
    EXPECT_TRUE(report::lastDocument().text().contains("Service Charge"));
}

// A failed run shows the error and leaves neither rows nor the bar, the label
// or the hourglass behind.
TEST_F(RevenueWindow, AFailedRunShowsTheErrorAndHidesTheBar)
{
    // The condition "1 = 1" holds for any row, so the first INSERT into tblAdminRev is refused.
    test::failWhen(database(), "INSERT", "tblAdminRev", "1 = 1");
    frmRevenueReport& f = form<frmRevenueReport>();
    f.cmdShow->click();
    prompts.expectError("the database refused it");
    // ASSERT rather than EXPECT: front() below must not be called on an empty list.
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastTitle(), "Error...");
    EXPECT_TRUE(prompts.shown().front().detail.contains("disk full")) << prompts.shown().front().detail.toStdString();
    EXPECT_TRUE(f.ProgressBar1->isHidden());
    EXPECT_TRUE(f.Label3->isHidden());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAdminRev"), 0);
    // Qt keeps override cursors on a stack for the whole application and returns null only when it
    // is empty. One left behind would last into later tests.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Checks only what isInstalled answers for the name; the test itself opens no window.
TEST_F(RevenueWindow, OpensByName)
{
    EXPECT_TRUE(windows::isInstalled("frmRevenueReport"));
}

// The window's captions as one table: its four choices, its labels and its
// buttons, with the progress text shown while a run lasts.
TEST_F(RevenueWindow, TheWindowCarriesItsCaptions)
{
    auto& w = form<frmRevenueReport>();
    // The ampersands are Qt's shortcut marks: S for Show, L for Close.
    hotel::test::expectCaptions(&w, {{"", "Revenue Reports"},
                                     {"OptRevenueStatement", "Revenue Statement"},
                                     {"OptServiceCharge", "Service Charge"},
                                     {"OptGovtVAT", "Govt. VAT"},
                                     {"OptNightAudit", "Daily Sales + Service +VAT"},
                                     {"cmdShow", "&Show"},
                                     {"cmdClose", "C&lose"},
                                     {"Label3", "Processing  Data  Please  Wait.............."},
                                     {"Label1", "Revenue Statement"},
                                     {"Label2", "Month to Date :"}});
    EXPECT_TRUE(w.OptRevenueStatement->isChecked());
    // 30 March 2024 reads 30-Mar-2024 in this format under an English locale.
    EXPECT_EQ(w.DTPdate->displayFormat(), "dd-MMM-yyyy");
}
