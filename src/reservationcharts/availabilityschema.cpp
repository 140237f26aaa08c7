#include "availabilityschema.h"

#include "availability.h"
#include "core/schema.h"

namespace hotel::availability {

using namespace schema;

namespace {

// The stays and reservation rooms a forecast counts: real rooms only, and of
// the reservation rooms those still to arrive from the business date on
// (a room checked in is a stay by then; one whose arrival has passed is a
// no-show).
QString forecastStays()
{
    return QStringLiteral("COALESCE(m.roomno, 0) NOT IN %1 AND COALESCE(m.roomno, 0) NOT IN "
                          "(SELECT Roomno FROM tblFolio)")
        .arg(pseudoRoomList());
}
QString forecastReservations()
{
    return QStringLiteral("r.fldCondition = 'Y' AND r.ar = 0 AND COALESCE(r.roomno, 0) NOT IN %1 "
                          "AND r.Arrival_Date >= (SELECT MAX(SDATE) FROM tblDate)")
        .arg(pseudoRoomList());
}

}  // namespace

void registerAvailabilitySchema()
{
    // Each workstation's rows are its own: two clerks viewing the chart at
    // once must not empty each other's tables between a build and its print.

    // One row per out-of-order room and date of the range.
    Table out = workTable(QStringLiteral("tblRoomControlOut"),
                          {text(QStringLiteral("roomtype"), 50), schema::date(QStringLiteral("date")),
                           integer(QStringLiteral("nights"))});
    // One row per in-house stay, on the first date of the range.
    Table inHouse = workTable(QStringLiteral("tblRoomControl"),
                              {text(QStringLiteral("roomtype"), 50), schema::date(QStringLiteral("date")),
                               integer(QStringLiteral("nights"))});
    // The control sheet: one row per room type and date of the range.
    Table sheet = workTable(QStringLiteral("tblRoomControlFerrow"),
                            {schema::date(QStringLiteral("date")), text(QStringLiteral("roomtype"), 50),
                             integer(QStringLiteral("booked")), integer(QStringLiteral("arrivals")),
                             integer(QStringLiteral("outoforder")), integer(QStringLiteral("departures")),
                             integer(QStringLiteral("booked2"))});
    // The chart's figures of its last all-types build: one row per date and
    // booked room type, with the date's totals on each of its rows.
    Table chart = workTable(QStringLiteral("tblRoomControlNew"),
                            {schema::date(QStringLiteral("DATE")), text(QStringLiteral("roomtype"), 50),
                             integer(QStringLiteral("booked")), integer(QStringLiteral("TOTAL")),
                             integer(QStringLiteral("TOTALRM")), real(QStringLiteral("OCCUPENCY"))});

    // One row per room type with its rooms (the pseudo rooms left out).
    const QString roomType = QStringLiteral(
                                 "CREATE VIEW vwRoomType AS SELECT t.Roomno_type AS Room_Type, "
                                 "(SELECT COUNT(*) FROM rlist r WHERE r.Room_Type = t.Roomno_type AND r.Room_No NOT IN %1) "
                                 "AS Room FROM type t")
                                 .arg(pseudoRoomList());

    // History and forecast, per date on which anything is booked, arrives or
    // leaves: the hotel's rooms, the booked room-nights (as each day close kept
    // them before the business date, as the reservations hold them from it
    // on), the arrivals and the departures (stays, then reservation rooms
    // still due).
    const QString forecast =
        QStringLiteral(
            "CREATE VIEW vwForecastMain AS SELECT d.Date AS Date, "
            "(SELECT COUNT(*) FROM rlist WHERE Room_Type NOT IN ('FOLIO', 'PREMIUM ROOM-E') AND Room_No NOT IN %1) "
            "AS Rooms, "
            "(SELECT COALESCE(SUM(b.roomno), 0) FROM tblRoomControlTARN_Back b WHERE b.date = d.Date "
            "AND b.roomtype <> 'FOLIO' AND b.date < (SELECT MAX(SDATE) FROM tblDate)) "
            "+ (SELECT COALESCE(SUM(n.roomno), 0) FROM tblRoomControlTARN n WHERE n.date = d.Date "
            "AND n.roomtype <> 'FOLIO' AND n.date >= (SELECT MAX(SDATE) FROM tblDate)) AS Booked, "
            "(SELECT COUNT(*) FROM Master m WHERE m.doar = d.Date AND %2) "
            "+ (SELECT COUNT(*) FROM reseSub r WHERE r.Arrival_Date = d.Date AND %3) AS Arrivals, "
            "(SELECT COUNT(*) FROM Master m WHERE m.dod = d.Date AND %2) "
            "+ (SELECT COUNT(*) FROM reseSub r WHERE r.Departure_Date = d.Date AND %3) AS Departures "
            "FROM (SELECT date AS Date FROM tblRoomControlTARN UNION SELECT date FROM tblRoomControlTARN_Back "
            "UNION SELECT doar FROM Master UNION SELECT dod FROM Master "
            "UNION SELECT Arrival_Date FROM reseSub UNION SELECT Departure_Date FROM reseSub) d "
            "WHERE d.Date IS NOT NULL")
            .arg(pseudoRoomList(), forecastStays(), forecastReservations());

    registerModule(Module{
        QStringLiteral("availability"),
        {Version{1,
                 {out, inHouse, sheet, chart, roomType, forecast,
                  "CREATE INDEX ix_RoomControlOut_ws ON tblRoomControlOut (fldWorkstation, date)",
                  "CREATE INDEX ix_RoomControlNew_ws ON tblRoomControlNew (fldWorkstation, DATE)",
                  "CREATE INDEX ix_RoomControlFerrow_ws ON tblRoomControlFerrow (fldWorkstation, date)",
                  "CREATE INDEX ix_RoomControl_ws ON tblRoomControl (fldWorkstation)"}}}});
}

}  // namespace hotel::availability
