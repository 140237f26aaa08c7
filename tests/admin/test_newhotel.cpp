// A new hotel set up from the program, as its first Administrator would, and
// a second user who gets the Admin section from the rights editor.

#include "adminfixture.h"

#include "admin/windows/frmtaka.h"
#include "desktop/animate.h"
#include "desktop/reportlaunch.h"
#include "frontoffice/windows/frmhotel2.h"
#include "frontoffice/windows/frmhservice.h"
#include "frontoffice/windows/frmrlist.h"
#include "rooms/windows/frmroomentry.h"
#include "rooms/windows/frmroomtype.h"
#include "shell/windows/frmfirststart.h"
#include "shell/windows/frmlogin.h"
#include "shell/windows/frmmdihotel.h"
#include "shell/windows/startup.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace hotel;

// Drives the program's own windows by filling their fields and calling their click and lost-focus
// handlers directly, then checks the prompts, the database and the report request. One test starts
// from an emptied user table and goes through first start, login, rooms, rates and a registration;
// each step uses rows the previous one saved, so the order matters. The other test moves between
// two users over two connections, switching the global state G() as it goes. The helpers enter one
// room type or one room and check the save prompt.
class NewHotel : public AdminTest {
protected:
    void prepare() override
    {
        AdminTest::prepare();
        setAnimationDelays(false);
        // Reports read the same database as the test, and their definitions come from the source
        // tree, so the registration card can be checked at the end of the walk-in.
        report::useReportDatabase(&database());
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
    }

    // The boxes are not in argument order: the short name goes to Text2, the single rate to Text1
    // and the double rate to Text3. The rates are in dollars.
    void roomType(frmroomtype& t, const char* name, const char* shortName, const char* single, const char* dbl)
    {
        t.cmdNew_Click();
        t.Combo1->setEditText(name);
        t.Text2->setText(shortName);
        t.Text1->setText(single);
        t.Text3->setText(dbl);
        t.cmdSave_Click();
        EXPECT_EQ(prompts.lastText(), "One record is saved ...!!!");
    }

    void room(frmroomentry& r, int no, const char* type)
    {
        r.cmdNew_Click();
        r.Text1->setText(QString::number(no));
        r.cboRoom->setEditText(type);
        // Setting the text from code moves no focus, so the handler is called by hand, before the
        // save.
        r.cboRoom_LostFocus();
        r.Text4->setText("Nil");
        r.cmdSave_Click();
        EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    }
};

