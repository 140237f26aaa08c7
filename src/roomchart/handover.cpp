#include "handover.h"

#include "common/helpers.h"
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
    RecordSet rs = db.query(
        QStringLiteral("SELECT First_name, Last_name, PassportNo, Nationality, address, person, Arrival_Date, "
                       "No_Ngihts, Departure_Date, Compay_Name, remark, roomno, RoomType, rate, RegnoSecond, room, "
                       "GuestTitle, Upgrade, Service, VAT, fltETD, dropoff, VendorId, 0 AS fldID, VendorId AS ReferenceBy, "
                       "Child FROM reseSub WHERE ar = 0 AND fldCondition = 'Y' AND RegProof = ?"),
        {regProof});
    if (rs.isEmpty()) {
        h.kind = ReservationHandOver::NotValid;
        return h;
    }
    const int room = int(rs.integer(11));
    if (rooms::vacantRoomNotReady(db, room, rooms::kTakeOverRule)) {
        h.kind = ReservationHandOver::NotReady;
        return h;
    }
    const QString nationality = rs.text(3);
    const QString company = rs.text(9);
    const QString vendor = rs.text(22);
    h.firstName = rs.text(0);
    h.lastName = rs.text(1);
    h.passport = rs.text(2);
    h.nationality = db.exists(QStringLiteral("SELECT 1 FROM tblCountry WHERE Nat = ?"), {nationality})
        ? nationality : QStringLiteral("N/A");
    h.email = rs.text(4);
    h.persons = rs.text(5);
    h.nights = rs.text(7);
    h.departure = rs.text(8);
    h.localCompany = company;
    h.company = db.exists(QStringLiteral("SELECT 1 FROM MKTVendors WHERE FullName = ?"), {company})
        ? company : QStringLiteral("N/A");
    h.remarks = rs.text(10);
    h.room = rs.text(11);
    h.roomType = rs.text(12);
    h.usdRent = rs.text(13);
    h.discountPct = rs.text(14);
    h.checkIn = businessDate;
    h.checkOut = businessDate.addDays(qint64(qBound(0.0, LeadingNumber(h.nights), 3650.0)));
    h.businessSource = db.exists(QStringLiteral("SELECT 1 FROM re_list WHERE Local = ?"), {vendor}) ? vendor : QString();
    h.reservationNo = regProof.left(8).trimmed();
    h.title = rs.text(16);
    h.upgrade = rs.isNull(17) ? QStringLiteral("0") : rs.text(17);
    h.servicePct = rs.isNull(18) ? QStringLiteral("0") : Money::fromSql(rs.value(18)).toString();
    h.vatPct = rs.isNull(19) ? QStringLiteral("0") : Money::fromSql(rs.value(19)).toString();
    h.dropDetails = rs.text(20);
    h.drop = rs.text(21);
    h.reference = vendor;
    h.profileId = int(rs.integer(23));
    h.extraBed = rs.text(25);

    const Money rate = Money::fromSql(rs.value(13));
    RecordSet srt = db.query(QStringLiteral("SELECT rate FROM srt2"));
    if (!srt.isEmpty()) {
        h.offeredRate = plain(rate.roundToPoisa());
        h.takaRent = plain(rate.times(Money::fromSql(srt.value(0))).roundToPoisa());
    }
    RecordSet rack = db.query(QStringLiteral("SELECT Drate, Rent_taka FROM rlist WHERE Room_Type = ? ORDER BY Room_No"),
                              {h.roomType});
    if (!rack.isEmpty()) {
        h.usdRent = plain(Money::fromSql(rack.value(0)));
        h.rackTaka = plain(Money::fromSql(rack.value(1)));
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
    RecordSet person = db.query(QStringLiteral("SELECT fldOccupation, fldDOB, fldPPIP, fldDesignation, fldSex "
                                               "FROM tblProfilePersonalInfo WHERE fldID = ?"),
                                {h.profileId});
    if (!person.isEmpty()) {
        h.occupation = person.text(0);
        h.birthDate = person.date(1);
        h.placeOfIssue = person.text(2);
        h.designation = person.text(3);
        h.sex = person.text(4).trimmed() == QLatin1String("Male") ? QStringLiteral("M") : QStringLiteral("F");
    }
    RecordSet address = db.query(QStringLiteral("SELECT fldGAddress, fldGMobile, fldGEmail FROM tblProfileAddress "
                                                "WHERE fldID = ?"),
                                 {h.profileId});
    if (!address.isEmpty()) {
        h.address = address.text(0);
        h.mobile = address.text(1);
        h.hasMobile = true;
        h.email = address.text(2);
    }
    return h;
}

}  // namespace hotel::roomchart
