#pragma once
// The material inventory's fixture: a business date, the report engine on
// the test's connection, and an item opened through the logic.

#include "desktop/forms.h"
#include "core/globals.h"
#include "reportengine/report.h"
#include "inventory/opening.h"
#include "inventory/receive.h"
#include "support/testdb.h"

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace hotel::test {

class Inventory : public DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        setBusinessDate(QDate(2024, 3, 15));
        G().UserId = QStringLiteral("BARMAN");
        report::useReportDatabase(&database());
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        report::setPrintHandler([](const report::ReportDocument&) { return true; });
    }
    void TearDown() override
    {
        forms::unloadAll();
        report::closePreviews();
        report::useReportDatabase(nullptr);
        report::setPrintHandler(nullptr);
        DbTest::TearDown();
    }
    ClerkContext ctx() const
    {
        ClerkContext c;
        c.businessDate = QDate(2024, 3, 15);
        c.userId = QStringLiteral("BARMAN");
        return c;
    }
    // The bottle item of the worked cases: 750 ml a bottle, 4 at 1500.
    void openWhisky(const QString& rq = QStringLiteral("750"))
    {
        inventory::OpeningEntry e{"bar", "Whisky", "W001", "bottle", "1500", "4", "ml", rq, "1000", "NIL"};
        ASSERT_EQ(inventory::saveOpening(database(), e, ctx()).kind, inventory::OpeningResult::Saved);
    }
    // Runs work(db, i) on two workstations released together, each on a
    // connection of its own; the texts of any failures come back.
    std::vector<QString> onTwoWorkstations(const std::function<void(Database&, int)>& work)
    {
        std::vector<QString> errors(2);
        std::atomic<int> ready{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < 2; ++i)
            threads.emplace_back([&, i] {
                try {
                    std::unique_ptr<Database> db = Database::open(settings());
                    ++ready;
                    while (ready.load() < 2)
                        std::this_thread::yield();
                    work(*db, i);
                } catch (const std::exception& e) {
                    errors[i] = QString::fromStdString(e.what());
                    ++ready;
                }
            });
        for (std::thread& t : threads)
            t.join();
        return errors;
    }
    Money money(const QString& sql, const Params& p = {}) { return database().scalarMoney(sql, p); }
    int count(const QString& sql, const Params& p = {}) { return database().scalar(sql, p).toInt(); }
};

}  // namespace hotel::test
