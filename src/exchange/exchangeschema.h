#pragma once
// The tables of the foreign exchange desk: the currency master Currency and
// the exchange records CurrencyEntry (one row per save of a slip, up to three
// currency lines each). One schema module, "exchange".

namespace hotel::exchange {
void registerExchangeSchema();
}
