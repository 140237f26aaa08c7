#include "salesfixture.h"

#include "core/businessdate.h"
#include "sales/companies.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using namespace hotel;
using namespace hotel::sales;

class Companies : public SalesTest {
protected:
    void TearDown() override
    {
        afterCompanyCheckedHook() = nullptr;
        SalesTest::TearDown();
    }
    static CompanyFields filled(const QString& reg, const QString& shortName)
    {
        CompanyFields c;
        c.regName = reg;
        c.shortName = shortName;
        c.addr1 = "HOUSE 1";
        c.addr11 = "ROAD 2";
        c.post1 = "1212";
        c.country1 = "BANGLADESH";
        c.city1 = "DHAKA";
        c.addr2 = "N/A";
        c.addr22 = "N/A";
        c.post2 = "N/A";
        c.country2 = "N/A";
        c.city2 = "N/A";
        c.phone = "0171";
        c.fax = "N/A";
        c.email = "info@acme.com";
        c.web = "N/A";
        c.businessType = "BANK";
        c.owner = "RAHIM";
        c.service = "10";
        c.vat = "15";
        return c;
    }
};

// The Save table: the first empty field in the table's order, blanks counting
// as empty; a blank type of business asks for "null" and says nothing.
TEST_F(Companies, SaveTestsTheFieldsInTheTablesOrder)
{
    struct Case {
        const char* emptied;
        std::function<void(CompanyFields&)> empty;
        EntryCheck::Kind kind;
        const char* message;
    };
    const Case cases[] = {
        {"everything", [](CompanyFields& c) { c = CompanyFields{}; }, EntryCheck::Missing,
         "Plase insert company reigstration name"},
        {"short name", [](CompanyFields& c) { c.shortName = "   "; }, EntryCheck::Missing, "Insert company name"},
        {"both local lines and the register post code",
         [](CompanyFields& c) {
             c.addr2.clear();
             c.addr22.clear();
             c.post1.clear();
         },
         EntryCheck::Missing, "Plase insert local First Address"},
        {"register post code and country",
         [](CompanyFields& c) {
             c.post1.clear();
             c.country1.clear();
         },
         EntryCheck::Missing, "Plase insert postal code"},
        {"local post code", [](CompanyFields& c) { c.post2.clear(); }, EntryCheck::Missing,
         "plase insert local postal code"},
        {"local country and register city",
         [](CompanyFields& c) {
             c.country2.clear();
             c.city1.clear();
         },
         EntryCheck::Missing, "plase select your local country"},
        {"local city", [](CompanyFields& c) { c.city2.clear(); }, EntryCheck::Missing, "plase select your local city"},
        {"web", [](CompanyFields& c) { c.web.clear(); }, EntryCheck::Missing, "insert web address"},
        {"type of business", [](CompanyFields& c) { c.businessType = " "; }, EntryCheck::BlankBusinessType, ""},
        {"nothing", [](CompanyFields&) {}, EntryCheck::Ok, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.emptied);
        CompanyFields f = filled("ACME LIMITED", "ACME");
        c.empty(f);
        const EntryCheck r = checkCompanyEntry(f);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.message, QString(c.message));
    }
}

TEST_F(Companies, ASavedCompanyIsItsCreatorsWithTheAuditRow)
{
    CompanyFields c = filled("  ACME LIMITED ", " ACME ");
    c.addr1 = " HOUSE 1 ";
    const CompanyResult r = saveCompany(database(), c, "RAHIM");
    ASSERT_EQ(r.kind, CompanyResult::Saved);
    RecordSet row = database().query("SELECT * FROM MKTVendors WHERE VID = ?", {r.vid});
    ASSERT_EQ(row.rowCount(), 1);
    // The names are keys and stored trimmed; the other texts as they stand.
    EXPECT_EQ(row.text("IDName"), "ACME LIMITED");
    EXPECT_EQ(row.text("FullName"), "ACME");
    EXPECT_EQ(row.text("Addr1"), " HOUSE 1 ");
    EXPECT_EQ(row.text("ComOwner"), "RAHIM");
    EXPECT_EQ(row.text("UserId"), "RAHIM");
    EXPECT_EQ(row.number("Service"), 10);
    EXPECT_EQ(row.number("VAT"), 15);
    RecordSet audit = database().query("SELECT fldDetails, fldAction, fldWhat, fldUser FROM tblAudit");
    ASSERT_EQ(audit.rowCount(), 1);
    EXPECT_EQ(audit.text(0), "Marketing Form");
    EXPECT_EQ(audit.text(1), "Add a Company");
    EXPECT_EQ(audit.text(2), "Company Name: ACME");
    EXPECT_EQ(audit.text(3), "RAHIM");
}

