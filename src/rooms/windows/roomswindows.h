#pragma once
// Registers the room records' windows by the names menus and links use.

namespace hotel {
void registerRoomsWindows();
}
