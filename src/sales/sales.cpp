/*
 * Passes the sales module's start-up registration on to registerSalesSchema.
 */
#include "sales.h"

#include "salesschema.h"

namespace hotel::sales {

void registerSales() { registerSalesSchema(); }

}  // namespace hotel::sales
