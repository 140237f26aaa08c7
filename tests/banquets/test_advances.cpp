// The banquet advance: one posting for the reservation's and the
// registration's dialogs, per pay mode.

#include "banquetfixture.h"

#include "accounts/cityposting.h"

using namespace hotel;
using namespace hotel::banquets;

// Saves banquet advances through saveBanquetAdvance against the fixture's database and reads back
// what each pay mode left in the advance, city ledger, receipt and folio tables. A typical test
// books a function, builds an advance on its number, saves it with ctx, then compares rows by
// column position through the three query helpers. The returned result ties the tables together:
// its advanceId reappears as S1Id on the ledger rows and its folioLine finds the room charge.
// Later tests cover refusals, rollback, receipt wording, the account lists and the card routing
// with its bank commission.
class AdvanceTest : public BanquetTest {
protected:
    RecordSet cityRows()
    {
        // Ordering by ItemId gives the rows in posting order, which the tests rely on. They read
        // columns by position, so new columns belong at the end: 3 and 4 are DR and CR, 8 is S1Id,
        // 10 is BILL_NO, 11 is LedgerType and 13 is SourceKind.
        return database().query("SELECT AC_NO, AC_NAME, BY, DR, CR, CR_Type, PERTICULAR, Card, S1Id, REF, BILL_NO, "
                                "LedgerType, TYPE, SourceKind FROM city ORDER BY ItemId");
    }
    RecordSet advanceRow()
    {
        // Descending advid puts the newest advance on the current row, so a test can read its own
        // save without moving. Position matters here too: 3 is paytype, 4 chargeto, 5 close, 6
        // transfer, 7 scode, 9 refDate and 11 fldOrigin.
        return database().query("SELECT advid, bookingno, amount, paytype, chargeto, close, transfer, scode, refund, "
                                "refDate, refUserId, fldOrigin, date FROM tblfunadvance ORDER BY advid DESC");
    }
    RecordSet receipt()
    {
        // The B filter keeps front-office receipts out. Sorting the number as text still finds the
        // latest one, because the date and the counter have fixed widths. Positions 6 to 10 are
        // the words, OnAccountOf, PayMode, BankName and CheckDate.
        return database().query("SELECT fldReceiptNo, fldGuestName, fldCompany, Roomno, Rcard, Taka, TakaInWord, "
                                "OnAccountOf, PayMode, BankName, CheckDate FROM tblMoneyReceipt WHERE fldReceiptNo LIKE 'B%' ORDER BY fldReceiptNo DESC");
    }
};

TEST_F(AdvanceTest, CashTakesTheFirstBanquetReceiptOfTheDayAndNoLedgerRow)
{
    const qint64 no = book(marriage());
    // A front-office receipt of the day does not count in the banquet series.
    database().exec("INSERT INTO tblMoneyReceipt(date, fldReceiptNo, Taka) VALUES(?, 'F202601050007', 1)",
                    {ctx.businessDate});
    const BanquetAdvanceResult r =
        saveBanquetAdvance(database(), reservationAdvance(), advance(no, "5000", BanquetPayMode::Cash), ctx);
    ASSERT_EQ(r.kind, BanquetAdvanceResult::Saved);
    // The number is the letter B, the day as 20260105 and a four-digit counter that starts at
    // 0001.
    EXPECT_EQ(r.receiptNo, "B202601050001");
    const RecordSet a = advanceRow();
    EXPECT_EQ(variantNumber(a.value(0)), 1);
    EXPECT_EQ(a.text(3), "Cash");
    EXPECT_EQ(a.text(4), "Cash");
    EXPECT_EQ(a.text(7), "FA001");
    // A freshly saved advance carries 1990-01-01 in refDate, while the receipt of a payment
    // without a cheque carries 1900-01-01 in CheckDate. The two filler dates differ by table and
    // must not be merged into one constant.
    EXPECT_EQ(variantDate(a.value(9)), QDate(1990, 1, 1));
    EXPECT_EQ(a.text(11), "BOOKING");
    const RecordSet m = receipt();
    EXPECT_EQ(m.text(1), "MR. RAHMAN");
    EXPECT_EQ(m.text(4), "1");
    EXPECT_EQ(m.text(6), "Five Thousand Taka Only");
    EXPECT_EQ(m.text(7), "");
    EXPECT_EQ(m.text(8), "Cash Payment");
    EXPECT_EQ(variantDate(m.value(10)), QDate(1900, 1, 1));
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    // An advance taken from the registration side continues the same counter, so 0002 follows the
    // reservation's 0001. The function is registered first because this origin looks up a function
    // number and answers NoBooking for a plain booking number.
    EXPECT_EQ(saveBanquetAdvance(database(), registrationAdvance(),
                                 advance(registerFunction(database(), registrationOf(0), ctx).functionNo, "10",
                                         BanquetPayMode::Cash),
                                 ctx)
                  .receiptNo,
              "B202601050002");
}

