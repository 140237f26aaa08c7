// The guest directory: entries added with their checks, found by contact
// number or by the first characters of a field, and changed by GuestID.

#include "profilefixture.h"
#include "regformfixture.h"
#include "banquets/windows/frmfuncom.h"
#include "frontoffice/guestdirectory.h"
#include "frontoffice/windows/frmguestinfo.h"
#include "frontoffice/windows/frmguestinfosearch.h"
#include "support/storedrows.h"

#include <QComboBox>
#include <QTest>
#include <QLineEdit>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

using namespace hotel;
using namespace hotel::frontoffice;

// Tests the guest entry form, its contact-number dialog and the search form by driving them and
// then reading back widgets, recorded prompts and rows of tblGuestInfo. Some tests call the click
// and key handlers directly; others send key and mouse events, for which the form's window is
// first made active. The database and the prompt record are the shared state: rows that a search
// needs are inserted before it runs, and prompts are cleared where a later check compares the full
// list of messages. After forms::unloadAll() a test fetches the form again and works with the new
// reference.
class GuestDirectory : public ProfileTest {
protected:
    frmGuestInfo& directory()
    {
        windows::open("frmGuestInfo");
        return form<frmGuestInfo>();
    }
    // Supplies a value for every box, so a test can then empty or change just one of them and know
    // what caused the outcome. The texts are set directly, without moving the focus, so leaving
    // the company box plays no part here. The apostrophe in the name is deliberate data: it has to
    // reach the stored row unchanged.
    void fill(frmGuestInfo& f, const QString& contact)
    {
        f.txtgname->setText("RAHIM O'HARA");
        f.txtNationalId->setText("NID-1");
        f.txtDesg->setText("MANAGER");
        f.cbocomname->setEditText("NILL");
        f.txtGContactNo->setText(contact);
        f.txtAddre1->setText("House 5");
        f.txtAddre2->setText("Road 2");
        f.txtEmail->setText("rahim@example.org");
    }
};

TEST(GuestDirectoryRules, TwoAddressLinesJoinAndSplitBackToTheSameText)
{
    // The join puts one blank between the lines whatever they hold, so an empty second line leaves
    // a trailing blank: "House 5" and "" give "House 5 ".
    EXPECT_EQ(joinedAddress("House 5", "Road 2"), "House 5 Road 2");
    EXPECT_EQ(joinedAddress("House 5", ""), "House 5 ");
    // Only the rejoined text is compared, not the place of the split. A stored text with a blank
    // in it comes back identical; "Gulshan" has none to split at, so its second line is empty and
    // the join adds a blank, giving "Gulshan ".
    for (const char* stored : {"House 5 Road 2", "House 5 ", "Gulshan", "a b c d"}) {
        const auto [one, two] = addressLines(stored);
        EXPECT_EQ(joinedAddress(one, two), QString::fromLatin1(stored) == "Gulshan" ? "Gulshan " : stored) << stored;
    }
}

TEST_F(GuestDirectory, SaveChecksTheFieldsInOrderAndStoresTheEntry)
{
    frmGuestInfo& f = directory();
    // The state before New: the boxes are locked and Save is not shown. Calling cmdNew_Click()
    // reverses both, which is why it comes before the first fill().
    EXPECT_FALSE(f.txtgname->isEnabled());
    EXPECT_TRUE(f.cmdSave->isHidden());
    f.cmdNew_Click();
    EXPECT_TRUE(f.txtgname->isEnabled());
    EXPECT_FALSE(f.cmdSave->isHidden());
    // Pairs the one box left empty with the message Save must answer; the pointers refer to boxes
    // of the open form.
    struct Case {
        QLineEdit* emptied;
        const char* message;
    };
    // The company and the second address line are not in this table. An empty second line is
    // accepted, as the save further down shows.
    const Case cases[] = {{f.txtgname, "Insert Guest Name"},       {f.txtNationalId, "Insert Guest National id"},
                          {f.txtGContactNo, "Insert Guest contact no"}, {f.txtAddre1, "Insert Guest Address"},
                          {f.txtDesg, "Insert Guest designation"},  {f.txtEmail, "Insert Guest email"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Refilled in every round, because the round before left its own box empty. With exactly
        // one box empty, the message identifies the check that stopped the Save.
        fill(f, "01711000000");
        c.emptied->clear();
        f.cmdSave_Click();
        EXPECT_EQ(prompts.lastText(), c.message);
        // The message alone would not prove a refusal; the count shows that no row was written
        // before the check failed.
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestInfo"), 0);
    }
    fill(f, "01711000000");
    // Leaves the optional second line empty for the save that succeeds, so the stored address ends
    // in the joining blank: "House 5 ".
    f.txtAddre2->clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Guest information saved successfully");
    // A successful Save hides its own button again, so another entry has to start with New.
    EXPECT_TRUE(f.cmdSave->isHidden());
    RecordSet rs = database().query("SELECT GName, CompanyName, MaillingAddr FROM tblGuestInfo");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text(0), "RAHIM O'HARA");
    EXPECT_EQ(rs.text(1), "NILL");
    EXPECT_EQ(rs.text(2), "House 5 ");
}

