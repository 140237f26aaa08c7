#include "frmgforder.h"

#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/listlock.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/sitesettings.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"
#include "folio/moneyreceipt.h"
#include "pos/billguard.h"
#include "pos/orderbook.h"
#include "pos/orderdesk.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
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
constexpr int kLineIdColumn = 14;

// The staff id of a line, read by its kind: "12abc" is refused naming the box.
std::optional<qint64> typedStaffId(QLineEdit* box) { return entry::typedWhole(box); }

// The quantity of a line, read by its kind ("0.0001" is refused naming the
// box); an empty box is no quantity.
std::optional<Money> typedQuantity(QLineEdit* box) { return entry::typedValue(box); }

// A mode whose bill carries no service charge and no VAT.
bool isFreeMode(const QString& m)
{
    const pos::PayModeRule* r = pos::payModeRule(giftshop::giftShopDesk(), m);
    return r && r->freeOfServiceVat;
}

DeskOrderConfig giftShopConfig()
{
    DeskOrderConfig t;
    t.pendingBills = [](Database& d) { return pendingOf(giftshop::openBills(d), &giftshop::OpenBill::table); };
    t.chargeRoomGuests = [](Database& d, int room) { return giftshop::roomGuests(d, room, QStringLiteral(", \n")); };
    t.itemsByCode = [](Database& d, const QString& code) { return giftshop::itemsByCode(d, code); };
    t.itemByCode = [](Database& d, const QString& code) {
        const giftshop::Item i = giftshop::itemByCode(d, code);
        return DeskItem{i.found, i.name, i.price, i.code};
    };
    t.itemsByName = [](Database& d, const QString& name) { return giftshop::giftItems(d, name); };
    // Read whole: "1e3" or "12abc" is no quantity (no total is shown for it).
    t.readQuantity = [](const QString& typed) {
        // With the places the order book takes; the bound is the line save's.
        return Money::parseTyped(typed.trimmed(),
                                 NumberRange::atLeast(Money(), pos::quantityRange(giftshop::giftShopDesk()).decimals));
    };
    t.lineTotal = giftshop::lineTotal;
    t.itemByName = [](Database& d, const QString& name) {
        const giftshop::Item i = giftshop::giftItemByName(d, name);
        return DeskItem{i.found, i.name, i.price, i.code};
    };
    return t;
}

}  // namespace

