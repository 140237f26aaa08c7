/*
 * Checks the company lists, sales call records, report requests and executive summary against the
 * database that the SalesTest base gives each test. Tests insert companies, contacts, offers,
 * users or calls, run one sales function, then read tables back with plain SQL or run the
 * selection the function returned. Contact and offer texts come in two steps: rebuildContactTables
 * writes them for the current workstation, and companyList takes the counts it returned. Expected
 * strings are compared exactly, so spacing, order and quote doubling are all part of what is fixed
 * here.
 */
#include "salesfixture.h"

#include "sales/callreports.h"
#include "sales/companylists.h"
#include "sales/salescalls.h"
#include "sales/salessummary.h"

using namespace hotel;
using namespace hotel::sales;

class CompanyLists : public SalesTest {};

TEST_F(CompanyLists, EachCompanysContactsAndOffersBecomeOneLineOfThisWorkstation)
{
    const qint64 acme = addCompany("ACME LIMITED", "ACME");
    const qint64 bare = addCompany("BARE LIMITED", "BARE");
    addContact(acme, "KAMAL", "CEO", "1");
    addContact(acme, "O'NEIL", "GM", "2");
    const qint64 nameless = addContact(acme, "X", "Y", "3");
    // The name is set to NULL after the insert to cover a contact without one. It must not blank
    // the joined line: the entry becomes " (Y)", and with the ", " separator that gives the two
    // spaces before "(Y)" below.
    database().exec("UPDATE MKTVendorsContactPerson SET Name = NULL WHERE ID = ?", {nameless});
    addOffer(acme, "DELUXE", 10, 10);
    addOffer(acme, "SUITE", 12.5, 10.56_tk);
    // Another workstation's rows stay as they are.
    database().exec("INSERT INTO tblContactPerson(VID, ContactPerson, fldWorkstation) VALUES(?, 'OLD', 'other')", {acme});

    const ContactTexts c = rebuildContactTables(database());
    // The counts are lines written, not source rows: three contacts and two offers of ACME give 1
    // and 1, and BARE, having neither, adds nothing.
    EXPECT_EQ(c.contacts, 1);
    EXPECT_EQ(c.offers, 1);
    const QString ws = database().workstation();
    EXPECT_EQ(text("SELECT ContactPerson FROM tblContactPerson WHERE VID = ? AND fldWorkstation = ?", {acme, ws}),
              "KAMAL (CEO), O'NEIL (GM),  (Y)");
    // Only the percentage reaches the text, without trailing zeros (10, 12.5); the last argument
    // of addOffer does not show up in it.
    EXPECT_EQ(text("SELECT Discount FROM tblContactDis WHERE VID = ? AND fldWorkstation = ?", {acme, ws}),
              "DELUXE  (10 %), SUITE  (12.5 %)");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblContactPerson WHERE VID = ?", {bare}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblContactDis WHERE VID = ?", {bare}), 0);
    // This row belongs to the same company as the rebuilt one, so a rebuild that cleared old lines
    // by company alone would lose it.
    EXPECT_EQ(text("SELECT ContactPerson FROM tblContactPerson WHERE fldWorkstation = 'other'"), "OLD");
    // Rebuilt again: the same rows, not twice as many.
    rebuildContactTables(database());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblContactPerson WHERE fldWorkstation = ?", {ws}), 1);

    // The list print reads this workstation's texts for every company.
    const ListPrint p = companyList(database(), false, 0, {}, c);
    ASSERT_FALSE(p.refused);
    RecordSet rows = database().query(p.request.selection, p.request.params);
    // BARE has no line in either text table yet must still be listed, hence two rows.
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.text("FullName"), "ACME");
    EXPECT_EQ(rows.text("Discount"), "DELUXE  (10 %), SUITE  (12.5 %)");
}

