// The administrator's error log: one line per event with its time,
// workstation and user; failed statements with their SQL and never their
// values; lost and re-opened connections; a handler's unexpected failure;
// rotation by size; the system journal when standard error is one.

#include "core/db.h"
#include "core/errorlog.h"
#include "desktop/ui.h"
#include "support/templog.h"
#include "support/testdb.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

using namespace hotel;
using hotel::test::backendUnderTest;
using hotel::test::DbTest;
using hotel::test::TempErrorLog;
using hotel::test::UiTest;

namespace {

// At 14 characters it breaks the probe table's length check of under 5, and it is odd enough that
// finding it in a log can only mean a bound value was written there.
const QString kPassword = QStringLiteral("Hunter2-Secret");

class ErrorLog : public DbTest {};
class ErrorLogUi : public UiTest {};

}  // namespace

TEST_F(ErrorLogUi, EachEventIsOneLineWithTimeWorkstationAndUser)
{
    TempErrorLog log;
    errorlog::setUser(QStringLiteral("CLERK"));
    // The second taken off leaves slack, so the range check below still holds if the line's time
    // is coarser than the clock read here.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // A line break, carriage return or tab inside the message would split or misalign the log
    // line. Each becomes one blank, so the pair \r\t shows as two blanks in the expected text.
    errorlog::backupFailed(QStringLiteral("the copy stopped:\nthe disk is full\r\tpage 2"));
    // The user stays set for later events until it is set again. An empty one is written as "-",
    // so the user field is never blank and the line keeps its shape.
    errorlog::setUser(QString());
    errorlog::startFailed(QStringLiteral("no database"));

    const QStringList lines = log.lines();
    ASSERT_EQ(lines.size(), 2) << log.all().toStdString();
    // The part after the workstation's slash may be empty, but the slash itself must be there. The
    // last group takes the rest of the line, so text after the user is compared whole.
    const QRegularExpression shape(QStringLiteral("^(\\S+) error workstation=(\\S+/\\S*) user=(\\S+) (.*)$"));
    const QRegularExpressionMatch first = shape.match(lines[0]);
    ASSERT_TRUE(first.hasMatch()) << lines[0].toStdString();
    const QDateTime when = QDateTime::fromString(first.captured(1), Qt::ISODateWithMs);
    EXPECT_TRUE(when.isValid() && when >= before && when <= QDateTime::currentDateTime()) << lines[0].toStdString();
    EXPECT_EQ(first.captured(2).section('/', 0, 0), QSysInfo::machineHostName());
    EXPECT_EQ(first.captured(3), "CLERK");
    EXPECT_EQ(first.captured(4), "backup failed: the copy stopped: the disk is full  page 2");
    const QRegularExpressionMatch second = shape.match(lines[1]);
    ASSERT_TRUE(second.hasMatch()) << lines[1].toStdString();
    EXPECT_EQ(second.captured(3), "-");
    EXPECT_EQ(second.captured(4), "start failed: no database");

    // Ids typed at the login and SQL are nobody else's to read.
    EXPECT_EQ(QFileInfo(log.file()).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(ErrorLogUi, AHandlerThatFailsUnexpectedlyIsLoggedAndTheUserSeesItsMessage)
{
    prompts.expectError("The user could not be saved.\n\nNot enough memory to hash the password");  // the failure this test provokes
    TempErrorLog log;
    // The exception must end inside guarded, which answers false. The box puts a full stop and an
    // empty line between the caller's text and the exception's text, while the log joins the same
    // two with a colon to stay on one line.
    EXPECT_FALSE(ui::guarded([] { throw std::runtime_error("Not enough memory to hash the password"); },
                             QStringLiteral("The user could not be saved")));
    EXPECT_EQ(prompts.lastText(), "The user could not be saved.\n\nNot enough memory to hash the password");
    const QStringList lines = log.linesOf(QStringLiteral("unexpected exception"));
    ASSERT_EQ(lines.size(), 1) << log.all().toStdString();
    EXPECT_TRUE(lines[0].endsWith(
        "unexpected exception: The user could not be saved: Not enough memory to hash the password"))
        << lines[0].toStdString();
}

TEST_F(ErrorLogUi, AFullFileIsRotatedAndOnlyTheNewestFilesAreKept)
{
    const qint64 limit = 600;
    // Three files of 600 bytes hold at most 1800. Sixty lines, each with a time, a workstation, a
    // user and the 25 characters of "start failed: attempt 001", need far more, so the oldest must
    // be dropped.
    TempErrorLog log(limit, 3);
    for (int i = 1; i <= 60; ++i)
        errorlog::startFailed(QStringLiteral("attempt %1").arg(i, 3, 10, QLatin1Char('0')));

    const QString base = log.file();
    ASSERT_TRUE(QFileInfo::exists(base));
    ASSERT_TRUE(QFileInfo::exists(base + ".1"));
    ASSERT_TRUE(QFileInfo::exists(base + ".2"));
    // The limit of three counts the file being written: the base name, .1 and .2.
    EXPECT_FALSE(QFileInfo::exists(base + ".3"));
    // Counting the whole folder also catches a file left behind under some other name.
    EXPECT_EQ(QDir(log.folder()).entryList(QDir::Files).size(), 3);

    // Oldest first, the attempts follow one another without a gap, up to the
    // last one written; no file grew past the limit.
    QList<int> seen;
    for (const QString& f : {base + ".2", base + ".1", base}) {
        EXPECT_LE(QFileInfo(f).size(), limit) << f.toStdString();
        const QString text = TempErrorLog::read(f);
        static const QRegularExpression attempt(QStringLiteral("attempt (\\d+)"));
        for (auto it = attempt.globalMatch(text); it.hasNext();)
            seen << it.next().captured(1).toInt();
    }
    // The list must hold something before its first and last entries are read.
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.last(), 60);
    EXPECT_GT(seen.first(), 1);  // the oldest lines went with the oldest file
    // A step other than one would show a line lost or written twice where one file gave way to the
    // next.
    for (int i = 1; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], seen[i - 1] + 1);
}

