#pragma once
// Registers the banquet windows by name, so the menus open them.

namespace hotel::banquets {

void registerBanquetWindows();

}  // namespace hotel::banquets
