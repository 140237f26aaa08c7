// The banquet master windows as staff drive them.

#include "banquetfixture.h"

#include "banquets/masters.h"
#include "banquets/windows/frmfuncom.h"
#include "banquets/windows/frmfunmenu.h"
#include "banquets/windows/frmhallmenutype.h"
#include "banquets/windows/frmnewfunmanu.h"
#include "desktop/formkit.h"
#include "desktop/forms.h"
#include "desktop/reportlaunch.h"
#include "support/listlocks.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace hotel;
using namespace hotel::banquets;

class MasterWindowTest : public BanquetTest {
protected:
    void prepare() override
    {
        BanquetTest::prepare();
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
    }
    void TearDown() override
    {
        report::closePreviews();
        forms::unloadAll();
        BanquetTest::TearDown();
    }
};

TEST_F(MasterWindowTest, AnItemIsEnteredUnderTheProposedCodeAndRefusedWithoutARate)
{
    frmfunmenu& f = hotel::test::openForm<frmfunmenu>();
    f.cboItemType->setCurrentIndex(f.cboItemType->findText("FOOD"));
    f.cboItemType_Enter();
    EXPECT_EQ(f.txtItemCode->text(), "FN00004");
    f.txtItemName->setText("fish curry");
    f.txtItemName_Enter();
    EXPECT_EQ(f.txtItemName->text(), "FISH CURRY");
    f.txtRate->setText("abc");
    f.txtRate_Enter();
    EXPECT_EQ(prompts.lastText(), "Item rate must be numeric");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Please enter data in all fields");
    f.txtRate->setText("350");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Records have been saved successfully");
    EXPECT_EQ(database().scalar("SELECT itemname FROM tblfunmenu WHERE itemcode = 'FN00004'").toString(), "FISH CURRY");
    f.cmdReport_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptFunMenu.rpt");

    // In edit mode Enter in the type box goes on to the name only once an
    // item is chosen; with none it stays where it is.
    f.cmdEdit_Click();
    ASSERT_TRUE(f.txtItemCode->text().isEmpty());
    f.cboItemType->setFocus();
    f.cboItemType_Enter();
    EXPECT_EQ(f.focusWidget(), f.cboItemType);
    f.cboItemCode->setEditText("FN00004");
    f.cboItemType->setFocus();
    f.cboItemType_Enter();
    EXPECT_EQ(f.focusWidget(), f.txtItemName);
}

// Function Menu Entry opens empty, also right after a hall was entered
// (its rent item then has the first code): its code list is filled without
// loading any item into the boxes.
TEST_F(MasterWindowTest, TheItemFormOpensEmptyAfterAHallWasEntered)
{
    database().exec("DELETE FROM tblfunmenu");
    frmHallMenuType& h = hotel::test::openForm<frmHallMenuType>();
    h.showSection(0);
    h.hallBoxes[1]->setText("GRAND HALL");
    h.hallBoxes[2]->setText("FIRST FLOOR");
    h.hallBoxes[3]->setText("5000");
    h.hallBoxes[4]->setText("300");
    h.hallBoxes[5]->setText("NIL");
    h.cmdSave_Click();
    ASSERT_EQ(count("SELECT COUNT(*) FROM tblfunmenu WHERE itemtype = 'HALL ROOM'"), 1);
    frmfunmenu& f = hotel::test::openForm<frmfunmenu>();
    EXPECT_EQ(f.cboItemCode->count(), 1);
    EXPECT_TRUE(f.cboItemCode->currentText().isEmpty());
    for (QLineEdit* e : {f.txtItemCode, f.txtItemName, f.txtRate})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString() << ": " << e->text().toStdString();
    // Choosing the code still loads its item.
    f.cboItemCode->setEditText(f.cboItemCode->itemText(0));
    EXPECT_EQ(f.txtItemName->text(), "GRAND HALL");
}

