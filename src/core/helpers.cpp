/*
 * Turns texts, dates and numbers into the forms used in SQL and on screen, and compares dates with
 * the stored business date. The number patterns share one path: a text is first read as a number,
 * then formatFixed has roundDecimal round its decimal digits and groups the whole part if asked.
 * RoundHalfAway uses the same digit rounding, so its results agree with the texts shown.
 */
#include "core/helpers.h"
#include "core/businessdate.h"

#include "core/globals.h"

#include <QLocale>
#include <QRegularExpression>
#include <charconv>
#include <cmath>

namespace hotel {

// Trims blanks only, not tabs or line breaks, and doubles each single quote: " O'Neil " gives
// O''Neil. The enclosing quotes are left to the caller.
QString SqlQuote(const QString& s)
{
    int b = 0, e = s.size();
    while (b < e && s[b] == QLatin1Char(' '))
        ++b;
    while (e > b && s[e - 1] == QLatin1Char(' '))
        --e;
    QString t = s.mid(b, e - b);
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return t;
}

// Qt tells a null QString from an empty one and binds the null one as SQL NULL; this makes it an
// empty text.
QString storedText(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

QString shortDateFormat() { return QStringLiteral("MM/dd/yyyy"); }
QString longDateFormat() { return QStringLiteral("dd-MMM-yyyy"); }

static QString englishDate(const QDate& d, const QString& fmt)
{
    // Month names in English whatever the workstation's language.
    return QLocale::c().toString(d, fmt);
}

QString SqlDate(const QDate& d) { return englishDate(d, shortDateFormat()); }
QString ShortDate(const QDate& d) { return englishDate(d, shortDateFormat()); }
QString LongDate(const QDate& d)
{
    // "05-Mar-2024" put together directly: the locale's formatter parses its
    // format at each call, and the grids show thousands of these dates.
    if (!d.isValid() || d.year() < 1 || d.year() > 9999)
        return englishDate(d, longDateFormat());
    static const char months[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int day = d.day(), year = d.year();
    const char* m = months[d.month() - 1];
    // The array has no terminating zero, so its length is passed below. The year check above
    // guarantees that four digits are enough.
    const char text[11] = {char('0' + day / 10), char('0' + day % 10), '-', m[0], m[1], m[2], '-',
                           char('0' + year / 1000), char('0' + year / 100 % 10), char('0' + year / 10 % 10),
                           char('0' + year % 10)};
    return QString::fromLatin1(text, 11);
}
// 1 January 1900 counts as no date, just as an invalid one does, so DateShown leaves both blank.
bool isNoDate(const QDate& d) { return !d.isValid() || d == QDate(1900, 1, 1); }
QString DateShown(const QDate& d) { return isNoDate(d) ? QString() : LongDate(d); }

namespace {

// The shortest decimal text that reads back as v ("2.675" for 2.675).
std::string decimalText(double v)
{
    // Fixed notation writes no exponent: the largest double takes 309 digits and the smallest ones
    // need under 350 characters, so the buffer holds either.
    char buf[512];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

// Rounds the decimal text of v to `decimals` places, a half to the even digit
// or away from zero (`halfEven` false); returns the digits with exactly that
// many decimals, sign separate.
void roundDecimal(double v, int decimals, bool halfEven, bool& negative, std::string& intPart, std::string& fracPart)
{
    // Rounding works on the decimal digits because the double for 2.675 lies slightly below it;
    // arithmetic on the binary value could give 2.67 where the digits give 2.68.
    std::string s = decimalText(v);
    negative = !s.empty() && s[0] == '-';
    if (negative)
        s.erase(0, 1);
    auto dot = s.find('.');
    intPart = dot == std::string::npos ? s : s.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    if (static_cast<int>(frac.size()) <= decimals) {
        fracPart = frac + std::string(decimals - frac.size(), '0');
    } else {
        std::string kept = frac.substr(0, decimals);
        char next = frac[decimals];
        bool restNonZero = frac.find_first_not_of('0', decimals + 1) != std::string::npos;
        std::string digits = intPart + kept;
        // An exact half goes up when rounding away from zero, or when the last kept digit is odd.
        // To two places, 2.665 becomes 2.66 half-even and 2.67 away from zero; 2.6651 becomes 2.67
        // either way.
        bool up = next > '5' || (next == '5' && (restNonZero || !halfEven || ((digits.back() - '0') % 2 == 1)));
        if (up) {
            // The carry runs through the joined whole and decimal digits: 9.995 to two places has
            // 999 kept, turns to 000, gains a leading 1 and splits again as 10 and 00.
            int k = static_cast<int>(digits.size()) - 1;
            while (k >= 0) {
                if (digits[k] == '9') {
                    digits[k] = '0';
                    --k;
                } else {
                    ++digits[k];
                    break;
                }
            }
            if (k < 0)
                digits.insert(digits.begin(), '1');
        }
        intPart = digits.substr(0, digits.size() - decimals);
        fracPart = digits.substr(digits.size() - decimals);
    }
    // Leading zeros go, but the last digit stays, so a whole part of 0 survives.
    intPart.erase(0, std::min(intPart.find_first_not_of('0'), intPart.size() - 1));
    if (intPart.empty())
        intPart = "0";
    // Tested after rounding, so that -0.004 to two places shows 0.00 without a minus.
    bool zero = intPart == "0" && fracPart.find_first_not_of('0') == std::string::npos;
    if (zero)
        negative = false;
}

// The number patterns' text: halves away from zero.
QString formatFixed(double v, int decimals, bool grouped)
{
    bool neg;
    std::string ip, fp;
    roundDecimal(v, decimals, false, neg, ip, fp);
    QString whole = QString::fromStdString(ip);
    if (grouped)
        whole = groupSouthAsian(whole);
    QString out = neg ? QStringLiteral("-") : QString();
    out += whole;
    if (decimals > 0)
        out += QLatin1Char('.') + QString::fromStdString(fp);
    return out;
}

// A number's text as the platform's conversion reads it: digit-group commas
// between the digits of the whole part are taken away ("4,500" and
// "1,23,456.50" are numbers, as the grouped patterns show them), while a
// comma anywhere else leaves the text no number.
QString ungrouped(const QString& t)
{
    static const QRegularExpression grouped(QStringLiteral("^[+-]?\\d+(,\\d+)+(\\.\\d*)?$"));
    if (!grouped.match(t).hasMatch())
        return t;
    QString out = t;
    return out.remove(QLatin1Char(','));
}

// A blank text gives an empty result; one that is no number comes back exactly as passed, its
// outer blanks included.
QString formatText(const QString& s, int decimals, bool grouped)
{
    const QString t = ungrouped(s.trimmed());
    if (t.isEmpty())
        return QString();
    bool ok = false;
    double v = t.toDouble(&ok);
    if (!ok)
        return s;
    return formatFixed(v, decimals, grouped);
}

}  // namespace

// Takes the last three digits, then pairs: 1234567 leaves 1234 beside 567, then 12 beside 34,567,
// and ends as 12,34,567. Expects digits without a sign, which formatFixed adds afterwards.
QString groupSouthAsian(const QString& digits)
{
    if (digits.size() <= 3)
        return digits;
    QString head = digits.left(digits.size() - 3);
    QString out = digits.right(3);
    while (head.size() > 2) {
        out.prepend(head.right(2) + QLatin1Char(','));
        head.chop(2);
    }
    out.prepend(head + QLatin1Char(','));
    return out;
}

namespace {

// Reads the rounded text back, so the result is the double nearest to that decimal, with no error
// from scaling by a power of ten.
double roundedNumber(double v, int decimals, bool halfEven)
{
    bool neg;
    std::string ip, fp;
    roundDecimal(v, decimals, halfEven, neg, ip, fp);
    std::string s = (neg ? "-" : "") + ip + (decimals > 0 ? "." + fp : "");
    return std::stod(s);
}

}  // namespace

// The sign is set aside before rounding, so negative halves mirror positive ones: -2.5 to no
// places gives -2 here and -3 with RoundHalfAway.
double RoundHalfEven(double v, int decimals) { return roundedNumber(v, decimals, true); }
double RoundHalfAway(double v, int decimals) { return roundedNumber(v, decimals, false); }

QString FormatMoney(const QString& s) { return formatText(s, 2, false); }
QString FormatMoney(double v) { return formatFixed(v, 2, false); }
QString FormatRate(const QString& s) { return formatText(s, 4, false); }
QString FormatRate(double v) { return formatFixed(v, 4, false); }
QString FormatWhole(const QString& s) { return formatText(s, 0, false); }
QString FormatWhole(double v) { return formatFixed(v, 0, false); }
QString FormatWholeShort(const QString& s) { return formatText(s, 0, false); }
QString FormatWholeShort(double v) { return formatFixed(v, 0, false); }
QString FormatWholeGrouped(const QString& s) { return formatText(s, 0, true); }
QString FormatWholeGrouped(double v) { return formatFixed(v, 0, true); }
QString FormatMoneyGrouped(const QString& s) { return formatText(s, 2, true); }
QString FormatMoneyGrouped(double v) { return formatFixed(v, 2, true); }

QString notInListText(const QString& boxName, const QString& typed)
{
    return QStringLiteral("%1 \"%2\" is not one of the list ...!!!").arg(boxName, typed.trimmed());
}

// The whole date and time must match midnight of the stored day, so a value with a later time of
// day is not the business date. Without a valid stored date the answer is false, even for an
// invalid value.
bool IsBusinessDate(Database& db, const QDateTime& value)
{
    const QDate stored = storedBusinessDate(db);
    return stored.isValid() && QDateTime(stored, QTime(0, 0)) == value;
}

bool IsBusinessDate(Database& db, const QDate& value) { return IsBusinessDate(db, QDateTime(value, QTime(0, 0))); }

// The QVariant fields end up holding a null QString, not the typeless QVariant they have at
// program start.
void ClearUserReportFields()
{
    ProgramValues& g = G();
    g.LogFromName = QString();
    g.LogTable = QString();
    g.LogRoom = QString();
    g.LogBillNo = QString();
    g.LogKotNo = QString();
    g.LogItemName = QString();
    g.LogItemCode = QString();
    g.LogItemPrice = QString();
    g.LogQuantity = QString();
    g.LogEvent = QString();
}

}  // namespace hotel
