#include "frontofficewindows.h"

#include "frmgrouproom.h"
#include "frmhotel2.h"
#include "frmhservice.h"
#include "frmreglist.h"
#include "frmrlist.h"

namespace hotel {

void registerFrontOfficeWindows()
{
    windows::registerWindow(QStringLiteral("frmhotel2"), [] { showForm<frmhotel2>(); });
    windows::registerWindow(QStringLiteral("frmrlist"), [] { showForm<frmrlist>(); });
    windows::registerWindow(QStringLiteral("frmreglist"), [] { frmreglist::showModal(); });
    windows::registerWindow(QStringLiteral("frmgrouproom"), [] { showForm<frmgrouproom>(); });
    windows::registerWindow(QStringLiteral("frmhService"), [] { frmhService::showModal(); });
}

}  // namespace hotel
