#include "accountswindows.h"

namespace hotel::accounts {

void registerAccountsWindows() {}

}  // namespace hotel::accounts
