#include "salesfixture.h"

#include "core/password.h"
#include "reportengine/report.h"
#include "sales/windows/frmvendor.h"
#include "support/readers.h"
#include "support/storedrows.h"

#include <QApplication>
#include <QComboBox>
#include <functional>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using namespace hotel;
using ui::Icon;

class Vendor : public SalesTest {
protected:
    void prepare() override
    {
        SalesTest::prepare();
        addUser("KARIM", "secret", "User", {{"menu_BC", "1"}});
        report::useReportDatabase(&database());
    }
    frmVendor& window() { return form<frmVendor>(); }

    // Every field of the Company tab, as a clerk fills it.
    static void fill(frmVendor& f, const QString& reg, const QString& shortName)
    {
        const QStringList texts = {reg,      shortName, "HOUSE 1", "ROAD 2", "1212", "BANGLADESH", "DHAKA",
                                   "N/A",    "N/A",     "N/A",     "N/A",    "N/A",  "0171",       "N/A",
                                   "a@b.c",  "N/A",     "BANK"};
        for (int i = 0; i < texts.size(); ++i)
            f.setFieldText(f.companyField(i), texts[i]);
    }
    // Search by the beginning of the short name, pick the first row, Edit.
    static void searchAndEdit(frmVendor& f, const QString& text)
    {
        f.cmdSearch_Click();
        f.txtCompSearch->setText(text);
        f.cmdSearchOk_Click();
        if (f.LV1->topLevelItemCount() > 0)
            f.LV1->setCurrentItem(f.LV1->topLevelItem(0));
        f.cmdEdit_Click();
    }
    QString lastPrinted() { return report::lastDocument().text(); }

    // The window opened through the checked opener and in front.
    void vendorOpenInFront()
    {
        ASSERT_TRUE(windows::open("frmVendor"));
        window().activateWindow();
    }
    // The window opened in front on its Offer tab, by a click on the tab.
    void vendorOpenOnOfferTab()
    {
        ASSERT_NO_FATAL_FAILURE(vendorOpenInFront());
        frmVendor& f = window();
        QTest::mouseClick(f.SSTab1->tabBar(), Qt::LeftButton, Qt::NoModifier, f.SSTab1->tabBar()->tabRect(2).center());
        test::settle();
    }
    // The offer search box clicked and the short name typed into it.
    static void vendorTypeOfferSearch(frmVendor& f, const QString& typed)
    {
        QTest::mouseClick(f.txtSearchOffer, Qt::LeftButton);
        QTest::keyClicks(f.txtSearchOffer, typed);
    }
    // KARIM's company KCO brought into edit and its reference frame opened by
    // a click, in the window opened in front.
    void vendorKcoReferenceFrame()
    {
        addCompany("KARIM LIMITED", "KCO", "KARIM");
        ASSERT_NO_FATAL_FAILURE(vendorOpenInFront());
        frmVendor& f = window();
        test::settle();
        searchAndEdit(f, "KCO");
        QTest::mouseClick(f.cmdOwner, Qt::LeftButton);
        test::settle();
    }
    // The reference frame answered by the keys: the id and Enter, the
    // password and Enter, the space bar on Ok; the one box it shows.
    ui::ScriptedPrompter::Shown vendorIdentifyByKeys(frmVendor& f, const char* id, const char* password)
    {
        prompts.clear();
        QTest::keyClicks(f.txtUserID, id);
        QTest::keyClick(f.txtUserID, Qt::Key_Return);
        test::settle();
        EXPECT_EQ(QApplication::focusWidget(), f.txtUserPW);
        QTest::keyClicks(f.txtUserPW, password);
        QTest::keyClick(f.txtUserPW, Qt::Key_Return);
        test::settle();
        EXPECT_EQ(QApplication::focusWidget(), f.cboUserOk);
        QTest::keyClick(f.cboUserOk, Qt::Key_Space);
        test::settle();
        EXPECT_EQ(prompts.shown().size(), 1);
        return prompts.shown().value(0);
    }
    // ACME with its one contact KAMAL, brought into edit; the contact's id.
    qint64 vendorAcmeContactEdited()
    {
        const qint64 vid = addCompany("ACME LIMITED", "ACME");
        const qint64 id = addContact(vid, "KAMAL", "CEO", "0171");
        searchAndEdit(window(), "ACME");
        return id;
    }
    // KARIM's company KCO brought into edit by BOSS, who holds the
    // marketing right.
    void vendorKcoEditedByBoss()
    {
        addUser("BOSS", "pw", "User", {{"Mm", "1"}});
        login("BOSS", "pw");
        addCompany("KARIM LIMITED", "KCO", "KARIM");
        searchAndEdit(window(), "KCO");
    }
};

// The road of a new sales executive: a company with two contacts and a 10 %
// offer, renamed (the stays follow), handed over, both lists printed.
TEST_F(Vendor, ACompanyIsCreatedWithContactsAndAnOfferRenamedHandedOverAndListed)
{
    ASSERT_TRUE(windows::open("frmVendor"));
    frmVendor& f = window();
    EXPECT_EQ(f.windowTitle(), "Company Title");
    f.cmdNew_Click();
    EXPECT_EQ(f.CboUserId->currentText(), "RAHIM");
    EXPECT_EQ(f.txtService->text(), "10");
    EXPECT_EQ(f.txtVAT->text(), "15");
    fill(f, "ACME LIMITED", "ACME");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"All information saved successfully"}));
    EXPECT_EQ(prompts.lastTitle(), "Saved");
    ASSERT_EQ(f.LV1->topLevelItemCount(), 1);
    EXPECT_EQ(f.LV1->topLevelItem(0)->text(17), "RAHIM");
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_FALSE(f.txtRegName->isEnabled());

    // Two contacts.
    f.cmdNext_Click();
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    EXPECT_EQ(f.txtVendorNo->text(), "ACME");
    for (const auto& [name, mobile] : {std::pair{"KAMAL", "0171"}, std::pair{"JAMAL", "0172"}}) {
        f.cmdConNew_Click();
        f.txtConName->setText(name);
        f.txtDesg->setText("GM");
        f.txtConMoblile->setText(mobile);
        prompts.clear();
        f.cmdConSave_Click();
        EXPECT_EQ(prompts.texts(), QStringList({"Contact Person Save Successfully"}));
    }
    EXPECT_EQ(f.LV2->topLevelItemCount(), 2);

    // A 10 % offer on a rack rate of 100 US$ at 80 Taka.
    f.cmdConNext_Click();
    EXPECT_EQ(f.txtSearchOffer->text(), "ACME");
    f.cmdOfferNew_Click();
    f.cboServiceName->setEditText("DELUXE");
    EXPECT_EQ(f.lblRackRate->text(), "100");
    EXPECT_EQ(f.txtOfferRateTk->text(), "8000");
    f.txtOfferDiscount->setText("10");
    f.LostFocus(f.txtOfferDiscount);
    EXPECT_EQ(f.txtOfferDisPercent->text(), "10");
    EXPECT_EQ(f.txtAfterDiscount->text(), "90");
    EXPECT_EQ(f.txtOfferRateTk->text(), "7200");
    prompts.clear();
    f.cmdOfferSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"Company offer Save Successfully"}));
    ASSERT_EQ(f.lstViewOffer->topLevelItemCount(), 1);
    EXPECT_EQ(f.lstViewOffer->topLevelItem(0)->text(4), "10");

    // Renamed: the stays follow.
    addStay("C1", "ACME");
    f.SSTab1->setCurrentIndex(0);
    f.cmdCancel_Click();
    EXPECT_TRUE(f.cmdSearch->isEnabled());
    searchAndEdit(f, "AC");
    EXPECT_FALSE(f.cmdUpdate->isHidden());
    EXPECT_TRUE(f.cmdEdit->isHidden());
    // The offer tab is handed the company's service and VAT, and both
    // searches its short name.
    EXPECT_EQ(f.lblSC->text(), "10  %");
    EXPECT_EQ(f.lblVat->text(), "15  %");
    EXPECT_EQ(f.txtVendorNo->text(), "ACME");
    EXPECT_EQ(f.txtSearchOffer->text(), "ACME");
    f.txtFullName->setText("ACME BD");
    prompts.clear();
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"Company Information Update Successfully"}));
    EXPECT_EQ(staysOf("ACME BD"), 3);
    EXPECT_EQ(staysOf("ACME"), 0);
    EXPECT_TRUE(f.cmdUpdate->isHidden());

    // Handed over to KARIM after identifying as the reference.
    searchAndEdit(f, "ACME");
    f.cmdOwner_Click();
    EXPECT_FALSE(f.FramePP->isHidden());
    f.txtUserID->setText("rahim");
    f.txtUserPW->setText("pw");
    prompts.clear();
    f.cboUserOk_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"Now you can change the company Reference/Service/VAT ...!!!"}));
    EXPECT_TRUE(f.CboUserId->isEnabled());
    EXPECT_TRUE(f.txtService->isEnabled());
    f.CboUserId->setEditText("KARIM");
    f.txtService->setText("5");
    prompts.clear();
    f.cmdChOwner_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"The company Reference/Service/VAT has been changed successfully ...!!!"}));
    EXPECT_EQ(text("SELECT ComOwner FROM MKTVendors"), "KARIM");
    EXPECT_EQ(count("SELECT Service FROM MKTVendors"), 5);
    EXPECT_EQ(f.LV1->topLevelItemCount(), 0);
    EXPECT_TRUE(f.FramePP->isHidden());
    EXPECT_FALSE(f.txtService->isEnabled());
    EXPECT_FALSE(f.CboUserId->isEnabled());

    // Both lists print.
    f.cmdpreview_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptMarketingComDis.rpt");
    EXPECT_EQ(report::lastRequest().windowTitle, "Eompany List");
    EXPECT_TRUE(lastPrinted().contains("ACME BD"));
    EXPECT_TRUE(lastPrinted().contains("DELUXE"));
    f.cmdPreview2_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptMarketingComList.rpt");
    EXPECT_TRUE(lastPrinted().contains("KAMAL (GM)"));
    EXPECT_TRUE(lastPrinted().contains("Reference: KARIM"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Marketing Form'"), 2);
}

TEST_F(Vendor, SaveAsksForTheFirstEmptyFieldAndPutsNullIntoABlankTypeOfBusiness)
{
    frmVendor& f = window();
    f.cmdNew_Click();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"Plase insert company reigstration name"}));
    EXPECT_EQ(prompts.shown()[0].icon, Icon::None);
    // Enter through every field without typing: "N/A" wherever it is left empty.
    for (int i = 2; i < 17; ++i)
        f.LostFocus(f.companyField(i));
    EXPECT_EQ(f.txtAddress1->text(), "N/A");
    EXPECT_EQ(f.cboCountry2->currentText(), "N/A");
    EXPECT_EQ(f.txtBusinessType->text(), "N/A");
    EXPECT_EQ(f.txtRegName->text(), "");
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"Plase insert company reigstration name"}));
    // A field of blanks is left as it is and counts as empty.
    fill(f, "ACME LIMITED", "ACME");
    f.txtZip2->setText("  ");
    f.LostFocus(f.txtZip2);
    EXPECT_EQ(f.txtZip2->text(), "  ");
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"plase insert local postal code"}));
    // A blank type of business: the first Save only puts "null" in.
    f.txtZip2->setText("N/A");
    f.txtBusinessType->setText(" ");
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(f.txtBusinessType->text(), "null");
    EXPECT_EQ(count("SELECT COUNT(*) FROM MKTVendors"), 0);
    f.cmdSave_Click();
    EXPECT_EQ(text("SELECT BusinessType FROM MKTVendors"), "null");
}

