// The administrator's "Site Settings" window: an access word set there is the
// one check-out asks for, the shown menu items appear on the main window
// keeping their rights, and the user editor shows the boxes that grant them.

#include "admin/windows/frmnightaudit.h"
#include "admin/windows/frmuserpesk.h"
#include "folio/windows/frmservice.h"
#include "shell/windows/frmmdihotel.h"
#include "shell/windows/frmsitesettings.h"
#include "shell/sitecatalogue.h"
#include "admin/usermenus.h"
#include "desktop/forms.h"
#include "core/sitesettings.h"
#include "support/testdb.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

using namespace hotel;
using hotel::test::DbTest;

class SiteSettings : public DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        setBusinessDate(QDate(2026, 12, 17));
        addUser("boss", "pw", "Administrator");
        G().UserId = QStringLiteral("BOSS");
    }
    static void enter(QLineEdit* box, const QString& text)
    {
        box->setText(text);
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &k);
    }
    // Ticks the named items of the list and saves.
    void showItems(const QStringList& names)
    {
        frmSiteSettings& s = form<frmSiteSettings>();
        s.choose(kShownMenuItemsKey);
        for (int i = 0; i < s.lstMenuItems->count(); ++i) {
            QListWidgetItem* row = s.lstMenuItems->item(i);
            row->setCheckState(names.contains(row->data(Qt::UserRole).toString()) ? Qt::Checked : Qt::Unchecked);
        }
        prompts.clear();
        s.cmdSave_Click();
        ASSERT_EQ(prompts.texts(), QStringList{"Record has been saved successfully\n\nMenu items shown"});
    }
    // The main window as the user's next start loads it.
    frmMDIHotel& startAs(const QString& id)
    {
        forms::unloadAll();
        G().UserId = id.toUpper();
        frmMDIHotel& m = form<frmMDIHotel>();
        m.endProgram = [] {};
        return m;
    }
    static bool shown(frmMDIHotel& m, const char* name) { return m.action(name)->isVisible(); }
};

TEST_F(SiteSettings, ACheckOutWordSetHereIsTheOneCheckOutAccepts)
{
    frmSiteSettings& s = form<frmSiteSettings>();
    s.choose("CheckOutCode");
    EXPECT_FALSE(s.txtConfirm->isHidden());
    EXPECT_TRUE(s.lstMenuItems->isHidden());
    EXPECT_EQ(s.txtValue->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(s.lblState->text().contains("delivered with")) << s.lblState->text().toStdString();

    // Refused first: the two boxes differ.
    s.txtValue->setText("sesame");
    s.txtConfirm->setText("sesam");
    s.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "The two words differ, please type them again ...!!!");
    EXPECT_TRUE(s.txtValue->text().isEmpty());
    EXPECT_TRUE(siteCodeMatches(database(), "CheckOutCode", "CHECKOUT"));

    s.txtValue->setText("Sesame");
    s.txtConfirm->setText("sesame");
    prompts.clear();
    s.cmdSave_Click();
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.lastText().startsWith("Record has been saved successfully\n\n")) << prompts.lastText().toStdString();
    EXPECT_EQ(s.lblState->text(), "A word of this installation is stored.");
    EXPECT_TRUE(s.txtValue->text().isEmpty()) << "a word is never shown again";
    EXPECT_EQ(int(variantNumber(database().scalar("SELECT COUNT(*) FROM tblAudit WHERE fldWhat LIKE '%SESAME%'"))), 0);

    // The check-out tab: the delivered word is refused, saying where words are set.
    frmservice& f = form<frmservice>();
    f.SSTab1->setCurrentIndex(2);
    EXPECT_EQ(f.Text29->toolTip(), whereSiteSettingsAreSet());
    prompts.clear();
    enter(f.Text29, "checkout");
    EXPECT_EQ(prompts.lastText(), " sorry wrong password try again\n\n" + whereSiteSettingsAreSet());
    EXPECT_FALSE(f.cmdCheckOut->isEnabled());
    enter(f.Text29, "sesame");
    EXPECT_TRUE(f.cmdCheckOut->isEnabled());
}

