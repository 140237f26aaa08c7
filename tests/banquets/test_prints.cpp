// The order sheet and the control chart: their work rows and requests.

#include "banquetfixture.h"

#include "banquets/prints.h"
#include "desktop/reportlaunch.h"
#include "reportengine/reportlayout.h"
#include "support/readers.h"

using namespace hotel;
using namespace hotel::banquets;
using hotel::test::formula;

// Books reservations through the fixture, asks orderSheet or controlChart for a print, and checks
// what comes back against the work rows left in tblfun_foodbill or tblfuncontrol. Those rows are
// kept per workstation, so the queries filter on the connection's own name, while totals, names
// and dates travel as formulas in the returned report request. The booking number goes in as text.
// The later tests hand the requests to the report engine through laidOut and search the laid-out
// pages. Tests that compare statement counts reset the counter after their setup, or the setup's
// statements would be counted too.
TEST_F(BanquetTest, TheOrderSheetCopiesTheItemsWithTheirSlotLettersAndTheBookingsTotals)
{
    addUser("CLERK", "pw", "User");
    // The sheet must show this name and designation as its user formulas, not the login CLERK.
    database().exec("UPDATE tbluser SET user_name = 'RINA AKTER', Designation = 'BANQUET OFFICER' WHERE user_id = 'CLERK'");
    Reservation m = marriage();
    // The apostrophe must come through the booking's insert and the request's formula unchanged.
    m.companyName = "O'HARA & SONS";
    const qint64 no = book(m);
    saveItem(database(), reservationItems(), item(no, "DINNER", "FOOD", "DINNER BUFFET", "1200", "100"), ctx);
    saveItem(database(), reservationItems(), item(no, "HALL RENT", "BANQUET HALL", "HALL RENT BANQUET", "500.50", "100"),
             ctx);
    // Written straight to the table, this line has a zero amount and the slot GARDEN. It must
    // still be copied, which brings the items to 3, and it adds nothing to the total.
    database().exec("INSERT INTO tblfundetail(fdid, bookingno, itemtype, itemcode, itemname, totalamount, dtime) "
                    "VALUES(99, ?, 'OTHERS', 'X', 'FLOWERS', 0, 'GARDEN')",
                    {no});
    saveBanquetAdvance(database(), reservationAdvance(), advance(no, "5000", BanquetPayMode::Cash), ctx);
    saveBanquetAdvance(database(), reservationAdvance(), advance(no, "1000.25", BanquetPayMode::Cash), ctx);

    const OrderSheet s = orderSheet(database(), "1");
    ASSERT_EQ(s.kind, OrderSheet::Ready);
    EXPECT_EQ(s.items, 3);
    const RecordSet rows = database().query(
        "SELECT itemname, itemsl, foodsl FROM tblfun_foodbill WHERE fldWorkstation = ? ORDER BY foodsl, itemid",
        {database().workstation()});
    ASSERT_EQ(rows.rowCount(), 3);
    // The hall rent was saved after the dinner, yet it sorts first by foodsl and bears the letter
    // A.
    EXPECT_EQ(rows.text(0), "HALL RENT BANQUET");
    EXPECT_EQ(rows.text(1), "A");
    // 1200 x 100 + 500.50 x 100 + 0 = 120000 + 50050 = 170050, grouped in lakhs as 1,70,050.00.
    // The two advances make 5000 + 1000.25 = 6000.25.
    EXPECT_EQ(formula(s.request, "forTotalAmt"), "1,70,050.00");
    EXPECT_EQ(formula(s.request, "forAdvance"), "6,000.25");
    EXPECT_EQ(formula(s.request, "forCompany"), "O'HARA & SONS");
    EXPECT_EQ(formula(s.request, "forFunctionDate"), "10-Jan-2026");
    EXPECT_EQ(formula(s.request, "forBookingNo"), "1");
    EXPECT_EQ(formula(s.request, "forUserName"), "RINA AKTER");
    EXPECT_EQ(formula(s.request, "forUserDesignation"), "BANQUET OFFICER");
    EXPECT_EQ(formula(s.request, "forEvent"), "MARRIAGE");
    ASSERT_EQ(s.request.subReports.size(), 1);
}

