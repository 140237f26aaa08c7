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
        "frmRestMenuB",
        "frmRestMenuR",
        "frmRestMenuS",
        "frmRestOrderB",
        "frmRestOrderR",
        "frmRestOrderS",
        "frmRestReportB",
        "frmRestReportR",
        "frmRestReportS",
        "frmSPAMenu",
        "frmSPAOrder",
        "frmSPAreport",
        // Opened from the administrator's window.
        "frmGiftShopRebill",
        "frmHKBillUpdate",
        "frmMonthlyDailySales",
        "frmRestRebillB",
        "frmRestRebillR",
        "frmSPARebill",
    };
}

}  // namespace hotel::shell
