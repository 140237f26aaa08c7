#pragma once
// The one settlement of a desk's bill ("&Bill Receive", "Bill &Receive"): a
// small engine over the desk's pay-mode table (paymodes.h). In one
// transaction it holds the room (a room posting) and the bill's lines, finds
// the bill not settled yet (or, at a desk that receives bills in parts, still
// open), compares the lines it holds with what the bill tab priced ("the bill
// has changed: preview it again" when a line was added, edited or cancelled
// since), reads what is still due under that lock and refuses an amount of 0
// or less or above it, links the table-booking advance, writes the settled
// row with the rule's code and columns, its city-ledger rows (through the one
// posting service), its money receipt (through the one receipt writer) or
// the bill's folio line on the guest's room (through the one room posting),
// marks the lines, writes the audit row and the cancel record. A refusal
// writes nothing. Nothing is printed here: the window prints after the
// commit, so the paper never shows a settlement that rolled back.
//
// A table-booking advance is money received before the bill: a mode that
// takes money (PayModeRule::takesAdvance) counts the booking's amount as
// received and takes the rest of the bill, so the settled row, its ledger
// rows, its receipt and a room's folio line all hold the bill less the
// advance; the folio line takes the advance off the bill's net and keeps
// its whole service charge and VAT (1000 + 100 + 165 with 300 booked: 700 +
// 100 + 165). An advance above the bill is refunded on the booking.
//
// A bill received in parts takes a table-booking advance only with the
// receipt of its whole balance (PartWithAdvance otherwise): its settled rows
// hold what each receipt took less the advance, so an advance set against an
// earlier part would count in no later part's balance and be charged again.
//
// A bill paid partly to a room: a room transfer takes the whole balance.
// The folio line then carries what is still due (the bill's service charge
// and VAT in their share of it when part was received before); a smaller
// amount is refused (PartToRoom), so the folio never holds a part of a bill
// whose rest is charged elsewhere too.
//
// The engine sends the same statements whatever the number of the bill's
// lines. Locks: the room first, then the bill's lines, then the number
// series (receipt, folio line).
//
// Logic only: no window, no prompt.

#include "billstate.h"
#include "desk.h"
#include "core/context.h"
#include "core/db.h"
#include "core/money.h"
#include "core/rows.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace hotel::pos {

