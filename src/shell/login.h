#pragma once
// The login's decision, apart from its window: the user's row by id, one
// password check, the refused attempts kept in the audit trail and the pause
// that slows down guessing. frmLoginServiceIP shows what these return; the
// functions show nothing themselves.
//
// Refused attempts are audit rows ("LogIn Form", "LogIn Refused", the id as
// typed in fldUser, the moment in UTC in fldWhat), so the count holds across
// workstations and restarts: five refusals of one id within ten minutes make
// every further attempt for that id wait before it is answered, 2, 4, 8 ...
// seconds, at most a minute.

#include "core/db.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace hotel::login {

// The id as the login looks it up: trailing blanks ignored, as the password's.
QString userIdText(const QString& typed);

// Refusals of the id in the ten minutes before `now`, in one statement.
int recentFailures(Database& db, const QString& id, const QDateTime& now = QDateTime::currentDateTimeUtc());

// The pause before an attempt is answered after `failures` recent refusals:
// none for fewer than five, then 2, 4, 8 ... seconds, at most 60.
int pauseSeconds(int failures);

// The user's row when the id exists, the password matches it and the account
// is valid (tblUser.p is not "0"). An unknown id
// is checked against a stand-in hash, so that it takes as long to refuse as a
// wrong password and the time does not tell which ids exist.
std::optional<RecordSet> checkPassword(Database& db, const QString& id, const QString& password);

// Writes the refusal row for the id as typed (never the password), and the
// refusal into the error log.
void recordFailure(Database& db, const QString& id, const QDateTime& now = QDateTime::currentDateTimeUtc());

// The audit texts of a refusal.
QString failureAction();           // "LogIn Refused"
QString failureWhat(const QDateTime& when);  // "Wrong user id or password at 2026-12-17 10:03:05 UTC"

}  // namespace hotel::login
