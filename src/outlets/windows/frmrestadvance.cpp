/*
 * Drives one booking form through two ways of working: New proposes a number and opens Save, while
 * Modify opens the list, whose picked line is then updated, refunded or cancelled. The label
 * lblRestAdvPayId ties the steps together: number() reads the booking from it, and an empty label
 * means that nothing is selected. The buttons collect the boxes with gather(), hand them to the
 * booking functions and turn the returned kind into a message. BookingStatus holds the status
 * apart from the two radio buttons, so code that sets the buttons must set it too. startAfresh()
 * is the common way back to the opening state.
 */
#include "frmrestadvance.h"

#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/linepick.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"
#include "boxtitles.h"
#include "desktop/options.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace hotel {

using namespace outlets;

// The box must be a QPlainTextEdit or a QLineEdit, as the form's constructor makes it; the second
// cast is used without a test, so a box of a third type needs a branch of its own here and in
// setBookingNoteText.
QString bookingNoteText(const QWidget* box)
{
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(box))
        return area->toPlainText();
    return qobject_cast<const QLineEdit*>(box)->text();
}

void setBookingNoteText(QWidget* box, const QString& text)
{
    if (auto* area = qobject_cast<QPlainTextEdit*>(box))
        return area->setPlainText(text);
    qobject_cast<QLineEdit*>(box)->setText(text);
}

