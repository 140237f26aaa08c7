#include "core/dayseries.h"

namespace hotel {

namespace {

QString numberOf(const QString& key, qint64 serial) { return key + QStringLiteral("%1").arg(serial, 4, 10, QLatin1Char('0')); }

// The day's largest serial in use: the largest number of the day's range
// (an index finds the range), its serial as text; a serial that is no
// number counts as none in use. A number stored with blanks after it (as a
// padded column of older data holds it) is that number: left out, its
// serial would be drawn again and two rows would carry one number.
QString largestSql(const QString& table, const QString& column)
{
    return QStringLiteral("SELECT SUBSTR(MAX(RTRIM(%1)), ?) FROM %2 WHERE %1 BETWEEN ? AND ? "
                          "AND LENGTH(RTRIM(%1)) = ?")
        .arg(column, table);
}

Params largestParams(const QString& key)
{
    return {int(key.size()) + 1, numberOf(key, 0), numberOf(key, kLastDaySerial), int(key.size()) + 4};
}

}  // namespace

QString dayNumberKey(const QString& prefix, const QDate& day) { return prefix + day.toString(QStringLiteral("yyyyMMdd")); }

std::optional<QStringList> nextDayNumbers(Database& db, const QString& table, const QString& column,
                                          const QString& prefix, const QDate& day, int count)
{
    const QString key = dayNumberKey(prefix, day);
    const qint64 first =
        db.nextNumbers(table + QLatin1Char('.') + key, qMax(count, 1), largestSql(table, column), largestParams(key));
    if (first < 1 || first + qMax(count, 1) - 1 > kLastDaySerial)
        return std::nullopt;
    QStringList numbers;
    for (int i = 0; i < count; ++i)
        numbers << numberOf(key, first + i);
    return numbers;
}

std::optional<QString> insertDayNumbered(Database& db, const QString& table, const QString& column,
                                         const QString& prefix, const QDate& day, const QStringList& columns,
                                         const Params& values)
{
    const QString key = dayNumberKey(prefix, day);
    Database::NumberedRow row;
    row.key = table + QLatin1Char('.') + key;
    row.maxSql = largestSql(table, column);
    row.maxParams = largestParams(key);
    row.table = table;
    row.numberColumn = column;
    // The day part and the serial in four digits, as numberOf writes them;
    // a serial past the day's last is refused, as nextDayNumbers refuses it.
    row.numberSql = QStringLiteral("? || SUBSTR(CAST(10000 + n AS TEXT), 2)");
    row.numberParams = {key};
    row.acceptSql = QStringLiteral("n BETWEEN 1 AND %1").arg(kLastDaySerial);
    row.columns = columns;
    row.values = values;
    const QVariant written = db.insertNumbered(row);
    if (written.isNull())
        return std::nullopt;
    return variantText(written);
}

std::optional<QString> previewDayNumber(Database& db, const QString& table, const QString& column,
                                        const QString& prefix, const QDate& day)
{
    const QString key = dayNumberKey(prefix, day);
    const QString inUse = variantText(db.scalar(largestSql(table, column), largestParams(key))).trimmed();
    bool ok = false;
    const qint64 last = inUse.toLongLong(&ok);
    const qint64 next = (ok && last > 0 ? last : 0) + 1;
    if (next > kLastDaySerial)
        return std::nullopt;
    return numberOf(key, next);
}

}  // namespace hotel
