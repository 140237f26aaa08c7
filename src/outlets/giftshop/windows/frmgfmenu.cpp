/*
 * Lets a clerk browse, add, change, delete and print gift shop items, and turns each refused save
 * into a message with the focus on the box at fault. The window moves between two states: picking
 * a grid row locks the id and type for Update or Delete, while New clears the boxes, unlocks the
 * id and shuts the grid. The enabled and read-only flags of the controls hold that state, and
 * other handlers read them. A successful save goes through Form_Load, which resets the flags and
 * reloads the list.
 */
#include "frmgfmenu.h"

#include "admin/windows/winkit.h"
#include "common/entry.h"
#include "common/formkit.h"
#include "common/globals.h"
#include "common/reportlaunch.h"
#include "common/ui.h"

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

// The focus moves after the message box has closed, so the clerk lands in the given box; a null
// focus leaves it where it is.
void warn(const QString& text, QWidget* focus)
{
    ui::msgBox(text, ui::Icon::Information, QStringLiteral("Warning"));
    if (focus)
        focus->setFocus();
}

// NoInsert keeps typed text out of the drop-down list, so a new group can be typed without
// becoming an entry.
QComboBox* editableCombo(QWidget* parent, const char* name)
{
    QComboBox* c = make<QComboBox>(parent, name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// Done gives an empty string, so callers test for Done before they warn. NoPrice and BadPrice
// share one text because the remedy is the same.
QString message(giftshop::ItemSave r)
{
    switch (r) {
    case giftshop::ItemSave::NoId: return QStringLiteral("Insert the (Item Id)...!!!");
    case giftshop::ItemSave::NoName: return QStringLiteral("Insert the (Item Name)...!!!");
    case giftshop::ItemSave::NoPrice:
    case giftshop::ItemSave::BadPrice: return QStringLiteral("Insert the (Unit Price) In Taka...!!!");
    case giftshop::ItemSave::NoKind: return QStringLiteral("Insert the (Item Type) Food or Beverage...!!!");
    case giftshop::ItemSave::DuplicateId: return QStringLiteral("Your Item Id is duplicate...!!!");
    case giftshop::ItemSave::WrongLength: return QStringLiteral("Your Item Id is not 5 digit...!!!");
    case giftshop::ItemSave::NotFound: return QStringLiteral("No gift shop item has this Item Id...!!!");
    case giftshop::ItemSave::Done: break;
    }
    return QString();
}

}  // namespace

// Builds the controls and wires them; no data is read until Form_Load. The object name given to
// each control matches its member name.
frmGFMenu::frmGFMenu(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmGFMenu"));
    setWindowTitle(QStringLiteral("Gift Shop Menu Entry...."));
    auto* g = new QGridLayout(this);
    g->addWidget(heading(QStringLiteral("Menu Entry Screen"), this), 0, 0, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("GIFT SHOP"), this), 1, 0);
    lblKORVA = make<QLabel>(this, "lblKORVA", QStringLiteral("(Restaurant)"));
    g->addWidget(lblKORVA, 1, 1, 1, 4);
    cboType = make<QComboBox>(this, "cboType");
    // The only entry, so the type is either the gift shop's word or, with no selection, empty.
    cboType->addItem(giftshop::giftShopWord());
    txtItemName = make<QLineEdit>(this, "txtItemName");
    txtUnitPrice = make<QLineEdit>(this, "txtUnitPrice");
    txtKitchenType = editableCombo(this, "txtKitchenType");
    txtKitchenType->addItems({"Bangladeshi", "Indian", "Others"});
    txtItemId = make<QLineEdit>(this, "txtItemId");
    const std::pair<const char*, QWidget*> row[] = {{"Item Type", cboType},      {"Item Name", txtItemName},
                                                    {"Unit Price", txtUnitPrice}, {"Item Type", txtKitchenType},
                                                    {"Item Id (5 Digit)", txtItemId}};
    // Captions go in grid row 2 and their boxes in row 3; c advances once per pair, after both are
    // placed.
    int c = 0;
    for (const auto& [caption, w] : row) {
        g->addWidget(new QLabel(QString::fromLatin1(caption), this), 2, c);
        g->addWidget(w, 3, c++);
    }
    cboKType = editableCombo(this, "cboKType");
    g->addWidget(new QLabel(QStringLiteral("Search By Item Type"), this), 4, 0);
    g->addWidget(cboKType, 4, 1);
    // The headings follow the column order of catalogueRows.
    DataGrid1 = winkit::grid(this, "DataGrid1", {"foodtype", "repname", "price", "kitchen", "repid"});
    g->addWidget(DataGrid1, 5, 0, 1, 5);
    cmdNewEntry = make<QPushButton>(this, "cmdNewEntry", QStringLiteral("&New"));
    cmdEditEntry = make<QPushButton>(this, "cmdEditEntry", QStringLiteral("&Save"));
    Cmddelete = make<QPushButton>(this, "Cmddelete", QStringLiteral("&Delete"));
    cmdUpdate = make<QPushButton>(this, "cmdUpdate", QStringLiteral("&Update"));
    CommandEdit = make<QPushButton>(this, "CommandEdit", QStringLiteral("&Edit"));
    cmdprint = make<QPushButton>(this, "cmdprint", QStringLiteral("&Menu Print"));
    cmdRefresh = make<QPushButton>(this, "cmdRefresh", QStringLiteral("&Refresh"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNewEntry, cmdEditEntry, Cmddelete, cmdUpdate, CommandEdit, cmdprint, cmdRefresh, cmdClose})
        buttons->addWidget(b);
    g->addLayout(buttons, 6, 0, 1, 5);

    onClick(cmdNewEntry, this, &frmGFMenu::cmdNewEntry_Click);
    onClick(cmdEditEntry, this, &frmGFMenu::cmdEditEntry_Click, QStringLiteral("The item could not be saved"));
    onClick(cmdUpdate, this, &frmGFMenu::cmdUpdate_Click, QStringLiteral("The item could not be changed"));
    onClick(Cmddelete, this, &frmGFMenu::Cmddelete_Click, QStringLiteral("The item could not be deleted"));
    onClick(CommandEdit, this, &frmGFMenu::CommandEdit_Click);
    onClick(cmdprint, this, &frmGFMenu::cmdprint_Click);
    onClick(cmdRefresh, this, &frmGFMenu::cmdRefresh_Click);
    onClick(cmdClose, this, &frmGFMenu::cmdClose_Click);
    // The activated signal comes from a user's choice only, so code that sets the group itself
    // must call cboKType_Click.
    connect(cboKType, &QComboBox::activated, this, [this] { ui::guarded([&] { cboKType_Click(); }); });
    connect(DataGrid1, &QTableWidget::cellClicked, this, [this](int r, int) { ui::guarded([&] { DataGrid1_Click(r); }); });
    winkit::onLeave(txtItemId, [this] { txtItemId_LostFocus(); });
    winkit::onLeave(txtKitchenType, [this] { txtKitchenType_LostFocus(); });
    // Returns true for Enter alone, to mark the key as handled; other keys return false and go on
    // to the box.
    winkit::onKey(txtItemId, [this](QKeyEvent* k) {
        if (!winkit::isEnter(k))
            return false;
        ui::guarded([&] { txtItemId_KeyPress(); });
        return true;
    });
    entry::enterMovesTo(cboType, txtItemName);
    entry::enterMovesTo(txtItemName, txtUnitPrice);
    entry::enterMovesTo(txtUnitPrice, txtKitchenType);
    // Leaving txtKitchenType also runs txtKitchenType_LostFocus, which chooses its own target.
    entry::enterMovesTo(txtKitchenType, cmdClose);
}

