// Where the settings come from and what is refused: a named settings file that
// is not there yet, a password others could read, the statement time-out.

#include "core/settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

using namespace hotel;

namespace {

// Sets an environment variable for one scope.
class EnvGuard {
public:
    // Saves what the variable held before overwriting it, so the destructor can put the process
    // environment back for the tests that follow.
    EnvGuard(const char* name, const QByteArray& value) : m_name(name)
    {
        // An absent variable leaves m_old empty. qgetenv alone returns an empty array both for an
        // absent variable and for one set to nothing, and the destructor must tell them apart.
        if (qEnvironmentVariableIsSet(name))
            m_old = qgetenv(name);
        qputenv(name, value);
    }
    ~EnvGuard()
    {
        if (m_old)
            qputenv(m_name, *m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the callers here pass string
    // literals.
    const char* m_name;
    std::optional<QByteArray> m_old;
};

// Replaces the whole file and then sets its mode, since truncating an existing file leaves its old
// permissions in place. A failed ASSERT returns from this helper only, and the calling test
// carries on.
void writeFile(const QString& path, const QByteArray& text, QFile::Permissions perms)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    f.close();
    ASSERT_TRUE(QFile::setPermissions(path, perms));
}

// Turns a thrown std::exception into its message; an empty result stands for a run that threw
// nothing. Anything else thrown passes through.
QString failureOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
const QFile::Permissions kEveryoneReads = kOwnerOnly | QFile::ReadGroup | QFile::ReadOther;

}  // namespace

TEST(Settings, ANamedSettingsFileThatIsNotThereIsWrittenWithTheDefaults)
{
    QTemporaryDir dir;
    const QString db = dir.filePath("hotel.db");
    struct Case {
        const char* how;
        QString file;
        bool byEnvironment;
    };
    const Case cases[] = {{"--settings", dir.filePath("named.ini"), false},
                          {"HOTEL_SETTINGS", dir.filePath("fromenv.ini"), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Declared outside the branch so that the variable stays set for both loads of this turn
        // and is restored before the next. The --settings case leaves it empty.
        std::optional<EnvGuard> env;
        QStringList args = {"hotel", "--sqlite-path", db};
        if (c.byEnvironment)
            env.emplace("HOTEL_SETTINGS", c.file.toUtf8());
        else
            args << "--settings" << c.file;
        AppSettings s = loadSettings(args);
        // In the environment case args hold no --settings, so a match here shows that the variable
        // alone named the file.
        EXPECT_EQ(s.file, c.file);
        EXPECT_EQ(s.database.backend, Backend::SQLite);
        EXPECT_EQ(s.database.statementTimeoutSeconds, 30);
        ASSERT_TRUE(QFile::exists(c.file));
        // Qt also reports the current user's rights through the User flags, so these are masked
        // off before comparing the owner, group and other bits.
        EXPECT_EQ(QFile::permissions(c.file) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), kOwnerOnly);
        QFile f(c.file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(text.contains("driver=sqlite")) << qPrintable(text);
        EXPECT_TRUE(text.contains("statement_timeout=30")) << qPrintable(text);
        // Read back on the next start.
        EXPECT_EQ(loadSettings(args).database.statementTimeoutSeconds, 30);
    }

    // A file that cannot be made names itself.
    const QString lost = dir.filePath("nofolder/hotel.ini");
    const QString why = failureOf([&] { loadSettings({"hotel", "--settings", lost}); });
    EXPECT_TRUE(why.contains(lost)) << qPrintable(why);
    EXPECT_FALSE(QFile::exists(lost));
}

TEST(Settings, APasswordInAFileOthersCanReadIsRefused)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("hotel.ini");
    struct Case {
        const char* what;
        QByteArray text;
        QFile::Permissions perms;
        bool refused;
    };
    // Refusal takes both a password and a reader besides the owner: group access alone is enough
    // in the second case, while the last file is open to everyone yet accepted.
    const Case cases[] = {
        {"a password others can read", "[database]\ndriver=postgres\npassword=s3cret\n", kEveryoneReads, true},
        {"a report password the group can read", "[report]\npassword=s3cret\n", kOwnerOnly | QFile::ReadGroup, true},
        {"a password only its owner reads", "[database]\ndriver=postgres\npassword=s3cret\n", kOwnerOnly, false},
        {"no password at all", "[database]\ndriver=postgres\nhost=db1\n", kEveryoneReads, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(file, c.text, c.perms);
        const QString why = failureOf([&] { loadSettings({"hotel", "--settings", file}); });
        if (c.refused) {
            EXPECT_TRUE(why.contains(file)) << qPrintable(why);
            EXPECT_TRUE(why.contains("chmod 600")) << qPrintable(why);
        } else {
            EXPECT_TRUE(why.isEmpty()) << qPrintable(why);
        }
    }
    // The loop's last case left a file without a password, so one is written again to check that
    // its value is actually loaded.
    writeFile(file, "[database]\ndriver=postgres\npassword=s3cret\n", kOwnerOnly);
    EXPECT_EQ(loadSettings({"hotel", "--settings", file}).database.password, "s3cret");
}

TEST(Settings, TheStatementTimeOutComesFromFileEnvironmentAndCommandLine)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("hotel.ini");
    writeFile(file, "[database]\ndriver=postgres\nstatement_timeout=12\n", kOwnerOnly);
    AppSettings s = loadSettings({"hotel", "--settings", file});
    EXPECT_EQ(s.database.statementTimeoutSeconds, 12);
    EXPECT_EQ(s.report.statementTimeoutSeconds, 12);  // the report connection follows [database]
    {
        // The file still says 12, so 20 shows the environment winning over it; the command line's
        // 0 then wins over 20. The guard ends with this block, leaving the loop below without the
        // variable.
        EnvGuard env("HOTEL_STATEMENT_TIMEOUT", "20");
        EXPECT_EQ(loadSettings({"hotel", "--settings", file}).database.statementTimeoutSeconds, 20);
        s = loadSettings({"hotel", "--settings", file, "--statement-timeout", "0"});
        EXPECT_EQ(s.database.statementTimeoutSeconds, 0);
        EXPECT_EQ(s.report.statementTimeoutSeconds, 0);
    }
    for (const char* bad : {"soon", "-1", "100000"}) {
        SCOPED_TRACE(bad);
        writeFile(file, QByteArray("[database]\nstatement_timeout=") + bad + "\n", kOwnerOnly);
        const QString why = failureOf([&] { loadSettings({"hotel", "--settings", file}); });
        EXPECT_TRUE(why.contains("statement_timeout")) << qPrintable(why);
        // With a valid file in place again, the bad value on the command line is the only thing
        // left to refuse.
        writeFile(file, "[database]\ndriver=postgres\n", kOwnerOnly);
        EXPECT_FALSE(failureOf([&] { loadSettings({"hotel", "--settings", file, "--statement-timeout", bad}); }).isEmpty());
    }
}
