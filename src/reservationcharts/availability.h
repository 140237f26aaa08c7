#pragma once
// The availability chart's logic ("Reservation Control"): for a range of
// dates it counts, per date and room type, the booked room-nights of
// tblRoomControlTARN, the hotel's rooms, the rooms out of order and the
// vacant ones with the occupancy percentage, and fills the chart table that
// the chart print reads; beside it stand the purge of stale room-nights, the
// control sheet (the out-of-order, booked-night, in-house and control-sheet
// work tables) and the history-and-forecast print.
//
// Every build is a few set-based statements over a series of dates made in
// the database (a recursive query), however many rooms, nights and dates
// there are, in one transaction. The work tables hold one set of rows per
// workstation (the connection's key), so a build or print on one workstation
// never changes what another prints. Room types are bound, never put into
// SQL text. The window (windows/frmcontrol.h) gathers the dates and the type,
// calls these functions and draws what they return.

#include "core/db.h"
#include "reportengine/report.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace hotel::availability {

// The room-type choice that shows every type.
inline const QString kAllTypes = QStringLiteral("ALL TYPES");

// "(2000, 4000, ...)": the pseudo rooms, left out of every list and count.
QString pseudoRoomList();

// ---- the purge

// Deletes from tblRoomControlTARN the nights of reservation rooms checked in,
// of cancelled ones, of no-shows (active, not arrived, arrival before the
// business date), of departed stays and of folio rooms, for every
// workstation. One statement (in a transaction of its own); returns the rows
// deleted.
int purgeRoomNights(Database& db, const QDate& businessDate);

// ---- the control sheet

struct SheetRange {
    QDate first;   // dtpFirst
    QDate last;    // dtpSecond
    QDate status;  // dtpStatusDate: reservations arriving from this date on are booked
};

// Rebuilds this workstation's rows of tblRoomControlOut (each out-of-order
// room on every date of the range), tblRoomControlPesk (the booked nights of
// reservation rooms arriving on or after the status date, and of in-house
// stays from the first date on), tblRoomControl (the in-house stays) and
// tblRoomControlFerrow (per room type and date: booked, arrivals, out of
// order, departures, booked again), in one transaction of eight statements.
// A failure rolls back and leaves the earlier rows.
void buildControlSheet(Database& db, const SheetRange& range);

// "FROM : JANUARY,05 - 2021  TO  JANUARY,11 - 2021" and the print of this
// workstation's control sheet over the range.
QString controlSheetTitle(const QDate& first, const QDate& last);
report::ReportRequest controlSheetReport(Database& db, const QDate& first, const QDate& last);

// The history and forecast of the range (vwForecastMain), with the number
// of days of the range as forRecord.
report::ReportRequest forecastReport(const QDate& first, const QDate& last);

// ---- the chart

// The room-type list: "ALL TYPES", then every type of vwRoomType but the
// folio, the extra bed and the premium rooms, by name.
QStringList roomTypeChoices(Database& db);

struct ChartType {
    QString name;
    int rooms = 0;  // vwRoomType.Room
};

struct ChartDay {
    QDate date;
    QHash<QString, int> booked;  // room-nights by type (trimmed, upper case; see typeKey)
    int occupied = 0;            // all types: every type's nights; one type: the type's
    int rooms = 0;               // the rooms counted in rlist (all, or of the type)
    int outOfOrder = 0;
    int vacant = 0;              // rooms - occupied - out of order
    QString percentage;          // "17.24", "75"; empty where the divisor is 0
};

struct ChartInput {
    QDate first;          // dtpFirst
    QDate last;           // dtpSecond
    QDate firstDay;       // the date in txtFdate (the business date): the day count starts there
    QString type;         // kAllTypes or one room type
};

struct Chart {
    bool allTypes = true;
    // The range holds no date to show (the last date before the first, or
    // before the business date): the grid keeps its labels and nothing was
    // counted.
    bool labelsOnly = false;
    int dayCount = 0;             // last date - first day + 1
    // The hotel's rooms (rooms::hotelRoomCount, the count the night audit's
    // statistics take): the all-types divisor before the rooms out of order.
    int roomCount = 0;
    QVector<ChartType> types;     // the type rows, as vwRoomType lists them
    QVector<ChartDay> days;       // only the dates with a booked room-night, ascending

    // The columns of the grid: the labels, TOTAL and one per date shown; with
    // no date booked, the empty date columns the day count prepared.
    int gridColumns() const;
};

// The key the chart matches a type's nights to its row by.
QString typeKey(const QString& type);

// Builds the chart: with kAllTypes it rebuilds this workstation's
// tblRoomControlOut for every type and tblRoomControlNew from the nights
// counted; with one type only tblRoomControlOut for that type
// (tblRoomControlNew keeps the last all-types build). One transaction of a
// constant number of statements whatever the rooms, nights and dates.
Chart buildChart(Database& db, const ChartInput& in);

// The occupancy percentage `part` × 100 / `whole`, rounded to two decimals,
// a half to the even digit, as plain decimal text ("17.24", "75"); empty
// when `whole` is 0 or less.
QString occupancyText(qint64 part, qint64 whole);

// "From 05-Jan-2021 To 11-Jan-2021" and the chart print: this workstation's
// tblRoomControlNew rows of the range as a cross-tab of the booked nights
// by type and date, with each date's totals.
QString chartTitle(const QDate& first, const QDate& last);
report::ReportRequest chartReport(Database& db, const QDate& first, const QDate& last);

}  // namespace hotel::availability
