// Every sum of money a statement makes is exact to the millionth on both
// databases: SQLite's sum() and total() are the program's own, which add
// whole millionths, and keep the type SQLite's have, so that a sum compared
// or taken from another in SQL goes as before.

#include "core/money.h"
#include "support/moneysums.h"
#include "support/testdb.h"

#include <QStringList>

using namespace hotel;
using hotel::test::DbTest;

namespace {

struct MoneySumSql : DbTest {
    bool onSqlite() { return database().backend() == Backend::SQLite; }
    // A table of its own: each amount with its number and its group (the
    // fourth group negated, so that its sums are below zero).
    std::vector<Money> writeAmounts(int n)
    {
        Database& db = database();
        db.exec(QStringLiteral("CREATE TABLE tmpMoneySums (id INTEGER NOT NULL, grp INTEGER NOT NULL, amount %1)")
                    .arg(db.dialect().moneyType()));
        const std::vector<Money> amounts = test::millionthAmounts(n);
        constexpr int kRowsAStatement = 100;
        for (int first = 0; first < n; first += kRowsAStatement) {
            QStringList marks;
            Params values;
            for (int i = first; i < std::min(n, first + kRowsAStatement); ++i) {
                marks << QStringLiteral("(?, ?, ?)");
                values << i << i % 4 << (i % 4 == 3 ? -amounts[size_t(i)] : amounts[size_t(i)]).toSql();
            }
            db.exec(QStringLiteral("INSERT INTO tmpMoneySums(id, grp, amount) VALUES %1").arg(marks.join(QLatin1Char(','))),
                    values);
        }
        return amounts;
    }
    // The exact sum of the amounts of group `g` from number `from` on.
    Money groupTotal(const std::vector<Money>& amounts, int g, size_t from = 0)
    {
        Money sum;
        for (size_t i = from; i < amounts.size(); ++i)
            if (int(i % 4) == g || g < 0)
                sum += int(i % 4) == 3 ? -amounts[i] : amounts[i];
        return sum;
    }
};

}  // namespace