// A refused number must be turned down before the work rows are touched, so the sheet prepared
// earlier for this workstation stays printable.
TEST_F(BanquetTest, TheOrderSheetRefusesNumbersNoBookingBearsAndLeavesThePreviousRows)
{
    const qint64 no = book(marriage());
    saveItem(database(), reservationItems(), item(no, "DINNER", "FOOD", "DINNER BUFFET", "1200", "100"), ctx);
    ASSERT_EQ(orderSheet(database(), "1").kind, OrderSheet::Ready);
    // Booking 1 exists, so 1.5 must not be cut down to 1 and accepted. The 7 is a well-formed
    // number that simply has no booking.
    for (const char* text : {"12.5", "1.5", "7", "abc", ""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(orderSheet(database(), text).kind, OrderSheet::NotFound);
    }
    // The one dinner row of the first, accepted sheet is still there after the refusals.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_foodbill"), 1);
    // A cancelled booking prints like a live one.
    cancelReservation(database(), no, ctx);
    EXPECT_EQ(orderSheet(database(), "1").kind, OrderSheet::Ready);
}

TEST_F(BanquetTest, TwoWorkstationsOrderSheetsKeepTheirOwnRows)
{
    const qint64 first = book(marriage());
    const qint64 second = book(marriage());
    saveItem(database(), reservationItems(), item(first, "DINNER", "FOOD", "DINNER BUFFET", "1200", "100"), ctx);
    saveItem(database(), reservationItems(), item(second, "LUNCH", "BEVERAGE", "SOFT DRINKS", "80", "10"), ctx);
    std::unique_ptr<Database> other = connectAgain();
    other->setWorkstation("WS-OTHER");
    orderSheet(database(), QString::number(first));
    // The second sheet goes through its own connection and name. If it cleared the whole table
    // first, the count for the first workstation below would be 0.
    orderSheet(*other, QString::number(second));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_foodbill WHERE fldWorkstation = ? AND functionno = ?",
                    {database().workstation(), first}),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_foodbill WHERE fldWorkstation = 'WS-OTHER' AND functionno = ?",
                    {second}),
              1);
}

// Reservations and functions are numbered separately but share tblfunadvance, so the booking
// number alone does not tell whose advance a row is; fldOrigin does.
TEST_F(BanquetTest, TheOrderSheetCountsTheBookingsAdvancesNotAFunctionsOfTheSameNumber)
{
    const qint64 no = book(marriage());
    // This row bears the booking's number but the origin FUNCTION. If the sheet counted it,
    // forAdvance would read 999.00.
    database().exec("INSERT INTO tblfunadvance(advid, date, bookingno, amount, paytype, chargeto, userid, time, "
                    "close, transfer, scode, refund, refDate, refUserId, fldOrigin) "
                    "VALUES(50, ?, ?, 999, 'Cash', 'Cash', 'CLERK', '10:00', 0, 0, 'FA001', 0, ?, '', 'FUNCTION')",
                    {ctx.businessDate, no, QDate(1990, 1, 1)});
    EXPECT_EQ(formula(orderSheet(database(), "1").request, "forAdvance"), "0.00");
    EXPECT_EQ(formula(orderSheet(database(), "1").request, "forTotalAmt"), "0.00");
}

