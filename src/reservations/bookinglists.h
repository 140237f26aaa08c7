#pragma once
// The reads behind the booking lists, the booking search and the vacant-room
// pickers: each list is one query, its lines built here so the windows only
// show them. The search window's quick edit is here too, since it rewrites a
// booking and its nights.

#include "booking.h"
#include "core/db.h"

#include <QDate>
#include <QStringList>

namespace hotel::reservations {

// ---- the booking lists (frmadvancelist)

// The search parameters of cboParameter, in list order.
const QStringList& listParameters();
// The pending rooms (not arrived, not cancelled), latest arrival first: the
// list the window opens with.
QStringList pendingBookingLines(Database& db);
// Active rooms whose column for a whole-value parameter ("Room Type",
// "Company Name", "Country") equals the value, earliest arrival first.
QStringList wholeValueLines(Database& db, const QString& parameter, const QString& value);
// Active rooms whose column for a text parameter begins with the text.
QStringList textSearchLines(Database& db, const QString& parameter, const QString& text);
// Active rooms arriving (or departing) on the date.
QStringList dateSearchLines(Database& db, const QString& parameter, const QDate& date);
// A line: "<key>  <arrival>  <first> <last>".
QString bookingLine(const QString& key, const QString& arrival, const QString& first, const QString& last);

// ---- the booking search (frmadsearch)

// Its criteria (column names of reseSub), in list order.
const QStringList& searchCriteria();
// Every reservation row (whatever its state) matching the criterion: the
// arrival date equal to the value, any other column beginning with it.
RecordSet searchBookings(Database& db, const QString& criterion, const QString& value);

// The boxes of the quick edit.
struct QuickEdit {
    QString lastName, firstName, company, nights, arrivalFlight, departureFlight, caller, phone, remarks, roomType, rate;
    QString departure, passport, address, adults, arrival, room;
};
// Rewrites the room's row from the boxes and books its nights and chart
// marks again for the dates and room written. NotValid for a room checked in
// or cancelled, NotNumeric for a rate, room or date that is not one. An empty
// rate box keeps a booking stored without a rate so; one with a rate refuses it.
BookingResult quickUpdate(Database& db, const QString& key, const QuickEdit& e);

// ---- the vacant-room pickers (frmrlistRes, frmrlistResSub)

// "0", then one line per room of the type that has a rate:
// "<room>    <rate>    <type>" (frmrlistResSub puts seven blanks before the type).
QStringList vacantRoomLines(Database& db, const QString& roomType, int blanksBeforeType = 4);
// The room number of a line: its first four characters as a number.
int roomOfLine(const QString& line);
// Who holds the room from the arrival date on: its bookings, then its stays;
// "(The room is vacant)" when there are none.
QString roomDetails(Database& db, int room, const QDate& arrival);

}  // namespace hotel::reservations
