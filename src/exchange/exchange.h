#pragma once
// Registers the foreign exchange desk's tables (the logic half of the
// folder; the windows register themselves through registerExchangeWindows).

namespace hotel::exchange {
void registerExchange();
}
