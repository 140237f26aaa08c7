/*
 * Turns a housekeeping report choice into a print request and fills the work tables that request
 * reads. The tables have to be rebuilt before the report runs, because the request only carries
 * SQL text and parameters and touches no data itself. Rows are keyed by workstation, so the name
 * given to the request must be the one the Database reports, or the joins and filters find no
 * rows.
 */
#include "statusreport.h"

#include "chartstate.h"
#include "guestnames.h"
#include "core/helpers.h"

#include <QDate>

namespace hotel::roomchart {

const QStringList& reportStatuses()
{
    static const QStringList s = {QStringLiteral("Occupied"),       QStringLiteral("Vacant"),
                                  QStringLiteral("Out Of Order"),   QStringLiteral("Out Of Service"),
                                  QStringLiteral("Vacant Dirty"),   QStringLiteral("House Use")};
    return s;
}

QString withoutPseudoRooms(const QString& column)
{
    return column + QStringLiteral(" NOT IN (2000, 4000, 6000, 7000, 8000, 300, 400, 500)");
}

report::ReportRequest statusReportRequest(const StatusReportChoice& c, const QString& workstation)
{
    report::ReportRequest r;
    r.windowTitle = QStringLiteral("House Keeping Report");
    r.templateName = QStringLiteral("rptHouseKeeping.rpt");
    // The status text counts only under the RoomStatus option; a status left over in the choice is
    // ignored for the other options.
    const bool byStatus = c.option == StatusOption::RoomStatus;
    // These two states have templates and sources of their own and return early, so neither
    // reaches the general selection below.
    if (byStatus && c.status == QLatin1String("Out Of Order")) {
        r.templateName = QStringLiteral("rptHouseKeepingOutOfOrder.rpt");
        r.selection = QStringLiteral("SELECT * FROM vwOutOfOrderRoomStatus WHERE %1 ORDER BY Room_No")
                          .arg(withoutPseudoRooms(QStringLiteral("Room_No")));
        return r;
    }
    if (byStatus && c.status == QLatin1String("Vacant Dirty")) {
        r.templateName = QStringLiteral("rptHouseKeepingVacantDust.rpt");
        r.selection = QStringLiteral("SELECT Room_No, Room_Type, Status, GuestName, DateOfArrival, DateOfDeparture, RegNo "
                                     "FROM tblRoomStatusDurty WHERE fldWorkstation = ? AND %1 ORDER BY Room_No")
                          .arg(withoutPseudoRooms(QStringLiteral("Room_No")));
        // The only placeholder here is the workstation; the pseudo room numbers are written into
        // the SQL text itself.
        r.params = {workstation};
        return r;
    }
    if (byStatus && c.status.isEmpty())
        return r;  // the template's own selection

    QString condition;
    // The workstation must stay first: its placeholder sits in the join, ahead of those the
    // condition adds. Rooms 101 to 120 give the list workstation, 101, 120.
    Params params = {workstation};
    switch (c.option) {
    case StatusOption::All:
        break;
    case StatusOption::RoomRange:
        condition = QStringLiteral(" AND v.Room_No BETWEEN ? AND ?");
        // Both ends are included, and a first room above the last one matches nothing.
        params << roomNumberOf(c.firstRoom) << roomNumberOf(c.lastRoom);
        break;
    case StatusOption::RoomType:
        condition = QStringLiteral(" AND v.Room_Type = ?");
        params << c.roomType;
        break;
    case StatusOption::RoomStatus:
        // Every occupied room counts as occupied, whatever its guest type.
        if (c.status == QLatin1String("Occupied"))
            condition = QStringLiteral(" AND v.gust = 1");
        else if (c.status == QLatin1String("Vacant"))
            condition = QStringLiteral(" AND v.status = 'Ok' AND v.gust = 0");
        else if (c.status == QLatin1String("House Use"))
            condition = QStringLiteral(" AND v.status = 'House Use'");
        else {
            // Of the offered statuses only "Out Of Service" comes this way, and its shown text is
            // compared directly with the view's status.
            condition = QStringLiteral(" AND v.status = ?");
            params << c.status;
        }
        r.formula(QStringLiteral("forStatus"), c.status);
        break;
    }
    // The workstation test belongs to the join and not to WHERE, so a room without a guest name
    // row still prints, with a null name.
    r.selection = QStringLiteral("SELECT v.Room_No, v.Room_Type, v.status, v.gust, g.GuestNames, v.rmarks "
                                 "FROM vwLastRoomStatus v LEFT JOIN tblGuestName g "
                                 "ON g.roomno = v.Room_No AND g.fldWorkstation = ? WHERE %1%2 ORDER BY v.Room_No")
                      .arg(withoutPseudoRooms(QStringLiteral("v.Room_No")), condition);
    r.params = params;
    return r;
}

void rebuildDirtyRooms(Database& db)
{
    // Clearing and refilling share one transaction, so both are committed together.
    WorkTable dirty(db, QStringLiteral("tblRoomStatusDurty"));
    Transaction t(db);
    dirty.clear();
    // Stands in for both dates where the left join finds no stay. The null Rcard of such a room
    // also selects the room type from rlist and the fixed status text.
    const QDate none(1900, 1, 1);
    // The room's last stay is the one with the largest card number; a room
    // that never had one prints with an empty name and 01/01/1900.
    db.exec(QStringLiteral(
                "INSERT INTO tblRoomStatusDurty(Room_No, Room_Type, Status, GuestName, DateOfArrival, DateOfDeparture, "
                "RegNo, fldWorkstation) "
                "SELECT r.Room_No, CASE WHEN v.Rcard IS NULL THEN r.Room_Type ELSE v.Room_Type END, "
                "CASE WHEN v.Rcard IS NULL THEN 'Vacant Dust' ELSE v.Status END, COALESCE(v.GuestName, ''), "
                "COALESCE(v.DateOfArrival, ?), COALESCE(v.DateOfDeparture, ?), COALESCE(v.Rcard, ''), ? "
                "FROM rlist r LEFT JOIN vwLastRoomStatusDurty v ON v.Room_No = r.Room_No AND v.Rcard = "
                "(SELECT MAX(l.Rcard) FROM vwLastRoomStatusDurty l WHERE l.Room_No = r.Room_No) "
                "WHERE r.status = 'Vacant Dust'"),
            {none, none, db.workstation()});
    t.commit();
}

void prepareStatusReport(Database& db, const StatusReportChoice& c)
{
    // Each rebuild finishes before the next starts; the dirty rooms are skipped for other choices
    // because no other selection reads them.
    rebuildGuestNames(db);
    if (c.option == StatusOption::RoomStatus && c.status == QLatin1String("Vacant Dirty"))
        rebuildDirtyRooms(db);
}

}  // namespace hotel::roomchart
