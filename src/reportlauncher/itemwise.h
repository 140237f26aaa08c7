#pragma once
// The front office's item-wise revenue: this workstation's rows of the work
// table itemwisereport rebuilt from the folio lines (s1) and the
// reservation advances (r1) of a period, in one transaction of set-based
// statements, each row carrying its sort and group key sl; then the request
// that prints them.
//
// Logic only.

#include "core/db.h"
#include "reportengine/report.h"

#include <QDate>

namespace hotel::reportdesk {

// The sort key of a folio line by its service code and outlet number (0 for
// lines that are no outlet sale); 0 when no rule names it. What the rebuild
// computes in SQL, for a reader of one line.
int itemWiseKey(const QString& scode, int outlet);

// Rebuilds this workstation's rows for the period (both ends included) and
// commits. A failure rolls back (the earlier rows stay) and throws DbError.
void rebuildItemWise(Database& db, const QDate& from, const QDate& to);

// The request of the rows rebuilt last on this workstation.
report::ReportRequest itemWiseRequest(Database& db, const QDate& from, const QDate& to);

}  // namespace hotel::reportdesk
