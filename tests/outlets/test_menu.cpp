// The menu master: the id rule, Save with its defaults and refusals, Update
// and Delete with their audit rows, the grid and the printed menu.

#include "outletfixture.h"
#include "outletkeys.h"
#include "desktop/statusnote.h"
#include "support/windowtest.h"
#include "outlets/menucatalogue.h"
#include "outlets/windows/frmrestreport.h"
#include "desktop/reportlaunch.h"
#include "desktop/windowinstance.h"
#include "frontoffice/membership.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <thread>

using namespace hotel;
using namespace hotel::outlets;

class MenuMaster : public OutletTest {
protected:
    frmRestMenu& window()
    {
        windows::open("frmRestMenu");
        return form<frmRestMenu>();
    }
    MenuItem item(const QString& id, const QString& kitchen = "Thai", const QString& serType = "Restaurant",
                  const QString& type = "FOOD", const QString& price = "120.50")
    {
        return MenuItem{"Restaurant", type, "Tom Yum", price, kitchen, serType, id};
    }
};

TEST_F(MenuMaster, AnIdIsFiveCharactersUnusedByAnyOutlet)
{
    addItem("BAR01", "Beer", 300, "Hard Drink", "BEVERAGE", "BAR");
    const std::pair<const char*, MenuResult::Kind> cases[] = {
        {"abc12", MenuResult::Done}, {" 12345 ", MenuResult::Done}, {"1234", MenuResult::WrongLength},
        {"123456", MenuResult::WrongLength}, {"bar01", MenuResult::Duplicate}, {"", MenuResult::WrongLength}};
    for (const auto& [typed, kind] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(checkItemId(database(), typed).kind, kind);
    }
    EXPECT_EQ(checkItemId(database(), "abc12").stored.id, "ABC12");
    EXPECT_EQ(checkItemId(database(), " 12345 ").stored.id, "12345");
}

TEST_F(MenuMaster, SaveFillsTheKitchenOrElseTheServiceTypeAndAlwaysWantsTheType)
{
    struct Case {
        const char* id;
        const char* kitchen;
        const char* serType;
        const char* type;
        MenuResult::Kind kind;
        const char* storedKitchen;
        const char* storedSerType;
    };
    const Case cases[] = {
        {"A0001", "", "Room Service", "FOOD", MenuResult::Done, "Bangladeshi", "Room Service"},
        {"A0002", "Thai", "", "BEVERAGE", MenuResult::Done, "Thai", "Restaurant"},
        // The kitchen filled, the service type stays as typed.
        {"A0003", "", "", "FOOD", MenuResult::Done, "Bangladeshi", ""},
        // Billing splits discounts by the type: it is never stored empty.
        {"A0004", "", "", "", MenuResult::NoType, "", ""},
        {"A0005", "Thai", "Restaurant", "", MenuResult::NoType, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const MenuResult r = saveMenuItem(database(), restaurant(), item(c.id, c.kitchen, c.serType, c.type));
        EXPECT_EQ(r.kind, c.kind);
        RecordSet rs = database().query("SELECT kitchen, serType, price, itemcost, outlet FROM Menu WHERE repid = ?",
                                        {QString::fromLatin1(c.id)});
        if (c.kind != MenuResult::Done) {
            EXPECT_TRUE(rs.isEmpty());
            continue;
        }
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.text(0), c.storedKitchen);
        EXPECT_EQ(rs.text(1), c.storedSerType);
        EXPECT_EQ(Money::fromSql(rs.value(2)), Money::fromPoisa(12050));
        EXPECT_EQ(Money::fromSql(rs.value(3)), Money());
        EXPECT_EQ(rs.text(4), "Restaurant");
    }
    // Each outlet's Save takes the first of its own service types: the bakery's list begins with "Bar-B-Q".
    EXPECT_EQ(saveMenuItem(database(), test::outletOf("bakery"), MenuItem{"Bakery", "FOOD", "Bun", "40", "Continental", "", "B0001"})
                  .kind,
              MenuResult::Done);
    EXPECT_EQ(database().scalar("SELECT serType FROM Menu WHERE repid = 'B0001'").toString(), "Bar-B-Q");
    database().exec("DELETE FROM Menu WHERE repid = 'B0001'");
    EXPECT_EQ(saveMenuItem(database(), restaurant(), item("A0006", "Thai", "Restaurant", "FOOD", "12.5 Tk")).kind,
              MenuResult::NoPrice);
    EXPECT_EQ(saveMenuItem(database(), restaurant(), item("A0006", "Thai", "Restaurant", "FOOD", "")).kind,
              MenuResult::NoPrice);
    // The id is checked again at Save: after a grid row was picked the box
    // may hold an id in use.
    EXPECT_EQ(saveMenuItem(database(), restaurant(), item("a0001")).kind, MenuResult::Duplicate);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Menu"), 3);
}

