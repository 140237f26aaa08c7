// A bill received in part is never taken below what it received, at every
// desk that receives bills in parts (the SPA, the gift shop, the laundry):
// an edit down, a cancel and a re-price that would are refused with nothing
// written and the rest still receivable; an edit up, and a line added, are
// taken and the new rest received. Each desk is driven through its own
// logic (its line save, its Ok and Process, its settlement) and the one
// order book.

#include "core/globals.h"
#include "core/helpers.h"
#include "giftshop/giftshop.h"
#include "laundry/laundry.h"
#include "laundry/laundrydesk.h"
#include "laundry/settlement.h"
#include "outlets/outlet.h"
#include "pos/billguard.h"
#include "pos/orderbook.h"
#include "pos/orderdesk.h"
#include "pos/settlement.h"
#include "pos/settlementsteps.h"
#include "spa/spa.h"
#include "spa/spadesk.h"
#include "support/builders.h"
#include "support/billwatchedtest.h"
#include "support/deskbills.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace hotel;
using pos::LineChange;
using pos::SettlementResult;

namespace {

Money tk(qint64 t) { return Money::fromTaka(t); }

ClerkContext clerk()
{
    return test::cashierOn(QDate(2024, 3, 30));
}

// One desk as the test drives it: its world, a bill of two lines, its
// pricing (Ok and Process) at a discount, a cash part received, and a
// line's edit to a quantity through the order book.
class Driver {
public:
    virtual ~Driver() = default;
    virtual const pos::Desk& desk() const = 0;
    virtual void world(Database& db) = 0;
    virtual qint64 open(Database& db) = 0;
    virtual void addLine(Database& db, qint64 bill) = 0;
    // Priced and processed; false: Process refused it (nothing kept here).
    virtual bool price(Database& db, qint64 bill, Money discountPct) = 0;
    virtual Money total() const = 0;
    virtual SettlementResult receive(Database& db, qint64 bill, Money amount) = 0;
    // The amount received as a company credit on "ACME LTD".
    virtual SettlementResult onAccount(Database& db, qint64 bill, Money amount) = 0;
    // The amount charged to `room` by the desk's room transfer.
    virtual SettlementResult toRoom(Database& db, qint64 bill, Money amount, const QString& room) = 0;
    virtual pos::LineEdit edit(qint64 lineId, Money quantity) const
    {
        pos::LineEdit e;
        e.lineId = lineId;
        e.quantity = quantity;
        e.person = 7;
        return e;
    }
    // The desk's own paths that write a priced bill beyond the order book's
    // and its Ok and Process, each handed to `run` under its name.
    using Run = std::function<void(const char*, const std::function<void()>&)>;
    virtual void otherPaths(Database&, qint64, const Run&) {}
};

class SpaDriver : public Driver {
    spa::BillHead head;
    spa::Processed processed;

