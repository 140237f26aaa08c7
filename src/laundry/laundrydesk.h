#pragma once
// The laundry desk as a desk of the point-of-sale core: its tables, its
// pay-mode table and what its bills post (pos/desk.h); and the registration
// of its tables and pending-bill answers (the windows register themselves
// through registerLaundryWindows).

#include "pos/desk.h"
#include "pos/orderform.h"

namespace hotel::laundry {

const pos::Desk& laundryDesk();
// Its order window's part (frmHLDOrder: its pages, captions and steps).
const pos::OrderForm& laundryOrderForm();

void registerLaundry();

}  // namespace hotel::laundry