TEST_F(Vendor, TheNamesAreUpperCasedWhenLeftAndAShortNameInUseIsWarnedAndRefused)
{
    addCompany("OLD LIMITED", "ACME");
    frmVendor& f = window();
    f.cmdNew_Click();
    f.txtRegName->setText("new limited");
    f.LostFocus(f.txtRegName);
    EXPECT_EQ(f.txtRegName->text(), "NEW LIMITED");
    f.txtFullName->setText("acme");
    f.LostFocus(f.txtFullName);
    EXPECT_EQ(f.txtFullName->text(), "ACME");
    ASSERT_EQ(prompts.texts(), QStringList({"Company name (ACME) already exist ...!!!"}));
    EXPECT_EQ(prompts.shown()[0].icon, Icon::Critical);
    EXPECT_EQ(prompts.lastTitle(), "Warning");
    fill(f, "NEW LIMITED", "ACME");
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"Company name (ACME) already exist ...!!!"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM MKTVendors"), 1);
    EXPECT_EQ(f.LV1->topLevelItemCount(), 0);
    fill(f, "OLD LIMITED", "NEWCO");
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"This company already exists...!!!"}));
}

TEST_F(Vendor, EditRightAfterLoadFindsNothingAndLeavesTheFieldsOpen)
{
    frmVendor& f = window();
    EXPECT_FALSE(f.txtRegName->isEnabled());
    f.cmdEdit_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"First Search Data which you want to Edit"}));
    EXPECT_TRUE(f.txtRegName->isEnabled());
    EXPECT_TRUE(f.cmdUpdate->isHidden());
}

// Edit of a company typed into the box, the list emptied by New: the old
// name comes from the company's own row, so another company's stays, which
// the window last loaded from its list, keep their name.
TEST_F(Vendor, ARenameAfterEditOfACompanyNotFromTheListRenamesOnlyItsOwnStays)
{
    addCompany("ACME LIMITED", "ACME");
    addCompany("BETA LIMITED", "BETA");
    addStay("C1", "ACME");
    addStay("C2", "BETA");
    frmVendor& f = window();
    searchAndEdit(f, "ACME");  // the window remembers ACME as the old name
    f.cmdCancel_Click();
    f.cmdNew_Click();          // the list is emptied
    fill(f, "BETA LIMITED", "BETA");
    f.cmdEdit_Click();         // found by the short name typed
    ASSERT_FALSE(f.cmdUpdate->isHidden());
    f.txtFullName->setText("BETA BD");
    f.CboUserId->setEditText("RAHIM");
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "Company Information Update Successfully");
    EXPECT_EQ(staysOf("ACME"), 3);
    EXPECT_EQ(staysOf("BETA BD"), 3);
    EXPECT_EQ(staysOf("BETA"), 0);
}

// New puts the user into the reference box; the company typed in afterwards
// belongs to another user, and the stored reference decides.
TEST_F(Vendor, AnUpdateAfterNewByAUserWhoIsNotTheReferenceIsRefused)
{
    addCompany("KARIM LIMITED", "KCO", "KARIM");
    frmVendor& f = window();
    f.cmdNew_Click();
    fill(f, "KARIM LIMITED", "KCO");
    f.cmdEdit_Click();
    ASSERT_FALSE(f.cmdUpdate->isHidden());
    EXPECT_EQ(f.CboUserId->currentText(), "RAHIM");
    f.txtPhone->setText("9999");
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"You can't update this company information...!!!"}));
    EXPECT_EQ(text("SELECT Phone FROM MKTVendors"), "0171");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
}

TEST_F(Vendor, TheMarketingRightOpensTheReferenceBoxAndTheOfferUpdate)
{
    {
        frmVendor& f = window();
        EXPECT_EQ(f.marketingRight(), 0);
        EXPECT_FALSE(f.CboUserId->isEnabled());
        EXPECT_FALSE(f.cmdOfferUpdate->isEnabled());
        EXPECT_TRUE(f.FramePP->isHidden());
        EXPECT_TRUE(f.OptAll->isChecked());
        EXPECT_EQ(f.cboCountry1->itemText(0), "N/A");
        EXPECT_EQ(f.cboServiceName->findText("FOLIO"), -1);
        EXPECT_EQ(f.cboServiceName->itemText(0), "DELUXE");
    }
    forms::unloadAll();
    addUser("BOSS", "pw", "User", {{"Mm", "1"}});
    login("BOSS", "pw");
    frmVendor& f = window();
    EXPECT_TRUE(f.CboUserId->isEnabled());
    EXPECT_TRUE(f.cmdOfferUpdate->isEnabled());
}

TEST_F(Vendor, TheOverrideIdentifiesOnlyTheStoredReferenceByItsPassword)
{
    const qint64 vid = addCompany("KARIM LIMITED", "KCO", "KARIM");
    (void)vid;
    frmVendor& f = window();
    f.cmdOwner_Click();
    EXPECT_TRUE(f.FramePP->isHidden());  // no company on the tab
    searchAndEdit(f, "KCO");
    f.cmdOwner_Click();
    ASSERT_FALSE(f.FramePP->isHidden());
    f.cboUserOk_Click();
    EXPECT_EQ(prompts.lastText(), "User ID is blank ...!!!");
    f.txtUserID->setText("KARIM");
    f.cboUserOk_Click();
    EXPECT_EQ(prompts.lastText(), "Password is blank ...!!!");
    // A wrong password, an id no user has, and a right password of a user
    // who is not the reference.
    for (const auto& [id, pw] : {std::pair{"KARIM", "wrong"}, std::pair{"NOBODY", "pw"}, std::pair{"RAHIM", "pw"}}) {
        prompts.clear();
        f.txtUserID->setText(id);
        f.txtUserPW->setText(pw);
        f.cboUserOk_Click();
        EXPECT_EQ(prompts.texts(), QStringList({"Invalid User ID or Password please try again...!!!"}));
        EXPECT_EQ(f.txtUserID->text(), "");
        EXPECT_EQ(f.txtUserPW->text(), "");
        EXPECT_FALSE(f.txtService->isEnabled());
    }
    // Change Now without identifying, for a user without the right (the
    // boxes are locked for him and show what was loaded): reported changed,
    // the list emptied, the frame closed, the stored company as it was.
    EXPECT_FALSE(f.CboUserId->isEnabled());
    EXPECT_EQ(f.CboUserId->currentText(), "KARIM");
    prompts.clear();
    f.cmdChOwner_Click();
    EXPECT_EQ(shownMessagesOf(prompts),
              QStringList({"Message: The company Reference/Service/VAT has been changed successfully ...!!!"}));
    EXPECT_EQ(f.LV1->topLevelItemCount(), 0);
    EXPECT_TRUE(f.FramePP->isHidden());
    EXPECT_EQ(test::storedRows(database(), "SELECT ComOwner, Service, VAT FROM MKTVendors"),
              QStringList({"comowner=KARIM | service=10 | vat=15"}));
    f.cmdOwner_Click();
    // The reference identifies in another letter case.
    f.txtUserID->setText("karim");
    f.txtUserPW->setText("secret");
    f.cboUserOk_Click();
    EXPECT_EQ(f.identifiedUser(), "KARIM");
    f.txtVAT->setText("7.5");
    f.cmdChOwner_Click();
    EXPECT_EQ(variantNumber(database().scalar("SELECT VAT FROM MKTVendors")), 7.5);
}

