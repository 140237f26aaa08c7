#include "core/dbdriver.h"

#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <memory>
#include <sqlite3.h>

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

void registerSqliteFunctions(sqlite3* handle)
{
    const int rc = sqlite3_create_function_v2(handle, "hotel_md5_32", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                              md5Of32Bits, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw DbError(QStringLiteral("SQLite refused the program's function hotel_md5_32: %1")
                          .arg(QString::fromUtf8(sqlite3_errmsg(handle))));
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
