/*
 * Works out where the databases and report templates are, and gives the result as one AppSettings
 * value. loadSettings drives everything: it picks the settings file, fills in defaults, reads the
 * file or creates it, then applies environment variables and command-line options, so a later
 * source wins over an earlier one. The report connection starts as a copy of the database
 * connection and departs from it only where its own group says so. Bad input is reported as a
 * std::runtime_error. A QCoreApplication must exist before the call, because the reports folder is
 * found from the program's own path.
 */
#include "core/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <stdexcept>

namespace hotel {

static QString configFolder()
{
    // The generic locations carry no application name, so the folder stays the same whatever name
    // the program gives QCoreApplication.
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base + QStringLiteral("/hotel-operations");
}

QString defaultSettingsFile() { return configFolder() + QStringLiteral("/hotel.ini"); }

QString defaultSqlitePath()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base + QStringLiteral("/hotel-operations/hotel.db");
}

#ifndef HOTEL_REPORTS_FROM_BIN
// A build may define another value, but it must be relative to the program's folder, since it is
// joined to that path. With the program in /usr/bin the default becomes
// /usr/share/hotel-operations/Reports.
#define HOTEL_REPORTS_FROM_BIN "../share/hotel-operations/Reports"
#endif

QString defaultReportsFolder()
{
    // The build tree copies the templates beside the program; an installed
    // program finds them in its prefix's share folder.
    const QString dir = QCoreApplication::applicationDirPath();
    const QString beside = dir + QStringLiteral("/Reports");
    const QString installed = QDir::cleanPath(dir + QStringLiteral("/" HOTEL_REPORTS_FROM_BIN));
    // The folder beside the program wins when both exist. When neither does, that same path is
    // still returned, so a caller cannot take the result as proof that the folder is there.
    if (!QFileInfo(beside).isDir() && QFileInfo(installed).isDir())
        return installed;
    return beside;
}

// Accepts "--name value" and "--name=value"; the first form wins wherever it stands. An empty
// result means "not given", so "--pg-host=" counts as absent.
static QString argValue(const QStringList& args, const QString& name)
{
    int i = args.indexOf(name);
    // A name that is the last argument has no value after it, and the search goes on to the "="
    // form.
    if (i >= 0 && i + 1 < args.size())
        return args[i + 1];
    const QString prefix = name + QLatin1Char('=');
    for (const QString& a : args)
        if (a.startsWith(prefix))
            return a.mid(prefix.size());
    return QString();
}

// Case and surrounding spaces are ignored, and Qt's own driver names are accepted too. Empty text
// means SQLite, so a "driver=" line with nothing after it selects SQLite rather than keeping the
// earlier choice.
static Backend parseBackend(const QString& s)
{
    const QString v = s.trimmed().toLower();
    if (v.isEmpty() || v == QLatin1String("sqlite") || v == QLatin1String("qsqlite"))
        return Backend::SQLite;
    if (v == QLatin1String("postgres") || v == QLatin1String("postgresql") || v == QLatin1String("qpsql"))
        return Backend::PostgreSQL;
    throw std::runtime_error(QStringLiteral("Unknown database driver '%1' (use sqlite or postgres)").arg(s).toStdString());
}

// Seconds, 0 for no limit; a day at most, so that a typing slip cannot hold a
// workstation for weeks.
static int parseStatementTimeout(const QString& v, const QString& where)
{
    // toInt also fails on empty text, on fractions such as "1.5" and on numbers too large for an
    // int, so these are refused rather than read as 0, which would lift the limit.
    bool ok = false;
    const int n = v.trimmed().toInt(&ok);
    if (!ok || n < 0 || n > 86400)
        throw std::runtime_error(
            QStringLiteral("The %1 is '%2': give the seconds a statement may take, from 0 (no limit) to 86400")
                .arg(where, v)
                .toStdString());
    return n;
}

