/*
 * Enters, changes and deletes the items ordered for a function, in one window that serves both
 * reservations and registrations; m_book selects the table, columns and captions. Input narrows
 * step by step: the number finds the owner, the slot fills the item types, the type fills the
 * names, the name brings the price, and the persons give the total. entry() gathers the boxes for
 * both saving and updating. A click in the grid picks a line for deletion, or loads it for change
 * while m_editMode is set. The window remembers what the grid shows and for whom, so that it can
 * be filled again after a change.
 */
#include "frmfundetail.h"

#include "funwin.h"

#include "banquets/registration.h"
#include "banquets/reservation.h"
#include "core/audit.h"
#include "core/context.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/linepick.h"
#include "desktop/ui.h"
#include "desktop/widgethelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <optional>
#include <stdexcept>

namespace hotel {

using namespace banquets;
using formkit::make;

// Only the layout, the input rules and the signal wiring are set up here; lists and button states
// come from Form_Load, which can run again later.
FunctionItemsWindow::FunctionItemsWindow(const ItemBook& book, QWidget* parent) : Form(parent), m_book(book)
{
    setObjectName(book.registration ? QStringLiteral("frmfundtldtl") : QStringLiteral("frmfundetail"));
    setWindowTitle(QStringLiteral("Function Sheet Detail"));
    // In the top left corner of the main window's area.
    setPlacement(Placement::TopLeft);
    auto* g = new QGridLayout(this);
    g->addWidget(heading(book.registration ? QStringLiteral("Function Service Entry Form (Registration)")
                                           : QStringLiteral("Function(Reservation) Order Details"),
                         this),
                 0, 0, 1, 4);
    // By index: 0 booking or function number, 1 unit price, 2 persons, 3 total, 4 number of shifts
    // (hidden), 5 service time.
    for (int i = 0; i < 6; ++i)
        Text1[i] = make<QLineEdit>(this, QByteArray("Text1_").append(QByteArray::number(i)).constData());
    Text1[3]->setEnabled(false);
    Text1[4]->setVisible(false);
    // What a clerk types a number into, by its kind: the booking or function
    // the items are for, the unit price and the persons, each within what
    // the items take. The unit price is stored as typed, to the millionth
    // (33.335 for 3 persons is 100.005), so the total shown reads it so.
    entry::rowBox(Text1[0], book.registration ? QStringLiteral("Function No") : QStringLiteral("Booking No"), 2147483647);
    entry::exactMoneyBox(Text1[1], QStringLiteral("Unit Price"), AmountFloor::ZeroOrMore, entry::WhenEmpty::Refused,
                         Money::fromTaka(100000000));
    entry::countBox(Text1[2], QStringLiteral("Person / order"), 0, 1000000);
    for (QLineEdit* e : {Text1[3], Text1[4]})
        e->setReadOnly(true);  // the form's: the total and the shifts
    cbodtime = make<QComboBox>(this, "cbodtime");
    cbodtime->addItems(timeSlots());
    cbodtime->setCurrentIndex(-1);
    cboItemType = make<QComboBox>(this, "cboItemType");
    cboItemName = make<QComboBox>(this, "cboItemName");
    // A reservation lets the name be typed as well as picked; either way cboItemName_Click looks
    // it up in the item master.
    cboItemName->setEditable(!book.registration);
    cboHallName = win::hallList(this);
    Label1_13 = make<QLabel>(this, "Label1_13");
    Label1_12 = make<QLabel>(this, "Label1_12");
    // Two hidden labels carry the line loaded for change: lblsl its id and Label3 the service time
    // it had. cmdEdit_Click reads both back.
    lblsl = make<QLabel>(this, "lblsl");
    Label3 = make<QLabel>(this, "Label3");
    lblsl->setVisible(false);
    Label3->setVisible(false);
    ListViewBookingNo = make<QListWidget>(this, "ListViewBookingNo");
    ListViewBookingNoHeading = make<QLabel>(this, "ListViewBookingNoHeading",
                                            book.registration ? QStringLiteral("Registration #")
                                                              : QStringLiteral("Booking No."));
    DataGrid1Caption = make<QLabel>(this, "DataGrid1Caption", QStringLiteral("Function Order Details"));
    DataGrid1 = formkit::grid(this, "DataGrid1",
                             {book.registration ? QStringLiteral("Function NO") : QStringLiteral("Booking NO"),
                              QStringLiteral("Item Type"), QStringLiteral("Item Name"), QStringLiteral("Unit Price"),
                              QStringLiteral("Person"), QStringLiteral("Shifts"), QStringLiteral("Total"),
                              QStringLiteral("SL"), QStringLiteral("Time"), QStringLiteral("Service Time")});
    // The order here is the order on the window, one row each from row 1. The captions that differ
    // between the two books are chosen by the same flag as the headings.
    const std::pair<const char*, QWidget*> fields[] = {
        {book.registration ? "Function No:" : "Booking No:", Text1[0]},
        {book.registration ? "Time:" : "Order Time:", cbodtime},
        {"Service Time:", Text1[5]},
        {"Item Type:", cboItemType},
        {"Item Name:", cboItemName},
        {"Unit Price:", Text1[1]},
        {"Person / order:", Text1[2]},
        {"Total Amount:", Text1[3]},
        {book.registration ? "Hall Name: " : "Hall Name:", cboHallName},
        {"Date:", Label1_13},
        {"Time:", Label1_12}};
    int row = 1;
    for (const auto& [caption, w] : fields) {
        g->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        g->addWidget(w, row++, 1);
    }
    g->addWidget(ListViewBookingNoHeading, 1, 2, 1, 2);
    // Eleven fields leave row at 12, so the list starts at row 2 and spans 10 rows, ending level
    // with the last field in row 11. A field added above stretches it along.
    g->addWidget(ListViewBookingNo, 2, 2, row - 2, 2);
    g->addWidget(DataGrid1Caption, row++, 0, 1, 4);
    g->addWidget(DataGrid1, row++, 0, 1, 4);
    cmdNew = make<QPushButton>(this, "cmdNew", QStringLiteral("&New"));
    cmdSave = make<QPushButton>(this, "cmdSave", QStringLiteral("&Save"));
    cmdMore = make<QPushButton>(this, "cmdMore", QStringLiteral("&More"));
    cmdEdit = make<QPushButton>(this, "cmdEdit", QStringLiteral("Edit"));
    Cmddelete = make<QPushButton>(this, "Cmddelete", QStringLiteral("&Item Delete"));
    cmdCancel = make<QPushButton>(this, "cmdCancel", QStringLiteral("&Refresh"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    int c = 0;
    // Four buttons to a row: c / 4 gives the row and c % 4 the column, so the fifth button (c = 4)
    // starts the second row.
    for (QPushButton* b : {cmdNew, cmdSave, cmdMore, cmdEdit, Cmddelete, cmdCancel, cmdClose})
        g->addWidget(b, row + c / 4, c % 4), ++c;

    onClick(cmdNew, this, &FunctionItemsWindow::cmdNew_Click);
    onClick(cmdSave, this, &FunctionItemsWindow::cmdSave_Click, QStringLiteral("The item could not be saved"));
    onClick(cmdMore, this, &FunctionItemsWindow::cmdMore_Click);
    onClick(cmdEdit, this, &FunctionItemsWindow::cmdEdit_Click, QStringLiteral("The item could not be updated"));
    onClick(Cmddelete, this, &FunctionItemsWindow::Cmddelete_Click, QStringLiteral("The item could not be deleted"));
    onClick(cmdCancel, this, &FunctionItemsWindow::cmdCancel_Click);
    onSignal(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    // The type list is rebuilt on picking a slot and again on leaving the box, because a slot
    // reached without a pick would otherwise keep the types of the one before.
    onSignal(cbodtime, &QComboBox::activated, this, [this] { ui::guarded([this] { cbodtime_Click(); }); });
    formkit::onLeave(cbodtime, [this] { cbodtime_Click(); });
    onSignal(cboItemType, &QComboBox::activated, this, [this] { ui::guarded([this] { cboItemType_Click(); }); });
    formkit::onLeave(cboItemType, [this] { cboItemType_Click(); });
    formkit::onPick(cboItemName, [this] { ui::guarded([this] { cboItemName_Click(); }); });
    formkit::onLeave(Text1[2], [this] { total(); });
    formkit::onLeave(cboHallName, [this] { cboHallName_LostFocus(); });
    formkit::onPick(DataGrid1, [this](int r) { ui::guarded([this, r] { DataGrid1_Click(r); }); });
    formkit::onEnter(Text1[0], [this] { lookup(); });
    formkit::onEnter(cbodtime, [this] { cbodtime_Enter(); });
    // A name the master has not leaves the price and the focus as they were.
    formkit::onEnter(cboItemName, [this] {
        if (cboItemName_Click())
            Text1[1]->setFocus();
    });
    // Enter on the persons ends the entry, so the button that finishes it is enabled and focused:
    // the update in edit mode, the save otherwise.
    formkit::onEnter(Text1[2], [this] {
        total();
        QPushButton* next = m_editMode ? cmdEdit : cmdSave;
        next->setEnabled(true);
        next->setFocus();
    });
    entry::enterMovesTo(Text1[5], cboItemType);
    entry::enterMovesTo(cboItemType, cboItemName);
    entry::enterMovesTo(Text1[1], Text1[2]);
    // Tab takes the boxes in the order the window shows them and Enter
    // takes them: the number, the slot and its service time, the item, its
    // price and persons, the hall.
    tabInReadingOrder({Text1[0], cbodtime, Text1[5], cboItemType, cboItemName, Text1[1], Text1[2], Text1[3],
                       cboHallName, ListViewBookingNo, DataGrid1, cmdNew, cmdSave, cmdMore, cmdEdit, Cmddelete,
                       cmdCancel, cmdClose});
}

// cmdSave_Click runs this again when the day was closed, so it must reset the mode, hall code and
// lists and not rely on a fresh window.
void FunctionItemsWindow::Form_Load()
{
    const QDate today = G().BusinessDate;
    win::fillList(ListViewBookingNo, m_book.registration ? openRegistrations(db(), today) : openBookings(db(), today));
    m_editMode = false;
    loctxt(true);
    cmdSave->setEnabled(false);
    cmdMore->setEnabled(false);
    Cmddelete->setEnabled(false);
    m_hallCode.clear();
    // No slot, type or item chosen, as the window opens.
    cbodtime->setCurrentIndex(-1);
    cboItemName->clear();
    // Before a slot is chosen the registration offers every item type.
    cboItemType->clear();
    if (m_book.registration)
        cboItemType->addItems(itemTypes());
    formkit::emptyList(cboItemType);
}

// Boxes 3 and 4 are left out because the clerk never types into them, and the hall list stays
// usable in either state.
void FunctionItemsWindow::loctxt(bool locked)
{
    for (int i : {0, 1, 2, 5})
        Text1[i]->setEnabled(!locked);
    for (QComboBox* c : {cboItemType, cboItemName, cbodtime})
        c->setEnabled(!locked);
}

// Only the text boxes and the date and time labels are emptied. The combo boxes, m_owner and
// m_hallCode keep their values.
void FunctionItemsWindow::clrtxt()
{
    for (QLineEdit* t : Text1)
        t->clear();
    Label1_13->clear();
    Label1_12->clear();
}

// Records the kind of rows and their owner before filling, which is what reshowItems repeats
// later.
void FunctionItemsWindow::showItems(bool withPayments)
{
    m_gridShows = withPayments ? GridShows::Everything : GridShows::Items;
    m_gridOwner = m_owner;
    formkit::fillGrid(DataGrid1, itemGrid(db(), m_book, m_gridOwner, withPayments));
}

// Fills the grid from the remembered owner and not from the number box, since that box may hold
// another number by the time an update or delete finishes.
void FunctionItemsWindow::reshowItems()
{
    if (m_gridShows == GridShows::Nothing)
        DataGrid1->setRowCount(0);
    else
        formkit::fillGrid(DataGrid1,
                          itemGrid(db(), m_book, m_gridOwner, m_gridShows == GridShows::Everything));
}

void FunctionItemsWindow::cmdNew_Click()
{
    clrtxt();
    loctxt(false);
    // The label is more than display: entry() reads the entry date back from this text through
    // win::dayOf.
    Label1_13->setText(ShortDate(win::storedBusinessDate()));
    Label1_12->setText(timeOfDay());
    Text1[0]->setFocus();
    cmdSave->setEnabled(true);
    // New stays off until a save succeeds or Refresh is pressed.
    cmdNew->setEnabled(false);
}

// The booking or function number of the first box, read whole: 0 for a box
// that holds none (no booking has it).
qint64 FunctionItemsWindow::ownerNumber() const
{
    // The box is read as an amount counted in millionths, so the division brings back the number:
    // 1205 is held as 1205000000 and comes out as 1205.
    const std::optional<Money> v = entry::typedPeek(Text1[0]);
    return v ? v->millionths() / Money::kUnitsPerTaka : 0;
}

// Runs on Enter in the number box. A number that cannot be read or has no owner returns early,
// leaving m_owner, the grid and the hall as they were.
void FunctionItemsWindow::lookup()
{
    const std::optional<qint64> typed = entry::typedWhole(Text1[0]);
    if (!typed)
        return;
    const qint64 no = *typed;
    const std::optional<ItemOwner> o = itemOwner(db(), m_book, no, G().BusinessDate);
    if (!o)
        return;
    m_owner = no;
    // The first press of Edit opens only the number box; the other fields open here, once the
    // number is found.
    if (m_editMode)
        loctxt(false);
    cbodtime->setFocus();
    Text1[2]->setText(QString::number(o->persons));
    Text1[4]->setText(QString::number(o->shiftCount));
    // At this point a reservation shows its payments along with the items, a registration only its
    // items. A registration without items leaves the grid untouched.
    if (o->hasItems)
        showItems(!m_book.registration);
    else if (!m_book.registration) {
        // A booking whose items are all closed (cancelled) shows none, never
        // the items of the booking looked up before it.
        DataGrid1->setRowCount(0);
        m_gridShows = GridShows::Nothing;
    }
    m_hallCode = o->hallCode;
    win::showHall(cboHallName, m_hallCode);
    // Types offered for an earlier slot are dropped; choosing or leaving the slot fills the list
    // again.
    cboItemType->clear();
}

void FunctionItemsWindow::cbodtime_Click()
{
    cboItemType->clear();
    cboItemType->addItems(slotItemTypes(cbodtime->currentText()));
    // Qt selects the first entry when an empty combo box is filled, so the choice is taken back to
    // make the clerk pick a type.
    cboItemType->setCurrentIndex(-1);
}

void FunctionItemsWindow::cbodtime_Enter()
{
    const QString slot = cbodtime->currentText();
    if (slot.isEmpty())
        return;
    // A service time found for this owner and slot is shown and, outside edit mode, locked, so
    // further items in the slot keep the same time. A successful save, the first press of Edit and
    // Refresh unlock the box.
    if (const std::optional<QString> t = slotServiceTime(db(), m_book, ownerNumber(), slot)) {
        Text1[5]->setText(*t);
        if (!m_editMode)
            Text1[5]->setReadOnly(true);
    }
    // Such a slot gets "0", replacing any time set just above, and the focus skips the service
    // time box.
    if (slotWithoutServiceTime(slot)) {
        Text1[5]->setText(QStringLiteral("0"));
        cboItemType->setFocus();
    } else {
        Text1[5]->setFocus();
    }
}

// Runs on leaving the type box as well as on a pick, so the chosen name is carried over the
// rebuild. If the new type lacks it, findText gives -1 and no name stays selected.
void FunctionItemsWindow::cboItemType_Click()
{
    const QString keep = cboItemName->currentText();
    cboItemName->clear();
    cboItemName->addItems(itemNames(db(), cboItemType->currentText()));
    cboItemName->setCurrentIndex(cboItemName->findText(keep));
}

// Puts the master's rate into the price box, over whatever was typed there, and returns whether
// the item was found. The Enter handler moves on to the price only on true.
bool FunctionItemsWindow::cboItemName_Click()
{
    const std::optional<MasterItem> m = masterItem(db(), cboItemType->currentText(), cboItemName->currentText());
    if (m)
        Text1[1]->setText(m->rate.toString());
    return m.has_value();
}

void FunctionItemsWindow::total()
{
    // A sum shown while the clerk types, of the price and persons read whole
    // (0 while either is not yet a number), as the save reads them.
    // A product past what an amount is kept to shows nothing (the save
    // refuses the boxes), never a figure no bill can hold.
    const Money price = entry::typedPeek(Text1[1]).value_or(Money());
    const Money persons = entry::typedPeek(Text1[2]).value_or(Money());
    std::optional<Money> product;
    // The product can fail in two ways: it may exceed kMostEntered, or be too large to compute,
    // when times throws. A price of 100000000 for 1000000 persons is 10^14, or 10^20 in
    // millionths, which 64 bits cannot hold. In both cases product stays empty and so does the
    // box.
    try {
        if (const Money p = price.times(persons); p <= kMostEntered)
            product = p;
    } catch (const std::overflow_error&) {
        // past any amount
    }
    Text1[3]->setText(product ? product->toString() : QString());
}

// The message names no box: the box it is about is marked, its text left.
void FunctionItemsWindow::markBadNumber()
{
    // The price is tried before the persons and only the first unreadable box gets the focus; if
    // both read as numbers, nothing is marked.
    for (QLineEdit* e : {Text1[1], Text1[2]})
        if (!entry::typedPeek(e)) {
            entry::focusField(e);
            return;
        }
}

void FunctionItemsWindow::cboHallName_LostFocus()
{
    // With nothing selected, the code set by lookup stays in force instead of being wiped by
    // merely leaving the box.
    if (cboHallName->currentIndex() >= 0)
        m_hallCode = hallCode(cboHallName->currentIndex());
}

// Price and persons are passed on as typed text, so that saveItem and updateItem judge them and
// can answer BadNumber. The owner is read from the number box, not from m_owner.
ItemEntry FunctionItemsWindow::entry() const
{
    ItemEntry e;
    e.owner = ownerNumber();
    e.slot = cbodtime->currentText();
    e.serviceTime = Text1[5]->text();
    e.itemType = cboItemType->currentText();
    e.itemName = cboItemName->currentText();
    e.unitPrice = Text1[1]->text();
    e.persons = Text1[2]->text();
    e.hallCode = m_hallCode;
    e.hallText = cboHallName->currentText();
    e.entryDate = win::dayOf(Label1_13->text());
    return e;
}

// The refusals return before the grid is touched, leaving the typed entry in place for correction;
// only a closed day clears it.
void FunctionItemsWindow::cmdSave_Click()
{
    const ItemResult r = saveItem(db(), m_book, entry(), clerkContext());
    switch (r.kind) {
    case ItemResult::DayClosed:
        ui::msgBox(QStringLiteral("Date already closed.Check the date"), ui::Icon::None, QStringLiteral("Day Closed"));
        // The window starts afresh on the new business date.
        cmdCancel_Click();
        // Refresh comes first because it empties the boxes and the grid and enables New, which
        // Form_Load does not do; Form_Load then lists what is open on the new date.
        Form_Load();
        return;
    case ItemResult::Incomplete: return;
    case ItemResult::NoHall:
        ui::msgBox(QStringLiteral("Please select an option ...!!!"), ui::Icon::None, QStringLiteral("Warning"));
        cboHallName->setFocus();
        return;
    case ItemResult::NoOwner:
        ui::msgBox(m_book.registration ? QStringLiteral("Pleaes select a function number ...!!!")
                                       : QStringLiteral("Booking No not found"),
                   ui::Icon::Information);
        return;
    case ItemResult::UnknownItem:
        ui::msgBox(QStringLiteral("Please select an item from the list ...!!!"), ui::Icon::None,
                   QStringLiteral("Warning"));
        cboItemName->setFocus();
        return;
    case ItemResult::BadNumber:
        ui::msgBox(QStringLiteral("Please insert numeric value"), ui::Icon::Information, QStringLiteral("Numeric"));
        markBadNumber();
        return;
    // The result's persons and amount replace the typed ones, so the boxes agree with what the
    // save reports.
    case ItemResult::Merged:
        Text1[2]->setText(QString::number(r.persons));
        Text1[3]->setText(FormatRate(r.amount));
        ui::msgBox(QStringLiteral("Record updated successfully"), ui::Icon::None, QStringLiteral("Update"));
        break;
    // Every kind without a case above is announced as saved, so a new kind that refuses the entry
    // needs its own case.
    default: ui::msgBox(QStringLiteral("Record saved successfully"), ui::Icon::None, QStringLiteral("Saved")); break;
    }
    // Taken from the box again, because the number may have been changed without the Enter that
    // runs lookup.
    m_owner = ownerNumber();
    showItems(true);
    cmdNew->setEnabled(true);
    cmdMore->setEnabled(true);
    cmdMore->setFocus();
    // Keeps a second press from storing the same entry again. New, More or Enter on the persons
    // turns the button back on.
    cmdSave->setEnabled(false);
    Text1[5]->setReadOnly(false);
}

// Starts another item for the same owner: the number is locked and the other boxes keep their
// contents as a starting point.
void FunctionItemsWindow::cmdMore_Click()
{
    Text1[0]->setEnabled(false);
    cmdSave->setEnabled(true);
    cbodtime->setFocus();
}

// Column 0 holds the owner and column 7 the item's id. Outside edit mode the click only remembers
// the id for Cmddelete_Click; in edit mode it loads the line into the boxes.
void FunctionItemsWindow::DataGrid1_Click(int row)
{
    const qint64 owner = qint64(LeadingNumber(formkit::cell(DataGrid1, row, 0)));
    const qint64 id = qint64(LeadingNumber(formkit::cell(DataGrid1, row, 7)));
    if (!m_editMode) {
        m_pickedId = id;
        if (id != 0)
            Cmddelete->setEnabled(true);
        return;
    }
    // The line is read again by owner and id, and only while still open, so a row that matches no
    // open item loads nothing. Table and column names are inserted as text because SQL parameters
    // can stand only for values.
    const RecordSet rs = db().query(QStringLiteral("SELECT itemcode FROM %1 WHERE %2 = ? AND %3 = ? AND close = 0")
                                        .arg(m_book.table, m_book.ownerColumn, m_book.idColumn),
                                    {owner, id});
    if (rs.isEmpty())
        return;
    m_loadedCode = rs.text("itemcode");
    Text1[0]->setText(QString::number(owner));
    cbodtime->setCurrentIndex(cbodtime->findText(formkit::cell(DataGrid1, row, 8)));
    // Setting an index from code does not emit activated, so the handlers are called by hand, and
    // in this order: the slot fills the types before a type is selected, and the type fills the
    // names.
    cbodtime_Click();
    const QString type = formkit::cell(DataGrid1, row, 1);
    // A type the slot's list does not offer is added, so that the stored line can still be shown;
    // the name below is treated the same way.
    if (cboItemType->findText(type) < 0)
        cboItemType->addItem(type);
    cboItemType->setCurrentIndex(cboItemType->findText(type));
    cboItemType_Click();
    const QString name = formkit::cell(DataGrid1, row, 2);
    if (cboItemName->findText(name) < 0)
        cboItemName->addItem(name);
    cboItemName->setCurrentIndex(cboItemName->findText(name));
    // The price comes from the line and cboItemName_Click is not called, so an item sold at
    // another price is not reset to the master's rate.
    Text1[1]->setText(formkit::cell(DataGrid1, row, 3));
    Text1[2]->setText(formkit::cell(DataGrid1, row, 4));
    Text1[3]->setText(formkit::cell(DataGrid1, row, 6));
    Text1[4]->setText(formkit::cell(DataGrid1, row, 5));
    lblsl->setText(QString::number(id));
    Text1[5]->setText(formkit::cell(DataGrid1, row, 9));
    // This second copy stays unchanged while the clerk edits the box, giving updateItem the old
    // service time beside the new one.
    Label3->setText(formkit::cell(DataGrid1, row, 9));
    Text1[0]->setEnabled(false);
    Text1[2]->setFocus();
    // The caption is also the state: cmdEdit_Click stores the change only when it no longer reads
    // "Edit".
    cmdEdit->setText(QStringLiteral("Update"));
}

// One button with two steps. While it reads "Edit", a press starts edit mode and opens the number
// box; after a line is loaded it reads "Update" and a press writes the change. Translating or
// renaming the caption would break this test.
void FunctionItemsWindow::cmdEdit_Click()
{
    if (cmdEdit->text() == QLatin1String("Edit")) {
        Text1[0]->setEnabled(true);
        Text1[5]->setReadOnly(false);
        Text1[0]->setFocus();
        m_editMode = true;
        return;
    }
    ItemChange c;
    c.entry = entry();
    c.id = entry::shownWhole(lblsl);
    c.loadedCode = m_loadedCode;
    c.loadedServiceTime = Label3->text();
    const ItemResult r = updateItem(db(), m_book, c, clerkContext());
    // The refusals handled from here on leave the caption and edit mode alone, so the clerk can
    // correct the boxes and press Update again.
    if (r.kind == ItemResult::BadNumber) {
        ui::msgBox(QStringLiteral("Please insert numeric value"), ui::Icon::Information, QStringLiteral("Numeric"));
        markBadNumber();
        return;
    }
    if (r.kind == ItemResult::UnknownItem) {
        ui::msgBox(QStringLiteral("Please select an item from the list ...!!!"), ui::Icon::None,
                   QStringLiteral("Warning"));
        return;
    }
    if (r.kind == ItemResult::NotFound || r.kind == ItemResult::NoOwner) {
        ui::msgBox(QStringLiteral("The item is no longer open for change."), ui::Icon::Information);
        return;
    }
    if (r.kind == ItemResult::BelowReceived) {
        ui::msgBox(QStringLiteral("This bill is already received...!!!"), ui::Icon::Information, QStringLiteral("Warning"));
        return;
    }
    reshowItems();
    ui::msgBox(QStringLiteral("Records updated successfully"), ui::Icon::None, QStringLiteral("Updated"));
    cmdEdit->setText(QStringLiteral("Edit"));
    // From here a click in the grid picks a line for deletion again instead of loading it.
    m_editMode = false;
}

void FunctionItemsWindow::Cmddelete_Click()
{
    if (m_book.registration && Text1[0]->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Pleaes select a function number ...!!!"), ui::Icon::Information);
        return;
    }
    // Asked before the confirmation, by way of the function that owns the picked item. deleteItem
    // can still answer BillPrinted, which covers a bill printed while the question is open.
    if (m_book.registration
        && db().exists(QStringLiteral("SELECT 1 FROM tblfunbill WHERE functionno IN (SELECT functionno FROM "
                                      "tblfun_dtl_dtl WHERE itemid = ?)"),
                       {m_pickedId})) {
        ui::msgBox(QStringLiteral("This bill already printed, you can not modify it ...!!!"), ui::Icon::Information);
        return;
    }
    if (ui::msgBox(m_book.registration ? QStringLiteral("Are you sure to delete this item?")
                                       : QStringLiteral("Are you sure to delete the item?"),
                   ui::Icon::Question,
                   m_book.registration ? QStringLiteral("Message") : QStringLiteral("Confirm Delete"),
                   ui::Buttons::YesNo, ui::Answer::Yes)
        != ui::Answer::Yes)
        return;
    const ItemResult r = deleteItem(db(), m_book, m_pickedId);
    if (r.kind == ItemResult::BillPrinted) {
        ui::msgBox(QStringLiteral("This bill already printed, you can not modify it ...!!!"), ui::Icon::Information);
        return;
    }
    reshowItems();
    // The id is forgotten and the button disabled together, so the next delete needs a new pick in
    // the grid.
    m_pickedId = 0;
    Cmddelete->setEnabled(false);
}

void FunctionItemsWindow::cmdCancel_Click()
{
    clrtxt();
    loctxt(true);
    // The rows and m_gridShows are reset together; otherwise a later reshowItems would bring the
    // old rows back.
    DataGrid1->setRowCount(0);
    m_gridShows = GridShows::Nothing;
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
    cmdSave->setEnabled(false);
    Text1[5]->setReadOnly(false);
    m_editMode = false;
    cmdEdit->setText(QStringLiteral("Edit"));
}

}  // namespace hotel
