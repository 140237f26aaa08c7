// The tables of the folio posting as their readers rely on them.

#include "foliofixture.h"
#include "folio/cityaccounts.h"

using namespace hotel;
using namespace hotel::folio;

using Schema = FolioTest;

// Readers of this table take columns by index, so a column inserted or moved among the checked
// ones would shift their values without an error. Names are compared with case ignored on both
// sides, which is why "CR_Type" can stand in mixed case.
TEST_F(Schema, TheCityLedgerKeepsTheOrderItsPositionalReaderNeeds)
{
    const RecordSet rs = database().query("SELECT * FROM city");
    const QStringList first = {"AC_NO", "AC_NAME", "PERTICULAR", "REF", "BILL_NO", "BY", "DR", "CR", "CR_Type", "DATE"};
    for (int i = 0; i < first.size(); ++i)
        EXPECT_EQ(rs.columnName(i).toUpper(), first[i].toUpper()) << i;
    // Index 14 is checked on its own; indexes 10 to 13 are not pinned here.
    EXPECT_EQ(rs.columnName(14).toLower(), "itemid");
    // The database numbers the rows; DR and CR are 0 where a writer names neither.
    database().exec("INSERT INTO city(AC_NO, AC_NAME) VALUES('HA0001', 'AMEX CREDIT CARD')");
    // The second row repeats the first on purpose: both must be kept, told apart by ItemId alone.
    database().exec("INSERT INTO city(AC_NO, AC_NAME) VALUES('HA0001', 'AMEX CREDIT CARD')");
    const RecordSet rows = database().query("SELECT ItemId, DR, CR FROM city ORDER BY ItemId");
    // The count covers the whole table, so it relies on no city rows existing before the two
    // inserts. It asserts because the lines below read both rows.
    ASSERT_EQ(rows.rowCount(), 2);
    // Ascending order already rules out a larger first number; the strict comparison adds that the
    // two numbers differ.
    EXPECT_LT(variantNumber(rows.at(0, 0)), variantNumber(rows.at(1, 0)));
    EXPECT_EQ(Money::fromSql(rows.at(0, 1)).toString(), "0");
    EXPECT_EQ(Money::fromSql(rows.at(0, 2)).toString(), "0");
}

TEST_F(Schema, TheAccountMasterHoldsTheCardSchemesAndBankCardAccounts)
{
    const RecordSet rs = database().query("SELECT * FROM ca_list ORDER BY CA_NO");
    const QStringList first = {"CA_NO", "CA_NAME", "CA_ADDRESS", "CA_LEDGER", "CA_ADJUST"};
    for (int i = 0; i < first.size(); ++i)
        EXPECT_EQ(rs.columnName(i).toUpper(), first[i]) << i;
    // The address count at the end of the test expects the same 16, so a change in the delivered
    // accounts has to be made in both places.
    EXPECT_EQ(rs.rowCount(), 16);
    EXPECT_EQ(variantText(database().scalar("SELECT CA_NAME FROM ca_list WHERE CA_NO = 'HA0139'")),
              "BRAC BANK LTD. (CARD)");
    EXPECT_EQ(variantText(database().scalar("SELECT CA_NAME FROM ca_list WHERE CA_NO = 'HA0008'")),
              "DISCOVER CREDIT CARD");
    // A delivered account has no address: the empty text, never NULL.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ca_list WHERE CA_ADDRESS = ''"), 16);
}

