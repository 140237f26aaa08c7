// Two programs on one database file, as two workstations share it: one is
// killed in the middle of a save (its transaction open, its pages already
// spilling into the file's write-ahead log), while the other goes on saving.
// The survivor's saves are all in the file, nothing of the killed program's
// open transaction is, and the file passes its integrity check. Each program
// is this test program run again in a process of its own (the Workstation
// test below, which does nothing unless it is started so).

#include "core/db.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

using namespace hotel;
using hotel::test::backendUnderTest;
using hotel::test::fileAt;

namespace {

constexpr char kRole[] = "HOTEL_TEST_WORKSTATION_ROLE";
constexpr char kFile[] = "HOTEL_TEST_WORKSTATION_FILE";
constexpr int kSurvivorSaves = 300;

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// This test program, started again as one workstation on the file.
std::unique_ptr<QProcess> workstation(const QString& role, const QString& path)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = test::ownProgramEnvironment();
    env.insert(QString::fromLatin1(kRole), role);
    env.insert(QString::fromLatin1(kFile), path);
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::SeparateChannels);
    p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=TwoProgramsOnOneFile.Workstation")});
    return p;
}

// Reads the workstation's output until a line holds `text`; false when it
// ends or the time runs out first.
bool waitForLine(QProcess& p, const QByteArray& text, QByteArray& seen, int ms = 60000)
{
    QDeadlineTimer deadline(ms);
    while (!seen.contains(text)) {
        if (deadline.hasExpired() || (p.state() == QProcess::NotRunning && p.bytesAvailable() == 0))
            return false;
        p.waitForReadyRead(100);
        seen += p.readAllStandardOutput();
    }
    return true;
}

}  // namespace

// One workstation's program: "killed" opens a save and writes into it until
// it is killed, never committing; "survivor" makes its saves one after
// another, each its own transaction as a save is, and says each once it is
// committed.
TEST(TwoProgramsOnOneFile, Workstation)
{
    const QString role = qEnvironmentVariable(kRole);
    if (role.isEmpty())
        GTEST_SKIP() << "started by the test below as a workstation of its own";
    auto db = Database::open(fileAt(qEnvironmentVariable(kFile)));
    if (role == QLatin1String("killed")) {
        // A small page cache: the open save's pages go into the log as it writes.
        db->exec(QStringLiteral("PRAGMA cache_size = 8"));
        Transaction t(*db);
        for (int n = 1;; ++n) {
            db->exec(QStringLiteral("INSERT INTO saves(program, n, body) VALUES('killed', ?, ?)"),
                     {n, QString(3000, QLatin1Char('k'))});
            db->exec(QStringLiteral("UPDATE tally SET saved = saved + 1000"));
            if (n == 300)
                say("writing");
        }
    }
    for (int n = 1; n <= kSurvivorSaves; ++n) {
        db->retrying([&] {
            Transaction t(*db);
            db->exec(QStringLiteral("INSERT INTO saves(program, n, body) VALUES('survivor', ?, ?)"),
                     {n, QString(500, QLatin1Char('s'))});
            db->exec(QStringLiteral("UPDATE tally SET saved = saved + 1"));
            t.commit();
        });
        std::printf("saved %d\n", n);
        std::fflush(stdout);
        if (n == 20)
            say("working");
        // A clerk's pace, so that the other program's save and its end
        // fall among these.
        QThread::msleep(4);
    }
    say("done");
}

TEST(TwoProgramsOnOneFile, AProgramKilledInTheMiddleOfASaveLeavesTheOthersSavesAndNoneOfItsOwn)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's file";
    if (!qEnvironmentVariable(kRole).isEmpty())
        GTEST_SKIP() << "a workstation starts no others";
    QTemporaryDir dir;
    const QString path = QFileInfo(dir.filePath("hotel.db")).absoluteFilePath();
    {
        auto db = Database::open(fileAt(path));
        db->exec(QStringLiteral("CREATE TABLE saves (program TEXT, n INTEGER, body TEXT)"));
        db->exec(QStringLiteral("CREATE TABLE tally (saved INTEGER)"));
        db->exec(QStringLiteral("INSERT INTO tally VALUES(0)"));
    }

    QByteArray survivorSaid, killedSaid;
    std::unique_ptr<QProcess> survivor = workstation(QStringLiteral("survivor"), path);
    ASSERT_TRUE(waitForLine(*survivor, "working", survivorSaid)) << survivorSaid.toStdString()
                                                                 << survivor->readAllStandardError().toStdString();
    std::unique_ptr<QProcess> killed = workstation(QStringLiteral("killed"), path);
    ASSERT_TRUE(waitForLine(*killed, "writing", killedSaid)) << killedSaid.toStdString()
                                                             << killed->readAllStandardError().toStdString();
    // The survivor waits at the killed program's lock meanwhile; it is killed
    // as it goes on writing.
    QThread::msleep(50);
    killed->kill();
    survivorSaid += survivor->readAllStandardOutput();
    const qsizetype last = survivorSaid.lastIndexOf("saved ");
    const int savedBeforeTheKill = survivorSaid.mid(last + 6, survivorSaid.indexOf('\n', last) - last - 6).toInt();
    EXPECT_LT(savedBeforeTheKill, kSurvivorSaves) << "the survivor had finished before the other was killed";
    ASSERT_TRUE(killed->waitForFinished(10000));
    EXPECT_EQ(killed->exitStatus(), QProcess::CrashExit);
    // Its open save had reached the file's log: its rows' pages are there,
    // uncommitted.
    EXPECT_GT(QFileInfo(path + QStringLiteral("-wal")).size(), 300 * 3000);

    ASSERT_TRUE(waitForLine(*survivor, "done", survivorSaid, 120000)) << survivorSaid.toStdString()
                                                                       << survivor->readAllStandardError().toStdString();
    ASSERT_TRUE(survivor->waitForFinished(10000));
    EXPECT_EQ(survivor->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(survivor->exitCode(), 0) << survivor->readAllStandardError().toStdString();
    EXPECT_TRUE(survivorSaid.contains("saved " + QByteArray::number(kSurvivorSaves) + "\n"));

    // The file as the next program to open it finds it.
    auto db = Database::open(fileAt(path));
    EXPECT_EQ(db->scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM saves WHERE program = 'killed'")).toLongLong(), 0);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(DISTINCT n) FROM saves WHERE program = 'survivor' "
                                        "AND n BETWEEN 1 AND ?"), {kSurvivorSaves})
                  .toLongLong(),
              kSurvivorSaves);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM saves")).toLongLong(), kSurvivorSaves);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT saved FROM tally")).toLongLong(), kSurvivorSaves);
}
