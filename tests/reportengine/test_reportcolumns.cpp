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

// A layout that types its columns from its first rows holds the types to
// every row after them: a row is told to change them exactly where the
// types of all the rows differ from those of the first.
TEST(ReportColumns, ARowChangesTheTypesOfTheFirstRowsExactlyWhereAllTheRowsTypeThemOtherwise)
{
    const QVariant null;
    const QDate day(2024, 3, 1);
    struct Case {
        const char* what;
        QVariant first, later;
    };
    const Case cases[] = {
        {"a number after numbers", 12, 305},
        {"a text after numbers", 12, QString("305A")},
        {"a blank after numbers", 12, QString()},
        {"a null after numbers", 12, null},
        {"a plain text date after text dates", QString("2024-03-01"), QString("2024-03-09")},
        {"a text date with a time after plain ones", QString("2024-03-01"), QString("2024-03-09 10:00:00")},
        {"a text after text dates", QString("2024-03-01"), QString("tomorrow")},
        {"a number after text dates", QString("2024-03-01"), 7},
        {"a blank after text dates", QString("2024-03-01"), QString("")},
        {"a date after dates", day, day.addDays(3)},
        {"a date and time after dates", day, QDateTime(day, QTime(9, 30))},
        {"a text date after the database's dates", day, QString("2024-03-09")},
        {"a date after dates and times", QDateTime(day, QTime(9, 30)), day},
        {"a text date after dates and times", QDateTime(day, QTime(9, 30)), QString("2024-03-09 10:00:00")},
        {"a text after texts", QString("Dhaka"), 12},
        {"a value after an empty column", null, QString("Dhaka")},
        {"a blank after an empty column", null, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QVector<QVariantList> first = {{c.first, QString("guest")}, {c.first, QString("guest")}};
        const ColumnTyping typing = decideColumnTypes(first, 2);
        QVariantList row{c.later, QString("guest")};
        bool holds = true;
        applyColumnTypes(row, typing, true, &holds);
        const QVector<QVariantList> all = first + QVector<QVariantList>{{c.later, QString("guest")}};
        EXPECT_EQ(holds, decideColumnTypes(all, 2) == typing);
    }
}
