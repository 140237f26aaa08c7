#include "billstate.h"

namespace hotel::outlets {

Money lineDiscount(Money gross, Money pct) { return percent(gross, pct).roundHalfUpToTaka(); }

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

void BillState::serVat(Money discountPercentSum, int decimals)
{
    const Rounding mode = decimals == 0 ? Rounding::HalfAwayFromZero : Rounding::HalfEven;
    BillServiceAmt = percent(BillNet, SerPercent).round(decimals, mode);
    BillVatAmt = percent(BillNet + BillServiceAmt, VatPercent).round(decimals, mode);
    BillSubTotal = BillNet + BillServiceAmt;
    BillGrandTotal = BillSubTotal + BillVatAmt;
    // A discount on a zero gross has no rate to show; it never divides by it.
    if (discountPercentSum.isZero() || BillGross.isZero())
        DiscountRate = Money();
    else
        DiscountRate = (BillDiscount * 100).dividedBy(BillGross, Rounding::HalfEven).roundToPoisa();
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
    r.percent = (amount * 100).dividedBy(foodGross, Rounding::HalfEven).roundToPoisa();
    return r;
}

bool isValidPercent(Money pct) { return !pct.isNegative() && pct <= Money::fromTaka(100); }

namespace {

struct TypeDigit {
    const char* type;
    char digit;
};
// The one table of order types with a code; the meal chooser and the
// settlement both read it.
const TypeDigit kTypes[] = {{"RESTAURANT", '1'}, {"ROOM SERVICE", '2'}, {"MINIBAR", '3'},
                            {"TAKEAWAY", '4'},   {"BANQUET", '5'},      {"CONFERENCE", '6'}};

}  // namespace

std::optional<QString> serviceCode(const QString& orderType, const QString& meal)
{
    const int m = mealPeriods().indexOf(meal);
    if (m < 0)
        return std::nullopt;
    for (const TypeDigit& t : kTypes)
        if (orderType == QLatin1String(t.type))
            return QStringLiteral("S") + meal.at(0) + QStringLiteral("A0") + QLatin1Char(t.digit);
    return std::nullopt;
}

QString orderTypeText(const QString& orderType, const QString& meal)
{
    return orderType + QLatin1Char('(') + meal + QLatin1Char(')');
}

bool isBuffetOrder(const Outlet& o, const QString& orderTypeText)
{
    return o.buffets && !o.buffets->orderType.isEmpty() && orderTypeText.startsWith(o.buffets->orderType);
}

QString settledServiceCode(const Outlet& o, const QString& text)
{
    if (isBuffetOrder(o, text))
        return o.buffets->serviceCode;
    if (text.endsWith(QLatin1Char(')'))) {
        const int open = text.lastIndexOf(QLatin1Char('('));
        if (open > 0) {
            const std::optional<QString> code =
                serviceCode(text.left(open), text.mid(open + 1, text.size() - open - 2));
            if (code)
                return *code;
        }
    }
    return o.defaultServiceCode;
}

QString billTitle(const Outlet& o, const QString& text)
{
    for (const pos::Bills::Title& t : o.bills.titles)
        if (text.startsWith(t.prefix))
            return t.title;
    return o.bills.titleOther;
}

QString settledBillTitle(const Outlet& o, const QString& text)
{
    for (const pos::Bills::Title& t : o.bills.titles)
        if (text.startsWith(t.prefix))
            return t.title;
    return o.bills.settledTitleOther;
}

QString postedBillTitle(const Outlet& o, const QString& text)
{
    return isBuffetOrder(o, text) ? o.buffets->postedTitle : o.postings.postedTitle;
}

QString formatBillAmount(const Outlet& o, Money v) { return o.bills.decimals == 0 ? FormatWhole(v) : FormatMoney(v); }

}  // namespace hotel::outlets
