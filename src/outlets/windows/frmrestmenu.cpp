/*
 * Edits an outlet's menu: a grid of the items beside a set of entry boxes. New empties and opens
 * the boxes, a click on a grid row fills them from it, and Save, Update and Delete send their
 * texts, gathered by itemOf, to the catalogue functions, whose result picks the message and the
 * box to return to. cmdNewEntry_Click is also the common reset after a finished action, so texts
 * needed for a message are read before it. Delete and Update go off for a new item and on when a
 * row is picked.
 */
#include "frmrestmenu.h"

#include "recordsetmodel.h"
#include "outlets/menucatalogue.h"
#include "desktop/formkit.h"
#include "desktop/linepick.h"
#include "desktop/textfit.h"
#include "desktop/statusnote.h"
#include "core/globals.h"
#include "desktop/ui.h"
#include "boxtitles.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QStyle>
#include <QVBoxLayout>

namespace hotel {

using namespace outlets;

namespace {

// The grid's column widths, in the design's twips.
const int kWidths[] = {1600, 1400, 2900, 1150, 1450, 1450, 750};

// The filter's entry that lists every item; any other text, an empty one
// too, lists the items of that item type.
const QString kAllKitchens = QStringLiteral("ALL");

}  // namespace

OutletMenuWindow::OutletMenuWindow(const Outlet& outlet) : m_outlet(outlet)
{
    setObjectName(required(outlet.catalogue).window);
    setWindowTitle(required(outlet.catalogue).caption);
    auto combo = [this](const char* name, const QStringList& items, bool editable) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(editable);
        // Typed text is not added to the choices; without NoInsert, Enter would append it to the
        // list.
        if (editable)
            c->setInsertPolicy(QComboBox::NoInsert);
        c->addItems(items);
        // A combo box selects its first item by itself when items are added; -1 leaves it without
        // a choice.
        c->setCurrentIndex(-1);
        return c;
    };
    auto line = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    auto button = [this](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        return b;
    };
    cboOutlet = combo("cboOutlet", required(outlet.catalogue).outletChoices, false);
    cboType = combo("cboType", {QStringLiteral("FOOD"), QStringLiteral("BEVERAGE")}, false);
    txtItemName = line("txtItemName");
    txtUnitPrice = line("txtUnitPrice");
    txtKitchenType = combo("txtKitchenType", required(outlet.catalogue).kitchens, true);
    cboSerType = combo("cboSerType", required(outlet.catalogue).serviceTypes, true);
    txtItemId = line("txtItemId");
    cboKType = combo("cboKType", {}, true);
    DataGrid1 = new QTableView(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_model = new RecordSetModel(this);
    m_model->setAmountColumn(QStringLiteral("Unit Price"));
    DataGrid1->setModel(m_model);

    cmdNewEntry = button(QStringLiteral("cmdNewEntry"), QStringLiteral("&New"));
    cmdEditEntry = button(QStringLiteral("cmdEditEntry"), QStringLiteral("&Save"));
    Cmddelete = button(required(outlet.catalogue).deleteControl, QStringLiteral("&Delete"));
    cmdUpdate = button(QStringLiteral("cmdUpdate"), QStringLiteral("&Update"));
    cmdClose = button(QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdprint = button(required(outlet.catalogue).printControl, QStringLiteral("&Menu Print"));
    for (const WindowButton& w : required(outlet.catalogue).inventoryButtons) {
        QPushButton* b = button(w.control, w.caption);
        b->setVisible(required(outlet.catalogue).inventoryButtonsShown);
        // The name is copied into the lambda; w is a reference into the description and is not
        // kept.
        const QString target = w.window;
        onSignal(b, &QPushButton::clicked, this, [target] { windows::open(target); });
        inventoryButtons << b;
    }
    lblCalculator = formkit::make<QLabel>(this, "lblCalculator", QStringLiteral("Virtual Calculator"));
    lblVirtualKeyboard = formkit::make<QLabel>(this, "lblVirtualKeyboard", QStringLiteral("Virtual Keyboard "));
    lblCalculator->hide();
    lblVirtualKeyboard->hide();

    auto* fields = new QGridLayout;
    const std::pair<const char*, QWidget*> rows[] = {
        {"Outlet Nmae", cboOutlet},       {"Type", cboType},
        {"Item Name", txtItemName},       {"Unit Price", txtUnitPrice},
        {"Item Type", txtKitchenType},    {"Service Type", cboSerType},
        {"Item Id (5 Digit)", txtItemId}, {"Search By Service Type", cboKType}};
    int r = 0;
    for (const auto& [label, w] : rows) {
        fields->addWidget(new QLabel(QString::fromLatin1(label), this), r, 0);
        fields->addWidget(w, r, 1);
        ++r;
    }
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNewEntry, cmdEditEntry, Cmddelete, cmdUpdate, cmdprint, cmdClose})
        buttons->addWidget(b);
    for (QPushButton* b : inventoryButtons)
        buttons->addWidget(b);
    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addWidget(DataGrid1, 3);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(heading(QStringLiteral("Menu Entry Screen"), this));
    outer->addLayout(top);
    outer->addLayout(buttons);

