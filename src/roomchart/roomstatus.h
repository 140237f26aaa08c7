#pragma once
// The state of a vacant room as housekeeping sets it: the status entry (out of
// order, out of service, vacant dirty, ready) with its period, remark and
// author, and the chart's "room ready" on a vacant dirty room.
//
// Logic only: values in, a result kind out, nothing shown.

#include "core/context.h"
#include "core/db.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace hotel::roomchart {

// The statuses the entry offers, as shown: "Out Of Order", "Out Of Service",
// "Vacant Dirty", "Ok".
const QStringList& offeredStatuses();
// The stored form of a shown status: "Vacant Dirty" is stored "Vacant Dust".
QString storedStatus(const QString& shown);

struct RoomStatusEntry {
    QString roomText;     // txtRoom as typed
    QString shownStatus;  // Combo1
    QDate from;           // DTPicker1: the business date
    QDate to;             // DTPicker2
    QString remarks;      // txtre
    QString department;   // the user's department
};

struct RoomStatusResult {
    enum Kind {
        Nothing,         // no room typed: nothing happens, nothing is said
        NotARoom,        // the number is no room of the room master
        Occupied,        // "This room is occupied...!!!"
        NoStatus,        // no status chosen
        Saved,
    };
    Kind kind = Nothing;
};

// One transaction: the room is held, tested and written with its audit row.
RoomStatusResult saveRoomStatus(Database& db, const ClerkContext& clerk, const RoomStatusEntry& e);

// Room ready: "Ok" for the room only while it is still vacant dirty (one
// conditional update). False when it was not (cleaned, occupied or gone since
// the chart was built).
bool markRoomReady(Database& db, int room);

}  // namespace hotel::roomchart
