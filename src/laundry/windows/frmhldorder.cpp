/*
 * Runs laundry order entry and billing on top of the shared DeskOrderWindow. The constructor adds
 * the laundry's controls and fills config with callbacks for saving, editing, recalling and
 * settling; loadDesk then puts rates, buttons and lists in their starting state. An order starts
 * with New Entry, passes the room check and gains lines. A recalled bill is priced and printed by
 * Process, after which Express may add its charge. The member pricing carries rates and figures
 * between these steps, so the order in which they change it matters.
 */
#include "frmhldorder.h"

#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/listlock.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"
#include "laundry/settlement.h"
#include "pos/billguard.h"
#include "pos/windows/deskboxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace hotel {

using formkit::make;

namespace {

const QString kWarning = QStringLiteral("Warning");
const QString kMessage = QStringLiteral("Message");
// A mode whose bill carries no service charge and no VAT (the desk's pay-mode table says which).
bool isSpecialMode(const QString& m)
{
    // A mode without a rule gives a null pointer and counts as ordinary, so its service charge and
    // VAT stay on.
    const pos::PayModeRule* r = pos::payModeRule(laundry::laundryDesk(), m);
    return r && r->freeOfServiceVat;
}

// The typed boxes (declared in the constructor) are read by their kind:
// "12abc", "1e18", "NaN" or "1,5,0" is refused naming the box, never taken
// by its leading digits.
std::optional<Money> typedQuantity(QLineEdit* box) { return entry::typedValue(box); }

// The staff id of the order; an empty box is none.
std::optional<int> typedStaffId(QLineEdit* box)
{
    // The constructor limits this box to 32767 and lets an empty one read as zero, so the
    // narrowing to int loses nothing and a missing result means the text was refused.
    if (const std::optional<qint64> v = entry::typedWhole(box))
        return int(*v);
    return std::nullopt;
}

bool isNumber(const QString& text)
{
    bool ok = false;
    // Surrounding spaces are allowed but the rest must be a whole number: " 101 " passes, while
    // "12A" and an empty text do not.
    text.trimmed().toLongLong(&ok);
    return ok;
}

DeskOrderConfig laundryConfig()
{
    DeskOrderConfig t;
    // Both callbacks receive the database as an argument and capture nothing, so this
    // configuration can be built before the window exists and passed to the base constructor.
    t.pendingBills = [](Database& d) { return pendingOf(laundry::openBills(d), &laundry::OpenBill::room); };
    t.chargeRoomGuests = [](Database& d, int room) { return laundry::roomGuests(d, room); };
    return t;
}

}  // namespace