// Only a reference to the outlet is kept, so the Outlet must outlive the window. What differs
// between desks (captions, pay modes, note boxes, company list) is read from outlet.bookings while
// the boxes are built.
TableBookingWindow::TableBookingWindow(const Outlet& outlet) : m_outlet(outlet)
{
    setObjectName(required(outlet.bookings).window);
    setWindowTitle(required(outlet.bookings).caption);
    resize(773, 490);
    setPlacement(Placement::TopLeft);
    auto edit = [this](const char* name) { return formkit::line(this, name); };
    auto button = [this](const char* name, const QString& caption) { return formkit::button(this, name, caption); };
    auto date = [this](const char* name) { return formkit::dateBox(this, name); };
    lblRestAdvPayId = formkit::label(this, "lblRestAdvPayId");
    dtpToday = date("dtpToday");
    dtpBookingDate = date("dtpBookingDate");
    txtTableNo = edit("txtTableNo");
    txtTime = edit("txtTime");
    txtGuestName = edit("txtGuestName");
    txtCompany = formkit::combo(this, "txtCompany", true);
    // A desk whose company box is typed into alone shows no list to open.
    if (!required(outlet.bookings).companyList)
        txtCompany->setStyleSheet(QStringLiteral("QComboBox::drop-down { width: 0px; border: 0px; }"));
    txtAdvancePayment = edit("txtAdvancePayment");
    // The advance paid, in whole poisa (0: a booking without one).
    entry::moneyBox(txtAdvancePayment, QStringLiteral("Advance Payment"), AmountFloor::ZeroOrMore);
    cboPay = formkit::make<QComboBox>(this, "cboPay");
    cboPay->addItems(required(outlet.bookings).payModes);
    cboPay->setCurrentIndex(-1);
    cbocharge = formkit::make<QComboBox>(this, "cbocharge");
    lblCharge = formkit::label(this, "lblCharge", QStringLiteral("Charge to"));
    OptTentative = formkit::make<QRadioButton>(this, "OptTentative");
    OptTentative->setText(QStringLiteral("Tentative"));
    OptConfirm = formkit::make<QRadioButton>(this, "OptConfirm");
    OptConfirm->setText(QStringLiteral("Confirm"));
    // A multi-line box is three lines high; Tab leaves it as every text area.
    auto note = [this, multi = required(outlet.bookings).multiLineNotes](const char* name) -> QWidget* {
        if (!multi)
            return formkit::line(this, name);
        auto* area = formkit::make<QPlainTextEdit>(this, name);
        area->setTabChangesFocus(true);
        const int lines = 3;
        // The height is three text lines plus the frame and the document margin, each counted at
        // top and bottom. With a line spacing of 16, a frame of 1 and a margin of 4 that is 48 + 2
        // + 8 = 58 pixels.
        area->setFixedHeight(area->fontMetrics().lineSpacing() * lines + 2 * area->frameWidth()
                             + int(2 * area->document()->documentMargin()));
        return area;
    };
    txtMenuDetails = note("txtMenuDetails");
    txtRemarks = note("txtRemarks");
    lstBooking = formkit::make<QListWidget>(this, "lstBooking");
    cmdNew = button("cmdNew", QStringLiteral("&New"));
    cmdSave = button("cmdSave", QStringLiteral("&Save"));
    cmdModify = button("cmdModify", QStringLiteral("&Modify"));
    cmdUpdate = button("cmdUpdate", QStringLiteral("&Update"));
    cmdBookingCancel = button("cmdBookingCancel", QStringLiteral("&Booking Cancel"));
    cmdAdvanceRefund = button("cmdAdvanceRefund", QStringLiteral("Advance &Refund"));
    cmdpreview = button("cmdpreview", QStringLiteral("&Preview"));
    cmdClose = button("cmdClose", QStringLiteral("&Close"));

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(required(outlet.bookings).heading, this), 0, 0, 1, 4);
    g->addWidget(lblRestAdvPayId, 1, 1);
    const std::pair<const char*, QWidget*> fields[] = {
        {"Today", dtpToday},           {"Booking Date", dtpBookingDate},     {"Table Number", txtTableNo},
        {"Start To End Time", txtTime}, {"Host/Guest Name", txtGuestName},   {"Company Name", txtCompany},
        {"Advance Payment", txtAdvancePayment}, {"Mode of Payment", cboPay}, {"Details", txtMenuDetails},
        {"Remarks", txtRemarks}};
    // row counts on through the rest of the layout, so a field added to the table above moves
    // everything below it without further changes.
    int row = 2;
    for (const auto& [caption, w] : fields) {
        auto* l = new QLabel(QString::fromLatin1(caption), this);
        g->addWidget(l, row, 0);
        g->addWidget(w, row++, 1);
        // A desk whose bookings take no pay mode shows no pay-mode box.
        if (w == cboPay && required(outlet.bookings).payModes.isEmpty()) {
            // Only the caption and the box are hidden. The grid row stays counted, so the rows
            // after it keep their numbers at every desk.
            l->setVisible(false);
            cboPay->setVisible(false);
        }
    }
    g->addWidget(lblCharge, row, 0);
    g->addWidget(cbocharge, row++, 1);
    g->addWidget(new QLabel(QStringLiteral("Reservation Status"), this), row, 0);
    auto* status = new QHBoxLayout;
    status->addWidget(OptTentative);
    status->addWidget(OptConfirm);
    g->addLayout(status, row++, 1);
    g->addWidget(new QLabel(required(outlet.bookings).listLabel, this), 1, 2, 1, 2);
    // The list spans every field row beside it. The ten fields take rows 2 to 11, the charge box
    // 12 and the status 13, so row is 14 here and the span is 14 - 2 = 12 rows; the buttons then
    // go in row 14.
    g->addWidget(lstBooking, 2, 2, row - 2, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNew, cmdSave, cmdModify, cmdUpdate, cmdBookingCancel, cmdAdvanceRefund, cmdpreview, cmdClose})
        buttons->addWidget(b);
    g->addLayout(buttons, row, 0, 1, 4);

    // The order in which Enter walks the boxes. Without pay modes the advance leads straight to
    // OptTentative, because cboPay is hidden there. Leaving cboPay also runs cboPay_LostFocus,
    // which may send the focus to cbocharge or back to cboPay instead of the target named here.
    const std::pair<QWidget*, QWidget*> enter[] = {
        {dtpBookingDate, txtTableNo}, {txtTableNo, txtTime},       {txtTime, txtGuestName},
        {txtGuestName, txtCompany},   {txtCompany, txtAdvancePayment},
        {txtAdvancePayment, required(outlet.bookings).payModes.isEmpty() ? static_cast<QWidget*>(OptTentative) : cboPay},
        {cboPay, OptTentative},       {cbocharge, OptTentative},   {OptTentative, txtRemarks}};
    for (const auto& [from, to] : enter)
        formkit::onEnter(from, [to] { to->setFocus(); }, formkit::asField);
    // Enter in Details does nothing, in a multi-line box too: no new line.
    formkit::onEnter(txtMenuDetails, [] {}, formkit::asField);
    // Save is enabled after New and disabled after Modify, so its state tells which of the two
    // buttons ends the entry.
    formkit::onEnter(txtRemarks, [this] { (cmdSave->isEnabled() ? cmdSave : cmdUpdate)->setFocus(); }, formkit::asField);
    formkit::onFocus(cboPay, [this] { cboPay_GotFocus(); }, formkit::asField);
    formkit::onLeave(cboPay, [this] { cboPay_LostFocus(); }, formkit::asField);
    formkit::onLeave(dtpBookingDate, [this] { dtpBookingDate_LostFocus(); }, formkit::asField);
    // Qt emits clicked for the user's action and not for setChecked, so startAfresh and
    // prcShowBooking assign BookingStatus themselves when they select a button.
    onSignal(OptTentative, &QRadioButton::clicked, this, [this] { BookingStatus = QStringLiteral("Tentative"); });
    onSignal(OptConfirm, &QRadioButton::clicked, this, [this] { BookingStatus = QStringLiteral("Confirm"); });
    // A line reached by the arrow keys shows its booking as a clicked one
    // does: the highlighted line is the booking the buttons act on.
    formkit::onPick(lstBooking, [this] { ui::guarded([this] { lstBooking_Click(); }); });
    onClick(cmdNew, this, &TableBookingWindow::cmdNew_Click);
    onClick(cmdSave, this, &TableBookingWindow::cmdSave_Click);
    onClick(cmdModify, this, &TableBookingWindow::cmdModify_Click);
    onClick(cmdUpdate, this, &TableBookingWindow::cmdUpdate_Click);
    onClick(cmdAdvanceRefund, this, &TableBookingWindow::cmdAdvanceRefund_Click);
    onClick(cmdBookingCancel, this, &TableBookingWindow::cmdBookingCancel_Click);
    onClick(cmdpreview, this, &TableBookingWindow::cmdpreview_Click);
    onClick(cmdClose, this, &TableBookingWindow::cmdClose_Click);
}