TEST_F(AdvanceTest, ACardOnARoutedAccountWritesFourBanquetRowsUnderTheAdvanceId)
{
    const qint64 no = book(marriage());
    const BanquetAdvanceResult r = saveBanquetAdvance(
        database(), reservationAdvance(), advance(no, "1000", BanquetPayMode::Card, "AMEX CREDIT CARD (CBL)"), ctx);
    ASSERT_EQ(r.kind, BanquetAdvanceResult::Saved);
    RecordSet rs = cityRows();
    // The loop below steps the record set once per expected row, so a wrong count has to stop the
    // test here.
    ASSERT_EQ(rs.rowCount(), 4);
    // Expected in posting order: the card scheme, the bank's charge, the bank's commission and
    // last the card account itself. The commission is a credit of 35 on 1000, a rate of 3.5
    // percent, and it is a row of its own, so the bank's debit stays at the full 1000.
    const struct {
        const char* acNo;
        const char* by;
        const char* dr;
        const char* cr;
    } rows[] = {{"HA0001", "CHARGE", "1000", "0"},
                {"HA0138", "CHARGE", "1000", "0"},
                {"HA0138", "PAYMENT", "0", "35"},
                {"HA0131", "CHARGE", "1000", "0"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.acNo);
        EXPECT_EQ(rs.text(0), row.acNo);
        EXPECT_EQ(rs.text(2), row.by);
        EXPECT_EQ(rs.money(3), *Money::parse(row.dr));
        EXPECT_EQ(rs.money(4), *Money::parse(row.cr));
        // S1Id carries the advance's id and not a folio line, while BILL_NO carries the booking
        // number.
        EXPECT_EQ(variantNumber(rs.value(8)), r.advanceId);
        EXPECT_EQ(rs.text(10), "1");
        EXPECT_EQ(rs.text(11), "Credit Card");
        EXPECT_EQ(rs.text(13), "BANQUET ADVANCE");
        rs.moveNext();
    }
    // The condition 1 = 1 selects the whole ledger, so an extra row would fail the comparison as
    // well as a wrong one.
    EXPECT_EQ(test::cityRowsWhere(database(), "1 = 1", {}), amexAdvanceRows());
    const RecordSet m = receipt();
    // A card receipt names the account in both OnAccountOf and PayMode, where a cash receipt
    // leaves the first blank and prints Cash Payment in the second.
    EXPECT_EQ(m.text(7), "AMEX CREDIT CARD (CBL)");
    EXPECT_EQ(m.text(8), "AMEX CREDIT CARD (CBL)");
}

TEST_F(AdvanceTest, AFolioVoidByS1IdNeverReachesTheBanquetRows)
{
    const qint64 no = book(marriage());
    const BanquetAdvanceResult r = saveBanquetAdvance(
        database(), reservationAdvance(), advance(no, "1000", BanquetPayMode::Card, "AMEX CREDIT CARD (CBL)"), ctx);
    // The id passed here is the very number the four ledger rows hold in S1Id. A void that matched
    // on S1Id alone would delete them, so the expected answer is 0 rows removed and the count
    // below stays at 4.
    EXPECT_EQ(accounts::removeFolioPayment(database(), r.advanceId), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 4);
}

