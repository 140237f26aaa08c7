// The business date a save books on: read inside its transaction under a
// lock that holds a day close back (and is held back by one), the day shown
// by a workstation that kept a closed day refused with both dates named.

#include "core/businessdate.h"
#include "core/globals.h"
#include "support/builders.h"
#include "support/dayclosing.h"
#include "support/testdb.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

using namespace hotel;

namespace {

class BusinessDate : public test::DbTest {
protected:
    const QDate day{2026, 12, 18};
    void prepare() override
    {
        DbTest::prepare();
        setBusinessDate(day);
    }
    QDate stored() { return variantDate(database().scalar("SELECT SDATE FROM tblDate")); }
};

}  // namespace

TEST_F(BusinessDate, ASaveGetsTheDayItShowedAndIsRefusedAnyOther)
{
    {
        Transaction t(database());
        EXPECT_EQ(businessDateForSave(database(), day), day);
        ClerkContext clerk;
        clerk.businessDate = day;
        clerk.userId = QStringLiteral("CLERK");
        const ClerkContext c = clerkForSave(database(), clerk);
        EXPECT_EQ(c.businessDate, day);
        EXPECT_EQ(c.userId, "CLERK");
    }
    struct Case {
        QDate shown;
        const char* message;
    } cases[] = {
        {QDate(2026, 12, 17), "The day 17-Dec-2026 is closed; the business date is 18-Dec-2026."},
        {QDate(2026, 12, 10), "The day 10-Dec-2026 is closed; the business date is 18-Dec-2026."},
        // A database put back from a backup is behind the workstation.
        {QDate(2026, 12, 19), "The business date is 18-Dec-2026, not 19-Dec-2026."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Transaction t(database());
        try {
            businessDateForSave(database(), c.shown);
            ADD_FAILURE() << "accepted";
        } catch (const DayClosedError& e) {
            EXPECT_EQ(e.message(), c.message);
            EXPECT_EQ(e.plainReason(), c.message);
            EXPECT_EQ(e.kind(), DbErrorKind::DayClosed);
            EXPECT_EQ(e.shownDay(), c.shown);
            EXPECT_EQ(e.businessDate(), day);
        }
    }
    // Without the save's transaction there would be nothing to hold the date.
    EXPECT_THROW(businessDateForSave(database(), day), std::logic_error);

    // A held date serves the save that held it, and no later one: kept past
    // its transaction it would date rows a close may meanwhile have taken.
    std::optional<HeldBusinessDate> kept;
    {
        Transaction t(database());
        kept = businessDateForSave(database(), day);
        EXPECT_EQ(kept->dateFor(database()), day);
        t.commit();
    }
    EXPECT_THROW(kept->dateFor(database()), std::logic_error);
    Transaction later(database());
    EXPECT_THROW(kept->dateFor(database()), std::logic_error);
}

// The date read for a save stays put until the save ends: the close's
// move waits for it (on PostgreSQL through the shared lock; SQLite's write
// lock keeps the second writer out anyway). Two saves on PostgreSQL do not
// wait for each other.
TEST_F(BusinessDate, TheDayCloseWaitsForASaveThatReadTheDate)
{
    auto second = connectAgain();
    std::atomic<bool> moved{false};
    std::thread close;
    {
        Transaction t(database());
        ASSERT_EQ(businessDateForSave(database(), day), day);
        if (database().backend() == Backend::PostgreSQL) {
            Transaction other(*second);
            EXPECT_EQ(businessDateForSave(*second, day), day);
            other.commit();
        }
        close = std::thread([&] {
            try {
                auto db = Database::open(settings());
                Transaction c(*db);
                db->exec("UPDATE tblDate SET SDATE = ?", {day.addDays(1)});
                c.commit();
                moved = true;
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        EXPECT_FALSE(moved.load()) << "the close moved the date under a running save";
        t.commit();
    }
    close.join();
    EXPECT_TRUE(moved.load());
    EXPECT_EQ(stored(), day.addDays(1));
}

// On PostgreSQL a save whose transaction wrote a row before its first dated
// one is turned back by the guard while the close holds the date (waiting
// there could close a circle of waits with the close). Repeated, it holds
// the date first, waits for the close and meets the day the close left,
// instead of spending its attempts while the close runs. Where it cannot be
// repeated (inside its caller's transaction) it says why in words of its own.
TEST_F(BusinessDate, ASaveTurnedBackByTheCloseWaitsForItWhenRepeated)
{
    if (database().backend() != Backend::PostgreSQL)
        GTEST_SKIP() << "SQLite's write lock keeps a second writer out of the close";
    const auto rowsFirst = [&](Database& db, const QDate& shown) {
        Transaction t(db);
        db.exec("INSERT INTO tblNumber(fldKey, fldLast) VALUES('undated', 1)");
        db.exec("INSERT INTO tblAudit(fldId, fldDetails, fldDate) VALUES(1, 'booked', ?)", {shown});
        t.commit();
    };
    const test::SaveDuringClose repeated = test::saveWhileTheDayCloses(
        database(), settings(), day, [&](Database& db) { db.retrying([&] { rowsFirst(db, day); }); });
    EXPECT_TRUE(repeated.failure.empty()) << repeated.failure;
    EXPECT_TRUE(repeated.waited);
    EXPECT_TRUE(repeated.refused);
    EXPECT_EQ(repeated.message, "A row of this save is dated a day that is already closed; the business date is "
                                "19-Dec-2026. Nothing was saved.");

    QString reason;
    const QDate next = day.addDays(1);
    const test::SaveDuringClose once = test::saveWhileTheDayCloses(database(), settings(), next, [&](Database& db) {
        Transaction outer(db);
        try {
            db.retrying([&] { rowsFirst(db, next); });
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbErrorKind::Retryable);
            reason = e.plainReason();
        }
    });
    EXPECT_TRUE(once.failure.empty()) << once.failure;
    EXPECT_EQ(reason, "another workstation is closing the day; please save again once the close has ended");
    EXPECT_EQ(test::rowCount(database(), "tblAudit"), 0);
    EXPECT_EQ(test::rowCount(database(), "tblNumber", "fldKey = 'undated'"), 0);
}

// And the other way round: a save begun while the day is being closed
// waits for the close, then is refused for the day it showed.
TEST_F(BusinessDate, ASaveBegunDuringTheCloseWaitsAndIsRefused)
{
    const test::SaveDuringClose r = test::saveWhileTheDayCloses(database(), settings(), day, [&](Database& db) {
        Transaction t(db);
        businessDateForSave(db, day);
        db.exec("INSERT INTO tblAudit(fldId, fldDetails) VALUES(1, 'booked')");
        t.commit();
    });
    EXPECT_TRUE(r.failure.empty()) << r.failure;
    EXPECT_TRUE(r.waited);
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.message, "The day 18-Dec-2026 is closed; the business date is 19-Dec-2026.");
    EXPECT_EQ(r.businessDate, day.addDays(1));
    EXPECT_EQ(test::rowCount(database(), "tblAudit"), 0);
}

// The date held and a number drawn in one statement where the server takes
// both: the number is the series' next, the day shown is checked as
// businessDateForSave checks it, a refused day keeps no number of the
// series, and a save begun during the close waits for it before drawing.
TEST_F(BusinessDate, ANumberDrawnWithTheDateFollowsItsSeriesAndIsRefusedForAClosedDay)
{
    const QString key = QStringLiteral("tblAudit.fldId");
    const QString inUse = QStringLiteral("SELECT MAX(fldId) FROM tblAudit");
    database().exec("INSERT INTO tblAudit(fldId, fldDetails) VALUES(7, 'booked')");
    {
        Transaction t(database());
        const HeldNumber first = businessDateForSaveAndNumber(database(), day, key, inUse);
        EXPECT_EQ(first.date.dateFor(database()), day);
        EXPECT_EQ(first.number, 8);
        EXPECT_EQ(businessDateForSaveAndNumber(database(), day, key, inUse).number, 9);
    }
    for (const QDate& shown : {day.addDays(-1), day.addDays(1)}) {
        SCOPED_TRACE(shown.toString(Qt::ISODate).toStdString());
        Transaction t(database());
        EXPECT_THROW(businessDateForSaveAndNumber(database(), shown, key, inUse), DayClosedError);
    }
    EXPECT_THROW(businessDateForSaveAndNumber(database(), day, key, inUse), std::logic_error);  // no transaction
    EXPECT_EQ(test::rowCount(database(), "tblNumber", "fldKey = 'tblAudit.fldId'"), 0);

    const test::SaveDuringClose r = test::saveWhileTheDayCloses(database(), settings(), day, [&](Database& db) {
        Transaction t(db);
        const HeldNumber n = businessDateForSaveAndNumber(db, day, key, inUse);
        db.exec("INSERT INTO tblAudit(fldId, fldDetails) VALUES(?, 'booked')", {n.number});
        t.commit();
    });
    EXPECT_TRUE(r.failure.empty()) << r.failure;
    EXPECT_TRUE(r.waited);
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.businessDate, day.addDays(1));
    EXPECT_EQ(test::rowCount(database(), "tblAudit"), 1);
    EXPECT_EQ(test::rowCount(database(), "tblNumber", "fldKey = 'tblAudit.fldId'"), 0);
}
