#pragma once
// The food-and-beverage side of an outlet bill: the F&B service code of an
// order-type text, the buffet bills, and the bill's titles. The arithmetic
// itself (BillState) is the point-of-sale core's (pos/billstate.h).
//
// Logic only.

#include "outlet.h"
#include "pos/billstate.h"
#include "core/money.h"

#include <QString>
#include <optional>

namespace hotel::outlets {

// The bill arithmetic is the core's.
using pos::BillState;
using pos::DiscountPercent;
using pos::discountAmountToPercent;
using pos::formatBillAmount;
using pos::isValidPercent;
using pos::lineDiscount;

// ---- the F&B service code: order type x meal period

// The order type and meal period of an order-type text ("RESTAURANT(LUNCH)").
// The code of a matched pair: "S", the meal letter, "A0", the type digit
// (RESTAURANT 1, ROOM SERVICE 2, MINIBAR 3, TAKEAWAY 4, BANQUET 5,
// CONFERENCE 6; BREAKFAST B, LUNCH L, DINNER D, SNACKS S), compared exactly.
// nullopt when either is not in the table.
std::optional<QString> serviceCode(const QString& orderType, const QString& meal);
// The same by the outlet's own table of order types (Outlet::typeDigits).
std::optional<QString> serviceCode(const Outlet& o, const QString& orderType, const QString& meal);
// The code the settlement stores for a bill's order-type text: the pair's
// code (by Outlet::settledTypeDigits where the outlet has them); a buffet
// bill the outlet's buffet code; anything else its default.
QString settledServiceCode(const Outlet& o, const QString& orderTypeText);
// The order-type text the meal chooser makes: "RESTAURANT(LUNCH)".
QString orderTypeText(const QString& orderType, const QString& meal);
inline const QStringList& mealPeriods()
{
    static const QStringList m = {"BREAKFAST", "LUNCH", "DINNER", "SNACKS"};
    return m;
}

// Whether the text names the outlet's buffet order type (its first characters).
bool isBuffetOrder(const Outlet& o, const QString& orderTypeText);
// The preview's and the print's title of the bill (the outlet's titles by
// the start of the text, else its other title); the settled copy's title;
// and the folio line's text of a room posting.
QString billTitle(const Outlet& o, const QString& orderTypeText);
QString settledBillTitle(const Outlet& o, const QString& orderTypeText);
QString postedBillTitle(const Outlet& o, const QString& orderTypeText);

}  // namespace hotel::outlets
