// The opening, receive and recipe windows driven as a clerk would.

#include "inventoryfixture.h"

#include "inventory/windows/frmmaterialopening.h"
#include "inventory/windows/frmmaterialreceive.h"
#include "inventory/windows/frmmaterialrecipe.h"
#include "inventory/windows/frmmaterialinventoryreport.h"
#include "desktop/entry.h"
#include "support/captions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace hotel;
using hotel::test::Inventory;

// Works the four inventory windows and compares their boxes, prompts and tables after each step.
// Most tests call the handlers themselves, in the order a clerk would set them off: the box is
// filled, then its LostFocus is called, since setting a text does not move the focus. prompts
// keeps the messages shown and can be given an answer beforehand. Two tests send real mouse or key
// events, because there the movement of the focus is the point. The caption tests compare each
// window with a table of its texts.
TEST_F(Inventory, OpeningWindowChecksBoxesAndSavesAfterTheCommit)
{
    auto& f = form<frmMaterialOpening>();
    // The business date, written month first.
    EXPECT_EQ(f.txtTDate->text(), "03/15/2024");
    EXPECT_FALSE(f.cmdSave->isEnabled());
    f.cmdNew_Click();
    f.cboSection->setEditText("bar");
    f.cboSection_LostFocus();
    f.txtItemName->setText(" whisky");
    f.txtItemName_LostFocus();
    EXPECT_EQ(f.txtItemName->text(), "WHISKY");
    // The code is judged against the item name already entered: x does not begin WHISKY, so the
    // box is emptied.
    f.txtITCode->setText("x001");
    f.txtITCode_LostFocus();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "Please Put 1st Leter according Item Name..");
    EXPECT_EQ(prompts.shown()[0].title, "ITEMCODE");
    EXPECT_TRUE(f.txtITCode->text().isEmpty());
    f.txtITCode->setText("w001");
    f.txtITCode_LostFocus();
    f.cboUnit->setEditText("bottle");
    // Unit price 10 and quantity 3 give 30. Leaving the quantity box again with 5 works the total
    // out afresh, to 50.
    f.txtUnitPrice->setText("10");
    f.txtUnitPrice_LostFocus();
    f.txtQuantity->setText("3");
    f.txtQuantity_LostFocus();
    EXPECT_EQ(f.txtTotalPrice->text(), "30");
    f.txtQuantity->setText("5");
    f.txtQuantity_LostFocus();
    EXPECT_EQ(f.txtTotalPrice->text(), "50");
    f.cboRUnit->setEditText("ml");
    // 10 / 4 is 2.5 for each recipe unit, and 5 x 4 is 20 recipe units in all.
    f.txtRQuantity->setText("4");
    f.txtRQuantity_LostFocus();
    EXPECT_EQ(f.txtRUnitPrice->text(), "2.5");
    EXPECT_EQ(f.txtRTQuantity->text(), "20");
    // The refused text is cleared, which leaves the re-order level empty and makes the save below
    // incomplete.
    f.txtROLabel->setText("abc");
    f.txtROLabel_LostFocus();
    EXPECT_EQ(prompts.shown().last().text, "Please Insert Numeric Value....");
    EXPECT_TRUE(f.txtROLabel->text().isEmpty());
    f.cmdSave_Click();
    EXPECT_EQ(prompts.shown().last().title, "Incomplete Data");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock_Opening"), 0);
    f.txtROLabel->setText("2");
    // The quantity changed after the box was left: the save works from the
    // numbers.
    f.txtQuantity->setText("6");
    f.txtDescription_LostFocus();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.shown().last().text, "One Recort Is Saved...");
    // 6 x 10, not the 50 worked out when the quantity box was last left. The ledger likewise gets
    // 6 x 4 = 24.
    EXPECT_EQ(money("SELECT Total_Price FROM tblStock_Opening").toString(), "60");
    EXPECT_EQ(money("SELECT RTQuantity FROM tblStock_Ledger").toString(), "24");
    // The description was never typed in, and NIL is stored for it.
    EXPECT_EQ(database().scalar("SELECT Description FROM tblStock_Tran").toString(), "NIL");
    // One saved line gives two grid rows, and the line is in row 0.
    EXPECT_EQ(f.FlexGrid->rowCount(), 2);
    EXPECT_EQ(f.FlexGrid->item(0, 2)->text(), "W001");
    EXPECT_EQ(f.FlexGrid->item(0, 7)->text(), "60");
    // After a save the window waits for New, and Save is off, so a second click cannot store the
    // same entry twice.
    EXPECT_TRUE(f.cmdNew->isEnabled());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    // The name and code now in use are refused on leaving their boxes.
    f.cmdNew_Click();
    // Typed in mixed case, so it must be matched with the stored WHISKY whatever the case.
    f.txtItemName->setText("Whisky");
    f.txtItemName_LostFocus();
    EXPECT_EQ(prompts.shown().last().text, "This Item Name Already Exsist...");
    f.txtITCode->setText("W001");
    f.txtITCode_LostFocus();
    EXPECT_EQ(prompts.shown().last().text, "This Item Code Already Exsist....");
}

