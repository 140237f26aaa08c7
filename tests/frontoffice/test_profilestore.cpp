// The guest profile store: numbering, the six tables written and replaced in
// one transaction with the stays following, the load and the search.

#include "profilefixture.h"
#include "frontoffice/profilestore.h"

#include <thread>

using namespace hotel;
using namespace hotel::frontoffice;

// Adds nothing to ProfileTest; the tests below reach the database through it with database(),
// insertRow(), addStayRows() and count().
class ProfileStore : public ProfileTest {};

// A plain TEST without the fixture, since these functions work on their arguments alone and need
// no database.
TEST(ProfileRules, MembershipIdValidityAndCardAreStoredAsTheRulesSay)
{
    // One typed membership number: its four fields, the single text they are joined to, and the
    // whole number stored for each field.
    struct Case {
        std::array<QString, 4> id;
        QString joined;
        std::array<int, 4> parts;
    };
    // The joined text keeps leading zeros and the numbers lose them: "0012" adds "0012" to the
    // text but is stored as 12. Blanks around a field are dropped and an empty field adds nothing,
    // so " 12", "0", "" and "9 " join to "1209" while the empty one counts as 0.
    const Case cases[] = {
        {{"0012", "", "34", "5"}, "0012345", {12, 0, 34, 5}},
        {{" 12", "0", "", "9 "}, "1209", {12, 0, 0, 9}},
        {{"", "", "", ""}, "", {0, 0, 0, 0}},
        // No whole number (the window refuses these before saving): 0, not "12x"'s 12.
        {{"AB", "12x", "7", "0001"}, "AB12x70001", {0, 0, 7, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joined.toStdString());
        EXPECT_EQ(joinedMembershipId(c.id), c.joined);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(membershipPart(c.id[i]), c.parts[i]);
    }
    // The validity follows the same pattern: the month "07" keeps its zero in the joined "0726"
    // but becomes 7 as a number.
    EXPECT_EQ(joinedValidity({"07", "26"}), "0726");
    EXPECT_EQ(membershipPart("07"), 7);

    // Digits before the last four become stars and blanks stay where they were typed. An already
    // masked number comes out unchanged, so a loaded profile can be saved again without harm to
    // its card field. Texts such as "1234", "N/A" and the empty one pass through as they are.
    const std::pair<const char*, const char*> cards[] = {{"4111 1111 1111 1234", "**** **** **** 1234"},
                                                         {"4111111111111234", "************1234"},
                                                         {"************1234", "************1234"},
                                                         {"1234", "1234"},
                                                         {"N/A", "N/A"},
                                                         {"", ""}};
    for (const auto& [typed, stored] : cards)
        EXPECT_EQ(storedCardNumber(typed), stored) << typed;

    // Only the exact text "Male" gives "M". The comparison minds letter case and does not know its
    // own result: "male" and even "M" give "F", so the function must not be applied to a code
    // already converted.
    EXPECT_EQ(registrationSexCode("Male"), "M");
    for (const char* other : {"Female", "", "male", "M"})
        EXPECT_EQ(registrationSexCode(other), "F") << other;
}

// The second argument is the number the window already holds, with 0 for none. It decides between
// keeping that number and taking a new one.
TEST_F(ProfileStore, NewTakesTheNextNumberAndKeepsAnUnsavedOne)
{
    // With no profile stored, numbering starts at 1.
    EXPECT_EQ(profileNumberForNew(database(), 0), 1);
    for (int id = 1; id <= 7; ++id)
        insertRow("tblProfilePersonalInfo", {{"fldID", id}});
    const int eight = profileNumberForNew(database(), 0);
    // The highest stored number is 7, so the next is 8.
    EXPECT_EQ(eight, 8);
    // New pressed again without saving works on the same number ...
    EXPECT_EQ(profileNumberForNew(database(), eight), 8);
    // ... and after a profile took it, on the next one.
    insertRow("tblProfilePersonalInfo", {{"fldID", 8}});
    EXPECT_EQ(profileNumberForNew(database(), eight), 9);
}

// Two workstations press New before either saves: each works on a number
// of its own, and both saves go through.
TEST_F(ProfileStore, TwoWorkstationsPressingNewWorkOnTwoNumbers)
{
    // A second connection to the same database under another workstation name plays the other
    // desk.
    auto other = connectAgain();
    other->setWorkstation("desk-2");
    // Both numbers are drawn before anything is saved. The profile table is still empty then, so
    // going by its highest number alone would give 1 to both desks.
    const int first = profileNumberForNew(database(), 0);
    const int second = profileNumberForNew(*other, 0);
    EXPECT_NE(first, second);

    GuestProfile a = sampleProfile();
    a.id = first;
    GuestProfile b = sampleProfile();
    b.id = second;
    b.lastName = "SECOND";
    EXPECT_EQ(saveNewProfile(database(), a, "0").kind, ProfileSaveResult::Saved);
    EXPECT_EQ(saveNewProfile(*other, b, "0").kind, ProfileSaveResult::Saved);
    // Counting distinct numbers shows that neither save overwrote or shared the other's row.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT fldID) FROM tblProfilePersonalInfo"), 2);
}

// Follows one save through the profile's tables and then into the stay tables.
TEST_F(ProfileStore, SaveWritesTheSixTablesAndLinksTheStayItWasStartedFrom)
{
    // Two stays without a profile (fldID 0). The first is the one the save is started from; the
    // second shows that other unlinked stays are left alone.
    addStayRows("202403300001", {{"lname", "OBRIEN"}, {"fldID", 0}});
    addStayRows("202403300002", {{"lname", "OTHER"}, {"fldID", 0}});
    GuestProfile p = sampleProfile();
    p.id = 5;
    // The last argument is the registration number of the stay to link. The other tests pass "0"
    // when the profile was not started from a stay.
    const ProfileSaveResult r = saveNewProfile(database(), p, "202403300001");
    ASSERT_EQ(r.kind, ProfileSaveResult::Saved);
    EXPECT_EQ(r.profileId, 5);

    RecordSet pi = database().query("SELECT * FROM tblProfilePersonalInfo WHERE fldID = 5");
    ASSERT_EQ(pi.rowCount(), 1);
    // The apostrophe has to reach the table intact, which it would not if the name were pasted
    // unescaped into the SQL text.
    EXPECT_EQ(pi.text("fldLastName"), "O'BRIEN");
    // The id is stored twice, as joined text and as four numbers; the empty second field becomes 0
    // in fldMemID2 and leaves no trace in the text.
    EXPECT_EQ(pi.text("fldMemIDMain"), "0012345");
    EXPECT_EQ(pi.integer("fldMemID1"), 12);
    EXPECT_EQ(pi.integer("fldMemID2"), 0);
    EXPECT_EQ(pi.integer("fldMemID3"), 34);
    EXPECT_EQ(pi.integer("fldMemID4"), 5);
    EXPECT_EQ(pi.text("fldValidityMain"), "0726");
    EXPECT_EQ(pi.integer("fldValidity1"), 7);
    EXPECT_EQ(pi.integer("fldValidity2"), 26);
    // The whole card number is never stored.
    EXPECT_EQ(pi.text("fldCCNO"), "**** **** **** 1234");
    EXPECT_EQ(pi.date("fldDOB"), QDate(1970, 5, 6));
    EXPECT_EQ(database().scalar("SELECT fldGEmail FROM tblProfileAddress WHERE fldID = 5").toString(), "jo@example.org");
    EXPECT_EQ(database().scalar("SELECT fldCompanyName FROM tblProfileCcomAddress WHERE fldID = 5").toString(),
              "ACME LTD");
    // Ticks are stored one row each: the sample profile brings two requests, one preference and no
    // activity.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblProfileRequestGST WHERE fldID = 5"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblProfilePreferenceGST WHERE fldID = 5 AND fldSL = 2"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblProfileActivityGST"), 0);
    // Each of the three stay tables must carry the new profile number on the first stay and still
    // hold 0 on the second.
    for (const char* t : {"Master", "MasterSub", "PreviousGuest"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE fldID = 5").arg(t)), 1);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE rcard = '202403300002' AND fldID = 0").arg(t)), 1);
    }
}

