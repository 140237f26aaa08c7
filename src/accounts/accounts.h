#pragma once
// The city ledger's registration: its tables. The windows register
// themselves through registerAccountsWindows (windows/accountswindows.h).

namespace hotel {

void registerAccounts();

}  // namespace hotel
