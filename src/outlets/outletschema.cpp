#include "outletschema.h"

#include "accounts/accountsschema.h"

#include "finedining.h"
#include "outlet.h"
#include "bakery.h"
#include "bar.h"
#include "poolbar.h"
#include "core/moneysql.h"
#include "pos/chargeto.h"
#include "pos/paymodes.h"

#include <QSet>

#include <stdexcept>

#include <iterator>
#include <stdexcept>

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

// The settled table of a desk: keyed by the bill where the bill is received
// at once (a second settlement of it fails on the key); where it may be
// received in parts, a row for each receipt, found by the bill's index.
Table settledTableOf(const Outlet& o)
{
    return table(o.bills.settledTable, settledBill(),
                 o.bills.receivedInParts ? QStringList{} : QStringList{QStringLiteral("kotno")});
}

QString settledBillIndex(const Outlet& o)
{
    return QStringLiteral("CREATE INDEX IF NOT EXISTS ix_%1_bill ON %1 (kotno)").arg(o.bills.settledTable);
}

// The settled bills as the views read them, one row per bill: the table
// itself where it is keyed by the bill; where a bill is received in parts,
// its receipts taken together: dated and coded by the first, what they
// received summed, the bill's figures once. The amounts keep the columns'
// type, so that a view over them replaces the one over the table.
QString settledBills(const Outlet& o)
{
    if (!o.bills.receivedInParts)
        return o.bills.settledTable;
    return QStringLiteral("(SELECT kotno, MIN(tableno) AS tableno, MIN(Roomno) AS Roomno, MIN(chargeto) AS chargeto, "
                          "MIN(date) AS date, MIN(waiterno) AS waiterno, "
                          "CAST(MAX(totalprice) AS NUMERIC(19,6)) AS totalprice, "
                          "CAST(SUM(amount) AS NUMERIC(19,6)) AS amount, MIN(paymode) AS paymode, "
                          "CAST(MAX(disamount) AS NUMERIC(19,6)) AS disamount, MIN(time) AS time, "
                          "MIN(scode) AS scode, MIN(userid) AS userid FROM %1 GROUP BY kotno)")
        .arg(o.bills.settledTable);
}

// The printable lines of a bill, in the order every insert names them.
std::vector<Column> billLines()
{
    return {t("itemcode", 10), b("kotno"), t("itemname", 100), m("quentity"), m("unitprice"), m("totalprice"),
            d("date"), t("tableno", 10), i("roomno"), t("waiterno", 20), t("time", 50), t("entrytime", 20),
            t("itementryuser", 20), t("printuser", 20), t("KotMain", 20), i("person"), i("sin")};
}

// ---- the views an outlet names
//
// Each is one SELECT over the outlet's own tables; a view that several
// outlets name is the UNION ALL of theirs, rebuilt whenever an outlet that
// names it is installed.

// The settled bills with their header, as the pay-mode reports read them.
QString billsRows(const Outlet& o)
{
    return QStringLiteral("SELECT b.date AS Date, b.paymode, b.kotno AS Kotno, b.totalprice, h.damount, h.service, "
                          "h.tax, h.ttotal, b.amount FROM %1 b LEFT JOIN %2 h ON h.kotno = b.kotno")
        .arg(settledBills(o), o.bills.headerTable);
}

// The live lines of the settled bills by the bill's date, code and pay mode.
QString revenueLinesRows(const Outlet& o)
{
    return QStringLiteral("SELECT b.date, b.scode, b.paymode AS payment, s.foodtype AS FoodType, s.totalprice AS ammount "
                          "FROM %1 b JOIN %2 s ON s.kotno = b.kotno WHERE s.cancel IS NULL OR s.cancel <> 'Y'")
        .arg(settledBills(o), o.orders.linesTable);
}

// The tips of the settled bills, by the bill's date; a voided bill has none.
QString tipsRows(const Outlet& o)
{
    return QStringLiteral("SELECT b.date, COALESCE(a.Tips, 0) AS Tips FROM %1 b JOIN %2 a ON a.kotno = b.kotno "
                          "WHERE b.paymode IS NULL OR b.paymode <> 'Void'")
        .arg(settledBills(o), o.bills.discountTable);
}

// The order lines as the item-wise sales and inventory report reads them,
// with the item's cost from the catalogue. The line's cost, its quantity
// times the item's cost, is worked in whole millionths: SQLite's product of
// REALs lost the poisa of large amounts (12.5 x 79,999,999,999.99 gave
// 999,999,999,999.8751), where PostgreSQL's NUMERIC is exact.
QString salesRows(const Outlet& o, const Dialect& d)
{
    const QString cost = moneysql::amountSql(moneysql::mulDivSql(d, d.millionthsSql(QStringLiteral("s.quentity")),
                                                                 d.millionthsSql(QStringLiteral("m.itemcost")),
                                                                 QStringLiteral("1"), 1000000));
    return QStringLiteral("SELECT s.date AS Date, s.kotno AS Kotno, s.itemcode AS ItemCode, s.itemname AS ItemName, "
                          "s.quentity AS Qty, s.unitprice AS UnitPrice, s.totalprice AS TotalPrice, "
                          "COALESCE(m.itemcost, 0) AS ItemCost, %2 AS TotalCost, "
                          "s.foodtype AS FoodType, s.kitchen AS Type, s.tableno AS TableNo, s.time AS OrderType, "
                          "s.paymode AS PayMode, s.closer, s.cancel, s.outlet "
                          "FROM %1 s LEFT JOIN Menu m ON m.repid = s.itemcode")
        .arg(o.orders.linesTable, cost);
}

