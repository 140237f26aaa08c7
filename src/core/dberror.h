#pragma once
// Where a connection goes (the connection settings) and what a failed
// statement is (DbError, its kind, and the kind in the clerk's words).

#include <QString>
#include <optional>
#include <stdexcept>

namespace hotel {

enum class Backend { SQLite, PostgreSQL };

QString backendName(Backend b);

// Where a connection goes. Filled from the settings file, the environment and
// the command line (see settings.h); nothing here is built into the program.
struct ConnectionSettings {
    Backend backend = Backend::SQLite;
    QString sqlitePath;          // the embedded database file
    QString host = "localhost";  // PostgreSQL server
    int port = 5432;
    QString database = "hotel";
    QString user;
    QString password;            // empty: libpq takes it from ~/.pgpass or PGPASSWORD
    QString schema;              // optional PostgreSQL schema holding the tables
    int connectTimeoutSeconds = 15;
    // How long one statement may run, or wait for another workstation's
    // locks, before it fails with DbErrorKind::Timeout (PostgreSQL) or Busy
    // (SQLite's wait for its write lock). 0: wait without limit.
    int statementTimeoutSeconds = 30;

    // "server 'db.example' database 'hotel'" or "file '/path/hotel.db'", for messages.
    QString describe() const;
};

// What kind of failure a DbError is, so that callers can answer it: a save
// that lost a deadlock or a serialization race is run again whole; a lost
// connection or a time-out is told to the user in plain words.
enum class DbErrorKind {
    Other,           // the statement itself was refused (constraint, syntax, ...)
    Retryable,       // deadlock or serialization failure: the whole save may be repeated
    ConnectionLost,  // the server went away or the connection is closed
    Timeout,         // the statement ran past the statement time-out
    Busy,            // the database stayed locked by another workstation
    ReadOnly,        // the database file or folder cannot be written
    DayClosed,       // a save for a business day another workstation has closed (businessdate.h)
    Damaged,         // the embedded database's file is not a database, or is corrupt
    DiskFull,        // the disk holding the database is full (SQLite's FULL, PostgreSQL's 53100)
    FileReplaced,    // the embedded file or its log on disk is no longer the one the connection writes
};

// A failed statement: what ran and what the database said. Forms catch it at the
// handler, the open transaction rolls back as the stack unwinds, and the user is
// shown message().
//
// A failure the user can do nothing about but wait and repeat (a lost
// deadlock, a lost connection, a time-out, a busy or read-only database)
// carries its plain reason as message(): the server's own text, with its
// process ids and internal names, stays in detail() for the log.
class DbError : public std::runtime_error {
public:
    DbError(const QString& message, const QString& sql = {}, DbErrorKind kind = DbErrorKind::Other);
    QString message() const { return m_message; }
    QString detail() const { return m_detail; }
    void setDetail(const QString& d) { m_detail = d; }
    QString sql() const { return m_sql; }
    DbErrorKind kind() const { return m_kind; }
    // What went wrong in the user's words ("the server did not answer"), for
    // "The room could not be saved: ..."; message() stays as the detail. A
    // reason of its own, where the layer knows more than the kind (the path
    // of a file that cannot be written), takes the kind's place.
    QString plainReason() const;
    void setReason(const QString& r) { m_reason = r; }
    // True when the failure hit a write (a statement that changes rows, or any
    // statement inside a transaction): only then is "nothing was saved" said.
    bool duringWrite() const { return m_write; }
    void setDuringWrite(bool w) { m_write = w; }

private:
    QString m_message;
    QString m_reason;
    QString m_detail;
    QString m_sql;
    DbErrorKind m_kind = DbErrorKind::Other;
    bool m_write = false;
};

// What a damaged database file calls for, in the administrator's words: its
// newest backup, where the backups are kept by default, and the README's
// section that says how to restore one.
QString damagedDatabaseAdvice();

namespace dbdetail {

// For the database layer's own sources.
//
// The error for a driver failure of one of the kinds the user can only wait
// out or repeat: the kind's sentence as its message, the server's text as
// its detail.
DbError plainError(DbErrorKind kind, const QString& sql, const QString& detail);
// A full disk and a damaged file named with what they are about (the file
// or the server database), a damaged file with the way back to its backup;
// nothing for any other failure.
std::optional<DbError> namedFailure(const ConnectionSettings& s, const DbError& e);

}  // namespace dbdetail

}  // namespace hotel
