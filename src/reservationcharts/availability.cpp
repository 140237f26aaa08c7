#include "availability.h"

#include "rooms/roomrecords.h"

#include <QLocale>

namespace hotel::availability {

namespace {

// The types the chart and the control sheet never show a row for.
const char* const kHiddenTypes = "('FOLIO', 'EXTRA BED', 'PREMIUM ROOM-E')";
const char* const kOutOfOrder = "Out Of Order";
// Rows of one multi-row insert: well inside what either database binds.
constexpr int kRowsPerInsert = 2000;

QString ws() { return WorkTable::column(); }

// "bounds(f, l) AS (...), days(d) AS (...)": every date from the first bound
// date to the second, both included; none when the second is before the
// first. Binds the two dates. Follows WITH RECURSIVE.
QString dateSeries(const Dialect& d)
{
    return QStringLiteral("bounds(f, l) AS (SELECT %1, %1), "
                          "days(d) AS (SELECT f FROM bounds WHERE f <= l "
                          "UNION ALL SELECT %2 FROM days, bounds WHERE days.d < bounds.l)")
        .arg(d.dateParameter(), d.addDays(QStringLiteral("days.d"), 1));
}

// Each out-of-order room on every date of the range: all types but the
// premium rooms, or the one type bound last. The room's out-of-order period
// is not read: its present status holds for the whole range.
void fillOutOfOrder(Database& db, const QDate& first, const QDate& last, const QString* type)
{
    Params p{first, last, db.workstation(), QString::fromLatin1(kOutOfOrder)};
    QString which = QStringLiteral("r.Room_Type <> 'PREMIUM ROOM-E'");
    if (type) {
        which = QStringLiteral("r.Room_Type = ?");
        p << type->trimmed();
    }
    db.exec(QStringLiteral("WITH RECURSIVE %1 INSERT INTO tblRoomControlOut(roomtype, date, nights, %2) "
                           "SELECT TRIM(r.Room_Type), days.d, 1, ? FROM rlist r CROSS JOIN days "
                           "WHERE r.status = ? AND r.Room_No NOT IN %3 AND %4 ORDER BY r.Room_No, days.d")
                .arg(dateSeries(db.dialect()), ws(), pseudoRoomList(), which),
            p);
}

void clearRows(Database& db, const char* table)
{
    WorkTable(db, QString::fromLatin1(table)).clear();
}

// The print of this workstation's rows of a work table over the range, by
// date and type.
report::ReportRequest workRowsReport(Database& db, const char* templateName, const QString& title,
                                     const QString& table, const QString& dateColumn, const QDate& first,
                                     const QDate& last)
{
    report::ReportRequest r;
    r.templateName = QString::fromLatin1(templateName);
    r.formula(QStringLiteral("forTitle"), title);
    r.selection = QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND %3 BETWEEN ? AND ? ORDER BY %3, roomtype")
                      .arg(table, ws(), dateColumn);
    r.params = {db.workstation(), first, last};
    return r;
}

QString longTitleDate(const QDate& d) { return QLocale::c().toString(d, QStringLiteral("MMMM,dd - yyyy")); }
QString shortTitleDate(const QDate& d) { return QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")); }

}  // namespace

QString pseudoRoomList() { return QStringLiteral("(2000, 4000, 6000, 7000, 8000, 300, 400, 500)"); }

QString typeKey(const QString& type) { return type.trimmed().toUpper(); }

// ---------------------------------------------------------------- purge

int purgeRoomNights(Database& db, const QDate& businessDate)
{
    // One statement, so that a purge is whole on its own; it compares with the
    // business date, never with a date of the window. The work is the cards
    // the chart's nights hold, never the bookings and stays the hotel ever
    // had. A card still booked ahead (its booking active, not arrived, due
    // on the business date or after) or staying in house keeps its nights:
    // both sets are as large as the hotel's present, and each is read once
    // and hashed. Only a card in neither looks up its booking and its stay by
    // their unique keys, where every card looked up both (two look-ups on
    // case-blind keys a card, most of the statement at 2,000 rooms). The
    // look-ups stay scalar, not EXISTS or IN, which PostgreSQL may turn into
    // a hash of every departed stay, built at every Show. A card that both a
    // booking ahead (or a stay in house) and a finished one carry keeps its
    // nights: they may be the live one's.
    const QString staleBooking = QStringLiteral(
        "(SELECT CASE WHEN r.ar = 1 OR r.fldCondition = 'N' "
        "OR (r.ar = 0 AND r.fldCondition = 'Y' AND r.Arrival_Date < ?) THEN 1 ELSE 0 END "
        "FROM reseSub r WHERE r.RegProof = c.CardNo)");
    const QString stayGust = QStringLiteral("(SELECT m.Gust FROM Master m WHERE m.Rcard = c.CardNo)");
    const QString sql =
        QStringLiteral("DELETE FROM tblRoomControlTARN WHERE roomtype = 'FOLIO' OR CardNo IN "
                       "(SELECT c.CardNo FROM (SELECT CardNo FROM tblRoomControlTARN GROUP BY CardNo) c "
                       "WHERE c.CardNo NOT IN (SELECT RegProof FROM reseSub WHERE ar = 0 AND fldCondition = 'Y' "
                       "AND Arrival_Date >= ? AND RegProof IS NOT NULL) "
                       "AND c.CardNo NOT IN (SELECT Rcard FROM Master WHERE gust = 1 AND Rcard IS NOT NULL) "
                       "AND (%1 = 1 OR %2 = 0))")
            .arg(staleBooking, stayGust);
    int purged = 0;
    db.retrying([&] {
        Transaction t(db);
        // PostgreSQL prices it past its JIT threshold at 2,000 rooms (the
        // look-ups it may make, a card each) and would compile it at every
        // Show, for 38 ms, to run a statement of a few tens: no compiling,
        // as for the large aggregates.
        if (const QString noJit = db.dialect().largeAggregateSql(); !noJit.isEmpty())
            db.exec(noJit);
        purged = db.exec(sql, {businessDate, businessDate});
        t.commit();
    });
    return purged;
}

// ---------------------------------------------------------------- control sheet

void buildControlSheet(Database& db, const SheetRange& range)
{
    const Dialect& d = db.dialect();
    const QString w = db.workstation();
    db.retrying([&] {
        Transaction t(db);
        for (const char* table : {"tblRoomControlFerrow", "tblRoomControlOut", "tblRoomControlPesk", "tblRoomControl"})
            clearRows(db, table);
        fillOutOfOrder(db, range.first, range.last, nullptr);

        // The booked nights: each reservation room still to arrive from the
        // status date on, night by night from its arrival up to the night
        // before its departure (not limited to the range), then each in-house
        // stay (of every type) from the first date up to the night before it
        // is due to leave.
        db.exec(QStringLiteral(
                    "WITH RECURSIVE res(t, d, e) AS (SELECT TRIM(RoomType), Arrival_Date, Departure_Date FROM reseSub "
                    "WHERE fldCondition = 'Y' AND ar = 0 AND Arrival_Date >= %1 AND RoomType <> 'PREMIUM ROOM-E' "
                    "AND COALESCE(roomno, 0) NOT IN %3 AND Arrival_Date < Departure_Date "
                    "UNION ALL SELECT t, %2, e FROM res WHERE %2 < e), "
                    "stay(t, d, e) AS (SELECT TRIM(room), %1, dod FROM Master "
                    "WHERE gust = 1 AND COALESCE(roomno, 0) NOT IN %3 AND %1 < dod "
                    "UNION ALL SELECT t, %4, e FROM stay WHERE %4 < e) "
                    "INSERT INTO tblRoomControlPesk(roomtype, Date, roomno, %5) "
                    "SELECT t, d, 1, ? FROM res UNION ALL SELECT t, d, 1, ? FROM stay")
                    .arg(d.dateParameter(), d.addDays(QStringLiteral("res.d"), 1), pseudoRoomList(),
                         d.addDays(QStringLiteral("stay.d"), 1), ws()),
                {range.status, range.first, range.first, w, w});

        db.exec(QStringLiteral("INSERT INTO tblRoomControl(roomtype, date, nights, %1) "
                               "SELECT TRIM(room), ?, 1, ? FROM Master WHERE gust = 1 AND room <> 'PREMIUM ROOM-E' "
                               "AND COALESCE(roomno, 0) NOT IN %2 ORDER BY roomno")
                    .arg(ws(), pseudoRoomList()),
                {range.first, w});

        // Per type and date: the nights booked, the active reservation rooms
        // due to arrive, the rooms out of order, and the stays and active
        // reservation rooms due to leave; each count grouped once and joined
        // to the grid of types and dates (no query per row).
        // Every type is matched without the blanks around it, as the booked
        // and out-of-order nights store it: a type stored with a trailing
        // blank in one table and not in another still counts in its row.
        const QString due = QStringLiteral("fldCondition = 'Y' AND ar = 0 AND COALESCE(roomno, 0) NOT IN %1")
                                .arg(pseudoRoomList());
        db.exec(QStringLiteral(
                    "WITH RECURSIVE %1, "
                    "grid(d, t) AS (SELECT days.d, TRIM(ty.Roomno_type) FROM type ty CROSS JOIN days "
                    "WHERE TRIM(ty.Roomno_type) NOT IN %5), "
                    "b(d, t, n) AS (SELECT Date, roomtype, COUNT(*) FROM tblRoomControlPesk WHERE %2 = ? "
                    "GROUP BY Date, roomtype), "
                    "a(d, t, n) AS (SELECT Arrival_Date, TRIM(RoomType), COUNT(*) FROM reseSub, bounds WHERE %3 "
                    "AND Arrival_Date >= bounds.f AND Arrival_Date <= bounds.l GROUP BY Arrival_Date, TRIM(RoomType)), "
                    "o(d, t, n) AS (SELECT date, roomtype, COUNT(*) FROM tblRoomControlOut WHERE %2 = ? "
                    "GROUP BY date, roomtype), "
                    "sd(d, t, n) AS (SELECT dod, TRIM(room), COUNT(*) FROM Master, bounds WHERE gust = 1 "
                    "AND COALESCE(roomno, 0) NOT IN %4 AND dod >= bounds.f AND dod <= bounds.l GROUP BY dod, TRIM(room)), "
                    "rd(d, t, n) AS (SELECT Departure_Date, TRIM(RoomType), COUNT(*) FROM reseSub, bounds WHERE %3 "
                    "AND Departure_Date >= bounds.f AND Departure_Date <= bounds.l GROUP BY Departure_Date, TRIM(RoomType)) "
                    "INSERT INTO tblRoomControlFerrow(date, roomtype, booked, arrivals, outoforder, departures, "
                    "booked2, %2) "
                    "SELECT g.d, g.t, COALESCE(b.n, 0), COALESCE(a.n, 0), COALESCE(o.n, 0), "
                    "COALESCE(sd.n, 0) + COALESCE(rd.n, 0), COALESCE(b.n, 0), ? FROM grid g "
                    "LEFT JOIN b ON b.d = g.d AND b.t = g.t LEFT JOIN a ON a.d = g.d AND a.t = g.t "
                    "LEFT JOIN o ON o.d = g.d AND o.t = g.t LEFT JOIN sd ON sd.d = g.d AND sd.t = g.t "
                    "LEFT JOIN rd ON rd.d = g.d AND rd.t = g.t ORDER BY g.t, g.d")
                    .arg(dateSeries(d), ws(), due, pseudoRoomList(), QString::fromLatin1(kHiddenTypes)),
                {range.first, range.last, w, w, w});
        t.commit();
    });
}

QString controlSheetTitle(const QDate& first, const QDate& last)
{
    return (QStringLiteral("From : ") + longTitleDate(first) + QStringLiteral("  To  ") + longTitleDate(last))
        .toUpper();
}

report::ReportRequest controlSheetReport(Database& db, const QDate& first, const QDate& last)
{
    return workRowsReport(db, "rptNewRoomControlChart.rpt", controlSheetTitle(first, last),
                          QStringLiteral("tblRoomControlFerrow"), QStringLiteral("date"), first, last);
}

report::ReportRequest forecastReport(const QDate& first, const QDate& last)
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptHistoryAndForecast.rpt");
    r.formula(QStringLiteral("forTitle"),
              QStringLiteral("From ") + shortTitleDate(first) + QStringLiteral(" To ") + shortTitleDate(last));
    r.formula(QStringLiteral("forRecord"), QString::number(first.daysTo(last) + 1));
    r.selection = QStringLiteral("SELECT * FROM vwForecastMain WHERE Date BETWEEN ? AND ? ORDER BY Date");
    r.params = {first, last};
    return r;
}

// ---------------------------------------------------------------- chart

QStringList roomTypeChoices(Database& db)
{
    QStringList list{kAllTypes};
    const RecordSet rs = db.query(
        QStringLiteral("SELECT Room_Type FROM vwRoomType WHERE Room_Type NOT IN %1 ORDER BY Room_Type")
            .arg(QString::fromLatin1(kHiddenTypes)));
    for (const RecordRow& row : rs.each())
        list << row.text("Room_Type");
    return list;
}

int Chart::gridColumns() const
{
    if (labelsOnly)
        return 2;
    if (days.isEmpty())
        return qMax(2, dayCount + 1);
    return int(days.size()) + 2;
}

QString occupancyText(qint64 part, qint64 whole)
{
    if (whole <= 0)
        return QString();
    // Hundredths of a per cent, exactly: a half goes to the even neighbour.
    const qint64 num = part * 10000;
    qint64 q = num / whole;
    const qint64 r = num % whole;
    if (2 * r > whole || (2 * r == whole && q % 2 != 0))
        ++q;
    QString text = QString::number(q / 100);
    const qint64 cents = q % 100;
    if (cents != 0) {
        text += QLatin1Char('.') + QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0'));
        if (text.endsWith(QLatin1Char('0')))
            text.chop(1);
    }
    return text;
}

Chart buildChart(Database& db, const ChartInput& in)
{
    Chart chart;
    chart.allTypes = in.type.trimmed().isEmpty() || in.type.trimmed() == kAllTypes;
    chart.dayCount = int(in.firstDay.daysTo(in.last)) + 1;
    chart.labelsOnly = chart.dayCount < 1 || in.last < in.first;
    const QString type = in.type.trimmed();
    const QString w = db.workstation();

    db.retrying([&] {
        chart.types.clear();
        chart.days.clear();
        Transaction t(db);
        chart.roomCount = rooms::hotelRoomCount(db);
        const RecordSet labels =
            chart.allTypes
                ? db.query(QStringLiteral("SELECT Room_Type, Room FROM vwRoomType WHERE Room_Type NOT IN %1 "
                                          "ORDER BY Room_Type")
                               .arg(QString::fromLatin1(kHiddenTypes)))
                : db.query(QStringLiteral("SELECT Room_Type, Room FROM vwRoomType WHERE Room_Type = ?"), {type});
        for (const RecordRow& row : labels.each())
            chart.types.push_back(ChartType{row.text("Room_Type"), int(row.integer("Room"))});

        clearRows(db, "tblRoomControlOut");
        if (chart.allTypes)
            clearRows(db, "tblRoomControlNew");
        if (chart.labelsOnly) {
            t.commit();
            return;
        }
        fillOutOfOrder(db, in.first, in.last, chart.allTypes ? nullptr : &type);

        // The one pivot of the chart: the nights per date and type, with each
        // date's rooms out of order and the rooms counted.
        const QString typeOnly = chart.allTypes ? QString() : QStringLiteral(" AND roomtype = ?");
        const QString rooms =
            chart.allTypes
                ? QStringLiteral("Room_Type NOT IN ('FOLIO', 'PREMIUM ROOM-E')")
                : QStringLiteral("Room_Type = ?");
        Params p{w};
        if (!chart.allTypes)
            p << type << type;
        p << in.first << in.last;
        if (!chart.allTypes)
            p << type;
        const RecordSet rs = db.query(
            QStringLiteral("SELECT n.date AS date, n.roomtype AS roomtype, n.TMNO AS TMNO, "
                           "(SELECT COUNT(*) FROM tblRoomControlOut o WHERE o.%1 = ? AND o.date = n.date%2) AS outs, "
                           "(SELECT COUNT(*) FROM rlist WHERE %3 AND Room_No NOT IN %4) AS rooms "
                           "FROM (SELECT date, roomtype, SUM(roomno) AS TMNO FROM tblRoomControlTARN "
                           "WHERE date >= ? AND date <= ?%2 GROUP BY date, roomtype) n ORDER BY n.date, n.roomtype")
                .arg(ws(), typeOnly, rooms, pseudoRoomList()),
            p);

        struct Booked {
            int day;
            QString type;
            int nights;
        };
        QVector<Booked> cells;
        for (int i = 0; i < rs.rowCount(); ++i) {
            const QDate date = variantDate(rs.at(i, "date"));
            if (chart.days.isEmpty() || chart.days.back().date != date) {
                ChartDay day;
                day.date = date;
                day.outOfOrder = int(variantNumber(rs.at(i, "outs")));
                day.rooms = int(variantNumber(rs.at(i, "rooms")));
                chart.days.push_back(day);
            }
            ChartDay& day = chart.days.back();
            const int n = int(variantNumber(rs.at(i, "TMNO")));
            const QString booked = variantText(rs.at(i, "roomtype")).trimmed();
            day.booked[typeKey(booked)] += n;
            day.occupied += n;
            cells.push_back(Booked{int(chart.days.size()) - 1, booked, n});
        }
        QStringList values;
        Params rowParams;
        auto flush = [&] {
            if (values.isEmpty())
                return;
            db.exec(QStringLiteral("INSERT INTO tblRoomControlNew(DATE, roomtype, booked, TOTAL, TOTALRM, OCCUPENCY, "
                                   "%1) VALUES ")
                            .arg(ws())
                        + values.join(QLatin1Char(',')),
                    rowParams);
            values.clear();
            rowParams.clear();
        };
        auto divisor = [&](const ChartDay& day) {
            return chart.allTypes ? chart.roomCount - day.outOfOrder : day.rooms;
        };
        for (ChartDay& day : chart.days) {
            day.vacant = day.rooms - day.occupied - day.outOfOrder;
            day.percentage = occupancyText(day.occupied, divisor(day));
        }
        // The chart table: the types as booked, each with its date's totals;
        // the folio rooms are no room type of the chart.
        for (const Booked& b : cells) {
            if (!chart.allTypes || typeKey(b.type) == QLatin1String("FOLIO"))
                continue;
            const ChartDay& day = chart.days[b.day];
            values << QStringLiteral("(?, ?, ?, ?, ?, ?, ?)");
            rowParams << day.date << b.type << b.nights << day.occupied << divisor(day)
                      << (day.percentage.isEmpty() ? QVariant(QMetaType(QMetaType::Double))
                                                   : QVariant(day.percentage.toDouble()))
                      << w;
            if (values.size() == kRowsPerInsert)
                flush();
        }
        flush();
        t.commit();
    });
    return chart;
}

QString chartTitle(const QDate& first, const QDate& last)
{
    return QStringLiteral("From ") + shortTitleDate(first) + QStringLiteral(" To ") + shortTitleDate(last);
}

report::ReportRequest chartReport(Database& db, const QDate& first, const QDate& last)
{
    return workRowsReport(db, "rptRoomControlChartNew.rpt", chartTitle(first, last),
                          QStringLiteral("tblRoomControlNew"), QStringLiteral("DATE"), first, last);
}

}  // namespace hotel::availability
