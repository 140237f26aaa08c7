// The pool bar's report form: every option opens its template over the
// pool bar's own views (the shared ones where it has none), under the
// pool bar's report names; its control chart lists every posting line of
// the period, with no order-type choice.

#include "orderfixture.h"

#include "outlets/restreport.h"
#include "outlets/outletkeys.h"

using namespace hotel;
using namespace hotel::outlets;
using hotel::test::poolBar;

namespace {

const QDate kPoolBarDay1(2024, 3, 1), kPoolBarDay2(2024, 3, 2);

class PoolBarReports : public OrderTest {
protected:
    void prepare() override
    {
        OrderTest::prepare();
        in.from = kPoolBarDay1;
        in.to = kPoolBarDay2;
        in.day = kPoolBarDay1;
        in.payModeButton = "OptItemWiseRev";
        in.lists = {{"cboTime", "LUNCH"}, {"txtWaiterNo", "ALL"}, {"cboFoodBeverage", "ALL"}, {"cboItemName", "ALL"}};
    }

    // A settled cash bill of one line in the pool bar's tables, under `scode`.
    void settled(qint64 bill, const QDate& date, const char* scode)
    {
        const Outlet& o = poolBar();
        database().exec(QStringLiteral("INSERT INTO %1(itemcode, kotno, itemname, quentity, unitprice, totalprice, "
                                       "date, tableno, roomno, waiterno, time, closer, paid, cancel, staffno, "
                                       "foodtype, kitchen, outlet, paymode) VALUES('Q0001', ?, 'Mojito', 1, 600, 600, "
                                       "?, 'P3', 0, '1', 'BAR(LUNCH)', 'Y', 'Y', 'N', 3, 'BEVERAGE', 'Bar', 'Qird', "
                                       "'Cash')")
                            .arg(o.orders.linesTable),
                        {bill, date});
        database().exec(QStringLiteral("INSERT INTO %1(tableno, Roomno, date, kotno, totalprice, amount, paymode, "
                                       "scode, time, userid) VALUES('P3', 0, ?, ?, 600, 690, 'Cash', ?, 'BAR(LUNCH)', "
                                       "'CASHIER')")
                            .arg(o.bills.settledTable),
                        {date, bill, scode});
        database().exec(QStringLiteral("INSERT INTO %1(date, tableno, kotno, damount, totalcost, gtotal, service, "
                                       "tax, ttotal) VALUES(?, 'P3', ?, 0, 600, 600, 0, 90, 690)")
                            .arg(o.bills.headerTable),
                        {date, bill});
    }

    ReportChoices in;
};

}  // namespace

