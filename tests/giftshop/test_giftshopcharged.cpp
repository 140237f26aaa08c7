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
#include "support/readers.h"

#include <gtest/gtest.h>

using namespace hotel;
using namespace hotel::giftshop;
using hotel::test::amount;

namespace {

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
        EXPECT_EQ(settleBill(database(), settlement(p, "Room Transfer", p.pricing.total, "101"), clerk()).kind,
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

    void prepare() override
    {
        GiftShopTest::prepare();
        inHouse(101, false, 10, 15);
        addItem("GS005", "Copper Lamp", hotel::test::amount("500"));  // 500 + 50 + 82.50 = 632.50: the bill charges 633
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
        EXPECT_EQ(database().scalarMoney("SELECT ttotal FROM tblDiscountGF WHERE kotno = ?", {bill}), amount(c.total));
        const Counted folio = folioLine(bill);
        EXPECT_EQ(folio.total(), amount(c.total));
        const Counted row = viewRow(bill);
        EXPECT_EQ(row.amount, amount(c.net));
        EXPECT_EQ(row.amount, folio.amount);
        EXPECT_EQ(row.service, amount(c.service));
        EXPECT_EQ(row.tax, amount(c.tax));
        EXPECT_EQ(row.total(), amount(c.total));
    }
    // The whole bill's net is the net it was priced at.
    EXPECT_EQ(viewRow(bills[1]).amount,
              database().scalarMoney("SELECT totalprice FROM billGF WHERE kotno = ?", {bills[1]}));
    const Money both = amount("1392");  // 633 + 759
    EXPECT_EQ(folio::roomBalance(database(), 101).balance(), both);

    // The view names the rounding its net carries: 0.50 of the first
    // bill's, none of the whole one's.
    EXPECT_EQ(database().scalarMoney("SELECT rounding FROM vwAllSalesGFTips WHERE itemid = ?", {bills[0]}), amount("0.50"));
    EXPECT_EQ(database().scalarMoney("SELECT rounding FROM vwAllSalesGFTips WHERE itemid = ?", {bills[1]}), Money());

    // The sales report as printed (the whole report and its cash report):
    // each bill's goods as the bill stores them, the rounding apart, and the
    // net column and the total what the folio was charged; neither the
    // rounded 500.50 nor the exact 632.50 is printed as a sale. The control
    // chart prints the view's figures as they are.
    struct Printed {
        const char* control;
        QStringList shown;
        QStringList notShown;
    } const printed[] = {
        {"OptionResReport", {"500.00", "0.50", "633.00", "600.00", "759.00", "1,100.00", "1,392.00", "Bills : 2"},
         {"500.50", "632.5"}},
        {"OptionLaundry", {"500.5", "82.5", "Rows: 2"}, {"632.5"}},
    };
    for (const Printed& p : printed) {
        SCOPED_TRACE(p.control);
        const QString page = report::render(giftShopReport(database(), p.control, kDay, kDay)).pageText(0);
        for (const QString& shown : p.notShown)
            EXPECT_FALSE(page.contains(shown)) << shown.toStdString() << "\n" << page.toStdString();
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
            EXPECT_EQ(f.service, amount("110"));
            EXPECT_EQ(f.vat, amount("181.50"));
        }
    EXPECT_TRUE(fnbFound);
    bool ledgerFound = false;
    for (const reports::HeadFigures& h : reports::runLedgerControl(database(), kDay).heads)
        if (h.head->name == QLatin1String("Gift Shop")) {
            ledgerFound = true;
            EXPECT_EQ(h.period[0].total, both);
            EXPECT_EQ(h.period[0].amount, amount("1100.50"));
        }
    EXPECT_TRUE(ledgerFound);
    bool revenueFound = false;
    for (const reports::HeadFigures& h : reports::runRevenueStatement(database(), kDay, 10).heads)
        if (h.head->name == QLatin1String("Gift Shop")) {
            revenueFound = true;
            EXPECT_EQ(h.period[0].total, both);
            EXPECT_EQ(h.period[0].amount, amount("1100.50"));
        }
    EXPECT_TRUE(revenueFound);
}

// A walk-in's bill received in cash: the revenue statement's Gift Shop head
// reads the folios and leaves it out, the control sheet's Gift Shop row
// counts it with its rounding; neither print adds a line about it.
TEST_F(GiftShopCharged, ACashBillIsLeftOutOfTheStatementAndCountedByTheSheet)
{
    line("W1", "GS005", 1);
    const Processed p = process("W1");
    ASSERT_EQ(settleBill(database(), settlement(p, "Cash", p.pricing.total), clerk()).kind,
              SettlementResult::Settled);
    const reports::RevenueStatement s = reports::runRevenueStatement(database(), kDay, 10);
    for (const reports::HeadFigures& h : s.heads) {
        if (h.head->name == QLatin1String("Gift Shop")) {
            EXPECT_EQ(h.period[0].amount, Money());
        }
    }
    const QString statement =
        report::render(reports::revenueStatementRequest(database(), s, Money::fromTaka(80))).text().simplified();
    EXPECT_FALSE(statement.contains("not charged to a room")) << qPrintable(statement);

    const reports::LedgerControl c = reports::runLedgerControl(database(), kDay);
    bool found = false;
    for (const reports::HeadFigures& h : c.heads)
        if (h.head->name == QLatin1String("Gift Shop")) {
            found = true;
            EXPECT_EQ(h.period[0].total, p.pricing.total);
        }
    EXPECT_TRUE(found);
    const QString sheet = report::render(reports::ledgerControlRequest(database(), c)).text().simplified();
    EXPECT_FALSE(sheet.contains("The Gift Shop row counts")) << qPrintable(sheet);
}

// A walk-in's cash bill of 603.75 (500 + 25 + 78.75 at 5 % and 15 %) that
// took 604, rebilled to a room: the folio is charged the 604 the bill was
// priced at, as a room transfer would have charged it, and the sales view
// agrees.
TEST_F(GiftShopCharged, ABillRebilledToTheRoomChargesItTheWholeTakaTotal)
{
    const LineResult l = line("W1", "GS005", 1);
    const Processed p = process("W1");
    ASSERT_EQ(p.pricing.state.BillGrandTotal, amount("603.75"));
    ASSERT_EQ(p.pricing.total, amount("604"));
    ASSERT_EQ(settleBill(database(), settlement(p, "Cash", hotel::test::amount("604")), clerk()).kind, SettlementResult::Settled);
    pos::Rebill r;
    r.bill = l.bill;
    r.billDate = kDay;
    r.table = "W1";
    r.orderType = "OTHERS";
    r.waiter = "GIFT SHOP";
    r.totalPrice = p.pricing.state.BillNet;
    r.amount = amount("604");
    r.totalText = r.earlierText = r.amountText = "604";
    r.discountText = "0";
    r.payMode = "Room Transfer";
    r.chargeTo = "101";
    ASSERT_EQ(rebillGiftShopBill(database(), r, clerk()).kind, pos::RebillResult::Rebilled);
    const Counted folio = folioLine(l.bill);
    EXPECT_EQ(folio.total(), amount("604"));
    EXPECT_EQ(folio.amount, amount("500.25"));
    EXPECT_EQ(folio.service, p.pricing.state.BillServiceAmt);
    EXPECT_EQ(folio.tax, p.pricing.state.BillVatAmt);
    EXPECT_EQ(viewRow(l.bill).total(), folio.total());
    EXPECT_EQ(viewRow(l.bill).amount, folio.amount);
    EXPECT_EQ(folio::roomBalance(database(), 101).balance(), amount("604"));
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
               .arg(pos::inexactChargedPartsColumns(pos::ChargedNet::Settled)));
    d.exec("UPDATE tblSchemaVersion SET fldVersion = 3 WHERE fldModule = 'giftshop'");
    ASSERT_EQ(viewRow(bill).total(), amount("632.50"));

