#pragma once
// The audit rows of the company master (details "Marketing Form"): a company
// added or updated, a contact person updated, a company offer updated. The
// sales calls, the reference override and the day sheets write none.

#include "core/db.h"

namespace hotel::sales {

// Runs inside the caller's transaction.
void writeMarketingAudit(Database& db, const QString& action, const QString& what);

}  // namespace hotel::sales
