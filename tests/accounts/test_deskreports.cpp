// The guest ledger, the receipt search, the advance report, the company
// details and the business sources.

#include "accountsfixture.h"

#include "accounts/companydetails.h"
#include "accounts/desk/guestledger.h"
#include "accounts/desk/receiptsearch.h"
#include "folio/moneyreceipt.h"
#include "support/builders.h"
#include "support/reportcolumns.h"

#include <utility>

using namespace hotel;
using namespace hotel::accounts;
using namespace hotel::test;

// Checks the accounts desk against the fixture's database. The tests seed stays, folio lines,
// receipts, advances or closed-day snapshots, call the desk function, and compare what comes back.
// A report function returns a request holding a template name, formulas, a selection and its
// parameters; rowsOf runs that selection, so the rows can be counted without laying out a page.
// The last test alone renders, and for that the report module must first be given the database.
class DeskReports : public AccountsTest {
protected:
    // The expected texts below, such as 17-Dec-2026, 12/17/2026 and the closed day 16-Dec-2026,
    // follow from this date, so changing it means changing them too.
    const QDate day = QDate(2026, 12, 17);
    RecordSet rowsOf(const report::ReportRequest& r) { return database().query(r.selection, r.params); }
};

TEST_F(DeskReports, TheHouseAccountShowsTodayOnlyWithABalanceAndIsNeverCounted)
{
    addRoom(database(), {.no = 204});
    addRoom(database(), {.no = 2000});
    addStay(database(), {.room = 204, .company = "O'BRIEN & CO"});
    addStay(database(), {.room = 2000, .company = "HOUSE"});
    // Gives room 204 a balance of 1000 that stays through the loop, so it supplies one row in each
    // case and any second row is the house account, room 2000.
    addFolioLine(database(), {.room = 204, .ammount = 1000, .billno = "2024033" "00204"});
    struct Case {
        Money house;
        // The house row appears once its balance reaches half a taka: 0.30 and -0.40 leave room
        // 204 alone, 0.5 and 12.00 add the second row.
        int rows;
    } cases[] = {{0.30_tk, 1}, {-0.40_tk, 1}, {12.00_tk, 2}, {0.5_tk, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.house.toString().toStdString());
        // Clears the previous case's charge so that the house balance is exactly c.house. Without
        // this the amounts would add up: after 0.30, the second case would stand at -0.10 instead
        // of -0.40.
        seed("DELETE FROM s1 WHERE roomno = 2000");
        addFolioLine(database(), {.room = 2000, .ammount = c.house, .billno = "2024033" "02000"});
        GuestLedgerChoice g;
        g.businessDate = day;
        const report::ReportRequest r = guestLedgerReport(database(), g);
        EXPECT_EQ(r.templateName, "rptGuestLedger.rpt");
        test::expectSelectionGivesPrintedColumns(database(), r);  // it names the columns it prints
        // Stays exactly 1 even in the cases where the house account is listed, so the count cannot
        // be taken from the number of rows.
        EXPECT_EQ(formula(r, "froOccupiedRoom"), "1");
        EXPECT_EQ(formula(r, "forFromDate"), "17-Dec-2026");
        EXPECT_EQ(rowsOf(r).rowCount(), c.rows);
    }
    GuestLedgerChoice company;
    company.businessDate = day;
    company.list = LedgerList::CompanyWise;
    // The apostrophe would end a quoted SQL text early, so a row comes back just when the name
    // reaches the query bound or escaped.
    company.company = "O'BRIEN & CO";
    const report::ReportRequest r = guestLedgerReport(database(), company);
    const RecordSet rows = rowsOf(r);
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.text("GuestNames"), "MR.  JOHN  SMITH");
    EXPECT_EQ(guestLedgerCompanies(database(), LedgerDay::Current, {}), (QStringList{"HOUSE", "O'BRIEN & CO"}));
}