// Overlays one group of the file on c, which must already hold its defaults: a key that is missing
// keeps the value c came with. If [database] gives host=a and user=b, and [report] gives only
// user=c, the report connection ends with host a and user c.
static void readGroup(QSettings& ini, const QString& group, ConnectionSettings& c)
{
    ini.beginGroup(group);
    if (ini.contains(QStringLiteral("driver")))
        c.backend = parseBackend(ini.value(QStringLiteral("driver")).toString());
    c.sqlitePath = ini.value(QStringLiteral("sqlite_path"), c.sqlitePath).toString();
    c.host = ini.value(QStringLiteral("host"), c.host).toString();
    bool ok = true;
    if (ini.contains(QStringLiteral("port"))) {
        c.port = ini.value(QStringLiteral("port")).toInt(&ok);
        if (!ok)
            throw std::runtime_error(QStringLiteral("The port in [%1] is not a number").arg(group).toStdString());
    }
    c.database = ini.value(QStringLiteral("name"), c.database).toString();
    c.user = ini.value(QStringLiteral("user"), c.user).toString();
    c.password = ini.value(QStringLiteral("password"), c.password).toString();
    c.schema = ini.value(QStringLiteral("schema"), c.schema).toString();
    c.connectTimeoutSeconds = ini.value(QStringLiteral("connect_timeout"), c.connectTimeoutSeconds).toInt();
    if (ini.contains(QStringLiteral("statement_timeout")))
        c.statementTimeoutSeconds = parseStatementTimeout(ini.value(QStringLiteral("statement_timeout")).toString(),
                                                          QStringLiteral("statement_timeout in [%1]").arg(group));
    ini.endGroup();
}

// Others may read the settings file only while it holds no password.
static void refuseReadablePassword(const QString& file, QSettings& ini)
{
#ifdef Q_OS_UNIX
    // Full key names are used because no group is open yet. An empty password counts as none.
    const bool hasPassword = !ini.value(QStringLiteral("database/password")).toString().isEmpty()
        || !ini.value(QStringLiteral("report/password")).toString().isEmpty();
    const QFile::Permissions p = QFile::permissions(file);
    // Write access for others is refused as well as read access. With a password in the file, mode
    // 640 is refused and 600 passes; without one, 644 passes.
    if (hasPassword && (p & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther)))
        throw std::runtime_error(
            QStringLiteral("The settings file %1 holds a database password but other users of this computer can "
                           "read it. Make it readable by its owner only (chmod 600 %1), or keep the password in "
                           "~/.pgpass instead.")
                .arg(file)
                .toStdString());
#else
    Q_UNUSED(file);
    Q_UNUSED(ini);
#endif
}

static void writeDefaults(const QString& file, const AppSettings& s)
{
    // The file may come to hold a database password: only its owner reads
    // it, from the moment it exists.
    {
        // NewOnly makes the open fail if the file has appeared since the caller looked, so
        // existing settings are never overwritten. The inner block closes the file before
        // QSettings opens it.
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
            throw std::runtime_error(QStringLiteral("The settings file %1 does not exist and cannot be created: %2")
                                         .arg(file, f.errorString())
                                         .toStdString());
    }
    QSettings ini(file, QSettings::IniFormat);
    ini.setValue(QStringLiteral("database/driver"), QStringLiteral("sqlite"));
    ini.setValue(QStringLiteral("database/sqlite_path"), s.database.sqlitePath);
    ini.setValue(QStringLiteral("database/statement_timeout"), s.database.statementTimeoutSeconds);
    // Writes now, so that a failure shows in status() below; left to the destructor, it would go
    // unreported.
    ini.sync();
    if (ini.status() != QSettings::NoError)
        throw std::runtime_error(
            QStringLiteral("The settings file %1 cannot be written").arg(file).toStdString());
    // QSettings may replace the file when it writes, so the owner-only permissions are set again.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
}

