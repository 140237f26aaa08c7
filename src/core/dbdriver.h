#pragma once
// For the database layer's own sources: how a statement and its values reach
// each database's driver, and how the drivers' failures are sorted into the
// kinds of DbError.

#include "core/dberror.h"

#include <QString>
#include <QVariantList>

class QSqlDatabase;
class QSqlDriver;
class QSqlError;
class QSqlQuery;
struct sqlite3;

namespace hotel::dbdetail {

// A driver failure as a DbError of its kind.
DbError driverError(const QSqlDatabase& db, const QSqlError& e, const QString& sql);
// A kept statement the server no longer knows (freed, or its table changed
// under it) is prepared anew next time.
bool forgetsPrepared(const QSqlError& e);
// The connection's own SQLite handle; null on any other driver.
sqlite3* sqliteHandle(const QSqlDatabase& db);
// The type a column of an executed SQLite query was declared with ("DATE"),
// as SQLite knows it for a column taken straight from a table or view; empty
// for a computed column and on any other driver.
QString sqliteDeclaredType(const QSqlQuery& q, int column);
// The functions the program's SQL calls that SQLite does not have
// (Dialect::printSql's hotel_md5_32), registered on the connection.
void registerSqliteFunctions(sqlite3* handle);

// SQLite numbers the driver's placeholders by name (":0", ":1", ...), and its
// parser looks each new name up among those before it, so a statement's
// preparation grows with the square of its bound values: a multi-row insert
// of 20,000 values took seconds. A write with many values therefore goes to
// the connection's own handle with plain "?" marks, bound as the driver binds
// them, on the same connection and so inside the same transaction.
constexpr int kNativeBindFrom = 128;
// A statement that writes (or changes the schema), by its first word.
bool isWriteStatement(const QString& sql);
// Runs a write on the handle; returns the rows it changed. The statement is
// finalised however it ends.
int executeNative(const QSqlDatabase& db, sqlite3* handle, const QString& sql, const QVariantList& values);
// The statement with each '?' mark (outside quoted text and names) given its
// value's literal. Bound values as the PostgreSQL driver writes them
// into the statement it sends for a prepared one (EXECUTE name(values),
// escaped by the driver for the server's quoting rules), numbers quoted too.
QString pgWithValues(const QSqlDriver* driver, const QString& sql, const QVariantList& values);

}  // namespace hotel::dbdetail
