#include "core/dbdriver.h"

#include "core/money.h"

#include <QCryptographicHash>
#include <QList>
#include <QString>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlResult>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <string>

namespace hotel::dbdetail {

// Sorts a driver error into what the caller can do about it.
static DbErrorKind classify(const QSqlDatabase& db, const QSqlError& e)
{
    const QString code = e.nativeErrorCode().trimmed();
    if (db.driverName() == QLatin1String("QPSQL")) {
        if (code == QLatin1String("40P01") || code == QLatin1String("40001"))
            return DbErrorKind::Retryable;
        if (code == QLatin1String("57014"))
            return DbErrorKind::Timeout;
        // The driver closes a connection it found broken, whatever the code.
        if (code.startsWith(QLatin1String("08")) || code == QLatin1String("57P01") || code == QLatin1String("57P02")
            || code == QLatin1String("57P03") || !db.isOpen()
            || (code.isEmpty() && e.type() == QSqlError::ConnectionError))
            return DbErrorKind::ConnectionLost;
        if (code == QLatin1String("55P03"))
            return DbErrorKind::Busy;
        if (code == QLatin1String("25006"))
            return DbErrorKind::ReadOnly;
        if (code == QLatin1String("53100"))
            return DbErrorKind::DiskFull;
        return DbErrorKind::Other;
    }
    // SQLite: the primary result code (extended codes carry it in the low byte).
    bool ok = false;
    const int n = code.toInt(&ok) & 0xff;
    if (ok) {
        if (n == 5 || n == 6)   // SQLITE_BUSY, SQLITE_LOCKED
            return DbErrorKind::Busy;
        if (n == 8)             // SQLITE_READONLY
            return DbErrorKind::ReadOnly;
        if (n == 11 || n == 26) // SQLITE_CORRUPT, SQLITE_NOTADB
            return DbErrorKind::Damaged;
        if (n == 13)            // SQLITE_FULL
            return DbErrorKind::DiskFull;
    }
    return DbErrorKind::Other;
}

DbError driverError(const QSqlDatabase& db, const QSqlError& e, const QString& sql)
{
    const DbErrorKind kind = classify(db, e);
    const QString text = e.text().trimmed();
    if (kind == DbErrorKind::Other)
        return DbError(text, sql, kind);
    return plainError(kind, sql, text);
}

bool forgetsPrepared(const QSqlError& e)
{
    const QString code = e.nativeErrorCode().trimmed();
    return code == QLatin1String("26000") || code == QLatin1String("0A000");
}

bool isWriteStatement(const QString& sql)
{
    const QString head = sql.trimmed().left(8).toUpper();
    return head.startsWith(QLatin1String("INSERT")) || head.startsWith(QLatin1String("UPDATE"))
        || head.startsWith(QLatin1String("DELETE")) || head.startsWith(QLatin1String("CREATE"))
        || head.startsWith(QLatin1String("ALTER")) || head.startsWith(QLatin1String("DROP"));
}

sqlite3* sqliteHandle(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

QString sqliteDeclaredType(const QSqlQuery& q, int column)
{
    const QSqlResult* r = q.result();
    const QVariant handle = r ? r->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return QString();
    sqlite3_stmt* stmt = *static_cast<sqlite3_stmt* const*>(handle.constData());
    if (!stmt || column < 0 || column >= sqlite3_column_count(stmt))
        return QString();
    return QString::fromUtf8(sqlite3_column_decltype(stmt, column));
}

// The first 32 bits of the MD5 of a text's UTF-8 bytes, as PostgreSQL's
// ('x' || substr(md5(t), 1, 8))::bit(32)::bigint gives them; NULL for NULL.
static void md5Of32Bits(sqlite3_context* context, int, sqlite3_value** values)
{
    if (sqlite3_value_type(values[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const char* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    const int size = sqlite3_value_bytes(values[0]);
    const QByteArray h = QCryptographicHash::hash(QByteArrayView(text, size), QCryptographicHash::Md5);
    const quint32 v = (quint32(uchar(h[0])) << 24) | (quint32(uchar(h[1])) << 16) | (quint32(uchar(h[2])) << 8)
        | quint32(uchar(h[3]));
    sqlite3_result_int64(context, sqlite3_int64(v));
}

// SQLite's own sum() adds its values as doubles, so a year of amounts to the
// millionth comes out some millionths off the amounts' true sum (what
// PostgreSQL's NUMERIC gives). The program's sum() and total() take their
// place on every connection: whole numbers are added as integers; a value
// that is an amount's double (the nearest double to a count of millionths)
// as those whole millionths; any other value below 2^31 (an amount worked
// in SQL: divided, multiplied by a rate, a quantity times a quantity) as
// the decimal it stands for (workedFine), to the 10^-12: a wider fixed
// point (past 2^31, as Money reads it). All are added in 128 bits,
// exactly, and the whole is rounded once at the end to the millionth, half
// to even, as an amount reads PostgreSQL's exact sum. The result has the type SQLite's would have
// (an INTEGER when every value was one, else a REAL; total() a REAL), so
// every comparison and arithmetic around a sum in SQL goes as before; a REAL
// result is the double that Money::fromSql reads back as the rounded sum,
// which every sum below 4,294,967,296 has (and past that, wherever a double
// holds the millionth).
namespace {

using WideSum = __int128;

// Units of the wider fixed point (10^-12) in a millionth.
constexpr qint64 kFineInUnit = 1'000'000;

// The state of one sum, in SQLite's zeroed aggregate memory (aligned to 8
// bytes only: the 128-bit numbers are kept as bytes).
struct SumState {
    sqlite3_int64 values;   // values added (not NULL)
    sqlite3_int64 reals;    // of those, the ones that were not integers
    sqlite3_int64 inexact;  // of those, the ones past whole millionths (infinite, or beyond Money's range)
    sqlite3_int64 worked;   // of those, the ones added to the 10^-12
    double approx;          // the plain double sum, for the inexact
    unsigned char whole[sizeof(WideSum)];  // the integers
    unsigned char units[sizeof(WideSum)];  // the amounts, in millionths
    unsigned char fine[sizeof(WideSum)];   // the worked values, in 10^-12
};

WideSum loadWide(const unsigned char* bytes)
{
    WideSum v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

void storeWide(unsigned char* bytes, WideSum v) { std::memcpy(bytes, &v, sizeof v); }

// `n` divided by `d` (above 0), rounded half to even.
WideSum dividedHalfEven(WideSum n, WideSum d)
{
    WideSum q = n / d;
    const WideSum r = n % d;
    const WideSum twice = (r < 0 ? -r : r) * 2;
    if (twice > d || (twice == d && q % 2 != 0))
        q += n < 0 ? -1 : 1;
    return q;
}

// Below 2^31 a double's whole millionths (and its value to the 10^-12) are
// found from its bits; past that it is read as Money reads it.
constexpr double kExactBelow = 2147483648.0;

// A double as the whole millionths Money::fromDouble reads it as (its
// shortest decimal text rounded half to even); false past what they hold.
// Below 2^31 the text lies within one and a half units of the last place of
// v * 1,000,000 from that product, so where the product is farther than
// that from a half, both round to the same whole number, found without the
// text; a product nearer a half goes through Money's own reading.
bool millionthsOf(double v, WideSum& out)
{
    if (!std::isfinite(v))
        return false;
    if (std::fabs(v) < kExactBelow) {
        const double x = v * double(Money::kUnitsPerTaka);
        const double below = std::floor(x);
        const double part = x - below;
        const double lastPlace = std::nextafter(std::fabs(x), HUGE_VAL) - std::fabs(x);
        if (std::fabs(part - 0.5) > 4 * lastPlace) {
            out = static_cast<long long>(part < 0.5 ? below : below + 1);
            return true;
        }
    }
    try {
        out = Money::fromDouble(v).millionths();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A finite double below 2^31 as its exact value in units of 10^-12, rounded
// half to even past them: v is m * 2^e exactly, and v * 10^12 is
// m * 5^12 * 2^(e + 12), which 128 bits hold (m below 2^53, 5^12 below 2^28).
WideSum fineOf(double v)
{
    const auto bits = std::bit_cast<std::uint64_t>(v);
    const int biased = int((bits >> 52) & 0x7ff);
    std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
    int e = -1074;  // a subnormal's
    if (biased != 0) {
        mantissa |= std::uint64_t(1) << 52;
        e = biased - 1075;
    }
    const WideSum m = (bits >> 63) != 0 ? -WideSum(mantissa) : WideSum(mantissa);
    constexpr WideSum kFivePowTwelve = 244'140'625;
    const WideSum scaled = m * kFivePowTwelve;
    const int shift = e + 12;
    if (shift >= 0)
        return scaled << shift;  // |v| < 2^31: below 2^71
    if (shift <= -100)
        return 0;  // below 2^-19 of a unit
    // Shifted right, rounded half to even, on the magnitude.
    const int right = -shift;
    const WideSum magnitude = scaled < 0 ? -scaled : scaled;
    WideSum q = magnitude >> right;
    const WideSum rest = magnitude & ((WideSum(1) << right) - 1);
    const WideSum half = WideSum(1) << (right - 1);
    if (rest > half || (rest == half && (q & 1) != 0))
        ++q;
    return scaled < 0 ? -q : q;
}

// A worked value below 2^31 in units of 10^-12: the decimal of the fewest
// places, from six to eleven, within four units of the double's last place
// of it (the rounding of the arithmetic that made it: a rate times an
// amount, 1.15 * 1,234.567890, is the eight-place decimal PostgreSQL
// holds, and a half of a millionth stays one), else its exact value
// rounded to the 10^-12.
WideSum workedFine(double v)
{
    // (Twelve places are the exact value's own rounding, fineOf.)
    static constexpr double kScaled[] = {1e6, 1e7, 1e8, 1e9, 1e10, 1e11};
    static constexpr qint64 kToFine[] = {1'000'000, 100'000, 10'000, 1'000, 100, 10};
    constexpr double kFourLastPlaces = 4.0 / 4503599627370496.0;  // 4 * 2^-52
    constexpr double kRounder = 6755399441055744.0;                // 1.5 * 2^52
    constexpr double kRoundsWhole = 2251799813685248.0;            // 2^51
    for (size_t p = 0; p < std::size(kScaled); ++p) {
        const double scaled = v * kScaled[p];
        if (std::fabs(scaled) >= kRoundsWhole)
            break;
        // The nearest whole number, half to even: below 2^51 a double
        // added to 1.5 * 2^52 keeps no fraction, and taken off again
        // leaves the whole number the addition rounded to.
        const double nearest = (scaled + kRounder) - kRounder;
        if (std::fabs(scaled - nearest) <= std::fabs(scaled) * kFourLastPlaces)
            return WideSum(static_cast<long long>(nearest)) * kToFine[p];
    }
    return fineOf(v);
}

void addValue(sqlite3_context* context, sqlite3_value* value, int sign)
{
    const int type = sqlite3_value_numeric_type(value);
    if (type == SQLITE_NULL)
        return;
    auto* s = static_cast<SumState*>(sqlite3_aggregate_context(context, sizeof(SumState)));
    if (!s) {
        sqlite3_result_error_nomem(context);
        return;
    }
    s->values += sign;
    if (type == SQLITE_INTEGER) {
        const sqlite3_int64 n = sqlite3_value_int64(value);
        storeWide(s->whole, loadWide(s->whole) + WideSum(sign) * n);
        s->approx += double(sign) * double(n);
        return;
    }
    // A REAL, or a text or blob that is no number (SQLite's sum adds what
    // its double reading gives, and so does this one).
    const double v = sqlite3_value_double(value);
    s->reals += sign;
    s->approx += double(sign) * v;
    WideSum u = 0;
    if (!millionthsOf(v, u)) {
        s->inexact += sign;
        return;
    }
    // An amount's double is the one its millionths give back; any other
    // value below 2^31 has more places than an amount and is added to them.
    if (std::fabs(v) < kExactBelow && double(static_cast<long long>(u)) / double(Money::kUnitsPerTaka) != v) {
        s->worked += sign;
        storeWide(s->fine, loadWide(s->fine) + WideSum(sign) * workedFine(v));
        return;
    }
    storeWide(s->units, loadWide(s->units) + WideSum(sign) * u);
}

void sumStep(sqlite3_context* context, int, sqlite3_value** values) { addValue(context, values[0], 1); }
void sumInverse(sqlite3_context* context, int, sqlite3_value** values) { addValue(context, values[0], -1); }

void sumResult(sqlite3_context* context, bool total)
{
    const auto* s = static_cast<const SumState*>(sqlite3_aggregate_context(context, 0));
    if (!s || s->values == 0) {
        if (total)
            sqlite3_result_double(context, 0.0);
        else
            sqlite3_result_null(context);
        return;
    }
    if (s->inexact > 0) {
        sqlite3_result_double(context, s->approx);
        return;
    }
    const WideSum whole = loadWide(s->whole);
    if (s->reals == 0) {
        if (total) {
            sqlite3_result_double(context, double(whole));
            return;
        }
        if (whole > WideSum(std::numeric_limits<sqlite3_int64>::max()) || whole < WideSum(std::numeric_limits<sqlite3_int64>::min())) {
            sqlite3_result_error(context, "integer overflow", -1);
            return;
        }
        sqlite3_result_int64(context, sqlite3_int64(whole));
        return;
    }
    WideSum units = whole * Money::kUnitsPerTaka + loadWide(s->units);
    if (s->worked != 0) {
        // The whole in 10^-12 while 128 bits hold it (sums of some 10^26).
        constexpr WideSum kFineHeld = WideSum(1) << 120;
        const WideSum fine = loadWide(s->fine);
        const WideSum most = kFineHeld / kFineInUnit;
        if (units >= most || units <= -most || fine >= kFineHeld / 2 || fine <= -kFineHeld / 2) {
            sqlite3_result_double(context, s->approx);
            return;
        }
        units = dividedHalfEven(units * kFineInUnit + fine, kFineInUnit);
    }
    sqlite3_result_double(context, millionthsDouble(units));
}

// hotel_muldiv(a, b, c, step) of moneysql::mulDivSql: a x b / (c x step) of
// whole numbers, worked in 128 bits and rounded once, half to even; NULL
// where a value is NULL or c is 0, an error past a 64-bit integer or for a
// value that is no whole number.
void mulDivValue(sqlite3_context* context, int, sqlite3_value** values)
{
    sqlite3_int64 v[4];
    for (int i = 0; i < 4; ++i) {
        const int type = sqlite3_value_type(values[i]);
        if (type == SQLITE_NULL) {
            sqlite3_result_null(context);
            return;
        }
        if (type != SQLITE_INTEGER) {
            sqlite3_result_error(context, "hotel_muldiv takes whole numbers", -1);
            return;
        }
        v[i] = sqlite3_value_int64(values[i]);
    }
    WideSum d = WideSum(v[2]) * v[3];
    if (d == 0) {
        sqlite3_result_null(context);
        return;
    }
    WideSum n = WideSum(v[0]) * v[1];
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const WideSum q = dividedHalfEven(n, d);
    if (q > WideSum(std::numeric_limits<sqlite3_int64>::max()) || q < WideSum(std::numeric_limits<sqlite3_int64>::min())) {
        sqlite3_result_error(context, "integer overflow", -1);
        return;
    }
    sqlite3_result_int64(context, sqlite3_int64(q));
}

void sumValue(sqlite3_context* context) { sumResult(context, false); }
void totalValue(sqlite3_context* context) { sumResult(context, true); }

}  // namespace

// Letter case beyond ASCII. SQLite folds only the 26 ASCII letters: its
// NOCASE collation (every text column's), its upper() and lower() left
// "ÉCOLE" apart from "école", where PostgreSQL's citext, UPPER and LOWER fold
// every letter. The program's own take their place on every connection; on
// ASCII texts they give exactly what SQLite's did (the same order, so the
// indexes a file holds stay in order for its ASCII keys; the core schema
// rebuilds them once for the others). LIKE stays SQLite's, which folds ASCII
// letters only (see the core README).
namespace {

unsigned char asciiLower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

QByteArray foldedUtf8(const void* s, int n)
{
    return QString::fromUtf8(static_cast<const char*>(s), n).toCaseFolded().toUtf8();
}

// Compares as the folded texts' UTF-8 bytes, the shorter first where one
// begins the other: ASCII folded to lower case, as SQLite's NOCASE compares.
// One pass while both texts are ASCII; from the first letter beyond it the
// rests are folded (the ASCII letters before it are whole letters, folded
// alike in both).
int noCaseCompare(void*, int n1, const void* a, int n2, const void* b)
{
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    const int n = std::min(n1, n2);
    int i = 0;
    for (; i < n; ++i) {
        const unsigned char cx = x[i];
        const unsigned char cy = y[i];
        if ((cx | cy) >= 0x80)
            break;
        const int d = int(asciiLower(cx)) - int(asciiLower(cy));
        if (d != 0)
            return d;
    }
    if (i == n)
        return n1 - n2;
    const QByteArray fx = foldedUtf8(x + i, n1 - i);
    const QByteArray fy = foldedUtf8(y + i, n2 - i);
    const int m = int(std::min(fx.size(), fy.size()));
    const int d = std::memcmp(fx.constData(), fy.constData(), size_t(m));
    return d != 0 ? d : int(fx.size() - fy.size());
}

void resultText(sqlite3_context* context, const QString& text)
{
    const QByteArray u = text.toUtf8();
    sqlite3_result_text(context, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

// upper() and lower(): an ASCII text is changed byte by byte, as SQLite's
// own do, with no conversion; any other through Qt's letter tables.
template <bool Upper>
void caseText(sqlite3_context* context, int, sqlite3_value** values)
{
    if (sqlite3_value_type(values[0]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    const auto* s = sqlite3_value_text(values[0]);
    const int n = sqlite3_value_bytes(values[0]);
    if (!s)
        return sqlite3_result_null(context);
    auto* out = static_cast<unsigned char*>(sqlite3_malloc64(sqlite3_uint64(n) + 1));
    if (!out)
        return sqlite3_result_error_nomem(context);
    int i = 0;
    for (; i < n && s[i] < 0x80; ++i) {
        const unsigned char c = s[i];
        out[i] = Upper ? (c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c) : asciiLower(c);
    }
    if (i == n) {
        out[n] = 0;
        return sqlite3_result_text(context, reinterpret_cast<char*>(out), n, sqlite3_free);
    }
    sqlite3_free(out);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(s), n);
    resultText(context, Upper ? text.toUpper() : text.toLower());
}

}  // namespace

void registerSqliteFunctions(sqlite3* handle)
{
    const auto refused = [&](const char* name) {
        return DbError(QStringLiteral("SQLite refused the program's function %1: %2")
                           .arg(QLatin1String(name), QString::fromUtf8(sqlite3_errmsg(handle))));
    };
    if (sqlite3_create_function_v2(handle, "hotel_md5_32", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, md5Of32Bits,
                                   nullptr, nullptr, nullptr)
        != SQLITE_OK)
        throw refused("hotel_md5_32");
    // Used in views and triggers too, and as window functions.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    if (sqlite3_create_function_v2(handle, "hotel_muldiv", 4, flags, nullptr, mulDivValue, nullptr, nullptr, nullptr)
        != SQLITE_OK)
        throw refused("hotel_muldiv");
    if (sqlite3_create_window_function(handle, "sum", 1, flags, nullptr, sumStep, sumValue, sumValue, sumInverse, nullptr)
        != SQLITE_OK)
        throw refused("sum");
    if (sqlite3_create_window_function(handle, "total", 1, flags, nullptr, sumStep, totalValue, totalValue, sumInverse,
                                       nullptr)
        != SQLITE_OK)
        throw refused("total");
    if (sqlite3_create_collation_v2(handle, "NOCASE", SQLITE_UTF8, nullptr, noCaseCompare, nullptr) != SQLITE_OK)
        throw refused("NOCASE");
    struct Scalar {
        const char* name;
        int args;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
    };
    // LIKE stays SQLite's own: one of the program's would take away the
    // index a prefix match (name LIKE 'AB%') searches.
    for (const Scalar& f : {Scalar{"upper", 1, caseText<true>}, Scalar{"lower", 1, caseText<false>}})
        if (sqlite3_create_function_v2(handle, f.name, f.args, flags, nullptr, f.fn, nullptr, nullptr, nullptr)
            != SQLITE_OK)
            throw refused(f.name);
}

// The driver's own reading of a null value: a null variant, or a null text,
// byte array, date or time.
static bool isNullValue(const QVariant& v)
{
    if (v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString: return v.toString().isNull();
    case QMetaType::QByteArray: return v.toByteArray().isNull();
    case QMetaType::QDate: return v.toDate().isNull();
    case QMetaType::QTime: return v.toTime().isNull();
    case QMetaType::QDateTime: return v.toDateTime().isNull();
    default: return false;
    }
}

// Binds as the driver does: whole numbers as integers, doubles as reals,
// bytes as a blob, anything else as its text.
static int bindNative(sqlite3_stmt* st, int index, const QVariant& v)
{
    if (isNullValue(v))
        return sqlite3_bind_null(st, index);
    switch (v.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return sqlite3_bind_blob64(st, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Bool:
    case QMetaType::Int:
        return sqlite3_bind_int(st, index, v.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(st, index, v.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(st, index, v.toLongLong());
    default:
        break;
    }
    const QByteArray text = v.toString().toUtf8();
    return sqlite3_bind_text64(st, index, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

static QSqlError nativeError(sqlite3* handle, int rc)
{
    const QString text = QString::fromUtf8(sqlite3_errmsg(handle));
    return QSqlError(QStringLiteral("Unable to execute statement"), text, QSqlError::StatementError, QString::number(rc));
}

int executeNative(const QSqlDatabase& db, sqlite3* handle, const QString& sql, const QVariantList& values)
{
    sqlite3_stmt* raw = nullptr;
    const QByteArray text = sql.toUtf8();
    int rc = sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &raw, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> st(raw, sqlite3_finalize);
    if (rc != SQLITE_OK)
        throw driverError(db, nativeError(handle, rc), sql);
    if (const int marks = sqlite3_bind_parameter_count(st.get()); marks != values.size())
        throw DbError(QStringLiteral("The statement has %1 marks for %2 values").arg(marks).arg(values.size()), sql);
    for (int i = 0; i < values.size() && rc == SQLITE_OK; ++i)
        rc = bindNative(st.get(), i + 1, values[i]);
    while (rc == SQLITE_OK || rc == SQLITE_ROW)
        rc = sqlite3_step(st.get());
    if (rc != SQLITE_DONE)
        throw driverError(db, nativeError(handle, rc), sql);
    return sqlite3_changes(handle);
}

// A bound value as the PostgreSQL driver writes it into the statement it
// sends for a prepared one (EXECUTE name(values), escaped by the driver for
// the server's quoting rules), numbers quoted too: an untyped literal takes
// the type its place in the statement gives it, as the prepared statement's
// parameter did.
static QString pgValueLiteral(const QSqlDriver* driver, const QVariant& v)
{
    if (isNullValue(v))
        return QStringLiteral("NULL");
    QSqlField f(QString(), v.metaType());
    f.setValue(v);
    const QString text = driver->formatValue(f);
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    default:
        return text;
    }
}


QString pgWithValues(const QSqlDriver* driver, const QString& sql, const QVariantList& values)
{
    QString out;
    out.reserve(sql.size() + 16 * values.size());
    qsizetype n = 0;
    QChar quote;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            out += c;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            out += c;
        } else if (c == QLatin1Char('?')) {
            if (n >= values.size())
                throw DbError(QStringLiteral("The statement has more marks than the %1 values given").arg(values.size()), sql);
            out += pgValueLiteral(driver, values[n++]);
        } else {
            out += c;
        }
    }
    if (n != values.size())
        throw DbError(QStringLiteral("The statement has %1 marks for %2 values").arg(n).arg(values.size()), sql);
    return out;
}

}  // namespace hotel::dbdetail
