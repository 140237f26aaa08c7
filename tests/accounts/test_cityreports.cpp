// The city ledger's reports: what each selects, the sums that compare text
// without regard to case, the statement's running balance and its account's
// rows only, the balance lists' half-Taka rule, the cash summary's poisa and
// the workbooks written as files.

#include "accountsfixture.h"

#include "accounts/cityposting.h"
#include "accounts/cityreports.h"
#include "reportengine/report.h"
#include "core/sitesettings.h"
#include "support/builders.h"
#include "support/workbook97.h"

#include <QFile>
#include <algorithm>
#include <QTemporaryDir>

using namespace hotel;
using namespace hotel::accounts;
using namespace hotel::test;

// Points the report engine at the test's database and gives the tests two shortcuts: row() posts
// one ledger entry, and rowsOf() counts what a report would select.
class CityReports : public AccountsTest {
protected:
    void prepare() override
    {
        AccountsTest::prepare();
        report::useReportDatabase(&database());
    }
    void TearDown() override
    {
        // The engine lets go of the database before the base takes it down, so it is not left with
        // a dangling pointer.
        report::useReportDatabase(nullptr);
        AccountsTest::TearDown();
    }
    // The entry is a CHARGE when the debit is above zero and a PAYMENT otherwise, so row("HA0300",
    // 0, 50, d2) posts a payment of 50. The bill number is B1 for every row, and without further
    // arguments the row belongs to the company ACME TRADING.
    void row(const char* ac, hotel::test::Taka dr, hotel::test::Taka cr, QDate date, const char* crType = "", const char* ledger = "COMPANY",
             const char* name = "ACME TRADING")
    {
        CityEntry e;
        e.acNo = QString::fromLatin1(ac);
        e.acName = QString::fromLatin1(name);
        e.billNo = QStringLiteral("B1");
        e.by = dr.value > Money() ? QStringLiteral("CHARGE") : QStringLiteral("PAYMENT");
        e.dr = dr.value;
        e.cr = cr.value;
        e.crType = QString::fromLatin1(crType);
        e.ledgerType = QString::fromLatin1(ledger);
        e.date = date;
        e.sourceKind = source::cashier();
        const hotel::test::FixtureRows seeded(database());
        post(database(), {e});
    }
    // Runs the request's own selection with its own parameters, without laying out the report, so
    // the count tests the filter alone.
    int rowsOf(const report::ReportRequest& r) { return database().query(r.selection, r.params).rowCount(); }
    // d2 is also the fixture's business date.
    const QDate d1 = QDate(2026, 12, 1), d2 = QDate(2026, 12, 17);
};

