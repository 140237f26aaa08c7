#pragma once
// Amounts of money as exact values. A folio's service charge and VAT come out
// with more decimals than a bill shows (10 % of 499.9945 is 49.99945), and they
// must survive being added, stored and read back exactly, so that a total
// equals the sum of its lines and a balance that should be zero is zero. A
// binary double cannot promise that; a count of millionths of a Taka in 64
// bits can, up to about 9.2 lakh crore Taka (9,223,372,036,854.775807).
//
// Every unit that handles amounts (rates, folios, bills, the night audit,
// reports) reads them with Money::fromSql, Money::parse or, typed into a box,
// Money::parseTyped (the one reader of typed numbers), calculates with
// Money, rounds where the program rounds with the rounding named, shows them
// with FormatMoney / FormatMoneyGrouped and binds them with toSql(). A double
// appears only at the edges: a chart axis, a percentage shown.
//
//     Money rent = Money::fromSql(rs.value("Rent_taka"));
//     Money service = percent(rent, 10);                         // exact
//     Money vat = percent(rent + service, vatPct);               // exact
//     Money total = (rent + service + vat).roundToPoisa();       // named rounding
//     db.exec("UPDATE ... SET amount = ? ...", {total.toSql(), ...});
//     label->setText(FormatMoneyGrouped(total));                 // 1,23,456.50
//
// Arithmetic that would leave the range throws std::overflow_error instead of
// wrapping; dividing by zero throws std::domain_error. Nothing rounds unless a
// rounding is named (or, for the products and quotients that need more than
// six places, half-even to the millionth unless another one is named).

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <compare>
#include <concepts>
#include <limits>
#include <optional>
#include <stdexcept>

namespace hotel {

// How a value is brought to fewer places. Down and Up go toward and away from
// zero (-2.5 Down is -2, Up is -3); the halves only decide values exactly
// halfway between the two neighbours.
enum class Rounding {
    HalfEven,          // 2.675 -> 2.68, 0.125 -> 0.12, 2.5 -> 2
    HalfAwayFromZero,  // 0.125 -> 0.13, -0.125 -> -0.13, 62.5 -> 63
    Down,              // toward zero: drops the extra digits
    Up,                // away from zero: any remainder adds a unit
};

// The program has two roundings of a half, each with its own home:
// - the rounding a computation names, Round(x, n) or "rounded, a half to the
//   even digit": halves to even (kRoundRule; RoundHalfEven in helpers.h,
//   Money::roundToPoisa and roundToTaka, the report engine's round());
// - the rounding of the number patterns, FormatMoney, FormatMoneyGrouped,
//   FormatRate, FormatWhole, FormatWholeShort, FormatWholeGrouped and the
//   report templates' "0.00" and company: halves away from zero
//   (kPatternRule; Money::roundHalfUpToPoisa and roundHalfUpToTaka give the
//   value such a text shows, for a computation that keeps what it formats).
inline constexpr Rounding kRoundRule = Rounding::HalfEven;
inline constexpr Rounding kPatternRule = Rounding::HalfAwayFromZero;

struct NumberRange;

class Money {
public:
    static constexpr int kDecimals = 6;
    static constexpr qint64 kUnitsPerTaka = 1'000'000;

    constexpr Money() = default;

    // ---- making values
    // The range is symmetric (min() is -max()), so that negating never fails.
    static constexpr Money fromMillionths(qint64 units)
    {
        if (units == std::numeric_limits<qint64>::min())
            throw std::overflow_error("Money: amount out of range");
        return Money(units);
    }
    static Money fromTaka(qint64 taka);    // throws std::overflow_error past the range
    static Money fromPoisa(qint64 poisa);  // hundredths of a Taka
    static constexpr Money max() { return Money(std::numeric_limits<qint64>::max()); }
    static constexpr Money min() { return Money(-std::numeric_limits<qint64>::max()); }

