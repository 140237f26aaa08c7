#pragma once
// The program's start: settings, the connection (with frmCon showing), the
// schema, the business date, then the splash window.

#include "core/businessdate.h"
#include "core/db.h"
#include "core/settings.h"
#include "shell/firststart.h"

#include <QDate>
#include <functional>
#include <memory>

namespace hotel::shell {

// Registers every subsystem's tables and windows.
void registerAll();

// Opens the program's connection and brings the tables up to date. Keeps the
// screen alive while a server is reached; gives up after the configured
// time-out. Throws DbError naming the server and the reason.
// `upgrading` is told each module whose tables are being brought up to date.
std::unique_ptr<Database> openDatabase(const ConnectionSettings& s, const std::function<void()>& waiting = {},
                                       const std::function<void(const QString& module)>& upgrading = {});

// The business date the start reads (core/businessdate.h): a DbError with a
// clear message when the row or the date is missing.
using hotel::readBusinessDate;


// How the start reaches the database: openDatabase, or a stand-in in tests.
using Opener = std::function<std::unique_ptr<Database>(const ConnectionSettings&, const std::function<void()>& waiting,
                                                       const std::function<void(const QString& module)>& upgrading)>;

struct Connected {
    std::unique_ptr<Database> database;  // null when the start gave up
    QString failure;                     // why, when it gave up
    DbErrorKind failureKind = DbErrorKind::Other;
    QString failureDetail;               // the database's own words, when it gave any
    bool pagesDamaged = false;           // the start's check of the embedded file's pages found damage
    bool firstStartCancelled = false;    // the operator cancelled the first start
    // Which saves may be missing from the embedded file, as a close that
    // could not keep a removed log's saves left it (takeMissingSavesNotice):
    // shown once, by the first start that opens the file.
    QString missingSaves;
};

// What the start shows when it gave up. A damaged embedded database is named
// with its file, said to be damaged in SQLite's words, and pointed to its
// backups; any other failure comes with the settings file the connection was
// read from.
QString startFailureMessage(const Connected& c, const ConnectionSettings& s, const QString& settingsFile);

// The connecting part of the start: frmCon while the connection comes up, the
// schema, the first start of a new database (`firstStart`, runFirstStart in
// the program), the business date into G(), and the note of saves that may
// be missing from an embedded file. A failure runs it all once more;
// the second failure is returned. G().DbConnection points at the database.
Connected connectAndPrepare(const ConnectionSettings& s, const std::function<bool()>& firstStart,
                            const Opener& open = openDatabase);

// The whole start; returns the process exit code.
int Main(int argc, char** argv);

}  // namespace hotel::shell