// The item views: the lines of the bills settled within a workstation's
// ParaDate period whose pay mode is on its pay-mode list (a workstation that
// never wrote a list takes every pay mode), one row per workstation, food
// type, kitchen and item (and day).
QString itemRows(const Outlet& o, bool byDay)
{
    const QString lines = QStringLiteral(
        "FROM %1 b JOIN ParaDate p ON b.date >= p.Fdate AND b.date <= p.Ldate "
        "JOIN %2 s ON s.kotno = b.kotno AND s.cancel = 'N' "
        "WHERE (b.paymode IN (SELECT r.paymode FROM tblRestPayMode r WHERE r.fldWorkstation = p.fldWorkstation) "
        "OR NOT EXISTS (SELECT 1 FROM tblRestPayMode r WHERE r.fldWorkstation = p.fldWorkstation)) ")
                              .arg(settledBills(o), o.orders.linesTable);
    const QString columns = QStringLiteral(
        "s.foodtype AS FoodType, s.kitchen AS Type, s.itemname AS Name, SUM(s.quentity) AS Qty, "
        "SUM(s.totalprice) AS Amount, COUNT(DISTINCT b.kotno) AS Bills ");
    if (byDay)
        return QStringLiteral("SELECT p.fldWorkstation AS fldWorkstation, b.date AS sDate, %1%2"
                              "GROUP BY p.fldWorkstation, b.date, s.foodtype, s.kitchen, s.itemname")
            .arg(columns, lines);
    return QStringLiteral("SELECT p.fldWorkstation AS fldWorkstation, %1%2"
                          "GROUP BY p.fldWorkstation, s.foodtype, s.kitchen, s.itemname")
        .arg(columns, lines);
}

// A staff meal's bill: its amounts from the header (0 for none), bill by
// bill or day by day.
QString staffRows(const Outlet& o, bool byDay)
{
    const QString bills = QStringLiteral("FROM %1 b LEFT JOIN %2 h ON h.kotno = b.kotno WHERE b.paymode = '%3'")
                              .arg(settledBills(o), o.bills.headerTable, required(o.reports).staffMealPayMode);
    if (byDay)
        return QStringLiteral("SELECT b.date AS Date, COUNT(*) AS Bills, SUM(b.totalprice) AS Amount, "
                              "SUM(COALESCE(h.damount, 0)) AS Discount, SUM(COALESCE(h.service, 0)) AS Service, "
                              "SUM(COALESCE(h.tax, 0)) AS Vat, SUM(COALESCE(h.ttotal, b.totalprice)) AS Total %1 "
                              "GROUP BY b.date")
            .arg(bills);
    return QStringLiteral("SELECT b.date AS Date, b.kotno AS Kotno, b.tableno AS TableNo, b.chargeto AS ChargeTo, "
                          "b.waiterno AS Waiter, b.userid AS UserId, b.totalprice AS Amount, "
                          "COALESCE(h.damount, 0) AS Discount, COALESCE(h.service, 0) AS Service, "
                          "COALESCE(h.tax, 0) AS Vat, COALESCE(h.ttotal, b.totalprice) AS Total %1")
        .arg(bills);
}

// SL 2: the advances, dated by the day they were taken.
QString advanceRows(const Outlet& o)
{
    return QStringLiteral(
               "SELECT 2 AS SL, a.fldToday AS Date, a.fldAdvanceId AS itemid, a.fldAdvanceId AS AdvanceId, "
               "a.fldBookingDate AS BookingDate, a.fldTableNo AS TableNo, a.fldGuestName AS GuestName, "
               "a.fldCompany AS Company, a.fldPayMode AS PayMode, a.fldChargeTo AS ChargeTo, "
               "a.fldAdvPayment AS Advance, COALESCE(a.fldRefund, 'N') AS Refund, a.fldRefundDate AS RefundDate, "
               "COALESCE(a.fldClose, 'N') AS Closed, COALESCE(a.fldCancel, 'N') AS Cancelled, a.fldUser AS UserId "
               "FROM %1 a")
        .arg(required(o.bookings).advanceTable);
}

// Every order line of an outlet, as the readers of all outlets take them.
QString outletLineRows(const Outlet& o)
{
    return QStringLiteral("SELECT itemcode, kotno, itemname, quentity, unitprice, totalprice, date, closer, paid, "
                          "cancel, foodtype, kitchen, paymode, outlet FROM %1")
        .arg(o.orders.linesTable);
}

// A view an outlet may name: its name in the description (empty: the outlet
// has none) and its rows; a view whose amounts are worked for the dialect
// gives them by `dialectRows` instead.
struct NamedView {
    QString (*name)(const Outlet&);
    QString (*rows)(const Outlet&);
    QString (*dialectRows)(const Outlet&, const Dialect&) = nullptr;

    QString rowsOn(const Outlet& o, const Dialect* d) const
    {
        if (!dialectRows)
            return rows(o);
        if (!d)
            throw std::logic_error("the rows of this view are made for a dialect");
        return dialectRows(o, *d);
    }
};

QString reportName(const Outlet& o, QString pos::Reports::*field) { return o.reports ? required(o.reports).*field : QString(); }

