// The booking form's rate arithmetic and the rate texts of its prints, on
// plain values.
#include "reservations/bookingrates.h"
#include "core/cardnumber.h"
#include "support/readers.h"

#include <gtest/gtest.h>

using namespace hotel;
using namespace hotel::reservations;
using hotel::test::amount;

namespace {

}  // namespace

TEST(BookingRates, RackRateFollowsTheAdults)
{
    struct Case {
        double adults;
        const char* rack;
    } cases[] = {{1, "5000"}, {2, "6000"}, {3, "6000"}, {0, "5000"}, {-1, "5000"}, {1.5, "6000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adults);
        EXPECT_EQ(rackRateByAdults(amount("5000"), amount("6000"), c.adults), amount(c.rack));
    }
}

// A rent typed against the rack rate, and a discount amount typed.
TEST(BookingRates, RentAndDiscountTypedKeepTheBoxesInStep)
{
    struct Case {
        const char *rent, *rack, *wantRent, *wantPct, *wantDiscount;
    } rent[] = {
        {"85", "100", "85", "15", "15.00"},
        {"100", "100", "100", "0", "0"},
        {"100.5", "100.5", "100", "0", "0"},       // equal: rounded to the whole Taka, half to even
        {"5400", "6000", "5400", "10", "600.00"},
        {"4999.999", "5000", "5000", "0", "0.00"},
        {"70", "0", "70", "0", "0"},               // no rack rate: no division
        // The percentage through the money format: 0.005 is 0.01, a half away from zero.
        {"199.99", "200", "199.99", "0.01", "0.01"},
        // 0.01 x 100 / 199.99 = 0.0050002... and 0.01 x 100 / 200.01 = 0.0049997...: rounded once
        // from the exact figure, never from its millionths (0.005000 both).
        {"199.98", "199.99", "199.98", "0.01", "0.01"},
        {"200", "200.01", "200", "0", "0.01"},
    };
    for (const Case& c : rent) {
        SCOPED_TRACE(c.rent);
        const RentBoxes b = rentTyped(amount(c.rent), amount(c.rack));
        EXPECT_EQ(b.rent, c.wantRent);
        EXPECT_EQ(b.percentage, c.wantPct);
        EXPECT_EQ(b.discount, c.wantDiscount);
    }

    bool unchanged = true;
    RentBoxes b = discountTyped(amount("120"), amount("30"), amount("120"), &unchanged);
    EXPECT_FALSE(unchanged);
    EXPECT_EQ(b.rent, "90");
    EXPECT_EQ(b.percentage, "25");
    EXPECT_EQ(b.discount, "30");
    discountTyped(amount("90"), amount("30"), amount("120"), &unchanged);
    EXPECT_TRUE(unchanged);
    // A rack rate of 0: the percentage is 0, nothing is divided by it.
    b = discountTyped(amount("50"), amount("10"), amount("0"), &unchanged);
    EXPECT_EQ(b.rent, "-10");
    EXPECT_EQ(b.percentage, "0");
    // 0.01 x 100 / 199.99 = 0.0050002..., half to even from the exact figure: 0.01.
    b = discountTyped(amount("199.99"), amount("0.01"), amount("199.99"), &unchanged);
    EXPECT_EQ(b.rent, "199.98");
    EXPECT_EQ(b.percentage, "0.01");
}

TEST(BookingRates, PercentageLeftAndAdultsClickedDeriveTheRent)
{
    RentBoxes b = percentageLeft("10", amount("1"), amount("6000"));
    EXPECT_EQ(b.rent, "5400");
    EXPECT_EQ(b.discount, "600");
    b = percentageLeft("10", amount("1"), amount("5000"));
    EXPECT_EQ(b.rent, "4500");
    EXPECT_EQ(b.discount, "500");
    b = percentageLeft("12.345", amount("1"), amount("99.99"));  // rounded to the poisa, half to even
    EXPECT_EQ(b.discount, "12.34");
    EXPECT_EQ(b.rent, "87.65");
    // 12.504167 % of 120 is 15.0050004, past the half, and the rent
    // 104.9949996 short of it, though their millionths (15.005 and 104.995)
    // are on them.
    b = percentageLeft("12.504167", amount("1"), amount("120"));
    EXPECT_EQ(b.discount, "15.01");
    EXPECT_EQ(b.rent, "104.99");
    b = adultsClicked(amount("12.504167"), amount("120"));
    EXPECT_EQ(b.discount, "15.01");
    EXPECT_EQ(b.rent, "104.99");
    b = percentageLeft("abc", amount("1"), amount("5000"));
    EXPECT_EQ(b.rent, "5000");
    EXPECT_EQ(b.discount, "0");
    b = percentageLeft("", amount("4500.456"), amount("5000"));
    EXPECT_EQ(b.rent, "4500.46");
    EXPECT_EQ(b.percentage, "0");
    EXPECT_EQ(b.discount, "0");

    b = adultsClicked(amount("10"), amount("6000"));
    EXPECT_EQ(b.rent, "5400");
    EXPECT_EQ(b.discount, "600");
    b = adultsClicked(amount("0"), amount("6000"));
    EXPECT_EQ(b.rent, "6000");
    EXPECT_EQ(b.percentage, "0");
}

TEST(BookingRates, SegregationDividesAgainAtEachPress)
{
    EXPECT_EQ(segregated(amount("1265")), "1000.00");
    EXPECT_EQ(segregated(amount("1000")), "790.51");
    EXPECT_EQ(segregated(amount("2530")), "2000.00");
    EXPECT_EQ(segregated(amount("0")), "0.00");
    // The money format's half goes away from zero: 0.158125 / 1.265 is 0.125.
    EXPECT_EQ(segregated(amount("0.158125")), "0.13");
    EXPECT_EQ(segregated(*Money::parse(segregated(amount("1265")))), "790.51");
}

TEST(BookingRates, LetterAndCardTexts)
{
    struct Marks {
        const char *service, *vat, *marks;
    } marks[] = {{"0", "0", ""}, {"10", "15", " ++"}, {"10", "0", " +"}, {"0", "15", " +"}};
    for (const Marks& c : marks) {
        SCOPED_TRACE(c.service);
        EXPECT_EQ(plusMarks(amount(c.service), amount(c.vat)), c.marks);
    }
    EXPECT_EQ(letterRateText(amount("50"), amount("84.5"), amount("10"), amount("15")), "BDT  4225 ++");
    EXPECT_EQ(letterRateText(amount("50.25"), amount("84.5"), amount("0"), amount("0")), "BDT  4246.12");  // 4246.125, half to even
    EXPECT_EQ(serviceVatSentence(amount("10"), amount("15")), "(Additional 10% service charge and 15% VAT will be added)");
    EXPECT_EQ(serviceVatSentence(amount("0"), amount("0")), "(Additional 0% service charge and 0% VAT will be added)");
    EXPECT_EQ(cardRateText(amount("100"), amount("10"), amount("15")), "USD  100 ++");
    EXPECT_EQ(cardAmountText(amount("100"), amount("110.5"), amount("10"), amount("15")), "BDT  11050 ++");
    EXPECT_EQ(personsText(2, 1, 0), "3");
    EXPECT_EQ(maskedCardNumber("4111111111111234"), "************1234");
    EXPECT_EQ(maskedCardNumber("123"), "123");
}
