/*
 * Sets up the data the SPA tests start from and wraps the calls on a bill's path: add lines,
 * recall the head, confirm the discounts, process, settle. prepare() adds its rows on top of the
 * base's, and TearDown() clears the report and hook settings before the base's own runs. bill()
 * returns the number that price() takes, and price() returns the Priced that settle() turns into
 * the input of settleBill, so a test calls them in that order and on the same room.
 */
#pragma once
// The SPA desk's small world: a cashier, the business date, an SPA menu of
// the four groups, a staff member, guests in rooms 305 and 410, and the card
// and company accounts its bills go to.

#include "spa/spa.h"
#include "pos/orderbook.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "reportengine/report.h"
#include "support/builders.h"
#include "support/billwatchedtest.h"
#include "support/testdb.h"

class SpaTest : public hotel::test::BillWatchedTest {
protected:
    SpaTest() : BillWatchedTest(QStringLiteral("SPADESK")) {}
    void prepare() override
    {
        BillWatchedTest::prepare();
        hotel::report::useReportDatabase(&database());
        hotel::report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        hotel::Database& db = database();
        addItem("S01", "Deep Tissue", 600, "SPA", "SPA");
        addItem("M01", "Foot Massage", 500, "SPA", "MASSAGE");
        addItem("F01", "Club Sandwich", 300, "SPA", "FOOD");
        addItem("B01", "Orange Juice", 190, "SPA", "BEVERAGE");
        addItem("G01", "Gym Day", 250, "GYM", "SPA");
        // These rates stand behind the totals the tests expect: service is 10 % of the net, VAT 15
        // % of net plus service, so a net of 1000 gives 100, then 165, and a total of 1265.
        db.exec("UPDATE srt2 SET service = 10, tax = 15");
        db.exec("INSERT INTO tblWaiter(waiterno, Name) VALUES(7, 'RINA')");
        // The ledger decides which pay mode may name an account: CREDIT CARD rows answer to card
        // payments, COMPANY rows to credit. The values are bound, so the apostrophe in one of the
        // names is plain data.
        for (const auto& [no, name, ledger] : std::vector<std::array<const char*, 3>>{
                 {"HA0136", "VISA CITY SPA", "CREDIT CARD"},
                 {"HA0133", "MASTER CITY SPA", "CREDIT CARD"},
                 {"HA0118", "MASTER HA0118", "CREDIT CARD"},
                 {"HA0122", "DINERS SPA", "CREDIT CARD"},
                 {"HA0200", "ACME LTD", "COMPANY"},
                 {"HA0201", "O'BRIEN & CO", "COMPANY"}})
            db.exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES(?, ?, ?, NULL)",
                    {QString::fromLatin1(no), QString::fromLatin1(name), QString::fromLatin1(ledger)});
        inHouse(305);
        inHouse(410, true);
    }
    void TearDown() override
    {
        hotel::report::closePreviews();
        hotel::report::useReportDatabase(nullptr);
        // A hook left behind by a test that ended early would run in a later test's settlement, so
        // all three are emptied here.
        hotel::spa::afterBillDrawnHook() = nullptr;
        hotel::pos::beforeSettlementCommitHook() = nullptr;
        hotel::pos::afterSettlementHeldHook() = nullptr;
        BillWatchedTest::TearDown();
    }

    // The user id is the one the constructor gives the base. The date returns in the receipt
    // numbers, as in SD202403300001, and must stay equal to the tests' kDay.
    hotel::ClerkContext clerk() const
    {
        hotel::ClerkContext c;
        c.businessDate = QDate(2024, 3, 30);
        c.userId = "SPADESK";
        c.shiftId = 1;
        c.workstation = "spa-1";
        return c;
    }

    // A line's edit and cancel as the order window hands them to the order
    // book: the typed quantity, rate, total, staff id and PAX; a line by its
    // id alone.
    using ChangeResult = hotel::pos::LineChange;
    ChangeResult editLine(hotel::Database& db, qint64 lineId, hotel::Money quantity, hotel::Money rate,
                          hotel::Money total, const QString& waiter, int pax)
    {
        hotel::pos::LineEdit e;
        e.lineId = lineId;
        e.quantity = quantity;
        e.rate = rate;
        e.total = total;
        e.waiter = waiter;
        e.person = pax;
        return hotel::pos::editLine(db, hotel::spa::spaDesk(), e, clerk());
    }
    ChangeResult cancelLine(hotel::Database& db, qint64 lineId)
    {
        return hotel::pos::cancelLine(db, hotel::spa::spaDesk(), lineId);
    }

    // The group goes into the column kitchen, by which Ok prints and discounts the item; foodType
    // is stored beside it and may differ, as the gym item shows.
    void addItem(const QString& id, const QString& name, hotel::test::Taka price, const QString& foodType, const QString& group)
    {
        database().exec("INSERT INTO MenuSPA(repid, repname, price, foodtype, kitchen) VALUES(?, ?, ?, ?, ?)",
                        {id, name, price.value.toSql(), foodType, group});
    }

    void inHouse(int room, bool noPost = false)
    {
        hotel::test::addRoom(database(), {.no = room});
        hotel::test::StaySpec s;
        s.room = room;
        hotel::test::addStay(database(), s);
        // The update finds its row by room number, so it has to follow the stay; before it there
        // would be nothing to mark.
        if (noPost)
            database().exec("UPDATE Master SET NoPost = 1 WHERE roomno = ?", {room});
    }

    // The text must be a valid amount, since the parsed result is dereferenced without a test.
    static hotel::Money money(const char* text) { return *hotel::Money::parse(QString::fromLatin1(text)); }

    // Bill 0 asks for a new bill, another number continues that one. The total is worked out here,
    // 1.5 x 600 = 900, and does not follow when a test changes the quantity or rate afterwards.
    hotel::spa::OrderLine line(const QString& code, const char* qty, const char* rate, qint64 bill = 0,
                               const QString& room = "101")
    {
        hotel::spa::OrderLine l;
        l.room = room;
        l.bill = bill;
        l.orderNo = "5";
        l.itemCode = code;
        l.quantity = money(qty);
        l.rate = money(rate);
        l.total = hotel::spa::lineTotal(l.quantity, l.rate);
        l.waiter = "7";
        l.pax = 2;
        l.time = "10:30";
        return l;
    }

    // A bill on room 101: 1.5 hours of Deep Tissue at 10:30 and a juice,
    // unless other lines are given.
    qint64 bill(const std::vector<std::tuple<QString, const char*, const char*>>& lines =
                    {{"S01", "1.5", "600"}, {"B01", "1", "190"}},
                const QString& room = "101")
    {
        // From 0 the first line opens the bill, and the number it returns is carried into the next
        // call. The default lines come to 900 + 190 = 1090.
        qint64 b = 0;
        for (const auto& [code, qty, rate] : lines) {
            const auto r = hotel::spa::addLine(database(), line(code, qty, rate, b, room), clerk());
            EXPECT_EQ(r.kind, hotel::spa::LineResult::Added) << qPrintable(code);
            b = r.bill;
        }
        return b;
    }

    hotel::spa::BillHead head(qint64 b, const QString& room = "101")
    {
        const hotel::spa::Recall r = hotel::spa::recallBill(database(), room);
        EXPECT_TRUE(r.found);
        EXPECT_EQ(r.head.bill, b);
        return r.head;
    }

    // Ok and Process at srt2's rates: what the bill tab holds before the pay mode.
    struct Priced {
        hotel::spa::BillHead head;
        hotel::spa::Pricing pricing;
        hotel::spa::Processed processed;
    };
    // Process takes the rates and the pricing that Ok returned; without that pricing it answers
    // NotRebuilt, so the two calls cannot change places.
    Priced price(qint64 b, hotel::spa::Discounts d = {}, const QString& room = "101")
    {
        Priced p;
        p.head = head(b, room);
        p.pricing = hotel::spa::confirmDiscounts(database(), p.head, d, clerk());
        EXPECT_EQ(p.pricing.bill, b);
        hotel::spa::ProcessInput in;
        in.head = p.head;
        in.discounts = d;
        in.servicePct = p.pricing.servicePct;
        in.vatPct = p.pricing.vatPct;
        in.pricing = p.pricing;
        p.processed = hotel::spa::processBill(database(), in, clerk());
        EXPECT_EQ(p.processed.kind, hotel::spa::Processed::Done);
        return p;
    }

    hotel::spa::SettleInput settle(const Priced& p, const QString& mode, const QString& chargeTo = {})
    {
        hotel::spa::SettleInput s;
        s.head = p.head;
        s.payMode = mode;
        s.chargeTo = chargeTo;
        // The whole grand total is offered. A test of a part payment lowers the amount on the
        // returned input.
        s.amount = p.processed.state.BillGrandTotal;
        s.discountAmount = p.processed.discountAmount;
        s.tips = p.pricing.discounts.tips;
        s.priceText = p.processed.state.BillNet.toString();
        s.netText = p.processed.state.BillGrandTotal.toString();
        s.amountText = s.netText;
        s.kotList = p.processed.kotList;
        s.state = p.processed.state;
        return s;
    }

    qint64 count(const QString& sql, const hotel::Params& p = {})
    {
        return qRound64(hotel::variantNumber(database().scalar(sql, p)));
    }
};
