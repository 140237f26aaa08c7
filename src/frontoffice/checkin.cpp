#include "checkin.h"
#include "core/listlineroom.h"
#include "folio/foliolines.h"

#include "core/businessdate.h"
#include "core/money.h"
#include "folio/foliobalance.h"

#include "ratecalc.h"
#include "registration.h"
#include "core/helpers.h"
#include "core/rows.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace hotel::frontoffice {

std::function<void()>& afterRoomCheckedHook()
{
    static std::function<void()> hook;
    return hook;
}

static void runHook()
{
    if (afterRoomCheckedHook())
        afterRoomCheckedHook()();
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

namespace {

Params paramsOf(const QVector<int>& v)
{
    Params p;
    for (int i : v)
        p << i;
    return p;
}

Params paramsOf(const QStringList& v)
{
    Params p;
    for (const QString& s : v)
        p << s;
    return p;
}

QString in(int n) { return placeholders(n); }

QString proofKey(const QString& proof) { return proof.trimmed().toUpper(); }

// Holds the rooms' rows until the save ends: a second workstation saving into
// one of the same rooms waits here, then finds the room occupied. All rooms
// are taken in one statement and before any other lock (reservation rows,
// number series), so that a group and a walk-in into one of its rooms cannot
// each hold what the other waits for.
void holdRooms(Database& db, QVector<int> rooms)
{
    std::sort(rooms.begin(), rooms.end());
    rooms.erase(std::unique(rooms.begin(), rooms.end()), rooms.end());
    db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No IN (%1)").arg(in(int(rooms.size()))),
            paramsOf(rooms));
}

struct RoomRow {
    QString status, type;
    Money rentTaka, drate;
};

QHash<int, RoomRow> readRooms(Database& db, const QVector<int>& rooms)
{
    QHash<int, RoomRow> out;
    static const Columns kRoom(QStringLiteral("rlist"), {"Room_No", "status", "Room_Type", "Rent_taka", "Drate"});
    RecordSet rs = db.query(kRoom.select(QStringLiteral("FROM rlist WHERE Room_No IN (%1)").arg(in(int(rooms.size())))),
                            paramsOf(rooms));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.insert(int(rs.integer("Room_No")),
                   RoomRow{rs.text("status"), rs.text("Room_Type"), rs.money("Rent_taka"), rs.money("Drate")});
    return out;
}

// A room waiting to be cleaned may not be checked into.
bool isDirty(const RoomRow& r) { return r.status.trimmed().compare(QLatin1String("Vacant Dust"), Qt::CaseInsensitive) == 0; }

// The card of each room's in-house stay.
QHash<int, QString> inHouseCards(Database& db, const QVector<int>& rooms)
{
    QHash<int, QString> out;
    RecordSet rs = db.query(
        QStringLiteral("SELECT roomno, rcard FROM Master WHERE gust = 1 AND roomno IN (%1)").arg(in(int(rooms.size()))),
        paramsOf(rooms));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (!out.contains(int(rs.integer("roomno"))))
            out.insert(int(rs.integer("roomno")), rs.text("rcard"));
    return out;
}

struct Reservation {
    bool open = false;  // not yet arrived and not cancelled
    QString lastName, firstName, passport, nationality, company, title, discountPct;
    Money rate;
};

// Holds the reservation rooms' rows, after the rooms and before any number:
// a second workstation taking over the same reservation waits here and then
// finds it arrived.
QHash<QString, Reservation> holdReservations(Database& db, const QStringList& proofs)
{
    QHash<QString, Reservation> out;
    if (proofs.isEmpty())
        return out;
    const Params p = paramsOf(proofs);
    db.exec(QStringLiteral("UPDATE reseSub SET ar = ar WHERE RegProof IN (%1)").arg(in(int(p.size()))), p);
    static const Columns kBooking(QStringLiteral("reseSub"),
                                  {"RegProof", "ar", "fldCondition", "Last_name", "First_name", "PassportNo",
                                   "Nationality", "Compay_Name", "GuestTitle", "rate", "RegnoSecond"});
    RecordSet rs = db.query(kBooking.select(QStringLiteral("FROM reseSub WHERE RegProof IN (%1)").arg(in(int(p.size())))), p);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        Reservation r;
        r.open = rs.integer("ar") == 0
            && rs.text("fldCondition").trimmed().compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0;
        r.lastName = rs.text("Last_name");
        r.firstName = rs.text("First_name");
        r.passport = rs.text("PassportNo");
        r.nationality = rs.text("Nationality");
        r.company = rs.text("Compay_Name");
        r.title = rs.text("GuestTitle");
        r.rate = rs.money("rate");
        r.discountPct = rs.text("RegnoSecond");
        out.insert(proofKey(rs.text("RegProof")), r);
    }
    return out;
}

