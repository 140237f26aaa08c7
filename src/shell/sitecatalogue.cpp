/*
 * Holds the table of installation settings and the functions that look up, read and save them. The
 * table is built once, on first use, and kept for the run, so a lookup can hand out a pointer into
 * it. A setting's kind steers both directions: a word is hashed on saving and read back only as
 * stored or not, while the other kinds are kept and returned as text. Saving checks the whole list
 * of changes before it opens the transaction, then tests the clerk's right and writes each value
 * together with its audit row.
 */
#include "sitecatalogue.h"

#include "accounts/cityreports.h"
#include "admin/adminsettings.h"
#include "admin/policeexport.h"
#include "admin/rights.h"
#include "core/audit.h"
#include "core/businessdate.h"
#include "core/password.h"
#include "core/sitesettings.h"
#include "folio/checkout.h"
#include "folio/linecorrection.h"
#include "nightaudit/closeaccess.h"
#include "spa/spaschema.h"
#include "statements/recap.h"
#include "roomchart/roomchartschema.h"

namespace hotel::shell {

namespace {

// An entry made without the last argument has an empty delivered word, and readSiteSetting then
// never reports it as still delivered.
SiteSettingInfo word(const QString& key, const char* caption, const char* usedBy, const char* delivered = "")
{
    return {key, QString::fromUtf8(caption), SettingKind::Word, QString::fromUtf8(usedBy), QString::fromUtf8(delivered)};
}

// For captions already built as a QString, such as those of promptPasswordCaption. A literal
// caption picks the overload above, since it needs no conversion to QString there.
SiteSettingInfo word(const QString& key, const QString& caption, const char* usedBy)
{
    return {key, caption, SettingKind::Word, QString::fromUtf8(usedBy), QString()};
}

// The delivered value is only carried in the entry: for an unset text readSiteSetting returns an
// empty value and does not put this one in its place.
SiteSettingInfo text(const QString& key, const char* caption, const char* usedBy, const QString& delivered = {})
{
    return {key, QString::fromUtf8(caption), SettingKind::Text, QString::fromUtf8(usedBy), delivered};
}

// The code opens every line of the police file and its name: it has no
// default, and the export takes only the five digits the police give.
SiteSettingInfo policeCode()
{
    SiteSettingInfo s = text(admin::setting::policeCode, "Hotel code with the police",
                             "Admin window, \"CSV Report\": the police export (the first field of every line and "
                             "the start of the file's name)");
    s.whenNone = QStringLiteral("Nothing is stored: the police export is refused until the code is set.");
    // Called by saveSiteSettings on the trimmed text, and only when that is not empty, so a stored
    // code can still be cleared.
    s.valid = admin::isPoliceCode;
    s.validForm = QStringLiteral("five digits, as the police gave them");
    return s;
}

// The order of the entries is the order in which the settings are listed, and a key must differ
// from the others by more than case, because findSiteSetting stops at the first match.
QVector<SiteSettingInfo> build()
{
    const auto l = [](const char* k) { return QString::fromLatin1(k); };
    return {
        word(l(folio::kCheckOutCode), "Check-out access word",
             "Front Office > Service Entry, tab \"Check Out / Day Close\", \"Enter Password\": opens the check-out "
             "and the hold check-out",
             "CHECKOUT"),
        word(l(folio::kGroupCheckOutCode), "Group check-out access word",
             "Front Office > Service Entry, tab \"Check Out / Day Close\", \"Enter Password\": opens the group "
             "check-out",
             "GROUPOUT"),
        word(l(nightaudit::kDayCloseCode), "Day close access word",
             "Front Office > Service Entry, tab \"Check Out / Day Close\", \"Enter Password\": opens the day close",
             "HARPOONS"),
        word(l(nightaudit::kRoomRentCode), "Room rent access word",
             "Front Office > Service Entry, tab \"Check Out / Day Close\", \"Enter Password\": opens the room-rent "
             "posting",
             "GLACIERS"),
        word(l(roomchart::kVacantDirtyCode), "Vacant dirty and ledger edit access word",
             "Room Change, \"To make vacant dirty\"; City Ledger > Modify City/Guest Ledger, its row editors", "PALM"),
        word(l(folio::kServiceDateWord), "Service modify: dates access word",
             "Admin window, \"Service Modify\" (and Service Entry's button): opens the line search and its dates",
             "TIMBRE"),
        word(l(folio::kServiceNameWord), "Service modify: service name access word",
             "Admin window, \"Service Modify\": lets the service name of a line be changed", "PASTEL"),
        word(reports::kRecapPasswordKey, "Recap password",
             "the recap window (Reports > Recapitulation Report, AdminSetup > Admin Report > Revenue Report; "
             "both hidden as delivered): opens the month and year recaps"),
        word(admin::setting::promptPassword(1), admin::promptPasswordCaption(1),
             "the shared password prompt (AdminSetup > Admin Password, hidden as delivered): enables the Admin "
             "item for the rest of the run"),
        word(admin::setting::promptPassword(2), admin::promptPasswordCaption(2),
             "the shared password prompt: opens the restaurant's rebill"),
        word(admin::setting::promptPassword(3), admin::promptPasswordCaption(3),
             "the shared password prompt: opens the housekeeping bill update"),
        {kShownMenuItemsKey, QStringLiteral("Menu items shown"), SettingKind::MenuItems,
         QStringLiteral("the main window: menu items hidden as delivered that this installation shows, each "
                        "keeping its rights test (the user's next start)"),
         QString()},
        text(l(folio::kHouseAccountGuestName), "House account guest name",
             "the held bills' lines on the house account folio (room 2000)", QStringLiteral("HOUSE ACCOUNT")),
        text(l(folio::kServiceRoomGroups), "Service modify: room groups",
             "Service Modify: the groups (folio room: its rooms) whose rooms may be searched, "
             "\"300:300,123,124;400:400,125,126\"",
             folio::deliveredRoomGroups()),
        text(admin::setting::backupFolder, "Backup folder",
             "the manual backup and the day close's backup; empty: the Backup folder of the program's data"),
        text(admin::setting::backupPgDump, "pg_dump program",
             "the backup of a PostgreSQL server; empty: found on the search path"),
        text(admin::setting::purgeBackupFolder, "Purge backup folder",
             "the safety backup of Manually Data Delete; empty: the PurgeBackup folder of the program's data"),
        policeCode(),
        text(admin::setting::policeFolder, "Police export folder",
             "the police export; empty: the CSV folder of the program's data"),
        text(l(accounts::kExportFolderKey), "City ledger workbook folder",
             "the city ledger reports' workbooks; empty: the user's home folder"),
        text(spa::spaRoomsKey(), "SPA rooms",
             "SPA Service > SPA Order: the rooms an SPA bill may stand on, comma-separated",
             QStringLiteral("101,102,103,104,105,106")),
    };
}

bool isWord(const SiteSettingInfo& s) { return s.kind == SettingKind::Word; }

}  // namespace

const QVector<SiteSettingInfo>& siteSettingCatalogue()
{
    // A function-local static is initialised once, even with several threads calling, and is const
    // afterwards. The pointers from findSiteSetting rely on this vector never being rebuilt or
    // resized.
    static const QVector<SiteSettingInfo> c = build();
    return c;
}

const SiteSettingInfo* findSiteSetting(const QString& key)
{
    // The loop variable must stay a reference: its address is returned, and a copy would leave the
    // caller with a dangling pointer.
    for (const SiteSettingInfo& s : siteSettingCatalogue())
        if (s.key.compare(key, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

SiteSettingState readSiteSetting(Database& db, const SiteSettingInfo& s)
{
    SiteSettingState st;
    const QString v = siteSetting(db, s.key);
    // An empty stored value and a missing one look the same here: both count as not stored.
    st.stored = !v.isEmpty();
    if (!isWord(s)) {
        st.value = v;
        return st;
    }
    // The value stays empty for a word, so its hash does not reach the caller. The tests before
    // verifyPassword spare the slow hash check when nothing is stored or the entry has no
    // delivered word.
    st.stillDelivered = st.stored && !s.delivered.isEmpty() && verifyPassword(s.delivered, v);
    return st;
}

SiteSettingResult saveSiteSetting(Database& db, const ClerkContext& clerk, const SiteSettingChange& change)
{
    return saveSiteSettings(db, clerk, {change});
}

// An empty list still goes through the right check and ends as Saved with no captions. A key given
// twice is checked, written and audited twice, and the later value stands.
SiteSettingResult saveSiteSettings(Database& db, const ClerkContext& clerk, const QVector<SiteSettingChange>& changes)
{
    SiteSettingResult r;
    // Every change checked (and a word hashed: a good part of a second each)
    // before the transaction; one refused, none is written.
    std::vector<std::pair<const SiteSettingInfo*, QString>> stored;
    for (const SiteSettingChange& change : changes) {
        // Set before the checks, so that each early return below already names the refused
        // setting.
        r.key = change.key;
        const SiteSettingInfo* s = findSiteSetting(change.key);
        if (!s) {
            r.kind = SiteSettingResult::Unknown;
            return r;
        }
        if (isWord(*s)) {
            // Both entries are normalised before they are compared, so case does not matter:
            // "palm" confirmed as "Palm" gives PALM twice and is accepted. The emptiness test also
            // looks at the normalised text.
            const QString w = passwordText(change.value).toUpper();
            if (w.isEmpty()) {
                r.kind = SiteSettingResult::EmptyWord;
                return r;
            }
            if (passwordText(change.confirm).toUpper() != w) {
                r.kind = SiteSettingResult::WordsDiffer;
                return r;
            }
            stored.emplace_back(s, hashPassword(w));
        } else if (s->kind == SettingKind::MenuItems) {
            // Parsed and written out again, so what is stored is the form shownMenuItemsText
            // produces and not the raw input. This kind has no refusal of its own.
            stored.emplace_back(s, shownMenuItemsText(shownMenuItemsFrom(change.value)));
        } else {
            const QString v = change.value.trimmed();
            // Emptied, the setting is unset; typed, it must be of its form.
            if (s->valid && !v.isEmpty() && !s->valid(v)) {
                r.kind = SiteSettingResult::Invalid;
                return r;
            }
            stored.emplace_back(s, v);
        }
    }
    // From here on a refusal concerns the clerk and no single setting, so the key left by the last
    // check is cleared.
    r.key.clear();
    Transaction t(db);
    businessDateForSave(db, clerk.businessDate);  // the audit rows' day, before any other lock
    // Tested inside the transaction that does the writing. Returning here leaves it without a
    // commit, so no setting is changed.
    if (!admin::mayGrant(db, clerk.userId)) {
        r.kind = SiteSettingResult::NotAllowed;
        return r;
    }
    // The pointers lead into the static catalogue and not into the list of changes, so they are
    // still valid here.
    for (const auto& [s, value] : stored) {
        setSiteSetting(db, s->key, value);
        // Only the caption goes into the audit trail; neither the old nor the new value is
        // recorded.
        writeAudit(db, clerk, QStringLiteral("Site Settings"), QStringLiteral("Setting Changed"), s->caption);
        r.saved << s->caption;
    }
    // Values and audit rows become permanent together. If a write throws before this point, the
    // caller gets the exception and not a result with a half-filled saved list.
    t.commit();
    return r;
}

}  // namespace hotel::shell