    // Enter walks the boxes in this order. The last, cboSerType, gets its own handler below, so
    // the loop stops one short of it.
    const QList<QWidget*> chain = {cboOutlet, cboType, txtItemName, txtUnitPrice, txtKitchenType, cboSerType};
    for (int i = 0; i + 1 < chain.size(); ++i) {
        QWidget* next = chain[i + 1];
        formkit::onEnter(chain[i], [this, next] { focusTo(next); }, formkit::asField);
    }
    // Enter in the service type moves away; its leaving places the focus.
    formkit::onEnter(cboSerType, [this] { focusTo(cmdClose); }, formkit::asField);
    formkit::onLeave(cboSerType, [this] { cboSerType_LostFocus(); }, formkit::asField);
    formkit::onEnteredToEmpty(txtItemId, [this] { txtItemId_GotFocus(); }, formkit::asField);
    formkit::onLeave(txtItemId, [this] { txtItemId_LostFocus(); }, formkit::asField);
    formkit::onEnter(txtItemId, [this] { txtItemId_KeyDown(); }, formkit::asField);

    // Enter in the grid acts as its Tab key.
    formkit::onKey(DataGrid1, [this](QKeyEvent* k) {
        if (!formkit::isEnter(k))
            return false;
        // sendEvent delivers before it returns, so an event on the stack is enough. Returning true
        // then reports the Enter itself as handled.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(DataGrid1, &tab);
        return true;
    });
    formkit::onPick(cboKType, guardedCall(this, &OutletMenuWindow::cboKType_Click));
    formkit::onPick(DataGrid1, [this](const QModelIndex& i) { ui::guarded([this, i] { DataGrid1_Click(i.row()); }); });
    onClick(cmdNewEntry, this, &OutletMenuWindow::cmdNewEntry_Click);
    onClick(cmdEditEntry, this, &OutletMenuWindow::cmdEditEntry_Click);
    onClick(Cmddelete, this, &OutletMenuWindow::Cmddelete_Click);
    onClick(cmdUpdate, this, &OutletMenuWindow::cmdUpdate_Click);
    onClick(cmdprint, this, &OutletMenuWindow::cmdprint_Click);
    onClick(cmdClose, this, &OutletMenuWindow::cmdClose_Click);
}

void OutletMenuWindow::focusTo(QWidget* w)
{
    // m_focus is set before the focus moves: setFocus can run the leave handler of the box left,
    // which may call focusTo for another target, and that later target then stays recorded.
    m_focus = w;
    if (w)
        w->setFocus();
}

void OutletMenuWindow::refuse(const QString& text, QWidget* at)
{
    ui::msgBox(text, ui::Icon::Information, kWarning);
    focusTo(at);
}

