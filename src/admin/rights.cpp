/*
 * Reads and writes what each user may do, held in four permission tables keyed by user id and
 * right name, plus the Mm flag in tblUser. The fixed name lists drive both the grants and the form
 * saves, while the reads take whatever names are stored. The saving functions share one path: trim
 * the user id, refuse an empty one, open a transaction, ask mayGrant about the grantor, make sure
 * the user exists, write and commit. A refusal leaves before the commit and comes back as the
 * result's kind. The grant functions do not ask mayGrant, so their callers decide who gets
 * everything.
 */
#include "rights.h"

#include "core/helpers.h"

namespace hotel::admin {

// The list is built on the first call and kept until the program ends, so the returned reference
// stays valid; SetTable relies on that. namesTable puts these names between single quotes in SQL
// text, so a name with an apostrophe would break the grant statements. A changed spelling also
// cuts off the rights stored under the old one, since rights are looked up by exact name.
const QStringList& reportNames()
{
    static const QStringList names = {
        QStringLiteral("Banquet"),           QStringLiteral("Daily Collection"),
        QStringLiteral("Daily Collection All"), QStringLiteral("Foreign Exchange"),
        QStringLiteral("Front Office Cash"), QStringLiteral("Guest Ledger Control"),
        QStringLiteral("Housekeeping"),      QStringLiteral("Item Wise Revenue"),
        QStringLiteral("Night Audit"),       QStringLiteral("Recapitulation"),
        QStringLiteral("Restaurant"),        QStringLiteral("Restaurant1"),
        QStringLiteral("Restaurant2"),       QStringLiteral("Restaurant3"),
        QStringLiteral("Revenue Statement"), QStringLiteral("Room And FNB"),
        QStringLiteral("Room Wise Revenue"), QStringLiteral("SPA Service"),
        QStringLiteral("Void Report")};
    return names;
}

const QStringList& moduleNames()
{
    // "Admin" is more than a list entry: mayGrant asks for a row of exactly that name, so the
    // spelling here and there must agree.
    static const QStringList names = {QStringLiteral("Admin"),       QStringLiteral("Front Office"),
                                      QStringLiteral("Housekeeping"), QStringLiteral("Marketing"),
                                      QStringLiteral("Night Audit"), QStringLiteral("Restaurant")};
    return names;
}

// saveRights runs one statement per name in this order, and grantSql gives each of them the value
// 1. For a name added here, a user without a row gets one with 0 at the next save of this set,
// unless the form sends a value for it.
const QStringList& adminOptionNames()
{
    static const QStringList names = {
        QStringLiteral("BanquetRebill"),      QStringLiteral("CurrencyEntry"),
        QStringLiteral("CurrencyEntryExchange"), QStringLiteral("ServiceModify"),
        QStringLiteral("FrontRebill"),        QStringLiteral("GiftShopMenuEntry"),
        QStringLiteral("HKMenuEntry"),        QStringLiteral("HKRebill"),
        QStringLiteral("RestaurantMenuEntry"), QStringLiteral("RestRebill"),
        QStringLiteral("RestRebill1"),        QStringLiteral("RestRebill2"),
        QStringLiteral("RestRebill3"),        QStringLiteral("WaiterEntry"),
        QStringLiteral("UserReport"),         QStringLiteral("RoomEntry"),
        QStringLiteral("ServiceVatDoller"),   QStringLiteral("ReverseCheck"),
        QStringLiteral("ManuallyDataBackup"), QStringLiteral("ManuallyDataDelete"),
        QStringLiteral("DayClose")};
    return names;
}

// A granted flag or option: the stored value read as a number is 1.
static bool isOne(const QVariant& v) { return LeadingNumber(variantText(v)) == 1; }

// Collects the rights with three separate queries on the trimmed id. The has...Rows flags tell a
// user without rows from one whose rows grant nothing: a single module row with fldAdd "0" gives
// hasModuleRows true and an empty modules set.
HubRights readHubRights(Database& db, const QString& userId)
{
    HubRights r;
    const QString id = userId.trimmed();
    RecordSet reports = db.query(
        QStringLiteral("SELECT ReportName, Permission FROM tbUserPermission WHERE UserId = ? ORDER BY ReportName"), {id});
    r.hasReportRows = !reports.isEmpty();
    for (const RecordRow& row : reports.each()) {
        // A second row of one name (a set stored twice) does not overrule the first.
        const QString name = row.text("ReportName");
        // QHash::insert replaces the value of a key already there, so without this test the last
        // row would win. The level stays text but is trimmed, so " 2" is kept as "2".
        if (!r.reportLevels.contains(name))
            r.reportLevels.insert(name, row.text("Permission").trimmed());
    }
    RecordSet modules = db.query(
        QStringLiteral("SELECT ReportName, fldAdd FROM tbUserPermissionFr WHERE UserId = ? ORDER BY ReportName"), {id});
    r.hasModuleRows = !modules.isEmpty();
    // Modules and options are kept only when granted, so a stored 0 and a missing row look alike
    // in the sets. Reports differ: their level 0 is kept as text.
    for (const RecordRow& row : modules.each())
        if (isOne(row.value("fldAdd")))
            r.modules.insert(row.text("ReportName"));
    RecordSet options = db.query(
        QStringLiteral("SELECT OptionName, Permission FROM tbUserPermissionAdmin WHERE UserId = ? ORDER BY OptionName"),
        {id});
    r.hasAdminRows = !options.isEmpty();
    for (const RecordRow& row : options.each())
        if (isOne(row.value("Permission")))
            r.adminOptions.insert(row.text("OptionName"));
    return r;
}

// The stored names as a derived table of one column "name". The names come
// from the code, never from input.
static QString namesTable(const QStringList& names)
{
    // For the names Admin and Marketing the result reads (SELECT 'Admin' AS name UNION ALL SELECT
    // 'Marketing' AS name) n. UNION ALL keeps duplicates, so a name must stand only once in its
    // list, or one insert would offer the same right twice.
    QStringList parts;
    for (const QString& n : names)
        parts << QStringLiteral("SELECT '%1' AS name").arg(n);
    return QLatin1Char('(') + parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") n");
}

