#pragma once
// The one guard of a bill, passed by every write to its lines or its header
// at every desk (a line's save, edit and cancel, Process, the preview and
// the print, Express, the table change, the transfer and the split). Inside
// the writer's transaction it holds the bill's lines (a second workstation
// settling, pricing or changing the same bill waits here), reads the bill's
// state in one statement, and refuses the change when it finds the bill:
//   - settled (a line paid or closed; a bill received whole: its settled row);
//   - printed, where the change may not touch a printed bill;
//   - left with no live line;
//   - below what it has received;
//   - written with a line whose total or rate is not in whole poisa, whose
//     quantity takes more places than the desk's or is past its bound.
// A refusal writes nothing: the caller returns without committing.
//
//   pos::BillChange c;
//   c.bill = bill;
//   c.lines = {{quantity, rate, total}};     // the lines it writes
//   c.totalWas = oldLine;  c.totalNow = total;
//   const pos::HeldBill h = pos::guardBill(db, desk, c);
//   if (!h) return refusedAs(h.refusal);
//
// Logic only.

#include "desk.h"

#include "core/businessdate.h"
#include "core/db.h"
#include "core/money.h"
#include "core/rows.h"

#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

namespace hotel::pos {

// A line's figures as a change writes them.
struct LineFigures {
    Money quantity, rate, total;
};

// What a desk's lines may hold: a quantity above 0, at most `quantity` and
// with no more than `quantityDecimals` places; a rate and a total from 0 to
// `amount`, in whole poisa.
struct LineBounds {
    Money quantity;
    int quantityDecimals = 3;
    Money amount;
};
// The desk's bounds: the quantity's of its order book where it has one,
// else its orders'; the rate's and total's of its orders.
LineBounds lineBounds(const Desk& d);
bool lineInBounds(const LineBounds& b, const LineFigures& l);
// The line total of `quantity` x `rate`, rounded half up to the poisa (1.5 x
// 12.33 is 18.50): what every desk stores for a line it works out itself.
Money lineTotal(Money quantity, Money rate);
// The same rounded half to the even poisa (1.5 x 12.31 is 18.46), as the
// counter desks (laundry, gift shop, SPA) round every figure of a bill.
Money lineTotalToEven(Money quantity, Money rate);

// What a change does to the bill it writes.
struct BillChange {
    qint64 bill = 0;
    QVector<LineFigures> lines;  // the lines it writes (each held to the desk's bounds)
    bool refusesPrinted = false; // a printed bill refuses this change
    bool takesLines = false;     // the change takes lines off the bill: `linesTaken` of them
    int linesTaken = 0;
    // The lines' total before and after the change (the rest of the bill as
    // it stands): the bill's new total is its last price in the share of the
    // new gross (repricedTotal); `newTotal`: the exact total of a re-price.
    Money totalWas, totalNow;
    std::optional<Money> newTotal;
    bool addsToBill = false;     // a line continuing the bill: no live line left is "settled" (the bill is gone)
};

enum class BillRefusal {
    None,
    NoBill,         // the bill has no line of the desk
    Settled,
    Printed,
    NoLiveLine,     // the change would leave the bill with no live line
    BelowReceived,
    BadNumber,      // a line past the desk's bounds or not in whole poisa
};

// What the guard read under its hold, and its answer.
struct HeldBill {
    BillRefusal refusal = BillRefusal::None;
    int live = 0;            // lines not cancelled
    int printed = 0;         // live lines on a printed bill
    bool settled = false;
    Money gross;             // the live lines' total
    Money received;          // what the bill's settled rows received
    std::optional<Money> priced;  // the header's total; none: never priced
    Money pricedGross;       // the gross it was priced on
    Money newTotal;          // the bill's total once the change is made
    // The business date held before the bill's lines, where the guard took
    // it (guardBillOnDay).
    std::optional<HeldBusinessDate> day;
    explicit operator bool() const { return refusal == BillRefusal::None; }
    // The change brings a bill received in part to exactly what it received:
    // nothing is left to receive, and the writer closes its lines with it
    // (closeReceivedBill).
    bool landsOnReceived() const { return received > Money() && newTotal == received; }
};

// Holds the bill's lines and reads its state, together in one statement,
// inside the caller's transaction (a hold that waited for another
// workstation's change reads the bill again after it: Dialect::heldRowsSql);
// then answers the change. The bounds of the lines
// are tested before anything is sent.
HeldBill guardBill(Database& db, const Desk& d, const BillChange& c);
// A change that writes the bill as it stands (its printable lines, its
// header's inputs): refused only settled, gone or with no live line.
HeldBill guardBill(Database& db, const Desk& d, qint64 bill);
// A re-price that writes the header at its exact `newTotal`.
HeldBill guardReprice(Database& db, const Desk& d, qint64 bill, Money newTotal);
// The same holds and answers with the save's business date held first, in
// the same statement (businessDateForSaveWith: the date before the bill's
// lines, one round trip for both), checked as businessDateForSave checks
// it. A change refused before anything is sent still holds the date.
HeldBill guardBillOnDay(Database& db, const Desk& d, const BillChange& c, const QDate& shownDay);
HeldBill guardBillOnDay(Database& db, const Desk& d, qint64 bill, const QDate& shownDay);
HeldBill guardRepriceOnDay(Database& db, const Desk& d, qint64 bill, Money newTotal, const QDate& shownDay);
// The re-price of a bill this transaction already holds, answered from
// what its guard read under the hold (`held`, not refused), with no second
// hold and read: while the lines are held no other workstation settles,
// receives, prices or changes the bill, and what a Process writes between
// its hold and its price (the printable lines, the lines' print marks and
// discount shares) leaves the settled rows and what was received as read.
HeldBill repriceHeld(const HeldBill& held, Money newTotal);

// Lines moved from one bill to another (or to another table on the same
// bill): the table change, the table transfer and the bill split. Both
// bills are held by the guard, the lower number first (every move takes
// them in that order, so two moves never wait on each other): a bill
// settled on either side, or a bill to move with no line, moves nothing.
struct LinesMove {
    qint64 fromBill = 0;
    qint64 toBill = 0;          // the same as fromBill: the lines stay on their bill
    bool toNewBill = false;     // toBill was drawn by this save: nothing to hold
    QString condition;          // which open lines of fromBill (empty: all of them), as an SQL condition
    Params conditionParams;
    Row set;                    // the columns the moved lines take besides kotno (tableno, roomno, person)
};
struct MovedLines {
    BillRefusal refusal = BillRefusal::None;  // NoBill: nothing open to move
    int lines = 0;
};
MovedLines moveLines(Database& db, const Desk& d, const LinesMove& m);

// Marks the live lines of a bill received in full paid and closed (the bill
// priced at exactly what its parts received). Returns the lines closed.
int closeReceivedBill(Database& db, const Desk& d, qint64 bill);

// The key of every desk that sells, as its module registers it at start-up
// (the outlets one each, the laundry, the gift shop, the SPA), once each:
// the list the guard's tests hold their columns to, so a desk registered
// without them fails.
void registerDesk(const Desk& d);
QStringList registeredDeskKeys();
// Tests only: a throw-away desk's registration taken out again.
void unregisterDesk(const QString& key);
// The registered desks themselves (a copy of each description's desk part),
// for the tests that watch every write to a desk's bill tables.
const QVector<Desk>& registeredDesks();

// Called with the bill each time the guard holds one, and each time a
// settlement holds the lines of the bill it takes (in the statement that
// holds its date and room); tests watch that no path writes a bill's rows
// before its guard.
std::function<void(const Desk&, qint64 bill)>& billGuardHeardHook();

}  // namespace hotel::pos
