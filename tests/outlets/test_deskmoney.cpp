// Money rules of the one point-of-sale core, held for every desk that sells
// with the desk's description as the table's column: which card accounts a
// desk's card rows route to a scheme and a bank and which it charges alone,
// every city row a card settlement, a multi payment's card part and a card
// rebill store on each card account of the routing table, each path's own
// routing caller, the rebill's net amount as one figure with what the
// rebill takes, and amounts that are not a whole number of poisa refused by
// the settlement and the rebill; a rebill of nothing refused and a bill
// changed since it was priced never closed unbilled, with the banquet's own
// settlement and rebill (which is no desk description) as a parallel row;
// and the table and room a settlement and a rebill store, the bill's own
// whatever its boxes were edited to.

#include "banquets/advances.h"
#include "banquets/settlement.h"
#include "support/billwatchedtest.h"
#include "support/cityrows.h"
#include "laundry/laundrydesk.h"
#include "giftshop/giftshop.h"
#include "outlets/outlet.h"
#include "pos/rebillreads.h"
#include "spa/spadesk.h"
#include "accounts/accountmaster.h"
#include "accounts/cityposting.h"
#include "core/helpers.h"
#include "folio/moneyreceipt.h"
#include "core/rows.h"
#include "core/schema.h"
#include "pos/paymodes.h"
#include "pos/billstate.h"
#include "pos/rebill.h"
#include "pos/settlement.h"
#include "support/builders.h"
#include "support/deskbills.h"
#include "support/testdb.h"

#include <QSet>
#include <functional>

using namespace hotel;

namespace {

QString ha(int n) { return QStringLiteral("HA%1").arg(n, 4, 10, QLatin1Char('0')); }

// Every desk that sells, by its key.
const pos::Desk& deskOf(const QString& key)
{
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        if (o.id.key == key)
            return o;
    for (const pos::Desk* d : {&spa::spaDesk(), &giftshop::giftShopDesk(), &laundry::laundryDesk()})
        if (d->id.key == key)
            return *d;
    throw std::logic_error("no such desk");
}

// The card accounts each desk's card rows charge to themselves alone, by the
// card account table of the desk's own settlement: the main restaurant, the
// bakery and the bar route all 23 of the installation's mapping; fine dining
// and the pool bar have 17 rows (no HA0114, HA0115, HA0118 to HA0121); the
// SPA's multi payment the same 17, its single card mode 15 (nor HA0122,
// HA0123). The gift shop and the laundry take no card.
struct CardPaths {
    bool card = false, parts = false;  // the desk has a card mode, a multi payment
    QSet<int> cardUnrouted, partsUnrouted;
};
CardPaths cardPathsOf(const QString& key)
{
    const QSet<int> seventeen = {114, 115, 118, 119, 120, 121};
    if (key == QLatin1String("restaurant") || key == QLatin1String("bakery") || key == QLatin1String("bar"))
        return {true, true, {}, {}};
    if (key == QLatin1String("finedining") || key == QLatin1String("poolbar"))
        return {true, true, seventeen, seventeen};
    if (key == QLatin1String("spa"))
        return {true, true, seventeen + QSet<int>{122, 123}, seventeen};
    return {};
}

// A cashier's day at kDay, every write to a bill watched for its guard.
class DeskMoneyWatched : public test::BillWatchedTest {
protected:
    DeskMoneyWatched() : BillWatchedTest(QStringLiteral("CASHIER"), kDay) {}
    inline static const QDate kDay{2024, 3, 30};
};

class EveryDesk : public DeskMoneyWatched, public ::testing::WithParamInterface<QString> {
protected:
    void prepare() override
    {
        DeskMoneyWatched::prepare();
        // The card accounts every card list offers, and HA0114 and HA0115.
        QVector<int> cards = {19, 114, 115};
        for (int n = 118; n <= 137; ++n)
            cards << n;
        for (int n : cards)
            database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES(?, ?, 'CREDIT CARD', 3.5)",
                            {ha(n), QStringLiteral("CARD ") + ha(n)});
    }

    const pos::Desk& desk() const { return deskOf(GetParam()); }

    ClerkContext clerk() const
    {
        return test::cashierOn(kDay);
    }

    // An open bill of one line of the desk's first group at `price`.
    void openBill(qint64 bill, Money price)
    {
        const pos::Desk& d = desk();
        Row line;
        line.set("itemcode", "T0001")
            .set("kotno", bill)
            .set("itemname", "Test item")
            .set("quentity", Money::fromTaka(1))
            .set("unitprice", price)
            .set("totalprice", price)
            .set("date", kDay)
            .set("tableno", "5")
            .set("roomno", 0)
            .set("waiterno", d.orders.linesWaiter.isEmpty() ? QStringLiteral("W1") : d.orders.linesWaiter)
            .set("time", "TEST")
            .set("closer", "N")
            .set("paid", "N")
            .set("cancel", "N")
            .set("staffno", d.orders.staffNo)
            .set("foodtype", d.bills.pricedTypes.value(0))
            .set("LineId", bill);
        insertRow(database(), d.orders.linesTable, line);
    }

    // What the bill tab holds for that bill, received in full (`amount`).
    pos::Settlement settlement(qint64 bill, Money price, const QString& payMode)
    {
        return test::deskBillReceivedInFull(bill, price, payMode, kDay);
    }

    // A bill of the desk settled by "Void" for `amount`, as a rebill finds it.
    void settledBill(qint64 bill, Money amount)
    {
        Row settled;
        settled.set("tableno", "5")
            .set("Roomno", 0)
            .set("chargeto", "0")
            .set("date", kDay)
            .set("kotno", bill)
            .set("waiterno", "W1")
            .set("totalprice", amount)
            .set("amount", amount)
            .set("paymode", "Void")
            .set("paid", "1")
            .set("time", "TEST")
            .set("scode", "T0001")
            .set("userid", "CASHIER")
            .set("kotmain", "1");
        insertRow(database(), desk().bills.settledTable, settled);
    }

    // The rebill window's values for that bill, its pay mode and amount left to the case.
    pos::Rebill rebillOf(qint64 bill, Money totalPrice) const
    {
        pos::Rebill r;
        r.bill = bill;
        r.billDate = kDay;
        r.table = QStringLiteral("5");
        r.orderType = QStringLiteral("TEST");
        r.waiter = QStringLiteral("W1");
        r.totalPrice = totalPrice;
        return r;
    }

    pos::SettlementResult settle(const pos::Settlement& s) { return pos::settleBill(database(), desk(), s, clerk()); }

    QStringList accountsOf(qint64 bill)
    {
        const RecordSet rs = database().query("SELECT AC_NO FROM city WHERE BILL_NO = ? ORDER BY ItemId",
                                              {QString::number(bill)});
        QStringList out;
        for (int i = 0; i < rs.rowCount(); ++i)
            out << variantText(rs.at(i, 0));
        return out;
    }

    int count(const QString& sql, const Params& p = {})
    {
        return static_cast<int>(variantNumber(database().scalar(sql, p)));
    }
};

const pos::PayModeRule* ruleOf(const pos::Desk& d, pos::Ledger ledger)
{
    for (const pos::PayModeRule& r : d.postings.payModes)
        if (r.ledger == ledger && r.listed)
            return &r;
    return nullptr;
}

}  // namespace

// ---- card routing

// Each of the 23 mapped card accounts, through the caller of each card path
// of the desk: routed to the installation's scheme and bank, or not at all.
TEST_P(EveryDesk, EachCardAccountIsRoutedAsTheDesksOwnCardTableSays)
{
    const CardPaths paths = cardPathsOf(GetParam());
    const pos::PayModeRule* card = ruleOf(desk(), pos::Ledger::Card);
    const pos::PayModeRule* parts = ruleOf(desk(), pos::Ledger::Parts);
    EXPECT_EQ(card != nullptr, paths.card);
    EXPECT_EQ(parts != nullptr, paths.parts);
    QVector<int> cards = {19, 114, 115};
    for (int n = 118; n <= 137; ++n)
        cards << n;
    for (const auto& [rule, unrouted] : {std::pair{card, paths.cardUnrouted}, std::pair{parts, paths.partsUnrouted}}) {
        if (!rule)
            continue;
        SCOPED_TRACE(rule->mode.toStdString());
        for (int n : cards) {
            SCOPED_TRACE(ha(n).toStdString());
            const auto route = accounts::cardRouting(database(), ha(n), rule->routingCaller);
            EXPECT_EQ(route.has_value(), !unrouted.contains(n));
            if (route && n == 118) {
                EXPECT_EQ(route->scheme, "HA0002");
                EXPECT_EQ(route->bank, "HA0027");
            }
        }
    }
}