frmGFOrder::frmGFOrder(QWidget* parent) : DeskOrderWindow(giftshop::giftShopDesk(), giftShopConfig(), parent)
{
    // ---- the order page, besides the shared controls (laid out by the desk's order form)
    QWidget* entry = entryPage;
    txtWaiterNo = make<QComboBox>(entry, "txtWaiterNo");
    txtWaiterNo->setEditable(true);
    txtOrderRate->setReadOnly(true);
    fillServiceLists();
    OptionHK = make<QRadioButton>(entry, "OptionHK", QStringLiteral("Mini Bar Menu"));
    OptionMN = make<QRadioButton>(entry, "OptionMN", QStringLiteral("Mini Bar Menu"));

    // ---- the bill page
    QWidget* bill = billPage;
    txtnet->setReadOnly(true);
    // What a clerk types a number into, by its kind: a line's staff and its
    // quantity within the order book's bound (the bill's boxes are the order
    // form's).
    entry::rowBox(txtPAX, QStringLiteral("Staff Id"), 32767);
    entry::quantityBox(txtOredrQty, QStringLiteral("Quantity"), pos::quantityRange(giftshop::giftShopDesk()).max,
                       entry::WhenEmpty::Zero);
    for (QLineEdit* e : {txtBeverageDis, txtPrWaiter})
        e->hide();
    makeReason();
    cmdBillPrintDont = make<QPushButton>(bill, "cmdBillPrintDont", QStringLiteral("Don't Add Ser+VAT"));
    cmdPreview = make<QPushButton>(bill, "cmdPreview", QStringLiteral("Bill &Preview"));
    cmdPreview->hide();  // the bill prints only as the report window's duplicate
    arrange();

    // ---- events
    onClick(cmdBillPrintDont, this, &frmGFOrder::cmdBillPrintDont_Click);
    onClick(cmdBillPrint, this, &frmGFOrder::cmdBillPrint_Click, QStringLiteral("The bill could not be processed"));
    onSignal(OptionHK, &QRadioButton::clicked, this, [this] { ui::guarded([&] { OptionHK_Click(); }); });
    onEnter(txtTableNo, [this] { txtTableNo_KeyPress(); });
    onEnter(txtFoodDis, [this] { txtFoodDis_KeyPress(); });
    onEnter(txtOrderKotNo, [this] { txtOrderItemName->setFocus(); });
    // Before the bill's first line the Staff Id is still open: Enter in the
    // Item Code goes there; after it, to the Quantity for a code typed, else
    // back to the Item Name.
    onEnter(txtItemCode, [this] {
        QWidget* next = !txtPAX->isReadOnly()             ? static_cast<QWidget*>(txtPAX)
                        : txtItemCode->text().isEmpty()   ? static_cast<QWidget*>(txtOrderItemName)
                                                          : static_cast<QWidget*>(txtOredrQty);
        next->setFocus();
    });
    // Enter in an empty Quantity closes the order.
    onEnter(txtOredrQty, [this] {
        if (txtOredrQty->text().isEmpty()) {
            cmdSavetable->setEnabled(true);
            cmdSavetable->setFocus();
        } else {
            txtOrderRate->setFocus();
        }
    });
    // The Service Type is left for the Rate, however it is left: even a
    // click on another control ends in the Rate.
    formkit::EventRules toRate;
    toRate.leaveSendsFocus = true;
    formkit::onLeave(txtOrderTime, [this] { txtOrderRate->setFocus(); }, toRate);
    formkit::onLeave(txtTableNo, [this] { txtTableNo_LostFocus(); });
    formkit::onLeave(txtWaiterNo, [this] { txtWaiterNo_LostFocus(); });
    formkit::onLeave(txtPAX, [this] { txtPAX_LostFocus(); });
    bindLines();
    config.settle = [this]() -> std::optional<pos::SettlementResult> {
        giftshop::Settlement s;
        if (!billBoxesInto(s))
            return std::nullopt;
        s.chargeTo = cbocharge->currentIndex() >= 0 ? cbocharge->currentText() : QString();
        s.kotNo = txtPrKotNo->text();
        s.serviceType = txtTime->text();
        s.guestName = txtGuestName->text();
        s.pricing = pricing;
        return giftshop::settleBill(db(), s, clerkContext());
    };
    config.confirmBill = [this] {
        if (!okBill())
            return false;
        cmdOk->setEnabled(false);
        cmdBillPrintDont->setEnabled(true);
        return true;
    };
    config.recall = [this](Database& d, const QString& table) -> pos::BillRecall {
        m_recall = giftshop::recallBill(d, table);
        return m_recall;
    };
    config.recalled = [this] {
        txtFoodDis->setText(m_recall.food.toString());
        txtBeverageDis->setText(m_recall.beverage.toString());
        ServicePercent = m_recall.servicePct;
        VatPercent = m_recall.vatPct;
        cmdBillPrint->setEnabled(true);
        cmdBillPrint->setFocus();
    };
    config.refreshed = [this] {
        for (QLineEdit* e : {txtFoodDis, txtBeverageDis, txtRestCancel, txtTableNo, txtItemCode, txtOrderItemName,
                             txtOredrQty, txtOrderRate, txtOrderTotalPrice, txtOrderBillNo, txtOrderKotNo, txtPAX})
            e->clear();
        lblgName->clear();
        cbocharge->clear();
        unlockHeader(true);
        DataGrid1->setEnabled(true);
        // Reloaded as the window opens: the types each leave of Service added go.
        fillServiceLists();
    };
}

// The Service and Service Type lists as the window opens with them.
void frmGFOrder::fillServiceLists()
{
    txtWaiterNo->clear();
    txtWaiterNo->addItem(QStringLiteral("MINI BAR"));
    txtOrderTime->clear();
    txtOrderTime->addItems({"GENTS", "LADIES", "KIDS", "OTHERS", "FOOD", "BEVERAGE"});
    // No service type until New Entry or a continued order chooses one.
    formkit::emptyList(txtOrderTime);
}

