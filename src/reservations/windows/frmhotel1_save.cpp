// The reservation form's buttons: new booking, saves, update, upgrade,
// cancellation, refunds, prints and the doors to the other windows.
#include "frmhotel1.h"

#include "frmadvancelist.h"
#include "desktop/formkit.h"
#include "desktop/entry.h"
#include "desktop/statusnote.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"
#include "reservations/bookingrates.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimeEdit>
#include <QSignalBlocker>
#include <QVariantMap>

namespace hotel {

using namespace reservations;

namespace {

// Shared by refusal and cmdUpgrade_Click, so a reservation that cannot be found or changed is
// reported in the same words on either path.
const QString kNotValid = QStringLiteral("This reservation is not valid...!!!");

}  // namespace

// ------------------------------------------------------------------ new booking

void frmhotel1::cmdNew_Click()
{
    // Also the reset that cmdSearch_Click and cmdSearchRegistration_Click run before their windows
    // open, so a change here reaches both searches.
    cmdNew->setEnabled(false);
    ENADSA(true);
    Clear();
    // The number is only a preview: cmdSave_Click takes it again, and savedBooking replaces it
    // with the one the save returns. The box holds the reservation number and its tag the key of
    // one room, here the preview with "-01" added. Later steps pass the tag wherever a single room
    // is meant.
    const QString next = previewRegno(db());
    txtregno->setText(next);
    setTag(txtregno, next + QStringLiteral("-01"));
    UpgradeFlag = 0;
    // The adults box is one of those emptyFieldRefused requires, so a new booking starts with a
    // value already in it.
    txtAdult->setText(QStringLiteral("1"));
    // Index 0 exists only when the list has entries; an empty list is left with nothing chosen.
    if (cboNational->count() > 0)
        cboNational->setCurrentIndex(0);
    if (cboGrade->count() > 0)
        cboGrade->setCurrentIndex(0);
    // Save is the only one of these buttons left on: the others act on a booking already stored,
    // and the form now holds none.
    cmdSave->setEnabled(true);
    cmdEdit->setEnabled(false);
    cmdUpdate->setEnabled(false);
    Cmddelete->setEnabled(false);
    cmdSearch->setEnabled(false);
    CmdAdvPayment->setEnabled(false);
    cmdSave2->hide();
    cmdEdit->show();
    DTPicker1->setDate(G().BusinessDate);
    txtDep_date->setDate(G().BusinessDate);
    // The tag of Label6 carries the date of the letter. Until a save it is the business date;
    // savedBooking then puts the stored entry date there.
    setTag(Label6, ShortDate(G().BusinessDate));
    focusTo(cboTitle);
}

// ------------------------------------------------------------------ saves

bool frmhotel1::emptyFieldRefused()
{
    // The required fields. Their order here matters only for those missing from m_tabOrder, which
    // are appended as listed; the others follow the tab order.
    const QList<QLineEdit*> boxes = {txtFName, txtLName, txtFlt, txtNo_Night, txtEtd, txtPassport, txtAddress,
                                     txtPhone, txtRemarks, txtRate, txtRoomNo, txtAdult};
    const QList<QComboBox*> lists = {txtCaller, txtCompany, cboNational, cboBilling, cboRType};
    // The refusal names no field: the focus goes to the first empty one in
    // the form's entry order.
    QList<QWidget*> checked;
    // qobject_cast gives null for a widget of another class, and null is in neither list, so
    // buttons and date boxes in the tab order drop out here. With a tab order of last name, a
    // button, first name, checked becomes last name, first name.
    for (QWidget* w : m_tabOrder)
        if (boxes.contains(qobject_cast<QLineEdit*>(w)) || lists.contains(qobject_cast<QComboBox*>(w)))
            checked << w;
    for (QWidget* w : boxes)  // those Enter does not reach (the adults box) come last
        if (!checked.contains(w))
            checked << w;
    for (QWidget* w : lists)
        if (!checked.contains(w))
            checked << w;
    // Every empty one is marked, the first gets the focus.
    const QList<QWidget*> empty = entry::emptyFields(checked);
    if (!empty.isEmpty()) {
        ui::msgBox(QStringLiteral("Data is not Full.\nPlease Fill the Empty Field..."), ui::Icon::Information,
                   QStringLiteral("EMPTY"));
        for (QWidget* w : empty)
            entry::markField(w);
        entry::focusField(empty.first());
    }
    // True means the save must stop; the message, the marks and the focus have already been dealt
    // with, so callers just return.
    return !empty.isEmpty();
}

// The picker's question about a room already held; Yes empties the room box.
void frmhotel1::askForClash(int room)
{
    // Either answer leaves the save refused, since refusal returns true after this question. No,
    // the default, keeps the room number in the box; after Yes another one has to be typed before
    // saving again.
    if (ui::msgBox(QStringLiteral("The Room ") + QString::number(room)
                       + QStringLiteral(" is booked for the date, do you want to show detail...???"),
                   ui::Icon::Question, QStringLiteral("Warning"), ui::Buttons::YesNo, ui::Answer::No)
        == ui::Answer::Yes)
        txtRoomNo->clear();
}

// Shows a refusal of a save; true when it was one.
static bool refusal(const BookingResult& r, frmhotel1& f, const std::function<void(int)>& clash)
{
    // There is no default branch, so a compiler that checks enum switches can point out a kind
    // added later. Such a kind would otherwise reach the end and stop the save with no message
    // shown.
    switch (r.kind) {
    case BookingResult::Saved:
        return false;
    case BookingResult::NoRooms:
        ui::msgBox(QStringLiteral("Data is not Full.\nPlease Fill the Empty Field..."), ui::Icon::Information,
                   QStringLiteral("EMPTY"));
        entry::focusField(f.txtNoOfRoom);
        break;
    case BookingResult::NotNumeric:
        // The form's message, then the box at fault named.
        ui::msgBox(QStringLiteral("Please Put Numeric Value.") + (r.refusal.isEmpty() ? QString() : QLatin1Char('\n') + r.refusal),
                   ui::Icon::Information, QStringLiteral("NUMBER"));
        // The box the refusal names is marked, as an empty field is.
        for (QLineEdit* box : {f.txtRate, f.txtRoomNo, f.txtService, f.txtVAT, f.txtNo_Night, f.txtAdult, f.txtChild,
                               f.txtInfant, f.txtEtd, f.txtDiscountTk}) {
            // The box is found by the wording of the refusal: it must begin with the box's own
            // name followed by " must". The added word keeps a short name from matching a longer
            // one that starts the same way, as "Room" would with "Room No must". Rewording those
            // refusals loses the focus without any error, and if nothing matches only the message
            // is shown.
            if (const auto kind = entry::typedBox(box); kind && r.refusal.startsWith(kind->name + QStringLiteral(" must"))) {
                entry::focusField(box);
                break;
            }
        }
        break;
    case BookingResult::TooManyRooms:
        ui::msgBox(QStringLiteral("A booking holds at most 99 rooms: this one is full."), ui::Icon::Information,
                   QStringLiteral("Message"));
        break;
    case BookingResult::Clash:
        // What a clash does is left to the caller: the saves pass askForClash, while cancellation
        // and refund pass an empty function, so there a clash would stop the action without a
        // question.
        clash(r.room);
        break;
    case BookingResult::NotValid:
        ui::msgBox(kNotValid, ui::Icon::Information, QStringLiteral("Message"));
        break;
    // Cmddelete_Click tests for an open advance before the reason is asked for, but time passes
    // until cmdOK_Click. This is the answer when cancelBooking itself reports one.
    case BookingResult::AdvanceOpen:
        ui::msgBox(QStringLiteral("Sorry, this reservation has advance amount ...!!!"), ui::Icon::Information,
                   QStringLiteral("Message"));
        break;
    case BookingResult::NoAdvance:
        ui::msgBox(QStringLiteral("Sorry, this reservation has no advance amount ...!!!"), ui::Icon::Information,
                   QStringLiteral("Message"));
        break;
    case BookingResult::NoSuchRoom:
        ui::msgBox(QStringLiteral("Room No %1 does not exist ...!!!").arg(r.room), ui::Icon::Information,
                   QStringLiteral("Message"));
        entry::focusField(f.txtRoomNo);
        break;
    }
    // Every kind but Saved ends here, so the caller leaves the form as it stands for correction
    // and does not go on to its success steps.
    return true;
}

// After the first save or an add: the stored state, the room list and the
// question whether more rooms follow.
void frmhotel1::savedBooking(const BookingResult& r)
{
    // No message confirms the save (the question below asks about more
    // rooms): the main window's status line does.
    if (r.keys.size() == 1)
        ui::statusNote(QStringLiteral("Saved: reservation %1").arg(r.lastKey()));
    else
        ui::statusNote(QStringLiteral("Saved: reservation %1, %2 rooms").arg(r.regnoText).arg(r.keys.size()));
    // The stored number replaces the preview, and the tag moves to the last room saved. Both must
    // be set before the steps below and before the advance, cancel and refund buttons are used,
    // since those read the box and its tag.
    txtregno->setText(r.regnoText);
    setTag(txtregno, r.lastKey());
    // The letter is dated with the day the save stored (the business date
    // held under its lock), whatever the form showed before.
    const RecordSet entered = db().query(QStringLiteral("SELECT entry FROM reseSub WHERE RegProof = ?"), {r.lastKey()});
    // With no row, or an empty entry date, the tag keeps the date it already had.
    if (!entered.isEmpty() && !entered.isNull(QStringLiteral("entry")))
        setTag(Label6, ShortDate(entered.date(QStringLiteral("entry"))));
    // The booking is now stored, so Save goes off to keep a second press from booking it again,
    // and the buttons that work on a stored booking come on.
    cmdSave->setEnabled(false);
    cmdUpdate->setEnabled(false);
    Cmddelete->setEnabled(false);
    cmdNew->setEnabled(true);
    cmdEdit->setEnabled(true);
    cmdSearch->setEnabled(true);
    cmdMore->setEnabled(true);
    CmdAdvPayment->setEnabled(true);
    cmdSave2->hide();
    ENADSA(false);
    focusTo(cmdNew);
    prcListRooms();
    // Yes puts off the letter: cmdMore_Click opens the form for another room, cmdSave2_Click adds
    // it and comes back here. The letter is printed at the first No, so three rooms saved one
    // after another give one letter, after the third.
    if (ui::msgBox(QStringLiteral("Would you like to make multi reservation ...???"), ui::Icon::Question,
                   QStringLiteral("Message"), ui::Buttons::YesNo, ui::Answer::No)
        == ui::Answer::Yes) {
        cmdMore->show();
        focusTo(cmdMore);
    } else {
        prcConfirmation();
    }
}

// Checks run from the cheapest to the one that writes: day open, required fields filled, then
// saveBooking, whose refusals are shown by refusal. Only a result of Saved reaches savedBooking.
void frmhotel1::cmdSave_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    // Another desk may have used the previewed number since New was pressed, so it is read again.
    // Even this one is not final; the result of the save brings the number actually stored.
    txtregno->setText(previewRegno(db()));
    if (emptyFieldRefused())
        return;
    const BookingResult r = saveBooking(db(), clerkContext(), booking());
    if (refusal(r, *this, [this](int room) { askForClash(room); }))
        return;
    savedBooking(r);
}

