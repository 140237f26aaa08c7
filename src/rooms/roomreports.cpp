/*
 * Defines the view behind the room-rate report as version 1 of its own schema module.
 */
#include "roomreports.h"

#include "core/schema.h"

namespace hotel::rooms {

// Stays and date ranges are joined by overlap, both ends included: for a range from the 10th to
// the 12th, a stay leaving on the 10th counts and one arriving on the 13th does not. COALESCE
// keeps one missing name part from making GuestName null.
void registerRoomViews()
{
    // The view reads the registration tables, so its module comes after the
    // front office's.
    schema::registerModule(schema::Module{
        QStringLiteral("roomviews"),
        {schema::Version{1, {schema::Step(QStringLiteral(
            "CREATE VIEW vwRoomRateCategorization AS "
            "SELECT Master.roomno AS RoomNo, Master.rcard AS Rcard, "
            "TRIM(COALESCE(Master.gname2, '') || ' ' || COALESCE(Master.fname, '') || ' ' "
            "|| COALESCE(Master.lname, '')) AS GuestName, "
            "Master.room AS RoomType, Master.gtype AS GuestType, Master.nameco AS Company, "
            "Master.doar AS Arrival, Master.dod AS Departure, Master.no_of_night AS Nights, "
            "Master.rate AS Rate, Master.taka AS Taka, Master.gust AS InHouse, ParaDate.fldWorkstation AS fldWorkstation "
            "FROM Master, ParaDate "
            "WHERE Master.doar <= ParaDate.Ldate AND Master.dod >= ParaDate.Fdate"))}}}});
}

}  // namespace hotel::rooms
