// The guest profile window as a clerk uses it: New, Save, the search, Update,
// the hand-over to a check-in, and the page's entry rules.

#include "profilefixture.h"
#include "regformfixture.h"
#include "frontoffice/windows/frmguestprofile.h"
#include "frontoffice/handover.h"
#include "frontoffice/profilehandover.h"
#include "reservations/windows/frmhotel1.h"
#include "desktop/entry.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTest>

using namespace hotel;
using namespace hotel::frontoffice;

// Drives the guest profile window, partly by calling its handlers and partly by real key and mouse
// events, then checks widgets, recorded prompts and database rows. Most tests start from
// newProfile(), which opens the window, presses New and types a page, and go on to save, search,
// update or hand over. G().ProfileId carries the profile number between windows, so tests read it
// before and after a step. A successful save puts a new window in place of the old one, so the
// window is fetched again with profile() afterwards. tick() and ticked() find catalogue rows by
// the number kept under Qt::UserRole, not by their position.
static void tick(QTreeWidget* list, int sl, bool on = true)
{
    // A number that no row carries changes nothing and fails nothing here. A wrong number shows up
    // later, when ticked() or a row count is compared.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->data(0, Qt::UserRole).toInt() == sl)
            list->topLevelItem(i)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}
// Gives the numbers in the order of the rows, so a comparison with a list of several numbers
// depends on the order of the catalogue as well.
static QList<int> ticked(const QTreeWidget* list)
{
    QList<int> sls;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->checkState(0) == Qt::Checked)
            sls << list->topLevelItem(i)->data(0, Qt::UserRole).toInt();
    return sls;
}

// Puts the registration form's helpers on top of the profile fixture, so that one test can save a
// profile and then check a guest in under it.
class GuestProfileWindow : public WithRegistrationForm<ProfileTest> {
protected:
    // Looks the window up at every call instead of keeping a pointer. After a save it therefore
    // gives the new window, while a reference taken earlier still means the old one.
    frmGuestProfile& profile() { return form<frmGuestProfile>(); }

    // New, then the page typed as a clerk types it, with two ticks.
    frmGuestProfile& newProfile(const QString& last = "O'BRIEN")
    {
        windows::open("frmGuestProfile");
        frmGuestProfile& f = profile();
        // New has to come before the typing: the page is disabled until then, and New also takes
        // the profile number and puts the business date into the date boxes.
        f.cmdNew_Click();
        f.cboTitle->setEditText("Mr.");
        f.txtFirstName->setText("JOHN");
        f.txtLastName->setText(last);
        f.cboSex->setEditText("Male");
        f.txtPassport->setText("P1234567");
        f.txtPIP->setText("DUBLIN");
        // Text set from code does not leave the box, so the number stands here in full. The masked
        // form appears when Control_LostFocus runs for the box or when the stored profile is
        // opened.
        f.txtCardNo->setText("4111111111111234");
        f.txtAddress1->setText("12 Main St");
        f.cboCountry1->setEditText("IRISH");
        f.cboCity1->setEditText("DUBLIN");
        // The home and office mobiles and mails differ, so a test can tell which one a hand-over
        // took: registration gets 01711, the booking gets 02999.
        f.txtMobile1->setText("01711");
        f.txtEmail1->setText("jo@example.org");
        f.txtMobile2->setText("02999");
        f.txtEmail2->setText("office@acme.example");
        f.cboCompany->setEditText("ACME LTD");
        f.txtRemarks->setText("Quiet room");
        // Request 1 and activity 2 are ticked and no preference is. Later tests rely on exactly
        // this, for example when an update adds preference 3.
        tick(f.lsViewRequests, 1);
        tick(f.lsViewActivities, 2);
        return f;
    }

    // The registration form after a hand-over, checked in to a room as a
    // clerk does: the guest type, nights, the room from the vacant list,
    // persons, payment.
    frmhotel2& checkIn(int room)
    {
        frmhotel2& f = form<frmhotel2>();
        f.Combo2->setCurrentText("WALK-IN");
        // Setting the text from code moves no focus, so the lost-focus handler of the same box is
        // called by hand on the next line.
        f.txt1[14]->setText("2");
        f.txt1_LostFocus(14);
        frmrlist& list = form<frmrlist>();
        // The room number is read out of the line's text. If no line matches, no row is picked
        // here and OK is pressed on whatever was current, so a test must add the room with
        // addRoom() first.
        for (int i = 0; i < list.List1->count(); ++i)
            if (frmrlist::roomOfLine(list.List1->item(i)->text()) == room)
                list.List1->setCurrentRow(i);
        list.cmdOk_Click();
        f.cboPerson->setCurrentText("1");
        f.Option1->setChecked(true);
        answerModeOfPayment(false);
        f.Option1_Click();
        f.cmdSave_Click();
        return f;
    }
};

