/*
 * Adds, changes and searches the contact persons of companies. Both writes refuse unusable input
 * before opening a transaction, then make their remaining tests and the write inside one that may
 * be run again, and report the outcome as a result kind that contactMessage turns into text. A new
 * contact finds its company through the short name given, whereas a change takes the company from
 * the stored contact row, so the caller cannot name another one. The search only reads.
 */
#include "contacts.h"

#include "core/businessdate.h"

#include "companies.h"
#include "salesaudit.h"

namespace hotel::sales {

QString contactMessage(const ContactResult& r, const ContactFields& c)
{
    switch (r.kind) {
    case ContactResult::Saved:
    case ContactResult::Updated: return {};
    case ContactResult::NoCompany:
        return QStringLiteral("First insert Company Register name and then Add Contact person");
    case ContactResult::DuplicateMobile:
        return QStringLiteral("Duplicate contact person (Mobile # ") + c.mobile + QStringLiteral(")...!!!");
    case ContactResult::NoContact:
        return QStringLiteral("Please select the contact person you want to update ...!!!");
    case ContactResult::NotOwner: return QStringLiteral("You can't update this company information...!!!");
    case ContactResult::Vanished: return QStringLiteral("This contact person is no longer in the list ...!!!");
    }
    return {};
}

ContactResult saveContact(Database& db, const ContactFields& c, const QString& regName, const QString& shortName)
{
    ContactResult r;
    // Only emptiness is tested here; the register name is not looked up or stored, and the company
    // is found later by its short name.
    if (regName.isEmpty()) {
        r.kind = ContactResult::NoCompany;
        return r;
    }
    db.retrying([&] {
        // The result is reset on each attempt, so a kind or id set by an earlier one cannot leak
        // into the answer.
        r = ContactResult{};
        Transaction t(db);
        businessDateForSave(db, clerkContext().businessDate);  // the audit row's day, before any other lock
        // Mobiles are stored as typed: a number kept with a blank after it is
        // still the number typed without one.
        if (db.exists(QStringLiteral("SELECT 1 FROM MKTVendorsContactPerson WHERE TRIM(Mobile) = ?"),
                      {c.mobile.trimmed()})) {
            // This return leaves only the lambda, before the commit and before anything is
            // inserted; the kind reaches the caller through the captured result.
            r.kind = ContactResult::DuplicateMobile;
            return;
        }
        // The id is 0 when no company has exactly this short name, and the contact is then refused
        // rather than stored without a company.
        const qint64 vid = companyIdByShortName(db, shortName);
        if (vid <= 0) {
            r.kind = ContactResult::NoCompany;
            return;
        }
        db.exec(QStringLiteral("INSERT INTO MKTVendorsContactPerson(Name, Desig, Mobile, HPhone, Email, DOB, VID) "
                               "VALUES(?, ?, ?, ?, ?, ?, ?)"),
                {c.name, c.desig, c.mobile, c.phone, c.email, c.dob, vid});
        // Reads the new row's id back inside the same transaction. The mobile is compared as
        // typed, because that is how it was just inserted: "123 " is looked up with its blank. MAX
        // picks the newest if several rows match.
        r.id = qRound64(variantNumber(db.scalar(
            QStringLiteral("SELECT MAX(ID) FROM MKTVendorsContactPerson WHERE VID = ? AND Mobile = ?"), {vid, c.mobile})));
        t.commit();
        r.kind = ContactResult::Saved;
    });
    return r;
}

ContactResult updateContact(Database& db, qint64 id, const ContactFields& c, const QString& userId)
{
    ContactResult r;
    r.id = id;
    if (id <= 0) {
        r.kind = ContactResult::NoContact;
        return r;
    }
    db.retrying([&] {
        r = ContactResult{};
        r.id = id;
        Transaction t(db);
        businessDateForSave(db, clerkContext().businessDate);  // the audit row's day, before any other lock
        // The contact row first: a second workstation changing it waits here.
        if (db.exec(QStringLiteral("UPDATE MKTVendorsContactPerson SET VID = VID WHERE ID = ?"), {id}) == 0) {
            r.kind = ContactResult::Vanished;
            return;
        }
        const qint64 vid =
            qRound64(variantNumber(db.scalar(QStringLiteral("SELECT VID FROM MKTVendorsContactPerson WHERE ID = ?"), {id})));
        // The right is judged by the company stored with the contact, and letter case does not
        // matter: "ANNA" may change a contact of a company whose reference user is "anna".
        if (!isCompanyOwner(db, vid, userId)) {
            r.kind = ContactResult::NotOwner;
            return;
        }
        db.exec(QStringLiteral("UPDATE MKTVendorsContactPerson SET Name = ?, Desig = ?, Mobile = ?, HPhone = ?, "
                               "Email = ?, DOB = ? WHERE ID = ?"),
                {c.name, c.desig, c.mobile, c.phone, c.email.trimmed(), c.dob, id});
        // Written before the commit, so the change and its audit row are stored together or not at
        // all.
        writeMarketingAudit(db, QStringLiteral("Update a Contact Person"), QStringLiteral("Person Name: ") + c.name);
        t.commit();
        r.kind = ContactResult::Updated;
    });
    return r;
}

ContactList listContacts(Database& db, const QString& text)
{
    ContactList l;
    // Takes the first row of the ordered result; VID settles the order between equal short names.
    // "Gr" searches for "Gr%", and an empty text becomes "%", which matches every short name that
    // is not NULL. EXISTS passes over companies without contacts, so a later match that has some
    // is found instead.
    l.vid = qRound64(variantNumber(db.scalar(
        QStringLiteral("SELECT v.VID FROM MKTVendors v WHERE v.FullName LIKE ? AND EXISTS "
                       "(SELECT 1 FROM MKTVendorsContactPerson c WHERE c.VID = v.VID) ORDER BY v.FullName, v.VID"),
        {text + QLatin1Char('%')})));
    l.found = l.vid > 0;
    // Runs whether or not a company was found, so callers should go by the found flag. Ordering by
    // ID lists the contacts in a stable order.
    l.rows = db.query(QStringLiteral("SELECT Name, Desig, Mobile, HPhone, Email, DOB, ID FROM MKTVendorsContactPerson "
                                     "WHERE VID = ? ORDER BY ID"),
                      {l.vid});
    return l;
}

}  // namespace hotel::sales
