// The payment dialog's confirmation and a payment's city rows, on plain values.

#include "accounts/cityposting.h"
#include "folio/payment.h"

#include <gtest/gtest.h>

using namespace hotel;
using namespace hotel::folio;

namespace {

// Gives the tests a common starting point: a debit direction and the base text "Payment " with its
// trailing blank, which a cash narration keeps in front of the stage mark. Fields not set here
// stay at the struct's own defaults. The first test relies on that, since it expects "(Final)"
// without ever setting a mark.
PaymentDialogState state(PayMode m)
{
    PaymentDialogState s;
    s.mode = m;
    s.settleDirection = QStringLiteral("PeskDebit");
    s.narration = QStringLiteral("Payment ");
    return s;
}

// The parse result is dereferenced without a check, so t must be a literal that Money::parse
// accepts.
Money M(const char* t) { return *Money::parse(QString::fromLatin1(t)); }

}  // namespace

TEST(PaymentConfirmation, EachPayModeGivesItsWordCodeAndNarration)
{
    // The list that feeds the narration depends on the mode: combo1 for card, company and room,
    // combo2 for foreign currency, combo3 for cheque and mobile banking. Company, cheque and
    // mobile banking share the code SP007, so only payWord tells them apart. The padded company
    // row shows that blanks around a picked name are dropped before it enters the narration.
    struct Case {
        PayMode mode;
        const char* combo1;
        const char* combo2;
        const char* combo3;
        const char* payWord;
        const char* code;
        const char* narration;
    } cases[] = {
        {PayMode::Cash, "", "", "", "Cash", "SP004", "Payment (Final) "},
        {PayMode::Card, "VISA CREDIT CARD (BRAC)", "", "", "Card", "SP006", " Charge to VISA CREDIT CARD (BRAC)"},
        {PayMode::Company, "ACME TRADING", "", "", "Com", "SP007", " Credit to ACME TRADING"},
        {PayMode::Company, "  ACME TRADING  ", "", "", "Com", "SP007", " Credit to ACME TRADING"},
        {PayMode::Room, "305", "", "", "RT", "SPT05", " Transfer to Room No. 305"},
        {PayMode::Cheque, "", "", "CHEQUE ACCOUNT", "Cheque", "SP007", " Charge to CHEQUE ACCOUNT"},
        {PayMode::MBanking, "", "", "BKASH", "M-Banking", "SP007", " Charge to BKASH"},
        {PayMode::Foreign, "", "USD", "", "FC", "SP008", " Payment by USD  100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.narration);
        PaymentDialogState s = state(c.mode);
        s.combo1 = c.combo1;
        s.combo2 = c.combo2;
        s.combo3 = c.combo3;
        // Set for every mode, though only the foreign narration shows the change amount: "USD",
        // two blanks, then "100".
        s.changeText = "100";
        s.totalText = "8000";
        const PaymentConfirmation p = confirmPayment(s);
        EXPECT_EQ(p.refusal, PaymentConfirmation::None);
        EXPECT_EQ(p.payWord, c.payWord);
        EXPECT_EQ(p.code, c.code);
        EXPECT_EQ(p.narration, c.narration);
        EXPECT_EQ(p.settleSide, "Debit");
    }
}

TEST(PaymentConfirmation, TheStageMarkReachesOnlyACashNarration)
{
    // Cash appends the mark and a blank to the base text, so "Payment " and "(Adv)" give "Payment
    // (Adv) ". A card payment replaces the base text altogether, which is why neither "Payment"
    // nor "(Part)" survives in the second half.
    PaymentDialogState s = state(PayMode::Cash);
    s.stageMark = "(Adv)";
    EXPECT_EQ(confirmPayment(s).narration, "Payment (Adv) ");
    s = state(PayMode::Card);
    s.stageMark = "(Part)";
    s.combo1 = "AMEX";
    EXPECT_EQ(confirmPayment(s).narration, " Charge to AMEX");
}

// The check-out hands a refund over with "PeskCredit": every pay word, cash
// too, then posts on the credit side.
TEST(PaymentConfirmation, EveryPayWordFollowsTheSettleDirection)
{
    for (PayMode m : {PayMode::Cash, PayMode::Card, PayMode::Company, PayMode::Foreign}) {
        PaymentDialogState s = state(m);
        s.combo1 = "X";
        s.settleDirection = "PeskCredit";
        EXPECT_EQ(confirmPayment(s).settleSide, "Credit") << payModeInfo(m).caption;
        s.settleDirection = "PeskDebit";
        EXPECT_EQ(confirmPayment(s).settleSide, "Debit");
        // With no direction the side falls back to previousSettleSide. "Credit" is used because
        // the check just before gave "Debit", so a side that was merely left over would not pass.
        s.settleDirection = "";
        s.previousSettleSide = "Credit";
        EXPECT_EQ(confirmPayment(s).settleSide, "Credit");
    }
}

TEST(PaymentConfirmation, RoomCreditWithoutARoomIsRefused)
{
    // Room credit needs a room number in combo1. Empty text and text that is no number, such as
    // "ACME", are both refused, while "205" is accepted and handed over as the integer 205.
    PaymentDialogState s = state(PayMode::Room);
    EXPECT_EQ(confirmPayment(s).refusal, PaymentConfirmation::NoRoom);
    s.combo1 = "ACME";
    EXPECT_EQ(confirmPayment(s).refusal, PaymentConfirmation::NoRoom);
    s.combo1 = "205";
    const PaymentConfirmation p = confirmPayment(s);
    EXPECT_EQ(p.refusal, PaymentConfirmation::None);
    EXPECT_EQ(p.transferRoom, 205);
}

// Each confirmation sets every receipt value of its own.
TEST(PaymentConfirmation, ReceiptValuesBelongToTheirPaymentOnly)
{
    // 1 January 1900 is the date a payment without a cheque carries. Mobile banking fills the same
    // cheque number, bank and date as a cheque does.
    struct Case {
        PayMode mode;
        const char* onAccountOf;
        const char* payMode;
        const char* bank;
        QDate chequeDate;
    } cases[] = {
        {PayMode::Cash, "", "", "", QDate(1900, 1, 1)},
        {PayMode::Card, "XXXX-XXXX-XXXX-4321", "VISA (BRAC)", "", QDate(1900, 1, 1)},
        {PayMode::Foreign, "", "Foreign Currency", "", QDate(1900, 1, 1)},
        {PayMode::Room, "Transfer to Room No. 205", "Room Credit", "", QDate(1900, 1, 1)},
        {PayMode::Company, "", "", "", QDate(1900, 1, 1)},
        {PayMode::Cheque, "CHQ-778", "", "SONALI BANK", QDate(2026, 12, 20)},
        {PayMode::MBanking, "CHQ-778", "", "SONALI BANK", QDate(2026, 12, 20)},
    };
    // Every mode gets the card groups, cheque number, bank and date all at once, so a value that
    // leaks into a payment it doesn't belong to shows up as a mismatch.
    for (const Case& c : cases) {
        SCOPED_TRACE(payModeInfo(c.mode).caption);
        PaymentDialogState s = state(c.mode);
        // Room mode needs a number here, because other text would be refused as no room.
        s.combo1 = c.mode == PayMode::Room ? "205" : "VISA (BRAC)";
        s.combo3 = "CHEQUE ACCOUNT";
        s.combo4 = "SONALI BANK";
        s.chequeNo = "CHQ-778";
        s.chequeDate = QDate(2026, 12, 20);
        s.cardGroups = {"1234", "5678", "9012", "4321"};
        const PaymentConfirmation p = confirmPayment(s);
        EXPECT_EQ(p.onAccountOf, c.onAccountOf);
        EXPECT_EQ(p.receiptPayMode, c.payMode);
        EXPECT_EQ(p.bankName, c.bank);
        EXPECT_EQ(p.chequeDate, c.chequeDate);
    }
}

TEST(PaymentConfirmation, ForeignCurrencyHandsOverTheTakaTotal)
{
    // The total is the plain product without trailing zeros: 12.5 x 117.25 stays 1465.625 and is
    // not cut to two decimals here. An empty amount counts as zero.
    EXPECT_EQ(currencyTotalText("100", "80"), "8000");
    EXPECT_EQ(currencyTotalText("12.5", "117.25"), "1465.625");
    EXPECT_EQ(currencyTotalText("", "80"), "0");
    PaymentDialogState s = state(PayMode::Foreign);
    s.combo2 = "EURO";
    s.changeText = "100";
    // The total is worked out before the confirmation, which passes it on as amountText. The
    // amount handed over is therefore 8000, while the narration still names the 100 in foreign
    // currency.
    s.totalText = currencyTotalText("100", "80");
    const PaymentConfirmation p = confirmPayment(s);
    EXPECT_TRUE(p.setsAmount);
    EXPECT_EQ(p.amountText, "8000");
    EXPECT_EQ(p.narration, " Payment by EURO  100");
}

TEST(CardNumber, IsMaskedToItsLastFourDigits)
{
    // The groups are joined with hyphens and every digit but the last four becomes X, giving 16
    // characters plus 3 hyphens, the 19 checked next.
    EXPECT_EQ(maskedCardNumber({"1234", "5678", "9012", "3456"}), "XXXX-XXXX-XXXX-3456");
    EXPECT_EQ(maskedCardNumber({"1234", "5678", "9012", "3456"}).size(), 19);
    // Masking counts digits over the whole number, not by group: of 123456 the last four, 3456,
    // stay and 1 and 2 are hidden. Empty groups still leave their hyphens.
    EXPECT_EQ(maskedCardNumber({"1234", "56", "", ""}), "XX34-56--");  // what was typed, its last four kept
    EXPECT_EQ(maskedCardNumber({"", "", "", ""}), "---");
}

TEST(BankCommission, IsRoundedOnceToThePoisaAsFormatMoneyShowsItAndNamedWithItsRate)
{
    struct Case {
        const char* amount;
        const char* pct;
        const char* commission;
    };
    // The commission is amount x pct / 100. The two exact halves would come out as 13.72 and 31.62
    // if halves went to the even digit. The last row catches rounding in two steps, which would
    // pass through 25.005000 and end at 25.01.
    const Case cases[] = {
        {"10000", "2.5", "250.00"},
        {"333.33", "3.5", "11.67"},  // 11.66655
        {"10000", "0", "0.00"},
        {"549", "2.5", "13.73"},   // 13.725: a half away from zero
        {"1265", "2.5", "31.63"},  // 31.625
        // 25.004999975: short of the half, though its millionths (25.005000)
        // are on it.
        {"1000.199999", "2.5", "25.00"},
    };
    // The folio's card payment and the desks' and the ledger's card rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " at " + c.pct + " %");
        EXPECT_EQ(bankCommission(M(c.amount), M(c.pct)), M(c.commission));
        // Both functions must agree on every row, so a change to the rounding of one has to be
        // made in the other too.
        EXPECT_EQ(accounts::commission(M(c.amount), M(c.pct)), M(c.commission));
    }
    // The rate is written with two decimals, so 2.5 reads 2.50%.
    EXPECT_EQ(commissionText("VISA (BRAC)", M("2.5")), "VISA (BRAC) (Bank Commission 2.50%)");
}

