#include "reportsfixture.h"

#include "reportengine/report.h"
#include "statements/fnbrevenue.h"
#include "statements/itemwise.h"
#include "support/failing.h"

using namespace hotel;
using namespace hotel::reports;

namespace {

struct FnbRevenue : ReportsTest {
    const QDate first = QDate(2024, 3, 1);
    const DateSpan month{first, day};

    void run(const DateSpan& p) { runFnbRevenue(database(), p); }
    void run() { run(month); }

    // A settled restaurant bill with its tips and its live lines by food type
    // (and a cancelled line that counts nowhere).
    void restaurantBill(const char* scode, test::Taka amount, test::Taka service, test::Taka tax, const QString& pay,
                        test::Taka tips, test::Taka food, test::Taka beverage, QDate date = {})
    {
        bill(scode, amount, service, tax, 1, pay, date);
        Database& db = database();
        const qint64 kot = qint64(variantNumber(db.scalar("SELECT MAX(kotno) FROM bill1")));
        insertRow(db, "AllResDiscount", Row{{"kotno", kot}, {"Food", 0}, {"Beverage", 0}, {"Tips", tips.value.toSql()}});
        const std::pair<const char*, Money> lines[] = {{"FOOD", food.value}, {"BEVERAGE", beverage.value}};
        for (const auto& [type, price] : lines)
            if (price != Money())
                insertRow(db, "sales", Row{{"kotno", kot}, {"foodtype", type}, {"totalprice", price.toSql()}, {"cancel", "N"}});
        insertRow(db, "sales", Row{{"kotno", kot}, {"foodtype", "FOOD"}, {"totalprice", 999}, {"cancel", "Y"}});
    }
    void functionBill(test::Taka afterDiscount, test::Taka service, test::Taka tax, const QVariant& payMode, QDate date = {})
    {
        Database& db = database();
        const qint64 no = qint64(variantNumber(db.scalar("SELECT COALESCE(MAX(functionno), 0) + 1 FROM tblfunbill")));
        insertRow(db, "tblfunbill",
                  Row{{"functionno", no}, {"date", date.isValid() ? date : day}, {"afterdiscount", afterDiscount.value.toSql()},
                      {"scharge", service.value.toSql()}, {"taxamt", tax.value.toSql()}, {"PayMode", payMode}});
    }
    // A function's food or beverage item at its total before discount.
    void functionFood(const char* type, test::Taka total, const char* credittype)
    {
        item(type, "BAN", total.value.times(9, 10), 0, 0, credittype);
        database().exec("UPDATE tblfun_dtl_dtl SET totalamount = ? WHERE itemid = (SELECT MAX(itemid) FROM tblfun_dtl_dtl)",
                        {total.value.toSql()});
    }
    double fig(const char* head, const char* column, Database* db = nullptr)
    {
        Database& d = db ? *db : database();
        return variantNumber(d.scalar(
            QStringLiteral("SELECT %1 FROM tblFNBRev WHERE fldWorkstation = ? AND fldHead = ?").arg(QString::fromLatin1(column)),
            {d.workstation(), QString::fromLatin1(head)}));
    }
};

}  // namespace

TEST_F(FnbRevenue, APeriodWithoutBusinessWritesTheTwentyHeadsWithZeros)
{
    run();
    const RecordSet rs = database().query("SELECT fldId, fldGroup, fldHead FROM tblFNBRev ORDER BY fldId");
    ASSERT_EQ(rs.rowCount(), 20);
    const char* names[] = {"Room Revenue",    "Restaurant",           "Fribo Bar",         "Bakery",
                           "Takeaway",        "Beverage",             "Banquet (F & B)",   "Conference Room (F & B)",
                           "Banquet Hall Rent", "Conference Hall Rent", "Equepments",      "Mini-Fridge",
                           "Laundry",         "Gift Shop",            "Telephone",         "Transport",
                           "Fitness Center",  "SPA",                  "Business Center",   "Misc."};
    const int groups[] = {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(variantNumber(rs.at(i, 0)), i + 1);
        EXPECT_EQ(variantNumber(rs.at(i, 1)), groups[i]);
        EXPECT_EQ(rs.at(i, 2).toString(), QString::fromLatin1(names[i]));
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblFNBRev WHERE fldCover <> 0 OR fldFood <> 0 OR fldBeverage <> 0 OR "
                    "fldGross <> 0 OR fldAdjustment <> 0 OR fldNet <> 0 OR fldTips <> 0 OR fldService <> 0 OR "
                    "fldVat <> 0 OR fldTotal <> 0"),
              0);
}

