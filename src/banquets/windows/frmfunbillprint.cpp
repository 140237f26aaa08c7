/*
 * Runs the window that bills a banquet function, from picking a row to opening the printed bill. A
 * pick stores the function number and total price in window state, and the discount, service and
 * VAT steps work out amounts from them for display. Those amounts are only a preview: the print
 * call gets the number, the date, the rates and the two rate texts, and returns the figures that
 * then replace them. Enabling and disabling controls keeps the steps in order, and the grid stays
 * locked from a pick until Form_Load runs again. Form_Load is therefore both the opening and the
 * full reset, which Cancel and some print results use.
 */
#include "frmfunbillprint.h"
#include "core/businessdate.h"

#include "funwin.h"

#include "banquets/funbill.h"
#include "core/context.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/linepick.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace hotel {

using namespace banquets;
using formkit::make;

namespace {

QDate tableDate() { return storedBusinessDate(db()); }

// A discount rate above 100 empties its box, with no message: a number the
// box would read but for its bound of 100.
bool emptiedAboveHundred(QLineEdit* box)
{
    // This is a copy of the box's own rule, so widening its range here leaves the box itself
    // bounded. The box must already have been set up as a typed box, since the result is
    // dereferenced unchecked.
    entry::TypedBox wider = *entry::typedBox(box);
    wider.range = NumberRange::atLeast(Money(), wider.range.decimals);
    const std::optional<Money> v = entry::typedRead(wider, box->text());
    // Text that cannot be read returns false and stays in place, so the caller's own read can
    // refuse it. A rate of exactly 100 is kept, while 150 goes on to be cleared.
    if (!v || *v <= Money::fromTaka(100))
        return false;
    box->clear();
    return true;
}

}  // namespace

frmFunBillPrint::frmFunBillPrint(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmFunBillPrint"));
    setWindowTitle(QStringLiteral("  Function Bill Print"));
    setPlacement(Placement::TopCentre);
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Function Bill Print"), this), 0, 0, 1, 4);
    grdFun = formkit::grid(this, "grdFun", {QStringLiteral("Funtion NO"), QStringLiteral("Total Price")});
    g->addWidget(grdFun, 1, 0, 1, 4);
    txtdis0 = make<QLineEdit>(this, "txtdis(0)");
    txtdis1 = make<QLineEdit>(this, "txtdis(1)");
    txtAfterDiscount = make<QLineEdit>(this, "txtAfterDiscount");
    txtAfterSCharge = make<QLineEdit>(this, "txtAfterSCharge");
    txtAfterTax = make<QLineEdit>(this, "txtAfterTax");
    txtGTotal = make<QLineEdit>(this, "txtGTotal");
    txtService = make<QLineEdit>(this, "txtService");
    txtVAT = make<QLineEdit>(this, "txtVAT");
    lblDate = make<QLabel>(this, "lblDate");
    lblDate->setVisible(false);
    // The three percentages are typed boxes from 0 to 100 (an empty discount
    // is none; the rates must be given); the amounts beside them are the
    // form's, worked out and shown.
    entry::percentBox(txtdis0, QStringLiteral("Discount %"));
    entry::percentBox(txtService, QStringLiteral("Service Charge %"), entry::WhenEmpty::Refused);
    entry::percentBox(txtVAT, QStringLiteral("VAT %"), entry::WhenEmpty::Refused);
    for (QLineEdit* e : {txtAfterDiscount, txtAfterSCharge, txtAfterTax, txtGTotal})
        e->setReadOnly(true);
    cmdDiscount = make<QPushButton>(this, "cmdDiscount", QStringLiteral("With Discount"));
    cmdService = make<QPushButton>(this, "cmdService", QStringLiteral("Service"));
    cmdTax = make<QPushButton>(this, "cmdTax", QStringLiteral("VAT"));
    cmdNone = make<QPushButton>(this, "cmdNone", QStringLiteral("&None"));
    cmdpreview = make<QPushButton>(this, "cmdpreview", QStringLiteral("&Preview"));
    cmdMoneyReceipt = make<QPushButton>(this, "cmdMoneyReceipt", QStringLiteral("&Money Receipt"));
    cmdCancel = make<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("C&lose"));
    int row = 2;
    // Lays out one caption with one or two widgets, then steps the shared row counter. The seven
    // calls below fill rows 2 to 8 and leave row at 9 for the buttons, with the hidden date label
    // at 10.
    auto line = [&](const char* caption, QWidget* a, QWidget* b = nullptr) {
        g->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        g->addWidget(a, row, 1);
        if (b)
            g->addWidget(b, row, 2);
        ++row;
    };
    line("Discount % ", txtdis0, cmdDiscount);
    line("Dis. Amount ", txtdis1, txtAfterDiscount);
    line("Service Charge %", txtService, cmdService);
    line("", txtAfterSCharge);
    line("VAT %", txtVAT, cmdTax);
    line("", txtAfterTax);
    line("Total", txtGTotal, cmdNone);
    g->addWidget(cmdpreview, row, 0);
    g->addWidget(cmdMoneyReceipt, row, 1);
    g->addWidget(cmdCancel, row, 2);
    g->addWidget(cmdClose, row, 3);
    g->addWidget(lblDate, row + 1, 0);

    formkit::onPick(grdFun, [this](int r) { ui::guarded([&] { grdFun_Click(r); }); });
    formkit::onEnter(grdFun, [this] { grdFun_Enter(); });
    formkit::onEnter(txtdis0, [this] { txtdis_Enter(); });
    formkit::onLeave(txtdis0, [this] { txtdis_LostFocus(); });
    // The discount % takes every key and refuses what is no percentage,
    // naming the box; the amount beside it is the form's.
    win::numberOnly(txtdis1);
    onClick(cmdDiscount, this, &frmFunBillPrint::cmdDiscount_Click);
    onClick(cmdService, this, &frmFunBillPrint::cmdService_Click);
    onClick(cmdTax, this, &frmFunBillPrint::cmdTax_Click);
    onClick(cmdNone, this, &frmFunBillPrint::cmdNone_Click);
    onClick(cmdpreview, this, &frmFunBillPrint::cmdpreview_Click, QStringLiteral("The function bill could not be printed"));
    onSignal(cmdMoneyReceipt, &QPushButton::clicked, this, [] { windows::open(QStringLiteral("frmMoneyReceipt")); });
    onClick(cmdCancel, this, &frmFunBillPrint::cmdCancel_Click);
    onSignal(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
}

