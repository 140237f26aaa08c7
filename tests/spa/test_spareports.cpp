// The SPA reports: each option's template, formulas and rows over a small
// day of bills of every pay mode, the item-wise report's workstation rows,
// the one-day report, and the duplicate of a settled bill.

#include "spafixture.h"

#include "reportengine/reportschema.h"
#include "spa/spareports.h"

using namespace hotel;
using namespace hotel::spa;

// Builds report requests with spaReport and duplicateBill, runs the query each one carries against
// a seeded database and compares template, formulas and rows. prepare() numbers the bills 1 to 6
// in the order of its pay mode list, so an expected list such as 1, 2, 5 reads as Cash, Credit
// Card, Room Transfer. input() supplies the range, the reporting date and the item ALL, and a test
// changes just the part it is about. column() turns one result column into text in row order, so
// the comparisons check the order of rows as well as their content.
class SpaReports : public SpaTest {
protected:
    // Six settled bills of the business date, one per pay mode, each written
    // as the settlement leaves it (a settled row, a header, its lines).
    void prepare() override
    {
        SpaTest::prepare();
        // The position here fixes the bill number used by the expectations below: Cash 1, Credit
        // Card 2, Complimentary 3, Void 4, Room Transfer 5, House Use 6. Reordering or inserting a
        // mode shifts those expected lists.
        const char* modes[] = {"Cash", "Credit Card", "Complimentary", "Void", "Room Transfer", "House Use"};
        qint64 no = 1;
        for (const char* mode : modes) {
            database().exec("INSERT INTO billSPA(tableno, Roomno, chargeto, date, kotno, totalprice, amount, paymode, "
                            "time, scode) VALUES('101', 0, '0', ?, ?, 1000, 1265, ?, '10:30', 'JSS04')",
                            {day(), no, QString::fromLatin1(mode)});
            // The header's 1100 and tax of 165 add up to the 1265 stored as the bill's amount. The
            // duplicate bill's expected figures are these literals, so a change here must be
            // carried over there.
            database().exec("INSERT INTO tblDiscountSPA(date, tableno, kotno, drate, damount, totalcost, service, tax, "
                            "ttotal, serp, taxp, KotMain) VALUES(?, '101', ?, 10, 100, 1100, 100, 165, 1265, '10', "
                            "'15', '7')",
                            {day(), no});
            database().exec("INSERT INTO salesSPA(itemcode, kotno, itemname, quentity, unitprice, totalprice, date, "
                            "tableno, cancel, paid, closer, staffno, LineId) VALUES('S01', ?, 'Deep Tissue', 1, 600, "
                            "600, ?, '101', 'N', 'Y', 'Y', 5, ?)",
                            {no, day(), no * 10});
            // Two juices at 190 make 380 a bill, against one massage at 600, so quantity and
            // amount differ between the items. LineId is ten times the bill, plus one for this
            // second line: bill 3 gets 30 and 31, and no two lines collide.
            database().exec("INSERT INTO salesSPA(itemcode, kotno, itemname, quentity, unitprice, totalprice, date, "
                            "tableno, cancel, paid, closer, staffno, LineId) VALUES('B01', ?, 'Orange Juice', 2, 190, "
                            "380, ?, '101', 'N', 'Y', 'Y', 5, ?)",
                            {no, day(), no * 10 + 1});
            ++no;
        }
        // Bill 1 gets two printed lines and bill 2 one, so a duplicate that failed to filter by
        // bill would show the third. "SPA Charge" stands in this table but not in salesSPA, which
        // tells the two sources apart.
        database().exec("INSERT INTO SalesSubSPA(itemcode, kotno, itemname, sin) VALUES('', 1, 'SPA Charge', 1), "
                        "('', 1, 'Deep Tissue', 2), ('', 2, 'Other bill', 1)");
    }
    static QDate day() { return QDate(2024, 3, 30); }
    ReportInput input() const { return {day(), day(), day(), QStringLiteral("ALL")}; }
    // Looks the column up in lower case first and then as written, because PostgreSQL folds
    // unquoted names to lower case while SQLite keeps their spelling. A query without rows gives
    // an empty list before the name is looked up, so an empty result says nothing about the
    // column.
    QStringList column(const report::ReportRequest& r, const char* name)
    {
        const RecordSet rs = database().query(r.selection, r.params);
        QStringList l;
        for (int i = 0; i < rs.rowCount(); ++i)
            l << variantText(rs.at(i, rs.columnIndex(QString::fromLatin1(name).toLower()) >= 0
                                          ? rs.columnIndex(QString::fromLatin1(name).toLower())
                                          : rs.columnIndex(QString::fromLatin1(name))));
        return l;
    }
};