// Update's and Delete's questions: the desk's own icon, or none.
ui::Icon OutletMenuWindow::questionIcon() const
{
    return required(m_outlet.catalogue).questionsShowIcon ? ui::Icon::Question : ui::Icon::None;
}

void OutletMenuWindow::enableEntry(bool on)
{
    // cboKType is left out, so the filter works while the entry boxes are closed.
    for (QWidget* w : std::initializer_list<QWidget*>{cboOutlet, cboType, txtItemName, txtUnitPrice, txtKitchenType,
                                                      cboSerType, txtItemId})
        w->setEnabled(on);
}

void OutletMenuWindow::refreshGrid(const QString& kitchen)
{
    m_model->setRecords(menuGrid(db(), m_outlet, kitchen));
    // Starts with what surrounds the columns: both frame edges, the row header and room for a
    // vertical scroll bar, shown or not.
    int whole = 2 * DataGrid1->frameWidth() + DataGrid1->verticalHeader()->sizeHint().width()
        + DataGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, DataGrid1);
    // Stops at the shorter of the model's columns and kWidths, so neither is read past its end.
    for (int c = 0; c < m_model->columnCount() && c < int(std::size(kWidths)); ++c) {
        // Fifteen twips make a pixel here: 1600 gives 106 and 2900 gives 193, cut down to whole
        // pixels. The sum takes the width read back from the grid, so it counts what the column
        // really has.
        textfit::columnWidth(DataGrid1, c, kWidths[c] / 15);
        whole += DataGrid1->columnWidth(c);
    }
    // The list beside the boxes shows its columns whole (the item name, the
    // third, was cut): the window grows to give it their width.
    DataGrid1->setMinimumWidth(whole);
}

int OutletMenuWindow::gridRows() const { return m_model->rowCount(); }

QString OutletMenuWindow::gridText(int row, const QString& column) const
{
    // An unknown heading gives an empty text, not an error, so a heading misspelt in a caller
    // shows as an empty box.
    const int c = m_model->records().columnIndex(column);
    return c < 0 ? QString() : m_model->text(row, c);
}

void OutletMenuWindow::Form_Load()
{
    move(0, 0);
    refreshGrid(kAllKitchens);
    enableEntry(false);
    // The outlet's description decides whether Save and Delete are on before New or a row is used.
    cmdEditEntry->setEnabled(required(m_outlet.catalogue).saveAndDeleteAtLoad);
    Cmddelete->setEnabled(required(m_outlet.catalogue).saveAndDeleteAtLoad);
    const QStringList kitchens = menuKitchens(db(), m_outlet);
    if (kitchens.isEmpty()) {
        DataGrid1->setEnabled(false);
        cmdUpdate->setEnabled(false);
        return;
    }
    cboKType->clear();
    // Has to equal kAllKitchens, since cboKType_Click hands the shown text straight to the menu
    // query as its filter.
    cboKType->addItem(QStringLiteral("ALL"));
    cboKType->addItems(kitchens);
    cboKType->setCurrentIndex(0);
    // Called directly, so the grid is filled whether or not setting the index counts as a pick.
    cboKType_Click();
    DataGrid1->setEnabled(true);
    cmdUpdate->setEnabled(true);
}

void OutletMenuWindow::cboKType_Click() { refreshGrid(cboKType->currentText()); }

void OutletMenuWindow::cmdNewEntry_Click()
{
    // After a load without item types the grid is off; where the description says so, New turns it
    // on again.
    if (required(m_outlet.catalogue).newEnablesGrid)
        DataGrid1->setEnabled(true);
    refreshGrid(kAllKitchens);
    enableEntry(true);
    txtItemId->clear();
    txtItemName->clear();
    txtUnitPrice->clear();
    formkit::emptyList(txtKitchenType);
    formkit::emptyList(cboSerType);
    cboType->setCurrentIndex(-1);
    cmdEditEntry->setEnabled(true);
    // Neither Delete nor Update has an item to act on until a grid row is picked; DataGrid1_Click
    // turns both on.
    Cmddelete->setEnabled(false);
    cmdUpdate->setEnabled(false);
    cboOutlet->setCurrentIndex(0);
    focusTo(cboOutlet);
}

