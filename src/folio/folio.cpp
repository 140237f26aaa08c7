/*
 * Forwards the program's registration call to the folio's schema.
 */
#include "folio.h"

#include "folioschema.h"

namespace hotel {

void registerFolio() { folio::registerFolioSchema(); }

}  // namespace hotel
