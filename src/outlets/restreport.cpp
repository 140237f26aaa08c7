#include "restreport.h"

#include "billstate.h"

#include "core/helpers.h"
#include "core/money.h"
#include "reportengine/reportschema.h"
#include "core/rows.h"

namespace hotel::outlets {

namespace {
// The pseudo rooms the breakfast counts leave out.
const char* kPseudoRooms = "(2000, 4000, 6000, 7000, 8000, 300, 400, 500)";
}  // namespace

BreakfastCounts breakfastCounts(Database& db, const QDate& businessDate)
{
    const RecordSet rs = db.query(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno NOT IN %1 "
                       "AND roomno NOT IN (SELECT Roomno FROM tblFolio)) AS inhouse, "
                       "(SELECT COUNT(*) FROM reseSub WHERE Arrival_Date = ? AND fldCondition = 'Y') AS arrivals, "
                       "(SELECT COUNT(*) FROM Master WHERE dod = ? AND roomno NOT IN %1 "
                       "AND roomno NOT IN (SELECT Roomno FROM tblFolio)) AS departures")
            .arg(QLatin1String(kPseudoRooms)),
        {businessDate, businessDate});
    BreakfastCounts c;
    c.inHouse = qint64(rs.number("inhouse"));
    c.arrivals = qint64(rs.number("arrivals"));
    c.departures = qint64(rs.number("departures"));
    return c;
}

report::ReportRequest breakfastList(Database& db, const Outlet& o, const QDate& businessDate, const QDate& reportDate)
{
    const BreakfastCounts c = breakfastCounts(db, businessDate);
    const qint64 total = c.total();
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptBreakfast.rpt");
    r.windowTitle = required(o.reports).windowTitle;
    r.formula(QStringLiteral("forTitle"), QStringLiteral("Report Date ") + reportDate.toString(QStringLiteral("dd-MMM-yyyy")))
        .formula(QStringLiteral("forInhouse"), QString::number(c.inHouse))
        .formula(QStringLiteral("forArrival"), QString::number(c.arrivals))
        .formula(QStringLiteral("forDeparture"), QString::number(c.departures))
        .formula(QStringLiteral("forTotal"), (total < 0 || !o.breakfastTotalBlank ? QString() : QStringLiteral(" ")) +
                                                     QString::number(total));
    return r;
}

