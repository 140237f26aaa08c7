/*
 * Keeps named text values as rows of one table and reads and writes them by key. Access codes go
 * through the same two functions but are hashed on the way in, so siteSetting gives back the hash
 * for such a key, and siteCodeMatches is what tests a typed code against it.
 */
#include "sitesettings.h"

#include "password.h"
#include "schema.h"

namespace hotel {

void registerSiteSettingsSchema()
{
    using namespace schema;
    Table setting = table(QStringLiteral("tblSetting"),
                          {notNull(text(QStringLiteral("fldKey"), 50)), text(QStringLiteral("fldValue"))},
                          {QStringLiteral("fldKey")});
    registerModule(Module{QStringLiteral("settings"), {Version{1, {setting}}}});
}

QString siteSetting(Database& db, const QString& key, const QString& fallback)
{
    // The fallback stands in for a missing row only; a row that holds an empty text is returned as
    // it is.
    RecordSet rs = db.query(QStringLiteral("SELECT fldValue FROM tblSetting WHERE fldKey = ?"), {key});
    return rs.isEmpty() ? fallback : rs.text(0);
}

void setSiteSetting(Database& db, const QString& key, const QString& value)
{
    Transaction t(db);
    // The count of updated rows decides: 0 means the key has no row yet, so the insert adds it.
    if (db.exec(QStringLiteral("UPDATE tblSetting SET fldValue = ? WHERE fldKey = ?"), {value, key}) == 0)
        db.exec(QStringLiteral("INSERT INTO tblSetting(fldKey, fldValue) VALUES(?, ?)"), {key, value});
    t.commit();
}

void setSiteCode(Database& db, const QString& key, const QString& code) { setSiteSetting(db, key, hashPassword(code)); }

bool siteCodeMatches(Database& db, const QString& key, const QString& typed)
{
    // An access code is compared whole: unlike a login password, a blank at
    // its end is part of what was typed, and makes it wrong.
    if (passwordText(typed) != typed)
        return false;
    // No fallback is given, so a missing key reads as the empty text and is refused before
    // verifyPassword runs.
    const QString stored = siteSetting(db, key);
    return !stored.isEmpty() && verifyPassword(typed, stored);
}

}  // namespace hotel
