#include "ratecalc.h"

#include "core/helpers.h"
#include "folio/servicecharge.h"

#include <stdexcept>

namespace hotel::frontoffice {

QString numText(Money v) { return v.toString(); }

// What a box of the frame can hold: an amount from 0 to the most an amount is
// typed up to, to the millionth; the discount a percentage to the hundredth,
// the places the stay's Discount % takes and every rule writes it with.
NumberRange frameBoxRange() { return NumberRange::from(Money(), kMostEntered, Money::kDecimals); }
NumberRange frameBoxRange(const QString& caption)
{
    return caption == QLatin1String("Discount") ? NumberRange::from(Money(), Money::fromTaka(100), 2)
                                                 : frameBoxRange();
}

// A box of the frame read whole: "4,500" is 4500, never 4. An empty box and
// "N/A" are 0; so is a text that is no number, which the window refuses
// naming its box (unreadBox) before a rule runs, and which the US$ change
// rule passes over.
static bool blank(const QString& s)
{
    const QString t = s.trimmed();
    return t.isEmpty() || t == QLatin1String("N/A");
}
// The rules read their own texts too (a discount below 0 against no rack
// rent), so they read any amount; the typed boxes are held to frameBoxRange.
static std::optional<Money> wholeNum(const QString& s, const NumberRange& range = NumberRange::from(Money::min(), Money::max(), Money::kDecimals))
{
    if (blank(s))
        return Money();
    return Money::parseTyped(s, range);
}
static Money num(const QString& s) { return wholeNum(s).value_or(Money()); }

// A box holding a number past what an amount can be (a slip of the finger,
// "999999999999999999") leaves the arithmetic undone instead of failing in
// the middle of it: the boxes keep what they held, and the check before the
// save refuses the typed text.
template <typename F>
static bool inRange(F&& f)
{
    try {
        f();
        return true;
    } catch (const std::overflow_error&) {
        return false;
    }
}

std::optional<QString> takaForDollar(const QString& usd, Money dollarRate)
{
    const std::optional<Money> dollars = wholeNum(usd);
    if (dollarRate.isZero() || !dollars)
        return std::nullopt;
    std::optional<QString> t;
    inRange([&] { t = numText(dollars->times(dollarRate)); });
    return t;
}

RateFrameRules registrationFrameRules() { return {}; }

RateFrameRules sharingGuestFrameRules()
{
    RateFrameRules r;
    r.usdRewritesTaka = false;
    r.discountDivisor = *Money::parse(QStringLiteral("1.3225"));
    r.segregationFactor = *Money::parse(QStringLiteral("1.265"));
    r.segregationDecimals = 0;
    r.segregationNeedsRack = false;
    return r;
}

bool RateFrame::setUsd(const QString& text)
{
    if (text == m_usd)
        return false;
    m_usd = text;
    if (!rules.usdRewritesTaka)
        return false;
    // Without a dollar rate there is no conversion: the Taka box stays.
    const auto t = takaForDollar(m_usd, dollarRate);
    if (!t)
        return false;
    taka = *t;
    return true;
}

void RateFrame::open(const StayRent& stay, const std::optional<RoomRack>& room)
{
    if (!num(stay.taka).isZero()) {
        setUsd(numText(num(stay.newDollar.isEmpty() ? stay.usdRack : stay.newDollar)));
        taka = numText(num(stay.taka));
        pct = numText(num(stay.discPct));
        amount = numText(num(stay.discTaka));
        return;
    }
    if (!room)
        return;
    setUsd(numText(room->drate));
    taka = numText(room->rentTaka);
    pct = numText(num(stay.discPct));
    amount = QStringLiteral("0");
}

// US$ of a Taka amount to the cent, rounded once by `mode`; without a dollar
// rate the US$ is 0.
static Money toUsd(Money takaAmount, Money k, Rounding mode)
{
    return k.isZero() ? Money() : takaAmount.dividedBy(k, 2, mode);
}

static QString percentOfRack(Money amount, Money rack)
{
    if (rack <= Money())
        return QStringLiteral("0");
    return numText((amount * 100).dividedBy(rack, 2, kRoundRule));
}

// (100 + S) x (100 + V), which is 10000 times the factor (100 + S + (100 + S)
// x V / 100) / 100: the service charge is a percentage of the net amount, the
// VAT a percentage of the net amount with it. Held as the product so that the
// factor is never rounded: 12.5 % and 15.25 % give 1.2965625, a place more
// than an amount holds.
Money RateFrame::taxProduct() const
{
    return (Money::fromTaka(100) + servicePct).times(Money::fromTaka(100) + vatPct);
}

// ---- the rules, each on a copy that is kept only when it stayed in range

void RateFrame::dollarRule(Money usdRackOfStay)
{
    if (usdRackOfStay != num(m_usd)) {
        taka = numText(num(m_usd).times(dollarRate, 2, kRoundRule));
    } else {
        pct = QStringLiteral("0.00");
        amount = QStringLiteral("0.00");
    }
}

void RateFrame::discountRule()
{
    const Money p = num(pct);
    if (p.isZero()) {
        pct = QStringLiteral("0.00");
        amount = QStringLiteral("0.00");
        return;
    }
    // The discounted rack rent R - P x R / 100 is R x (100 - P) / 100 (with
    // the divisor, over it too): each figure taken from it is rounded once
    // from that exact value, never from the millionth the box can hold
    // (149.985 less 33.33 % is 99.9949995: 99.99, where 99.995 gave 100.00).
    const qint64 kept = (Money::fromTaka(100) - p).millionths();
    const qint64 whole = 100 * Money::kUnitsPerTaka;
    taka = numText(rack - percent(rack, p));
    const Money t = rules.discountDivisor ? rack.times(kept, 100 * rules.discountDivisor->millionths(), 2, kRoundRule)
                                          : rack.times(kept, whole, 2, kRoundRule);
    // The Taka box as FormatMoney shows it: the exact rent's, unless the US$
    // change rule rewrote the box.
    const bool rewritten = setUsd(FormatMoney(toUsd(t, dollarRate, kPatternRule)));
    amount = numText(rack - (rewritten ? num(FormatMoney(num(taka))) : rack.times(kept, whole, 2, kPatternRule)));
    taka = FormatMoney(t);
    pct = percentOfRack(num(amount), rack);
    amount = FormatMoney(num(amount));
    setUsd(FormatMoney(num(m_usd)));
}

void RateFrame::takaRule()
{
    if (num(taka) == rack) {
        pct = QStringLiteral("0.00");
        amount = QStringLiteral("0.00");
        taka = FormatMoney(rack.roundToPoisa());
        return;
    }
    const Money t = num(taka).roundToPoisa();
    setUsd(FormatMoney(toUsd(t, dollarRate, kPatternRule)));  // may rewrite the Taka box
    amount = numText(rack - num(FormatMoney(num(taka))));
    taka = FormatMoney(t.roundToTaka());
    pct = percentOfRack(num(amount), rack);
    amount = FormatMoney(num(amount));
    setUsd(FormatMoney(num(m_usd).roundToPoisa()));
}

void RateFrame::segregationRule()
{
    // The net rent is the typed amount over the factor, rounded once to the
    // poisa: over the stay's taxes that is gross / ((100 + S) x (100 + V))
    // to the millionth, times 10000.
    const std::optional<Money> fixed = rules.segregationFactor;
    const Money product = fixed ? Money() : taxProduct();
    auto net = [fixed, product](Money gross) {
        if (fixed)
            return fixed->isZero() ? Money() : gross.dividedBy(*fixed, 2, kRoundRule);
        return product.isZero() ? Money() : gross.dividedBy(product, Money::kDecimals, kRoundRule) * 10000;
    };
    if (num(taka) == rack) {
        pct = QStringLiteral("0.00");
        amount = QStringLiteral("0.00");
        taka = FormatMoney(net(num(taka)));
        return;
    }
    const Money n = net(num(taka));
    setUsd(FormatMoney(toUsd(n, dollarRate, kPatternRule)));  // may rewrite the Taka box
    amount = numText(rack - num(FormatMoney(num(taka))));
    taka = FormatMoney(n.round(rules.segregationDecimals, Rounding::HalfEven));
    pct = percentOfRack(num(amount), rack);
    amount = FormatMoney(num(amount));
    setUsd(FormatMoney(num(m_usd)));
}

template <typename Rule>
static void keepInRange(RateFrame& frame, Rule&& rule)
{
    RateFrame f = frame;
    if (inRange([&] { rule(f); }))
        frame = f;
}

void RateFrame::rentFromDollar(Money usdRackOfStay)
{
    keepInRange(*this, [usdRackOfStay](RateFrame& f) { f.dollarRule(usdRackOfStay); });
}

void RateFrame::rentFromDiscount()
{
    keepInRange(*this, [](RateFrame& f) { f.discountRule(); });
}

void RateFrame::rentFromTaka()
{
    keepInRange(*this, [](RateFrame& f) { f.takaRule(); });
}

void RateFrame::rentSegregation()
{
    keepInRange(*this, [](RateFrame& f) { f.segregationRule(); });
}

std::optional<QString> RateFrame::unreadBox() const
{
    if (!wholeNum(m_usd, frameBoxRange()))
        return QStringLiteral("Dollar ($)");
    if (!wholeNum(taka, frameBoxRange()))
        return QStringLiteral("Taka");
    if (!wholeNum(pct, frameBoxRange(QStringLiteral("Discount"))))
        return QStringLiteral("Discount");
    return std::nullopt;
}

bool RateFrame::anyBoxFilled() const { return !m_usd.isEmpty() || !taka.isEmpty() || !pct.isEmpty(); }

void RateFrame::copyTo(StayRent& stay, int decimals) const
{
    stay.taka = numText(num(taka).round(decimals, Rounding::HalfEven));
    stay.discTaka = numText(num(amount).round(decimals, Rounding::HalfEven));
    stay.discPct = pct;
    stay.newDollar = numText(toUsd(num(taka), dollarRate, kRoundRule));
}

void RateFrame::clearBoxes()
{
    setUsd(QString());
    taka.clear();
    amount.clear();
    pct.clear();
}

// "Ok" and "Seg.": the recomputation and the copy into the stay, or, past
// the range, the typed Taka text into the stay for the save's check to refuse.
template <typename Rule>
static void button(RateFrame& frame, StayRent& stay, Rule&& rule)
{
    const QString typed = frame.taka;
    RateFrame f = frame;
    StayRent s = stay;
    if (inRange([&] { rule(f, s); })) {
        frame = f;
        stay = s;
    } else {
        stay.taka = typed;
    }
}

void RateFrame::ok(StayRent& stay)
{
    if (!anyBoxFilled())
        return;
    button(*this, stay, [](RateFrame& f, StayRent& s) {
        f.takaRule();
        f.copyTo(s, 0);
    });
    clearBoxes();
}

void RateFrame::seg(StayRent& stay, bool rackBoxFilled)
{
    if ((rules.segregationNeedsRack && !rackBoxFilled) || !anyBoxFilled())
        return;
    button(*this, stay, [](RateFrame& f, StayRent& s) {
        f.segregationRule();
        f.copyTo(s, f.rules.segregationDecimals);
    });
    clearBoxes();
}

Money bookedRentUsd(Money rate) { return rate.roundToPoisa(); }

Money bookedRentTaka(Money rate, Money perDollar) { return rate.times(perDollar, 2, kRoundRule); }

TakeOverRent takeOverRent(Money rate, const QString& roomText, const std::optional<Money>& dollarRate,
                          const std::optional<RateFrame::RoomRack>& rack)
{
    TakeOverRent r;
    if (dollarRate) {
        r.newDollar = numText(bookedRentUsd(rate));
        r.taka = numText(bookedRentTaka(rate, *dollarRate));
        r.discTaka = numText(LeadingMoney(roomText).times(*dollarRate, 2, kRoundRule));  // the stored reservation's text
    }
    if (rack) {
        const Money inclusive = folio::withServiceAndVat(rate, Money::fromTaka(kTakeOverServicePct),
                                                         Money::fromTaka(kTakeOverVatPct), 0, kRoundRule);
        r.usdRack = numText(rack->drate);
        r.rackTaka = numText(rack->rentTaka);
        r.discTaka = numText(rack->rentTaka - inclusive);
    }
    return r;
}

}  // namespace hotel::frontoffice
