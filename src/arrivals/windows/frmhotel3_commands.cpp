// The sharing-guest form's commands on a shown guest (Update, Room Master),
// its card, the rate frame "Room Rant Modify" and the reservation take-over.

#include "frmhotel3.h"

#include "arrivals/guestupdate.h"
#include "frontoffice/ratecalc.h"
#include "frontoffice/takeover.h"
#include "frontoffice/windows/frmhotel2.h"
#include "frontoffice/windows/regcard.h"
#include "desktop/entry.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <QTimeEdit>

namespace hotel {

using namespace arrivals;

namespace {

QString commandComboText(const QComboBox* c) { return c->currentText(); }
// Update and Room Master ask the same question, so both take its text from here.
const QString kSure = QStringLiteral("Are You Sure You Want Update");

}  // namespace

// ---- Update and Room Master

void frmhotel3::cmdUpdate_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    // A failed entry check ends the command before the question is asked, so a clerk is not asked
    // to confirm particulars that would then be refused.
    if (!prcCheckGuestEntry())
        return;
    // Any answer but Yes leaves the handler with nothing written and the buttons as they were.
    if (ui::msgBox(kSure, ui::Icon::Information, QStringLiteral("Mesage"), ui::Buttons::YesNo,
                   ui::Answer::Yes) != ui::Answer::Yes)
        return;
    // Filled by position, so the order here must follow the fields of GuestCorrection: the guest
    // row, the trimmed card number, the room, then three plain texts from Combo2, txt1[29] and
    // txt1[22]. Swapping two of those texts would still compile.
    GuestCorrection c{guestValues(), lblRcard->text().trimmed(), roomNo(), commandComboText(Combo2), txt1[29]->text(),
                      txt1[22]->text()};
    // Every result other than Saved returns here, before the reload and the resets below. The
    // typed boxes and the enabled buttons stay, so the clerk can correct the entry and press
    // again.
    if (updateSharingGuest(db(), clerkContext(), c).kind != CorrectionResult::Saved)
        return;
    prcAdditionalGuest();
    ui::msgBox(QStringLiteral("Record has been updated successfully"), ui::Icon::None, QStringLiteral("Cofirmation"));
    // With ABC false the boxes no longer count as showing a guest, so the commands on a shown
    // guest are switched off together with it. txt1_GotFocus reads the same flag to decide whether
    // Label19 appears at the room box.
    cmdUpdate->setEnabled(false);
    cmdchange->setEnabled(false);
    cmdGuestMaster->setEnabled(false);
    ABC = false;
}

void frmhotel3::cmdGuestMaster_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (ui::msgBox(kSure, ui::Icon::Information, QStringLiteral("Mesage"), ui::Buttons::YesNo,
                   ui::Answer::Yes) != ui::Answer::Yes)
        return;
    GuestCorrection c{guestValues(), lblRcard->text().trimmed(), roomNo(), commandComboText(Combo2), txt1[29]->text(),
                      txt1[22]->text()};
    // The correction is built from the boxes just as in cmdUpdate_Click, but goes to
    // copyGuestToStay. Here too, anything but Saved keeps the buttons enabled and ABC unchanged.
    if (copyGuestToStay(db(), clerkContext(), c).kind != CorrectionResult::Saved)
        return;
    ui::msgBox(QStringLiteral("Record has been updated successfully"), ui::Icon::None, QStringLiteral("Cofirmation"));
    cmdUpdate->setEnabled(false);
    cmdGuestMaster->setEnabled(false);
    ABC = false;
}

// ---- the card

