// The posting save without a window: every line it writes, the city rows and
// receipt of a payment, the transfer's two lines, its refusals, and its one
// transaction.

#include "foliofixture.h"
#include "folio/foliobalance.h"
#include "folio/servicecharge.h"
#include "support/storedrows.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace hotel;
using namespace hotel::folio;

// Each test hands a filled PostingData to postToFolio() and then reads the tables back with SQL,
// so it checks what was stored as well as the PostingResult. The fixture starts with a guest in
// room 101, who pays or is charged, and another in 205, who receives transfers. A saved post
// leaves a line in s1 and an audit row, and depending on the pay word also city rows and a money
// receipt. A refusal comes back as a result kind with nothing written, while a database error is
// thrown and rolls the whole save back.
class Posting : public FolioTest {
protected:
    // The stay in 205 differs from the default one in name, passport, nationality, company and
    // guest type, so a transfer test can tell which stay a column was copied from. Its guest type
    // is RESERVATION, for example, yet the receiving line is expected to hold the paying stay's
    // WALK-IN.
    void prepare() override
    {
        FolioTest::prepare();
        addGuestRoom(101);
        test::StayRow other;
        other.fname = "ANNA";
        other.lname = "KARIM";
        other.passport = "BD998877";
        other.nat = "BANGLADESHI";
        other.company = "ACME TRADING";
        other.guestType = "RESERVATION";
        addGuestRoom(205, other);
    }
    RecordSet line(qint64 id) { return row("s1", "itemid = ?", {id}); }
    PostingResult post(const PostingData& d) { return postToFolio(database(), clerk(), d); }
    // Builds a card payment from room 101. The one name serves as account name, card account name
    // and receipt pay mode, so a test that needs these to differ must set them afterwards. Side
    // "Debit" is money taken from the guest; "Credit" is money given back.
    PostingData card(const char* amount, const QString& account, const QString& name,
                     const QString& side = QStringLiteral("Debit"))
    {
        PostingData d = pay(101, "Card", "SP006", amount, side);
        d.accountNo = account;
        d.accountName = name;
        d.cardAccountName = name;
        d.narration = " Charge to " + name;
        d.onAccountOf = "XXXX-XXXX-XXXX-4321";
        d.receiptPayMode = name;
        return d;
    }
    // Refusal tests add these counts together and expect 0. A count is never negative, so a zero
    // sum proves that every table in the sum is empty.
    int lines() { return count("SELECT COUNT(*) FROM s1"); }
    int cityRows() { return count("SELECT COUNT(*) FROM city"); }
    int receipts() { return count("SELECT COUNT(*) FROM tblMoneyReceipt"); }
    int audits() { return count("SELECT COUNT(*) FROM tblAudit"); }
};

// Reads the row with SELECT * and compares by position, so a column added to s1, removed or moved
// fails here until the list of wanted values is brought into line.
TEST_F(Posting, AChargeLineCarriesEveryColumnOfTheFolio)
{
    PostingData d = charge(101, "SR002", "TRANS", "1000", "100", "165");
    const PostingResult r = post(d);
    ASSERT_EQ(r.kind, PostingResult::Saved);
    EXPECT_EQ(r.lineNo, 1);
    const RecordSet rs = database().query("SELECT * FROM s1");
    ASSERT_EQ(rs.rowCount(), 1);
    ASSERT_EQ(rs.columnCount(), 35);
    // In column order: 7 and 8 are the amount and credit, 23 and 24 the service charge and VAT, 26
    // the reference number that the audit text repeats, and 30 the time. The name keeps its double
    // blanks and its trailing line break.
    const QVariantList want = {
        1, QDate(2026, 12, 17), "202612150101", 101, "MR.  JOHN  SMITH\n", "P1234567", "Transport", "1000", "0",
        "0", "N", "0", "N", "BRITISH", "N", 0, "N", 0, "0", "0", "N/A", "0", "0", "100", "165", "SR002", "77", 0,
        "WALK-IN", "CLERK", QVariant(), "0", 2, "N/A", "N/A"};
    for (int c = 0; c < 35; ++c) {
        SCOPED_TRACE(rs.columnName(c).toStdString());
        // The clock cannot be predicted, so the time only has to be filled in.
        if (c == 30) {
            EXPECT_FALSE(rs.text(c).isEmpty());  // the time of day
            continue;
        }
        // Dates and money are compared as values, because their raw form may differ between the
        // databases; the rest are compared as text.
        if (want[c].typeId() == QMetaType::QDate)
            EXPECT_EQ(rs.date(c), want[c].toDate());
        else if (c == 7 || c == 8 || c == 23 || c == 24)
            EXPECT_EQ(Money::fromSql(rs.value(c)).toString(), want[c].toString());
        else
            EXPECT_EQ(variantText(rs.value(c)), variantText(want[c]));
    }
    const RecordSet audit = database().query("SELECT * FROM tblAudit");
    ASSERT_EQ(audit.rowCount(), 1);
    EXPECT_EQ(audit.text("fldDetails"), "Service Entry Form");
    EXPECT_EQ(audit.text("fldAction"), "Room No-101(Transport)");
    // The audit names the bare amount: 1000, not the 1265 that the guest owes with service charge
    // and VAT.
    EXPECT_EQ(audit.text("fldWhat"), "Ref No-77, Taka-1000");
}

