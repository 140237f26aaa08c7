#pragma once
// The SPA desk: bills on the SPA rooms, their order lines (each with its own
// LineId, the bill number drawn inside the first line's transaction; their
// edit and cancel are the order book's), the bill recall, the discount row and the
// printable lines of the four item groups (SPA, MASSAGE, FOOD, BEVERAGE),
// Process (service charge on the net, VAT on net plus service, the header,
// the line amounts) and the settlement on the point-of-sale core. Each save
// is one transaction and returns a result kind; nothing here shows anything.
//
//     spa::LineResult r = spa::addLine(db, line, clerk);      // r.bill: the bill drawn
//     spa::Pricing p = spa::confirmDiscounts(db, head, disc, clerk);   // "&Ok"
//     spa::Processed pr = spa::processBill(db, in, clerk);    // "Process"
//     pos::SettlementResult s = spa::settleBill(db, settle, clerk);
//
// Logic only.

#include "spadesk.h"
#include "pos/billlines.h"
#include "pos/billrecall.h"
#include "pos/billstate.h"
#include "pos/orderbook.h"
#include "pos/settlement.h"
#include "core/context.h"
#include "core/db.h"
#include "core/money.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace hotel::spa {

// ---- rooms and lists

// The SPA rooms of the installation's setting, in order.
QStringList spaRooms(Database& db);
bool isSpaRoom(Database& db, const QString& text);
// "Room # 107 is not valid room...!!! valid room is(101,102,...)".
QString notSpaRoomMessage(Database& db, const QString& text);

// New Entry's number: the largest bill number + 1 (1 on an empty table). It
// is only shown: the first line draws the bill's own number.
qint64 provisionalBillNo(Database& db);

// The open-line grid's fourteen columns (Table, Bill No, Order No, Code,
// Item Name, Qty., Unit Price, Total Price, Staff ID, PAX, closer, date,
// time, itemcode) and the line's key (LineId, hidden), as the order book
// selects a room's open lines (pos::openLines).
QString gridColumns();

struct PendingBill {
    QString room;
    qint64 bill = 0;
    Money amount;
    QString time;
};
// Every pending bill, by room: one statement, no limit.
std::vector<PendingBill> pendingBills(Database& db);

// ---- the catalogue as the order tab reads it

struct Item {
    bool found = false;
    QString code, name, foodType, group;
    Money price;
};
Item itemByCode(Database& db, const QString& code);
// By its name: of foodtype "SPA" only, or of any.
Item itemByName(Database& db, const QString& name, bool spaOnly);
// "name code" entries: codes beginning with the text (any foodtype), names
// beginning with it ("SPA" items; every "SPA" item for an empty text).
QStringList itemsByCode(Database& db, const QString& prefix);
QStringList itemsByName(Database& db, const QString& prefix);
// "name   code" of every item, at load.
QStringList allItems(Database& db);
bool staffExists(Database& db, const QString& id);

// q × r in whole poisa, halves to the even poisa as every other figure of
// the bill (1.5 × 12.31 = 18.46): a line total past the poisa would leave a
// payable that can never be received.
Money lineTotal(Money quantity, Money rate);
// The largest quantity, rate and line total a line takes.
Money maxLineNumber();

// ---- order lines

struct OrderLine {
    QString room;           // txtTableNo
    qint64 bill = 0;        // the bill continued; 0: the first line draws the number
    QString orderNo;        // txtOrderKotNo
    QString itemCode;       // txtItemCode
    QString itemName;       // txtOrderItemName
    Money quantity;         // txtOredrQty
    Money rate;             // txtOrderRate
    Money total;            // txtOrderTotalPrice
    QString waiter;         // txtWaiterNo
    int pax = 0;            // txtPAX
    QString time;           // txtOrderTime
};

struct LineResult {
    enum Kind {
        Added,
        NotSpaRoom,
        UnknownItem,        // the code has no catalogue row
        BadNumber,          // quantity, rate or total not a number of the line's range
        BillClosed,         // the bill continued is settled, or on another room
    };
    Kind kind = Added;
    qint64 bill = 0;
    qint64 lineId = 0;
};
LineResult addLine(Database& db, const OrderLine& line, const ClerkContext& clerk);
// Runs inside addLine just after a new bill's number is drawn.
std::function<void()>& afterBillDrawnHook();

// ---- the bill receive tab

// The bill page's head (its order type is the time of the order).
using BillHead = pos::BillHead;

