#pragma once
// Registers the restaurant outlets' tables and each outlet's answers to the
// subsystems that ask every outlet (the logic half of the folder; the
// windows register themselves through registerOutletWindows).

#include "outlet.h"

namespace hotel::outlets {

void registerOutlets();

// Tests only: a throw-away description installed beside the product's for
// the rest of a test. It joins outletDescriptions() (at its end) and answers
// the check-out's, the day close's and the purge's questions as the listed
// outlets do; its tables come from a schema version the test registers with
// outletSteps(); it is a registered desk (pos::registerDesk) as theirs are.
// removeOutletForTest takes it, its answers and its registration out again.
void addOutletForTest(const Outlet& o);
void removeOutletForTest(const QString& key);

}  // namespace hotel::outlets
