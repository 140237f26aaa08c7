#pragma once
// The company marketing master: one MKTVendors row per company, found by the
// front office by its short name (FullName, which stays carry in Nameco), by
// the sales calls by its register name (IDName), and by its contacts and
// offers by VID. The company window (frmVendor) gathers the boxes and calls
// these; each save checks what it must under a lock, writes in one
// transaction and shows nothing. The window shows the result once the
// transaction has ended.
//
//   sales::CompanyFields c = ...;               // the boxes of the Company tab
//   switch (sales::saveCompany(db, c, userId).kind) ...

#include "core/db.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace hotel::sales {

// ---- the record

// The texts of the Company tab, as the boxes hold them.
struct CompanyFields {
    QString regName;       // txtRegName: IDName
    QString shortName;     // txtFullName: FullName
    QString addr1;         // txtAddress1
    QString addr11;        // txtAddress11
    QString post1;         // txtZip1
    QString country1;      // cboCountry1
    QString city1;         // cboCity1
    QString addr2;         // txtAddress2
    QString addr22;        // txtAddress22
    QString post2;         // txtZip2
    QString country2;      // cboCountry2
    QString city2;         // cboCity2
    QString phone;         // txtPhone
    QString fax;           // txtFax
    QString email;         // txtEmail
    QString web;           // txtWeb
    QString businessType;  // txtBusinessType
    QString owner;         // CboUserId: ComOwner
    QString service;       // txtService: the company's service-charge %
    QString vat;           // txtVAT: the company's VAT %

    // The seventeen entry texts in stored order (IDName to BusinessType).
    QStringList entryTexts() const;
};

// The stored columns the seventeen entry fields fill, in order.
const QStringList& companyEntryColumns();
// The twenty columns of the company list (LV1), in order: the seventeen,
// then ComOwner, Service, VAT.
const QStringList& companyListColumns();

// ---- Save's tests, in the order the window runs them

struct EntryCheck {
    enum Kind { Ok, Missing, BlankBusinessType };
    Kind kind = Ok;
    int field = -1;        // Missing: index into entryTexts() of the empty field
    QString message;       // Missing: what to say
};
// The Save table: the first empty field (blanks count as empty) in its order,
// with its message; a blank type of business asks the window to put "null"
// into the box and end without a message.
EntryCheck checkCompanyEntry(const CompanyFields& c);

// ---- saving and updating

struct CompanyResult {
    enum Kind {
        Saved,
        Updated,
        DuplicateRegName,    // "This company already exists...!!!"
        DuplicateShortName,  // "Company name (X) already exist ...!!!"
        NotOwner,            // the user is not the company's reference user
        Vanished,            // the company row is gone
        BadNumber,           // the service or VAT % is not a percentage: `refusal` names the box
    };
    Kind kind = Saved;
    qint64 vid = 0;
    QString refusal = {};  // BadNumber: the message naming the box
    int renamedStays = 0;  // Update: Master, MasterSub and PreviousGuest rows renamed
};

// The message each refusal shows (empty for Saved and Updated).
QString companyMessage(const CompanyResult& r, const QString& shortName);

// A new company from the boxes (the two names trimmed, the other texts as
// they stand), its creator the user, and the audit row "Add a Company". The
// two names are tested inside the transaction; the unique keys refuse a name
// another workstation saved at the same moment, which comes back as the same
// refusal.
CompanyResult saveCompany(Database& db, const CompanyFields& c, const QString& userId);

// Update of company `vid` by `userId`: allowed only to the stored reference
// user of that company. Writes the seventeen entry columns; when the short
// name changed, the stays and the guest history carrying the old one (read
// from the row, not from the window) are renamed; then the audit row "Update
// a Company". One transaction.
CompanyResult updateCompany(Database& db, qint64 vid, const CompanyFields& c, const QString& userId);

// Runs inside a save right after its duplicate tests, before it writes.
// Tests use it to let a second workstation save the same name.
std::function<void()>& afterCompanyCheckedHook();

// ---- reading

// The companies whose short name begins with `text` (every company for an
// empty text), VID then the twenty list columns, by short name.
RecordSet findCompanies(Database& db, const QString& text);
// The VID of the company with exactly this short name; 0 when none.
qint64 companyIdByShortName(Database& db, const QString& shortName);
// True when a company has this short name (the warning on leaving the box).
bool shortNameTaken(Database& db, const QString& shortName);

// ---- rights

// 1 when the user has the marketing right (tblUser.Mm), else 0.
int marketingRight(Database& db, const QString& userId);
// The stored reference user of a company; empty when none or no company.
QString companyOwner(Database& db, qint64 vid);
// True when `userId` is the stored reference user (letter case ignored).
bool isCompanyOwner(Database& db, qint64 vid, const QString& userId);

// ---- the reference, service and VAT override

struct IdentifyResult {
    enum Kind { Identified, BlankId, BlankPassword, Refused };
    Kind kind = Refused;
    QString userId;  // Identified: the user as stored
};
// The user id and password typed in the "Productivity Permission" frame,
// checked against the stored password hash; identified only as the user the
// reference box shows (`reference`, letter case ignored, the id as typed):
// the company's reference, or the one a user with the marketing right chose.
IdentifyResult identifyReference(Database& db, const QString& reference, const QString& typedId,
                                 const QString& typedPassword);

struct OverrideResult {
    enum Kind { Changed, OwnerChanged, Unchanged, NotOwner, Vanished, BadNumber };
    Kind kind = Changed;
    QString refusal = {};       // BadNumber: the message naming the box
};
// "Change Now": `identifiedAs` (the user identifyReference accepted, or
// empty) writes the reference, service and VAT while it is still the
// company's reference user, or when the clerk `userId` has the marketing
// right (who chose the reference identified as); a user with the marketing
// right may hand the company to another reference user without identifying
// (the reference alone). Anyone else, not identified, changes nothing
// (Unchanged): the boxes are locked for him and show what was loaded, so
// writing them back could only undo another workstation's change.
OverrideResult changeReference(Database& db, qint64 vid, const QString& owner, const QString& service,
                               const QString& vat, const QString& identifiedAs, const QString& userId);

// A percentage typed into the Service or VAT box, read whole (Money::parseTyped)
// from 0 to 100; an empty box is 0 %. On a refusal `refusal` names the box.
bool percentValue(const QString& box, const QString& text, Money& value, QString& refusal);

}  // namespace hotel::sales