const NamedView kSalesViews[] = {
    {[](const Outlet& o) { return reportName(o, &pos::Reports::billsView); }, billsRows},
    {[](const Outlet& o) { return reportName(o, &pos::Reports::postingView); }, postingRows},
    {[](const Outlet& o) { return reportName(o, &pos::Reports::revenueLinesView); }, revenueLinesRows},
    {[](const Outlet& o) { return reportName(o, &pos::Reports::tipsView); }, tipsRows},
};

const NamedView kReportViews[] = {
    {[](const Outlet& o) { return reportName(o, &pos::Reports::salesView); }, nullptr, salesRows},
    {[](const Outlet& o) { return reportName(o, &pos::Reports::itemSalesView); },
     [](const Outlet& o) { return itemRows(o, false); }},
    {[](const Outlet& o) { return reportName(o, &pos::Reports::itemSalesDayView); },
     [](const Outlet& o) { return itemRows(o, true); }},
    {[](const Outlet& o) { return reportName(o, &pos::Reports::staffMealsView); },
     [](const Outlet& o) { return staffRows(o, false); }},
    {[](const Outlet& o) { return reportName(o, &pos::Reports::staffMealsDayView); },
     [](const Outlet& o) { return staffRows(o, true); }},
};

const NamedView kAdvanceView[] = {
    {[](const Outlet& o) { return o.bookings ? required(o.bookings).reportView : QString(); }, advanceRows},
};

// The UNION ALL of the rows of `view` over the outlets that name it (on
// `dialect`, for a view whose rows are made for one).
QString unionOf(const NamedView& view, const QString& name, const QVector<const Outlet*>& outlets,
                const Dialect* dialect = nullptr)
{
    QStringList parts;
    // Outlets that share the view's tables (the table bookings) give the same
    // rows once.
    for (const Outlet* o : outlets)
        if (view.name(*o).compare(name, Qt::CaseInsensitive) == 0 && !parts.contains(view.rowsOn(*o, dialect)))
            parts << view.rowsOn(*o, dialect);
    return parts.join(QStringLiteral(" UNION ALL "));
}

// The steps that replace `name` by the union of `view` over `outlets`, made
// for the database's dialect when they run. They keep copies of the
// descriptions: the list the pointers are into may grow before then.
std::vector<Step> replaceByUnion(const NamedView& view, const QString& name, const QVector<const Outlet*>& outlets)
{
    QVector<Outlet> kept;
    for (const Outlet* o : outlets)
        kept << *o;
    return replaceView(name, std::function<QString(const Dialect&)>([&view, name, kept](const Dialect& d) {
                           QVector<const Outlet*> those;
                           for (const Outlet& o : kept)
                               those << &o;
                           return unionOf(view, name, those, &d);
                       }));
}

// The outlets installed up to and with `o`, in the order of
// outletDescriptions(): a schema version that installs an outlet sees those
// of the versions before it. One not in the list comes after them all.
QVector<const Outlet*> installedWith(const Outlet& o)
{
    QVector<const Outlet*> out;
    for (const Outlet& known : outletDescriptions()) {
        if (known.id.key == o.id.key)
            break;
        out << &known;
    }
    out << &o;
    return out;
}

QVector<const Outlet*> installedOutlets()
{
    QVector<const Outlet*> out;
    for (const Outlet& o : outletDescriptions())
        out << &o;
    return out;
}

