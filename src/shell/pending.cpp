#include "pending.h"

namespace hotel::shell {

QStringList pendingWindows()
{
    return {
        "frmGFMenu",
        "frmGFOrder",
        "frmGFReport",
        "frmHKreport",
        "frmmis",
        "frmMonthlySales",

        "frmSPAMenu",
        "frmSPAOrder",
        "frmSPAreport",
        // Opened from the administrator's window.
        "frmGiftShopRebill",
        "frmHKBillUpdate",
        "frmMonthlyDailySales",

        "frmSPARebill",
    };
}

}  // namespace hotel::shell
