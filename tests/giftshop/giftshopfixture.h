/*
 * Seeds a database before each test and wraps the gift shop's calls in helpers that supply the
 * database, the desk and the cashier. A test enters lines with line(), gives the table to
 * process(), which recalls and prices the bill, and builds from that result the settlement() it
 * hands to settleBill. The bill's head, guests and pricing travel between these steps in
 * Processed. settlement() only fills a struct, so nothing is received until settleBill runs.
 */
#pragma once
// The gift shop's small world: a cashier, the business date, gift-shop items
// of the shared catalogue, an in-house room, a company account and the rates
// of srt2 (service 5 %, VAT 15 %). Logic only, so the logic and the window
// tests both build on it.

#include "core/globals.h"
#include "reportengine/report.h"
#include "giftshop/giftshop.h"
#include "pos/settlement.h"
#include "pos/orderbook.h"
#include "support/builders.h"
#include "support/billwatchedtest.h"
#include "support/readers.h"
#include "support/testdb.h"

class GiftShopTest : public hotel::test::BillWatchedTest {
protected:
    void prepare() override
    {
        BillWatchedTest::prepare();
        // The report engine keeps this pointer beyond the call, so TearDown has to clear it.
        hotel::report::useReportDatabase(&database());
        hotel::report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        hotel::Database& db = database();
        addItem("GS001", "Brass Boat", hotel::test::amount("600"));
        addItem("GS002", "Silk Scarf", hotel::test::amount("400"));
        addItem("GS003", "Key Ring", hotel::test::amount("49.5"));
        // With no WHERE this sets each row of srt2. Walk-in bills take these rates; a room's bill
        // takes those of its stay.
        db.exec("UPDATE srt2 SET service = 5, tax = 15");
        db.exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0200', 'ACME LTD', 'COMPANY', NULL)");
        // 7 is the staff id that line() puts on its order lines.
        db.exec("INSERT INTO tblWaiter(waiterno, Name) VALUES(7, 'RINA')");
    }
    // The report database and both hooks are global state that outlasts a test. A test that stops
    // before resetting its own hook would otherwise have it fire in the next one.
    void TearDown() override
    {
        hotel::report::useReportDatabase(nullptr);
        hotel::giftshop::afterLineHeldHook() = nullptr;
        hotel::pos::beforeSettlementCommitHook() = nullptr;
        BillWatchedTest::TearDown();
    }

    // The fixed date shows up in expected values: the first cash receipt is S202403300001, so
    // changing it breaks those tests.
    hotel::ClerkContext clerk() const
    {
        hotel::ClerkContext c;
        c.businessDate = QDate(2024, 3, 30);
        c.userId = "CASHIER";
        c.shiftId = 1;
        c.workstation = "gift-1";
        return c;
    }

    // A line's edit and cancel as the order window hands them to the order
    // book: the typed quantity and staff id with the audit texts, and a line
    // of the order's bill.
    using ChangeResult = hotel::pos::LineChange;
    struct AuditTexts {
        QString action, what;
    };
    // The quantity replaces the line's old one and is not added to it: raising 2 by 3 means
    // passing 5.
    ChangeResult editLine(hotel::Database& db, qint64 lineId, hotel::Money quantity, int staffId, const AuditTexts& a,
                          const hotel::ClerkContext& c)
    {
        hotel::pos::LineEdit e;
        e.lineId = lineId;
        e.quantity = quantity;
        e.person = staffId;
        e.auditAction = a.action;
        e.auditWhat = a.what;
        return hotel::pos::editLine(db, hotel::giftshop::giftShopDesk(), e, c);
    }
    ChangeResult cancelLine(hotel::Database& db, qint64 bill, qint64 lineId)
    {
        // Without a bill number the answer is NoLine and the order book is not called.
        return bill <= 0 ? ChangeResult::NoLine : hotel::pos::cancelLine(db, hotel::giftshop::giftShopDesk(), lineId, bill);
    }

