// The posting service: each caller's rows on both databases, the callers'
// routing overrides, and removal by source that leaves other desks' rows.

#include "accountsfixture.h"

#include "accounts/cityposting.h"
#include "accounts/desk/advance.h"
#include "accounts/desk/cashierentry.h"
#include "folio/cityaccounts.h"
#include "support/storedrows.h"

using namespace hotel;
using namespace hotel::accounts;

namespace {

// Saves advances and cashier entries, posts and removes ledger rows directly, and reads back what
// reached the database. An advance leaves its row in r1 and, depending on its mode, rows in city,
// a receipt in tblMoneyReceipt or a charge line in s1; a cashier entry writes city, a receipt and
// an audit row. The rows of one save are tied together by the advance's id and by a source mark,
// which the removal tests rely on. The helper here fills one complete booking, so that a test
// varies the mode, the account and the amount.
AdvanceInput advance(AdvanceMode mode, const char* account, const char* amount)
{
    AdvanceInput in;
    in.bookingNo = "00000031";
    in.roomKey = "00000031-01";
    in.amountText = amount;
    in.mode = mode;
    in.accountName = account;
    in.mrNo = "57";
    in.guestTitle = "MR.";
    in.firstName = "JOHN";
    in.lastName = "SMITH";
    in.company = "ACME TRADING";
    in.roomNo = "204";
    return in;
}

}  // namespace

using PostingCases = AccountsTest;

TEST_F(PostingCases, ACardAdvanceBooksSchemeBankCommissionAndTheCardType)
{
    const AdvanceResult r = saveAdvance(database(), advance(AdvanceMode::Card, "AMEX CREDIT CARD (CBL)", "1000"));
    // An assertion that stops the test is used here, since the checks below make no sense without
    // a saved advance.
    ASSERT_EQ(r.kind, AdvanceResult::Saved);
    const RecordSet rows = cityRows();
    ASSERT_EQ(rows.rowCount(), 4);
    // The scheme, the bank and the card type are each debited with the full 1000, and the bank is
    // credited with its commission: 3.5% of 1000 is 35, which leaves the bank account at 965. The
    // order of the rows is part of what is checked.
    struct Row {
        const char *ac, *by, *dr, *cr;
    } want[] = {{"HA0001", "CHARGE", "1000", "0"},
                {"HA0138", "CHARGE", "1000", "0"},
                {"HA0138", "PAYMENT", "0", "35"},
                {"HA0131", "CHARGE", "1000", "0"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(variantText(rows.at(i, 0)), want[i].ac);
        EXPECT_EQ(variantText(rows.at(i, 2)), want[i].by);
        EXPECT_EQ(Money::fromSql(rows.at(i, 3)), amount(want[i].dr));
        EXPECT_EQ(Money::fromSql(rows.at(i, 4)), amount(want[i].cr));
        // Each row carries the advance's id, the number by which removeAdvance later finds the
        // rows.
        EXPECT_EQ(qint64(variantNumber(rows.at(i, 9))), r.advanceId);
        // The booking number 00000031 is stored here without its leading zeros, while the room key
        // beside it keeps them.
        EXPECT_EQ(variantText(rows.at(i, 10)), "31");
        EXPECT_EQ(variantText(rows.at(i, 11)), "00000031-01");
        EXPECT_EQ(variantText(rows.at(i, 12)), "Credit Card");
        EXPECT_EQ(variantText(rows.at(i, 13)), "FOOD");
    }
    EXPECT_EQ(variantText(rows.at(0, 1)), "AMEX CREDIT CARD");
    EXPECT_EQ(variantText(rows.at(1, 1)), "CITY BANK LIMITED (CARD)");
    // The commission row names the card and the rate in words; the other particulars hold the
    // receipt reference, as the check of row 0 below shows.
    EXPECT_EQ(variantText(rows.at(2, 6)), "AMEX CREDIT CARD (CBL) (Bank Commission 3.50%)");
    EXPECT_EQ(variantText(rows.at(2, 5)), "ADJUSTMENT");
    EXPECT_EQ(variantText(rows.at(0, 7)), "AMEX CREDIT CARD (CBL)");
    // The card type's own row names no card in this column; NULL and an empty text are both
    // accepted as none.
    EXPECT_TRUE(rows.at(3, 7).isNull() || variantText(rows.at(3, 7)).isEmpty());
    EXPECT_EQ(variantText(rows.at(0, 6)), "57");
    // The receipt: the shared F series, the card as pay mode, the business date as cheque date.
    EXPECT_EQ(r.receiptNo, "F202612170001");
    const RecordSet m = database().query(
        "SELECT OnAccountOf, PayMode, BankName, CheckDate, fldGuestName, Rcard FROM tblMoneyReceipt");
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.text(0), "57");
    EXPECT_EQ(m.text(1), "AMEX CREDIT CARD (CBL)");
    EXPECT_EQ(m.text(2), "");
    EXPECT_EQ(m.value(3).toDate(), QDate(2026, 12, 17));
    // The parts of the name are joined with two blanks.
    EXPECT_EQ(m.text(4), "MR.  JOHN  SMITH");
    EXPECT_EQ(m.text(5), "00000031-01");
}

