/*
 * Stores a guest profile as rows in several tables that share one number, and reads them back.
 * Both saves run a retried block that opens a transaction, hand the page to writeProfileRows, let
 * linkStay put the number on the stays of a registration card, and commit last. Values are written
 * by position against the column arrays but loaded by column name, so a new field has to be added
 * in each place. The catalogue, list and search functions only read and open no transaction.
 */
#include "profilestore.h"
#include "core/companylist.h"

#include "core/typedprefix.h"
#include "core/helpers.h"

namespace hotel::frontoffice {

namespace {

// Both places that draw a number pass this same pair, so a number drawn by New and one drawn
// inside a save come from one series.
const QString kSeries = QStringLiteral("tblProfilePersonalInfo.fldID");
const QString kLargest = QStringLiteral("SELECT MAX(fldID) FROM tblProfilePersonalInfo");

// The order is binding: writeProfileRows supplies 28 values by position, 21 up to fldMemIDMain,
// then the four member ID parts, then the joined validity and its two parts. Moving a name here
// without moving its value writes data into the wrong column.
const char* const kPersonalColumns[] = {
    "fldID", "fldGuestTitle", "fldFirstName", "fldLastName", "fldSex", "fldNationality", "fldOccupation", "fldDOB",
    "fldMStatus", "fldLanguage", "fldPPED", "fldPPNO", "fldPPIP", "fldCCED", "fldCCNO", "fldCCName",
    "fldDesignation", "fldRemarks", "fldProfileNote", "fldMeberShip", "fldMemIDMain", "fldMemID1", "fldMemID2",
    "fldMemID3", "fldMemID4", "fldValidityMain", "fldValidity1", "fldValidity2"};
const char* const kHomeColumns[] = {"fldID",       "fldGAddress", "fldGPostalCode", "fldGState", "fldGCountry",
                                    "fldGCity",    "fldGTelephone", "fldGMobile",   "fldGFAX",   "fldGEmail"};
// The same nine address fields in the same order as the home columns, with the company name put in
// after the number, so addressValues serves both tables.
const char* const kOfficeColumns[] = {"fldID",    "fldCompanyName", "fldCAddress", "fldCPostalCode",
                                      "fldCState", "fldCCountry",   "fldCCity",    "fldCTelephone",
                                      "fldCMobile", "fldCFAX",      "fldCEmail"};

// The marks are counted from the array, not from the values, so the caller must pass exactly one
// value for each column. Table and column names are pasted into the statement and must be
// constants of the program; the values are bound.
template <size_t N>
void insertRow(Database& db, const char* table, const char* const (&columns)[N], const Params& values)
{
    QStringList cols, marks;
    for (const char* c : columns) {
        cols << QString::fromLatin1(c);
        marks << QStringLiteral("?");
    }
    db.exec(QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
                .arg(QString::fromLatin1(table), cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
            values);
}

Params addressValues(const ProfileAddress& a)
{
    return {a.address, a.postalCode, a.state, a.country, a.city, a.telephone, a.mobile, a.fax, a.email};
}

// The ticks of one list: the catalogue rows still there among those ticked,
// in one statement.
void insertTicks(Database& db, const QString& ticks, const QString& catalogue, int id, const QVector<int>& sls)
{
    // With nothing ticked there is no row to add, and the statement would end in an empty IN list.
    if (sls.isEmpty())
        return;
    QStringList marks;
    // The number goes in first because its mark stands before those of the IN list. Profile 12
    // with ticks 3 and 5 gives "IN (?,?)" and the values 12, 3, 5. A tick listed twice still adds
    // one row for each catalogue row, since IN only tests membership.
    Params p{id};
    for (int sl : sls) {
        marks << QStringLiteral("?");
        p << sl;
    }
    db.exec(QStringLiteral("INSERT INTO %1(fldID, fldSL) SELECT CAST(? AS INTEGER), fldSL FROM %2 WHERE fldSL IN (%3)")
                .arg(ticks, catalogue, marks.join(QLatin1Char(','))),
            p);
}

// Only inserts, so rows already stored under the number must be gone before the call. It opens no
// transaction itself; the caller's one holds the six tables together.
void writeProfileRows(Database& db, int id, const GuestProfile& p)
{
    Params personal{id,
                    p.title,
                    p.firstName,
                    p.lastName,
                    p.sex,
                    p.nationality,
                    p.occupation,
                    p.birth,
                    p.maritalStatus,
                    p.language,
                    p.passportExpiry,
                    p.passport,
                    p.passportPlace,
                    p.cardExpiry,
                    storedCardNumber(p.cardNumber),
                    p.cardName,
                    p.designation,
                    p.remarks,
                    p.note,
                    p.membership,
                    joinedMembershipId(p.memberId)};
    // Adds one value for each part, so memberId must hold exactly four for the count to match the
    // columns.
    for (const QString& part : p.memberId)
        personal << membershipPart(part);
    personal << joinedValidity(p.validity) << membershipPart(p.validity[0]) << membershipPart(p.validity[1]);
    insertRow(db, "tblProfilePersonalInfo", kPersonalColumns, personal);
    // Both address rows are written even when their texts are empty.
    insertRow(db, "tblProfileAddress", kHomeColumns, Params{id} + addressValues(p.home));
    insertRow(db, "tblProfileCcomAddress", kOfficeColumns, Params{id, p.company} + addressValues(p.office));
    insertTicks(db, QStringLiteral("tblProfileRequestGST"), QStringLiteral("tblProfileRequest"), id, p.requests);
    insertTicks(db, QStringLiteral("tblProfilePreferenceGST"), QStringLiteral("tblProfilePreference"), id,
                p.preferences);
    insertTicks(db, QStringLiteral("tblProfileActivityGST"), QStringLiteral("tblProfileActivity"), id, p.activities);
}

// The stay a profile was started from: its registration card number.
void linkStay(Database& db, int id, const QString& rcard)
{
    // A caption without a leading number above 0 means no stay to link. The check looks at the
    // leading number only, while the update matches the whole text.
    if (LeadingNumber(rcard) <= 0)
        return;
    for (const char* t : {"Master", "MasterSub", "PreviousGuest"})
        db.exec(QStringLiteral("UPDATE %1 SET fldID = ? WHERE rcard = ?").arg(QString::fromLatin1(t)), {id, rcard});
}

bool profileExists(Database& db, int id)
{
    return db.exists(QStringLiteral("SELECT 1 FROM tblProfilePersonalInfo WHERE fldID = ?"), {id});
}

}  // namespace

// With previous 57 and no profile 57 stored, 57 is returned again; once 57 is saved, or when
// previous is 0, a new number is drawn.
int profileNumberForNew(Database& db, int previous)
{
    // A number drawn by an earlier New and never saved is still this
    // workstation's: pressing New again works on it instead of using up another.
    if (previous > 0 && !profileExists(db, previous))
        return previous;
    return int(db.nextNumber(kSeries, kLargest));
}

ProfileSaveResult saveNewProfile(Database& db, const GuestProfile& p, const QString& linkRcard)
{
    ProfileSaveResult r;
    db.retrying([&] {
        // The block can run more than once, so each attempt starts from a fresh result and nothing
        // of a failed one remains.
        r = ProfileSaveResult{};
        Transaction t(db);
        int id = p.id;
        if (id > 0) {
            // A number New drew is this workstation's alone; one handed in
            // from elsewhere may be taken.
            if (profileExists(db, id)) {
                // Leaves before anything is written and without a commit; profileId stays 0.
                r.kind = ProfileSaveResult::AlreadyExists;
                return;
            }
        } else {
            id = int(db.nextNumber(kSeries, kLargest));
        }
        writeProfileRows(db, id, p);
        // Only the profile number is put on the stay here; its guest fields are rewritten by
        // replaceProfile alone.
        linkStay(db, id, linkRcard);
        t.commit();
        r.profileId = id;
    });
    return r;
}

ProfileSaveResult replaceProfile(Database& db, const GuestProfile& p, const QString& linkRcard)
{
    ProfileSaveResult r;
    if (p.id <= 0) {
        r.kind = ProfileSaveResult::NoProfile;
        return r;
    }
    db.retrying([&] {
        r = ProfileSaveResult{};
        Transaction t(db);
        const int id = p.id;
        // The old rows go first because the new ones carry the same number. A number with no
        // stored rows deletes nothing and is written all the same.
        for (const char* table : {"tblProfilePersonalInfo", "tblProfileAddress", "tblProfileCcomAddress",
                                  "tblProfileRequestGST", "tblProfilePreferenceGST", "tblProfileActivityGST"})
            db.exec(QStringLiteral("DELETE FROM %1 WHERE fldID = ?").arg(QString::fromLatin1(table)), {id});
        writeProfileRows(db, id, p);
        // Must come before the update below, which finds stays by profile number: a stay linked
        // just now then gets the guest fields as well.
        linkStay(db, id, linkRcard);
        // The stays follow the profile: its home country is their nationality.
        for (const char* table : {"Master", "MasterSub", "PreviousGuest"})
            db.exec(QStringLiteral("UPDATE %1 SET lname = ?, fname = ?, Passport_No = ?, Place = ?, Nat = ?, "
                                   "Nameco = ?, Birth = ?, Haddr = ? WHERE fldID = ?")
                        .arg(QString::fromLatin1(table)),
                    {p.lastName, p.firstName, p.passport, p.passportPlace, p.home.country, p.company, p.birth,
                     p.home.address, id});
        t.commit();
        r.profileId = id;
    });
    return r;
}

std::optional<GuestProfile> loadProfile(Database& db, int profileId)
{
    // The left joins keep a profile that lacks an address row. From the joined tables only the
    // named columns are taken, so fldID appears once in the result.
    RecordSet rs = db.query(
        QStringLiteral("SELECT p.*, a.fldGAddress, a.fldGPostalCode, a.fldGState, a.fldGCountry, a.fldGCity, "
                       "a.fldGTelephone, a.fldGMobile, a.fldGFAX, a.fldGEmail, c.fldCompanyName, c.fldCAddress, "
                       "c.fldCPostalCode, c.fldCState, c.fldCCountry, c.fldCCity, c.fldCTelephone, c.fldCMobile, "
                       "c.fldCFAX, c.fldCEmail "
                       "FROM tblProfilePersonalInfo p LEFT JOIN tblProfileAddress a ON a.fldID = p.fldID "
                       "LEFT JOIN tblProfileCcomAddress c ON c.fldID = p.fldID WHERE p.fldID = ?"),
        {profileId});
    if (rs.isEmpty())
        return std::nullopt;
    GuestProfile g;
    auto s = [&rs](const char* c) { return rs.text(QString::fromLatin1(c)); };
    // The parts pass through an integer, so a stored 7 comes back as the text "7".
    auto n = [&rs](const char* c) { return QString::number(rs.integer(QString::fromLatin1(c))); };
    g.id = profileId;
    g.title = s("fldGuestTitle");
    g.firstName = s("fldFirstName");
    g.lastName = s("fldLastName");
    g.sex = s("fldSex");
    g.nationality = s("fldNationality");
    g.occupation = s("fldOccupation");
    g.birth = rs.date(QStringLiteral("fldDOB"));
    g.maritalStatus = s("fldMStatus");
    g.language = s("fldLanguage");
    g.passportExpiry = rs.date(QStringLiteral("fldPPED"));
    g.passport = s("fldPPNO");
    g.passportPlace = s("fldPPIP");
    g.cardExpiry = rs.date(QStringLiteral("fldCCED"));
    g.cardNumber = storedCardNumber(s("fldCCNO"));
    g.cardName = s("fldCCName");
    g.designation = s("fldDesignation");
    g.remarks = s("fldRemarks");
    g.note = s("fldProfileNote");
    g.membership = s("fldMeberShip");
    // The joined columns fldMemIDMain and fldValidityMain are not read; each write builds them
    // again from these parts.
    g.memberId = {n("fldMemID1"), n("fldMemID2"), n("fldMemID3"), n("fldMemID4")};
    g.validity = {n("fldValidity1"), n("fldValidity2")};
    g.home = {s("fldGAddress"), s("fldGPostalCode"), s("fldGState"), s("fldGCountry"), s("fldGCity"),
              s("fldGTelephone"), s("fldGMobile"), s("fldGFAX"), s("fldGEmail")};
    g.company = s("fldCompanyName");
    g.office = {s("fldCAddress"), s("fldCPostalCode"), s("fldCState"), s("fldCCountry"), s("fldCCity"),
                s("fldCTelephone"), s("fldCMobile"), s("fldCFAX"), s("fldCEmail")};

    // One statement reads the three tick tables, and the constant in the first column tells which
    // list a row belongs to.
    RecordSet ticks = db.query(QStringLiteral("SELECT 1 AS list, fldSL FROM tblProfileRequestGST WHERE fldID = ? "
                                              "UNION ALL SELECT 2, fldSL FROM tblProfilePreferenceGST WHERE fldID = ? "
                                              "UNION ALL SELECT 3, fldSL FROM tblProfileActivityGST WHERE fldID = ? "
                                              "ORDER BY 1, 2"),
                               {profileId, profileId, profileId});
    for (const RecordRow& row : ticks.each()) {
        const int sl = int(row.integer("fldSL"));
        switch (int(row.integer("list"))) {
        case 1: g.requests << sl; break;
        case 2: g.preferences << sl; break;
        default: g.activities << sl; break;
        }
    }
    return g;
}

ProfileCatalogues readCatalogues(Database& db)
{
    ProfileCatalogues c;
    // Expects fldSL as the first column of the statement, because the texts are taken from the
    // second column on.
    auto read = [&db](const QString& sql, QVector<CatalogueRow>& into) {
        RecordSet rs = db.query(sql);
        for (int r = 0; r < rs.rowCount(); ++r) {
            CatalogueRow row;
            row.sl = int(variantNumber(rs.at(r, "fldSL")));
            // The texts are the read's other columns, in their order.
            for (int col = 1; col < rs.columnCount(); ++col)
                row.texts << variantText(rs.row(r).field(col));
            into << row;
        }
    };
    read(QStringLiteral("SELECT fldSL, fldDescription, fldRequestValue, fldFrequency FROM tblProfileRequest "
                        "ORDER BY fldSL"),
         c.requests);
    read(QStringLiteral("SELECT fldSL, fldPreference, fldDetails FROM tblProfilePreference ORDER BY fldSL"),
         c.preferences);
    read(QStringLiteral("SELECT fldSL, fldActivity, fldRemarks FROM tblProfileActivity ORDER BY fldSL"), c.activities);
    return c;
}

// Null names are skipped and repeated ones kept; an empty read still gives "N/A".
static QStringList namesAfterNA(const RecordSet& rs)
{
    QStringList names{QStringLiteral("N/A")};
    // The read's one column, whatever it is named.
    for (const RecordRow& row : rs.each())
        if (!row.field(0).isNull())
            names << variantText(row.field(0));
    return names;
}

QStringList profileCompanies(Database& db)
{
    return namesAfterNA(
        db.query(companyNamesSql(CompanyRead::Distinct)));
}

QStringList profileCountries(Database& db)
{
    return namesAfterNA(db.query(QStringLiteral("SELECT Nat FROM tblCountry ORDER BY Nat")));
}

// The position of a name picks its column in profileSearchColumn, so the two lists must change
// together.
const QStringList& profileSearchParameters()
{
    static const QStringList p = {"Country Name",  "Company Name",  "First Name",     "Last Name",
                                  "Mobile Number", "Email Address", "Passport Number"};
    return p;
}

// The match is exact: "Mobile Number" is at index 4 and gives fldGMobile. An unknown or empty
// parameter gives an empty text, which searchProfiles skips.
static QString profileSearchColumn(const QString& parameter)
{
    static const QStringList columns = {"fldGCountry", "fldCompanyName", "fldFirstName", "fldLastName",
                                        "fldGMobile",  "fldGEmail",      "fldPPNO"};
    const int i = int(profileSearchParameters().indexOf(parameter));
    return i < 0 ? QString() : columns[i];
}

RecordSet searchProfiles(Database& db, const QVector<ProfileCondition>& conditions)
{
    QStringList where;
    Params p;
    // Condition and values are added in the same pass, so the marks and the bound values stay in
    // step. When every condition is skipped, the search returns the whole view.
    for (const ProfileCondition& c : conditions) {
        const QString column = profileSearchColumn(c.parameter);
        if (c.value.isEmpty() || column.isEmpty())
            continue;
        // A prefix as typed, blanks included; the column names come from the
        // list above, never from input.
        where << typedPrefixSql(column);
        p << typedPrefixParams(c.value);
    }
    QString sql = QStringLiteral("SELECT fldID, gName, fldGCountry, fldCompanyName, fldPPNO, fldGMobile, fldGEmail, "
                                 "fldDesignation, fldRemarks FROM vwProfile");
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // The number settles the order among guests with the same first name.
    sql += QStringLiteral(" ORDER BY fldFirstName, fldID");
    return db.query(sql, p);
}

}  // namespace hotel::frontoffice
