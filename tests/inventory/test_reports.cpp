// The stock report views and the requests of the inventory report window.

#include "inventoryfixture.h"

#include "desktop/reportlaunch.h"
#include "inventory/inventoryreports.h"
#include "inventory/receive.h"
#include "inventory/recipe.h"
#include "inventory/windows/frmmaterialinventoryreport.h"

#include <QDateEdit>
#include <QRadioButton>

using namespace hotel;
using namespace hotel::inventory;
using hotel::test::Inventory;

namespace {

// Checks what stockReport asks of the database by running its requests on a small fixed stock,
// then prints the same reports through their window. prepare() lays down one opening, one receipt,
// one recipe line and five order lines. run() builds a request, keeps it in last so that a test
// can look at its template, title and selection, and returns the rows. The period belongs to the
// workstation the request was built on, so the order in which requests are built and run matters.
class StockReports : public Inventory {
protected:
    void prepare() override
    {
        Inventory::prepare();
        openWhisky();
        // Receipt 0 asks for a new number. Two bottles of 750 ml at 1650 add 3300 in value and
        // 1500 ml.
        ASSERT_EQ(saveReceiveLine(database(), {0, "WHISKY", "2", "1650", "NIL"}, ctx()).kind, ReceiveResult::Saved);
        database().exec("INSERT INTO Menu(repid, repname) VALUES('C0001', 'WHISKY SOUR')");
        // 2.1 is the ledger's price once the receipt is in, the mean of 2 and 2.2, and 60 x 2.1 is
        // 126.
        addRecipeLine(database(), {"C0001", "WHISKY SOUR", "W001", "WHISKY", "60", "ML", "2.1", "126"});
        // Settled, open and cancelled order lines, in and out of the period.
        const char* sql = "INSERT INTO sales(itemcode, kotno, itemname, quentity, "
                          "date, closer, cancel) VALUES(?, ?, ?, ?, ?, ?, ?)";
        // Only the first two lines count in March, 2 + 1 = 3 dishes. The others differ by one
        // thing each, and any of them let through would change the sum.
        database().exec(sql, {"C0001", 1, "WHISKY SOUR", 2, QDate(2024, 3, 15), "Y", "N"});
        database().exec(sql, {"C0001", 2, "WHISKY SOUR", 1, QDate(2024, 3, 15), "Y", "N"});
        database().exec(sql, {"C0001", 3, "WHISKY SOUR", 5, QDate(2024, 3, 15), "N", "N"});
        database().exec(sql, {"C0001", 4, "WHISKY SOUR", 7, QDate(2024, 3, 15), "Y", "Y"});
        database().exec(sql, {"C0001", 5, "WHISKY SOUR", 9, QDate(2024, 2, 1), "Y", "N"});
    }
    // The business date stays 15 March 2024, so calls differ only in report and period. Each call
    // replaces last.
    RecordSet run(StockReport which, const QDate& a, const QDate& b)
    {
        const report::ReportRequest r = stockReport(database(), which, a, b, QDate(2024, 3, 15));
        last = r;
        return database().query(r.selection, r.params);
    }
    report::ReportRequest last;
};

}  // namespace

TEST_F(StockReports, ListOfMaterialRunsFrom2020ToTheBusinessDate)
{
    // The period given here is ignored: if 1 to 2 March were used, the receipt of the 15th would
    // be left out.
    RecordSet rs = run(StockReport::ListOfMaterial, QDate(2024, 3, 1), QDate(2024, 3, 2));
    EXPECT_EQ(last.templateName, "rptStockListOfMaterial.rpt");
    EXPECT_EQ(report::formulaValue(last.formulas, "forTitle"), "Report Date : 15-Mar-2024");
    RecordSet p =
        database().query("SELECT Fdate, Ldate FROM ParaDate WHERE fldWorkstation = ?", {database().workstation()});
    EXPECT_EQ(p.date(0), QDate(2020, 1, 1));
    EXPECT_EQ(p.date(1), QDate(2024, 3, 15));
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text("Item_Name"), "WHISKY");
    // 3000 ml opened and 1500 ml received. The dishes sold are not taken off this figure.
    EXPECT_EQ(rs.money("RTQuantity").toString(), "4500");
    EXPECT_EQ(rs.money("RecRTQuantity").toString(), "1500");
    EXPECT_EQ(rs.money("OpenRTQuantity").toString(), "3000");
}

