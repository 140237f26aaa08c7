#pragma once
// The laundry desk: order lines of in-house rooms, the bill's pricing
// (discount, service charge and VAT, the express surcharge of half the net),
// the bill header and its printable lines, the order cancel, and the
// pending-bill answers the folio and the day close ask. The arithmetic is the
// point-of-sale core's BillState; the laundry takes its discount to the poisa.
//
// Each save is one transaction and returns a result kind; nothing here shows
// anything. Logic only.

#include "laundrydesk.h"
#include "pos/billrecall.h"
#include "pos/billstate.h"
#include "pos/orderbook.h"
#include "pos/orderdesk.h"
#include "core/context.h"
#include "core/db.h"
#include "core/money.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>
#include <optional>
#include <QStringList>
#include <functional>
#include <vector>

namespace hotel::laundry {

// What the other subsystems find the desk's rows by.
inline QString laundryWord() { return QStringLiteral("LAUNDRY"); }
inline QString miniBarWord() { return QStringLiteral("MINI BAR"); }
inline QString ledgerOutlet() { return QStringLiteral("LAUNDRY"); }  // city.Outlet, ChallanNo.Outlet
constexpr int kStaffNo = 2;                                           // salesHK.staffno
constexpr int kPaidOut = 6;                                           // s1.paid_out of laundry and minibar
inline QString folioCode() { return QStringLiteral("SL002"); }

// ---- the form's lists

struct OpenBill {
    QString room;   // tableno
    qint64 bill = 0;
    Money amount;
};
// Every unpaid laundry bill, by room: one statement, no limit.
std::vector<OpenBill> openBills(Database& db);

// The rates the desk's bills start from (its description says srt2):
// service charge and VAT. `found` false when the table holds no row (both 0
// then).
using Rates = pos::Rates;
Rates rates(Database& db);

// The order grid's columns: Room, Bill No, Order No, Code, Item Name, Qty.,
// Unit Price, Total Price, Service, Staff Id, closer, date, time, itemcode,
// then the line's id (hidden) for the pick: a room's open lines are the
// order book's in these (pos::openLines), a bill's lines the desk's own.
QString gridColumns();
RecordSet billLines(Database& db, qint64 bill);

// The laundry item list: "name   code" at open, "name code" by the filter.
QStringList itemList(Database& db);
QStringList filteredItemList(Database& db, const QString& serviceKind, const QString& group);
QStringList serviceGroups(Database& db);
int laundryItemCount(Database& db);
// The catalogue's rate of a laundry item (what its line is priced at);
// none for a code the catalogue does not hold.
std::optional<Money> itemRate(Database& db, const QString& code);
// The code and the name of a list entry: its last five characters, the rest.
std::pair<QString, QString> splitListEntry(const QString& entry);

// New Entry's suggestion for the order number: the largest bill number + 1.
qint64 suggestedOrderNo(Database& db);

// A room with a guest in house (the core's one test).
inline bool roomInHouse(Database& db, int room) { return pos::roomIsInHouse(db, room); }
// The guests of a room, one a line, and "Master: <room>" of its group.
QString roomGuests(Database& db, int room);
QString masterRoomText(Database& db, int room);

// ---- order lines

struct OrderLine {
    QString room;           // txtTableNo
    qint64 bill = 0;        // txtOrderBillNo; 0: the first line draws the number
    QString orderNo;        // txtOrderKotNo
    QString itemCode;       // txtItemCode
    Money quantity;         // txtOredrQty
    QString waiter;         // txtWaiterNo
    int staffId = 0;        // txtPAX
    QString serviceKind;    // txtOrderTime
};

struct LineResult {
    enum Kind {
        Added,
        AlreadyOnBill,      // the item is on the bill: its line and quantity given
        RoomNotInHouse,
        UnknownItem,
        BadQuantity,        // not a positive number, or past the bound
        BillClosed,         // the bill is settled or gone
    };
    Kind kind = Added;
    qint64 bill = 0;
    qint64 lineId = 0;
    Money quantity;         // AlreadyOnBill: the stored quantity
    Money rate;             // the catalogue's price
};
// The largest quantity a line takes.
Money maxQuantity();

LineResult addLine(Database& db, const OrderLine& line, const ClerkContext& clerk);
// Runs inside addLine just after a new bill's number is drawn (tests let a
// second workstation in there).
std::function<void()>& afterBillDrawnHook();

// A line's total: the rate times the quantity, to the poisa (the book's
// edit takes it as the line's total).
Money lineTotal(Money quantity, Money rate);

// ---- the bill tab

// The head's pax is the staff id, its order type the service kind; its
// lines are the bill's own (billLines).
struct LoadedBill : pos::BillRecall {
    Money foodPct, beveragePct;
};
// The room's open laundry bill (the lowest number when there are several).
LoadedBill loadBill(Database& db, const QString& room);

// Stores the discount percentages (one row per bill) and rebuilds the
// printable lines (kept as they are when nothing they stand on changed since
// `p` built them): gross, discount and net into the state.
struct Pricing {
    pos::BillState state;
    Money foodPct, beveragePct;
    Money ExpressAmount;
    QString OrderNoList;
    // What the printable lines were last written from here: the next save
    // of the same bill and percentages keeps them while the bill's lines,
    // its discount row and the printable lines are all as they were.
    struct Built {
        qint64 bill = 0;
        Money foodPct, beveragePct;
        qint64 lines = 0, lineIds = 0, persons = 0;
        Money quantity, foodGross, beverageGross;
        qint64 printedRows = 0;
        Money printedTotal;
    } built;
};
bool saveDiscount(Database& db, qint64 bill, Money foodPct, Money beveragePct, Pricing& p);

// The totals of a pricing from BillNet and the percentages; with `express`
// the surcharge (half the net, to the poisa) is added to BillNet first.
void computeTotals(Pricing& p, bool express);

// What the header row carries besides the figures.
struct HeaderInput {
    qint64 bill = 0;
    QDate date;
    QString room;           // txtPrTableNo
    QString waiter, serviceKind;
    int roomNo = 0;
    QString guestName;
    Money discountAmount;   // txtDisamount
    QString auditAction, auditWhat;
};
// "Process" from the bill tab, one transaction: the discount taken again
// as saveDiscount takes it, the bill priced by `price` (which gives the
// header's values from the pricing, and may run again on a retry), the
// lines marked printed, the header (Express 0) and the audit row. NoBill:
// the bill has no live line; BelowReceived: received in part, its new total
// is below what was received. Either writes nothing (the pricing is still
// the new one, for the window to show).
struct Processed {
    enum Kind { Done, NoBill, BelowReceived } kind = NoBill;
    HeaderInput header;
    std::optional<report::ReportRequest> print;  // Done: the bill to print after the commit
};
Processed processWithDiscount(Database& db, qint64 bill, Money foodPct, Money beveragePct, Pricing& p,
                              const std::function<HeaderInput(Pricing&)>& price, const ClerkContext& clerk);
// "&Express": the header rewritten with the surcharged figures and the audit
// row; false, nothing written, where the new total is below what a bill
// received in part received.
bool expressBill(Database& db, const HeaderInput& h, Pricing& p, const ClerkContext& clerk);
// The bill's order numbers, ascending, joined by ", ".
QString orderNoList(Database& db, qint64 bill);
// The printed bill of a bill number.
report::ReportRequest billPrint(qint64 bill, const HeaderInput& h, const Pricing& p);

// Registers the desk's answers to "has this room an unsettled bill?" (room
// change, check-out) and the day close's test.
void registerPendingChecks();
bool roomHasPendingBill(Database& db, int room, const QDate& day);

}  // namespace hotel::laundry
