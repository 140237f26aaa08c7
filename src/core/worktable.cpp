/*
 * Builds the statements on a shared work table so that each one carries the workstation key, as a
 * condition on reads and deletes and as an extra column on inserts.
 */
#include "core/worktable.h"

namespace hotel {

void WorkTable::clear()
{
    m_db.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_table, condition()), params());
}

void WorkTable::insert(const QStringList& columns, const Params& values)
{
    QStringList cols = columns;
    // The key column and its value are both appended last, so names and values stay paired;
    // callers leave the column out of their own list.
    cols << column();
    Params vals = values;
    vals << m_db.workstation();
    QStringList marks;
    for (int i = 0; i < cols.size(); ++i)
        marks << QStringLiteral("?");
    m_db.exec(QStringLiteral("INSERT INTO %1(%2) VALUES(%3)").arg(m_table, cols.join(','), marks.join(',')), vals);
}

RecordSet WorkTable::select(const QString& columns, const QString& orderBy)
{
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columns, m_table, condition());
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy;
    return m_db.query(sql, params());
}

int WorkTable::count()
{
    return static_cast<int>(variantNumber(
        m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(m_table, condition()), params())));
}

}  // namespace hotel
