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
        "frmRestMenuR",
        "frmRestOrderR",
        "frmRestReportR",
        "frmSPAMenu",
        "frmSPAOrder",
        "frmSPAreport",
        // Opened from the administrator's window.
        "frmGiftShopRebill",
        "frmHKBillUpdate",
        "frmMonthlyDailySales",
        "frmRestRebillR",
        "frmSPARebill",
    };
}

}  // namespace hotel::shell