// Puts the window back to nothing picked, then rereads the open functions, the business date and
// the rates. It can run many times in one window, so whatever a pick or a step changes has to be
// undone here.
void frmFunBillPrint::Form_Load()
{
    ServiceRate = Money();
    VatRate = Money();
    FunNo = 0;
    TotPrice = Money();
    for (QLineEdit* e : {txtdis0, txtdis1, txtAfterDiscount, txtAfterSCharge, txtAfterTax, txtGTotal})
        e->clear();
    cmdpreview->setEnabled(false);
    EnableDisable(false);
    txtdis0->setEnabled(false);
    txtdis1->setEnabled(false);
    cmdCancel->setEnabled(true);
    cmdClose->setEnabled(true);
    // grdValue locks the grid at each pick, and this is the one place that opens it again.
    grdFun->setEnabled(true);
    formkit::fillGrid(grdFun, db().query(openFunctionsSql()));
    // The date is held from here on, so the preview can tell when the day has been closed while
    // the window was open.
    businessDate = tableDate();
    lblDate->setText(businessDate.toString(QStringLiteral("MM/dd/yyyy")));
    // The rates go both into the state and into the boxes. The state copy is what the service and
    // VAT steps fall back on when no stored rates are found.
    const BillRates r = billRates(db());
    ServiceRate = r.service;
    VatRate = r.vat;
    txtService->setText(r.service.toString());
    txtVAT->setText(r.vat.toString());
}

// Switches the steps that need a picked function. The discount boxes and cmdpreview are not in the
// list, so callers set those themselves.
void frmFunBillPrint::EnableDisable(bool on)
{
    // The list type is spelled out because buttons and line edits mixed in a bare list have no
    // common type to deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdDiscount, cmdService, cmdTax, cmdNone, txtService, txtVAT})
        w->setEnabled(on);
}

