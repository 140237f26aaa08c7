#include "reportsfixture.h"

#include "reportengine/report.h"
#include "reportengine/reportschema.h"
#include "statements/dailystatements.h"
#include "statements/revenueheads.h"
#include "statements/revenuestatement.h"

#include <QRegularExpression>

using namespace hotel;
using namespace hotel::reports;

namespace {

struct Statements : ReportsTest {
    void prepare() override
    {
        ReportsTest::prepare();
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        report::useReportDatabase(&database());
    }
    void TearDown() override
    {
        report::useReportDatabase(nullptr);
        report::setReportsFolder(QString());
        ReportsTest::TearDown();
    }
    QString formula(const report::ReportRequest& r, const char* name)
    {
        return report::formulaValue(r.formulas, QString::fromLatin1(name));
    }
    QString rendered(report::ReportRequest r)
    {
        r.throwOnError = true;
        return report::render(r).text();
    }
};

}  // namespace

// The service-charge and VAT statements: each head's service charge or VAT,
// every item counted once, voided lines nowhere.
TEST_F(Statements, ServiceChargeAndVatHeads)
{
    line({.scode = "SC001", .ammount = 1000, .service = 100, .tax = 165});
    line({.scode = "SC001", .ammount = 1000, .service = 100, .tax = 165, .bfast = "Y"});  // voided
    item("BANQUET HALL", "BAN", 500, 50, 82.5_tk);   // hall rent: head 12 only, not head 7
    item("FOOD", "BAN", 200, 20, 33);             // head 7
    item("EQUIPEMENT", "BAN", 100, 10, 16.5_tk);     // head 9 only
    item("PAYMENT", "BAN", 0, 5, 5);              // no head
    item("FOOD", "BAN", 200, 20, 33, "VOID");     // no head
    line({.scode = "DM001", .credit = 40, .service = 4, .tax = 6});    // minibar adjustment: head 24
    line({.scode = "DP002", .credit = 10, .service = 1, .tax = 1.5_tk});  // telephone adjustment: head 24
    // Adjustments on the house account of held bills: the outlets' (head 14)
    // and the services' (head 24) count, the room heads' (head 2) do not.
    line({.scode = "DBQ01", .credit = 50, .service = 5, .tax = 8, .room = 2000});
    line({.scode = "DL002", .credit = 20, .service = 2, .tax = 3, .room = 2000});
    line({.scode = "DR001", .credit = 90, .service = 9, .tax = 13, .room = 2000});
    line({.scode = "SR001", .ammount = 100, .service = 10, .tax = 16.5_tk, .date = QDate(2024, 3, 1)});
    bill("", 100, 7, 8, 1);                                            // Ball Room: a bill without a code

    struct Case {
        double id;
        const char* head;
        const char* column;
        double service, vat;
    };
    const Case cases[] = {
        {12, "Banquet Hall Rent", "fldRevTod", 150, 247.5},
        {7, "Banquet (F & B)", "fldRevTod", 20, 33},
        {9, "Equipments", "fldRevTod", 10, 16.5},
        {24, "Adjustment", "fldRevTod", -7, -10.5},
        {14, "Adjustment", "fldRevTod", -5, -8},
        {2, "Adjustment", "fldRevTod", 0, 0},
        {1, "Room Charge", "fldRevTod", 0, 0},
        {1, "Room Charge", "fldRevMtd", 10, 16.5},
        {10, "Ball Room", "fldRevTod", 7, 8},
        {12, "Banquet Hall Rent", "fldCoverT", 0, 0},
        {12, "Banquet Hall Rent", "fldTotalTod", 0, 0},
    };
    runServiceVatStatement(database(), day, false);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAdminRev"), 24);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAdminRev WHERE fldHead = 'Conference Hall Rent'"), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("service %1 %2").arg(c.head, c.column).toStdString());
        EXPECT_DOUBLE_EQ(rev(c.id, c.head, c.column), c.service);
    }
    runServiceVatStatement(database(), day, true);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAdminRev"), 24);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAdminRev WHERE fldHead = 'Conference Room Rent'"), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("VAT %1 %2").arg(c.head, c.column).toStdString());
        EXPECT_DOUBLE_EQ(rev(c.id, c.head, c.column), c.vat);
    }
    const QString text = rendered(serviceVatRequest(database(), day, true));
    EXPECT_TRUE(text.contains("Govt. VAT"));
    EXPECT_TRUE(text.contains("REPORT DATE : MARCH - 15,2024"));
    EXPECT_TRUE(text.contains("Conference Room Rent"));
}

