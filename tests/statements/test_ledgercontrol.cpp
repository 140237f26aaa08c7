#include "reportsfixture.h"

#include "reportengine/report.h"
#include "core/moneysql.h"
#include "folio/guestbill.h"
#include "folio/foliobalance.h"
#include "statements/inhousebill.h"
#include "statements/ledgercontrol.h"
#include "outlets/outlet.h"
#include "support/builders.h"
#include "support/failing.h"
#include "support/reportcolumns.h"

#include <QTime>

#include <functional>

using namespace hotel;
using namespace hotel::reports;

namespace {

struct LedgerControlTest : ReportsTest {
    void prepare() override
    {
        ReportsTest::prepare();
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        report::useReportDatabase(&database());
        database().exec("UPDATE srt2 SET service = 10, tax = 15, rate = 85");
    }
    void TearDown() override
    {
        report::useReportDatabase(nullptr);
        report::setReportsFolder(QString());
        ReportsTest::TearDown();
    }
    // A folio line: the day's open, live line of stay R1 in room 101 unless
    // the row says otherwise.
    void post(const Row& r)
    {
        Database& db = database();
        const qint64 id = qint64(variantNumber(db.scalar("SELECT COALESCE(MAX(itemid), 0) + 1 FROM s1")));
        Row base{{"itemid", id}, {"date", day}, {"billno", "R1"}, {"roomno", 101}, {"payment", "N"},
                 {"close", 0},   {"Bfast", "N"}, {"Sname", "Charge"}};
        insertRow(db, "s1", base.merge(r));
    }
    // The tips of the last restaurant bill.
    void tips(hotel::test::Taka amount)
    {
        const qint64 kot = qint64(variantNumber(database().scalar("SELECT MAX(kotno) FROM bill1")));
        insertRow(database(), "AllResDiscount", Row{{"kotno", kot}, {"Tips", amount.value.toSql()}});
    }
    void stay(int room, const char* rcard, int inHouse = 1, hotel::test::Taka taka = 8500)
    {
        insertRow(database(), "Master",
                  Row{{"roomno", room}, {"rcard", rcard}, {"gname2", "Mr."}, {"fname", "John"}, {"lname", "O'Neil"},
                      {"doar", QDate(2024, 3, 5)}, {"toar", "2:05:09 PM"}, {"dod", QDate(2024, 3, 20)},
                      {"tod", "12:00:00 PM"}, {"taka", taka.value.toSql()}, {"gust", inHouse}});
    }
    double sheet(int flug, const char* column, Database* db = nullptr)
    {
        Database& d = db ? *db : database();
        return variantNumber(d.scalar(
            QStringLiteral("SELECT %1 FROM tblGuestLedgerControl WHERE fldWorkstation = ? AND Flug = ?").arg(column),
            {d.workstation(), flug}));
    }
    // The Amount texts of a stay's bill lines, "Flug label=amount" in print order.
    QStringList billLines(const char* rcard)
    {
        QStringList out;
        RecordSet rs = database().query("SELECT Flug, sName, Amount FROM vwRoomWiseGuestBill WHERE fldWorkstation = ? "
                                        "AND Rcard = ? ORDER BY roomno, Rcard, Flug, fldOrder",
                                        {database().workstation(), rcard});
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << QStringLiteral("%1 %2=%3").arg(rs.integer(0)).arg(variantText(rs.value(1)), variantText(rs.value(2)));
        return out;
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

// ---- the control sheet

// Every head of the sheet for the day and the month, from each of its
// sources: voided lines nowhere, bills settled to a room only through their
// folio line, function items by hall and credit type.
TEST_F(LedgerControlTest, TheHeadsOfTheDayAndTheMonth)
{
    post({{"scode", "SR001"}, {"ammount", 1000}, {"service", 100}, {"tax", 165}});
    post({{"scode", "SM003"}, {"ammount", 200}, {"date", QDate(2024, 3, 1)}});   // the month's first day
    post({{"scode", "SR001"}, {"ammount", 300}, {"date", QDate(2024, 3, 16)}});  // after the report date
    post({{"scode", "SN001"}, {"ammount", 300}, {"date", QDate(2024, 2, 29)}});  // the month before
    post({{"scode", "SR001"}, {"ammount", 500}, {"Bfast", "Y"}});                // voided
    bill("SLA01", 500, 50, 82.5_tk, 2, "Room Transfer");  // a restaurant sale whatever the settlement
    bill("SDA02", 300, 30, 49.5_tk, 1, "House Use");
    bill("SDA02", 200, 20, 33, 1, "Credit Card");
    bill("SLA05", 400, 40, 66, 1, "Room Transfer");  // its folio line counts, not the bill
    bill("SLA05", 600, 60, 99, 1, "Cash");
    bill("SLA05", 100, 10, 10, 1, "Staff Sales");
    bill("SDA03", 120, 12, 20, 1, "Staff Sales");
    tips(25);
    database().exec("UPDATE bill1 SET amount = totalprice");  // the settled amount the bill rows keep
    post({{"scode", "SBA05"}, {"ammount", 1000}, {"service", 100}, {"tax", 165}});
    item("FOOD", "BAN", 300, 30, 49.5_tk);
    item("BEVERAGE", "CON", 250, 25, 41.25_tk);
    item("FOOD", "BAN", 999, 99, 99, "VOID");
    item("FOOD", "BAN", 999, 99, 99, nullptr);
    post({{"scode", "SP002"}, {"ammount", 80}});
    post({{"scode", "JSS01"}, {"ammount", 50}});
    item("EQUIPEMENT", "CON", 100, 10, 16.5_tk);
    item("EQUIPEMENT", "CON", 100, 10, 16.5_tk, "Complimentary");
    post({{"scode", "SC001"}, {"ammount", 1000}, {"service", 100}, {"tax", 165}});
    item("BANQUET HALL", "BAN", 500, 50, 82.5_tk);
    item("CONFERENCE HALL", "BAN", 700);
    post({{"scode", "JSS04"}, {"ammount", 400}});
    post({{"scode", "SM002"}, {"ammount", 40}, {"Sname", "Flowers"}});
    post({{"scode", "SM002"}, {"ammount", 10}, {"Sname", "Room tips"}});
    post({{"scode", "SM002"}, {"ammount", 10}, {"Sname", QVariant()}});
    post({{"scode", "DJS04"}, {"credit", 100}, {"service", 10}, {"tax", 16.5}});
    post({{"scode", "DP002"}, {"credit", 20}, {"service", 2}, {"tax", 3}});
    post({{"scode", "DJS05"}, {"credit", 30}});
    post({{"scode", "DDL01"}, {"credit", 50}});                    // no head reads it
    post({{"scode", "DR001"}, {"credit", 70}, {"Bfast", "Y"}});    // voided

    runLedgerControl(database(), day);

    struct Case {
        int flug;
        const char* head;
        double todayAmt, todaySer, todayVat, mtdAmt;
    };
    const Case cases[] = {
        {1, "Room Revenue", 1000, 100, 165, 1200},
        {2, "Restaurant", 500, 50, 82.5, 500},
        {3, "Fribo Bar", 200, 20, 33, 200},
        {4, "Takeaway", 0, 0, 0, 0},
        {7, "Banquet (F & B)", 2000, 130, 214.5, 2000},
        {8, "Conference (F & B)", 250, 25, 41.25, 250},
        {9, "Telephone", 80, 0, 0, 80},
        {11, "Equipments", 150, 10, 16.5, 150},
        {13, "Banquet Hall", 1500, 150, 247.5, 1500},
        {14, "Conference Hall", 700, 0, 0, 700},
        {15, "Gift Shop", 0, 0, 0, 0},
        {16, "Bakery", 120, 12, 20, 120},
        {18, "SPA", 400, 0, 0, 400},
        {20, "Tips", 25, 0, 0, 25},
        {21, "Miscellaneous", 40, 0, 0, 40},
        {22, "Total Adjustment", -150, -12, -19.5, -150},
    };
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestLedgerControl"), 22);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        EXPECT_EQ(variantText(database().scalar("SELECT Head FROM tblGuestLedgerControl WHERE Flug = ?", {c.flug})),
                  QString::fromLatin1(c.head));
        EXPECT_DOUBLE_EQ(sheet(c.flug, "TodayAmt"), c.todayAmt);
        EXPECT_DOUBLE_EQ(sheet(c.flug, "TodaySer"), c.todaySer);
        EXPECT_DOUBLE_EQ(sheet(c.flug, "TodayVat"), c.todayVat);
        EXPECT_DOUBLE_EQ(sheet(c.flug, "MtdAmt"), c.mtdAmt);
    }
    EXPECT_DOUBLE_EQ(sheet(1, "MtdSer"), 100);
    EXPECT_DOUBLE_EQ(sheet(22, "MtdVat"), -19.5);

