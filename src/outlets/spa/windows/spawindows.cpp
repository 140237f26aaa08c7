#include "spawindows.h"

#include "frmspaorder.h"
#include "frmspamenu.h"
#include "frmspareport.h"

#include "common/forms.h"

namespace hotel::spa {

void registerSpaWindows()
{
    windows::registerWindow(QStringLiteral("frmSPAOrder"), [] { showForm<frmSPAOrder>(); });
    windows::registerWindow(QStringLiteral("frmSPAreport"), [] { showForm<frmSPAreport>(); });
    windows::registerWindow(QStringLiteral("frmSPAMenu"), [] { showForm<frmSPAMenu>(); });
}

}  // namespace hotel::spa
