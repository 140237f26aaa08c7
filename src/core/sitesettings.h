#pragma once
// The installation's own settings: one table of named values that ship with
// the system and that an administrator may change (access codes, account
// routing, the administration's folders and prompt passwords (adminsettings.h),
// the hotel's header lines (reportschema.h), and the like). Every one of them
// is read and written here. A code is never kept in plain text: it is stored
// as a salted one-way hash (password.h) and only compared.
//
//     if (!siteCodeMatches(db, kVacantDirtyCode, typed.toUpper())) ...
//
// Logic only: no window.

#include "core/db.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace hotel {

// The table tblSetting (fldKey, fldValue), created by the "settings" module.
void registerSiteSettingsSchema();

// The value of a setting, or `fallback` when it is not there.
QString siteSetting(Database& db, const QString& key, const QString& fallback = {});
// Several at once, in one statement: key -> value of those that are there.
QHash<QString, QString> siteSettings(Database& db, const QStringList& keys);
// Replaces or adds the value in one statement, so that two workstations
// setting it at once both succeed and the later one is kept.
void setSiteSetting(Database& db, const QString& key, const QString& value);

// A code setting: set stores the hash of the code; matches compares the typed
// text exactly (no blanks trimmed) with the stored hash. A missing setting
// matches nothing.
void setSiteCode(Database& db, const QString& key, const QString& code);
bool siteCodeMatches(Database& db, const QString& key, const QString& typed);

// Where the administrator changes the access words and the other settings,
// as the windows that ask for a word tell their users.
QString whereSiteSettingsAreSet();
// The window itself, as a path of the menus: AdminSetup > Admin, section
// "Admin", "Site Settings".
QString siteSettingsPlace();

// ---- menu items the installation shows

// The main window hides a number of menu items from every user as the system
// is delivered. This one setting lists, by control name ("mnuHallMenuType,
// mnuWaiterEntry2"), the hidden items this installation shows; a shown item
// keeps its rights test. Names are kept as the administrator's window stores
// them: separated by commas, blanks around them ignored.
inline const QString kShownMenuItemsKey = QStringLiteral("ShownMenuItems");
QStringList shownMenuItems(Database& db);
QString shownMenuItemsText(const QStringList& names);
QStringList shownMenuItemsFrom(const QString& text);

}  // namespace hotel
