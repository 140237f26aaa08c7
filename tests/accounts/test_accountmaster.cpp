// The account master's saves: the number, the opening row, unique names and
// the rename carried onto the ledger rows.

#include "accountsfixture.h"

#include "accounts/accountmaster.h"
#include "accounts/cityposting.h"

using namespace hotel;
using namespace hotel::accounts;

using AccountMaster = AccountsTest;

TEST_F(AccountMaster, ANewAccountTakesTheNextNumberAndAnOpeningRow)
{
    AccountDetails d;
    d.name = "  GREEN TRAVELS  ";
    d.ledger = "COMPANY";
    database().exec("DELETE FROM ca_list WHERE CA_NO > 'HA0140'");
    const AccountSaveResult r = createAccount(database(), d);
    ASSERT_EQ(r.kind, AccountSaveResult::Saved);
    EXPECT_EQ(r.accountNo, "HA0141");
    EXPECT_EQ(variantText(database().scalar("SELECT CA_NAME FROM ca_list WHERE CA_NO = 'HA0141'")), "GREEN TRAVELS");
    const RecordSet o = database().query(
        "SELECT PERTICULAR, REF, BILL_NO, BY, DR, CR, DATE, TYPE, UserId, LedgerType FROM city WHERE AC_NO = 'HA0141'");
    ASSERT_EQ(o.rowCount(), 1);
    EXPECT_EQ(o.text(0), "OPENING BALANCE");
    EXPECT_EQ(o.text(3), "CHARGE");
    EXPECT_EQ(o.value(6).toDate(), QDate(2026, 12, 16));
    EXPECT_EQ(o.text(8), "Auto");
    EXPECT_EQ(o.text(9), "COMPANY");
    EXPECT_EQ(balance(database(), "HA0141"), Money());

    EXPECT_EQ(previewAccountNo(database(), "COMPANY"), "HA0142");  // what New shows next

    d.name = "green travels";
    EXPECT_EQ(createAccount(database(), d).kind, AccountSaveResult::NameTaken);
    d.name = "  ";
    EXPECT_EQ(createAccount(database(), d).kind, AccountSaveResult::NoName);
}

// The number New shows is the one the save would draw: "HA0001" on an empty
// list, the next free card number for a card; nothing is reserved.
TEST_F(AccountMaster, ThePreviewNumberIsTheOneTheSaveDraws)
{
    database().exec("DELETE FROM ca_list");
    EXPECT_EQ(previewAccountNo(database(), "BANK"), "HA0001");
    EXPECT_EQ(previewAccountNo(database(), "BANK"), "HA0001");
    EXPECT_EQ(previewAccountNo(database(), " credit card "), nextCardAccountNo(database()));
    AccountDetails d;
    d.name = "FIRST BANK";
    d.ledger = "BANK";
    EXPECT_EQ(createAccount(database(), d).accountNo, "HA0001");
    EXPECT_EQ(previewAccountNo(database(), "BANK"), "HA0002");
}

TEST_F(AccountMaster, ARenameReachesTheRowsAndAVanishedAccountIsReported)
{
    AccountDetails d;
    d.name = "GREEN TRAVELS";
    d.ledger = "COMPANY";
    const QString no = createAccount(database(), d).accountNo;
    d.name = " GREEN TRAVELS LTD ";
    ASSERT_EQ(updateAccount(database(), no, d).kind, AccountSaveResult::Saved);
    EXPECT_EQ(variantText(database().scalar("SELECT AC_NAME FROM city WHERE AC_NO = ?", {no})), "GREEN TRAVELS LTD");
    // The Update refuses a name another account has, as the Save does.
    d.name = "ACME TRADING";
    EXPECT_EQ(updateAccount(database(), no, d).kind, AccountSaveResult::NameTaken);
    d.name = "SOMEONE";
    EXPECT_EQ(updateAccount(database(), "HA9998", d).kind, AccountSaveResult::Vanished);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE AC_NAME = 'SOMEONE'"), 0);
}

TEST_F(AccountMaster, TwoWorkstationsGetTwoNumbers)
{
    auto other = connectAgain();
    AccountDetails a, b;
    a.name = "ONE";
    b.name = "TWO";
    const QString x = createAccount(database(), a).accountNo;
    const QString y = createAccount(*other, b).accountNo;
    EXPECT_NE(x, y);
    EXPECT_FALSE(x.isEmpty());
}
