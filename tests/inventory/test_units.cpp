// The unit arithmetic both entry forms and their saves use.

#include "inventory/stockunits.h"
#include "support/readers.h"

#include <gtest/gtest.h>

using namespace hotel;
using namespace hotel::inventory;
using hotel::test::amount;

namespace {
}  // namespace

// Checks the decimal arithmetic and the reading of entry boxes without a database. lineValues
// turns quantity, price and recipe quantity into a line's figures, and ledgerAfter joins such a
// line to the ledger. Results are compared as text, so a digit too many shows as well as a wrong
// value.
TEST(StockUnits, RecipeUnitPriceHasThreeDecimalsHalvesToEven)
{
    struct Case {
        const char* price;
        const char* rq;
        const char* expected;
    };
    // 0.0025 lies halfway and goes down to the even 0.002, where rounding halves up would give
    // 0.003; 0.0035 goes up to 0.004.
    for (const Case& c : {Case{"1500", "750", "2"}, Case{"100", "3", "33.333"}, Case{"1", "8", "0.125"},
                          Case{"250", "1000", "0.25"}, Case{"1650", "750", "2.2"}, Case{"0.0025", "1", "0.002"},
                          Case{"0.0035", "1", "0.004"}, Case{"2", "3", "0.667"}}) {
        const LineValues v = lineValues(amount("1"), amount(c.price), amount(c.rq));
        ASSERT_TRUE(v.rUnitPrice.has_value()) << c.price;
        EXPECT_EQ(v.rUnitPrice->toString(), QString::fromLatin1(c.expected)) << c.price << " / " << c.rq;
    }
}

TEST(StockUnits, ProductsAreUnroundedAndZeroRecipeQuantityHasNoPrice)
{
    LineValues v = lineValues(amount("4"), amount("1500"), amount("750"));
    EXPECT_EQ(v.totalPrice.toString(), "6000");
    EXPECT_EQ(v.rtQuantity.toString(), "3000");
    // entry 10 x 3, then 5; rq 4
    EXPECT_EQ(lineValues(amount("3"), amount("10"), Money()).totalPrice.toString(), "30");
    v = lineValues(amount("5"), amount("10"), amount("4"));
    EXPECT_EQ(v.totalPrice.toString(), "50");
    EXPECT_EQ(v.rUnitPrice->toString(), "2.5");
    EXPECT_EQ(v.rtQuantity.toString(), "20");
    EXPECT_EQ(lineValues(amount("4"), amount("12.5"), amount("1")).totalPrice.toString(), "50");
    EXPECT_EQ(lineValues(amount("10"), amount("1"), amount("1000")).rtQuantity.toString(), "10000");
    // Dividing by a zero recipe quantity has no answer, so the price is left empty, not 0. The
    // total above is still worked out.
    EXPECT_FALSE(lineValues(amount("4"), amount("1500"), Money()).rUnitPrice.has_value());
}

TEST(StockUnits, LedgerTakesThePlainMeanAndAddsTheLine)
{
    struct Case {
        const char* ledger;
        const char* line;
        const char* mean;
    };
    // The mean is rounded the same way: 0.125 and 0 give 0.0625, stored as 0.062, while 2.007 and
    // 0 give 1.0035, stored as 1.004.
    for (const Case& c : {Case{"2", "2.2", "2.1"}, Case{"0.125", "0", "0.062"}, Case{"2.007", "0", "1.004"},
                          Case{"0.2", "0.3", "0.25"}}) {
        LineValues line;
        line.rUnitPrice = amount(c.line);
        EXPECT_EQ(ledgerAfter({amount(c.ledger), Money(), Money()}, line).rUnitPrice.toString(), QString::fromLatin1(c.mean))
            << c.ledger << " and " << c.line;
    }
    LineValues line;
    line.rUnitPrice = amount("0.05");
    line.rtQuantity = amount("10000");
    line.totalPrice = amount("50");
    // The ledger's fields are price, quantity and value, in that order: 5000 + 10000 and 1000 +
    // 50.
    const LedgerValues after = ledgerAfter({amount("0.2"), amount("5000"), amount("1000")}, line);
    EXPECT_EQ(after.rtQuantity.toString(), "15000");
    EXPECT_EQ(after.totalPrice.toString(), "1050");
}

TEST(StockUnits, BoxNumbersAreCheckedAndBounded)
{
    EXPECT_EQ(boxNumber("12.5")->toString(), "12.5");
    // Signs, exponents and trailing letters are refused, and so is a number beyond the upper
    // bound.
    for (const char* bad : {"", "abc", "1e3", "-2", "1000000000.5", "12x"})
        EXPECT_FALSE(boxNumber(QString::fromLatin1(bad)).has_value()) << bad;
    // boxValue reads an empty box as zero, where boxNumber gives no value.
    EXPECT_TRUE(boxValue("").isZero());
}
