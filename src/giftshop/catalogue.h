#pragma once
// The gift shop's items in the shared catalogue Menu (foodtype "GIFT SHOP")
// as a description of the one item catalogue (pos/itemcatalogue.h):
// the list by group, the five-character id over every item of every
// outlet, each save with its item-log row (tblUserReport), and the printed
// list. Logic only.

#include "pos/itemcatalogue.h"

namespace hotel::giftshop {

using pos::CatalogueItem;
using pos::ItemSave;

// frmGFMenu's catalogue.
const pos::ItemCatalogue& giftShopCatalogue();

}  // namespace hotel::giftshop
