// The line total the counter desks work out themselves (the laundry, the
// gift shop and the SPA): rate times quantity to the poisa, an exact half to
// the even poisa, as each rounds every other figure of its bill; the
// restaurants' own keeps its halves up.

#include "giftshop/giftshop.h"
#include "laundry/laundry.h"
#include "pos/billguard.h"
#include "spa/spa.h"

#include <gtest/gtest.h>

#include <functional>

using namespace hotel;

TEST(CounterDeskLineTotals, AreRoundedHalfToEvenAtEveryCounterDesk)
{
    const std::pair<const char*, std::function<Money(Money, Money)>> desks[] = {
        {"laundry", laundry::lineTotal}, {"gift shop", giftshop::lineTotal}, {"SPA", spa::lineTotal}};
    struct Case {
        const char *quantity, *rate, *total;
    } const cases[] = {
        {"1.5", "12.31", "18.46"},    // 18.465: the even poisa below
        {"1.5", "12.33", "18.50"},    // 18.495: the even poisa above
        {"1.5", "333.33", "500.00"},  // 499.995
        {"2", "12.31", "24.62"},      // exact
        {"0.5", "0.05", "0.02"},      // 0.025
        {"14999.999", "0.000001", "0.01"},  // 0.014999999: short of the half
    };
    for (const auto& [desk, total] : desks)
        for (const Case& c : cases)
            EXPECT_EQ(total(*Money::parse(c.quantity), *Money::parse(c.rate)), *Money::parse(c.total))
                << desk << ": " << c.quantity << " x " << c.rate;
    // The restaurants' line total, which these desks no longer share.
    EXPECT_EQ(pos::lineTotal(*Money::parse("1.5"), *Money::parse("12.31")), *Money::parse("18.47"));
    // 0.004999999 is short of the half away from zero too.
    EXPECT_EQ(pos::lineTotal(*Money::parse("4999.999"), *Money::parse("0.000001")), Money());
}
