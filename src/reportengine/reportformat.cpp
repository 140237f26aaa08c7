#include "reportengine/reportformat.h"

#include "core/db.h"
#include "core/helpers.h"

#include <QHash>
#include <QLocale>
#include <QVarLengthArray>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace hotel::report {

namespace {

bool numericType(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// A format pattern, classified once.
struct Pattern {
    enum Kind { Number, Date } kind = Date;
    int decimals = 0;
    bool grouped = false;
};

bool numberPattern(const QString& f)
{
    // [#0,]* then an optional .[0#]+ with at least one # or 0 somewhere.
    bool digit = false;
    int i = 0;
    const int n = int(f.size());
    while (i < n && (f[i] == QLatin1Char('#') || f[i] == QLatin1Char('0') || f[i] == QLatin1Char(','))) {
        digit = digit || f[i] != QLatin1Char(',');
        ++i;
    }
    if (i < n && f[i] == QLatin1Char('.')) {
        ++i;
        if (i >= n)
            return false;
        while (i < n && (f[i] == QLatin1Char('#') || f[i] == QLatin1Char('0'))) {
            digit = true;
            ++i;
        }
    }
    return digit && i == n;
}

const Pattern& patternOf(const QString& format)
{
    // The last patterns asked for, known by their text's buffer: a report
    // asks for its columns' few patterns row after row, in the same strings.
    // The buffer is held here, so no other text can come to have it.
    struct Recent {
        QString format;
        Pattern pattern;
    };
    thread_local Recent recent[4];
    thread_local int nextRecent = 0;
    for (const Recent& r : recent)
        if (!r.format.isNull() && r.format.constData() == format.constData() && r.format.size() == format.size())
            return r.pattern;
    Recent& kept = recent[nextRecent];
    nextRecent = (nextRecent + 1) % 4;
    kept.format = format;
    thread_local QHash<QString, Pattern> cache;
    auto it = cache.constFind(format);
    if (it != cache.constEnd())
        return kept.pattern = *it;
    Pattern p;
    if (numberPattern(format)) {
        p.kind = Pattern::Number;
        const int dot = int(format.indexOf(QLatin1Char('.')));
        p.decimals = dot < 0 ? 0 : int(format.size() - dot - 1);
        p.grouped = format.contains(QLatin1Char(','));
    }
    return kept.pattern = *cache.insert(format, p);
}

bool numberOf(const QVariant& v, double& out)
{
    if (v.isNull() || !v.isValid())
        return false;
    switch (v.typeId()) {
    case QMetaType::Double:
        out = *static_cast<const double*>(v.constData());
        return true;
    case QMetaType::LongLong:
        out = double(*static_cast<const qlonglong*>(v.constData()));
        return true;
    case QMetaType::Int:
        out = *static_cast<const int*>(v.constData());
        return true;
    default:
        break;
    }
    if (numericType(v)) {
        out = v.toDouble();
        return true;
    }
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        out = v.toString().trimmed().toDouble(&ok);
        return ok;
    }
    return false;
}

// The program's fixed-point text of a number (what FormatMoney and its
// neighbours give): the shortest decimal text that reads back as the number,
// rounded to `decimals` places with a half away from zero (the patterns'
// rounding, kPatternRule), in South-Asian groups when asked.
// The same rule as theirs, worked in a buffer of characters, since a long
// report formats hundreds of thousands of amounts.
QString fixedText(double v, int decimals, bool grouped)
{
    if (!std::isfinite(v))
        return grouped ? (decimals == 2 ? FormatMoneyGrouped(v) : FormatWholeGrouped(v))
                       : (decimals == 2 ? FormatMoney(v) : decimals == 4 ? FormatRate(v) : FormatWhole(v));
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (r.ec != std::errc())
        return QString();
    const char* p = buf;
    const char* end = r.ptr;
    bool negative = p < end && *p == '-';
    if (negative)
        ++p;
    // The digits without the point, and where the point was.
    char digits[400];
    int nd = 0, point = -1;
    for (const char* c = p; c < end; ++c) {
        if (*c == '.')
            point = nd;
        else
            digits[nd++] = *c;
    }
    if (point < 0)
        point = nd;
    const int frac = nd - point;
    if (frac > decimals) {
        // Rounded at `keep` digits, a half away from zero: the digits past
        // the first dropped one do not matter.
        const int keep = point + decimals;
        const bool up = digits[keep] >= '5';
        nd = keep;
        if (up) {
            int k = nd - 1;
            while (k >= 0 && digits[k] == '9')
                digits[k--] = '0';
            if (k >= 0) {
                ++digits[k];
            } else {
                std::memmove(digits + 1, digits, size_t(nd));
                digits[0] = '1';
                ++nd;
                ++point;
            }
        }
    } else {
        while (nd - point < decimals)
            digits[nd++] = '0';
    }
    // Leading zeros of the whole part go, but one.
    int start = 0;
    while (start < point - 1 && digits[start] == '0')
        ++start;
    bool zero = true;
    for (int i = start; i < nd; ++i)
        zero = zero && digits[i] == '0';
    if (zero)
        negative = false;
    const int whole = point - start;
    char16_t out[500];
    int n = 0;
    if (negative)
        out[n++] = u'-';
    for (int i = 0; i < whole; ++i) {
        // 12,34,56,789: the last three together, pairs before them.
        const int left = whole - i;
        if (grouped && i > 0 && (left == 3 || (left > 3 && (left - 3) % 2 == 0)))
            out[n++] = u',';
        out[n++] = char16_t(digits[start + i]);
    }
    if (decimals > 0) {
        out[n++] = u'.';
        for (int i = point; i < nd; ++i)
            out[n++] = char16_t(digits[i]);
    }
    return QString(reinterpret_cast<const QChar*>(out), n);
}

QString formatNumber(double v, const Pattern& p)
{
    if (p.decimals == 0 || p.decimals == 2 || (!p.grouped && p.decimals == 4))
        return fixedText(v, p.decimals, p.grouped);
    const double r = RoundHalfAway(v, p.decimals);
    QString s = QString::number(std::fabs(r), 'f', p.decimals);
    if (p.grouped) {
        const int dot = int(s.indexOf(QLatin1Char('.')));
        s = groupSouthAsian(dot < 0 ? s : s.left(dot)) + (dot < 0 ? QString() : s.mid(dot));
    }
    bool nonZero = false;
    for (QChar c : s)
        nonZero = nonZero || (c >= QLatin1Char('1') && c <= QLatin1Char('9'));
    return (r < 0 && nonZero ? QStringLiteral("-") : QString()) + s;
}

// "2024-03-01", "2024-03-01 10:30", "2024-03-01T10:30:15.123": the shapes the
// databases hand back for dates kept as text. One pass over the characters.
bool isoShape(const QString& s, bool& withTime)
{
    const int n = int(s.size());
    auto digits = [&](int from, int count) {
        if (from + count > n)
            return false;
        for (int i = from; i < from + count; ++i)
            if (!s[i].isDigit())
                return false;
        return true;
    };
    if (n < 10 || !digits(0, 4) || s[4] != QLatin1Char('-') || !digits(5, 2) || s[7] != QLatin1Char('-')
        || !digits(8, 2))
        return false;
    withTime = false;
    if (n == 10)
        return true;
    if ((s[10] != QLatin1Char(' ') && s[10] != QLatin1Char('T')) || !digits(11, 2) || n < 16 || s[13] != QLatin1Char(':')
        || !digits(14, 2))
        return false;
    withTime = true;
    if (n == 16)
        return true;
    if (s[16] != QLatin1Char(':') || !digits(17, 2))
        return false;
    if (n == 19)
        return true;
    if (s[19] != QLatin1Char('.') || n == 20)
        return false;
    return digits(20, n - 20);
}

QDate isoDate(const QString& s);

QDateTime isoDateTime(const QString& s, bool withTime)
{
    const QDate d = isoDate(s);
    if (!withTime)
        return QDateTime(d, QTime(0, 0));
    const int sec = s.size() >= 19 ? s.mid(17, 2).toInt() : 0;
    const int ms = s.size() > 20 ? QStringView(s).mid(20, 3).toString().leftJustified(3, QLatin1Char('0')).toInt() : 0;
    return QDateTime(d, QTime(s.mid(11, 2).toInt(), s.mid(14, 2).toInt(), sec, ms));
}

QString spelledDate(const QDate& d);

// A date as dd-MMM-yyyy (the reports' long date, "01-Mar-2024").
QString longDate(const QDate& d)
{
    if (!d.isValid())
        return spelledDate(d);
    // The last dates shown on this thread, by their day: a list shows the
    // same few dates on row after row.
    struct Shown {
        qint64 day = std::numeric_limits<qint64>::min();
        QString text;
    };
    thread_local std::array<Shown, 16> shown;
    const qint64 julian = d.toJulianDay();
    Shown& known = shown[size_t(julian) & 15];
    if (known.day == julian)
        return known.text;
    known.day = julian;
    known.text = spelledDate(d);
    return known.text;
}

// The long date put together from its digits.
QString spelledDate(const QDate& d)
{
    int y = 0, m = 0, day = 0;
    d.getDate(&y, &m, &day);
    if (!d.isValid() || y < 1 || y > 9999)
        return LongDate(d);
    static const char* months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    char16_t out[11] = {char16_t(u'0' + day / 10), char16_t(u'0' + day % 10), u'-',
                        char16_t(months[3 * (m - 1)]), char16_t(months[3 * (m - 1) + 1]), char16_t(months[3 * (m - 1) + 2]),
                        u'-', char16_t(u'0' + y / 1000), char16_t(u'0' + y / 100 % 10), char16_t(u'0' + y / 10 % 10),
                        char16_t(u'0' + y % 10)};
    return QString(reinterpret_cast<const QChar*>(out), 11);
}

// A whole number's digits, as QString::number gives them, put together
// directly: a list prints one for every row (its room numbers).
QString wholeNumberText(qint64 n)
{
    char digits[24];
    char* const end = digits + sizeof digits;
    char* at = end;
    quint64 rest = n < 0 ? 0 - quint64(n) : quint64(n);
    do {
        *--at = char('0' + rest % 10);
        rest /= 10;
    } while (rest);
    if (n < 0)
        *--at = '-';
    return QString::fromLatin1(at, end - at);
}

int twoDigits(const QString& s, int at) { return (s[at].unicode() - '0') * 10 + (s[at + 1].unicode() - '0'); }

// "2024-03-01" as a date, read straight from its digits (isoShape has checked them).
QDate isoDate(const QString& s)
{
    return QDate(twoDigits(s, 0) * 100 + twoDigits(s, 2), twoDigits(s, 5), twoDigits(s, 8));
}

// A date's text has ten characters at least and starts with a year of four
// digits and its dash (after blanks): any other text (a registration card's
// twelve digits) is turned down without a trimmed copy made.
bool mayBeDateText(const QString& s)
{
    if (s.size() < 10)
        return false;
    qsizetype at = 0;
    while (at < s.size() && s[at].isSpace())
        ++at;
    if (s.size() - at < 10)
        return false;
    for (qsizetype i = at; i < at + 4; ++i)
        if (!s[i].isDigit())
            return false;
    return s[at + 4] == QLatin1Char('-');
}

}  // namespace

