#include "foliowindows.h"

#include "frmgroupcheckout.h"
#include "frmfrontrebill.h"
#include "frmfuplicate.h"
#include "frmgroupfolio.h"
#include "frmholdbillreceive.h"
#include "frmservice.h"
#include "frmservicesplit.h"
#include "frmserviceupdate.h"
#include "frmserviceupdateguest.h"
#include "frmvoid.h"
#include "common/forms.h"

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
    // The service entry form's and the split folio's duplicate bill buttons
    // only show it; the check-out and the hold hand their registration over.
    windows::registerWindow(QStringLiteral("frmfuplicate"), [](const QVariant&) { showForm<frmfuplicate>(); });
    // The service entry form's split-bill button shows the split folio plainly.
    windows::registerWindow(QStringLiteral("frmServiceSplit"), [](const QVariant&) { showForm<frmServiceSplit>(); });
    // The void dialog is opened by the split folio's double click, given its line.
    windows::registerWindow(QStringLiteral("frmVoid"), [](const QVariant&) { showForm<frmVoid>(); });
    // The night-audit hub's "Rebill Front Office ".
    windows::registerWindow(QStringLiteral("frmFrontRebill"), [](const QVariant&) { showForm<frmFrontRebill>(); });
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