TEST_F(Inventory, OpeningWindowMoreKeepsCodeAndReorderLevelOnce)
{
    auto& f = form<frmMaterialOpening>();
    f.txtITCode->setText("W001");
    f.txtROLabel->setText("5");
    f.txtItemName->setText("WHISKY");
    // More starts another entry but keeps the code and the re-order level; the name is cleared.
    f.cmdMore_Click();
    EXPECT_EQ(f.txtITCode->text(), "W001");
    EXPECT_EQ(f.txtROLabel->text(), "5");
    EXPECT_TRUE(f.txtItemName->text().isEmpty());
    // More switches itself off after one use, and Cancel does not bring it back.
    EXPECT_FALSE(f.cmdMore->isEnabled());
    f.cmdCancel_Click();
    EXPECT_FALSE(f.cmdMore->isEnabled());
}

TEST_F(Inventory, ReceiveWindowDrawsTheNumberAtTheFirstLineAndRecomputes)
{
    // The item has to be opened before the list is filled, or there would be no WHISKY to choose.
    openWhisky();
    auto& f = form<frmMaterialReceive>();
    f.cmdNew_Click();
    // Only an offer. The number that counts is drawn when the first line is saved.
    EXPECT_EQ(f.txtMr_no->text(), "1");
    // Filled by hand here, because the box is not entered through the focus; findText would
    // otherwise have nothing to find.
    f.FillItemList();
    f.cboItemCode->setCurrentIndex(f.cboItemCode->findText("WHISKY"));
    f.cboItemCode_Click();
    // The two boxes hold the opposite of what they are called: cboItemCode lists item names and
    // txtItemName shows the code.
    EXPECT_EQ(f.txtItemName->text(), "W001");
    // The price and the recipe quantity are offered from the opening; the price may then be
    // changed for this receipt.
    EXPECT_EQ(f.txtUnitPrice->text(), "1500");
    EXPECT_EQ(f.txtRQuantity->text(), "750");
    f.txtQuantity->setText("2");
    f.txtQuantity_LostFocus();
    f.txtUnitPrice->setText("1650");
    f.txtUnitPrice_LostFocus();
    // 2 x 1650, and 1650 / 750 = 2.2 for the recipe unit.
    EXPECT_EQ(f.txtTotalPrice->text(), "3300");
    EXPECT_EQ(f.txtRUnitPrice->text(), "2.2");
    // Another workstation saved receipt 1 meanwhile.
    inventory::saveReceiveLine(*connectAgain(), {0, "WHISKY", "1", "1500", ""}, ctx());
    // The quantity changed without leaving the price box: the total follows at
    // save.
    f.txtQuantity->setText("3");
    f.cmdSave_Click();
    EXPECT_TRUE(prompts.shown().isEmpty());
    // Receipt 1 has been taken in the meantime, so the save draws 2 and puts it in the box without
    // asking.
    EXPECT_EQ(f.txtMr_no->text(), "2");
    // 3 x 1650, in place of the 3300 worked out when the price box was left.
    EXPECT_EQ(f.txtTotalPrice->text(), "4950");
    EXPECT_EQ(money("SELECT Total_Price FROM tblStock_Tran WHERE Mr_no = 2").toString(), "4950");
    // Again one row more than the lines saved. The other workstation's line of receipt 1 is not
    // among them.
    EXPECT_EQ(f.FlexGrid->rowCount(), 2);
    EXPECT_EQ(f.FlexGrid->item(0, 0)->text(), "2");
    // More adds under the same number.
    f.cmdMore_Click();
    f.cboItemCode->setCurrentIndex(f.cboItemCode->findText("WHISKY"));
    f.cboItemCode_Click();
    f.txtQuantity->setText("1");
    f.cmdSave_Click();
    // The second line went in under the number already drawn and did not draw 3.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock_Tran WHERE Mr_no = 2"), 2);
    EXPECT_EQ(f.FlexGrid->rowCount(), 3);
    // Nothing chosen: refused.
    f.cmdMore_Click();
    // Quantity and price are both valid, so the refusal comes from the item alone.
    f.txtQuantity->setText("1");
    f.txtUnitPrice->setText("1");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.shown().last().text, "Incomplete data.\r\nInsert Proper Value Please.");
    f.txtQuantity->setText("z");
    f.txtQuantity_LostFocus();
    EXPECT_EQ(prompts.shown().last().text, "Please Put Numeric Value");
    EXPECT_TRUE(f.txtQuantity->text().isEmpty());
}

