/*
 * Prints a guest's registration card by handing its texts to a report as named formulas. One
 * printRegistrationCard copies the registration form's controls into a CardFields; the other works
 * from that struct alone, so another form can use it too. The second refuses an empty room, writes
 * the note line, looks up the printing user, the profile and the payer, builds the rate texts and
 * launches the report. The note has to be written before the launch, because the report's
 * selection reads tblMessage.
 */
#include "regcard.h"

#include "desktop/entry.h"
#include "frmhotel2.h"
#include "frontoffice/cardnote.h"
#include "frontoffice/ratecalc.h"
#include "core/cardnumber.h"
#include "core/context.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/reportlaunch.h"
#include "core/rows.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTimeEdit>

namespace hotel {

static QString cardDate(const QDate& d) { return DateShown(d); }
// An invalid time prints as blank; five past two in the afternoon prints as 14:05:00.
static QString cardTime(const QTime& t) { return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString(); }

// Sets neither dateOfExpire, withRate nor amountBeforeProfile. Their defaults give this card the
// profile's passport expiry, the rate texts, and the amount after the profile's fields.
void printRegistrationCard(frmhotel2& f)
{
    CardFields c;
    c.regNo = f.txt1[29]->text();
    c.company = f.cboCompany->currentText();
    c.title = f.cboTitle->currentText();
    c.firstName = f.txt1[1]->text();
    c.lastName = f.txt1[0]->text();
    c.nationality = f.Combo1->currentText();
    c.birth = f.dtpBirthDate->date();
    c.room = f.txt1[15]->text();
    c.roomType = f.txt1[20]->text();
    c.passport = f.txt1[2]->text();
    c.passportIssue = f.dtpPpIssueDate->date();
    c.passportPlace = f.txt1[3]->text();
    c.arrival = f.dtpCheckInDate->date();
    c.arrivalTime = f.dtpCheckInTime->time();
    c.departure = f.dtpCheckOutDate->date();
    c.departureTime = f.dtpCheckOutTime->time();
    c.persons = f.cboPerson->currentText();
    c.extraBed = f.txt1[17]->text();
    c.remarks = f.txt1[28]->text();
    c.visaNo = f.txtVisaNo->text();
    c.visaPlace = f.txtVisaIssuePlace->text();
    c.visaIssue = f.dtpVisaIssueDate->date();
    // The registration number comes from txt1[29] above; txtregno supplies the e-mail field.
    c.email = f.txtregno->text();
    c.mobile = f.cboGuestInfo->text();
    c.address = f.txt1[7]->text();
    c.occupation = f.Combo4->currentText();
    c.drop = f.cboDrop->currentText();
    c.dropTime = f.txtDrop->text();
    c.referenceBy = f.cboRefrenceBy->currentText();
    c.offerTaka = f.txt1[22]->text();
    // A percentage box that is empty or holds no number counts as 0, which also decides the plus
    // signs after the rates.
    c.service = entry::typedPeek(f.txtService).value_or(Money());
    c.vat = entry::typedPeek(f.txtTax).value_or(Money());
    c.dollarRate = f.dollarRate();
    // The profile handed over for this registration, and no other.
    c.profile = f.intProfileId;
    printRegistrationCard(c, f.Cr);
}

void printRegistrationCard(const CardFields& c, report::ReportControl& cr)
{
    // Tested before the note is written, so a refused card changes nothing.
    if (c.room.isEmpty()) {
        ui::msgBox(QStringLiteral("Your registration form is empty...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        return;
    }
    Database& d = db();
    // The number serves the note and the payer look-up only; the card prints the room text as it
    // stands in c.room. The upper limit keeps the value well inside an int, and a text that cannot
    // be read within the range becomes room 0.
    const int room = int(Money::parseTyped(c.room, NumberRange::from(Money(), Money::fromTaka(32767), 0))
                             .value_or(Money())
                             .millionths()
                         / Money::kUnitsPerTaka);  // the room box, read whole

    // The note line: the group's other occupied rooms.
    frontoffice::writeCardNote(d, room, clerkContext());

    // A user without a row leaves the name and designation blank; the card still prints.
    RecordSet user = d.query(QStringLiteral("SELECT user_name, designation FROM tblUser WHERE user_id = ?"),
                             {variantText(G().UserId).trimmed()});
    const QString userName = user.isEmpty() ? QString() : user.text("user_name");
    const QString userDesignation = user.isEmpty() ? QString() : user.text("designation");

    static const Columns kProfile(QStringLiteral("tblProfilePersonalInfo"), {"fldCCNO", "fldCCName", "fldCCED", "fldPPED"});
    // A guest without a profile row, as with profile 0, gets blank card and passport expiry fields
    // instead of a refusal.
    RecordSet pi = d.query(kProfile.select("FROM tblProfilePersonalInfo WHERE fldID = ?"), {c.profile});
    // The card goes onto paper that the guest signs and the desk files: only
    // its last four digits are shown.
    const QString ccNo = pi.isEmpty() ? QString() : maskedCardNumber(pi.text("fldCCNO"));
    const QString ccName = pi.isEmpty() ? QString() : pi.text("fldCCName");
    const QString ccExpiry = pi.isEmpty() ? QString() : cardDate(pi.date("fldCCED"));
    const QString ppExpiry = pi.isEmpty() ? QString() : cardDate(pi.date("fldPPED"));
    RecordSet addr = d.query(QStringLiteral("SELECT fldGEmail FROM tblProfileAddress WHERE fldID = ?"), {c.profile});
    const QString email = addr.isEmpty() ? QString() : addr.text("fldGEmail");

    QString payMode;
    // The payer is looked up only for a room with a Master row whose gust is 1; otherwise the mode
    // of payment stays blank. A null cto is kept apart from 0, because 0 would name the guest as
    // payer.
    if (d.exists(QStringLiteral("SELECT 1 FROM Master WHERE gust = 1 AND roomno = ?"), {room})) {
        RecordSet cto = d.query(QStringLiteral("SELECT cto FROM Cto1 WHERE ROOMNO = ? AND SERNAME = 'ROOM'"), {room});
        // 1 the company's bill, 0 the guest's; a routing of neither names no one.
        if (!cto.isEmpty() && !cto.value(QStringLiteral("cto")).isNull()) {
            const qint64 to = cto.integer("cto");
            payMode = to == 1 ? QStringLiteral("Company") : to == 0 ? QStringLiteral("Guest") : QString();
        }
    }

    // Shows which charges come on top of the rate. Service 10 and VAT 15 give " ++", VAT 15 alone
    // gives " +", and neither gives no sign.
    const QString suffix = c.service.isZero() && c.vat.isZero()     ? QString()
        : c.service > Money() && c.vat > Money()                    ? QStringLiteral(" ++")
                                                                    : QStringLiteral(" +");
    // The Offer Rate box, read whole ("4,500" is 4500); a text that is no
    // number prints as 0, and the check-in refuses it.
    const Money taka = Money::parseTyped(c.offerTaka, NumberRange::from(Money::min(), Money::max(), Money::kDecimals)).value_or(Money());
    // Taka per US$, so the dollar text is the offer divided by it: 4500 at 120 is 37.5. A rate of
    // zero prints a zero amount instead of dividing by it. Without withRate both texts stay empty.
    const Money k = c.dollarRate;
    const QString takaText = c.withRate ? QStringLiteral("BDT  ") + FormatMoney(taka) + suffix : QString();
    const QString usdText = c.withRate
        ? QStringLiteral("USD  ") + FormatMoney(k.isZero() ? Money() : taka.dividedBy(k, 2, kPatternRule)) + suffix
        : QString();
    // A missing title leaves blanks at the front, which q trims away when the name is handed over.
    const QString guest = c.title + QStringLiteral("  ") + c.firstName + QStringLiteral("  ") + c.lastName;

    report::ReportRequest r;
    r.templateName = QStringLiteral("rptReservation.rpt");
    // Trims each value before it goes into its slot; the few texts passed straight to r.formula go
    // in unchanged.
    auto q = [&r](const char* name, const QString& value) { r.formula(QString::fromLatin1(name), value.trimmed()); };
    q("forRegNo", c.regNo);
    q("forCompany", c.company);
    q("forGname", guest);
    q("forNationality", c.nationality);
    q("forDateOfBirth", cardDate(c.birth));
    q("forRoomNo", c.room);
    q("forRoomType", c.roomType);
    q("forRoomRate", usdText);
    q("forPassportNo", c.passport);
    q("forDateOfIssue", cardDate(c.passportIssue));
    q("forPlaceOfIssue", c.passportPlace);
    // The registration form holds no expiry date: the profile's passport expiry.
    q("forDateOfExpire", c.dateOfExpire.value_or(ppExpiry));
    q("forArrivaDate", cardDate(c.arrival));
    q("forCInTime", cardTime(c.arrivalTime));
    q("forDepartureDate", cardDate(c.departure));
    q("forCOutTime", cardTime(c.departureTime));
    q("forPAX", c.persons);
    q("forExtraBed", c.extraBed);
    r.formula(QStringLiteral("forModeOfPayment"), payMode);
    q("forUserName", userName);
    q("forRemarks", c.remarks);
    q("forVisaNo", c.visaNo);
    q("forPlaceOfVisaIssue", c.visaPlace);
    q("forDateOfVisaIssue", cardDate(c.visaIssue));
    // This slot prints the e-mail typed on the form, while forEmail further down takes the one
    // from the profile's address.
    q("forDrivingLicenseNo", c.email);
    q("forUserDesignation", userDesignation);
    q("forMobileNo", c.mobile);
    r.formula(QStringLiteral("forReportName"), QStringLiteral("REGISTRATION FORM"));
    r.formula(QStringLiteral("forRegCaption"), QStringLiteral("Registration No."));
    q("forAddress", c.address);
    q("forOccupation", c.occupation);
    // This test and the one after forEmail belong together: between them each path sets forAmount,
    // forPPExpiryDate and forGstMobile once, and only the order differs. A change to one needs its
    // counterpart in the other.
    if (c.amountBeforeProfile)
        q("forAmount", takaText);
    else
        q("forPPExpiryDate", ppExpiry);
    q("forCC_Number", ccNo);
    q("forCC_Name", ccName);
    q("forCC_EXP_Date", ccExpiry);
    q("forEmail", email);
    if (c.amountBeforeProfile) {
        q("forPPExpiryDate", ppExpiry);
        q("forGstMobile", c.mobile);
    } else {
        q("forGstMobile", c.mobile);
        q("forAmount", takaText);
    }
    q("forFLT_ETD", c.drop);
    q("forFLT_ETD", c.dropTime);  // the later slot holds
    q("forReferenceBy", c.referenceBy);
    // The condition and its parameters must come from the same WorkTable, since the one fills the
    // other's placeholders. Binding the temporary to a const reference keeps it alive to the end
    // of the function.
    const WorkTable& notes = WorkTable(d, QStringLiteral("tblMessage"));
    r.selection = QStringLiteral("SELECT * FROM tblMessage WHERE ") + notes.condition();
    r.params = notes.params();
    r.windowTitle = QStringLiteral("Registration Report");

    // Qt keeps override cursors on a stack, so this call needs exactly one restore after the
    // launch.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    report::ReportLaunch(cr, r);
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace hotel
