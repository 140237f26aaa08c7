// The service modify window: the room-group search, the access words, and a
// correction driven through its boxes.

#include "formfixture.h"
#include "folio/windows/frmserviceupdate.h"
#include "folio/windows/frmserviceupdateguest.h"
#include "support/captions.h"

#include "desktop/entry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QDateEdit>
#include <QTableWidget>
#include <QTreeWidget>

using namespace hotel;
using namespace hotel::folio;

namespace {

// Fixture for both service windows. Each test starts with rooms 300 and 124 added and one service
// line posted to room 124: amount 1000, service 100, tax 165. The tests call the windows' handlers
// directly, then compare the widgets, the recorded messages and the database rows with that
// starting line.
class ServiceModifyTest : public ServiceFormTest {
protected:
    // Base preparation comes first because the rooms and the posting go into the database it sets
    // up. Room 124 must be added before the charge is posted to it. ASSERT_EQ leaves the function
    // on failure, which is allowed here because prepare returns void.
    void prepare() override
    {
        ServiceFormTest::prepare();
        addGuestRoom(300);
        addGuestRoom(124);
        ASSERT_EQ(postToFolio(database(), clerk(), charge(124, "SR002", "TRANS", "1000", "100", "165")).kind,
                  PostingResult::Saved);
    }
    // Takes the path a clerk takes: type the room, press Show, and hand back the window for the
    // test to continue on. Nothing is asserted here, since a caller may expect a refusal, as with
    // room 101, as well as a listed row.
    frmServiceUpdateGuest& search(const char* room)
    {
        frmServiceUpdateGuest& w = form<frmServiceUpdateGuest>();
        w.TextRoomNo->setText(QString::fromLatin1(room));
        w.cmdShow_Click();
        return w;
    }
};

}  // namespace

TEST_F(ServiceModifyTest, AGroupRoomIsListedAndALineCorrectedFrom1000To1200)
{
    frmServiceUpdateGuest& w = search("124");
    ASSERT_EQ(w.MSFlexGridSearch->rowCount(), 1);
    // Column 3 holds the gross, which is the sum of the three posted parts: 1000 + 100 + 165 =
    // 1265.
    EXPECT_EQ(w.MSFlexGridSearch->item(0, 3)->text(), "1265");
    for (QWidget* box : std::initializer_list<QWidget*>{w.txtServiceRoom, w.txtAmount, w.txtService, w.txtTax})
        EXPECT_EQ(entry::focusTint(box), QColor(192, 192, 255)) << box->objectName().toStdString();  // light blue
    // Both sides are booleans, so the check works in both directions: columns 0 to 9 must be
    // exactly AlignCenter, and column 10 must not be.
    for (int c = 0; c < 11; ++c)  // the first ten columns centred
        EXPECT_EQ(w.MSFlexGridSearch->item(0, c)->textAlignment() == Qt::AlignCenter, c < 10) << c;
    // Clicking row 0 loads the listed line into the edit boxes. The save below depends on this,
    // since it corrects the loaded line.
    w.MSFlexGridSearch_Click(0);
    EXPECT_EQ(w.txtAmount->text(), "1000");
    w.txtAmount->setText(QStringLiteral("1200"));
    // The answer is set before the click because the question is asked inside cmdSave_Click, which
    // needs the Yes in order to go on and write.
    prompts.answer(ui::Answer::Yes);
    w.cmdSave_Click();
    EXPECT_EQ(money("SELECT ammount FROM s1 WHERE roomno = 124"), M("1200"));
    // Only the amount was edited, so service must stay at 100. Raising the amount from 1000 to
    // 1200 does not recalculate it.
    EXPECT_EQ(money("SELECT service FROM s1 WHERE roomno = 124"), M("100"));
    // The correction also leaves a row in S1Edit that holds the old and new amounts in one text.
    EXPECT_EQ(database().scalar("SELECT ammount FROM S1Edit").toString(), "1000 -To- 1200");
}

