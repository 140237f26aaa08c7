#pragma once
// The arithmetic of a desk's bill, on plain values: the two line groups'
// discounts, the nine totals, service charge and VAT, the overall discount
// rate and a discount amount turned into a percentage. The order windows,
// the bill tabs, the previews and the settlement all work from one
// BillState; tests drive it without a window.
//
//     BillState b;
//     b.applyLines(foodGross, beverageGross, foodPct, beveragePct);   // the bill lines' totals
//     b.SerPercent = 10; b.VatPercent = 15;
//     b.serVat(desk);                                                  // 100.00, 165.00, 1265.00 on 1000
//
// Logic only.

#include "desk.h"
#include "core/money.h"

#include <QString>

namespace hotel::pos {

struct BillState {
    // ---- from the bill's lines (gross of the FOOD and the BEVERAGE lines)
    Money FoodGross;
    Money BeverageGross;
    Money FoodDiscount;       // FoodGross x food % / 100, to the whole Taka (a half away from zero)
    Money BeverageDiscount;   // likewise
    Money BillGross;          // FoodGross + BeverageGross
    Money BillDiscount;       // FoodDiscount + BeverageDiscount
    Money BillNet;            // BillGross - BillDiscount
    // ---- service charge and VAT
    Money SerPercent;         // typed on the bill, or the stay's
    Money VatPercent;
    Money BillServiceAmt;     // BillNet x SerPercent / 100, to the poisa (or the desk's whole Taka)
    Money BillVatAmt;         // (BillNet + BillServiceAmt) x VatPercent / 100, likewise
    Money BillSubTotal;       // BillNet + BillServiceAmt
    Money BillGrandTotal;     // BillNet + BillServiceAmt + BillVatAmt
    Money DiscountRate;       // BillDiscount x 100 / BillGross, to two places

    // The line totals and percentages in; the discounts, gross and net out.
    // Service, VAT and the rate are left for serVat.
    void applyLines(Money foodGross, Money beverageGross, Money foodPct, Money beveragePct);
    // Service charge, VAT, sub-total, grand total and the discount rate from
    // BillNet and the two percentages. `discountPercentSum` is food % +
    // beverage %: 0 gives a rate of 0, as does a gross of 0. The desk says
    // to how many places the service charge and VAT go and how a half goes
    // (Bills::decimals, Bills::chargesHalf).
    void serVat(const Desk& desk, Money discountPercentSum = Money());
    // Complimentary and house-use bills carry no service charge and no VAT.
    void dropServiceAndVat();
};

// The whole-Taka discount of a gross at a percentage (62.5 gives 63).
Money lineDiscount(Money gross, Money pct);

// A discount amount as the food percentage it is of the food gross, to two
// places. nullopt when the gross is 0 (the percentage stays as it was);
// Refused when the amount is above the gross (over 100 %) or negative.
struct DiscountPercent {
    enum Kind { Done, NoGross, Refused };
    Kind kind = Done;
    Money percent;
};
DiscountPercent discountAmountToPercent(Money amount, Money foodGross);
// A typed percentage: 0 to 100.
bool isValidPercent(Money pct);

// An amount as the desk's bills show it: two places, or (a desk of whole
// Taka) as plain decimal text, so a payable whose net has poisa shows them.
QString formatBillAmount(const Desk& d, Money v);

}  // namespace hotel::pos
