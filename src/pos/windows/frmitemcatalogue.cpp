#include "frmitemcatalogue.h"

#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/linepick.h"
#include "desktop/listlock.h"
#include "desktop/textfit.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "desktop/statusnote.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <utility>
#include <vector>

namespace hotel {

using formkit::make;
using pos::ItemSave;

namespace {

QComboBox* editableCombo(QWidget* parent, const char* name)
{
    QComboBox* c = make<QComboBox>(parent, name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}


QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

ItemCatalogueWindow::ItemCatalogueWindow(const pos::ItemCatalogue& c) : m_c(c)
{
    setObjectName(c.window);
    setWindowTitle(c.caption);
    auto* g = new QGridLayout(this);
    const int columns = c.keepsKind ? 6 : 5;
    g->addWidget(heading(QStringLiteral("Menu Entry Screen"), this), 0, 0, 1, columns);
    int first = 0;
    if (!c.shopLabel.isEmpty())
        g->addWidget(new QLabel(c.shopLabel, this), 1, first++);
    if (!c.subHeading.isEmpty()) {
        lblKORVA = make<QLabel>(this, "lblKORVA", c.subHeading);
        g->addWidget(lblKORVA, 1, first, 1, columns - first);
    }
    cboType = make<QComboBox>(this, "cboType");
    cboType->addItems(c.services);
    txtItemName = make<QLineEdit>(this, "txtItemName");
    txtUnitPrice = make<QLineEdit>(this, "txtUnitPrice");
    txtKitchenType = c.groupTyped ? editableCombo(this, "txtKitchenType") : make<QComboBox>(this, "txtKitchenType");
    txtKitchenType->addItems(c.groups);
    if (c.keepsKind)
        cboSerType = editableCombo(this, "cboSerType");
    // The lists the window fills again as the service changes ("LAUNDRY",
    // "DRY CLEANING") are as wide as their longest entry of any service, not
    // as the box was when it opened empty: a picked entry is never cut.
    QStringList groups = c.groups, kinds;
    for (const pos::ServiceLists& l : c.serviceLists) {
        groups << l.groups;
        kinds << l.kinds;
    }
    textfit::fitTexts(txtKitchenType, groups);
    if (cboSerType)
        textfit::fitTexts(cboSerType, kinds);
    txtItemId = make<QLineEdit>(this, "txtItemId");
    std::vector<std::pair<QString, QWidget*>> row{
        {c.serviceCaption, cboType}, {c.nameCaption, txtItemName}, {QStringLiteral("Unit Price"), txtUnitPrice},
        {c.groupCaption, txtKitchenType}};
    if (cboSerType)
        row.emplace_back(c.kindCaption, cboSerType);
    row.emplace_back(c.idCaption, txtItemId);
    int col = 0;
    for (const auto& [caption, w] : row) {
        g->addWidget(new QLabel(caption, this), 2, col);
        g->addWidget(w, 3, col++);
    }
    cboKType = editableCombo(this, "cboKType");
    g->addWidget(new QLabel(c.searchCaption, this), 4, 0);
    g->addWidget(cboKType, 4, 1);
    DataGrid1 = formkit::grid(this, "DataGrid1", c.gridCaptions);
    formkit::enterAsTab(DataGrid1);
    g->addWidget(DataGrid1, 5, 0, 1, columns);
    cmdNewEntry = make<QPushButton>(this, "cmdNewEntry", QStringLiteral("&New"));
    cmdEditEntry = make<QPushButton>(this, "cmdEditEntry", QStringLiteral("&Save"));
    Cmddelete = button(this, c.deleteControl, QStringLiteral("&Delete"));
    cmdUpdate = make<QPushButton>(this, "cmdUpdate", QStringLiteral("&Update"));
    if (c.pickByEdit)
        CommandEdit = make<QPushButton>(this, "CommandEdit", QStringLiteral("&Edit"));
    cmdprint = button(this, c.printControl, QStringLiteral("&Menu Print"));
    if (c.reopensAfterChange)
        cmdRefresh = make<QPushButton>(this, "cmdRefresh", QStringLiteral("&Refresh"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNewEntry, cmdEditEntry, Cmddelete, cmdUpdate, CommandEdit, cmdprint, cmdRefresh, cmdClose})
        if (b)
            buttons->addWidget(b);
    g->addLayout(buttons, 6, 0, 1, columns);
    cmdEditEntry->setEnabled(false);
    Cmddelete->setEnabled(false);
    wireHandlers();
}

// The handlers on the controls, and Enter's way through the boxes.
void ItemCatalogueWindow::wireHandlers()
{
    onClick(cmdNewEntry, this, &ItemCatalogueWindow::cmdNewEntry_Click);
    onClick(cmdEditEntry, this, &ItemCatalogueWindow::cmdEditEntry_Click, QStringLiteral("The item could not be saved"));
    onClick(cmdUpdate, this, &ItemCatalogueWindow::cmdUpdate_Click, QStringLiteral("The item could not be changed"));
    onClick(Cmddelete, this, &ItemCatalogueWindow::Cmddelete_Click, QStringLiteral("The item could not be deleted"));
    if (CommandEdit)
        onClick(CommandEdit, this, &ItemCatalogueWindow::CommandEdit_Click);
    onClick(cmdprint, this, &ItemCatalogueWindow::cmdprint_Click);
    if (cmdRefresh)
        onClick(cmdRefresh, this, &ItemCatalogueWindow::cmdRefresh_Click);
    onClick(cmdClose, this, &ItemCatalogueWindow::cmdClose_Click);
    formkit::onPick(cboKType, [this] { ui::guarded([&] { cboKType_Click(); }); });
    // A click on the grid that the id box's leave refused (the focus kept in
    // the box) picks nothing: copying the row would put an id the clerk never
    // typed into the box and refuse it a second time as a duplicate, leaving
    // the row's other fields beside an empty id.
    formkit::onPick(DataGrid1, [this](int r) {
        if (txtItemId->hasFocus())
            return;
        ui::guarded([&] { DataGrid1_Click(r); });
    });
    QWidget* last = cboSerType ? static_cast<QWidget*>(cboSerType) : txtKitchenType;
    formkit::onLeave(cboType, [this] { cboType_LostFocus(); });
    // Leaving the last box places the focus on; a click into another box is
    // where the user goes, so it places nothing (nor empties the id box on
    // the way).
    formkit::EventHook::install(
        last, QEvent::FocusOut,
        [this, last](QEvent* e) {
            if (static_cast<QFocusEvent*>(e)->reason() != Qt::MouseFocusReason)
                formkit::runLeave(last, e, [this] { lastBox_LostFocus(); });
            return false;
        },
        {});
    formkit::onEnteredToEmpty(txtItemId, [this] { txtItemId_GotFocus(); });
    formkit::onLeave(txtItemId, [this] { txtItemId_LostFocus(); });
    formkit::onKey(txtItemId, [this](QKeyEvent* k) {
        if (!formkit::isEnter(k))
            return false;
        ui::guarded([&] { txtItemId_KeyPress(); });
        return true;
    });
    entry::enterMovesTo(cboType, txtItemName);
    entry::enterMovesTo(txtItemName, txtUnitPrice);
    entry::enterMovesTo(txtUnitPrice, txtKitchenType);
    if (cboSerType)
        entry::enterMovesTo(txtKitchenType, cboSerType);
    // Leaving the last box places the focus (lastBox_LostFocus).
    entry::enterMovesTo(last, cmdClose);
}

void ItemCatalogueWindow::Form_Load()
{
    move(0, 0);
    const bool on = !m_c.emptyDisablesGrid || db().exists(QStringLiteral("SELECT 1 FROM %1").arg(m_c.table));
    DataGrid1->setEnabled(on);
    cmdUpdate->setEnabled(on);
    cmdEditEntry->setEnabled(false);
    Cmddelete->setEnabled(false);
    txtItemId->setReadOnly(false);
    formkit::lockList(cboType, false);
    cboType->setCurrentIndex(-1);
    for (QLineEdit* e : {txtItemName, txtUnitPrice, txtItemId})
        e->clear();
    txtKitchenType->setCurrentIndex(-1);
    m_picked = {};
    m_typedId.clear();
    m_shownId.clear();
    cboKType->clear();
    cboKType->addItems(pos::catalogueSearchList(db(), m_c));
    cboKType->setCurrentIndex(cboKType->count() > 0 ? 0 : -1);
    cboKType_Click();
}

pos::CatalogueItem ItemCatalogueWindow::boxes() const
{
    const QString id = !m_shownId.isEmpty() && txtItemId->text() == m_shownId ? m_typedId : txtItemId->text();
    return {cboType->currentIndex() >= 0 ? cboType->currentText() : QString(),
            txtItemName->text(),
            txtUnitPrice->text(),
            txtKitchenType->currentText(),
            id,
            cboSerType ? cboSerType->currentText() : QString()};
}

void ItemCatalogueWindow::warn(const QString& text, QWidget* focus)
{
    ui::msgBox(text, ui::Icon::Information, QStringLiteral("Warning"));
    // The refusal said why: keep what was typed, also in a box that empties on focus.
    m_checking = true;
    if (focus)
        focus->setFocus();
    m_checking = false;
}

void ItemCatalogueWindow::prcGridWidth()
{
    for (int c = 0; c < m_c.gridWidths.size() && c < DataGrid1->columnCount(); ++c)
        textfit::columnWidth(DataGrid1, c, m_c.gridWidths.at(c) / 15);
    textfit::captionsWhole(DataGrid1);
}

void ItemCatalogueWindow::fill(const RecordSet& rows)
{
    formkit::fillGrid(DataGrid1, rows);
    prcGridWidth();
}

void ItemCatalogueWindow::cboKType_Click() { fill(pos::catalogueRows(db(), m_c, cboKType->currentText())); }

void ItemCatalogueWindow::cboType_LostFocus()
{
    if (m_c.serviceLists.isEmpty())
        return;  // the group list is the desk's own, whatever the service
    // A locked list's service cannot have changed: refilling would empty the
    // picked item's group, which an Update would then store.
    if (formkit::listLocked(cboType))
        return;
    const pos::ServiceLists lists = pos::serviceLists(m_c, cboType->currentText());
    txtKitchenType->clear();
    txtKitchenType->addItems(lists.groups);
    txtKitchenType->setCurrentIndex(-1);
    if (cboSerType) {
        cboSerType->clear();
        cboSerType->addItems(lists.kinds);
        cboSerType->setCurrentIndex(-1);
    }
}

void ItemCatalogueWindow::lastBox_LostFocus()
{
    if (cmdUpdate->isEnabled())
        cmdUpdate->setFocus();
    else
        txtItemId->setFocus();
}

void ItemCatalogueWindow::txtItemId_GotFocus()
{
    if (m_c.idEmptiedOnFocus && !m_checking)
        txtItemId->clear();
}

bool ItemCatalogueWindow::txtItemId_LostFocus()
{
    if (m_checking)
        return false;
    if (txtItemId->isReadOnly() && !m_c.lockedIdChecked)
        return true;  // the picked item keeps its id
    if (m_c.idCheckInEntryOnly && cmdUpdate->isEnabled())
        return true;
    if (!m_shownId.isEmpty() && txtItemId->text() == m_shownId)
        return true;  // passed already, and shown as stored
    QString stored;
    const ItemSave r = pos::checkItemId(db(), m_c, txtItemId->text(), &stored);
    if (r == ItemSave::Done) {
        m_typedId = txtItemId->text();
        m_shownId = stored;
        txtItemId->setText(stored);
        return true;
    }
    m_typedId.clear();
    m_shownId.clear();
    if (m_c.idRefusalToNew)
        cmdEditEntry->setEnabled(false);
    m_checking = true;
    ui::msgBox(pos::itemSaveMessage(m_c, r), ui::Icon::Information, m_c.idRefusalTitle);
    if (m_c.idRefusalToNew) {
        // The box this moves the focus from was checked just now: Enter's
        // check leaves it here, and its leave says nothing a second time.
        cmdNewEntry->setFocus();
        m_checking = false;
        return false;
    }
    m_checking = false;
    // Back into the box (which empties it where the desk's box does).
    if (m_c.idEmptiedOnFocus)
        txtItemId->clear();
    txtItemId->setFocus();
    return false;
}

void ItemCatalogueWindow::txtItemId_KeyPress()
{
    if (m_c.idEnterToUpdate && cmdUpdate->isEnabled()) {
        cmdUpdate->setFocus();
        return;
    }
    cmdEditEntry->setEnabled(true);
    if (txtItemId_LostFocus())
        cmdEditEntry->setFocus();
}

void ItemCatalogueWindow::DataGrid1_Click(int row)
{
    if (row < 0 || row >= DataGrid1->rowCount())
        return;
    auto cell = [&](int c) { return formkit::cell(DataGrid1, row, c); };
    cboType->setCurrentIndex(cboType->findText(cell(0)));
    txtItemName->setText(cell(1));
    txtUnitPrice->setText(cell(2));
    if (m_c.groupTyped)
        txtKitchenType->setCurrentText(cell(3));
    else
        txtKitchenType->setCurrentIndex(txtKitchenType->findText(cell(3)));
    int idColumn = 4;
    if (cboSerType)
        cboSerType->setCurrentText(cell(idColumn++));
    txtItemId->setText(cell(idColumn));
    m_typedId.clear();
    m_shownId.clear();
    m_picked = boxes();
    Cmddelete->setEnabled(true);
    cmdUpdate->setEnabled(true);
    // An item keeps its service: the list is locked, so it stays in the Tab
    // order and its leave runs, but its entry takes no change.
    formkit::lockList(cboType, true);
    if (m_c.pickLocksId)
        txtItemId->setReadOnly(true);  // and its id: Update and Delete act on the picked item
    txtItemName->setFocus();
}

void ItemCatalogueWindow::cmdNewEntry_Click()
{
    fill(pos::catalogueEntryRows(db(), m_c));
    for (QLineEdit* e : {txtItemId, txtItemName, txtUnitPrice})
        e->clear();
    m_picked = {};
    m_typedId.clear();
    m_shownId.clear();
    formkit::emptyList(txtKitchenType);
    cboType->setCurrentIndex(m_c.newPicksFirstService ? 0 : -1);
    formkit::lockList(cboType, m_c.newPicksFirstService);
    cmdEditEntry->setEnabled(true);
    Cmddelete->setEnabled(false);
    cmdUpdate->setEnabled(false);
    DataGrid1->setEnabled(!m_c.pickByEdit);
    txtItemId->setReadOnly(false);
    if (m_c.newPicksFirstService)
        txtItemName->setFocus();
    else
        cboType->setFocus();
}

void ItemCatalogueWindow::CommandEdit_Click()
{
    DataGrid1->setEnabled(true);
    cmdEditEntry->setEnabled(false);
}

void ItemCatalogueWindow::cmdEditEntry_Click()
{
    // A day closed meanwhile is said before anything else.
    if (!ui::dayStillOpen())
        return;
    pos::CatalogueItem item = boxes();
    const ItemSave r = pos::addItem(db(), m_c, item, clerkContext());
    // The defaults show in their boxes whether or not the item went in.
    if (m_c.groupTyped)
        txtKitchenType->setCurrentText(item.group);
    if (cboSerType)
        cboSerType->setCurrentText(item.kind);
    if (r != ItemSave::Done) {
        QWidget* focus = txtItemId;
        switch (r) {
        case ItemSave::NoName: focus = txtItemName; break;
        case ItemSave::NoPrice:
        case ItemSave::BadPrice: focus = txtUnitPrice; break;
        case ItemSave::NoType: focus = txtKitchenType; break;
        case ItemSave::NoService:
            if (m_c.refusedServicePicksFirst)
                cboType->setCurrentIndex(0);
            focus = cboType;
            break;
        default: break;
        }
        return warn(pos::itemSaveMessage(m_c, r), focus);
    }
    // No desk's catalogue confirms a save, a change or a deletion with a
    // message: the main window's status line does.
    noted(QStringLiteral("Saved"));
    if (m_c.reopensAfterChange)
        return cmdRefresh_Click();
    cmdNewEntry_Click();
    cmdEditEntry->setEnabled(false);
}

void ItemCatalogueWindow::afterChange()
{
    if (m_c.reopensAfterChange)
        cmdRefresh_Click();
    else
        cmdNewEntry_Click();
}

void ItemCatalogueWindow::cmdUpdate_Click()
{
    if (txtItemId->text().trimmed().isEmpty())
        return;
    // The closed day before the question: a change it refuses is not asked.
    if (!ui::dayStillOpen())
        return;
    if (ui::msgBox(QStringLiteral("Do you want to edit this item...???"), ui::Icon::Question, QStringLiteral("Message"),
                   ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
        return;
    const pos::CatalogueItem item = boxes();
    const ItemSave r = pos::updateItem(db(), m_c, item, m_picked, clerkContext());
    if (r == ItemSave::BadPrice)
        return warn(pos::itemSaveMessage(m_c, r), txtUnitPrice);
    if (r == ItemSave::NotFound && !m_c.notFoundMessage.isEmpty())
        return warn(pos::itemSaveMessage(m_c, r, txtItemId->text()), txtItemId);
    if (r == ItemSave::Done)
        noted(QStringLiteral("Updated"));
    afterChange();
}

void ItemCatalogueWindow::Cmddelete_Click()
{
    if (txtItemId->text().trimmed().isEmpty())
        return;
    // The closed day before the question: a change it refuses is not asked.
    if (!ui::dayStillOpen())
        return;
    if (ui::msgBox(QStringLiteral("Do you want to delete this item...???"), ui::Icon::Question, QStringLiteral("Message"),
                   ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
        return;
    const pos::CatalogueItem item = boxes();
    const ItemSave r = pos::deleteItem(db(), m_c, item, clerkContext());
    if (r == ItemSave::OnOpenBill) {
        ui::msgBox(pos::itemSaveMessage(m_c, r), ui::Icon::Information, QStringLiteral("Message"));
        return;
    }
    if (r == ItemSave::NotFound && !m_c.notFoundMessage.isEmpty())
        return warn(pos::itemSaveMessage(m_c, r, txtItemId->text()), txtItemId);
    if (r == ItemSave::Done)
        noted(QStringLiteral("Deleted"));
    afterChange();
}

void ItemCatalogueWindow::noted(const QString& what)
{
    ui::statusNote(QStringLiteral("%1: menu item %2, %3").arg(what, txtItemId->text().trimmed(), txtItemName->text().trimmed()));
}

void ItemCatalogueWindow::cmdprint_Click()
{
    BusyPointer busy;
    report::ReportLaunch(pos::menuPrint(m_c, cboKType->currentText()));
}

void ItemCatalogueWindow::cmdRefresh_Click() { Form_Load(); }

void ItemCatalogueWindow::cmdClose_Click() { Unload(); }

}  // namespace hotel
