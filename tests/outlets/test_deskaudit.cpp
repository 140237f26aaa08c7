// The audit row a settlement and a rebill write at every desk that sells,
// read as the audit trail stores it: its details, action and detail texts
// exactly, its day and its user. The rows of the table are the desks, each
// expected text the one that desk's own bill receive and rebill are to
// write; the banquet, whose settlement and rebill write no audit row, is held
// by a test of its own beside it.

#include "banquets/settlement.h"
#include "core/globals.h"
#include "pos/paymodes.h"
#include "pos/rebill.h"
#include "pos/settlement.h"
#include "support/deskbills.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

#include <QSet>
#include <tuple>

using namespace hotel;

namespace {

const QDate kDay{2024, 3, 30};

struct Stored {
    QString details, action, what;
};

// The two shapes of the words: the bill number first with the discount,
// the pay mode and charge-to after (most settlements); the pay mode with the
// amounts and the discount with the charge-to (every rebill, the SPA's
// settlement).
const char* const kBillFirstAction = "Bill No.: 41, Price: 1000, Amount: 1150.00, Payable: 1150, Discount %: 5";
const char* const kBillFirstWhat = "Pay Mode: Credit, Charge To: ACME LTD";

struct DeskRow {
    const char* key;
    const char* mode;  // the settlement's pay mode: the desk's own that charges the company's account
    Stored receive;
    Stored rebill;
};

const DeskRow kDesks[] = {
    {"restaurant", "Credit",
     {"Rest. Bill Receive", kBillFirstAction, kBillFirstWhat},
     {"Restaurant Bill Edit", "Price: 1000, Amount: 1150.00, Payable: 1150, Pay Mode: Complimentary",
      "Discount %: 5, Charge To: ACME LTD "}},
    {"bakery", "Credit",
     {"Rest. Bill Receive", kBillFirstAction, kBillFirstWhat},
     {"Restaurant Bill Edit", "Price: 1000, Amount: 1150.00, Payable: 1150, Pay Mode: Complimentary",
      "Discount %: 5, Charge To: ACME LTD "}},
    {"bar", "Bank Cheque",
     {"Rest. Bill Receive", kBillFirstAction, "Pay Mode: Bank Cheque, Charge To: ACME LTD"},
     {"Restaurant Bill Edit", "Price: 1000, Amount: 1150.00, Payable: 1150, Pay Mode: Complimentary",
      "Discount %: 5, Charge To: ACME LTD "}},
    {"finedining", "Credit",
     {"Rest. Bill Receive", kBillFirstAction, kBillFirstWhat},
     {"Restaurant Bill Edit", "Price: 1000, Amount: 1150.00, Payable: 1150, Pay Mode: Complimentary",
      "Discount %: 5, Charge To: ACME LTD "}},
    {"poolbar", "Credit",
     {"Rest. Bill Receive", kBillFirstAction, kBillFirstWhat},
     {"Restaurant Bill Edit", "Price: 1000, Amount: 1150.00, Payable: 1150, Pay Mode: Complimentary",
      "Discount %: 5, Charge To: ACME LTD "}},
    {"housekeeping", "Credit",
     {"Lad./Min Bill Receive", kBillFirstAction, kBillFirstWhat},
     {"Lad./Min. Bill Edit", "Price: 1000, Amount: 1150.00, Payable: 1150, Pay Mode: Complimentary",
      "Discount %: 5, Charge To: ACME LTD "}},
    {"giftshop", "Credit",
     {"Gift Shop Bill Receive", kBillFirstAction, kBillFirstWhat},
     {"Giftshop Bill Edit", "Price: 1000, Amount: 1150.00, Payable: 1150, Pay Mode: Complimentary",
      "Discount %: 5, Charge To: ACME LTD "}},
    {"spa", "Credit",
     {"Bill Receive Form", "Price: 1000, Amount: 1150.00, Payable: 1150, Pay Mode: Credit",
      "Discount %: 5, Charge To: ACME LTD"},
     {"SPA Bill Edit", "Price: 1000, Amount: 1150.00, Payable: 1150, Pay Mode: Complimentary",
      "Discount %: 5, Charge To: ACME LTD "}},
};

class DeskAudit : public test::DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        G().UserId = QStringLiteral("CASHIER");
        setBusinessDate(kDay);
        database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0200', 'ACME LTD', "
                        "'COMPANY', NULL)");
    }

    ClerkContext clerk() const { return ClerkContext{kDay, QStringLiteral("CASHIER"), 1, QStringLiteral("desk-1")}; }

    // The audit rows written since the table was emptied, oldest first.
    std::vector<Stored> auditRows()
    {
        RecordSet rs = database().query("SELECT fldDetails, fldAction, fldWhat, fldUser, fldDate FROM tblAudit "
                                        "ORDER BY fldId");
        std::vector<Stored> out;
        for (; !rs.eof(); rs.moveNext()) {
            EXPECT_EQ(rs.text("fldUser"), "CASHIER");
            EXPECT_EQ(rs.date("fldDate"), kDay);
            out.push_back({rs.text("fldDetails"), rs.text("fldAction"), rs.text("fldWhat")});
        }
        return out;
    }

    // The bill received in full on the company's account by `mode`, the boxes' texts as the tab shows them.
    pos::SettlementResult receive(const pos::Desk& d, qint64 bill, const QString& mode)
    {
        const Money total = Money::fromTaka(1150);
        pos::Settlement s = test::deskBillReceivedInFull(bill, total, mode, kDay);
        s.chargeTo = QStringLiteral("ACME LTD");
        s.discountPct = Money::fromTaka(5);
        s.remark = QStringLiteral("MEMBER");
        s.priceText = QStringLiteral("1000");
        s.netText = QStringLiteral("1150.00");
        s.amountText = QStringLiteral("1150");
        return pos::settleBill(database(), d, s, clerk());
    }

    // The settled bill given away instead, the charge-to box still holding
    // the company as it was picked (its trailing blank too).
    pos::RebillResult rebill(const pos::Desk& d, qint64 bill)
    {
        pos::Rebill r;
        r.bill = bill;
        r.billDate = kDay;
        r.table = QStringLiteral("5");
        r.orderType = QStringLiteral("TEST");
        r.waiter = QStringLiteral("W1");
        r.totalPrice = Money::fromTaka(1000);
        r.amount = Money::fromTaka(1150);
        r.totalText = QStringLiteral("1000");
        r.earlierText = QStringLiteral("1150.00");
        r.amountText = QStringLiteral("1150");
        r.discountText = QStringLiteral("5");
        r.discountPct = Money::fromTaka(5);
        r.payMode = QStringLiteral("Complimentary");
        r.chargeTo = QStringLiteral("ACME LTD ");
        return pos::rebillBill(database(), d, r, clerk());
    }
};

}  // namespace