// Covers both sides of numbering at save time: a number that is taken is refused, and a missing
// one is drawn.
TEST_F(ProfileStore, SaveIsRefusedWhenAProfileHoldsTheNumberAndDrawsOneWhenItHasNone)
{
    insertRow("tblProfilePersonalInfo", {{"fldID", 3}, {"fldLastName", "FIRST"}});
    GuestProfile p = sampleProfile();
    p.id = 3;
    // The clash is reported as a result, not thrown. The stored profile keeps its name, and the
    // empty address table shows that the refused save left no partial rows behind.
    EXPECT_EQ(saveNewProfile(database(), p, "0").kind, ProfileSaveResult::AlreadyExists);
    EXPECT_EQ(database().scalar("SELECT fldLastName FROM tblProfilePersonalInfo WHERE fldID = 3").toString(), "FIRST");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblProfileAddress"), 0);

    // A profile started from a booking has no number until it is saved.
    p.id = 0;
    // With id 0 the save draws the number itself: 3 is the highest stored, so the profile gets 4.
    // The caller has to take it from the result's profileId.
    const ProfileSaveResult r = saveNewProfile(database(), p, "00000015-01");
    EXPECT_EQ(r.kind, ProfileSaveResult::Saved);
    EXPECT_EQ(r.profileId, 4);
}

