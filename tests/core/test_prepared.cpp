// Statements with bound values kept prepared on the connection: every run gets
// its own values and whole result, the number kept stays bounded, and on
// PostgreSQL a repeated statement is prepared once on the server.

#include "core/db.h"
#include "support/testdb.h"

using namespace hotel;
using hotel::test::backendUnderTest;
using hotel::test::DbTest;

class Prepared : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Database& d = database();
        d.exec("CREATE TABLE tprep (k INTEGER PRIMARY KEY, name " + d.dialect().textType() + ", amount "
               + d.dialect().moneyType() + ")");
        for (int k = 1; k <= 120; ++k)
            d.exec("INSERT INTO tprep(k, name, amount) VALUES(?, ?, ?)",
                   {k, k % 10 == 0 ? QVariant() : QVariant(QStringLiteral("n%1").arg(k)), k * 1.5});
    }
    qint64 preparedOnServer(const QString& tail)
    {
        return qRound64(variantNumber(
            database().scalar("SELECT COUNT(*) FROM pg_prepared_statements WHERE statement LIKE ?", {"%" + tail})));
    }
};

TEST_F(Prepared, ARepeatedStatementGivesEachRunItsOwnValuesAndRows)
{
    Database& d = database();
    for (int k = 1; k <= 120; k += 7) {
        SCOPED_TRACE(k);
        RecordSet rs = d.query("SELECT name, amount FROM tprep WHERE k = ?", {k});
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.isNull(0), k % 10 == 0);
        if (k % 10 != 0) {
            EXPECT_EQ(rs.text(0), QStringLiteral("n%1").arg(k));
        }
        EXPECT_DOUBLE_EQ(rs.number(1), k * 1.5);
    }
    // Whole results of different sizes, one after the other.
    for (int upTo : {5, 0, 120, 1, 60}) {
        SCOPED_TRACE(upTo);
        RecordSet rs = d.query("SELECT k FROM tprep WHERE k <= ? ORDER BY k", {upTo});
        ASSERT_EQ(rs.rowCount(), upTo);
        if (upTo > 0) {
            EXPECT_EQ(rs.at(upTo - 1, 0).toInt(), upTo);
        }
    }
    // Rows affected by each run of one update.
    for (int upTo : {5, 50, 0}) {
        SCOPED_TRACE(upTo);
        EXPECT_EQ(d.exec("UPDATE tprep SET amount = amount + ? WHERE k <= ?", {1, upTo}), upTo);
    }
    EXPECT_DOUBLE_EQ(variantNumber(d.scalar("SELECT amount FROM tprep WHERE k = ?", {3})), 6.5);
    // A failed run does not spoil the next one.
    EXPECT_THROW(d.exec("INSERT INTO tprep(k, name, amount) VALUES(?, ?, ?)", {3, "dup", 0}), DbError);
    EXPECT_EQ(d.exec("INSERT INTO tprep(k, name, amount) VALUES(?, ?, ?)", {121, "new", 0}), 1);
}

TEST_F(Prepared, ManyDifferentStatementsKeepTheCacheBoundedAndStillAnswer)
{
    Database& d = database();
    const int distinct = 260;
    for (int pass = 0; pass < 2; ++pass) {  // the second pass runs statements dropped from the cache
        for (int i = 0; i < distinct; ++i) {
            const QVariant v = d.scalar(QStringLiteral("SELECT k + %1 FROM tprep WHERE k = ?").arg(i), {pass + 1});
            ASSERT_EQ(variantNumber(v), pass + 1 + i) << i;
        }
    }
    EXPECT_LE(d.preparedStatementsCached(), 200);
    EXPECT_GT(d.preparedStatementsCached(), 0);
    if (backendUnderTest() == Backend::PostgreSQL) {
        EXPECT_LE(preparedOnServer("FROM tprep WHERE k = $1"), 200);  // dropped ones are freed on the server
    }
}

// A kept statement between its runs holds nothing: another workstation's
// save is seen at once, the table can be changed and dropped under it, a
// failed run is compiled anew, and a transaction begun after it takes the
// write lock.
TEST_F(Prepared, AKeptStatementHoldsNoSnapshotOrLockBetweenRuns)
{
    Database& d = database();
    const QString read = "SELECT name FROM tprep WHERE k = ?";
    ASSERT_EQ(d.query(read, {1}).text(0), "n1");
    ASSERT_GT(d.preparedStatementsCached(), 0);

    std::unique_ptr<Database> other = connectAgain();
    other->exec("UPDATE tprep SET name = ? WHERE k = ?", {"changed", 1});
    EXPECT_EQ(d.query(read, {1}).text(0), "changed");
    {
        Transaction t(*other);  // the write lock (SQLite: BEGIN IMMEDIATE)
        other->exec("UPDATE tprep SET name = ? WHERE k = ?", {"again", 1});
        t.commit();
    }
    EXPECT_EQ(d.query(read, {1}).text(0), "again");
    if (backendUnderTest() == Backend::SQLite) {
        EXPECT_NO_THROW(other->exec("PRAGMA wal_checkpoint(TRUNCATE)"));
    }

    // A column added under the kept statement, then the table dropped and
    // made again with other rows.
    other->exec("ALTER TABLE tprep ADD COLUMN extra INTEGER");
    EXPECT_EQ(d.query(read, {2}).text(0), "n2");
    other->exec("DROP TABLE tprep");
    EXPECT_THROW(d.query(read, {2}), DbError);
    other->exec("CREATE TABLE tprep (k INTEGER PRIMARY KEY, name " + d.dialect().textType() + ")");
    other->exec("INSERT INTO tprep(k, name) VALUES(?, ?)", {2, "new"});
    EXPECT_EQ(d.query(read, {2}).text(0), "new");
}

TEST_F(Prepared, OnPostgreSQLARepeatedStatementIsPreparedOnce)
{
    if (backendUnderTest() != Backend::PostgreSQL)
        GTEST_SKIP() << "the statements prepared on the server are PostgreSQL's";
    Database& d = database();
    const QString sql = "SELECT name FROM tprep WHERE k = ?";
    for (int k = 1; k <= 50; ++k)
        ASSERT_EQ(d.query(sql, {k}).rowCount(), 1);
    EXPECT_EQ(preparedOnServer("SELECT name FROM tprep WHERE k = $1"), 1);

    // Turned off, each statement is prepared and freed again.
    d.setPreparedStatementCacheSize(0);
    EXPECT_EQ(preparedOnServer("SELECT name FROM tprep WHERE k = $1"), 0);
    EXPECT_EQ(d.query(sql, {7}).text(0), "n7");
    EXPECT_EQ(preparedOnServer("SELECT name FROM tprep WHERE k = $1"), 0);
}