TEST_F(DeskAudit, EachDesksSettlementAndRebillStoreTheAuditTextsOfItsOwnWords)
{
    QStringList keys;
    for (const pos::Desk* d : test::everySellingDesk())
        keys << d->id.key;
    QStringList rows;
    for (const DeskRow& row : kDesks)
        rows << QString::fromLatin1(row.key);
    // Every desk of the one settlement has its row, and no row names another.
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()), QSet<QString>(rows.begin(), rows.end()));

    // Bill 41 at each desk, in the desk's own tables.
    const qint64 bill = 41;
    for (const DeskRow& row : kDesks) {
        SCOPED_TRACE(row.key);
        const pos::Desk* d = test::sellingDesk(QString::fromLatin1(row.key));
        ASSERT_NE(d, nullptr);
        database().exec("DELETE FROM tblAudit");
        test::openDeskBill(database(), *d, {.bill = bill, .price = Money::fromTaka(1150), .day = kDay});
        ASSERT_TRUE(pos::listedPayModes(*d).contains(QString::fromLatin1(row.mode)));
        ASSERT_EQ(receive(*d, bill, QString::fromLatin1(row.mode)).kind, pos::SettlementResult::Settled);
        ASSERT_TRUE(d->rebill);
        ASSERT_TRUE(d->rebill->payModes.contains(QStringLiteral("Complimentary")));
        ASSERT_EQ(rebill(*d, bill).kind, pos::RebillResult::Rebilled);

        const std::vector<Stored> stored = auditRows();
        ASSERT_EQ(stored.size(), 2u);
        for (const auto& [got, want, what] :
             {std::tuple{stored[0], row.receive, "the settlement"}, std::tuple{stored[1], row.rebill, "the rebill"}}) {
            SCOPED_TRACE(what);
            EXPECT_EQ(got.details, want.details);
            EXPECT_EQ(got.action, want.action);
            EXPECT_EQ(got.what, want.what);
        }
    }
}

// The banquet receives and rebills a function bill with its own routine,
// which writes no audit row either way.
TEST_F(DeskAudit, TheBanquetsSettlementAndRebillWriteNoAuditRow)
{
    database().exec("INSERT INTO tblfun_mst_mst(date, functionno, functiondate, functiontype, bookingno, "
                    "bookingdate, person, host, comname, comaddr, comcontno, close, paid, BanCon) "
                    "VALUES(?, 70, ?, 'MARRIAGE', 0, ?, 100, 'HOST', 'N/A', 'N/A', 'N/A', 0, 0, 'BAN')",
                    {kDay, kDay, kDay});
    database().exec("INSERT INTO tblfun_dtl_dtl(itemid, functionno, itemtype, itemcode, itemname, unitprice, "
                    "person, shiftcount, totalamount, credit, dtime, date, close, paid, BanCon) "
                    "VALUES(1, 70, 'FOOD', 'FN1', 'ITEM', 1000, 1, 1, 1000, 0, 'DINNER', ?, 0, 0, 'BAN')",
                    {kDay});
    database().exec("INSERT INTO tblfunbill(date, functionno, totalprice, discountrate, discountamount, "
                    "afterdiscount, scrate, scharge, taxrate, taxamt, grandtotal, paid, close, PayMode, chargeTo) "
                    "VALUES(?, 70, 1000, 0, 0, 1000, 0, 0, 0, 0, 1000, 1, 0, '', '')",
                    {kDay});
    database().exec("DELETE FROM tblAudit");
    for (const banquets::SettleMode how : {banquets::SettleMode::Receive, banquets::SettleMode::Rebill}) {
        banquets::FunctionSettlement s;
        s.functionText = QStringLiteral("70");
        s.amountText = QStringLiteral("1000");
        s.payMode = QStringLiteral("VOID");
        s.date = kDay;
        ASSERT_EQ(banquets::settleFunctionBill(database(), how, s, clerk()).kind, banquets::SettlementResult::Saved);
    }
    EXPECT_TRUE(auditRows().empty());
}
