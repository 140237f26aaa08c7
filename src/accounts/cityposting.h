#pragma once
// The city-ledger posting service: the one writer of `city`. Every desk that
// books on a city-ledger account (folio payments, reservation advances, the
// cashier's entries, the account master's opening rows, outlet bills and
// their rebills) hands its rows here; rows are removed and renamed here too.
// Each row carries the kind of source that wrote it, so that a rebill or a
// void removes only its own rows and never a cashier entry or an advance
// that happens to share a number.
//
// Logic only: no window, no prompt. Nothing here opens a transaction: the
// caller's save holds one around its statements.

#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace hotel::accounts {

// The kinds of source that write rows (column SourceKind).
namespace source {
inline QString folio() { return QStringLiteral("FOLIO"); }
inline QString advance() { return QStringLiteral("ADVANCE"); }
inline QString cashier() { return QStringLiteral("CASHIER"); }
inline QString opening() { return QStringLiteral("OPENING"); }
inline QString bill() { return QStringLiteral("BILL"); }
inline QString tableAdvance() { return QStringLiteral("TABLE ADVANCE"); }
inline QString banquetAdvance() { return QStringLiteral("BANQUET ADVANCE"); }
inline QString split() { return QStringLiteral("SPLIT"); }
inline QString rebill() { return QStringLiteral("REBILL"); }
}  // namespace source

// One row of the city ledger. A null QVariant leaves the column to its
// database default (empty), as the writers that do not name a column do.
struct CityEntry {
    QString acNo, acName;
    QVariant perticular;     // text, or none: a row that names no particulars
    QVariant ref;            // text or number
    QString billNo;
    QString by;              // "CHARGE" or "PAYMENT"
    Money dr, cr;
    QVariant crType;
    QDate date;
    QVariant ledgerType;
    QVariant type;           // "FOOD", "Beverage" or none
    QVariant person;
    QVariant card;
    QVariant shiftId;
    QVariant userId;
    QVariant s1Id;           // the folio line or the advance that wrote the row
    QString sourceKind;
    QVariant outlet;         // the outlet of an outlet bill's rows
};

// Writes the rows in one statement, in the order given (none: no statement).
void post(Database& db, const std::vector<CityEntry>& rows);

// Removes the rows a folio payment line wrote. Returns the rows removed.
int removeFolioPayment(Database& db, qint64 s1Id);
// Removes every row a folio line's settlement wrote (the folio payment's,
// the split-bill payment's and the rebill's), whatever desk wrote them; an
// advance's rows, numbered on another series, stay. Returns the rows removed.
int removeLineRows(Database& db, qint64 s1Id);
// Removes the rows of one source: an outlet's bill, table-booking or banquet
// advance with its number and date. Only rows of that outlet and kind go.
int removeSource(Database& db, const QString& outlet, const QString& sourceKind, const QString& number,
                 const QDate& date);
// Removes the rows an advance wrote (S1Id is the advance's number).
int removeAdvance(Database& db, qint64 advanceId);
// One row, by ItemId.
int removeRow(Database& db, qint64 itemId);
// Changes the amounts and the account of one row; the account's name follows.
// A reference given is stored too, as typed.
int changeRow(Database& db, qint64 itemId, Money dr, Money cr, const QString& acNo, const QString& acName,
              const std::optional<QString>& ref = std::nullopt);
// Rewrites the account name on every row of the account.
int renameAccount(Database& db, const QString& acNo, const QString& newName);

// ---- card routing

// The callers whose card routing differs from the installation's mapping
// (CityRouteOverrides holds their rows).
namespace caller {
inline QString folio() { return QStringLiteral("Folio"); }
inline QString reservationAdvance() { return QStringLiteral("ReservationAdvance"); }
inline QString cashier() { return QStringLiteral("Cashier"); }
inline QString split() { return QStringLiteral("Split"); }
inline QString rebill() { return QStringLiteral("Rebill"); }
inline QString rebillBack() { return QStringLiteral("RebillBack"); }
inline QString holdSettlement() { return QStringLiteral("HoldSettlement"); }
}  // namespace caller

struct CardRouting {
    QString cardType;
    QString scheme, schemeName;  // delivered names
    QString bank, bankName;
    bool linkS1 = true;
    std::optional<Money> fixedPct;  // a caller's fixed commission rate
};

// The routing of a card type for a caller: the shared mapping with the
// caller's override applied. nullopt when the card type has no routing.
std::optional<CardRouting> cardRouting(Database& db, const QString& cardType, const QString& caller);

// amount × pct / 100 to the poisa as FormatMoney shows it, a half away from
// zero (1,265 at 2.5 % is 31.63).
Money commission(Money amount, Money pct);
// "<name> (Bank Commission 3.50%)".
QString commissionParticular(const QString& cardAccountName, Money pct);

// The three card rows of a card settlement (scheme debit, bank debit, bank
// commission credit), each from `base` with account, sides and marks set.
std::vector<CityEntry> cardSettlementRows(const CityEntry& base, const CardRouting& r, Money amount, Money pct,
                                          const QString& cardAccountName);

// Balance of an account: Σ DR − Σ CR.
Money balance(Database& db, const QString& acNo);

}  // namespace hotel::accounts
