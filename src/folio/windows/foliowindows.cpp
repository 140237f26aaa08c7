#include "foliowindows.h"

#include "common/forms.h"

namespace hotel {

void registerFolioWindows() {}

}  // namespace hotel
