#include "roommaster.h"

#include "roomrecords.h"
#include "core/rows.h"

#include <QDateTime>

namespace hotel::rooms {

static bool holdRoom(Database& db, int roomNo)
{
    // A second workstation saving the same room waits here.
    return db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No = ?"), {roomNo}) > 0;
}

bool roomOccupied(Database& db, int roomNo)
{
    return db.exists(QStringLiteral("select 1 from rlist where gust = 1 and room_no = ?"), {roomNo});
}

RoomSaveResult saveNewRoom(Database& db, const ClerkContext& clerk, const RoomEntry& r)
{
    RoomSaveResult result;
    db.retrying([&] {
        result = RoomSaveResult();
        // The room, its routing rows and its sub-room row are written together
        // or not at all.
        Transaction t(db);
        if (db.exists(QStringLiteral("select 1 from rlist where Room_No = ?"), {r.roomNo})) {
            // The room row stays as it is; a room that has no routing rows
            // gets them and its own sub-room row all the same.
            if (db.exists(QStringLiteral("select 1 from Cto1 where ROOMNO = ?"), {r.roomNo})) {
                result.kind = RoomSaveResult::AlreadyExists;
                return;
            }
            addRoutingRows(db, r.roomNo);
            addOwnRoomGroupRow(db, r.roomNo);
            t.commit();
            result.kind = RoomSaveResult::RoutingAdded;
            return;
        }
        insertRow(db, QStringLiteral("rlist"),
                  Row{{QStringLiteral("Room_No"), r.roomNo},
                      {QStringLiteral("CreatedBy"), clerk.userId},
                      {QStringLiteral("CreatedAt"), QDateTime::currentDateTime()},
                      {QStringLiteral("Room_Type"), r.roomType},
                      {QStringLiteral("Drate"), r.usdRate.toSql()},
                      {QStringLiteral("extra"), 0},
                      {QStringLiteral("Rent_taka"), r.takaRent.toSql()},
                      {QStringLiteral("gust"), 0},
                      {QStringLiteral("fldMark"), 0},
                      {QStringLiteral("ShortName"), r.shortName},
                      {QStringLiteral("roomdesc"), r.description},
                      {QStringLiteral("status"), QStringLiteral("OK")}});
        // Rows left behind by a room of this number removed long ago must
        // not route the new room's charges: it starts on the guest bill.
        db.exec(QStringLiteral("delete from Cto1 where ROOMNO = ?"), {r.roomNo});
        db.exec(QStringLiteral("delete from tblRoomGroup where Room_No = ?"), {r.roomNo});
        addRoutingRows(db, r.roomNo);
        addOwnRoomGroupRow(db, r.roomNo);
        t.commit();
    });
    return result;
}

RoomSaveResult updateRoom(Database& db, const RoomEntry& r)
{
    RoomSaveResult result;
    db.retrying([&] {
        result = RoomSaveResult();
        Transaction t(db);
        if (!holdRoom(db, r.roomNo)) {
            // The number was changed to one that has no room: nothing to rewrite.
            result.kind = RoomSaveResult::NotFound;
            return;
        }
        // The routing of a stay in progress is the stay's: only a vacant
        // room starts again on the guest bill for every group.
        if (!roomOccupied(db, r.roomNo))
            db.exec(QStringLiteral("delete from Cto1 where Roomno = ?"), {r.roomNo});
        addRoutingRows(db, r.roomNo);
        updateRows(db, QStringLiteral("rlist"),
                   Row{{QStringLiteral("Room_Type"), r.roomType},
                       {QStringLiteral("Drate"), r.usdRate.toSql()},
                       {QStringLiteral("Rent_taka"), r.takaRent.toSql()},
                       {QStringLiteral("ShortName"), r.shortName},
                       {QStringLiteral("roomdesc"), r.description}},
                   QStringLiteral("Room_No = ?"), {r.roomNo});
        t.commit();
    });
    return result;
}

RoomSaveResult deleteRoom(Database& db, int roomNo)
{
    RoomSaveResult result;
    db.retrying([&] {
        result = RoomSaveResult();
        Transaction t(db);
        holdRoom(db, roomNo);
        // Read again under the lock: a guest may have checked in since the
        // window asked.
        if (roomOccupied(db, roomNo)) {
            result.kind = RoomSaveResult::InUse;
            return;
        }
        // The routing rows go with the room, so that a room created later
        // under this number does not inherit them.
        db.exec(QStringLiteral("DELETE from rlist where Room_No = ?"), {roomNo});
        db.exec(QStringLiteral("DELETE from tblRoomGroup where Room_No = ?"), {roomNo});
        db.exec(QStringLiteral("DELETE from Cto1 where ROOMNO = ?"), {roomNo});
        t.commit();
    });
    return result;
}

RoomTypeSaveResult saveNewRoomType(Database& db, const RoomTypeEntry& type)
{
    RoomTypeSaveResult result;
    db.retrying([&] {
        result = RoomTypeSaveResult();
        Transaction t(db);
        if (db.exists(QStringLiteral("select 1 from type where Roomno_type = ?"), {type.name})) {
            result.kind = RoomTypeSaveResult::AlreadyExists;
            return;
        }
        insertRow(db, QStringLiteral("type"),
                  Row{{QStringLiteral("Roomno_type"), type.name},
                      {QStringLiteral("rate"), type.single.toSql()},
                      {QStringLiteral("shortname"), type.shortName},
                      {QStringLiteral("rate2"), type.dbl.toSql()}});
        t.commit();
    });
    return result;
}

RoomTypeSaveResult updateRoomType(Database& db, const RoomTypeEntry& type, Money dollarRate)
{
    RoomTypeSaveResult result;
    db.retrying([&] {
        result = RoomTypeSaveResult();
        // The type and the rates of its rooms change together.
        Transaction t(db);
        if (!db.exists(QStringLiteral("select 1 from type where Roomno_type = ?"), {type.name})) {
            // A typed name of no type: nothing is written, no room is touched.
            result.kind = RoomTypeSaveResult::NotFound;
            return;
        }
        updateRows(db, QStringLiteral("type"),
                   Row{{QStringLiteral("Roomno_type"), type.name},
                       {QStringLiteral("rate"), type.single.toSql()},
                       {QStringLiteral("shortname"), type.shortName},
                       {QStringLiteral("rate2"), type.dbl.toSql()}},
                   QStringLiteral("Roomno_type = ?"), {type.name});
        // Every type's rates go to its rooms, this type's new ones included.
        pushAllTypeRates(db, dollarRate);
        t.commit();
    });
    return result;
}

}  // namespace hotel::rooms