// A new administrator types several words and texts, moving down the list,
// and saves once: every one typed is stored, the message names them, and a
// setting visited again shows what was typed for it. One refused (its two
// words differ) is shown and named, and none is written.
TEST_F(SiteSettings, SaveStoresEverySettingTypedBeforeItAndNamesThem)
{
    frmSiteSettings& s = form<frmSiteSettings>();
    const shell::SiteSettingInfo* checkOut = shell::findSiteSetting("CheckOutCode");
    const shell::SiteSettingInfo* police = shell::findSiteSetting("PoliceCode");
    ASSERT_NE(checkOut, nullptr);
    ASSERT_NE(police, nullptr);
    QString otherWord;
    for (const shell::SiteSettingInfo& i : shell::siteSettingCatalogue())
        if (i.kind == shell::SettingKind::Word && i.key != checkOut->key && otherWord.isEmpty())
            otherWord = i.key;
    const shell::SiteSettingInfo* other = shell::findSiteSetting(otherWord);
    ASSERT_NE(other, nullptr);

    s.choose("CheckOutCode");
    s.txtValue->setText("sesame");
    s.txtConfirm->setText("sesame");
    s.choose(other->key);
    s.txtValue->setText("opensesame");
    s.txtConfirm->setText("opensesam");  // mistyped
    s.choose("PoliceCode");
    s.txtValue->setText("12345");
    s.choose("CheckOutCode");
    EXPECT_EQ(s.txtValue->text(), "sesame") << "a setting visited again shows what was typed";
    EXPECT_EQ(s.pendingCaptions().size(), 3);

    prompts.clear();
    s.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "The two words differ, please type them again ...!!!\n\n" + other->caption);
    EXPECT_EQ(s.lstSettings->currentItem()->data(Qt::UserRole).toString(), other->key);
    EXPECT_TRUE(siteCodeMatches(database(), "CheckOutCode", "CHECKOUT")) << "one refused, none is written";
    EXPECT_TRUE(siteSetting(database(), "PoliceCode").isEmpty());

    s.txtValue->setText("opensesame");
    s.txtConfirm->setText("opensesame");
    prompts.clear();
    s.cmdSave_Click();
    ASSERT_EQ(prompts.texts().size(), 1);
    const QString said = prompts.lastText();
    EXPECT_TRUE(said.startsWith("Record has been saved successfully\n\n")) << said.toStdString();
    for (const QString& caption : {checkOut->caption, other->caption, police->caption})
        EXPECT_TRUE(said.contains(caption)) << caption.toStdString();
    EXPECT_TRUE(siteCodeMatches(database(), "CheckOutCode", "SESAME"));
    EXPECT_TRUE(siteCodeMatches(database(), other->key, "OPENSESAME"));
    EXPECT_EQ(siteSetting(database(), "PoliceCode"), "12345");
    EXPECT_TRUE(s.pendingCaptions().isEmpty());

    // Closing with a setting typed and not saved asks first; No keeps the window.
    s.choose("PoliceCode");
    s.txtValue->setText("12346");
    prompts.answer(ui::Answer::No);
    s.cmdClose_Click();
    EXPECT_TRUE(prompts.lastText().contains(police->caption));
    EXPECT_NE(forms::findInstance(typeid(frmSiteSettings)), nullptr);
}

