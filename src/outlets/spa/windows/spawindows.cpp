#include "spawindows.h"

#include "frmspaorder.h"

#include "common/forms.h"

namespace hotel::spa {

void registerSpaWindows()
{
    windows::registerWindow(QStringLiteral("frmSPAOrder"), [] { showForm<frmSPAOrder>(); });
}

}  // namespace hotel::spa