void occupyRooms(Database& db, const QVector<int>& rooms, const QString& guestType)
{
    if (rooms.isEmpty())
        return;
    Params p{guestType};
    p << paramsOf(rooms);
    db.exec(QStringLiteral("UPDATE rlist SET gust = 1, status = ? WHERE Room_No IN (%1)").arg(in(int(rooms.size()))), p);
}

// The reservation rooms are arrived, and their own booked nights go.
void takeOverReservedRooms(Database& db, const QStringList& proofs)
{
    if (proofs.isEmpty())
        return;
    const Params p = paramsOf(proofs);
    db.exec(QStringLiteral("UPDATE reseSub SET ar = 1 WHERE RegProof IN (%1)").arg(in(int(p.size()))), p);
    db.exec(QStringLiteral("DELETE FROM tblRoomControlTARN WHERE CardNo IN (%1)").arg(in(int(p.size()))), p);
}

void markFolioNumber(Database& db, const QString& reservationNo, int room, const QString& rcard)
{
    if (db.exists(QStringLiteral("SELECT 1 FROM tblFolio WHERE Regno = ?"), {reservationNo.trimmed()}))
        db.exec(QStringLiteral("UPDATE tblFolio SET Rcard = ? WHERE Roomno = ?"), {rcard, room});
}

// The stay is registered on the business date the save read under its lock.
Row stayRow(const CheckInData& d, const QDate& day, const QString& rcard, const QString& guestType, qint64 group)
{
    Row row = d.stay;
    row.set(QStringLiteral("date"), day)
        .set(QStringLiteral("roomno"), d.roomNo)
        .set(QStringLiteral("gust"), 1)
        .set(QStringLiteral("rcard"), rcard)
        .set(QStringLiteral("gtype"), guestType)
        .set(QStringLiteral("DD"), group);
    return row;
}

// "N/A" is the lists' mark for no nationality chosen.
bool nationalityChosen(const QString& nationality)
{
    const QString n = nationality.trimmed();
    return !n.isEmpty() && n.compare(QLatin1String("N/A"), Qt::CaseInsensitive) != 0;
}

int entryRoom(const QString& line) { return listLineRoom(line); }

}  // namespace

