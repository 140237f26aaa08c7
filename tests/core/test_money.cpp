/*
 * Pins down an exact money type that counts whole millionths in 64 bits: its arithmetic, rounding,
 * range, texts and its way through the database. Most tests are tables whose amounts are written
 * as text, read by a strict helper and compared as text, so that no double blurs the expected
 * value. The later ones run on a real database, where a fixture writes amounts to a scratch table
 * and reads them back. PostgreSQL must return each amount exactly, while SQLite may lose digits
 * past what a double holds.
 */
#include "core/helpers.h"
#include "core/money.h"
#include "support/testdb.h"

#include <QSqlDatabase>
#include <limits>
#include <ostream>
#include <type_traits>

using namespace hotel;
using hotel::test::DbTest;

namespace {

// Turns a literal in a test into an amount. A refused text throws, so a slip in a table fails the
// test instead of passing as zero.
Money M(const char* text)
{
    std::optional<Money> m = Money::parse(QString::fromLatin1(text));
    if (!m)
        throw std::invalid_argument(std::string("not an amount in the test: ") + text);
    return *m;
}

// The smallest step the type can take, used to go just past either end of the range.
const Money kOneUnit = Money::fromMillionths(1);

// A rate written as a double must not quietly become a whole count (0.15 as 0).
template <typename A, typename B>
concept Multipliable = requires(A a, B b) { a * b; };
// Both orders of the operands are closed to floating types. A fractional factor has to go through
// times, where the rounding can be named.
static_assert(!Multipliable<Money, double> && !Multipliable<float, Money>);
static_assert(Multipliable<Money, int> && Multipliable<qint64, Money>);
// A bare number does not say whether it means Taka, poisa or millionths, so it has to pass through
// a named maker such as fromTaka.
static_assert(!std::is_convertible_v<double, Money> && !std::is_convertible_v<int, Money>);

}  // namespace

// ---- arithmetic

TEST(Money, TenthsAddUpExactlyWhereDoublesDoNot)
{
    // Shows the error in doubles that the next line proves absent from amounts.
    EXPECT_NE(0.1 + 0.2, 0.3);
    EXPECT_EQ(M("0.1") + M("0.2"), M("0.3"));
    EXPECT_EQ((M("0.1") + M("0.2")).toString(), "0.3");
    // A thousand additions of 0.01 would let even a tiny error build up; the sum must be exactly
    // 10.
    Money sum;
    for (int i = 0; i < 1000; ++i)
        sum += M("0.01");
    EXPECT_EQ(sum, Money::fromTaka(10));
    EXPECT_EQ(M("0.3") - M("0.1") - M("0.2"), Money());
    EXPECT_EQ(-M("12.5"), M("-12.5"));
    EXPECT_EQ(M("-12.5").abs(), M("12.5"));
    EXPECT_EQ(M("4500") * 3, Money::fromTaka(13500));
    EXPECT_EQ(3 * M("-0.000001"), Money::fromMillionths(-3));
    EXPECT_LT(M("-0.000001"), Money());
    EXPECT_GT(M("100.000001"), M("100"));
    // A poisa is a hundredth of a Taka, so 12345 of them make 123.45.
    EXPECT_EQ(Money::fromPoisa(12345), M("123.45"));
}

TEST(Money, ServiceChargeAndVatKeepEveryMillionthUntilRoundingIsNamed)
{
    // Four decimals in the rent make 10 % of it need five, 54.99945, which still fits in six
    // places without rounding.
    const Money rent = M("549.9945");
    const Money service = percent(rent, 10);
    EXPECT_EQ(service.toString(), "54.99945");
    // The database text carries all six places, while the plain text drops zeros at the end.
    EXPECT_EQ(service.toSql().toString(), "54.999450");
    // A percentage as an amount, a factor and a ratio are other ways to the same share and must
    // not differ by a millionth.
    EXPECT_EQ(percent(rent, M("10")), service);
    EXPECT_EQ(rent.times(M("0.1")), service);
    EXPECT_EQ(rent.times(10, 100), service);

    // 15 % of 604.99395 is 90.7490925: half a millionth, to the even 2.
    const Money vat = percent(rent + service, 15);
    EXPECT_EQ(vat.toString(), "90.749092");
    EXPECT_EQ(percent(rent + service, 15, Rounding::HalfAwayFromZero).toString(), "90.749093");
    EXPECT_EQ(percent(M("604.99395"), M("12.5")).toString(), "75.624244");  // 75.62424375

    // 549.9945 + 54.99945 + 90.749092 = 695.743042. Only the VAT was rounded on the way, to the
    // millionth, and the sum adds no rounding of its own.
    const Money total = rent + service + vat;
    EXPECT_EQ(total.toString(), "695.743042");
    EXPECT_EQ(FormatMoney(total), "695.74");
    EXPECT_EQ(total.roundToPoisa(), M("695.74"));
}