// The base constructor runs first and creates the shared controls that this body adjusts. The
// laundry's own controls must exist before the event bindings further down use them, and bindLines
// completes the line callbacks that the shared window works through.
frmHLDOrder::frmHLDOrder(QWidget* parent) : DeskOrderWindow(laundry::laundryDesk(), laundryConfig(), parent)
{
    // ---- first tab, besides the shared controls (laid out by the desk's order form)
    QWidget* entry = entryPage;
    // The program writes the rate and the total. txtOredrQty_LostFocus relies on this when it
    // takes the rate box's content without checking it as typed text.
    txtOrderRate->setReadOnly(true);
    txtOrderTotalPrice->setReadOnly(true);
    txtWaiterNo = make<QComboBox>(entry, "txtWaiterNo");
    txtWaiterNo->setEditable(true);
    txtWaiterNo->addItems({laundry::laundryWord(), laundry::miniBarWord()});
    txtOrderTime->addItems({"LAUNDRY", "DRY CLEANING", "PRESS", "NILL"});
    auto* serFrame = make<QGroupBox>(entry, "fraSerType", QStringLiteral("Service Type"));
    cboSerType = make<QComboBox>(serFrame, "cboSerType");
    (new QVBoxLayout(serFrame))->addWidget(cboSerType);
    OptionHK = make<QRadioButton>(entry, "OptionHK", QStringLiteral("Laundry Menu"));
    OptionMN = make<QRadioButton>(entry, "OptionMN", QStringLiteral("Mini Bar Menu"));
    OptionMN->hide();
    Cmddel = make<QPushButton>(entry, "Cmddel", QStringLiteral("Delete"));
    Cmddel->hide();

    // ---- second tab
    QWidget* bill = billPage;
    // Hidden but still read: typedDiscount takes the beverage percentage from txtBeverageDis, and
    // headerInput takes the waiter from txtPrWaiter.
    for (QLineEdit* e : {txtPrWaiter, txtBeverageDis})
        e->hide();
    makeServiceVat(QStringLiteral("&Ser."), QStringLiteral("&VAT"));
    for (QLineEdit* e : {txtService, txtVAT})
        e->setAlignment(Qt::AlignCenter);
    txtAmount->setReadOnly(true);
    for (QLineEdit* e : {txtTotalPrice, txtnet, txtAmount})
        e->setAlignment(Qt::AlignRight);
    txtDiscount->setMaxLength(2);
    txtDisamount->setMaxLength(12);
    // What a clerk types a number into, by its kind: the line's quantity (the
    // logic refuses 0) and staff (the bill's boxes are the order form's).
    pos::lineQuantityBox(txtOredrQty, QStringLiteral("Quantity"), laundry::laundryDesk());
    entry::rowBox(txtPAX, QStringLiteral("Staff ID"), 32767, entry::WhenEmpty::Zero);
    lblMasterRoom2 = make<QLabel>(bill, "lblMasterRoom2");
    lblMasterRoom2->setStyleSheet(QStringLiteral("color: blue"));
    makeReason();
    cmdBillPrintDont = make<QPushButton>(bill, "cmdBillPrintDont", QStringLiteral("Don't Add"));
    cmdExpress = make<QPushButton>(bill, "cmdExpress", QStringLiteral("&Express"));
    arrange();

    // ---- events
    onClick(cmdBillPrintDont, this, &frmHLDOrder::cmdBillPrintDont_Click);
    onClick(cmdBillPrint, this, &frmHLDOrder::cmdBillPrint_Click, QStringLiteral("The bill could not be processed"));
    onClick(cmdExpress, this, &frmHLDOrder::cmdExpress_Click, QStringLiteral("The express charge could not be added"));
    onSignal(OptionHK, &QRadioButton::clicked, this, [this] { ui::guarded([&] { OptionHK_Click(); }); });
    formkit::onLeave(txtTableNo, [this] { txtTableNo_LostFocus(); });
    formkit::onLeave(cboSerType, [this] { cboSerType_LostFocus(); });
    onEnter(txtFoodDis, [this] { txtFoodDis_KeyPress(); });
    bindLines();
    // An empty result stops the settlement before the database is touched. The pricing handed over
    // is the window's member as earlier steps left it; the service and VAT boxes are not read
    // again here.
    config.settle = [this]() -> std::optional<pos::SettlementResult> {
        // Every figure read whole, by its kind, refused naming its box.
        laundry::Settlement s;
        if (!billBoxesInto(s))
            return std::nullopt;
        s.chargeTo = cbocharge->currentText();
        s.serviceKind = txtTime->text();
        s.pricing = pricing;
        return laundry::settleBill(db(), s, clerkContext());
    };
    config.refreshed = [this] { resetControls(); };
    // Saves the discount alone, without marking the bill printed or printing it. False is returned
    // both for refused input and for a bill that is not found, each after the clerk has been told.
    config.confirmBill = [this] {
        const std::optional<TypedDiscount> typed = typedDiscount();
        if (!typed)
            return false;
        if (!laundry::saveDiscount(db(), typed->bill, typed->food, typed->beverage, pricing)) {
            billNotFound();
            return false;
        }
        discountTaken();
        return true;
    };
    config.recall = [this](Database& d, const QString& room) -> pos::BillRecall {
        // Kept in a member because the caller receives it as a pos::BillRecall, while the recalled
        // callback below still needs the laundry's food and beverage percentages.
        m_recall = laundry::loadBill(d, room);
        return m_recall;
    };
    // Must follow a recall, since it shows what m_recall holds. It opens both ways forward: OK to
    // save the discount alone, or Process to price and print.
    config.recalled = [this] {
        txtPrKotNo->setProperty("tag", m_recall.head.kotNo);
        txtFoodDis->setText(m_recall.foodPct.toString());
        txtBeverageDis->setText(m_recall.beveragePct.toString());
        cmdBillPrint->setEnabled(true);
        // The express charge belongs to the figures of the bill last processed.
        cmdExpress->setEnabled(false);
        cmdOk->setEnabled(true);
    };
}

