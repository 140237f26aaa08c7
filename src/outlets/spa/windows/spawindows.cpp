#include "spawindows.h"

#include "frmspaorder.h"
#include "frmspareport.h"

#include "common/forms.h"

namespace hotel::spa {

void registerSpaWindows()
{
    windows::registerWindow(QStringLiteral("frmSPAOrder"), [] { showForm<frmSPAOrder>(); });
    windows::registerWindow(QStringLiteral("frmSPAreport"), [] { showForm<frmSPAreport>(); });
}

}  // namespace hotel::spa
