#include "reportsfixture.h"

#include "statements/dailystatements.h"
#include "statements/ledgercontrol.h"
#include "statements/revenueheads.h"
#include "statements/revenuestatement.h"
#include "support/builders.h"
#include "support/failing.h"

#include <functional>

using namespace hotel;
using namespace hotel::reports;

namespace {

struct RevenueHeads : ReportsTest {
    void run(QDate d = {}) { runHeads(database(), revenueStatementHeads(), Periods::of(d.isValid() ? d : day)); }
};

}  // namespace

TEST_F(RevenueHeads, ADayWithoutBusinessWritesEveryHeadWithZeros)
{
    run();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAdminRev"), 27);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblSerVatPesk"), 27);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAdminRev WHERE fldRevTod <> 0 OR fldTotalYtd <> 0 OR fldCoverY <> 0"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblSerVatPesk WHERE serT <> 0 OR vatY <> 0"), 0);
    // Equal ids keep the order of the statement.
    const RecordSet rs = database().query("SELECT fldHead FROM tblAdminRev ORDER BY fldId, fldOrder");
    EXPECT_EQ(rs.at(5, 0).toString(), "Outside Catering");
    EXPECT_EQ(rs.at(6, 0).toString(), "Tolvex Bar Sales");
    EXPECT_EQ(rs.at(23, 0).toString(), "SPA Service");
    EXPECT_EQ(rs.at(24, 0).toString(), "Gift Shop");
}