// The money receipt of every mode that writes one, column by column: a card
// names its account as the bank; a cash receipt names no bank, except at the
// gift shop, whose cash receipt names the charge-to box's text again (the
// bill's room, when a room's bill was paid in full).
TEST_P(EveryDesk, EveryReceiptWritesItsColumns)
{
    const QString key = GetParam();
    const bool outlet = key != QLatin1String("spa") && key != QLatin1String("giftshop")
        && key != QLatin1String("housekeeping");
    const QStringList expectedModes = outlet ? QStringList{"Cash", "Credit Card"}
        : key == QLatin1String("giftshop")   ? QStringList{"Cash"}
        : key == QLatin1String("spa")        ? QStringList{"Credit Card"}
                                             : QStringList{};
    QStringList modes;
    qint64 bill = 800;
    for (const pos::PayModeRule& rule : desk().postings.payModes) {
        if (!rule.receipt || !rule.listed)
            continue;
        modes << rule.mode;
        SCOPED_TRACE(rule.mode.toStdString());
        const bool card = rule.ledger == pos::Ledger::Card;
        const Money price = Money::fromTaka(1250);
        openBill(++bill, price);
        pos::Settlement s = settlement(bill, price, rule.mode);
        s.chargeTo = card ? QStringLiteral("CARD HA0118") : QStringLiteral("101");
        s.company = QStringLiteral("ACME LTD");
        s.guestName = QStringLiteral("Mr. O'Hara");
        const pos::SettlementResult r = settle(s);
        ASSERT_EQ(r.kind, pos::SettlementResult::Settled);
        const RecordSet m = database().query("SELECT * FROM tblMoneyReceipt WHERE fldReceiptNo = ?", {r.receiptNo});
        ASSERT_EQ(m.rowCount(), 1);
        EXPECT_TRUE(r.receiptNo.startsWith(desk().postings.receiptPrefix + QStringLiteral("20240330")))
            << r.receiptNo.toStdString();
        EXPECT_EQ(m.date("date"), kDay);
        EXPECT_EQ(m.text("fldGuestName"), "");
        EXPECT_EQ(m.text("fldCompany"), "ACME LTD");
        EXPECT_EQ(m.text("Roomno"), "");
        EXPECT_EQ(m.text("Rcard"), "");
        EXPECT_EQ(m.money("Taka"), price);
        EXPECT_EQ(m.text("TakaInWord"), folio::receiptWords(price));
        EXPECT_TRUE(m.text("TakaInWord").endsWith(" Taka Only."));
        EXPECT_EQ(m.text("OnAccountOf"), "Mr. O'Hara");
        EXPECT_EQ(m.text("PayMode"), rule.mode);
        const QString bank = card ? QStringLiteral("CARD HA0118")
            : key == QLatin1String("giftshop") ? QStringLiteral("101")
                                               : QString();
        EXPECT_EQ(m.text("BankName"), bank);
        EXPECT_EQ(m.date("CheckDate"), QDate(1900, 1, 1));
        EXPECT_EQ(m.text("UserId"), "CASHIER");
    }
    EXPECT_EQ(modes, expectedModes);
}

// A new database holds none of the card accounts above: the card the
// administrator makes (as Company Entry saves it, with its scheme and bank)
// takes the set's first number, and a bill settled by it at each desk that
// takes cards writes that scheme's, that bank's and the card's own rows.
TEST_P(EveryDesk, ACardMadeOnANewDatabaseIsSettledWithItsOwnSchemeAndBank)
{
    const pos::PayModeRule* card = ruleOf(desk(), pos::Ledger::Card);
    if (!card)
        GTEST_SKIP() << "no card pay mode";
    database().exec("DELETE FROM ca_list WHERE CA_NAME LIKE 'CARD HA%'");
    accounts::AccountDetails a;
    a.name = QStringLiteral("NEW BANK VISA");
    a.address = QStringLiteral("DHAKA");
    a.ledger = QStringLiteral("CREDIT CARD");
    a.adjustPct = Money::fromTaka(2);
    a.cardScheme = ha(3);
    a.cardBank = ha(24);
    const accounts::AccountSaveResult made = accounts::createAccount(database(), a);
    ASSERT_EQ(made.kind, accounts::AccountSaveResult::Saved);
    ASSERT_EQ(made.accountNo, ha(19));

    const Money price = Money::fromTaka(500);
    openBill(801, price);
    pos::Settlement s = settlement(801, price, card->mode);
    s.chargeTo = a.name;
    ASSERT_EQ(settle(s).kind, pos::SettlementResult::Settled);
    QStringList expected{ha(3), ha(24)};
    if (card->cardCommission)
        expected << ha(24);
    expected << ha(19);
    EXPECT_EQ(accountsOf(801), expected);
}

// ---- the rebill's net amount

// A bill received for 1378.85 shows 1378.85 as its net amount and amount
// (not 1379, which the save refused), and is rebilled at the figure shown; a
// poisa more is refused, naming the same figure. One of 1264.50 is rebilled
// at 1264.50 (not left at 1264).
TEST_P(EveryDesk, ARebillTakesTheNetAmountItsWindowShows)
{
    const pos::Desk& d = desk();
    if (!d.rebill)
        GTEST_SKIP() << "no rebill";
    const Money received = *Money::parse("1378.85");
    settledBill(57, received);
    database().exec(QStringLiteral("INSERT INTO %1(kotno, totalcost, service, tax, damount, ttotal, drate) "
                                   "VALUES(57, 1199, 0, 179.85, 0, 1378.85, 0)")
                        .arg(d.bills.headerTable));
    const pos::RebillLoad shown = pos::loadRebill(database(), d, 57);
    EXPECT_EQ(shown.billAmount, received);

    pos::Rebill r = rebillOf(57, received);
    r.payMode = QStringLiteral("Void");
    ASSERT_TRUE(d.rebill->payModes.contains(r.payMode));
    ASSERT_TRUE(d.rebill->plainModes.contains(r.payMode));
    r.amount = shown.billAmount + *Money::parse("0.01");
    const pos::RebillResult above = pos::rebillBill(database(), d, r, clerk());
    EXPECT_EQ(above.kind, pos::RebillResult::AboveBill);
    EXPECT_EQ(above.bill, shown.billAmount);
    r.amount = shown.billAmount;
    EXPECT_EQ(pos::rebillBill(database(), d, r, clerk()).kind, pos::RebillResult::Rebilled);
    EXPECT_EQ(database().scalarMoney(QStringLiteral("SELECT SUM(amount) FROM %1 WHERE kotno = 57").arg(d.bills.settledTable)),
              received);
    // A half Taka is not rounded away either.
    database().exec(QStringLiteral("UPDATE %1 SET amount = 1264.5 WHERE kotno = 57").arg(d.bills.settledTable));
    r.amount = pos::loadRebill(database(), d, 57).billAmount;
    EXPECT_EQ(r.amount, *Money::parse("1264.5"));
    EXPECT_EQ(pos::rebillBill(database(), d, r, clerk()).kind, pos::RebillResult::Rebilled);
}

// "Bill already received" is said when what the bill's rows received and
// its header's total agree once each is rounded to the whole Taka, a half to
// the even one: 1250 of a 1250.40 bill is received in full, 1250.50 of 1251
// is not (1250 against 1251).
TEST_P(EveryDesk, ABillIsReceivedInFullWhenItsSumsAgreeToTheWholeTaka)
{
    const pos::Desk& d = desk();
    if (!d.rebill)
        GTEST_SKIP() << "no rebill";
    const struct {
        const char* received;
        const char* headerTotal;
        bool inFull;
    } cases[] = {{"1250", "1250.40", true},  {"1251.50", "1252", true}, {"1250.50", "1250", true},
                 {"1250.50", "1251", false}, {"1250", "1251", false},   {"1250", "1250", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.received) + " of " + c.headerTotal);
        database().exec(QStringLiteral("DELETE FROM %1").arg(d.bills.settledTable));
        database().exec(QStringLiteral("DELETE FROM %1").arg(d.bills.headerTable));
        settledBill(57, *Money::parse(QString::fromLatin1(c.received)));
        database().exec(QStringLiteral("INSERT INTO %1(kotno, totalcost, service, tax, damount, ttotal, drate) "
                                       "VALUES(57, 1000, 0, 0, 0, ?, 0)")
                            .arg(d.bills.headerTable),
                        {Money::parse(QString::fromLatin1(c.headerTotal))->toSql()});
        EXPECT_EQ(pos::loadRebill(database(), d, 57).receivedInFull, c.inFull);
    }
}