// Two workstations save the same id at once: one item is stored, the other
// is told the id is taken.
TEST_F(MenuMaster, TwoWorkstationsSavingOneIdStoreOneItem)
{
    MenuResult a, b;
    std::thread t([&] {
        try {
            auto other = Database::open(settings());
            b = saveMenuItem(*other, restaurant(), item("TWO01"));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    a = saveMenuItem(database(), restaurant(), item("TWO01"));
    t.join();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Menu WHERE repid = 'TWO01'"), 1);
    EXPECT_TRUE((a.kind == MenuResult::Done) != (b.kind == MenuResult::Done));
    EXPECT_TRUE(a.kind == MenuResult::Duplicate || b.kind == MenuResult::Duplicate);
}

TEST_F(MenuMaster, TheWindowSavesUpdatesAndDeletesAsAClerkDoes)
{
    addItem("R0001", "Pad Thai", 250);
    frmRestMenu& f = window();
    EXPECT_EQ(f.windowTitle(), "Restaurant Menu Entry _|_  Restaurant...");
    EXPECT_EQ(f.cboKType->itemText(0), "ALL");
    EXPECT_EQ(f.gridRows(), 1);
    EXPECT_FALSE(f.cmdEditEntry->isEnabled());
    EXPECT_FALSE(f.txtItemName->isEnabled());
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
    for (QPushButton* b : f.inventoryButtons)
        EXPECT_TRUE(b->isHidden());

    f.cmdNewEntry_Click();
    EXPECT_EQ(f.cboOutlet->currentText(), "Restaurant");
    EXPECT_EQ(f.focusTarget(), f.cboOutlet);
    f.cboType->setCurrentText("FOOD");
    f.txtItemName->setText("Green Curry");
    f.txtUnitPrice->setText("300");
    f.txtItemId->setText("r0001");
    f.txtItemId_LostFocus();
    EXPECT_EQ(prompts.lastText(), "Your Item Id is duplicate...!!!");
    EXPECT_EQ(f.focusTarget(), f.txtItemId);
    f.txtItemId_GotFocus();
    EXPECT_EQ(f.txtItemId->text(), "");
    f.txtItemId->setText(" r0002 ");
    f.txtItemId_LostFocus();
    EXPECT_EQ(f.txtItemId->text(), "R0002");
    f.cmdEditEntry_Click();
    // No message confirms a save: the main window's status line does.
    EXPECT_EQ(ui::lastStatusNote(), "Saved: menu item R0002, Green Curry");
    EXPECT_EQ(f.gridRows(), 2);
    EXPECT_FALSE(f.cmdEditEntry->isEnabled());
    EXPECT_EQ(database().scalar("SELECT kitchen FROM Menu WHERE repid = 'R0002'").toString(), "Bangladeshi");
    // The service type left unchosen is stored as the empty text it is.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Menu WHERE repid = 'R0002' AND serType = ''"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);  // Save writes no audit row

    // Picked from the grid and changed.
    f.DataGrid1_Click(0);  // by name: Green Curry first
    EXPECT_EQ(f.txtItemId->text(), "R0002");
    EXPECT_EQ(f.focusTarget(), f.txtItemName);
    f.txtUnitPrice->setText("320.75");
    prompts.answer(ui::Answer::Yes);
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.shown().last().defaultButton, ui::Answer::No);
    EXPECT_EQ(Money::fromSql(database().scalar("SELECT price FROM Menu WHERE repid = 'R0002'")), Money::fromPoisa(32075));
    EXPECT_EQ(ui::lastStatusNote(), "Updated: menu item R0002, Green Curry");
    RecordSet audit = database().query("SELECT fldDetails, fldAction, fldWhat, fldUser FROM tblAudit");
    ASSERT_EQ(audit.rowCount(), 1);
    EXPECT_EQ(audit.text(0), "Housekeeping Menu");
    EXPECT_EQ(audit.text(1), "Update a Item");
    EXPECT_EQ(audit.text(2), "Item Name : Green Curry, Price : 320.75");
    EXPECT_EQ(audit.text(3), "CASHIER");

    // Deleted without touching the bills that carry it.
    database().exec("INSERT INTO sales(itemcode, kotno, itemname, closer, cancel) VALUES('R0001', 1, 'Pad Thai', 'N', 'N')");
    f.DataGrid1_Click(1);
    ASSERT_EQ(f.txtItemId->text(), "R0001");
    prompts.answer(ui::Answer::No);
    f.Cmddelete_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Menu WHERE repid = 'R0001'"), 1);
    f.DataGrid1_Click(1);
    prompts.answer(ui::Answer::Yes);
    f.Cmddelete_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Menu WHERE repid = 'R0001'"), 0);
    EXPECT_EQ(ui::lastStatusNote(), "Deleted: menu item R0001, Pad Thai");
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE itemcode = 'R0001'"), 1);
    EXPECT_EQ(database().scalar("SELECT fldAction FROM tblAudit WHERE fldId = 2").toString(), "Delete a Item");
    EXPECT_EQ(f.gridRows(), 1);
}

// Enter in the grid does what its Tab key does: on to the next cell, and
// from the row's last cell to the next row's first.
TEST_F(MenuMaster, EnterInTheGridActsAsTab)
{
    addItem("R0001", "Pad Thai", 250);
    addItem("R0002", "Tom Yum", 120);
    frmRestMenu& f = window();
    f.show();
    QApplication::setActiveWindow(f.window());
    f.DataGrid1->setFocus();
    f.DataGrid1->setCurrentIndex(f.DataGrid1->model()->index(0, 0));
    QTest::keyClick(f.DataGrid1, Qt::Key_Return);
    EXPECT_EQ(f.DataGrid1->currentIndex().row(), 0);
    EXPECT_EQ(f.DataGrid1->currentIndex().column(), 1);
    const int last = f.DataGrid1->model()->columnCount() - 1;
    f.DataGrid1->setCurrentIndex(f.DataGrid1->model()->index(0, last));
    QTest::keyClick(f.DataGrid1, Qt::Key_Enter);
    EXPECT_EQ(f.DataGrid1->currentIndex().row(), 1);
    EXPECT_EQ(f.DataGrid1->currentIndex().column(), 0);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
}

TEST_F(MenuMaster, AWindowWithoutRestaurantItemsOpensWithTheGridAndUpdateDisabled)
{
    addItem("BAR01", "Beer", 300, "Hard Drink", "BEVERAGE", "BAR");
    frmRestMenu& f = window();
    EXPECT_FALSE(f.DataGrid1->isEnabled());
    EXPECT_FALSE(f.cmdUpdate->isEnabled());
    EXPECT_EQ(f.cboKType->count(), 0);
    EXPECT_EQ(f.gridRows(), 0);
}

TEST_F(MenuMaster, TheGridAndThePrintedMenuFollowTheKitchenChosen)
{
    addItem("T0001", "Tom Yum", 200, "Thai");
    addItem("C0001", "Chow Mein", 180, "Chinese");
    addItem("BAR01", "Beer", 300, "Hard Drink", "BEVERAGE", "BAR");
    frmRestMenu& f = window();
    f.cboKType->setCurrentText("Thai");
    f.cboKType_Click();
    ASSERT_EQ(f.gridRows(), 1);
    EXPECT_EQ(f.gridText(0, "Item Name"), "Tom Yum");
    EXPECT_EQ(f.gridText(0, "Unit Price"), "200");
    f.cmdprint_Click();
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forRestName"), "Restaurant Menu");
    EXPECT_TRUE(report::lastDocument().text().contains("Tom Yum"));
    EXPECT_FALSE(report::lastDocument().text().contains("Chow Mein"));
    f.cboKType->setCurrentText("ALL");
    f.cboKType_Click();
    EXPECT_EQ(f.gridRows(), 2);
    f.cmdprint_Click();
    EXPECT_TRUE(report::lastDocument().text().contains("Chow Mein"));
    EXPECT_FALSE(report::lastDocument().text().contains("Beer"));

    // The grid reads through its model in one statement, however many items.
    test::expectSameStatementCount(
        database(),
        [&](int n) {
            database().exec("DELETE FROM Menu");
            for (int i = 0; i < n; ++i)
                addItem(QStringLiteral("X%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Dish %1").arg(i), 10);
        },
        [&] { f.cboKType_Click(); });
}

// Each outlet grants the membership discount of its own column, the one the
// membership window shows under that outlet's label.
TEST(OutletDescription, EachOutletGrantsTheMembershipColumnTheMembershipWindowNamesForIt)
{
    const struct {
        const char *outlet, *column, *label;
    } rows[] = {{"restaurant", "Dis1", "Kallum Tesp Disc. % "},
                {"bakery", "Dis2", "Sedra Disc. % "},
                {"bar", "Dis3", "Coffee Shop Disc. % "},
                {"finedining", "Dis4", "Room Service Disc. % "},
                {"poolbar", "Dis5", "Qird Disc. % "}};
    const auto& columns = hotel::frontoffice::discountColumns();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.outlet);
        const auto& all = hotel::outlets::outletDescriptions();
        const auto o = std::find_if(all.begin(), all.end(), [&](const auto& d) { return d.id.key == row.outlet; });
        ASSERT_NE(o, all.end());
        EXPECT_EQ(o->bills.membershipColumn, row.column);
        const auto it = std::find_if(columns.begin(), columns.end(),
                                     [&](const auto& c) { return c.column == o->bills.membershipColumn; });
        ASSERT_NE(it, columns.end());
        EXPECT_EQ(it->label, row.label);
    }
}

