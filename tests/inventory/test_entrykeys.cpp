// The opening and receive windows typed into by real keys, each box left
// every way a storekeeper leaves it, and the rows a save writes read back
// whole.

#include "inventoryfixture.h"

#include "inventory/windows/frmmaterialopening.h"
#include "inventory/windows/frmmaterialreceive.h"
#include "inventory/windows/frmmaterialrecipe.h"
#include "inventory/windows/frmmaterialinventoryreport.h"
#include "reportengine/report.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QDateEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace hotel;
using hotel::test::Inventory;
using hotel::test::storedRows;

namespace {

// Leaves `box` by `way`: "Enter", "Tab", "Shift+Tab" or a click on `elsewhere`.
void leave(QWidget* box, const std::string& way, QWidget* elsewhere)
{
    if (way == "Enter")
        QTest::keyClick(box, Qt::Key_Return);
    else if (way == "Tab")
        QTest::keyClick(box, Qt::Key_Tab);
    else if (way == "Shift+Tab")
        QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::mouseClick(elsewhere, Qt::LeftButton);
    hotel::test::settle();
}

// Types `text` into the box with the focus and presses Enter.
void typeAndEnter(const QString& text)
{
    QWidget* at = QApplication::focusWidget();
    ASSERT_NE(at, nullptr);
    if (!text.isEmpty())
        QTest::keyClicks(at, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    hotel::test::settle();
}

const char* const kWays[] = {"Enter", "Tab", "Shift+Tab", "a click on the item name"};

}  // namespace

// Each number box of the opening, left every way with a text that is no
// number, is emptied and keeps the focus under its own message; left with a
// number it works out what its row of the form says.
TEST_F(Inventory, TheOpeningsNumberBoxesAreCheckedHoweverTheyAreLeft)
{
    struct Box {
        const char* name;
        const char* message;
    };
    const Box boxes[] = {{"txtUnitPrice", "Please Put Numeric Value"},
                         {"txtQuantity", "Please Put Numeric Value"},
                         {"txtRQuantity", "Please Insert Numeric Value.."},
                         {"txtROLabel", "Please Insert Numeric Value...."}};
    for (const Box& b : boxes)
        for (const char* way : kWays)
            for (const char* typed : {"12abc", "abc", ""}) {
                SCOPED_TRACE(std::string(b.name) + " left by " + way + " after '" + typed + "'");
                forms::unloadAll();
                auto& f = test::openForm<frmMaterialOpening>();
                QApplication::setActiveWindow(f.window());
                QTest::mouseClick(f.cmdNew, Qt::LeftButton);
                hotel::test::settle();
                auto* box = f.findChild<QLineEdit*>(QString::fromLatin1(b.name));
                ASSERT_NE(box, nullptr);
                box->setFocus(Qt::TabFocusReason);
                hotel::test::settle();
                QTest::keyClicks(box, QString::fromLatin1(typed));
                prompts.clear();
                leave(box, way, f.txtItemName);
                if (*typed == '\0') {
                    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
                    continue;
                }
                ASSERT_EQ(prompts.shown().size(), 1) << prompts.texts().join(" | ").toStdString();
                EXPECT_EQ(prompts.shown()[0].text, QString::fromLatin1(b.message));
                EXPECT_EQ(prompts.shown()[0].title, "NUMBER");
                EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
                EXPECT_TRUE(box->text().isEmpty());
                EXPECT_EQ(QApplication::focusWidget(), box);
            }
}

// An item opened by real keys along the Enter chain, from the section list
// to Save: the three rows of the opening read back whole hold the worked
// case of a bottle used by the millilitre.
TEST_F(Inventory, AnOpeningTypedAlongTheEnterChainStoresItsThreeRowsWhole)
{
    auto& f = test::openForm<frmMaterialOpening>();
    QApplication::setActiveWindow(f.window());
    QTest::mouseClick(f.cmdNew, Qt::LeftButton);
    hotel::test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.cboSection);
    for (const char* typed : {"bar", " whisky ", "w001", "bottle", "1500", "4", "ml", "750", "1000", ""})
        typeAndEnter(QString::fromLatin1(typed));
    ASSERT_EQ(QApplication::focusWidget(), f.cmdSave);
    EXPECT_EQ(f.txtTotalPrice->text(), "6000");
    EXPECT_EQ(f.txtRUnitPrice->text(), "2");
    EXPECT_EQ(f.txtRTQuantity->text(), "3000");
    EXPECT_EQ(f.txtDescription->text(), "NIL");
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
    QTest::keyClick(f.cmdSave, Qt::Key_Return);
    hotel::test::settle();
    ASSERT_EQ(prompts.shown().size(), 1) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(prompts.shown()[0].text, "One Recort Is Saved...");
    EXPECT_EQ(prompts.shown()[0].title, "Message");
    EXPECT_EQ(storedRows(database(), "SELECT * FROM tblStock_Opening"),
              QStringList{"open_date=03/15/2024 | category=BAR | item_code=W001 | item_name=WHISKY | unit=BOTTLE | "
                          "unitprice=1500 | quantity=4 | runit=ML | rquantity=750 | runitprice=2 | rtquantity=3000 | "
                          "total_price=6000 | description=NIL"});
    EXPECT_EQ(storedRows(database(), "SELECT * FROM tblStock_Ledger"),
              QStringList{"item_code=W001 | item_name=WHISKY | unit=BOTTLE | unitprice=1500 | runit=ML | "
                          "rquantity=750 | runitprice=2 | rtquantity=3000 | total_price=6000 | rolabel=1000"});
    EXPECT_EQ(storedRows(database(), "SELECT * FROM tblStock_Tran"),
              QStringList{"mr_no=0 | tran_date=03/15/2024 | item_code=W001 | item_name=WHISKY | unit=BOTTLE | "
                          "unitprice=1500 | quantity=4 | total_price=6000 | runit=ML | runitprice=2 | rquantity=750 | "
                          "rtquantity=3000 | description=NIL"});
    EXPECT_EQ(QApplication::focusWidget(), f.cmdNew);
    EXPECT_FALSE(f.cboSection->isEnabled());
}