TEST_F(StockReports, ReceiveReportSelectsBothEndsOfThePeriod)
{
    // A period of one day, the receipt's own, shows that both ends are included.
    RecordSet rs = run(StockReport::Received, QDate(2024, 3, 15), QDate(2024, 3, 15));
    EXPECT_EQ(report::formulaValue(last.formulas, "forTitle"), "From 15-Mar-2024 To 15-Mar-2024");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.integer("Mr_no"), 1);
    EXPECT_EQ(rs.money("Total_Price").toString(), "3300");
    EXPECT_EQ(run(StockReport::Received, QDate(2024, 3, 16), QDate(2024, 3, 31)).rowCount(), 0);
    // A first date after the last selects nothing.
    EXPECT_EQ(run(StockReport::Received, QDate(2024, 3, 16), QDate(2024, 3, 1)).rowCount(), 0);
}

TEST_F(StockReports, IssueReportIsSettledLinesTimesTheirRecipes)
{
    RecordSet rs = run(StockReport::Issued, QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_FALSE(last.selection.contains("Tran_date"));
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text("Item_code"), "W001");
    EXPECT_EQ(rs.money("IssuedRTQuantity").toString(), "180");  // (2 + 1) x 60 ml
    EXPECT_EQ(rs.money("IssuedValue").toString(), "378");       // at 2.1 a ml
    // February holds only the 9 dishes of 1 February, and 9 x 60 ml is 540.
    EXPECT_EQ(run(StockReport::Issued, QDate(2024, 2, 1), QDate(2024, 2, 29)).money("IssuedRTQuantity").toString(),
              "540");
}

TEST_F(StockReports, EachWorkstationSeesItsOwnPeriod)
{
    run(StockReport::Issued, QDate(2024, 3, 1), QDate(2024, 3, 31));
    auto other = connectAgain();
    other->setWorkstation("WS-OTHER");
    stockReport(*other, StockReport::Issued, QDate(2024, 2, 1), QDate(2024, 2, 29), QDate(2024, 3, 15));
    // Runs the request built before the other workstation set February. Calling run() again would
    // store March afresh and hide an overwritten period; a shared one would give 540 here.
    RecordSet mine = database().query(last.selection, last.params);
    EXPECT_EQ(mine.money("IssuedRTQuantity").toString(), "180");
}

TEST_F(StockReports, WindowPrintsTheChosenReport)
{
    auto& f = form<frmMaterialInventoryReport>();
    EXPECT_TRUE(f.OptListOfMaterialReport->isChecked());
    EXPECT_FALSE(f.dateRangeShown());
    EXPECT_EQ(f.d1->date(), QDate(2024, 3, 15));
    f.cmdview_Click();
    EXPECT_TRUE(report::lastDocument().text().contains("WHISKY"));
    EXPECT_TRUE(report::lastDocument().text().contains("Report Date : 15-Mar-2024"));
    f.OptReceiveReport_Click();
    EXPECT_TRUE(f.dateRangeShown());
    f.d1->setDate(QDate(2024, 3, 1));
    f.d2->setDate(QDate(2024, 3, 31));
    f.cmdview_Click();
    EXPECT_TRUE(report::lastDocument().text().contains("From 01-Mar-2024 To 31-Mar-2024"));
    EXPECT_TRUE(report::lastDocument().text().contains("3,300.00"));
    // The dates chosen for the receive report still stand, so this covers all of March: 180 ml at
    // 2.1 is 378.
    f.OptIssueReport_Click();
    f.cmdview_Click();
    EXPECT_TRUE(report::lastDocument().text().contains("378.00"));
    f.OptListOfMaterialReport_Click();
    EXPECT_FALSE(f.dateRangeShown());
    EXPECT_TRUE(prompts.shown().isEmpty());
}