// The heads on a small period: codes, signs, the pay-word filters, voided
// lines, two sales channels added, adjustments deducted once.
TEST_F(FnbRevenue, WorkedCases)
{
    const QDate before = first.addDays(-1), after = day.addDays(1);
    // Room Revenue: 1000 with an adjustment of 100 / 10 / 16.5; room 2000, a
    // voided line, a complimentary line and lines outside the period left out.
    line({.scode = "SR001", .ammount = 1000, .service = 100, .tax = 165, .date = first});
    line({.scode = "DR001", .credit = 100, .service = 10, .tax = 16.5_tk});
    line({.scode = "SR001", .ammount = 500, .room = 2000});
    line({.scode = "DN001", .credit = 40, .room = 2000});
    line({.scode = "SR001", .ammount = 300, .bfast = "Y"});
    line({.scode = "SM003", .ammount = 200, .payment = "Complimentary"});
    line({.scode = "SR001", .ammount = 70, .date = before});
    line({.scode = "SR001", .ammount = 70, .date = after});
    // Telephone: two calls, DP001 and DP002 taken off.
    line({.scode = "SP001", .ammount = 100, .service = 10, .tax = 16.5_tk});
    line({.scode = "SP002", .ammount = 200, .service = 20, .tax = 33});
    line({.scode = "DP001", .credit = 50, .service = 5, .tax = 8.25_tk});
    line({.scode = "DP002", .credit = 30});
    // Restaurant: a cash bill and a buffet bill to a room; a complimentary
    // bill nowhere. Net from the bills, food and beverage from the lines.
    restaurantBill("SLA01", 1000, 100, 165, "Cash", 20, 600, 400);
    restaurantBill("SBF01", 200, 0, 0, "Room Transfer", 0, 250, 0);
    restaurantBill("SDA01", 500, 50, 82.5_tk, "COMPLIMENTARY", 9, 500, 0);
    line({.scode = "DRS01", .credit = 50});
    // Fribo Bar: an adjustment alone goes below zero.
    line({.scode = "DRS02", .credit = 10, .service = 1, .tax = 1.65_tk});
    // Banquet: a restaurant banquet bill, a printed unsettled function bill
    // and its items; a complimentary bill and void or unsettled items nowhere.
    restaurantBill("SDA05", 300, 30, 0, "Room Transfer", 5, 300, 0);
    restaurantBill("SLA05", 300, 30, 0, "House Use", 5, 300, 0);
    functionBill(900, 90, 148.5_tk, QStringLiteral(""));  // printed, not settled: the print stores PayMode ''
    functionBill(400, 40, 66, QVariant());              // no pay word at all: the NOT IN leaves it out
    functionBill(500, 50, 82.5_tk, "COMPLIMENTARY");
    functionFood("FOOD", 700, "CASH");
    functionFood("BEVERAGE", 200, nullptr);
    functionFood("FOOD", 100, "VOID");
    line({.scode = "DBQ01", .credit = 100, .service = 10});
    // Conference: a house-use bill counts nowhere; a conference-hall function's
    // bill is banquet's.
    restaurantBill("SLA06", 100, 10, 0, "House Use", 0, 100, 0);
    // Banquet hall: a folio charge and a function item, each once.
    line({.scode = "SC001", .ammount = 5000, .service = 500});
    item("BANQUET HALL", "BAN", 3000, 300, 0);
    item("BANQUET HALL", "BAN", 3000, 300, 0, "COMPLIMENTARY");
    // Minibar: every pay word counts, charges and adjustments alike.
    line({.scode = "SM001", .ammount = 40, .payment = "Complimentary"});
    line({.scode = "DM001", .credit = 20, .payment = "House Use"});
    // Gift shop: the adjustment whatever its pay word.
    line({.scode = "DJS03", .credit = 5, .payment = "Void"});
    // SPA: a charge line counts; one without a pay word fails the pay-word
    // filter's NOT IN and is left out.
    line({.scode = "JSS04", .ammount = 100});
    line({.scode = "JSS04", .ammount = 250, .payment = nullptr});
    line({.scode = "JSS04", .ammount = 100, .bfast = "Y"});
    // Beverage (boating): beverage and gross.
    line({.scode = "JSS05", .ammount = 80});
    // 0.1 + 0.2 stores 0.3.
    line({.scode = "SL002", .ammount = 0.1_tk});
    line({.scode = "SL002", .ammount = 0.2_tk});

    run();

    struct Case {
        const char* head;
        double cover, food, beverage, gross, adjustment, net, tips, service, vat, total;
    };
    const Case cases[] = {
        {"Room Revenue", 0, 0, 0, 1000, 100, 900, 0, 90, 148.5, 1138.5},
        {"Telephone", 2, 0, 0, 300, 80, 220, 0, 25, 41.25, 286.25},
        {"Restaurant", 2, 850, 400, 1250, 50, 1150, 20, 100, 165, 1415},
        {"Fribo Bar", 0, 0, 0, 0, 10, -10, 0, -1, -1.65, -12.65},
        {"Bakery", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"Banquet (F & B)", 2, 1000, 0, 1000, 100, 1100, 5, 110, 148.5, 1358.5},
        {"Conference Room (F & B)", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"Banquet Hall Rent", 2, 0, 0, 8000, 0, 8000, 0, 800, 0, 8800},
        {"Mini-Fridge", 1, 0, 0, 40, 20, 20, 0, 0, 0, 20},
        {"Gift Shop", 0, 0, 0, 0, 5, -5, 0, 0, 0, -5},
        {"SPA", 1, 0, 0, 100, 0, 100, 0, 0, 0, 100},
        {"Beverage", 1, 0, 80, 80, 0, 80, 0, 0, 0, 80},
        {"Laundry", 2, 0, 0, 0.3, 0, 0.3, 0, 0, 0, 0.3},
    };
    const char* columns[] = {"fldCover", "fldFood", "fldBeverage", "fldGross", "fldAdjustment",
                             "fldNet",   "fldTips", "fldService",  "fldVat",   "fldTotal"};
    for (const Case& c : cases) {
        const double expected[] = {c.cover, c.food,    c.beverage, c.gross, c.adjustment,
                                   c.net,   c.tips,    c.service,  c.vat,   c.total};
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(std::string(c.head) + " " + columns[i]);
            EXPECT_DOUBLE_EQ(fig(c.head, columns[i]), expected[i]);
        }
    }
    // Stored as the sum prints: 0.3, not 0.30000000000000004.
    EXPECT_EQ(database().query("SELECT fldGross FROM tblFNBRev WHERE fldHead = 'Laundry'").money(0),
              Money::parse("0.3").value());
}

