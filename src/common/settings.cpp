/*
 * Works out the database connection, the report connection and the reports folder at startup, in
 * layers: built-in defaults, then the settings file, then environment variables, then command-line
 * arguments, each replacing what the one before gave. The report connection starts as a copy of
 * the main one, so it needs only the keys that differ. Values that cannot be used, such as an
 * unknown driver or a port that is not a number, end loading with a std::runtime_error. Folder
 * creation comes last, once the overrides have settled which path each connection uses.
 */
#include "settings.h"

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
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base + QStringLiteral("/hotel-operations");
}

QString defaultSqlitePath()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base + QStringLiteral("/hotel-operations/hotel.db");
}

// Accepts both "--driver postgres" and "--driver=postgres", trying the separate form first. An
// absent argument and one with an empty value both give an empty string, which the callers treat
// as not given.
static QString argValue(const QStringList& args, const QString& name)
{
    int i = args.indexOf(name);
    if (i >= 0 && i + 1 < args.size())
        return args[i + 1];
    const QString prefix = name + QLatin1Char('=');
    for (const QString& a : args)
        if (a.startsWith(prefix))
            return a.mid(prefix.size());
    return QString();
}

// Spaces around the name and its letter case are ignored, so " QPSQL " selects PostgreSQL. An
// empty name selects SQLite; any other unknown name throws, quoting the text as it was given.
static Backend parseBackend(const QString& s)
{
    const QString v = s.trimmed().toLower();
    if (v.isEmpty() || v == QLatin1String("sqlite") || v == QLatin1String("qsqlite"))
        return Backend::SQLite;
    if (v == QLatin1String("postgres") || v == QLatin1String("postgresql") || v == QLatin1String("qpsql"))
        return Backend::PostgreSQL;
    throw std::runtime_error(QStringLiteral("Unknown database driver '%1' (use sqlite or postgres)").arg(s).toStdString());
}

// Overlays one section of the file on the values already in c: a text key the section lacks falls
// back to what c holds, so the caller must fill c with its defaults beforehand.
static void readGroup(QSettings& ini, const QString& group, ConnectionSettings& c)
{
    ini.beginGroup(group);
    // Tested with contains because parseBackend reads empty text as SQLite: without the test, a
    // section that has no driver key would switch an inherited PostgreSQL connection to SQLite.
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
    ini.endGroup();
}

// Creates the first settings file with just the driver, the SQLite path and the reports folder. No
// report section is written, so on later starts the report connection follows the database one.
static void writeDefaults(const QString& file, const AppSettings& s)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSettings ini(file, QSettings::IniFormat);
    ini.setValue(QStringLiteral("database/driver"), QStringLiteral("sqlite"));
    ini.setValue(QStringLiteral("database/sqlite_path"), s.database.sqlitePath);
    ini.setValue(QStringLiteral("paths/reports"), s.reportsFolder);
    // Writes the file out now, since QSettings otherwise saves later and the permissions below
    // need a file on disk to apply to.
    ini.sync();
    // The file may come to hold a database password: only its owner reads it.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
}

AppSettings loadSettings(const QStringList& args)
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    AppSettings s;
    s.file = argValue(args, QStringLiteral("--settings"));
    if (s.file.isEmpty())
        s.file = env.value(QStringLiteral("HOTEL_SETTINGS"));
    // Must be noted before the default path is filled in below: afterwards a file the user named
    // could not be told from the usual one, and only a named file is an error when it does not
    // exist.
    const bool explicitFile = !s.file.isEmpty();
    if (s.file.isEmpty())
        s.file = configFolder() + QStringLiteral("/hotel.ini");

    // These defaults have to be set before the file is read, because they serve as the fallbacks
    // for missing keys. The program's folder is known only once the QCoreApplication object
    // exists.
    s.database.sqlitePath = defaultSqlitePath();
    s.reportsFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/Reports");

    QFileInfo fi(s.file);
    if (fi.exists()) {
        if (!fi.isReadable())
            throw std::runtime_error(QStringLiteral("The settings file %1 cannot be read").arg(s.file).toStdString());
        QSettings ini(s.file, QSettings::IniFormat);
        if (ini.status() != QSettings::NoError)
            throw std::runtime_error(
                QStringLiteral("The settings file %1 is not a valid settings file").arg(s.file).toStdString());
        readGroup(ini, QStringLiteral("database"), s.database);
        // The copy must fall between the two reads. With host a and port 5433 under database and
        // only host b under report, reports connect to b on port 5433.
        s.report = s.database;
        readGroup(ini, QStringLiteral("report"), s.report);
        s.reportsFolder = ini.value(QStringLiteral("paths/reports"), s.reportsFolder).toString();
    } else if (explicitFile) {
        throw std::runtime_error(QStringLiteral("The settings file %1 does not exist").arg(s.file).toStdString());
    } else {
        s.report = s.database;
        // Runs before the overrides, so a driver or path given for one start by argument or
        // environment does not end up in the file.
        writeDefaults(s.file, s);
    }

    // Applies one override: the argument wins over the environment variable, and an empty value
    // counts as not given. With HOTEL_DB_DRIVER=sqlite and --driver postgres the result is
    // PostgreSQL; with neither, apply is not called and the file's value stays.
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
        int p = v.toInt(&ok);
        if (!ok)
            throw std::runtime_error(QStringLiteral("The port '%1' is not a number").arg(v).toStdString());
        // Reached only with a valid number, so a bad port throws before either connection is
        // changed.
        both([&](ConnectionSettings& c) { c.port = p; });
    });
    over(QStringLiteral("HOTEL_PG_DATABASE"), QStringLiteral("--pg-database"),
         [&](const QString& v) { both([&](ConnectionSettings& c) { c.database = v; }); });
    over(QStringLiteral("HOTEL_PG_USER"), QStringLiteral("--pg-user"),
         [&](const QString& v) { both([&](ConnectionSettings& c) { c.user = v; }); });
    // The empty argument name makes over skip the command line: a password comes from the
    // environment or the settings file only.
    over(QStringLiteral("HOTEL_PG_PASSWORD"), QString(),
         [&](const QString& v) { both([&](ConnectionSettings& c) { c.password = v; }); });
    over(QStringLiteral("HOTEL_PG_SCHEMA"), QStringLiteral("--pg-schema"),
         [&](const QString& v) { both([&](ConnectionSettings& c) { c.schema = v; }); });
    over(QStringLiteral("HOTEL_REPORTS"), QStringLiteral("--reports"), [&](const QString& v) { s.reportsFolder = v; });
    // The embedded database's own folder is ours to create; a folder named in
    // the settings must exist already.
    for (ConnectionSettings* c : {&s.database, &s.report})
        if (c->backend == Backend::SQLite && c->sqlitePath == defaultSqlitePath())
            QDir().mkpath(QFileInfo(c->sqlitePath).absolutePath());
    return s;
}

}  // namespace hotel
