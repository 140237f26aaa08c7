#include "ratecalc.h"

#include "common/helpers.h"

namespace hotel::frontoffice {

QString numText(double v)
{
    if (v == 0)
        return QStringLiteral("0");
    return QString::number(v, 'g', 15);
}

static double num(const QString& s) { return LeadingNumber(s); }

void RateFrame::setUsd(const QString& text)
{
    if (text == m_usd)
        return;
    m_usd = text;
    // Without a dollar rate there is no conversion: the Taka box stays.
    if (dollarRate != 0)
        taka = numText(num(m_usd) * dollarRate);
}

void RateFrame::open(const StayRent& stay, const std::optional<RoomRack>& room)
{
    if (num(stay.taka) != 0) {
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

// US$ of a Taka amount; without a dollar rate the US$ is 0.
static double toUsd(double takaAmount, double k) { return k != 0 ? takaAmount / k : 0.0; }

static QString percentOfRack(double amount, double rack)
{
    if (rack <= 0)
        return QStringLiteral("0");
    return numText(RoundHalfEven(amount * 100 / rack, 2));
}

void RateFrame::rentFromDollar(double usdRackOfStay)
{
    if (usdRackOfStay != num(m_usd)) {
        taka = numText(RoundHalfEven(num(m_usd) * dollarRate, 2));
    } else {
        pct = QStringLiteral("0.00");
        amount = QStringLiteral("0.00");
    }
}

void RateFrame::rentFromDiscount()
{
    const double p = num(pct);
    if (p == 0) {
        pct = QStringLiteral("0.00");
        amount = QStringLiteral("0.00");
        return;
    }
    taka = numText(rack - p * rack / 100);
    const double t = RoundHalfEven(num(taka), 2);
    setUsd(FormatMoney(toUsd(t, dollarRate)));  // may rewrite the Taka box
    amount = numText(rack - num(FormatMoney(num(taka))));
    taka = FormatMoney(t);
    pct = percentOfRack(num(amount), rack);
    amount = FormatMoney(num(amount));
    setUsd(FormatMoney(num(m_usd)));
}

void RateFrame::rentFromTaka()
{
    if (num(taka) == rack) {
        pct = QStringLiteral("0.00");
        amount = QStringLiteral("0.00");
        taka = FormatMoney(RoundHalfEven(rack, 2));
        return;
    }
    const double t = RoundHalfEven(num(taka), 2);
    setUsd(FormatMoney(toUsd(t, dollarRate)));  // may rewrite the Taka box
    amount = numText(rack - num(FormatMoney(num(taka))));
    taka = FormatMoney(RoundHalfEven(t, 0));
    pct = percentOfRack(num(amount), rack);
    amount = FormatMoney(num(amount));
    setUsd(FormatMoney(RoundHalfEven(num(m_usd), 2)));
}

double RateFrame::taxFactor() const
{
    const double s = servicePct, v = vatPct;
    return (100 + s + (100 + s) * v / 100) / 100;
}

void RateFrame::rentSegregation()
{
    const double f = taxFactor();
    if (num(taka) == rack) {
        pct = QStringLiteral("0.00");
        amount = QStringLiteral("0.00");
        taka = FormatMoney(RoundHalfEven(num(taka) / f, 2));
        return;
    }
    const double n = RoundHalfEven(num(taka) / f, 2);
    setUsd(FormatMoney(toUsd(n, dollarRate)));  // may rewrite the Taka box
    amount = numText(rack - num(FormatMoney(num(taka))));
    taka = FormatMoney(n);
    pct = percentOfRack(num(amount), rack);
    amount = FormatMoney(num(amount));
    setUsd(FormatMoney(num(m_usd)));
}

bool RateFrame::anyBoxFilled() const { return !m_usd.isEmpty() || !taka.isEmpty() || !pct.isEmpty(); }

void RateFrame::copyTo(StayRent& stay, int decimals) const
{
    stay.taka = numText(RoundHalfEven(num(taka), decimals));
    stay.discTaka = numText(RoundHalfEven(num(amount), decimals));
    stay.discPct = pct;
    stay.newDollar = numText(RoundHalfEven(toUsd(num(taka), dollarRate), 2));
}

void RateFrame::clearBoxes()
{
    setUsd(QString());
    taka.clear();
    amount.clear();
    pct.clear();
}

void RateFrame::ok(StayRent& stay)
{
    if (!anyBoxFilled())
        return;
    rentFromTaka();
    copyTo(stay, 0);
    clearBoxes();
}

void RateFrame::seg(StayRent& stay, bool rackBoxFilled)
{
    if (!rackBoxFilled || !anyBoxFilled())
        return;
    rentSegregation();
    copyTo(stay, 2);
    clearBoxes();
}

}  // namespace hotel::frontoffice