// ---- the half of the bill's service charge and VAT

// Each desk's service charge and VAT on a net whose service charge falls on
// a half, worked by hand. Where the bill shows them through the money
// pattern (restaurant, bar, SPA) a half poisa goes away from zero: 10 % of
// 600.05 is 60.005, 60.01; 15 % of 660.06 is 99.009, 99.01; payable 759.07.
// Where the bill rounds them to two places (laundry, gift shop) it goes to
// the even poisa: 60.00, then 15 % of 660.05 is 99.0075, 99.01; payable
// 759.06. The whole-Taka desks (fine dining, pool bar, bakery) write them as
// whole Taka, a half away from zero: 10 % of 605 is 60.5, 61; 15 % of 666 is
// 99.9, 100; payable 766.
TEST(DeskCharges, EachDeskTakesAHalfOfItsServiceChargeAndVatAsItsBillShowsThem)
{
    struct Case {
        const char *desk, *net, *service, *vat, *subTotal, *payable;
    };
    const Case cases[] = {
        {"restaurant", "600.05", "60.01", "99.01", "660.06", "759.07"},
        {"bar", "600.05", "60.01", "99.01", "660.06", "759.07"},
        {"spa", "600.05", "60.01", "99.01", "660.06", "759.07"},
        {"housekeeping", "600.05", "60.00", "99.01", "660.05", "759.06"},
        {"giftshop", "600.05", "60.00", "99.01", "660.05", "759.06"},
        {"finedining", "605", "61", "100", "666", "766"},
        {"poolbar", "605", "61", "100", "666", "766"},
        {"bakery", "605", "61", "100", "666", "766"},
    };
    QSet<QString> seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desk);
        seen.insert(QString::fromLatin1(c.desk));
        pos::BillState b;
        b.BillGross = *Money::parse(c.net);
        b.BillNet = b.BillGross;
        b.SerPercent = Money::fromTaka(10);
        b.VatPercent = Money::fromTaka(15);
        b.serVat(deskOf(QString::fromLatin1(c.desk)));
        EXPECT_EQ(b.BillServiceAmt, *Money::parse(c.service));
        EXPECT_EQ(b.BillVatAmt, *Money::parse(c.vat));
        EXPECT_EQ(b.BillSubTotal, *Money::parse(c.subTotal));
        EXPECT_EQ(b.BillGrandTotal, *Money::parse(c.payable));
    }
    // Every desk that sells has its row.
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        EXPECT_TRUE(seen.contains(o.id.key)) << o.id.key.toStdString();
    for (const pos::Desk* d : {&spa::spaDesk(), &giftshop::giftShopDesk(), &laundry::laundryDesk()})
        EXPECT_TRUE(seen.contains(d->id.key)) << d->id.key.toStdString();
}

// ---- the bill's own table and room

// The table, room and bill a settlement stores are the bill's own, read
// under its hold: whatever the boxes were edited to after Process and the
// print (letters meant for the pay mode typed into the table box, another
// room), the settled row of every pay mode holds the table and room of the
// bill's lines, and so does the row a rebill writes again.
TEST_P(EveryDesk, TheSettledRowHoldsTheBillsOwnTableAndRoomWhateverTheBoxesWereEditedTo)
{
    const pos::Desk& d = desk();
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0200', 'ACME LTD', 'COMPANY', NULL)");
    struct Case {
        const char* name;
        const char* linesTable;  // the bill's lines
        int linesRoom;
        const char* boxTable;    // the boxes as edited after the print
        int boxRoom;
    };
    const Case cases[] = {
        {"a table's bill, the pay mode typed into its table", "21", 0, "21Cre", 999},
        {"a room's order, another room in the boxes", "0", 204, "R204X", 305},
    };
    const Money price = Money::fromTaka(640);
    qint64 bill = 900;
    int settled = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const pos::PayModeRule& rule : d.postings.payModes) {
            if (!rule.listed || rule.folioLine || rule.ledger == pos::Ledger::Parts)
                continue;
            SCOPED_TRACE(rule.mode.toStdString());
            openBill(++bill, price);
            database().exec(QStringLiteral("UPDATE %1 SET tableno = ?, roomno = ? WHERE kotno = ?").arg(d.orders.linesTable),
                            {QString::fromLatin1(c.linesTable), c.linesRoom, bill});
            pos::Settlement s = settlement(bill, price, rule.mode);
            s.table = QString::fromLatin1(c.boxTable);
            s.room = c.boxRoom;
            s.chargeTo = rule.ledger == pos::Ledger::Card      ? QStringLiteral("CARD HA0118")
                : rule.chargeTo == pos::ChargeTo::Account      ? QStringLiteral("ACME LTD")
                                                               : QString();
            ASSERT_EQ(settle(s).kind, pos::SettlementResult::Settled);
            ++settled;
            const QString read = QStringLiteral("SELECT tableno AS t, Roomno AS r FROM %1 WHERE kotno = ?").arg(d.bills.settledTable);
            const RecordSet row = database().query(read, {bill});
            ASSERT_EQ(row.rowCount(), 1);
            EXPECT_EQ(row.text("t"), QString::fromLatin1(c.linesTable));
            EXPECT_EQ(row.integer("r"), c.linesRoom);
            if (!d.rebill)
                continue;
            pos::Rebill r = rebillOf(bill, price);
            r.table = QString::fromLatin1(c.boxTable);
            r.room = c.boxRoom;
            r.payMode = QStringLiteral("Void");
            r.amount = price;
            ASSERT_EQ(pos::rebillBill(database(), d, r, clerk()).kind, pos::RebillResult::Rebilled);
            const RecordSet again = database().query(read, {bill});
            ASSERT_EQ(again.rowCount(), 1);
            EXPECT_EQ(again.text("t"), QString::fromLatin1(c.linesTable));
            EXPECT_EQ(again.integer("r"), c.linesRoom);
        }
    }
    EXPECT_GT(settled, 0) << "the desk settled no bill in any mode";
}

