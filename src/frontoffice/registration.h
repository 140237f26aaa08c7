#pragma once
// The writers a registration shares between its check-in, its edit and the
// windows of other subsystems (room change, sharing guests): the card and
// guest numbers, the stay and guest rows, the room nights, the month-chart
// marks, the advances moved to the folio, the field-edit log and the audit row.
// Each takes the connection and plain values; they run inside the caller's
// transaction when there is one, and in one of their own otherwise.

#include "common/db.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace hotel::frontoffice {

// The guest types of the registration form's list.
inline const QStringList& guestTypes()
{
    static const QStringList t = {QStringLiteral("WALK-IN"),       QStringLiteral("RESERVATION"),
                                  QStringLiteral("HOUSE USE"),     QStringLiteral("COMPLIMENTARY"),
                                  QStringLiteral("FOLIO"),         QStringLiteral("GROUP ROOM")};
    return t;
}

// ---- numbers

// The registration card number a new registration shows: the business date as
// yyyyMMdd and the next four-digit serial of that day. Only a preview.
QString previewRcard(Database& db, const QDate& businessDate);
// The card number stored: drawn on the safe numbering, so two workstations
// never store the same number (the series stays locked until the caller's
// transaction ends).
QString nextRcard(Database& db, const QDate& businessDate);
// The next guest number (12 digits), on the same safe numbering. The sharing
// guest registration draws from the same series.
QString nextGuestNo(Database& db);
// A new group number for a stay made a group room by an edit. Reservation
// numbers (eight digits at most) serve as group numbers of reservation
// groups, so these numbers start above every reservation number.
qint64 newGroupNumber(Database& db);

// ---- stay rows

// Indexes (from 0) of the Master columns the savers fill themselves.
namespace col {
constexpr int date = 0, lname = 1, fname = 2, passport = 3, nat = 6, nameco = 10, roomno = 18, room = 21,
              rate = 22, dis = 23, discount = 24, taka = 29, rcard = 30, gust = 31, gtype = 32, payment = 37,
              total = 38, gname2 = 43, dropTime = 48, dd = 56;
}

// Inserts a Master row (65 values in stored order) and its first MasterSub row
// (the same values with the guest number after DropTime).
void insertStay(Database& db, const Params& master, const QString& guestNo);

// ---- room nights, chart marks, advances

// Replaces the stay's room-night rows: one per night from `from` up to the day
// before `to`.
void writeRoomNights(Database& db, const QString& rcard, const QString& roomType, const QDate& from, const QDate& to);

// The stay mark of a card number: "G" and the card number as plain digits.
QString stayMark(const QString& rcard);
// Marks `nights` nights of the room from `from` in the month chart.
void writeChartMarks(Database& db, const QString& rcard, int room, const QString& roomType, const QDate& from,
                     int nights);
// Empties the stay's own marks over those nights; a cell holding another
// stay's or a reservation's mark is left alone.
void clearChartMarks(Database& db, const QString& rcard, int room, const QDate& from, int nights);

// Moves the open advances of a reserved room onto the stay's folio, each as one
// "Advance Payment" credit line, and marks the reservation's advances moved.
// Exactly once: all lines and the marks, or nothing. Returns the lines written.
int moveAdvances(Database& db, const QString& regProof, const QString& rcard, int room, const QString& guestName);

// ---- audit

// The registration form's audit row.
void auditRegistration(Database& db, const QString& action, const QString& what);

// ---- field-edit log (this workstation's rows only)

QString editModule();  // "Registration Front"
// Records a field's value before an edit, once per stay and field.
void editLogSnapshot(Database& db, const QString& rcard, const QString& field, const QString& was);
// Writes the values at Update into the stay's pending rows.
void editLogNewValue(Database& db, const QString& rcard, const QString& field, const QString& now);
// Moves the pending rows into the report table and empties the work rows.
void editLogReport(Database& db);
// Throws away this workstation's pending rows.
void editLogClear(Database& db);

// ---- small conversions of the form's texts

// "MM/dd/yyyy" (also "dd-MMM-yyyy"); an invalid date for anything else.
QDate dateOfText(const QString& s);
// A time as the workstation turns it into text ("3:04:05 PM").
QString timeText(const QTime& t);

}  // namespace hotel::frontoffice
