#pragma once
// A desk test's database on which every write to a bill is watched for its
// guard (support/billwatch.h), the clerk and the business date set as the
// desk's day starts.

#include "core/globals.h"
#include "support/billwatch.h"
#include "support/testdb.h"

#include <QDate>
#include <QString>
#include <utility>

namespace hotel::test {

class BillWatchedTest : public DbTest {
protected:
    explicit BillWatchedTest(QString user = QStringLiteral("CASHIER"), QDate day = QDate(2024, 3, 30))
        : m_watchedUser(std::move(user)), m_watchedDay(day)
    {
    }
    hotel::test::BillWriteWatch billWrites;
    void TearDown() override
    {
        billWrites.stop();
        DbTest::TearDown();
    }
    void prepare() override
    {
        DbTest::prepare();
        billWrites.start(database());
        G().UserId = m_watchedUser;
        setBusinessDate(m_watchedDay);
    }

private:
    QString m_watchedUser;
    QDate m_watchedDay;
};

}  // namespace hotel::test
