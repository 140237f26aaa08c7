/*
 * Forwards the subsystem's registration to its schema module, its single step.
 */
#include "banquets.h"

#include "banquetschema.h"

namespace hotel::banquets {

void registerBanquets() { registerBanquetSchema(); }

}  // namespace hotel::banquets
