// The group dialog of a reservation's group check-in: the group rent is asked
// for when "Set Room Rent" is ticked and is otherwise only carried, never
// applied; OK hands back to the registration form's Save, Close discards.

#include "frontoffice/regformfixture.h"
#include "frontoffice/windows/frmgrouproomres.h"
#include "support/captions.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace hotel;

namespace {

class GroupRate : public FrontOfficeTest {
protected:
    void TearDown() override
    {
        forms::unloadAll();
        FrontOfficeTest::TearDown();
    }
};

}  // namespace

TEST_F(GroupRate, OkAsksForTheRateOnlyWhenSetRoomRentIsTickedAndEmpty)
{
    struct Case {
        const char* name;
        bool setRent;
        const char* rate;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"no group rent", false, "", true},
        {"ticked without a rent", true, "", false},
        {"ticked with a blank", true, " ", true},
        {"ticked with a rent", true, "5000", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmhotel2& reg = form<frmhotel2>();
        reg.cmdSave->setEnabled(false);
        frmgrouproomRes& s = form<frmgrouproomRes>();
        s.Check1->setChecked(c.setRent);
        s.Check1_Click();
        s.txtGroupRate->setText(QString::fromLatin1(c.rate));
        prompts.clear();
        s.cmdOk_Click();
        EXPECT_EQ(reg.cmdSave->isEnabled(), c.accepted);
        EXPECT_EQ(prompts.texts().isEmpty(), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(prompts.texts(), QStringList{"Insert group room rate"});
        }
        forms::unloadAll();
    }
}

TEST_F(GroupRate, UntickingSetRoomRentEmptiesTheRateAndCloseDiscardsTheRooms)
{
    frmgrouproomRes& s = form<frmgrouproomRes>();
    s.Check1->setChecked(true);
    s.Check1_Click();
    s.txtGroupRate->setText("5000");
    s.Check1->setChecked(false);
    s.Check1_Click();
    EXPECT_TRUE(s.txtGroupRate->text().isEmpty());
    EXPECT_TRUE(s.txtGroupRate->isHidden());
    EXPECT_TRUE(s.chkTransMaster->isChecked());
    s.List1->addItem("305        00000001-02");
    s.cmdClose_Click();
    EXPECT_EQ(s.List1->count(), 0);
}

// The reservation's dialog carries only its own labels: the walk-in sheet's
// "Folio #" is not among them.
TEST_F(GroupRate, TheReservationsDialogShowsNoFolioLabel)
{
    EXPECT_FALSE(test::shownCaptions(&form<frmgrouproomRes>()).contains("Folio #"));
    EXPECT_TRUE(test::shownCaptions(&form<frmgrouproom>()).contains("Folio #"));
}

// The dialog as the clerk works it from the keys: Space ticks "Set Room
// Rent" and shows the rate box, Space again empties and hides it; Ok's
// letter with the tick and no rate asks for one in a plain box; with a rate
// the dialog hides and the registration form's Save is enabled and takes
// the focus.
TEST_F(GroupRate, TheDialogByKeys)
{
    frmhotel2& reg = hotel::test::openForm<frmhotel2>();
    reg.cmdSave->setEnabled(false);
    frmgrouproomRes& s = hotel::test::openForm<frmgrouproomRes>();
    QApplication::setActiveWindow(&s);
    s.Check1->setFocus();
    hotel::test::settle();
    QTest::keyClick(s.Check1, Qt::Key_Space);
    EXPECT_TRUE(s.Check1->isChecked());
    EXPECT_TRUE(s.txtGroupRate->isVisible());
    s.txtGroupRate->setFocus();
    QTest::keyClicks(s.txtGroupRate, "4500");
    s.Check1->setFocus();
    QTest::keyClick(s.Check1, Qt::Key_Space);
    EXPECT_FALSE(s.Check1->isChecked());
    EXPECT_EQ(s.txtGroupRate->text(), "");
    EXPECT_FALSE(s.txtGroupRate->isVisible());
    QTest::keyClick(s.Check1, Qt::Key_Space);
    prompts.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    QTest::qWait(200);  // a button's letter clicks it animated
    hotel::test::settle();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "Insert group room rate");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::None);
    EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::Ok);
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(reg.cmdSave->isEnabled());
    s.txtGroupRate->setFocus();
    QTest::keyClicks(s.txtGroupRate, "4500");
    prompts.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    QTest::qWait(200);
    hotel::test::settle();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(reg.cmdSave->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), reg.cmdSave);
    EXPECT_EQ(s.txtGroupRate->text(), "4500");  // kept while hidden
}