TEST_F(Inventory, RecipeWindowCostsALineAndRefusesUpdateWithoutOne)
{
    database().exec("INSERT INTO Menu(repid, repname) VALUES('C0001', 'MOJITO')");
    inventory::OpeningEntry e{"BAR", "RUM", "R001", "BOTTLE", "9375", "1", "ML", "750", "1", "NIL"};
    // The stock item must exist before the window opens: DataGrid1 shows one row, and that row is
    // RUM.
    ASSERT_EQ(inventory::saveOpening(database(), e, ctx()).kind, inventory::OpeningResult::Saved);
    auto& f = form<frmMaterialRecipe>();
    EXPECT_TRUE(f.Text1->text().isEmpty());
    EXPECT_EQ(f.DataGrid1->rowCount(), 1);
    f.cmdNewEntry_Click();
    // Entering the box fills its list of dishes, so this comes before findText, which would
    // otherwise give -1 and choose nothing.
    f.cboDishCode_GotFocus();
    f.cboDishCode->setCurrentIndex(f.cboDishCode->findText("C0001"));
    // Leaving the box looks up the dish, fills in its name and leaves the ingredient grid open for
    // use.
    f.cboDishCode_LostFocus();
    EXPECT_EQ(f.txtDishName->text(), "MOJITO");
    EXPECT_TRUE(f.DataGrid1->isEnabled());
    // Row 0 is RUM. The click takes over its code and recipe unit, and the quantity is left to
    // type.
    f.DataGrid1_Click(0);
    EXPECT_EQ(f.txtIngCode->text(), "R001");
    EXPECT_EQ(f.cboUnit->currentText(), "ML");
    f.txtQty->setText("2");
    f.txtQty_LostFocus();
    EXPECT_EQ(f.txtCurCost->text(), "12.5");
    // 2 ml at the ledger's 12.5 a ml.
    EXPECT_EQ(f.txtTotCost->text(), "25");
    f.cmdSave_Click();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(f.DataGrid2->rowCount(), 1);
    EXPECT_EQ(money("SELECT totalcost FROM tblStock_Recipe").toString(), "25");
    // Update with no line chosen writes nothing.
    f.cmdEdit_Click();
    // Edit alone chooses no line; that takes a click in DataGrid2. So the 9 goes nowhere and the
    // stored quantity stays 2.
    f.txtQty->setText("9");
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.shown().last().text, "Please Enter Proper Value");
    EXPECT_EQ(prompts.shown().last().title, "EMPTY");
    EXPECT_EQ(money("SELECT gquentity FROM tblStock_Recipe").toString(), "2");
    // Chosen, it rewrites that line.
    f.cmdEdit_Click();
    // Chooses the saved line, and Text1 then shows the code of its ingredient.
    f.DataGrid2_Click(0);
    EXPECT_EQ(f.Text1->text(), "R001");
    f.txtQty->setText("3");
    f.txtQty_LostFocus();
    f.cmdUpdate_Click();
    EXPECT_EQ(money("SELECT gquentity FROM tblStock_Recipe").toString(), "3");
    // 3 x 12.5.
    EXPECT_EQ(money("SELECT totalcost FROM tblStock_Recipe").toString(), "37.5");
    // An empty quantity is reported as not numeric when the box is left.
    f.txtQty->setText("");
    f.txtQty_LostFocus();
    EXPECT_EQ(prompts.shown().last().text, "Quantity must be in Numeric form");
}

