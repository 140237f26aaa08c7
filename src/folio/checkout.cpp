#include "checkout.h"
#include "folio/foliolines.h"

#include <algorithm>

#include "foliobalance.h"
#include "outletbills.h"
#include "posting.h"
#include "core/businessdate.h"
#include "core/audit.h"
#include "core/helpers.h"
#include "core/joinedwrites.h"
#include "core/rows.h"
#include "core/sitesettings.h"
#include "reservations/chartmarks.h"
#include "reservations/roomnights.h"

namespace hotel::folio {

namespace {

constexpr const char* kAuditTitle = "Service Entry Form";
// A released sub room's row is parked under this group number, as the group
// windows have always left it.
constexpr int kReleasedGroup = 100;

struct StayToRelease {
    bool found = false;
    QString rcard, fname, lname, passport, nat, nameco, gtype;
    QDate arrival, departure;
    // Read with the stay under the check-out's holds (otherwise the release
    // reads or writes them as it goes): the group the room heads as its
    // master (null: none), whether the room has a group row in house, and
    // whether a folio number of the room is booked to a card.
    struct GroupAndFolio {
        QVariant masterOf;
        bool inGroup = true;
        bool folioBooked = true;
    };
    std::optional<GroupAndFolio> known;
};

const Columns& stayColumns()
{
    static const Columns kStay(QStringLiteral("Master"), QStringLiteral("m"),
                               {"rcard", "fname", "lname", "Passport_No", "nat", "nameco", "gtype", "doar", "dod"});
    return kStay;
}

StayToRelease stayOfRow(const RecordSet& rs)
{
    StayToRelease s;
    if (rs.isEmpty())
        return s;
    s.found = true;
    s.rcard = rs.text("rcard").trimmed();
    s.fname = rs.text("fname");
    s.lname = rs.text("lname");
    s.passport = rs.text("Passport_No");
    s.nat = rs.text("nat");
    s.nameco = rs.text("nameco");
    s.gtype = rs.text("gtype");
    s.arrival = rs.value("doar").toDate();
    s.departure = rs.value("dod").toDate();
    return s;
}

StayToRelease inHouseStay(Database& db, int room)
{
    return stayOfRow(db.query(stayColumns().select("FROM Master m WHERE m.gust = 1 AND m.roomno = ?"), {room}));
}

// The stay's own chart cells: its mark over the nights it was booked for.
QString stayChartMark(const QString& rcard)
{
    return QStringLiteral("G") + QString::number(qint64(LeadingNumber(rcard.trimmed())));
}

// What a check-out and a hold share once the tests have passed: the folio
// closed under the stay's card, the stay and its guests departed, the room
// vacant and dirty, its nights and chart cells, the group row and the extra
// folio number released, and (the service entry form's check-outs) the
// check-out log, which the group window's check-outs do not keep.
enum class CheckOutLog { Kept, None };
void releaseStay(Database& db, const ClerkContext& clerk, int room, const StayToRelease& s,
                 CheckOutLog log = CheckOutLog::Kept)
{
    const QDate today = clerk.businessDate;
    const QString now = timeOfDay();
    changeLines(db, holdOpenLinesOfRooms(db, {room}), QStringLiteral("close = 1, TRno = ?, billno = ?"),
                {s.rcard, s.rcard});
    // Six tables, each written by one part and read by none of the others:
    // one statement over the network.
    std::vector<JoinedWrite> writes{
        {QStringLiteral("UPDATE Master SET gust = 0, dod = ?, tod = ?, CheckOutBy = ? WHERE gust = 1 AND roomno = ?"),
         {today, now, clerk.userId, room}},
        {QStringLiteral("UPDATE MasterSub SET gust = 0, dod = ?, tod = ?, CheckOutBy = ? WHERE gust = 1 AND rcard = ?"),
         {today, now, clerk.userId, s.rcard}},
        {QStringLiteral("UPDATE rlist SET gust = 0, status = 'Vacant Dust' WHERE Room_No = ?"), {room}}};
    if (log == CheckOutLog::Kept)
        writes.push_back({QStringLiteral("INSERT INTO user2(UserId, reg) VALUES(?, ?)"), {clerk.userId, s.rcard}});
    if (std::optional<JoinedWrite> nights = reservations::roomNightsRemoval({s.rcard}))
        writes.push_back(std::move(*nights));
    if (s.arrival.isValid() && s.departure.isValid() && s.arrival < s.departure)
        if (std::optional<JoinedWrite> cells = reservations::chartMarksClearing(
                stayChartMark(s.rcard), room, s.arrival, int(qMin<qint64>(s.arrival.daysTo(s.departure), 999))))
            writes.push_back(std::move(*cells));
    sendWrites(db, writes);
    // A master room leaving closes its group; a sub room leaves its group.
    const QVariant group =
        s.known ? s.known->masterOf
                : db.scalar(QStringLiteral("SELECT MasterNo FROM GroupMaster WHERE RoomNo = ? AND Guest = 1"), {room});
    if (!group.isNull()) {
        db.exec(QStringLiteral("UPDATE GroupMaster SET Guest = 0, CDate = ? WHERE MasterNo = ? AND Guest = 1"),
                {today, group});
        db.exec(QStringLiteral("UPDATE GroupDetails SET DGuest = 0, DCDate = ? WHERE MasterNo = ? AND DGuest = 1"),
                {today, group});
    }
    // Not sent where the read found nothing for them to write.
    if (!s.known || s.known->inGroup)
        db.exec(QStringLiteral("UPDATE GroupDetails SET MasterNo = ?, DGuest = 0, DCDate = ? WHERE DRoomNo = ? AND DGuest = 1"),
                {kReleasedGroup, today, room});
    if (!s.known || s.known->folioBooked)
        db.exec(QStringLiteral("UPDATE tblFolio SET Regno = '0', Rcard = '0', Booked = 0 WHERE Roomno = ? AND Rcard = ?"),
                {room, s.rcard});
}

CheckOutResult refuse(CheckOutResult::Kind k, int room)
{
    CheckOutResult r;
    r.kind = k;
    r.room = room;
    return r;
}

// The group of the leaving master room moves to its new master room.
// Returns whether it moved.
bool moveGroupToNewMaster(Database& db, const QVariant& group, int room, const MasterRoomMove& move)
{
    if (group.isNull() || move.newMaster <= 0)
        return false;
    if (move.newRent) {
        const QString others = QStringLiteral("MasterNo = ? AND DGuest = 1 AND DRoomNo <> ?");
        db.exec(QStringLiteral("UPDATE Master SET taka = ? WHERE gust = 1 AND roomno IN "
                               "(SELECT DRoomNo FROM GroupDetails WHERE %1)")
                    .arg(others),
                {move.newRent->toSql(), group, move.newMaster});
        db.exec(QStringLiteral("UPDATE GroupDetails SET DAmount = ? WHERE %1").arg(others),
                {move.newRent->toSql(), group, move.newMaster});
    }
    db.exec(QStringLiteral("UPDATE GroupDetails SET DGuest = 0, MasterNo = ? WHERE MasterNo = ? AND DRoomNo = ? "
                           "AND DGuest = 1"),
            {kReleasedGroup, group, move.newMaster});
    db.exec(QStringLiteral("UPDATE GroupMaster SET RoomNo = ? WHERE MasterNo = ?"), {move.newMaster, group});
    db.exec(QStringLiteral("UPDATE tblRoomGroup SET fldCondition = 0 WHERE Room_No = ?"), {room});
    return true;
}

// What a check-out tests, read under its holds.
struct CheckOutRead {
    StayToRelease stay;
    FolioBalance balance;
    bool hasLines = false;
    std::optional<QString> pendingOutlet;  // none: not asked (a test without a selection is registered)
};

// The holds first, in one statement and in the lock order: the business
// date under the close's lock, then the rooms ascending (a new master room
// with the leaving one), each held only once the one before it holds. Then,
// in a second statement, everything the tests read: a statement that waits
// for a hold on PostgreSQL reads the rest as it was when it began, so the
// reads come after the holds, never in the same statement. The stay, its
// folio's balance, whether it has an open line, the group rows and folio
// number the release writes, and whether an outlet bill of the room is
// unsettled on the business date.
CheckOutRead holdAndRead(Database& db, const ClerkContext& shown, ClerkContext& clerk, int room, QList<int> rooms)
{
    const Dialect& dialect = db.dialect();
    std::sort(rooms.begin(), rooms.end());
    QStringList parts;
    QStringList counted;
    Params held;
    QString after = QStringLiteral("day");
    for (int i = 0; i < rooms.size(); ++i) {
        const QString name = QStringLiteral("room%1").arg(i);
        parts << dialect.heldPartSql(name, QStringLiteral("rlist"), QStringLiteral("Room_No = ?"), after,
                                     QStringLiteral("gust = gust"));
        counted << QStringLiteral("(SELECT COUNT(*) FROM %1)").arg(name);
        held << rooms[i];
        after = name;
    }
    const HeldRows day = businessDateForSaveWith(db, shown.businessDate, parts,
                                                 counted.join(QStringLiteral(" + ")) + QStringLiteral(" AS rooms"), held);
    clerk = shown;
    clerk.businessDate = day.date;

    Params p{room, room, room, room};
    const std::optional<PendingOutletSql> pending = pendingOutletBillSql(room, clerk.businessDate);
    if (pending)
        p += pending->params;
    const auto [balanceSql, balanceParams] = roomBalanceSql(room);
    p += balanceParams;
    p << room;
    const RecordSet rs = db.query(
        QStringLiteral("SELECT %1, b.charges, b.adjustments, b.payments, "
                       "CASE WHEN EXISTS (SELECT 1 FROM s1 WHERE close = 0 AND roomno = ?) THEN 1 ELSE 0 END AS hasLines, "
                       "(SELECT MIN(MasterNo) FROM GroupMaster WHERE RoomNo = ? AND Guest = 1) AS masterOf, "
                       "CASE WHEN EXISTS (SELECT 1 FROM GroupDetails WHERE DRoomNo = ? AND DGuest = 1) THEN 1 ELSE 0 END "
                       "AS inGroup, "
                       "CASE WHEN EXISTS (SELECT 1 FROM tblFolio WHERE Roomno = ? AND Rcard <> '0') THEN 1 ELSE 0 END "
                       "AS folioBooked, "
                       "%2 AS pending FROM Master m LEFT JOIN (%3) b ON b.roomno = m.roomno "
                       "WHERE m.gust = 1 AND m.roomno = ?")
            .arg(stayColumns().list(), pending ? pending->expression : QStringLiteral("-1"), balanceSql),
        p);
    CheckOutRead r;
    r.stay = stayOfRow(rs);
    if (!r.stay.found)
        return r;
    r.stay.known = StayToRelease::GroupAndFolio{rs.value("masterOf"), rs.integer("inGroup") != 0,
                                                rs.integer("folioBooked") != 0};
    r.balance = balanceOfSums(rs);
    r.hasLines = rs.integer("hasLines") != 0;
    if (pending)
        r.pendingOutlet = pending->outletOf(rs.value("pending"));
    return r;
}

CheckOutResult checkOutOnce(Database& db, const ClerkContext& shown, int room, bool hold,
                            const MasterRoomMove* move = nullptr, bool groupWindow = false,
                            CheckOutAccess mode = CheckOutAccess::CheckOut)
{
    Transaction t(db);
    // A new master room is held with the leaving one.
    QList<int> rooms{room};
    if (move && move->newMaster > 0 && move->newMaster != room)
        rooms << move->newMaster;
    ClerkContext clerk;
    const CheckOutRead read = holdAndRead(db, shown, clerk, room, rooms);
    StayToRelease stay = read.stay;
    if (!stay.found)
        return refuse(CheckOutResult::NoStay, room);
    const FolioBalance& balance = read.balance;
    const bool hasLines = read.hasLines;
    if (afterCheckOutReadHook())
        afterCheckOutReadHook()();

    CheckOutResult r;
    r.room = room;
    r.rcard = stay.rcard;
    r.balance = balance.balance();
    if (!hold) {
        if (!hasLines)
            return refuse(CheckOutResult::NoLines, room);
        // Money changes hands in whole poisa, so a folio is settled when less
        // than half a poisa is left either way: the service charge and VAT
        // kept to the millionth (33.333 on 333.33) leave such a rest that no
        // payment could clear. The group window lets a room leave its group
        // square to the whole Taka, as its grid lights the button and as the
        // group itself leaves; a room owing half a Taka or more stays.
        const Money rest = groupWindow ? r.balance.roundHalfUpToTaka() : r.balance.roundToPoisa();
        if (!rest.isZero()) {
            r.kind = CheckOutResult::Owing;
            return r;
        }
        const QString outlet = read.pendingOutlet ? *read.pendingOutlet
                                                  : pendingOutletBill(db, room, clerk.businessDate);
        if (!outlet.isEmpty()) {
            r.kind = CheckOutResult::PendingOutlet;
            r.outlet = outlet;
            return r;
        }
    }

    if (hold && r.balance.roundToPoisa() <= Money()) {
        r.kind = CheckOutResult::NothingToHold;
        return r;
    }

    if (hold) {
        r.kind = CheckOutResult::Held;
        // What is held is received in whole poisa: the house account is
        // charged the balance to the poisa, so that receiving it in full
        // finishes the bill.
        r.held = r.balance.roundToPoisa();
        // The Hold row copies the stay before it is marked departed.
        const qint64 holdId = db.nextId(QStringLiteral("Hold"), QStringLiteral("fldId"));
        db.exec(QStringLiteral(
                    "INSERT INTO Hold(fldId, billno, CheckIndate, lname, fname, Passport_No, Nat, Haddr, Nameco, "
                    "Doar, Dod, Roomno, Person, Room, Rate, dis, discount, Gtype, Remarks, close, Taka, "
                    "no_of_night, fldUser, TotalAmount, HoldAmount, HoldBy, HoldTime, gname2) "
                    "SELECT ?, rcard, date, lname, fname, Passport_No, nat, haddr, nameco, doar, ?, roomno, person, "
                    "room, rate, dis, discount, gtype, remarks, 0, taka, no_of_night, userid, ?, ?, ?, ?, gname2 "
                    "FROM Master WHERE gust = 1 AND roomno = ?"),
                {holdId, clerk.businessDate, (balance.charges - balance.adjustments).toSql(), r.held.toSql(), clerk.userId,
                 timeOfDay(), room});
        if (!r.held.isZero()) {
            FolioLine line;
            line.date = clerk.businessDate;
            line.billno = houseAccountBill();
            line.room = kHouseAccountRoom;
            line.name = siteSetting(db, QString::fromLatin1(kHouseAccountGuestName), QStringLiteral("HOUSE ACCOUNT"));
            line.sname = QStringLiteral("Transfer From Room No %1").arg(room);
            line.ammount = r.held;
            line.payment = QStringLiteral("RT");
            line.scode = QStringLiteral("SPT05");
            line.trbillno = stay.rcard;
            line.gtype = stay.gtype;
            line.nat = stay.nat;
            line.nameco = stay.nameco;
            line.passno = stay.passport;
            // The house account's line goes in before the stay is released,
            // where its number was always drawn, the number drawn in the
            // line's own insert; the release closes the leaving room's lines
            // only.
            postFolioLine(db, clerk, line);
            releaseStay(db, clerk, room, stay);
        } else {
            releaseStay(db, clerk, room, stay);
        }
        // The hold is open in the check-out mode alone.
        writeAudit(db, clerk, QString::fromLatin1(kAuditTitle), QStringLiteral("Hold a guest bill"),
                   checkOutModeName(CheckOutAccess::CheckOut) + QStringLiteral(" Room No. : %1").arg(room));
    } else {
        r.kind = CheckOutResult::CheckedOut;
        // A group moved to its new master room is no longer the leaving
        // room's to close.
        if (move && moveGroupToNewMaster(db, stay.known->masterOf, room, *move))
            stay.known->masterOf = QVariant();
        releaseStay(db, clerk, room, stay, groupWindow ? CheckOutLog::None : CheckOutLog::Kept);
        // The group window's single check-out names the card that left.
        if (groupWindow)
            writeAudit(db, clerk, QString::fromLatin1(kAuditTitle), QStringLiteral("Room Checkout"),
                       QStringLiteral("Room No. : %1 Card No.: %2").arg(room).arg(stay.rcard));
        else
            writeAudit(db, clerk, QString::fromLatin1(kAuditTitle), checkOutModeName(mode),
                       checkOutModeName(mode) + QStringLiteral(" Room No. : %1").arg(room));
        if (move)
            writeAudit(db, clerk, QString::fromLatin1(kAuditTitle), QStringLiteral("Group Out"),
                       QStringLiteral("Groupmaster Room No. : %1").arg(room));
    }
    t.commit();
    return r;
}

GroupCheckOutResult groupOnce(Database& db, const ClerkContext& shown, qint64 groupNo)
{
    Transaction t(db);
    const ClerkContext clerk = clerkForSave(db, shown);
    GroupCheckOutResult r;
    const RecordSet rooms =
        db.query(QStringLiteral("SELECT roomno FROM Master WHERE gust = 1 AND DD = ? ORDER BY roomno"), {groupNo});
    for (const RecordRow& row : rooms.each())
        r.rooms << int(row.integer("roomno"));
    if (r.rooms.isEmpty() || groupNo <= 0)
        return GroupCheckOutResult{};
    for (int room : r.rooms)
        db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No = ?"), {room});
    const QHash<int, FolioBalance> balances = roomBalances(db, r.rooms);
    for (auto it = balances.begin(); it != balances.end(); ++it)
        r.balance += it.value().balance();
    if (afterCheckOutReadHook())
        afterCheckOutReadHook()();
    if (!r.balance.roundHalfUpToTaka().isZero()) {
        r.kind = GroupCheckOutResult::Owing;
        return r;
    }
    for (int room : r.rooms) {
        const StayToRelease stay = inHouseStay(db, room);
        if (!stay.found)
            continue;
        releaseStay(db, clerk, room, stay, CheckOutLog::None);
        writeAudit(db, clerk, QString::fromLatin1(kAuditTitle), QStringLiteral("Group Room Checkout"),
                   QStringLiteral("RegNo.: %1 Room No. : %2").arg(stay.rcard).arg(room));
    }
    r.kind = GroupCheckOutResult::CheckedOut;
    t.commit();
    return r;
}

}  // namespace

GroupCheckOutResult checkOutGroup(Database& db, const ClerkContext& clerk, qint64 groupNo)
{
    GroupCheckOutResult r;
    db.retrying([&] { r = groupOnce(db, clerk, groupNo); });
    return r;
}

std::function<void()>& afterCheckOutReadHook()
{
    static std::function<void()> hook;
    return hook;
}

CheckOutAccess checkOutAccess(Database& db, const QString& typed)
{
    const QString word = typed.toUpper();
    if (siteCodeMatches(db, QString::fromLatin1(kCheckOutCode), word))
        return CheckOutAccess::CheckOut;
    if (siteCodeMatches(db, QString::fromLatin1(kGroupCheckOutCode), word))
        return CheckOutAccess::GroupCheckOut;
    return CheckOutAccess::None;
}

QString checkOutModeName(CheckOutAccess mode)
{
    switch (mode) {
    case CheckOutAccess::CheckOut:
        return QStringLiteral("Check Out");
    case CheckOutAccess::GroupCheckOut:
        return QStringLiteral("Group Check Out");
    case CheckOutAccess::None:
        break;
    }
    return QString();
}

CheckOutResult checkOutRoom(Database& db, const ClerkContext& clerk, int room, CheckOutAccess mode)
{
    CheckOutResult r;
    db.retrying([&] { r = checkOutOnce(db, clerk, room, false, nullptr, false, mode); });
    return r;
}

CheckOutResult checkOutGroupRoom(Database& db, const ClerkContext& clerk, int room)
{
    CheckOutResult r;
    db.retrying([&] { r = checkOutOnce(db, clerk, room, false, nullptr, true); });
    return r;
}

CheckOutResult checkOutMasterRoom(Database& db, const ClerkContext& clerk, int room, const MasterRoomMove& move)
{
    CheckOutResult r;
    db.retrying([&] { r = checkOutOnce(db, clerk, room, false, &move); });
    return r;
}

CheckOutResult holdRoomBill(Database& db, const ClerkContext& clerk, int room)
{
    CheckOutResult r;
    db.retrying([&] { r = checkOutOnce(db, clerk, room, true); });
    return r;
}

QString nothingToHoldMessage(Money balance, int room)
{
    if (balance.roundToPoisa().isNegative())
        return QStringLiteral("Room no: %1 is owed %2 by the hotel: a bill in credit cannot be held. Refund the guest "
                              "on the posting tab, then check out ...!!!")
            .arg(room)
            .arg(FormatMoney(-balance));
    return QStringLiteral("The bill of room no: %1 is settled: there is nothing to hold. Check the guest out "
                          "instead ...!!!")
        .arg(room);
}

SettleDirection settleDirection(Money balance, int room)
{
    SettleDirection s;
    if (balance.isNegative()) {
        s.direction = QStringLiteral("PeskCredit");
        s.side = QStringLiteral("Credit");
        s.message = QStringLiteral("Guest have a refund to room no: %1").arg(room);
    } else {
        s.direction = QStringLiteral("PeskDebit");
        s.side = QStringLiteral("Debit");
        s.message = QStringLiteral("Your payment not recived to room no: %1").arg(room);
    }
    s.amount = balance.abs();
    return s;
}

}  // namespace hotel::folio