TEST_F(ErrorLog, AFailedStatementIsLoggedWithItsSqlAndNeverTheValuesBoundToIt)
{
    Database& d = database();
    // The table is made before the temporary log is opened, so the counts below start with the
    // first provoked failure.
    d.exec("CREATE TABLE tblLogProbe(fldId INTEGER PRIMARY KEY, fldSecret " + d.dialect().textType()
           + " CHECK (length(fldSecret) < 5))");
    TempErrorLog log;
    struct Case {
        const char* why;
        QString sql;
        Params values;
        // SQLite casts a text that is no number to 0 without an error, so that case would not
        // throw there.
        bool postgresOnly;
    };
    const Case cases[] = {
        // PostgreSQL repeats the refused row in its answer, and the
        // statement with every value written in as the line in error.
        {"a refused row", "INSERT INTO tblLogProbe(fldId, fldSecret) VALUES(?, ?)", {987654, kPassword}, false},
        // PostgreSQL quotes the value it could not read.
        {"a value of the wrong type", "SELECT CAST(? AS INTEGER)", {kPassword}, true},
        {"a table that is not there", "SELECT * FROM tblNoSuchTable WHERE fldPassword = ?", {kPassword}, false},
    };
    // One log serves all the cases, so its failed statements add up. Only the cases that run are
    // counted, as one may be skipped.
    int expected = 0;
    for (const Case& c : cases) {
        if (c.postgresOnly && backendUnderTest() != Backend::PostgreSQL)
            continue;
        SCOPED_TRACE(c.why);
        EXPECT_THROW(d.exec(c.sql, c.values), DbError);
        ++expected;
        const QStringList lines = log.linesOf(QStringLiteral("statement failed"));
        ASSERT_EQ(lines.size(), expected) << log.all().toStdString();
        // The SQL must close the line exactly as it was passed in, question marks included, which
        // leaves no place for values written into it.
        EXPECT_TRUE(lines.last().endsWith(" | SQL: " + c.sql)) << lines.last().toStdString();
    }
    EXPECT_FALSE(log.all().contains(kPassword)) << log.all().toStdString();
    // A shortened or partly quoted password would slip past the search for the whole one.
    EXPECT_FALSE(log.all().contains("Hunter2")) << log.all().toStdString();
    EXPECT_FALSE(log.all().contains("987654")) << log.all().toStdString();  // nor any other value
}