// The line's save, edit and cancel on the laundry's logic, answered in the
// shape the shared order window takes. The quantity and the staff id are read
// whole, each box refusing its own text.
void frmHLDOrder::bindLines()
{
    config.moneyText = [](const Money& m) { return FormatMoney(m); };
    config.pickedRate = laundry::itemRate;
    config.saveLine = [this] {
        using O = pos::LineOutcome;
        const std::optional<Money> qty = typedQuantity(txtOredrQty);
        // Refused without a message of its own, because the box has already named its fault.
        // Returning at once also keeps the staff box from adding a second message.
        if (!qty)
            return O::refused();
        const std::optional<int> staff = typedStaffId(txtPAX);
        if (!staff)
            return O::refused();
        laundry::OrderLine in;
        in.room = txtTableNo->text();
        // An empty bill box is read as 0, which is how an order stands after New Entry has cleared
        // the box.
        in.bill = entry::wholeOr0(txtOrderBillNo);
        in.orderNo = txtOrderKotNo->text();
        in.itemCode = txtItemCode->text();
        in.quantity = *qty;
        in.waiter = txtWaiterNo->currentText();
        in.staffId = *staff;
        in.serviceKind = txtOrderTime->currentText();
        const laundry::LineResult r = laundry::addLine(db(), in, clerkContext());
        // Only the room refusal is worded here; it also empties the room box. Other outcomes go
        // through the shared lineAnswer, which is given lineTotal so that the line's amount
        // follows the laundry's own calculation.
        switch (r.kind) {
        case laundry::LineResult::RoomNotInHouse:
            return O::refused(QStringLiteral("This Room no. is not Exsist or Checked Out."),
                              QStringLiteral("txtTableNo"))
                .titled(QStringLiteral("EMPTY"))
                .clearing(QStringLiteral("txtTableNo"));
        default:
            return lineAnswer(r, in.quantity, laundry::lineTotal);
        }
    };
    // Only the boxes belonging to one line are emptied. Room, order number, staff and service
    // stay, ready for the next item of the same order.
    config.clearedAfterSave = {txtItemCode, txtOrderItemName, txtOredrQty, txtOrderTotalPrice};
    config.lineSaved = [this](const pos::LineOutcome& o) {
        txtOrderRate->setText(FormatMoney(o.rate));
        // With the first line saved the room is fixed, so later lines cannot drift to another
        // room. New Entry or a reset unlocks it.
        txtTableNo->setReadOnly(true);
        cmdCanceltable->setEnabled(true);
        txtOrderItemName->setFocus();
    };
    // The && stops at a refused quantity, so the staff box is not read and the clerk gets one
    // complaint at a time.
    config.editChecked = [this] { return typedQuantity(txtOredrQty) && typedStaffId(txtPAX); };
    config.readEdit = [this]() -> std::optional<pos::LineEdit> {
        // Both boxes were read whole before the edit was asked.
        pos::LineEdit e;
        e.quantity = typedQuantity(txtOredrQty).value_or(Money());
        e.person = typedStaffId(txtPAX).value_or(0);
        e.totalOf = laundry::lineTotal;
        editAudit(e);
        return e;
    };
    using O = pos::LineOutcome;
    using C = pos::LineChange;
    const QString received = QStringLiteral("This bill is already received...!!!");
    config.editAnswers = {
        {C::BadNumber, O::refused(quantityRefusal(),
                                  QStringLiteral("txtOredrQty"))},
        {C::Settled, O::warned(received)},
        {C::NoLine, O::warned(QStringLiteral("Select a record to edit...!!!"))},
    };
    config.cancelAnswers = {
        {C::LastLine, O::refused(QStringLiteral("Single item can not be deleted...!!!"), QStringLiteral("cmdNewtable"))},
        {C::Settled, O::refused(received, QStringLiteral("cmdNewtable"))},
    };
    config.linePicked = [this](int row) {
        // The picked line's quantity and rate are set aside as properties before the clerk types
        // over the boxes, so the earlier figures remain available beside the new ones.
        txtOredrQty->setProperty("tag", txtOredrQty->text());
        txtOrderRate->setProperty("tag", txtOrderRate->text());
        txtWaiterNo->setCurrentText(formkit::cell(DataGrid1, row, 8));
        // Room, bill and staff are locked so that an edit stays on the order the line came from.
        // The kind of service is left open here, unlike in a continued order.
        for (QLineEdit* e : {txtTableNo, txtOrderBillNo, txtPAX})
            e->setReadOnly(true);
        formkit::lockList(txtWaiterNo, true);
        cmdCanceltable->setEnabled(true);
    };
    // Continuing an order takes its kind of service from column 12 and its service word from
    // column 8, then locks both lists along with room, bill and staff, so added lines match the
    // order.
    config.orderContinued = [this](int row) {
        txtOrderTime->setCurrentText(formkit::cell(DataGrid1, row, 12));
        txtWaiterNo->setCurrentText(formkit::cell(DataGrid1, row, 8));
        for (QLineEdit* e : {txtTableNo, txtOrderBillNo, txtPAX})
            e->setReadOnly(true);
        formkit::lockList(txtOrderTime, true);
        formkit::lockList(txtWaiterNo, true);
        cmdCanceltable->setEnabled(true);
    };
}