TEST_F(DeskReports, TheReceiptSearchFindsEveryDesksReceipts)
{
    // Date, amount, pay mode and clerk are the same for each receipt, so the searches below can
    // tell receipts apart by number, guest, registration and on-account text alone.
    auto receipt = [&](const char* no, const char* guest, const char* rcard, const char* onAccount) {
        folio::MoneyReceipt m;
        m.date = day;
        m.number = QString::fromLatin1(no);
        m.guestName = QString::fromLatin1(guest);
        m.rcard = QString::fromLatin1(rcard);
        m.onAccountOf = QString::fromLatin1(onAccount);
        m.taka = Money::fromDouble(1250.5);
        m.payMode = "Cash";
        m.userId = "CLERK";
        m.chequeDate = QDate(1900, 1, 1);
        folio::insertMoneyReceipt(database(), m);
    };
    receipt("R202612170001", "", "", "JOHN");
    receipt("BQ202612170001", "MR.  A  B", "00000031-01", "O'HARA");
    const QStringList byDate = findReceipts(database(), ReceiptSearch::ByDate, {}, day);
    ASSERT_EQ(byDate.size(), 2);
    // A found receipt is one line of text: number, date as month/day/year, guest. The BQ receipt
    // was inserted second yet comes first, so the list does not follow the order of insertion.
    EXPECT_EQ(byDate[0], "BQ202612170001    12/17/2026       MR.  A  B");
    EXPECT_EQ(receiptNoOfLine(byDate[0]), "BQ202612170001");
    // This receipt has no guest name, and its number must still be read back from the line.
    EXPECT_EQ(receiptNoOfLine(byDate[1]), "R202612170001");
    EXPECT_EQ(findReceipts(database(), ReceiptSearch::ByOnAccountOf, " O'HARA ", {}).size(), 1);
    // The match is on the whole value: O'HAR does not find O'HARA, though spaces around the typed
    // text are ignored. A search that finds nothing returns one entry, "0", and not an empty list,
    // so callers must not test for emptiness.
    EXPECT_EQ(findReceipts(database(), ReceiptSearch::ByOnAccountOf, "O'HAR", {}), QStringList{"0"});
    EXPECT_EQ(findReceipts(database(), ReceiptSearch::ByRegistration, "00000031-01", {}).size(), 1);
    // The typed text is found in any letter case, as the columns compare.
    receipt("R202612170002", "", "GR-0031", "");
    for (const auto& [by, typed] : {std::pair{ReceiptSearch::ByOnAccountOf, " o'hara "},
                                    std::pair{ReceiptSearch::ByOnAccountOf, "John"},
                                    std::pair{ReceiptSearch::ByRegistration, "gr-0031"}}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(findReceipts(database(), by, QString::fromLatin1(typed), {}).size(), 1);
    }
    EXPECT_EQ(findReceipts(database(), ReceiptSearch::ByDate, {}, day.addDays(1)), QStringList{"0"});
    const ReceiptDetail d = receiptDetail(database(), "R202612170001");
    EXPECT_TRUE(d.found);
    EXPECT_EQ(d.taka, "1250.5");
    EXPECT_EQ(d.userId, "CLERK");
}

TEST_F(DeskReports, HeldAdvancesLeaveOutTheMovedAndTheRefunded)
{
    auto advance = [&](qint64 id, int transfer, int refund) {
        // The transfer argument is bound twice, to close and to transfer, so a moved advance is
        // also a closed one. refDate is the same day on each row, refunded or not, which leaves
        // the refund column to tell them apart.
        database().exec("INSERT INTO r1(itemid, date, billno, amount, paytype, userid, time, close, transfer, scode, "
                        "remarks, refund, fldShiftId, RegProof, refDate, refUserId) "
                        "VALUES(?,?,'00000031',100,'Cash','CLERK','',?,?,'CA001','',?,1,'00000031-01',?,'')",
                        {id, day, transfer, transfer, refund, day});
    };
    advance(1, 0, 0);
    advance(2, 1, 0);
    advance(3, 0, 1);
    EXPECT_EQ(rowsOf(advanceReport(day, day, AdvanceSelection::All)).rowCount(), 3);
    // Of the three advances, number 2 is moved and number 3 refunded, so number 1 is the one still
    // held.
    const RecordSet held = rowsOf(advanceReport(day, day, AdvanceSelection::Balance));
    ASSERT_EQ(held.rowCount(), 1);
    EXPECT_EQ(variantNumber(held.value("itemid")), 1);
    EXPECT_EQ(rowsOf(advanceReport(day, day, AdvanceSelection::Refund)).rowCount(), 1);
    // advanceReport gets no database, so the title and heading come from its arguments and need no
    // advances in March 2025.
    const report::ReportRequest r = advanceReport(QDate(2025, 3, 1), QDate(2025, 3, 31), AdvanceSelection::Balance);
    EXPECT_EQ(formula(r, "forTitle"), "From 01-Mar-2025 To 31-Mar-2025");
    EXPECT_EQ(formula(r, "forBalAdvRef"), "All Balance Advance");
}

TEST_F(DeskReports, CompaniesAndBusinessSourcesTakeSafeNumbersAndAVanishedOneIsReported)
{
    CompanyDetails c;
    c.name = "O'NEIL LTD";
    c.postCode = 1212;
    c.rate = Money::fromDouble(2.5);
    // The preview reserves nothing: the create that follows still gets number 1.
    EXPECT_EQ(previewCompanyId(database()), 1);
    EXPECT_EQ(createCompanyDetails(database(), c).id, 1);
    auto other = connectAgain();
    // The second connection continues with 2, so the next number has to come from what is stored
    // and not from a counter kept per connection.
    EXPECT_EQ(createCompanyDetails(*other, c).id, 2);
    ASSERT_TRUE(companyDetails(database(), 1));
    EXPECT_EQ(companyDetails(database(), 1)->name, "O'NEIL LTD");
    // Number 9 was never created. The update must report Vanished and not quietly add a record.
    EXPECT_EQ(updateCompanyDetails(database(), 9, c).kind, DetailsSaveResult::Vanished);

    // The spaces around the name are there to be trimmed: it reads back below as GREEN TRAVELS.
    BusinessSource s{" GREEN TRAVELS ", "MANAGER", "DHAKA", "", "", ""};
    EXPECT_EQ(createBusinessSource(database(), s).number, "HA0001");
    EXPECT_EQ(createBusinessSource(*other, s).number, "HA0002");
    EXPECT_EQ(businessSource(database(), "HA0001")->name, "GREEN TRAVELS");
    EXPECT_EQ(updateBusinessSource(database(), "HA0009", s).kind, DetailsSaveResult::Vanished);
    EXPECT_EQ(updateBusinessSource(database(), "HA0002", s).kind, DetailsSaveResult::Saved);
}

