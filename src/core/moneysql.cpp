#include "moneysql.h"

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

QString poisaTextSql(const QString& poisa)
{
    const QString magnitude = QStringLiteral("ABS(%1)").arg(poisa);
    return QStringLiteral("(%1 || CAST(%2 / 100 AS TEXT) || '.' || %3)")
        .arg(signSql(poisa), magnitude, digitsSql(magnitude, 2));
}

QString takaGroupedTextSql(const QString& taka)
{
    // The last three digits, then pairs: the largest amount Money holds has
    // thirteen digits before the point (92,23,37,20,36,854).
    const QString n = QStringLiteral("ABS(%1)").arg(taka);
    QString cases = QStringLiteral("CASE WHEN %1 < 1000 THEN CAST(%1 AS TEXT)").arg(n);
    qint64 lead = 1000;  // the digits of the leading group start here
    for (int pairs = 0; pairs < 6; ++pairs) {
        const qint64 next = lead * 100;
        QString text = QStringLiteral("CAST(%1 / %2 AS TEXT)").arg(n).arg(lead);
        for (qint64 below = lead / 100; below >= 1000; below /= 100)
            text += QStringLiteral(" || ',' || %1").arg(digitsSql(QStringLiteral("%1 / %2").arg(n).arg(below), 2));
        text += QStringLiteral(" || ',' || %1").arg(digitsSql(n, 3));
        cases += pairs < 5 ? QStringLiteral(" WHEN %1 < %2 THEN %3").arg(n).arg(next).arg(text)
                           : QStringLiteral(" ELSE %1").arg(text);
        lead = next;
    }
    return QStringLiteral("(%1 || %2 END)").arg(signSql(taka), cases);
}

}  // namespace hotel::moneysql
