#include "pending.h"

namespace hotel::shell {

QStringList pendingWindows()
{
    return {
        "frmBusinessReport",
        "frmdglrep",
        "frmGFMenu",
        "frmGFOrder",
        "frmGFReport",
        "frmGroupGuestList",
        "frmGuestList",
        "frmHKreport",
        "frmItemWise",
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
        "frmRevenueFNB",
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