    void addItem(const QString& id, const QString& name, hotel::Money price, const QString& foodType = "GIFT SHOP")
    {
        database().exec("INSERT INTO Menu(repid, repname, price, itemcost, kitchen, foodtype) VALUES(?, ?, ?, 0, 'Others', ?)",
                        {id, name, price.toSql(), foodType});
    }

    // The default service of 10 differs from the 5 of srt2, so a test can tell which source a
    // bill's rates came from.
    void inHouse(int room, bool noPost = false, hotel::test::Taka service = 10, hotel::test::Taka tax = 15)
    {
        hotel::test::addRoom(database(), {.no = room});
        hotel::test::StaySpec s;
        s.room = room;
        s.service = service;
        s.tax = tax;
        hotel::test::addStay(database(), s);
        if (noPost)
            database().exec("UPDATE Master SET NoPost = 1 WHERE roomno = ?", {room});
    }

    // One line of a bill (0: the first line draws the bill's number).
    hotel::giftshop::LineResult line(const QString& table, const QString& code, double qty, qint64 bill = 0,
                                     const QString& orderNo = "1")
    {
        hotel::giftshop::OrderLine l;
        l.table = table;
        l.bill = bill;
        // Kept as text so a test can pass "12abc" and see it refused.
        l.orderNo = orderNo;
        l.itemCode = code;
        l.quantity = hotel::Money::fromDouble(qty);
        l.staffId = 7;
        l.waiter = "GIFT SHOP";
        l.serviceType = "OTHERS";
        return hotel::giftshop::addLine(database(), l, clerk());
    }

    // Recalled and processed as the bill page does it.
    struct Processed {
        hotel::giftshop::RecalledBill recalled;
        hotel::giftshop::Pricing pricing;
    };
    // VAT is worked on the net plus service, and the total is rounded to the whole Taka: 1000 less
    // 10 % is 900, service 45, VAT 141.75, total 1087.
    Processed process(const QString& table, hotel::Money foodPct = {}, bool dropServiceVat = false)
    {
        Processed p;
        p.recalled = hotel::giftshop::recallBill(database(), table);
        hotel::giftshop::ProcessInput in;
        in.head = p.recalled.head;
        in.servicePct = dropServiceVat ? hotel::Money() : p.recalled.servicePct;
        in.vatPct = dropServiceVat ? hotel::Money() : p.recalled.vatPct;
        in.discountText = "0";
        // EXPECT lets the helper go on to its return; the ASSERT macros cannot be used in a
        // function that returns a value.
        EXPECT_EQ(hotel::giftshop::processBill(database(), in, foodPct, hotel::Money(),
                                               p.pricing, clerk()),
                  hotel::giftshop::OkResult::Done);
        return p;
    }

    hotel::giftshop::Settlement settlement(const Processed& p, const QString& payMode, hotel::Money amount,
                                           const QString& chargeTo = {})
    {
        hotel::giftshop::Settlement s;
        const auto& h = p.recalled.head;
        s.bill = h.bill;
        s.payMode = payMode;
        s.chargeTo = chargeTo;
        s.table = h.table;
        s.roomNo = h.room;
        s.date = h.date;
        s.waiter = h.waiter;
        s.kotNo = h.kotNo;
        s.serviceType = h.orderType;
        // Separate from the priced total so that a bill can be received in parts, such as 200 and
        // then 400 of 600.
        s.amount = amount;
        s.discountAmount = p.pricing.state.BillDiscount;
        s.foodPct = p.pricing.foodPct;
        s.guestName = p.recalled.guests;
        s.pricing = p.pricing;
        return s;
    }

    int count(const QString& sql, const hotel::Params& p = {})
    {
        return static_cast<int>(hotel::variantNumber(database().scalar(sql, p)));
    }

    // An empty condition counts the whole table.
    qint64 rows(const QString& table, const QString& where = {}, const hotel::Params& params = {})
    {
        return hotel::test::rowCount(database(), table, where, params);
    }
};