// The line's save, edit and cancel on the gift shop's logic, answered in the
// shape the shared order window takes.
void frmGFOrder::bindLines()
{
    config.saveLine = [this] {
        giftshop::OrderLine in;
        in.table = txtTableNo->text();
        in.bill = m_bill;
        in.orderNo = txtOrderKotNo->text();
        in.itemCode = txtItemCode->text();
        const std::optional<Money> qty = typedQuantity(txtOredrQty);
        if (!qty)
            return pos::LineOutcome::refused();  // told, naming the box
        in.quantity = *qty;
        const std::optional<qint64> staff = typedStaffId(txtPAX);
        if (!staff)
            return pos::LineOutcome::refused();  // told, naming the box
        in.staffId = int(*staff);
        in.waiter = txtWaiterNo->currentText();
        in.serviceType = txtOrderTime->currentText();
        const giftshop::LineResult r = giftshop::addLine(db(), in, clerkContext());
        using O = pos::LineOutcome;
        switch (r.kind) {
        case giftshop::LineResult::OrderNoNotNumber:
            return O::refused(QStringLiteral("Please Insert Numeric Value...."), QStringLiteral("txtOrderKotNo"))
                .titled(QStringLiteral("NUMBER"))
                .clearing(QStringLiteral("txtOrderKotNo"))
                .refreshingPending();
        case giftshop::LineResult::BadOrderNo:
            return O::refused(numberRefusal(QStringLiteral("Order No."), giftshop::orderNoRange()),
                              QStringLiteral("txtOrderKotNo"));
        case giftshop::LineResult::BadTable:
            return O::refused(giftshop::badLabelMessage(), QStringLiteral("txtTableNo"))
                .reopening(QStringLiteral("txtTableNo"));
        default:
            return lineAnswer(r, in.quantity, giftshop::lineTotal);
        }
    };
    config.clearedAfterSave = {txtItemCode, txtOrderItemName, txtOredrQty, txtOrderRate, txtOrderTotalPrice};
    config.lineSaved = [this](const pos::LineOutcome& o) {
        m_bill = o.bill;
        ListMenuTarvi->clear();
        ListMenuTarvi->addItems(giftshop::giftItems(db(), QString()));
        unlockHeader(false);
    };
    config.readEdit = [this]() -> std::optional<pos::LineEdit> {
        const std::optional<Money> qty = typedQuantity(txtOredrQty);
        if (!qty)
            return std::nullopt;  // told, naming the box
        const std::optional<qint64> staff = typedStaffId(txtPAX);
        if (!staff)
            return std::nullopt;  // told, naming the box
        pos::LineEdit e;
        e.quantity = *qty;
        e.totalOf = giftshop::lineTotal;
        e.person = int(*staff);
        editAudit(e);
        return e;
    };
    using O = pos::LineOutcome;
    using C = pos::LineChange;
    const O received = O::refused(QStringLiteral("This bill is already received...!!!"), QStringLiteral("cmdNewtable"));
    config.editAnswers = {
        {C::Settled, received},
        {C::BadNumber, O::refused(quantityRefusal(), QStringLiteral("txtOredrQty"))},
        {C::NoLine, O::warned(QStringLiteral("Select a record to edit...!!!"))},
        {C::DonePrinted, O::warned(form.printedLineEdited).titled(kMessage)},
    };
    config.cancelAnswers = {
        {C::LastLine, O::refused(QStringLiteral("Single item can not be deleted...!!!"), QStringLiteral("cmdNewtable"))},
        {C::Settled, received},
        {C::NoLine, O::refused(QStringLiteral("Select a record to edit...!!!"), QStringLiteral("cmdNewtable"))},
    };
    config.linePicked = [this](int row) {
        m_bill = entry::wholeOr0(txtOrderBillNo);
        txtWaiterNo->setCurrentText(formkit::cell(DataGrid1, row, 8));
        lockChosenBill();
    };
    config.orderContinued = [this](int row) {
        m_bill = entry::wholeOr0(txtOrderBillNo);
        txtOrderTime->setCurrentText(formkit::cell(DataGrid1, row, 12));
        txtWaiterNo->setCurrentText(formkit::cell(DataGrid1, row, 8));
        lockChosenBill();
    };
}

void frmGFOrder::loadDesk(const pos::Rates& r)
{
    ServicePercent = r.service;
    VatPercent = r.vat;
    pricing = giftshop::Pricing{};
    ServiceVatNote.clear();
    prcEnableEntry(false);
    closeBillBoxes();
    reasonFrame->hide();
    cmdOk->setEnabled(true);
    cmdBillPrintDont->setEnabled(false);
    cmdBillPrint->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdSavetable->setEnabled(false);
    cmdUpdate->setEnabled(false);
    cmdItemEdit->setEnabled(false);
    cmdItemcancel->setEnabled(true);
    cmdCanceltable->setEnabled(false);  // a whole bill is never cancelled here
    OptionHK->setChecked(true);
    OptionMN->setEnabled(false);
    ListMenuTarvi->clear();
    ListMenuTarvi->addItems(giftshop::giftItems(db(), QString(), QStringLiteral("   ")));
    ListMenuTarvi->setEnabled(false);
    prcOpenBillList();
    setPlaceholder(form.gridCaptions);
    m_bill = 0;
    pickedLine = 0;
}

