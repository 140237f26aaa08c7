// The order window's bill tab: loading a bill, the discounts and the service
// and VAT choice, the preview and the print with the pay-mode dialog, the
// pay mode and charge-to, and the settlement with its prints after the commit.

#include "frmrestorder.h"

#include "frmrestppaymode.h"
#include "outlets/billtab.h"
#include "outlets/settlement.h"
#include "folio/cityaccounts.h"
#include "folio/moneyreceipt.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/reportlaunch.h"
#include "pos/orderdesk.h"
#include "pos/windows/deskboxes.h"
#include "pos/paymodes.h"
#include "desktop/ui.h"
#include "desktop/textfit.h"
#include "outlets/billstate.h"
#include "boxtitles.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <tuple>

namespace hotel {

using namespace outlets;

namespace {

// The bill's typed boxes, declared as their kinds where the tab is built,
// are read by their one reader: "12abc", "1e3", "4,500" in a percentage or
// "10%" is refused naming the box, the text left as typed.
std::optional<Money> typedMoney(QLineEdit* box) { return entry::typedValue(box); }

// A count or a room: an empty box is none (0).
std::optional<int> typedWhole(QLineEdit* box)
{
    if (const std::optional<qint64> v = entry::typedWhole(box))
        return int(*v);
    return std::nullopt;
}

constexpr qint64 kMostPax = 9999;
// A bill number, as the numbering gives them.
constexpr qint64 kMostBill = 999999999999;

}  // namespace

std::optional<int> OrderWindow::dinerRoom()
{
    QLineEdit* box = cboRoomNo->lineEdit();
    if (!box)
        return int(entry::shownWhole(cboRoomNo));
    return typedWhole(box);
}

bool OrderWindow::typedHead(BillHead& h, BillDiscounts& d)
{
    const std::optional<int> room = typedWhole(txtRoomNo);
    if (!room)
        return false;
    const std::optional<int> pax = typedWhole(txtPrPAX);
    if (!pax)
        return false;
    // The discounts are percentages (marked "%"): a money-sized number is
    // refused naming its box, at Process, the preview, the print and the receive.
    const std::optional<Money> food = typedMoney(txtFoodDis);
    if (!food)
        return false;
    const std::optional<Money> beverage = typedMoney(txtBeverageDis);
    if (!beverage)
        return false;
    const std::optional<Money> tips = typedMoney(txtTips);
    if (!tips)
        return false;
    h.room = *room;
    h.pax = *pax;
    d = {*food, *beverage, *tips};
    return true;
}

void OrderWindow::buildBillTab(QWidget* tab)
{
    auto edit = [tab](const char* name) { return formkit::line(tab, name); };
    auto combo = [tab](const char* name) { return formkit::combo(tab, name, true); };
    auto button = [tab](const char* name, const QString& caption) { return formkit::button(tab, name, caption); };
    auto label = [tab](const char* name, const QString& text = {}) { return formkit::label(tab, name, text); };
    txtPrTableNo = edit("txtPrTableNo");
    txtPrPAX = edit("txtPrPAX");
    txtPrWaiter = edit("txtPrWaiter");
    txtPrBillno = edit("txtPrBillno");
    txtPrKotNo = edit("txtPrKotNo");
    txtGuestName = edit("txtGuestName");
    txtdate = edit("txtdate");
    txtTime = edit("txtTime");
    txtRoomNo = edit("txtRoomNo");
    // The bill's Terminal shows its order type with its meal, as the order
    // tab's box does ("RESTAURANT(LUNCH)"), and its guest the stay's title
    // and names: both wide enough to show them whole.
    QStringList terminalTexts = m_outlet.orderTypes;
    if (m_outlet.mealChooser)
        for (const QString& type : m_outlet.orderTypes)
            for (const QString& meal : outlets::mealPeriods())
                terminalTexts << outlets::orderTypeText(type, meal);
    textfit::fitTexts(txtTime, terminalTexts);
    textfit::fitTexts(txtGuestName, {QStringLiteral("MRS.  NUSRAT JAHAN  CHOWDHURY")});
    lstVwItem = new QTreeWidget(tab);
    lstVwItem->setObjectName(QStringLiteral("lstVwItem"));
    lstVwItem->setRootIsDecorated(false);
    lstVwItem->setHeaderLabels(m_outlet.billTab.itemHeadings);
    txtTotalPrice = edit("txtTotalPrice");
    txtDiscount = edit("txtDiscount");
    txtDisamount = edit("txtDisamount");
    txtnet = edit("txtnet");
    txtAmount = edit("txtAmount");
    txtBalance = edit("txtBalance");
    txtFoodDis = edit("txtFoodDis");
    txtBeverageDis = edit("txtBeverageDis");
    txtPeskDis = edit("txtPeskDis");
    txtTips = edit("txtTips");
    txtService = edit("txtService");
    txtVAT = edit("txtVAT");
    cboPay = combo("cboPay");
    cboPay->setEditable(m_outlet.billTab.payModeTyped);
    cboPay->addItems(pos::listedPayModes(m_outlet));
    cboPay->setCurrentIndex(-1);
    cbocharge = combo("cbocharge");
    cbocharge->setEditable(m_outlet.billTab.chargeToTyped);
    Label3 = label("Label3", QStringLiteral("Charge To "));
    cboRoomNo = combo("cboRoomNo");
    cboCompany = combo("cboCompany");
    // What a clerk types a number into on the bill, by its kind: the diner's
    // room, the PAX and the bill number; the discounts, Service and VAT as
    // percentages; the tips, the totals and every part received in whole
    // poisa. The bill's discount rate is the program's figure (to six
    // places), shown and never typed.
    txtDiscount->setReadOnly(true);
    // A room of 0 is none (the bill shows "0" for a bill of no room).
    entry::countBox(txtRoomNo, QStringLiteral("Room No"), 0, entry::kLargestRoomNo, entry::WhenEmpty::Zero);
    if (cboRoomNo->lineEdit())
        entry::countBox(cboRoomNo->lineEdit(), QStringLiteral("Room No"), 0, entry::kLargestRoomNo, entry::WhenEmpty::Zero);
    entry::countBox(txtPrPAX, QStringLiteral("PAX"), 0, kMostPax, entry::WhenEmpty::Zero);
    entry::rowBox(txtPrBillno, QStringLiteral("Bill No."), kMostBill, entry::WhenEmpty::Zero);
    entry::percentBox(txtFoodDis, QStringLiteral("Food Discount"));
    entry::percentBox(txtBeverageDis, QStringLiteral("Beverage Discount"));
    entry::percentBox(txtService, QStringLiteral("Service"));
    entry::percentBox(txtVAT, QStringLiteral("VAT"));
    entry::moneyBox(txtPeskDis, QStringLiteral("Discount Amount"), AmountFloor::ZeroOrMore);
    entry::moneyBox(txtTips, QStringLiteral("Tips"), AmountFloor::ZeroOrMore);
    entry::moneyBox(txtTotalPrice, QStringLiteral("Total"), AmountFloor::ZeroOrMore);
    entry::moneyBox(txtDisamount, QStringLiteral("Discount Amount"), AmountFloor::ZeroOrMore);
    entry::moneyBox(txtAmount, QStringLiteral("Amount"), AmountFloor::ZeroOrMore);
    // Those with no leave of their own refuse letters left in them there.
    pos::refuseLettersOnLeave({txtRoomNo, cboRoomNo->lineEdit(), txtPrPAX, txtPrBillno, txtFoodDis, txtBeverageDis,
                               txtService, txtVAT, txtPeskDis, txtTips});
    txtRestCancel = edit("txtRestCancel");
    lblgName = label("lblgName");
    lblAdvId = label("lblAdvId");
    lblAdvance = label("lblAdvance");

    fremMultiPayment = new QGroupBox(QStringLiteral("Multi Payment"), tab);
    fremMultiPayment->setObjectName(QStringLiteral("fremMultiPayment"));
    auto* multi = new QGridLayout(fremMultiPayment);
    auto check = [this](const char* name, const QString& caption) {
        auto* c = new QCheckBox(caption, fremMultiPayment);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    CheckCash = check("CheckCash", QStringLiteral("Cash"));
    CheckCard = check("CheckCard", QStringLiteral("Credit Card"));
    CheckCompany = check("CheckCompany", QStringLiteral("Company Credit"));
    CheckBankCheque = check("CheckBankCheque", QStringLiteral("Bank Cheque"));
    txtCash = edit("txtCash");
    txtCard = edit("txtCard");
    txtCompany = edit("txtCompany");
    txtCheque = edit("txtCheque");
    txtComplementary = edit("txtComplementary");
    CheckVoid = check("CheckVoid", QStringLiteral("Void"));
    CheckComplementary = check("CheckComplementary", QStringLiteral("Complementary"));
    txtVoid = edit("txtVoid");
    for (QWidget* w : std::initializer_list<QWidget*>{CheckVoid, CheckComplementary, txtVoid})
        w->hide();
    entry::moneyBox(txtCash, QStringLiteral("Cash"), AmountFloor::ZeroOrMore);
    entry::moneyBox(txtCard, QStringLiteral("Card"), AmountFloor::ZeroOrMore);
    entry::moneyBox(txtCompany, QStringLiteral("Company"), AmountFloor::ZeroOrMore);
    entry::moneyBox(txtCheque, QStringLiteral("Cheque"), AmountFloor::ZeroOrMore);
    entry::moneyBox(txtComplementary, QStringLiteral("Complimentary"), AmountFloor::ZeroOrMore);
    cboCreditCard = combo("cboCreditCard");
    cboComCredit = combo("cboComCredit");
    cboBankCheque = combo("cboBankCheque");
    lblText = label("lblText");
    multi->addWidget(CheckCash, 0, 0);
    multi->addWidget(txtCash, 0, 2);
    multi->addWidget(CheckCard, 1, 0);
    multi->addWidget(cboCreditCard, 1, 1);
    multi->addWidget(txtCard, 1, 2);
    multi->addWidget(CheckCompany, 2, 0);
    multi->addWidget(cboComCredit, 2, 1);
    multi->addWidget(txtCompany, 2, 2);
    multi->addWidget(CheckBankCheque, 3, 0);
    multi->addWidget(cboBankCheque, 3, 1);
    multi->addWidget(txtCheque, 3, 2);
    multi->addWidget(new QLabel(QStringLiteral("Complementary"), fremMultiPayment), 4, 0);
    multi->addWidget(txtComplementary, 4, 2);
    multi->addWidget(lblText, 5, 0, 1, 3);
    // Tab goes along each pay mode's row as it reads: its tick, its account,
    // its amount (the lists were made after the amounts).
    tabInReadingOrder(multi);

    FrameMemberId = new QGroupBox(QStringLiteral("Member ID :"), tab);
    FrameMemberId->setObjectName(QStringLiteral("FrameMemberId"));
    txtMembershipID = edit("txtMembershipID");
    auto* member = new QHBoxLayout(FrameMemberId);
    member->addWidget(new QLabel(QStringLiteral("Membership ID :"), FrameMemberId));
    member->addWidget(txtMembershipID);

    cmdOk = button("cmdOk", QStringLiteral("&Process"));
    cmdService = button("cmdService", QStringLiteral("&Ser."));
    cmdVAT = button("cmdVAT", QStringLiteral("&VAT"));
    cmdBillPrintDont = button("cmdBillPrintDont", QStringLiteral("Don't Add"));
    cmdpreview = button("cmdpreview", QStringLiteral("&Bill Preview"));
    cmdBillPrint = button("cmdBillPrint", QStringLiteral("Bill &Print"));
    cmdSave = button("cmdSave", QStringLiteral("&Bill Receive"));
    cmdAdvance = button("cmdAdvance", QStringLiteral("&Advance"));
    cmdBillSeperator = button("cmdBillSeperator", QStringLiteral("&Bill Split"));
    cmdMembershipID = button("cmdMembershipID", QStringLiteral("&Membership"));
    cmdRef = button("cmdRef", QStringLiteral("&Refresh"));
    cmdClose = button("cmdClose", QStringLiteral("Cl&ose"));

    auto grid = [tab](std::initializer_list<std::pair<QString, QWidget*>> cells) {
        auto* g = new QGridLayout;
        int c = 0;
        for (const auto& [caption, w] : cells) {
            auto* label = new QLabel(caption, tab);
            label->setBuddy(w);
            g->addWidget(label, 0, c);
            g->addWidget(w, 1, c++);
        }
        return g;
    };
    auto* v = new QVBoxLayout(tab);
    v->addWidget(heading(m_outlet.id.heading, tab));
    v->addLayout(grid({{"Table No.", txtPrTableNo}, {"PAX", txtPrPAX}, {"Waiter", txtPrWaiter},
                       {"Bill No.", txtPrBillno}, {"KOT No.", txtPrKotNo}, {"Guest Name ", txtGuestName},
                       {"Date", txtdate}, {"Terminal", txtTime}, {"Room", txtRoomNo}}));
    v->addWidget(lstVwItem);
    v->addLayout(grid({{"Food Dis. %", txtFoodDis}, {"Bevg. Dis. %", txtBeverageDis}, {"Discount Amount", txtPeskDis},
                       {m_outlet.bills.tipsLabel, txtTips}, {"Service %", txtService}, {"VAT %", txtVAT}}));
    v->addLayout(grid({{m_outlet.bills.totalLabel, txtTotalPrice}, {"Discount %", txtDiscount}, {"Discount Amount", txtDisamount},
                       {"Net Amount", txtnet}, {m_outlet.bills.amountLabel, txtAmount}, {"Balance", txtBalance}}));
    v->addLayout(grid({{"Pay Mode ", cboPay}, {"", Label3}, {"", cbocharge}, {"Room", cboRoomNo},
                       {"Company", cboCompany}, {"Remarks", txtRestCancel}}));
    auto* labels = new QHBoxLayout;
    for (QLabel* l : {lblgName, lblAdvId, lblAdvance})
        labels->addWidget(l);
    v->addLayout(labels);
    auto* frames = new QHBoxLayout;
    frames->addWidget(fremMultiPayment);
    frames->addWidget(FrameMemberId);
    v->addLayout(frames);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdOk, cmdService, cmdVAT, cmdBillPrintDont, cmdpreview, cmdBillPrint, cmdSave, cmdAdvance,
                           cmdBillSeperator, cmdMembershipID, cmdRef, cmdClose})
        buttons->addWidget(b);
    v->addLayout(buttons);
}