// A changed amount, service or VAT that is no amount in whole poisa is
// refused naming its box before anything is asked, the text left as typed;
// the line keeps what it holds.
TEST_F(ServiceModifyTest, AnAmountThatIsNoAmountIsRefusedNamingItsBoxBeforeTheQuestion)
{
    // Each entry is wrong in its own way: trailing letters, an exponent, a fraction finer than a
    // poisa, a number too large, nothing at all, a percent sign, digits that are not ASCII, and
    // commas in the wrong places.
    const char* const typed[] = {"12abc", "1e3", "0.0000005", "99999999999999", "", "10%", "\u09EA\u09EB\u09E6\u09E6", "1,5,0"};
    // Pointers to members let one loop body run against three boxes. With eight texts each, that
    // makes 24 refusals.
    for (QLineEdit* frmServiceUpdateGuest::*box :
         {&frmServiceUpdateGuest::txtAmount, &frmServiceUpdateGuest::txtService, &frmServiceUpdateGuest::txtTax}) {
        for (const char* t : typed) {
            // Searching and clicking again in each round reloads the stored values, so the other
            // two boxes hold good amounts and only the box under test can cause the refusal.
            frmServiceUpdateGuest& w = search("124");
            w.MSFlexGridSearch_Click(0);
            const QString text = QString::fromUtf8(t);
            (w.*box)->setText(text);
            SCOPED_TRACE((w.*box)->objectName().toStdString() + " " + t);
            // Messages from earlier rounds are dropped so that the count below covers this save
            // alone.
            prompts.clear();
            // A Yes is ready although no question is expected. If the save did ask, it would go on
            // to write, and the database checks below would show it.
            prompts.answer(ui::Answer::Yes);
            w.cmdSave_Click();
            // Questions are recorded among the messages too, so exactly one entry means the
            // refusal was shown and the question never came.
            ASSERT_EQ(shownMessages().size(), 1);
            EXPECT_TRUE(shownMessages()[0].startsWith("Message: " + entry::typedBox(w.*box)->name + " must be"))
                << shownMessages()[0].toStdString();
            EXPECT_EQ((w.*box)->text(), text);
            EXPECT_TRUE(entry::isMarkedRefused(w.*box));
            EXPECT_EQ(money("SELECT ammount FROM s1 WHERE roomno = 124"), M("1000"));
            EXPECT_EQ(money("SELECT tax FROM s1 WHERE roomno = 124"), M("165"));
            // No audit row may appear either, so a refused save leaves no trace in S1Edit.
            EXPECT_EQ(count("SELECT COUNT(*) FROM S1Edit"), 0);
        }
    }
}

TEST_F(ServiceModifyTest, ARoomOutsideTheGroupsIsRefusedAndAnEmptyResultEmptiesTheGrid)
{
    frmServiceUpdateGuest& w = search("101");
    EXPECT_EQ(shownMessages().value(0), "Message: This room is not GROUP ROOM...");
    w.TextRoomNo->setText(QStringLiteral("124"));
    w.cmdShow_Click();
    // A row has to be listed first. Otherwise the zero count after searching 123 could not show
    // that the old row was removed.
    ASSERT_EQ(w.MSFlexGridSearch->rowCount(), 1);
    w.TextRoomNo->setText(QStringLiteral("123"));
    w.cmdShow_Click();
    EXPECT_EQ(w.MSFlexGridSearch->rowCount(), 0);
}

TEST_F(ServiceModifyTest, TheDateWordUnlocksThePickersAndEnterInTheFirstSetsTheWorkstationsDate)
{
    frmServiceUpdateGuest& w = form<frmServiceUpdateGuest>();
    w.txtPW->setText(QStringLiteral("timbre"));
    w.txtPW_KeyPress();
    EXPECT_TRUE(w.DTPicker1->isEnabled());
    EXPECT_TRUE(w.DTPdateUpdate->isEnabled());
    // A date other than today's is set first, so the match below can only come from the handler on
    // DTPicker1 writing into DTPicker2.
    w.DTPicker2->setDate(QDate(2027, 1, 1));
    w.DTPicker1_KeyDown();
    EXPECT_EQ(w.DTPicker2->date(), QDate::currentDate());  // the workstation's date, not the business date
    w.txtPW->setText(QStringLiteral("PASTEL"));
    // The same handler locks as well as unlocks: with the second word in the box, the picker is
    // disabled again.
    w.txtPW_KeyPress();
    EXPECT_FALSE(w.DTPicker1->isEnabled());
}

TEST_F(ServiceModifyTest, UpdateWritesTheRoomChosenFromTheListNotTextTypedOverIt)
{
    frmServiceUpdateGuest& w = search("124");
    w.MSFlexGridSearch_Click(0);
    // setEditText changes only the text shown in the combo box, not its selected entry, so the
    // selection still stands at the room loaded by the click.
    w.txtServiceRoom->setEditText(QStringLiteral("9999"));
    prompts.answer(ui::Answer::Yes);
    w.cmdSave_Click();
    // Despite its name, count returns the number the query selects, here the room itself. The line
    // is found by its amount, so a room wrongly changed to 9999 would show up as the result.
    EXPECT_EQ(count("SELECT roomno FROM s1 WHERE ammount = 1000"), 124);
}