bool isBlankDate(const QDate& d)
{
    // Made once: a date from its parts is worked out through the calendar,
    // and every date of a list is asked.
    static const QDate blank(1900, 1, 1);
    return d == blank;
}

bool dateOf(const QVariant& v, QDateTime& out)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        out = QDateTime(v.toDate(), QTime(0, 0));
        return out.isValid();
    case QMetaType::QDateTime:
        out = v.toDateTime();
        return out.isValid();
    case QMetaType::QString: {
        const QString& raw = *static_cast<const QString*>(v.constData());
        if (!mayBeDateText(raw))
            return false;
        const QString s = raw.trimmed();
        bool withTime = false;
        if (!isoShape(s, withTime))
            return false;
        out = isoDateTime(s, withTime);
        return out.isValid();
    }
    default:
        return false;
    }
}

QString formatValue(const QVariant& v, const QString& format)
{
    if (v.isNull() || !v.isValid())
        return QString();
    const int type = v.typeId();
    // A text that holds no date shows as it is: the common case, had without a copy made.
    if (format.isEmpty() && type == QMetaType::QString) {
        const QString& text = *static_cast<const QString*>(v.constData());
        if (!mayBeDateText(text))
            return text;
    }
    if (!format.isEmpty()) {
        const Pattern& p = patternOf(format);
        if (p.kind == Pattern::Number) {
            double x = 0;
            if (numberOf(v, x))
                return formatNumber(x, p);
            return variantText(v);
        }
        if (type == QMetaType::QDate)
            return format == QLatin1String("dd-MMM-yyyy") ? longDate(v.toDate()) : QLocale::c().toString(v.toDate(), format);
        QDateTime dt;
        if (dateOf(v, dt))
            return QLocale::c().toString(dt, format);
        if (type == QMetaType::QTime)
            return QLocale::c().toString(v.toTime(), format);
        return variantText(v);
    }
    if (type == QMetaType::QDate)
        return longDate(*static_cast<const QDate*>(v.constData()));
    if (type == QMetaType::QDateTime || type == QMetaType::QString) {
        QDateTime dt;
        if (dateOf(v, dt)) {
            if (dt.time() == QTime(0, 0))
                return LongDate(dt.date());
            return LongDate(dt.date()) + QLatin1Char(' ') + QLocale::c().toString(dt.time(), QStringLiteral("HH:mm"));
        }
    }
    if (type == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // Whole numbers as their digits, as the variant's own text gives them.
    if (type == QMetaType::LongLong)
        return wholeNumberText(*static_cast<const qlonglong*>(v.constData()));
    if (type == QMetaType::Int)
        return wholeNumberText(*static_cast<const int*>(v.constData()));
    return variantText(v);
}

ColumnTyping decideColumnTypes(const QVector<QVariantList>& rows, int columnCount)
{
    ColumnTyping typing;
    typing.columns.resize(columnCount);
    // The first values that are there decide; a column of text dates must
    // hold nothing but dates (or nothing) to be read as dates. The rows are
    // gone through once, each row's columns together (a row's values lie
    // side by side), until every column is a text or of mixed kinds.
    struct Seen {
        ColumnType t = ColumnType::Empty;
        bool textDates = false, textDateTimes = false;
    };
    QVarLengthArray<Seen, 32> seen(columnCount);
    int open = columnCount;  // the columns a later value may still change
    for (const QVariantList& row : rows) {
        if (open == 0)
            break;
        const int n = int(qMin<qsizetype>(row.size(), columnCount));
        for (int c = 0; c < n; ++c) {
            Seen& col = seen[c];
            if (col.t == ColumnType::Text || col.t == ColumnType::Other)
                continue;
            const QVariant& v = row.at(c);
            const int id = v.typeId();
            // A number, or a null, in a column of numbers leaves it one.
            if (col.t == ColumnType::Number
                && (id == QMetaType::Double || id == QMetaType::LongLong || id == QMetaType::Int))
                continue;
            // The kinds a database hands over, told by their type alone; an
            // empty text or a null decides nothing.
            if (v.isNull())
                continue;
            ColumnType here = ColumnType::Other;
            if (id == QMetaType::Double || id == QMetaType::LongLong || id == QMetaType::Int || numericType(v)) {
                here = ColumnType::Number;
            } else if (id == QMetaType::QDate) {
                here = ColumnType::Date;
            } else if (id == QMetaType::QDateTime) {
                here = ColumnType::DateTime;
            } else if (id == QMetaType::QString) {
                const QString& s = *static_cast<const QString*>(v.constData());
                if (s.isEmpty())
                    continue;
                bool withTime = false;
                if (isoShape(s, withTime)) {
                    here = withTime ? ColumnType::DateTime : ColumnType::Date;
                    col.textDates = true;
                    col.textDateTimes = col.textDateTimes || withTime;
                } else {
                    here = ColumnType::Text;
                }
            }
            if (col.t == ColumnType::Empty) {
                col.t = here;
            } else if (col.t != here) {
                if ((col.t == ColumnType::Date && here == ColumnType::DateTime)
                    || (col.t == ColumnType::DateTime && here == ColumnType::Date))
                    col.t = ColumnType::DateTime;
                else
                    col.t = col.t == ColumnType::Number || here == ColumnType::Number ? ColumnType::Other
                                                                                      : ColumnType::Text;
            }
            if (col.t == ColumnType::Text || col.t == ColumnType::Other)
                --open;
        }
    }
    for (int c = 0; c < columnCount; ++c) {
        ColumnTyping::Column& col = typing.columns[c];
        col.type = seen[c].t;
        col.textDates = seen[c].textDates;
        col.dateOnly = seen[c].t == ColumnType::Date && !seen[c].textDateTimes;
    }
    return typing;
}

bool decidesColumnType(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return false;
    return v.typeId() != QMetaType::QString || !static_cast<const QString*>(v.constData())->isEmpty();
}

QVector<ColumnType> ColumnTyping::types() const
{
    QVector<ColumnType> out;
    out.reserve(columns.size());
    for (const Column& c : columns)
        out << c.type;
    return out;
}

void applyColumnTypes(QVariantList& row, const ColumnTyping& typing, bool blankDates, bool* holds)
{
    // What a value would change of the types decided (decideColumnTypes
    // with this row too): told through `holds`, looked at no further.
    const auto changes = [&] {
        if (holds)
            *holds = false;
    };
    const int n = int(qMin(row.size(), typing.columns.size()));
    for (int c = 0; c < n; ++c) {
        const ColumnTyping::Column& col = typing.columns[c];
        if (col.type == ColumnType::Text || col.type == ColumnType::Other)
            continue;  // nothing after a text changes its column
        const QVariant& cv = row.at(c);
        if (col.type == ColumnType::Number || col.type == ColumnType::Empty) {
            if (holds && *holds && (col.type == ColumnType::Empty || !numericType(cv)) && decidesColumnType(cv))
                changes();
            continue;
        }
        // One parse per value, with the one shape the column has.
        if (cv.isNull() || !cv.isValid())
            continue;
        QDateTime dt;
        if (col.textDates && cv.typeId() == QMetaType::QString) {
            const QString s = cv.toString();
            if (s.isEmpty()) {
                row[c] = QVariant();
                continue;
            }
            bool withTime = false;
            if (!isoShape(s, withTime)) {
                changes();  // a text among the dates
                continue;
            }
            if (withTime && col.type == ColumnType::Date)
                changes();  // a time of day among plain dates
            if (!withTime && col.dateOnly) {
                // A plain date: no time of day, so no time zone to look up.
                const QDate d = isoDate(s);
                if (blankDates && isBlankDate(d))
                    row[c] = QVariant(QMetaType(QMetaType::QDate));
                else
                    row[c] = d;
                continue;
            }
            dt = isoDateTime(s, withTime);
        } else if (cv.typeId() == QMetaType::QDateTime) {
            if (col.type == ColumnType::Date)
                changes();
            dt = cv.toDateTime();
        } else if (cv.typeId() == QMetaType::QDate) {
            // A date the database typed (PostgreSQL's): it stays a date in a
            // column of dates, with no time zone looked up for a midnight
            // that is dropped again (a lookup is a call to the system for
            // every value); in a column of date-times it is its midnight.
            const QDate d = cv.toDate();
            if (blankDates && isBlankDate(d))
                row[c] = QVariant(QMetaType(QMetaType::QDate));
            else if (col.type == ColumnType::DateTime && !col.dateOnly)
                row[c] = QDateTime(d, QTime(0, 0));
            continue;
        } else {
            // A number among dates, or a text among the database's own dates.
            if (decidesColumnType(cv))
                changes();
            continue;
        }
        if (blankDates && isBlankDate(dt.date())) {
            row[c] = QVariant(QMetaType(QMetaType::QDate));
            continue;
        }
        if (col.dateOnly || (dt.time() == QTime(0, 0) && col.type == ColumnType::Date))
            row[c] = dt.date();
        else
            row[c] = dt;
    }
}

QVector<ColumnType> typeColumns(QVector<QVariantList>& rows, int columnCount, bool blankDates)
{
    const ColumnTyping typing = decideColumnTypes(rows, columnCount);
    bool any = false;
    for (const ColumnTyping::Column& c : typing.columns)
        any = any || c.type == ColumnType::Date || c.type == ColumnType::DateTime;
    if (any)
        for (QVariantList& row : rows)
            applyColumnTypes(row, typing, blankDates);
    return typing.types();
}

QString formulaShown(const QString& value, bool blankDates)
{
    if (!blankDates || value.size() < 10 || value.size() > 19)
        return value;
    const QString s = value.trimmed();
    static const QStringList blanks = {QStringLiteral("01-Jan-1900"), QStringLiteral("01/01/1900"),
                                       QStringLiteral("1900-01-01"), QStringLiteral("1900-01-01 00:00:00"),
                                       QStringLiteral("01-JAN-1900")};
    for (const QString& b : blanks)
        if (s.compare(b, Qt::CaseInsensitive) == 0)
            return QString();
    return value;
}

}  // namespace hotel::report
