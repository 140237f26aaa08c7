// The folio windows' typed rooms and folios are read whole: a text that is no
// room number is refused naming its box, and nothing is looked up, listed or
// written ("124abc" was room 124 by its leading digits).

#include "formfixture.h"
#include "folio/windows/frmfrontrebill.h"
#include "folio/windows/frmgroupcheckout.h"
#include "folio/windows/frmgroupfolio.h"
#include "folio/windows/frmserviceupdate.h"
#include "folio/windows/frmserviceupdateguest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <functional>

using namespace hotel;
using namespace hotel::folio;

namespace {

// Gives the test several kinds of stay to damage: three rooms sharing group 77, two more guest
// rooms, a charge and a payment on room 124, and one booked folio. Window helpers open the forms
// and run a valid look-up, and written() condenses the tables into one string, so a refused action
// can be checked by comparing it before and after.
class TypedRooms : public FolioTest {
protected:
    void prepare() override
    {
        // The base set-up must run first, since the rows below go into the database and use the
        // clerk it provides.
        FolioTest::prepare();
        for (int room : {201, 202, 203}) {
            test::StayRow s;
            s.group = 77;
            addGuestRoom(room, s);
        }
        addGuestRoom(300);  // 124's room group is open while 300 is in house
        addGuestRoom(124);
        // The 1000 charge and the 400 payment give room 124 the two lines that the service windows
        // list further down. ASSERT_EQ leaves prepare() at once if a posting is not saved, so the
        // folio rows below would not be inserted.
        ASSERT_EQ(postToFolio(database(), clerk(), charge(124, "SR002", "TRANS", "1000")).kind, PostingResult::Saved);
        ASSERT_EQ(postToFolio(database(), clerk(), pay(124, "Cash", "SP004", "400")).kind, PostingResult::Saved);
        // One line of room 124 gets cto = 1, so written() starts with a company line that could be
        // lost as well as gained.
        seed("UPDATE s1 SET cto = 1 WHERE roomno = 124 AND scode = 'SR002'");
        database().exec("INSERT INTO tblFolio(Roomno, Regno, Rcard, Booked) VALUES(300, '0', '0', 0)");
        // Folio 400 is booked under Regno 00001234, the number groupFolio() opens the window with,
        // while folio 300 is unbooked. Saving or cancelling a folio by mistake would therefore
        // move the folio count in written().
        database().exec("INSERT INTO tblFolio(Roomno, Regno, Rcard, Booked) VALUES(400, '00001234', '0', 1)");
    }
    frmGroupCheckout& groupWindow()
    {
        windows::open(QStringLiteral("frmGroupCheckout"));
        return form<frmGroupCheckout>();
    }
    // Types the text and sends Return straight to the key handler, as a clerk would. It serves
    // both for a refused text and, with "201", to load group 77 before another action is tried.
    frmGroupCheckout& lookUpGroup(const QString& typed)
    {
        frmGroupCheckout& w = groupWindow();
        w.txtRoomNo->setText(typed);
        w.txtRoomNo_KeyPress(Qt::Key_Return);
        return w;
    }
    frmGroupFolio& groupFolio()
    {
        windows::open(QStringLiteral("frmGroupFolio"), QStringLiteral("00001234"));
        return form<frmGroupFolio>();
    }
    // What the refused actions could have written.
    QString written()
    {
        return QStringLiteral("group %1, ungrouped %2, company lines %3, folios %4, city %5, audit %6")
            .arg(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND DD = 77"))
            .arg(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND DD = 0"))
            .arg(count("SELECT COUNT(*) FROM s1 WHERE cto = 1"))
            .arg(count("SELECT COUNT(*) FROM tblFolio WHERE Booked = 1 AND Regno = '00001234'"))
            .arg(count("SELECT COUNT(*) FROM city"))
            .arg(count("SELECT COUNT(*) FROM tblAudit"));
    }
};

}  // namespace

TEST_F(TypedRooms, EveryTypedRoomOrFolioIsReadWholeAndRefusedNamingItsBox)
{
    // Builds the one message expected from every window, with only the box name changing. The
    // upper limit of 32767 is why "40000" is among the refused texts although it is a whole
    // number.
    auto refusal = [](const char* box) {
        return QStringLiteral("%1 must be a number from 1 to 32767, without decimals ...!!!").arg(box);
    };
    // One way of handing a typed text to a window: a label for the failure trace, the box the
    // refusal must name, and the action itself.
    struct Step {
        const char* window;
        const char* box;
        std::function<void(const QString&)> act;
    };
    const Step steps[] = {
        {"group check-out, Enter in Room No.", "Room No", [&](const QString& t) { lookUpGroup(t); }},
        {"group check-out, payment distribution", "Room No",
         [&](const QString& t) {
             // A valid room is looked up first, so the window holds group 77 when the bad text
             // replaces it. The prompts are cleared after that, leaving just those of the button
             // under test. The other check-out steps that start with 201 follow the same order.
             frmGroupCheckout& w = lookUpGroup(QStringLiteral("201"));
             w.txtRoomNo->setText(t);
             prompts.clear();
             w.cmdPaymentDistribution_Click();
         }},
        {"group check-out, group bill", "Room No",
         [&](const QString& t) {
             frmGroupCheckout& w = lookUpGroup(QStringLiteral("201"));
             w.txtRoomNo->setText(t);
             prompts.clear();
             w.cmdGroupBill_Click();
         }},
        {"group check-out, Enter in Group Room", "Group Room",
         [&](const QString& t) {
             frmGroupCheckout& w = lookUpGroup(QStringLiteral("201"));
             w.txtRoom->setText(t);
             prompts.clear();
             w.txtRoom_KeyPress(Qt::Key_Return);
             // A refused Group Room must not leave the Remove button ready to act on a room.
             EXPECT_FALSE(w.cmdRemove->isEnabled());
         }},
        {"group check-out, remove", "Group Room",
         [&](const QString& t) {
             frmGroupCheckout& w = lookUpGroup(QStringLiteral("201"));
             // The row click comes before the bad text is set, so a row has been chosen from the
             // list but the box holds the typed text when Remove is pressed.
             w.msfgGroupSubDue_Click(0);
             w.txtRoom->setText(t);
             prompts.clear();
             w.cmdRemove_Click();
         }},
        {"group check-out, single check-out", "Group Room",
         [&](const QString& t) {
             frmGroupCheckout& w = lookUpGroup(QStringLiteral("201"));
             w.txtRoom->setText(t);
             prompts.clear();
             w.cmdSingleRMChkOut_Click();
         }},
        {"group folio, save", "Folio",
         [&](const QString& t) {
             frmGroupFolio& g = groupFolio();
             // The combo box is editable, so the folio can be typed freely and need not be one of
             // the listed entries.
             g.cboFolio->setEditText(t);
             g.cmdSave_Click();
         }},
        {"group folio, cancel", "Folio",
         [&](const QString& t) {
             frmGroupFolio& g = groupFolio();
             g.cboFolio->setEditText(t);
             g.cmdCancel_Click();
         }},
        {"front rebill, room search", "Room #",
         [&](const QString& t) {
             frmFrontRebill& w = form<frmFrontRebill>();
             // The grid may already hold rows, so its count is remembered and compared, not
             // expected to be zero.
             const int shown = w.DataGrid1->rowCount();
             w.txtRoomSearch->setText(t);
             w.txtRoomSearch_KeyPress();
             EXPECT_EQ(w.DataGrid1->rowCount(), shown);
         }},
        {"service transfer, listing", "Room No",
         [&](const QString& t) {
             frmServiceUpdate& w = form<frmServiceUpdate>();
             w.txtRoom->setText(t);
             w.txtRoom_KeyDown();
             w.txtdate1_KeyDown();
             // A refused room lists nothing, whereas room 124 lists two lines in the next step.
             EXPECT_EQ(w.lstVwService->topLevelItemCount(), 0);
         }},
        {"service transfer, update", "Room No",
         [&](const QString& t) {
             frmServiceUpdate& w = form<frmServiceUpdate>();
             w.txtRoom->setText(QStringLiteral("124"));
             w.txtRoom_KeyDown();
             w.txtdate1_KeyDown();
             EXPECT_EQ(w.lstVwService->topLevelItemCount(), 2);
             // The two lines of room 124 are unticked before the box is changed, so the window
             // holds a pending edit for a real room. Saving must judge the text now in the box,
             // not the room listed earlier.
             for (int i = 0; i < w.lstVwService->topLevelItemCount(); ++i)
                 w.lstVwService->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
             w.txtRoom->setText(t);
             prompts.clear();
             w.cmdSave_Click();
         }},
        {"service modify, room search", "Room #",
         [&](const QString& t) {
             frmServiceUpdateGuest& w = form<frmServiceUpdateGuest>();
             w.TextRoomNo->setText(t);
             w.cmdShow_Click();
             EXPECT_EQ(w.MSFlexGridSearch->rowCount(), 0);
         }},
    };
    // Taken once, before the loops, so a write made by any step shows in that step and stays
    // visible in the later ones.
    const QString before = written();
    // Each text tempts a lenient reader in its own way: leading digits that name a room in house
    // (124, 201) or not (12), an exponent, the words for special floating-point values, a sign,
    // commas, a decimal and a number past the limit. With 11 texts and 12 steps the body runs 132
    // times.
    const char* const typed[] = {"124abc", "201abc", "12abc", "1e18", "abc", "NaN", "inf", "-5", "1,5,0", "2.5", "40000"};
    for (const char* t : typed) {
        for (const Step& s : steps) {
            SCOPED_TRACE(std::string(s.window) + ": " + t);
            // Steps without a preparing look-up do not clear the prompts themselves, so messages
            // of the step before are dropped here.
            prompts.clear();
            s.act(QString::fromLatin1(t));
            // Comparing the whole list demands exactly one message: silence fails, and so does a
            // second prompt after the refusal.
            EXPECT_EQ(prompts.texts(), QStringList{refusal(s.box)});
            EXPECT_EQ(written(), before);
        }
    }
    // The same boxes holding a room, with blanks around it, are read.
    frmGroupCheckout& w = lookUpGroup(QStringLiteral(" 201 "));
    // Group 77 comes from the stay in room 201, which shows that the padded text was used for the
    // look-up.
    EXPECT_EQ(w.txtGroupNo->text(), "77");
    frmServiceUpdateGuest& m = form<frmServiceUpdateGuest>();
    m.TextRoomNo->setText(QStringLiteral(" 124"));
    prompts.clear();
    m.cmdShow_Click();
    EXPECT_EQ(prompts.texts(), QStringList{});
    // The two rows are the charge and the payment posted to room 124 in prepare().
    EXPECT_EQ(m.MSFlexGridSearch->rowCount(), 2);
}