void OrderWindow::wireBillTab()
{
    auto guard = [this](void (OrderWindow::*h)()) { return [this, h] { ui::guarded([this, h] { (this->*h)(); }); }; };
    formkit::onEnter(txtPrTableNo, guard(&OrderWindow::txtPrTableNo_KeyPress), formkit::asField);
    formkit::onLeave(txtPrTableNo, guard(&OrderWindow::txtPrTableNo_LostFocus), formkit::asField);
    entry::tintOnFocus(txtPrTableNo, QColor(192, 192, 255));
    formkit::onEnter(txtPeskDis, guard(&OrderWindow::txtPeskDis_KeyPress), formkit::asField);
    formkit::onEnter(txtMembershipID, guard(&OrderWindow::txtMembershipID_KeyPress), formkit::asField);
    for (QLineEdit* b : {txtFoodDis, txtBeverageDis, txtTips}) {
        formkit::onEnter(b, [this, b] {
            if (b == txtBeverageDis && m_outlet.billTab.discountEnterLocksPayMode)
                cboPay->setEnabled(false);
            cmdOk->setEnabled(true);
            cmdOk->setFocus();
        }, formkit::asField);
    }
    // A desk whose food box has no change handling keeps the pay mode when
    // the food percent is typed, or set by the dialog's "Staff Sales".
    for (QLineEdit* b : {txtFoodDis, txtBeverageDis, txtPeskDis})
        if (b != txtFoodDis || m_outlet.billTab.foodEditTakesBackPayMode)
            onSignal(b, &QLineEdit::textChanged, this, [this] { discountEdited(); });
    formkit::onEnter(txtService, [this] { (cmdService->isEnabled() ? cmdService : cmdOk)->setFocus(); }, formkit::asField);
    formkit::onEnter(txtVAT, [this] { (cmdVAT->isEnabled() ? cmdVAT : cmdOk)->setFocus(); }, formkit::asField);
    formkit::onEnter(txtRestCancel, [this] {
        if (!cbocharge->isHidden()) {
            cbocharge->setFocus();
        } else {
            cmdSave->setEnabled(true);
            cmdSave->setFocus();
        }
    }, formkit::asField);
    formkit::onEnter(cboPay, guard(&OrderWindow::cboPay_KeyPress), formkit::asField);
    // A pick from the list (a click or the arrow keys), the mode picked
    // before included, waits for Enter or the box's leave; the box's own
    // commit of its typed text at Enter or as the focus leaves is no pick,
    // so the mode confirmed with Enter keeps its "&Bill Receive".
    formkit::onPick(cboPay, [this] { cmdSave->setEnabled(false); });
    formkit::onLeave(cboPay, [this] {
        ui::guarded([this] {
            if (cboPay->currentText().isEmpty()) {
                // No pay mode: back to the bill key, the print waiting.
                cmdBillPrint->setEnabled(false);
                return txtPrTableNo->setFocus();
            }
            prcPayModeSetup();
        });
    }, formkit::asField);
    formkit::onPick(cbocharge, guard(&OrderWindow::cbocharge_Click));
    formkit::onEnter(cbocharge, guard(&OrderWindow::cbocharge_KeyPress), formkit::asField);
    // The multi payment's account lists: Enter goes on to the receipt.
    for (QComboBox* list : {cboComCredit, cboCreditCard})
        formkit::onEnter(list, [this] {
            cmdSave->setEnabled(true);
            cmdSave->setFocus();
        }, formkit::asField);
    formkit::onEnter(cboRoomNo, [this] {
        if (txtPrTableNo->text().isEmpty())
            return txtPrTableNo->setFocus();
        cmdpreview->setEnabled(true);
        cmdpreview->setFocus();
    }, formkit::asField);
    formkit::onEnter(txtGuestName, [this] {
        cmdBillPrint->setEnabled(true);
        cmdpreview->setEnabled(true);
        cmdpreview->setFocus();
    }, formkit::asField);
    formkit::onLeave(cbocharge, guard(&OrderWindow::cbocharge_LostFocus), formkit::asField);
    if (m_outlet.billTab.amountLeaveAsks) {
        entry::enterActsAsTab(txtAmount);
        formkit::onLeave(txtAmount, guard(&OrderWindow::txtAmount_LostFocus), formkit::asField);
    }
    if (m_outlet.billTab.discountAmountEnterMovesOn)
        entry::enterActsAsTab(txtDisamount);
    // The guest label follows the charge-to as it is typed: the guests of the
    // room typed when it is in house, else nothing (never the guest of the
    // room the box held before).
    if (cbocharge->lineEdit())
        onSignal(cbocharge->lineEdit(), &QLineEdit::textEdited, this, [this] {
            ui::guarded([this] {
                const std::optional<qint64> room =
                    entry::wholeIn(cbocharge->currentText().trimmed(), 1, entry::kLargestRoomNo);
                if (room && pos::roomIsInHouse(db(), int(*room)))
                    cbocharge_Click();
                else
                    lblgName->clear();
            });
        });
    // A room picked from the list is looked up; a typed one only where the
    // outlet looks it up as typed (leaving the box is no pick).
    formkit::onPick(cboRoomNo, guard(&OrderWindow::cboRoomNo_Click));
    // A room typed digit by digit is looked up once its third character is in.
    onSignal(cboRoomNo, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (text.trimmed().isEmpty())
            return forgetRoomsGuest();
        if (m_outlet.billTab.roomLookupAsTyped && text.size() == 3)
            ui::guarded([this] { cboRoomNo_Click(); });
    });
    for (const auto& [tick, account, amount] : {std::tuple{CheckCard, cboCreditCard, txtCard},
                                                std::tuple{CheckCompany, cboComCredit, txtCompany},
                                                std::tuple{CheckBankCheque, cboBankCheque, txtCheque}})
        onSignal(tick, &QCheckBox::clicked, this, [this, account, amount] {
            if (m_outlet.billTab.partTickPicksAccount)
                account->setCurrentIndex(0);
            amount->setFocus();
        });
    onSignal(CheckCash, &QCheckBox::clicked, this, [this] { txtCash->setFocus(); });
    onClick(cmdOk, this, &OrderWindow::cmdOk_Click);
    onClick(cmdService, this, &OrderWindow::cmdService_Click);
    onClick(cmdVAT, this, &OrderWindow::cmdVAT_Click);
    onClick(cmdBillPrintDont, this, &OrderWindow::cmdBillPrintDont_Click);
    onClick(cmdpreview, this, &OrderWindow::cmdpreview_Click);
    onClick(cmdBillPrint, this, &OrderWindow::cmdBillPrint_Click);
    onClick(cmdSave, this, &OrderWindow::cmdSave_Click);
    onClick(cmdBillSeperator, this, &OrderWindow::cmdBillSeperator_Click);
    onClick(cmdMembershipID, this, &OrderWindow::cmdMembershipID_Click);
    onClick(cmdAdvance, this, &OrderWindow::cmdMembershipID_Click);
    disconnect(cmdAdvance, nullptr, nullptr, nullptr);
    onSignal(cmdAdvance, &QPushButton::clicked, this, [this] {
        if (m_outlet.billTab.advanceFocusesGuestName)
            txtGuestName->setFocus();
        if (m_outlet.bookings)
            windows::open(required(m_outlet.bookings).pickerWindow);
    });
    onClick(cmdRef, this, &OrderWindow::cmdRef_Click);
    onClick(cmdClose, this, &OrderWindow::cmdClose_Click);
}

