// The program's two roundings of a half, side by side over the same values:
// every number pattern (the Format helpers on a text, a double and an exact
// amount, a template's patterns and its format()) takes a half away from
// zero; Round(x, n) (RoundHalfEven, Money's roundToPoisa and roundToTaka, a
// template's round()) takes it to the even digit. Every figure is worked by
// hand from the value's decimal text.

#include "core/helpers.h"
#include "core/money.h"
#include "reportengine/reportexpr.h"
#include "reportengine/reportformat.h"

#include <gtest/gtest.h>

using namespace hotel;
using namespace hotel::report;

namespace {

class NoRowContext : public ExprContext {
public:
    QVariant column(const ExprNode&) const override { return {}; }
    QVariant identifier(const QString&) const override { return {}; }
    QVariant aggregate(const ExprNode&) const override { return {}; }
};

QVariant evaluated(const QString& expression)
{
    NoRowContext cx;
    return Expr::parse(expression).eval(cx);
}

struct Halves {
    const char* value;
    // The patterns, halves away from zero.
    const char* money;    // FormatMoney, "#######0.00", "0.00"
    const char* grouped;  // FormatMoneyGrouped, "#,##,##,##0.00"
    const char* rate;     // FormatRate, "#######0.0000", "0.0000"
    const char* whole;    // FormatWhole, FormatWholeShort, "#######0", "###0", "0"
    const char* wholeGrouped;  // FormatWholeGrouped, "#,##,##,##0"
    // Round(x, n), halves to even.
    const char* round2;
    const char* round0;
    const char* round4;
};

}  // namespace

