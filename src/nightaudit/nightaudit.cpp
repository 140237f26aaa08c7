/*
 * Registers the night audit by delegating to its versioned schema module.
 */
#include "nightaudit.h"

#include "nightauditschema.h"

namespace hotel::nightaudit {

void registerNightAudit() { registerNightAuditSchema(); }

}  // namespace hotel::nightaudit
