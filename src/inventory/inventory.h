#pragma once

namespace hotel::inventory {

// Registers the material inventory's tables and views (after the outlets').
void registerInventory();

}  // namespace hotel::inventory