// Closing the settings or the hotel's header takes the window's frame with
// it: the work area keeps no empty frame.
TEST_F(SiteSettings, ClosingTheSettingsAndTheHeaderLeavesNoEmptyFrame)
{
    frmMDIHotel& m = form<frmMDIHotel>();
    m.endProgram = [] {};
    for (const char* name : {"frmSiteSettings", "frmHotelHeader"}) {
        SCOPED_TRACE(name);
        const int before = int(m.mdiArea()->subWindowList().size());
        windows::open(QString::fromLatin1(name));
        QApplication::processEvents();
        ASSERT_EQ(int(m.mdiArea()->subWindowList().size()), before + 1);
        QWidget* w = m.mdiArea()->subWindowList().last()->widget();
        ASSERT_NE(w, nullptr);
        auto* close = w->findChild<QPushButton*>("cmdClose");
        ASSERT_NE(close, nullptr);
        close->click();
        QApplication::processEvents();
        EXPECT_EQ(int(m.mdiArea()->subWindowList().size()), before);
    }
}

TEST_F(SiteSettings, OnlyWhoMayAdministerChangesASetting)
{
    addUser("clerk", "pw", "User");
    G().UserId = QStringLiteral("CLERK");
    frmSiteSettings& s = form<frmSiteSettings>();
    s.choose("PoliceCode");
    EXPECT_TRUE(s.txtConfirm->isHidden());
    EXPECT_EQ(s.txtValue->echoMode(), QLineEdit::Normal);
    s.txtValue->setText("12345");
    s.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "You have no permission to change the site settings ...!!!");
    EXPECT_TRUE(siteSetting(database(), "PoliceCode").isEmpty());
}

TEST_F(SiteSettings, TheAdministratorsWindowOpensTheSettings)
{
    frmNightAudit& hub = form<frmNightAudit>();
    hub.OptAdmin_Click();
    ASSERT_NE(hub.entry("lblSiteSettings"), nullptr);
    EXPECT_TRUE(hub.withinView(hub.entry("lblSiteSettings")));
    hub.Entry_Click("lblSiteSettings");
    auto* s = qobject_cast<frmSiteSettings*>(forms::findInstance(typeid(frmSiteSettings)));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->lstSettings->count(), 21);
}