// The balance shows that no digit is lost on the way: 333.33 + 33.333 + 54.99945 = 421.66245.
// Rounding either extra to two places would change that sum.
TEST_F(Posting, ServiceChargeAndVatAreStoredUnrounded)
{
    ASSERT_EQ(post(charge(101, "SR002", "TRANS", "333.33", "33.333", "54.99945")).kind, PostingResult::Saved);
    EXPECT_EQ(money("SELECT service FROM s1").toString(), "33.333");
    EXPECT_EQ(money("SELECT tax FROM s1").toString(), "54.99945");
    EXPECT_EQ(roomBalance(database(), 101).balance().toString(), "421.66245");
}

// A service charge and VAT worked past the sixth place are held to the
// millionth, a half to the even place, as the form shows them and the line
// stores them on both databases (the exact products worked by hand).
TEST_F(Posting, ServiceChargeAndVatPastTheMillionthAreHeldToIt)
{
    struct Case {
        const char *amount, *servicePct, *vatPct, *service, *vat, *exactVat;
    };
    // VAT is worked on the amount plus its service charge. For 100.06 the service is 10.5 % =
    // 10.5063, and 7.5 % of 110.5663 is 8.2924725. The seventh place is exactly a half, so it goes
    // to the even 8.292472. For 100.02 the same steps give 8.2891575, which goes up to 8.289158.
    // The first case is no tie and simply drops its last 25.
    const Case cases[] = {
        {"349.99", "10.5", "7.5", "36.74895", "29.005421", "29.00542125"},
        {"100.06", "10.5", "7.5", "10.5063", "8.292472", "8.2924725"},  // a half, to the even 2
        {"100.02", "10.5", "7.5", "10.5021", "8.289158", "8.2891575"},  // a half, to the even 8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exactVat);
        const Money amount = *Money::parse(QString::fromLatin1(c.amount));
        const Money service = serviceCharge(amount, *Money::parse(QString::fromLatin1(c.servicePct)));
        const Money vat = vatOn(amount, service, *Money::parse(QString::fromLatin1(c.vatPct)));
        EXPECT_EQ(plainAmount(service), c.service);
        EXPECT_EQ(plainAmount(vat), c.vat);
        const PostingResult r = post(charge(101, "SR002", "TRANS", c.amount, plainAmount(service).toLatin1().constData(),
                                            plainAmount(vat).toLatin1().constData()));
        ASSERT_EQ(r.kind, PostingResult::Saved);
        // The stored values must equal what the two functions returned, so the save may not round
        // a second time.
        const RecordSet stored = line(r.lineNo);
        EXPECT_EQ(stored.money("service").toString(), c.service);
        EXPECT_EQ(stored.money("tax").toString(), c.vat);
    }
}

TEST_F(Posting, TheChargeFollowsTheRoomsRoutingAndTheAdjustmentGoesToTheGuestBill)
{
    // Cto1 holds, per room and service name, the cto value that a charge copies to its line.
    // Setting it to 1 makes a copied value distinguishable from the 0 expected on the adjustment.
    database().exec("UPDATE Cto1 SET cto = 1 WHERE ROOMNO = 101 AND SERNAME = 'TRANS'");
    post(charge(101, "SR002", "TRANS", "1000", "100", "165"));
    // count() serves here to read a single number, the cto of the only SR002 line.
    EXPECT_EQ(count("SELECT cto FROM s1 WHERE scode = 'SR002'"), 1);

    PostingData adj = charge(101, "DR002", "Adj.TRANS", "100", "10", "16.5");
    // The flag moves the amount from the ammount column to credit, sets cto to 0 whatever the
    // room's routing says, and leaves gtype empty.
    adj.adjustment = true;
    adj.narration = "Adj. Transport";
    // An adjustment brings its own passport list, which is stored as given instead of the single
    // passport of the stay.
    adj.passports = "P1234567\nP7654321\n";
    ASSERT_EQ(post(adj).kind, PostingResult::Saved);
    const RecordSet rs = row("s1", "scode = 'DR002'");
    EXPECT_EQ(rs.integer("cto"), 0);
    EXPECT_EQ(Money::fromSql(rs.value("ammount")).toString(), "0");
    EXPECT_EQ(Money::fromSql(rs.value("credit")).toString(), "100");
    EXPECT_EQ(rs.text("passno"), "P1234567\nP7654321\n");
    EXPECT_EQ(rs.text("gtype"), "");
    EXPECT_EQ(rs.text("billno"), "202612150101");
    // The adjustment takes back its service charge and VAT too: 1000 + 100 + 165 = 1265, less 100
    // + 10 + 16.5 = 126.5, leaves 1138.5. Were only the credit column subtracted, the result would
    // be wrong.
    EXPECT_EQ(roomBalance(database(), 101).balance().toString(), "1138.5");
}

