#pragma once
// The rows of the chart's three grids: the expected arrivals of a date range
// (not yet checked in, then checked in), the expected departures (in house,
// then departed) and the in-house guests with their searches. Each fill is a
// fixed number of statements. A searched text is bound, never pasted; it is
// compared as typed (not trimmed), letter case ignored.
//
// Logic only: the window writes the rows into its grids.

#include "core/db.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace hotel::roomchart {

// ---- expected arrivals: reseSub rows with columns entry, RegProof, Last_name,
// First_name, Compay_Name, RoomType, person, Arrival_Date, Departure_Date,
// roomno, Rate, Remark.
RecordSet expectedArrivals(Database& db, const QDate& from, const QDate& to, int arrived);

// ---- expected departures and in-house guests: MasterSub rows with columns
// roomno, Rcard, gname2, fname, lname, nameco, Passport_No, nat, doar, dod,
// tod, no_of_night, Remarks.
RecordSet expectedDepartures(Database& db, const QDate& from, const QDate& to, int inHouse);
// The stays (Master rows) departing in the range, in house or not.
int departingRooms(Database& db, const QDate& from, const QDate& to);

RecordSet inHouseGuests(Database& db);

// The search parameters of the in-house tab, in the list's order.
const QStringList& searchParameters();
// The MasterSub column a parameter compares ("Room No." -> roomno).
QString searchColumn(const QString& parameter);

// The first characters of the column equal the typed text.
bool anyInHouseStartingWith(Database& db, const QString& column, const QString& typed);
RecordSet inHouseStartingWith(Database& db, const QString& column, const QString& typed);
// The whole column equals the chosen name (company or country).
RecordSet inHouseNamed(Database& db, const QString& column, const QString& name);
// The date column equals the date.
RecordSet inHouseOn(Database& db, const QString& column, const QDate& date);

}  // namespace hotel::roomchart