    // A second run replaces the rows.
    runLedgerControl(database(), day);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestLedgerControl"), 22);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT Flug) FROM tblGuestLedgerControl"), 22);
}

// Heads 7 and 8 read the settled bills of the main restaurant alone: a
// banquet or conference bill of another outlet settled in cash adds nothing
// to them (one settled to a room counts through its folio line).
TEST_F(LedgerControlTest, TheBanquetAndConferenceHeadsReadTheMainRestaurantsBillsAlone)
{
    bill("SLA05", 100, 10, 16.5_tk, 1, "Cash");
    bill("SDA06", 40, 4, 6.6_tk, 1, "Cash");
    database().exec("UPDATE bill1 SET amount = totalprice");
    const QString main = outlets::mainRestaurant().bills.settledTable;
    for (const outlets::Outlet& o : outlets::outletDescriptions()) {
        const QString table = o.bills.settledTable;
        if (table.isEmpty() || table == main)
            continue;
        const test::FixtureRows rows(database());
        for (const char* code : {"SLA05", "SDA06"}) {
            const qint64 kot = qint64(variantNumber(database().scalar(QStringLiteral("SELECT COALESCE(MAX(kotno), 0) + 1 FROM %1").arg(table))));
            insertRow(database(), table,
                      Row{{"kotno", kot}, {"date", day}, {"scode", QString::fromLatin1(code)}, {"paymode", "Cash"},
                          {"totalprice", 700}, {"amount", 700}});
        }
    }
    runLedgerControl(database(), day);
    EXPECT_DOUBLE_EQ(sheet(7, "TodayAmt"), 100);
    EXPECT_DOUBLE_EQ(sheet(7, "MtdAmt"), 100);
    EXPECT_DOUBLE_EQ(sheet(8, "TodayAmt"), 40);
    EXPECT_DOUBLE_EQ(sheet(8, "MtdAmt"), 40);
}

