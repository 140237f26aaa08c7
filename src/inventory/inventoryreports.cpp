/*
 * Builds the request for one of three stock reports: it writes the period into this workstation's
 * ParaDate row, then names the template and the query over the matching view, and last sets title
 * and window state. The views join that row, so a later request from the same workstation changes
 * the period they show.
 */
#include "inventoryreports.h"

#include "core/helpers.h"
#include "reportengine/reportschema.h"

namespace hotel::inventory {

QDate listOfMaterialStart() { return QDate(2020, 1, 1); }

report::ReportRequest stockReport(Database& db, StockReport which, const QDate& first, const QDate& last,
                                  const QDate& businessDate)
{
    report::ReportRequest r;
    QString title = QStringLiteral("From ") + LongDate(first) + QStringLiteral(" To ") + LongDate(last);
    switch (which) {
    case StockReport::ListOfMaterial:
        // The caller's first and last are not used here: the period starts at the fixed date, and
        // the title shows one day instead of a range.
        report::setParaDate(db, listOfMaterialStart(), businessDate);
        r.templateName = QStringLiteral("rptStockListOfMaterial.rpt");
        r.selection = QStringLiteral("SELECT * FROM vwBarStock07 WHERE fldWorkstation = ? ORDER BY Item_Name");
        r.params = {db.workstation()};
        title = QStringLiteral("Report Date : ") + LongDate(businessDate);
        break;
    case StockReport::Received:
        report::setParaDate(db, first, last);
        r.templateName = QStringLiteral("rptStockTodayReceived.rpt");
        // The view already limits the lines to the ParaDate period; the query repeats the bounds,
        // both days included.
        r.selection = QStringLiteral("SELECT * FROM vwBarStock05 WHERE Tran_date >= ? AND Tran_date <= ? "
                                     "AND fldWorkstation = ? ORDER BY Tran_date, Item_Name");
        r.params = {first, last, db.workstation()};
        break;
    case StockReport::Issued:
        // The period reaches the view only through ParaDate.
        report::setParaDate(db, first, last);
        r.templateName = QStringLiteral("rptStockTodayIssued.rpt");
        r.selection = QStringLiteral("SELECT * FROM vwBarStock04 WHERE fldWorkstation = ? ORDER BY Item_Name");
        r.params = {db.workstation()};
        break;
    }
    r.formula(QStringLiteral("forTitle"), title);
    r.windowState = report::WindowState::Maximised;
    return r;
}

}  // namespace hotel::inventory
