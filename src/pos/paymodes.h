#pragma once
// A desk's pay modes as a table of rules: each row says what the mode
// writes (a money receipt, the bill on a room's folio, city-ledger rows
// through the one posting service, or nothing), what charge-to it needs,
// whose card routing its card rows take, the settled row's code and
// columns, and the ledger row's texts. The one settlement (settlement.h) is
// a small engine over these rows; the windows ask the same rows which
// charge-to list to offer and whether a remark is wanted. A desk's table is
// part of its description (Desk::postings.payModes).
//
//   const pos::PayModeRule* r = pos::payModeRule(desk, "Credit Card");
//   r->receipt;          // true: a money receipt follows the ledger rows
//
// Texts may hold {mode} (the pay mode), {chargeTo} (the trimmed charge-to),
// {type} (the bill's order-type text) and {city} (the desk's ledger word).
//
// Logic only.

#include "core/db.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <initializer_list>
#include <utility>
#include <vector>

namespace hotel::pos {

struct Desk;

// What a mode writes to the city ledger.
enum class Ledger {
    None,      // no ledger row
    Account,   // one charge row on the charge-to account (and its tips row)
    Card,      // the card rows: scheme, bank, commission where routed, then the account's own (and tips)
    Parts,     // the multi payment: a row per ticked part on its own account
};

// What the charge-to box must hold.
enum class ChargeTo {
    None,      // nothing (the box's text is only recorded)
    Account,   // an account of ca_list, by name
    Room,      // the number of a room in house
};

// The settled row's column that takes the amount (the desks whose settled
// row has the pay-mode columns fldCash ... fldComp).
enum class AmountColumn { None, Cash, Credit, Card, Void, Comp };

// What a ledger row's REF carries.
enum class Ref {
    KotList,   // the bill's KOT numbers (the settlement's list of the lines it holds)
    KotNo,     // the bill's own KOT number
    Room,      // the room of the order (a number)
};

struct PayModeRule {
    QString mode;                   // "Cash"; empty: every mode the table does not name
    bool listed = true;             // offered in the pay-mode list
    // ---- what it writes
    bool receipt = false;           // a money receipt, numbered by the desk's prefix
    bool folioLine = false;         // the bill on the charge-to room's folio
    Ledger ledger = Ledger::None;
    // ---- the charge-to
    ChargeTo chargeTo = ChargeTo::None;
    bool numberIsRoom = false;      // a charge-to that is a number sends the bill to the desk's room rule
    QString routingCaller;          // whose card routing its card rows take (CityRouteOverrides.Caller)
    QStringList unroutedCards;      // the card accounts its card rows charge to themselves alone, though the
                                    //   installation's mapping routes them: the delivered rows of its
                                    //   routingCaller marked unrouted (unroutedCardRows), which the desk's
                                    //   schema writes and the hotel may change
    // ---- the settled row
    QString settledCode;            // its scode; empty: the bill's own service code
    AmountColumn column = AmountColumn::None;
    QString detail;                 // fldString; empty: not written. A multi payment's names its parts
                                    //   by {cash}, {company}, {companyPart}, {card}, {cardPart},
                                    //   {cheque} and {chequePart}
    bool chargeToZero = false;      // chargeto '0' instead of the charge-to text
    bool reason = true;             // the remark goes to CancelReason
    bool reasonTrimmed = false;     // the remark goes in without the blanks at its ends (false: as typed)
    bool chargeToAsTyped = false;   // the settled row keeps the charge-to as typed, blanks too (the desk's
                                    //   Bills::chargeToAsTyped does so for every mode); false: trimmed
    bool cancelMark = false;        // the bill's cancel record (ChallanNo.Cancelar) takes the mode
    // ---- the ledger rows
    QString ledgerType;             // LedgerType of the charge and tips rows
    QString particular;             // PERTICULAR of the charge row
    bool chargeTexts = true;        // the charge row names PERTICULAR and LedgerType; false: it names
                                    //   neither, both keep their defaults (NULL)
    Ref ref = Ref::KotList;
    bool tips = false;              // the tips go to the same account in a row of their own
    bool takesAdvance = false;      // the mode takes money: a linked table-booking advance counts as
                                    //   received and the mode takes the rest (a room's folio line the
                                    //   net less the advance with the whole service charge and VAT)
    // ---- the window
    bool asksReason = false;        // the bill tab wants a remark before the save
    bool freeOfServiceVat = false;  // the bill carries no service charge and no VAT
    QString commissionCity;         // the bank commission text's desk word; empty: the desk's cityName
    QString tipsParticular;         // the tips row's PERTICULAR; empty: "TIPS_" and the desk's ledger word
    // ---- the card rows and the multi payment (the main restaurant's values by default)
    bool cardCommission = true;     // the card rows carry the bank's commission; false: scheme, bank and
                                    //   account rows, each the full amount, the account's under cardParticular
    QString cardParticular;         // PERTICULAR of the card rows; empty: "{type}_{city}"
    bool partsToPoisa = false;      // the multi payment's parts add up to the poisa (false: to the whole Taka)
    bool partsCheque = true;        // the multi payment settles its frame's bank-cheque part; false: the
                                    //   desk's settlement never takes it (its tick, account and amount
                                    //   stand on the frame and play no part)
    bool partsAmountBlank = false;  // the multi payment's detail writes each amount that is not negative
                                    //   after one blank (" 600", "-5"); false: the plain number
};

// The pay-mode table of a desk that sends its bill to a room or a company
// or gives it away (the laundry, the gift shop): "Room Transfer" posts the
// bill onto the room's folio (a number as the charge-to does so for
// "Credit" too), "Credit" debits the company, and "Complimentary" (RC003),
// "House Use" (RH001) and "Void" (RV001) bring no money: they write their
// own code, ask a remark and mark the cancel record, the first two free of
// service charge and VAT. What differs from desk to desk:
struct CounterPayModes {
    bool cash = false;                   // "Cash" follows "Room Transfer": a money receipt, "0" as the charge-to
    QString creditLedgerType;            // the "Credit" ledger row's LedgerType
    QString creditParticular;            // its PERTICULAR
    bool creditTexts = true;             // false: the row names neither text (both NULL)
    bool givenAwayChargeToZero = false;  // the given-away modes write "0" as the charge-to
    bool otherModesAsCredit = false;     // a mode the table does not name debits the company as "Credit"
};
QVector<PayModeRule> counterPayModes(const CounterPayModes& c);

// The rule of a pay mode: its row, else the table's row for every other
// mode; null when neither exists.
const PayModeRule* payModeRule(const Desk& d, const QString& mode);
// The desk's room rule (the row that writes a folio line); null: none.
const PayModeRule* roomRule(const Desk& d);
// The modes the desk's pay-mode list offers, in order.
QStringList listedPayModes(const Desk& d);

// Gives a table's card rows the card routing of their path's own caller (the
// card mode's `cardCaller`, the multi payment's card part's `partsCaller`),
// the installation's mapping less the `unrouted` accounts, which are charged
// to themselves alone.
void routeCards(QVector<PayModeRule>& modes, const QString& cardCaller, const QString& partsCaller,
                const QStringList& unrouted = {});
// The delivered CityRouteOverrides rows of a desk's unrouted cards, one per
// caller and account: (Caller, CardType, SchemeAccount, BankAccount, LinkS1,
// FixedPct, Unrouted), the accounts NULL and Unrouted 1.
std::vector<Params> unroutedCardRows(const Desk& d);

// The pay words whose bills (or parts of a bill) are given away, not sold:
// the revenue statements leave them out, and the desks' posting views count
// a bill received in parts by its other parts alone.
const QStringList& freePayWords();

// A charge-to text read as a room number (a positive whole number).
bool isRoomNumber(const QString& chargeTo, int* room = nullptr);
// The text with each {name} replaced by its value, in one pass.
QString fillNames(const QString& text, std::initializer_list<std::pair<QLatin1String, QString>> names);

// The action and detail texts of an audit row (fldAction, fldWhat), each a
// pattern of what the window shows as it saves: {bill} (the bill number),
// {price} (txtTotalPrice), {net} (txtnet), {amount} (txtAmount, received
// now), {discount} (txtDiscount), {mode} (the pay mode) and {chargeTo}.
struct AuditWords {
    QString action;
    QString what;
};

// What the window shows as it saves, and the texts the desk's words make of it.
struct AuditFigures {
    QString bill, price, net, amount, discount, mode, chargeTo;
};
struct AuditTexts {
    QString action, what;
};
AuditTexts auditTexts(const AuditWords& words, const AuditFigures& shown);

// A rule's text with its {mode}, {chargeTo}, {type} and {city} filled.
QString fillText(const QString& text, const QString& mode, const QString& chargeTo, const QString& orderType,
                 const QString& cityName);

}  // namespace hotel::pos