// The bill the bill tab shows: a number that names no bill is none (0).
qint64 OrderWindow::prBill() const
{
    const std::optional<Money> v = entry::typedPeek(txtPrBillno);
    return v ? v->millionths() / Money::kUnitsPerTaka : 0;
}

void OrderWindow::Clear()
{
    for (QLineEdit* b : {txtTotalPrice, txtAmount, txtBalance, txtDiscount, txtDisamount, txtnet, txtGuestName, txtTime,
                         txtRoomNo, txtdate, txtPrTableNo, txtPrWaiter, txtPrPAX, txtPrBillno, txtPrKotNo})
        b->clear();
    cboPay->setCurrentIndex(-1);
    cbocharge->setCurrentIndex(-1);
    m_received = Money();
}

// The bill tab's amounts from the bill state. The Amount is what is still
// due: a bill received in part before presets the rest, so that receiving
// the amount as shown closes it (the whole net again would be more than is
// due, refused, and the bill would stay open for good).
void OrderWindow::showFoodTotal()
{
    txtTotalPrice->setText(m_outlet.bills.totalPricePlain ? m_bill.FoodGross.toString() : FormatMoney(m_bill.FoodGross));
}

void OrderWindow::showState()
{
    showFoodTotal();
    txtnet->setText(formatBillAmount(m_outlet, m_bill.BillGrandTotal));
    txtAmount->setText(formatBillAmount(m_outlet, m_bill.BillGrandTotal - m_received));
}