// Saves a profile, then replaces it with changed ticks and personal data, and checks the profile
// tables before the stays.
TEST_F(ProfileStore, UpdateReplacesTheTicksAndTheStaysFollowTheProfile)
{
    // The first stay already belongs to profile 5 and must follow the change; the second belongs
    // to profile 6 and must not.
    addStayRows("202403300001", {{"lname", "OLD"}, {"fldID", 5}, {"nat", "BRITISH"}});
    addStayRows("202403300002", {{"lname", "NOT HIS"}, {"fldID", 6}});
    GuestProfile p = sampleProfile();
    p.id = 5;
    ASSERT_EQ(saveNewProfile(database(), p, "0").kind, ProfileSaveResult::Saved);
    // A tick whose catalogue row is gone meanwhile is not stored again.
    database().exec("DELETE FROM tblProfileRequest WHERE fldSL = 3");

    // Requests 1 and 3 become 1, 3 and 5, with 3 just removed from the catalogue, so 1 and 5
    // should remain. The emptied preferences and the new activity show that the old ticks are
    // replaced, not added to.
    p.requests = {1, 3, 5};
    p.preferences = {};
    p.activities = {4};
    p.lastName = "D'ARCY";
    p.home.country = "BRITISH";
    p.company = "NEW CO";
    // The stay argument is "0" here as well: the stays to rewrite are found by the profile number
    // they carry.
    ASSERT_EQ(replaceProfile(database(), p, "0").kind, ProfileSaveResult::Saved);

    RecordSet ticks = database().query("SELECT fldSL FROM tblProfileRequestGST WHERE fldID = 5 ORDER BY fldSL");
    ASSERT_EQ(ticks.rowCount(), 2);
    EXPECT_EQ(ticks.at(0, 0).toInt(), 1);
    EXPECT_EQ(ticks.at(1, 0).toInt(), 5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblProfilePreferenceGST"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblProfileActivityGST WHERE fldID = 5 AND fldSL = 4"), 1);
    // Still one row: the replacement does not leave the old version of the profile beside the new
    // one.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblProfilePersonalInfo"), 1);
    for (const char* t : {"Master", "MasterSub", "PreviousGuest"}) {
        SCOPED_TRACE(t);
        // The checks below read by position, so text(0) to text(7) depend on the order of this
        // column list.
        RecordSet s = database().query(QStringLiteral("SELECT lname, fname, Passport_No, place, nat, nameco, birth, haddr "
                                                      "FROM %1 WHERE fldID = 5").arg(t));
        ASSERT_EQ(s.rowCount(), 1);
        EXPECT_EQ(s.text(0), "D'ARCY");
        EXPECT_EQ(s.text(1), "JOHN");
        EXPECT_EQ(s.text(2), "P1234567");
        EXPECT_EQ(s.text(3), "DUBLIN");
        EXPECT_EQ(s.text(4), "BRITISH");  // the home country, not the profile's nationality
        EXPECT_EQ(s.text(5), "NEW CO");
        EXPECT_EQ(s.date(6), QDate(1970, 5, 6));
        EXPECT_EQ(s.text(7), "12 Main St");
        // The stay of profile 6 keeps its name in all three tables.
        EXPECT_EQ(database().scalar(QStringLiteral("SELECT lname FROM %1 WHERE fldID = 6").arg(t)).toString(), "NOT HIS");
    }
}