// The three inserts of every right, for the users the condition on u (a row
// of tblUser) selects; rows already there are left as they are.
static QStringList grantSql(const QString& userCondition)
{
    // The condition goes into the text as it is, and a ? in it stays a placeholder for the caller
    // to bind. NOT EXISTS works per user and name: a user with five of the six module rows gets
    // only the sixth, and a second run adds nothing.
    const QString from = QStringLiteral(" FROM tblUser u CROSS JOIN %1 WHERE %2 AND NOT EXISTS (SELECT 1 FROM %3 p "
                                        "WHERE p.UserId = u.user_id AND p.%4 = n.name)");
    // The four-argument arg() fills its markers in one pass, so a percent sign inside a name or
    // condition is not taken for a marker. The 2 is the level kMultiDate written out in SQL, so
    // the two must change together.
    return {
        QStringLiteral("INSERT INTO tbUserPermission(UserId, ReportName, Permission) SELECT u.user_id, n.name, 2")
            + from.arg(namesTable(reportNames()), userCondition, QStringLiteral("tbUserPermission"),
                       QStringLiteral("ReportName")),
        QStringLiteral("INSERT INTO tbUserPermissionFr(UserId, ReportName, fldAdd, fldEdit, fldDelete) "
                       "SELECT u.user_id, n.name, '1', '1', '1'")
            + from.arg(namesTable(moduleNames()), userCondition, QStringLiteral("tbUserPermissionFr"),
                       QStringLiteral("ReportName")),
        QStringLiteral("INSERT INTO tbUserPermissionAdmin(UserId, OptionName, Permission) SELECT u.user_id, n.name, 1")
            + from.arg(namesTable(adminOptionNames()), userCondition, QStringLiteral("tbUserPermissionAdmin"),
                       QStringLiteral("OptionName")),
    };
}

// The condition stands once in each statement, so each takes the one bound id. The rows are
// selected from tblUser, so the user must already be there: an unknown id selects nobody and
// inserts nothing, without an error result.
void grantAllRights(Database& db, const QString& userId)
{
    Transaction t(db);
    for (const QString& sql : grantSql(QStringLiteral("u.user_id = ?")))
        db.exec(sql, {userId.trimmed()});
    t.commit();
}

// Only builds the texts, which hold no placeholders, and runs nothing. They come from the same
// grantSql as those of grantAllRights, so a name added to a list reaches both.
QStringList grantAdministratorsSql()
{
    // "status || ''" is an expression, not the column: it compares letter for
    // letter on both databases, where the column itself ignores letter case.
    return grantSql(QStringLiteral("u.status || '' = 'Administrator'"));
}