    spa::OrderLine line(const QString& code, Money qty, Money rate, qint64 bill) const
    {
        spa::OrderLine l;
        l.room = "101";
        l.bill = bill;
        l.orderNo = "5";
        l.itemCode = code;
        l.quantity = qty;
        l.rate = rate;
        l.total = spa::lineTotal(qty, rate);
        l.waiter = "7";
        l.pax = 2;
        l.time = "10:30";
        return l;
    }

public:
    const pos::Desk& desk() const override { return spa::spaDesk(); }
    void world(Database& db) override
    {
        db.exec("INSERT INTO MenuSPA(repid, repname, price, foodtype, kitchen) VALUES('S01', 'Deep Tissue', 600, 'SPA', 'SPA')");
        db.exec("INSERT INTO MenuSPA(repid, repname, price, foodtype, kitchen) VALUES('M01', 'Foot Massage', 400, 'SPA', "
                "'MASSAGE')");
        db.exec("INSERT INTO MenuSPA(repid, repname, price, foodtype, kitchen) VALUES('B01', 'Juice', 190, 'SPA', 'BEVERAGE')");
        db.exec("UPDATE srt2 SET service = 10, tax = 15");
    }
    qint64 open(Database& db) override
    {
        const spa::LineResult a = spa::addLine(db, line("S01", tk(1), tk(600), 0), clerk());
        EXPECT_EQ(a.kind, spa::LineResult::Added);
        EXPECT_EQ(spa::addLine(db, line("M01", tk(1), tk(400), a.bill), clerk()).kind, spa::LineResult::Added);
        return a.bill;
    }
    void addLine(Database& db, qint64 bill) override
    {
        EXPECT_EQ(spa::addLine(db, line("B01", tk(1), tk(190), bill), clerk()).kind, spa::LineResult::Added);
    }
    bool price(Database& db, qint64 bill, Money pct) override
    {
        const spa::Recall r = spa::recallBill(db, "101");
        EXPECT_EQ(r.head.bill, bill);
        spa::Discounts d;
        d.spa = pct;
        d.massage = pct;
        d.beverage = pct;
        const spa::Pricing pricing = spa::confirmDiscounts(db, r.head, d, clerk());
        spa::ProcessInput in;
        in.head = r.head;
        in.discounts = d;
        in.servicePct = pricing.servicePct;
        in.vatPct = pricing.vatPct;
        in.pricing = pricing;
        const spa::Processed p = spa::processBill(db, in, clerk());
        if (p.kind == spa::Processed::BelowReceived)
            return false;
        EXPECT_EQ(p.kind, spa::Processed::Done);
        head = r.head;
        processed = p;
        return true;
    }
    Money total() const override { return processed.state.BillGrandTotal; }
    SettlementResult receive(Database& db, qint64, Money amount) override
    {
        spa::SettleInput s;
        s.head = head;
        s.payMode = "Cash";
        s.amount = amount;
        s.discountAmount = processed.discountAmount;
        s.kotList = processed.kotList;
        s.state = processed.state;
        return spa::settleBill(db, s, clerk());
    }
    SettlementResult onAccount(Database& db, qint64, Money amount) override
    {
        spa::SettleInput s;
        s.head = head;
        s.payMode = "Credit";
        s.chargeTo = "ACME LTD";
        s.amount = amount;
        s.discountAmount = processed.discountAmount;
        s.kotList = processed.kotList;
        s.state = processed.state;
        return spa::settleBill(db, s, clerk());
    }
    SettlementResult toRoom(Database& db, qint64, Money amount, const QString& room) override
    {
        spa::SettleInput s;
        s.head = head;
        s.payMode = "Room Transfer";
        s.chargeTo = room;
        s.amount = amount;
        s.discountAmount = processed.discountAmount;
        s.kotList = processed.kotList;
        s.state = processed.state;
        return spa::settleBill(db, s, clerk());
    }
    pos::LineEdit edit(qint64 lineId, Money quantity) const override
    {
        // The SPA's edit takes the typed rate and total with the quantity.
        pos::LineEdit e = Driver::edit(lineId, quantity);
        e.rate = tk(600);
        e.total = spa::lineTotal(quantity, tk(600));
        e.waiter = "7";
        e.person = 2;
        return e;
    }
};

class GiftShopDriver : public Driver {
    giftshop::RecalledBill recalled;
    giftshop::Pricing pricing;

    giftshop::LineResult line(const QString& code, qint64 bill, Database& db)
    {
        giftshop::OrderLine l;
        l.table = "W1";
        l.bill = bill;
        l.orderNo = "1";
        l.itemCode = code;
        l.quantity = tk(1);
        l.staffId = 7;
        l.waiter = "GIFT SHOP";
        l.serviceType = "OTHERS";
        return giftshop::addLine(db, l, clerk());
    }

public:
    const pos::Desk& desk() const override { return giftshop::giftShopDesk(); }
    void world(Database& db) override
    {
        for (const auto& [id, name, price] : {std::tuple{"GS001", "Brass Boat", 600}, std::tuple{"GS002", "Silk Scarf", 400},
                                              std::tuple{"GS003", "Key Ring", 190}})
            db.exec("INSERT INTO Menu(repid, repname, price, itemcost, kitchen, foodtype) VALUES(?, ?, ?, 0, 'Others', "
                    "'GIFT SHOP')",
                    {QString::fromLatin1(id), QString::fromLatin1(name), price});
        db.exec("UPDATE srt2 SET service = 5, tax = 15");
        db.exec("INSERT INTO tblWaiter(waiterno, Name) VALUES(7, 'RINA')");
    }
    qint64 open(Database& db) override
    {
        const giftshop::LineResult a = line("GS001", 0, db);
        EXPECT_EQ(a.kind, giftshop::LineResult::Added);
        EXPECT_EQ(line("GS002", a.bill, db).kind, giftshop::LineResult::Added);
        return a.bill;
    }
    void addLine(Database& db, qint64 bill) override { EXPECT_EQ(line("GS003", bill, db).kind, giftshop::LineResult::Added); }
    bool price(Database& db, qint64 bill, Money pct) override
    {
        const giftshop::RecalledBill r = giftshop::recallBill(db, "W1");
        EXPECT_EQ(r.head.bill, bill);
        giftshop::ProcessInput in;
        in.head = r.head;
        in.servicePct = r.servicePct;
        in.vatPct = r.vatPct;
        in.discountText = pct.toString();
        giftshop::Pricing p = pricing;
        const giftshop::OkResult k = giftshop::processBill(db, in, pct, Money(), p, clerk());
        if (k == giftshop::OkResult::BelowReceived)
            return false;
        EXPECT_EQ(k, giftshop::OkResult::Done);
        recalled = r;
        pricing = p;
        return true;
    }
    Money total() const override { return pricing.total; }
    void otherPaths(Database& db, qint64, const Run& run) override
    {
        run("Ok", [&] {
            giftshop::Pricing p = pricing;
            EXPECT_EQ(giftshop::okBill(db, recalled.head, Money(), Money(), p, clerk()), giftshop::OkResult::Done);
        });
    }
    SettlementResult receive(Database& db, qint64, Money amount) override { return settle(db, amount, "Cash", {}); }
    SettlementResult onAccount(Database& db, qint64, Money amount) override
    {
        return settle(db, amount, "Credit", "ACME LTD");
    }
    SettlementResult toRoom(Database& db, qint64, Money amount, const QString& room) override
    {
        return settle(db, amount, "Room Transfer", room);
    }
    SettlementResult settle(Database& db, Money amount, const QString& payMode, const QString& chargeTo)
    {
        giftshop::Settlement s;
        const giftshop::BillHead& h = recalled.head;
        s.bill = h.bill;
        s.payMode = payMode;
        s.chargeTo = chargeTo;
        s.table = h.table;
        s.roomNo = h.room;
        s.date = h.date;
        s.waiter = h.waiter;
        s.kotNo = h.kotNo;
        s.serviceType = h.orderType;
        s.amount = amount;
        s.discountAmount = pricing.state.BillDiscount;
        s.foodPct = pricing.foodPct;
        s.pricing = pricing;
        return giftshop::settleBill(db, s, clerk());
    }
};

class LaundryDriver : public Driver {
    laundry::Pricing pricing;