// Each option: its template and the view its selection reads; each runs
// over the rows without a fault of the template. A name given: the report
// name it prints under.
TEST_F(PoolBarReports, EachOptionOpensItsTemplateOverItsViewUnderItsName)
{
    settled(2, kPoolBarDay1, "SLA01");
    struct Expected {
        const char* control;
        const char* templ;
        const char* view;
        const char* name = nullptr;  // forReportName
    };
    const Expected table[] = {
        {"Option1", "rptDtoDRestSales.rpt", "vwRestaurantSales_S", "All Sales"},
        {"Option12", "rptDtoDRestSales.rpt", "vwRestaurantSales_S", "All Revenue"},
        {"Option3", "rptDtoDRestSalesCharge_S.rpt", "vwRestaurantSales_S", "All Cash Receive"},
        {"Option4", "rptDtoDRestSalesCharge_S.rpt", "vwRestaurantSales_S", "All Credit Card"},
        {"Option6", "rptDtoDRestSalesCharge_S.rpt", "vwRestaurantSales_S", "All Company Payment"},
        {"Option9", "rptDtoDRestSalesCharge_S.rpt", "vwRestaurantSales_S", "All Room Transfer"},
        {"Option2", "rptDtoDRestSalesCharge_S.rpt", "vwRestaurantSales_S", "All House Use"},
        {"Option5", "rptDtoDRestSalesCharge_S.rpt", "vwRestaurantSales_S", "All Complimentary"},
        {"Option10", "rptDtoDRestSalesCharge_S.rpt", "vwRestaurantSales_S", "All Entertainment"},
        {"Option7", "rptDtoDRestSalesCharge_S.rpt", "vwRestaurantSales_S", "All Void"},
        {"Option11", "rptRestDateWiseSlae_S.rpt", "vwItemWiseSalesDetails_S"},
        {"Option13", "rptDailyExeMealsSum.rpt", "vwDailyExeMealsSummary"},
        {"Option14", "rptDailyExeMealsSt.rpt", "vwDailyExeMealsStatement"},
        {"Option15", "rptRestCollection.rpt", "vwRestaurantCollection"},
        {"Option16", "rptRestControl_S.rpt", "vwAllSalesTips_S", "Date To Date Qird Sales (LUNCH)"},
        {"Option17", "rptRestControl_S.rpt", "vwAllSalesTips_S", "Multi Payment Receive (Qird)"},
        {"Option8", "rptRestItemWiseSlaeNew_S.rpt", "vwItemWiseSales_S"},
        {"OptItemWiseInventory", "rptDtoDRestItemWiseSales.rpt", "vwSales", "Restaurant Sales (Qird)"},
        {"OptionMenuReport", "rptRestMenu.rpt", "Menu"},
        {"OptionRestAll", "rptRestControl_S.rpt", "vwAllSalesTips_S", "DAILY All REVENUE STATEMENT (Qird)"},
        {"OptionRestControl", "rptRestControl_S.rpt", "vwAllSalesTips_S", "Date To Date Control Chart(Qird)"},
        {"OptionResRevenue", "rptRestaurantRevenue.rpt", "vwAllSalesTips_S"},
        {"OptionRestSales", "rptRestaurantSalesSummary.rpt", ""},
    };
    EXPECT_EQ(size_t(poolBar().reports->options.size()), std::size(table));
    for (const Expected& e : table) {
        SCOPED_TRACE(e.control);
        const ReportOption* option = reportOption(poolBar(), e.control);
        ASSERT_NE(option, nullptr);
        report::ReportRequest r = reportRequest(database(), *option, in);
        EXPECT_EQ(r.templateName, e.templ);
        if (e.view[0] != '\0') {
            EXPECT_TRUE(r.selection.contains(QLatin1String(e.view), Qt::CaseInsensitive)) << qPrintable(r.selection);
        }
        if (e.name) {
            EXPECT_EQ(report::formulaValue(r.formulas, "forReportName"), e.name);
        }
        r.destination = report::Destination::None;
        r.throwOnError = true;
        EXPECT_NO_THROW(report::run(r));
    }
    // The two the form never shows, and the revenue report neither.
    for (const char* hidden : {"Option12", "Option15", "OptionResRevenue", "OptionRestSales"})
        EXPECT_FALSE(reportOption(poolBar(), hidden)->shown) << hidden;
}

// The control chart: every posting line of the period whatever its code
// (no choice of order type narrows it); the service-wise report the meal's.
TEST_F(PoolBarReports, TheControlChartListsEveryBillAndTheServiceReportTheMealsOnly)
{
    settled(2, kPoolBarDay1, "SLA01");
    settled(3, kPoolBarDay1, "JSC01");
    settled(4, kPoolBarDay2, "SBF01");
    settled(5, QDate(2024, 3, 3), "SLA01");
    struct Case {
        const char* control;
        const char* orderType;  // txtWaiterNo
        int rows;
    };
    for (const Case& c : {Case{"OptionRestControl", "ALL", 3}, Case{"OptionRestControl", "ROOM SERVICE", 3},
                          Case{"Option16", "ALL", 1}}) {
        SCOPED_TRACE(std::string(c.control) + " " + c.orderType);
        in.lists["txtWaiterNo"] = c.orderType;
        const report::ReportRequest r = reportRequest(database(), *reportOption(poolBar(), c.control), in);
        EXPECT_EQ(database().query(r.selection, r.params).rowCount(), c.rows);
    }
}