void TableBookingWindow::Form_Load() { startAfresh(); }

// As the window opens: the lists read again, everything entered dropped.
void TableBookingWindow::startAfresh()
{
    // Update, Advance Refund and Booking Cancel test this label for emptiness, so clearing it is
    // what drops the booking in hand.
    lblRestAdvPayId->clear();
    formkit::clearList(txtCompany);
    cbocharge->clear();
    cbocharge->setVisible(false);
    lblCharge->setVisible(false);
    // prcClearEntry leaves cboPay alone, so the pay mode is reset here.
    cboPay->setCurrentIndex(-1);
    prcFillLists();
    prcClearEntry();
    prcEnableEntry(false);
    // The status is set after prcClearEntry, which unselects both radio buttons; set before it,
    // the form would open with neither of them selected.
    BookingStatus = QStringLiteral("Tentative");
    OptTentative->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(cmdSave), static_cast<QWidget*>(cmdUpdate), static_cast<QWidget*>(lstBooking),
                       static_cast<QWidget*>(cmdBookingCancel), static_cast<QWidget*>(cmdAdvanceRefund)})
        w->setEnabled(false);
}

qint64 TableBookingWindow::number() const { return entry::shownWhole(lblRestAdvPayId); }

void TableBookingWindow::prcFillLists()
{
    lstBooking->clear();
    lstBooking->addItems(bookingListLines(db(), m_outlet));
    // No line current: the focus reaching the list (Modify) picks none.
    lstBooking->setCurrentIndex(QModelIndex());
    // Where the desk has no company list the box stays without entries and the query is not run.
    if (!required(m_outlet.bookings).companyList)
        return;
    // The names are appended to what the box holds. startAfresh empties it beforehand; a call
    // without that would list each company twice.
    const RecordSet rs = db().query(QStringLiteral("SELECT DISTINCT FullName FROM MKTVendors ORDER BY FullName"));
    for (int i = 0; i < rs.rowCount(); ++i)
        txtCompany->addItem(variantText(rs.at(i, "FullName")));
    // Qt makes the first item added to an empty combo box the current one, so the selection is
    // taken back and no company is chosen for the clerk.
    txtCompany->setCurrentIndex(-1);
}

// Switches the boxes a clerk fills in. dtpToday and cbocharge are not among them: the first is
// left as it is, and the second is governed by being shown or hidden in prcChargeToList.
void TableBookingWindow::prcEnableEntry(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{dtpBookingDate, txtTableNo, txtTime, txtGuestName, txtCompany,
                                                      txtAdvancePayment, txtMenuDetails, txtRemarks, cboPay,
                                                      OptTentative, OptConfirm})
        w->setEnabled(on);
}