TEST_F(Companies, ARegisterOrShortNameInUseIsRefusedAndNothingIsWritten)
{
    addCompany("ACME LIMITED", "ACME");
    struct Case {
        const char* reg;
        const char* shortName;
        CompanyResult::Kind kind;
        const char* message;
    };
    const Case cases[] = {
        {"ACME LIMITED ", "NEWCO", CompanyResult::DuplicateRegName, "This company already exists...!!!"},
        {"acme limited", "NEWCO", CompanyResult::DuplicateRegName, "This company already exists...!!!"},
        {"NEW COMPANY", "acme", CompanyResult::DuplicateShortName, "Company name (ACME) already exist ...!!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reg);
        const CompanyResult r = saveCompany(database(), filled(c.reg, c.shortName), "RAHIM");
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(companyMessage(r, c.shortName), c.message);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM MKTVendors"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
}

// The two boxes are read whole: text that only begins with a number is no
// percentage, and the refusal names the box.
TEST_F(Companies, AServiceOrVatThatIsNoPercentageIsRefusedNamingTheBox)
{
    struct Case {
        const char* service;
        const char* vat;
        const char* message;
    } cases[] = {
        {"10", "150", "VAT must be a number from 0 to 100 ...!!!"},
        {"10", "-1", "VAT must be a number from 0 to 100 ...!!!"},
        {"abc", "15", "Service must be a number from 0 to 100 ...!!!"},
        {"12abc", "15", "Service must be a number from 0 to 100 ...!!!"},
        {"1e1", "15", "Service must be a number from 0 to 100 ...!!!"},
        {"10", "7.5%", "VAT must be a number from 0 to 100 ...!!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.service) + " / " + c.vat);
        CompanyFields f = filled("ACME LIMITED", "ACME");
        f.service = c.service;
        f.vat = c.vat;
        const CompanyResult r = saveCompany(database(), f, "RAHIM");
        EXPECT_EQ(r.kind, CompanyResult::BadNumber);
        EXPECT_EQ(companyMessage(r, "ACME"), c.message);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM MKTVendors"), 0);
    CompanyFields f = filled("ACME LIMITED", "ACME");
    f.service = " 12.5 ";
    f.vat = "";
    ASSERT_EQ(saveCompany(database(), f, "RAHIM").kind, CompanyResult::Saved);
    RecordSet rs = database().query("SELECT Service, VAT FROM MKTVendors");
    EXPECT_EQ(Money::fromSql(rs.value("Service")), Money::fromPoisa(1250));
    EXPECT_EQ(Money::fromSql(rs.value("VAT")), Money());
}

// The register name is tested inside the save; a workstation that tested it
// at the same moment as another finds it taken by the unique key and is told
// so, as if its test had found it.
TEST_F(Companies, TwoWorkstationsSavingOneRegisterNameGiveOneCompany)
{
    std::atomic<bool> firstChecked{false};
    afterCompanyCheckedHook() = [&] {
        if (firstChecked.exchange(true))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    };
    CompanyResult r1, r2;
    std::thread other([&] {
        while (!firstChecked.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        try {
            auto second = Database::open(settings());
            r2 = saveCompany(*second, filled("ACME LIMITED", "ACME 2"), "KARIM");
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    r1 = saveCompany(database(), filled("ACME LIMITED", "ACME"), "RAHIM");
    other.join();
    // Which one wins depends on the database: SQLite queues the second save
    // before its test, PostgreSQL lets it test and refuses the later insert.
    const CompanyResult& loser = r1.kind == CompanyResult::Saved ? r2 : r1;
    EXPECT_TRUE(r1.kind == CompanyResult::Saved || r2.kind == CompanyResult::Saved);
    EXPECT_EQ(loser.kind, CompanyResult::DuplicateRegName);
    EXPECT_EQ(companyMessage(loser, "ACME 2"), "This company already exists...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM MKTVendors"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 1);
}

// Another workstation has closed the day this one still shows: the save and
// the update are refused with the closed day's own refusal (which moves the
// workstation on to the open day), not a database error, and write nothing.
TEST_F(Companies, ASaveOrUpdateOnAClosedDayIsRefusedAsTheClosedDay)
{
    const qint64 vid = addCompany("ACME LIMITED", "ACME");
    database().exec("UPDATE tblDate SET SDATE = ?", {QDate(2024, 3, 16)});
    const std::pair<const char*, std::function<CompanyResult()>> saves[] = {
        {"a new company", [&] { return saveCompany(database(), filled("OTHER LIMITED", "OTHER"), "RAHIM"); }},
        {"an update", [&] { return updateCompany(database(), vid, filled("ACME LIMITED", "ACME BD"), "RAHIM"); }},
    };
    for (const auto& [what, save] : saves) {
        SCOPED_TRACE(what);
        try {
            save();
            ADD_FAILURE() << "saved on a closed day";
        } catch (const DayClosedError& e) {
            // The open day, which the workstation moves on to.
            EXPECT_EQ(e.businessDate(), QDate(2024, 3, 16));
        }
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM MKTVendors"), 1);
    EXPECT_EQ(text("SELECT FullName FROM MKTVendors WHERE VID = ?", {vid}), "ACME");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
}

TEST_F(Companies, ARenameFollowsTheStaysFromTheStoredNameAndTouchesNoOther)
{
    const qint64 vid = addCompany("ACME LIMITED", "ACME");
    addCompany("OTHER LIMITED", "OTHER");
    addStay("C1", "ACME");
    addStay("C2", "OTHER");
    addStay("C3", "");
    const CompanyResult r = updateCompany(database(), vid, filled("ACME LIMITED", "ACME BD"), "rahim");
    ASSERT_EQ(r.kind, CompanyResult::Updated);
    EXPECT_EQ(r.renamedStays, 3);
    EXPECT_EQ(staysOf("ACME BD"), 3);
    EXPECT_EQ(staysOf("ACME"), 0);
    EXPECT_EQ(staysOf("OTHER"), 3);
    EXPECT_EQ(staysOf(""), 3);
    EXPECT_EQ(text("SELECT FullName FROM MKTVendors WHERE VID = ?", {vid}), "ACME BD");
    RecordSet audit = database().query("SELECT fldAction, fldWhat FROM tblAudit");
    ASSERT_EQ(audit.rowCount(), 1);
    EXPECT_EQ(audit.text(0), "Update a Company");
    EXPECT_EQ(audit.text(1), "Company Name: ACME BD");
}

TEST_F(Companies, AnUpdateKeepingTheNameRenamesNothingAndKeepsOwnerAndPercentages)
{
    const qint64 vid = addCompany("ACME LIMITED", "ACME");
    addStay("C1", "ACME");
    CompanyFields c = filled("ACME LIMITED", "ACME");
    c.phone = "0199";
    c.owner = "KARIM";
    c.service = "99";
    const CompanyResult r = updateCompany(database(), vid, c, "RAHIM");
    ASSERT_EQ(r.kind, CompanyResult::Updated);
    EXPECT_EQ(r.renamedStays, 0);
    RecordSet row = database().query("SELECT Phone, ComOwner, Service FROM MKTVendors WHERE VID = ?", {vid});
    EXPECT_EQ(row.text(0), "0199");
    EXPECT_EQ(row.text(1), "RAHIM");
    EXPECT_EQ(row.number(2), 10);
}

// Only the stored reference user may update, whatever the window shows in
// its reference box; a name another company holds is refused by the key.
TEST_F(Companies, AnUpdateIsRefusedToAnyoneButTheStoredReferenceUser)
{
    const qint64 vid = addCompany("ACME LIMITED", "ACME", "KARIM");
    addCompany("OTHER LIMITED", "OTHER");
    addStay("C1", "ACME");
    CompanyFields c = filled("ACME LIMITED", "ACME BD");
    c.owner = "RAHIM";  // the box says so, the row does not
    EXPECT_EQ(updateCompany(database(), vid, c, "RAHIM").kind, CompanyResult::NotOwner);
    EXPECT_EQ(staysOf("ACME"), 3);
    database().exec("UPDATE MKTVendors SET ComOwner = 'RAHIM' WHERE VID = ?", {vid});
    EXPECT_EQ(updateCompany(database(), vid, filled("OTHER LIMITED", "ACME"), "RAHIM").kind,
              CompanyResult::DuplicateRegName);
    EXPECT_EQ(updateCompany(database(), vid, filled("ACME LIMITED", "OTHER"), "RAHIM").kind,
              CompanyResult::DuplicateShortName);
    EXPECT_EQ(updateCompany(database(), 999, filled("ACME LIMITED", "ACME"), "RAHIM").kind, CompanyResult::Vanished);
    EXPECT_EQ(text("SELECT FullName FROM MKTVendors WHERE VID = ?", {vid}), "ACME");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
}

TEST_F(Companies, TheSearchFindsShortNamesByTheirBeginning)
{
    addCompany("B LIMITED", "BETA");
    addCompany("A LIMITED", "ALPHA");
    addCompany("A2 LIMITED", "ALPHABET");
    database().exec("UPDATE MKTVendors SET Fax = NULL WHERE FullName = 'ALPHA'");
    RecordSet rs = findCompanies(database(), "alp");
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.text("FullName"), "ALPHA");
    EXPECT_EQ(rs.text("Fax"), "");  // a NULL column reads as empty
    EXPECT_EQ(findCompanies(database(), "").rowCount(), 3);
    EXPECT_EQ(findCompanies(database(), "LIMITED").rowCount(), 0);
    EXPECT_EQ(rs.columns().mid(1).join(',').toLower(), companyListColumns().join(',').toLower());
}

// ---- the reference override

TEST_F(Companies, TheReferenceIsIdentifiedByTheStoredPasswordHash)
{
    addUser("KARIM", "secret", "User");
    addUser("SALAM", "o'neil", "User");
    // The reference box shows the company's reference user.
    const QString shown = "KARIM";
    struct Case {
        const char* id;
        const char* pw;
        IdentifyResult::Kind kind;
    };
    const Case cases[] = {
        {"", "secret", IdentifyResult::BlankId},
        {"KARIM", "", IdentifyResult::BlankPassword},
        {"karim", "secret", IdentifyResult::Identified},
        {"KARIM", "wrong", IdentifyResult::Refused},
        {"KARIM ", "secret", IdentifyResult::Refused},  // finds the user, is not the reference
        {"RAHIM", "pw", IdentifyResult::Refused},       // a user, not the reference
        {"SALAM", "o'neil", IdentifyResult::Refused},
        {"NOBODY", "x", IdentifyResult::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + "/" + c.pw);
        EXPECT_EQ(identifyReference(database(), shown, c.id, c.pw).kind, c.kind);
    }
    // An empty reference box identifies nobody; one showing SALAM (chosen by
    // a user with the marketing right) identifies SALAM, not KARIM.
    EXPECT_EQ(identifyReference(database(), "", "KARIM", "secret").kind, IdentifyResult::Refused);
    EXPECT_EQ(identifyReference(database(), "SALAM", "KARIM", "secret").kind, IdentifyResult::Refused);
    const IdentifyResult salam = identifyReference(database(), "salam", "SALAM", "o'neil");
    EXPECT_EQ(salam.kind, IdentifyResult::Identified);
    EXPECT_EQ(salam.userId, "SALAM");
}

TEST_F(Companies, ChangeNowWritesAllThreeOnlyForTheIdentifiedReference)
{
    addUser("KARIM", "secret", "User");
    addUser("BOSS", "pw", "User", {{"Mm", "1"}});
    const qint64 vid = addCompany("ACME LIMITED", "ACME", "KARIM");
    auto row = [&] {
        RecordSet rs = database().query("SELECT ComOwner, Service, VAT FROM MKTVendors WHERE VID = ?", {vid});
        return QString("%1 %2 %3").arg(rs.text(0)).arg(rs.number(1)).arg(rs.number(2));
    };
    // Not identified, no marketing right: nothing written, and no refusal.
    EXPECT_EQ(changeReference(database(), vid, "RAHIM", "5", "5", "", "RAHIM").kind, OverrideResult::Unchanged);
    EXPECT_EQ(row(), "KARIM 10 15");
    // The marketing right hands the company over, the percentages stay.
    EXPECT_EQ(changeReference(database(), vid, "RAHIM", "5", "5", "", "BOSS").kind, OverrideResult::OwnerChanged);
    EXPECT_EQ(row(), "RAHIM 10 15");
    // Identified as KARIM, who is no longer the reference: refused.
    EXPECT_EQ(changeReference(database(), vid, "KARIM", "5", "5", "KARIM", "KARIM").kind, OverrideResult::NotOwner);
    EXPECT_EQ(row(), "RAHIM 10 15");
    // The reference user identified: all three.
    EXPECT_EQ(changeReference(database(), vid, "KARIM", "7.5", "5", "RAHIM", "RAHIM").kind, OverrideResult::Changed);
    EXPECT_EQ(row(), "KARIM 7.5 5");
    EXPECT_EQ(changeReference(database(), vid, "KARIM", "101", "5", "KARIM", "KARIM").kind, OverrideResult::BadNumber);
    const OverrideResult typed = changeReference(database(), vid, "KARIM", "7.5", "12abc", "KARIM", "KARIM");
    EXPECT_EQ(typed.kind, OverrideResult::BadNumber);
    EXPECT_EQ(typed.refusal, "VAT must be a number from 0 to 100 ...!!!");
    EXPECT_EQ(changeReference(database(), 999, "KARIM", "1", "1", "KARIM", "KARIM").kind, OverrideResult::Vanished);
    EXPECT_EQ(row(), "KARIM 7.5 5");
    // A user with the marketing right who chose himself as the reference and
    // identified as himself writes all three.
    EXPECT_EQ(changeReference(database(), vid, "BOSS", "8", "6", "BOSS", "BOSS").kind, OverrideResult::Changed);
    EXPECT_EQ(row(), "BOSS 8 6");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
}
