// Settling a function bill by the eight pay modes, the settled bill's pay and
// balance lines, the rebill and the settlement delete.

#include "billfixture.h"

#include "support/builders.h"
#include "support/dayclosing.h"

#include <QLocale>
#include <QTime>

#include <stdexcept>

using namespace hotel;
using namespace hotel::banquets;

class SettlementTest : public BillTest {
protected:
    void prepare() override
    {
        BillTest::prepare();
        addAccount("HA0114", "BKASH MERCHANT", QVariant());
        addFunction(20, {{"FOOD", "LUNCH", 10000}});
        addBill(20, 10000, 0, 0, 10000);
    }
};

TEST_F(SettlementTest, CashThenCompanyCreditClosesTheBillWithTheLastPayMode)
{
    SettlementResult r = settle(20, "4000", "CASH");
    ASSERT_EQ(r.kind, SettlementResult::Saved);
    EXPECT_FALSE(r.closed);
    EXPECT_EQ(receivedOn(database(), 20), amount("4000"));
    // The settled bill after a part shows what is still due.
    EXPECT_EQ(formula(settledBillRequest(database(), 20), "forBalance"), "Balance:                    6,000.00");
    EXPECT_EQ(formula(settledBillRequest(database(), 20), "forPayMode"), "CASH, Payment :");

    r = settle(20, "6000", "CREDIT", "ACME TRADING");
    ASSERT_EQ(r.kind, SettlementResult::Saved);
    EXPECT_TRUE(r.closed);
    EXPECT_EQ(cityRows(20), QStringList{"HA0300 6000 0 20 CHARGE Company Credit"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive WHERE functionno = 20 AND scode = 'SF004'"), 1);
    const RecordSet b = database().query("SELECT close, PayMode, chargeTo FROM tblfunbill WHERE functionno = 20");
    EXPECT_EQ(b.integer(0), 1);
    EXPECT_EQ(b.text(1), "CREDIT");
    EXPECT_EQ(b.text(2), "ACME TRADING");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl WHERE functionno = 20 AND close = 1 AND paid = 1 "
                    "AND credittype = 'CREDIT'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_mst_mst WHERE functionno = 20 AND close = 1"), 1);
    EXPECT_TRUE(receivableBills(database(), SettleMode::Receive, ctx.businessDate).empty());
    EXPECT_EQ(formula(settledBillRequest(database(), 20), "forBalance"), "Company Credit:             6,000.00");
}

