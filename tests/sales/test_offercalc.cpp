/*
 * Checks the discount arithmetic of an offer, whose percent, amount, new rate and Taka boxes are
 * recomputed from whichever one was typed. One loop copies each case's typed boxes, calls the
 * function for the box left and compares the results as text. Smaller tests pin rounding,
 * fromAmount's return value, loading for change and number reading.
 */
#include "salesfixture.h"

#include "sales/offers.h"
#include "support/readers.h"

#include <optional>

using namespace hotel;
using namespace hotel::sales;
using hotel::test::amount;

namespace {

enum class Left { Percent, Amount, NewRate, Taka };

struct Case {
    const char* what;
    Left left;
    std::optional<Money> rack;  // the type's rate; nullopt: no type row
    // The rack rate as text, kept apart from rack because a case may have no type row and still
    // show 100; fromAmount is given this one alone, fromPercent both.
    const char* rackShown;
    const char* dollar;
    OfferBoxes typed;
    // The whole state afterwards, including boxes the call must leave alone: where a typed Taka of
    // "1" is expected back, it shows that Taka was not recomputed.
    OfferBoxes expected;
};

}  // namespace

// The four boxes follow whichever the user typed; a rack rate of 100 US$ at
// 80 Taka per US$ unless said otherwise.
TEST(OfferArithmetic, WhicheverBoxIsTypedTheOthersFollow)
{
    // Forwards, 10 % of 100 leaves 90, and 90 x 80 gives 7200; backwards, 6000 / 80 is 75, so 25
    // is off. Without a type row the boxes stay as typed. With a dollar rate of 0 a typed Taka
    // figure changes nothing, while a typed percent still fills amount and new rate and sets Taka
    // to 0.
    const Case cases[] = {
        {"percent 10", Left::Percent, amount("100"), "100", "80", {"10", "", "", "8000"}, {"10", "10", "90", "7200"}},
        {"amount 15", Left::Amount, amount("100"), "100", "80", {"", "15", "", "8000"}, {"15", "15", "85", "6800"}},
        {"new rate 85", Left::NewRate, amount("100"), "100", "80", {"", "", "85", "8000"}, {"15", "15", "85", "6800"}},
        {"Taka 6000", Left::Taka, amount("100"), "100", "80", {"", "", "", "6000"}, {"25", "25", "75", "6000"}},
        {"empty percent", Left::Percent, amount("100"), "100", "80", {"", "7", "93", "8000"}, {"0", "0", "100", "8000"}},
        {"amount that agrees", Left::Amount, amount("100"), "100", "80", {"3", "10", "90", "1"}, {"3", "10", "90", "1"}},
        {"percent to two places", Left::Percent, amount("84.5"), "84.5", "81", {"12.5", "", "", ""},
         {"12.5", "10.56", "73.94", "5989"}},
        // 12.504167 % of 120 is 15.0050004, past the half, and the new rate
        // 104.9949996 short of it, though their millionths (15.005 and
        // 104.995) are on them; 104.99 x 80 is 8399.2.
        {"percent a hair past a half", Left::Percent, amount("120"), "120", "80", {"12.504167", "", "", ""},
         {"12.504167", "15.01", "104.99", "8399"}},
        {"Taka of the full rack", Left::Taka, amount("84.5"), "84.5", "80", {"5", "1", "2", "6760"}, {"0", "0", "84.5", "6760"}},
        {"new rate equal to rack", Left::NewRate, amount("100"), "100", "80", {"9", "9", "100", "1"}, {"0", "0", "100", "1"}},
        {"no type row: percent", Left::Percent, std::nullopt, "100", "80", {"10", "", "", "1"}, {"10", "", "", "1"}},
        {"no type row: new rate", Left::NewRate, std::nullopt, "100", "80", {"", "", "85", "1"}, {"", "", "85", "1"}},
        {"no type row: Taka", Left::Taka, std::nullopt, "100", "80", {"", "", "", "6000"}, {"", "", "", "6000"}},
        {"rack 0: amount", Left::Amount, amount("0"), "0", "80", {"5", "15", "7", "1"}, {"0", "0", "7", "1"}},
        {"rack 0: new rate", Left::NewRate, amount("0"), "0", "80", {"5", "5", "7", "1"}, {"0", "0", "0", "1"}},
        {"rack 0: Taka", Left::Taka, amount("0"), "0", "80", {"5", "5", "7", "100"}, {"0", "0", "7", "100"}},
        {"no dollar rate: Taka", Left::Taka, amount("100"), "100", "0", {"5", "5", "95", "6000"}, {"5", "5", "95", "6000"}},
        {"no dollar rate: percent", Left::Percent, amount("100"), "100", "0", {"10", "", "", "1"}, {"10", "10", "90", "0"}},
        {"a box read whole: 10 % is no number", Left::Percent, amount("100"), "100", "80", {"10 %", "", "", ""},
         {"10 %", "0", "100", "8000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OfferBoxes b = c.typed;
        switch (c.left) {
        case Left::Percent: fromPercent(b, c.rack, amount(c.rackShown), amount(c.dollar)); break;
        case Left::Amount: fromAmount(b, amount(c.rackShown), amount(c.dollar)); break;
        case Left::NewRate: fromNewRate(b, c.rack, amount(c.dollar)); break;
        case Left::Taka: fromTaka(b, c.rack, amount(c.dollar)); break;
        }
        EXPECT_EQ(b.percent, c.expected.percent);
        EXPECT_EQ(b.amount, c.expected.amount);
        EXPECT_EQ(b.newRate, c.expected.newRate);
        EXPECT_EQ(b.taka, c.expected.taka);
    }
}

TEST(OfferArithmetic, TakaRatesRoundHalvesToTheEvenTaka)
{
    EXPECT_EQ(rackInTaka(amount("100"), amount("80")), "8000");
    // This product falls to 6844 and the next climbs to 6926, so rounding halves always up or
    // always down would fail one of the two.
    EXPECT_EQ(rackInTaka(amount("84.5"), amount("81")), "6844");  // 6844.5
    EXPECT_EQ(rackInTaka(amount("85.5"), amount("81")), "6926");  // 6925.5
    EXPECT_EQ(rackInTaka(amount("84.5"), amount("0")), "0");
    // 6747.4999995: short of the half, though its millionths (6747.5) are on it.
    EXPECT_EQ(rackInTaka(amount("84.5"), amount("79.852071")), "6747");
}

TEST(OfferArithmetic, AnAgreeingAmountMovesOnWithoutComputing)
{
    // True means the amount already equals rack less new rate, 100 - 90 = 10, and the boxes stay;
    // in c the new rate is empty, so 15 does not agree, the other boxes are computed and false
    // comes back.
    OfferBoxes b{"3", "10", "90", "1"};
    EXPECT_TRUE(fromAmount(b, amount("100"), amount("80")));
    OfferBoxes c{"", "15", "", "8000"};
    EXPECT_FALSE(fromAmount(c, amount("100"), amount("80")));
}

TEST(OfferArithmetic, AnOfferLoadedForChangeTakesItsRateFromTheAmount)
{
    OfferBoxes b{"15", "15", "", ""};
    forEdit(b, amount("100"), amount("80"));
    EXPECT_EQ(b.newRate, "85");
    EXPECT_EQ(b.taka, "6800");
}

TEST(OfferArithmetic, ABoxThatIsNoNumberOrTooLargeForAnAmountCountsAsNothing)
{
    // Unreadable or oversized text gives a default Money instead of an error; one trailing letter
    // spoils the whole box, but blanks around a number are accepted.
    EXPECT_EQ(boxNumber("99999999999999999999"), Money());
    EXPECT_EQ(boxNumber("abc"), Money());
    EXPECT_EQ(boxNumber(" 12.5x"), Money());
    EXPECT_EQ(boxNumber(" 12.5 "), amount("12.5"));
}
