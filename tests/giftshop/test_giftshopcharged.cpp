// A gift-shop bill is priced to the whole Taka (632.50 charges 633): the
// folio is charged that total, and so the sales reports, the F & B revenue,
// the revenue statement and the ledger control count it, the net taking the
// rounding as the folio line does. A bill already whole counts as before.

#include "giftshopfixture.h"

#include "core/money.h"
#include "core/schema.h"
#include "folio/foliobalance.h"
#include "giftshop/giftshoprebill.h"
#include "giftshop/reports.h"
#include "pos/deskreport.h"
#include "reportengine/report.h"
#include "reportengine/reportlayout.h"
#include "statements/fnbrevenue.h"
#include "statements/ledgercontrol.h"
#include "statements/revenuestatement.h"

#include <gtest/gtest.h>

using namespace hotel;
using namespace hotel::giftshop;

namespace {

Money tk(const char* v) { return *Money::parse(QString::fromLatin1(v)); }

const QDate kDay(2024, 3, 30);

}  // namespace

class GiftShopCharged : public GiftShopTest {
protected:
    // A bill of one item for room 101 (service 10 %, VAT 15 %), received
    // whole by a room transfer; its number.
    qint64 roomBill(const char* code)
    {
        const LineResult l = line("101", QString::fromLatin1(code), 1);
        EXPECT_EQ(l.kind, LineResult::Added);
        const Processed p = process("101");
        EXPECT_EQ(settleBill(database(), settlement(p, "Room Transfer", p.pricing.total.toDouble(), "101"), clerk()).kind,
                  SettlementResult::Settled);
        return l.bill;
    }

    struct Counted {
        Money amount, service, tax;
        Money total() const { return amount + service + tax; }
    };
    Counted viewRow(qint64 bill)
    {
        const RecordSet rs =
            database().query("SELECT ammount, service, tax FROM vwAllSalesGFTips WHERE itemid = ?", {bill});
        EXPECT_EQ(rs.rowCount(), 1);
        return {rs.money("ammount"), rs.money("service"), rs.money("tax")};
    }
    Counted folioLine(qint64 bill)
    {
        const RecordSet rs = database().query("SELECT ammount, service, tax FROM s1 WHERE scode = 'JSS03' AND sel = ?",
                                              {QString::number(bill)});
        EXPECT_EQ(rs.rowCount(), 1);
        return {rs.money("ammount"), rs.money("service"), rs.money("tax")};
    }

    void SetUp() override
    {
        GiftShopTest::SetUp();
        inHouse(101, false, 10, 15);
        addItem("GS005", "Copper Lamp", 500);  // 500 + 50 + 82.50 = 632.50: the bill charges 633
    }
};

TEST_F(GiftShopCharged, TheSalesReportTheFolioAndTheStatementsCountWhatTheBillCharged)
{
    struct Case {
        const char* what;
        const char* code;
        const char *total, *net, *service, *tax;
    } const cases[] = {
        {"a total of 632.50 charged 633", "GS005", "633", "500.50", "50", "82.50"},
        {"a whole total as it was", "GS001", "759", "600", "60", "99"},
    };
    std::vector<qint64> bills;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qint64 bill = roomBill(c.code);
        bills.push_back(bill);
        EXPECT_EQ(database().scalarMoney("SELECT ttotal FROM tblDiscountGF WHERE kotno = ?", {bill}), tk(c.total));
        const Counted folio = folioLine(bill);
        EXPECT_EQ(folio.total(), tk(c.total));
        const Counted row = viewRow(bill);
        EXPECT_EQ(row.amount, tk(c.net));
        EXPECT_EQ(row.amount, folio.amount);
        EXPECT_EQ(row.service, tk(c.service));
        EXPECT_EQ(row.tax, tk(c.tax));
        EXPECT_EQ(row.total(), tk(c.total));
    }
    // The whole bill's net is the net it was priced at.
    EXPECT_EQ(viewRow(bills[1]).amount,
              database().scalarMoney("SELECT totalprice FROM billGF WHERE kotno = ?", {bills[1]}));
    const Money both = tk("1392");  // 633 + 759
    EXPECT_EQ(folio::roomBalance(database(), 101).balance(), both);

    // The sales report as printed: each bill's net column and the total are
    // what the folio was charged, the amount the folio line's; the exact
    // 632.50 is printed nowhere. The control chart prints the view's
    // figures as they are.
    struct Printed {
        const char* control;
        QStringList shown;
    } const printed[] = {
        {"OptionResReport", {"500.50", "633.00", "600.00", "759.00", "1,392.00", "Bills : 2"}},
        {"OptionLaundry", {"500.5", "82.5", "Rows: 2"}},
    };
    for (const Printed& p : printed) {
        SCOPED_TRACE(p.control);
        const QString page = report::render(giftShopReport(database(), p.control, kDay, kDay)).pageText(0);
        EXPECT_FALSE(page.contains("632.5")) << page.toStdString();
        for (const QString& shown : p.shown)
            EXPECT_TRUE(page.contains(shown)) << shown.toStdString() << "\n" << page.toStdString();
    }

    // The statements' Gift Shop heads: the F & B revenue and the ledger
    // control read the sales view, the revenue statement the folio.
    bool fnbFound = false;
    for (const reports::FnbRow& f : reports::runFnbRevenue(database(), {kDay, kDay}))
        if (f.head->name == QLatin1String("Gift Shop")) {
            fnbFound = true;
            EXPECT_EQ(f.total, both);
            EXPECT_EQ(f.service, tk("110"));
            EXPECT_EQ(f.vat, tk("181.50"));
        }
    EXPECT_TRUE(fnbFound);
    bool ledgerFound = false;
    for (const reports::HeadFigures& h : reports::runLedgerControl(database(), kDay).heads)
        if (h.head->name == QLatin1String("Gift Shop")) {
            ledgerFound = true;
            EXPECT_EQ(h.period[0].total, both);
            EXPECT_EQ(h.period[0].amount, tk("1100.50"));
        }
    EXPECT_TRUE(ledgerFound);
    bool revenueFound = false;
    for (const reports::HeadFigures& h : reports::runRevenueStatement(database(), kDay, 10).heads)
        if (h.head->name == QLatin1String("Gift Shop")) {
            revenueFound = true;
            EXPECT_EQ(h.period[0].total, both);
            EXPECT_EQ(h.period[0].amount, tk("1100.50"));
        }
    EXPECT_TRUE(revenueFound);
}

