// The bakery's and the fine-dining report forms: each option opens the
// outlet's own template over the outlet's own rows, never the main
// restaurant's template or bills; the templates lay out over those rows,
// and the bakery's advance report has a template of its own.

#include "orderfixture.h"

#include "outlets/restreport.h"
#include "outlets/tablebooking.h"
#include "reportengine/reportschema.h"
#include "outlets/outletkeys.h"

using namespace hotel;
using namespace hotel::outlets;

namespace {

using hotel::test::outletOf;

// Two neighbouring days, so a period from the first to the second has a bill at each end and a
// report that drops one of its limits is noticed.
const QDate kTemplateDay1(2024, 3, 1), kTemplateDay2(2024, 3, 2);


// An option of the table: its control, the template it opens and the view
// (or table) its selection reads; `bills`: it lists settled bills by Kotno.
struct Expected {
    const char* control;
    const char* templ;
    const char* view;
    // Stands last with a default, so the many rows that are not bill listings can leave it out.
    bool bills = false;
};

// Each test puts bills straight into an outlet's tables, builds a report request from the choices
// in `in` and looks at the request, its rows or the printed page.
class OutletReportTemplates : public OrderTest {
protected:
    // Bill 1 is the decoy: it lies only in the main restaurant's tables, so a listing of another
    // outlet that shows Kotno 1 has read the wrong rows.
    void prepare() override
    {
        OrderTest::prepare();
        // Bill 1 the main restaurant's, bill 2 the outlet's, both settled in cash.
        settle(restaurant(), 1, kTemplateDay1, "SBA01");
        in.from = kTemplateDay1;
        in.to = kTemplateDay2;
        in.day = kTemplateDay1;
        in.payModeButton = "OptItemWiseRev";
        // The form's boxes by control name, as reportRequest reads them. The time chosen here can
        // end up in a report's name: the fine-dining Option16 is expected to end in "(BREAKFAST)".
        in.lists = {{"cboTime", "BREAKFAST"}, {"txtWaiterNo", "ALL"}, {"cboFoodBeverage", "ALL"},
                    {"cboItemName", "ALL"}};
    }

    // A settled cash bill of one line in the outlet's own tables.
    void settle(const Outlet& o, qint64 bill, const QDate& date, const char* scode)
    {
        // The table's name comes from the description and is put into the text, as a table name
        // cannot be a bound parameter; the values that vary are bound. The outlet must have a
        // catalogue, since its name is read from there.
        database().exec(QStringLiteral("INSERT INTO %1(itemcode, kotno, itemname, quentity, unitprice, totalprice, "
                                       "date, tableno, roomno, waiterno, time, closer, paid, cancel, staffno, "
                                       "foodtype, kitchen, outlet, paymode) VALUES('F0001', ?, 'Chicken Curry', 1, "
                                       "600, 600, ?, '5', 0, '1', 'RESTAURANT', 'Y', 'Y', 'N', 3, 'FOOD', "
                                       "'Restaurant', ?, 'Cash')")
                            .arg(o.orders.linesTable),
                        {bill, date, o.catalogue->outlet});
        // The three rows of a bill are tied together by kotno and have to agree: 600 for the item
        // here, and 690 paid.
        database().exec(QStringLiteral("INSERT INTO %1(tableno, Roomno, date, kotno, totalprice, amount, paymode, "
                                       "scode, time, userid) VALUES('5', 0, ?, ?, 600, 690, 'Cash', ?, "
                                       "'RESTAURANT', 'CASHIER')")
                            .arg(o.bills.settledTable),
                        {date, bill, scode});
        // Works out the 690: cost 600, no discount, no service charge, 90 tax. The sales report
        // test counts on these figures.
        database().exec(QStringLiteral("INSERT INTO %1(date, tableno, kotno, damount, totalcost, gtotal, service, "
                                       "tax, ttotal) VALUES(?, '5', ?, 0, 600, 600, 0, 90, 690)")
                            .arg(o.bills.headerTable),
                        {date, bill});
    }

