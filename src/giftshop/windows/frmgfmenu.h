#pragma once
// The gift shop's item catalogue frmGFMenu ("Gift Shop Menu Entry...."): the
// one item catalogue window given the gift shop's catalogue
// (giftshop/catalogue.h).

#include "giftshop/catalogue.h"
#include "pos/windows/frmitemcatalogue.h"

namespace hotel {

using frmGFMenu = ForCatalogue<&giftshop::giftShopCatalogue>;

}  // namespace hotel
