#include "guestledger.h"

#include "core/helpers.h"

namespace hotel::nightaudit {

int occupiedLedgerRooms(Database& db)
{
    return int(variantNumber(db.scalar(QStringLiteral("SELECT COUNT(roomno) FROM vwGuestLedger WHERE roomno <> 2000"))));
}

report::ReportRequest guestLedgerRequest(Database& db, const QDate& businessDate)
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptGuestLedger.rpt");
    r.formula(QStringLiteral("forFromDate"), businessDate.toString(QStringLiteral("dd-MMM-yyyy")))
        .formula(QStringLiteral("froOccupiedRoom"), QString::number(occupiedLedgerRooms(db)))
        .formula(QStringLiteral("forTitle"), QStringLiteral("Printed by dayclose"));
    // The names of this workstation's last guest-name rebuild beside each room.
    // A room held by two stays has two equal name rows: one is enough.
    r.selection = QStringLiteral("SELECT l.*, n.GuestNames FROM vwGuestLedger l LEFT JOIN "
                                 "(SELECT DISTINCT roomno, GuestNames FROM tblGuestName WHERE fldWorkstation = ?) n "
                                 "ON n.roomno = l.roomno ORDER BY l.roomno");
    r.params = {db.workstation()};
    r.destination = report::Destination::Printer;
    return r;
}

}  // namespace hotel::nightaudit
