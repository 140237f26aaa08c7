#include "pending.h"

namespace hotel::shell {

QStringList pendingWindows()
{
    return {
        "frmmis",
        "frmMonthlySales",

        "frmSPAMenu",
        "frmSPAreport",
        // Opened from the administrator's window.
        "frmGiftShopRebill",
        "frmMonthlyDailySales",

        "frmSPARebill",
    };
}

}  // namespace hotel::shell
