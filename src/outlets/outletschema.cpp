#include "outletschema.h"

#include "outlet.h"

namespace hotel::outlets {

using namespace schema;

namespace {

Column t(const char* n, int len = 0) { return text(QString::fromLatin1(n), len); }
Column i(const char* n) { return integer(QString::fromLatin1(n)); }
Column b(const char* n) { return bigint(QString::fromLatin1(n)); }
Column m(const char* n) { return money(QString::fromLatin1(n)); }
Column d(const char* n) { return schema::date(QString::fromLatin1(n)); }

// One row per item on a bill, as the order form writes it.
std::vector<Column> orderLines()
{
    return {
        t("itemcode", 10),      // 1  the item's Menu.repid ("OP001" for an open item)
        b("kotno"),             // 2  bill number
        t("itemname", 100),     // 3
        m("quentity"),          // 4
        m("unitprice"),         // 5
        m("totalprice"),        // 6
        d("date"),              // 7  business date of the order
        t("tableno", 10),       // 8  table, "0" on a room order; sub-tables "5.1"
        i("roomno"),            // 9
        t("waiterno", 20),      // 10
        t("time", 50),          // 11 the order type text, not a clock time
        t("closer", 1),         // 12 'Y' once settled
        t("paid", 1),           // 13
        t("cancel", 1),         // 14 'Y' once cancelled
        i("staffno"),           // 15 3 on the restaurant outlets' lines
        t("billprint", 1),      // 16
        t("entrytime", 20),     // 17
        t("itementryuser", 20), // 18
        t("printuser", 20),     // 19
        t("KotMain", 20),       // 20 the kitchen order number
        i("person"),            // 21 covers
        t("foodtype", 20),      // 22 Menu.foodtype: billing splits discounts by it
        t("kitchen", 50),       // 23
        t("discount", 20),      // 24 per cent, set at bill preview
        t("disAmt", 20),        // 25 amount
        t("disOther", 20),      // 26 '0'; no statement reads it
        t("paymode", 30),       // 27
        i("Flug"),              // 28 1 after the kitchen ticket, 2 edited, 3 cancelled
        t("Remarks"),           // 29 the kitchen remark
        t("outlet", 50),        // 30 Menu.outlet
        t("Course", 20),        // 31
        m("Service"),           // 32
        m("VAT"),               // 33
    };
}

// The bill header of an outlet: 26 columns in stored order.
std::vector<Column> billHeader()
{
    return {
        d("date"),            // 1  bill date
        t("tableno", 10),     // 2
        b("kotno"),           // 3  bill number
        m("drate"),           // 4  overall discount %
        m("damount"),         // 5
        m("totalcost"),       // 6  net after discount
        m("gtotal"),          // 7  gross
        m("service"),         // 8
        m("tax"),             // 9
        m("stotal"),          // 10 net + service
        m("ttotal"),          // 11 grand total
        t("serp", 20),        // 12 service %
        t("taxp", 20),        // 13 VAT %
        t("waiterno", 20),    // 14
        t("time", 50),        // 15 the order-type text
        i("roomno"),          // 16
        t("userid", 20),      // 17
        t("kotmain"),         // 18 the KOT list
        t("gName"),           // 19
        m("Promotion"),       // 20
        i("NewRoom"),         // 21 the diner's in-house room
        t("Company", 150),    // 22
        b("fldAdvanceId"),    // 23
        m("fldAdvPayment"),   // 24
        i("fldPrint"),        // 25 0 after a preview, 1 after a print
        i("PAX"),             // 26
    };
}

// The settled bill: 23 columns in stored order.
std::vector<Column> settledBill()
{
    return {
        t("tableno", 10), i("Roomno"), t("chargeto", 150), d("date"), notNull(b("kotno")), t("waiterno", 20),
        m("totalprice"), m("amount"), t("paymode", 30), m("discount"), t("paid", 1), m("disamount"),
        t("time", 50), t("scode", 5), t("userid", 20), t("kotmain"), t("CancelReason"), m("fldCash"),
        m("fldCredit"), m("fldCard"), m("fldVoid"), m("fldComp"), t("fldString"),
    };
}

// The printable lines of a bill, in the order every insert names them.
std::vector<Column> billLines()
{
    return {t("itemcode", 10), b("kotno"), t("itemname", 100), m("quentity"), m("unitprice"), m("totalprice"),
            d("date"), t("tableno", 10), i("roomno"), t("waiterno", 20), t("time", 50), t("entrytime", 20),
            t("itementryuser", 20), t("printuser", 20), t("KotMain", 20), i("person"), i("sin")};
}

}  // namespace

std::vector<Step> billTables(const Outlet& o)
{
    return {
        table(o.bills.headerTable, billHeader(), {QStringLiteral("kotno")}),
        // One row per bill: a second settlement of the bill fails on the key.
        table(o.bills.settledTable, settledBill(), {QStringLiteral("kotno")}),
        table(o.bills.discountTable, {notNull(b("kotno")), m("Food"), m("Beverage"), m("Tips"), m("Promotion")},
              {QStringLiteral("kotno")}),
        table(o.bills.linesTable, billLines()),
        table(o.buffets->linkTable,
              {notNull(b("fldId")), b("kotno"), d("fldDate"), t("fldBufId", 5), t("fldBufName", 100),
               m("fldTotalCost"), m("fldDiscount"), m("fldMenuPrice"), m("fldDisPercent"), m("fldQty"), m("fldTot")},
              {QStringLiteral("fldId")}),
        table(o.bookings->advanceTable,
              {notNull(b("fldAdvanceId")), d("fldDate"), t("fldName", 100), m("fldAdvPayment"), t("fldClose", 1),
               t("fldCloseBy", 20), t("fldCancel", 1), t("fldRefund", 1), d("fldRefundDate"), t("fldRefundBy", 20),
               m("fldRefundAmt")},
              {QStringLiteral("fldAdvanceId")}),
        QStringLiteral("CREATE INDEX ix_%1_bill ON %1 (kotno, sin)").arg(o.bills.linesTable),
        QStringLiteral("CREATE INDEX ix_%1_bill ON %1 (kotno)").arg(o.buffets->linkTable),
        QStringLiteral("CREATE INDEX ix_%1_date ON %1 (date)").arg(o.bills.settledTable),
    };
}

std::vector<Step> tableBookingSteps(const Outlet& o)
{
    std::vector<Step> steps;
    for (Column c : {d("fldToday"), d("fldBookingDate"), t("fldTableNo", 50), t("fldTime", 50), t("fldGuestName", 100),
                     t("fldCompany", 150), t("fldStatus", 20), t("fldMenu"), t("fldRemarks"), b("fldBillNo"),
                     m("fldTotalAmount"), d("fldCancelDate"), t("fldCancelBy", 20), t("fldUser", 20),
                     t("fldPayMode", 30), t("fldChargeTo", 150)})
        steps.push_back(Step::addColumn(o.bookings->advanceTable, std::move(c)));
    steps.push_back(QStringLiteral("CREATE INDEX ix_%1_open ON %1 (fldClose, fldCancel, fldBookingDate)").arg(o.bookings->advanceTable));
    // SL 2: the advances, dated by the day they were taken.
    steps.push_back(QStringLiteral(
        "CREATE VIEW vwRestaurantCollection AS "
        "SELECT 2 AS SL, a.fldToday AS Date, a.fldAdvanceId AS itemid, a.fldAdvanceId AS AdvanceId, "
        "a.fldBookingDate AS BookingDate, a.fldTableNo AS TableNo, a.fldGuestName AS GuestName, "
        "a.fldCompany AS Company, a.fldPayMode AS PayMode, a.fldChargeTo AS ChargeTo, "
        "a.fldAdvPayment AS Advance, COALESCE(a.fldRefund, 'N') AS Refund, a.fldRefundDate AS RefundDate, "
        "COALESCE(a.fldClose, 'N') AS Closed, COALESCE(a.fldCancel, 'N') AS Cancelled, a.fldUser AS UserId "
        "FROM %1 a").arg(o.bookings->advanceTable));
    // The booking's card routing: ten routed accounts at fixed rates; the
    // other card accounts get the account debit alone.
    const QString caller = o.bookings->routingCaller;
    const QVariant none;
    std::vector<Params> rows;
    auto ha = [](int n) { return QStringLiteral("HA%1").arg(n, 4, 10, QLatin1Char('0')); };
    struct Route {
        int type, bank;
        double pct;
        int link;
    };
    const Route routes[] = {{131, 138, 2.8, 1}, {19, 23, 2.8, 0},  {129, 23, 1.5, 1},  {132, 139, 1.5, 1},
                            {133, 138, 1.5, 1}, {134, 140, 1.5, 1}, {130, 23, 1.5, 1},  {135, 139, 1.5, 1},
                            {136, 138, 1.5, 1}, {137, 140, 1.5, 1}};
    for (const Route& r : routes)
        rows.push_back({caller, ha(r.type), none, ha(r.bank), r.link, r.pct, 0});
    for (int type : {114, 115, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128})
        rows.push_back({caller, ha(type), none, none, none, none, 1});
    steps.push_back(Step::rows(QStringLiteral("INSERT INTO CityRouteOverrides(Caller, CardType, SchemeAccount, "
                                              "BankAccount, LinkS1, FixedPct, Unrouted) VALUES(?,?,?,?,?,?,?)"),
                               rows));
    // The four charge-to lists of the back office's forms.
    std::vector<Params> sets;
    auto add = [&](int from, int to, const QString& set) {
        for (int n = from; n <= to; ++n)
            sets.push_back({ha(n), QVariant(), set});
    };
    add(117, 117, chargeToSets::bankCheque());
    add(114, 116, chargeToSets::mBanking());
    add(19, 19, chargeToSets::card());
    add(118, 137, chargeToSets::card());
    add(1, 8, chargeToSets::nonCompany());
    add(11, 20, chargeToSets::nonCompany());
    add(23, 28, chargeToSets::nonCompany());
    add(114, 140, chargeToSets::nonCompany());
    steps.push_back(Step::rows(QStringLiteral("INSERT INTO CityAccountSettings(AccountNo, DeliveredName, SetName) "
                                              "VALUES(?, ?, ?)"),
                               sets));
    return steps;
}

std::vector<Step> reportViewSteps(const Outlet& o)
{
    // The item views: the lines of the bills settled within this
    // workstation's ParaDate period whose pay mode is on its pay-mode list
    // (a workstation that never wrote a list takes every pay mode), one row
    // per workstation, food type, kitchen and item.
    const QString itemLines = QStringLiteral(
        "FROM %1 b JOIN ParaDate p ON b.date >= p.Fdate AND b.date <= p.Ldate "
        "JOIN %2 s ON s.kotno = b.kotno AND s.cancel = 'N' "
        "WHERE (b.paymode IN (SELECT r.paymode FROM tblRestPayMode r WHERE r.fldWorkstation = p.fldWorkstation) "
        "OR NOT EXISTS (SELECT 1 FROM tblRestPayMode r WHERE r.fldWorkstation = p.fldWorkstation)) ")
                                  .arg(o.bills.settledTable, o.orders.linesTable);
    const QString itemColumns = QStringLiteral(
        "s.foodtype AS FoodType, s.kitchen AS Type, s.itemname AS Name, SUM(s.quentity) AS Qty, "
        "SUM(s.totalprice) AS Amount, COUNT(DISTINCT b.kotno) AS Bills ");
    // A staff meal's bill: its amounts from the header (0 for none).
    const QString staffBills = QStringLiteral(
        "FROM %1 b LEFT JOIN %2 h ON h.kotno = b.kotno WHERE b.paymode = '%3'")
                                   .arg(o.bills.settledTable, o.bills.headerTable, o.reports->staffMealPayMode);
    return {
        // The order lines as the item-wise sales and inventory report reads
        // them, with the item's cost from the catalogue.
        QStringLiteral("CREATE VIEW %1 AS "
                       "SELECT s.date AS Date, s.kotno AS Kotno, s.itemcode AS ItemCode, s.itemname AS ItemName, "
                       "s.quentity AS Qty, s.unitprice AS UnitPrice, s.totalprice AS TotalPrice, "
                       "COALESCE(m.itemcost, 0) AS ItemCost, s.quentity * COALESCE(m.itemcost, 0) AS TotalCost, "
                       "s.foodtype AS FoodType, s.kitchen AS Type, s.tableno AS TableNo, s.time AS OrderType, "
                       "s.paymode AS PayMode, s.closer, s.cancel, s.outlet "
                       "FROM %2 s LEFT JOIN Menu m ON m.repid = s.itemcode")
            .arg(o.reports->salesView, o.orders.linesTable),
        QStringLiteral("CREATE VIEW %1 AS SELECT p.fldWorkstation AS fldWorkstation, %2%3"
                       "GROUP BY p.fldWorkstation, s.foodtype, s.kitchen, s.itemname")
            .arg(o.reports->itemSalesView, itemColumns, itemLines),
        QStringLiteral("CREATE VIEW %1 AS SELECT p.fldWorkstation AS fldWorkstation, b.date AS sDate, %2%3"
                       "GROUP BY p.fldWorkstation, b.date, s.foodtype, s.kitchen, s.itemname")
            .arg(o.reports->itemSalesDayView, itemColumns, itemLines),
        QStringLiteral("CREATE VIEW %1 AS "
                       "SELECT b.date AS Date, b.kotno AS Kotno, b.tableno AS TableNo, b.chargeto AS ChargeTo, "
                       "b.waiterno AS Waiter, b.userid AS UserId, b.totalprice AS Amount, "
                       "COALESCE(h.damount, 0) AS Discount, COALESCE(h.service, 0) AS Service, "
                       "COALESCE(h.tax, 0) AS Vat, COALESCE(h.ttotal, b.totalprice) AS Total %2")
            .arg(o.reports->staffMealsView, staffBills),
        QStringLiteral("CREATE VIEW %1 AS "
                       "SELECT b.date AS Date, COUNT(*) AS Bills, SUM(b.totalprice) AS Amount, "
                       "SUM(COALESCE(h.damount, 0)) AS Discount, SUM(COALESCE(h.service, 0)) AS Service, "
                       "SUM(COALESCE(h.tax, 0)) AS Vat, SUM(COALESCE(h.ttotal, b.totalprice)) AS Total %2 "
                       "GROUP BY b.date")
            .arg(o.reports->staffMealsDayView, staffBills),
        // The day close's pending-bill check and the sales and inventory
        // report read the order lines by date; the pay-mode reports the
        // settled bills by pay mode and date; the collection report the
        // advances by the day they were taken.
        QStringLiteral("CREATE INDEX ix_%1_date ON %1 (date)").arg(o.orders.linesTable),
        QStringLiteral("CREATE INDEX ix_%1_paydate ON %1 (paymode, date)").arg(o.bills.settledTable),
        QStringLiteral("CREATE INDEX ix_%1_today ON %1 (fldToday)").arg(o.bookings->advanceTable),
    };
}

const QStringList& orderLineColumns()
{
    static const QStringList names = [] {
        QStringList n;
        for (const Column& c : orderLines())
            n << c.name;
        return n;
    }();
    return names;
}

std::vector<Step> orderLineTables(const QString& salesTable, const QString& splitTable)
{
    std::vector<Column> split = orderLines();
    split.push_back(i("sepFlug"));  // 1 once Item Split put the line on a sub-table
    return {
        table(salesTable, orderLines()),
        workTable(splitTable, split),
        QStringLiteral("CREATE INDEX ix_%1_bill ON %1 (kotno)").arg(salesTable),
        QStringLiteral("CREATE INDEX ix_%1_table ON %1 (tableno, closer, cancel)").arg(salesTable),
        QStringLiteral("CREATE INDEX ix_%1_room ON %1 (roomno, closer, cancel)").arg(salesTable),
        QStringLiteral("CREATE INDEX ix_%1_bill ON %1 (kotno, fldWorkstation)").arg(splitTable),
    };
}

void registerOutletSchema()
{
    // Every item any outlet sells, buffets included; repid is unique over
    // all outlets.
    Table menu = table(QStringLiteral("Menu"),
                       {notNull(t("repid", 5)), t("repname", 100), m("price"), m("itemcost"), t("kitchen", 50),
                        t("foodtype", 20), t("serType", 50), t("outlet", 50)},
                       {QStringLiteral("repid")});
    // A buffet or package menu: the header, then one line per item. The
    // buffet's own Menu row has repid = fldBufId.
    Table buffetMain = table(QStringLiteral("tblBuffetMain"),
                             {notNull(t("fldBufId", 5)), t("fldBufName", 100), m("fldTotalCost"), m("fldDiscount"),
                              m("fldMenuPrice"), m("fldDisPercent")},
                             {QStringLiteral("fldBufId")});
    Table buffetSub = table(QStringLiteral("tblBuffetSub"),
                            {notNull(t("fldBufId", 5)), notNull(t("ItemCode", 10)), t("ItemName", 100), m("Quantity"),
                             m("UnitPrice"), m("TotalPrice")},
                            {QStringLiteral("fldBufId"), QStringLiteral("ItemCode")});

    std::vector<Step> v1 = {menu, buffetMain, buffetSub,
                            "CREATE INDEX ix_Menu_outlet ON Menu (outlet, kitchen)",
                            "CREATE VIEW vwMenuAll AS "
                            "SELECT repid, repname, price, foodtype, kitchen, serType, outlet FROM Menu"};
    for (Step& s : orderLineTables(QStringLiteral("sales"), QStringLiteral("salesSeperator")))
        v1.push_back(std::move(s));
    // The order and bill window: each order line gets an id of its own (an
    // edit, a cancel or a kitchen ticket addresses one line, never every line
    // of an item code), the main restaurant's bill tables, the cancel record
    // and the item log that every outlet shares, and the views the order
    // window's item list and the sales reports read.
    std::vector<Step> v2 = {
        Step::addColumn(QStringLiteral("sales"), b("LineId")),
        "CREATE UNIQUE INDEX ix_sales_line ON sales (LineId)",
        table(QStringLiteral("ChallanNo"), {b("kotno"), t("Cancelar", 30), t("Outlet", 50)}),
        "CREATE INDEX ix_ChallanNo_bill ON ChallanNo (Outlet, kotno)",
        table(QStringLiteral("tblUserReport"),
              {notNull(b("fldId")), d("fldDate"), t("fldTime", 20), t("fldFromName", 50), t("fldTable"),
               t("fldRoom"), t("fldBillNo", 20), t("fldKotNo", 20), t("fldItemName", 100), t("fldItemCode", 10),
               t("fldItemPrice", 20), t("fldQuentity", 20), t("fldEvent", 50), t("fldUser", 20)},
              {QStringLiteral("fldId")}),
        // The list text: name, three blanks, "_" and the outlet's mark, three
        // blanks, the five-character code. Outlets without a mark show none.
        "CREATE VIEW vwRestMenuAll AS "
        "SELECT repid, repname, "
        "repname || '   _' || CASE WHEN outlet = 'Restaurant' THEN 'RST' ELSE '' END || '   ' || repid AS MenuByPesk, "
        "price, outlet, foodtype, kitchen FROM Menu",
    };
    for (Step& s : billTables(mainRestaurant()))
        v2.push_back(std::move(s));
    // The settled bills of the main restaurant as the sales reports read them.
    v2.push_back("CREATE VIEW vwRestaurantSales AS "
                 "SELECT b.date AS Date, b.paymode, b.kotno AS Kotno, b.totalprice, h.damount, h.service, h.tax, "
                 "h.ttotal FROM bill1 b LEFT JOIN tbldiscount h ON h.kotno = b.kotno");
    v2.push_back("CREATE VIEW vwAllSalesTips AS "
                 "SELECT b.date, b.time AS Sname, b.scode, b.paymode AS payment, b.totalprice AS ammount, "
                 "COALESCE(h.service, 0) AS service, COALESCE(h.tax, 0) AS tax, COALESCE(a.Tips, 0) AS Tips, "
                 "b.kotno AS itemid FROM bill1 b LEFT JOIN tbldiscount h ON h.kotno = b.kotno "
                 "LEFT JOIN AllResDiscount a ON a.kotno = b.kotno");
    // The table bookings: the booking's own columns beside those the
    // settlement already closes and refunds, the advance view the advance
    // report reads, and the card routing of a booking's advance (fixed
    // rates, the other card accounts unrouted).
    std::vector<Step> v3 = tableBookingSteps(mainRestaurant());
    // The report form's views: the order lines, the item sales of a
    // workstation's period and pay modes, the staff meals; and the indexes
    // the date-range reports and the day close read by.
    std::vector<Step> v4 = reportViewSteps(mainRestaurant());
    registerModule(Module{QStringLiteral("outlets"),
                          {Version{1, std::move(v1)}, Version{2, std::move(v2)}, Version{3, std::move(v3)},
                           Version{4, std::move(v4)}}});
}

}  // namespace hotel::outlets