// Every outlet's split windows are its own.
TEST(OutletDescription, EveryOutletsWindowNamesAreItsOwn)
{
    const hotel::outlets::Outlet& o = hotel::outlets::mainRestaurant();
    EXPECT_EQ(o.tables->orderSplitWindow, o.tables->splitWindow);
    // Every window name belongs to one outlet row.
    QStringList names;
    for (const hotel::outlets::Outlet& row : hotel::outlets::outletDescriptions())
        for (const QString& n : {row.catalogue ? row.catalogue->window : QString(),
                                 row.buffets ? row.buffets->window : QString(),
                                 row.tables ? row.tables->splitWindow : QString()})
            if (!n.isEmpty()) {
                EXPECT_FALSE(names.contains(n)) << n.toStdString();
                names << n;
            }
}

// The list beside the entry boxes shows every column whole, the item name
// (its third) included, in the window as it opens.
TEST_F(MenuMaster, TheListBesideTheFormShowsItsColumnsWhole)
{
    addItem("R0001", "Chicken Tikka Masala With Garlic Naan", 450);
    frmRestMenu& f = window();
    f.show();
    QApplication::processEvents();
    QTableView* grid = f.DataGrid1;
    QHeaderView* h = grid->horizontalHeader();
    ASSERT_GE(h->count(), 3);
    for (int c = 0; c < h->count(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_LE(h->sectionViewportPosition(c) + h->sectionSize(c), grid->viewport()->width() + 1);
    }
    const QString name = grid->model()->index(0, 2).data().toString();
    EXPECT_LE(grid->fontMetrics().horizontalAdvance(name), h->sectionSize(2)) << name.toStdString();
    EXPECT_LE(f.window()->width(), 1366);
}

// The menu master's captions: the labels, the fixed lists, the grid's
// columns, the buttons, and the hidden ones (the stock buttons and the
// desktop tools' labels).
TEST_F(MenuMaster, TheWindowShowsItsCaptions)
{
    addItem("R0001", "Pad Thai", 250);
    frmRestMenu& f = window();
    QStringList labels;
    for (const QLabel* l : f.findChildren<QLabel*>())
        labels << l->text();
    for (const char* text : {"Outlet Nmae", "Type", "Item Name", "Unit Price", "Item Type", "Service Type",
                             "Item Id (5 Digit)", "Search By Service Type"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(text))) << text;
    auto items = [](const QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    };
    const struct {
        QComboBox* box;
        QStringList items;
        bool typed;
    } lists[] = {
        {f.cboOutlet, {"Restaurant"}, false},
        {f.cboType, {"FOOD", "BEVERAGE"}, false},
        {f.txtKitchenType,
         {"Thai", "Chinese", "Continental", "Japanese", "Korean", "Bangladeshi", "Indian", "Hard Drink", "Soft Drink",
          "Others"},
         true},
        {f.cboSerType, {"Restaurant", "Room Service", "Bar-B-Q", "Coffee Shop", "Cocktail", "Buffet Menu", "Others"}, true},
    };
    for (const auto& l : lists) {
        EXPECT_EQ(items(l.box), l.items) << l.box->objectName().toStdString();
        EXPECT_EQ(l.box->isEditable(), l.typed) << l.box->objectName().toStdString();
    }
    QStringList columns;
    for (int c = 0; c < f.DataGrid1->model()->columnCount(); ++c)
        columns << f.DataGrid1->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(columns, (QStringList{"Outlet Name", "Type", "Item Name", "Unit Price", "Item Type", "Service Type",
                                    "Item Id"}));
    QStringList buttons;
    for (const QPushButton* b : {f.cmdNewEntry, f.cmdEditEntry, f.Cmddelete, f.cmdUpdate, f.cmdClose, f.cmdprint})
        buttons << b->text();
    EXPECT_EQ(buttons, (QStringList{"&New", "&Save", "&Delete", "&Update", "&Close", "&Menu Print"}));
    QStringList hidden;
    for (const QPushButton* b : f.inventoryButtons) {
        hidden << b->text();
        EXPECT_TRUE(b->isHidden());
    }
    EXPECT_EQ(hidden, (QStringList{"&Opening Stock", "&Material Receive"}));
    EXPECT_EQ(f.lblCalculator->text(), "Virtual Calculator");
    EXPECT_EQ(f.lblVirtualKeyboard->text(), "Virtual Keyboard ");
    EXPECT_TRUE(f.lblCalculator->isHidden());
    EXPECT_TRUE(f.lblVirtualKeyboard->isHidden());
}

namespace {

void menuKeys(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
void menuKey(Qt::Key k) { hotel::test::keyAsTyped(QApplication::focusWidget(), k); }
void menuAlt(Qt::Key k)
{
    QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier);
    QTest::qWait(200);  // a mnemonic clicks its button animated
}

}  // namespace

// An item entered from the keys in each outlet's menu master: Alt+N puts
// the focus on the outlet (its first entry chosen), Enter leads through
// type (Down twice picks BEVERAGE), name, price, kitchen and service type
// (each a prefix, Down and Enter taking the completion) to the id box, which
// is emptied as it is entered; an id of four characters is refused and the
// box emptied again, an id another outlet uses likewise; Enter on five
// lower-case characters readies Save, and the id is stored upper-case. The
// stored row is read whole, and the grid lists the outlet's items alone.
TEST_F(MenuMaster, AnItemEnteredFromTheKeysIsStoredWholeAtEveryOutlet)
{
    addItem("R0001", "Pad Thai", 250);
    for (const QString& key : test::outletKeys()) {
        SCOPED_TRACE(key.toStdString());
        const Outlet& o = test::outletOf(key);
        if (!o.catalogue)
            continue;
        const pos::Catalogue& c = required(o.catalogue);
        ASSERT_TRUE(windows::open(c.window));
        OutletMenuWindow* f = nullptr;
        for (QWidget* x : QApplication::allWidgets())
            if (x->objectName() == c.window && !forms::closing(x))
                f = dynamic_cast<OutletMenuWindow*>(x);
        ASSERT_NE(f, nullptr);
        f->show();
        QApplication::setActiveWindow(f->window());
        QApplication::processEvents();
        f->cmdClose->setFocus();
        menuAlt(Qt::Key_N);
        ASSERT_EQ(QApplication::focusWidget(), f->cboOutlet);
        EXPECT_EQ(f->cboOutlet->currentText(), c.outletChoices.first());
        EXPECT_FALSE(f->cmdUpdate->isEnabled());
        menuKey(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), f->cboType);
        EXPECT_EQ(f->cboType->currentText(), "");
        menuKey(Qt::Key_Down);
        menuKey(Qt::Key_Down);
        EXPECT_EQ(f->cboType->currentText(), "BEVERAGE");
        menuKey(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), f->txtItemName);
        menuKeys("Lime Soda");
        menuKey(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), f->txtUnitPrice);
        menuKeys("120.75");
        menuKey(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), f->txtKitchenType);
        menuKeys("Sof");
        menuKey(Qt::Key_Down);
        menuKey(Qt::Key_Return);
        menuKey(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), f->cboSerType);
        EXPECT_EQ(f->txtKitchenType->currentText(), "Soft Drink");
        menuKeys("Res");
        menuKey(Qt::Key_Down);
        menuKey(Qt::Key_Return);
        menuKey(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), f->txtItemId);
        EXPECT_EQ(f->cboSerType->currentText(), "Restaurant");

        prompts.clear();
        menuKeys("abc1");
        menuKey(Qt::Key_Return);
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown().first().text, "Your item Id must be 5 digit...!!!");
        EXPECT_EQ(prompts.shown().first().title, "Warning");
        EXPECT_EQ(prompts.shown().first().icon, ui::Icon::Information);
        EXPECT_EQ(QApplication::focusWidget(), f->txtItemId);
        EXPECT_EQ(f->txtItemId->text(), "");
        menuKeys("r0001");
        menuKey(Qt::Key_Return);
        EXPECT_EQ(prompts.lastText(), "Your Item Id is duplicate...!!!");
        EXPECT_EQ(f->txtItemId->text(), "");
        prompts.clear();
        menuKeys("ls001");
        menuKey(Qt::Key_Return);
        EXPECT_TRUE(prompts.shown().isEmpty());
        EXPECT_EQ(f->txtItemId->text(), "LS001");
        ASSERT_EQ(QApplication::focusWidget(), f->cmdEditEntry);
        menuAlt(Qt::Key_S);
        EXPECT_TRUE(prompts.shown().isEmpty());
        EXPECT_FALSE(f->cmdEditEntry->isEnabled());

        RecordSet rs = database().query("SELECT repid, repname, price, itemcost, kitchen, foodtype, serType, outlet "
                                        "FROM Menu WHERE repid = 'LS001'");
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.text("repname"), "Lime Soda");
        EXPECT_EQ(Money::fromSql(rs.value("price")), Money::fromPoisa(12075));
        EXPECT_FALSE(rs.value("itemcost").isNull());
        EXPECT_EQ(Money::fromSql(rs.value("itemcost")), Money());
        EXPECT_EQ(rs.text("kitchen"), "Soft Drink");
        EXPECT_EQ(rs.text("foodtype"), "BEVERAGE");
        EXPECT_EQ(rs.text("serType"), "Restaurant");
        EXPECT_EQ(rs.text("outlet"), c.outletChoices.first());
        EXPECT_EQ(f->gridRows(), count("SELECT COUNT(*) FROM Menu WHERE outlet = ?", {c.outlet}));
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
        database().exec("DELETE FROM Menu WHERE repid = 'LS001'");
        f->close();
        QApplication::processEvents();
    }
}

