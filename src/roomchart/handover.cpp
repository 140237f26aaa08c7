#include "handover.h"

#include "common/helpers.h"
#include "common/rows.h"
#include "common/money.h"
#include "rooms/readiness.h"

namespace hotel::roomchart {

// A number as the form writes it back: plain decimal, no grouping, no
// trailing zeros (499.5, 0).
static QString plain(Money m) { return m.toString(); }

ReservationHandOver readReservationHandOver(Database& db, const QString& regProof, const QDate& businessDate)
{
    ReservationHandOver h;
    // An active booking still waiting to arrive: a cancelled one is not valid.
    static const Columns kBooking(
        QStringLiteral("reseSub"),
        {"First_name", "Last_name", "PassportNo", "Nationality", "address", "person", "No_Ngihts", "Departure_Date",
         "Compay_Name", "remark", "roomno", "RoomType", "rate", "RegnoSecond", "GuestTitle", "Upgrade", "Service",
         "VAT", "fltETD", "dropoff", "VendorId", "0 AS fldID", "Child"});
    RecordSet rs = db.query(kBooking.select("FROM reseSub WHERE ar = 0 AND fldCondition = 'Y' AND RegProof = ?"),
                            {regProof});
    if (rs.isEmpty()) {
        h.kind = ReservationHandOver::NotValid;
        return h;
    }
    const int room = int(rs.integer("roomno"));
    if (rooms::vacantRoomNotReady(db, room, rooms::kTakeOverRule)) {
        h.kind = ReservationHandOver::NotReady;
        return h;
    }
    const QString nationality = rs.text("Nationality");
    const QString company = rs.text("Compay_Name");
    const QString vendor = rs.text("VendorId");
    h.firstName = rs.text("First_name");
    h.lastName = rs.text("Last_name");
    h.passport = rs.text("PassportNo");
    h.nationality = db.exists(QStringLiteral("SELECT 1 FROM tblCountry WHERE Nat = ?"), {nationality})
        ? nationality : QStringLiteral("N/A");
    h.email = rs.text("address");
    h.persons = rs.text("person");
    h.nights = rs.text("No_Ngihts");
    h.departure = rs.text("Departure_Date");
    h.localCompany = company;
    h.company = db.exists(QStringLiteral("SELECT 1 FROM MKTVendors WHERE FullName = ?"), {company})
        ? company : QStringLiteral("N/A");
    h.remarks = rs.text("remark");
    h.room = rs.text("roomno");
    h.roomType = rs.text("RoomType");
    h.usdRent = rs.text("rate");
    h.discountPct = rs.text("RegnoSecond");
    h.checkIn = businessDate;
    h.checkOut = businessDate.addDays(qint64(qBound(0.0, LeadingNumber(h.nights), 3650.0)));
    h.businessSource = db.exists(QStringLiteral("SELECT 1 FROM re_list WHERE Local = ?"), {vendor}) ? vendor : QString();
    h.reservationNo = regProof.left(8).trimmed();
    h.title = rs.text("GuestTitle");
    h.upgrade = rs.isNull("Upgrade") ? QStringLiteral("0") : rs.text("Upgrade");
    h.servicePct = rs.isNull("Service") ? QStringLiteral("0") : Money::fromSql(rs.value("Service")).toString();
    h.vatPct = rs.isNull("VAT") ? QStringLiteral("0") : Money::fromSql(rs.value("VAT")).toString();
    h.dropDetails = rs.text("fltETD");
    h.drop = rs.text("dropoff");
    h.reference = vendor;
    h.profileId = int(rs.integer("fldID"));
    h.extraBed = rs.text("Child");

    const Money rate = Money::fromSql(rs.value("rate"));
    RecordSet srt = db.query(QStringLiteral("SELECT rate FROM srt2"));
    if (!srt.isEmpty()) {
        h.offeredRate = plain(rate.roundToPoisa());
        h.takaRent = plain(rate.times(Money::fromSql(srt.value("rate"))).roundToPoisa());
    }
    RecordSet rack = db.query(QStringLiteral("SELECT Drate, Rent_taka FROM rlist WHERE Room_Type = ? ORDER BY Room_No"),
                              {h.roomType});
    if (!rack.isEmpty()) {
        h.usdRent = plain(Money::fromSql(rack.value("Drate")));
        h.rackTaka = plain(Money::fromSql(rack.value("Rent_taka")));
    }
    // The discount: rack rent less the rent, as the two boxes will read.
    const Money rackShown = Money::fromDouble(LeadingNumber(h.rackTaka));
    const Money takaShown = Money::fromDouble(LeadingNumber(h.takaRent));
    h.discountAmount = plain(rackShown - takaShown);

    const QVariant folio = db.scalar(QStringLiteral("SELECT Roomno FROM tblFolio WHERE Regno = ? ORDER BY Roomno"),
                                     {regProof.left(8)});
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
        h.sex = person.text("fldSex").trimmed() == QLatin1String("Male") ? QStringLiteral("M") : QStringLiteral("F");
    }
    static const Columns kAddress(QStringLiteral("tblProfileAddress"), {"fldGAddress", "fldGMobile", "fldGEmail"});
    RecordSet address = db.query(kAddress.select("FROM tblProfileAddress WHERE fldID = ?"), {h.profileId});
    if (!address.isEmpty()) {
        h.address = address.text("fldGAddress");
        h.mobile = address.text("fldGMobile");
        h.hasMobile = true;
        h.email = address.text("fldGEmail");
    }
    return h;
}

}  // namespace hotel::roomchart
