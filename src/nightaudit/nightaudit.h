#pragma once
// The night audit's tables, registered with the other subsystems' modules.

namespace hotel::nightaudit {

void registerNightAudit();

}  // namespace hotel::nightaudit