// ---- loading a bill

void OrderWindow::txtPrTableNo_KeyPress()
{
    const TableRef t = parseTableRef(m_outlet, txtPrTableNo->text());
    if (t.kind == TableRef::Empty)
        return;
    txtPrTableNo->setText(t.text);
    const LoadedBill b = loadBill(db(), m_outlet, t, clerkContext());
    if (b.kind != LoadedBill::Loaded) {
        ui::msgBox(QStringLiteral("Your table no is wrong, select another table...!!!"), ui::Icon::Information, kWarning);
        return;
    }
    FlxDisplayItem(b.head.bill);
    txtPrBillno->setText(QString::number(b.head.bill));
    txtPrKotNo->setText(b.head.kotNo);
    txtPrWaiter->setText(b.head.waiter);
    txtPrPAX->setText(QString::number(b.head.pax));
    txtTime->setText(b.head.orderType);
    txtdate->setText(ShortDate(b.head.date));
    txtRoomNo->setText(QString::number(b.head.room));
    {
        // Percents other than those shown take the pay mode back where a
        // typed change does, at the desks whose form so handles them.
        const QScopedValueRollback<bool> keep(m_loading, !m_outlet.billTab.loadTakesBackPayMode);
        txtFoodDis->setText(b.discounts.food.toString());
        txtBeverageDis->setText(b.discounts.beverage.toString());
    }
    txtTips->setText(b.discounts.tips.toString());
    m_storedTips = b.discounts.tips;
    m_bill = b.state;
    m_built = b.built;
    m_received = b.received;
    // The guest and company the bill stored (a new room order's: its
    // guests'), then the diner's room, set afresh so that where the desk
    // looks a room up as it is set, the stay of the room in house names them
    // as it does now.
    formkit::emptyList(cboRoomNo);
    txtGuestName->setText(b.guestName);
    if (b.company.isEmpty())
        formkit::emptyList(cboCompany);
    else
        cboCompany->setEditText(b.company);
    if (b.dinerRoom > 0)
        cboRoomNo->setEditText(QString::number(b.dinerRoom));
    // The percentages the bill charges: its header's, else the desk's rates
    // or a room order's stay's (0 where they are typed on the bill).
    txtService->setText(b.state.SerPercent.toString());
    txtVAT->setText(b.state.VatPercent.toString());
    if (b.hasHeader) {
        txtAmount->setText(formatBillAmount(m_outlet, b.amount - b.received));
        txtnet->setText(formatBillAmount(m_outlet, b.amount));
        // As the print and the preview show it in the same box.
        txtDisamount->setText(b.discountAmount.toString());
        txtDiscount->setText(b.discountRate.toString());
        // Where the desk's recall prices the bill, a bill previewed before
        // shows what its lines come to now, not the header's older figures
        // (a line added since would be left out of the payable shown).
        if (m_outlet.bills.recallShowsTotals)
            showState();
        // A balance the amount check worked out for the bill shown before
        // is no balance of this one.
        if (m_outlet.billTab.recallZeroesBalance)
            txtBalance->setText(QStringLiteral("0"));
        const bool keep = m_outlet.billTab.recallKeepsAdvance && b.advanceId > 0;
        lblAdvId->setText(keep ? QString::number(b.advanceId) : QString());
        lblAdvance->setText(keep ? b.advance.toString() : QString());
    } else {
        for (QLineEdit* x : {txtDiscount, txtDisamount, txtBalance, txtAmount, txtnet})
            x->setText(QStringLiteral("0"));
        // Where the desk's recall prices the bill, its figures show at once.
        if (m_outlet.bills.recallShowsTotals)
            showState();
        lblAdvId->clear();
        lblAdvance->clear();
        for (QWidget* w : std::initializer_list<QWidget*>{txtAmount, cmdBillPrintDont, cmdBillPrint, cboCompany,
                                                          cboRoomNo, txtGuestName})
            w->setEnabled(false);
        for (QLineEdit* x : {txtFoodDis, txtPeskDis, txtTips})
            x->setEnabled(true);
    }
    // The bill procedure the load ends with shows the food total it priced,
    // a bill previewed before as well: the discount amount typed next is a
    // share of it (with the stored gross, or the "0" of a bill never priced,
    // it would be a share of the drinks too, or of nothing).
    showFoodTotal();
    cmdOk->setEnabled(true);
    cmdOk->setFocus();
}

// Left, while a bill is shown, with a text that names no table of the desk
// with an open bill (letters meant for another box, "21Cre"), the box
// refuses it, naming itself, and keeps it marked for the cashier to
// correct: it never stands as the table of the bill shown. With no bill
// shown the text waits for Enter, which says itself what it finds.
void OrderWindow::txtPrTableNo_LostFocus()
{
    const QString text = txtPrTableNo->text();
    if (txtPrBillno->text().trimmed().isEmpty() || parseTableRef(text).kind == TableRef::Empty
        || pos::tableOfDesk(db(), m_outlet, text))
        return;
    ui::msgBox(pos::tableRefusal(QStringLiteral("Table No."), text), ui::Icon::Information, kMessage);
    entry::focusField(txtPrTableNo);
}

// ---- discounts, service and VAT

void OrderWindow::cmdOk_Click()
{
    if (txtPrBillno->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Enter the table No...!!!"), ui::Icon::Information, kWarning);
        return;
    }
    BillHead h;
    h.bill = prBill();
    h.date = QDate::fromString(txtdate->text(), shortDateFormat());
    h.table = txtPrTableNo->text();
    h.waiter = txtPrWaiter->text();
    h.orderType = txtTime->text();
    h.kotNo = txtPrKotNo->text();
    BillDiscounts d;
    if (!typedHead(h, d))
        return;
    const ProcessResult r = processBill(db(), m_outlet, h, d, m_bill, clerkContext());
    if (r.kind == ProcessResult::BadPercent) {
        ui::msgBox(QStringLiteral("A discount is between 0 and 100 %...!!!"), ui::Icon::Information, kWarning);
        txtFoodDis->setFocus();
        return;
    }
    if (r.kind == ProcessResult::Settled || r.kind == ProcessResult::NoLiveLine) {
        ui::msgBox(r.kind == ProcessResult::Settled ? QStringLiteral("This bill already receive ...!!") : noLiveLineText(),
                   ui::Icon::Information, kMessage);
        return cmdRef_Click();
    }
    m_storedTips = d.tips;
    m_bill = r.state;
    m_built = r.built;
    // The bill as the procedure priced it: a bill received without a
    // preview is received for this payable.
    showState();
    m_serVatMode = QStringLiteral("Wtih Service + VAT");
    for (QWidget* w : std::initializer_list<QWidget*>{cmdBillPrintDont, cmdBillPrint, cmdpreview, cboCompany,
                                                      txtGuestName})
        w->setEnabled(true);
    const bool offersRoom = m_outlet.roomBox && m_outlet.billTab.processOffersRoom;
    if (offersRoom)
        cboRoomNo->setEnabled(true);
    if (offersRoom && cboRoomNo->currentText().isEmpty()) {
        const bool yes = ui::msgBox(QStringLiteral("Do you like to select a room ? "), ui::Icon::Question, kMessage,
                                    ui::Buttons::YesNo, ui::Answer::No) == ui::Answer::Yes;
        (yes ? static_cast<QWidget*>(cboRoomNo) : txtGuestName)->setFocus();
    } else {
        txtGuestName->setFocus();
    }
    cmdOk->setEnabled(false);
}