// Fine dining's menu master by keys and clicks: the filter takes an item
// type with an apostrophe from its list (the grid and the print list that
// type's items alone); a click on the item's row, Down in the outlet list to
// "Tovrin" and Alt+U asks "Do you want to edit this item...???", whose
// Enter (No) changes nothing; Yes moves the item to Tovrin, out of the
// grid, with one audit row read whole.
TEST_F(MenuMaster, FineDiningsItemMovesToAnotherOutletByUpdateAndLeavesTheGrid)
{
    addItem("V0001", "Crab Bisque", 450, "Chef's Special", "FOOD", "Velmor", "Fine Dine");
    addItem("V0002", "Lobster", 900, "Continental", "FOOD", "Velmor", "Fine Dine");
    const pos::Catalogue& c = required(test::fineDining().catalogue);
    ASSERT_TRUE(windows::open(c.window));
    OutletMenuWindow* f = nullptr;
    for (QWidget* x : QApplication::allWidgets())
        if (x->objectName() == c.window)
            f = dynamic_cast<OutletMenuWindow*>(x);
    ASSERT_NE(f, nullptr);
    f->show();
    QApplication::setActiveWindow(f->window());
    QApplication::processEvents();
    ASSERT_EQ(f->gridRows(), 2);

    const int special = f->cboKType->findText("Chef's Special");
    ASSERT_GT(special, 0);
    f->cboKType->setFocus();
    f->cboKType->setCurrentIndex(0);
    for (int i = 0; i < special; ++i)
        menuKey(Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_EQ(f->cboKType->currentText(), "Chef's Special");
    ASSERT_EQ(f->gridRows(), 1);
    EXPECT_EQ(f->gridText(0, "Item Name"), "Crab Bisque");
    f->cmdprint->setFocus();
    menuAlt(Qt::Key_M);
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forRestName"), "Restaurant Menu (Velmor)");
    EXPECT_TRUE(report::lastDocument().text().contains("Crab Bisque"));
    EXPECT_FALSE(report::lastDocument().text().contains("Lobster"));
    // The preview is closed and the menu master is the clerk's window again.
    for (QWidget* x : QApplication::topLevelWidgets())
        if (x->objectName() == "frmReportPreview")
            x->close();
    QApplication::setActiveWindow(f->window());
    QApplication::processEvents();

    QTest::mouseClick(f->DataGrid1->viewport(), Qt::LeftButton, {},
                      f->DataGrid1->visualRect(f->DataGrid1->model()->index(0, 0)).center());
    QApplication::processEvents();
    ASSERT_EQ(f->txtItemId->text(), "V0001");
    EXPECT_EQ(QApplication::focusWidget(), f->txtItemName);
    f->cboOutlet->setFocus();
    menuKey(Qt::Key_Down);
    ASSERT_EQ(f->cboOutlet->currentText(), "Tovrin");
    prompts.clear();
    f->txtItemName->setFocus();
    menuAlt(Qt::Key_U);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().first().text, "Do you want to edit this item...???");
    EXPECT_EQ(prompts.shown().first().title, "Message");
    EXPECT_EQ(prompts.shown().first().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(prompts.shown().first().defaultButton, ui::Answer::No);
    EXPECT_EQ(database().scalar("SELECT outlet FROM Menu WHERE repid = 'V0001'").toString(), "Velmor");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);

    prompts.answer(ui::Answer::Yes);
    f->txtItemName->setFocus();
    menuAlt(Qt::Key_U);
    RecordSet rs = database().query("SELECT repid, repname, price, itemcost, kitchen, foodtype, serType, outlet "
                                    "FROM Menu WHERE repid = 'V0001'");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text("repname"), "Crab Bisque");
    EXPECT_EQ(Money::fromSql(rs.value("price")), Money::fromTaka(450));
    EXPECT_EQ(rs.text("kitchen"), "Chef's Special");
    EXPECT_EQ(rs.text("foodtype"), "FOOD");
    EXPECT_EQ(rs.text("serType"), "Fine Dine");
    EXPECT_EQ(rs.text("outlet"), "Tovrin");
    // New follows: the grid lists Velmor's items alone, the filter still shown.
    EXPECT_EQ(f->gridRows(), 1);
    EXPECT_EQ(f->gridText(0, "Item Name"), "Lobster");
    EXPECT_EQ(f->cboKType->currentText(), "Chef's Special");
    RecordSet audit =
        database().query("SELECT fldId, fldDetails, fldAction, fldDate, fldTime, fldUser, fldWhat FROM tblAudit");
    ASSERT_EQ(audit.rowCount(), 1);
    EXPECT_EQ(variantNumber(audit.value("fldId")), 1);
    EXPECT_EQ(audit.text("fldDetails"), "Housekeeping Menu");
    EXPECT_EQ(audit.text("fldAction"), "Update a Item");
    EXPECT_FALSE(audit.value("fldDate").isNull());
    EXPECT_FALSE(audit.text("fldTime").isEmpty());
    EXPECT_EQ(audit.text("fldUser"), "CASHIER");
    EXPECT_EQ(audit.text("fldWhat"), "Item Name : Crab Bisque, Price : 450");
    f->close();
}

