/*
 * Defines the heads of the revenue statement as a table of sources and turns one period's sums of
 * those sources into the statement's rows. The small builders at the top each describe one kind of
 * source, and fnbRevenueHeads assembles them once into a table that later runs share.
 * computeFnbRevenue flattens the table into one list for sumSources and hands the results back to
 * the heads by position, so both walks must go in the same order. runFnbRevenue stores the outcome
 * in tblFNBRev, and fnbRevenueRequest only reads what is stored there, so a run has to come before
 * its print.
 */
#include "fnbrevenue.h"
#include "daysums.h"
#include "workrows.h"
#include "outlets/outlet.h"

#include <QLocale>

namespace hotel::reports {

namespace {

QStringList codes(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* c : list)
        out << QString::fromLatin1(c);
    return out;
}

// The four meals of one restaurant order type: SBA0n, SLA0n, SDA0n, SSA0n.
QStringList meals(int orderType)
{
    QStringList out;
    // The order type is the last character of each code: meals(5) gives SBA05, SLA05, SDA05 and
    // SSA05.
    for (const char* meal : {"SBA0", "SLA0", "SDA0", "SSA0"})
        out << QString::fromLatin1(meal) + QString::number(orderType);
    return out;
}

// Live folio lines of the codes; `payWords` leaves out the free pay words.
Source folio(QStringList c, bool payWords = true)
{
    Source s;
    s.relation = QStringLiteral("s1");
    s.figure = QStringLiteral("ammount");
    s.codes = std::move(c);
    s.notVoided = true;
    // With the pay word test on, a line with no pay word at all is left out too, because NULL
    // fails the NOT IN test. With it off, no condition is added and such lines count.
    s.payWords = payWords;
    return s;
}

// Adjustments: the credit of live folio lines with the service charge and
// VAT taken back.
Source adjustment(QStringList c, bool payWords = true)
{
    // Only the figure changes. The service and tax columns stay those of folio, and
    // computeFnbRevenue subtracts their sums from the sales side.
    Source s = folio(std::move(c), payWords);
    s.figure = QStringLiteral("credit");
    return s;
}

// Settled bills of a sales view, the free pay words left out.
Source bills(const QString& view, QStringList c = {}, bool tips = false)
{
    Source s;
    s.relation = view;
    s.figure = QStringLiteral("ammount");
    // An empty list adds no code condition, so every row of the view that passes the pay word test
    // counts, as for the Gift Shop.
    s.codes = std::move(c);
    s.payWords = true;
    if (tips)
        s.tipsColumn = QStringLiteral("Tips");
    return s;
}

// The restaurant outlets' sales of one food type (the lines of every outlet
// that names the main restaurant's view of them).
Source restaurantSales(QStringList c, const char* foodType)
{
    Source s;
    s.relation = required(outlets::mainRestaurant().reports).revenueLinesView;
    s.figure = QStringLiteral("ammount");
    s.codes = std::move(c);
    s.payWords = true;
    s.foodType = QString::fromLatin1(foodType);
    // An empty column name is skipped when the sums are built. The heads take only the figure from
    // their food and beverage sources; service charge and VAT come from the sales sources.
    s.serviceColumn.clear();
    s.taxColumn.clear();
    return s;
}

// Printed function bills, after discount; an unsettled bill counts.
Source functionBills()
{
    Source s;
    s.relation = QStringLiteral("tblfunbill");
    s.figure = QStringLiteral("afterdiscount");
    s.serviceColumn = QStringLiteral("scharge");
    s.taxColumn = QStringLiteral("taxamt");
    s.payWords = true;
    s.payColumn = QStringLiteral("PayMode");
    return s;
}

// Items of registered functions of one type; an item without a credit type
// is not counted.
Source functionItems(const char* type, const char* figure = "amount")
{
    Source s;
    s.relation = QStringLiteral("tblfun_dtl_dtl");
    s.figure = QString::fromLatin1(figure);
    // The type is compared in lower case on both sides, so the case it is written in here or in
    // the table does not matter.
    s.itemTypes = {QString::fromLatin1(type)};
    s.payWords = true;
    s.payColumn = QStringLiteral("credittype");
    return s;
}

// A function's food or beverage at its total before the function's discount.
Source functionSales(const char* type)
{
    Source s = functionItems(type, "totalamount");
    s.serviceColumn.clear();
    s.taxColumn.clear();
    return s;
}

// Leaves covers on and the food and beverage lists empty; a caller that needs them otherwise sets
// them on the result.
FnbHead head(int id, int group, const char* name, std::vector<Source> sales, std::vector<Source> adjustments,
             Gross gross = Gross::Sales)
{
    FnbHead h;
    h.id = id;
    h.group = group;
    h.name = QString::fromUtf8(name);
    h.gross = gross;
    h.sales = std::move(sales);
    h.adjustments = std::move(adjustments);
    return h;
}

// A restaurant head: the bills of the codes, their adjustment, and food and
// beverage from the sales by food type.
FnbHead restaurantHead(int id, const char* name, const QStringList& c, const char* adjustmentCode)
{
    // The posting view supplies net, tips, service charge, VAT and covers, while gross comes from
    // the lines by food type. The two are summed from different relations, so gross less
    // adjustment need not equal net.
    FnbHead h = head(id, 2, name, {bills(required(outlets::mainRestaurant().reports).postingView, c, true)}, {adjustment({QString::fromLatin1(adjustmentCode)})},
                     Gross::FoodAndBeverage);
    h.food = {restaurantSales(c, "FOOD")};
    h.beverage = {restaurantSales(c, "BEVERAGE")};
    return h;
}

}  // namespace

