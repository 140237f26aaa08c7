#pragma once
// "Bill &Receive" of the laundry desk: the point-of-sale core's one
// settlement (pos/settlement.h) over the laundry's pay-mode table
// (laundryDesk()): the bill's lines held, the settled row (billHK) with the
// pay mode's code, then the guest's folio (one "SL002" line, paid_out 6), the
// company's city-ledger account, or the laundry's cancel record for
// Complimentary, Void and House Use; the express surcharge recorded on the
// header and the audit row. A bill may be received in parts, each part a
// settled row; no part takes more than is still due, and a room transfer
// takes the whole balance. A refusal writes nothing.
//
// Logic only.

#include "laundry.h"
#include "pos/settlement.h"

namespace hotel::laundry {

struct Settlement {
    qint64 bill = 0;          // txtPrBillno
    QString payMode;          // cboPay
    QString chargeTo;         // cbocharge
    QString table;            // txtPrTableNo
    int roomNo = 0;           // txtRoomNo
    QDate date;               // txtdate: the order's date
    QString waiter;           // txtPrWaiter
    QString serviceKind;      // txtTime
    Money amount;             // txtAmount: settled now
    Money discountPct;        // txtDiscount
    Money discountAmount;     // txtDisamount
    Money foodPct;            // txtFoodDis
    QString reason;           // txtRestCancel
    QString priceText, netText, amountText;  // the boxes as shown, for the audit text
    Pricing pricing;          // the figures of the last "Process" or "&Express"
};

using pos::SettlementResult;

// The folio line's text of the bill's service word.
QString postedName(const QString& waiter);

SettlementResult settleBill(Database& db, const Settlement& s, const ClerkContext& clerk);

// Runs inside the settlement just before the commit, every row written
// (tests make the save fail there).
inline std::function<void()>& beforeLaundryCommitHook() { return pos::beforeSettlementCommitHook(); }

}  // namespace hotel::laundry
