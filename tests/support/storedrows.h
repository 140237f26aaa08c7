#pragma once
// Rows as a table stores them, read whole, for a test that compares them
// with the rows worked out by hand: every column the read gives, in its
// order, as "column=value" joined by " | ". A NULL reads "NULL" and an empty
// text reads nothing after the sign, so the two are never taken for each
// other; an amount reads as its plain number ("1500.5"), a date as its short
// date, the same on both databases (column names in lower case, as
// PostgreSQL gives them). A column whose value no test can know (a key drawn
// by the database, the time of day) is named in `unknown`: it reads "?"
// when it holds a value, "NULL" when it holds none.

#include "core/db.h"
#include "core/recordset.h"

#include <QStringList>

namespace hotel::test {

inline QStringList storedRows(Database& db, const QString& sql, const QVariantList& values = {},
                              const QStringList& unknown = {})
{
    const RecordSet rs = db.query(sql, values);
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < rs.columnCount(); ++c) {
            const QString name = rs.columnName(c).toLower();
            const QVariant v = rs.at(r, c);
            QString shown;
            if (v.isNull())
                shown = QStringLiteral("NULL");
            else if (unknown.contains(name, Qt::CaseInsensitive))
                shown = QStringLiteral("?");
            else
                shown = variantText(v);
            cells << name + QLatin1Char('=') + shown;
        }
        out << cells.join(QLatin1String(" | "));
    }
    return out;
}

// The columns of two whole rows as storedRows gives them that differ, each
// as "column=before -> after".
inline QStringList changedColumns(const QString& before, const QString& after)
{
    const QStringList a = before.split(QStringLiteral(" | ")), b = after.split(QStringLiteral(" | "));
    QStringList out;
    for (int i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i])
            out << a[i] + QStringLiteral(" -> ") + b[i].section(QLatin1Char('='), 1);
    return out;
}

}  // namespace hotel::test
