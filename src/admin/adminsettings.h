#pragma once
// Settings of the installation that every workstation shares, kept among the
// installation's settings (tblSetting, core/sitesettings.h): where backups,
// safety backups and police exports go, the hotel's code with the police, and
// the three passwords of the shared password prompt (as salted hashes, never
// the passwords). A setting never stored reads as its default.

#include "core/db.h"

#include <QString>
#include <optional>

namespace hotel::admin {

namespace setting {
inline const QString backupFolder = QStringLiteral("BackupFolder");
// The pg_dump program of a server backup; empty: the search path, then the
// PostgreSQL client folders.
inline const QString backupPgDump = QStringLiteral("BackupPgDump");
inline const QString purgeBackupFolder = QStringLiteral("PurgeBackupFolder");
inline const QString policeCode = QStringLiteral("PoliceCode");
inline const QString policeFolder = QStringLiteral("PoliceExportFolder");
// The police code the Administrator was last told the export refuses.
inline const QString policeCodeTold = QStringLiteral("PoliceCodeTold");
// PromptPassword1 .. PromptPassword3
QString promptPassword(int purpose);
}  // namespace setting

// siteSetting / setSiteSetting under the administration's names.
QString readSetting(Database& db, const QString& name);
void writeSetting(Database& db, const QString& name, const QString& value);

// The folders, defaulting to folders of the program's data location.
QString backupFolder(Database& db);
QString purgeBackupFolder(Database& db);
QString policeExportFolder(Database& db);
QString policeCode(Database& db);
// What the Administrator is told once, at login, of a police code an earlier
// release stored that the export now refuses (not five digits): the code, and
// where it is set; nullopt when the code is sound, empty (the export's own
// refusal says so), or the Administrator was told of this code already.
std::optional<QString> policeCodeNotice(Database& db);
// Marks the notice given, for the code stored now.
void policeCodeNoticeShown(Database& db);

// The database's name as backup file names end in it: the catalog of a
// server connection, the file's base name of an embedded database.
QString databaseName(const Database& db);

// ---- the shared password prompt

// Stores the password of a purpose (1 to 3) as a hash of its upper-case form,
// since the prompt compares without regard to case.
void setPromptPassword(Database& db, int purpose, const QString& password);
// The purpose whose password the typed text is (compared in upper case,
// purposes in order 1, 2, 3, the first match wins); 0 when none. A purpose
// without a stored password matches nothing.
int promptPurpose(Database& db, const QString& typed);
// The caption Site Settings lists a purpose's password under ("Admin
// password prompt: the Admin item").
QString promptPasswordCaption(int purpose);

}  // namespace hotel::admin
