#pragma once
// The gift shop's items in the shared catalogue Menu (foodtype "GIFT SHOP")
// as a description of the one item catalogue (outlets/itemcatalogue.h):
// the list by group, the five-character id over every item of every
// outlet, each save with its item-log row (tblUserReport), and the printed
// list. Logic only.

#include "outlets/itemcatalogue.h"

namespace hotel::giftshop {

using outlets::CatalogueItem;
using outlets::ItemSave;

// frmGFMenu's catalogue.
const outlets::ItemCatalogue& giftShopCatalogue();

}  // namespace hotel::giftshop
