#pragma once
// Registers the reservations' tables (the logic half of the folder; the
// windows register themselves through registerReservationWindows).

namespace hotel::reservations {
void registerReservations();
}