void frmHLDOrder::loadDesk(const pos::Rates& r)
{
    Database& d = db();
    // A fresh Pricing drops the discounts and figures of the bill handled before; only the desk's
    // two rates are put back in.
    pricing = laundry::Pricing{};
    pricing.state.SerPercent = r.service;
    pricing.state.VatPercent = r.vat;
    txtService->setText(r.service.toString());
    txtVAT->setText(r.vat.toString());
    // The standard rates are shown but cannot be typed over. "Don't Add" is what opens these boxes
    // and their buttons.
    txtService->setEnabled(false);
    txtVAT->setEnabled(false);
    cmdService->setEnabled(false);
    cmdVAT->setEnabled(false);
    cmdBillPrintDont->setEnabled(true);
    cmdOk->setEnabled(true);
    // Process stays shut until a bill is recalled, "Don't Add" is pressed or a typed rate is
    // taken. Express waits longer, until Process has succeeded.
    cmdBillPrint->setEnabled(false);
    cmdExpress->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdSavetable->setEnabled(false);
    cmdUpdate->setEnabled(false);
    cmdItemEdit->setEnabled(false);
    cmdItemcancel->setEnabled(true);
    cmdCanceltable->setEnabled(false);
    ServiceVatNote.clear();
    prcEnableOrderEntry(false);
    closeBillBoxes();
    ListMenuTarvi->clear();
    ListMenuTarvi->addItems(laundry::itemList(d));
    ListMenuTarvi->setEnabled(false);
    const QStringList groups = laundry::serviceGroups(d);
    // When no groups come back, the entries already in the list are kept.
    if (!groups.isEmpty()) {
        cboSerType->clear();
        cboSerType->addItems(groups);
    }
    // The kind of service and the garment group stand on none until New
    // Entry chooses their first entries.
    formkit::emptyList(cboSerType);
    formkit::emptyList(txtOrderTime);
    OptionHK->setChecked(true);
    prcOpenBills();
    for (QLineEdit* e : {txtTotalPrice, txtnet, txtAmount})
        e->setText(QStringLiteral("0"));
    zeroBothGrids();
    pickedLine = 0;
}

void frmHLDOrder::prcEnableOrderEntry(bool enabled)
{
    enableOrderBoxes(enabled, {txtWaiterNo, cboSerType});
}

void frmHLDOrder::prcOpenBills()
{
    fillPending();
}