void OrderWindow::discountEdited()
{
    if (m_loading)
        return;
    cboPay->setCurrentIndex(-1);
    cboPay->setEnabled(false);
    cmdSave->setEnabled(false);
    txtRestCancel->hide();
    cbocharge->hide();
    Label3->hide();
}

void OrderWindow::txtPeskDis_KeyPress()
{
    if (m_outlet.billTab.discountEnterLocksPayMode)
        cboPay->setEnabled(false);
    cmdOk->setEnabled(true);
    // The amount is read before the focus moves on: an amount typed wrongly
    // is refused once, and the cashier stays in the box to mend it (moving
    // first had the box's leave refuse it, then the reading refuse it again).
    const std::optional<Money> given = typedMoney(txtPeskDis);
    if (!given)
        return;
    cmdOk->setFocus();
    // The amount is a share of the food total (the food %), or where the
    // outlet says so of the payable bill (the beverage %).
    const bool ofPayable = m_outlet.bills.discountOfPayable;
    const std::optional<Money> base = typedMoney(ofPayable ? txtAmount : txtTotalPrice);
    if (!base)
        return;
    const DiscountPercent p = discountAmountToPercent(*given, *base);
    if (p.kind == DiscountPercent::Refused) {
        ui::msgBox(QStringLiteral("A discount is between 0 and 100 %...!!!"), ui::Icon::Information, kWarning);
        return;
    }
    if (p.kind == DiscountPercent::Done)
        (ofPayable ? txtBeverageDis : txtFoodDis)->setText(FormatMoney(p.percent));
}

void OrderWindow::cmdMembershipID_Click() { FrameMemberId->show(); }

void OrderWindow::txtMembershipID_KeyPress()
{
    const RecordSet rs = db().query(
        QStringLiteral("SELECT p.fldID, mi.%1 AS discount FROM tblProfilePersonalInfo p LEFT JOIN tblMembershipInfo mi "
                       "ON mi.MemType = p.fldMeberShip AND p.fldMeberShip <> '' WHERE p.fldMemIDMain = ?")
            .arg(m_outlet.bills.membershipColumn),
        {txtMembershipID->text().trimmed()});
    if (rs.isEmpty()) {
        ui::msgBox(QStringLiteral("Wrong membership id...!!!"), ui::Icon::Information, kWarning);
        return;
    }
    if (rs.integer("fldID") == 0 || rs.isNull("discount"))
        return;
    txtFoodDis->setText(rs.money("discount").toString());
    txtBeverageDis->setText(rs.money("discount").toString());
}

// A rate taken by "&Ser." or "&VAT" prices the bill at once: the Net Amount
// and the Amount show the bill at the rates taken, not the figure of the
// last Process, and the settlement takes the same figures. The discount
// rate stays the one Process worked out.
void OrderWindow::priceAtTakenRates()
{
    m_bill.serVat(m_outlet, m_bill.DiscountRate);
    showState();
}

void OrderWindow::cmdService_Click()
{
    const std::optional<Money> service = typedMoney(txtService);
    if (!service)
        return;
    m_bill.SerPercent = *service;
    priceAtTakenRates();
    m_serVatMode = QStringLiteral("Add Service");
    cmdBillPrintDont->setEnabled(false);
    cmdBillPrint->setEnabled(true);
    cmdService->setEnabled(false);
    txtService->setEnabled(false);
    (m_outlet.billTab.serviceToVatButton ? static_cast<QWidget*>(cmdVAT) : txtVAT)->setFocus();
}

void OrderWindow::cmdVAT_Click()
{
    const std::optional<Money> vat = typedMoney(txtVAT);
    if (!vat)
        return;
    m_bill.VatPercent = *vat;
    priceAtTakenRates();
    m_serVatMode = QStringLiteral("Add Govt. VAT");
    cmdBillPrintDont->setEnabled(false);
    cmdBillPrint->setEnabled(true);
    cmdVAT->setEnabled(false);
    txtVAT->setEnabled(false);
    cmdBillPrint->setFocus();
}

void OrderWindow::cmdBillPrintDont_Click()
{
    m_bill.SerPercent = Money();
    m_bill.VatPercent = Money();
    txtService->setText(QStringLiteral("0"));
    txtVAT->setText(QStringLiteral("0"));
    for (QWidget* w : std::initializer_list<QWidget*>{txtService, txtVAT, cmdService, cmdVAT, cmdBillPrint})
        w->setEnabled(true);
    m_serVatMode = QStringLiteral("Dont Add Service + VAT");
    if (m_outlet.billTab.dontAddToProcess) {
        cmdOk->setEnabled(true);
        cmdOk->setFocus();
    } else {
        txtService->setFocus();
    }
}

// ---- the preview and the print

void OrderWindow::recordBill(bool print)
{
    if (txtPrBillno->text().isEmpty())
        return;
    // A day closed meanwhile is said before a box typed wrongly and before
    // the question of the print.
    if (!ui::dayStillOpen())
        return;
    {
        BillHead h;
        BillDiscounts d;
        if (!typedHead(h, d) || !dinerRoom())
            return;
    }
    frmRestpPaymode dialog(m_outlet, QStringLiteral("Do you like to print the bill %1 ?").arg(cboRoomNo->currentText()),
                           [this] { txtFoodDis->setText(QStringLiteral("50")); }, this);
    if (ui::execDialog(dialog) != QDialog::Accepted) {
        cmdOk->setEnabled(true);
        cmdOk->setFocus();
        return;
    }
    m_selectedPayMode = dialog.chosenMode();
    BillRecord rec;
    rec.head.bill = prBill();
    rec.head.date = QDate::fromString(txtdate->text(), shortDateFormat());
    rec.head.table = txtPrTableNo->text();
    rec.head.waiter = txtPrWaiter->text();
    rec.head.orderType = txtTime->text();
    rec.head.kotNo = txtPrKotNo->text();
    if (!typedHead(rec.head, rec.discounts))
        return;
    rec.percentages = m_bill;
    rec.specialMode = m_selectedPayMode;
    rec.roomTransfer = cboPay->currentText() == QLatin1String("Room Transfer");
    rec.dinerRoom = dinerRoom().value_or(0);
    rec.guestName = txtGuestName->text();
    rec.company = cboCompany->currentText();
    rec.advanceId = entry::shownWhole(lblAdvId);
    rec.advance = entry::shownMoney(lblAdvance);
    rec.serVatMode = m_serVatMode;
    rec.discountShown = txtDiscount->text();
    // The count reads as nothing until a bill number was drawn; the blank
    // after "#" stays either way.
    rec.challan = QStringLiteral("Challan # ") + (billCount() ? QString::number(billCount()) : QString());
    rec.print = print;
    rec.built = m_built;
    RecordedBill out;
    {
        BusyPointer busy;
        out = outlets::recordBill(db(), m_outlet, rec, clerkContext());
    }
    if (out.kind == RecordedBill::Settled || out.kind == RecordedBill::NoLiveLine) {
        ui::msgBox(out.kind == RecordedBill::Settled ? QStringLiteral("This bill already receive ...!!") : noLiveLineText(),
                   ui::Icon::Information, kMessage);
        return cmdRef_Click();
    }
    if (out.kind == RecordedBill::BadPercent) {
        ui::msgBox(QStringLiteral("A discount is between 0 and 100 %...!!!"), ui::Icon::Information, kWarning);
        txtFoodDis->setFocus();
        return;
    }
    m_storedTips = rec.discounts.tips;
    m_bill = out.state;
    m_built = out.built;
    txtDiscount->setText(m_bill.DiscountRate.toString());
    txtDisamount->setText(out.discountAmount.toString());
    showState();
    const bool printed = report::ReportLaunch(out.report);
    if (print && !printed) {
        // The printer did not take the bill (the engine said so): it stays
        // unprinted, its lines open to a cancel, and the print may be tried
        // again.
        cmdBillPrint->setEnabled(true);
        cmdBillPrint->setFocus();
        return;
    }
    if (print && markBillPrinted(db(), m_outlet, rec.head.bill) == LinesMarked::Settled) {
        ui::msgBox(QStringLiteral("This bill already receive ...!!"), ui::Icon::Information, kMessage);
        return cmdRef_Click();
    }
    cmdAdvance->setEnabled(true);
    cboPay->setEnabled(true);
    if (print) {
        // A printed bill moves on to its settlement: the pay mode is next,
        // and the print stays shut until the service or VAT is decided again.
        prcBillPending();
        cmdBillPrint->setEnabled(false);
        cboPay->setFocus();
    } else {
        cmdpreview->setEnabled(false);
        cmdBillPrint->setEnabled(true);
        cmdBillPrint->setFocus();
    }
}