TEST_F(MasterWindowTest, ACompanyIsSavedAndADuplicateNameRefused)
{
    frmfuncom& f = hotel::test::openForm<frmfuncom>();
    f.cmdNew_Click();
    EXPECT_EQ(f.txt[0]->text(), "HA00001");
    f.txt[1]->setText("ACME EVENTS");
    f.txt[2]->setText("GULSHAN");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "The record have been saved successfully");
    f.cmdNew_Click();
    f.txt[1]->setText(" ACME EVENTS");
    f.txt[2]->setText("BANANI");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "This company name already exist, please check the company list...!!!");
    f.cmdEdit_Click();
    f.txt[0]->setText("ha00001");
    f.setdata();
    EXPECT_EQ(f.txt[0]->text(), "HA00001");
    EXPECT_EQ(f.cmdEdit->text(), "Update");
    f.txt[2]->setText("MOTIJHEEL");
    f.cmdEdit_Click();
    EXPECT_EQ(prompts.lastText(), "Company information updated successfully");
    EXPECT_EQ(database().scalar("SELECT addr FROM tblfuncom WHERE comid = 'HA00001'").toString(), "MOTIJHEEL");
    f.cmdReport_Click();
    EXPECT_EQ(report::lastRequest().windowTitle, "Eompany List");
}

TEST_F(MasterWindowTest, AHallIsSavedWithItsItemAndASetMenuNamedAfterItIsSaved)
{
    frmHallMenuType& h = hotel::test::openForm<frmHallMenuType>();
    h.showSection(0);
    EXPECT_EQ(h.hallBoxes[0]->text(), "HI0001");
    h.hallBoxes[1]->setText("GRAND HALL");
    h.hallBoxes[2]->setText("FIRST FLOOR");
    h.hallBoxes[3]->setText("5000/-");
    h.hallBoxes[4]->setText("300");
    h.hallBoxes[5]->setText("NIL");
    h.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "The record have been saved successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunmenu WHERE itemtype = 'HALL ROOM' AND exCode = 'HI0001'"), 1);
    h.showSection(1);
    h.menuBoxes[1]->setText("Menu 01");
    h.menuBoxes[2]->setText("DELUXE");
    h.menuBoxes[3]->setText("NIL");
    h.cmdSave_Click();
    EXPECT_FALSE(h.cmdEdit->isEnabled());
    h.cmdModify_Click();
    h.cboMenuId->setEditText("MI0077");
    h.menuBoxes[1]->setText("Menu 77");
    h.cmdEdit_Click();
    EXPECT_EQ(prompts.lastText(), "No record found with this ID");
    h.cmdEdit_Click();
    EXPECT_EQ(prompts.lastText(), "Please select a data to update ...!!!");

    frmNewFunManu& m = hotel::test::openForm<frmNewFunManu>();
    EXPECT_EQ(m.cboHallName->findText("GRAND HALL"), 0);
    m.cboHallName->setEditText("GRAND HALL");
    m.cboManuName->setEditText("Menu 01");
    m.prcCheckSetMenuName();
    EXPECT_EQ(m.cboHallManuName->currentText(), "GRAND HALL(Menu 01)");
    m.cboItemName->setEditText("DINNER BUFFET");
    m.cboType->setEditText("MAIN");
    m.prcAddMenuLine();
    m.cboItemName->setEditText("SOFT DRINKS");
    m.prcAddMenuLine();
    EXPECT_EQ(m.msfGridMultiBooking->rowCount(), 2);
    m.txtTotalPrice->setText("950");
    m.cmdadd_Click();
    EXPECT_EQ(prompts.lastText(), "Total 2 rows are effected...");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblFunSetManu"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunmenu WHERE itemname = 'GRAND HALL(Menu 01)' AND itemtype = 'FOOD'"), 1);
    // Update is offered for a set menu loaded by Manu Edit only.
    m.cmdRefresh_Click();
    EXPECT_FALSE(m.cmdUpdate->isEnabled());
    m.cmdManuEdit_Click();
    m.cboHallName->setEditText("GRAND HALL");
    m.cboManuName->setEditText("Menu 01");
    m.prcCheckSetMenuName();
    EXPECT_FALSE(m.setMenuCode().isEmpty());
    EXPECT_EQ(m.msfGridMultiBooking->rowCount(), 2);
    m.txtTotalPrice->setText("1000");
    m.cmdUpdate_Click();
    EXPECT_EQ(money("SELECT rate FROM tblfunmenu WHERE itemname = 'GRAND HALL(Menu 01)'"), Money::fromTaka(1000));
}

