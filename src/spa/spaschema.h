#pragma once
// The SPA desk's tables, in a schema module of their own ("spa"): the
// catalogue MenuSPA, the order lines salesSPA (its thirty columns in their
// stored order, then a line key), the discount row AllSPADiscount, the
// header tblDiscountSPA, the settled bills billSPA, the printable lines
// SalesSubSPA, the card routing of its two callers (CityRouteOverrides) and
// the SPA rooms setting; then the rebill's charge-to sets.
//
// Logic only.

#include <QString>

namespace hotel::spa {

// The site setting that lists the SPA rooms, comma-separated ("101,...,106").
inline QString spaRoomsKey() { return QStringLiteral("SpaRooms"); }

// The rebill window's charge-to sets (CityAccountSettings.SetName).
inline QString rebillCardSet() { return QStringLiteral("SPARebillCardAccounts"); }
inline QString rebillCompanyExcludedSet() { return QStringLiteral("SPARebillNonCompanyAccounts"); }

void registerSpaSchema();

}  // namespace hotel::spa