// The heads that take the folio lines of one code each: the day's lines for
// the day, the month's from its first day, last month's in neither, and an
// adjustment of the same department only in the total adjustment.
TEST_F(LedgerControlTest, TheHeadsOfOneFolioCodeEach)
{
    struct Case {
        int flug;
        const char* head;
        const char* code;
        const char* adjustment;
    };
    const Case cases[] = {
        {5, "Mini Fridge", "SM001", "DM001"},  {6, "Beverage", "JSS05", "DJS05"},
        {10, "Transport", "SR002", "DR002"},   {12, "Laundry", "SL002", "DL002"},
        {17, "Fitness Center", "JSS13", "DJS13"}, {19, "Business Center", "BC001", "DBC01"},
    };
    for (const Case& c : cases) {
        post({{"scode", c.code}, {"ammount", 100 + c.flug}, {"service", 10}, {"tax", 16.5}});
        post({{"scode", c.code}, {"ammount", 7}, {"service", 0.5}, {"tax", 1}, {"date", QDate(2024, 3, 1)}});
        post({{"scode", c.code}, {"ammount", 900}, {"service", 90}, {"tax", 90}, {"date", QDate(2024, 2, 29)}});
        post({{"scode", c.adjustment}, {"credit", 5}});
    }
    runLedgerControl(database(), day);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        EXPECT_EQ(variantText(database().scalar("SELECT Head FROM tblGuestLedgerControl WHERE fldWorkstation = ? "
                                                "AND Flug = ?", {database().workstation(), c.flug})),
                  QString::fromLatin1(c.head));
        EXPECT_DOUBLE_EQ(sheet(c.flug, "TodayAmt"), 100 + c.flug);
        EXPECT_DOUBLE_EQ(sheet(c.flug, "TodaySer"), 10);
        EXPECT_DOUBLE_EQ(sheet(c.flug, "TodayVat"), 16.5);
        EXPECT_DOUBLE_EQ(sheet(c.flug, "MtdAmt"), 107 + c.flug);
        EXPECT_DOUBLE_EQ(sheet(c.flug, "MtdSer"), 10.5);
        EXPECT_DOUBLE_EQ(sheet(c.flug, "MtdVat"), 17.5);
    }
    EXPECT_DOUBLE_EQ(sheet(22, "TodayAmt"), -30);
}

// The control figures: the day close's balances as points, the rest as sums
// of the day and the month; the adjustment texts always 0.00.
TEST_F(LedgerControlTest, TheControlFigures)
{
    database().exec("INSERT INTO tblAcc_Report(TDate, TDate_Balance) VALUES(?, 12345.5)", {QDate(2024, 3, 14)});
    database().exec("INSERT INTO tblAcc_Report(TDate, TDate_Balance) VALUES(?, -500)", {QDate(2024, 2, 29)});
    database().exec("INSERT INTO tblAcc_Report(TDate, TDate_Balance) VALUES(?, 777)", {QDate(2024, 3, 13)});
    post({{"scode", "SP005"}, {"ammount", 100}});
    post({{"scode", "SP005"}, {"ammount", 50}, {"date", QDate(2024, 3, 2)}});
    post({{"scode", "SR003"}, {"ammount", 70}});
    post({{"scode", "SR003"}, {"ammount", 70}, {"Bfast", "Y"}});
    post({{"scode", "SP004"}, {"credit", 1000}, {"payment", "Cash"}});
    post({{"scode", "SP006"}, {"credit", 500}, {"payment", "Card"}});
    post({{"scode", "SP007"}, {"credit", 300}, {"payment", "Com"}});
    post({{"scode", "SP007"}, {"credit", 200}, {"payment", "Cheque"}, {"date", QDate(2024, 3, 1)}});
    post({{"scode", "SP007"}, {"credit", 999}, {"payment", "Com"}, {"Bfast", "Y"}});
    bill("SLA01", 500, 0, 0, 1);
    tips(12.5_tk);
    bill("SLA01", 500, 0, 0, 1, "Void");
    tips(99);

    const LedgerControl c = runLedgerControl(database(), day);
    const report::ReportRequest r = ledgerControlRequest(database(), c);
    struct Case {
        const char* formula;
        const char* expected;
    };
    const Case cases[] = {
        {"forTitle", "Report Date : 15-Mar-2024"},
        {"forOpeningToday", "12,345.50"}, {"forOpeningMtd", "-500.00"},
        {"forTipsToday", "12.50"},        {"forTipsMtd", "12.50"},
        {"forPaidOutToday", "100.00"},    {"forPaidOutMtd", "150.00"},
        {"forRefundToday", "70.00"},      {"forRefundMtd", "70.00"},
        {"forCashToday", "1,000.00"},     {"forCashMtd", "1,000.00"},
        {"forComToday", "300.00"},        {"forComMtd", "500.00"},
        {"forCardToday", "500.00"},       {"forCardMtd", "500.00"},
        {"forAdjDisToday", "0.00"},       {"forAdjDisMtd", "0.00"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.formula);
        EXPECT_EQ(formula(r, k.formula), QString::fromLatin1(k.expected));
    }
    // The tips head reads what the tips figures read.
    EXPECT_DOUBLE_EQ(sheet(20, "TodayAmt"), 12.5);
    EXPECT_EQ(r.templateName, "rptGuestLedgrControlSheet.rpt");
    const QString text = rendered(r);
    EXPECT_TRUE(text.contains("Guest Ledger Control Sheet"));
    EXPECT_TRUE(text.contains("Total Adjustment"));
    EXPECT_TRUE(text.contains("12,345.50"));
}

// The period dates of a report date, and on the first of a month the month
// to date is that one day.
TEST_F(LedgerControlTest, ThePeriodDates)
{
    struct Case {
        QDate day, monthFirst, prevMonthLast, prevDay;
    };
    const Case cases[] = {
        {QDate(2024, 3, 15), QDate(2024, 3, 1), QDate(2024, 2, 29), QDate(2024, 3, 14)},
        {QDate(2024, 3, 1), QDate(2024, 3, 1), QDate(2024, 2, 29), QDate(2024, 2, 29)},
        {QDate(2024, 1, 10), QDate(2024, 1, 1), QDate(2023, 12, 31), QDate(2024, 1, 9)},
    };
    database().exec("INSERT INTO tblAcc_Report(TDate, TDate_Balance) VALUES(?, 40)", {QDate(2024, 2, 29)});
    post({{"scode", "SR001"}, {"ammount", 100}, {"date", QDate(2024, 3, 1)}});
    post({{"scode", "SP005"}, {"ammount", 9}, {"date", QDate(2024, 3, 1)}});
    post({{"scode", "SR001"}, {"ammount", 100}, {"date", QDate(2024, 2, 29)}});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.day.toString(Qt::ISODate).toStdString());
        const LedgerControl c = runLedgerControl(database(), k.day);
        EXPECT_EQ(c.monthFirst, k.monthFirst);
        EXPECT_EQ(c.prevMonthLast, k.prevMonthLast);
        EXPECT_EQ(c.prevDay, k.prevDay);
    }
    const LedgerControl first = runLedgerControl(database(), QDate(2024, 3, 1));
    EXPECT_DOUBLE_EQ(sheet(1, "TodayAmt"), 100);
    EXPECT_DOUBLE_EQ(sheet(1, "MtdAmt"), 100);
    EXPECT_EQ(first.figures.opening.today, first.figures.opening.mtd);
    EXPECT_EQ(first.figures.paidOut.today, first.figures.paidOut.mtd);
    EXPECT_EQ(FormatMoneyGrouped(first.figures.opening.today), "40.00");
}

