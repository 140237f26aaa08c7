#pragma once
// "SPA Bill Update...": the rebill window given the SPA's description and
// its save.

#include "spa/spadesk.h"
#include "spa/sparebill.h"
#include "pos/windows/frmrestrebill.h"

namespace hotel {

class frmSPARebill : public RebillWindow {
public:
    frmSPARebill() : RebillWindow(spa::spaDesk(), &spa::rebillSpaBill) {}
};

}  // namespace hotel
