#include "inventoryschema.h"

#include "core/dialect.h"
#include "core/moneysql.h"
#include "core/schema.h"
#include "outlets/outlet.h"
#include "outlets/outletschema.h"

namespace hotel::inventory {

using namespace schema;

namespace {

Column t(const char* n, int len = 0) { return text(QString::fromLatin1(n), len); }
Column m(const char* n) { return money(QString::fromLatin1(n)); }
Column d(const char* n) { return date(QString::fromLatin1(n)); }

}  // namespace

void registerInventorySchema()
{
    // The item master: one row per item, written once by its opening.
    Table opening = table(QStringLiteral("tblStock_Opening"),
                          {
                              d("Open_Date"),                // 1  business date of the opening
                              t("Category", 50),             // 2  section, upper-case
                              notNull(t("Item_code", 10)),   // 3  begins with the name's first letter
                              notNull(t("Item_Name", 100)),  // 4
                              t("Unit", 50),                 // 5  purchase unit
                              m("Unitprice"),                // 6
                              m("Quantity"),                 // 7  opening quantity
                              t("RUnit", 50),                // 8  recipe unit
                              m("RQuantity"),                // 9  recipe units in one purchase unit
                              m("RUnitprice"),               // 10
                              m("RTQuantity"),               // 11
                              m("Total_Price"),              // 12
                              t("Description", 250),         // 13 "NIL" when left empty
                          });
    // One running row per item: the stock on hand in recipe units.
    Table ledger = table(QStringLiteral("tblStock_Ledger"),
                         {
                             notNull(t("item_code", 10)),  // 1
                             t("item_name", 100),          // 2
                             t("Unit", 50),                // 3
                             m("Unitprice"),               // 4  at the opening
                             t("RUnit", 50),               // 5
                             m("RQuantity"),               // 6
                             m("RUnitprice"),              // 7  current
                             m("RTQuantity"),              // 8  on hand
                             m("Total_Price"),             // 9  value on hand
                             m("ROLabel"),                 // 10 re-order level
                         },
                         {QStringLiteral("item_code")});
    // One row per stock movement: the opening line (Mr_no 0) and each
    // received line under its receipt number.
    Table tran = table(QStringLiteral("tblStock_Tran"),
                       {
                           integer(QStringLiteral("Mr_no")),  // 1
                           d("Tran_date"),                    // 2
                           t("Item_code", 10),                // 3
                           t("Item_Name", 100),               // 4
                           t("Unit", 50),                     // 5
                           m("Unitprice"),                    // 6
                           m("Quantity"),                     // 7
                           m("Total_Price"),                  // 8
                           t("RUnit", 50),                    // 9
                           m("RUnitprice"),                   // 10
                           m("RQuantity"),                    // 11
                           m("RTQuantity"),                   // 12
                           t("Description", 250),             // 13
                       });
    // One row per ingredient of a menu item. A dish may name one stock item
    // twice; the trailing line id tells such lines apart when one is rewritten.
    Table recipe =
        table(QStringLiteral("tblStock_Recipe"), {
                                                     t("repid", 5),       // 1  Menu.repid
                                                     t("repname", 100),   // 2
                                                     t("itemcode", 10),   // 3  tblStock_Ledger.item_code
                                                     t("itemname", 100),  // 4
                                                     m("gquentity"),      // 5  in the item's recipe unit
                                                     t("gunit", 50),      // 6
                                                     m("unitcost"),       // 7  the ledger's recipe unit price at entry
                                                     m("totalcost"),      // 8  gquentity x unitcost
                                                     serial(QStringLiteral("fldLineId")),
                                                 });
    // The general store and the bar stock: no form writes them; the purge
    // deletes general-store rows by date.
    Table genStock = table(QStringLiteral("tblGeneral_Goods_stock"),
                           {t("item_code", 10), t("item_name", 100), t("unit", 50), m("Unitprice")});
    Table barStock = table(QStringLiteral("tblBar_Stock"), {t("Item_code", 10), t("RUnit", 50), m("RQuantity")});
    Table genOpening = table(QStringLiteral("tblgeneral_goods_stock_opening"),
                             {t("item_code", 10), t("item_name", 100), t("unit", 50), d("open_date")});
    Table genTran = table(QStringLiteral("tblGen_Store_Tran"),
                          {integer(QStringLiteral("Mr_no")), d("Tran_Date"), t("item_code", 10), m("Quantity"),
                           m("Unitprice"), t("Description", 250)});
    Table goodsIssue = table(QStringLiteral("tblGoods_Issue"), {d("Tdate"), t("item_code", 10), m("Quantity")});

    // The list of material: every item with its opening, its stock on hand
    // and what was received in this workstation's ParaDate period.
    const char* vw07 = "CREATE VIEW vwBarStock07 AS "
                       "SELECT o.Item_code AS Item_code, o.Item_Name AS Item_Name, o.Category "
                       "AS Category, o.Unit AS Unit, "
                       "o.RUnit AS RUnit, o.RQuantity AS RQuantity, o.Quantity AS OpenQuantity, "
                       "o.RTQuantity AS OpenRTQuantity, o.Total_Price AS OpenTotal_Price, l.RUnitprice AS RUnitprice, "
                       "l.RTQuantity AS RTQuantity, l.Total_Price AS Total_Price, l.ROLabel AS ROLabel, "
                       "COALESCE(r.Quantity, 0) AS RecQuantity, COALESCE(r.RTQuantity, 0) AS RecRTQuantity, "
                       "COALESCE(r.Total_Price, 0) AS RecTotal_Price, p.Fdate AS Fdate, p.Ldate AS Ldate, "
                       "p.fldWorkstation AS fldWorkstation "
                       "FROM tblStock_Opening o JOIN tblStock_Ledger l ON l.item_code = o.Item_code "
                       "CROSS JOIN ParaDate p LEFT JOIN (SELECT t.Item_code AS Item_code, q.fldWorkstation AS "
                       "fldWorkstation, SUM(t.Quantity) AS Quantity, "
                       "SUM(t.RTQuantity) AS RTQuantity, SUM(t.Total_Price) AS Total_Price "
                       "FROM tblStock_Tran t JOIN ParaDate q ON t.Tran_date >= q.Fdate AND t.Tran_date <= q.Ldate "
                       "WHERE t.Mr_no > 0 GROUP BY t.Item_code, q.fldWorkstation) r "
                       "ON r.Item_code = o.Item_code AND r.fldWorkstation = p.fldWorkstation";
    // The received lines of this workstation's ParaDate period.
    const char* vw05 = "CREATE VIEW vwBarStock05 AS SELECT t.Mr_no AS Mr_no, t.Tran_date AS Tran_date, t.Item_code AS "
                       "Item_code, t.Item_Name AS Item_Name, "
                       "o.Category AS Category, t.Unit AS Unit, t.Unitprice AS Unitprice, t.Quantity AS Quantity, "
                       "t.Total_Price AS Total_Price, t.RUnit AS RUnit, t.RUnitprice AS "
                       "RUnitprice, t.RQuantity AS RQuantity, "
                       "t.RTQuantity AS RTQuantity, t.Description AS Description, p.fldWorkstation AS fldWorkstation "
                       "FROM tblStock_Tran t JOIN ParaDate p ON t.Tran_date >= p.Fdate AND t.Tran_date <= p.Ldate "
                       "LEFT JOIN tblStock_Opening o ON o.Item_code = t.Item_code WHERE t.Mr_no > 0";
    // The period's issues: each settled, uncancelled order line of the
    // period times its dish's recipe lines, per stock item, valued at the
    // ledger's current recipe unit price.
    // The order lines of every installed outlet (the first version read the
    // main restaurant's alone; the second reads them all).
    auto issuesSelect = [](const QString& lines, const QString& quantity, const QString& value) {
        return QStringLiteral("SELECT r.itemcode AS Item_code, r.itemname AS Item_Name, l.RUnit AS RUnit, "
                              "%2 AS IssuedRTQuantity, "
                              "%3 AS IssuedValue, "
                              "l.RTQuantity AS RTQuantity, p.fldWorkstation AS fldWorkstation "
                              "FROM %1 s JOIN tblStock_Recipe r ON r.repid = s.itemcode "
                              "JOIN tblStock_Ledger l ON l.item_code = r.itemcode "
                              "JOIN ParaDate p ON s.date >= p.Fdate AND s.date <= p.Ldate "
                              "WHERE s.closer = 'Y' AND LOWER(COALESCE(s.cancel, 'N')) <> 'y' "
                              "GROUP BY r.itemcode, r.itemname, l.RUnit, l.RTQuantity, p.fldWorkstation")
            .arg(lines, quantity, value);
    };
    auto issues = [&](const QString& lines) {
        return QStringLiteral("CREATE VIEW vwBarStock04 AS ") +
               issuesSelect(lines, QStringLiteral("SUM(s.quentity * r.gquentity)"),
                            QStringLiteral("SUM(s.quentity * r.gquentity * l.RUnitprice)"));
    };
    // From the third version the issued value is worked in whole
    // millionths: on SQLite each line's product of REALs lost the poisa of
    // large amounts before the sum. The recipe quantity a line issues is
    // taken to the millionth the columns keep, then valued at the price.
    // From the fifth version the issued quantity is that same sum of each
    // line's recipe quantity in millionths: a product of REALs gave a
    // quantity such as 2.0999999999999996 where 2.1 was issued.
    auto exactIssues = [issuesSelect](const Dialect& d) {
        const QString issued = moneysql::mulDivSql(d, d.millionthsSql(QStringLiteral("s.quentity")),
                                                   d.millionthsSql(QStringLiteral("r.gquentity")), QStringLiteral("1"),
                                                   1000000);
        const QString value = moneysql::mulDivSql(d, issued, d.millionthsSql(QStringLiteral("l.RUnitprice")),
                                                  QStringLiteral("1"), 1000000);
        return issuesSelect(outlets::outletLinesView(), moneysql::amountSql(QStringLiteral("SUM(%1)").arg(issued)),
                            moneysql::amountSql(QStringLiteral("SUM(%1)").arg(value)));
    };
    const QString vw04 = issues(outlets::mainRestaurant().orders.linesTable);

    // The opening and every received line are dated by the business date
    // the save holds: the database refuses one written into a closed day.
    opening = businessDays(opening, {QStringLiteral("Open_Date")});
    tran = businessDays(tran, {QStringLiteral("Tran_date")});
    registerModule(Module{QStringLiteral("inventory"),
                          {Version{1,
                                   {opening, ledger, tran, recipe, genStock, barStock, genOpening, genTran, goodsIssue,
                                    "CREATE UNIQUE INDEX ux_tblStock_Opening_code ON tblStock_Opening (Item_code)",
                                    "CREATE UNIQUE INDEX ux_tblStock_Opening_name ON tblStock_Opening (Item_Name)",
                                    "CREATE INDEX ix_tblStock_Tran_mr ON tblStock_Tran (Mr_no)",
                                    "CREATE INDEX ix_tblStock_Tran_item ON tblStock_Tran (Item_code, Tran_date)",
                                    "CREATE INDEX ix_tblStock_Recipe_dish ON tblStock_Recipe (repid, itemcode)",
                                    vw07, vw05, vw04}},
                           Version{2, {"DROP VIEW vwBarStock04", issues(outlets::outletLinesView())}},
                           Version{3, replaceView(QStringLiteral("vwBarStock04"), exactIssues)},
                           // A line cancelled in small letters ("y") issues
                           // nothing on SQLite too, as on PostgreSQL.
                           Version{4, replaceView(QStringLiteral("vwBarStock04"), exactIssues)},
                           // The issued quantity worked exactly as the value is.
                           Version{5, replaceView(QStringLiteral("vwBarStock04"), exactIssues)}}});
}

}  // namespace hotel::inventory