    // Every option of the table opens its template over its view; the
    // template lays out over the rows; bill listings hold the outlet's bill
    // alone; every option of the outlet is in the table.
    void check(const Outlet& o, const std::vector<Expected>& table)
    {
        // The outlet's bill is number 2, so the number alone tells it from the restaurant's bill
        // 1.
        settle(o, 2, kTemplateDay1, "SBA01");
        // Equal sizes, together with finding each control below, mean that no option is left out
        // of the table, provided the table lists no control twice.
        EXPECT_EQ(size_t(o.reports->options.size()), table.size());
        for (const Expected& e : table) {
            SCOPED_TRACE(e.control);
            const ReportOption* option = reportOption(o, e.control);
            // Ends the check of this outlet at the first unknown control, since the lines below
            // would read through the null pointer.
            ASSERT_NE(option, nullptr);
            report::ReportRequest r = reportRequest(database(), *option, in);
            EXPECT_EQ(r.templateName, e.templ);
            // A row without a view name skips this test. The match is on part of the text, but
            // "vwRestaurantSales_B" is not found in a selection from plain "vwRestaurantSales", so
            // the suffix keeps the outlets apart.
            if (e.view[0] != '\0') {
                EXPECT_TRUE(r.selection.contains(QLatin1String(e.view), Qt::CaseInsensitive))
                    << qPrintable(r.selection);
            }
            // Runs the selection itself and compares the whole list: a bill of the restaurant, a
            // missing bill or the same bill listed twice would each fail.
            if (e.bills) {
                QStringList kotnos;
                RecordSet rs = database().query(r.selection, r.params);
                for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                    kotnos << rs.text("Kotno");
                EXPECT_EQ(kotnos, QStringList{"2"});
            }
            // The report is laid out but sent nowhere. Errors are made to throw, so that a
            // template which does not fit its rows reaches the check below as an exception.
            r.destination = report::Destination::None;
            r.throwOnError = true;
            EXPECT_NO_THROW(report::run(r));
        }
    }

    ReportChoices in;
};

}  // namespace

TEST_F(OutletReportTemplates, TheBakerysOptionsOpenItsOwnTemplatesOverItsOwnViews)
{
    // Option1 and Option12 open a template without the bakery's suffix, which the fine dining
    // opens too; what makes them the bakery's is the view, so the rows are checked for these two
    // and for Option3.
    check(outletOf("bakery"),
          {
              {"Option1", "rptDtoDRestSales.rpt", "vwRestaurantSales_B", true},
              {"Option12", "rptDtoDRestSales.rpt", "vwRestaurantSales_B", true},
              {"Option3", "rptDtoDRestSalesCharge_B.rpt", "vwRestaurantSales_B", true},
              {"Option4", "rptDtoDRestSalesCharge_B.rpt", "vwRestaurantSales_B"},
              {"Option6", "rptDtoDRestSalesCharge_B.rpt", "vwRestaurantSales_B"},
              {"Option9", "rptDtoDRestSalesCharge_B.rpt", "vwRestaurantSales_B"},
              {"Option2", "rptDtoDRestSalesCharge_B.rpt", "vwRestaurantSales_B"},
              {"Option5", "rptDtoDRestSalesCharge_B.rpt", "vwRestaurantSales_B"},
              {"Option10", "rptDtoDRestSalesCharge_B.rpt", "vwRestaurantSales_B"},
              {"Option7", "rptDtoDRestSalesCharge_B.rpt", "vwRestaurantSales_B"},
              {"Option11", "rptRestDateWiseSlae_B.rpt", "vwItemWiseSalesDetails_B"},
              // the executive meals: the hotel-wide views, no outlet of their own
              {"Option13", "rptDailyExeMealsSum.rpt", "vwDailyExeMealsSummary"},
              {"Option14", "rptDailyExeMealsSt.rpt", "vwDailyExeMealsStatement"},
              {"Option15", "rptRestCollection_B.rpt", "vwRestaurantCollection_B"},
              {"Option16", "rptRestControl_B.rpt", "vwAllSalesTips_B"},
              {"Option17", "rptRestControl_B.rpt", "vwAllSalesTips_B"},
              {"Option8", "rptRestItemWiseSlaeNew_B.rpt", "vwItemWiseSales_B"},
              {"OptItemWiseInventory", "rptDtoDRestItemWiseSales.rpt", "vwSales"},
              {"OptionMenuReport", "rptRestMenu.rpt", "Menu"},
              {"OptionRestAll", "rptRestControl_B.rpt", "vwAllSalesTips_B"},
              {"OptionRestControl", "rptRestControl_B.rpt", "vwAllSalesTips_B"},
              {"OptionResRevenue", "rptRestaurantRevenueB.rpt", "vwAllSalesTips_B"},
              {"OptionRestSales", "rptRestaurantSalesSummary_B.rpt", ""},
          });
}