TEST_F(CompanyLists, ThePrintsSelectAllCompaniesOrOneOrOneReferenceUser)
{
    const qint64 acme = addCompany("ACME LIMITED", "ACME", "RAHIM");
    addCompany("ZETA LIMITED", "ZETA", "KARIM");
    addCompany("BETA LIMITED", "BETA", "RAHIM");
    addOffer(acme, "DELUXE", 10, 10);
    addOffer(acme, "SUITE", 5, 4.23_tk);
    // Joins the names in the order the selection returns them, so each comparison checks sorting
    // and repeats as well as membership. FullName holds the short name, the second argument of
    // addCompany.
    auto shortNames = [&](const ListPrint& p) {
        const RecordSet rs = database().query(p.request.selection, p.request.params);
        QStringList l;
        for (const QVariantList& row : rs.rows())
            l << variantText(row.value(rs.columnIndex("FullName")));
        return l.join(',');
    };
    // The discount list has one row per offer, so ACME with two offers appears twice, while
    // companies without offers still get a row.
    EXPECT_EQ(shortNames(companyDiscountList(false, 0)), "ACME,ACME,BETA,ZETA");
    EXPECT_EQ(shortNames(companyDiscountList(true, acme)), "ACME,ACME");
    EXPECT_TRUE(companyDiscountList(true, 0).refused);
    EXPECT_EQ(noCompanyText(), "Please select a company ...!!!");
    // No contact and no offer texts at all (only offers here: one row).
    const ContactTexts none{0, 0};
    // The full list is not alphabetical: ZETA, whose reference user is KARIM, comes before the two
    // companies of RAHIM, which are in name order.
    EXPECT_EQ(shortNames(companyList(database(), false, 0, {}, none)), "ZETA,ACME,BETA");
    // With a reference user given, the selection follows that user and not the company id: BETA is
    // returned although acme was passed. An id is still required, since 0 is refused below.
    EXPECT_EQ(shortNames(companyList(database(), true, acme, "RAHIM", none)), "ACME,BETA");
    const ContactTexts c = rebuildContactTables(database());
    EXPECT_EQ(shortNames(companyList(database(), false, 0, {}, c)), "ZETA,ACME,BETA");
    EXPECT_EQ(shortNames(companyList(database(), true, acme, "RAHIM", c)), "ACME,BETA");
    EXPECT_TRUE(companyList(database(), true, 0, "RAHIM", c).refused);
    EXPECT_EQ(companyList(database(), true, acme, "RAHIM", c).request.windowTitle, "Eompany List");
}

TEST_F(CompanyLists, TheRebuildSendsAsManyStatementsForFiveHundredCompaniesAsForFive)
{
    // Kept outside the lambda so that it survives between calls: growing from 5 to 500 adds only
    // companies 5 to 499, and no name is used twice.
    int have = 0;
    hotel::test::expectSameStatementCount(
        database(),
        [&](int n) {
            for (; have < n; ++have) {
                const qint64 vid = addCompany(QString("COMPANY %1").arg(have), QString("C%1").arg(have));
                addContact(vid, "A", "B", QString("M%1").arg(have));
                addOffer(vid, "DELUXE", 10, 10);
            }
        },
        [&] { rebuildContactTables(database()); }, 5, 500);
    // One offer per company means one line each. A rebuild that left the five earlier lines in
    // place would end at 505.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblContactDis"), 500);
}

// ---- sales calls

class SalesCalls : public SalesTest {};

TEST_F(SalesCalls, TheCallListLineCarriesNumbersPastFiveDigits)
{
    // Five digits is a minimum width, not a limit: 7 is padded to 00007, while 123456 keeps all
    // six digits.
    EXPECT_EQ(callListLine(7, QDate(2024, 3, 15), "ACME LIMITED"), "00007  15-Mar-2024  ACME LIMITED");
    EXPECT_EQ(callListLine(123456, QDate(2024, 3, 15), "ACME LIMITED"), "123456  15-Mar-2024  ACME LIMITED");
}

