#include "frontoffice.h"

namespace hotel {

void registerFrontOffice()
{
}

}  // namespace hotel