TEST_F(GuestDirectory, TheCompanyIsNillWhenLeftEmptyAndAtMostEighteenCharacters)
{
    // Inserted before the form opens, because the company list is read straight after opening and
    // must hold this one row.
    insertRow("tblfuncom", {{"comid", "HA00001"}, {"comname", "ACME"}});
    frmGuestInfo& f = directory();
    EXPECT_EQ(f.cbocomname->count(), 1);
    f.cmdNew_Click();
    // Leaving the box is what fills in the placeholder: the empty text becomes "NILL" in the
    // lost-focus handler.
    f.cbocomname->setEditText("");
    f.cbocomname_LostFocus();
    EXPECT_EQ(f.cbocomname->currentText(), "NILL");
    // The limit from both sides: 18 characters pass with no prompt at all, 19 bring the message
    // and send the focus back to the box. The empty prompt record is checked between the two, so
    // it covers the "NILL" case as well.
    f.cbocomname->setEditText(QString(18, 'A'));
    f.cbocomname_LostFocus();
    EXPECT_TRUE(prompts.shown().isEmpty());
    f.cbocomname->setEditText(QString(19, 'A'));
    f.cbocomname_LostFocus();
    EXPECT_EQ(prompts.lastText(), "Company Name is too long.\nName not more than 18 Characters...");
    EXPECT_EQ(prompts.lastTitle(), "LENGTH");
    EXPECT_EQ(f.focusTarget(), f.cbocomname);

    // Enter in the company box ignores the case of the placeholder: "nill" is rewritten as "NILL"
    // and the focus goes on to the contact number, without the name being looked for as a company.
    f.cbocomname->setEditText("nill");
    f.cbocomname_KeyPress();
    EXPECT_EQ(f.cbocomname->currentText(), "NILL");
    EXPECT_EQ(f.focusTarget(), f.txtGContactNo);
    // ACME is the row inserted at the start, so it counts as known and Enter goes on to the
    // contact number.
    f.cbocomname->setEditText("ACME");
    f.cbocomname_KeyPress();
    EXPECT_EQ(f.focusTarget(), f.txtGContactNo);
    // A company the list does not know opens the banquet company master.
    f.cbocomname->setEditText("NEW CO");
    f.cbocomname_KeyPress();
    // Two checks that the company master really opened: the last prompt is not the one for a
    // window that is not installed, and an instance of the form exists.
    EXPECT_NE(prompts.lastText(), windows::notInstalledText());
    EXPECT_NE(forms::findInstance(typeid(frmfuncom)), nullptr);
    // One apostrophe costs the whole text, not just the character: "O'NEIL" leaves an empty box.
    f.cbocomname->setEditText("O'NEIL");
    f.cbocomname_Change();
    EXPECT_EQ(prompts.lastText(), "You can't use the character ' here.");
    EXPECT_EQ(f.cbocomname->currentText(), "");
}

TEST_F(GuestDirectory, FindLoadsAnEntryByContactNumberAndUpdateRewritesItAsItWas)
{
    // The values stand in the order of the table's columns, with the id first. The tests pass 0
    // there, and the stored rows are still told apart by their own GuestID.
    GuestInfoEntry e{0, "NID-1", "RAHIM", "MANAGER", "NILL", "01711000000", "House 5 Road 2", "r@example.org"};
    addGuestInfo(database(), e);
    frmGuestInfo& f = directory();
    // Update with no entry loaded only asks for a search first, so this call has to come before
    // Find.
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "Please find a guest then update ...!!!");
    f.cmdFind_Click();
    frmSearchGuest& s = form<frmSearchGuest>();
    // A number that is not stored. The dialog can be used again through the same reference
    // afterwards, while Find on the entry form stays disabled even though nothing was loaded.
    s.txtSearchGuest->setText("0000");
    s.cmdOk_Click();
    EXPECT_EQ(prompts.lastText(), "Sorry Invalid Data");
    EXPECT_FALSE(f.cmdFind->isEnabled());
    s.txtSearchGuest->setText("01711000000");
    s.cmdOk_Click();
    EXPECT_EQ(f.txtgname->text(), "RAHIM");
    // Joins the two boxes with a blank before comparing, so the check holds wherever the stored
    // address was split.
    EXPECT_EQ(f.txtAddre1->text() + " " + f.txtAddre2->text(), "House 5 Road 2");
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "Record Updated");
    // One Update per loaded entry: the button is disabled once the record is written.
    EXPECT_FALSE(f.cmdUpdate->isEnabled());
    // Nothing the clerk did not change changed.
    EXPECT_EQ(database().scalar("SELECT MaillingAddr FROM tblGuestInfo").toString(), "House 5 Road 2");
}

