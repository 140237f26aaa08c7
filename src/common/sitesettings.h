#pragma once
// The installation's own settings: one table of named values that ship with
// the system and that an administrator may change (access codes, account
// routing, and the like). A code is never kept in plain text: it is stored as a
// salted one-way hash (password.h) and only compared.
//
//     if (!siteCodeMatches(db, kVacantDirtyCode, typed.toUpper())) ...
//
// Logic only: no window.

#include "db.h"

#include <QString>

namespace hotel {

// The table tblSetting (fldKey, fldValue), created by the "settings" module.
void registerSiteSettingsSchema();

// The value of a setting, or `fallback` when it is not there.
QString siteSetting(Database& db, const QString& key, const QString& fallback = {});
void setSiteSetting(Database& db, const QString& key, const QString& value);

// A code setting: set stores the hash of the code; matches compares the typed
// text exactly (no blanks trimmed) with the stored hash. A missing setting
// matches nothing.
void setSiteCode(Database& db, const QString& key, const QString& code);
bool siteCodeMatches(Database& db, const QString& key, const QString& typed);

}  // namespace hotel