// Shifts are stored as one comma-separated text per booking, and the chart has to find each name
// in it whatever its position, case or surrounding spaces.
TEST_F(BanquetTest, TheChartMarksEachDateWithTheUnionOfItsBookingsShiftsInAnyOrderOrCase)
{
    const struct {
        QDate date;
        const char* shift;
    } bookings[] = {{QDate(2026, 1, 10), "MORNING,LUNCH,DINNER,EVENING"},
                    {QDate(2026, 1, 11), "dinner, morning"},
                    {QDate(2026, 1, 12), "LUNCH"},
                    {QDate(2026, 1, 12), "EVENING"},
                    {QDate(2026, 1, 12), "MORNING"},
                    {QDate(2026, 1, 20), "LUNCH"}};
    for (const auto& b : bookings) {
        Reservation r = marriage();
        r.functionDate = b.date;
        r.shift = b.shift;
        book(r);
    }
    const ControlChart c = controlChart(database(), QDate(2026, 1, 10), QDate(2026, 1, 12), "ALL");
    // One row per booking, not per date: 1 on the 10th, 1 on the 11th and 3 on the 12th. The
    // booking of the 20th is outside the range.
    EXPECT_EQ(c.rows, 5);
    RecordSet rs = database().query("SELECT fundate, morning, lunch, dinner FROM tblfuncontrol WHERE fldWorkstation = ? "
                                    "ORDER BY fundate",
                                    {database().workstation()});
    // The three bookings of the 12th hold LUNCH, EVENING and MORNING, so each of their rows
    // carries MORNING and LUNCH. As the rows are alike, their order within the date does not
    // matter.
    const struct {
        const char* m;
        const char* l;
        const char* d;
    } marks[] = {{"MORNING", "LUNCH", "DINNER"}, {"MORNING", "", "DINNER"}, {"MORNING", "LUNCH", ""},
                 {"MORNING", "LUNCH", ""}, {"MORNING", "LUNCH", ""}};
    for (const auto& m : marks) {
        SCOPED_TRACE(rs.text(0).toStdString());
        EXPECT_EQ(rs.text(1), m.m);
        EXPECT_EQ(rs.text(2), m.l);
        EXPECT_EQ(rs.text(3), m.d);
        rs.moveNext();
    }
    // From the 10th to the 12th gives 2, the difference of the dates, not the 3 days the range
    // covers.
    EXPECT_EQ(formula(c.request, "forTotalDays"), "2");
    EXPECT_EQ(formula(c.request, "forHallName"), "ALL");
    EXPECT_EQ(formula(c.request, "forFromDate"), "01/10/2026");
}

TEST_F(BanquetTest, TheChartIsSetBasedAndAnEmptyRangeStillSetsItsFormulas)
{
    // Makes n bookings on consecutive days from 1 February. A second call starts again at the same
    // day, so 2 and then 20 bookings give 22 chart rows, with two bookings on each of the first
    // two dates.
    auto build = [this](int n) {
        for (int i = 0; i < n; ++i) {
            Reservation r = marriage();
            r.functionDate = QDate(2026, 2, 1).addDays(i);
            book(r);
        }
    };
    build(2);
    database().resetStatementCount();
    controlChart(database(), QDate(2026, 2, 1), QDate(2026, 2, 28), "");
    const qint64 few = database().statementCount();
    build(20);
    database().resetStatementCount();
    EXPECT_EQ(controlChart(database(), QDate(2026, 2, 1), QDate(2026, 2, 28), "").rows, 22);
    // Eleven times the bookings may not cost one statement more; a query per booking or per date
    // would show here.
    EXPECT_EQ(database().statementCount(), few);
    // The range runs backwards, from 5 to 1 March: no rows, and a day count of 1 - 5 = -4 rather
    // than an error.
    const ControlChart empty = controlChart(database(), QDate(2026, 3, 5), QDate(2026, 3, 1), "");
    EXPECT_EQ(empty.rows, 0);
    EXPECT_EQ(formula(empty.request, "forTotalDays"), "-4");
    EXPECT_EQ(formula(empty.request, "forHallName"), "");
}