namespace {

// A complete routed card payment that the tests below alter one field at a time. The room comes
// back as each row's ref, rcard as its billNo and lineNo as its s1Id.
PaymentRowsInput cardInput(const char* side)
{
    PaymentRowsInput in;
    in.payWord = "Card";
    in.settleSide = side;
    in.amount = M("10000");
    in.accountNo = "HA0135";
    in.accountName = "VISA CREDIT CARD (BRAC)";
    in.cardAccountName = "VISA CREDIT CARD (BRAC)";
    in.commissionPct = M("2.5");
    in.route = CardRoute{"HA0003", "VISA CREDIT CARD", "HA0139", "BRAC BANK LTD. (CARD)"};
    in.room = 101;
    in.rcard = "202612150101";
    in.date = QDate(2026, 12, 17);
    // The leading blank, double blanks, mixed line ends and trailing empty lines are deliberate:
    // the rows must carry this text unchanged, so trimming or normalising it would fail the routed
    // test.
    in.guestNames = " MR.  JOHN  SMITH\r\nMRS.  JANE  SMITH\n\n";  // as the form shows two guests
    in.shiftId = 2;
    in.lineNo = 41;
    return in;
}

}  // namespace

TEST(PaymentCityRows, ARoutedCardPaymentWritesSchemeBankCommissionAndAccountRows)
{
    const std::vector<CityRow> rows = paymentCityRows(cardInput("Debit"));
    // Stops the test on a wrong count, because the code below reads rows by fixed index and want
    // holds just four entries.
    ASSERT_EQ(rows.size(), 4u);
    struct Want {
        const char* acNo;
        const char* acName;
        const char* by;
        const char* dr;
        const char* cr;
    } want[] = {
        {"HA0003", "VISA CREDIT CARD", "CHARGE", "10000", "0"},
        {"HA0139", "BRAC BANK LTD. (CARD)", "CHARGE", "10000", "0"},
        {"HA0139", "BRAC BANK LTD. (CARD)", "PAYMENT", "0", "250"},
        {"HA0135", "VISA CREDIT CARD (BRAC)", "CHARGE", "10000", "0"},
    };
    // Row order matters. The bank's account appears twice, first charged 10000 and then credited
    // 250, which is 10000 x 2.5%, so it nets to 9750. The paying account's own row comes last.
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].acNo, want[i].acNo);
        EXPECT_EQ(rows[i].acName, want[i].acName);
        EXPECT_EQ(rows[i].by, want[i].by);
        EXPECT_EQ(rows[i].dr.toString(), want[i].dr);
        EXPECT_EQ(rows[i].cr.toString(), want[i].cr);
        EXPECT_EQ(rows[i].s1Id, 41);
        EXPECT_EQ(rows[i].type, "FOOD");
        EXPECT_EQ(rows[i].ledgerType, "Credit Card");
        EXPECT_EQ(rows[i].ref, "101");
        EXPECT_EQ(rows[i].billNo, "202612150101");
    }
    EXPECT_EQ(rows[2].perticular, "VISA CREDIT CARD (BRAC) (Bank Commission 2.50%)");
    EXPECT_EQ(rows[2].crType.toString(), "ADJUSTMENT");
    // The names as the form shows them, one guest a line.
    for (int i : {0, 1, 3})
        EXPECT_EQ(rows[i].perticular, " MR.  JOHN  SMITH\r\nMRS.  JANE  SMITH\n\n") << i;
    // The scheme row names the paying account in card; that account's own row leaves the field
    // null.
    EXPECT_EQ(rows[0].card.toString(), "VISA CREDIT CARD (BRAC)");
    EXPECT_TRUE(rows[3].card.isNull());
}