TEST_F(CityReports, TheTransactionReportsLeaveTheirAccountsOutAndSumCashInAnyCase)
{
    // Two spellings of the same payment type: the cash figure below is right only if both are
    // summed, 100.25 + 50 = 150.25.
    row("HA0300", 0, 100.25_tk, d2, "Cash");
    row("HA0300", 0, 50, d2, "CASH");
    row("HA0300", 0, 70, d2, "Bank Cheque");
    row("HA0001", 500, 0, d2, "", "Credit Card", "AMEX CREDIT CARD");
    row("HA0131", 500, 0, d2, "", "Credit Card", "AMEX CREDIT CARD (CBL)");
    row("HA0300", 40, 0, d2, "", "Complimentary");
    // One day before the range begins, so none of the counts below may include it.
    row("HA0300", 40, 0, d1.addDays(-1));
    // A company row that names no ledger type, as the SPA's and the gift
    // shop's company credit write it: stored NULL, and no complimentary row.
    CityEntry unnamed;
    unnamed.acNo = QStringLiteral("HA0300");
    unnamed.acName = QStringLiteral("ACME TRADING");
    unnamed.billNo = QStringLiteral("B2");
    unnamed.by = QStringLiteral("CHARGE");
    unnamed.dr = Money::fromTaka(60);
    unnamed.date = d2;
    unnamed.sourceKind = source::bill();
    {
        const hotel::test::FixtureRows seeded(database());
        post(database(), {unnamed});
    }
    // Asserted first because the counts below depend on it: were an empty text stored instead of
    // NULL, they would no longer test a row without a ledger type.
    ASSERT_TRUE(database().scalar("SELECT LedgerType FROM city WHERE BILL_NO = 'B2'").isNull());

    // Eight rows are in the table by now. The daily report keeps four of them: the three company
    // payments of 100.25, 50 and 70, and the unnamed charge of 60.
    const report::ReportRequest t = dailyTransactionReport(database(), d1, d2);
    EXPECT_EQ(formula(t, "forCash"), "150.25");
    EXPECT_EQ(formula(t, "forCheque"), "70.00");
    EXPECT_EQ(formula(t, "forDate"), "Date from 01-Dec-2026 To 17-Dec-2026");
    // The schemes and card types are out, and the complimentary rows; the
    // row without a ledger type is in.
    EXPECT_EQ(rowsOf(t), 4);

    // The city transaction report leaves out the schemes and the three banks
    // only: the card type's row stays.
    EXPECT_EQ(rowsOf(cityTransactionReport(LedgerKind::All, d1, d2)), 6);
    // The six rows of the full report are the four of the daily report plus the AMEX charge on
    // HA0131 and the complimentary one. The credit card filter finds only HA0131, since HA0001 is
    // left out here as well.
    EXPECT_EQ(rowsOf(cityTransactionReport(LedgerKind::CreditCard, d1, d2)), 1);
    EXPECT_EQ(rowsOf(cityTransactionReport(LedgerKind::Complimentary, d1, d2)), 1);
    // The payment of 70 is by bank cheque, but its ledger type is COMPANY. The filter goes by the
    // ledger type, so it finds nothing.
    EXPECT_EQ(rowsOf(cityTransactionReport(LedgerKind::BankCheque, d1, d2)), 0);
}

// The complimentary rows are left out whatever the letter case their ledger
// type was stored in, on both databases alike.
TEST_F(CityReports, TheDailyTransactionsLeaveComplimentaryRowsOutInAnyLetterCase)
{
    const struct {
        const char* ledger;
        bool in;
    } cases[] = {{"Complimentary", false}, {"COMPLIMENTARY", false}, {"complimentary", false}, {"COMPANY", true},
                 {"", true}};
    // Rows pile up from case to case, so the expected count is a running one: 0, 0, 0, 1, 2.
    int in = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ledger);
        row("HA0300", 40, 0, d2, "", c.ledger);
        in += c.in ? 1 : 0;
        EXPECT_EQ(rowsOf(dailyTransactionReport(database(), d1, d2)), in);
    }
}

