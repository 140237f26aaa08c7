#pragma once
// Every desk that sells on the one point-of-sale core, and the open bill a
// test of all of them starts from: one order line of the desk's first priced
// group, written by column name into the desk's own lines table, so one
// table of cases can run its settlement, rebill and prints at each desk.
//
//     for (const pos::Desk* d : test::everySellingDesk())
//         test::openDeskBill(database(), *d, {.bill = 41, .price = Money::fromTaka(500), .day = kDay});

#include "core/context.h"
#include "core/rows.h"
#include "giftshop/giftshop.h"
#include "laundry/laundrydesk.h"
#include "outlets/outlet.h"
#include "pos/settlement.h"
#include "spa/spadesk.h"

#include <QDate>
#include <vector>

namespace hotel::test {

// The outlets in their order, then the SPA, the gift shop and the laundry.
inline std::vector<const pos::Desk*> everySellingDesk()
{
    std::vector<const pos::Desk*> out;
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        out.push_back(&o);
    out.push_back(&spa::spaDesk());
    out.push_back(&giftshop::giftShopDesk());
    out.push_back(&laundry::laundryDesk());
    return out;
}

// The desks' cashier on `day`: the user, shift and workstation a desk test
// receives and posts as.
inline ClerkContext cashierOn(const QDate& day)
{
    ClerkContext c;
    c.businessDate = day;
    c.userId = QStringLiteral("CASHIER");
    c.shiftId = 1;
    c.workstation = QStringLiteral("desk-1");
    return c;
}

inline const pos::Desk* sellingDesk(const QString& key)
{
    for (const pos::Desk* d : everySellingDesk())
        if (d->id.key == key)
            return d;
    return nullptr;
}

struct DeskBillSpec {
    qint64 bill = 0;
    Money price;
    QDate day;
    QString orderType = QStringLiteral("TEST");  // the lines' time: the order type and meal
    QString kotMain = {};                        // empty: none written
};

// One open line of the bill (its LineId the bill's number).
inline void openDeskBill(Database& db, const pos::Desk& d, const DeskBillSpec& b)
{
    Row line;
    line.set("itemcode", "T0001")
        .set("kotno", b.bill)
        .set("itemname", "Test item")
        .set("quentity", Money::fromTaka(1))
        .set("unitprice", b.price)
        .set("totalprice", b.price)
        .set("date", b.day)
        .set("tableno", "5")
        .set("roomno", 0)
        .set("waiterno", d.orders.linesWaiter.isEmpty() ? QStringLiteral("W1") : d.orders.linesWaiter)
        .set("time", b.orderType)
        .set("closer", "N")
        .set("paid", "N")
        .set("cancel", "N")
        .set("staffno", d.orders.staffNo)
        .set("foodtype", d.bills.pricedTypes.value(0))
        .set("LineId", b.bill);
    if (!b.kotMain.isEmpty())
        line.set("KotMain", b.kotMain);
    insertRow(db, d.orders.linesTable, line);
}

// What the bill tab holds for such a bill (table 5, waiter W1, ticket 1,
// order type TEST, the item T0001) received in full in the pay mode.
inline pos::Settlement deskBillReceivedInFull(qint64 bill, Money price, const QString& payMode, const QDate& day)
{
    pos::Settlement s;
    s.bill = bill;
    s.payMode = payMode;
    s.table = QStringLiteral("5");
    s.date = day;
    s.waiter = QStringLiteral("W1");
    s.kotNo = QStringLiteral("1");
    s.orderType = QStringLiteral("TEST");
    s.amount = price;
    s.kotList = QStringLiteral("1");
    s.state.FoodGross = price;
    s.state.BillGross = price;
    s.state.BillNet = price;
    s.state.BillSubTotal = price;
    s.state.BillGrandTotal = price;
    s.serviceCode = QStringLiteral("T0001");
    return s;
}

}  // namespace hotel::test
