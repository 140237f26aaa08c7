#pragma once
// The gift shop's tables and views, a module of its own ("giftshop"): the
// order lines salesGF (25 columns in stored order, then the line key), the
// printable lines SalesSubGF, the discount inputs AllDiscountGF, the bill
// header tblDiscountGF, the settled bills billGF, the charge-to list's
// excluded accounts, and the report views over them. Registered after the
// revenue statements, whose first version leaves an empty vwAllSalesGFTips
// for this module to replace.

namespace hotel::giftshop {

void registerGiftShopSchema();

}  // namespace hotel::giftshop
