#pragma once
// The laundry and minibar desk's tables: the catalogue Menu_HK, the order
// lines salesHK, the bill header tblDiscountHK, the printable lines
// SalesSubHK, the discount inputs AllHKDiscount and the settled bills billHK.
// A module of its own ("laundry").

namespace hotel::laundry {
void registerLaundrySchema();
}
