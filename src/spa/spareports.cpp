#include "spareports.h"

#include "spadesk.h"

#include "core/helpers.h"
#include "core/money.h"
#include "reportengine/reportschema.h"
#include "core/schema.h"
#include "pos/deskreport.h"

namespace hotel::spa {

namespace {

// A date-range bill report: the pay modes it takes (or leaves out) and
// whether it orders by bill too.
struct BillOption {
    const char* control;
    const char* templ;
    const char* name;
    QStringList payModes;
    bool exclude;
    bool byBill;
};

const QVector<BillOption>& billOptions()
{
    static const QVector<BillOption> o = {
        {"OptAllSales", "rptDtoDSPASales.rpt", "All Sales", {}, false, true},
        {"OptRevenue", "rptDtoDSPASales.rpt", "All Revenue", {"Complimentary", "Void", "House Use", "Entertainment"}, true,
         true},
        {"OptCash", "rptDtoDSPASalesCharge.rpt", "All Cash Receive", {"Cash"}, false, true},
        {"OptCreditCard", "rptDtoDSPASalesCharge.rpt", "All Credit Card", {"Credit Card"}, false, true},
        {"OptCompany", "rptDtoDSPASalesCharge.rpt", "All Company Payment", {"Credit"}, false, true},
        {"OptRoomCredit", "rptDtoDSPASalesCharge.rpt", "All Room Transfer", {"Room Transfer"}, false, true},
        {"OptComplimentary", "rptDtoDSPASalesCharge.rpt", "All Complimentary", {"Complimentary"}, false, true},
        {"OptVoid", "rptDtoDSPASalesCharge.rpt", "All Void", {"Void"}, false, true},
        {"OptMultiPayment", "rptDtoDSPASalesCharge.rpt", "All Multi Payment Receive", {"Multi Payment"}, false, false},
    };
    return o;
}

}  // namespace

const QVector<ReportOption>& spaReportOptions()
{
    static const QVector<ReportOption> o = {
        {"OptAllSales", "DATE TO DATE All SALES REPORT ", false},
        {"OptRevenue", "DATE TO DATE REVENUE REPORT", false},
        {"OptCash", "DATE TO DATE CASH PAYMENT REPORT", false},
        {"OptCreditCard", "DATE TO DATE CREDIT CARD PAYMRNT REPORT", false},
        {"OptCompany", "DATE TO DATE COMPANY REPORT", false},
        {"OptRoomCredit", "DATE TO DATE ROOM CREDIT REPORT", true},
        {"OptComplimentary", "DATE TO DATE COMPLIMENTARY REPORT", false},
        {"OptVoid", "DATE TO DATE VOID REPORT", false},
        {"OptMultiPayment", "DATE TO DATE MULTI PAYMENT REPORT", false},
        {"OptItemWise", "ITEM WISE SALES REPORT (SPA-ALL)", false},
        {"OptionIndividualItem", "INDIVIDUAL ITEM WISE SALES REPORT", false},
        {"OptSPAAll", "SPA All Report", false},
        {"OptMenuPrint", "MENU PRINT", true},
    };
    return o;
}

QStringList catalogueNames(Database& db)
{
    const RecordSet rs = db.query(QStringLiteral("SELECT DISTINCT repname FROM MenuSPA ORDER BY repname"));
    if (rs.isEmpty())
        return {};
    QStringList l{QStringLiteral("ALL")};
    for (int i = 0; i < rs.rowCount(); ++i)
        l << variantText(rs.at(i, "repname"));
    return l;
}

report::ReportRequest spaReport(Database& db, const QString& control, const ReportInput& in)
{
    report::ReportRequest r;
    r.windowTitle = QStringLiteral("Restaurant Report");
    const QString title = pos::periodCaption(in.first, in.last);
    for (const BillOption& o : billOptions()) {
        if (control != QLatin1String(o.control))
            continue;
        r.templateName = QString::fromLatin1(o.templ);
        Params p{in.first, in.last};
        QString cond = pos::payModeCondition(QStringLiteral("paymode"), o.payModes, o.exclude, p);
        if (!cond.isEmpty())
            cond.prepend(QStringLiteral(" AND "));
        r.selection = QStringLiteral("SELECT * FROM vwRestaurantsalesSPA WHERE Date >= ? AND Date <= ?%1 ORDER BY %2")
                          .arg(cond, o.byBill ? QStringLiteral("Date, kotno") : QStringLiteral("Date"));
        r.params = p;
        r.formula(QStringLiteral("forReportName"), QString::fromLatin1(o.name))
            .formula(QStringLiteral("forTitle"), title);
        return r;
    }
    if (control == QLatin1String("OptItemWise")) {
        r.templateName = QStringLiteral("rptDtoDSPAItemWiseSales.rpt");
        r.selection = QStringLiteral("SELECT * FROM salesSPA WHERE date >= ? AND date <= ? ORDER BY date, kotno");
        r.params = {in.first, in.last};
        r.formula(QStringLiteral("forTitle"), title)
            .formula(QStringLiteral("forRestName"), QStringLiteral("SPA Service (All Sales)"));
    } else if (control == QLatin1String("OptionIndividualItem")) {
        // This workstation's rows: another desk's report run at once keeps its own.
        report::setParaDate(db, in.first, in.last);
        report::setRestPayModes(db, report::serviceRevenuePayModes());
        r.templateName = QStringLiteral("rptSPADateWiseSlae.rpt");
        r.formula(QStringLiteral("forTitle"), title).formula(QStringLiteral("forRestName"), QStringLiteral("Revenue Only"));
        if (in.item == QLatin1String("ALL")) {
            r.selection = QStringLiteral("SELECT * FROM vwItemWiseSalesDetailsSPA WHERE fldWorkstation = ? "
                                         "ORDER BY sDate, Name");
            r.params = {db.workstation()};
        } else {
            r.selection = QStringLiteral("SELECT * FROM vwItemWiseSalesDetailsSPA WHERE fldWorkstation = ? AND Name = ? "
                                         "ORDER BY sDate");
            r.params = {db.workstation(), in.item};
        }
    } else if (control == QLatin1String("OptSPAAll")) {
        r.templateName = QStringLiteral("rptSPA_Detail_All_Pesk_Multi.rpt");
        r.selection = QStringLiteral("SELECT * FROM vwAllSalesSPA WHERE date = ? AND LOWER(payment) NOT IN (?, ?, ?) "
                                     "ORDER BY itemid");
        // payment is the view's own column, which SQLite compares by letter case.
        r.params = {in.day, QStringLiteral("void"), QStringLiteral("complimentary"), QStringLiteral("house use")};
        r.formula(QStringLiteral("forDate"), in.day.toString(QStringLiteral("MM/dd/yyyy")));
    } else if (control == QLatin1String("OptMenuPrint")) {
        r.templateName = QStringLiteral("rptSPAMenu.rpt");
        r.selection = QStringLiteral("SELECT * FROM MenuSPA ORDER BY foodtype, repname");
        r.formula(QStringLiteral("forRestName"), QStringLiteral("SPA Menu"));
    }
    return r;
}

report::ReportRequest duplicateBill(Database& db, const QString& typed)
{
    static const pos::DuplicateBillForm f = [] {
        pos::DuplicateBillForm d;
        d.settledOrder = QStringLiteral("time");
        d.windowTitle = QStringLiteral("Restaurant Report");
        d.billName = QStringLiteral("SPA Guest Bill");
        d.fixedFormulas = {{QStringLiteral("forPromotion"), QStringLiteral("0")}};
        return d;
    }();
    return pos::duplicateBill(db, spaDesk(), f, typed);
}

}  // namespace hotel::spa