    schema::upgrade(d);

    EXPECT_EQ(schema::installedVersion(d, "giftshop"), 9);
    EXPECT_EQ(viewRow(bill).amount, amount("500.50"));
    EXPECT_EQ(database().scalarMoney("SELECT rounding FROM vwAllSalesGFTips WHERE itemid = ?", {bill}), amount("0.50"));
    EXPECT_EQ(viewRow(bill).total(), amount("633"));
    EXPECT_EQ(viewRow(bill).total(), folioLine(bill).total());
}

// The view dates each bill by the day of its first part and counts its parts
// once each, as grouping every part by its bill did: a bill received in parts
// over two days (two of them on its first day), a bill partly given away, a
// bill of one part, each with its header; and a period's condition on the
// view gives the bills whose first day is in it, though the view takes the
// period's days before it groups.
TEST_F(GiftShopCharged, TheViewDatesEachBillByItsFirstPartAndCountsItsPartsOnce)
{
    Database& d = database();
    const QDate day1(2024, 3, 28), day2(2024, 3, 29);
    struct Part {
        qint64 bill;
        QDate date;
        const char *paymode, *amount;
    } const parts[] = {
        {901, day1, "Cash", "300"}, {901, day1, "Cash", "300"}, {901, day2, "Card", "33"},
        {902, day2, "Cash", "400"}, {902, day2, "Complimentary", "232.50"},
        {903, day1, "Room Transfer", "633"},
    };
    for (const Part& p : parts)
        insertRow(d, QStringLiteral("billGF"),
                  Row{{"tableno", QStringLiteral("W1")}, {"Roomno", 0}, {"date", p.date}, {"kotno", p.bill},
                      {"waiterno", QStringLiteral("GIFT SHOP")}, {"totalprice", amount("500").toSql()},
                      {"amount", amount(p.amount).toSql()}, {"paymode", QString::fromLatin1(p.paymode)},
                      {"disamount", 0}, {"scode", QStringLiteral("JSS03")}});
    for (qint64 bill : {901, 902, 903})
        insertRow(d, QStringLiteral("tblDiscountGF"),
                  Row{{"date", day1}, {"tableno", QStringLiteral("W1")}, {"kotno", bill}, {"totalcost", 500},
                      {"gtotal", 500}, {"service", 50}, {"tax", amount("82.50").toSql()}, {"ttotal", 633}});
    const QString grouped = QStringLiteral(
        "SELECT MIN(b.date) AS date, MIN(b.waiterno) AS Sname, MIN(b.scode) AS scode, %1, b.kotno AS itemid, "
        "COALESCE(MAX(b.disamount), 0) AS disamount, MIN(b.Roomno) AS roomno FROM billGF b "
        "LEFT JOIN tblDiscountGF h ON h.kotno = b.kotno WHERE b.kotno >= 901 GROUP BY b.kotno")
                                .arg(pos::chargedPartsColumns(d.dialect(), pos::ChargedNet::HeaderTotal));
    const QString columns = QStringLiteral("date, Sname, scode, payment, ammount, service, tax, itemid, disamount, roomno");
    const auto same = [&](const QString& condition, const Params& p, int bills) {
        SCOPED_TRACE(condition.toStdString());
        const RecordSet want = d.query(QStringLiteral("SELECT %1 FROM (%2) g WHERE itemid >= 901%3 ORDER BY itemid")
                                           .arg(columns, grouped, condition),
                                       p);
        const RecordSet got = d.query(QStringLiteral("SELECT %1 FROM vwAllSalesGFTips WHERE itemid >= 901%2 ORDER BY itemid")
                                          .arg(columns, condition),
                                      p);
        ASSERT_EQ(want.rowCount(), bills);
        ASSERT_EQ(got.rowCount(), bills);
        for (int r = 0; r < bills; ++r) {
            EXPECT_EQ(variantDate(got.at(r, "date")), variantDate(want.at(r, "date"))) << r;
            for (const char* c : {"Sname", "scode", "payment", "itemid", "roomno"})
                EXPECT_EQ(variantText(got.at(r, c)), variantText(want.at(r, c))) << r << " " << c;
            for (const char* c : {"ammount", "service", "tax", "disamount"})
                EXPECT_EQ(got.moneyAt(r, c), want.moneyAt(r, c)) << r << " " << c;
        }
    };
    same({}, {}, 3);
    same(QStringLiteral(" AND date >= ? AND date <= ?"), {day1, day1}, 2);
    same(QStringLiteral(" AND date >= ? AND date <= ?"), {day2, day2}, 1);
    // The bill in three parts counts 633 once, dated by its first day.
    const RecordSet first = d.query(QStringLiteral("SELECT date, ammount, service, tax FROM vwAllSalesGFTips WHERE itemid = 901"));
    EXPECT_EQ(variantDate(first.value("date")), day1);
    EXPECT_EQ(first.money("ammount") + first.money("service") + first.money("tax"), amount("633"));
}

