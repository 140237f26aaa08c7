#pragma once
// Registers the SPA desk's windows under their names.

namespace hotel::spa {

void registerSpaWindows();

}  // namespace hotel::spa
