#pragma once

namespace hotel::accounts {

// Registers the city ledger's windows by name.
void registerAccountsWindows();

}  // namespace hotel::accounts
