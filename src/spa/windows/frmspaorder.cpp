/*
 * Runs the SPA desk's order and bill window by filling in the shared DeskOrderWindow: it adds the
 * SPA's boxes and sets callbacks in config that turn the boxes into calls of the spa logic and its
 * answers into messages and focus. An order goes from New Entry through a checked room to saved
 * lines; a bill goes through Ok, then Process, then the settlement. The order steps share
 * continuedBill and pickedLine; Ok hands pricing and the two rates to Process, and Process hands
 * priced and strKotMainList to the settlement. loadDesk puts this state back to its start.
 */
#include "frmspaorder.h"

#include "desktop/widgethelpers.h"

#include "folio/moneyreceipt.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/listlock.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/sitesettings.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"
#include "pos/orderdesk.h"
#include "pos/windows/deskboxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>

namespace hotel {

using formkit::make;

namespace {

// The PAX of a line, read by its kind ("12abc" is refused naming the box);
// an empty box is no PAX.
std::optional<qint64> typedPax(QLineEdit* box) { return entry::typedWhole(box); }

const QString kWarning = QStringLiteral("Warning");
const QString kMessage = QStringLiteral("Message");

bool isNumber(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

// A number typed where the line takes one: read whole, of the line's range.
std::optional<Money> lineNumber(const QString& text)
{
    // The range starts at zero, so a zero is read as a number here; saveLine and readEdit turn a
    // zero quantity away themselves.
    return Money::parseTyped(text.trimmed(), NumberRange::from(Money(), spa::maxLineNumber(), Money::kDecimals));
}

// Holds the callbacks that need the database and nothing of the window, because the result is
// handed to the base constructor before any box of this class exists. Callbacks that read boxes
// capture this and are added to config later, in the constructor's body and in bindLines.
DeskOrderConfig spaConfig()
{
    DeskOrderConfig t;
    t.pendingBills = [](Database& d) {
        std::vector<QStringList> rows;
        for (const spa::PendingBill& b : spa::pendingBills(d))
            rows.push_back({b.room, FormatMoneyGrouped(b.amount), b.time});
        return rows;
    };
    t.chargeRoomGuests = [](Database& d, int room) { return spa::roomGuestName(d, room); };
    t.itemsByCode = [](Database& d, const QString& code) { return spa::itemsByCode(d, code); };
    // DeskItem is filled by position (found, name, price, code), here and in the two lookups by
    // name, so the four values must keep the order of its fields.
    t.itemByCode = [](Database& d, const QString& code) {
        const spa::Item i = spa::itemByCode(d, code);
        return DeskItem{i.found, i.name, i.price, i.code};
    };
    t.itemsByName = [](Database& d, const QString& name) { return spa::itemsByName(d, name); };
    t.readQuantity = lineNumber;
    t.lineTotal = spa::lineTotal;
    // This lookup and itemByName below differ only in the last argument of spa::itemByName: true
    // while the name is still being typed, false otherwise.
    t.itemWhileTyping = [](Database& d, const QString& name) {
        const spa::Item i = spa::itemByName(d, name, true);
        return DeskItem{i.found, i.name, i.price, i.code};
    };
    t.itemByName = [](Database& d, const QString& name) {
        const spa::Item i = spa::itemByName(d, name, false);
        return DeskItem{i.found, i.name, i.price, i.code};
    };
    return t;
}

// The order time list as the window opens, until New Entry puts the time.
QStringList spaOrderTimesAtOpening() { return {"SPA", "GYM", "SALON"}; }

}  // namespace

// The base is built first with the desk and its callbacks; the body then makes the SPA's own
// boxes, lays them out and binds the events. A box has to be made before the line that uses it,
// since the lists and some of the lambdas below copy the pointer's value at that moment.
frmSPAOrder::frmSPAOrder(QWidget* parent) : DeskOrderWindow(spa::spaDesk(), spaConfig(), parent)
{
    // ---- the order tab, besides the shared controls (laid out by the desk's order form)
    QWidget* entry = entryPage;
    txtWaiterNo = box(entry, "txtWaiterNo");
    // The list has to stay editable: QComboBox::lineEdit() is null on one that is not, and the
    // Enter handler of the quantity box calls through it.
    txtOrderTime->setEditable(true);
    txtOrderTime->addItems(spaOrderTimesAtOpening());

    // ---- the bill receive tab
    QWidget* bill = billPage;
    // The box names do not tell the group: txtRoomDis takes the discount of the SPA group and
    // txtOtherDis that of the massages, as discounts() pairs them.
    txtRoomDis = box(bill, "txtRoomDis");
    txtOtherDis = box(bill, "txtOtherDis");
    txtTips = box(bill, "txtTips");
    // cmdBillPrint_Click writes the grand total into both boxes, and the settlement later reads
    // Amount back as its sum.
    txtAmount->setReadOnly(true);
    txtnet->setReadOnly(true);
    for (QLineEdit* e : {txtDiscount, txtDisamount, txtBalance})
        e->setReadOnly(true);
    makeServiceVat(QStringLiteral("Ser."), QStringLiteral("VAT"));
    // A charge-to can be typed as well as picked; the settlement takes the current text, not an
    // index.
    cbocharge->setEditable(true);
    FrameMemberId = make<QGroupBox>(bill, "FrameMemberId", QStringLiteral("Member ID :"));
    txtMembershipID = box(FrameMemberId, "txtMembershipID");
    {
        auto* l = new QHBoxLayout(FrameMemberId);
        l->addWidget(new QLabel(QStringLiteral("Membership ID :"), FrameMemberId));
        l->addWidget(txtMembershipID);
    }
    fremMultiPayment = make<QGroupBox>(bill, "fremMultiPayment", QStringLiteral("Multi Payment"));
    CheckCash = make<QCheckBox>(fremMultiPayment, "CheckCash", QStringLiteral("Cash"));
    CheckCompany = make<QCheckBox>(fremMultiPayment, "CheckCompany", QStringLiteral("Company Credit"));
    CheckCard = make<QCheckBox>(fremMultiPayment, "CheckCard", QStringLiteral("Credit Card"));
    CheckBankCheque = make<QCheckBox>(fremMultiPayment, "CheckBankCheque", QStringLiteral("Bank Cheque"));
    CheckComplementary = make<QCheckBox>(fremMultiPayment, "CheckComplementary", QStringLiteral("Complementary"));
    CheckVoid = make<QCheckBox>(fremMultiPayment, "CheckVoid", QStringLiteral("Void"));
    txtCash = box(fremMultiPayment, "txtCash");
    txtCompany = box(fremMultiPayment, "txtCompany");
    txtCard = box(fremMultiPayment, "txtCard");
    txtCheque = box(fremMultiPayment, "txtCheque");
    txtComplementary = box(fremMultiPayment, "txtComplementary");
    txtVoid = box(fremMultiPayment, "txtVoid");
    // Every amount of the frame is read by its kind, named by its tick's
    // caption: the cash, company and card parts the settlement takes, and
    // the cheque, complementary and void amounts it never reads.
    for (const auto& [amount, tick] : {std::pair{txtCash, CheckCash}, std::pair{txtCompany, CheckCompany},
                                       std::pair{txtCard, CheckCard}, std::pair{txtCheque, CheckBankCheque},
                                       std::pair{txtComplementary, CheckComplementary}, std::pair{txtVoid, CheckVoid}})
        entry::moneyBox(amount, tick->text(), AmountFloor::ZeroOrMore);
    // What a clerk types a number into, by its kind: the line's PAX (the
    // bill's boxes are the order form's; the Amount and the discount boxes
    // beside it are the program's: locked).
    entry::countBox(txtPAX, QStringLiteral("PAX"), 0, 32767, entry::WhenEmpty::Zero);
    // A line's quantity, rate and total, bounded as the desk's lines are.
    pos::lineQuantityBox(txtOredrQty, QStringLiteral("Quantity/ Hours"), spa::spaDesk());
    // An empty rate or total is refused, where an empty PAX counts as 0.
    pos::lineAmountBox(txtOrderRate, QStringLiteral("Rate"), spa::spaDesk(), entry::WhenEmpty::Refused);
    pos::lineAmountBox(txtOrderTotalPrice, QStringLiteral("Total Price"), spa::spaDesk(), entry::WhenEmpty::Refused);
    cboComCredit = make<QComboBox>(fremMultiPayment, "cboComCredit");
    cboCreditCard = make<QComboBox>(fremMultiPayment, "cboCreditCard");
    cboBankCheque = make<QComboBox>(fremMultiPayment, "cboBankCheque");
    lblText = make<QLabel>(fremMultiPayment, "lblText");
    {
        auto* m = new QGridLayout(fremMultiPayment);
        m->addWidget(CheckCash, 0, 0);
        m->addWidget(txtCash, 0, 1);
        m->addWidget(CheckCompany, 1, 0);
        m->addWidget(txtCompany, 1, 1);
        m->addWidget(cboComCredit, 1, 2);
        m->addWidget(CheckCard, 2, 0);
        m->addWidget(txtCard, 2, 1);
        m->addWidget(cboCreditCard, 2, 2);
        m->addWidget(CheckBankCheque, 3, 0);
        m->addWidget(txtCheque, 3, 1);
        m->addWidget(cboBankCheque, 3, 2);
        m->addWidget(CheckComplementary, 4, 0);
        m->addWidget(txtComplementary, 4, 1);
        m->addWidget(CheckVoid, 5, 0);
        m->addWidget(txtVoid, 5, 1);
        m->addWidget(lblText, 6, 0, 1, 3);
        // Tab goes along each pay mode's row as it reads: its tick, its
        // amount, its account.
        tabInReadingOrder(m);
    }
    cmdMembershipID = make<QPushButton>(bill, "cmdMembershipID", QStringLiteral("&Membership"));
    cmdDontAdd = make<QPushButton>(bill, "cmdDontAdd", QStringLiteral("Don't Add"));
    // Comes after the last box and button is made, so that the layout finds them all in place.
    arrange();

    // ---- events
    onClick(cmdMembershipID, this, &frmSPAOrder::cmdMembershipID_Click);
    onClick(cmdDontAdd, this, &frmSPAOrder::cmdDontAdd_Click);
    onClick(cmdBillPrint, this, &frmSPAOrder::cmdBillPrint_Click, QStringLiteral("The bill could not be processed"));
    // activated fires when the clerk chooses an entry, not when code sets the index, so loading
    // the list does not run the handler.
    onSignal(cboPay, &QComboBox::activated, this, [this] { ui::guarded([&] { cboPay_Click(); }); });
    for (QCheckBox* c : {CheckCash, CheckCompany, CheckCard}) {
        QLineEdit* amount = c == CheckCash ? txtCash : c == CheckCompany ? txtCompany : txtCard;
        // toggled fires on ticking and on unticking, and for setChecked in code too, which is why
        // loadDesk blocks it.
        onSignal(c, &QCheckBox::toggled, this, [amount] { amount->setFocus(); });
    }
    formkit::onLeave(txtWaiterNo, [this] { txtWaiterNo_LostFocus(); });
    formkit::onLeave(txtTableNo, [this] { txtTableNo->setText(txtTableNo->text().toUpper()); });
    onEnter(txtTableNo, [this] { txtTableNo_KeyPress(); });
    onEnter(txtMembershipID, [this] { txtMembershipID_KeyPress(); });
    // Enter on an empty quantity means no further item, so focus goes to the save button. With a
    // quantity typed it goes to the time list if that can be edited, else straight to the rate.
    // The cast gives both branches of the conditional one pointer type, which it needs to compile.
    onEnter(txtOredrQty, [this] {
        if (txtOredrQty->text().isEmpty()) {
            cmdSavetable->setEnabled(true);
            cmdSavetable->setFocus();
        } else {
            (txtOrderTime->isEnabled() && !txtOrderTime->lineEdit()->isReadOnly() ? static_cast<QWidget*>(txtOrderTime)
                                                                                  : txtOrderRate)
                ->setFocus();
        }
    });
    // Enter in a discount or tips box only opens Ok and moves to it; the boxes are read together
    // when Ok is pressed.
    for (QLineEdit* e : {txtFoodDis, txtBeverageDis, txtRoomDis, txtOtherDis, txtTips})
        onEnter(e, [this] {
            cmdOk->setEnabled(true);
            cmdOk->setFocus();
        });
    for (QComboBox* c : {cboCreditCard, cboComCredit})
        onEnter(c, [this] {
            cmdSave->setEnabled(true);
            cmdSave->setFocus();
        });
    bindLines();
    // Reloaded as the window opens: the times Continue Order added go, and
    // the list is no longer locked to the bill it was continued for.
    config.refreshed = [this] {
        // Every typed value goes and no box stays locked to the bill of a
        // line picked or an order continued before.
        for (QLineEdit* e : {txtTableNo, txtItemCode, txtOrderItemName, txtOredrQty, txtOrderRate, txtOrderTotalPrice,
                             txtOrderBillNo, txtOrderKotNo, txtPAX, txtWaiterNo, txtMembershipID}) {
            e->clear();
            // The bill number alone stays locked, because the program gives it and the clerk does
            // not type it.
            e->setReadOnly(e == txtOrderBillNo);
        }
        // 0 stands for no order being continued: the next saved line then goes to spa::addLine
        // without a bill and gets its number back in the result.
        continuedBill = 0;
        pickedLine = 0;
        txtOrderTime->clear();
        txtOrderTime->addItems(spaOrderTimesAtOpening());
        formkit::lockList(txtOrderTime, false);
    };
    // The SPA's part of Ok. It reads the discounts, has them confirmed for the bill shown and
    // keeps the answer in pricing, which Process passes on. False means the clerk has been told
    // why and the bill must not go further.
    config.confirmBill = [this] {
        const std::optional<spa::Discounts> typed = discounts();
        if (!typed)
            return false;
        const spa::Discounts& d = *typed;
        // Tips are left out of this test because they are an amount: tips of 250 can stand, a
        // discount of 250 cannot.
        for (Money p : {d.food, d.beverage, d.spa, d.massage})
            if (!pos::isValidPercent(p)) {
                say(QStringLiteral("A discount is a percentage from 0 to 100...!!!"), kWarning, txtFoodDis);
                return false;
            }
        // pricing is overwritten even when the answer is a refusal, which shows as a bill number
        // of 0 or less; what an earlier Ok stored is gone by then.
        pricing = spa::confirmDiscounts(db(), shownHead(), d, clerkContext());
        if (pricing.bill <= 0) {
            say(QStringLiteral("This bill is already received...!!!"), kWarning);
            return false;
        }
        // The rates of the confirmed bill replace the ones held so far, and the boxes are brought
        // in line with them.
        ServicePercent = pricing.servicePct;
        VatPercent = pricing.vatPct;
        txtService->setText(ServicePercent.toString());
        txtVAT->setText(VatPercent.toString());
        return true;
    };
    config.recall = [this](Database& d, const QString& text) -> pos::BillRecall {
        // The whole SPA recall is kept in the window because the caller gets it only as a
        // pos::BillRecall. The recalled callback takes no argument and reads the discounts from
        // m_recall, so recall has to run before it.
        m_recall = spa::recallBill(d, text);
        return m_recall;
    };
    config.recalled = [this] {
        if (m_recall.hasDiscountRow) {
            txtFoodDis->setText(m_recall.discounts.food.toString());
            txtBeverageDis->setText(m_recall.discounts.beverage.toString());
            txtRoomDis->setText(m_recall.discounts.spa.toString());
            txtOtherDis->setText(m_recall.discounts.massage.toString());
            txtTips->setText(m_recall.discounts.tips.toString());
        } else {
            for (QLineEdit* e : {txtFoodDis, txtBeverageDis, txtRoomDis, txtOtherDis})
                e->setText(QStringLiteral("0"));
        }
        // The pricing belonged to the bill shown before; it is dropped here and filled again at
        // the next Ok.
        pricing = spa::Pricing{};
        cmdOk->setEnabled(true);
        cmdOk->setFocus();
    };
    // Gathers everything the settlement needs and calls spa::settleBill last, so a refusal on the
    // way leaves nothing received. An empty result means the clerk has already been told the
    // reason.
    config.settle = [this]() -> std::optional<pos::SettlementResult> {
        spa::SettleInput s;
        s.head = shownHead();
        s.payMode = cboPay->currentText();
        // The charge-to counts only while its list is offered. A mode such as Cash hides the list
        // but leaves its text, and that old account must not go along. isVisibleTo(this) still
        // answers true for an offered list when the window itself is not on screen, where
        // isVisible() is false.
        s.chargeTo = cbocharge->isVisible() || cbocharge->isVisibleTo(this) ? cbocharge->currentText() : QString();
        // Every number the settlement takes, read whole: a box that holds
        // none is refused, naming it, before anything is received.
        const std::optional<Money> amount = acceptedAmount(txtAmount, QStringLiteral("Amount"));
        // Each box is read only if the one before it was accepted, so the clerk gets one message,
        // for the first bad box. With a bad Amount, for example, the discount, its amount and the
        // tips are not read at all.
        const std::optional<Money> discountPct = amount ? acceptedPercent(txtDiscount, QStringLiteral("Discount %"))
                                                        : std::nullopt;
        const std::optional<Money> discountAmount =
            discountPct ? acceptedAmount(txtDisamount, QStringLiteral("Dis. Amount")) : std::nullopt;
        const std::optional<Money> tips = discountAmount ? acceptedAmount(txtTips, QStringLiteral("Tips")) : std::nullopt;
        // payModeRule can give null for a mode it does not know, which then counts as not split.
        // The three part amounts are read only for a mode that splits the bill; in the others they
        // go in as zero, whatever the frame still holds.
        const pos::PayModeRule* rule = pos::payModeRule(desk, s.payMode);
        const bool multi = rule && rule->ledger == pos::Ledger::Parts;
        std::optional<Money> cash = Money(), company = Money(), card = Money();
        if (tips && multi) {
            cash = acceptedAmount(txtCash, QStringLiteral("Cash"));
            company = cash ? acceptedAmount(txtCompany, QStringLiteral("Company Credit")) : std::nullopt;
            card = company ? acceptedAmount(txtCard, QStringLiteral("Credit Card")) : std::nullopt;
        }
        // Testing tips covers the amount and both discounts as well, since tips is read only after
        // those three were accepted; the dereferences below rely on this.
        if (!tips || !cash || !company || !card)
            return std::nullopt;
        s.amount = *amount;
        s.discountPct = *discountPct;
        s.discountAmount = *discountAmount;
        s.tips = *tips;
        s.guestName = txtGuestName->text();
        s.priceText = txtTotalPrice->text();
        s.netText = txtnet->text();
        s.amountText = txtAmount->text();
        s.kotList = strKotMainList;
        s.state = priced;
        s.cash = *cash;
        s.companyPart = *company;
        s.cardPart = *card;
        s.companyTicked = CheckCompany->isChecked();
        s.cardTicked = CheckCard->isChecked();
        s.companyAccount = cboComCredit->currentText();
        s.cardAccount = cboCreditCard->currentText();
        // Both totals must be zero for the bill to count as not processed. A bill with a gross of
        // 1000 and a grand total of 0, as after a full discount, has been priced and goes on to be
        // settled.
        if (priced.BillGrandTotal.isZero() && priced.BillGross.isZero()) {
            say(QStringLiteral("Press Process to price this bill first...!!!"), kWarning, cmdBillPrint);
            return std::nullopt;
        }
        try {
            return spa::settleBill(db(), s, clerkContext());
        } catch (const std::runtime_error& e) {
            // A database error passes on to the caller, and the bare throw keeps its full type.
            // Any other runtime_error is taken as a refusal by the settlement, and its text is
            // shown to the clerk as it stands.
            if (dynamic_cast<const DbError*>(&e))
                throw;
            say(QString::fromUtf8(e.what()), kWarning);
            return std::nullopt;
        }
    };
}

// The line's save, edit and cancel on the SPA's logic, answered in the shape
// the shared order window takes. The SPA reads a line's numbers whole, of
// the line's range, before it calls the logic.
void frmSPAOrder::bindLines()
{
    // Checks the order number, quantity, rate, total and PAX in that order and answers with the
    // first refusal; spa::addLine is reached only when all of them can be read.
    config.saveLine = [this] {
        using O = pos::LineOutcome;
        if (!isNumber(txtOrderKotNo->text()))
            return O::refused(QStringLiteral("Please Insert Numeric Value...."), QStringLiteral("txtOrderKotNo"))
                .titled(QStringLiteral("NUMBER"))
                .clearing(QStringLiteral("txtOrderKotNo"))
                .refreshingPending();
        // The quantity with the places the order book takes.
        NumberRange quantities = pos::quantityRange(spa::spaDesk());
        const std::optional<Money> qty = entry::typedPeek(txtOredrQty);
        const std::optional<Money> rate = entry::typedPeek(txtOrderRate);
        const std::optional<Money> total = entry::typedPeek(txtOrderTotalPrice);
        if (!qty || qty->isZero()) {
            // Works out the smallest quantity for the refusal text: starting from 1 it divides by
            // ten once for each decimal place, so two places give 1, 0.1, 0.01. The message then
            // names 0.01 as the least, not zero.
            quantities.min = Money::fromTaka(1);
            for (int places = 0; places < quantities.decimals; ++places)
                quantities.min = quantities.min.dividedBy(10, Rounding::Down);
            return O::refused(numberRefusal(QStringLiteral("Quantity/ Hours"), quantities),
                              QStringLiteral("txtOredrQty"));
        }
        if (!rate)
            return O::refused(entry::typedRefusal(txtOrderRate), QStringLiteral("txtOrderRate"));
        if (!total)
            return O::refused(entry::typedRefusal(txtOrderTotalPrice), QStringLiteral("txtOredrQty"));
        spa::OrderLine l;
        l.room = txtTableNo->text();
        // The bill comes from continuedBill and not from the bill number box, because after New
        // Entry that box shows a provisional number.
        l.bill = continuedBill;
        l.orderNo = txtOrderKotNo->text();
        l.itemCode = txtItemCode->text();
        l.itemName = txtOrderItemName->text();
        l.quantity = *qty;
        l.rate = *rate;
        l.total = *total;
        l.waiter = txtWaiterNo->text();
        const std::optional<qint64> pax = typedPax(txtPAX);
        if (!pax)
            return O::refused();  // told, naming the box
        // The PAX box was set up for 0 to 32767, which fits an int.
        l.pax = int(*pax);
        l.time = txtOrderTime->currentText();
        const spa::LineResult r = spa::addLine(db(), l, clerkContext());
        // Each refusal returns from inside the switch and Added alone leaves it. A kind without a
        // case would fall through and be answered as saved, so a new LineResult kind needs its own
        // case here.
        switch (r.kind) {
        case spa::LineResult::NotSpaRoom:
            return O::refused(spa::notSpaRoomMessage(db(), l.room), QStringLiteral("txtTableNo"));
        case spa::LineResult::UnknownItem:
            return O::refused(QStringLiteral("The service code '%1' is not in the SPA menu...!!!").arg(l.itemCode.trimmed()),
                              QStringLiteral("txtItemCode"));
        case spa::LineResult::BadNumber:
            return O::refused(QStringLiteral("Please Enter Number"), QStringLiteral("txtOredrQty"))
                .titled(QStringLiteral("Number"));
        case spa::LineResult::BillClosed:
            return O::refused(QStringLiteral("Bill No. %1 is received or closed: start a New Entry...!!!").arg(l.bill))
                .thenNewEntry();
        case spa::LineResult::Added:
            break;
        }
        return O::done(r.bill);
    };
    // The item name is missing from this list because lineSaved empties it itself. Room, staff id,
    // PAX and order number stay in place for the next line of the order.
    config.clearedAfterSave = {txtItemCode, txtOredrQty, txtOrderRate, txtOrderTotalPrice};
    config.lineSaved = [this](const pos::LineOutcome& o) {
        // Ties the following lines to the same bill: the first line is sent with bill 0, comes
        // back with, say, 57, and the second is then sent with 57.
        continuedBill = o.bill;
        txtOrderItemName->clear();  // not quietly: the menu list follows the emptied name
        formkit::lockList(txtOrderTime, true);
        for (QLineEdit* e : {txtOrderBillNo, txtWaiterNo, txtPAX})
            e->setReadOnly(true);
        // The order number stays open while the boxes above are locked, so later lines of one bill
        // can go under another order number.
        txtOrderKotNo->setReadOnly(false);
    };
    using O = pos::LineOutcome;
    using C = pos::LineChange;
    // One answer serves both a number that cannot be read in the window and one the logic refuses.
    // readEdit captures a copy, since the callback outlives this local.
    const O badNumber =
        O::refused(QStringLiteral("Please Enter Number"), QStringLiteral("txtOredrQty")).titled(QStringLiteral("Number"));
    // Reads the edited line in full or not at all. Unlike saveLine it gives the same message for
    // quantity, rate and total; a zero rate or total passes, a zero quantity does not.
    config.readEdit = [this, badNumber]() -> std::optional<pos::LineEdit> {
        const std::optional<Money> qty = entry::typedPeek(txtOredrQty);
        const std::optional<Money> rate = entry::typedPeek(txtOrderRate);
        const std::optional<Money> total = entry::typedPeek(txtOrderTotalPrice);
        if (!qty || !rate || !total || qty->isZero()) {
            answerLine(badNumber);
            return std::nullopt;
        }
        pos::LineEdit e;
        e.quantity = *qty;
        e.rate = *rate;
        e.total = *total;
        e.waiter = txtWaiterNo->text();
        const std::optional<qint64> pax = typedPax(txtPAX);
        if (!pax)
            return std::nullopt;  // told, naming the box
        e.person = int(*pax);
        return e;
    };
    const O gone = O::warned(QStringLiteral("The line is no longer on the bill...!!!"));
    // Maps each outcome of an edit to what the clerk is told. Four outcomes share one answer, that
    // the line is gone. The text for a printed line is read from form while this table is built,
    // so form must be filled before bindLines runs.
    config.editAnswers = {
        {C::DonePrinted, O::warned(form.printedLineEdited).titled(kMessage)},
        {C::Settled, O::warned(QStringLiteral("This bill is already received...!!!"))},
        {C::BadNumber, badNumber},
        {C::NoLine, gone},
        {C::Unchanged, gone},
        {C::Printed, gone},
        {C::LastLine, gone},
    };
    auto refused = [](const char* text) { return O::refused(QString::fromLatin1(text), QStringLiteral("cmdNewtable")); };
    // For a cancel, Printed and LastLine are refusals with texts of their own, where an edit
    // answers them as a missing line. The refusals name the New Entry button as the place to go
    // next.
    config.cancelAnswers = {
        {C::Printed, refused("Printed item can not be canceled...!!!")},
        {C::LastLine, refused("Single item can not be deleted...!!!")},
        {C::Settled, refused("This bill is already received...!!!")},
        {C::NoLine, gone},
    };
    config.linePicked = [this](int row) {
        DataGrid1->setCurrentCell(row, 0);
        // Column 8 of the grid holds the staff id, and orderContinued reads the time from column
        // 12. These numbers follow the grid's column order and have to change with it.
        txtWaiterNo->setText(formkit::cell(DataGrid1, row, 8));
        for (QLineEdit* e : {txtTableNo, txtOrderBillNo, txtPAX, txtWaiterNo})
            e->setReadOnly(true);
        formkit::lockList(txtOrderTime, true);
    };
    config.orderContinued = [this](int row) {
        const QString time = formkit::cell(DataGrid1, row, 12);
        // The time is added first so that the list really holds it: at opening it has only SPA,
        // GYM and SALON, and after New Entry only one time.
        txtOrderTime->addItem(time);
        txtOrderTime->setCurrentText(time);
        txtWaiterNo->setText(formkit::cell(DataGrid1, row, 8));
        // From here saveLine adds to this bill. A box without a whole number gives 0, which would
        // make the next line start a new one.
        continuedBill = entry::wholeOr0(txtOrderBillNo);
        EnableOrderFields(true);
        for (QLineEdit* e : {txtTableNo, txtOrderBillNo, txtPAX, txtWaiterNo})
            e->setReadOnly(true);
        formkit::lockList(txtOrderTime, true);
    };
}

// Returns the window to its state without a bill: the desk's rates are held, the results of Ok and
// Process are dropped, the order fields are closed and the lists are read afresh.
void frmSPAOrder::loadDesk(const pos::Rates& r)
{
    ServicePercent = r.service;
    VatPercent = r.vat;
    pricing = spa::Pricing{};
    priced = pos::BillState{};
    strKotMainList.clear();
    continuedBill = 0;
    pickedLine = 0;
    EnableOrderFields(false);
    closeBillBoxes();
    fremMultiPayment->hide();
    // A load shows the frame as the form opens: nothing ticked, no amount,
    // no summary (a tick's change here moves no focus).
    for (QCheckBox* c : {CheckCash, CheckCompany, CheckCard, CheckBankCheque, CheckComplementary, CheckVoid}) {
        // The blocker lives for one pass of the loop, so each box signals again as soon as it has
        // been unticked.
        const QSignalBlocker quiet(c);
        c->setChecked(false);
    }
    for (QLineEdit* e : {txtCash, txtCompany, txtCard, txtCheque, txtComplementary, txtVoid})
        e->clear();
    lblText->clear();
    FrameMemberId->hide();
    // The boxes show 0 although the desk's rates are already held above; confirmBill writes the
    // bill's own rates into them at Ok.
    txtService->setText(QStringLiteral("0"));
    txtVAT->setText(QStringLiteral("0"));
    txtService->setEnabled(false);
    txtVAT->setEnabled(false);
    for (QPushButton* b : {cmdOk, cmdService, cmdVAT, cmdDontAdd, cmdItemcancel, cmdNewtable})
        b->setEnabled(true);
    // The order cancel removes a whole bill from every table: it is carried
    // but not offered, and no step of the form enables it.
    for (QPushButton* b : {cmdBillPrint, cmdSave, cmdUpdate, cmdSavetable, cmdItemEdit, cmdCanceltable})
        b->setEnabled(false);
    for (QLineEdit* e : {txtFoodDis, txtBeverageDis, txtRoomDis, txtOtherDis, txtTips})
        e->setText(QStringLiteral("0"));
    FillPaymentLists();
    FillPendingBills();
    ResetOpenLines();
}

void frmSPAOrder::EnableOrderFields(bool enabled)
{
    enableOrderBoxes(enabled, {txtWaiterNo, ListMenuTarvi});
}


void frmSPAOrder::ResetOpenLines() { zeroLines(); }

void frmSPAOrder::FillPendingBills()
{
    fillPending();
}

void frmSPAOrder::FillPaymentLists()
{
    // Loads the item list as well as the account lists. Each list is cleared before it is filled,
    // so a reload does not double its entries.
    Database& d = db();
    ListMenuTarvi->clear();
    ListMenuTarvi->addItems(spa::allItems(d));
    cboCreditCard->clear();
    cboCreditCard->addItems(spa::cardAccounts(d));
    // Card and company start on their first account, or on none when the list is empty; the cheque
    // list below starts with nothing chosen even when it has entries.
    cboCreditCard->setCurrentIndex(cboCreditCard->count() > 0 ? 0 : -1);
    cboComCredit->clear();
    cboComCredit->addItems(spa::companyAccounts(d));
    cboComCredit->setCurrentIndex(cboComCredit->count() > 0 ? 0 : -1);
    cboBankCheque->clear();
    cboBankCheque->addItems(spa::chequeAccounts(d));
    cboBankCheque->setCurrentIndex(-1);
}

// ---- the order tab

void frmSPAOrder::cmdNewtable_Click()
{
    // Only the room box is opened again here; the other order fields wait until
    // txtTableNo_KeyPress has accepted a room.
    ResetOpenLines();
    EnableOrderFields(false);
    txtTableNo->setEnabled(true);
    txtTableNo->setReadOnly(false);
    // The current time takes the place of the entries the list had, as its single choice.
    txtOrderTime->clear();
    txtOrderTime->addItem(QTime::currentTime().toString(QStringLiteral("HH:mm")));
    txtOrderTime->setCurrentIndex(0);
    formkit::lockList(txtOrderTime, false);
    for (QLineEdit* e : {txtOrderKotNo, txtWaiterNo, txtPAX})
        e->setReadOnly(false);
    // While quietName is set, emptying the item name does not move the menu list, unlike in
    // lineSaved. It has to be reset right after the loop, or a name typed later would be treated
    // as quiet too.
    quietName = true;
    for (QLineEdit* e : {txtOrderKotNo, txtWaiterNo, txtPAX, txtItemCode, txtOrderItemName, txtOredrQty, txtOrderRate,
                         txtOrderTotalPrice, txtOrderBillNo, txtTableNo})
        e->clear();
    quietName = false;
    continuedBill = 0;
    pickedLine = 0;
    // Item Edit and Item Cancel keep their states: only a pick, an edit or a
    // cancel changes them (an edit with no line picked says so).

    // Only shown: the bill's own number is drawn when its first line is written.
    const QString next = QString::number(spa::provisionalBillNo(db()));
    txtOrderBillNo->setText(next);
    // The same number is only a suggestion for the order number, but there it counts: saveLine
    // sends the text of this box, changed or not.
    txtOrderKotNo->setText(next);
    txtTableNo->setFocus();
}

void frmSPAOrder::txtTableNo_KeyPress()
{
    // An empty room or "0" is no room and is passed over without a message.
    const QString text = txtTableNo->text();
    if (text.isEmpty() || text == QLatin1String("0"))
        return;
    Database& d = db();
    if (!spa::isSpaRoom(d, text)) {
        // Guest rooms are refused here: the SPA's bills stand on its own rooms.
        say(spa::notSpaRoomMessage(d, text), kWarning);
        txtTableNo->clear();
        txtTableNo->setFocus();
        return;
    }
    // The fields are opened for a new order only when offerOpenOrder returns false; when it
    // returns true, nothing more is done here.
    if (!offerOpenOrder(text)) {
        EnableOrderFields(true);
        txtWaiterNo->setFocus();
    }
}

void frmSPAOrder::txtWaiterNo_LostFocus()
{
    // An empty staff id passes here without a lookup.
    const QString id = txtWaiterNo->text();
    if (id.isEmpty())
        return;
    if (!spa::staffExists(db(), id)) {
        say(QStringLiteral("The waiter id # '") + id + QStringLiteral("' is not valid...!!!"), kWarning);
        // Emptied before the focus returns, so that leaving the box again without typing meets the
        // empty test above instead of repeating the warning.
        txtWaiterNo->clear();
        txtWaiterNo->setFocus();
        return;
    }
    entry::untint(txtWaiterNo);
}

// ---- the bill receive tab

std::optional<spa::Discounts> frmSPAOrder::discounts()
{
    spa::Discounts d;
    // Each box is paired with the field of d that it fills, and names below runs in the same
    // order. The loop uses one index for both, so a new group needs an entry in each and a higher
    // bound.
    const std::pair<QLineEdit*, Money*> percents[] = {
        {txtFoodDis, &d.food}, {txtBeverageDis, &d.beverage}, {txtRoomDis, &d.spa}, {txtOtherDis, &d.massage}};
    const char* const names[] = {"Dis % Food", "Dis % Bevg", "Dis % SPA", "Dis % Massage"};
    for (int i = 0; i < 4; ++i) {
        const std::optional<Money> v = acceptedPercent(percents[i].first, QString::fromLatin1(names[i]));
        if (!v)
            return std::nullopt;
        *percents[i].second = *v;
    }
    const std::optional<Money> tips = acceptedAmount(txtTips, QStringLiteral("Tips"));
    if (!tips)
        return std::nullopt;
    d.tips = *tips;
    return d;
}

void frmSPAOrder::cmdMembershipID_Click()
{
    FrameMemberId->show();
    txtMembershipID->setFocus();
}

void frmSPAOrder::txtMembershipID_KeyPress()
{
    // A member's single percentage goes into all four group boxes, so 10 gives 10 for food,
    // beverage, SPA and massage; tips are not touched. This fills boxes only, and the discounts
    // count once Ok reads them. Any kind besides WrongId and Found ends without a message.
    const spa::Membership m = spa::memberDiscount(db(), txtMembershipID->text());
    if (m.kind == spa::Membership::WrongId)
        return say(QStringLiteral("Wrong membership id...!!!"), kWarning);
    if (m.kind != spa::Membership::Found)
        return;
    for (QLineEdit* e : {txtFoodDis, txtBeverageDis, txtRoomDis, txtOtherDis})
        e->setText(m.percent.toString());
}

void frmSPAOrder::cmdService_Click() { takeRate(txtService, cmdService, QStringLiteral("Service"), ServicePercent); }

void frmSPAOrder::cmdVAT_Click() { takeRate(txtVAT, cmdVAT, QStringLiteral("VAT"), VatPercent); }

// A typed service charge or VAT taken (read whole, naming its box): its box
// and button closed, Don't Add with them, Ok open and Process next.
void frmSPAOrder::takeRate(QLineEdit* box, QPushButton* button, const QString& name, Money& rate)
{
    const std::optional<Money> typed = acceptedPercent(box, name);
    if (!typed)
        return;
    // rate refers to ServicePercent or VatPercent, the values Process works with; it does not read
    // the boxes. A refused entry has returned above, so the former rate stands.
    rate = *typed;
    box->setEnabled(false);
    cmdDontAdd->setEnabled(false);
    cmdOk->setEnabled(true);
    button->setEnabled(false);
    cmdBillPrint->setEnabled(true);
    cmdBillPrint->setFocus();
}

void frmSPAOrder::cmdDontAdd_Click()
{
    // The held rates and the boxes go to 0 together, because Process takes the former and the
    // clerk sees the latter. Boxes and buttons are opened again, so a rate can still be typed and
    // taken.
    ServicePercent = Money();
    VatPercent = Money();
    txtService->setText(QStringLiteral("0"));
    txtVAT->setText(QStringLiteral("0"));
    txtService->setEnabled(true);
    txtVAT->setEnabled(true);
    for (QPushButton* b : {cmdOk, cmdService, cmdVAT})
        b->setEnabled(true);
    cmdOk->setFocus();
}

void frmSPAOrder::cmdBillPrint_Click()
{
    // Asked before anything is read, so a day that is no longer open stops the step with the
    // window unchanged.
    if (!ui::dayStillOpen())
        return;
    const std::optional<spa::Discounts> typed = discounts();
    if (!typed)
        return;
    spa::ProcessInput in;
    in.head = shownHead();
    in.guestName = txtGuestName->text();
    in.discounts = *typed;
    const std::optional<Money> discountPct = acceptedPercent(txtDiscount, QStringLiteral("Discount %"));
    if (!discountPct)
        return;
    in.discountPct = *discountPct;
    // The rates come from the members and can differ from those in pricing: if Ok brought a
    // service charge of 10 and the clerk then took 5, servicePct is 5 while pricing still says 10.
    in.servicePct = ServicePercent;
    in.vatPct = VatPercent;
    in.pricing = pricing;
    const spa::Processed p = spa::processBill(db(), in, clerkContext());
    if (p.kind == spa::Processed::NotRebuilt)
        return say(QStringLiteral("Press Ok to build this bill first...!!!"), kWarning, cmdOk);
    if (p.kind == spa::Processed::BillChanged) {
        // The outdated pricing is dropped so that it cannot be sent again; the next Ok fetches a
        // new one.
        pricing = spa::Pricing{};
        return say(QStringLiteral("The bill has changed: press Ok again...!!!"), kWarning, cmdOk);
    }
    if (p.kind == spa::Processed::BelowReceived)
        return say(QStringLiteral("This bill is already received...!!!"), kWarning, cmdOk);
    // Only a successful run gets here. priced and strKotMainList are what the settlement passes
    // on, and its check for an unprocessed bill looks at priced.
    priced = p.state;
    strKotMainList = p.kotList;
    // Closed after success, so the same bill is not processed a second time by another press.
    cmdBillPrint->setEnabled(false);
    txtDisamount->setText(p.discountAmount.toString());
    txtTotalPrice->setText(p.state.BillNet.toString());
    txtnet->setText(p.state.BillGrandTotal.toString());
    txtAmount->setText(p.state.BillGrandTotal.toString());
    txtAmount->setEnabled(true);
    txtAmount->setFocus();
    // Launched last, when the window already holds and shows the priced bill.
    report::ReportLaunch(p.report);
}

void frmSPAOrder::cboPay_Click()
{
    // Choosing a mode only clears away what the former one showed and closes Save;
    // cboPay_LostFocus then brings up what the new mode needs.
    fremMultiPayment->hide();
    cbocharge->hide();
    Label3->hide();
    lblgName->clear();
    cmdSave->setEnabled(false);
}

void frmSPAOrder::cboPay_LostFocus()
{
    const QString mode = cboPay->currentText();
    Database& d = db();
    lblgName->clear();
    if (mode.isEmpty())
        return;
    // Replaces the charge-to list, selects its first entry or none if it is empty, and moves the
    // clerk there. Clearing first keeps the accounts of one mode from mixing with those of
    // another.
    auto fill = [&](const QStringList& items) {
        fremMultiPayment->hide();
        cbocharge->clear();
        cbocharge->addItems(items);
        cbocharge->setCurrentIndex(items.isEmpty() ? -1 : 0);
        cbocharge->show();
        Label3->show();
        cbocharge->setFocus();
    };
    // These modes need no account. Hiding the list is also what makes the settlement send an empty
    // charge-to.
    if (mode == QLatin1String("Cash") || mode == QLatin1String("Complimentary") || mode == QLatin1String("Void")) {
        fremMultiPayment->hide();
        cbocharge->hide();
        Label3->hide();
    } else if (mode == QLatin1String("Credit Card")) {
        fill(spa::cardAccounts(d));
    } else if (mode == QLatin1String("Room Transfer")) {
        const QStringList rooms = spa::occupiedRooms(d);
        fremMultiPayment->hide();
        // With no room to charge, the function ends before fill, so an empty list is not brought
        // up.
        if (rooms.isEmpty())
            return say(QStringLiteral("There is no occupied room available..."), kMessage);
        fill(rooms);
        cbocharge_Click();
        lblgName->clear();
    } else if (mode == QLatin1String("Credit")) {
        fill(spa::companyAccounts(d));
    } else if (mode == QLatin1String("Multi Payment")) {
        fremMultiPayment->show();
        cmdSave->setEnabled(true);
        CheckCash->setChecked(true);
        // Needed besides the tick: if Cash was already ticked, setChecked changes nothing, toggled
        // does not fire and the focus would stay where it was.
        txtCash->setFocus();
    }
}

}  // namespace hotel
