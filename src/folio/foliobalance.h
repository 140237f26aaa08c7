#pragma once
// The one folio balance of the program: what a room's open folio lines leave
// owed. Every reader that asks "is anything still owed on this room?" comes
// here: the room chart's information panel, make vacant dirty, the check-in
// cancel, and later the check-out, the group balance and the bills. The SQL
// lives only in foliobalance.cpp.
//
// Over the room's open lines (close = 0) that are not voided (Bfast <> 'Y'):
//   charges     = ammount + service + tax of the lines whose scode does not begin with "D"
//   adjustments = credit + service + tax of the lines whose scode begins with "D"
//                 (upper case, compared exactly: adjustmentSql())
//   payments    = credit of the lines whose scode is a payment code (paymentCodes())
//   balance     = charges - adjustments - payments
// A positive balance is owed by the guest, a negative one is owed to the guest.
// The amounts come back exact; each caller rounds and compares in its own way
// (the check-in cancel to the whole Taka, the panel to the poisa).
//
//     folio::FolioBalance b = folio::roomBalance(db, 101);
//     if (b.balance().roundToTaka() > Money()) ...
//
// Logic only: no window, no message.

#include "core/db.h"
#include "core/money.h"

#include <QHash>
#include <QStringList>
#include <QVector>
#include <utility>

namespace hotel::folio {

struct FolioBalance {
    Money charges;
    Money adjustments;
    Money payments;

    // What the guest has paid or been allowed: adjustments and payments.
    Money paid() const { return adjustments + payments; }
    Money balance() const { return charges - adjustments - payments; }
};

// The service codes whose credit counts as paid: the payment dialog's codes
// (cash, card, company, foreign currency), both transfer codes and every
// reservation advance code, cheque and M-banking advances among them.
const QStringList& paymentCodes();

// The balance of one room's open folio (zero when it has no open line).
FolioBalance roomBalance(Database& db, int room);

// The same balance as a derived table for a save's own statement (joined
// on roomno): one row of roomno, charges, adjustments and payments, or none
// when the room has no open line; its values bind in its place. Read back
// with balanceOfSums.
std::pair<QString, Params> roomBalanceSql(int room);
FolioBalance balanceOfSums(const RecordSet& rs);

// The balance of one stay's open lines, found by its registration card.
FolioBalance stayBalance(Database& db, const QString& rcard);

// "?,?,?": n bound-value marks for an IN list.
QString placeholders(qsizetype n);

// The one test of an adjustment line, as SQL: its code's first letter is an
// upper-case "D", compared exactly. The code column ignores letter case
// (COLLATE NOCASE, citext), so LIKE 'D%' also took a code beginning with "d",
// on SQLite only; the first letter taken out of the column is compared as
// plain text on both databases. `alias` prefixes the column ("s" for s.scode).
QString adjustmentSql(const QString& alias = {});

// One line's share of its folio's balance as an SQL expression over s1's
// columns (alias: the table's name or alias in the statement): the charges it
// adds less what it pays or adjusts. The payment codes are the program's own
// literals, so a view built on it (the group balance) reads the same balance.
QString lineBalanceSql(const QString& alias);

// The balances of many rooms in one statement, grouped by room. An empty list
// asks for every room with open lines. Rooms without open lines are absent
// from the result; value() of an absent room gives the zero balance.
QHash<int, FolioBalance> roomBalances(Database& db, const QVector<int>& rooms = {});

// The same rule over any table that holds s1's columns (the split folio's
// work table and split bills): the rows `condition` picks (an SQL condition
// over the table's columns, bound by `params`; empty: every row), voided ones
// left out, grouped by the column `group`, in its order.
QVector<std::pair<QVariant, FolioBalance>> balancesOf(Database& db, const QString& table, const QString& group,
                                                      const QString& condition, const Params& params);
// The rows `condition` picks as one balance.
FolioBalance balanceOf(Database& db, const QString& table, const QString& condition, const Params& params);

}  // namespace hotel::folio
