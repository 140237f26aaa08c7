// The one item catalogue window as each desk's description sets it up: the
// table and rows it lists and saves into, the id length it refuses, and
// where the focus goes after a refused id and on leaving the entry row.

#include "laundry/catalogue.h"
#include "support/billwatchedtest.h"
#include "giftshop/catalogue.h"
#include "spa/spacatalogue.h"
#include "pos/windows/frmitemcatalogue.h"
#include "desktop/forms.h"
#include "desktop/formkit.h"
#include "desktop/statusnote.h"
#include "core/globals.h"
#include "support/testdb.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace hotel;

namespace {

class ItemCatalogueWindows : public test::BillWatchedTest {
protected:
    ItemCatalogueWindows() : BillWatchedTest(QStringLiteral("MANAGER")) {}
    void prepare() override
    {
        BillWatchedTest::prepare();
        // One item in each table, and a restaurant item beside the gift
        // shop's in the shared Menu.
        database().exec("INSERT INTO Menu_HK(repid, repname, price, itemcost, kitchen, foodtype, serType) "
                        "VALUES('LG001', 'Shirt', 100, 0, 'GENTS', 'LAUNDRY', 'LAUNDRY')");
        database().exec("INSERT INTO Menu(repid, repname, price, itemcost, kitchen, foodtype, serType, outlet) "
                        "VALUES('ZA001', 'Soup', 100, 0, 'Thai', 'FOOD', 'Restaurant', 'Restaurant')");
        database().exec("INSERT INTO Menu(repid, repname, price, itemcost, kitchen, foodtype) "
                        "VALUES('GS001', 'Vase', 600, 0, 'Others', 'GIFT SHOP')");
        database().exec("INSERT INTO MenuSPA(repid, repname, price, itemcost, kitchen, foodtype) "
                        "VALUES('S01', 'Deep Tissue', 600, 0, 'SPA', 'SPA')");
    }

    ItemCatalogueWindow* open(const QString& name)
    {
        EXPECT_TRUE(windows::open(name));
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == name)
                if (auto* c = qobject_cast<ItemCatalogueWindow*>(w))
                    return c;
        return nullptr;
    }
};

struct Desk {
    const char* window;
    const pos::ItemCatalogue& (*catalogue)();
    const char* table;
    const char* wrongLength;   // an id of another length; empty: any length passes
    const char* typed;         // a new id of the desk's length, as typed
    const char* stored;        // ... as stored
    bool refusalToNew;         // a refused id sends the focus to New (else back into the id box)
};

const Desk kDesks[] = {
    {"frmHKMenu", &laundry::laundryCatalogue, "Menu_HK", "", "lt0012", "LT0012", false},
    {"frmGFMenu", &giftshop::giftShopCatalogue, "Menu", "gs10", "gs400", "GS400", true},
    {"frmSPAMenu", &spa::spaCatalogue, "MenuSPA", "h1", " h1", "H1", false},
};

}  // namespace

