#pragma once

namespace hotel::inventory {

// Registers the material inventory's windows by name.
void registerInventoryWindows();

}  // namespace hotel::inventory
