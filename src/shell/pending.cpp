#include "pending.h"

namespace hotel::shell {

QStringList pendingWindows()
{
    return {
        "frmBusinessReport",
        "frmcontrol",
        "frmdglrep",
        "frmGFMenu",
        "frmGFOrder",
        "frmGFReport",
        "frmGroupGuestList",
        "frmGuestList",
        "frmHKreport",
        "frmmis",
        "frmMonthlySales",
        "frmNewRoomControl",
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
        "frmSalesReport",
        "frmSPAMenu",
        "frmSPAOrder",
        "frmSPAreport",
        // Opened from the administrator's window.
        "frmGiftShopRebill",
        "frmHKBillUpdate",
        "frmMarketingReport",
        "frmMonthlyDailySales",
        "frmRestRebillB",
        "frmRestRebillK",
        "frmRestRebillR",
        "frmSPARebill",
        // Opened from the city ledger's modify launcher.
        "frmFrontRebillBack",
        "frmServiceUpdateNew",
    };
}

}  // namespace hotel::shell
