#pragma once
// Every installation setting the program reads (tblSetting, core/
// sitesettings.h), as the administrator's "Site Settings" window lists and
// changes them: the access words that windows ask for (stored as hashes, never
// shown), the folders and texts, and the hidden menu items the installation
// shows. The hotel's header lines have their own window (frmHotelHeader),
// which the settings window opens. The catalogue lives here because it names
// the settings of every subsystem.
//
// Logic only: values in, a result out, nothing shown.

#include "core/context.h"
#include "core/db.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace hotel::shell {

enum class SettingKind {
    Word,       // an access word or password: stored hashed, compared upper-cased
    Text,       // a text or a folder, stored as typed (trimmed); empty: the default
    MenuItems,  // the hidden menu items shown (kShownMenuItemsKey)
};

struct SiteSettingInfo {
    QString key;
    QString caption;     // as the window lists it
    SettingKind kind = SettingKind::Text;
    QString usedBy;      // where the program asks for it or reads it
    QString delivered;   // what the system ships with: the word itself for a word; empty: nothing
    // Text: what the window says while nothing is stored, when that is not
    // "the default applies" (a setting without a default).
    QString whenNone = {};
    // Text: the form a stored value must have, when it has one, and in words
    // what the refusal asks for.
    bool (*valid)(const QString&) = nullptr;
    QString validForm = {};
};

// In the order the window lists them: the access words first.
const QVector<SiteSettingInfo>& siteSettingCatalogue();
const SiteSettingInfo* findSiteSetting(const QString& key);

// What the window shows of a setting: a text's value, or whether a word is
// stored and whether it is still the word the system was delivered with
// (one hash check, made only for the setting asked about).
struct SiteSettingState {
    QString value;              // Text and MenuItems: the stored value (empty when none)
    bool stored = false;        // a value or a word is stored
    bool stillDelivered = false;  // Word: the stored word is the delivered one
};
SiteSettingState readSiteSetting(Database& db, const SiteSettingInfo& s);

struct SiteSettingChange {
    QString key;
    QString value;     // the new word, text or list of control names
    QString confirm;   // Word: typed a second time
};

struct SiteSettingResult {
    enum Kind {
        Saved,
        NotAllowed,   // the user is neither an Administrator nor holds the Admin module
        Unknown,      // no such setting
        EmptyWord,    // a word must not be empty
        WordsDiffer,  // the word and its confirmation differ
        Invalid,      // a text not of the form its setting needs (validForm)
    };
    Kind kind = Saved;
    QString key;          // the refused setting, when one is
    QStringList saved;    // the captions of the settings written, in the order given
};

// Checks the user's right, then writes the setting (a word as the hash of its
// upper-cased form, since every window compares it upper-cased) and an audit
// row that names the setting, never its value, in one transaction.
SiteSettingResult saveSiteSetting(Database& db, const ClerkContext& clerk, const SiteSettingChange& change);
// Several settings at once, in one transaction: each checked first, and one
// refused (its key named) writes none.
SiteSettingResult saveSiteSettings(Database& db, const ClerkContext& clerk, const QVector<SiteSettingChange>& changes);

}  // namespace hotel::shell
