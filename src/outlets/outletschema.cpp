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
        table(o.headerTable, billHeader(), {QStringLiteral("kotno")}),
        // One row per bill: a second settlement of the bill fails on the key.
        table(o.billTable, settledBill(), {QStringLiteral("kotno")}),
        table(o.discountTable, {notNull(b("kotno")), m("Food"), m("Beverage"), m("Tips"), m("Promotion")},
              {QStringLiteral("kotno")}),
        table(o.billLinesTable, billLines()),
        table(o.buffetLinkTable,
              {notNull(b("fldId")), b("kotno"), d("fldDate"), t("fldBufId", 5), t("fldBufName", 100),
               m("fldTotalCost"), m("fldDiscount"), m("fldMenuPrice"), m("fldDisPercent"), m("fldQty"), m("fldTot")},
              {QStringLiteral("fldId")}),
        table(o.advanceTable,
              {notNull(b("fldAdvanceId")), d("fldDate"), t("fldName", 100), m("fldAdvPayment"), t("fldClose", 1),
               t("fldCloseBy", 20), t("fldCancel", 1), t("fldRefund", 1), d("fldRefundDate"), t("fldRefundBy", 20),
               m("fldRefundAmt")},
              {QStringLiteral("fldAdvanceId")}),
        QStringLiteral("CREATE INDEX ix_%1_bill ON %1 (kotno, sin)").arg(o.billLinesTable),
        QStringLiteral("CREATE INDEX ix_%1_bill ON %1 (kotno)").arg(o.buffetLinkTable),
        QStringLiteral("CREATE INDEX ix_%1_date ON %1 (date)").arg(o.billTable),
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
    registerModule(Module{QStringLiteral("outlets"), {Version{1, std::move(v1)}, Version{2, std::move(v2)}}});
}

}  // namespace hotel::outlets