struct Discounts {
    Money food, beverage, spa, massage;   // txtFoodDis, txtBeverageDis, txtRoomDis, txtOtherDis
    Money tips;                           // txtTips
    Money percentSum() const { return food + beverage + spa + massage; }
};

// The guests: a guest-room entry's in-house guest.
struct Recall : pos::BillRecall {
    bool hasDiscountRow = false;
    Discounts discounts;
};
// Enter in the bill tab's room box: the location's pending bill (the lowest
// number when several share it).
Recall recallBill(Database& db, const QString& text);

// The member's SPA discount by a main membership id.
struct Membership {
    enum Kind { Found, WrongId, NoType };
    Kind kind = NoType;
    Money percent;
};
Membership memberDiscount(Database& db, const QString& memberId);

// The four groups in print order, with their marker codes and texts.
struct Group {
    const char* name;        // MenuSPA.kitchen
    const char* marker;      // itemcode of the group's generated lines
    const char* summary;
    const char* discount;
    const char* total;
};
const std::array<Group, 4>& groups();

// "SPA Charge (C/In 10:30 - C/Out 12:00)" of a check-in time and hours.
QString spaChargeText(const QString& checkIn, Money hours);

struct Pricing {
    qint64 bill = 0;              // the bill rebuilt; 0: none
    std::array<Money, 4> amount{}, discount{};  // by group
    Money gross, discountTotal, net;            // BillGrossTotal, BillDiscountTotal, BillNetTotal
    Money servicePct, vatPct;     // srt2's, as Ok shows them
    Discounts discounts;
};
// "&Ok": the discount row stored, the printable lines rebuilt (one delete,
// one read, one insert) and the order number written on the bill's lines,
// settled rows and header, in one transaction. A bill without pending lines
// comes back with bill 0.
Pricing confirmDiscounts(Database& db, const BillHead& head, const Discounts& d, const ClerkContext& clerk);

struct ProcessInput {
    BillHead head;
    QString guestName;      // txtGuestName
    Discounts discounts;    // the boxes, for the discount rate
    Money discountPct;      // txtDiscount
    Money servicePct, vatPct;
    Pricing pricing;        // the last Ok's
};
struct Processed {
    enum Kind {
        Done,
        NotRebuilt,     // Ok has not rebuilt this bill
        BillChanged,    // lines changed since Ok
        BelowReceived,  // the bill was received in part and the new total is below what was received
    };
    Kind kind = Done;
    pos::BillState state;
    QString kotList;        // strKotMainList
    Money discountAmount;   // txtDisamount
    report::ReportRequest report;
};
// "Process": the header recorded (updated when the bill has one), the lines
// marked printed with their amounts (one statement), the audit row, in one
// transaction; the bill's report comes back for the window to show after it.
Processed processBill(Database& db, const ProcessInput& in, const ClerkContext& clerk);
// The bill's order numbers, distinct, ascending by number, joined by ", ".
QString orderNoList(Database& db, qint64 bill);
// The bill print of a processed bill.
report::ReportRequest billReport(const ProcessInput& in, const pos::BillState& s, const QString& kotList);

// ---- the settlement

struct SettleInput {
    BillHead head;
    QString payMode;        // cboPay
    QString chargeTo;       // cbocharge
    Money amount;           // txtAmount
    Money discountPct;      // txtDiscount
    Money discountAmount;   // txtDisamount
    Money tips;             // txtTips
    QString guestName;      // txtGuestName
    QString priceText, netText, amountText;
    QString kotList;        // strKotMainList
    pos::BillState state;   // as Process priced the bill
    // Multi payment
    Money cash, companyPart, cardPart;
    bool companyTicked = false, cardTicked = false;
    QString companyAccount, cardAccount;
};
// An account the SPA's lists offer: a card account of its card list, a
// company (any ca_list account outside the reserved numbers).
bool isCardAccount(Database& db, const QString& name);
bool isCompanyAccount(Database& db, const QString& name);
QStringList cardAccounts(Database& db);
QStringList companyAccounts(Database& db);
QStringList chequeAccounts(Database& db);
QStringList occupiedRooms(Database& db);
QString roomGuestName(Database& db, int room);

pos::SettlementResult settleBill(Database& db, const SettleInput& in, const ClerkContext& clerk);

// Registers the desk's answers to the room change, the check-out and the day close.
void registerPendingChecks();

}  // namespace hotel::spa
