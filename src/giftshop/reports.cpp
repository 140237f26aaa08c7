/*
 * Turns an option chosen in the gift shop's report window into a ReportRequest: template, SQL
 * selection, bound parameters and formula values. The window description at the end hands these
 * functions to the shared desk report form, which passes back the control name, period, pay-mode
 * button and item. giftShopReport first offers the option to the shared posting reports, then
 * tries its own four. Two of those carry no dates in their SQL: their period is written to the
 * database while the request is built, so building a request is not free of side effects.
 */
#include "reports.h"

#include "duplicatebill.h"

#include "giftshop.h"

#include "reportengine/reportschema.h"

namespace hotel::giftshop {

namespace {

// The detail reports over vwAllSalesGFTips: the control chart and the pay
// modes.
const QVector<pos::PostingReportOption>& postingOptions()
{
    static const QVector<pos::PostingReportOption> o = {
        {"OptionLaundry", "rptGiftShopControl.rpt", {}, false, "", "Date To Date Gift Shop Sales (Gift Shop Control Chart)"},
        {"OptionResReport", "rptGiftShop_Detail.rpt", {"Void", "Complimentary", "House Use"}, true, "", ""},
        {"OptCash", "rptGiftShop_Detail.rpt", {"Cash"}, false, "", ""},
        {"OptCard", "rptGiftShop_Detail.rpt", {"Credit Card"}, false, "", ""},
        {"OptCompany", "rptGiftShop_Detail.rpt", {"Credit"}, false, "", ""},
        {"OptionComplementary", "rptGiftShop_Detail.rpt", {"Complimentary"}, false, "", ""},
        {"OptionHouseUse", "rptGiftShop_Detail.rpt", {"House Use"}, false, "", ""},
        {"OptionVoid", "rptGiftShop_Detail.rpt", {"Void"}, false, "", ""},
    };
    return o;
}

}  // namespace

const QVector<ReportOptionName>& giftShopReportOptions()
{
    // The control names are the keys giftShopReport matches on. The first eight must also stand in
    // postingOptions(), and the last four each have a branch of their own there, so a name changed
    // here has to change there too.
    static const QVector<ReportOptionName> o = {
        {"OptionLaundry", "Gift Shop Control Chart"},
        {"OptionResReport", "Gift Shop Report"},
        {"OptCash", "Cash Report"},
        {"OptCard", "Credit Card Report"},
        {"OptCompany", "Company Report"},
        {"OptionComplementary", "Complementary Report"},
        {"OptionHouseUse", "House Use Report"},
        {"OptionVoid", "Void Report"},
        {"Option2", "MENU PRINT"},
        {"OptItemWiseDetails", "Item Wise Sales Report"},
        {"OptItemWise", "Item Wise Summary"},
        {"OptionIndividualItem", "INDIVIDUAL ITEM WISE SALES REPORT"},
    };
    return o;
}

QStringList soldItemNames(Database& db)
{
    // Every name once, in order, from the name's index: each step looks up
    // the next name after the last (one probe a name), where DISTINCT read
    // every line there has ever been.
    const RecordSet rs = db.query(QStringLiteral(
        "WITH RECURSIVE n(itemname) AS (SELECT MIN(itemname) FROM salesGF UNION ALL "
        "SELECT (SELECT MIN(s.itemname) FROM salesGF s WHERE s.itemname > n.itemname) FROM n "
        "WHERE n.itemname IS NOT NULL) SELECT itemname FROM n WHERE itemname IS NOT NULL"));
    // With nothing sold yet the list stays empty, without even "ALL".
    QStringList l;
    // MIN over an empty table still gives one NULL row, but the outer WHERE drops it, so no sales
    // means no rows. The same NULL ends the recursion after the last name: with A and B sold the
    // steps are A, B, NULL.
    if (rs.isEmpty())
        return l;
    l << QStringLiteral("ALL");
    for (int i = 0; i < rs.rowCount(); ++i)
        l << variantText(rs.at(i, "itemname"));
    return l;
}

report::ReportRequest giftShopReport(Database& db, const QString& control, const QDate& first, const QDate& last,
                                     const QString& payModeSet, const QString& item)
{
    report::ReportRequest r;
    r.windowTitle = QStringLiteral("House Keeping Report");
    // The preview keeps its title; the workbook's sheet names the desk.
    r.sheetName = QStringLiteral("Gift Shop Report");
    const QString period = pos::periodCaption(first, last);
    // True means the option was one of the posting table's and the request is returned as it
    // stands; false lets the names below be tried.
    if (pos::postingReport(r, QStringLiteral("vwAllSalesGFTips"), postingOptions(), control, first, last))
        return r;
    // The menu print lists the catalogue, so the period plays no part in it.
    if (control == QLatin1String("Option2")) {
        r.templateName = QStringLiteral("rptRestMenu.rpt");
        r.selection = QStringLiteral("SELECT * FROM Menu WHERE foodtype IN (?) ORDER BY foodtype, repname");
        r.params = {giftShopWord()};
        r.formula(QStringLiteral("forRestName"), QStringLiteral("House Keeping Menu"));
    } else if (control == QLatin1String("OptItemWiseDetails")) {
        // Every line of the period, whatever its state.
        r.templateName = QStringLiteral("rptDtoDGFItemWiseSales.rpt");
        r.selection = QStringLiteral("SELECT * FROM salesGF WHERE date BETWEEN ? AND ? ORDER BY date, kotno");
        // BETWEEN takes in both ends, so equal dates select that one date.
        r.params = {first, last};
        r.formula(QStringLiteral("forTitle"), period).formula(QStringLiteral("forRestName"), giftShopWord());
    } else if (control == QLatin1String("OptItemWise")) {
        // The selection below filters by workstation only, so the period has to be stored before
        // the view is read.
        report::setParaDate(db, first, last);
        r.templateName = QStringLiteral("rptGFDateWiseSlae.rpt");
        r.selection = QStringLiteral("SELECT * FROM vwItemWiseSalesGF WHERE fldWorkstation = ? ORDER BY Name");
        r.params = {db.workstation()};
        r.formula(QStringLiteral("forTitle"), period).formula(QStringLiteral("forRestName"), giftShopWord());
    } else if (control == QLatin1String("OptionIndividualItem")) {
        report::setParaDate(db, first, last);
        struct Set {
            const char* button;
            const char* name;
            QStringList modes;
        };
        const Set sets[] = {{"OptItemWiseVoid", "Void", {"Void"}},
                            {"OptItemWiseHU", "House Use", {"House Use"}},
                            {"OptItemWiseCompl", "Complimentary", {"Complimentary"}}};
        QString name;
        // Starts from the revenue modes, which stay in force for any button not in sets,
        // "OptItemWiseAll" among them; name is then empty in the heading.
        QStringList modes = report::serviceRevenuePayModes();
        bool oneItem = item != QLatin1String("ALL");
        for (const Set& s : sets)
            if (payModeSet == QLatin1String(s.button)) {
                name = QString::fromLatin1(s.name);
                modes = s.modes;
                // These three sets cover every item, whatever the list shows: "OptItemWiseVoid"
                // with one item picked still reports all void lines.
                oneItem = false;
            }
        // Written even for the revenue set, so that a list left by an earlier report is not relied
        // on.
        report::setRestPayModes(db, modes);
        r.templateName = QStringLiteral("rptGFDateWiseSlaePesk.rpt");
        r.formula(QStringLiteral("forTitle"), period).formula(QStringLiteral("forRestName"), name);
        if (oneItem) {
            r.selection = QStringLiteral(
                "SELECT * FROM vwItemWiseSalesDetailsGF WHERE fldWorkstation = ? AND Name = ? ORDER BY sDate");
            // Parameters bind by position: workstation first, then item.
            r.params = {db.workstation(), item};
        } else {
            r.selection = QStringLiteral("SELECT * FROM vwItemWiseSalesDetailsGF WHERE fldWorkstation = ? "
                                         "ORDER BY sDate, Name");
            r.params = {db.workstation()};
        }
    }
    // An unmatched option arrives here with its titles set but no template name.
    return r;
}

}  // namespace hotel::giftshop

namespace hotel::giftshop {

const pos::DeskReportForm& giftShopReportForm()
{
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const pos::DeskReportForm f = [] {
        pos::DeskReportForm d;
        d.window = QStringLiteral("frmGFReport");
        d.heading = QStringLiteral("Gift Shop Report");
        d.options = giftShopReportOptions();
        d.firstOption = QStringLiteral("OptionLaundry");
        d.doubleClickOptions = {QStringLiteral("OptionIndividualItem")};
        d.duplicateNeedsNumber = true;
        d.itemNames = soldItemNames;
        d.report = [](Database& db, const QString& control, const pos::DeskReportInput& in) {
            return giftShopReport(db, control, in.first, in.last, in.payModeSet, in.item);
        };
        d.duplicate = duplicateBill;
        return d;
    }();
    return f;
}

}  // namespace hotel::giftshop