void frmHLDOrder::showRoomLines() { showLines(openLines(txtTableNo->text())); }

void frmHLDOrder::cmdService_Click()
{
    // The rate is passed by reference, so takeRate writes straight into the pricing used for the
    // bill. The focus runs from service to VAT and from VAT to Process.
    takeRate(txtService, cmdService, pricing.state.SerPercent, QStringLiteral("Add Service"), txtVAT);
}

void frmHLDOrder::cmdVAT_Click()
{
    takeRate(txtVAT, cmdVAT, pricing.state.VatPercent, QStringLiteral("Add Govt. VAT"), cmdBillPrint);
}

// A typed service charge or VAT taken (read whole by its kind): the bill's
// note says which, Don't Add closes, Process opens, the box and its button
// close and `next` takes the focus.
void frmHLDOrder::takeRate(QLineEdit* box, QPushButton* button, Money& rate, const QString& note, QWidget* next)
{
    const std::optional<Money> typed = entry::typedValue(box);
    // A refused text changes nothing: the old rate, the note and the buttons stay as they were,
    // and the box remains open for another try.
    if (!typed)
        return;
    rate = *typed;
    ServiceVatNote = note;
    // Pressing "Don't Add" again would set both rates back to zero and lose the one just taken.
    cmdBillPrintDont->setEnabled(false);
    cmdBillPrint->setEnabled(true);
    button->setEnabled(false);
    box->setEnabled(false);
    next->setFocus();
}

void frmHLDOrder::OptionHK_Click()
{
    // New Entry comes first because it resets the lists that the lines below set. They run even if
    // New Entry stops at an empty menu.
    cmdNewtable_Click();
    ListMenuTarvi->setVisible(true);
    txtWaiterNo->setCurrentText(laundry::laundryWord());
    txtOrderTime->setCurrentIndex(0);
}

void frmHLDOrder::txtTableNo_LostFocus()
{
    const QString room = txtTableNo->text().trimmed();
    // A locked room box belongs to an order already under way, so leaving it must not check the
    // room or reload the lines again.
    if (room.isEmpty() || txtTableNo->isReadOnly())
        return;
    // "12abc" is no room, not room 12.
    const std::optional<qint64> roomNo = entry::wholeIn(room, 1, entry::kLargestRoomNo);
    // The range test comes before the lookup, so only a whole number from 1 up to the largest room
    // number is narrowed to int and sent to the database.
    if (!roomNo || !laundry::roomInHouse(db(), int(*roomNo))) {
        // Emptied before the message, so that leaving the box again ends at the empty check above
        // instead of repeating the complaint.
        txtTableNo->clear();
        say(QStringLiteral("This Room no. is not Exsist or Checked Out."), QStringLiteral("EMPTY"), txtTableNo);
        return;
    }
    showRoomLines();
    const bool open = openLines(room).rowCount() > 0;
    // cmdUpdate opens only for a room that already has open lines, while cmdSavetable opens for
    // any room in the house.
    cmdUpdate->setEnabled(open);
    cmdSavetable->setEnabled(true);
}

void frmHLDOrder::txtOredrQty_LostFocus()
{
    if (txtOredrQty->text().trimmed().isEmpty())
        return;
    const std::optional<Money> qty = typedQuantity(txtOredrQty);
    // A refused or zero quantity leaves the shown total untouched.
    if (!qty || qty->isZero())
        return;
    // The rate box is locked: the program wrote the item's rate into it. The
    // total is the line's own, as the line is stored.
    const Money rate = entry::boxAmount(txtOrderRate);
    txtOrderTotalPrice->setText(FormatMoney(laundry::lineTotal(*qty, rate)));
}

