// The laundry and minibar report window: each option's rows on a small
// settled-bill fixture (both services, every pay mode, a cancelled and an
// unpaid line, a day outside the range), the item-wise parameters kept per
// workstation, the duplicate bill, and the hub opening the window.

#include "laundryfixture.h"

#include "admin/hub.h"
#include "reportengine/report.h"
#include "reportengine/reportschema.h"
#include "laundry/reports.h"
#include "laundry/windows/frmhkreport.h"
#include "support/printedwhole.h"
#include "support/windowtest.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <set>

using namespace hotel;
using namespace hotel::laundry;

namespace {

// Every fixture row but bill 7's falls on this day, and the window is expected to open on it as
// well, so changing it also means changing the dates written out in the expected titles.
const QDate kDay(2024, 3, 30);

// The short form drops the flag that tells whether the formula is set at all. A test that needs to
// know passes the third argument to formulaValue itself.
QString fv(const report::ReportRequest& r, const char* name) { return report::formulaValue(r.formulas, name); }

// One order line in whole taka. cancel comes last with a default, so live lines can be written
// with four values and a cancelled one adds "Y".
struct Line {
    const char* code;
    const char* name;
    int qty, price;
    const char* cancel = "N";
};

}  // namespace

// The rows are written straight into the tables, not through the billing code, so the reports are
// checked against figures known beforehand. Bill numbers double as names in the expected results:
// 1 to 8 are settled, 9 is an open order, and tests that need one more bill take 10.
class HKReports : public LaundryTest {
protected:
    void prepare() override
    {
        LaundryTest::prepare();
        // The cancelled trouser is left out of the bill's money: net 200, service 20, VAT 33,
        // together 253. A report that counted it would start from 320.
        settled(1, "LAUNDRY", "Cash", {{"LG001", "Shirt", 2, 100}, {"LG002", "Trouser", 1, 120, "Y"}});
        settled(2, "LAUNDRY", "Credit Card", {{"LL001", "Saree", 1, 200}});
        settled(3, "MINI BAR", "Room Transfer", {{"MB001", "Water", 2, 50}});
        settled(4, "MINI BAR", "House Use", {{"MB001", "Water", 1, 50}});
        settled(5, "LAUNDRY", "Void", {{"LG001", "Shirt", 1, 100}});
        // The apostrophe in the name is deliberate: the item is later searched for by name and has
        // to survive the trip into a query.
        settled(6, "LAUNDRY", "Complimentary", {{"LG009", "O'Neil Wash", 1, 80}});
        // The one bill outside the day. It tells a report that minds its date range from one that
        // reads the whole table.
        settled(7, "LAUNDRY", "Credit", {{"LG001", "Shirt", 1, 100}}, kDay.addDays(-1));
        settled(8, "MINI BAR", "Credit", {{"MB001", "Water", 3, 50}});
        // An order line not billed yet.
        addLine(9, {"LG001", "Shirt", 4, 100}, "LAUNDRY", kDay, "N");
    }

    // Writes to the order table alone, so a line added by this method without settled has no
    // printed line, header or settlement. That is what makes bill 9 an order not yet billed.
    void addLine(qint64 bill, const Line& l, const QString& kind, const QDate& date, const QString& paid)
    {
        const hotel::test::FixtureRows rows(database());
        // Several values are bound twice: kind fills waiterno as well as kitchen, and paid fills
        // closer as well as paid. The order of the values must follow the question marks, not the
        // column names, as fixed values stand between them.
        database().exec("INSERT INTO salesHK(itemcode, kotno, itemname, quentity, unitprice, totalprice, date, tableno, "
                        "roomno, waiterno, time, closer, paid, cancel, staffno, billprint, KotMain, person, foodtype, "
                        "kitchen, LineId) VALUES(?, ?, ?, ?, ?, ?, ?, '101', 0, ?, 'LAUNDRY', ?, ?, ?, 2, 'Y', '7', 12, "
                        "'GENTS', ?, ?)",
                        {l.code, bill, l.name, l.qty, l.price, l.qty * l.price, date, kind, paid, paid, l.cancel, kind,
                         ++m_lineId});
    }

