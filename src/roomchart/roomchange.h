#pragma once
// Moving an in-house stay to another room, and releasing an occupied room as
// vacant dirty without a check-out. Both run as one transaction each, in
// logic functions that take the values the room change window gathered and
// return a result kind; the window asks its questions before and shows the
// outcome after.
//
// The move takes along the stay's registration rows and in-house guests, its
// open folio lines (with a zero note line), its group row, its routing flags,
// the room-night rows and the month-chart marks (rewritten from the stay's own
// row), sets both rooms' state and writes the log row and the audit row.
//
// Logic only.

#include "core/context.h"
#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <functional>

namespace hotel::roomchart {

// ---- room change

struct RoomChangeData {
    QString occupiedText;   // cboSingleOccupied as it stands (kept in the log)
    QString vacantText;     // cboSingleVacant
    QString remarks;        // txtRemarks
    bool keepRate = false;  // the answer to "Do you want to keep the rate same ?"
};

struct RoomChangeResult {
    enum Kind {
        Changed,
        PendingBill,  // an outlet bill of the old room is not settled
        NoStay,       // no in-house stay in the old room any more
        RoomTaken,    // the new room is no longer vacant and free
    };
    enum class Rate {
        New,             // the stay took the new room's rate and rent
        KeptPlain,       // kept, on an official-use, folio or banquet room: no discount
        KeptDiscounted,  // kept, with the discount that brings the new rent to the old
    };
    Kind kind = Changed;
    QString pendingOutlet;  // PendingBill: "Restaurant", "housekeeping"
    int oldRoom = 0, newRoom = 0;
    QString rcard;
    QString newRoomType;
    Rate rate = Rate::New;
    Money drate;            // the new room's US$ rate
    Money discountAmount;   // KeptDiscounted: new rent less the stay's rent (negative for a cheaper room)
    Money discountPercent;  // KeptDiscounted: of the new rent, to two decimals
};

// The outlet whose bill of the room on the business date is not settled, or
// the empty text (the window's check before its questions).
QString pendingBillOf(Database& db, int room, const QDate& businessDate);

// Rooms the vacant-room list offers: free (gust 0), neither out of order nor
// vacant dirty, never the house account 2000, in room order.
QVector<int> vacantRoomsForChange(Database& db);

RoomChangeResult changeRoom(Database& db, const ClerkContext& clerk, const RoomChangeData& d);

// Runs inside the change, after both rooms are held and before they are
// tested; tests use it to let another workstation try a room.
std::function<void()>& roomChangeHeldHook();

// A log line: "000012 Card # 202403300001 Room # 101 To 205".
QString logLine(qint64 id, const QString& rcard, const QString& roomWas, const QString& roomNow);

// ---- make vacant dirty

// The typed access code, upper-cased, against the stored hash: lower case
// passes, a blank before or after fails.
bool vacantDirtyCodeMatches(Database& db, const QString& typed);

struct VacantDirtyResult {
    enum Kind {
        Released,
        Owing,   // the room's folio balance is above 0
        NoStay,  // no in-house stay in the room
    };
    Kind kind = Released;
    Money balance;
    QString rcard;
};

// The folio balance make vacant dirty tests (the window's check before the
// release; the release tests it again under the room's lock).
Money vacantDirtyBalance(Database& db, int room);

VacantDirtyResult makeVacantDirty(Database& db, const ClerkContext& clerk, int room);

}  // namespace hotel::roomchart