TEST_F(AdvanceTest, CompanyCreditChargesTheCompanyAndPrintsNoReceipt)
{
    const qint64 no = book(marriage());
    const BanquetAdvanceResult r = saveBanquetAdvance(database(), reservationAdvance(),
                                                      advance(no, "2500", BanquetPayMode::Company, "ACME TRADING"), ctx);
    ASSERT_EQ(r.kind, BanquetAdvanceResult::Saved);
    // Company credit brings in no money at this point, so the save succeeds with an empty receipt
    // number. Callers have to tell success by kind and not by the receipt.
    EXPECT_EQ(r.receiptNo, "");
    const RecordSet rs = cityRows();
    // ACME TRADING is posted as a single charge, unlike a routed card account, which produces four
    // rows.
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text(0), "HA0300");
    EXPECT_EQ(rs.text(11), "Company Credit");
    EXPECT_EQ(advanceRow().text(7), "FC002");
    EXPECT_EQ(advanceRow().text(3), "Credit");
    // The count has no B filter, so a receipt of either series would fail it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
}

TEST_F(AdvanceTest, AChequeDebitsTheBankAccountOnceAndItsNumberIsOnTheReceipt)
{
    const qint64 no = book(marriage());
    // The amount is typed with a thousands comma and must arrive as 1500 taka in both the ledger
    // and the advance row.
    BanquetAdvance a = advance(no, "1,500", BanquetPayMode::Cheque);
    a.chequeAccount = "CHEQUE ACCOUNT";
    a.bankName = "SONALI BANK";
    a.chequeNo = "CHQ-778812";
    a.chequeDate = QDate(2026, 1, 4);
    ASSERT_EQ(saveBanquetAdvance(database(), reservationAdvance(), a, ctx).kind, BanquetAdvanceResult::Saved);
    const RecordSet rs = cityRows();
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text(0), "HA0117");
    EXPECT_EQ(rs.money(3), Money::fromTaka(1500));
    EXPECT_EQ(rs.text(11), "Bank Cheque");
    EXPECT_EQ(advanceRow().money(2), Money::fromTaka(1500));
    // For a cheque, chargeto holds the account name behind a fixed prefix, whereas cash stores the
    // bare word Cash. Code that reads chargeto has to allow for both forms.
    EXPECT_EQ(advanceRow().text(4), "Payment By: CHEQUE ACCOUNT");
    const RecordSet m = receipt();
    // OnAccountOf takes the cheque number here, while PayMode shows the plain word Cheque and the
    // bank has its own column. The cheque's own date replaces the 1900-01-01 filler.
    EXPECT_EQ(m.text(7), "CHQ-778812");
    EXPECT_EQ(m.text(8), "Cheque");
    EXPECT_EQ(m.text(9), "SONALI BANK");
    EXPECT_EQ(variantDate(m.value(10)), QDate(2026, 1, 4));
    EXPECT_EQ(m.text(6), "One Thousand Five Hundred Taka Only");
}

