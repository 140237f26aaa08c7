#pragma once

namespace hotel::inventory {

// Registers the schema module "inventory": the item master, the stock
// ledger, the stock lines, the recipes, the general-store and bar-stock
// tables and the three stock report views. It reads the outlets' order lines,
// so it comes after the outlets' module.
void registerInventorySchema();

}  // namespace hotel::inventory
