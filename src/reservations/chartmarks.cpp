/*
 * Keeps the room chart in tblRaseControl, where a row is one room in one month and the cells fld1
 * to fld31 are its days. A run of nights is split by month, then written as an upsert or cleared
 * by an UPDATE that empties just the cells still holding the given mark. The single-room functions
 * pass on to the ones taking several rooms or runs. writeMonthNights stores a whole month's grid,
 * many rooms to a statement.
 */
#include "chartmarks.h"

#include "core/helpers.h"

#include <QMap>
#include <QVector>

#include <tuple>

namespace hotel::reservations {

// Registration 1234 gives R1234. Clearing compares cells with this text, so a change of form would
// leave marks already stored uncleared.
QString reservationMark(qint64 regno) { return QStringLiteral("R") + QString::number(regno); }

namespace {

// The nights of a run, by month: (year, month) -> days of that month.
QMap<QPair<int, int>, QVector<int>> nightsByMonth(const QDate& from, int nights)
{
    // Three nights from 30 January 2024 give (2024, 1) with 30 and 31, and (2024, 2) with 1. The
    // map is sorted, so months come out in date order, also across a year's end.
    QMap<QPair<int, int>, QVector<int>> months;
    for (int n = 0; n < nights; ++n) {
        const QDate night = from.addDays(n);
        months[{night.year(), night.month()}].push_back(night.day());
    }
    return months;
}

QString cell(int day) { return QStringLiteral("fld%1").arg(day); }

// A row's room type: a room with no type is the empty type, never NULL.
QString chartRowType(const QString& roomType) { return storedText(roomType.trimmed()); }

}  // namespace

void writeChartMarks(Database& db, const QString& mark, int room, const QString& roomType, const QDate& from,
                     int nights)
{
    writeChartMarks(db, QVector<ChartMark>{{room, mark}}, roomType, from, nights);
}

void writeChartMarks(Database& db, const QVector<ChartMark>& marks, const QString& roomType, const QDate& from,
                     int nights)
{
    QVector<ChartMark> rooms;
    for (const ChartMark& m : marks)
        if (m.room > 0)
            rooms << m;
    // Nothing to write is no error: without a numbered room, a night or a valid date the call
    // returns before a transaction is opened.
    if (rooms.isEmpty() || nights < 1 || !from.isValid())
        return;
    // A run over a month's end needs one statement per month; the transaction keeps them together.
    Transaction t(db);
    const auto months = nightsByMonth(from, nights);
    for (auto it = months.cbegin(); it != months.cend(); ++it) {
        QStringList cols, sets, rows;
        for (int day : it.value()) {
            cols << cell(day);
            // excluded is the row the INSERT proposed. Just the days of the run are set, so an
            // existing row keeps its other cells and its room type, while whatever these cells
            // held is overwritten.
            sets << cell(day) + QStringLiteral(" = excluded.") + cell(day);
        }
        const QString row = QStringLiteral("(?,?,?,?") + QStringLiteral(",?").repeated(int(cols.size())) + QLatin1Char(')');
        Params p;
        for (const ChartMark& m : rooms) {
            rows << row;
            // Month and year are swapped against the map's key to follow the column list; after
            // the four fixed values comes the mark, once for each day column.
            p << it.key().second << it.key().first << chartRowType(roomType) << m.room;
            for (int i = 0; i < cols.size(); ++i)
                p << m.mark;
        }
        db.exec(QStringLiteral("INSERT INTO tblRaseControl(fldMonth, fldYear, fldRoomType, fldRoom, %1) VALUES %2 "
                               "ON CONFLICT (fldRoom, fldMonth, fldYear) DO UPDATE SET %3")
                    .arg(cols.join(QLatin1Char(',')), rows.join(QLatin1Char(',')), sets.join(QLatin1Char(','))),
                p);
    }
    t.commit();
}

void clearChartMarks(Database& db, const QString& mark, int room, const QDate& from, int nights)
{
    clearChartMarks(db, mark, QVector<ChartRun>{{room, from, nights}});
}

std::optional<JoinedWrite> chartMarksClearing(const QString& mark, int room, const QDate& from, int nights)
{
    return chartMarksClearing(mark, QVector<ChartRun>{{room, from, nights}});
}

void clearChartMarks(Database& db, const QString& mark, const QVector<ChartRun>& runs)
{
    if (const std::optional<JoinedWrite> w = chartMarksClearing(mark, runs))
        db.exec(w->sql, w->params);
}

// Builds the statement without running it, so a caller can send it along with others. When no run
// has a room, a night and a valid date the result is nullopt.
std::optional<JoinedWrite> chartMarksClearing(const QString& mark, const QVector<ChartRun>& runs)
{
    // Every room-month row the runs touch in one statement: each day's cell
    // is emptied on the rows (room, month, year) whose nights hold that day.
    using RoomMonth = std::tuple<int, int, int>;  // room, year, month
    QMap<int, QVector<RoomMonth>> rowsOfDay;
    QVector<RoomMonth> rows;
    for (const ChartRun& run : runs) {
        if (run.room <= 0 || run.nights < 1 || !run.from.isValid())
            continue;
        const auto months = nightsByMonth(run.from, run.nights);
        for (auto it = months.cbegin(); it != months.cend(); ++it) {
            const RoomMonth row{run.room, it.key().first, it.key().second};
            // Overlapping runs of one room can reach the same month twice; each row is kept once
            // so the conditions do not repeat.
            if (!rows.contains(row))
                rows << row;
            for (int day : it.value())
                if (!rowsOfDay[day].contains(row))
                    rowsOfDay[day] << row;
        }
    }
    if (rows.isEmpty())
        return std::nullopt;
    const auto rowIs = [](qsizetype n) {
        QStringList any;
        for (qsizetype i = 0; i < n; ++i)
            any << QStringLiteral("(fldRoom = ? AND fldMonth = ? AND fldYear = ?)");
        return any.join(QStringLiteral(" OR "));
    };
    // The tuple holds room, year, month, but rowIs asks for room, month, year, hence the order 0,
    // 2, 1.
    const auto bind = [](Params& p, const RoomMonth& r) { p << std::get<0>(r) << std::get<2>(r) << std::get<1>(r); };
    QStringList sets, held;
    Params p;
    for (auto it = rowsOfDay.cbegin(); it != rowsOfDay.cend(); ++it) {
        // The row test matters when rows differ in their days. For room 101 over 30 January to 1
        // February, fld1 is emptied in the February row alone, and the same mark on 1 January
        // stays. A cell that now holds another mark is kept too.
        sets << QStringLiteral("%1 = CASE WHEN %1 = ? AND (%2) THEN '' ELSE %1 END").arg(cell(it.key()), rowIs(it.value().size()));
        p << mark;
        for (const RoomMonth& r : it.value())
            bind(p, r);
    }
    // These values fill the WHERE clause and have to be added after those of the SET list, because
    // placeholders are matched by position. The condition passes over rows where none of the
    // touched cells holds the mark.
    for (auto it = rowsOfDay.cbegin(); it != rowsOfDay.cend(); ++it) {
        held << QStringLiteral("%1 = ?").arg(cell(it.key()));
        p << mark;
    }
    for (const RoomMonth& r : rows)
        bind(p, r);
    return JoinedWrite{QStringLiteral("UPDATE tblRaseControl SET %1 WHERE (%2) AND (%3)")
                           .arg(sets.join(QLatin1Char(',')), held.join(QStringLiteral(" OR ")), rowIs(rows.size())),
                       p};
}

void writeMonthNights(Database& db, int month, int year, const QVector<MonthNights>& rows)
{
    // A day left out is bound as NULL and keeps its stored text; then every
    // night of the rows written that holds no text gets the empty text the
    // grid showed, as a row inserted from the grid stores its empty nights.
    constexpr int kRoomsPerStatement = 400;
    QStringList cols, sets, emptied;
    for (int day = 1; day <= 31; ++day) {
        cols << cell(day);
        sets << QStringLiteral("%1 = COALESCE(excluded.%1, tblRaseControl.%1)").arg(cell(day));
        emptied << QStringLiteral("%1 = COALESCE(%1, '')").arg(cell(day));
    }
    const QString row = QStringLiteral("(?,?,?,?") + QStringLiteral(",?").repeated(31) + QLatin1Char(')');
    Transaction t(db);
    // Each room binds 4 + 31 = 35 values, so a statement carries at most 14000. With 801 rooms the
    // batches are 400, 400 and 1.
    for (qsizetype first = 0; first < rows.size(); first += kRoomsPerStatement) {
        QStringList values, roomMarks;
        // rooms starts with month and year because the second statement asks for them before its
        // list of room numbers.
        Params p, rooms{month, year};
        for (qsizetype i = first; i < rows.size() && i < first + kRoomsPerStatement; ++i) {
            const MonthNights& r = rows[i];
            values << row;
            roomMarks << QStringLiteral("?");
            rooms << r.room;
            p << month << year << chartRowType(r.roomType) << r.room;
            for (int day = 1; day <= 31; ++day)
                p << (r.nights.contains(day) ? QVariant(r.nights.value(day).trimmed()) : nullableText(QString()));
        }
        db.exec(QStringLiteral("INSERT INTO tblRaseControl(fldMonth, fldYear, fldRoomType, fldRoom, %1) VALUES %2 "
                               "ON CONFLICT (fldRoom, fldMonth, fldYear) DO UPDATE SET %3")
                    .arg(cols.join(QLatin1Char(',')), values.join(QLatin1Char(',')), sets.join(QLatin1Char(','))),
                p);
        // Runs after the upsert, since rows just inserted may hold NULL for days that were left
        // out. It covers all 31 cells, even in shorter months.
        db.exec(QStringLiteral("UPDATE tblRaseControl SET %1 WHERE fldMonth = ? AND fldYear = ? AND fldRoom IN (%2)")
                    .arg(emptied.join(QLatin1Char(',')), roomMarks.join(QLatin1Char(','))),
                rooms);
    }
    // One commit for all batches, so the month's grid is stored as a whole.
    t.commit();
}

}  // namespace hotel::reservations
