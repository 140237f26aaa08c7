/*
 * Checks how contact persons and company offers are saved, updated and listed, by calling the
 * sales functions on the fixture's database. Each test seeds companies, contacts or offers, makes
 * the call, then compares the returned kind or list and, where data could change, the stored rows.
 * The two fixture classes build the input, so a test spells out just the fields it varies. Audit
 * rows are counted as well: a save leaves tblAudit empty, a successful update adds one row, and a
 * refused update adds none.
 */
#include "salesfixture.h"

#include "core/password.h"
#include "sales/contacts.h"
#include "sales/offers.h"

using namespace hotel;
using namespace hotel::sales;

class Contacts : public SalesTest {
protected:
    static ContactFields person(const QString& name, const QString& mobile)
    {
        // The blanks around the e-mail are deliberate: they show that a save stores the text as
        // typed, while an update trims it.
        return {name, "MANAGER", mobile, "N/A", " a@b.c ", QDate(1980, 5, 6)};
    }
};

TEST_F(Contacts, AContactIsAddedToTheCompanyOfTheShortNameWithoutAnAuditRow)
{
    const qint64 vid = addCompany("ACME LIMITED", "ACME");
    const ContactResult r = saveContact(database(), person("KAMAL", " 0171 "), "ACME LIMITED", "ACME");
    ASSERT_EQ(r.kind, ContactResult::Saved);
    RecordSet rs = database().query("SELECT * FROM MKTVendorsContactPerson WHERE ID = ?", {r.id});
    EXPECT_EQ(rs.text("Name"), "KAMAL");
    EXPECT_EQ(rs.text("Mobile"), " 0171 ");  // as typed
    EXPECT_EQ(rs.text("Email"), " a@b.c ");
    EXPECT_EQ(rs.date("DOB"), QDate(1980, 5, 6));
    EXPECT_EQ(rs.integer("VID"), vid);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
}