// A rebill to a room with the charge-to box left empty (the room it held
// refused and the box emptied) asks for the room, at every desk whose
// rebill takes a room transfer, and changes nothing.
TEST_P(EveryDesk, ARoomRebillWithNoRoomAsksForTheRoom)
{
    const pos::Desk& d = desk();
    if (!d.rebill || !d.rebill->payModes.contains(QStringLiteral("Room Transfer")))
        GTEST_SKIP() << "no rebill to a room";
    settledBill(58, Money::fromTaka(300));
    pos::Rebill r = rebillOf(58, Money::fromTaka(300));
    r.amount = Money::fromTaka(300);
    r.payMode = QStringLiteral("Room Transfer");
    for (const char* chargeTo : {"", "  "}) {
        r.chargeTo = QString::fromLatin1(chargeTo);
        EXPECT_EQ(pos::rebillBill(database(), d, r, clerk()).kind, pos::RebillResult::NoRoom) << '"' << chargeTo << '"';
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = 58 AND paymode = 'Void'").arg(d.bills.settledTable)), 1);
}

// ---- the shift on a room posting's folio line

namespace {

// The desk's row of a table of the desks that post to a room; null for a
// desk with no row, which then must post to no room.
template <class Row, std::size_t N>
const Row* roomPostingRowOf(const Row (&rows)[N], const QString& desk, const pos::PayModeRule* room)
{
    const auto row = std::find_if(std::begin(rows), std::end(rows),
                                  [&](const Row& r) { return desk == QLatin1String(r.desk); });
    if (row != std::end(rows))
        return row;
    EXPECT_EQ(room, nullptr) << "a desk that posts to a room has a row here";
    return nullptr;
}

// The desk's bill header of bill 70 where its settlement left none, for
// its rebill to read.
void addRebilledHeaderWhereMissing(Database& db, const pos::Desk& d)
{
    if (!db.exists(QStringLiteral("SELECT 1 FROM %1 WHERE kotno = 70").arg(d.bills.headerTable)))
        db.exec(QStringLiteral("INSERT INTO %1(kotno, totalcost, service, tax, damount, KotMain) "
                               "VALUES(70, 500, 0, 0, 0, '1')").arg(d.bills.headerTable));
}

}  // namespace

// Whether the folio line a desk's room posting writes carries the clerk's
// shift (fldShiftId) or leaves it to its default, for the settlement's room
// transfer and the rebill's, as each desk's own posting names its columns:
// the outlets' and the laundry's settlements write it and their rebills
// none; the SPA writes it on neither; the gift shop only on its rebill. The
// bar writes no folio line.
struct FolioShift {
    const char* desk;
    bool settlementShift, rebillShift;
};
constexpr FolioShift kFolioShifts[] = {
    {"restaurant", true, false}, {"bakery", true, false}, {"finedining", true, false}, {"poolbar", true, false},
    {"spa", false, false},       {"giftshop", false, true}, {"housekeeping", true, false},
};

TEST_P(EveryDesk, ARoomPostingsFolioLineCarriesTheClerksShiftAsTheDesksOwnPostingNamesIt)
{
    const pos::Desk& d = desk();
    const pos::PayModeRule* room = pos::roomRule(d);
    const FolioShift* row = roomPostingRowOf(kFolioShifts, GetParam(), room);
    if (!row)
        GTEST_SKIP() << "no folio line";
    ASSERT_NE(room, nullptr);
    test::addRoom(database(), {.no = 205});
    test::addStay(database(), {.room = 205});
    ClerkContext c = clerk();
    c.shiftId = 2;
    const Money price = Money::fromTaka(500);
    openBill(70, price);
    pos::Settlement s = settlement(70, price, room->mode);
    s.chargeTo = QStringLiteral("205");
    s.room = 205;
    ASSERT_EQ(pos::settleBill(database(), d, s, c).kind, pos::SettlementResult::Settled);
    const QString shift = QStringLiteral("SELECT fldShiftId FROM s1 WHERE roomno = 205 AND sel = '70'");
    const QVariant settled = database().scalar(shift);
    EXPECT_EQ(settled.isNull() ? 0 : settled.toInt(), row->settlementShift ? 2 : 0) << "the settlement's line";

    if (!d.rebill || !d.rebill->payModes.contains(QStringLiteral("Room Transfer")))
        return;
    addRebilledHeaderWhereMissing(database(), d);
    pos::Rebill r = rebillOf(70, price);
    r.amount = price;
    r.payMode = QStringLiteral("Room Transfer");
    r.chargeTo = QStringLiteral("205");
    c.shiftId = 3;
    ASSERT_EQ(pos::rebillBill(database(), d, r, c).kind, pos::RebillResult::Rebilled);
    const RecordSet lines = database().query(QStringLiteral("SELECT fldShiftId FROM s1 WHERE roomno = 205 AND sel = '70'"));
    ASSERT_EQ(lines.rowCount(), 1) << "the rebill replaces the settlement's line";
    EXPECT_EQ(lines.isNull("fldShiftId") ? 0 : lines.integer("fldShiftId"), row->rebillShift ? 3 : 0)
        << "the rebill's line";
}

// ---- the columns a room posting's folio line leaves to the table

// Which columns the folio line of a desk's room posting names, for the
// settlement's room transfer and the rebill's: the desk's outlet number in
// paid_out (the gift shop's lines and the SPA's rebill name none), the
// bill's discount in st (not the SPA's room transfer nor the laundry's bill
// update), "N/A" in both remarks (not the SPA's room transfer) and the
// express surcharge in Balance (the laundry's settlement alone). The rate,
// mark, pay word and print columns no desk's line names: each keeps the
// table's default, as a line the folio's own writers leave does. A column
// named NULL here is one the line leaves.
struct FolioColumns {
    const char* desk;
    int settledOutlet;  // 0: none
    bool settledDiscount, settledRemarks, settledExpress;
    int rebillOutlet;   // 0: none
    bool rebillDiscount;
};
constexpr FolioColumns kFolioColumns[] = {
    {"restaurant", 1, true, true, false, 1, true},   {"bakery", 2, true, true, false, 2, true},
    {"finedining", 4, true, true, false, 4, true},   {"poolbar", 5, true, true, false, 5, true},
    {"spa", 9, false, false, false, 0, true},        {"giftshop", 0, true, true, false, 0, true},
    {"housekeeping", 6, true, true, true, 6, false},
};

TEST_P(EveryDesk, ARoomPostingsFolioLineLeavesTheColumnsItsDesksPostingDoesNotNameToTheTable)
{
    const pos::Desk& d = desk();
    const pos::PayModeRule* room = pos::roomRule(d);
    const FolioColumns* row = roomPostingRowOf(kFolioColumns, GetParam(), room);
    if (!row)
        GTEST_SKIP() << "no folio line";
    ASSERT_NE(room, nullptr);
    // The line's columns as "column=value", NULL for a column it leaves.
    const auto lineOf = [&] {
        const RecordSet rs = database().query(
            QStringLiteral("SELECT DollarRate, TRno, CheckoRate, payment, Balance, print, paid_out, st, MgRemarks, "
                           "GstRemarks FROM s1 WHERE roomno = 205 AND sel = '70'"));
        EXPECT_EQ(rs.rowCount(), 1);
        QStringList out;
        for (const char* c : {"DollarRate", "TRno", "CheckoRate", "payment", "Balance", "print", "paid_out", "st",
                              "MgRemarks", "GstRemarks"}) {
            const QVariant v = rs.value(c);
            const bool number = QByteArray(c) != "TRno" && QByteArray(c) != "payment" && QByteArray(c) != "MgRemarks"
                                && QByteArray(c) != "GstRemarks";
            out << QStringLiteral("%1=%2").arg(QLatin1String(c), v.isNull() ? QStringLiteral("NULL")
                                                               : number     ? Money::fromSql(v).toString()
                                                                            : variantText(v));
        }
        return out.join(QStringLiteral(" | ")).toStdString();
    };
    const auto expected = [](int outlet, bool discount, bool remarks, bool express) {
        return QStringLiteral("DollarRate=NULL | TRno=NULL | CheckoRate=NULL | payment=NULL | Balance=%1 | "
                              "print=NULL | paid_out=%2 | st=%3 | MgRemarks=%4 | GstRemarks=%4")
            .arg(express ? Money::fromTaka(25).toString() : QStringLiteral("NULL"),
                 outlet ? Money::fromTaka(outlet).toString() : QStringLiteral("NULL"),
                 discount ? Money().toString() : QStringLiteral("NULL"),
                 remarks ? QStringLiteral("N/A") : QStringLiteral("NULL"))
            .toStdString();
    };
    test::addRoom(database(), {.no = 205});
    test::addStay(database(), {.room = 205});
    const Money price = Money::fromTaka(500);
    openBill(70, price);
    pos::Settlement s = settlement(70, price, room->mode);
    s.chargeTo = QStringLiteral("205");
    s.room = 205;
    if (row->settledExpress)
        s.express = Money::fromTaka(25);
    ASSERT_EQ(pos::settleBill(database(), d, s, clerk()).kind, pos::SettlementResult::Settled);
    EXPECT_EQ(lineOf(), expected(row->settledOutlet, row->settledDiscount, row->settledRemarks, row->settledExpress))
        << "the settlement's line";

    ASSERT_TRUE(d.rebill && d.rebill->payModes.contains(QStringLiteral("Room Transfer")));
    addRebilledHeaderWhereMissing(database(), d);
    pos::Rebill r = rebillOf(70, price);
    r.amount = price;
    r.payMode = QStringLiteral("Room Transfer");
    r.chargeTo = QStringLiteral("205");
    ASSERT_EQ(pos::rebillBill(database(), d, r, clerk()).kind, pos::RebillResult::Rebilled);
    EXPECT_EQ(lineOf(), expected(row->rebillOutlet, row->rebillDiscount, true, false))
        << "the rebill's line, which replaces the settlement's";
}

// A line of the gift shop or the SPA posted with no outlet number (paid_out
// NULL, as the older forms left it) and before the desk's mark (no regno) is
// the bill's line all the same: the rebill replaces it, where a search for
// paid_out 0 missed it and charged the room the bill a second time.
TEST_P(EveryDesk, ARebillReplacesAnEarlierLineThatNamesNoOutletNumber)
{
    const pos::Desk& d = desk();
    if (d.postings.paidOut != 0 && (!d.rebill || d.rebill->folioLineNamesDesk))
        GTEST_SKIP() << "the desk's lines name its outlet number";
    ASSERT_TRUE(d.rebill && d.rebill->payModes.contains(QStringLiteral("Room Transfer")));
    test::addRoom(database(), {.no = 205});
    test::addStay(database(), {.room = 205});
    const Money price = Money::fromTaka(500);
    settledBill(71, price);
    database().exec(QStringLiteral("INSERT INTO %1(kotno, totalcost, service, tax, damount, KotMain) "
                                   "VALUES(71, 500, 0, 0, 0, '71')").arg(d.bills.headerTable));
    const QString rcard = variantText(database().scalar("SELECT rcard FROM Master WHERE Roomno = 205"));
    database().exec(QStringLiteral("INSERT INTO s1(itemid, date, billno, roomno, Sname, ammount, credit, cto, close, "
                                   "service, tax, scode, trbillno, sel, Bfast) "
                                   "VALUES(900, ?, ?, 205, 'Earlier', 500, 0, 0, 0, 0, 0, ?, ?, 71, 'N')"),
                    {kDay, rcard, d.postings.folioCode,
                     // the order number the settled row's KOT list holds, where the desk's line carries it
                     d.postings.folioOrderNo ? QStringLiteral("1") : QStringLiteral("71")});
    pos::Rebill r = rebillOf(71, price);
    r.amount = price;
    r.payMode = QStringLiteral("Room Transfer");
    r.chargeTo = QStringLiteral("205");
    ASSERT_EQ(pos::rebillBill(database(), d, r, clerk()).kind, pos::RebillResult::Rebilled);
    const RecordSet lines = database().query("SELECT itemid, ammount FROM s1 WHERE roomno = 205 ORDER BY itemid");
    ASSERT_EQ(lines.rowCount(), 1) << "the earlier line replaced, not charged beside";
    EXPECT_NE(lines.integer("itemid"), 900);
    EXPECT_EQ(lines.money("ammount"), price);
}

// ---- whole poisa

// A thousandth of a Taka is no money the desk can receive: the settlement
// refuses it in the amount, the tips and each part of a multi payment, and
// the rebill in its amount, with nothing written.
TEST_P(EveryDesk, AnAmountThatIsNotAWholeNumberOfPoisaIsRefusedWithNothingWritten)
{
    const pos::Desk& d = desk();
    const Money price = Money::fromTaka(1000);
    openBill(90, price);
    const bool parts = ruleOf(d, pos::Ledger::Parts) != nullptr;
    // A desk that receives a bill in parts takes 0.001 as a part; one that
    // receives it at once takes it only as the multi payment's split.
    struct Case {
        const char* name;
        const char* mode;
        std::function<void(pos::Settlement&)> set;
    };
    // Cash where the desk takes it (the laundry takes none).
    const char* single = pos::listedPayModes(d).contains(QStringLiteral("Cash")) ? "Cash" : "Void";
    const std::vector<Case> cases = {
        {"a part of 0.001", single, [](pos::Settlement& s) { s.amount = *Money::parse("0.001"); }},
        {"1000.004 received", single, [](pos::Settlement& s) { s.amount = *Money::parse("1000.004"); }},
        {"tips of 10.005", single, [](pos::Settlement& s) { s.tips = *Money::parse("10.005"); }},
        {"cash 999.999 and company 0.001", "Multi Payment",
         [](pos::Settlement& s) {
             s.cash = *Money::parse("999.999");
             s.companyTicked = true;
             s.companyAccount = QStringLiteral("ACME LTD");
             s.companyPart = *Money::parse("0.001");
         }},
        {"cash 999.995 and card 0.005", "Multi Payment",
         [](pos::Settlement& s) {
             s.cash = *Money::parse("999.995");
             s.cardTicked = true;
             s.cardAccount = QStringLiteral("CARD HA0136");
             s.cardPart = *Money::parse("0.005");
         }},
    };
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0200', 'ACME LTD', 'COMPANY', NULL)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (QLatin1String(c.mode) == QLatin1String("Multi Payment") && !parts)
            continue;
        pos::Settlement s = settlement(90, price, QString::fromLatin1(c.mode));
        c.set(s);
        EXPECT_EQ(settle(s).kind, pos::SettlementResult::NotPoisa);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(d.bills.settledTable)), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE paid <> 'N'").arg(d.orders.linesTable)), 0);
    }
    // The bill in full, in whole poisa, is received.
    EXPECT_EQ(settle(settlement(90, price, QString::fromLatin1(single))).kind, pos::SettlementResult::Settled);
    const int audits = count("SELECT COUNT(*) FROM tblAudit");

    if (!d.rebill)
        return;
    settledBill(58, price);
    pos::Rebill r = rebillOf(58, price);
    r.payMode = QStringLiteral("Complimentary");
    r.amount = *Money::parse("999.999");
    EXPECT_EQ(pos::rebillBill(database(), d, r, clerk()).kind, pos::RebillResult::NotPoisa);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = 58 AND paymode = 'Void' AND amount = 1000")
                        .arg(d.bills.settledTable)),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), audits);
}