// A line received by real keys: the item picked by the Down key, the
// quantity, the price paid over the item's own, Enter on Save. The line and
// the item's ledger row read back whole hold the worked case.
TEST_F(Inventory, ALineReceivedByKeysStoresItsLineAndRaisesTheLedgerWhole)
{
    openWhisky();
    auto& f = test::openForm<frmMaterialReceive>();
    QApplication::setActiveWindow(f.window());
    QTest::mouseClick(f.cmdNew, Qt::LeftButton);
    hotel::test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.cboItemCode);
    EXPECT_EQ(f.txtMr_no->text(), "1");
    QTest::keyClick(f.cboItemCode, Qt::Key_Down);
    hotel::test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.txtQuantity);
    EXPECT_EQ(f.txtItemName->text(), "W001");
    EXPECT_EQ(f.txtSectionName->text(), "BAR");
    EXPECT_EQ(f.txtUnit->text(), "BOTTLE");
    EXPECT_EQ(f.txtUnitPrice->text(), "1500");
    EXPECT_EQ(f.txtRUnit->text(), "ML");
    EXPECT_EQ(f.txtRQuantity->text(), "750");
    typeAndEnter(QStringLiteral("2"));
    ASSERT_EQ(QApplication::focusWidget(), f.txtUnitPrice);
    EXPECT_EQ(f.txtRTQuantity->text(), "1500");
    QTest::keyClick(f.txtUnitPrice, Qt::Key_A, Qt::ControlModifier);
    typeAndEnter(QStringLiteral("1650"));
    EXPECT_EQ(f.txtTotalPrice->text(), "3300");
    EXPECT_EQ(f.txtRUnitPrice->text(), "2.2");
    typeAndEnter(QString());
    ASSERT_EQ(QApplication::focusWidget(), f.cmdSave);
    QTest::keyClick(f.cmdSave, Qt::Key_Return);
    hotel::test::settle();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(storedRows(database(), "SELECT * FROM tblStock_Tran WHERE Mr_no = 1"),
              QStringList{"mr_no=1 | tran_date=03/15/2024 | item_code=W001 | item_name=WHISKY | unit=BOTTLE | "
                          "unitprice=1650 | quantity=2 | total_price=3300 | runit=ML | runitprice=2.2 | rquantity=750 | "
                          "rtquantity=1500 | description=NIL"});
    EXPECT_EQ(storedRows(database(), "SELECT * FROM tblStock_Ledger"),
              QStringList{"item_code=W001 | item_name=WHISKY | unit=BOTTLE | unitprice=1500 | runit=ML | "
                          "rquantity=750 | runitprice=2.1 | rtquantity=4500 | total_price=9300 | rolabel=1000"});
    EXPECT_EQ(storedRows(database(), "SELECT * FROM tblStock_Opening WHERE Item_code = 'W001'").size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), f.cmdNew);
}

