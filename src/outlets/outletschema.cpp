#include "outletschema.h"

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

}  // namespace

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
    registerModule(Module{QStringLiteral("outlets"), {Version{1, std::move(v1)}}});
}

}  // namespace hotel::outlets
