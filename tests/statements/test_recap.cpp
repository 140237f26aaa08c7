#include "reportsfixture.h"

#include "desktop/forms.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "desktop/reportpreview.h"
#include "core/sitesettings.h"
#include "statements/recap.h"
#include "statements/windows/frmrecappara.h"
#include "statements/windows/frmrevenuereport.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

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
    struct Case {
        QDate reporting, monthFirst, yearFirst;
    };
    const Case cases[] = {
        {QDate(2024, 3, 31), QDate(2024, 3, 1), QDate(2024, 1, 1)},
        // In January the month and the year start on the same day.
        {QDate(2025, 1, 20), QDate(2025, 1, 1), QDate(2025, 1, 1)},
        {QDate(2024, 2, 29), QDate(2024, 2, 1), QDate(2024, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reporting.toString(Qt::ISODate).toStdString());
        f.dat1->setDate(c.reporting);
        EXPECT_EQ(f.dat2->date(), c.monthFirst);
        EXPECT_EQ(f.dat3->date(), c.yearFirst);
    }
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

// What the centre's items change stays while the menu is loaded: opened
// again from the main window it still shows the month-to-date recap alone
// and no password box. The items set what shows, never what is enabled, so
// an option a wrong password disabled stays disabled when an item shows it.
TEST_F(RecapMenu, TheCentresItemStaysUntilTheMenuIsClosedAndNeverEnablesAnOption)
{
    const QVariantMap monthToDate{{"visible", QVariantMap{{"Option1", true}, {"Option4", false}, {"Option5", false},
                                                          {"txtPW", false}, {"lblPW", false}}}};
    ASSERT_TRUE(windows::open("frmRecapPara", monthToDate));
    ASSERT_TRUE(windows::open("frmRecapPara"));
    frmRecapPara& f = form<frmRecapPara>();
    struct Shown {
        QWidget* control;
        bool shown;
    };
    const Shown afterTheMenu[] = {{f.txtPW, false}, {f.lblPW, false}, {f.Option4, false},
                                  {f.Option1, true},  {f.Option5, false}, {f.cmdRevenue, false}};
    for (const Shown& s : afterTheMenu)
        EXPECT_EQ(!s.control->isHidden(), s.shown) << s.control->objectName().toStdString();
    EXPECT_TRUE(f.Option1->isEnabled());

    // Closed, it starts again from its design: the password box and the
    // day's recap alone.
    QPointer<frmRecapPara> closed(&f);
    f.cmdClose_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(closed.isNull());
    frmRecapPara& again = form<frmRecapPara>();
    EXPECT_FALSE(again.txtPW->isHidden());
    EXPECT_FALSE(again.Option4->isHidden());
    EXPECT_TRUE(again.Option1->isHidden());
    again.txtPW->setText("wrong");
    again.txtPW_KeyPress(13);
    ASSERT_TRUE(windows::open("frmRecapPara", monthToDate));
    EXPECT_FALSE(again.Option1->isHidden());
    EXPECT_FALSE(again.Option1->isEnabled());
    // Shown but disabled, it prints nothing on the clerk's double click.
    test::activateWindowOf(&again);
    const qsizetype previews = report::openPreviews().size();
    QTest::mouseDClick(again.Option1, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(report::openPreviews().size(), previews);
    EXPECT_EQ(prompts.texts(), QStringList());
}

// As the clerk meets it: the password is looked at only on Enter (leaving
// the box by Tab checks nothing), a right one moves on to the date, a wrong
// one empties the box and keeps it; a recap prints on a double click, a
// single click only choosing it.
TEST_F(RecapMenu, ThePasswordOnEnterAndARecapOnADoubleClickByTheClerksKeysAndMouse)
{
    ASSERT_TRUE(windows::open("frmRecapPara"));
    frmRecapPara& f = form<frmRecapPara>();
    QApplication::setActiveWindow(f.window());
    f.txtPW->setFocus();
    test::settle();
    QTest::keyClicks(f.txtPW, "reCap");
    QTest::keyClick(f.txtPW, Qt::Key_Tab);
    test::settle();
    EXPECT_TRUE(f.Option1->isHidden());
    EXPECT_TRUE(f.cmdFNB->isHidden());
    f.txtPW->setFocus();
    QTest::keyClick(f.txtPW, Qt::Key_Enter);
    test::settle();
    EXPECT_FALSE(f.Option1->isHidden());
    EXPECT_FALSE(f.Option5->isHidden());
    EXPECT_FALSE(f.cmdFNB->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), f.dat1);

    f.dat1->setDate(QDate(2024, 3, 10));
    const int before = int(report::openPreviews().size());
    QTest::mouseClick(f.Option1, Qt::LeftButton);
    test::settle();
    EXPECT_TRUE(f.Option1->isChecked());
    EXPECT_EQ(report::openPreviews().size(), before);
    QTest::mouseDClick(f.Option1, Qt::LeftButton);
    test::settle();
    ASSERT_EQ(report::openPreviews().size(), before + 1);
    EXPECT_EQ(report::lastRequest().templateName, "Recap.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forParam0"), "03/10/2024");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forParam1"), "03/01/2024");

    QApplication::setActiveWindow(f.window());
    f.txtPW->setFocus();
    test::settle();
    QTest::keyClicks(f.txtPW, "x");
    QTest::keyClick(f.txtPW, Qt::Key_Return);
    test::settle();
    EXPECT_TRUE(f.Option1->isHidden());
    EXPECT_TRUE(f.cmdFNB->isHidden());
    EXPECT_EQ(f.txtPW->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), f.txtPW);
    EXPECT_EQ(prompts.texts(), QStringList());
}