TEST_F(SalesCalls, ACallIsSavedForAListedCompanyAndCorrectedWhole)
{
    const qint64 vid = addCompany("ACME LIMITED", "ACME");
    // The spaces around the company name are deliberate: the call must still find the listed
    // company and store the name without them.
    CallFields f{" ACME LIMITED ", "ACME, HOUSE 1, ROAD 2", "KAMAL, CEO", QDate(2024, 3, 15), "MET", "CALL AGAIN",
                 QDate(2024, 3, 20), "GOOD", "1212", "Sales Calls"};
    EXPECT_EQ(saveCall(database(), CallFields{}, "RAHIM").kind, CallResult::Empty);
    CallFields unlisted = f;
    unlisted.company = "NOBODY";
    EXPECT_EQ(saveCall(database(), unlisted, "RAHIM").kind, CallResult::NotListed);
    const CallResult r = saveCall(database(), f, "RAHIM");
    ASSERT_EQ(r.kind, CallResult::Saved);
    RecordSet rs = callById(database(), r.id);
    EXPECT_EQ(rs.integer("Com_Id"), vid);
    EXPECT_EQ(rs.text("comIdName"), "ACME LIMITED");
    EXPECT_EQ(rs.text("CName"), "Sales Calls");
    EXPECT_EQ(rs.text("UserId"), "RAHIM");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);

    f.nextVisit = QDate(2024, 4, 1);
    f.visitReport = "BETTER";
    f.remarks = "CHANGED";
    f.briefResult = "MET TWICE";
    // updateCall takes no user, so the UserId written by saveCall has to survive the correction,
    // as checked below.
    ASSERT_EQ(updateCall(database(), r.id, f).kind, CallResult::Updated);
    rs = callById(database(), r.id);
    EXPECT_EQ(rs.date("NVDate"), QDate(2024, 4, 1));
    EXPECT_EQ(rs.text("NVReport"), "BETTER");
    EXPECT_EQ(rs.text("Remarks"), "CHANGED");
    EXPECT_EQ(rs.text("Pvisit"), "MET TWICE");
    EXPECT_EQ(rs.text("UserId"), "RAHIM");
    // The fields are still complete here, so the result can only come from the id, which matches
    // no call.
    EXPECT_EQ(updateCall(database(), 999, f).kind, CallResult::Vanished);
    f.nextAction.clear();
    EXPECT_EQ(updateCall(database(), r.id, f).kind, CallResult::Empty);
}

// A company id past 16 bits is stored as it is.
TEST_F(SalesCalls, CompanyIdsPast32767AreKept)
{
    // Inserted directly in order to choose the id. Squeezed into a signed 16-bit number, 40000
    // would come back as -25536.
    database().exec("INSERT INTO MKTVendors(VID, IDName, FullName, Post1) VALUES(40000, 'BIG LIMITED', 'BIG', '1')");
    CallFields f{"BIG LIMITED", "BIG", "", QDate(2024, 3, 15), "MET", "CALL", QDate(2024, 3, 16), "", "", "Entertainment"};
    const CallResult r = saveCall(database(), f, "RAHIM");
    ASSERT_EQ(r.kind, CallResult::Saved);
    EXPECT_EQ(callById(database(), r.id).integer("Com_Id"), 40000);
}

