#pragma once
// Groups of in-house rooms: a master room whose folio receives the rent of its
// sub rooms. The group edit saves a master room, then its sub rooms (with one
// group rent and the transfer mark, or their own rents), lists a group's sub
// rooms and releases the ones unticked; the add-sub-room window adds rooms to
// an existing group; the room separator marks a room couple or single.
//
// Each save is one transaction: a failure leaves no part of a group behind,
// and every room is tested again under its lock (still in house, still in no
// active group). Each save holds the business date first (a workstation
// still showing a day closed meanwhile is refused, DayClosedError), as the
// day close's rent counts the groups under it. The sub-room saves are set-based, whatever the number of
// rooms. The stays of a master room and of its sub rooms record the clerk who
// grouped them in CheckOutBy, as a room change does.
//
// Logic only.

#include "core/context.h"
#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

namespace hotel::roomchart {

// An in-house room in no active group, as the group lists show it.
struct FreeRoom {
    int room = 0;
    QString roomType;
    QString guestName;  // last name, a blank, first name
};
// The free rooms in room order, without `except` (0: none left out).
QVector<FreeRoom> freeRooms(Database& db, int except = 0);

struct GroupStay {
    bool found = false;
    QString rcard;
    QDate date;  // the registration date
    Money rent;  // the rent registered (Master column 39)
};
GroupStay inHouseStayOf(Database& db, int room);

struct GroupResult {
    enum Kind {
        Saved,
        NoStay,   // the room has no in-house stay
        NotFree,  // the room is already in an active group
        NoGroup,  // the master room has no active group
    };
    Kind kind = Saved;
    int room = 0;     // the room refused
    Money rent;       // the master room's rent saved
    int listed = 0;   // the free rooms listed after the save
};

// The master room with its rent (none: the stay's registered rent). Writes the
// group, the stay's rent and guest type "GROUP", the room's own sub-room mark
// and the audit row.
GroupResult saveMasterRoom(Database& db, const ClerkContext& clerk, int room, std::optional<Money> rent);

// The ticked rooms as sub rooms of the master room's active group, at the group
// rent (none: each stay's own rent); with the transfer mark their stays become
// "GROUP". Their rooms become occupied with status "GROUP". `listSize` is the
// number of rows the list held, for the audit row.
GroupResult saveSubRooms(Database& db, const ClerkContext& clerk, int masterRoom, const QVector<int>& rooms, std::optional<Money> groupRent,
                         bool transferToMaster, int listSize);

// The sub rooms unticked in the edit leave the group (MasterNo 100, DGuest 0).
void releaseSubRooms(Database& db, const ClerkContext& clerk, const QString& masterText, const QVector<int>& rooms, int listSize);

// The add-sub-room window: the ticked rooms join the master room's group with
// their own rents; their stays and rooms are left as they are.
GroupResult addSubRooms(Database& db, const ClerkContext& clerk, const QString& masterText, const QVector<int>& rooms, int listSize);

// The active group of the master room (the first, should there be more).
std::optional<qint64> groupOfMaster(Database& db, int masterRoom);
// The group's active sub rooms (vwGroupDetails).
RecordSet subRoomsOf(Database& db, qint64 group);

// The room separator: every tblRoomGroup row of the room becomes single (1) or couple (0).
void markRoomGroup(Database& db, int room, bool single);

}  // namespace hotel::roomchart
