#include "banquetwindows.h"

namespace hotel::banquets {

void registerBanquetWindows() {}

}  // namespace hotel::banquets