// The worked cases of the heads, each a small set of lines and the figures
// it must give.
TEST_F(RevenueHeads, WorkedCases)
{
    // Room charge: today only amounts above 0; month and year every amount.
    line({.scode = "SR001", .ammount = 1000, .service = 100, .tax = 165});
    line({.scode = "SN001", .ammount = -50});
    line({.scode = "SR001", .ammount = 500, .date = QDate(2024, 3, 1)});
    line({.scode = "SR001", .ammount = 400, .date = QDate(2024, 1, 1)});
    line({.scode = "SR001", .ammount = 300, .date = QDate(2024, 3, 16)});  // after the report date
    line({.scode = "SR001", .ammount = 300, .bfast = "Y"});                // voided
    line({.scode = "SR001", .ammount = 300, .room = 2000});                // house account
    line({.scode = "SR001", .ammount = 250, .date = QDate(2023, 12, 31)}); // last year
    // Room adjustment 150.50.
    line({.scode = "DR001", .credit = 150.5_tk, .service = 15.05_tk, .tax = 2});
    // F&B adjustment DBQ01, and the same on room 2000 (not counted).
    line({.scode = "DBQ01", .credit = 100, .service = 10, .tax = 16.5_tk});
    line({.scode = "DBQ01", .credit = 100, .service = 10, .tax = 16.5_tk, .room = 2000});
    // Banquet: three SBA05 lines (one on room 2000) and four items, with a
    // voided line and items that belong elsewhere.
    for (int r : {101, 102, 2000})
        line({.scode = "SBA05", .ammount = 10, .service = 1, .tax = 1, .room = r});
    line({.scode = "SBA05", .ammount = 10, .bfast = "Y"});
    item("FOOD", "BAN", 100, 10, 15);
    item("FOOD", "BAN", 100, 10, 15);
    item("BEVERAGE", "ban", 50);
    item("FOOD", "BAN", 20, 0, 0, "CASH", QDate(2024, 3, 2));  // this month only
    item("FOOD", "BAN", 999, 0, 0, "COMPLIMENTARY");
    item("FOOD", "BAN", 999, 0, 0, nullptr);                     // not yet settled
    item("FOOD", "CON", 70);
    item("PAYMENT", "BAN", 0);
    // Halls: a conference hall under BAN counts in the banquet hall; other
    // halls in neither; equipment whatever the hall.
    line({.scode = "SC001", .ammount = 5000});
    item("CONFERENCE HALL", "BAN", 3000);
    item("BANQUET HALL", "MRM", 3000);
    item("EQUIPEMENT", "MRM", 200);
    item("OTHERS", "CON", 100);
    // Restaurant bills: free pay words left out, and a bill without a pay
    // word, which fails the NOT IN.
    bill("SLA01", 1000, 100, 165, 4);
    bill("SDA01", 500, 50, 82.5_tk, 2, QString());
    bill("SLA01", 800, 0, 0, 3, "Complimentary");
    bill("SLA01", 800, 0, 0, 3, "HOUSE USE");
    bill("SLA02", 300, 30, 0, 1);
    // Gift shop: a voided line counts nowhere.
    line({.scode = "JSS03", .ammount = 60});
    line({.scode = "JSS03", .ammount = 60, .bfast = "Y"});
    // Minibar adjustment and charges posted on room 2000.
    line({.scode = "SM001", .ammount = 40, .room = 2000});
    line({.scode = "DM001", .credit = 20, .service = 2, .tax = 3});
    // DP002 and DP003 are deducted with DP001.
    line({.scode = "DP002", .credit = 7});
    line({.scode = "DP003", .credit = 3});
    // 0.1 + 0.2 stores 0.3.
    line({.scode = "SL002", .ammount = 0.1_tk});
    line({.scode = "SL002", .ammount = 0.2_tk});

    run();

    struct Case {
        double id;
        const char* head;
        const char* column;
        double expected;
    };
    const Case cases[] = {
        {1, "Room Charge", "fldRevTod", 1000},
        {1, "Room Charge", "fldTotalTod", 1265},
        {1, "Room Charge", "fldRevMtd", 1450},
        {1, "Room Charge", "fldRevYtd", 1850},
        {1, "Room Charge", "fldCoverT", 0},
        {2, "Adjustment", "fldRevTod", -150.5},
        {2, "Adjustment", "fldTotalTod", -167.55},
        {7, "Adjustment", "fldRevTod", -100},
        {7, "Adjustment", "fldTotalTod", -126.5},
        {7, "Adjustment", "fldCoverT", 0},
        {5, "Banquet Food & Beverage", "fldCoverT", 6},
        {5, "Banquet Food & Beverage", "fldRevTod", 280},
        {5, "Banquet Food & Beverage", "fldTotalTod", 336},
        {5, "Banquet Food & Beverage", "fldCoverM", 7},
        {6, "Conference Food & Beverage", "fldRevTod", 70},
        {8, "Banquet Hall Rent", "fldRevTod", 8000},
        {8, "Banquet Hall Rent", "fldCoverT", 2},
        {9, "Conference Hall Rent", "fldRevTod", 0},
        {10, "Equipments", "fldRevTod", 300},
        {3, "Restaurant Sales", "fldRevTod", 1000},
        {3, "Restaurant Sales", "fldCoverT", 4},
        {3, "Restaurant Sales", "fldTotalTod", 1265},
        {3.1, "Room Service Sales", "fldRevTod", 300},
        {25.1, "Gift Shop", "fldRevTod", 60},
        {25.1, "Gift Shop", "fldCoverT", 1},
        {12, "Mini-Fridge", "fldRevTod", 40},
        {14, "Adjustment", "fldRevTod", -20},
        {14, "Adjustment", "fldTotalTod", -25},
        {28, "Adjustment", "fldRevTod", -10},
        {13, "Laundry", "fldRevTod", 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.id).arg(c.head, c.column).toStdString());
        EXPECT_DOUBLE_EQ(rev(c.id, c.head, c.column), c.expected);
    }
    EXPECT_DOUBLE_EQ(serVat(7, "Adjustment", "serT"), -10);
    EXPECT_DOUBLE_EQ(serVat(7, "Adjustment", "vatT"), -16.5);
    EXPECT_DOUBLE_EQ(serVat(2, "Adjustment", "serT"), -15.05);
    EXPECT_DOUBLE_EQ(serVat(14, "Adjustment", "vatY"), -3);
    // 0.3 exactly, as stored text shows.
    EXPECT_EQ(database()
                  .query("SELECT fldRevTod FROM tblAdminRev WHERE fldHead = 'Laundry'")
                  .money(0),
              Money::parse("0.3").value());
}

