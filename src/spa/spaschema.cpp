#include "spaschema.h"

#include "accounts/accountsschema.h"

#include "spadesk.h"
#include "pos/paymodes.h"

#include "core/schema.h"

namespace hotel::spa {

using namespace schema;

namespace {

Column t(const char* n, int len = 0) { return text(QString::fromLatin1(n), len); }
Column i(const char* n) { return integer(QString::fromLatin1(n)); }
Column b(const char* n) { return bigint(QString::fromLatin1(n)); }
Column m(const char* n) { return money(QString::fromLatin1(n)); }
Column d(const char* n) { return schema::date(QString::fromLatin1(n)); }

QString ha(int n) { return QStringLiteral("HA%1").arg(n, 4, 10, QLatin1Char('0')); }

// The SPA's card routing: the installation's card-type mapping less the
// accounts its description leaves unrouted (HA0114, HA0115, HA0118 to
// HA0121; the single card mode HA0122 and HA0123 too), without a bank
// commission.
std::vector<Params> routeOverrides() { return pos::unroutedCardRows(spaDesk()); }

// The rebill window's charge-to lists, a set of its own beside the
// installation's: the card accounts "Credit Card" offers (HA0019, HA0118 to
// HA0137) and the accounts "Credit" leaves out of the companies.
std::vector<Params> rebillChargeToRows()
{
    std::vector<Params> rows;
    auto add = [&rows](int from, int to, const QString& set) {
        for (int n = from; n <= to; ++n)
            rows.push_back({ha(n), QVariant(), set});
    };
    add(19, 19, rebillCardSet());
    add(118, 137, rebillCardSet());
    add(1, 8, rebillCompanyExcludedSet());
    add(11, 20, rebillCompanyExcludedSet());
    add(23, 28, rebillCompanyExcludedSet());
    add(114, 140, rebillCompanyExcludedSet());
    return rows;
}

}  // namespace

void registerSpaSchema()
{
    // The SPA's services and items; repid is what the order lines name an
    // item by. kitchen is the item's group (SPA, MASSAGE, FOOD, BEVERAGE),
    // foodtype its service (SPA, GYM, SALON).
    Table menu = table(QStringLiteral("MenuSPA"),
                       {notNull(t("repid", 3)), t("repname", 100), m("price"), m("itemcost"), t("kitchen", 50),
                        t("foodtype", 20)},
                       {QStringLiteral("repid")});
    // One row per item of an SPA bill; LineId addresses one line for an edit,
    // a cancel and the line amounts.
    Table lines = table(QStringLiteral("salesSPA"),
                        {
                            t("itemcode", 10),      // 1  MenuSPA.repid
                            b("kotno"),             // 2  bill number
                            t("itemname", 100),     // 3
                            m("quentity"),          // 4  quantity or hours
                            m("unitprice"),         // 5
                            m("totalprice"),        // 6
                            d("date"),              // 7  business date of the order
                            t("tableno", 10),       // 8  the SPA room
                            i("roomno"),            // 9  a guest room; 0 on an SPA room's bill
                            t("waiterno", 20),      // 10 the staff id, as text
                            t("time", 20),          // 11 the bill's time, HH:mm
                            t("closer", 1),         // 12
                            t("paid", 1),           // 13
                            t("cancel", 1),         // 14
                            i("staffno"),           // 15 5 on every SPA line
                            t("billprint", 1),      // 16
                            t("entrytime", 20),     // 17
                            t("itementryuser", 20), // 18
                            t("printuser", 20),     // 19
                            t("KotMain", 20),       // 20 the order number
                            i("person"),            // 21 PAX
                            t("foodtype", 20),      // 22 MenuSPA.foodtype
                            t("paymode", 30),       // 23
                            t("kitchen", 50),       // 24 MenuSPA.kitchen: the item's group
                            m("discount"),          // 25
                            m("disAmt"),            // 26
                            m("Service"),           // 27
                            m("VAT"),               // 28
                            m("GrossTotal"),        // 29
                            m("NetTotal"),          // 30
                            notNull(b("LineId")),   // the line's key
                        },
                        {QStringLiteral("LineId")});
    // The bill's group discounts and tip, one row per bill.
    Table discount = table(QStringLiteral("AllSPADiscount"),
                           {notNull(b("kotno")), m("Food"), m("Beverage"), m("SPA"), m("Massage"), m("Tips")},
                           {QStringLiteral("kotno")});
    // The bill header, one row per printed bill: 18 columns in stored order.
    Table header = table(QStringLiteral("tblDiscountSPA"),
                         {d("date"), t("tableno", 10), notNull(b("kotno")), m("drate"), m("damount"), m("totalcost"),
                          m("gtotal"), m("service"), m("tax"), m("stotal"), m("ttotal"), t("serp", 20), t("taxp", 20),
                          t("waiterno", 20), t("time", 20), i("roomno"), t("userid", 20), t("KotMain")},
                         {QStringLiteral("kotno")});
    // One row per settlement: a bill received in two goes has two.
    Table settled = table(QStringLiteral("billSPA"),
                          {t("tableno", 10), i("Roomno"), t("chargeto", 150), d("date"), notNull(b("kotno")),
                           t("waiterno", 20), m("totalprice"), m("amount"), t("paymode", 30), m("discount"), t("paid", 1),
                           m("disamount"), t("time", 20), t("scode", 5), t("userid", 20), t("kotmain"), m("fldCash"),
                           m("fldCredit"), m("fldCard"), m("fldVoid"), m("fldComp"), t("fldString")});
    // The printable lines of one bill, rebuilt at each Ok.
    Table printLines = table(QStringLiteral("SalesSubSPA"),
                             {t("itemcode", 10), b("kotno"), t("itemname", 100), m("quentity"), m("unitprice"),
                              m("totalprice"), d("date"), t("tableno", 10), i("roomno"), t("waiterno", 20),
                              t("time", 20), t("entrytime", 20), t("itementryuser", 20), t("printuser", 20),
                              t("KotMain", 20), i("person"), b("sin")});

    registerModule(Module{
        QStringLiteral("spa"),
        {Version{1,
                 {menu, lines, discount, header, settled, printLines,
                  "CREATE INDEX ix_salesSPA_bill ON salesSPA (kotno)",
                  "CREATE INDEX ix_salesSPA_room ON salesSPA (tableno, closer, cancel)",
                  "CREATE INDEX ix_salesSPA_date ON salesSPA (date, paid)",
                  "CREATE INDEX ix_SalesSubSPA_bill ON SalesSubSPA (kotno, sin)",
                  "CREATE INDEX ix_billSPA_bill ON billSPA (kotno)",
                  "CREATE INDEX ix_billSPA_date ON billSPA (date)",
                  Step::rows(QStringLiteral("INSERT INTO CityRouteOverrides(Caller, CardType, SchemeAccount, "
                                            "BankAccount, LinkS1, FixedPct, Unrouted) VALUES(?,?,?,?,?,?,?)"),
                             routeOverrides()),
                  Step::rows(QStringLiteral("INSERT INTO tblSetting(fldKey, fldValue) VALUES(?, ?)"),
                             {{spaRoomsKey(), QStringLiteral("101,102,103,104,105,106")}})}},
         Version{2,
                 {Step::rows(QStringLiteral("INSERT INTO CityAccountSettings(AccountNo, DeliveredName, SetName) "
                                            "VALUES(?, ?, ?)"),
                             rebillChargeToRows())}},
         // A room's pending bill and its open lines, found and ordered by
         // indexes of the unpaid lines alone: every line an SPA room has ever
         // had stays on it.
         Version{3,
                 {"CREATE INDEX ix_salesSPA_open_table ON salesSPA (tableno, staffno, kotno, LineId) "
                  "WHERE paid = 'N' AND cancel = 'N'",
                  "CREATE INDEX ix_salesSPA_open_room ON salesSPA (roomno, staffno, kotno, LineId) "
                  "WHERE paid = 'N' AND cancel = 'N'",
                  "CREATE INDEX ix_salesSPA_open_lines ON salesSPA (tableno, staffno, LineId) "
                  "WHERE closer = 'N' AND cancel = 'N'"}},
         // The order window's list of the pending bills, in its order.
         Version{4,
                 {"CREATE INDEX IF NOT EXISTS ix_salesSPA_open_bills ON salesSPA (staffno, tableno, kotno) "
                  "WHERE paid = 'N' AND cancel = 'N'"}},
         // The rebill's card routing under a caller of its own.
         Version{5, {accounts::copyCardRouting(rebillCaller(), partsCaller())}}}});
}

}  // namespace hotel::spa
