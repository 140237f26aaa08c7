// The SPA's settled bills in the revenue statement: head 25 ("SPA Service")
// counts the bills settled in cash, to a room or on account, never a
// complimentary one, and a bill received in two parts once; the printed
// statement carries the head's figures and says which outlets no head counts.

#include "spafixture.h"

#include "statements/ledgercontrol.h"
#include "statements/revenuestatement.h"

using namespace hotel;
using namespace hotel::spa;

namespace {

const QDate kRevenueDay(2024, 3, 30);

const reports::HeadFigures& spaHead(const reports::RevenueStatement& s)
{
    for (const reports::HeadFigures& f : s.heads)
        if (f.head->name == QLatin1String("SPA Service"))
            return f;
    throw std::logic_error("the statement has no SPA head");
}

}  // namespace

TEST_F(SpaTest, TheRevenueStatementCountsTheSpasSettledBills)
{
    // Each bill: 1.5 h of Deep Tissue and a juice, 1090 net, service 10 % 109,
    // VAT 15 % 179.85, 1378.85 in all.
    const qint64 cash = bill();
    ASSERT_EQ(settleBill(database(), settle(price(cash), "Cash"), clerk()).kind, pos::SettlementResult::Settled);
    const qint64 room = bill();
    ASSERT_EQ(settleBill(database(), settle(price(room), "Room Transfer", "305"), clerk()).kind,
              pos::SettlementResult::Settled);
    const qint64 given = bill();
    ASSERT_EQ(settleBill(database(), settle(price(given), "Complimentary"), clerk()).kind,
              pos::SettlementResult::Settled);
    // Received in two parts, 1000 in cash and the rest on account: one sale.
    const qint64 parts = bill();
    const Priced p = price(parts);
    SettleInput first = settle(p, "Cash");
    first.amount = money("1000");
    ASSERT_EQ(settleBill(database(), first, clerk()).kind, pos::SettlementResult::Settled);
    SettleInput rest = settle(p, "Credit", "ACME LTD");
    rest.amount = money("378.85");
    ASSERT_EQ(settleBill(database(), rest, clerk()).kind, pos::SettlementResult::Settled);
    ASSERT_EQ(count("SELECT COUNT(*) FROM billSPA"), 5);

    const reports::RevenueStatement s = reports::runRevenueStatement(database(), kRevenueDay, 10);
    const reports::HeadFigures& spa = spaHead(s);
    for (int period = 0; period < 3; ++period) {
        const reports::Figures& f = spa.period[period];
        EXPECT_EQ(f.amount, money("3270")) << period;
        EXPECT_EQ(f.service, money("327")) << period;
        EXPECT_EQ(f.tax, money("539.55")) << period;
        EXPECT_EQ(f.total, money("4136.55")) << period;
    }
    // The workstation's rows the statement prints, and its service and VAT lines.
    EXPECT_EQ(database().scalarMoney("SELECT fldRevTod FROM tblAdminRev WHERE fldHead = 'SPA Service'"), money("3270"));
    const report::ReportDocument doc = report::render(reports::revenueStatementRequest(database(), s, Money::fromTaka(80)));
    const QString text = doc.text();
    EXPECT_TRUE(text.contains("SPA Service")) << qPrintable(text);
    EXPECT_TRUE(text.contains("3,270.00")) << qPrintable(text);
    EXPECT_TRUE(text.contains("4,136.55")) << qPrintable(text);
    EXPECT_FALSE(text.contains("Not counted")) << qPrintable(text);

    // The guest ledger control sheet's SPA row reads the folios: of the
    // bills above only the one charged to room 305 (1090 net).
    const reports::LedgerControl c = reports::runLedgerControl(database(), kRevenueDay);
    bool found = false;
    for (const reports::HeadFigures& h : c.heads)
        if (h.head->name == QLatin1String("SPA")) {
            found = true;
            EXPECT_EQ(h.period[0].amount, money("1090"));
        }
    EXPECT_TRUE(found);
    const QString sheet = report::render(reports::ledgerControlRequest(database(), c)).text().simplified();
    EXPECT_FALSE(sheet.contains("not charged to a room")) << qPrintable(sheet);
}

// A bill half settled in cash and half given away: the SPA head counts the
// cash part's share of the service charge and VAT rounded once to the
// poisa, half to the even digit, on both databases: 100.25 x 500 / 1000 =
// 50.125 counts 50.12 (the share rounded in SQL gave 50.13), 150.65 x 500 /
// 1000 = 75.325 counts 75.32, the net 500 - 50.12 - 75.32 = 374.56.
TEST_F(SpaTest, APartGivenAwayLeavesTheChargedShareRoundedOnceToThePoisa)
{
    Database& d = database();
    for (const auto& [paymode, amt] : {std::pair{"Cash", "500"}, std::pair{"Complimentary", "500"}})
        insertRow(d, QStringLiteral("billSPA"),
                  Row{{"tableno", QStringLiteral("101")}, {"Roomno", 0}, {"date", kRevenueDay}, {"kotno", 911},
                      {"waiterno", QStringLiteral("SPA")}, {"totalprice", money("1000").toSql()},
                      {"amount", money(amt).toSql()}, {"paymode", QString::fromLatin1(paymode)}, {"disamount", 0}});
    insertRow(d, QStringLiteral("tblDiscountSPA"),
              Row{{"date", kRevenueDay}, {"tableno", QStringLiteral("101")}, {"kotno", 911}, {"totalcost", 1000},
                  {"gtotal", 1000}, {"service", money("100.25").toSql()}, {"tax", money("150.65").toSql()},
                  {"ttotal", money("1250.90").toSql()}});
    const RecordSet row = d.query("SELECT ammount, service, tax FROM vwAllSalesTipsSPA WHERE itemid = 911");
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.money("service"), money("50.12"));
    EXPECT_EQ(row.money("tax"), money("75.32"));
    EXPECT_EQ(row.money("ammount"), money("374.56"));

    const reports::RevenueStatement s = reports::runRevenueStatement(d, kRevenueDay, 10);
    const reports::Figures& f = spaHead(s).period[0];
    EXPECT_EQ(f.amount, money("374.56"));
    EXPECT_EQ(f.service, money("50.12"));
    EXPECT_EQ(f.tax, money("75.32"));
    EXPECT_EQ(f.total, money("500"));
}
