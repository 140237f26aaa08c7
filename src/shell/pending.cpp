#include "pending.h"

namespace hotel::shell {

QStringList pendingWindows()
{
    return {
        "frmHKreport",
        "frmmis",
        "frmMonthlySales",
        "frmRestMenuB",
        "frmRestMenuK",
        "frmRestMenuR",
        "frmRestMenuS",
        "frmRestOrderB",
        "frmRestOrderK",
        "frmRestOrderR",
        "frmRestOrderS",
        "frmRestReportB",
        "frmRestReportK",
        "frmRestReportR",
        "frmRestReportS",
        "frmSPAMenu",
        "frmSPAOrder",
        "frmSPAreport",
        // Opened from the administrator's window.
        "frmGiftShopRebill",
        "frmMonthlyDailySales",
        "frmRestRebillB",
        "frmRestRebillK",
        "frmRestRebillR",
        "frmSPARebill",
    };
}

}  // namespace hotel::shell
