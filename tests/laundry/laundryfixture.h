#pragma once
// The laundry desk's small world: a housekeeping operator, the business
// date, a laundry catalogue, in-house rooms and the accounts the bills go to.

#include "desktop/forms.h"
#include "core/globals.h"
#include "reportengine/report.h"
#include "laundry/laundry.h"
#include "laundry/settlement.h"
#include "pos/orderbook.h"
#include "support/builders.h"
#include "support/billwatchedtest.h"
#include "support/testdb.h"

#include <QDir>
#include <QFileInfo>

class LaundryTest : public hotel::test::BillWatchedTest {
protected:
    LaundryTest() : BillWatchedTest(QStringLiteral("HKEEPER")) {}
    void prepare() override
    {
        BillWatchedTest::prepare();
        hotel::report::useReportDatabase(&database());
        hotel::report::setReportsFolder(
            QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        hotel::Database& db = database();
        addItem("LG001", "Shirt", 100, "GENTS", "LAUNDRY");
        addItem("LG002", "Trouser", 120, "GENTS", "DRY CLEANING");
        addItem("LL001", "Saree", 200, "LADIES", "LAUNDRY");
        addItem("MB001", "Water", 50, "BEVERAGE", "BEVERAGE", "MINI BAR");
        db.exec("UPDATE srt2 SET service = 10, tax = 15");
        db.exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0200', 'ACME LTD', 'COMPANY', NULL)");
        db.exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0116', 'BKASH', 'M-BANKING', NULL)");
        inHouse(101);
    }
    void TearDown() override
    {
        hotel::report::closePreviews();
        hotel::report::useReportDatabase(nullptr);
        hotel::laundry::afterBillDrawnHook() = nullptr;
        hotel::laundry::beforeLaundryCommitHook() = nullptr;
        BillWatchedTest::TearDown();
    }

    hotel::ClerkContext clerk() const
    {
        hotel::ClerkContext c;
        c.businessDate = QDate(2024, 3, 30);
        c.userId = "HKEEPER";
        c.shiftId = 2;
        c.workstation = "hk-1";
        return c;
    }

    // A line's edit and cancel as the order window hands them to the order
    // book: the typed quantity and staff id, the laundry's line total and
    // the audit texts; a line by its id alone.
    using ChangeResult = hotel::pos::LineChange;
    struct AuditTexts {
        QString action, what;
    };
    ChangeResult editLine(hotel::Database& db, qint64 lineId, hotel::Money quantity, int staffId, const AuditTexts& a,
                          const hotel::ClerkContext& c)
    {
        hotel::pos::LineEdit e;
        e.lineId = lineId;
        e.quantity = quantity;
        e.person = staffId;
        e.totalOf = hotel::laundry::lineTotal;
        e.auditAction = a.action;
        e.auditWhat = a.what;
        return hotel::pos::editLine(db, hotel::laundry::laundryDesk(), e, c);
    }
    ChangeResult cancelLine(hotel::Database& db, qint64 lineId)
    {
        return hotel::pos::cancelLine(db, hotel::laundry::laundryDesk(), lineId);
    }

    void addItem(const QString& id, const QString& name, hotel::test::Taka price, const QString& group, const QString& kind,
                 const QString& service = "LAUNDRY")
    {
        database().exec("INSERT INTO Menu_HK(repid, repname, price, itemcost, kitchen, foodtype, serType) "
                        "VALUES(?, ?, ?, 0, ?, ?, ?)",
                        {id, name, price.value.toSql(), group, service, kind});
    }

    void inHouse(int room, bool noPost = false)
    {
        hotel::test::addRoom(database(), {.no = room});
        hotel::test::StaySpec s;
        s.room = room;
        hotel::test::addStay(database(), s);
        if (noPost)
            database().exec("UPDATE Master SET NoPost = 1 WHERE roomno = ?", {room});
    }

    hotel::laundry::OrderLine order(const QString& room, const QString& code, const QString& qty, qint64 bill = 0)
    {
        hotel::laundry::OrderLine l;
        l.room = room;
        l.bill = bill;
        l.orderNo = "7";
        l.itemCode = code;
        l.quantity = *hotel::Money::parse(qty);
        l.waiter = "LAUNDRY";
        l.staffId = 12;
        l.serviceKind = "LAUNDRY";
        return l;
    }

    // A bill of the room's lines: shirts and a saree by default.
    qint64 bill(const QString& room = "101", const QString& shirts = "2")
    {
        const auto first = hotel::laundry::addLine(database(), order(room, "LG001", shirts), clerk());
        EXPECT_EQ(first.kind, hotel::laundry::LineResult::Added);
        hotel::laundry::addLine(database(), order(room, "LL001", "1", first.bill), clerk());
        return first.bill;
    }

    // The bill priced at the percentages and processed, as "Process" leaves it.
    hotel::laundry::Pricing processed(qint64 b, const QString& pct = "0", const QString& ser = "10",
                                      const QString& vat = "15", bool express = false)
    {
        hotel::laundry::Pricing p;
        p.state.SerPercent = *hotel::Money::parse(ser);
        p.state.VatPercent = *hotel::Money::parse(vat);
        const hotel::Money discount = *hotel::Money::parse(pct);
        EXPECT_TRUE(hotel::laundry::saveDiscount(database(), b, discount, hotel::Money(), p));
        hotel::laundry::processWithDiscount(database(), b, discount, hotel::Money(), p,
                                            [&](hotel::laundry::Pricing& q) {
                                                hotel::laundry::computeTotals(q, false);
                                                return header(b);
                                            },
                                            clerk());
        if (express) {
            hotel::laundry::computeTotals(p, true);
            hotel::laundry::expressBill(database(), header(b), p, clerk());
        }
        return p;
    }

    hotel::laundry::HeaderInput header(qint64 b)
    {
        hotel::laundry::HeaderInput h;
        h.bill = b;
        h.date = QDate(2024, 3, 30);
        h.room = "101";
        h.waiter = "LAUNDRY";
        h.serviceKind = "LAUNDRY";
        h.guestName = "MR.  JOHN  SMITH";
        return h;
    }

    // The settlement of a processed bill for its whole total.
    hotel::laundry::Settlement settlement(qint64 b, const hotel::laundry::Pricing& p, const QString& mode,
                                          const QString& chargeTo)
    {
        hotel::laundry::Settlement s;
        s.bill = b;
        s.payMode = mode;
        s.chargeTo = chargeTo;
        s.table = "101";
        s.date = QDate(2024, 3, 30);
        s.waiter = "LAUNDRY";
        s.serviceKind = "LAUNDRY";
        s.amount = p.state.BillGrandTotal;
        s.foodPct = p.foodPct;
        s.priceText = hotel::FormatMoney(p.state.BillNet);
        s.netText = hotel::FormatMoney(p.state.BillGrandTotal);
        s.amountText = s.netText;
        s.pricing = p;
        return s;
    }

    int count(const QString& sql, const hotel::Params& p = {})
    {
        return static_cast<int>(hotel::variantNumber(database().scalar(sql, p)));
    }
};