TEST_F(OutletReportTemplates, TheFineDiningOptionsOpenItsOwnTemplatesOverItsOwnViews)
{
    // The item inventory option differs from the bakery's: it reads the line table salesR itself,
    // and it is marked as a bill listing, so its rows must show bill 2 alone.
    check(outletOf("finedining"),
          {
              {"Option1", "rptDtoDRestSales.rpt", "vwRestaurantSalesR", true},
              {"Option12", "rptDtoDRestSales.rpt", "vwRestaurantSalesR", true},
              {"Option3", "rptDtoDRestSalesCharge_R.rpt", "vwRestaurantSalesR", true},
              {"Option4", "rptDtoDRestSalesCharge_R.rpt", "vwRestaurantSalesR"},
              {"Option6", "rptDtoDRestSalesCharge_R.rpt", "vwRestaurantSalesR"},
              {"Option9", "rptDtoDRestSalesCharge_R.rpt", "vwRestaurantSalesR"},
              {"Option2", "rptDtoDRestSalesCharge_R.rpt", "vwRestaurantSalesR"},
              {"Option5", "rptDtoDRestSalesCharge_R.rpt", "vwRestaurantSalesR"},
              {"Option10", "rptDtoDRestSalesCharge_R.rpt", "vwRestaurantSalesR"},
              {"Option7", "rptDtoDRestSalesCharge_R.rpt", "vwRestaurantSalesR"},
              {"Option11", "rptRestDateWiseSlae_R.rpt", "vwItemWiseSalesDetails_R"},
              // the executive meals: the hotel-wide views, as the other outlets list them
              {"Option13", "rptDailyExeMealsSum.rpt", "vwDailyExeMealsSummary"},
              {"Option14", "rptDailyExeMealsSt.rpt", "vwDailyExeMealsStatement"},
              {"Option15", "rptRestCollection_R.rpt", "vwRestaurantCollection_R"},
              {"Option16", "rptRestControl_R.rpt", "vwAllSalesTips_R"},
              {"Option17", "rptRestControl_R.rpt", "vwAllSalesTips_R"},
              {"Option8", "rptRestItemWiseSlaeNew_R.rpt", "vwItemWiseSales_R"},
              {"OptItemWiseInventory", "rptDtoDRestItemWiseSales_R.rpt", "salesR", true},
              {"OptionMenuReport", "rptRestMenu.rpt", "Menu"},
              {"OptionRestAll", "rptRestControl_R.rpt", "vwAllSalesTips_R"},
              {"OptionRestControl", "rptRestControl_R.rpt", "vwAllSalesTips_R"},
              {"OptionResRevenue", "rptRestaurantRevenue.rpt", "vwAllSalesTips_R"},
              {"OptionRestSales", "rptRestaurantSalesSummary.rpt", ""},
          });
}

// The report names the outlets' own options carry, and the control chart
// over every bill of the period whatever its code.
TEST_F(OutletReportTemplates, TheirReportNamesAndControlCharts)
{
    // One expected text: which outlet and option, the formula that carries it, and its value. Only
    // the request is built for these, no report is run.
    struct Case {
        const char* outlet;
        const char* control;
        const char* formula;
        const char* value;
    };
    const Case cases[] = {
        {"bakery", "Option17", "forReportName", "Multi Payment Receive (Room Service)"},
        {"bakery", "OptionRestAll", "forReportName", "Bakery Daily All Revenue Statement"},
        {"bakery", "OptionRestControl", "forReportName", "Date To Date Control Chart (Bakery)"},
        {"bakery", "OptItemWiseInventory", "forReportName", "Restaurant Sales (Vantor)"},
        {"finedining", "Option16", "forReportName", "Date To Date Velmor Sales (BREAKFAST)"},
        {"finedining", "Option17", "forReportName", "Multi Payment Receive (Velmor)"},
        {"finedining", "OptionRestAll", "forReportName", "DAILY All REVENUE STATEMENT (Velmor)"},
        {"finedining", "OptionRestControl", "forReportName", "Date To Date Control Chart(Velmor)"},
        {"finedining", "OptItemWiseInventory", "forReportName", "Restaurant Sales (Velmor)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.outlet) + " " + c.control);
        const ReportOption* option = reportOption(outletOf(c.outlet), c.control);
        ASSERT_NE(option, nullptr);
        const report::ReportRequest r = reportRequest(database(), *option, in);
        // The names are compared letter by letter, capitals and missing spaces included, as in
        // "Control Chart(Velmor)".
        EXPECT_EQ(report::formulaValue(r.formulas, c.formula), c.value);
    }
    // A bill under the conference code and one under the buffet code: the
    // control chart lists both, as every other bill of the period.
    for (const char* key : {"bakery", "finedining"}) {
        SCOPED_TRACE(key);
        const Outlet& o = outletOf(key);
        // Clears the outlet's three tables so that the two bills settled next are the only ones to
        // be counted.
        database().exec(QStringLiteral("DELETE FROM %1").arg(o.bills.settledTable));
        database().exec(QStringLiteral("DELETE FROM %1").arg(o.bills.headerTable));
        database().exec(QStringLiteral("DELETE FROM %1").arg(o.orders.linesTable));
        // The two bills differ in code and also in day, one on each end of the period, so a
        // selection that filters by code or cuts off the last day would give fewer than 2 rows.
        settle(o, 2, kTemplateDay1, "JSC01");
        settle(o, 3, kTemplateDay2, "SBF01");
        const report::ReportRequest r = reportRequest(database(), *reportOption(o, "OptionRestControl"), in);
        EXPECT_EQ(database().query(r.selection, r.params).rows().size(), 2);
    }
}

TEST_F(OutletReportTemplates, TheBakerysAdvanceReportHasItsOwnTemplate)
{
    // The result may be empty, so it is asserted before it is read. No advance is seeded in this
    // test: the template only has to be the right one and lay out.
    const auto r = advanceReport(outletOf("bakery"), AdvanceReportKind::All, kTemplateDay1, kTemplateDay2);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->templateName, "rptRestCollection_BAdv.rpt");
    // A copy, because r is const and the destination and the error handling have to be changed
    // before the run.
    report::ReportRequest laid = *r;
    laid.destination = report::Destination::None;
    laid.throwOnError = true;
    EXPECT_NO_THROW(report::run(laid));
}