// The particulars the desks and the front office store on their card rows
// print whole on both transaction reports, at the report's own size: a
// desk's order type with the rate, the front office's card account with the
// rate, a guest's name. A text wider than its column wraps onto the row's
// next line rather than being cut or set smaller.
TEST_F(CityReports, TheTransactionReportsPrintEachParticularWholeAtTheirSize)
{
    const QStringList particulars = {"RESTAURANT(LUNCH)(Bank Commission 2.50%)",
                                     "Bakery(BREAKFAST)(Bank Commission 2.50%)",
                                     "AMEX CARD (CBL) (Bank Commission 2.50%)",
                                     "DUTCH BANGLA BANK LTD. (CARD) NEXUS (Bank Commission 3.50%)", "MR. RAFIQ HOSSAIN"};
    for (const QString& p : particulars) {
        CityEntry e;
        e.acNo = QStringLiteral("HA0300");
        e.acName = QStringLiteral("ACME TRADING");
        e.billNo = QStringLiteral("1021");
        e.by = QStringLiteral("PAYMENT");
        e.cr = Money::fromTaka(25);
        e.crType = QStringLiteral("ADJUSTMENT");
        // The account is the company's and not a card's, so the daily report keeps these rows
        // although their ledger type is Credit Card.
        e.ledgerType = QStringLiteral("Credit Card");
        e.perticular = p;
        e.date = d2;
        e.sourceKind = source::cashier();
        const hotel::test::FixtureRows seeded(database());
        post(database(), {e});
    }
    for (report::ReportRequest r : {dailyTransactionReport(database(), d1, d2), cityTransactionReport(LedgerKind::All, d1, d2)}) {
        SCOPED_TRACE(r.templateName.toStdString());
        r.throwOnError = true;
        const report::ReportDocument doc = report::render(r);
        // Only the first page's items are searched below, so the report has to fit on one page.
        ASSERT_EQ(doc.pageCount(), 1);
        const QVector<report::ReportItem>& items = doc.pages.front().items;
        for (const QString& p : particulars) {
            SCOPED_TRACE(p.toStdString());
            // The column's pieces from the one that starts the text, down.
            int first = -1;
            // A wrapped text is printed in pieces, and the first piece is one the whole text
            // starts with. Empty items are passed over because every text starts with the empty
            // one.
            for (int i = 0; i < items.size() && first < 0; ++i)
                if (items[i].kind == report::ReportItem::Text && !items[i].text.isEmpty() && p.startsWith(items[i].text))
                    first = i;
            ASSERT_GE(first, 0) << doc.pageText(0).toStdString();
            // Collects the texts with the same left edge, from the first piece downwards. This
            // takes in the particulars of later rows too, which the loop below stops short of. The
            // 0.01 allows for rounding in the positions.
            QVector<const report::ReportItem*> column;
            for (const report::ReportItem& it : items)
                if (it.kind == report::ReportItem::Text && qAbs(it.rect.left() - items[first].rect.left()) < 0.01
                    && it.rect.top() >= items[first].rect.top() - 0.01)
                    column << &it;
            // Sorted by height on the page, so that joining the pieces doesn't depend on the order
            // in which the items were laid out.
            std::sort(column.begin(), column.end(),
                      [](const report::ReportItem* a, const report::ReportItem* b) { return a->rect.top() < b->rect.top(); });
            QString printed;
            for (const report::ReportItem* it : column) {
                // Stops once the text is as long as the particular, before the next row's text is
                // added. If "MR. RAFIQ HOSSAIN" were split after RAFIQ, the two pieces and the
                // blank between them would give its 17 characters again. A piece cut short would
                // let the next row's text in and fail the comparison.
                if (printed.size() >= p.size())
                    break;
                EXPECT_EQ(it->size, 8) << it->text.toStdString();
                EXPECT_FALSE(it->overflow);
                printed += (printed.isEmpty() ? QString() : QStringLiteral(" ")) + it->text;
            }
            EXPECT_EQ(printed, p);
        }
    }
}

TEST_F(CityReports, TheStatementRunsFromZeroOverItsRangeAndHoldsItsAccountOnly)
{
    // Before the range, so it counts towards the balance to date but not towards the period: 300 -
    // 120.50 = 179.50 for the period, and 1,000 more, 1,179.50, to date.
    row("HA0300", 1000, 0, d1.addDays(-5));
    row("HA0300", 300, 0, d1);
    row("HA0300", 0, 120.5_tk, d2);
    row("HA0300", 999, 0, d2.addDays(3));   // after the business date: in neither
    // Another account within the same dates; it would raise the row count and both balances if the
    // statement didn't keep to its own account.
    row("HA0117", 77, 0, d1, "", "BANK", "CHEQUE ACCOUNT");
    const Statement s = buildStatement(database(), "ACME TRADING", d1, d2, d2);
    EXPECT_EQ(s.accountNo, "HA0300");
    EXPECT_EQ(s.rows, 2);
    EXPECT_EQ(s.periodBalance, "179.50");
    EXPECT_EQ(s.balanceToDate, "1,179.50");
    // The statement leaves its rows in cityDemo under the workstation's name, each with the
    // balance after it: 300 after the charge, 179.50 after the payment.
    const RecordSet bl = database().query("SELECT BL FROM cityDemo WHERE fldWorkstation = ? ORDER BY DATE, ItemId",
                                          {database().workstation()});
    ASSERT_EQ(bl.rowCount(), 2);
    EXPECT_EQ(Money::fromSql(bl.at(0, 0)), amount("300"));
    EXPECT_EQ(Money::fromSql(bl.at(1, 0)), amount("179.5"));

    // Another workstation's statement of another account shows none of these.
    auto other = connectAgain();
    // The second connection needs a workstation name of its own, as the rows in cityDemo are told
    // apart by it.
    other->setWorkstation("DESK-2");
    buildStatement(*other, "CHEQUE ACCOUNT", d1, d2, d2);
    const report::ReportRequest r = statementReport(database(), "ACME TRADING", d1, d2, d2);
    EXPECT_EQ(rowsOf(r), 2);
    EXPECT_EQ(formula(r, "forACName"), "HA0300 (ACME TRADING)");
    EXPECT_EQ(formula(r, "forAddress"), "Dhaka");

    // An unknown name is no error: the account number and the period's balance stay empty, while
    // the balance to date still reads "0.00".
    const Statement none = buildStatement(database(), "NOBODY", d1, d2, d2);
    EXPECT_TRUE(none.accountNo.isEmpty());
    EXPECT_TRUE(none.periodBalance.isEmpty());
    EXPECT_EQ(none.balanceToDate, "0.00");
}