std::optional<DuplicateBill> duplicateBill(Database& db, const Outlet& o, const QString& typed)
{
    if (typed.isEmpty())
        return std::nullopt;
    const QString text = typed.trimmed();
    DuplicateBill d;
    // The open lines, the printed lines, the header and the settled bill by
    // the text ("12A" finds none of bill 12: its header would otherwise
    // print over no lines, and a running bill 12 would pass the open test);
    // the buffet line by its leading number (12), as the bill's own read.
    if (db.exists(QStringLiteral("SELECT 1 FROM %1 WHERE closer = 'N' AND CAST(kotno AS VARCHAR(30)) = ?").arg(o.orders.linesTable),
                  {text})) {
        d.running = true;
        return d;
    }
    const qint64 bill = qint64(LeadingNumber(text));
    // The first settled line rides along, and where the outlet sells buffets
    // the first buffet line, so one statement reads the bill. An outlet
    // without buffets (the bar) has no link table to read them from.
    const QString first = QStringLiteral("(SELECT %1 FROM %2 WHERE kotno = ? ORDER BY %3 LIMIT 1) AS %4");
    const QString firstByText =
        QStringLiteral("(SELECT %1 FROM %2 WHERE CAST(kotno AS VARCHAR(30)) = ? ORDER BY %3 LIMIT 1) AS %4");
    QStringList columns = {"totalcost", "damount", "service", "tax", "serp", "taxp", "gName", "kotmain", "NewRoom",
                           "Company", "time", "fldAdvPayment", "ttotal",
                           firstByText.arg(QStringLiteral("paymode"), o.bills.settledTable, QStringLiteral("kotmain"),
                                           QStringLiteral("paymode"))};
    Params params = {text};
    if (o.buffets) {
        for (const auto& [column, alias] : {std::pair{"fldBufName", "bufName"}, std::pair{"fldTotalCost", "bufUnitPrice"},
                                            std::pair{"fldQty", "bufQty"}, std::pair{"fldTot", "bufTotal"}}) {
            columns << first.arg(QLatin1String(column), required(o.buffets).linkTable, QStringLiteral("fldId"),
                                 QLatin1String(alias));
            params << bill;
        }
    }
    params << text;
    const Columns head = Columns(o.bills.headerTable, QStringLiteral("h"), columns);
    const RecordSet h = db.query(head.select(QStringLiteral("FROM (SELECT 1 AS one) x LEFT JOIN %1 h "
                                                            "ON CAST(h.kotno AS VARCHAR(30)) = ?")
                                                 .arg(o.bills.headerTable)),
                                 params);
    auto text_ = [&](const char* c) { return h.isNull(c) ? QString() : h.text(c).trimmed(); };
    auto whole = [&](const char* c) { return h.isNull(c) ? QString() : FormatWhole(h.money(c)); };
    const bool buffet = isBuffetOrder(o, text_("time")) && !h.isNull("bufName");
    report::ReportRequest& r = d.request;
    r.templateName = o.bills.printTemplate;
    r.windowTitle = QStringLiteral("Duplicate Bill");
    r.formula(QStringLiteral("forRestaurentName"), o.bills.settledTitleOther)
        .formula(QStringLiteral("forGuestName"), text_("gName"))
        .formula(QStringLiteral("forTotal"), whole("totalcost"))
        .formula(QStringLiteral("forDiscount"), whole("damount"))
        .formula(QStringLiteral("forServiceCharge"), h.isNull("serp") ? QString() : h.text("serp"))
        .formula(QStringLiteral("forVat"), h.isNull("taxp") ? QString() : h.text("taxp"))
        .formula(QStringLiteral("forKotMain"), text_("kotmain"))
        .formula(QStringLiteral("forRoomService"), QStringLiteral("0"))
        .formula(QStringLiteral("forTotalServiceCharge"), whole("service"))
        .formula(QStringLiteral("forGovtTax"), whole("tax"))
        .formula(QStringLiteral("forPromotion"), h.isNull("fldAdvPayment") ? QString() : h.money("fldAdvPayment").toString())
        .formula(QStringLiteral("forRoomNo"), text_("NewRoom"))
        .formula(QStringLiteral("forCompany"), text_("Company"))
        .formula(QStringLiteral("forBuffetMenu"), buffet ? text_("bufName") : QString())
        .formula(QStringLiteral("forUPrc"), buffet ? FormatMoneyGrouped(h.money("bufUnitPrice")) : QString())
        .formula(QStringLiteral("forQty"), buffet ? h.money("bufQty").toString() : QString())
        .formula(QStringLiteral("forTotPrc"), buffet ? FormatMoneyGrouped(h.money("bufTotal")) : QString())
        .formula(QStringLiteral("forDuplicate"), QStringLiteral("Duplicate Bill"));
    // A desk whose duplicate names no pay mode leaves the template's own.
    if (o.bills.settledCopiesShowPayMode)
        r.formula(QStringLiteral("forPayMode"), text_("paymode"));
    // The bill templates print their "Total" from the grand total: a
    // duplicate without it would show the bill with no total at all.
    r.formula(QStringLiteral("forGrandTotal"), whole("ttotal"));
    r.selection = QStringLiteral("SELECT * FROM %1 WHERE CAST(kotno AS VARCHAR(30)) = ? ORDER BY sin").arg(o.bills.linesTable);
    r.params = {text};
    return d;
}

// ---- the report options

QString reportTitle(const QDate& from, const QDate& to)
{
    const QString f = QStringLiteral("dd-MMM-yyyy");
    return QStringLiteral("From ") + from.toString(f) + QStringLiteral(" To ") + to.toString(f);
}