// ---- a rebill of nothing, a bill changed since it was priced

// A rebill removes what the earlier settlement wrote and writes the amount
// given: of nothing, the bill would stand settled with nothing received. The
// one amount test of every rebill refuses it, and the settlement stays.
TEST_P(EveryDesk, ARebillOfNothingOrLessIsRefusedAndTheSettlementStays)
{
    const pos::Desk& d = desk();
    if (!d.rebill)
        GTEST_SKIP() << "no rebill";
    const Money price = Money::fromTaka(1000);
    settledBill(59, price);
    pos::Rebill r = rebillOf(59, price);
    r.payMode = QStringLiteral("Complimentary");
    for (const char* amount : {"0", "-1", "-1000"}) {
        SCOPED_TRACE(amount);
        r.amount = *Money::parse(QString::fromLatin1(amount));
        if (r.amount.isZero() && d.rebill->zeroAmount)
            continue;
        EXPECT_EQ(pos::rebillAmountRefusal(r.amount, d.rebill->zeroAmount), pos::RebillResult::BadAmount);
        EXPECT_EQ(pos::rebillBill(database(), d, r, clerk()).kind, pos::RebillResult::BadAmount);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = 59 AND paymode = 'Void' AND amount = 1000")
                            .arg(d.bills.settledTable)),
                  1);
    }
}

// A line added to a bill after it was priced would be marked paid and never
// charged: the settlement refuses the bill until it is priced again.
TEST_P(EveryDesk, ALineAddedAfterTheBillWasPricedIsNeverMarkedPaidUncharged)
{
    const pos::Desk& d = desk();
    const Money price = Money::fromTaka(1000);
    openBill(93, price);
    const pos::Settlement s = settlement(93, price, QStringLiteral("Void"));
    Row line;
    line.set("itemcode", "T0002")
        .set("kotno", 93)
        .set("itemname", "Test item")
        .set("quentity", Money::fromTaka(1))
        .set("unitprice", Money::fromTaka(500))
        .set("totalprice", Money::fromTaka(500))
        .set("date", kDay)
        .set("tableno", "5")
        .set("roomno", 0)
        .set("waiterno", d.orders.linesWaiter.isEmpty() ? QStringLiteral("W1") : d.orders.linesWaiter)
        .set("time", "TEST")
        .set("closer", "N")
        .set("paid", "N")
        .set("cancel", "N")
        .set("staffno", d.orders.staffNo)
        .set("foodtype", d.bills.pricedTypes.value(0))
        .set("LineId", 94);
    insertRow(database(), d.orders.linesTable, line);
    EXPECT_EQ(settle(s).kind, pos::SettlementResult::BillChanged);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = 93 AND paid <> 'N'").arg(d.orders.linesTable)),
              0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(d.bills.settledTable)), 0);
}

// ---- every card account's stored rows

