/*
 * Keeps the installation's settings as text rows of tblSetting, read through siteSetting or
 * siteSettings and written through setSiteSetting. The access codes and the list of shown menu
 * items are built on these: a code is hashed before it is stored, and the menu list is parsed from
 * one comma-separated value. Nothing is cached here, so each read goes to the database.
 */
#include "core/sitesettings.h"

#include "core/password.h"
#include "core/schema.h"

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
    RecordSet rs = db.query(QStringLiteral("SELECT fldValue FROM tblSetting WHERE fldKey = ?"), {key});
    // The fallback stands in for a missing row only; a row holding an empty value gives that empty
    // value.
    return rs.isEmpty() ? fallback : rs.text(QStringLiteral("fldValue"));
}

QHash<QString, QString> siteSettings(Database& db, const QStringList& keys)
{
    QHash<QString, QString> values;
    // Without keys the statement would end in IN (), which PostgreSQL refuses.
    if (keys.isEmpty())
        return values;
    Params p;
    QStringList marks;
    for (const QString& k : keys) {
        p << k;
        marks << QStringLiteral("?");
    }
    // Only question marks go into the text, one for each key: two keys give IN (?,?), bound from p
    // in the same order.
    RecordSet rs = db.query(QStringLiteral("SELECT fldKey, fldValue FROM tblSetting WHERE fldKey IN (%1)")
                                .arg(marks.join(QLatin1Char(','))),
                            p);
    // Keys compare without regard to case, as the column does: the caller's
    // spelling is the one returned.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        for (const QString& k : keys)
            if (k.compare(rs.text(QStringLiteral("fldKey")), Qt::CaseInsensitive) == 0)
                values.insert(k, rs.text(QStringLiteral("fldValue")));
    return values;
}

void setSiteSetting(Database& db, const QString& key, const QString& value)
{
    // ON CONFLICT needs fldKey to be unique, as the table's key makes it.
    db.exec(QStringLiteral("INSERT INTO tblSetting(fldKey, fldValue) VALUES(?, ?) ON CONFLICT (fldKey) DO "
                           "UPDATE SET fldValue = excluded.fldValue"),
            {key, value});
}

void setSiteCode(Database& db, const QString& key, const QString& code) { setSiteSetting(db, key, hashPassword(code)); }

bool siteCodeMatches(Database& db, const QString& key, const QString& typed)
{
    // An access code is compared whole: unlike a login password, a blank at
    // its end is part of what was typed, and makes it wrong.
    if (passwordText(typed) != typed)
        return false;
    const QString stored = siteSetting(db, key);
    // A missing setting arrives here as empty text and is refused before verifyPassword is asked.
    return !stored.isEmpty() && verifyPassword(typed, stored);
}

QString siteSettingsPlace() { return QStringLiteral("AdminSetup > Admin, section \"Admin\", \"Site Settings\""); }

QString whereSiteSettingsAreSet()
{
    return QStringLiteral("The administrator sets the access words in ") + siteSettingsPlace() + QLatin1Char('.');
}

QStringList shownMenuItemsFrom(const QString& text)
{
    QStringList names;
    for (const QString& part : text.split(QLatin1Char(','))) {
        // "mnuA, mnuB,,MNUA" gives mnuA and mnuB: empty parts are dropped and the first spelling
        // of a repeated name stays.
        const QString n = part.trimmed();
        if (!n.isEmpty() && !names.contains(n, Qt::CaseInsensitive))
            names << n;
    }
    return names;
}

// Joining and parsing again applies the same trimming and removal of repeats to what is stored.
QString shownMenuItemsText(const QStringList& names) { return shownMenuItemsFrom(names.join(QLatin1Char(','))).join(QStringLiteral(", ")); }

QStringList shownMenuItems(Database& db) { return shownMenuItemsFrom(siteSetting(db, kShownMenuItemsKey)); }

}  // namespace hotel
