#pragma once
// The SPA's catalogue MenuSPA as a description of the one item catalogue
// (pos/itemcatalogue.h): the rows by type, the three-character id as
// typed, the save's refusals in the window's order, no trail, and an item
// on an open SPA bill kept from Delete. Logic only.

#include "pos/itemcatalogue.h"

namespace hotel::spa {

using pos::CatalogueItem;
using pos::ItemSave;

// frmSPAMenu's catalogue.
const pos::ItemCatalogue& spaCatalogue();

}  // namespace hotel::spa