TEST_F(NewHotel, TheFirstAdministratorSetsTheHotelUpAndRegistersAWalkIn)
{
    // A new database: no user, no business date.
    database().exec("DELETE FROM tblUser");
    database().exec("DELETE FROM tblDate");
    // A null QVariant stands for nobody signed in.
    G().UserId = QVariant();
    ASSERT_TRUE(shell::isNewDatabase(database()));
    {
        // The block destroys the first-start window before the login window opens.
        frmFirstStart first;
        first.txtUserID->setText("boss");
        first.txtUserName->setText("The Manager");
        first.header.txtHotelName->setText("Hotel Meghna View");
        first.txtPwd->setText("s3cret");
        first.txtConfirm->setText("s3cret");
        first.dtpBusinessDate->setDate(QDate(2024, 3, 30));
        ASSERT_TRUE(first.cmdOk_Click());
    }
    // The date is read back from the database, so what the first start stored is what the later
    // windows work with.
    G().BusinessDate = shell::readBusinessDate(database());

    frmLoginServiceIP& login = hotel::test::openForm<frmLoginServiceIP>();
    login.txtUserID->setText("boss");
    login.txtPwd->setText("s3cret");
    ASSERT_TRUE(login.cmdOk_Click());
    frmMDIHotel& main = form<frmMDIHotel>();
    // An empty function, so that nothing the main window does through it can end the test run.
    main.endProgram = [] {};

    // Admin, then its Admin section: the room master and the room types.
    main.choose("mnuNightAuditReport");
    frmNightAudit& hub = form<frmNightAudit>();
    // Handlers called directly would run even for a hidden control, so visibility is asserted
    // before each click.
    ASSERT_TRUE(hub.withinView(hub.OptAdmin));
    hub.OptAdmin_Click();
    ASSERT_TRUE(hub.withinView(hub.entry("lblRoomEntryEditandUpdate")));
    hub.Entry_Click("lblRoomEntryEditandUpdate");
    frmroomentry& rooms = form<frmroomentry>();
    ASSERT_TRUE(rooms.isVisible());
    rooms.cmdRoomType_Click();
    frmroomtype& types = form<frmroomtype>();
    roomType(types, "DELUXE", "DLX", "85", "95");
    roomType(types, "SUITE", "STE", "120", "140");
    types.cmdClose_Click();
    for (int no : {101, 102, 103})
        room(rooms, no, "DELUXE");
    for (int no : {201, 202})
        room(rooms, no, "SUITE");
    rooms.cmdClose_Click();

    // The rates: 84.5 Taka to the dollar, service 10 %, VAT 15 %.
    hub.Entry_Click("lblServiceChargeandVATUpdate");
    frmtaka& rates = form<frmtaka>();
    rates.Text1->setText("84.5");
    rates.Text2->setText("10");
    rates.Text3->setText("15");
    // Drops the prompts left by the room saves; the check below expects the two rate updates to
    // show none.
    prompts.clear();
    rates.cmdUpdate->click();
    rates.cmdSrvTaxUpdate->click();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_FALSE(rates.cmdUpdate->isEnabled());
    // A SUITE at the single rate: 120 dollars x 84.5 = 10140 Taka.
    EXPECT_EQ(variantNumber(database().scalar("SELECT Rent_taka FROM rlist WHERE Room_No = 201")), 10140);

    // A walk-in: the vacant-room list shows the five rooms.
    main.choose("mnuRegistration");
    frmhotel2& reg = form<frmhotel2>();
    reg.cmdNew_Click();
    reg.txt1[0]->setText("SMITH");
    reg.txt1[1]->setText("JOHN");
    reg.cboTitle->setCurrentText("MR.");
    reg.txt1[2]->setText("P1234567");
    reg.Combo1->setCurrentText("UNITED KINGDOM");
    reg.Combo2->setCurrentText("WALK-IN");
    reg.dtpBirthDate->setDate(QDate(1980, 3, 5));
    reg.txt1[14]->setText("2");
    reg.txt1_LostFocus(14);
    frmrlist& vacant = form<frmrlist>();
    QList<int> listed;
    // Stays -1 if 102 is not listed; setCurrentRow(-1) then selects nothing.
    int row102 = -1;
    for (int i = 0; i < vacant.List1->count(); ++i) {
        listed << frmrlist::roomOfLine(vacant.List1->item(i)->text());
        if (listed.last() == 102)
            row102 = i;
    }
    // Sorted so that the comparison does not depend on the order in which the list shows the
    // rooms.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, QList<int>({101, 102, 103, 201, 202}));
    vacant.List1->setCurrentRow(row102);
    vacant.cmdOk_Click();
    // Room 102 is a DELUXE at the single rate: 85 x 84.5 = 7182.5.
    EXPECT_EQ(reg.txtBtaka->text(), "7182.5");
    reg.cboPerson->setCurrentText("2");
    reg.Option1->setChecked(true);
    // Installed before Option1_Click, which brings up the service dialog. The cast is to a
    // reference, so a different dialog would throw std::bad_cast instead of being answered
    // wrongly.
    prompts.onDialog([](QDialog& d) {
        auto& s = dynamic_cast<frmhService&>(d);
        s.Option2_Click();
        s.Command1_Click();
        return int(QDialog::Accepted);
    });
    reg.Option1_Click();
    prompts.clear();
    reg.cmdSave_Click();
    EXPECT_TRUE(prompts.texts().contains("Record has been saved successfully")) << prompts.texts().join('|').toStdString();
    // The stay keeps the rent and the percentages themselves, 10 and 15, not amounts worked out
    // from them. The row count is asserted first, as the reads below need a row.
    RecordSet stay = database().query("SELECT roomno, taka, service, tax FROM Master");
    ASSERT_EQ(stay.rowCount(), 1);
    EXPECT_EQ(stay.integer(0), 102);
    EXPECT_EQ(stay.number(1), 7182.5);
    EXPECT_EQ(stay.number(2), 10);
    EXPECT_EQ(stay.number(3), 15);

    // The card prints the room's Taka rent, with its service and VAT marks.
    reg.cmdRegistration_Click();
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forAmount"), "BDT  7182.50 ++");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forRoomNo"), "102");
}

