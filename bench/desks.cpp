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

namespace hotel::bench {

namespace {

const Money kPrice = Money::fromTaka(1200);

// The desks' own items, one each, made (inside the benchmark's rolled-back
// transaction) where the generated hotel has none: the outlets' dinner, the
// SPA's massage, a gift and a laundry item.
void ensureItems(Database& db)
{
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

const outlets::Outlet& outletOf(const QString& key)
{
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        if (o.id.key == key)
            return o;
    throw DbError(QStringLiteral("no outlet %1").arg(key));
}

// ---------------------------------------------------------------- the SPA

bool spaBill(Database& db, const ClerkContext& clerk, int chargeRoom)
{
    using namespace spa;
    const QString spaRoom = QStringLiteral("101");
    OrderLine l;
    l.room = spaRoom;
    l.orderNo = QStringLiteral("1");
    l.itemCode = QStringLiteral("S01");
    l.quantity = Money::fromTaka(1);
    l.rate = kPrice;
    l.total = kPrice;
    l.waiter = QStringLiteral("1");
    l.pax = 1;
    l.time = QStringLiteral("10:30");
    if (addLine(db, l, clerk).kind != LineResult::Added)
        return false;
    // The bill tab's recall (the window's list of its lines is a screen's
    // read, left out here as the outlets' is).
    const Recall r = recallBill(db, spaRoom);
    if (!r.found)
        return false;
    const Pricing p = confirmDiscounts(db, r.head, Discounts{}, clerk);
    if (p.bill <= 0)
        return false;
    ProcessInput in;
    in.head = r.head;
    in.servicePct = p.servicePct;
    in.vatPct = p.vatPct;
    in.pricing = p;
    const Processed pr = processBill(db, in, clerk);
    if (pr.kind != Processed::Done)
        return false;
    SettleInput s;
    s.head = r.head;
    s.payMode = chargeRoom ? QStringLiteral("Room Transfer") : QStringLiteral("Cash");
    s.chargeTo = chargeRoom ? QString::number(chargeRoom) : QString();
    s.amount = pr.state.BillGrandTotal;
    s.discountAmount = pr.discountAmount;
    s.kotList = pr.kotList;
    s.state = pr.state;
    return settleBill(db, s, clerk).kind == pos::SettlementResult::Settled;
}

// ---------------------------------------------------------------- the gift shop

bool giftShopBill(Database& db, const ClerkContext& clerk, int chargeRoom)
{
    using namespace giftshop;
    const QString table = chargeRoom ? QString::number(chargeRoom) : QStringLiteral("W1");
    OrderLine l;
    l.table = table;
    l.orderNo = QStringLiteral("1");
    l.itemCode = QStringLiteral("G0001");
    l.quantity = Money::fromTaka(1);
    l.staffId = 1;
    l.serviceType = QStringLiteral("GIFT");
    if (addLine(db, l, clerk).kind != LineResult::Added)
        return false;
    const RecalledBill r = recallBill(db, table);
    if (r.kind != RecalledBill::Loaded)
        return false;
    Pricing p;
    if (okBill(db, r.head, Money(), Money(), p, clerk) != OkResult::Done)
        return false;
    ProcessInput in;
    in.head = r.head;
    in.servicePct = r.servicePct;
    in.vatPct = r.vatPct;
    in.discountText = QStringLiteral("0");
    if (processBill(db, in, Money(), Money(), p, clerk) != OkResult::Done)
        return false;
    Settlement s;
    s.bill = r.head.bill;
    s.payMode = chargeRoom ? QStringLiteral("Room Transfer") : QStringLiteral("Cash");
    s.chargeTo = chargeRoom ? QString::number(chargeRoom) : QString();
    s.table = r.head.table;
    s.roomNo = r.head.roomNo;
    s.date = r.head.date;
    s.waiter = r.head.waiter;
    s.kotNo = r.head.kotNo;
    s.serviceType = r.head.serviceType;
    s.amount = p.total;
    s.guestName = r.guests;
    s.pricing = p;
    return settleBill(db, s, clerk).kind == SettlementResult::Settled;
}

// ---------------------------------------------------------------- the laundry

bool laundryBill(Database& db, const ClerkContext& clerk, int room)
{
    using namespace laundry;
    const QString text = QString::number(room);
    OrderLine l;
    l.room = text;
    l.orderNo = QStringLiteral("1");
    l.itemCode = QStringLiteral("L0001");
    l.quantity = Money::fromTaka(1);
    l.waiter = laundryWord();
    l.staffId = 1;
    l.serviceKind = QStringLiteral("Normal");
    if (addLine(db, l, clerk).kind != LineResult::Added)
        return false;
    const LoadedBill b = loadBill(db, text);
    if (!b.found)
        return false;
    Pricing p;
    // "&Ok", then "Process", which takes the discount again, prices the bill
    // and records the header in one save.
    if (!saveDiscount(db, b.bill, Money(), Money(), p))
        return false;
    const auto price = [&](Pricing& q) {
        q.state.SerPercent = Money::fromTaka(10);
        q.state.VatPercent = Money::fromTaka(15);
        computeTotals(q, false);
        HeaderInput h;
        h.bill = b.bill;
        h.date = b.date;
        h.room = text;
        h.waiter = b.waiter;
        h.serviceKind = b.serviceKind;
        h.roomNo = b.roomNo;
        h.guestName = b.guests;
        h.auditAction = QStringLiteral("Room No.: ") + text;
        h.auditWhat = QStringLiteral("Bill No.: %1").arg(b.bill);
        return h;
    };
    if (processWithDiscount(db, b.bill, Money(), Money(), p, price, clerk).kind != Processed::Done)
        return false;
    Settlement s;
    s.bill = b.bill;
    s.payMode = QStringLiteral("Room Transfer");
    s.chargeTo = text;
    s.table = text;
    s.roomNo = b.roomNo;
    s.date = b.date;
    s.waiter = b.waiter;
    s.serviceKind = b.serviceKind;
    s.amount = p.state.BillGrandTotal;
    s.pricing = p;
    return settleBill(db, s, clerk).kind == SettlementResult::Settled;
}

// ---------------------------------------------------------------- the floors

// The rows a desk's one-item bill writes, each set in one statement: the
// order line, its discount row, the printable line copied from it, the
// header, the settled row, the line paid, then the room's folio line or the
// money receipt (numbered after the day's last), and the audit rows of the
// print and the settlement. `table` is the bill's table text; `room` the
// room charged (0: cash), `receipt` whether the cash mode writes one.
void deskFloor(Database& db, const pos::Desk& d, const QString& table, int room, bool receipt)
{
    const QDate day = G().BusinessDate;
    const QString& lines = d.orders.linesTable;
    Transaction t(db);
    const QString rcard = room ? inHouseCard(db, room) : QString();
    const qint64 bill = qint64(variantNumber(db.scalar(QStringLiteral("SELECT COALESCE(MAX(kotno), 0) + 1 FROM %1").arg(lines))));
    db.exec(QStringLiteral("INSERT INTO %1(itemcode, kotno, itemname, quentity, unitprice, totalprice, date, tableno, "
                           "roomno, time, closer, paid, cancel, staffno, LineId) "
                           "SELECT 'X0001', ?, 'Item', 1, 1200, 1200, ?, ?, 0, 'BENCH', 'N', 'N', 'N', ?, "
                           "COALESCE(MAX(LineId), 0) + 1 FROM %1")
                .arg(lines),
            {bill, day, table, d.orders.staffNo});
    db.exec(QStringLiteral("INSERT INTO %1(kotno, Food, Beverage) VALUES(?, 0, 0)").arg(d.bills.discountTable), {bill});
    db.exec(QStringLiteral("INSERT INTO %1(itemcode, kotno, itemname, quentity, unitprice, totalprice, date, tableno) "
                           "SELECT itemcode, kotno, itemname, quentity, unitprice, totalprice, date, tableno "
                           "FROM %2 WHERE kotno = ?")
                .arg(d.bills.linesTable, lines),
            {bill});
    db.exec(QStringLiteral("INSERT INTO %1(date, tableno, kotno, totalcost, gtotal, service, tax, ttotal, roomno) "
                           "VALUES(?, ?, ?, 1200, 1200, 120, 198, 1518, 0)")
                .arg(d.bills.headerTable),
            {day, table, bill});
    db.exec(QStringLiteral("INSERT INTO %1(tableno, Roomno, date, kotno, totalprice, amount, paymode, paid, time, scode) "
                           "VALUES(?, ?, ?, ?, 1200, 1518, ?, '1', 'BENCH', 'SDA01')")
                .arg(d.bills.settledTable),
            {table, room, day, bill, room ? QStringLiteral("Room Transfer") : QStringLiteral("Cash")});
    db.exec(QStringLiteral("UPDATE %1 SET paid = 'Y', closer = 'Y' WHERE kotno = ?").arg(lines), {bill});
    if (room) {
        db.exec(QStringLiteral("INSERT INTO s1(itemid, date, billno, roomno, Sname, ammount, service, tax, scode, close) "
                               "SELECT COALESCE(MAX(itemid), 0) + 1, ?, ?, ?, 'Desk', 1200, 120, 198, 'SDA01', 0 "
                               "FROM s1"),
                {day, rcard, room});
    } else if (receipt) {
        const QString key = d.postings.receiptPrefix + day.toString(QStringLiteral("yyyyMMdd"));
        db.exec(QStringLiteral("INSERT INTO tblMoneyReceipt(date, fldReceiptNo, Taka, PayMode, UserId) "
                               "SELECT ?, ? || SUBSTR(CAST(10001 + COALESCE(MAX(CAST(SUBSTR(fldReceiptNo, ?) AS INTEGER)), 0) "
                               "AS TEXT), 2), 1518, 'Cash', 'FRONT' FROM tblMoneyReceipt "
                               "WHERE fldReceiptNo BETWEEN ? AND ?"),
                {day, key, int(key.size()) + 1, key + QStringLiteral("0000"), key + QStringLiteral("9999")});
    }
    writeAuditRow(db, d.id.heading, 2);
    t.commit();
}

bool cashWritesReceipt(const pos::Desk& d)
{
    const pos::PayModeRule* cash = pos::payModeRule(d, QStringLiteral("Cash"));
    return cash && cash->receipt;
}

void fail(const QString& what) { throw DbError(QStringLiteral("the %1 was not settled").arg(what)); }

// An outlet's bill of one dinner at table 7, paid in cash, or charged to
// the in-house room the benchmark dines (`toRoom`).
Operation outletRow(const QString& key, const QString& name, bool toRoom = false)
{
    Operation op;
    op.name = name;
    op.goal = QStringLiteral("LAN: under 100 ms");
    op.writes = true;
    op.lan = true;
    op.prepare = [](Operations& ops) { ensureItems(ops.db()); };
    op.run = [key, name, toRoom](Operations& ops) {
        if (!outletBill(ops.db(), clerkOf(ops.db()), outletOf(key), QStringLiteral("7"), toRoom ? ops.diningRoom() : 0,
                        kPrice))
            fail(name);
    };
    op.floor = [key, toRoom](Operations& ops) {
        const pos::Desk& d = outletOf(key);
        deskFloor(ops.db(), d, QStringLiteral("7"), toRoom ? ops.diningRoom() : 0, cashWritesReceipt(d));
    };
    op.window = outletOf(key).orders.window;
    return op;
}

Operation deskRow(const QString& name, const pos::Desk& (*desk)(), bool toRoom, const QString& table,
                  bool (*bill)(Database&, const ClerkContext&, int))
{
    Operation op;
    op.name = name;
    op.goal = QStringLiteral("LAN: under 100 ms");
    op.writes = true;
    op.lan = true;
    op.prepare = [](Operations& ops) { ensureItems(ops.db()); };
    op.run = [=](Operations& ops) {
        if (!bill(ops.db(), clerkOf(ops.db()), toRoom ? ops.diningRoom() : 0))
            fail(name);
    };
    op.floor = [=](Operations& ops) {
        const pos::Desk& d = desk();
        const int room = toRoom ? ops.diningRoom() : 0;
        deskFloor(ops.db(), d, table.isEmpty() ? QString::number(room) : table, room, cashWritesReceipt(d));
    };
    op.window = desk().orders.window;
    return op;
}

}  // namespace

bool outletBill(Database& db, const ClerkContext& clerk, const outlets::Outlet& o, const QString& typed, int chargeRoom,
                const Money& price)
{
    using namespace outlets;
    const TableRef table = parseTableRef(typed);
    OrderLine l;
    l.table = table;
    l.waiter = QStringLiteral("SOAK");
    l.pax = QStringLiteral("1");
    l.orderType = o.orderTypes.value(0) == QLatin1String("RESTAURANT") ? QStringLiteral("RESTAURANT(DINNER)")
                                                                       : o.orderTypes.value(0);
    l.itemCode = QStringLiteral("F0001");
    l.itemName = QStringLiteral("Dinner");
    l.quantity = QStringLiteral("1");
    l.unitPrice = price.toString();
    l.total = price.toString();
    l.kotNo = QStringLiteral("1");
    l.entryTime = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    if (saveOrderLine(db, o, l, clerk).kind != OrderLineResult::Saved)
        return false;
    const LoadedBill b = loadBill(db, o, table, clerk);
    if (b.kind != LoadedBill::Loaded)
        return false;
    BillRecord rec;
    rec.head = b.head;
    rec.discounts = b.discounts;
    rec.percentages = b.state;
    rec.guestName = b.guestName;
    rec.built = b.built;
    const RecordedBill priced = recordBill(db, o, rec, clerk);
    Settlement s;
    s.bill = b.head.bill;
    s.table = b.head.table;
    s.room = b.head.room;
    s.date = b.head.date;
    s.waiter = b.head.waiter;
    s.kotNo = b.head.kotNo;
    s.orderType = b.head.orderType;
    s.amount = priced.state.BillGrandTotal;
    s.discountPct = priced.state.DiscountRate;
    s.discountAmount = priced.discountAmount;
    s.kotList = priced.kotList;
    s.state = priced.state;
    s.guestName = b.guestName;
    s.payMode = chargeRoom ? QStringLiteral("Room Transfer") : QStringLiteral("Cash");
    s.chargeTo = chargeRoom ? QString::number(chargeRoom) : QString();
    return settleBill(db, o, s, clerk).kind == SettlementResult::Settled;
}

void commitDeskItems(Database& db)
{
    Transaction t(db);
    ensureItems(db);
    t.commit();
}

void removeDeskItems(Database& db)
{
    Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM Menu WHERE (repid = 'F0001' AND repname = 'Dinner' AND kitchen = 'Main Kitchen') "
                           "OR (repid = 'G0001' AND repname = 'Silk Scarf' AND kitchen = 'GIFT SHOP')"));
    db.exec(QStringLiteral("DELETE FROM MenuSPA WHERE repid = 'S01' AND repname = 'Massage' AND kitchen = 'MASSAGE'"));
    db.exec(QStringLiteral("DELETE FROM Menu_HK WHERE repid = 'L0001' AND repname = 'Shirt' AND kitchen = 'LAUNDRY'"));
    t.commit();
}