    // A text as a clerk types it or a bill shows it: blanks around it, an
    // optional sign, digits grouped by commas as the program shows them
    // (1,23,456.50) or in threes (123,456.50), one decimal point. No exponent
    // ("1e3"), no currency sign. More than six decimals are refused unless the
    // digits past the sixth are zeros: an amount is never silently changed on
    // the way in; use parseRounded where the source may carry more. Empty,
    // malformed and out-of-range texts give nullopt.
    static std::optional<Money> parse(const QString& text);
    // The same, with the digits past the sixth decimal rounded away.
    static std::optional<Money> parseRounded(const QString& text, Rounding mode = Rounding::HalfEven);
    // The program's one reader of a number typed into a box: the whole text
    // as parse() reads it, with no more places than the range allows (never
    // rounded: 0.0000001 in a box of poisa is refused, not read as 0) and
    // within the range. "12abc", "abc", "1e18", "NaN", "inf", "1,5,0" and an
    // empty box are no number; a window refuses them with numberRefusal(),
    // and decides itself whether its box may be left empty.
    static std::optional<Money> parseTyped(const QString& text, const NumberRange& range);

    // The edge where a double comes in (a number control, a chart). It goes
    // through its shortest decimal text, the text the double was written from
    // (2.675 stays 2.675, not 2.67499999...), rounded half-even to six places.
    // NaN and infinities throw std::domain_error, magnitudes past the range
    // std::overflow_error.
    static Money fromDouble(double v);

    // ---- the database
    // Decimal text with six places ("54.999450"), the form a NUMERIC column
    // takes exactly on PostgreSQL. On SQLite a NUMERIC column turns the text into
    // an INTEGER when it is whole and otherwise into a REAL, a double, and
    // fromSql reads back the shortest decimal of that double. Any amount of at
    // most 15 significant digits survives: every amount to the poisa in the
    // whole range, every amount to the millionth below 1,000,000,000 Taka.
    // Longer ones come back as the double kept them (9,999,999,999.999999 as
    // 9,999,999,999.999998).
    QVariant toSql() const;
    // What a query gives back: a text, an integer, or a double, never through
    // binary arithmetic: a double goes through fromDouble, so a REAL written
    // from toSql() reads back as the amount written. PostgreSQL's NUMERIC
    // comes as its exact text only when the connection's numerical precision
    // policy is QSql::HighPrecision; under Qt's default the driver makes it a
    // double, and what survives is what survives SQLite's REAL (above). Texts
    // may carry an exponent (SQLite's CAST of a large REAL) and more than six
    // places; they are rounded half-even to the millionth. NULL and an empty
    // text read as zero, like the program's other number readers. A value that
    // is not a number throws std::domain_error; one past the range
    // std::overflow_error.
    static Money fromSql(const QVariant& v);

    // ---- reading
    constexpr qint64 millionths() const { return m_units; }
    constexpr bool isZero() const { return m_units == 0; }
    constexpr bool isNegative() const { return m_units < 0; }
    constexpr int sign() const { return (m_units > 0) - (m_units < 0); }
    constexpr Money abs() const { return Money(m_units < 0 ? -m_units : m_units); }
    // For the edges only (a chart axis, a percentage shown): the double
    // nearest to the exact value.
    double toDouble() const;

    // ---- arithmetic (throws std::overflow_error past the range)
    constexpr Money operator-() const { return Money(-m_units); }
    Money& operator+=(Money o);
    Money& operator-=(Money o);
    Money& operator*=(qint64 count);
    friend Money operator+(Money a, Money b) { return a += b; }
    friend Money operator-(Money a, Money b) { return a -= b; }
    friend Money operator*(Money a, qint64 count) { return a *= count; }
    friend Money operator*(qint64 count, Money a) { return a *= count; }
    // A rate as a double would silently become a whole count; say what it is
    // with times() or percent().
    template <std::floating_point F>
    friend Money operator*(Money, F) = delete;
    template <std::floating_point F>
    friend Money operator*(F, Money) = delete;