// A refused line puts the focus into the item list, whatever box was at
// fault; entering the list empties it, so the item is picked again, and the
// pick puts the item's own unit price back.
TEST_F(Inventory, ARefusedLineSendsTheStorekeeperBackToTheItemList)
{
    openWhisky();
    auto& f = test::openForm<frmMaterialReceive>();
    QApplication::setActiveWindow(f.window());
    QTest::mouseClick(f.cmdNew, Qt::LeftButton);
    hotel::test::settle();
    QTest::keyClick(f.cboItemCode, Qt::Key_Down);
    hotel::test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.txtQuantity);
    // No quantity typed; the price changed.
    QTest::keyClick(f.txtQuantity, Qt::Key_Return);
    QTest::keyClick(f.txtUnitPrice, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.txtUnitPrice, "1650");
    QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    hotel::test::settle();
    ASSERT_EQ(prompts.shown().size(), 1) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(prompts.shown()[0].text, "Incomplete data.\r\nInsert Proper Value Please.");
    EXPECT_EQ(prompts.shown()[0].title, "Incomplete Data");
    EXPECT_EQ(QApplication::focusWidget(), f.cboItemCode);
    EXPECT_EQ(f.cboItemCode->currentIndex(), -1);
    EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM tblStock_Tran WHERE Mr_no > 0").toInt(), 0);
    QTest::keyClick(f.cboItemCode, Qt::Key_Down);
    hotel::test::settle();
    EXPECT_EQ(f.txtUnitPrice->text(), "1500");
    EXPECT_EQ(QApplication::focusWidget(), f.txtQuantity);
}

// A recipe line entered by real keys as the recipe is built: Code Entry, the
// dish picked by the Down key and confirmed by Enter, Enter on the item
// grid's row, the quantity, Enter, Enter on the unit, Enter on Save. The
// line read back whole holds the ledger's price per recipe unit.
TEST_F(Inventory, ARecipeLineEnteredByKeysIsStoredWhole)
{
    database().exec("INSERT INTO Menu(repid, repname) VALUES('C0001', 'MOJITO  ')");
    inventory::OpeningEntry e{"BAR", "RUM", "R001", "BOTTLE", "9375", "1", "ML", "750", "1", "NIL"};  // 12.5 a ml
    ASSERT_EQ(inventory::saveOpening(database(), e, ctx()).kind, inventory::OpeningResult::Saved);
    auto& f = test::openForm<frmMaterialRecipe>();
    QApplication::setActiveWindow(f.window());
    QTest::mouseClick(f.cmdNewEntry, Qt::LeftButton);
    hotel::test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.cboDishCode);
    QTest::keyClick(f.cboDishCode, Qt::Key_Down);
    QTest::keyClick(f.cboDishCode, Qt::Key_Return);
    hotel::test::settle();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(f.txtDishName->text(), "MOJITO  ");
    ASSERT_EQ(QApplication::focusWidget(), f.DataGrid1);
    f.DataGrid1->setCurrentCell(0, 0);
    QTest::keyClick(f.DataGrid1, Qt::Key_Return);
    hotel::test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.txtQty);
    EXPECT_EQ(f.txtIngCode->text(), "R001");
    QTest::keyClicks(f.txtQty, "2");
    QTest::keyClick(f.txtQty, Qt::Key_Return);
    hotel::test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.cboUnit);
    EXPECT_EQ(f.txtCurCost->text(), "12.5");
    EXPECT_EQ(f.txtTotCost->text(), "25");
    QTest::keyClick(f.cboUnit, Qt::Key_Return);
    hotel::test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.cmdSave);
    QTest::keyClick(f.cmdSave, Qt::Key_Return);
    hotel::test::settle();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(storedRows(database(), "SELECT * FROM tblStock_Recipe", {}, {"fldLineId"}),
              QStringList{"repid=C0001 | repname=MOJITO | itemcode=R001 | itemname=RUM | gquentity=2 | gunit=ML | "
                          "unitcost=12.5 | totalcost=25 | fldlineid=?"});
    EXPECT_EQ(f.DataGrid2->rowCount(), 1);
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.cmdMoreEntry->isEnabled());
}

