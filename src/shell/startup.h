#pragma once
// The program's start: settings, the connection (with frmCon showing), the
// schema, the business date, then the splash window.

#include "common/db.h"
#include "common/settings.h"

#include <QDate>
#include <memory>

namespace hotel::shell {

// Registers every subsystem's tables and windows.
void registerAll();

// Opens the program's connection and brings the tables up to date. Keeps the
// screen alive while a server is reached; gives up after the configured
// time-out. Throws DbError naming the server and the reason.
std::unique_ptr<Database> openDatabase(const ConnectionSettings& s, const std::function<void()>& waiting = {});

// "select SDATE from tblDate". Throws DbError with a clear message when the row
// or the date is missing.
QDate readBusinessDate(Database& db);

// True for a database that has no user yet (first start of a new installation).
bool isNewDatabase(Database& db);

// The whole start; returns the process exit code.
int Main(int argc, char** argv);

}  // namespace hotel::shell