// The directory form as a clerk types it: New by a click, Enter along the
// boxes, the placeholder in lower case with Enter, an apostrophe typed into
// the company, a company too long left by Tab, Save by a click; then Find by
// its dialog and Update without New.
TEST_F(GuestDirectory, TheFormByKeysAndClicks)
{
    // The references taken here serve until forms::unloadAll(); the later parts of the test open
    // the form afresh under other names.
    frmGuestInfo& f = directory();
    // Qt gives the keyboard focus only to a widget in the active window, so without this the
    // hasFocus() checks below would fail.
    QApplication::setActiveWindow(f.window());
    QTest::mouseClick(f.cmdNew, Qt::LeftButton);
    ASSERT_TRUE(f.txtgname->hasFocus());
    // Types a text and presses Enter. QTest sends the keys to the widget it is given, focused or
    // not, so it is the hasFocus() checks between the calls that prove Enter moved on to the next
    // box.
    auto type = [](QWidget* box, const QString& text) {
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    };
    type(f.txtgname, "RAHIM O'HARA");
    ASSERT_TRUE(f.txtNationalId->hasFocus());
    type(f.txtNationalId, "NID-1");
    type(f.txtDesg, "MANAGER");
    ASSERT_TRUE(f.cbocomname->hasFocus());
    // The "O" goes with the apostrophe: the box is emptied as a whole, so the 19 letters typed
    // next start from nothing.
    QTest::keyClicks(f.cbocomname, "O'");
    EXPECT_EQ(prompts.lastText(), "You can't use the character ' here.");
    EXPECT_EQ(f.cbocomname->currentText(), "");
    QTest::keyClicks(f.cbocomname, QString(19, 'B'));
    // Tab would normally move on; the refusal shows the message and brings the focus back to the
    // company box.
    QTest::keyClick(f.cbocomname, Qt::Key_Tab);
    EXPECT_EQ(prompts.lastText(), "Company Name is too long.\nName not more than 18 Characters...");
    EXPECT_TRUE(f.cbocomname->hasFocus());
    // Removes the refused 19 letters, or "nill" would be typed on to the end of them and not be
    // recognised as the placeholder.
    f.cbocomname->lineEdit()->clear();
    type(f.cbocomname, "nill");
    EXPECT_EQ(f.cbocomname->currentText(), "NILL");
    ASSERT_TRUE(f.txtGContactNo->hasFocus());
    type(f.txtGContactNo, "01711000000");
    type(f.txtAddre1, "House 5");
    type(f.txtAddre2, "Road 2");
    type(f.txtEmail, "r@example.org");
    // Enter in the last box lands on Save, so the key path through the form ends at the button
    // that stores it.
    EXPECT_TRUE(f.cmdSave->hasFocus());
    QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    EXPECT_EQ(prompts.lastText(), "Guest information saved successfully");
    RecordSet rs = database().query("SELECT NationalID, GName, Desg, CompanyName, ContactNo, MaillingAddr, EmailAddr "
                                    "FROM tblGuestInfo");
    ASSERT_EQ(rs.rowCount(), 1);
    // Compares the whole row in the order of the SELECT, so a value written to the wrong column
    // shows. The address is the two boxes joined: "House 5" and "Road 2" give "House 5 Road 2".
    EXPECT_EQ(rs.rows().first(), (QVariantList{"NID-1", "RAHIM O'HARA", "MANAGER", "NILL", "01711000000",
                                               "House 5 Road 2", "r@example.org"}));

    // Find, its dialog by Enter, then Update of the loaded entry as it stands.
    forms::unloadAll();
    frmGuestInfo& g = directory();
    QTest::mouseClick(g.cmdFind, Qt::LeftButton);
    frmSearchGuest& s = form<frmSearchGuest>();
    QApplication::setActiveWindow(s.window());
    s.txtSearchGuest->setFocus();
    QTest::keyClicks(s.txtSearchGuest, "01711000000");
    QTest::keyClick(s.txtSearchGuest, Qt::Key_Return);
    EXPECT_TRUE(s.cmdOk->hasFocus());
    QTest::mouseClick(s.cmdOk, Qt::LeftButton);
    EXPECT_EQ(g.txtgname->text(), "RAHIM O'HARA");
    // Finding an entry shows it but does not unlock the boxes, so this Update writes back exactly
    // what was loaded.
    EXPECT_FALSE(g.txtgname->isEnabled());
    EXPECT_FALSE(g.cmdFind->isEnabled());
    QTest::mouseClick(g.cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(prompts.lastText(), "Record Updated");
    EXPECT_FALSE(g.cmdUpdate->isEnabled());
    EXPECT_EQ(database().query("SELECT MaillingAddr, CompanyName FROM tblGuestInfo").rows().first(),
              (QVariantList{"House 5 Road 2", "NILL"}));

    // Update makes none of Save's tests: a company stored longer than the box
    // takes (the search's Update stores one) is written back as it stands.
    database().exec("UPDATE tblGuestInfo SET CompanyName = ?", {QString(19, 'C')});
    forms::unloadAll();
    frmGuestInfo& h = directory();
    QTest::mouseClick(h.cmdFind, Qt::LeftButton);
    frmSearchGuest& t = form<frmSearchGuest>();
    t.txtSearchGuest->setText("01711000000");
    QTest::mouseClick(t.cmdOk, Qt::LeftButton);
    // Drops the earlier messages, so the comparison below proves that Update gave its own message
    // and no other, in particular none about the length.
    prompts.clear();
    QTest::mouseClick(h.cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{"Record Updated"});
    EXPECT_EQ(database().scalar("SELECT CompanyName FROM tblGuestInfo").toString(), QString(19, 'C'));
}

// A company of 19 characters typed and Save reached straight from its box,
// by a click or its access key: leaving the box refuses the length and the
// Save does not run.
TEST_F(GuestDirectory, SaveFromATooLongCompanyStoresNothing)
{
    frmGuestInfo& f = directory();
    QApplication::setActiveWindow(f.window());
    f.cmdNew_Click();
    // Every box that Save tests gets a valid value, which leaves the length of the company as the
    // only ground for refusing.
    fill(f, "01711000000");
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Alt+S" : "a click");
        // The box must hold the focus first, since it is leaving it that sets off the length
        // check. It is also cleared, because fill() or the round before left text in it.
        f.cbocomname->setFocus();
        f.cbocomname->lineEdit()->clear();
        QTest::keyClicks(f.cbocomname, QString(19, 'B'));
        prompts.clear();
        if (byKey)
            QTest::keyClick(f.cbocomname, Qt::Key_S, Qt::AltModifier);
        else
            QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        // Tests that the length message is among the prompts, whatever else is shown; the two
        // checks below are the strict ones, no success message and no row.
        EXPECT_TRUE(prompts.texts().contains("Company Name is too long.\nName not more than 18 Characters..."))
            << prompts.texts().join('|').toStdString();
        EXPECT_FALSE(prompts.texts().contains("Guest information saved successfully"));
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestInfo"), 0);
    }
}

