#pragma once
// Where the program finds its databases and folders. A settings file at the
// platform's usual place (~/.config/hotel-operations/hotel.ini on Linux), which
// the environment and then the command line override:
//
//   [database]  driver=sqlite|postgres, sqlite_path, host, port, name, user,
//               password, schema, connect_timeout, statement_timeout (seconds
//               a statement may run or wait for locks; 0: no limit)
//   [report]    the same keys for the report engine's connection (default:
//               the same as [database])
//   [paths]     reports (the report template folder; by default found from
//               where the program is, and not written into a new file, so
//               that a program moved or upgraded finds its own templates)
//
// Environment: HOTEL_SETTINGS, HOTEL_DB_DRIVER, HOTEL_SQLITE_PATH, HOTEL_PG_HOST,
// HOTEL_PG_PORT, HOTEL_PG_DATABASE, HOTEL_PG_USER, HOTEL_PG_PASSWORD,
// HOTEL_PG_SCHEMA, HOTEL_STATEMENT_TIMEOUT, HOTEL_REPORTS. Command line:
// --settings FILE, --driver NAME, --sqlite-path FILE, --pg-host, --pg-port,
// --pg-database, --pg-user, --pg-schema, --statement-timeout SECONDS,
// --reports DIR. A password is never taken from the command line, and a
// settings file holding one must be readable by its owner only.
//
// A settings file that does not exist yet (the usual one, or one named by
// --settings or HOTEL_SETTINGS) is written with the defaults, for its owner only.

#include "core/db.h"

#include <QString>
#include <QStringList>

namespace hotel {

struct AppSettings {
    QString file;              // the settings file read
    ConnectionSettings database;
    ConnectionSettings report;
    QString reportsFolder;
};

// Throws std::runtime_error with a message for the user when the settings file
// cannot be read or a value is wrong.
AppSettings loadSettings(const QStringList& arguments);

// The settings file read when neither --settings nor HOTEL_SETTINGS names one.
QString defaultSettingsFile();

// The default place of the embedded database file.
QString defaultSqlitePath();

// The report templates when no setting names them: the Reports folder beside
// the program (the build tree), or share/hotel-operations/Reports of the
// prefix the program is installed in (bin/../share/...).
QString defaultReportsFolder();

}  // namespace hotel