TEST_F(GuestProfileWindow, AReturningGuestIsSavedFoundChangedAndCheckedInUnderItsNumber)
{
    // Both rows must exist before the hand-over: the room so that checkIn() finds it in the vacant
    // list, the company because a name missing from the master is handed over as "N/A".
    addRoom(305);
    addCompany("ACME LTD");
    frmGuestProfile& f = newProfile();
    // New has already taken the number, before anything is saved. With no profile stored yet it is
    // 1, and the save below must keep it.
    const int number = G().ProfileId;
    EXPECT_EQ(number, 1);
    EXPECT_TRUE(f.cmdSave->isEnabled());
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "One record is saved/Update ...!!!");
    EXPECT_EQ(G().ProfileId, number);
    // The window came back as opened.
    frmGuestProfile& g = profile();
    // The addresses differ because the save replaced the window. From here on the test works with
    // g, as f refers to the window that was replaced.
    EXPECT_NE(&g, &f);
    EXPECT_FALSE(g.FrameMain->isEnabled());
    EXPECT_FALSE(g.cmdSave->isEnabled());
    EXPECT_EQ(g.txtLastName->text(), "");

    // Found by the first letters of the last name.
    g.SSTabProfile->setCurrentIndex(1);
    g.cboParameter1->setCurrentText("Last Name");
    // The value contains an apostrophe, so the search also shows that a quote in the typed text
    // reaches the query as data. "O'B" matches the start of "O'BRIEN".
    g.txtValue1->setText("O'B");
    g.cmdSearch_Click();
    ASSERT_EQ(g.IsViewProfileDate->topLevelItemCount(), 1);
    // The first column is the position in the result, not the profile number, although both are 1
    // here. The second column joins title, first name and last name.
    EXPECT_EQ(g.IsViewProfileDate->topLevelItem(0)->text(0), "1");
    EXPECT_EQ(g.IsViewProfileDate->topLevelItem(0)->text(1), "Mr. JOHN O'BRIEN");
    // The double-click handler takes no row as an argument, so the wanted row is made current
    // before it is called.
    g.IsViewProfileDate->setCurrentItem(g.IsViewProfileDate->topLevelItem(0));
    g.IsViewProfileDate_DblClick();
    EXPECT_EQ(g.SSTabProfile->currentIndex(), 0);
    // Opening a stored profile turns Save off and Update on, so that the page changes the existing
    // profile instead of storing a second one.
    EXPECT_FALSE(g.cmdSave->isEnabled());
    EXPECT_TRUE(g.cmdUpdate->isEnabled());
    EXPECT_EQ(g.focusTarget(), g.cboTitle);
    EXPECT_EQ(g.txtLastName->text(), "O'BRIEN");
    // Of the 16 digits typed, the first 12 come back as stars and the last four, 1234, stay
    // readable.
    EXPECT_EQ(g.txtCardNo->text(), "************1234");
    EXPECT_EQ(ticked(g.lsViewRequests), QList<int>{1});
    EXPECT_EQ(ticked(g.lsViewActivities), QList<int>{2});

    // Changed: a tick off, another on, a new mobile.
    tick(g.lsViewRequests, 1, false);
    tick(g.lsViewPreference, 3);
    g.txtMobile1->setText("01799");
    g.cmdUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "One record is saved/Update ...!!!");
    // Request 1 was the one request stored, so a count of 0 over the whole table shows that the
    // update removed the row of a cleared tick and did not just add the new ones.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblProfileRequestGST"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblProfilePreferenceGST WHERE fldID = 1 AND fldSL = 3"), 1);
    EXPECT_EQ(database().scalar("SELECT fldGMobile FROM tblProfileAddress WHERE fldID = 1").toString(), "01799");

    // Opened again and handed to a new registration, which checks in under
    // the profile's number.
    frmGuestProfile& h = profile();
    // No search value is typed in this window. With a single profile stored, the first row is the
    // wanted one.
    h.cmdSearch_Click();
    h.IsViewProfileDate->setCurrentItem(h.IsViewProfileDate->topLevelItem(0));
    h.IsViewProfileDate_DblClick();
    h.cmdAddToReg_Click();
    frmhotel2& reg = form<frmhotel2>();
    EXPECT_EQ(reg.txt1[0]->text(), "O'BRIEN");
    EXPECT_EQ(reg.txt1[1]->text(), "JOHN");
    // The registration form keeps the mobile in cboGuestInfo and the mail in txtregno. 01799 is
    // the number typed at the update, so the hand-over carries the changed profile.
    EXPECT_EQ(reg.cboGuestInfo->text(), "01799");
    EXPECT_EQ(reg.txtregno->text(), "jo@example.org");
    EXPECT_EQ(reg.Combo1->currentText(), "IRISH");
    // The profile holds the word "Male", while the registration form takes a one-letter code, here
    // "M".
    EXPECT_EQ(reg.cboMF->currentText(), "M");
    EXPECT_EQ(reg.cboCompany->currentText(), "ACME LTD");
    EXPECT_EQ(reg.focusTarget(), reg.txt1[0]);
    // Opening the registration form must not reset the number, because the check-in that follows
    // stores it with the stay.
    EXPECT_EQ(G().ProfileId, number);
    checkIn(305);
    ASSERT_TRUE(prompts.texts().contains("Record has been saved successfully"));
    // The number has to arrive in both the Master and the MasterSub row of the room. A link in one
    // table alone would fail the next line.
    EXPECT_EQ(database().scalar("SELECT fldID FROM Master WHERE roomno = 305").toInt(), number);
    EXPECT_EQ(database().scalar("SELECT fldID FROM MasterSub WHERE roomno = 305").toInt(), number);
}

// The clerk saves a profile, then registers a walk-in on the registration
// form's own New: the walk-in is nobody's profile.
TEST_F(GuestProfileWindow, AWalkInAfterAProfileSaveIsNotLinkedToThatProfile)
{
    addRoom(305);
    newProfile().cmdSave_Click();
    // Confirms that the saved profile's number is still set when the walk-in starts. Without it
    // the zeros below would prove nothing.
    ASSERT_EQ(G().ProfileId, 1);
    frmhotel2& f = walkIn(305, "WALKER", "ANN");
    f.cmdSave_Click();
    ASSERT_TRUE(prompts.texts().contains("Record has been saved successfully"));
    // A 0 means that no profile is linked. A query that finds no row would also read as 0, which
    // is why the success message is asserted first.
    EXPECT_EQ(database().scalar("SELECT fldID FROM Master WHERE roomno = 305").toInt(), 0);
    EXPECT_EQ(database().scalar("SELECT fldID FROM MasterSub WHERE roomno = 305").toInt(), 0);
    // Nor does the walk-in's card print the profile's card.
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forCC_Number"), "");
}

TEST_F(GuestProfileWindow, AFailedUpdateIsReportedAndThePageKeepsItsEntries)
{
    newProfile().cmdSave_Click();
    frmGuestProfile& f = profile();
    f.cmdSearch_Click();
    f.IsViewProfileDate->setCurrentItem(f.IsViewProfileDate->topLevelItem(0));
    f.IsViewProfileDate_DblClick();
    // Makes the database refuse an insert into the company address table when the company is
    // BROKEN. The first save used another company, and the update reaches this insert through the
    // name typed below.
    test::failWhen(database(), "INSERT", "tblProfileCcomAddress", "NEW.fldCompanyName = 'BROKEN'");
    f.txtLastName->setText("CHANGED");
    f.cboCompany->setEditText("BROKEN");
    // Empties the record of prompts, so that the count of one further down covers the update alone
    // and not the earlier save.
    prompts.clear();
    f.cmdUpdate_Click();
    prompts.expectError("The profile could not be updated");
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().last().title, "Error...");
    EXPECT_TRUE(prompts.lastText().startsWith("The profile could not be updated"));
    // Still the same window, with what was typed.
    EXPECT_EQ(&profile(), &f);
    EXPECT_EQ(f.txtLastName->text(), "CHANGED");
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
    // The last name was changed on the page and belongs to another table than the one that failed.
    // Reading back O'BRIEN shows that the update is all or nothing.
    EXPECT_EQ(database().scalar("SELECT fldLastName FROM tblProfilePersonalInfo WHERE fldID = 1").toString(), "O'BRIEN");
}