// Entries of any contact-number length are listed, shown and updated, each
// by its own GuestID even when two share a number.
TEST_F(GuestDirectory, TheSearchListShowsAndUpdatesEntriesByTheirOwnId)
{
    // RAHIM and RANA share the number 0171, so an update that went by contact number would change
    // both. KARIM has a longer number and a name that "Ra" does not find.
    addGuestInfo(database(), {0, "NID-1", "RAHIM", "MANAGER", "NILL", "0171", "House 5", "r@example.org"});
    addGuestInfo(database(), {0, "NID-2", "RANA", "CLERK", "ACME", "0171", "House 6", "n@example.org"});
    addGuestInfo(database(), {0, "NID-3", "KARIM", "CLERK", "ACME", "01711000000", "House 7", "k@example.org"});
    windows::open("frmGuestInfoSearch");
    frmGuestInfoSearch& f = form<frmGuestInfoSearch>();
    // The report on a single guest is not offered until a row has been chosen.
    EXPECT_FALSE(f.cmdView1->isEnabled());
    f.Combo1->setCurrentText("Guest Name");
    // The keyword is matched without regard to case: "Ra" finds RAHIM and RANA.
    f.Text22->setText("Ra");
    f.Text22_KeyPress();
    ASSERT_EQ(f.List2->count(), 2);
    // A row reads contact number, name, national id and company with hyphens between. The id
    // itself may contain a hyphen, as NID-2 does, and GuestID is not in the text, so the text is
    // no key to the entry.
    EXPECT_EQ(f.List2->item(1)->text(), "0171-RANA-NID-2-ACME");
    f.List2->setCurrentRow(1);
    // setCurrentRow() marks the row and List2_Click() then runs the choice as a click would; the
    // handler reads whichever row is current.
    f.List2_Click();
    EXPECT_EQ(f.txtgname->text(), "RANA");
    EXPECT_TRUE(f.cmdView1->isEnabled());
    f.cmdEdit_Click();
    EXPECT_FALSE(f.cmdUpdate->isHidden());
    EXPECT_TRUE(f.txtgname->isEnabled());
    // txtpassno is the box for the contact number here: its text ends up in ContactNo.
    f.txtpassno->setText("0199");
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been updated successfully");
    EXPECT_EQ(prompts.lastTitle(), "Cofirmation");
    EXPECT_TRUE(f.cmdUpdate->isHidden());
    EXPECT_EQ(database().scalar("SELECT ContactNo FROM tblGuestInfo WHERE GName = 'RANA'").toString(), "0199");
    // RAHIM keeps 0171 although RANA, who had the same number, now has 0199. This is the proof
    // that the row was picked by its GuestID.
    EXPECT_EQ(database().scalar("SELECT ContactNo FROM tblGuestInfo WHERE GName = 'RAHIM'").toString(), "0171");
    // The list keeps its old text until the next search.
    EXPECT_EQ(f.List2->item(1)->text(), "0171-RANA-NID-2-ACME");

    // An entry deleted meanwhile ends Update at once: no message, nothing
    // written, Update still shown.
    f.List2->setCurrentRow(0);
    f.List2_Click();
    // Deleted behind the form's back, between choosing the row and pressing Update.
    database().exec("DELETE FROM tblGuestInfo WHERE GName = 'RAHIM'");
    f.cmdEdit_Click();
    prompts.clear();
    f.cmdUpdate_Click();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_FALSE(f.cmdUpdate->isHidden());
    // RANA and KARIM remain, so the Update did not put the deleted entry back as a new row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestInfo"), 2);

    // This report covers the whole table, not the search result: KARIM appears in it although the
    // list holds only names found by "Ra".
    f.cmdAllGuest_Click();
    EXPECT_TRUE(report::lastDocument().text().contains("KARIM"));
    f.List2->setCurrentRow(1);
    f.List2_Click();
    // The single report follows the chosen row, RANA, and leaves KARIM out.
    f.cmdView1_Click();
    EXPECT_TRUE(report::lastDocument().text().contains("RANA"));
    EXPECT_FALSE(report::lastDocument().text().contains("KARIM"));
}