void frmGFOrder::prcEnableEntry(bool flag)
{
    enableOrderBoxes(flag, {txtWaiterNo});
}

void frmGFOrder::prcOpenBillList()
{
    fillPending();
}

void frmGFOrder::setPlaceholder(const QStringList& captions)
{
    for (QTableWidget* g : {DataGrid1, DataGrid2}) {
        g->setRowCount(0);
        g->setColumnCount(int(captions.size()));
        g->setHorizontalHeaderLabels(captions);
        g->setRowCount(1);
        for (int c = 0; c < g->columnCount(); ++c)
            g->setItem(0, c, new QTableWidgetItem(c == kLineIdColumn ? QString() : QStringLiteral("0")));
        setWidths(g);
    }
}

void frmGFOrder::unlockHeader(bool unlocked)
{
    for (QLineEdit* e : {txtTableNo, txtPAX, txtOrderKotNo})
        e->setReadOnly(!unlocked);
    formkit::lockList(txtWaiterNo, !unlocked);
    formkit::lockList(txtOrderTime, !unlocked);
}

// A bill taken up again (Continue Order, a line picked) keeps its room,
// staff and service; its Order No. stays as it was, so the items a continued
// bill takes may carry an order number of their own until its next line is
// stored.
void frmGFOrder::lockChosenBill()
{
    for (QLineEdit* e : {txtTableNo, txtPAX})
        e->setReadOnly(true);
    formkit::lockList(txtWaiterNo, true);
    formkit::lockList(txtOrderTime, true);
}

// ---- the order page

void frmGFOrder::cmdNewtable_Click()
{
    setPlaceholder(form.newEntryCaptions);
    prcEnableEntry(true);
    ListMenuTarvi->setEnabled(true);
    unlockHeader(true);
    txtOrderTime->setCurrentIndex(3);  // "OTHERS"
    for (QLineEdit* e : {txtOrderKotNo, txtPAX, txtItemCode, txtOrderItemName, txtOredrQty, txtOrderRate,
                         txtOrderTotalPrice, txtOrderBillNo, txtTableNo})
        e->clear();
    // The number shown is a proposal: the first line stored draws the bill's own.
    const qint64 next = giftshop::nextBillProposal(db());
    txtOrderBillNo->setText(QString::number(next));
    txtOrderKotNo->setText(QString::number(next));
    txtWaiterNo->setCurrentText(giftshop::giftShopWord());
    m_bill = 0;
    pickedLine = 0;
    txtTableNo->setFocus();
}

void frmGFOrder::OptionHK_Click()
{
    cmdNewtable_Click();
    txtWaiterNo->setCurrentText(giftshop::giftShopWord());
    txtOrderTime->setCurrentText(QStringLiteral("OTHERS"));
}

void frmGFOrder::txtTableNo_KeyPress()
{
    const giftshop::TableText t = giftshop::checkTableText(db(), txtTableNo->text());
    switch (t.kind) {
    case giftshop::TableText::Nothing:
        return;
    case giftshop::TableText::Short:
        txtTableNo->clear();
        return;
    case giftshop::TableText::NotOccupied:
        txtTableNo->clear();
        return say(QStringLiteral("Room # %1 is not occupied room...!!!").arg(t.text), kWarning, txtTableNo);
    case giftshop::TableText::RoomPrefix:
        return say(QStringLiteral("Enter just room number...!!!"), kWarning, txtTableNo);
    case giftshop::TableText::BadLabel:
        return say(giftshop::badLabelMessage(), kWarning, txtTableNo);
    case giftshop::TableText::Room:
    case giftshop::TableText::WalkIn:
        break;
    }
    txtTableNo->setText(t.text);
    if (!offerOpenOrder(t.text))
        txtPAX->setFocus();
}

void frmGFOrder::txtTableNo_LostFocus()
{
    txtTableNo->setText(txtTableNo->text().toUpper());
    if (txtTableNo->text().trimmed().isEmpty())
        return;
    // Locked once it names an in-house room or a walk-in label: a text the
    // check refuses ("WALKIN") stays open to be corrected, not locked in
    // until New Entry.
    const giftshop::TableText t = giftshop::checkTableText(db(), txtTableNo->text());
    if (t.kind == giftshop::TableText::Room || t.kind == giftshop::TableText::WalkIn)
        txtTableNo->setReadOnly(true);
}

