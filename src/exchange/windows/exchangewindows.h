#pragma once
// Registers the foreign exchange desk's windows by the names menus and links use.

namespace hotel::exchange {
void registerExchangeWindows();
}