    friend constexpr bool operator==(Money, Money) = default;
    friend constexpr auto operator<=>(Money, Money) = default;

    // This amount times a quantity or rate held as an exact decimal (2.5
    // nights, 117.25 Taka per US$, a rate of 0.15), exact to the millionth.
    Money times(Money factor, Rounding mode = Rounding::HalfEven) const;
    // The same product rounded once, straight from its exact value, to
    // `decimals` places (-12 to 6): a rate in Taka or a share shown to the
    // poisa, where rounding first to the millionth and then again could land
    // on a half the exact figure was short of (0.000001 x 14999.999 is
    // 0.014999999, 0.01 to the poisa, never 0.02).
    Money times(Money factor, int decimals, Rounding mode) const;
    // This amount times numerator / denominator, computed exactly in 128 bits
    // and rounded once: times(115, 100) adds 15 %, times(1, 3) is a third.
    Money times(qint64 numerator, qint64 denominator, Rounding mode = Rounding::HalfEven) const;
    // The same share rounded once, straight from its exact value, to
    // `decimals` places (-12 to 6): a part of a bill's service charge in its
    // share of the bill, shown to the poisa.
    Money times(qint64 numerator, qint64 denominator, int decimals, Rounding mode) const;
    // This amount shared in `count` parts: the rounding is always named,
    // because a division rarely comes out even.
    Money dividedBy(qint64 count, Rounding mode) const;
    // This amount divided by another exact decimal: Taka over Taka per US$ gives
    // US$, to the millionth.
    Money dividedBy(Money divisor, Rounding mode) const;
    // The same quotient rounded once, straight from its exact value, to
    // `decimals` places (-12 to 6): a share or a percentage shown to the
    // poisa, where rounding first to the millionth and then again could land
    // on a half that the exact figure was past (0.01 x 100 / 199.99 is
    // 0.0050002..., 0.01 to the poisa, never 0.00).
    Money dividedBy(Money divisor, int decimals, Rounding mode) const;

    // ---- rounding
    // To `decimals` places, from -12 (whole lakh crore) to 6 (no change).
    Money round(int decimals, Rounding mode) const;
    // Round(x, 2) and Round(x, 0): halves to even (kRoundRule).
    Money roundToPoisa() const { return round(2, kRoundRule); }
    Money roundToTaka() const { return round(0, kRoundRule); }
    // The value FormatMoney and FormatWhole show: halves away from zero (kPatternRule).
    Money roundHalfUpToPoisa() const { return round(2, kPatternRule); }
    Money roundHalfUpToTaka() const { return round(0, kPatternRule); }

    // ---- texts
    // Plain decimal text with as many places as the value needs: "54.99945",
    // "0.3", "-12", "0". parse() reads it back exactly.
    QString toString() const;
    // Exactly `decimals` places (0 to 6), rounded half-even: toString(2) of
    // 2.675 is "2.68".
    QString toString(int decimals) const;

private:
    explicit constexpr Money(qint64 units) : m_units(units) {}
    qint64 m_units = 0;
};

// pct percent of base (percent(rent, 10) is a service charge of 10 %; a
// percentage read from a table or typed, such as 12.5, is a Money too),
// computed exactly in 128 bits and rounded once to the millionth.
Money percent(Money base, Money pct, Rounding mode = Rounding::HalfEven);
Money percent(Money base, qint64 wholePct, Rounding mode = Rounding::HalfEven);
// The same share rounded once, straight from its exact value, to `decimals`
// places (-12 to 6): 10 % of 1000.149999 is 100.0149999, 100.01 to the poisa,
// where its millionths (100.015000) would give 100.02.
Money percent(Money base, Money pct, int decimals, Rounding mode);
Money percent(Money base, qint64 wholePct, int decimals, Rounding mode);

// What a box takes: a number from `min` to `max` with at most `decimals`
// places (0 to 6). There is no default for the places: a box of poisa takes
// 2, a quantity 3, a count or a row's number 0, and a caller that keeps six
// (a rate, an exchange figure) says so with Money::kDecimals.
struct NumberRange {
    Money min;
    Money max;
    int decimals;

