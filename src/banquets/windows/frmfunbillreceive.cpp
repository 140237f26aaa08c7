#include "frmfunbillreceive.h"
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

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace hotel {

using namespace banquets;
using formkit::make;

frmFunBillReceive::frmFunBillReceive(QWidget* parent, SettleMode mode) : Form(parent), m_mode(mode)
{
    const bool rebill = mode == SettleMode::Rebill;
    const QString caption = rebill ? QStringLiteral("Function Bill Re Posting") : QStringLiteral("Function Bill Receive");
    setObjectName(rebill ? QStringLiteral("frmFunReBill") : QStringLiteral("frmFunBillReceive"));
    setWindowTitle(caption);
    setPlacement(Placement::TopCentre);
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(caption, this), 0, 0, 1, 4);
    DG1 = formkit::grid(this, "DG1",
                       {QStringLiteral("Funtion NO"), QStringLiteral("Total Price"), QStringLiteral("Net Amount"),
                        QStringLiteral("Dis. Rate"), QStringLiteral("Dis. Amt")});
    g->addWidget(DG1, 1, 0, 1, 4);
    const char* labels[6] = {"Total Price", "Net Amount", "Amount", "Discount %", "Dis. Amt", "Balance"};
    for (int k = 0; k < 6; ++k) {
        Text1[k] = make<QLineEdit>(this, QStringLiteral("Text1(%1)").arg(k).toLatin1().constData());
        g->addWidget(new QLabel(QString::fromLatin1(labels[k]), this), 2 + k, 0);
        g->addWidget(Text1[k], 2 + k, 1);
        // Only the amount is typed: the others show what the pick worked out.
        Text1[k]->setReadOnly(k != 2);
    }
    cboPayMode = make<QComboBox>(this, "cboPayMode");
    cboChargeTo = make<QComboBox>(this, "cboChargeTo");
    cboChargeTo->setEditable(true);
    Label9 = make<QLabel>(this, "Label9", QStringLiteral("Charge To"));
    lblMasterRoom2 = make<QLabel>(this, "lblMasterRoom2");
    lblDate = make<QLabel>(this, "lblDate");
    lblDate->setVisible(false);
    g->addWidget(new QLabel(QStringLiteral("Pay Mode"), this), 2, 2);
    g->addWidget(cboPayMode, 2, 3);
    g->addWidget(Label9, 3, 2);
    g->addWidget(cboChargeTo, 3, 3);
    g->addWidget(lblMasterRoom2, 4, 3);
    FrameBanCon = make<QGroupBox>(this, "FrameBanCon");
    auto* fb = new QHBoxLayout(FrameBanCon);
    OptBanquet = make<QRadioButton>(FrameBanCon, "OptBanquet", QStringLiteral("Banquet"));
    OptConference = make<QRadioButton>(FrameBanCon, "OptConference", QStringLiteral("Conference"));
    fb->addWidget(OptBanquet);
    fb->addWidget(OptConference);
    OptBanquet->setChecked(true);
    g->addWidget(FrameBanCon, 5, 2, 1, 2);
    cmdSave = make<QPushButton>(this, "cmdSave", QStringLiteral("&Save"));
    cmdCancel = make<QPushButton>(this, "cmdCancel", QStringLiteral("&Refresh"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("C&lose"));
    Cmddelete = make<QPushButton>(this, "Cmddelete", QStringLiteral("Delete"));
    g->addWidget(cmdSave, 8, 0);
    g->addWidget(cmdCancel, 8, 1);
    g->addWidget(Cmddelete, 8, 2);
    g->addWidget(cmdClose, 8, 3);
    g->addWidget(lblDate, 9, 0);
    Label9->setVisible(false);
    cboChargeTo->setVisible(false);
    for (const pos::PayModeRule& m : banquetPayModes())
        cboPayMode->addItem(m.mode);
    cboPayMode->setCurrentIndex(-1);

    formkit::onPick(DG1, [this](int r) { ui::guarded([&] { DG1_Click(r); }); });
    formkit::onEnter(Text1[2], [this] { Text1_Enter(); });
    // The amount received is typed in whole poisa and read by its kind at
    // Enter and at the save: what is no such amount ("12abc", "1,000.5.1")
    // is refused naming the box, rather than dropped key by key into another
    // number.
    entry::moneyBox(Text1[2], QStringLiteral("Amount"), AmountFloor::ZeroOrMore);
    onSignal(cboPayMode, qOverload<int>(&QComboBox::activated), this, [this](int) { cboPayMode_Click(); });
    formkit::onEnter(cboPayMode, [this] { cboPayMode_Enter(); });
    formkit::onPick(cboChargeTo, [this] { ui::guarded([&] { cboChargeTo_Click(); }); });
    formkit::onEnter(cboChargeTo, [this] { cboChargeTo_Enter(); });
    onClick(cmdSave, this, &frmFunBillReceive::cmdSave_Click, QStringLiteral("The settlement could not be saved"));
    onClick(cmdCancel, this, &frmFunBillReceive::cmdCancel_Click);
    onSignal(Cmddelete, &QPushButton::clicked, this, [] { windows::open(QStringLiteral("frmFunDel")); });
    onSignal(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
}

void frmFunBillReceive::Form_Load()
{
    businessDate = storedBusinessDate(db());
    lblDate->setText(businessDate.toString(QStringLiteral("MM/dd/yyyy")));
    RefreshData();
    EnableDisableTxt(false);
    cmdSave->setEnabled(false);
    OptBanquet->setChecked(true);
}

void frmFunBillReceive::RefreshData()
{
    // The rebill lists the bills of the business date the program holds now,
    // which follows a day close on another workstation; lblDate and the save's
    // guard keep the day read at opening.
    const QDate listed = G().BusinessDate.isValid() ? G().BusinessDate : businessDate;
    formkit::fillGrid(DG1, db().query(receivableBillsSql(m_mode),
                                     m_mode == SettleMode::Rebill ? Params{listed} : Params{}));
}

void frmFunBillReceive::EnableDisableTxt(bool on)
{
    for (QLineEdit* e : Text1)
        e->setEnabled(on);
    cboPayMode->setEnabled(false);
}

void frmFunBillReceive::clrtxt(const QString& t)
{
    for (QLineEdit* e : Text1)
        e->setText(t);
}

void frmFunBillReceive::DG1_Click(int row)
{
    if (row < 0 || row >= DG1->rowCount())
        return;
    // Function numbers are 32-bit; the discount rate is kept as billed. The
    // grid's cells are the function list's, not typed.
    const double n = LeadingNumber(formkit::cell(DG1, row, 0));
    if (n < 1 || n > 2147483647.0)
        return;
    FunNo = qint64(n);
    TotPrice = LeadingMoney(formkit::cell(DG1, row, 1));
    NetAmt = LeadingMoney(formkit::cell(DG1, row, 2));
    PaidAmt = m_mode == SettleMode::Rebill ? Money() : receivedOn(db(), FunNo);
    Text1[0]->setText(TotPrice.toString());
    Text1[1]->setText((NetAmt - PaidAmt).toString());
    Text1[2]->setText(Text1[1]->text());
    Text1[3]->setText(discountRateText(LeadingMoney(formkit::cell(DG1, row, 3))));
    Text1[4]->setText(LeadingMoney(formkit::cell(DG1, row, 4)).toString());
    Text1[2]->setEnabled(true);
    DG1->setEnabled(false);
    Text1[2]->setFocus();
}

void frmFunBillReceive::Text1_Enter()
{
    // The due box shows what the pick worked out; the amount is typed and
    // read whole.
    const std::optional<Money> typed = entry::typedValue(Text1[2]);
    if (!typed)
        return;
    const Money due = entry::boxAmount(Text1[1]);
    const Money amount = *typed;
    if (amount > due) {
        Text1[2]->clear();
        return;
    }
    // A rebill changes how the whole bill was settled: nothing and a part
    // are refused here as the save refuses them.
    if (m_mode == SettleMode::Rebill && amount != due) {
        ui::msgBox(amount.isZero() ? QStringLiteral("Please put an amount above 0 ...!!!")
                                   : QStringLiteral("A rebill takes the whole bill received: %1").arg(FormatMoney(due)),
                   ui::Icon::Information, QStringLiteral("Rebill"));
        Text1[2]->setText(due.toString());
        return;
    }
    if (amount < due &&
        ui::msgBox(QStringLiteral("Do you want to receive partial amnount?"), ui::Icon::None,
                   QStringLiteral("Partial"), ui::Buttons::YesNo, ui::Answer::Yes) != ui::Answer::Yes)
        return;
    Text1[5]->setText((due - amount).toString());
    cboPayMode->setEnabled(true);
    cboPayMode->setFocus();
}

void frmFunBillReceive::cboPayMode_Click() { cmdSave->setEnabled(false); }

void frmFunBillReceive::cboPayMode_Enter()
{
    const pos::PayModeRule* m = banquetPayMode(cboPayMode->currentText());
    if (!m)
        return;
    const QString word = m->mode;
    if (m->chargeTo == pos::ChargeTo::None) {
        cmdSave->setEnabled(true);
        Label9->setVisible(false);
        cboChargeTo->setVisible(false);
        cmdSave->setFocus();
        return;
    }
    Label9->setVisible(true);
    cboChargeTo->setVisible(true);
    if (m->folioLine)
        FrameBanCon->setVisible(true);
    // An empty list leaves nothing to choose from: the box is emptied, so
    // no entry of an earlier pay mode can be charged.
    cboChargeTo->clear();
    cboChargeTo->addItems(chargeToList(db(), word));
    if (cboChargeTo->count() > 0) {
        cboChargeTo->setCurrentIndex(0);
        cboChargeTo_Click();
    }
    // Reached by the pay mode's Enter, as a key reaches it: the entry the
    // list stands on is selected, so an account typed replaces it rather
    // than joining it.
    entry::focusByKey(cboChargeTo);
}

void frmFunBillReceive::cboChargeTo_Click()
{
    lblMasterRoom2->setText(masterRoomText(db(), cboChargeTo->currentText()));
}

void frmFunBillReceive::cboChargeTo_Enter()
{
    if (!cboChargeTo->currentText().trimmed().isEmpty()) {
        cmdSave->setEnabled(true);
        cmdSave->setFocus();
    }
}

void frmFunBillReceive::cmdSave_Click()
{
    // An amount typed again after the Enter is read as the Enter reads it;
    // on a day closed meanwhile the settlement says so before anything.
    if (IsBusinessDate(db(), businessDate) && !entry::typedValue(Text1[2]))
        return;
    const bool rebill = m_mode == SettleMode::Rebill;
    // The receive holds its pay mode and Save off for the rest of the save;
    // the rebill keeps its pay mode list open until its Refresh.
    if (!rebill) {
        cboPayMode->setEnabled(false);
        cmdSave->setEnabled(false);
    }
    FunctionSettlement s;
    s.functionText = QString::number(FunNo);
    s.amountText = Text1[2]->text();
    s.payMode = cboPayMode->currentText();
    s.chargeTo = cboChargeTo->isHidden() ? QString() : cboChargeTo->currentText();
    s.date = businessDate;
    s.conference = OptConference->isChecked();
    SettlementResult r;
    {
        BusyPointer busy;
        r = settleFunctionBill(db(), m_mode, s, clerkContext());
    }
    switch (r.kind) {
    case SettlementResult::Saved:
        break;
    case SettlementResult::DayClosed:
        ui::msgBox(QStringLiteral("Date already closed.Check the date"), ui::Icon::None, QStringLiteral("Day Closed"));
        // The window starts over on the new day: a reload in place would keep
        // the picked bill's figures and its grid locked.
        if (rebill) {
            Unload();
            windows::open(QStringLiteral("frmFunBillReceive"));
        } else {
            reloadForm<frmFunBillReceive>();
        }
        return;
    case SettlementResult::NoChargeTo:
        ui::msgBox(QStringLiteral("Select chgarge to ...!!!"), ui::Icon::None, QString());
        cboChargeTo->setVisible(true);
        cboChargeTo->setFocus();
        return;
    case SettlementResult::UnknownAccount:
        ui::msgBox(QStringLiteral("Please Selest the company name properly ...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        return;
    case SettlementResult::RoomNotInHouse:
        ui::msgBox(QStringLiteral("This room has no in-house guest."), ui::Icon::Information,
                   QStringLiteral("Warning"));
        return;
    case SettlementResult::AboveDue:
        ui::msgBox(QStringLiteral("The amount is more than is due on this bill."), ui::Icon::Information,
                   QStringLiteral("Warning"));
        return;
    case SettlementResult::PartToRoom:
        ui::msgBox(QStringLiteral("A room transfer takes the whole balance: %1").arg(FormatMoney(r.due)),
                   ui::Icon::Information, QStringLiteral("Warning"));
        return;
    case SettlementResult::NoBill:
        ui::msgBox(QStringLiteral("This bill is no longer open for this settlement."), ui::Icon::Information,
                   QStringLiteral("Warning"));
        return;
    case SettlementResult::FolioClosed:
        ui::msgBox(QStringLiteral("The room's folio line of this bill is already settled."), ui::Icon::Information,
                   QStringLiteral("Warning"));
        return;
    case SettlementResult::BillChanged:
        ui::msgBox(QStringLiteral("The bill has changed since it was printed: print it again"),
                   ui::Icon::Information, QStringLiteral("Warning"));
        cmdCancel_Click();
        return;
    case SettlementResult::RebillNotWhole:
        ui::msgBox(QStringLiteral("A rebill takes the whole bill received: %1").arg(FormatMoney(r.due)),
                   ui::Icon::Information, QStringLiteral("Rebill"));
        return;
    case SettlementResult::BadAmount:
        if (rebill)
            ui::msgBox(QStringLiteral("Please put an amount above 0 ...!!!"), ui::Icon::Information,
                       QStringLiteral("Warning"));
        return;
    case SettlementResult::NotPoisa:
    case SettlementResult::UnknownPayMode:
        return;
    }
    if (rebill) {
        ui::msgBox(QStringLiteral("One bill is updated successfully"), ui::Icon::None, QStringLiteral("Rebill"));
        cmdCancel_Click();
        return;
    }
    cmdCancel->setFocus();
    ui::msgBox(QStringLiteral("Records saved successfully"), ui::Icon::None, QStringLiteral("Saved"));
    report::ReportLaunch(settledBillRequest(db(), FunNo));
}

void frmFunBillReceive::cmdCancel_Click()
{
    clrtxt(QString());
    cboPayMode->setCurrentIndex(-1);
    cboChargeTo->setCurrentIndex(-1);
    Label9->setVisible(false);
    cboChargeTo->setVisible(false);
    DG1->setEnabled(true);
    cmdSave->setEnabled(false);
    if (m_mode == SettleMode::Rebill)
        EnableDisableTxt(false);
    RefreshData();
}

frmFunReBill::frmFunReBill(QWidget* parent) : frmFunBillReceive(parent, SettleMode::Rebill) {}

}  // namespace hotel
