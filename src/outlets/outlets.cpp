#include "outlets.h"

#include "orderentry.h"
#include "outlet.h"
#include "outletschema.h"
#include "folio/outletbills.h"

namespace hotel::outlets {

void registerOutlets()
{
    registerOutletSchema();
    // The check-out, the room change and the day close ask the folio whether
    // a room has an unsettled bill; each outlet answers from its own lines.
    for (const Outlet& o : outletDescriptions()) {
        const Outlet* outlet = &o;
        folio::registerPendingBillCheck(
            o.id.key, {o.id.heading,
                    [outlet](Database& db, int room, const QDate& day) { return roomHasPendingBill(db, *outlet, room, day); },
                    [outlet](Database& db, const QDate& day) { return dayHasPendingBill(db, *outlet, day); }});
    }
}

}  // namespace hotel::outlets
