#pragma once
// The gift shop report window frmGFReport ("ACCOUNTING REPORTS", "Gift Shop
// Report"): the desks' one report window given the gift shop's report form
// (giftshop/reports.h); a double-click prints only the individual
// item report.

#include "giftshop/reports.h"
#include "pos/windows/frmdeskreport.h"

namespace hotel {

using frmGFReport = ForReportForm<&giftshop::giftShopReportForm>;

}  // namespace hotel
