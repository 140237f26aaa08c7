/*
 * Forwards to the schema registration, so callers need not include its header.
 */
#include "frontoffice.h"

#include "frontofficeschema.h"

namespace hotel {

void registerFrontOffice() { registerFrontOfficeSchema(); }

}  // namespace hotel