// The night audit: the day's sales with service and VAT per head, covers of
// the food and beverage heads, voided room rent no room sold.
TEST_F(Statements, NightAuditFiguresOfTheDay)
{
    line({.scode = "SR001", .ammount = 1000, .service = 100, .tax = 165, .room = 101});
    line({.scode = "SR001", .ammount = 1000, .room = 101});  // two lines, two rooms sold
    line({.scode = "SR001", .ammount = 900, .room = 102, .bfast = "Y"});
    line({.scode = "SM003", .ammount = 200, .room = 101});  // extra bed: revenue, no room
    line({.scode = "SR001", .ammount = 500, .room = 103, .gtype = "House Use"});
    bill("SLA01", 1000, 100, 165, 4);
    bill("SLA01", 500, 50, 82.5_tk, 2);
    // A laundry adjustment parked on the house account counts in head 24.
    line({.scode = "DL002", .credit = 100, .service = 10, .tax = 16.5_tk, .room = 2000});
    const NightAudit a = runNightAudit(database(), day, 60);
    EXPECT_DOUBLE_EQ(rev(24, "Adjustment", "fldRevTod"), -126.5);
    EXPECT_DOUBLE_EQ(rev(24, "Adjustment", "fldRevMtd"), -10);
    EXPECT_DOUBLE_EQ(rev(24, "Adjustment", "fldRevYtd"), -16.5);
    EXPECT_DOUBLE_EQ(rev(24, "Adjustment", "fldCoverT"), 0);
    EXPECT_DOUBLE_EQ(rev(1, "Room Charge", "fldRevTod"), 2965);  // live lines, extra bed and house use too
    EXPECT_DOUBLE_EQ(rev(1, "Room Charge", "fldRevMtd"), 100);
    EXPECT_DOUBLE_EQ(rev(1, "Room Charge", "fldRevYtd"), 165);
    EXPECT_DOUBLE_EQ(rev(3, "Restaurant", "fldCoverT"), 2);
    EXPECT_DOUBLE_EQ(rev(3, "Restaurant", "fldRevTod"), 1897.5);
    EXPECT_EQ(a.stats.roomsSold, 2);
    EXPECT_EQ(a.stats.roomRevenue, Money::fromTaka(2200));
    const report::ReportRequest r = nightAuditRequest(database(), a, Money::fromTaka(80));
    EXPECT_EQ(formula(r, "forRoomSoldTod"), "2");
    EXPECT_EQ(formula(r, "forARRTKTod"), "1,100.00");
    EXPECT_EQ(formula(r, "forARRDlTod"), "13.75");
    EXPECT_EQ(formula(r, "forAvailableTod"), "58");
    EXPECT_EQ(formula(r, "forCoverNFBTod"), "2");
    EXPECT_EQ(formula(r, "forAvgPerCovTod"), "948.75");
    const QString page = rendered(r);
    EXPECT_TRUE(page.contains("Daily Sales + Service +VAT"));
    // The group-3 adjustment prints negated, and the total takes it off.
    const QStringList rows = page.split(QLatin1Char('\n'));
    const QStringList last = rows.filter(QRegularExpression(QStringLiteral("^Adjustment ")));
    ASSERT_EQ(last.size(), 3);
    EXPECT_EQ(last.at(2).simplified(), "Adjustment 0 -126.50 -10.00 -16.50");
    EXPECT_EQ(rows.filter(QRegularExpression(QStringLiteral("^Total "))).value(0).simplified(),
              "Total 2 4,736.00 240.00 396.00");
}

