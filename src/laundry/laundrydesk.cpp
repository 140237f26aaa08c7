#include "laundrydesk.h"

#include "laundry.h"
#include "laundryschema.h"

namespace hotel::laundry {

void registerLaundry()
{
    registerLaundrySchema();
    registerPendingChecks();
}

}  // namespace hotel::laundry