// The membership and validity boxes are stored as numbers and read whole: a
// box that holds no whole number is refused naming it, at the save and at the
// update, and nothing is written ("12ab" was stored as 12).
TEST_F(GuestProfileWindow, MembershipBoxesAreReadWholeAndRefusedNamingTheirBox)
{
    // One stored profile serves as the baseline: a refused save must leave the count at 1, and a
    // refused update must leave its membership ID as it was read here.
    newProfile().cmdSave_Click();
    ASSERT_EQ(count("SELECT COUNT(*) FROM tblProfilePersonalInfo"), 1);
    const QString stored = database().scalar("SELECT fldMemIDMain FROM tblProfilePersonalInfo").toString();
    const QString id = "Membership ID # must be a number from 0 to 9999, without decimals ...!!!";
    const QString id3 = "Membership ID # must be a number from 0 to 99, without decimals ...!!!";
    const QString valid = "Valid Till (mm/yy) must be a number from 0 to 99, without decimals ...!!!";
    // The boxes are listed as pointers to members because the window changes from round to round.
    // A plain QLineEdit pointer would belong to a window that has since been closed; the member
    // pointer is applied to the current one.
    const std::pair<QLineEdit* frmGuestProfile::*, QString> boxes[] = {
        {&frmGuestProfile::txtID1, id},       {&frmGuestProfile::txtID3, id3},
        {&frmGuestProfile::txtID4, id},       {&frmGuestProfile::txtValid1, valid},
        {&frmGuestProfile::txtValid2, valid}};
    // The boxes take 4 (txtID3 and the validity 2) characters: what a clerk
    // can type of each text is what is refused.
    const char* const typed[] = {"12abc", "1e18", "abc", "NaN", "inf", "-5", "1,5,0", "2.5", "1e3"};
    // Two ways of storing, five boxes and nine texts make 90 combinations, less those in which the
    // box's length turns the text into a valid number.
    for (bool update : {false, true}) {
        for (const auto& [member, refusal] : boxes) {
            for (const char* t : typed) {
                // In the update rounds the page is typed as well, but the stored profile is then
                // opened over it, so the bad text lands in a profile that Update accepts.
                frmGuestProfile& f = newProfile(update ? "O'BRIEN" : "NEWMAN");
                if (update) {
                    f.cmdSearch_Click();
                    f.IsViewProfileDate->setCurrentItem(f.IsViewProfileDate->topLevelItem(0));
                    f.IsViewProfileDate_DblClick();
                }
                QLineEdit* box = f.*member;
                // QLineEdit cuts the text to its maximum length. "12abc" becomes "12ab" in a box
                // of four characters and is refused, but "12" in a box of two, which is valid and
                // skipped below.
                box->setText(QString::fromLatin1(t));
                if (entry::wholeIn(box->text(), 0, box->maxLength() == 2 ? 99 : 9999))
                    continue;  // cut to a number by the box's length ("-5" in two characters is still -5)
                SCOPED_TRACE(std::string(update ? "update " : "save ") + box->objectName().toStdString() + " "
                             + box->text().toStdString());
                // Done after the window is set up and just before the click, so that the
                // comparison below sees the refusal and nothing else.
                prompts.clear();
                update ? f.cmdUpdate_Click() : f.cmdSave_Click();
                EXPECT_EQ(prompts.texts(), QStringList{refusal});
                // The same window must still be there, since a successful save would have replaced
                // it. The count and the stored ID below then show that nothing was written.
                EXPECT_EQ(&profile(), &f);
                EXPECT_EQ(count("SELECT COUNT(*) FROM tblProfilePersonalInfo"), 1);
                EXPECT_EQ(database().scalar("SELECT fldMemIDMain FROM tblProfilePersonalInfo").toString(), stored);
                // Closes the window with its refused entry, so that the bad text does not stay
                // behind for the next round.
                f.cmdClose_Click();
            }
        }
    }
}

TEST_F(GuestProfileWindow, AFailedSaveIsReportedAndThePageKeepsItsEntries)
{
    frmGuestProfile& f = newProfile();
    // newProfile() ticks activity 2, so this save is certain to meet the refused insert, which
    // concerns one catalogue row and not the profile's main row.
    test::failWhen(database(), "INSERT", "tblProfileActivityGST", "NEW.fldSL = 2");
    prompts.clear();
    f.cmdSave_Click();
    prompts.expectError("The profile could not be saved");
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().last().title, "Error...");
    EXPECT_TRUE(prompts.lastText().startsWith("The profile could not be saved"));
    EXPECT_EQ(&profile(), &f);
    EXPECT_EQ(f.txtLastName->text(), "O'BRIEN");
    // Save stays enabled after the failure, so the clerk can try again with the entries still on
    // the page.
    EXPECT_TRUE(f.cmdSave->isEnabled());
    // The personal and request tables are not the ones that failed. Finding them empty shows that
    // a failed save leaves no part of the profile behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblProfilePersonalInfo"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblProfileRequestGST"), 0);
}

TEST_F(GuestProfileWindow, NewRefreshAndSaveFollowTheirStatesAndMessages)
{
    windows::open("frmGuestProfile");
    frmGuestProfile& f = profile();
    EXPECT_FALSE(f.FrameMain->isEnabled());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_FALSE(f.cmdUpdate->isEnabled());
    // isHidden() tells whether the frame itself was hidden, whatever the state of the windows
    // around it. A check with isVisible() would also depend on the parents being shown.
    EXPECT_TRUE(f.FrameValid->isHidden());
    EXPECT_EQ(f.lsViewRequests->topLevelItemCount(), 5);  // the whole catalogue, unticked
    EXPECT_TRUE(ticked(f.lsViewRequests).isEmpty());

    // The button is disabled at this point, but calling the handler directly goes past that. It
    // must still refuse by itself when no profile has been opened.
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "Please select a data to update ...!!!");
    EXPECT_EQ(prompts.lastTitle(), "Warning");

    f.cmdNew_Click();
    EXPECT_TRUE(f.FrameMain->isEnabled());
    // New fills the date of birth with the fixture's business date, not with the date of the
    // machine running the test.
    EXPECT_EQ(f.dtpDOB->date(), QDate(2024, 3, 30));
    EXPECT_EQ(f.focusTarget(), f.cboTitle);
    // Refresh leaves the catalogue lists empty, unlike the freshly opened window with its five
    // requests, and sends the focus to New, which starts the next page.
    f.cmdRefresh_Click();
    EXPECT_EQ(f.lsViewRequests->topLevelItemCount(), 0);
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_EQ(f.focusTarget(), f.cmdNew);

    // Another workstation stored a profile under the number New took.
    f.cmdNew_Click();
    // The row goes in after New has taken the number and before Save. Save therefore has to look
    // again whether the number is in use and cannot rely on what New found.
    insertRow("tblProfilePersonalInfo", {{"fldID", G().ProfileId}, {"fldLastName", "OTHER"}});
    f.txtLastName->setText("MINE");
    f.cmdSave_Click();
    // The message and title are compared letter for letter, so a change of wording in the window
    // has to be made here too. The typed last name must survive the refusal.
    EXPECT_EQ(prompts.lastText(), "This person alredy exist ...!!!");
    EXPECT_EQ(prompts.lastTitle(), "Waring");
    EXPECT_EQ(prompts.shown().last().icon, ui::Icon::Critical);
    EXPECT_EQ(f.txtLastName->text(), "MINE");
}