TEST(Money, QuantitiesRatesAndSharesAreExactOrRoundedAsNamed)
{
    struct Case {
        const char* what;
        // The results are worked out while the table is built, so an exception from one row would
        // end the test before a row is checked.
        Money got;
        const char* expected;
    };
    // Down means toward zero and Up away from it, for either sign: minus a third of 100 is
    // -33.333333 down and -33.333334 up. Where no mode is given, a half goes to the even
    // millionth, so 0.5 times 0.000001 is 0.
    const Case cases[] = {
        {"2.5 nights at 4500", M("4500").times(M("2.5")), "11250"},
        {"38.5 US$ at 117.25", M("38.5").times(M("117.25")), "4514.125"},
        {"a third", M("100").times(1, 3), "33.333333"},
        {"two thirds, half-even", M("100").times(2, 3), "66.666667"},
        {"two thirds, down", M("100").times(2, 3, Rounding::Down), "66.666666"},
        {"a third, up", M("100").times(1, 3, Rounding::Up), "33.333334"},
        {"minus a third, up", M("-100").times(1, 3, Rounding::Up), "-33.333334"},
        {"minus a third, down", M("-100").times(1, 3, Rounding::Down), "-33.333333"},
        {"shared by 3, half-even", M("100").dividedBy(3, Rounding::HalfEven), "33.333333"},
        {"shared by 3, up", M("100").dividedBy(3, Rounding::Up), "33.333334"},
        {"half a millionth, even down", M("0.000001").dividedBy(2, Rounding::HalfEven), "0"},
        {"one and a half millionths, even up", M("0.000003").dividedBy(2, Rounding::HalfEven), "0.000002"},
        {"half a millionth, away", M("-0.000001").dividedBy(2, Rounding::HalfAwayFromZero), "-0.000001"},
        {"shared by -4", M("10").dividedBy(-4, Rounding::HalfEven), "-2.5"},
        {"Taka to US$", M("4514.125").dividedBy(M("117.25"), Rounding::HalfEven), "38.5"},
        {"Taka to US$, inexact", M("4500").dividedBy(M("117.25"), Rounding::HalfEven), "38.379531"},
        {"Taka to US$, down", M("4500").dividedBy(M("117.25"), Rounding::Down), "38.37953"},
        {"a rate below one millionth per Taka", M("0.5").times(M("0.000001")), "0"},
        {"the same, up", M("0.5").times(M("0.000001"), Rounding::Up), "0.000001"},
        {"a negative quantity", M("-2.5").times(M("4500")), "-11250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got.toString(), c.expected);
    }
    // Rounded shares need not add up to the whole: three times 33.333333 is 99.999999. Code that
    // splits an amount has to place the remainder itself.
    EXPECT_NE(M("100").dividedBy(3, Rounding::HalfEven) * 3, M("100"));
}

TEST(Money, AQuotientToFewerPlacesIsRoundedOnceFromItsExactValue)
{
    struct Case {
        const char* what;
        const char* dividend;
        const char* divisor;
        // Places after the point. Below zero they count to the left of it, so -2 rounds to the
        // hundred.
        int decimals;
        Rounding mode;
        const char* expected;
    };
    using R = Rounding;
    // Rounding first to the millionth and then to two places would go wrong in the first rows: 1 /
    // 199.99 would become an exact 0.005 and drop to the even 0, though the true quotient lies
    // above the half and belongs at 0.01.
    const Case cases[] = {
        // 1 / 199.99 = 0.0050002...: past the half, though its millionths (0.005000) are not.
        {"just past a half, even", "1", "199.99", 2, R::HalfEven, "0.01"},
        {"just past a half, away", "1", "199.99", 2, R::HalfAwayFromZero, "0.01"},
        {"just past a half, negative", "-1", "199.99", 2, R::HalfEven, "-0.01"},
        // 1 / 200.01 = 0.0049997...: short of the half, though its millionths (0.005000) are on it.
        {"just short of a half, away", "1", "200.01", 2, R::HalfAwayFromZero, "0"},
        {"just short of a half, negative, away", "-1", "200.01", 2, R::HalfAwayFromZero, "0"},
        {"just short of a half, even", "3", "200.01", 2, R::HalfEven, "0.01"},  // 0.0149992...
        {"an exact half, even down", "1", "8", 2, R::HalfEven, "0.12"},
        {"an exact half, even up", "3", "8", 2, R::HalfEven, "0.38"},
        {"an exact half, away", "1", "8", 2, R::HalfAwayFromZero, "0.13"},
        {"a negative half, even", "-1", "8", 2, R::HalfEven, "-0.12"},
        {"a negative half, away", "-1", "8", 2, R::HalfAwayFromZero, "-0.13"},
        {"a negative divisor, away", "1", "-8", 2, R::HalfAwayFromZero, "-0.13"},
        {"both negative", "-1", "-8", 2, R::HalfAwayFromZero, "0.13"},
        {"to the Taka, half to even", "5", "2", 0, R::HalfEven, "2"},
        {"to the Taka, half away", "5", "2", 0, R::HalfAwayFromZero, "3"},
        {"a third, down", "1", "3", 2, R::Down, "0.33"},
        {"a third, up", "1", "3", 2, R::Up, "0.34"},
        {"minus a third, up", "-1", "3", 2, R::Up, "-0.34"},
        {"to the hundred", "1250", "1", -2, R::HalfEven, "1200"},
        {"to the hundred, away", "1250", "1", -2, R::HalfAwayFromZero, "1300"},
        {"to the millionth, as before", "4500", "117.25", 6, R::HalfEven, "38.379531"},
        {"exact", "4514.125", "117.25", 2, R::HalfEven, "38.5"},
        {"the largest by the smallest step", "9223372036854.775807", "1", 2, R::Down, "9223372036854.77"},
    };
    // Both operands are amounts and the quotient is a plain ratio; its sign follows the two signs,
    // so two negatives give a positive result.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(M(c.dividend).dividedBy(M(c.divisor), c.decimals, c.mode).toString(), c.expected);
    }
    // Three refusals with three exception types: a zero divisor, more places than the type keeps,
    // and a quotient past the range, as halving the divisor doubles the largest amount.
    EXPECT_THROW(M("1").dividedBy(Money(), 2, Rounding::HalfEven), std::domain_error);
    EXPECT_THROW(M("1").dividedBy(M("1"), 7, Rounding::HalfEven), std::invalid_argument);
    EXPECT_THROW(Money::max().dividedBy(M("0.5"), 2, Rounding::HalfEven), std::overflow_error);
}