TEST_F(PostingCases, EachAdvanceModeWritesItsRowsAndReceipt)
{
    // A null lastCr means that no commission is expected, and a null payMode that there is no
    // receipt to read. The commissions are rounded to the poisa: 1.5% of 333.33 is 4.99995, booked
    // as 5.00, and 2.00 is 2% of 100.
    struct Case {
        AdvanceMode mode;
        const char* account;
        const char* amount;
        QStringList accounts;  // in order
        const char* lastCr;    // the commission, where there is one
        bool receipt;
        const char* payMode;
    } cases[] = {
        // The advance desk sends MASTER on PBL to PREMIER BANK, unlike the shared mapping.
        {AdvanceMode::Card, "MASTER CREDIT CARD (PBL)", "333.33", {"HA0002", "HA0140", "HA0140", "HA0129"}, "5.00", true,
         "MASTER CREDIT CARD (PBL)"},
        {AdvanceMode::Company, "ACME TRADING", "500", {"HA0300"}, nullptr, false, nullptr},
        {AdvanceMode::Cheque, "CHEQUE ACCOUNT", "500", {"HA0117"}, nullptr, true, "CHEQUE ACCOUNT"},
        {AdvanceMode::MBanking, "BKASH", "500", {"HA0116"}, nullptr, true, "BKASH"},
        // M-banking on a mapped card type gets its card rows first.
        {AdvanceMode::MBanking, "MASTER CARD (SCB)", "100", {"HA0002", "HA0026", "HA0026", "HA0114"}, "2.00", true,
         "MASTER CARD (SCB)"},
        {AdvanceMode::Cash, "", "700", {}, nullptr, true, "Cash Payment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        // The ledger and the receipts are emptied before each case so that the row list and the
        // single PayMode read belong to this case. The advances in r1 stay, which is why they are
        // looked up by id below.
        database().exec("DELETE FROM city");
        database().exec("DELETE FROM tblMoneyReceipt");
        const AdvanceResult r = saveAdvance(database(), advance(c.mode, c.account, c.amount));
        ASSERT_EQ(r.kind, AdvanceResult::Saved);
        const RecordSet rows = cityRows();
        QStringList got;
        for (int i = 0; i < rows.rowCount(); ++i)
            got << variantText(rows.at(i, 0));
        EXPECT_EQ(got, c.accounts);
        // The commission is the third row, after the scheme and the bank. The check is needed
        // because modes without a commission write one row or none, and index 2 would not exist.
        if (c.lastCr) {
            EXPECT_EQ(Money::fromSql(rows.at(2, 4)), amount(c.lastCr));
        }
        // The company advance is the one case without a receipt, its amount being charged to the
        // company's account.
        EXPECT_EQ(!r.receiptNo.isEmpty(), c.receipt);
        if (c.payMode) {
            EXPECT_EQ(variantText(database().scalar("SELECT PayMode FROM tblMoneyReceipt")), c.payMode);
        }
        EXPECT_EQ(variantText(database().scalar("SELECT scode FROM r1 WHERE itemid = ?", {r.advanceId})),
                  advanceCode(c.mode));
    }
    // The receipts are cleared at the start of a case, not at its end, so the cash advance's
    // receipt is still there to read.
    EXPECT_EQ(variantText(database().scalar("SELECT OnAccountOf FROM tblMoneyReceipt")), "MR # 57");
}

TEST_F(PostingCases, ARoomCreditAdvanceChargesThePayingFolio)
{
    test::addRoom(database(), 204, QStringLiteral("DELUXE"), 1);
    test::StayRow s;
    s.rcard = "202612150204";
    test::addStay(database(), 204, s);
    AdvanceInput in = advance(AdvanceMode::Room, "", "2500");
    // The paying room is chosen apart from the booking's own room number, and it needs a guest in
    // house: the stay added above gives the folio its key.
    in.payingRoom = 204;
    const AdvanceResult r = saveAdvance(database(), in);
    ASSERT_EQ(r.kind, AdvanceResult::Saved);
    // The amount goes on the guest's bill instead of being received, so no receipt is issued.
    EXPECT_TRUE(r.receiptNo.isEmpty());
    const RecordSet l = database().query(
        "SELECT roomno, billno, Sname, ammount, credit, scode, trbillno, regno FROM s1 WHERE itemid = ?",
        {r.folioLine});
    ASSERT_EQ(l.rowCount(), 1);
    // The line is filed under the paying guest's stay, while the transaction bill and the
    // registration number name the booking that the advance is for.
    EXPECT_EQ(l.text(1), "202612150204");
    EXPECT_EQ(l.text(2), "Adv. for booking no. 00000031");
    // The advance is a charge on the paying guest: the 2500 stands in the amount column and the
    // credit is zero.
    EXPECT_EQ(Money::fromSql(l.value(3)), amount("2500"));
    EXPECT_EQ(Money::fromSql(l.value(4)), Money());
    EXPECT_EQ(l.text(5), "CR001");
    EXPECT_EQ(l.text(6), "00000031");
    EXPECT_EQ(l.text(7), "00000031");
    // For this mode the advance row keeps the paying room's number as its pay type.
    EXPECT_EQ(variantText(database().scalar("SELECT paytype FROM r1")), "204");
    // Not refunded: the date that says so and an empty refunding user, not NULL.
    EXPECT_EQ(count("SELECT COUNT(*) FROM r1 WHERE refund = 0 AND refDate = ? AND refUserId = ''", {QDate(1990, 1, 1)}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
}

// The naive save wrote the advance row and stopped at the failing posting,
// leaving an advance with no ledger rows: one transaction keeps neither.
TEST_F(PostingCases, AnAdvanceThatCannotBePostedLeavesNothing)
{
    // Each input is expected to fail for its own reason. The last amount, 1000000000000, is just
    // past the highest accepted one, 999999999999.99.
    struct Case {
        AdvanceInput in;
        AdvanceResult::Kind kind;
    } cases[] = {
        {advance(AdvanceMode::Card, "NO SUCH CARD", "100"), AdvanceResult::UnknownAccount},
        {advance(AdvanceMode::Room, "", "100"), AdvanceResult::RoomNotInHouse},  // room 0: nobody in house
        {advance(AdvanceMode::Cash, "", "abc"), AdvanceResult::BadAmount},
        {advance(AdvanceMode::Cash, "", "-5"), AdvanceResult::BadAmount},
        // Nothing received is no advance: no row, no receipt.
        {advance(AdvanceMode::Cash, "", "0"), AdvanceResult::BadAmount},
        {advance(AdvanceMode::Cash, "", "0.00"), AdvanceResult::BadAmount},
        {advance(AdvanceMode::Cash, "", "1000000000000"), AdvanceResult::BadAmount},
    };
    // The room case is pointed at room 305, for which this test adds no stay, so there is no folio
    // to charge.
    cases[1].in.payingRoom = 305;
    for (const Case& c : cases) {
        EXPECT_EQ(saveAdvance(database(), c.in).kind, c.kind);
    }
    // The amount and mode are good here, so the missing booking number alone is the reason for the
    // refusal.
    AdvanceInput none = advance(AdvanceMode::Cash, "", "100");
    none.bookingNo = "";
    EXPECT_EQ(saveAdvance(database(), none).kind, AdvanceResult::NoBooking);

    // The hook throws in the middle of the save, once the advance row is written, where a lost
    // database would strike.
    afterAdvanceRowHook() = [] { throw DbError(QStringLiteral("the ledger is unreachable")); };
    EXPECT_ANY_THROW(saveAdvance(database(), advance(AdvanceMode::Card, "AMEX CREDIT CARD (CBL)", "100")));
    // The hook outlives this call, so it must be cleared or the next advance saved in this process
    // would throw as well.
    afterAdvanceRowHook() = nullptr;
    // No call in this test has succeeded, so a single row in one of the three tables would mean
    // that a failed save was kept in part.
    EXPECT_EQ(count("SELECT COUNT(*) FROM r1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
}

TEST_F(PostingCases, ACashierCardCollectionCreditsSchemeCardTypeAndLedger)
{
    // The entry date is 16 December, a day before the business date, so that the two can be told
    // apart in what is stored.
    CashierEntry e;
    e.ledgerName = "CITY BANK LIMITED (CARD)";
    e.entryType = "CREDIT";
    e.date = QDate(2026, 12, 16);
    e.creditType = "Credit Card";
    e.cardTypeName = "AMEX CREDIT CARD (CBL)";
    e.cardGroups = {"1234", "5678", "9012", "3456"};
    e.expiryMonth = "08";
    e.expiryYear = "28";
    e.refBillNo = "";
    e.amountText = "1,500";
    e.remarks = "Nill";
    // An entry of nothing is refused before anything is written.
    for (const char* nothing : {"0", "0.00"}) {
        // The copy differs from the good entry in its amount alone, which leaves the zero as the
        // only ground for refusal.
        CashierEntry zero = e;
        zero.amountText = QString::fromLatin1(nothing);
        EXPECT_EQ(saveCashierEntry(database(), zero).kind, CashierEntryResult::BadAmount) << nothing;
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM city") + count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
    const CashierEntryResult r = saveCashierEntry(database(), e);
    ASSERT_EQ(r.kind, CashierEntryResult::Saved);
    const RecordSet rows = cityRows();
    ASSERT_EQ(rows.rowCount(), 3);
    // The scheme comes first, then the card type, then the ledger named in the entry. Each is
    // credited with the full 1500, and unlike the card advance there is no commission row.
    const char* acs[] = {"HA0001", "HA0131", "HA0138"};
    const char* names[] = {"AMEX CREDIT CARD", "AMEX CREDIT CARD (CBL)", "CITY BANK LIMITED (CARD)"};
    // The two card rows carry 5 as their shift, the ledger's row carries 2.
    const int shifts[] = {5, 5, 2};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(variantText(rows.at(i, 0)), acs[i]);
        EXPECT_EQ(variantText(rows.at(i, 1)), names[i]);
        EXPECT_EQ(variantText(rows.at(i, 2)), "PAYMENT");
        EXPECT_EQ(Money::fromSql(rows.at(i, 4)), amount("1500"));
        EXPECT_EQ(variantText(rows.at(i, 5)), "Credit Card");
        EXPECT_EQ(variantText(rows.at(i, 7)), "AMEX CREDIT CARD (CBL)");
        EXPECT_EQ(int(variantNumber(rows.at(i, 8))), shifts[i]);
        EXPECT_EQ(variantText(rows.at(i, 11)), "");  // the reference left empty, as the box held it
        EXPECT_EQ(variantText(rows.at(i, 12)), "CREDIT CARD");
        EXPECT_EQ(variantText(rows.at(i, 15)), "CLERK");
        EXPECT_EQ(variantText(rows.at(i, 16)), "CASHIER");
    }
    // The number is a C, the business date and a four-digit serial. It shows 17 December although
    // the entry is dated the 16th, and the refused zero entries have used up no serial.
    EXPECT_EQ(r.receiptNo, "C202612170001");
    const RecordSet m = database().query("SELECT OnAccountOf, PayMode, fldCompany FROM tblMoneyReceipt");
    // The receipt shows the last of the four card groups and the expiry, with the other three
    // groups masked.
    EXPECT_EQ(m.text(0), "XXXX-XXXX-XXXX-3456(08/28)");
    EXPECT_EQ(m.text(1), "AMEX CREDIT CARD (CBL)");
    EXPECT_EQ(m.text(2), "CITY BANK LIMITED (CARD)");
    EXPECT_EQ(variantText(database().scalar("SELECT fldAction FROM tblAudit")), "CREDIT - 1,500Tk.");
}

TEST_F(PostingCases, CashierDebitsAndPlainCreditsAndTheirReceipts)
{
    // The fields after the card are the expected results: the side booked, the person, row type
    // and shift of the ledger row, then what the receipt says.
    struct Case {
        const char* type;
        const char* creditType;
        const char* card;
        const char* by;
        const char* person;
        const char* rowType;
        int shift;
        const char* onAccount;
        const char* payMode;
    } cases[] = {
        {"DEBIT", "", "", "CHARGE", "", "", 0, "Nill", "DEBIT"},
        {"CREDIT", "Cash", "", "PAYMENT", "TDS", "Beverage", 2, "Nill", "Cash"},
        {"CREDIT", "Adjustment", "", "PAYMENT", "TDS", "Beverage", 2, "Nill", "Adjustment"},
        // A card type outside the collection list is a plain credit.
        {"CREDIT", "Cash", "MASTER CARD (SCB)", "PAYMENT", "TDS", "Beverage", 2, "Nill", "Cash"},
        // So is a card type typed that names no account: the credit is
        // booked on the ledger, the receipt naming the card type typed.
        {"CREDIT", "Credit Card", "NO SUCH CARD", "PAYMENT", "TDS", "Beverage", 2, "XXXX-XXXX-XXXX-1234(12/27)", "NO SUCH CARD"},
        {"CREDIT", "Bank Check", "", "PAYMENT", "TDS", "Beverage", 2, "CH-77", "Bank Cheque"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + c.creditType + c.card);
        database().exec("DELETE FROM city");
        database().exec("DELETE FROM tblMoneyReceipt");
        // Adjustment type, cheque, bank and card are filled in for each case, whatever its type.
        // The checks thus show which of them the save uses and which it leaves out, such as the
        // adjustment type on a debit.
        CashierEntry e;
        e.ledgerName = " acme trading ";  // the name is found whatever its case
        e.entryType = c.type;
        e.date = QDate(2026, 12, 17);
        e.creditType = c.creditType;
        e.cardTypeName = c.card;
        e.amountText = "1340";
        e.remarks = "Nill";
        e.adjustType = "TDS";
        e.chequeNo = "CH-77";
        e.bankName = "CITY BANK LIMITED (CARD)";
        e.chequeDate = QDate(2026, 12, 20);
        e.cardGroups = {"4111", "1111", "1111", "1234"};
        e.expiryMonth = "12";
        e.expiryYear = "27";
        ASSERT_EQ(saveCashierEntry(database(), e).kind, CashierEntryResult::Saved);
        const RecordSet rows = cityRows();
        // One row and no more: none of these cases is split over scheme and card accounts.
        ASSERT_EQ(rows.rowCount(), 1);
        EXPECT_EQ(variantText(rows.at(0, 0)), "HA0300");
        EXPECT_EQ(variantText(rows.at(0, 2)), c.by);
        EXPECT_EQ(variantText(rows.at(0, 14)), c.person);
        EXPECT_EQ(variantText(rows.at(0, 13)), c.rowType);
        EXPECT_EQ(int(variantNumber(rows.at(0, 8))), c.shift);
        EXPECT_EQ(variantText(rows.at(0, 12)), "COMPANY");
        const RecordSet m = database().query("SELECT OnAccountOf, PayMode, BankName, CheckDate FROM tblMoneyReceipt");
        ASSERT_EQ(m.rowCount(), 1);
        // What the receipt is on account of depends on the credit type: the cheque number for a
        // bank check, the masked card for a credit card, and the remarks otherwise.
        EXPECT_EQ(m.text(0), c.onAccount);
        EXPECT_EQ(m.text(1), c.payMode);
        // The bank's name and the cheque's date reach the receipt for a bank check alone. The
        // other cases get an empty name and 1 January 1900 as the date that stands for none,
        // although the entry held both.
        const bool cheque = QString(c.creditType) == "Bank Check";
        EXPECT_EQ(m.text(2), cheque ? "CITY BANK LIMITED (CARD)" : "");
        EXPECT_EQ(m.value(3).toDate(), cheque ? QDate(2026, 12, 20) : QDate(1900, 1, 1));
    }
}

TEST_F(PostingCases, ACashierEntryRefusedWritesNothing)
{
    // The table tells an empty field, which is Incomplete, from a filled one that is not accepted,
    // which has a kind of its own.
    struct Case {
        const char *ledger, *type, *creditType, *card, *amount;
        CashierEntryResult::Kind kind;
    } cases[] = {
        {"", "DEBIT", "", "", "10", CashierEntryResult::Incomplete},
        {"ACME TRADING", "", "", "", "10", CashierEntryResult::Incomplete},
        {"ACME TRADING", "DEBIT", "", "", "", CashierEntryResult::Incomplete},
        {"ACME TRADING", "REFUND", "", "", "10", CashierEntryResult::BadEntryType},
        {"ACME TRADING", "CREDIT", "Gift", "", "10", CashierEntryResult::BadCreditType},
        {"ACME TRADING", "DEBIT", "", "", "12abc", CashierEntryResult::BadAmount},
        // An amount finer than the poisa is refused, never stored as 0.
        {"ACME TRADING", "DEBIT", "", "", "0.0000001", CashierEntryResult::BadAmount},
        {"ACME TRADING", "DEBIT", "", "", "10.005", CashierEntryResult::BadAmount},
        {"NOBODY LTD", "DEBIT", "", "", "10", CashierEntryResult::UnknownAccount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ledger + std::string(c.type) + c.amount);
        CashierEntry e;
        e.ledgerName = c.ledger;
        e.entryType = c.type;
        e.creditType = c.creditType;
        e.cardTypeName = c.card;
        e.amountText = c.amount;
        e.date = QDate(2026, 12, 17);
        EXPECT_EQ(saveCashierEntry(database(), e).kind, c.kind);
    }
    // Counted after the whole table, so a row left behind by one of the refusals would show here.
    // The audit is included: a refused entry is not logged either.
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
}

TEST_F(PostingCases, SplitAndRebillCommissionsWithTheFixedNexusRate)
{
    // The routing depends on the account and on the desk that asks. It is empty where that desk
    // books the card without scheme and bank rows, so it must be tested before use.
    const std::optional<CardRouting> amex = cardRouting(database(), "HA0131", caller::split());
    ASSERT_TRUE(amex);
    // The commission is rounded to the poisa: 2.5% of 1234.56 is 30.864 and gives 30.86.
    struct Case {
        const char* amount;
        const char* pct;
        const char* commission;
    } cases[] = {{"1234.56", "2.5", "30.86"}, {"4000", "2.5", "100.00"}, {"333.33", "1.5", "5.00"},
                 // 31.625 as FormatMoney shows it: a half poisa away from zero
                 {"1265", "2.5", "31.63"}};
    for (const Case& c : cases) {
        // An empty entry serves as the template, since just the amounts are of interest. The three
        // rows come in a fixed order, with the commission last, at index 2.
        const auto rows = cardSettlementRows(CityEntry{}, *amex, amount(c.amount), amount(c.pct), "AMEX CREDIT CARD (CBL)");
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[2].cr, amount(c.commission)) << c.amount;
    }
    // Both desks pass 2.5% for NEXUS, but the fixed 3.5% wins: 4000 gives 140.00, not 100.00. The
    // text of the row must state the rate that was really used.
    for (const QString& who : {caller::split(), caller::rebill()}) {
        const std::optional<CardRouting> nexus = cardRouting(database(), "HA0124", who);
        ASSERT_TRUE(nexus);
        const auto rows = cardSettlementRows(CityEntry{}, *nexus, amount("4000"), amount("2.5"), "NEXUS CREDIT CARD");
        EXPECT_EQ(rows[2].cr, amount("140.00"));
        EXPECT_EQ(rows[2].perticular, "NEXUS CREDIT CARD (Bank Commission 3.50%)");
        EXPECT_EQ(rows[1].acNo, "HA0024");
    }
    // Elsewhere NEXUS takes the rate it is given; the split books HA0114 on the card alone.
    EXPECT_FALSE(cardRouting(database(), "HA0124", caller::folio())->fixedPct);
    // The same card has no routing for the split but goes to bank HA0026 for the folio, so a
    // caller's name must not be swapped for another's.
    EXPECT_FALSE(cardRouting(database(), "HA0114", caller::split()));
    EXPECT_EQ(cardRouting(database(), "HA0114", caller::folio())->bank, "HA0026");
    // HA0129 is the card on which the reservation desk and the folio differ: HA0023 for the one,
    // HA0140 for the other, as the next checks show.
    EXPECT_EQ(cardRouting(database(), "HA0129", caller::folio())->bank, "HA0023");
    EXPECT_EQ(cardRouting(database(), "HA0129", caller::reservationAdvance())->bank, "HA0140");
    EXPECT_EQ(cardRouting(database(), "HA0129", caller::reservationAdvance())->bankName, "PREMIER BANK LTD. (CARD)");
}

// An outlet rebill removes its bill's rows only: a cashier entry that names
// the same bill number and a booking advance stay.
TEST_F(PostingCases, RemovalBySourceLeavesOtherDesksRows)
{
    // The rows are alike in account, amount, date and side, so that source, outlet and number
    // alone decide which of them a removal takes.
    auto row = [](const char* ac, const QString& kind, const QVariant& outlet, const char* bill, qint64 s1) {
        CityEntry e;
        e.acNo = ac;
        e.acName = ac;
        e.billNo = bill;
        e.by = "CHARGE";
        e.dr = Money::fromTaka(100);
        e.date = QDate(2026, 12, 17);
        e.sourceKind = kind;
        e.outlet = outlet;
        e.s1Id = s1;
        return e;
    };
    // All seven rows name bill 77, and the last two share the number 9 although one is an advance
    // and the other a folio payment.
    post(database(), {row("HA0300", source::bill(), "RESTAURANT", "77", 0),
                      row("HA0300", source::bill(), "RESTAURANT", "77", 0),
                      row("HA0300", source::bill(), "LAUNDRY", "77", 0),
                      row("HA0300", source::tableAdvance(), "RESTAURANT", "77", 0),
                      row("HA0300", source::cashier(), QVariant(), "77", 0),
                      row("HA0300", source::advance(), QVariant(), "77", 9),
                      row("HA0300", source::folio(), QVariant(), "77", 9)});
    // Two rows go: the laundry's bill 77 has another outlet, and the restaurant's table advance
    // has another source.
    EXPECT_EQ(removeSource(database(), "RESTAURANT", source::bill(), "77", QDate(2026, 12, 17)), 2);
    EXPECT_EQ(removeSource(database(), "RESTAURANT", source::bill(), "77", QDate(2026, 12, 16)), 0);
    // The number 9 alone would also match the advance; the source keeps that row, as the next
    // check shows.
    EXPECT_EQ(removeFolioPayment(database(), 9), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE SourceKind = ?", {source::advance()}), 1);
    // Seven rows less two bill rows and one folio payment leave four.
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 4);
    EXPECT_EQ(removeAdvance(database(), 9), 1);
    // With the advance gone too, three debits of 100 remain. An account without rows has a balance
    // of zero and is no error.
    EXPECT_EQ(balance(database(), "HA0300"), Money::fromTaka(300));
    EXPECT_EQ(balance(database(), "HA9999"), Money());
}

TEST_F(PostingCases, RenameAndChangeOfRows)
{
    CashierEntry e;
    e.ledgerName = "ACME TRADING";
    e.entryType = "DEBIT";
    e.date = QDate(2026, 12, 17);
    e.amountText = "100";
    ASSERT_EQ(saveCashierEntry(database(), e).kind, CashierEntryResult::Saved);
    // Ledger rows hold a copy of the account's name, so a rename has to rewrite them; the result
    // is the number of rows changed.
    EXPECT_EQ(renameAccount(database(), "HA0300", "ACME TRADING LTD"), 1);
    EXPECT_EQ(variantText(database().scalar("SELECT AC_NAME FROM city")), "ACME TRADING LTD");
    const qint64 id = qint64(variantNumber(database().scalar("SELECT ItemId FROM city")));
    // The row keeps its key while debit, credit and account are replaced, so its 80 now count in
    // the balance of HA0117.
    EXPECT_EQ(changeRow(database(), id, Money::fromTaka(80), Money(), "HA0117", "CHEQUE ACCOUNT"), 1);
    EXPECT_EQ(balance(database(), "HA0117"), Money::fromTaka(80));
    EXPECT_EQ(removeRow(database(), id), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
}

TEST(CashierAmount, ReadsNumbersWithSeparatorsAndRefusesOtherText)
{
    // An empty value means that the text must be refused. Groups of two digits before the last
    // three are accepted, so "1,23,456" is 123456, but "1,50" is not, as its last group is short.
    // Zero is a readable number here; it is the saves that turn it down.
    struct Case {
        const char* text;
        std::optional<const char*> value;
    } cases[] = {{"1340", "1340"},   {"1,500", "1500"}, {"1,234,567.5", "1234567.5"}, {" 12.25 ", "12.25"},
                 {"abc", {}},        {"12abc", {}},     {"1,50", {}},                {"-5", {}},
                 {"", {}},           {"1e3", {}},       {"0", "0"},
                 {"0.0000001", {}},  {"12.345", {}},    {"12.50", "12.5"},           {"NaN", {}},
                 {"inf", {}},        {"1,23,456", "123456"}};
    for (const Case& c : cases) {
        const std::optional<Money> m = parseAmount(c.text);
        // This stops at the first text that is wrongly accepted or refused, which also makes it
        // sound to read the expected value below.
        ASSERT_EQ(m.has_value(), c.value.has_value()) << c.text;
        if (m) {
            // The values are compared as money, not as text, so "12.50" equals 12.5.
            EXPECT_EQ(*m, *Money::parse(*c.value)) << c.text;
        }
    }
}

// The folio's payment rows go through the service, marked as the folio's, so
// that a void of the line removes them and nothing of an advance with the
// same number.
TEST_F(PostingCases, FolioPaymentRowsAreTheFoliosOwn)
{
    // No source is set on this row: the folio's insert has to add the mark itself, and the count
    // by source below depends on it.
    folio::CityRow r;
    r.acNo = "HA0300";
    r.acName = "ACME TRADING";
    r.by = "CHARGE";
    r.dr = Money::fromTaka(10);
    r.date = QDate(2026, 12, 17);
    r.s1Id = 9;
    folio::insertCityRows(database(), {r, r});
    ASSERT_EQ(saveAdvance(database(), advance(AdvanceMode::Company, "ACME TRADING", "5")).kind, AdvanceResult::Saved);
    // On a failure the lowest and highest source found are printed, which shows what the rows were
    // marked with instead.
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE SourceKind = ?", {source::folio()}), 2)
        << variantText(database().scalar("SELECT MIN(SourceKind) FROM city")).toStdString()
        << variantText(database().scalar("SELECT MAX(SourceKind) FROM city")).toStdString();
    EXPECT_EQ(removeFolioPayment(database(), 9), 2);
    // Both folio rows are gone and the company advance's row is the one left.
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 1);
}

// Serials come from the safe numbering: two workstations never share one,
// and past 9999 the save is refused instead of writing a number that reads
// as another day's.
TEST_F(PostingCases, ReceiptSerialsAreUniqueAndEndAt9999)
{
    // A second connection to the same database plays the other workstation. Its entry must see the
    // serial taken by the first and go on with 0002.
    auto other = connectAgain();
    CashierEntry e;
    e.ledgerName = "ACME TRADING";
    e.entryType = "DEBIT";
    e.date = QDate(2026, 12, 17);
    e.amountText = "100";
    const CashierEntryResult a = saveCashierEntry(database(), e);
    const CashierEntryResult b = saveCashierEntry(*other, e);
    EXPECT_EQ(a.receiptNo, "C202612170001");
    EXPECT_EQ(b.receiptNo, "C202612170002");

    // The day's front-office series is put at its end by hand. The next serial would be 10000,
    // which does not fit the four digits.
    database().exec("INSERT INTO tblMoneyReceipt(date, fldReceiptNo, Taka) VALUES(?, ?, 1)",
                    {QDate(2026, 12, 17), QStringLiteral("F202612179999")});
    // The cashier entries above have already put rows in the ledger, so the refused advance is
    // measured against this count and not against zero.
    const int before = count("SELECT COUNT(*) FROM city");
    EXPECT_EQ(saveAdvance(database(), advance(AdvanceMode::Cash, "", "100")).kind, AdvanceResult::ReceiptsUsedUp);
    // The advance row must not stay behind either when no receipt number can be had for it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM r1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), before);
    // A company advance issues no receipt and is still taken.
    EXPECT_EQ(saveAdvance(database(), advance(AdvanceMode::Company, "ACME TRADING", "100")).kind,
              AdvanceResult::Saved);
}

// The advance's receipt continues the day's front-office series: after
// three front-office receipts it is the fourth, read back whole with the
// booking's guest, company, room and key; the cashier's entry starts its
// own series at 0001 whatever other receipts the day has.
TEST_F(PostingCases, TheAdvanceReceiptContinuesTheFrontOfficeSeriesAndTheCashiersStartsItsOwn)
{
    // The three F receipts set the series at 0003. The R receipt with 0007 has another letter and
    // must not push the next F number to 0008.
    for (const char* no : {"F202612170001", "F202612170002", "F202612170003", "R202612170007"})
        seed("INSERT INTO tblMoneyReceipt(date, fldReceiptNo, Taka) VALUES(?, ?, 1)",
             {QDate(2026, 12, 17), QString::fromLatin1(no)});
    const AdvanceResult a = saveAdvance(database(), advance(AdvanceMode::Cash, "", "1500.50"));
    ASSERT_EQ(a.kind, AdvanceResult::Saved);
    EXPECT_EQ(a.receiptNo, "F202612170004");
    // The whole row is compared, so a column that is filled wrongly or newly added shows up here.
    // A cash advance leaves the bank name empty and the cheque date at 1 January 1900.
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM tblMoneyReceipt WHERE fldReceiptNo = ?", {a.receiptNo}),
              QStringList{"date=12/17/2026 | fldreceiptno=F202612170004 | fldguestname=MR.  JOHN  SMITH | "
                          "fldcompany=ACME TRADING | roomno=204 | rcard=00000031-01 | taka=1500.5 | "
                          "takainword=One Thousand Five Hundred Taka Only. | onaccountof=MR # 57 | "
                          "paymode=Cash Payment | bankname= | checkdate=01/01/1900 | userid=CLERK"});
    CashierEntry e;
    e.ledgerName = "ACME TRADING";
    e.entryType = "DEBIT";
    e.date = QDate(2026, 12, 17);
    e.amountText = "100";
    // The day already has four F receipts and one R, yet the C series begins at 0001.
    EXPECT_EQ(saveCashierEntry(database(), e).receiptNo, "C202612170001");
}

// The room-credit advance's charge line read back whole: every column of the
// paying room's folio line, the advance as a charge on the guest bill.
TEST_F(PostingCases, ARoomCreditAdvancesFolioLineIsStoredWhole)
{
    // The paying room needs a stay, since the line takes the bill number 202612150204 and the
    // guest's name from it and not from the booking.
    test::addRoom(database(), 204, QStringLiteral("DELUXE"), 1);
    test::StayRow s;
    s.rcard = "202612150204";
    test::addStay(database(), 204, s);
    AdvanceInput in = advance(AdvanceMode::Room, "", "2500");
    in.payingRoom = 204;
    const AdvanceResult r = saveAdvance(database(), in);
    ASSERT_EQ(r.kind, AdvanceResult::Saved);
    // The time differs from run to run, so it is masked and shown as a question mark. The room key
    // is kept as the transaction number, and the booking number stands in both trbillno and regno.
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM s1 WHERE itemid = ?", {r.folioLine}, {"time"}),
              QStringList{"itemid=1 | date=12/17/2026 | billno=202612150204 | roomno=204 | name=SMITH JOHN | passno=N | "
                          "sname=Adv. for booking no. 00000031 | ammount=2500 | credit=0 | dollarrate=0 | "
                          "trno=00000031-01 | checkorate=0 | bfast=N | nat=BRITISH | fldadd=N | cto=0 | payment=N | "
                          "close=0 | sel=0 | st=0 | nameco=N/A | balance=0 | print=0 | service=0 | tax=0 | scode=CR001 | "
                          "trbillno=00000031 | paid_out=0 | gtype=WALK-IN | userid=CLERK | time=? | regno=00000031 | "
                          "fldshiftid=2 | mgremarks=N/A | gstremarks=N/A"});
}