TEST_F(GuestProfileWindow, EntryBoxesLeftEmptyTakeTheirDefaultsAndEnterMovesAlong)
{
    frmGuestProfile& f = newProfile();
    struct Case {
        QWidget* w;
        const char* left;
    };
    // Some boxes have a default of their own, such as "Mr.", "Male" and "Married"; the others in
    // this list take "N/A".
    const Case cases[] = {{f.cboTitle, "Mr."},     {f.cboSex, "Male"},          {f.cboMStatus, "Married"},
                          {f.cboNationality, "N/A"}, {f.cboMemberShip, "N/A"}, {f.cboCity2, "N/A"},
                          {f.txtFirstName, "N/A"},  {f.txtEmail2, "N/A"},       {f.txtProfileNote, "N/A"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w->objectName().toStdString());
        // A box in the list has to be a line edit or a combo box. Any other kind would give a null
        // pointer in the second branch.
        if (auto* e = qobject_cast<QLineEdit*>(c.w))
            e->clear();
        else
            qobject_cast<QComboBox*>(c.w)->setEditText("");
        // Clearing from code causes no focus change, so the handler is called directly with the
        // box that is being left.
        f.Control_LostFocus(c.w);
        const QString now = qobject_cast<QLineEdit*>(c.w) ? qobject_cast<QLineEdit*>(c.w)->text()
                                                         : qobject_cast<QComboBox*>(c.w)->currentText();
        EXPECT_EQ(now, c.left);
    }
    // The card number shows masked once the box is left.
    f.txtCardNo->setText("4111111111111234");
    f.Control_LostFocus(f.txtCardNo);
    EXPECT_EQ(f.txtCardNo->text(), "************1234");
    // Blanks are not empty.
    f.txtPIP->setText("  ");
    f.Control_LostFocus(f.txtPIP);
    EXPECT_EQ(f.txtPIP->text(), "  ");

    // The handler gets just the box and moves the focus to the next one in the entry chain, as
    // Enter does: last name to sex, membership to company.
    f.Control_KeyDown(f.txtLastName);
    EXPECT_EQ(f.focusTarget(), f.cboSex);
    f.Control_KeyDown(f.cboMemberShip);
    EXPECT_EQ(f.focusTarget(), f.cboCompany);
    f.Control_KeyDown(f.txtProfileNote);
    EXPECT_EQ(f.focusTarget(), f.cboCompany);  // the end of the chain
    f.Control_LostFocus(f.txtRemarks);
    EXPECT_EQ(f.focusTarget(), f.cmdSave);

    // The membership frame and its boxes.
    f.cboMemberShip->setEditText("N/A");
    // "N/A" means no membership, so its boxes stay hidden. Any type such as "Gold" shows the frame
    // and puts the focus in its first box.
    f.cboMemberShip_Click();
    EXPECT_TRUE(f.FrameValid->isHidden());
    f.cboMemberShip->setEditText("Gold");
    f.cboMemberShip_Click();
    EXPECT_FALSE(f.FrameValid->isHidden());
    EXPECT_EQ(f.focusTarget(), f.txtID1);
    f.txtID1->setText("0");
    // A box holding exactly "0" is emptied when entered, so the clerk does not type behind the
    // zero. "00" stays below, so the test is on the text and not on its value.
    f.Membership_GotFocus(f.txtID1);
    EXPECT_EQ(f.txtID1->text(), "");
    f.txtID2->setText("00");
    f.Membership_GotFocus(f.txtID2);
    EXPECT_EQ(f.txtID2->text(), "00");
    // Inside the frame Enter leads from the last ID box to the first validity box, and from the
    // second validity box to OK, which hides the frame and goes on to the company.
    f.Control_KeyDown(f.txtID4);
    EXPECT_EQ(f.focusTarget(), f.txtValid1);
    f.Control_KeyDown(f.txtValid2);
    EXPECT_EQ(f.focusTarget(), f.cmdOk);
    f.cmdOk_Click();
    EXPECT_TRUE(f.FrameValid->isHidden());
    EXPECT_EQ(f.focusTarget(), f.cboCompany);
}

TEST_F(GuestProfileWindow, HandOversNeedATitleAndANumberAndTakeTheRightMobile)
{
    addCompany("ACME LTD");
    frmGuestProfile& f = newProfile();
    // Both buttons must refuse with the same prompt, down to its icon and buttons, so the check is
    // written once and used after each click.
    auto expectRefusal = [this] {
        EXPECT_EQ(prompts.lastText(), "Select a guest then add...");
        EXPECT_EQ(prompts.lastTitle(), "Message");
        EXPECT_EQ(prompts.shown().last().icon, ui::Icon::Information);
        EXPECT_EQ(prompts.shown().last().buttons, ui::Buttons::Ok);
    };
    f.cboTitle->setEditText("");
    f.cmdAddToReg_Click();
    expectRefusal();
    f.cboTitle->setEditText("Mr.");
    // The title is back in place, so the missing number is now the one reason to refuse. 0 stands
    // for no profile.
    G().ProfileId = 0;
    f.cmdAddToRes_Click();
    expectRefusal();
    // A refused hand-over must not open the registration form, so no instance of it may exist yet.
    EXPECT_EQ(forms::findInstance(typeid(frmhotel2)), nullptr);

    // The booking form is another subsystem's: it is opened by name with
    // the profile's values.
    QVariant handed;
    windows::registerWindow("frmhotel1", [&](const QVariant& how) { handed = how; });
    // The number was set to 0 for the refusal above, so it needs a value again before the
    // hand-over can go through.
    G().ProfileId = 4;
    prompts.clear();
    f.cmdAddToRes_Click();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_FALSE(handed.toMap().isEmpty());

    // Takes the page as a plain value and calls both conversions directly, which checks the handed
    // values without opening a form. Just the registration conversion is given the profile number,
    // and it passes it on under kProfileId.
    const GuestProfile page = f.page();
    const QVariantMap reg = registrationFromProfile(database(), page, 4);
    const QVariantMap res = reservationFromProfile(database(), page);
    EXPECT_EQ(reg.value("cboGuestInfo"), "01711");
    EXPECT_EQ(reg.value("txtregno"), "jo@example.org");
    // The booking takes the office mobile and mail, while the registration above took the home
    // ones. The mail goes into the booking's txtAddress.
    EXPECT_EQ(res.value("txtPhone"), "02999");
    EXPECT_EQ(res.value("txtAddress"), "office@acme.example");
    EXPECT_EQ(res.value(handover::kFocus), "cboBilling");
    EXPECT_EQ(reg.value(handover::kProfileId), 4);

    struct Case {
        const char* company;
        const char* country;
        const char* sex;
        const char* handedCompany;
        const char* nationality;
        const char* code;
    };
    // The company must match a name in the master in full: "ACME" does not stand for "ACME LTD"
    // and becomes "N/A". An empty country becomes "N/A", but an unknown one is passed on as typed.
    // "Male" gives M; "Female" and an empty sex both give F.
    const Case cases[] = {{"ACME LTD", "IRISH", "Male", "ACME LTD", "IRISH", "M"},
                          {"ACME", "", "Female", "N/A", "N/A", "F"},
                          {"N/A", "Typed Land", "", "N/A", "Typed Land", "F"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.company);
        // Works on a copy, so each case changes the same typed page and takes nothing over from
        // the case before.
        GuestProfile p = page;
        p.company = c.company;
        p.home.country = c.country;
        p.sex = c.sex;
        const QVariantMap r = registrationFromProfile(database(), p, 4);
        EXPECT_EQ(r.value("cboCompany"), c.handedCompany);
        EXPECT_EQ(r.value("Combo1"), c.nationality);
        EXPECT_EQ(r.value("cboMF"), c.code);
        const QVariantMap b = reservationFromProfile(database(), p);
        EXPECT_EQ(b.value("txtCompany"), c.handedCompany);
        EXPECT_EQ(b.value("cboNational"), c.nationality);
    }
}

