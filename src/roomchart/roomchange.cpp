/*
 * Moves an in-house stay to another room, or closes the stay and leaves its room vacant dirty.
 * Both operations open a transaction, take the business date for saving, hold the room rows and
 * only then run their checks, so the checks see the state that the writes will change. A refusal
 * returns its kind before the commit. Once the checks pass, the group rows, folio lines, Master,
 * MasterSub, rlist and the audit entry are changed together and committed at the end.
 */
#include "roomchange.h"

#include "chartstate.h"
#include "roomchartschema.h"
#include "folio/foliobalance.h"
#include "folio/foliolines.h"
#include "folio/outletbills.h"
#include "frontoffice/registration.h"
#include "core/businessdate.h"
#include "core/audit.h"
#include "core/helpers.h"
#include "core/rows.h"
#include "core/sitesettings.h"
#include "rooms/readiness.h"

namespace hotel::roomchart {

namespace {

const QString kAuditTitle = QStringLiteral("Room Change Form");

// Holds the room's row until the transaction ends; returns false when there
// is no such room.
bool holdRoom(Database& db, int room)
{
    return db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No = ?"), {room}) > 0;
}

// The stay as it stood before any write. Later steps need these old values after the Master row
// has been changed, so it is read once and passed along.
struct Stay {
    bool found = false;
    QString rcard, guestType;
    Money taka;
    QDate arrival, departure;
    int nights = 0;
};

// With several in-house rows on a room, the first by rcard supplies the values, while the updates
// by room number reach all of them. An empty room gives found = false.
Stay inHouseStay(Database& db, int room)
{
    Stay s;
    static const Columns kStay(QStringLiteral("Master"), {"rcard", "gtype", "taka", "doar", "dod", "no_of_night"});
    RecordSet rs = db.query(kStay.select("FROM Master WHERE roomno = ? AND gust = 1 ORDER BY rcard"), {room});
    if (rs.isEmpty())
        return s;
    s.found = true;
    s.rcard = rs.text("rcard").trimmed();
    s.guestType = rs.text("gtype");
    s.taka = Money::fromSql(rs.value("taka"));
    s.arrival = rs.date("doar");
    s.departure = rs.date("dod");
    s.nights = int(rs.integer("no_of_night"));
    return s;
}

// Both records must agree: rlist has to show the room vacant with a ready status, and Master must
// hold no in-house stay on it. Room 2000 is never a target, and a number missing from rlist fails
// the first test.
bool roomVacantAndFree(Database& db, int room)
{
    if (room == 2000)
        return false;
    return db.exists(QStringLiteral("SELECT 1 FROM rlist WHERE Room_No = ? AND gust = 0 AND ")
                         + rooms::readyStatusSql(rooms::kRoomChangeRule),
                     {room})
        && !db.exists(QStringLiteral("SELECT 1 FROM Master WHERE roomno = ? AND gust = 1"), {room});
}

// The kept rate on these room types carries no discount.
bool plainKeptType(const QString& type)
{
    // Blanks at the ends and letter case are ignored, so " folio " counts as FOLIO.
    const QString t = type.trimmed();
    for (const char* plain : {"OFFICIAL USE", "FOLIO", "BANQUET"})
        if (t.compare(QLatin1String(plain), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Leaves a line on the folio that tells of the move. It is posted straight to the new room under
// the stay's rcard, and sets no amount.
void writeNoteLine(Database& db, const ClerkContext& clerk, const Stay& stay, int oldRoom, int newRoom)
{
    folio::postLine(db, Row{{QStringLiteral("date"), clerk.businessDate},
                            {QStringLiteral("billno"), stay.rcard},
                            {QStringLiteral("roomno"), newRoom},
                            {QStringLiteral("Sname"), QStringLiteral("Room Change from: %1 to: %2").arg(oldRoom).arg(newRoom)},
                            {QStringLiteral("scode"), QStringLiteral("NS001")},
                            {QStringLiteral("gtype"), stay.guestType},
                            {QStringLiteral("userid"), clerk.userId},
                            {QStringLiteral("time"), timeOfDay()},
                            {QStringLiteral("regno"), stay.rcard},
                            {QStringLiteral("fldShiftId"), clerk.shiftId}});
}

}  // namespace

// An empty function by default, kept in a local static so that callers can assign through the
// reference. changeRoom runs it once the rooms are held and before its first check.
std::function<void()>& roomChangeHeldHook()
{
    static std::function<void()> hook;
    return hook;
}

QString pendingBillOf(Database& db, int room, const QDate& businessDate)
{
    return folio::pendingOutletBill(db, room, businessDate);
}

// Looks at rlist alone, so a room offered here can still be refused by changeRoom when Master has
// an in-house stay on it or its state has changed since.
QVector<int> vacantRoomsForChange(Database& db)
{
    QVector<int> rooms;
    RecordSet rs = db.query(QStringLiteral("SELECT Room_No FROM rlist WHERE gust = 0 AND ") + rooms::readyStatusSql(rooms::kRoomChangeRule)
                            + QStringLiteral(" AND Room_No <> 2000 ORDER BY Room_No"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rooms << int(rs.integer("Room_No"));
    return rooms;
}

QString logLine(qint64 id, const QString& rcard, const QString& roomWas, const QString& roomNow)
{
    // The id is padded to six digits and a longer one is kept whole: id 42, card R7, rooms 101 and
    // 205 give "000042 Card # R7 Room # 101 To 205". The texts are appended rather than passed
    // through arg(), so a percent sign in them stays as it is.
    return QStringLiteral("%1").arg(id, 6, 10, QLatin1Char('0')) + QStringLiteral(" Card # ") + rcard
        + QStringLiteral(" Room # ") + roomWas + QStringLiteral(" To ") + roomNow;
}

RoomChangeResult changeRoom(Database& db, const ClerkContext& shown, const RoomChangeData& d)
{
    RoomChangeResult r;
    // A text that names no room gives 0. There is no separate test for that; the stay and vacancy
    // checks below have to turn it away.
    r.oldRoom = roomNumberOf(d.occupiedText);
    r.newRoom = roomNumberOf(d.vacantText);
    Transaction t(db);
    // The business date under its lock, rooms in ascending order, then the
    // number series.
    const ClerkContext clerk = clerkForSave(db, shown);
    // Taking the lower number first means that a move from 305 to 201 and one from 201 to 305 both
    // start with 201, so neither holds a room the other already waits behind. The results are
    // ignored, as a missing room is left to the checks.
    holdRoom(db, qMin(r.oldRoom, r.newRoom));
    holdRoom(db, qMax(r.oldRoom, r.newRoom));
    if (roomChangeHeldHook())
        roomChangeHeldHook()();

    // Tested first, so a pending outlet bill is reported even when the other checks would fail
    // too. It uses the date taken for saving, not the one the window shows.
    r.pendingOutlet = pendingBillOf(db, r.oldRoom, clerk.businessDate);
    if (!r.pendingOutlet.isEmpty()) {
        r.kind = RoomChangeResult::PendingBill;
        return r;
    }
    const Stay stay = inHouseStay(db, r.oldRoom);
    if (!stay.found) {
        r.kind = RoomChangeResult::NoStay;
        return r;
    }
    if (r.newRoom == r.oldRoom || !roomVacantAndFree(db, r.newRoom)) {
        r.kind = RoomChangeResult::RoomTaken;
        return r;
    }
    r.rcard = stay.rcard;

    // The group rows follow the room.
    db.exec(QStringLiteral("UPDATE GroupMaster SET RoomNo = ? WHERE RoomNo = ? AND Guest = 1"), {r.newRoom, r.oldRoom});
    db.exec(QStringLiteral("UPDATE GroupDetails SET DRoomNo = ? WHERE DRoomNo = ? AND DGuest = 1"), {r.newRoom, r.oldRoom});
    // The open folio lines; closed lines stay with the old room.
    folio::changeLines(db, folio::holdOpenLinesOfRooms(db, {r.oldRoom}), QStringLiteral("roomno = ?, TRno = ?"),
                       {r.newRoom, clerk.userId});
    // The stay's routing choices go with it; the old room starts on the guest bill.
    db.exec(QStringLiteral("UPDATE Cto1 SET cto = COALESCE((SELECT o.cto FROM Cto1 o WHERE o.ROOMNO = ? "
                           "AND o.SERNAME = Cto1.SERNAME), 0) WHERE ROOMNO = ?"),
            {r.oldRoom, r.newRoom});
    // Must follow the copy above, or the new room would receive the zeros instead of the stay's
    // choices. A service the old room has no row for was set to 0 there.
    db.exec(QStringLiteral("UPDATE Cto1 SET cto = 0 WHERE ROOMNO = ?"), {r.oldRoom});
    db.exec(QStringLiteral("UPDATE rlist SET gust = 0, status = 'Vacant Dust' WHERE Room_No = ?"), {r.oldRoom});
    // An occupied room carries the guest type as its status, so the new room takes it from the
    // stay.
    db.exec(QStringLiteral("UPDATE rlist SET gust = 1, status = ? WHERE Room_No = ?"), {stay.guestType, r.newRoom});

    RecordSet nr = db.query(QStringLiteral("SELECT Room_Type, Drate, Rent_taka FROM rlist WHERE Room_No = ?"), {r.newRoom});
    r.newRoomType = nr.text("Room_Type");
    r.drate = Money::fromSql(nr.value("Drate"));
    const Money rent = Money::fromSql(nr.value("Rent_taka"));

    // Both branches that keep the rate leave this as it is, so the change log then shows the same
    // amount before and after.
    Money takaNow = stay.taka;
    QString upgrade;
    // At the new rate the stay takes both the Drate and the rent of the new room and loses its
    // upgrade mark. The log's Upgrade text stays null.
    if (!d.keepRate) {
        r.rate = RoomChangeResult::Rate::New;
        takaNow = rent;
        db.exec(QStringLiteral("UPDATE Master SET roomno = ?, room = ?, rate = ?, taka = ?, upgrade = 0, CheckOutBy = ? "
                               "WHERE gust = 1 AND roomno = ?"),
                {r.newRoom, r.newRoomType, r.drate.toSql(), rent.toSql(), clerk.userId, r.oldRoom});
        db.exec(QStringLiteral("UPDATE MasterSub SET roomno = ?, room = ?, rate = ?, taka = ?, upgrade = 0 "
                               "WHERE gust = 1 AND roomno = ?"),
                {r.newRoom, r.newRoomType, r.drate.toSql(), rent.toSql(), r.oldRoom});
    } else if (plainKeptType(r.newRoomType)) {
        // The rate column follows the new room but taka is not written, so the guest goes on
        // paying the old amount.
        r.rate = RoomChangeResult::Rate::KeptPlain;
        upgrade = QStringLiteral("Upgraded");
        db.exec(QStringLiteral("UPDATE Master SET roomno = ?, room = ?, upgrade = 1, rate = ?, CheckOutBy = ? "
                               "WHERE gust = 1 AND roomno = ?"),
                {r.newRoom, r.newRoomType, r.drate.toSql(), clerk.userId, r.oldRoom});
        db.exec(QStringLiteral("UPDATE MasterSub SET roomno = ?, room = ?, upgrade = 1, rate = ? "
                               "WHERE gust = 1 AND roomno = ?"),
                {r.newRoom, r.newRoomType, r.drate.toSql(), r.oldRoom});
    } else {
        r.rate = RoomChangeResult::Rate::KeptDiscounted;
        upgrade = QStringLiteral("Upgraded");
        // The kept amount is expressed as a discount on the new room's rent: a rent of 5000 with
        // 4000 kept gives 1000 and 20 percent. When the kept amount is above the new rent, both
        // figures are negative.
        r.discountAmount = rent - stay.taka;
        // A room without a rent has no share to express the discount in.
        r.discountPercent = rent.isZero() ? Money() : r.discountAmount.times(100, 1).dividedBy(rent, 2, kRoundRule);
        db.exec(QStringLiteral("UPDATE Master SET roomno = ?, room = ?, upgrade = 1, rate = ?, dis = ?, discount = ?, "
                               "CheckOutBy = ? WHERE gust = 1 AND roomno = ?"),
                {r.newRoom, r.newRoomType, r.drate.toSql(), r.discountAmount.toSql(), r.discountPercent.toSql(), clerk.userId,
                 r.oldRoom});
        db.exec(QStringLiteral("UPDATE MasterSub SET roomno = ?, room = ?, upgrade = 1, rate = ?, dis = ?, discount = ? "
                               "WHERE gust = 1 AND roomno = ?"),
                {r.newRoom, r.newRoomType, r.drate.toSql(), r.discountAmount.toSql(), r.discountPercent.toSql(),
                 r.oldRoom});
    }
    // The stay's nights and chart marks, from its own row.
    frontoffice::clearChartMarks(db, stay.rcard, r.oldRoom, stay.arrival, stay.nights);
    // The marks of the old room are cleared first, then written for the new one over the same
    // arrival and number of nights. The room nights run from arrival to departure instead, under
    // the new room type.
    frontoffice::writeChartMarks(db, stay.rcard, r.newRoom, r.newRoomType, stay.arrival, stay.nights);
    frontoffice::writeRoomNights(db, stay.rcard, r.newRoomType, stay.arrival, stay.departure);

    writeNoteLine(db, clerk, stay, r.oldRoom, r.newRoom);
    // RoomWas and RoomNow store the texts as they were passed in, not the numbers read from them.
    db.exec(QStringLiteral("INSERT INTO tblRoomChange(Rcard, RoomWas, RoomNow, TakaWas, TakaNow, Remarks, Date, Time, "
                           "UserId, Upgrade) VALUES(?,?,?,?,?,?,?,?,?,?)"),
            {stay.rcard, d.occupiedText, d.vacantText, stay.taka.toSql(), takaNow.toSql(), d.remarks, clerk.businessDate,
             timeOfDay(), clerk.userId, upgrade});
    writeAudit(db, clerk, kAuditTitle, QStringLiteral("Change a Room %1 To %2").arg(r.oldRoom).arg(r.newRoom),
               QStringLiteral("Reg No-") + stay.rcard);
    t.commit();
    return r;
}

bool vacantDirtyCodeMatches(Database& db, const QString& typed)
{
    // The typed text is upper-cased before the comparison, so the case it is typed in makes no
    // difference.
    return siteCodeMatches(db, QString::fromLatin1(kVacantDirtyCode), typed.toUpper());
}

Money vacantDirtyBalance(Database& db, int room) { return folio::roomBalance(db, room).balance(); }

// Ends a stay without moving it. The balance and the stay have to be read before the writes,
// because these close the folio lines and clear the in-house mark that inHouseStay searches by.
VacantDirtyResult makeVacantDirty(Database& db, const ClerkContext& shown, int room)
{
    VacantDirtyResult r;
    Transaction t(db);
    const ClerkContext clerk = clerkForSave(db, shown);
    holdRoom(db, room);
    // A posting made since the window's test counts too.
    r.balance = vacantDirtyBalance(db, room);
    // Only a balance above zero stops the change; zero or a credit goes on.
    if (r.balance > Money()) {
        r.kind = VacantDirtyResult::Owing;
        return r;
    }
    const Stay stay = inHouseStay(db, room);
    if (!stay.found) {
        r.kind = VacantDirtyResult::NoStay;
        return r;
    }
    r.rcard = stay.rcard;
    db.exec(QStringLiteral("INSERT INTO user2(UserId, reg) VALUES(?, ?)"), {clerk.userId, stay.rcard});
    // A master room closes its group, and its sub rooms leave it as when the
    // master checks out; a sub room's own row goes.
    const QVariant group = db.scalar(QStringLiteral("SELECT MasterNo FROM GroupMaster WHERE RoomNo = ? AND Guest = 1"), {room});
    // A value here means the room is the master of an open group. For a sub room or a room outside
    // any group the look-up is null and only the delete below applies.
    if (!group.isNull()) {
        db.exec(QStringLiteral("UPDATE GroupMaster SET Guest = 0 WHERE MasterNo = ? AND Guest = 1"), {group});
        db.exec(QStringLiteral("UPDATE GroupDetails SET DGuest = 0, DCDate = ? WHERE MasterNo = ? AND DGuest = 1"),
                {clerk.businessDate, group});
    }
    // Runs after the group is closed: the rows of a master's group already have DGuest = 0, so
    // they are kept with their closing date. Run earlier, it would remove the master room's own
    // detail row.
    db.exec(QStringLiteral("DELETE FROM GroupDetails WHERE DRoomNo = ? AND DGuest = 1"), {room});
    // The planned departure is overwritten with the business date, and the time is the moment of
    // the save.
    db.exec(QStringLiteral("UPDATE Master SET gust = 0, dod = ?, tod = ?, CheckOutBy = ? WHERE gust = 1 AND roomno = ?"),
            {clerk.businessDate, timeOfDay(), clerk.userId, room});
    db.exec(QStringLiteral("UPDATE MasterSub SET gust = 0, dod = ?, tod = ? WHERE gust = 1 AND roomno = ?"),
            {clerk.businessDate, timeOfDay(), room});
    // Only a room still marked occupied turns dirty, so a room that rlist already shows as vacant
    // keeps its status.
    db.exec(QStringLiteral("UPDATE rlist SET gust = 0, status = 'Vacant Dust' WHERE Room_No = ? AND gust = 1"), {room});
    // Closes the room's open lines, which is why the balance was checked earlier in the same
    // transaction.
    folio::changeLines(db, folio::holdOpenLinesOfRooms(db, {room}), QStringLiteral("close = 1"), {});
    writeAudit(db, clerk, kAuditTitle, QStringLiteral("Make a Room Vacant Dirty  %1").arg(room), QStringLiteral("Reg No-") + stay.rcard);
    t.commit();
    return r;
}

}  // namespace hotel::roomchart