void OrderWindow::cmdpreview_Click() { recordBill(false); }

void OrderWindow::cmdBillPrint_Click() { recordBill(true); }

// ---- pay mode and charge-to

void OrderWindow::prcPayModeSetup()
{
    const QString mode = cboPay->currentText();
    if (mode.isEmpty()) {
        lblgName->clear();
        return;
    }
    // A mode the outlet's table does not name does nothing here.
    const pos::PayModeRule* rule = pos::payModeRule(m_outlet, mode);
    if (!rule || rule->mode.isEmpty())
        return;
    if (mode != QLatin1String("Multi Payment")) {
        fremMultiPayment->hide();
        lblgName->clear();
    }
    auto showCharge = [this](bool on) {
        cbocharge->setVisible(on);
        Label3->setVisible(on);
    };
    auto fill = [this](const QStringList& names, bool select) {
        cbocharge->clear();
        cbocharge->addItems(names);
        cbocharge->setCurrentIndex(select && !names.isEmpty() ? 0 : -1);
        if (select && !names.isEmpty())
            cbocharge_Click();
    };
    // Each list read as it is filled: an account opened or renamed while the
    // window stands is offered as it is now.
    auto names = [this](const QString& sql) {
        QStringList l;
        const RecordSet rs = db().query(sql);
        for (const RecordRow& row : rs.each())
            l << row.text("CA_NAME");
        return l;
    };
    if (mode == QLatin1String("Cash")) {
        showCharge(false);
        cmdSave->setEnabled(true);
        cmdSave->setFocus();
    } else if (mode == QLatin1String("Bank Cheque") || mode == QLatin1String("M-Banking")) {
        // Each its own accounts (the multi payment's cheque list is not the
        // M-Banking accounts at every outlet); only M-Banking picks the first.
        const bool cheque = mode == QLatin1String("Bank Cheque");
        showCharge(true);
        const RecordSet rs = db().query(QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO IN (SELECT AccountNo FROM "
                                                       "CityAccountSettings WHERE SetName = ?) ORDER BY CA_NAME"),
                                        {cheque ? folio::sets::chequeAccount() : folio::sets::mobileBanking()});
        QStringList l;
        for (int i = 0; i < rs.rowCount(); ++i)
            l << variantText(rs.at(i, "CA_NAME"));
        fill(l, !cheque);
        cbocharge->setFocus();
    } else if (mode == QLatin1String("Complimentary") || mode == QLatin1String("Staff Sales") ||
               mode == QLatin1String("House Use") || mode == QLatin1String("Entertainment")) {
        // The half price, where it takes back the pay mode, hides the
        // charge-to list and the reason as an edit of the food box does. It
        // goes in first where the desk's set-up shows the list after it, or
        // once the list is shown and filled, which it then hides again; the
        // reason is shown either way.
        const bool staffSales = mode == QLatin1String("Staff Sales");
        const auto halfPrice = [this] {
            const QScopedValueRollback<bool> keep(m_loading,
                                                  m_loading || !m_outlet.billTab.staffHalfTakesBackPayMode);
            txtFoodDis->setText(QStringLiteral("50"));
        };
        const bool halfAfterList = m_outlet.billTab.staffHalfAfterChargeTo;
        if (staffSales && !halfAfterList)
            halfPrice();
        showCharge(true);
        for (QPushButton* b : {cmdSave, cmdBillPrint, cmdBillPrintDont})
            b->setEnabled(false);
        fill(names(companyAccountsSql()), true);
        if (staffSales && halfAfterList)
            halfPrice();
        txtRestCancel->show();
        if (mode == QLatin1String("Entertainment") || m_outlet.billTab.givenAwayFocusesReason)
            txtRestCancel->setFocus();
    } else if (mode == QLatin1String("Void")) {
        txtRestCancel->show();
        showCharge(false);
        cmdSave->setEnabled(true);
        txtRestCancel->setFocus();
    } else if (mode == QLatin1String("Credit Card")) {
        showCharge(true);
        fill(names(cardAccountsSql()), true);
        cbocharge->setFocus();
    } else if (mode == QLatin1String("Room Transfer")) {
        // The box is shown first: with no occupied room it stays shown with
        // the list an earlier pay mode left in it.
        showCharge(true);
        const RecordSet rs = db().query(QStringLiteral(
            "SELECT room_no FROM rlist WHERE gust = 1 AND room_no NOT IN (2000, 4000) ORDER BY room_no"));
        if (rs.isEmpty()) {
            ui::msgBox(QStringLiteral("There is no occupied room available..."), ui::Icon::Information, kMessage);
            return;
        }
        QStringList l;
        for (int i = 0; i < rs.rowCount(); ++i)
            l << variantText(rs.at(i, "room_no"));
        fill(l, true);
        cbocharge->setFocus();
    } else if (mode == QLatin1String("Credit")) {
        showCharge(true);
        fill(names(companyAccountsSql()), true);
        cbocharge->setFocus();
    } else if (mode == QLatin1String("Multi Payment")) {
        fremMultiPayment->show();
        cmdSave->setEnabled(true);
        CheckCash->setChecked(true);
        txtCash->setFocus();
    }
}

void OrderWindow::cboPay_KeyPress() { prcPayModeSetup(); }

void OrderWindow::cbocharge_Click()
{
    // The list may take a typed room: plain digits name one, anything else none.
    const std::optional<qint64> room = entry::wholeIn(cbocharge->currentText().trimmed(), 0, 999999999);
    lblgName->clear();
    if (!room)
        return;
    lblgName->setText(roomGuests(db(), int(*room), QStringLiteral(", \n")).names);
}