TEST_F(Posting, TheCashEntryRoomAndARoomRentAdvanceMarkTheirLines)
{
    // Room 4000 has an ordinary stay here, yet its line gets "CASH ENTRY" as guest type in place
    // of the stay's own; the room number decides this.
    addGuestRoom(4000);
    PostingData d = charge(4000, "SR002", "TRANS", "1000");
    ASSERT_EQ(post(d).kind, PostingResult::Saved);
    EXPECT_EQ(row("s1", "roomno = 4000").text("gtype"), "CASH ENTRY");

    PostingData rent = charge(101, "SR001", "ROOM", "5000", "500", "825");
    rent.narration = "Room Rent Advance---18-Dec-2026";
    // The advance date replaces the business date on the line. The other tests see 17 December,
    // while this line must carry the 18th, the day the rent is for.
    rent.advanceDate = QDate(2026, 12, 18);
    ASSERT_EQ(post(rent).kind, PostingResult::Saved);
    EXPECT_EQ(row("s1", "scode = 'SR001'").date("date"), QDate(2026, 12, 18));
}

TEST_F(Posting, ARoomWithoutAStayOrARoutingRowIsRefusedAndNothingIsWritten)
{
    // The room exists but nobody is staying in it, so the refusal is NoStay and the result names
    // the room for the caller's message.
    test::addRoom(database(), 303);
    PostingResult r = post(charge(303, "SR002", "TRANS", "1000"));
    EXPECT_EQ(r.kind, PostingResult::NoStay);
    EXPECT_EQ(r.room, 303);
    // Room 101 still has its guest; only the routing row for this service is gone. The save must
    // refuse rather than fall back to a default cto.
    database().exec("DELETE FROM Cto1 WHERE ROOMNO = 101 AND SERNAME = 'TRANS'");
    EXPECT_EQ(post(charge(101, "SR002", "TRANS", "1000")).kind, PostingResult::NoRouting);
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(audits(), 0);
}

TEST_F(Posting, ACashPaymentIsCreditedAndGetsAReceipt)
{
    const PostingResult r = post(pay(101, "Cash", "SP004", "5000"));
    ASSERT_EQ(r.kind, PostingResult::Saved);
    // A receipt number is F, the business date as yyyymmdd, and a four-digit serial. The second
    // payment at the end of this test, on the same day, must therefore get 0002.
    EXPECT_EQ(r.receiptNo, "F202612170001");
    const RecordSet l = line(r.lineNo);
    EXPECT_EQ(Money::fromSql(l.value("credit")).toString(), "5000");
    EXPECT_EQ(Money::fromSql(l.value("ammount")).toString(), "0");
    EXPECT_EQ(l.text("payment"), "Cash");
    EXPECT_EQ(l.text("scode"), "SP004");
    EXPECT_EQ(l.text("Sname"), "Payment (Final)");
    EXPECT_EQ(l.text("passno"), "P1234567");
    EXPECT_EQ(l.integer("cto"), 0);
    EXPECT_EQ(cityRows(), 0);
    const RecordSet m = row("tblMoneyReceipt", "fldReceiptNo = ?", {r.receiptNo});
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.date("date"), QDate(2026, 12, 17));
    // The receipt carries the guest name without the trailing line break that the folio line
    // keeps.
    EXPECT_EQ(m.text("fldGuestName"), "MR.  JOHN  SMITH");
    EXPECT_EQ(m.text("fldCompany"), "N/A");
    EXPECT_EQ(m.text("Roomno"), "101");
    EXPECT_EQ(m.text("Rcard"), "202612150101");
    EXPECT_EQ(Money::fromSql(m.value("Taka")).toString(), "5000");
    EXPECT_EQ(m.text("TakaInWord"), "Five Thousand Taka Only.");
    EXPECT_EQ(m.text("OnAccountOf"), "");
    // A cash payment has no cheque, and its receipt holds 1 January 1900 in CheckDate rather than
    // null.
    EXPECT_EQ(m.date("CheckDate"), QDate(1900, 1, 1));
    EXPECT_EQ(m.text("UserId"), "CLERK");
    EXPECT_EQ(post(pay(101, "Cash", "SP004", "10")).receiptNo, "F202612170002");
}

