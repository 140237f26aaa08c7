#pragma once
// The description the desks without a kitchen start from (the laundry, the
// SPA, the gift shop), each then giving only its own values:
//
//   pos::Desk d = pos::counterDesk(QStringLiteral("spa"), QStringLiteral("SPA"), QStringLiteral("SPA"));
//   d.bills.discountTable = QStringLiteral("AllSPADiscount");
//
// Logic only.

#include "desk.h"

#include <QString>

namespace hotel::pos {

// The desk of `key` and `heading`: its order lines, bill header, printable
// lines and settled rows in the tables named by `tableSuffix` ("HK":
// salesHK, tblDiscountHK, SalesSubHK, billHK), its cancel record in
// ChallanNo; service charge and VAT from the front office to the poisa; its
// bills received in parts, a settled row each without the pay-mode columns
// and without the pay mode on the lines; posted to a room's folio.
Desk counterDesk(const QString& key, const QString& heading, const QString& tableSuffix);

}  // namespace hotel::pos
