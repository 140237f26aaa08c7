#include "laundryschema.h"

#include "core/schema.h"

namespace hotel::laundry {

using namespace schema;

namespace {

Column t(const char* n, int len = 0) { return text(QString::fromLatin1(n), len); }
Column i(const char* n) { return integer(QString::fromLatin1(n)); }
Column b(const char* n) { return bigint(QString::fromLatin1(n)); }
Column m(const char* n) { return money(QString::fromLatin1(n)); }
Column d(const char* n) { return schema::date(QString::fromLatin1(n)); }

// The accounts that are not companies: the company list of the charge-to
// box leaves them out. Kept with the installation's other account sets.
std::vector<Params> nonCompanyRows()
{
    std::vector<Params> rows;
    auto add = [&rows](int no) {
        const QString ac = QStringLiteral("HA%1").arg(no, 4, 10, QLatin1Char('0'));
        const QString set = QStringLiteral("NonCompanyAccounts");
        rows.push_back({ac, set, ac, set});
    };
    for (int n = 1; n <= 8; ++n)
        add(n);
    for (int n = 11; n <= 20; ++n)
        add(n);
    for (int n = 23; n <= 28; ++n)
        add(n);
    for (int n = 114; n <= 140; ++n)
        add(n);
    return rows;
}

// The settled bills in posting form, one row per bill however many parts it
// was received in: its first pay mode and code, its net, the header's
// service charge and VAT; Sname tells laundry from minibar.
const char* kPostingView =
    "CREATE VIEW vwAllSalesHKTips AS "
    "SELECT MIN(b.date) AS date, MIN(b.waiterno) AS Sname, MIN(b.scode) AS scode, MIN(b.paymode) AS payment, "
    "MAX(b.totalprice) AS ammount, COALESCE(MAX(h.service), 0) AS service, COALESCE(MAX(h.tax), 0) AS tax, "
    "0 AS Tips, b.kotno AS itemid, 0 AS person, COALESCE(MAX(b.disamount), 0) AS disamount, MIN(b.Roomno) AS roomno "
    "FROM billHK b LEFT JOIN tblDiscountHK h ON h.kotno = b.kotno GROUP BY b.kotno";

// The settled bills' headers with their first pay mode: the item-wise
// summary's totals (totalprice is the net after the discount).
const char* kBillTotalsView =
    "CREATE VIEW vwRestaurantSalesHK AS "
    "SELECT h.kotno, h.date, h.waiterno, COALESCE(h.damount, 0) AS damount, COALESCE(h.totalcost, 0) AS totalprice, "
    "COALESCE(h.service, 0) AS service, COALESCE(h.tax, 0) AS tax, "
    "(SELECT MIN(s.paymode) FROM billHK s WHERE s.kotno = h.kotno) AS paymode "
    "FROM tblDiscountHK h WHERE EXISTS (SELECT 1 FROM billHK s WHERE s.kotno = h.kotno)";

// The item sales of each workstation's period and pay-mode list (ParaDate,
// tblRestPayMode): the live lines of settled bills whose pay mode is listed.
const char* kItemLines =
    "SELECT l.itemname AS Name, l.itemcode AS Code, l.foodtype AS FoodType, l.waiterno AS WType, l.date AS sDate, "
    "l.kotno, l.quentity, l.unitprice, l.totalprice, p.fldWorkstation, "
    "(SELECT MIN(s.paymode) FROM billHK s WHERE s.kotno = l.kotno) AS paymode "
    "FROM salesHK l JOIN ParaDate p ON l.date BETWEEN p.Fdate AND p.Ldate "
    "WHERE l.cancel = 'N' AND (SELECT MIN(s.paymode) FROM billHK s WHERE s.kotno = l.kotno) "
    "IN (SELECT r.paymode FROM tblRestPayMode r WHERE r.fldWorkstation = p.fldWorkstation)";

}  // namespace

void registerLaundrySchema()
{
    // The laundry services and minibar items; the id is what the order lines
    // and the catalogue address an item by, so it is the key.
    Table menu = table(QStringLiteral("Menu_HK"),
                       {notNull(t("repid", 10)), t("repname", 100), m("price"), m("itemcost"), t("kitchen", 50),
                        t("foodtype", 20), t("serType", 50)},
                       {QStringLiteral("repid")});
    // One row per item of a laundry or minibar bill (one kotno series for
    // both). LineId addresses one line for an edit or a cancel.
    Table lines = table(QStringLiteral("salesHK"),
                        {
                            t("itemcode", 10),      // 1  Menu_HK.repid
                            b("kotno"),             // 2  bill number
                            t("itemname", 100),     // 3
                            m("quentity"),          // 4
                            m("unitprice"),         // 5
                            m("totalprice"),        // 6
                            d("date"),              // 7  business date of the order
                            t("tableno", 10),       // 8  the room, as text
                            i("roomno"),            // 9  0 on laundry lines
                            t("waiterno", 20),      // 10 "LAUNDRY" or "MINI BAR"
                            t("time", 50),          // 11 the kind of service
                            t("closer", 1),         // 12
                            t("paid", 1),           // 13
                            t("cancel", 1),         // 14
                            i("staffno"),           // 15 2
                            t("billprint", 1),      // 16
                            t("entrytime", 20),     // 17
                            t("itementryuser", 20), // 18
                            t("KotMain", 20),       // 19 the laundry ticket's number
                            i("person"),            // 20 the attendant's staff id
                            t("foodtype", 20),      // 21 Menu_HK.foodtype
                            t("kitchen", 50),       // 22 Menu_HK.kitchen
                            notNull(b("LineId")),   // 23
                        },
                        {QStringLiteral("LineId")});
    // The bill header, one row per bill: 20 columns in stored order.
    Table header = table(QStringLiteral("tblDiscountHK"),
                         {d("date"), t("tableno", 10), notNull(b("kotno")), m("drate"), m("damount"), m("totalcost"),
                          m("gtotal"), m("service"), m("tax"), m("stotal"), m("ttotal"), t("serp", 20), t("taxp", 20),
                          t("waiterno", 20), t("time", 50), i("roomno"), t("userid", 20), t("KotMain"), m("Express"),
                          t("gName")},
                         {QStringLiteral("kotno")});
    // The printable lines of one bill, rebuilt at each pricing.
    Table printLines = table(QStringLiteral("SalesSubHK"),
                             {b("kotno"), b("sin"), t("LineKind", 10), t("foodtype", 20), t("itemcode", 10),
                              t("itemname", 100), m("quentity"), m("unitprice"), m("totalprice"), d("date"),
                              t("tableno", 10), t("waiterno", 20), t("time", 50), t("KotMain", 20), i("person")});
    Table discount = table(QStringLiteral("AllHKDiscount"), {notNull(b("kotno")), m("Food"), m("Beverage"), m("Tips")},
                           {QStringLiteral("kotno")});
    // One row per settlement: a bill received in parts has several.
    Table settled = table(QStringLiteral("billHK"),
                          {t("tableno", 10), i("Roomno"), t("chargeto", 150), d("date"), notNull(b("kotno")),
                           t("waiterno", 20), m("totalprice"), m("amount"), t("paymode", 30), m("discount"), t("paid", 1),
                           m("disamount"), t("time", 50), t("scode", 5), t("userid", 20), t("kotmain"),
                           t("CancelReason")});

    registerModule(Module{
        QStringLiteral("laundry"),
        {Version{1,
                 {menu, lines, header, printLines, discount, settled,
                  "CREATE INDEX ix_Menu_HK_type ON Menu_HK (foodtype, serType, kitchen)",
                  "CREATE INDEX ix_salesHK_bill ON salesHK (kotno)",
                  "CREATE INDEX ix_salesHK_room ON salesHK (tableno, paid, closer, cancel)",
                  "CREATE INDEX ix_SalesSubHK_bill ON SalesSubHK (kotno, sin)",
                  "CREATE INDEX ix_billHK_bill ON billHK (kotno)",
                  "CREATE INDEX ix_billHK_date ON billHK (date)",
                  Step::rows(QStringLiteral("INSERT INTO CityAccountSettings(AccountNo, DeliveredName, SetName) "
                                            "SELECT ?, NULL, ? WHERE NOT EXISTS (SELECT 1 FROM CityAccountSettings "
                                            "WHERE AccountNo = ? AND SetName = ?)"),
                             nonCompanyRows())}},
         // The report window's views.
         Version{2,
                 {kPostingView, kBillTotalsView,
                  QStringLiteral("CREATE VIEW vwItemWiseSalesDetailsHK AS %1").arg(QLatin1String(kItemLines)),
                  "CREATE VIEW vwItemWiseSalesHK AS SELECT fldWorkstation, WType, Name, Code, FoodType, "
                  "SUM(quentity) AS Qty, SUM(totalprice) AS Amount FROM vwItemWiseSalesDetailsHK "
                  "GROUP BY fldWorkstation, WType, Name, Code, FoodType"}},
         // A room's open bill and its open lines, found and ordered by
         // indexes of those lines alone.
         Version{3,
                 {"CREATE INDEX ix_salesHK_open_table ON salesHK (tableno, waiterno, staffno, kotno, LineId) "
                  "WHERE paid = 'N' AND cancel = 'N'",
                  "CREATE INDEX ix_salesHK_open_lines ON salesHK (tableno, waiterno, staffno, LineId) "
                  "WHERE closer = 'N' AND cancel = 'N'"}},
         // The order window's list of the open bills, in its order, and the
         // report window's list of the items ever sold (one index entry a
         // name): without these they read every line there has been.
         Version{4,
                 {"CREATE INDEX IF NOT EXISTS ix_salesHK_open_bills ON salesHK (waiterno, staffno, tableno, kotno) "
                  "WHERE paid = 'N' AND cancel = 'N'",
                  "CREATE INDEX IF NOT EXISTS ix_salesHK_item ON salesHK (itemname)"}}}});
}

}  // namespace hotel::laundry
