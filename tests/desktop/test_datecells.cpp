// A stored date shows as the same text on both databases, whichever way it is
// read: a whole result, row by row, or a grid filled from it.

#include "desktop/formkit.h"
#include "support/windowtest.h"

#include <QTableWidget>

using namespace hotel;

namespace {

class DateCells : public test::DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        Database& d = database();
        const Dialect& x = d.dialect();
        d.exec(QStringLiteral("CREATE TABLE tdatecells (id %1, day %2, stamp %3, label %4)")
                   .arg(x.integerType(), x.dateType(), x.dateTimeType(), x.textType()));
        const QDate day(2024, 3, 30);
        const struct {
            int id;
            QVariant day, stamp, label;
        } rows[] = {
            {1, day, QDateTime(day, QTime(14, 5, 9)), QStringLiteral("2024-03-30")},
            {2, QDate(2023, 12, 1), QDateTime(QDate(2023, 12, 1), QTime(0, 0)), QStringLiteral("12/01/2023")},
            {3, QDate(2025, 1, 5), QDateTime(QDate(2025, 1, 5), QTime(9, 30, 0)), QString()},
            {4, QVariant(), QVariant(), QVariant()},
        };
        for (const auto& r : rows)
            d.exec(QStringLiteral("INSERT INTO tdatecells VALUES(?,?,?,?)"), {r.id, r.day, r.stamp, r.label});
    }
};

}  // namespace

// The date as the short date; the date and time as the short date and the
// time of day, the date alone at midnight; a text column holding a text that
// looks like a date stays the text it is.
TEST_F(DateCells, ADateAndADateTimeReadTheSameTextOnBothDatabases)
{
    const QStringList expected[] = {
        {"1", "03/30/2024", "03/30/2024 2:05:09 PM", "2024-03-30"},
        {"2", "12/01/2023", "12/01/2023", "12/01/2023"},
        {"3", "01/05/2025", "01/05/2025 9:30:00 AM", ""},
        {"4", "", "", ""},
    };
    const QString sql = QStringLiteral("SELECT id, day, stamp, label FROM tdatecells ORDER BY id");
    Database& d = database();

    RecordSet rs = d.query(sql);
    ASSERT_EQ(rs.rowCount(), 4);
    for (int r = 0; r < 4; ++r, rs.moveNext())
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(rs.text(c), expected[r][c]) << "record set, row " << r + 1 << ", column " << c;

    int r = 0;
    d.forEach(sql, {}, [&](const RowView& row) {
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(variantText(row.value(c)), expected[r][c]) << "row by row, row " << r + 1 << ", column " << c;
        ++r;
        return true;
    });
    EXPECT_EQ(r, 4);

    QTableWidget grid(0, 4);
    formkit::fillGrid(&grid, rs);
    ASSERT_EQ(grid.rowCount(), 4);
    for (r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(formkit::cell(&grid, r, c), expected[r][c]) << "grid, row " << r + 1 << ", column " << c;

    // What the forms read from them: the day, and the time of day kept.
    rs.moveFirst();
    EXPECT_EQ(rs.date("day"), QDate(2024, 3, 30));
    EXPECT_EQ(rs.dateTime("stamp"), QDateTime(QDate(2024, 3, 30), QTime(14, 5, 9)));
}

// A date worked out in the statement has no declared type on SQLite, where
// PostgreSQL still gives a date: it shows as the same text all the same. A
// column declared text stays text whatever it holds, and a computed text that
// is not exactly a date's shape stays the text it is.
TEST_F(DateCells, AComputedDateReadsTheSameTextOnBothDatabases)
{
    const struct {
        const char* sql;
        QStringList expected;
    } cases[] = {
        {"SELECT MAX(day) AS v FROM tdatecells", {"01/05/2025"}},
        {"SELECT MIN(day) AS v FROM tdatecells", {"12/01/2023"}},
        {"SELECT MAX(stamp) AS v FROM tdatecells", {"01/05/2025 9:30:00 AM"}},
        {"SELECT MAX(stamp) AS v FROM tdatecells WHERE id = 2", {"12/01/2023"}},
        {"SELECT MAX(day) AS v FROM tdatecells WHERE id = 4", {""}},
        {"SELECT COALESCE(day, (SELECT MIN(day) FROM tdatecells)) AS v FROM tdatecells WHERE id IN (1, 4) ORDER BY id",
         {"03/30/2024", "12/01/2023"}},
        {"SELECT CASE WHEN id = 1 THEN day END AS v FROM tdatecells WHERE id IN (1, 2) ORDER BY id",
         {"03/30/2024", ""}},
        {"SELECT CASE WHEN id = 1 THEN stamp ELSE NULL END AS v FROM tdatecells WHERE id = 1",
         {"03/30/2024 2:05:09 PM"}},
        {"SELECT MAX(day) AS v FROM tdatecells UNION ALL SELECT day FROM tdatecells WHERE id = 2 ORDER BY 1",
         {"12/01/2023", "01/05/2025"}},
        {"SELECT label AS v FROM tdatecells WHERE id = 1", {"2024-03-30"}},
        {"SELECT MAX(label) AS v FROM tdatecells WHERE id = 2", {"12/01/2023"}},
    };
    Database& d = database();
    for (const auto& c : cases) {
        const QString sql = QString::fromLatin1(c.sql);
        const int n = int(c.expected.size());
        RecordSet rs = d.query(sql);
        ASSERT_EQ(rs.rowCount(), n) << c.sql;
        for (int r = 0; r < n; ++r, rs.moveNext())
            EXPECT_EQ(rs.text("v"), c.expected[r]) << c.sql << ", record set, row " << r + 1;

        int r = 0;
        d.forEach(sql, {}, [&](const RowView& row) {
            if (r < n) {
                EXPECT_EQ(variantText(row.value("v")), c.expected[r]) << c.sql << ", row by row, row " << r + 1;
            }
            ++r;
            return true;
        });
        EXPECT_EQ(r, n) << c.sql;

        QTableWidget grid(0, 1);
        formkit::fillGrid(&grid, rs);
        ASSERT_EQ(grid.rowCount(), n) << c.sql;
        for (r = 0; r < n; ++r)
            EXPECT_EQ(formkit::cell(&grid, r, 0), c.expected[r]) << c.sql << ", grid, row " << r + 1;
    }
    // What a form reads from one: the day itself.
    EXPECT_EQ(d.query(QStringLiteral("SELECT MAX(day) AS v FROM tdatecells")).date("v"), QDate(2025, 1, 5));
}
