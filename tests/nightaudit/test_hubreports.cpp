// The administrator's window's own reports: each label's selection run on
// fixture views of the restaurant's settled bills and on the snapshots the
// day close stores, the parameter rows they write for this workstation, and
// each template laid out.

#include "nafixture.h"

#include "desktop/reportlaunch.h"
#include "reportengine/reportschema.h"
#include "nightaudit/hubreports.h"
#include "support/printedwhole.h"

using namespace hotel;
using namespace hotel::nightaudit;

namespace {

// The restaurant period set in prepare() runs from d1 to d2. d3 is the day after it, so a row
// dated d3 that turns up in a result means the upper bound has slipped.
const QDate d1(2026, 12, 10), d2(2026, 12, 11), d3(2026, 12, 12);

// Each test adjusts the shared inputs in `in` and passes a label's control name to rows(), which
// builds the request from them. Changes to `in` last until the end of that test, so within a test
// the order of assignments matters.
class HubReports : public NightAuditTest {
protected:
    HubReportInputs in;

    // The base fixture is prepared first because the lines after it use its database and its
    // `day`. The report engine is then pointed at that same database, since report::run() and
    // report::render() take a request but no database.
    void prepare() override
    {
        NightAuditTest::prepare();
        report::useReportDatabase(&database());
        in.restFrom = d1;
        in.restTo = d2;
        in.guestListDate = day;
        // This period crosses New Year on purpose of the checks below: its two ends lie in
        // different years, so a year start taken from the from date (1 January 2026) differs from
        // one taken from the to date (1 January 2027).
        in.misFrom = QDate(2026, 12, 20);
        in.misTo = QDate(2027, 1, 10);
        in.country = in.company = in.businessSource = in.salesExecutive = QStringLiteral("All");
    }

    // The restaurant's settled bills as the outlet's views show them.
    void restaurantBills()
    {
        Database& db = database();
        // The schema's own views of these names must go first, or the CREATE VIEW statements below
        // would clash with them. After this method the reports read the fixture tables. A test
        // that wants the real views must not call it.
        for (const char* v : {"vwAllSalesTips", "vwRestaurantSales", "vwItemWiseSales", "vwItemWiseSalesDetails",
                              "vwDailyExeMealsStatement", "vwDailyExeMealsSummary"})
            db.exec(QStringLiteral("DROP VIEW IF EXISTS %1").arg(QLatin1String(v)));
        db.exec("CREATE TABLE naBills(itemid INTEGER, date DATE, Sname VARCHAR(60), scode VARCHAR(10), "
                "payment VARCHAR(30), ammount NUMERIC(19,6), service NUMERIC(19,6), tax NUMERIC(19,6), "
                "Tips NUMERIC(19,6))");
        // Amounts are held as text and bound as text, so fractions such as 16.4 are not rounded
        // through a binary floating-point value on their way into the NUMERIC columns.
        struct Bill {
            int id;
            QDate date;
            const char* sname;
            const char* payment;
            const char* amount;
            const char* service;
            const char* tax;
            const char* tips;
        };
        // One bill for each case the labels tell apart: outlet names with a bracketed suffix, a
        // name that merely contains RESTAURANT, and one bill per pay mode within the period. Bill
        // 6 falls on d3, outside the period, and its 999 would show in any total that let it in.
        const Bill bills[] = {
            {1, d1, "RESTAURANT(LUNCH)", "Cash", "100", "10", "16.4", "5"},
            {2, d1, "Fribo Bar", "Credit Card", "200", "0", "0", "0"},
            {3, d1, "XRESTAURANT", "Void", "50", "5", "8.4", "2"},
            {4, d2, "TAKEAWAY", "Entertainment", "80", "0", "0", "0"},
            {5, d2, "RESTAURANT", "Complimentary", "40", "0", "0", "0"},
            {7, d2, "RESTAURANT(DINNER)", "Credit", "1234.56", "0", "0", "0"},
            {6, d3, "RESTAURANT", "Cash", "999", "0", "0", "0"},
        };
        for (const Bill& b : bills)
            db.exec("INSERT INTO naBills VALUES(?, ?, ?, 'R001', ?, ?, ?, ?, ?)",
                    {b.id, b.date, b.sname, b.payment, b.amount, b.service, b.tax, b.tips});
        db.exec("CREATE VIEW vwAllSalesTips AS SELECT * FROM naBills");
        // ttotal adds service and tax to the amount but leaves tips out: bill 1 gives 100 + 10 +
        // 16.4 = 126.40 here, while its tips of 5 are seen through vwAllSalesTips alone. The bill
        // number is called Kotno in this view and itemid in the other, which decides the column a
        // test has to read.
        db.exec("CREATE VIEW vwRestaurantSales AS SELECT itemid AS Kotno, date AS Date, payment AS paymode, "
                "ammount AS totalprice, 0 AS damount, service, tax, ammount + service + tax AS ttotal FROM naBills");
        db.exec("CREATE VIEW vwDailyExeMealsStatement AS SELECT date AS Date, ammount FROM naBills");
        db.exec("CREATE VIEW vwDailyExeMealsSummary AS SELECT date AS Date, SUM(ammount) AS ammount FROM naBills GROUP BY date");
        db.exec("CREATE TABLE naItems(sDate DATE, Type VARCHAR(30), Name VARCHAR(60), qty INTEGER)");
        // The NAAN row of 9 on d3 lies outside the period. The doubled quote stores CHEF'S SOUP, a
        // name that would break a selection which pasted it unescaped into its SQL.
        db.exec("INSERT INTO naItems VALUES(?, 'INDIAN', 'NAAN', 2), (?, 'INDIAN', 'DAL', 1), (?, 'CHINESE', 'CHEF''S SOUP', 3), "
                "(?, 'INDIAN', 'NAAN', 9)",
                {d1, d1, d2, d3});
        // The period comes from ParaDate and not from a condition in the selection. With no
        // ParaDate row the join gives nothing, and with several workstations stored it gives a set
        // of rows for each, so a reader must also pick its own fldWorkstation.
        db.exec("CREATE VIEW vwItemWiseSales AS SELECT p.fldWorkstation, i.Type, i.Name, SUM(i.qty) AS qty "
                "FROM naItems i JOIN ParaDate p ON i.sDate >= p.Fdate AND i.sDate <= p.Ldate "
                "GROUP BY p.fldWorkstation, i.Type, i.Name");
        // The same join without the grouping: one row per stored item line, with its date kept,
        // which lets a report list the items day by day.
        db.exec("CREATE VIEW vwItemWiseSalesDetails AS SELECT p.fldWorkstation, i.sDate, i.Type, i.Name, i.qty "
                "FROM naItems i JOIN ParaDate p ON i.sDate >= p.Fdate AND i.sDate <= p.Ldate");
    }

