#pragma once
// The laundry and minibar catalogue Menu_HK as a description of the one
// item catalogue (pos/itemcatalogue.h): the list by service, the lists
// each service offers, a change and a deletion each with its audit row, and
// the printed list. Logic only.

#include "pos/itemcatalogue.h"

namespace hotel::laundry {

using pos::CatalogueItem;
using pos::ItemSave;

// frmHKMenu's catalogue.
const pos::ItemCatalogue& laundryCatalogue();

}  // namespace hotel::laundry
