// Group Folio's booking of folio numbers, and the two group check-out
// pickers as the service entry form uses them.

#include "formfixture.h"
#include "support/storedrows.h"
#include "folio/foliobooking.h"
#include "folio/windows/frmgroupfolio.h"
#include "folio/windows/frmgroupsubdue.h"
#include "folio/windows/frmnewmasterroom.h"
#include "desktop/entry.h"
#include "support/windowtest.h"
#include "support/storedrows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QCoreApplication>
#include <QHeaderView>
#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QApplication>
#include <QMainWindow>

using namespace hotel;
using namespace hotel::folio;

class GroupFolio : public FolioTest {
protected:
    void prepare() override
    {
        FolioTest::prepare();
        for (int f : {500, 300, 400})
            database().exec("INSERT INTO tblFolio(Roomno, Regno, Rcard, Booked) VALUES(?, '0', '0', 0)", {f});
    }
    QString regnoOf(int folio)
    {
        return variantText(database().scalar("SELECT Regno FROM tblFolio WHERE Roomno = ?", {folio}));
    }
};

TEST_F(GroupFolio, OpensForAReservationWithItsBookedFolio)
{
    windows::open(QStringLiteral("frmGroupFolio"), QString());
    EXPECT_EQ(shownMessagesOf(prompts), QStringList({"Warning: Please, select a reservation ...!!!"}));
    EXPECT_EQ(forms::findInstance(typeid(frmGroupFolio)), nullptr);

    database().exec("UPDATE tblFolio SET Regno = '00001234', Booked = 1 WHERE Roomno = 400");
    windows::open(QStringLiteral("frmGroupFolio"), QStringLiteral("00001234"));
    frmGroupFolio& g = form<frmGroupFolio>();
    EXPECT_EQ(g.lblResNo->text(), "00001234");
    EXPECT_EQ(g.cboFolio->currentText(), "400");
    ASSERT_EQ(g.cboFolio->count(), 2);  // the free ones, ascending
    EXPECT_EQ(g.cboFolio->itemText(0), "300");
    EXPECT_EQ(g.cboFolio->itemText(1), "500");
}