namespace hotel::spa {

namespace {

// One row per settled bill however many parts it was received in: its first
// pay mode, the parts' sum received, the header's totals.
const char* kBillsView =
    "CREATE VIEW vwRestaurantsalesSPA AS "
    "SELECT MIN(b.date) AS Date, b.kotno AS kotno, MIN(b.paymode) AS paymode, MIN(b.tableno) AS tableno, "
    "MIN(b.Roomno) AS Roomno, MIN(b.chargeto) AS chargeto, MIN(b.waiterno) AS waiterno, MIN(b.userid) AS userid, "
    "MAX(b.totalprice) AS totalprice, SUM(b.amount) AS amount, COALESCE(MAX(h.drate), 0) AS drate, "
    "COALESCE(MAX(h.damount), 0) AS damount, COALESCE(MAX(h.service), 0) AS service, COALESCE(MAX(h.tax), 0) AS tax, "
    "COALESCE(MAX(h.ttotal), MAX(b.totalprice)) AS ttotal "
    "FROM billSPA b LEFT JOIN tblDiscountSPA h ON h.kotno = b.kotno GROUP BY b.kotno";

// The bills of a day in posting form, with the tip and the parts by kind.
const char* kAllSalesView =
    "CREATE VIEW vwAllSalesSPA AS "
    "SELECT MIN(b.date) AS date, MIN(b.waiterno) AS Sname, MIN(b.scode) AS scode, MIN(b.paymode) AS payment, "
    "MIN(b.tableno) AS tableno, MIN(b.Roomno) AS roomno, MAX(b.totalprice) AS ammount, "
    "COALESCE(MAX(h.service), 0) AS service, COALESCE(MAX(h.tax), 0) AS tax, COALESCE(MAX(a.Tips), 0) AS Tips, "
    "b.kotno AS itemid, COALESCE(MAX(b.disamount), 0) AS disamount, COALESCE(SUM(b.fldCash), 0) AS fldCash, "
    "COALESCE(SUM(b.fldCredit), 0) AS fldCredit, COALESCE(SUM(b.fldCard), 0) AS fldCard "
    "FROM billSPA b LEFT JOIN tblDiscountSPA h ON h.kotno = b.kotno LEFT JOIN AllSPADiscount a ON a.kotno = b.kotno "
    "GROUP BY b.kotno";

// The live lines of settled bills by item and day, within each
// workstation's ParaDate period and of the pay modes on its list (a
// workstation with no list takes every pay mode).
const char* kItemDayView =
    "CREATE VIEW vwItemWiseSalesDetailsSPA AS "
    "SELECT p.fldWorkstation AS fldWorkstation, s.date AS sDate, s.itemname AS Name, s.itemcode AS Code, "
    "s.foodtype AS FoodType, s.kitchen AS Type, SUM(s.quentity) AS Qty, SUM(s.totalprice) AS Amount, "
    "SUM(COALESCE(s.disAmt, 0)) AS Discount "
    "FROM salesSPA s JOIN ParaDate p ON s.date >= p.Fdate AND s.date <= p.Ldate "
    "WHERE s.cancel = 'N' AND EXISTS (SELECT 1 FROM billSPA b WHERE b.kotno = s.kotno AND "
    "(b.paymode IN (SELECT r.paymode FROM tblRestPayMode r WHERE r.fldWorkstation = p.fldWorkstation) "
    "OR NOT EXISTS (SELECT 1 FROM tblRestPayMode r WHERE r.fldWorkstation = p.fldWorkstation))) "
    "GROUP BY p.fldWorkstation, s.date, s.itemname, s.itemcode, s.foodtype, s.kitchen";

// The settled bills in the revenue statements' posting form (the columns of
// the empty view the statements' schema leaves for the SPA to fill), one
// row per bill however many parts it was received in, as vwAllSalesSPA:
// its first pay mode, its net, the header's service charge and VAT.
const char* kPostingView =
    "CREATE VIEW vwAllSalesTipsSPA AS "
    "SELECT MIN(b.date) AS date, MIN(b.waiterno) AS Sname, MIN(b.scode) AS scode, MIN(b.paymode) AS payment, "
    "MAX(b.totalprice) AS ammount, COALESCE(MAX(h.service), 0) AS service, COALESCE(MAX(h.tax), 0) AS tax, "
    "COALESCE(MAX(a.Tips), 0) AS Tips, b.kotno AS itemid, 0 AS person, COALESCE(MAX(b.disamount), 0) AS disamount, "
    "MIN(b.Roomno) AS roomno "
    "FROM billSPA b LEFT JOIN tblDiscountSPA h ON h.kotno = b.kotno LEFT JOIN AllSPADiscount a ON a.kotno = b.kotno "
    "GROUP BY b.kotno";

// The same, each bill counted as its parts say (pos::chargedPartsColumns):
// a part given away counts not, a charged part does, so a bill charged to a
// company with the rest complimentary counts what the company was charged;
// still one row per bill, which the SPA head counts as its covers.
QString chargedPostingView()
{
    return QStringLiteral("CREATE VIEW vwAllSalesTipsSPA AS "
                          "SELECT MIN(b.date) AS date, MIN(b.waiterno) AS Sname, MIN(b.scode) AS scode, %1, "
                          "COALESCE(MAX(a.Tips), 0) AS Tips, b.kotno AS itemid, 0 AS person, "
                          "COALESCE(MAX(b.disamount), 0) AS disamount, MIN(b.Roomno) AS roomno "
                          "FROM billSPA b LEFT JOIN tblDiscountSPA h ON h.kotno = b.kotno "
                          "LEFT JOIN AllSPADiscount a ON a.kotno = b.kotno GROUP BY b.kotno")
        .arg(pos::inexactChargedPartsColumns());
}

// From the fourth version the bills are grouped after their first day is
// asked (pos::billsByFirstDay): a period's reader reads its own days' bills.
QString datedPostingView(const Dialect& dialect, const QString& charged)
{
    return QStringLiteral("CREATE VIEW vwAllSalesTipsSPA AS "
                          "SELECT f.date AS date, MIN(b.waiterno) AS Sname, MIN(b.scode) AS scode, %1, "
                          "COALESCE(MAX(a.Tips), 0) AS Tips, f.kotno AS itemid, 0 AS person, "
                          "COALESCE(MAX(b.disamount), 0) AS disamount, MIN(b.Roomno) AS roomno %2")
        .arg(charged,
             pos::billsByFirstDay(dialect, QStringLiteral("billSPA"),
                                  QStringLiteral("LEFT JOIN tblDiscountSPA h ON h.kotno = b.kotno "
                                                 "LEFT JOIN AllSPADiscount a ON a.kotno = b.kotno")));
}
QString datedPostingView(const Dialect& dialect)
{
    return datedPostingView(dialect, pos::inexactChargedPartsColumns());
}

// From the fifth version a bill partly given away counts its charged parts'
// share of the service charge and VAT exactly, rounded once to the poisa,
// half to even, on both databases.
QString exactSharePostingView(const Dialect& dialect)
{
    return datedPostingView(dialect, pos::chargedPartsColumns(dialect));
}

}  // namespace

void registerSpaReportViews()
{
    schema::registerModule(schema::Module{
        QStringLiteral("spareports"),
        {schema::Version{1, {kBillsView, kAllSalesView, kItemDayView}},
         schema::Version{2, {"DROP VIEW IF EXISTS vwAllSalesTipsSPA", kPostingView}},
         schema::Version{3, {"DROP VIEW IF EXISTS vwAllSalesTipsSPA", chargedPostingView()}},
         schema::Version{4, {"DROP VIEW IF EXISTS vwAllSalesTipsSPA",
                             schema::Step(std::function<QString(const Dialect&)>(
                                 static_cast<QString (*)(const Dialect&)>(datedPostingView)))}},
         schema::Version{5, {"DROP VIEW IF EXISTS vwAllSalesTipsSPA",
                             schema::Step(std::function<QString(const Dialect&)>(exactSharePostingView))}}}});
}

}  // namespace hotel::spa