TEST_F(AdvanceTest, RoomCreditChargesTheInHouseStayAndIsMarkedCarried)
{
    // The advance can be charged to room 305 because a stay is set up in it. The last argument of
    // the advance below is then a room number and not an account name.
    test::addRoom(database(), {.no = 305, .gust = 1});
    test::addStay(database(), {.room = 305, .last = "KHAN", .first = "AMIR"});
    const qint64 no = book(marriage());
    const BanquetAdvanceResult r =
        saveBanquetAdvance(database(), reservationAdvance(), advance(no, "800", BanquetPayMode::Room, "305"), ctx);
    ASSERT_EQ(r.kind, BanquetAdvanceResult::Saved);
    EXPECT_EQ(r.receiptNo, "");
    const RecordSet a = advanceRow();
    EXPECT_EQ(a.text(3), "Room Transfer");
    EXPECT_EQ(a.text(4), "305");
    // Both close and transfer are set at once, since the amount now sits on the guest's folio and
    // must not be carried over a second time.
    EXPECT_EQ(variantNumber(a.value(5)), 1);
    EXPECT_EQ(variantNumber(a.value(6)), 1);
    // The charge is looked up by the folioLine the save returned, which proves that the result
    // points at the row really written. The guest's name is stored last name first, as KHAN AMIR.
    const RecordSet line = database().query("SELECT Sname, ammount, credit, scode, trbillno, regno, name FROM s1 "
                                            "WHERE itemid = ?",
                                            {r.folioLine});
    EXPECT_EQ(line.text(0), "Adv. for booking no. 1");
    EXPECT_EQ(line.money(1), Money::fromTaka(800));
    EXPECT_EQ(line.text(3), "CR001");
    EXPECT_EQ(line.text(4), "1");
    EXPECT_EQ(line.text(6), "KHAN AMIR");
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);

    // The test sets up no stay for room 306, so the same booking and amount are refused on the
    // room alone.
    EXPECT_EQ(saveBanquetAdvance(database(), reservationAdvance(), advance(no, "800", BanquetPayMode::Room, "306"), ctx)
                  .kind,
              BanquetAdvanceResult::RoomNotInHouse);
}

