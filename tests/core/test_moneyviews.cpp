// The views that work amounts out (a difference, a product) give the exact
// figure on both databases, read through Money: on SQLite the arithmetic of
// REALs lost the poisa of large amounts, where PostgreSQL's NUMERIC is
// exact. Each row is a view with amounts whose floating difference or
// product is off (999,999,999,999 less 0.07 twice is 999,999,999,998.8601
// in doubles) and small ones with a half in them (2.675, 1.005), each figure
// worked by hand.

#include "core/money.h"
#include "core/schema.h"
#include "support/builders.h"
#include "support/testdb.h"

#include <QDate>
#include <QString>

#include <vector>

using namespace hotel;
using hotel::test::DbTest;

namespace {

QVariant moneyViewsTk(const char* text) { return Money::parse(QString::fromLatin1(text))->toSql(); }

struct MoneyViewsSeed {
    QString sql;
    Params values;
};

struct MoneyViewsFigure {
    const char* column;
    const char* amount;  // worked by hand
};

struct MoneyViewsCase {
    const char* view;
    std::vector<MoneyViewsSeed> seeds;
    const char* read;  // one row: the figures
    Params readValues;
    std::vector<MoneyViewsFigure> figures;
    void (*build)(Database&) = nullptr;  // rows the builders write, before the seeds
    // The module whose latest version made the view exact, and the version
    // before it: a database made then gets the exact view at its next start.
    const char* module = nullptr;
    int before = 0;
};

const QDate kMoneyViewsDay{2024, 3, 30};

// A gift-shop bill settled whole in cash, its header's total, service
// charge and VAT, and its settled row's net.
std::vector<MoneyViewsSeed> moneyViewsGiftBill(qint64 bill, const char* total, const char* service, const char* tax,
                                               const char* net)
{
    return {{"INSERT INTO tblDiscountGF(date, kotno, ttotal, totalcost, service, tax) VALUES(?, ?, ?, ?, ?, ?)",
             {kMoneyViewsDay, bill, moneyViewsTk(total), moneyViewsTk(net), moneyViewsTk(service), moneyViewsTk(tax)}},
            {"INSERT INTO billGF(tableno, Roomno, date, kotno, waiterno, totalprice, amount, paymode, paid, scode) "
             "VALUES('A1', 0, ?, ?, 'GIFT SHOP', ?, ?, 'Cash', '1', 'RC001')",
             {kMoneyViewsDay, bill, moneyViewsTk(net), moneyViewsTk(total)}}};
}

// City account HA0900: its kept balance and two rows posted since (the
// ledger's trigger logs them as deltas).
std::vector<MoneyViewsSeed> moneyViewsCityAccount()
{
    return {{"INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER) VALUES('HA0900', 'ACME LTD', 'COMPANY')", {}},
            {"INSERT INTO tblCityBalance(AC_NO, DR, CR) VALUES('HA0900', ?, ?)",
             {moneyViewsTk("999999999999"), moneyViewsTk("999999999998")}},
            {"INSERT INTO city(AC_NO, AC_NAME, DR, CR, DATE, TYPE) VALUES('HA0900', 'ACME LTD', ?, 0, ?, 'FOOD')",
             {moneyViewsTk("0.99"), kMoneyViewsDay}},
            {"INSERT INTO city(AC_NO, AC_NAME, DR, CR, DATE, TYPE) VALUES('HA0900', 'ACME LTD', 0, ?, ?, 'FOOD')",
             {moneyViewsTk("0.07"), kMoneyViewsDay}}};
}

// Room 101's folio: 999,999,999,999 charged with 0.07 service and 0.07
// VAT, 999,999,999,999 received: 0.14 to pay.
void moneyViewsFolio(Database& db)
{
    test::addStay(db, {});
    test::addFolioLine(db, {.ammount = *Money::parse(QStringLiteral("999999999999")),
                            .service = *Money::parse(QStringLiteral("0.07")), .tax = *Money::parse(QStringLiteral("0.07"))});
    test::addFolioLine(db, {.scode = QStringLiteral("CA001"), .credit = *Money::parse(QStringLiteral("999999999999"))});
}

// City account HA0901: one row that both debits 999,999,999,999.99 and
// credits 999,999,999,999, the day before the period's last, and one of
// the last day that debits 0.07: complimentary both.
std::vector<MoneyViewsSeed> moneyViewsComplimentary()
{
    return {{"INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER) VALUES('HA0901', 'HOUSE', 'COMPLIMENTARY')", {}},
            {"INSERT INTO city(AC_NO, AC_NAME, DR, CR, DATE, TYPE, LedgerType) "
             "VALUES('HA0901', 'HOUSE', ?, ?, ?, 'FOOD', 'Complimentary')",
             {moneyViewsTk("999999999999.99"), moneyViewsTk("999999999999"), kMoneyViewsDay.addDays(-1)}},
            {"INSERT INTO city(AC_NO, AC_NAME, DR, CR, DATE, TYPE, LedgerType) "
             "VALUES('HA0901', 'HOUSE', ?, 0, ?, 'FOOD', 'Complimentary')",
             {moneyViewsTk("0.07"), kMoneyViewsDay}},
            {"INSERT INTO ParaDate(fldWorkstation, Fdate, Ldate) VALUES('WS-MONEY', ?, ?)",
             {kMoneyViewsDay.addDays(-1), kMoneyViewsDay}}};
}

// A booking of three nights at 99,999,999,999.99 a night.
void moneyViewsBooking(Database& db)
{
    test::addReservation(db, {.arrival = kMoneyViewsDay, .departure = kMoneyViewsDay.addDays(3),
                              .rate = *Money::parse(QStringLiteral("99999999999.99"))});
}

const char* kGiftRead = "SELECT ammount, rounding FROM vwAllSalesGFTips WHERE itemid = ?";

// Item MV001 at a cost of 79,999,999,999.99 and one line of 12.5 of it on
// bill 905 in an outlet's order lines.
std::vector<MoneyViewsSeed> moneyViewsSoldAtCost(const char* lines)
{
    return {{"INSERT INTO Menu(repid, repname, price, itemcost) VALUES('MV001', 'BANQUET CAKE', 1, ?)",
             {moneyViewsTk("79999999999.99")}},
            {QStringLiteral("INSERT INTO %1(itemcode, kotno, itemname, quentity, unitprice, totalprice, date, closer, "
                            "cancel) VALUES('MV001', 905, 'BANQUET CAKE', ?, 1, ?, ?, 'N', 'N')")
                 .arg(QLatin1String(lines)),
             {moneyViewsTk("12.5"), moneyViewsTk("12.5"), kMoneyViewsDay}}};
}

// Dish MV002 takes 0.1 of stock item SX01, valued at 99,999,999,999.99 a
// unit: two settled lines of 3 in the workstation's period.
std::vector<MoneyViewsSeed> moneyViewsIssuedStock()
{
    std::vector<MoneyViewsSeed> seeds = {
        {"INSERT INTO tblStock_Ledger(item_code, item_name, RUnit, RUnitprice, RTQuantity) "
         "VALUES('SX01', 'SAFFRON', 'GM', ?, 0)",
         {moneyViewsTk("99999999999.99")}},
        {"INSERT INTO tblStock_Recipe(repid, repname, itemcode, itemname, gquentity) "
         "VALUES('MV002', 'SAFFRON RICE', 'SX01', 'SAFFRON', ?)",
         {moneyViewsTk("0.1")}},
        {"INSERT INTO ParaDate(fldWorkstation, Fdate, Ldate) VALUES('WS-MONEY', ?, ?)", {kMoneyViewsDay, kMoneyViewsDay}}};
    for (qint64 bill : {906, 907})
        seeds.push_back({"INSERT INTO sales(itemcode, kotno, itemname, quentity, unitprice, totalprice, date, closer, "
                         "cancel) VALUES('MV002', ?, 'SAFFRON RICE', ?, 1, ?, ?, 'Y', 'N')",
                         {bill, moneyViewsTk("3"), moneyViewsTk("3"), kMoneyViewsDay}});
    return seeds;
}

// One settled line of 12.5 portions of a dish taking 79,999,999,999.99 of
// an item priced at 0.01 a unit.
std::vector<MoneyViewsSeed> moneyViewsIssuedQuantity()
{
    return {{"INSERT INTO tblStock_Ledger(item_code, item_name, RUnit, RUnitprice, RTQuantity) "
             "VALUES('SX02', 'CUMIN', 'GM', ?, 0)",
             {moneyViewsTk("0.01")}},
            {"INSERT INTO tblStock_Recipe(repid, repname, itemcode, itemname, gquentity) "
             "VALUES('MV003', 'JEERA RICE', 'SX02', 'CUMIN', ?)",
             {moneyViewsTk("79999999999.99")}},
            {"INSERT INTO ParaDate(fldWorkstation, Fdate, Ldate) VALUES('WS-MONEY', ?, ?)", {kMoneyViewsDay, kMoneyViewsDay}},
            {"INSERT INTO sales(itemcode, kotno, itemname, quentity, unitprice, totalprice, date, closer, cancel) "
             "VALUES('MV003', 908, 'JEERA RICE', ?, 1, ?, ?, 'Y', 'N')",
             {moneyViewsTk("12.5"), moneyViewsTk("12.5"), kMoneyViewsDay}}};
}

std::vector<MoneyViewsCase> moneyViewsCases()
{
    return {
        // 999,999,999,999 - 0.07 - 0.07 = 999,999,999,998.86, of which 0.01 the rounding.
        {"vwAllSalesGFTips", moneyViewsGiftBill(901, "999999999999", "0.07", "0.07", "999999999998.85"), kGiftRead,
         {901}, {{"ammount", "999999999998.86"}, {"rounding", "0.01"}}},
        // 3 - 0.1 - 0.225 = 2.675, none of it rounding.
        {"vwAllSalesGFTips", moneyViewsGiftBill(902, "3", "0.1", "0.225", "2.675"), kGiftRead, {902},
         {{"ammount", "2.675"}, {"rounding", "0"}}},
        // 100,000,000,000.3 - 0.1 - 0.2 = 100,000,000,000, rounded from 99,999,999,998.995.
        {"vwAllSalesGFTips", moneyViewsGiftBill(903, "100000000000.3", "0.1", "0.2", "99999999998.995"), kGiftRead,
         {903}, {{"ammount", "100000000000"}, {"rounding", "1.005"}}},
        // 999,999,999,999 + 0.99 debited, 999,999,999,998 + 0.07 credited: 1.92 owed.
        {"vwCityLedger", moneyViewsCityAccount(), "SELECT DR, CR, Total FROM vwCityLedger WHERE CA_NO = 'HA0900'", {},
         {{"DR", "999999999999.99"}, {"CR", "999999999998.07"}, {"Total", "1.92"}}},
        // 999,999,999,999.99 + 0.07 less 999,999,999,999: 1.06.
        {"vwCityLedgerCompl", moneyViewsComplimentary(),
         "SELECT DR, CR, Total FROM vwCityLedgerCompl WHERE CA_NO = 'HA0901'", {},
         {{"DR", "1000000000000.06"}, {"CR", "999999999999"}, {"Total", "1.06"}}},
        // 0.99 owed before the last day, 0.07 debited on it: 1.06.
        {"vwCityOpen2", moneyViewsComplimentary(), "SELECT Opening, DR, CR, Closing FROM vwCityOpen2 WHERE AC_NO = 'HA0901'",
         {}, {{"Opening", "0.99"}, {"DR", "0.07"}, {"CR", "0"}, {"Closing", "1.06"}}},
        {"vwGuestLedger", {}, "SELECT charges, credits, balance FROM vwGuestLedger WHERE roomno = 101", {},
         {{"charges", "999999999999.14"}, {"credits", "999999999999"}, {"balance", "0.14"}}, moneyViewsFolio},
        // Room 101 of the group: its folio's 0.14 to pay.
        {"vwGroupBalance", {{"INSERT INTO tblGroupRoom(Roomno, fldWorkstation) VALUES(101, 'WS-MONEY')", {}}},
         "SELECT balance FROM vwGroupBalance WHERE Roomno = 101", {}, {{"balance", "0.14"}}, moneyViewsFolio},
        // 3 x 99,999,999,999.99 = 299,999,999,999.97.
        {"vwMasterReseRev", {}, "SELECT Nights, Revenue FROM vwMasterReseRev WHERE RegProof = '00000001-01'", {},
         {{"Nights", "3"}, {"Revenue", "299999999999.97"}}, moneyViewsBooking},
        // 12.5 x 79,999,999,999.99 = 999,999,999,999.875 (in doubles ...9.8751), in each outlet's order lines.
        {"vwSales", moneyViewsSoldAtCost("sales"), "SELECT ItemCost, TotalCost FROM vwSales WHERE Kotno = 905", {},
         {{"ItemCost", "79999999999.99"}, {"TotalCost", "999999999999.875"}}, nullptr, "outlets", 17},
        {"vwSales_K", moneyViewsSoldAtCost("salesK"), "SELECT TotalCost FROM vwSales_K WHERE Kotno = 905", {},
         {{"TotalCost", "999999999999.875"}}, nullptr, "outlets", 17},
        {"vwSales_R", moneyViewsSoldAtCost("salesR"), "SELECT TotalCost FROM vwSales_R WHERE Kotno = 905", {},
         {{"TotalCost", "999999999999.875"}}, nullptr, "outlets", 17},
        // 2 x 3 x 0.1 x 99,999,999,999.99 = 59,999,999,999.994 (in doubles ...9.99401).
        {"vwBarStock04", moneyViewsIssuedStock(),
         "SELECT IssuedValue FROM vwBarStock04 WHERE Item_code = 'SX01' AND fldWorkstation = 'WS-MONEY'", {},
         {{"IssuedValue", "59999999999.994"}}, nullptr, "inventory", 4},
        // 12.5 x 79,999,999,999.99 = 999,999,999,999.875 issued (in doubles ...9.8751), worth 9,999,999,999.99875.
        {"vwBarStock04", moneyViewsIssuedQuantity(),
         "SELECT IssuedRTQuantity, IssuedValue FROM vwBarStock04 WHERE Item_code = 'SX02' AND fldWorkstation = 'WS-MONEY'",
         {}, {{"IssuedRTQuantity", "999999999999.875"}, {"IssuedValue", "9999999999.99875"}}, nullptr, "inventory", 4},
    };
}

class MoneyViews : public DbTest, public ::testing::WithParamInterface<size_t> {};
}  // namespace

