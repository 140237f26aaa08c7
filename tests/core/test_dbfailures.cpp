// How the database layer meets failures: a failed step dooms its save, the
// isolation level is the program's own, a lost deadlock is run again, a lost
// connection is opened again, a statement that runs too long is stopped, and
// the user is told each of these in plain words.

#include "core/db.h"
#include "support/testdb.h"

#include <QSet>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace hotel;
using hotel::test::backendUnderTest;
using hotel::test::DbTest;

namespace {

class DbFailures : public DbTest {
protected:
    int rows(const QString& table)
    {
        return static_cast<int>(variantNumber(database().scalar("SELECT COUNT(*) FROM " + table)));
    }
    static QString sentenceOf(const DbError& e)
    {
        const QString r = e.plainReason();
        return r.left(1).toUpper() + r.mid(1) + ".";
    }
};

#define POSTGRES_ONLY(why)                                    \
    if (backendUnderTest() != Backend::PostgreSQL)            \
        GTEST_SKIP() << why;

}  // namespace

// ---- a failed step dooms the save

TEST_F(DbFailures, AFailedStatementUndoesTheWholeSaveEvenWhenTheCallerCaughtIt)
{
    Database& d = database();
    d.exec("CREATE TABLE tdoom (a INTEGER PRIMARY KEY)");
    d.exec("INSERT INTO tdoom VALUES(?)", {1});
    struct Case {
        const char* what;
        QString sql;
        Params values;
        bool nested;  // the failure is caught inside an inner scope that then commits
    };
    const Case cases[] = {
        {"a duplicate key caught where it happened", "INSERT INTO tdoom VALUES(?)", {1}, false},
        {"a read of a missing table", "SELECT a FROM tnosuchtable WHERE a = ?", {1}, false},
        {"a duplicate key caught in an inner scope", "INSERT INTO tdoom VALUES(?)", {1}, true},
    };
    const int before = openTransactionCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transaction outer(d);
        d.exec("INSERT INTO tdoom VALUES(?)", {2});
        auto tryIt = [&] {
            try {
                d.exec(c.sql, c.values);
                ADD_FAILURE() << "the statement should have failed";
            } catch (const DbError&) {
                // "try it, else do something else": the save goes on
            }
        };
        if (c.nested) {
            Transaction inner(d);
            tryIt();
            inner.commit();
        } else {
            tryIt();
        }
        try {
            outer.commit();
            ADD_FAILURE() << "the commit should have refused the save";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.duringWrite());
            EXPECT_TRUE(e.message().contains("undone")) << qPrintable(e.message());
        }
        EXPECT_FALSE(d.inTransaction());
        EXPECT_EQ(openTransactionCount(), before);
        EXPECT_EQ(rows("tdoom"), 1);  // the row written before the failure is gone too
    }

    // The next save begins afresh and is kept.
    {
        Transaction t(d);
        d.exec("INSERT INTO tdoom VALUES(?)", {3});
        t.commit();
    }
    EXPECT_EQ(rows("tdoom"), 2);
}

TEST_F(DbFailures, AFailureOutsideATransactionDoomsNothing)
{
    Database& d = database();
    d.exec("CREATE TABLE tfree (a INTEGER PRIMARY KEY)");
    d.exec("INSERT INTO tfree VALUES(?)", {1});
    EXPECT_THROW(d.exec("INSERT INTO tfree VALUES(?)", {1}), DbError);
    Transaction t(d);
    d.exec("INSERT INTO tfree VALUES(?)", {2});
    t.commit();
    EXPECT_EQ(rows("tfree"), 2);
}

// ---- isolation