const ReportOption* reportOption(const Outlet& o, const QString& control)
{
    for (const ReportOption& r : required(o.reports).options)
        if (r.control == control)
            return &r;
    return nullptr;
}

namespace {

// "LOWER(column) IN (?, ?)" or "NOT IN", its values bound in small letters.
// The column is often a view's own (a union of the outlet's tables, a CASE),
// which compares by letter case on SQLite and not on PostgreSQL; both sides
// folded, a value matches whatever its letter case on both.
QString filterText(const ReportFilter& f, Params& params)
{
    QStringList marks;
    for (const QString& v : f.values) {
        marks << QStringLiteral("?");
        params << v.toLower();
    }
    return QStringLiteral("LOWER(%1) %2 (%3)")
        .arg(f.column, f.exclude ? QStringLiteral("NOT IN") : QStringLiteral("IN"), marks.join(QStringLiteral(", ")));
}

QString expandValue(const QString& value, const ReportChoices& in)
{
    const QString f = QStringLiteral("dd-MMM-yyyy");
    QString v = value;
    v.replace(QLatin1String("{period}"), reportTitle(in.from, in.to));
    v.replace(QLatin1String("{PERIOD}"), (QStringLiteral("Report from ") + in.from.toString(f) + QStringLiteral("  To  ")
                                          + in.to.toString(f)).trimmed().toUpper());
    v.replace(QLatin1String("{day}"), in.day.toString(f));
    return v;
}

// The first pay-mode set that fits the chosen button (and the food list).
const PayModeSet* chosenSet(const ReportOption& r, const ReportChoices& in)
{
    const bool allFood = in.lists.value(r.pickList) == QLatin1String("ALL");
    for (const PayModeSet& s : r.payModeSets)
        if ((s.button.isEmpty() || s.button == in.payModeButton) && !(s.byFoodType && allFood))
            return &s;
    return nullptr;
}

// The footer of the item totals: discount, amount after discount, service
// charge, VAT and grand total of the period's bills on this workstation's
// pay-mode list, in one statement.
void itemFooter(Database& db, const ReportOption& r, const PayModeSet& set, const ReportChoices& in,
                report::ReportRequest& out)
{
    const QString grand = set.grandFromBillTotal
        ? QStringLiteral("ttotal")
        : QStringLiteral("COALESCE(totalprice, 0) + COALESCE(service, 0) + COALESCE(tax, 0)");
    const QString net = set.netFromReceived ? QStringLiteral("amount") : QStringLiteral("totalprice");
    const RecordSet rs = db.query(
        QStringLiteral("SELECT COALESCE(SUM(damount), 0) AS forTotDis, COALESCE(SUM(%4), 0) AS forAftDis, "
                       "COALESCE(SUM(service), 0) AS forService, COALESCE(SUM(tax), 0) AS forVAT, "
                       "COALESCE(SUM(%1), 0) AS forGrandTot FROM %2 WHERE paymode IN "
                       "(SELECT paymode FROM tblRestPayMode WHERE %3) AND Date >= ? AND Date <= ?")
            .arg(grand, r.footerView, WorkTable::column() + QStringLiteral(" = ?"), net),
        {db.workstation(), in.from, in.to});
    // Each sum is read by the name of the formula it fills.
    for (const char* name : {"forTotDis", "forAftDis", "forService", "forVAT", "forGrandTot"})
        out.formula(QString::fromLatin1(name), FormatMoneyGrouped(rs.money(QString::fromLatin1(name))));
}

// The summary's totals, in one statement: each a sum over the rows of the
// period that pass its filter.
void summaryTotals(Database& db, const ReportOption& r, const ReportChoices& in, report::ReportRequest& out)
{
    QStringList sums;
    Params params;
    // Each sum is named total0, total1 ... by its place among the totals.
    for (const ReportTotal& t : r.totals)
        sums << (t.filter.column.isEmpty()
                     ? QStringLiteral("COALESCE(SUM(%1), 0)").arg(t.expression)
                     : QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN %2 ELSE 0 END), 0)")
                           .arg(filterText(t.filter, params), t.expression))
                    + QStringLiteral(" AS total%1").arg(sums.size());
    params << in.from << in.to;
    const RecordSet rs = db.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 >= ? AND %3 <= ?")
                                      .arg(sums.join(QStringLiteral(", ")), r.view, r.dateColumn),
                                  params);
    for (int c = 0; c < r.totals.size(); ++c)
        out.formula(r.totals[c].formula, FormatWholeGrouped(rs.money(QStringLiteral("total%1").arg(c))) + QStringLiteral(".00"));
}

}  // namespace