static MenuItem itemOf(const OutletMenuWindow& f)
{
    // The values go in by position, so this order has to follow the fields of MenuItem. They are
    // the raw texts; the checks are left to the functions that take the item.
    return MenuItem{f.cboOutlet->currentText(),      f.cboType->currentText(),    f.txtItemName->text(),
                    f.txtUnitPrice->text(),          f.txtKitchenType->currentText(), f.cboSerType->currentText(),
                    f.txtItemId->text()};
}

void OutletMenuWindow::txtItemId_GotFocus() { txtItemId->clear(); }

void OutletMenuWindow::txtItemId_LostFocus()
{
    // A refusal puts the focus back into the box, which empties it on entry, so the id is typed
    // afresh. On success the box takes the id in the form the check returns.
    const MenuResult r = checkItemId(db(), txtItemId->text());
    switch (r.kind) {
    case MenuResult::WrongLength: refuse(QStringLiteral("Your item Id must be 5 digit...!!!"), txtItemId); return;
    case MenuResult::Duplicate: refuse(QStringLiteral("Your Item Id is duplicate...!!!"), txtItemId); return;
    default: break;
    }
    txtItemId->setText(r.stored.id);
}

void OutletMenuWindow::txtItemId_KeyDown()
{
    // Enabled first, since a disabled button cannot take the focus. Moving the focus also runs the
    // check of txtItemId_LostFocus, which can bring it back.
    cmdEditEntry->setEnabled(true);
    focusTo(cmdEditEntry);
}

void OutletMenuWindow::cboSerType_LostFocus()
{
    // While a picked item is edited Update is on, and the id box is passed over, since entering it
    // would clear the id. For a new item Update is off and the id comes next.
    focusTo(cmdUpdate->isEnabled() ? static_cast<QWidget*>(cmdUpdate) : txtItemId);
}

void OutletMenuWindow::cmdEditEntry_Click()
{
    // Each refusal with a message leaves the entry as typed and moves to the box it is about; only
    // Done reaches the reset.
    const MenuResult r = saveMenuItem(db(), m_outlet, itemOf(*this));
    switch (r.kind) {
    case MenuResult::Done: break;
    case MenuResult::NoId: refuse(QStringLiteral("Insert the (Item Id)...!!!"), txtItemId); return;
    case MenuResult::NoName: refuse(QStringLiteral("Insert the (Item Name)...!!!"), txtItemName); return;
    case MenuResult::NoPrice: refuse(QStringLiteral("Insert the (Unit Price) In Taka...!!!"), txtUnitPrice); return;
    case MenuResult::NoType:
        refuse(QStringLiteral("Insert the (Item Type) Food or Beverage...!!!"), cboType);
        return;
    case MenuResult::WrongLength: refuse(QStringLiteral("Your item Id must be 5 digit...!!!"), txtItemId); return;
    case MenuResult::Duplicate: refuse(QStringLiteral("Your Item Id is duplicate...!!!"), txtItemId); return;
    case MenuResult::NotFound: return;
    }
    // No message confirms the save: the main window's status line does.
    ui::statusNote(QStringLiteral("Saved: menu item %1, %2").arg(txtItemId->text(), txtItemName->text()));
    cmdNewEntry_Click();
    // cmdNewEntry_Click has just enabled Save; it goes off until New is clicked or Enter is
    // pressed in the item id.
    cmdEditEntry->setEnabled(false);
}

