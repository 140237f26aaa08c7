#pragma once
// Registers the laundry desk's tables and its pending-bill answers (the
// windows register themselves through registerLaundryWindows).

namespace hotel::laundry {
void registerLaundry();
}