TEST_F(Vendor, AUserWithTheMarketingRightHandsACompanyOverWithoutAPassword)
{
    vendorKcoEditedByBoss();
    frmVendor& f = window();
    f.cmdOwner_Click();
    f.CboUserId->setEditText("RAHIM");
    f.txtService->setText("1");  // not unlocked: not written
    f.cmdChOwner_Click();
    EXPECT_EQ(prompts.lastText(), "The company Reference/Service/VAT has been changed successfully ...!!!");
    RecordSet rs = database().query("SELECT ComOwner, Service FROM MKTVendors");
    EXPECT_EQ(rs.text(0), "RAHIM");
    EXPECT_EQ(rs.number(1), 10);
    EXPECT_TRUE(f.CboUserId->isEnabled());
}

// A user with the marketing right picks himself as the company's reference,
// identifies with his own id and password, and so unlocks the service and
// VAT: Change Now writes all three. Another user's id, while the box shows
// him, is refused and locks the boxes again.
TEST_F(Vendor, AMarketingUserWhoPicksHimselfAsReferenceUnlocksServiceAndVat)
{
    vendorKcoEditedByBoss();
    frmVendor& f = window();
    ASSERT_EQ(f.CboUserId->currentText(), "KARIM");
    f.cmdOwner->click();
    ASSERT_FALSE(f.FramePP->isHidden());
    f.CboUserId->setCurrentIndex(f.CboUserId->findText("BOSS"));
    ASSERT_EQ(f.CboUserId->currentText(), "BOSS");
    // KARIM's own password while the box shows BOSS: refused, locked.
    f.txtUserID->setText("KARIM");
    f.txtUserPW->setText("secret");
    prompts.clear();
    f.cboUserOk->click();
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Warning: Invalid User ID or Password please try again...!!!"});
    EXPECT_FALSE(f.txtService->isEnabled());
    EXPECT_FALSE(f.CboUserId->isEnabled());
    // The box keeps BOSS; BOSS identifies as himself.
    f.txtUserID->setText("boss");
    f.txtUserPW->setText("pw");
    prompts.clear();
    f.cboUserOk->click();
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Message: Now you can change the company Reference/Service/VAT ...!!!"});
    EXPECT_EQ(f.identifiedUser(), "BOSS");
    EXPECT_TRUE(f.CboUserId->isEnabled());
    EXPECT_TRUE(f.txtService->isEnabled());
    EXPECT_TRUE(f.txtVAT->isEnabled());
    f.txtService->setText("8");
    f.txtVAT->setText("6.5");
    prompts.clear();
    f.cmdChOwner->click();
    EXPECT_EQ(shownMessagesOf(prompts),
              QStringList{"Message: The company Reference/Service/VAT has been changed successfully ...!!!"});
    const RecordSet rs = database().query("SELECT ComOwner, Service, VAT FROM MKTVendors WHERE FullName = 'KCO'");
    EXPECT_EQ(rs.text("ComOwner"), "BOSS");
    EXPECT_EQ(Money::fromSql(rs.value("Service")), *Money::parse("8"));
    EXPECT_EQ(Money::fromSql(rs.value("VAT")), *Money::parse("6.5"));
    EXPECT_TRUE(f.FramePP->isHidden());
    EXPECT_FALSE(f.txtService->isEnabled());
    EXPECT_TRUE(f.CboUserId->isEnabled());
}

// ---- contacts

TEST_F(Vendor, CancelAfterEditLetsTheChosenContactGo)
{
    const qint64 id = vendorAcmeContactEdited();
    frmVendor& f = window();
    f.SSTab1->setCurrentIndex(1);
    f.cmdOk_Click();
    ASSERT_EQ(f.LV2->topLevelItemCount(), 1);
    f.LV2->setCurrentItem(f.LV2->topLevelItem(0));
    f.cmdConEdit_Click();
    EXPECT_EQ(f.txtconId->text(), QString::number(id));
    EXPECT_EQ(f.txtConMoblile->text(), "0171");
    EXPECT_FALSE(f.cmdConUpdate->isHidden());
    f.cmdConCancel_Click();
    EXPECT_TRUE(f.cmdConUpdate->isHidden());
    EXPECT_EQ(f.txtconId->text(), "");
    prompts.clear();
    f.cmdConUpdate_Click();  // were it pressed all the same
    EXPECT_EQ(prompts.texts(), QStringList({"Please select the contact person you want to update ...!!!"}));
    EXPECT_EQ(text("SELECT Name FROM MKTVendorsContactPerson WHERE ID = ?", {id}), "KAMAL");
}

TEST_F(Vendor, AContactIsChangedByTheReferenceAndAnEmptyBoxBecomesNA)
{
    const qint64 id = vendorAcmeContactEdited();
    frmVendor& f = window();
    f.cmdNext_Click();
    f.cmdOk_Click();
    f.LV2->setCurrentItem(f.LV2->topLevelItem(0));
    f.cmdConEdit_Click();
    f.txtConEmail->clear();
    f.LostFocus(f.txtConEmail);
    f.txtConName->setText("KAMAL UDDIN");
    prompts.clear();
    f.cmdConUpdate_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"Record Update Successfully"}));
    RecordSet rs = database().query("SELECT Name, Email FROM MKTVendorsContactPerson WHERE ID = ?", {id});
    EXPECT_EQ(rs.text(0), "KAMAL UDDIN");
    EXPECT_EQ(rs.text(1), "N/A");
    EXPECT_TRUE(f.cmdConUpdate->isHidden());
    EXPECT_EQ(f.LV2->topLevelItem(0)->text(0), "KAMAL UDDIN");
}

// ---- offers

TEST_F(Vendor, TheOfferUpdateFollowsTheStoredReferenceAndThePasswordOfNow)
{
    const qint64 mine = addCompany("ACME LIMITED", "ACME", "RAHIM");
    const qint64 theirs = addCompany("KARIM LIMITED", "KCO", "KARIM");
    addOffer(mine, "DELUXE", 10, 10);
    addOffer(theirs, "DELUXE", 10, 10);
    frmVendor& f = window();
    f.txtSearchOffer->setText("KCO");
    f.cmdOfferOk_Click();
    EXPECT_FALSE(f.cmdOfferUpdate->isEnabled());
    f.cmdOfferCancel_Click();
    f.txtSearchOffer->setText("ACME");
    f.cmdOfferOk_Click();
    EXPECT_TRUE(f.cmdOfferUpdate->isEnabled());

    // The rack rate went up to 120 since the offer was made: Edit computes
    // from the stored percent and today's rate.
    database().exec("UPDATE type SET rate = 120 WHERE Roomno_type = 'DELUXE'");
    f.lstViewOffer->setCurrentItem(f.lstViewOffer->topLevelItem(0));
    f.cmdOfferEdit_Click();
    EXPECT_FALSE(f.cmdOfferUpdate->isHidden());
    EXPECT_EQ(f.txtOfferDiscount->text(), "10");
    EXPECT_EQ(f.txtOfferDisPercent->text(), "12");
    EXPECT_EQ(f.txtAfterDiscount->text(), "108");
    EXPECT_EQ(f.txtOfferRateTk->text(), "8640");

    // A wrong password: refused with no word, nothing written, still editing.
    f.txtPW->setText("wrong");
    prompts.clear();
    f.cmdOfferUpdate_Click();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
    EXPECT_FALSE(f.cmdOfferUpdate->isHidden());
    f.txtPW->setText("pw");
    prompts.clear();
    f.cmdOfferUpdate_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"Record Update Successfully"}));
    EXPECT_EQ(variantNumber(database().scalar("SELECT DisAmount FROM MKTDiscount WHERE VID = ?", {mine})), 12);
    EXPECT_EQ(text("SELECT fldWhat FROM tblAudit"), "Dis%: 10, Dis Amt: 12, New Rate: 108, BDT: 8640");
    EXPECT_EQ(f.txtPW->text(), "");
    EXPECT_TRUE(f.cmdOfferUpdate->isHidden());
}

// The room type Edit puts in is the listed item: leaving its box by a click
// is no pick, so the offer's figures and the clicked box stay.
TEST_F(Vendor, LeavingTheRoomTypeOfAnEditedOfferKeepsItsFiguresAndTheClickedBox)
{
    database().exec("UPDATE srt2 SET rate = 85");
    addOffer(addCompany("ACME LIMITED", "ACME"), "SUITE", 1, 0.84_tk);
    ASSERT_NO_FATAL_FAILURE(vendorOpenInFront());
    frmVendor& f = window();
    f.SSTab1->setCurrentIndex(2);
    test::settle();
    f.txtSearchOffer->setText("ACME");
    f.cmdOfferOk_Click();
    f.lstViewOffer->setCurrentItem(f.lstViewOffer->topLevelItem(0));
    f.cmdOfferEdit_Click();
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.cboServiceName);
    // 1 % of 84.50 is 0.845, 0.84 at two places (half to even); 83.655 gives
    // 83.66; 83.66 x 85 = 7111.1 Taka.
    const QStringList shown = {"1", "0.84", "83.66", "7111"};
    EXPECT_EQ(QStringList({f.txtOfferDiscount->text(), f.txtOfferDisPercent->text(), f.txtAfterDiscount->text(),
                           f.txtOfferRateTk->text()}),
              shown);
    QTest::mouseClick(f.txtOfferRateTk, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(QApplication::focusWidget(), f.txtOfferRateTk);
    EXPECT_EQ(QStringList({f.txtOfferDiscount->text(), f.txtOfferDisPercent->text(), f.txtAfterDiscount->text(),
                           f.txtOfferRateTk->text()}),
              shown);
}