namespace {

// The delivered card routing every desk's own card table gives (each desk's
// table lists these rows, or some of them): the scheme account and the
// acquiring bank's card account, with the names the rows carry.
struct CardRoute {
    int card;
    const char *scheme, *schemeName, *bank, *bankName;
    bool single;  // a scheme of its own (AMEX, JCB, DINERS CLUB, DISCOVER, NEXUS)
};
const CardRoute kCardRoutes[] = {
    {131, "HA0001", "AMEX CREDIT CARD", "HA0138", "CITY BANK LIMITED (CARD)", true},
    {19, "HA0006", "JCB CREDIT CARD", "HA0023", "PRIME BANK LTD. (CARD)", true},
    {122, "HA0005", "DINERS CLUB CREDIT CARD", "HA0025", "EASTERN BANK LTD. (CARD)", true},
    {123, "HA0008", "DISCOVER CREDIT CARD", "HA0025", "EASTERN BANK LTD. (CARD)", true},
    {124, "HA0007", "NEXUS CREDIT CARD", "HA0024", "DUTCH BANGLA BANK LTD. (CARD)", true},
    {125, "HA0002", "MASTER CREDIT CARD", "HA0025", "EASTERN BANK LTD. (CARD)", false},
    {127, "HA0002", "MASTER CREDIT CARD", "HA0024", "DUTCH BANGLA BANK LTD. (CARD)", false},
    {129, "HA0002", "MASTER CREDIT CARD", "HA0023", "PRIME BANK LTD. (CARD)", false},
    {132, "HA0002", "MASTER CREDIT CARD", "HA0139", "BRAC BANK LTD. (CARD)", false},
    {133, "HA0002", "MASTER CREDIT CARD", "HA0138", "CITY BANK LIMITED (CARD)", false},
    {134, "HA0002", "MASTER CREDIT CARD", "HA0140", "PREMIER BANK LTD. (CARD)", false},
    {114, "HA0002", "MASTER CREDIT CARD", "HA0026", "STANDARD CHARTERED BANK (CARD)", false},
    {118, "HA0002", "MASTER CREDIT CARD", "HA0027", "BANK ASIA LIMITED (CARD)", false},
    {120, "HA0002", "MASTER CREDIT CARD", "HA0028", "DHAKA BANK LIMITED (CARD)", false},
    {126, "HA0003", "VISA CREDIT CARD", "HA0025", "EASTERN BANK LTD. (CARD)", false},
    {128, "HA0003", "VISA CREDIT CARD", "HA0024", "DUTCH BANGLA BANK LTD. (CARD)", false},
    {130, "HA0003", "VISA CREDIT CARD", "HA0023", "PRIME BANK LTD. (CARD)", false},
    {135, "HA0003", "VISA CREDIT CARD", "HA0139", "BRAC BANK LTD. (CARD)", false},
    {136, "HA0003", "VISA CREDIT CARD", "HA0138", "CITY BANK LIMITED (CARD)", false},
    {137, "HA0003", "VISA CREDIT CARD", "HA0140", "PREMIER BANK LTD. (CARD)", false},
    {115, "HA0003", "VISA CREDIT CARD", "HA0026", "STANDARD CHARTERED BANK (CARD)", false},
    {119, "HA0003", "VISA CREDIT CARD", "HA0027", "BANK ASIA LIMITED (CARD)", false},
    {121, "HA0003", "VISA CREDIT CARD", "HA0028", "DHAKA BANK LIMITED (CARD)", false},
};

using test::cityRow;
using test::cityRowsOf;

// What a desk's card rebill stores, in the desk's own words and routing. The
// order type is T and the charge-to C ("CARD HA0125", an account of rate
// 2.5 %); "{T}", "{C}" and "{bank}" stand for them and the bank's name.
struct CardRebillRule {
    QSet<int> unrouted;    // the offered cards its routing has no row for
    bool withCommission;   // scheme, bank and commission rows and the own row (false: scheme and bank alone)
    const char* commission;  // the commission of 1000: at the account's 2.5 % or at a fixed 3.5 %
    const char* commissionText;
    const char* singleSchemeText;  // the scheme row of a single-scheme card
    const char* groupSchemeText;   // ... of a MASTER or VISA card
    const char* bankText;          // the bank's debit
    const char* ownText;           // the card account's own row
    QSet<int> mobileRouted{};      // the M-Banking accounts its routing table lists too, rebilled here as cards
};

// Every rebill's card list offers HA0019 and HA0118 to HA0137; HA0114 and
// HA0115, routed too, are M-Banking accounts no card list offers. The pool
// bar's rebill lists them in its routing table all the same, so a card rebill
// naming one stores its routed rows.
bool offeredForCard(int card) { return card != 114 && card != 115; }

std::optional<CardRebillRule> cardRebillRuleOf(const QString& key)
{
    const char* fixed = "35.00";
    if (key == QLatin1String("restaurant"))
        return CardRebillRule{{}, true, "25.00", "{T}(Bank Commission 2.50%)_Restaurant", "{bank}", "{T}", "{T}", "{T}"};
    if (key == QLatin1String("bakery"))
        return CardRebillRule{{}, true, fixed, "{T}(Bank Commission 2.50%)_Ombrine", "{bank}", "{T}", "{T}", "{C}_Ombrine"};
    if (key == QLatin1String("bar"))
        return CardRebillRule{{}, true, fixed, "{T}(Bank Commission 2.50%)_Bar", "{bank}", "{T}", "{T}", "{C}_Bar"};
    if (key == QLatin1String("finedining"))
        return CardRebillRule{{}, true, fixed, "{T}(Bank Commission 2.50%)_Fribo Bar", "{bank}", "{T}", "{T}",
                              "{C}_Fribo Bar"};
    if (key == QLatin1String("poolbar"))
        return CardRebillRule{{}, true, fixed, "{T}(Bank Commission 2.50%)_X", "{bank}", "{T}", "{T}", "{C}_Crumbel",
                              {114, 115}};
    if (key == QLatin1String("spa"))
        return CardRebillRule{{118, 119, 120, 121}, false, "", "", "{bank} _ SPA Service", "{C} _ SPA Service",
                              "{C} _ SPA Service", "{C} _ SPA Service"};
    return std::nullopt;
}

}  // namespace

// A bill of 1000 settled, then rebilled to "Credit Card" on each card account
// its rebill offers (each at 2.5 %): every city row the rebill stores, in
// order, with its account, name, text, debit, credit and ledger type.
TEST_P(EveryDesk, EachCardAccountsRebillStoresTheRowsOfTheDesksOwnRouting)
{
    const pos::Desk& d = desk();
    const std::optional<CardRebillRule> found = cardRebillRuleOf(GetParam());
    if (!found) {
        // A desk whose rebill takes no card (the gift shop, the laundry).
        EXPECT_FALSE(d.rebill && d.rebill->payModes.contains("Credit Card"));
        return;
    }
    ASSERT_TRUE(d.rebill && d.rebill->payModes.contains("Credit Card"));
    const CardRebillRule& rule = *found;
    database().exec("UPDATE ca_list SET CA_ADJUST = 2.5 WHERE CA_LEDGER = 'CREDIT CARD'");
    const QString type = QStringLiteral("TEST");
    const Money amount = Money::fromTaka(1000);
    const QString thousand = FormatMoney(amount), none = FormatMoney(Money());
    qint64 bill = 900;
    for (const CardRoute& route : kCardRoutes) {
        if (!offeredForCard(route.card) && !rule.mobileRouted.contains(route.card))
            continue;
        const QString account = ha(route.card);
        const QString chargeTo = QStringLiteral("CARD ") + account;
        SCOPED_TRACE(account.toStdString());
        ++bill;
        settledBill(bill, amount);
        pos::Rebill r = rebillOf(bill, amount);
        r.amount = amount;
        r.payMode = QStringLiteral("Credit Card");
        r.chargeTo = chargeTo;
        ASSERT_EQ(pos::rebillBill(database(), d, r, clerk()).kind, pos::RebillResult::Rebilled);

        auto fill = [&](const char* text) {
            return QString::fromLatin1(text)
                .replace(QLatin1String("{T}"), type)
                .replace(QLatin1String("{C}"), chargeTo)
                .replace(QLatin1String("{bank}"), QString::fromLatin1(route.bankName));
        };
        auto row = [](const QString& no, const QString& name, const QString& text, const QString& dr, const QString& cr) {
            return cityRow(no, name, text, dr, cr, QStringLiteral("Credit Card"));
        };
        QStringList expected;
        if (!rule.unrouted.contains(route.card)) {
            expected << row(route.scheme, route.schemeName, fill(route.single ? rule.singleSchemeText : rule.groupSchemeText),
                            thousand, none)
                     << row(route.bank, route.bankName, fill(rule.bankText), thousand, none);
            if (rule.withCommission)
                expected << row(route.bank, route.bankName, fill(rule.commissionText), none, QString::fromLatin1(rule.commission));
        }
        if (rule.withCommission || rule.unrouted.contains(route.card))
            expected << row(account, chargeTo, fill(rule.ownText), thousand, none);
        EXPECT_EQ(cityRowsOf(database(), QString::number(bill)), expected);
    }
}

// What a desk's card settlement stores for the card mode and for a multi
// payment's card part, in the desk's own words. "{T}" stands
// for the order type, the chosen account's ledger type is "CREDIT CARD".
struct CardSettlementTexts {
    const char *card, *commission, *own;  // the scheme's and bank's debits, the commission, the account's own row
};
struct CardSettlementRule {
    bool withCommission;
    CardSettlementTexts mode, part;
};