// Checks both sides of a grant: the clerk's open window stays as it was, and only the refreshed
// one shows the section.
TEST_F(NewHotel, ASecondUserSeesTheAdminSectionOnceTheRightsEditorGrantsIt)
{
    admin::grantAllRights(database(), "BOSS");
    addUser("clerk2", "pw", "User", {{"menu_Admin", "1"}});
    // The clerk starts with the Night Audit module but no section of it, so the hub opens with
    // only the reports option in view.
    moduleRight("clerk2", "Night Audit", "1");
    login("clerk2");
    G().UserPassword = "pw";
    frmMDIHotel& main = form<frmMDIHotel>();
    ASSERT_TRUE(main.isItemEnabled("mnuNightAuditReport"));
    main.choose("mnuNightAuditReport");
    frmNightAudit& mine = form<frmNightAudit>();
    for (QRadioButton* b : {mine.OptMarketing, mine.OptAdmin, mine.OptFrontOffice, mine.OptRestaurant, mine.OptHouseKeeping})
        EXPECT_FALSE(mine.withinView(b)) << qPrintable(b->objectName());
    EXPECT_TRUE(mine.withinView(mine.OptReports));

    {
        // Meanwhile, at the Administrator's workstation: his window after a
        // Refresh, the user named, the Admin section's Ok.
        auto workstation = connectAgain();
        // The grant goes through a second connection, so the clerk's side can see it only by way
        // of the database.
        G().DbConnection = workstation.get();
        login("BOSS");
        // A separate local window, leaving the clerk's own one as it was for the check after the
        // block. Form_Load is called by hand here.
        frmNightAudit his;
        his.Form_Load();
        // Names the user whose rights are edited, so it is filled in before the section is opened
        // and confirmed.
        his.lblUserId2->setText("clerk2");
        his.OptAdmin_Click();
        his.cmdAdminOk_Click();
        EXPECT_EQ(prompts.lastText(), "User permission is fixed ...!!!");
        // Must come before the block ends: workstation is destroyed there, and the global would be
        // left pointing at a closed connection.
        G().DbConnection = &database();
        login("clerk2");
    }
    // The rights are read when the window loads: Refresh shows the section.
    EXPECT_TRUE(mine.OptAdmin->isHidden());
    // The checks from here on use the window returned by the refresh, not the earlier reference.
    frmNightAudit& refreshedHub = refreshed();
    EXPECT_TRUE(refreshedHub.withinView(refreshedHub.OptAdmin));
    refreshedHub.OptAdmin_Click();
    EXPECT_FALSE(refreshedHub.FrameAdmin->isHidden());
    // The section without any option of his own: only the banquet rebill,
    // which needs none.
    EXPECT_TRUE(refreshedHub.withinView(refreshedHub.entry("lblRestRebill_S")));
    // Seeing the section does not bring its entries along: the room entry, which the Administrator
    // reached in the first test, stays out of the clerk's view.
    EXPECT_FALSE(refreshedHub.withinView(refreshedHub.entry("lblRoomEntryEditandUpdate")));
}
