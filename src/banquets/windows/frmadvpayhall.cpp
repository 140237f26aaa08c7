/*
 * Takes one advance payment for a banquet booking or registration and passes it to
 * saveBanquetAdvance. The window opens up in steps: takeNumber hands over the number, Enter in the
 * amount box reveals the pay modes, a pay mode goes through choose, and for every mode but cash an
 * account or room must then be picked before Save is enabled. cmdSave_Click checks again, gathers
 * the boxes into a BanquetAdvance and answers each result with a message, printing the receipt
 * when there is one. m_mode and m_chosen carry the choice between these steps, and m_origin tells
 * the save which kind of number it is dealing with.
 */
#include "frmadvpayhall.h"

#include "funwin.h"

#include "accounts/desk/cashierentry.h"
#include "core/context.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"
#include "folio/moneyreceipt.h"
#include "desktop/windowsize.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

namespace hotel {

using namespace banquets;
using formkit::make;

BanquetAdvanceDialog::BanquetAdvanceDialog(const AdvanceOrigin& origin, QWidget* parent)
    : Form(parent), m_origin(origin)
{
    // These are the same two names the windows are registered under, so one class serves both.
    setObjectName(origin.registration ? QStringLiteral("frmadvpayhallReg") : QStringLiteral("frmadvpayhall"));
    setWindowTitle(origin.caption);
    // At the top of the main window's area, its right edge at the middle.
    setPlacement(Placement::TopEndingAtCentre);
    auto* g = new QGridLayout(this);
    Label1 = make<QLabel>(this, "Label1", QStringLiteral("Advance Booking Payment"));
    Label2 = make<QLabel>(this, "Label2", QStringLiteral("    Booking No:"));
    Label3 = make<QLabel>(this, "Label3");
    {
        QPalette white = Label3->palette();
        white.setColor(QPalette::Window, Qt::white);
        Label3->setPalette(white);
        Label3->setAutoFillBackground(true);
    }
    txtAmount = make<QLineEdit>(this, "txtAmount");
    // The advance paid, above 0 in whole poisa.
    entry::moneyBox(txtAmount, QStringLiteral("Amount"), AmountFloor::AboveZero, entry::WhenEmpty::Refused);
    Label6 = make<QLabel>(this, "Label6");
    optcash = make<QRadioButton>(this, "optcash", QStringLiteral("Cash"));
    optcredit = make<QRadioButton>(this, "optcredit", QStringLiteral("Credit Card"));
    optcomcredit = make<QRadioButton>(this, "optcomcredit", QStringLiteral("Company Credit"));
    optroomcredit = make<QRadioButton>(this, "optroomcredit", QStringLiteral("Room Credit"));
    OptBankCheque = make<QRadioButton>(this, "OptBankCheque", QStringLiteral("Bank Cheque"));
    adv = make<QCheckBox>(this, "adv", QStringLiteral("Adv"));
    part = make<QCheckBox>(this, "part", QStringLiteral("Part"));
    cbodata = make<QComboBox>(this, "cbodata");
    cboBankCheque = make<QComboBox>(this, "cboBankCheque");
    // The cheque's fields are children of this frame, so showing or hiding the frame does the same
    // for all of them.
    FrameBank = make<QFrame>(this, "FrameBank");
    Combo4 = make<QComboBox>(FrameBank, "Combo4");
    // Editable, so a bank can be typed in; the save reads the text and not a list position.
    Combo4->setEditable(true);
    txtChequeNo = make<QLineEdit>(FrameBank, "txtChequeNo");
    dtpChequeDate = formkit::dateBox(FrameBank, "dtpChequeDate");
    auto* fb = new QGridLayout(FrameBank);
    fb->addWidget(new QLabel(QStringLiteral("Bank Name :"), FrameBank), 0, 0);
    fb->addWidget(Combo4, 0, 1);
    fb->addWidget(new QLabel(QStringLiteral("Cheque No. :"), FrameBank), 1, 0);
    fb->addWidget(txtChequeNo, 1, 1);
    fb->addWidget(new QLabel(QStringLiteral("Cheque Date :"), FrameBank), 2, 0);
    fb->addWidget(dtpChequeDate, 2, 1);
    cmdSave = make<QPushButton>(this, "cmdSave", QStringLiteral("&Save"));
    cmdExit = make<QPushButton>(this, "cmdExit", QStringLiteral("&Close"));

    g->addWidget(Label1, 0, 0, 1, 4);
    g->addWidget(Label2, 1, 0);
    g->addWidget(Label3, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Amount (TK):"), this), 2, 0);
    g->addWidget(txtAmount, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Date:"), this), 2, 2);
    g->addWidget(Label6, 2, 3);
    g->addWidget(optcash, 3, 0);
    g->addWidget(adv, 3, 1);
    g->addWidget(part, 3, 2);
    g->addWidget(optcredit, 4, 0);
    g->addWidget(cbodata, 4, 1, 1, 3);
    g->addWidget(optcomcredit, 5, 0);
    g->addWidget(optroomcredit, 6, 0);
    g->addWidget(OptBankCheque, 7, 0);
    g->addWidget(cboBankCheque, 7, 1, 1, 3);
    // The frame has a fifth column to itself, which is why the window is wider only while the
    // cheque details show.
    g->addWidget(FrameBank, 1, 4, 6, 1);
    g->addWidget(cmdSave, 8, 2);
    g->addWidget(cmdExit, 8, 3);

    // Nothing can be picked before an amount is accepted: txtAmount_Enter shows the five pay
    // modes, and choose shows the ticks, account boxes and bank frame that belong to the picked
    // one.
    for (QWidget* w : std::initializer_list<QWidget*>{optcash, optcredit, optcomcredit, optroomcredit, OptBankCheque,
                                                       adv, part, cbodata, cboBankCheque, FrameBank})
        w->setVisible(false);
    cmdSave->setEnabled(false);

    formkit::onEnter(txtAmount, [this] { txtAmount_Enter(); });
    onSignal(optcash, &QRadioButton::clicked, this, [this] { ui::guarded([this] { optcash_Click(); }); });
    onSignal(optcredit, &QRadioButton::clicked, this, [this] { ui::guarded([this] { optcredit_Click(); }); });
    onSignal(optcomcredit, &QRadioButton::clicked, this, [this] { ui::guarded([this] { optcomcredit_Click(); }); });
    onSignal(optroomcredit, &QRadioButton::clicked, this, [this] { ui::guarded([this] { optroomcredit_Click(); }); });
    onSignal(OptBankCheque, &QRadioButton::clicked, this, [this] { ui::guarded([this] { OptBankCheque_Click(); }); });
    // clicked is not emitted by setChecked, so when choose or the other tick's handler clears a
    // tick in code, these handlers do not run and Save is not switched behind their back.
    onSignal(adv, &QCheckBox::clicked, this, [this] { adv_Click(); });
    onSignal(part, &QCheckBox::clicked, this, [this] { part_Click(); });
    // activated comes only from the user's own pick, so clearing and refilling the boxes in choose
    // never enables Save. Both boxes share one handler, which tells them apart by m_mode.
    onSignal(cbodata, &QComboBox::activated, this, [this] { cbodata_Click(); });
    onSignal(cboBankCheque, &QComboBox::activated, this, [this] { cbodata_Click(); });
    onClick(cmdSave, this, &BanquetAdvanceDialog::cmdSave_Click, QStringLiteral("The advance could not be saved"));
    onSignal(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
}

void BanquetAdvanceDialog::Form_Load()
{
    // Both dates start from the stored business date and not from the computer's clock. The label
    // is for display only and is not read by the save; the cheque date can be changed and is.
    const QDate today = win::storedBusinessDate();
    Label6->setText(ShortDate(today));
    dtpChequeDate->setDate(today);
}

void BanquetAdvanceDialog::takeNumber(const QString& number, const QString& host, const QString& company)
{
    // The save reads the number back from this label, so takeNumber must run before it; with the
    // label empty the clerk is told there is no booking. The host and company are only kept here
    // and passed on with the advance.
    Label3->setText(number);
    Label3->setProperty("tag", number);
    m_host = host;
    m_company = company;
}

// A number more than 0 that the ledger keeps; a number too large is named
// as such, anything else is not numeric.
bool BanquetAdvanceDialog::amountOk()
{
    if (entry::typedPeek(txtAmount))
        return true;
    // What is no number at all is told in the form's words, the box marked;
    // a number past the poisa, too large, 0 or below 0 by its kind's
    // refusal, naming the box. The text stays as typed.
    const std::optional<Money> typed = Money::parse(txtAmount->text());
    // 12.345 differs from itself rounded to the poisa, so it counts as past the poisa, while 12.30
    // does not. Text that is no number parses to nothing and leaves both flags false.
    const bool pastPoisa = typed && typed->roundToPoisa() != *typed;
    const bool negative = typed && *typed < Money();
    // "abc" passes every test here and gets the form's own message. "-5" is negative, so it skips
    // this block and is refused by typedValue below.
    if (!pastPoisa && !negative && amountFault(txtAmount->text(), AmountFloor::Any) != AmountFault::TooLarge
        && !accounts::parseAmount(txtAmount->text())) {
        ui::msgBox(QStringLiteral("Amount should be numeric."), ui::Icon::None, QStringLiteral("Error"));
        entry::focusField(txtAmount);
        return false;
    }
    return entry::typedValue(txtAmount).has_value();
}

void BanquetAdvanceDialog::txtAmount_Enter()
{
    if (!amountOk())
        return;
    // Shown once and not hidden again when the amount is later changed to a bad one, which is why
    // cmdSave_Click checks the amount itself.
    for (QWidget* w : std::initializer_list<QWidget*>{optcash, optcredit, optcomcredit, optroomcredit, OptBankCheque})
        w->setVisible(true);
}

// All five modes come through here, and each call starts the choice afresh: even clicking the same
// mode again empties its account choice, and Save is then off unless the mode is cash.
void BanquetAdvanceDialog::choose(BanquetPayMode mode)
{
    m_mode = mode;
    // Tells a picked mode from whatever m_mode held before the first click; cmdSave_Click does
    // nothing until this is set.
    m_chosen = true;
    const bool cash = mode == BanquetPayMode::Cash;
    // The ticks belong to cash, so they are cleared as well as hidden; coming back to cash starts
    // with neither set.
    if (!cash) {
        adv->setChecked(false);
        part->setChecked(false);
    }
    adv->setVisible(cash);
    part->setVisible(cash);
    const bool cheque = mode == BanquetPayMode::Cheque;
    FrameBank->setVisible(cheque);
    cboBankCheque->setVisible(cheque);
    // Emptied for every mode, cash and cheque included, because the save reads this box whatever
    // the mode; a card account picked earlier would otherwise go along with a cash advance.
    cbodata->clear();
    if (cash) {
        cbodata->setVisible(false);
    } else if (!cheque) {
        // The account box stands beside the mode that fills it; Bank Cheque
        // leaves it where it was.
        auto* g = static_cast<QGridLayout*>(layout());
        // These rows must match those the constructor gives the radio buttons: card 4, company 5,
        // room 6. The box is taken out of its old cell before it is placed in the new one.
        const int row = mode == BanquetPayMode::Card ? 4 : mode == BanquetPayMode::Company ? 5 : 6;
        g->removeWidget(cbodata);
        g->addWidget(cbodata, row, 1, 1, 3);
        cbodata->setVisible(true);
    }
    Database& d = db();
    if (mode == BanquetPayMode::Card)
        cbodata->addItems(banquetCardAccounts(d));
    else if (mode == BanquetPayMode::Company)
        cbodata->addItems(banquetCompanyAccounts(d));
    else if (mode == BanquetPayMode::Room)
        cbodata->addItems(banquetRooms(d));
    // Adding items to an empty combo box selects the first one. Without this reset the first
    // account would stand there as if the clerk had chosen it.
    cbodata->setCurrentIndex(-1);
    if (cheque) {
        cboBankCheque->clear();
        cboBankCheque->addItems(banquetChequeAccounts(d));
        cboBankCheque->setCurrentIndex(-1);
    }
    // Cash needs no account, so it can be saved at once; the other modes wait for a pick in
    // cbodata_Click.
    cmdSave->setEnabled(cash);
    // The window takes the width of what it shows now: wide with the
    // cheque's details, narrow again without them.
    formkit::fitToContents(this);
}

void BanquetAdvanceDialog::optcash_Click() { choose(BanquetPayMode::Cash); }
void BanquetAdvanceDialog::optcredit_Click() { choose(BanquetPayMode::Card); }
void BanquetAdvanceDialog::optcomcredit_Click() { choose(BanquetPayMode::Company); }
void BanquetAdvanceDialog::optroomcredit_Click() { choose(BanquetPayMode::Room); }
void BanquetAdvanceDialog::OptBankCheque_Click() { choose(BanquetPayMode::Cheque); }

void BanquetAdvanceDialog::adv_Click()
{
    // Setting one tick clears the other, but unlike radio buttons both may be empty.
    if (adv->isChecked())
        part->setChecked(false);
    cmdSave->setEnabled(adv->isChecked());
}

void BanquetAdvanceDialog::part_Click()
{
    if (part->isChecked())
        adv->setChecked(false);
    cmdSave->setEnabled(part->isChecked());
}

void BanquetAdvanceDialog::cbodata_Click()
{
    // The account box can still be on screen, emptied, when Bank Cheque follows another mode, so
    // the mode and not visibility decides which box counts.
    QComboBox* box = m_mode == BanquetPayMode::Cheque ? cboBankCheque : cbodata;
    cmdSave->setEnabled(!box->currentText().isEmpty());
    if (cmdSave->isEnabled())
        cmdSave->setFocus();
}

// Every refusal returns with the boxes as typed and Save still enabled, so the clerk can correct
// the entry and try again.
void BanquetAdvanceDialog::cmdSave_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (!m_chosen)
        return;
    // The number comes first: with none handed over, whatever the amount
    // box holds, the clerk is told there is no booking.
    if (Label3->text().trimmed().isEmpty()) {
        ui::msgBox(QStringLiteral("Booking No not found"), ui::Icon::Information, QStringLiteral("Incomplete data"));
        return;
    }
    // The amount may have been edited since Enter revealed the pay modes.
    if (!amountOk())
        return;
    // Every box is copied whatever the mode, so a cash advance also carries the cheque date; the
    // mode has to travel with them. The amount goes as the typed text, not as a parsed value.
    BanquetAdvance a;
    a.numberText = Label3->text();
    a.amountText = txtAmount->text();
    a.mode = m_mode;
    a.accountName = cbodata->currentText();
    a.chequeAccount = cboBankCheque->currentText();
    a.bankName = Combo4->currentText();
    a.chequeNo = txtChequeNo->text();
    a.chequeDate = dtpChequeDate->date();
    a.host = m_host;
    a.company = m_company;
    const BanquetAdvanceResult r = saveBanquetAdvance(db(), m_origin, a, clerkContext());
    // Each kind but Saved returns, so the code after the switch runs only for a saved advance.
    // There is no default: a new refusal kind needs its own case here, or it would fall through
    // and be reported as saved.
    switch (r.kind) {
    case BanquetAdvanceResult::NoBooking:
        ui::msgBox(QStringLiteral("Booking No not found"), ui::Icon::Information, QStringLiteral("Incomplete data"));
        return;
    case BanquetAdvanceResult::BadAmount:
        ui::msgBox(QStringLiteral("Amount should be numeric."), ui::Icon::None, QStringLiteral("Error"));
        txtAmount->setFocus();
        return;
    // The lists were read when the mode was picked, so an account can be gone, or a room's guest
    // departed, by the time of the save.
    case BanquetAdvanceResult::UnknownAccount:
        ui::msgBox(QStringLiteral("The account is no longer in the account list."), ui::Icon::Information,
                   QStringLiteral("Incomplete data"));
        return;
    case BanquetAdvanceResult::RoomNotInHouse:
        ui::msgBox(QStringLiteral("The room has no guest in house."), ui::Icon::Information,
                   QStringLiteral("Incomplete data"));
        return;
    case BanquetAdvanceResult::ReceiptsUsedUp:
        ui::msgBox(QStringLiteral("No receipt number is left for today."), ui::Icon::Information,
                   QStringLiteral("Incomplete data"));
        return;
    case BanquetAdvanceResult::Saved: break;
    }
    // Switched off before the printing and the message, so another click cannot post the same
    // advance twice. Picking a mode, tick or account enables it again for a further advance.
    cmdSave->setEnabled(false);
    // The number may be empty, in which case the advance is saved but nothing is printed.
    m_lastReceipt = r.receiptNo;
    // The receipt is printed, then the save says it is saved.
    if (!r.receiptNo.isEmpty())
        report::ReportLaunch(folio::receiptReport(r.receiptNo));
    ui::msgBox(QStringLiteral("Record has been saved successfully"), ui::Icon::None, QStringLiteral("Saved"));
}

}  // namespace hotel
