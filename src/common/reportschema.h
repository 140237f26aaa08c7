#pragma once
// The report parameter tables that the report launches fill before printing.

namespace hotel {
void registerReportSchema();
}
