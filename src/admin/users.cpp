#include "users.h"

#include "core/audit.h"
#include "core/businessdate.h"
#include "core/password.h"
#include "core/rows.h"

namespace hotel::admin {

namespace {

// The rights tables and the column of each that holds the user id.
const char* const kRightsTables[] = {"tbUserPermission", "tbUserPermissionMarketing", "tbUserPermissionAdmin",
                                     "tbUserPermissionFr"};

const QString kAdministrator = QStringLiteral("Administrator");

// Every change of the users queues behind the others on this series lock, so
// that two workstations cannot both find another Administrator and each
// demote or delete the other one.
void lockUsers(Database& db) { db.nextNumber(QStringLiteral("tblUser.changes"), QStringLiteral("SELECT 0")); }

// Status compared letter for letter, as the main window compares it.
bool isAdministrator(Database& db, const QString& userId)
{
    return variantText(db.scalar(QStringLiteral("SELECT status FROM tblUser WHERE user_id = ?"), {userId.trimmed()}))
        == kAdministrator;
}

int administratorsBesides(Database& db, const QString& userId)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblUser WHERE status || '' = ? AND user_id <> ?"),
                     {kAdministrator, userId})
        .toInt();
}

}  // namespace

const QStringList& userColumns()
{
    static const QStringList c = {
        "user_id",    "password",    "status",       "change_password", "user_name",    "designation",
        "department", "joining_date", "menu_general", "menu_Res3",      "menu_FDesk",   "menu_BC",
        "Menu_HK",    "menu_Res1",   "menu_Res2",    "menu_Bar",        "menu_Store",   "menu_Account",
        "menu_Admin", "menu_Report", "pp",           "p",               "Mm",           "mnu_Rest3",
        "menu_SPA",   "menu_Ban",    "menu_Res4",    "menu_Res5",       "mnuDailyGst",  "mnuExpt",
        "mnuDlyGst"};
    return c;
}

std::optional<UserRecord> findUser(Database& db, const QString& userId)
{
    if (userId.isEmpty())
        return std::nullopt;
    // Every column of the user but the password's hash, which no form shows.
    static const Columns kUser = [] {
        QStringList c = userColumns();
        c.removeAll(QStringLiteral("password"));
        return Columns(QStringLiteral("tblUser"), c);
    }();
    RecordSet rs = db.query(kUser.select("FROM tblUser WHERE user_id = ?"), {userId});
    if (rs.isEmpty())
        return std::nullopt;
    UserRecord u;
    u.userId = rs.text(QStringLiteral("user_id"));
    u.status = rs.text(QStringLiteral("status"));
    u.joiningDate = rs.date(QStringLiteral("joining_date"));
    for (const QString& c : userColumns())
        if (c != QLatin1String("user_id") && c != QLatin1String("password") && c != QLatin1String("joining_date"))
            u.columns.insert(c, rs.text(c));
    return u;
}

bool userIdTaken(Database& db, const QString& userId, const QString& except)
{
    if (except.isEmpty())
        return db.exists(QStringLiteral("SELECT 1 FROM tblUser WHERE user_id = ?"), {userId.trimmed()});
    return db.exists(QStringLiteral("SELECT 1 FROM tblUser WHERE user_id = ? AND user_id <> ?"),
                     {userId.trimmed(), except});
}

QString userAuditAction() { return QStringLiteral("New User Create"); }
QString userAuditWhat(const QString& userId) { return QStringLiteral("New User : ") + userId; }

