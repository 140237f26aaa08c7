#pragma once
// The restaurant outlets' tables: the one item catalogue Menu with the view
// vwMenuAll, the buffet and package menus, and each outlet's order lines with
// the bill split's working rows. A module of its own ("outlets"); a later
// outlet adds its order-line tables in a new version through
// orderLineTables().

#include "common/schema.h"

#include <vector>

namespace hotel::outlets {

// An outlet's order lines (33 columns in stored order) and the split's
// working copy of them: the same columns, then sepFlug and the workstation.
std::vector<schema::Step> orderLineTables(const QString& salesTable, const QString& splitTable);

struct Outlet;

// The charge-to account sets (CityAccountSettings.SetName) of the rebill, the
// table booking and the laundry forms.
namespace chargeToSets {
inline QString bankCheque() { return QStringLiteral("BankChequeAccounts"); }
inline QString mBanking() { return QStringLiteral("MBankingAccounts"); }
inline QString card() { return QStringLiteral("CardAccounts"); }
inline QString nonCompany() { return QStringLiteral("NonCompanyAccounts"); }
}  // namespace chargeToSets

// An outlet's bill tables, named by its description: the bill header (26
// columns), the settled bill (23), the discount inputs, the printable lines,
// the buffets on a bill and the table-booking advances. A later outlet adds
// them in a new version with its own description.
std::vector<schema::Step> billTables(const Outlet& o);

// The table bookings' columns, their advance view and the booking advance's
// card routing (rows of CityRouteOverrides under the outlet's caller).
std::vector<schema::Step> tableBookingSteps(const Outlet& o);

// The report form's views of an outlet, named by its description: its
// order lines with their cost, the item sales of a workstation's ParaDate
// period and pay-mode list (totals and by day, with the workstation key), the
// staff meals bill by bill and day by day; and the indexes its date-range
// reports read by.
std::vector<schema::Step> reportViewSteps(const Outlet& o);

// The stored column order of an outlet's order lines.
const QStringList& orderLineColumns();

void registerOutletSchema();

}  // namespace hotel::outlets