TEST_F(MoneySumSql, EverySumOfManyAmountsIsTheirExactSumToTheMillionth)
{
    const std::vector<Money> amounts = writeAmounts(3000);
    std::vector<Money> positive, signedAmounts;
    for (size_t i = 0; i < amounts.size(); ++i) {
        signedAmounts.push_back(i % 4 == 3 ? -amounts[i] : amounts[i]);
        if (i % 4 != 3)
            positive.push_back(amounts[i]);
    }
    // What a floating sum would give is off: the cases below can fail.
    ASSERT_NE(test::floatingTotal(positive), test::exactTotal(positive));
    ASSERT_NE(test::floatingTotal(signedAmounts), test::exactTotal(signedAmounts));
    Database& db = database();
    const Money all = groupTotal(amounts, -1);
    const struct {
        const char* what;
        QString sql;
        Money exact;
    } cases[] = {
        {"every amount", "SELECT SUM(amount) FROM tmpMoneySums", all},
        {"the amounts above zero", "SELECT SUM(amount) FROM tmpMoneySums WHERE amount > 0",
         groupTotal(amounts, 0) + groupTotal(amounts, 1) + groupTotal(amounts, 2)},
        {"the amounts below zero", "SELECT SUM(amount) FROM tmpMoneySums WHERE grp = 3", groupTotal(amounts, 3)},
        {"a sum of CASE", "SELECT SUM(CASE WHEN grp = 1 THEN amount ELSE 0 END) FROM tmpMoneySums", groupTotal(amounts, 1)},
        {"a sum of COALESCE", "SELECT SUM(COALESCE(amount, 0)) FROM tmpMoneySums WHERE grp = 2", groupTotal(amounts, 2)},
        {"one sum less another", "SELECT SUM(CASE WHEN grp = 0 THEN amount END) - SUM(CASE WHEN grp = 1 THEN amount END) "
                                 "FROM tmpMoneySums",
         groupTotal(amounts, 0) - groupTotal(amounts, 1)},
        {"the sum of a derived table's sums",
         "SELECT SUM(s) FROM (SELECT grp, SUM(amount) AS s FROM tmpMoneySums GROUP BY grp) g", all},
        {"a window's sum as rows leave it",
         "SELECT s FROM (SELECT id, SUM(amount) OVER (ORDER BY id ROWS BETWEEN 999 PRECEDING AND CURRENT ROW) AS s "
         "FROM tmpMoneySums) w WHERE id = 2999",
         groupTotal(amounts, -1, 2000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(db.scalarMoney(c.sql), c.exact);
    }
    // Each group's sum, with the sums above zero kept by HAVING and compared
    // in a CASE: the result is a number to SQL, as SQLite's own sum's is.
    const RecordSet rs = db.query("SELECT grp, SUM(amount) AS s, CASE WHEN SUM(amount) > 0 THEN 'above' ELSE 'below' END AS side "
                                  "FROM tmpMoneySums GROUP BY grp HAVING SUM(amount) > ? ORDER BY grp",
                                  {-1});
    ASSERT_EQ(rs.rowCount(), 3);
    for (int r = 0; r < rs.rowCount(); ++r) {
        EXPECT_EQ(rs.moneyAt(r, "s"), groupTotal(amounts, r)) << r;
        EXPECT_EQ(variantText(rs.at(r, "side")), "above") << r;
    }
    EXPECT_EQ(variantText(db.scalar("SELECT CASE WHEN SUM(amount) < 0 THEN 'below' END FROM tmpMoneySums WHERE grp = 3")),
              "below");
}

// A sum of one value is that value as an amount reads it: an amount
// divided or multiplied in SQL (a value of more than six places, or the
// double nearest one) is summed as the whole millionths it reads as.
TEST_F(MoneySumSql, ASumOfOneWorkedValueIsThatValueAsAnAmountReadsIt)
{
    writeAmounts(3000);
    for (const char* worked : {"amount / 7.0", "amount * 1.15", "amount * 0.5", "amount / 3.0 + 0.0000005", "-amount / 9.0", "amount * 0.000001"}) {
        SCOPED_TRACE(worked);
        const RecordSet rs = database().query(QStringLiteral("SELECT %1 AS v, SUM(%1) AS s FROM tmpMoneySums GROUP BY id, amount "
                                                             "ORDER BY id")
                                                  .arg(QLatin1String(worked)));
        ASSERT_EQ(rs.rowCount(), 3000);
        int unlike = 0;
        for (int r = 0; r < rs.rowCount(); ++r)
            if (rs.moneyAt(r, "v") != rs.moneyAt(r, "s") && ++unlike <= 3)
                ADD_FAILURE() << variantText(rs.at(r, "v")).toStdString() << " summed as " << variantText(rs.at(r, "s")).toStdString();
        EXPECT_EQ(unlike, 0);
    }
}

// Amounts whose sum comes near the largest a double gives back to the
// millionth (4,294,967,296): each of them and their sum read back exact.
TEST_F(MoneySumSql, ASumNearTheLargestHeldExactlyReadsBackToTheMillionth)
{
    Database& db = database();
    db.exec(QStringLiteral("CREATE TABLE tmpLargeSums (amount %1)").arg(db.dialect().moneyType()));
    const Money half = Money::fromMillionths(2'147'483'647'999'999LL);
    const Money small = Money::fromMillionths(1);
    for (const Money& m : {half, half, small})
        db.exec("INSERT INTO tmpLargeSums(amount) VALUES(?)", {m.toSql()});
    EXPECT_EQ(db.scalarMoney("SELECT SUM(amount) FROM tmpLargeSums"), half + half + small);
    EXPECT_EQ(db.scalarMoney("SELECT SUM(amount) FROM tmpLargeSums WHERE amount > 1"), half + half);
    EXPECT_EQ(db.scalarMoney("SELECT SUM(-amount) FROM tmpLargeSums"), -(half + half + small));
}

// SQLite: the sums keep the types of SQLite's own (whole numbers stay an
// integer, none is NULL and total() of none 0.0), and a sum of whole numbers
// past 64 bits is refused as SQLite refuses it.
TEST_F(MoneySumSql, TheSumsKeepTheTypesOfSqlitesOwn)
{
    if (!onSqlite())
        GTEST_SKIP() << "SQLite's own functions";
    writeAmounts(8);
    Database& db = database();
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT typeof(SUM(grp)) FROM tmpMoneySums", "integer"},
        {"SELECT typeof(SUM(amount)) FROM tmpMoneySums", "real"},
        {"SELECT typeof(SUM(amount)) FROM tmpMoneySums WHERE id < 0", "null"},
        {"SELECT typeof(TOTAL(grp)) FROM tmpMoneySums", "real"},
        {"SELECT typeof(TOTAL(amount)) FROM tmpMoneySums WHERE id < 0", "real"},
        {"SELECT TOTAL(amount) FROM tmpMoneySums WHERE id < 0", "0"},
        {"SELECT SUM(grp) FROM tmpMoneySums", "12"},
        {"SELECT SUM(DISTINCT grp) FROM tmpMoneySums", "6"},
        {"SELECT SUM(x) FROM (SELECT '12.5' AS x UNION ALL SELECT 2)", "14.5"},
    };
    for (const auto& [sql, shown] : cases)
        EXPECT_EQ(variantText(db.scalar(QString::fromLatin1(sql))), QString::fromLatin1(shown)) << sql;
    QString why;
    try {
        db.scalar("SELECT SUM(x) FROM (SELECT 9223372036854775807 AS x UNION ALL SELECT 1)");
    } catch (const DbError& e) {
        why = e.message();
    }
    EXPECT_TRUE(why.contains("integer overflow")) << why.toStdString();
}
