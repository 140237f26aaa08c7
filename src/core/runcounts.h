#pragma once
// Counts a desk keeps for the whole run of the program, beside the
// program-wide values of globals.h and reset with them: each by the name of
// the window that keeps it (a bar's order window's new bill numbers).

#include <QString>

namespace hotel {

// The count `name` keeps for this run; 0 until first raised.
int& runCount(const QString& name);

}  // namespace hotel
