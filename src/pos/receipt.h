#pragma once
// The one money receipt of a desk's bill: numbered on the desk's prefix and
// the business date (folio/moneyreceipt.h draws the number inside the
// caller's transaction), written through the one receipt writer. The
// settlement calls it; the window prints the receipt after the commit.
//
// Logic only.

#include "desk.h"
#include "core/businessdate.h"
#include "core/context.h"
#include "core/db.h"
#include "core/money.h"

#include <QString>

namespace hotel::pos {

struct BillReceipt {
    Money amount;
    QString company;        // the bill's company box
    QString onAccountOf;    // the guest's name
    QString payMode;
    QString bankName;       // the card or bank account; empty for cash
};

// Writes the receipt and returns its number. Throws when the day's numbers
// of the prefix are used up (the settlement then keeps nothing). Dated the
// business date the settlement holds.
QString writeReceipt(Database& db, const Desk& d, const BillReceipt& r, const ClerkContext& clerk,
                     const HeldBusinessDate& day);

}  // namespace hotel::pos
