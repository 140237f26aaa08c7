#pragma once
// The housekeeping room status reports: all rooms, a range of rooms, the rooms
// of a type, or the rooms in one state. statusReportRequest() turns the
// choice into the template, selection and formula the engine prints; the two
// work tables the templates read are rebuilt first by prepareStatusReport().
// The pseudo rooms (2000, 4000, 6000, 7000, 8000 and the folio numbers 300,
// 400, 500) are in no list and no selection.
//
// Logic only.

#include "core/db.h"
#include "reportengine/report.h"

#include <QString>
#include <QStringList>

namespace hotel::roomchart {

enum class StatusOption { All, RoomRange, RoomType, RoomStatus };

struct StatusReportChoice {
    StatusOption option = StatusOption::All;
    QString firstRoom, lastRoom;  // cboRoomFirst, cboRoomSecond
    QString roomType;             // cboRoomType
    QString status;               // cboRoomStatus; empty: the template's own selection
};

// "Occupied", "Vacant", "Out Of Order", "Out Of Service", "Vacant Dirty", "House Use".
const QStringList& reportStatuses();
// The condition that leaves the pseudo rooms out, on a column.
QString withoutPseudoRooms(const QString& column);

// What to print for the choice; `workstation` keys the work-table rows.
report::ReportRequest statusReportRequest(const StatusReportChoice& c, const QString& workstation);

// The last stay of every vacant dirty room, in this workstation's rows of
// tblRoomStatusDurty: one INSERT ... SELECT.
void rebuildDirtyRooms(Database& db);

// The work tables the choice prints from: the guest names always, the dirty
// rooms for "Vacant Dirty". Committed when it returns.
void prepareStatusReport(Database& db, const StatusReportChoice& c);

}  // namespace hotel::roomchart