TEST_F(Contacts, SaveIsRefusedWithoutACompanyAndForAMobileAnyContactHas)
{
    // These four contacts belong to a company other than the one saved to below, so each duplicate
    // found proves that the mobile test spans all companies.
    const qint64 other = addCompany("OTHER LIMITED", "OTHER");
    addContact(other, "JAMAL", "CEO", "0171");
    // A stored "N/A" makes the next "N/A" a duplicate: the placeholder gets no exemption from the
    // mobile test.
    addContact(other, "NOBODY", "CEO", "N/A");
    addContact(other, "KAMRUL", "CFO", "0172 ");
    addContact(other, "SHAMIM", "CTO", " 0173");
    addCompany("ACME LIMITED", "ACME");
    struct Case {
        const char* what;
        const char* reg;
        const char* shortName;
        const char* mobile;
        ContactResult::Kind kind;
        const char* message;
    };
    // Register name and short name are both needed: the first case leaves out one, the second
    // gives a short name that matches no company. The mobile cases put the blank on the typed side
    // ("0171 " against "0171") or on the stored side ("0172" against "0172 ").
    const Case cases[] = {
        {"no register name", "", "ACME", "0199", ContactResult::NoCompany,
         "First insert Company Register name and then Add Contact person"},
        {"a short name of no company", "ACME LIMITED", "ACME BD", "0199", ContactResult::NoCompany,
         "First insert Company Register name and then Add Contact person"},
        {"a mobile another company's contact has", "ACME LIMITED", "ACME", "0171 ", ContactResult::DuplicateMobile,
         "Duplicate contact person (Mobile # 0171 )...!!!"},
        {"N/A as mobile", "ACME LIMITED", "ACME", "N/A", ContactResult::DuplicateMobile,
         "Duplicate contact person (Mobile # N/A)...!!!"},
        {"a mobile stored with a blank after it", "ACME LIMITED", "ACME", "0172", ContactResult::DuplicateMobile,
         "Duplicate contact person (Mobile # 0172)...!!!"},
        // The typed number is tested trimmed: one stored with a blank in
        // front is the same number, not a second contact's.
        {"a mobile stored with a blank before it", "ACME LIMITED", "ACME", "0173", ContactResult::DuplicateMobile,
         "Duplicate contact person (Mobile # 0173)...!!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ContactFields f = person("KAMAL", c.mobile);
        const ContactResult r = saveContact(database(), f, c.reg, c.shortName);
        EXPECT_EQ(r.kind, c.kind);
        // The message quotes the mobile as typed, so "0171 " keeps its blank before the closing
        // bracket although the comparison ignored it.
        EXPECT_EQ(contactMessage(r, f), c.message);
    }
    // Just the four seeded contacts remain, so none of the refused saves inserted a row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM MKTVendorsContactPerson"), 4);
}

TEST_F(Contacts, OnlyTheStoredReferenceUserOfTheContactsCompanyUpdatesIt)
{
    // The third argument is the company's reference user, which decides who may update its
    // contacts.
    const qint64 mine = addCompany("ACME LIMITED", "ACME", "RAHIM");
    const qint64 theirs = addCompany("OTHER LIMITED", "OTHER", "KARIM");
    const qint64 a = addContact(mine, "KAMAL", "CEO", "0171");
    const qint64 b = addContact(theirs, "JAMAL", "CEO", "0172");
    ContactFields f = person("KAMAL UDDIN", "0172");  // another contact's mobile: not refused here
    // The user name matches without regard to case: "rahim" passes for the stored "RAHIM".
    ASSERT_EQ(updateContact(database(), a, f, "rahim").kind, ContactResult::Updated);
    RecordSet rs = database().query("SELECT Name, Mobile, Email, VID FROM MKTVendorsContactPerson WHERE ID = ?", {a});
    EXPECT_EQ(rs.text(0), "KAMAL UDDIN");
    EXPECT_EQ(rs.text(1), "0172");
    EXPECT_EQ(rs.text(2), "a@b.c");  // the e-mail trimmed
    EXPECT_EQ(rs.integer(3), mine);
    RecordSet audit = database().query("SELECT fldDetails, fldAction, fldWhat FROM tblAudit");
    ASSERT_EQ(audit.rowCount(), 1);
    EXPECT_EQ(audit.text(1), "Update a Contact Person");
    EXPECT_EQ(audit.text(2), "Person Name: KAMAL UDDIN");

    // Three refusals kept apart: a contact of KARIM's company, an id of 0 meaning no contact was
    // chosen, and an id that no stored row has.
    EXPECT_EQ(updateContact(database(), b, f, "RAHIM").kind, ContactResult::NotOwner);
    EXPECT_EQ(updateContact(database(), 0, f, "RAHIM").kind, ContactResult::NoContact);
    EXPECT_EQ(updateContact(database(), 999, f, "RAHIM").kind, ContactResult::Vanished);
    EXPECT_EQ(text("SELECT Name FROM MKTVendorsContactPerson WHERE ID = ?", {b}), "JAMAL");
    // Still the one row of the successful update.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 1);
}

TEST_F(Contacts, TheSearchListsTheFirstCompanyWithContacts)
{
    addCompany("A LIMITED", "ACE");  // no contacts: never found
    const qint64 acme = addCompany("ACME LIMITED", "ACME");
    addContact(acme, "KAMAL", "CEO", "1");
    addContact(acme, "JAMAL", "GM", "2");
    // "AC" begins both ACE and ACME. ACE is passed over because it has no contacts, so the list
    // comes from ACME.
    ContactList l = listContacts(database(), "AC");
    EXPECT_TRUE(l.found);
    EXPECT_EQ(l.vid, acme);
    ASSERT_EQ(l.rows.rowCount(), 2);
    // KAMAL was added first and comes first, although JAMAL would lead in a list sorted by name.
    EXPECT_EQ(l.rows.text(0), "KAMAL");
    EXPECT_FALSE(listContacts(database(), "ACE").found);
    EXPECT_EQ(listContacts(database(), "ACE").rows.rowCount(), 0);
}

// ---- offers

class Offers : public SalesTest {
protected:
    static OfferFields offer(const QString& type, const QString& pct, const QString& amount)
    {
        // The From date comes first and lies after the To date, so each offer built here has a
        // reversed period that the code must accept.
        return {type, pct, amount, QDate(2024, 12, 31), QDate(2024, 1, 1), "CORPORATE"};
    }
};

TEST_F(Offers, OneOfferPerCompanyAndRoomType)
{
    const qint64 vid = addCompany("ACME LIMITED", "ACME");
    const OfferResult r = saveOffer(database(), "ACME", offer(" DELUXE ", "10", "10"));
    ASSERT_EQ(r.kind, OfferResult::Saved);
    RecordSet rs = database().query("SELECT SType, DisPct, DisAmount, FromDate, ToDate, VID FROM MKTDiscount");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text(0), "DELUXE");
    EXPECT_EQ(rs.number(1), 10);
    EXPECT_EQ(rs.date(3), QDate(2024, 12, 31));  // a reversed period is kept as entered
    EXPECT_EQ(rs.integer(5), vid);
    // The room type is compared trimmed and without regard to case, so "deluxe" collides with the
    // stored "DELUXE".
    EXPECT_EQ(saveOffer(database(), "ACME", offer("deluxe", "5", "5")).kind, OfferResult::DuplicateType);
    // A save needs the whole short name; the beginning "AC", enough for a search, finds no company
    // here.
    EXPECT_EQ(saveOffer(database(), "AC", offer("SUITE", "5", "5")).kind, OfferResult::NoCompany);
    EXPECT_EQ(offerMessage(OfferResult{OfferResult::NoCompany}), "Invalid data");
    EXPECT_EQ(saveOffer(database(), "ACME", offer("SUITE", "120", "5")).kind, OfferResult::BadNumber);
    // Text that merely starts with a number is refused, not read as 12.
    const OfferResult typed = saveOffer(database(), "ACME", offer("SUITE", "12abc", "5"));
    EXPECT_EQ(typed.kind, OfferResult::BadNumber);
    EXPECT_EQ(offerMessage(typed), "Discount must be a number from 0 to 100 ...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM MKTDiscount"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
    // The key holds against any writer, not only against this save's test.
    EXPECT_THROW(database().exec("INSERT INTO MKTDiscount(SType, VID) VALUES('DELUXE', ?)", {vid}), DbError);
}

TEST_F(Offers, AnUpdateTakesOnlyThePasswordTypedAtLogin)
{
    const qint64 vid = addCompany("ACME LIMITED", "ACME");
    const qint64 id = addOffer(vid, "DELUXE", 10, 10);
    // These texts go into the audit row as shown: 85 and 6800 appear nowhere else in the call, yet
    // the audit text must contain them.
    const OfferBoxes shown{"15", "15", "85", "6800"};
    // Changed in the user table after the login: the login's password still holds.
    database().exec("UPDATE tblUser SET password = ? WHERE user_id = 'RAHIM'", {hashPassword("new pw")});
    struct Typed {
        const char* why;
        QString typed, atLogin;
    };
    // Equality alone is not enough: an empty password is refused even when the login's was empty
    // too. Otherwise the match is exact, including case and trailing blanks.
    const Typed refused[] = {
        {"empty", "", "pw"},
        {"empty, also when the login's was", "", ""},
        {"the user table's new password", "new pw", "pw"},
        {"a blank after it", "pw ", "pw"},
        {"another case", "PW", "pw"},
    };
    for (const Typed& t : refused) {
        SCOPED_TRACE(t.why);
        EXPECT_EQ(updateOffer(database(), id, offer("DELUXE", "15", "15"), shown, "RAHIM", t.typed, t.atLogin).kind,
                  OfferResult::WrongPassword);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
    // The percentage is still the seeded 10, so no refused attempt reached the offer.
    EXPECT_EQ(variantNumber(database().scalar("SELECT DisPct FROM MKTDiscount WHERE DisID = ?", {id})), 10);
    ASSERT_EQ(updateOffer(database(), id, offer("DELUXE", "15", "15"), shown, "RAHIM", "pw", "pw").kind,
              OfferResult::Updated);
    EXPECT_EQ(variantNumber(database().scalar("SELECT DisPct FROM MKTDiscount WHERE DisID = ?", {id})), 15);
    RecordSet audit = database().query("SELECT fldDetails, fldAction, fldWhat FROM tblAudit");
    ASSERT_EQ(audit.rowCount(), 1);
    EXPECT_EQ(audit.text(0), "Marketing Form");
    EXPECT_EQ(audit.text(1), "Update a Company Offer, Service Name : DELUXE");
    EXPECT_EQ(audit.text(2), "Dis%: 15, Dis Amt: 15, New Rate: 85, BDT: 6800");
}

TEST_F(Offers, AnUpdateNeedsTheMarketingRightOrTheCompanysReference)
{
    // BOSS is not the reference of the company below, so the right granted here is all that
    // entitles this user.
    addUser("BOSS", "pw", "User", {{"Mm", "1"}});
    const qint64 theirs = addCompany("OTHER LIMITED", "OTHER", "KARIM");
    const qint64 id = addOffer(theirs, "DELUXE", 10, 10);
    // The second offer occupies SUITE, so that changing the first one to SUITE later collides. Its
    // amount is 5 percent of the SUITE rate 84.5, which is 4.225, rounded to 4.23.
    addOffer(theirs, "SUITE", 5, 4.23_tk);
    const OfferBoxes shown{"20", "20", "80", "6400"};
    // The typed password matches the login's, so the refusal can come only from the missing
    // entitlement.
    EXPECT_EQ(updateOffer(database(), id, offer("DELUXE", "20", "20"), shown, "RAHIM", "pw", "pw").kind,
              OfferResult::NotEntitled);
    EXPECT_FALSE(mayUpdateOffers(database(), theirs, "RAHIM"));
    EXPECT_TRUE(mayUpdateOffers(database(), theirs, "boss"));
    EXPECT_EQ(updateOffer(database(), id, offer("DELUXE", "20", "20"), shown, "BOSS", "pw", "pw").kind, OfferResult::Updated);
    // Another room type the company has an offer for: refused by the key.
    EXPECT_EQ(updateOffer(database(), id, offer("SUITE", "20", "20"), shown, "BOSS", "pw", "pw").kind,
              OfferResult::DuplicateType);
    EXPECT_EQ(updateOffer(database(), 999, offer("DELUXE", "20", "20"), shown, "BOSS", "pw", "pw").kind, OfferResult::Vanished);
    // One successful update, one audit row: the update refused by the key left none behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 1);
}

TEST_F(Offers, TheSearchListsTheOffersOfOneCompany)
{
    const qint64 a = addCompany("A LIMITED", "ACME");
    const qint64 b = addCompany("B LIMITED", "ACMEX");
    addOffer(a, "DELUXE", 10, 10);
    addOffer(b, "SUITE", 5, 4.23_tk);
    // "ACM" begins both short names, but the list holds the offers of ACME alone; ACMEX's SUITE
    // must not be mixed in.
    OfferList l = listOffers(database(), "ACM");
    ASSERT_TRUE(l.found);
    EXPECT_EQ(l.shortName, "ACME");
    ASSERT_EQ(l.rows.rowCount(), 1);
    EXPECT_EQ(l.rows.text(0), "DELUXE");
    EXPECT_FALSE(listOffers(database(), "Z").found);
    EXPECT_EQ(rackRate(database(), "SUITE").value(), *Money::parse("84.5"));
    // An unknown room type yields no value rather than a rate of zero, so callers must test before
    // reading it.
    EXPECT_FALSE(rackRate(database(), "NONE").has_value());
}
