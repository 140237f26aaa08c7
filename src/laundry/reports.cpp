/*
 * Builds the report requests for the laundry and minibar report window: a template name, formula
 * values, and a SQL selection with its parameters. hkReport first offers the chosen option to the
 * shared posting report builder along with the detailOptions table, and itself handles the menu,
 * the order lines and the two item-wise reports. Those two first write this workstation's dates
 * and pay-mode list to the database, because their selections filter on the workstation and not on
 * the period or modes. laundryReportForm passes these functions as callbacks to the shared desk
 * report window, and hkDuplicateBill goes through the shared duplicate printing.
 */
#include "reports.h"

#include "laundrydesk.h"

#include "core/helpers.h"
#include "core/money.h"
#include "reportengine/reportschema.h"

namespace hotel::laundry {

namespace {

// The detail reports over vwAllSalesHKTips: the control chart, each
// service kind, and the pay modes.
const QVector<pos::PostingReportOption>& detailOptions()
{
    // The same three pay modes appear in kReasonSets below, so a renamed mode has to change in
    // both places.
    static const QStringList reasons = {"Void", "Complimentary", "House Use"};
    // Built once on the first call, so the returned reference stays valid for the life of the
    // program. The values in each row follow the field order of pos::PostingReportOption.
    static const QVector<pos::PostingReportOption> o = {
        {"OptionControl", "rptHKControl.rpt", {}, false, "", "Date To Date Housekeeping Sales (HK Control Chart)"},
        {"OptionLaundry", "rptHKLaundry_Detail.rpt", reasons, true, "LAUNDRY", ""},
        {"OptionMinibar", "rptHKMinibar_Detail.rpt", reasons, true, "MINI BAR", ""},
        {"OptionResReport", "rptHouseKeeping_Detail.rpt", reasons, true, "", ""},
        {"OptCash", "rptHouseKeeping_Detail.rpt", {"Cash"}, false, "", ""},
        {"OptCard", "rptHouseKeeping_Detail.rpt", {"Credit Card"}, false, "", ""},
        {"OptCompany", "rptHouseKeeping_Detail.rpt", {"Credit"}, false, "", ""},
        {"OptionComplementary", "rptHouseKeeping_Detail.rpt", {"Complimentary"}, false, "", ""},
        {"OptionHouseUse", "rptHouseKeeping_Detail_ComHou.rpt", {"House Use"}, false, "", ""},
        {"OptionVoid", "rptHouseKeeping_Detail.rpt", {"Void"}, false, "", ""},
    };
    return o;
}

// The pay-mode set buttons other than Revenue: the one pay mode and the
// title's suffix.
struct ReasonSet {
    // Must equal the control name that arrives in payModeSet, letter case included.
    const char* button;
    const char* mode;
};
const ReasonSet kReasonSets[] = {
    {"OptItemWiseVoid", "Void"}, {"OptItemWiseHU", "House Use"}, {"OptItemWiseCompl", "Complimentary"}};

// The one pay mode of a reason set, or empty for Revenue.
QString reasonMode(const QString& payModeSet)
{
    // "OptItemWiseHU" gives "House Use". "OptItemWiseAll", or a name not in the table, falls
    // through to the empty string, which callers treat as Revenue.
    for (const ReasonSet& s : kReasonSets)
        if (payModeSet == QLatin1String(s.button))
            return QString::fromLatin1(s.mode);
    return {};
}

// An empty service kind counts as "ALL", so a blank choice selects both services. The item name is
// not tested this way: hkReport compares it with "ALL" directly.
bool isAll(const QString& v) { return v.isEmpty() || v == QLatin1String("ALL"); }

}  // namespace

const QVector<HKReportOptionName>& hkReportOptions()
{
    // Each control name has to match either a row of detailOptions or one of the comparisons in
    // hkReport; otherwise choosing it yields no template.
    static const QVector<HKReportOptionName> o = {
        {"OptionControl", "Housekeeping Control Chart"},
        {"OptionLaundry", "Laundry Report"},
        {"OptionMinibar", "Minibar Report"},
        {"OptionResReport", "Laundry/Minibar Report"},
        {"OptCash", "Cash (Laundry/Minibar)"},
        {"OptCard", "Credit Card (Laundry/Minibar)"},
        {"OptCompany", "Company (Laundry/Minibar)"},
        {"OptionComplementary", "Complimentary (Laundry/Minibar)"},
        {"OptionHouseUse", "House Use(Laundry/Minibar)"},
        {"OptionVoid", "Void (Laundry/Minibar)"},
        {"OptItemWiseDetails", "Item Wise Sales Report"},
        {"OptItemWise", "Item Wise Summary"},
        {"Option2", "MENU PRINT"},
        {"OptionIndividualItem", "INDIVIDUAL ITEM WISE SALES REPORT"},
    };
    return o;
}

QStringList hkItemTypes(const QString& payModeSet)
{
    QStringList l;
    // "ALL" is offered for Revenue only, because the item-wise summary of a reason set covers a
    // single service. "OptItemWiseVoid" therefore lists just LAUNDRY and MINI BAR.
    if (reasonMode(payModeSet).isEmpty())
        l << QStringLiteral("ALL");
    l << QStringLiteral("LAUNDRY") << QStringLiteral("MINI BAR");
    return l;
}

QStringList hkSoldItemNames(Database& db)
{
    // Every name once, in order, from the name's index: each step looks up
    // the next name after the last (one probe a name), where DISTINCT read
    // every line there has ever been.
    const RecordSet rs = db.query(QStringLiteral(
        "WITH RECURSIVE n(itemname) AS (SELECT MIN(itemname) FROM salesHK UNION ALL "
        "SELECT (SELECT MIN(s.itemname) FROM salesHK s WHERE s.itemname > n.itemname) FROM n "
        "WHERE n.itemname IS NOT NULL) SELECT itemname FROM n WHERE itemname IS NOT NULL"));
    QStringList l;
    // With no lines, MIN yields one NULL row, which the outer WHERE drops, so the list stays empty
    // without even "ALL". With the names Shirt and Suit the recursion gives Shirt, Suit and then
    // NULL, and that NULL ends it.
    if (rs.isEmpty())
        return l;
    l << QStringLiteral("ALL");
    for (int i = 0; i < rs.rowCount(); ++i)
        l << variantText(rs.at(i, "itemname"));
    return l;
}

report::ReportRequest hkReport(Database& db, const QString& control, const QDate& first, const QDate& last,
                               const QString& payModeSet, const QString& itemType, const QString& item)
{
    report::ReportRequest r;
    r.windowTitle = QStringLiteral("House Keeping Report");
    const QString period = pos::periodCaption(first, last);
    // True means the request has already been filled in, so nothing below may touch it. The
    // branches that follow serve the options the shared builder declines.
    if (pos::postingReport(r, QStringLiteral("vwAllSalesHKTips"), detailOptions(), control, first, last))
        return r;
    if (control == QLatin1String("Option2")) {
        r.templateName = QStringLiteral("rptRestMenu_HK.rpt");
        r.selection = QStringLiteral("SELECT * FROM Menu_HK ORDER BY foodtype, repname");
        r.formula(QStringLiteral("forRestName"), QStringLiteral("HOUSE KEEPING MENU"));
    } else if (control == QLatin1String("OptItemWiseDetails")) {
        // Every order line of the period, whatever its state.
        r.templateName = QStringLiteral("rptDtoDHKItemWiseSales.rpt");
        r.formula(QStringLiteral("forTitle"), period);
        // The service kind is stored in the waiterno column. With both services the lines are also
        // sorted by it within a date; with one service that sort key would be constant and is left
        // out.
        if (isAll(itemType)) {
            r.formula(QStringLiteral("forRestName"), QStringLiteral("LAUNDRY & MINI BAR"));
            r.selection = QStringLiteral("SELECT * FROM salesHK WHERE date BETWEEN ? AND ? ORDER BY date, waiterno, LineId");
            r.params = {first, last};
        } else {
            r.formula(QStringLiteral("forRestName"), itemType);
            r.selection =
                QStringLiteral("SELECT * FROM salesHK WHERE waiterno = ? AND date BETWEEN ? AND ? ORDER BY date, LineId");
            // The values follow the order of the placeholders, so the kind comes before the two
            // dates.
            r.params = {itemType, first, last};
        }
    } else if (control == QLatin1String("OptItemWise")) {
        const QString reason = reasonMode(payModeSet);
        const QStringList modes = reason.isEmpty() ? report::serviceRevenuePayModes() : QStringList{reason};
        // Both services only with the revenue set; a reason set always names a kind.
        const bool both = reason.isEmpty() && isAll(itemType);
        // A reason set given "ALL" or a blank kind falls back to LAUNDRY. "OptItemWiseVoid" with
        // "ALL" is thus headed "LAUNDRY (Void)", while Revenue with "ALL" keeps kind empty and
        // covers both.
        const QString kind = both ? QString() : (isAll(itemType) ? QStringLiteral("LAUNDRY") : itemType);
        // Has to run before the totals query, which reads this workstation's modes from
        // tblRestPayMode. The item selection further down names only the workstation, so it too
        // relies on what is written here.
        report::setRestPayModes(db, modes);
        report::setParaDate(db, first, last);
        r.templateName = QStringLiteral("rptKHDateWiseSlae.rpt");
        r.formula(QStringLiteral("forTitle"), period);
        r.formula(QStringLiteral("forRestName"),
                  both ? QStringLiteral("LAUNDRY & MINI BAR")
                       : (reason.isEmpty() ? kind : kind + QStringLiteral(" (") + reason + QStringLiteral(")")));
        // SUM over no rows is NULL, and COALESCE turns that into 0, so a period without sales
        // prints zero totals. The grand total adds service and tax to totalprice: 1000 with 100
        // service and 150 tax gives 1250.
        QString sql = QStringLiteral(
            "SELECT COALESCE(SUM(damount), 0) AS disTot, COALESCE(SUM(totalprice), 0) AS aftDis, "
            "COALESCE(SUM(service), 0) AS ServiceTot, COALESCE(SUM(tax), 0) AS VatTot, "
            "COALESCE(SUM(totalprice + service + tax), 0) AS GrandTot FROM vwRestaurantSalesHK "
            "WHERE paymode IN (SELECT paymode FROM tblRestPayMode WHERE fldWorkstation = ?) AND date BETWEEN ? AND ?");
        Params tp{db.workstation(), first, last};
        // The extra condition and its value are appended together and last, which keeps the
        // placeholders and parameters in step.
        if (!both) {
            sql += QStringLiteral(" AND waiterno = ?");
            tp << kind;
        }
        const RecordSet t = db.query(sql, tp);
        r.formula(QStringLiteral("forTotDis"), FormatMoneyGrouped(t.money(QStringLiteral("disTot"))))
            .formula(QStringLiteral("forAftDis"), FormatMoneyGrouped(t.money(QStringLiteral("aftDis"))))
            .formula(QStringLiteral("forService"), FormatMoneyGrouped(t.money(QStringLiteral("ServiceTot"))))
            .formula(QStringLiteral("forVAT"), FormatMoneyGrouped(t.money(QStringLiteral("VatTot"))))
            .formula(QStringLiteral("forGrandTot"), FormatMoneyGrouped(t.money(QStringLiteral("GrandTot"))));
        if (both) {
            r.selection = QStringLiteral("SELECT * FROM vwItemWiseSalesHK WHERE fldWorkstation = ? ORDER BY Name");
            r.params = {db.workstation()};
        } else {
            r.selection =
                QStringLiteral("SELECT * FROM vwItemWiseSalesHK WHERE fldWorkstation = ? AND WType = ? ORDER BY Name");
            r.params = {db.workstation(), kind};
        }
    } else if (control == QLatin1String("OptionIndividualItem")) {
        const QString reason = reasonMode(payModeSet);
        report::setParaDate(db, first, last);
        report::setRestPayModes(db, reason.isEmpty() ? report::serviceRevenuePayModes() : QStringList{reason});
        r.templateName = QStringLiteral("rptHKDateWiseSlae.rpt");
        r.formula(QStringLiteral("forTitle"), period).formula(QStringLiteral("forRestName"), reason);
        // The item filter applies to Revenue only. A reason set lists every item whatever item
        // holds, sorted by name within each date.
        if (reason.isEmpty() && item != QLatin1String("ALL")) {
            r.selection = QStringLiteral(
                "SELECT * FROM vwItemWiseSalesDetailsHK WHERE fldWorkstation = ? AND Name = ? ORDER BY sDate");
            r.params = {db.workstation(), item};
        } else {
            r.selection =
                QStringLiteral("SELECT * FROM vwItemWiseSalesDetailsHK WHERE fldWorkstation = ? ORDER BY sDate, Name");
            r.params = {db.workstation()};
        }
    }
    return r;
}

report::ReportRequest hkDuplicateBill(Database& db, const QString& typed)
{
    // The lambda runs once, on the first call, and later calls reuse the finished description.
    static const pos::DuplicateBillForm f = [] {
        pos::DuplicateBillForm d;
        d.settledOrder = QStringLiteral("paymode");
        d.payModeOfLeadingNumber = true;
        d.guestNameColumn = QStringLiteral("gName");
        d.windowTitle = QStringLiteral("Duplicate Bill");
        d.billName = QStringLiteral("Laundry/Minibar Bill");
        d.marksDuplicate = true;
        return d;
    }();
    return pos::duplicateBill(db, laundryDesk(), f, typed);
}

}  // namespace hotel::laundry

namespace hotel::laundry {

// The description is built once and shared. The window calls back into this module through its
// function members, so those functions must keep matching signatures.
const pos::DeskReportForm& laundryReportForm()
{
    static const pos::DeskReportForm f = [] {
        pos::DeskReportForm d;
        d.window = QStringLiteral("frmHKreport");
        d.heading = QStringLiteral("Laundry/Minibar Report");
        d.options = hkReportOptions();
        // Has to be one of the control names in hkReportOptions.
        d.firstOption = QStringLiteral("OptionControl");
        d.itemNamesTyped = true;
        d.itemTypes = hkItemTypes;
        d.itemNames = hkSoldItemNames;
        // Unpacks the window's input into the separate arguments of hkReport. All of them are
        // passed, so that function's default arguments play no part here.
        d.report = [](Database& db, const QString& control, const pos::DeskReportInput& in) {
            return hkReport(db, control, in.first, in.last, in.payModeSet, in.itemType, in.item);
        };
        d.duplicate = hkDuplicateBill;
        return d;
    }();
    return f;
}

}  // namespace hotel::laundry