std::vector<Operation> deskOperations()
{
    return {
        outletRow(QStringLiteral("restaurant"), QStringLiteral("restaurant, cash at a table")),
        outletRow(QStringLiteral("bar"), QStringLiteral("bar, cash at a table")),
        outletRow(QStringLiteral("bakery"), QStringLiteral("bakery, cash at a table")),
        outletRow(QStringLiteral("finedining"), QStringLiteral("fine dining, cash at a table")),
        outletRow(QStringLiteral("poolbar"), QStringLiteral("pool bar, cash at a table")),
        outletRow(QStringLiteral("bakery"), QStringLiteral("bakery, to the room"), true),
        outletRow(QStringLiteral("finedining"), QStringLiteral("fine dining, to the room"), true),
        outletRow(QStringLiteral("poolbar"), QStringLiteral("pool bar, to the room"), true),
        deskRow(QStringLiteral("SPA, cash"), &spa::spaDesk, false, QStringLiteral("101"), &spaBill),
        deskRow(QStringLiteral("SPA, to the room"), &spa::spaDesk, true, QStringLiteral("101"), &spaBill),
        deskRow(QStringLiteral("gift shop, cash"), &giftshop::giftShopDesk, false, QStringLiteral("W1"), &giftShopBill),
        deskRow(QStringLiteral("gift shop, to the room"), &giftshop::giftShopDesk, true, {}, &giftShopBill),
        deskRow(QStringLiteral("laundry, to the room"), &laundry::laundryDesk, true, {}, &laundryBill),
    };
}

}  // namespace hotel::bench