// An outlet that keeps its bookings (or its split's rows) in a table an
// outlet installed before it made: the table is that outlet's, made once.
bool sharesEarlier(const Outlet& o, QString (*tableOf)(const Outlet&))
{
    const QString name = tableOf(o);
    for (const Outlet* p : installedWith(o))
        if (p != &o && p->id.key != o.id.key && tableOf(*p).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
QString splitTableOf(const Outlet& o) { return o.tables ? required(o.tables).splitTable : QString(); }

void append(std::vector<Step>& to, std::vector<Step> steps)
{
    for (Step& s : steps)
        to.push_back(std::move(s));
}

// The views among `views` that `o` names, each replaced by the union over the
// outlets installed with it.
std::vector<Step> replaceNamedViews(const Outlet& o, const NamedView* views, int count)
{
    const QVector<const Outlet*> installed = installedWith(o);
    std::vector<Step> steps;
    for (int k = 0; k < count; ++k) {
        const QString name = views[k].name(o);
        if (!name.isEmpty())
            append(steps, replaceByUnion(views[k], name, installed));
    }
    return steps;
}

// Each order line's own id.
std::vector<Step> orderLineExtras(const Outlet& o)
{
    return {
        Step::addColumn(o.orders.linesTable, b("LineId")),
        QStringLiteral("CREATE UNIQUE INDEX ix_%1_line ON %1 (LineId)").arg(o.orders.linesTable),
    };
}

// The indexes the date-range reports and the day close read by.
std::vector<Step> reportIndexes(const Outlet& o, bool withAdvances = true)
{
    std::vector<Step> steps = {
        QStringLiteral("CREATE INDEX ix_%1_date ON %1 (date)").arg(o.orders.linesTable),
        QStringLiteral("CREATE INDEX ix_%1_paydate ON %1 (paymode, date)").arg(o.bills.settledTable),
    };
    if (o.bookings && withAdvances)
        steps.push_back(QStringLiteral("CREATE INDEX ix_%1_today ON %1 (fldToday)").arg(required(o.bookings).advanceTable));
    return steps;
}

// The booking's columns beside those the settlement closes and refunds, and
// the index of the open bookings.
std::vector<Step> bookingColumns(const Outlet& o)
{
    std::vector<Step> steps;
    // The booking's day and its cancellation's are business days; the day
    // booked is the clerk's.
    for (Column c : {businessDay(d("fldToday")), d("fldBookingDate"), t("fldTableNo", 50), t("fldTime", 50),
                     t("fldGuestName", 100), t("fldCompany", 150), t("fldStatus", 20), t("fldMenu"), t("fldRemarks"),
                     b("fldBillNo"), m("fldTotalAmount"), businessDay(d("fldCancelDate")), t("fldCancelBy", 20),
                     t("fldUser", 20),
                     t("fldPayMode", 30), t("fldChargeTo", 150)})
        steps.push_back(Step::addColumn(required(o.bookings).advanceTable, std::move(c)));
    steps.push_back(QStringLiteral("CREATE INDEX ix_%1_open ON %1 (fldClose, fldCancel, fldBookingDate)").arg(required(o.bookings).advanceTable));
    return steps;
}

QString ha(int n) { return QStringLiteral("HA%1").arg(n, 4, 10, QLatin1Char('0')); }

// The booking advance's card routing under its caller: ten routed accounts
// at fixed rates; the other card accounts get the account debit alone.
Step bookingRouting(const QString& caller)
{
    const QVariant none;
    std::vector<Params> rows;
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
    return Step::rows(QStringLiteral("INSERT INTO CityRouteOverrides(Caller, CardType, SchemeAccount, "
                                     "BankAccount, LinkS1, FixedPct, Unrouted) VALUES(?,?,?,?,?,?,?)"),
                      rows);
}

// The four charge-to lists of the back office's forms, shared by every outlet.
Step chargeToLists()
{
    std::vector<Params> sets;
    auto add = [&](int from, int to, const QString& set) {
        for (int n = from; n <= to; ++n)
            sets.push_back({ha(n), QVariant(), set});
    };
    add(117, 117, pos::chargeToSets::bankCheque());
    add(114, 116, pos::chargeToSets::mBanking());
    add(19, 19, pos::chargeToSets::card());
    add(118, 137, pos::chargeToSets::card());
    add(1, 8, pos::chargeToSets::nonCompany());
    add(11, 20, pos::chargeToSets::nonCompany());
    add(23, 28, pos::chargeToSets::nonCompany());
    add(114, 140, pos::chargeToSets::nonCompany());
    return Step::rows(QStringLiteral("INSERT INTO CityAccountSettings(AccountNo, DeliveredName, SetName) "
                                     "VALUES(?, ?, ?)"),
                      sets);
}

// The order lists' mark of the outlet's catalogue rows.
Step menuMark(const Outlet& o)
{
    return Step::rows(QStringLiteral("INSERT INTO tblMenuMark(fldOutlet, fldMark) VALUES(?, ?)"),
                      {{required(o.catalogue).outlet, required(o.catalogue).shortCode}});
}

// The item lists' view: name, three blanks, "_" and the outlet's mark (from
// the outlets' marks), three blanks, the five-character code. Items of an
// outlet without a mark show none.
const char* kMenuListView =
    "CREATE VIEW vwRestMenuAll AS "
    "SELECT m.repid AS repid, m.repname AS repname, "
    "m.repname || '   _' || COALESCE(k.fldMark, '') || '   ' || m.repid AS MenuByPesk, "
    "m.price AS price, m.outlet AS outlet, m.foodtype AS foodtype, m.kitchen AS kitchen "
    "FROM Menu m LEFT JOIN tblMenuMark k ON k.fldOutlet = m.outlet";

// The bakery rebill's card rows: the installation's mapping at a fixed 3.5 %.
Step bakeryRebillRouting()
{
    std::vector<Params> rows;
    const QVariant none;
    for (int type : {131, 19, 122, 123, 124, 125, 127, 129, 132, 133, 134, 114, 118, 120, 126, 128, 130, 135, 136,
                     137, 115, 119, 121})
        rows.push_back({bakeryRebillCaller(), ha(type), none, none, none, 3.5, 0});
    return Step::rows(QStringLiteral("INSERT INTO CityRouteOverrides(Caller, CardType, SchemeAccount, "
                                     "BankAccount, LinkS1, FixedPct, Unrouted) VALUES(?,?,?,?,?,?,?)"),
                      rows);
}

// The installed outlet of a key (the registry's own row: the schema steps
// compare outlets by where they stand in the list).
const Outlet* outletOfKey(const QString& key)
{
    for (const Outlet& o : outletDescriptions())
        if (o.id.key == key)
            return &o;
    throw std::logic_error("no outlet of this key is installed: " + key.toStdString());
}

}  // namespace

QString postingRows(const Outlet& o)
{
    return QStringLiteral("SELECT b.date, b.time AS Sname, b.scode, b.paymode AS payment, b.totalprice AS ammount, "
                          "COALESCE(h.service, 0) AS service, COALESCE(h.tax, 0) AS tax, "
                          "COALESCE(a.Tips, 0) AS Tips, b.kotno AS itemid, COALESCE(h.PAX, 0) AS person, "
                          "COALESCE(b.disamount, 0) AS disamount, b.Roomno AS roomno "
                          "FROM %1 b LEFT JOIN %2 h ON h.kotno = b.kotno "
                          "LEFT JOIN %3 a ON a.kotno = b.kotno")
        .arg(settledBills(o), o.bills.headerTable, o.bills.discountTable);
}

QString salesViewSql(SalesView kind, const QString& name)
{
    const NamedView& view = kSalesViews[static_cast<int>(kind)];
    const QString rows = unionOf(view, name, installedOutlets());
    if (!rows.isEmpty())
        return QStringLiteral("CREATE VIEW %1 AS %2").arg(name, rows);
    // No installed outlet names it yet: no rows, with the columns it will have.
    return QStringLiteral("CREATE VIEW %1 AS SELECT * FROM (%2) v WHERE 1 = 0").arg(name, view.rows(outletDescriptions().front()));
}

QString outletLinesView() { return QStringLiteral("vwOutletLines"); }

namespace {

// The bill tables of `o`; the buffet links and the advances only where the
// outlet does not share them with one installed before it.
std::vector<Step> billTablesOf(const Outlet& o, bool withLinks, bool withAdvances);

}  // namespace

std::vector<Step> billTables(const Outlet& o) { return billTablesOf(o, true, true); }

namespace {

std::vector<Step> billTablesOf(const Outlet& o, bool withLinks, bool withAdvances)
{
    std::vector<Step> steps = {
        table(o.bills.headerTable, billHeader(), {QStringLiteral("kotno")}),
        settledTableOf(o),
        table(o.bills.discountTable, {notNull(b("kotno")), m("Food"), m("Beverage"), m("Tips"), m("Promotion")},
              {QStringLiteral("kotno")}),
        table(o.bills.linesTable, billLines()),
    };
    if (o.buffets && withLinks)
        steps.push_back(table(required(o.buffets).linkTable,
                              {notNull(b("fldId")), b("kotno"), d("fldDate"), t("fldBufId", 5), t("fldBufName", 100),
                               m("fldTotalCost"), m("fldDiscount"), m("fldMenuPrice"), m("fldDisPercent"), m("fldQty"),
                               m("fldTot")},
                              {QStringLiteral("fldId")}));
    if (o.bookings && withAdvances)
        steps.push_back(businessDays(table(required(o.bookings).advanceTable,
                                           {notNull(b("fldAdvanceId")), d("fldDate"), t("fldName", 100),
                                            m("fldAdvPayment"), t("fldClose", 1), t("fldCloseBy", 20),
                                            t("fldCancel", 1), t("fldRefund", 1), d("fldRefundDate"),
                                            t("fldRefundBy", 20), m("fldRefundAmt")},
                                           {QStringLiteral("fldAdvanceId")}),
                                     {QStringLiteral("fldDate"), QStringLiteral("fldRefundDate")}));
    steps.push_back(QStringLiteral("CREATE INDEX ix_%1_bill ON %1 (kotno, sin)").arg(o.bills.linesTable));
    if (o.buffets && withLinks)
        steps.push_back(QStringLiteral("CREATE INDEX ix_%1_bill ON %1 (kotno)").arg(required(o.buffets).linkTable));
    steps.push_back(QStringLiteral("CREATE INDEX ix_%1_date ON %1 (date)").arg(o.bills.settledTable));
    if (o.bills.receivedInParts)
        steps.push_back(settledBillIndex(o));
    return steps;
}

}  // namespace

std::vector<Step> tableBookingSteps(const Outlet& o)
{
    std::vector<Step> steps = bookingColumns(o);
    steps.push_back(QStringLiteral("CREATE VIEW %1 AS %2").arg(required(o.bookings).reportView, advanceRows(o)));
    steps.push_back(bookingRouting(required(o.bookings).routingCaller));
    steps.push_back(chargeToLists());
    return steps;
}

std::vector<Step> reportViewSteps(const Outlet& o)
{
    std::vector<Step> steps;
    for (const NamedView& v : kReportViews)
        if (const QString name = v.name(o); !name.isEmpty())
            steps.push_back(Step(std::function<QString(const Dialect&)>([&v, name, kept = o](const Dialect& d) {
                return QStringLiteral("CREATE VIEW %1 AS %2").arg(name, v.rowsOn(kept, &d));
            })));
    append(steps, reportIndexes(o));
    return steps;
}

std::vector<Step> outletSteps(const Outlet& o)
{
    const QVector<const Outlet*> installed = installedWith(o);
    auto earlier = [&](auto&& same) {
        for (const Outlet* p : installed)
            if (p != &o && same(*p))
                return true;
        return false;
    };
    // An outlet may keep its split's rows, its buffet links or its bookings in
    // the tables of one installed before it.
    const bool ownSplit = o.tables && !splitTableOf(o).isEmpty() && !sharesEarlier(o, splitTableOf);
    std::vector<Step> steps = orderLineTables(o.orders.linesTable, ownSplit ? required(o.tables).splitTable : QString(),
                                              o.orders.linesServiceVat);
    append(steps, orderLineExtras(o));
    const bool sharedLinks =
        o.buffets && earlier([&](const Outlet& p) { return p.buffets && required(p.buffets).linkTable == required(o.buffets).linkTable; });
    const bool sharedAdvances = o.bookings && earlier([&](const Outlet& p) {
                                    return p.bookings && required(p.bookings).advanceTable == required(o.bookings).advanceTable;
                                });
    append(steps, billTablesOf(o, !sharedLinks, !sharedAdvances));
    if (o.bookings && !sharedAdvances) {
        append(steps, bookingColumns(o));
        // One set of routing rows per caller.
        const QString caller = required(o.bookings).routingCaller;
        if (!earlier([&](const Outlet& p) { return p.bookings && required(p.bookings).routingCaller == caller; }))
            steps.push_back(bookingRouting(caller));
    }
    append(steps, replaceNamedViews(o, kAdvanceView, int(std::size(kAdvanceView))));
    append(steps, replaceNamedViews(o, kReportViews, int(std::size(kReportViews))));
    append(steps, reportIndexes(o, !sharedAdvances));
    append(steps, replaceNamedViews(o, kSalesViews, int(std::size(kSalesViews))));
    if (o.catalogue && !required(o.catalogue).shortCode.isEmpty()
        && !earlier([&](const Outlet& p) {
               return p.catalogue && required(p.catalogue).outlet.compare(required(o.catalogue).outlet, Qt::CaseInsensitive) == 0;
           }))
        steps.push_back(menuMark(o));
    QStringList lines;
    for (const Outlet* p : installed)
        lines << outletLineRows(*p);
    append(steps, replaceView(outletLinesView(), lines.join(QStringLiteral(" UNION ALL "))));
    return steps;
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

QStringList orderLineColumns(const Outlet& o)
{
    QStringList n = orderLineColumns();
    if (!o.orders.linesServiceVat)
        n.removeLast(), n.removeLast();
    return n;
}

std::vector<Step> orderLineTables(const QString& salesTable, const QString& splitTable, bool serviceVat)
{
    std::vector<Column> lines = orderLines();
    if (!serviceVat)
        lines.resize(lines.size() - 2);  // Service and VAT close the stored order
    std::vector<Step> steps = {
        table(salesTable, lines),
        QStringLiteral("CREATE INDEX ix_%1_bill ON %1 (kotno)").arg(salesTable),
        QStringLiteral("CREATE INDEX ix_%1_table ON %1 (tableno, closer, cancel)").arg(salesTable),
        QStringLiteral("CREATE INDEX ix_%1_room ON %1 (roomno, closer, cancel)").arg(salesTable),
    };
    if (!splitTable.isEmpty()) {
        std::vector<Column> split = lines;
        split.push_back(i("sepFlug"));  // 1 once Item Split put the line on a sub-table
        steps.insert(steps.begin() + 1, workTable(splitTable, split));
        steps.push_back(QStringLiteral("CREATE INDEX ix_%1_bill ON %1 (kotno, fldWorkstation)").arg(splitTable));
    }
    return steps;
}

// The revenue statements' indexes of an outlet's bills: the settled bills
// of a period with what the statements test and sum of each (its code, its
// pay word, its amounts) and its number, with the rest of what the bills'
// views give of a bill (SQLite reads every column of a view's rows where
// the view is a union), and each bill's header, tips and
// live lines by its number with the columns the statements take of them.
// A year's statement then reads the indexes alone, not a row of the tables
// for each bill and each line.
std::vector<Step> revenueIndexes(const Outlet& o)
{
    return {
        QStringLiteral("CREATE INDEX ix_%1_revenue ON %1 (date, scode, paymode, totalprice, amount, kotno, time, "
                       "disamount, Roomno)")
            .arg(o.bills.settledTable),
        QStringLiteral("CREATE INDEX ix_%1_revenue ON %1 (kotno, service, tax, PAX)").arg(o.bills.headerTable),
        QStringLiteral("CREATE INDEX ix_%1_tips ON %1 (kotno, Tips)").arg(o.bills.discountTable),
        QStringLiteral("CREATE INDEX ix_%1_revenue ON %1 (kotno, cancel, foodtype, totalprice)").arg(o.orders.linesTable),
    };
}

// The open bill of a table or a room, found and ordered by an index of
// the unpaid lines alone: the lines a table has ever had grow with every
// day the outlet trades, its open lines do not.
std::vector<Step> openBillIndexes(const Outlet& o)
{
    const QString& t = o.orders.linesTable;
    return {
        QStringLiteral("CREATE INDEX ix_%1_open_table ON %1 (tableno, staffno, kotno, LineId) "
                       "WHERE paid = 'N' AND cancel = 'N'")
            .arg(t),
        QStringLiteral("CREATE INDEX ix_%1_open_room ON %1 (roomno, tableno, staffno, kotno, LineId) "
                       "WHERE paid = 'N' AND cancel = 'N'")
            .arg(t),
    };
}

void registerOutletSchema()
{
    const Outlet& main = mainRestaurant();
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
    append(v1, orderLineTables(main.orders.linesTable, required(main.tables).splitTable));
    // The order and bill window: each order line gets an id of its own (an
    // edit, a cancel or a kitchen ticket addresses one line, never every line
    // of an item code), the main restaurant's bill tables, the cancel record
    // and the item log that every outlet shares, and the view of the bills
    // the sales reports read.
    std::vector<Step> v2 = orderLineExtras(main);
    append(v2, {
        table(QStringLiteral("ChallanNo"), {b("kotno"), t("Cancelar", 30), t("Outlet", 50)}),
        "CREATE INDEX ix_ChallanNo_bill ON ChallanNo (Outlet, kotno)",
        table(QStringLiteral("tblUserReport"),
              {notNull(b("fldId")), businessDay(d("fldDate")), t("fldTime", 20), t("fldFromName", 50), t("fldTable"),
               t("fldRoom"), t("fldBillNo", 20), t("fldKotNo", 20), t("fldItemName", 100), t("fldItemCode", 10),
               t("fldItemPrice", 20), t("fldQuentity", 20), t("fldEvent", 50), t("fldUser", 20)},
              {QStringLiteral("fldId")}),
    });
    append(v2, billTables(main));
    v2.push_back(QStringLiteral("CREATE VIEW %1 AS %2").arg(required(main.reports).billsView, billsRows(main)));
    // The table bookings: the booking's own columns beside those the
    // settlement already closes and refunds, the advance view the advance
    // report reads, and the card routing of a booking's advance (fixed
    // rates, the other card accounts unrouted).
    std::vector<Step> v3 = tableBookingSteps(main);
    // The report form's views: the order lines, the item sales of a
    // workstation's period and pay modes, the staff meals; and the indexes
    // the date-range reports and the day close read by.
    std::vector<Step> v4 = reportViewSteps(main);
    // The outlets' marks in the item lists, one row per outlet with a mark,
    // and the item lists' view on them; every outlet's order lines in one
    // view. The revenue statements' views over the outlets are theirs
    // (salesViewSql).
    std::vector<Step> v5 = {
        table(QStringLiteral("tblMenuMark"), {notNull(t("fldOutlet", 50)), t("fldMark", 10)},
              {QStringLiteral("fldOutlet")}),
        menuMark(main),
        "DROP VIEW IF EXISTS vwRestMenuAll",
        kMenuListView,
        QStringLiteral("CREATE VIEW %1 AS %2").arg(outletLinesView(), outletLineRows(main)),
    };
    // A later outlet: its description in outletDescriptions() and a version
    // of its own here, {N, outletSteps(itsDescription)} with
    // openBillIndexes(itsDescription).
    // The bakery: its tables and views, and the fixed commission of its
    // rebill's card rows as routing rows of the rebill's own caller.
    std::vector<Step> v6 = outletSteps(*outletOfKey(QStringLiteral("bakery")));
    v6.push_back(bakeryRebillRouting());
    // The bar: its tables and views, and its rebill's card routing (every
    // routed card at the fixed 3.5 % commission).
    std::vector<Step> v7 = outletSteps(*outletOfKey(QStringLiteral("bar")));
    {
        std::vector<Params> rows;
        for (int type = 118; type <= 137; ++type)
            rows.push_back({barRebillCaller(), ha(type), QVariant(), QVariant(), QVariant(), 3.5, 0});
        rows.push_back({barRebillCaller(), ha(19), QVariant(), QVariant(), QVariant(), 3.5, 0});
        v7.push_back(Step::rows(QStringLiteral("INSERT INTO CityRouteOverrides(Caller, CardType, SchemeAccount, "
                                               "BankAccount, LinkS1, FixedPct, Unrouted) VALUES(?,?,?,?,?,?,?)"),
                                rows));
    }
    // The pool bar: its tables and views, and its rebill's card routing.
    std::vector<Step> v9 = outletSteps(*outletOfKey(QStringLiteral("poolbar")));
    append(v9, poolBarSteps(*outletOfKey(QStringLiteral("poolbar"))));
    // Fine dining: its own tables and views, the main restaurant's bookings.
    std::vector<Step> v8 = fineDiningSteps(*outletOfKey(QStringLiteral("finedining")));
    // The open bills' indexes of the outlets installed so far (an outlet
    // installed later adds openBillIndexes(it) to its own version).
    std::vector<Step> v10;
    for (const char* key : {"restaurant", "bakery", "bar", "finedining", "poolbar"})
        append(v10, openBillIndexes(*outletOfKey(QString::fromLatin1(key))));
    // The card routing of the outlets whose card rows leave some accounts
    // unrouted (fine dining and the pool bar): their settlements' callers'
    // rows, as their descriptions give them, one set per caller.
    std::vector<Params> unrouted;
    QSet<QString> callers;
    for (const Outlet& o : outletDescriptions()) {
        QSet<QString> own;
        for (const Params& row : pos::unroutedCardRows(o)) {
            const QString caller = row.value(0).toString();
            if (callers.contains(caller))
                continue;
            own.insert(caller);
            unrouted.push_back(row);
        }
        callers.unite(own);
    }
    std::vector<Step> v11 = {Step::rows(QStringLiteral("INSERT INTO CityRouteOverrides(Caller, CardType, SchemeAccount, "
                                                       "BankAccount, LinkS1, FixedPct, Unrouted) VALUES(?,?,?,?,?,?,?)"),
                                        unrouted)};
    // The revenue statements' indexes of the outlets installed so far (an
    // outlet installed later adds revenueIndexes(it) to its own version).
    std::vector<Step> v12;
    for (const char* key : {"restaurant", "bakery", "bar", "finedining", "poolbar"})
        append(v12, revenueIndexes(*outletOfKey(QString::fromLatin1(key))));
    // The settled bills' views also give what each bill received (the
    // amount column last, after the columns the views had).
    std::vector<Step> v13;
    {
        const QVector<const Outlet*> all = installedOutlets();
        QStringList done;
        for (const Outlet* o : all) {
            const QString name = kSalesViews[0].name(*o);
            if (name.isEmpty() || done.contains(name, Qt::CaseInsensitive))
                continue;
            done << name;
            append(v13, replaceByUnion(kSalesViews[0], name, all));
        }
    }
    // Each desk's paths route their cards by callers of their own: the
    // advances that took the main restaurant's routing, and the multi
    // payments that took their settlement's, keep the rows they took.
    std::vector<Step> v14;
    auto callerOf = [](const Outlet& o, pos::Ledger ledger) {
        for (const pos::PayModeRule& r : o.postings.payModes)
            if (r.ledger == ledger)
                return r.routingCaller;
        return QString();
    };
    for (const Outlet& o : outletDescriptions())
        if (o.bookings && o.id.key != main.id.key)
            v14.push_back(accounts::copyCardRouting(required(o.bookings).routingCaller, required(main.bookings).routingCaller));
    for (const char* key : {"finedining", "poolbar"}) {
        const Outlet& o = *outletOfKey(QString::fromLatin1(key));
        v14.push_back(accounts::copyCardRouting(callerOf(o, pos::Ledger::Parts), callerOf(o, pos::Ledger::Card)));
    }
    // The pool bar's rebill routes HA0114 and HA0115 as its table lists them.
    std::vector<Step> v15 = poolBarRebillMobileRouting(*outletOfKey(QStringLiteral("poolbar")));
    // A desk that takes a bill in parts keeps a settled row for each
    // receipt: its settled table's key goes (SQLite makes the table again
    // without it, and its indexes with it), the bill's index comes, and the
    // views read its receipts a bill at a time.
    std::vector<Step> v16;
    {
        const QVector<const Outlet*> all = installedOutlets();
        QStringList views;
        for (const Outlet* o : all) {
            if (!o->bills.receivedInParts)
                continue;
            const QString table = o->bills.settledTable;
            const Table keyless = settledTableOf(*o);
            for (int k = 0; k < 5; ++k)
                v16.push_back(Step(std::function<QString(const Dialect&)>([keyless, k](const Dialect& d) {
                    return d.dropPrimaryKeySql(keyless.name, createSql(keyless, d)).value(k);
                })));
            // The indexes the earlier versions made on it, where they are gone.
            QStringList indexes = {QStringLiteral("CREATE INDEX ix_%1_date ON %1 (date)").arg(table),
                                   reportIndexes(*o).at(1).sql, revenueIndexes(*o).at(0).sql};
            for (QString& i : indexes)
                v16.push_back(i.replace(QLatin1String("CREATE INDEX "), QLatin1String("CREATE INDEX IF NOT EXISTS ")));
            v16.push_back(settledBillIndex(*o));
            const auto replaceNamed = [&](const NamedView* group, int count) {
                for (int k = 0; k < count; ++k) {
                    const QString name = group[k].name(*o);
                    if (name.isEmpty() || views.contains(name, Qt::CaseInsensitive))
                        continue;
                    views << name;
                    append(v16, replaceByUnion(group[k], name, all));
                }
            };
            replaceNamed(kSalesViews, int(std::size(kSalesViews)));
            replaceNamed(kReportViews, int(std::size(kReportViews)));
        }
    }
    // The main restaurant's posting, revenue lines and tips views hold its
    // bills alone: the bakery's, which a version before this one put in them,
    // go to views of its own.
    std::vector<Step> v17;
    {
        const QVector<const Outlet*> all = installedOutlets();
        QStringList done;
        for (const char* key : {"restaurant", "bakery"})
            for (int k = 1; k < int(std::size(kSalesViews)); ++k) {
                const QString name = kSalesViews[k].name(*outletOfKey(QString::fromLatin1(key)));
                if (name.isEmpty() || done.contains(name, Qt::CaseInsensitive))
                    continue;
                done << name;
                append(v17, replaceByUnion(kSalesViews[k], name, all));
            }
    }
    // The order lines' views work each line's cost in whole millionths
    // (salesRows): on SQLite it was a product of REALs.
    std::vector<Step> v18;
    {
        const QVector<const Outlet*> all = installedOutlets();
        QStringList done;
        for (const Outlet* o : all) {
            const QString name = kReportViews[0].name(*o);
            if (name.isEmpty() || done.contains(name, Qt::CaseInsensitive))
                continue;
            done << name;
            append(v18, replaceByUnion(kReportViews[0], name, all));
        }
    }
    // The bill split's working rows carry their line's id, so its lists
    // keep the order the lines were entered in (an outlet installed later
    // adds the column to its own split table in its own version).
    std::vector<Step> v19;
    {
        QStringList done;
        for (const char* key : {"restaurant", "bakery", "bar", "finedining", "poolbar"}) {
            const QString split = splitTableOf(*outletOfKey(QString::fromLatin1(key)));
            if (split.isEmpty() || done.contains(split, Qt::CaseInsensitive))
                continue;
            done << split;
            v19.push_back(Step::addColumn(split, b("LineId")));
        }
    }
    registerModule(Module{QStringLiteral("outlets"),
                          {Version{1, std::move(v1)}, Version{2, std::move(v2)}, Version{3, std::move(v3)},
                           Version{4, std::move(v4)}, Version{5, std::move(v5)}, Version{6, std::move(v6)},
                           Version{7, std::move(v7)}, Version{8, std::move(v8)},
                           Version{9, std::move(v9)}, Version{10, std::move(v10)},
                           Version{11, std::move(v11)}, Version{12, std::move(v12)},
                           Version{13, std::move(v13)},
                           Version{14, std::move(v14)}, Version{15, std::move(v15)},
                           Version{16, std::move(v16)}, Version{17, std::move(v17)},
                           Version{18, std::move(v18)}, Version{19, std::move(v19)}}});
}

}  // namespace hotel::outlets
