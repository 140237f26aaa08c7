#pragma once
// Day-use (daylong) packages: the booking sheet's save and its two prints,
// one booking by its number or every booking checked in between two dates.
// The save draws the number on the safe numbering, so two workstations never
// store one number twice; the individual print copies the booking into this
// workstation's rows of the print table, which the template reads.

#include "core/context.h"
#include "core/db.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace hotel::arrivals {

struct DaylongBooking {
    QDate booked;              // dtpDOB
    QString typeOfVisit;       // cboTypeOfVisit
    QDate checkIn;             // dtpCheckIn
    QTime checkInTime;         // tmCheckInTime
    QDate checkOut;            // dtpCheckOut
    QTime checkOutTime;        // tmCheckOutTime
    QString venue, guests, name, country, passport, company, billingTo, package;
    QTime breakfast, lunch, snacks, dinner;  // tmBreakfast ... tmDinner
    QString breakfastDetails, lunchDetails, snacksDetails, dinnerDetails;
    QString others, rooms, payment, remarks;
};

// The number New shows: the largest stored plus one (the save draws its own).
int nextDaylongId(Database& db);

struct DaylongResult {
    enum Kind { Saved };
    Kind kind = Saved;
    int dayId = 0;
};

// Texts are stored trimmed; times as "HH:mm:ss". Nothing is checked: a
// booking sheet stores what was typed, a check-out before the check-in too.
DaylongResult saveDaylong(Database& db, const ClerkContext& clerk, const DaylongBooking& b);

// "Check-In Date wise daylong report": both ends included, by check-in date.
report::ReportRequest daylongDateWise(const QDate& from, const QDate& to);
// "Individual daylong report" of the booking number the clerk typed (read
// whole by the form's box): this workstation's print rows replaced by that
// booking (none when no booking has the number), with the printing user's
// name and designation.
report::ReportRequest daylongIndividual(Database& db, const ClerkContext& clerk, qint64 number);

}  // namespace hotel::arrivals