TEST_F(SalesCalls, TheReportsSelectByPeriodCompanyOrExecutiveWithFormulaLiterals)
{
    // A menu_BC of "0" keeps KARIM out of the executives, while "3" lets salam in, whose name is
    // returned in capitals.
    addUser("KARIM", "pw", "User", {{"menu_BC", "0"}});
    addUser("salam", "pw", "User", {{"menu_BC", "3"}});
    EXPECT_EQ(salesExecutives(database()).join(','), "RAHIM,SALAM");
    const QDate a(2024, 3, 1), b(2024, 3, 31);
    // The apostrophe must be doubled inside the quoted formula literal. The printed company name
    // comes from this heading, not from the "O'HARA LIMITED" argument.
    const CompanyHeading h{"O'HARA", "HOUSE 1,  ROAD 2", "0171,  N/A,  a@b.c"};
    struct Case {
        CallReport which;
        const char* templ;
        QStringList formulas;
    };
    const Case cases[] = {
        {CallReport::CompanyWise, "rptCompanyWiseSales.rpt",
         {"forReportDate='From 01-Mar-2024 To 31-Mar-2024'", "forComName='O''HARA'",
          "forComAddress='HOUSE 1,  ROAD 2'", "forComPhone='0171,  N/A,  a@b.c'"}},
        {CallReport::SalesCall, "rptSalesCall.rpt", {"forReportDate='From 01-Mar-2024 To 31-Mar-2024'"}},
        {CallReport::FollowUp, "rptSalesFollowUp.rpt", {"forReportDate='From 01-Mar-2024 To 31-Mar-2024'"}},
        {CallReport::ByExecutive, "rptSalesByExecutive.rpt",
         {"forReportDate='From 01-Mar-2024 To 31-Mar-2024'", "forCollerName='Caller Name: O''BRIEN'"}},
        {CallReport::FollowUpByExecutive, "rptSalesFollowUpByExecutive.rpt",
         {"forReportDate='From 01-Mar-2024 To 31-Mar-2024'", "forCollerName='Caller Name: O''BRIEN'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templ);
        // Every report gets the same arguments, so the comparison also shows that each request
        // carries only its own formulas, in the listed order.
        const report::ReportRequest r = callReportRequest(c.which, a, b, "O'HARA LIMITED", "O'BRIEN", h);
        EXPECT_EQ(r.templateName, c.templ);
        QStringList texts;
        for (const report::Formula& f : r.formulas)
            texts << report::formulaText(f.name, f.value);
        EXPECT_EQ(texts, c.formulas);
        // Running the selection proves that the database accepts it with its parameters; the rows
        // are not examined.
        EXPECT_NO_THROW(database().query(r.selection, r.params));
    }
}

TEST_F(SalesCalls, TheSummaryCountsEachExecutivesCallsAndSheetRowsInOneQuery)
{
    addUser("KARIM", "pw", "User", {{"menu_BC", "1"}});
    addUser("NOSALES", "pw", "User", {{"menu_BC", "0"}});
    const qint64 vid = addCompany("ACME LIMITED", "ACME");
    (void)vid;
    auto call = [&](const char* user, const char* kind, QDate d) {
        database().exec("INSERT INTO tblMAct(Com_Id, comIdName, Vdate, CName, UserId) VALUES(1, 'ACME LIMITED', ?, ?, ?)",
                        {d, kind, user});
    };
    // Both ends of the period count: 1 and 31 March give RAHIM two sales calls, while 1 April
    // falls outside. The Entertainment entry must raise neither call count.
    call("RAHIM", "Sales Calls", QDate(2024, 3, 1));
    call("RAHIM", "Sales Calls", QDate(2024, 3, 31));
    call("RAHIM", "Tele-Sales Calls", QDate(2024, 3, 10));
    call("RAHIM", "Entertainment", QDate(2024, 3, 10));
    call("RAHIM", "Sales Calls", QDate(2024, 4, 1));
    // This call lies within the period, but its user has menu_BC "0" and so gets no summary line.
    call("NOSALES", "Sales Calls", QDate(2024, 3, 10));
    database().exec("INSERT INTO tblMActBanquetLeads(SlNo, EntryDate, UserId) VALUES(1, ?, 'KARIM'), (2, ?, 'KARIM')",
                    {QDate(2024, 3, 5), QDate(2024, 3, 5)});
    // RAHIM now has rows in several tables at once. Joining them row by row before counting would
    // multiply the figures, so the exact counts below guard against that.
    database().exec("INSERT INTO tblMActComments(SlNo, EntryDate, UserId) VALUES(1, ?, 'RAHIM')", {QDate(2024, 3, 5)});
    database().exec("INSERT INTO tblMActReservation(SlNo, EntryDate, UserId) VALUES(1, ?, 'RAHIM')", {QDate(2024, 3, 5)});
    // Read after the setup so that the inserts above are not counted as part of the summary's
    // cost.
    const qint64 before = database().statementCount();
    const QVector<SalesSummaryLine> s = salesSummary(database(), QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(database().statementCount() - before, 2);
    ASSERT_EQ(s.size(), 2);
    // Lines come in user order, and KARIM gets one from banquet leads alone, without a single
    // call.
    EXPECT_EQ(s[0].userId, "KARIM");
    EXPECT_EQ(s[0].banquetLeads, 2);
    EXPECT_EQ(s[1].userId, "RAHIM");
    EXPECT_EQ(s[1].salesCalls, 2);
    EXPECT_EQ(s[1].teleSalesCalls, 1);
    EXPECT_EQ(s[1].comments, 1);
    EXPECT_EQ(s[1].banquetLeads, 0);
}
