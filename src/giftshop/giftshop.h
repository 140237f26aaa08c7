#pragma once
// The gift shop: a desk of the point-of-sale core (giftShopDesk(): its
// tables, srt2 rates, bills received in parts, its pay-mode table with the
// codes RC001 ... RM001, the folio code JSS03 without an outlet number, the
// receipt prefix "S"), and what its order window does with it: the table
// box (an in-house room or a walk-in label of a letter and digits), the
// order lines with the bill number drawn inside the first line's
// transaction (their edit and cancel are the order book's), the recall of an
// unpaid bill, "&Ok" (the discount inputs and the printable lines),
// "Process" (service charge, VAT, the whole-Taka total, the header and the
// lines' discounts) and "Bill &Receive" through the core's one settlement.
//
// Each save is one transaction and returns a result kind; nothing here
// shows anything, and the window prints after the commit. Every statement
// count is fixed whatever the number of a bill's lines. Logic only.

#include "pos/billlines.h"
#include "pos/billrecall.h"
#include "pos/billstate.h"
#include "pos/orderbook.h"
#include "pos/desk.h"
#include "pos/orderform.h"
#include "pos/settlement.h"
#include "core/context.h"
#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace hotel::giftshop {

// What the other subsystems find the desk's rows by: salesGF.waiterno, the
// catalogue's foodtype, city.Outlet.
inline QString giftShopWord() { return QStringLiteral("GIFT SHOP"); }
// The second block of the printable lines; no item of the catalogue has it.
inline QString secondBlockWord() { return QStringLiteral("Pesk"); }
constexpr int kStaffNo = 2;  // salesGF.staffno

const pos::Desk& giftShopDesk();
// Its order window's part (frmGFOrder: its pages, captions and steps).
const pos::OrderForm& giftShopOrderForm();

// The tables, the purge's and the day close's answers.
void registerGiftShop();

// ---- the table box

// Enter in Room No.: what the text is.
struct TableText {
    enum Kind {
        Nothing,      // empty or "0": nothing happens
        Short,        // a number of fewer than three characters: the box is emptied
        NotOccupied,  // "Room # " + room + " is not occupied room...!!!"
        RoomPrefix,   // "Enter just room number...!!!"
        BadLabel,     // a walk-in label that is not a letter followed by digits
        Room,         // an in-house room
        WalkIn,       // a walk-in label
    };
    Kind kind = Nothing;
    int room = 0;
    QString text;     // the table text: trimmed, upper case
};
TableText checkTableText(Database& db, const QString& typed);
// The test of a table text without the in-house test (leaving the box with
// the mouse, and the line save): a room number or a letter followed by digits.
bool isTableText(const QString& text);
QString badLabelMessage();

// The order grid's columns, as the order book selects a table's open lines
// (pos::openLines, in entry order): tableno, kotno, KotMain, itemcode,
// itemname, quentity, unitprice, totalprice, waiterno, person, closer, date,
// time, itemcode, then LineId.
QString gridColumns();

// New Entry's proposal for the bill and order number: the largest kotno + 1.
// The first line's save draws the bill's own number.
qint64 nextBillProposal(Database& db);

struct OpenBill {
    QString table;
    Money amount;
};
// Every bill with unpaid lines, by table: one statement, no limit.
std::vector<OpenBill> openBills(Database& db);

bool staffExists(Database& db, const QString& typed);

// ---- the catalogue lists

// "name<separator>code" of the gift-shop items whose name begins with the
// text (all of them for an empty text), by name.
QStringList giftItems(Database& db, const QString& nameStart, const QString& separator = QStringLiteral(" "));
// Every item of the catalogue, of any food type, whose code begins with the
// text as typed (compared over its whole length, blanks included).
QStringList itemsByCode(Database& db, const QString& codeStart);
struct Item {
    bool found = false;
    QString code, name, foodType, kitchen;
    Money price;
};
Item itemByCode(Database& db, const QString& code);          // any food type
Item giftItemByName(Database& db, const QString& name);      // the gift-shop items only

// ---- order lines

struct OrderLine {
    QString table;          // txtTableNo
    qint64 bill = 0;        // txtOrderBillNo once a line is stored; 0: the first line draws it
    QString orderNo;        // txtOrderKotNo
    QString itemCode;       // txtItemCode
    Money quantity;         // txtOredrQty
    int staffId = 0;        // txtPAX
    QString waiter;         // txtWaiterNo
    QString serviceType;    // txtOrderTime
};

