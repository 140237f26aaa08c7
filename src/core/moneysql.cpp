#include "moneysql.h"

#include "dialect.h"

#include <QStringList>

namespace hotel::moneysql {

namespace {

// The last `width` digits of the whole `n` (not negative), with its zeros.
QString digitsSql(const QString& n, int width)
{
    qint64 pad = 1;
    for (int i = 0; i < width; ++i)
        pad *= 10;
    return QStringLiteral("SUBSTR(CAST(%1 % %2 + %2 AS TEXT), 2, %3)").arg(n).arg(pad).arg(width);
}

QString signSql(const QString& n) { return QStringLiteral("CASE WHEN %1 < 0 THEN '-' ELSE '' END").arg(n); }

}  // namespace

QString halfEvenSql(const QString& units, qint64 step)
{
    return QStringLiteral("(%1 / %2 + CASE WHEN ABS(%1 % %2) * 2 > %2 OR (ABS(%1 % %2) * 2 = %2 AND (%1 / %2) % 2 <> 0) "
                          "THEN CASE WHEN %1 < 0 THEN -1 ELSE 1 END ELSE 0 END)")
        .arg(units, QString::number(step));
}

QString halfAwaySql(const QString& units, qint64 step)
{
    return QStringLiteral("(%1 / %2 + CASE WHEN ABS(%1 % %2) * 2 >= %2 THEN CASE WHEN %1 < 0 THEN -1 ELSE 1 END ELSE 0 END)")
        .arg(units, QString::number(step));
}

QString mulDivSql(const Dialect& dialect, const QString& a, const QString& b, const QString& c, qint64 step)
{
    if (dialect.backend() == Backend::SQLite)
        return QStringLiteral("hotel_muldiv(%1, %2, %3, %4)").arg(a, b, c, QString::number(step));
    // In NUMERIC, whole: the quotient toward zero, then one more away from
    // zero past the half, or at the half to the even.
    const QString n = QStringLiteral("(CAST(%1 AS NUMERIC) * (%2))").arg(a, b);
    const QString d = QStringLiteral("NULLIF(CAST(%1 AS NUMERIC) * %2, 0)").arg(c, QString::number(step));
    return QStringLiteral("CAST(div(%1, %2) + CASE WHEN 2 * ABS(mod(%1, %2)) > ABS(%2) OR (2 * ABS(mod(%1, %2)) = "
                          "ABS(%2) AND mod(div(%1, %2), 2) <> 0) THEN SIGN(%1) * SIGN(%2) ELSE 0 END AS BIGINT)")
        .arg(n, d);
}

QString amountSql(const QString& millionths)
{
    // A whole number first: PostgreSQL's SUM of BIGINTs is a NUMERIC, whose
    // division is no whole-number division.
    const QString units = QStringLiteral("CAST(%1 AS BIGINT)").arg(millionths);
    return QStringLiteral("(%1 / 1000000 + (%1 % 1000000) / 1000000.0)").arg(units);
}

QString poisaTextSql(const QString& poisa)
{
    const QString magnitude = QStringLiteral("ABS(%1)").arg(poisa);
    return QStringLiteral("(%1 || CAST(%2 / 100 AS TEXT) || '.' || %3)")
        .arg(signSql(poisa), magnitude, digitsSql(magnitude, 2));
}

QString takaGroupedTextSql(const QString& taka)
{
    // Every group written out, the last three digits and five pairs before
    // them (the largest amount Money holds has thirteen digits before the
    // point: 92,23,37,20,36,854), then the zeros and commas in front taken
    // off: 00,00,00,01,23,456 is 1,23,456.
    const QString n = QStringLiteral("ABS(%1)").arg(taka);
    QStringList groups;
    for (qint64 below = 100000000000; below >= 1000; below /= 100)
        groups << digitsSql(QStringLiteral("%1 / %2").arg(n).arg(below), 2);
    groups << digitsSql(n, 3);
    return QStringLiteral("(%1 || COALESCE(NULLIF(LTRIM(%2, '0,'), ''), '0'))")
        .arg(signSql(taka), groups.join(QStringLiteral(" || ',' || ")));
}

}  // namespace hotel::moneysql
