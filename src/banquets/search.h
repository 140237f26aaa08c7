#pragma once
// The reservation search: registered reservations (ar 1, any cancel flag)
// by host, company, booking number or function date, each keyword bound as
// a value. Result lines begin with the booking number in 12 digits.
//
// Logic only: no window, no prompt.

#include "core/db.h"

#include <QString>
#include <QStringList>

namespace hotel::banquets {

// criterion: "Host Name", "Company Name", "Booking No.", "Function Date".
QStringList searchReservations(Database& db, const QString& criterion, const QString& keyword);
// The company box's search (two blanks after the number): the registered
// reservations whose company begins with the text trimmed.
QStringList searchByCompany(Database& db, const QString& company);
// The booking number a result line begins with (0: none).
qint64 lineBookingNo(const QString& line);

}  // namespace hotel::banquets