// Prepares the form for one more room of the same reservation. Unlike cmdNew_Click it neither
// calls Clear nor takes a new number: txtregno must keep its text, because cmdSave2_Click passes
// it to addRoom.
void frmhotel1::cmdMore_Click()
{
    ENADSA(true);
    // Replaces the room just saved, so that the next add does not ask for that same room again.
    txtRoomNo->setText(QStringLiteral("0"));
    UpgradeFlag = 0;
    focusTo(txtLName);
    cmdNew->setEnabled(false);
    cmdSave2->show();
    cmdSave2->setEnabled(true);
    cmdEdit->show();
    cmdEdit->setEnabled(false);
    cmdUpdate->setEnabled(false);
    Cmddelete->setEnabled(false);
    cmdSearch->setEnabled(false);
    cmdMore->setEnabled(false);
}

// The counterpart of cmdSave_Click for further rooms. It must not refresh the number preview, as
// that would send the room to a different reservation.
void frmhotel1::cmdSave2_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (emptyFieldRefused())
        return;
    const BookingResult r = addRoom(db(), clerkContext(), txtregno->text(), booking());
    if (refusal(r, *this, [this](int room) { askForClash(room); }))
        return;
    savedBooking(r);
}

void frmhotel1::cmdUpdate_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (ui::msgBox(QStringLiteral("Are You Sure You Want to Update..?"), ui::Icon::Information,
                   QStringLiteral("Message"), ui::Buttons::YesNo, ui::Answer::Yes)
        != ui::Answer::Yes) {
        focusTo(cmdExit);
        return;
    }
    // The text names the reservation and the tag the room within it, so the tag must still belong
    // to the room whose details are on the form.
    const BookingResult r = updateRoom(db(), clerkContext(), txtregno->text(), tag(txtregno), booking());
    if (refusal(r, *this, [this](int room) { askForClash(room); }))
        return;
    ui::msgBox(QStringLiteral("Record has been updated successfully"), ui::Icon::None, QStringLiteral("Cofirmation"));
    ENADSA(false);
    cmdUpdate->setEnabled(false);
    cmdSave->setEnabled(false);
    Cmddelete->setEnabled(false);
    cmdEdit->setEnabled(true);
    cmdNew->setEnabled(true);
    cmdSearch->setEnabled(true);
    focusTo(cmdNew);
}

