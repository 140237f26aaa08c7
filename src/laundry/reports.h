#pragma once
// The laundry and minibar report window's reports (frmHKreport): each
// option's template, formula values and selection over the period, the
// item-wise ones after this workstation's ParaDate row and pay-mode list are
// written, and the duplicate of a settled bill. Logic only.

#include "core/db.h"
#include "reportengine/report.h"
#include "pos/deskreport.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace hotel::laundry {

// The report options in the window's order: control name and caption.
using HKReportOptionName = pos::ReportOptionName;
const QVector<HKReportOptionName>& hkReportOptions();

// The service kinds the item-wise reports offer for a pay-mode set button
// ("OptItemWiseAll" Revenue offers "ALL" too).
QStringList hkItemTypes(const QString& payModeSet);

// The report of an option over the period. payModeSet is the checked button
// ("OptItemWiseAll", "OptItemWiseVoid", "OptItemWiseHU", "OptItemWiseCompl"),
// itemType the service kind ("ALL", "LAUNDRY", "MINI BAR"), item the item
// list's text ("ALL": every item). An option no report has gives an empty
// template name.
report::ReportRequest hkReport(Database& db, const QString& control, const QDate& first, const QDate& last,
                               const QString& payModeSet = QStringLiteral("OptItemWiseAll"),
                               const QString& itemType = QStringLiteral("ALL"),
                               const QString& item = QStringLiteral("ALL"));

// "ALL" and every item name of the order lines; an empty list when there
// are no lines.
QStringList hkSoldItemNames(Database& db);

// The duplicate of the typed bill (blanks at its ends ignored): the lines the
// last print left and the header's and settlement's figures; a number no
// header has prints no lines and empty amounts.
report::ReportRequest hkDuplicateBill(Database& db, const QString& typed);

// The report window frmHKreport as a description of the desks' report window.
const pos::DeskReportForm& laundryReportForm();

}  // namespace hotel::laundry
