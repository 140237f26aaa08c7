/*
 * Hands the registration on to the schema, which holds the tables.
 */
#include "exchange.h"

#include "exchangeschema.h"

namespace hotel::exchange {

void registerExchange() { registerExchangeSchema(); }

}  // namespace hotel::exchange
