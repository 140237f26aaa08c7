#pragma once
// The SPA desk as a desk of the point-of-sale core (pos/desk.h): its tables,
// its srt2 rates, its four item groups priced as one gross, its bills
// received in parts, its eight pay modes and what they post (the folio line
// "JSS04" with paid_out 9, city rows of outlet "SPA", "SD" receipts); and the
// registration of its tables and pending-bill answers. The windows register
// themselves through registerSpaWindows.
//
// Logic only.

#include "pos/desk.h"
#include "pos/orderform.h"

#include <QString>

namespace hotel::spa {

constexpr int kStaffNo = 5;   // salesSPA.staffno
constexpr int kPaidOut = 9;   // s1.paid_out of an SPA bill
inline QString folioCode() { return QStringLiteral("JSS04"); }
inline QString ledgerOutlet() { return QStringLiteral("SPA"); }  // city.Outlet, ChallanNo.Outlet
// The callers whose card routing the SPA's card rows take: the multi
// payment's card part and the single mode "Credit Card".
inline QString partsCaller() { return QStringLiteral("SPA"); }
inline QString cardCaller() { return QStringLiteral("SPACard"); }
inline QString rebillCaller() { return QStringLiteral("SPARebill"); }

const pos::Desk& spaDesk();
// Its order window's part (frmSPAOrder: its pages, captions and steps).
const pos::OrderForm& spaOrderForm();

void registerSpa();

}  // namespace hotel::spa
