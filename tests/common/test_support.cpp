// The shared test tools themselves: the round-trip check catches an operation
// that sends a statement per item, and test users share one hash per password.

#include "common/db.h"
#include "common/password.h"
#include "common/schema.h"
#include "support/testdb.h"

#include <gtest/gtest-spi.h>

using namespace hotel;
using hotel::test::DbTest;
using hotel::test::expectSameStatementCount;

// Gives each test a work table and a way to fill it with a chosen number of lines, so an operation
// can be run on little and on much data.
class TestTools : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Database& d = database();
        // workTable supplies the fldWorkstation column that the INSERT below fills; only the other
        // two are listed here.
        d.exec(schema::createSql(schema::workTable("tblWorkLines", {schema::integer("fldNo"), schema::text("fldText")}),
                                 d.dialect()));
    }
    // The work table holds n lines of this workstation.
    void lines(int n)
    {
        WorkTable w(database(), "tblWorkLines");
        // Emptied first so that exactly n lines remain: a call with 3 and then one with 40 leaves
        // 40, not 43.
        w.clear();
        // One statement whatever n is, with the rows marked as this workstation's so that the
        // WorkTable readers find them.
        database().exec("INSERT INTO tblWorkLines(fldNo, fldText, fldWorkstation) "
                        "SELECT k, 'line', ? FROM (" + numbers(n) + ") AS n",
                        {database().workstation()});
    }
    // For n = 2 this gives SELECT 1 AS k UNION ALL SELECT 2 AS k. n must be at least 1, as an
    // empty text would leave the subquery without a SELECT.
    static QString numbers(int n)
    {
        QStringList rows;
        for (int i = 1; i <= n; ++i)
            rows << QStringLiteral("SELECT %1 AS k").arg(i);
        return rows.join(" UNION ALL ");
    }
};

TEST_F(TestTools, ASetBasedReadSendsAsManyStatementsForFewLinesAsForMany)
{
    WorkTable w(database(), "tblWorkLines");
    qint64 total = 0;
    const qint64 sent = expectSameStatementCount(
        database(), [&](int n) { lines(n); },
        [&] {
            // Reset on each run, so the final value is the last run's alone: 40 rows read plus a
            // count of 40 make 80.
            total = 0;
            RecordSet rs = w.select("fldNo", "fldNo");
            total += rs.rowCount();
            total += w.count();
        },
        3, 40);
    // One statement for select and one for count.
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(total, 80);  // the second run saw the large data
}

TEST_F(TestTools, AStatementPerLineIsCaught)
{
    WorkTable w(database(), "tblWorkLines");
    // One SELECT and then one UPDATE for each row: 3 statements for 2 lines, 6 for 5.
    auto perLine = [&] {
        RecordSet rs = w.select("fldNo");
        for (const QVariantList& row : rs.rows())
            database().exec("UPDATE tblWorkLines SET fldText = ? WHERE fldNo = ?", {"seen", row.value(0)});
    };
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter catcher(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        // The failure expected here goes into `failures` instead of failing this test; the block
        // ends the interception, so the assertions after it report normally.
        expectSameStatementCount(database(), [&](int n) { lines(n); }, perLine, 2, 5);
    }
    ASSERT_EQ(failures.size(), 1);
    const std::string message = failures.GetTestPartResult(0).message();
    EXPECT_NE(message.find("3 statements for 2 items and 6 for 5"), std::string::npos) << message;
}

TEST_F(TestTools, TestUsersWithOnePasswordShareOneHash)
{
    addUser("ann", "secret", "User");
    addUser("ben", "secret", "User");
    addUser("cid", "other", "User");
    RecordSet rs = database().query("SELECT password FROM tblUser ORDER BY user_id");
    // Ordered by user_id, the rows are ann, ben and cid, which the indexes below rely on.
    ASSERT_EQ(rs.rowCount(), 3);
    EXPECT_EQ(rs.at(0, 0), rs.at(1, 0));
    EXPECT_NE(rs.at(0, 0), rs.at(2, 0));
    EXPECT_TRUE(verifyPassword("secret", rs.at(1, 0).toString()));
    EXPECT_TRUE(verifyPassword("other", rs.at(2, 0).toString()));
}