// The night audit's heads, each from its own lines of the day: hall rent of
// folios and of functions with a cover each (a complimentary folio line
// left out), the minibar whatever its pay word, a function item by its hall
// and never when void, an adjustment code named twice counted once, the
// days around the report date nowhere.
TEST_F(Statements, NightAuditHeadsTakeTheirOwnLinesOfTheDayOnly)
{
    line({.scode = "SC001", .ammount = 1000, .service = 100, .tax = 165, .payment = "Cash"});
    line({.scode = "SC001", .ammount = 500, .payment = "Complimentary"});
    item("BANQUET HALL", "BAN", 500, 50, 82.5_tk);
    item("FOOD", "CON", 200, 20, 33);
    item("FOOD", "BAN", 300, 30, 49.5_tk, "VOID");
    line({.scode = "SM001", .ammount = 40, .payment = "Complimentary"});
    line({.scode = "DJS05", .credit = 100, .service = 10, .tax = 16.5_tk});
    line({.scode = "SP001", .ammount = 70, .date = day.addDays(-1)});
    line({.scode = "SP001", .ammount = 30, .date = day.addDays(1)});
    runNightAudit(database(), day, 60);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAdminRev"), 24);
    struct Case {
        double id;
        const char* head;
        double covers, amount, service, vat;
    };
    const Case cases[] = {
        {12, "Banquet Hall Rent", 2, 1897.5, 150, 247.5},
        {7, "Banquet (F & B)", 0, 0, 0, 0},
        {11, "Conference Room (F & B)", 1, 253, 20, 33},
        {15, "Mini-Fridge", 0, 40, 0, 0},
        {14, "Adjustment", 0, -126.5, -10, -16.5},
        {17, "Telephone", 0, 0, 0, 0},
        {10, "Ball Room", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        EXPECT_DOUBLE_EQ(rev(c.id, c.head, "fldCoverT"), c.covers);
        EXPECT_DOUBLE_EQ(rev(c.id, c.head, "fldRevTod"), c.amount);
        EXPECT_DOUBLE_EQ(rev(c.id, c.head, "fldRevMtd"), c.service);
        EXPECT_DOUBLE_EQ(rev(c.id, c.head, "fldRevYtd"), c.vat);
    }
}

// The averages are the exact quotients rounded once to the poisa, a half
// away from zero as the money format rounds: never first to the millionth
// (1000 / 84.210529 is 11.8749996..., which a millionth would carry to
// 11.875000 and then to 11.88).
TEST(StatementAverages, EachAverageIsItsExactQuotientRoundedOnceToThePoisa)
{
    PeriodStatistics st;
    st.roomRevenue = Money::fromTaka(1000);
    st.roomsSold = 1;
    EXPECT_EQ(st.averageRateDollar(*Money::parse("84.210529")).toString(), "11.87");
    st.roomRevenue = Money::fromPoisa(25);
    st.roomsSold = 2;
    EXPECT_EQ(st.averageRateTaka().toString(), "0.13");   // 0.125, a half
    st.fnbRevenue = Money::fromTaka(1);
    st.covers = 3;
    EXPECT_EQ(st.averagePerCover().toString(), "0.33");
    st.covers = 0;
    EXPECT_EQ(st.averagePerCover().toString(), "0");
}

// No covers, no rooms sold and a dollar rate of 0 print zeros, not a
// division by 1 or by 0.
TEST_F(Statements, EmptyDivisorsPrintZeros)
{
    bill("SLA01", 300, 0, 0, 0);
    const RevenueStatement s = runRevenueStatement(database(), day, 60);
    const report::ReportRequest r = revenueStatementRequest(database(), s, Money());
    struct Case {
        const char* formula;
        const char* expected;
    };
    const Case cases[] = {
        {"forCoverNFBTod", "0"}, {"forAvgPerCovTod", "0.00"}, {"forRoomSoldTod", "0"}, {"forARRTKTod", "0.00"},
        {"forARRDlTod", "0.00"}, {"forOccuTod", "0.00"},      {"forAvailableTod", "60"}, {"forAvailableMtd", "900"},
        {"forAvailableYtd", "4500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(formula(r, c.formula), QString::fromLatin1(c.expected));
    }
    const NightAudit a = runNightAudit(database(), day, 60);
    const report::ReportRequest n = nightAuditRequest(database(), a, Money());
    EXPECT_EQ(formula(n, "forRoomSoldTod"), "0");
    EXPECT_EQ(formula(n, "forARRDlTod"), "0.00");
    EXPECT_EQ(formula(n, "forCoverNFBTod"), "1");  // the night audit counts bills
    EXPECT_EQ(formula(n, "forAvgPerCovTod"), "300.00");
    EXPECT_EQ(formula(n, "forOccuTod"), "0.00");
}

// The revenue statement's statistics over the three periods.
TEST_F(Statements, RevenueStatementStatistics)
{
    const QDate leapEnd(2024, 12, 31);
    line({.scode = "SR001", .ammount = 1000, .date = leapEnd, .room = 101});
    line({.scode = "SR001", .ammount = 1000, .date = leapEnd, .room = 101});
    line({.scode = "SN001", .ammount = 400, .date = QDate(2024, 12, 1), .room = 102});
    line({.scode = "SR001", .ammount = 800, .date = leapEnd, .room = 4000});
    line({.scode = "SR001", .ammount = 800, .date = leapEnd, .room = 105, .gtype = "COMPLIMENTARY"});
    line({.scode = "SR001", .ammount = 800, .date = leapEnd, .room = 106, .bfast = "Y"});
    line({.scode = "DR001", .credit = 200, .date = leapEnd});
    bill("SLA01", 1200, 100, 165, 40000, "CASH", leapEnd);  // covers past a small integer
    database().exec("INSERT INTO PreviusMaster(SDATE, Roomno, Person) VALUES(?, 101, 2)", {leapEnd});
    database().exec("INSERT INTO PreviusMaster(SDATE, Roomno, Person) VALUES(?, 2000, 5)", {leapEnd});
    const RevenueStatement s = runRevenueStatement(database(), leapEnd, 60);
    EXPECT_EQ(rev(3, "Restaurant Sales", "fldCoverT"), 40000);
    const report::ReportRequest r = revenueStatementRequest(database(), s, Money::fromTaka(80));
    struct Case {
        const char* formula;
        const char* expected;
    };
    const Case cases[] = {
        {"forTitle", "REPORT DATE : DECEMBER - 31,2024"},
        {"forRoomSoldTod", "2"}, {"forRoomSoldMtd", "3"}, {"forRoomSoldYtd", "3"},
        // Room Charge (rooms 101 twice, 4000 and the complimentary stay) less
        // the adjustment, over the two rooms sold.
        {"forARRTKTod", "1,700.00"}, {"forARRDlTod", "21.25"},
        {"forGuestTod", "2"},
        {"forCoverNFBTod", "40000"}, {"forAvgPerCovTod", "0.03"},
        {"forAvailableYtd", "21957"},  // 366 × 60 − 3
        {"forServiceTod", "100.00"}, {"forVatTod", "165.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(formula(r, c.formula), QString::fromLatin1(c.expected));
    }
    const QString text = rendered(r);
    EXPECT_TRUE(text.contains("Restaurant Sales"));
    EXPECT_TRUE(text.contains("Gift Shop"));

    // Its workbook opens with the hotel, the title, the report date and the
    // periods' dates, and takes each statistic as a label and its figures,
    // a cell each; the other lines stay a line to a cell.
    report::HotelHeader hotel;
    hotel.name = QStringLiteral("HOTEL SEA PEARL");
    report::setHotelHeader(database(), hotel);
    report::ReportRequest q = r;
    q.throwOnError = true;
    const report::ReportTable table = report::render(q).table;
    QStringList heading;
    for (const report::ReportTable::Note& n : table.heading) {
        EXPECT_FALSE(n.cells);
        heading << n.texts.join(QLatin1Char('|'));
    }
    EXPECT_EQ(heading, QStringList({"HOTEL SEA PEARL", "Revenue Statement", "REPORT DATE : DECEMBER - 31,2024",
                                    "Day 31-Dec-2024     Month to Date 01-Dec-2024 to 31-Dec-2024     Year to Date "
                                    "01-Jan-2024 to 31-Dec-2024"}));
    QMap<QString, QStringList> statistics;
    QStringList lines;
    for (const report::ReportTable::Note& n : table.footing) {
        if (n.cells)
            statistics.insert(n.texts.value(0), n.texts.mid(1));
        else
            lines << n.texts.join(QLatin1Char('|'));
    }
    EXPECT_EQ(statistics.value("Statistics"), QStringList({"Today", "Month to Date", "Year to Date"}));
    EXPECT_EQ(statistics.value("Rooms Sold"), QStringList({"2", "3", "3"}));
    EXPECT_EQ(statistics.value("Average Room Rate (Tk)").value(0), "1,700.00");
    EXPECT_EQ(statistics.value("Govt. VAT").value(0), "165.00");
    EXPECT_EQ(statistics.size(), 11);
    // The footing holds the statistics alone: no line of the desks no head reads.
    EXPECT_EQ(lines, QStringList());
}
