#pragma once
// The writers a registration shares between its check-in, its edit and the
// windows of other subsystems (room change, sharing guests): the card and
// guest numbers, the stay and guest rows, the room nights, the month-chart
// marks, the advances moved to the folio, the field-edit log and the audit row.
// Each takes the connection and plain values; they run inside the caller's
// transaction when there is one, and in one of their own otherwise.

#include "core/businessdate.h"
#include "core/context.h"
#include "core/db.h"
#include "core/rows.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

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
// yyyyMMdd and the next four-digit serial of that day (a day series of
// core/dayseries.h); empty once the day's 9999 cards are used. Only a preview.
QString previewRcard(Database& db, const QDate& businessDate);
// The card number stored: drawn on the safe numbering, so two workstations
// never store the same number (the series stays locked until the caller's
// transaction ends); nullopt once the day's 9999 cards are used, when the
// check-in is refused rather than given a card of the next day.
std::optional<QString> nextRcard(Database& db, const QDate& businessDate);
// The next guest number (12 digits), on the same safe numbering. The sharing
// guest registration draws from the same series.
QString nextGuestNo(Database& db);
// `count` consecutive card numbers (or guest numbers) in one draw, for a group
// check-in: the same series, the same rules, a constant number of statements
// however many rooms the group has. Call inside the save's transaction.
// nextRcards is nullopt when fewer than `count` of the day's cards are left.
std::optional<QStringList> nextRcards(Database& db, const QDate& businessDate, int count);
QStringList nextGuestNos(Database& db, int count);
// The first of `count` consecutive numbers of a series of Database::nextNumber.
// The series row stays locked until the caller's transaction ends and its
// mark is moved to the last number of the block, so no other save draws any
// of them.
qint64 drawNumbers(Database& db, const QString& key, const QString& maxSql, const Params& params, int count);
// A new group number for a stay made a group room by an edit. Reservation
// numbers (eight digits at most) serve as group numbers of reservation
// groups, so these numbers start above every reservation number.
qint64 newGroupNumber(Database& db);

// ---- stay and guest rows
//
// The one writer of Master (the stays) and MasterSub (their guests): rows by
// column name, checked against the columns the schema declares, so an
// unknown or misspelt column is refused before anything is written.

// Inserts a Master row and its first MasterSub row (the same values and the
// guest number in NewRegNo).
void insertStay(Database& db, const Row& master, const QString& guestNo);
// Several stays at once, each with its guest number: one statement per table
// for up to a couple of hundred rooms. The rows must set the same columns.
void insertStays(Database& db, const QVector<Row>& masters, const QStringList& guestNos);
// Guest rows (MasterSub) of stays already written.
void insertGuests(Database& db, const QVector<Row>& guests);
// A further guest of a stay: one MasterSub row, the guest number in NewRegNo.
void insertGuest(Database& db, const Row& guest, const QString& guestNo);
// The same with the next guest number, drawn as nextGuestNo draws it, in the
// row's own insert where the database takes both at once; the number.
QString insertNumberedGuest(Database& db, const Row& guest);
// A stay as insertStay writes it, its guest row given the next guest number
// so; the number.
QString insertNumberedStay(Database& db, const Row& master);

// ---- room nights, chart marks, advances

// Replaces the stay's room-night rows: one per night from `from` up to the day
// before `to`. The rows of all the nights (and, for a group, of all its
// stays) are written by one statement; a stay of more than 999 nights is
// refused with a DbError rather than written.
void writeRoomNights(Database& db, const QString& rcard, const QString& roomType, const QDate& from, const QDate& to);
void writeRoomNights(Database& db, const QStringList& rcards, const QString& roomType, const QDate& from,
                     const QDate& to);

// The stay mark of a card number: "G" and the card number as plain digits.
QString stayMark(const QString& rcard);
// Marks `nights` nights of the room from `from` in the month chart: one
// statement per month the stay touches, whatever the number of rooms.
void writeChartMarks(Database& db, const QString& rcard, int room, const QString& roomType, const QDate& from,
                     int nights);
struct RoomMark {
    int room = 0;
    QString rcard;
};
void writeChartMarks(Database& db, const QVector<RoomMark>& marks, const QString& roomType, const QDate& from,
                     int nights);
// Empties the stay's own marks over those nights; a cell holding another
// stay's or a reservation's mark is left alone.
void clearChartMarks(Database& db, const QString& rcard, int room, const QDate& from, int nights);

// Moves the open advances of a reserved room onto the stay's folio, each as one
// "Advance Payment" credit line in the clerk's shift on the day it was taken,
// and marks the reservation's advances moved. Exactly once: all lines and the
// marks, or nothing. Returns the lines written. Part of a check-in, in the
// save that held the business date (`today`).
int moveAdvances(Database& db, const HeldBusinessDate& today, const ClerkContext& clerk, const QString& regProof,
                 const QString& rcard, int room, const QString& guestName);
// The same for the reserved rooms of a group, each onto its own stay's folio,
// in a constant number of statements; lines are numbered in the order of
// `targets`, then of the advances.
struct AdvanceTarget {
    QString regProof;
    QString rcard;
    int room = 0;
};
int moveAdvances(Database& db, const HeldBusinessDate& today, const ClerkContext& clerk,
                 const QVector<AdvanceTarget>& targets, const QString& guestName);

// ---- the vacant-room list's booked test

// True when a reservation not yet arrived (from the business date on) holds
// the room on one of the stay's nights, from `from` up to the day before
// `to` (the first kMaxStayNights of a longer stay). The reserved nights of
// those dates are gathered into this workstation's rows of
// tblRoomControlPesk first, in one statement however many reservations there
// are.
bool roomReservedOver(Database& db, const ClerkContext& clerk, int room, const QDate& from, const QDate& to);

// ---- SQL pieces

// "?,?,?": the placeholders of an IN list or a row of values.
QString placeholders(int n);
// "(VALUES (..), (..))": a row source of `n` bound dates, one per row, in its
// column column1, typed as dates on both databases.
QString dateRows(int n);

// ---- audit

// The registration form's audit row, on the clerk's business date and name.
void auditRegistration(Database& db, const ClerkContext& clerk, const QString& action, const QString& what);

// ---- field-edit log (this workstation's rows only)

QString editModule();  // "Registration Front"
// Records a field's value before an edit, once per stay and field.
void editLogSnapshot(Database& db, const ClerkContext& clerk, const QString& rcard, const QString& field,
                     const QString& was);
// Writes the values at Update into the stay's pending rows.
void editLogNewValue(Database& db, const QString& rcard, const QString& field, const QString& now);
// Moves the pending rows into the report table (one statement however many
// fields changed) and empties the work rows. The rows are dated `day`, the
// business date the update held, not the day each work row was made on: a
// field changed before a day close elsewhere is saved in the update's day.
void editLogReport(Database& db, const HeldBusinessDate& day);
// Throws away this workstation's pending rows.
void editLogClear(Database& db);

// ---- small conversions of the form's texts

// "MM/dd/yyyy" (also "dd-MMM-yyyy"); an invalid date for anything else.
QDate dateOfText(const QString& s);
// A time as the workstation turns it into text ("3:04:05 PM").
QString timeText(const QTime& t);

}  // namespace hotel::frontoffice
