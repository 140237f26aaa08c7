#pragma once
// The outlet report form's own prints: the breakfast list (the business
// date's in-house, arrival and departure counts in one statement) and the
// duplicate of a settled bill from its stored header and print lines.
//
// Logic only: no window, no prompt.

#include "outlet.h"
#include "common/db.h"
#include "common/report.h"

#include <QDate>
#include <QString>
#include <optional>

namespace hotel::outlets {

struct BreakfastCounts {
    qint64 inHouse = 0, arrivals = 0, departures = 0;
    qint64 total() const { return inHouse + arrivals - departures; }
};
BreakfastCounts breakfastCounts(Database& db, const QDate& businessDate);
// rptBreakfast.rpt with the counts; the title names `reportDate`.
report::ReportRequest breakfastList(Database& db, const QDate& businessDate, const QDate& reportDate);

// The duplicate of bill `typed` (txtDuplicate as typed): nullopt for an
// empty text; `running` when an order line of the bill is still open.
struct DuplicateBill {
    bool running = false;
    report::ReportRequest request;
};
std::optional<DuplicateBill> duplicateBill(Database& db, const Outlet& o, const QString& typed);

}  // namespace hotel::outlets
