// The gift shop's rebill of a settled bill: bill 57 (order number 12) settled
// in cash, re-settled to room 101's folio or a company beside another
// outlet's bill 57; the new pay mode's code on the settled row; each refusal
// before anything is removed.

#include "giftshopfixture.h"

#include "giftshop/giftshoprebill.h"
#include "pos/rebillreads.h"

using namespace hotel;

namespace {

// Seeds a settled gift shop bill beside rows of another outlet that carry the same bill number,
// then rebills it and reads the tables back. Tests build a request with rebill(), pass it through
// run(), and compare the rows of billGF, s1, city and tblAudit. Rows of the other outlet serve as
// a control, checked by otherOutletUntouched() after successes and refusals alike. Within a test
// the runs share one database, so a later run starts from what the earlier one stored.
class GiftShopRebill : public GiftShopTest {
protected:
    void prepare() override
    {
        GiftShopTest::prepare();
        inHouse(101);
        // The bill starts as cash with chargeto 0, code RC001 and order number 12. Its 1150 is the
        // 1000 total plus the 50 service and 100 tax of the tblDiscountGF row below.
        database().exec("INSERT INTO billGF(tableno, Roomno, chargeto, date, kotno, waiterno, totalprice, amount, paymode, "
                        "discount, paid, disamount, time, scode, userid, kotmain, CancelReason) VALUES('A1', 0, '0', ?, 57, "
                        "'GIFT SHOP', 1000, 1150, 'Cash', 0, '1', 0, '11:00', 'RC001', 'CASHIER', '12', 'Cash Sales')",
                        {kDay});
        database().exec("INSERT INTO tblDiscountGF(kotno, drate, damount, ttotal, totalcost, Service, tax, KotMain) "
                        "VALUES(57, 0, 0, 1150, 1000, 50, 100, '12')");
        // Another outlet's bill 57 of the same day.
        database().exec("INSERT INTO city(AC_NO, AC_NAME, BILL_NO, BY, DR, CR, DATE, TYPE, SourceKind, Outlet) "
                        "VALUES('HA0200', 'ACME LTD', '57', 'CHARGE', 500, 0, ?, 'FOOD', 'BILL', 'SPA')",
                        {kDay});
        test::addFolioLine(database(), {.room = 101, .scode = "JSS04", .ammount = 500, .date = kDay});
        // Gives the JSS04 folio line the same bill number in both sel and trbillno, so on room
        // 101's folio only the scode separates it from a gift shop line for bill 57.
        seed("UPDATE s1 SET sel = 57, trbillno = '57', paid_out = 9 WHERE scode = 'JSS04'");
    }

    // The amount must be text that Money::parse accepts, since the result is dereferenced
    // unchecked. The earlier figure stays 1150, so passing "1000" describes a bill lowered from
    // 1150 to 1000.
    pos::Rebill rebill(const QString& mode, const QString& chargeTo, const char* amount = "1150")
    {
        pos::Rebill r;
        r.bill = 57;
        r.billDate = kDay;
        r.table = "A1";
        r.orderType = "11:00";
        r.waiter = "GIFT SHOP";
        r.totalPrice = *Money::parse("1000");
        r.amount = *Money::parse(QString::fromLatin1(amount));
        r.totalText = "1000";
        r.earlierText = "1150";
        r.amountText = QString::fromLatin1(amount);
        r.discountText = "0";
        r.payMode = mode;
        r.chargeTo = chargeTo;
        return r;
    }
    pos::RebillResult run(const pos::Rebill& r) { return giftshop::rebillGiftShopBill(database(), r, clerk()); }
    void otherOutletUntouched()
    {
        EXPECT_EQ(rows("city", "Outlet = 'SPA' AND BILL_NO = '57'"), 1);
        EXPECT_EQ(rows("s1", "scode = 'JSS04' AND sel = 57"), 1);
    }

    // Shared by the seeded bill, the SPA row, the JSS04 line and each request, so the date cannot
    // tell the two bills numbered 57 apart.
    const QDate kDay{2024, 3, 30};
};

}  // namespace