// A refund is stored as an amount, like a charge, so it raises what the guest owes. With nothing
// else on the folio the balance becomes +700, where a payment of 700 would give -700.
TEST_F(Posting, ACashRefundGoesOutOnTheCreditSide)
{
    const PostingResult r = post(pay(101, "Cash", "SP004", "700", "Credit"));
    ASSERT_EQ(r.kind, PostingResult::Saved);
    EXPECT_EQ(Money::fromSql(line(r.lineNo).value("ammount")).toString(), "700");
    EXPECT_EQ(Money::fromSql(line(r.lineNo).value("credit")).toString(), "0");
    EXPECT_EQ(roomBalance(database(), 101).balance().toString(), "700");
}

// One card payment is booked on three accounts: the card scheme, the bank, and the chosen card
// account. The bank gets two rows, the full 10000 and then its commission as a credit: 2.5 % of
// 10000 = 250.
TEST_F(Posting, ACardPaymentOnARoutedCardTypeWritesFourCityRowsInOrder)
{
    addAccount("HA0135", "VISA CREDIT CARD (BRAC)", 2.5);
    const PostingResult r = post(card("10000", "HA0135", "VISA CREDIT CARD (BRAC)"));
    ASSERT_EQ(r.kind, PostingResult::Saved);
    EXPECT_FALSE(r.receiptNo.isEmpty());
    // A card line stores the passport with a line break after it, whereas a cash line stores it
    // without one.
    EXPECT_EQ(line(r.lineNo).text("passno"), "P1234567\n");
    EXPECT_EQ(line(r.lineNo).text("payment"), "Card");
    // Sorting by ItemId gives the rows in the order they were written, which the test fixes. The
    // checks below use positions in this select list, so a new column belongs at its end.
    const RecordSet rs = database().query("SELECT AC_NO, AC_NAME, BY, DR, CR, PERTICULAR, CR_Type, Card, LedgerType, "
                                          "S1Id, TYPE, REF, BILL_NO, DATE, fldShiftId FROM city ORDER BY ItemId");
    ASSERT_EQ(rs.rowCount(), 4);
    const char* want[4][5] = {{"HA0003", "VISA CREDIT CARD", "CHARGE", "10000", "0"},
                              {"HA0139", "BRAC BANK LTD. (CARD)", "CHARGE", "10000", "0"},
                              {"HA0139", "BRAC BANK LTD. (CARD)", "PAYMENT", "0", "250"},
                              {"HA0135", "VISA CREDIT CARD (BRAC)", "CHARGE", "10000", "0"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(variantText(rs.at(i, 0)), want[i][0]);
        EXPECT_EQ(variantText(rs.at(i, 1)), want[i][1]);
        EXPECT_EQ(variantText(rs.at(i, 2)), want[i][2]);
        EXPECT_EQ(Money::fromSql(rs.at(i, 3)).toString(), want[i][3]);
        EXPECT_EQ(Money::fromSql(rs.at(i, 4)).toString(), want[i][4]);
        EXPECT_EQ(qint64(variantNumber(rs.at(i, 9))), r.lineNo);
        EXPECT_EQ(variantText(rs.at(i, 10)), "FOOD");
        EXPECT_EQ(variantText(rs.at(i, 11)), "101");
        EXPECT_EQ(variantText(rs.at(i, 12)), "202612150101");
        EXPECT_EQ(variantDate(rs.at(i, 13)), QDate(2026, 12, 17));
        EXPECT_EQ(variantText(rs.at(i, 8)), "Credit Card");
        EXPECT_EQ(int(variantNumber(rs.at(i, 14))), 2);
    }
    // Row 2 is the commission. Its text prints the account's rate with two decimals, 2.5 as 2.50%,
    // and its CR_Type of ADJUSTMENT is what sets it apart from the bank's other row.
    EXPECT_EQ(variantText(rs.at(2, 5)), "VISA CREDIT CARD (BRAC) (Bank Commission 2.50%)");
    EXPECT_EQ(variantText(rs.at(2, 6)), "ADJUSTMENT");
    EXPECT_EQ(variantText(rs.at(0, 7)), "VISA CREDIT CARD (BRAC)");
    EXPECT_EQ(variantText(rs.at(0, 5)), "MR.  JOHN  SMITH\n");
    const RecordSet m = row("tblMoneyReceipt", "fldReceiptNo = ?", {r.receiptNo});
    EXPECT_EQ(m.text("OnAccountOf"), "XXXX-XXXX-XXXX-4321");
    EXPECT_EQ(m.text("PayMode"), "VISA CREDIT CARD (BRAC)");
}

// A void or rebill removes a payment's city rows by their link to the line:
// every row must carry it, the card types the older writers left unlinked too.
TEST_F(Posting, EveryCityRowOfACardPaymentCarriesItsLine)
{
    for (const char* acct : {"HA0019", "HA0122", "HA0123", "HA0124"}) {
        SCOPED_TRACE(acct);
        // Only city is emptied between accounts. The folio lines pile up, so each round looks for
        // its rows by its own line number.
        database().exec("DELETE FROM city");
        addAccount(acct, QStringLiteral("CARD ") + acct, QVariant());  // no commission rate
        const PostingResult r = post(card("1000", acct, QStringLiteral("CARD ") + acct));
        ASSERT_EQ(r.kind, PostingResult::Saved);
        EXPECT_EQ(cityRows(), 4);
        EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE S1Id = ?", {r.lineNo}), 4);
        // With no rate on the account the commission row is still written, with a credit of 0, so
        // a card payment keeps its four rows.
        EXPECT_EQ(money("SELECT CR FROM city WHERE CR_Type = 'ADJUSTMENT'").toString(), "0");
    }
}

// These pay words book the full amount on the one account named in the posting, with no scheme,
// bank or commission row. The ledger type follows the pay word, not the type the account was
// created with: both BANK accounts end up under different ledgers.
TEST_F(Posting, CompanyChequeAndMobileBankingBookOneRowAndNoReceipt)
{
    addAccount("HA0200", "ACME TRADING", 0.0, "COMPANY");
    addAccount("HA0117", "CHEQUE ACCOUNT", 0.0, "BANK");
    addAccount("HA0116", "BKASH", 0.0, "BANK");
    struct Case {
        const char* payWord;
        const char* account;
        const char* name;
        const char* ledger;
    } cases[] = {{"Com", "HA0200", "ACME TRADING", "Company Credit"},
                 {"Cheque", "HA0117", "CHEQUE ACCOUNT", "Bank Cheque"},
                 {"M-Banking", "HA0116", "BKASH", "M-Banking"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payWord);
        database().exec("DELETE FROM city");
        PostingData d = pay(101, c.payWord, "SP007", "2500");
        d.accountNo = c.account;
        d.accountName = c.name;
        const PostingResult r = post(d);
        ASSERT_EQ(r.kind, PostingResult::Saved);
        EXPECT_TRUE(r.receiptNo.isEmpty());
        const RecordSet rs = database().query("SELECT AC_NO, AC_NAME, DR, CR, LedgerType, S1Id FROM city");
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.text(0), c.account);
        EXPECT_EQ(rs.text(1), c.name);
        EXPECT_EQ(Money::fromSql(rs.value(2)).toString(), "2500");
        EXPECT_EQ(rs.text(4), c.ledger);
        EXPECT_EQ(rs.integer(5), r.lineNo);
        EXPECT_EQ(line(r.lineNo).text("payment"), c.payWord);
    }
    EXPECT_EQ(receipts(), 0);
}