// A bill half charged and half given away counts half its service charge
// and VAT, rounded once to the poisa, half to the even digit, on both
// databases: 100.25 x 500 / 1000 = 50.125 counts 50.12 (SQLite's and
// PostgreSQL's ROUND of the share gave 50.13), 150.65 x 500 / 1000 =
// 75.325 counts 75.32, and the net what the charged part took beyond them,
// 500 - 50.12 - 75.32 = 374.56. The control chart prints them and the
// F & B revenue counts them; a database whose view still rounds the share
// in SQL gets the exact one at its next start.
TEST_F(GiftShopCharged, APartGivenAwayLeavesTheChargedShareRoundedOnceToThePoisa)
{
    Database& d = database();
    for (const auto& [paymode, amt] : {std::pair{"Cash", "500"}, std::pair{"Complimentary", "500"}})
        insertRow(d, QStringLiteral("billGF"),
                  Row{{"tableno", QStringLiteral("W1")}, {"Roomno", 0}, {"date", kDay}, {"kotno", 911},
                      {"waiterno", QStringLiteral("GIFT SHOP")}, {"totalprice", amount("1000").toSql()},
                      {"amount", amount(amt).toSql()}, {"paymode", QString::fromLatin1(paymode)},
                      {"disamount", 0}, {"scode", QStringLiteral("JSS03")}});
    insertRow(d, QStringLiteral("tblDiscountGF"),
              Row{{"date", kDay}, {"tableno", QStringLiteral("W1")}, {"kotno", 911}, {"totalcost", 1000},
                  {"gtotal", 1000}, {"service", amount("100.25").toSql()}, {"tax", amount("150.65").toSql()},
                  {"ttotal", amount("1250.90").toSql()}});
    const auto expectExact = [&] {
        const Counted row = viewRow(911);
        EXPECT_EQ(row.service, amount("50.12"));
        EXPECT_EQ(row.tax, amount("75.32"));
        EXPECT_EQ(row.amount, amount("374.56"));
        EXPECT_EQ(row.total(), amount("500"));
    };
    expectExact();

    const QString chart = report::render(giftShopReport(d, "OptionLaundry", kDay, kDay)).pageText(0);
    for (const char* shown : {"50.12", "75.32", "374.56"})
        EXPECT_TRUE(chart.contains(QLatin1String(shown))) << shown << "\n" << chart.toStdString();
    EXPECT_FALSE(chart.contains("50.13")) << chart.toStdString();
    bool fnbFound = false;
    for (const reports::FnbRow& f : reports::runFnbRevenue(d, {kDay, kDay}))
        if (f.head->name == QLatin1String("Gift Shop")) {
            fnbFound = true;
            EXPECT_EQ(f.service, amount("50.12"));
            EXPECT_EQ(f.vat, amount("75.32"));
            EXPECT_EQ(f.total, amount("500"));
        }
    EXPECT_TRUE(fnbFound);

    d.exec("DROP VIEW vwAllSalesGFTips");
    d.exec(QStringLiteral("CREATE VIEW vwAllSalesGFTips AS SELECT MIN(b.date) AS date, MIN(b.waiterno) AS Sname, "
                          "MIN(b.scode) AS scode, %1, 0 AS Tips, b.kotno AS itemid, 0 AS person, "
                          "COALESCE(MAX(b.disamount), 0) AS disamount, MIN(b.Roomno) AS roomno, 0 AS rounding "
                          "FROM billGF b LEFT JOIN tblDiscountGF h ON h.kotno = b.kotno GROUP BY b.kotno")
               .arg(pos::inexactChargedPartsColumns(pos::ChargedNet::HeaderTotal)));
    d.exec("UPDATE tblSchemaVersion SET fldVersion = 7 WHERE fldModule = 'giftshop'");
    ASSERT_EQ(viewRow(911).service, amount("50.13"));
    schema::upgrade(d);
    EXPECT_EQ(schema::installedVersion(d, "giftshop"), 9);
    expectExact();
}

