/*
 * Reads and writes the installation's shared administration settings, with defaults for the
 * folders, and checks the prompt passwords. Every access goes through the site settings, by the
 * names in the setting namespace. The police code notice works in two steps: policeCodeNotice
 * decides whether there is something to tell, and policeCodeNoticeShown, called after it was
 * shown, records the code so that it is not told twice.
 */
#include "adminsettings.h"

#include "core/password.h"
#include "core/sitesettings.h"
#include "admin/policeexport.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace hotel::admin {

QString setting::promptPassword(int purpose) { return QStringLiteral("PromptPassword%1").arg(purpose); }

QString readSetting(Database& db, const QString& name) { return siteSetting(db, name); }

void writeSetting(Database& db, const QString& name, const QString& value) { setSiteSetting(db, name, value); }

namespace {

// A setting stored as empty text counts as not set and gives the default, a folder under the
// program's data location. Only the path is built; the folder is not created here.
QString folderSetting(Database& db, const QString& name, const QString& below)
{
    const QString v = readSetting(db, name);
    if (!v.isEmpty())
        return v;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(below);
}

}  // namespace

QString backupFolder(Database& db) { return folderSetting(db, setting::backupFolder, QStringLiteral("Backup")); }
QString purgeBackupFolder(Database& db)
{
    return folderSetting(db, setting::purgeBackupFolder, QStringLiteral("PurgeBackup"));
}
QString policeExportFolder(Database& db) { return folderSetting(db, setting::policeFolder, QStringLiteral("CSV")); }
QString policeCode(Database& db) { return readSetting(db, setting::policeCode); }

QString databaseName(const Database& db)
{
    const ConnectionSettings& s = db.settings();
    if (s.backend == Backend::SQLite)
        return QFileInfo(s.sqlitePath).completeBaseName();
    return s.database;
}

void setPromptPassword(Database& db, int purpose, const QString& password)
{
    // A hash cannot be compared without regard to case, so the capitals are made before hashing.
    // promptPurpose must do the same to the typed text, or no stored password would match.
    writeSetting(db, setting::promptPassword(purpose), hashPassword(password.toUpper()));
}

int promptPurpose(Database& db, const QString& typed)
{
    const QStringList names = {setting::promptPassword(1), setting::promptPassword(2), setting::promptPassword(3)};
    const QHash<QString, QString> hashes = siteSettings(db, names);
    // Compared whole: unlike a login password, a blank at its end is part of
    // what was typed, and makes it wrong.
    if (passwordText(typed) != typed)
        return 0;
    const QString upper = typed.toUpper();
    for (int purpose = 1; purpose <= 3; ++purpose) {
        // Purposes count from 1 and the list from 0, so purpose 3 reads names[2].
        const QString stored = hashes.value(names[purpose - 1]);
        if (!stored.isEmpty() && verifyPassword(upper, stored))
            return purpose;
    }
    return 0;
}

std::optional<QString> policeCodeNotice(Database& db)
{
    const QString code = policeCode(db);
    // The code last told is compared, not a mere flag: after "1234" was told, a change to "123"
    // brings a new notice.
    if (code.trimmed().isEmpty() || isPoliceCode(code) || readSetting(db, setting::policeCodeTold) == code)
        return std::nullopt;
    return QStringLiteral("The hotel's code with the police, \"%1\", kept from the earlier release, is not five "
                          "digits, and the police export now refuses it. Set \"Hotel code with the police\" in %2 "
                          "as the police gave it.")
        .arg(code, siteSettingsPlace());
}

void policeCodeNoticeShown(Database& db) { writeSetting(db, setting::policeCodeTold, policeCode(db)); }

QString promptPasswordCaption(int purpose)
{
    static const char* const what[] = {"the Admin item", "restaurant rebill", "housekeeping rebill"};
    // Purposes out of range are drawn to the nearest: 0 gives the first caption, 5 the third.
    return QStringLiteral("Admin password prompt: ") + QLatin1String(what[qBound(1, purpose, 3) - 1]);
}

}  // namespace hotel::admin
