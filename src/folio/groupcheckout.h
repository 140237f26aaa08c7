#pragma once
// The group check-out window's reads and small saves, without a window. A
// group is the in-house stays (Master, gust = 1) that carry one group number
// DD above 0; the window works on it through one of its rooms, the master
// room. The lookup gathers, in a fixed number of statements whatever the
// group's size, the group number, the master stay's card, the open-folio
// balance of every other in-house room (the one folio balance, so a transfer
// in counts as a charge and a transfer out as a payment) and the group's net
// due over every registration of the group, departed ones included.
//
// Logic only: no window, no message.

#include "core/db.h"
#include "core/money.h"

#include <QString>
#include <QVector>

namespace hotel::folio {

struct GroupRoomBalance {
    int room = 0;
    Money balance;   // the room's open folio: positive owed by the guest
};

struct GroupLookup {
    bool found = false;
    qint64 groupNo = 0;
    QString rcard;                        // the master room's stay
    Money balance;                        // the group's net due (all its registrations)
    QVector<int> rooms;                   // every in-house room of the group, ascending
    QVector<GroupRoomBalance> otherRooms; // the in-house rooms but the master room, ascending
};

// The group of the in-house stay in room masterRoom; found = false when that
// stay has no group number (or there is no such stay).
GroupLookup lookUpGroup(Database& db, int masterRoom);

// The net due of every registration carrying the group number, in house or
// departed: charges less advances, payments and adjustments; transfers
// between folios, refunds and voided lines left out.
Money groupNetDue(Database& db, qint64 groupNo);

// The dues of a room group's sub rooms when its master room is checked out
// in group check-out mode: the active GroupDetails rows of the room's active
// GroupMaster, each sub room's charges and credits of its open lines (each
// rounded to the poisa), in two statements whatever the group's size.
struct SubRoomDues {
    bool masterFound = false;        // false: "No Group Record Found"
    QVector<int> subRooms;           // every active sub room, as the group lists them
    QVector<GroupRoomBalance> dues;  // the dues of 1 Taka or more, in that order
    bool show = false;               // the dues' whole-Taka total is 1 or more
    bool checkInGroup = false;       // the group is the check-in's (Master.DD), no GroupMaster row
    QVector<int> inCheckInGroup;     // the sub rooms whose stay carries a group number (Master.DD > 0):
                                     //   those the group window looks up; the others, once their room
                                     //   group is closed, are stays of their own
};
SubRoomDues subRoomDues(Database& db, int masterRoom);

// The dues the check-out tab's group check-out looks at: the room group's
// (subRoomDues) and, where the room heads no room group, those of the group
// the check-in made, the other in-house stays carrying the room's group
// number (Master.DD): a group made at check-in has no GroupMaster row. Three
// statements at most, whatever the group's size.
SubRoomDues groupCheckOutDues(Database& db, int masterRoom);

// The group's sub rooms (as dues lists them) that its check-out would
// refuse for want of an open folio line, in that order: a room the group
// window checks out (inCheckInGroup) counts its open lines that are not
// voided, as that window does; any other its open lines, as the check-out
// tab does. One statement.
QVector<int> subRoomsWithoutLines(Database& db, const SubRoomDues& dues);

// Whether the room has an in-house stay in any group.
bool isInGroup(Database& db, int room);

// In-house rooms outside every group that could join one, ascending; the
// house account and the cash-entry pseudo rooms never join.
QVector<int> ungroupedRooms(Database& db, int exceptRoom);

// Puts the in-house stays (and their guests) of the rooms into the group.
// One transaction; only DD changes.
void addRoomsToGroup(Database& db, qint64 groupNo, const QVector<int>& rooms);

// Takes the room's in-house stay (and its guests) out of its group: DD 0 and
// the guest type "RESERVATION". One transaction.
void removeFromGroup(Database& db, int room);

}  // namespace hotel::folio
