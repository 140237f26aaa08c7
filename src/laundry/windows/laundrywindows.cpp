#include "laundrywindows.h"

#include "frmhkmenu.h"
#include "frmhkordertake.h"
#include "frmhldorder.h"

#include "common/forms.h"

namespace hotel::laundry {

void registerLaundryWindows()
{
    windows::registerWindow(QStringLiteral("frmHKOrderTake"), [] { showForm<frmHKOrderTake>(); });
    windows::registerWindow(QStringLiteral("frmHLDOrder"), [] { showForm<frmHLDOrder>(); });
    windows::registerWindow(QStringLiteral("frmHKMenu"), [] { showForm<frmHKMenu>(); });
}

}  // namespace hotel::laundry
