// The schema set-up at start: many workstations at once on a new database, and
// a database that a newer program has already upgraded.

#include "common/db.h"
#include "common/schema.h"
#include "support/testdb.h"

#include <QTemporaryDir>
#include <latch>
#include <mutex>
#include <thread>

using namespace hotel;
using hotel::test::DbTest;

class SchemaUpgrade : public DbTest {};

TEST_F(SchemaUpgrade, TwentyWorkstationsStartingTogetherOnANewDatabaseAllSucceed)
{
    QTemporaryDir dir;
    // A copy, so the target can be changed without touching the fixture's own settings.
    ConnectionSettings s = settings();
    if (s.backend == Backend::SQLite)
        s.sqlitePath = dir.filePath("new.db");
    else
        s.schema = settings().schema + "_new";  // one schema for all twenty, not there yet

    const int desks = 20;
    // Each thread counts down and then waits for the rest, so the upgrades begin together instead
    // of one after another as the threads are created.
    std::latch start(desks);
    // Guards `failures`, which the threads append to; after the joins it is read without the lock.
    std::mutex m;
    QStringList failures;
    std::vector<std::thread> threads;
    for (int w = 0; w < desks; ++w) {
        // Captures by reference are valid because every thread is joined before these locals go
        // out of scope; the threads only read `s`.
        threads.emplace_back([&] {
            start.arrive_and_wait();
            // An exception that left a thread's function would end the whole test program, so it
            // is kept as text and reported after the joins.
            try {
                auto db = Database::open(s);
                schema::upgrade(*db);
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(m);
                failures << QString::fromUtf8(e.what());
            }
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " failed: " << qPrintable(failures.join("\n"));

    auto db = Database::open(s);
    int withVersions = 0;
    for (const schema::Module& mod : schema::modules()) {
        // A module without versions has nothing to compare, and back() on its empty list would be
        // undefined.
        if (mod.versions.empty())
            continue;
        ++withVersions;
        EXPECT_EQ(schema::installedVersion(*db, mod.name), mod.versions.back().number) << qPrintable(mod.name);
    }
    // One row for each module that has versions: a module recorded twice by two workstations would
    // make the count too high.
    EXPECT_EQ(variantNumber(db->scalar("SELECT COUNT(*) FROM tblSchemaVersion")), withVersions);
    // Seed rows went in once.
    EXPECT_EQ(variantNumber(db->scalar("SELECT COUNT(*) FROM tblDepartment")), 3);
    // The SQLite file goes with the temporary directory, while a schema on the server stays until
    // it is dropped.
    if (s.backend == Backend::PostgreSQL)
        db->exec("DROP SCHEMA " + s.schema + " CASCADE");
}

TEST_F(SchemaUpgrade, ADatabaseSetUpByANewerProgramIsRefusedNamingBothVersions)
{
    Database& d = database();
    // Zero also means that no module called core was found, which the assertion below turns into a
    // failure.
    int known = 0;
    for (const schema::Module& mod : schema::modules())
        if (mod.name == "core")
            known = mod.versions.back().number;
    ASSERT_GT(known, 0);
    // Plays the newer program by raising only the recorded number. If core were known up to 3, the
    // table would say 8 and the message would have to name both version 8 and version 3.
    d.exec("UPDATE tblSchemaVersion SET fldVersion = ? WHERE fldModule = ?", {known + 5, "core"});
    try {
        schema::upgrade(d);
        FAIL() << "an older program should not work on this database";
    } catch (const DbError& e) {
        const QString m = e.message();
        EXPECT_TRUE(m.contains(QStringLiteral("version %1").arg(known + 5))) << qPrintable(m);
        EXPECT_TRUE(m.contains(QStringLiteral("version %1").arg(known))) << qPrintable(m);
        EXPECT_TRUE(m.contains("'core'")) << qPrintable(m);
    }
    // The refusal must leave no transaction open and the recorded version as it was, not lowered
    // to the one this program knows.
    EXPECT_FALSE(d.inTransaction());
    EXPECT_EQ(schema::installedVersion(d, "core"), known + 5);
}

TEST_F(SchemaUpgrade, ALongUpgradeStepIsNotCutShortByTheStatementTimeOut)
{
    if (settings().backend != Backend::PostgreSQL)
        GTEST_SKIP() << "SQLite's time-out is only the wait for the write lock";
    ConnectionSettings s = settings();
    // Shorter than the 1.5 seconds the step below sleeps, so the upgrade fails if the limit still
    // applies to it.
    s.statementTimeoutSeconds = 1;
    auto desk = Database::open(s);
    using namespace schema;
    registerModule(Module{"slowdemo", {Version{1, {Step(std::function<QString(const Dialect&)>(
                                                       [](const Dialect&) { return QString("SELECT pg_sleep(1.5)"); }))}}}});
    // Runs on every way out of the test, a failed assertion or an exception included, and
    // registers the module again with an empty version list.
    struct Unregister {
        ~Unregister() { registerModule(Module{"slowdemo", {}}); }
    } leaveTheRegistryAsItWas;
    EXPECT_NO_THROW(upgrade(*desk));
    EXPECT_EQ(installedVersion(*desk, "slowdemo"), 1);
    // Only the upgrade went untimed.
    EXPECT_EQ(desk->scalar("SHOW statement_timeout").toString(), "1s");
    // The same sleep sent as an ordinary query exceeds the one second and must fail.
    EXPECT_THROW(desk->query("SELECT pg_sleep(?)", {1.5}), DbError);
}