void frmhotel1::cmdUpgrade_Click()
{
    // Every result other than Saved gets the one message here; refusal is not used, so the kinds
    // are not told apart. UpgradeFlag is raised only after success, and cmdNew_Click and
    // cmdMore_Click lower it again.
    const BookingResult r = upgradeRoom(db(), txtregno->text(), tag(txtregno));
    if (r.kind != BookingResult::Saved) {
        ui::msgBox(kNotValid, ui::Icon::Information, QStringLiteral("Message"));
        return;
    }
    ui::msgBox(QStringLiteral("The room is upgrade successfully ...!!!"), ui::Icon::None, QStringLiteral("Message"));
    UpgradeFlag = 1;
}

void frmhotel1::cmdSegregation_Click()
{
    // An empty rent is a rent of 0.
    if (txtRate->text().trimmed().isEmpty()) {
        txtRate->setText(segregated(Money()));
        return;
    }
    // Text that cannot be read as an amount gives no value, and the box is then left as typed.
    // Only the display changes; nothing is stored.
    if (const std::optional<Money> rent = entry::typedValue(txtRate))
        txtRate->setText(segregated(*rent));
}

void frmhotel1::cmdSearch_Click()
{
    // The form is reset first, so the search window opens over an empty booking with Edit, Update,
    // cancellation and advance payment switched off.
    cmdNew_Click();
    windows::open(QStringLiteral("frmadsearch"));
    const QString next = previewRegno(db());
    txtregno->setText(next);
    setTag(txtregno, next + QStringLiteral("-01"));
}