TEST_F(Vendor, AnOfferIsSavedOnlyForAWholeShortNameAndOncePerRoomType)
{
    const qint64 vid = addCompany("ACME LIMITED", "ACME");
    addOffer(vid, "DELUXE", 10, 10);
    frmVendor& f = window();
    f.txtSearchOffer->setText("AC");
    f.cmdOfferNew_Click();
    f.cboServiceName->setEditText("SUITE");
    EXPECT_EQ(f.txtOfferRateTk->text(), "6760");
    f.cmdOfferSave_Click();
    EXPECT_EQ(prompts.texts().first(), "Invalid data");
    EXPECT_FALSE(f.cmdOfferSave->isEnabled());
    f.cmdOfferCancel_Click();
    f.txtSearchOffer->setText("ACME");
    f.cmdOfferNew_Click();
    f.cboServiceName->setEditText("DELUXE");
    prompts.clear();
    f.cmdOfferSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"Please select another room type...!!!"}));
    EXPECT_TRUE(f.cmdOfferSave->isEnabled());
    EXPECT_EQ(count("SELECT COUNT(*) FROM MKTDiscount"), 1);
}

// The contact tab's and the offer tab's searches: an empty box and a company
// with nothing to list are each said in the tab's own words; the list stays
// empty and the search box and its Ok wait for Cancel.
TEST_F(Vendor, TheContactAndOfferSearchesSayAnEmptyBoxAndACompanyWithNothingToList)
{
    addCompany("ACME LIMITED", "ACME");
    ASSERT_NO_FATAL_FAILURE(vendorOpenInFront());
    frmVendor& f = window();
    const struct {
        const char* tab;
        QLineEdit* box;
        QPushButton* ok;
        QTreeWidget* list;
        std::function<void()> search;
        const char* emptyText;
        const char* emptyTitle;
        const char* nothingText;
    } cases[] = {
        {"Contact Person", f.txtVendorNo, f.cmdOk, f.LV2, [&] { f.cmdOk_Click(); }, "Plase write company register name ",
         "", "Record Not Found"},
        {"Offer", f.txtSearchOffer, f.cmdOfferOk, f.lstViewOffer, [&] { f.cmdOfferOk_Click(); },
         "Plase Insert Company Name", "Search", "Record not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        prompts.clear();
        c.box->setEnabled(true);
        c.ok->setEnabled(true);
        c.box->clear();
        c.search();
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.lastText(), c.emptyText);
        if (*c.emptyTitle) {
            EXPECT_EQ(prompts.lastTitle(), c.emptyTitle);
        }
        EXPECT_TRUE(c.box->isEnabled()) << "an empty box is no search";

        // Typed and run by keys: Enter goes on to "Ok", the space bar presses it.
        prompts.clear();
        for (int i = 0; i < f.SSTab1->count(); ++i)
            if (f.SSTab1->tabText(i) == c.tab)
                f.SSTab1->setCurrentIndex(i);
        test::settle();
        c.box->setFocus();
        QTest::keyClicks(c.box, "ACME");  // a company with neither contacts nor offers
        QTest::keyClick(c.box, Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), c.ok);
        QTest::keyClick(c.ok, Qt::Key_Space);
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.lastText(), c.nothingText);
        EXPECT_EQ(c.list->topLevelItemCount(), 0);
        EXPECT_FALSE(c.box->isEnabled());
        EXPECT_FALSE(c.ok->isEnabled());
    }
}

// The discount list through its "..." button: every company by short name,
// a company with two offers printed once and counted once; "Single" prints
// the company last brought into edit, also after the tab's Cancel, and asks
// for a company while none was.
TEST_F(Vendor, TheDiscountListPrintsEachCompanyOnceAndSingleTheOneLastEdited)
{
    const qint64 acme = addCompany("ACME LIMITED", "ACME", "RAHIM");
    addCompany("ZETA LIMITED", "ZETA", "KARIM");
    addCompany("BETA LIMITED", "BETA", "RAHIM");
    addOffer(acme, "DELUXE", 10, 10);
    addOffer(acme, "SUITE", 12.5, 10.56_tk);
    ASSERT_TRUE(windows::open("frmVendor"));
    frmVendor& f = window();
    ASSERT_TRUE(f.OptAll->isChecked());
    QTest::mouseClick(f.cmdpreview, Qt::LeftButton);
    QString page = lastPrinted();
    EXPECT_LT(page.indexOf("ACME LIMITED"), page.indexOf("BETA LIMITED"));
    EXPECT_LT(page.indexOf("BETA LIMITED"), page.indexOf("ZETA LIMITED"));
    EXPECT_EQ(page.count("ACME LIMITED"), 1);
    EXPECT_TRUE(page.contains("12.50           10.56")) << qPrintable(page);
    EXPECT_TRUE(page.contains("Companies: 3")) << qPrintable(page);

    f.OptSingle->setChecked(true);
    prompts.clear();
    QTest::mouseClick(f.cmdpreview, Qt::LeftButton);
    EXPECT_EQ(shownMessagesOf(prompts), QStringList({"Warning: Please select a company ...!!!"}));
    ASSERT_FALSE(prompts.shown().isEmpty());
    EXPECT_EQ(prompts.shown().back().icon, ui::Icon::Information);
    searchAndEdit(f, "ACME");
    f.cmdCancel_Click();
    QTest::mouseClick(f.cmdpreview, Qt::LeftButton);
    page = lastPrinted();
    EXPECT_TRUE(page.contains("ACME LIMITED"));
    EXPECT_FALSE(page.contains("BETA LIMITED"));
    EXPECT_TRUE(page.contains("Companies: 1")) << qPrintable(page);
}

// A room type typed in other letters than the listed one, and left by Tab or
// Enter, stays as typed and is no pick of the listed type.
TEST_F(Vendor, ARoomTypeTypedInOtherLettersStaysAsTypedWhenLeft)
{
    addCompany("ACME LIMITED", "ACME");
    ASSERT_NO_FATAL_FAILURE(vendorOpenInFront());
    frmVendor& f = window();
    ASSERT_GE(f.cboServiceName->findText("SUITE", Qt::MatchFixedString | Qt::MatchCaseSensitive), 0);
    for (const Qt::Key leaveBy : {Qt::Key_Tab, Qt::Key_Return}) {
        SCOPED_TRACE(leaveBy == Qt::Key_Tab ? "Tab" : "Enter");
        f.SSTab1->setCurrentIndex(2);
        test::settle();
        f.txtSearchOffer->setText("ACME");
        f.cmdOfferNew_Click();
        test::settle();
        int picks = 0;
        const QMetaObject::Connection counted =
            QObject::connect(f.cboServiceName, &QComboBox::activated, [&picks] { ++picks; });
        f.cboServiceName->setFocus(Qt::TabFocusReason);
        test::settle();
        f.cboServiceName->lineEdit()->clear();
        QTest::keyClicks(f.cboServiceName->lineEdit(), QStringLiteral("suite"));
        QTest::keyClick(f.cboServiceName->lineEdit(), leaveBy);
        test::settle();
        QObject::disconnect(counted);
        EXPECT_EQ(f.cboServiceName->currentText(), "suite");
        EXPECT_EQ(picks, 0);
        prompts.clear();
        f.cmdOfferCancel_Click();
        test::settle();
    }
}

