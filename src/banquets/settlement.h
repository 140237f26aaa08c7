#pragma once
// Settling a printed function bill: the eight banquet pay modes with their
// settlement codes, one settlement routine for the bill receive window and
// the rebill (told by a SettleMode), the settlement delete and the lists the
// two windows offer. A save is one transaction: every check (business date,
// bill still open, amount not above what is still due, pay mode, charge-to
// account, in-house stay, a room credit taking the whole balance) comes
// before the first write; the settlement row,
// the city rows through the one posting service (source "BANQUET
// SETTLEMENT", keyed by function and date, so the delete and the rebill
// remove exactly what a settlement posted) and the room's folio line through
// the one folio line writer follow, then the close test.
//
// A rebill refuses an amount of 0 or less (the rule every desk's rebill
// shares) and any amount but the whole of what the bill received: a rebill
// changes how a bill was settled, not what it was received for, so a part
// never leaves the rest of the earlier settlement removed with no row saying
// where it went.
//
// Logic only: no window, no prompt.

#include "pos/paymodes.h"
#include "core/context.h"
#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace hotel::banquets {

// The eight pay modes in the window's order, as rows of the point-of-sale
// core's pay-mode table (pos/paymodes.h): the word, its settlement code,
// the charge-to it needs (an account, or a room for ROOM CREDIT), what it
// writes (city rows, the card rows, a folio line, nothing) and the city
// rows' LedgerType. What a function bill's settlement writes besides is its
// own (settleFunctionBill).
const QVector<pos::PayModeRule>& banquetPayModes();
// Whose card routing the function rebill's card rows take (its fixed rate's rows).
inline QString banquetRebillCaller() { return QStringLiteral("BanquetRebill"); }
const pos::PayModeRule* banquetPayMode(const QString& word);
// The settlement row's chargeto for a pay mode and the charge-to text.
QString settlementChargeTo(const QString& payMode, const QString& chargeTo);

// The city rows' source kind and outlet of a settlement.
QString settlementSource();
QString settlementOutlet();

enum class SettleMode { Receive, Rebill };

struct FunctionSettlement {
    QString functionText;  // FunNo
    QString amountText;    // Text1(2)
    QString payMode;       // cboPayMode
    QString chargeTo;      // cboChargeTo
    QDate date;            // lblDate: the business date the window read
    bool conference = false;  // OptConference: BCN01 on the folio
};

struct SettlementResult {
    enum Kind {
        Saved,
        DayClosed,       // "Date already closed.Check the date"
        NoBill,          // not printed and open (receive), not settled today (rebill)
        BadAmount,       // no amount; a rebill's of 0 or less too (pos::rebillAmountRefusal)
        NotPoisa,        // not a whole number of poisa
        AboveDue,        // more than is still due
        BillChanged,     // the function's items or advances are not those its bill was printed for
        RebillNotWhole,  // a rebill of less than the bill received (`due` says how much it was)
        PartToRoom,      // a room credit of less than the whole balance (`due`)
        UnknownPayMode,
        NoChargeTo,      // "Select chgarge to ...!!!"
        UnknownAccount,  // "Please Selest the company name properly ...!!!"
        RoomNotInHouse,
        FolioClosed      // the folio line of the earlier settlement is settled on the folio
    };
    Kind kind = Saved;
    bool closed = false;
    Money received;  // all settlement rows of the function after the save
    Money due;       // PartToRoom: what was still due; RebillNotWhole: what the bill received
    qint64 folioLine = 0;
};

SettlementResult settleFunctionBill(Database& db, SettleMode mode, const FunctionSettlement& s,
                                    const ClerkContext& ctx);

// Whether the function's rows are still those its printed bill was worked
// out from: the items' total less the printed discount gives the printed
// amount after the discount, the stored amounts less the advances the rows
// now hold give the printed net, and no advance taken on the registration
// waits to be carried. An item added, changed or removed, or an
// advance carried, since the print makes them differ, and the settlement
// refuses the bill (BillChanged) until it is printed again: it would close
// every row of the function as paid, the new ones never billed.
bool billChangedSincePrint(Database& db, qint64 functionNo);

// The room a room credit's charge-to names: the whole text as one room of
// the in-house list ("101abc" is none); 0 when it is none.
int chargeToRoom(const QString& chargeTo);

// Runs inside the save right after the city rows are written (tests).
std::function<void()>& afterSettlementLedgerHook();

// The settlement delete: every settlement row of the function, the city
// rows and folio line they posted; the function and its bill open again.
// The city rows of a receipt saved on the business date are removed; those
// of a day already closed stay as that day's ledger closed them, and the
// removal is posted against them on the business date (source
// settlementRemovalSource(), DR and CR the other way round), so no closed
// day's balance is rewritten and the ledger still says where the money went.
// A rebill removes what the earlier settlement posted the same way.
struct SettlementDeleteResult {
    enum Kind { Deleted, NotFound, FolioClosed, BadNumber };
    Kind kind = Deleted;
    int receipts = 0;
};
// Whether the function has settlement rows (the question comes after).
bool hasSettlement(Database& db, const QString& functionText);
SettlementDeleteResult deleteSettlement(Database& db, const QString& functionText, const ClerkContext& ctx);
// The source kind of the rows that post a closed day's settlement removed.
QString settlementRemovalSource();

// ---- what the windows list

struct ReceivableBill {
    qint64 functionNo = 0;
    Money total, net, discountRate, discount;
};
// Printed bills not yet settled (receive) or settled on the business date
// (rebill), by function number.
QString receivableBillsSql(SettleMode mode);
std::vector<ReceivableBill> receivableBills(Database& db, SettleMode mode, const QDate& businessDate);
// The amount received on a function so far.
Money receivedOn(Database& db, qint64 functionNo);
// The charge-to entries of a pay mode (empty: none offered).
QStringList chargeToList(Database& db, const QString& payMode);
// "Master: <room>" when the room is a sub room of a group, else empty.
QString masterRoomText(Database& db, const QString& roomText);
// The discount rate as the window shows it (whole, halves to even).
QString discountRateText(Money rate);

}  // namespace hotel::banquets