void OrderWindow::txtAmount_LostFocus()
{
    const bool empty = txtAmount->text().isEmpty();
    const std::optional<Money> received = entry::typedValue(txtAmount);
    if (!received)
        return;
    // The net is the program's figure, read as the amount box reads; what
    // is due of it is the net less what earlier parts received.
    const std::optional<Money> shownNet = entry::typedRead(*entry::typedBox(txtAmount), txtnet->text());
    if (!shownNet)
        return;
    const Money due = *shownNet - m_received;
    if (*received > due) {
        ui::msgBox(QStringLiteral("You can't receive more than net amount"), ui::Icon::Information,
                   QStringLiteral("Information"));
        txtAmount->clear();
        return;
    }
    // Enter answers both questions as the desk's tab names.
    const ui::Answer enter = amountQuestionsAnswerNo(m_outlet) ? ui::Answer::No : ui::Answer::Yes;
    if (empty) {
        if (ui::msgBox(QStringLiteral("Amount is Empty\nDo You Want To Put Amount?"), ui::Icon::Information,
                       QStringLiteral("Amount"), ui::Buttons::YesNo, enter) == ui::Answer::Yes)
            txtAmount->setFocus();
        else
            txtAmount->setText(QStringLiteral("0"));
        return;
    }
    const Money balance = due - *received;
    txtBalance->setText(balance.toString());
    if (!balance.isZero()) {
        if (ui::msgBox(QStringLiteral("Amount Is not Full.\nDo You Receive the partial Amount...?"),
                       ui::Icon::Information, QStringLiteral("AMOUNT"), ui::Buttons::YesNo, enter)
            == ui::Answer::Yes) {
            cboPay->setEnabled(true);
            cmdSave->setEnabled(true);
            cboPay->setFocus();
        } else {
            txtAmount->clear();
            txtAmount->setFocus();
        }
        return;
    }
    const QString mode = cboPay->currentText();
    if (mode == QLatin1String("Complimentary") || mode == QLatin1String("House Use")) {
        cbocharge->setEnabled(true);
        cbocharge->setFocus();
    } else {
        cboPay->setEnabled(true);
        cboPay->setFocus();
    }
}

// Enter with a charge-to readies the receipt; the check runs as the focus
// leaves the box for it. A text the check then refuses leaves the receipt
// ready with the box emptied: the settlement refuses an empty or unknown
// charge-to itself and writes nothing.
void OrderWindow::cbocharge_KeyPress()
{
    if (cbocharge->currentText().isEmpty())
        return;
    cmdSave->setEnabled(true);
    cmdSave->setFocus();
}