TEST(TwoRoundings, EveryPatternTakesAHalfAwayFromZeroAndRoundTakesItToEven)
{
    const Halves cases[] = {
        {"62.5", "62.50", "62.50", "62.5000", "63", "63", "62.5", "62", "62.5"},
        {"-62.5", "-62.50", "-62.50", "-62.5000", "-63", "-63", "-62.5", "-62", "-62.5"},
        {"0.125", "0.13", "0.13", "0.1250", "0", "0", "0.12", "0", "0.125"},
        {"-0.125", "-0.13", "-0.13", "-0.1250", "0", "0", "-0.12", "0", "-0.125"},
        {"150062.5", "150062.50", "1,50,062.50", "150062.5000", "150063", "1,50,063", "150062.5", "150062", "150062.5"},
        {"2.5", "2.50", "2.50", "2.5000", "3", "3", "2.5", "2", "2.5"},
        {"3.5", "3.50", "3.50", "3.5000", "4", "4", "3.5", "4", "3.5"},
        {"0.5", "0.50", "0.50", "0.5000", "1", "1", "0.5", "0", "0.5"},
        {"-0.5", "-0.50", "-0.50", "-0.5000", "-1", "-1", "-0.5", "0", "-0.5"},
        {"-2.5", "-2.50", "-2.50", "-2.5000", "-3", "-3", "-2.5", "-2", "-2.5"},
        {"1234.5", "1234.50", "1,234.50", "1234.5000", "1235", "1,235", "1234.5", "1234", "1234.5"},
        {"1235.5", "1235.50", "1,235.50", "1235.5000", "1236", "1,236", "1235.5", "1236", "1235.5"},
        {"998.5", "998.50", "998.50", "998.5000", "999", "999", "998.5", "998", "998.5"},
        // A card's commission at 2.5 %: 1,265 and 549.
        {"31.625", "31.63", "31.63", "31.6250", "32", "32", "31.62", "32", "31.625"},
        {"13.725", "13.73", "13.73", "13.7250", "14", "14", "13.72", "14", "13.725"},
        {"2.665", "2.67", "2.67", "2.6650", "3", "3", "2.66", "3", "2.665"},
        {"2.675", "2.68", "2.68", "2.6750", "3", "3", "2.68", "3", "2.675"},
        // Four places: 5 % of 500.025.
        {"25.00125", "25.00", "25.00", "25.0013", "25", "25", "25", "25", "25.0012"},
        {"-25.00135", "-25.00", "-25.00", "-25.0014", "-25", "-25", "-25", "-25", "-25.0014"},
        {"0.00005", "0.00", "0.00", "0.0001", "0", "0", "0", "0", "0"},
        {"-1234567.895", "-1234567.90", "-12,34,567.90", "-1234567.8950", "-1234568", "-12,34,568", "-1234567.9",
         "-1234568", "-1234567.895"},
        // No half: nothing to decide.
        {"62.49", "62.49", "62.49", "62.4900", "62", "62", "62.49", "62", "62.49"},
        {"0.12499", "0.12", "0.12", "0.1250", "0", "0", "0.12", "0", "0.125"},
        {"999.995", "1000.00", "1,000.00", "999.9950", "1000", "1,000", "1000", "1000", "999.995"},
    };
    const char* moneyPatterns[] = {"#######0.00", "0.00"};
    const char* wholePatterns[] = {"#######0", "###0", "0"};
    const char* ratePatterns[] = {"#######0.0000", "0.0000"};
    for (const Halves& c : cases) {
        SCOPED_TRACE(c.value);
        const QString text = QString::fromLatin1(c.value);
        const double number = text.toDouble();
        const Money amount = Money::parse(text).value();
        const QString money = QString::fromLatin1(c.money), grouped = QString::fromLatin1(c.grouped),
                      rate = QString::fromLatin1(c.rate), whole = QString::fromLatin1(c.whole),
                      wholeGrouped = QString::fromLatin1(c.wholeGrouped);

        // The helpers, on each kind of argument.
        EXPECT_EQ(FormatMoney(text), money);
        EXPECT_EQ(FormatMoney(number), money);
        EXPECT_EQ(FormatMoney(amount), money);
        EXPECT_EQ(FormatMoneyGrouped(text), grouped);
        EXPECT_EQ(FormatMoneyGrouped(number), grouped);
        EXPECT_EQ(FormatMoneyGrouped(amount), grouped);
        EXPECT_EQ(FormatRate(text), rate);
        EXPECT_EQ(FormatRate(number), rate);
        EXPECT_EQ(FormatRate(amount), rate);
        for (auto fn : {static_cast<QString (*)(const QString&)>(FormatWhole),
                        static_cast<QString (*)(const QString&)>(FormatWholeShort)})
            EXPECT_EQ(fn(text), whole);
        EXPECT_EQ(FormatWhole(number), whole);
        EXPECT_EQ(FormatWholeShort(number), whole);
        EXPECT_EQ(FormatWhole(amount), whole);
        EXPECT_EQ(FormatWholeShort(amount), whole);
        EXPECT_EQ(FormatWholeGrouped(text), wholeGrouped);
        EXPECT_EQ(FormatWholeGrouped(number), wholeGrouped);
        EXPECT_EQ(FormatWholeGrouped(amount), wholeGrouped);
        // The value a pattern shows, kept as a number.
        EXPECT_EQ(amount.roundHalfUpToPoisa(), Money::parse(money).value());
        EXPECT_EQ(amount.roundHalfUpToTaka(), Money::parse(whole).value());
        EXPECT_DOUBLE_EQ(RoundHalfAway(number, 2), money.toDouble());
        EXPECT_DOUBLE_EQ(RoundHalfAway(number, 0), whole.toDouble());

        // A template's patterns, on a number, a numeric text and an amount
        // as a database hands it over, and its format().
        for (const QVariant& v : {QVariant(number), QVariant(text)}) {
            for (const char* p : moneyPatterns)
                EXPECT_EQ(formatValue(v, QString::fromLatin1(p)), money) << p;
            EXPECT_EQ(formatValue(v, QStringLiteral("#,##,##,##0.00")), grouped);
            for (const char* p : ratePatterns)
                EXPECT_EQ(formatValue(v, QString::fromLatin1(p)), rate) << p;
            for (const char* p : wholePatterns)
                EXPECT_EQ(formatValue(v, QString::fromLatin1(p)), whole) << p;
            EXPECT_EQ(formatValue(v, QStringLiteral("#,##,##,##0")), wholeGrouped);
        }
        EXPECT_EQ(evaluated(QStringLiteral("format(%1, '0.00')").arg(text)).toString(), money);
        EXPECT_EQ(evaluated(QStringLiteral("format(%1, '#,##,##,##0')").arg(text)).toString(), wholeGrouped);

        // Round(x, n): halves to even, on a double, an amount and in a template.
        const QString round2 = QString::fromLatin1(c.round2), round0 = QString::fromLatin1(c.round0),
                      round4 = QString::fromLatin1(c.round4);
        EXPECT_DOUBLE_EQ(RoundHalfEven(number, 2), round2.toDouble());
        EXPECT_DOUBLE_EQ(RoundHalfEven(number, 0), round0.toDouble());
        EXPECT_DOUBLE_EQ(RoundHalfEven(number, 4), round4.toDouble());
        EXPECT_EQ(amount.roundToPoisa(), Money::parse(round2).value());
        EXPECT_EQ(amount.roundToTaka(), Money::parse(round0).value());
        EXPECT_EQ(amount.round(4, kRoundRule), Money::parse(round4).value());
        EXPECT_DOUBLE_EQ(numberValue(evaluated(QStringLiteral("round(%1, 2)").arg(text))), round2.toDouble());
        EXPECT_DOUBLE_EQ(numberValue(evaluated(QStringLiteral("round(%1)").arg(text))), round0.toDouble());
    }
    // A pattern of other places rounds the same way: 0.0625 to three places.
    EXPECT_EQ(formatValue(0.0625, QStringLiteral("0.000")), QStringLiteral("0.063"));
    EXPECT_EQ(formatValue(-0.0625, QStringLiteral("#,##0.000")), QStringLiteral("-0.063"));
    EXPECT_DOUBLE_EQ(RoundHalfEven(0.0625, 3), 0.062);
}