std::optional<CardSettlementRule> cardSettlementRuleOf(const QString& key)
{
    if (key == QLatin1String("restaurant"))
        return CardSettlementRule{true,
                                  {"{T}_Restaurant", "{T}(Bank Commission 2.50%)_Restaurant", "{T}(Bank Commission 2.50%)_Restaurant"},
                                  {"{T}_Restaurant", "{T}(Bank Commission 2.50%)_Restaurant", "{T}(Bank Commission 2.50%)_Restaurant"}};
    if (key == QLatin1String("bakery"))
        return CardSettlementRule{true, {"{T}_Vantor", "{T}(Bank Commission 2.50%)_Ombrine", "{T}_Vantor"},
                                  {"{T}_Vantor", "{T}(Bank Commission 2.50%)_Vantor", "{T}_Vantor"}};
    if (key == QLatin1String("bar"))
        return CardSettlementRule{true, {"{T}_Bar", "{T}(Bank Commission 2.50%)_Tolvex Bar", "{T}_Bar"},
                                  {"{T}_Tolvex Bar", "{T}(Bank Commission 2.50%)_Bar", "{T}_Tolvex Bar"}};
    if (key == QLatin1String("finedining"))
        return CardSettlementRule{true, {"{T}_Velmor", "{T}(Bank Commission 2.50%)_Velmor", "{T}_Velmor"},
                                  {"{T}_Velmor", "{T}(Bank Commission 2.50%)_Velmor", "{T}_Velmor"}};
    if (key == QLatin1String("poolbar"))
        return CardSettlementRule{true, {"{T}_Qird", "{T}(Bank Commission 2.50%)_Qird", "{T}_Qird"},
                                  {"{T}_Qird", "{T}(Bank Commission 2.50%)_Qird", "{T}_Qird"}};
    if (key == QLatin1String("spa"))
        return CardSettlementRule{false, {"{T}_SPA", "", "{T}_SPA"}, {"{T} _ SPA", "", "{T} _ SPA"}};
    return std::nullopt;
}

// A bill of 500 settled by "Credit Card", and another by a multi payment
// whose card part is 500, on each of the 23 card accounts of the routing
// table (each at 2.5 %): every city row stored, in order, with its account,
// name, text, debit, credit and ledger type. An account the desk's own card
// table has no row for is charged alone.
TEST_P(EveryDesk, EachCardAccountsSettlementStoresTheRowsOfTheDesksOwnRouting)
{
    const pos::Desk& d = desk();
    const std::optional<CardSettlementRule> found = cardSettlementRuleOf(GetParam());
    const CardPaths paths = cardPathsOf(GetParam());
    const pos::PayModeRule* card = ruleOf(d, pos::Ledger::Card);
    const pos::PayModeRule* parts = ruleOf(d, pos::Ledger::Parts);
    if (!found) {
        // A desk that takes no card (the gift shop, the laundry).
        EXPECT_EQ(card, nullptr);
        EXPECT_EQ(parts, nullptr);
        return;
    }
    ASSERT_TRUE(card && parts);
    database().exec("UPDATE ca_list SET CA_ADJUST = 2.5 WHERE CA_LEDGER = 'CREDIT CARD'");
    const QString type = QStringLiteral("TEST");
    const Money price = Money::fromTaka(500);
    const QString amount = FormatMoney(price), none = FormatMoney(Money());
    qint64 bill = 700;
    for (const auto& [rule, texts, unrouted] : {std::tuple{card, found->mode, paths.cardUnrouted},
                                                std::tuple{parts, found->part, paths.partsUnrouted}}) {
        for (const CardRoute& route : kCardRoutes) {
            const QString account = ha(route.card);
            const QString chargeTo = QStringLiteral("CARD ") + account;
            SCOPED_TRACE(rule->mode.toStdString() + " " + account.toStdString());
            ++bill;
            openBill(bill, price);
            pos::Settlement s = settlement(bill, price, rule->mode);
            if (rule == card) {
                s.chargeTo = chargeTo;
            } else {
                s.cardTicked = true;
                s.cardAccount = chargeTo;
                s.cardPart = price;
            }
            ASSERT_EQ(settle(s).kind, pos::SettlementResult::Settled);

            auto fill = [&](const char* text) { return QString::fromLatin1(text).replace(QLatin1String("{T}"), type); };
            auto row = [](const QString& no, const QString& name, const QString& text, const QString& dr, const QString& cr) {
                return cityRow(no, name, text, dr, cr, QStringLiteral("CREDIT CARD"));
            };
            QStringList expected;
            if (!unrouted.contains(route.card)) {
                expected << row(route.scheme, route.schemeName, fill(texts.card), amount, none)
                         << row(route.bank, route.bankName, fill(texts.card), amount, none);
                if (found->withCommission)
                    expected << row(route.bank, route.bankName, fill(texts.commission), none, QStringLiteral("12.50"));
            }
            expected << row(account, chargeTo, fill(texts.own), amount, none);
            EXPECT_EQ(cityRowsOf(database(), QString::number(bill)), expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Desks, EveryDesk,
                         ::testing::Values(QStringLiteral("restaurant"), QStringLiteral("bakery"), QStringLiteral("bar"),
                                           QStringLiteral("finedining"), QStringLiteral("poolbar"), QStringLiteral("spa"),
                                           QStringLiteral("giftshop"), QStringLiteral("housekeeping")),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

// ---- the banquet's row of the two tables above

namespace {

// The banquet settles and rebills a printed function bill with its own
// routine (its arithmetic and its rows are its own), through the same guards:
// pos::rebillAmountRefusal for the rebill's amount, and a bill whose rows
// changed since its print refused as a desk's bill changed since priced.
class EveryDeskBanquet : public DeskMoneyWatched {
protected:
    void prepare() override
    {
        DeskMoneyWatched::prepare();
        ctx = ClerkContext{kDay, QStringLiteral("CASHIER"), 1, database().workstation()};
        database().exec("INSERT INTO tblfun_mst_mst(date, functionno, functiondate, functiontype, bookingno, "
                        "bookingdate, person, host, comname, comaddr, comcontno, close, paid, BanCon) "
                        "VALUES(?, 70, ?, 'MARRIAGE', 0, ?, 100, 'HOST', 'N/A', 'N/A', 'N/A', 0, 0, 'BAN')",
                        {kDay, kDay, kDay});
        addItem(1, 1000);
        // The bill printed for the one item.
        database().exec("INSERT INTO tblfunbill(date, functionno, totalprice, discountrate, discountamount, "
                        "afterdiscount, scrate, scharge, taxrate, taxamt, grandtotal, paid, close, PayMode, chargeTo) "
                        "VALUES(?, 70, 1000, 0, 0, 1000, 0, 0, 0, 0, 1000, 1, 0, '', '')",
                        {kDay});
    }
    void addItem(qint64 id, qint64 total)
    {
        database().exec("INSERT INTO tblfun_dtl_dtl(itemid, functionno, itemtype, itemcode, itemname, unitprice, "
                        "person, shiftcount, totalamount, credit, dtime, date, close, paid, BanCon) "
                        "VALUES(?, 70, 'FOOD', 'FN1', 'ITEM', ?, 1, 1, ?, 0, 'DINNER', ?, 0, 0, 'BAN')",
                        {id, Money::fromTaka(total).toSql(), Money::fromTaka(total).toSql(), kDay});
    }
    banquets::SettlementResult settle(banquets::SettleMode how, const char* amount, const char* payMode = "VOID",
                                      const QString& chargeTo = {})
    {
        banquets::FunctionSettlement s;
        s.functionText = QStringLiteral("70");
        s.amountText = QString::fromLatin1(amount);
        s.payMode = QString::fromLatin1(payMode);
        s.chargeTo = chargeTo;
        s.date = kDay;
        return banquets::settleFunctionBill(database(), how, s, ctx);
    }
    int count(const QString& sql) { return static_cast<int>(variantNumber(database().scalar(sql))); }

    ClerkContext ctx;
};

}  // namespace

TEST_F(EveryDeskBanquet, ARebillOfNothingOrLessIsRefusedAndTheSettlementStays)
{
    ASSERT_TRUE(settle(banquets::SettleMode::Receive, "1000").closed);
    for (const char* amount : {"0", "-1", "-1000"}) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(pos::rebillAmountRefusal(*Money::parse(QString::fromLatin1(amount)), false),
                  pos::RebillResult::BadAmount);
        EXPECT_EQ(settle(banquets::SettleMode::Rebill, amount).kind, banquets::SettlementResult::BadAmount);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive WHERE functionno = 70 AND amount = 1000"), 1);
    }
    EXPECT_EQ(settle(banquets::SettleMode::Rebill, "1000").kind, banquets::SettlementResult::Saved);
}

TEST_F(EveryDeskBanquet, ALineAddedAfterTheBillWasPricedIsNeverMarkedPaidUncharged)
{
    addItem(2, 500);
    EXPECT_EQ(settle(banquets::SettleMode::Receive, "1000").kind, banquets::SettlementResult::BillChanged);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl WHERE functionno = 70 AND paid <> 0"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive"), 0);
}

// The banquet's row of the two card tables: a function of 1000 settled by
// "CREDIT CARD", and a VOID settlement rebilled so, on each card account the
// window offers (each at 2.5 %). Every row names the account as chosen after
// "From Banquet "; the commission names it with its rate, which the rebill
// fixes at 3.50 % on the five single-scheme cards.
TEST_F(EveryDeskBanquet, EachCardAccountsSettlementAndRebillStoreTheBanquetsRows)
{
    for (const CardRoute& route : kCardRoutes)
        database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES(?, ?, 'CREDIT CARD', 2.5)",
                        {ha(route.card), QStringLiteral("CARD ") + ha(route.card)});
    auto row = [](const QString& no, const QString& name, const QString& text, const char* dr, const char* cr) {
        return cityRow(no, name, text, QString::fromLatin1(dr), QString::fromLatin1(cr), QStringLiteral("Credit Card"));
    };
    for (const banquets::SettleMode how : {banquets::SettleMode::Receive, banquets::SettleMode::Rebill}) {
        for (const CardRoute& route : kCardRoutes) {
            if (!offeredForCard(route.card))
                continue;
            const QString account = ha(route.card);
            const QString chargeTo = QStringLiteral("CARD ") + account;
            SCOPED_TRACE((how == banquets::SettleMode::Rebill ? "rebill " : "settlement ") + account.toStdString());
            // The function as its bill was printed, unsettled; a rebill's earlier settlement a VOID one.
            for (const char* sql : {"DELETE FROM city", "DELETE FROM tblfunreceive",
                                    "UPDATE tblfunbill SET close = 0, PayMode = '', chargeTo = ''",
                                    "UPDATE tblfun_dtl_dtl SET paid = 0, close = 0",
                                    "UPDATE tblfun_mst_mst SET paid = 0, close = 0"})
                database().exec(QString::fromLatin1(sql));
            if (how == banquets::SettleMode::Rebill) {
                ASSERT_EQ(settle(banquets::SettleMode::Receive, "1000").kind, banquets::SettlementResult::Saved);
            }
            ASSERT_EQ(settle(how, "1000", "CREDIT CARD", chargeTo).kind, banquets::SettlementResult::Saved);

            const bool fixed = how == banquets::SettleMode::Rebill && route.single;
            const QString text = QStringLiteral("From Banquet ") + chargeTo;
            const QStringList expected = {
                row(route.scheme, route.schemeName, text, "1000.00", "0.00"),
                row(route.bank, route.bankName, text, "1000.00", "0.00"),
                row(route.bank, route.bankName,
                    chargeTo + (fixed ? QStringLiteral(" (Bank Commission 3.50%)") : QStringLiteral(" (Bank Commission 2.50%)")),
                    "0.00", fixed ? "35.00" : "25.00"),
                row(account, chargeTo, text, "1000.00", "0.00")};
            EXPECT_EQ(cityRowsOf(database(), QStringLiteral("70")), expected);
        }
    }
}

