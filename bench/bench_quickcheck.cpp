// The quick check's cost: PRAGMA quick_check (databaseDamage), which every
// backup runs first on an embedded database (the day close runs it once
// before its first write, and its backup takes that answer), timed on a
// generated hotel, beside the backup it precedes.
//
//   bench_quickcheck --file /tmp/hotel.db [--runs 5]     a hotel generated before (bench_hotel --generate-only)
//   bench_quickcheck [--rooms 500 --days 365 --seed 1]   generates one first, into a temporary file

#include "admin/backup.h"
#include "core/db.h"
#include "core/schema.h"
#include "hotelgen.h"
#include "shell/schemas.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace hotel;

// Times databaseDamage and then admin::backupDatabase on one open SQLite connection, once each per
// run, and prints the median, minimum and maximum of both in milliseconds. Without --file it first
// builds a hotel in a temporary folder through the same connection, so generating it stays outside
// the figures. The backup copies go to that folder too, whichever database is read. An unknown
// argument ends the program with 2, a damaged file or a failed backup with 1 and no figures.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString file;
    bench::HotelSize size;
    int runs = 5;
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        const QString next = i + 1 < args.size() ? args[i + 1] : QString();
        // An option counts only with a non-empty value after it, so a trailing --runs ends in the
        // unknown branch. Text that is no number reads as 0 and is raised to the lower bound:
        // --rooms abc gives 4 rooms.
        if (a == "--file" && !next.isEmpty())
            file = args[++i];
        else if (a == "--rooms" && !next.isEmpty())
            size.rooms = qBound(4, args[++i].toInt(), 5000);
        else if (a == "--days" && !next.isEmpty())
            size.days = qBound(2, args[++i].toInt(), 3650);
        else if (a == "--seed" && !next.isEmpty())
            size.seed = args[++i].toULongLong();
        else if (a == "--runs" && !next.isEmpty())
            runs = qBound(1, args[++i].toInt(), 100);
        else {
            std::fprintf(stderr, "unknown argument %s\n", qPrintable(a));
            return 2;
        }
    }
    // Declared before the connection, so it is destroyed after it: the database is closed before
    // its folder is deleted.
    QTemporaryDir temporary;
    const bool generate = file.isEmpty();
    if (generate)
        file = QDir(temporary.path()).filePath("hotel.db");
    ConnectionSettings s;
    s.backend = Backend::SQLite;
    s.sqlitePath = file;
    auto db = Database::open(s, QStringLiteral("quickcheck"));
    if (generate) {
        // The schemas have to be registered before the upgrade that creates their tables. A file
        // given with --file is measured as it stands, without an upgrade.
        shell::registerSchemas();
        schema::upgrade(*db);
        std::printf("generating %d rooms, %d days ...\n", size.rooms, size.days);
        bench::generateHotel(*db, size);
    }
    const qint64 bytes = QFileInfo(file).size();
    std::printf("%s: %.1f MB, %lld pages\n", qPrintable(file), bytes / 1048576.0,
                db->scalar(QStringLiteral("PRAGMA page_count")).toLongLong());
    QVector<double> check, backup;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        const QString found = databaseDamage(*db);
        check << t.nsecsElapsed() / 1e6;
        if (!found.isEmpty()) {
            std::fprintf(stderr, "the file is damaged: %s\n", qPrintable(found));
            return 1;
        }
        const QString copy = QDir(temporary.path()).filePath(QStringLiteral("copy%1.bak").arg(r));
        t.restart();
        const admin::BackupResult b = admin::backupDatabase(*db, copy);
        backup << t.nsecsElapsed() / 1e6;
        if (!b.ok) {
            std::fprintf(stderr, "the backup failed: %s\n", qPrintable(b.failure));
            return 1;
        }
        // Removed outside the timing, so only one copy takes up disk space at a time.
        QFile::remove(b.file);
    }
    std::sort(check.begin(), check.end());
    std::sort(backup.begin(), backup.end());
    // A failed run returns early, so both lists hold exactly `runs` values here. Five runs take
    // index 2, the middle one; four also take index 2, the upper of the middle two.
    std::printf("quick check: median %.1f ms (min %.1f, max %.1f)\n", check[runs / 2], check.first(), check.last());
    std::printf("backup with its check: median %.1f ms (min %.1f, max %.1f)\n", backup[runs / 2], backup.first(),
                backup.last());
    return 0;
}