// A new set menu's name, once accepted, locks the name box and the hall and
// menu-number lists: they stay enabled and in the Tab order but take no
// change, so every line entered is the accepted menu's; Manu Edit unlocks
// the two lists and Refresh all three.
TEST_F(MasterWindowTest, ASetMenusAcceptedNameLocksItsListsWithoutGreyingThem)
{
    frmNewFunManu& m = hotel::test::openForm<frmNewFunManu>();
    test::activateWindowOf(&m);
    m.cboHallName->setFocus();
    test::settle();
    QTest::keyClicks(m.cboHallName, "GRAND HALL");
    QTest::keyClick(m.cboHallName, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), "cboManuName");
    QTest::keyClicks(m.cboManuName, "Menu 05");
    QTest::keyClick(m.cboManuName, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(m.cboHallManuName->currentText(), "GRAND HALL(Menu 05)");
    auto setMenuLocksFocusName = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    // A locked list is still reached by Tab (and every one keeps its place in
    // the order: leaving the menu-number list sends the cursor to the dish
    // list, and the grid takes Shift+Tab itself, so those two ways are not
    // the clerk's).
    m.cboHallName->setFocus();
    test::settle();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    test::settle();
    EXPECT_EQ(setMenuLocksFocusName(), "cboManuName");
    for (QComboBox* list : {m.cboHallName, m.cboManuName, m.cboHallManuName}) {
        SCOPED_TRACE(list->objectName().toStdString());
        EXPECT_TRUE(list->isEnabled());
        EXPECT_TRUE(list->focusPolicy() & Qt::TabFocus);
        EXPECT_TRUE(formkit::listLocked(list));
        test::expectListRefusesEveryChange(list);
    }
    EXPECT_EQ(m.cboHallName->currentText(), "GRAND HALL");
    EXPECT_EQ(m.cboManuName->currentText(), "Menu 05");
    EXPECT_EQ(m.cboHallManuName->currentText(), "GRAND HALL(Menu 05)");

    m.cmdManuEdit_Click();
    for (QComboBox* list : {m.cboHallName, m.cboManuName})
        EXPECT_FALSE(formkit::listLocked(list)) << list->objectName().toStdString();
    EXPECT_TRUE(formkit::listLocked(m.cboHallManuName));
    m.cmdRefresh_Click();
    for (QComboBox* list : {m.cboHallName, m.cboManuName, m.cboHallManuName}) {
        EXPECT_TRUE(list->isEnabled());
        EXPECT_FALSE(formkit::listLocked(list)) << list->objectName().toStdString();
    }
}

// The price box opens at 0 and is emptied after each Save and Refresh, so
// a set menu saved with no price typed is refused and nothing is written; the
// same menu with its price is saved.
TEST_F(MasterWindowTest, ASetMenuWhosePriceWasNotTypedIsRefused)
{
    frmNewFunManu& m = hotel::test::openForm<frmNewFunManu>();
    // The form opens with the price 0; a reset empties the box.
    EXPECT_EQ(m.txtTotalPrice->text(), "0");
    m.cmdRefresh_Click();
    EXPECT_EQ(m.txtTotalPrice->text(), "");
    auto enterMenu = [&] {
        m.cboHallName->setEditText("GRAND HALL");
        m.cboManuName->setEditText("Menu 02");
        m.prcCheckSetMenuName();
        m.cboItemName->setEditText("DINNER BUFFET");
        m.cboType->setEditText("MAIN");
        m.prcAddMenuLine();
    };
    enterMenu();
    prompts.clear();
    m.cmdadd_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Total price should be numeric"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunmenu WHERE itemname = 'GRAND HALL(Menu 02)'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblFunSetManu"), 0);
    EXPECT_EQ(m.txtTotalPrice->text(), "");

    m.cmdRefresh_Click();
    EXPECT_EQ(m.txtTotalPrice->text(), "");
    enterMenu();
    m.txtTotalPrice->setText("1200");
    prompts.clear();
    m.cmdadd_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Total 1 rows are effected..."});
    EXPECT_EQ(money("SELECT rate FROM tblfunmenu WHERE itemname = 'GRAND HALL(Menu 02)'"), Money::fromTaka(1200));
    EXPECT_EQ(m.txtTotalPrice->text(), "");
}