TEST_F(Inventory, RecipeWindowAsksAboutAnUnknownDish)
{
    auto& f = form<frmMaterialRecipe>();
    f.cmdNewEntry_Click();
    // The answer has to be set before the handler runs, since the question comes up inside it.
    prompts.answer(ui::Answer::No);
    f.cboDishCode_LostFocus();
    EXPECT_EQ(prompts.shown().last().title, "EMPTY");
    EXPECT_EQ(prompts.shown().last().text, "DishCode is Empty.\r\nPlease Enter a new Recipe code.");
    // Z9999 is in the list but not in Menu, so the dish is unknown though the box is not empty.
    f.cboDishCode->addItem("Z9999");
    f.cboDishCode->setCurrentIndex(0);
    prompts.answer(ui::Answer::No);
    f.cboDishCode_LostFocus();
    EXPECT_EQ(prompts.shown().last().title, "VALID RECIPE");
    // After No the choice is dropped, so the unknown code does not stay in the box.
    EXPECT_EQ(f.cboDishCode->currentIndex(), -1);
}

namespace {

// Waits while the event loop keeps running, so that timers, focus changes and the pop-up go on as
// they would under a clerk's hand. A plain sleep would hold them all up. Each round takes at most
// about 20 ms, so the wait ends close to the time asked.
void pause(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The clerk clicks the list open, waits as a hand does, and clicks its
// first item: the list's own pop-up takes the focus and gives it back.
void pickFirstWithTheMouse(QComboBox* box)
{
    // A window that is not shown can neither take the focus nor open a visible list.
    box->window()->show();
    // What the click on the closed list does: the focus by the mouse, then
    // its pop-up.
    box->setFocus(Qt::MouseFocusReason);
    // Lets the box deal with being entered before the list opens, which is when it fills itself.
    QApplication::processEvents();
    box->showPopup();
    // Qt's combo box ignores a mouse release that comes within the double-click interval after its
    // list opens. The extra 100 ms puts the click past that.
    pause(QApplication::doubleClickInterval() + 100);
    QAbstractItemView* view = box->view();
    // A failed ASSERT leaves only this helper; the calling test goes on and fails on its own
    // checks.
    ASSERT_TRUE(view->isVisible()) << "the list did not open";
    // The rectangle is in the viewport's coordinates, so the mouse events go to the viewport and
    // not to the view.
    const QPoint at = view->visualRect(view->model()->index(0, 0)).center();
    QWidget* port = view->viewport();
    // Moving over the item makes it the current one, which the release below then picks.
    QMouseEvent move(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(port, &move);
    QMouseEvent press(QEvent::MouseButtonPress, at, port->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(port, &press);
    // The release makes the pick. Left is the button let go, and NoButton says that none is still
    // held.
    QMouseEvent release(QEvent::MouseButtonRelease, at, port->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(port, &release);
    // Time for the list to close and the focus to come back to the box, the moment at which a
    // wrong refill would lose the pick.
    pause(50);
}

}  // namespace

// A list of one item that fills itself afresh whenever it is entered, picked
// with the mouse: its pop-up giving the focus back is no entering, so the
// pick stands and fills what it fills, with no question.
TEST_F(Inventory, AOneItemListPickedWithTheMouseFillsItsBox)
{
    openWhisky();
    database().exec("INSERT INTO Menu(repid, repname) VALUES('C0001', 'MOJITO')");
    {
        auto& f = test::openForm<frmMaterialReceive>();
        f.cmdNew_Click();
        pickFirstWithTheMouse(f.cboItemCode);
        EXPECT_EQ(f.cboItemCode->currentText(), "WHISKY");
        // This box is filled only by the pick, so its text shows that the choice was acted on and
        // not merely displayed.
        EXPECT_EQ(f.txtItemName->text(), "W001");
        EXPECT_TRUE(prompts.shown().isEmpty()) << shownMessagesOf(prompts).join("\n").toStdString();
    }
    {
        auto& f = test::openForm<frmMaterialRecipe>();
        f.cmdNewEntry_Click();
        pickFirstWithTheMouse(f.cboDishCode);
        // The pick must outlast the return of the focus: a list filled anew at that point would
        // lose its current entry.
        EXPECT_EQ(f.cboDishCode->currentText(), "C0001");
        EXPECT_TRUE(prompts.shown().isEmpty()) << shownMessagesOf(prompts).join("\n").toStdString();
    }
}

TEST_F(Inventory, TheFourWindowsOpenByName)
{
    // The windows are found by their names as text, so a renamed or unregistered one fails here.
    // Opening must not bring up a message either.
    for (const char* name :
         {"frmMaterialOpening", "frmMaterialReceive", "frmMaterialRecipe", "frmMaterialInventoryReport"})
        EXPECT_TRUE(windows::open(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// ---- each window's captions, one table a window

TEST_F(Inventory, TheOpeningWindowCarriesItsCaptions)
{
    auto& f = form<frmMaterialOpening>();
    // Pairs that name a control tie the caption to that control, those with = name none, and the
    // first, with no name, is the window's title. An ampersand marks the shortcut letter. Whatever
    // does not match is gathered in a list, so one run reports all of it.
    const QStringList wrong = hotel::test::wrongCaptions(
        f, {{"", "Restaurant Material Opening Stock Entry"}, {"=", "Material Opening Stock Entry"},
            {"=", "Date:"},           {"=", "Section Name"},        {"=", "Item Name:"},
            {"=", "Item Code:"},      {"=", "Unit:"},               {"=", "Unit Price:"},
            {"=", "Quantity:"},       {"=", "Recipe Unit:"},        {"=", "Recipe Quantity:"},
            {"=", "Recipe Unit Price:"}, {"=", "Total Re. Quantity:"}, {"=", "Total Price"},
            {"=", "Re. Order Label(R.Q)"}, {"=", "Description:"},
            {"cmdNew", "&New"},       {"cmdEdit", "&Edit"},         {"cmdMore", "&More"},
            {"cmdSave", "&Save"},     {"cmdUpdate", "&Update"},     {"cmdCancel", "&Cancel"},
            {"cmdExit", "&Close"},    {"cmdRecipeEntry", "&Recipe Entry"}});
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
    // The grid's headings are checked on their own, as several belong to the one control.
    hotel::test::expectCaptions(&f, {{"FlexGrid", "DATE"}, {"FlexGrid", "SECTION"}, {"FlexGrid", "ITEM CODE"},
                                     {"FlexGrid", "ITEM NAME"}, {"FlexGrid", "UNIT"}, {"FlexGrid", "UNIT PRICE"},
                                     {"FlexGrid", "QUANTITY"}, {"FlexGrid", "TOTAL PRICE"},
                                     {"FlexGrid", "TOTAL R.QUANTITY"}});
}

TEST_F(Inventory, TheReceiveWindowCarriesItsCaptions)
{
    auto& f = form<frmMaterialReceive>();
    const QStringList wrong = hotel::test::wrongCaptions(
        f, {{"", "Restaurant Material Receive"}, {"=", "Material Receive Entry"},
            {"=", "M.R. No."},        {"=", "Date:"},               {"=", "Item Name:"},
            {"=", "Item Code:"},      {"=", "Section Name"},        {"=", "Quantity:"},
            {"=", "Unit Price:"},     {"=", "Unit:"},               {"=", "Recipe Unit:"},
            {"=", "Recipe Quantity:"}, {"=", "Recipe Unit Price:"}, {"=", "Total Re. Quantity:"},
            {"=", "Total Price"},     {"=", "Description:"},
            {"cmdNew", "&New"},       {"cmdMore", "&More"},         {"cmdSave", "&Save"},
            {"cmdUpdate", "&Update"}, {"cmdCancel", "&Cancel"},     {"cmdExit", "&Close"},
            {"cmdRecipeEntry", "&Recipe Entry"}});
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
    hotel::test::expectCaptions(&f, {{"FlexGrid", "MR.NO."}, {"FlexGrid", "DATE"}, {"FlexGrid", "ITEM CODE"},
                                     {"FlexGrid", "ITEM NAME"}, {"FlexGrid", "UNIT"}, {"FlexGrid", "UNIT PRICE"},
                                     {"FlexGrid", "QUANTITY"}, {"FlexGrid", "TOTAL PRICE"},
                                     {"FlexGrid", "TOTAL R.QUANTITY"}});
}

TEST_F(Inventory, TheRecipeWindowCarriesItsCaptions)
{
    auto& f = form<frmMaterialRecipe>();
    // Close has its shortcut on l in this window, not on C as in the others.
    const QStringList wrong = hotel::test::wrongCaptions(
        f, {{"", "Recipe Entry Form"},  {"=", "Cocktail & Shake"}, {"=", "Dish Code"},
            {"=", "Name Of Dish"},      {"=", "Ingredients List"}, {"=", "Ing. Code"},
            {"=", "Ing. Name"},         {"=", "Quantity"},         {"=", "Unit"},
            {"=", "Unit Cost"},         {"=", "Total Cost"},       {"=", "Ingredients List of the"},
            {"cmdNewEntry", "&Code Entry"}, {"cmdMoreEntry", "&More Entry"}, {"cmdEdit", "&Edit Entry"},
            {"cmdUpdate", "&Update"},   {"cmdSave", "&Save"},      {"cmdCancel", "&Cancel"},
            {"cmdExit", "C&lose"}});
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
    hotel::test::expectCaptions(&f, {{"DataGrid1", "Item Code"}, {"DataGrid1", "Item Name"},
                                     {"DataGrid2", "Recipe Id"}, {"DataGrid2", "Recipe Name"},
                                     {"DataGrid2", "Quantity"}, {"DataGrid2", "Unit"},
                                     {"DataGrid2", "Total Cost"}});
}

TEST_F(Inventory, TheReportWindowCarriesItsCaptions)
{
    auto& f = form<frmMaterialInventoryReport>();
    // For d1 and d2 the text is the display format of the date boxes, which shows a date as
    // 15-Mar-2024, not a caption.
    const QStringList wrong = hotel::test::wrongCaptions(
        f, {{"", "Inventory Report"}, {"=", "Material Inventory Report"},
            {"OptListOfMaterialReport", "List of Material"}, {"OptReceiveReport", "Receive Report"},
            {"OptIssueReport", "Issue Report"}, {"=", "TO"}, {"d1", "dd-MMM-yyyy"}, {"d2", "dd-MMM-yyyy"},
            {"cmdview", "&Preview"}, {"cmdClose", "&Close"}});
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
    EXPECT_TRUE(f.OptListOfMaterialReport->isChecked());
}

// The receive window's Enter chain ends on Save, and Enter there saves the
// line as a click does.
TEST_F(Inventory, EnterOnTheSaveTheReceiveWindowsChainEndsOnSavesTheLine)
{
    openWhisky();
    auto& f = test::openForm<frmMaterialReceive>();
    f.cmdNew_Click();
    f.FillItemList();
    f.cboItemCode->setCurrentIndex(f.cboItemCode->findText("WHISKY"));
    // Choosing the item also brings in the price of 1500, so only the quantity is left to type.
    f.cboItemCode_Click();
    // Enters the box as the keyboard would, so the Enter chain starts from here.
    entry::focusByKey(f.txtQuantity);
    // QApplication::focusWidget() gives a widget only while a window of the application is active;
    // without this the loop below would have nothing to send keys to.
    QApplication::setActiveWindow(f.window());
    QTest::keyClicks(f.txtQuantity, "2");
    // Each Enter goes to whatever has the focus. The ASSERT stops at the first wrong step, before
    // another Enter can land on the wrong widget.
    for (QWidget* next : std::initializer_list<QWidget*>{f.txtUnitPrice, f.txtDescription, f.cmdSave}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    // Counted after the chain has been walked. With no line under receipt 1 yet, reaching Save has
    // not itself saved anything.
    const qint64 rows = count("SELECT COUNT(*) FROM tblStock_Tran");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock_Tran WHERE Mr_no = 1"), 0);
    QTest::keyClick(f.cmdSave, Qt::Key_Return);
    // Exactly one more row: the Enter must not set off the save twice.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock_Tran"), rows + 1);
    EXPECT_TRUE(prompts.shown().isEmpty()) << shownMessagesOf(prompts).join("\n").toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock_Tran WHERE Mr_no = 1"), 1);
    // 2 x 1500, the price offered from the opening.
    EXPECT_EQ(money("SELECT Total_Price FROM tblStock_Tran WHERE Mr_no = 1").toString(), "3000");
}