UserSaveResult saveUser(Database& db, const UserSaveData& d)
{
    UserSaveResult r;
    const QString id = d.record.userId.trimmed();
    const bool editing = !d.loadedUserId.isEmpty();
    if (id.isEmpty()) {
        r.kind = UserSaveResult::EmptyId;
        return r;
    }
    if (!editing && d.passwordHash.isEmpty()) {
        r.kind = UserSaveResult::EmptyPassword;
        return r;
    }
    db.retrying([&] {
        Transaction t(db);
        const ClerkContext clerk = clerkForSave(db, clerkContext());  // the audit row's day, first
        lockUsers(db);
        r.kind = editing ? UserSaveResult::Updated : UserSaveResult::Created;
        if (!isAdministrator(db, d.actingUser)) {
            r.kind = UserSaveResult::NotAllowed;
            return;
        }
        if (userIdTaken(db, id, editing ? d.loadedUserId : QString())) {
            r.kind = UserSaveResult::DuplicateId;
            return;
        }
        if (editing) {
            const std::optional<UserRecord> before = findUser(db, d.loadedUserId);
            if (!before) {
                r.kind = UserSaveResult::Vanished;
                return;
            }
            if (before->status == kAdministrator && d.record.status != kAdministrator
                && administratorsBesides(db, d.loadedUserId) == 0) {
                r.kind = UserSaveResult::LastAdministrator;
                return;
            }
        }
        // The row by column name, in stored order.
        QStringList cols;
        Params values;
        for (const QString& c : userColumns()) {
            if (c == QLatin1String("password")) {
                if (d.passwordHash.isEmpty())
                    continue;
                values << d.passwordHash;
            } else if (c == QLatin1String("user_id")) {
                values << id;
            } else if (c == QLatin1String("status")) {
                values << d.record.status;
            } else if (c == QLatin1String("joining_date")) {
                values << d.record.joiningDate;
            } else if (c == QLatin1String("menu_Res3") || c == QLatin1String("menu_Res2")) {
                values << QStringLiteral("0");
            } else {
                values << d.record.column(c);
            }
            cols << c;
        }
        if (editing) {
            QStringList sets;
            for (const QString& c : cols)
                sets << c + QStringLiteral(" = ?");
            values << d.loadedUserId;
            db.exec(QStringLiteral("UPDATE tblUser SET %1 WHERE user_id = ?").arg(sets.join(QStringLiteral(", "))),
                    values);
            // A renamed user takes his rights along.
            if (id != d.loadedUserId)
                for (const char* table : kRightsTables)
                    db.exec(QStringLiteral("UPDATE %1 SET UserId = ? WHERE UserId = ?").arg(QLatin1String(table)),
                            {id, d.loadedUserId});
        } else {
            QStringList marks;
            for (int i = 0; i < cols.size(); ++i)
                marks << QStringLiteral("?");
            db.exec(QStringLiteral("INSERT INTO tblUser(%1) VALUES(%2)")
                        .arg(cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                    values);
            // Rows an earlier user of the same id left behind are not his.
            for (const char* table : kRightsTables)
                db.exec(QStringLiteral("DELETE FROM %1 WHERE UserId = ?").arg(QLatin1String(table)), {id});
        }
        writeAudit(db, clerk, QStringLiteral("User Management Form"), userAuditAction(), userAuditWhat(id));
        t.commit();
    });
    return r;
}

QString userStatus(Database& db, const QString& userId)
{
    return variantText(db.scalar(QStringLiteral("SELECT status FROM tblUser WHERE user_id = ?"), {userId}));
}

UserDeleteResult deleteUser(Database& db, const QString& actingUser, const QString& userId)
{
    UserDeleteResult r;
    db.retrying([&] {
        Transaction t(db);
        lockUsers(db);
        r.kind = UserDeleteResult::Deleted;
        if (!isAdministrator(db, actingUser)) {
            r.kind = UserDeleteResult::NotAllowed;
            return;
        }
        RecordSet rs = db.query(QStringLiteral("SELECT user_id, status FROM tblUser WHERE user_id = ?"), {userId});
        if (rs.isEmpty()) {
            r.kind = UserDeleteResult::Unknown;
            return;
        }
        const QString id = rs.text("user_id");
        if (id.compare(actingUser.trimmed(), Qt::CaseInsensitive) == 0) {
            r.kind = UserDeleteResult::Self;
            return;
        }
        if (rs.text("status") == kAdministrator && administratorsBesides(db, id) == 0) {
            r.kind = UserDeleteResult::LastAdministrator;
            return;
        }
        db.exec(QStringLiteral("DELETE FROM tblUser WHERE user_id = ?"), {id});
        for (const char* table : kRightsTables)
            db.exec(QStringLiteral("DELETE FROM %1 WHERE UserId = ?").arg(QLatin1String(table)), {id});
        t.commit();
    });
    return r;
}

namespace {

bool sameUser(const QString& loggedInUser, const QString& typedId)
{
    return typedId.trimmed().toUpper() == loggedInUser.trimmed().toUpper();
}

// The stored hash of the id when it is the logged-in user's and the old
// password matches it; empty otherwise. The old password is taken without
// the blanks around it, as it is stored; as typed too when it begins with
// a blank, for a password stored with its leading blank.
QString verifiedHash(Database& db, const QString& loggedInUser, const QString& typedId, const QString& oldPassword)
{
    if (!sameUser(loggedInUser, typedId))
        return {};
    // The row of the id as typed, found as the login finds it: a blank
    // before the id is part of it, so such an id is no user's.
    const QString stored =
        variantText(db.scalar(QStringLiteral("SELECT password FROM tblUser WHERE user_id = ?"), {userIdText(typedId)}));
    if (stored.isEmpty())
        return {};
    const QString bare = oldPassword.trimmed();
    if (!verifyPassword(bare, stored) && (passwordText(oldPassword) == bare || !verifyPassword(oldPassword, stored)))
        return {};
    return stored;
}

PasswordChangeResult::Kind newPasswordFault(const QString& newPassword, const QString& confirmation)
{
    if (newPassword != confirmation)
        return PasswordChangeResult::ConfirmMismatch;
    const QString p = newPassword.trimmed();
    if (p.isEmpty())
        return PasswordChangeResult::EmptyPassword;
    if (p.size() > kPasswordMaxLength)
        return PasswordChangeResult::TooLong;
    return PasswordChangeResult::Changed;
}

}  // namespace

PasswordChangeResult checkPasswordChange(Database& db, const QString& loggedInUser, const QString& typedId,
                                         const QString& oldPassword, const QString& newPassword,
                                         const QString& confirmation)
{
    PasswordChangeResult r;
    if (!sameUser(loggedInUser, typedId))
        r.kind = PasswordChangeResult::NotSameUser;
    else if (verifiedHash(db, loggedInUser, typedId, oldPassword).isEmpty())
        r.kind = PasswordChangeResult::WrongPassword;
    else
        r.kind = newPasswordFault(newPassword, confirmation);
    return r;
}

PasswordChangeResult changePassword(Database& db, const QString& loggedInUser, const QString& typedId,
                                    const QString& oldPassword, const QString& newPassword,
                                    const QString& confirmation)
{
    PasswordChangeResult r;
    if (!sameUser(loggedInUser, typedId)) {
        r.kind = PasswordChangeResult::NotSameUser;
        return r;
    }
    const QString stored = verifiedHash(db, loggedInUser, typedId, oldPassword);
    if (stored.isEmpty()) {
        r.kind = PasswordChangeResult::WrongPassword;
        return r;
    }
    r.kind = newPasswordFault(newPassword, confirmation);
    if (r.kind != PasswordChangeResult::Changed)
        return r;
    // Stored as the user editor stores it, without blanks around it, so that
    // a password set either way is the same password wherever it is typed.
    const QString hash = hashPassword(newPassword.trimmed());
    db.retrying([&] {
        Transaction t(db);
        // Only when the password is still the one just checked.
        const int n = db.exec(QStringLiteral("UPDATE tblUser SET password = ? WHERE user_id = ? AND password = ?"),
                              {hash, userIdText(typedId), stored});
        r.kind = n == 1 ? PasswordChangeResult::Changed : PasswordChangeResult::WrongPassword;
        t.commit();
    });
    return r;
}

}  // namespace hotel::admin
