/*
 * Finds one reservation room that still waits for its guest and turns it into the values a
 * check-in starts from. readReservedRoom does the lookup and refuses a room that is not ready; the
 * two public take-overs differ only in the key they search by and share takeOver, which leaves out
 * arrivals before the clerk's business date and adds the rent. The database is only read.
 */
#include "takeover.h"
#include "core/dollarrate.h"
#include "core/helpers.h"
#include "core/rows.h"
#include "rooms/readiness.h"

namespace hotel::frontoffice {

ReservedRoom readReservedRoom(Database& db, ReservedRoomKey by, const QString& key,
                              const std::optional<QDate>& arrivingFrom, ReservedRoomCondition condition)
{
    // Built once, at the first call. The row is read by column name below, so a value added there
    // needs its column in this list too.
    static const Columns kRoom(
        QStringLiteral("reseSub"),
        {"First_name", "Last_name", "PassportNo", "Nationality", "address", "person", "Arrival_Date", "No_Ngihts",
         "Departure_Date", "Compay_Name", "remark", "roomno", "RoomType", "rate", "RegnoSecond", "room", "phone",
         "GuestTitle", "Upgrade", "Service", "VAT", "fltETD", "dropoff", "VendorId", "fldID", "Child", "fldStatus"});
    QString where = QStringLiteral("FROM reseSub WHERE ar = 0 AND ");
    if (condition == ReservedRoomCondition::ActiveOnly)
        where += QStringLiteral("fldCondition = 'Y' AND ");
    where += by == ReservedRoomKey::RoomKey ? QStringLiteral("RegProof = ?") : QStringLiteral("Regno = ?");
    // The parameters follow the order of the question marks in the text: the key first, then the
    // arrival date when one is given.
    Params params{key};
    if (arrivingFrom) {
        where += QStringLiteral(" AND Arrival_Date >= ?");
        params.push_back(*arrivingFrom);
    }
    // Only the first row is read, so the order by RegProof decides which room a reservation number
    // with several rooms gives.
    RecordSet rs = db.query(kRoom.select(where + QStringLiteral(" ORDER BY RegProof")), params);
    ReservedRoom r;
    if (rs.isEmpty())
        return r;
    r.room = int(rs.integer("roomno"));
    // A room that is not ready ends the reading here: the caller gets the kind and the room
    // number, and the other fields keep their defaults.
    if (rooms::vacantRoomNotReady(db, r.room, rooms::kTakeOverRule)) {
        r.kind = ReservedRoom::RoomNotReady;
        return r;
    }
    r.kind = ReservedRoom::Found;
    // Kept apart from the number, because a NULL roomno can not be told from a stored 0 once it is
    // an int.
    r.roomChosen = !rs.isNull("roomno");
    r.roomText = rs.text("roomno");
    r.firstName = rs.text("First_name");
    r.lastName = rs.text("Last_name");
    r.passport = rs.text("PassportNo");
    r.nationality = rs.text("Nationality");
    r.address = rs.text("address");
    r.persons = rs.text("person");
    r.nights = rs.text("No_Ngihts");
    r.company = rs.text("Compay_Name");
    r.remark = rs.text("remark");
    r.roomType = rs.text("RoomType");
    r.discountPct = rs.text("RegnoSecond");
    r.roomKind = rs.text("room");
    r.phone = rs.text("phone");
    r.title = rs.text("GuestTitle");
    r.dropTime = rs.text("fltETD");
    r.drop = rs.text("dropoff");
    r.vendor = rs.text("VendorId");
    r.children = rs.text("Child");
    r.grade = rs.text("fldStatus");
    r.arrival = rs.date("Arrival_Date");
    r.departure = rs.date("Departure_Date");
    r.departureText = rs.text("Departure_Date");
    // The rate is read twice: takeOver shows the stored value as text and works the rent out from
    // the exact amount.
    r.rate = rs.value("rate");
    r.rateAmount = rs.money("rate");
    r.upgrade = rs.value("Upgrade");
    r.service = rs.value("Service");
    r.vat = rs.value("VAT");
    r.profileId = int(rs.integer("fldID"));
    return r;
}

namespace {

// A booking of several rooms gives its first room.
ReservationTakeOver takeOver(Database& db, const ClerkContext& clerk, ReservedRoomKey by, const QString& key)
{
    ReservationTakeOver t;
    const ReservedRoom r = readReservedRoom(db, by, key, clerk.businessDate);
    if (r.kind == ReservedRoom::NotFound)
        return t;
    // Set before the readiness test, so that a refusal also carries the room number.
    t.room = r.room;
    if (r.kind == ReservedRoom::RoomNotReady) {
        t.kind = ReservationTakeOver::RoomNotReady;
        return t;
    }
    t.kind = ReservationTakeOver::Taken;
    t.firstName = r.firstName;
    t.lastName = r.lastName;
    t.passport = r.passport;
    t.nationality = r.nationality;
    t.address = r.address;
    t.persons = r.persons;
    t.nights = r.nights;
    t.company = r.company;
    t.remark = r.remark;
    t.mobile = r.phone.trimmed();
    t.roomText = r.roomText;
    t.roomType = r.roomType;
    t.rateText = variantText(r.rate);
    t.discountPct = r.discountPct;
    t.arrival = r.arrival;
    t.departure = r.departure;

    bool hasSettings = false;
    const Money rate = dollarRate(db, &hasSettings);
    // Stays empty without a settings row, so that takeOverRent can tell a missing dollar rate from
    // a real one.
    std::optional<Money> settingsRate;
    if (hasSettings)
        settingsRate = rate;
    std::optional<RateFrame::RoomRack> rack;
    // The rack comes from the lowest-numbered room of the booked type, not from the booked room,
    // which may not be chosen yet.
    RecordSet rooms = db.query(QStringLiteral("SELECT Drate, Rent_taka FROM rlist WHERE Room_Type = ? ORDER BY Room_No"),
                               {t.roomType});
    if (!rooms.isEmpty())
        rack = RateFrame::RoomRack{rooms.money("Drate"), rooms.money("Rent_taka")};
    t.rent = takeOverRent(r.rateAmount, r.roomKind, settingsRate, rack);
    return t;
}

}  // namespace

ReservationTakeOver reservationTakeOver(Database& db, const ClerkContext& clerk, const QString& regProof)
{
    return takeOver(db, clerk, ReservedRoomKey::RoomKey, regProof);
}

ReservationTakeOver reservationTakeOverByNumber(Database& db, const ClerkContext& clerk, const QString& regno)
{
    // The reservation number is trimmed before the search; the room key above is passed on as it
    // comes.
    return takeOver(db, clerk, ReservedRoomKey::ReservationNo, regno.trimmed());
}

}  // namespace hotel::frontoffice
