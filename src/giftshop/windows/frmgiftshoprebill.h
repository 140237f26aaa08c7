#pragma once
// "Giftshop Bill Update...": the rebill window given the gift shop's
// description and its save.

#include "giftshop/giftshop.h"
#include "giftshop/giftshoprebill.h"
#include "pos/windows/frmrestrebill.h"

namespace hotel {

class frmGiftShopRebill : public RebillWindow {
public:
    frmGiftShopRebill() : RebillWindow(giftshop::giftShopDesk(), &giftshop::rebillGiftShopBill) {}
};

}  // namespace hotel