// Also serves as the reset after each save and behind Refresh, so whatever New or a grid pick
// switched must be put back here.
void frmGFMenu::Form_Load()
{
    move(0, 0);
    // Counts items of every foodtype, so the grid can be enabled while the gift shop's list is
    // empty.
    const bool any = db().exists(QStringLiteral("SELECT 1 FROM Menu"));
    DataGrid1->setEnabled(any);
    cmdUpdate->setEnabled(any);
    cmdEditEntry->setEnabled(false);
    Cmddelete->setEnabled(false);
    txtItemId->setReadOnly(false);
    cboType->setEnabled(true);
    for (QLineEdit* e : {txtItemName, txtUnitPrice, txtItemId})
        e->clear();
    txtKitchenType->setCurrentIndex(-1);
    // Forgets the last pick, so its old values cannot reach the log of a later update.
    m_picked = {};
    cboKType->clear();
    cboKType->addItems(giftshop::catalogueGroups(db()));
    cboKType->setCurrentIndex(0);
    // Setting the index in code does not fire activated, so the grid is filled by hand.
    cboKType_Click();
}

// The values follow the field order of CatalogueItem: kind, name, price, group, id. Texts are
// passed untrimmed; the catalogue functions check them.
giftshop::CatalogueItem frmGFMenu::boxes() const
{
    return {cboType->currentIndex() >= 0 ? cboType->currentText() : QString(), txtItemName->text(), txtUnitPrice->text(),
            txtKitchenType->currentText(), txtItemId->text()};
}

void frmGFMenu::cboKType_Click() { winkit::fillGrid(DataGrid1, giftshop::catalogueRows(db(), cboKType->currentText())); }

void frmGFMenu::txtItemId_LostFocus()
{
    if (txtItemId->isReadOnly())
        return;  // the picked item keeps its id
    QString stored;
    // An early check for the clerk's benefit; addItem repeats it inside its transaction. On
    // success the box shows the id as it will be stored, for example ab123 as AB123.
    const giftshop::ItemSave r = giftshop::checkItemId(db(), txtItemId->text(), &stored);
    if (r == giftshop::ItemSave::Done) {
        txtItemId->setText(stored);
        return;
    }
    // Save stays off after a refused id until New or Enter in the id box turns it on again.
    cmdEditEntry->setEnabled(false);
    warn(message(r), cmdNewEntry);
}

// Save is enabled before it takes the focus, because a disabled button cannot receive it.
void frmGFMenu::txtItemId_KeyPress()
{
    cmdEditEntry->setEnabled(true);
    cmdEditEntry->setFocus();
}