void frmhotel1::cmdSearchRegistration_Click()
{
    cmdNew_Click();
    windows::open(QStringLiteral("frmregsearch"));
    const QString next = previewRegno(db());
    txtregno->setText(next);
    setTag(txtregno, next + QStringLiteral("-01"));
}

void frmhotel1::CmdAdvPayment_Click()
{
    // The window is given both the reservation number and the room key, as an advance is looked up
    // by either: r1 is read by billno in cmdOK2_Click and by RegProof in cmdRefund_Click.
    windows::open(QStringLiteral("frmadvpayment"),
                  QVariantMap{{QStringLiteral("regno"), txtregno->text()}, {QStringLiteral("key"), tag(txtregno)}});
}

// ------------------------------------------------------------------ refresh, edit, cancellation, refund

void frmhotel1::cmdcancle_Click()
{
    // Returns the form to its idle state from any other: new booking, further room, edit or
    // cancellation. cmdOK_Click ends with it too, so whatever a cancellation must leave behind
    // belongs here.
    Clear();
    formkit::emptyList(cboCompanyNew);
    cboGuest->setCurrentIndex(-1);
    txtReseCancel->clear();
    setTag(Label6, ShortDate(G().BusinessDate));
    FrameReseCancel->hide();
    ENADSA(false);
    cmdNew->setEnabled(true);
    cmdSave->setEnabled(false);
    cmdEdit->setEnabled(true);
    cmdUpdate->setEnabled(false);
    Cmddelete->setEnabled(false);
    cmdSearch->setEnabled(true);
    // Undoes the swap made by editFromTheLists, where Update is shown in place of Edit.
    cmdEdit->show();
    cmdUpdate->hide();
    cmdMore->setEnabled(false);
    cmdSave2->hide();
    CmdAdvPayment->setEnabled(false);
    focusTo(cmdNew);
}

// The booking lists are a window of their own, opened through the opener,
// whose registration runs them for this form (editFromTheLists).
void frmhotel1::cmdEdit_Click() { windows::open(QStringLiteral("frmadvancelist")); }

void frmhotel1::editFromTheLists()
{
    // The dialog is a local object holding a reference to this form, so it must be finished when
    // execDialog returns. Form_Load is called by hand and has to come before it is shown.
    frmadvancelist list(*this);
    list.Form_Load();
    ui::execDialog(list);
    ENADSA(true);
    cmdEdit->hide();
    cmdSave2->setEnabled(false);
    cmdUpdate->show();
    CmdAdvPayment->setEnabled(true);
}