// A walk-in's cash bill of 603.75 (500 + 25 + 78.75 at 5 % and 15 %) that
// took 604, rebilled to a room: the folio is charged the 604 the bill was
// priced at, as a room transfer would have charged it, and the sales view
// agrees.
TEST_F(GiftShopCharged, ABillRebilledToTheRoomChargesItTheWholeTakaTotal)
{
    const LineResult l = line("W1", "GS005", 1);
    const Processed p = process("W1");
    ASSERT_EQ(p.pricing.state.BillGrandTotal, tk("603.75"));
    ASSERT_EQ(p.pricing.total, tk("604"));
    ASSERT_EQ(settleBill(database(), settlement(p, "Cash", 604), clerk()).kind, SettlementResult::Settled);
    pos::Rebill r;
    r.bill = l.bill;
    r.billDate = kDay;
    r.table = "W1";
    r.orderType = "OTHERS";
    r.waiter = "GIFT SHOP";
    r.totalPrice = p.pricing.state.BillNet;
    r.amount = tk("604");
    r.totalText = r.earlierText = r.amountText = "604";
    r.discountText = "0";
    r.payMode = "Room Transfer";
    r.chargeTo = "101";
    ASSERT_EQ(rebillGiftShopBill(database(), r, clerk()).kind, pos::RebillResult::Rebilled);
    const Counted folio = folioLine(l.bill);
    EXPECT_EQ(folio.total(), tk("604"));
    EXPECT_EQ(folio.amount, tk("500.25"));
    EXPECT_EQ(folio.service, p.pricing.state.BillServiceAmt);
    EXPECT_EQ(folio.tax, p.pricing.state.BillVatAmt);
    EXPECT_EQ(viewRow(l.bill).total(), folio.total());
    EXPECT_EQ(viewRow(l.bill).amount, folio.amount);
    EXPECT_EQ(folio::roomBalance(database(), 101).balance(), tk("604"));
}

// A database whose view still counts the net as priced (the third version)
// gets the view of what the bill charged at its next start.
TEST_F(GiftShopCharged, AnExistingDatabaseIsUpgradedToTheViewOfTheChargedTotal)
{
    Database& d = database();
    const qint64 bill = roomBill("GS005");
    d.exec("DROP VIEW vwAllSalesGFTips");
    d.exec(QStringLiteral("CREATE VIEW vwAllSalesGFTips AS SELECT MIN(b.date) AS date, MIN(b.waiterno) AS Sname, "
                          "MIN(b.scode) AS scode, %1, 0 AS Tips, b.kotno AS itemid, 0 AS person, "
                          "COALESCE(MAX(b.disamount), 0) AS disamount, MIN(b.Roomno) AS roomno "
                          "FROM billGF b LEFT JOIN tblDiscountGF h ON h.kotno = b.kotno GROUP BY b.kotno")
               .arg(pos::chargedPartsColumns(pos::ChargedNet::Settled)));
    d.exec("UPDATE tblSchemaVersion SET fldVersion = 3 WHERE fldModule = 'giftshop'");
    ASSERT_EQ(viewRow(bill).total(), tk("632.50"));

    schema::upgrade(d);

    EXPECT_EQ(schema::installedVersion(d, "giftshop"), 5);
    EXPECT_EQ(viewRow(bill).amount, tk("500.50"));
    EXPECT_EQ(viewRow(bill).total(), tk("633"));
    EXPECT_EQ(viewRow(bill).total(), folioLine(bill).total());
}
