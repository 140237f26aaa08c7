#pragma once
// Registers the tables and views of sales and marketing (the logic half of
// the folder; the windows register themselves through registerSalesWindows).

namespace hotel::sales {
void registerSales();
}
