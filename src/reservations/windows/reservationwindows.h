#pragma once
// Registers the reservations' windows by the names menus and links use.

namespace hotel::reservations {
void registerReservationWindows();
}
