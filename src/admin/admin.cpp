/*
 * Gives the administration's logic one entry point, which registers its tables.
 */
#include "admin.h"

#include "adminschema.h"

namespace hotel::admin {

void registerAdmin() { registerAdminSchema(); }

}  // namespace hotel::admin
