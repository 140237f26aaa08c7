#include "reportsfixture.h"

#include "desktop/forms.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "core/sitesettings.h"
#include "statements/recap.h"
#include "statements/windows/frmrecappara.h"
#include "statements/windows/frmrevenuereport.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace hotel;

namespace {

struct RecapMenu : ReportsTest {
    void prepare() override
    {
        ReportsTest::prepare();
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        setBusinessDate(day);
        G().RoomCount = 60;
        setSiteCode(database(), reports::kRecapPasswordKey, "RECAP");
    }
    void TearDown() override
    {
        report::setReportsFolder(QString());
        ReportsTest::TearDown();
    }
};

}  // namespace

TEST_F(RecapMenu, ThePasswordInLowerCaseOpensTheMonthAndYearRecaps)
{
    frmRecapPara& f = form<frmRecapPara>();
    EXPECT_TRUE(f.Option1->isHidden());
    EXPECT_TRUE(f.cmdRevenue->isHidden());
    f.txtPW->setText("recap");
    f.txtPW_KeyPress(13);
    EXPECT_FALSE(f.Option1->isHidden());
    EXPECT_FALSE(f.Option5->isHidden());
    EXPECT_FALSE(f.cmdRevenue->isHidden());
    EXPECT_FALSE(f.cmdFNB->isHidden());
    EXPECT_FALSE(f.cmdPaymentReceive->isHidden());
    // A wrong one hides them again, silently.
    f.txtPW->setText("wrong");
    f.txtPW_KeyPress(13);
    EXPECT_TRUE(f.Option1->isHidden());
    EXPECT_FALSE(f.Option1->isEnabled());
    EXPECT_TRUE(f.cmdRevenue->isHidden());
    EXPECT_EQ(f.txtPW->text(), "");
    EXPECT_EQ(prompts.texts(), QStringList());
    // The stored setting is no plain text.
    EXPECT_NE(siteSetting(database(), reports::kRecapPasswordKey), "RECAP");
    // The hidden recaps of the design stay hidden.
    EXPECT_TRUE(f.Option2->isHidden());
    EXPECT_TRUE(f.Option3->isHidden());
}

TEST_F(RecapMenu, TheDatesFollowTheReportingDate)
{
    frmRecapPara& f = form<frmRecapPara>();
    EXPECT_EQ(f.dat1->date(), day);
    f.dat1->setDate(QDate(2024, 3, 31));
    EXPECT_EQ(f.dat2->date(), QDate(2024, 3, 1));
    EXPECT_EQ(f.dat3->date(), QDate(2024, 1, 1));
}

TEST_F(RecapMenu, TheMonthToDateRecapPrintsTheRangeAndTodayTheBusinessDate)
{
    line({.scode = "SR001", .ammount = 100, .date = QDate(2024, 3, 1)});
    line({.scode = "SR001", .ammount = 250, .date = QDate(2024, 3, 10)});
    line({.scode = "SR001", .ammount = 40});
    frmRecapPara& f = form<frmRecapPara>();
    f.txtPW->setText("recap");
    f.txtPW_KeyPress(13);
    f.dat1->setDate(QDate(2024, 3, 10));
    f.Option1_DblClick();
    EXPECT_EQ(report::lastRequest().templateName, "Recap.rpt");
    EXPECT_DOUBLE_EQ(rev(1, "Room Charge", "fldRevTod"), 250);
    EXPECT_DOUBLE_EQ(rev(1, "Room Charge", "fldRevMtd"), 350);
    EXPECT_TRUE(report::lastDocument().text().contains("Date: 03/10/2024   From: 03/01/2024"));
    f.Option4_DblClick();
    EXPECT_DOUBLE_EQ(rev(1, "Room Charge", "fldRevTod"), 40);
    EXPECT_DOUBLE_EQ(rev(1, "Room Charge", "fldRevMtd"), 40);
    f.Option5_DblClick();
    EXPECT_EQ(report::lastRequest().templateName, "RecapYear.rpt");
    EXPECT_DOUBLE_EQ(rev(1, "Room Charge", "fldRevYtd"), 350);
}

// The centre's recap items hide the password; the menu's buttons preset the
// revenue window.
TEST_F(RecapMenu, OpenersPresetTheWindows)
{
    ASSERT_TRUE(windows::open("frmRecapPara", QVariantMap{{"visible", QVariantMap{{"txtPW", false}, {"lblPW", false},
                                                                                    {"Option1", true},
                                                                                    {"Option4", false}}}}));
    frmRecapPara& f = form<frmRecapPara>();
    EXPECT_TRUE(f.txtPW->isHidden());
    EXPECT_FALSE(f.Option1->isHidden());
    EXPECT_TRUE(f.Option4->isHidden());
    f.cmdAudit_Click();
    frmRevenueReport& r = form<frmRevenueReport>();
    EXPECT_TRUE(r.OptNightAudit->isChecked());
    EXPECT_TRUE(r.OptRevenueStatement->isHidden());
    f.cmdRevenue_Click();
    EXPECT_TRUE(r.OptRevenueStatement->isChecked());
    EXPECT_FALSE(r.OptGovtVAT->isHidden());
}