CheckInResult saveSingleCheckIn(Database& db, const ClerkContext& clerk, const CheckInData& d)
{
    const bool reserved = !isWalkIn(d.reservationNo) && !d.regProof.trimmed().isEmpty();
    CheckInResult r;
    db.retrying([&] {
        r = CheckInResult();
        Transaction t(db);
        const HeldBusinessDate day = businessDateForSave(db, clerk.businessDate);
        holdRooms(db, {d.roomNo});
        if (isDirty(readRooms(db, {d.roomNo}).value(d.roomNo))) {
            r.kind = CheckInResult::DirtyRoom;
            return;
        }
        if (roomInHouse(db, d.roomNo)) {
            r.kind = CheckInResult::Occupied;
            return;
        }
        if (reserved && !holdReservations(db, {d.regProof.trimmed()}).value(proofKey(d.regProof)).open) {
            r.kind = CheckInResult::ReservationClosed;
            return;
        }
        runHook();

        const std::optional<QString> card = nextRcard(db, day);
        if (!card) {
            r.kind = CheckInResult::CardsUsedUp;
            return;
        }
        const QString rcard = *card;
        if (db.exists(QStringLiteral("SELECT 1 FROM Master WHERE rcard = ?"), {rcard})) {
            r.kind = CheckInResult::Duplicate;
            return;
        }
        insertNumberedStay(db, stayRow(d, day, rcard, d.guestType, 0));
        occupyRooms(db, {d.roomNo}, d.guestType);
        writeRoomNights(db, rcard, d.roomType, d.checkIn, d.checkOut);
        if (!isWalkIn(d.reservationNo)) {
            if (reserved) {
                takeOverReservedRooms(db, {d.regProof.trimmed()});
                moveAdvances(db, day, clerk, d.regProof, rcard, d.roomNo, d.guestName);
            }
            markFolioNumber(db, d.reservationNo, d.roomNo, rcard);
        }
        writeChartMarks(db, rcard, d.roomNo, d.roomType, d.checkIn, d.nights);
        auditRegistration(db, clerk, QStringLiteral("Add a registration, Guest Type: ") + d.guestType,
                          QStringLiteral("Reg No-") + rcard + QStringLiteral(", Taka-") + d.takaText);
        t.commit();
        r.rcard = rcard;
    });
    return r;
}