TEST_F(DbFailures, ASaveReadsCommittedRowsWhateverTheServerDefault)
{
    POSTGRES_ONLY("SQLite serialises writers with BEGIN IMMEDIATE");
    Database& d = database();
    d.exec("CREATE TABLE tiso (k INTEGER PRIMARY KEY, n INTEGER)");
    d.exec("INSERT INTO tiso VALUES(?, ?)", {1, 0});
    auto desk = connectAgain();
    // A server (or a role) whose default is stricter than the program expects.
    desk->exec("SET default_transaction_isolation TO 'repeatable read'");

    Transaction t(*desk);
    EXPECT_EQ(desk->scalar("SHOW transaction_isolation").toString(), "read committed");
    EXPECT_EQ(variantNumber(desk->scalar("SELECT n FROM tiso WHERE k = ?", {1})), 0);
    d.exec("UPDATE tiso SET n = n + 1 WHERE k = ?", {1});  // another workstation saves meanwhile
    // Under repeatable read this update fails ("could not serialize access").
    desk->exec("UPDATE tiso SET n = n + 1 WHERE k = ?", {1});
    t.commit();
    EXPECT_EQ(variantNumber(d.scalar("SELECT n FROM tiso WHERE k = ?", {1})), 2);
}

// ---- deadlocks

namespace {

// Two workstations that update the same two rows in opposite orders. Each
// first holds its own first row and waits (a bounded time) for the other to
// hold its own, so that on PostgreSQL the second updates dead-lock.
struct CrossingResult {
    int runs = 0;             // bodies run over both workstations
    int failures = 0;
    QStringList messages;     // what reached the callers
    QStringList details;
};

CrossingResult crossingSaves(const ConnectionSettings& settings, int attempts)
{
    CrossingResult result;
    std::mutex m;
    std::condition_variable cv;
    int holding = 0;
    // On SQLite the second workstation's BEGIN IMMEDIATE waits for the
    // first's commit, so the two never hold a row each: a short wait will do.
    const auto patience = settings.backend == Backend::SQLite ? std::chrono::milliseconds(300)
                                                              : std::chrono::milliseconds(10000);
    auto bothHolding = [&] {
        std::unique_lock<std::mutex> lock(m);
        ++holding;
        cv.notify_all();
        cv.wait_for(lock, patience, [&] { return holding >= 2; });
    };
    std::atomic<int> runs{0};
    std::vector<std::thread> desks;
    for (int w = 0; w < 2; ++w) {
        desks.emplace_back([&, w] {
            const int first = w == 0 ? 1 : 2, second = w == 0 ? 2 : 1;
            int mine = 0;
            try {
                auto db = Database::open(settings);
                db->retrying(
                    [&] {
                        ++runs;
                        ++mine;
                        Transaction t(*db);
                        db->exec("UPDATE tdead SET n = n + 1 WHERE k = ?", {first});
                        if (mine == 1)
                            bothHolding();
                        db->exec("UPDATE tdead SET n = n + 1 WHERE k = ?", {second});
                        t.commit();
                    },
                    attempts);
            } catch (const DbError& e) {
                std::lock_guard<std::mutex> lock(m);
                ++result.failures;
                result.messages << e.message();
                result.details << e.detail();
                if (e.kind() != DbErrorKind::Retryable)
                    ADD_FAILURE() << e.what();
            }
        });
    }
    for (auto& t : desks)
        t.join();
    result.runs = runs;
    return result;
}

}  // namespace

TEST_F(DbFailures, TheLoserOfADeadlockRunsItsWholeSaveAgain)
{
    Database& d = database();
    d.exec("CREATE TABLE tdead (k INTEGER PRIMARY KEY, n INTEGER)");
    d.exec("INSERT INTO tdead VALUES(?, ?)", {1, 0});
    d.exec("INSERT INTO tdead VALUES(?, ?)", {2, 0});

    CrossingResult r = crossingSaves(settings(), 4);
    EXPECT_EQ(r.failures, 0) << qPrintable(r.messages.join("\n"));
    // PostgreSQL chose a victim, whose body ran again; on SQLite the second
    // save waited for the first and neither was repeated.
    if (backendUnderTest() == Backend::PostgreSQL)
        EXPECT_GE(r.runs, 3);
    else
        EXPECT_EQ(r.runs, 2);
    RecordSet rs = d.query("SELECT n FROM tdead ORDER BY k");
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.at(0, 0).toInt(), 2);
    EXPECT_EQ(rs.at(1, 0).toInt(), 2);
}