TEST_F(ItemCatalogueWindows, EachDeskListsAndSavesItsOwnRowsWithItsIdLengthAndFocusRule)
{
    for (const Desk& d : kDesks) {
        SCOPED_TRACE(d.window);
        ItemCatalogueWindow* w = open(QString::fromLatin1(d.window));
        ASSERT_NE(w, nullptr);
        const pos::ItemCatalogue& c = d.catalogue();
        // The grid lists the desk's one item, not the other desks' of a shared table.
        EXPECT_EQ(w->DataGrid1->rowCount(), 1);

        w->cmdNewEntry_Click();
        // Leaving the entry row's last box while Update is off: on to the id box.
        w->lastBox_LostFocus();
        EXPECT_EQ(w->focusWidget(), w->txtItemId);

        const QString wrong = QString::fromLatin1(d.wrongLength);
        if (!wrong.isEmpty()) {
            prompts.clear();
            w->txtItemId->setText(wrong);
            EXPECT_FALSE(w->txtItemId_LostFocus());
            EXPECT_EQ(prompts.lastText(), c.wrongLengthMessage);
            EXPECT_EQ(w->focusWidget(), d.refusalToNew ? static_cast<QWidget*>(w->cmdNewEntry) : w->txtItemId);
            EXPECT_EQ(w->cmdEditEntry->isEnabled(), !d.refusalToNew);
        }

        prompts.clear();
        w->txtItemId->setText(QString::fromLatin1(d.typed));
        w->txtItemId_KeyPress();  // Enter: the id passes and Save takes the focus
        EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.lastText());
        EXPECT_EQ(w->txtItemId->text(), QString::fromLatin1(d.stored));
        EXPECT_EQ(w->focusWidget(), w->cmdEditEntry);
        // The focus leaving the box again keeps the id it passed (" h1" shown as "H1").
        EXPECT_TRUE(w->txtItemId_LostFocus());
        EXPECT_EQ(w->txtItemId->text(), QString::fromLatin1(d.stored));
        EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.lastText());
        w->cboType->setCurrentIndex(0);
        w->txtItemName->setText(QStringLiteral("New Item"));
        w->txtUnitPrice->setText(QStringLiteral("75"));
        w->txtKitchenType->setCurrentIndex(0);
        w->cmdEditEntry_Click();
        EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.lastText());
        EXPECT_EQ(database()
                      .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE repid = ? AND foodtype = ?").arg(d.table),
                              {QString::fromLatin1(d.stored), c.services.at(0)})
                      .toLongLong(),
                  1);
        EXPECT_EQ(w->DataGrid1->rowCount(), 2);
        // No message confirms the save: the main window's status line does.
        EXPECT_EQ(ui::lastStatusNote(), QStringLiteral("Saved: menu item %1, New Item").arg(d.stored));

        // A picked item: leaving the last box goes on to Update.
        w->DataGrid1_Click(0);
        w->lastBox_LostFocus();
        EXPECT_EQ(w->focusWidget(), w->cmdUpdate);
        const QString pickedId = w->txtItemId->text(), pickedName = w->txtItemName->text();
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        w->cmdUpdate_Click();
        EXPECT_EQ(prompts.shown().size(), 1) << qPrintable(prompts.lastText());
        EXPECT_EQ(ui::lastStatusNote(), QStringLiteral("Updated: menu item %1, %2").arg(pickedId, pickedName));

        // The new item deleted, and then again: an item no longer there notes no deletion.
        int row = -1;
        for (int r = 0; r < w->DataGrid1->rowCount(); ++r)
            for (int col = 0; col < w->DataGrid1->columnCount(); ++col)
                if (formkit::cell(w->DataGrid1, r, col) == QString::fromLatin1(d.stored))
                    row = r;
        ASSERT_GE(row, 0);
        w->DataGrid1->setEnabled(true);
        w->DataGrid1_Click(row);
        prompts.answer(ui::Answer::Yes);
        w->Cmddelete_Click();
        EXPECT_EQ(ui::lastStatusNote(), QStringLiteral("Deleted: menu item %1, New Item").arg(d.stored));
        EXPECT_EQ(database()
                      .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE repid = ?").arg(d.table),
                              {QString::fromLatin1(d.stored)})
                      .toLongLong(),
                  0);
        ui::clearStatusNote();
        w->txtItemId->setText(QString::fromLatin1(d.stored));
        prompts.answer(ui::Answer::Yes);
        w->Cmddelete_Click();
        EXPECT_EQ(ui::lastStatusNote(), "");
        w->cmdClose_Click();
    }
}

// The grid's columns as wide as each desk's window sets them (twips, 15 to
// a pixel), after the window opens and after New fills the grid again; a
// column whose caption or entries need more is widened to them.
TEST_F(ItemCatalogueWindows, EachDesksGridColumnsAreAsWideAsItsWindowSetsThem)
{
    const struct {
        const char* window;
        std::vector<int> twips;
    } desks[] = {
        {"frmHKMenu", {1500, 2900, 1150, 1550, 1550, 750}},
        {"frmSPAMenu", {1515, 2910, 1065, 1590, 975}},
    };
    for (const auto& d : desks) {
        SCOPED_TRACE(d.window);
        ItemCatalogueWindow* w = open(QString::fromLatin1(d.window));
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->DataGrid1->columnCount(), int(d.twips.size()));
        for (int step = 0; step < 2; ++step) {
            SCOPED_TRACE(step == 0 ? "opened" : "after New");
            if (step == 1)
                w->cmdNewEntry_Click();
            for (int c = 0; c < int(d.twips.size()); ++c)
                EXPECT_GE(w->DataGrid1->columnWidth(c), d.twips[size_t(c)] / 15) << c;
            // The name column, wider than its caption and its one entry need.
            EXPECT_EQ(w->DataGrid1->columnWidth(1), d.twips[1] / 15);
        }
        w->cmdClose_Click();
    }
}