TEST_F(SiteSettings, AShownMenuItemAppearsAndKeepsItsRights)
{
    // As delivered: hidden from the Administrator too.
    {
        frmMDIHotel& m = startAs("boss");
        for (const char* n : {"mnuItemGroupUpdate", "mnuHallMenuType", "mnuBarOption", "mnuWaiterEntry2"})
            EXPECT_FALSE(shown(m, n)) << n;
    }
    showItems({"mnuItemGroupUpdate", "mnuHallMenuType", "mnuBarOption"});
    EXPECT_EQ(siteSetting(database(), kShownMenuItemsKey), "mnuItemGroupUpdate, mnuBarOption, mnuHallMenuType");

    addUser("desk", "pw", "User", {{"menu_FDesk", "1"}, {"menu_Ban", "1"}});
    addUser("desk2", "pw", "User", {{"menu_FDesk", "13"}, {"menu_Bar", "14"}});
    struct Case {
        const char* user;
        QStringList visible, enabled, hidden, disabled;
    };
    const Case cases[] = {
        {"boss",
         {"mnuItemGroupUpdate", "mnuHallMenuType", "mnuBarOption"},
         {"mnuItemGroupUpdate", "mnuHallMenuType", "mnuBOE", "mnuBBP", "mnuBR"},
         {"mnuWaiterEntry2", "mnuRoomService", "mnuGiftShop", "SetManuEnrty"},
         {}},
        // Group Guest Update keeps its code "3"; the hall entry has none and
        // goes with its menu, which menu_Ban opens; the bakery's column is 0.
        {"desk",
         {"mnuItemGroupUpdate", "mnuHallMenuType", "mnuhall"},
         {"mnuHallMenuType", "mnuReservation"},
         {"mnuBarOption"},
         {"mnuItemGroupUpdate"}},
        {"desk2",
         {"mnuItemGroupUpdate", "mnuBarOption"},
         {"mnuItemGroupUpdate", "mnuBOE", "mnuBR"},
         {"mnuhall"},
         {"mnuBBP", "mnuBME", "mnuHallMenuType"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        frmMDIHotel& m = startAs(c.user);
        for (const QString& n : c.visible)
            EXPECT_TRUE(m.action(n)->isVisible()) << n.toStdString();
        for (const QString& n : c.enabled)
            EXPECT_TRUE(m.isItemEnabled(n)) << n.toStdString();
        for (const QString& n : c.hidden)
            EXPECT_FALSE(m.action(n)->isVisible()) << n.toStdString();
        for (const QString& n : c.disabled)
            EXPECT_FALSE(m.isItemEnabled(n)) << n.toStdString();
    }
}

TEST_F(SiteSettings, TheUserEditorShowsTheBoxesOfTheShownItems)
{
    {
        frmUserPesk& u = form<frmUserPesk>();
        EXPECT_TRUE(u.box("ChkGroupGuestUpdate")->isHidden());
        EXPECT_TRUE(u.box("CheckRes2")->isHidden());
    }
    showItems({"mnuItemGroupUpdate", "mnuBarOption"});
    forms::unloadAll();
    frmUserPesk& u = form<frmUserPesk>();
    EXPECT_FALSE(u.box("ChkGroupGuestUpdate")->isHidden());
    EXPECT_FALSE(u.box("CheckRes2")->isHidden());
    EXPECT_FALSE(u.frame("FrameRes2")->isHidden());
    EXPECT_FALSE(u.box("chkBuffetMenu2")->isHidden());
    EXPECT_TRUE(u.box("CheckGiftShop")->isHidden());
    EXPECT_TRUE(u.box("chkModifyCityAndGuest")->isHidden());
}

// The outlet boxes keep the outlets' names ("Velmor", "Qird") and name the
// main window's menu they give ("Fine dine", "Bar"); the joining date of a
// new user is the workstation's today, the bound the box's own check holds,
// whatever the business date.
TEST_F(SiteSettings, TheUserEditorsOutletBoxesNameTheirMenusAndItsDateIsTheWorkstationsToday)
{
    showItems({"mnuRoomService", "mnuPeloraBar"});
    frmMDIHotel& m = startAs("boss");
    frmUserPesk& u = form<frmUserPesk>();
    EXPECT_EQ(u.dtpJdate->date(), QDate::currentDate());
    int named = 0;
    for (const admin::MenuRight& r : admin::menuRights()) {
        if (r.menuCaption.isEmpty())
            continue;
        ++named;
        SCOPED_TRACE(r.column.toStdString());
        QCheckBox* top = u.box(r.topBoxes.first());
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->text(), r.topCaption);
        EXPECT_EQ(top->toolTip(), "The rights of the main window's \"" + r.menuCaption + "\" menu");
        QAction* menu = m.action(r.shownWith);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->text().remove(QLatin1Char('&')), r.menuCaption);
    }
    EXPECT_EQ(named, 2);
}