// The rewrite of the stays fails at its last table: the profile keeps its
// old rows, no stay changed, and the failure reaches the caller.
TEST_F(ProfileStore, AReplacementFailingPartWayKeepsTheOldProfileAndItsStays)
{
    // This stay still reads "OLD" at the end of the test, so saving a new profile does not rewrite
    // stays that already carry its number; replacing one does.
    addStayRows("202403300001", {{"lname", "OLD"}, {"fldID", 5}});
    GuestProfile p = sampleProfile();
    p.id = 5;
    ASSERT_EQ(saveNewProfile(database(), p, "0").kind, ProfileSaveResult::Saved);
    // The forced failure applies only to an update that sets the name "CHANGED", and it is set up
    // after the first save, so only the replacement below can hit it.
    test::failWhen(database(), "UPDATE", "PreviousGuest", "NEW.lname = 'CHANGED'");

    GuestProfile changed = p;
    changed.lastName = "CHANGED";
    // The ticks are emptied so that a deletion surviving the failure would show: the count below
    // would be 0 instead of 2.
    changed.requests = {};
    EXPECT_THROW(replaceProfile(database(), changed, "0"), DbError);
    EXPECT_EQ(database().scalar("SELECT fldLastName FROM tblProfilePersonalInfo WHERE fldID = 5").toString(), "O'BRIEN");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblProfileRequestGST WHERE fldID = 5"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblProfileAddress WHERE fldID = 5"), 1);
    // Master and MasterSub are checked because their updates succeed before the failing one and
    // have to be undone with it.
    EXPECT_EQ(database().scalar("SELECT lname FROM Master WHERE fldID = 5").toString(), "OLD");
    EXPECT_EQ(database().scalar("SELECT lname FROM MasterSub WHERE fldID = 5").toString(), "OLD");
}

// A save followed by a load, pointing out the fields that come back in another form than they were
// typed.
TEST_F(ProfileStore, AProfileLoadsAsItWasStoredWithItsTicks)
{
    GuestProfile p = sampleProfile();
    p.id = 9;
    ASSERT_EQ(saveNewProfile(database(), p, "0").kind, ProfileSaveResult::Saved);
    const std::optional<GuestProfile> g = loadProfile(database(), 9);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->lastName, "O'BRIEN");
    // The stored mask is what comes back; the full card number cannot be recovered from a loaded
    // profile.
    EXPECT_EQ(g->cardNumber, "**** **** **** 1234");
    // The membership parts come back as the numbers stored.
    EXPECT_EQ(g->memberId, (std::array<QString, 4>{"12", "0", "34", "5"}));
    EXPECT_EQ(g->validity, (std::array<QString, 2>{"7", "26"}));
    EXPECT_EQ(g->home.email, "jo@example.org");
    EXPECT_EQ(g->office.mobile, "+353 88");
    EXPECT_EQ(g->requests, (QVector<int>{1, 3}));
    EXPECT_EQ(g->preferences, (QVector<int>{2}));
    EXPECT_TRUE(g->activities.isEmpty());
    EXPECT_EQ(g->passportExpiry, QDate(2030, 1, 15));
    // An unknown number gives an empty optional rather than an exception or a blank profile, so
    // callers have to test the result before using it.
    EXPECT_FALSE(loadProfile(database(), 10).has_value());
}

// Guards against one statement per tick: the number of statements must not grow with the number of
// requests.
TEST_F(ProfileStore, SaveLoadAndUpdateSendAsManyStatementsForManyTicksAsForFew)
{
    GuestProfile p = sampleProfile();
    // Prepares the database and the shared profile p for n requests. The old rows go first because
    // the function runs for more than one size and profile 1 would otherwise be refused as already
    // existing.
    auto build = [&](int n) {
        database().exec("DELETE FROM tblProfileRequest");
        database().exec("DELETE FROM tblProfilePersonalInfo");
        database().exec("DELETE FROM tblProfileAddress");
        database().exec("DELETE FROM tblProfileCcomAddress");
        for (const char* t : {"tblProfileRequestGST", "tblProfilePreferenceGST", "tblProfileActivityGST"})
            database().exec(QStringLiteral("DELETE FROM %1").arg(t));
        p.requests.clear();
        for (int sl = 1; sl <= n; ++sl) {
            // Each request also gets its catalogue row, since a tick without one is not stored and
            // the larger size would then not really be larger.
            insertRow("tblProfileRequest", {{"fldSL", sl}, {"fldDescription", QStringLiteral("R%1").arg(sl)}});
            p.requests << sl;
        }
        p.id = 1;
    };
    test::expectSameStatementCount(database(), build, [&] { saveNewProfile(database(), p, "202403300001"); });
    // The first function prepares an already saved profile, and the second holds the replacement
    // whose statements are compared.
    test::expectSameStatementCount(
        database(), [&](int n) { build(n); saveNewProfile(database(), p, "0"); },
        [&] { replaceProfile(database(), p, "0"); });
    // The load also checks how many ticks came back, so a constant statement count cannot be
    // reached by loading too few.
    test::expectSameStatementCount(
        database(), [&](int n) { build(n); saveNewProfile(database(), p, "0"); },
        [&] { EXPECT_EQ(loadProfile(database(), 1)->requests.size(), p.requests.size()); });
}

