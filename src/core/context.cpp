/*
 * Copies the program-wide values into a struct, so a context already built misses later changes to
 * them.
 */
#include "core/context.h"

#include "core/globals.h"

namespace hotel {

ClerkContext clerkContext()
{
    const ProgramValues& g = G();
    ClerkContext c;
    c.businessDate = g.BusinessDate;
    c.userId = variantText(g.UserId);
    c.shiftId = g.ShiftId;
    if (g.DbConnection)
        c.workstation = g.DbConnection->workstation();
    return c;
}

}  // namespace hotel