void frmGFOrder::txtWaiterNo_LostFocus()
{
    // Each visit adds the entry again, as the list has always grown.
    txtOrderTime->addItem(giftshop::giftShopWord());
}

void frmGFOrder::txtPAX_LostFocus()
{
    const QString typed = txtPAX->text();
    if (typed.isEmpty())
        return;
    // A locked box holds the bill's staff id, found when it was typed.
    if (txtPAX->isReadOnly() || giftshop::staffExists(db(), typed)) {
        entry::untint(txtPAX);
        return;
    }
    txtPAX->clear();
    say(QStringLiteral("The Staff id # %1 is not valid...!!!").arg(typed), kWarning, txtPAX);
}

// The window's own names go in quietly: no search as typed.
void frmGFOrder::putItemName(const QString& name)
{
    quietName = true;
    txtOrderItemName->setText(name);
    quietName = false;
}

// The picked name is put quietly (no search as typed) and looked up.
void frmGFOrder::putPickedName(const QString& name)
{
    putItemName(name);
    txtOrderItemName_LostFocus();
}

// ---- the bill page

bool frmGFOrder::okBill()
{
    const std::optional<Money> food = acceptedPercent(txtFoodDis, QStringLiteral("Discount %"));
    const std::optional<Money> beverage =
        food ? acceptedPercent(txtBeverageDis, QStringLiteral("Beverage Discount %")) : std::nullopt;
    if (!beverage)
        return false;
    const giftshop::OkResult r = giftshop::okBill(db(), shownHead(), *food, *beverage, pricing, clerkContext());
    if (r == giftshop::OkResult::BadPercent) {
        txtFoodDis->clear();
        say(QStringLiteral("The discount must be between 0 and 100 %...!!!"), kWarning, txtFoodDis);
        return false;
    }
    if (r == giftshop::OkResult::NoBill) {
        say(QStringLiteral("Enter the table No...!!!"), kWarning);
        return false;
    }
    return true;
}

void frmGFOrder::cmdBillPrintDont_Click()
{
    ServicePercent = Money();
    VatPercent = Money();
    ServiceVatNote = QStringLiteral("Dont Add Service + VAT");
    cmdBillPrintDont->setEnabled(false);
    cmdBillPrint->setEnabled(true);
}

void frmGFOrder::cmdBillPrint_Click()
{
    if (!ui::dayStillOpen())
        return;
    if (txtPrBillno->text().isEmpty())
        return say(QStringLiteral("Enter the table No...!!!"), kWarning);
    const QString mode = cboPay->currentText();
    const bool free = cboPay->currentIndex() >= 0 && isFreeMode(mode);
    if (free) {
        ServicePercent = Money();
        VatPercent = Money();
    }
    giftshop::ProcessInput in;
    in.head = shownHead();
    in.servicePct = ServicePercent;
    in.vatPct = VatPercent;
    in.discountText = txtDiscount->text();
    in.note = ServiceVatNote;
    const std::optional<Money> food = acceptedPercent(txtFoodDis, QStringLiteral("Discount %"));
    const std::optional<Money> beverage =
        food ? acceptedPercent(txtBeverageDis, QStringLiteral("Beverage Discount %")) : std::nullopt;
    if (!beverage)
        return;
    const giftshop::OkResult r = giftshop::processBill(db(), in, *food, *beverage, pricing, clerkContext());
    if (r == giftshop::OkResult::BadPercent) {
        txtFoodDis->clear();
        return say(QStringLiteral("The discount must be between 0 and 100 %...!!!"), kWarning, txtFoodDis);
    }
    if (r == giftshop::OkResult::NoBill)
        return say(QStringLiteral("Enter the table No...!!!"), kWarning);
    if (r == giftshop::OkResult::BelowReceived)
        return say(QStringLiteral("This bill is already received...!!!"), kWarning);
    cmdOk->setEnabled(false);
    cmdBillPrintDont->setEnabled(true);
    const pos::BillState& s = pricing.state;
    txtDisamount->setText((pricing.foodPct + pricing.beveragePct).isZero() ? QStringLiteral("0")
                                                                            : s.BillDiscount.toString());
    txtTotalPrice->setText(s.BillNet.toString());
    txtnet->setText(pricing.total.toString());
    txtAmount->setText(pricing.total.toString());
    pricedTurn(free);
}


void frmGFOrder::dropServiceAndVat()
{
    ServicePercent = Money();
    VatPercent = Money();
}

}  // namespace hotel
