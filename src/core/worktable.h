#pragma once
// Each workstation's rows of a shared work table.

#include "core/db.h"

#include <QString>
#include <QStringList>

namespace hotel {

// A shared work table whose rows belong to the workstation that wrote them: the
// table carries a trailing fldWorkstation column; every fill, read and clear goes
// through the workstation key, so one workstation's print never shows or erases
// another's rows.
class WorkTable {
public:
    WorkTable(Database& db, QString table) : m_db(db), m_table(std::move(table)) {}
    static QString column() { return QStringLiteral("fldWorkstation"); }

    void clear();
    void insert(const QStringList& columns, const Params& values);
    // "fldWorkstation = ?" to put into a WHERE clause, with params() to bind.
    QString condition() const { return column() + QStringLiteral(" = ?"); }
    Params params() const { return {m_db.workstation()}; }
    RecordSet select(const QString& columns = QStringLiteral("*"), const QString& orderBy = {});
    int count();

private:
    Database& m_db;
    QString m_table;
};

}  // namespace hotel
