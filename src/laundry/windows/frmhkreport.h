#pragma once
// The laundry and minibar report window frmHKreport ("ACCOUNTING REPORTS",
// "Laundry/Minibar Report"): the desks' one report window given the
// laundry's report form (laundry/reports.h). Reports start by
// double-clicking their option, or by "&Preview" for the option selected.

#include "laundry/reports.h"
#include "pos/windows/frmdeskreport.h"

namespace hotel {

using frmHKreport = ForReportForm<&laundry::laundryReportForm>;

}  // namespace hotel
