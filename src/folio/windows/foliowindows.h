#pragma once
// Registers the folio posting's windows by the names the menus, the room
// chart and the other windows open them with.

namespace hotel {

void registerFolioWindows();

}  // namespace hotel