// Two workstations print at once; a failure leaves the workstation no rows.
TEST_F(LedgerControlTest, EachWorkstationItsOwnSheetAndAFailureLeavesNone)
{
    auto other = connectAgain();
    other->setWorkstation("WS-2");
    database().setWorkstation("WS-1");
    post({{"scode", "SR001"}, {"ammount", 100}});
    post({{"scode", "SR001"}, {"ammount", 100}, {"date", QDate(2024, 3, 16)}});
    runLedgerControl(database(), day);
    runLedgerControl(*other, QDate(2024, 3, 16));
    EXPECT_DOUBLE_EQ(sheet(1, "MtdAmt"), 100);
    EXPECT_DOUBLE_EQ(sheet(1, "MtdAmt", other.get()), 200);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestLedgerControl"), 44);

    test::failWhen(database(), "INSERT", "tblGuestLedgerControl", "1 = 1");
    EXPECT_THROW(runLedgerControl(database(), day), DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestLedgerControl WHERE fldWorkstation = 'WS-1'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestLedgerControl WHERE fldWorkstation = 'WS-2'"), 22);
}

// ---- the in-house bill

// One stay's bill: the charge lines above 0, the totals by the folio
// balance rule, the stay's own open live lines only. The service and VAT
// lines keep their fixed labels whatever rate the hotel charges today.
TEST_F(LedgerControlTest, TheBillOfAStay)
{
    database().exec("UPDATE srt2 SET service = 7.5, tax = 12");
    stay(101, "R1");
    post({{"scode", "SR001"}, {"ammount", 1000}, {"service", 100}, {"tax", 150}});
    post({{"scode", "SP001"}, {"ammount", 50}});
    post({{"scode", "BC001"}, {"ammount", 20}});
    post({{"scode", "SBA01"}, {"ammount", 300}, {"service", 30}, {"tax", 49.5}, {"Sname", "Dinner"}});
    post({{"scode", "SBA01"}, {"ammount", 40}, {"Sname", "TIPS"}});
    post({{"scode", "SM002"}, {"ammount", 10}, {"Sname", "tips"}});
    post({{"scode", "SL002"}, {"ammount", -50}});
    post({{"scode", "JSS04"}, {"ammount", 200}});
    post({{"scode", "SM001"}, {"ammount", 0.004}});
    post({{"scode", "DR001"}, {"credit", 100}, {"service", 10}, {"tax", 15}});
    post({{"scode", "SP004"}, {"credit", 500}});
    post({{"scode", "SR003"}, {"ammount", 250}});
    post({{"scode", "SR001"}, {"ammount", 900}, {"close", 1}});            // settled
    post({{"scode", "SR001"}, {"ammount", 900}, {"Bfast", "Y"}});          // voided
    post({{"scode", "SR001"}, {"ammount", 900}, {"billno", "R0"}});        // an earlier stay's open line

    EXPECT_EQ(runRoomWiseGuestBill(database(), Money::fromTaka(85)), 1);
    const QStringList expected = {
        "1 Room Rent/No Show=1000.00",
        "5 Restaurant=300.00",
        "8 Telephone=50.00",
        "8 Buseness Center=20.00",
        "13 SPA=200.00",
        "14 Tips=40.00",
        "17 =-------------------------------",
        "18 =Sub Total  1560.00",
        "19 Service     10%=120.00",
        "20 Govt. VAT 15%=184.50",
        "21 =-------------------------------",
        "22 =Sub Total  2,125.00",
        "23 Discount/Adjustment=100.00",
        "24 =-------------------------------",
        "25 =Sub Total  2,025.00",
        "26 Advance Payment=500.00",
        "27 Refund=250.00",
        "28 =-------------------------------",
        "29 =Total Balance  1,525.00",
    };
    EXPECT_EQ(billLines("R1"), expected);
    const RecordSet h = database().query("SELECT RoomNo, gName, RoomRent, ArrivalDate, ArrivalTime, DeptDate FROM tblBillHead");
    ASSERT_EQ(h.rowCount(), 1);
    EXPECT_EQ(h.integer(0), 101);
    EXPECT_EQ(variantText(h.value(1)), "Mr.  John  O'Neil");
    EXPECT_EQ(variantText(h.value(2)), "USD 100.00 ++");
    EXPECT_EQ(variantText(h.value(3)), "05-Mar-2024   02:05:09 PM");
    EXPECT_EQ(variantText(h.value(4)), "02:05:09 PM");
    EXPECT_EQ(variantText(h.value(5)), "20-Mar-2024   12:00:00 PM");
}

// Two guests in room 101, each with a bill of their own card: the print
// gives each stay its own head with its lines under it. Ordered by room and
// line alone, the two bills' lines alternated, and the print, which starts a
// stay's page at each change of card, cut both bills into a page a line.
TEST_F(LedgerControlTest, TwoStaysInOneRoomPrintEachBillWholeUnderItsOwnHead)
{
    stay(101, "R1");
    stay(101, "R2");
    for (const char* card : {"R1", "R2"}) {
        post({{"scode", "SR001"}, {"ammount", 1000}, {"billno", card}});
        post({{"scode", "SP001"}, {"ammount", 50}, {"billno", card}});
    }
    ASSERT_EQ(runRoomWiseGuestBill(database(), Money::fromTaka(85)), 2);
    const QString text = rendered(roomWiseBillRequest(database(), day));
    EXPECT_EQ(text.count("Reg. Card : R1"), 1) << qPrintable(text);
    EXPECT_EQ(text.count("Reg. Card : R2"), 1) << qPrintable(text);
    EXPECT_EQ(text.count("Total Balance"), 2) << qPrintable(text);
}

// The bill's service charge and VAT are net of adjustments, as the folio
// balance counts them: an allowance of 100 with 10 service and 15 VAT takes
// those off. Adding the allowance's service and VAT to the charges' instead
// would print 110.00 and 165.00, and totals that are not what the guest
// owes. A code beginning with a lower-case "d" is a charge, on both
// databases.
TEST_F(LedgerControlTest, TheBillsServiceAndVatAreNetOfAdjustments)
{
    stay(101, "R1");
    post({{"scode", "SR001"}, {"ammount", 1000}, {"service", 100}, {"tax", 150}});
    post({{"scode", "DR001"}, {"credit", 100}, {"service", 10}, {"tax", 15}});
    post({{"scode", "dX001"}, {"ammount", 0}, {"service", 5}, {"tax", 0}});
    EXPECT_EQ(runRoomWiseGuestBill(database(), Money::fromTaka(85)), 1);
    const QStringList lines = billLines("R1");
    // What the bill shows: net of the allowance, the lower-case code's 5 a charge.
    EXPECT_TRUE(lines.contains("19 Service     10%=95.00")) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines.contains("20 Govt. VAT 15%=135.00"));
    // The figures the allowance's service and VAT added to the charges' give.
    for (const char* added : {"19 Service     10%=115.00", "20 Govt. VAT 15%=165.00"})
        EXPECT_FALSE(lines.contains(QString::fromLatin1(added))) << added;
    EXPECT_TRUE(lines.contains("22 =Sub Total  1,230.00"));
    EXPECT_TRUE(lines.contains("23 Discount/Adjustment=100.00"));
    EXPECT_TRUE(lines.contains("29 =Total Balance  1,130.00"));
    // 1000 + 100 + 150 + 5 - (100 + 10 + 15): the folio balance itself.
    EXPECT_EQ(folio::stayBalance(database(), "R1").balance(), Money::fromTaka(1130));
}

