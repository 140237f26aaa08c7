#include "takeover.h"
#include "rooms/readiness.h"

namespace hotel::frontoffice {

namespace {

// keyColumn names the column the key selects on (from code only); a booking
// of several rooms gives its first room.
ReservationTakeOver takeOver(Database& db, const ClerkContext& clerk, const char* keyColumn, const QString& key)
{
    ReservationTakeOver t;
    RecordSet rs = db.query(QStringLiteral("SELECT First_name, Last_name, PassportNo, Nationality, address, person, "
                                           "Arrival_Date, No_Ngihts, Departure_Date, Compay_Name, remark, roomno, "
                                           "RoomType, rate, RegnoSecond, room, phone FROM reseSub WHERE ar = 0 AND "
                                           "fldCondition = 'Y' AND Arrival_Date >= ? AND ") +
                                QString::fromLatin1(keyColumn) + QStringLiteral(" = ? ORDER BY RegProof"),
                            {clerk.businessDate, key});
    if (rs.isEmpty())
        return t;
    t.room = int(rs.integer(QStringLiteral("roomno")));
    if (rooms::vacantRoomNotReady(db, t.room, rooms::kTakeOverRule)) {
        t.kind = ReservationTakeOver::RoomNotReady;
        return t;
    }
    t.kind = ReservationTakeOver::Taken;
    auto v = [&rs](const char* c) { return rs.text(QString::fromLatin1(c)); };
    t.firstName = v("First_name");
    t.lastName = v("Last_name");
    t.passport = v("PassportNo");
    t.nationality = v("Nationality");
    t.address = v("address");
    t.persons = v("person");
    t.nights = v("No_Ngihts");
    t.company = v("Compay_Name");
    t.remark = v("remark");
    t.mobile = v("phone").trimmed();
    t.roomText = v("roomno");
    t.roomType = v("RoomType");
    t.rateText = v("rate");
    t.discountPct = v("RegnoSecond");
    t.arrival = rs.date(QStringLiteral("Arrival_Date"));
    t.departure = rs.date(QStringLiteral("Departure_Date"));

    std::optional<Money> dollarRate;
    RecordSet srt = db.query(QStringLiteral("SELECT service, tax, rate FROM srt2"));
    if (!srt.isEmpty())
        dollarRate = srt.money(2);
    std::optional<RateFrame::RoomRack> rack;
    RecordSet rooms = db.query(QStringLiteral("SELECT Drate, Rent_taka FROM rlist WHERE Room_Type = ? ORDER BY Room_No"),
                               {t.roomType});
    if (!rooms.isEmpty())
        rack = RateFrame::RoomRack{rooms.money(0), rooms.money(1)};
    t.rent = takeOverRent(rs.money(QStringLiteral("rate")), v("room"), dollarRate, rack);
    return t;
}

}  // namespace

ReservationTakeOver reservationTakeOver(Database& db, const ClerkContext& clerk, const QString& regProof)
{
    return takeOver(db, clerk, "RegProof", regProof);
}

ReservationTakeOver reservationTakeOverByNumber(Database& db, const ClerkContext& clerk, const QString& regno)
{
    return takeOver(db, clerk, "Regno", regno.trimmed());
}

}  // namespace hotel::frontoffice