TEST_F(AdvanceTest, RefusalsWriteNothing)
{
    const qint64 no = book(marriage());
    // Cases run from a bad number through a bad amount to a bad account. The first has both an
    // empty number and letters as its amount, yet expects NoBooking, so the number has to be
    // checked before the amount. Booking 1 is valid for the reservation origin and refused for the
    // registration origin, because it has not been registered as a function.
    const struct {
        const char* what;
        QString number, amount;
        BanquetPayMode mode;
        QString account;
        const AdvanceOrigin* origin;
        BanquetAdvanceResult::Kind kind;
    } cases[] = {
        {"no number", "", "letters", BanquetPayMode::Cash, {}, &reservationAdvance(), BanquetAdvanceResult::NoBooking},
        {"no such booking", "9", "100", BanquetPayMode::Cash, {}, &reservationAdvance(), BanquetAdvanceResult::NoBooking},
        {"booking is no function", "1", "100", BanquetPayMode::Cash, {}, &registrationAdvance(),
         BanquetAdvanceResult::NoBooking},
        {"zero", "1", "0", BanquetPayMode::Cash, {}, &reservationAdvance(), BanquetAdvanceResult::BadAmount},
        {"negative", "1", "-5", BanquetPayMode::Cash, {}, &reservationAdvance(), BanquetAdvanceResult::BadAmount},
        {"letters", "1", "abc", BanquetPayMode::Cash, {}, &reservationAdvance(), BanquetAdvanceResult::BadAmount},
        {"unknown account", "1", "100", BanquetPayMode::Card, "GONE CARD", &reservationAdvance(),
         BanquetAdvanceResult::UnknownAccount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BanquetAdvance a = advance(no, c.amount, c.mode, c.account);
        // The raw text replaces the number the helper filled in, so that an empty or unknown
        // number can be tried.
        a.numberText = c.number;
        EXPECT_EQ(saveBanquetAdvance(database(), *c.origin, a, ctx).kind, c.kind);
    }
    // With bCancel set to N, the booking that was acceptable before is answered with NoBooking,
    // even for a plain cash advance of 100.
    database().exec("UPDATE tblfunmaster SET bCancel = 'N'");
    EXPECT_EQ(saveBanquetAdvance(database(), reservationAdvance(), advance(no, "100", BanquetPayMode::Cash), ctx).kind,
              BanquetAdvanceResult::NoBooking);
    // Counting once at the end covers the whole table of cases, since a row left by one of them
    // would still be there.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunadvance"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
}

TEST_F(AdvanceTest, AFailureAfterTheAdvanceRowLeavesNoRowLedgerOrReceipt)
{
    const qint64 no = book(marriage());
    // The hook runs after the advance row is written and before the save is complete. Its insert
    // names a table that does not exist, so the database error strikes halfway through.
    afterBanquetAdvanceRowHook() = [this] { database().exec("INSERT INTO tblfun_nothing VALUES (1)"); };
    EXPECT_ANY_THROW(saveBanquetAdvance(database(), reservationAdvance(),
                                        advance(no, "1000", BanquetPayMode::Card, "AMEX CREDIT CARD (CBL)"), ctx));
    // The hook outlives the test and its lambda holds this, so leaving it set would make later
    // saves call into a destroyed fixture. The check above is an EXPECT so that a failure there
    // still reaches this reset.
    afterBanquetAdvanceRowHook() = nullptr;
    // Zero advance rows shows that the row inserted before the error was rolled back, and not just
    // that the later steps were skipped.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunadvance"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
}

TEST_F(AdvanceTest, ReceiptWordsAreWholeTakaHalvesToEven)
{
    // A half goes to the even neighbour: 1500.50 falls to 1500 and 1501.50 rises to 1502. Rounding
    // halves up would give 1501 for the first. An amount of 0.50 becomes zero, which has no words,
    // so the text begins with the blank before Taka.
    const struct {
        const char* amount;
        const char* words;
    } cases[] = {{"1500.50", "One Thousand Five Hundred Taka Only"},
                 {"1501.50", "One Thousand Five Hundred Two Taka Only"},
                 {"0.50", " Taka Only"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(banquetReceiptWords(*Money::parse(c.amount)), c.words);
    }
}

TEST_F(AdvanceTest, TheDialogsListsFollowTheBanquetAccountSets)
{
    // The null third argument means the account has no commission rate, which must not keep it off
    // the lists.
    addAccount("HA0122", "DINERS (EBL)", QVariant());
    addAccount("HA0114", "MASTER CARD (SCB)", QVariant());
    const QStringList cards = banquetCardAccounts(database());
    EXPECT_TRUE(cards.contains("AMEX CREDIT CARD (CBL)"));
    EXPECT_TRUE(cards.contains("MASTER CARD (SCB)"));
    const QStringList companies = banquetCompanyAccounts(database());
    EXPECT_TRUE(companies.contains("ACME TRADING"));
    EXPECT_TRUE(companies.contains("MASTER CARD (SCB)"));  // offered as a company too
    EXPECT_FALSE(companies.contains("DINERS (EBL)"));
    EXPECT_FALSE(companies.contains("JCB CARD (PBL)"));
    // The cheque list is compared whole, so another account appearing in it fails the test.
    EXPECT_EQ(banquetChequeAccounts(database()), QStringList{"CHEQUE ACCOUNT"});
}

namespace {

// One routed account of the card routing delivered for the banquet advance:
// the scheme and bank card accounts its charge is also posted to.
struct BanquetRouteCase {
    const char* routed;
    const char* scheme;
    const char* schemeName;
    const char* bank;
    const char* bankName;
};

}  // namespace

TEST_F(AdvanceTest, EveryRoutedAccountChargesItsSchemeAndItsBank)
{
    const char* amex = "AMEX CREDIT CARD";
    const char* master = "MASTER CREDIT CARD";
    const char* visa = "VISA CREDIT CARD";
    const char* city = "CITY BANK LIMITED (CARD)";
    const char* brac = "BRAC BANK LTD. (CARD)";
    const char* premier = "PREMIER BANK LTD. (CARD)";
    const char* eastern = "EASTERN BANK LTD. (CARD)";
    const char* dutch = "DUTCH BANGLA BANK LTD. (CARD)";
    const char* scb = "STANDARD CHARTERED BANK (CARD)";
    const char* asia = "BANK ASIA LIMITED (CARD)";
    const char* dhaka = "DHAKA BANK LIMITED (CARD)";
    // The table fixes which scheme and bank belong to each routed account. HA0131 leads to HA0001
    // and HA0138. Routes may coincide: HA0134 and HA0129 both lead to HA0002 and HA0140, so a
    // route cannot be turned back into an account.
    const BanquetRouteCase cases[] = {
        {"HA0131", "HA0001", amex, "HA0138", city},
        {"HA0019", "HA0006", "JCB CREDIT CARD", "HA0023", "PRIME BANK LTD. (CARD)"},
        {"HA0122", "HA0005", "DINERS CLUB CREDIT CARD", "HA0025", eastern},
        {"HA0123", "HA0008", "DISCOVER CREDIT CARD", "HA0025", eastern},
        {"HA0124", "HA0007", "NEXUS CREDIT CARD", "HA0024", dutch},
        {"HA0132", "HA0002", master, "HA0139", brac},
        {"HA0133", "HA0002", master, "HA0138", city},
        {"HA0134", "HA0002", master, "HA0140", premier},
        {"HA0125", "HA0002", master, "HA0025", eastern},
        {"HA0127", "HA0002", master, "HA0024", dutch},
        {"HA0129", "HA0002", master, "HA0140", premier},
        {"HA0114", "HA0002", master, "HA0026", scb},
        {"HA0118", "HA0002", master, "HA0027", asia},
        {"HA0120", "HA0002", master, "HA0028", dhaka},
        {"HA0135", "HA0003", visa, "HA0139", brac},
        {"HA0136", "HA0003", visa, "HA0138", city},
        {"HA0137", "HA0003", visa, "HA0140", premier},
        {"HA0126", "HA0003", visa, "HA0025", eastern},
        {"HA0128", "HA0003", visa, "HA0024", dutch},
        {"HA0130", "HA0003", visa, "HA0140", premier},
        {"HA0115", "HA0003", visa, "HA0026", scb},
        {"HA0119", "HA0003", visa, "HA0027", asia},
        {"HA0121", "HA0003", visa, "HA0028", dhaka},
    };
    const qint64 no = book(marriage());
    for (const BanquetRouteCase& c : cases) {
        SCOPED_TRACE(c.routed);
        // The advance finds its account by name, so a name built from the number keeps the cases
        // from picking up each other's account.
        const QString name = QStringLiteral("ROUTED CARD ") + QString::fromLatin1(c.routed);
        addAccount(c.routed, name, 2);
        // Emptying the ledger lets each pass compare the full table with its own four rows. The
        // advances themselves pile up on the one booking, which does not hinder further saves.
        database().exec("DELETE FROM city");
        const BanquetAdvanceResult r = saveBanquetAdvance(database(), reservationAdvance(),
                                                          advance(no, "1000", BanquetPayMode::Card, name), ctx);
        ASSERT_EQ(r.kind, BanquetAdvanceResult::Saved);
        // The rate of 2 given to addAccount makes the commission 20.00 on 1000. List equality also
        // fixes the order, with the bank appearing twice in a row, first charged and then
        // credited.
        EXPECT_EQ(test::cityRowsWhere(database(), "1 = 1", {}),
                  QStringList({test::cityRow(c.scheme, c.schemeName, "From Banquet Posting", "1000.00", "0.00",
                                             "Credit Card"),
                               test::cityRow(c.bank, c.bankName, "From Banquet Posting", "1000.00", "0.00",
                                             "Credit Card"),
                               test::cityRow(c.bank, c.bankName, name + " (Bank Commission 2.00%)", "0.00", "20.00",
                                             "Credit Card"),
                               test::cityRow(c.routed, name, "From Banquet Posting", "1000.00", "0.00",
                                             "Credit Card")}));
    }
}

TEST_F(AdvanceTest, EachRowOfARoutedAdvanceNamesOnlyItsOwnColumns)
{
    const qint64 no = book(marriage());
    const BanquetAdvanceResult r = saveBanquetAdvance(
        database(), reservationAdvance(), advance(no, "1000", BanquetPayMode::Card, "AMEX CREDIT CARD (CBL)"), ctx);
    ASSERT_EQ(r.kind, BanquetAdvanceResult::Saved);
    const RecordSet rs = database().query("SELECT CR_Type, Card, TYPE, DATE, fldShiftId, REF, BILL_NO, S1Id, PERSON "
                                          "FROM city ORDER BY ItemId");
    ASSERT_EQ(rs.rowCount(), 4);
    // The scheme row and the account's own row leave CR_Type unwritten; the
    // bank's charge writes an empty text; the account's row names no card.
    const struct {
        QVariant crType, card;
    } expected[] = {{QVariant(), QStringLiteral("AMEX CREDIT CARD (CBL)")},
                    {QStringLiteral(""), QStringLiteral("AMEX CREDIT CARD (CBL)")},
                    {QStringLiteral("ADJUSTMENT"), QStringLiteral("AMEX CREDIT CARD (CBL)")},
                    {QVariant(), QVariant()}};
    // Null and empty text read the same once converted, so nullness is compared separately from
    // the text. The second row, for example, must hold an empty CR_Type and not a null one.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rs.at(i, "CR_Type").isNull(), expected[i].crType.isNull());
        EXPECT_EQ(variantText(rs.at(i, "CR_Type")), expected[i].crType.toString());
        EXPECT_EQ(rs.at(i, "Card").isNull(), expected[i].card.isNull());
        EXPECT_EQ(variantText(rs.at(i, "Card")), expected[i].card.toString());
        EXPECT_EQ(variantText(rs.at(i, "TYPE")), "FOOD");
        EXPECT_EQ(variantDate(rs.at(i, "DATE")), ctx.businessDate);
        EXPECT_EQ(variantNumber(rs.at(i, "fldShiftId")), 2);
        // REF and BILL_NO both hold the booking number, and S1Id holds the advance's id.
        EXPECT_EQ(variantText(rs.at(i, "REF")), QString::number(no));
        EXPECT_EQ(variantText(rs.at(i, "BILL_NO")), QString::number(no));
        EXPECT_EQ(variantNumber(rs.at(i, "S1Id")), r.advanceId);
        EXPECT_TRUE(rs.at(i, "PERSON").isNull());
    }
}

TEST_F(AdvanceTest, TheCommissionIsRoundedToTwoDecimalsAndARoutedCompanyIsRoutedToo)
{
    const qint64 no = book(marriage());
    // All cases post 1000 to one account: 1.75 percent gives 17.50, and 3.333 percent gives 33.33
    // with the rate printed as 3.33. A missing rate still writes its commission row, with 0.00 in
    // both places. The last case pays by company and gets the same four rows under the Company
    // Credit ledger type.
    const struct {
        const char* what;
        QVariant pct;
        BanquetPayMode mode;
        const char* commission;
        const char* text;
        const char* ledger;
    } cases[] = {
        {"1.75 %", 1.75, BanquetPayMode::Card, "17.50", "1.75", "Credit Card"},
        {"3.333 %", 3.333, BanquetPayMode::Card, "33.33", "3.33", "Credit Card"},
        {"no rate", QVariant(), BanquetPayMode::Card, "0.00", "0.00", "Credit Card"},
        {"a routed company", 2.5, BanquetPayMode::Company, "25.00", "2.50", "Company Credit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same account is given a new rate on each pass, so the rate has to be read at the
        // time of saving.
        addAccount("HA0114", "MASTER CARD (SCB)", c.pct);
        database().exec("DELETE FROM city");
        ASSERT_EQ(saveBanquetAdvance(database(), reservationAdvance(),
                                     advance(no, "1000", c.mode, "MASTER CARD (SCB)"), ctx)
                      .kind,
                  BanquetAdvanceResult::Saved);
        const QStringList rows = test::cityRowsWhere(database(), "1 = 1", {});
        ASSERT_EQ(rows.size(), 4);
        // Index 2 is the bank's commission and index 3 the account's own charge, following the
        // posting order. Only %1 is replaced in the text, and the percent sign after it stays,
        // giving for example 1.75%.
        EXPECT_EQ(rows.at(2), test::cityRow("HA0026", "STANDARD CHARTERED BANK (CARD)",
                                            QStringLiteral("MASTER CARD (SCB) (Bank Commission %1%)").arg(c.text),
                                            "0.00", c.commission, c.ledger));
        EXPECT_EQ(rows.at(3), test::cityRow("HA0114", "MASTER CARD (SCB)", "From Banquet Posting", "1000.00", "0.00",
                                            c.ledger));
    }
}