// Each desk's printed menu carries its own title, from its menu window's
// print and from its report form's "MENU PRINT" alike, on the shared menu
// template: a desk whose description kept another's title prints the wrong
// outlet's name over its items.
TEST_F(MenuMaster, EachDesksPrintedMenuCarriesItsOwnTitle)
{
    const struct {
        const char* key;
        const char* title;
    } rows[] = {{"restaurant", "Restaurant Menu"},
                {"bakery", "Bakery Menu"},
                {"bar", "Tolvex Bar Menu"},
                {"finedining", "Restaurant Menu (Velmor)"},
                {"poolbar", "Restaurant Menu (Qird)"}};
    int desks = 0;
    for (const QString& key : test::outletKeys())
        if (test::outletOf(key).catalogue)
            ++desks;
    ASSERT_EQ(desks, int(std::size(rows)));
    const auto opened = [](const QString& name) -> QWidget* {
        for (QWidget* x : QApplication::allWidgets())
            if (x->objectName() == name && !forms::closing(x))
                return x;
        return nullptr;
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        const Outlet& o = test::outletOf(QString::fromLatin1(r.key));
        ASSERT_TRUE(o.catalogue.has_value());
        ASSERT_TRUE(windows::open(o.catalogue->window));
        auto* menu = dynamic_cast<OutletMenuWindow*>(opened(o.catalogue->window));
        ASSERT_NE(menu, nullptr);
        menu->cmdprint_Click();
        EXPECT_EQ(report::lastRequest().templateName, "rptRestMenu.rpt");
        EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forRestName"), r.title);
        report::closePreviews();
        if (!o.reports)
            continue;
        ASSERT_TRUE(windows::open(o.reports->window));
        auto* form = dynamic_cast<RestReportWindow*>(opened(o.reports->window));
        ASSERT_NE(form, nullptr);
        ASSERT_NE(form->findChild<QWidget*>(QStringLiteral("OptionMenuReport")), nullptr);
        form->Option_DblClick(QStringLiteral("OptionMenuReport"));
        EXPECT_EQ(report::lastRequest().templateName, "rptRestMenu.rpt");
        EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forRestName"), r.title);
        report::closePreviews();
        forms::unloadAll();
    }
}

