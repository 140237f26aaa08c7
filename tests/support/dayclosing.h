#pragma once
// A save that runs while another workstation closes the day. This
// connection takes the business date as the day close does (its lock, held
// for the whole close), a second connection on a thread of its own starts
// the save, and after a pause the close moves the date to the next day and
// commits. A save that reads the business date under its lock waits for the
// close and is then refused for the closed day; one that does not either
// commits during the close (PostgreSQL) or books on the closed day after it
// (SQLite, whose write lock holds it back until the close commits).
// The close commits once the save is seen waiting or has ended, so that a
// slow start on a loaded machine is not taken for a wait, and a quick save
// is not held for a fixed pause. On PostgreSQL the wait is seen in the
// server's lock table. SQLite's wait inside its busy handler cannot be seen
// from outside; there the save is taken to wait once it has sent a
// statement that takes the write lock (its BEGIN IMMEDIATE, or a write of
// its own) and sent nothing more for a short while.

#include "core/businessdate.h"
#include "core/db.h"

#include <QDate>
#include <QRegularExpression>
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
    std::atomic<bool> ready{false}, go{false}, started{false}, finished{false};
    std::atomic<int> pid{0};
    // SQLite: whether the save has sent a statement that takes the write
    // lock, and when it sent its last statement.
    std::atomic<bool> wrote{false};
    std::atomic<std::chrono::steady_clock::rep> lastSent{0};
    const bool server = db.backend() == Backend::PostgreSQL;
    std::thread other([&] {
        try {
            auto second = Database::open(settings);
            if (server) {
                pid = second->scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
            } else {
                second->setRoundTripObserver([&](const QString& sql) {
                    static const QRegularExpression takesWriteLock(
                        QStringLiteral("^\\s*(BEGIN|INSERT|UPDATE|DELETE|REPLACE)\\b"),
                        QRegularExpression::CaseInsensitiveOption);
                    lastSent = std::chrono::steady_clock::now().time_since_epoch().count();
                    if (started.load() && takesWriteLock.match(sql).hasMatch())
                        wrote = true;
                });
            }
            ready = true;
            while (!go.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            started = true;
            save(*second);
        } catch (const DayClosedError& e) {
            out.refused = true;
            out.message = e.message();
            out.businessDate = e.businessDate();
        } catch (const std::exception& e) {
            out.failure = e.what();
        }
        ready = true;
        started = true;
        finished = true;
    });
    while (!ready.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    {
        Transaction t(db);
        db.exec(QStringLiteral("UPDATE tblDate SET SDATE = SDATE"));
        go = true;
        while (!started.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (server && pid.load() != 0) {
            // pg_blocking_pids reads the lock table as it is now, not the
            // statistics' snapshot a transaction keeps.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!finished.load() && std::chrono::steady_clock::now() < until
                   && db.scalar(QStringLiteral("SELECT cardinality(pg_blocking_pids(?))"), {pid.load()}).toInt() == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // A save seen waiting stays so for a while, as it would for a
            // close of some length.
            if (!finished.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        } else {
            // A statement that still has not returned after this long waits
            // on the close's lock: nothing else holds a save back on SQLite.
            const auto quiet = std::chrono::milliseconds(40);
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            const auto sinceLastSent = [&] {
                return std::chrono::steady_clock::now()
                       - std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(lastSent.load()));
            };
            while (!finished.load() && std::chrono::steady_clock::now() < until
                   && !(wrote.load() && sinceLastSent() >= quiet))
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        out.waited = !finished.load();
        db.exec(QStringLiteral("UPDATE tblDate SET SDATE = ? WHERE SDATE = ?"), {day.addDays(1), day});
        t.commit();
    }
    go = true;
    other.join();
    return out;
}

}  // namespace hotel::test