struct LineResult {
    enum Kind {
        Added,
        AlreadyOnBill,      // the item is on the bill: its line and quantity given
        BadTable,           // the table text is no room number and no walk-in label
        UnknownItem,        // the catalogue has no such item (any more)
        BadQuantity,        // 0 or less, or past the bound
        OrderNoNotNumber,   // "Please Insert Numeric Value...."
        BadOrderNo,         // an order number outside orderNoRange()
        BillClosed,         // the bill was settled meanwhile
    };
    Kind kind = Added;
    qint64 bill = 0;
    qint64 lineId = 0;
    Money quantity;         // AlreadyOnBill: the stored quantity
    Money rate;             // the stored or catalogue price
};
Money maxQuantity();
// A line's total: the price times the quantity, halves to the even poisa as
// every other figure of the bill (1.5 x 12.31 = 18.46).
Money lineTotal(Money quantity, Money rate);
// The order numbers a bill takes: a whole number from 1 to the largest the
// order number has always been kept in (32 bits).
NumberRange orderNoRange();
LineResult addLine(Database& db, const OrderLine& line, const ClerkContext& clerk);
// Runs inside addLine after the bill's lines were held or its number drawn
// (tests let a second workstation in there).
std::function<void()>& afterLineHeldHook();

// ---- the bill page

// The bill page's head: its order type is the service type, its pax the
// staff id.
using BillHead = pos::BillHead;

// Not found: "Your table no is wrong, select another table...!!!". The
// guests are empty with guestsFound false.
struct RecalledBill : pos::BillRecall {
    Money food, beverage;   // txtFoodDis, txtBeverageDis
    // The bill's service charge and VAT percentages: the stay's for a room
    // in house, else srt2's (never the previous bill's).
    Money servicePct, vatPct;
    bool ratesFound = true; // false: srt2 has no row (both 0)
};
// Enter in the bill page's Room No.: the table's unpaid bill (the lowest
// number when it has several).
RecalledBill recallBill(Database& db, const QString& table);

// The in-house guests of a room: title, two blanks, first name, two blanks,
// last name, joined by `separator`; a guest with no name part is skipped.
QString roomGuests(Database& db, int room, const QString& separator);

struct Pricing {
    pos::BillState state;   // the blocks' totals, then service, VAT and rate
    Money foodPct, beveragePct;
    Money total;            // ttotal: net + service + VAT to the whole Taka
    QString orderNoList;    // the bill's order numbers, ascending, joined by ", "
    pos::BuiltLines built;  // what the printable lines stand on: kept by the next Ok or Process when unchanged
    pos::OrderLinesRead lines;  // the bill's order lines as the last Ok or Process read them
};
enum class OkResult {
    Done,
    NoBill,         // "Enter the table No...!!!"
    BadPercent,
    BelowReceived,  // Process: the bill was received in part and its new total is below what was received
};
// "&Ok": the discount inputs stored and the printable lines rebuilt (one
// delete, one insert of the item rows, one of the block rows), in one
// transaction; the blocks' totals into `p`. Both blocks take the food %.
OkResult okBill(Database& db, const BillHead& h, Money foodPct, Money beveragePct, Pricing& p,
                const ClerkContext& clerk);

struct ProcessInput {
    BillHead head;
    Money servicePct, vatPct;   // ServicePercent, VatPercent
    QString discountText;       // txtDiscount as shown, for the audit text
    QString note;               // "Dont Add Service + VAT" after that button
};
// "Process": "&Ok" again, then service charge, VAT and the whole-Taka total,
// the header (inserted or rewritten), the lines marked printed with their
// discount (one statement) and the audit row, in one transaction.
OkResult processBill(Database& db, const ProcessInput& in, Money foodPct, Money beveragePct, Pricing& p,
                     const ClerkContext& clerk);

// ---- the settlement

// The charge-to box's lists and checks are the core's (pos/orderdesk.h); its
// company list leaves out the desk's own set of card and bank accounts.

struct Settlement {
    qint64 bill = 0;          // txtPrBillno
    QString payMode;          // cboPay
    QString chargeTo;         // cbocharge
    QString table;            // txtPrTableNo
    int roomNo = 0;           // txtRoomNo
    QDate date;               // txtdate
    QString waiter;           // txtPrWaiter
    QString kotNo;            // txtPrKotNo
    QString serviceType;      // txtTime
    Money amount;             // txtAmount: received now
    Money discountPct;        // txtDiscount
    Money discountAmount;     // txtDisamount
    Money foodPct;            // txtFoodDis
    QString reason;           // txtRestCancel
    QString guestName;        // txtGuestName
    QString priceText, netText, amountText;  // as shown, for the audit text
    Pricing pricing;          // the last "Process"
};
using pos::SettlementResult;
SettlementResult settleBill(Database& db, const Settlement& s, const ClerkContext& clerk);

}  // namespace hotel::giftshop