CheckInResult saveGroupCheckIn(Database& db, const ClerkContext& clerk, const CheckInData& d)
{
    const QString groupType = d.transferToMaster ? QStringLiteral("GROUP ROOM") : QStringLiteral("RESERVATION");
    const qint64 group = qint64(LeadingNumber(d.reservationNo));
    const bool walkIn = isWalkIn(d.reservationNo);
    const QString masterProof = walkIn ? QString() : d.regProof.trimmed();

    // The picked rooms in list order; a reservation group's lines end with the
    // reserved room's key.
    struct Entry {
        int room = 0;
        QString proof;
    };
    QVector<Entry> entries;
    QVector<int> rooms{d.roomNo};
    QStringList proofs;
    if (!masterProof.isEmpty())
        proofs << masterProof;
    for (const QString& line : d.groupEntries) {
        Entry e{entryRoom(line), walkIn ? QString() : line.right(12).trimmed()};
        entries << e;
        rooms << e.room;
        if (!e.proof.isEmpty() && !proofs.contains(e.proof, Qt::CaseInsensitive))
            proofs << e.proof;
    }

    CheckInResult r;
    db.retrying([&] {
        r = CheckInResult();
        Transaction t(db);
        const HeldBusinessDate day = businessDateForSave(db, clerk.businessDate);
        holdRooms(db, rooms);
        const QHash<int, RoomRow> roomRows = readRooms(db, rooms);
        if (isDirty(roomRows.value(d.roomNo))) {
            r.kind = CheckInResult::DirtyRoom;
            return;
        }
        const QHash<int, QString> inHouse = inHouseCards(db, rooms);
        const QHash<QString, Reservation> reservations = holdReservations(db, proofs);
        const bool masterNew = !inHouse.contains(d.roomNo);
        const bool masterProofOpen = !masterProof.isEmpty() && reservations.value(proofKey(masterProof)).open;
        if (masterNew && !masterProof.isEmpty() && !masterProofOpen) {
            r.kind = CheckInResult::ReservationClosed;
            return;
        }
        runHook();

        // The stays to write, in list order: the master room unless it is in
        // house, then each picked room that is not in house (nor written by
        // this save already) and, for a reservation group, still open.
        struct NewStay {
            int room = 0;
            QString proof;
            Row row;
        };
        QVector<NewStay> stays;
        QSet<int> taken;
        for (auto it = inHouse.cbegin(); it != inHouse.cend(); ++it)
            taken.insert(it.key());
        if (masterNew) {
            stays.push_back({d.roomNo, QString(), stayRow(d, day, QString(), groupType, group)});
            taken.insert(d.roomNo);
        }
        for (const Entry& e : entries) {
            if (taken.contains(e.room)) {
                if (walkIn)
                    r.notices << QStringLiteral("The room %1 already checkedin, please select again...").arg(e.room);
                continue;
            }
            const Reservation res = reservations.value(proofKey(e.proof));
            if (!walkIn && !res.open)
                continue;
            const RoomRow room = roomRows.value(e.room);
            const Money rackTaka = room.rentTaka;
            const bool rack = !rackTaka.isZero();
            Row row = stayRow(d, day, QString(), groupType, group);
            row.set(QStringLiteral("roomno"), e.room).set(QStringLiteral("room"), room.type).set(QStringLiteral("rate"), room.drate);
            if (walkIn) {
                const Money dis = rack ? percent(rackTaka, d.discountPct, 0, kRoundRule) : Money();
                const Money net = rack ? (rackTaka - dis).roundToTaka() : Money();
                row.set(QStringLiteral("dis"), dis)
                    .set(QStringLiteral("discount"), rack ? d.discountPct : Money())
                    .set(QStringLiteral("taka"), net)
                    .set(QStringLiteral("Total"), net);
            } else {
                // The stored US$ rent at the form's dollar rate, as the
                // product comes (the day close posts it to the poisa).
                const Money rent = res.rate.times(d.dollarRate);
                row.set(QStringLiteral("lname"), res.lastName)
                    .set(QStringLiteral("fname"), res.firstName)
                    .set(QStringLiteral("Passport_No"), res.passport)
                    .set(QStringLiteral("nameco"), res.company)
                    .set(QStringLiteral("gname2"), res.title)
                    .set(QStringLiteral("dis"), rack ? (rackTaka - rent).roundToTaka() : Money())
                    .set(QStringLiteral("discount"), rack ? LeadingMoney(res.discountPct) : Money())
                    .set(QStringLiteral("taka"), rent)
                    .set(QStringLiteral("Total"), rent);
                // A booking with no nationality chosen ("N/A", as a booking
                // may be taken) would go to the police as a foreign guest:
                // the room keeps the nationality the master's check-in
                // checked instead.
                if (nationalityChosen(res.nationality))
                    row.set(QStringLiteral("nat"), res.nationality);
            }
            stays.push_back({e.room, e.proof, row});
            taken.insert(e.room);
        }

        const std::optional<QStringList> drawn = nextRcards(db, day, int(stays.size()));
        if (!drawn) {
            r = CheckInResult();
            r.kind = CheckInResult::CardsUsedUp;
            return;
        }
        const QStringList& cards = *drawn;
        const QStringList guestNos = nextGuestNos(db, int(stays.size()));
        QVector<Row> rows;
        QVector<int> newRooms;
        QStringList arrived;
        QVector<AdvanceTarget> advances;
        QVector<RoomMark> marks;
        const QString masterCard = masterNew ? cards.value(0) : inHouse.value(d.roomNo);
        if (masterProofOpen) {
            arrived << masterProof;
            advances.push_back({masterProof, masterCard, d.roomNo});
        }
        for (int i = 0; i < stays.size(); ++i) {
            stays[i].row.set(QStringLiteral("rcard"), cards[i]);
            rows << stays[i].row;
            newRooms << stays[i].room;
            const bool isMaster = masterNew && i == 0;
            if (isMaster)
                continue;
            marks.push_back({stays[i].room, cards[i]});
            if (!stays[i].proof.isEmpty()) {
                arrived << stays[i].proof;
                advances.push_back({stays[i].proof, cards[i], stays[i].room});
            }
        }
        insertStays(db, rows, guestNos);
        writeRoomNights(db, cards, d.roomType, d.checkIn, d.checkOut);
        occupyRooms(db, newRooms, groupType);
        if (masterNew)
            markFolioNumber(db, d.reservationNo, d.roomNo, masterCard);
        takeOverReservedRooms(db, arrived);
        moveAdvances(db, day, clerk, advances, d.guestName);
        // The master room gets no chart marks; each other room of the group does.
        writeChartMarks(db, marks, d.roomType, d.checkIn, d.nights);
        t.commit();
        // The card the form shows and prints is the master room's own, under
        // the master room's guest and room: the card the guest signs.
        r.rcard = masterCard;
    });
    return r;
}

// ---------------------------------------------------------------- check-in cancel

