/*
 * Stores guest contact entries in tblGuestInfo and reads them back as GuestInfoEntry values. The
 * lookups and the search share one column list and one row reader, so an entry has the same fields
 * whichever way it was found. Nothing is cached between calls: each database function works on the
 * Database it is given. The remaining functions handle plain text: the two-line address, the check
 * for empty fields and the result line.
 */
#include "guestdirectory.h"

#include "core/typedprefix.h"
#include "core/rows.h"

namespace hotel::frontoffice {

namespace {

// "SELECT <an entry's columns> FROM tblGuestInfo ", for a condition to follow.
QString selectEntries()
{
    // entryOf reads these columns by name, so a column added here also needs a line there, and one
    // in the INSERT and UPDATE below if it is to be stored.
    static const Columns kEntry(QStringLiteral("tblGuestInfo"), {"GuestID", "NationalID", "GName", "Desg", "CompanyName",
                                                                 "ContactNo", "MaillingAddr", "EmailAddr"});
    return kEntry.select(QStringLiteral("FROM tblGuestInfo "));
}

// The row must exist: first() checks for an empty result and searchGuestInfo stays below
// rowCount().
GuestInfoEntry entryOf(const RecordSet& rs, int row)
{
    GuestInfoEntry e;
    e.id = int(variantNumber(rs.at(row, "GuestID")));
    e.nationalId = variantText(rs.at(row, "NationalID"));
    e.name = variantText(rs.at(row, "GName"));
    e.designation = variantText(rs.at(row, "Desg"));
    e.company = variantText(rs.at(row, "CompanyName"));
    e.contact = variantText(rs.at(row, "ContactNo"));
    e.address = variantText(rs.at(row, "MaillingAddr"));
    e.email = variantText(rs.at(row, "EmailAddr"));
    return e;
}

std::optional<GuestInfoEntry> first(const RecordSet& rs)
{
    if (rs.isEmpty())
        return std::nullopt;
    return entryOf(rs, 0);
}

}  // namespace

QString joinedAddress(const QString& line1, const QString& line2) { return line1 + QLatin1Char(' ') + line2; }

std::pair<QString, QString> addressLines(const QString& stored)
{
    const qsizetype at = stored.lastIndexOf(QLatin1Char(' '));
    if (at < 0)
        return {stored, QString()};
    return {stored.left(at), stored.mid(at + 1)};
}

QString missingGuestInfoField(const GuestInfoEntry& e, const QString& addressLine1)
{
    if (e.name.isEmpty())
        return QStringLiteral("Insert Guest Name");
    if (e.nationalId.isEmpty())
        return QStringLiteral("Insert Guest National id");
    if (e.contact.isEmpty())
        return QStringLiteral("Insert Guest contact no");
    if (addressLine1.isEmpty())
        return QStringLiteral("Insert Guest Address");
    if (e.designation.isEmpty())
        return QStringLiteral("Insert Guest designation");
    if (e.email.isEmpty())
        return QStringLiteral("Insert Guest email");
    return QString();
}

int addGuestInfo(Database& db, const GuestInfoEntry& e)
{
    // Declared outside the block so that it outlives it; each run of the block sets it afresh. The
    // id inside e is not used.
    int id = 0;
    db.retrying([&] {
        Transaction t(db);
        db.exec(QStringLiteral("INSERT INTO tblGuestInfo(NationalID, GName, Desg, CompanyName, ContactNo, MaillingAddr, "
                               "EmailAddr) VALUES(?, ?, ?, ?, ?, ?, ?)"),
                {e.nationalId, e.name, e.designation, e.company, e.contact, e.address, e.email});
        // The row just written: the largest id of this contact number in
        // this transaction.
        id = int(variantNumber(db.scalar(QStringLiteral("SELECT MAX(GuestID) FROM tblGuestInfo WHERE ContactNo = ?"),
                                         {e.contact})));
        t.commit();
    });
    return id;
}

bool updateGuestInfo(Database& db, const GuestInfoEntry& e)
{
    // Every column is overwritten, so e must carry the whole entry and not just the changed
    // fields. The values bind by position, with the id last for the WHERE.
    return db.exec(QStringLiteral("UPDATE tblGuestInfo SET NationalID = ?, GName = ?, Desg = ?, CompanyName = ?, "
                                  "ContactNo = ?, MaillingAddr = ?, EmailAddr = ? WHERE GuestID = ?"),
                   {e.nationalId, e.name, e.designation, e.company, e.contact, e.address, e.email, e.id})
        > 0;
}

std::optional<GuestInfoEntry> findGuestInfoByContact(Database& db, const QString& contact)
{
    // Several entries may share a contact number; the ordering makes the one with the lowest
    // GuestID win.
    return first(db.query(selectEntries() + QStringLiteral("WHERE ContactNo = ? ORDER BY GuestID"),
                          {contact}));
}

std::optional<GuestInfoEntry> findGuestInfo(Database& db, int id)
{
    return first(db.query(selectEntries() + QStringLiteral("WHERE GuestID = ?"), {id}));
}

QStringList guestInfoCompanies(Database& db)
{
    QStringList names;
    RecordSet rs = db.query(QStringLiteral("SELECT DISTINCT comname FROM tblfuncom ORDER BY comname"));
    for (const RecordRow& row : rs.each())
        names << row.text("comname");
    return names;
}

bool isKnownGuestInfoCompany(Database& db, const QString& name)
{
    return db.exists(QStringLiteral("SELECT 1 FROM tblfuncom WHERE comname = ?"), {name});
}

const QStringList& guestInfoSearchFields()
{
    static const QStringList f = {"National Id",      "Guest Name",   "Company Name", "Contact No",
                                  "Mailling Address", "Email Address"};
    return f;
}

QVector<GuestInfoEntry> searchGuestInfo(Database& db, const QString& field, const QString& keyword)
{
    // Runs parallel to guestInfoSearchFields(): "Contact No" has index 3 there and selects
    // ContactNo here. Change both lists together.
    static const QStringList columns = {"NationalID", "GName", "CompanyName", "ContactNo", "MaillingAddr", "EmailAddr"};
    const int i = int(guestInfoSearchFields().indexOf(field));
    QVector<GuestInfoEntry> out;
    // The column name becomes part of the SQL text, so it is taken only from the fixed list; the
    // keyword travels as a parameter.
    if (i < 0)
        return out;
    RecordSet rs = db.query(selectEntries()
                                + QStringLiteral("WHERE ") + typedPrefixSql(columns[i]) + QStringLiteral(" ORDER BY GuestID"),
                            typedPrefixParams(keyword));
    for (int r = 0; r < rs.rowCount(); ++r)
        out << entryOf(rs, r);
    return out;
}

QString guestInfoLine(const GuestInfoEntry& e)
{
    // Empty fields keep their hyphens: contact 017, name Ann, no national ID and company NILL give
    // "017-Ann--NILL".
    return e.contact + QLatin1Char('-') + e.name + QLatin1Char('-') + e.nationalId + QLatin1Char('-') + e.company;
}

}  // namespace hotel::frontoffice