// The account has a 2.5 % rate, but a return books no commission and no scheme or bank row: one
// city row with 1200 in CR and none in DR. BY still reads CHARGE, so the direction shows only in
// the columns. No receipt is issued, as the guest pays nothing.
TEST_F(Posting, MoneyReturnedToACardCreditsTheAccountOnly)
{
    addAccount("HA0135", "VISA CREDIT CARD (BRAC)", 2.5);
    const PostingResult r = post(card("1200", "HA0135", "VISA CREDIT CARD (BRAC)", "Credit"));
    ASSERT_EQ(r.kind, PostingResult::Saved);
    EXPECT_EQ(Money::fromSql(line(r.lineNo).value("ammount")).toString(), "1200");
    const RecordSet rs = database().query("SELECT AC_NO, DR, CR, BY FROM city");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text(0), "HA0135");
    EXPECT_EQ(Money::fromSql(rs.value(1)).toString(), "0");
    EXPECT_EQ(Money::fromSql(rs.value(2)).toString(), "1200");
    EXPECT_EQ(rs.text(3), "CHARGE");
    EXPECT_TRUE(r.receiptNo.isEmpty());
}

// This test adds no account, so HA0135 is a number that matches nothing. An empty number must be
// refused in the same way, before a folio line is written.
TEST_F(Posting, AnAccountPaymentWithoutItsAccountIsRefused)
{
    EXPECT_EQ(post(card("1000", "HA0135", "VISA CREDIT CARD (BRAC)")).kind, PostingResult::NoAccount);
    EXPECT_EQ(post(card("1000", "", "")).kind, PostingResult::NoAccount);
    EXPECT_EQ(lines() + cityRows() + receipts() + audits(), 0);
}