void TableBookingWindow::prcClearEntry()
{
    // The same date goes into the box and into m_todaySet, so that gather() can tell a changed
    // date from an untouched one. Cleared on 10 June and left alone, the booking's today is not
    // filled in; moved to 12 June, it becomes 12 June. Setting the box without this field would
    // make the date count as the clerk's choice.
    m_todaySet = G().BusinessDate;
    dtpToday->setDate(m_todaySet);
    dtpBookingDate->setDate(G().BusinessDate);
    for (QLineEdit* e : {txtTableNo, txtTime, txtGuestName, txtAdvancePayment})
        e->clear();
    setBookingNoteText(txtRemarks, {});
    formkit::emptyList(txtCompany);
    setBookingNoteText(txtMenuDetails, QStringLiteral("N/A"));
    // Both unselected; BookingStatus keeps what it held.
    formkit::clearOptions({OptTentative, OptConfirm});
}

void TableBookingWindow::cmdNew_Click()
{
    // This number is a proposal for display. gather() does not carry it, and cmdSave_Click
    // replaces it with the number that saveBooking returns.
    lblRestAdvPayId->setText(bookingNumberText(nextBookingPreview(db(), m_outlet)));
    cmdSave->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(cmdUpdate), static_cast<QWidget*>(lstBooking),
                       static_cast<QWidget*>(cmdBookingCancel), static_cast<QWidget*>(cmdAdvanceRefund)})
        w->setEnabled(false);
    // The boxes are enabled before the focus is set, since Qt gives no focus to a disabled widget.
    prcEnableEntry(true);
    prcClearEntry();
    dtpBookingDate->setFocus();
}

// Collects the boxes for both Save and Update. The booking's number is not part of it: Update
// passes number() separately, and Save gets its number from the result.
Booking TableBookingWindow::gather() const
{
    Booking b;
    b.bookingDate = dtpBookingDate->date();
    // The ledger date the clerk chose; left as the fields were cleared to,
    // the save's own business date, not the day the window showed then.
    if (dtpToday->date() != m_todaySet)
        b.today = dtpToday->date();
    b.table = txtTableNo->text();
    b.time = txtTime->text();
    b.guestName = txtGuestName->text();
    b.company = txtCompany->currentText();
    // The advance travels as typed text. A text the store cannot take comes back as NotAnAdvance,
    // which advanceRefused turns into a message.
    b.advanceText = txtAdvancePayment->text();
    b.status = BookingStatus;
    b.remarks = bookingNoteText(txtRemarks);
    b.payMode = cboPay->currentText();
    b.chargeTo = cbocharge->currentText();
    return b;
}

// Each refusal returns before startAfresh, so the entry stays in the boxes for correction; the
// form is emptied only after a save that went through.
void TableBookingWindow::cmdSave_Click()
{
    // A day closed meanwhile is said before anything else.
    if (!ui::dayStillOpen())
        return;
    const Booking b = gather();
    if (const auto refusal = checkBookingEntries(b)) {
        ui::msgBox(refusal->message, ui::Icon::Information, kWarning);
        // refusal->focus is matched against the object names given to the boxes in the
        // constructor. Renaming a box there without changing the check loses the jump to it, while
        // the message still appears.
        if (QWidget* w = findChild<QWidget*>(refusal->focus))
            w->setFocus();
        return;
    }
    // A table may be booked without an advance (0); never with less, nor with
    // more than the ledger keeps.
    if (!entry::typedValue(txtAdvancePayment))
        return;
    const BookingResult r = saveBooking(db(), m_outlet, b, clerkContext());
    if (advanceRefused(r))
        return;
    if (r.kind == BookingResult::UnknownAccount) {
        ui::msgBox(QStringLiteral("This Company Name Is Not Exsist."), ui::Icon::Information, kWarning);
        return cbocharge->setFocus();
    }
    // The stored number is put in the label before the message, so the clerk can read it while the
    // message is open; startAfresh then clears it.
    lblRestAdvPayId->setText(bookingNumberText(r.id));
    ui::msgBox(QStringLiteral("One reservation is saved ...!!!"), ui::Icon::Information, kMessage);
    startAfresh();
}