// The hall's charge and persons are read whole at Save and at Update: a text
// that is no number is refused naming its box, which keeps the focus, and
// nothing is written; "5,000" is saved as five thousand.
TEST_F(MasterWindowTest, AHallChargeOrPersonsThatIsNoNumberIsRefusedNamingItsBox)
{
    frmHallMenuType& h = hotel::test::openForm<frmHallMenuType>();
    h.showSection(0);
    const struct {
        const char *charge, *persons, *box;
        NumberRange range;
    } cases[] = {{"5,000abc", "300", "Hall Charge", banquets::hallChargeRange()},
                 {"12abc", "300", "Hall Charge", banquets::hallChargeRange()},
                 {"/-", "300", "Hall Charge", banquets::hallChargeRange()},
                 {"5000", "3x", "Number of Person", banquets::hallPersonsRange()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charge + std::string(" / ") + c.persons);
        h.hallBoxes[1]->setText("GRAND HALL");
        h.hallBoxes[2]->setText("FIRST FLOOR");
        h.hallBoxes[3]->setText(QString::fromLatin1(c.charge));
        h.hallBoxes[4]->setText(QString::fromLatin1(c.persons));
        h.hallBoxes[5]->setText("NIL");
        prompts.clear();
        h.cmdSave_Click();
        EXPECT_EQ(prompts.texts(), QStringList{numberRefusal(QString::fromLatin1(c.box), c.range)});
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblHallName"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunmenu WHERE itemtype = 'HALL ROOM'"), 0);
    }
    // A hall without its name or details is told so first, whatever its
    // charge holds, and the focus goes to the name.
    for (int empty : {1, 2}) {
        SCOPED_TRACE(empty);
        h.hallBoxes[1]->setText("GRAND HALL");
        h.hallBoxes[2]->setText("FIRST FLOOR");
        h.hallBoxes[empty]->clear();
        h.hallBoxes[3]->setText("12abc");
        prompts.clear();
        h.cmdSave_Click();
        EXPECT_EQ(prompts.texts(), QStringList{"Please enter at least company name and address"});
        EXPECT_EQ(prompts.lastTitle(), "Incomplete Date");
        EXPECT_EQ(h.focusWidget(), h.hallBoxes[1]);
    }
    h.hallBoxes[1]->setText("GRAND HALL");
    h.hallBoxes[2]->setText("FIRST FLOOR");
    h.hallBoxes[3]->setText("5,000");
    h.hallBoxes[4]->setText("300");
    h.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "The record have been saved successfully");
    EXPECT_EQ(money("SELECT rate FROM tblfunmenu WHERE itemtype = 'HALL ROOM' AND exCode = 'HI0001'"),
              Money::fromTaka(5000));
}

// The set menu window's captions: the window, its heading and labels, the
// frame and headings of its grid, and its buttons.
TEST_F(MasterWindowTest, TheSetMenuWindowShowsItsCaptions)
{
    frmNewFunManu& m = hotel::test::openForm<frmNewFunManu>();
    EXPECT_EQ(m.windowTitle(), "Set Menu");
    QStringList labels;
    for (const QLabel* l : m.findChildren<QLabel*>())
        labels << l->text();
    for (const char* text : {"Set Menu Entry", "Hall Name", "Manu Number", "Item Name", "Item Type", "Select Manu",
                             "Total Price"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(text))) << text;
    EXPECT_EQ(m.FrameLines->title(), "Set Manu Information");
    EXPECT_TRUE(m.FrameLines->isAncestorOf(m.msfGridMultiBooking));
    QStringList columns;
    for (int i = 0; i < m.msfGridMultiBooking->columnCount(); ++i)
        columns << m.msfGridMultiBooking->horizontalHeaderItem(i)->text();
    EXPECT_EQ(columns, (QStringList{"Sl No.", "Hall Name", "Menu Number", "Item Name", "Type"}));
    QStringList buttons;
    for (const QPushButton* b : {m.cmdadd, m.cmdUpdate, m.cmdManuEdit, m.cmdpreview, m.cmdRefresh, m.cmdClose})
        buttons << b->text();
    EXPECT_EQ(buttons, (QStringList{"&Save", "&Update", "&Manu Edit", "&Preview", "&Refresh", "&Close"}));
}