TEST_F(CityReports, TheBalanceListsLeaveOutHalfATakaEitherWay)
{
    // The amounts sit on both sides of the limit: 0.50 is dropped and 0.51 listed, whether the
    // account owes or is owed.
    struct Case {
        const char* ac;
        Money balance;
        bool listed;
    } cases[] = {{"HA0131", 0.5_tk, false}, {"HA0129", -0.5_tk, false}, {"HA0124", 0.51_tk, true},
                 {"HA0114", -0.51_tk, true}, {"HA0116", Money::fromTaka(1000), true}};
    // A balance becomes a single entry on the side of its sign: 0.51 is posted as a debit of 0.51,
    // and -0.51 as a credit of 0.51, because both columns take positive amounts here.
    for (const Case& c : cases)
        row(c.ac, c.balance > Money() ? c.balance : Money(), c.balance < Money() ? -c.balance : Money(), d2, "", "CREDIT CARD", c.ac);
    const report::ReportRequest r = currentLedgerReport(database(), "ALL", false, d1, d2, d2);
    const RecordSet rs = database().query(r.selection, r.params);
    // HA0124, HA0114 and HA0116 remain of the five accounts.
    ASSERT_EQ(rs.rowCount(), 3);
    EXPECT_EQ(rs.text("CA_NO"), "HA0116");   // highest first
    EXPECT_EQ(formula(r, "forDate"), "Company Ledger As On 17-Dec-2026");
    // The only BANK account of the fixture has no entries in this test, so the list is empty; the
    // three listed accounts are all of the CREDIT CARD ledger.
    EXPECT_EQ(rowsOf(currentLedgerReport(database(), "BANK", false, d1, d2, d2)), 0);
    EXPECT_EQ(rowsOf(currentLedgerReport(database(), "CREDIT CARD", false, d1, d2, d2)), 3);
}

// Each figure of the cash summary prints in whole Taka followed by ".00".
TEST_F(CityReports, TheCashSummaryPrintsWholeTakaFollowedByZeroPoisa)
{
    // The first three lines carry their sum as a credit, the last two as an amount, and each code
    // and payment type feeds a figure of its own below.
    for (auto [code, payment, credit, ammount] : {std::tuple{"SP004", "Cash", 123456.40_tk, 0_tk},
                                                  std::tuple{"SP006", "Credit Card", 10_tk, 0_tk},
                                                  std::tuple{"SP007", "Bank Cheque", 20_tk, 0_tk},
                                                  std::tuple{"SR003", "Cash", 0_tk, 5.5_tk},
                                                  std::tuple{"SP005", "Cash", 0_tk, 7.25_tk}}) {
        const qint64 id = addFolioLine(database(), {.scode = code, .ammount = ammount, .credit = credit, .date = d2});
        // The payment type is written afterwards, to the line whose id was just returned, since
        // the call above doesn't set it.
        seed("UPDATE s1 SET payment = ? WHERE itemid = ?", {QString::fromLatin1(payment), id});
    }
    const report::ReportRequest r = cashSummaryReport(database(), d1, d2);
    // Digits are grouped in the South Asian way, three and then twos. The 40 poisa are dropped
    // from the figure by rounding, not by cutting: 5.50 prints as 6.00 and 7.25 as 7.00 further
    // down.
    EXPECT_EQ(formula(r, "forCash"), "1,23,456.00");
    EXPECT_EQ(formula(r, "forCreditCard"), "10.00");
    EXPECT_EQ(formula(r, "forCheque"), "20.00");
    EXPECT_EQ(formula(r, "forRefund"), "6.00");
    EXPECT_EQ(formula(r, "forPaidOut"), "7.00");
    EXPECT_EQ(formula(r, "forBalanceCash"), "0.00");
}