// The heads the worked cases above leave quiet, each with a charge, an
// adjustment of its own code and a complimentary line that counts nowhere:
// the takeaway's bills, the conference hall and the equipment from the folio
// and the function items together, and four departments of the folio alone.
TEST_F(FnbRevenue, TheOtherHeadsWorkedCases)
{
    // Takeaway: a cash bill of 400 (food 300, beverage 100), a complimentary
    // one nowhere, an adjustment of 40.
    restaurantBill("SLA04", 400, 40, 66, "Cash", 8, 300, 100);
    restaurantBill("SDA04", 250, 25, 0, "Complimentary", 0, 250, 0);
    line({.scode = "DTA01", .credit = 40, .service = 4, .tax = 6.6_tk});
    // Conference hall and equipment: a folio charge and a function item each.
    line({.scode = "JSC01", .ammount = 2000, .service = 200, .tax = 330});
    item("CONFERENCE HALL", "CON", 1500, 150, 0);
    item("CONFERENCE HALL", "CON", 900, 90, 0, "Complimentary");
    line({.scode = "DJC01", .credit = 100});
    line({.scode = "JSS01", .ammount = 300});
    item("EQUIPEMENT", "BAN", 200, 20, 33);
    line({.scode = "DJS01", .credit = 50, .service = 5});
    // The folio departments.
    const struct {
        const char* charge;
        const char* adjustment;
    } folio[] = {{"SR002", "DR002"}, {"JSS13", "DJS13"}, {"BC001", "DBC01"}, {"SM002", "DM002"}};
    for (const auto& f : folio) {
        line({.scode = f.charge, .ammount = 100, .service = 10, .tax = 16.5_tk});
        line({.scode = f.charge, .ammount = 60, .date = first});
        line({.scode = f.charge, .ammount = 500, .payment = "House Use"});
        line({.scode = f.adjustment, .credit = 20, .service = 2, .tax = 3.3_tk});
        line({.scode = f.adjustment, .credit = 70, .payment = "Void"});
    }

    run();

    struct Case {
        const char* head;
        double cover, food, beverage, gross, adjustment, net, tips, service, vat, total;
    };
    const Case cases[] = {
        {"Takeaway", 1, 300, 100, 400, 40, 360, 8, 36, 59.4, 455.4},
        {"Conference Hall Rent", 2, 0, 0, 3500, 100, 3400, 0, 350, 330, 4080},
        {"Equepments", 2, 0, 0, 500, 50, 450, 0, 15, 33, 498},
        {"Transport", 2, 0, 0, 160, 20, 140, 0, 8, 13.2, 161.2},
        {"Fitness Center", 2, 0, 0, 160, 20, 140, 0, 8, 13.2, 161.2},
        {"Business Center", 2, 0, 0, 160, 20, 140, 0, 8, 13.2, 161.2},
        {"Misc.", 2, 0, 0, 160, 20, 140, 0, 8, 13.2, 161.2},
    };
    const char* columns[] = {"fldCover", "fldFood", "fldBeverage", "fldGross", "fldAdjustment",
                             "fldNet",   "fldTips", "fldService",  "fldVat",   "fldTotal"};
    for (const Case& c : cases) {
        const double expected[] = {c.cover, c.food,    c.beverage, c.gross, c.adjustment,
                                   c.net,   c.tips,    c.service,  c.vat,   c.total};
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(std::string(c.head) + " " + columns[i]);
            EXPECT_NEAR(fig(c.head, columns[i]), expected[i], 1e-9);
        }
    }
}

