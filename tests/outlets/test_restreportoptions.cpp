// The report form's options: each option's selection run on the outlet's
// own views over a small set of settled bills (rows, order, formulas), the
// parameter rows the item reports write for this workstation, the footer
// and summary totals, and each template laid out.

#include "orderfixture.h"

#include "outlets/restreport.h"
#include "outlets/outletkeys.h"
#include "desktop/reportlaunch.h"
#include "reportengine/reportschema.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

using namespace hotel;
using namespace hotel::outlets;

namespace {

// The default period set in prepare() runs from d1 to d3, so d4 is the day just past its end. Bill
// 6 and its counterparts on the other desks (106, 206, 306) carry it to show that a range report
// stops at its to-date.
const QDate d1(2024, 3, 1), d2(2024, 3, 2), d3(2024, 3, 3), d4(2024, 3, 4);

// One order line to settle: the menu code, the quantity and the unit price, not the line's total.
// A cancelled line is still written to the order table but stays out of the bill's sums, so a
// report that forgot to filter on the cancel flag would list it.
struct Line {
    const char* code;
    int qty;
    test::Taka price;
    bool cancelled = false;
};

// Each test follows one path: settle() writes bills into the tables of desk(), the test edits
// "in", request() turns an option and those choices into a report request, and rows() runs its
// selection and lays out its template. Building an item report's request also stores the period
// and the pay modes in the database for this workstation, so payModeList() and the ParaDate checks
// have to come after it.
class RestReportOptions : public OrderTest {
protected:
    // Settles eleven bills on the main restaurant; the expected totals come from these sums. Net
    // prices of the revenue modes: 1340 (bill 1) + 600 (2) + 135 (8) + 300 (9) + 500 (10) = 2875.
    // Void, house use and complimentary: 400 + 800 + 100 = 1300. Staff sales add 90 and
    // entertainment 50, which some reports count and others leave out. Changing any bill here
    // shifts figures in several tests.
    void prepare() override
    {
        OrderTest::prepare();
        addItem("C0001", "Chef's Special", 100, "Continental");
        // Gives Chicken Curry a cost for the inventory report: bill 1 holds two of them, so its
        // row there must read 2 x 250 = 500.
        database().exec("UPDATE Menu SET itemcost = 250 WHERE repid = 'F0001'");
        // bill, date, pay mode, service code, lines, discount, service, VAT
        settle(1, d1, "Cash", "SBA01", {{"F0001", 2, 600}, {"B0001", 1, 150}, {"F0002", 1, 400, true}}, 10, 135, 202.4_tk);
        settle(2, d1, "Credit Card", "SLA02", {{"F0001", 1, 600}}, 0, 60, 90);
        settle(3, d2, "Void", "SDA01", {{"F0002", 1, 400}});
        settle(4, d2, "House Use", "SSA04", {{"F0002", 2, 400}});
        // Bill 4 comes to 2 x 400 = 800. Setting its header total to 999 makes the two sources
        // differ, so a test can tell whether a house use figure was added up from prices or read
        // from the bill's own total.
        database().exec("UPDATE tbldiscount SET ttotal = 999 WHERE kotno = 4");
        settle(5, d3, "Complimentary", "SSA01", {{"C0001", 1, 100}});
        settle(6, d4, "Cash", "SBA01", {{"F0001", 1, 600}});
        // Bill 7 separates reports that look alike. It is in the lists of all sales and all
        // revenue and in the staff meal reports, at 3 x 30 = 90, but Staff Sales is in none of the
        // item reports' pay-mode sets and JSC01 is in no meal's report.
        settle(7, d1, "Staff Sales", "JSC01", {{"R0001", 3, 30}});
        settle(8, d3, "Multi Payment", "SBF01", {{"ZA001", 1, 135}});
        settle(9, d2, "Credit", "SBA04", {{"B0001", 2, 150}});
        settle(10, d3, "Room Transfer", "SLA01", {{"F0002", 1, 400}, {"C0001", 1, 100}});
        settle(11, d2, "Entertainment", "SDA02", {{"S0001", 1, 50}});
        // Tips stand in a table of their own, keyed by the bill number. Bill 2 was billed at 750,
        // so with these 20 it adds 770 to the summary's total sale while its credit card figure
        // stays at 750.
        database().exec("INSERT INTO AllResDiscount(kotno, Food, Beverage, Tips, Promotion) VALUES(2, 0, 0, 20, 0)");
        // The choices that a test starts from: bills 1 to 11 except 6 fall into this period, and
        // the reporting day d1 holds bills 1, 2 and 7. The tests overwrite single entries and
        // leave the others as they are here.
        in.from = d1;
        in.to = d3;
        in.day = d1;
        in.payModeButton = "OptItemWiseRev";
        in.lists = {{"cboTime", "BREAKFAST"}, {"txtWaiterNo", "ALL"}, {"cboFoodBeverage", "ALL"},
                    {"cboItemName", "ALL"}};
    }

    // A settled bill: its order lines, the settled row and its header.
    void settle(qint64 bill, const QDate& date, const char* payMode, const char* scode, const std::vector<Line>& lines,
                test::Taka discount = 0, test::Taka service = 0, test::Taka tax = 0)
    {
        // Sums the kept lines before any discount; the settled row and the header below are both
        // derived from it.
        Money total;
        for (const Line& l : lines) {
            // The name, food type and kitchen of the line are copied from the menu, so a code has
            // to be in Menu before a bill uses it. That is why prepare() adds C0001 ahead of bill
            // 5, and why the bar's and the bakery's tests add their own items before settling.
            const RecordSet item = database().query("SELECT repname, foodtype, kitchen FROM Menu WHERE repid = ?", {l.code});
            // The outlet is written as 'Restaurant' whatever the desk, so a test whose report
            // selects by another outlet must update the column afterwards. The waiter column takes
            // a name or a number, depending on how the desk keeps its waiters.
            database().exec(QStringLiteral("INSERT INTO %1(itemcode, kotno, itemname, quentity, unitprice, totalprice, "
                                           "date, tableno, roomno, waiterno, time, closer, paid, cancel, staffno, "
                                           "foodtype, kitchen, outlet, paymode) "
                                           "VALUES(?, ?, ?, ?, ?, ?, ?, '5', 0, ?, 'RESTAURANT', 'Y', 'Y', ?, 3, ?, ?, "
                                           "'Restaurant', ?)")
                                .arg(desk().orders.linesTable),
                            {l.code, bill, item.text(0), l.qty, l.price.value.toSql(), (l.price.value * l.qty).toSql(), date,
                             desk().tables->waiterByName ? "RAHIM" : "1", l.cancelled ? "Y" : "N", item.text(1),
                             item.text(2), payMode});
            // A cancelled line has been stored by now but adds nothing: bill 1 totals 2 x 600 +
            // 150 = 1350, without the cancelled 400.
            if (!l.cancelled)
                total += l.price.value * l.qty;
        }
        // Net is the price after discount, billed is what the guest owes with service and VAT. For
        // bill 1: 1350 - 10 = 1340, then 1340 + 135 + 202.40 = 1677.40.
        const Money net = total - discount.value;
        const Money billed = net + service.value + tax.value;
        // The settled row takes the net price as totalprice and the billed sum as amount. The two
        // must stay distinct, because the bakery's revenue footer reads what was received where
        // other footers read the price.
        database().exec(QStringLiteral("INSERT INTO %1(tableno, Roomno, date, kotno, totalprice, amount, paymode, scode, "
                                       "time, userid) VALUES('5', 0, ?, ?, ?, ?, ?, ?, 'RESTAURANT', 'CASHIER')")
                            .arg(desk().bills.settledTable),
                        {date, bill, net.toSql(), billed.toSql(), payMode, scode});
        // The header keeps the parts of the sum: totalcost is the net price, gtotal the price
        // before discount and ttotal the billed sum. For bill 1 these are 1340, 1350 and 1677.40.
        database().exec(QStringLiteral("INSERT INTO %1(date, tableno, kotno, damount, totalcost, gtotal, service, tax, "
                                       "ttotal) VALUES(?, '5', ?, ?, ?, ?, ?, ?, ?)")
                            .arg(desk().bills.headerTable),
                        {date, bill, discount.value.toSql(), net.toSql(), total.toSql(), service.value.toSql(), tax.value.toSql(),
                         billed.toSql()});
    }

    // The desk whose tables settle() writes and whose options request() reads.
    const Outlet& desk() const { return reportDesk ? *reportDesk : restaurant(); }
    // Null stands for the main restaurant, which is how the bills of prepare() get into its
    // tables. A test for another desk has to set this before its first settle(), since both the
    // tables written and the options read follow from it.
    const Outlet* reportDesk = nullptr;

    // Builds the request from the current state of "in", so the choices must be set before the
    // call. An unknown control is recorded as a failure and gives an empty request, for which
    // rows() returns nothing; a fatal ASSERT cannot be used because the function returns a value.
    report::ReportRequest request(const char* control)
    {
        const ReportOption* o = reportOption(desk(), control);
        EXPECT_NE(o, nullptr) << control;
        return o ? reportRequest(database(), *o, in) : report::ReportRequest{};
    }

    // The request's rows: the named columns of each, joined by "|"; and the
    // template laid out over them.
    QStringList rows(const report::ReportRequest& r, const QStringList& columns)
    {
        QStringList out;
        // A request without a selection leaves here, before both the query and the layout, so an
        // empty result by itself does not tell a missing selection from one that found no rows.
        // Where that matters, a test checks the selection too.
        if (r.selection.isEmpty())
            return out;
        RecordSet rs = database().query(r.selection, r.params);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            QStringList row;
            for (const QString& c : columns) {
                // Numbers are rewritten in their shortest form so that the expected text does not
                // depend on how the database spells them: 500.00 becomes 500. Columns whose name
                // ends in "Date", in any letter case, become month and day, as in 03-01 for d1,
                // and anything else stays as text.
                bool number = false;
                const double n = rs.text(c).toDouble(&number);
                row << (c.endsWith("Date", Qt::CaseInsensitive) ? rs.date(c).toString("MM-dd")
                        : number                                ? QString::number(n, 'g', 15)
                                                                : rs.text(c));
            }
            out << row.join('|');
        }
        // Works on a copy, so the caller's request keeps its destination. With no destination and
        // errors thrown, a template that cannot be laid out over these rows fails the test instead
        // of opening a preview or a message.
        report::ReportRequest laid = r;
        laid.destination = report::Destination::None;
        laid.throwOnError = true;
        EXPECT_NO_THROW(report::run(laid)) << qPrintable(r.templateName);
        return out;
    }

    // The bill listings carry the bill number in Kotno. The posting reports carry it in itemid,
    // and the collection uses that same column name for its advances, so the column to read
    // depends on the report.
    QStringList bills(const char* control) { return rows(request(control), {"Kotno"}); }
    QStringList postings(const char* control) { return rows(request(control), {"itemid"}); }

    // Reads back the pay modes that the last item report request stored for this workstation. Call
    // it after request(); before that it shows what an earlier request left behind. The order is
    // the database's own, and some callers sort again before comparing.
    QStringList payModeList()
    {
        QStringList out;
        const RecordSet rs = database().query("SELECT paymode FROM tblRestPayMode WHERE fldWorkstation = ? ORDER BY "
                                              "paymode",
                                              {database().workstation()});
        for (const QVariantList& row : rs.rows())
            out << variantText(row[0]);
        return out;
    }

    // Puts an expected list into alphabetical order regardless of letter case, to match the
    // ordered query in payModeList().
    static QStringList sorted(QStringList l)
    {
        l.sort(Qt::CaseInsensitive);
        return l;
    }