report::ReportRequest reportRequest(Database& db, const ReportOption& r, const ReportChoices& in)
{
    report::ReportRequest out;
    out.templateName = r.templ;
    out.windowTitle = in.windowTitle;
    for (const auto& [name, value] : r.formulas)
        out.formula(name, expandValue(value, in));
    if (r.writesPeriod)
        report::setParaDate(db, in.from, in.to);

    QStringList where;
    Params params;
    QString order = r.order;
    auto selectRows = [&] {
        out.selection = QStringLiteral("SELECT * FROM %1").arg(r.view);
        if (!where.isEmpty())
            out.selection += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
        if (!order.isEmpty())
            out.selection += QStringLiteral(" ORDER BY ") + order;
        out.params = params;
    };

    switch (r.kind) {
    case ReportOption::Kind::SalesSummary:
        summaryTotals(db, r, in, out);
        // The template lists nothing beside its figures: one row to lay them out on.
        out.selection = QStringLiteral("SELECT 1 AS fldOne");
        return out;
    case ReportOption::Kind::ItemDetails:
    case ReportOption::Kind::ItemTotals: {
        const PayModeSet* set = chosenSet(r, in);
        if (!set)
            throw DbError(QStringLiteral("No pay modes are set for %1").arg(r.control));
        report::setRestPayModes(db, set->payModes);
        if (set->setsName)
            out.formula(r.payModeFormula, set->name);
        if (r.kind == ReportOption::Kind::ItemTotals && set->footer)
            itemFooter(db, r, *set, in, out);
        where << WorkTable::column() + QStringLiteral(" = ?");
        params << db.workstation();
        const QString picked = in.lists.value(r.pickList);
        if (set->byFoodType) {
            out.templateName = r.pickTemplate;
            where << r.pickColumn + QStringLiteral(" = ?");
            params << picked;
            order = r.pickOrder;
        } else if (set->oneItem && picked != QLatin1String("ALL")) {
            // The item's exact text, untrimmed: "all" is an item's name.
            where << r.pickColumn + QStringLiteral(" = ?");
            params << picked;
            order = r.pickOrder;
        }
        selectRows();
        return out;
    }
    case ReportOption::Kind::Rows:
        break;
    }

    for (const ReportFilter& f : r.filters)
        where << filterText(f, params);
    if (!r.variantList.isEmpty()) {
        const QString text = in.lists.value(r.variantList);
        const ReportVariant* chosen = nullptr;
        for (const ReportVariant& v : r.variants)
            if (v.text == text)
                chosen = &v;
        if (!chosen)
            return out;  // no variant: the template's own selection
        out.formula(r.variantFormula, chosen->name);
        for (const ReportFilter& f : chosen->filters)
            where << filterText(f, params);
    }
    if (!r.dateColumn.isEmpty()) {
        if (r.reportingDay) {
            where << r.dateColumn + QStringLiteral(" = ?");
            params << in.day;
        } else {
            where << r.dateColumn + QStringLiteral(" >= ?") << r.dateColumn + QStringLiteral(" <= ?");
            params << in.from << in.to;
        }
    }
    selectRows();
    return out;
}

}  // namespace hotel::outlets
