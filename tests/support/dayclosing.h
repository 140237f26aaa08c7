#pragma once
// A save that runs while another workstation closes the day. This
// connection takes the business date as the day close does (its lock, held
// for the whole close), a second connection on a thread of its own starts
// the save, and after a pause the close moves the date to the next day and
// commits. A save that reads the business date under its lock waits for the
// close and is then refused for the closed day; one that does not either
// commits during the close (PostgreSQL) or books on the closed day after it
// (SQLite, whose write lock holds it back until the close commits).

#include "core/businessdate.h"
#include "core/db.h"

#include <QDate>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace hotel::test {

struct SaveDuringClose {
    bool waited = false;    // still running when the close committed
    bool refused = false;   // ended in DayClosedError
    QString message;        // its message
    QDate businessDate;     // the date it named
    std::string failure;    // any other exception
};

inline SaveDuringClose saveWhileTheDayCloses(Database& db, const ConnectionSettings& settings, const QDate& day,
                                             const std::function<void(Database&)>& save)
{
    SaveDuringClose out;
    std::atomic<bool> ready{false}, go{false}, finished{false};
    std::thread other([&] {
        try {
            auto second = Database::open(settings);
            ready = true;
            while (!go.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            save(*second);
        } catch (const DayClosedError& e) {
            out.refused = true;
            out.message = e.message();
            out.businessDate = e.businessDate();
        } catch (const std::exception& e) {
            out.failure = e.what();
        }
        ready = true;
        finished = true;
    });
    while (!ready.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    {
        Transaction t(db);
        db.exec(QStringLiteral("UPDATE tblDate SET SDATE = SDATE"));
        go = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        out.waited = !finished.load();
        db.exec(QStringLiteral("UPDATE tblDate SET SDATE = ? WHERE SDATE = ?"), {day.addDays(1), day});
        t.commit();
    }
    go = true;
    other.join();
    return out;
}

}  // namespace hotel::test