// ---- each path's own card-routing caller

// Every path that routes a card (each desk's card mode, multi payment,
// rebill and advance, the banquet's settlement, rebill and advance, the
// front office's own and the held bills' receipt) finds its routing by a
// caller no other path uses, so that no path takes another's fixed rate or
// unrouted cards.
TEST(CardRoutingCallers, EachDesksPathsRouteByCallersOfTheirOwn)
{
    std::map<QString, QStringList> users;  // caller -> the paths that route by it
    auto use = [&users](const QString& caller, const QString& path) {
        EXPECT_FALSE(caller.isEmpty()) << path.toStdString();
        users[caller] << path;
    };
    std::vector<const pos::Desk*> desks;
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        desks.push_back(&o);
    for (const pos::Desk* d : {&spa::spaDesk(), &giftshop::giftShopDesk(), &laundry::laundryDesk()})
        desks.push_back(d);
    for (const pos::Desk* d : desks) {
        for (const pos::PayModeRule& r : d->postings.payModes)
            if (r.ledger == pos::Ledger::Card || r.ledger == pos::Ledger::Parts)
                use(r.routingCaller, d->id.key + QLatin1Char('/') + r.mode);
        // A rebill or an advance that takes no card may name no caller.
        if (d->rebill && (d->rebill->payModes.contains("Credit Card") || !d->rebill->routingCaller.isEmpty()))
            use(d->rebill->routingCaller, d->id.key + QStringLiteral("/rebill"));
        if (d->bookings && (d->bookings->payModes.contains("Credit Card") || !d->bookings->routingCaller.isEmpty()))
            use(d->bookings->routingCaller, d->id.key + QStringLiteral("/advance"));
    }
    for (const pos::PayModeRule& r : banquets::banquetPayModes())
        if (r.ledger == pos::Ledger::Card || r.ledger == pos::Ledger::Parts)
            use(r.routingCaller, QStringLiteral("banquet/") + r.mode);
    use(banquets::banquetRebillCaller(), QStringLiteral("banquet/rebill"));
    use(banquets::banquetAdvanceCaller(), QStringLiteral("banquet/advance"));
    use(accounts::caller::folio(), QStringLiteral("folio payment"));
    use(accounts::caller::reservationAdvance(), QStringLiteral("reservation advance"));
    use(accounts::caller::cashier(), QStringLiteral("cashier entry"));
    use(accounts::caller::split(), QStringLiteral("split folio"));
    use(accounts::caller::rebill(), QStringLiteral("front-office rebill"));
    use(accounts::caller::rebillBack(), QStringLiteral("older front-office rebill"));
    use(accounts::caller::holdSettlement(), QStringLiteral("hold settlement"));
    for (const auto& [caller, paths] : users)
        EXPECT_EQ(paths.size(), 1) << caller.toStdString() << ": " << paths.join(", ").toStdString();
}

// A database made before the paths had callers of their own: the next start
// gives each new caller the rows its path took under the caller it shared,
// as a new database has them.
class CardRoutingUpgrade : public test::DbTest {};

TEST_F(CardRoutingUpgrade, EachNewCallerStartsFromTheRowsOfTheCallerItShared)
{
    struct Pair {
        const char *module;
        int before;
        const char *caller, *shared;
    };
    const Pair pairs[] = {{"outlets", 13, "BakeryAdvance", "TableAdvance"},
                          {"outlets", 13, "BarAdvance", "TableAdvance"},
                          {"outlets", 13, "MultiPaymentR", "OutletSettlementR"},
                          {"outlets", 13, "MultiPaymentS", "OutletSettlementS"},
                          {"spa", 4, "SPARebill", "SPA"},
                          {"banquets", 4, "BanquetAdvance", "ReservationAdvance"}};
    auto rowsOf = [this](const char* caller) {
        const RecordSet rs = database().query(
            "SELECT CardType, SchemeAccount, BankAccount, LinkS1, FixedPct, Unrouted FROM CityRouteOverrides "
            "WHERE Caller = ? ORDER BY CardType",
            {QString::fromLatin1(caller)});
        QStringList out;
        for (const QVariantList& r : rs.rows()) {
            QStringList cells;
            for (const QVariant& v : r)
                cells << (v.isNull() ? QStringLiteral("-") : variantText(v));
            out << cells.join(QLatin1Char(' '));
        }
        return out;
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.caller);
        EXPECT_FALSE(rowsOf(p.shared).isEmpty());
        EXPECT_EQ(rowsOf(p.caller), rowsOf(p.shared));
        database().exec("DELETE FROM CityRouteOverrides WHERE Caller = ?", {QString::fromLatin1(p.caller)});
        database().exec("UPDATE tblSchemaVersion SET fldVersion = ? WHERE fldModule = ?",
                        {p.before, QString::fromLatin1(p.module)});
    }
    schema::upgrade(database());
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.caller);
        EXPECT_EQ(rowsOf(p.caller), rowsOf(p.shared));
    }
}