void frmhotel1::Cmddelete_Click()
{
    // Nothing is cancelled here. The button only opens the panel for the reason, and cmdOK_Click
    // does the work. An open advance has to be refunded first, through cmdRefund_Click and
    // cmdOK2_Click.
    if (hasOpenAdvance(db(), tag(txtregno))) {
        ui::msgBox(QStringLiteral("Sorry, this reservation has advance amount ...!!!"), ui::Icon::Information,
                   QStringLiteral("Message"));
        return;
    }
    if (ui::msgBox(QStringLiteral("Are You Sure to cancel reservation..?"), ui::Icon::Information,
                   QStringLiteral("Message"), ui::Buttons::YesNo, ui::Answer::Yes)
        == ui::Answer::Yes) {
        FrameReseCancel->show();
        focusTo(txtReseCancel);
    } else {
        focusTo(cmdcancle);
    }
}

void frmhotel1::cmdOK_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    // Both answers go on to cancel: Yes the whole reservation, No only the room in the tag. No is
    // the default, so a hasty Enter takes the smaller step. The way out is the panel's own cancel
    // button, before this question.
    const bool whole = ui::msgBox(QStringLiteral("Yes to group reservation cancel, No to single reservation cancel ...!!!"),
                                  ui::Icon::Information, QStringLiteral("Message"), ui::Buttons::YesNo, ui::Answer::No)
        == ui::Answer::Yes;
    const BookingResult r =
        cancelBooking(db(), clerkContext(), txtregno->text(), tag(txtregno), whole, txtReseCancel->text());
    // A refusal returns before the form is cleared, so the panel and the typed reason stay for
    // another try.
    if (refusal(r, *this, [](int) {}))
        return;
    ui::msgBox(QStringLiteral("Booking has been canceled"), ui::Icon::None, QStringLiteral("Message"));
    Clear();
    // Also empties the reason, hides the panel and sets the buttons back to idle.
    cmdcancle_Click();
}

// Only hides the panel: a reason already typed stays in its box until cmdcancle_Click clears it.
void frmhotel1::cmdCancel_Click() { FrameReseCancel->hide(); }

void frmhotel1::cmdRefund_Click()
{
    if (txtregno->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Please, select a reservation ...!!!"), ui::Icon::Information, QStringLiteral("Warning"));
        return;
    }
    if (!hasOpenAdvance(db(), tag(txtregno))) {
        ui::msgBox(QStringLiteral("Sorry, this reservation has no advance amount ...!!!"), ui::Icon::Information,
                   QStringLiteral("Message"));
        return;
    }
    if (ui::msgBox(QStringLiteral("Are you sure to refund ..?"), ui::Icon::Information, QStringLiteral("Message"),
                   ui::Buttons::YesNo, ui::Answer::Yes)
        != ui::Answer::Yes) {
        focusTo(cmdcancle);
        return;
    }
    // An advance counts as open while it is neither refunded nor transferred. Only those of the
    // room in the tag are listed, oldest item number first.
    RecordSet rs = db().query(QStringLiteral("SELECT itemid, RegProof, amount FROM r1 WHERE RegProof = ? AND refund = 0 "
                                             "AND transfer = 0 ORDER BY itemid"),
                              {tag(txtregno).trimmed()});
    {
        // Clearing and filling the list can move the current row and fire its signals while the
        // list is half built. The blocker holds them back until the end of this inner block.
        const QSignalBlocker block(lstAdvance);
        lstAdvance->clear();
        // Item numbers are padded with zeros to six digits: 42 is shown as 000042, and a number of
        // seven digits is shown whole. The room key and the amount follow.
        for (int i = 0; i < rs.rowCount(); ++i)
            lstAdvance->addItem(QStringLiteral("%1").arg(qint64(variantNumber(rs.at(i, "itemid"))), 6, 10, QLatin1Char('0'))
                                + QStringLiteral("  ") + variantText(rs.at(i, "RegProof")) + QStringLiteral("  (Tk. ")
                                + Money::fromSql(rs.at(i, "amount")).toString() + QLatin1Char(')'));
        // With no row current, choosing row 0 below is a real change and not a repeat of the
        // present one.
        lstAdvance->setCurrentRow(-1);
    }
    FrameRefundAdvance->show();
    FrameReseCancel->hide();
    lstAdvance->setCurrentRow(0);
    // Called directly so that the first advance is taken as chosen without waiting for a click.
    lstAdvance_Click();
    focusTo(lstAdvance);
}

