#pragma once
// The order half of an outlet's order window: what a table box means, the
// checks of opening a table, the saving of one order line (or a buffet's
// lines), the kitchen tickets and courses, the edit and cancel of one line,
// the table change and transfer with their item-log rows, and the pending
// bills. Each save checks its values, opens its own transaction, draws its
// numbers on the safe numbering and says what happened; the window shows it.
//
// Every line has an id of its own (sales.LineId): an edit, a cancel, a course
// or a kitchen ticket's mark addresses the lines it means, never every line
// that shares an item code.
//
// Logic only: no window, no prompt.

#include "billstate.h"
#include "outlet.h"
#include "pos/itemlog.h"
#include "core/context.h"
#include "core/db.h"
#include "core/money.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <functional>

namespace hotel::outlets {

// ---- the table box

// A table number or name, or "R" and a room number of at most four digits
// (room service). A table is never read as a room.
struct TableRef {
    enum Kind { Empty, Table, Room, Invalid };
    Kind kind = Empty;
    QString table;   // the table text, trimmed and upper-cased
    int room = 0;    // the room of a room order
    QString text;    // as the box shows it: upper-cased
};
// "" and "0": Empty; "R" alone or R with no number after it: Invalid; "R205",
// "r205": room 205; "R12abc": room 12; "R12345": room 1234; anything else a table.
TableRef parseTableRef(const QString& typed);
// The same as the outlet reads its table box: where the outlet takes the
// room after the "R" whole (Orders::roomDigitsWhole), "R12A" is Invalid.
TableRef parseTableRef(const Outlet& o, const QString& typed);

// The in-house stay a room order goes to.
struct RoomForOrder {
    bool inHouse = false;
    bool noPost = false;   // "Room charge not allow ...!!!": the order goes on, the posting is refused later
};
RoomForOrder roomForOrder(Database& db, int room);

// The condition that picks the open lines of a table or a room, with its
// bound values: closer and cancel 'N', the outlet's staffno, Flug other than
// 3, of one course unless it is empty or "ALL". Ordered by entry.
QString openLinesCondition(const Outlet& o, const TableRef& t, Params& params, const QString& course = {});
// The open lines of a table or room, the order list's columns by name
// (LineId, Flug, tableno, kotno, KotMain, itemcode, itemname, quentity,
// unitprice, totalprice, date, entrytime, waiterno, closer, itementryuser,
// person, time, outlet, Remarks).
RecordSet openLines(Database& db, const Outlet& o, const TableRef& t, const QString& course = {});
// The bill number a new bill would get now; the save draws its own.
qint64 nextBillProposal(Database& db, const Outlet& o);
// The waiter box's entry: a waiter's name, or his number where the outlet
// takes waiters by number.
bool waiterExists(Database& db, const Outlet& o, const QString& entry);

// The menu list: the first 30 display texts of the outlet's items, in name
// order, of a code, of a name's beginning, or all. A display text ends in the
// item's code; its name is the text in front of its first "_" without the
// three characters before that "_" (the blanks before the outlet mark, or
// part of a name that holds a "_" itself).
QStringList menuTexts(Database& db, const Outlet& o, const QString& code, const QString& nameStart);
QString codeOfMenuText(const QString& text);
QString nameOfMenuText(const QString& text);
struct MenuPick {
    bool found = false;
    QString code, name;
    Money price;
};
MenuPick menuItem(Database& db, const QString& code);

// ---- one order line

struct OrderLine {
    TableRef table;        // txtTableNo
    int tableRoom = 0;     // txtRoom: the diner's room of a table order
    qint64 bill = 0;       // txtOrderBillNo; 0: a new bill, drawn by the save
    QString waiter;        // txtWaiterNo
    QString pax;           // txtPAX
    QString orderType;     // txtOrderTime: the order-type text
    QString itemCode;      // txtItemCode
    QString itemName;      // txtOrderItemName
    QString quantity;      // txtOredrQty
    QString unitPrice;     // txtOrderRate
    QString total;         // txtOrderTotalPrice
    QString kotNo;         // txtOrderKotNo
    QString remark;        // cboRemarks
    QString entryTime;     // the time the save began
};

struct OrderLineResult {
    enum Kind {
        Saved,
        NoKot,          // "Your (Bill No.) is empty...!!!"
        NoTable,        // "Insert the (Table No)...!!!"
        NoWaiter,       // "Insert the (Waiter No)...!!!"
        NoItemCode,     // "Insert the (Item Code)...!!!"
        NoPax,          // "Insert the (PAX)...!!!"
        NoItemName,     // "Insert the (Item Name) Food or Beverage...!!!"
        NoQuantity,     // "Insert the (Quentity)...!!!"
        NoRate,         // "Insert the (Rate)...!!!"
        NoTotal,        // "Insert the (Total Price)...!!!"
        NoOrderType,    // "Insert the (Order Time)...!!!"
        KotNotNumber,   // "Please Insert Numeric Value....": not a whole number from 1
        BadQuantity,    // not a number, 0 or below, past the bound or past three places
        BadPrice,       // price not an amount, below 0, past the bound or not in whole poisa
        BadTotal,       // the same of the total, the price an amount
        BadPax,         // covers not a whole number 0 to 999
        NotBuffet,      // a code that is no buffet under the buffet order type
        Repeated,       // the item is on the bill already: lineId and quantity say which
        BillSettled,    // the bill was settled meanwhile: "This bill already receive ...!!"
    };
    Kind kind = Saved;
    qint64 bill = 0;          // the bill the line went on (drawn for a new bill)
    bool newBill = false;
    int lines = 0;            // lines written (a buffet's components)
    qint64 lineId = 0;        // Repeated: the line to add the quantity to
    Money quantity;           // Repeated: that line's quantity
};


// Checks and saves the line in one transaction: a new bill's number is drawn
// inside it, so two waiters opening tables at once never share a bill. A
// buffet under the buffet order type becomes one line per component and a
// buffet-link row. A line for an existing bill holds the bill's lines first,
// as the settlement does, and is refused when the bill is settled.
OrderLineResult saveOrderLine(Database& db, const Outlet& o, const OrderLine& line, const ClerkContext& clerk);

// ---- edit and cancel of one line

struct LineChange {
    qint64 lineId = 0;
    qint64 bill = 0;
    QString table;       // for the audit text: the table box
    QString itemCode, itemName;
    QString quantity, unitPrice, total, kotNo, remark;
    QString orderType;   // the order-type text: the cancel's item-log event
};
struct LineChangeResult {
    enum Kind {
        Changed,
        NoLine,            // "Select a record to edit...!!!": no line chosen, or it is gone
        BadQuantity,
        BadPrice,
        QuantityReduced,   // "Printed item quentity can not be reduced...!!!"
        Printed,           // "Printed item can not be canceled...!!!"
        SingleLine,        // "Single item can not be deleted...!!!"
        Settled,           // the bill was received meanwhile: "This bill already receive ...!!"
    };
    Kind kind = Changed;
};
// Quantity, price, total, KOT number and remark of the one line, state 2, and
// its audit row after the change, in one transaction.
LineChangeResult editLine(Database& db, const Outlet& o, const LineChange& c, const ClerkContext& clerk);
// The one line cancelled (state 3), with its audit row and its item-log row
// (the line as it stood); refused on a printed bill and for the bill's last
// live line.
LineChangeResult cancelLine(Database& db, const Outlet& o, const LineChange& c, const ClerkContext& clerk);

// ---- kitchen tickets and courses

// The tickets of a bill: the outlet's KOT templates over the lines of the
// bill not in the skipped state, in state order. `lineIds` are the lines the
// tickets show; markSent marks exactly those.
struct KitchenTickets {
    QVector<report::ReportRequest> tickets;
    QVector<qint64> lineIds;
    QVector<QVector<qint64>> shown;  // the lines of each ticket, in the tickets' order

