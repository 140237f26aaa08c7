/*
 * Prepares a database with menu items, a buffet, settlement accounts and a waiter, then gives
 * tests short helpers to build, save and look up order lines. The usual path is to build a line
 * with line(), adjust its fields if the case needs it, pass it to save(), and read the stored
 * result back with lineId() or money(). All of them work on the one fixture database, so rows
 * saved earlier in a test are visible to later calls.
 */
#pragma once
// The order window's small world on top of the outlets' one: a waiter, the
// catalogue's dishes and drinks, a buffet, an in-house room, the card and
// company accounts of the settlement, and order lines saved as a waiter
// saves them.

#include "outletfixture.h"

#include "outlets/billtab.h"
#include "outlets/orderentry.h"
#include "outlets/settlement.h"
#include "folio/outletbills.h"
#include "support/builders.h"
#include "support/deskbills.h"

class OrderTest : public OutletTest {
protected:
    void prepare() override
    {
        // The base preparation runs before this class adds its own rows.
        OutletTest::prepare();
        hotel::Database& db = database();
        db.exec("INSERT INTO tblWaiter(waiterno, Name) VALUES(1, 'RAHIM')");
        addItem("F0001", "Chicken Curry", 600);
        addItem("F0002", "Fried Rice", 400);
        addItem("B0001", "Lemon Juice", 150, "Soft Drink", "BEVERAGE");
        addItem("D0001", "Dessert", 40);
        addItem("R0001", "Rice", 30);
        addItem("S0001", "Soup", 50);
        addItem("ZA001", "Lunch Buffet", 135, "Bangladeshi", "FOOD", "Restaurant", "Buffet Menu");
        // The figures agree with the component rows below: 1 x 50 + 2 x 30 + 1 x 40 = 150, less 10
        // percent (15) gives 135, which is also the price of menu item ZA001. Change them
        // together.
        db.exec("INSERT INTO tblBuffetMain(fldBufId, fldBufName, fldTotalCost, fldDiscount, fldMenuPrice, "
                "fldDisPercent) VALUES('ZA001', 'Lunch Buffet', 150, 15, 135, 10)");
        for (const auto& [code, name, qty, price] :
             std::vector<std::tuple<QString, QString, int, int>>{
                 {"S0001", "soup", 1, 50}, {"R0001", "rice", 2, 30}, {"D0001", "dessert", 1, 40}})
            db.exec("INSERT INTO tblBuffetSub(fldBufId, ItemCode, ItemName, Quantity, UnitPrice, TotalPrice) "
                    "VALUES('ZA001', ?, ?, ?, ?, ?)",
                    {code, name, qty, price, qty * price});
        // The accounts the settlement books on.
        db.exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0125', 'EBL MASTER', "
                "'CREDIT CARD', 3.5)");
        // Unlike the card account with its 3.5, this account and the next have a NULL adjustment,
        // so tests meet both cases.
        db.exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0200', 'ACME LTD', 'COMPANY', NULL)");
        db.exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0116', 'BKASH', 'M-BANKING', NULL)");
    }

    hotel::ClerkContext clerk() const
    {
        // A fixed date keeps results independent of the day the tests run.
        return hotel::test::cashierOn(QDate(2024, 3, 30));
    }

    void inHouse(int room, bool noPost = false)
    {
        hotel::test::addRoom(database(), {.no = room});
        hotel::test::StaySpec s;
        s.room = room;
        hotel::test::addStay(database(), s);
        // The update comes after the stay is added because it only reaches rows already present;
        // it matches on room number alone, so it marks every Master row of that room.
        if (noPost)
            database().exec("UPDATE Master SET NoPost = 1 WHERE roomno = ?", {room});
    }

    // A line as the waiter types it on the order tab.
    hotel::outlets::OrderLine line(const QString& table, const QString& code, const QString& qty,
                                   const QString& price, qint64 bill = 0, const QString& orderType = "RESTAURANT(LUNCH)")
    {
        hotel::outlets::OrderLine l;
        l.table = hotel::outlets::parseTableRef(table);
        l.bill = bill;
        l.waiter = "RAHIM";
        l.pax = "2";
        l.orderType = orderType;
        l.itemCode = code;
        l.itemName = hotel::outlets::menuItem(database(), code).name;
        // A code that yields no menu name still gets a non-empty one, so tests can build lines for
        // unknown items.
        if (l.itemName.isEmpty())
            l.itemName = code;
        l.quantity = qty;
        l.unitPrice = price;
        const auto q = hotel::Money::parse(qty), p = hotel::Money::parse(price);
        // Quantity "2" at price "600" totals 1200; if either text does not parse, the total stays
        // empty and the typed text is kept as it was.
        l.total = q && p ? p->times(*q).toString() : QString();
        l.kotNo = "12";
        // Each call moves the minute on, so successive lines get 12:00:00, 12:01:00 and so on, and
        // differ in entry time.
        l.entryTime = QStringLiteral("12:%1:00").arg(m_minute++, 2, 10, QLatin1Char('0'));
        return l;
    }

    hotel::outlets::OrderLineResult save(const hotel::outlets::OrderLine& l)
    {
        return hotel::outlets::saveOrderLine(database(), restaurant(), l, clerk());
    }

    qint64 lineId(qint64 bill, const QString& code)
    {
        // The bill number is matched against the kotno column, so pass the bill and not the "12"
        // that line() puts in kotNo. When the same item is on the bill more than once, the lowest
        // LineId is taken.
        return hotel::variantNumber(
            database().scalar("SELECT MIN(LineId) FROM sales WHERE kotno = ? AND itemcode = ?", {bill, code}));
    }

    hotel::Money money(const QString& sql, const hotel::Params& p = {}) { return database().scalarMoney(sql, p); }

private:
    int m_minute = 0;
};
