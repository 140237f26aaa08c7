#pragma once
// "Adjustment Hold Bill...": the adjustment picker of the held-bill receive.
// It is the split folio's picker under this name; the caller it hands the
// pick to is the held-bill receive (frmHoldBillReceive::adjustmentCaller).

#include "frmadjustmentsplit.h"

namespace hotel {

class frmAdjustment : public frmAdjustmentSplit {
    Q_OBJECT
public:
    frmAdjustment();
    static void openFor(Caller caller);
};

}  // namespace hotel
