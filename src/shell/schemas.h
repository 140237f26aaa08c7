#pragma once
// Every subsystem's tables, registered in one list that links no window, so
// that the program's start and the logic tests (which must not reach a
// widget) build the same database. A new subsystem adds its schema call
// here and its window registration to registerAll() (windows/startup.cpp).

namespace hotel::shell {

// Registers every subsystem's schema module, in the order the subsystems
// build on one another (a module's tables may name those before it).
void registerSchemas();

}  // namespace hotel::shell
