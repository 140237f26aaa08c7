#pragma once
// The posting save of the service entry form: a charge, an adjustment, a
// payment (with its city-ledger rows and money receipt) or a transfer to
// another room's folio (a line on each folio), with the audit row, all in one
// transaction. It shows nothing: the form gathers the values, asks its
// questions first, calls postToFolio and shows the result once the
// transaction has ended (the receipt prints after the commit).
//
// Inside the transaction the business date is read first, under its lock
// (core/businessdate.h): a posting dated a day that has been closed
// meanwhile is refused with DayClosedError. Then the rooms are held in
// ascending order and their in-house stays read again, so a stay that left
// since the form loaded it is refused instead of posted to; then the
// numbers are drawn (line numbers,
// receipt serial, audit id) on the safe numbering. A save the database
// chose as a deadlock victim is run again whole. The number of statements
// does not depend on the folio's size.

#include "foliolines.h"
#include "core/context.h"
#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace hotel::folio {

struct PostingData {
    int roomNo = 0;            // Text2 as a number
    QString roomText;          // Text2 as typed (audit row, the receiving line's text)
    QString guestNames;        // Text3
    QString passports;         // Text4
    QString company;           // Text5 (the receipt)
    QString narration;         // Text9 (trimmed on the line, as it stands in the audit row)
    QDate date;                // Text10, the business date
    QString amountText;        // Text11 as it stands (the audit row)
    Money amount;              // Text11
    Money service;             // Text16
    Money tax;                 // Text15
    QString billNo;            // txtbill
    QString code;              // PostServiceCode
    QString group;             // PostServiceGroup (charges)
    bool adjustment = false;   // AdjustMode
    bool payment = false;      // Option8 "Payment Receive" chosen
    QDate advanceDate;         // a room-rent advance (lblAdvanceRM "1"): the line's date

    // A payment, as the payment dialog confirmed it.
    QString payWord;           // "Cash", "Card", "Com", "Cheque", "M-Banking", "FC", "RT"
    QString settleSide;        // "Debit": the amount to credit; "Credit": to ammount
    QString accountNo, accountName;  // the city-ledger account of an account payment
    QString cardAccountName;
    int transferRoom = 0;      // "RT": the confirmed receiving room

    // Its money receipt.
    QString receiptGuestName;  // MrGuestName
    QString onAccountOf, receiptPayMode, bankName;
    QDate chequeDate;
};

struct PostingResult {
    enum Kind {
        Saved,
        NoStay,              // the room has no in-house stay (any more)
        NoRouting,           // no Cto1 row for the room and the charge's group
        PayingGroupRoom,     // a transfer out of a group room
        ReceivingGroupRoom,  // a transfer into a group room
        NoReceivingStay,     // the receiving room's stay has ended
        NoSide,              // a payment with neither side
        NoAccount,           // an account payment whose account is not in ca_list
        ReceiptsUsedUp,      // the day's 9999 receipt numbers are issued
        NotPoisa,            // the amount is not a whole number of poisa
    };
    Kind kind = Saved;
    int room = 0;            // the room a refusal names
    qint64 lineNo = 0;       // the line posted on the folio of the room
    qint64 receivingLineNo = 0;
    QString receiptNo;       // empty: no receipt
};

PostingResult postToFolio(Database& db, const ClerkContext& clerk, const PostingData& d);

// Runs inside the save right after the stays were read again under the
// room locks. Tests use it to let a second workstation act at that moment.
std::function<void()>& afterStaysReadHook();


}  // namespace hotel::folio
