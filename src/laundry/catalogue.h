#pragma once
// The laundry and minibar catalogue Menu_HK as a description of the one
// item catalogue (outlets/itemcatalogue.h): the list by service, the lists
// each service offers, a change and a deletion each with its audit row, and
// the printed list. Logic only.

#include "outlets/itemcatalogue.h"

namespace hotel::laundry {

using outlets::CatalogueItem;
using outlets::ItemSave;

// frmHKMenu's catalogue.
const outlets::ItemCatalogue& laundryCatalogue();

}  // namespace hotel::laundry