// Each line goes to the bill's lines by its code in any case, but an
// adjustment only by its exact upper-case "D": "DR001" and "dR001" on one
// folio are an allowance and a charge. A restaurant line without a text is
// neither a restaurant charge nor tips. A stay without lines between two
// with lines gets its bare bill, and each stay only its own lines.
TEST_F(LedgerControlTest, TheBillSortsEachLineByItsCodeInAnyCase)
{
    stay(101, "R1");
    stay(102, "R3");
    stay(103, "R2");
    post({{"scode", "SR001"}, {"ammount", 1000}, {"service", 100}, {"tax", 0}});
    post({{"scode", "sr001"}, {"ammount", 500}});
    post({{"scode", "DR001"}, {"credit", 100}, {"service", 10}, {"tax", 0}});
    post({{"scode", "dR001"}, {"ammount", 0}, {"service", 5}});
    post({{"scode", "SBA01"}, {"ammount", 300}, {"Sname", QVariant()}});
    post({{"scode", "SBA01"}, {"ammount", 200}, {"Sname", "Lunch"}});
    post({{"scode", "sba01"}, {"ammount", 40}, {"Sname", "Tips"}});
    post({{"scode", "SP004"}, {"credit", 500}});
    post({{"scode", "sp004"}, {"credit", 100}});
    post({{"scode", "SR001"}, {"ammount", 700}, {"billno", "R2"}, {"roomno", 103}});

    EXPECT_EQ(runRoomWiseGuestBill(database(), Money::fromTaka(85)), 3);
    const QStringList expected = {
        "1 Room Rent/No Show=1500.00",
        "5 Restaurant=200.00",
        "14 Tips=40.00",
        "17 =-------------------------------",
        "18 =Sub Total  1740.00",
        "19 Service     10%=95.00",
        "20 Govt. VAT 15%=0.00",
        "21 =-------------------------------",
        "22 =Sub Total  2,135.00",
        "23 Discount/Adjustment=100.00",
        "24 =-------------------------------",
        "25 =Sub Total  2,035.00",
        "26 Advance Payment=600.00",
        "28 =-------------------------------",
        "29 =Total Balance  1,435.00",
    };
    EXPECT_EQ(billLines("R1"), expected);
    // The folio balance's own rule gives the bill's total.
    EXPECT_EQ(folio::stayBalance(database(), "R1").balance(), Money::fromTaka(1435));
    EXPECT_EQ(billLines("R3").size(), 12);
    const QStringList other = billLines("R2");
    EXPECT_EQ(other.value(0), "1 Room Rent/No Show=700.00");
    EXPECT_TRUE(other.contains("29 =Total Balance  700.00")) << other.join("\n").toStdString();
}

