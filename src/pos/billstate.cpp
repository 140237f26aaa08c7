#include "billstate.h"

namespace hotel::pos {

Money lineDiscount(Money gross, Money pct) { return percent(gross, pct, 0, kPatternRule); }

void BillState::applyLines(Money foodGross, Money beverageGross, Money foodPct, Money beveragePct)
{
    FoodGross = foodGross;
    BeverageGross = beverageGross;
    FoodDiscount = lineDiscount(foodGross, foodPct);
    BeverageDiscount = lineDiscount(beverageGross, beveragePct);
    BillGross = FoodGross + BeverageGross;
    BillDiscount = FoodDiscount + BeverageDiscount;
    BillNet = BillGross - BillDiscount;
}

void BillState::serVat(const Desk& desk, Money discountPercentSum)
{
    const int decimals = desk.bills.decimals;
    const Rounding half = desk.bills.chargesHalf;
    BillServiceAmt = percent(BillNet, SerPercent, decimals, half);
    BillVatAmt = percent(BillNet + BillServiceAmt, VatPercent, decimals, half);
    BillSubTotal = BillNet + BillServiceAmt;
    BillGrandTotal = BillSubTotal + BillVatAmt;
    // A discount on a zero gross has no rate to show; it never divides by it.
    if (discountPercentSum.isZero() || BillGross.isZero())
        DiscountRate = Money();
    else
        DiscountRate = (BillDiscount * 100).dividedBy(BillGross, 2, kRoundRule);
}

void BillState::dropServiceAndVat()
{
    SerPercent = Money();
    VatPercent = Money();
}

DiscountPercent discountAmountToPercent(Money amount, Money foodGross)
{
    DiscountPercent r;
    if (foodGross.isZero()) {
        r.kind = DiscountPercent::NoGross;
        return r;
    }
    if (amount.isNegative() || amount > foodGross) {
        r.kind = DiscountPercent::Refused;
        return r;
    }
    // Shown through the money pattern, so a half of the poisa goes away
    // from zero: 1 of 800 is 0.13 %.
    r.percent = (amount * 100).dividedBy(foodGross, 2, kPatternRule);
    return r;
}

bool isValidPercent(Money pct) { return !pct.isNegative() && pct <= Money::fromTaka(100); }

// A desk of whole Taka rounds its service charge and VAT, not the net: a
// net with poisa keeps them in the payable, and the box shows the figure the
// bill was priced at (1264.5), never a rounded one the settlement would find
// is not the bill's.
QString formatBillAmount(const Desk& d, Money v) { return d.bills.decimals == 0 ? v.toString() : FormatMoney(v); }

}  // namespace hotel::pos
