#include "pending.h"

namespace hotel::shell {

QStringList pendingWindows()
{
    return {
        "frmHKreport",
        "frmmis",
        "frmMonthlySales",

        // Opened from the administrator's window.
        "frmGiftShopRebill",
        "frmMonthlyDailySales",

        "frmSPARebill",
    };
}

}  // namespace hotel::shell
