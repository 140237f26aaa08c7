#include "frontofficewindows.h"

#include "frmgrouproom.h"
#include "frmhotel2.h"
#include "frmhservice.h"
#include "frmreglist.h"
#include "frmrlist.h"

namespace hotel {

void registerFrontOfficeWindows()
{
    // The guest windows hand a guest over with a map of values.
    windows::registerWindow(QStringLiteral("frmhotel2"), windows::PreparingFactory([](const QVariant& how) {
                                frmhotel2& f = showForm<frmhotel2>();
                                if (!how.toMap().isEmpty())
                                    f.takeHandOver(how.toMap());
                            }));
    windows::registerWindow(QStringLiteral("frmrlist"), [] { showForm<frmrlist>(); });
    windows::registerWindow(QStringLiteral("frmreglist"), [] { frmreglist::showModal(); });
    windows::registerWindow(QStringLiteral("frmgrouproom"), [] { showForm<frmgrouproom>(); });
    // The payment mode: a modal choice, or "modeless" beside the form (the save's reminder).
    windows::registerWindow(QStringLiteral("frmhService"), windows::PreparingFactory([](const QVariant& how) {
                                if (how.toString() == QLatin1String("modeless"))
                                    frmhService::showModeless();
                                else
                                    frmhService::showModal();
                            }));
}

}  // namespace hotel
