#include "pending.h"

namespace hotel::shell {

QStringList pendingWindows()
{
    return {
        "frmHKreport",
        "frmmis",
        "frmMonthlySales",
        "frmSPAMenu",
        "frmSPAreport",
        // Opened from the administrator's window.
        "frmMonthlyDailySales",
    };
}

}  // namespace hotel::shell
