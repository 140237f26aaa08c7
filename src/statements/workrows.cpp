/*
 * Swaps a workstation's work rows for new ones in one transaction, and empties them if that fails.
 */
#include "workrows.h"

namespace hotel::reports {

void replaceWorkRows(Database& db, const QStringList& tables, const std::function<std::vector<QVector<Row>>()>& make,
                     const std::function<void()>& derive)
{
    auto clear = [&] {
        for (const QString& t : tables)
            WorkTable(db, t).clear();
    };
    try {
        db.retrying([&] {
            Transaction t(db);
            // The rows are made before the clear, and made again on each retry.
            std::vector<QVector<Row>> rows = make();
            clear();
            for (qsizetype i = 0; i < tables.size() && size_t(i) < rows.size(); ++i) {
                for (Row& r : rows[size_t(i)])
                    r.set(WorkTable::column(), db.workstation());
                insertRows(db, tables[i], rows[size_t(i)]);
            }
            if (derive)
                derive();
            t.commit();
        });
    } catch (const DbError&) {
        // Inside a caller's transaction nothing is cleared here. A failing clear is swallowed so
        // that the first error is the one rethrown.
        if (!db.inTransaction()) {
            try {
                clear();
            } catch (const DbError&) {
            }
        }
        throw;
    }
}

}  // namespace hotel::reports
