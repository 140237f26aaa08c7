#pragma once
// The city ledger windows' own pieces, beside the window kit
// (desktop/formkit.h): the collection grid, options that exclude one another,
// and the print of a report request after its save has committed.

#include "core/db.h"
#include "reportengine/report.h"

#include <initializer_list>

class QRadioButton;
class QTableWidget;
class QWidget;

namespace hotel::accounts::pieces {

// The collection grid: "Sl No." and the nine columns of front_cash's rows
// (frontCashRows), every other line shaded from the first.
void fillCollectionGrid(QTableWidget* grid, const RecordSet& rows);

// Options that exclude one another.
void optionGroup(QWidget* parent, std::initializer_list<QRadioButton*> options);

// Shows a report in the preview (or wherever the request sends it).
void launch(const report::ReportRequest& r);

}  // namespace hotel::accounts::pieces