AppSettings loadSettings(const QStringList& args)
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    AppSettings s;
    s.file = argValue(args, QStringLiteral("--settings"));
    if (s.file.isEmpty())
        s.file = env.value(QStringLiteral("HOTEL_SETTINGS"));
    // Must be noted before the default name is filled in, after which the two cases look alike.
    const bool explicitFile = !s.file.isEmpty();
    if (s.file.isEmpty())
        s.file = defaultSettingsFile();

    // Defaults go in before the file is read, because readGroup falls back on what is already
    // there.
    s.database.sqlitePath = defaultSqlitePath();
    s.reportsFolder = defaultReportsFolder();

    QFileInfo fi(s.file);
    if (fi.exists()) {
        if (!fi.isReadable())
            throw std::runtime_error(QStringLiteral("The settings file %1 cannot be read").arg(s.file).toStdString());
        QSettings ini(s.file, QSettings::IniFormat);
        if (ini.status() != QSettings::NoError)
            throw std::runtime_error(
                QStringLiteral("The settings file %1 is not a valid settings file").arg(s.file).toStdString());
        // Checked before any value is taken from the file.
        refuseReadablePassword(s.file, ini);
        readGroup(ini, QStringLiteral("database"), s.database);
        // The copy must come after [database] is read and before [report], or the report
        // connection would miss the shared values.
        s.report = s.database;
        readGroup(ini, QStringLiteral("report"), s.report);
        s.reportsFolder = ini.value(QStringLiteral("paths/reports"), s.reportsFolder).toString();
    } else {
        // A file named on the command line or in HOTEL_SETTINGS is created
        // as the usual one is, but in a folder that is already there: a
        // mistyped folder is reported rather than made.
        const QString folder = fi.absolutePath();
        if (explicitFile && !QFileInfo(folder).isDir())
            throw std::runtime_error(QStringLiteral("The settings file %1 cannot be created: its folder %2 does not exist")
                                         .arg(s.file, folder)
                                         .toStdString());
        QDir().mkpath(folder);
        // The overrides below have not been applied yet, so they are not saved: a first start with
        // "--driver postgres" still writes a file that says sqlite.
        s.report = s.database;
        writeDefaults(s.file, s);
    }

    // Picks one value, the option before the variable, and applies it once. With HOTEL_PG_PORT=abc
    // and "--pg-port 5434" the port is 5434 and the bad text is never parsed. Empty values are
    // skipped, so an override cannot blank a setting.
    auto over = [&](const QString& envName, const QString& argName, auto apply) {
        QString v = env.value(envName);
        if (!argName.isEmpty()) {
            QString a = argValue(args, argName);
            if (!a.isEmpty())
                v = a;
        }
        if (!v.isEmpty())
            apply(v);
    };
    // Overrides apply to both connections: a workstation pointed elsewhere
    // prints from the same database it works on.
    auto both = [&](auto f) { f(s.database); f(s.report); };
    over(QStringLiteral("HOTEL_DB_DRIVER"), QStringLiteral("--driver"),
         [&](const QString& v) { both([&](ConnectionSettings& c) { c.backend = parseBackend(v); }); });
    over(QStringLiteral("HOTEL_SQLITE_PATH"), QStringLiteral("--sqlite-path"),
         [&](const QString& v) { both([&](ConnectionSettings& c) { c.sqlitePath = v; }); });
    over(QStringLiteral("HOTEL_PG_HOST"), QStringLiteral("--pg-host"),
         [&](const QString& v) { both([&](ConnectionSettings& c) { c.host = v; }); });
    over(QStringLiteral("HOTEL_PG_PORT"), QStringLiteral("--pg-port"), [&](const QString& v) {
        bool ok = false;
        // Parsed before either connection is touched, so a bad port changes neither.
        int p = v.toInt(&ok);
        if (!ok)
            throw std::runtime_error(QStringLiteral("The port '%1' is not a number").arg(v).toStdString());
        both([&](ConnectionSettings& c) { c.port = p; });
    });
    over(QStringLiteral("HOTEL_PG_DATABASE"), QStringLiteral("--pg-database"),
         [&](const QString& v) { both([&](ConnectionSettings& c) { c.database = v; }); });
    over(QStringLiteral("HOTEL_PG_USER"), QStringLiteral("--pg-user"),
         [&](const QString& v) { both([&](ConnectionSettings& c) { c.user = v; }); });
    // No option name is given, so a password comes only from the file or the environment;
    // command-line arguments can show up in process lists.
    over(QStringLiteral("HOTEL_PG_PASSWORD"), QString(),
         [&](const QString& v) { both([&](ConnectionSettings& c) { c.password = v; }); });
    over(QStringLiteral("HOTEL_PG_SCHEMA"), QStringLiteral("--pg-schema"),
         [&](const QString& v) { both([&](ConnectionSettings& c) { c.schema = v; }); });
    over(QStringLiteral("HOTEL_STATEMENT_TIMEOUT"), QStringLiteral("--statement-timeout"), [&](const QString& v) {
        const int n = parseStatementTimeout(v, QStringLiteral("statement time-out"));
        both([&](ConnectionSettings& c) { c.statementTimeoutSeconds = n; });
    });
    over(QStringLiteral("HOTEL_REPORTS"), QStringLiteral("--reports"), [&](const QString& v) { s.reportsFolder = v; });
    // The embedded database's own folder is ours to create; a folder named in
    // the settings must exist already.
    for (ConnectionSettings* c : {&s.database, &s.report})
        if (c->backend == Backend::SQLite && c->sqlitePath == defaultSqlitePath())
            QDir().mkpath(QFileInfo(c->sqlitePath).absolutePath());
    // The default data folder is created only after the overrides, so a start pointed at another
    // database does not leave an unused folder behind.
    return s;
}

}  // namespace hotel
