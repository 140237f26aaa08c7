#pragma once
// The banquet prints that fill a work table first: the function order sheet
// of a booking (its items copied into this workstation's tblfun_foodbill
// with one INSERT ... SELECT, the slot letter by CASE) and the function
// control chart (this workstation's tblfuncontrol, one row per reservation
// of the range, marked with the union of its date's shifts, set-based).
// Each fills its rows in one transaction and returns the report request;
// the window launches it.
//
// Logic only: no window, no prompt.

#include "core/context.h"
#include "core/db.h"
#include "core/money.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>
#include <optional>

namespace hotel::banquets {

struct OrderSheet {
    enum Kind { Ready, NotFound };  // NotFound: "Booking No not found"
    Kind kind = Ready;
    Money itemTotal, advanceTotal;
    int items = 0;
    report::ReportRequest request;
};
// The order sheet of the booking typed (its decimal value: 12.5 is no booking).
OrderSheet orderSheet(Database& db, const QString& bookingText);
// The set-menu sheet of a booking (hidden on the form, kept for its print).
report::ReportRequest setMenuSheet(const QString& bookingText);

struct ControlChart {
    int rows = 0;
    report::ReportRequest request;
};
ControlChart controlChart(Database& db, const QDate& first, const QDate& last, const QString& hallText);

}  // namespace hotel::banquets
