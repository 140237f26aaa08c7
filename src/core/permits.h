#pragma once
// The ways past the database's own refusals (schema::installGuards) and the
// program's first line before them: a table's one writer (its key and its
// scope), the permit a named writer holds in its transaction, and the test
// fixtures' permits. Declared in Database (db.h), which includes this.

#include "core/db.h"

#include <QString>
#include <QStringList>

namespace hotel {

// The one key of the table's writer: guardTableChanges hands it out once
// (a second call throws), and the writer keeps it to itself.
class Database::WriterKey {
public:
    WriterKey(const WriterKey&) = delete;
    WriterKey& operator=(const WriterKey&) = delete;

private:
    friend class Database;
    explicit WriterKey(QString table) : m_table(std::move(table)) {}
    QString m_table;
};

// Open while the table's own writer sends its statements.
class Database::WriterScope {
public:
    WriterScope(Database& db, const WriterKey& key);
    ~WriterScope();
    WriterScope(const WriterScope&) = delete;
    WriterScope& operator=(const WriterScope&) = delete;

private:
    Database& m_db;
    QString m_table;
};

// Test fixtures and the benchmark only: every permit the guards know,
// held in the open transaction while the scope is open, as the schema's
// upgrade holds them (a fixture that empties the folio lines, or writes
// rows of earlier days in a test's own transaction). Like every permit
// it ends with its transaction: nothing of it is committed.
class Database::FixturePermits {
public:
    explicit FixturePermits(Database& db);
    ~FixturePermits();
    FixturePermits(const FixturePermits&) = delete;
    FixturePermits& operator=(const FixturePermits&) = delete;

private:
    Database& m_db;
    QStringList m_names;
};

// A way past one of the database's own refusals (schema::installGuards):
// the writer's permit, given in the open transaction while the scope is
// open. Only the named writers make one: a table's one writer
// (WriterScope), a writer let write a past day (PastDayWrite) and the
// schema's upgrade.
class Database::Permit {
public:
    ~Permit();
    Permit(const Permit&) = delete;
    Permit& operator=(const Permit&) = delete;

private:
    friend class Database;
    friend class Database::WriterScope;
    friend class hotel::PastDayWrite;
    friend QStringList schema::upgrade(Database& db, const std::function<void(const QString& module)>& saying);
    // `days`: the span a dated permit holds (Dialect::datedPermitHeldSql);
    // empty for a plain one.
    Permit(Database& db, QString what, QString days = {});
    Database& m_db;
    QString m_what;
};

namespace dbdetail {

// For the database layer's own sources: every permit the guards know, by
// the name a writer holds it under.
QStringList permitNames();

}  // namespace dbdetail

}  // namespace hotel