// The grantor is an Administrator (letter for letter, as the main window
// reads the status) or holds the Admin module.
bool mayGrant(Database& db, const QString& grantor)
{
    const QString id = grantor.trimmed();
    // Without a grantor the answer is no before any query runs.
    if (id.isEmpty())
        return false;
    // The comparison is made here and not in SQL because == on QString respects letter case; a
    // status of "administrator" does not pass.
    if (variantText(db.scalar(QStringLiteral("SELECT status FROM tblUser WHERE user_id = ?"), {id}))
        == QLatin1String("Administrator"))
        return true;
    // fldAdd alone decides; fldEdit and fldDelete are not looked at.
    return isOne(db.scalar(QStringLiteral("SELECT fldAdd FROM tbUserPermissionFr WHERE UserId = ? AND ReportName = ?"),
                           {id, QStringLiteral("Admin")}));
}

ModuleRightResult storeModuleRight(Database& db, const ModuleRightData& d)
{
    ModuleRightResult r;
    const QString user = d.userId.trimmed();
    if (user.isEmpty()) {
        r.kind = ModuleRightResult::NoUser;
        return r;
    }
    // The transaction opens before the checks so that they and the write belong together. An early
    // return leaves it without a commit, and nothing has been written by then. The grantor is
    // checked before the user, so someone without the right gets NotAllowed even for an id that
    // does not exist.
    Transaction t(db);
    if (!mayGrant(db, d.grantor)) {
        r.kind = ModuleRightResult::NotAllowed;
        return r;
    }
    if (!db.exists(QStringLiteral("SELECT 1 FROM tblUser WHERE user_id = ?"), {user})) {
        r.kind = ModuleRightResult::Unknown;
        return r;
    }
    const QString flag = d.granted ? QStringLiteral("1") : QStringLiteral("0");
    // ON CONFLICT needs a unique key over UserId and ReportName. excluded is the row offered for
    // insert, so an existing row takes over the new flags. Withdrawing a right keeps the row and
    // sets its three flags to "0"; readHubRights then leaves the module out.
    db.exec(QStringLiteral("INSERT INTO tbUserPermissionFr(UserId, ReportName, fldAdd, fldEdit, fldDelete) "
                           "VALUES(?, ?, ?, ?, ?) ON CONFLICT (UserId, ReportName) DO UPDATE SET "
                           "fldAdd = excluded.fldAdd, fldEdit = excluded.fldEdit, fldDelete = excluded.fldDelete"),
            {user, d.module, flag, flag, flag});
    t.commit();
    return r;
}

const QStringList& marketingReportNames()
{
    // "Referance" is the spelling under which rows are saved; correcting it here alone would cut
    // those rows off.
    static const QStringList names = {QStringLiteral("All Company List"), QStringLiteral("Date To Date All Reports"),
                                      QStringLiteral("Date To Date User Wise"),
                                      QStringLiteral("Referance Wise Company List")};
    return names;
}

namespace {

// Turns rows into a hash from name to trimmed value, keeping the first row of a repeated name. The
// columns are parameters because the option table names its rights in OptionName and the module
// right is read from fldAdd.
QHash<QString, QString> byName(const RecordSet& rs, const char* nameColumn, const char* levelColumn)
{
    QHash<QString, QString> h;
    for (const RecordRow& row : rs.each()) {
        const QString name = row.text(QLatin1String(nameColumn));
        if (!h.contains(name))
            h.insert(name, row.text(QLatin1String(levelColumn)).trimmed());
    }
    return h;
}

// Where a set is stored and which names belong to it. The names member is a reference, which works
// because the lists are static and outlive this object; a temporary list must not be put here.
struct SetTable {
    const char* table;
    const char* nameColumn;
    const QStringList& names;
};

// Table and column names cannot be bound as ? values, so they are picked from literals here before
// they go into SQL text. Reports leaves the switch and takes the last return.
SetTable setTable(RightsSet s)
{
    switch (s) {
    case RightsSet::Marketing: return {"tbUserPermissionMarketing", "ReportName", marketingReportNames()};
    case RightsSet::AdminOptions: return {"tbUserPermissionAdmin", "OptionName", adminOptionNames()};
    case RightsSet::Reports: break;
    }
    return {"tbUserPermission", "ReportName", reportNames()};
}

}  // namespace

