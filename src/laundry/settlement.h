#pragma once
// "Bill &Receive" of the laundry desk: one transaction that holds the bill's
// lines, marks them, writes the settled row (billHK) by pay mode, and then
// charges the guest's folio (one "SL002" line through the folio's one line
// writer, paid_out 6, once per bill), debits the company's city-ledger
// account (through the one posting service), or marks the laundry's cancel
// record for Complimentary, Void and House Use; it records the express
// surcharge on the header and writes the audit row. A refusal writes nothing.
//
// Logic only.

#include "laundry.h"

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
    Money balance;            // txtBalance
    Money discountPct;        // txtDiscount
    Money discountAmount;     // txtDisamount
    Money foodPct;            // txtFoodDis
    QString reason;           // txtRestCancel
    QString priceText, netText, amountText;  // the boxes as shown, for the audit text
    Pricing pricing;          // the figures of the last "Process" or "&Express"
};

struct SettlementResult {
    enum Kind {
        Settled,
        NoPayMode,        // "Pay Type Is Empty"
        UnknownAccount,   // "This Company Name Is Not Exsist."
        RoomNotInHouse,   // "This Room no. is not Exsist or Checked Out."
        NoPosting,        // "Room charge not allow ...!!!"
        NoLines,          // the bill has no open line
    };
    Kind kind = Settled;
    int postedRoom = 0;   // the room the bill was charged to; 0: none
    bool lineWritten = false;  // false on a later part of a bill already on the folio
    QString serviceCode;  // billHK.scode
};

// The settled row's code of a pay mode and charge-to.
QString settledCode(const QString& payMode, const QString& chargeTo);
// The folio line's text of the bill's service word.
QString postedName(const QString& waiter);

SettlementResult settleBill(Database& db, const Settlement& s, const ClerkContext& clerk);

// Runs inside the settlement just before the commit, every row written
// (tests make the save fail there).
std::function<void()>& beforeLaundryCommitHook();

}  // namespace hotel::laundry