TEST(PaymentCityRows, EachPayWordAndSideWritesItsRows)
{
    // Routing counts only for a card on the debit side: the first case has a route and still
    // writes a single row. Cash, foreign currency and room transfers write no city rows.
    struct Case {
        const char* payWord;
        const char* side;
        bool routed;
        size_t rows;
        const char* ledger;
    } cases[] = {
        {"Card", "Credit", true, 1, "Credit Card"},       // money back to the card: the account is credited
        {"Card", "Debit", false, 1, "Credit Card"},       // a card type without routing
        {"Com", "Debit", false, 1, "Company Credit"},
        {"Com", "Credit", false, 1, "Company Credit"},
        {"Cheque", "Debit", false, 1, "Bank Cheque"},
        {"M-Banking", "Debit", false, 1, "M-Banking"},
        {"Cash", "Debit", false, 0, ""},
        {"FC", "Debit", false, 0, ""},
        {"RT", "Debit", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.payWord) + " " + c.side);
        // The card's account number and name are kept for every pay word, which is why HA0135 is
        // expected even for company and cheque rows.
        PaymentRowsInput in = cardInput(c.side);
        in.payWord = c.payWord;
        if (!c.routed)
            in.route.reset();
        const std::vector<CityRow> rows = paymentCityRows(in);
        ASSERT_EQ(rows.size(), c.rows);
        if (rows.empty())
            continue;
        // The account's row is the last one written, and back() needs a non-empty vector, hence
        // the skip above.
        const CityRow& account = rows.back();
        EXPECT_EQ(account.acNo, "HA0135");
        EXPECT_EQ(account.by, "CHARGE");
        // The side only moves the amount between dr and cr; by stays "CHARGE" even when the
        // account is credited.
        const bool credit = QLatin1String(c.side) == QLatin1String("Credit");
        EXPECT_EQ(account.dr.toString(), credit ? "0" : "10000");
        EXPECT_EQ(account.cr.toString(), credit ? "10000" : "0");
        EXPECT_EQ(account.ledgerType, c.ledger);
        EXPECT_EQ(account.s1Id, 41);
    }
}

