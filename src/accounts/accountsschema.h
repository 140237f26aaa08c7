#pragma once

namespace hotel::accounts {

// The city ledger's own tables: the callers' card-routing overrides and the
// desk's settings.
void registerAccountsSchema();

}  // namespace hotel::accounts