// The override writes to the company the tab holds for update (found by
// Edit). Once the tab shows another company, or none, the company id box
// still holds the one edited last: "Reference" then opens nothing, and a
// "Change Now" of a frame left open writes nothing.
TEST_F(Vendor, TheOverrideLeavesTheCompanyEditedLastAloneOnceTheTabShowsAnother)
{
    addCompany("ACME LIMITED", "ACME", "RAHIM");
    const QStringList stored = {"fullname=ACME | comowner=RAHIM | service=10 | vat=15"};
    ASSERT_NO_FATAL_FAILURE(vendorOpenInFront());
    frmVendor& f = window();
    const struct {
        const char* after;
        bool frameOpenBefore;  // identified in the frame while ACME was on the tab
        std::function<void()> step;
    } cases[] = {
        {"a new company saved", false,
         [&] {
             QTest::mouseClick(f.cmdCancel, Qt::LeftButton);
             QTest::mouseClick(f.cmdNew, Qt::LeftButton);
             fill(f, "NEW LIMITED", "NEWCO");
             QTest::mouseClick(f.cmdSave, Qt::LeftButton);
         }},
        {"New with a company typed", false,
         [&] {
             QTest::mouseClick(f.cmdNew, Qt::LeftButton);
             fill(f, "OTHER LIMITED", "OTHER");
         }},
        {"Cancel with the frame open", true, [&] { QTest::mouseClick(f.cmdCancel, Qt::LeftButton); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        searchAndEdit(f, "ACME");
        ASSERT_FALSE(f.cmdUpdate->isHidden());
        if (c.frameOpenBefore) {
            QTest::mouseClick(f.cmdOwner, Qt::LeftButton);
            ASSERT_FALSE(f.FramePP->isHidden());
            f.txtUserID->setText("RAHIM");
            f.txtUserPW->setText("pw");
            QTest::mouseClick(f.cboUserOk, Qt::LeftButton);
            ASSERT_EQ(f.identifiedUser(), "RAHIM");
        }
        c.step();
        if (!c.frameOpenBefore) {
            QTest::mouseClick(f.cmdOwner, Qt::LeftButton);
            EXPECT_TRUE(f.FramePP->isHidden());
            f.FramePP->show();  // were it open all the same
        }
        f.txtService->setEnabled(true);
        f.txtService->setText("3");
        prompts.clear();
        QTest::mouseClick(f.cmdChOwner, Qt::LeftButton);
        EXPECT_TRUE(prompts.texts().isEmpty()) << qPrintable(prompts.texts().join('\n'));
        EXPECT_EQ(test::storedRows(database(),
                                   "SELECT FullName, ComOwner, Service, VAT FROM MKTVendors WHERE FullName = 'ACME'"),
                  stored);
        f.cboUserCan_Click();
        f.cmdCancel_Click();
        database().exec("DELETE FROM MKTVendors WHERE FullName <> 'ACME'");
    }
}

// The company list through its "..." button: the work tables are rebuilt
// every time, also when "Single" is refused; "Single" prints every company
// of the user the reference box shows, the one loaded or the one put there,
// as the box shows it (a reference stored with a blank in front is matched
// with its blank).
TEST_F(Vendor, TheCompanyListRebuildsItsTextsAndSinglePrintsTheReferenceUsersCompanies)
{
    const qint64 acme = addCompany("ACME LIMITED", "ACME", "RAHIM");
    addCompany("BETA LIMITED", "BETA", "RAHIM");
    addCompany("ZETA LIMITED", "ZETA", "KARIM");
    addCompany("OMEGA LIMITED", "OMEGA", " KARIM");
    addContact(acme, "KAMAL", "CEO", "0171");
    ASSERT_NO_FATAL_FAILURE(vendorOpenInFront());
    frmVendor& f = window();
    QTest::mouseClick(f.OptSingle2, Qt::LeftButton);
    ASSERT_TRUE(f.OptSingle2->isChecked());
    QTest::mouseClick(f.cmdPreview2, Qt::LeftButton);
    EXPECT_EQ(shownMessagesOf(prompts), QStringList({"Warning: Please select a company ...!!!"}));
    ASSERT_FALSE(prompts.shown().isEmpty());
    EXPECT_EQ(prompts.shown().back().icon, ui::Icon::Information);
    EXPECT_EQ(text("SELECT ContactPerson FROM tblContactPerson WHERE VID = ? AND fldWorkstation = ?",
                   {acme, database().workstation()}),
              "KAMAL (CEO)");

    const struct {
        const char* company;
        const char* reference;  // empty: as Edit loaded it
        QStringList printed, left;
    } cases[] = {
        {"ACME", "", {"ACME LIMITED", "BETA LIMITED"}, {"ZETA LIMITED", "OMEGA LIMITED"}},
        {"ACME", "KARIM", {"ZETA LIMITED"}, {"ACME LIMITED", "BETA LIMITED", "OMEGA LIMITED"}},
        {"OMEGA", "", {"OMEGA LIMITED"}, {"ACME LIMITED", "BETA LIMITED", "ZETA LIMITED"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.company) + " " + (*c.reference ? c.reference : "as loaded"));
        searchAndEdit(f, c.company);
        if (*c.reference)
            f.CboUserId->setEditText(c.reference);
        prompts.clear();
        QTest::mouseClick(f.cmdPreview2, Qt::LeftButton);
        EXPECT_TRUE(prompts.texts().isEmpty());
        EXPECT_EQ(report::lastRequest().templateName, "rptMarketingComList.rpt");
        const QString page = lastPrinted();
        for (const QString& name : c.printed)
            EXPECT_TRUE(page.contains(name)) << qPrintable(name);
        for (const QString& name : c.left)
            EXPECT_FALSE(page.contains(name)) << qPrintable(name);
        f.cmdCancel_Click();
    }
}

// The Offer tab as the window opens: no room type is chosen, so no rack rate
// or Taka rate shows, and an amount typed before a room type is picked
// computes from no rack rate ("0" and "0").
TEST_F(Vendor, TheOfferTabOpensWithNoRackRateAndAnAmountWithoutARoomTypeComputesNothing)
{
    addCompany("ACME LIMITED", "ACME");
    ASSERT_NO_FATAL_FAILURE(vendorOpenOnOfferTab());
    frmVendor& f = window();
    ASSERT_EQ(f.SSTab1->currentIndex(), 2);
    EXPECT_EQ(f.cboServiceName->currentText(), "");
    EXPECT_EQ(f.lblRackRate->text(), "");
    EXPECT_EQ(f.txtOfferRateTk->text(), "");
    f.txtSearchOffer->setText("ACME");
    QTest::mouseClick(f.cmdOfferNew, Qt::LeftButton);
    test::settle();
    QTest::mouseClick(f.txtOfferDisPercent, Qt::LeftButton);
    QTest::keyClicks(f.txtOfferDisPercent, "15");
    QTest::keyClick(f.txtOfferDisPercent, Qt::Key_Tab);
    test::settle();
    EXPECT_EQ(QStringList({f.txtOfferDiscount->text(), f.txtOfferDisPercent->text(), f.txtAfterDiscount->text(),
                           f.txtOfferRateTk->text()}),
              QStringList({"0", "0", "", ""}));
}

// An offer typed by the keys: each figure box left by another way (Tab,
// Shift+Tab, Enter, a click elsewhere) computes the others from it, and the
// stored row holds what the boxes held at Save, column by column.
TEST_F(Vendor, AnOfferTypedByTheKeysIsComputedAtEachLeavingAndStoredWhole)
{
    const qint64 vid = addCompany("ACME LIMITED", "ACME");
    ASSERT_NO_FATAL_FAILURE(vendorOpenOnOfferTab());
    frmVendor& f = window();
    vendorTypeOfferSearch(f, "ACME");
    QTest::mouseClick(f.cmdOfferNew, Qt::LeftButton);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.cboServiceName);
    QTest::keyClicks(f.cboServiceName, "DELUXE");
    EXPECT_EQ(f.lblRackRate->text(), "100");
    EXPECT_EQ(f.txtOfferRateTk->text(), "8000");
    QTest::keyClick(f.cboServiceName, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.txtOfferDiscount);

    auto figures = [&] {
        return QStringList({f.txtOfferDiscount->text(), f.txtOfferDisPercent->text(), f.txtAfterDiscount->text(),
                            f.txtOfferRateTk->text()});
    };
    const struct {
        const char* how;
        QLineEdit* box;
        const char* typed;
        std::function<void()> leave;
        QStringList shown;
    } steps[] = {
        {"percent, Tab", f.txtOfferDiscount, "10", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); },
         {"10", "10", "90", "7200"}},
        {"new rate, Shift+Tab", f.txtAfterDiscount, "85",
         [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier); },
         {"15", "15", "85", "6800"}},
        {"Taka rate, a click on the description", f.txtOfferRateTk, "6000",
         [&] { QTest::mouseClick(f.txtOfferDescription, Qt::LeftButton); }, {"25", "25", "75", "6000"}},
        {"amount, Enter", f.txtOfferDisPercent, "20",
         [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }, {"20", "20", "80", "6400"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.how);
        QTest::mouseClick(s.box, Qt::LeftButton);
        test::settle();
        ASSERT_EQ(QApplication::focusWidget(), s.box);
        s.box->selectAll();
        QTest::keyClicks(s.box, s.typed);
        s.leave();
        test::settle();
        EXPECT_EQ(figures(), s.shown);
    }
    ASSERT_EQ(QApplication::focusWidget(), f.txtOfferDescription);
    QTest::keyClicks(f.txtOfferDescription, " CORPORATE ");
    f.DTPOfferStartDate->setDate(QDate(2024, 4, 1));
    f.DTPOfferEndDate->setDate(QDate(2024, 3, 31));  // a reversed period is stored as entered
    f.txtOfferDescription->setFocus();
    QTest::keyClick(f.txtOfferDescription, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.cmdOfferSave);
    QTest::keyClick(f.cmdOfferSave, Qt::Key_Space);
    test::settle();
    EXPECT_EQ(prompts.texts(), QStringList({"Company offer Save Successfully"}));
    EXPECT_EQ(prompts.lastTitle(), "SAVE");
    const RecordSet row = database().query("SELECT * FROM MKTDiscount");
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.text("SType"), "DELUXE");
    EXPECT_EQ(row.money("DisPct"), test::amount("20"));
    EXPECT_EQ(row.money("DisAmount"), test::amount("20"));
    EXPECT_EQ(row.date("FromDate"), QDate(2024, 4, 1));
    EXPECT_EQ(row.date("ToDate"), QDate(2024, 3, 31));
    EXPECT_EQ(row.integer("VID"), vid);
    EXPECT_EQ(row.text("Desription"), "CORPORATE") << "the insert's texts go in without blanks around them";
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0) << "a new offer writes no audit row";
    ASSERT_EQ(f.lstViewOffer->topLevelItemCount(), 1);
    EXPECT_EQ(f.lstViewOffer->topLevelItem(0)->text(0), "ACME");
    EXPECT_FALSE(f.cmdOfferSave->isEnabled());
    EXPECT_TRUE(f.cmdOfferNew->isEnabled());
}

