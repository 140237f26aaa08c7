// Statements with bound values: on SQLite kept prepared on the connection,
// every run with its own values and whole result and the number kept
// bounded; on PostgreSQL each goes with its values in one round trip, the
// values written out by the driver, so that nothing is prepared on the
// server and a value is never read as part of the statement.

#include "core/db.h"
#include "support/testdb.h"

using namespace hotel;
using hotel::test::backendUnderTest;
using hotel::test::DbTest;

class Prepared : public DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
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
    if (backendUnderTest() == Backend::SQLite) {
        EXPECT_GT(d.preparedStatementsCached(), 0);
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

TEST_F(Prepared, OnPostgreSQLAStatementGoesWithItsValuesAndNothingIsPreparedOnTheServer)
{
    if (backendUnderTest() != Backend::PostgreSQL)
        GTEST_SKIP() << "the statements prepared on the server are PostgreSQL's";
    Database& d = database();
    const QString sql = "SELECT name FROM tprep WHERE k = ?";
    for (int k = 1; k <= 50; ++k)
        ASSERT_EQ(d.query(sql, {k}).rowCount(), 1);
    EXPECT_EQ(preparedOnServer("FROM tprep WHERE k = $1"), 0);
    EXPECT_EQ(qRound64(variantNumber(d.scalar("SELECT COUNT(*) FROM pg_prepared_statements"))), 0);

    // Every kind of value arrives as it was bound, whatever it holds: quotes,
    // backslashes, a mark or a comment inside a value, a mark inside the
    // statement's own quoted text, numbers where a text is compared, nulls.
    struct Case {
        const char* what;
        QVariant value;
    } cases[] = {
        {"a quote", QStringLiteral("O'Brien')); DROP TABLE tprep; --")},
        {"backslashes", QStringLiteral("a\\b\\'c")},
        {"a mark and a comment", QStringLiteral("what? -- /* not */ $1")},
        {"letters beyond ASCII", QStringLiteral("Dhaka \u09A2\u09BE\u0995\u09BE")},
        {"an empty text", QStringLiteral("")},
    };
    int k = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(d.exec("INSERT INTO tprep(k, name, amount) VALUES(?, ?, ?)", {++k, c.value, "12.345678"}), 1);
        RecordSet rs = d.query("SELECT name, amount, '?' AS mark FROM tprep WHERE k = ? AND name = ?", {k, c.value});
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.text("name"), c.value.toString());
        EXPECT_EQ(rs.money("amount"), *Money::parse("12.345678"));
        EXPECT_EQ(rs.text("mark"), "?");
    }
    EXPECT_TRUE(d.exists("SELECT 1 FROM tprep WHERE k = ?", {1}));
    // A number bound where a text is compared, a date, a null, a bool.
    EXPECT_EQ(d.query("SELECT name FROM tprep WHERE name = ?", {QStringLiteral("n11")}).text(0), "n11");
    EXPECT_EQ(variantText(d.scalar("SELECT CAST(? AS TEXT) || 'x'", {qint64(202612270004)})), "202612270004x");
    EXPECT_EQ(d.scalar("SELECT CAST(? AS DATE)", {QDate(2026, 12, 28)}).toDate(), QDate(2026, 12, 28));
    EXPECT_TRUE(d.scalar("SELECT CAST(? AS TEXT) IS NULL", {QVariant()}).toBool());
    EXPECT_EQ(variantNumber(d.scalar("SELECT COUNT(*) FROM tprep WHERE amount > ? AND k < ?", {1.5, 5})), 3);
    EXPECT_THROW(d.query("SELECT name FROM tprep WHERE k = ? AND name = ?", {1}), DbError);
}
