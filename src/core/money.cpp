#include "core/money.h"

#include "core/helpers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace hotel {

namespace {

using Wide = __int128;  // holds any product of two amounts exactly

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kUnit = Money::kUnitsPerTaka;

[[noreturn]] void outOfRange()
{
    throw std::overflow_error("Money: amount out of range");
}

qint64 checked(Wide v)
{
    if (v > kMax || v < -kMax)
        outOfRange();
    return static_cast<qint64>(v);
}

// n / d brought to a whole number by `mode`; d is not zero.
Wide divideRounded(Wide n, Wide d, Rounding mode)
{
    const Wide q = n / d;  // toward zero
    const Wide r = n % d;
    if (r == 0)
        return q;
    const Wide step = ((n < 0) != (d < 0)) ? -1 : 1;
    const Wide rest = r < 0 ? -r : r;
    const Wide toNext = (d < 0 ? -d : d) - rest;
    bool away = false;
    switch (mode) {
    case Rounding::Down:
        break;
    case Rounding::Up:
        away = true;
        break;
    case Rounding::HalfEven:
    case Rounding::HalfAwayFromZero:
        if (rest > toNext)
            away = true;
        else if (rest == toNext)
            away = mode == Rounding::HalfAwayFromZero || q % 2 != 0;
        break;
    }
    return away ? q + step : q;
}

Wide powerOfTen(int n)
{
    Wide p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// n / d in millionths, rounded once to `decimals` places (-12 to 6) straight
// from its exact value, unchecked: n / (d x step), in steps of 10^-decimals.
Wide quotientInSteps(Wide n, Wide d, int decimals, Rounding mode)
{
    if (decimals < -12 || decimals > Money::kDecimals)
        throw std::invalid_argument("Money: decimals out of range");
    const Wide step = powerOfTen(Money::kDecimals - decimals);
    return divideRounded(n, d * step, mode) * step;
}

// The units rounded to `decimals` places, unchecked, so that a text of the
// largest amounts can still be made.
Wide roundedUnits(qint64 units, int decimals, Rounding mode) { return quotientInSteps(units, 1, decimals, mode); }

// ---- reading decimal texts

// digits * 10^exponent, with the sign apart.
struct DecimalText {
    bool negative = false;
    std::string digits;
    long exponent = 0;
};

enum class Syntax {
    Typed,     // what a clerk types or a bill shows: grouping commas, no exponent
    Database,  // what a driver gives back: no commas, an exponent allowed
    Leading,   // the number a text begins with: no commas, no exponent, the rest ignored
};

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Commas group the whole part as the program shows it (1,23,45,678) or in
// threes (12,345,678): the last group has three digits, the ones between two
// each or three each, the first one to three (two at most with pairs).
bool groupingIsRegular(const QStringList& groups)
{
    if (groups.size() == 1)
        return true;
    const qsizetype first = groups.first().size(), last = groups.last().size();
    if (first < 1 || first > 3 || last != 3)
        return false;
    if (groups.size() == 2)
        return true;
    const qsizetype middle = groups[1].size();
    if (middle != 2 && middle != 3)
        return false;
    if (middle == 2 && first > 2)
        return false;
    for (qsizetype i = 1; i + 1 < groups.size(); ++i)
        if (groups[i].size() != middle)
            return false;
    return true;
}

std::optional<DecimalText> scan(const QString& text, Syntax syntax)
{
    // The leading rule skips only blanks and tabs before the number; what
    // follows it is not looked at.
    qsizetype from = 0;
    if (syntax == Syntax::Leading)
        while (from < text.size() && (text[from] == QLatin1Char(' ') || text[from] == QLatin1Char('\t')))
            ++from;
    const QString t = syntax == Syntax::Leading ? text.mid(from) : text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    DecimalText out;
    if (i < n && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        out.negative = t[i++] == QLatin1Char('-');

    QString whole;
    while (i < n && (isDigit(t[i]) || (syntax == Syntax::Typed && t[i] == QLatin1Char(','))))
        whole += t[i++];
    QString fraction;
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isDigit(t[i]))
            fraction += t[i++];
    }
    if (whole.contains(QLatin1Char(','))) {
        if (!groupingIsRegular(whole.split(QLatin1Char(','))))
            return std::nullopt;
        whole.remove(QLatin1Char(','));
    }
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;

    long exponent = 0;
    if (syntax == Syntax::Database && i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
            negativeExponent = t[i++] == QLatin1Char('-');
        if (i >= n || !isDigit(t[i]))
            return std::nullopt;
        while (i < n && isDigit(t[i])) {
            // Past a few thousand the value is zero or out of range anyway.
            if (exponent < 100000)
                exponent = exponent * 10 + (t[i].unicode() - '0');
            ++i;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != n && syntax != Syntax::Leading)
        return std::nullopt;
    out.digits = (whole + fraction).toStdString();
    out.exponent = exponent - static_cast<long>(fraction.size());
    return out;
}

enum class Conversion { Exact, Rounded, Inexact, OutOfRange };

// The value in millionths. Without `mode` a value with a non-zero digit past
// the sixth decimal is refused (Inexact).
Conversion toUnits(const DecimalText& d, const std::optional<Rounding>& mode, qint64& units)
{
    const std::string::size_type lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        units = 0;
        return Conversion::Exact;
    }
    const std::string digits = d.digits.substr(lead);
    const long shift = d.exponent + Money::kDecimals;
    const long size = static_cast<long>(digits.size());
    std::string kept;
    int firstDropped = 0;      // the digit just past the millionths
    bool restNonZero = false;  // anything non-zero after it
    if (shift >= 0) {
        if (size + shift > 19)
            return Conversion::OutOfRange;
        kept = digits + std::string(static_cast<size_t>(shift), '0');
    } else {
        const long cut = size + shift;
        if (cut < 0) {
            restNonZero = true;  // the dropped part starts with a zero
        } else {
            kept = digits.substr(0, static_cast<size_t>(cut));
            firstDropped = digits[static_cast<size_t>(cut)] - '0';
            restNonZero = digits.find_first_not_of('0', static_cast<size_t>(cut) + 1) != std::string::npos;
        }
    }
    if (kept.size() > 19)
        return Conversion::OutOfRange;
    Wide magnitude = 0;
    for (char c : kept)
        magnitude = magnitude * 10 + (c - '0');

    const bool inexact = firstDropped != 0 || restNonZero;
    if (inexact) {
        if (!mode)
            return Conversion::Inexact;
        bool up = false;
        switch (*mode) {
        case Rounding::Down:
            break;
        case Rounding::Up:
            up = true;
            break;
        case Rounding::HalfAwayFromZero:
            up = firstDropped >= 5;
            break;
        case Rounding::HalfEven:
            up = firstDropped > 5 || (firstDropped == 5 && (restNonZero || magnitude % 2 != 0));
            break;
        }
        if (up)
            ++magnitude;
    }
    if (magnitude > kMax)
        return Conversion::OutOfRange;
    units = static_cast<qint64>(d.negative ? -magnitude : magnitude);
    return inexact ? Conversion::Rounded : Conversion::Exact;
}

std::optional<Money> parseText(const QString& text, const std::optional<Rounding>& mode)
{
    const std::optional<DecimalText> d = scan(text, Syntax::Typed);
    if (!d)
        return std::nullopt;
    qint64 units = 0;
    const Conversion c = toUnits(*d, mode, units);
    if (c == Conversion::Inexact || c == Conversion::OutOfRange)
        return std::nullopt;
    return Money::fromMillionths(units);
}

qint64 powerOfTen64(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// A text from the database or from a double, rounded half-even to six places.
Money readDecimal(const QString& text)
{
    const std::optional<DecimalText> d = scan(text, Syntax::Database);
    if (!d)
        throw std::domain_error("Money: not an amount: '" + text.toStdString() + "'");
    qint64 units = 0;
    if (toUnits(*d, Rounding::HalfEven, units) == Conversion::OutOfRange)
        outOfRange();
    return Money::fromMillionths(units);
}

// ---- writing decimal texts

QString digitsOf(Wide magnitude)
{
    if (magnitude == 0)
        return QStringLiteral("0");
    std::string s;
    while (magnitude > 0) {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    }
    return QString::fromStdString(s);
}

// `units` with exactly `decimals` places (trailing zeros dropped when
// `decimals` is negative), the whole part grouped when asked.
QString unitsText(Wide units, int decimals, bool grouped)
{
    const bool negative = units < 0;
    const Wide magnitude = negative ? -units : units;
    QString whole = digitsOf(magnitude / kUnit);
    if (grouped)
        whole = groupSouthAsian(whole);
    QString fraction = digitsOf(magnitude % kUnit).rightJustified(Money::kDecimals, QLatin1Char('0'));
    if (decimals < 0) {
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
    } else {
        fraction.truncate(decimals);
    }
    QString out = negative ? QStringLiteral("-") : QString();
    out += whole;
    if (!fraction.isEmpty())
        out += QLatin1Char('.') + fraction;
    return out;
}

QString fixedText(Money v, int decimals, bool grouped, Rounding mode)
{
    if (decimals < 0 || decimals > Money::kDecimals)
        throw std::invalid_argument("Money: decimals out of range");
    return unitsText(roundedUnits(v.millionths(), decimals, mode), decimals, grouped);
}

}  // namespace

// ---- making values

Money Money::fromTaka(qint64 taka) { return Money(checked(Wide(taka) * kUnit)); }
Money Money::fromPoisa(qint64 poisa) { return Money(checked(Wide(poisa) * (kUnit / 100))); }

std::optional<Money> Money::parse(const QString& text) { return parseText(text, std::nullopt); }

std::optional<Money> Money::parseRounded(const QString& text, Rounding mode) { return parseText(text, mode); }

Money Money::fromDouble(double v)
{
    if (!std::isfinite(v))
        throw std::domain_error("Money: not a finite number");
    // The shortest text that reads back as v, in plain digits (no exponent).
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (r.ec != std::errc())
        outOfRange();
    return readDecimal(QString::fromLatin1(buf, r.ptr - buf));
}

// ---- the database

QVariant Money::toSql() const { return QVariant(toString(kDecimals)); }

Money Money::fromSql(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return Money();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(v.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return fromTaka(v.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong n = v.toULongLong();
        if (n > static_cast<qulonglong>(kMax))
            outOfRange();
        return fromTaka(static_cast<qint64>(n));
    }
    default: {
        // Text (PostgreSQL's NUMERIC, a text column): read as written. An
        // empty text column reads as zero, as a NULL does.
        const QString text = v.toString();
        if (text.trimmed().isEmpty())
            return Money();
        return readDecimal(text);
    }
    }
}

// ---- reading

double Money::toDouble() const
{
    // From the exact decimal text, so the double is the nearest one.
    const std::string s = toString().toStdString();
    double d = 0;
    std::from_chars(s.data(), s.data() + s.size(), d);
    return d;
}

// ---- arithmetic

Money& Money::operator+=(Money o)
{
    m_units = checked(Wide(m_units) + o.m_units);
    return *this;
}

Money& Money::operator-=(Money o)
{
    m_units = checked(Wide(m_units) - o.m_units);
    return *this;
}

Money& Money::operator*=(qint64 count)
{
    m_units = checked(Wide(m_units) * count);
    return *this;
}

Money Money::times(Money factor, Rounding mode) const
{
    return Money(checked(divideRounded(Wide(m_units) * factor.m_units, kUnit, mode)));
}

Money Money::times(Money factor, int decimals, Rounding mode) const
{
    // The exact product of the millionths over 10^6.
    return Money(checked(quotientInSteps(Wide(m_units) * factor.m_units, kUnit, decimals, mode)));
}

Money Money::times(qint64 numerator, qint64 denominator, Rounding mode) const
{
    if (denominator == 0)
        throw std::domain_error("Money: division by zero");
    return Money(checked(divideRounded(Wide(m_units) * numerator, denominator, mode)));
}

Money Money::times(qint64 numerator, qint64 denominator, int decimals, Rounding mode) const
{
    if (denominator == 0)
        throw std::domain_error("Money: division by zero");
    return Money(checked(quotientInSteps(Wide(m_units) * numerator, denominator, decimals, mode)));
}

Money Money::dividedBy(qint64 count, Rounding mode) const
{
    if (count == 0)
        throw std::domain_error("Money: division by zero");
    return Money(checked(divideRounded(m_units, count, mode)));
}

Money Money::dividedBy(Money divisor, Rounding mode) const
{
    if (divisor.isZero())
        throw std::domain_error("Money: division by zero");
    return Money(checked(divideRounded(Wide(m_units) * kUnit, divisor.m_units, mode)));
}

Money Money::dividedBy(Money divisor, int decimals, Rounding mode) const
{
    if (decimals < -12 || decimals > kDecimals)
        throw std::invalid_argument("Money: decimals out of range");
    if (divisor.isZero())
        throw std::domain_error("Money: division by zero");
    // this / divisor: this x 10^6 / divisor.
    return Money(checked(quotientInSteps(Wide(m_units) * kUnit, divisor.m_units, decimals, mode)));
}

Money percent(Money base, Money pct, Rounding mode)
{
    // base * pct / 100, both in millionths: one exact product, one rounding.
    return Money::fromMillionths(
        checked(divideRounded(Wide(base.millionths()) * pct.millionths(), Wide(100) * kUnit, mode)));
}

Money percent(Money base, qint64 wholePct, Rounding mode) { return base.times(wholePct, 100, mode); }

Money percent(Money base, Money pct, int decimals, Rounding mode)
{
    // base x pct / 100: one exact product, one rounding.
    return Money::fromMillionths(
        checked(quotientInSteps(Wide(base.millionths()) * pct.millionths(), Wide(100) * kUnit, decimals, mode)));
}

Money percent(Money base, qint64 wholePct, int decimals, Rounding mode)
{
    return percent(base, Money::fromMillionths(checked(Wide(wholePct) * kUnit)), decimals, mode);
}

// ---- rounding

Money Money::round(int decimals, Rounding mode) const { return Money(checked(roundedUnits(m_units, decimals, mode))); }

// ---- texts

QString Money::toString() const { return unitsText(m_units, -1, false); }

QString Money::toString(int decimals) const { return fixedText(*this, decimals, false, kRoundRule); }

QString FormatMoney(Money v) { return fixedText(v, 2, false, kPatternRule); }
QString FormatMoneyGrouped(Money v) { return fixedText(v, 2, true, kPatternRule); }
QString FormatRate(Money v) { return fixedText(v, 4, false, kPatternRule); }
QString FormatWhole(Money v) { return fixedText(v, 0, false, kPatternRule); }
QString FormatWholeShort(Money v) { return fixedText(v, 0, false, kPatternRule); }
QString FormatWholeGrouped(Money v) { return fixedText(v, 0, true, kPatternRule); }

Money LeadingMoney(const QString& s)
{
    const std::optional<DecimalText> d = scan(s, Syntax::Leading);
    if (!d)
        return Money();
    qint64 units = 0;
    if (toUnits(*d, Rounding::HalfEven, units) == Conversion::OutOfRange)
        return d->negative ? Money::min() : Money::max();
    return Money::fromMillionths(units);
}

double LeadingNumber(const QString& s)
{
    // The same characters as LeadingMoney, without its range: a double
    // holds any count of digits (a long card or bill number) as nearly as
    // it can.
    const std::optional<DecimalText> d = scan(s, Syntax::Leading);
    if (!d)
        return 0.0;
    const QString text = QString::fromStdString(d->digits.empty() ? std::string("0") : d->digits)
        + QStringLiteral("e") + QString::number(d->exponent);
    const double v = text.toDouble();
    return d->negative ? -v : v;
}

// ---- numbers typed into a box

std::optional<Money> Money::parseTyped(const QString& text, const NumberRange& range)
{
    const std::optional<Money> m = parse(text);
    if (!m)
        return std::nullopt;
    const int places = qBound(0, range.decimals, kDecimals);
    if (m->millionths() % powerOfTen64(kDecimals - places) != 0)
        return std::nullopt;
    if (*m < range.min || *m > range.max)
        return std::nullopt;
    return m;
}

QString numberRefusal(const QString& box, const NumberRange& range)
{
    QString s = box + QStringLiteral(" must be a number");
    const bool low = range.min != Money::min(), high = range.max != Money::max();
    if (low && high)
        s += QStringLiteral(" from %1 to %2").arg(range.min.toString(), range.max.toString());
    else if (low)
        s += QStringLiteral(" of at least %1").arg(range.min.toString());
    else if (high)
        s += QStringLiteral(" of at most %1").arg(range.max.toString());
    if (range.decimals <= 0)
        s += QStringLiteral(", without decimals");
    else if (range.decimals < Money::kDecimals)
        s += QStringLiteral(", with at most %1 decimal%2").arg(range.decimals).arg(range.decimals == 1 ? "" : "s");
    return s + QStringLiteral(" ...!!!");
}

Money enteredAmount(const QString& text)
{
    if (const std::optional<Money> whole = Money::parse(text))
        return *whole;
    return LeadingMoney(text);
}

AmountFault amountFault(Money amount, AmountFloor floor)
{
    if (amount.abs() > kMostEntered)
        return AmountFault::TooLarge;
    switch (floor) {
    case AmountFloor::AboveZero: return amount.sign() > 0 ? AmountFault::None : AmountFault::NotAboveZero;
    case AmountFloor::ZeroOrMore: return amount.isNegative() ? AmountFault::Negative : AmountFault::None;
    case AmountFloor::Any: break;
    }
    return AmountFault::None;
}

AmountFault amountFault(const QString& text, AmountFloor floor) { return amountFault(enteredAmount(text), floor); }

QString amountRefusal(AmountFault fault, const QString& boxName)
{
    switch (fault) {
    case AmountFault::None: return QString();
    case AmountFault::NotAboveZero: return QStringLiteral("The %1 must be more than 0 ...!!!").arg(boxName);
    case AmountFault::Negative: return QStringLiteral("The %1 can not be less than 0 ...!!!").arg(boxName);
    case AmountFault::TooLarge:
        return QStringLiteral("The %1 can not be more than %2 ...!!!").arg(boxName, FormatMoneyGrouped(kMostEntered));
    }
    return QString();
}

namespace {

// The decimal text of a number of millionths.
std::string millionthsText(__int128 units)
{
    const bool negative = units < 0;
    unsigned __int128 magnitude =
        negative ? static_cast<unsigned __int128>(-(units + 1)) + 1 : static_cast<unsigned __int128>(units);
    std::string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    if (digits.size() < 7)
        digits.insert(0, 7 - digits.size(), '0');
    digits.insert(digits.size() - 6, 1, '.');
    if (negative)
        digits.insert(0, 1, '-');
    return digits;
}

}  // namespace

double millionthsDouble(__int128 units)
{
    // Below 2^31 Taka the count is exact in a double and its quotient by a
    // million is the nearest double, whose shortest text is the count's own
    // decimal; a whole number of Taka a double holds is itself.
    constexpr __int128 kPlain = __int128(2147483648LL) * Money::kUnitsPerTaka;
    if (units > -kPlain && units < kPlain)
        return double(qint64(units)) / double(Money::kUnitsPerTaka);
    constexpr __int128 kWhole = __int128(1) << 53;
    if (units % Money::kUnitsPerTaka == 0 && units / Money::kUnitsPerTaka > -kWhole
        && units / Money::kUnitsPerTaka < kWhole)
        return double(qint64(units / Money::kUnitsPerTaka));
    // Past that the nearest double to the exact decimal, or a neighbour
    // that reads back as the count.
    const std::string text = millionthsText(units);
    double nearest = 0;
    std::from_chars(text.data(), text.data() + text.size(), nearest);
    const auto readsBack = [&](double x) {
        try {
            return __int128(Money::fromDouble(x).millionths()) == units;
        } catch (const std::exception&) {
            return false;
        }
    };
    if (readsBack(nearest))
        return nearest;
    for (const double toward : {HUGE_VAL, -HUGE_VAL})
        if (const double next = std::nextafter(nearest, toward); readsBack(next))
            return next;
    return nearest;
}

}  // namespace hotel
