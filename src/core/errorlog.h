#pragma once
// The administrator's error log: what went wrong on this workstation, one
// line per event, with the time, the workstation and the user, so that a
// clerk's "it said error" can be looked up instead of described.
//
// The database layer writes a failed statement (its SQL text and the
// database's answer, never the bound values), a lost connection and a
// reconnect; the login writes a refused attempt (the id as typed, never the
// password); the handler guard and the program's top level write an
// unexpected exception; the start writes why it gave up. The user's own
// message stays as plain as it was: the log holds the technical side.
//
// Lines go to hotel.log in the XDG state folder
// ($XDG_STATE_HOME/hotel-operations, ~/.local/state/hotel-operations by
// default), readable by its owner only. A file grown past its size limit is
// renamed hotel.log.1 (the older ones moving up to .2, .3, ...) and the
// oldest beyond the kept count is removed. When the program's standard error
// is connected to the system journal (a desktop session started it as a
// systemd unit, or it runs as a service: JOURNAL_STREAM names that stream),
// each line also goes there, with its syslog priority, so `journalctl` shows
// it too. The journal reads a "<N>" priority at the start of a line of such
// a stream itself: no journal library is needed, and a program started from
// a terminal writes nothing twice.
//
// The log is off until configure() is called: the program turns it on at
// start; a test or a tool that links the libraries writes nothing into the
// home folder unless it asks to. Writing never throws and never blocks the
// caller on a failure of its own: a log that cannot be written is skipped.
// Safe to call from any thread.

#include <QString>
#include <QVariantList>

namespace hotel::errorlog {

struct Options {
    QString folder;                 // empty: the log is off
    qint64 maxBytes = 1024 * 1024;  // a file is rotated once it would grow past this
    int keep = 5;                   // files kept in all, the current one included
};

// $XDG_STATE_HOME/hotel-operations, or ~/.local/state/hotel-operations.
QString defaultFolder();

// Starts writing (or stops, with an empty folder). Creates the folder, for
// its owner only, when it is missing. Also looks once whether standard error
// is the system journal.
void configure(const Options& options);
// The file written now; empty while the log is off.
QString currentFile();

// The user written on each line from now on ("-" while nobody is logged in).
void setUser(const QString& user);

// Syslog priorities, as the journal files them.
enum class Level { Critical = 2, Error = 3, Warning = 4, Notice = 5, Info = 6 };

// One event: `event` a short fixed name ("statement failed"), `text` what
// happened. Line breaks and other control characters are written as blanks,
// so one event is always one line.
void write(Level level, const QString& event, const QString& text);

// ---- the events the program writes

// `sql` is the statement's text with its '?' placeholders; `error` the
// database's own answer. The bound values are never written: they are given
// only so that a server that quotes one back ("invalid input syntax ...:
// \"...\"", "Failing row contains (...)") has it blanked out of its answer.
void statementFailed(const QString& sql, const QString& error, const QVariantList& boundValues = {});
// `target` names the database (ConnectionSettings::describe(): no password).
void connectionLost(const QString& target, const QString& error);
void reconnected(const QString& target);
void loginRefused(const QString& typedId);
void backupFailed(const QString& what);
// `where` says what was running (the action a handler names, "the program").
void unexpectedException(const QString& where, const QString& what);
void startFailed(const QString& why);

}  // namespace hotel::errorlog