// Runs the search over four fixed guests, with one table row per combination of conditions.
TEST_F(ProfileStore, TheSearchMatchesTheFirstCharactersOfEveryConditionGiven)
{
    struct Guest {
        int id;
        const char* first;
        const char* last;
        const char* country;
        const char* company;
        const char* mobile;
    };
    // The names are picked to separate a match at the start from one further on: SMITH and SMYTHE
    // begin with "SM", ASMITH merely contains it. First names rise with the ids, so order by first
    // name is also order by id.
    const Guest guests[] = {{1, "ANNA", "SMITH", "BRITISH", "N/A", "0171"},
                            {2, "BOB", "SMYTHE", "IRISH", "NORTH LTD", "0181"},
                            {3, "CARL", "ASMITH", "BRITISH", "ACME", "0171"},
                            {4, "DORA", "O'NEIL", "IRISH", "N/A", "0191"}};
    for (const Guest& g : guests) {
        // The searched fields are spread over three tables, so each guest gets a row in all of
        // them under the same fldID.
        insertRow("tblProfilePersonalInfo", {{"fldID", g.id}, {"fldFirstName", g.first}, {"fldLastName", g.last},
                                             {"fldGuestTitle", "Mr."}});
        insertRow("tblProfileAddress", {{"fldID", g.id}, {"fldGCountry", g.country}, {"fldGMobile", g.mobile}});
        insertRow("tblProfileCcomAddress", {{"fldID", g.id}, {"fldCompanyName", g.company}});
    }
    struct Case {
        const char* trace;
        QVector<ProfileCondition> conditions;
        QList<int> ids;
    };
    // A condition counts when it has both a parameter and a value, and those that count must all
    // hold. "N" finds N/A twice and NORTH LTD, giving 1, 2 and 4; "S" together with "SMY" leaves
    // just SMYTHE.
    const Case cases[] = {
        {"no value: every profile by first name", {{"Last Name", ""}, {"", ""}, {"", ""}}, {1, 2, 3, 4}},
        {"two letters of the last name, not further on", {{"Last Name", "SM"}, {}, {}}, {1, 2}},
        {"letter case aside", {{"Last Name", "smi"}, {}, {}}, {1}},
        {"N also finds N/A", {{"Company Name", "N"}, {}, {}}, {1, 2, 4}},
        {"first and third rows, joined by And", {{"Country Name", "BRI"}, {"", ""}, {"Mobile Number", "0171"}}, {1, 3}},
        {"the same parameter twice", {{"Last Name", "S"}, {"Last Name", "SMY"}, {}}, {2}},
        {"a value with an apostrophe", {{"Last Name", "O'N"}, {}, {}}, {4}},
        {"a value without a parameter is ignored", {{"", "ZZZ"}, {"First Name", "C"}, {}}, {3}},
        {"nothing matches", {{"First Name", "Q"}, {}, {}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        // The first result column is the profile number, and the lists are compared in order, so
        // the sorting is checked along with the matches.
        RecordSet rs = searchProfiles(database(), c.conditions);
        QList<int> ids;
        for (int r = 0; r < rs.rowCount(); ++r)
            ids << rs.at(r, 0).toInt();
        EXPECT_EQ(ids, c.ids);
    }
    // A single condition works as well as the window's three rows. The gName column joins title,
    // first name and last name with blanks.
    RecordSet one = searchProfiles(database(), {{"First Name", "ANNA"}});
    EXPECT_EQ(one.text("gName"), "Mr. ANNA SMITH");
}
