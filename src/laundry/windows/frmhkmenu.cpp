/*
 * Maintains the Menu_HK catalogue of laundry and minibar items: listing, adding, changing,
 * deleting and printing them. Whether cmdUpdate is enabled tells the focus and key handlers if the
 * window is editing or taking a new item. Picking a row turns editing on and locks the service and
 * id, while New clears the entry and turns it off. The laundry functions do the database work, and
 * their ItemSave result chooses the message and the box that gets the focus. After a successful
 * add, change or delete, cmdNewEntry_Click reloads the grid and prepares the next entry.
 */
#include "frmhkmenu.h"

#include "admin/windows/winkit.h"
#include "common/entry.h"
#include "common/formkit.h"
#include "common/globals.h"
#include "common/reportlaunch.h"
#include "common/ui.h"
#include "laundry/catalogue.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace hotel {

using winkit::make;

namespace {

const QString kWarning = QStringLiteral("Warning");

// The focus moves after the message closes, so the clerk lands in the box to correct.
void warn(const QString& text, QWidget* focus)
{
    ui::msgBox(text, ui::Icon::Information, kWarning);
    if (focus)
        focus->setFocus();
}

QComboBox* editableCombo(QWidget* parent, const char* name)
{
    QComboBox* c = make<QComboBox>(parent, name);
    c->setEditable(true);
    // The clerk may type a value the list lacks; NoInsert keeps Enter from adding that text to the
    // list.
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

}  // namespace

frmHKMenu::frmHKMenu(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmHKMenu"));
    setWindowTitle(QStringLiteral("Menu Entry...."));
    auto* g = new QGridLayout(this);
    g->addWidget(heading(QStringLiteral("Menu Entry Screen"), this), 0, 0, 1, 6);
    lblKORVA = make<QLabel>(this, "lblKORVA", QStringLiteral("(Laundry/Mini Bar)"));
    g->addWidget(lblKORVA, 1, 0, 1, 6);
    cboType = make<QComboBox>(this, "cboType");
    // Unlike the two type boxes this one is not editable, so an item's service can only be one of
    // these two or unset.
    cboType->addItems({"LAUNDRY", "MINI BAR"});
    txtItemName = make<QLineEdit>(this, "txtItemName");
    txtUnitPrice = make<QLineEdit>(this, "txtUnitPrice");
    txtKitchenType = editableCombo(this, "txtKitchenType");
    cboSerType = editableCombo(this, "cboSerType");
    txtItemId = make<QLineEdit>(this, "txtItemId");
    // The boxes follow the order of the grid's columns, which DataGrid1_Click reads by position.
    const std::pair<const char*, QWidget*> boxes[] = {{"Service", cboType},          {"Service Name", txtItemName},
                                                      {"Unit Price", txtUnitPrice},  {"Service Type", txtKitchenType},
                                                      {"Type", cboSerType},          {"Item Id (5 Digit)", txtItemId}};
    int c = 0;
    for (const auto& [caption, w] : boxes) {
        g->addWidget(new QLabel(QString::fromLatin1(caption), this), 2, c);
        // The caption above used the same c; it advances only once both widgets of the column are
        // placed.
        g->addWidget(w, 3, c++);
    }
    cboKType = editableCombo(this, "cboKType");
    cboKType->addItems({"ALL", "LAUNDRY", "MINI BAR"});
    g->addWidget(new QLabel(QStringLiteral("Search By Service"), this), 4, 0);
    g->addWidget(cboKType, 4, 1);
    DataGrid1 = winkit::grid(this, "DataGrid1", {"Service", "Service Name", "Unit Price", "Service Type", "Type", "Item Id"});
    g->addWidget(DataGrid1, 5, 0, 1, 6);
    cmdNewEntry = make<QPushButton>(this, "cmdNewEntry", QStringLiteral("&New"));
    cmdEditEntry = make<QPushButton>(this, "cmdEditEntry", QStringLiteral("&Save"));
    Cmddelete = make<QPushButton>(this, "Cmddelete", QStringLiteral("&Delete"));
    cmdUpdate = make<QPushButton>(this, "cmdUpdate", QStringLiteral("&Update"));
    cmdprint = make<QPushButton>(this, "cmdprint", QStringLiteral("&Menu Print"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNewEntry, cmdEditEntry, Cmddelete, cmdUpdate, cmdprint, cmdClose})
        buttons->addWidget(b);
    g->addLayout(buttons, 6, 0, 1, 6);
    cmdEditEntry->setEnabled(false);
    Cmddelete->setEnabled(false);

    onClick(cmdNewEntry, this, &frmHKMenu::cmdNewEntry_Click);
    onClick(cmdEditEntry, this, &frmHKMenu::cmdEditEntry_Click, QStringLiteral("The item could not be saved"));
    onClick(cmdUpdate, this, &frmHKMenu::cmdUpdate_Click, QStringLiteral("The item could not be changed"));
    onClick(Cmddelete, this, &frmHKMenu::Cmddelete_Click, QStringLiteral("The item could not be deleted"));
    onClick(cmdprint, this, &frmHKMenu::cmdprint_Click);
    onClick(cmdClose, this, &frmHKMenu::cmdClose_Click);
    connect(cboKType, &QComboBox::activated, this, [this] { ui::guarded([&] { cboKType_Click(); }); });
    connect(DataGrid1, &QTableWidget::cellClicked, this, [this](int r, int) { ui::guarded([&] { DataGrid1_Click(r); }); });
    winkit::onLeave(cboType, [this] { cboType_LostFocus(); });
    winkit::onLeave(cboSerType, [this] { cboSerType_LostFocus(); });
    winkit::onLeave(txtItemId, [this] { txtItemId_LostFocus(); });
    winkit::onKey(txtItemId, [this](QKeyEvent* k) {
        // Returning false leaves every key but Enter to the box itself.
        if (!winkit::isEnter(k))
            return false;
        ui::guarded([&] { txtItemId_KeyPress(); });
        return true;
    });
    entry::enterMovesTo(cboType, txtItemName);
    entry::enterMovesTo(txtItemName, txtUnitPrice);
    entry::enterMovesTo(txtUnitPrice, txtKitchenType);
    entry::enterMovesTo(txtKitchenType, cboSerType);
    entry::enterMovesTo(cboSerType, txtItemId);
}

void frmHKMenu::Form_Load()
{
    move(0, 0);
    // An empty catalogue disables Update, which makes the item id handlers behave as for a new
    // item from the start.
    const bool any = db().exists(QStringLiteral("SELECT 1 FROM Menu_HK"));
    DataGrid1->setEnabled(any);
    cmdUpdate->setEnabled(any);
    cboKType->setCurrentIndex(0);
    // Setting the index from code does not emit activated, so the grid has to be filled by an
    // explicit call.
    cboKType_Click();
}

void frmHKMenu::prcGridWidth()
{
    // One width for each of the six columns. Divided by 15 they become pixels: 1500 gives 100 and
    // 2900 gives 193.
    const int widths[] = {1500, 2900, 1150, 1550, 1550, 750};
    for (int c = 0; c < 6; ++c)
        DataGrid1->setColumnWidth(c, widths[c] / 15);
}

void frmHKMenu::cboKType_Click()
{
    winkit::fillGrid(DataGrid1, laundry::catalogueRows(db(), cboKType->currentText()));
    prcGridWidth();
}

// The choices for group and kind depend on the service, so leaving the service box rebuilds both
// lists and drops what they held. A picked item is spared this because its service box is
// disabled.
void frmHKMenu::cboType_LostFocus()
{
    txtKitchenType->clear();
    cboSerType->clear();
    const QString service = cboType->currentText();
    txtKitchenType->addItems(laundry::catalogueGroups(service));
    cboSerType->addItems(laundry::catalogueKinds(service));
    // Adding items to an empty combo box selects the first one; -1 undoes that, so no group or
    // kind is chosen by accident.
    txtKitchenType->setCurrentIndex(-1);
    cboSerType->setCurrentIndex(-1);
}

void frmHKMenu::cboSerType_LostFocus()
{
    // While editing, a picked item's id is read-only, so the focus skips that box and goes to
    // Update.
    if (cmdUpdate->isEnabled())
        cmdUpdate->setFocus();
    else
        txtItemId->setFocus();
}

void frmHKMenu::txtItemId_LostFocus()
{
    // A picked item's id is in the catalogue already and would be reported as a duplicate on each
    // visit, so the test is for new items only.
    if (cmdUpdate->isEnabled())
        return;
    if (laundry::itemIdExists(db(), txtItemId->text())) {
        warn(QStringLiteral("Your Item Id is duplicate...!!!"), txtItemId);
        return;
    }
    txtItemId->setText(txtItemId->text().trimmed().toUpper());
}

void frmHKMenu::txtItemId_KeyPress()
{
    if (cmdUpdate->isEnabled()) {
        cmdUpdate->setFocus();
        return;
    }
    // After a completed save the Save button is disabled; Enter in the id box is one way to enable
    // it again, and New is the other.
    cmdEditEntry->setEnabled(true);
    cmdEditEntry->setFocus();
}

void frmHKMenu::DataGrid1_Click(int row)
{
    if (row < 0 || row >= DataGrid1->rowCount())
        return;
    auto cell = [&](int c) { return winkit::cell(DataGrid1, row, c); };
    // findText gives -1 for a service the list lacks, which leaves the box without a selection.
    cboType->setCurrentIndex(cboType->findText(cell(0)));
    txtItemName->setText(cell(1));
    txtUnitPrice->setText(cell(2));
    // In an editable combo box setCurrentText writes the text as it is, so a group or kind missing
    // from the current list still shows.
    txtKitchenType->setCurrentText(cell(3));
    cboSerType->setCurrentText(cell(4));
    txtItemId->setText(cell(5));
    Cmddelete->setEnabled(true);
    cmdUpdate->setEnabled(true);
    cboType->setEnabled(false);  // an item keeps its service
    txtItemId->setReadOnly(true);  // and its id: Update and Delete act on the picked item
    txtItemName->setFocus();
}

void frmHKMenu::cmdNewEntry_Click()
{
    winkit::fillGrid(DataGrid1, laundry::catalogueEntryRows(db()));
    prcGridWidth();
    DataGrid1->setEnabled(true);
    txtItemId->clear();
    txtItemName->clear();
    txtUnitPrice->clear();
    txtKitchenType->setCurrentText(QString());
    cboType->setCurrentIndex(-1);
    // These lines undo what picking a row set: Save is available, Update and Delete are not, and
    // the service and id can be changed again.
    cmdEditEntry->setEnabled(true);
    Cmddelete->setEnabled(false);
    cmdUpdate->setEnabled(false);
    cboType->setEnabled(true);
    txtItemId->setReadOnly(false);
    cboType->setFocus();
}

void frmHKMenu::cmdEditEntry_Click()
{
    // The braces fill the fields in the order id, name, price, group, kind, service. The item is
    // kept in a variable because its group and kind are read back after the call.
    laundry::CatalogueItem item{txtItemId->text(), txtItemName->text(), txtUnitPrice->text(),
                                txtKitchenType->currentText(), cboSerType->currentText(), cboType->currentText()};
    const laundry::ItemSave r = laundry::addItem(db(), item);
    // The defaults show in their boxes whether or not the item went in.
    txtKitchenType->setCurrentText(item.group);
    cboSerType->setCurrentText(item.kind);
    switch (r) {
    case laundry::ItemSave::NoId:
        return warn(QStringLiteral("Insert the (Item Id)...!!!"), txtItemId);
    case laundry::ItemSave::NoName:
        return warn(QStringLiteral("Insert the (Item Name)...!!!"), txtItemName);
    case laundry::ItemSave::NoPrice:
        return warn(QStringLiteral("Insert the (Unit Price) In Taka...!!!"), txtUnitPrice);
    case laundry::ItemSave::NoService:
        // Selects LAUNDRY before the message appears, so the box already holds a service when the
        // clerk returns to it.
        cboType->setCurrentIndex(0);
        return warn(QStringLiteral("Insert the (Item Type) Food or Beverage...!!!"), cboType);
    case laundry::ItemSave::BadPrice:
        return warn(QStringLiteral("Insert the (Unit Price) In Taka...!!!"), txtUnitPrice);
    case laundry::ItemSave::DuplicateId:
        return warn(QStringLiteral("Your Item Id is duplicate...!!!"), txtItemId);
    case laundry::ItemSave::NotFound:
    case laundry::ItemSave::Done:
        break;
    }
    cmdNewEntry_Click();
    // Must come after cmdNewEntry_Click, which enables Save.
    cmdEditEntry->setEnabled(false);
}

void frmHKMenu::cmdUpdate_Click()
{
    // Update can be enabled with no item picked, since Form_Load enables it for any filled
    // catalogue. An empty id ends the click before the question is asked.
    if (txtItemId->text().trimmed().isEmpty())
        return;
    // No is the default answer, so a stray Enter changes nothing.
    if (ui::msgBox(QStringLiteral("Do you want to edit this item...???"), ui::Icon::Question, QStringLiteral("Message"),
                   ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
        return;
    const laundry::ItemSave r = laundry::updateItem(
        db(),
        {txtItemId->text(), txtItemName->text(), txtUnitPrice->text(), txtKitchenType->currentText(),
         cboSerType->currentText(), cboType->currentText()},
        clerkContext());
    if (r == laundry::ItemSave::BadPrice)
        return warn(QStringLiteral("Insert the (Unit Price) In Taka...!!!"), txtUnitPrice);
    // Happens when an id was typed without picking a row, or when the item has left the catalogue
    // since the grid was filled. The entry stays in the boxes.
    if (r == laundry::ItemSave::NotFound)
        return warn(QStringLiteral("No item has the Item Id ") + txtItemId->text().trimmed() + QStringLiteral("...!!!"),
                    txtItemId);
    cmdNewEntry_Click();
}

void frmHKMenu::Cmddelete_Click()
{
    if (txtItemId->text().trimmed().isEmpty())
        return;
    // As with Update, only an explicit Yes goes on.
    if (ui::msgBox(QStringLiteral("Do you want to delete this item...???"), ui::Icon::Question, QStringLiteral("Message"),
                   ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
        return;
    const laundry::ItemSave r = laundry::deleteItem(
        db(),
        {txtItemId->text(), txtItemName->text(), txtUnitPrice->text(), txtKitchenType->currentText(),
         cboSerType->currentText(), cboType->currentText()},
        clerkContext());
    if (r == laundry::ItemSave::NotFound)
        return warn(QStringLiteral("No item has the Item Id ") + txtItemId->text().trimmed() + QStringLiteral("...!!!"),
                    txtItemId);
    // Reloads the grid without the deleted item and disables Delete until another row is picked.
    cmdNewEntry_Click();
}

void frmHKMenu::cmdprint_Click()
{
    // Lives until the end of the function, so it spans the whole launch of the report.
    BusyPointer busy;
    // The print follows the search box, not the rows on display: after New the grid has been
    // refilled from catalogueEntryRows, yet the service chosen in the search box still decides
    // what is printed.
    report::ReportLaunch(laundry::menuPrint(cboKType->currentText()));
}

void frmHKMenu::cmdClose_Click() { Unload(); }

}  // namespace hotel