// A figure typed with letters after its digits ("12abc") is no number: left
// by Tab, by Enter or by a click elsewhere, it is refused naming its box, in
// the words and under the title the save uses, the focus back in the box and
// nothing worked out from it (the other figures stay as they were, no 12 and
// no 0 taken from it); a click on Save is a leave too and stores nothing, and
// Save itself refuses the percent and the amount in the same words. Emptied
// and left, the box is worked out as an empty box always was (as 0), unsaid.
TEST_F(Vendor, AnOfferBoxTypedWithLettersAfterItsDigitsIsRefusedOnLeavingAndAtSaveNamingTheBox)
{
    addCompany("ACME LIMITED", "ACME");
    enum class Leave { Tab, Enter, Click };
    const struct {
        const char* box;
        QLineEdit* frmVendor::*typedIn;
        const char* refusal;
        bool saveRefuses;     // the save reads the box too
        QStringList emptied;  // percent, amount, new rate, Taka rate once the box is emptied and left
    } boxes[] = {
        {"percent", &frmVendor::txtOfferDiscount, "Discount must be a number from 0 to 100 ...!!!", true,
         {"0", "0", "100", "7200"}},
        {"amount", &frmVendor::txtOfferDisPercent, "Discount Amount must be a number from 0 to 999999999999 ...!!!",
         true, {"0", "", "100", "8000"}},
        {"new rate", &frmVendor::txtAfterDiscount, "New Offer Rate must be a number from 0 to 999999999999 ...!!!",
         false, {"100", "100", "", "0"}},
        {"Taka rate", &frmVendor::txtOfferRateTk, "Offer Rate BDT must be a number from 0 to 999999999999 ...!!!",
         false, {"100", "100", "0", ""}},
    };
    const std::pair<const char*, Leave> leaves[] = {{"Tab", Leave::Tab}, {"Enter", Leave::Enter},
                                                    {"click", Leave::Click}};
    for (const auto& c : boxes) {
        for (const auto& [how, leave] : leaves) {
            SCOPED_TRACE(QStringLiteral("%1 left by %2").arg(c.box, how).toStdString());
            forms::unloadAll();
            prompts.clear();
            ASSERT_NO_FATAL_FAILURE(vendorOpenOnOfferTab());
            frmVendor& f = window();
            vendorTypeOfferSearch(f, "ACME");
            QTest::mouseClick(f.cmdOfferNew, Qt::LeftButton);
            test::settle();
            QTest::keyClicks(f.cboServiceName, "DELUXE");
            // An offer worked out first: 10 % of the rack rate of 100.
            QTest::mouseClick(f.txtOfferDiscount, Qt::LeftButton);
            test::settle();
            QTest::keyClicks(f.txtOfferDiscount, "10");
            QTest::keyClick(f.txtOfferDiscount, Qt::Key_Return);
            test::settle();
            auto shown = [&] {
                return QStringList({f.txtOfferDiscount->text(), f.txtOfferDisPercent->text(),
                                    f.txtAfterDiscount->text(), f.txtOfferRateTk->text()});
            };
            ASSERT_EQ(shown(), QStringList({"10", "10", "90", "7200"}));
            ASSERT_TRUE(prompts.texts().isEmpty());

            QLineEdit* box = f.*c.typedIn;
            QTest::mouseClick(box, Qt::LeftButton);
            test::settle();
            ASSERT_EQ(QApplication::focusWidget(), box);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, "12abc");
            QStringList expected = shown();
            switch (leave) {
            case Leave::Tab: QTest::keyClick(box, Qt::Key_Tab); break;
            case Leave::Enter: QTest::keyClick(box, Qt::Key_Return); break;
            case Leave::Click: QTest::mouseClick(f.txtOfferDescription, Qt::LeftButton); break;
            }
            test::settle();
            EXPECT_EQ(prompts.texts(), QStringList({c.refusal}));
            EXPECT_EQ(prompts.lastTitle(), "Warning");
            ASSERT_FALSE(prompts.shown().isEmpty());
            EXPECT_EQ(prompts.shown().last().icon, ui::Icon::Information);
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(shown(), expected);
            prompts.clear();

            // Save clicked: the box is left again, refused again, nothing stored.
            QTest::mouseClick(f.cmdOfferSave, Qt::LeftButton);
            test::settle();
            EXPECT_EQ(prompts.texts(), QStringList({c.refusal}));
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(shown(), expected);
            EXPECT_EQ(count("SELECT COUNT(*) FROM MKTDiscount"), 0);
            EXPECT_TRUE(f.cmdOfferSave->isEnabled());
            prompts.clear();
            if (c.saveRefuses && leave == Leave::Tab) {
                f.cmdOfferSave_Click();
                EXPECT_EQ(prompts.texts(), QStringList({c.refusal}));
                EXPECT_EQ(prompts.lastTitle(), "Warning");
                EXPECT_EQ(count("SELECT COUNT(*) FROM MKTDiscount"), 0);
                EXPECT_EQ(box->text(), "12abc");
                EXPECT_TRUE(f.cmdOfferSave->isEnabled());
                prompts.clear();
            }
            if (leave == Leave::Enter) {
                ASSERT_EQ(QApplication::focusWidget(), box);
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(box, Qt::Key_Backspace);
                QTest::keyClick(box, Qt::Key_Tab);
                test::settle();
                EXPECT_TRUE(prompts.texts().isEmpty());
                EXPECT_EQ(shown(), c.emptied);
            }
        }
    }
}

