#pragma once
// The three stock reports (frmMaterialInventoryReport). Each reads a view
// over this workstation's ParaDate row; the request builder writes that row
// (outside any transaction, so the report's own connection sees it) and
// returns the template, selection and title.

#include "core/db.h"
#include "reportengine/report.h"

#include <QDate>

namespace hotel::inventory {

enum class StockReport { ListOfMaterial, Received, Issued };

// The list of material runs from this date to the business date.
QDate listOfMaterialStart();  // 1 January 2020

report::ReportRequest stockReport(Database& db, StockReport which, const QDate& first, const QDate& last,
                                  const QDate& businessDate);

}  // namespace hotel::inventory