void frmHLDOrder::cmdNewtable_Click()
{
    Database& d = db();
    // Checked before anything is changed, so with an empty menu the current entry stays on screen
    // as it was.
    if (laundry::laundryItemCount(d) == 0)
        return say(QStringLiteral("There is not any menu to order..."), kMessage);
    zeroRow(DataGrid1);
    DataGrid1->setHorizontalHeaderLabels(form.newEntryCaptions);
    setWidths(DataGrid1);
    prcEnableOrderEntry(true);
    ListMenuTarvi->setEnabled(true);
    // Undoes the locks set by a saved, picked or continued line. The bill number is left out and
    // stays as it is, since the clerk does not choose it for a new order.
    for (QLineEdit* e : {txtTableNo, txtOrderKotNo, txtPAX})
        e->setReadOnly(false);
    formkit::lockList(txtOrderTime, false);
    formkit::lockList(txtWaiterNo, false);
    txtOrderTime->setCurrentIndex(0);
    txtWaiterNo->setCurrentIndex(0);
    if (cboSerType->count() > 0)
        cboSerType->setCurrentIndex(0);
    for (QLineEdit* e : {txtOrderKotNo, txtPAX, txtItemCode, txtOrderItemName, txtOredrQty, txtOrderRate,
                         txtOrderTotalPrice, txtOrderBillNo, txtTableNo})
        e->clear();
    txtTableNo->setFocus();
    // Written after the loop above, which empties this box too. The number is only a suggestion:
    // the box was unlocked earlier, so the clerk may type another.
    txtOrderKotNo->setText(QString::number(laundry::suggestedOrderNo(d)));
    txtWaiterNo->setCurrentText(laundry::laundryWord());
    if (ListMenuTarvi->count() > 0)
        ListMenuTarvi->setCurrentRow(0);
    pickedLine = 0;
    cmdCanceltable->setEnabled(false);
    // The grid a line pick shut stays shut: Continue Order or Item Cancel
    // gives it back.
}

pos::OrderCancelAudit frmHLDOrder::orderCancelAudit() const
{
    pos::OrderCancelAudit a;
    // The labels follow the contents, not the control names: txtPAX holds the staff number and
    // txtWaiterNo the service word. The text is taken from the boxes as they stand, so it has to
    // be built before a reset clears them.
    a.action = QStringLiteral("Room : ") + txtTableNo->text() + QStringLiteral(", Waiter ID: ") + txtPAX->text() +
               QStringLiteral(", Service : ") + txtWaiterNo->currentText();
    a.what = QStringLiteral("Type : ") + txtOrderTime->currentText() + QStringLiteral(", Bill: ") + txtOrderBillNo->text() +
             QStringLiteral(", Order: ") + txtOrderKotNo->text();
    return a;
}

void frmHLDOrder::cmdBillPrintDont_Click()
{
    // Both rates go to zero in the pricing as well as on screen. The clerk can then process the
    // bill without charges, or type a rate and take it with its own button.
    pricing.state.SerPercent = Money();
    pricing.state.VatPercent = Money();
    txtService->setText(QStringLiteral("0"));
    txtVAT->setText(QStringLiteral("0"));
    txtService->setEnabled(true);
    txtVAT->setEnabled(true);
    ServiceVatNote = QStringLiteral("Dont Add Service + VAT");
    cmdBillPrint->setEnabled(true);
    cmdService->setEnabled(true);
    cmdVAT->setEnabled(true);
    txtService->setFocus();
}

std::optional<frmHLDOrder::TypedDiscount> frmHLDOrder::typedDiscount()
{
    TypedDiscount t;
    t.bill = entry::shownWhole(txtPrBillno);
    // The bill number is read from what the box shows; zero or less means there is no bill to give
    // a discount on.
    if (t.bill <= 0) {
        say(QStringLiteral("Enter the table No...!!!"), kWarning);
        return std::nullopt;
    }
    const std::optional<Money> foodTyped = entry::typedValue(txtFoodDis);
    if (!foodTyped)
        return std::nullopt;
    const std::optional<Money> beverageTyped = entry::typedValue(txtBeverageDis);
    if (!beverageTyped)
        return std::nullopt;
    t.food = *foodTyped;
    t.beverage = *beverageTyped;
    if (!pos::isValidPercent(t.food) || !pos::isValidPercent(t.beverage)) {
        // The food box is emptied and focused whichever percentage is out of range, because the
        // beverage box is hidden and the clerk could not correct it there.
        txtFoodDis->clear();
        say(QStringLiteral("The discount must be between 0 and 100 %...!!!"), kWarning, txtFoodDis);
        return std::nullopt;
    }
    return t;
}