// The save's own refusal of the advance, naming the box: a text that is no
// amount in whole poisa.
bool TableBookingWindow::advanceRefused(const BookingResult& r)
{
    // Returns true only when it has shown the refusal, so Save and Update can stop at once; any
    // other kind is left to the caller.
    if (r.kind != BookingResult::NotAnAdvance)
        return false;
    ui::msgBox(numberRefusal(QStringLiteral("Advance Payment"), bookingAdvanceRange()), ui::Icon::Information, kMessage);
    entry::focusField(txtAdvancePayment);
    return true;
}

void TableBookingWindow::cmdModify_Click()
{
    // With Save disabled, Enter in Remarks goes to Update, and a loaded booking cannot be saved a
    // second time as a new one.
    cmdSave->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(cmdUpdate), static_cast<QWidget*>(lstBooking),
                       static_cast<QWidget*>(cmdBookingCancel), static_cast<QWidget*>(cmdAdvanceRefund)})
        w->setEnabled(true);
    prcEnableEntry(true);
    prcClearEntry();
    lstBooking->setFocus();
}

void TableBookingWindow::lstBooking_Click()
{
    // The list can be without a current line, as prcFillLists leaves it, and then there is no
    // number to take.
    if (!lstBooking->currentItem())
        return;
    // The number is cut from the first six characters of the line, so the lines from
    // bookingListLines must keep it there. A change of their layout has to be matched here,
    // because later steps read the booking back from this label.
    lblRestAdvPayId->setText(lstBooking->currentItem()->text().left(6));
    prcShowBooking();
}

void TableBookingWindow::prcShowBooking()
{
    // The booking is read from the database again, since the list shows only a line of it. If it
    // is no longer there, the boxes are left untouched.
    const auto s = storedBooking(db(), m_outlet, number());
    if (!s)
        return;
    dtpBookingDate->setDate(s->bookingDate);
    txtTableNo->setText(s->table);
    txtTime->setText(s->time);
    txtGuestName->setText(s->guestName);
    txtCompany->setEditText(s->company);
    txtAdvancePayment->setText(s->advance);
    setBookingNoteText(txtMenuDetails, s->menu);
    setBookingNoteText(txtRemarks, s->remarks);
    BookingStatus = s->status;
    // Any stored status other than "Tentative" is shown as Confirm, and BookingStatus follows the
    // button. A booking with an empty status thus selects OptConfirm, and a later Update sends
    // "Confirm".
    if (s->status == QLatin1String("Tentative")) {
        OptTentative->setChecked(true);
    } else {
        OptConfirm->setChecked(true);
        BookingStatus = QStringLiteral("Confirm");
    }
}

void TableBookingWindow::cmdUpdate_Click()
{
    if (lblRestAdvPayId->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Select one reservation to modify ...!!!"), ui::Icon::Information, kWarning);
        return;
    }
    // A refused advance returns before the boxes are locked below, so the clerk can correct it and
    // press Update again.
    if (!entry::typedValue(txtAdvancePayment))
        return;
    const BookingResult r = updateBooking(db(), m_outlet, number(), gather());
    if (advanceRefused(r))
        return;
    // After the attempt the boxes are locked but the form is not started afresh: the number stays
    // in the label, and Modify opens the boxes again.
    prcEnableEntry(false);
    if (r.kind == BookingResult::Missing) {
        ui::msgBox(QStringLiteral("No reservation has this number ...!!!"), ui::Icon::Information, kWarning);
        return;
    }
    ui::msgBox(QStringLiteral("One reservation is updated ...!!!"), ui::Icon::Information, kMessage);
}

void TableBookingWindow::cmdAdvanceRefund_Click()
{
    // A day closed meanwhile is said before anything else.
    if (!ui::dayStillOpen())
        return;
    // Where the desk keeps the booking in hand, Booking Cancel may follow at once.
    const bool reopen = required(m_outlet.bookings).refundReopens;
    if (lblRestAdvPayId->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Select one reservation to refund ...!!!"), ui::Icon::Information, kWarning);
        if (reopen)
            startAfresh();
        return;
    }
    // The refund works from the number alone; what is typed in the boxes is not passed on.
    const BookingResult r = refundBooking(db(), m_outlet, number(), clerkContext());
    prcEnableEntry(false);
    if (r.kind == BookingResult::Missing)
        ui::msgBox(QStringLiteral("No reservation has this number ...!!!"), ui::Icon::Information, kWarning);
    else
        ui::msgBox(QStringLiteral("One reservation amount is refund ...!!!"), ui::Icon::Information, kMessage);
    if (reopen)
        startAfresh();
}

