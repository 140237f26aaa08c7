#pragma once
// Registers the guest windows: the profile, the past-guest search, the
// membership types and the guest directory (their tables register through
// profileschema.h).

namespace hotel::frontoffice {
void registerGuestProfileWindows();
}
