#pragma once
// The guest directory (tblGuestInfo): contact entries added from the
// directory window, found by contact number or by the first characters of a
// field, and changed from either window. Entries are kept apart by GuestID,
// whatever the length of their contact number.
//
// Logic only: no window, no prompt.

#include "core/db.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace hotel::frontoffice {

struct GuestInfoEntry {
    int id = 0;           // GuestID (txtId)
    QString nationalId;   // NationalID
    QString name;         // GName
    QString designation;  // Desg
    QString company;      // CompanyName: a tblfuncom name or "NILL"
    QString contact;      // ContactNo
    QString address;      // MaillingAddr: address line 1, one blank, line 2
    QString email;        // EmailAddr
};

// The stored address from the window's two lines: line 1, one blank, line 2.
QString joinedAddress(const QString& line1, const QString& line2);
// The two lines of a stored address, split at its last blank, so that joining
// them again gives the text stored.
std::pair<QString, QString> addressLines(const QString& stored);

// The first field of a new entry left empty, in the order Save checks them
// (name, national ID, contact number, address line 1, designation, e-mail),
// with its message; the empty text when all are given.
QString missingGuestInfoField(const GuestInfoEntry& e, const QString& addressLine1);

// Save: a new entry; returns its GuestID.
int addGuestInfo(Database& db, const GuestInfoEntry& e);
// Update: the entry of e.id rewritten; false when no entry has the id.
bool updateGuestInfo(Database& db, const GuestInfoEntry& e);
// The first entry with exactly this contact number (the search dialog).
std::optional<GuestInfoEntry> findGuestInfoByContact(Database& db, const QString& contact);
std::optional<GuestInfoEntry> findGuestInfo(Database& db, int id);

// The directory's company names (tblfuncom), distinct, in name order; and
// whether a typed name is one of them.
QStringList guestInfoCompanies(Database& db);
bool isKnownGuestInfoCompany(Database& db, const QString& name);

// The guest-information search: "National Id", "Guest Name", "Company Name",
// "Contact No", "Mailling Address", "Email Address", each a prefix match.
const QStringList& guestInfoSearchFields();
// The entries whose field begins with the keyword, in GuestID order; empty
// for an unknown field.
QVector<GuestInfoEntry> searchGuestInfo(Database& db, const QString& field, const QString& keyword);
// A result row: contact number, name, national ID and company joined by "-".
QString guestInfoLine(const GuestInfoEntry& e);

}  // namespace hotel::frontoffice