TEST_F(CityReports, TheWorkbooksAreWrittenIntoTheExportFolder)
{
    QTemporaryDir dir;
    // The exports go to a temporary folder, which Qt removes when the test ends.
    setSiteSetting(database(), QString::fromLatin1(kExportFolderKey), dir.path());
    // The expected figures come from these three rows. Debits add up to 300 + 77 = 377, ACME's
    // balance is 300 - 100 = 200, and the two balances together make 277.
    row("HA0300", 300, 0, d2);
    row("HA0300", 0, 100, d2, "Cash");
    row("HA0117", 77, 0, d2, "", "BANK", "CHEQUE ACCOUNT");
    // Each a 97 workbook, as another program reads it: its texts, its
    // figures as numbers and its dates as dates.
    const struct {
        WorkbookKind kind;
        QStringList texts;
        std::vector<double> figures;
    } books[] = {
        {WorkbookKind::Transaction,
         {"Date from 01-Dec-2026 To 17-Dec-2026", "HA0300", "HA0117", "CHEQUE ACCOUNT", "Cash: 100.00    Cheque: 0.00"},
         {300, 100, 77, 377}},
        {WorkbookKind::CurrentBalance, {"Company Ledger As On 17-Dec-2026", "HA0300", "HA0117"}, {200, 77, 277}},
        {WorkbookKind::Statement,
         {"HA0300 (ACME TRADING)", "Balance of the period: 200.00    Balance to date: 200.00"},
         {300, 100, 200}},
    };
    for (const auto& b : books) {
        const QString path = exportWorkbook(database(), b.kind, "ACME TRADING", d1, d2, d2);
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(path, dir.filePath(workbookFileName(b.kind)));
        const hotel::test::Workbook97 book = hotel::test::readWorkbook97(path);
        ASSERT_TRUE(book.opened) << book.error.toStdString();
        // BIFF 8 is the record format of Excel 97 workbooks.
        EXPECT_EQ(book.biffVersion, 8);
        QStringList texts, dates;
        std::vector<double> figures;
        // Cells are sorted by the kind they were stored as, so a figure or date written as plain
        // text would land in texts and be missed by the checks below.
        for (const auto& [at, cell] : book.cells) {
            if (cell.kind == hotel::test::Workbook97Cell::Text)
                texts << cell.text;
            else if (cell.kind == hotel::test::Workbook97Cell::Date)
                dates << cell.text;
            else
                figures.push_back(cell.number);
        }
        for (const QString& t : b.texts)
            EXPECT_TRUE(texts.contains(t)) << t.toStdString() << " in " << texts.join(" | ").toStdString();
        // Comparing doubles for equality works here because the amounts are whole numbers, which a
        // double holds exactly.
        for (double x : b.figures)
            EXPECT_NE(std::find(figures.begin(), figures.end(), x), figures.end()) << x;
        // The list of current balances is left out of this check; the date expected of it stands
        // inside its heading, which is a text.
        if (b.kind != WorkbookKind::CurrentBalance) {
            EXPECT_TRUE(dates.contains("2026-12-17")) << dates.join(" | ").toStdString();
        }
    }
    EXPECT_EQ(workbookFileName(WorkbookKind::Transaction), "Transaction.xls");
    // The statement's workbook carries its account's rows only.
    const report::ReportRequest st = workbookRequest(database(), WorkbookKind::Statement, "ACME TRADING", d1, d2, d2);
    const RecordSet rows = database().query(st.selection, st.params);
    ASSERT_EQ(rows.rowCount(), 2);
    // The CHEQUE ACCOUNT charge of 77 has the same date, so only the account filter keeps HA0117
    // out.
    for (int i = 0; i < rows.rowCount(); ++i)
        EXPECT_EQ(variantText(rows.at(i, 0)), "HA0300");
    EXPECT_TRUE(report::render(st).text().contains("Balance of the period: 200.00"));
    // The workbook's address is the stored one; the printed statement's is trimmed.
    database().exec("UPDATE ca_list SET CA_ADDRESS = '  Dhaka 1212 ' WHERE CA_NO = 'HA0300'");
    // The blanks around the address have to survive in the workbook, two before and one after,
    // while the printed statement drops them.
    EXPECT_EQ(formula(workbookRequest(database(), WorkbookKind::Statement, "ACME TRADING", d1, d2, d2), "forAddress"),
              "  Dhaka 1212 ");
    EXPECT_EQ(formula(statementReport(database(), "ACME TRADING", d1, d2, d2), "forAddress"), "Dhaka 1212");
}

