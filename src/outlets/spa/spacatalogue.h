#pragma once
// The SPA's catalogue MenuSPA as a description of the one item catalogue
// (outlets/itemcatalogue.h): the rows by type, the three-character id as
// typed, the save's refusals in the window's order, no trail, and an item
// on an open SPA bill kept from Delete. Logic only.

#include "outlets/itemcatalogue.h"

namespace hotel::spa {

using outlets::CatalogueItem;
using outlets::ItemSave;

// frmSPAMenu's catalogue.
const outlets::ItemCatalogue& spaCatalogue();

}  // namespace hotel::spa