TEST_F(ErrorLog, ALostConnectionAndItsReconnectAreLogged)
{
    if (backendUnderTest() != Backend::PostgreSQL)
        GTEST_SKIP() << "an embedded database has no connection to lose";
    // A second connection is the one to lose, so that the first can end it from outside.
    auto desk = connectAgain();
    const qint64 pid = qRound64(variantNumber(desk->scalar("SELECT pg_backend_pid()")));
    TempErrorLog log;
    // The second argument lets the server wait up to 5000 ms for the process to end, and the
    // answer is true once it has. Without the wait the next query could still reach the old
    // connection.
    ASSERT_TRUE(database().scalar("SELECT pg_terminate_backend(?, ?)", {pid, 5000}).toBool());
    // The query must succeed although its connection is gone: it is opened again and the statement
    // still answers, so the log below holds two lines and no failed statement.
    EXPECT_EQ(variantNumber(desk->scalar("SELECT COUNT(*) FROM tblDepartment")), 3);

    const QStringList lines = log.lines();
    ASSERT_EQ(lines.size(), 2) << log.all().toStdString();
    const QString target = desk->settings().describe();
    EXPECT_TRUE(lines[0].contains(" warning ") && lines[0].contains("connection lost: " + target + ": "))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(" notice ") && lines[1].endsWith("reconnected: " + target)) << lines[1].toStdString();
}

namespace {

// Standard error pointed at a file for one scope.
class StderrToFile {
public:
    explicit StderrToFile(const QString& path)
    {
        // Text still buffered belongs to the old target and must leave before the descriptor is
        // switched.
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        FILE* f = std::fopen(path.toLocal8Bit().constData(), "w");
        // Descriptor 2 now refers to the same open file, so closing f afterwards does not end the
        // redirection.
        dup2(fileno(f), STDERR_FILENO);
        std::fclose(f);
    }
    ~StderrToFile()
    {
        // What was written during the scope is pushed into the file first; flushed later, it would
        // come out on the restored stream.
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }

private:
    int m_saved = -1;
};

// Builds the device and inode pair, joined by a colon, in the form systemd gives JOURNAL_STREAM.
// The file must already exist for the pair to identify it.
QByteArray streamName(const QString& path)
{
    struct stat st {};
    stat(path.toLocal8Bit().constData(), &st);
    return QByteArray::number(qulonglong(st.st_dev)) + ':' + QByteArray::number(qulonglong(st.st_ino));
}

}  // namespace

TEST_F(ErrorLogUi, UnderTheJournalEachEventAlsoGoesToStandardErrorWithItsPriority)
{
    QTemporaryDir dir;
    const QString captured = dir.filePath("stderr");
    const QString other = dir.filePath("other");
    // Opening for writing creates the file, which gives it an inode of its own to name in the
    // variable.
    QFile(other).open(QIODevice::WriteOnly);
    // An optional keeps a variable that was not set apart from one set to an empty text, so the
    // test can put back exactly what it found.
    const std::optional<QByteArray> saved =
        qEnvironmentVariableIsSet("JOURNAL_STREAM") ? std::optional(qgetenv("JOURNAL_STREAM")) : std::nullopt;
    {
        // The redirection creates the captured file and outlives both logs, so the file's inode
        // can be read further down.
        StderrToFile redirect(captured);
        // A variable inherited from a session whose stream this is not.
        qputenv("JOURNAL_STREAM", streamName(other));
        {
            TempErrorLog log;
            errorlog::loginRefused(QStringLiteral("nobody"));
        }
        qputenv("JOURNAL_STREAM", streamName(captured));
        {
            TempErrorLog log;
            errorlog::setUser(QStringLiteral("CLERK"));
            errorlog::statementFailed(QStringLiteral("SELECT 1"), QStringLiteral("it failed"));
            errorlog::loginRefused(QStringLiteral("nobody"));
            EXPECT_EQ(log.lines().size(), 2);  // the file gets them too
        }
    }
    if (saved)
        qputenv("JOURNAL_STREAM", *saved);
    else
        qunsetenv("JOURNAL_STREAM");

    const QStringList lines = TempErrorLog::read(captured).split('\n', Qt::SkipEmptyParts);
    // Three events were logged but two lines are expected: the refusal logged while the variable
    // named the other file must not show up here.
    ASSERT_EQ(lines.size(), 2) << TempErrorLog::read(captured).toStdString();
    // The number in angle brackets is the syslog priority that the journal reads from a line's
    // start, 3 for an error and 4 for a warning. Workstation and user move to the end here, and
    // the line carries no time of its own.
    EXPECT_TRUE(lines[0].startsWith("<3>statement failed: it failed | SQL: SELECT 1 (workstation "))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(", user CLERK)")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("<4>login refused: user id 'nobody'")) << lines[1].toStdString();
}