// "Add To Regs" clicked: every registration control the hand-over fills,
// the focus on the last name and the profile number as before the click.
TEST_F(GuestProfileWindow, AddToRegsClickedFillsEveryRegistrationControlOfTheHandOver)
{
    addCompany("ACME LTD");
    frmGuestProfile& f = newProfile();
    f.cboDesignation->setEditText("DIRECTOR");
    f.cboOccupation->setEditText("BANKER");
    f.dtpDOB->setDate(QDate(1975, 6, 1));
    // Kept before the click, because the hand-over must leave G().ProfileId as it is and the
    // registration form must hold the same number.
    const int number = G().ProfileId;
    ASSERT_GT(number, 0);
    // A real mouse click also tests that the button is enabled and connected, which a direct call
    // of the handler would not show.
    QTest::mouseClick(f.cmdAddToReg, Qt::LeftButton);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
    frmhotel2& reg = form<frmhotel2>();
    // The controls below are line edits and combo boxes mixed. A control of any other kind must
    // not be listed, as the second cast would then give null.
    auto text = [](QWidget* w) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return e->text();
        return qobject_cast<QComboBox*>(w)->currentText();
    };
    // The boxes of txt1 are known by index: 0 is the last name, 1 the first name, 2 the passport,
    // 28 the remarks. A wrong index in the hand-over shows up as one value in another's place.
    const std::pair<QWidget*, const char*> cases[] = {
        {reg.cboTitle, "Mr."},          {reg.txt1[1], "JOHN"},       {reg.txt1[0], "O'BRIEN"},
        {reg.txt1[2], "P1234567"},      {reg.txt1[3], "DUBLIN"},     {reg.txtDesignation, "DIRECTOR"},
        {reg.Combo1, "IRISH"},          {reg.cboMF, "M"},            {reg.Combo4, "BANKER"},
        {reg.txt1[7], "12 Main St"},    {reg.txt1[11], "DUBLIN"},    {reg.cboGuestInfo, "01711"},
        {reg.txtregno, "jo@example.org"}, {reg.txt1[28], "Quiet room"}, {reg.cboCompany, "ACME LTD"},
    };
    for (const auto& [control, value] : cases)
        EXPECT_EQ(text(control), QString::fromLatin1(value)) << control->objectName().toStdString();
    EXPECT_EQ(reg.dtpBirthDate->date(), QDate(1975, 6, 1));
    EXPECT_EQ(reg.focusTarget(), reg.txt1[0]);
    EXPECT_EQ(G().ProfileId, number);
    // The registration form keeps the number in a member of its own as well, and both must agree
    // after the hand-over.
    EXPECT_EQ(reg.intProfileId, number);
}

TEST_F(GuestProfileWindow, ACompanyPickFillsTheCompanyAddressFromTheCompanyMaster)
{
    // The country is stored with trailing blanks, which must be gone when it reaches the page.
    addCompany("ACME LTD", {{"Addr1", "1 Dock Rd"}, {"Post1", "D01"}, {"Country1", "IRELAND   "}, {"City1", "DUBLIN"},
                            {"Phone", "0123"}, {"Fax", "0456"}, {"Email", "acme@example.org"}});
    frmGuestProfile& f = newProfile();
    // This entry does not survive the pick: the fax of the company master, 0456, replaces what was
    // typed.
    f.txtFAX2->setText("kept?");
    // The blanks around the name must not stop the company from being found in the master.
    f.cboCompany->setEditText("  ACME LTD ");
    f.cboCompany_Click();
    // The address is put together from two parts. The company was added without a second address
    // line, and "N/A" stands in its place.
    EXPECT_EQ(f.txtAddress2->text(), "1 Dock Rd, N/A");
    EXPECT_EQ(f.txtPostalCode2->text(), "D01");
    // One master field can fill two boxes: the postal code D01 goes into the state as well, and
    // the phone 0123 into both telephone and mobile.
    EXPECT_EQ(f.txtState2->text(), "D01");
    EXPECT_EQ(f.cboCountry2->currentText(), "IRELAND");
    EXPECT_EQ(f.txtTelephone2->text(), "0123");
    EXPECT_EQ(f.txtMobile2->text(), "0123");
    EXPECT_EQ(f.txtFAX2->text(), "0456");
    EXPECT_EQ(f.txtEmail2->text(), "acme@example.org");
    // A name the master does not know changes nothing.
    f.cboCompany->setEditText("UNKNOWN");
    f.cboCompany_Click();
    EXPECT_EQ(f.txtAddress2->text(), "1 Dock Rd, N/A");
}

// The page's Membership and Company buttons open their windows through the
// opener: each shows, and nothing is shown past it (the refused-show handler
// fails the test).
TEST_F(GuestProfileWindow, TheMembershipAndCompanyButtonsOpenTheirWindows)
{
    frmGuestProfile& f = newProfile();
    const std::pair<QPushButton*, const char*> cases[] = {{f.cboMembershipID, "frmMembership"},
                                                          {f.cmdCompany, "frmVendor"}};
    for (const auto& [button, window] : cases) {
        SCOPED_TRACE(window);
        // click() on a disabled button does nothing, so without this check a disabled button would
        // look like a window that failed to open.
        ASSERT_TRUE(button->isEnabled());
        button->click();
        EXPECT_EQ(prompts.texts(), QStringList());
        // Looks through all widgets of the application for one that has the window's object name
        // and is really visible. A window that was created but never shown does not count.
        const QWidgetList all = QApplication::allWidgets();
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [w = window](const QWidget* x) {
            return x->objectName() == QLatin1String(w) && x->isVisible();
        }));
    }
}