void OrderWindow::cbocharge_LostFocus()
{
    const QString text = cbocharge->currentText();
    if (text.isEmpty() || cbocharge->isHidden())
        return;
    const QString mode = cboPay->currentText();
    // A number is a room where the outlet's pay modes charge one; where none
    // does, every text names an account.
    int room = 0;
    const bool number = pos::roomRule(m_outlet) && pos::isRoomNumber(text, &room);
    if (number) {
        if (pos::roomIsInHouse(db(), room))
            return;
        ui::msgBox(QStringLiteral("This Room no. is not Exsist or Checked Out."), ui::Icon::Information,
                   QStringLiteral("EMPTY"));
    } else if (mode == QLatin1String("Credit Card")) {
        // A card named goes straight on to the receipt, unlooked-up.
        cmdSave->setEnabled(true);
        cmdSave->setFocus();
        return;
    } else if (!db().query(QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NAME = ?"), {text}).isEmpty()) {
        return;
    } else {
        ui::msgBox(QStringLiteral("This Company Name Is Not Exsist.\nPlease Put the Right Company Name.."),
                   ui::Icon::Information, QStringLiteral("COMPANY NAME"));
    }
    formkit::emptyList(cbocharge);
    lblgName->clear();
    cbocharge->setFocus();
}

void OrderWindow::cboRoomNo_Click()
{
    // A look-up: a text that is no room finds no guest.
    const std::optional<qint64> room = entry::wholeIn(cboRoomNo->currentText().trimmed(), 1, entry::kLargestRoomNo);
    if (!room)
        return;
    // The company the stay is booked under, then its guests' names; what
    // finds no row leaves its box as it was.
    const RecordSet stay =
        db().query(QStringLiteral("SELECT Nameco FROM Master WHERE gust = 1 AND roomno = ? LIMIT 1"), {*room});
    if (!stay.isEmpty()) {
        cboCompany->setEditText(stay.text("Nameco"));
        m_roomsCompany = cboCompany->currentText();
    }
    const RoomGuests guests = roomGuests(db(), int(*room));
    if (guests.found) {
        txtGuestName->setText(guests.names);
        m_roomsGuest = txtGuestName->text();
    }
}

// The room box emptied: the guest and company its look-up wrote go with it
// (a table's receipt would name a guest the table never had); a name or
// company the cashier typed since stays.
void OrderWindow::forgetRoomsGuest()
{
    if (!m_roomsGuest.isEmpty() && txtGuestName->text() == m_roomsGuest)
        txtGuestName->clear();
    if (!m_roomsCompany.isEmpty() && cboCompany->currentText() == m_roomsCompany)
        formkit::emptyList(cboCompany);
    m_roomsGuest.clear();
    m_roomsCompany.clear();
}

// ---- the settlement

void OrderWindow::cmdSave_Click()
{
    // A day closed meanwhile is said before anything the bill lacks.
    if (!ui::dayStillOpen())
        return;
    Settlement s;
    s.bill = prBill();
    s.payMode = cboPay->currentText();
    s.chargeTo = !cbocharge->isHidden() ? cbocharge->currentText() : QString();
    s.table = txtPrTableNo->text();
    s.date = QDate::fromString(txtdate->text(), shortDateFormat());
    s.waiter = txtPrWaiter->text();
    s.kotNo = txtPrKotNo->text();
    s.orderType = txtTime->text();
    {
        BillHead h;
        BillDiscounts d;
        if (!typedHead(h, d))
            return;
        s.room = h.room;
        s.pax = h.pax;
        s.foodPct = d.food;
        s.tips = d.tips;
        // The tips are stored with the bill's discounts at Process and the
        // print: a tip typed since would be received and stored nowhere.
        if (d.tips != m_storedTips) {
            ui::msgBox(QStringLiteral("Tips was changed after the bill was processed: press Process again ...!!!"),
                       ui::Icon::Information, kMessage);
            entry::focusField(txtTips);
            return;
        }
    }
    // Each read by its kind, in whole poisa; the discount rate is the one the
    // bill was worked out with.
    s.discountPct = entry::shownMoney(txtDiscount);
    for (const auto& [box, into] : std::initializer_list<std::pair<QLineEdit*, Money*>>{
             {txtAmount, &s.amount}, {txtDisamount, &s.discountAmount},
             {txtCash, &s.cash}, {txtCompany, &s.companyPart}, {txtCard, &s.cardPart}, {txtCheque, &s.chequePart},
             {txtComplementary, &s.complimentary}}) {
        const std::optional<Money> v = typedMoney(box);
        if (!v)
            return;
        *into = *v;
    }
    s.remark = txtRestCancel->text();
    s.guestName = txtGuestName->text();
    s.company = cboCompany->currentText();
    s.priceText = txtTotalPrice->text();
    s.netText = txtnet->text();
    s.amountText = txtAmount->text();
    s.state = m_bill;
    s.hasAdvance = !lblAdvId->text().isEmpty() && !lblAdvance->text().isEmpty();
    s.advanceId = entry::shownWhole(lblAdvId);
    s.advance = entry::shownMoney(lblAdvance);
    s.companyTicked = CheckCompany->isChecked();
    s.cardTicked = CheckCard->isChecked();
    s.chequeTicked = CheckBankCheque->isChecked();
    s.companyAccount = cboComCredit->currentText();
    s.cardAccount = cboCreditCard->currentText();
    s.chequeAccount = cboBankCheque->currentText();

    const SettlementResult r = settleBill(db(), m_outlet, s, clerkContext());
    auto say = [](const QString& text, const QString& title, QWidget* focus) {
        ui::msgBox(text, ui::Icon::Information, title);
        if (focus)
            focus->setFocus();
    };
    switch (r.kind) {
    case SettlementResult::NoPayMode:
        // A mode typed that the list does not hold is not an empty one.
        return say(s.payMode.trimmed().isEmpty() ? QStringLiteral("Pay Type Is Empty")
                                                 : notInListText(QStringLiteral("Pay Mode"), s.payMode),
                   "PAY", cboPay);
    case SettlementResult::AlreadySettled:
        say("This bill already receive ...!!", kMessage, nullptr);
        return cmdRef_Click();
    case SettlementResult::NeedReason:
        txtRestCancel->show();
        return say("Please write the discount details...!!", kMessage, txtRestCancel);
    case SettlementResult::NoChargeTo:
    case SettlementResult::UnknownAccount: {
        if (m_outlet.billTab.cardRefusalNamesCard && s.payMode == QLatin1String("Credit Card"))
            return say("Please select a credit card...!!!", kWarning, cbocharge);
        // A multi payment's part whose account no account bears: said at the
        // part's own box, where the charge-to box is out of sight.
        using Part = SettlementResult::Part;
        if (m_outlet.billTab.cardRefusalNamesCard && r.unknownPart == Part::Card)
            return say("Please select a credit card...!!!", kWarning, cboCreditCard);
        QWidget* at = r.unknownPart == Part::Company ? static_cast<QWidget*>(cboComCredit)
                      : r.unknownPart == Part::Card  ? static_cast<QWidget*>(cboCreditCard)
                      : r.unknownPart == Part::Cheque ? static_cast<QWidget*>(cboBankCheque)
                                                      : static_cast<QWidget*>(cbocharge);
        return say("This Company Name Is Not Exsist.\nPlease Put the Right Company Name..", "COMPANY NAME", at);
    }
    case SettlementResult::RoomNotInHouse: return say("This Room no. is not Exsist or Checked Out.", "EMPTY", cbocharge);
    case SettlementResult::NoRoom: return say(pos::noRoomChosenText(), kWarning, cbocharge);
    case SettlementResult::NoPosting: return say("Room charge not allow ...!!!", "No Posting", nullptr);
    case SettlementResult::NoRouting: return say(pos::noRoutingText(), kWarning, cbocharge);
    case SettlementResult::AmountsDiffer:
        return say("Payable amount and receive amount are not same ...!!!", kMessage, txtCash);
    case SettlementResult::NoCompany: return say("Please select a company...!!!", kMessage, cboComCredit);
    case SettlementResult::NoCard: return say("Please select a credit card...!!!", kWarning, cboCreditCard);
    case SettlementResult::NoCheque: return say("Please select a company...!!!", kWarning, cboBankCheque);
    case SettlementResult::NoLines: return say("Your table no is wrong, select another table...!!!", kWarning, txtPrTableNo);
    case SettlementResult::AdvanceTaken:
        lblAdvId->clear();
        lblAdvance->clear();
        return say("This advance is already used or refunded ...!!!", kWarning, nullptr);
    case SettlementResult::BillChanged: return say("The bill has changed: preview it again", kWarning, cmdpreview);
    case SettlementResult::BadAmount: return say("Please put an amount above 0 ...!!!", kWarning, nullptr);
    case SettlementResult::NotPoisa:
        return say(numberRefusal(QStringLiteral("Amount"), NumberRange::from(Money::min(), Money::max(), 2)), kMessage,
                   nullptr);
    case SettlementResult::AboveDue:
        // What is still due as the save found it (another desk may have
        // received part of the bill since it was shown) is the rest the tab
        // presets, so that receiving the amount shown closes the bill.
        if (const std::optional<Money> net = entry::typedRead(*entry::typedBox(txtAmount), txtnet->text())) {
            m_received = *net - r.due;
            txtAmount->setText(formatBillAmount(m_outlet, r.due));
            txtBalance->clear();
        }
        return say(QStringLiteral("You can't receive more than net amount\nStill due: %1").arg(FormatMoney(r.due)),
                   QStringLiteral("Information"), nullptr);
    case SettlementResult::PartToRoom:
        return say(QStringLiteral("A room transfer takes the whole balance: %1").arg(FormatMoney(r.due)), kWarning,
                   nullptr);
    case SettlementResult::PartWithAdvance:
        return say(QStringLiteral("A table-booking advance goes with the whole balance: %1").arg(FormatMoney(r.due)),
                   kWarning, nullptr);
    case SettlementResult::Settled: break;
    }
    cmdSave->setEnabled(false);
    // The paper follows the commit: the receipt, then the settled copy.
    if (!r.receiptNo.isEmpty()) {
        report::ReportRequest receipt = folio::receiptReport(r.receiptNo);
        report::ReportLaunch(receipt);
    }
    if (r.postedRoom > 0)
        ui::msgBox(QStringLiteral("The bill is posted in room no : %1").arg(r.postedRoom), ui::Icon::Information, kMessage);
    report::ReportLaunch(settledBillReport(db(), m_outlet, s.bill));
    txtnet->clear();
    for (QLineEdit* b : {txtFoodDis, txtTips, txtBeverageDis})
        b->setText(QStringLiteral("0"));
    Clear();
    prcBillPending();
    Label3->hide();
    cbocharge->hide();
    cmdRef_Click();
}

void OrderWindow::cmdRef_Click()
{
    // The window loads again: every control returns to its start.
    for (QLineEdit* b : {txtTotalPrice, txtAmount, txtBalance, txtDiscount, txtDisamount, txtnet})
        b->clear();
    lstVwItem->clear();
    for (QLineEdit* b : {txtRestCancel, txtCash, txtCompany, txtCard, txtCheque, txtComplementary, txtPeskDis})
        b->clear();
    for (QCheckBox* c : {CheckCash, CheckCompany, CheckCard, CheckBankCheque})
        c->setChecked(false);
    lblAdvId->clear();
    lblAdvance->clear();
    lblgName->clear();
    // Every other box of both tabs empty too, as the window opened afresh
    // shows it: a bill number left in the bill tab would let "&Process" store
    // the discounts of the bill the cashier had just dropped, and the order
    // tab would still show the table and lines of the order left.
    for (QLineEdit* b : findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(b->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(b->parentWidget()))
            b->clear();
    lstVwService->clear();
    for (QComboBox* list : {cboPay, cboRemarks, cboRoomNo, cboCompany, waiterList})
        if (list)
            formkit::emptyList(list);
    // A list emptied of its entries keeps the text typed in it, and a tick or
    // a course chosen stays: the next order or bill would take them up.
    for (QComboBox* list : {txtOrderTime, cbocharge}) {
        list->clear();
        formkit::emptyList(list);
    }
    for (QCheckBox* c : findChildren<QCheckBox*>())
        c->setChecked(false);
    for (QComboBox* course : {cboCourse1, cboCourse2})
        if (course && course->count() > 0)
            course->setCurrentIndex(0);
    m_selectedLine = 0;
    m_menuPickText.clear();
    m_roomsGuest.clear();
    m_roomsCompany.clear();
    m_serVatMode.clear();
    m_storedTips = Money();
    Form_Load();
}

void OrderWindow::cmdClose_Click() { Unload(); }

}  // namespace hotel
