#include "foliowindows.h"

#include "frmadjustment.h"
#include "frmgroupcheckout.h"
#include "frmfrontrebill.h"
#include "frmfrontrebillback.h"
#include "frmfuplicate.h"
#include "frmgroupfolio.h"
#include "frmholdbillreceive.h"
#include "frmservice.h"
#include "frmservicesplit.h"
#include "frmserviceupdate.h"
#include "frmserviceupdateguest.h"
#include "frmserviceupdatenew.h"
#include "frmvoid.h"
#include "desktop/forms.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QVariantMap>

namespace hotel {

void registerFolioWindows()
{
    // The menu's Service Entry, F2 and toolbar button 10 open it plainly; the
    // room chart and other windows hand a room over: {"tab", "room", "amount"}.
    windows::registerWindow(QStringLiteral("frmservice"), [](const QVariant& how) {
        frmservice& f = showForm<frmservice>();
        const QVariantMap m = how.toMap();
        if (m.contains(QStringLiteral("room")))
            f.handOver(m.value(QStringLiteral("tab")).toInt(), m.value(QStringLiteral("room")).toString(),
                       m.value(QStringLiteral("amount")).toString());
    });
    // The reservation form's "Add &Group Folio" passes the reservation number.
    windows::registerWindow(QStringLiteral("frmGroupFolio"),
                            [](const QVariant& how) { frmGroupFolio::openFor(how.toString()); });
    // The service entry form's "Hold Bill Receive" shows it without blocking.
    windows::registerWindow(QStringLiteral("frmHoldBillReceive"),
                            [](const QVariant&) { showForm<frmHoldBillReceive>(); });
    // The held-bill receive's "Discount" shows the older adjustment picker,
    // which hands its pick back to that window.
    windows::registerWindow(QStringLiteral("frmAdjustment"), [](const QVariant&) {
        auto* hold = static_cast<frmHoldBillReceive*>(forms::findInstance(typeid(frmHoldBillReceive)));
        frmAdjustment::openFor(hold ? hold->adjustmentCaller() : frmAdjustmentSplit::Caller{});
    });
    // The split folio's duplicate bill button only shows it; the service
    // entry form's check-out and hold hand their registration over.
    windows::registerWindow(QStringLiteral("frmfuplicate"), [](const QVariant& how) { frmfuplicate::openWith(how); });
    // The service entry form's split-bill button shows the split folio plainly.
    windows::registerWindow(QStringLiteral("frmServiceSplit"), [](const QVariant&) { showForm<frmServiceSplit>(); });
    // The void dialog is opened by the split folio's double click, given its line.
    windows::registerWindow(QStringLiteral("frmVoid"), [](const QVariant&) { showForm<frmVoid>(); });
    // The night-audit hub's "Rebill Front Office ".
    windows::registerWindow(QStringLiteral("frmFrontRebill"), [](const QVariant&) { showForm<frmFrontRebill>(); });
    // The ledger-modify window's back-date payment update and guest ledger
    // modify ask no right of their own; the latter's access word locks its
    // search.
    windows::registerWindow(QStringLiteral("frmFrontRebillBack"),
                            [](const QVariant&) { showForm<frmFrontRebillBack>(); });
    windows::registerWindow(QStringLiteral("frmServiceUpdateNew"),
                            [](const QVariant&) { showForm<frmServiceUpdateNew>(); });
    // The Front Office menu's "Service Transfer".
    windows::registerWindow(QStringLiteral("frmServiceUpdate"), [](const QVariant&) { showForm<frmServiceUpdate>(); });
    // The service entry form's and the night-audit hub's "Service Modify".
    windows::registerWindow(QStringLiteral("frmServiceUpdateGuest"),
                            [](const QVariant&) { showForm<frmServiceUpdateGuest>(); });
    // The service entry form's group function: one group through its master room.
    windows::registerWindow(QStringLiteral("frmGroupCheckout"),
                            [](const QVariant&) { showForm<frmGroupCheckout>(); });
}

}  // namespace hotel
