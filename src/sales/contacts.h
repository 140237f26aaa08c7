#pragma once
// A company's contact persons (MKTVendorsContactPerson), entered on the
// "Contact Person" tab of the company window. Anybody may add a contact to a
// saved company; only the company's stored reference user may change one.
// Contacts are never deleted and keep their company for good.

#include "core/db.h"

#include <QDate>
#include <QString>

namespace hotel::sales {

struct ContactFields {
    QString name;    // txtConName
    QString desig;   // txtDesg
    QString mobile;  // txtConMoblile
    QString phone;   // txtConPhone: HPhone
    QString email;   // txtConEmail
    QDate dob;       // dtpDOB
};

struct ContactResult {
    enum Kind {
        Saved,
        Updated,
        NoCompany,        // no register name, or no company with the short name shown
        DuplicateMobile,  // a contact of any company has the mobile number
        NoContact,        // Update with no contact chosen
        NotOwner,         // the user is not the company's reference user
        Vanished,         // the contact row is gone
    };
    Kind kind = Saved;
    qint64 id = 0;
};

// The message each refusal shows (empty for Saved and Updated).
QString contactMessage(const ContactResult& r, const ContactFields& c);

// A new contact of the company whose short name is `shortName` (the Company
// tab's box, exactly), refused when `regName` (its register-name box) is
// empty, when no company has that short name, and when any stored contact
// has the trimmed mobile number. The texts are stored as typed. No audit row.
ContactResult saveContact(Database& db, const ContactFields& c, const QString& regName, const QString& shortName);

// Writes the contact's texts (the e-mail trimmed) and birth date; its company
// stays. Only the stored reference user of the contact's company may, and the
// audit row "Update a Contact Person" is written with it.
ContactResult updateContact(Database& db, qint64 id, const ContactFields& c, const QString& userId);

// The search of the tab: the first company (by short name) that has contacts
// and whose short name begins with `text`, and its contacts as the list
// shows them: Name, Desig, Mobile, HPhone, Email, DOB, ID.
struct ContactList {
    bool found = false;
    qint64 vid = 0;
    RecordSet rows;
};
ContactList listContacts(Database& db, const QString& text);

}  // namespace hotel::sales
