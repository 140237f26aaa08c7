/*
 * Hands registration to the accounts schema, which lists its versioned steps.
 */
#include "accounts.h"

#include "accountsschema.h"

namespace hotel {

void registerAccounts() { accounts::registerAccountsSchema(); }

}  // namespace hotel