TEST_F(ServiceModifyTest, TheServiceTransferMovesTheListedLinesByItemOnly)
{
    // The flag is set before listing so that the line arrives ticked. Unticking it then gives the
    // save a real change to write, from 1 to 0.
    seed("UPDATE s1 SET cto = 1 WHERE roomno = 124");
    frmServiceUpdate& w = form<frmServiceUpdate>();
    w.txtRoom->setText(QStringLiteral("124"));
    w.txtRoom_KeyDown();
    w.txtdate1_KeyDown();
    ASSERT_EQ(w.lstVwService->topLevelItemCount(), 1);
    EXPECT_EQ(w.lstVwService->topLevelItem(0)->checkState(0), Qt::Checked);
    w.lstVwService->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    // The room box edited after the listing: the listed line is still the
    // one written; the audit row quotes the box as it stands.
    w.txtRoom->setText(QStringLiteral(" 0125"));
    w.cmdSave_Click();
    // The two spaces after the colon are one from the label and one typed in front of 0125, so the
    // box is quoted untrimmed.
    EXPECT_EQ(database().scalar("SELECT fldWhat FROM tblAudit WHERE fldDetails = 'Service Transfer Form'").toString(),
              "Room No. :  0125");
    EXPECT_EQ(count("SELECT cto FROM s1 WHERE roomno = 124"), 0);
    EXPECT_EQ(database().scalar("SELECT TRno FROM s1 WHERE roomno = 124").toString(), "CLERK");
    EXPECT_EQ(shownMessages().value(0), "Save: All Services are devided by Guest Bill/Company Bill successfully");

    // Nothing listed: nothing written, no success shown.
    prompts.clear();
    // The successful save has emptied the list and the room box, so this second click has nothing
    // to write.
    w.cmdSave_Click();
    EXPECT_TRUE(shownMessages().isEmpty());
    // An empty room box lists nothing and asks nothing.
    w.txtRoom_KeyDown();
    w.txtdate1_KeyDown();
    EXPECT_EQ(w.lstVwService->topLevelItemCount(), 0);
    EXPECT_TRUE(shownMessages().isEmpty());
    EXPECT_TRUE(w.cmdSave->isEnabled());
    // The count is still one: the first save wrote its audit row and the click with an empty list
    // added none.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Service Transfer Form'"), 1);
}