TEST_P(MoneyViews, WorksItsAmountsOutExactly)
{
    const MoneyViewsCase c = moneyViewsCases().at(GetParam());
    if (c.build) {
        const test::FixtureRows rows(database());
        c.build(database());
    }
    for (const MoneyViewsSeed& s : c.seeds)
        seed(s.sql, s.values);
    const auto figuresRead = [&] {
        const RecordSet rs = database().query(QString::fromLatin1(c.read), c.readValues);
        ASSERT_EQ(rs.rowCount(), 1);
        for (const MoneyViewsFigure& f : c.figures)
            EXPECT_EQ(rs.money(QString::fromLatin1(f.column)), *Money::parse(QString::fromLatin1(f.amount))) << f.column;
    };
    figuresRead();
    if (!c.module)
        return;
    // A database of the version before: the view that version left, of
    // another body (here one of no rows), is made again at the next start.
    SCOPED_TRACE("made again by the upgrade from the version before");
    const QString view = QString::fromLatin1(c.view);
    QString body;
    if (database().dialect().backend() == Backend::SQLite) {
        body = variantText(database().scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'view' AND name = ?"), {view}));
        body = body.mid(body.indexOf(QLatin1String(" AS ")) + 4);
    } else {
        body = variantText(database().scalar(QStringLiteral("SELECT pg_get_viewdef(CAST(? AS regclass))"), {view.toLower()}));
        body = body.trimmed();
        if (body.endsWith(QLatin1Char(';')))
            body.chop(1);
    }
    ASSERT_FALSE(body.isEmpty());
    for (const QString& sql : database().dialect().replaceViewSql(view, QStringLiteral("SELECT * FROM (%1) v WHERE 1 = 0").arg(body)))
        if (!sql.isEmpty())
            database().exec(sql);
    ASSERT_EQ(database().query(QString::fromLatin1(c.read), c.readValues).rowCount(), 0);
    database().exec(QStringLiteral("UPDATE tblSchemaVersion SET fldVersion = ? WHERE fldModule = ?"),
                    {c.before, QString::fromLatin1(c.module)});
    schema::upgrade(database());
    // Upgraded past the version before (later versions may follow it).
    ASSERT_GT(schema::installedVersion(database(), QString::fromLatin1(c.module)), c.before);
    figuresRead();
}

INSTANTIATE_TEST_SUITE_P(Views, MoneyViews, ::testing::Range(size_t(0), moneyViewsCases().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return QStringLiteral("%1_%2")
                                 .arg(QLatin1String(moneyViewsCases().at(info.param).view))
                                 .arg(info.param)
                                 .toStdString();
                         });