void frmHLDOrder::billNotFound()
{
    say(QStringLiteral("Your table no is wrong, select another table...!!!"), kWarning, txtPrTableNo);
}

void frmHLDOrder::discountTaken()
{
    // OK closes so that the same discount is not confirmed twice; recalling a bill opens it again.
    cmdOk->setEnabled(false);
    cmdBillPrintDont->setEnabled(true);
}

laundry::HeaderInput frmHLDOrder::headerInput() const
{
    laundry::HeaderInput h;
    h.bill = entry::shownWhole(txtPrBillno);
    // The date is read month first, so 03/09 is 9 March. Text in another form yields an invalid
    // QDate.
    h.date = QDate::fromString(txtdate->text(), QStringLiteral("MM/dd/yyyy"));
    h.room = txtPrTableNo->text().trimmed();
    h.waiter = txtPrWaiter->text();
    h.serviceKind = txtTime->text();
    h.roomNo = int(entry::shownWhole(txtRoomNo));
    h.guestName = txtGuestName->text();
    // The note at the end of this text comes from the last choice about service and VAT, so that
    // choice must be made before the header is built.
    h.auditAction = QStringLiteral("Room: ") + txtPrTableNo->text() + QStringLiteral(", Order No.: ") + txtPrKotNo->text() +
                    QStringLiteral(", Waiter ID: ") + txtPrPAX->text() + QStringLiteral(", Dis.: ") + txtDiscount->text() +
                    QStringLiteral(" % , ") + ServiceVatNote;
    return h;
}

// The figures of a pricing, and the header's values for the save: what
// "Process" and "&Express" share. Reads the boxes and writes none, so that
// it can run inside the save's transaction.
laundry::HeaderInput frmHLDOrder::priced(laundry::Pricing& p, bool express) const
{
    // The charges are dropped before the totals are computed, so a special mode's net and grand
    // total come out without them.
    if (isSpecialMode(cboPay->currentText()))
        p.state.dropServiceAndVat();
    laundry::computeTotals(p, express);
    laundry::HeaderInput h = headerInput();
    // The discount amount as the box shows it once priced.
    h.discountAmount = p.foodPct.isZero() && p.beveragePct.isZero() ? Money() : p.state.BillDiscount;
    // Built after computeTotals because it quotes the new net amount.
    h.auditWhat = QStringLiteral("Type : ") + txtTime->text() + QStringLiteral(", Bill No.: ") + txtPrBillno->text() +
                  QStringLiteral(", Net Amount: ") + FormatMoney(p.state.BillNet) + QStringLiteral(" Tk.");
    return h;
}

// The pay mode's turn after a pricing, and the figures shown.
void frmHLDOrder::showPriced()
{
    pricedTurn(isSpecialMode(cboPay->currentText()));
    const pos::BillState& s = pricing.state;
    txtDisamount->setText(pricing.foodPct.isZero() && pricing.beveragePct.isZero() ? QStringLiteral("0")
                                                                                  : s.BillDiscount.toString());
    // The names mislead here: txtTotalPrice shows the net figure, while txtnet and txtAmount both
    // show the grand total.
    txtTotalPrice->setText(FormatMoney(s.BillNet));
    txtnet->setText(FormatMoney(s.BillGrandTotal));
    txtAmount->setText(FormatMoney(s.BillGrandTotal));
}

laundry::HeaderInput frmHLDOrder::priceAndShow(bool express)
{
    // Prices the member itself, so the express figures stay in pricing for whatever follows, such
    // as the reprint or a settlement.
    const laundry::HeaderInput h = priced(pricing, express);
    showPriced();
    return h;
}

