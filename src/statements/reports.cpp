/*
 * Forwards to registerReportsSchema(), so callers need not include the schema header.
 */
#include "reports.h"

#include "reportsschema.h"

namespace hotel::reports {

void registerReports() { registerReportsSchema(); }

}  // namespace hotel::reports
