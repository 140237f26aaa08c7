#include "giftshopschema.h"

#include "core/schema.h"
#include "pos/deskreport.h"

namespace hotel::giftshop {

using namespace schema;

namespace {

Column t(const char* n, int len = 0) { return text(QString::fromLatin1(n), len); }
Column i(const char* n) { return integer(QString::fromLatin1(n)); }
Column b(const char* n) { return bigint(QString::fromLatin1(n)); }
Column m(const char* n) { return money(QString::fromLatin1(n)); }
Column d(const char* n) { return schema::date(QString::fromLatin1(n)); }

// The card-scheme and bank card accounts the charge-to box leaves out of
// its company list, kept with the installation's other account sets.
std::vector<Params> excludedAccountRows()
{
    std::vector<Params> rows;
    auto add = [&rows](int no) {
        const QString ac = QStringLiteral("HA%1").arg(no, 4, 10, QLatin1Char('0'));
        const QString set = QStringLiteral("GiftShopNonCompanyAccounts");
        rows.push_back({ac, set, ac, set});
    };
    for (int n = 1; n <= 8; ++n)
        add(n);
    for (int n = 11; n <= 20; ++n)
        add(n);
    for (int n = 23; n <= 28; ++n)
        add(n);
    add(117);
    for (int n = 122; n <= 140; ++n)
        add(n);
    return rows;
}

// The settled bills in posting form (the revenue statements' columns), one
// row per bill however many parts it was received in: its first pay mode and
// code, its net, the header's service charge and VAT.
const char* kPostingView =
    "CREATE VIEW vwAllSalesGFTips AS "
    "SELECT MIN(b.date) AS date, MIN(b.waiterno) AS Sname, MIN(b.scode) AS scode, MIN(b.paymode) AS payment, "
    "MAX(b.totalprice) AS ammount, COALESCE(MAX(h.service), 0) AS service, COALESCE(MAX(h.tax), 0) AS tax, "
    "0 AS Tips, b.kotno AS itemid, 0 AS person, COALESCE(MAX(b.disamount), 0) AS disamount, MIN(b.Roomno) AS roomno "
    "FROM billGF b LEFT JOIN tblDiscountGF h ON h.kotno = b.kotno GROUP BY b.kotno";

// The same, each bill counted as its parts say (pos::chargedPartsColumns):
// a part given away counts not, a charged part does; still one row per bill.
// From the fourth version a bill wholly charged counts the whole-Taka total
// its header priced it at, the net taking the rounding as its folio line
// does: the sales reports and the statements show what the bill charged.
QString chargedPostingView(pos::ChargedNet net)
{
    return QStringLiteral("CREATE VIEW vwAllSalesGFTips AS "
                          "SELECT MIN(b.date) AS date, MIN(b.waiterno) AS Sname, MIN(b.scode) AS scode, %1, "
                          "0 AS Tips, b.kotno AS itemid, 0 AS person, COALESCE(MAX(b.disamount), 0) AS disamount, "
                          "MIN(b.Roomno) AS roomno "
                          "FROM billGF b LEFT JOIN tblDiscountGF h ON h.kotno = b.kotno GROUP BY b.kotno")
        .arg(pos::inexactChargedPartsColumns(net));
}

// The view dated by each bill's first part, with `extra` columns after the
// charged ones.
QString firstDayPostingView(const Dialect& dialect, const QString& extra, const QString& charged)
{
    return QStringLiteral("CREATE VIEW vwAllSalesGFTips AS "
                          "SELECT f.date AS date, MIN(b.waiterno) AS Sname, MIN(b.scode) AS scode, %1%3, "
                          "0 AS Tips, f.kotno AS itemid, 0 AS person, COALESCE(MAX(b.disamount), 0) AS disamount, "
                          "MIN(b.Roomno) AS roomno %2")
        .arg(charged,
             pos::billsByFirstDay(dialect, QStringLiteral("billGF"), QStringLiteral("LEFT JOIN tblDiscountGF h ON h.kotno = b.kotno")),
             extra);
}
QString firstDayPostingView(const Dialect& dialect, const QString& extra)
{
    return firstDayPostingView(dialect, extra, pos::inexactChargedPartsColumns(pos::ChargedNet::HeaderTotal));
}

// From the sixth version the bills are grouped after their first day is
// asked (pos::billsByFirstDay): a period's reader reads its own days' bills.
QString datedPostingView(const Dialect& dialect) { return firstDayPostingView(dialect, QString()); }

// From the seventh version the view also names the rounding its net
// carries (pos::chargedRoundingColumn): the sales reports print the goods
// as the bill stores them and the rounding apart, the statements still
// count what the bill charged.
QString roundingPostingView(const Dialect& dialect)
{
    return firstDayPostingView(dialect, QStringLiteral(", ") + pos::chargedRoundingColumn());
}

// From the eighth version a bill partly given away counts its charged
// parts' share of the service charge and VAT exactly, rounded once to the
// poisa, half to even, on both databases.
QString exactSharePostingView(const Dialect& dialect)
{
    return firstDayPostingView(dialect, QStringLiteral(", ") + pos::chargedRoundingColumn(),
                               pos::chargedPartsColumns(dialect, pos::ChargedNet::HeaderTotal));
}

// From the ninth version the net a header's whole total gives and the
// rounding it carries are worked in whole millionths too: on SQLite the
// difference of REALs lost the poisa of large amounts, where PostgreSQL's
// NUMERIC is exact, so the two databases showed different figures.
QString exactNetPostingView(const Dialect& dialect)
{
    return firstDayPostingView(dialect, QStringLiteral(", ") + pos::chargedRoundingColumn(dialect),
                               pos::chargedPartsColumns(dialect, pos::ChargedNet::HeaderTotal, true));
}

// The item sales of each workstation's period and pay-mode list (ParaDate,
// tblRestPayMode): totals by item, and by item and day. A workstation with
// no pay-mode rows takes every pay mode. Cancelled lines are never settled,
// so only live lines of settled bills count.
const char* kItemLines =
    "SELECT l.itemname AS Name, l.itemcode AS Code, l.foodtype AS FoodType, l.date AS sDate, l.quentity, "
    "l.totalprice, COALESCE(l.disAmt, 0) AS disAmt, p.fldWorkstation, "
    "(SELECT MIN(s.paymode) FROM billGF s WHERE s.kotno = l.kotno) AS paymode "
    "FROM salesGF l JOIN ParaDate p ON l.date BETWEEN p.Fdate AND p.Ldate "
    "WHERE l.cancel = 'N' AND l.paid = 'Y' AND (NOT EXISTS (SELECT 1 FROM tblRestPayMode r "
    "WHERE r.fldWorkstation = p.fldWorkstation) OR (SELECT MIN(s.paymode) FROM billGF s WHERE s.kotno = l.kotno) "
    "IN (SELECT r.paymode FROM tblRestPayMode r WHERE r.fldWorkstation = p.fldWorkstation))";

}  // namespace

void registerGiftShopSchema()
{
    // One row per item of a bill. The 25 columns stand in the order the
    // line insert has always written them; LineId addresses one line for an
    // edit or a cancel, and a bill holds an item once.
    Table lines = table(QStringLiteral("salesGF"),
                        {
                            t("itemcode", 10),       // 1  Menu.repid
                            b("kotno"),              // 2  bill number
                            t("itemname", 100),      // 3
                            m("quentity"),           // 4
                            m("unitprice"),          // 5
                            m("totalprice"),         // 6  quentity x unitprice, not rounded
                            d("date"),               // 7  business date of the order
                            t("tableno", 20),        // 8  the room, or a walk-in label
                            i("roomno"),             // 9  0 on every gift-shop line
                            t("waiterno", 20),       // 10 "GIFT SHOP"
                            t("time", 50),           // 11 the service type
                            t("closer", 1),          // 12
                            t("paid", 1),            // 13
                            t("cancel", 1),          // 14
                            i("staffno"),            // 15 2
                            t("billprint", 1),       // 16
                            t("entrytime", 20),      // 17
                            t("itementryuser", 20),  // 18
                            t("printuser", 20),      // 19
                            b("KotMain"),            // 20 the order number
                            i("person"),             // 21 the staff id
                            t("foodtype", 20),       // 22 Menu.foodtype
                            t("kitchen", 50),        // 23 Menu.kitchen
                            m("discount"),           // 24 the bill's discount %
                            m("disAmt"),             // 25 the line's discount
                            notNull(b("LineId")),    // the line key
                        },
                        {QStringLiteral("LineId")});
    // The printable lines of a bill, rebuilt by each "&Ok"; found by kotno,
    // printed in sin order.
    Table printLines = table(QStringLiteral("SalesSubGF"),
                             {t("itemcode", 10), b("kotno"), t("itemname", 100), m("quentity"), m("unitprice"),
                              m("totalprice"), d("date"), t("tableno", 20), i("roomno"), t("waiterno", 20),
                              t("time", 50), t("entrytime", 20), t("itementryuser", 20), t("printuser", 20),
                              b("KotMain"), i("person"), i("sin")});
    Table discount = table(QStringLiteral("AllDiscountGF"), {notNull(b("kotno")), m("Food"), m("Beverage"), m("Tips")},
                           {QStringLiteral("kotno")});
    // The bill header, one row per bill: 20 columns in stored order, the
    // last two (never named by the program before) ours.
    Table header = table(QStringLiteral("tblDiscountGF"),
                         {d("date"), t("tableno", 20), notNull(b("kotno")), m("drate"), m("damount"), m("totalcost"),
                          m("gtotal"), m("service"), m("tax"), m("stotal"), m("ttotal"), t("serp", 20), t("taxp", 20),
                          t("waiterno", 20), t("time", 50), i("roomno"), t("userid", 20), t("KotMain"),
                          m("fldExtra1"), m("fldExtra2")},
                         {QStringLiteral("kotno")});
    // One row per receipt: a bill received in parts has several.
    Table settled = table(QStringLiteral("billGF"),
                          {t("tableno", 20), i("Roomno"), t("chargeto", 150), d("date"), notNull(b("kotno")),
                           t("waiterno", 20), m("totalprice"), m("amount"), t("paymode", 30), m("discount"),
                           t("paid", 1), m("disamount"), t("time", 50), t("scode", 5), t("userid", 20), t("kotmain"),
                           t("CancelReason")});

    std::vector<Step> v1 = {
        lines,
        printLines,
        discount,
        header,
        settled,
        "CREATE UNIQUE INDEX ux_salesGF_item ON salesGF (kotno, itemcode)",
        "CREATE INDEX ix_salesGF_table ON salesGF (tableno, paid, closer, cancel)",
        "CREATE INDEX ix_salesGF_date ON salesGF (date)",
        "CREATE INDEX ix_SalesSubGF_bill ON SalesSubGF (kotno, sin)",
        "CREATE INDEX ix_billGF_bill ON billGF (kotno)",
        "CREATE INDEX ix_billGF_date ON billGF (date)",
        Step::rows(QStringLiteral("INSERT INTO CityAccountSettings(AccountNo, DeliveredName, SetName) "
                                  "SELECT ?, NULL, ? WHERE NOT EXISTS (SELECT 1 FROM CityAccountSettings "
                                  "WHERE AccountNo = ? AND SetName = ?)"),
                   excludedAccountRows()),
        "DROP VIEW IF EXISTS vwAllSalesGFTips",
        kPostingView,
        QStringLiteral("CREATE VIEW vwItemWiseSalesDetailsGF AS %1").arg(QLatin1String(kItemLines)),
        "CREATE VIEW vwItemWiseSalesGF AS SELECT fldWorkstation, Name, Code, FoodType, SUM(quentity) AS Qty, "
        "SUM(totalprice) AS Amount, SUM(disAmt) AS Discount FROM vwItemWiseSalesDetailsGF "
        "GROUP BY fldWorkstation, Name, Code, FoodType",
    };
    // A table's unpaid bill and its open lines, found and ordered by indexes
    // of those lines alone: a room's or a label's lines of every earlier bill
    // stay on it.
    std::vector<Step> v2 = {
        "CREATE INDEX ix_salesGF_open_table ON salesGF (tableno, waiterno, staffno, kotno, LineId) "
        "WHERE paid = 'N' AND cancel = 'N'",
        "CREATE INDEX ix_salesGF_open_lines ON salesGF (tableno, waiterno, staffno, entrytime, LineId) "
        "WHERE closer = 'N' AND cancel = 'N'",
    };
    // The posting view counts each bill as its parts say.
    std::vector<Step> v3 = {"DROP VIEW IF EXISTS vwAllSalesGFTips", chargedPostingView(pos::ChargedNet::Settled)};
    // ... and a bill's figures add up to the whole Taka it charged.
    std::vector<Step> v4 = {"DROP VIEW IF EXISTS vwAllSalesGFTips", chargedPostingView(pos::ChargedNet::HeaderTotal)};
    // The report window's list of the items ever sold, read from one index
    // entry a name rather than from every line.
    std::vector<Step> v5 = {"CREATE INDEX IF NOT EXISTS ix_salesGF_item ON salesGF (itemname)"};
    std::vector<Step> v6 = {"DROP VIEW IF EXISTS vwAllSalesGFTips",
                            Step(std::function<QString(const Dialect&)>(datedPostingView))};
    std::vector<Step> v7 = {"DROP VIEW IF EXISTS vwAllSalesGFTips",
                            Step(std::function<QString(const Dialect&)>(roundingPostingView))};
    std::vector<Step> v8 = {"DROP VIEW IF EXISTS vwAllSalesGFTips",
                            Step(std::function<QString(const Dialect&)>(exactSharePostingView))};
    registerModule(Module{QStringLiteral("giftshop"),
                          {Version{1, std::move(v1)}, Version{2, std::move(v2)}, Version{3, std::move(v3)},
                           Version{4, std::move(v4)}, Version{5, std::move(v5)}, Version{6, std::move(v6)},
                           Version{7, std::move(v7)}, Version{8, std::move(v8)},
                           Version{9, {"DROP VIEW IF EXISTS vwAllSalesGFTips",
                                       Step(std::function<QString(const Dialect&)>(exactNetPostingView))}}}});
}

}  // namespace hotel::giftshop