TEST_F(Schema, TheAccountSetsAndCardRoutingAreAsDelivered)
{
    struct Case {
        QString set;
        int size;
    } cases[] = {{sets::cardSchemes(), 8}, {sets::bankCards(), 9}, {sets::cardTypes(), 23},
                 {sets::mobileBanking(), 3}, {sets::chequeAccount(), 1}, {sets::chequeBanks(), 4},
                 {sets::reserved(), 10}};
    // The set name is streamed into the failure text, since the loop would otherwise not show
    // which set has the wrong size.
    for (const Case& c : cases)
        EXPECT_EQ(count("SELECT COUNT(*) FROM CityAccountSettings WHERE SetName = ?", {c.set}), c.size)
            << c.set.toStdString();
    // Sets may overlap: HA0114 belongs to two of them, while HA0116 is no card type. The payment
    // lists depend on this overlap.
    EXPECT_TRUE(isInSet(database(), "HA0114", sets::mobileBanking()));
    EXPECT_TRUE(isInSet(database(), "HA0114", sets::cardTypes()));
    EXPECT_FALSE(isInSet(database(), "HA0116", sets::cardTypes()));
    EXPECT_EQ(count("SELECT COUNT(*) FROM CityCardTypes"), 23);
    // Every card type of the set is routed, and every route ends on a scheme and a bank card account.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CityCardTypes t WHERE t.CardType NOT IN "
                    "(SELECT AccountNo FROM CityAccountSettings WHERE SetName = 'CardTypeAccounts') "
                    "OR t.SchemeAccount NOT IN (SELECT AccountNo FROM CityAccountSettings WHERE SetName = 'CardSchemeAccounts') "
                    "OR t.BankAccount NOT IN (SELECT AccountNo FROM CityAccountSettings WHERE SetName = 'BankCardAccounts')"),
              0);
    // Only the account and its 2.5 commission are added here. The route comes from the delivered
    // rows: HA0135 leads to scheme HA0003 and bank account HA0139, each with its name.
    addAccount("HA0135", "VISA CREDIT CARD (BRAC)", 2.5);
    const std::optional<PaymentAccount> a = paymentAccount(database(), "HA0135");
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->commissionPct.toString(), "2.5");
    // The route is an optional of its own inside the account, so it is asserted before being
    // dereferenced.
    ASSERT_TRUE(a->route.has_value());
    EXPECT_EQ(a->route->scheme, "HA0003");
    EXPECT_EQ(a->route->schemeName, "VISA CREDIT CARD");
    EXPECT_EQ(a->route->bank, "HA0139");
    EXPECT_EQ(a->route->bankName, "BRAC BANK LTD. (CARD)");
    // An unknown number gives an empty optional, not an account with default values.
    EXPECT_FALSE(paymentAccount(database(), "HA0999").has_value());
}

TEST_F(Schema, ThePaymentListsComeFromTheSets)
{
    addAccount("HA0019", "JCB CREDIT CARD (PBL)");
    addAccount("HA0135", "VISA CREDIT CARD (BRAC)");
    addAccount("HA0114", "MASTER CREDIT CARD (SCB)");  // a card type and a mobile-banking account
    addAccount("HA0116", "BKASH", 0.0, "BANK");
    addAccount("HA0111", "SONALI BANK", 0.0, "BANK");
    addAccount("HA0117", "CHEQUE ACCOUNT", 0.0, "BANK");
    addAccount("HA0013", "HOUSE ACCOUNT", 0.0, "IN HOUSE");
    addAccount("HA0200", "ACME TRADING", 0.0, "COMPANY");
    addAccount("HA0201", "BETA LTD", 0.0, "COMPANY");
    // HA0114 is a card type too, yet it is left out here and appears under mobile banking instead.
    // Of the 23 card types only those added as payment accounts are listed.
    EXPECT_EQ(cardAccountNames(database()), QStringList({"JCB CREDIT CARD (PBL)", "VISA CREDIT CARD (BRAC)"}));
    // SONALI BANK is listed although its ledger is "BANK", while BKASH and CHEQUE ACCOUNT, of the
    // same ledger, are not. Its number HA0111 is the lowest of the three, so the expected order is
    // not by number.
    EXPECT_EQ(companyAccountNames(database()), QStringList({"ACME TRADING", "BETA LTD", "SONALI BANK"}));
    EXPECT_EQ(chequeAccountNames(database()), QStringList({"CHEQUE ACCOUNT"}));
    EXPECT_EQ(chequeBankNames(database()), QStringList({"SONALI BANK"}));
    // This list is not by name, which would put BKASH first; HA0114 comes before HA0116.
    EXPECT_EQ(mobileBankingNames(database()), QStringList({"MASTER CREDIT CARD (SCB)", "BKASH"}));
    EXPECT_EQ(accountNoOfName(database(), "BETA LTD").value_or(""), "HA0201");
    EXPECT_FALSE(accountNoOfName(database(), "NOBODY").has_value());
}

TEST_F(Schema, CurrenciesAreListedInTheOrderTheyWereAdded)
{
    database().exec("INSERT INTO Currency(CurName, CurRemarks, CurCountry, CurrRateSale, CurRate) "
                    "VALUES('USD', 'US Dollar', 'USA', 109, 110.25)");
    // EUR is added second but sorts before USD by name, so an alphabetical list would fail the
    // check below.
    database().exec("INSERT INTO Currency(CurName, CurRemarks, CurCountry, CurrRateSale, CurRate) "
                    "VALUES('EUR', 'Euro', 'EU', 118, 120)");
    const RecordSet rs = database().query("SELECT CurName, CurRate FROM Currency ORDER BY CurId");
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(variantText(rs.at(0, 0)), "USD");
    // The two rates of USD differ, 109 and 110.25, so reading the other column would show.
    EXPECT_EQ(Money::fromSql(rs.at(0, 1)).toString(), "110.25");
}