// What each desk's menu master offers as it opens, before New, each from
// that desk's own window: the bakery's Save and Delete stand ready (Save
// then asks for the id, Delete with no id does nothing); the main
// restaurant's and the pool bar's wait for New or a picked row.
TEST_F(MenuMaster, EachDesksSaveAndDeleteAreReadyAsItsWindowOpensOrNot)
{
    addItem("R0001", "Pad Thai", 250);
    const struct {
        const char* key;
        bool ready;
    } rows[] = {{"restaurant", false}, {"bakery", true}, {"poolbar", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        const pos::Catalogue& c = required(test::outletOf(QString::fromLatin1(row.key)).catalogue);
        ASSERT_TRUE(windows::open(c.window));
        auto* f = dynamic_cast<OutletMenuWindow*>(windows::instanceOf(c.window));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->cmdEditEntry->isEnabled(), row.ready);
        EXPECT_EQ(f->Cmddelete->isEnabled(), row.ready);
        EXPECT_TRUE(f->cmdNewEntry->isEnabled());
        EXPECT_TRUE(f->cmdClose->isEnabled());
        EXPECT_TRUE(f->cmdprint->isEnabled());
        EXPECT_FALSE(f->txtItemName->isEnabled());
        EXPECT_EQ(f->cboOutlet->currentIndex(), -1);
        if (row.ready) {
            prompts.clear();
            f->Cmddelete->click();
            EXPECT_TRUE(prompts.shown().isEmpty());
            f->cmdEditEntry->click();
            ASSERT_EQ(prompts.shown().size(), 1);
            EXPECT_EQ(prompts.shown().first().text, "Insert the (Item Id)...!!!");
            EXPECT_EQ(prompts.shown().first().title, "Warning");
            EXPECT_EQ(prompts.shown().first().icon, ui::Icon::Information);
            EXPECT_EQ(count("SELECT COUNT(*) FROM Menu"), 1);
        }
        forms::unloadAll();
    }
}