// The totals from the second sub total on print the whole Taka followed by
// ".00", whatever the poisa, a half taken away from zero as FormatWholeGrouped
// shows it, and no line shows what the rounding took: 1234.60 prints 1,235.00
// under the VAT's 134.60.
TEST_F(LedgerControlTest, TheBillsTotalsPrintInWholeTakaWithNoLineForTheRounding)
{
    struct Case {
        const char* tax;
        const char* vat;
        const char* subTotal;
    };
    const Case cases[] = {
        {"134.6", "134.60", "1,235.00"},
        {"150.5", "150.50", "1,251.00"},
        {"151.5", "151.50", "1,252.00"},
        {"150.25", "150.25", "1,250.00"},
        {"150.75", "150.75", "1,251.00"},
        {"150", "150.00", "1,250.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tax);
        seed("DELETE FROM s1");
        seed("DELETE FROM Master");
        stay(101, "R1");
        post({{"scode", "SR001"}, {"ammount", 1000}, {"service", 100}, {"tax", c.tax}});
        ASSERT_EQ(runRoomWiseGuestBill(database(), Money::fromTaka(85)), 1);
        const QString total = QStringLiteral("Sub Total  %1").arg(QLatin1String(c.subTotal));
        const QStringList expected = {"1 Room Rent/No Show=1000.00",
                                      "17 =-------------------------------",
                                      "18 =Sub Total  1000.00",
                                      "19 Service     10%=100.00",
                                      QStringLiteral("20 Govt. VAT 15%=%1").arg(QLatin1String(c.vat)),
                                      "21 =-------------------------------",
                                      "22 =" + total,
                                      "23 Discount/Adjustment=0.00",
                                      "24 =-------------------------------",
                                      "25 =" + total,
                                      "26 Advance Payment=0.00",
                                      "28 =-------------------------------",
                                      QStringLiteral("29 =Total Balance  %1").arg(QLatin1String(c.subTotal))};
        EXPECT_EQ(billLines("R1"), expected);
        EXPECT_TRUE(database().scalar("SELECT fldLine31 FROM tblBillHead").isNull());
    }
}

// Which stays get a bill, a bare folio's twelve lines, a dollar rate of 0.
TEST_F(LedgerControlTest, WhichStaysGetABill)
{
    stay(102, "R2");
    stay(4000, "R3");
    stay(300, "R4");
    stay(103, "R5", 0);
    post({{"scode", "SR003"}, {"ammount", 0.4}, {"billno", "R2"}});
    EXPECT_EQ(runRoomWiseGuestBill(database(), Money()), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblBillHead"), 1);
    EXPECT_EQ(variantText(database().scalar("SELECT RoomRent FROM tblBillHead")), "USD 0.00 ++");
    // A refund of 0.40 rounds to nothing: no refund line, and the totals
    // that hold it read 0.00.
    const QStringList bare = {
        "17 =-------------------------------", "18 =Sub Total  0.00",
        "19 Service     10%=0.00",             "20 Govt. VAT 15%=0.00",
        "21 =-------------------------------", "22 =Sub Total  0.00",
        "23 Discount/Adjustment=0.00",         "24 =-------------------------------",
        "25 =Sub Total  0.00",                 "26 Advance Payment=0.00",
        "28 =-------------------------------", "29 =Total Balance  0.00",
    };
    EXPECT_EQ(billLines("R2"), bare);
    test::expectSelectionGivesPrintedColumns(database(), roomWiseBillRequest(database(), day));
    const QString text = rendered(roomWiseBillRequest(database(), day));
    EXPECT_TRUE(text.contains("Total Balance"));
    EXPECT_TRUE(text.contains("Report Date : 15-Mar-2024"));
    EXPECT_TRUE(text.contains("O'Neil"));
}

// The bill's texts are made in SQL: each amount as the program's own
// formatting shows it, to the poisa (FormatMoney) and to the whole Taka with
// its lakh and crore commas (FormatWholeGrouped), a half away from zero, from
// the amount as the money column keeps it, on either database.
TEST_F(LedgerControlTest, TheAmountTextsMadeInSqlAreTheProgramsOwn)
{
    const char* const amounts[] = {
        "0", "0.004", "0.005", "0.015", "0.025", "2.675", "-2.675", "-0.005", "-0.004", "-0.006", "0.5", "1.5",
        "2.5", "-2.5", "-1.5", "999.995", "999.5", "1000", "-1000", "99999.99", "100000", "1234567.891234",
        "12345678.5", "9999999.5", "10000000", "123456789.125", "0.000001", "-0.000001", "54.99945",
        "999999999999.99", "-999999999999.99", "100000000000", "98765432109.87",
    };
    const QString units = database().dialect().millionthsSql(QStringLiteral("l.ammount"));
    const QString sql = QStringLiteral("SELECT itemid, %1 AS poisa, %2 AS taka FROM s1 l ORDER BY itemid")
                            .arg(moneysql::poisaTextSql(moneysql::halfAwaySql(units, 10000)),
                                 moneysql::takaGroupedTextSql(moneysql::halfAwaySql(units, 1000000)));
    std::vector<Money> written;
    for (const char* a : amounts) {
        written.push_back(*Money::parse(QString::fromLatin1(a)));
        post({{"scode", "SM002"}, {"ammount", written.back().toSql()}});
    }
    const RecordSet rs = database().query(sql);
    ASSERT_EQ(rs.rowCount(), int(written.size()));
    for (int r = 0; r < rs.rowCount(); ++r) {
        SCOPED_TRACE(amounts[r]);
        EXPECT_EQ(variantText(rs.at(r, "poisa")), FormatMoney(written[size_t(r)]));
        EXPECT_EQ(variantText(rs.at(r, "taka")), FormatWholeGrouped(written[size_t(r)]));
    }
}

// The head row of every stay is written by SQL with the texts the program
// made of them before: the rent in dollars (the quotient to the millionth,
// half to the even, then to the poisa as FormatMoney shows it), the dates and times of arrival
// and departure, the balance to the whole Taka.
TEST_F(LedgerControlTest, TheBillsHeadTextsMadeInSqlAreTheProgramsOwn)
{
    struct Case {
        const char* taka;
        const char* time;
        QVariant date;
        const char* balance;
    };
    const Case cases[] = {
        {"8500", "2:05:09 PM", QDate(2024, 3, 5), "1525"},
        {"0", "12:00:00 am", QDate(2024, 1, 1), "0.5"},
        {"42.5", "0:05:07 PM", QDate(2024, 2, 29), "1.5"},
        {"-850", "00:00:00 PM", QDate(2023, 12, 31), "-2.5"},
        {"0.0425", "11:59:59 pm", QDate(2024, 6, 10), "-1000.5"},
        {"127.5", "9:05:07 Pm", QDate(2024, 7, 4), "99999.995"},
        {"212.5", "13:00:00 PM", QDate(2024, 8, 15), "123456789.5"},
        {"999999999999.99", "9:5:07 AM", QDate(2024, 9, 9), "999999999999.99"},
        {"1.000001", "  10:15:00 AM  ", QDate(2024, 10, 1), "-999999999999.99"},
        {"85", "", QDate(2024, 11, 30), "0"},
        {"170", nullptr, QVariant(), "2.675"},
        {"3.14", "9:05:07", QDate(2024, 4, 1), "10000000.49"},
        {"1.2", "09:05:07  AM", QDate(2024, 5, 1), "0.004"},
        // On the 24-hour clock: printed on the 12-hour one.
        {"2.5", "14:05:09", QDate(2024, 5, 2), "1"},
        {"2.5", "00:30:00", QDate(2024, 5, 3), "1"},
        {"2.5", "0:30:00", QDate(2024, 5, 4), "1"},
        {"2.5", "23:59:59", QDate(2024, 5, 5), "1"},
        {"2.5", "12:00:00", QDate(2024, 5, 6), "1"},
        {"2.5", "09:05:07", QDate(2024, 5, 7), "1"},
        {"2.5", "24:00:00", QDate(2024, 5, 8), "1"},
    };
    const Money rate = Money::fromTaka(85);
    int room = 101;
    for (const Case& c : cases) {
        const QString card = QStringLiteral("H%1").arg(room);
        insertRow(database(), "Master",
                  Row{{"roomno", room}, {"rcard", card}, {"gname2", "Ms."}, {"fname", QVariant()}, {"lname", "Rahman"},
                      {"doar", c.date}, {"toar", c.time ? QVariant(QString::fromLatin1(c.time)) : QVariant()},
                      {"dod", c.date}, {"tod", "10:00:00 AM"}, {"taka", Money::parse(QString::fromLatin1(c.taka))->toSql()},
                      {"gust", 1}});
        post({{"scode", "SR001"}, {"ammount", Money::parse(QString::fromLatin1(c.balance))->toSql()}, {"billno", card},
              {"roomno", room}});
        ++room;
    }
    // The bill as it is read for print: the head row's texts, as stored.
    EXPECT_EQ(runRoomWiseGuestBill(database(), rate), int(std::size(cases)));
    const RecordSet heads = database().query("SELECT RoomNo, Rcard, gName, RoomRent, ArrivalDate, ArrivalTime, fldLine30 "
                                             "FROM tblBillHead ORDER BY RoomNo");
    const RecordSet stays = database().query("SELECT roomno, doar, toar FROM Master ORDER BY roomno");
    ASSERT_EQ(heads.rowCount(), int(std::size(cases)));
    for (int r = 0; r < heads.rowCount(); ++r) {
        const Case& c = cases[r];
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.taka), QLatin1String(c.time ? c.time : "NULL"),
                                                   QLatin1String(c.balance)).toStdString());
        const Money taka = *Money::parse(QString::fromLatin1(c.taka));
        EXPECT_EQ(variantText(heads.at(r, "RoomRent")),
                  QStringLiteral("USD ") + FormatMoney(taka.dividedBy(rate, Rounding::HalfEven)) + QStringLiteral(" ++"));
        EXPECT_EQ(variantText(heads.at(r, "gName")), "Ms.    Rahman");
        EXPECT_EQ(variantText(heads.at(r, "ArrivalDate")),
                  folio::billDateTime(stays.at(r, "doar"), stays.at(r, "toar")));
        EXPECT_EQ(heads.at(r, "ArrivalTime").isNull(), !c.time);
        EXPECT_EQ(QStringLiteral("   ") + variantText(heads.at(r, "ArrivalTime")),
                  folio::billDateTime(QVariant(), stays.at(r, "toar")));
        EXPECT_EQ(variantText(heads.at(r, "fldLine30")),
                  QStringLiteral("Total Balance  ") + FormatWholeGrouped(*Money::parse(QString::fromLatin1(c.balance)))
                      + QStringLiteral(".00"));
    }
    // The times kept on the 24-hour clock, as every bill prints them.
    const std::pair<const char*, const char*> clock24[] = {
        {"14:05:09", "02:05:09 PM"}, {"00:30:00", "12:30:00 AM"}, {"0:30:00", "12:30:00 AM"},
        {"23:59:59", "11:59:59 PM"}, {"12:00:00", "12:00:00 PM"}, {"09:05:07", "09:05:07 AM"},
        {"24:00:00", "24:00:00"}};
    for (const auto& [stored, shown] : clock24)
        EXPECT_EQ(variantText(database().scalar("SELECT h.ArrivalTime FROM tblBillHead h JOIN Master m ON m.roomno = h.RoomNo "
                                                "WHERE m.toar = ?",
                                                {QString::fromLatin1(stored)})),
                  QString::fromLatin1(shown))
            << stored;
    // A rate of 0 shows no dollars.
    runRoomWiseGuestBill(database(), Money());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblBillHead WHERE RoomRent = 'USD 0.00 ++'"), int(std::size(cases)));
}