void TableBookingWindow::cmdBookingCancel_Click()
{
    // A day closed meanwhile is said before anything else.
    if (!ui::dayStillOpen())
        return;
    if (lblRestAdvPayId->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Select one reservation to cancel ...!!!"), ui::Icon::Information, kWarning);
        return startAfresh();
    }
    // The number is read once, so the checks, the question and the cancellation all concern the
    // same booking.
    const qint64 id = number();
    // A booking with an advance is turned away before the question is asked, and the form keeps it
    // in hand so that Advance Refund can follow.
    if (bookingHasAdvance(db(), m_outlet, id)) {
        ui::msgBox(QStringLiteral("Sorry, this booking has advance amount ...!!!"), ui::Icon::Information, kMessage);
        return;
    }
    if (!storedBooking(db(), m_outlet, id)) {
        ui::msgBox(QStringLiteral("No reservation has this number ...!!!"), ui::Icon::Information, kWarning);
        return startAfresh();
    }
    if (ui::msgBox(QStringLiteral("Are You Sure to cancel this booking..?"), ui::Icon::Information, kMessage,
                   ui::Buttons::YesNo, ui::Answer::Yes)
        != ui::Answer::Yes) {
        cmdNew->setFocus();
        return startAfresh();
    }
    // The result is examined although both conditions were tested above, because the booking may
    // have changed while the question was open. HasAdvance returns with the booking still in the
    // label; the other outcomes start the form afresh, which also reads the list again.
    const BookingResult r = cancelBooking(db(), m_outlet, id, clerkContext());
    prcEnableEntry(false);
    switch (r.kind) {
    case BookingResult::HasAdvance:
        ui::msgBox(QStringLiteral("Sorry, this booking has advance amount ...!!!"), ui::Icon::Information, kMessage);
        return;
    case BookingResult::Missing:
        ui::msgBox(QStringLiteral("No reservation has this number ...!!!"), ui::Icon::Information, kWarning);
        break;
    default:
        ui::msgBox(QStringLiteral("One booking is canceled ...!!!"), ui::Icon::Information, kMessage);
    }
    startAfresh();
}

void TableBookingWindow::cmdpreview_Click()
{
    // The voucher is asked for by outlet and number, so changes typed but not yet stored are not
    // handed to it.
    report::ReportLaunch(bookingVoucher(m_outlet, number()));
}

void TableBookingWindow::cmdClose_Click() { Unload(); }

void TableBookingWindow::cboPay_GotFocus()
{
    // Each arrival selects the first pay mode, replacing an earlier choice, so the clerk has to
    // choose again after coming back to the box.
    if (cboPay->count() > 0)
        cboPay->setCurrentIndex(0);
}

void TableBookingWindow::cboPay_LostFocus()
{
    // The box is not left without a mode: the focus is called back, and the charge list waits
    // until one is chosen.
    if (cboPay->currentText().isEmpty())
        return cboPay->setFocus();
    prcChargeToList();
}

void TableBookingWindow::prcChargeToList()
{
    const QString mode = cboPay->currentText();
    // A mode that posts nothing to the ledger needs no account, so the charge box is hidden and
    // the entry goes on at the status.
    if (!bookingPostsToLedger(mode)) {
        cbocharge->setVisible(false);
        lblCharge->setVisible(false);
        return OptTentative->setFocus();
    }
    cbocharge->setVisible(true);
    lblCharge->setVisible(true);
    // The names depend on the mode and this runs each time cboPay is left, so the former mode's
    // names are removed before the new ones are added.
    cbocharge->clear();
    cbocharge->addItems(bookingChargeToNames(db(), mode));
    if (cbocharge->count() > 0)
        cbocharge->setCurrentIndex(0);
    cbocharge->setFocus();
}

void TableBookingWindow::dtpBookingDate_LostFocus()
{
    // The business date itself is accepted. On a business date of 10 June, 10 June passes while 9
    // June is refused and set back to 10 June. The test runs whenever the box is left, so it also
    // applies to the older date of a booking loaded from the list.
    if (!required(m_outlet.bookings).refusesBackDate || dtpBookingDate->date() >= G().BusinessDate)
        return;
    ui::msgBox(QStringLiteral("Advance date should not back date... !!!"), ui::Icon::Information, QStringLiteral("warning"));
    dtpBookingDate->setDate(G().BusinessDate);
    dtpBookingDate->setFocus();
}

}  // namespace hotel