// Both ends of the period count; a first day after the last selects nothing.
TEST_F(FnbRevenue, ThePeriodIncludesBothEnds)
{
    line({.scode = "SR002", .ammount = 10, .date = first});
    line({.scode = "SR002", .ammount = 20, .date = day});
    line({.scode = "SR002", .ammount = 40, .date = day.addDays(1)});
    run({day, day});
    EXPECT_DOUBLE_EQ(fig("Transport", "fldGross"), 20);
    run();
    EXPECT_DOUBLE_EQ(fig("Transport", "fldGross"), 30);
    run({day, first});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblFNBRev"), 20);
    EXPECT_DOUBLE_EQ(fig("Transport", "fldGross"), 0);
}

// Two workstations print at once: each keeps its own rows.
TEST_F(FnbRevenue, TwoWorkstationsKeepTheirOwnRows)
{
    auto other = connectAgain();
    other->setWorkstation("WS-2");
    database().setWorkstation("WS-1");
    line({.scode = "SM002", .ammount = 100});
    line({.scode = "SM002", .ammount = 50, .date = first});
    run({day, day});
    runFnbRevenue(*other, month);
    EXPECT_DOUBLE_EQ(fig("Misc.", "fldGross"), 100);
    EXPECT_DOUBLE_EQ(fig("Misc.", "fldGross", other.get()), 150);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblFNBRev"), 40);
}