    // The lines to mark sent once the tickets were launched, `printed`
    // telling each ticket's print in order (a ticket not reached counts as
    // not printed): each line a printed ticket showed and no unprinted one
    // did. A line whose ticket failed keeps its state for the next ticket.
    QVector<qint64> linesPrinted(const QVector<bool>& printed) const;
};
KitchenTickets kitchenTickets(Database& db, const Outlet& o, qint64 bill, const QString& waiter,
                              const QString& tableText, const ClerkContext& clerk);
// The fire panel's ticket of one kitchen: the bill's lines not in the
// skipped state whose outlet is the fire kitchen's (`fireKitchen`) or, for
// the other kitchens, any other outlet (none included), in state order. The
// ticket prints even when no line is left; an outlet without the fire split
// has no ticket. markSent marks the lines it shows.
KitchenTickets fireTicket(Database& db, const Outlet& o, qint64 bill, bool fireKitchen, const QString& waiter,
                          const QString& tableText, const ClerkContext& clerk);
// What the kitchen's marks on a bill's lines came to: the ticket's sent
// state and Course Edit's course pass the bill's guard, so a bill settled
// meanwhile keeps its lines as they were settled. A printed bill takes them:
// neither changes what the bill charges.
enum class LinesMarked { Marked, Settled };
// Runs `write` in one transaction under the bill's guard, as a mark on its
// lines is written: a bill settled meanwhile is told (Settled) and a bill
// gone has nothing to mark, neither written.
LinesMarked markHeldBill(Database& db, const Outlet& o, qint64 bill, const std::function<void()>& write);
// Marks the printed lines sent (state 1), in one statement under the bill's
// guard; a line added since the tickets were read keeps its state.
LinesMarked markSent(Database& db, const Outlet& o, qint64 bill, const QVector<qint64>& lineIds);
// The course ticket of a bill: the lines of one course ("ALL": every line).
report::ReportRequest courseTicket(const Outlet& o, qint64 bill, const QString& course, const QString& waiter,
                                   const QString& tableText, const ClerkContext& clerk);
// Course Edit: the course on the ticked lines, with its audit row, each of
// their bills held by its guard (the lower number first); one of them
// settled meanwhile: nothing is written.
LinesMarked setCourse(Database& db, const Outlet& o, const QVector<qint64>& lineIds, const QString& course,
                      const ClerkContext& clerk);

// ---- table change and transfer

// The item-log row of a change: the ten values the order window sets (the
// core's, pos/itemlog.h).
using pos::ItemLog;
using pos::writeItemLog;

struct TableChange {
    qint64 bill = 0;       // lblKOT
    QString oldTable, newTable;
    QString oldPax, newPax;
    ItemLog log;           // the order window's values; table and room are filled here
};
struct TableChangeResult {
    enum Kind {
        Changed,
        NoOldTable,     // "Select the old table no...!!!"
        NoNewTable,     // "Select the new table no...!!!"
        NoPax,          // "Enter the no. of PAX...!!!"
        BadPax,
        Occupied,       // "The table # " + new + " is occupied, please select another table ...!!!"
        RoomNotInHouse, // "Room # " + room + " is not occupied room...!!!"
        NothingMoved,   // the bill has no open line (any more)
        Settled,        // either bill was received meanwhile: "This bill already receive ...!!"
    };
    Kind kind = Changed;
    int room = 0;
};
// The bill's lines, header and settled row to the new table or room, its
// covers changed, and the item-log row, in one transaction.
TableChangeResult changeTable(Database& db, const Outlet& o, const TableChange& c, const ClerkContext& clerk);

struct TableTransfer {
    qint64 bill = 0;         // the bill that receives the lines (lblKOT)
    QString table;           // its table (txtOld2)
    int room = 0;            // its room (lblRoomNo: "." for none)
    QString fromTable;       // the chosen table (cboNewTable2)
    qint64 fromBill = 0;     // its open bill (lblKOT2)
    ItemLog log;
};
// The chosen bill's lines, header and settled row onto this bill in one
// transaction, at the table or room this bill's open lines stand at (the
// values above only for a bill without one). A moved bill's header gives way
// to this bill's: the bill is priced again before it is settled.
TableChangeResult transferTable(Database& db, const Outlet& o, const TableTransfer& t, const ClerkContext& clerk);
// The tables with an open bill, one entry per bill; and the open bill of a table.
QStringList openBillTables(Database& db, const Outlet& o);
qint64 openBillOfTable(Database& db, const Outlet& o, const QString& table);

// ---- pending bills

struct PendingBill {
    QString label;     // the table, or the room and "R" for a room order
    QString entry;     // what the table box takes to open it: the table, or "R" and the room
    Money amount;      // the lines' sum, or the printed grand total
    bool printed = false;
    qint64 bill = 0;
};
// Every open bill of the outlet (one entry per table, room, date, order type
// and waiter of a bill), by table, in one statement.
QVector<PendingBill> pendingBills(Database& db, const Outlet& o);
// Whether a room has an unsettled order of the day (room change, check-out);
// and whether any table or room has one (the day close).
bool roomHasPendingBill(Database& db, const Outlet& o, int room, const QDate& day);
// The same test as a selection that finds a row, with its values.
std::pair<QString, Params> roomPendingQuery(const Outlet& o, int room, const QDate& day);
bool dayHasPendingBill(Database& db, const Outlet& o, const QDate& day);
std::pair<QString, Params> dayPendingQuery(const Outlet& o, const QDate& day);

// Runs inside the line save after the bill number was drawn; tests let
// another workstation in here.
std::function<void()>& afterBillDrawnHook();

}  // namespace hotel::outlets
