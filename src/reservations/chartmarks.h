#pragma once
// The one writer of the month-by-day reservation chart (tblRaseControl): one
// row per room and month, one text cell per day. A booking marks its nights
// "R" and its number, a stay "G" and its card number. The reservation saves
// and the registration's check-in write and blank marks through here.
//
// A run of nights written costs one statement per month row it touches,
// whatever the number of nights; a run cleared costs one statement.

#include "core/db.h"
#include "core/joinedwrites.h"

#include <QDate>
#include <QMap>
#include <optional>
#include <QString>
#include <QVector>

namespace hotel::reservations {

// "R" and the reservation number without leading zeros: R12 for 00000012.
QString reservationMark(qint64 regno);

// Writes `mark` into the cells of `nights` nights of the room from `from`,
// over whatever they held; a missing room-month row is created under
// `roomType` (trimmed), an existing one keeps its type. Room 0 (no room yet)
// and nights below 1 write nothing.
void writeChartMarks(Database& db, const QString& mark, int room, const QString& roomType, const QDate& from,
                     int nights);
// The same for several rooms over the same nights, each with its own mark
// (a group's stays): still one statement per month.
struct ChartMark {
    int room = 0;
    QString mark;
};
void writeChartMarks(Database& db, const QVector<ChartMark>& marks, const QString& roomType, const QDate& from,
                     int nights);

// Empties the cells of those nights that still hold `mark`; a cell another
// booking or stay wrote since is left alone, and no row is created.
void clearChartMarks(Database& db, const QString& mark, int room, const QDate& from, int nights);
// Its one statement, for a save that sends it with others
// (core/joinedwrites.h); none where it writes nothing.
std::optional<JoinedWrite> chartMarksClearing(const QString& mark, int room, const QDate& from, int nights);
// The same for the runs of several rooms of one mark (a booking's rooms,
// each with its own nights): still one statement, whatever the rooms.
struct ChartRun {
    int room = 0;
    QDate from;
    int nights = 0;
};
void clearChartMarks(Database& db, const QString& mark, const QVector<ChartRun>& runs);
std::optional<JoinedWrite> chartMarksClearing(const QString& mark, const QVector<ChartRun>& runs);

// Nights of one month set to texts of their own, as the front office types
// them into the month chart: each room's row takes the texts given for its
// days (1 to 31) and keeps every other day as stored; a missing row is
// created under `roomType` (trimmed), its other days empty. Texts are stored
// trimmed. One statement for up to 400 rooms, whatever the number of nights.
struct MonthNights {
    int room = 0;
    QString roomType;
    QMap<int, QString> nights;  // day -> text
};
void writeMonthNights(Database& db, int month, int year, const QVector<MonthNights>& rows);

}  // namespace hotel::reservations