// The grid's cells are what the function list wrote, not typed.
void frmFunBillPrint::grdValue(int row)
{
    FunNo = qint64(LeadingNumber(formkit::cell(grdFun, row, 0)));
    TotPrice = LeadingMoney(formkit::cell(grdFun, row, 1));
    txtGTotal->setText(TotPrice.toString());
    // With the grid locked, the number and total in the state cannot drift from the amounts worked
    // out on them.
    grdFun->setEnabled(false);
}

void frmFunBillPrint::grdFun_Click(int row)
{
    if (row < 0 || row >= grdFun->rowCount())
        return;
    grdValue(row);
    EnableDisable(true);
    // Starting from 0 lets VAT be worked out without the service step: cmdTax_Click then adds a
    // service charge of 0.
    txtAfterDiscount->setText(QStringLiteral("0"));
    txtAfterSCharge->setText(QStringLiteral("0"));
    txtAfterTax->setText(QStringLiteral("0"));
    cmdpreview->setEnabled(true);
    cmdDiscount->setFocus();
}

void frmFunBillPrint::grdFun_Enter()
{
    // The current row is -1 when the grid has no current cell, for example when the list is empty.
    const int row = grdFun->currentRow();
    if (row < 0)
        return;
    grdValue(row);
    EnableDisable(true);
    cmdDiscount->setFocus();
}

// Opens the rate box, which Form_Load keeps disabled. The button then stays off until a new pick
// switches the steps on again.
void frmFunBillPrint::cmdDiscount_Click()
{
    txtdis0->setEnabled(true);
    cmdDiscount->setEnabled(false);
    txtdis0->setFocus();
}

void frmFunBillPrint::CalcDiscount(Money value)
{
    // Both boxes get the discount amount itself; neither shows the price left after it.
    const Money discount = discountOf(TotPrice, value);
    txtdis1->setText(discount.toString());
    txtAfterDiscount->setText(discount.toString());
}

// The three percentages are read by their kind: what is no number ("12abc")
// is refused naming the box, its text left as typed; a discount rate above
// 100 empties its box at Enter and on leaving it.
void frmFunBillPrint::txtdis_Enter()
{
    // This must come before the ordinary read, which is bounded at 100 and would refuse 150 with a
    // message instead of quietly emptying the box.
    if (emptiedAboveHundred(txtdis0))
        return;
    const std::optional<Money> v = entry::typedValue(txtdis0);
    if (!v)
        return;
    CalcDiscount(*v);
    cmdpreview->setFocus();
}

void frmFunBillPrint::txtdis_LostFocus()
{
    // Leaving the box empty means no discount, so it is written as 0 and the amounts beside it
    // follow.
    if (txtdis0->text().trimmed().isEmpty())
        txtdis0->setText(QStringLiteral("0"));
    if (emptiedAboveHundred(txtdis0))
        return;
    const std::optional<Money> v = entry::typedValue(txtdis0);
    if (!v)
        return;
    CalcDiscount(*v);
}

void frmFunBillPrint::cmdService_Click()
{
    // The typed rate counts only when stored rates are found; otherwise ServiceRate keeps its
    // present value. A refused rate returns before anything is locked, so it can be corrected.
    if (billRates(db()).found) {
        const std::optional<Money> rate = entry::typedValue(txtService);
        if (!rate)
            return;
        ServiceRate = *rate;
    }
    // A preview on the total before the discount, in whole Taka, rounded
    // once where the format shows it.
    txtAfterSCharge->setText(FormatWholeShort(percent(TotPrice, ServiceRate, 0, kPatternRule)));
    cmdService->setEnabled(false);
    txtService->setEnabled(false);
    // VAT may already have been worked out and its button switched off. Switching it on again lets
    // VAT be redone over the new service charge.
    cmdTax->setEnabled(true);
    cmdTax->setFocus();
}

// VAT is taken on the total plus the service charge shown: a total of 10,000 with 1,000 service at
// 15 % gives 1,650. The discount is not subtracted in this preview.
void frmFunBillPrint::cmdTax_Click()
{
    if (billRates(db()).found) {
        const std::optional<Money> rate = entry::typedValue(txtVAT);
        if (!rate)
            return;
        VatRate = *rate;
    }
    // txtAfterSCharge shows the service charge the form worked out.
    txtAfterTax->setText(FormatWholeShort(percent(TotPrice + entry::boxAmount(txtAfterSCharge), VatRate, 0, kPatternRule)));
    cmdTax->setEnabled(false);
    txtVAT->setEnabled(false);
    cmdpreview->setFocus();
}