// The groups summed in the program give every figure the statement's own
// sums give: the three periods, the day's amounts above 0 alone, the covers
// of persons and of lines, the row flags (void marks, pay words, rooms left
// out, texts) and the grouped columns (codes, item types, halls).
TEST_F(RevenueHeads, SummingTheGroupsInTheProgramGivesTheSameFigures)
{
    line({.scode = "SR001", .ammount = 1000, .service = 100, .tax = 165});
    line({.scode = "SR001", .ammount = -50});
    line({.scode = "SR001", .ammount = 500.25_tk, .date = QDate(2024, 3, 1)});
    line({.scode = "SR001", .ammount = 400, .date = QDate(2024, 1, 1)});
    line({.scode = "SR001", .ammount = 300, .bfast = "Y"});
    line({.scode = "SR001", .ammount = 300, .room = 2000});
    line({.scode = "DR001", .credit = 150.5_tk, .service = 15.05_tk, .tax = 2});
    line({.scode = "SBA05", .ammount = 10, .service = 1, .tax = 1, .date = QDate(2024, 2, 3)});
    line({.scode = "SM002", .ammount = 12.5_tk});
    line({.scode = "SM002", .ammount = 99, .payment = nullptr});
    line({.scode = "SL002", .ammount = 0.1_tk});
    line({.scode = "SL002", .ammount = 0.2_tk, .date = QDate(2024, 3, 4)});
    item("FOOD", "BAN", 100, 10, 15);
    item("BEVERAGE", "ban", 50, 0, 0, "CASH", QDate(2024, 2, 2));
    item("FOOD", "BAN", 999, 0, 0, "COMPLIMENTARY");
    item("CONFERENCE HALL", "BAN", 3000);
    item("EQUIPEMENT", "MRM", 200);
    bill("SLA01", 1000, 100, 165, 4);
    bill("SDA01", 500, 50, 82.5_tk, 2, QString());
    bill("SLA01", 800, 0, 0, 3, "Complimentary");
    bill("SLA02", 300, 30, 0, 1, "CASH", QDate(2024, 3, 2));

    const std::pair<const char*, const HeadTable*> tables[] = {
        {"revenue", &revenueStatementHeads()},
        {"service charge", &serviceChargeHeads()},
        {"ledger control", &ledgerControlHeads()},
    };
    for (const auto& [name, heads] : tables)
        for (const Periods& p : {Periods::of(day), Periods{day, QDate(2024, 3, 1), QDate(2024, 3, 1)}}) {
            const auto inSql = computeHeads(database(), *heads, p);
            const auto inProgram = computeHeads(database(), *heads, p, {}, SumGroups::InProgram);
            ASSERT_EQ(inSql.size(), inProgram.size());
            for (size_t h = 0; h < inSql.size(); ++h)
                for (int i = 0; i < 3; ++i) {
                    SCOPED_TRACE(std::string(name) + ": " + inSql[h].head->name.toStdString() + ", period " +
                                 std::to_string(i));
                    const Figures& a = inSql[h].period[i];
                    const Figures& b = inProgram[h].period[i];
                    EXPECT_EQ(a.amount, b.amount);
                    EXPECT_EQ(a.total, b.total);
                    EXPECT_EQ(a.service, b.service);
                    EXPECT_EQ(a.tax, b.tax);
                    EXPECT_EQ(a.cover, b.cover);
                }
        }
}

TEST_F(RevenueHeads, TheFirstOfTheMonthAndOfTheYearMakeThePeriodsEqual)
{
    line({.scode = "SR001", .ammount = 100, .date = QDate(2024, 1, 1)});
    line({.scode = "SR001", .ammount = 70, .date = QDate(2023, 12, 31)});
    run(QDate(2024, 1, 1));
    EXPECT_DOUBLE_EQ(rev(1, "Room Charge", "fldRevTod"), 100);
    EXPECT_DOUBLE_EQ(rev(1, "Room Charge", "fldRevMtd"), 100);
    EXPECT_DOUBLE_EQ(rev(1, "Room Charge", "fldRevYtd"), 100);
}

