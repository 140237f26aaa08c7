#pragma once
// Registers the laundry desk's windows by name.

namespace hotel::laundry {
void registerLaundryWindows();
}
