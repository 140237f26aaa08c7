#include "pending.h"

namespace hotel::shell {

QStringList pendingWindows()
{
    return {
        "frmmis",
        "frmMonthlySales",
        // Opened from the administrator's window.
        "frmMonthlyDailySales",
    };
}

}  // namespace hotel::shell