void frmhotel1::cmdOK2_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    // lblRefId names the advance to be refunded; while it is empty there is nothing to pass to
    // refundAdvance.
    if (lblRefId->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Please, select an advance ...!!!"), ui::Icon::Information, QStringLiteral("Message"));
        return;
    }
    // A coarse check by reservation number: any advance counts, for whichever room and even if
    // already refunded. Whether the chosen one can still be refunded is for refundAdvance to
    // answer.
    if (!db().exists(QStringLiteral("SELECT 1 FROM r1 WHERE billno = ?"), {txtregno->text().trimmed()})) {
        ui::msgBox(QStringLiteral("This reservation has no advance ...!!!"), ui::Icon::Information,
                   QStringLiteral("Message"));
        return;
    }
    if (ui::msgBox(QStringLiteral("Are you sure to refund the advance payment ...???"), ui::Icon::Question,
                   QStringLiteral("Warning"), ui::Buttons::YesNo, ui::Answer::No)
        != ui::Answer::Yes)
        return;
    const BookingResult r =
        refundAdvance(db(), clerkContext(), txtregno->text(), entry::shownWhole(lblRefId));
    if (refusal(r, *this, [](int) {}))
        return;
    ui::msgBox(QStringLiteral("Advance amount refund successfully ...!!!"), ui::Icon::Information,
               QStringLiteral("Message"));
    // Reached only after a refund that went through; after a refusal or a No the panel stays open
    // with its list.
    FrameRefundAdvance->hide();
}

void frmhotel1::cmdCancel2_Click() { FrameRefundAdvance->hide(); }

// ------------------------------------------------------------------ prints

void frmhotel1::printLetter(report::ReportControl& control, const report::ReportRequest& r)
{
    // The busy pointer lasts until this function returns and so covers the launch. The request was
    // already built by then, as arguments are evaluated before the call.
    BusyPointer busy;
    report::ReportLaunch(control, r);
}

// The letters differ only in the builder and the report control; each takes the form's contents
// through letterForm at the moment of printing. CrPesk is shared by the detailed letter and both
// pre-check-in cards.
void frmhotel1::prcConfirmation() { printLetter(CrTARN, confirmationLetter(db(), letterForm())); }
void frmhotel1::prcMultiConfirmation() { printLetter(Cr, multiConfirmationLetter(db(), letterForm())); }
void frmhotel1::prcConfirmationDetails() { printLetter(CrPesk, detailedConfirmationLetter(db(), letterForm())); }

void frmhotel1::prcPreCheckInCard()
{
    // An empty room box stands for a form without a booking.
    if (txtRoomNo->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Your reservation form is empty...!!!"), ui::Icon::Information, QStringLiteral("Message"));
        return;
    }
    // No does not stop the print; it only leaves the rate off the card.
    const bool withRate = ui::msgBox(QStringLiteral("Yes to (With Rate) and No to (Without Rate) ...???"),
                                     ui::Icon::Information, QStringLiteral("Message"), ui::Buttons::YesNo,
                                     ui::Answer::Yes)
        == ui::Answer::Yes;
    printLetter(CrPesk, preCheckInCard(db(), letterForm(), withRate));
}

void frmhotel1::cmdConfirmation_Click() { prcPreCheckInCard(); }

void frmhotel1::cmdConfirmation2_Click()
{
    // The check sits in the button and not in prcConfirmation, which savedBooking calls straight
    // after a save.
    if (txtRoomNo->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Your reservation form is empty...!!!"), ui::Icon::Information, QStringLiteral("Message"));
        return;
    }
    prcConfirmation();
}

void frmhotel1::cmdMultiConf_Click() { prcMultiConfirmation(); }

// The blank card needs no booking, so neither the form's contents nor the check for an empty form
// comes into it.
void frmhotel1::cmdRegistrationBlank_Click() { printLetter(CrPesk, blankPreCheckInCard(db())); }

// ------------------------------------------------------------------ the other windows

void frmhotel1::cmdGroupFolio_Click()
{
    if (txtregno->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Please, select a reservation ...!!!"), ui::Icon::Information, QStringLiteral("Warning"));
        return;
    }
    // The dialog is opened with the reservation number alone: it shows the
    // folio already booked for it itself.
    windows::open(QStringLiteral("frmGroupFolio"), txtregno->text());
}

void frmhotel1::cmdPaymentReport_Click() { windows::open(QStringLiteral("frmadvreport")); }

void frmhotel1::cmdExit_Click() { Unload(); }

}  // namespace hotel
