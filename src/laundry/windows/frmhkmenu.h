#pragma once
// The laundry and minibar catalogue frmHKMenu ("Menu Entry...."): the one
// item catalogue window given the laundry's catalogue (laundry/catalogue.h).

#include "laundry/catalogue.h"
#include "pos/windows/frmitemcatalogue.h"

namespace hotel {

using frmHKMenu = ForCatalogue<&laundry::laundryCatalogue>;

}  // namespace hotel