// What the bill tab holds when the bill is received.
struct Settlement {
    qint64 bill = 0;            // txtPrBillno
    QString payMode;            // cboPay
    QString chargeTo;           // cbocharge
    QString table;              // txtPrTableNo
    int room = 0;               // txtRoomNo: the room of the order lines
    QDate date;                 // txtdate: the order's date
    QString waiter;             // txtPrWaiter
    int pax = 0;                // txtPrPAX
    QString kotNo;              // txtPrKotNo
    QString orderType;          // txtTime
    Money amount;               // txtAmount: received now
    Money discountPct;          // txtDiscount
    Money discountAmount;       // txtDisamount
    Money foodPct;              // txtFoodDis
    Money tips;                 // txtTips
    QString remark;             // txtRestCancel
    QString guestName;          // txtGuestName
    QString company;            // cboCompany
    QString priceText, netText, amountText;  // txtTotalPrice, txtnet, txtAmount as shown (the audit text)
    QString kotList;            // the bill's KOT list (order numbers), where the desk's settlement does
                                //   not read it from the lines it holds (orders.kotListJoin empty)
    BillState state;            // the bill as the tab priced it
    // What the desk derives from the bill: its service code (for rules
    // without a code of their own), the folio line's text, the express
    // surcharge the folio line and the header record (none: no column).
    QString serviceCode;
    QString folioTitle;
    std::optional<Money> express;
    // The table-booking advance (a desk with table bookings).
    qint64 advanceId = 0;       // lblAdvId; 0: none
    Money advance;              // lblAdvance
    bool hasAdvance = false;    // both captions filled
    // Multi payment (fremMultiPayment)
    Money cash, companyPart, cardPart, chequePart, complimentary;
    bool companyTicked = false, cardTicked = false, chequeTicked = false;
    QString companyAccount, cardAccount, chequeAccount;
    // The header a bill received without a preview takes (none: the desk's
    // bills always have theirs by then): what the tab priced, so that what
    // reads the header (the posting view's service charge and VAT) finds
    // the bill as it was charged. Written, with the KOT list held, only
    // where the bill has no header yet, after the bill's guard.
    std::optional<Row> headerIfNone;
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
        NoRoom,           // a room transfer with no room chosen: "Please select the room the bill goes to...!!!"
        NoPosting,        // "Room charge not allow ...!!!"
        NoRouting,        // the room has no bill routing of its food charges (noRoutingText)
        AmountsDiffer,    // "Payable amount and receive amount are not same ...!!!"
        NoCompany,        // "Please select a company...!!!"
        NoCard,           // "Please select a credit card...!!!"
        NoCheque,         // "Please select a company...!!!" (the bank-cheque part)
        NoLines,          // the bill has no open line
        AdvanceTaken,     // the picked advance was closed, cancelled or refunded meanwhile
        BillChanged,      // the lines are not those priced: "the bill has changed: preview it again"
        BadAmount,        // 0 or less
        NotPoisa,         // an amount (received, a part, the tips) that is not a whole number of poisa
        AboveDue,         // more than is still due (`due` says how much is)
        PartToRoom,       // a room transfer of less than the whole balance (`due`)
        PartWithAdvance,  // a part of the balance (`due`) received with a table-booking advance
    };
    Kind kind = Settled;
    QString receiptNo;    // the money receipt to print after the commit; empty: none
    int postedRoom = 0;   // the room the bill was posted to; 0: none
    bool lineWritten = false;  // a folio line was written
    bool closed = false;  // the bill is received in full
    QString serviceCode;  // the settled row's scode
    Money due;            // AboveDue, PartToRoom, PartWithAdvance: what was still due
    // UnknownAccount in a multi payment: the part whose account no account
    // bears, so that the window can say so at that part's box.
    enum class Part { None, Company, Card, Cheque };
    Part unknownPart = Part::None;
};

// Whether an amount is a whole number of poisa (at most two decimals): the
// settlement and the rebill take no other.
bool inWholePoisa(Money v);

// The received total of a multi payment: the ticked parts, the cash and the advance.
Money receivedTotal(const Settlement& s);

SettlementResult settleBill(Database& db, const Desk& d, const Settlement& s, const ClerkContext& clerk);

// What every desk's window tells the cashier of a room transfer with no room
// chosen (NoRoom), the rebill's words for the same.
QString noRoomChosenText();
// What every desk's window and the rebill tell the cashier of a room
// transfer to a room without the bill routing of its food charges
// (NoRouting): nothing is posted.
QString noRoutingText();

// Whether the charge-to of a pay mode is acceptable before the save: a room
// in house for a number where the rule takes one, an account of ca_list for
// the ledger modes; a rule that needs none takes anything.
bool chargeToAcceptable(Database& db, const Desk& d, const QString& payMode, const QString& chargeTo);

// What a bill's settled rows have received, as an SQL scalar of the bill
// `billExpr` names (a "?" or a column): one read beside the caller's own.
QString receivedSelect(const Desk& d, const QString& billExpr);

// Whether a re-price of `bill` to `newTotal` would take it below what its
// settled rows have received (undercutsReceived, settlementsteps.h), the
// bill's lines held first as the settlement holds them (no part is received
// between the read and the commit): the desk's pricing asks it inside its
// transaction before it writes the header, and refuses the re-price,
// writing nothing.
bool repriceUndercuts(Database& db, const Desk& d, qint64 bill, Money newTotal);

// Run inside the settlement: after the bill was held, and just before the
// commit (every row written, the receipt's too); tests let another
// workstation in there or make the save fail.
std::function<void()>& afterSettlementHeldHook();
std::function<void()>& beforeSettlementCommitHook();

}  // namespace hotel::pos
