#include "checkin.h"

#include "registration.h"
#include "common/globals.h"
#include "common/helpers.h"

namespace hotel::frontoffice {

std::function<void()>& afterRoomCheckedHook()
{
    static std::function<void()> hook;
    return hook;
}

bool isWalkIn(const QString& reservationNo)
{
    const QString r = reservationNo.trimmed();
    return r.isEmpty() || r == QLatin1String("0");
}

bool roomInHouse(Database& db, int room)
{
    return db.exists(QStringLiteral("SELECT 1 FROM Master WHERE gust = 1 AND roomno = ?"), {room});
}

// Holds the room's row until the save ends: a second workstation saving into
// the same room waits here, then finds the room occupied.
static void holdRoom(Database& db, int room)
{
    db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No = ?"), {room});
}

// Holds the room, then tells whether it may be checked into (not waiting to be cleaned).
static bool holdCleanRoom(Database& db, int room)
{
    holdRoom(db, room);
    const QString status = variantText(db.scalar(QStringLiteral("SELECT status FROM rlist WHERE Room_No = ?"), {room}));
    return status.trimmed().compare(QLatin1String("Vacant Dust"), Qt::CaseInsensitive) != 0;
}

static void occupyRoom(Database& db, int room, const QString& guestType)
{
    db.exec(QStringLiteral("UPDATE rlist SET gust = 1, status = ? WHERE Room_No = ?"), {guestType, room});
}

static void takeOverReservedRoom(Database& db, const QString& regProof)
{
    db.exec(QStringLiteral("UPDATE reseSub SET ar = 1 WHERE RegProof = ?"), {regProof});
    db.exec(QStringLiteral("DELETE FROM tblRoomControlTARN WHERE CardNo = ?"), {regProof});
}

static void markFolioNumber(Database& db, const QString& reservationNo, int room, const QString& rcard)
{
    if (db.exists(QStringLiteral("SELECT 1 FROM tblFolio WHERE Regno = ?"), {reservationNo.trimmed()}))
        db.exec(QStringLiteral("UPDATE tblFolio SET Rcard = ? WHERE Roomno = ?"), {rcard, room});
}

static Params stayRow(const CheckInData& d, const QString& rcard, const QString& guestType, qint64 group)
{
    Params p = d.stay;
    p[col::roomno] = d.roomNo;
    p[col::gust] = 1;
    p[col::rcard] = rcard;
    p[col::gtype] = guestType;
    p[col::dd] = group;
    return p;
}

CheckInResult saveSingleCheckIn(Database& db, const CheckInData& d)
{
    CheckInResult r;
    Transaction t(db);
    if (!holdCleanRoom(db, d.roomNo)) {
        r.kind = CheckInResult::DirtyRoom;
        return r;
    }
    if (roomInHouse(db, d.roomNo)) {
        r.kind = CheckInResult::Occupied;
        return r;
    }
    if (afterRoomCheckedHook())
        afterRoomCheckedHook()();

    const QString rcard = nextRcard(db, G().BusinessDate);
    if (db.exists(QStringLiteral("SELECT 1 FROM Master WHERE rcard = ?"), {rcard})) {
        r.kind = CheckInResult::Duplicate;
        return r;
    }
    insertStay(db, stayRow(d, rcard, d.guestType, 0), nextGuestNo(db));
    occupyRoom(db, d.roomNo, d.guestType);
    writeRoomNights(db, rcard, d.roomType, d.checkIn, d.checkOut);
    if (!isWalkIn(d.reservationNo)) {
        takeOverReservedRoom(db, d.regProof);
        moveAdvances(db, d.regProof, rcard, d.roomNo, d.guestName);
        markFolioNumber(db, d.reservationNo, d.roomNo, rcard);
    }
    writeChartMarks(db, rcard, d.roomNo, d.roomType, d.checkIn, d.nights);
    auditRegistration(db, QStringLiteral("Add a registration, Guest Type: ") + d.guestType,
                      QStringLiteral("Reg No-") + rcard + QStringLiteral(", Taka-") + d.takaText);
    t.commit();
    r.rcard = rcard;
    return r;
}

static int entryRoom(const QString& line) { return int(LeadingNumber(line.left(4).trimmed())); }

CheckInResult saveGroupCheckIn(Database& db, const CheckInData& d)
{
    CheckInResult r;
    Transaction t(db);
    if (!holdCleanRoom(db, d.roomNo)) {
        r.kind = CheckInResult::DirtyRoom;
        return r;
    }
    const QString groupType = d.transferToMaster ? QStringLiteral("GROUP ROOM") : QStringLiteral("RESERVATION");
    const qint64 group = qint64(LeadingNumber(d.reservationNo));
    const bool walkIn = isWalkIn(d.reservationNo);

    // The master room, unless it is already in house.
    QString masterCard;
    if (!roomInHouse(db, d.roomNo)) {
        masterCard = nextRcard(db, G().BusinessDate);
        insertStay(db, stayRow(d, masterCard, groupType, group), nextGuestNo(db));
        writeRoomNights(db, masterCard, d.roomType, d.checkIn, d.checkOut);
        occupyRoom(db, d.roomNo, groupType);
        markFolioNumber(db, d.reservationNo, d.roomNo, masterCard);
        r.rcard = masterCard;
    } else {
        masterCard = variantText(
            db.scalar(QStringLiteral("SELECT rcard FROM Master WHERE gust = 1 AND roomno = ?"), {d.roomNo}));
    }
    if (!walkIn) {
        takeOverReservedRoom(db, d.regProof);
        moveAdvances(db, d.regProof, masterCard, d.roomNo, d.guestName);
    }

    for (const QString& line : d.groupEntries) {
        const int room = entryRoom(line);
        holdRoom(db, room);
        if (roomInHouse(db, room)) {
            if (walkIn)
                r.notices << QStringLiteral("The room %1 already checkedin, please select again...").arg(room);
            continue;
        }
        const QString rcard = nextRcard(db, G().BusinessDate);
        RecordSet rm = db.query(QStringLiteral("SELECT room_type, Rent_taka, drate FROM rlist WHERE room_no = ?"), {room});
        const QString roomType = rm.isEmpty() ? QString() : rm.text(0);
        const double rackTaka = rm.isEmpty() ? 0 : rm.number(1);
        const double drate = rm.isEmpty() ? 0 : rm.number(2);

        Params row = stayRow(d, rcard, groupType, group);
        row[col::roomno] = room;
        row[col::room] = roomType;
        row[col::rate] = drate;
        QString regProof;
        if (walkIn) {
            const double dis = rackTaka != 0 ? RoundHalfEven(rackTaka * d.discountPct / 100, 0) : 0;
            const double net = rackTaka != 0 ? RoundHalfEven(rackTaka - dis, 0) : 0;
            row[col::dis] = dis;
            row[col::discount] = rackTaka != 0 ? d.discountPct : 0.0;
            row[col::taka] = net;
            row[col::total] = net;
        } else {
            regProof = line.right(12).trimmed();
            RecordSet res = db.query(QStringLiteral("SELECT * FROM reseSub WHERE RegProof = ?"), {regProof});
            auto field = [&res](const char* name) {
                return res.isEmpty() ? QString() : res.text(QString::fromLatin1(name));
            };
            const double rent = LeadingNumber(field("Rate")) * d.dollarRate;
            moveAdvances(db, regProof, rcard, room, d.guestName);
            row[col::lname] = field("Last_name");
            row[col::fname] = field("First_name");
            row[col::passport] = field("PassportNo");
            row[col::nat] = field("Nationality");
            row[col::nameco] = field("Compay_Name");
            row[col::gname2] = field("GuestTitle");
            row[col::dis] = rackTaka != 0 ? RoundHalfEven(rackTaka - rent, 0) : 0.0;
            row[col::discount] = rackTaka != 0 ? LeadingNumber(field("RegnoSecond")) : 0.0;
            row[col::taka] = rent;
            row[col::total] = rent;
        }
        insertStay(db, row, nextGuestNo(db));
        writeRoomNights(db, rcard, d.roomType, d.checkIn, d.checkOut);
        occupyRoom(db, room, groupType);
        if (!walkIn)
            takeOverReservedRoom(db, regProof);
        writeChartMarks(db, rcard, room, d.roomType, d.checkIn, d.nights);
        r.rcard = rcard;
    }
    t.commit();
    return r;
}

}  // namespace hotel::frontoffice
