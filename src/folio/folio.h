#pragma once
// The folio posting subsystem's registration: its tables. The windows
// register themselves through registerFolioWindows (windows/foliowindows.h).

namespace hotel {

void registerFolio();

}  // namespace hotel