TEST_F(GiftShopRebill, ACashBillGoesToRoom101OnceHoweverOftenItIsRebilled)
{
    // The second pass meets the folio line posted by the first. It has to replace that line, or
    // the row count below would be 2.
    for (int run_ = 0; run_ < 2; ++run_) {
        const pos::RebillResult r = run(rebill("Room Transfer", "101", "1000"));
        ASSERT_EQ(r.kind, pos::RebillResult::Rebilled);
        EXPECT_EQ(r.postedRoom, 101);
    }
    const RecordSet line = database().query("SELECT * FROM s1 WHERE scode = 'JSS03'");
    ASSERT_EQ(line.rowCount(), 1);
    EXPECT_EQ(line.text("Sname"), "Gift Shop");
    // The order number goes to trbillno while sel holds the bill number, 57.
    EXPECT_EQ(line.text("trbillno"), "12");
    EXPECT_EQ(variantNumber(line.value("sel")), 57);
    EXPECT_EQ(variantNumber(line.value("paid_out")), 0);
    EXPECT_EQ(line.money("ammount"), *Money::parse("1000"));
    // The request sets no service figure; 50 is the Service seeded in tblDiscountGF.
    EXPECT_EQ(line.money("service"), *Money::parse("50"));
    const RecordSet bill = database().query("SELECT * FROM billGF WHERE kotno = 57");
    ASSERT_EQ(bill.rowCount(), 1);
    EXPECT_EQ(bill.text("scode"), "RC001");  // the old row's code: the new pay mode does not change it
    EXPECT_EQ(bill.text("paymode"), "Room Transfer");
    EXPECT_EQ(bill.text("kotmain"), "12");
    EXPECT_EQ(bill.text("chargeto"), "101");
    EXPECT_EQ(bill.text("CancelReason"), "Charge to Room: 101");
    EXPECT_EQ(bill.money("amount"), *Money::parse("1000"));
    // One audit row per run, although the bill and its folio line remain single.
    EXPECT_EQ(rows("tblAudit", "fldDetails = 'Giftshop Bill Edit'"), 2);
    otherOutletUntouched();
}

TEST_F(GiftShopRebill, ACompanyGetsOneRowAndTheBillKeepsItsCode)
{
    ASSERT_EQ(run(rebill("Credit", "ACME LTD")).kind, pos::RebillResult::Rebilled);
    // Filtered by outlet because the SPA row has the same account and bill number.
    const RecordSet city = database().query("SELECT * FROM city WHERE Outlet = 'GIFT SHOP'");
    ASSERT_EQ(city.rowCount(), 1);
    EXPECT_EQ(city.text("AC_NO"), "HA0200");
    EXPECT_EQ(city.text("PERTICULAR"), "Rebill Posting (Giftshop Module)");
    EXPECT_EQ(city.text("REF"), "12");
    EXPECT_EQ(city.text("LedgerType"), "Company Credit");
    const RecordSet bill = database().query("SELECT * FROM billGF WHERE kotno = 57");
    EXPECT_EQ(bill.text("scode"), "RC001");
    EXPECT_EQ(bill.text("CancelReason"), "Credit to: ACME LTD");
    // Back to cash: the company row goes, the other outlet's stays.
    ASSERT_EQ(run(rebill("Cash", "ACME LTD")).kind, pos::RebillResult::Rebilled);
    // The request still names ACME LTD, yet under Cash no company row may remain.
    EXPECT_EQ(rows("city", "Outlet = 'GIFT SHOP'"), 0);
    EXPECT_EQ(database().query("SELECT scode FROM billGF WHERE kotno = 57").text("scode"), "RC001");
    otherOutletUntouched();
}

TEST_F(GiftShopRebill, EachRefusalComesBeforeAnythingIsRemoved)
{
    // Sets the state that each refusal must preserve: bill charged to 101, one JSS03 line, one
    // audit row.
    ASSERT_EQ(run(rebill("Room Transfer", "101")).kind, pos::RebillResult::Rebilled);
    const struct {
        const char* mode;
        const char* chargeTo;
        bool closeLine;
        pos::RebillResult::Kind kind;
    } cases[] = {
        {"", "", false, pos::RebillResult::NoPayMode},
        {"Credit Card", "ACME LTD", false, pos::RebillResult::NoPayMode},  // not in the gift shop's list
        // A room transfer whose room was refused and emptied asks for the
        // room, not for a company.
        {"Room Transfer", "", false, pos::RebillResult::NoRoom},
        {"Credit", "NOBODY LTD", false, pos::RebillResult::UnknownAccount},
        {"Room Transfer", "999", false, pos::RebillResult::RoomNotInHouse},
        {"Cash", "", true, pos::RebillResult::FolioClosed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.chargeTo);
        // Written on each pass, so the line is open for every case but the last. There the closed
        // line is the earlier posting, which blocks even a move to cash.
        seed("UPDATE s1 SET close = ? WHERE scode = 'JSS03'", {c.closeLine ? 1 : 0});
        EXPECT_EQ(run(rebill(c.mode, c.chargeTo)).kind, c.kind);
        EXPECT_EQ(rows("billGF", "kotno = 57 AND scode = 'RC001' AND chargeto = '101'"), 1);
        EXPECT_EQ(rows("s1", "scode = 'JSS03' AND sel = 57"), 1);
        // The single row is from the successful rebill above; a refusal adds none.
        EXPECT_EQ(rows("tblAudit"), 1);
        otherOutletUntouched();
    }
}

// The hub's "Giftshop Rebill" entry, its one opener, asks no right.
TEST_F(GiftShopRebill, TheWindowAsksNoRightOfItsOwn)
{
    EXPECT_TRUE(pos::mayOpenRebill(database(), giftshop::giftShopDesk(), "CASHIER", 0));
    // Shows that the permission above does not come from a right stored for this user.
    EXPECT_EQ(rows("tbUserPermissionAdmin", "UserId = 'CASHIER'"), 0);
}