    // A bill settled in one mode: its lines, header (10 % service, 15 % VAT
    // on the live lines), printable lines and settlement row.
    void settled(qint64 bill, const QString& kind, const QString& mode, const std::vector<Line>& lines,
                 const QDate& date = kDay)
    {
        int net = 0, sin = 0;
        // Every line goes to the order table, but a cancelled one is skipped before it reaches the
        // net and the printed lines. sin is raised after that skip, so the printed lines stay
        // numbered 1, 2, 3 without a gap.
        for (const Line& l : lines) {
            addLine(bill, l, kind, date, "Y");
            if (QString::fromLatin1(l.cancel) == "Y")
                continue;
            net += l.qty * l.price;
            database().exec("INSERT INTO SalesSubHK(kotno, sin, LineKind, itemcode, itemname, quentity, unitprice, "
                            "totalprice, date, tableno, waiterno) VALUES(?, ?, 'ITEM', ?, ?, ?, ?, ?, ?, '101', ?)",
                            {bill, ++sin, l.code, l.name, l.qty, l.price, l.qty * l.price, date, kind});
        }
        // VAT is taken on net plus service, the same rule as in the billing code. For a net of 150
        // that is 15, then 15 % of 165 = 24.75, and 189.75 in all.
        const Money service = percent(Money::fromTaka(net), 10);
        const Money tax = percent(Money::fromTaka(net) + service, 15);
        // No discount is given in the fixture, so totalcost and gtotal both hold the net. The
        // rates are stored as text next to the amounts, and the duplicate bill is expected to show
        // them as "10" and "15".
        database().exec("INSERT INTO tblDiscountHK(date, tableno, kotno, drate, damount, totalcost, gtotal, service, tax, "
                        "stotal, ttotal, serp, taxp, waiterno, time, roomno, userid, KotMain, Express, gName) "
                        "VALUES(?, '101', ?, 0, 0, ?, ?, ?, ?, ?, ?, '10', '15', ?, 'LAUNDRY', 101, 'HKEEPER', '7', 0, "
                        "'MR. JOHN SMITH')",
                        {date, bill, Money::fromTaka(net).toSql(), Money::fromTaka(net).toSql(), service.toSql(),
                         tax.toSql(), (Money::fromTaka(net) + service).toSql(),
                         (Money::fromTaka(net) + service + tax).toSql(), kind});
        // Here totalprice is the net and amount the sum with service and VAT. kotmain holds the
        // bill number, whereas the header and the order lines hold '7', so a report that takes
        // this number from the wrong table gives itself away.
        database().exec("INSERT INTO billHK(tableno, Roomno, chargeto, date, kotno, waiterno, totalprice, amount, paymode, "
                        "discount, paid, disamount, time, scode, userid, kotmain) "
                        "VALUES('101', 101, '0', ?, ?, ?, ?, ?, ?, 0, 'Y', 0, 'LAUNDRY', 'SL002', 'HKEEPER', ?)",
                        {date, bill, kind, Money::fromTaka(net).toSql(), (Money::fromTaka(net) + service + tax).toSql(), mode,
                         QString::number(bill)});
    }

    // The rows the request selects, read through the selection as the report
    // engine reads it.
    RecordSet selected(const report::ReportRequest& r) { return database().query(r.selection, r.params); }

    // The bill number is found in the column named itemid. Collecting into a set drops repeats and
    // order, so these checks tell which bills are selected but not how many rows each has.
    std::set<qint64> bills(const report::ReportRequest& r)
    {
        std::set<qint64> s;
        const RecordSet rs = selected(r);
        for (int i = 0; i < rs.rowCount(); ++i)
            s.insert(static_cast<qint64>(variantNumber(rs.at(i, rs.columnIndex("itemid")))));
        return s;
    }

    // Unlike bills(), it keeps order and repeats, so an expected list written against it also
    // fixes the sorting and the number of rows of the report.
    QStringList column(const report::ReportRequest& r, const QString& name)
    {
        QStringList l;
        const RecordSet rs = selected(r);
        const int c = rs.columnIndex(name);
        EXPECT_GE(c, 0) << qPrintable(name);
        for (int i = 0; i < rs.rowCount(); ++i)
            l << variantText(rs.at(i, c));
        return l;
    }

    // The pay modes are left behind in a table by hkReport, kept apart by workstation. They tell
    // of the last item report this workstation ran, so they must be read before the next one.
    QStringList payModes()
    {
        QStringList l;
        const RecordSet rs = database().query("SELECT paymode FROM tblRestPayMode WHERE fldWorkstation = ? ORDER BY paymode",
                                              {database().workstation()});
        for (int i = 0; i < rs.rowCount(); ++i)
            l << variantText(rs.at(i, 0));
        return l;
    }

