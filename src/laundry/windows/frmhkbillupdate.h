#pragma once
// The laundry and minibar bill update frmHKBillUpdate ("Laundry/Minibar Bill
// Update..."): the rebill window given the laundry's description (its
// grid's "Service" column, its four pay modes, its drop-down lists) and its
// save (laundry/billupdate.h). Registered behind the prompt's housekeeping
// password or the "HKRebill" option.

#include "laundry/billupdate.h"
#include "laundry/laundrydesk.h"
#include "pos/windows/frmrestrebill.h"

namespace hotel {

class frmHKBillUpdate : public RebillWindow {
public:
    frmHKBillUpdate() : RebillWindow(laundry::laundryDesk(), &laundry::rebillHKBill) {}
};

}  // namespace hotel