// A bill paid in three saves leaves three settlement rows: each repeats the
// bill's total, net, discount rate and amount beside its own amount, pay
// mode, charge-to and code, stamped posted with the day, the time and the
// user; their amounts add up to the net.
TEST_F(SettlementTest, EachSaveWritesOneSettlementRowRepeatingTheBillsFigures)
{
    // 10,000 at 7.5 % off, no service charge or VAT: a bill of 9,250 after 750 off.
    addFunction(22, {{"FOOD", "LUNCH", 10000}});
    ASSERT_EQ(printBill(22, "7.5", "0", "0").kind, FunctionBillResult::Printed);
    ASSERT_EQ(settle(22, "2500", "CASH").kind, SettlementResult::Saved);
    ASSERT_EQ(settle(22, "3500.5", "CASH").kind, SettlementResult::Saved);
    ASSERT_TRUE(settle(22, "3249.5", "CREDIT", "ACME TRADING").closed);
    const RecordSet s = database().query(
        "SELECT date, functionno, billtotal, billnet, amount, billdisrate, billdisamount, paymode, chargeto, posted, "
        "rcvtime, scode, rcvuser FROM tblfunreceive WHERE functionno = 22 ORDER BY amount");
    ASSERT_EQ(s.rowCount(), 3);
    const struct {
        const char *amount, *mode, *chargeTo, *code;
    } rows[] = {{"2500", "CASH", "CASH", "SF001"},
                {"3249.5", "CREDIT", "ACME TRADING", "SF004"},
                {"3500.5", "CASH", "CASH", "SF001"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(variantDate(s.at(i, "date")), ctx.businessDate);
        EXPECT_EQ(s.at(i, "functionno").toLongLong(), 22);
        EXPECT_EQ(s.moneyAt(i, "billtotal"), amount("9250"));
        EXPECT_EQ(s.moneyAt(i, "billnet"), amount("9250"));
        EXPECT_EQ(s.moneyAt(i, "amount"), amount(rows[i].amount));
        EXPECT_EQ(s.moneyAt(i, "billdisrate"), amount("7.5"));
        EXPECT_EQ(s.moneyAt(i, "billdisamount"), amount("750"));
        EXPECT_EQ(variantText(s.at(i, "paymode")), rows[i].mode);
        EXPECT_EQ(variantText(s.at(i, "chargeto")), rows[i].chargeTo);
        EXPECT_EQ(s.at(i, "posted").toLongLong(), 1);
        EXPECT_FALSE(variantText(s.at(i, "rcvtime")).isEmpty());
        EXPECT_EQ(variantText(s.at(i, "scode")), rows[i].code);
        EXPECT_EQ(variantText(s.at(i, "rcvuser")), ctx.userId);
    }
    EXPECT_EQ(receivedOn(database(), 22), amount("9250"));
}

// With a service charge and VAT the bill's total (after its discount) and
// its net differ: each row carries both as the bill holds them, its time
// as the workstation's time of day, and a complimentary part keeps its
// mixed-case charge-to under the upper-case mode.
TEST_F(SettlementTest, ASettlementRowCarriesTheBillsTotalAndNetApartAndItsTimeOfDay)
{
    // 10,000 at 10 % off is 9,000; 10 % service 900; 15 % VAT on 9,900 is 1,485: 11,385.
    addFunction(23, {{"FOOD", "DINNER", 10000}});
    ASSERT_EQ(printBill(23, "10", "10", "15").kind, FunctionBillResult::Printed);
    const QTime before = QTime::currentTime().addSecs(-1);
    ASSERT_EQ(settle(23, "385", "CASH").kind, SettlementResult::Saved);
    ASSERT_TRUE(settle(23, "11000", "COMPLIMENTARY").closed);
    const QTime after = QTime::currentTime().addSecs(1);
    const RecordSet s = database().query("SELECT billtotal, billnet, amount, billdisrate, billdisamount, paymode, "
                                         "chargeto, posted, rcvtime, scode FROM tblfunreceive WHERE functionno = 23 "
                                         "ORDER BY amount");
    ASSERT_EQ(s.rowCount(), 2);
    const struct {
        const char *amount, *mode, *chargeTo, *code;
    } rows[] = {{"385", "CASH", "CASH", "SF001"}, {"11000", "COMPLIMENTARY", "Complimentary", "SF002"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.moneyAt(i, "billtotal"), amount("9000"));
        EXPECT_EQ(s.moneyAt(i, "billnet"), amount("11385"));
        EXPECT_EQ(s.moneyAt(i, "amount"), amount(rows[i].amount));
        EXPECT_EQ(s.moneyAt(i, "billdisrate"), amount("10"));
        EXPECT_EQ(s.moneyAt(i, "billdisamount"), amount("1000"));
        EXPECT_EQ(variantText(s.at(i, "paymode")), rows[i].mode);
        EXPECT_EQ(variantText(s.at(i, "chargeto")), rows[i].chargeTo);
        EXPECT_EQ(s.at(i, "posted").toLongLong(), 1);
        EXPECT_EQ(variantText(s.at(i, "scode")), rows[i].code);
        const QTime at = QLocale::c().toTime(variantText(s.at(i, "rcvtime")), QStringLiteral("h:mm:ss AP"));
        ASSERT_TRUE(at.isValid()) << qPrintable(variantText(s.at(i, "rcvtime")));
        if (before < after) {  // not across midnight
            EXPECT_GE(at, before.addMSecs(-before.msec()));
            EXPECT_LE(at, after);
        }
    }
    EXPECT_EQ(receivedOn(database(), 23), amount("11385"));
}

TEST_F(SettlementTest, LedgerModesWriteTheirRowsAndCodes)
{
    struct Case {
        const char *mode, *chargeTo, *code, *storedChargeTo;
        QStringList city;
    } cases[] = {
        {"CREDIT CARD", "AMEX CREDIT CARD (CBL)", "SF005", "AMEX CREDIT CARD (CBL)",
         {"HA0001 10000 0 0 CHARGE Credit Card", "HA0138 10000 0 0 CHARGE Credit Card",
          "HA0138 0 350 0 CHARGE Credit Card ADJUSTMENT", "HA0131 10000 0 0 CHARGE Credit Card"}},
        {"BANK CHECK", "CHEQUE ACCOUNT", "SF007", "CHEQUE ACCOUNT", {"HA0117 10000 0 20 CHARGE BANK CHECK"}},
        {"M-BANKING", "BKASH MERCHANT", "SF008", "BKASH MERCHANT", {"HA0114 10000 0 20 CHARGE BANK CHECK"}},
        {"COMPLIMENTARY", "", "SF002", "Complimentary", {}},
        {"VOID", "", "SF003", "VOID", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        database().exec("DELETE FROM tblfunreceive");
        database().exec("DELETE FROM city");
        database().exec("UPDATE tblfunbill SET close = 0");
        const SettlementResult r = settle(20, "10000", QString::fromLatin1(c.mode), QString::fromLatin1(c.chargeTo));
        ASSERT_EQ(r.kind, SettlementResult::Saved);
        EXPECT_EQ(cityRows(20), c.city);
        const RecordSet s = database().query("SELECT scode, chargeto, amount FROM tblfunreceive WHERE functionno = 20");
        EXPECT_EQ(s.text(0), QString::fromLatin1(c.code));
        EXPECT_EQ(s.text(1), QString::fromLatin1(c.storedChargeTo));
    }
}

TEST_F(SettlementTest, CardCommissionTextAndRate)
{
    ASSERT_EQ(settle(20, "1234.5", "CREDIT CARD", "AMEX CREDIT CARD (CBL)").kind, SettlementResult::Saved);
    const RecordSet c = database().query("SELECT CR, PERTICULAR FROM city WHERE CR_Type = 'ADJUSTMENT'");
    EXPECT_EQ(c.money(0), amount("43.21"));
    EXPECT_EQ(c.text(1), "AMEX CREDIT CARD (CBL) (Bank Commission 3.50%)");
    EXPECT_EQ(money("SELECT amount FROM tblfunreceive WHERE functionno = 20"), amount("1234.5"));
}

TEST_F(SettlementTest, RefusalsWriteNothing)
{
    struct Case {
        const char *amount, *mode, *chargeTo;
        SettlementResult::Kind kind;
    } cases[] = {
        {"10000", "CREDIT", "", SettlementResult::NoChargeTo},
        {"10000", "CREDIT", "NOBODY LTD", SettlementResult::UnknownAccount},
        {"10000", "CREDIT CARD", "NO SUCH CARD", SettlementResult::UnknownAccount},
        {"10000", "BANK CHECK", "NO SUCH BANK", SettlementResult::UnknownAccount},
        {"10000", "M-BANKING", "NO SUCH WALLET", SettlementResult::UnknownAccount},
        {"10000", "ROOM CREDIT", "101", SettlementResult::RoomNotInHouse},
        {"10000", "CHEQUE", "", SettlementResult::UnknownPayMode},
        {"10001", "CASH", "", SettlementResult::AboveDue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(settle(20, QString::fromLatin1(c.amount), QString::fromLatin1(c.mode),
                         QString::fromLatin1(c.chargeTo))
                      .kind,
                  c.kind);
    }
    FunctionSettlement late;
    late.functionText = QStringLiteral("20");
    late.amountText = QStringLiteral("100");
    late.payMode = QStringLiteral("CASH");
    late.date = ctx.businessDate.addDays(-1);
    EXPECT_EQ(settleFunctionBill(database(), SettleMode::Receive, late, ctx).kind, SettlementResult::DayClosed);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
}

// A day closed since the window read it is said before anything the save
// lacks: the clerk is sent to the new day, not asked to mend a charge-to or
// an amount on a day that can take no receipt.
TEST_F(SettlementTest, AClosedDayIsSaidBeforeWhatTheSaveLacks)
{
    ASSERT_EQ(settle(20, "10000", "CASH").kind, SettlementResult::Saved);
    struct Case {
        const char *amount, *mode;
        SettleMode how;
    } cases[] = {
        {"10000", "CREDIT", SettleMode::Receive},      {"10000", "CREDIT CARD", SettleMode::Receive},
        {"10000", "BANK CHECK", SettleMode::Receive},  {"10000", "M-BANKING", SettleMode::Receive},
        {"12abc", "CASH", SettleMode::Receive},        {"10000", "CHEQUE", SettleMode::Receive},
        {"10000", "CREDIT", SettleMode::Rebill},       {"0", "CASH", SettleMode::Rebill},
        {"12abc", "CASH", SettleMode::Rebill},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.amount);
        FunctionSettlement late;
        late.functionText = QStringLiteral("20");
        late.amountText = QString::fromLatin1(c.amount);
        late.payMode = QString::fromLatin1(c.mode);
        late.date = ctx.businessDate.addDays(-1);
        EXPECT_EQ(settleFunctionBill(database(), c.how, late, ctx).kind, SettlementResult::DayClosed);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
}

TEST_F(SettlementTest, AFailureAfterTheCityRowsLeavesNoRow)
{
    afterSettlementLedgerHook() = [] { throw std::runtime_error("statement failed"); };
    EXPECT_ANY_THROW(settle(20, "10000", "CREDIT", "ACME TRADING"));
    afterSettlementLedgerHook() = nullptr;
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive"), 0);
}

TEST_F(SettlementTest, TwoWorkstationsCannotOverSettle)
{
    auto other = connectAgain();
    // Both windows offered 10000 as due; the first takes 6000, the second's
    // 6000 is more than is left.
    ASSERT_EQ(settle(20, "6000", "CASH").kind, SettlementResult::Saved);
    EXPECT_EQ(settle(20, "6000", "CASH", {}, false, SettleMode::Receive, other.get()).kind,
              SettlementResult::AboveDue);
    ASSERT_EQ(settle(20, "4000", "CASH", {}, false, SettleMode::Receive, other.get()).kind, SettlementResult::Saved);
    EXPECT_EQ(receivedOn(database(), 20), amount("10000"));
    EXPECT_EQ(count("SELECT close FROM tblfunbill WHERE functionno = 20"), 1);
    EXPECT_EQ(settle(20, "0", "CASH").kind, SettlementResult::NoBill);
}

// A room credit takes the whole balance, as every desk's room transfer does:
// a part of it is refused; after a part received otherwise the folio takes
// the rest in the bill's proportions.
TEST_F(SettlementTest, RoomCreditTakesTheWholeBalanceInTheBillsProportions)
{
    test::addRoom(database(), {.no = 101, .gust = 1});
    test::addStay(database(), {.room = 101, .rcard = QStringLiteral("202601050101")});
    addFunction(21, {{"CONFERENCE HALL", "HALL RENT", 8000}}, {}, QStringLiteral("CON"));
    addBill(21, 8000, 800, 1320, 10120);
    const SettlementResult part = settle(21, "5060", "ROOM CREDIT", "101", true);
    EXPECT_EQ(part.kind, SettlementResult::PartToRoom);
    EXPECT_EQ(part.due, amount("10120"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 101"), 0);
    ASSERT_EQ(settle(21, "5060", "CASH", {}, true).kind, SettlementResult::Saved);
    ASSERT_EQ(settle(21, "5060", "ROOM CREDIT", "101", true).kind, SettlementResult::Saved);
    const RecordSet s = database().query(
        "SELECT SUM(ammount), SUM(service), SUM(tax), COUNT(*), MIN(scode), MIN(trbillno), MIN(Sname), MIN(billno), "
        "MIN(paid_out) FROM s1 WHERE roomno = 101");
    EXPECT_EQ(s.money(0), amount("4000"));
    EXPECT_EQ(s.money(1), amount("400"));
    EXPECT_EQ(s.money(2), amount("660"));
    EXPECT_EQ(s.integer(3), 1);
    EXPECT_EQ(s.text(4), "BCN01");
    EXPECT_EQ(s.text(5), "---");
    EXPECT_EQ(s.text(6), "Transfer from function no: 21");
    EXPECT_EQ(s.text(7), "202601050101");
    EXPECT_EQ(s.integer(8), 21);
    EXPECT_EQ(variantText(database().scalar("SELECT chargeto FROM tblfunreceive WHERE functionno = 21 AND scode = 'SF006'")),
              "Payment Transfer to Room: 101");
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);

    // Each part's share rounded once to the poisa: 800 x 8849 / 10120.01 is
    // 699.5250004..., past the half, though its millionths (699.525000) are
    // on it; 8000's is 6995.2500046..., 1320.01's 1154.2249948...
    addFunction(22, {{"CONFERENCE HALL", "HALL RENT", 8000}}, {}, QStringLiteral("CON"));
    addBill(22, 8000, 800, 1320.01_tk, 10120);
    ASSERT_EQ(settle(22, "1271", "CASH", {}, true).kind, SettlementResult::Saved);
    ASSERT_EQ(settle(22, "8849", "ROOM CREDIT", "101", true).kind, SettlementResult::Saved);
    const RecordSet shares = database().query("SELECT ammount, service, tax FROM s1 WHERE paid_out = 22");
    ASSERT_EQ(shares.rowCount(), 1);
    EXPECT_EQ(shares.money(0), amount("6995.25"));
    EXPECT_EQ(shares.money(1), amount("699.53"));
    EXPECT_EQ(shares.money(2), amount("1154.22"));
}

TEST_F(SettlementTest, RebillReplacesTheEarlierSettlement)
{
    ASSERT_EQ(settle(20, "4000", "CASH").kind, SettlementResult::Saved);
    ASSERT_EQ(settle(20, "6000", "CREDIT", "ACME TRADING").kind, SettlementResult::Saved);
    // An unknown card is refused before anything is removed.
    EXPECT_EQ(rebill(20, "10000", "CREDIT CARD", "NO SUCH CARD").kind, SettlementResult::UnknownAccount);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive WHERE functionno = 20"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 1);

    ASSERT_EQ(rebill(20, "10000", "CREDIT CARD", "AMEX CREDIT CARD (CBL)").kind, SettlementResult::Saved);
    EXPECT_EQ(cityRows(20), (QStringList{"HA0001 10000 0 20 CHARGE Credit Card",
                                         "HA0138 10000 0 20 CHARGE Credit Card",
                                         "HA0138 0 350 20 CHARGE Credit Card ADJUSTMENT",
                                         "HA0131 10000 0 20 CHARGE Credit Card"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive WHERE functionno = 20"), 1);
    EXPECT_EQ(variantText(database().scalar("SELECT PayMode FROM tblfunbill WHERE functionno = 20")), "CREDIT CARD");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl WHERE functionno = 20 AND credittype = 'CREDIT CARD'"), 1);

    // HA0019 at the rebill's fixed rate, whatever its own; its bank rows REF 0.
    ASSERT_EQ(rebill(20, "10000", "CREDIT CARD", "JCB CARD (PBL)").kind, SettlementResult::Saved);
    EXPECT_EQ(cityRows(20), (QStringList{"HA0006 10000 0 0 CHARGE Credit Card",
                                         "HA0023 10000 0 0 CHARGE Credit Card",
                                         "HA0023 0 350 0 CHARGE Credit Card ADJUSTMENT",
                                         "HA0019 10000 0 20 CHARGE Credit Card"}));
    EXPECT_EQ(variantText(database().scalar("SELECT PERTICULAR FROM city WHERE CR_Type = 'ADJUSTMENT'")),
              "JCB CARD (PBL) (Bank Commission 3.50%)");
    // A rebill of a bill not settled today is refused.
    EXPECT_EQ(rebill(99, "100", "CASH").kind, SettlementResult::NoBill);
}

TEST_F(SettlementTest, DeleteRemovesTheReceiptsAndWhatTheyPosted)
{
    test::addRoom(database(), {.no = 101, .gust = 1});
    test::addStay(database(), {.room = 101});
    ASSERT_EQ(settle(20, "3000", "CREDIT", "ACME TRADING").kind, SettlementResult::Saved);
    ASSERT_EQ(settle(20, "7000", "ROOM CREDIT", "101").kind, SettlementResult::Saved);
    EXPECT_TRUE(hasSettlement(database(), "20"));

    seed("UPDATE s1 SET close = 1 WHERE paid_out = 20");
    EXPECT_EQ(deleteSettlement(database(), "20", ctx).kind, SettlementDeleteResult::FolioClosed);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive"), 2);
    seed("UPDATE s1 SET close = 0 WHERE paid_out = 20");

    const SettlementDeleteResult d = deleteSettlement(database(), "20", ctx);
    ASSERT_EQ(d.kind, SettlementDeleteResult::Deleted);
    EXPECT_EQ(d.receipts, 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE paid_out = 20"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunbill WHERE functionno = 20 AND paid = 1 AND close = 0"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl WHERE functionno = 20 AND close = 0 AND paid = 0"), 1);
    EXPECT_EQ(receivableBills(database(), SettleMode::Receive, ctx.businessDate).size(), 1u);
    EXPECT_EQ(deleteSettlement(database(), "20", ctx).kind, SettlementDeleteResult::NotFound);
    EXPECT_EQ(deleteSettlement(database(), "", ctx).kind, SettlementDeleteResult::BadNumber);
}

TEST_F(SettlementTest, ChargeToListsByPayMode)
{
    const QStringList cards = chargeToList(database(), "CREDIT CARD");
    EXPECT_TRUE(cards.contains("AMEX CREDIT CARD (CBL)"));
    EXPECT_TRUE(cards.contains("JCB CARD (PBL)"));
    const QStringList companies = chargeToList(database(), "CREDIT");
    EXPECT_TRUE(companies.contains("ACME TRADING"));
    EXPECT_FALSE(companies.contains("AMEX CREDIT CARD (CBL)"));
    EXPECT_EQ(chargeToList(database(), "BANK CHECK"), QStringList{"CHEQUE ACCOUNT"});
    EXPECT_EQ(chargeToList(database(), "M-BANKING"), QStringList{"BKASH MERCHANT"});
    EXPECT_TRUE(chargeToList(database(), "CASH").isEmpty());
    EXPECT_EQ(discountRateText(amount("7.5")), "7.5");
}

// "ROOM CREDIT" offers the rooms in house by number, never the house
// account's room 2000 nor a room standing empty; picking a sub room of a
// group names its master room beside the list, and any other room nothing.
TEST_F(SettlementTest, RoomCreditOffersTheRoomsInHouseAndNamesASubRoomsMaster)
{
    for (int room : {2000, 103, 101})
        test::addRoom(database(), {.no = room, .gust = 1});
    test::addRoom(database(), {.no = 102, .gust = 0});
    EXPECT_EQ(chargeToList(database(), "ROOM CREDIT"), (QStringList{"101", "103"}));
    database().exec("INSERT INTO GroupMaster(MasterNo, RoomNo, Guest) VALUES(5, 101, 1)");
    database().exec("INSERT INTO GroupDetails(MasterNo, DRoomNo, DGuest) VALUES(5, 103, 1)");
    EXPECT_EQ(masterRoomText(database(), "103"), "Master: 101");
    EXPECT_EQ(masterRoomText(database(), "101"), "");
    EXPECT_EQ(masterRoomText(database(), ""), "");
}

TEST_F(SettlementTest, AComplimentaryBillIsFoundByItsMixedCaseName)
{
    ASSERT_TRUE(settle(20, "10000", "COMPLIMENTARY").closed);
    // Text compares without regard to letter case on both databases: the
    // revenue heads' 'Complimentary' finds the stored "COMPLIMENTARY".
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl WHERE credittype IN ('Complimentary', 'VOID')"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive WHERE paymode = 'Complimentary'"), 1);
}

// A card settlement's scheme and bank rows carry REF 0; the rebill that
// replaces it removes them with the rest, so the card is not charged twice.
TEST_F(SettlementTest, ARebillRemovesTheCardRowsOfTheSettlementItReplaces)
{
    ASSERT_EQ(settle(20, "10000", "CREDIT CARD", "AMEX CREDIT CARD (CBL)").kind, SettlementResult::Saved);
    ASSERT_EQ(cityRows(20).size(), 4);
    ASSERT_EQ(rebill(20, "10000", "CASH").kind, SettlementResult::Saved);
    EXPECT_TRUE(cityRows(20).isEmpty()) << cityRows(20).join(" / ").toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive WHERE functionno = 20 AND scode = 'SF001'"), 1);
}

TEST_F(SettlementTest, ARoomCreditRebillReplacesTheDaysFolioLine)
{
    test::addRoom(database(), {.no = 101, .gust = 1});
    test::addStay(database(), {.room = 101});
    ASSERT_EQ(settle(20, "10000", "ROOM CREDIT", "101", true).kind, SettlementResult::Saved);
    // A room without an in-house stay is refused before anything is removed.
    EXPECT_EQ(rebill(20, "10000", "ROOM CREDIT", "102").kind, SettlementResult::RoomNotInHouse);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE paid_out = 20"), 1);
    ASSERT_EQ(rebill(20, "10000", "ROOM CREDIT", "101").kind, SettlementResult::Saved);
    const RecordSet s = database().query("SELECT COUNT(*), MIN(trbillno), MIN(scode), SUM(ammount) FROM s1 "
                                         "WHERE paid_out = 20");
    EXPECT_EQ(s.integer(0), 1);
    EXPECT_EQ(s.text(1), "N");
    EXPECT_EQ(s.text(2), "BBN01");
    EXPECT_EQ(s.money(3), amount("10000"));
}

// A bill settled while another workstation closes the day waits for the
// close and is refused for the closed day; nothing of it is kept.
TEST_F(SettlementTest, ASettlementDuringTheDayCloseWaitsAndIsRefusedForTheClosedDay)
{
    const QDate open = ctx.businessDate;
    const test::SaveDuringClose r = test::saveWhileTheDayCloses(
        database(), settings(), open, [&](Database& db) { settle(20, "4000", "CASH", {}, false, SettleMode::Receive, &db); });
    EXPECT_TRUE(r.failure.empty()) << r.failure;
    EXPECT_TRUE(r.waited);
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.message, dayClosedMessage(open, open.addDays(1)));
    EXPECT_EQ(receivedOn(database(), 20), Money());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive"), 0);
}

// A card account the card routing does not name gets its own row alone, the
// charge, with REF 0 as the settlement writes the card's own row; the
// settlement row follows.
TEST_F(SettlementTest, ACardOutsideTheRoutingGetsItsOwnRowAlone)
{
    addAccount("HA0990", "LOCAL CARD", 2.5);
    ASSERT_EQ(settle(20, "10000", "CREDIT CARD", "LOCAL CARD").kind, SettlementResult::Saved);
    EXPECT_EQ(cityRows(20), QStringList{"HA0990 10000 0 0 CHARGE Credit Card"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive WHERE functionno = 20 AND scode = 'SF005'"), 1);
}

// A rebill by card on a routed account outside the five of the fixed rate
// takes the account's own commission rate, 2.5 % of 10,000, and writes the
// function number on the account's own row alone.
TEST_F(SettlementTest, ARebillByACardOutsideTheFixedRateTakesItsOwnRate)
{
    addAccount("HA0132", "MASTER CARD (BRAC)", 2.5);
    ASSERT_EQ(settle(20, "10000", "CASH").kind, SettlementResult::Saved);
    ASSERT_EQ(rebill(20, "10000", "CREDIT CARD", "MASTER CARD (BRAC)").kind, SettlementResult::Saved);
    EXPECT_EQ(cityRows(20), (QStringList{"HA0002 10000 0 0 CHARGE Credit Card",
                                         "HA0139 10000 0 0 CHARGE Credit Card",
                                         "HA0139 0 250 0 CHARGE Credit Card ADJUSTMENT",
                                         "HA0132 10000 0 20 CHARGE Credit Card"}));
    EXPECT_EQ(variantText(database().scalar("SELECT PERTICULAR FROM city WHERE CR_Type = 'ADJUSTMENT'")),
              "MASTER CARD (BRAC) (Bank Commission 2.50%)");
}

namespace {

// One chosen card account of the settlement's card routing: the scheme and
// bank card accounts that get rows beside its own.
struct SettlementRouteCase {
    const char* chosen;
    const char* scheme;
    const char* schemeName;
    const char* bank;
    const char* bankName;
};

}  // namespace

// Every chosen account of the card routing, at 2 %: its scheme's charge, its
// bank's charge and commission, its own charge, each named as the routing
// names it; the settlement's HA0129 and HA0130 go to the Prime Bank.
TEST_F(SettlementTest, EveryRoutedCardChargesItsSchemeAndItsBank)
{
    const char* master = "MASTER CREDIT CARD";
    const char* visa = "VISA CREDIT CARD";
    const char* city = "CITY BANK LIMITED (CARD)";
    const char* brac = "BRAC BANK LTD. (CARD)";
    const char* premier = "PREMIER BANK LTD. (CARD)";
    const char* prime = "PRIME BANK LTD. (CARD)";
    const char* eastern = "EASTERN BANK LTD. (CARD)";
    const char* dutch = "DUTCH BANGLA BANK LTD. (CARD)";
    const char* scb = "STANDARD CHARTERED BANK (CARD)";
    const char* asia = "BANK ASIA LIMITED (CARD)";
    const char* dhaka = "DHAKA BANK LIMITED (CARD)";
    const SettlementRouteCase cases[] = {
        {"HA0131", "HA0001", "AMEX CREDIT CARD", "HA0138", city},
        {"HA0019", "HA0006", "JCB CREDIT CARD", "HA0023", prime},
        {"HA0122", "HA0005", "DINERS CLUB CREDIT CARD", "HA0025", eastern},
        {"HA0123", "HA0008", "DISCOVER CREDIT CARD", "HA0025", eastern},
        {"HA0124", "HA0007", "NEXUS CREDIT CARD", "HA0024", dutch},
        {"HA0132", "HA0002", master, "HA0139", brac},
        {"HA0133", "HA0002", master, "HA0138", city},
        {"HA0134", "HA0002", master, "HA0140", premier},
        {"HA0129", "HA0002", master, "HA0023", prime},
        {"HA0125", "HA0002", master, "HA0025", eastern},
        {"HA0127", "HA0002", master, "HA0024", dutch},
        {"HA0114", "HA0002", master, "HA0026", scb},
        {"HA0118", "HA0002", master, "HA0027", asia},
        {"HA0120", "HA0002", master, "HA0028", dhaka},
        {"HA0135", "HA0003", visa, "HA0139", brac},
        {"HA0136", "HA0003", visa, "HA0138", city},
        {"HA0137", "HA0003", visa, "HA0140", premier},
        {"HA0130", "HA0003", visa, "HA0023", prime},
        {"HA0126", "HA0003", visa, "HA0025", eastern},
        {"HA0128", "HA0003", visa, "HA0024", dutch},
        {"HA0115", "HA0003", visa, "HA0026", scb},
        {"HA0119", "HA0003", visa, "HA0027", asia},
        {"HA0121", "HA0003", visa, "HA0028", dhaka},
    };
    for (const SettlementRouteCase& c : cases) {
        SCOPED_TRACE(c.chosen);
        const QString name = QStringLiteral("CHOSEN CARD ") + QString::fromLatin1(c.chosen);
        addAccount(c.chosen, name, 2);
        database().exec("DELETE FROM tblfunreceive");
        database().exec("DELETE FROM city");
        database().exec("UPDATE tblfunbill SET close = 0");
        ASSERT_EQ(settle(20, "10000", "CREDIT CARD", name).kind, SettlementResult::Saved);
        const QString particular = QStringLiteral("From Banquet ") + name;
        EXPECT_EQ(test::cityRowsWhere(database(), "BILL_NO = ?", {QStringLiteral("20")}),
                  QStringList({test::cityRow(c.scheme, c.schemeName, particular, "10000.00", "0.00", "Credit Card"),
                               test::cityRow(c.bank, c.bankName, particular, "10000.00", "0.00", "Credit Card"),
                               test::cityRow(c.bank, c.bankName, name + " (Bank Commission 2.00%)", "0.00",
                                             "200.00", "Credit Card"),
                               test::cityRow(c.chosen, name, particular, "10000.00", "0.00", "Credit Card")}));
    }
}