const FnbHeadTable& fnbRevenueHeads()
{
    // Built on the first call and constant from then on. Its address must stay valid, since the
    // source lists and FnbRow::head point into it.
    static const FnbHeadTable heads = [] {
        const QStringList house = {QStringLiteral("2000")};
        Source rooms = folio(codes({"SR001", "SM003", "SN001"}));
        // Room 2000 is left out of the sales and the adjustments alike, so that neither side
        // counts it alone. A line without a room number still counts.
        rooms.roomsLeftOut = house;
        Source roomAdjustments = adjustment(codes({"DR001", "DM003", "DN001"}));
        roomAdjustments.roomsLeftOut = house;
        FnbHead roomRevenue = head(1, 1, "Room Revenue", {rooms}, {roomAdjustments});
        roomRevenue.covers = false;

        FnbHead restaurant = restaurantHead(2, "Restaurant", meals(1) << QStringLiteral("SBF01"), "DRS01");
        FnbHead banquet = restaurantHead(7, "Banquet (F & B)", meals(5), "DBQ01");
        // Function bills feed the sales side and function items the food and beverage side, so
        // both pairs of figures cover the functions as well as the restaurant bills.
        banquet.sales.push_back(functionBills());
        banquet.food.push_back(functionSales("FOOD"));
        banquet.beverage.push_back(functionSales("BEVERAGE"));

        return FnbHeadTable{
            roomRevenue,
            restaurant,
            restaurantHead(3, "Fribo Bar", meals(2), "DRS02"),
            restaurantHead(4, "Bakery", meals(3), "DBR01"),
            restaurantHead(5, "Takeaway", meals(4), "DTA01"),
            head(6, 2, "Beverage", {folio(codes({"JSS05"}))}, {adjustment(codes({"DJS05"}))}, Gross::SalesAsBeverage),
            banquet,
            restaurantHead(8, "Conference Room (F & B)", meals(6), "DCN01"),
            head(9, 2, "Banquet Hall Rent", {folio(codes({"SC001"})), functionItems("BANQUET HALL")},
                 {adjustment(codes({"DC001"}))}),
            head(10, 2, "Conference Hall Rent", {folio(codes({"JSC01"})), functionItems("CONFERENCE HALL")},
                 {adjustment(codes({"DJC01"}))}),
            head(11, 2, "Equepments", {folio(codes({"JSS01"})), functionItems("EQUIPEMENT")},
                 {adjustment(codes({"DJS01"}))}),
            // The minibar and laundry count every line whatever its pay word.
            head(12, 3, "Mini-Fridge", {folio(codes({"SM001"}), false)}, {adjustment(codes({"DM001"}), false)}),
            head(13, 3, "Laundry", {folio(codes({"SL002"}), false)}, {adjustment(codes({"DL002"}), false)}),
            head(14, 3, "Gift Shop", {bills(QStringLiteral("vwAllSalesGFTips"))}, {adjustment(codes({"DJS03"}), false)}),
            // N.W.D and I.S.D adjustments are taken off with the local ones.
            head(15, 3, "Telephone", {folio(codes({"SP001", "SP002", "SP003"}))},
                 {adjustment(codes({"DP001", "DP002", "DP003"}))}),
            head(16, 3, "Transport", {folio(codes({"SR002"}))}, {adjustment(codes({"DR002"}))}),
            head(17, 3, "Fitness Center", {folio(codes({"JSS13"}))}, {adjustment(codes({"DJS13"}))}),
            head(18, 3, "SPA", {folio(codes({"JSS04"}))}, {adjustment(codes({"DJS04"}))}),
            head(19, 3, "Business Center", {folio(codes({"BC001"}))}, {adjustment(codes({"DBC01"}))}),
            head(20, 3, "Misc.", {folio(codes({"SM002"}))}, {adjustment(codes({"DM002"}))}),
        };
    }();
    return heads;
}

