#pragma once
namespace hotel::reports {
// The guest ledger window, opened by name.
void registerLedgerWindows();
}
