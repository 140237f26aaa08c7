#pragma once
// Test fixtures: a fresh database per test on the backend the run names
// (HOTEL_TEST_BACKEND=sqlite|postgres), the program's tables created and the
// program-wide values reset.
//
// `DbTest` is the fixture of every test. In a logic test program it is
// `DatabaseTest`, which links no window library. In a window test program
// (HOTEL_TEST_WINDOWS, tests/CMakeLists.txt) it is the window fixture of
// windowtest.h: the same database, every window registered, message boxes
// answered by a script and the windows closed after each test.
//
// The tables are created once per run, in a template: a SQLite file that
// each test gets a copy of, or a PostgreSQL database that each test's
// database is created from (CREATE DATABASE ... TEMPLATE, which the test
// role may do: CREATEDB). Where the role may not create databases, each test
// gets a schema of its own set up by the upgrade, as before.

#include "core/db.h"
#include "core/globals.h"
#include "support/fixturerows.h"
#include "support/printing.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace hotel::test {

Backend backendUnderTest();

// The settings that open the SQLite file at `path`.
inline ConnectionSettings fileAt(const QString& path)
{
    ConnectionSettings s;
    s.backend = Backend::SQLite;
    s.sqlitePath = path;
    return s;
}

class DatabaseTest : public ::testing::Test {
protected:
    // The database, then the fixture's own rows (prepare), then the test's
    // body. The fixture's rows are written as they stood, rows of earlier
    // days included (Database::setFixtureSeeding); when prepare() returns the
    // seeding ends, so that every statement of the body, in a save or not,
    // meets the database as a workstation does. A body that writes rows of
    // its own as a fixture would opens FixtureRows (fixturerows.h) around
    // them, as the builders do.
    void SetUp() final;
    void TearDown() override;
    // A fixture's own set-up, each calling its base's first.
    virtual void prepare() {}
    // A fixture that answers false gets an empty database: no table, no
    // recorded version (an upgrade test loads its own).
    virtual bool preparedSchema() const { return true; }

    Database& database() { return *m_db; }
    // A statement of the body's own that sets rows up as a fixture does
    // (the folio lines emptied between cases, a line given a state no save
    // gives it): sent under FixtureRows, outside any save.
    int seed(const QString& sql, const Params& p = {})
    {
        const FixtureRows rows(*m_db);
        return m_db->exec(sql, p);
    }
    // Another workstation on the same database.
    std::unique_ptr<Database> connectAgain();
    const ConnectionSettings& settings() const { return m_settings; }
    // Inserts a user row with the given rights (column name -> value); the rest
    // "0". Each distinct password is hashed once per run: the hash costs a
    // good part of a second by design, and a salt shared by test users harms
    // nobody.
    void addUser(const QString& id, const QString& password, const QString& status,
                 const QHash<QString, QString>& rights = {}, const QString& department = QStringLiteral("Front Office"));
    void setBusinessDate(const QDate& d);

private:
    ConnectionSettings m_settings;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<QTemporaryDir> m_dir;
    bool m_ownDatabase = false;  // PostgreSQL: a database of this test's own, dropped after it
    QStringList m_unheldAudits;  // audit rows of saves that did not hold the business date first
};

// Drops the run's PostgreSQL template and closes the connection that creates
// and drops the tests' databases; testmain.cpp runs it when the tests are done.
void releaseTemplates();

// Round trips that do not grow with the data. build(n) brings the data to n
// items (rooms, stays, lines; it runs first with `small`, then with `large`,
// so it adds what is missing or starts afresh), and after each build op() runs
// once; the statements op() sends on `db` must be as many at both sizes. A
// failure says how many went at each. Returns the count at `small`, for a test
// that also pins the number.
qint64 expectSameStatementCount(Database& db, const std::function<void(int size)>& build,
                                const std::function<void()>& op, int small = 2, int large = 20);

// The environment for a copy of this test program that a test starts (a
// second workstation, a second start): this one's, without the run's shard
// settings, so that the copy runs the one test it is given whichever shard
// of the suite started it.
QProcessEnvironment ownProgramEnvironment();

}  // namespace hotel::test

#ifdef HOTEL_TEST_WINDOWS
#include "support/windowtest.h"
#else
namespace hotel::test {
// A class, not an alias: fixtures built on it name it (DbTest::prepare()).
class DbTest : public DatabaseTest {};
}  // namespace hotel::test
#endif