void frmhotel3::cmdRegistration_Click()
{
    // An empty room box is taken to mean that no guest is shown. This works because txt1_LostFocus
    // leaves box 15 out when it fills "N/A" into empty boxes.
    if (txt1[15]->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Your registration form is empty...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        return;
    }
    // The card is built from the boxes as they stand, without a query here, so changes typed but
    // not yet saved are printed too.
    CardFields c;
    c.regNo = txt1[29]->text();
    c.company = commandComboText(cboCompany);
    c.title = commandComboText(cboTitle);
    c.firstName = txt1[1]->text();
    c.lastName = txt1[0]->text();
    c.nationality = commandComboText(Combo1);
    c.birth = dtpBirthDate->date();
    c.room = txt1[15]->text();
    c.roomType = txt1[20]->text();
    c.passport = txt1[2]->text();
    c.passportIssue = dtpPpIssueDate->date();
    c.passportPlace = txt1[3]->text();
    c.dateOfExpire = txtVisaNo->text();  // this card has always carried the visa number there
    c.arrival = dtpCheckInDate->date();
    c.arrivalTime = dtpCheckInTime->time();
    c.departure = dtpCheckOutDate->date();
    c.departureTime = dtpCheckOutTime->time();
    c.persons = txt1[16]->text();
    c.extraBed = txt1[17]->text();
    c.remarks = txt1[28]->text();
    c.visaNo = txtVisaNo->text();
    c.visaPlace = txtVisaIssuePlace->text();
    c.visaIssue = dtpVisaIssueDate->date();
    c.email = txtregno->text();
    c.mobile = commandComboText(cboGuestInfo);
    c.address = txt1[7]->text();
    c.occupation = commandComboText(Combo4);
    c.drop = commandComboText(cboDrop);
    c.dropTime = txtDrop->text();
    c.referenceBy = commandComboText(cboRefrenceBy);
    c.offerTaka = txt1[22]->text();
    c.service = entry::shownMoney(lblService);
    c.vat = entry::shownMoney(lblVat);
    c.dollarRate = dblDollarRate;
    // The shown guest's own profile, not whichever was handed over last.
    c.profile = intGuestProfile;
    c.amountBeforeProfile = true;
    // Asked once the fields are filled, and No does not cancel: the card is printed either way,
    // and the answer decides withRate alone.
    c.withRate = ui::msgBox(QStringLiteral("Yes to (With Rate) and No to (Without Rate) ...???"),
                            ui::Icon::Information, QStringLiteral("Message"), ui::Buttons::YesNo,
                            ui::Answer::Yes) == ui::Answer::Yes;
    printRegistrationCard(c, Cr);
}

// ---- the rate frame

namespace {

// Takes a snapshot of the frame's boxes for the calculation. The dollar rate comes in as an
// argument because dblDollarRate is private to the form, while the controls read here are public.
frontoffice::RateFrame frameOf(const frmhotel3& f, Money dollarRate)
{
    frontoffice::RateFrame r;
    r.rules = frontoffice::sharingGuestFrameRules();
    r.rack = entry::shownMoney(f.txtBtaka);
    r.dollarRate = dollarRate;
    r.setUsd(f.txtDollar->text());
    r.taka = f.txtBanglaTaka->text();
    r.pct = f.txtDiscount->text();
    // The discount amount has no box of its own and travels in the tag of txtDiscount. showFrame
    // writes it back to the same place, and both must keep to that.
    r.amount = frmhotel3::tag(f.txtDiscount);
    return r;
}

// Writes back the four values a calculation may change. The rack rate and the dollar rate are
// input to the frame and are not shown again.
void showFrame(frmhotel3& f, const frontoffice::RateFrame& r)
{
    f.txtDollar->setText(r.usd());
    f.txtBanglaTaka->setText(r.taka);
    f.txtDiscount->setText(r.pct);
    frmhotel3::setTag(f.txtDiscount, r.amount);
}

// Also filled by position: dollar rack rate, discount percent, Taka rent, discount in Taka, new
// dollar rate. The order must match the fields of StayRent.
frontoffice::StayRent rentOf(const frmhotel3& f)
{
    return {f.txt1[19]->text(), f.txt1[21]->text(), f.txt1[22]->text(), f.txt1[23]->text(),
            f.txtNewDollerRate->text()};
}

}  // namespace

