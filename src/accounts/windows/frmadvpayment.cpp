/*
 * Takes an advance payment on a booking and prints its receipt. setBooking supplies the booking
 * number and room key; Enter in the amount box reveals the pay modes; choose() sets up the lists
 * and boxes for the mode clicked; cmdSave_Click gathers the entries into an AdvanceInput, has
 * accounts::saveAdvance store it and launches the receipt. m_mode and m_chosen carry the choice
 * from the click to the save, and m_roomKey ties the window to its booking. Whether Save is
 * enabled is reset by choose() and then follows the tick boxes or the list of that mode.
 */
#include "frmadvpayment.h"
#include "core/businessdate.h"

#include "ledgerpieces.h"
#include "accounts/desk/cashierentry.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/windowinstance.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"
#include "folio/moneyreceipt.h"
#include "desktop/windowsize.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace hotel {

using accounts::AdvanceMode;
using accounts::AdvanceResult;
using namespace formkit;
using namespace accounts::pieces;

frmadvpayment::frmadvpayment(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmadvpayment"));
    setWindowTitle(QStringLiteral("Advance Payment (Reservation)"));
    txtAmount = make<QLineEdit>(this, "txtAmount");
    entry::moneyBox(txtAmount, QStringLiteral("Amount"), AmountFloor::AboveZero);
    Label3 = make<QLabel>(this, "Label3");
    Label6 = make<QLabel>(this, "Label6");
    optcash = make<QRadioButton>(this, "optcash", QStringLiteral("Cash"));
    optcredit = make<QRadioButton>(this, "optcredit", QStringLiteral("Credit Card"));
    optcomcredit = make<QRadioButton>(this, "optcomcredit", QStringLiteral("Company Credit"));
    optroomcredit = make<QRadioButton>(this, "optroomcredit", QStringLiteral("Room Credit"));
    OptBankCheque = make<QRadioButton>(this, "OptBankCheque", QStringLiteral("Bank Cheque"));
    OptbKash = make<QRadioButton>(this, "OptbKash", QStringLiteral("M-Banking"));
    adv = make<QCheckBox>(this, "adv", QStringLiteral("Adv"));
    part = make<QCheckBox>(this, "part", QStringLiteral("Part"));
    cbodata = make<QComboBox>(this, "cbodata");
    cboBankCheque = make<QComboBox>(this, "cboBankCheque");
    FrameBank = make<QGroupBox>(this, "FrameBank");
    txtChequeNo = make<QLineEdit>(FrameBank, "txtChequeNo");
    txtBankName = make<QLineEdit>(FrameBank, "txtBankName");
    dtpChequeDate = make<QDateEdit>(FrameBank, "dtpChequeDate");
    auto* fb = new QGridLayout(FrameBank);
    fb->addWidget(new QLabel(QStringLiteral("Cheque No. :"), FrameBank), 0, 0);
    fb->addWidget(txtChequeNo, 0, 1);
    fb->addWidget(new QLabel(QStringLiteral("Bank Name :"), FrameBank), 1, 0);
    fb->addWidget(txtBankName, 1, 1);
    fb->addWidget(new QLabel(QStringLiteral("Cheque Date :"), FrameBank), 2, 0);
    fb->addWidget(dtpChequeDate, 2, 1);
    txtrem = make<QLineEdit>(this, "txtrem");
    cmdSave = make<QPushButton>(this, "cmdSave", QStringLiteral("&Save"));
    cmdExit = make<QPushButton>(this, "cmdExit", QStringLiteral("&Close"));

    auto* g = new QGridLayout(this);
    g->addWidget(heading(QStringLiteral("Advance Booking Payment"), this), 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Booking No:"), this), 1, 0);
    g->addWidget(Label3, 1, 1);
    g->addWidget(Label6, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Amount (TK):"), this), 2, 0);
    g->addWidget(txtAmount, 2, 1);
    int c = 0;
    // Three modes to a row, starting at grid row 3: OptBankCheque, with c = 4, lands at row 3 + 4
    // / 3 = 4, column 4 % 3 = 1. The six fill rows 3 and 4, and the tick boxes follow on row 5.
    for (QRadioButton* o : {optcash, optcredit, optcomcredit, optroomcredit, OptBankCheque, OptbKash}) {
        g->addWidget(o, 3 + c / 3, c % 3);
        ++c;
    }
    g->addWidget(adv, 5, 0);
    g->addWidget(part, 5, 1);
    g->addWidget(cbodata, 6, 0, 1, 2);
    g->addWidget(cboBankCheque, 6, 2, 1, 2);
    g->addWidget(FrameBank, 7, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("M/R No. :"), this), 8, 0);
    g->addWidget(txtrem, 8, 1);
    g->addWidget(cmdSave, 9, 2);
    g->addWidget(cmdExit, 9, 3);
    // Everything that comes and goes keeps its place held, and the room a
    // wider window or a shown frame gives goes below and beside the boxes:
    // the pay modes stand where they first showed whatever is shown or hidden
    // after them, so a click meant for one never lands on another.
    for (QWidget* w : std::initializer_list<QWidget*>{optcash, optcredit, optcomcredit, optroomcredit, OptBankCheque,
                                                      OptbKash, adv, part, cbodata, cboBankCheque, FrameBank}) {
        // By default Qt gives a hidden widget's space to its neighbours. sizePolicy() returns a
        // copy, so the changed policy has to be set back to take effect.
        QSizePolicy keep = w->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        w->setSizePolicy(keep);
    }
    // A list's width is its own, not its entries': refilled for another mode
    // it moves no column.
    for (QComboBox* list : {cbodata, cboBankCheque}) {
        // Under this policy the width comes from the minimum length of 24 characters plus room for
        // an icon, and the items are not measured.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(24);
    }
    // Row 11 and column 4 hold no widget; as the only ones with a stretch factor they soak up the
    // spare room.
    g->setRowStretch(11, 1);
    g->setColumnStretch(4, 1);

    // Only the amount's Enter does more than move the focus, so it alone among these four goes
    // through ui::guarded.
    onEnter(txtAmount, [this] { ui::guarded([this] { txtAmount_KeyDown(); }); });
    onEnter(txtrem, [this] { txtrem_KeyPress(); });
    onEnter(cbodata, [this] { txtrem->setFocus(); });
    onEnter(cboBankCheque, [this] { txtrem->setFocus(); });
    onSignal(optcash, &QRadioButton::clicked, this, guardedCall(this, &frmadvpayment::optcash_Click));
    onSignal(optcredit, &QRadioButton::clicked, this, guardedCall(this, &frmadvpayment::optcredit_Click));
    onSignal(optcomcredit, &QRadioButton::clicked, this, guardedCall(this, &frmadvpayment::optcomcredit_Click));
    onSignal(optroomcredit, &QRadioButton::clicked, this, guardedCall(this, &frmadvpayment::optroomcredit_Click));
    onSignal(OptBankCheque, &QRadioButton::clicked, this, guardedCall(this, &frmadvpayment::OptBankCheque_Click));
    onSignal(OptbKash, &QRadioButton::clicked, this, guardedCall(this, &frmadvpayment::OptbKash_Click));
    // clicked comes from the user's act and not from setChecked, so the two boxes can untick each
    // other in code without setting off the other's handler.
    onSignal(adv, &QCheckBox::clicked, this, [this] { adv_Click(); });
    onSignal(part, &QCheckBox::clicked, this, [this] { part_Click(); });
    // Unlike clicked, currentTextChanged also fires for changes made in code, which is why
    // fillList blocks the signals while it refills a list.
    onSignal(cbodata, &QComboBox::currentTextChanged, this, [this] { cbodata_Click(); });
    onSignal(cboBankCheque, &QComboBox::currentTextChanged, this, [this] { cboBankCheque_Click(); });
    onClick(cmdSave, this, &frmadvpayment::cmdSave_Click, QStringLiteral("The advance could not be saved"));
    onClick(cmdExit, this, &frmadvpayment::cmdExit_Click);
}

void frmadvpayment::Form_Load()
{
    move(133, 80);   // 2000 x 1200 twips
    Label6->setText(LongDate(storedBusinessDate(db(), G().BusinessDate)));
    // The pay modes stay hidden until txtAmount_KeyDown has accepted an amount, so the amount
    // comes before the choice of mode.
    showOptions(false);
    for (QWidget* w : std::initializer_list<QWidget*>{adv, part, cbodata, cboBankCheque, FrameBank})
        w->hide();
    cmdSave->setEnabled(false);
}

// Has to run before a save: cmdSave_Click refuses an empty booking number, and receiptGuest
// compares the key with the booking form's to see whether that form still shows this booking.
void frmadvpayment::setBooking(const QString& regno, const QString& roomKey)
{
    Label3->setText(regno);
    m_roomKey = roomKey;
    Label3->setProperty("Tag", roomKey);
}

void frmadvpayment::showOptions(bool on)
{
    for (QRadioButton* o : {optcash, optcredit, optcomcredit, optroomcredit, OptBankCheque, OptbKash})
        o->setVisible(on);
}

// A number more than 0 that the ledger keeps; a number too large is named
// as such, anything else is not numeric.
bool frmadvpayment::amountOk()
{
    // A number with more than two decimals is refused naming the box, below.
    const std::optional<Money> typed = Money::parse(txtAmount->text());
    // Rounding changes only a figure finer than two decimals: 10.505 differs from its rounded
    // value and is past poisa, 10.50 does not.
    const bool pastPoisa = typed && typed->roundToPoisa() != *typed;
    // The general message needs all three to hold: not too fine, not too large and not readable as
    // an amount. A text such as abc meets them; 10.505 or an oversized figure skips the message
    // and is left to typedValue at the end, so that one entry does not get two refusals.
    if (!pastPoisa && amountFault(txtAmount->text(), AmountFloor::Any) != AmountFault::TooLarge
        && !accounts::parseAmount(txtAmount->text())) {
        ui::msgBox(QStringLiteral("Amount should be numeric."), ui::Icon::None, QStringLiteral("Error"));
        // The words name no box: the box is marked, its text kept.
        entry::focusField(txtAmount);
        return false;
    }
    // The box's own floor, AboveZero as given to moneyBox in the constructor, counts here; the
    // size test above asks with the floor Any.
    return entry::typedValue(txtAmount).has_value();
}

void frmadvpayment::txtAmount_KeyDown()
{
    if (!amountOk())
        return;
    // Once shown, the modes stay shown even if the amount is later changed to something refused,
    // so cmdSave_Click has to test the amount again.
    showOptions(true);
}

// Refills a list without running its change handler. The first item added to an empty,
// non-editable combo box becomes current by itself, so with signals on, Save would be enabled by
// an entry nobody picked. Index -1 then leaves nothing selected and currentText() empty.
void frmadvpayment::fillList(QComboBox* box, const QStringList& items)
{
    box->blockSignals(true);
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->blockSignals(false);
}

// Records the mode and brings the tick boxes, cheque frame, lists, window width and Save button
// into line with it. The six mode buttons all end up here, also when the mode already chosen is
// clicked again.
void frmadvpayment::choose(AdvanceMode m)
{
    m_mode = m;
    // m_mode starts out as Cash, so only this flag tells a cash payment that was chosen from no
    // choice at all. It is not reset afterwards.
    m_chosen = true;
    const bool cash = m == AdvanceMode::Cash;
    adv->setVisible(cash);
    part->setVisible(cash);
    if (!cash) {
        adv->setChecked(false);
        part->setChecked(false);
    }
    FrameBank->setVisible(m == AdvanceMode::Cheque);
    const bool listMode = m == AdvanceMode::Card || m == AdvanceMode::Company || m == AdvanceMode::Room;
    // Cheque and M-Banking pass this by, as their branch of the switch shows cboBankCheque itself
    // once it is filled.
    if (cash || listMode) {
        cboBankCheque->hide();
        cbodata->setVisible(listMode);
    }
    // At 15 twips to the pixel, 10290 / 15 = 686 and 6570 / 15 = 438. Only the width depends on
    // the mode; the current height is passed back.
    formkit::resizeWindow(this, QSize(m == AdvanceMode::Cheque ? 686 : 438, height()));  // 10290 or 6570 twips
    // Cash needs no account, so Save is ready at once. Card, company and room wait until an entry
    // is picked, since fillList leaves none selected; cheque and M-Banking wait for
    // cboBankCheque_Click below. This line has to come before the switch or it would undo that
    // call.
    cmdSave->setEnabled(cash);
    switch (m) {
    // The list is read from the database at the click, so clicking the same mode again refreshes
    // it and drops the entry picked before.
    case AdvanceMode::Card: fillList(cbodata, accounts::advanceCardNames(db())); break;
    case AdvanceMode::Company: fillList(cbodata, accounts::advanceCompanyNames(db())); break;
    case AdvanceMode::Room: fillList(cbodata, accounts::advanceRooms(db())); break;
    case AdvanceMode::Cheque:
    case AdvanceMode::MBanking: {
        const QStringList names = m == AdvanceMode::Cheque ? accounts::advanceChequeAccounts(db())
                                                           : accounts::advanceMBankingAccounts(db());
        // An empty result leaves the list as it was.
        if (!names.isEmpty()) {
            fillList(cboBankCheque, names);
            // Here, unlike the three lists above, the first account is preselected. Signals are on
            // again after fillList, so the handler can already run from this line.
            cboBankCheque->setCurrentIndex(0);
        }
        cboBankCheque->show();
        cboBankCheque->setFocus();
        // Called directly as well, because an unchanged list sends no signal and Save was turned
        // off above.
        cboBankCheque_Click();
        break;
    }
    case AdvanceMode::Cash: break;
    }
}

void frmadvpayment::optcash_Click() { choose(AdvanceMode::Cash); }
void frmadvpayment::optcredit_Click() { choose(AdvanceMode::Card); }
void frmadvpayment::optcomcredit_Click() { choose(AdvanceMode::Company); }
void frmadvpayment::optroomcredit_Click() { choose(AdvanceMode::Room); }
void frmadvpayment::OptBankCheque_Click() { choose(AdvanceMode::Cheque); }
void frmadvpayment::OptbKash_Click() { choose(AdvanceMode::MBanking); }

// adv and part exclude each other but, unlike radio buttons, may both be off. Save follows the box
// just clicked, so unticking it turns Save off.
void frmadvpayment::adv_Click()
{
    if (adv->isChecked())
        part->setChecked(false);
    cmdSave->setEnabled(adv->isChecked());
}

void frmadvpayment::part_Click()
{
    if (part->isChecked())
        adv->setChecked(false);
    cmdSave->setEnabled(part->isChecked());
}

// An empty text means that no entry is selected, as right after fillList.
void frmadvpayment::cbodata_Click() { cmdSave->setEnabled(!cbodata->currentText().isEmpty()); }
void frmadvpayment::cboBankCheque_Click() { cmdSave->setEnabled(!cboBankCheque->currentText().isEmpty()); }

void frmadvpayment::txtrem_KeyPress()
{
    // A disabled widget cannot take the focus in Qt, so Enter moves on to Close while Save is off.
    if (cmdSave->isEnabled())
        cmdSave->setFocus();
    else
        cmdExit->setFocus();
}

// The receipt's guest, company and room are the booking form's as it shows
// them at the save, while it still shows the booking this window was opened
// for; once it has moved on to another booking, been cleared or closed, they
// are the booking's as stored, so that the receipt never names another
// booking's guest, nor none, beside this booking's key.
std::optional<accounts::BookingGuest> frmadvpayment::receiptGuest()
{
    // The booking form and its boxes are found by object name at run time. If a name is changed
    // over there, the compiler does not notice: the lookup gives null and the receipt falls back
    // to the stored guest.
    QWidget* w = windows::instanceOf(QStringLiteral("frmhotel1"));
    const auto* regno = w ? w->findChild<QLineEdit*>(QStringLiteral("txtregno")) : nullptr;
    // The test for an empty key matters because a missing tag property also reads as an empty
    // string, and the two would then count as the same booking.
    if (regno && !m_roomKey.isEmpty() && regno->property("tag").toString() == m_roomKey) {
        const auto* title = w->findChild<QComboBox*>(QStringLiteral("cboTitle"));
        const auto* first = w->findChild<QLineEdit*>(QStringLiteral("txtFName"));
        const auto* last = w->findChild<QLineEdit*>(QStringLiteral("txtLName"));
        const auto* company = w->findChild<QComboBox*>(QStringLiteral("txtCompany"));
        auto* room = w->findChild<QLineEdit*>(QStringLiteral("txtRoomNo"));
        // Either all five boxes are found or none is used, so details on screen are not mixed with
        // stored ones.
        if (title && first && last && company && room) {
            // A refused room number ends the save instead of falling back to the stored booking,
            // as the form does show this booking and its box needs correcting.
            const std::optional<qint64> roomNo = entry::typedWhole(room);
            if (!roomNo)
                return std::nullopt;
            return accounts::BookingGuest{title->currentText(), first->text(), last->text(), company->currentText(),
                                          QString::number(*roomNo)};
        }
    }
    return accounts::bookingGuest(db(), m_roomKey);
}

void frmadvpayment::cmdSave_Click()
{
    // Without this the initial value of m_mode would pass for a chosen cash payment.
    if (!m_chosen)
        return;
    // A day closed meanwhile is said before a box typed wrongly.
    if (!ui::dayStillOpen())
        return;
    // The booking is asked for before the amount.
    if (Label3->text().trimmed().isEmpty()) {
        ui::msgBox(QStringLiteral("Booking No not found"), ui::Icon::Information, QStringLiteral("Incomplete data"));
        return;
    }
    // Tested again, since the amount can be edited after Enter has revealed the modes.
    if (!amountOk())
        return;
    accounts::AdvanceInput in;
    in.bookingNo = Label3->text();
    in.roomKey = m_roomKey;
    // The text is handed over and not a Money value, so saveAdvance reads it itself and can still
    // answer BadAmount below.
    in.amountText = txtAmount->text();
    in.mode = m_mode;
    // Four modes name an account, from cbodata or cboBankCheque, and Room gives a room number
    // instead. Cash sets neither field.
    if (m_mode == AdvanceMode::Card || m_mode == AdvanceMode::Company)
        in.accountName = cbodata->currentText();
    else if (m_mode == AdvanceMode::Cheque || m_mode == AdvanceMode::MBanking)
        in.accountName = cboBankCheque->currentText();
    else if (m_mode == AdvanceMode::Room)
        in.payingRoom = int(entry::shownWhole(cbodata));
    in.mrNo = txtrem->text();
    const std::optional<accounts::BookingGuest> guest = receiptGuest();
    if (!guest)
        return;  // the booking form's room box refused what it holds, naming it
    in.guestTitle = guest->title;
    in.firstName = guest->firstName;
    in.lastName = guest->lastName;
    in.company = guest->company;
    in.roomNo = guest->roomNo;

    // Each refusal below returns with the entries still in place, so they can be corrected and
    // saved again. Only Saved gets past the switch to the receipt.
    const AdvanceResult r = accounts::saveAdvance(db(), in);
    switch (r.kind) {
    case AdvanceResult::NoBooking:
        ui::msgBox(QStringLiteral("Booking No not found"), ui::Icon::Information, QStringLiteral("Incomplete data"));
        return;
    case AdvanceResult::BadAmount:
        ui::msgBox(QStringLiteral("Amount should be numeric."), ui::Icon::None, QStringLiteral("Error"));
        txtAmount->setFocus();
        return;
    case AdvanceResult::UnknownAccount:
        ui::msgBox(QStringLiteral("The account \"%1\" is not in the city ledger. Nothing was saved.").arg(in.accountName),
                   ui::Icon::Critical, QStringLiteral("Error"));
        return;
    case AdvanceResult::RoomNotInHouse:
        ui::msgBox(QStringLiteral("Room %1 has no guest in house any more. Nothing was saved.").arg(in.payingRoom),
                   ui::Icon::Critical, QStringLiteral("Error"));
        return;
    case AdvanceResult::ReceiptsUsedUp:
        ui::msgBox(QStringLiteral("Today's money receipt numbers are used up. Nothing was saved."), ui::Icon::Critical,
                   QStringLiteral("Error"));
        return;
    case AdvanceResult::Saved: break;
    }
    // An empty receipt number means there is nothing to print; the saved message still appears.
    if (!r.receiptNo.isEmpty()) {
        report::ReportRequest receipt = folio::receiptReport(r.receiptNo);
        // Replaces the template the request came with by the one for advances.
        receipt.templateName = accounts::advanceReceiptTemplate();
        launch(receipt);
    }
    cbodata->hide();
    // Keeps a second click from storing the same advance twice; choosing a mode again starts the
    // next entry.
    cmdSave->setEnabled(false);
    ui::msgBox(QStringLiteral("Record has been saved successfully"), ui::Icon::None, QStringLiteral("Saved"));
}

void frmadvpayment::cmdExit_Click()
{
    // The reservation form's Update comes back once the advance window is closed.
    if (QWidget* booking = windows::instanceOf(QStringLiteral("frmhotel1")))
        if (auto* update = booking->findChild<QWidget*>(QStringLiteral("cmdUpdate")))
            update->setEnabled(true);
    Unload();
}

}  // namespace hotel