// Every amount a bill's lines print is the program's own text of it,
// whatever its sign and size: a charge and the service to the poisa (a
// charge of no poisa is no line), the sub totals to the poisa and to the
// whole Taka with its lakh and crore commas, the balance likewise.
TEST_F(LedgerControlTest, TheBillsLineTextsAreTheProgramsOwn)
{
    const char* const amounts[] = {
        "0.004", "0.005", "0.015", "2.675", "-2.675", "-0.005", "0.5", "1.5", "2.5", "-2.5", "-1.5", "999.995",
        "1000", "-1000", "99999.99", "100000", "1234567.891234", "12345678.5", "-12345678.5", "10000000",
        "123456789.125", "0.000001", "-0.000001", "999999999999.99", "-999999999999.99", "98765432109.87",
    };
    int room = 101;
    for (const char* a : amounts) {
        const QString card = QStringLiteral("H%1").arg(room);
        insertRow(database(), "Master",
                  Row{{"roomno", room}, {"rcard", card}, {"gname2", "Mr."}, {"fname", "A"}, {"lname", "B"},
                      {"doar", day}, {"toar", "10:00:00 AM"}, {"dod", day}, {"tod", "10:00:00 AM"}, {"taka", 0},
                      {"gust", 1}});
        const QVariant amount = Money::parse(QString::fromLatin1(a))->toSql();
        post({{"scode", "SM002"}, {"ammount", amount}, {"service", amount}, {"tax", 0}, {"billno", card},
              {"roomno", room}});
        ++room;
    }
    ASSERT_EQ(runRoomWiseGuestBill(database(), Money::fromTaka(85)), int(std::size(amounts)));
    room = 101;
    for (const char* a : amounts) {
        SCOPED_TRACE(a);
        const QByteArray card = QStringLiteral("H%1").arg(room++).toLatin1();
        const Money m = *Money::parse(QString::fromLatin1(a));
        const QStringList lines = billLines(card.constData());
        const QString poisa = FormatMoney(m);
        const bool charged = m.roundHalfUpToPoisa() > Money();
        EXPECT_EQ(lines.value(0), charged ? QStringLiteral("16 MISC=%1").arg(poisa) : QStringLiteral("17 =") + QString(31, QLatin1Char('-')));
        for (const QString& line : {QStringLiteral("18 =Sub Total  %1").arg(poisa),
                                    QStringLiteral("19 Service     10%=%1").arg(poisa),
                                    QStringLiteral("22 =Sub Total  %1.00").arg(FormatWholeGrouped(m + m)),
                                    QStringLiteral("29 =Total Balance  %1.00").arg(FormatWholeGrouped(m + m))})
            EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << lines.join("\n").toStdString();
    }
}

