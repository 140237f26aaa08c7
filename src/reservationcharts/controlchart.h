#pragma once
// The month-by-day reservation chart of the front office: the rooms of one
// type or of all types against the 31 days of a month, each night showing
// the text that reservation entry ("R" and the number), check-in ("G" and
// the card) or a clerk left in the chart table (tblRaseControl, one row per
// room and month). The chart window reads a month here, colours each night
// by its state, saves the nights a clerk changed (controlsave.h) and prints
// what the table holds (printRequest).
//
// A month is read with one statement, whatever the number of rooms.
//
// Logic only: the window turns the colour codes into cell colours.

#include "core/db.h"
#include "reportengine/report.h"

#include <QColor>
#include <QDate>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QVector>

namespace hotel::roomcontrol {

// The view of every room type; compared exactly (letter case and blanks
// count), any other text names one room type.
QString allTypes();
constexpr int kDays = 31;

// ---- reading a month

struct ChartRoom {
    int room = 0;
    QString roomType;    // rlist.Room_Type
    QStringList nights;  // days 1 to 31 as stored; NULL reads as the empty text
};

// The rooms of the view in room order with their nights of the month. Room
// 2000 (the house account) is never listed; "ALL TYPES" leaves out the rooms
// of type "PREMIUM ROOM-E" too. A room shows the month row that carries its
// number (under one type: that row only while it carries the type too);
// without one its 31 nights are empty.
QVector<ChartRoom> readMonth(Database& db, const QString& view, int month, int year);

// The room types the view list offers after "ALL TYPES": those of the type
// table but "FOLIO" and "PREMIUM ROOM-E", in name order.
QStringList viewList(Database& db);

// ---- colours

// A night is filled when its stored text is not empty (blanks only count as
// text), otherwise empty.
enum class NightState { Empty, Filled };
NightState stateOf(const QString& stored);

// The colours as the program has always written them: &HBBGGRR, and from
// &H80000000 upward the system's colours.
struct NightColours {
    quint32 back;
    quint32 text;
};
NightColours coloursOf(NightState s);
constexpr quint32 kHeaderBack = 0xC0C0C0;  // silver: the fixed row and column
constexpr quint32 kEditorBack = 0xFFFFC0;  // light cyan: the cell editor
constexpr quint32 kWindowBackground = 0x80000005;
constexpr quint32 kWindowText = 0x80000008;
// A colour code as a QColor: a system colour from `palette` (the window
// background is the palette's base, the window text its text), any other
// from its blue, green and red bytes.
QColor colourOf(quint32 code, const QPalette& palette);

// ---- finding

// True when the cell's text, trimmed, equals the wanted text trimmed and in
// upper case: a cell holding lower-case letters is never found.
bool findMatches(const QString& cell, const QString& wanted);

// ---- the printout

// The printout of what the table holds for the month of `month` under the
// view: its rows ordered by type, then room, and the month as a title.
report::ReportRequest printRequest(const QString& view, const QDate& month);

}  // namespace hotel::roomcontrol