// The frame opens and its buttons work for every clerk; the rate right only
// decides whether its boxes take typing.
void frmhotel3::cmdRoomRantModify_Click()
{
    FrameRoomRateModify->setVisible(true);
    // An empty or unreadable rent counts as zero here. A rent of "4500" opens the frame on the
    // stay's own figures, while "0" or an empty box opens it on the list rates of the room.
    if (!entry::typedPeek(txt1[22]).value_or(Money()).isZero()) {
        txtDollar->setText(txtNewDollerRate->text());
        txtBanglaTaka->setText(txt1[22]->text());
        txtDiscount->setText(txt1[21]->text());
        setTag(txtDiscount, txt1[23]->text());
    } else {
        // A room that rlist does not hold leaves the frame's boxes as they are, which is empty
        // after an accepted rate, since acceptRate clears them.
        RecordSet rs = db().query(QStringLiteral("SELECT Drate, Rent_taka FROM rlist WHERE Room_No = ?"), {roomNo()});
        if (!rs.isEmpty()) {
            txtDollar->setText(frontoffice::numText(rs.money("Drate")));
            txtBanglaTaka->setText(frontoffice::numText(rs.money("Rent_taka")));
            txtDiscount->setText(txt1[21]->text());
            setTag(txtDiscount, QStringLiteral("0"));
        }
    }
    txtBanglaTaka->setFocus();
}

void frmhotel3::txtDollar_KeyPress()
{
    frontoffice::RateFrame r = frameOf(*this, dblDollarRate);
    // The snapshot above is only a local copy, so returning here or at the next check changes no
    // box.
    if (!rateFrameBoxesRead(txtDollar, txtBanglaTaka, txtDiscount))
        return;
    // The rack rate is dereferenced below, so a box that gives no value has to stop the
    // calculation here.
    const std::optional<Money> usdRack = entry::typedValue(txt1[19]);
    if (!usdRack)
        return;
    r.rentFromDollar(*usdRack);
    showFrame(*this, r);
    cmdOk->setFocus();
}

void frmhotel3::txtDiscount_KeyPress()
{
    frontoffice::RateFrame r = frameOf(*this, dblDollarRate);
    if (!rateFrameBoxesRead(txtDollar, txtBanglaTaka, txtDiscount))
        return;
    // Works from the frame alone, so unlike the dollar path it does not need txt1[19] to be
    // readable.
    r.rentFromDiscount();
    showFrame(*this, r);
    cmdOk->setFocus();
}

// Nothing is recalculated on Enter: the Taka rent typed is read when acceptRate takes its snapshot
// of the frame.
void frmhotel3::txtBanglaTaka_KeyPress() { cmdOk->setFocus(); }

void frmhotel3::acceptRate(bool segregated)
{
    frontoffice::RateFrame r = frameOf(*this, dblDollarRate);
    // The order matters: a frame with nothing filled returns before the boxes are checked. In both
    // cases the frame stays open and the stay's rent is unchanged.
    if (!r.anyBoxFilled() || !rateFrameBoxesRead(txtDollar, txtBanglaTaka, txtDiscount))
        return;
    // Starts from the rent now in the boxes, so a part that ok or seg leaves alone is written back
    // with the value it had.
    frontoffice::StayRent rent = rentOf(*this);
    if (segregated)
        r.seg(rent, true);
    else
        r.ok(rent);
    txt1[22]->setText(rent.taka);
    txt1[23]->setText(rent.discTaka);
    txt1[21]->setText(rent.discPct);
    txtNewDollerRate->setText(rent.newDollar);
    // The frame is emptied as well as hidden. Opening it for a room without a list rate fills
    // nothing, and the figures of the last change would otherwise still stand there.
    FrameRoomRateModify->setVisible(false);
    txtDollar->clear();
    txtBanglaTaka->clear();
    setTag(txtDiscount, QString());
    txtDiscount->clear();
    cboGuestInfo->setFocus();
}

void frmhotel3::cmdOk_Click() { acceptRate(false); }
void frmhotel3::cmdSec_Click() { acceptRate(true); }

// ---- the reservation take-over