// The room chart keeps a booking's guest as a profile: the window starts a
// new profile with the booking's fields and the booking's room key.
TEST_F(GuestProfileWindow, AProfileStartedFromTheRoomChartTakesItsNumberAtSave)
{
    // The keys name controls and actions of the window, so the caller needs no access to its
    // class. QVariantMap sorts by key, so the order written here is not the order in which the
    // entries are kept.
    windows::open("frmGuestProfile", QVariantMap{{"cmdNew_Click", true},
                                                 {"SSTabProfile", 0},
                                                 {"FrameMain", true},
                                                 {"lblRegistrationNo", "00000015-01"},
                                                 {"txtLastName", "BOOKED"},
                                                 {"txtMobile1", "0155"},
                                                 {"focus", "cboTitle"}});
    G().ProfileId = 0;  // as the chart leaves it
    frmGuestProfile& f = profile();
    EXPECT_EQ(f.txtLastName->text(), "BOOKED");
    EXPECT_EQ(f.lblRegistrationNo->text(), "00000015-01");
    EXPECT_EQ(f.focusTarget(), f.cboTitle);
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "One record is saved/Update ...!!!");
    // With the number at 0, Save has to take one itself and leave it in G().ProfileId, where the
    // query below picks it up.
    EXPECT_GT(G().ProfileId, 0);
    EXPECT_EQ(database().scalar("SELECT fldLastName FROM tblProfilePersonalInfo WHERE fldID = ?", {G().ProfileId}).toString(),
              "BOOKED");
}

// The page as a clerk keys it: the membership type typed and confirmed by
// Enter moves on to the company without the frame, picked from its list by
// the arrow keys it shows the frame; each combo left empty by Tab, Shift+Tab
// or a click elsewhere takes its default.
TEST_F(GuestProfileWindow, ThePageByKeysTakesTheDefaultsAndTheMembershipChoice)
{
    addCompany("ACME LTD", {{"Addr1", "1 Dock Rd"}, {"Phone", "0123"}});
    windows::open("frmGuestProfile");
    frmGuestProfile& f = profile();
    // hasFocus() is true just for a widget in the active window, so the window must be made active
    // before focus is checked or keys are sent.
    QApplication::setActiveWindow(f.window());
    QTest::mouseClick(f.cmdNew, Qt::LeftButton);
    ASSERT_TRUE(f.cboTitle->hasFocus());

    // The company typed in full and Enter: the focus moves on, the company
    // address stays as typed; picked from the list it is filled.
    f.cboCompany->setFocus();
    QTest::keyClicks(f.cboCompany, "ACME LTD");
    QTest::keyClick(f.cboCompany, Qt::Key_Return);
    // Lets events posted by the key press run before the focus is read.
    QApplication::processEvents();
    EXPECT_TRUE(f.txtAddress2->hasFocus());
    EXPECT_EQ(f.txtAddress2->text(), "");
    f.cboCompany->setFocus();
    // Selecting an item from code is not a user's pick, for which QComboBox emits activated(). The
    // Down key that follows is one, and it moves from the first item to ACME LTD.
    f.cboCompany->setCurrentIndex(0);
    QTest::keyClick(f.cboCompany, Qt::Key_Down);
    EXPECT_EQ(f.cboCompany->currentText(), "ACME LTD");
    EXPECT_EQ(f.txtAddress2->text(), "1 Dock Rd, N/A");
    EXPECT_EQ(f.txtMobile2->text(), "0123");

    f.cboMemberShip->setFocus();
    QTest::keyClicks(f.cboMemberShip, "Gold");
    QTest::keyClick(f.cboMemberShip, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(f.FrameValid->isHidden());
    EXPECT_TRUE(f.cboCompany->hasFocus());
    f.cboMemberShip->setFocus();
    // With nothing selected, the first Down reaches "N/A" and the frame stays hidden. The second
    // reaches "Gold" and shows the frame with the focus in its first box.
    f.cboMemberShip->setCurrentIndex(-1);
    QTest::keyClick(f.cboMemberShip, Qt::Key_Down);
    EXPECT_EQ(f.cboMemberShip->currentText(), "N/A");
    EXPECT_TRUE(f.FrameValid->isHidden());
    QTest::keyClick(f.cboMemberShip, Qt::Key_Down);
    EXPECT_EQ(f.cboMemberShip->currentText(), "Gold");
    EXPECT_FALSE(f.FrameValid->isHidden());
    EXPECT_TRUE(f.txtID1->hasFocus());
    // Closes the frame opened by "Gold", so that the focus rounds below start from the plain page.
    QTest::mouseClick(f.cmdOk, Qt::LeftButton);

    enum class Way { Tab, BackTab, Click };
    struct Case {
        QComboBox* box;
        const char* left;
    };
    const Case cases[] = {{f.cboTitle, "Mr."},        {f.cboSex, "Male"},      {f.cboMStatus, "Married"},
                          {f.cboOccupation, "N/A"},    {f.cboCountry1, "N/A"},  {f.cboCompany, "N/A"}};
    // Three ways of leaving and six boxes make 18 rounds. The way is printed as its number: 0 for
    // Tab, 1 for Shift+Tab, 2 for a click.
    for (Way way : {Way::Tab, Way::BackTab, Way::Click}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.box->objectName().toStdString() + " way " + std::to_string(int(way)));
            c.box->setFocus();
            c.box->lineEdit()->clear();
            // For the click, the first, third and fifth box of the list are left for txtPIP and
            // the others for txtCardName. Comparing addresses works because c refers to the
            // array's own elements.
            if (way == Way::Tab)
                QTest::keyClick(c.box, Qt::Key_Tab);
            else if (way == Way::BackTab)
                QTest::keyClick(c.box, Qt::Key_Backtab, Qt::ShiftModifier);
            else
                QTest::mouseClick(&c == &cases[0] || &c == &cases[2] || &c == &cases[4] ? f.txtPIP : f.txtCardName,
                                  Qt::LeftButton);
            QApplication::processEvents();
            // Makes sure that the box was really left, since the default is filled in on leaving
            // and not when the text is cleared.
            EXPECT_FALSE(c.box->hasFocus());
            EXPECT_EQ(c.box->currentText(), c.left);
        }
    }
    // Blanks typed are kept as they are.
    f.cboTitle->setFocus();
    f.cboTitle->lineEdit()->clear();
    QTest::keyClicks(f.cboTitle, "  ");
    QTest::keyClick(f.cboTitle, Qt::Key_Tab);
    EXPECT_EQ(f.cboTitle->currentText(), "  ");
    // Filling in defaults is silent: neither they nor the membership choice may have raised a
    // prompt during the whole test.
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
}