// Two workstations print at once: each keeps its own rows.
TEST_F(RevenueHeads, TwoWorkstationsKeepTheirOwnStatements)
{
    auto other = connectAgain();
    other->setWorkstation("WS-2");
    database().setWorkstation("WS-1");
    line({.scode = "SR001", .ammount = 100});
    run();
    line({.scode = "SR001", .ammount = 100, .date = QDate(2024, 3, 16)});
    runHeads(*other, revenueStatementHeads(), Periods::of(QDate(2024, 3, 16)));
    EXPECT_DOUBLE_EQ(rev(1, "Room Charge", "fldRevTod"), 100);
    EXPECT_DOUBLE_EQ(rev(1, "Room Charge", "fldRevMtd"), 100);
    EXPECT_DOUBLE_EQ(rev(1, "Room Charge", "fldRevMtd", other.get()), 200);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAdminRev"), 54);
}

// A failure while writing leaves no rows: neither half a statement nor the
// one before.
TEST_F(RevenueHeads, AFailureMidRunLeavesNoRows)
{
    line({.scode = "SR001", .ammount = 100});
    run();
    test::failWhen(database(), "INSERT", "tblSerVatPesk", "1 = 1");
    EXPECT_THROW(run(), DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAdminRev"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblSerVatPesk"), 0);
}

// Each statement sends as many statements for a month of lines as for one.
TEST_F(RevenueHeads, TheStatementCountDoesNotGrowWithTheLines)
{
    const std::vector<std::pair<const char*, std::function<void()>>> runs = {
        {"revenue", [&] { runRevenueStatement(database(), day, 60); }},
        {"service charge", [&] { runServiceVatStatement(database(), day, false); }},
        {"VAT", [&] { runServiceVatStatement(database(), day, true); }},
        {"night audit", [&] { runNightAudit(database(), day, 60); }},
    };
    auto statements = [&](const std::function<void()>& run) {
        database().resetStatementCount();
        run();
        return database().statementCount();
    };
    line({.scode = "SR001", .ammount = 100});
    std::vector<qint64> small;
    for (const auto& r : runs)
        small.push_back(statements(r.second));
    for (int i = 0; i < 40; ++i) {
        line({.scode = "SR001", .ammount = 10, .date = day.addDays(-i)});
        line({.scode = "SC001", .ammount = 10, .date = day.addDays(-i)});
        item("FOOD", "BAN", 10, 0, 0, "CASH", day.addDays(-i));
        bill("SLA01", 10, 1, 1, 1, "CASH", day.addDays(-i));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(runs[i].first);
        EXPECT_EQ(statements(runs[i].second), small[i]);
        EXPECT_LE(small[i], 16);
    }
}