void frmFunBillPrint::cmdNone_Click()
{
    // The boxes get 0 rather than being emptied, because the service and VAT boxes refuse an empty
    // text when the preview reads them.
    for (QLineEdit* e : {txtAfterDiscount, txtAfterSCharge, txtAfterTax, txtService, txtVAT, txtdis0, txtdis1})
        e->setText(QStringLiteral("0"));
    ServiceRate = Money();
    VatRate = Money();
    EnableDisable(false);
    cmdpreview->setEnabled(true);
    txtdis0->setEnabled(false);
    cmdpreview->setFocus();
}

void frmFunBillPrint::cmdpreview_Click()
{
    // One empty box turns both to 0. If 10 % was worked out and the rate was then typed as 150,
    // the rate box is emptied while the old amount remains; this drops that amount too.
    if (txtdis0->text().trimmed().isEmpty() || txtdis1->text().trimmed().isEmpty()) {
        txtdis0->setText(QStringLiteral("0"));
        txtdis1->setText(QStringLiteral("0"));
    }
    // The percentages printed are the ones applied: what the boxes show, read
    // whole ("12abc" is refused naming its box, never printed as 12 %). A day
    // closed meanwhile is said first: the print below refuses it before
    // anything, and the boxes are not read for a bill that is not made.
    std::optional<Money> rates[3] = {Money(), Money(), Money()};
    if (IsBusinessDate(db(), businessDate)) {
        QLineEdit* const boxes[] = {txtdis0, txtService, txtVAT};
        for (int i = 0; i < 3; ++i)
            if (!(rates[i] = entry::typedValue(boxes[i])))
                return;
    }
    FunctionBillPrint p;
    p.functionNo = FunNo;
    p.date = businessDate;
    // The three rates start as zero values rather than empty optionals, so dereferencing them
    // holds even when a closed day skipped the loop.
    p.discountRate = *rates[0];
    p.serviceRate = *rates[1];
    p.vatRate = *rates[2];
    p.serviceText = txtService->text();
    p.vatText = txtVAT->text();
    FunctionBillResult r;
    {
        // The inner block ends the busy pointer before any of the message boxes below opens.
        BusyPointer busy;
        r = printFunctionBill(db(), p, clerkContext());
    }
    switch (r.kind) {
    case FunctionBillResult::DayClosed:
        ui::msgBox(QStringLiteral("Date already closed.Check the date"), ui::Icon::None, QStringLiteral("Day Closed"));
        // Reloading takes up the new date and drops the pick made on the closed day.
        Form_Load();
        return;
    case FunctionBillResult::BadRate:
        txtdis0->clear();
        return;
    case FunctionBillResult::NoItems:
        ui::msgBox(QStringLiteral("This function has no open items."), ui::Icon::Information,
                   QStringLiteral("Function Bill Print"));
        Form_Load();
        return;
    // Unlike DayClosed and NoItems, this case does not reload: the pick and the rates stay as they
    // are.
    case FunctionBillResult::BelowReceived:
        ui::msgBox(QStringLiteral("The net payable can not be less than the %1 already received on this bill.")
                       .arg(FormatMoney(r.received)),
                   ui::Icon::Information, QStringLiteral("Function Bill Print"));
        txtdis0->setFocus();
        return;
    case FunctionBillResult::Printed:
        break;
    }
    // The printed bill's own figures replace the preview amounts, so the window agrees with the
    // paper.
    txtAfterDiscount->setText(r.figures.discount.toString());
    txtAfterSCharge->setText(FormatRate(r.figures.service));
    txtAfterTax->setText(FormatRate(r.figures.vat));
    txtGTotal->setText(FormatRate(r.figures.net));
    // Everything that could change or repeat this bill is switched off and the grid is still
    // locked, so the next bill starts with Cancel.
    cmdpreview->setEnabled(false);
    EnableDisable(false);
    txtdis0->setEnabled(false);
    txtdis1->setEnabled(false);
    report::ReportLaunch(r.request);
}

void frmFunBillPrint::cmdCancel_Click() { Form_Load(); }

}  // namespace hotel
