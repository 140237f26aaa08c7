#include "pending.h"

namespace hotel::shell {

QStringList pendingWindows()
{
    return {
        "frmBusinessReport",
        "frmcontrol",
        "frmdglrep",
        "frmFunBillPrint",
        "frmFunBillPrintDup",
        "frmFunBillReceive",
        "frmFunRepPara",
        "frmGFMenu",
        "frmGFOrder",
        "frmGFReport",
        "frmGroupGuestList",
        "frmGuestList",
        "frmHKMenu",
        "frmHKOrderTake",
        "frmHKreport",
        "frmItemWise",
        "frmmis",
        "frmMonthlySales",
        "frmNewRoomControl",
        "frmparameter",
        "frmRecapPara",
        "frmRestMenuB",
        "frmRestMenuK",
        "frmRestMenuR",
        "frmRestMenuS",
        "frmRestOrderB",
        "frmRestOrderK",
        "frmRestOrderR",
        "frmRestOrderS",
        "frmRestReport",
        "frmRestReportB",
        "frmRestReportK",
        "frmRestReportR",
        "frmRestReportS",
        "frmRevenueFNB",
        "frmSalesReport",
        "frmServiceUpdate",
        "frmSPAMenu",
        "frmSPAOrder",
        "frmSPAreport",
        // Opened from the administrator's window.
        "frmFrontRebill",
        "frmFunReBill",
        "frmGiftShopRebill",
        "frmHKBillUpdate",
        "frmMarketingReport",
        "frmMonthlyDailySales",
        "frmRestRebill",
        "frmRestRebillB",
        "frmRestRebillK",
        "frmRestRebillR",
        "frmRevenueReport",
        "frmServiceUpdateGuest",
        "frmSPARebill",
        // Opened from the city ledger's modify launcher.
        "frmFrontRebillBack",
        "frmServiceUpdateNew",
    };
}

}  // namespace hotel::shell
