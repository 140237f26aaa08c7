#pragma once
// Registers the statements' tables and views (the logic half of the folder).

namespace hotel::reports {
void registerReports();
}
