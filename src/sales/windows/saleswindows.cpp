#include "saleswindows.h"

#include "common/forms.h"

namespace hotel::sales {

void registerSalesWindows() {}

}  // namespace hotel::sales
