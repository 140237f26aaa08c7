#pragma once
// The user rows of tblUser and their changes: the user editor's save and
// delete, the password change, and the look-ups they need. The windows
// (frmUserPesk, frmPW) ask their questions first and then call these; each
// change runs in one transaction and shows nothing.
//
// Rules every change keeps:
// - only an Administrator (status letter for letter, as the main window
//   reads it) changes users;
// - the id stays unique (the column compares without regard to case);
// - a user's rights rows (tbUserPermission, tbUserPermissionMarketing,
//   tbUserPermissionAdmin, tbUserPermissionFr) follow his row: renamed with
//   it and deleted with it, so a new user of an old id starts with none;
// - at least one Administrator remains: deleting or demoting the last one,
//   and deleting oneself, are refused;
// - a password is stored only as a salted hash (core/password.h), hashed
//   before the transaction opens, and never written into an audit text.

#include "core/db.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace hotel::admin {

// The 31 columns of tblUser in stored order.
const QStringList& userColumns();

// A user row as the editor builds it: every column but the password, by
// name (menu_Res3 and menu_Res2 always "0").
struct UserRecord {
    QString userId;                     // txtUserID, trimmed
    QString status;                     // cboStatus
    QDate joiningDate;                  // dtpJdate
    QHash<QString, QString> columns;    // every other column by name (not password, user_id, joining_date)
    QString column(const QString& name) const { return columns.value(name, QStringLiteral("0")); }
};

// The stored row, or nullopt. The password is not part of what comes back.
std::optional<UserRecord> findUser(Database& db, const QString& userId);
// True when another row than `except` (empty: none) has this id.
bool userIdTaken(Database& db, const QString& userId, const QString& except = {});

struct UserSaveData {
    QString actingUser;        // the logged-in user
    QString loadedUserId;      // the row being edited; empty: a new user
    UserRecord record;
    QString passwordHash;      // empty: keep the stored one (editing only)
};

struct UserSaveResult {
    enum Kind {
        Created,
        Updated,
        NotAllowed,        // the acting user is not an Administrator
        EmptyId,           // "Empty field can't be stored"
        EmptyPassword,     // a new user without a password
        DuplicateId,       // "Duplicate user_id"
        Vanished,          // the row being edited is no longer there
        LastAdministrator, // the change would leave no Administrator
    };
    Kind kind = Created;
};

// Inserts the new user or updates the loaded one (renaming it when the id
// changed, with its rights rows), and writes the audit row "New User Create",
// in one transaction: a refused or failed save leaves no audit row.
UserSaveResult saveUser(Database& db, const UserSaveData& d);

struct UserDeleteResult {
    enum Kind { Deleted, NotAllowed, Unknown, Self, LastAdministrator };
    Kind kind = Deleted;
};
// The row and its rights rows, in one transaction.
UserDeleteResult deleteUser(Database& db, const QString& actingUser, const QString& userId);
// The status shown in the delete question; empty when there is no such user.
QString userStatus(Database& db, const QString& userId);

struct PasswordChangeResult {
    enum Kind {
        Changed,
        NotSameUser,       // the id typed is not the logged-in user's (told before any password is checked)
        WrongPassword,     // no such id, or the old password does not match
        ConfirmMismatch,   // the confirmation differs from the new password
        EmptyPassword,
        TooLong,           // more than 20 characters
    };
    Kind kind = Changed;
};
constexpr int kPasswordMaxLength = 20;

// The checks of a password change without touching the database beyond one
// read, in the order the window gives its answers: the id must be the
// logged-in user's and the old password his; then the new one is checked.
PasswordChangeResult checkPasswordChange(Database& db, const QString& loggedInUser, const QString& typedId,
                                         const QString& oldPassword, const QString& newPassword,
                                         const QString& confirmation);
// Stores the new password's hash for the id (the password column only).
// Re-checks the old password inside the transaction, so a change made
// meanwhile on another workstation is not overwritten blindly.
PasswordChangeResult changePassword(Database& db, const QString& loggedInUser, const QString& typedId,
                                    const QString& oldPassword, const QString& newPassword,
                                    const QString& confirmation);

// ---- the audit row of a save
QString userAuditAction();                      // "New User Create"
QString userAuditWhat(const QString& userId);   // "New User : CASHIER1"

}  // namespace hotel::admin
