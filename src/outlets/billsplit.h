#pragma once
// The bill split: the open lines of one bill copied into the split's working
// rows (this workstation's own), gathered on numbered sub-tables of the home
// table (5.1, 5.2, ... 5.9, 5.10, ...) and each sub-table given a bill of its
// own. Lines of one item on a bill move together. Every step is a constant
// number of statements; a transfer is one transaction that reads the bill
// again under its lock and draws the new bill number then.
//
// Logic only: no window, no prompt.

#include "outlet.h"
#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace hotel::outlets {

// What the table box finds: a table's open lines (or, with "R" and a room
// number, a room-service order's) and the bill of the first of them.
struct TableBill {
    bool found = false;
    qint64 bill = 0;
    QString entry;  // the box's text as searched
};
// Enter in the table box: upper-cased; "R" and up to four digits is a room.
TableBill findTableBill(Database& db, const Outlet& o, const QString& entry);
// The "&Ok" button: always a table, the text as typed.
TableBill findTableBillByTable(Database& db, const Outlet& o, const QString& table);

// Copies the bill's open lines into this workstation's working rows, in place
// of any it held for the bill. False when the bill has no open line.
bool loadSplitCopy(Database& db, const Outlet& o, qint64 bill);

struct SplitLine {
    QString itemCode;  // the row's tag
    QString room, kot, date, itemName, quantity, unitPrice, totalPrice, table, waiter;
};
// The lines not put on a sub-table, and the lines of one table.
QVector<SplitLine> unsplitLines(Database& db, const Outlet& o, qint64 bill);
QVector<SplitLine> tableLines(Database& db, const Outlet& o, qint64 bill, const QString& table);

struct SplitGroup {
    QString label;   // the table, or the room where the table is "0"
    QString table;   // the table itself
    Money amount;
};
// One group per table (further split by room, date, order type and waiter),
// in table order (5, 5.1, 5.2, ... 5.9, 5.10).
QVector<SplitGroup> splitGroups(Database& db, const Outlet& o, qint64 bill);

// The sub-table that follows the tables of a bill's rows: the home table's
// number, a point and the next sub number (5 gives 5.1; 5, 5.1 ... 5.9 give
// 5.10). Empty when the tables are not numbers ("5A").
QString nextSubTable(const QStringList& tables);
// Whether a sub-table is the first of its table, whose lines keep the bill.
bool isFirstSubTable(const QString& table);

// Item Split: the rows of the ticked item codes onto the next sub-table, in
// one statement. Returns the sub-table, or the empty text when nothing was
// ticked or the table cannot be split.
struct SplitResult {
    enum Kind { Split, NothingTicked, NotANumber };
    Kind kind = Split;
    QString subTable;
};
SplitResult splitItems(Database& db, const Outlet& o, qint64 bill, const QStringList& itemCodes);

// The bill number a sub-table would get now (largest plus one); the transfer
// draws its own.
qint64 proposedBillNumber(Database& db, const Outlet& o);

struct TransferResult {
    enum Kind {
        Transferred,
        NoSubTable,   // "Please, select a sub table ..."
        BillChanged,  // a line of the sub-table is no longer open on the bill
    };
    Kind kind = Transferred;
    qint64 bill = 0;  // the bill the lines are on now
};
// Transfer: the sub-table's lines onto a new bill (the first sub-table's stay
// on the bill and only take its table), their working rows removed, and the
// audit row, in one transaction. The audit row's new bill is the number drawn
// for a sub-table of a bill of its own; for the first sub-table, whose lines
// keep the bill, it is the number the window proposed when the sub-table was
// chosen (`proposed`; 0: the number proposed now).
TransferResult transferSubTable(Database& db, const Outlet& o, qint64 bill, const QString& subTable,
                                qint64 proposed = 0);

// Runs inside the transfer after the bill was locked and read again; tests
// let another workstation in here.
std::function<void()>& afterBillHeldHook();

}  // namespace hotel::outlets
