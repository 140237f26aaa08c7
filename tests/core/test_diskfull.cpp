// A save on a full disk says so, naming the file, and leaves the file whole:
// SQLite's FULL (here by a page limit on the connection) is a kind of its
// own, whichever way the statement went to SQLite (a statement of a few
// values, or a multi-row insert on the connection's own handle).

#include "core/db.h"
#include "desktop/ui.h"
#include "support/testdb.h"

#include <QFileInfo>

using namespace hotel;
using hotel::test::DbTest;

namespace {

class DiskFull : public DbTest {
protected:
    qint64 notes() { return database().scalar("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Full disk'").toLongLong(); }
    // A save of many rows, in one transaction, through the handler guard.
    void save(bool multiRow)
    {
        ui::guarded(
            [&] {
                Transaction t(database());
                const qint64 first = database().nextNumbers(QStringLiteral("tblAudit.fldId"), 400, QStringLiteral("SELECT MAX(fldId) FROM tblAudit"));
                if (multiRow) {
                    QStringList marks;
                    Params values;
                    for (int i = 0; i < 400; ++i) {
                        marks << QStringLiteral("(?, 'Full disk', ?, '2026-12-17', '10:00:00 AM', 'ADMIN', '')");
                        values << first + i << QString(2000, QLatin1Char('x'));
                    }
                    database().exec("INSERT INTO tblAudit(fldId, fldDetails, fldAction, fldDate, fldTime, fldUser, "
                                    "fldWhat) VALUES "
                                        + marks.join(", "),
                                    values);
                } else {
                    for (int i = 0; i < 400; ++i)
                        database().exec("INSERT INTO tblAudit(fldId, fldDetails, fldAction, fldDate, fldTime, "
                                        "fldUser, fldWhat) VALUES(?, 'Full disk', ?, '2026-12-17', '10:00:00 AM', "
                                        "'ADMIN', '')",
                                        {first + i, QString(2000, QLatin1Char('x'))});
                }
                t.commit();
            },
            QStringLiteral("The notes could not be saved"));
    }
};

}  // namespace

TEST_F(DiskFull, ASaveOnAFullDiskSaysSoAndWritesNothing)
{
    if (database().backend() != Backend::SQLite)
        GTEST_SKIP() << "the shared server's disk is not ours to fill";
    const QString path = QFileInfo(settings().sqlitePath).absoluteFilePath();
    for (const bool multiRow : {false, true}) {
        SCOPED_TRACE(multiRow ? "a multi-row insert" : "one row at a time");
        const qint64 before = notes();
        const qint64 pages = database().scalar("PRAGMA page_count").toLongLong();
        // The connection may not grow the file: as a full disk does.
        database().scalar(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
        prompts.clear();
        prompts.expectError(QStringLiteral(" is full: nothing was saved."));
        save(multiRow);
        EXPECT_EQ(prompts.texts(), QStringList{"The disk holding " + path
                                               + " is full: nothing was saved. Free space on it, then save again."});
        EXPECT_EQ(notes(), before);
        EXPECT_EQ(database().scalar("PRAGMA integrity_check").toString(), "ok");

        // With room again, the same save goes through.
        database().scalar("PRAGMA max_page_count = 1073741823");
        prompts.clear();
        save(multiRow);
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
        EXPECT_EQ(notes(), before + 400);
    }
}
