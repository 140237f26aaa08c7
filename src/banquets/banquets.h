#pragma once
// The banquet subsystem's registration: its schema module.

namespace hotel::banquets {

void registerBanquets();

}  // namespace hotel::banquets
