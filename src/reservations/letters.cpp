/*
 * Builds the booking form's print requests: each builder names a template, fills its formulas from
 * the LetterForm and, where the template reads rows, sets a selection with its parameters. The
 * three letters look up the company's address block and the user's name, the filled card the user
 * and the guest profile. Texts pass through day, clock and the Formulas helper, so an invalid date
 * or time prints as nothing and values arrive trimmed. The letters and the filled card turn typed
 * figures into Money before they calculate, and the requests go back to the caller unprinted.
 */
#include "letters.h"

#include "bookingrates.h"
#include "core/cardnumber.h"
#include "core/helpers.h"
#include "core/rows.h"

#include <QLocale>

namespace hotel::reservations {

namespace {

// The C locale keeps the month names English whatever the workstation's language: 5 March 2024
// gives "05-Mar-2024". An invalid date gives an empty text, so callers need no check of their own.
QString day(const QDate& d) { return d.isValid() ? QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")) : QString(); }
QString clock(const QTime& t) { return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString(); }

// `found` tells a company with an empty address from no company at all. The letters test it before
// they call addressLine, which would otherwise print a lone "," for a name not on file.
struct CompanyBlock {
    QString phone, fax, email, addr1, addr11;
    bool found = false;
};

// The view repeats a company for each contact person and offer, so several rows may come back; the
// first is enough, as the columns read here belong to the company itself. Where two companies
// share a full name, the lower VID wins. The name is compared as typed, without trimming.
CompanyBlock companyBlock(Database& db, const QString& company)
{
    CompanyBlock c;
    RecordSet rs = db.query(QStringLiteral("SELECT Phone, Fax, Email, Addr1, Addr11 FROM vwMKTvandorInfo "
                                           "WHERE FullName = ? ORDER BY VID"),
                            {company});
    if (!rs.isEmpty()) {
        c.found = true;
        c.phone = rs.text("Phone");
        c.fax = rs.text("Fax");
        c.email = rs.text("Email");
        c.addr1 = rs.text("Addr1");
        c.addr11 = rs.text("Addr11");
    }
    return c;
}

struct UserBlock {
    QString name, designation;
};

// An unknown user leaves both texts empty and the letter is still built, without a signature name.
UserBlock userBlock(Database& db, const QString& userId)
{
    UserBlock u;
    RecordSet rs = db.query(QStringLiteral("SELECT user_name, designation FROM tblUser WHERE user_id = ?"),
                            {userId.trimmed()});
    if (!rs.isEmpty()) {
        u.name = rs.text("user_name");
        u.designation = rs.text("designation");
    }
    return u;
}

// The address as the letters print it: the parts joined by ", " whether
// they hold text or not, trimmed at both ends only as every formula value is
// ("House 5, " prints "House 5,", two empty lines ",").
QString addressLine(const QStringList& parts) { return parts.join(QStringLiteral(", ")); }

// Formula values go in trimmed; the engine quotes them.
struct Formulas {
    // A reference, not a copy: the request must be declared before its Formulas and outlive it,
    // and what is set through the helper lands directly in the request the builder returns.
    report::ReportRequest& r;
    void operator()(const char* name, const QString& value) { r.formula(QString::fromLatin1(name), value.trimmed()); }
};

}  // namespace

QString letterWindowTitle() { return QStringLiteral("Multi Reservation"); }

// The parts are joined even when empty. A missing title leaves two leading spaces, which the
// Formulas helper cuts; a missing first name leaves four spaces between title and last name, which
// stay.
QString letterGuestName(const LetterForm& f)
{
    return f.title + QStringLiteral("  ") + f.firstName + QStringLiteral("  ") + f.lastName;
}

QString letterRoomType(const LetterForm& f)
{
    return f.upgraded ? f.roomType + QStringLiteral("  (Upgrade)") : f.roomType;
}

// The single-room letter. It works from the form and look-ups alone and sets no selection, so
// whatever it prints has to be put into a formula here.
report::ReportRequest confirmationLetter(Database& db, const LetterForm& f)
{
    // The room's first advance, refunded ones included.
    QString advance, receipt;
    // The lookup goes by the shown room's key, not the booking number, so an advance taken on
    // another room of the same booking does not appear. Just the first row by itemid is read; when
    // its amount is not above zero, both the advance and the receipt number stay empty.
    RecordSet adv = db.query(QStringLiteral("SELECT amount, paytype, remarks FROM r1 WHERE RegProof = ? ORDER BY itemid"),
                             {f.key.trimmed()});
    if (!adv.isEmpty() && Money::fromSql(adv.value("amount")) > Money()) {
        advance = Money::fromSql(adv.value("amount")).toString() + QStringLiteral(" ( ") + adv.text("paytype")
            + QStringLiteral(" )");
        receipt = adv.text("remarks");
    }
    // Read once and shared by the rate text, the tax sentence and the plus marks, so that the
    // three agree on which charges apply.
    const Money service = boxValue(f.service), vat = boxValue(f.vat);
    const CompanyBlock c = companyBlock(db, f.company);
    const UserBlock u = userBlock(db, f.userId);
    const QString plus = plusMarks(service, vat);

    report::ReportRequest r;
    r.templateName = QStringLiteral("rptConfirmation.rpt");
    r.windowTitle = letterWindowTitle();
    Formulas q{r};
    q("forContactPerson", f.caller);
    q("forCompany", f.company);
    q("forDate", day(f.bookingDate));
    q("forEmail", f.email);
    q("forFax", c.fax);
    // A company that is not on file prints no address; one on file with both lines empty prints
    // ",".
    q("forAddr1", c.found ? addressLine({c.addr1, c.addr11}) : QString());
    q("forCell", f.phone);
    q("forUserName", u.name);
    q("forPhone", c.phone);
    q("forUserDesignation", u.designation);
    q("forPayment", f.billing);
    q("forArrivalFlight", f.arrivalFlight);
    q("forDepartureFlight", f.departureFlight);
    q("forNoOfRoom", f.adults);
    q("forRoomRate", letterRateText(boxValue(f.rate), f.dollarRate, service, vat));
    q("forRoomType", letterRoomType(f));
    q("forDuration", f.nights);
    q("forDepartureDate", day(f.departure));
    q("forArrivaDate", day(f.arrival));
    q("forGname", letterGuestName(f));
    q("forTranspotation", f.pickup);
    q("forNationality", f.nationality);
    q("forConfNo", f.key);
    q("forRemarks", f.remarks);
    // Set directly, because the helper would trim the space after "Tk." when there is no advance.
    r.formula(QStringLiteral("forAdvancePayment"), QStringLiteral("Tk. ") + advance.trimmed());
    q("forPicUp", f.pickup);
    q("forDrop", f.drop);
    q("forNumberOfRoom", f.rooms);
    q("forRoomStatus", f.smoking);
    q("forServiceVat", serviceVatSentence(service, vat));
    q("forPlusPlus", plus);
    q("forReferenceBy", f.businessSource);
    q("forMRNO", receipt);
    q("forPP", f.passport);
    return r;
}

// The letter for several rooms. The room lines come from the selection, one row per reserved room,
// while the formulas carry just the heading, the address, the remarks and the signature.
report::ReportRequest multiConfirmationLetter(Database& db, const LetterForm& f)
{
    const CompanyBlock c = companyBlock(db, f.company);
    const UserBlock u = userBlock(db, f.userId);
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptConfirmation_New.rpt");
    r.windowTitle = letterWindowTitle();
    // Rooms with the condition 'N' are left out, and so are rooms where it is NULL, since a
    // comparison with NULL is not true in SQL. Ordering by RegProof lists the rooms by their keys.
    r.selection = QStringLiteral("SELECT * FROM vwAdvanceBooking WHERE Regno = ? AND fldCondition <> 'N' "
                                 "ORDER BY RegProof");
    // Bound to the selection's one placeholder, so the two must change together.
    r.params = {qint64(LeadingNumber(f.regno))};
    Formulas q{r};
    q("forContactPerson", f.caller);
    q("forCompany", f.company);
    q("forDate", day(f.bookingDate));
    q("forAddress", c.found ? addressLine({c.addr1, c.addr11}) : QString());
    q("forUserName", u.name);
    q("forDesignation", u.designation);
    q("forRemarks", f.remarks);
    return r;
}

// The letter with the bill. It prices the booking from the stored rooms, takes the number of
// nights from the form, converts the sum at the form's dollar rate, adds the taxes from the
// settings and sets the advances against the total.
report::ReportRequest detailedConfirmationLetter(Database& db, const LetterForm& f)
{
    const qint64 regno = qint64(LeadingNumber(f.regno));
    const QVariant entry = db.scalar(QStringLiteral("SELECT MIN(entry) FROM reseSub WHERE Regno = ?"), {regno});
    // One row per room type, carrying the highest rate among its rooms. COUNT(RoomType) skips
    // NULLs, so rooms stored without a type form a group that counts 0 and adds nothing to the
    // charge.
    RecordSet types = db.query(QStringLiteral("SELECT RoomType, COUNT(RoomType) AS Num, MAX(rate) AS Rate, "
                                              "MAX(RakeRate) AS RakeRate FROM reseSub WHERE Regno = ? "
                                              "GROUP BY RoomType ORDER BY RoomType"),
                               {regno});
    QStringList typeList, rateList, rackList;
    const Money nights = boxValue(f.nights);
    Money charge;
    // The three lists grow together, one entry per type in the same order, so the second rate
    // printed belongs to the second type printed.
    for (types.moveFirst(); !types.eof(); types.moveNext()) {
        const Money rate = Money::fromSql(types.value("Rate"));
        typeList << types.text("RoomType");
        rateList << QStringLiteral("BDT  ") + rate.toString() + QStringLiteral(" ++");
        rackList << QStringLiteral("BDT  ") + types.text("RakeRate") + QStringLiteral(" ++");
        // Rate times nights times rooms: two rooms at 100 for 3 nights add 600. The charge stays
        // in the currency of the stored rate until it is converted below.
        charge += rate.times(nights) * types.integer("Num");
    }
    const CompanyBlock c = companyBlock(db, f.company);
    const UserBlock u = userBlock(db, f.userId);
    // The advances of the whole booking, found by its number, where the single-room letter reads
    // one room's. COALESCE turns the NULL that SUM gives over no rows into 0.
    const Money advance = Money::fromSql(
        db.scalar(QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM r1 WHERE billno = ?"), {f.regno.trimmed()}));
    const Money taka = charge.times(f.dollarRate);
    // The service charge, and the VAT on the rent with it, as one share of
    // the rent, (100 + S) x (100 + V) / 100 percent, rounded once as the
    // letter shows it: each part rounded first could move a half.
    const Money hundred = Money::fromTaka(100);
    // With a service charge of 10 and a VAT of 15 this is 110 x 115 / 100 = 126.5. The rent's own
    // 100 is part of it, so the percentage taken below is the full bill and not just the taxes:
    // 66,000 taka become 83,490.
    const Money withTaxes =
        (hundred + f.settingsService).times(hundred + f.settingsVat).dividedBy(100, Rounding::HalfEven);
    const Money total = percent(taka, withTaxes, 2, kPatternRule);
    // Without an advance both the advance and the balance stay blank, so the balance line does not
    // repeat the total.
    const bool paid = advance > Money();

    report::ReportRequest r;
    r.templateName = QStringLiteral("Quessa_Conf.rpt");
    r.windowTitle = letterWindowTitle();
    Formulas q{r};
    q("forContactPerson", f.caller);
    q("forEmail", f.email);
    q("forAirportPickup", f.inclusions);
    // The company name leads the address here, as the first of three parts, because this letter
    // has no company formula of its own.
    q("forAddr1", c.found ? addressLine({f.company, c.addr1, c.addr11}) : QString());
    q("forCell", f.phone);
    q("forPayment", f.billing);
    q("forArrivalTime", clock(f.arrivalTime));
    q("forDepartureTime", clock(f.departureTime));
    q("NoOfPerson", f.adults);
    q("forRoomRate", rateList.join(QStringLiteral(", ")));
    q("forRoomType", typeList.join(QStringLiteral(", ")));
    q("NoOfNight", f.nights);
    q("forDepartureDate", day(f.departure));
    q("forArrivaDate", day(f.arrival));
    q("forGname", letterGuestName(f));
    q("forChild", f.children);
    q("forInfant", f.infants);
    q("forConfNo", f.key);
    q("forRakeRate", rackList.join(QStringLiteral(", ")));
    q("forAdvancePayment", paid ? QStringLiteral("BDT  ") + FormatMoney(advance) : QString());
    q("forReferenceBy", f.businessSource);
    q("forNoOfRooms", f.rooms);
    q("forTotalBill", QStringLiteral("BDT  ") + FormatMoney(total));
    q("forBalanceDue", paid ? QStringLiteral("BDT  ") + FormatMoney(total - advance) : QString());
    q("forMoneyReceiptNo", QString());
    q("forEntryDate", day(variantDate(entry)));
    q("forRemarks", f.remarks);
    q("forPayMethod", f.payMethod);
    q("forUserName", u.name);
    q("forUserDesignation", u.designation);
    q("forDollar", FormatMoney(f.dollarRate));
    q("forPickupDetails", f.arrivalFlight);
    q("forDropDetails", f.departureFlight);
    return r;
}

// Fills the registration form for a booking that has not arrived. Card and birth details come from
// the stored guest profile, the passport number from the booking form, so the passport and its
// expiry date have different sources.
report::ReportRequest preCheckInCard(Database& db, const LetterForm& f, bool withRate)
{
    const UserBlock u = userBlock(db, f.userId);
    // The profile handed to this booking, when there is one.
    const qint64 profile = qint64(variantNumber(
        db.scalar(QStringLiteral("SELECT fldID FROM reseSub WHERE RegProof = ?"), {f.key.trimmed()})));
    QString ccNo, ccName, ccExpiry, ppExpiry, birth;
    // A booking without a profile, or with one whose row is gone, still gets its card: the five
    // texts stay empty and print as blanks.
    if (profile > 0) {
        // Static, so the column list is built on the first card that needs it and reused for later
        // ones.
        static const Columns kProfile(QStringLiteral("tblProfilePersonalInfo"),
                                      {"fldCCNO", "fldCCName", "fldCCED", "fldPPED", "fldDOB"});
        RecordSet pi = db.query(kProfile.select("FROM tblProfilePersonalInfo WHERE fldID = ?"), {profile});
        if (!pi.isEmpty()) {
            // The number is masked before it is kept, so the request and the paper carry the
            // masked form alone.
            ccNo = maskedCardNumber(pi.text("fldCCNO"));
            ccName = pi.text("fldCCName");
            ccExpiry = day(pi.date("fldCCED"));
            ppExpiry = day(pi.date("fldPPED"));
            birth = day(pi.date("fldDOB"));
        }
    }
    const Money service = boxValue(f.service), vat = boxValue(f.vat), rent = boxValue(f.rate);

    report::ReportRequest r;
    r.templateName = QStringLiteral("rptReservation.rpt");
    r.windowTitle = letterWindowTitle();
    // The card's own note line (tblMessage) is not this booking's: none.
    r.selection = QStringLiteral("SELECT * FROM tblMessage WHERE 1 = 0");
    Formulas q{r};
    q("forRegNo", f.key);
    q("forCompany", f.company);
    q("forGname", letterGuestName(f));
    q("forNationality", f.nationality);
    // `withRate` governs the amount here and the rate below. Both must follow it, or a card
    // printed without the rate would still show what the guest pays.
    q("forAmount", withRate ? cardAmountText(rent, f.dollarRate, service, vat) : QString());
    q("forRoomNo", f.room);
    // The plain type, without the upgrade note that the confirmation letter adds.
    q("forRoomType", f.roomType);
    q("forRoomRate", withRate ? cardRateText(rent, service, vat) : QString());
    q("forPassportNo", f.passport);
    q("forCInTime", f.arrivalFlight);
    q("forCOutTime", f.departureFlight);
    q("forPPExpiryDate", ppExpiry);
    q("forArrivaDate", day(f.arrival));
    q("forDepartureDate", day(f.departure));
    // The persons boxes are typed: each read whole ("2abc" is none, 0).
    auto count = [](const QString& typed) {
        // The text is parsed as an amount from 0 to 9999 and divided by the units of one taka to
        // get the persons back: "2" gives 2. Text that is refused counts as 0 and does not stop
        // the card.
        const std::optional<Money> n = Money::parseTyped(typed, NumberRange::from(Money(), Money::fromTaka(9999), 0));
        return n ? double(n->millionths() / Money::kUnitsPerTaka) : 0.0;
    };
    q("forPAX", personsText(count(f.adults), count(f.children), count(f.infants)));
    q("forDateOfBirth", birth);
    q("forModeOfPayment", f.billing);
    r.formula(QStringLiteral("forReportName"), QStringLiteral("REGISTRATION FORM"));
    q("forFLT_ETA", f.pickup);
    q("forFLT_ETD", f.drop);
    q("forEmail", f.email);
    q("forUserDesignation", u.designation);
    q("forMobileNo", f.caller);
    r.formula(QStringLiteral("forRegCaption"), QStringLiteral("Reservation No."));
    q("forContactN", f.phone);
    r.formula(QStringLiteral("forPreCheckIn"), QStringLiteral("Pre Check In"));
    q("forCC_Number", ccNo);
    q("forCC_Name", ccName);
    q("forCC_EXP_Date", ccExpiry);
    q("forContactPerson", f.caller);
    q("forReferenceBy", f.businessSource);
    return r;
}

// Shares its template with the filled card but sets just the three captions, and leaves the other
// formulas unset for the desk to fill in by hand.
report::ReportRequest blankPreCheckInCard(Database& db)
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptReservation.rpt");
    r.windowTitle = letterWindowTitle();
    r.formula(QStringLiteral("forReportName"), QStringLiteral("REGISTRATION FORM"));
    r.formula(QStringLiteral("forRegCaption"), QStringLiteral("Registration No."));
    r.formula(QStringLiteral("forPreCheckIn"), QStringLiteral("Pre Check In"));
    // The condition and the parameters have to come from the same WorkTable, as the placeholders
    // in the one are filled from the other.
    WorkTable message(db, QStringLiteral("tblMessage"));
    r.selection = QStringLiteral("SELECT * FROM tblMessage WHERE ") + message.condition();
    r.params = message.params();
    return r;
}

}  // namespace hotel::reservations
