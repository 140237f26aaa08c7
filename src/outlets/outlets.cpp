#include "outlets.h"

#include "outletschema.h"

namespace hotel::outlets {

void registerOutlets() { registerOutletSchema(); }

}  // namespace hotel::outlets