// A desk's menu without an item of its own opens with its grid disabled;
// New enables it again at the pool bar alone, each row from that desk's own
// window: there the item stored next is picked by a click on its row, at the
// other desks the grid stays disabled and the click picks nothing.
TEST_F(MenuMaster, EachDesksNewEnablesTheGridOfAnEmptyMenuOrNot)
{
    const struct {
        const char* key;
        bool enables;
    } rows[] = {{"restaurant", false}, {"bakery", false}, {"bar", false}, {"finedining", false}, {"poolbar", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        const pos::Catalogue& c = required(test::outletOf(QString::fromLatin1(row.key)).catalogue);
        ASSERT_TRUE(windows::open(c.window));
        auto* f = dynamic_cast<OutletMenuWindow*>(windows::instanceOf(c.window));
        ASSERT_NE(f, nullptr);
        f->show();
        test::activateWindowOf(f);
        ASSERT_FALSE(f->DataGrid1->isEnabled());
        f->cmdClose->setFocus();
        menuAlt(Qt::Key_N);
        ASSERT_EQ(QApplication::focusWidget(), f->cboOutlet);
        EXPECT_EQ(f->DataGrid1->isEnabled(), row.enables);

        addItem("NG001", "Lemonade", 90, "Soft Drink", "BEVERAGE", c.outlet, c.serviceTypes.first());
        menuAlt(Qt::Key_N);
        ASSERT_EQ(f->gridRows(), 1);
        QTest::mouseClick(f->DataGrid1->viewport(), Qt::LeftButton, {},
                          f->DataGrid1->visualRect(f->DataGrid1->model()->index(0, 2)).center());
        QApplication::processEvents();
        EXPECT_EQ(f->txtItemId->text(), row.enables ? "NG001" : "");
        EXPECT_EQ(f->cmdUpdate->isEnabled(), row.enables);
        database().exec("DELETE FROM Menu WHERE repid = 'NG001'");
        forms::unloadAll();
        QApplication::processEvents();
    }
}

// The filter lists every item only for "ALL" as it stands: the bakery with
// no item opens with an empty filter, and the menu printed after an item is
// added lists the items of that empty item type, none; "all" typed filters
// on an item type of that name.
TEST_F(MenuMaster, OnlyAllAsItStandsListsEveryItemOfTheFilter)
{
    const pos::Catalogue& c = required(test::outletOf("bakery").catalogue);
    ASSERT_TRUE(windows::open(c.window));
    auto* f = dynamic_cast<OutletMenuWindow*>(windows::instanceOf(c.window));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->cboKType->count(), 0);
    EXPECT_FALSE(f->DataGrid1->isEnabled());
    addItem("B0001", "Bun", 40, "Continental", "FOOD", "Bakery", "Bar-B-Q");
    f->cmdNewEntry_Click();
    EXPECT_EQ(f->gridRows(), 1);  // New lists every item whatever the filter holds
    f->cmdprint_Click();
    EXPECT_FALSE(report::lastDocument().text().contains("Bun"));
    report::closePreviews();
    for (const char* typed : {"all", "Continental"}) {
        SCOPED_TRACE(typed);
        f->cboKType->setEditText(QString::fromLatin1(typed));
        f->cmdprint_Click();
        EXPECT_EQ(report::lastDocument().text().contains("Bun"), QByteArray(typed) == "Continental");
        report::closePreviews();
    }
    f->cboKType->setEditText("ALL");
    f->cmdprint_Click();
    EXPECT_TRUE(report::lastDocument().text().contains("Bun"));
    report::closePreviews();
}

