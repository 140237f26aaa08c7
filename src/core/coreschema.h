#pragma once
// The tables every part of the program stands on: the business date, users,
// departments with their shifts, and the audit trail.

namespace hotel {
void registerCoreSchema();
}
