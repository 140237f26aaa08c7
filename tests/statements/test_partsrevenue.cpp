// A bill received in parts counts in the statements as its parts say: a
// part given away (complimentary) counts not, a charged part (a company
// account, cash, a card) does, so the SPA head of the revenue statement and
// the gift shop's head of the F & B revenue agree with what the ledger and
// the till took; each bill is still one row, so the covers do not change.

#include "reportsfixture.h"

#include "giftshop/giftshop.h"
#include "spa/spadesk.h"
#include "statements/fnbrevenue.h"
#include "statements/revenuestatement.h"

#include <gtest/gtest.h>

using namespace hotel;

namespace {

Money money(const char* t) { return *Money::parse(QString::fromLatin1(t)); }

struct Counted {
    Money amount, service, tax, total;
    qint64 covers = 0;
};

class PartsRevenue : public ReportsTest, public ::testing::WithParamInterface<std::string> {
protected:
    const pos::Desk& desk() const { return GetParam() == "spa" ? spa::spaDesk() : giftshop::giftShopDesk(); }

    // A bill of 1000 net, 100 service charge and 165 VAT (1265), received in
    // the parts given (pay word, amount).
    void billInParts(qint64 kot, const std::vector<std::pair<const char*, const char*>>& parts)
    {
        Database& db = database();
        const pos::Desk& d = desk();
        insertRow(db, d.bills.headerTable,
                  Row{{"kotno", kot}, {"date", day}, {"totalcost", 1000}, {"gtotal", 1000}, {"service", 100},
                      {"tax", 165}, {"stotal", 1100}, {"ttotal", 1265}});
        for (const auto& [mode, amount] : parts)
            insertRow(db, d.bills.settledTable,
                      Row{{"kotno", kot}, {"date", day}, {"scode", QStringLiteral("JSS04")},
                          {"paymode", QString::fromLatin1(mode)}, {"totalprice", 1000}, {"amount", money(amount).toSql()},
                          {"paid", "1"}, {"tableno", "1"}, {"Roomno", 0}, {"waiterno", "7"}});
    }

    // What the desk's head counts for the day.
    Counted counted()
    {
        Counted c;
        if (GetParam() == "spa") {
            const reports::RevenueStatement s = reports::runRevenueStatement(database(), day, 10);
            for (const reports::HeadFigures& f : s.heads)
                if (f.head->name == QLatin1String("SPA Service")) {
                    c.amount = f.period[0].amount;
                    c.service = f.period[0].service;
                    c.tax = f.period[0].tax;
                    c.total = f.period[0].total;
                    c.covers = qint64(f.period[0].cover);
                }
        } else {
            for (const reports::FnbRow& r : reports::runFnbRevenue(database(), {day, day}))
                if (r.head->name == QLatin1String("Gift Shop")) {
                    c.amount = r.gross;
                    c.service = r.service;
                    c.tax = r.vat;
                    c.total = r.total;
                    c.covers = r.cover;
                }
        }
        return c;
    }
};

TEST_P(PartsRevenue, ABillCountsItsChargedPartsAndNotItsGivenAwayOnesInOneRow)
{
    struct Case {
        const char* parts;
        std::vector<std::pair<const char*, const char*>> received;
        const char *amount, *service, *tax, *total;
        qint64 covers;
    };
    // A charged share takes its share of the service charge and VAT to the
    // poisa, and the net the rest of what it took: 79.05 + 130.43 + 790.52.
    const Case cases[] = {
        {"company and complimentary", {{"Credit", "1000"}, {"Complimentary", "265"}}, "790.52", "79.05", "130.43", "1000", 1},
        {"cash and complimentary", {{"Cash", "1000"}, {"Complimentary", "265"}}, "790.52", "79.05", "130.43", "1000", 1},
        {"complimentary and cash", {{"Complimentary", "1000"}, {"Cash", "265"}}, "209.48", "20.95", "34.57", "265", 1},
        {"card and cash", {{"Credit Card", "765"}, {"Cash", "500"}}, "1000", "100", "165", "1265", 1},
        {"cash alone", {{"Cash", "1265"}}, "1000", "100", "165", "1265", 1},
        {"complimentary alone", {{"Complimentary", "1265"}}, "0", "0", "0", "0", 0},
        {"complimentary and house use", {{"Complimentary", "1000"}, {"House Use", "265"}}, "0", "0", "0", "0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parts);
        database().exec(QStringLiteral("DELETE FROM %1").arg(desk().bills.settledTable));
        database().exec(QStringLiteral("DELETE FROM %1").arg(desk().bills.headerTable));
        billInParts(1, c.received);
        const Counted n = counted();
        EXPECT_EQ(n.amount, money(c.amount));
        EXPECT_EQ(n.service, money(c.service));
        EXPECT_EQ(n.tax, money(c.tax));
        EXPECT_EQ(n.total, money(c.total));
        EXPECT_EQ(n.covers, c.covers);
    }
}

// Bills of each kind side by side: the head adds them, a bill a cover.
TEST_P(PartsRevenue, BillsOfEveryKindAddUpAndEachIsOneCover)
{
    billInParts(1, {{"Credit", "1000"}, {"Complimentary", "265"}});
    billInParts(2, {{"Credit Card", "765"}, {"Cash", "500"}});
    billInParts(3, {{"Complimentary", "1265"}});
    billInParts(4, {{"Cash", "1265"}});
    const Counted n = counted();
    EXPECT_EQ(n.total, money("3530"));
    EXPECT_EQ(n.amount, money("2790.52"));
    EXPECT_EQ(n.covers, 3);
}

INSTANTIATE_TEST_SUITE_P(Desks, PartsRevenue, ::testing::Values("spa", "giftshop"),
                         [](const auto& info) { return info.param; });

}  // namespace