// "Process": the discount taken again, the bill priced, marked printed and
// its header written in one save, then shown and printed.
void frmHLDOrder::cmdBillPrint_Click()
{
    if (!ui::dayStillOpen())
        return;
    if (txtPrBillno->text().isEmpty())
        return say(QStringLiteral("Enter the table No...!!!"), kWarning);
    const std::optional<TypedDiscount> typed = typedDiscount();
    if (!typed)
        return;
    // The save calls the lambda to price the bill once the discount is in place, so discount,
    // figures and header belong together. Passing false keeps the express charge out.
    const laundry::Processed r = laundry::processWithDiscount(
        db(), typed->bill, typed->food, typed->beverage, pricing,
        [this](laundry::Pricing& p) { return priced(p, false); }, clerkContext());
    if (r.kind == laundry::Processed::NoBill)
        return billNotFound();
    // Reached for a processed bill and for one below the sum received alike, so in both cases the
    // clerk sees the computed figures before any warning.
    discountTaken();
    cmdBillPrint->setEnabled(true);
    showPriced();
    if (r.kind == laundry::Processed::BelowReceived)
        return say(QStringLiteral("This bill is already received...!!!"), kWarning);
    // The print is read only after both refusals have returned. Express opens last, as its charge
    // is added to a bill already processed.
    lastPrintLaunched = report::ReportLaunch(*r.print);
    cmdExpress->setEnabled(true);
}

void frmHLDOrder::cmdExpress_Click()
{
    if (!ui::dayStillOpen())
        return;
    // Priced before the save because expressBill takes both the finished figures and the header
    // built from them.
    const laundry::HeaderInput h = priceAndShow(true);
    if (!laundry::expressBill(db(), h, pricing, clerkContext()))
        return say(QStringLiteral("This bill is already received...!!!"), kWarning);
    // Closed after one use, so the surcharge cannot be added twice in a row; a successful Process
    // opens it again.
    cmdExpress->setEnabled(false);
    say(QStringLiteral("50% Amount is added ...!!!"), QStringLiteral("Express"));
    // The bill "Process" printed no longer holds once the surcharge is on
    // it: the guest signs the bill with the express charge, printed again.
    lastPrintLaunched = report::ReportLaunch(laundry::billPrint(h.bill, h, pricing));
}


void frmHLDOrder::dropServiceAndVat() { pricing.state.dropServiceAndVat(); }

// The room's guests, and the master room of its group when it has one.
void frmHLDOrder::cbocharge_Click()
{
    DeskOrderWindow::cbocharge_Click();
    // Cleared before the test, so a charge entry that is not a number does not keep the master
    // room of the previous choice.
    lblMasterRoom2->clear();
    const QString text = cbocharge->currentText().trimmed();
    if (isNumber(text))
        lblMasterRoom2->setText(laundry::masterRoomText(db(), text.toInt()));
}

void frmHLDOrder::cboSerType_LostFocus()
{
    // Narrows the item list by the kind of service and the group together. If nothing matches, the
    // list is left empty with no row selected.
    const QStringList items = laundry::filteredItemList(db(), txtOrderTime->currentText(), cboSerType->currentText());
    ListMenuTarvi->clear();
    ListMenuTarvi->addItems(items);
    if (!items.isEmpty())
        ListMenuTarvi->setCurrentRow(0);
}

void frmHLDOrder::resetControls()
{
    txtFoodDis->clear();
    txtBeverageDis->clear();
    txtRestCancel->clear();
    reasonFrame->hide();
    lblgName->clear();
    lblMasterRoom2->clear();
    cbocharge->clear();
    DataGrid1->setEnabled(true);
    for (QLineEdit* e : {txtTableNo, txtOrderBillNo, txtPAX, txtOrderKotNo})
        e->setReadOnly(e == txtOrderBillNo);
    for (QComboBox* c : {txtOrderTime, txtWaiterNo}) {
        formkit::lockList(c, false);
        // On its first entry, as the window opens, not on the last line's.
        c->setCurrentIndex(0);
    }
    for (QLineEdit* e : {txtTableNo, txtItemCode, txtOrderItemName, txtOredrQty, txtOrderRate, txtOrderTotalPrice,
                         txtOrderBillNo, txtOrderKotNo, txtPAX})
        e->clear();
}

// Both "&Refresh" buttons load the window afresh.

}  // namespace hotel
