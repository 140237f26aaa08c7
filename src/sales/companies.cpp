/*
 * Keeps the company register: checks an entry, saves and changes companies, finds them, and
 * decides who may change a company's reference user. The three writing functions work alike: one
 * retried transaction takes the business date first, locks the row if there is one, tests, writes,
 * and commits last. A refusal returns before the commit and is told by the result's kind, not by
 * an exception. Saving and updating also turn a unique-key failure into the matching duplicate
 * result; other database errors reach the caller.
 */
#include "companies.h"

#include "core/businessdate.h"

#include "salesaudit.h"
#include "core/helpers.h"
#include "core/money.h"
#include "core/password.h"

namespace hotel::sales {

namespace {

const QString kSelectCompany = QStringLiteral(
    "SELECT VID, IDName, FullName, Addr1, Addr11, Post1, Country1, City1, Addr2, Addr22, Post2, Country2, City2, "
    "Phone, Fax, Email, Web, BusinessType, ComOwner, Service, VAT FROM MKTVendors");

// User ids are compared through this, so " anna" and "ANNA" are the same user.
QString sameUser(const QString& id) { return id.trimmed().toUpper(); }

// exceptVid lets a company keep its own name: an update passes its VID, so its own row is not
// found as a duplicate. A new company has no row yet and passes 0.
bool regNameTaken(Database& db, const QString& name, qint64 exceptVid)
{
    return db.exists(QStringLiteral("SELECT 1 FROM MKTVendors WHERE IDName = ? AND VID <> ?"), {name, exceptVid});
}

bool shortNameTakenBy(Database& db, const QString& name, qint64 exceptVid)
{
    return db.exists(QStringLiteral("SELECT 1 FROM MKTVendors WHERE FullName = ? AND VID <> ?"), {name, exceptVid});
}

// After a save the database refused (called in the handler that caught it):
// a register or short name another workstation saved meanwhile is the same
// refusal as one found by the test; anything else goes on to the caller as
// the exception it is (a closed day's refusal stays a DayClosedError).
CompanyResult duplicateAfterFailure(Database& db, const DbError& e, const QString& reg, const QString& shortName,
                                    qint64 exceptVid)
{
    // The bare throw passes on the exception now being handled. Outside a catch block it would end
    // the program through std::terminate.
    if (e.kind() != DbErrorKind::Other)
        throw;
    // The error itself does not say which name clashed, so both are looked up again. The register
    // name comes first, as in the tests before the write; if neither is taken, the failure had
    // another cause and is thrown on.
    CompanyResult r;
    if (regNameTaken(db, reg, exceptVid))
        r.kind = CompanyResult::DuplicateRegName;
    else if (shortNameTakenBy(db, shortName, exceptVid))
        r.kind = CompanyResult::DuplicateShortName;
    else
        throw;
    return r;
}

// Locks the company row (a second workstation changing it waits here) and
// tells whether it is still there.
bool holdCompany(Database& db, qint64 vid)
{
    // Setting the column to itself changes no data but takes the row's lock, and a count of 0
    // means the row is gone. It has to run inside a Transaction, or the lock would not last
    // through the tests and writes that follow.
    return db.exec(QStringLiteral("UPDATE MKTVendors SET ComOwner = ComOwner WHERE VID = ?"), {vid}) > 0;
}

}  // namespace

// The order is a contract. Position i goes into column i of companyEntryColumns, checkCompanyEntry
// names fields by these positions, and the saves trim positions 0 and 1 as the two names. A field
// added in the middle shifts them all.
QStringList CompanyFields::entryTexts() const
{
    return {regName, shortName, addr1, addr11, post1, country1, city1, addr2, addr22,
            post2,   country2,  city2, phone, fax,   email,    web,   businessType};
}

const QStringList& companyEntryColumns()
{
    static const QStringList c = {"IDName",  "FullName", "Addr1",    "Addr11", "Post1", "Country1",
                                  "City1",   "Addr2",    "Addr22",   "Post2",  "Country2", "City2",
                                  "Phone",   "Fax",      "Email",    "Web",    "BusinessType"};
    return c;
}

// The 17 entry columns come first and keep their positions; ComOwner, Service and VAT follow as
// 17, 18 and 19.
const QStringList& companyListColumns()
{
    static const QStringList c = companyEntryColumns() + QStringList{"ComOwner", "Service", "VAT"};
    return c;
}

// Stops at the first blank field in the order of the rules. With the postal code (4) and the local
// first address (7) both blank, field 7 is reported, because its rule stands earlier. A field of
// blanks only counts as missing.
EntryCheck checkCompanyEntry(const CompanyFields& c)
{
    struct Rule {
        int field;
        const char* message;
    };
    // In the order Save tests them (not the order of the columns).
    static const Rule rules[] = {
        {0, "Plase insert company reigstration name"},
        {1, "Insert company name"},
        {2, "Plase insert Registration First Address"},
        {3, "Plase insert Registration Second Address"},
        {7, "Plase insert local First Address"},
        {8, "Plase insert local Second Address"},
        {4, "Plase insert postal code"},
        {9, "plase insert local postal code"},
        {5, "plase select your register country"},
        {10, "plase select your local country"},
        {6, "plase select your register city"},
        {11, "plase select your local city"},
        {12, "plase insert phone number"},
        {13, "insert fax number"},
        {14, "insert Email address"},
        {15, "insert web address"},
    };
    const QStringList texts = c.entryTexts();
    EntryCheck r;
    for (const Rule& rule : rules) {
        if (texts[rule.field].trimmed().isEmpty()) {
            r.kind = EntryCheck::Missing;
            r.field = rule.field;
            r.message = QString::fromLatin1(rule.message);
            return r;
        }
    }
    // Reached only when the other 16 fields are filled. It has a kind of its own and sets no
    // message, so the caller has to treat it apart from Missing.
    if (c.businessType.trimmed().isEmpty()) {
        r.kind = EntryCheck::BlankBusinessType;
        r.field = 16;
    }
    return r;
}

// An empty text means there is nothing to report, as after a successful save or update.
QString companyMessage(const CompanyResult& r, const QString& shortName)
{
    switch (r.kind) {
    case CompanyResult::Saved:
    case CompanyResult::Updated: return {};
    case CompanyResult::DuplicateRegName: return QStringLiteral("This company already exists...!!!");
    case CompanyResult::DuplicateShortName:
        return QStringLiteral("Company name (") + shortName.trimmed().toUpper() + QStringLiteral(") already exist ...!!!");
    case CompanyResult::NotOwner: return QStringLiteral("You can't update this company information...!!!");
    case CompanyResult::Vanished: return QStringLiteral("This company is no longer in the company list ...!!!");
    case CompanyResult::BadNumber:
        // The refusal from percentValue names the box at fault, so it goes before the general
        // text.
        if (!r.refusal.isEmpty())
            return r.refusal;
        return QStringLiteral("The company's Service and VAT must be numbers from 0 to 100 ...!!!");
    }
    return {};
}

// Returns a reference to the one shared function, so a caller can set it by assignment. When set,
// it runs in each attempt between the duplicate tests and the write, the gap in which another
// workstation can save the same name. It is empty at first, and the callers test for that.
std::function<void()>& afterCompanyCheckedHook()
{
    static std::function<void()> hook;
    return hook;
}

// A blank box counts as 0 and is accepted. A value outside the range, such as 150, puts its reason
// in refusal and leaves value untouched, so value may be used only when this returns true.
bool percentValue(const QString& box, const QString& text, Money& value, QString& refusal)
{
    const NumberRange range = NumberRange::from(Money(), Money::fromTaka(100), Money::kDecimals);
    if (text.trimmed().isEmpty()) {
        value = Money();
        return true;
    }
    const std::optional<Money> v = Money::parseTyped(text, range);
    if (!v) {
        refusal = numberRefusal(box, range);
        return false;
    }
    value = *v;
    return true;
}

CompanyResult saveCompany(Database& db, const CompanyFields& c, const QString& userId)
{
    CompanyResult r;
    Money service, vat;
    // Read before the transaction opens, so a bad number takes no lock. The test stops at the
    // first refused box, and refusal then speaks of that one.
    if (!percentValue(QStringLiteral("Service"), c.service, service, r.refusal)
        || !percentValue(QStringLiteral("VAT"), c.vat, vat, r.refusal)) {
        r.kind = CompanyResult::BadNumber;
        return r;
    }
    // The names are the company's keys: stored without blanks around them,
    // so that the test and the unique keys agree.
    QStringList texts = c.entryTexts();
    texts[0] = texts[0].trimmed();
    texts[1] = texts[1].trimmed();
    const QString reg = texts[0], shortName = texts[1];
    try {
        db.retrying([&] {
            // The block may run more than once, so each attempt starts from a fresh result and
            // keeps nothing of a failed one.
            r = CompanyResult{};
            Transaction t(db);
            businessDateForSave(db, clerkContext().businessDate);  // the audit row's day, before any other lock
            if (regNameTaken(db, reg, 0)) {
                r.kind = CompanyResult::DuplicateRegName;
                return;
            }
            if (shortNameTakenBy(db, shortName, 0)) {
                r.kind = CompanyResult::DuplicateShortName;
                return;
            }
            if (afterCompanyCheckedHook())
                afterCompanyCheckedHook()();
            QStringList cols = companyEntryColumns();
            cols << QStringLiteral("ComOwner") << QStringLiteral("UserId") << QStringLiteral("Service")
                 << QStringLiteral("VAT");
            Params values;
            for (const QString& s : texts)
                values << s;
            // The order must match the columns added above: the 17 texts, then owner, user,
            // Service and VAT, which makes 21 values for 21 question marks.
            values << c.owner << userId << service.toSql() << vat.toSql();
            QStringList marks(cols.size(), QStringLiteral("?"));
            db.exec(QStringLiteral("INSERT INTO MKTVendors(") + cols.join(QLatin1Char(',')) + QStringLiteral(") VALUES(")
                        + marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                    values);
            // The new VID is read back by the register name, which the test above found unused and
            // the unique key keeps single.
            r.vid = qRound64(variantNumber(db.scalar(QStringLiteral("SELECT VID FROM MKTVendors WHERE IDName = ?"), {reg})));
            // Written before the commit, so the company and its audit row are stored together or
            // not at all.
            writeMarketingAudit(db, QStringLiteral("Add a Company"), QStringLiteral("Company Name: ") + shortName);
            t.commit();
            r.kind = CompanyResult::Saved;
        });
    } catch (const DbError& e) {
        return duplicateAfterFailure(db, e, reg, shortName, 0);
    }
    return r;
}

// Changes the 17 entry fields of a company, and only for its reference user. The owner, Service
// and VAT in c are not written here; changeReference handles those.
CompanyResult updateCompany(Database& db, qint64 vid, const CompanyFields& c, const QString& userId)
{
    CompanyResult r;
    QStringList texts = c.entryTexts();
    texts[0] = texts[0].trimmed();
    texts[1] = texts[1].trimmed();
    const QString reg = texts[0], shortName = texts[1];
    try {
        db.retrying([&] {
            r = CompanyResult{};
            r.vid = vid;
            Transaction t(db);
            businessDateForSave(db, clerkContext().businessDate);  // the audit row's day, before any other lock
            // The lock comes before the owner and the old name are read, so neither can change
            // between the tests and the write.
            if (!holdCompany(db, vid)) {
                r.kind = CompanyResult::Vanished;
                return;
            }
            const RecordSet row =
                db.query(QStringLiteral("SELECT FullName, ComOwner FROM MKTVendors WHERE VID = ?"), {vid});
            // Ownership is judged by the row as it is now, not by what the window showed when the
            // company was loaded.
            if (sameUser(row.text("ComOwner")) != sameUser(userId)) {
                r.kind = CompanyResult::NotOwner;
                return;
            }
            if (regNameTaken(db, reg, vid)) {
                r.kind = CompanyResult::DuplicateRegName;
                return;
            }
            if (shortNameTakenBy(db, shortName, vid)) {
                r.kind = CompanyResult::DuplicateShortName;
                return;
            }
            if (afterCompanyCheckedHook())
                afterCompanyCheckedHook()();
            QStringList sets;
            Params values;
            // Builds "IDName = ?, FullName = ?, ..." with the values in the same order; the VID
            // follows last, for the WHERE.
            for (int i = 0; i < texts.size(); ++i) {
                sets << companyEntryColumns()[i] + QStringLiteral(" = ?");
                values << texts[i];
            }
            values << vid;
            db.exec(QStringLiteral("UPDATE MKTVendors SET ") + sets.join(QStringLiteral(", "))
                        + QStringLiteral(" WHERE VID = ?"),
                    values);
            // The stays follow the company's new short name; the old one is
            // the name the row had, whatever the window showed before.
            const QString oldName = row.text("FullName");
            // A blank old name is skipped, or stays with a blank company name would all be given
            // this company's. The old name is compared and matched as stored, untrimmed.
            // renamedStays adds up the rows of the three tables: 2, 0 and 5 give 7.
            if (!oldName.trimmed().isEmpty() && oldName != shortName) {
                for (const char* stays : {"Master", "MasterSub", "PreviousGuest"})
                    r.renamedStays += db.exec(QStringLiteral("UPDATE %1 SET nameco = ? WHERE nameco = ?")
                                                  .arg(QString::fromLatin1(stays)),
                                              {shortName, oldName});
            }
            writeMarketingAudit(db, QStringLiteral("Update a Company"), QStringLiteral("Company Name: ") + shortName);
            t.commit();
            r.kind = CompanyResult::Updated;
        });
    } catch (const DbError& e) {
        // duplicateAfterFailure starts a new result, so the VID has to be put back for the caller.
        CompanyResult d = duplicateAfterFailure(db, e, reg, shortName, vid);
        d.vid = vid;
        return d;
    }
    return r;
}

// Finds by the beginning of the name: "AB" searches for "AB%", and an empty text puts no limit on
// the name. VID settles the order of equal names.
RecordSet findCompanies(Database& db, const QString& text)
{
    return db.query(kSelectCompany + QStringLiteral(" WHERE FullName LIKE ? ORDER BY FullName, VID"),
                    {text + QLatin1Char('%')});
}

// Should several rows carry the name, the one with the lowest VID is taken.
qint64 companyIdByShortName(Database& db, const QString& shortName)
{
    return qRound64(variantNumber(
        db.scalar(QStringLiteral("SELECT VID FROM MKTVendors WHERE FullName = ? ORDER BY VID"), {shortName})));
}

bool shortNameTaken(Database& db, const QString& shortName)
{
    return db.exists(QStringLiteral("SELECT 1 FROM MKTVendors WHERE FullName = ?"), {shortName});
}

// Only a value that reads as exactly 1 gives the right; 0, 2 or no number gives 0.
int marketingRight(Database& db, const QString& userId)
{
    const QVariant mm = db.scalar(QStringLiteral("SELECT Mm FROM tblUser WHERE user_id = ?"), {userId.trimmed()});
    return LeadingNumber(variantText(mm)) == 1 ? 1 : 0;
}

QString companyOwner(Database& db, qint64 vid)
{
    return variantText(db.scalar(QStringLiteral("SELECT ComOwner FROM MKTVendors WHERE VID = ?"), {vid}));
}

bool isCompanyOwner(Database& db, qint64 vid, const QString& userId)
{
    // A blank user is refused before the comparison, since it would otherwise equal the blank
    // owner of a company that has none.
    if (vid <= 0 || userId.trimmed().isEmpty())
        return false;
    return sameUser(companyOwner(db, vid)) == sameUser(userId);
}

// Blank boxes have their own kinds. An unknown user, a wrong password and a user who is not the
// reference all return the same default kind, so the caller cannot tell which test failed.
IdentifyResult identifyReference(Database& db, const QString& reference, const QString& typedId,
                                 const QString& typedPassword)
{
    IdentifyResult r;
    if (typedId.isEmpty()) {
        r.kind = IdentifyResult::BlankId;
        return r;
    }
    if (typedPassword.isEmpty()) {
        r.kind = IdentifyResult::BlankPassword;
        return r;
    }
    const RecordSet user =
        db.query(QStringLiteral("SELECT user_id, password FROM tblUser WHERE user_id = ?"), {typedId.trimmed()});
    if (user.isEmpty() || !verifyPassword(typedPassword, user.text("password")))
        return r;
    // The id as typed must be the user the reference box shows: one typed
    // with a blank around it finds the user but is not the reference.
    if (reference.trimmed().isEmpty() || typedId.toUpper() != sameUser(reference))
        return r;
    r.kind = IdentifyResult::Identified;
    r.userId = user.text("user_id");
    return r;
}

// Takes one of three ways. With someone identified, the owner, Service and VAT are written; with
// nobody identified but a clerk holding the marketing right, the owner alone; otherwise nothing.
OverrideResult changeReference(Database& db, qint64 vid, const QString& owner, const QString& service,
                               const QString& vat, const QString& identifiedAs, const QString& userId)
{
    OverrideResult r;
    Money servicePct, vatPct;
    // The percentages are read only when someone is identified, because the other ways do not
    // store them; a bad number is then no reason to refuse.
    if (!identifiedAs.isEmpty()
        && (!percentValue(QStringLiteral("Service"), service, servicePct, r.refusal)
            || !percentValue(QStringLiteral("VAT"), vat, vatPct, r.refusal))) {
        r.kind = OverrideResult::BadNumber;
        return r;
    }
    const bool marketingUser = identifiedAs.isEmpty() && marketingRight(db, userId) == 1;
    db.retrying([&] {
        r = OverrideResult{};
        Transaction t(db);
        businessDateForSave(db, clerkContext().businessDate);  // the audit row's day, before any other lock
        if (!holdCompany(db, vid)) {
            r.kind = OverrideResult::Vanished;
            return;
        }
        // Tested again under the row's lock, because the reference may have changed since the
        // password was given.
        if (!identifiedAs.isEmpty()) {
            // The one identified must still be the reference user now, unless
            // the clerk has the marketing right and so chose the reference.
            if (sameUser(companyOwner(db, vid)) != sameUser(identifiedAs) && marketingRight(db, userId) != 1) {
                r.kind = OverrideResult::NotOwner;
                return;
            }
            db.exec(QStringLiteral("UPDATE MKTVendors SET ComOwner = ?, Service = ?, VAT = ? WHERE VID = ?"),
                    {owner.trimmed(), servicePct.toSql(), vatPct.toSql(), vid});
            r.kind = OverrideResult::Changed;
        } else if (marketingUser) {
            db.exec(QStringLiteral("UPDATE MKTVendors SET ComOwner = ? WHERE VID = ?"), {owner.trimmed(), vid});
            r.kind = OverrideResult::OwnerChanged;
        } else {
            r.kind = OverrideResult::Unchanged;
            return;
        }
        // Only the two ways that wrote something get here; the refusals and Unchanged have
        // returned already.
        t.commit();
    });
    return r;
}

}  // namespace hotel::sales