// The Update button tells the two states apart: enabled, the clerk is editing and goes to Update;
// disabled by New, the id is still to be typed.
void frmGFMenu::txtKitchenType_LostFocus()
{
    if (cmdUpdate->isEnabled())
        cmdUpdate->setFocus();
    else
        txtItemId->setFocus();
}

// Cells are read in the order of catalogueRows. A row outside the grid is ignored.
void frmGFMenu::DataGrid1_Click(int row)
{
    if (row < 0 || row >= DataGrid1->rowCount())
        return;
    auto cell = [&](int c) { return winkit::cell(DataGrid1, row, c); };
    cboType->setCurrentIndex(cboType->findText(cell(0)));
    txtItemName->setText(cell(1));
    txtUnitPrice->setText(cell(2));
    txtKitchenType->setCurrentText(cell(3));
    txtItemId->setText(cell(4));
    // Taken after the boxes are filled and before any edit, so updateItem can log what the item
    // was.
    m_picked = boxes();
    Cmddelete->setEnabled(true);
    cmdUpdate->setEnabled(true);
    // A read-only id keeps the update on the picked row and makes txtItemId_LostFocus skip the
    // duplicate check, which the item's own id would fail.
    txtItemId->setReadOnly(true);
    cboType->setEnabled(false);
    txtItemName->setFocus();
}

void frmGFMenu::cmdNewEntry_Click()
{
    cboKType_Click();
    for (QLineEdit* e : {txtItemId, txtItemName, txtUnitPrice})
        e->clear();
    m_picked = {};
    cboType->setCurrentIndex(-1);
    txtKitchenType->setCurrentIndex(-1);
    txtKitchenType->setCurrentText(QString());
    cmdEditEntry->setEnabled(true);
    Cmddelete->setEnabled(false);
    cmdUpdate->setEnabled(false);
    // With the grid shut, a stray click cannot overwrite the new entry; CommandEdit_Click or
    // Form_Load opens it again.
    DataGrid1->setEnabled(false);
    cboType->setEnabled(true);
    txtItemId->setReadOnly(false);
    cboType->setFocus();
}

// Leaves entry mode: the grid can be picked from again, and Save is off until the next new entry.
void frmGFMenu::CommandEdit_Click()
{
    DataGrid1->setEnabled(true);
    cmdEditEntry->setEnabled(false);
}

void frmGFMenu::cmdEditEntry_Click()
{
    giftshop::CatalogueItem item = boxes();
    const giftshop::ItemSave r = giftshop::addItem(db(), item, clerkContext());
    // Shows the group as addItem left it, so an empty one appears as NILL even if the save was
    // refused after that step.
    txtKitchenType->setCurrentText(item.group);
    if (r != giftshop::ItemSave::Done) {
        // Every other refusal, such as a duplicate or wrong-length id, falls through to the id
        // box.
        QWidget* focus = r == giftshop::ItemSave::NoName                                            ? txtItemName
                         : r == giftshop::ItemSave::NoPrice || r == giftshop::ItemSave::BadPrice  ? txtUnitPrice
                         : r == giftshop::ItemSave::NoKind                                          ? static_cast<QWidget*>(cboType)
                                                                                                    : txtItemId;
        return warn(message(r), focus);
    }
    cmdRefresh_Click();
}

void frmGFMenu::cmdUpdate_Click()
{
    // Update can be enabled with nothing picked, so a blank id ends here before the question is
    // asked.
    if (txtItemId->text().trimmed().isEmpty())
        return;
    // No is the default answer, so a reflexive Enter changes nothing.
    if (ui::msgBox(QStringLiteral("Do you want to edit this item...???"), ui::Icon::Question, QStringLiteral("Message"),
                   ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
        return;
    const giftshop::ItemSave r = giftshop::updateItem(db(), boxes(), m_picked, clerkContext());
    if (r != giftshop::ItemSave::Done)
        return warn(message(r), r == giftshop::ItemSave::BadPrice ? txtUnitPrice : txtItemId);
    cmdRefresh_Click();
}

void frmGFMenu::Cmddelete_Click()
{
    if (txtItemId->text().trimmed().isEmpty())
        return;
    if (ui::msgBox(QStringLiteral("Do you want to delete this item...???"), ui::Icon::Question, QStringLiteral("Message"),
                   ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
        return;
    // The boxes supply both the id to delete and the texts for the log, so edits made since the
    // pick are logged as they stand.
    const giftshop::ItemSave r = giftshop::deleteItem(db(), boxes(), clerkContext());
    if (r != giftshop::ItemSave::Done)
        return warn(message(r), txtItemId);
    cmdRefresh_Click();
}

// Prints the group chosen in the search box, not the picked item.
void frmGFMenu::cmdprint_Click()
{
    BusyPointer busy;
    report::ReportLaunch(giftshop::menuPrint(cboKType->currentText()));
}

void frmGFMenu::cmdRefresh_Click() { Form_Load(); }
void frmGFMenu::cmdClose_Click() { Unload(); }

}  // namespace hotel