    // The guests in house on the closed day, as the close stored them.
    void previousGuests()
    {
        struct G {
            int room;
            const char* nat;
            const char* company;
            const char* local;
        };
        // Only rooms 101 and 102 are expected in the previous-day lists. Rooms 2000, 300 and 150
        // are stored like the others but must be left out there, while the history reports tested
        // further down still count all five.
        const G guests[] = {{101, "BRITISH", "ACME'S", "WEB"}, {102, "INDIAN", "N/A", "AGENT"},
                            {2000, "BRITISH", "N/A", "WEB"},   {300, "BRITISH", "N/A", "WEB"},
                            {150, "BRITISH", "N/A", "WEB"}};
        // n numbers the guests and also reverses their last names. The braced list is evaluated
        // left to right, so 9 - n is read before ++n: room 101 gets L9 and a registration number
        // ending in 1, room 102 gets L8 and one ending in 2. Sorting by last name therefore puts
        // 102 before 101.
        int n = 0;
        for (const G& g : guests)
            database().exec("INSERT INTO PreviousGuest(SDATE, date, roomno, rcard, fname, lname, nat, nameco, local, "
                            "doar, NewRegNo, gust) VALUES(?, ?, ?, ?, 'A', ?, ?, ?, ?, ?, ?, 1)",
                            {day, day, g.room, rcardOf(g.room), QStringLiteral("L%1").arg(9 - n), g.nat, g.company,
                             g.local, day, rcardOf(g.room) + QString::number(++n)});
        // Room 150 differs from an ordinary room by this folio row alone, which is what takes it
        // off the guest lists.
        database().exec("INSERT INTO tblFolio(Roomno) VALUES(150)");
    }

    // Two companies' stays on closed days: ACME two nights of one stay, BETA one.
    void closedStays()
    {
        // A named local, so it lives until the inserts below are done. Inside this method it hides
        // the fixture's rows() method.
        const hotel::test::FixtureRows rows(database());
        database().exec("INSERT INTO MKTVendors(FullName, ComOwner) VALUES('ACME', 'RAHIM'), ('BETA', 'KARIM')");
        const struct {
            QDate sdate;
            const char* rcard;
            const char* company;
            // The shared card number makes ACME's two rows one check-in of two nights, worth 10000
            // against BETA's 3000. BETA's row of June 2025 lies outside both the December to
            // January period and the year 2026.
            const char* taka;
        } nights[] = {{QDate(2026, 12, 21), "202612210001", "ACME", "5000"},
                      {QDate(2026, 12, 22), "202612210001", "ACME", "5000"},
                      {QDate(2027, 1, 2), "202701020001", "BETA", "3000"},
                      {QDate(2025, 6, 1), "202506010001", "BETA", "3000"}};
        for (const auto& s : nights)
            database().exec("INSERT INTO PreviusMaster(SDATE, rcard, roomno, nameco, nat, taka, gust) "
                            "VALUES(?, ?, 101, ?, 'BRITISH', ?, 1)",
                            {s.sdate, s.rcard, s.company, s.taka});
    }