// A failure while writing leaves no rows: neither part of a run nor the one before.
TEST_F(FnbRevenue, AFailureMidRunLeavesNoRows)
{
    run();
    test::failWhen(database(), "INSERT", "tblFNBRev", "1 = 1");
    EXPECT_THROW(run(), DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblFNBRev"), 0);
}

// Covers past a 16-bit count are stored as counted.
TEST_F(FnbRevenue, FortyThousandCoversFit)
{
    seed("INSERT INTO s1 (itemid, date, roomno, ammount, credit, service, tax, scode, payment, Bfast) "
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
                    "SELECT i, NULL, 101, 1, 0, 0, 0, 'JSS13', 'N', 'N' FROM n");
    seed("UPDATE s1 SET date = ? WHERE scode = 'JSS13'", {day});
    run();
    EXPECT_EQ(variantNumber(database().scalar("SELECT fldCover FROM tblFNBRev WHERE fldHead = 'Fitness Center'")),
              40000);
    EXPECT_DOUBLE_EQ(fig("Fitness Center", "fldGross"), 40000);
}

// A run sends as many statements for a month of business as for a day.
TEST_F(FnbRevenue, TheStatementCountDoesNotGrowWithTheData)
{
    int days = 0;
    const qint64 n = test::expectSameStatementCount(
        database(),
        [&](int size) {
            for (; days < size; ++days) {
                const QDate d = day.addDays(-days);
                line({.scode = "SR001", .ammount = 10, .date = d});
                line({.scode = "DR001", .credit = 1, .date = d});
                restaurantBill("SLA01", 10, 1, 1, "Cash", 1, 6, 4, d);
                functionBill(10, 1, 1, "CASH", d);
                item("FOOD", "BAN", 10, 0, 0, "CASH", d);
            }
        },
        [&] { run(); }, 1, 14);
    // One a relation, the work rows', the business date with the closed
    // days the kept sums have, and on PostgreSQL the hold of those days.
    EXPECT_LE(n, 13);
}

// The single item report's selections: the chosen code's live lines above
// 0, both ends of the range; the room-wise print of the room-rent lines,
// all of them or the half-day charges alone.
TEST_F(FnbRevenue, TheSingleItemSelections)
{
    report::useReportDatabase(&database());
    line({.scode = "SR001", .ammount = 1000, .date = first});
    line({.scode = "SR001", .ammount = 500, .room = 102});
    line({.scode = "SR001", .ammount = 0});
    line({.scode = "SR001", .ammount = -20});
    line({.scode = "SR001", .ammount = 700, .bfast = "Y"});
    line({.scode = "SR001", .ammount = 90, .date = day.addDays(1)});
    line({.scode = "SN001", .ammount = 300});
    seed("UPDATE s1 SET Sname = 'Half Day Charge' WHERE ammount = 500");
    auto rows = [&](const report::ReportRequest& r) { return database().query(r.selection, r.params).rowCount(); };
    EXPECT_EQ(rows(itemWiseRequest("SR001", "Room Rent", first, day)), 2);
    EXPECT_EQ(rows(itemWiseRequest("SR001", "Room Rent", day, day)), 1);
    EXPECT_EQ(rows(roomWiseRequest(false, first, day)), 2);
    EXPECT_EQ(rows(roomWiseRequest(true, first, day)), 1);
    const report::ReportRequest half = roomWiseRequest(true, first, day);
    EXPECT_EQ(report::formulaValue(half.formulas, "forServiceName"), "Half Day Charge");
    EXPECT_EQ(report::formulaValue(half.formulas, "forTitle"), "From 01-Mar-2024 To 15-Mar-2024");
    report::useReportDatabase(nullptr);
}