// The rooms' and restaurant's heads the worked cases leave out: extra beds
// (void, house account, a negative line of the month), a day whose only room
// rent is 0 (counted in the month, not the day), adjustments of other months
// and of the house account, the three restaurant order types with the pay
// words Entertainment and Void and a January bill (the year only).
TEST_F(RevenueHeads, TheFirstGroupsOtherHeadsAndPeriods)
{
    line({.scode = "SM003", .ammount = 700, .service = 70, .tax = 115.5_tk});
    line({.scode = "SM003", .ammount = 700, .bfast = "Y"});
    line({.scode = "SM003", .ammount = 700, .room = 2000});
    line({.scode = "SM003", .ammount = -100, .date = QDate(2024, 3, 2)});
    line({.scode = "SR001", .ammount = 0, .service = 5, .tax = 7});
    line({.scode = "DN001", .credit = 20, .service = 2, .tax = 3, .date = QDate(2024, 2, 1)});
    line({.scode = "DM003", .credit = 30, .room = 2000});
    bill("SBA04", 200, 20, 33, 5);
    bill("SDA04", 100, 10, 16.5_tk, 2, "Entertainment");
    bill("SSA04", 100, 10, 16.5_tk, 2, "Void");
    bill("SLA04", 50, 0, 0, 1, "Card", QDate(2024, 1, 5));
    bill("SSA01", 10, 1, 1, 1, "CASH", QDate(2024, 3, 1));
    bill("SBA02", 40, 4, 6, 2, "COMPANY");
    bill("SBA02", 40, 4, 6, 2, "Complimentary", QDate(2024, 2, 1));
    run();
    struct Case {
        double id;
        const char* head;
        const char* column;
        double expected;
    };
    const Case cases[] = {
        {1.1, "Extra Bed", "fldRevTod", 700},
        {1.1, "Extra Bed", "fldTotalTod", 885.5},
        {1.1, "Extra Bed", "fldRevMtd", 600},
        {1.1, "Extra Bed", "fldRevYtd", 600},
        {1.1, "Extra Bed", "fldCoverT", 0},
        {1, "Room Charge", "fldRevTod", 0},
        {1, "Room Charge", "fldTotalTod", 0},
        {1, "Room Charge", "fldTotalMtd", 12},
        {2, "Adjustment", "fldRevMtd", 0},
        {2, "Adjustment", "fldRevYtd", -20},
        {2, "Adjustment", "fldTotalYtd", -25},
        {3.2, "Outside Catering", "fldRevTod", 200},
        {3.2, "Outside Catering", "fldCoverT", 5},
        {3.2, "Outside Catering", "fldTotalTod", 253},
        {3.2, "Outside Catering", "fldRevYtd", 250},
        {3.2, "Outside Catering", "fldCoverY", 6},
        {3, "Restaurant Sales", "fldRevTod", 0},
        {3, "Restaurant Sales", "fldRevMtd", 10},
        {3, "Restaurant Sales", "fldCoverM", 1},
        {3.1, "Room Service Sales", "fldRevTod", 40},
        {3.1, "Room Service Sales", "fldRevYtd", 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.id).arg(c.head, c.column).toStdString());
        EXPECT_DOUBLE_EQ(rev(c.id, c.head, c.column), c.expected);
    }
    EXPECT_DOUBLE_EQ(serVat(1.1, "Extra Bed", "serT"), 70);
    EXPECT_DOUBLE_EQ(serVat(1.1, "Extra Bed", "vatT"), 115.5);
    EXPECT_DOUBLE_EQ(serVat(1, "Room Charge", "serT"), 0);
    EXPECT_DOUBLE_EQ(serVat(1, "Room Charge", "vatM"), 7);
    EXPECT_DOUBLE_EQ(serVat(2, "Adjustment", "serY"), -2);
    EXPECT_DOUBLE_EQ(serVat(3.2, "Outside Catering", "vatT"), 33);
    EXPECT_DOUBLE_EQ(serVat(3.1, "Room Service Sales", "serY"), 4);
}