    // The request's rows (first column named) and the template laid out.
    QStringList rows(const QString& control, const char* column)
    {
        // Building the request also writes this workstation's parameter rows, which some
        // selections join to. It has to come before the query, or the query would see the period
        // of an earlier request or none.
        report::ReportRequest r = hubReportRequest(database(), control, in);
        RecordSet rs = database().query(r.selection, r.params);
        QStringList out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << rs.text(QString::fromLatin1(column));
        // With no destination the template is still laid out but nothing is shown or printed.
        // throwOnError turns a failed layout into an exception, which the check below reports with
        // the label's name; since that check is not fatal, the collected rows are still returned.
        r.destination = report::Destination::None;
        r.throwOnError = true;
        EXPECT_NO_THROW(report::run(r)) << qPrintable(control);
        return out;
    }
};

}  // namespace

// The selections are compared as ordered lists of bill numbers, so a changed sort order fails as
// well as a wrong filter.
TEST_F(HubReports, TheRestaurantsLabelsSelectTheirOutletOrPayModeOverThePeriod)
{
    restaurantBills();
    // The outlet labels match on the start of the name, so lblRestaurant takes bills 1, 5 and 7
    // with or without a bracketed suffix. The revenue report drops the void bill 3 and the
    // complimentary bill 5 but keeps the entertainment bill 4, while the plain sales lists keep
    // all six bills of the period. An empty list is a valid result, and its template must still
    // lay out.
    const struct {
        const char* control;
        QStringList ids;
    } cases[] = {
        {"lblRestAll", {"1", "2", "3", "4", "5", "7"}},
        {"lblRestaurant", {"1", "5", "7"}},  // XRESTAURANT holds the name only further on
        {"lblRoomService", {"2"}},
        {"lblBarBQ", {}},
        {"lblTakeaway", {"4"}},
        {"lblRestAllSalesReport", {"1", "2", "3", "4", "5", "7"}},
        {"lblRestAllRevenueReport", {"1", "2", "4", "7"}},
        {"lblCashSalesandCollectionReport", {"1"}},
        {"lblCreditCardSalesandChargeReport", {"2"}},
        {"lblCompanyCreditSalesandCreditListReport", {"7"}},
        {"lblComplimentarySalesReport", {"5"}},
        {"lblEntertainmentReport", {"4"}},
        {"lblSalesVoidReport", {"3"}},
        {"lblDateWiseSalesReport", {"1", "2", "3", "4", "5", "7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        // Pay-mode reports read vwRestaurantSales, where the bill number is Kotno; the outlet
        // labels read itemid. lblDateWiseSalesReport ends in "Report" too but gives itemid, so it
        // is the one exception to the suffix test.
        const bool byPayMode = QByteArray(c.control).endsWith("Report") && QByteArray(c.control) != "lblDateWiseSalesReport";
        EXPECT_EQ(rows(c.control, byPayMode ? "Kotno" : "itemid"), c.ids);
    }
    const report::ReportRequest r = hubReportRequest(database(), "lblRestaurant", in);
    EXPECT_EQ(r.templateName, "rptRestControl.rpt");
    EXPECT_EQ(report::formulaValue(r.formulas, "forDate"), "From 10-Dec-2026 To 11-Dec-2026");
    EXPECT_EQ(report::formulaValue(r.formulas, "forReportName"), "Date To Date Restaurant Sales (RESTAURANT)");
    const report::ReportRequest pay = hubReportRequest(database(), "lblCashSalesandCollectionReport", in);
    EXPECT_EQ(pay.templateName, "rptDtoDRestSalesCharge.rpt");
    EXPECT_EQ(report::formulaValue(pay.formulas, "forReportName"), "All Cash Receive");
    EXPECT_EQ(report::formulaValue(pay.formulas, "forTitle"), "From 10-Dec-2026 To 11-Dec-2026");

    // A period the wrong way round prints nothing, its text as chosen.
    std::swap(in.restFrom, in.restTo);
    EXPECT_TRUE(rows("lblRestAll", "itemid").isEmpty());
    EXPECT_EQ(report::formulaValue(hubReportRequest(database(), "lblRestAll", in).formulas, "forDate"), "From 11-Dec-2026 To 10-Dec-2026");
}

// Sums are made on the exact amounts and rounded to whole taka at the end, then printed with two
// zero decimals. Total sale is 131.40 + 200 + 80 + 1234.56 = 1645.96, shown as 1,646.00; the void
// and complimentary bills are left out of it.
TEST_F(HubReports, TheSalesSummaryCountsEachPayModeWhereItBelongsInWholeTaka)
{
    restaurantBills();
    const SalesSummary s = salesSummary(database(), d1, d2);
    EXPECT_EQ(s.totalSale, "1,646.00");   // 131.40 + 200 + 80 + 1234.56
    EXPECT_EQ(s.netSale, "1,615.00");     // 100 + 200 + 80 + 1234.56
    // Service charge, VAT and tips of every pay mode, the void bill's too.
    EXPECT_EQ(s.service, "15.00");
    // 16.4 + 8.4 = 24.8, shown as 25.00. Rounding each bill first would give 16 + 8 = 24, so the
    // order of summing and rounding matters.
    EXPECT_EQ(s.vat, "25.00");            // 16.4 + 8.4
    EXPECT_EQ(s.tips, "7.00");
    EXPECT_EQ(s.comHuVo, "105.00");       // the void bill, 65.40 with its tips, and the complimentary one
    // Bill 1 without its tips: 100 + 10 + 16.4 = 126.40, shown as 126.00. The total sale counts
    // the same bill with its tips, as 131.40, so the pay-mode figures are not meant to add up to
    // the total.
    EXPECT_EQ(s.cash, "126.00");
    EXPECT_EQ(s.creditCard, "200.00");
    EXPECT_EQ(s.company, "1,235.00");
    EXPECT_EQ(s.guestLedger, "0.00");
    // A period with no bills gives formatted zeros and not empty text, although a SUM over no rows
    // is null in SQL.
    const SalesSummary none = salesSummary(database(), d3.addDays(1), d3.addDays(2));
    EXPECT_EQ(none.totalSale, "0.00");
    const report::ReportRequest r = hubReportRequest(database(), "lblDateWiseSalesSummeryReport", in);
    EXPECT_EQ(report::formulaValue(r.formulas, "forCompany"), "1,235.00");
}

// The first expectation depends on the request having written the ParaDate row, because the
// fixture's item views join to it. Nothing in the test inserts that row itself.
TEST_F(HubReports, TheItemReportsWriteThisWorkstationsPeriodFirst)
{
    restaurantBills();
    EXPECT_EQ(rows("lblRestDateAll", "Name"), (QStringList{"CHEF'S SOUP", "DAL", "NAAN"}));
    EXPECT_EQ(database().scalar("SELECT Fdate FROM ParaDate WHERE fldWorkstation = ?", {database().workstation()}).toDate(),
              d1);
    in.kitchenType = "INDIAN";
    EXPECT_EQ(rows("lblRestDateItemWise", "Name"), (QStringList{"DAL", "NAAN"}));
    in.itemName = "ALL";
    // The Chinese dish appears although kitchenType is still INDIAN, so this report does not look
    // at the kitchen. Its rows follow the date: DAL and NAAN of d1 come before the soup of d2.
    EXPECT_EQ(rows("lblDateWiseIndividualItemSalesReport", "Name"), (QStringList{"DAL", "NAAN", "CHEF'S SOUP"}));
    in.itemName = "CHEF'S SOUP";
    EXPECT_EQ(rows("lblDateWiseIndividualItemSalesReport", "Name"), QStringList{"CHEF'S SOUP"});
    in.itemName = "All";  // only the exact "ALL" means every item
    EXPECT_TRUE(rows("lblDateWiseIndividualItemSalesReport", "Name").isEmpty());
    EXPECT_EQ(rows("lblDateWiseExecutiveMealsSummery", "Date").size(), 2);
}

TEST_F(HubReports, TheItemAndMealLabelsReadTheOutletsOwnViews)
{
    // Settled bills of the main restaurant as its settlement leaves them.
    Database& db = database();
    const struct {
        int bill;
        QDate date;
        const char* payMode;
        const char* item;
        const char* kitchen;
        int qty;
    } lines[] = {{1, d1, "Cash", "NAAN", "INDIAN", 2},
                 {2, d2, "Staff Sales", "DAL", "INDIAN", 1},
                 {3, d2, "Credit", "CHEF'S SOUP", "CHINESE", 3},
                 {4, d3, "Cash", "NAAN", "INDIAN", 9}};
    // Each bill needs both rows, joined by the same kotno: the item line in sales carries the
    // kitchen and quantity, the settlement in bill1 the pay mode. The line is marked closed and
    // not cancelled, and both totals are the quantity times 10.
    for (const auto& l : lines) {
        db.exec("INSERT INTO sales(kotno, itemcode, itemname, quentity, unitprice, totalprice, date, closer, cancel, "
                "foodtype, kitchen, outlet) VALUES(?, 'X0001', ?, ?, 10, ?, ?, 'Y', 'N', 'FOOD', ?, 'Restaurant')",
                {l.bill, l.item, l.qty, l.qty * 10, l.date, l.kitchen});
        db.exec("INSERT INTO bill1(kotno, date, paymode, totalprice) VALUES(?, ?, ?, ?)",
                {l.bill, l.date, l.payMode, l.qty * 10});
    }
    EXPECT_EQ(rows("lblRestDateAll", "Name"), (QStringList{"CHEF'S SOUP", "DAL", "NAAN"}));
    in.kitchenType = "INDIAN";
    EXPECT_EQ(rows("lblRestDateItemWise", "Name"), (QStringList{"DAL", "NAAN"}));
    in.itemName = "ALL";
    // Date comes first in the order: NAAN of d1 leads, then the two items of d2. Bill 4 of d3
    // stays out.
    EXPECT_EQ(rows("lblDateWiseIndividualItemSalesReport", "Name"), (QStringList{"NAAN", "CHEF'S SOUP", "DAL"}));
    // The staff meals of the period.
    EXPECT_EQ(rows("lblDateWiseExecutiveMealsStatement", "Kotno"), QStringList{"2"});
    // Bills is a count for the day, one staff bill on d2, and not a bill number; the statement
    // above returns the number 2 itself.
    EXPECT_EQ(rows("lblDateWiseExecutiveMealsSummery", "Bills"), QStringList{"1"});
}

TEST_F(HubReports, ThePreviousDayGuestListsLeaveOutPseudoAndFolioRooms)
{
    previousGuests();
    // The two name filters differ in what they accept for everything: the country must be exactly
    // "All", while the company list also takes "ALL". "N/A" is matched as a stored company name,
    // and ACME'S checks that a quote in the chosen name is harmless to the selection.
    const struct {
        const char* control;
        const char* country;
        const char* company;
        QStringList rooms;
    } cases[] = {
        {"lblWithRoomRate", "All", "All", {"101", "102"}},
        {"lblWithOutRoomRate", "All", "All", {"101", "102"}},
        {"lblLastNameWise", "All", "All", {"102", "101"}},
        {"lblNationalityWise", "All", "All", {"101", "102"}},
        {"lblNationalityWise", "INDIAN", "All", {"102"}},
        {"lblNationalityWise", "ALL", "All", {}},      // only "All" means every country
        {"lblMKTCompanyWise", "All", "ALL", {"101", "102"}},
        {"lblMKTCompanyWise", "All", "ACME'S", {"101"}},
        {"lblMKTCompanyWise", "All", "N/A", {"102"}},
    };
    // Both filters are set for every case, so no case inherits a choice from the one before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.country + " " + c.company);
        in.country = c.country;
        in.company = c.company;
        EXPECT_EQ(rows(c.control, "roomno"), c.rooms);
    }
    const report::ReportRequest r = hubReportRequest(database(), "lblWithRoomRate", in);
    EXPECT_EQ(r.templateName, "rptDailyGuestListWithRatePrv.rpt");
    EXPECT_EQ(report::formulaValue(r.formulas, "forTitle"), "Report Date 17-Dec-2026");
    EXPECT_EQ(report::formulaValue(r.formulas, "forDoller"), "110");
    in.guestListDate = day.addDays(1);   // not closed yet: nothing stored
    EXPECT_TRUE(rows("lblWithOutRoomRate", "roomno").isEmpty());

    // The police list is taken from the guests now in house and not from the stored snapshot: 101
    // and 102 are absent, and room 105, added here, is present. Room 2000 is left out of the list
    // and of the guest count alike.
    guestRoom(105);
    guestRoom(2000);
    EXPECT_EQ(rows("lblPoliceReport", "roomno"), QStringList{"105"});
    const report::ReportRequest police = hubReportRequest(database(), "lblPoliceReport", in);
    EXPECT_EQ(police.windowTitle, "Report");
    EXPECT_EQ(report::formulaValue(police.formulas, "forNoOfGuests"), "1");
}

// The previous-day lists by first name, by arrival (date, then time) and by
// departure (date, then arrival time); the check-in list of a period, both
// ends included, by registration date and card.
TEST_F(HubReports, TheGuestListsFollowTheirOrderAndTheCheckInListItsPeriod)
{
    previousGuests();
    // Both guests arrive on d2, so the arrival order is settled by the time: 8:00 puts 102 first.
    // Departure reverses it, as 101 leaves on d1 and 102 on d3.
    const struct {
        int room;
        const char* fname;
        QDate doar;
        const char* toar;
        QDate dod;
    } guests[] = {{101, "ZED", d2, "9:00:00 AM", d1}, {102, "AMY", d2, "8:00:00 AM", d3}};
    for (const auto& g : guests)
        database().exec("UPDATE PreviousGuest SET fname = ?, doar = ?, toar = ?, dod = ? WHERE roomno = ?",
                        {g.fname, g.doar, g.toar, g.dod, g.room});
    EXPECT_EQ(rows("lblFirstNameWise", "roomno"), (QStringList{"102", "101"}));
    EXPECT_EQ(rows("lblArrivalDateandTimeWise", "roomno"), (QStringList{"102", "101"}));
    EXPECT_EQ(rows("lblDepartureDateandTimeWise", "roomno"), (QStringList{"101", "102"}));

    const hotel::test::FixtureRows fixture(database());
    // The rows on 19 December and 11 January lie one day outside each end of the period, those on
    // 20 December and 10 January exactly on the ends. The two cards of 20 December are inserted in
    // reverse, so insertion order cannot pass for sorting by card.
    const struct {
        QDate date;
        const char* rcard;
    } registered[] = {{QDate(2026, 12, 19), "202612190001"}, {QDate(2026, 12, 20), "202612200002"},
                      {QDate(2026, 12, 20), "202612200001"}, {QDate(2027, 1, 10), "202701100001"},
                      {QDate(2027, 1, 11), "202701110001"}};
    int n = 0;
    for (const auto& g : registered)
        database().exec("INSERT INTO MasterSub(date, rcard, roomno, gust, fname, lname, NewRegNo) "
                        "VALUES(?, ?, 101, 0, 'A', 'B', ?)",
                        {g.date, g.rcard, QStringLiteral("%1").arg(++n)});
    EXPECT_EQ(rows("lblGuestHistoryDailyCheckInWise", "rcard"),
              (QStringList{"202612200001", "202612200002", "202701100001"}));
    const report::ReportRequest r = hubReportRequest(database(), "lblGuestHistoryDailyCheckInWise", in);
    EXPECT_EQ(r.templateName, "rptGuestHistoryDailyCheckInWise.rpt");
    EXPECT_EQ(report::formulaValue(r.formulas, "forTitle"), "From 20-Dec-2026 To 10-Jan-2027");
    EXPECT_EQ(r.windowTitle, "Report");
}

TEST_F(HubReports, TheMarketingReportsReadTheirPeriodAndYearStart)
{
    closedStays();
    // The four labels show the same two companies in different ways. Nights count stored rows, 2
    // and 1; check-ins count distinct cards, 1 and 1; the amount order is ascending, BETA with
    // 3000 before ACME with 10000.
    EXPECT_EQ(rows("lblCompanyNameWise", "Company"), (QStringList{"ACME", "BETA"}));
    EXPECT_EQ(rows("lblNumberofNightWise", "TotalNight"), (QStringList{"2", "1"}));
    EXPECT_EQ(rows("lblMinAmountWise", "Company"), (QStringList{"BETA", "ACME"}));
    EXPECT_EQ(rows("lblCheckNumberWise", "TotalCheckIn"), (QStringList{"1", "1"}));
    const QString ws = database().workstation();
    // ThirdDate holds the year start for this workstation. For the company report it follows the
    // to date, 10 January 2027, and so becomes 1 January 2027.
    EXPECT_EQ(database().scalar("SELECT ThirdDate FROM ParaDate4 WHERE fldWorkstation = ?", {ws}).toDate(),
              QDate(2027, 1, 1));
    EXPECT_EQ(report::formulaValue(hubReportRequest(database(), "lblCompanyNameWise", in).formulas, "forTitle"),
              "From 20-Dec-2026 To 10-Jan-2027");
    // The business-source report takes the year of its from date.
    hubReportRequest(database(), "lblAllReferenceandIndividualReferenceHistoryProductivityReport", in);
    EXPECT_EQ(database().scalar("SELECT ThirdDate FROM ParaDate4 WHERE fldWorkstation = ?", {ws}).toDate(),
              QDate(2026, 1, 1));
    // Another workstation's period leaves this one's report alone.
    database().exec("INSERT INTO tblPeskDate(FirstDate, SecondDate, fldWorkstation) VALUES(?, ?, 'OTHER')",
                    {QDate(2025, 1, 1), QDate(2025, 12, 31)});
    EXPECT_EQ(rows("lblCompanyNameWise", "Company"), (QStringList{"ACME", "BETA"}));
}

TEST_F(HubReports, TheHistoryAndReferenceReportsFilterOnTheChosenName)
{
    previousGuests();
    // The company and country histories read Master, so this in-house guest is moved to 21
    // December, inside the period. The stored guests are dated `day`, 17 December, and stay
    // outside it.
    guestRoom(101);
    database().exec("UPDATE Master SET date = ?, nameco = 'ACME''S', nat = 'INDIAN' WHERE roomno = 101",
                    {QDate(2026, 12, 21)});
    // The company history accepts "all" in any mix of letters, unlike the business-source filter
    // tested further down.
    in.company = "aLL";
    EXPECT_EQ(rows("lblAllCompanyandIndividualCompanyHistoryReport", "roomno"), QStringList{"101"});
    in.company = "ACME'S";
    EXPECT_EQ(rows("lblAllCompanyandIndividualCompanyHistoryReport", "roomno"), QStringList{"101"});
    in.company = "N/A";
    EXPECT_TRUE(rows("lblAllCompanyandIndividualCompanyHistoryReport", "roomno").isEmpty());
    // The company is still "N/A", which matched nothing just above, so a result here shows that
    // the country history ignores the company choice.
    in.country = "INDIAN";
    EXPECT_EQ(rows("lblAllCountryandIndividualCountryHistoryReport", "roomno"), QStringList{"101"});

    // The guests of the closed day, by business source or sales executive.
    database().exec("INSERT INTO MKTVendors(FullName, ComOwner) VALUES('ACME''S', 'RAHIM')");
    // Narrowing the period to the closed day brings in the five stored guests and drops the Master
    // row of 21 December.
    in.misFrom = day;
    in.misTo = day;
    EXPECT_EQ(rows("lblAllReferenceandIndividualReferenceHistoryProductivityReport", "roomno").size(), 5);
    // Only "All" and "ALL" mean every source here: "all" is a source's name.
    in.businessSource = "all";
    EXPECT_TRUE(rows("lblAllReferenceandIndividualReferenceHistoryProductivityReport", "roomno").isEmpty());
    in.businessSource = "AGENT";
    EXPECT_EQ(rows("lblAllReferenceandIndividualReferenceHistoryProductivityReport", "roomno"), QStringList{"102"});
    // From here the executive replaces the source as the filter: businessSource is still AGENT,
    // yet room 101, whose source is WEB, is returned. It is found through its company ACME'S,
    // whose owner in MKTVendors is RAHIM.
    in.bySalesExecutive = true;
    in.salesExecutive = "RAHIM";
    EXPECT_EQ(rows("lblAllReferenceandIndividualReferenceHistoryProductivityReport", "roomno"), QStringList{"101"});
    // The executive is the view's own column (the company's owner): typed in
    // other letters, the same executive on both databases.
    in.salesExecutive = "rahim";
    EXPECT_EQ(rows("lblAllReferenceandIndividualReferenceHistoryProductivityReport", "roomno"), QStringList{"101"});
    in.salesExecutive = "RAHIM";
    EXPECT_EQ(hubReportRequest(database(), "lblAllReferenceandIndividualReferenceHistoryProductivityReport", in).templateName,
              "RefrenceMKT.rpt");
    EXPECT_EQ(rows("lblAllGuestandIndividualGuestHistoryReport", "roomno").size(), 5);
}

// This request comes from its own function with a picked date and does not use `in`, so the test
// queries and lays it out itself instead of through rows().
TEST_F(HubReports, TheProfileProductionStatisticsAreForThePickedYear)
{
    closedStays();
    const QDate picked(2026, 3, 15);
    const report::ReportRequest r = profileProductionRequest(database(), picked);
    EXPECT_EQ(report::formulaValue(r.formulas, "forTitle"), "FOR THE YEAR OF 2026");
    EXPECT_EQ(r.templateName, "rptProfileProductionStatistics.rpt");
    const QString ws = database().workstation();
    // Both parameter dates keep the picked day, 15 March, and are not moved to the start of the
    // year. The figures still cover the whole year: ACME's two nights are in December.
    EXPECT_EQ(database().scalar("SELECT CurrDate FROM Params WHERE fldWorkstation = ?", {ws}).toDate(), picked);
    EXPECT_EQ(database().scalar("SELECT FDate FROM Params WHERE fldWorkstation = ?", {ws}).toDate(), picked);
    // Companies without a stay in the year are listed with 0 nights and not dropped. The row count
    // is asserted fatally, because the steps below walk the rows by position.
    RecordSet rs = database().query(r.selection, r.params);
    // ACME, BETA and the company "N/A" of private guests, which has no stay here.
    ASSERT_EQ(rs.rowCount(), 3);
    rs.moveFirst();
    EXPECT_EQ(rs.text("FullName"), "ACME");
    EXPECT_EQ(variantNumber(rs.value("TotalNight")), 2);
    rs.moveNext();
    EXPECT_EQ(variantNumber(rs.value("TotalNight")), 0);   // BETA's nights are of 2025 and 2027
    rs.moveNext();
    EXPECT_EQ(rs.text("FullName"), "N/A");
    EXPECT_EQ(variantNumber(rs.value("TotalNight")), 0);
    // r is const, so the settings for a silent layout go on a copy.
    report::ReportRequest shown = r;
    shown.destination = report::Destination::None;
    shown.throwOnError = true;
    EXPECT_NO_THROW(report::run(shown));
}

// The guest, company, country and reference histories and the productivity
// lists laid out as a reader gets the page: a guest of long names, a long
// company and a long source has each value printed whole, no date, card
// number or amount turned to "###".
TEST_F(HubReports, TheHistoryPagesPrintAFilledGuestRowWhole)
{
    const QString company = QStringLiteral("INTERNATIONAL TRADING CORPORATION LTD");
    const QString rcard = QStringLiteral("202612171204");
    // The stay date is used for all three stored rows and for both ends of the period, so one day
    // is enough to bring this guest into each report.
    const QDate stay(2026, 12, 21), leaves(2027, 1, 9);
    database().exec("INSERT INTO MKTVendors(FullName, ComOwner) VALUES(?, 'MOHAMMAD RAHIMUDDIN')", {company});
    database().exec("INSERT INTO PreviousGuest(SDATE, date, roomno, rcard, gname2, fname, lname, nat, nameco, local, "
                    "Passport_No, person, doar, dod, NewRegNo, gust) "
                    "VALUES(?, ?, 1204, ?, 'MR.', 'ALEXANDRA KATHERINE', 'BARTHOLOMEW-FITZWILLIAM', 'NEW ZEALANDER', ?, "
                    "'TRAVEL AGENT WEBSITE', 'AB1234567890', 2, ?, ?, '2026121712041', 1)",
                    {stay, stay, rcard, company, stay, leaves});
    // guestRoom() must run first, since the UPDATE that follows needs its Master row for room
    // 1204. The same guest is written to PreviousGuest, Master and PreviusMaster because the
    // reports below draw on different ones of these tables.
    guestRoom(1204);
    database().exec("UPDATE Master SET date = ?, rcard = ?, gname2 = 'MR.', fname = 'ALEXANDRA KATHERINE', "
                    "lname = 'BARTHOLOMEW-FITZWILLIAM', nat = 'NEW ZEALANDER', nameco = ?, local = 'TRAVEL AGENT WEBSITE', "
                    "doar = ?, dod = ?, person = 2, taka = '1234567.5' WHERE roomno = 1204",
                    {stay, rcard, company, stay, leaves});
    database().exec("INSERT INTO PreviusMaster(SDATE, rcard, roomno, nameco, nat, taka, gust) "
                    "VALUES(?, ?, 1204, ?, 'NEW ZEALANDER', '1234567.5', 1)",
                    {stay, rcard, company});
    in.misFrom = in.misTo = stay;
    // The values shared by the guest pages, in their printed form: dates appear as 21-Dec-2026,
    // not as stored. Each case adds the fields particular to its own template.
    const QStringList guest = {"ALEXANDRA KATHERINE", "BARTHOLOMEW-FITZWILLIAM", "NEW ZEALANDER", rcard, "1204",
                               company, "21-Dec-2026", "09-Jan-2027"};
    const struct {
        const char* control;
        bool bySalesExecutive;
        QStringList whole;
    } cases[] = {
        {"lblAllGuestandIndividualGuestHistoryReport", false, guest + QStringList{"AB1234567890", "2026121712041"}},
        {"lblAllCompanyandIndividualCompanyHistoryReport", false, guest + QStringList{"TRAVEL AGENT WEBSITE"}},
        {"lblAllCountryandIndividualCountryHistoryReport", false, guest + QStringList{"TRAVEL AGENT WEBSITE"}},
        {"lblAllReferenceandIndividualReferenceHistoryProductivityReport", false,
         guest + QStringList{"TRAVEL AGENT WEBSITE", "MOHAMMAD RAHIMUDDIN"}},
        {"lblAllReferenceandIndividualReferenceHistoryProductivityReport", true,
         guest + QStringList{"TRAVEL AGENT WEBSITE", "MOHAMMAD RAHIMUDDIN"}},
        {"lblCompanyNameWise", false, {company, "1234567.5"}},
        {"lblCountryNameWise", false, {"NEW ZEALANDER", "1234567.5"}},
    };
    for (const auto& c : cases) {
        // The reference report appears twice with the same label, so the trace also names the
        // executive variant; without it a failure could not be told apart.
        SCOPED_TRACE(testing::Message() << c.control << (c.bySalesExecutive ? " by sales executive" : ""));
        in.bySalesExecutive = c.bySalesExecutive;
        report::ReportRequest r = hubReportRequest(database(), c.control, in);
        // The request is rendered to pages here and not just run, because a value cut off or
        // replaced by "###" raises no error and shows up only in the printed text.
        test::expectPrintedWhole(report::render(r), c.whole);
    }
}