// The hall and menu master's captions: the window and its heading, each
// section's heading and labels (each box under its label, top to bottom),
// the section buttons and the action buttons.
TEST_F(MasterWindowTest, TheHallAndMenuMasterShowsItsCaptions)
{
    frmHallMenuType& h = hotel::test::openForm<frmHallMenuType>();
    EXPECT_EQ(h.windowTitle(), "Company Information Entry");
    QStringList top;
    for (const QLabel* l : h.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        top << l->text();
    EXPECT_TRUE(top.contains("Hall Name, Menu Name, Menu Type Entry")) << top.join(" | ").toStdString();
    const struct {
        QFrame* frame;
        QStringList labels;
    } sections[] = {
        {h.FrameHallEntry,
         {"Hall Name Entry Form", "Hall ID", "Hall Name", "Hall Details", "Hall Charge", "Number of Person", "Remarks"}},
        {h.FrameMenuName, {"Menu Name Entry Form", "Menu ID", "Menu Name", "Menu Details", "Remarks"}},
        {h.FrameType, {"Type Name Entry Form", "Type ID", "Type Name", "Type Details", "Remarks"}},
    };
    for (const auto& s : sections) {
        QStringList labels;
        for (const QLabel* l : s.frame->findChildren<QLabel*>())
            labels << l->text();
        EXPECT_EQ(labels, s.labels) << s.frame->objectName().toStdString();
    }
    EXPECT_EQ(h.hallBoxes.size(), 6);
    EXPECT_EQ(h.menuBoxes.size(), 4);
    EXPECT_EQ(h.typeBoxes.size(), 4);
    QStringList buttons;
    for (const QPushButton* b : {h.cmdHallEntry, h.cmdMenuEntry, h.cmdMenuType, h.cmdNew, h.cmdSave, h.cmdEdit,
                                 h.cmdModify, h.cmdCancel, h.cmdComList, h.cmdExit})
        buttons << b->text();
    EXPECT_EQ(buttons, (QStringList{"Hall Entry", "Menu Entry", "Menu Type Entry", "New", "Save", "Update", "Modify",
                                    "Cancel", "Report", "Exit"}));
}

// Each section's id list, shown by Modify, lies exactly over its id box.
TEST_F(MasterWindowTest, EachIdListLiesOverItsSectionsIdBox)
{
    frmHallMenuType& h = hotel::test::openForm<frmHallMenuType>();
    const QList<QLineEdit*>* boxes[] = {&h.hallBoxes, &h.menuBoxes, &h.typeBoxes};
    QComboBox* lists[] = {h.cboHallId, h.cboMenuId, h.cboType};
    for (int section = 0; section < 3; ++section) {
        SCOPED_TRACE(section);
        h.showSection(section);
        h.cmdModify_Click();
        QApplication::processEvents();
        QComboBox* list = lists[section];
        QLineEdit* id = boxes[section]->first();
        ASSERT_TRUE(list->isVisible());
        EXPECT_EQ(list->parentWidget(), id->parentWidget());
        EXPECT_EQ(list->geometry(), id->geometry());
        // Drawn above the box it covers.
        EXPECT_GT(list->parentWidget()->children().indexOf(list), list->parentWidget()->children().indexOf(id));
        h.cmdCancel_Click();
    }
}

// Each id list, refilled as the clerk enters it after Modify, stands on no
// id: Down takes the first id and shows its record, a second Down the next.
TEST_F(MasterWindowTest, DownInAnIdListTakesItsIdsFromTheFirst)
{
    saveSection(database(), hallSection(), {"GRAND HALL", "FIRST FLOOR", "5000", "300", "NIL"});
    saveSection(database(), hallSection(), {"ROOF HALL", "TOP FLOOR", "3000", "100", "NIL"});
    saveSection(database(), menuNameSection(), {"Menu 01", "DELUXE", "NIL"});
    saveSection(database(), menuNameSection(), {"Menu 02", "PLAIN", "NIL"});
    saveSection(database(), menuTypeSection(), {"SOUP", "HOT", "NIL"});
    saveSection(database(), menuTypeSection(), {"DESSERT", "SWEET", "NIL"});
    frmHallMenuType& h = hotel::test::openForm<frmHallMenuType>();
    QApplication::setActiveWindow(h.window());
    const struct {
        QComboBox* list;
        const QList<QLineEdit*>* boxes;
        const char* first[2];
        const char* second[2];
    } cases[] = {{h.cboHallId, &h.hallBoxes, {"HI0001", "GRAND HALL"}, {"HI0002", "ROOF HALL"}},
                 {h.cboMenuId, &h.menuBoxes, {"MI0001", "Menu 01"}, {"MI0002", "Menu 02"}},
                 {h.cboType, &h.typeBoxes, {"TI0001", "SOUP"}, {"TI0002", "DESSERT"}}};
    for (int section = 0; section < 3; ++section) {
        SCOPED_TRACE(section);
        const auto& c = cases[section];
        h.showSection(section);
        QTest::mouseClick(h.cmdModify, Qt::LeftButton);
        QTest::mouseClick(c.list->lineEdit(), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), c.list);
        QTest::keyClick(c.list, Qt::Key_Down);
        EXPECT_EQ(c.list->currentText(), c.first[0]);
        EXPECT_EQ(c.boxes->at(0)->text(), c.first[0]);
        EXPECT_EQ(c.boxes->at(1)->text(), c.first[1]);
        QTest::keyClick(c.list, Qt::Key_Down);
        EXPECT_EQ(c.boxes->at(0)->text(), c.second[0]);
        EXPECT_EQ(c.boxes->at(1)->text(), c.second[1]);
        QTest::mouseClick(h.cmdCancel, Qt::LeftButton);
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// A hall's rent item chosen in the item master shows no type (its "HALL
// ROOM" is not in the list) and an Update of its rate keeps that type, so
// the hall master's next change still reaches its item; an ordinary item
// takes the type the list shows.
TEST_F(MasterWindowTest, AnItemWhoseTypeTheListLacksKeepsItsTypeThroughUpdate)
{
    ASSERT_EQ(saveSection(database(), hallSection(), {"GRAND HALL", "FIRST FLOOR", "5000", "300", "NIL"}).kind,
              MasterResult::Saved);
    const QString hallItem =
        database().scalar("SELECT itemcode FROM tblfunmenu WHERE exCode = 'HI0001'").toString();
    const struct {
        QString code;
        const char* chosenType;  // nullptr: the type box left as it shows
        const char* storedType;
    } cases[] = {{hallItem, nullptr, "HALL ROOM"}, {"FN00002", nullptr, "FOOD"}, {"FN00003", "OTHERS", "OTHERS"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        frmfunmenu& f = hotel::test::openForm<frmfunmenu>();
        f.cmdEdit_Click();
        f.cboItemCode->setEditText(c.code);
        ASSERT_EQ(f.txtItemCode->text(), c.code);
        if (c.chosenType)
            f.cboItemType->setCurrentIndex(f.cboItemType->findText(c.chosenType));
        f.txtRate->setText("6000");
        f.cmdEdit_Click();
        const RecordSet row = database().query("SELECT itemtype, rate FROM tblfunmenu WHERE itemcode = ?", {c.code});
        EXPECT_EQ(row.text("itemtype"), c.storedType);
        EXPECT_EQ(row.money("rate"), Money::fromTaka(6000));
        forms::unloadAll();
    }
    ASSERT_EQ(updateSection(database(), hallSection(), "HI0001", {"GRAND HALL A", "FIRST FLOOR", "7000", "300", "NIL"})
                  .kind,
              MasterResult::Updated);
    EXPECT_EQ(database().scalar("SELECT itemname FROM tblfunmenu WHERE itemcode = ?", {hallItem}).toString(),
              "GRAND HALL A");
}

// An item code typed by the keys with blanks around it is looked for
// without them: the item's row fills the boxes as its code typed bare does.
TEST_F(MasterWindowTest, AnItemCodeTypedWithBlanksAroundItLoadsItsItem)
{
    for (const char* typed : {"FN00002", " FN00002", "FN00002 "}) {
        SCOPED_TRACE(typed);
        frmfunmenu& f = hotel::test::openForm<frmfunmenu>();
        QApplication::setActiveWindow(f.window());
        f.cmdEdit_Click();
        f.cboItemCode->setFocus();
        QTest::keyClicks(f.cboItemCode, QString::fromLatin1(typed));
        EXPECT_EQ(f.txtItemCode->text(), "FN00002");
        EXPECT_EQ(f.txtItemName->text(),
                  database().scalar("SELECT itemname FROM tblfunmenu WHERE itemcode = 'FN00002'").toString());
        forms::unloadAll();
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// A set menu's lines edited in their cells as a clerk does: a click opens the
// editor on a line's dish, never on its serial; what is typed is kept without
// its blanks and Enter goes on to the next cell, from the type back to the
// hall of the same line; a cell typed in and left by a click on Save keeps
// what was typed; the saved lines carry the edits.
TEST_F(MasterWindowTest, ASetMenuLineIsEditedInItsCellsAndEnterMovesAlongTheLine)
{
    database().exec("INSERT INTO tblHallName VALUES ('HI0001', 'GRAND HALL', 'FLOOR', '5000', '300', 'NIL')");
    frmNewFunManu& m = hotel::test::openForm<frmNewFunManu>();
    QApplication::setActiveWindow(m.window());
    m.cboHallName->setEditText("GRAND HALL");
    m.cboManuName->setEditText("Menu 01");
    m.prcCheckSetMenuName();
    for (const char* dish : {"DINNER BUFFET", "SOFT DRINKS"}) {
        m.cboItemName->setEditText(dish);
        m.cboType->setEditText("MAIN");
        m.prcAddMenuLine();
    }
    QTableWidget* g = m.msfGridMultiBooking;
    const auto clickCell = [g](int row, int column) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, column)).center());
        test::settle();
    };
    const auto editor = [g] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); };

    clickCell(1, 0);
    EXPECT_EQ(editor(), nullptr);  // the serial takes no editing
    EXPECT_EQ(formkit::cell(g, 1, 0), "2");

    clickCell(1, 3);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), "SOFT DRINKS");
    EXPECT_EQ(editor()->selectedText(), "SOFT DRINKS");  // to be typed over
    QTest::keyClicks(editor(), "  MINERAL WATER ");
    QTest::keyClick(editor(), Qt::Key_Return);
    test::settle();
    EXPECT_EQ(formkit::cell(g, 1, 3), "MINERAL WATER");
    EXPECT_EQ(g->currentColumn(), 4);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), "MAIN");
    QTest::keyClick(editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor(), "DRINKS");
    QTest::keyClick(editor(), Qt::Key_Return);
    test::settle();
    EXPECT_EQ(g->currentRow(), 1);
    EXPECT_EQ(g->currentColumn(), 1);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), "GRAND HALL");
    // Typed and left by a click on Save, without Enter: kept all the same.
    QTest::keyClick(editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor(), " TERRACE ");

    m.txtTotalPrice->setText("950");
    QTest::mouseClick(m.cmdadd, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(prompts.lastText(), "Total 2 rows are effected...");
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT fldSin, fldHallName, filSingleItemName, fldItemType FROM tblFunSetManu "
                               "ORDER BY fldSin",
                               {}),
              (QStringList{"fldsin=1 | fldhallname=GRAND HALL | filsingleitemname=DINNER BUFFET | flditemtype=MAIN",
                           "fldsin=2 | fldhallname=TERRACE | filsingleitemname=MINERAL WATER | flditemtype=DRINKS"}));
}