// ---- round trips

// The sheet and the bill send as many statements for many lines, days and
// stays as for few.
// The texts of a kept table are built once and sent again: what they sum
// is read afresh at every run, whatever the day, the lines since or the
// way the sums are made.
TEST_F(LedgerControlTest, AKeptTablesStatementsBuiltOnceGiveTheFiguresOfOnesBuiltAfresh)
{
    const HeadTable& heads = ledgerControlHeads();
    const auto figures = [&](const QDate& d, SumGroups sums, Table table) {
        QStringList out;
        for (const HeadFigures& f : computeHeads(database(), heads, Periods::of(d), {}, sums, table))
            for (const Figures& x : f.period)
                out << QStringLiteral("%1: %2 %3 %4 %5 %6")
                           .arg(f.head->name, x.amount.toString(), x.total.toString(), x.service.toString(), x.tax.toString())
                           .arg(x.cover);
        return out;
    };
    post({{"scode", "SR001"}, {"ammount", 1000}, {"service", 100}, {"tax", 165}});
    bill("SLA01", 500, 50, 82.5_tk, 2, "Cash");
    QStringList before;
    for (SumGroups sums : {SumGroups::InProgram, SumGroups::InStatement}) {
        SCOPED_TRACE(int(sums));
        const QStringList kept = figures(day, sums, Table::Kept);
        EXPECT_EQ(kept, figures(day, sums, Table::Passing));
        before = kept;
    }
    post({{"scode", "SR001"}, {"ammount", 250}, {"service", 25}, {"tax", 41.25}});
    post({{"scode", "SM003"}, {"ammount", 70}, {"date", QDate(2024, 3, 16)}});
    for (const QDate& d : {day, QDate(2024, 3, 16), QDate(2024, 4, 1)})
        for (SumGroups sums : {SumGroups::InProgram, SumGroups::InStatement}) {
            SCOPED_TRACE(d.toString(Qt::ISODate).toStdString() + " " + std::to_string(int(sums)));
            const QStringList kept = figures(d, sums, Table::Kept);
            EXPECT_EQ(kept, figures(d, sums, Table::Passing));
            if (d == day) {
                EXPECT_NE(kept, before);
            }
        }
}

TEST_F(LedgerControlTest, TheStatementCountDoesNotGrowWithTheData)
{
    int made = 0;
    auto lines = [&](int size) {
        for (; made < size; ++made) {
            const QDate d = day.addDays(-(made % 14));
            post({{"scode", "SR001"}, {"ammount", 10}, {"date", d}});
            post({{"scode", "SP004"}, {"credit", 10}, {"payment", "Cash"}, {"date", d}});
            post({{"scode", "DR001"}, {"credit", 1}, {"date", d}});
            item("FOOD", "BAN", 10, 0, 0, "CASH", d);
            bill("SLA05", 10, 1, 1, 1, "CASH", d);
            tips(1);
        }
    };
    const qint64 sheet = test::expectSameStatementCount(database(), lines, [&] { runLedgerControl(database(), day); });
    // One statement per relation: the folio, the collection, the functions,
    // and the main restaurant's settled bills; and one that reads the
    // business date with the closed days the kept sums have (on PostgreSQL
    // one more that holds those days against their writers).
    EXPECT_LE(sheet, 15);

    int stays = 0;
    auto guests = [&](int size) {
        for (; stays < size; ++stays) {
            const QString card = QStringLiteral("C%1").arg(stays);
            stay(200 + stays, card.toLatin1().constData());
            post({{"scode", "SR001"}, {"ammount", 100}, {"billno", card}, {"roomno", 200 + stays}});
            post({{"scode", "SP004"}, {"credit", 50}, {"billno", card}, {"roomno", 200 + stays}});
        }
    };
    const qint64 bill = test::expectSameStatementCount(database(), guests, [&] { runRoomWiseGuestBill(database(), Money::fromTaka(85)); });
    EXPECT_LE(bill, 12);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblBillHead"), 20);
}
