#pragma once
// The SPA's catalogue window frmSPAMenu ("Menu Entry....", "Menu Entry
// Screen"): the one item catalogue window given the SPA's catalogue
// (spa/spacatalogue.h).

#include "spa/spacatalogue.h"
#include "pos/windows/frmitemcatalogue.h"

namespace hotel {

using frmSPAMenu = ForCatalogue<&spa::spaCatalogue>;

}  // namespace hotel