TEST_F(CityReports, TheStatementSendsAsManyStatementsForManyRowsAsForFew)
{
    // The statements counted are SQL statements. The first function adds n ledger rows and the
    // second is the work measured, so a query sent once per row would make the two counts differ.
    expectSameStatementCount(
        database(), [&](int n) { for (int i = 0; i < n; ++i) row("HA0300", 10, 0, d2); },
        [&] { statementReport(database(), "ACME TRADING", d1, d2, d2); });
}

TEST_F(CityReports, EveryLedgerReportLaysOutOnItsTemplate)
{
    row("HA0300", 300, 0, d2);
    // The payment type ADJUSTMENT gives the adjustment report a row to show.
    row("HA0300", 0, 100, d2, "ADJUSTMENT");
    // The previous ledger is expected to show this stored total, 200.00.
    database().exec("INSERT INTO tblCityLedger(sDate, CA_NO, CA_NAME, CA_LEDGER, Total) VALUES(?, 'HA0300', 'ACME TRADING', "
                    "'COMPANY', 200)",
                    {d2});
    database().exec("INSERT INTO CityCollection(fldId, date, Ca_No, Ca_Name, DR_Amt, IsClose) "
                    "VALUES(1, ?, 'HA0300', 'ACME TRADING', 500, 'N')",
                    {d2});
    // The requests are built while this table is initialised, and some of them read the database
    // then, so the rows above have to be in first.
    struct Case {
        const char* name;
        report::ReportRequest request;
        // A text the finished report must contain. For the complimentary list it is the heading,
        // as no complimentary entry was posted.
        const char* shows;
    } cases[] = {
        {"city transaction", cityTransactionReport(LedgerKind::All, d1, d2), "ACME TRADING"},
        {"current", currentLedgerReport(database(), "ALL", false, d1, d2, d2), "ACME TRADING"},
        {"complimentary", currentLedgerReport(database(), "ALL", true, d1, d2, d2), "Complimentary Ledger"},
        {"previous", previousLedgerReport(d2), "200.00"},
        {"adjustment", adjustmentReport(d1, d2), "ACME TRADING"},
        {"date-wise", dateWiseLedgerReport(database(), d2), "ACME TRADING"},
        {"cash summary", cashSummaryReport(database(), d1, d2), "Cash Balance"},
        {"group wise", groupWiseReport(d1, d2), "ACME TRADING"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.request.throwOnError = true;
        const report::ReportDocument doc = report::render(c.request);
        EXPECT_TRUE(doc.text().contains(QString::fromLatin1(c.shows))) << doc.text().toStdString();
    }
}
