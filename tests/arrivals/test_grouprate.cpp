// The group dialog of a reservation's group check-in: the group rent is asked
// for when "Set Room Rent" is ticked and is otherwise only carried, never
// applied; OK hands back to the registration form's Save, Close discards.

#include "frontoffice/regformfixture.h"
#include "frontoffice/windows/frmgrouproomres.h"
#include "support/captions.h"

#include <QCheckBox>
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