namespace {

// Runs a request through the report engine without an output device and returns the text of its
// pages joined together. The request is taken by value, so the caller's copy keeps its
// destination.
QString laidOut(report::ReportRequest r)
{
    r.destination = report::Destination::None;
    // A layout error then surfaces as an exception that fails the test, with its own message.
    r.throwOnError = true;
    EXPECT_TRUE(report::run(r));
    QString text;
    // The document belongs to the engine and stands for the latest run, so its text is copied out
    // before another report is run.
    const report::ReportDocument& doc = report::lastDocument();
    for (int p = 0; p < doc.pageCount(); ++p)
        text += doc.pageText(p);
    return text;
}

}  // namespace

TEST_F(BanquetTest, TheOrderSheetChartAndListsPrintTheirRows)
{
    // The templates are read from the source tree, so this must come before the first laidOut
    // call.
    report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
    const qint64 no = book(marriage());
    saveItem(database(), reservationItems(), item(no, "DINNER", "FOOD", "DINNER BUFFET", "1200", "100"), ctx);
    saveBanquetAdvance(database(), reservationAdvance(), advance(no, "5000", BanquetPayMode::Cash), ctx);
    const QString sheet = laidOut(orderSheet(database(), "1").request);
    EXPECT_TRUE(sheet.contains("DINNER BUFFET")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("1,20,000.00"));
    EXPECT_TRUE(sheet.contains("5,000.00"));

    const QString chart = laidOut(controlChart(database(), QDate(2026, 1, 10), QDate(2026, 1, 12), "ALL").request);
    EXPECT_TRUE(chart.contains("10-Jan-2026")) << chart.toStdString();
    EXPECT_TRUE(chart.contains("MORNING"));

    // The two lists have no builder function here; a template name and a selection are enough for
    // a request.
    report::ReportRequest menu;
    menu.templateName = "rptfunctionmenu.rpt";
    menu.selection = "SELECT * FROM tblfunmenu ORDER BY itemtype ASC";
    const QString menuText = laidOut(menu);
    EXPECT_TRUE(menuText.contains("HALL RENT BANQUET")) << menuText.toStdString();

    // The row goes into MKTVendors but is read through the view vwMKTvandor, so the view is tested
    // along with the template.
    database().exec("INSERT INTO MKTVendors(IDName, FullName, Addr1, Addr11, Phone) VALUES('ACME', 'ACME EVENTS', 'GULSHAN', "
                    "'DHAKA', '0123')");
    report::ReportRequest companies;
    companies.templateName = "rptMarketingComDis.rpt";
    companies.selection = "SELECT * FROM vwMKTvandor ORDER BY FullName ASC";
    EXPECT_TRUE(laidOut(companies).contains("ACME EVENTS"));
}

TEST_F(BanquetTest, TheOrderSheetSendsAsManyStatementsForManyItemsAsForFew)
{
    const qint64 few = book(marriage());
    const qint64 many = book(marriage());
    saveItem(database(), reservationItems(), item(few, "DINNER", "FOOD", "DINNER BUFFET", "1", "1"), ctx);
    for (int i = 0; i < 15; ++i) {
        // The number is padded to five digits, so i = 7 gives the code FX00007 and the name DISH
        // 7. The dish goes on the menu before it is ordered by that name.
        addMenuItem(QStringLiteral("FX%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("DISH %1").arg(i), "10", "FOOD");
        saveItem(database(), reservationItems(),
                 item(many, "LUNCH", "FOOD", QStringLiteral("DISH %1").arg(i), "10", "1"), ctx);
    }
    database().resetStatementCount();
    orderSheet(database(), QString::number(few));
    const qint64 small = database().statementCount();
    database().resetStatementCount();
    // The results of the saves above are not checked, so the 15 also proves that each dish was
    // stored and the comparison is a real one.
    EXPECT_EQ(orderSheet(database(), QString::number(many)).items, 15);
    EXPECT_EQ(database().statementCount(), small);
}