// Tolvex Bar Sales: the bar's settled bills whatever their service code, the
// four free pay words left out (in any letter case), covers the bills'
// persons; a bill of the first of the month counts in the month and year.
TEST_F(RevenueHeads, TolvexBarSalesTakeTheBarsBillsButTheFreeOnes)
{
    auto barBill = [&](const char* scode, hotel::test::Taka amount, hotel::test::Taka service, hotel::test::Taka tax, int covers, const char* pay,
                       QDate date = {}) {
        Database& db = database();
        const test::FixtureRows rows(db);
        const qint64 kot = qint64(variantNumber(db.scalar("SELECT COALESCE(MAX(kotno), 0) + 1 FROM billK")));
        const QDate d = date.isValid() ? date : day;
        insertRow(db, "billK",
                  Row{{"kotno", kot}, {"date", d}, {"scode", QString::fromLatin1(scode)},
                      {"paymode", QString::fromLatin1(pay)}, {"totalprice", amount.value.toSql()}});
        insertRow(db, "tblDiscountK",
                  Row{{"kotno", kot}, {"date", d}, {"service", service.value.toSql()}, {"tax", tax.value.toSql()},
                      {"PAX", covers}});
    };
    barBill("SBA07", 1000, 100, 165, 4, "CASH");
    barBill("", 500, 50, 82.5_tk, 2, "Credit Card");
    for (const char* free : {"COMPLIMENTARY", "Void", "house use", "Entertainment"})
        barBill("SBA07", 800, 80, 132, 3, free);
    barBill("SLA07", 200, 20, 33, 1, "CASH", QDate(2024, 3, 1));
    // The restaurant's bills are not the bar's.
    bill("SLA01", 300, 30, 49.5_tk, 2);
    run();
    struct Case {
        const char* column;
        double expected;
    };
    const Case cases[] = {
        {"fldRevTod", 1500}, {"fldCoverT", 6}, {"fldTotalTod", 1897.5},
        {"fldRevMtd", 1700}, {"fldCoverM", 7}, {"fldTotalYtd", 2150.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_DOUBLE_EQ(rev(3.2, "Tolvex Bar Sales", c.column), c.expected);
    }
    EXPECT_DOUBLE_EQ(serVat(3.2, "Tolvex Bar Sales", "serT"), 150);
    EXPECT_DOUBLE_EQ(serVat(3.2, "Tolvex Bar Sales", "vatM"), 280.5);
}

// Every code of the folio ledger's halls, minibar, laundry and service heads
// posted alone on the report date, with a voided twin and a twin on the house
// account of held bills: the code lands in its head alone among groups 3, 4
// and 7 (amount, lines, total with service and VAT, and the service and VAT
// row); a voided line nowhere; the house account's line in a charge head
// but in no adjustment head, which stores the negation of what it summed.
TEST_F(RevenueHeads, EachCodeOfTheHallAndServiceHeadsLandsInItsOwnHead)
{
    struct Case {
        const char* code;
        double id;
        const char* head;
        bool adjustment;
    };
    const Case cases[] = {
        {"SC001", 8, "Banquet Hall Rent", false},     {"JSC01", 9, "Conference Hall Rent", false},
        {"JSS01", 10, "Equipments", false},           {"DC001", 11, "Adjustment", true},
        {"DJC01", 11, "Adjustment", true},            {"DJS01", 11, "Adjustment", true},
        {"DDL01", 11, "Adjustment", true},            {"SM001", 12, "Mini-Fridge", false},
        {"SL002", 13, "Laundry", false},              {"DM001", 14, "Adjustment", true},
        {"DL002", 14, "Adjustment", true},            {"SR002", 15, "Transport Charge", false},
        {"SP001", 19, "Telephone", false},            {"SP002", 19, "Telephone", false},
        {"SP003", 19, "Telephone", false},            {"BC001", 20, "Business Center", false},
        {"JSS06", 21, "Driver Accommodation", false}, {"JSS13", 23, "Health Club", false},
        {"SSW01", 24, "Swimming Pool", false},        {"JSS03", 25.1, "Gift Shop", false},
        {"SM002", 26, "Misc. Charge", false},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    for (const char* code : {"DP001", "DP002", "DP003", "DBC01", "DJS05", "DJS06", "DJS08", "DJS11", "DJS12", "DJS13",
                             "DSW01", "DJS04", "DM002", "DR002", "DJS03"})
        all.push_back({code, 28, "Adjustment", true});
    for (const Case& c : all) {
        SCOPED_TRACE(c.code);
        {
            const test::FixtureRows rows(database());
            database().exec("DELETE FROM s1");
        }
        for (int room : {101, 2000})
            line({.scode = c.code, .ammount = c.adjustment ? 0 : 100, .credit = c.adjustment ? 100 : 0, .service = 10,
                  .tax = 15, .room = room});
        line({.scode = c.code, .ammount = 900, .credit = 900, .service = 90, .tax = 90, .bfast = "Y"});
        run();
        // Charges: both rooms' lines; adjustments: room 101's alone, negated.
        const double n = c.adjustment ? -1 : 2;
        EXPECT_DOUBLE_EQ(rev(c.id, c.head, "fldRevTod"), 100 * n);
        EXPECT_DOUBLE_EQ(rev(c.id, c.head, "fldRevYtd"), 100 * n);
        EXPECT_DOUBLE_EQ(rev(c.id, c.head, "fldTotalTod"), 125 * n);
        EXPECT_DOUBLE_EQ(serVat(c.id, c.head, "serT"), 10 * n);
        EXPECT_DOUBLE_EQ(serVat(c.id, c.head, "vatM"), 15 * n);
        if (!c.adjustment) {
            EXPECT_DOUBLE_EQ(rev(c.id, c.head, "fldCoverT"), 2);
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblAdminRev WHERE fldGrpId IN (3, 4, 7) AND fldRevTod <> 0"), 1);
    }
}