// Every list of the entry row opened with the mouse, the focus starting
// outside the id box (in the item name): a list's pop-up is not leaving its
// box, so the last box's leave does not send the focus to the id box and no
// id check runs; the id typed stays. Really leaving the id box still checks
// the id.
TEST_F(ItemCatalogueWindows, OpeningAListWithTheMouseIsNotLeavingItsBox)
{
    for (const Desk& d : kDesks) {
        SCOPED_TRACE(d.window);
        ItemCatalogueWindow* w = open(QString::fromLatin1(d.window));
        ASSERT_NE(w, nullptr);
        QApplication::setActiveWindow(w->window());
        w->cmdNewEntry_Click();
        w->txtItemId->setText(QString::fromLatin1(d.typed));
        w->txtItemId_KeyPress();
        const QString id = w->txtItemId->text();
        w->txtItemName->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        for (QComboBox* list : w->findChildren<QComboBox*>()) {
            if (!list->isVisible() || !list->isEnabled() || list->count() == 0)
                continue;
            SCOPED_TRACE(list->objectName().toStdString());
            prompts.clear();
            list->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            list->showPopup();
            QApplication::processEvents();
            list->hidePopup();
            QApplication::processEvents();
            EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.lastText());
            EXPECT_EQ(w->txtItemId->text(), id);
            EXPECT_NE(QApplication::focusWidget(), w->txtItemId);
        }
        const QString wrong = QString::fromLatin1(d.wrongLength);
        if (!wrong.isEmpty()) {
            w->txtItemId->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            w->txtItemId->setText(wrong);
            prompts.clear();
            w->txtItemName->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            EXPECT_EQ(prompts.lastText(), d.catalogue().wrongLengthMessage);
        }
        w->Unload();
    }
}

// Enter in the grid acts as Tab on every desk's catalogue: the current cell
// moves on along the row, and the focus stays in the grid.
TEST_F(ItemCatalogueWindows, EnterInTheGridMovesToTheNextCellAsTab)
{
    for (const Desk& d : kDesks) {
        SCOPED_TRACE(d.window);
        ItemCatalogueWindow* w = open(QString::fromLatin1(d.window));
        ASSERT_NE(w, nullptr);
        QApplication::setActiveWindow(w->window());
        ASSERT_GE(w->DataGrid1->rowCount(), 1);
        w->DataGrid1->setFocus();
        w->DataGrid1->setCurrentCell(0, 0);
        QApplication::processEvents();
        prompts.clear();
        QTest::keyClick(w->DataGrid1, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(w->DataGrid1->currentRow(), 0);
        EXPECT_EQ(w->DataGrid1->currentColumn(), 1);
        EXPECT_EQ(QApplication::focusWidget(), w->DataGrid1);
        EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.lastText());
        w->Unload();
    }
}

// A click on a grid row while the id box holds an id of the wrong length is
// refused by the box's leave, once, and picks no row: the boxes stay as they
// were and Delete stays off.
TEST_F(ItemCatalogueWindows, AGridClickTheIdBoxRefusesPicksNoRow)
{
    for (const Desk& d : kDesks) {
        const QString wrong = QString::fromLatin1(d.wrongLength);
        if (wrong.isEmpty() || d.refusalToNew)
            continue;  // no length to refuse, or the refusal leaves the box for New
        SCOPED_TRACE(d.window);
        ItemCatalogueWindow* w = open(QString::fromLatin1(d.window));
        ASSERT_NE(w, nullptr);
        QApplication::setActiveWindow(w->window());
        QApplication::processEvents();
        QTest::mouseClick(w->cmdNewEntry, Qt::LeftButton);
        w->txtItemId->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClicks(w->txtItemId, wrong);
        prompts.clear();
        ASSERT_GE(w->DataGrid1->rowCount(), 1);
        const QRect cell = w->DataGrid1->visualRect(w->DataGrid1->model()->index(0, 1));
        QTest::mouseClick(w->DataGrid1->viewport(), Qt::LeftButton, {}, cell.center());
        QApplication::processEvents();
        EXPECT_EQ(prompts.texts(), QStringList{d.catalogue().wrongLengthMessage});
        EXPECT_EQ(QApplication::focusWidget(), w->txtItemId);
        EXPECT_EQ(w->txtItemName->text(), QString());
        EXPECT_EQ(w->txtItemId->text(), QString());
        EXPECT_FALSE(w->Cmddelete->isEnabled());
        w->Unload();
    }
}
