#pragma once
// The statements' work tables (one set of rows per workstation) and the sales
// views they read.

namespace hotel::reports {
void registerReportsSchema();
}