TEST_F(SpaReports, EachBillOptionTakesItsPayModes)
{
    // An empty bill list is an expectation too: no seeded bill was paid by company or in several
    // modes. House Use has no option of its own here, so bill 6 turns up under All Sales alone.
    struct Case {
        const char* control;
        const char* templ;
        const char* name;
        QStringList bills;
    } const cases[] = {
        {"OptAllSales", "rptDtoDSPASales.rpt", "All Sales", {"1", "2", "3", "4", "5", "6"}},
        {"OptRevenue", "rptDtoDSPASales.rpt", "All Revenue", {"1", "2", "5"}},
        {"OptCash", "rptDtoDSPASalesCharge.rpt", "All Cash Receive", {"1"}},
        {"OptCreditCard", "rptDtoDSPASalesCharge.rpt", "All Credit Card", {"2"}},
        {"OptCompany", "rptDtoDSPASalesCharge.rpt", "All Company Payment", {}},
        {"OptRoomCredit", "rptDtoDSPASalesCharge.rpt", "All Room Transfer", {"5"}},
        {"OptComplimentary", "rptDtoDSPASalesCharge.rpt", "All Complimentary", {"3"}},
        {"OptVoid", "rptDtoDSPASalesCharge.rpt", "All Void", {"4"}},
        {"OptMultiPayment", "rptDtoDSPASalesCharge.rpt", "All Multi Payment Receive", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const report::ReportRequest r = spaReport(database(), QString::fromLatin1(c.control), input());
        EXPECT_EQ(r.templateName, QString::fromLatin1(c.templ));
        EXPECT_EQ(report::formulaValue(r.formulas, "forReportName"), QString::fromLatin1(c.name));
        EXPECT_EQ(report::formulaValue(r.formulas, "forTitle"), "From 30-Mar-2024 To 30-Mar-2024");
        EXPECT_EQ(column(r, "kotno"), c.bills);
    }
    // Another range holds none of them.
    ReportInput later = input();
    // Moves both ends to 31 March while the reporting date stays on the 30th, so the empty result
    // shows that the range is what selects the bills.
    later.first = later.last = day().addDays(1);
    EXPECT_TRUE(column(spaReport(database(), "OptAllSales", later), "kotno").isEmpty());
    // Only the room credit report and the menu print open on a single click.
    QStringList single;
    for (const ReportOption& o : spaReportOptions())
        if (o.singleClick)
            single << o.caption;
    // The nine controls in the table above and the four asked for in the later tests make 13. The
    // list of single-click captions is compared in the order of the options.
    EXPECT_EQ(spaReportOptions().size(), 13);
    EXPECT_EQ(single, (QStringList{"DATE TO DATE ROOM CREDIT REPORT", "MENU PRINT"}));
}

TEST_F(SpaReports, ABillReceivedInTwoPartsIsOneRow)
{
    // A second receipt for bill 1, in the same mode but at another time. The report has to add it
    // to the first, 1265 + 100 = 1365, and not list the bill twice.
    database().exec("INSERT INTO billSPA(tableno, Roomno, chargeto, date, kotno, totalprice, amount, paymode, time) "
                    "VALUES('101', 0, '0', ?, 1, 1000, 100, 'Cash', '11:00')",
                    {day()});
    const report::ReportRequest r = spaReport(database(), "OptCash", input());
    EXPECT_EQ(column(r, "kotno"), QStringList{"1"});
    EXPECT_EQ(column(r, "amount"), QStringList{"1365"});
}

TEST_F(SpaReports, ItemWiseReportsTakeTheRangeAndTheRevenuePayModes)
{
    const report::ReportRequest all = spaReport(database(), "OptItemWise", input());
    EXPECT_EQ(all.templateName, "rptDtoDSPAItemWiseSales.rpt");
    EXPECT_EQ(report::formulaValue(all.formulas, "forRestName"), "SPA Service (All Sales)");
    // Six bills of two lines each: the void, complimentary and house use bills count here, unlike
    // in the revenue report below.
    EXPECT_EQ(column(all, "itemcode").size(), 12);

    ReportInput in = input();
    const report::ReportRequest each = spaReport(database(), "OptionIndividualItem", in);
    EXPECT_EQ(each.templateName, "rptSPADateWiseSlae.rpt");
    EXPECT_EQ(report::formulaValue(each.formulas, "forRestName"), "Revenue Only");
    // This workstation's list: exactly the four revenue pay modes.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestPayMode WHERE fldWorkstation = ?", {database().workstation()}), 4);
    // The same count limited to the expected names. Together with the total of 4 above it rules
    // out a row with another pay mode; either check alone would let some wrong list pass.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestPayMode WHERE fldWorkstation = ? AND paymode IN "
                    "('Cash', 'Credit Card', 'Credit', 'Room Transfer')",
                    {database().workstation()}),
              4);
    EXPECT_EQ(column(each, "Name"), (QStringList{"Deep Tissue", "Orange Juice"}));
    // Cash, card and room transfer: three bills of each item.
    EXPECT_EQ(column(each, "Qty"), (QStringList{"3", "6"}));
    // Naming an item narrows the result to one row, whose amount is the line totals summed: 3 x
    // 380 = 1140.
    in.item = QStringLiteral("Orange Juice");
    EXPECT_EQ(column(spaReport(database(), "OptionIndividualItem", in), "Amount"), QStringList{"1140"});
    // The apostrophe would end a quoted SQL literal if the name were pasted in unescaped. No bill
    // holds this item, so the result is empty.
    in.item = QStringLiteral("O'Brien's Tea");
    EXPECT_TRUE(column(spaReport(database(), "OptionIndividualItem", in), "Name").isEmpty());
}

