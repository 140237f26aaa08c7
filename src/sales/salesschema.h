#pragma once
// The tables and views of sales and marketing: the company contacts, the sales
// calls, the six day sheets, the company-list work tables and the company
// views the reservation side and the reports read. The company master itself
// (MKTVendors) belongs to the front office and the offers (MKTDiscount) to the
// administration, whose schema modules come first.

namespace hotel::sales {
void registerSalesSchema();
}
