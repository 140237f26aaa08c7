#pragma once
// The guest profile store: the numbering of profiles, the write of a new
// profile and the replacement of a stored one (six tables in one
// transaction, with the guest fields of the stays that carry the profile's
// number rewritten inside the same transaction), the load of one profile, the
// catalogues its tick lists show and the search over vwProfile.
//
// Every save runs through Database::retrying and returns what happened; a
// database failure is thrown and leaves nothing of the save behind, so the
// window can say so and keep the page as it was. Statements do not grow with
// ticks: each set of ticked rows is one statement.
//
// Logic only: no window, no prompt.

#include "guestprofile.h"
#include "core/db.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace hotel::frontoffice {

// ---- numbering

// The number New takes for a new profile, drawn from the safe numbering
// (largest in use plus one, never a number another workstation drew), so two
// workstations pressing New at once work on two numbers. `previous` is the
// number this workstation's last New drew: while no profile holds it, New
// keeps it.
int profileNumberForNew(Database& db, int previous);

// ---- saves

struct ProfileSaveResult {
    enum Kind {
        Saved,
        AlreadyExists,  // "This person alredy exist ...!!!": a profile holds the number
        NoProfile,      // Update with no profile number
    };
    Kind kind = Saved;
    int profileId = 0;  // the number written
};

// Save: writes the page as a new profile. A profile number of 0 draws one
// inside the save. When `linkRcard` (the caption of lblRegistrationNo) has a
// leading number above 0, the stay of that registration card number is
// linked to the profile (Master, MasterSub, PreviousGuest).
ProfileSaveResult saveNewProfile(Database& db, const GuestProfile& p, const QString& linkRcard);

// Update: deletes the stored rows of the profile and writes the page in their
// place (a stored tick whose catalogue row is gone is dropped), links the
// stay of `linkRcard` as Save does, and rewrites the guest fields (lname,
// fname, Passport_No, Place, Nat from the home country, Nameco, Birth, Haddr)
// of every Master, MasterSub and PreviousGuest row carrying the number. One
// transaction: a failure keeps the old profile and the stays as they were.
ProfileSaveResult replaceProfile(Database& db, const GuestProfile& p, const QString& linkRcard);

// ---- load

// The stored profile with its ticks (two statements), or nothing when no
// personal row has the number. Missing address rows load as empty texts.
std::optional<GuestProfile> loadProfile(Database& db, int profileId);

// ---- catalogues and lists

struct CatalogueRow {
    int sl = 0;           // fldSL
    QStringList texts;    // the further columns; a null as the empty text
};

struct ProfileCatalogues {
    QVector<CatalogueRow> requests;     // description, request value, frequency
    QVector<CatalogueRow> preferences;  // preference, details
    QVector<CatalogueRow> activities;   // activity, remarks
};
ProfileCatalogues readCatalogues(Database& db);

// "N/A" and the company master's full names, in name order.
QStringList profileCompanies(Database& db);
// "N/A" and tblCountry's nationality words, in order.
QStringList profileCountries(Database& db);

// ---- search

// The search page's parameters, in list order: "Country Name", "Company
// Name", "First Name", "Last Name", "Mobile Number", "Email Address",
// "Passport Number".
const QStringList& profileSearchParameters();

struct ProfileCondition {
    QString parameter;  // cboParameter1..3; empty: no choice
    QString value;      // txtValue1..3 as typed
};

// The profiles of vwProfile that meet every condition whose value is not
// empty and whose parameter names a column: the first characters of the
// column equal the value, letter case aside. Columns fldID, gName,
// fldGCountry, fldCompanyName, fldPPNO, fldGMobile, fldGEmail, fldDesignation,
// fldRemarks, ordered by first name. One statement.
RecordSet searchProfiles(Database& db, const QVector<ProfileCondition>& conditions);

}  // namespace hotel::frontoffice