TEST_F(DbFailures, ADeadlockThatIsNotRunAgainIsToldInPlainWords)
{
    POSTGRES_ONLY("BEGIN IMMEDIATE leaves SQLite no deadlock to lose");
    Database& d = database();
    d.exec("CREATE TABLE tdead (k INTEGER PRIMARY KEY, n INTEGER)");
    d.exec("INSERT INTO tdead VALUES(?, ?)", {1, 0});
    d.exec("INSERT INTO tdead VALUES(?, ?)", {2, 0});

    CrossingResult r = crossingSaves(settings(), 1);
    ASSERT_EQ(r.failures, 1);
    EXPECT_EQ(r.runs, 2);
    const QString shown = r.messages.value(0);
    EXPECT_EQ(shown, "Another workstation was saving the same records at the same moment; please try again.");
    EXPECT_FALSE(shown.contains("rocess")) << qPrintable(shown);  // the server's text names process ids
    EXPECT_TRUE(r.details.value(0).contains("deadlock")) << qPrintable(r.details.value(0));
    // The winner's save is whole, the loser's left nothing.
    EXPECT_EQ(variantNumber(d.scalar("SELECT SUM(n) FROM tdead")), 2);
}

TEST_F(DbFailures, OnlyTheOutermostSaveIsRunAgain)
{
    Database& d = database();
    int runs = 0;
    auto deadlocked = [&] {
        ++runs;
        throw DbError("Another workstation was saving", {}, DbErrorKind::Retryable);
    };
    EXPECT_THROW(d.retrying(deadlocked, 3), DbError);
    EXPECT_EQ(runs, 3);

    runs = 0;
    {
        Transaction outer(d);
        EXPECT_THROW(d.retrying(deadlocked, 3), DbError);
    }
    EXPECT_EQ(runs, 1);

    runs = 0;
    EXPECT_THROW(d.retrying([&] { ++runs; throw DbError("refused"); }, 3), DbError);
    EXPECT_EQ(runs, 1);
}

// ---- lost connections

namespace {

qint64 backendPid(Database& db) { return qRound64(variantNumber(db.scalar("SELECT pg_backend_pid()"))); }

// Another session ends the connection's server process and waits until it is gone.
void terminate(Database& killer, qint64 pid)
{
    ASSERT_TRUE(killer.scalar("SELECT pg_terminate_backend(?, ?)", {pid, 5000}).toBool());
}

}  // namespace

TEST_F(DbFailures, ALostConnectionIsOpenedAgainForTheNextStatement)
{
    POSTGRES_ONLY("an embedded database has no connection to lose");
    auto desk = connectAgain();
    const QString count = "SELECT COUNT(*) FROM tblDepartment WHERE fldDeptId > ?";
    EXPECT_EQ(variantNumber(desk->scalar(count, {0})), 3);  // kept as a prepared statement
    const qint64 pid = backendPid(*desk);
    terminate(database(), pid);

    // The same statement again: a new connection, the schema and the session
    // settings restored, the statement prepared anew.
    EXPECT_EQ(variantNumber(desk->scalar(count, {1})), 2);
    EXPECT_NE(backendPid(*desk), pid);
    EXPECT_EQ(desk->scalar("SHOW statement_timeout").toString(), "30s");
    EXPECT_EQ(desk->scalar("SHOW default_transaction_isolation").toString(), "read committed");
    desk->exec("INSERT INTO tblDepartment(fldDeptId, fldDeptName, fldShiftId) VALUES(?, ?, ?)", {9, "Spa", 1});
    EXPECT_TRUE(database().exists("SELECT 1 FROM tblDepartment WHERE fldDeptId = ?", {9}));
}