TEST(Money, AProductToFewerPlacesIsRoundedOnceFromItsExactValue)
{
    struct Case {
        const char* what;
        const char* amount;
        const char* factor;
        int decimals;
        Rounding mode;
        const char* expected;
    };
    using R = Rounding;
    // Two factors of six decimals each can give a product of twelve, so the digits past the sixth
    // must still count when it is rounded. 0.000001 times 14999.999 is 0.014999999, which goes to
    // 0.01, while by way of 0.015 it would go to 0.02.
    const Case cases[] = {
        // 0.014999999: short of the half, though its millionths (0.015000) are on it.
        {"just short of a half, even", "0.000001", "14999.999", 2, R::HalfEven, "0.01"},
        // 0.004999999 likewise.
        {"just short of a half, away", "0.000001", "4999.999", 2, R::HalfAwayFromZero, "0"},
        // 0.0050000005: past the half, though its millionths (0.005000) are on it.
        {"just past a half, even", "0.000001", "5000.0005", 2, R::HalfEven, "0.01"},
        {"an exact half, even down", "0.5", "0.25", 2, R::HalfEven, "0.12"},
        {"an exact half, even up", "1.5", "0.25", 2, R::HalfEven, "0.38"},
        {"an exact half, away", "0.5", "0.25", 2, R::HalfAwayFromZero, "0.13"},
        {"a negative half, even", "-0.5", "0.25", 2, R::HalfEven, "-0.12"},
        {"a negative half, away", "0.5", "-0.25", 2, R::HalfAwayFromZero, "-0.13"},
        {"to the Taka", "62.5", "1", 0, R::HalfEven, "62"},
        {"US$ at the dollar rate", "50", "84.5", 2, R::HalfEven, "4225"},
        {"to the millionth, as before", "1.5", "0.000003", 6, R::HalfEven, "0.000004"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(M(c.amount).times(M(c.factor), c.decimals, c.mode).toString(), c.expected);
    }
    // Seven places are refused even though the product, 1, needs none: the number of places is
    // judged, not the result.
    EXPECT_THROW(M("1").times(M("1"), 7, Rounding::HalfEven), std::invalid_argument);
    EXPECT_THROW(Money::max().times(M("2"), 2, Rounding::HalfEven), std::overflow_error);
}

TEST(Money, APartInItsShareToFewerPlacesIsRoundedOnceFromItsExactValue)
{
    struct Case {
        const char* what;
        const char* amount;
        // The share is a ratio of two whole numbers, so a part such as 1999999 / 4000000 enters
        // without being rounded to a decimal first.
        qint64 numerator;
        qint64 denominator;
        int decimals;
        Rounding mode;
        const char* expected;
    };
    using R = Rounding;
    // The first row would go to 0.01 if it were rounded to 0.005 on the way. The exact half, 100 x
    // 1 / 8 = 12.5, then separates the two rules: 12 to even, 13 away from zero.
    const Case cases[] = {
        // 0.01 x 1999999 / 4000000 is 0.0049999975: short of the half, though
        // its millionths (0.005000) are on it.
        {"just short of a half, away", "0.01", 1999999, 4000000, 2, R::HalfAwayFromZero, "0"},
        // 0.0050000025: past the half, though its millionths are on it.
        {"just past a half, even", "0.01", 2000001, 4000000, 2, R::HalfEven, "0.01"},
        {"an exact half, even", "100", 1, 8, 0, R::HalfEven, "12"},  // 12.5
        {"an exact half, away", "100", 1, 8, 0, R::HalfAwayFromZero, "13"},
        {"a negative half, away", "-100", 1, 8, 0, R::HalfAwayFromZero, "-13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(M(c.amount).times(c.numerator, c.denominator, c.decimals, c.mode).toString(), c.expected);
    }
    // A denominator of zero is refused as a division by zero, apart from the error for too many
    // places below.
    EXPECT_THROW(M("1").times(1, 0, 2, Rounding::HalfEven), std::domain_error);
    EXPECT_THROW(M("1").times(1, 2, 7, Rounding::HalfEven), std::invalid_argument);
}

TEST(Money, AShareToFewerPlacesIsRoundedOnceFromItsExactValue)
{
    struct Case {
        const char* what;
        const char* base;
        const char* pct;
        int decimals;
        Rounding mode;
        const char* expected;
    };
    using R = Rounding;
    // Dividing by 100 adds two decimals to those of base and percentage. 10 % of 1000.149999 is
    // 100.0149999, which must go to 100.01; cut to the millionth first it would be 100.015 and go
    // to the even 100.02.
    const Case cases[] = {
        // 100.0149999: short of the half; its millionths (100.015000) are on it.
        {"10 % just short of a half, even", "1000.149999", "10", 2, R::HalfEven, "100.01"},
        // 0.1249995 (12.5 % of 0.999996): short of the half away from zero too.
        {"12.5 % just short of a half, away", "0.999996", "12.5", 2, R::HalfAwayFromZero, "0.12"},
        // 50 % of 0.010001 is 0.0050005: past the half, up to 0.01.
        {"50 % just past a half, even", "0.010001", "50", 2, R::HalfEven, "0.01"},
        {"an exact half, even down", "0.25", "10", 2, R::HalfEven, "0.02"},  // 0.025
        {"an exact half, away", "0.25", "10", 2, R::HalfAwayFromZero, "0.03"},
        {"a negative half, even", "-0.35", "10", 2, R::HalfEven, "-0.04"},  // -0.035
        {"to the Taka", "125", "50", 0, R::HalfEven, "62"},                  // 62.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(percent(M(c.base), M(c.pct), c.decimals, c.mode).toString(), c.expected);
        const Money whole = M(c.pct);
        // A percentage without a fraction is also put through the overload that takes a whole
        // number: "10" is 10000000 millionths, divided by 1000000 gives 10. A row such as 12.5 has
        // no whole form and skips this.
        if (whole.round(0, R::Down) == whole) {
            EXPECT_EQ(percent(M(c.base), whole.millionths() / 1000000, c.decimals, c.mode).toString(), c.expected);
        }
    }
    EXPECT_THROW(percent(M("1"), 10, 7, Rounding::HalfEven), std::invalid_argument);
}

// ---- rounding

TEST(Money, RoundingFollowsTheNamedRule)
{
    struct Case {
        const char* value;
        int decimals;
        Rounding mode;
        const char* expected;
    };
    using R = Rounding;
    // A half is an exact half only if nothing follows it: 0.125 goes to 0.12 but 0.125001 to 0.13.
    // Up leaves 2.67 alone, as there is nothing to round, and -0.4 becomes 0 without a minus.
    const Case cases[] = {
        {"2.675", 2, R::HalfEven, "2.68"},
        {"0.125", 2, R::HalfEven, "0.12"},
        {"0.135", 2, R::HalfEven, "0.14"},
        {"-0.125", 2, R::HalfEven, "-0.12"},
        {"0.125001", 2, R::HalfEven, "0.13"},
        {"0.125", 2, R::HalfAwayFromZero, "0.13"},
        {"-0.125", 2, R::HalfAwayFromZero, "-0.13"},
        {"0.124999", 2, R::HalfAwayFromZero, "0.12"},
        {"2.679", 2, R::Down, "2.67"},
        {"-2.679", 2, R::Down, "-2.67"},
        {"2.671", 2, R::Up, "2.68"},
        {"-2.671", 2, R::Up, "-2.68"},
        {"2.67", 2, R::Up, "2.67"},
        {"1234.5", 0, R::HalfEven, "1234"},
        {"1235.5", 0, R::HalfEven, "1236"},
        {"1234.5", 0, R::HalfAwayFromZero, "1235"},
        {"-0.4", 0, R::HalfEven, "0"},
        {"1250", -2, R::HalfEven, "1200"},
        {"1350", -2, R::HalfEven, "1400"},
        {"54.99945", 6, R::HalfEven, "54.99945"},
        {"54.99945", 4, R::HalfEven, "54.9994"},
        {"54.99945", 4, R::HalfAwayFromZero, "54.9995"},
        {"9223372036854.775807", 0, R::Down, "9223372036854"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " to " + std::to_string(c.decimals));
        // The optional is opened without a check, so a row's value has to be a readable amount
        // within the range.
        const Money v = *Money::parseRounded(QString::fromLatin1(c.value));
        EXPECT_EQ(v.round(c.decimals, c.mode).toString(), c.expected);
    }
    // The short names hide a rule: roundToPoisa and roundToTaka send a half to the even neighbour,
    // and the HalfUp forms send it away from zero. 0.125 gives 0.12 by the first and 0.13 by the
    // second.
    EXPECT_EQ(M("2.675").roundToPoisa(), M("2.68"));
    EXPECT_EQ(M("0.125").roundToPoisa(), M("0.12"));
    EXPECT_EQ(M("0.125").roundHalfUpToPoisa(), M("0.13"));
    EXPECT_EQ(M("1234.5").roundToTaka(), M("1234"));
    EXPECT_EQ(M("1234.5").roundHalfUpToTaka(), M("1235"));
    EXPECT_THROW(M("1").round(7, Rounding::HalfEven), std::invalid_argument);
    // The places are limited below as well as above: -13 would round to a step of ten billion
    // millions of Taka, more than the type can hold.
    EXPECT_THROW(M("1").round(-13, Rounding::HalfEven), std::invalid_argument);
}

TEST(Money, RoundingAgreesWithTheProgramsRoundingOfTheSameDecimal)
{
    // Several of these doubles lie slightly off the decimal they stand for, such as 0.1 + 0.2.
    // Both routes must take the short decimal, and the results are compared for exact equality,
    // not nearness.
    for (double d : {2.675, 0.125, 0.135, -0.125, 1.005, 1234.5, 1235.5, 54.99945, 99999.995, 0.1 + 0.2}) {
        SCOPED_TRACE(d);
        for (int decimals : {0, 2, 4}) {
            EXPECT_EQ(Money::fromDouble(d).round(decimals, Rounding::HalfEven).toDouble(),
                      RoundHalfEven(d, decimals));
        }
    }
}

// ---- range

TEST(Money, TheLargestFolioWithServiceChargeAndVatStaysInRange)
{
    // With 10 % service and 15 % VAT on top the factor is 1.1 x 1.15 = 1.265, so the total is
    // 1265000000000, well under the limit of about 9.2 million million.
    const Money rent = Money::fromTaka(1'000'000'000'000);  // 10^12 Taka
    const Money service = percent(rent, M("10"));
    const Money vat = percent(rent + service, M("15"));
    const Money total = rent + service + vat;
    EXPECT_EQ(total, Money::fromTaka(1'265'000'000'000));
    EXPECT_EQ(rent.times(M("1.265")), total);
    EXPECT_EQ(percent(M("999999999999.999999"), M("15")).toString(), "150000000000");  // 149999999999.99999985
    // Half a poisa is added to reach the pattern's rounding: 1265000000000.005 shows as .01, with
    // all the groups still in place.
    EXPECT_EQ(FormatMoneyGrouped(total + M("0.005")), "12,65,00,00,00,000.01");
    EXPECT_EQ(rent * 9, Money::fromTaka(9'000'000'000'000));
    EXPECT_EQ(Money::max().toString(), "9223372036854.775807");
    // The range is the same on both sides. The lowest 64-bit count has no positive partner and is
    // left out, so an amount can change its sign without overflowing.
    EXPECT_EQ(Money::min(), -Money::max());
}

TEST(Money, AnythingPastTheRangeIsRefusedNotWrapped)
{
    const Money big = Money::max();
    EXPECT_THROW(big + kOneUnit, std::overflow_error);
    EXPECT_THROW(Money::min() - kOneUnit, std::overflow_error);
    EXPECT_THROW(big * 2, std::overflow_error);
    // 10^13 Taka is 10^19 millionths, just over the 64-bit limit of about 9.22 x 10^18.
    EXPECT_THROW(Money::fromTaka(1'000'000'000'000) * 10, std::overflow_error);
    EXPECT_THROW(big.times(M("1.000001")), std::overflow_error);
    EXPECT_THROW(big.times(3, 2), std::overflow_error);
    EXPECT_THROW(percent(big, 101), std::overflow_error);
    EXPECT_THROW(big.dividedBy(M("0.5"), Rounding::HalfEven), std::overflow_error);
    EXPECT_THROW(big.roundToPoisa(), std::overflow_error);  // .775807 rounds up past the top
    EXPECT_THROW(Money::fromTaka(10'000'000'000'000), std::overflow_error);
    // The count itself fits in 64 bits, but a poisa is 10000 millionths, so the conversion has to
    // check the range too.
    EXPECT_THROW(Money::fromPoisa(std::numeric_limits<qint64>::max()), std::overflow_error);
    EXPECT_THROW(Money::fromMillionths(std::numeric_limits<qint64>::min()), std::overflow_error);
    EXPECT_THROW(Money::fromDouble(1e13), std::overflow_error);
    EXPECT_THROW(Money::fromSql(QStringLiteral("10000000000000.000000")), std::overflow_error);
    // An unsigned number past the signed range must not turn into a negative amount on the way in.
    EXPECT_THROW(Money::fromSql(QVariant::fromValue(std::numeric_limits<qulonglong>::max())), std::overflow_error);
    // Reading a text reports an amount past the range by an empty result, while the makers and the
    // arithmetic throw. Callers of parse need to test the optional, not catch an exception.
    EXPECT_FALSE(Money::parse("10000000000000"));
    // One millionth above the largest amount.
    EXPECT_FALSE(Money::parse("9223372036854.775808"));

    Money m = big;
    EXPECT_THROW(m += kOneUnit, std::overflow_error);
    EXPECT_EQ(m, big);  // a refused step leaves the amount as it was

    // A zero divisor has an error type of its own, whether it comes as a number, an amount or a
    // denominator.
    EXPECT_THROW(M("1").dividedBy(0, Rounding::HalfEven), std::domain_error);
    EXPECT_THROW(M("1").dividedBy(Money(), Rounding::HalfEven), std::domain_error);
    EXPECT_THROW(M("1").times(1, 0), std::domain_error);
    // Still fine just inside the range.
    EXPECT_EQ((big - kOneUnit) + kOneUnit, big);
    // Two counts of millionths multiplied give about 9.2 x 10^24 here, far past 64 bits, although
    // the result fits. The step in between therefore needs more room than the amount itself.
    EXPECT_EQ(big.times(M("1")), big);
    // Division meets the same limit, since the dividend has to be scaled by a million before it is
    // divided.
    EXPECT_EQ(big.dividedBy(M("1"), Rounding::HalfEven), big);
    EXPECT_EQ(FormatMoney(big), "9223372036854.78");  // a text is made even where a value cannot be
}

// ---- texts

TEST(Money, TextsAreReadExactlyOrRefused)
{
    struct Case {
        const char* text;
        const char* expected;  // nullptr: refused
    };
    // Commas may follow either custom, 1,23,456 or 123,456, but not a mixture such as 123,45,678,
    // and the last group must have three digits. Blanks and tabs may surround the number, not
    // stand inside it or after its sign.
    const Case cases[] = {
        {"1,23,456.50", "123456.5"},
        {"123,456.50", "123456.5"},
        {"12,34,56,789", "123456789"},
        {"1,234", "1234"},
        {"-1,23,456.50", "-123456.5"},
        {"-0.125", "-0.125"},
        {" 12 ", "12"},
        {"\t+7.25\t", "7.25"},
        {".5", "0.5"},
        {"5.", "5"},
        {"-0", "0"},
        {"0.000001", "0.000001"},
        {"1.1234560000", "1.123456"},  // zeros past the sixth place change nothing
        {"54.999450", "54.99945"},
        {"9223372036854.775807", "9223372036854.775807"},
        {"-9223372036854.775807", "-9223372036854.775807"},
        {"1.1234567", nullptr},  // a seventh decimal would be lost
        {"0.0000001", nullptr},
        {"1e3", nullptr},
        {"1E3", nullptr},
        {"", nullptr},
        {"   ", nullptr},
        {".", nullptr},
        {"-", nullptr},
        {"--1", nullptr},
        {"- 5", nullptr},
        {"abc", nullptr},
        {"12a", nullptr},
        {"1.2.3", nullptr},
        {"1,2,3", nullptr},
        {"12,34", nullptr},
        {"1,2345", nullptr},
        {"123,45,678", nullptr},
        {",123", nullptr},
        {"123,", nullptr},
        {"1,,234", nullptr},
        {"1.234,5", nullptr},
        {"Tk 5", nullptr},
        {"(5)", nullptr},
        {"1 000", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        // The result is kept as an optional, since for about half the rows the right answer is
        // that there is none.
        const std::optional<Money> m = Money::parse(QString::fromLatin1(c.text));
        if (c.expected) {
            ASSERT_TRUE(m.has_value());
            EXPECT_EQ(m->toString(), c.expected);
        } else {
            EXPECT_FALSE(m.has_value()) << m->toString().toStdString();
        }
    }
    // Qt's own digit test accepts digits of other scripts, so a reader built on it would let these
    // through.
    EXPECT_FALSE(Money::parse(QString::fromUtf8("\xd9\xa1\xd9\xa2")));  // digits of another script
}

TEST(Money, RoundedReadingDropsOnlyThePlacesPastTheMillionth)
{
    // By default a half goes to the even millionth: 1.1234565 stays at ...456, while 1.1234575 on
    // the next line goes up to ...458.
    EXPECT_EQ(Money::parseRounded("1.1234565")->toString(), "1.123456");
    EXPECT_EQ(Money::parseRounded("1.1234575")->toString(), "1.123458");
    // The digits far past the seventh place still count: the trailing 1 lifts the value over the
    // half.
    EXPECT_EQ(Money::parseRounded("1.12345650001")->toString(), "1.123457");
    EXPECT_EQ(Money::parseRounded("1.1234565", Rounding::HalfAwayFromZero)->toString(), "1.123457");
    EXPECT_EQ(Money::parseRounded("-1.1234569", Rounding::Down)->toString(), "-1.123456");
    EXPECT_EQ(Money::parseRounded("0.0000001", Rounding::Up)->toString(), "0.000001");
    // Rounding up must notice a digit as far out as the tenth place.
    EXPECT_EQ(Money::parseRounded("0.0000000001", Rounding::Up)->toString(), "0.000001");
    EXPECT_EQ(Money::parseRounded("-0.0000004")->toString(), "0");
    EXPECT_EQ(Money::parseRounded("1,23,456.505")->toString(), "123456.505");
    EXPECT_FALSE(Money::parseRounded("1e3"));
    // The digit past the millionth is a half after an odd 7, so it would round up to one millionth
    // above the largest amount. That is refused, not held at the limit.
    EXPECT_FALSE(Money::parseRounded("9223372036854.7758075"));
}

TEST(Money, AFormsTextIsReadByTheLeadingNumberRuleExactly)
{
    struct Case {
        const char* text;
        const char* amount;
    };
    // Reading stops at the first character that cannot continue the number, so "1,234" gives 1 and
    // "1e3" gives 1. A text that starts with no number gives zero, and places past the millionth
    // are rounded to even.
    const Case cases[] = {{"4500", "4500"},        {"  12.5 Tk", "12.5"},     {"N/A", "0"},
                          {"", "0"},               {"-0.125", "-0.125"},      {"+7.", "7"},
                          {".5", "0.5"},           {"54.99945", "54.99945"},  {"1.1234565", "1.123456"},
                          {"2.675abc", "2.675"},   {"12.3.4", "12.3"},        {"1e3", "1"},
                          {"1,234", "1"},          {"- 5", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LeadingMoney(QString::fromLatin1(c.text)), M(c.amount));
        // The same number the program's double reader finds, where a double holds it.
        EXPECT_EQ(LeadingMoney(QString::fromLatin1(c.text)).toDouble(),
                  RoundHalfEven(LeadingNumber(QString::fromLatin1(c.text)), 6));
    }
    // Too many digits give the nearest end of the range. Unlike parse, this reader has no way to
    // refuse, so a caller who must reject such an amount has to compare it with the limit.
    EXPECT_EQ(LeadingMoney("99999999999999999999"), Money::max());
    EXPECT_EQ(LeadingMoney("-99999999999999999999"), Money::min());
}

TEST(Money, ShownTextsAreTheProgramsPatternsOfTheExactValue)
{
    struct Case {
        const char* value;
        const char* money;    // FormatMoney
        const char* grouped;  // FormatMoneyGrouped
        const char* whole;    // FormatWholeGrouped
    };
    // Rounding starts from the exact amount and halves go away from zero: 123456.505 shows as
    // 1,23,456.51. A minus is dropped once nothing is left to show, so -0.004 reads 0.00 and
    // -0.125 as a whole number reads 0.
    const Case cases[] = {
        {"0", "0.00", "0.00", "0"},
        {"2.675", "2.68", "2.68", "3"},
        {"0.125", "0.13", "0.13", "0"},
        {"-0.125", "-0.13", "-0.13", "0"},
        {"-0.004", "0.00", "0.00", "0"},
        {"999.995", "1000.00", "1,000.00", "1,000"},
        {"123456.505", "123456.51", "1,23,456.51", "1,23,457"},
        {"-1234567.895", "-1234567.90", "-12,34,567.90", "-12,34,568"},
        {"54.99945", "55.00", "55.00", "55"},
        {"1234.5", "1234.50", "1,234.50", "1,235"},
        {"1235.5", "1235.50", "1,235.50", "1,236"},
        {"1000000000000", "1000000000000.00", "10,00,00,00,00,000.00", "10,00,00,00,00,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const Money m = M(c.value);
        // The same decimal as plain text goes through the text overloads below, so the two
        // families of patterns cannot drift apart unnoticed.
        const QString text = QString::fromLatin1(c.value);
        EXPECT_EQ(FormatMoney(m), c.money);
        EXPECT_EQ(FormatMoneyGrouped(m), c.grouped);
        EXPECT_EQ(FormatWholeGrouped(m), c.whole);
        // The same texts the helpers give for the decimal text.
        EXPECT_EQ(FormatMoney(m), FormatMoney(text));
        EXPECT_EQ(FormatMoneyGrouped(m), FormatMoneyGrouped(text));
        EXPECT_EQ(FormatRate(m), FormatRate(text));
        EXPECT_EQ(FormatWhole(m), FormatWhole(text));
        EXPECT_EQ(FormatWholeShort(m), FormatWholeShort(text));
        EXPECT_EQ(FormatWholeGrouped(m), FormatWholeGrouped(text));
        // A shown text reads back as the amount rounded to what it shows.
        EXPECT_EQ(Money::parse(FormatMoneyGrouped(m)), m.roundHalfUpToPoisa());
        // Holds only with the half-up rounding: 1234.5 shows as 1,235 and reads back as 1235,
        // where half to even would give 1234.
        EXPECT_EQ(Money::parse(FormatWholeGrouped(m)), m.roundHalfUpToTaka());
    }
    // toString with a number of places rounds a half to even, unlike the patterns above, and fills
    // up with zeros: 54.99945 is 54.9994 to four places and 54.999450 to six.
    EXPECT_EQ(M("54.99945").toString(4), "54.9994");
    EXPECT_EQ(M("54.99945").toString(6), "54.999450");
    EXPECT_EQ(M("-7").toString(2), "-7.00");
    EXPECT_THROW(M("1").toString(7), std::invalid_argument);
}

TEST(Money, PlainAndDatabaseTextsReadBackAsTheSameAmount)
{
    for (const char* text : {"0", "0.3", "54.99945", "-0.125", "0.000001", "-0.000001", "123456.5",
                             "9999999999.999999", "-9223372036854.775807", "1265000000000"}) {
        SCOPED_TRACE(text);
        const Money m = M(text);
        // Rows have to be written in the shortest form, without a plus, commas or closing zeros,
        // as that is what toString gives back.
        EXPECT_EQ(m.toString(), text);
        EXPECT_EQ(Money::parse(m.toString()), m);
        EXPECT_EQ(Money::fromSql(m.toSql()), m);
        // The amount is bound as text. A double would lose digits of the longer amounts before the
        // database saw them.
        EXPECT_EQ(m.toSql().typeId(), QMetaType::QString);
        EXPECT_EQ(Money::parse(m.toSql().toString()), m);
    }
    EXPECT_EQ(M("54.99945").toSql().toString(), "54.999450");
    EXPECT_EQ(M("-0.125").toSql().toString(), "-0.125000");
    EXPECT_EQ(Money().toSql().toString(), "0.000000");
}

TEST(Money, WhatADriverGivesBackIsReadThroughItsText)
{
    struct Case {
        const char* what;
        QVariant value;
        const char* expected;
    };
    // A database may write an exponent, so it is accepted here though parse refuses one. A REAL is
    // read as the short decimal it stands for, so 0.1 + 0.2 gives 0.3. NULL and an empty text
    // count as zero.
    const Case cases[] = {
        {"numeric text", QStringLiteral("54.999450"), "54.99945"},
        {"negative numeric text", QStringLiteral("-0.125000"), "-0.125"},
        {"text with an exponent", QStringLiteral("1.5e+3"), "1500"},
        {"text with a small exponent", QStringLiteral("1.0e-06"), "0.000001"},
        {"text past the millionth", QStringLiteral("0.12345650"), "0.123456"},
        {"bytes", QByteArray("12.5"), "12.5"},
        {"an integer", QVariant(qlonglong(100)), "100"},
        {"an int", QVariant(-7), "-7"},
        {"a REAL", QVariant(54.99945), "54.99945"},
        {"a REAL that is not its decimal", QVariant(0.1 + 0.2), "0.3"},
        {"a REAL of a whole amount", QVariant(1e12), "1000000000000"},
        {"a REAL past the millionth", QVariant(2.0 / 3.0), "0.666667"},
        {"a negative REAL", QVariant(-2.675), "-2.675"},
        {"NULL", QVariant(), "0"},
        {"a typed NULL", QVariant(QMetaType(QMetaType::QString)), "0"},
        {"an empty text", QStringLiteral(""), "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Money::fromSql(c.value).toString(), c.expected);
    }
    // Text that is no number is an error here, not a zero, so a damaged column cannot pass as an
    // unpaid amount. Grouped text is refused as well.
    EXPECT_THROW(Money::fromSql(QStringLiteral("N/A")), std::domain_error);
    EXPECT_THROW(Money::fromSql(QStringLiteral("1,234")), std::domain_error);
    // NaN and infinity have no decimal value and raise the same error as an unreadable text, not
    // the one for overflow.
    EXPECT_THROW(Money::fromSql(QVariant(std::numeric_limits<double>::quiet_NaN())), std::domain_error);
    EXPECT_THROW(Money::fromSql(QVariant(std::numeric_limits<double>::infinity())), std::domain_error);
    EXPECT_THROW(Money::fromSql(QStringLiteral("1e99")), std::overflow_error);
    // A value far too small is no error; it rounds to zero, while its counterpart 1e99 overflows.
    EXPECT_EQ(Money::fromSql(QStringLiteral("1e-99")), Money());
}

// The one reader of a number typed into a box: the whole text, never its
// leading digits, within the box's range and places.
TEST(Money, ATypedNumberIsReadWholeWithinItsRangeAndPlaces)
{
    // From 0 to 1000 with both ends allowed, and at most two decimals. "12.50" passes, 1000.01 is
    // over the top and 0.001 has a place too many.
    const NumberRange poisa = NumberRange::from(Money(), Money::fromTaka(1000), 2);
    struct Case {
        const char* text;
        const char* value;  // nullptr: refused
    } cases[] = {
        {"12.5", "12.5"},   {" 1,000 ", "1000"}, {"0", "0"},       {"12.50", "12.5"},  {".5", "0.5"},
        {"+7", "7"},        {"12abc", nullptr},  {"abc", nullptr}, {"", nullptr},      {"  ", nullptr},
        {"1e18", nullptr},  {"1e3", nullptr},    {"NaN", nullptr}, {"inf", nullptr},   {"-inf", nullptr},
        {"1,5,0", nullptr}, {"-1", nullptr},     {"1000.01", nullptr}, {"0.001", nullptr},
        {"0.0000001", nullptr}, {"1 2", nullptr}, {"N/A", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        const std::optional<Money> m = Money::parseTyped(QString::fromLatin1(c.text), poisa);
        // A refused row expects an empty optional. The reader never moves a number into the range
        // or rounds it to fit.
        if (c.value) {
            ASSERT_TRUE(m.has_value());
            EXPECT_EQ(*m, M(c.value));
        } else {
            EXPECT_FALSE(m.has_value()) << m->toString().toStdString();
        }
    }
    // Without a range, any amount Money holds, to the millionth, and no more.
    EXPECT_EQ(Money::parseTyped("-12.123456", NumberRange::any(Money::kDecimals)), M("-12.123456"));
    EXPECT_FALSE(Money::parseTyped("0.0000001", NumberRange::any(Money::kDecimals)));
    // A number past what the type holds is refused in the same way as any other bad entry, without
    // an exception, even when the range sets no limit.
    EXPECT_FALSE(Money::parseTyped("99999999999999999999", NumberRange::any(Money::kDecimals)));
    EXPECT_EQ(Money::parseTyped("12", NumberRange::from(Money(), Money::fromTaka(100), 0)), M("12"));
    EXPECT_FALSE(Money::parseTyped("12.5", NumberRange::from(Money(), Money::fromTaka(100), 0)));
}

TEST(Money, ARefusedBoxIsNamedWithWhatItTakes)
{
    // The wording depends on the places: at the full six decimals it says nothing of them, at two
    // it names the number and at zero it says "without decimals". The limits are written without
    // grouping commas.
    EXPECT_EQ(numberRefusal("Service", NumberRange::from(Money(), Money::fromTaka(100), Money::kDecimals)),
              "Service must be a number from 0 to 100 ...!!!");
    EXPECT_EQ(numberRefusal("Amount", NumberRange::from(Money(), Money::fromTaka(999999999999LL), 2)),
              "Amount must be a number from 0 to 999999999999, with at most 2 decimals ...!!!");
    EXPECT_EQ(numberRefusal("Room No", NumberRange::from(Money(), Money::fromTaka(9999), 0)),
              "Room No must be a number from 0 to 9999, without decimals ...!!!");
    // A range open at the top names only its floor, and one open at both ends names no limit.
    EXPECT_EQ(numberRefusal("Rate", NumberRange::atLeast(Money(), Money::kDecimals)), "Rate must be a number of at least 0 ...!!!");
    EXPECT_EQ(numberRefusal("Rate", NumberRange::any(Money::kDecimals)), "Rate must be a number ...!!!");
}

TEST(Money, ADoubleAtTheEdgeMeansTheDecimalItWasWrittenFrom)
{
    EXPECT_EQ(Money::fromDouble(2.675), M("2.675"));
    EXPECT_EQ(Money::fromDouble(0.1 + 0.2), M("0.3"));
    EXPECT_EQ(Money::fromDouble(-0.0), Money());
    // A tenth of a millionth is below the half and becomes zero.
    EXPECT_EQ(Money::fromDouble(1e-7), Money());
    // One and a half millionths is an exact half as a decimal and goes to the even 2.
    EXPECT_EQ(Money::fromDouble(1.5e-6), M("0.000002"));
    EXPECT_EQ(M("54.99945").toDouble(), 54.99945);
    EXPECT_EQ(M("-2.675").toDouble(), -2.675);
    // Fifteen significant digits are as many as a double is sure to give back, so this amount
    // survives the trip both ways.
    EXPECT_EQ(M("999999999.999999").toDouble(), 999999999.999999);
    EXPECT_EQ(Money::fromDouble(M("999999999.999999").toDouble()), M("999999999.999999"));
}

// ---- the database

class MoneyColumn : public DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        // Six places on PostgreSQL; SQLite's NUMERIC keeps a whole value as an
        // INTEGER and any other as a REAL.
        const QString type = database().backend() == Backend::PostgreSQL ? QStringLiteral("NUMERIC(19,6)")
                                                                         : QStringLiteral("NUMERIC");
        // No column is a key, so rows come back in order only because each query sorts by id or
        // picks its row by it.
        database().exec("CREATE TABLE tmoney (id INTEGER, amount " + type + ")");
    }
    // Writes the amounts in order and reads them back the same way.
    QList<Money> roundTrip(const QList<Money>& amounts)
    {
        // Rows are added and never cleared, so a second call within one test would also return the
        // rows of the first.
        Database& d = database();
        {
            // The inner block commits and closes the transaction before the rows are read back.
            Transaction t(d);
            for (int i = 0; i < amounts.size(); ++i)
                d.exec("INSERT INTO tmoney (id, amount) VALUES (?, ?)", {i, amounts[i].toSql()});
            t.commit();
        }
        QList<Money> back;
        RecordSet rs = d.query("SELECT amount FROM tmoney ORDER BY id");
        // RecordSet::money reads the column as an amount, so what is tested is the path from toSql
        // through the driver to the reader.
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            back << rs.money(0);
        return back;
    }
};

TEST_F(MoneyColumn, AmountsReadBackExactlyOnBothDatabases)
{
    // These have few enough digits for a double to tell them apart, so SQLite's REAL gives them
    // back to the millionth. The longer ones are in the next test.
    const QList<Money> amounts = {M("54.99945"), M("0.3"), M("-0.125"), Money(), M("100"), M("0.000001"),
                                  M("-0.000001"), M("2.675"), M("999999999.999999"), M("-999999999.999999"),
                                  M("1265000000000"), M("999999999999.99"), M("-9223372036854.77"),
                                  M("1234567890123.456")};
    EXPECT_EQ(roundTrip(amounts), amounts);
}

TEST_F(MoneyColumn, SixteenDigitAmountsSurviveOnPostgresAndComeBackToFifteenDigitsOnSqlite)
{
    // The connection asks PostgreSQL for a NUMERIC's own text; the record set
    // keeps it where no double holds the amount.
    const QList<Money> amounts = {M("9999999999.999999"), M("-9999999999.999999"), M("9223372036854.775807")};
    // The largest amount has 19 digits, exactly what NUMERIC(19,6) can keep: 13 before the point
    // and 6 after it.
    const QList<Money> back = roundTrip(amounts);
    if (database().backend() == Backend::PostgreSQL) {
        EXPECT_EQ(back, amounts);
    } else {
        // A REAL holds about 16 significant digits; the nearest millionth of
        // the one SQLite kept is what comes back.
        EXPECT_EQ(back, QList<Money>({M("9999999999.999998"), M("-9999999999.999998"),
                                      M("9223372036854.775")}));
    }
}

TEST_F(MoneyColumn, ASumInSqlReadsBackAsTheExactSumOfTheLines)
{
    const Money rent = M("549.9945");
    const Money service = percent(rent, 10);
    const Money vat = percent(rent + service, 15);
    // Only the stored rows matter here, so the returned list is dropped. Rent, service and VAT get
    // the ids 0, 1 and 2, which the queries below rely on.
    roundTrip({rent, service, vat});
    // SUM over no rows is NULL; COALESCE turns that into 0, as the query for negative ids shows.
    const Money total = database().scalarMoney("SELECT COALESCE(SUM(amount), 0) FROM tmoney");
    EXPECT_EQ(total, Money::fromSql(database().scalar("SELECT COALESCE(SUM(amount), 0) FROM tmoney")));
    EXPECT_EQ(total, rent + service + vat);
    EXPECT_EQ(total, M("695.743042"));
    EXPECT_EQ(Money::fromSql(database().scalar("SELECT COALESCE(SUM(amount), 0) FROM tmoney WHERE id < 0")),
              Money());
    // Bound amounts compare with stored ones as numbers.
    EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM tmoney WHERE amount >= ?", {vat.toSql()}).toInt(), 2);
    // Only the rent, 549.9945, is above the VAT of 90.749092. Compared as texts it would come
    // before it, since 5 sorts before 9, and the count would be wrong.
    EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM tmoney WHERE amount > ?", {vat.toSql()}).toInt(), 1);
    EXPECT_EQ(database().scalar("SELECT id FROM tmoney WHERE amount = ?", {service.toSql()}).toInt(), 1);
}

TEST_F(MoneyColumn, StoredAmountsReadAsTextsAndNumbersTheWayTheyAlwaysHave)
{
    // Six places on PostgreSQL ("4500.000000") read as the amount itself,
    // wherever the program shows or compares it.
    roundTrip({M("4500"), M("54.99945"), M("0.3"), M("-12.5"), Money(), M("9999999999.999999")});
    RecordSet rs = database().query("SELECT amount, amount * 2 AS twice, id FROM tmoney ORDER BY id");
    // One text fewer than there are rows: the loop checks the first five and leaves the cursor on
    // the sixth, the sixteen-digit amount read after it.
    const QStringList texts = {"4500", "54.99945", "0.3", "-12.5", "0"};
    const QList<double> numbers = {4500, 54.99945, 0.3, -12.5, 0};
    for (int i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rs.text(0), texts[i]);
        EXPECT_EQ(variantText(rs.value("amount")), texts[i]);
        EXPECT_EQ(rs.number(0), numbers[i]);
        EXPECT_EQ(rs.money(0), *Money::parse(texts[i]));
        // A computed column has no declared type of its own, yet must read as an exact amount just
        // like the stored one.
        EXPECT_EQ(rs.money("twice"), *Money::parse(texts[i]) * 2);
        rs.moveNext();
    }
    // Sixteen digits: the exact amount on PostgreSQL, the nearest double's on SQLite.
    EXPECT_EQ(rs.money(0), database().backend() == Backend::PostgreSQL ? M("9999999999.999999")
                                                                         : M("9999999999.999998"));
    // Reading by row and column must match reading through the cursor, which stands on row 5,
    // counted from 0.
    EXPECT_EQ(rs.moneyAt(5, 0), rs.money("amount"));
    // A double cannot hold all sixteen digits, so only nearness can be asked of it.
    EXPECT_NEAR(rs.number(0), 9999999999.999999, 1e-5);
    EXPECT_EQ(rs.money(2), Money::fromTaka(5));  // an integer column reads as whole Taka
}

// The one test of a typed amount: what the box holds, read whole or by its
// leading number, against the floor of its box and the most the columns keep.
TEST(EnteredAmounts, AreJudgedByTheirFloorAndTheMostTheColumnsKeep)
{
    using F = AmountFault;
    struct Case {
        const char* text;
        // The expected fault for each of the three floors. -50 is not above zero for the first,
        // negative for the second and fine for the third. An amount past the most is too large for
        // all three, even when it is negative, so size is judged before sign.
        F aboveZero, zeroOrMore, any;
    } cases[] = {
        {"1500.50", F::None, F::None, F::None},
        {"1,500", F::None, F::None, F::None},       // grouped as typed: 1500, not 1
        {" 12.5 Tk", F::None, F::None, F::None},
        {"0", F::NotAboveZero, F::None, F::None},
        {"0.00", F::NotAboveZero, F::None, F::None},
        {"00.00", F::NotAboveZero, F::None, F::None},
        {"", F::NotAboveZero, F::None, F::None},
        {"N/A", F::NotAboveZero, F::None, F::None},
        {"-50", F::NotAboveZero, F::Negative, F::None},
        {"999999999999.99", F::None, F::None, F::None},  // the most
        {"1000000000000", F::TooLarge, F::TooLarge, F::TooLarge},
        {"-1000000000000", F::TooLarge, F::TooLarge, F::TooLarge},
        {"99999999999999999999", F::TooLarge, F::TooLarge, F::TooLarge},  // past Money's range too
    };
    // An empty box and "N/A" count as 0, so they fail only where more than zero is asked for.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(amountFault(QString::fromLatin1(c.text), AmountFloor::AboveZero), c.aboveZero);
        EXPECT_EQ(amountFault(QString::fromLatin1(c.text), AmountFloor::ZeroOrMore), c.zeroOrMore);
        EXPECT_EQ(amountFault(QString::fromLatin1(c.text), AmountFloor::Any), c.any);
    }
    EXPECT_EQ(enteredAmount("1,23,456.50"), M("123456.5"));
    // The floor decides the wording: a box that must be above zero gets this text for -50 as well
    // as for 0. The sentence for too large names the most with its commas, 999999999999.99
    // grouped.
    EXPECT_EQ(amountRefusal(F::NotAboveZero, "Amount"), "The Amount must be more than 0 ...!!!");
    EXPECT_EQ(amountRefusal(F::Negative, "Advance Payment"), "The Advance Payment can not be less than 0 ...!!!");
    EXPECT_EQ(amountRefusal(F::TooLarge, "Amount"), "The Amount can not be more than 9,99,99,99,99,999.99 ...!!!");
    // No fault gives an empty text, so a caller can tell from the text alone whether there is
    // something to show.
    EXPECT_EQ(amountRefusal(F::None, "Amount"), "");
}
