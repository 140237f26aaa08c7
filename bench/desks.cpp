/*
 * Builds the benchmark's operations for one-item bills at the outlets, the SPA, the gift shop and
 * the laundry. deskOperations names the desks; addOutletRows and addDeskRows pair a maker of
 * BillSteps with a call of deskFloor, and addBillRows turns each pair into four operations, the
 * whole bill and its three saves. The steps go through the desks' own functions, while deskFloor
 * writes a like set of rows in plain SQL for comparison. A BillSteps object is good for one bill
 * and has to be called in order, because print reads what orderLine saved and settle reads what
 * print left in the members.
 */
#include "desks.h"

#include "core/globals.h"
#include "core/helpers.h"
#include "folio/moneyreceipt.h"
#include "laundry/laundry.h"
#include "laundry/laundrydesk.h"
#include "laundry/settlement.h"
#include "outlets/billtab.h"
#include "giftshop/giftshop.h"
#include "outlets/orderentry.h"
#include "outlets/settlement.h"
#include "spa/spa.h"
#include "pos/desk.h"

#include <memory>

namespace hotel::bench {

namespace {

// The price the seeded items carry and deskFloor writes. Its header row adds 120 service (10% of
// 1200) and 198 tax (15% of 1320) to reach 1518, so a change here has to be made in the SQL texts
// as well.
const Money kPrice = Money::fromTaka(1200);

// The desks' own items, one each, made (inside the benchmark's rolled-back
// transaction) where the generated hotel has none: the outlets' dinner, the
// SPA's massage, a gift and a laundry item.
void ensureItems(Database& db)
{
    // Each insert is guarded by the item's code alone: a second call adds nothing, and a hotel
    // that already has an F0001 keeps its own name and price.
    db.exec(QStringLiteral("INSERT INTO Menu(repid, repname, price, kitchen, foodtype, outlet) "
                           "SELECT 'F0001', 'Dinner', 1200, 'Main Kitchen', 'FOOD', 'Restaurant' "
                           "WHERE NOT EXISTS (SELECT 1 FROM Menu WHERE repid = 'F0001')"));
    db.exec(QStringLiteral("INSERT INTO Menu(repid, repname, price, kitchen, foodtype, outlet) "
                           "SELECT 'G0001', 'Silk Scarf', 1200, 'GIFT SHOP', ?, 'Gift Shop' "
                           "WHERE NOT EXISTS (SELECT 1 FROM Menu WHERE repid = 'G0001')"),
            {giftshop::giftShopWord()});
    db.exec(QStringLiteral("INSERT INTO MenuSPA(repid, repname, price, kitchen, foodtype) "
                           "SELECT 'S01', 'Massage', 1200, 'MASSAGE', 'SPA' "
                           "WHERE NOT EXISTS (SELECT 1 FROM MenuSPA WHERE repid = 'S01')"));
    db.exec(QStringLiteral("INSERT INTO Menu_HK(repid, repname, price, kitchen, foodtype, serType) "
                           "SELECT 'L0001', 'Shirt', 1200, 'LAUNDRY', ?, 'Normal' "
                           "WHERE NOT EXISTS (SELECT 1 FROM Menu_HK WHERE repid = 'L0001')"),
            {laundry::laundryWord()});
}

// The reference points into the list of descriptions and OutletSteps keeps it for its lifetime, so
// that list has to outlive the bill. An unknown key throws instead of falling back to some other
// outlet.
const outlets::Outlet& outletOf(const QString& key)
{
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        if (o.id.key == key)
            return o;
    throw DbError(QStringLiteral("no outlet %1").arg(key));
}

// A desk's one-item bill as the clerk makes it, its three saves one at a
// time: the order line, the print (the bill loaded or recalled, priced and
// printed), the settlement. Each save keeps what its window keeps for the
// next (the bill recalled, its pricing).
class BillSteps {
public:
    // Bills are held and destroyed through pointers to this base, so the destructor has to be
    // virtual.
    virtual ~BillSteps() = default;
    // Each of the three returns false when the desk's own code did not report the save as done;
    // the callers here turn that into an exception or hand it on.
    virtual bool orderLine() = 0;
    virtual bool print() = 0;
    virtual bool settle() = 0;
    // Stops at the first step that fails, so a settlement is never tried on a bill that was not
    // printed.
    bool all() { return orderLine() && print() && settle(); }
    // One of the three: 1 the order line, 2 the print, 3 the settlement.
    bool step(int which) { return which == 1 ? orderLine() : which == 2 ? print() : settle(); }
};

// ---------------------------------------------------------------- the SPA

class SpaSteps final : public BillSteps {
public:
    // A chargeRoom of 0 means the bill is paid in cash; any other number is the room it is
    // transferred to.
    SpaSteps(Database& db, const ClerkContext& clerk, int chargeRoom) : m_db(db), m_clerk(clerk), m_room(chargeRoom) {}
    bool orderLine() override
    {
        spa::OrderLine l;
        l.room = kSpaRoom;
        l.orderNo = QStringLiteral("1");
        l.itemCode = QStringLiteral("S01");
        // Quantities are held as Money here, so one piece is fromTaka(1), and with one piece the
        // total below equals the rate.
        l.quantity = Money::fromTaka(1);
        l.rate = kPrice;
        l.total = kPrice;
        l.waiter = QStringLiteral("1");
        l.pax = 1;
        l.time = QStringLiteral("10:30");
        return spa::addLine(m_db, l, m_clerk).kind == spa::LineResult::Added;
    }
    // The bill tab's recall (the window's list of its lines is a screen's
    // read, left out here as the outlets' is), Ok and Process.
    bool print() override
    {
        using namespace spa;
        // Kept in a member because settle needs the same bill head after this call has returned.
        m_recall = recallBill(m_db, kSpaRoom);
        if (!m_recall.found)
            return false;
        // Confirmed with empty discounts, so the full price stands. A bill that prices to zero or
        // less counts as a failed print and is not processed.
        const Pricing p = confirmDiscounts(m_db, m_recall.head, Discounts{}, m_clerk);
        if (p.bill <= 0)
            return false;
        // The percentages are taken from the pricing just confirmed and travel with it, so that
        // processBill gets rates and amounts from one source.
        ProcessInput in;
        in.head = m_recall.head;
        in.servicePct = p.servicePct;
        in.vatPct = p.vatPct;
        in.pricing = p;
        m_processed = processBill(m_db, in, m_clerk);
        return m_processed.kind == Processed::Done;
    }
    bool settle() override
    {
        using namespace spa;
        // Everything but the pay mode and the room comes from the recall and from processBill's
        // answer, so calling this before print would settle an empty bill.
        SettleInput s;
        s.head = m_recall.head;
        s.payMode = m_room ? QStringLiteral("Room Transfer") : QStringLiteral("Cash");
        s.chargeTo = m_room ? QString::number(m_room) : QString();
        s.amount = m_processed.state.BillGrandTotal;
        s.discountAmount = m_processed.discountAmount;
        s.kotList = m_processed.kotList;
        s.state = m_processed.state;
        return settleBill(m_db, s, m_clerk).kind == pos::SettlementResult::Settled;
    }

private:
    // The SPA's table text is the same whether the bill is paid in cash or charged to a room.
    // deskOperations hands the same 101 to the floor, and the two have to stay equal for the rows
    // to compare.
    const QString kSpaRoom = QStringLiteral("101");
    Database& m_db;
    const ClerkContext m_clerk;
    const int m_room;
    spa::Recall m_recall;
    spa::Processed m_processed;
};

// ---------------------------------------------------------------- the gift shop

class GiftShopSteps final : public BillSteps {
public:
    // A bill for a room uses the room number as its table text, a cash bill uses W1. With
    // chargeRoom 204 the order line, the recall and the settlement are all made for 204.
    GiftShopSteps(Database& db, const ClerkContext& clerk, int chargeRoom)
        : m_db(db), m_clerk(clerk), m_room(chargeRoom), m_table(chargeRoom ? QString::number(chargeRoom) : QStringLiteral("W1"))
    {
    }
    bool orderLine() override
    {
        giftshop::OrderLine l;
        l.table = m_table;
        l.orderNo = QStringLiteral("1");
        l.itemCode = QStringLiteral("G0001");
        l.quantity = Money::fromTaka(1);
        l.staffId = 1;
        l.serviceType = QStringLiteral("GIFT");
        return giftshop::addLine(m_db, l, m_clerk).kind == giftshop::LineResult::Added;
    }
    // The bill's recall, Ok and Process.
    bool print() override
    {
        using namespace giftshop;
        // Finds the bill by the table text that orderLine wrote, which is why both use m_table.
        m_recall = recallBill(m_db, m_table);
        if (!m_recall.found)
            return false;
        // Both amounts are zero, so no discount is given. The same m_pricing goes through okBill
        // and processBill and is then read by settle, so the two calls have to share it.
        if (okBill(m_db, m_recall.head, Money(), Money(), m_pricing, m_clerk) != OkResult::Done)
            return false;
        ProcessInput in;
        in.head = m_recall.head;
        in.servicePct = m_recall.servicePct;
        in.vatPct = m_recall.vatPct;
        in.discountText = QStringLiteral("0");
        return processBill(m_db, in, Money(), Money(), m_pricing, m_clerk) == OkResult::Done;
    }
    bool settle() override
    {
        using namespace giftshop;
        // The head fields are those of the recalled bill, not typed again, so the settlement names
        // the bill that print processed; the amount comes from the pricing print left behind.
        const RecalledBill& r = m_recall;
        Settlement s;
        s.bill = r.head.bill;
        s.payMode = m_room ? QStringLiteral("Room Transfer") : QStringLiteral("Cash");
        s.chargeTo = m_room ? QString::number(m_room) : QString();
        s.table = r.head.table;
        s.roomNo = r.head.room;
        s.date = r.head.date;
        s.waiter = r.head.waiter;
        s.kotNo = r.head.kotNo;
        s.serviceType = r.head.orderType;
        s.amount = m_pricing.total;
        s.guestName = r.guests;
        s.pricing = m_pricing;
        return settleBill(m_db, s, m_clerk).kind == SettlementResult::Settled;
    }

private:
    Database& m_db;
    const ClerkContext m_clerk;
    const int m_room;
    const QString m_table;
    giftshop::RecalledBill m_recall;
    giftshop::Pricing m_pricing;
};

// ---------------------------------------------------------------- the laundry

class LaundrySteps final : public BillSteps {
public:
    // The laundry has no cash way here: the room is both the table text and the room charged, so a
    // real room number is needed, not 0.
    LaundrySteps(Database& db, const ClerkContext& clerk, int room) : m_db(db), m_clerk(clerk), m_text(QString::number(room)) {}
    bool orderLine() override
    {
        laundry::OrderLine l;
        l.room = m_text;
        l.orderNo = QStringLiteral("1");
        l.itemCode = QStringLiteral("L0001");
        l.quantity = Money::fromTaka(1);
        l.waiter = laundry::laundryWord();
        l.staffId = 1;
        l.serviceKind = QStringLiteral("Normal");
        return laundry::addLine(m_db, l, m_clerk).kind == laundry::LineResult::Added;
    }
    // The bill's load, "&Ok", then "Process", which takes the discount
    // again, prices the bill and records the header in one save.
    bool print() override
    {
        using namespace laundry;
        // Loaded by the room text that orderLine saved the line under, and kept for the callback
        // below and for settle.
        m_bill = loadBill(m_db, m_text);
        if (!m_bill.found)
            return false;
        // Saves zero discounts first, as the clerk's Ok does. m_pricing is passed here and again
        // below, and settle reads its grand total.
        if (!saveDiscount(m_db, m_bill.head.bill, Money(), Money(), m_pricing))
            return false;
        const LoadedBill& b = m_bill;
        const QString text = m_text;
        // Handed to processWithDiscount, which takes the header from it. The bill is captured by
        // reference, which holds because it is a member of this object, while the room text is
        // copied.
        const auto price = [&b, text](Pricing& q) {
            q.state.SerPercent = Money::fromTaka(10);
            q.state.VatPercent = Money::fromTaka(15);
            // The two percentages have to be set before this call, since the totals are worked out
            // from the state they are written to.
            computeTotals(q, false);
            HeaderInput h;
            h.bill = b.head.bill;
            h.date = b.head.date;
            h.room = text;
            h.waiter = b.head.waiter;
            h.serviceKind = b.head.orderType;
            h.roomNo = b.head.room;
            h.guestName = b.guests;
            h.auditAction = QStringLiteral("Room No.: ") + text;
            h.auditWhat = QStringLiteral("Bill No.: %1").arg(b.head.bill);
            return h;
        };
        return processWithDiscount(m_db, b.head.bill, Money(), Money(), m_pricing, price, m_clerk).kind == Processed::Done;
    }
    bool settle() override
    {
        using namespace laundry;
        // The pay mode is fixed to a room transfer, and the room text serves as both the table and
        // the room charged; the room number in the head is passed on beside it.
        const LoadedBill& b = m_bill;
        Settlement s;
        s.bill = b.head.bill;
        s.payMode = QStringLiteral("Room Transfer");
        s.chargeTo = m_text;
        s.table = m_text;
        s.roomNo = b.head.room;
        s.date = b.head.date;
        s.waiter = b.head.waiter;
        s.serviceKind = b.head.orderType;
        s.amount = m_pricing.state.BillGrandTotal;
        s.pricing = m_pricing;
        return settleBill(m_db, s, m_clerk).kind == SettlementResult::Settled;
    }

private:
    Database& m_db;
    const ClerkContext m_clerk;
    const QString m_text;
    laundry::LoadedBill m_bill;
    laundry::Pricing m_pricing;
};

// ---------------------------------------------------------------- the outlets

class OutletSteps final : public BillSteps {
public:
    // The typed table text is parsed once, so the order line and the load of the bill use the same
    // reference. As at the other desks, a chargeRoom of 0 means cash.
    OutletSteps(Database& db, const ClerkContext& clerk, const outlets::Outlet& o, const QString& typed, int chargeRoom,
                const Money& price)
        : m_db(db), m_clerk(clerk), m_outlet(o), m_table(outlets::parseTableRef(typed)), m_room(chargeRoom), m_price(price)
    {
    }
    bool orderLine() override
    {
        using namespace outlets;
        OrderLine l;
        l.table = m_table;
        l.waiter = QStringLiteral("SOAK");
        l.pax = QStringLiteral("1");
        // Uses the outlet's first order type. A plain RESTAURANT becomes RESTAURANT(DINNER), any
        // other type is passed unchanged, and an outlet with no types gives an empty text instead
        // of an index error.
        l.orderType = m_outlet.orderTypes.value(0) == QLatin1String("RESTAURANT") ? QStringLiteral("RESTAURANT(DINNER)")
                                                                                  : m_outlet.orderTypes.value(0);
        l.itemCode = QStringLiteral("F0001");
        // The line brings its own name and price, so outletBill can pass a price other than the
        // 1200 ensureItems puts in the menu. With a quantity of 1 the unit price is also the
        // total.
        l.itemName = QStringLiteral("Dinner");
        l.quantity = QStringLiteral("1");
        l.unitPrice = m_price.toString();
        l.total = m_price.toString();
        l.kotNo = QStringLiteral("1");
        l.entryTime = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
        return saveOrderLine(m_db, m_outlet, l, m_clerk).kind == OrderLineResult::Saved;
    }
    // The bill loaded, priced and printed.
    bool print() override
    {
        using namespace outlets;
        // Anything but Loaded ends the print before a record is written, and the loaded bill is
        // kept for settle.
        m_bill = loadBill(m_db, m_outlet, m_table, m_clerk);
        if (m_bill.kind != LoadedBill::Loaded)
            return false;
        BillRecord rec;
        rec.head = m_bill.head;
        rec.discounts = m_bill.discounts;
        rec.percentages = m_bill.state;
        rec.guestName = m_bill.guestName;
        rec.built = m_bill.built;
        // recordBill answers with the priced bill and not with a yes or no, so a refused load is
        // the only way this step returns false.
        m_priced = recordBill(m_db, m_outlet, rec, m_clerk);
        return true;
    }
    bool settle() override
    {
        using namespace outlets;
        // Head and guest come from the loaded bill, but amount, discount and order list from the
        // recorded one, so what is paid is what was printed.
        const LoadedBill& b = m_bill;
        Settlement s;
        s.bill = b.head.bill;
        s.table = b.head.table;
        s.room = b.head.room;
        s.date = b.head.date;
        s.waiter = b.head.waiter;
        s.kotNo = b.head.kotNo;
        s.orderType = b.head.orderType;
        s.amount = m_priced.state.BillGrandTotal;
        s.discountPct = m_priced.state.DiscountRate;
        s.discountAmount = m_priced.discountAmount;
        s.kotList = m_priced.kotList;
        s.state = m_priced.state;
        s.guestName = b.guestName;
        s.payMode = m_room ? QStringLiteral("Room Transfer") : QStringLiteral("Cash");
        s.chargeTo = m_room ? QString::number(m_room) : QString();
        return settleBill(m_db, m_outlet, s, m_clerk).kind == SettlementResult::Settled;
    }

private:
    Database& m_db;
    const ClerkContext m_clerk;
    // Held by reference, unlike the clerk and the table, so the outlet must not go away before
    // this object.
    const outlets::Outlet& m_outlet;
    const outlets::TableRef m_table;
    const int m_room;
    const Money m_price;
    outlets::LoadedBill m_bill;
    outlets::RecordedBill m_priced;
};

// ---------------------------------------------------------------- the floors

// The rows a desk's one-item bill writes, each set in one statement: the
// order line; the print's discount row, the printable line copied from the
// order line, the header and its audit row; the settlement's settled row,
// the line paid, then the room's folio line or the money receipt (numbered
// after the day's last), and its audit row. `step` 0 writes them all, as one
// bill; 1, 2 or 3 only the order line's, the print's or the settlement's,
// after the program's own saves before it (the order line, or the order line
// and the print) made the bill. `table` is the bill's table text; `room` the
// room charged (0: cash), `receipt` whether the cash mode writes one.
void deskFloor(Database& db, const pos::Desk& d, const QString& table, int room, bool receipt, int step = 0)
{
    const bool line = step == 0 || step == 1, print = step == 0 || step == 2, settle = step == 0 || step == 3;
    const QDate day = G().BusinessDate;
    const QString& lines = d.orders.linesTable;
    Transaction t(db);
    // The guest's card is looked up only when a settlement goes to a room; a cash bill, or the
    // order line or print alone, does not pay for that read.
    const QString rcard = settle && room ? inHouseCard(db, room) : QString();
    // A new bill's number after the last; the print and the settlement take
    // the bill the order line before them opened.
    const qint64 bill = qint64(variantNumber(
        db.scalar((line ? QStringLiteral("SELECT COALESCE(MAX(kotno), 0) + 1 FROM %1")
                        : QStringLiteral("SELECT COALESCE(MAX(kotno), 0) FROM %1"))
                      .arg(lines))));
    // The aggregate without a GROUP BY gives exactly one row even on an empty table, so the insert
    // always writes one line and the first LineId is 1.
    if (line)
        db.exec(QStringLiteral("INSERT INTO %1(itemcode, kotno, itemname, quentity, unitprice, totalprice, date, tableno, "
                               "roomno, time, closer, paid, cancel, staffno, LineId) "
                               "SELECT 'X0001', ?, 'Item', 1, 1200, 1200, ?, ?, 0, 'BENCH', 'N', 'N', 'N', ?, "
                               "COALESCE(MAX(LineId), 0) + 1 FROM %1")
                    .arg(lines),
                {bill, day, table, d.orders.staffNo});
    if (print) {
        db.exec(QStringLiteral("INSERT INTO %1(kotno, Food, Beverage) VALUES(?, 0, 0)").arg(d.bills.discountTable), {bill});
        // Copies the line from the desk's order table by bill number, so the order line has to be
        // there already: written just above for a whole bill, or by the program's own save for the
        // print alone.
        db.exec(QStringLiteral("INSERT INTO %1(itemcode, kotno, itemname, quentity, unitprice, totalprice, date, tableno) "
                               "SELECT itemcode, kotno, itemname, quentity, unitprice, totalprice, date, tableno "
                               "FROM %2 WHERE kotno = ?")
                    .arg(d.bills.linesTable, lines),
                {bill});
        // The figures are one item at 1200, with 120 service and 198 tax, together 1518, the same
        // amount the settled row and the receipt carry.
        db.exec(QStringLiteral("INSERT INTO %1(date, tableno, kotno, totalcost, gtotal, service, tax, ttotal, roomno) "
                               "VALUES(?, ?, ?, 1200, 1200, 120, 198, 1518, 0)")
                    .arg(d.bills.headerTable),
                {day, table, bill});
        // The order line the program wrote, marked printed (the whole
        // bill's floor writes its line as it leaves it).
        if (!line)
            db.exec(QStringLiteral("UPDATE %1 SET billprint = 'Y' WHERE kotno = ?").arg(lines), {bill});
    }
    if (settle) {
        db.exec(QStringLiteral("INSERT INTO %1(tableno, Roomno, date, kotno, totalprice, amount, paymode, paid, time, scode) "
                               "VALUES(?, ?, ?, ?, 1200, 1518, ?, '1', 'BENCH', 'SDA01')")
                    .arg(d.bills.settledTable),
                {table, room, day, bill, room ? QStringLiteral("Room Transfer") : QStringLiteral("Cash")});
        // Matches on the bill number, so it closes the line inserted above as well as one the
        // program saved before this step.
        db.exec(QStringLiteral("UPDATE %1 SET paid = 'Y', closer = 'Y' WHERE kotno = ?").arg(lines), {bill});
        if (room) {
            // The next itemid is worked out inside the insert itself, so numbering and writing
            // take one statement; an empty table starts at 1.
            db.exec(QStringLiteral("INSERT INTO s1(itemid, date, billno, roomno, Sname, ammount, service, tax, scode, close) "
                                   "SELECT COALESCE(MAX(itemid), 0) + 1, ?, ?, ?, 'Desk', 1200, 120, 198, 'SDA01', 0 "
                                   "FROM s1"),
                    {day, rcard, room});
        } else if (receipt) {
            // The key is the prefix and the day, and BETWEEN keeps the search to that day's
            // receipts. SUBSTR counts from 1, so a key of 10 characters has its number from
            // position 11. With 0041 as the last, 10001 + 41 gives 10042, and dropping the first
            // digit leaves 0042 with its zeros; the first receipt of a day gets 0001.
            const QString key = d.postings.receiptPrefix + day.toString(QStringLiteral("yyyyMMdd"));
            db.exec(QStringLiteral("INSERT INTO tblMoneyReceipt(date, fldReceiptNo, Taka, PayMode, UserId) "
                                   "SELECT ?, ? || SUBSTR(CAST(10001 + COALESCE(MAX(CAST(SUBSTR(fldReceiptNo, ?) AS INTEGER)), 0) "
                                   "AS TEXT), 2), 1518, 'Cash', 'FRONT' FROM tblMoneyReceipt "
                                   "WHERE fldReceiptNo BETWEEN ? AND ?"),
                    {day, key, int(key.size()) + 1, key + QStringLiteral("0000"), key + QStringLiteral("9999")});
        }
    }
    // A whole bill counts two audit rows, the print or the settlement alone one. The order line
    // has none, and then the call is left out altogether.
    if (const int audits = (print ? 1 : 0) + (settle ? 1 : 0))
        writeAuditRow(db, d.id.heading, audits);
    t.commit();
}

bool cashWritesReceipt(const pos::Desk& d)
{
    // A desk without a rule for Cash yields a null pointer, which counts as writing no receipt.
    const pos::PayModeRule* cash = pos::payModeRule(d, QStringLiteral("Cash"));
    return cash && cash->receipt;
}

// Also used when a step before the timed one fails, so the message names the row being measured
// and not the save that went wrong.
void fail(const QString& what) { throw DbError(QStringLiteral("the %1 was not settled").arg(what)); }

using MakeSteps = std::function<std::unique_ptr<BillSteps>(Operations&)>;
using StepFloor = std::function<void(Operations&, int step)>;

// A desk's rows: its whole bill, then each of the bill's three saves alone
// (", order line", ", print", ", settlement"), the saves before it made
// untimed in the same run, as the clerk made them at the same desk.
void addBillRows(std::vector<Operation>& rows, const QString& name, const QString& window, const MakeSteps& make,
                 const StepFloor& floor)
{
    // Filled in completely before it is stored, since the three single-step operations below start
    // as copies of it and replace only the name, the step and the three functions.
    Operation whole;
    whole.name = name;
    whole.goal = QStringLiteral("LAN: under 100 ms");
    whole.writes = true;
    whole.lan = true;
    whole.prepare = [](Operations& ops) { ensureItems(ops.db()); };
    // The maker and the name are captured by copy because the operation is run long after this
    // function has returned. Each run makes a new bill, so no recall or pricing carries over from
    // the run before.
    whole.run = [make, name](Operations& ops) {
        if (!make(ops)->all())
            fail(name);
    };
    whole.floor = [floor](Operations& ops) { floor(ops, 0); };
    whole.window = window;
    rows.push_back(whole);
    static const char* const stepNames[] = {", order line", ", print", ", settlement"};
    // For step 3, the preparation saves the order line and the print, and the run makes only the
    // settlement. For step 1 the inner loop does nothing, and the preparation just creates the
    // bill.
    for (int step = 1; step <= 3; ++step) {
        Operation op = whole;
        op.name = name + QLatin1String(stepNames[step - 1]);
        op.step = step;
        // The bill being made, from the run's preparation to its save.
        const auto held = std::make_shared<std::unique_ptr<BillSteps>>();
        // The preparation and the run are separate functions that must work on the same bill, so
        // both capture one shared slot. Every preparation puts a new bill into it and drops the
        // last one, so a run has to be preceded by its own preparation.
        op.prepare = [make, held, step, name](Operations& ops) {
            ensureItems(ops.db());
            *held = make(ops);
            for (int before = 1; before < step; ++before)
                if (!(*held)->step(before))
                    fail(name);
        };
        // An empty slot, left when no preparation has filled it, is reported as a failure and not
        // dereferenced.
        op.run = [held, step, name](Operations&) {
            if (!*held || !(*held)->step(step))
                fail(name);
        };
        // Passes the step on, so the floor writes just the rows of this save and finds the bill
        // the preparation left as the highest number.
        op.floor = [floor, step](Operations& ops) { floor(ops, step); };
        rows.push_back(std::move(op));
    }
}

// An outlet's bill of one dinner at table 7, paid in cash, or charged to
// the in-house room the benchmark dines (`toRoom`).
void addOutletRows(std::vector<Operation>& rows, const QString& key, const QString& name, bool toRoom = false)
{
    // The dining room is asked for when the operation runs, not while the rows are being built,
    // since there is no Operations object yet at that point. The outlet is looked up again by its
    // key for the same run.
    const MakeSteps make = [key, toRoom](Operations& ops) -> std::unique_ptr<BillSteps> {
        return std::make_unique<OutletSteps>(ops.db(), clerkOf(ops.db()), outletOf(key), QStringLiteral("7"),
                                             toRoom ? ops.diningRoom() : 0, kPrice);
    };
    const StepFloor floor = [key, toRoom](Operations& ops, int step) {
        // An outlet is used here as the plain desk that deskFloor expects. The table text 7 and
        // the choice of room have to match those in the maker above, or the two sides would write
        // different bills.
        const pos::Desk& d = outletOf(key);
        deskFloor(ops.db(), d, QStringLiteral("7"), toRoom ? ops.diningRoom() : 0, cashWritesReceipt(d), step);
    };
    // The window's name is read right away, so a misspelt key throws while the list is being built
    // and not in the middle of a measurement.
    addBillRows(rows, name, outletOf(key).orders.window, make, floor);
}

// A desk of its own (the SPA, the gift shop, the laundry) on the one point
// of sale, `Steps` its bill; `table` the bill's table text (empty: the room).
template <class Steps>
void addDeskRows(std::vector<Operation>& rows, const QString& name, const pos::Desk& (*desk)(), bool toRoom,
                 const QString& table)
{
    // Works for any Steps class whose constructor takes the database, the clerk and a room, with 0
    // passed for a cash bill.
    const MakeSteps make = [toRoom](Operations& ops) -> std::unique_ptr<BillSteps> {
        return std::make_unique<Steps>(ops.db(), clerkOf(ops.db()), toRoom ? ops.diningRoom() : 0);
    };
    const StepFloor floor = [desk, toRoom, table](Operations& ops, int step) {
        const pos::Desk& d = desk();
        // An empty table text stands for the room number, so a dining room of 204 gives the table
        // 204. The gift shop and the laundry use this for room charges, in line with what their
        // step classes write.
        const int room = toRoom ? ops.diningRoom() : 0;
        deskFloor(ops.db(), d, table.isEmpty() ? QString::number(room) : table, room, cashWritesReceipt(d), step);
    };
    addBillRows(rows, name, desk().orders.window, make, floor);
}

}  // namespace

bool outletBill(Database& db, const ClerkContext& clerk, const outlets::Outlet& o, const QString& typed, int chargeRoom,
                const Money& price)
{
    // The steps object lives only for this call. A false answer means some step failed, and the
    // saves made before it are not undone here, so that is left to the caller.
    return OutletSteps(db, clerk, o, typed, chargeRoom, price).all();
}

void commitDeskItems(Database& db)
{
    // Commits the items in a transaction of its own, for a caller that needs them in the database
    // before its bills begin. Calling it twice does no harm, as ensureItems skips codes that
    // exist.
    Transaction t(db);
    ensureItems(db);
    t.commit();
}

void removeDeskItems(Database& db)
{
    Transaction t(db);
    // Matches the name and the kitchen as well as the code, because ensureItems leaves an existing
    // F0001 alone: a hotel's own item with that code but another name is kept.
    db.exec(QStringLiteral("DELETE FROM Menu WHERE (repid = 'F0001' AND repname = 'Dinner' AND kitchen = 'Main Kitchen') "
                           "OR (repid = 'G0001' AND repname = 'Silk Scarf' AND kitchen = 'GIFT SHOP')"));
    db.exec(QStringLiteral("DELETE FROM MenuSPA WHERE repid = 'S01' AND repname = 'Massage' AND kitchen = 'MASSAGE'"));
    db.exec(QStringLiteral("DELETE FROM Menu_HK WHERE repid = 'L0001' AND repname = 'Shirt' AND kitchen = 'LAUNDRY'"));
    // The three deletes are committed together, so the items of all the desks go at once.
    t.commit();
}

std::vector<Operation> deskOperations()
{
    std::vector<Operation> rows;
    // Without the last argument the bill is paid in cash; the three outlet rows further down pass
    // true and charge the dining room.
    addOutletRows(rows, QStringLiteral("restaurant"), QStringLiteral("restaurant, cash at a table"));
    addOutletRows(rows, QStringLiteral("bar"), QStringLiteral("bar, cash at a table"));
    addOutletRows(rows, QStringLiteral("bakery"), QStringLiteral("bakery, cash at a table"));
    addOutletRows(rows, QStringLiteral("finedining"), QStringLiteral("fine dining, cash at a table"));
    addOutletRows(rows, QStringLiteral("poolbar"), QStringLiteral("pool bar, cash at a table"));
    addOutletRows(rows, QStringLiteral("bakery"), QStringLiteral("bakery, to the room"), true);
    addOutletRows(rows, QStringLiteral("finedining"), QStringLiteral("fine dining, to the room"), true);
    addOutletRows(rows, QStringLiteral("poolbar"), QStringLiteral("pool bar, to the room"), true);
    // The last argument has to agree with the table text the step class uses itself: 101 for the
    // SPA either way, W1 for a cash bill at the gift shop, and empty where the room number is the
    // table.
    addDeskRows<SpaSteps>(rows, QStringLiteral("SPA, cash"), &spa::spaDesk, false, QStringLiteral("101"));
    addDeskRows<SpaSteps>(rows, QStringLiteral("SPA, to the room"), &spa::spaDesk, true, QStringLiteral("101"));
    addDeskRows<GiftShopSteps>(rows, QStringLiteral("gift shop, cash"), &giftshop::giftShopDesk, false, QStringLiteral("W1"));
    addDeskRows<GiftShopSteps>(rows, QStringLiteral("gift shop, to the room"), &giftshop::giftShopDesk, true, {});
    // The laundry appears only with a room, because LaundrySteps always settles by room transfer
    // and would take a cash bill's 0 for a room number.
    addDeskRows<LaundrySteps>(rows, QStringLiteral("laundry, to the room"), &laundry::laundryDesk, true, {});
    return rows;
}

}  // namespace hotel::bench
