// Every sum of money a statement makes is exact to the millionth on both
// databases: SQLite's sum() and total() are the program's own, which add
// whole millionths, and keep the type SQLite's have, so that a sum compared
// or taken from another in SQL goes as before.

#include "core/money.h"
#include "support/moneysums.h"
#include "support/testdb.h"

#include <QStringList>

#include <functional>

using namespace hotel;
using hotel::test::DbTest;

namespace {

// n / d millionths (d above 0) rounded half to even: what an amount reads
// of PostgreSQL's exact NUMERIC.
__int128 exactMillionths(__int128 n, __int128 d)
{
    __int128 q = n / d;
    const __int128 r = n % d;
    const __int128 twice = (r < 0 ? -r : r) * 2;
    if (twice > d || (twice == d && q % 2 != 0))
        q += n < 0 ? -1 : 1;
    return q;
}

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

// A sum of one worked value (an amount divided, multiplied by a rate, a
// half of a millionth added) is that value's exact decimal rounded once to
// the millionth, half to even, as an amount reads PostgreSQL's NUMERIC:
// each worked here by hand as a fraction of whole millionths.
TEST_F(MoneySumSql, ASumOfOneWorkedValueIsItsExactValueRoundedOnceToTheMillionth)
{
    writeAmounts(3000);
    // The value of an amount of m millionths, in millionths: (m * times + plus) / over.
    const struct {
        const char* worked;
        qint64 times, plus, over;
    } cases[] = {
        {"amount / 7.0", 1, 0, 7},          {"amount * 1.15", 115, 0, 100},  {"amount * 0.5", 5, 0, 10},
        {"amount / 3.0 + 0.0000005", 2, 3, 6}, {"-amount / 9.0", -1, 0, 9}, {"amount * 0.000001", 1, 0, 1'000'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.worked);
        const RecordSet rs = database().query(QStringLiteral("SELECT amount, SUM(%1) AS s FROM tmpMoneySums GROUP BY id, amount "
                                                             "ORDER BY id")
                                                  .arg(QLatin1String(c.worked)));
        ASSERT_EQ(rs.rowCount(), 3000);
        int unlike = 0, halves = 0;
        for (int r = 0; r < rs.rowCount(); ++r) {
            const qint64 m = rs.moneyAt(r, "amount").millionths();
            const __int128 n = __int128(m) * c.times + c.plus;
            halves += (n % c.over == c.over / 2 || n % c.over == -c.over / 2) && c.over % 2 == 0 ? 1 : 0;
            const qint64 exact = qint64(exactMillionths(n, c.over));
            if (rs.moneyAt(r, "s").millionths() != exact && ++unlike <= 3)
                ADD_FAILURE() << m << " worked as " << c.worked << " summed as " << variantText(rs.at(r, "s")).toStdString()
                              << ", not " << Money::fromMillionths(exact).toString().toStdString();
        }
        EXPECT_EQ(unlike, 0);
        // A rate's products fall on a half of a millionth one time in twenty.
        if (QLatin1String(c.worked) == QLatin1String("amount * 1.15")) {
            EXPECT_GT(halves, 100);
        }
    }
}

// Every sum of worked values over many rows is their exact sum rounded
// once, as on PostgreSQL, worked by hand from the rows' whole millionths:
// a seventh of each amount (a small error in each value, which rounding
// each to the millionth makes some tens of millionths over the rows), the
// same below zero and in a window as rows leave it, 1,000 values of less
// than a millionth, three thirds, a three-place quantity times a six-place
// recipe quantity (halves of a millionth among them), integers with worked
// values, and SQLite's total().
TEST_F(MoneySumSql, EverySumOfWorkedValuesIsTheirExactSumRoundedOnce)
{
    constexpr int kRows = 20000;
    const std::vector<Money> amounts = writeAmounts(kRows);
    Database& db = database();
    // Each row's amount as stored (the fourth group below zero).
    std::vector<qint64> m;
    for (int i = 0; i < kRows; ++i)
        m.push_back((i % 4 == 3 ? -amounts[size_t(i)] : amounts[size_t(i)]).millionths());
    const auto sumOf = [&](int from, int to, const std::function<bool(int)>& taken) {
        __int128 n = 0;
        for (int i = from; i < to; ++i)
            if (taken(i))
                n += m[size_t(i)];
        return n;
    };
    const auto every = [](int) { return true; };
    // The recipe lines: a quantity of three places times one of six, as
    // the inventory's issues sum them.
    db.exec(QStringLiteral("CREATE TABLE tmpRecipeSums (id INTEGER NOT NULL, quentity %1, gquentity %1)").arg(db.dialect().moneyType()));
    __int128 issued = 0;  // in 10^-9
    {
        QStringList marks;
        Params values;
        quint64 x = 2463534242ULL;
        for (int i = 0; i < 400; ++i) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            // Every fifth line a half of a millionth: 0.005 (or 0.015) times 0.0001.
            const qint64 thousandths = i % 5 == 0 ? (i % 10 == 0 ? 5 : 15) : qint64(1 + x % 25'000);
            const qint64 millionths = i % 5 == 0 ? 100 : qint64(1 + (x >> 20) % 2'500'000);
            issued += __int128(thousandths) * millionths;
            marks << QStringLiteral("(?, ?, ?)");
            values << i << Money::fromMillionths(thousandths * 1000).toSql() << Money::fromMillionths(millionths).toSql();
        }
        db.exec(QStringLiteral("INSERT INTO tmpRecipeSums(id, quentity, gquentity) VALUES %1").arg(marks.join(QLatin1Char(','))),
                values);
    }
    // Two lines whose products are each a half of a millionth: 0.000000500 and 0.0000015.
    const __int128 twoHalves = __int128(5) * 100 + __int128(15) * 100;
    __int128 evensAndSevenths = 0;
    for (int i = 0; i < kRows; ++i)
        evensAndSevenths += i % 2 == 0 ? __int128(i) * 7'000'000 : m[size_t(i)];
    const struct {
        const char* what;
        QString sql;
        qint64 exact;  // millionths
        bool sqliteOnly = false;
    } cases[] = {
        {"a seventh of each amount", "SELECT SUM(amount / 7.0) FROM tmpMoneySums", qint64(exactMillionths(sumOf(0, kRows, every), 7))},
        {"a ninth of each amount below zero", "SELECT SUM(amount / 9.0) FROM tmpMoneySums WHERE grp = 3",
         qint64(exactMillionths(sumOf(0, kRows, [](int i) { return i % 4 == 3; }), 9))},
        {"each amount's seventh negated", "SELECT SUM(-amount / 7.0) FROM tmpMoneySums",
         qint64(exactMillionths(-sumOf(0, kRows, every), 7))},
        {"a window's sum of sevenths as rows leave it",
         "SELECT s FROM (SELECT id, SUM(amount / 7.0) OVER (ORDER BY id ROWS BETWEEN 999 PRECEDING AND CURRENT ROW) AS s "
         "FROM tmpMoneySums) w WHERE id = 2999",
         qint64(exactMillionths(sumOf(2000, 3000, every), 7))},
        {"1,000 times 0.0000004", "SELECT SUM(0.0000004) FROM tmpMoneySums WHERE id < 1000", 400},
        {"three thirds", "SELECT SUM(1 / 3.0) FROM tmpMoneySums WHERE id < 3", 1'000'000},
        {"three thirds below zero", "SELECT SUM(-1 / 3.0) FROM tmpMoneySums WHERE id < 3", -1'000'000},
        {"a quantity times a recipe quantity", "SELECT SUM(quentity * gquentity) FROM tmpRecipeSums",
         qint64(exactMillionths(issued, 1000))},
        {"one half of a millionth, to the even nought", "SELECT SUM(quentity * gquentity) FROM tmpRecipeSums WHERE id = 0", 0},
        {"one and a half millionths, to the even two", "SELECT SUM(quentity * gquentity) FROM tmpRecipeSums WHERE id = 5", 2},
        {"two halves of a millionth", "SELECT SUM(quentity * gquentity) FROM tmpRecipeSums WHERE id IN (0, 5)",
         qint64(exactMillionths(twoHalves, 1000))},
        {"integers with sevenths", "SELECT SUM(CASE WHEN id % 2 = 0 THEN id ELSE amount / 7.0 END) FROM tmpMoneySums",
         qint64(exactMillionths(evensAndSevenths, 7))},
        {"amounts with their sevenths",
         "SELECT SUM(CASE WHEN grp = 0 THEN amount ELSE amount / 7.0 END) FROM tmpMoneySums",
         qint64(exactMillionths(7 * sumOf(0, kRows, [](int i) { return i % 4 == 0; }) + sumOf(0, kRows, [](int i) { return i % 4 != 0; }), 7))},
        {"total() of a seventh of each amount", "SELECT TOTAL(amount / 7.0) FROM tmpMoneySums",
         qint64(exactMillionths(sumOf(0, kRows, every), 7)), true},
        {"total() of three thirds", "SELECT TOTAL(1 / 3.0) FROM tmpMoneySums WHERE id < 3", 1'000'000, true},
        {"total() of 1,000 times 0.0000004", "SELECT TOTAL(0.0000004) FROM tmpMoneySums WHERE id < 1000", 400, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.sqliteOnly && !onSqlite())
            continue;
        EXPECT_EQ(db.scalarMoney(c.sql).millionths(), c.exact) << c.sql.toStdString();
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
