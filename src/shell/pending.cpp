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
        "frmRestMenuK",
        "frmRestMenuS",
        "frmRestOrderB",
        "frmRestOrderK",
        "frmRestOrderS",
        "frmRestReportB",
        "frmRestReportK",
        "frmRestReportS",
        "frmSPAMenu",
        "frmSPAOrder",
        "frmSPAreport",
        // Opened from the administrator's window.
        "frmGiftShopRebill",
        "frmHKBillUpdate",
        "frmMonthlyDailySales",
        "frmRestRebillB",
        "frmRestRebillK",
        "frmSPARebill",
    };
}

}  // namespace hotel::shell
