#pragma once
// Receiving a held bill, in part or in full, by one pay mode: the Hold row's
// amount still held and its finished mark, the city-ledger rows of a card or
// company receipt (the one card mapping of the payment rows, without a
// commission row), a line on the receiving folio for a room transfer, a
// closed credit line on the held folio and an open one on the house account,
// and the audit row: one transaction, run again whole when the database picks
// it as a deadlock victim.
//
// Everything the hold-bill receive window shows is checked again here, under
// the Hold row's lock: the amount (above 0, in whole poisa, not above what
// is still held to the poisa),
// the pay mode, the account named, the receiving room's stay and its food
// routing (the receiving stay's no-posting mark is not asked). The window
// asks nothing while it runs and shows the result afterwards.
//
// Logic only.

#include "core/context.h"
#include "core/db.h"
#include "core/money.h"

#include <QString>

namespace hotel::folio {

struct HoldReceipt {
    QString rcard;          // txtHollRegNo
    int heldRoom = 0;       // CurrentRoomNo
    Money amount;           // txtAmount
    QString amountText;     // txtAmount as typed (the audit row)
    QString payMode;        // cboPay: Cash, Room Transfer, Credit, Credit Card, Discount, Complimentary, Void
    QString chargeTo;       // cbocharge: room, card account or company
    QString adjustCode, adjustName;  // strAdjustCode, strAdjustName (Discount)
    QString auditRegNo;     // Text1
};

struct HoldReceiptResult {
    enum Kind {
        Received,
        NotHeld,            // no open Hold row for the card any more
        NotPositive,        // an amount of 0 or below
        NotPoisa,           // an amount that is not a whole number of poisa
        MoreThanHeld,       // "You can't receive more than net amount"
        NoPayMode,          // a pay mode outside the list
        NoAdjustment,       // "Discount" with no adjustment picked
        NoAccount,          // the account named is not in ca_list
        NoReceivingStay,    // "This Room no. is not Exsist or Checked Out."
        NoRouting,          // the receiving room has no "FOOD" routing row
    };
    Kind kind = Received;
    Money balance;          // still held after this receipt
    bool finished = false;  // the bill left the list
    qint64 heldLineNo = 0;
};

// The code of a pay mode's folio lines ("" for a text outside the list).
QString holdPayCode(const QString& payMode, const QString& adjustCode);
// The line text of the held folio's and house account's lines.
QString holdLineText(const HoldReceipt& r);

HoldReceiptResult receiveHeldBill(Database& db, const ClerkContext& clerk, const HoldReceipt& r);

}  // namespace hotel::folio