// Update, Refresh and Delete each bring the item form back as it opens: the
// focus in the type box, the boxes empty, Save on, Edit again, Delete off, the
// code list hidden and holding the codes stored now, none once the one item
// left is deleted.
TEST_F(MasterWindowTest, UpdateRefreshAndDeleteEachBringTheItemFormBackAsItOpens)
{
    database().exec("DELETE FROM tblfunmenu WHERE itemcode <> 'FN00001'");
    const struct {
        const char* action;
        QStringList codesAfter;
    } cases[] = {{"Update", {"FN00001"}}, {"Refresh", {"FN00001"}}, {"Delete", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        frmfunmenu& f = hotel::test::openForm<frmfunmenu>();
        QApplication::setActiveWindow(f.window());
        hotel::test::settle();
        QTest::mouseClick(f.cmdEdit, Qt::LeftButton);
        ASSERT_TRUE(f.cboItemCode->hasFocus());
        QTest::keyClicks(f.cboItemCode->lineEdit(), "FN00001");
        ASSERT_EQ(f.txtItemName->text(), "HALL RENT BANQUET");
        QTest::keyClick(f.cboItemCode, Qt::Key_Return);
        ASSERT_TRUE(f.txtItemName->hasFocus());
        if (QLatin1String(c.action) == QLatin1String("Update")) {
            QTest::keyClick(f.txtItemName, Qt::Key_Return);
            QTest::keyClick(f.txtRate, Qt::Key_Return);
            ASSERT_TRUE(f.cmdEdit->hasFocus());
            QTest::keyClick(f.cmdEdit, Qt::Key_Space);
        } else if (QLatin1String(c.action) == QLatin1String("Refresh")) {
            QTest::mouseClick(f.cmdRefresh, Qt::LeftButton);
        } else {
            prompts.answer(ui::Answer::Yes);
            QTest::mouseClick(f.Cmddelete, Qt::LeftButton);
            EXPECT_EQ(prompts.texts(), QStringList{"Do you want to delete this item...???"});
        }
        hotel::test::settle();
        EXPECT_TRUE(f.cboItemType->hasFocus());
        EXPECT_EQ(f.cboItemType->currentIndex(), -1);
        for (QLineEdit* e : {f.txtItemCode, f.txtItemName, f.txtRate})
            EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
        EXPECT_TRUE(f.cmdSave->isEnabled());
        EXPECT_EQ(f.cmdEdit->text(), "Edit");
        EXPECT_FALSE(f.Cmddelete->isEnabled());
        EXPECT_TRUE(f.cboItemCode->isHidden());
        QStringList codes;
        for (int i = 0; i < f.cboItemCode->count(); ++i)
            codes << f.cboItemCode->itemText(i);
        EXPECT_EQ(codes, c.codesAfter);
        EXPECT_EQ(f.cboItemCode->currentText(), "");
        prompts.clear();
        forms::unloadAll();
    }
}

// A stored set menu whose second grid line was skipped at Save (its hall
// emptied) keeps the serials 1 and 3: Manu Edit, the hall and the menu
// number typed and confirmed by Enter, loads the lines under their stored
// serials and Update writes them back under the same code and serials.
// Confirming the menu number of a name already stored asks nothing else than
// its warning, and resets the entry.
TEST_F(MasterWindowTest, ASetMenuLoadedByTheKeysKeepsItsStoredSerialsThroughUpdate)
{
    const QString name = setMenuName("GRAND HALL", "Menu 01");
    const MasterResult saved = saveSetMenu(database(), name,
                                           {{"GRAND HALL", "Menu 01", "SOUP", "STARTER"},
                                            {"", "Menu 01", "SKIPPED", "X"},
                                            {"GRAND HALL", "Menu 01", "RICE", "MAIN"}},
                                           "950");
    ASSERT_EQ(saved.kind, MasterResult::Saved);
    frmNewFunManu& m = hotel::test::openForm<frmNewFunManu>();
    test::activateWindowOf(&m);
    const auto typeAndEnter = [](QComboBox* box, const char* text) {
        box->setFocus();
        QTest::keyClicks(box, text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        test::settle();
    };

    // A new entry of the stored name: the warning, then the boxes emptied.
    prompts.clear();
    typeAndEnter(m.cboHallName, "GRAND HALL");
    EXPECT_TRUE(m.cboManuName->hasFocus());
    typeAndEnter(m.cboManuName, "Menu 01");
    ASSERT_FALSE(prompts.shown().isEmpty());
    const ui::ScriptedPrompter::Shown& warned = prompts.shown().first();
    EXPECT_EQ(warned.text, "GRAND HALL(Menu 01) already added...");
    EXPECT_EQ(warned.title, "Warning");
    EXPECT_EQ(warned.icon, ui::Icon::Information);
    EXPECT_EQ(m.cboHallName->currentText(), "");
    EXPECT_EQ(m.cboManuName->currentText(), "");

    QTest::mouseClick(m.cmdRefresh, Qt::LeftButton);
    QTest::mouseClick(m.cmdManuEdit, Qt::LeftButton);
    test::settle();
    EXPECT_TRUE(m.cboHallName->hasFocus());
    typeAndEnter(m.cboHallName, "GRAND HALL");
    typeAndEnter(m.cboManuName, "Menu 01");
    EXPECT_EQ(m.setMenuCode(), saved.id);
    QTableWidget* g = m.msfGridMultiBooking;
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(formkit::cell(g, 0, 0), "1");
    EXPECT_EQ(formkit::cell(g, 1, 0), "3");
    EXPECT_EQ(formkit::cell(g, 1, 3), "RICE");
    EXPECT_EQ(m.txtTotalPrice->text(), "950");

    prompts.clear();
    QTest::mouseClick(m.cmdUpdate, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(prompts.texts(), QStringList{"Total 2 rows are effected..."});
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT itemcode, fldSin, filSingleItemName FROM tblFunSetManu ORDER BY fldSin", {}),
              (QStringList{QStringLiteral("itemcode=%1 | fldsin=1 | filsingleitemname=SOUP").arg(saved.id),
                           QStringLiteral("itemcode=%1 | fldsin=3 | filsingleitemname=RICE").arg(saved.id)}));
}
