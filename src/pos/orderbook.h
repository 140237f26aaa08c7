#pragma once
// The one order book of the desks without a kitchen (the gift shop, the SPA,
// the laundry): a line's save, edit and cancel, the open lines of a table,
// and the first line of a table's open bill with its discount row, on the
// lines table and staffno of the desk's orders and the rules of its
// `book` part (desk.h, pos::OrderBook). Each desk gives what is its own (the
// item it prices, the room it checks, the columns its line carries) and maps
// the answer to its window's words.
//
//   pos::LineToSave l;  l.table = "W1";  l.itemCode = "G0001";  l.values.set("quentity", qty) ...
//   const pos::LineSaved r = pos::saveLine(db, desk, l, clerk, steps);   // r.bill, r.lineId
//   pos::editLine(db, desk, edit, clerk);  pos::cancelLine(db, desk, lineId);
//
// Each save is one transaction; the statements sent do not grow with the
// bill's lines. Logic only.

#include "desk.h"

#include "core/context.h"
#include "core/db.h"
#include "core/money.h"
#include "core/rows.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace hotel::pos {

// A quantity the desk's lines take: above 0, at most its book's bound and
// with no more places than its book's (0.000001 of a 50 item would be a line
// of 0.00005).
bool quantityInBound(const Desk& d, Money quantity);
// What a desk's quantity box takes, as its refusal names it (from 0: an
// empty or 0 quantity is the window's own answer).
NumberRange quantityRange(const Desk& d);

// ---- a line's save

struct LineToSave {
    qint64 bill = 0;        // the bill continued; 0: the first line draws the bill's number
    QString table;          // tableno, as stored
    QString itemCode;       // itemcode, as stored: the item an item already on the bill is found by
    Row values;             // the desk's own columns (the item's name, price and groups, the typed ones)
};

struct LineSaved {
    enum Kind {
        Added,
        OnBill,             // the item is on the bill already (the book's sameItemOneLine): its line given
        BillClosed,         // the bill continued is settled, or (continuedOnItsTable) no longer on this table
        Refused,            // the desk's own check refused it; the desk keeps why
    };
    Kind kind = Added;
    qint64 bill = 0;
    qint64 lineId = 0;
    Money quantity, rate;   // OnBill: the line's stored quantity and rate
};

// The desk's own steps inside the save's transaction.
struct LineSaveSteps {
    // First: the desk's reads (the item, the room), filling the line's
    // values; false refuses the line, nothing stored.
    std::function<bool(LineToSave&)> priced;
    // Whether `priced` holds rows (the room a line is charged to): a new
    // bill's business date is then held before it, as the date comes before
    // every other lock; otherwise in the statement that draws the bill's
    // number.
    bool pricedHolds = false;
    std::function<void()> afterHeld;   // after a continued bill's lines are held
    std::function<void()> afterDrawn;  // after a new bill's number is drawn
};

// The bill's open lines held (and found open) or its number drawn, the item
// already on it looked for where the book keeps one line an item, the line's
// id drawn and the line written with the columns every desk's lines have.
LineSaved saveLine(Database& db, const Desk& d, LineToSave line, const ClerkContext& clerk,
                   const LineSaveSteps& steps = {});

// ---- a line's edit and cancel

struct LineEdit {
    qint64 lineId = 0;
    Money quantity;
    std::optional<Money> rate, total;   // typed (the SPA); none: the line's own rate times the quantity
    std::optional<QString> waiter;      // the typed staff of the line, where the edit takes it
    int person = 0;                     // person: PAX or staff id
    std::function<Money(Money quantity, Money rate)> totalOf;  // the desk's line total; none: rate x quantity
    QString auditAction, auditWhat;     // the desk's orders.auditItemEdit row (none when it names none)
};

// What a line's edit or cancel came to; BadNumber: a quantity outside the
// book's bound, or a typed rate or total below 0 or past it (before
// anything is read);
// DonePrinted: the edit went through on a printed line, and the bill must be
// priced and processed again before it is received; BelowReceived: the bill
// was received in part, and the change would take it below what was
// received (undercutsReceived, at repricedTotal): nothing is written, and
// the rest is received as before.
enum class LineChange { Done, DonePrinted, Unchanged, NoLine, Settled, Printed, LastLine, BadNumber, BelowReceived };

// One open line by its id; a settled line stays as it is.
LineChange editLine(Database& db, const Desk& d, const LineEdit& e, const ClerkContext& clerk);
// One line by its id (and, `bill` above 0, only a line of that bill), the
// bill's lines held: never the bill's last line nor a settled bill's, nor a
// printed bill's where the book keeps them.
LineChange cancelLine(Database& db, const Desk& d, qint64 lineId, qint64 bill = 0);

// ---- the lines of a table

// The table's open lines (not closed, not cancelled), in the book's order,
// as `columns` name them.
RecordSet openLines(Database& db, const Desk& d, const QString& columns, const QString& table);

// The first line of the open bill at `column` = `value` (the lowest bill
// when there are several): kotno, KotMain, person, waiterno, date, roomno,
// time, tableno, and its discount row's columns (the book's recallDiscounts;
// disc_bill null when the bill has none), in one read.
RecordSet firstOpenLine(Database& db, const Desk& d, const QString& column, const QVariant& value);

}  // namespace hotel::pos