    // The form's choices as a test would have entered them. They persist from one request to the
    // next within a test, so a loop over cases sees what earlier cases wrote unless it sets the
    // entry again; googletest gives each test a new fixture.
    ReportChoices in;
};

// Writes bill numbers as text in the form that rows() returns, so that expected lists can be given
// as plain numbers.
QStringList numbers(std::initializer_list<int> n)
{
    QStringList out;
    for (int i : n)
        out << QString::number(i);
    return out;
}

}  // namespace

// Lists are ordered by day and then by bill number: all sales give 1, 2, 7 for d1, then 3, 4, 9,
// 11 for d2, then 5, 8, 10 for d3. All revenue is the same list without void (3), house use (4)
// and complimentary (5), but it keeps staff sales (7) and entertainment (11). The remaining
// options pick one pay mode, and bill 3's absence from the cash list is as much a part of the
// check as bill 1's presence.
TEST_F(RestReportOptions, ThePayModeReportsSelectTheirBillsOfThePeriod)
{
    const struct {
        const char* option;
        const char* templ;
        const char* name;
        QStringList bills;
    } cases[] = {
        {"Option1", "rptDtoDRestSales.rpt", "All Sales", numbers({1, 2, 7, 3, 4, 9, 11, 5, 8, 10})},
        {"Option12", "rptDtoDRestSales.rpt", "All Revenue", numbers({1, 2, 7, 9, 11, 8, 10})},
        {"Option3", "rptDtoDRestSalesCharge.rpt", "All Cash Receive", numbers({1})},
        {"Option4", "rptDtoDRestSalesCharge.rpt", "All Credit Card", numbers({2})},
        {"Option6", "rptDtoDRestSalesCharge.rpt", "All Company Payment", numbers({9})},
        {"Option9", "rptDtoDRestSalesCharge.rpt", "All Room Transfer", numbers({10})},
        {"Option2", "rptDtoDRestSalesCharge.rpt", "All House Use", numbers({4})},
        {"Option5", "rptDtoDRestSalesCharge.rpt", "All Complimentary", numbers({5})},
        {"Option10", "rptDtoDRestSalesCharge.rpt", "All Entertainment", numbers({11})},
        {"Option7", "rptDtoDRestSalesCharge.rpt", "All Void", numbers({3})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        const report::ReportRequest r = request(c.option);
        EXPECT_EQ(r.templateName, c.templ);
        EXPECT_EQ(report::formulaValue(r.formulas, "forReportName"), c.name);
        EXPECT_EQ(report::formulaValue(r.formulas, "forTitle"), "From 01-Mar-2024 To 03-Mar-2024");
        EXPECT_EQ(rows(r, {"Kotno"}), c.bills);
    }
    // One day: both ends of the range are that day.
    in.from = in.to = d2;
    // Day d2 holds bills 3, 4, 9 and 11, none of them paid in cash, so the cash option must come
    // back empty here although it found bill 1 in the full period.
    EXPECT_EQ(bills("Option1"), numbers({3, 4, 9, 11}));
    EXPECT_EQ(bills("Option3"), QStringList{});
}

// The service code decides most of these lists. Its first three letters give the meal, so SBA01
// and SBA04 put bills 1 and 9 under breakfast. The order types follow the last two digits: 02
// gives room service with bills 2 and 11, 04 gives outside catering with bills 4 and 9. Bill 7,
// with JSC01, turns up under ALL but in no single order type.
TEST_F(RestReportOptions, ThePostingReportsSelectByServiceCodeOrPayment)
{
    const struct {
        const char* option;
        const char* list;
        const char* text;
        const char* name;  // forReportName; null: not handed over
        QStringList items;
    } cases[] = {
        {"Option16", "cboTime", "BREAKFAST", "Date To Date Restaurant Sales (BREAKFAST)", numbers({1, 9})},
        {"Option16", "cboTime", "LUNCH", "Date To Date Restaurant Sales (LUNCH)", numbers({2, 10})},
        {"Option16", "cboTime", "DINNER", "Date To Date Restaurant Sales (DINNER)", numbers({3, 11})},
        // The buffet (SBF01) is in no meal's report.
        {"Option16", "cboTime", "SNACKS", "Date To Date Restaurant Sales (SNACKS)", numbers({4, 5})},
        {"Option17", "cboTime", "", "Multi Payment Receive (Restaurant)", numbers({8})},
        {"OptionRestControl", "txtWaiterNo", "ALL", "Restaurant Date To Date Control Chart",
         numbers({1, 2, 3, 4, 5, 7, 8, 9, 10, 11})},
        {"OptionRestControl", "txtWaiterNo", "RESTAURANT", "Date To Date Restaurant Sales", numbers({1, 3, 5, 8, 10})},
        {"OptionRestControl", "txtWaiterNo", "ROOM SERVICE", "Date To Date Room Service Sales", numbers({2, 11})},
        {"OptionRestControl", "txtWaiterNo", "OUTSIDE CATERING", "Date To Date Outside Catering", numbers({4, 9})},
        {"OptionRestControl", "txtWaiterNo", "BUFFET SALES", "Date To Date Buffet Sales", numbers({8})},
        // The reporting day alone, neither the non-revenue modes nor the conference code.
        {"OptionRestAll", "cboTime", "", "Restaurant Daily All Revenue Statement", numbers({1, 2})},
        {"OptionResRevenue", "cboTime", "", nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.text);
        // Only the list named by the case is replaced. The order type cases therefore run with the
        // meal of an earlier case still in place, which must not influence them.
        in.lists[c.list] = c.text;
        const report::ReportRequest r = request(c.option);
        EXPECT_EQ(report::formulaValue(r.formulas, "forReportName"), c.name ? c.name : "");
        EXPECT_EQ(report::formulaValue(r.formulas, "forDate"),
                  QString(c.option) == "OptionRestAll" ? "01-Mar-2024" : "From 01-Mar-2024 To 03-Mar-2024");
        // These reports run by bill number and not by day: in the control chart bill 5 of d3 comes
        // before bill 7 of d1.
        EXPECT_EQ(rows(r, {"itemid"}), c.items);
    }
    // A meal the list does not hold: no meal formula, the template's own selection.
    in.lists["cboTime"] = "SUPPER";
    const report::ReportRequest none = request("Option16");
    // Checked on the selection itself, because rows() would return an empty list both for no
    // selection and for a selection without hits.
    EXPECT_TRUE(none.selection.isEmpty());
    EXPECT_EQ(report::formulaValue(none.formulas, "forReportName"), "");
}

// For this report the tick "OptItemWiseAll" stores the same seven revenue modes as
// "OptItemWiseRev". Chef's Special shows it: on d3 bill 5 (complimentary) and bill 10 (room
// transfer) have one each, and the expected quantity is 1, from bill 10 alone. Chicken Curry on d1
// is 3, two from bill 1 and one from bill 2, while the cancelled Fried Rice of bill 1 is missing.
TEST_F(RestReportOptions, TheIndividualItemReportWritesItsPayModesAndPicksTheItem)
{
    const QStringList revenue = sorted({"Cash", "Credit Card", "Credit", "M-Banking", "Bank Cheque", "Room Transfer",
                                        "Multi Payment"});
    const struct {
        const char* button;
        const char* item;
        QStringList payModes;
        const char* name;
        QStringList rows;  // day|item|quantity
    } cases[] = {
        {"OptItemWiseRev", "ALL", revenue, "",
         {"03-01|Chicken Curry|3", "03-01|Lemon Juice|1", "03-02|Lemon Juice|2", "03-03|Chef's Special|1",
          "03-03|Fried Rice|1", "03-03|Lunch Buffet|1"}},
        {"OptItemWiseRev", "Lemon Juice", revenue, "", {"03-01|Lemon Juice|1", "03-02|Lemon Juice|2"}},
        {"OptItemWiseAll", "Chef's Special", revenue, "", {"03-03|Chef's Special|1"}},
        // Only the exact "ALL" lists every item; an emptied box finds no item.
        {"OptItemWiseRev", "all", revenue, "", {}},
        {"OptItemWiseRev", "", revenue, "", {}},
        // The item box counts only for the revenue modes.
        {"OptItemWiseVoid", "Lemon Juice", {"Void"}, "Void", {"03-02|Fried Rice|1"}},
        {"OptItemWiseHU", "", {"House Use"}, "House Use", {"03-02|Fried Rice|2"}},
        {"OptItemWiseCompl", "ALL", {"Complimentary"}, "Complimentary", {"03-03|Chef's Special|1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.item);
        in.payModeButton = c.button;
        in.lists["cboItemName"] = c.item;
        const report::ReportRequest r = request("Option11");
        EXPECT_EQ(r.templateName, "rptRestDateWiseSlae.rpt");
        // Has to follow the request of the same case, which is what replaces the stored list. A
        // mode left over from the previous case would show up as an extra entry.
        EXPECT_EQ(payModeList(), c.payModes);
        EXPECT_EQ(report::formulaValue(r.formulas, "forRestName"), c.name);
        EXPECT_EQ(report::formulaValue(r.formulas, "forTitle"), "From 01-Mar-2024 To 03-Mar-2024");
        EXPECT_EQ(rows(r, {"sDate", "Name", "Qty"}), c.rows);
        const RecordSet p = database().query("SELECT Fdate, Ldate FROM ParaDate WHERE fldWorkstation = ?",
                                             {database().workstation()});
        // One row, however many requests the loop has made: a new request replaces the
        // workstation's period and does not add a second one. A fatal check, since the dates below
        // are read from that row.
        ASSERT_EQ(p.rowCount(), 1);
        EXPECT_EQ(p.date(0), d1);
        EXPECT_EQ(p.date(1), d3);
    }
}

TEST_F(RestReportOptions, TheTotalItemReportTotalsTheChosenPayModes)
{
    const struct {
        const char* button;
        const char* food;
        const char* templ;
        int payModes;
        const char* name;     // forRestName; null: not handed over
        const char* grand;    // forGrandTot; null: no footer
        const char* afterDiscount;
        QStringList rows;     // kitchen|item|quantity
    } cases[] = {
        {"OptItemWiseRev", "FOOD", "rptRestItemWiseSlaeNew.rpt", 7, "Revenue Report", "3,362.40", "2,875.00",
         {"Bangladeshi|Lunch Buffet|1", "Continental|Chef's Special|1", "Soft Drink|Lemon Juice|3",
          "Thai|Chicken Curry|3", "Thai|Fried Rice|1"}},
        {"OptItemWiseAll", "ALL", "rptRestItemWiseSlaeNew.rpt", 10, "All Payment Mode", "4,662.40", "4,175.00",
         {"Bangladeshi|Lunch Buffet|1", "Continental|Chef's Special|2", "Soft Drink|Lemon Juice|3",
          "Thai|Chicken Curry|3", "Thai|Fried Rice|4"}},
        {"OptItemWiseAll", "FOOD", "rptRestItemWiseSlaeNewBF.rpt", 7, nullptr, nullptr, nullptr,
         {"Continental|Chef's Special|1", "Thai|Chicken Curry|3", "Thai|Fried Rice|1", "Bangladeshi|Lunch Buffet|1"}},
        {"OptItemWiseAll", "BEVERAGE", "rptRestItemWiseSlaeNewBF.rpt", 7, nullptr, nullptr, nullptr,
         {"Soft Drink|Lemon Juice|3"}},
        {"OptItemWiseVoid", "ALL", "rptRestItemWiseSlaeNew.rpt", 1, "Void", "400.00", "400.00", {"Thai|Fried Rice|1"}},
        // House use: the grand total is the bills' own total column.
        {"OptItemWiseHU", "ALL", "rptRestItemWiseSlaeNew.rpt", 1, "House Use", "999.00", "800.00",
         {"Thai|Fried Rice|2"}},
        {"OptItemWiseCompl", "BEVERAGE", "rptRestItemWiseSlaeNew.rpt", 1, "Complimentary", "100.00", "100.00",
         {"Continental|Chef's Special|1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.food);
        in.payModeButton = c.button;
        in.lists["cboFoodBeverage"] = c.food;
        const report::ReportRequest r = request("Option8");
        EXPECT_EQ(r.templateName, c.templ);
        EXPECT_EQ(payModeList().size(), c.payModes);
        EXPECT_EQ(report::formulaValue(r.formulas, "forTitle"), "From 01-Mar-2024 To 03-Mar-2024");
        // Tells a formula that was not handed over from one handed over empty; the value alone
        // reads as an empty string in both cases.
        auto handed = [&](const char* f) {
            bool found = false;
            report::formulaValue(r.formulas, f, &found);
            return found;
        };
        EXPECT_EQ(handed("forRestName"), c.name != nullptr);
        if (c.name) {
            EXPECT_EQ(report::formulaValue(r.formulas, "forRestName"), c.name);
        }
        EXPECT_EQ(handed("forGrandTot"), c.grand != nullptr);
        if (c.grand) {
            // With all modes the house use bill counts at its price: 2875 + 1300 = 4175, and
            // 487.40 of service and VAT makes 4662.40. The 999 from its header appears when house
            // use is chosen by itself.
            EXPECT_EQ(report::formulaValue(r.formulas, "forGrandTot"), c.grand);
            EXPECT_EQ(report::formulaValue(r.formulas, "forAftDis"), c.afterDiscount);
        }
        // Quantities add up over bills and days. With all modes Fried Rice is 1 (bill 3) + 2 (bill
        // 4) + 1 (bill 10) = 4, and Chef's Special is 1 (bill 5) + 1 (bill 10) = 2.
        EXPECT_EQ(rows(r, {"Type", "Name", "Qty"}), c.rows);
    }
    // The food type is still BEVERAGE from the last case. The revenue choice disregards it, so the
    // full footer is expected: service 135 + 60 = 195 and VAT 202.40 + 90 = 292.40.
    in.payModeButton = "OptItemWiseRev";
    const report::ReportRequest rev = request("Option8");
    EXPECT_EQ(report::formulaValue(rev.formulas, "forTotDis"), "10.00");
    EXPECT_EQ(report::formulaValue(rev.formulas, "forService"), "195.00");
    EXPECT_EQ(report::formulaValue(rev.formulas, "forVAT"), "292.40");
    // An empty period: every footer figure reads 0.00.
    in.from = in.to = QDate(2024, 4, 1);
    // No bill is dated in April, so the sums run over no rows. The footer must still be handed
    // over with formatted zeros and not with empty text.
    const report::ReportRequest empty = request("Option8");
    for (const char* f : {"forTotDis", "forAftDis", "forService", "forVAT", "forGrandTot"})
        EXPECT_EQ(report::formulaValue(empty.formulas, f), "0.00") << f;
    EXPECT_TRUE(rows(empty, {"Name"}).isEmpty());
}

// The bakery's revenue footer gives as the total after discount what its
// bills received, its other footers the bills' price after discount.
TEST_F(RestReportOptions, TheBakerysRevenueFooterTotalsWhatItsBillsReceived)
{
    // A cash bill priced 1000 and received 950, and a void bill of 400.
    for (const auto& [bill, mode, received] : {std::tuple{1, "Cash", 950}, std::tuple{2, "Void", 400}}) {
        // Of the figures stored for the cash bill, 950 stands in the amount column and 1000 in the
        // price and header columns. A footer that shows 950.00 can therefore have come from the
        // received amount alone.
        const int price = bill == 1 ? 1000 : 400;
        database().exec("INSERT INTO billB(tableno, Roomno, date, kotno, totalprice, amount, paymode, scode, time, userid) "
                        "VALUES('5', 0, ?, ?, ?, ?, ?, 'SLA03', 'Bakery(LUNCH)', 'CASHIER')",
                        {d1, bill, price, received, QString::fromLatin1(mode)});
        database().exec("INSERT INTO tblDiscountB(date, tableno, kotno, damount, totalcost, gtotal, service, tax, ttotal) "
                        "VALUES(?, '5', ?, 0, ?, ?, 0, 0, ?)",
                        {d1, bill, price, price, price});
    }
    // Taken from the bakery directly, because reportDesk is still null in this test and request()
    // would look up the main restaurant's option.
    const ReportOption* o = reportOption(test::outletOf("bakery"), "Option8");
    ASSERT_NE(o, nullptr);
    const struct {
        const char* button;
        const char* afterDiscount;
        const char* grand;
    } cases[] = {{"OptItemWiseRev", "950.00", "1,000.00"}, {"OptItemWiseVoid", "400.00", "400.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        in.payModeButton = c.button;
        const report::ReportRequest r = reportRequest(database(), *o, in);
        EXPECT_EQ(report::formulaValue(r.formulas, "forAftDis"), c.afterDiscount);
        EXPECT_EQ(report::formulaValue(r.formulas, "forGrandTot"), c.grand);
    }
}

// Two connections with different workstation names build the same report with different pay modes.
// If the stored parameters were shared, the later request would overwrite the earlier one.
TEST_F(RestReportOptions, EachWorkstationReadsItsOwnPeriodAndPayModes)
{
    auto other = connectAgain();
    other->setWorkstation("FRONT-2");
    ReportChoices voids = in;
    voids.payModeButton = "OptItemWiseVoid";
    // Built first and read last. The request of this workstation comes in between and stores the
    // seven revenue modes, and the other workstation must still find Void alone and so a single
    // row, the Fried Rice of bill 3.
    const report::ReportRequest theirs = reportRequest(*other, *reportOption(restaurant(), "Option8"), voids);
    const report::ReportRequest mine = request("Option8");
    EXPECT_EQ(rows(mine, {"Name"}).size(), 5);
    EXPECT_EQ(report::formulaValue(mine.formulas, "forGrandTot"), "3,362.40");
    RecordSet rs = other->query(theirs.selection, theirs.params);
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text("Name"), "Fried Rice");
    // A workstation that wrote a period but never a pay-mode list sees every pay mode.
    auto fresh = connectAgain();
    fresh->setWorkstation("FRONT-3");
    // Stores the period without going through an item report, so this workstation has a date row
    // and no pay-mode rows. The view has to treat the missing list as no restriction; otherwise
    // the sum would be empty.
    report::setParaDate(*fresh, d3, d3);
    // On d3 bill 5 has one item, bill 8 one and bill 10 two, which makes 4. The complimentary bill
    // is among them, as no pay mode is filtered out.
    EXPECT_EQ(variantNumber(fresh->scalar("SELECT SUM(Qty) FROM vwItemWiseSales WHERE fldWorkstation = ?",
                                          {QStringLiteral("FRONT-3")})),
              4);  // bills 5, 8 and 10 of the 3rd
}

// The summary shows whole amounts: cash 1677.40 reads 1,677.00 and VAT 292.40 reads 292.00. Net
// sale takes in staff sales and entertainment, so it is 2875 + 90 + 50 = 3015 and not the item
// report's 2875. Total sale is 3015 + 195 + 292.40 + 20 = 3522.40, with the tips of bill 2.
TEST_F(RestReportOptions, TheSalesSummaryHandsOverTenWholeTotalsFromOneStatement)
{
    const report::ReportRequest r = request("OptionRestSales");
    EXPECT_EQ(r.templateName, "rptRestaurantSalesSummary.rpt");
    const std::pair<const char*, const char*> expected[] = {
        {"forDate", "From 01-Mar-2024 To 03-Mar-2024"},
        {"forTotalSale", "3,522.00"},  // 3522.40: revenue modes, service, VAT and tips
        {"forNetSale", "3,015.00"},
        {"forService", "195.00"},
        {"forVAT", "292.00"},
        {"forComHuVo", "1,300.00"},
        {"forCash", "1,677.00"},
        {"forCreditCard", "750.00"},
        {"forCompany", "300.00"},
        {"forGuestLedger", "500.00"},
        {"forTips", "20.00"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(report::formulaValue(r.formulas, name), value) << name;
    rows(r, {});
    // Runs the request over differing numbers of bills and compares how many statements it took.
    // The figure must not grow with the bills, and the check below pins it to one.
    const qint64 statements = test::expectSameStatementCount(
        database(),
        [&](int n) {
            // Removes the rows of the previous round first, so the table holds exactly n extra
            // bills. Numbers from 100 up keep clear of the bills of prepare().
            database().exec("DELETE FROM bill1 WHERE kotno >= 100");
            for (int i = 0; i < n; ++i)
                database().exec("INSERT INTO bill1(kotno, date, paymode, totalprice, scode) VALUES(?, ?, 'Cash', 1, "
                                "'SBA01')",
                                {100 + i, d2});
        },
        [&] { request("OptionRestSales"); });
    EXPECT_EQ(statements, 1);
}

TEST_F(RestReportOptions, TheOtherReportsOfThePeriod)
{
    // The first advance has both of its dates inside the period and the second has both on d4, so
    // only the first may come back from the collection.
    seed("INSERT INTO tblRestaurantAdvance(fldAdvanceId, fldToday, fldBookingDate, fldTableNo, fldGuestName, "
         "fldAdvPayment, fldPayMode) VALUES(1, ?, ?, 'T-4', 'RAHIM', 1000, 'Cash'), "
         "(2, ?, ?, 'T-5', 'KARIM', 500, 'Cash')",
         {d1, d2, d4, d4});
    const report::ReportRequest collection = request("Option15");
    EXPECT_EQ(collection.templateName, "rptRestCollection.rpt");
    EXPECT_EQ(report::formulaValue(collection.formulas, "fordate"), "REPORT FROM 01-MAR-2024  TO  03-MAR-2024");
    EXPECT_EQ(rows(collection, {"itemid"}), numbers({1}));
    const RecordSet p = database().query("SELECT Fdate, Ldate FROM ParaDate WHERE fldWorkstation = ?",
                                         {database().workstation()});
    // The collection stores its period in the same table as the item reports; the to-date is read
    // back to prove that the request wrote it.
    EXPECT_EQ(p.date(1), d3);

    // The staff meals, bill by bill and day by day.
    EXPECT_EQ(rows(request("Option14"), {"Date", "Kotno", "Total"}), QStringList{"03-01|7|90"});
    // The only staff meal is bill 7: one bill of 3 x 30 = 90 on d1. The statement above names the
    // bill, the summary counts it.
    EXPECT_EQ(rows(request("Option13"), {"Date", "Bills", "Amount"}), QStringList{"03-01|1|90"});

    // The order lines with their cost, the cancelled one left out.
    const report::ReportRequest inventory = request("OptItemWiseInventory");
    EXPECT_EQ(report::formulaValue(inventory.formulas, "forReportName"), "Restaurant");
    const QStringList lines = rows(inventory, {"Kotno", "ItemCode", "TotalCost"});
    // The kept lines of the period: bills 1 and 10 have two each, and bills 2, 3, 4, 5, 7, 8, 9
    // and 11 have one each, which makes 12. The cancelled line of bill 1 would make it 13, and
    // bill 6 lies after the period.
    EXPECT_EQ(lines.size(), 12);
    EXPECT_TRUE(lines.contains("1|F0001|500")) << qPrintable(lines.join(','));
    EXPECT_FALSE(lines.contains("1|F0002|0"));

    const report::ReportRequest menu = request("OptionMenuReport");
    EXPECT_EQ(report::formulaValue(menu.formulas, "forRestName"), "Restaurant Menu");
    EXPECT_EQ(rows(menu, {"repname"}).first(), "Chef's Special");
}

// Drives the form through its own methods and widgets, with report::lastRequest() as the witness
// of what was printed. The option table of the outlet and the radio buttons of the form have to
// agree on control names and captions, because the form finds an option by the button's name.
TEST_F(RestReportOptions, TheFormsOptionsStartTheirReportsAndStartClean)
{
    auto& w = form<frmRestReport>();
    int shown = 0;
    for (const ReportOption& o : restaurant().reports->options) {
        QRadioButton* b = w.findChild<QRadioButton*>(o.control);
        ASSERT_NE(b, nullptr) << qPrintable(o.control);
        EXPECT_EQ(b->text(), o.caption);
        // The flag counts as 0 or 1, so this ends as the number of options the form displays.
        // Adding an option to the outlet means adjusting both totals below.
        shown += o.shown;
    }
    EXPECT_EQ(restaurant().reports->options.size(), 23);
    EXPECT_EQ(shown, 20);  // Option12, OptionResRevenue and OptionRestSales are never shown
    EXPECT_FALSE(w.reportOptions.value("OptionResRevenue")->isEnabled());

    w.txtFdate->setDate(d1);
    w.txtLdate->setDate(d3);
    w.Option_DblClick("Option1");
    EXPECT_EQ(report::lastRequest().templateName, "rptDtoDRestSales.rpt");
    // The next report carries none of the first one's formulas.
    w.Option_DblClick("Option13");
    EXPECT_EQ(report::lastRequest().templateName, "rptDailyExeMealsSum.rpt");
    // Option1 handed over "All Sales" under this name. An empty value now shows that the second
    // request started from an empty set of formulas.
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forReportName"), "");
    EXPECT_TRUE(prompts.shown().isEmpty());

    // The pay-mode buttons set the item box; "Reve." leaves it.
    w.cboItemName->setEditText("Lemon Juice");
    // The order of the clicks matters, as each check starts from the text that the previous click
    // left: Lemon Juice is kept, then emptied, then replaced by ALL.
    w.OptItemWiseRev->click();
    EXPECT_EQ(w.cboItemName->currentText(), "Lemon Juice");
    w.OptItemWiseCompl->click();
    EXPECT_EQ(w.cboItemName->currentText(), "");
    w.OptItemWiseAll->click();
    EXPECT_EQ(w.cboItemName->currentText(), "ALL");
    w.OptItemWiseVoid->click();
    // Printing now must use the button clicked last. The name formula and the stored pay-mode list
    // both have to say Void, which shows that the form passed its tick on to the request.
    w.Option_DblClick("Option11");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forRestName"), "Void");
    EXPECT_EQ(payModeList(), QStringList{"Void"});

    // Entering the to-date sets the order type back to "ALL".
    w.txtWaiterNo->setCurrentText("ROOM SERVICE");
    // Calls the handler directly, without moving the focus; the test with the mouse and keys
    // reaches it through a real focus change.
    w.txtLdate_GotFocus();
    EXPECT_EQ(w.txtWaiterNo->currentText(), "ALL");
    EXPECT_TRUE(w.cboKType->isEnabled());
}

// The sixteen date-range options on the form, with the mouse: a click only
// selects an option, a double click prints its report through the form's
// control for it (the individual item report through its own), each with
// its tooltip; the revenue report's option is never shown. From and to on
// one day: each report selects that day's bills.
TEST_F(RestReportOptions, EachDateRangeOptionPrintsOnADoubleClickOnly)
{
    // From and to are both d2, so the range text names the same day twice. The range sits in a
    // formula of another name and spelling for some reports, which is why the case table carries
    // the formula's name with forTitle as its default.
    auto& w = hotel::test::openForm<frmRestReport>();
    w.txtFdate->setDate(d2);
    w.txtLdate->setDate(d2);
    const struct {
        const char* option;
        const char* templ;
        const char* tip;
        const char* titled = "forTitle";  // the formula that carries the range
    } cases[] = {
        {"Option1", "rptDtoDRestSales.rpt", "Double Click To Open"},
        {"Option3", "rptDtoDRestSalesCharge.rpt", "Double Click To Open"},
        {"Option4", "rptDtoDRestSalesCharge.rpt", "Double Click To Open"},
        {"Option6", "rptDtoDRestSalesCharge.rpt", "Double Click to Open Report"},
        {"Option9", "rptDtoDRestSalesCharge.rpt", "Double Click to Open Report"},
        {"Option2", "rptDtoDRestSalesCharge.rpt", "Double Click to Open Report"},
        {"Option5", "rptDtoDRestSalesCharge.rpt", "Double Click to Open Report"},
        {"Option10", "rptDtoDRestSalesCharge.rpt", "Double Click to Open Report"},
        {"Option7", "rptDtoDRestSalesCharge.rpt", "Double Click to Open Report"},
        {"Option11", "rptRestDateWiseSlae.rpt", "Double Click to Open Report"},
        {"Option13", "rptDailyExeMealsSum.rpt", "Double Click to Open Report"},
        {"Option14", "rptDailyExeMealsSt.rpt", "Double Click to Open Report"},
        {"Option15", "rptRestCollection.rpt", "Double Click to Open Report", "fordate"},
        {"Option16", "rptRestControl.rpt", "Double Click to Open Report", "forDate"},
        {"Option17", "rptRestControl.rpt", "Double Click To Open", "forDate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        QRadioButton* b = w.reportOptions.value(QString::fromLatin1(c.option));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isVisibleTo(&w));
        EXPECT_EQ(b->toolTip(), c.tip);
        // Prints a template that none of the cases uses. Without it a case that shares its
        // template with the one before, such as Option4 after Option3, could not show whether the
        // single click had printed.
        w.Option_DblClick("OptionMenuReport");  // a report of another template before
        const QString before = report::lastRequest().templateName;
        // A radio button reacts to clicks on its indicator and caption, not on its whole
        // rectangle, so clicking the middle of a wide button could miss it.
        const QPoint onIt(8, b->height() / 2);  // on its circle, where its caption starts
        QTest::mouseClick(b, Qt::LeftButton, {}, onIt);
        EXPECT_TRUE(b->isChecked());
        EXPECT_EQ(report::lastRequest().templateName, before);
        // Sent as a mouse event and not as a call of Option_DblClick(), so the connection from the
        // button to its handler is tested along with the report.
        QTest::mouseDClick(b, Qt::LeftButton, {}, onIt);
        EXPECT_EQ(report::lastRequest().templateName, c.templ);
        EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, QString::fromLatin1(c.titled)),
                  QString::fromLatin1(c.titled) == QLatin1String("fordate") ? "REPORT FROM 02-MAR-2024  TO  02-MAR-2024"
                                                                            : "From 02-Mar-2024 To 02-Mar-2024");
        // Closes the previews before the next option is clicked, so that none of them piles up
        // over the form from one case to the next.
        report::closePreviews();
    }
    QRadioButton* revenue = w.reportOptions.value("Option12");
    ASSERT_NE(revenue, nullptr);
    EXPECT_FALSE(revenue->isVisibleTo(&w));
    EXPECT_EQ(revenue->toolTip(), "Double Click To Open");
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The item-wise and summary options on the form with the mouse and keys:
// each prints on a double click with its tooltip; the pay-mode buttons
// clicked set the item box (All "ALL"; Compl, HU, Void empty; Reve. leaves
// it) and carry their tooltips; Enter in the duplicate-bill box moves to
// Show and prints nothing; the order type goes back to "ALL" as the to-date
// picker takes the focus.
TEST_F(RestReportOptions, TheItemWiseAndSummaryOptionsWithTheMouseAndKeys)
{
    auto& w = hotel::test::openForm<frmRestReport>();
    QWidget* top = w.window();
    // Focus events reach widgets in an active window only. Without this wait the focus checks at
    // the end could fail although the form works.
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    w.txtFdate->setDate(d1);
    w.txtLdate->setDate(d3);
    const struct {
        const char* option;
        const char* templ;
        const char* tip;
    } options[] = {
        {"Option8", "rptRestItemWiseSlaeNew.rpt", "Double Click to Open Report"},
        {"OptItemWiseInventory", "rptDtoDRestItemWiseSales.rpt", "Double Click To Open"},
        {"OptionMenuReport", "rptRestMenu.rpt", ""},
        {"OptionRestAll", "rptRestControl.rpt", ""},
        {"OptionRestControl", "rptRestControl.rpt", "Double Click To Open"},
    };
    for (const auto& o : options) {
        SCOPED_TRACE(o.option);
        QRadioButton* b = w.reportOptions.value(QString::fromLatin1(o.option));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isVisibleTo(&w));
        EXPECT_EQ(b->toolTip(), o.tip);
        QTest::mouseDClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        EXPECT_EQ(report::lastRequest().templateName, o.templ);
        report::closePreviews();
    }
    // Both buttons exist on the form and are merely hidden. The null check is fatal because the
    // next line calls through the pointer.
    for (const char* hidden : {"OptionResRevenue", "OptionRestSales"}) {
        ASSERT_NE(w.reportOptions.value(hidden), nullptr) << hidden;
        EXPECT_FALSE(w.reportOptions.value(hidden)->isVisibleTo(&w)) << hidden;
    }

    const struct {
        QRadioButton* button;
        const char* tip;
        const char* itemBox;  // after the click, from "Lemon Juice"
    } buttons[] = {
        {w.OptItemWiseRev, "VOID", "Lemon Juice"},
        {w.OptItemWiseVoid, "VOID", ""},
        {w.OptItemWiseHU, "HOUSE USE", ""},
        {w.OptItemWiseCompl, "COMPLEMENTARY", ""},
        {w.OptItemWiseAll, "", "ALL"},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button->objectName().toStdString());
        EXPECT_EQ(b.button->toolTip(), b.tip);
        // Brings the buttons back to the revenue tick before each case. The item text is entered
        // after that, so whatever the change of tick does to the box is overwritten and each click
        // starts from "Lemon Juice".
        w.OptItemWiseRev->setChecked(true);
        w.cboItemName->setEditText("Lemon Juice");
        QTest::mouseClick(b.button, Qt::LeftButton, {}, QPoint(8, b.button->height() / 2));
        EXPECT_TRUE(b.button->isChecked());
        EXPECT_EQ(w.cboItemName->currentText(), b.itemBox);
    }

    // Remembers the last printed template, so the Enter key can be shown to move the focus and to
    // leave the last request as it was.
    const QString before = report::lastRequest().templateName;
    w.txtDuplicate->setFocus();
    QTest::keyClicks(w.txtDuplicate, "1");
    QTest::keyClick(w.txtDuplicate, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), static_cast<QWidget*>(w.cmdShow));
    EXPECT_EQ(report::lastRequest().templateName, before);

    w.txtWaiterNo->setCurrentText("ROOM SERVICE");
    // Sets the real focus, so the reset of the order type has to come from the picker's focus
    // event and not from a direct call.
    w.txtLdate->setFocus();
    EXPECT_EQ(w.txtWaiterNo->currentText(), "ALL");
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The bakery's date-range options over its own bills (101 to 111, beside the
// main restaurant's 1 to 11, which none of them shows): each bill listing
// on its template under its report name, the period's bills of its pay mode
// by day and number; the service-wise report by the meal's four codes (a
// banquet code and the buffet's in none), the multi payment's; the
// executive meals on the hotel-wide views; the collection storing its range.
TEST_F(RestReportOptions, TheBakerysAndFineDiningsDateRangeOptionsSelectTheirOwnBills)
{
    // Each desk over its own bills, on its own templates under its own names.
    const struct {
        // What differs between the two desks; the bill numbers, service codes and expected lists
        // below are shared, which works because each desk writes to and reads from tables of its
        // own.
        const char* desk;
        const char* suffix;     // of the charge, collection and control templates
        const char* outlet;     // in the service-wise report's name
        const char* multi;      // the multi payment report's name
    } desks[] = {{"bakery", "_B", "Vantor", "Multi Payment Receive (Room Service)"},
                 {"finedining", "_R", "Velmor", "Multi Payment Receive (Velmor)"}};
    for (const auto& dk : desks) {
        SCOPED_TRACE(dk.desk);
        // Must come before the first settle(), which asks desk() for its tables. Left as it was,
        // the bills would go to the previous desk.
        reportDesk = &test::outletOf(dk.desk);
        settle(101, d1, "Cash", "SBA03", {{"F0001", 1, 600}});
        settle(102, d1, "Credit Card", "SLA03", {{"F0002", 1, 400}});
        settle(103, d2, "Void", "SDA03", {{"F0002", 1, 400}});
        settle(104, d2, "House Use", "SSA03", {{"B0001", 1, 150}});
        settle(105, d3, "Complimentary", "SLA03", {{"C0001", 1, 100}});
        settle(106, d4, "Cash", "SBA03", {{"F0001", 1, 600}});
        // Neither this bill nor 108 belongs to a meal: SBA05 begins like a breakfast code and is
        // still left out, and SBF01 is the buffet. Both appear in the lists of all sales and all
        // revenue.
        settle(107, d1, "Staff Sales", "SBA05", {{"R0001", 3, 30}});
        settle(108, d3, "Multi Payment", "SBF01", {{"ZA001", 1, 135}});
        settle(109, d2, "Credit", "SLA03", {{"B0001", 2, 150}});
        settle(110, d3, "Room Transfer", "SDA03", {{"F0002", 1, 400}});
        settle(111, d2, "Entertainment", "SSA03", {{"S0001", 1, 50}});
        // The case table below keeps bare pointers into these byte arrays, so they are named
        // variables that live as long as the loop body; a temporary would be gone before the cases
        // are read.
        const QByteArray charge = QByteArray("rptDtoDRestSalesCharge") + dk.suffix + ".rpt";
        const QByteArray control = QByteArray("rptRestControl") + dk.suffix + ".rpt";
        const QByteArray collection = QByteArray("rptRestCollection") + dk.suffix + ".rpt";
        const auto salesOf = [&dk](const char* meal) {
            return QByteArray("Date To Date ") + dk.outlet + " Sales (" + meal + ")";
        };
        // Named for the same reason as the template names above: the table stores only their
        // constData().
        const QByteArray salesBreakfast = salesOf("BREAKFAST"), salesLunch = salesOf("LUNCH"),
                         salesDinner = salesOf("DINNER"), salesSnacks = salesOf("SNACKS");
        const struct {
            const char* option;
            const char* meal;      // cboTime
            const char* templ;
            const char* name;      // forReportName; null: none handed over
            const char* titled;    // the formula that carries the range
            const char* column;    // the rows' column read
            QStringList rows;
        } cases[] = {
            {"Option1", "", "rptDtoDRestSales.rpt", "All Sales", "forTitle", "Kotno",
             numbers({101, 102, 107, 103, 104, 109, 111, 105, 108, 110})},
            {"Option12", "", "rptDtoDRestSales.rpt", "All Revenue", "forTitle", "Kotno",
             numbers({101, 102, 107, 109, 111, 108, 110})},
            {"Option3", "", charge.constData(), "All Cash Receive", "forTitle", "Kotno", numbers({101})},
            {"Option4", "", charge.constData(), "All Credit Card", "forTitle", "Kotno", numbers({102})},
            {"Option6", "", charge.constData(), "All Company Payment", "forTitle", "Kotno", numbers({109})},
            {"Option9", "", charge.constData(), "All Room Transfer", "forTitle", "Kotno", numbers({110})},
            {"Option5", "", charge.constData(), "All Complimentary", "forTitle", "Kotno", numbers({105})},
            {"Option2", "", charge.constData(), "All House Use", "forTitle", "Kotno", numbers({104})},
            {"Option10", "", charge.constData(), "All Entertainment", "forTitle", "Kotno", numbers({111})},
            {"Option7", "", charge.constData(), "All Void", "forTitle", "Kotno", numbers({103})},
            {"Option16", "BREAKFAST", control.constData(), salesBreakfast.constData(), "forDate", "itemid",
             numbers({101})},
            {"Option16", "LUNCH", control.constData(), salesLunch.constData(), "forDate", "itemid",
             numbers({102, 105, 109})},
            {"Option16", "DINNER", control.constData(), salesDinner.constData(), "forDate", "itemid",
             numbers({103, 110})},
            {"Option16", "SNACKS", control.constData(), salesSnacks.constData(), "forDate", "itemid",
             numbers({104, 111})},
            {"Option17", "", control.constData(), dk.multi, "forDate", "itemid",
             numbers({108})},
            {"Option13", "", "rptDailyExeMealsSum.rpt", nullptr, "forTitle", nullptr, {}},
            {"Option14", "", "rptDailyExeMealsSt.rpt", nullptr, "forTitle", nullptr, {}},
            {"Option15", "", collection.constData(), nullptr, "fordate", nullptr, {}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.option) + " " + c.meal);
            // An empty meal leaves the previous choice in place. The multi payment report thus
            // runs with SNACKS still selected and must find bill 108 all the same, though no
            // meal's report holds that bill.
            if (*c.meal)
                in.lists["cboTime"] = c.meal;
            const report::ReportRequest r = request(c.option);
            EXPECT_EQ(r.templateName, c.templ);
            EXPECT_EQ(report::formulaValue(r.formulas, "forReportName"), c.name ? c.name : "");
            EXPECT_EQ(report::formulaValue(r.formulas, QString::fromLatin1(c.titled)),
                      QString::fromLatin1(c.titled) == QLatin1String("fordate") ? "REPORT FROM 01-MAR-2024  TO  03-MAR-2024"
                                                                                : "From 01-Mar-2024 To 03-Mar-2024");
            // The reports of the staff meals and the collection name no column here: their
            // template, titles and formulas are checked, but their rows are not read.
            if (c.column) {
                EXPECT_EQ(rows(r, {QString::fromLatin1(c.column)}), c.rows);
            }
        }
        for (const char* meals : {"Option13", "Option14"}) {
            const QString selection = request(meals).selection;
            // The blank at the end of the pattern is needed: it rules out a view whose name
            // carries a desk's suffix after Summary or Statement.
            EXPECT_TRUE(selection.contains(QRegularExpression(QStringLiteral("FROM vwDailyExeMeals(Summary|Statement) "))))
                << meals << " " << selection.toStdString();
        }
        // Read without a workstation filter, so the whole table must hold one row, also after the
        // second desk's pass. A request for another desk replaces this workstation's period.
        const RecordSet para = database().query("SELECT Fdate, Ldate FROM ParaDate");
        ASSERT_EQ(para.rowCount(), 1);
        EXPECT_EQ(para.date("Fdate"), d1);
        EXPECT_EQ(para.date("Ldate"), d3);
    }
}

// The bar's date-range options over its own bills (201 to 212, beside the
// main restaurant's 1 to 11): each pay mode's list on the bar's template, the
// revenue list keeping Entertainment and Staff Sales; the service-wise report
// under the bar's names by the meal's four codes; the multi payment's; the
// old daily statement of the reporting day alone, without the non-revenue
// modes and the conference code; the collection's range stored; the
// individual item report's pay-mode set, Void alone listing every item.
TEST_F(RestReportOptions, TheBarsDateRangeOptionsSelectItsOwnBills)
{
    // Switches settle() and request() to the bar before its bills are written. The bills of
    // prepare() stay in the main restaurant's tables, and a report that read those would bring
    // numbers below 201 into the lists.
    reportDesk = &test::outletOf("bar");
    settle(201, d1, "Cash", "SBA01", {{"F0001", 1, 600}});
    settle(202, d1, "Credit Card", "SLA01", {{"F0002", 1, 400}});
    settle(203, d2, "Void", "SDA01", {{"F0002", 1, 400}});
    settle(204, d2, "House Use", "SSA01", {{"B0001", 1, 150}});
    settle(205, d3, "Complimentary", "SLA01", {{"C0001", 1, 100}});
    settle(206, d4, "Cash", "SBA01", {{"F0001", 1, 600}});
    settle(207, d1, "Staff Sales", "JSC01", {{"R0001", 3, 30}});
    settle(208, d3, "Multi Payment", "SBF01", {{"ZA001", 1, 135}});
    settle(209, d2, "Credit", "SLA01", {{"B0001", 2, 150}});
    settle(210, d3, "Room Transfer", "SDA01", {{"F0002", 1, 400}});
    settle(211, d2, "Entertainment", "SSA01", {{"S0001", 1, 50}});
    // A second credit bill with a higher number on an earlier day than 209. The company list must
    // read 212, 209, which proves that the day comes before the bill number in the ordering.
    settle(212, d1, "Credit", "SBA01", {{"D0001", 1, 40}});
    const struct {
        const char* option;
        const char* meal;
        const char* templ;
        const char* name;    // forReportName; null: none handed over
        const char* titled;  // the formula that carries the range
        const char* column;
        QStringList rows;
    } cases[] = {
        {"Option1", "", "rptDtoDRestSales.rpt", "All Sales", "forTitle", "Kotno",
         numbers({201, 202, 207, 212, 203, 204, 209, 211, 205, 208, 210})},
        {"Option12", "", "rptDtoDRestSales.rpt", "All Revenue", "forTitle", "Kotno",
         numbers({201, 202, 207, 212, 209, 211, 208, 210})},
        {"Option3", "", "rptDtoDRestSalesCharge_K.rpt", "All Cash Receive", "forTitle", "Kotno", numbers({201})},
        {"Option4", "", "rptDtoDRestSalesCharge_K.rpt", "All Credit Card", "forTitle", "Kotno", numbers({202})},
        {"Option6", "", "rptDtoDRestSalesCharge_K.rpt", "All Company Payment", "forTitle", "Kotno", numbers({212, 209})},
        {"Option9", "", "rptDtoDRestSalesCharge_K.rpt", "All Room Transfer", "forTitle", "Kotno", numbers({210})},
        {"Option5", "", "rptDtoDRestSalesCharge_K.rpt", "All Complimentary", "forTitle", "Kotno", numbers({205})},
        {"Option2", "", "rptDtoDRestSalesCharge_K.rpt", "All House Use", "forTitle", "Kotno", numbers({204})},
        {"Option10", "", "rptDtoDRestSalesCharge_K.rpt", "All Entertainment", "forTitle", "Kotno", numbers({211})},
        {"Option7", "", "rptDtoDRestSalesCharge_K.rpt", "All Void", "forTitle", "Kotno", numbers({203})},
        {"Option16", "BREAKFAST", "rptRestControl_K.rpt", "Date To Date Tolvex Bar Sales (BREAKFAST)", "forDate", "itemid",
         numbers({201, 212})},
        {"Option16", "LUNCH", "rptRestControl_K.rpt", "Date To Date Tolvex Bar Sales (LUNCH)", "forDate", "itemid",
         numbers({202, 205, 209})},
        {"Option16", "DINNER", "rptRestControl_K.rpt", "Date To Date Tolvex Bar Sales (DINNER)", "forDate", "itemid",
         numbers({203, 210})},
        {"Option16", "SNACKS", "rptRestControl_K.rpt", "Date To Date Tolvex Bar Sales (SNACKS)", "forDate", "itemid",
         numbers({204, 211})},
        {"Option17", "", "rptRestControl_K.rpt", "Multi Payment Receive (Tolvex Bar)", "forDate", "itemid",
         numbers({208})},
        {"Option13", "", "rptDailyExeMealsSum.rpt", nullptr, "forTitle", nullptr, {}},
        {"Option14", "", "rptDailyExeMealsSt.rpt", nullptr, "forTitle", nullptr, {}},
        {"Option15", "", "rptRestCollection_K.rpt", nullptr, "fordate", nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.meal);
        // Kept from the last meal when the case names none, so Option17 runs with SNACKS selected
        // and still has to find the buffet bill 208.
        if (*c.meal)
            in.lists["cboTime"] = c.meal;
        const report::ReportRequest r = request(c.option);
        EXPECT_EQ(r.templateName, c.templ);
        EXPECT_EQ(report::formulaValue(r.formulas, "forReportName"), c.name ? c.name : "");
        EXPECT_EQ(report::formulaValue(r.formulas, QString::fromLatin1(c.titled)),
                  QString::fromLatin1(c.titled) == QLatin1String("fordate") ? "REPORT FROM 01-MAR-2024  TO  03-MAR-2024"
                                                                            : "From 01-Mar-2024 To 03-Mar-2024");
        if (c.column) {
            EXPECT_EQ(rows(r, {QString::fromLatin1(c.column)}), c.rows);
        }
    }
    const RecordSet para = database().query("SELECT Fdate, Ldate FROM ParaDate");
    ASSERT_EQ(para.rowCount(), 1);
    EXPECT_EQ(para.date("Fdate"), d1);
    EXPECT_EQ(para.date("Ldate"), d3);

    // The old statement: the reporting day's revenue bills, the conference
    // code left out.
    in.day = d1;
    const report::ReportRequest old = request("Option18");
    EXPECT_EQ(old.templateName, "rptRestControl_K_old.rpt");
    EXPECT_EQ(report::formulaValue(old.formulas, "forDate"), "01-Mar-2024");
    EXPECT_EQ(report::formulaValue(old.formulas, "forReportName"), "DAILY All REVENUE STATEMENT (Tolvex Bar)");
    // Day d1 holds 201, 202, 207 and 212. Bill 207 drops out; 212, on credit, shows that the
    // statement is not limited to bills paid on the spot.
    EXPECT_EQ(rows(old, {"itemid"}), numbers({201, 202, 212}));

    // The individual item report: the revenue set of seven modes, or Void alone.
    struct ItemCase {
        const char* button;
        const char* item;
        const char* restName;
        QStringList payModes;
    } const items[] = {
        {"OptItemWiseRev", "ALL", "",
         {"Bank Cheque", "Cash", "Credit", "Credit Card", "M-Banking", "Multi Payment", "Room Transfer"}},
        {"OptItemWiseVoid", "Chicken Curry", "Void", {"Void"}},
    };
    // For the revenue modes the name formula stays empty, while a single unpaid mode is named. The
    // stored list is compared in the database's order, so the expected modes are written
    // alphabetically.
    for (const ItemCase& c : items) {
        SCOPED_TRACE(c.button);
        in.payModeButton = c.button;
        in.lists["cboItemName"] = c.item;
        const report::ReportRequest r = request("Option11");
        EXPECT_EQ(r.templateName, "rptRestDateWiseSlae_K.rpt");
        EXPECT_EQ(report::formulaValue(r.formulas, "forRestName"), c.restName);
        EXPECT_EQ(report::formulaValue(r.formulas, "forTitle"), "From 01-Mar-2024 To 03-Mar-2024");
        EXPECT_EQ(payModeList(), c.payModes);
        EXPECT_FALSE(r.selection.contains("Chicken")) << r.selection.toStdString();
    }
}

// The bar's other options over its own bills: the item-wise sales report's
// pay-mode sets on the bar's templates, its footer summing the bills of the
// set (house use by the bills' own totals); the day's revenue statement;
// the menu print of the bar's items; the order lines of the bar's outlet;
// the hidden sales summary on its template.
TEST_F(RestReportOptions, TheBarsItemWiseRevenueAndSummaryOptions)
{
    reportDesk = &test::outletOf("bar");
    // All the bills of this test sell this one item, so the differences between the cases come
    // from the pay modes and not from the menu. It has to be added before settle() looks it up.
    addItem("K0001", "Whisky Sour", 350, "Hard Drink", "BEVERAGE", "BAR", "BAR");
    settle(201, d1, "Cash", "SBA01", {{"K0001", 1, 600}});
    settle(202, d1, "Credit Card", "SLA01", {{"K0001", 1, 400}});
    settle(203, d2, "Void", "SDA01", {{"K0001", 1, 400}});
    settle(204, d2, "House Use", "SSA01", {{"K0001", 1, 100}});
    // Bill 204 costs 100. With 150 in its header the house use footer shows which column it reads,
    // while the footer of all modes counts the bill at 100: 600 + 400 + 400 + 100 + 100 = 1600.
    database().exec("UPDATE tblDiscountK SET ttotal = 150 WHERE kotno = 204");
    settle(205, d3, "Complimentary", "SLA01", {{"K0001", 1, 100}});
    settle(206, d4, "Cash", "SBA01", {{"K0001", 1, 600}});
    // settle() stamped the lines 'Restaurant'. The report of the order lines looks for the bar's
    // outlet and would not find them under that name.
    database().exec("UPDATE salesK SET outlet = 'BAR'");
    struct Case {
        const char* button;
        const char* food;
        const char* templ;
        QStringList payModes;
        const char* name;   // forRestName; null: not handed over
        const char* grand;  // forGrandTot; null: no footer
    };
    const QStringList revenue = {"Bank Cheque", "Cash", "Credit", "Credit Card", "M-Banking", "Multi Payment",
                                 "Room Transfer"};
    // The revenue footer is 600 + 400 = 1000, even with FOOD chosen for an item that is a
    // beverage, because the food type does not count with this tick. BEVERAGE with the tick for
    // all modes goes to the other template, with the seven modes and no footer.
    const Case cases[] = {
        {"OptItemWiseRev", "FOOD", "rptRestItemWiseSlaeNew_K.rpt", revenue, "Revenue Report", "1,000.00"},
        {"OptItemWiseAll", "ALL", "rptRestItemWiseSlaeNew_K.rpt",
         sorted(revenue + QStringList{"Complimentary", "House Use", "Void"}), "All Payment Mode", "1,600.00"},
        {"OptItemWiseAll", "BEVERAGE", "rptRestItemWiseSlaeNew_K_FB.rpt", revenue, nullptr, nullptr},
        {"OptItemWiseVoid", "ALL", "rptRestItemWiseSlaeNew_K.rpt", {"Void"}, "Void", "400.00"},
        {"OptItemWiseHU", "ALL", "rptRestItemWiseSlaeNew_K.rpt", {"House Use"}, "House Use", "150.00"},
        {"OptItemWiseCompl", "ALL", "rptRestItemWiseSlaeNew_K.rpt", {"Complimentary"}, "Complimentary", "100.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.food);
        in.payModeButton = c.button;
        in.lists["cboFoodBeverage"] = c.food;
        const report::ReportRequest r = request("Option8");
        EXPECT_EQ(r.templateName, c.templ);
        EXPECT_EQ(sorted(payModeList()), c.payModes);
        EXPECT_EQ(report::formulaValue(r.formulas, "forTitle"), "From 01-Mar-2024 To 03-Mar-2024");
        // The flags keep "not handed over" apart from "handed over empty", which the returned
        // strings cannot do.
        bool named = false, footed = false;
        const QString name = report::formulaValue(r.formulas, "forRestName", &named);
        const QString grand = report::formulaValue(r.formulas, "forGrandTot", &footed);
        EXPECT_EQ(named, c.name != nullptr);
        EXPECT_EQ(footed, c.grand != nullptr);
        if (c.name) {
            EXPECT_EQ(name, c.name);
        }
        if (c.grand) {
            EXPECT_EQ(grand, c.grand);
        }
        // Called for the layout alone: with no columns named the returned rows are empty strings,
        // but the selection has been run and the template laid out over it.
        rows(r, {});
    }

    in.day = d1;
    const report::ReportRequest day = request("OptionRestAll");
    EXPECT_EQ(day.templateName, "rptRestControl_K.rpt");
    EXPECT_EQ(report::formulaValue(day.formulas, "forDate"), "01-Mar-2024");
    EXPECT_EQ(report::formulaValue(day.formulas, "forReportName"), "DAILY All REVENUE STATEMENT (Tolvex Bar)");
    EXPECT_EQ(rows(day, {"itemid"}), numbers({201, 202}));

    const report::ReportRequest menu = request("OptionMenuReport");
    EXPECT_EQ(menu.templateName, "rptRestMenu.rpt");
    EXPECT_EQ(report::formulaValue(menu.formulas, "forRestName"), "Tolvex Bar Menu");
    EXPECT_EQ(rows(menu, {"repname"}), QStringList{"Whisky Sour"});

    const report::ReportRequest lines = request("OptItemWiseInventory");
    EXPECT_EQ(lines.templateName, "rptDtoDRestItemWiseSales.rpt");
    EXPECT_EQ(report::formulaValue(lines.formulas, "forReportName"), "Bar");
    EXPECT_EQ(rows(lines, {"Kotno"}), numbers({201, 202, 203, 204, 205}));

    const report::ReportRequest summary = request("OptionRestSales");
    EXPECT_EQ(summary.templateName, "rptRestaurantSalesSummary_B.rpt");
    EXPECT_EQ(report::formulaValue(summary.formulas, "forDate"), "From 01-Mar-2024 To 03-Mar-2024");
    EXPECT_EQ(report::formulaValue(summary.formulas, "forCash"), "600.00");
    EXPECT_EQ(report::formulaValue(summary.formulas, "forCreditCard"), "400.00");
    // Complimentary, house use and void together: 100 + 100 + 400 = 600. House use enters at its
    // price here and not at the 150 of its header.
    EXPECT_EQ(report::formulaValue(summary.formulas, "forComHuVo"), "600.00");
}

// Fine dining's item-wise sales report and sales summary over its own views
// (bills 101 to 110 beside the main restaurant's 1 to 11, which none of them
// counts), each figure worked out by hand: the revenue footer over the bills
// of the seven revenue modes, every mode's with the caption-less tick, the
// house use's grand total its bills' own total (999), a food type on its own
// template with no footer and the seven modes; the summary's ten whole
// figures, the tips in the total sale alone; the inventory listing its kept
// order lines of the period under its own name.
TEST_F(RestReportOptions, FineDiningsItemWiseAndSummaryFiguresAreItsOwnBillsWorkedByHand)
{
    reportDesk = &test::outletOf("finedining");
    // 101: 1200 + 150 (a cancelled 400 aside), 10 off, 135 and 202.40; 102: 600, 60 and 90, tips 20.
    settle(101, d1, "Cash", "SBA01", {{"F0001", 2, 600}, {"B0001", 1, 150}, {"F0002", 1, 400, true}}, 10, 135, 202.4_tk);
    settle(102, d1, "Credit Card", "SLA01", {{"F0001", 1, 600}}, 0, 60, 90);
    settle(103, d2, "Void", "SDA01", {{"F0002", 1, 400}});
    settle(104, d2, "House Use", "SSA01", {{"F0002", 2, 400}});
    database().exec("UPDATE tbldiscountR SET ttotal = 999 WHERE kotno = 104");
    settle(105, d3, "Complimentary", "SSA01", {{"C0001", 1, 100}});
    settle(106, d4, "Cash", "SBA01", {{"F0001", 1, 600}});  // after the period
    settle(107, d1, "Staff Sales", "SBA01", {{"R0001", 3, 30}});
    settle(109, d2, "Credit", "SBA01", {{"B0001", 2, 150}});
    settle(110, d3, "Room Transfer", "SLA01", {{"F0002", 1, 400}, {"C0001", 1, 100}});
    database().exec("INSERT INTO AllResDiscountR(kotno, Food, Beverage, Tips, Promotion) VALUES(102, 0, 0, 20, 0)");
    // With all modes the footer adds the three unpaid bills at their price: 2740 + 400 + 800 + 100
    // = 4040, and 487.40 on top gives 4527.40. The 999 of bill 104 shows up in the house use case
    // alone.
    const struct {
        const char* button;
        const char* food;
        const char* templ;
        int payModes;
        const char* name;  // forRestName; null: no footer at all
        const char *afterDiscount, *grand;
        QStringList rows;  // kitchen|item|quantity
    } cases[] = {
        // 1340 + 600 + 300 + 500 after 10 off; 195 and 292.40 on top.
        {"OptItemWiseRev", "FOOD", "rptRestItemWiseSlaeNew_R.rpt", 7, "Revenue Report", "2,740.00", "3,227.40",
         {"Continental|Chef's Special|1", "Soft Drink|Lemon Juice|3", "Thai|Chicken Curry|3", "Thai|Fried Rice|1"}},
        {"OptItemWiseAll", "ALL", "rptRestItemWiseSlaeNew_R.rpt", 10, "All Payment Mode", "4,040.00", "4,527.40",
         {"Continental|Chef's Special|2", "Soft Drink|Lemon Juice|3", "Thai|Chicken Curry|3", "Thai|Fried Rice|4"}},
        {"OptItemWiseAll", "FOOD", "rptRestItemWiseSlaeNew_RBF.rpt", 7, nullptr, nullptr, nullptr,
         {"Continental|Chef's Special|1", "Thai|Chicken Curry|3", "Thai|Fried Rice|1"}},
        {"OptItemWiseVoid", "ALL", "rptRestItemWiseSlaeNew_R.rpt", 1, "Void", "400.00", "400.00", {"Thai|Fried Rice|1"}},
        {"OptItemWiseHU", "ALL", "rptRestItemWiseSlaeNew_R.rpt", 1, "House Use", "800.00", "999.00",
         {"Thai|Fried Rice|2"}},
        {"OptItemWiseCompl", "ALL", "rptRestItemWiseSlaeNew_R.rpt", 1, "Complimentary", "100.00", "100.00",
         {"Continental|Chef's Special|1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.food);
        in.payModeButton = c.button;
        in.lists["cboFoodBeverage"] = c.food;
        const report::ReportRequest r = request("Option8");
        EXPECT_EQ(r.templateName, c.templ);
        EXPECT_EQ(payModeList().size(), c.payModes);
        // Staff sales belong to neither the seven revenue modes nor the ten of all modes, so the
        // 90 of bill 107 is missing from every footer here, although the sales summary below
        // counts it.
        EXPECT_EQ(payModeList().contains("Staff Sales"), false);
        bool footer = false;
        report::formulaValue(r.formulas, "forGrandTot", &footer);
        ASSERT_EQ(footer, c.name != nullptr);
        if (c.name) {
            EXPECT_EQ(report::formulaValue(r.formulas, "forRestName"), c.name);
            EXPECT_EQ(report::formulaValue(r.formulas, "forAftDis"), c.afterDiscount);
            EXPECT_EQ(report::formulaValue(r.formulas, "forGrandTot"), c.grand);
        }
        EXPECT_EQ(rows(r, {"Type", "Name", "Qty"}), c.rows);
    }

    const report::ReportRequest summary = request("OptionRestSales");
    // Net sale is 1340 + 600 + 90 + 300 + 500 = 2830, which is the item report's 2740 plus the
    // staff sales. Adding 195, 292.40 and the 20 of tips gives 3337.40, shown as a whole amount.
    const std::pair<const char*, const char*> figures[] = {
        {"forTotalSale", "3,337.00"},  // 1677.40 + 770 (its tips) + 90 + 300 + 500
        {"forNetSale", "2,830.00"},    {"forService", "195.00"},    {"forVAT", "292.00"},
        {"forComHuVo", "1,300.00"},    {"forCash", "1,677.00"},     {"forCreditCard", "750.00"},
        {"forCompany", "300.00"},      {"forGuestLedger", "500.00"}, {"forTips", "20.00"},
    };
    for (const auto& [name, value] : figures)
        EXPECT_EQ(report::formulaValue(summary.formulas, name), value) << name;

    const report::ReportRequest inventory = request("OptItemWiseInventory");
    EXPECT_EQ(inventory.templateName, "rptDtoDRestItemWiseSales_R.rpt");
    EXPECT_EQ(report::formulaValue(inventory.formulas, "forReportName"), "Restaurant Sales (Velmor)");
    // One entry for each kept order line, by day and then bill: 101 and 110 have two lines each
    // and stand twice. A third 101 would mean that the cancelled line had been let through.
    EXPECT_EQ(rows(inventory, {"Kotno"}), numbers({101, 101, 102, 107, 103, 104, 109, 105, 110, 110}));
}

// Fine dining's individual item-wise report over its own lines (the main
// restaurant's bills 1 to 11 stand beside them): its own template, the
// pay-mode set of the choice, the item box counting for the revenue modes
// alone, the quantities of each day worked by hand.
TEST_F(RestReportOptions, FineDiningsIndividualItemReportListsItsOwnLinesByTheChoice)
{
    reportDesk = &test::outletOf("finedining");
    // Two Chicken Curry here and one on bill 102 make the 3 expected for d1. The cancelled Fried
    // Rice must not add a row to that day.
    settle(101, d1, "Cash", "SBA01", {{"F0001", 2, 600}, {"B0001", 1, 150}, {"F0002", 1, 400, true}});
    settle(102, d1, "Credit Card", "SLA01", {{"F0001", 1, 600}});
    settle(103, d2, "Void", "SDA01", {{"F0002", 1, 400}});
    settle(104, d2, "House Use", "SSA01", {{"F0002", 2, 400}});
    settle(105, d3, "Complimentary", "SSA01", {{"C0001", 1, 100}});
    settle(106, d4, "Cash", "SBA01", {{"F0001", 1, 600}});  // after the period
    settle(107, d1, "Staff Sales", "SBA01", {{"R0001", 3, 30}});
    settle(109, d2, "Credit", "SBA01", {{"B0001", 2, 150}});
    settle(110, d3, "Room Transfer", "SLA01", {{"F0002", 1, 400}, {"C0001", 1, 100}});
    const QStringList revenue = sorted({"Cash", "Credit Card", "Credit", "M-Banking", "Bank Cheque", "Room Transfer",
                                        "Multi Payment"});
    const struct {
        const char* button;
        const char* item;
        QStringList payModes;
        const char* name;
        QStringList rows;  // day|item|quantity
    } cases[] = {
        {"OptItemWiseRev", "ALL", revenue, "",
         {"03-01|Chicken Curry|3", "03-01|Lemon Juice|1", "03-02|Lemon Juice|2", "03-03|Chef's Special|1",
          "03-03|Fried Rice|1"}},
        {"OptItemWiseRev", "Lemon Juice", revenue, "", {"03-01|Lemon Juice|1", "03-02|Lemon Juice|2"}},
        {"OptItemWiseAll", "Chef's Special", revenue, "", {"03-03|Chef's Special|1"}},
        {"OptItemWiseVoid", "Lemon Juice", {"Void"}, "Void", {"03-02|Fried Rice|1"}},
        {"OptItemWiseHU", "ALL", {"House Use"}, "House Use", {"03-02|Fried Rice|2"}},
        {"OptItemWiseCompl", "Lemon Juice", {"Complimentary"}, "Complimentary", {"03-03|Chef's Special|1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.item);
        // The item is set for every case, also where it should have no effect: with Void and
        // "Lemon Juice" the report must still list Fried Rice, the item of bill 103.
        in.payModeButton = c.button;
        in.lists["cboItemName"] = c.item;
        const report::ReportRequest r = request("Option11");
        EXPECT_EQ(r.templateName, "rptRestDateWiseSlae_R.rpt");
        EXPECT_EQ(payModeList(), c.payModes);
        EXPECT_EQ(report::formulaValue(r.formulas, "forRestName"), c.name);
        EXPECT_EQ(report::formulaValue(r.formulas, "forTitle"), "From 01-Mar-2024 To 03-Mar-2024");
        EXPECT_EQ(rows(r, {"sDate", "Name", "Qty"}), c.rows);
    }
}

// The bakery's item-wise, posting-view, summary, inventory and menu options
// over its own bills, each figure worked by hand: the item-wise sales
// report's pay-mode sets on the bakery's templates, the footer summing the
// set's bills (revenue after discount from what they received, house use by
// the bills' own totals); the revenue report's "Pesk01" rows, the control
// chart's every bill, the day's statement without the three unpaid modes
// and the hall's rent; the ten summary figures; the lines of the outlet
// "Bakery"; its menu.
TEST_F(RestReportOptions, TheBakerysItemWiseRevenueSummaryAndMenuOptions)
{
    reportDesk = &test::outletOf("bakery");
    // The two items are added in reverse alphabetical order, so the menu print at the end, Bun
    // before Croissant, proves that the report sorts them.
    addItem("BK001", "Croissant", 80, "Continental", "FOOD", "Bakery", "Bar-B-Q");
    addItem("BK002", "Bun", 40, "Continental", "FOOD", "Bakery", "Bar-B-Q");
    // Price 1200 - 10 = 1190, and with 120 service and 198 VAT the bill received 1508. The gap
    // between 1190 and 1508 is what tells the two kinds of footer apart.
    settle(301, d1, "Cash", "SBA02", {{"F0001", 2, 600}}, 10, 120, 198);
    settle(302, d1, "Credit Card", "SLA03", {{"F0001", 1, 600}}, 0, 60, 90);
    settle(303, d2, "Void", "SDA01", {{"F0002", 1, 400}});
    settle(304, d2, "House Use", "SSA04", {{"F0002", 2, 400}});
    // The bill's price is 800; the different header total marks where the house use report takes
    // its grand total from.
    database().exec("UPDATE tblDiscountB SET ttotal = 999 WHERE kotno = 304");
    settle(305, d3, "Complimentary", "SSA01", {{"C0001", 1, 100}});
    settle(306, d4, "Cash", "Pesk01", {{"F0001", 1, 600}});
    // A cash bill on d1 under the hall's code. Its pay mode counts as revenue, so its absence from
    // the day's statement can come from the service code alone.
    settle(307, d1, "Cash", "JSC01", {{"B0001", 1, 150}});
    settle(308, d3, "Multi Payment", "Pesk01", {{"ZA001", 1, 135}});
    settle(309, d2, "M-Banking", "SBA04", {{"B0001", 2, 150}});
    settle(310, d3, "Room Transfer", "SLA01", {{"F0002", 1, 400}, {"C0001", 1, 100}}, 0, 50, 83);
    settle(311, d2, "Entertainment", "SDA02", {{"S0001", 1, 50}});
    settle(312, d2, "Staff Sales", "SDA03", {{"S0001", 1, 50}});
    database().exec("INSERT INTO AllResDiscountB(kotno, Food, Beverage, Tips, Promotion) VALUES(302, 0, 0, 20, 0)");
    // The inventory option selects the lines by outlet, and settle() wrote 'Restaurant' into them.
    database().exec("UPDATE salesB SET outlet = 'Bakery'");

    const QStringList revenue = {"Bank Cheque", "Cash", "Credit", "Credit Card", "M-Banking", "Multi Payment",
                                 "Room Transfer"};
    struct Case {
        const char* button;
        const char* food;
        const char* templ;
        QStringList payModes;
        const char* name;   // forRestName; null: not handed over
        // forTotDis, forAftDis, forService, forVAT, forGrandTot; empty: no footer
        QStringList footer;
    };
    // Revenue after discount adds what the bills received: 1508 + 750 + 150 + 135 + 300 + 633 =
    // 3476, the same as its grand total. With all modes the prices are added: 2875 for the revenue
    // bills and 1300 for the unpaid ones make 4175, and 230 service with 371 VAT gives 4776.
    const Case cases[] = {
        {"OptItemWiseRev", "FOOD", "rptRestItemWiseSlaeNew_B.rpt", revenue, "Revenue Report",
         {"10.00", "3,476.00", "230.00", "371.00", "3,476.00"}},
        {"OptItemWiseAll", "ALL", "rptRestItemWiseSlaeNew_B.rpt",
         sorted(revenue + QStringList{"Complimentary", "House Use", "Void"}), "All Payment Mode",
         {"10.00", "4,175.00", "230.00", "371.00", "4,776.00"}},
        {"OptItemWiseAll", "FOOD", "rptRestItemWiseSlaeNew_B_BF.rpt", revenue, nullptr, {}},
        {"OptItemWiseVoid", "ALL", "rptRestItemWiseSlaeNew_B.rpt", {"Void"}, "Void",
         {"0.00", "400.00", "0.00", "0.00", "400.00"}},
        {"OptItemWiseHU", "ALL", "rptRestItemWiseSlaeNew_B.rpt", {"House Use"}, "House Use",
         {"0.00", "800.00", "0.00", "0.00", "999.00"}},
        {"OptItemWiseCompl", "ALL", "rptRestItemWiseSlaeNew_B.rpt", {"Complimentary"}, "Complimentary",
         {"0.00", "100.00", "0.00", "0.00", "100.00"}},
    };
    const char* footerNames[] = {"forTotDis", "forAftDis", "forService", "forVAT", "forGrandTot"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.food);
        in.payModeButton = c.button;
        in.lists["cboFoodBeverage"] = c.food;
        const report::ReportRequest r = request("Option8");
        EXPECT_EQ(r.templateName, c.templ);
        EXPECT_EQ(sorted(payModeList()), c.payModes);
        EXPECT_EQ(report::formulaValue(r.formulas, "forTitle"), "From 01-Mar-2024 To 03-Mar-2024");
        bool named = false;
        const QString name = report::formulaValue(r.formulas, "forRestName", &named);
        EXPECT_EQ(named, c.name != nullptr);
        if (c.name) {
            EXPECT_EQ(name, c.name);
        }
        // Checks the five footer formulas as one group: either all of them are handed over or none
        // is.
        for (int i = 0; i < 5; ++i) {
            bool given = false;
            const QString v = report::formulaValue(r.formulas, footerNames[i], &given);
            EXPECT_EQ(given, !c.footer.isEmpty()) << footerNames[i];
            if (!c.footer.isEmpty()) {
                EXPECT_EQ(v, c.footer[i]) << footerNames[i];
            }
        }
        EXPECT_TRUE(r.selection.contains("vwItemWiseSales_B")) << r.selection.toStdString();
        rows(r, {});
    }

    // The individual report: the revenue modes with an empty name, the
    // item box's item alone; an unpaid mode by its name.
    in.payModeButton = "OptItemWiseRev";
    // No bill here sells a Bun, so the selection finds nothing and the template is laid out over
    // an empty result.
    in.lists["cboItemName"] = "Bun";
    report::ReportRequest each = request("Option11");
    EXPECT_EQ(each.templateName, "rptRestDateWiseSlae_B.rpt");
    bool named = false;
    EXPECT_EQ(report::formulaValue(each.formulas, "forRestName", &named), "");
    // An empty name is expected to be handed over, not left out; the comparison above would pass
    // in either case.
    EXPECT_TRUE(named);
    EXPECT_EQ(sorted(payModeList()), revenue);
    EXPECT_TRUE(each.selection.contains("vwItemWiseSalesDetails_B")) << each.selection.toStdString();
    rows(each, {});
    in.payModeButton = "OptItemWiseVoid";
    // The item box still says "Bun". The unpaid mode disregards it and hands over its own name.
    each = request("Option11");
    EXPECT_EQ(report::formulaValue(each.formulas, "forRestName"), "Void");
    EXPECT_EQ(payModeList(), QStringList{"Void"});
    in.lists["cboItemName"] = "ALL";

    const report::ReportRequest revenueReport = request("OptionResRevenue");
    EXPECT_EQ(revenueReport.templateName, "rptRestaurantRevenueB.rpt");
    EXPECT_EQ(report::formulaValue(revenueReport.formulas, "forDate"), "From 01-Mar-2024 To 03-Mar-2024");
    // Two bills carry Pesk01, and 306 is dated after the period, which leaves 308.
    EXPECT_EQ(rows(revenueReport, {"itemid"}), numbers({308}));

    const report::ReportRequest chart = request("OptionRestControl");
    EXPECT_EQ(chart.templateName, "rptRestControl_B.rpt");
    EXPECT_EQ(report::formulaValue(chart.formulas, "forDate"), "From 01-Mar-2024 To 03-Mar-2024");
    EXPECT_EQ(report::formulaValue(chart.formulas, "forReportName"), "Date To Date Control Chart (Bakery)");
    // Ordered by bill number: 305 of d3 stands before 307 of d1. The hall's bill and the unpaid
    // ones are included, and 306 is left out by its date.
    EXPECT_EQ(rows(chart, {"itemid"}), numbers({301, 302, 303, 304, 305, 307, 308, 309, 310, 311, 312}));

    in.day = d1;
    const report::ReportRequest day = request("OptionRestAll");
    EXPECT_EQ(day.templateName, "rptRestControl_B.rpt");
    EXPECT_EQ(report::formulaValue(day.formulas, "forDate"), "01-Mar-2024");
    EXPECT_EQ(report::formulaValue(day.formulas, "forReportName"), "Bakery Daily All Revenue Statement");
    EXPECT_EQ(rows(day, {"itemid"}), numbers({301, 302}));

    const report::ReportRequest summary = request("OptionRestSales");
    EXPECT_EQ(summary.templateName, "rptRestaurantSalesSummary_B.rpt");
    EXPECT_EQ(report::formulaValue(summary.formulas, "forDate"), "From 01-Mar-2024 To 03-Mar-2024");
    // Net sale is 2875 + 50 entertainment + 50 staff sales = 2975; with 230, 371 and 20 of tips
    // the total is 3596. Cash is 1508 + 150 = 1658, and the guest ledger takes the room transfer
    // with its service and VAT, 500 + 50 + 83 = 633. The M-Banking bill is not a company payment,
    // so that figure stays at zero.
    const std::pair<const char*, const char*> figures[] = {
        {"forTotalSale", "3,596.00"}, {"forNetSale", "2,975.00"}, {"forService", "230.00"},
        {"forVAT", "371.00"},         {"forComHuVo", "1,300.00"}, {"forCash", "1,658.00"},
        {"forCreditCard", "750.00"},  {"forCompany", "0.00"},     {"forGuestLedger", "633.00"},
        {"forTips", "20.00"}};
    for (const auto& [formula, value] : figures)
        EXPECT_EQ(report::formulaValue(summary.formulas, QString::fromLatin1(formula)), QString::fromLatin1(value))
            << formula;

    const report::ReportRequest lines = request("OptItemWiseInventory");
    EXPECT_EQ(lines.templateName, "rptDtoDRestItemWiseSales.rpt");
    EXPECT_EQ(report::formulaValue(lines.formulas, "forReportName"), "Restaurant Sales (Vantor)");
    EXPECT_EQ(report::formulaValue(lines.formulas, "forTitle"), "From 01-Mar-2024 To 03-Mar-2024");
    // Here the day comes first, unlike in the control chart: 307 of d1 stands before 303 of d2.
    // Bill 310 has two lines and so two entries.
    EXPECT_EQ(rows(lines, {"Kotno"}), numbers({301, 302, 307, 303, 304, 309, 311, 312, 305, 308, 310, 310}));

    const report::ReportRequest menu = request("OptionMenuReport");
    EXPECT_EQ(menu.templateName, "rptRestMenu.rpt");
    EXPECT_EQ(report::formulaValue(menu.formulas, "forRestName"), "Bakery Menu");
    EXPECT_EQ(rows(menu, {"repname"}), (QStringList{"Bun", "Croissant"}));
}

// A pay mode stored in other letters is the same pay mode on every desk and
// both databases: a desk's bill and posting views carry it in a column of
// their own, which SQLite compared by letter case where PostgreSQL did not.
TEST_F(RestReportOptions, APayModeInOtherLettersIsTheSamePayModeOnEveryDesk)
{
    for (const char* deskName : {"restaurant", "bakery", "finedining", "bar", "poolbar"}) {
        SCOPED_TRACE(deskName);
        reportDesk = QByteArray(deskName) == "restaurant" ? &restaurant() : &test::outletOf(deskName);
        for (const char* t : {"bills", "lines", "headers"}) {
            const QString table = QByteArray(t) == "bills"   ? desk().bills.settledTable
                                  : QByteArray(t) == "lines" ? desk().orders.linesTable
                                                             : desk().bills.headerTable;
            // Empties the numbers from 201 up in the desk's three tables before they are settled
            // again, so that a desk starts with a single copy of these bills.
            database().exec(QStringLiteral("DELETE FROM %1 WHERE kotno >= 201").arg(table));
        }
        // The four bills carry their modes in upper or lower case, while the options ask for Cash,
        // Void and House Use. An exact comparison would not match them.
        settle(201, d1, "CASH", "SBA01", {{"F0001", 1, 600}});
        settle(202, d1, "void", "SDA01", {{"F0002", 1, 400}});
        settle(203, d2, "house use", "SLA01", {{"B0001", 1, 150}});
        settle(204, d2, "MULTI PAYMENT", "SBF01", {{"ZA001", 1, 135}});
        // Drops the numbers below 201, because on the main restaurant the lists also hold the
        // bills of prepare(). The same expected numbers then fit every desk of the loop.
        const auto ours = [](const QStringList& l) {
            QStringList out;
            for (const QString& s : l)
                if (s.toInt() >= 201)
                    out << s;
            return out;
        };
        EXPECT_EQ(ours(bills("Option3")), numbers({201}));
        EXPECT_EQ(ours(bills("Option7")), numbers({202}));
        EXPECT_EQ(ours(bills("Option2")), numbers({203}));
        // The revenue list has to recognise the modes it leaves out as well: "void" and "house
        // use" must drop 202 and 203 although they are not spelled as Void and House Use.
        EXPECT_EQ(ours(bills("Option12")), numbers({201, 204}));
    }
}
