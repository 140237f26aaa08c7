#include "adminsettings.h"

#include "core/password.h"
#include "core/sitesettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace hotel::admin {

QString setting::promptPassword(int purpose) { return QStringLiteral("PromptPassword%1").arg(purpose); }

QString readSetting(Database& db, const QString& name) { return siteSetting(db, name); }

void writeSetting(Database& db, const QString& name, const QString& value) { setSiteSetting(db, name, value); }

namespace {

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
    writeSetting(db, setting::promptPassword(purpose), hashPassword(password.toUpper()));
}

int promptPurpose(Database& db, const QString& typed)
{
    const QStringList names = {setting::promptPassword(1), setting::promptPassword(2), setting::promptPassword(3)};
    const QHash<QString, QString> hashes = siteSettings(db, names);
    const QString upper = typed.toUpper();
    for (int purpose = 1; purpose <= 3; ++purpose) {
        const QString stored = hashes.value(names[purpose - 1]);
        if (!stored.isEmpty() && verifyPassword(upper, stored))
            return purpose;
    }
    return 0;
}

}  // namespace hotel::admin
