#pragma once
// The gift shop report window's reports (frmGFReport): each option's
// template, formula values and selection over the period, the item-wise
// ones after this workstation's ParaDate row and pay-mode list are written.
// The duplicate bill is duplicatebill.h. Logic only.

#include "core/db.h"
#include "reportengine/report.h"
#include "pos/deskreport.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace hotel::giftshop {

// The report options in the window's order: control name and caption.
using pos::ReportOptionName;
const QVector<ReportOptionName>& giftShopReportOptions();

// The report of an option over the period; the individual item report takes
// the pay-mode set button ("OptItemWiseAll" Revenue, "OptItemWiseVoid",
// "OptItemWiseHU", "OptItemWiseCompl") and the item list's text ("ALL":
// every item). An option no report has gives an empty template name.
report::ReportRequest giftShopReport(Database& db, const QString& control, const QDate& first, const QDate& last,
                                     const QString& payModeSet = QStringLiteral("OptItemWiseAll"),
                                     const QString& item = QStringLiteral("ALL"));

// The item list of the window: "ALL" and every item name sold.
QStringList soldItemNames(Database& db);

// The report window frmGFReport as a description of the desks' report window.
const pos::DeskReportForm& giftShopReportForm();

}  // namespace hotel::giftshop
