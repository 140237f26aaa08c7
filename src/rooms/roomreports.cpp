#include "roomreports.h"

namespace hotel::rooms {

void ensureRoomRateCategorizationView(Database& db)
{
    const QString probe = QStringLiteral("SELECT 1 FROM vwRoomRateCategorization WHERE 1 = 0");
    try {
        db.query(probe);
        return;
    } catch (const DbError&) {
    }
    try {
        db.exec(QStringLiteral(
            "CREATE VIEW vwRoomRateCategorization AS "
            "SELECT Master.roomno AS RoomNo, Master.rcard AS Rcard, "
            "TRIM(COALESCE(Master.gname2, '') || ' ' || COALESCE(Master.fname, '') || ' ' "
            "|| COALESCE(Master.lname, '')) AS GuestName, "
            "Master.room AS RoomType, Master.gtype AS GuestType, Master.nameco AS Company, "
            "Master.doar AS Arrival, Master.dod AS Departure, Master.no_of_night AS Nights, "
            "Master.rate AS Rate, Master.taka AS Taka, Master.gust AS InHouse, ParaDate.fldWorkstation AS fldWorkstation "
            "FROM Master, ParaDate "
            "WHERE Master.doar <= ParaDate.Ldate AND Master.dod >= ParaDate.Fdate"));
    } catch (const DbError&) {
        // Another workstation may have made it a moment ago.
        db.query(probe);
    }
}

}  // namespace hotel::rooms