// A transfer is a payment on one folio and an equal charge on the other. Names, passport,
// nationality, company and bill come from the receiving stay, while date, shift and guest type
// follow the paying side.
TEST_F(Posting, ATransferWritesALineOnEachFolio)
{
    PostingData d = pay(101, "RT", "SPT05", "3000");
    d.transferRoom = 205;
    d.narration = " Transfer to Room No. 205";
    d.onAccountOf = "Transfer to Room No. 205";
    d.receiptPayMode = "Room Credit";
    const PostingResult r = post(d);
    ASSERT_EQ(r.kind, PostingResult::Saved);
    // The receiving line takes the very next line number, so no other line may come between the
    // two.
    EXPECT_EQ(r.receivingLineNo, r.lineNo + 1);
    const RecordSet out = line(r.lineNo);
    EXPECT_EQ(out.text("scode"), "SPT05");
    // The leading blank of the narration is gone in the stored line.
    EXPECT_EQ(out.text("Sname"), "Transfer to Room No. 205");
    EXPECT_EQ(Money::fromSql(out.value("credit")).toString(), "3000");
    EXPECT_EQ(out.text("payment"), "RT");
    const RecordSet in = line(r.receivingLineNo);
    EXPECT_EQ(in.integer("roomno"), 205);
    EXPECT_EQ(in.text("billno"), "202612150205");
    EXPECT_EQ(in.text("scode"), "n");
    EXPECT_EQ(in.text("Sname"), "Transfer From Room No 101");
    EXPECT_EQ(Money::fromSql(in.value("ammount")).toString(), "3000");
    EXPECT_EQ(Money::fromSql(in.value("credit")).toString(), "0");
    EXPECT_EQ(in.text("name"), "ANNA KARIM");
    EXPECT_EQ(in.text("passno"), "BD998877");
    EXPECT_EQ(in.text("nat"), "BANGLADESHI");
    EXPECT_EQ(in.text("nameco"), "ACME TRADING");
    EXPECT_EQ(in.text("gtype"), "WALK-IN");  // the paying stay's
    EXPECT_EQ(in.text("payment"), "RT");
    EXPECT_EQ(in.text("trbillno"), "Nil");
    // The receiving line whole, dated as the paying one.
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM s1 WHERE itemid = ?", {r.receivingLineNo}, {"time"}),
              QStringList{QStringLiteral("itemid=%1 | date=%2 | billno=202612150205 | roomno=205 | name=ANNA KARIM | "
                                         "passno=BD998877 | sname=Transfer From Room No 101 | ammount=3000 | credit=0 | "
                                         "dollarrate=0 | trno=N | checkorate=0 | bfast=N | nat=BANGLADESHI | fldadd=N | "
                                         "cto=0 | payment=RT | close=0 | sel=0 | st=0 | nameco=ACME TRADING | balance=0 | "
                                         "print=0 | service=0 | tax=0 | scode=n | trbillno=Nil | paid_out=0 | "
                                         "gtype=WALK-IN | userid=CLERK | time=? | regno=0 | fldshiftid=%3 | "
                                         "mgremarks=N/A | gstremarks=N/A")
                              .arg(r.receivingLineNo)
                              .arg(variantText(out.value("date")))
                              .arg(variantText(out.value("fldShiftId")))});
    // The two balances cancel out, -3000 and +3000: a transfer moves a debt between rooms and
    // creates none.
    EXPECT_EQ(roomBalance(database(), 101).balance().toString(), "-3000");
    EXPECT_EQ(roomBalance(database(), 205).balance().toString(), "3000");
    EXPECT_EQ(row("tblMoneyReceipt", "fldReceiptNo = ?", {r.receiptNo}).text("OnAccountOf"), "Transfer to Room No. 205");
    // Two folio lines were written, but the transfer is one action and is audited once.
    EXPECT_EQ(audits(), 1);
}

// Money moved the other way: the paying room's line becomes a charge and the receiving room's line
// a credit, both of 400.
TEST_F(Posting, ATransferOnTheCreditSideSwapsTheColumns)
{
    PostingData d = pay(101, "RT", "SPT05", "400", "Credit");
    d.transferRoom = 205;
    const PostingResult r = post(d);
    ASSERT_EQ(r.kind, PostingResult::Saved);
    EXPECT_EQ(Money::fromSql(line(r.lineNo).value("ammount")).toString(), "400");
    EXPECT_EQ(Money::fromSql(line(r.receivingLineNo).value("credit")).toString(), "400");
}