TEST_F(GroupFolio, SavesOnlyAFreeOrItsOwnFolio)
{
    database().exec("UPDATE tblFolio SET Regno = '00009999', Rcard = '202612150300', Booked = 1 WHERE Roomno = 500");
    windows::open(QStringLiteral("frmGroupFolio"), QStringLiteral("00001234"));
    frmGroupFolio& g = form<frmGroupFolio>();
    struct Case {
        const char* box;
        const char* message;
    } cases[] = {
        {"", "Warning: Please, select a room ...!!!"},
        {"300", "Message: Folio has been saved ...!!!"},
        {"300", "Message: Folio has been saved ...!!!"},  // its own folio again
        {"500", "Warning: Folio 500 is booked by another reservation ...!!!"},
        {"777", "Warning: 777 is not a folio number ...!!!"},
        {"abc", "Message: Folio must be a number from 1 to 32767, without decimals ...!!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        prompts.clear();
        g.cboFolio->setEditText(c.box);
        g.cmdSave_Click();
        EXPECT_EQ(shownMessagesOf(prompts), QStringList({c.message}));
    }
    EXPECT_EQ(regnoOf(300), "00001234");
    EXPECT_EQ(regnoOf(500), "00009999");
    EXPECT_EQ(variantText(database().scalar("SELECT Rcard FROM tblFolio WHERE Roomno = 500")), "202612150300");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblFolio"), 3);
}

TEST_F(GroupFolio, CancelFreesTheFolioAndTheListIsReadAtTheNextOpening)
{
    database().exec("UPDATE tblFolio SET Regno = '00001234', Rcard = '202612150400', Booked = 1 WHERE Roomno = 400");
    windows::open(QStringLiteral("frmGroupFolio"), QStringLiteral("00001234"));
    frmGroupFolio& g = form<frmGroupFolio>();
    g.cmdCancel_Click();
    EXPECT_EQ(prompts.lastText(), "Folio has been canceled ...!!!");
    const RecordSet rs = row("tblFolio", "Roomno = 400");
    EXPECT_EQ(rs.text("Regno"), "0");
    EXPECT_EQ(rs.text("Rcard"), "0");
    EXPECT_EQ(rs.integer("Booked"), 0);
    EXPECT_EQ(g.cboFolio->count(), 2);  // not refreshed while open
    g.cmdClose_Click();
    windows::open(QStringLiteral("frmGroupFolio"), QStringLiteral("00001234"));
    EXPECT_EQ(form<frmGroupFolio>().cboFolio->count(), 3);
}

// The clerk's keys: a folio typed into the box, the box left every way
// (each leaves the text as typed and says nothing), then "&Save Filio" and
// "&Folio Cancel" pressed by their letters; each row read back whole.
TEST_F(GroupFolio, TheBoxAndItsButtonsByKeys)
{
    database().exec("UPDATE tblFolio SET Regno = '00009999', Rcard = '202612150400', Booked = 1 WHERE Roomno = 400");
    windows::open(QStringLiteral("frmGroupFolio"), QStringLiteral("00001234"));
    frmGroupFolio& g = form<frmGroupFolio>();
    QLineEdit* box = g.cboFolio->lineEdit();
    const auto type = [&](const char* text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QString::fromLatin1(text));
    };
    const auto whole = [&](int folio) {
        return test::storedRows(database(), "SELECT Roomno, Regno, Rcard, Booked FROM tblFolio WHERE Roomno = ?",
                                {folio});
    };

    struct Leave {
        const char* how;
        std::function<void()> leave;
    } leaves[] = {
        {"Tab", [&] { QTest::keyClick(box, Qt::Key_Tab); }},
        {"Shift+Tab", [&] { QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"Enter", [&] { QTest::keyClick(box, Qt::Key_Return); }},
        {"click elsewhere", [&] { QTest::mouseClick(g.lblResNo, Qt::LeftButton); g.cmdClose->setFocus(); }},
    };
    for (const Leave& l : leaves) {
        SCOPED_TRACE(l.how);
        prompts.clear();
        type("12abc");
        l.leave();
        test::settle();
        EXPECT_TRUE(shownMessagesOf(prompts).isEmpty()) << shownMessagesOf(prompts).join('|').toStdString();
        EXPECT_EQ(g.cboFolio->currentText(), "12abc");
    }

    const QString refused = "Message: Folio must be a number from 1 to 32767, without decimals ...!!!";
    struct Case {
        const char* typed;
        Qt::Key letter;
        QString message;
        int folio;          // the row read back after the press
        const char* stored;
    } cases[] = {
        {"", Qt::Key_S, "Warning: Please, select a room ...!!!", 300, "roomno=300 | regno=0 | rcard=0 | booked=0"},
        {"12abc", Qt::Key_S, refused, 300, "roomno=300 | regno=0 | rcard=0 | booked=0"},
        {"32768", Qt::Key_S, refused, 300, "roomno=300 | regno=0 | rcard=0 | booked=0"},
        {"300", Qt::Key_S, "Message: Folio has been saved ...!!!", 300, "roomno=300 | regno=00001234 | rcard=0 | booked=1"},
        {"", Qt::Key_F, "Warning: Please, select a room ...!!!", 300, "roomno=300 | regno=00001234 | rcard=0 | booked=1"},
        {"abc", Qt::Key_F, refused, 300, "roomno=300 | regno=00001234 | rcard=0 | booked=1"},
        // Cancel asks nothing of who holds the folio: a stay in it loses its card too.
        {"400", Qt::Key_F, "Message: Folio has been canceled ...!!!", 400, "roomno=400 | regno=0 | rcard=0 | booked=0"},
        {"300", Qt::Key_F, "Message: Folio has been canceled ...!!!", 300, "roomno=300 | regno=0 | rcard=0 | booked=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.letter == Qt::Key_S ? " Save" : " Cancel"));
        prompts.clear();
        type(c.typed);
        test::pressAccessLetter(*box, c.letter);
        EXPECT_EQ(shownMessagesOf(prompts), QStringList({c.message}));
        EXPECT_EQ(whole(c.folio), QStringList({QString::fromLatin1(c.stored)}));
        EXPECT_TRUE(g.isVisible());  // the dialog stays open
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblFolio"), 3);
}

using GroupPickers = ServiceFormTest;

TEST_F(GroupPickers, TheNewMasterRoomIsTheLastTickedSubRoom)
{
    frmservice& f = service();
    frmNewMasterRoom& m = form<frmNewMasterRoom>();
    for (const char* room : {"103", "105 ", "10712"}) {
        auto* item = new QListWidgetItem(QString::fromLatin1(room), m.lstNewSubroom);
        item->setCheckState(Qt::Unchecked);
    }
    m.lstNewSubroom->item(2)->setCheckState(Qt::Checked);
    m.lstNewSubroom->item(0)->setCheckState(Qt::Checked);
    m.lstNewSubroom_Click();
    EXPECT_EQ(m.txtNewMasterRoom->text(), "10712");  // whole, not the room 1071
    m.lstNewSubroom->item(2)->setCheckState(Qt::Unchecked);
    m.lstNewSubroom_Click();
    EXPECT_EQ(m.txtNewMasterRoom->text(), "103");
    m.lstNewSubroom->item(0)->setCheckState(Qt::Unchecked);
    m.lstNewSubroom_Click();
    EXPECT_EQ(m.txtNewMasterRoom->text(), "103");  // unticking keeps it
    m.chkNewMTransfer->setChecked(true);
    m.cmdNewMOk_Click();
    EXPECT_TRUE(m.isHidden());
    EXPECT_EQ(forms::findInstance(typeid(frmNewMasterRoom)), &m);  // kept loaded for the check-out
    EXPECT_TRUE(f.optCounterMaster->isChecked());
    EXPECT_FALSE(f.cmdCheckoutMaster->isHidden());
    EXPECT_TRUE(f.cmdCheckoutMaster->isEnabled());
    EXPECT_TRUE(f.cmdCheckOut->isHidden());
    EXPECT_EQ(f.focusTarget(), f.cmdCheckoutMaster);
    m.cmdNewMCancel_Click();
    EXPECT_EQ(forms::findInstance(typeid(frmNewMasterRoom)), nullptr);
}

// The picker as the clerk works it: a sub room ticked by a click on its
// line's box and another by the space bar, the last ticked in list order
// taken, the transfer ticked by its box, Ok by its letter.
TEST_F(GroupPickers, TheNewMasterRoomIsTickedByClickAndKeyAndOkByItsLetter)
{
    frmservice& f = service();
    QMainWindow main;
    test::showWorkingArea(main);
    frmNewMasterRoom& m = form<frmNewMasterRoom>();
    m.show();
    for (const char* room : {"103", "105"}) {
        auto* item = new QListWidgetItem(QString::fromLatin1(room), m.lstNewSubroom);
        item->setCheckState(Qt::Unchecked);
    }
    test::settle();
    QListWidget* list = m.lstNewSubroom;
    const QRect second = list->visualItemRect(list->item(1));
    // The tick box stands at the line's left.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(second.left() + second.height() / 2, second.center().y()));
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(m.txtNewMasterRoom->text(), "105");
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(m.txtNewMasterRoom->text(), "105");  // the later line in list order
    QTest::mouseClick(m.chkNewMTransfer, Qt::LeftButton);
    EXPECT_TRUE(m.chkNewMTransfer->isChecked());
    QTest::keyClick(m.chkNewMTransfer, Qt::Key_O, Qt::AltModifier);
    QTest::qWait(250);  // a button's letter clicks it animated
    EXPECT_TRUE(m.isHidden());
    EXPECT_TRUE(f.optCounterMaster->isChecked());
    EXPECT_TRUE(f.cmdCheckoutMaster->isEnabled());
    EXPECT_TRUE(prompts.shown().isEmpty());
    m.cmdNewMCancel_Click();
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// A rent to set that reads as none is refused at the picker's Ok, naming the
// box and keeping the picker: taken as no rent, the group would move with
// its old rent and no word. A rent that reads goes on to the check-out.
// Without the transfer the rent counts for nothing and holds up no Ok.
TEST_F(GroupPickers, ARentToSetIsReadWholeAtTheOk)
{
    frmservice& f = service();
    frmNewMasterRoom& m = form<frmNewMasterRoom>();
    m.show();
    m.chkNewSetRRent->setChecked(true);
    m.txtNewRRentSet->setText(QStringLiteral("abc"));
    m.cmdNewMOk_Click();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_TRUE(m.isHidden());
    EXPECT_TRUE(f.optCounterMaster->isChecked());
    m.show();
    m.chkNewMTransfer->setChecked(true);
    m.chkNewSetRRent->setChecked(true);
    for (const char* typed : {"abc", "45OO", ""}) {
        SCOPED_TRACE(typed);
        m.txtNewRRentSet->setText(QString::fromLatin1(typed));
        m.cmdNewMOk_Click();
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_TRUE(prompts.lastText().contains("Room Rent")) << prompts.lastText().toStdString();
        EXPECT_FALSE(m.isHidden());
        prompts.clear();
    }
    m.txtNewRRentSet->setText(QStringLiteral("4500"));
    m.cmdNewMOk_Click();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(m.isHidden());
    EXPECT_EQ(entry::typedPeek(m.txtNewRRentSet), Money::fromTaka(4500));
    m.cmdNewMCancel_Click();
}

TEST_F(GroupPickers, ADueTakenFromTheListGoesToThePostingTab)
{
    frmservice& f = service();
    f.SSTab1->setCurrentIndex(2);
    f.cmdCheckOut->setEnabled(true);
    f.cmdCheckoutMaster->setEnabled(true);
    frmGroupSubDue d;
    d.setDues({{"205", "1500.50"}, {"101", "20.00"}});
    EXPECT_EQ(d.windowTitle(), "Group Sub Room  Due");
    EXPECT_EQ(d.msfgGroupSubDue->item(1, 0)->text(), "2");
    d.msfgGroupSubDue->setCurrentCell(0, 1);
    d.msfgGroupSubDue_DblClick();
    EXPECT_EQ(f.Text2->text(), "205");
    EXPECT_EQ(f.Text11->text(), "1500.50");
    // Looked up as Enter in the room box does: the guest is on the tab; the
    // focus waits in the room box.
    EXPECT_TRUE(f.Text3->toPlainText().contains("ANNA")) << qPrintable(f.Text3->toPlainText());
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_TRUE(f.cmdSave->isEnabled());
    EXPECT_FALSE(f.cmdCheckOut->isEnabled());
    EXPECT_FALSE(f.cmdCheckoutMaster->isEnabled());
    EXPECT_EQ(f.focusTarget(), f.Text2);
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
}

// The dues list shows every room and amount whole, its columns inside the
// list: a due of millions as much as one of tens.
TEST_F(GroupPickers, TheDuesListShowsEveryDueWhole)
{
    frmGroupSubDue d;
    d.setDues({{"202", "8602.50"}, {"203", "1234567.50"}, {"1204", "10.00"}});
    d.show();
    QCoreApplication::processEvents();
    QTableWidget* grid = d.msfgGroupSubDue;
    QHeaderView* h = grid->horizontalHeader();
    for (int c = 0; c < grid->columnCount(); ++c) {
        for (int r = 0; r < 3; ++r) {
            SCOPED_TRACE(r);
            const QTableWidgetItem* it = grid->item(r, c);
            ASSERT_NE(it, nullptr);
            EXPECT_LE(grid->fontMetrics().horizontalAdvance(it->text()), h->sectionSize(c)) << it->text().toStdString();
        }
    }
    EXPECT_EQ(grid->item(1, 2)->text(), "1234567.50");
    EXPECT_LE(h->sectionViewportPosition(2) + h->sectionSize(2), grid->viewport()->width() + 1);
    d.cmdClose_Click();
}

TEST_F(GroupPickers, OkDisablesTheCheckOutButtonsAndCloseLeavesThem)
{
    frmservice& f = service();
    f.cmdCheckOut->setEnabled(true);
    f.cmdCheckoutMaster->setEnabled(true);
    {
        frmGroupSubDue d;
        d.cmdClose_Click();
    }
    EXPECT_TRUE(f.cmdCheckOut->isEnabled());
    frmGroupSubDue d;
    d.cmdOk_Click();
    EXPECT_FALSE(f.cmdCheckOut->isEnabled());
    EXPECT_FALSE(f.cmdCheckoutMaster->isEnabled());
    EXPECT_TRUE(f.Text2->text().isEmpty());
}

// The folio typed by keys and the buttons reached by their access keys: the
// free folio booked to the reservation (its card kept), freed again, and
// the window closed.
TEST_F(GroupFolio, TheFolioByKeysIsBookedFreedAndTheWindowClosed)
{
    windows::open(QStringLiteral("frmGroupFolio"), QStringLiteral("00001234"));
    frmGroupFolio& g = form<frmGroupFolio>();
    QApplication::setActiveWindow(g.window());
    g.cboFolio->setFocus();
    QTest::keyClicks(g.cboFolio, "300");
    prompts.clear();
    QTest::keyClick(g.cboFolio, Qt::Key_S, Qt::AltModifier);
    QTest::qWait(250);  // a button's letter clicks it animated
    EXPECT_EQ(shownMessagesOf(prompts), QStringList({"Message: Folio has been saved ...!!!"}));
    EXPECT_EQ(test::storedRows(database(), "SELECT Roomno, Regno, Rcard, Booked FROM tblFolio ORDER BY Roomno"),
              QStringList({"roomno=300 | regno=00001234 | rcard=0 | booked=1", "roomno=400 | regno=0 | rcard=0 | booked=0",
                           "roomno=500 | regno=0 | rcard=0 | booked=0"}));
    prompts.clear();
    QTest::keyClick(g.cboFolio, Qt::Key_F, Qt::AltModifier);
    QTest::qWait(250);  // a button's letter clicks it animated
    EXPECT_EQ(shownMessagesOf(prompts), QStringList({"Message: Folio has been canceled ...!!!"}));
    EXPECT_EQ(test::storedRows(database(), "SELECT Roomno, Regno, Rcard, Booked FROM tblFolio WHERE Roomno = 300"),
              QStringList({"roomno=300 | regno=0 | rcard=0 | booked=0"}));
    QTest::keyClick(g.cboFolio, Qt::Key_L, Qt::AltModifier);
    QTest::qWait(250);  // a button's letter clicks it animated
    EXPECT_EQ(forms::findInstance(typeid(frmGroupFolio)), nullptr);
}
