#include "deskwarm.h"

#include "core/schema.h"

namespace hotel::pos {

QStringList warmedTables(const Desk& d)
{
    const QStringList candidates = {
        d.orders.linesTable,        d.bills.discountTable,  d.bills.linesTable,   d.bills.headerTable,
        d.bills.settledTable,       QStringLiteral("tblDate"), QStringLiteral("rlist"), QStringLiteral("Master"),
        QStringLiteral("MasterSub"), QStringLiteral("s1"),    QStringLiteral("tblMoneyReceipt"),
        QStringLiteral("city"),     QStringLiteral("Cto1"), QStringLiteral("tblAudit"), QStringLiteral("tblNumber"),
    };
    QStringList tables;
    for (const QString& t : candidates)
        if (!t.isEmpty() && !tables.contains(t, Qt::CaseInsensitive) && !schema::declaredColumns(t).empty())
            tables << t;
    return tables;
}

QStringList warmingStatements(const QString& table)
{
    // The names come from the desks' descriptions, never from input.
    return {QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(table),
            QStringLiteral("EXPLAIN INSERT INTO %1 SELECT * FROM %1 WHERE 1 = 0").arg(table)};
}

QStringList warmDesk(Database& db, const Desk& d)
{
    if (db.inTransaction())
        return {};
    QStringList warmed;
    for (const QString& table : warmedTables(d)) {
        try {
            for (const QString& sql : warmingStatements(table))
                db.query(sql);
            warmed << table;
        } catch (const DbError&) {
            // Not warmed: the bill that names this table first pays its
            // first use, as it did before any warming.
        }
    }
    return warmed;
}

}  // namespace hotel::pos