// The pool bar's duplicate bill, every formula it hands over read whole: a
// stored buffet bill with a guest, a room, a company and an advance, the
// amounts whole ("1234", FormatWhole's half away from zero), the
// percentages as stored, the buffet link's first row, and no pay mode (its
// form sets no slot for one); the grand total besides.
TEST_F(PoolBarReports, TheDuplicateBillHandsOverEachFormulaOfItsStoredBill)
{
    const Outlet& o = poolBar();
    database().exec(QStringLiteral("INSERT INTO %1(kotno, totalcost, damount, service, tax, serp, taxp, gName, kotmain, "
                                   "NewRoom, Company, time, fldAdvPayment, ttotal) VALUES(12, 1234.25, 12.5, 123, 204, "
                                   "'10', '15', ' GUEST ', '7,8', '305', ' ACME ', 'BUFFET MENU(LUNCH)', 300, 1561)")
                        .arg(o.bills.headerTable));
    database().exec(QStringLiteral("INSERT INTO %1(kotno, paymode, kotmain) VALUES(12, 'Cash', '7,8')")
                        .arg(o.bills.settledTable));
    database().exec("INSERT INTO tblBuffetLink(fldId, kotno, fldBufName, fldTotalCost, fldQty, fldTot) "
                    "VALUES(1, 12, 'Lunch Buffet', 1500, 2, 3000)");
    const auto d = duplicateBill(database(), o, " 12 ");
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->running);
    EXPECT_EQ(d->request.templateName, "rptRestsurent_Pesk_S.rpt");
    QStringList formulas;
    for (const report::Formula& f : d->request.formulas)
        formulas << f.name + "=" + f.value;
    EXPECT_EQ(formulas, (QStringList{"forRestaurentName=Qird Bill", "forGuestName=GUEST", "forTotal=1234",
                                     "forDiscount=13", "forServiceCharge=10", "forVat=15", "forKotMain=7,8",
                                     "forRoomService=0", "forTotalServiceCharge=123", "forGovtTax=204",
                                     "forPromotion=300", "forRoomNo=305", "forCompany=ACME",
                                     "forBuffetMenu=Lunch Buffet", "forUPrc=1,500.00", "forQty=2",
                                     "forTotPrc=3,000.00", "forDuplicate=Duplicate Bill", "forGrandTotal=1561"}));
    EXPECT_EQ(d->request.params, Params{QStringLiteral("12")});
    EXPECT_NO_THROW(database().query(d->request.selection, d->request.params));
}

// The pay-mode reports over the pool bar's settled bills, each the bills of
// its own mode alone, both days of the range included and the days outside
// it left out, in date and then bill order, under the range's title. The
// revenue report leaves out the void, complimentary and house-use bills
// alone: entertainment and the bank modes count as revenue.
TEST_F(PoolBarReports, EachPayModeReportListsItsOwnModesBillsOfTheRangeInDateAndBillOrder)
{
    const Outlet& o = poolBar();
    struct Bill {
        qint64 no;
        QDate date;
        const char* mode;
    };
    const Bill bills[] = {
        {20, QDate(2024, 2, 29), "Cash"},          {21, kPoolBarDay2, "Cash"},
        {22, kPoolBarDay1, "Cash"},                {23, kPoolBarDay1, "Credit Card"},
        {24, kPoolBarDay2, "Credit"},              {25, kPoolBarDay1, "Complimentary"},
        {26, kPoolBarDay2, "House Use"},           {27, kPoolBarDay2, "Entertainment"},
        {28, kPoolBarDay1, "Void"},                {29, kPoolBarDay2, "M-Banking"},
        {30, QDate(2024, 3, 3), "Void"},           {31, kPoolBarDay1, "Room Transfer"},
    };
    for (const Bill& b : bills) {
        database().exec(QStringLiteral("INSERT INTO %1(tableno, Roomno, date, kotno, totalprice, amount, paymode, "
                                       "scode, time, userid) VALUES('P3', 0, ?, ?, 600, 690, ?, 'SLA01', 'BAR(LUNCH)', "
                                       "'CASHIER')")
                            .arg(o.bills.settledTable),
                        {b.date, b.no, QString::fromLatin1(b.mode)});
        database().exec(QStringLiteral("INSERT INTO %1(date, tableno, kotno, damount, totalcost, gtotal, service, "
                                       "tax, ttotal) VALUES(?, 'P3', ?, 0, 600, 600, 0, 90, 690)")
                            .arg(o.bills.headerTable),
                        {b.date, b.no});
    }
    struct Case {
        const char* control;
        QList<qint64> listed;  // the bills selected, in their order
    };
    const Case cases[] = {
        {"Option1", {22, 23, 25, 28, 31, 21, 24, 26, 27, 29}},
        {"Option12", {22, 23, 31, 21, 24, 27, 29}},
        {"Option3", {22, 21}},
        {"Option4", {23}},
        {"Option6", {24}},
        {"Option5", {25}},
        {"Option2", {26}},
        {"Option10", {27}},
        {"Option7", {28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const report::ReportRequest r = reportRequest(database(), *reportOption(o, c.control), in);
        EXPECT_EQ(report::formulaValue(r.formulas, "forTitle"), "From 01-Mar-2024 To 02-Mar-2024");
        const RecordSet rs = database().query(r.selection, r.params);
        QList<qint64> listed;
        for (const RecordRow& row : rs.each())
            listed << row.integer("Kotno");
        EXPECT_EQ(listed, c.listed);
    }
}
