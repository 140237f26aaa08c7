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
        "frmRestMenuK",
        "frmRestMenuR",
        "frmRestMenuS",
        "frmRestOrderK",
        "frmRestOrderR",
        "frmRestOrderS",
        "frmRestReportK",
        "frmRestReportR",
        "frmRestReportS",
        "frmSPAMenu",
        "frmSPAOrder",
        "frmSPAreport",
        // Opened from the administrator's window.
        "frmGiftShopRebill",
        "frmHKBillUpdate",
        "frmMonthlyDailySales",
        "frmRestRebillK",
        "frmRestRebillR",
        "frmSPARebill",
    };
}

}  // namespace hotel::shell