void OutletMenuWindow::DataGrid1_Click(int row)
{
    if (row < 0 || row >= gridRows())
        return;
    // findText gives -1 for a text that is no choice, and the box then shows none.
    cboOutlet->setCurrentIndex(cboOutlet->findText(gridText(row, QStringLiteral("Outlet Name"))));
    cboType->setCurrentIndex(cboType->findText(gridText(row, QStringLiteral("Type"))));
    txtItemName->setText(gridText(row, QStringLiteral("Item Name")));
    txtUnitPrice->setText(gridText(row, QStringLiteral("Unit Price")));
    // setEditText keeps a type that is missing from the choices, where selecting by index would
    // lose it.
    txtKitchenType->setEditText(gridText(row, QStringLiteral("Item Type")));
    cboSerType->setEditText(gridText(row, QStringLiteral("Service Type")));
    txtItemId->setText(gridText(row, QStringLiteral("Item Id")));
    Cmddelete->setEnabled(true);
    cmdUpdate->setEnabled(true);
    // A row without an item name fills the boxes but does not open them.
    if (!txtItemName->text().isEmpty()) {
        enableEntry(true);
        focusTo(txtItemName);
    }
}

void OutletMenuWindow::cmdUpdate_Click()
{
    if (txtItemId->text().isEmpty())
        return;
    // The closed day before the question: a change it refuses is not asked.
    if (!ui::dayStillOpen())
        return;
    // As with Delete, No is the default answer.
    if (ui::msgBox(QStringLiteral("Do you want to edit this item...???"), questionIcon(), QStringLiteral("Message"),
                   ui::Buttons::YesNo, ui::Answer::No)
        != ui::Answer::Yes)
        return;
    const MenuResult r = updateMenuItem(db(), itemOf(*this));
    switch (r.kind) {
    case MenuResult::Done:
        ui::statusNote(QStringLiteral("Updated: menu item %1, %2").arg(txtItemId->text(), txtItemName->text()));
        break;
    case MenuResult::NoPrice: refuse(QStringLiteral("Insert the (Unit Price) In Taka...!!!"), txtUnitPrice); return;
    case MenuResult::NoType:
        refuse(QStringLiteral("Insert the (Item Type) Food or Beverage...!!!"), cboType);
        return;
    // The form is reset as after an update, because the item in the boxes no longer exists.
    case MenuResult::NotFound:
        ui::msgBox(QStringLiteral("This item is no longer in the menu, nothing was saved ...!!!"), ui::Icon::Information,
                   kWarning);
        break;
    default: return;
    }
    cmdNewEntry_Click();
}

void OutletMenuWindow::Cmddelete_Click()
{
    if (txtItemId->text().isEmpty())
        return;
    // The closed day before the question: a change it refuses is not asked.
    if (!ui::dayStillOpen())
        return;
    if (ui::msgBox(QStringLiteral("Do you want to delete this item...???"), questionIcon(),
                   QStringLiteral("Message"), ui::Buttons::YesNo, ui::Answer::No)
        != ui::Answer::Yes)
        return;
    const MenuResult r = deleteMenuItem(db(), itemOf(*this));
    if (r.kind == MenuResult::NotFound)
        ui::msgBox(QStringLiteral("This item is no longer in the menu ...!!!"), ui::Icon::Information, kWarning);
    else
        ui::statusNote(QStringLiteral("Deleted: menu item %1, %2").arg(txtItemId->text(), txtItemName->text()));
    // Both outcomes end in the reset, which also reads the grid again, so a vanished item leaves
    // the list.
    cmdNewEntry_Click();
}

void OutletMenuWindow::cmdprint_Click()
{
    // Lives to the end of the method, so it spans the launch of the report as well.
    BusyPointer busy;
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptRestMenu.rpt");
    r.formula(QStringLiteral("forRestName"), required(m_outlet.catalogue).printTitle);
    r.windowTitle = required(m_outlet.catalogue).printWindowTitle;
    // The print covers what the filter in cboKType says, not the picked row.
    r.selection = menuPrintSelection(m_outlet, cboKType->currentText(), r.params);
    report::ReportLaunch(Cr, r);
}

void OutletMenuWindow::cmdClose_Click() { Unload(); }

}  // namespace hotel