    // Opens the window by its registered name, as the program does, and then looks up the live
    // instance by type, because the open call is not relied on to return it. The cast fits since
    // the lookup names that very type.
    frmHKreport& window()
    {
        windows::open(QStringLiteral("frmHKreport"));
        auto* f = static_cast<frmHKreport*>(forms::findInstance(typeid(frmHKreport)));
        EXPECT_NE(f, nullptr);
        return *f;
    }

    // Counts on across the bills of a test, so no two lines get the same LineId; the first one
    // gets 1.
    qint64 m_lineId = 0;
};

// The expected sets show how pay modes divide the bills. The revenue options leave out house use
// (4), void (5) and complimentary (6), each of which has an option of its own, while the control
// chart takes them in. Bill 7 lies outside the day, and bill 9 was not settled.
TEST_F(HKReports, EachDetailOptionSelectsItsBillsOfTheRange)
{
    struct Case {
        const char* option;
        const char* templ;
        std::set<qint64> bills;
    };
    const std::vector<Case> cases = {
        {"OptionControl", "rptHKControl.rpt", {1, 2, 3, 4, 5, 6, 8}},
        {"OptionLaundry", "rptHKLaundry_Detail.rpt", {1, 2}},
        {"OptionMinibar", "rptHKMinibar_Detail.rpt", {3, 8}},
        {"OptionResReport", "rptHouseKeeping_Detail.rpt", {1, 2, 3, 8}},
        {"OptCash", "rptHouseKeeping_Detail.rpt", {1}},
        {"OptCard", "rptHouseKeeping_Detail.rpt", {2}},
        {"OptCompany", "rptHouseKeeping_Detail.rpt", {8}},
        {"OptionComplementary", "rptHouseKeeping_Detail.rpt", {6}},
        {"OptionHouseUse", "rptHouseKeeping_Detail_ComHou.rpt", {4}},
        {"OptionVoid", "rptHouseKeeping_Detail.rpt", {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        const report::ReportRequest r = hkReport(database(), c.option, kDay, kDay);
        EXPECT_EQ(r.templateName, c.templ);
        EXPECT_EQ(r.windowTitle, "House Keeping Report");
        EXPECT_EQ(fv(r, "forDate"), "From 30-Mar-2024 To 30-Mar-2024");
        EXPECT_EQ(bills(r), c.bills);
        // A formula left out and one set to empty text may look alike by value, so the flag is
        // what is checked: the control chart alone among these options sets a report name.
        bool named = false;
        report::formulaValue(r.formulas, "forReportName", &named);
        EXPECT_EQ(named, QString(c.option) == "OptionControl");
    }
    EXPECT_EQ(fv(hkReport(database(), "OptionControl", kDay, kDay), "forReportName"),
              "Date To Date Housekeeping Sales (HK Control Chart)");
    // The day before holds bill 7 only; a reversed range selects nothing.
    EXPECT_EQ(bills(hkReport(database(), "OptCompany", kDay.addDays(-1), kDay)), (std::set<qint64>{7, 8}));
    EXPECT_TRUE(bills(hkReport(database(), "OptionControl", kDay, kDay.addDays(-1))).empty());
}

// The laundry's sales report as printed: the hotel's header, column
// captions, each bill's money as money and the total of its bills.
TEST_F(HKReports, TheSalesReportPrintsCaptionsMoneyAndItsTotal)
{
    // The four empty header lines stand for details a hotel has not filled in; the two given ones
    // must still print.
    report::setHotelHeader(database(), {"HOTEL ORCHID", "12 Lake Road", "", "", "", ""});
    const report::ReportRequest r = hkReport(database(), "OptionResReport", kDay, kDay);
    Money net;
    // The total is summed from the rows of the report's own selection, so the check compares the
    // printed figure with the printed bills instead of with a number written out here.
    int count = 0;
    const RecordSet rs = database().query(r.selection, r.params);
    for (int i = 0; i < rs.rowCount(); ++i, ++count)
        net += rs.moneyAt(i, "ammount") + rs.moneyAt(i, "service") + rs.moneyAt(i, "tax");
    // With one bill or none the total would equal a single line or zero, and finding it on the
    // page would prove little.
    ASSERT_GT(count, 1);
    const QString page = report::render(r).pageText(0);
    for (const QString& shown : {QString("HOTEL ORCHID"), QString("12 Lake Road"), QString("LAUNDRY/MINIBAR REPORT"),
                                 QString("Bill No"), QString("Pay Mode"), QString("S. Charge"), QString("Net"),
                                 QString("Total"), FormatMoneyGrouped(net), QString("Bills : %1").arg(count)})
        EXPECT_TRUE(page.contains(shown)) << shown.toStdString() << "\n" << page.toStdString();
    // These are raw column names of the selection. The search minds upper and lower case, and one
    // of them on the page would mean a column printed without its caption.
    for (const char* column : {"Ammount", "Disamount", "Itemid"})
        EXPECT_FALSE(page.contains(QLatin1String(column))) << column << "\n" << page.toStdString();
}

// The set picks the pay modes and the kind narrows the service. For the first row bills 1, 2, 3
// and 8 count: 200 + 200 + 100 + 150 = 650, service 65, VAT 15 % of 715 = 107.25, grand total
// 822.25. The last row finds no bill, yet its pay mode is still recorded and its totals are zero
// and not blank.
TEST_F(HKReports, TheItemWiseSummaryTotalsAndListsItsSetAndKind)
{
    struct Case {
        const char* set;
        const char* kind;
        const char* title;
        QStringList modes;
        QStringList names;  // the lines, by name
        int net;            // of the bills counted
    };
    const std::vector<Case> cases = {
        {"OptItemWiseAll", "ALL", "LAUNDRY & MINI BAR", {"Cash", "Credit", "Credit Card", "Room Transfer"},
         {"Saree", "Shirt", "Water"}, 200 + 200 + 100 + 150},
        {"OptItemWiseAll", "MINI BAR", "MINI BAR", {"Cash", "Credit", "Credit Card", "Room Transfer"}, {"Water"}, 250},
        {"OptItemWiseHU", "MINI BAR", "MINI BAR (House Use)", {"House Use"}, {"Water"}, 50},
        {"OptItemWiseVoid", "LAUNDRY", "LAUNDRY (Void)", {"Void"}, {"Shirt"}, 100},
        {"OptItemWiseCompl", "LAUNDRY", "LAUNDRY (Complimentary)", {"Complimentary"}, {"O'Neil Wash"}, 80},
        {"OptItemWiseHU", "LAUNDRY", "LAUNDRY (House Use)", {"House Use"}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " " + c.kind);
        const report::ReportRequest r = hkReport(database(), "OptItemWise", kDay, kDay, c.set, c.kind);
        EXPECT_EQ(r.templateName, "rptKHDateWiseSlae.rpt");
        EXPECT_EQ(fv(r, "forRestName"), c.title);
        EXPECT_EQ(fv(r, "forTitle"), "From 30-Mar-2024 To 30-Mar-2024");
        // Read straight after the request, since the next case's hkReport replaces the modes kept
        // for this workstation.
        EXPECT_EQ(payModes(), c.modes);
        EXPECT_EQ(column(r, "Name"), c.names);
        const Money net = Money::fromTaka(c.net);
        // Service and VAT are worked out here on the summed net, while the fixture holds them bill
        // by bill. The two agree because the fixture's amounts need no rounding.
        const Money service = percent(net, 10);
        const Money tax = percent(net + service, 15);
        EXPECT_EQ(fv(r, "forTotDis"), FormatMoneyGrouped(Money()));
        EXPECT_EQ(fv(r, "forAftDis"), FormatMoneyGrouped(net));
        EXPECT_EQ(fv(r, "forService"), FormatMoneyGrouped(service));
        EXPECT_EQ(fv(r, "forVAT"), FormatMoneyGrouped(tax));
        EXPECT_EQ(fv(r, "forGrandTot"), FormatMoneyGrouped(net + service + tax));
    }
    // The revenue lines: two shirts of bill 1 (its cancelled trouser, the
    // unpaid shirts and the day before's shirt left out).
    const report::ReportRequest all = hkReport(database(), "OptItemWise", kDay, kDay);
    const RecordSet rs = selected(all);
    // One row for each item, sorted by name: Saree, Shirt, Water. Water comes to 5, the 2 of bill
    // 3 and the 3 of bill 8; the one taken as house use on bill 4 is not in the revenue set.
    ASSERT_EQ(rs.rowCount(), 3);
    EXPECT_EQ(rs.moneyAt(1, rs.columnIndex("Qty")), Money::fromTaka(2));
    EXPECT_EQ(rs.moneyAt(2, rs.columnIndex("Qty")), Money::fromTaka(5));
}

// The individual report gives a row for each sale, so Water stands twice, for bills 3 and 8. The
// chosen item counts in the revenue set alone: with a reason set the report lists whatever that
// set holds, which is why asking for Water under complimentary gives O'Neil Wash.
TEST_F(HKReports, TheIndividualItemReportAndTheOrderLineReport)
{
    struct Case {
        const char* set;
        const char* item;
        const char* title;
        QStringList modes;
        QStringList names;
    };
    const std::vector<Case> cases = {
        {"OptItemWiseAll", "ALL", "", {"Cash", "Credit", "Credit Card", "Room Transfer"}, {"Saree", "Shirt", "Water", "Water"}},
        {"OptItemWiseAll", "Water", "", {"Cash", "Credit", "Credit Card", "Room Transfer"}, {"Water", "Water"}},
        {"OptItemWiseCompl", "Water", "Complimentary", {"Complimentary"}, {"O'Neil Wash"}},
        {"OptItemWiseHU", "Shirt", "House Use", {"House Use"}, {"Water"}},
        {"OptItemWiseVoid", "ALL", "Void", {"Void"}, {"Shirt"}},
        {"OptItemWiseAll", "Nothing Sold", "", {"Cash", "Credit", "Credit Card", "Room Transfer"}, {}},
        // The list left empty (nothing sold when the window loaded) names no item.
        {"OptItemWiseAll", "", "", {"Cash", "Credit", "Credit Card", "Room Transfer"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " " + c.item);
        const report::ReportRequest r = hkReport(database(), "OptionIndividualItem", kDay, kDay, c.set, "ALL", c.item);
        EXPECT_EQ(r.templateName, "rptHKDateWiseSlae.rpt");
        // The title names the reason set and stays empty for revenue, unlike the item-wise
        // summary, whose title also names the kind.
        EXPECT_EQ(fv(r, "forRestName"), c.title);
        EXPECT_EQ(payModes(), c.modes);
        EXPECT_EQ(column(r, "Name"), c.names);
    }
    // An apostrophe in the item is a value, not SQL.
    settled(10, "LAUNDRY", "Cash", {{"LG009", "O'Neil Wash", 2, 80}});
    // Just the new bill 10 is found. Bill 6 holds an item of the same name, but as complimentary
    // it is no part of the revenue set.
    EXPECT_EQ(column(hkReport(database(), "OptionIndividualItem", kDay, kDay, "OptItemWiseAll", "ALL", "O'Neil Wash"),
                     "kotno"),
              QStringList{"10"});

    // The order-line report lists every line of the range, cancelled and unpaid too.
    const report::ReportRequest all = hkReport(database(), "OptItemWiseDetails", kDay, kDay, "OptItemWiseAll", "ALL");
    EXPECT_EQ(all.templateName, "rptDtoDHKItemWiseSales.rpt");
    EXPECT_EQ(fv(all, "forRestName"), "LAUNDRY & MINI BAR");
    // Ten lines: two on bill 1, one on each of bills 2 to 6 and 8, the unpaid one of 9 and the one
    // just added as 10. Bill 7 is of the day before.
    EXPECT_EQ(column(all, "itemname").size(), 10);
    EXPECT_TRUE(column(all, "itemname").contains("Trouser"));
    const report::ReportRequest minibar = hkReport(database(), "OptItemWiseDetails", kDay, kDay, "OptItemWiseAll", "MINI BAR");
    EXPECT_EQ(fv(minibar, "forRestName"), "MINI BAR");
    // Bill 4 is house use and is listed even though the revenue set is passed: here the kind
    // narrows the lines, the pay mode does not.
    EXPECT_EQ(column(minibar, "kotno"), (QStringList{"3", "4", "8"}));

    const report::ReportRequest menu = hkReport(database(), "Option2", kDay, kDay);
    EXPECT_EQ(menu.templateName, "rptRestMenu_HK.rpt");
    EXPECT_EQ(fv(menu, "forRestName"), "HOUSE KEEPING MENU");
    // The menu lists what can be ordered and not what was sold, so it has no O'Neil Wash. The
    // expected order is the report's own and does not follow the item codes.
    EXPECT_EQ(column(menu, "repid"), (QStringList{"LL001", "LG001", "LG002", "MB001"}));
}

// The order-line report and the individual item report as printed: a bill
// of a long service, a price in the lakhs and the kind has each value whole
// (laid out over every column of their selections, each was cut to a few
// letters).
TEST_F(HKReports, TheOrderLineAndItemReportsPrintALongLineWhole)
{
    const QString item = QStringLiteral("DRY CLEAN THREE PIECE SUIT WITH SILK LINING");
    settled(10, "LAUNDRY", "Credit Card", {{"LG010", "DRY CLEAN THREE PIECE SUIT WITH SILK LINING", 12, 99999}});
    // The amounts are grouped by lakh: 12 × 99,999 = 1,199,988 prints as 11,99,988.00. That makes
    // the amount one of the widest values a line has to hold.
    const QStringList line = {item, "LAUNDRY", "LG010", "10", "99,999.00", "11,99,988.00", kDay.toString("dd-MMM-yyyy")};
    // The two reports choose the line differently, one by kind and the other by item name. The
    // second also has to show the pay mode, so it has one more value to fit.
    const struct {
        const char* control;
        const char* kind;
        QString item;
        QStringList whole;
    } cases[] = {
        {"OptItemWiseDetails", "LAUNDRY", "ALL", line},
        {"OptionIndividualItem", "ALL", item, line + QStringList{"Credit Card"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        const report::ReportRequest r = hkReport(database(), c.control, kDay, kDay, "OptItemWiseAll", c.kind, c.item);
        // Goes through the rendered report instead of the selection, because a value can be
        // complete in its row and still be cut by the width of its column.
        hotel::test::expectPrintedWhole(report::render(r), c.whole);
    }
}

// The range and the pay modes are kept in the database and read when the selection runs, not when
// the request is made. The first request is therefore run again after another workstation's report
// has written its own.
TEST_F(HKReports, EachWorkstationKeepsItsOwnRangeAndPayModes)
{
    const report::ReportRequest mine = hkReport(database(), "OptItemWise", kDay, kDay, "OptItemWiseHU", "MINI BAR");
    // Another workstation prints the day before with the revenue set.
    std::unique_ptr<Database> other = connectAgain();
    // The name has to be changed before the first report on this connection, or both connections
    // would write to the same workstation's rows.
    other->setWorkstation(database().workstation() + QStringLiteral("-2"));
    hkReport(*other, "OptItemWise", kDay.addDays(-1), kDay.addDays(-1));
    // Water is the house use of bill 4. Had the other workstation's range and modes taken over,
    // the selection would have turned to the Shirt of the day before.
    EXPECT_EQ(column(mine, "Name"), QStringList{"Water"});
    EXPECT_EQ(payModes(), QStringList{"House Use"});
    const report::ReportRequest theirs = hkReport(*other, "OptItemWise", kDay.addDays(-1), kDay.addDays(-1));
    EXPECT_EQ(column(theirs, "Name"), QStringList{"Shirt"});
}

// The blanks around the number are part of the test, as a clerk may type them. Only the shirts
// appear, because the fixture gave the cancelled trouser no printed line; the total is 200, with
// service 20 and VAT 15 % of 220 = 33.
TEST_F(HKReports, TheDuplicateBillPrintsTheLastPrintsLinesAndFigures)
{
    const report::ReportRequest r = hkDuplicateBill(database(), " 1 ");
    EXPECT_EQ(r.templateName, "rptHouseKeeping_Pesk.rpt");
    EXPECT_EQ(r.windowTitle, "Duplicate Bill");
    EXPECT_EQ(column(r, "itemname"), QStringList{"Shirt"});
    EXPECT_EQ(fv(r, "forRestaurentName"), "Laundry/Minibar Bill");
    EXPECT_EQ(fv(r, "forGuestName"), "MR. JOHN SMITH");
    EXPECT_EQ(fv(r, "forTotal"), FormatMoneyGrouped(Money::fromTaka(200)));
    EXPECT_EQ(fv(r, "forTotalServiceCharge"), FormatMoney(Money::fromTaka(20)));
    EXPECT_EQ(fv(r, "forGovtTax"), FormatMoneyGrouped(Money::fromTaka(33)));
    EXPECT_EQ(fv(r, "forServiceCharge"), "10");
    EXPECT_EQ(fv(r, "forVat"), "15");
    // The 7 comes from the header or the lines; the settlement row has the bill's own number, 1,
    // in its kotmain.
    EXPECT_EQ(fv(r, "forKotMain"), "7");
    EXPECT_EQ(fv(r, "forRoomService"), "0");
    EXPECT_EQ(fv(r, "forPayMode"), "Cash");
    EXPECT_EQ(fv(r, "forDupliate"), "Duplicate Bill");
    // A number never printed, or no number at all: no lines, empty figures.
    for (const char* typed : {"99", "", "1' OR '1'='1"}) {
        SCOPED_TRACE(typed);
        const report::ReportRequest none = hkDuplicateBill(database(), typed);
        // The typed text is matched as one value, so the third entry, quotes and all, is no bill's
        // number and selects nothing instead of every line.
        EXPECT_TRUE(selected(none).isEmpty());
        EXPECT_EQ(fv(none, "forGuestName"), "");
        EXPECT_EQ(fv(none, "forTotal"), "");
    }
    // The settled bill is the number the text begins with.
    EXPECT_EQ(fv(hkDuplicateBill(database(), "1' OR '1'='1"), "forPayMode"), "Cash");
}

// First the window by itself, then the two ways in from the hub. The methods are called directly
// here; real clicks and keys have a test of their own below.
TEST_F(HKReports, TheWindowDrivesTheReportsAndTheHubOpensIt)
{
    frmHKreport& f = window();
    EXPECT_EQ(f.windowTitle(), "ACCOUNTING REPORTS");
    EXPECT_EQ(f.txtFdate->date(), kDay);
    EXPECT_EQ(f.txtLdate->date(), kDay);
    EXPECT_TRUE(f.options.value("OptionControl")->isChecked());
    EXPECT_EQ(f.cboItemType->currentText(), "ALL");
    // The list is built from what was ordered: the five names are those on the fixture's lines,
    // the cancelled trouser's included, while the menu holds four items.
    EXPECT_EQ(f.cboItemName->itemText(0), "ALL");
    EXPECT_EQ(f.cboItemName->count(), 6);  // ALL and five items

    // The reason sets leave the two kinds; Revenue brings "ALL" back.
    f.OptItemWiseHU->click();
    EXPECT_EQ(f.cboItemType->count(), 2);
    EXPECT_EQ(f.cboItemType->currentText(), "LAUNDRY");
    // Index 1 of the two kinds left is MINI BAR. The title checked next proves that both the set
    // and the kind reach the report.
    f.cboItemType->setCurrentIndex(1);
    f.option_DblClick("OptItemWise");
    EXPECT_EQ(fv(report::lastRequest(), "forRestName"), "MINI BAR (House Use)");
    f.OptItemWiseAll->click();
    EXPECT_EQ(f.cboItemType->currentText(), "ALL");
    EXPECT_EQ(f.cboItemType->count(), 3);

    // Goes through whatever options the window has, so a new one is tried without touching the
    // test. It must pick itself when double-clicked and come up with a template.
    for (auto it = f.options.cbegin(); it != f.options.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        f.option_DblClick(it.key());
        EXPECT_TRUE(it.value()->isChecked());
        EXPECT_FALSE(report::lastRequest().templateName.isEmpty());
    }
    f.txtDuplicate->setText(" 3 ");
    f.cmdDuplicate_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptHouseKeeping_Pesk.rpt");
    EXPECT_EQ(fv(report::lastRequest(), "forPayMode"), "Room Transfer");
    // Checked after every option has run, so a message from any of them, such as an error caught
    // and shown, fails the test here.
    EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.lastText());
    // Closed before the hub opens its own window, because the lookup below goes by type and could
    // not tell two of them apart.
    f.cmdClose_Click();

    // The hub's Housekeeping option at level 1 hands the business date and
    // locks the pickers; "&Last Date" still moves them.
    const admin::hub::ReportOption* o = admin::hub::findOption("OptHousekeepingReport");
    ASSERT_NE(o, nullptr);
    // The level and the date travel in the launch result, which is handed on unchanged to
    // windows::open. The window's state below shows that both arrived.
    const admin::hub::Launch l = admin::hub::launchOption(*o, "1", kDay);
    ASSERT_EQ(l.window, "frmHKreport");
    ASSERT_TRUE(windows::open(l.window, l.how));
    auto* h = static_cast<frmHKreport*>(forms::findInstance(typeid(frmHKreport)));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->txtFdate->date(), kDay);
    EXPECT_FALSE(h->txtFdate->isEnabled());
    EXPECT_FALSE(h->txtLdate->isEnabled());
    // Disabling a picker stops the user, not the code: the button still sets both dates, each one
    // day back.
    h->cmdLastDate_Click();
    EXPECT_EQ(h->txtFdate->date(), kDay.addDays(-1));
    EXPECT_EQ(h->txtLdate->date(), kDay.addDays(-1));
    h->cmdClose_Click();
    // The House Keeping page's entry opens it too.
    const admin::hub::Entry* e = admin::hub::findEntry("lblLaundryMiniBarReport");
    ASSERT_NE(e, nullptr);
    // This way in takes neither a level nor a date, so what is checked is the window's name and
    // that it opens.
    const admin::hub::Launch el = admin::hub::launchEntry(*e);
    EXPECT_EQ(el.window, "frmHKreport");
    ASSERT_TRUE(windows::open(el.window, el.how));
    EXPECT_NE(forms::findInstance(typeid(frmHKreport)), nullptr);
}

// The clerk's own ways in: a double-click on an option prints it, a single
// click only picks it; Enter in the bill number box moves to the button and
// prints nothing; the button's key prints the bill typed, blanks and all.
TEST_F(HKReports, TheClerksClicksAndKeysPrintOnlyWhatTheyAskFor)
{
    frmHKreport& f = window();
    // Real key and mouse events depend on focus, so the window has to be the active one before
    // they are sent.
    test::activateWindowOf(&f);
    // The menu report is printed first because its template differs from those of the later steps.
    // lastRequest keeps the latest print, so the same name after the next click means that nothing
    // new was printed.
    QTest::mouseDClick(f.options.value("Option2"), Qt::LeftButton);
    EXPECT_EQ(report::lastRequest().templateName, "rptRestMenu_HK.rpt");
    QTest::mouseClick(f.options.value("OptCash"), Qt::LeftButton);
    EXPECT_TRUE(f.options.value("OptCash")->isChecked());
    EXPECT_EQ(report::lastRequest().templateName, "rptRestMenu_HK.rpt");

    // The preview just opened may hold the focus; it is closed and the window made active again so
    // that the keys reach the bill number box.
    report::closePreviews();
    test::activateWindowOf(&f);
    f.txtDuplicate->setFocus();
    QTest::keyClicks(f.txtDuplicate, " 3 ");
    QTest::keyClick(f.txtDuplicate, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.cmdDuplicate);
    // Still the menu from the first step: Enter moved the focus and no more. A print at this point
    // would have shown the duplicate bill's template.
    EXPECT_EQ(report::lastRequest().templateName, "rptRestMenu_HK.rpt");
    // Space presses the focused button, so this step also depends on Enter having moved the focus
    // there. Bill 3 is then found although the number was typed with blanks.
    QTest::keyClick(f.cmdDuplicate, Qt::Key_Space);
    EXPECT_EQ(report::lastRequest().templateName, "rptHouseKeeping_Pesk.rpt");
    EXPECT_EQ(fv(report::lastRequest(), "forPayMode"), "Room Transfer");
    EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.lastText());
    report::closePreviews();
    f.cmdClose_Click();
}

// The item typed into the editable item list is the item the individual
// report looks for, as typed: blanks around a name are part of it, and only
// "ALL" itself lists every item.
TEST_F(HKReports, TheIndividualItemReportLooksForTheItemAsTyped)
{
    frmHKreport& f = window();
    // Both dates are set here, so the names expected do not depend on the day the window opens
    // with.
    f.txtFdate->setDate(kDay);
    f.txtLdate->setDate(kDay);
    test::activateWindowOf(&f);
    struct Case {
        const char* typed;
        QStringList names;
    };
    // A name with a blank before or after it is another name and finds nothing. The same holds for
    // " ALL" and "all", which must not be taken for the entry that lists everything.
    const Case cases[] = {
        {"Water", {"Water", "Water"}},
        {" Water ", {}},
        {"ALL", {"Saree", "Shirt", "Water", "Water"}},
        {" ALL", {}},
        {"all", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        f.cboItemName->setFocus();
        // Selecting the old text first lets the typing replace it; without that, the second case
        // would be added to the first one's Water.
        f.cboItemName->lineEdit()->selectAll();
        QTest::keyClicks(f.cboItemName->lineEdit(), QString::fromLatin1(c.typed));
        QTest::mouseDClick(f.options.value("OptionIndividualItem"), Qt::LeftButton);
        // Kept as a copy, so the request can still be queried whatever becomes of the preview.
        const report::ReportRequest r = report::lastRequest();
        ASSERT_EQ(r.templateName, "rptHKDateWiseSlae.rpt");
        EXPECT_EQ(column(r, "Name"), c.names);
        // The preview is closed and the window made active after each case, or the next case's
        // keys could go to the preview instead of the item box.
        report::closePreviews();
        test::activateWindowOf(&f);
    }
    EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.lastText());
    f.cmdClose_Click();
}