// The dish list left by Tab with no dish chosen asks whether to choose one:
// Yes (the default, Enter) puts the focus back into the list, No on Cancel.
TEST_F(Inventory, TheRecipesEmptyDishQuestionIsAnsweredEitherWay)
{
    for (const ui::Answer a : {ui::Answer::Yes, ui::Answer::No}) {
        SCOPED_TRACE(a == ui::Answer::Yes ? "Yes" : "No");
        forms::unloadAll();
        auto& f = test::openForm<frmMaterialRecipe>();
        QApplication::setActiveWindow(f.window());
        QTest::mouseClick(f.cmdNewEntry, Qt::LeftButton);
        hotel::test::settle();
        prompts.clear();
        prompts.answer(a);
        QTest::keyClick(f.cboDishCode, Qt::Key_Tab);
        hotel::test::settle();
        ASSERT_EQ(prompts.shown().size(), 1) << prompts.texts().join(" | ").toStdString();
        EXPECT_EQ(prompts.shown()[0].text, "DishCode is Empty.\r\nPlease Enter a new Recipe code.");
        EXPECT_EQ(prompts.shown()[0].title, "EMPTY");
        EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::YesNo);
        EXPECT_EQ(prompts.shown()[0].defaultButton, ui::Answer::Yes);
        EXPECT_EQ(QApplication::focusWidget(), a == ui::Answer::Yes ? static_cast<QWidget*>(f.cboDishCode)
                                                                    : static_cast<QWidget*>(f.cmdCancel));
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock_Recipe"), 0);
    }
}

// The report window run by keys: the arrow keys walk the three choices and
// show or hide the period with them, dates are typed into the pickers, and
// Alt+P prints the chosen report with the period it writes to ParaDate.
TEST_F(Inventory, TheReportWindowIsRunByKeys)
{
    auto& f = test::openForm<frmMaterialInventoryReport>();
    QApplication::setActiveWindow(f.window());
    f.OptListOfMaterialReport->setFocus(Qt::TabFocusReason);
    hotel::test::settle();
    struct Step {
        Qt::Key key;
        QRadioButton* chosen;
        bool rangeShown;
    };
    for (const Step& s : {Step{Qt::Key_Down, f.OptReceiveReport, true}, Step{Qt::Key_Down, f.OptIssueReport, true},
                          Step{Qt::Key_Up, f.OptReceiveReport, true}, Step{Qt::Key_Up, f.OptListOfMaterialReport, false},
                          Step{Qt::Key_Down, f.OptReceiveReport, true}}) {
        QTest::keyClick(QApplication::focusWidget(), s.key);
        hotel::test::settle();
        EXPECT_TRUE(s.chosen->isChecked()) << s.chosen->objectName().toStdString();
        EXPECT_EQ(f.dateRangeShown(), s.rangeShown) << s.chosen->objectName().toStdString();
    }
    f.d1->setFocus(Qt::TabFocusReason);
    f.d1->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(f.d1, "01");
    QTest::keyClick(f.d1, Qt::Key_Tab);
    hotel::test::settle();
    EXPECT_EQ(f.d1->date(), QDate(2024, 3, 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    QTest::qWait(200);  // a button's letter clicks it animated
    hotel::test::settle();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
    EXPECT_TRUE(report::lastDocument().text().contains("From 01-Mar-2024 To 15-Mar-2024"));
    EXPECT_EQ(storedRows(database(), "SELECT Fdate, Ldate FROM ParaDate WHERE fldWorkstation = ?",
                         {database().workstation()}),
              QStringList{"fdate=03/01/2024 | ldate=03/15/2024"});
}

// Closing the opening window by its frame while a number box holds what is
// no number drops the entry without a word and writes nothing.
TEST_F(Inventory, TheOpeningClosedWithAWrongNumberTypedSaysNothing)
{
    auto& f = test::openForm<frmMaterialOpening>();
    QApplication::setActiveWindow(f.window());
    QTest::mouseClick(f.cmdNew, Qt::LeftButton);
    hotel::test::settle();
    f.txtUnitPrice->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f.txtUnitPrice, "12abc");
    prompts.clear();
    f.window()->close();
    hotel::test::settle();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock_Opening"), 0);
}
