// The program installed as an administrator installs it (cmake --install
// into a prefix of its own, the layout the Debian package has under /usr):
// every file in its usual place, the desktop entry valid and starting the
// installed program, which finds its templates and reaches the first start
// on a new embedded database.

#include "core/db.h"
#include "shell/windows/startup.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace hotel;

namespace {

struct Finished {
    int exitCode = -1;
    QString out;
};

Finished runToEnd(const QString& program, const QStringList& args, const QProcessEnvironment& env = {})
{
    QProcess p;
    if (!env.isEmpty())
        p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    Finished f;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        f.out = QStringLiteral("%1 did not finish").arg(program);
        return f;
    }
    f.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    f.out = QString::fromLocal8Bit(p.readAll());
    return f;
}

QString desktopValue(const QString& file, const QString& key)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n'))
        if (line.startsWith(key + '='))
            return line.mid(key.size() + 1);
    return QString();
}

}  // namespace

TEST(Install, TheInstalledProgramStartsFromItsDesktopEntryAndReachesTheFirstStart)
{
    QTemporaryDir root;
    const QString prefix = root.filePath("usr");
    const Finished install = runToEnd(QStringLiteral(HOTEL_CMAKE), {"--install", HOTEL_BUILD_DIR, "--prefix", prefix});
    ASSERT_EQ(install.exitCode, 0) << install.out.toStdString();

    for (const char* file : {"bin/hotel", "share/applications/hotel-operations.desktop",
                             "share/icons/hicolor/scalable/apps/hotel-operations.svg", "share/man/man1/hotel.1.gz",
                             "share/doc/hotel-operations/README.md", "share/doc/hotel-operations/REPORTS.md",
                             "share/doc/hotel-operations/copyright", "share/doc/hotel-operations/changelog.gz"})
        EXPECT_TRUE(QFileInfo(prefix + '/' + file).isFile()) << file;
    const QString reports = prefix + "/share/hotel-operations/Reports";
    EXPECT_EQ(QDir(reports).entryList({"*.rpt"}, QDir::Files),
              QDir(HOTEL_SOURCE_DIR "/Reports").entryList({"*.rpt"}, QDir::Files));
    EXPECT_FALSE(QFileInfo::exists(prefix + "/bin/Reports"));

    // The entry the desktop's menu shows: valid, and its Exec line starts the
    // installed program (the menu finds it on the PATH, as here).
    const QString entry = prefix + "/share/applications/hotel-operations.desktop";
    const Finished valid = runToEnd("desktop-file-validate", {entry});
    EXPECT_EQ(valid.exitCode, 0) << "desktop-file-validate (desktop-file-utils) said: " << valid.out.toStdString();
    EXPECT_EQ(desktopValue(entry, "Icon"), "hotel-operations");
    EXPECT_EQ(desktopValue(entry, "Categories"), "Office;Finance;");
    const QString exec = desktopValue(entry, "Exec").section(' ', 0, 0);
    const QString program = QStandardPaths::findExecutable(exec, {prefix + "/bin"});
    ASSERT_EQ(program, prefix + "/bin/hotel") << "Exec=" << exec.toStdString();

    // A workstation's user with nothing set up yet.
    const QString home = root.filePath("home");
    ASSERT_TRUE(QDir().mkpath(home));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOTEL_SETTINGS", "HOTEL_DB_DRIVER", "HOTEL_SQLITE_PATH", "HOTEL_REPORTS",
                             "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "JOURNAL_STREAM"})
        env.remove(QString::fromLatin1(name));
    env.insert("HOME", home);
    env.insert("PATH", prefix + "/bin:" + env.value("PATH"));
    env.insert("QT_QPA_PLATFORM", "offscreen");

    const Finished help = runToEnd(program, {"--help"}, env);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("  reports     " + reports + "\n")) << help.out.toStdString();

    QProcess started;
    started.setProcessEnvironment(env);
    started.setProcessChannelMode(QProcess::MergedChannels);
    started.start(program, {});
    ASSERT_TRUE(started.waitForStarted());
    // The first start waits for the first Administrator on a database whose
    // tables are made and which has no user yet.
    const QString dbFile = home + "/.local/share/hotel-operations/hotel.db";
    ConnectionSettings s;
    s.sqlitePath = dbFile;
    bool reached = false;
    for (QDeadlineTimer deadline(120000); !reached && !deadline.hasExpired();) {
        if (started.state() != QProcess::Running)
            break;
        QThread::msleep(100);
        if (!QFileInfo::exists(dbFile))
            continue;
        try {
            auto d = Database::open(s, "installed-check");
            reached = d->exists("SELECT 1 FROM tblSchemaVersion") && shell::isNewDatabase(*d);
        } catch (const DbError&) {
            // Still creating its tables.
        }
    }
    const bool stillWaiting = started.state() == QProcess::Running;
    started.kill();
    started.waitForFinished();
    EXPECT_TRUE(reached && stillWaiting) << QString::fromLocal8Bit(started.readAll()).toStdString();

    // Its settings were written for its owner, naming no template folder, and
    // a clean first start left nothing in the error log.
    const QString ini = home + "/.config/hotel-operations/hotel.ini";
    ASSERT_TRUE(QFileInfo::exists(ini));
    EXPECT_EQ(QFileInfo(ini).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    EXPECT_FALSE(QSettings(ini, QSettings::IniFormat).contains("paths/reports"));
    const QString log = home + "/.local/state/hotel-operations/hotel.log";
    EXPECT_FALSE(QFileInfo::exists(log) && QFileInfo(log).size() > 0) << log.toStdString();
}
