#include "outlets.h"

#include "pos/billguard.h"

#include "orderentry.h"
#include "outlet.h"
#include "outletschema.h"
#include "folio/outletbills.h"

#include <memory>

namespace hotel::outlets {

namespace {

// The outlet's answers to the subsystems that ask every outlet without
// knowing one: the check-out, the room change and the day close ask the
// folio whether a room or the day has an unsettled bill, each outlet
// answering from its own lines.
void installAnswers(const Outlet& description)
{
    const auto o = std::make_shared<const Outlet>(description);
    folio::PendingBillCheck check{
        o->id.heading, [o](Database& db, int room, const QDate& day) { return roomHasPendingBill(db, *o, room, day); },
        [o](Database& db, const QDate& day) { return dayHasPendingBill(db, *o, day); }, o->id.dayCloseMessage,
        o->id.nightAuditMessage};
    check.pendingQuery = [o](int room, const QDate& day) { return roomPendingQuery(*o, room, day); };
    check.pendingOnDayQuery = [o](const QDate& day) { return dayPendingQuery(*o, day); };
    folio::registerPendingBillCheck(o->id.key, std::move(check));
}

}  // namespace

void registerOutlets()
{
    registerOutletSchema();
    for (const Outlet& o : outletDescriptions()) {
        installAnswers(o);
        pos::registerDesk(o);
    }
}

void addOutletForTest(const Outlet& o)
{
    appendOutletDescription(o);
    installAnswers(o);
    pos::registerDesk(o);
}

void removeOutletForTest(const QString& key)
{
    folio::unregisterPendingBillCheck(key);
    pos::unregisterDesk(key);
    removeOutletDescription(key);
}

}  // namespace hotel::outlets