// The SPA menu is for the users its column grants it to. Its boxes are hidden
// in the user editor as delivered; shown by the installation, an
// Administrator grants the SPA to a user there, and the user's next start
// shows the SPA menu, while the Administrator's does not.
TEST_F(SiteSettings, TheSpaIsGivenToAUserThroughTheUserEditor)
{
    {
        frmUserPesk& u = form<frmUserPesk>();
        EXPECT_TRUE(u.box("CheckSPA")->isHidden());
        EXPECT_TRUE(u.frame("FrameSPA")->isHidden());
    }
    showItems({"mnuSPA"});
    forms::unloadAll();
    frmUserPesk& u = form<frmUserPesk>();
    for (const char* b : {"CheckSPA", "chkSPAOrderEntry", "chkSPAMenuEntry", "chkSPAReports"})
        EXPECT_FALSE(u.box(b)->isHidden()) << b;
    EXPECT_FALSE(u.frame("FrameSPA")->isHidden());

    u.cmdNew_Click();
    u.txtUserName->setText("Spa Desk");
    u.txtDesignation->setText("Therapist");
    u.txtUserID->setText("SPA1");
    u.txtPassword->setText("pw");
    u.txtConfirmPW->setText("pw");
    u.box("CheckSPA")->setChecked(true);
    u.TopBox_Click("CheckSPA");
    u.box("chkSPAOrderEntry")->setChecked(true);
    u.box("chkSPAReports")->setChecked(true);
    prompts.answer(ui::Answer::Yes);
    prompts.answer(ui::Answer::No);  // no report or admin permissions to give
    u.cmdOk_Click();
    EXPECT_EQ(database().scalar("SELECT menu_SPA FROM tblUser WHERE user_id = 'SPA1'").toString(), "13");

    frmMDIHotel& spa = startAs("spa1");
    EXPECT_TRUE(shown(spa, "mnuSPA"));
    EXPECT_TRUE(spa.isItemEnabled("mnuSPAOrder"));
    EXPECT_FALSE(spa.isItemEnabled("mnuSPAMenu"));
    EXPECT_TRUE(spa.isItemEnabled("mnuSPAReport"));
    frmMDIHotel& boss = startAs("boss");
    EXPECT_FALSE(shown(boss, "mnuSPA"));
}

// The police code has no default: the window says what an empty code means
// (the export is refused), a folder with a default says that default applies,
// and a code the export could not use is refused, naming what it must be.
TEST_F(SiteSettings, ThePoliceCodeClaimsNoDefaultAndIsFiveDigits)
{
    frmSiteSettings& s = form<frmSiteSettings>();
    s.choose("PoliceCode");
    EXPECT_EQ(s.lblState->text(), "Nothing is stored: the police export is refused until the code is set.");
    s.choose("PoliceExportFolder");
    EXPECT_EQ(s.lblState->text(), "Nothing is stored: the default applies.");

    for (const char* bad : {"DH-17", "1234", "123456", "12 45", "١٢٣٤٥"}) {
        SCOPED_TRACE(bad);
        s.choose("PoliceCode");
        s.txtValue->setText(QString::fromUtf8(bad));
        prompts.clear();
        s.cmdSave_Click();
        EXPECT_EQ(prompts.lastText(), "Hotel code with the police must be five digits, as the police gave them ...!!!");
        EXPECT_TRUE(siteSetting(database(), "PoliceCode").isEmpty());
    }
    s.txtValue->setText(" 04512 ");
    prompts.clear();
    s.cmdSave_Click();
    EXPECT_TRUE(prompts.lastText().startsWith("Record has been saved successfully"));
    EXPECT_EQ(siteSetting(database(), "PoliceCode"), "04512");
    EXPECT_EQ(s.lblState->text(), "");
    // Emptied again, the code is unset.
    s.txtValue->clear();
    prompts.clear();
    s.cmdSave_Click();
    EXPECT_TRUE(siteSetting(database(), "PoliceCode").isEmpty());
}

// The list of the menu items shown is longer than its box: moving to its
// last row brings the scroll bar's thumb to its end, and back to the top.
TEST_F(SiteSettings, TheMenuItemsListsScrollBarFollowsTheRowsShown)
{
    frmSiteSettings& s = hotel::test::openForm<frmSiteSettings>();
    s.choose(kShownMenuItemsKey);
    QApplication::processEvents();
    QListWidget* list = s.lstMenuItems;
    ASSERT_GT(list->count(), 5);
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the rows are more than the box shows";
    EXPECT_EQ(bar->value(), 0);
    list->setCurrentRow(list->count() - 1);
    list->scrollToItem(list->currentItem());
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(list->viewport()->rect().intersects(list->visualItemRect(list->currentItem())));
    list->setCurrentRow(0);
    list->scrollToItem(list->currentItem());
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), 0);
}