TEST_F(DbFailures, ASaveThatLosesItsConnectionFailsWholeAndTheNextSaveWorks)
{
    POSTGRES_ONLY("an embedded database has no connection to lose");
    auto desk = connectAgain();
    const QString insert = "INSERT INTO tblDepartment(fldDeptId, fldDeptName, fldShiftId) VALUES(?, ?, ?)";
    const int before = openTransactionCount();
    {
        Transaction t(*desk);
        desk->exec(insert, {10, "Spa", 1});
        terminate(database(), backendPid(*desk));
        try {
            desk->exec(insert, {11, "Gym", 1});
            FAIL() << "the statement should have failed";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbErrorKind::ConnectionLost);
            EXPECT_EQ(e.message(), sentenceOf(e));
            EXPECT_TRUE(e.duringWrite());
        }
        // Nothing more of this save runs, not even on a new connection.
        try {
            desk->exec(insert, {12, "Pool", 1});
            FAIL() << "the save should not go on";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbErrorKind::ConnectionLost);
        }
        EXPECT_THROW(t.commit(), DbError);
    }
    EXPECT_FALSE(desk->inTransaction());
    EXPECT_EQ(openTransactionCount(), before);

    // The user saves again.
    {
        Transaction t(*desk);
        desk->exec(insert, {10, "Spa", 1});
        t.commit();
    }
    RecordSet rs = database().query("SELECT fldDeptId FROM tblDepartment WHERE fldDeptId >= ? ORDER BY fldDeptId", {10});
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.integer(0), 10);
}

// ---- time-outs

TEST_F(DbFailures, TheStatementTimeOutFollowsTheSetting)
{
    Database& d = database();
    if (backendUnderTest() == Backend::PostgreSQL)
        EXPECT_EQ(d.scalar("SHOW statement_timeout").toString(), "30s");
    else
        EXPECT_EQ(variantNumber(d.scalar("PRAGMA busy_timeout")), 30000);

    ConnectionSettings s = settings();
    s.statementTimeoutSeconds = 1;
    auto quick = Database::open(s);
    if (backendUnderTest() == Backend::PostgreSQL) {
        EXPECT_EQ(quick->scalar("SHOW statement_timeout").toString(), "1s");
        try {
            quick->query("SELECT pg_sleep(?)", {3});
            FAIL() << "the statement should have been stopped";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbErrorKind::Timeout);
            EXPECT_EQ(e.message(), sentenceOf(e));
            EXPECT_TRUE(e.plainReason().contains("did not answer in time"));
        }
        // The connection goes on working.
        EXPECT_EQ(variantNumber(quick->scalar("SELECT ? + 1", {1})), 2);
    } else {
        EXPECT_EQ(variantNumber(quick->scalar("PRAGMA busy_timeout")), 1000);
        // Another workstation holds the write lock longer than this one waits.
        Transaction holding(d);
        d.exec("INSERT INTO tblDepartment(fldDeptId, fldDeptName, fldShiftId) VALUES(?, ?, ?)", {9, "Spa", 1});
        try {
            quick->exec("INSERT INTO tblDepartment(fldDeptId, fldDeptName, fldShiftId) VALUES(?, ?, ?)", {8, "Gym", 1});
            FAIL() << "the write lock should not have been had";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbErrorKind::Busy);
            EXPECT_EQ(e.message(), sentenceOf(e));
        }
    }
}

// ---- the user's words

TEST(DbErrorWords, EachKindHasItsOwnPlainReason)
{
    const DbErrorKind kinds[] = {DbErrorKind::Other,   DbErrorKind::Retryable, DbErrorKind::ConnectionLost,
                                 DbErrorKind::Timeout, DbErrorKind::Busy,      DbErrorKind::ReadOnly};
    QSet<QString> seen;
    for (DbErrorKind k : kinds) {
        const QString r = DbError("server text", "SELECT 1", k).plainReason();
        SCOPED_TRACE(r.toStdString());
        EXPECT_FALSE(r.isEmpty());
        for (const char* jargon : {"SQL", "server text", "deadlock", "serializ", "backend", "process", "transaction"})
            EXPECT_FALSE(r.contains(QLatin1String(jargon), Qt::CaseInsensitive));
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 6);
}