namespace {

// The room's folio balance, the one every "is anything owed?" reads. The
// cancel rounds charges, what was paid and the balance each to whole Taka,
// halves to even, so 1000.40 owed against 1000.00 paid passes.
Money folioBalance(Database& db, int room)
{
    const folio::FolioBalance b = folio::roomBalance(db, room);
    const Money charges = b.charges.roundToTaka();
    const Money paid = b.paid().roundToTaka();
    return (charges - paid).roundToTaka();
}

int inHouseRoomOf(Database& db, const QString& rcard)
{
    RecordSet rs = db.query(QStringLiteral("SELECT roomno FROM Master WHERE gust = 1 AND rcard = ?"), {rcard});
    return rs.isEmpty() ? 0 : int(rs.integer("roomno"));
}

// The refusal the balance gives, if any.
bool refusedForBalance(Money balance, CancelResult& r)
{
    if (balance > Money()) {
        r.kind = CancelResult::BalanceDue;
        r.amount = balance;
        return true;
    }
    if (balance < Money()) {
        r.kind = CancelResult::RefundDue;
        r.amount = -balance;
        return true;
    }
    return false;
}

}  // namespace

CancelResult checkCancel(Database& db, const QString& rcard)
{
    CancelResult r;
    const QString card = rcard.trimmed();
    r.room = inHouseRoomOf(db, card);
    if (r.room == 0) {
        r.kind = CancelResult::NotInHouse;
        return r;
    }
    refusedForBalance(folioBalance(db, r.room), r);
    return r;
}

CancelResult cancelCheckIn(Database& db, const ClerkContext& clerk, const CancelData& d)
{
    const QString rcard = d.rcard.trimmed();
    CancelResult r;
    db.retrying([&] {
        r = CancelResult();
        Transaction t(db);
        // The business date first: the stay leaves the house, and the day
        // close counts the stays it charges under that lock.
        const ClerkContext dayClerk = clerkForSave(db, clerk);
        const int room = inHouseRoomOf(db, rcard);
        if (room != 0)
            holdRooms(db, {room});
        // Read again under the lock: the stay may have left, or moved, since.
        if (room == 0 || inHouseRoomOf(db, rcard) != room) {
            r.kind = CancelResult::NotInHouse;
            return;
        }
        r.room = room;
        if (refusedForBalance(folioBalance(db, room), r))
            return;
        db.exec(QStringLiteral("UPDATE Master SET gust = 0, CheckOutBy = ? WHERE rcard = ?"),
                {dayClerk.userId, rcard});
        // The stay's guests leave with it, so no list shows them in house.
        db.exec(QStringLiteral("UPDATE MasterSub SET gust = 0 WHERE rcard = ?"), {rcard});
        db.exec(QStringLiteral("UPDATE rlist SET gust = 0, status = 'Ok' WHERE Room_No = ?"), {room});
        db.exec(QStringLiteral("DELETE FROM GroupDetails WHERE DRoomNo = ? AND DGuest = 1"), {room});
        db.exec(QStringLiteral("DELETE FROM GroupMaster WHERE RoomNo = ? AND Guest = 1"), {room});
        // What the balance was tested over is what is closed: every open
        // line of the room, whatever bill number it carries (a credit taken
        // under another card stays no longer open on the vacant room, where
        // the next guest's folio would start with it).
        folio::changeLines(db, folio::holdOpenLinesOfRooms(db, {room}), QStringLiteral("close = 1"), {});
        // The audit texts are stored without blanks at their ends (a last
        // name typed with a trailing blank ends the detail text).
        auditRegistration(db, dayClerk,
                          (QStringLiteral("Cancle a registration, Guest Type: ") + d.guestType
                           + QStringLiteral(", Room No-") + QString::number(room))
                              .trimmed(),
                          (QStringLiteral("Reg No-") + d.rcard + QStringLiteral(", Taka-") + d.takaText
                           + QStringLiteral(", Guest Name: ") + d.guestName)
                              .trimmed());
        t.commit();
    });
    return r;
}

}  // namespace hotel::frontoffice