std::vector<FnbRow> computeFnbRevenue(Database& db, const FnbHeadTable& heads, const DateSpan& period)
{
    // Every source of every head in one list, summed together.
    std::vector<const Source*> all;
    // The order here (sales, adjustments, food, beverage, head by head) is the order in which take
    // consumes the sums below. Changing one without the other gives heads each other's figures.
    for (const FnbHead& h : heads)
        for (const auto* list : {&h.sales, &h.adjustments, &h.food, &h.beverage})
            for (const Source& s : *list)
                all.push_back(&s);
    const auto sums = sumSources(db, all, {period});

    std::vector<FnbRow> rows;
    size_t next = 0;
    // Adds up the next list.size() results and moves on. Room Revenue uses results 0 and 1,
    // Restaurant 2 to 5, and Fribo Bar starts at 6. An empty list gives zeros and moves nothing.
    // Index 0 is the one period asked for.
    auto take = [&](const std::vector<Source>& list) {
        SourceSums total;
        for (size_t i = 0; i < list.size(); ++i) {
            const SourceSums& x = sums[next++][0];
            total.figure += x.figure;
            total.service += x.service;
            total.tax += x.tax;
            total.tips += x.tips;
            total.rows += x.rows;
        }
        return total;
    };
    for (const FnbHead& h : heads) {
        // All four lists are taken for every head, even where its gross rule ignores food and
        // beverage, or the position would slip for the heads after it.
        const SourceSums sales = take(h.sales);
        const SourceSums adj = take(h.adjustments);
        const SourceSums food = take(h.food);
        const SourceSums beverage = take(h.beverage);
        FnbRow r;
        r.head = &h;
        // Counts the rows of the sales sources, not persons, and adjustments do not lower it.
        r.cover = h.covers ? sales.rows : 0;
        switch (h.gross) {
        case Gross::Sales:
            r.gross = sales.figure;
            break;
        case Gross::FoodAndBeverage:
            r.food = food.figure;
            r.beverage = beverage.figure;
            r.gross = r.food + r.beverage;
            break;
        case Gross::SalesAsBeverage:
            r.beverage = r.gross = sales.figure;
            break;
        }
        r.adjustment = adj.figure;
        // Net starts from the sales figure, not from gross. With sales 900, food 700, beverage 300
        // and adjustment 50, gross is 1000 and net 850.
        r.net = sales.figure - adj.figure;
        r.tips = sales.tips;
        r.service = sales.service - adj.service;
        r.vat = sales.tax - adj.tax;
        // Tips are shown in their own column and are not part of the total. Net 800, service 80
        // and VAT 132 make 1012.
        r.total = r.net + r.service + r.vat;
        rows.push_back(r);
    }
    return rows;
}

std::vector<FnbRow> runFnbRevenue(Database& db, const DateSpan& period)
{
    std::vector<FnbRow> rows;
    // The callback computes and converts the rows, and also fills the outer list so that the
    // caller gets the figures that were stored.
    replaceWorkRows(db, {QStringLiteral("tblFNBRev")}, [&] {
        rows = computeFnbRevenue(db, fnbRevenueHeads(), period);
        QVector<Row> out;
        for (const FnbRow& r : rows)
            out << Row{{QStringLiteral("fldId"), r.head->id},
                       {QStringLiteral("fldGroup"), r.head->group},
                       {QStringLiteral("fldHead"), r.head->name},
                       {QStringLiteral("fldCover"), r.cover},
                       {QStringLiteral("fldFood"), r.food.toSql()},
                       {QStringLiteral("fldBeverage"), r.beverage.toSql()},
                       {QStringLiteral("fldGross"), r.gross.toSql()},
                       {QStringLiteral("fldAdjustment"), r.adjustment.toSql()},
                       {QStringLiteral("fldNet"), r.net.toSql()},
                       {QStringLiteral("fldTips"), r.tips.toSql()},
                       {QStringLiteral("fldService"), r.service.toSql()},
                       {QStringLiteral("fldVat"), r.vat.toSql()},
                       {QStringLiteral("fldTotal"), r.total.toSql()}};
        // One inner list per table named in the call, in the same order; here there is a single
        // table.
        return std::vector<QVector<Row>>{out};
    });
    return rows;
}

QString fnbRevenueTitle(const DateSpan& period)
{
    // The C locale keeps the month names English whatever the user's locale.
    const QString pattern = QStringLiteral("MMMM - dd, yyyy");
    return QStringLiteral("Date  Between :  ") + QLocale::c().toString(period.from, pattern) + QStringLiteral("  To  ") +
           QLocale::c().toString(period.to, pattern);
}

// The period goes into the title only; the query does not filter by it. Pass the period of this
// workstation's last run, or the title will not match the figures.
report::ReportRequest fnbRevenueRequest(const Database& db, const DateSpan& period)
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptFoodBeverageRevenue.rpt");
    r.windowTitle = QStringLiteral("Revenue Statement");
    r.formula(QStringLiteral("forTitle"), fnbRevenueTitle(period));
    r.selection = QStringLiteral("SELECT * FROM tblFNBRev WHERE fldWorkstation = ? ORDER BY fldId");
    r.params = {db.workstation()};
    return r;
}

std::vector<GroupSpec> fnbRevenueGroupSpecs()
{
    // Flag bits and summed columns are numbered as the sources are met. Listing them in the order
    // computeFnbRevenue does yields the same groupings, so the sums kept per day are the ones the
    // statement looks for.
    std::vector<const Source*> all;
    for (const FnbHead& h : fnbRevenueHeads())
        for (const auto* list : {&h.sales, &h.adjustments, &h.food, &h.beverage})
            for (const Source& s : *list)
                all.push_back(&s);
    return groupSpecsOf(all);
}

}  // namespace hotel::reports