// The reference's identification by the keys: Enter walks the user id, the
// password and Ok; an id typed with a blank after it finds the user but is no
// reference, and is refused; the reference's own id, in other letters,
// unlocks the three boxes; Enter in the reference box goes to the first
// address box; "Change Now" writes the three and closes the frame.
TEST_F(Vendor, TheReferenceIdentifiesByTheKeysAndChangeNowWritesTheThree)
{
    ASSERT_NO_FATAL_FAILURE(vendorKcoReferenceFrame());
    frmVendor& f = window();
    ASSERT_FALSE(f.FramePP->isHidden());
    ASSERT_EQ(QApplication::focusWidget(), f.txtUserID);

    const ui::ScriptedPrompter::Shown refused = vendorIdentifyByKeys(f, "karim ", "secret");
    EXPECT_EQ(refused.text, "Invalid User ID or Password please try again...!!!");
    EXPECT_EQ(refused.title, "Warning");
    EXPECT_EQ(refused.icon, Icon::Information);
    EXPECT_EQ(f.txtUserID->text(), "");
    EXPECT_EQ(f.txtUserPW->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), f.txtUserID);
    EXPECT_FALSE(f.txtService->isEnabled());

    const ui::ScriptedPrompter::Shown unlocked = vendorIdentifyByKeys(f, "karim", "secret");
    EXPECT_EQ(unlocked.text, "Now you can change the company Reference/Service/VAT ...!!!");
    EXPECT_EQ(unlocked.title, "Message");
    EXPECT_EQ(unlocked.icon, Icon::Information);
    EXPECT_EQ(QApplication::focusWidget(), f.CboUserId);
    EXPECT_TRUE(f.txtService->isEnabled());
    EXPECT_TRUE(f.txtVAT->isEnabled());
    QTest::keyClick(f.CboUserId, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(QApplication::focusWidget(), f.txtAddress1);

    for (auto [box, typed] : {std::pair{f.txtService, "12"}, std::pair{f.txtVAT, "5.5"}}) {
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, typed);
    }
    prompts.clear();
    QTest::mouseClick(f.cmdChOwner, Qt::LeftButton);
    test::settle();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "The company Reference/Service/VAT has been changed successfully ...!!!");
    EXPECT_EQ(prompts.shown()[0].title, "Message");
    EXPECT_EQ(prompts.shown()[0].icon, Icon::Information);
    EXPECT_EQ(test::storedRows(database(), "SELECT ComOwner, Service, VAT FROM MKTVendors"),
              QStringList({"comowner=KARIM | service=12 | vat=5.5"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
    EXPECT_EQ(f.LV1->topLevelItemCount(), 0);
    EXPECT_TRUE(f.FramePP->isHidden());
    EXPECT_FALSE(f.txtService->isEnabled());
    EXPECT_FALSE(f.txtVAT->isEnabled());
    EXPECT_FALSE(f.CboUserId->isEnabled());
}

// The reference Change Now writes is the one typed in the reference box,
// without the blanks typed around it (a user id is matched trimmed).
TEST_F(Vendor, ChangeNowStoresTheReferenceTypedWithBlanksTrimmed)
{
    ASSERT_NO_FATAL_FAILURE(vendorKcoReferenceFrame());
    frmVendor& f = window();
    vendorIdentifyByKeys(f, "karim", "secret");
    ASSERT_EQ(prompts.texts(), QStringList({"Now you can change the company Reference/Service/VAT ...!!!"}));
    ASSERT_EQ(QApplication::focusWidget(), f.CboUserId);
    QTest::keyClick(f.CboUserId, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.CboUserId, "  RAHIM ");
    QTest::keyClick(f.CboUserId, Qt::Key_Tab);
    test::settle();
    prompts.clear();
    QTest::mouseClick(f.cmdChOwner, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(prompts.texts(), QStringList({"The company Reference/Service/VAT has been changed successfully ...!!!"}));
    EXPECT_EQ(text("SELECT ComOwner FROM MKTVendors"), "RAHIM");
}

// An offer changed by the keys: a line reached by the arrow key, Edit, the
// percent typed and left by Enter, Enter on to the password and from it to
// Update, which the Space presses; the row and the audit row read back.
TEST_F(Vendor, AnOfferUpdatedByTheKeysStoresTheBoxesAndItsAuditRow)
{
    const qint64 vid = addCompany("ACME LIMITED", "ACME");
    const qint64 id = addOffer(vid, "DELUXE", 10, 10);
    ASSERT_NO_FATAL_FAILURE(vendorOpenOnOfferTab());
    frmVendor& f = window();
    vendorTypeOfferSearch(f, "ACME");
    QTest::keyClick(f.txtSearchOffer, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.cmdOfferOk);
    QTest::keyClick(f.cmdOfferOk, Qt::Key_Space);
    test::settle();
    ASSERT_EQ(f.lstViewOffer->topLevelItemCount(), 1);
    f.lstViewOffer->setFocus();
    QTest::keyClick(f.lstViewOffer, Qt::Key_Down);
    test::settle();
    ASSERT_EQ(f.lstViewOffer->currentItem(), f.lstViewOffer->topLevelItem(0));
    QTest::mouseClick(f.cmdOfferEdit, Qt::LeftButton);
    test::settle();
    ASSERT_FALSE(f.cmdOfferUpdate->isHidden());
    ASSERT_EQ(QApplication::focusWidget(), f.cboServiceName);
    QTest::keyClick(f.cboServiceName, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.txtOfferDiscount);
    f.txtOfferDiscount->selectAll();
    QTest::keyClicks(f.txtOfferDiscount, "12.5");
    QTest::keyClick(f.txtOfferDiscount, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(QStringList({f.txtOfferDiscount->text(), f.txtOfferDisPercent->text(), f.txtAfterDiscount->text(),
                           f.txtOfferRateTk->text()}),
              QStringList({"12.5", "12.5", "87.5", "7000"}));
    ASSERT_EQ(QApplication::focusWidget(), f.txtOfferDescription);
    f.txtOfferDescription->selectAll();
    QTest::keyClicks(f.txtOfferDescription, " CORPORATE 2 ");
    QTest::keyClick(f.txtOfferDescription, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.txtPW) << "Save is off while an offer is edited";
    QTest::keyClicks(f.txtPW, "pw");
    QTest::keyClick(f.txtPW, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.cmdOfferUpdate);
    prompts.clear();
    QTest::keyClick(f.cmdOfferUpdate, Qt::Key_Space);
    test::settle();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "Record Update Successfully");
    EXPECT_EQ(prompts.shown()[0].title, "Update");
    EXPECT_EQ(prompts.shown()[0].icon, Icon::None);
    EXPECT_EQ(test::storedRows(database(), "SELECT DisID, SType, DisPct, DisAmount, VID FROM MKTDiscount"),
              QStringList({QStringLiteral("disid=%1 | stype=DELUXE | dispct=12.5 | disamount=12.5 | vid=%2")
                               .arg(id)
                               .arg(vid)}));
    // The row is written back field by field: the description as typed.
    EXPECT_EQ(text("SELECT Desription FROM MKTDiscount"), " CORPORATE 2 ");
    const RecordSet audit = database().query("SELECT fldDetails, fldAction, fldWhat, fldDate, fldUser FROM tblAudit");
    ASSERT_EQ(audit.rowCount(), 1);
    EXPECT_EQ(audit.text("fldDetails"), "Marketing Form");
    EXPECT_EQ(audit.text("fldAction"), "Update a Company Offer, Service Name : DELUXE");
    EXPECT_EQ(audit.text("fldWhat"), "Dis%: 12.5, Dis Amt: 12.5, New Rate: 87.5, BDT: 7000");
    EXPECT_EQ(audit.date("fldDate"), QDate(2024, 3, 15));
    EXPECT_EQ(audit.text("fldUser"), "RAHIM");
    EXPECT_EQ(f.txtPW->text(), "");
    EXPECT_TRUE(f.cmdOfferUpdate->isHidden());
    EXPECT_TRUE(f.cmdOfferEdit->isEnabled());
}

// The short name in the search box goes into the search and the save without
// blanks around it: typed with them, it still finds and saves for the company.
TEST_F(Vendor, AShortNameTypedWithBlanksFindsAndSavesForItsCompany)
{
    const qint64 vid = addCompany("ACME LIMITED", "ACME");
    addOffer(vid, "DELUXE", 10, 10);
    ASSERT_NO_FATAL_FAILURE(vendorOpenOnOfferTab());
    frmVendor& f = window();
    vendorTypeOfferSearch(f, " AC");
    QTest::mouseClick(f.cmdOfferOk, Qt::LeftButton);
    test::settle();
    EXPECT_TRUE(prompts.shown().isEmpty());
    ASSERT_EQ(f.lstViewOffer->topLevelItemCount(), 1);
    EXPECT_EQ(f.lstViewOffer->topLevelItem(0)->text(0), "ACME");

    QTest::mouseClick(f.cmdOfferCancel, Qt::LeftButton);
    vendorTypeOfferSearch(f, " ACME ");
    QTest::mouseClick(f.cmdOfferNew, Qt::LeftButton);
    test::settle();
    QTest::keyClicks(f.cboServiceName, "SUITE");
    prompts.clear();
    QTest::mouseClick(f.cmdOfferSave, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(prompts.texts(), QStringList({"Company offer Save Successfully"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM MKTDiscount WHERE VID = ? AND SType = 'SUITE'", {vid}), 1);
}

// A new company typed by the keys as a clerk types it: New clicked, each box
// filled (or passed over empty) and left by Enter, which walks the boxes in
// the company tab's order (the reference box only for a user with the
// marketing right) and ends on Save, which Enter then presses. A box passed
// over empty becomes "N/A", the names are upper-cased as they are left; the
// stored row, its audit row and its list row are read back whole.
TEST_F(Vendor, ANewCompanyTypedByTheKeysWalksTheBoxesInOrderAndIsStoredWhole)
{
    addUser("BOSS", "pw", "User", {{"Mm", "1"}});
    const struct {
        const char* user;
        const char* regName;
        const char* shortName;
        bool referenceOpen;  // Enter in the type of business goes to the reference box
    } clerks[] = {
        {"RAHIM", "acme o'hara ltd", "acme", false},
        {"BOSS", "beta trading", "beta", true},
    };
    for (const auto& c : clerks) {
        SCOPED_TRACE(c.user);
        forms::unloadAll();
        prompts.clear();
        login(c.user, "pw");
        ASSERT_TRUE(windows::open("frmVendor"));
        frmVendor& f = window();
        test::activateWindowOf(&f);
        QTest::mouseClick(f.cmdNew, Qt::LeftButton);
        test::settle();
        ASSERT_EQ(QApplication::focusWidget(), f.txtRegName);
        // Each box with what the clerk types there (empty: passed over).
        const std::vector<std::pair<QWidget*, QString>> boxes = [&] {
            std::vector<std::pair<QWidget*, QString>> b = {
                {f.txtRegName, c.regName}, {f.txtFullName, c.shortName}, {f.txtBusinessType, ""}};
            if (c.referenceOpen)
                b.push_back({f.CboUserId, ""});
            for (const auto& [box, typed] : std::initializer_list<std::pair<QWidget*, const char*>>{
                     {f.txtAddress1, "house 1"}, {f.txtAddress11, ""}, {f.txtZip1, "1212"}, {f.cboCity1, "dhaka"},
                     {f.cboCountry1, ""}, {f.txtAddress2, ""}, {f.txtAddress22, ""}, {f.txtZip2, ""},
                     {f.cboCity2, ""}, {f.cboCountry2, ""}, {f.txtPhone, "0171"}, {f.txtEmail, "a@b.c"},
                     {f.txtFax, ""}, {f.txtWeb, ""}})
                b.push_back({box, QString::fromLatin1(typed)});
            return b;
        }();
        for (size_t i = 0; i < boxes.size(); ++i) {
            const auto& [box, typed] = boxes[i];
            ASSERT_EQ(QApplication::focusWidget(), box) << "before " << box->objectName().toStdString();
            QTest::keyClicks(box, typed);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            test::settle();
        }
        ASSERT_EQ(QApplication::focusWidget(), f.cmdSave);
        EXPECT_TRUE(prompts.shown().isEmpty());
        QTest::keyClick(f.cmdSave, Qt::Key_Return);
        test::settle();
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Saved: All information saved successfully"});
        EXPECT_EQ(prompts.shown()[0].icon, Icon::None);
        EXPECT_EQ(QApplication::focusWidget(), f.cmdNext);
        const QString reg = QString::fromLatin1(c.regName).toUpper(), shortName = QString::fromLatin1(c.shortName).toUpper();
        EXPECT_EQ(test::storedRows(database(),
                                   "SELECT IDName, FullName, Addr1, Addr11, Post1, Country1, City1, Addr2, Addr22, Post2, "
                                   "Country2, City2, Phone, Fax, Email, Web, BusinessType, ComOwner, UserId, Service, VAT "
                                   "FROM MKTVendors WHERE FullName = ?",
                                   {shortName}),
                  QStringList{QStringLiteral("idname=%1 | fullname=%2 | addr1=house 1 | addr11=N/A | post1=1212 | "
                                             "country1=N/A | city1=dhaka | addr2=N/A | addr22=N/A | post2=N/A | "
                                             "country2=N/A | city2=N/A | phone=0171 | fax=N/A | email=a@b.c | web=N/A | "
                                             "businesstype=N/A | comowner=%3 | userid=%3 | service=10 | vat=15")
                                  .arg(reg, shortName, QString::fromLatin1(c.user))});
        EXPECT_EQ(test::storedRows(database(),
                                   "SELECT fldDetails, fldAction, fldDate, fldUser, fldWhat FROM tblAudit WHERE fldWhat = ?",
                                   {"Company Name: " + shortName}),
                  QStringList{QStringLiteral("flddetails=Marketing Form | fldaction=Add a Company | flddate=03/15/2024 | "
                                             "flduser=%1 | fldwhat=Company Name: %2")
                                  .arg(QString::fromLatin1(c.user), shortName)});
        ASSERT_NE(f.LV1->currentItem(), nullptr);
        QStringList listed;
        for (int i = 0; i < f.LV1->columnCount(); ++i)
            listed << f.LV1->currentItem()->text(i);
        EXPECT_EQ(listed, (QStringList{reg, shortName, "house 1", "N/A", "1212", "N/A", "dhaka", "N/A", "N/A", "N/A",
                                       "N/A", "N/A", "0171", "N/A", "a@b.c", "N/A", "N/A",
                                       QString::fromLatin1(c.user), "10", "15"}));
    }
}

// A contact typed by the keys: the Company tab's Next puts the focus on the
// contact tab's New, which Enter presses; each box is left by Enter in the
// tab's order, a box passed over becomes "N/A", the mobile and the name are
// kept as typed, and Enter on Save stores the row, lists it and goes on to
// Next.
TEST_F(Vendor, AContactTypedByTheKeysWalksTheBoxesInOrderAndIsStoredAsTyped)
{
    const qint64 vid = addCompany("ACME LIMITED", "ACME");
    ASSERT_TRUE(windows::open("frmVendor"));
    frmVendor& f = window();
    test::activateWindowOf(&f);
    searchAndEdit(f, "ACME");
    QTest::mouseClick(f.cmdNext, Qt::LeftButton);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.cmdConNew);
    QTest::keyClick(f.cmdConNew, Qt::Key_Return);
    test::settle();
    const std::pair<QWidget*, const char*> boxes[] = {
        {f.txtConName, "karim o'neil"}, {f.txtDesg, ""},   {f.dtpDOB, ""}, {f.txtConPhone, ""},
        {f.txtConMoblile, " 0171 "},   {f.txtConEmail, ""}, {f.txtConRemark, ""}};
    for (const auto& [box, typed] : boxes) {
        ASSERT_EQ(QApplication::focusWidget(), box) << "before " << box->objectName().toStdString();
        QTest::keyClicks(box, QString::fromLatin1(typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        test::settle();
    }
    ASSERT_EQ(QApplication::focusWidget(), f.cmdConSave);
    const QString dob = f.dtpDOB->date().toString(QStringLiteral("MM/dd/yyyy"));
    QTest::keyClick(f.cmdConSave, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"SAVE: Contact Person Save Successfully"});
    EXPECT_EQ(QApplication::focusWidget(), f.cmdConNext);
    EXPECT_EQ(test::storedRows(database(), "SELECT Name, Desig, Mobile, HPhone, Email, DOB, VID FROM MKTVendorsContactPerson"),
              QStringList{QStringLiteral("name=karim o'neil | desig=N/A | mobile= 0171  | hphone=N/A | email=N/A | "
                                         "dob=%1 | vid=%2")
                              .arg(dob)
                              .arg(vid)});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
    ASSERT_EQ(f.LV2->topLevelItemCount(), 1);
    QStringList listed;
    for (int i = 0; i < f.LV2->columnCount(); ++i)
        listed << f.LV2->topLevelItem(0)->text(i);
    const QString id = text("SELECT ID FROM MKTVendorsContactPerson");
    EXPECT_EQ(listed, (QStringList{"karim o'neil", "N/A", " 0171 ", "N/A", "N/A", dob, id}));
    EXPECT_FALSE(f.txtConName->isEnabled());
}

// A company found with a column that holds nothing (NULL) is listed with that
// cell empty, and the companies after it are listed too.
TEST_F(Vendor, TheSearchListsACompanyWithAnEmptyColumnAndTheCompaniesAfterIt)
{
    addCompany("A LIMITED", "ALPHA");
    addCompany("A2 LIMITED", "ALPHABET");
    database().exec("UPDATE MKTVendors SET Fax = NULL, Service = NULL WHERE FullName = 'ALPHA'");
    ASSERT_TRUE(windows::open("frmVendor"));
    frmVendor& f = window();
    test::activateWindowOf(&f);
    QTest::mouseClick(f.cmdSearch, Qt::LeftButton);
    test::settle();
    QTest::keyClicks(f.txtCompSearch, "alp");
    QTest::keyClick(f.txtCompSearch, Qt::Key_Return);
    QTest::keyClick(f.cmdSearchOk, Qt::Key_Space);
    test::settle();
    EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.texts().join('\n'));
    ASSERT_EQ(f.LV1->topLevelItemCount(), 2);
    QTreeWidgetItem* alpha = f.LV1->topLevelItem(0);
    EXPECT_EQ(alpha->text(1), "ALPHA");
    EXPECT_EQ(alpha->text(13), "");   // Fax
    EXPECT_EQ(alpha->text(18), "");   // Ser.
    EXPECT_EQ(alpha->text(19), "15"); // Vat
    EXPECT_EQ(f.LV1->topLevelItem(1)->text(1), "ALPHABET");
    EXPECT_TRUE(f.frameCompanySearch->isHidden());
    EXPECT_FALSE(f.cmdSearch->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f.cmdEdit);
}

// The three list views the window fills from a search stand on their first
// line, as the lists of old did: Edit, pressed by the keys right after the
// search with no line clicked, takes that line (the company, the contact,
// the offer), and no click's handler ran for the fill.
TEST_F(Vendor, EachSearchListStandsOnItsFirstLineSoEditTakesItByTheKeys)
{
    const qint64 acme = addCompany("ACME LIMITED", "ACME");
    addCompany("ACME TWO LIMITED", "ACMETWO");
    const qint64 first = addContact(acme, "RAHMAN", "GM", "0171");
    addContact(acme, "KARIM", "CEO", "0181");
    const qint64 offer = addOffer(acme, "DELUXE", 10, 0);
    addOffer(acme, "SUITE", 12, 0);
    ASSERT_TRUE(windows::open("frmVendor"));
    frmVendor& f = window();
    test::activateWindowOf(&f);
    const struct {
        int tab;
        std::function<void()> search;  // by the keys, as a clerk runs it
        QTreeWidget* list;
        QPushButton* edit;
        std::function<QString()> taken;  // what Edit took from the line
        QString expected;
    } cases[] = {
        {0,
         [&] {
             QTest::mouseClick(f.cmdSearch, Qt::LeftButton);
             test::settle();
             QTest::keyClicks(f.txtCompSearch, "ACME");
             QTest::keyClick(f.txtCompSearch, Qt::Key_Return);
             QTest::keyClick(f.cmdSearchOk, Qt::Key_Space);
         },
         f.LV1, f.cmdEdit, [&] { return f.txtVendorId->text(); }, QString::number(acme)},
        {1,
         [&] {
             f.txtVendorNo->setEnabled(true);
             f.cmdOk->setEnabled(true);
             f.txtVendorNo->clear();
             QTest::mouseClick(f.txtVendorNo, Qt::LeftButton);
             QTest::keyClicks(f.txtVendorNo, "ACME");
             QTest::keyClick(f.txtVendorNo, Qt::Key_Return);
             QTest::keyClick(f.cmdOk, Qt::Key_Space);
         },
         f.LV2, f.cmdConEdit, [&] { return f.txtconId->text(); }, QString::number(first)},
        {2,
         [&] {
             // Edit of the company wrote its short name into the box.
             QTest::mouseClick(f.txtSearchOffer, Qt::LeftButton);
             QTest::keyClick(f.txtSearchOffer, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(f.txtSearchOffer, "ACME");
             QTest::keyClick(f.txtSearchOffer, Qt::Key_Return);
             QTest::keyClick(f.cmdOfferOk, Qt::Key_Space);
         },
         f.lstViewOffer, f.cmdOfferEdit, [&] { return f.txtOfferid->text(); },
         QString::number(offer)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list->objectName().toStdString());
        QTest::mouseClick(f.SSTab1->tabBar(), Qt::LeftButton, Qt::NoModifier, f.SSTab1->tabBar()->tabRect(c.tab).center());
        test::settle();
        prompts.clear();
        c.search();
        test::settle();
        EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.texts().join('\n'));
        ASSERT_EQ(c.list->topLevelItemCount(), 2);
        EXPECT_EQ(c.list->currentItem(), c.list->topLevelItem(0));
        EXPECT_EQ(c.list->selectedItems(), QList<QTreeWidgetItem*>{c.list->topLevelItem(0)});
        EXPECT_EQ(c.list->property("formkitLinePicksRun").toInt(), 0) << "the fill is no pick";
        c.edit->setFocus();
        QTest::keyClick(c.edit, Qt::Key_Space);
        test::settle();
        EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.texts().join('\n'));
        EXPECT_EQ(c.taken(), c.expected);
    }
}
