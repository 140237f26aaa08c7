#include "exchangewindows.h"

#include "common/forms.h"

namespace hotel::exchange {

void registerExchangeWindows() {}

}  // namespace hotel::exchange
