#pragma once
// The settlement of an outlet bill ("&Bill Receive"): one transaction that
// holds the bill's lines, finds the bill not yet settled (the settled bill's
// number is its table's key), links the table-booking advance, writes the
// settled bill row by pay mode with its city-ledger rows (through the one
// posting service), its money receipt (through the one receipt writer) or
// its folio lines on the guest's room (through the one line writer), marks
// the lines paid, writes the audit row and the cancel record. Nothing is
// printed here: the receipt and the settled copy are printed by the window
// after the commit, so the paper never shows a settlement that rolled back.
//
// Every row other subsystems find by bill number carries the outlet: city
// rows its ledger name, folio lines its paid_out, the cancel record its name.
//
// Logic only: no window, no prompt.

#include "billstate.h"
#include "outlet.h"
#include "common/context.h"
#include "common/db.h"
#include "common/money.h"

#include <QDate>
#include <QString>
#include <functional>

namespace hotel::outlets {

// What the bill tab holds when "&Bill Receive" is pressed.
struct Settlement {
    qint64 bill = 0;            // txtPrBillno
    QString payMode;            // cboPay
    QString chargeTo;           // cbocharge
    QString table;              // txtPrTableNo
    int room = 0;               // txtRoomNo
    QDate date;                 // txtdate
    QString waiter;             // txtPrWaiter
    QString kotNo;              // txtPrKotNo
    QString orderType;          // txtTime
    Money amount;               // txtAmount: the payable amount
    Money discountPct;          // txtDiscount
    Money discountAmount;       // txtDisamount
    Money foodPct;              // txtFoodDis
    Money tips;                 // txtTips
    QString remark;             // txtRestCancel
    QString guestName;          // txtGuestName
    QString company;            // cboCompany
    QString priceText, netText; // txtTotalPrice, txtnet as shown (the audit text)
    QString kotList;            // the last preview's or print's KOT list
    BillState state;            // BillNet, BillGross of the bill
    qint64 advanceId = 0;       // lblAdvId; 0: none
    Money advance;              // lblAdvance
    bool hasAdvance = false;    // both captions filled
    // Multi payment (fremMultiPayment)
    Money cash, companyPart, cardPart, chequePart, complimentary;
    bool companyTicked = false, cardTicked = false, chequeTicked = false;
    QString companyAccount, cardAccount, chequeAccount;
};

struct SettlementResult {
    enum Kind {
        Settled,
        NoPayMode,        // "Pay Type Is Empty"
        AlreadySettled,   // "This bill already receive ...!!"
        NeedReason,       // "Please write the discount details...!!"
        NoChargeTo,       // empty charge-to for a ledger mode
        UnknownAccount,   // "This Company Name Is Not Exsist." / "Please Put the Right Company Name.."
        RoomNotInHouse,   // "This Room no. is not Exsist or Checked Out."
        NoPosting,        // "Room charge not allow ...!!!"
        AmountsDiffer,    // "Payable amount and receive amount are not same ...!!!"
        NoCompany,        // "Please select a company...!!!"
        NoCard,           // "Please select a credit card...!!!"
        NoCheque,         // "Please select a company...!!!" (the bank-cheque part)
        NoLines,          // the bill has no open line
        AdvanceTaken,     // the picked advance was closed, cancelled or refunded meanwhile
    };
    Kind kind = Settled;
    QString receiptNo;    // the money receipt to print after the commit; empty: none
    int postedRoom = 0;   // the room the bill was posted to; 0: none
    QString serviceCode;  // bill1.scode
};

// The received total of a multi payment: the ticked parts, the cash and the advance.
Money receivedTotal(const Settlement& s);

SettlementResult settleBill(Database& db, const Outlet& o, const Settlement& s, const ClerkContext& clerk);

// Whether the charge-to of a pay mode is acceptable before the save: a room in
// house for a number, an account of ca_list for the ledger modes; Cash, Void
// and Multi Payment need none. "&Bill Receive" is enabled only then.
bool chargeToAcceptable(Database& db, const QString& payMode, const QString& chargeTo);

// Run inside the settlement: after the bill was held, and just before the
// commit (every row written, the receipt's too); tests let another
// workstation in there or make the save fail.
std::function<void()>& afterSettlementHeldHook();
std::function<void()>& beforeSettlementCommitHook();

}  // namespace hotel::outlets