TEST_F(DeskReports, AClosedDayListsItsSnapshotWithOneNameRowPerGuest)
{
    const QDate closed = day.addDays(-1);
    // The house account gets a zero balance here, which would keep it off today's ledger but not
    // off a closed day's.
    for (auto [room, balance] : {std::pair{204, 1500.0}, std::pair{2000, 0.0}})
        seed("INSERT INTO tblGuestLedger(sDate, roomno, rcard, nameco, balance) VALUES(?, ?, ?, 'ACME', ?)",
                        {closed, room, QStringLiteral("R%1").arg(room), Money::fromDouble(balance).toSql()});
    // Both guests share room 204. They must give two name rows without doubling the room's ledger
    // row.
    for (const char* first : {"JOHN", "JANE"})
        seed("INSERT INTO PreviousGuest(SDATE, roomno, gname2, fname, lname) VALUES(?, 204, 'MR.', ?, 'SMITH')",
                        {closed, QString::fromLatin1(first)});
    GuestLedgerChoice g;
    g.day = LedgerDay::Previous;
    g.closedDay = closed;
    g.businessDate = day;
    const report::ReportRequest r = guestLedgerReport(database(), g);
    EXPECT_EQ(r.templateName, "rptGuestLedgerPrv.rpt");
    EXPECT_EQ(formula(r, "froOccupiedRoom"), "1");
    // The heading shows the closed day, not the business date that is also set.
    EXPECT_EQ(formula(r, "forFromDate"), "16-Dec-2026");
    EXPECT_EQ(rowsOf(r).rowCount(), 2);   // the house account too, whatever its balance
    // Building the request also writes the guest names to tblGuestName, marked with the
    // workstation. The test seeds none there itself, so the two rows are JOHN and JANE from
    // PreviousGuest.
    EXPECT_EQ(rowCount(database(), "tblGuestName", "fldWorkstation = ?", {database().workstation()}), 2);
    g.list = LedgerList::RevenueWise;
    EXPECT_EQ(variantNumber(rowsOf(guestLedgerReport(database(), g)).value("roomno")), 204);
}

TEST_F(DeskReports, TheDesksReportsLayOutOnTheirTemplates)
{
    // render is given just the request, so the database its selection runs on has to be set
    // beforehand.
    report::useReportDatabase(&database());
    database().exec("INSERT INTO r1(itemid, date, billno, amount, paytype, userid, time, close, transfer, scode, remarks, "
                    "refund, fldShiftId, RegProof, refDate, refUserId) "
                    "VALUES(1, ?, '00000031', 100, 'Cash', 'CLERK', '', 0, 0, 'CA001', 'MR57', 0, 1, '00000031-01', ?, '')",
                    {day, QDate(1990, 1, 1)});
    // No snapshot is seeded for this day in the test, so the text looked for is the date in the
    // heading and not a ledger row.
    GuestLedgerChoice prv;
    prv.day = LedgerDay::Previous;
    prv.closedDay = day.addDays(-1);
    report::ReportRequest company;
    company.templateName = "repCompany.rpt";
    company.selection = "SELECT * FROM ca_list ORDER BY CA_NAME";
    report::ReportRequest sources;
    sources.templateName = "reprefrence.rpt";
    sources.selection = "SELECT * FROM re_list ORDER BY Local";
    struct Case {
        const char* name;
        report::ReportRequest request;
        const char* shows;
    } cases[] = {{"advances", advanceReport(day, day, AdvanceSelection::All), "MR57"},
                 {"closed day", guestLedgerReport(database(), prv), "16-Dec-2026"},
                 {"companies", company, "ACME TRADING"},
                 {"sources", sources, "Business Source List"}};
    test::expectSelectionGivesPrintedColumns(database(), guestLedgerReport(database(), prv));
    // Taken by non-const reference because throwOnError is switched on in the request itself
    // before it is rendered.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.request.throwOnError = true;
        EXPECT_TRUE(report::render(c.request).text().contains(QString::fromLatin1(c.shows)));
    }
    // The pointer is shared by the report module and refers to this fixture's database, so it is
    // cleared before that database goes away.
    report::useReportDatabase(nullptr);
}
