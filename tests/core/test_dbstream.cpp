// Reading a selection row by row (Database::forEach): the rows and values a
// RecordSet would hold, in order, handed on as they come and none kept; a stop
// asked for ends the read and leaves the connection ready for the next
// statement; a failure part-way is an error, never a short result.

#include "core/db.h"
#include "support/testdb.h"

using namespace hotel;
using hotel::test::backendUnderTest;
using hotel::test::DbTest;

namespace {

class RowByRow : public DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        Database& d = database();
        d.exec("CREATE TABLE tStream (n INTEGER, label " + d.dialect().textType() + ", day " + d.dialect().dateType()
               + ", amount " + d.dialect().moneyType() + ")");
        Transaction t(d);
        for (int i = 1; i <= 40; ++i)
            d.exec("INSERT INTO tStream VALUES(?, ?, ?, ?)",
                   {i, QString("Line %1").arg(i), i % 5 == 0 ? QVariant() : QVariant(QDate(2024, 3, i % 28 + 1)),
                    i * 12.5});
        t.commit();
    }
};

// Five rows, the third of which the database cannot compute.
QString failingAtTheThirdRow()
{
    const QString rows = "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 5) ";
    if (backendUnderTest() == Backend::SQLite)
        return rows + "SELECT i, abs(-9223372036854775807 - (i = 3)) AS v FROM k";  // integer overflow
    return rows + "SELECT i, 10 / (3 - i) AS v FROM k";                               // division by zero
}

}  // namespace

TEST_F(RowByRow, RowsComeInOrderWithTheValuesARecordSetHolds)
{
    Database& d = database();
    const QString sql = "SELECT n, label, day, amount FROM tStream WHERE n > ? ORDER BY n DESC";
    const RecordSet whole = d.query(sql, {3});
    QVector<QVariantList> seen;
    QStringList columns;
    const qint64 before = d.statementCount();
    const qint64 count = d.forEach(sql, {3}, [&](const RowView& row) {
        columns = row.columns();
        EXPECT_EQ(row.value("LABEL"), row.value(1));  // by name, letter case ignored
        EXPECT_TRUE(row.value("nosuch").isNull());
        EXPECT_TRUE(row.value(9).isNull());
        seen << row.values();
        return true;
    });
    EXPECT_EQ(d.statementCount(), before + 1);
    EXPECT_EQ(count, 37);
    EXPECT_EQ(columns, whole.columns());
    ASSERT_EQ(seen.size(), whole.rowCount());
    for (int i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(seen[i].size(), 4);
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(seen[i][c], whole.rows()[i][c]);
            EXPECT_EQ(seen[i][c].typeId(), whole.rows()[i][c].typeId());
        }
    }
    EXPECT_EQ(seen.first().first().toInt(), 40);
    // A selection without rows hands on no row, but its columns.
    QStringList named;
    EXPECT_EQ(d.forEach("SELECT n, label FROM tStream WHERE n < ?", {0}, [](const RowView&) {
        ADD_FAILURE() << "a row where there is none";
        return true;
    }, [&](const QStringList& c) { named = c; }), 0);
    EXPECT_EQ(named, QStringList({"n", "label"}));
}

TEST_F(RowByRow, AStopEndsTheReadAndTheConnectionGoesOn)
{
    Database& d = database();
    struct Case {
        const char* what;
        std::function<bool(int n)> row;  // false: stop; may throw
        int handed;
        bool throws;
    };
    const QVector<Case> cases = {
        {"stop asked for", [](int n) { return n < 3; }, 3, false},
        {"exception from the caller", [](int n) -> bool {
             if (n == 2)
                 throw std::runtime_error("stop");
             return true;
         }, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int handed = 0;
        auto read = [&] {
            return d.forEach("SELECT n FROM tStream ORDER BY n", {}, [&](const RowView& row) {
                ++handed;
                return c.row(row.value(0).toInt());
            });
        };
        if (c.throws)
            EXPECT_THROW(read(), std::runtime_error);
        else
            EXPECT_EQ(read(), c.handed);
        EXPECT_EQ(handed, c.handed);
        // The rest of the result is gone: the next statements see their own rows.
        EXPECT_EQ(variantNumber(d.scalar("SELECT COUNT(*) FROM tStream WHERE n > ?", {30})), 10);
        d.exec("UPDATE tStream SET label = ? WHERE n = ?", {"changed", 1});
        EXPECT_EQ(d.scalar("SELECT label FROM tStream WHERE n = ?", {1}).toString(), "changed");
    }
}

TEST_F(RowByRow, AFailurePartWayIsAnErrorAfterTheRowsBeforeIt)
{
    Database& d = database();
    QList<int> handed;
    EXPECT_THROW(d.forEach(failingAtTheThirdRow(), {}, [&](const RowView& row) {
        handed << row.value(0).toInt();
        return true;
    }), DbError);
    // The rows before the fault came as the database produced them, not after it had them all.
    EXPECT_EQ(handed, QList<int>({1, 2}));
    EXPECT_EQ(variantNumber(d.scalar("SELECT COUNT(*) FROM tStream")), 40);

    // A selection the database refuses throws as query() does; inside a save it dooms the save.
    EXPECT_THROW(d.forEach("SELECT nosuch FROM tStream", {}, [](const RowView&) { return true; }), DbError);
    {
        Transaction t(d);
        d.exec("UPDATE tStream SET label = ? WHERE n = ?", {"kept?", 2});
        EXPECT_THROW(d.forEach("SELECT nosuch FROM tStream", {}, [](const RowView&) { return true; }), DbError);
        EXPECT_THROW(t.commit(), DbError);
    }
    EXPECT_EQ(d.scalar("SELECT label FROM tStream WHERE n = ?", {2}).toString(), "Line 2");
}
