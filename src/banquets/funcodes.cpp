/*
 * Converts between the stored text of banquet records and the values forms work with: hall codes,
 * comma-separated shift lists, slot names and numbered keys. The first group is plain lookup and
 * parsing, where unknown input gives an empty result, -1 or nullopt, except that an unknown slot
 * falls back to food. The numbering functions share tblNumber: the propose calls only read it,
 * while drawPrefixedId takes a number through Database::nextNumber.
 */
#include "funcodes.h"

#include "accounts/accountsettings.h"

#include <QRegularExpression>

namespace hotel::banquets {

QString hallCode(int position)
{
    static const QStringList codes = {QStringLiteral("BAN"), QStringLiteral("CON"), QStringLiteral("BRD"),
                                      QStringLiteral("MRM")};
    return position >= 0 && position < codes.size() ? codes.at(position) : QString();
}

int hallPosition(const QString& code)
{
    // The bound must equal the number of entries in hallCode. The comparison ignores outer blanks
    // but not case, so " CON " gives 1 and "con" gives -1.
    for (int i = 0; i < 4; ++i)
        if (code.trimmed() == hallCode(i))
            return i;
    return -1;
}

QStringList functionHalls(Database& db)
{
    return accounts::namesOf(db, QStringLiteral("SELECT fldHallName FROM tblFunHallList ORDER BY fldPosition"));
}

QString shiftText(const QList<bool>& ticked)
{
    QStringList names;
    // Both bounds are tested, so surplus ticks are ignored and a short list counts the remaining
    // shifts as unticked.
    for (int i = 0; i < ticked.size() && i < shiftNames().size(); ++i)
        if (ticked.at(i))
            names << shiftNames().at(i);
    return names.join(QLatin1Char(','));
}

QStringList shiftsIn(const QString& list)
{
    QStringList found;
    const QStringList parts = list.toUpper().split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Looping over the known names outside fixes the result's order, and the break drops repeats:
    // "dinner, LUNCH,DINNER" gives LUNCH, DINNER. Unknown names vanish.
    for (const QString& name : shiftNames())
        for (const QString& p : parts)
            if (p.trimmed() == name) {
                found << name;
                break;
            }
    return found;
}

QStringList slotItemTypes(const QString& slot)
{
    const QString s = slot.toUpper();
    if (s.isEmpty())
        return {};
    if (s == QLatin1String("HALL RENT"))
        return {QStringLiteral("BANQUET HALL"), QStringLiteral("CONFERENCE HALL")};
    if (s == QLatin1String("LOGISTIC SUPPORT"))
        return {QStringLiteral("EQUIPEMENT"), QStringLiteral("OTHERS")};
    if (s == QLatin1String("OTHERS"))
        return itemTypes();
    // The meal and snack slots land here, and so does any other name not matched above.
    return {QStringLiteral("FOOD"), QStringLiteral("BEVERAGE")};
}

bool slotWithoutServiceTime(const QString& slot)
{
    const QString s = slot.trimmed().toUpper();
    return s == QLatin1String("HALL RENT") || s == QLatin1String("LOGISTIC SUPPORT");
}

std::optional<int> wholeNumber(const QString& text, int low, int high)
{
    // Nine digits at most keep the value inside an int, so toInt below cannot overflow.
    static const QRegularExpression digits(QStringLiteral("^-?\\d{1,9}$"));
    const QString t = text.trimmed();
    if (!digits.match(t).hasMatch())
        return std::nullopt;
    const int v = t.toInt();
    if (v < low || v > high)
        return std::nullopt;
    return v;
}

qint64 proposedId(Database& db, const QString& table, const QString& column)
{
    const qint64 inUse = qRound64(variantNumber(db.scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(column, table))));
    const qint64 last = qRound64(variantNumber(db.scalar(QStringLiteral("SELECT fldLast FROM tblNumber WHERE fldKey = ?"),
                                                         {table + QLatin1Char('.') + column})));
    // The higher of the two wins: with 41 in the table and 44 in tblNumber the form shows 45.
    return qMax(inUse, last) + 1;
}

QString prefixedId(const QString& prefix, qint64 serial, int digits)
{
    // The width is a minimum: with five digits 7 becomes 00007, while 123456 is kept whole.
    return prefix + QStringLiteral("%1").arg(serial, digits, 10, QLatin1Char('0'));
}

namespace {

// The largest serial in use under the prefix, read as a number so that a
// serial past the digits still counts above the ones before it.
QString maxSerialSql(const QString& table, const QString& column)
{
    // The fixed positions require a two-character prefix. Compared as text, 99999 would beat
    // 100000; the cast prevents that.
    return QStringLiteral("SELECT MAX(CAST(SUBSTR(%1, 3) AS INTEGER)) FROM %2 WHERE SUBSTR(%1, 1, 2) = ?")
        .arg(column, table);
}

}  // namespace

QString drawPrefixedId(Database& db, const QString& table, const QString& column, const QString& prefix,
                       int digits)
{
    // The key includes the prefix, so each prefix counts separately. proposePrefixedId must build
    // the identical key, or the number shown would come from another series.
    const qint64 n = db.nextNumber(table + QLatin1Char('.') + column + QLatin1Char('.') + prefix,
                                   maxSerialSql(table, column), {prefix});
    return prefixedId(prefix, n, digits);
}

QString proposePrefixedId(Database& db, const QString& table, const QString& column, const QString& prefix,
                          int digits)
{
    const qint64 inUse = qRound64(variantNumber(db.scalar(maxSerialSql(table, column), {prefix})));
    const qint64 last = qRound64(variantNumber(
        db.scalar(QStringLiteral("SELECT fldLast FROM tblNumber WHERE fldKey = ?"),
                  {table + QLatin1Char('.') + column + QLatin1Char('.') + prefix})));
    return prefixedId(prefix, qMax(inUse, last) + 1, digits);
}

}  // namespace hotel::banquets