TEST_F(Posting, ATransferWithAGroupRoomOrAnEndedStayIsRefused)
{
    // Room 301 is set apart by its group number. It is refused on either end of a transfer, with a
    // different kind for each end, and the result names the room at fault.
    addGuestRoom(301, [] { test::StayRow s; s.group = 12345678; return s; }());
    struct Case {
        int from, to;
        PostingResult::Kind kind;
        int named;
    } cases[] = {{301, 205, PostingResult::PayingGroupRoom, 301},
                 {101, 301, PostingResult::ReceivingGroupRoom, 301},
                 {101, 205, PostingResult::NoReceivingStay, 205}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        // The stay in 205 ends only just before the last case. The first case needs 205 in house,
        // so that its refusal can only be due to the group room; keep the cases in this order.
        if (c.kind == PostingResult::NoReceivingStay)
            test::endStay(database(), 205);  // checked out after the dialog listed it
        PostingData d = pay(c.from, "RT", "SPT05", "3000");
        d.transferRoom = c.to;
        const PostingResult r = post(d);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.room, c.named);
    }
    EXPECT_EQ(lines() + receipts() + audits(), 0);
    // Any other pay word from a group room posts.
    EXPECT_EQ(post(pay(301, "Cash", "SP004", "10")).kind, PostingResult::Saved);
}