// Unlike readHubRights, this keeps the stored values as text, a refusing 0 included. The
// permission tables are read even when the id has no tblUser row; known is then false and mm stays
// empty.
UserRights readUserRights(Database& db, const QString& userId)
{
    UserRights r;
    const QString id = userId.trimmed();
    RecordSet user = db.query(QStringLiteral("SELECT Mm FROM tblUser WHERE user_id = ?"), {id});
    r.known = !user.isEmpty();
    if (r.known)
        r.mm = user.text("Mm");
    r.reports = byName(db.query(
        QStringLiteral("SELECT ReportName, Permission FROM tbUserPermission WHERE UserId = ? ORDER BY ReportName"), {id}),
        "ReportName", "Permission");
    r.marketing = byName(db.query(QStringLiteral("SELECT ReportName, Permission FROM tbUserPermissionMarketing "
                                                 "WHERE UserId = ? ORDER BY ReportName"),
                                  {id}),
                         "ReportName", "Permission");
    r.options = byName(db.query(QStringLiteral("SELECT OptionName, Permission FROM tbUserPermissionAdmin WHERE "
                                               "UserId = ? ORDER BY OptionName"),
                                {id}),
                       "OptionName", "Permission");
    r.modules = byName(db.query(
        QStringLiteral("SELECT ReportName, fldAdd FROM tbUserPermissionFr WHERE UserId = ? ORDER BY ReportName"), {id}),
        "ReportName", "fldAdd");
    return r;
}

RightsSaveResult saveRights(Database& db, const RightsSaveData& d)
{
    RightsSaveResult r;
    const QString user = d.userId.trimmed();
    if (user.isEmpty()) {
        r.kind = RightsSaveResult::NoUser;
        return r;
    }
    const SetTable st = setTable(d.set);
    // The lambda is written so that it can run more than once: it opens its own transaction and
    // sets kind afresh, or a refusal from an earlier run could be returned after a successful one.
    // A return inside ends only the lambda, and r carries the outcome out.
    db.retrying([&] {
        Transaction t(db);
        r.kind = RightsSaveResult::Stored;
        if (!mayGrant(db, d.grantor)) {
            r.kind = RightsSaveResult::NotAllowed;
            return;
        }
        if (!db.exists(QStringLiteral("SELECT 1 FROM tblUser WHERE user_id = ?"), {user})) {
            r.kind = RightsSaveResult::Unknown;
            return;
        }
        // The loop follows the set's own names and not d.values, so a value under a foreign name
        // is ignored. With the four Marketing names and values for two of them, four statements
        // run: two store the given values, two only fill in missing rows.
        for (const QString& name : st.names) {
            if (d.values.contains(name)) {
                db.exec(QStringLiteral("INSERT INTO %1(UserId, %2, Permission) VALUES(?, ?, ?) ON CONFLICT (UserId, "
                                       "%2) DO UPDATE SET Permission = excluded.Permission")
                            .arg(QLatin1String(st.table), QLatin1String(st.nameColumn)),
                        {user, name, d.values.value(name)});
            } else {
                // Not on the form: a stored value stays, a missing row comes as 0.
                db.exec(QStringLiteral("INSERT INTO %1(UserId, %2, Permission) VALUES(?, ?, 0) ON CONFLICT (UserId, "
                                       "%2) DO NOTHING")
                            .arg(QLatin1String(st.table), QLatin1String(st.nameColumn)),
                        {user, name});
            }
        }
        t.commit();
    });
    return r;
}

RightsSaveResult storeMarketingUser(Database& db, const MarketingUserData& d)
{
    RightsSaveResult r;
    const QString user = d.userId.trimmed();
    if (user.isEmpty()) {
        r.kind = RightsSaveResult::NoUser;
        return r;
    }
    db.retrying([&] {
        Transaction t(db);
        r.kind = RightsSaveResult::Stored;
        if (!mayGrant(db, d.grantor)) {
            r.kind = RightsSaveResult::NotAllowed;
            return;
        }
        // The number of updated rows doubles as the check that the user exists, so no SELECT is
        // needed first: 0 rows means that no tblUser row has this id.
        if (db.exec(QStringLiteral("UPDATE tblUser SET Mm = ? WHERE user_id = ?"),
                    {d.marketingUser ? QStringLiteral("1") : QStringLiteral("0"), user})
            == 0) {
            r.kind = RightsSaveResult::Unknown;
            return;
        }
        t.commit();
    });
    return r;
}

}  // namespace hotel::admin