bool frmhotel3::prcTakeOverReservation(const QString& reservationNo)
{
    const frontoffice::ReservationTakeOver t =
        frontoffice::reservationTakeOverByNumber(db(), clerkContext(), reservationNo);
    if (t.kind == frontoffice::ReservationTakeOver::NotValid) {
        ui::msgBox(QStringLiteral("This reservation is not valid...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        txtadreg->clear();
        txtadreg->setFocus();
        return false;
    }
    // True although nothing was filled: false is returned just for a number that is not valid. A
    // caller cannot take true to mean that the boxes hold the reservation.
    if (t.kind == frontoffice::ReservationTakeOver::RoomNotReady) {
        ui::msgBox(QStringLiteral("This room is not ready ('Vacant Dust'/'Out Of Order'/'House Use'/'Block')\r\n"
                                  "Make it clear...!!!"),
                   ui::Icon::Information, QStringLiteral("Warning"));
        return true;
    }
    const QDate business = G().BusinessDate;
    // Each setText on a txt1 box also runs txt1_Change, so the booking's texts pass the same
    // apostrophe and room guards as typed ones.
    txt1[1]->setText(t.firstName);
    txt1[0]->setText(t.lastName);
    txt1[2]->setText(t.passport);
    Combo1->setCurrentText(t.nationality);
    txt1[7]->setText(t.address);
    txt1[16]->setText(t.persons);
    txt1[12]->setText(ShortDate(business));
    txt1[14]->setText(t.nights);
    txt1[24]->setText(ShortDate(t.departure));
    txt1[9]->setText(t.company);
    cboCompany->setCurrentText(t.company);
    // This is a pick-only list, where setCurrentText selects an existing entry. A company that is
    // not in the list leaves the selection as it was.
    cboRefrenceBy->setCurrentText(t.company);
    txt1[28]->setText(t.remark);
    txt1[15]->setText(t.roomText);
    txt1[20]->setText(t.roomType);
    txt1[19]->setText(t.rateText);
    txt1[21]->setText(t.discountPct);
    for (QLineEdit* e : {txt1[3], txtVisaNo, txtVisaIssuePlace})
        e->setText(QStringLiteral("N/A"));
    txt1[4]->setText(QStringLiteral("01/01/1900"));
    txt1[5]->setText(QStringLiteral("01/01/1900"));
    for (QDateEdit* d : {dtpPpIssueDate, dtpBirthDate, dtpVisaIssueDate})
        d->setDate(QDate(1900, 1, 1));
    dtpCheckInTime->setTime(QTime::currentTime());
    dtpCheckOutTime->setTime(QTime::currentTime());
    dtpCheckInDate->setDate(t.arrival);
    dtpCheckOutDate->setDate(t.departure);
    Combo4->setCurrentText(QStringLiteral("N/A"));
    Combo3->setCurrentText(QStringLiteral("N/A"));
    txt1[11]->setText(QStringLiteral("N/A"));
    txt1[13]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    txt1[25]->setText(QStringLiteral("12:00:00"));
    txt1[17]->setText(QStringLiteral("0"));
    txt1[18]->setText(QStringLiteral("0"));
    // Converted to a whole number before printing, because a floating value such as 1234567 would
    // come out as 1.23457e+06.
    txtadreg->setText(QString::number(qint64(LeadingNumber(reservationNo))));
    Combo2->setCurrentText(QStringLiteral("RESERVATION"));
    txtregno->setText(QStringLiteral("0"));
    // Each part of the rent is optional, and an absent one keeps what its box holds. The rack rate
    // here must come after rateText was put into txt1[19], so that it replaces that text when
    // present.
    if (t.rent.newDollar)
        txtNewDollerRate->setText(*t.rent.newDollar);
    if (t.rent.taka)
        txt1[22]->setText(*t.rent.taka);
    if (t.rent.discTaka)
        txt1[23]->setText(*t.rent.discTaka);
    if (t.rent.usdRack)
        txt1[19]->setText(*t.rent.usdRack);
    if (t.rent.rackTaka)
        txtBtaka->setText(*t.rent.rackTaka);
    unLockAllTxtBox();
    if (t.room > 0) {
        // Through the passport box, whose leave fills "N/A" into what the
        // booking left empty, then on to the payment choice.
        txt1[2]->setFocus();
        Option1->setFocus();
    } else {
        // Without a room number the box is emptied and focused, so the clerk has to give the room.
        txt1[15]->clear();
        txt1[15]->setFocus();
    }
    return true;
}

}  // namespace hotel
