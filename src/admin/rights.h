#pragma once
// The per-user rights of the administrator's window: report levels
// (tbUserPermission), module rights (tbUserPermissionFr) and administration
// options (tbUserPermissionAdmin). The window reads them through readHubRights
// when it loads; its module-rights buttons store one module through
// storeModuleRight; the first start hands the first Administrator every right
// through grantAllRights.
//
// A right is read by its own stored name, so that a user whose set is
// incomplete keeps exactly the rights he has: a report, module or option
// without a row (or with an empty value) is no access, never everything.
//
// Logic only: no window, no message box. Callers show what the results say.

#include "core/db.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace hotel::admin {

// ---- the stored names

// The 19 report names of tbUserPermission, in ascending order (the order the
// permission form hands them out in).
const QStringList& reportNames();
// The six modules of tbUserPermissionFr, as the pages store them.
const QStringList& moduleNames();
// The 21 administration options of tbUserPermissionAdmin, in the order the
// permission form saves them.
const QStringList& adminOptionNames();

// Report levels: 0 no access, 1 the business date only, 2 any dates.
constexpr int kNoAccess = 0;
constexpr int kSingleDate = 1;
constexpr int kMultiDate = 2;

// ---- reading

struct HubRights {
    bool hasReportRows = false;   // the user has at least one tbUserPermission row
    bool hasModuleRows = false;   // ... one tbUserPermissionFr row
    bool hasAdminRows = false;    // ... one tbUserPermissionAdmin row
    QHash<QString, QString> reportLevels;  // ReportName -> Permission as stored (text)
    QSet<QString> modules;                 // modules whose fldAdd is 1
    QSet<QString> adminOptions;            // options whose Permission is 1

    // The stored level of a report as text; empty when the user has no row
    // for it (which reads as level 0).
    QString reportLevel(const QString& reportName) const { return reportLevels.value(reportName); }
};

// Three statements, whatever the number of rows. Names compare exactly as
// stored; the values compare as numbers ("1" and 1 are the same right).
HubRights readHubRights(Database& db, const QString& userId);

// ---- writing

// Every right to the user: level 2 on every report, every module with its
// three flags "1", every administration option 1. Rows the user already has
// keep their values. Runs in the caller's transaction (the first start's).
void grantAllRights(Database& db, const QString& userId);

// The statements that give every right to every user of status
// "Administrator" (status compared letter for letter, as the main window
// does), for the schema version that brings the tables to a database that
// already has users.
QStringList grantAdministratorsSql();

struct ModuleRightData {
    QString grantor;   // the logged-in user, who must hold the right to grant
    QString userId;    // caption of lblUserId2: the user whose right is stored
    QString module;    // one of moduleNames()
    bool granted = true;  // the page's "All" tick: fldAdd, fldEdit and fldDelete together
};

struct ModuleRightResult {
    enum Kind {
        Stored,      // the row holds the three flags as ticked
        NoUser,      // no user named: nothing written
        Unknown,     // no tblUser row has the id: nothing written
        NotAllowed,  // the grantor is neither an Administrator nor holds the Admin module
    };
    Kind kind = Stored;
};

// One transaction: the grantor's right is checked, then the user's module
// row is written whole, inserted or updated in one statement, so that two
// workstations storing the same row at once leave one row.
ModuleRightResult storeModuleRight(Database& db, const ModuleRightData& d);

// ---- the permission form (frmReports)

// The 4 marketing report names of tbUserPermissionMarketing, in ascending order.
const QStringList& marketingReportNames();

// True when the user may change other users' rights: an Administrator
// (status letter for letter) or the holder of the Admin module.
bool mayGrant(Database& db, const QString& grantor);

// A user's stored rights as the permission form shows them, each by its own
// name: a name without a row (or with an empty value) is absent.
struct UserRights {
    bool known = false;                  // the id is a tblUser row
    QHash<QString, QString> reports;     // ReportName -> Permission as stored
    QHash<QString, QString> marketing;   // ReportName -> Permission
    QHash<QString, QString> options;     // OptionName -> Permission
    QHash<QString, QString> modules;     // ReportName -> fldAdd
    QString mm;                          // tblUser.Mm
};
// Five statements, whatever the rows.
UserRights readUserRights(Database& db, const QString& userId);

// Which set of rows a save writes.
enum class RightsSet { Reports, Marketing, AdminOptions };

struct RightsSaveData {
    QString grantor;                    // the logged-in user
    QString userId;                     // CboUserId
    RightsSet set = RightsSet::Reports;
    QHash<QString, int> values;         // name -> value (a name left out keeps its stored value, or 0 when new)
};

struct RightsSaveResult {
    enum Kind {
        Stored,
        NoUser,      // the user box is empty
        Unknown,     // "Unknown user_id": no tblUser row has the id
        NotAllowed,  // the grantor may not change rights
    };
    Kind kind = Stored;
};

// Every name of the set gets its row: missing rows are inserted, present
// ones updated, in one transaction and a fixed number of statements
// (one insert or update per name, by name), so two first saves at once
// leave one set.
RightsSaveResult saveRights(Database& db, const RightsSaveData& d);

struct MarketingUserData {
    QString grantor;
    QString userId;
    bool marketingUser = false;   // OptYes
};
// tblUser.Mm of the user: "1" or "0".
RightsSaveResult storeMarketingUser(Database& db, const MarketingUserData& d);

}  // namespace hotel::admin