// A page typed box by box and saved by a click: each box's text is read back
// from its own column, the dates as the business date New put there.
TEST_F(GuestProfileWindow, ASavedPageIsReadBackColumnByColumn)
{
    windows::open("frmGuestProfile");
    frmGuestProfile& f = profile();
    QApplication::setActiveWindow(f.window());
    QTest::mouseClick(f.cmdNew, Qt::LeftButton);
    // Ties a box to the column where its text must be stored, so the same list drives both the
    // typing and the reading back.
    struct Box {
        QWidget* box;
        const char* typed;
        const char* table;
        const char* column;
    };
    // Values such as "Dr.", "Female" and "Unmarried" are not the defaults "Mr.", "Male" and
    // "Married". A default stored in place of the typed text would therefore be noticed.
    const Box boxes[] = {
        {f.cboTitle, "Dr.", "tblProfilePersonalInfo", "fldGuestTitle"},
        {f.txtFirstName, "JOHN", "tblProfilePersonalInfo", "fldFirstName"},
        {f.txtLastName, "O'BRIEN", "tblProfilePersonalInfo", "fldLastName"},
        {f.cboSex, "Female", "tblProfilePersonalInfo", "fldSex"},
        {f.cboNationality, "IRISH", "tblProfilePersonalInfo", "fldNationality"},
        {f.cboOccupation, "SERVICE", "tblProfilePersonalInfo", "fldOccupation"},
        {f.cboMStatus, "Unmarried", "tblProfilePersonalInfo", "fldMStatus"},
        {f.cboLanguage, "IRISH GAELIC", "tblProfilePersonalInfo", "fldLanguage"},
        {f.txtPassport, "P1234567", "tblProfilePersonalInfo", "fldPPNO"},
        {f.txtPIP, "DUBLIN", "tblProfilePersonalInfo", "fldPPIP"},
        {f.txtCardName, "J O BRIEN", "tblProfilePersonalInfo", "fldCCName"},
        {f.cboDesignation, "CEO", "tblProfilePersonalInfo", "fldDesignation"},
        {f.txtRemarks, "Quiet room", "tblProfilePersonalInfo", "fldRemarks"},
        {f.txtProfileNote, "Note 1", "tblProfilePersonalInfo", "fldProfileNote"},
        {f.cboMemberShip, "Silver", "tblProfilePersonalInfo", "fldMeberShip"},
        {f.txtAddress1, "12 Main St", "tblProfileAddress", "fldGAddress"},
        {f.txtPostalCode1, "D02", "tblProfileAddress", "fldGPostalCode"},
        {f.txtState1, "LEINSTER", "tblProfileAddress", "fldGState"},
        {f.cboCountry1, "IRISH", "tblProfileAddress", "fldGCountry"},
        {f.cboCity1, "DUBLIN", "tblProfileAddress", "fldGCity"},
        {f.txtTelephone1, "0111", "tblProfileAddress", "fldGTelephone"},
        {f.txtMobile1, "0222", "tblProfileAddress", "fldGMobile"},
        {f.txtFAX1, "0333", "tblProfileAddress", "fldGFAX"},
        {f.txtEmail1, "jo@example.org", "tblProfileAddress", "fldGEmail"},
        {f.cboCompany, "ACME LTD", "tblProfileCcomAddress", "fldCompanyName"},
        {f.txtAddress2, "1 Dock Rd", "tblProfileCcomAddress", "fldCAddress"},
        {f.txtPostalCode2, "D01", "tblProfileCcomAddress", "fldCPostalCode"},
        {f.txtState2, "MUNSTER", "tblProfileCcomAddress", "fldCState"},
        {f.cboCountry2, "BRITISH", "tblProfileCcomAddress", "fldCCountry"},
        {f.cboCity2, "CORK", "tblProfileCcomAddress", "fldCCity"},
        {f.txtTelephone2, "0444", "tblProfileCcomAddress", "fldCTelephone"},
        {f.txtMobile2, "0555", "tblProfileCcomAddress", "fldCMobile"},
        {f.txtFAX2, "0666", "tblProfileCcomAddress", "fldCFAX"},
        {f.txtEmail2, "co@example.org", "tblProfileCcomAddress", "fldCEmail"},
    };
    for (const Box& b : boxes) {
        // Moving the focus on makes the box before it lose its focus, so the leaving rules run as
        // they do for a clerk. They must not alter text that was typed.
        b.box->setFocus();
        QTest::keyClicks(b.box, QString::fromLatin1(b.typed));
    }
    // Typing a membership type does not show the frame, so it is opened by its button before its
    // boxes are filled.
    f.cmdMemberValidity_Click();
    const std::pair<QLineEdit*, const char*> membership[] = {{f.txtID1, "0012"}, {f.txtID3, "34"}, {f.txtID4, "5"},
                                                             {f.txtValid1, "07"}, {f.txtValid2, "26"}};
    for (const auto& [box, typed] : membership) {
        box->setFocus();
        QTest::keyClicks(box, QString::fromLatin1(typed));
    }
    QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    // Compares all prompts and not just the last one, so a warning raised while the page was being
    // typed would fail here as well.
    ASSERT_EQ(prompts.texts(), QStringList{"One record is saved/Update ...!!!"});
    const int id = G().ProfileId;
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.column);
        // Table and column names cannot be bound as parameters, so they are put into the text from
        // the list above. The profile number is bound.
        EXPECT_EQ(database()
                      .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE fldID = ?").arg(b.column, b.table), {id})
                      .toString(),
                  QString::fromLatin1(b.typed));
    }
    RecordSet pi = database().query("SELECT * FROM tblProfilePersonalInfo WHERE fldID = ?", {id});
    ASSERT_EQ(pi.rowCount(), 1);
    // None of the three dates was touched, so each must hold the business date that New put there.
    for (const char* d : {"fldDOB", "fldPPED", "fldCCED"})
        EXPECT_EQ(pi.date(d), QDate(2024, 3, 30)) << d;
    // The ID is also stored as one text, joined with its leading zeros: 0012, nothing for the
    // untouched txtID2, 34 and 5 give 0012345. The validity 07 and 26 gives 0726.
    EXPECT_EQ(pi.text("fldMemIDMain"), "0012345");
    EXPECT_EQ(pi.text("fldValidityMain"), "0726");
    // The same entries are stored one by one as numbers, so 0012 reads 12 and 07 reads 7. The box
    // left untouched is stored as 0.
    const std::pair<const char*, int> parts[] = {{"fldMemID1", 12}, {"fldMemID2", 0}, {"fldMemID3", 34},
                                                 {"fldMemID4", 5},  {"fldValidity1", 7}, {"fldValidity2", 26}};
    for (const auto& [column, n] : parts)
        EXPECT_EQ(pi.integer(column), n) << column;
    // The other side of the ticks: a page saved without any leaves no request rows at all.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblProfileRequestGST"), 0);
}