// Each desk's Update and Delete questions, asked of a row picked by a click,
// carry the icon that desk's own form gives them: the main restaurant's
// none, the others' the question mark. No, the default, leaves the row.
TEST_F(MenuMaster, EachDesksUpdateAndDeleteQuestionsCarryItsOwnIcon)
{
    const struct {
        const char* key;
        const char* outlet;
        ui::Icon icon;
    } rows[] = {{"restaurant", "Restaurant", ui::Icon::None},
                {"bakery", "Bakery", ui::Icon::Question},
                {"bar", "BAR", ui::Icon::Question},
                {"finedining", "Velmor", ui::Icon::Question},
                {"poolbar", "Qird", ui::Icon::Question}};
    int desks = 0;
    for (const QString& key : test::outletKeys())
        if (test::outletOf(key).catalogue)
            ++desks;
    ASSERT_EQ(desks, int(std::size(rows)));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        database().exec("DELETE FROM Menu");
        addItem("Q0001", "Lassi", 80, "Others", "BEVERAGE", QString::fromLatin1(row.outlet), "Restaurant");
        const pos::Catalogue& c = required(test::outletOf(QString::fromLatin1(row.key)).catalogue);
        ASSERT_TRUE(windows::open(c.window));
        auto* f = dynamic_cast<OutletMenuWindow*>(windows::instanceOf(c.window));
        ASSERT_NE(f, nullptr);
        f->show();
        QApplication::setActiveWindow(f->window());
        QApplication::processEvents();
        ASSERT_EQ(f->gridRows(), 1);
        QTest::mouseClick(f->DataGrid1->viewport(), Qt::LeftButton, {},
                          f->DataGrid1->visualRect(f->DataGrid1->model()->index(0, 0)).center());
        QApplication::processEvents();
        ASSERT_EQ(f->txtItemId->text(), "Q0001");
        for (QPushButton* b : {f->cmdUpdate, f->Cmddelete}) {
            SCOPED_TRACE(b->objectName().toStdString());
            prompts.clear();
            QTest::mouseClick(b, Qt::LeftButton);
            QApplication::processEvents();
            ASSERT_EQ(prompts.shown().size(), 1);
            EXPECT_EQ(prompts.shown().first().text, b == f->cmdUpdate ? "Do you want to edit this item...???"
                                                                       : "Do you want to delete this item...???");
            EXPECT_EQ(prompts.shown().first().title, "Message");
            EXPECT_EQ(prompts.shown().first().icon, row.icon);
            EXPECT_EQ(prompts.shown().first().defaultButton, ui::Answer::No);
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM Menu WHERE repid = 'Q0001' AND repname = 'Lassi'"), 1);
        forms::unloadAll();
    }
}

// Each desk's menu master names its Delete and Menu Print buttons as its own
// form does: the bar's "cmdDelete" and "cmdPrint", the others' "Cmddelete"
// and "cmdprint".
TEST_F(MenuMaster, EachDesksDeleteAndPrintButtonsCarryItsFormsNames)
{
    const struct {
        const char *key, *deleteName, *printName;
    } rows[] = {{"restaurant", "Cmddelete", "cmdprint"},
                {"bakery", "Cmddelete", "cmdprint"},
                {"bar", "cmdDelete", "cmdPrint"},
                {"finedining", "Cmddelete", "cmdprint"},
                {"poolbar", "Cmddelete", "cmdprint"}};
    int desks = 0;
    for (const QString& key : test::outletKeys())
        if (test::outletOf(key).catalogue)
            ++desks;
    ASSERT_EQ(desks, int(std::size(rows)));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        const pos::Catalogue& c = required(test::outletOf(QString::fromLatin1(row.key)).catalogue);
        ASSERT_TRUE(windows::open(c.window));
        auto* f = dynamic_cast<OutletMenuWindow*>(windows::instanceOf(c.window));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Cmddelete->objectName(), row.deleteName);
        EXPECT_EQ(f->cmdprint->objectName(), row.printName);
        EXPECT_EQ(f->findChild<QPushButton*>(QString::fromLatin1(row.deleteName)), f->Cmddelete);
        forms::unloadAll();
    }
}