// Every restaurant desk's sales reports (all its bills, and those of one pay
// mode) print under the hotel's header and the desk's own name, with column
// captions, the money as money and a total row.
TEST_F(OutletReportTemplates, EveryDesksSalesReportNamesTheHotelAndTheDeskAndTotalsItsBills)
{
    // Name and address only, the other header lines left blank. It must be set before the reports
    // run, as the page is searched for both texts.
    report::setHotelHeader(database(), {"HOTEL ORCHID", "12 Lake Road", "", "", "", ""});
    const struct {
        const char* outlet;
        const char* heading;
    } desks[] = {{"restaurant", "RESTAURANT SALES"}, {"bakery", "BAKERY SALES"}, {"bar", "TOLVEX BAR SALES"},
                 {"finedining", "VELMOR SALES"},      {"poolbar", "QIRD SALES"}};
    for (const auto& d : desks) {
        const Outlet& o = outletOf(d.outlet);
        // Removes what is already there, which for the restaurant is bill 1 from prepare; with it
        // the total row would count three bills and not two.
        database().exec(QStringLiteral("DELETE FROM %1").arg(o.bills.settledTable));
        database().exec(QStringLiteral("DELETE FROM %1").arg(o.bills.headerTable));
        settle(o, 2, kTemplateDay1, "SBA01");
        settle(o, 3, kTemplateDay2, "SBA01");
        // Both bills are paid in cash, so the report over all bills and the one over a single pay
        // mode list the same two and share the expected texts.
        for (const char* control : {"Option1", "Option3"}) {
            SCOPED_TRACE(std::string(d.outlet) + " " + control);
            report::ReportRequest r = reportRequest(database(), *reportOption(o, control), in);
            r.destination = report::Destination::None;
            r.throwOnError = true;
            // A failed run has to stop the test here, since the page read next would not be this
            // report's.
            ASSERT_TRUE(report::run(r));
            // Reads the first page of the report just run, so it must come before the next run.
            // The header, both bills and the total row all have to fit on that page.
            const QString page = report::lastDocument().pageText(0);
            // The money follows from the seeded bills: 90.00 VAT and 690.00 net for each, and 2 x
            // 690 = 1,380.00 in the total row, with a thousands separator.
            for (const char* shown : {"HOTEL ORCHID", "12 Lake Road", d.heading, "Bill No", "Pay Mode", "Discount",
                                      "S. Charge", "VAT", "Net", "90.00", "690.00", "1,380.00", "Bills : 2"})
                EXPECT_TRUE(page.contains(QLatin1String(shown))) << shown << "\n" << page.toStdString();
            // The names of the database columns must not show on the page; if one does, the
            // template prints the field's name where its caption belongs.
            for (const char* column : {"Kotno", "Damount", "Ttotal"})
                EXPECT_FALSE(page.contains(QLatin1String(column))) << column << "\n" << page.toStdString();
        }
    }
}