// The failing account is the last of the four city rows, so the other three have been inserted
// when the error strikes. All of them must vanish with the line, the receipt and the audit row.
TEST_F(Posting, AFailingCityRowLeavesNoLineNoReceiptAndNoAuditRow)
{
    addAccount("HA0135", "VISA CREDIT CARD (BRAC)", 2.5);
    Database& d = database();
    // SQLite can raise the error inside the trigger itself, whereas PostgreSQL needs a trigger
    // function for it, hence the two forms.
    if (d.backend() == Backend::SQLite) {
        d.exec("CREATE TRIGGER t_fail BEFORE INSERT ON city WHEN NEW.AC_NO = 'HA0135' "
               "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    } else {
        d.exec("CREATE FUNCTION f_fail() RETURNS trigger AS $$ BEGIN IF NEW.AC_NO = 'HA0135' THEN "
               "RAISE EXCEPTION 'disk full'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        d.exec("CREATE TRIGGER t_fail BEFORE INSERT ON city FOR EACH ROW EXECUTE FUNCTION f_fail()");
    }
    EXPECT_THROW(post(card("10000", "HA0135", "VISA CREDIT CARD (BRAC)")), DbError);
    // The save must end its transaction on the way out of the exception; the payment further down
    // uses the same connection.
    EXPECT_FALSE(d.inTransaction());
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(cityRows(), 0);
    EXPECT_EQ(receipts(), 0);
    EXPECT_EQ(audits(), 0);
    // The numbers drawn went back with the rest: the next payment takes the first.
    const PostingResult r = post(pay(101, "Cash", "SP004", "10"));
    EXPECT_EQ(r.lineNo, 1);
    EXPECT_EQ(r.receiptNo, "F202612170001");
}

// Seeding serial 9999 uses up the four digits for this day. The next payment must be refused
// before its line is written, rather than get a fifth digit or start again at 0001.
TEST_F(Posting, ADayWithAllItsReceiptsIssuedRefusesTheNextPayment)
{
    database().exec("INSERT INTO tblMoneyReceipt(date, fldReceiptNo, Taka) VALUES(?, 'F202612179999', 1)",
                    {QDate(2026, 12, 17)});
    EXPECT_EQ(post(pay(101, "Cash", "SP004", "10")).kind, PostingResult::ReceiptsUsedUp);
    EXPECT_EQ(lines() + audits(), 0);
    // A payment without a receipt still posts.
    addAccount("HA0200", "ACME TRADING", 0.0, "COMPANY");
    PostingData com = pay(101, "Com", "SP007", "10");
    com.accountNo = "HA0200";
    com.accountName = "ACME TRADING";
    EXPECT_EQ(post(com).kind, PostingResult::Saved);
}

// Two workstations take a payment at the same moment: each line and each
// receipt gets a number of its own.
TEST_F(Posting, TwoWorkstationsPostingAtOnceDrawDifferentNumbers)
{
    std::atomic<bool> firstRead{false};
    // The hook runs inside both saves. exchange() returns false only to the first caller, so just
    // that save is held up, after reading its stay and while its work is unfinished.
    afterStaysReadHook() = [&] {
        if (firstRead.exchange(true))
            return;
        // The first save has read its stay; let the other one get as far as it can.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    };
    PostingResult r1, r2;
    const PostingData d1 = pay(101, "Cash", "SP004", "100");
    const PostingData d2 = pay(205, "Cash", "SP004", "200");
    // The second save waits for the flag, so it starts inside the first one's pause and the two
    // overlap on every run instead of by luck.
    std::thread other([&] {
        while (!firstRead.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // An exception that left the thread function would end the whole test program; here it
        // becomes an ordinary test failure.
        try {
            // The second workstation needs a connection of its own: on a shared one both saves
            // would fall into the same transaction.
            auto second = Database::open(settings());
            r2 = postToFolio(*second, clerk(), d2);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    r1 = post(d1);
    // Joining comes first because r2 is written by the other thread and may be read only after it
    // has finished.
    other.join();
    ASSERT_EQ(r1.kind, PostingResult::Saved);
    ASSERT_EQ(r2.kind, PostingResult::Saved);
    EXPECT_NE(r1.lineNo, r2.lineNo);
    EXPECT_NE(r1.receiptNo, r2.receiptNo);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT itemid) FROM s1"), 2);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT fldReceiptNo) FROM tblMoneyReceipt"), 2);
    // Audit rows draw numbers as well, and these must differ just like those of lines and
    // receipts.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT fldId) FROM tblAudit"), 2);
}

// Guards against a save that runs a query per folio line or per room. The statements of a charge,
// a card payment and a transfer are counted on short folios, then again after 40 more lines on
// each of the two rooms and 20 more occupied rooms; the counts must be equal.
TEST_F(Posting, ASaveIssuesTheSameStatementsHoweverLongTheFolios)
{
    addAccount("HA0135", "VISA CREDIT CARD (BRAC)", 2.5);
    auto statements = [&](const PostingData& d) {
        // The counter runs on for the life of the connection, so the cost of one save is the
        // difference before and after it.
        const qint64 before = database().statementCount();
        EXPECT_EQ(post(d).kind, PostingResult::Saved);
        return database().statementCount() - before;
    };
    PostingData transfer = pay(101, "RT", "SPT05", "10");
    transfer.transferRoom = 205;
    const qint64 chargeFirst = statements(charge(101, "SR002", "TRANS", "1000", "100", "165"));
    const qint64 cardFirst = statements(card("1000", "HA0135", "VISA CREDIT CARD (BRAC)"));
    const qint64 transferFirst = statements(transfer);
    for (int i = 0; i < 40; ++i) {
        post(charge(101, "SR002", "TRANS", "10"));
        post(pay(205, "Cash", "SP004", "10"));
    }
    for (int room = 110; room < 130; ++room)
        addGuestRoom(room);
    EXPECT_EQ(statements(charge(101, "SR002", "TRANS", "1000", "100", "165")), chargeFirst);
    EXPECT_EQ(statements(card("1000", "HA0135", "VISA CREDIT CARD (BRAC)")), cardFirst);
    EXPECT_EQ(statements(transfer), transferFirst);
}

// The line's amount is charged or paid in whole poisa: 4999.995 paid on a
// 5000 charge would leave 0.005 owed that no payment clears. Its service
// charge and VAT keep the millionths they are worked out to.
TEST_F(Posting, TheAmountIsPostedInWholePoisaAndItsServiceAndVatKeepTheirMillionths)
{
    // A poisa is a hundredth, so an amount may have two decimals: 1200.555 is refused and 421.66
    // passes. A tiny negative amount is refused too. The card case names an account that this test
    // does not add, and still NotPoisa is expected, not NoAccount.
    const struct {
        PostingData d;
        PostingResult::Kind kind;
    } cases[] = {
        {charge(101, "SR002", "TRANS", "1200.555"), PostingResult::NotPoisa},
        {charge(101, "SR002", "TRANS", "-0.001"), PostingResult::NotPoisa},
        {pay(101, "Cash", "SP004", "4999.995"), PostingResult::NotPoisa},
        {card("12.345", "HA0131", "AMEX CARD"), PostingResult::NotPoisa},
        {charge(101, "SR002", "TRANS", "333.33", "33.333", "54.99945"), PostingResult::Saved},
        {pay(101, "Cash", "SP004", "421.66"), PostingResult::Saved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d.amount.toString().toStdString());
        // Counts are taken afresh for each case, so the check for a refusal holds wherever it
        // stands among the saved ones.
        const int before = lines();
        const int receiptsBefore = receipts();
        EXPECT_EQ(post(c.d).kind, c.kind);
        if (c.kind == PostingResult::NotPoisa) {
            EXPECT_EQ(lines(), before);
            EXPECT_EQ(receipts(), receiptsBefore);
            EXPECT_EQ(cityRows(), 0);
        }
    }
    // Only the last two cases are saved, and the refused ones leave no audit row.
    EXPECT_EQ(audits(), 2);
    EXPECT_EQ(money("SELECT SUM(service) FROM s1"), M("33.333"));
    EXPECT_EQ(money("SELECT SUM(tax) FROM s1"), M("54.99945"));
    // The charge comes to 421.66245 with its extras and 421.66 was paid. The remaining 0.00245 is
    // less than a poisa, so no payment can clear it, and the balance reports it unrounded.
    EXPECT_EQ(roomBalance(database(), 101).balance(), M("0.00245"));
}
