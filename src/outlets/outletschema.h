#pragma once
// The restaurant outlets' tables and views: the one item catalogue Menu with
// the view vwMenuAll, the buffet and package menus, the outlets' marks in
// the item lists (tblMenuMark) and the item lists' view vwRestMenuAll, and
// every table and view of each outlet from its description. A module of its
// own ("outlets"): the main restaurant's tables came with its first five
// versions; a later outlet is a description in outletDescriptions() and a
// version of its own that installs it, {N, outletSteps(description)}.
//
// A view an outlet names (outlet.h: its report and sales views) is one
// SELECT over the outlet's own tables; a view several outlets name is the
// UNION ALL of theirs, rebuilt by each version that installs one of them.
// Readers of every outlet that do not go through a named view read the
// outlets' list itself.

#include "core/schema.h"

#include <vector>

namespace hotel::outlets {

struct Outlet;

// Every table and view of an outlet from its description: its order lines
// and, with the tables part, the split's working rows; its bill tables; its
// table bookings' columns and card routing (one set per routing caller);
// its report, advance and sales views (the views it shares with the outlets
// installed before it replaced by the union of all of them); its mark in the
// item lists; and the view of every outlet's order lines rebuilt with it. The
// outlets installed before it are those before it in outletDescriptions().
std::vector<schema::Step> outletSteps(const Outlet& o);

// An outlet's order lines (33 columns in stored order) and, where a split
// table is named, the split's working copy of them: the same columns, then
// sepFlug and the workstation. Without `serviceVat` the lines stop before
// the Service and VAT columns (31 columns).
std::vector<schema::Step> orderLineTables(const QString& salesTable, const QString& splitTable, bool serviceVat = true);

// An outlet's bill tables, named by its description: the bill header (26
// columns), the settled bill (23), the discount inputs, the printable lines,
// and with their parts the buffets on a bill and the table-booking advances.
std::vector<schema::Step> billTables(const Outlet& o);

// The table bookings' columns, their advance view, the booking advance's
// card routing (rows of CityRouteOverrides under the outlet's caller) and the
// charge-to lists every outlet shares: the main restaurant's third version.
std::vector<schema::Step> tableBookingSteps(const Outlet& o);

// The report form's views of an outlet, named by its description: its
// order lines with their cost, the item sales of a workstation's ParaDate
// period and pay-mode list (totals and by day, with the workstation key), the
// staff meals bill by bill and day by day; and the indexes its date-range
// reports read by.
std::vector<schema::Step> reportViewSteps(const Outlet& o);

// The settled bills of an outlet in posting form (the revenue statements'
// columns: date, Sname, scode, payment, ammount, service, tax, Tips, itemid,
// person, disamount, roomno), as one SELECT over its own tables.
QString postingRows(const Outlet& o);

// The revenue statements' views over the outlets: the CREATE VIEW of `name`
// as the UNION ALL of the rows of every installed outlet that names it as its
// view of that kind (outlet.h, pos::Reports), or, while none does, as a view
// of the same columns without rows.
enum class SalesView { Bills, Posting, RevenueLines, Tips };
QString salesViewSql(SalesView kind, const QString& name);

// The view of every installed outlet's order lines (itemcode, kotno,
// itemname, quentity, unitprice, totalprice, date, closer, paid, cancel,
// foodtype, kitchen, paymode, outlet), which readers of all outlets' lines
// (the stock issues) are built on.
QString outletLinesView();

// The stored column order of an outlet's order lines.
const QStringList& orderLineColumns();
// Those of an outlet's own lines: without Service and VAT where its lines have none.
QStringList orderLineColumns(const Outlet& o);

void registerOutletSchema();

}  // namespace hotel::outlets
