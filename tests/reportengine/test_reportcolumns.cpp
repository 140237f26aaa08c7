// The columns of a report's rows as the layout takes them: dates that come
// as text or typed by the database end up as dates (or date-times where the
// column holds times of day too), the same value whichever way it came.

#include "reportengine/reportformat.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace hotel::report;

TEST(ReportColumns, DatesTypedByTheDatabaseOrKeptAsTextComeOutAlike)
{
    const QDate arrival(2026, 12, 18), blank(1900, 1, 1);
    const QDateTime posted(QDate(2026, 12, 19), QTime(10, 30));
    // Columns: typed dates; the same dates as text; typed dates beside a
    // date-time; text dates beside a text date-time.
    QVector<QVariantList> rows = {
        {arrival, QStringLiteral("2026-12-18"), arrival, QStringLiteral("2026-12-18")},
        {blank, QStringLiteral("1900-01-01"), posted, QStringLiteral("2026-12-19 10:30:00")},
        {QVariant(), QString(), QVariant(), QString()},
    };
    const QVector<ColumnType> types = typeColumns(rows, 4, true);
    EXPECT_EQ(types, QVector<ColumnType>({ColumnType::Date, ColumnType::Date, ColumnType::DateTime, ColumnType::DateTime}));
    struct Case {
        int row, column;
        QVariant expected;
    };
    const Case cases[] = {
        {0, 0, arrival},
        {0, 1, arrival},
        {0, 2, QDateTime(arrival, QTime(0, 0))},
        {0, 3, QDateTime(arrival, QTime(0, 0))},
        {1, 0, QVariant(QMetaType(QMetaType::QDate))},  // the stored "no date"
        {1, 1, QVariant(QMetaType(QMetaType::QDate))},
        {1, 2, posted},
        {1, 3, posted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " column " << c.column);
        const QVariant& v = rows[c.row][c.column];
        EXPECT_EQ(v.typeId(), c.expected.typeId());
        EXPECT_EQ(v.isNull(), c.expected.isNull());
        EXPECT_EQ(v, c.expected);
    }
    for (int c = 0; c < 4; ++c)
        EXPECT_TRUE(rows[2][c].isNull()) << "column " << c;
}
