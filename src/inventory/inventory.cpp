/*
 * Passes the inventory's registration on to its schema module.
 */
#include "inventory.h"

#include "inventoryschema.h"

namespace hotel::inventory {

void registerInventory() { registerInventorySchema(); }

}  // namespace hotel::inventory