// The guest-information search as a clerk works it, by keys and clicks.
TEST_F(GuestDirectory, TheSearchByKeysAndClicks)
{
    addGuestInfo(database(), {0, "NID-1", "RAHIM", "MANAGER", "NILL", "01711000001", "House 5", "r@example.org"});
    addGuestInfo(database(), {0, "NID-2", "RANA", "CLERK", "ACME", "01711000002", "House 6", "n@example.org"});
    windows::open("frmGuestInfoSearch");
    frmGuestInfoSearch& f = form<frmGuestInfoSearch>();
    QApplication::setActiveWindow(f.window());
    // The keyword box cannot be entered before a field is chosen: the click sends the focus to the
    // field list.
    QTest::mouseClick(f.Text22, Qt::LeftButton);
    EXPECT_TRUE(f.Combo1->hasFocus());  // no field chosen yet
    // Home goes to the first field and Down to the one after it, which the assert confirms is the
    // guest name before the search relies on it.
    QTest::keyClick(f.Combo1, Qt::Key_Home);
    QTest::keyClick(f.Combo1, Qt::Key_Down);
    ASSERT_EQ(f.Combo1->currentText(), "Guest Name");
    QTest::mouseClick(f.Text22, Qt::LeftButton);
    ASSERT_TRUE(f.Text22->hasFocus());
    QTest::keyClick(f.Text22, Qt::Key_Return);  // an empty keyword: nothing
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
    QTest::keyClicks(f.Text22, "Ra");
    QTest::keyClick(f.Text22, Qt::Key_Return);
    ASSERT_EQ(f.List2->count(), 2);
    EXPECT_EQ(f.List2->item(1)->text(), "01711000002-RANA-NID-2-ACME");
    // A search that finds rows is not yet a choice; Edit stays disabled until one of them is
    // clicked.
    EXPECT_FALSE(f.cmdEdit->isEnabled());
    // A list widget takes its mouse events on the viewport, so the click goes there, at the centre
    // of the row's rectangle, rather than to the list itself.
    QTest::mouseClick(f.List2->viewport(), Qt::LeftButton, {}, f.List2->visualItemRect(f.List2->item(1)).center());
    EXPECT_EQ(f.txtgname->text(), "RANA");
    EXPECT_TRUE(f.cmdEdit->isEnabled());
    EXPECT_TRUE(f.cmdView1->isEnabled());
    EXPECT_FALSE(f.txtgname->isEnabled());
    QTest::mouseClick(f.cmdEdit, Qt::LeftButton);
    ASSERT_TRUE(f.txtgname->hasFocus());
    // Selects the old name so that typing replaces it; otherwise the new text would be added to
    // "RANA".
    f.txtgname->selectAll();
    QTest::keyClicks(f.txtgname, "RANA AHMED");
    QTest::keyClick(f.txtgname, Qt::Key_Return);  // as Tab: to the next box
    EXPECT_FALSE(f.txtgname->hasFocus());
    QTest::mouseClick(f.cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(prompts.lastText(), "Record has been updated successfully");
    // Asks for the new name and the old number together, so the row counts only if Update changed
    // the one and kept the other.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestInfo WHERE GName = 'RANA AHMED' AND ContactNo = '01711000002'"), 1);
    // After an Update, Edit is shown again but disabled and the boxes are locked; a row must be
    // chosen before the next change.
    EXPECT_FALSE(f.cmdEdit->isHidden());
    EXPECT_FALSE(f.cmdEdit->isEnabled());
    EXPECT_FALSE(f.txtgname->isEnabled());

    // Nothing found, No: the focus goes to Close.
    prompts.answer(ui::Answer::No);
    QTest::mouseClick(f.Text22, Qt::LeftButton);
    f.Text22->clear();
    QTest::keyClicks(f.Text22, "Zz");
    QTest::keyClick(f.Text22, Qt::Key_Return);
    EXPECT_EQ(prompts.lastText(), "Sorry Record Not Foud, Continue ?.");
    // A failed search also removes the rows of the one before, so no old entry can be chosen from
    // the list.
    EXPECT_EQ(f.List2->count(), 0);
    EXPECT_TRUE(f.cmdClose->hasFocus());
}

// A row chosen by the arrow keys is chosen as by a click: the entry shows
// and Edit and the single-guest report are offered; after an Update, Edit
// comes back with the next row chosen.
TEST_F(GuestDirectory, TheSearchListChosenByArrowKeysOffersEditAndTheReport)
{
    addGuestInfo(database(), {0, "NID-1", "RAHIM", "MANAGER", "NILL", "01711000001", "House 5", "r@example.org"});
    addGuestInfo(database(), {0, "NID-2", "RANA", "CLERK", "ACME", "01711000002", "House 6", "n@example.org"});
    windows::open("frmGuestInfoSearch");
    frmGuestInfoSearch& f = form<frmGuestInfoSearch>();
    QApplication::setActiveWindow(f.window());
    f.Combo1->setFocus();
    QTest::keyClick(f.Combo1, Qt::Key_Home);
    QTest::keyClick(f.Combo1, Qt::Key_Down);
    f.Text22->setFocus();
    QTest::keyClicks(f.Text22, "Ra");
    QTest::keyClick(f.Text22, Qt::Key_Return);
    ASSERT_EQ(f.List2->count(), 2);
    EXPECT_FALSE(f.cmdEdit->isEnabled());
    EXPECT_FALSE(f.cmdView1->isEnabled());
    // Only moves the focus. Having the focus in the list and having a row chosen are different
    // states, and Edit depends on the second.
    f.List2->setFocus(Qt::TabFocusReason);  // entering the list chooses nothing
    EXPECT_FALSE(f.cmdEdit->isEnabled());
    QTest::keyClick(f.List2, Qt::Key_Down);
    // Which row the first Down lands on is left open; the checks below work for either, comparing
    // the name shown with the text of the current row.
    ASSERT_GE(f.List2->currentRow(), 0);
    const QString chosen = f.List2->currentItem()->text();
    EXPECT_TRUE(chosen.contains(f.txtgname->text())) << chosen.toStdString();
    // Needed beside the check above, since an empty name would be contained in any row text.
    EXPECT_FALSE(f.txtgname->text().isEmpty());
    EXPECT_TRUE(f.cmdEdit->isEnabled());
    EXPECT_TRUE(f.cmdView1->isEnabled());
    // Space presses a button by keyboard, so the whole path from search to Update runs without the
    // mouse.
    QTest::keyClick(f.cmdEdit, Qt::Key_Space);
    ASSERT_TRUE(f.txtgname->hasFocus());
    QTest::keyClick(f.cmdUpdate, Qt::Key_Space);
    EXPECT_EQ(prompts.lastText(), "Record has been updated successfully");
    EXPECT_FALSE(f.cmdEdit->isEnabled());
    f.List2->setFocus();
    // Goes to the other of the two rows, Down from row 0 and Up from row 1. A key towards the
    // nearer end would leave the row unchanged and choose nothing.
    QTest::keyClick(f.List2, f.List2->currentRow() == 0 ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_TRUE(f.cmdEdit->isEnabled());
}

// Scrolling the result list shows the chosen row's entry again, over what
// was typed since, and offers nothing: Edit stays as it was. With no row
// chosen (the focus only came into the list) it shows no one.
TEST_F(GuestDirectory, ScrollingTheSearchListShowsTheChosenEntryAgain)
{
    // Forty rows, enough to overflow the list. Name and number are padded to two digits: i = 7
    // gives RA07 and 01711000007. With equal lengths no name is the beginning of another, as RA1
    // would be of RA10, so a name found in a row's text belongs to that row.
    for (int i = 0; i < 40; ++i)
        addGuestInfo(database(), {0, QStringLiteral("NID-%1").arg(i), QStringLiteral("RA%1").arg(i, 2, 10, QLatin1Char('0')),
                                  "CLERK", "ACME", QStringLiteral("017110000%1").arg(i, 2, 10, QLatin1Char('0')),
                                  "House 6", "n@example.org"});
    windows::open("frmGuestInfoSearch");
    frmGuestInfoSearch& f = form<frmGuestInfoSearch>();
    QApplication::setActiveWindow(f.window());
    f.Combo1->setFocus();
    QTest::keyClick(f.Combo1, Qt::Key_Home);
    QTest::keyClick(f.Combo1, Qt::Key_Down);
    f.Text22->setFocus();
    QTest::keyClicks(f.Text22, "Ra");
    QTest::keyClick(f.Text22, Qt::Key_Return);
    ASSERT_EQ(f.List2->count(), 40);
    // The range of the scroll bar depends on a finished layout, so pending work is let through
    // before maximum() is read.
    test::settle();
    QScrollBar* bar = f.List2->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the list must be long enough to scroll";
    // Moves one page down, or up when already at the end, and requires that the value changed,
    // since a bar that does not move reports no scroll. An assert in a lambda leaves only the
    // lambda: the test is marked as failed but goes on after the call.
    auto scroll = [&] {
        const int before = bar->value();
        bar->triggerAction(bar->value() < bar->maximum() ? QAbstractSlider::SliderPageStepAdd
                                                         : QAbstractSlider::SliderPageStepSub);
        ASSERT_NE(bar->value(), before);
    };

    f.List2->setFocus(Qt::TabFocusReason);
    // The list has the focus but no row is chosen, so the scroll must not fill the boxes with
    // anyone.
    scroll();
    EXPECT_EQ(f.txtgname->text(), "");

    QTest::mouseClick(f.List2->viewport(), Qt::LeftButton, {}, f.List2->visualItemRect(f.List2->item(1)).center());
    const QString chosen = f.txtgname->text();
    ASSERT_FALSE(chosen.isEmpty());
    ASSERT_TRUE(f.List2->item(1)->text().contains(chosen));
    QTest::mouseClick(f.cmdEdit, Qt::LeftButton);
    ASSERT_TRUE(f.txtgname->hasFocus());
    f.txtgname->selectAll();
    // Typed but not saved. The scroll that follows loads the chosen entry again, and the name goes
    // from "TYPED" back to the stored one.
    QTest::keyClicks(f.txtgname, "TYPED");
    scroll();
    EXPECT_EQ(f.txtgname->text(), chosen);

    // After an Update Edit waits for a row chosen again: a scroll is none.
    QTest::mouseClick(f.cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(prompts.lastText(), "Record has been updated successfully");
    ASSERT_FALSE(f.cmdEdit->isEnabled());
    // Set directly because the box is locked after the Update, and needed so that the next scroll
    // has something to overwrite.
    f.txtgname->setText("TYPED");
    scroll();
    EXPECT_EQ(f.txtgname->text(), chosen);
    EXPECT_FALSE(f.cmdEdit->isEnabled());
    // The prompts are not cleared anywhere in this test, so a count of one means that the Update
    // gave the only message and no scroll raised any.
    EXPECT_TRUE(prompts.texts().size() == 1) << prompts.texts().join('|').toStdString();
}

TEST_F(GuestDirectory, AddToRegHandsTheEntryToTheRegistrationForm)
{
    addGuestInfo(database(), {0, "NID-7", "KARIM", "CLERK", "ACME", "01711000000", "House 7 Road 1", "k@example.org"});
    // The registration form is opened and put into New before the search, so it is there and ready
    // to take the entry.
    frmhotel2& reg = form<frmhotel2>();
    reg.cmdNew_Click();
    windows::open("frmGuestInfoSearch");
    frmGuestInfoSearch& f = form<frmGuestInfoSearch>();
    // Without a chosen row there is nothing to hand over, and the user is asked to select one.
    f.cmdadd_Click();
    EXPECT_EQ(prompts.lastText(), "Please select a record ...!!!");
    f.Combo1->setCurrentText("Contact No");
    // The first characters are enough: "0171" finds 01711000000.
    f.Text22->setText("0171");
    f.Text22_KeyPress();
    f.List2->setCurrentRow(0);
    f.List2_Click();
    f.cmdadd_Click();
    EXPECT_EQ(reg.txt1[0]->text(), "KARIM");
    EXPECT_EQ(reg.txt1[2]->text(), "NID-7");
    // The address goes over as stored, in one piece, and is not split into two lines as on the
    // entry form.
    EXPECT_EQ(reg.txt1[7]->text(), "House 7 Road 1");
    EXPECT_EQ(reg.cboCompany->currentText(), "ACME");
    EXPECT_EQ(reg.txtDesignation->text(), "CLERK");
    EXPECT_EQ(reg.cboGuestInfo->text(), "01711000000");
    // txtregno receives the email address here, and cboGuestInfo above it the contact number.
    EXPECT_EQ(reg.txtregno->text(), "k@example.org");
    EXPECT_TRUE(reg.txt1[0]->isEnabled());
    // The focus goes past the boxes just filled, to the one where the clerk carries on.
    EXPECT_EQ(reg.focusTarget(), reg.txt1[12]);
}

// The company box left every way a clerk leaves it: empty it takes "NILL",
// 18 characters pass, 19 are refused with the focus back in the box.
TEST_F(GuestDirectory, TheCompanyLeftByTabShiftTabOrAClick)
{
    frmGuestInfo& f = directory();
    QApplication::setActiveWindow(f.window());
    QTest::mouseClick(f.cmdNew, Qt::LeftButton);
    enum class Way { Tab, BackTab, Click };
    // What is typed, what the box must hold after leaving it, and whether the focus must come
    // back.
    struct Case {
        QString typed;
        QString left;
        bool refused;
    };
    // Empty text turns into "NILL", 18 characters stay as they are, and 19 stay too but are
    // refused: the text is neither cut nor cleared, so the clerk can shorten it.
    const Case cases[] = {{"", "NILL", false}, {QString(18, 'A'), QString(18, 'A'), false},
                          {QString(19, 'B'), QString(19, 'B'), true}};
    for (Way way : {Way::Tab, Way::BackTab, Way::Click}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed.toStdString() + " way " + std::to_string(int(way)));
            f.cbocomname->setFocus();
            // The round before left "NILL" or a long text in the box; typing after that would
            // change the length under test.
            f.cbocomname->lineEdit()->clear();
            QTest::keyClicks(f.cbocomname, c.typed);
            prompts.clear();
            // Shift+Tab is sent as the Backtab key with Shift held, the form in which Qt reports
            // it. The click goes to the email box for the 18 characters and to the name box for
            // the other cases.
            if (way == Way::Tab)
                QTest::keyClick(f.cbocomname, Qt::Key_Tab);
            else if (way == Way::BackTab)
                QTest::keyClick(f.cbocomname, Qt::Key_Backtab, Qt::ShiftModifier);
            else
                QTest::mouseClick(&c == &cases[1] ? f.txtEmail : f.txtgname, Qt::LeftButton);
            // Lets queued events run before the focus is read, so a focus change still waiting is
            // counted.
            QApplication::processEvents();
            EXPECT_EQ(f.cbocomname->currentText(), c.left);
            // The focus stays in the box exactly when the text was refused; with the other two
            // texts it must have left.
            EXPECT_EQ(f.cbocomname->hasFocus(), c.refused);
            EXPECT_EQ(prompts.texts(), c.refused ? QStringList{"Company Name is too long.\nName not more than 18 "
                                                               "Characters..."}
                                                 : QStringList{});
        }
    }
}

// The search dialog by keys alone: the number typed, Enter to OK and Enter
// on OK loads the entry; a number not stored answers "Sorry Invalid Data".
TEST_F(GuestDirectory, TheSearchDialogByEnterAlone)
{
    addGuestInfo(database(), {0, "NID-1", "RAHIM", "MANAGER", "NILL", "01711000000", "House 5 Road 2", "r@example.org"});
    // An empty name marks the number that is not stored; *name below tests for that, and picks
    // between no message and "Sorry Invalid Data".
    const std::pair<const char*, const char*> cases[] = {{"0000", ""}, {"01711000000", "RAHIM"}};
    for (const auto& [typed, name] : cases) {
        SCOPED_TRACE(typed);
        // Each round starts with new forms, because a search leaves Find disabled, whether or not
        // it found anything.
        forms::unloadAll();
        frmGuestInfo& f = directory();
        QTest::mouseClick(f.cmdFind, Qt::LeftButton);
        frmSearchGuest& s = form<frmSearchGuest>();
        QApplication::setActiveWindow(s.window());
        s.txtSearchGuest->setFocus();
        QTest::keyClicks(s.txtSearchGuest, QString::fromLatin1(typed));
        QTest::keyClick(s.txtSearchGuest, Qt::Key_Return);
        ASSERT_TRUE(s.cmdOk->hasFocus());
        prompts.clear();
        QTest::keyClick(s.cmdOk, Qt::Key_Return);
        EXPECT_EQ(prompts.texts(), *name ? QStringList{} : QStringList{"Sorry Invalid Data"});
        EXPECT_EQ(f.txtgname->text(), QString::fromLatin1(name));
        EXPECT_FALSE(f.cmdFind->isEnabled());
        // Update is enabled after the failed search as well, so the state of the button does not
        // tell whether an entry was loaded.
        EXPECT_TRUE(f.cmdUpdate->isEnabled());
    }
}

// Two entries with one contact number, typed into boxes reached by clicks
// only: the company box never had the focus, so the second is stored with
// the empty text it holds; Cancel and New keep what the boxes hold; the
// search dialog loads the first entry stored.
TEST_F(GuestDirectory, TwoEntriesOfOneContactNumberTypedByClicksAndTheFirstIsFound)
{
    frmGuestInfo& f = directory();
    QApplication::setActiveWindow(f.window());
    QTest::mouseClick(f.cmdNew, Qt::LeftButton);
    // Clicks into the box and selects its text before typing, so the new text replaces what a
    // round before it left there.
    auto typeInto = [](QLineEdit* box, const QString& text) {
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, text);
    };
    typeInto(f.txtgname, "KARIM");
    typeInto(f.txtNationalId, "NID-7");
    typeInto(f.txtDesg, "CLERK");
    // The blanks around the number are part of the data: they are stored, and the search at the
    // end depends on them.
    typeInto(f.txtGContactNo, " 01811 ");
    typeInto(f.txtAddre1, "Road 9");
    typeInto(f.txtEmail, "k@example.org");
    // The lost-focus handler puts "NILL" into an empty company, and it never ran here, so the box
    // is still empty when Save is clicked.
    EXPECT_EQ(f.cbocomname->currentText(), "");
    QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{"Guest information saved successfully"});

    // Cancel, then New: the boxes still hold the first entry; only the name
    // is typed over before the second Save.
    QTest::mouseClick(f.cmdNew, Qt::LeftButton);
    EXPECT_EQ(f.txtEmail->text(), "k@example.org");
    // Cancel hides Save but neither clears nor locks the boxes. The second entry relies on this,
    // as only its name is typed again.
    QTest::mouseClick(f.cmdCancel, Qt::LeftButton);
    EXPECT_TRUE(f.cmdSave->isHidden());
    EXPECT_TRUE(f.txtgname->isEnabled());
    EXPECT_EQ(f.txtgname->text(), "KARIM");
    QTest::mouseClick(f.cmdNew, Qt::LeftButton);
    typeInto(f.txtgname, "KARIM JR");
    QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    // Ordered by GuestID to get the rows in the order they were stored: KARIM first, then KARIM
    // JR.
    RecordSet rs = database().query("SELECT GName, NationalID, Desg, CompanyName, ContactNo, MaillingAddr, EmailAddr "
                                    "FROM tblGuestInfo ORDER BY GuestID");
    ASSERT_EQ(rs.rowCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const RecordRow row = rs.row(i);
        EXPECT_EQ(row.text("GName"), i == 0 ? "KARIM" : "KARIM JR");
        EXPECT_EQ(row.text("NationalID"), "NID-7");
        EXPECT_EQ(row.text("Desg"), "CLERK");
        EXPECT_EQ(row.text("CompanyName"), "");
        EXPECT_EQ(row.text("ContactNo"), " 01811 ");
        // The second address line was never typed, so the stored text is "Road 9" with the joining
        // blank after it.
        EXPECT_EQ(row.text("MaillingAddr"), "Road 9 ");
        EXPECT_EQ(row.text("EmailAddr"), "k@example.org");
    }

    // The number found exactly as typed, blanks and all; without them it is
    // not found.
    forms::unloadAll();
    frmGuestInfo& g = directory();
    const std::pair<const char*, const char*> searches[] = {{"01811", ""}, {" 01811 ", "KARIM"}};
    for (const auto& [typed, name] : searches) {
        SCOPED_TRACE(typed);
        // The first search leaves Find disabled. Enabling it by hand lets the second round use the
        // same form again instead of opening a new one.
        g.cmdFind->setEnabled(true);
        QTest::mouseClick(g.cmdFind, Qt::LeftButton);
        frmSearchGuest& s = form<frmSearchGuest>();
        QApplication::setActiveWindow(s.window());
        s.txtSearchGuest->setFocus();
        QTest::keyClicks(s.txtSearchGuest, QString::fromLatin1(typed));
        prompts.clear();
        QTest::mouseClick(s.cmdOk, Qt::LeftButton);
        EXPECT_EQ(prompts.texts(), *name ? QStringList{} : QStringList{"Sorry Invalid Data"});
        // Both entries hold " 01811 ", and the one loaded is KARIM, stored first, not KARIM JR.
        EXPECT_EQ(g.txtgname->text(), QString::fromLatin1(name));
        // OK empties the number box and hides the dialog whether or not the search succeeded. The
        // next round types without selecting first, so it needs the empty box.
        EXPECT_EQ(s.txtSearchGuest->text(), "");
        EXPECT_TRUE(s.isHidden());
    }
    // "Road 9 " is split at its last blank, not its first: "Road 9" goes into the first box and
    // nothing into the second.
    EXPECT_EQ(g.txtAddre1->text(), "Road 9");
    EXPECT_EQ(g.txtAddre2->text(), "");
}

