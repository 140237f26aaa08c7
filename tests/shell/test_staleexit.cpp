// Exit on a workstation still showing a day that another workstation has
// closed: the log-out row is dated by the business date as it stands when
// it is written, so the first Exit (menu, toolbar or the window's close
// button) ends the program with no message.

#include "shell/windows/frmmdihotel.h"
#include "desktop/animate.h"
#include "desktop/forms.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "support/builders.h"
#include "support/testdb.h"

using namespace hotel;
using hotel::test::DbTest;

namespace {

class StaleExit : public DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        setAnimationDelays(false);
        setBusinessDate(QDate(2026, 12, 17));
        addUser("clerk", "pw", "Administrator", {});
        G().UserId = QStringLiteral("CLERK");
        G().UserPassword = QStringLiteral("pw");
    }
    frmMDIHotel& mainWindow()
    {
        frmMDIHotel& m = form<frmMDIHotel>();
        m.endProgram = [this] { ++ended; };
        return m;
    }
    int ended = 0;
};

}  // namespace

TEST_F(StaleExit, TheFirstExitEndsTheProgramWithItsRowOnTheOpenDay)
{
    const std::pair<const char*, std::function<void(frmMDIHotel&)>> exits[] = {
        {"the menu", [](frmMDIHotel& m) { m.choose("mnuExit"); }},
        {"the toolbar", [](frmMDIHotel& m) { m.Toolbar1_ButtonClick(38); }},
        {"the window's close button",
         [](frmMDIHotel& m) {
             bool cancel = false;
             m.MDIForm_QueryUnload(cancel);
             EXPECT_FALSE(cancel);
         }},
    };
    for (const auto& [how, exit] : exits) {
        SCOPED_TRACE(how);
        forms::unloadAll();
        ended = 0;
        frmMDIHotel& m = mainWindow();
        // Another workstation closed the 17th: this one still shows it.
        database().exec("UPDATE tblDate SET SDATE = ?", {QDate(2026, 12, 18)});
        G().BusinessDate = QDate(2026, 12, 17);
        prompts.clear();
        prompts.answer(ui::Answer::No);  // no shift close: exit
        exit(m);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(prompts.shown().size(), 1);
        const RecordSet rs = database().query("SELECT fldDate FROM tblAudit WHERE fldDetails = 'LogOut MDI Form' "
                                              "ORDER BY fldId DESC");
        ASSERT_FALSE(rs.isEmpty());
        EXPECT_EQ(rs.date("fldDate"), QDate(2026, 12, 18));
        database().exec("UPDATE tblDate SET SDATE = ?", {QDate(2026, 12, 17)});
    }
    EXPECT_EQ(test::rowCount(database(), "tblAudit", "fldDate <> ?", {QDate(2026, 12, 18)}), 0);
}