    laundry::OrderLine line(const QString& code, qint64 bill) const
    {
        laundry::OrderLine l;
        l.room = "101";
        l.bill = bill;
        l.orderNo = "7";
        l.itemCode = code;
        l.quantity = tk(1);
        l.waiter = "LAUNDRY";
        l.staffId = 12;
        l.serviceKind = "LAUNDRY";
        return l;
    }
    laundry::HeaderInput header(qint64 bill) const
    {
        laundry::HeaderInput h;
        h.bill = bill;
        h.date = QDate(2024, 3, 30);
        h.room = "101";
        h.waiter = "LAUNDRY";
        h.serviceKind = "LAUNDRY";
        return h;
    }

public:
    const pos::Desk& desk() const override { return laundry::laundryDesk(); }
    void world(Database& db) override
    {
        for (const auto& [id, name, price] : {std::tuple{"LG001", "Suit", 600}, std::tuple{"LL001", "Saree", 400},
                                              std::tuple{"LG002", "Trouser", 190}})
            db.exec("INSERT INTO Menu_HK(repid, repname, price, itemcost, kitchen, foodtype, serType) "
                    "VALUES(?, ?, ?, 0, 'GENTS', 'LAUNDRY', 'LAUNDRY')",
                    {QString::fromLatin1(id), QString::fromLatin1(name), price});
        db.exec("UPDATE srt2 SET service = 10, tax = 15");
        db.exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0200', 'ACME LTD', 'COMPANY', NULL)");
        test::addRoom(db, {.no = 101});
        test::StaySpec s;
        s.room = 101;
        test::addStay(db, s);
    }
    qint64 open(Database& db) override
    {
        const laundry::LineResult a = laundry::addLine(db, line("LG001", 0), clerk());
        EXPECT_EQ(a.kind, laundry::LineResult::Added);
        EXPECT_EQ(laundry::addLine(db, line("LL001", a.bill), clerk()).kind, laundry::LineResult::Added);
        return a.bill;
    }
    void addLine(Database& db, qint64 bill) override
    {
        EXPECT_EQ(laundry::addLine(db, line("LG002", bill), clerk()).kind, laundry::LineResult::Added);
    }
    bool price(Database& db, qint64 bill, Money pct) override
    {
        laundry::Pricing p = pricing;
        p.state.SerPercent = tk(10);
        p.state.VatPercent = tk(15);
        EXPECT_TRUE(laundry::saveDiscount(db, bill, pct, Money(), p));
        const laundry::Processed r = laundry::processWithDiscount(db, bill, pct, Money(), p,
                                                                  [&](laundry::Pricing& q) {
                                                                      laundry::computeTotals(q, false);
                                                                      return header(bill);
                                                                  },
                                                                  clerk());
        if (r.kind != laundry::Processed::Done)
            return false;
        pricing = p;
        return true;
    }
    Money total() const override { return pricing.state.BillGrandTotal; }
    void otherPaths(Database& db, qint64 bill, const Run& run) override
    {
        run("Express", [&] {
            laundry::Pricing p = pricing;
            p.state.BillGrandTotal = total() + tk(100);
            EXPECT_TRUE(laundry::expressBill(db, header(bill), p, clerk()));
        });
    }
    SettlementResult receive(Database& db, qint64 bill, Money amount) override
    {
        // The laundry takes no cash: its parts go on account.
        laundry::Settlement s;
        s.bill = bill;
        s.payMode = "Credit";
        s.chargeTo = "ACME LTD";
        s.table = "101";
        s.date = QDate(2024, 3, 30);
        s.waiter = "LAUNDRY";
        s.serviceKind = "LAUNDRY";
        s.amount = amount;
        s.foodPct = pricing.foodPct;
        s.pricing = pricing;
        return laundry::settleBill(db, s, clerk());
    }
    SettlementResult onAccount(Database& db, qint64 bill, Money amount) override { return receive(db, bill, amount); }
    SettlementResult toRoom(Database& db, qint64 bill, Money amount, const QString& room) override
    {
        laundry::Settlement s;
        s.bill = bill;
        s.payMode = "Room Transfer";
        s.chargeTo = room;
        s.table = "101";
        s.date = QDate(2024, 3, 30);
        s.waiter = "LAUNDRY";
        s.serviceKind = "LAUNDRY";
        s.amount = amount;
        s.foodPct = pricing.foodPct;
        s.pricing = pricing;
        return laundry::settleBill(db, s, clerk());
    }
    pos::LineEdit edit(qint64 lineId, Money quantity) const override
    {
        pos::LineEdit e = Driver::edit(lineId, quantity);
        e.person = 12;
        e.totalOf = laundry::lineTotal;
        return e;
    }
};

std::unique_ptr<Driver> driverOf(const std::string& desk)
{
    if (desk == "spa")
        return std::make_unique<SpaDriver>();
    if (desk == "giftshop")
        return std::make_unique<GiftShopDriver>();
    return std::make_unique<LaundryDriver>();
}

class ReceivedInPart : public test::BillWatchedTest, public ::testing::WithParamInterface<std::string> {
protected:
    void TearDown() override
    {
        BillWatchedTest::TearDown();
    }
    std::unique_ptr<Driver> d = driverOf(GetParam());