TEST_F(SpaReports, TheOneDayReportAndTheMenuPrint)
{
    ReportInput in = input();
    // The range is sent far from the bills while the reporting date keeps its value. A one-day
    // report that read the range would find nothing and print another date.
    in.first = in.last = QDate(2020, 1, 1);
    const report::ReportRequest r = spaReport(database(), "OptSPAAll", in);
    EXPECT_EQ(r.templateName, "rptSPA_Detail_All_Pesk_Multi.rpt");
    // Month first with slashes, unlike the day-month-name form the ranged reports use in their
    // title.
    EXPECT_EQ(report::formulaValue(r.formulas, "forDate"), "03/30/2024");
    // The reporting date alone: Void, Complimentary and House Use left out.
    EXPECT_EQ(column(r, "itemid"), (QStringList{"1", "2", "5"}));
    const report::ReportRequest menu = spaReport(database(), "OptMenuPrint", in);
    EXPECT_EQ(menu.templateName, "rptSPAMenu.rpt");
    // By service, then name: the gym's item before the SPA's.
    EXPECT_EQ(column(menu, "repid"), (QStringList{"G01", "F01", "S01", "M01", "B01"}));
    EXPECT_EQ(catalogueNames(database()).first(), "ALL");
    // The five menu items plus the leading ALL entry.
    EXPECT_EQ(catalogueNames(database()).size(), 6);
}

TEST_F(SpaReports, TheDuplicateBillShowsTheHeaderAndTheBillsLinesOnly)
{
    // The number is passed as text with blanks around it and must still find bill 1.
    const report::ReportRequest r = duplicateBill(database(), " 1 ");
    EXPECT_EQ(r.templateName, "rptSPA_Pesk.rpt");
    // Amounts come out with a thousands separator and two decimals, while the service and tax
    // rates keep their stored text, "10" and "15". forTotal is the header's 1100 and not the 1265
    // that was paid.
    struct Case {
        const char* formula;
        const char* value;
    } const cases[] = {
        {"forRestaurentName", "SPA Guest Bill"}, {"forGuestName", ""},      {"forTotal", "1,100.00"},
        {"forDiscount", "100.00"},               {"forServiceCharge", "10"}, {"forVat", "15"},
        {"forKotMain", "7"},                     {"forRoomService", "0"},   {"forTotalServiceCharge", "100.00"},
        {"forGovtTax", "165.00"},                {"forPromotion", "0"},     {"forPayMode", "Cash"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(report::formulaValue(r.formulas, QString::fromLatin1(c.formula)), QString::fromLatin1(c.value))
            << c.formula;
    EXPECT_EQ(column(r, "itemname"), (QStringList{"SPA Charge", "Deep Tissue"}));
    // A number without a bill and a text that is no number end the same way: the request can still
    // be read and queried, with blank formulas and no lines.
    for (const char* typed : {"99", "abc"}) {
        const report::ReportRequest none = duplicateBill(database(), QString::fromLatin1(typed));
        EXPECT_EQ(report::formulaValue(none.formulas, "forTotal"), "") << typed;
        EXPECT_EQ(report::formulaValue(none.formulas, "forPayMode"), "") << typed;
        EXPECT_TRUE(column(none, "itemname").isEmpty()) << typed;
    }
}

// A pay mode stored in other letters is the same pay mode on both databases:
// the bill views' pay mode is a column of their own, which SQLite compared by
// letter case where PostgreSQL did not.
TEST_F(SpaReports, APayModeInOtherLettersIsTheSamePayModeOnBothDatabases)
{
    // Respells one mode that counts as revenue and two that do not, so both directions are tested:
    // CASH must stay in, void and HOUSE USE must stay out.
    for (const auto& [bill, mode] : {std::pair{1, "CASH"}, std::pair{4, "void"}, std::pair{6, "HOUSE USE"}})
        database().exec("UPDATE billSPA SET paymode = ? WHERE kotno = ?", {QString::fromLatin1(mode), bill});
    // OptComplimentary serves as the control, since bill 3 keeps its spelling. With a comparison
    // by letter case, bill 1 would drop out of OptCash and bill 4 out of OptVoid.
    const struct {
        const char* control;
        QStringList bills;
    } cases[] = {
        {"OptRevenue", {"1", "2", "5"}}, {"OptCash", {"1"}}, {"OptVoid", {"4"}}, {"OptComplimentary", {"3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(column(spaReport(database(), QString::fromLatin1(c.control), input()), "kotno"), c.bills);
    }
    ReportInput in = input();
    in.first = in.last = QDate(2020, 1, 1);
    // The one-day report leaves out modes by name, so a missed match would show as the extra bills
    // 4 or 6.
    EXPECT_EQ(column(spaReport(database(), "OptSPAAll", in), "itemid"), (QStringList{"1", "2", "5"}));
}
