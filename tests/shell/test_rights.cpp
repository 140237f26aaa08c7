// A window that a right guards checks it however it is opened: the main
// window's gating decides, and the hand-overs of the room chart, the group
// check-out and the held-bill receipt are openings like a menu's.

#include "shell/windows/frmmdihotel.h"
#include "desktop/animate.h"
#include "desktop/forms.h"
#include "folio/windows/frmgroupcheckout.h"
#include "folio/windows/frmholdbillreceive.h"
#include "folio/windows/frmservice.h"
#include "roomchart/windows/frmroomcntl.h"
#include "support/builders.h"
#include "support/testdb.h"

#include <QLabel>
#include <QLineEdit>

using namespace hotel;
using hotel::test::DbTest;

namespace {

const QString kNoServiceEntry = QStringLiteral("Sorry, you have no permission to open Service Entry ...!!!");

class Rights : public DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        setAnimationDelays(false);
        setBusinessDate(QDate(2026, 12, 17));
        test::addRoom(database(), {.no = 101, .type = QStringLiteral("DELUXE")});
    }
    frmMDIHotel& loadWith(const QHash<QString, QString>& rights, const QString& status = QStringLiteral("User"))
    {
        addUser("clerk", "pw", status, rights);
        G().UserId = QStringLiteral("CLERK");
        G().UserPassword = QStringLiteral("pw");
        frmMDIHotel& m = form<frmMDIHotel>();
        m.endProgram = [] {};
        return m;
    }
    static bool serviceOpen() { return forms::findInstance(typeid(frmservice)) != nullptr; }
    // The room chart's pop-up on room 101: its Service Entry button.
    void serviceEntryFromTheRoomChart()
    {
        frmroomcntl& chart = form<frmroomcntl>();
        chart.Label34->setText(QStringLiteral("101"));
        chart.cmdServiceEntry_Click();
    }
};

}  // namespace

TEST_F(Rights, AClerkWithoutTheServiceEntryRightCannotPostThroughTheRoomChartsHandOver)
{
    frmMDIHotel& m = loadWith({{"menu_FDesk", "4"}});  // the room status view, not the service entry
    ASSERT_TRUE(m.roomChartLoaded());
    ASSERT_FALSE(m.isItemEnabled("mnuService_Entry"));
    prompts.clear();
    serviceEntryFromTheRoomChart();
    EXPECT_EQ(prompts.texts(), QStringList{kNoServiceEntry});
    EXPECT_FALSE(serviceOpen());

    // The group check-out's payment and the held-bill receipt hand it over too.
    prompts.clear();
    form<frmGroupCheckout>().cmdGroupPayment_Click();
    form<frmHoldBillReceive>().Command1_Click();
    EXPECT_EQ(prompts.texts(), QStringList({kNoServiceEntry, kNoServiceEntry}));
    EXPECT_FALSE(serviceOpen());
    // So does the registration's button on the chart: it needs its own right.
    prompts.clear();
    form<frmroomcntl>().cmdRegistration_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Sorry, you have no permission to open Registration ...!!!"});
}

TEST_F(Rights, AClerkWithTheRightGetsTheRoomHandedOver)
{
    frmMDIHotel& m = loadWith({{"menu_FDesk", "45"}});
    ASSERT_TRUE(m.roomChartLoaded());
    prompts.clear();
    serviceEntryFromTheRoomChart();
    EXPECT_FALSE(prompts.texts().contains(kNoServiceEntry));
    ASSERT_TRUE(serviceOpen());
    EXPECT_EQ(form<frmservice>().Text2->text(), "101");
}

// A window no menu opens takes the right of the window that opens it: the
// held-bill receipt is Service Entry's.
TEST_F(Rights, TheAdministratorOpensEveryWindowAndAWindowNoMenuOpensTakesItsOpenersRight)
{
    loadWith({}, QStringLiteral("Administrator"));
    prompts.clear();
    EXPECT_TRUE(windows::open(QStringLiteral("frmservice")));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
    forms::unloadAll();

    database().exec("DELETE FROM tblUser");
    frmMDIHotel& m = loadWith({{"menu_FDesk", "4"}});
    EXPECT_EQ(m.openingRefusal(QStringLiteral("frmHoldBillReceive")), kNoServiceEntry);
    EXPECT_EQ(m.openingRefusal(QStringLiteral("frmservice")), kNoServiceEntry);
    forms::unloadAll();

    database().exec("DELETE FROM tblUser");
    frmMDIHotel& cashier = loadWith({{"menu_FDesk", "45"}});
    EXPECT_TRUE(cashier.openingRefusal(QStringLiteral("frmHoldBillReceive")).isEmpty());
}

// The administrator's window opens its windows on its own rights (its
// sections, options and report levels), deliberately past the menus: a user
// who may open it and holds the entry's option may open its window; one who
// may not is held to the menus. An option beyond the page's edge opens
// nothing, so it grants nothing.
TEST_F(Rights, TheAdministratorsWindowHandsItsWindowsOverOnItsOwnRights)
{
    database().exec("INSERT INTO tbUserPermissionFr(UserId, ReportName, fldAdd, fldEdit, fldDelete) "
                    "VALUES('CLERK', 'Admin', '1', '1', '1')");
    database().exec("INSERT INTO tbUserPermissionAdmin(UserId, OptionName, Permission) "
                    "VALUES('CLERK', 'CurrencyEntryExchange', 1)");
    frmMDIHotel& admin = loadWith({{"menu_Admin", "1"}});
    ASSERT_TRUE(admin.isItemEnabled("mnuNightAuditReport"));
    EXPECT_TRUE(admin.openingRefusal(QStringLiteral("frmCurrencyToday")).isEmpty());
    EXPECT_EQ(admin.openingRefusal(QStringLiteral("frmcontrol")),
              "Sorry, you have no permission to open Reservation Control ...!!!");
    EXPECT_EQ(admin.openingRefusal(QStringLiteral("frmservice")), kNoServiceEntry);
    forms::unloadAll();

    database().exec("DELETE FROM tblUser");
    frmMDIHotel& clerk = loadWith({{"menu_FDesk", "4"}});
    EXPECT_EQ(clerk.openingRefusal(QStringLiteral("frmCurrencyToday")),
              "Sorry, you have no permission to open Foreign Exchange ...!!!");
}

TEST_F(Rights, WithoutTheMainWindowNothingIsChecked)
{
    loadWith({{"menu_FDesk", "4"}});
    forms::unloadAll();
    EXPECT_TRUE(windows::open(QStringLiteral("frmservice")));
    EXPECT_TRUE(serviceOpen());
}