    void prepare() override
    {
        BillWatchedTest::prepare();
        d->world(database());
    }

    const QString& lines() const { return d->desk().orders.linesTable; }
    QVector<qint64> lineIds(qint64 bill)
    {
        const RecordSet rs = database().query(
            QStringLiteral("SELECT LineId FROM %1 WHERE kotno = ? AND cancel = 'N' ORDER BY LineId").arg(lines()), {bill});
        QVector<qint64> ids;
        for (int i = 0; i < rs.rowCount(); ++i)
            ids << qRound64(variantNumber(rs.at(i, "LineId")));
        return ids;
    }
    // Everything a change or a re-price of the bill could write.
    QString written(qint64 bill)
    {
        Database& db = database();
        const RecordSet l = db.query(QStringLiteral("SELECT COUNT(*) AS n, COALESCE(SUM(quentity), 0) AS q, "
                                                    "COALESCE(SUM(totalprice), 0) AS t FROM %1 WHERE kotno = ? AND cancel = 'N'")
                                         .arg(lines()),
                                     {bill});
        const RecordSet h = db.query(
            QStringLiteral("SELECT ttotal, gtotal, drate FROM %1 WHERE kotno = ?").arg(d->desk().bills.headerTable), {bill});
        const RecordSet s = db.query(QStringLiteral("SELECT COUNT(*) AS n, COALESCE(SUM(amount), 0) AS a FROM %1 WHERE kotno = ?")
                                         .arg(d->desk().bills.settledTable),
                                     {bill});
        return QStringLiteral("lines %1 qty %2 total %3 | header %4 %5 %6 | settled %7 of %8")
            .arg(l.integer("n"))
            .arg(l.money("q").toString(), l.money("t").toString(), h.money("ttotal").toString(),
                 h.money("gtotal").toString(), h.money("drate").toString())
            .arg(s.integer("n"))
            .arg(s.money("a").toString());
    }
    // A cancel refused as below what was received, or (the SPA) because a
    // printed line stays on its bill whatever was received.
    bool cancelRefused(LineChange c) const
    {
        return c == LineChange::BelowReceived || (required(d->desk().book).printedLinesStay && c == LineChange::Printed);
    }
    Money received(qint64 bill)
    {
        return database().scalarMoney(
            QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM %1 WHERE kotno = ?").arg(d->desk().bills.settledTable), {bill});
    }
    // A bill of two lines (600 and 400) priced, and a part of it received.
    qint64 partReceived(Money part)
    {
        const qint64 bill = d->open(database());
        EXPECT_TRUE(d->price(database(), bill, Money()));
        const SettlementResult r = d->receive(database(), bill, part);
        EXPECT_EQ(r.kind, SettlementResult::Settled);
        EXPECT_FALSE(r.closed);
        return bill;
    }
    // The rest received closes the bill.
    void restReceived(qint64 bill)
    {
        const Money rest = d->total() - received(bill);
        ASSERT_GT(rest, Money());
        const SettlementResult r = d->receive(database(), bill, rest);
        EXPECT_EQ(r.kind, SettlementResult::Settled);
        EXPECT_TRUE(r.closed);
        EXPECT_EQ(received(bill), d->total());
    }
};

// A room in house without the routing of its food charges takes no bill:
// nothing says whether its line goes on the guest's bill or the company's.
// Nothing is written; with the routing row back the same bill goes to it.
TEST_P(ReceivedInPart, ARoomWithoutItsFoodRoutingTakesNoBillAndNothingIsWritten)
{
    test::addRoom(database(), {.no = 109});
    test::StaySpec stay;
    stay.room = 109;
    test::addStay(database(), stay);
    database().exec("DELETE FROM Cto1 WHERE ROOMNO = 109 AND SERNAME = 'FOOD'");
    const qint64 bill = d->open(database());
    ASSERT_TRUE(d->price(database(), bill, Money()));
    const QString before = written(bill);
    EXPECT_EQ(d->toRoom(database(), bill, d->total(), "109").kind, SettlementResult::NoRouting);
    EXPECT_EQ(written(bill), before);
    EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM s1 WHERE roomno = 109").toInt(), 0);
    database().exec("INSERT INTO Cto1(SERNAME, cto, ROOMNO) VALUES('FOOD', 0, 109)");
    EXPECT_EQ(d->toRoom(database(), bill, d->total(), "109").kind, SettlementResult::Settled);
    EXPECT_GT(database().scalar("SELECT COUNT(*) FROM s1 WHERE roomno = 109").toInt(), 0);
}

TEST_P(ReceivedInPart, AChangeBelowWhatWasReceivedIsRefusedWithNothingWrittenAndTheRestIsStillReceived)
{
    const qint64 bill = partReceived(tk(900));
    const Money priced = d->total();
    ASSERT_GT(priced, tk(900));
    const QVector<qint64> ids = lineIds(bill);
    ASSERT_EQ(ids.size(), 2);
    const QString before = written(bill);

    struct Case {
        const char* change;
        std::function<bool()> refused;
    };
    Database& db = database();
    const Case cases[] = {
        {"line 1 edited down to a tenth",
         [&] { return pos::editLine(db, d->desk(), d->edit(ids[0], *Money::parse("0.1")), clerk()) == LineChange::BelowReceived; }},
        {"line 2 cancelled", [&] { return cancelRefused(pos::cancelLine(db, d->desk(), ids[1])); }},
        {"line 2 cancelled within its bill", [&] { return cancelRefused(pos::cancelLine(db, d->desk(), ids[1], bill)); }},
        {"re-priced at 90 % off", [&] { return !d->price(db, bill, tk(90)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        EXPECT_TRUE(c.refused());
        EXPECT_EQ(written(bill), before);
    }
    EXPECT_EQ(d->total(), priced);
    restReceived(bill);
}

TEST_P(ReceivedInPart, AChangeThatKeepsTheBillAtOrAboveWhatWasReceivedIsTakenAndTheNewRestReceived)
{
    Database& db = database();
    // An edit up, re-priced: the rest grows by the line's share.
    {
        const qint64 bill = partReceived(tk(900));
        const Money before = d->total();
        const LineChange c = pos::editLine(db, d->desk(), d->edit(lineIds(bill)[0], tk(2)), clerk());
        EXPECT_TRUE(c == LineChange::Done || c == LineChange::DonePrinted);
        ASSERT_TRUE(d->price(db, bill, Money()));
        EXPECT_GT(d->total(), before);
        restReceived(bill);
    }
    // A line added after the part, then the first line edited down: the
    // bill stays above what was received.
    {
        const qint64 bill = partReceived(tk(300));
        d->addLine(db, bill);
        ASSERT_TRUE(d->price(db, bill, Money()));
        const QVector<qint64> ids = lineIds(bill);
        ASSERT_EQ(ids.size(), 3);
        const LineChange c = pos::editLine(db, d->desk(), d->edit(ids[0], *Money::parse("0.5")), clerk());
        EXPECT_TRUE(c == LineChange::Done || c == LineChange::DonePrinted);
        ASSERT_TRUE(d->price(db, bill, Money()));
        EXPECT_GE(d->total(), tk(300));
        restReceived(bill);
    }
}

// Fault: an edit that brought the bill down to exactly what was received
// was taken, Process priced it there and its lines stayed open for good (a
// receipt of 0 is refused, one of 0.01 is above what is due), holding the
// day close. The Process that prices a bill at exactly what it received
// now settles it: its lines are closed with it.
TEST_P(ReceivedInPart, ABillBroughtDownToExactlyWhatWasReceivedIsSettledByItsProcess)
{
    Database& db = database();
    const Money half = *Money::parse("0.5");
    const qint64 bill = d->open(db);
    ASSERT_TRUE(d->price(db, bill, Money()));
    const QVector<qint64> ids = lineIds(bill);
    // What the bill comes to with its first line at half: the part received.
    LineChange c = pos::editLine(db, d->desk(), d->edit(ids[0], half), clerk());
    ASSERT_TRUE(c == LineChange::Done || c == LineChange::DonePrinted);
    ASSERT_TRUE(d->price(db, bill, Money()));
    const Money landing = d->total();
    c = pos::editLine(db, d->desk(), d->edit(ids[0], tk(1)), clerk());
    ASSERT_TRUE(c == LineChange::Done || c == LineChange::DonePrinted);
    ASSERT_TRUE(d->price(db, bill, Money()));
    ASSERT_GT(d->total(), landing);
    const SettlementResult part = d->receive(db, bill, landing);
    ASSERT_EQ(part.kind, SettlementResult::Settled);
    EXPECT_FALSE(part.closed);
    // The edit lands on what was received; Process prices it there and
    // the bill is received in full.
    c = pos::editLine(db, d->desk(), d->edit(ids[0], half), clerk());
    ASSERT_TRUE(c == LineChange::Done || c == LineChange::DonePrinted);
    ASSERT_TRUE(d->price(db, bill, Money()));
    EXPECT_EQ(d->total(), landing);
    EXPECT_EQ(received(bill), landing);
    EXPECT_EQ(db.scalarMoney(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND cancel = 'N' "
                                            "AND (paid = 'N' OR closer = 'N')")
                                 .arg(lines()),
                             {bill}),
              Money());
    // Nothing more is taken on it.
    EXPECT_EQ(pos::editLine(db, d->desk(), d->edit(ids[0], tk(1)), clerk()), LineChange::Settled);
}

// Every path of the desk that writes a bill's lines or header (a line
// continuing the bill, its edit and cancel, Ok and Process, the gift
// shop's Ok alone, the laundry's Express, the whole order's cancel) passes the
// guard of the bill it writes before its first write: the fixture's watch
// (support/billwatch.h) fails a write to one of the bill's tables that names
// no bill, or a bill its guard does not hold. And once the bill is received
// in full, none of them writes it.
TEST_P(ReceivedInPart, EveryPathWritesTheBillOnlyAfterItsGuardAndNoneWritesItOnceReceived)
{
    Database& db = database();
    const pos::Desk& desk = d->desk();
    const qint64 bill = d->open(db);
    auto run = [&](const char* name, const std::function<void()>& f) {
        billWrites.path(QString::fromLatin1(name));
        f();
        EXPECT_TRUE(billWrites.heard()) << name;
    };
    run("line save", [&] { d->addLine(db, bill); });
    const QVector<qint64> ids = lineIds(bill);
    ASSERT_EQ(ids.size(), 3);
    run("line edit", [&] {
        const LineChange c = pos::editLine(db, desk, d->edit(ids[0], tk(2)), clerk());
        EXPECT_TRUE(c == LineChange::Done || c == LineChange::DonePrinted);
    });
    run("line cancel", [&] { EXPECT_EQ(pos::cancelLine(db, desk, ids[2]), LineChange::Done); });
    run("Ok and Process", [&] { EXPECT_TRUE(d->price(db, bill, Money())); });
    d->otherPaths(db, bill, [&](const char* name, const std::function<void()>& f) { run(name, f); });
    run("order cancel", [&] { EXPECT_EQ(pos::cancelOrder(db, desk, bill, {}, clerk()), pos::OrderCancel::Done); });
    EXPECT_EQ(billWrites.faults().join(QLatin1Char('\n')).toStdString(), "");

    // Received in full: settled, and nothing writes it again.
    const qint64 full = d->open(db);
    ASSERT_TRUE(d->price(db, full, Money()));
    ASSERT_EQ(d->receive(db, full, d->total()).kind, SettlementResult::Settled);
    const QVector<qint64> settled = lineIds(full);
    ASSERT_EQ(settled.size(), 2);
    const QString before = written(full);
    EXPECT_EQ(pos::editLine(db, desk, d->edit(settled[0], tk(1)), clerk()), LineChange::Settled);
    EXPECT_EQ(pos::cancelLine(db, desk, settled[1]), LineChange::Settled);
    EXPECT_EQ(pos::cancelOrder(db, desk, full, {}, clerk()), pos::OrderCancel::Settled);
    pos::LineToSave more;
    more.bill = full;
    more.table = QStringLiteral("101");
    more.itemCode = QStringLiteral("X");
    more.values.set("quentity", tk(1)).set("unitprice", tk(1)).set("totalprice", tk(1));
    EXPECT_EQ(pos::saveLine(db, desk, more, clerk()).kind, pos::LineSaved::BillClosed);
    EXPECT_EQ(written(full), before);
}

const std::vector<std::string> kDesksInParts = {"spa", "giftshop", "laundry"};

INSTANTIATE_TEST_SUITE_P(Desks, ReceivedInPart, ::testing::ValuesIn(kDesksInParts),
                         [](const auto& info) { return info.param; });

// A bill received as a company credit writes one city row on the company,
// read whole: each desk names the columns its own settlement names, and a
// column it leaves out keeps its default, NULL, told apart from the empty
// text. The SPA's and the gift shop's company rows name neither particulars
// nor a ledger type; the laundry's name both.
using CompanyCreditRow = ReceivedInPart;

TEST_P(CompanyCreditRow, NamesTheDesksOwnColumnsAndLeavesTheOthersNull)
{
    struct Want {
        const char* desk;
        const char* ref;  // the guest room the bill's lines carry: none on these bills
        QVariant particular, ledgerType;
    };
    const Want wants[] = {
        {"spa", "0", QVariant(), QVariant()},
        {"giftshop", "0", QVariant(), QVariant()},
        {"laundry", "0", QStringLiteral("From Laundry Module"), QStringLiteral("Company Credit")},
    };
    const Want* want = nullptr;
    for (const Want& w : wants)
        if (GetParam() == w.desk)
            want = &w;
    ASSERT_NE(want, nullptr);
    Database& db = database();
    if (db.scalarMoney("SELECT COUNT(*) FROM ca_list WHERE CA_NO = 'HA0200'") == Money())
        db.exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER) VALUES('HA0200', 'ACME LTD', 'COMPANY')");
    const qint64 bill = d->open(db);
    ASSERT_TRUE(d->price(db, bill, Money()));
    const SettlementResult r = d->onAccount(db, bill, d->total());
    ASSERT_EQ(r.kind, SettlementResult::Settled);
    const RecordSet rs = db.query("SELECT AC_NO, AC_NAME, REF, BILL_NO, BY, DR, DATE, TYPE, PERTICULAR, LedgerType, Card "
                                  "FROM city WHERE BILL_NO = ?",
                                  {QString::number(bill)});
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text("AC_NO"), "HA0200");
    EXPECT_EQ(rs.text("AC_NAME"), "ACME LTD");
    EXPECT_EQ(rs.text("REF"), QString::fromLatin1(want->ref));
    EXPECT_EQ(rs.text("BY"), "CHARGE");
    EXPECT_EQ(rs.money("DR"), d->total());
    EXPECT_EQ(rs.date("DATE"), QDate(2024, 3, 30));
    EXPECT_EQ(rs.text("TYPE"), "FOOD");
    for (const auto& [column, wanted] : {std::pair{"PERTICULAR", want->particular}, std::pair{"LedgerType", want->ledgerType},
                                         std::pair{"Card", QVariant()}}) {
        SCOPED_TRACE(column);
        const QVariant stored = rs.value(QString::fromLatin1(column));
        EXPECT_EQ(stored.isNull(), wanted.isNull()) << "stored \"" << stored.toString().toStdString() << '"';
        if (!wanted.isNull()) {
            EXPECT_EQ(stored.toString(), wanted.toString());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Desks, CompanyCreditRow, ::testing::ValuesIn(kDesksInParts),
                         [](const auto& info) { return info.param; });

// Every desk registered at start-up is a column of the guard's tests: an
// outlet's (tests/outlets/test_billguard.cpp, columns read from the outlets'
// descriptions) or one of this file's drivers. A desk added without its
// column fails here.
using GuardColumns = test::DbTest;

TEST_F(GuardColumns, EveryRegisteredDeskIsAColumnOfTheGuardsTests)
{
    QStringList covered;
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        covered << o.id.key;
    for (const std::string& name : kDesksInParts)
        covered << driverOf(name)->desk().id.key;
    const QStringList registered = pos::registeredDeskKeys();
    EXPECT_GE(registered.size(), 8);
    for (const QString& key : registered)
        EXPECT_TRUE(covered.contains(key)) << key.toStdString();
    // And every desk described is registered: a desk that never registers
    // is watched by nothing (its bill tables unknown to the watch).
    for (const QString& key : covered)
        EXPECT_TRUE(registered.contains(key)) << key.toStdString() << " is described but never registered";
}

// The watch itself: a write by line id alone, a write to a bill the guard
// does not hold, and the guard holding a desk that is not registered, each
// fail; a write to the bill held, and a new bill's first line, pass.
TEST_F(GuardColumns, TheWatchRefusesAWriteToABillItsGuardDoesNotHold)
{
    const pos::Desk& desk = spa::spaDesk();
    const QString t = desk.orders.linesTable;
    test::BillWriteWatch w;
    w.start(database());
    auto faultsAfter = [&](const std::function<void()>& f) {
        w.path(QStringLiteral("p"));
        const qsizetype before = w.faults().size();
        Transaction tx(database());  // the program's writes go inside one; rolled back unused
        f();
        return w.faults().size() - before;
    };
    const QString insert = QStringLiteral("INSERT INTO %1 (kotno, staffno, LineId) VALUES (?, ?, ?)").arg(t);
    EXPECT_EQ(faultsAfter([&] { w.hear(insert, {900001, desk.orders.staffNo, 1}); }), 0);
    EXPECT_EQ(faultsAfter([&] {
        w.hear(QStringLiteral("UPDATE %1 SET cancel = 'N' WHERE LineId IN (?)").arg(t), {1});
    }), 1);
    EXPECT_EQ(faultsAfter([&] {
        w.hear(QStringLiteral("UPDATE %1 SET cancel = 'N' WHERE kotno = ?").arg(t), {900001});
    }), 1);
    EXPECT_EQ(faultsAfter([&] {
        pos::billGuardHeardHook()(desk, 900001);
        w.hear(QStringLiteral("UPDATE %1 SET cancel = 'N' WHERE kotno = ?").arg(t), {900001});
    }), 0);
    pos::Desk unregistered = desk;
    unregistered.id.key = QStringLiteral("ninth");
    EXPECT_EQ(faultsAfter([&] { pos::billGuardHeardHook()(unregistered, 900001); }), 1);
    // The faults were the test's to count: the watch reports none itself.
    w.takeFaults();
    w.stop();

    // Where the watch reads a write's bill.
    const struct {
        const char* sql;
        Params params;
        QVector<QVariant> bills;
        bool unbound;
    } cases[] = {
        {"UPDATE s SET a = ? WHERE kotno = ? AND LineId IN (?, ?)", {1, 7, 2, 3}, {7}, false},
        {"UPDATE s SET kotno = ?, tableno = ? WHERE kotno = ? AND staffno = ?", {8, 0, 7, 1}, {8, 7}, false},
        {"DELETE FROM s WHERE kotno IN (?, ?)", {4, 5}, {4, 5}, false},
        {"INSERT INTO s (a, kotno, b) VALUES (?, ?, ?), (?, ?, ?)", {1, 9, 2, 1, 10, 2}, {9, 10}, false},
        {"INSERT INTO s(kotno, a) VALUES(?, 0) ON CONFLICT (kotno) DO UPDATE SET a = excluded.a", {11}, {11}, false},
        {"INSERT INTO s (b, kotno) VALUES (COALESCE(?, 0), ?)", {1, 13}, {13}, false},
        {"INSERT INTO s(kotno, a) SELECT ?, COALESCE(m.x, ?) FROM m WHERE m.id = ?", {7, 0, 1}, {7}, false},
        {"INSERT INTO s(a, kotno) SELECT a, kotno FROM s WHERE kotno = ?", {8}, {8}, false},
        {"UPDATE s SET a = 1 WHERE kotno = 12", {}, {}, true},
        {"UPDATE s SET a = ? WHERE LineId = ?", {1, 2}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const auto n = test::BillWriteWatch::billsNamed(QString::fromLatin1(c.sql), c.params);
        EXPECT_EQ(n.bills, c.bills);
        EXPECT_EQ(n.unbound, c.unbound);
    }
}

// The laundry's Express re-prices the bill with its surcharge: refused with
// nothing written where the bill would come below what was received, taken
// above it. And the desk's line total is handed the quantity, then the rate.
using LaundryBill = ReceivedInPart;

TEST_P(LaundryBill, ExpressBelowWhatWasReceivedIsRefusedWithNothingWritten)
{
    Database& db = database();
    const qint64 bill = partReceived(tk(900));
    const QString before = written(bill);
    laundry::HeaderInput h;
    h.bill = bill;
    h.date = QDate(2024, 3, 30);
    h.room = "101";
    h.waiter = "LAUNDRY";
    h.serviceKind = "LAUNDRY";
    laundry::Pricing p;
    p.state.BillGrandTotal = tk(800);
    EXPECT_FALSE(laundry::expressBill(db, h, p, clerk()));
    EXPECT_EQ(written(bill), before);
    p.state.BillGrandTotal = d->total() + tk(100);
    EXPECT_TRUE(laundry::expressBill(db, h, p, clerk()));
    EXPECT_NE(written(bill), before);
}

TEST_P(LaundryBill, TheDesksLineTotalIsHandedTheQuantityThenTheRate)
{
    const qint64 bill = d->open(database());
    pos::LineEdit e = d->edit(lineIds(bill)[0], tk(3));
    Money quantity, rate;
    e.totalOf = [&](Money q, Money r) {
        quantity = q;
        rate = r;
        return laundry::lineTotal(q, r);
    };
    EXPECT_EQ(pos::editLine(database(), d->desk(), e, clerk()), LineChange::Done);
    EXPECT_EQ(quantity, tk(3));
    EXPECT_EQ(rate, tk(600));
}

INSTANTIATE_TEST_SUITE_P(Laundry, LaundryBill, ::testing::Values("laundry"), [](const auto& info) { return info.param; });

// The figure the order book holds a change to: the last priced total in the
// share of the new gross, or the lines where the bill was never priced.
TEST(RepricedTotal, IsTheTotalInTheShareOfTheNewGross)
{
    struct Case {
        std::optional<Money> priced;
        Money pricedGross, gross, expected;
    };
    const Case cases[] = {
        {tk(1208), tk(1000), tk(460), *Money::parse("555.68")},
        {tk(1208), tk(1000), tk(1000), tk(1208)},
        {tk(1208), tk(1000), tk(1600), *Money::parse("1932.80")},
        {tk(1208), tk(1000), Money(), Money()},
        {std::nullopt, Money(), tk(460), tk(460)},
        {tk(0), Money(), tk(460), tk(460)},
        // 1208 x 281.45 / 999.99 is 339.99499995: short of the half, though
        // its millionths (339.995000) are on it.
        {tk(1208), *Money::parse("999.99"), *Money::parse("281.45"), *Money::parse("339.99")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.gross.toString()));
        EXPECT_EQ(pos::repricedTotal(c.priced, c.pricedGross, c.gross), c.expected);
    }
}

}  // namespace
