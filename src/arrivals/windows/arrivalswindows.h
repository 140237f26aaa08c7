#pragma once
// Registers the arrivals' windows by the names the registration form and the
// menus use.

namespace hotel::arrivals {
void registerArrivalsWindows();
}
