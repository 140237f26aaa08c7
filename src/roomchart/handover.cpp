/*
 * Turns a booking, found by its room key, into the texts and dates of the registration form. The
 * fill runs in layers: the booking's own values, then the rack rates of its room type, then a
 * folio number, then a profile. A later layer overwrites what an earlier one set, so their order
 * matters. A refused booking comes back with nothing but its kind set.
 */
#include "handover.h"

#include "core/dollarrate.h"
#include "core/helpers.h"
#include "core/rows.h"
#include "core/money.h"
#include "frontoffice/takeover.h"

namespace hotel::roomchart {

// A number as the form writes it back: plain decimal, no grouping, no
// trailing zeros (499.5, 0).
static QString plain(Money m) { return m.toString(); }

ReservationHandOver readReservationHandOver(Database& db, const QString& regProof, const QDate& businessDate)
{
    ReservationHandOver h;
    // An active booking still waiting to arrive: a cancelled one is not valid.
    const frontoffice::ReservedRoom r = frontoffice::readReservedRoom(db, frontoffice::ReservedRoomKey::RoomKey, regProof);
    if (r.kind == frontoffice::ReservedRoom::NotFound) {
        h.kind = ReservationHandOver::NotValid;
        return h;
    }
    if (r.kind == frontoffice::ReservedRoom::RoomNotReady) {
        h.kind = ReservationHandOver::NotReady;
        return h;
    }
    const QString& nationality = r.nationality;
    const QString& company = r.company;
    const QString& vendor = r.vendor;
    h.firstName = r.firstName;
    h.lastName = r.lastName;
    h.passport = r.passport;
    h.nationality = db.exists(QStringLiteral("SELECT 1 FROM tblCountry WHERE Nat = ?"), {nationality})
        ? nationality : QStringLiteral("N/A");
    h.email = r.address;
    h.persons = r.persons;
    h.nights = r.nights;
    h.departure = r.departure.isValid() ? ShortDate(r.departure) : QString();
    h.localCompany = company;
    // A company missing from MKTVendors becomes N/A here, while localCompany keeps the text as
    // booked.
    h.company = db.exists(QStringLiteral("SELECT 1 FROM MKTVendors WHERE FullName = ?"), {company})
        ? company : QStringLiteral("N/A");
    h.remarks = r.remark;
    h.room = r.roomText;
    h.roomType = r.roomType;
    h.usdRent = variantText(r.rate);
    h.discountPct = r.discountPct;
    h.checkIn = businessDate;
    // The nights are held between 0 and 3650 and cut to whole days: from a business date of 10
    // May, 3 nights give 13 May and -2 give 10 May itself.
    h.checkOut = businessDate.addDays(qint64(qBound(0.0, LeadingNumber(h.nights), 3650.0)));
    h.businessSource = db.exists(QStringLiteral("SELECT 1 FROM re_list WHERE Local = ?"), {vendor}) ? vendor : QString();
    h.reservationNo = regProof.left(8).trimmed();
    h.title = r.title;
    h.upgrade = r.upgrade.isNull() ? QStringLiteral("0") : variantText(r.upgrade);
    h.servicePct = r.service.isNull() ? QStringLiteral("0") : Money::fromSql(r.service).toString();
    h.vatPct = r.vat.isNull() ? QStringLiteral("0") : Money::fromSql(r.vat).toString();
    h.dropDetails = r.dropTime;
    h.drop = r.drop;
    h.reference = vendor;
    // The chart hands over no profile: ProfileId is 0 whatever the booking
    // holds, and the profile look-ups below ask for profile 0.
    h.profileId = 0;
    h.extraBed = r.children;

    const Money rate = Money::fromSql(r.rate);
    bool hasSettings = false;
    const Money perDollar = dollarRate(db, &hasSettings);
    // Without settings both texts stay empty, which tells the form to keep its reset values.
    if (hasSettings) {
        h.offeredRate = plain(rate.roundToPoisa());
        h.takaRent = plain(rate.times(perDollar, 2, kRoundRule));
    }
    RecordSet rack = db.query(QStringLiteral("SELECT Drate, Rent_taka FROM rlist WHERE Room_Type = ? ORDER BY Room_No"),
                              {h.roomType});
    // The lowest-numbered room of the type supplies the rack rates, and its Drate replaces the
    // booking's rate in usdRent. When no room has the type, the booking's rate stands.
    if (!rack.isEmpty()) {
        h.usdRent = plain(Money::fromSql(rack.value("Drate")));
        h.rackTaka = plain(Money::fromSql(rack.value("Rent_taka")));
    }
    // The discount: rack rent less the rent, as the two boxes will read.
    const Money rackShown = LeadingMoney(h.rackTaka);
    const Money takaShown = LeadingMoney(h.takaRent);
    // A rack rent of 5000 and a rent of 4200 give 800; a rent above the rack gives a negative
    // amount.
    h.discountAmount = plain(rackShown - takaShown);

    const QVariant folio = db.scalar(QStringLiteral("SELECT Roomno FROM tblFolio WHERE Regno = ? ORDER BY Roomno"),
                                     {regProof.left(8)});
    // A folio number takes the room's place and sets the rate and discount texts to 0, so this
    // must follow the rate steps above. roomType keeps the booked type.
    if (!folio.isNull()) {
        h.room = variantText(folio);
        h.usdRent = h.discountPct = h.takaRent = h.discountAmount = h.offeredRate = h.rackTaka = QStringLiteral("0");
    }
    static const Columns kPerson(QStringLiteral("tblProfilePersonalInfo"),
                                 {"fldOccupation", "fldDOB", "fldPPIP", "fldDesignation", "fldSex"});
    RecordSet person = db.query(kPerson.select("FROM tblProfilePersonalInfo WHERE fldID = ?"), {h.profileId});
    if (!person.isEmpty()) {
        h.occupation = person.text("fldOccupation");
        h.birthDate = person.date("fldDOB");
        h.placeOfIssue = person.text("fldPPIP");
        h.designation = person.text("fldDesignation");
        // Any text but Male, an empty one included, becomes F; the default M is kept when no
        // profile row is found.
        h.sex = person.text("fldSex").trimmed() == QLatin1String("Male") ? QStringLiteral("M") : QStringLiteral("F");
    }
    static const Columns kAddress(QStringLiteral("tblProfileAddress"), {"fldGAddress", "fldGMobile", "fldGEmail"});
    RecordSet address = db.query(kAddress.select("FROM tblProfileAddress WHERE fldID = ?"), {h.profileId});
    if (!address.isEmpty()) {
        h.address = address.text("fldGAddress");
        h.mobile = address.text("fldGMobile");
        // Tells a found address row with an empty mobile number from no row at all. The row's
        // e-mail then replaces the booking's address, even when it is empty.
        h.hasMobile = true;
        h.email = address.text("fldGEmail");
    }
    return h;
}

}  // namespace hotel::roomchart
