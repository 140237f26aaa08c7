/*
 * Lists the booked arrivals of a day and turns a picked booking into the values that fill a
 * check-in form. An ArrivalList holds the switches in which the calling lists differ, and
 * takeOverReservation reads them as it goes. The values are laid down in layers, and a later layer
 * overwrites an earlier one: the booking, the rack rate of its room type, an extra folio, the
 * guest's profile, and last the test of the room. The order of these blocks therefore decides the
 * result. The code here issues no writes; saving is left to the check-in.
 */
#include "takeover.h"

#include "core/dollarrate.h"
#include "core/helpers.h"
#include "core/money.h"
#include "core/rows.h"
#include "frontoffice/ratecalc.h"
#include "frontoffice/stayentry.h"
#include "frontoffice/takeover.h"

#include <QTime>
#include <cmath>

namespace hotel::arrivals {

// Apart from the name, this list is the defaults of ArrivalList; plainTakeOver starts from it, so
// a changed default reaches both.
ArrivalList todaysArrivals()
{
    ArrivalList l;
    l.name = QStringLiteral("frmAdbooking");
    return l;
}

// With FirstEntry as its source the take-over leaves the source text unset and passes on just the
// mode.
ArrivalList noShows()
{
    ArrivalList l;
    l.name = QStringLiteral("frmAdbookingNoShow");
    l.daysBefore = 1;
    l.addressIsEmail = false;
    l.source = ArrivalList::Source::FirstEntry;
    l.setsReference = false;
    l.setsGrade = false;
    l.pickOnDoubleClick = false;
    l.keyOnEveryPick = true;
    return l;
}

// Without the profile no profile number is set, so the profile look-up at the end of the take-over
// is skipped as well.
ArrivalList plainTakeOver()
{
    ArrivalList l = todaysArrivals();
    l.addressIsEmail = false;
    l.source = ArrivalList::Source::NotGiven;
    l.setsReference = false;
    l.setsGrade = false;
    l.carriesProfile = false;
    return l;
}

namespace {

// A first name that reads as a number is listed with at least four digits,
// by the number pattern "0000", which rounds a half away from nought.
QString firstNameShown(const QString& first)
{
    // Money serves here as a plain number reader: "7" becomes "0007", while "John" does not parse
    // and is shown as it stands.
    const std::optional<Money> v = Money::parse(first);
    if (!v)
        return first;
    const qint64 whole = v->roundHalfUpToTaka().millionths() / Money::kUnitsPerTaka;
    // Padded without the sign, so the minus does not use up one of the four places: -7 gives
    // "-0007". Longer numbers keep all their digits.
    const QString digits = QString::number(std::llabs(whole)).rightJustified(4, QLatin1Char('0'));
    return whole < 0 ? QLatin1Char('-') + digits : digits;
}

QString plain(Money m) { return m.toString(); }

}  // namespace

QString arrivalLine(const QString& regProof, const QDate& arrival, const QString& room, const QString& first,
                    const QString& last)
{
    return regProof + QStringLiteral("   ") + ShortDate(arrival) + QStringLiteral("   ") + room +
           QStringLiteral("  ") + firstNameShown(first) + QStringLiteral("  ") + last;
}

QStringList arrivalLines(Database& db, const QDate& day)
{
    static const Columns kArrival(QStringLiteral("reseSub"),
                                  {"RegProof", "Arrival_Date", "roomno", "First_name", "Last_name"});
    // The day is matched exactly; a list's daysBefore is not applied here, so the caller passes
    // the day already shifted.
    RecordSet rs = db.query(kArrival.select("FROM reseSub WHERE ar = 0 AND fldCondition = 'Y' AND Arrival_Date = ? "
                                            "ORDER BY Arrival_Date, RegProof"),
                            {day});
    QStringList lines;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        lines << arrivalLine(rs.text("RegProof"), rs.date("Arrival_Date"), rs.isNull("roomno") ? QString() : rs.text("roomno"),
                             rs.text("First_name"), rs.text("Last_name"));
    return lines;
}

QString notValidText() { return QStringLiteral("This reservation is not valid...!!!"); }

QString notReadyText()
{
    return QStringLiteral("This room is not ready ('Vacant Dust'/'Out Of Order'/'House Use'/'Block')\r\n"
                          "Make it clear...!!!");
}

TakeOver takeOverReservation(Database& db, const ArrivalList& list, const QString& key, const QDate& businessDate,
                             const QString& formRackTaka)
{
    TakeOver out;
    const QString proof = key.trimmed();
    if (proof.isEmpty())
        return out;
    // A booking cancelled since the list was filled is still taken over; the
    // check-in save refuses it, as it refuses one checked in meanwhile.
    const frontoffice::ReservedRoom r = frontoffice::readReservedRoom(
        db, frontoffice::ReservedRoomKey::RoomKey, proof, std::nullopt, frontoffice::ReservedRoomCondition::AnyCondition);
    // An unknown booking returns the same untouched result as a blank key, so the caller cannot
    // tell the two apart.
    if (r.kind == frontoffice::ReservedRoom::NotFound)
        return out;
    if (r.kind == frontoffice::ReservedRoom::RoomNotReady) {
        out.kind = TakeOver::NotReady;
        return out;
    }
    const int room = r.room;
    out.kind = TakeOver::Filled;
    TakeOverValues& v = out.values;
    // Null and empty stay empty instead of turning into 0, so a missing rate can be told from a
    // rate of 0; orZero is for the boxes that need a figure.
    auto numberText = [](const QVariant& x) {
        return x.isNull() || variantText(x).isEmpty() ? QString() : plain(Money::fromSql(x));
    };
    auto orZero = [&numberText](const QVariant& x) {
        const QString t = numberText(x);
        return t.isEmpty() ? QStringLiteral("0") : t;
    };

    v.firstName = r.firstName;
    v.lastName = r.lastName;
    v.passport = r.passport;
    const QString nat = r.nationality;
    // A nationality the country table does not hold becomes "N/A", which the entry check refuses
    // until the clerk chooses one.
    v.nationality = db.exists(QStringLiteral("SELECT Nat FROM tblCountry WHERE Nat = ?"), {nat}) ? nat
                                                                                               : QStringLiteral("N/A");
    // The booking has one address text. The list says which box it belongs to, and the other gets
    // a filler.
    if (list.addressIsEmail) {
        v.email = r.address;
        v.address = QStringLiteral("N/A");
    } else {
        v.address = r.address;
        v.email = QStringLiteral("0");
    }
    v.persons = r.persons;
    v.nights = r.nights;
    const QDate departure = r.departure;
    v.departureText = departure.isValid() ? ShortDate(departure) : QString();
    // Keeps the booking's own wording even when the look-up below finds no such company and sets
    // "N/A".
    v.companyText = r.company;
    v.company = db.exists(QStringLiteral("SELECT FullName FROM MKTVendors WHERE FullName = ?"), {v.companyText})
                    ? v.companyText
                    : QStringLiteral("N/A");
    v.remarks = r.remark;
    v.room = r.roomChosen ? QString::number(room) : QString();
    v.roomType = r.roomType;
    v.rackUsd = numberText(r.rate);
    v.discountPct = r.discountPct;

    // The booking's nights as the reservation stored them, read whole: a text
    // that is no number of nights is none.
    const int nights = int(Money::parseTyped(v.nights, NumberRange::from(Money(), Money::fromTaka(frontoffice::kMaxStayNights), 0))
                               .value_or(Money())
                               .millionths()
                           / Money::kUnitsPerTaka);
    v.checkIn = businessDate;
    // Counted from the business date, not from the booked departure: 3 nights from the 10th give
    // the 13th, and unreadable nights give the check-in day itself. The departure text above keeps
    // the booked date.
    v.checkOut = businessDate.addDays(nights);
    v.arrivalText = ShortDate(businessDate);

    v.sourceMode = list.source;
    // A vendor missing from re_list leaves the source unset; sourceMode tells the form which case
    // it has.
    if (list.source == ArrivalList::Source::LookUp) {
        const QString& src = r.vendor;
        if (db.exists(QStringLiteral("SELECT Local FROM re_list WHERE Local = ?"), {src}))
            v.source = src;
    } else if (list.source == ArrivalList::Source::NotGiven) {
        v.source = QStringLiteral("N/A");
    }
    // The first eight characters of the room key are the reservation number; the folio look-up
    // below cuts the key at the same place.
    v.reservationNo = proof.left(8).trimmed();
    v.title = r.title;
    v.upgrade = orZero(r.upgrade);
    v.service = orZero(r.service);
    v.vat = orZero(r.vat);
    v.dropTime = r.dropTime;
    v.drop = r.drop;
    if (list.setsReference)
        v.reference = r.vendor;
    if (list.carriesProfile) {
        v.profileId = r.profileId;
        v.children = r.children;
    }
    if (list.setsGrade)
        v.grade = r.grade;

    // The offered rent: the booked US$ rate and its Taka at the settings' rate.
    const Money rate = Money::fromSql(r.rate);
    bool hasSettings = false;
    const Money perDollar = dollarRate(db, &hasSettings);
    // Without settings both offers stay unset, and the discount below then counts the offer as 0.
    if (hasSettings) {
        v.offerUsd = plain(frontoffice::bookedRentUsd(rate));
        v.offerTaka = plain(frontoffice::bookedRentTaka(rate, perDollar));
    }
    RecordSet rack = db.query(QStringLiteral("SELECT Drate, Rent_taka FROM rlist WHERE Room_Type = ? ORDER BY Room_No"),
                              {v.roomType});
    // The lowest-numbered room of the type sets the rack rates and replaces the booked rate put
    // into rackUsd above. If no room has the type, that rate stays and rackTaka remains unset.
    if (!rack.isEmpty()) {
        v.rackUsd = plain(Money::fromSql(rack.value("Drate")));
        v.rackTaka = plain(Money::fromSql(rack.value("Rent_taka")));
    }
    // Read whole (the registration's rack box may hold what a clerk typed):
    // a text that is no amount counts as 0, not as its leading digits.
    auto whole = [](const QString& t) { return Money::parseTyped(t, NumberRange::any(Money::kDecimals)).value_or(Money()); };
    // The form's rack text is used just when no rack rate was found. A rack of 12000 and an offer
    // of 10000 give a discount of 2000; an offer above the rack gives a negative one.
    const Money rackTaka = whole(v.rackTaka.value_or(formRackTaka));
    const Money offerTaka = whole(v.offerTaka.value_or(QString()));
    v.discountTaka = plain(rackTaka - offerTaka);

    // A booking that holds an extra folio checks in to the folio, free of rent.
    RecordSet folio = db.query(QStringLiteral("SELECT Roomno FROM tblFolio WHERE Regno = ?"), {proof.left(8)});
    // Has to follow the rate blocks, which would otherwise put rent back over these zeros.
    if (!folio.isEmpty()) {
        v.room = folio.text("Roomno");
        v.rackUsd = v.discountPct = v.discountTaka = QStringLiteral("0");
        v.offerTaka = v.offerUsd = v.rackTaka = QStringLiteral("0");
    }

    // Profile 0 is no profile: nothing is looked up for it.
    const int profile = v.profileId.value_or(0);
    if (profile != 0) {
        static const Columns kPerson(QStringLiteral("tblProfilePersonalInfo"),
                                     {"fldOccupation", "fldDOB", "fldPPIP", "fldDesignation", "fldSex"});
        RecordSet p = db.query(kPerson.select("FROM tblProfilePersonalInfo WHERE fldID = ?"), {profile});
        // A profile that is found replaces what the booking said, even with empty texts.
        if (!p.isEmpty()) {
            v.occupation = p.text("fldOccupation");
            v.birth = p.date("fldDOB");
            v.placeOfIssue = p.text("fldPPIP");
            v.designation = p.text("fldDesignation");
            // The exact text "Male" gives M; any other value, an empty one too, gives F.
            v.sex = p.text("fldSex").trimmed() == QLatin1String("Male") ? QStringLiteral("M") : QStringLiteral("F");
        }
        static const Columns kAddress(QStringLiteral("tblProfileAddress"), {"fldGAddress", "fldGMobile", "fldGEmail"});
        RecordSet a = db.query(kAddress.select("FROM tblProfileAddress WHERE fldID = ?"), {profile});
        // Looked up apart from the personal row: without an address row the booking's address and
        // e-mail stay, and the mobile number is not set.
        if (!a.isEmpty()) {
            v.address = a.text("fldGAddress");
            v.mobile = a.text("fldGMobile");
            v.email = a.text("fldGEmail");
        }
    }
    // Tested last because the folio may have replaced the room. An empty text, "0" or "12abc" is
    // no room from 1 up: the box is cleared and the form is told to go there.
    v.focusRoom = Money::parseTyped(v.room, NumberRange::from(Money::fromTaka(1), Money::max(), 0)) == std::nullopt;
    if (v.focusRoom)
        v.room.clear();
    return out;
}

}  // namespace hotel::arrivals
