#pragma once
// The rebill window of an outlet row: the core's one rebill window
// (pos/windows/frmrestrebill.h) given the outlet's description and the
// outlets' save, which gives the folio line the outlet's bill title.

#include "outlets/outlet.h"
#include "outlets/rebill.h"
#include "pos/windows/frmrestrebill.h"

namespace hotel {

class OutletRebillWindow : public RebillWindow {
public:
    explicit OutletRebillWindow(const outlets::Outlet& outlet)
        : RebillWindow(outlet, [&outlet](Database& d, const pos::Rebill& r, const ClerkContext& c) {
              return outlets::rebillBill(d, outlet, r, c);
          })
    {
    }
};

}  // namespace hotel