TEST(PaymentCityRows, AnAccountWithoutARateStillGetsItsCommissionRow)
{
    PaymentRowsInput in = cardInput("Debit");
    // A default Money is zero. The commission row is still written, with a credit of 0 and the
    // rate shown as 0.00%, so the row count and positions don't depend on the rate.
    in.commissionPct = Money();
    const std::vector<CityRow> rows = paymentCityRows(in);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].cr.toString(), "0");
    EXPECT_EQ(rows[2].perticular, "VISA CREDIT CARD (BRAC) (Bank Commission 0.00%)");
}

TEST(PaymentReceipts, GoWithCashCurrencyTransfersAndCardsTaken)
{
    // Cash has a receipt on both sides, whereas a card has one only when it is charged, not when
    // money goes back to it.
    EXPECT_TRUE(paymentHasReceipt("Cash", "Debit"));
    EXPECT_TRUE(paymentHasReceipt("Cash", "Credit"));
    EXPECT_TRUE(paymentHasReceipt("FC", "Debit"));
    EXPECT_TRUE(paymentHasReceipt("RT", "Debit"));
    EXPECT_TRUE(paymentHasReceipt("Card", "Debit"));
    EXPECT_FALSE(paymentHasReceipt("Card", "Credit"));
    EXPECT_FALSE(paymentHasReceipt("Com", "Debit"));
    EXPECT_FALSE(paymentHasReceipt("Cheque", "Debit"));
    EXPECT_FALSE(paymentHasReceipt("M-Banking", "Debit"));
}