// The search's two messages with their words, title, icon, buttons and
// default; Yes to the first empties the keyword for another; an Update by
// the keys writes every box into its own column of the entry shown and
// nothing into the other entry, each row read back whole.
TEST_F(GuestDirectory, TheSearchsMessagesAndAnUpdateReadBackWhole)
{
    addGuestInfo(database(), {0, "NID-1", "RAHIM", "MANAGER", "NILL", "01711000001", "House 5", "r@example.org"});
    addGuestInfo(database(), {0, "NID-2", "RANA", "CLERK", "ACME", "01711000002", "House 6", "n@example.org"});
    windows::open("frmGuestInfoSearch");
    frmGuestInfoSearch& f = form<frmGuestInfoSearch>();
    QApplication::setActiveWindow(f.window());
    f.Combo1->setFocus();
    QTest::keyClick(f.Combo1, Qt::Key_Home);
    QTest::keyClick(f.Combo1, Qt::Key_Down);
    ASSERT_EQ(f.Combo1->currentText(), "Guest Name");
    QTest::mouseClick(f.Text22, Qt::LeftButton);
    QTest::keyClicks(f.Text22, "Zz");
    // Set before Enter, because the question comes up and is answered during the key press.
    prompts.answer(ui::Answer::Yes);
    QTest::keyClick(f.Text22, Qt::Key_Return);
    ASSERT_EQ(prompts.shown().size(), 1);
    const auto& asked = prompts.shown().front();
    EXPECT_EQ(asked.text, "Sorry Record Not Foud, Continue ?.");
    EXPECT_EQ(asked.title, "Message");
    EXPECT_EQ(asked.icon, ui::Icon::Information);
    EXPECT_EQ(asked.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(asked.defaultButton, ui::Answer::Yes);
    // Yes means another try: the keyword is emptied and the focus stays in its box, so the next
    // word can be typed at once.
    EXPECT_TRUE(f.Text22->text().isEmpty());
    EXPECT_TRUE(f.Text22->hasFocus());

    // One letter more than "RA" is enough to leave RAHIM out, so the list has the single row RANA.
    QTest::keyClicks(f.Text22, "RAN");
    QTest::keyClick(f.Text22, Qt::Key_Return);
    ASSERT_EQ(f.List2->count(), 1);
    QTest::mouseClick(f.List2->viewport(), Qt::LeftButton, {}, f.List2->visualItemRect(f.List2->item(0)).center());
    QTest::mouseClick(f.cmdEdit, Qt::LeftButton);
    ASSERT_TRUE(f.txtgname->hasFocus());
    // Each box typed over and left by Enter, in the order the boxes stand.
    for (const auto& [box, typed] : std::vector<std::pair<QLineEdit*, const char*>>{
             {f.txtgname, "RANA AHMED"},
             {f.txtpassno, "01911000009"},
             {f.txtnational, "NID-9"},
             {f.txtCompany, "ZETA"},
             {f.txtAddress, "House 9"},
             {f.txtoccuption, "ACCOUNTANT"},
             {f.txtarrival, "z@example.org"}}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // Sets the focus explicitly instead of relying on where Enter went; the check after Enter
        // only requires that the box was left.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(typed));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_FALSE(box->hasFocus());
    }
    // Clears the unanswered search's message, so that the one prompt counted below is the one
    // Update gives.
    prompts.clear();
    QTest::mouseClick(f.cmdUpdate, Qt::LeftButton);
    ASSERT_EQ(prompts.shown().size(), 1);
    const auto& told = prompts.shown().front();
    EXPECT_EQ(told.text, "Record has been updated successfully");
    EXPECT_EQ(told.title, "Cofirmation");
    EXPECT_EQ(told.buttons, ui::Buttons::Ok);
    // Each box got a text of its own, so a swapped column would show: txtpassno goes to contactno,
    // txtoccuption to desg and txtarrival to emailaddr. The guestid is masked as "?", since its
    // value is not what is tested. Ordering by name puts RAHIM, unchanged, before RANA AHMED.
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM tblGuestInfo ORDER BY GName", {}, {"guestid"}),
              (QStringList{"guestid=? | nationalid=NID-1 | gname=RAHIM | desg=MANAGER | companyname=NILL | "
                           "contactno=01711000001 | maillingaddr=House 5 | emailaddr=r@example.org",
                           "guestid=? | nationalid=NID-9 | gname=RANA AHMED | desg=ACCOUNTANT | companyname=ZETA | "
                           "contactno=01911000009 | maillingaddr=House 9 | emailaddr=z@example.org"}));
    // The list keeps the old text until the next search.
    EXPECT_EQ(f.List2->item(0)->text(), "01711000002-RANA-NID-2-ACME");
}