// The share of the largest service charge a bill is typed up to does not
// pass what the arithmetic holds: half of 999,999,999,999.97 (a product of
// some 10^24 millionths) is 499,999,999,999.985, counted
// 499,999,999,999.98, half to even, on both databases.
TEST_F(GiftShopCharged, TheShareOfTheLargestServiceChargeIsExact)
{
    Database& d = database();
    for (const auto& [paymode, amt] : {std::pair{"Cash", "1"}, std::pair{"Complimentary", "1"}})
        insertRow(d, QStringLiteral("billGF"),
                  Row{{"tableno", QStringLiteral("W1")}, {"Roomno", 0}, {"date", kDay}, {"kotno", 912},
                      {"waiterno", QStringLiteral("GIFT SHOP")}, {"totalprice", amount("2").toSql()},
                      {"amount", amount(amt).toSql()}, {"paymode", QString::fromLatin1(paymode)},
                      {"disamount", 0}, {"scode", QStringLiteral("JSS03")}});
    insertRow(d, QStringLiteral("tblDiscountGF"),
              Row{{"date", kDay}, {"tableno", QStringLiteral("W1")}, {"kotno", 912}, {"totalcost", 2},
                  {"gtotal", 2}, {"service", amount("999999999999.97").toSql()}, {"tax", 0},
                  {"ttotal", amount("999999999999.99").toSql()}});
    const Counted row = viewRow(912);
    EXPECT_EQ(row.service, amount("499999999999.98"));
    EXPECT_EQ(row.tax, Money());
    EXPECT_EQ(row.amount, amount("-499999999998.98"));
}