// Lines listed, then another workstation checks room 124 out: Update on
// either window writes nothing and says the lines are no longer open.
TEST_F(ServiceModifyTest, AnUpdateAfterTheRoomWasCheckedOutElsewhereSaysTheLinesAreNoLongerOpen)
{
    // The item id is read up front because the refusal text quotes it, and both windows must name
    // the same line.
    const qint64 id = count("SELECT itemid FROM s1 WHERE roomno = 124");
    // Closes the line and ends the stay through a second connection, so the open window is not
    // told. The rows object is never used by name, but it lives until the lambda returns and so
    // spans both writes.
    auto checkOutElsewhere = [this] {
        auto other = connectAgain();
        const test::FixtureRows rows(*other);  // the other desk's check-out, as a fixture writes it
        other->exec("UPDATE s1 SET close = 1 WHERE roomno = 124");
        test::endStay(*other, 124);
    };
    const QString refusal = QStringLiteral("Warning: The line %1 is no longer open: it was checked out or removed at "
                                           "another workstation. Nothing was changed; show the lines again.")
                                .arg(id);

    frmServiceUpdate& transfer = form<frmServiceUpdate>();
    transfer.txtRoom->setText(QStringLiteral("124"));
    transfer.txtRoom_KeyDown();
    transfer.txtdate1_KeyDown();
    ASSERT_EQ(transfer.lstVwService->topLevelItemCount(), 1);
    transfer.lstVwService->topLevelItem(0)->setCheckState(0, Qt::Checked);
    // The moment matters: the line was still open when listed and is closed only now, before the
    // save.
    checkOutElsewhere();
    transfer.cmdSave_Click();
    EXPECT_EQ(shownMessages().value(0), refusal);
    EXPECT_EQ(count("SELECT cto FROM s1 WHERE roomno = 124"), 0);

    // Reopens the line and marks the room occupied in both tables again, so that the second window
    // can list it and meet the same situation from the start.
    seed("UPDATE s1 SET close = 0 WHERE roomno = 124");
    database().exec("UPDATE Master SET gust = 1 WHERE roomno = 124");
    database().exec("UPDATE rlist SET gust = 1 WHERE Room_No = 124");
    prompts.clear();
    frmServiceUpdateGuest& w = search("124");
    w.MSFlexGridSearch_Click(0);
    w.txtAmount->setText(QStringLiteral("1200"));
    checkOutElsewhere();
    prompts.answer(ui::Answer::Yes);
    w.cmdSave_Click();
    // Message 0 is the confirmation question and message 1 the refusal. The transfer window above
    // asks nothing first, so its refusal is message 0.
    EXPECT_EQ(shownMessages().value(1), refusal);  // after the question
    EXPECT_EQ(money("SELECT ammount FROM s1 WHERE roomno = 124"), M("1000"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM S1Edit"), 0);
}

// The service transfer window's captions: title, heading, the strip, the
// list's headings, the two legends and the buttons.
TEST_F(ServiceModifyTest, TheServiceTransferWindowCarriesItsCaptions)
{
    frmServiceUpdate& w = form<frmServiceUpdate>();
    // Each pair is a widget name and a caption. An empty name leaves the widget open, and the
    // ampersand marks the shortcut letter in Qt.
    hotel::test::expectCaptions(&w, {{"", "ServiceEdit"},
                                     {"", "Service Transfer Form"},
                                     {"", "EDIT BY :"},
                                     {"", "Room No"},
                                     {"", "Date"},
                                     {"", "To"},
                                     {"", "Bill No."},
                                     {"", "Service Name"},
                                     {"", "Amount"},
                                     {"", "Credit"},
                                     {"", "Service"},
                                     {"", "G.Tax"},
                                     {"", "Paymode"},
                                     {"", " = Company Bill"},
                                     {"", " = Guest Bill"},
                                     {"", "&Update"},
                                     {"", "&Cancle"},
                                     {"", "&Close"}});
    EXPECT_TRUE(w.Check1->isChecked());
    EXPECT_FALSE(w.Check2->isChecked());
    // Update starts disabled in a fresh window. The transfer test above finds it enabled after a
    // listing.
    EXPECT_FALSE(w.cmdSave->isEnabled());
}

// The service modify window's captions: title, heading, the search strip,
// the grid's headings, the edit fields' labels and the buttons.
TEST_F(ServiceModifyTest, TheServiceModifyWindowCarriesItsCaptions)
{
    frmServiceUpdateGuest& w = form<frmServiceUpdateGuest>();
    hotel::test::expectCaptions(&w, {{"", "Service Update Form"},
                                     {"", "Service Update"},
                                     {"OptRM", "Room #"},
                                     {"OptReg", "Registration #"},
                                     {"", "To"},
                                     {"cmdShow", "&Show"},
                                     {"", "PW :"},
                                     {"", "Date"},
                                     {"", "Service Name"},
                                     {"", "Gross"},
                                     {"", "Amount"},
                                     {"", "Service"},
                                     {"", "Tax"},
                                     {"", "ItemId"},
                                     {"", "Credit"},
                                     {"", "BillNo"},
                                     {"", "B"},
                                     {"", "Room : "},
                                     {"", "Date : "},
                                     {"", "Gross : "},
                                     {"", "Amount : "},
                                     {"", "Service :"},
                                     {"", "VAT : "},
                                     {"", "Credit : "},
                                     {"", "Bill # : "},
                                     {"LabelInvoice", "..."},
                                     {"", "Restaurant : "},
                                     {"cmdRestaurant", "&Rest. Edit"},
                                     {"Cmddelete", "&Delete"},
                                     {"cmdSave", "&Update"},
                                     {"cmdNew", "&Cancle"},
                                     {"cmdClose", "&Close"}});
    // The boxes carry their form's names too.
    for (const char* box : {"TextRoomNo", "txtRegistration", "DTPicker1", "DTPicker2", "DTPdateUpdate", "txtSname",
                            "MSFlexGridSearch", "txtServiceRoom", "txtGross", "txtAmount", "txtService", "txtTax",
                            "txtCredit", "txtBillNo", "lblRegNo", "txtDnln", "txtPW"})
        EXPECT_NE(w.findChild<QWidget*>(QString::fromLatin1(box)), nullptr) << box;
    // The window opens searching by room, so the registration box is disabled, and the two pickers
    // stay locked until the access word is entered.
    EXPECT_TRUE(w.OptRM->isChecked());
    EXPECT_FALSE(w.txtRegistration->isEnabled());
    EXPECT_FALSE(w.DTPicker1->isEnabled());
    EXPECT_FALSE(w.DTPdateUpdate->isEnabled());
}