// The Search page from the keys: a parameter chosen and a value typed, the
// button's letter; no match says so, Yes empties only the first value and
// keeps the rows found before, No sends the focus to Close; every search
// numbers its rows from 1; a profile opened after another shows only its own
// ticks.
TEST_F(GuestProfileWindow, TheSearchPageByKeysSaysNoMatchAndOpensOneProfileAfterAnother)
{
    newProfile("O'BRIEN").cmdSave_Click();  // requests 1, activities 2
    frmGuestProfile& second = newProfile("KHAN");
    second.txtFirstName->setText("AMIR");
    // newProfile() has set the usual two ticks. Taking them off and ticking preference 3 leaves
    // the two profiles without a tick in common, so a tick left over from the first would show on
    // the second.
    tick(second.lsViewRequests, 1, false);
    tick(second.lsViewActivities, 2, false);
    tick(second.lsViewPreference, 3);
    second.cmdSave_Click();
    prompts.clear();

    frmGuestProfile& f = profile();
    QApplication::setActiveWindow(f.window());
    f.SSTabProfile->setCurrentIndex(1);
    f.cboParameter1->setFocus();
    QTest::keyClicks(f.cboParameter1, "L");  // the list's "Last Name"
    ASSERT_EQ(f.cboParameter1->currentText(), "Last Name");
    // Searches without the mouse: the value is typed into an emptied box and Alt+S presses the
    // button. An empty value types nothing, so the search then runs without one.
    auto search = [&](const char* value) {
        f.txtValue1->setFocus();
        f.txtValue1->clear();
        QTest::keyClicks(f.txtValue1, QString::fromLatin1(value));
        QTest::keyClick(f.txtValue1, Qt::Key_S, Qt::AltModifier);
        QTest::qWait(200);  // a button's letter clicks it animated
    };
    // Reads the result as the position and the full name of each row, so one comparison covers the
    // numbering, the order and the content.
    auto rows = [&] {
        QStringList out;
        for (int i = 0; i < f.IsViewProfileDate->topLevelItemCount(); ++i)
            out << f.IsViewProfileDate->topLevelItem(i)->text(0) + " " + f.IsViewProfileDate->topLevelItem(i)->text(1);
        return out;
    };
    // Lower case finds "KHAN", so the search ignores case. The row is numbered 1 although this
    // profile was stored second.
    search("kh");
    EXPECT_EQ(rows(), QStringList{"1 Mr. AMIR KHAN"});

    for (ui::Answer answer : {ui::Answer::Yes, ui::Answer::No}) {
        prompts.clear();
        // The answer is set before the search because the question comes up while the search is
        // still running.
        prompts.answer(answer);
        f.txtValue2->setText("KEPT");
        search("ZZ");
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown()[0].text, "Sorry record not foud ...!!!");
        EXPECT_EQ(prompts.shown()[0].title, "Message");
        EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
        EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::YesNo);
        EXPECT_EQ(prompts.shown()[0].defaultButton, ui::Answer::Yes);
        // A search without a match must not clear the list: the row found by "kh" stays, whichever
        // answer is given.
        EXPECT_EQ(rows(), QStringList{"1 Mr. AMIR KHAN"});
        EXPECT_EQ(f.txtValue2->text(), "KEPT");
        if (answer == ui::Answer::Yes) {
            EXPECT_EQ(f.txtValue1->text(), "");
            EXPECT_EQ(f.focusTarget(), f.txtValue1);
        } else {
            EXPECT_EQ(f.txtValue1->text(), "ZZ");
            EXPECT_EQ(f.focusTarget(), f.cmdClose);
        }
    }
    // Takes out the text left by the rounds above, so that the next search runs with both values
    // empty and lists every profile.
    f.txtValue2->clear();
    prompts.clear();
    search("");
    // Both profiles are found and the one stored second comes first, so the rows do not follow the
    // order of saving. The positions count from 1 again.
    EXPECT_EQ(rows(), (QStringList{"1 Mr. AMIR KHAN", "2 Mr. JOHN O'BRIEN"}));

    // Opened one after the other by a double click: each shows its own ticks.
    const struct {
        int row;
        const char* last;
        QList<int> requests, preferences, activities;
    } opened[] = {{1, "O'BRIEN", {1}, {}, {2}}, {0, "KHAN", {}, {3}, {}}};
    // Row 1 is opened first and row 0 after it, in the same window. KHAN must then show preference
    // 3 alone, with nothing left of O'BRIEN's request 1 and activity 2.
    for (const auto& o : opened) {
        SCOPED_TRACE(o.last);
        f.SSTabProfile->setCurrentIndex(1);
        QTreeWidgetItem* item = f.IsViewProfileDate->topLevelItem(o.row);
        // visualItemRect() gives the place in coordinates of the viewport, so the mouse events are
        // sent to the viewport and not to the tree itself.
        const QPoint at = f.IsViewProfileDate->visualItemRect(item).center();
        QTest::mouseClick(f.IsViewProfileDate->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(f.IsViewProfileDate->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(f.SSTabProfile->currentIndex(), 0);
        EXPECT_EQ(f.txtLastName->text(), QString::fromLatin1(o.last));
        EXPECT_EQ(ticked(f.lsViewRequests), o.requests);
        EXPECT_EQ(ticked(f.lsViewPreference), o.preferences);
        EXPECT_EQ(ticked(f.lsViewActivities), o.activities);
        EXPECT_FALSE(f.cmdSave->isEnabled());
        EXPECT_TRUE(f.cmdUpdate->isEnabled());
    }
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
}

// "Add To Rese" clicked into the booking form itself: each box the hand-over
// names holds the profile's value, an empty home country and an unknown
// company as "N/A", and the focus waits in the billing list.
TEST_F(GuestProfileWindow, AddToReseClickedFillsTheBookingFormAndFocusesTheBilling)
{
    addCompany("ACME LTD");
    struct Case {
        const char* country;
        const char* company;
        const char* nationality;
        const char* handedCompany;
    };
    insertRow("tblCountry", {{"Nat", "IRISH"}});
    // The second case leaves the country empty and gives "ACME", which merely begins like the
    // stored company. Both must arrive as "N/A".
    const Case cases[] = {{"IRISH", "ACME LTD", "IRISH", "ACME LTD"}, {"", "ACME", "N/A", "N/A"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        frmGuestProfile& f = newProfile();
        f.cboCountry1->setEditText(c.country);
        f.cboCompany->setEditText(c.company);
        QTest::mouseClick(f.cmdAddToRes, Qt::LeftButton);
        EXPECT_EQ(prompts.texts(), QStringList());
        // No opener is replaced in this test, so the values are read from the booking form's own
        // controls.
        frmhotel1& res = form<frmhotel1>();
        const std::pair<QWidget*, QString> boxes[] = {
            {res.cboTitle, "Mr."},          {res.txtLName, "O'BRIEN"},
            {res.txtFName, "JOHN"},         {res.txtCompany, c.handedCompany},
            {res.txtPassport, "P1234567"},  {res.cboNational, c.nationality},
            {res.txtPhone, "02999"},        {res.txtAddress, "office@acme.example"},
            {res.txtRemarks, "Quiet room"},
        };
        for (const auto& [box, value] : boxes) {
            const QString shown = qobject_cast<QLineEdit*>(box) ? qobject_cast<QLineEdit*>(box)->text()
                                                                 : qobject_cast<QComboBox*>(box)->currentText();
            EXPECT_EQ(shown, value) << box->objectName().toStdString();
        }
        EXPECT_EQ(res.focusTarget(), res.cboBilling);
        // Closes the profile window and the booking form, so the next case starts with new ones. f
        // and res must not be used after this.
        forms::unloadAll();
        prompts.clear();
    }
}
