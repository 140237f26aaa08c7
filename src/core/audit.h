#pragma once
// The audit trail: one tblAudit row per recorded action, numbered safely
// between workstations.

#include "core/context.h"
#include "core/db.h"

#include <QString>
#include <QVector>
#include <functional>

namespace hotel {

// The time-of-day text of audit and log rows ("3:04:05 PM").
QString timeOfDay();

// Writes one row: next fldId, the window's title (details), the action, the
// business date, the time of day, the user id and the detail text. Runs inside
// the caller's transaction when there is one, on the clerk's date (the date
// the save held); outside one it is dated by the business date as it stands
// when it is written, whatever day the workstation still shows. Returns the
// id written. The audit trail's one writer: every subsystem records through
// it.
qint64 writeAudit(Database& db, const ClerkContext& clerk, const QString& details, const QString& action,
                  const QString& what);
// The same in the context of this run (clerkContext()).
qint64 writeAudit(Database& db, const QString& details, const QString& action, const QString& what);
// The same with the user column named: a refused login records the id that
// was typed, since nobody is logged in.
qint64 writeAudit(Database& db, const QString& details, const QString& action, const QString& what,
                  const QString& user);

// Rows of one window's actions written at once, numbered in their order, in
// one statement where the database takes the draw and the rows together (a
// close that records its rent and itself). Inside the caller's transaction,
// on the clerk's date, as writeAudit writes one.
// Each row names its own window (`details`), as writeAudit's does.
struct AuditAction {
    QString details;
    QString action;
    QString what;
};
void writeAudits(Database& db, const ClerkContext& clerk, const QVector<AuditAction>& rows);

// A save's audit row is dated the business date the save held first
// (businessDateForSave, before any other lock): one written in a transaction
// that did not hold it is told to this hook (the tests fail on it). The
// database refuses it all the same if its day is closed, and on PostgreSQL
// turns it back while a close runs; the hook finds the saver that would
// otherwise be refused with no hold of its own.
void setUnheldAuditHook(std::function<void(const QString& details, const QString& action)> hook);

}  // namespace hotel
