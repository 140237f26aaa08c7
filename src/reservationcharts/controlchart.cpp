/*
 * Joins the rooms of rlist to their month rows in tblRaseControl, and turns stored nights into
 * states, states into colour codes and codes into QColor values. Reading starts from the room
 * list, so a room without a month row still appears, while printing starts from the month rows and
 * leaves such a room out. The view text steers both: it is compared untrimmed with allTypes(),
 * then trimmed when it is bound as a room type. Nothing is kept between calls.
 */
#include "controlchart.h"

#include "roomchart/chartstate.h"

#include <QLocale>

namespace hotel::roomcontrol {

QString allTypes() { return QStringLiteral("ALL TYPES"); }

namespace {

// Spells the columns out from fld1 to fld31, so alias "c" gives "c.fld1, c.fld2, ..."; readMonth
// looks the same names up in the result.
QString nightColumns(const QString& alias)
{
    QStringList cols;
    for (int day = 1; day <= kDays; ++day)
        cols << QStringLiteral("%1.fld%2").arg(alias).arg(day);
    return cols.join(QStringLiteral(", "));
}

}  // namespace

QVector<ChartRoom> readMonth(Database& db, const QString& view, int month, int year)
{
    const bool all = view == allTypes();
    Params p{month, year};
    QString join = QStringLiteral("c.fldRoom = r.Room_No AND c.fldMonth = ? AND c.fldYear = ?");
    QString where = QStringLiteral("r.Room_No <> 2000");
    if (all) {
        where += QStringLiteral(" AND r.Room_Type <> 'PREMIUM ROOM-E'");
    } else {
        // A row made under another type (the room changed type since) is
        // not this type's: the room shows empty nights in this view.
        join += QStringLiteral(" AND c.fldRoomType = ?");
        where += QStringLiteral(" AND r.Room_Type = ?");
        // Bound twice because the type is tested in the join and again in the WHERE. The order
        // month, year, type, type must follow the question marks, and the join's text comes before
        // the WHERE in the statement.
        p << view.trimmed() << view.trimmed();
    }
    // The month, year and row type stand in the ON clause on purpose. In the WHERE they would drop
    // the rooms whose joined columns are NULL, and those rooms would vanish from the chart.
    const RecordSet rs = db.query(QStringLiteral("SELECT r.Room_No, r.Room_Type, %1 FROM rlist r "
                                                 "LEFT JOIN tblRaseControl c ON %2 WHERE %3 ORDER BY r.Room_No")
                                      .arg(nightColumns(QStringLiteral("c")), join, where),
                                  p);
    // The nights' columns, fld1 ... fld31, found once by name.
    QVector<int> nights;
    for (int day = 1; day <= kDays; ++day)
        nights << rs.columnIndex(QStringLiteral("fld%1").arg(day));
    const int roomNo = rs.columnIndex(QStringLiteral("Room_No")), roomType = rs.columnIndex(QStringLiteral("Room_Type"));
    QVector<ChartRoom> rooms;
    rooms.reserve(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r) {
        ChartRoom room;
        const RecordRow row = rs.row(r);
        room.room = int(variantNumber(row.field(roomNo)));
        room.roomType = variantText(row.field(roomType));
        room.nights.reserve(kDays);
        for (int night : nights)
            room.nights << variantText(row.field(night));
        rooms << room;
    }
    return rooms;
}

QStringList viewList(Database& db)
{
    QStringList types;
    const RecordSet rs = db.query(QStringLiteral("SELECT DISTINCT Roomno_type FROM type "
                                                 "WHERE Roomno_type NOT IN ('FOLIO', 'PREMIUM ROOM-E') "
                                                 "ORDER BY Roomno_type"));
    for (int r = 0; r < rs.rowCount(); ++r)
        if (!rs.at(r, "Roomno_type").isNull())
            types << variantText(rs.at(r, "Roomno_type"));
    return types;
}

NightState stateOf(const QString& stored) { return stored.isEmpty() ? NightState::Empty : NightState::Filled; }

NightColours coloursOf(NightState s)
{
    // Red with the window's background colour for its text, or teal with
    // black.
    return s == NightState::Filled ? NightColours{0xFF, kWindowBackground} : NightColours{0x808000, 0};
}

QColor colourOf(quint32 code, const QPalette& palette)
{
    // Two system codes are looked up in the palette; any other code loses its top byte before
    // conversion, so 0x808000 stays blue 0x80, green 0x80, red 0.
    switch (code) {
    case kWindowBackground:
        return palette.color(QPalette::Base);
    case kWindowText:
        return palette.color(QPalette::Text);
    default:
        return roomchart::vbColour(code & 0xFFFFFF);
    }
}

// Wanted " r12 " becomes "R12" and matches a cell holding "R12 ".
bool findMatches(const QString& cell, const QString& wanted) { return cell.trimmed() == wanted.trimmed().toUpper(); }

report::ReportRequest printRequest(const QString& view, const QDate& month)
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptReseControl.rpt");
    // The C locale keeps the month name English on any workstation, as in "March-2021".
    r.formula(QStringLiteral("forDate"),
              QStringLiteral("Date (Month-Year) : ") + QLocale::c().toString(month, QStringLiteral("MMMM-yyyy")));
    if (view == allTypes()) {
        r.selection = QStringLiteral("SELECT * FROM tblRaseControl WHERE fldMonth = ? AND fldYear = ? "
                                     "ORDER BY fldRoomType, fldRoom");
        r.params = {month.month(), month.year()};
    } else {
        // The type tested is the one stored in the month row, not the room's present type in
        // rlist.
        r.selection = QStringLiteral("SELECT * FROM tblRaseControl WHERE fldRoomType = ? AND fldMonth = ? "
                                     "AND fldYear = ? ORDER BY fldRoomType, fldRoom");
        r.params = {view.trimmed(), month.month(), month.year()};
    }
    return r;
}

}  // namespace hotel::roomcontrol