    constexpr NumberRange(Money low, Money high, int places) : min(low), max(high), decimals(places) {}
    static NumberRange from(Money low, Money high, int places) { return {low, high, places}; }
    static NumberRange atLeast(Money low, int places) { return {low, Money::max(), places}; }
    // Any number Money holds, to `places`.
    static NumberRange any(int places) { return {Money::min(), Money::max(), places}; }
};

// The refusal of a box whose text is not a number of its range, naming the
// box: "Service must be a number from 0 to 100 ...!!!".
QString numberRefusal(const QString& box, const NumberRange& range);

// The amount a text begins with, by the program's leading-number rule
// (LeadingNumber in helpers.h: blanks skipped, an optional sign, digits and
// one decimal point; "12.5 Tk" is 12.5, "N/A" is 0), read exactly and
// rounded half-even to the millionth. A number past the range gives
// Money::max() or Money::min(): a clerk's typing never wraps an amount.
// It reads what the program itself wrote into a label or a list line; a
// number a clerk types is read whole, by Money::parseTyped.
Money LeadingMoney(const QString& text);

// ---- amounts typed to be saved
// The one test of an amount a clerk typed before a save writes it: a
// payment, receipt, advance or refund must be more than 0 unless its box lets
// 0 pass, and no amount may be larger than kMostEntered, the most that the
// money columns keep exactly to the poisa on both databases with room left
// for a day's sums of such amounts (9,99,99,99,99,999.99).
enum class AmountFloor {
    AboveZero,   // payments, receipts, advances, refunds
    ZeroOrMore,  // a box whose 0 means "nothing this time" (a partial payment)
    Any,         // a charge or correction that may be negative: only the size is held
};
enum class AmountFault { None, NotAboveZero, Negative, TooLarge };

inline constexpr Money kMostEntered = Money::fromMillionths(999'999'999'999'990'000LL);

// What a box's text holds as an amount: the text read whole (blanks around
// it, digits grouped by commas), else its leading number (LeadingMoney: "N/A"
// is 0, a number past the range Money::max()).
Money enteredAmount(const QString& text);
AmountFault amountFault(Money amount, AmountFloor floor = AmountFloor::AboveZero);
AmountFault amountFault(const QString& text, AmountFloor floor = AmountFloor::AboveZero);
// The refusal naming the box ("The Amount must be more than 0 ...!!!"); empty for None.
QString amountRefusal(AmountFault fault, const QString& boxName);

// The program's fixed number patterns (helpers.h) for exact amounts. They give
// the text those helpers give for the same value written as a decimal text:
// halves away from zero (kPatternRule), "#######0.00", "#,##,##,##0.00"
// (1,23,456.50) and so on: FormatMoney of 0.125 is 0.13, FormatWhole of
// -62.5 is -63.
// (The helpers read through a double, so past 15 significant digits only
// these stay exact.)
QString FormatMoney(Money v);          // "#######0.00"
QString FormatMoneyGrouped(Money v);   // "#,##,##,##0.00"
QString FormatRate(Money v);           // "#######0.0000"
QString FormatWhole(Money v);          // "#######0"
QString FormatWholeShort(Money v);     // "###0"
QString FormatWholeGrouped(Money v);   // "#,##,##,##0"

// A sum of `units` millionths as the double it is handed on and shown as
// (an exact sum of SQLite's, a report's total): one whose shortest text
// Money::fromDouble reads back as exactly that count, the nearest double or a
// neighbour of it; the nearest where none does (past Money's range, or past
// what a double tells apart).
double millionthsDouble(__int128 units);

}  // namespace hotel
