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
        "frmSPAreport",
        // Opened from the administrator's window.
        "frmGiftShopRebill",
        "frmHKBillUpdate",
        "frmMonthlyDailySales",
        "frmRestRebillB",
        "frmRestRebillK",
        "frmRestRebillR",
        "frmSPARebill",
    };
}

}  // namespace hotel::shell
