// Dates as the databases hand them back: a QDate from PostgreSQL, text from
// SQLite (a plain date or a date and time), and text that is no date.

#include "core/db.h"

#include <gtest/gtest.h>

using namespace hotel;

TEST(VariantDate, ReadsEveryFormTheDatabasesReturn)
{
    const struct {
        QVariant value;
        QDate date;
    } cases[] = {
        {QVariant(QDate(2024, 3, 30)), QDate(2024, 3, 30)},
        {QVariant(QStringLiteral("2024-03-30")), QDate(2024, 3, 30)},
        {QVariant(QStringLiteral(" 2024-03-30 ")), QDate(2024, 3, 30)},
        {QVariant(QStringLiteral("2024-03-30 10:11:12")), QDate(2024, 3, 30)},
        {QVariant(QStringLiteral("2024-03-30T10:11:12.345")), QDate(2024, 3, 30)},
        {QVariant(QStringLiteral("2024-02-30")), QDate()},
        {QVariant(QStringLiteral("30-03-2024")), QDate()},
        {QVariant(QStringLiteral("N/A")), QDate()},
        {QVariant(), QDate()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(variantDate(c.value), c.date) << c.value.toString().toStdString();
    EXPECT_EQ(variantDateTime(QVariant(QStringLiteral("2024-03-30"))), QDateTime(QDate(2024, 3, 30), QTime(0, 0)));
}
