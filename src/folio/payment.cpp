/*
 * Turns the state of the payment dialog into the texts, codes and ledger rows of a payment,
 * without touching the database. confirmPayment works out the pay word, the code, the narration
 * and the settle side; paymentCityRows builds the ledger rows from a pay word and a side. The pay
 * words in payModes() link the steps: ledgerWord, isAccountPayment and paymentHasReceipt compare
 * them as plain text, so a word changed in the table must be changed there as well.
 */
#include "payment.h"

#include "servicecharge.h"
#include "core/helpers.h"

namespace hotel::folio {

const std::vector<PayModeInfo>& payModes()
{
    // Cash must stay first, because payModeInfo falls back on the front entry for a mode it does
    // not find.
    static const std::vector<PayModeInfo> m = {
        {PayMode::Cash, "Option3", "Cash", "Cash"},
        {PayMode::Card, "OptCard", "Credit Card", "Card"},
        {PayMode::Company, "Option1", "Company Credit", "Com"},
        {PayMode::Room, "OptRoom", "Room Credit", "RT"},
        {PayMode::Foreign, "OptFC", "Foreign Currency", "FC"},
        {PayMode::Cheque, "OptBankCheque", "Bank Cheque", "Cheque"},
        {PayMode::MBanking, "Option2", "M-Banking", "M-Banking"},
    };
    return m;
}

const PayModeInfo& payModeInfo(PayMode m)
{
    for (const PayModeInfo& i : payModes())
        if (i.mode == m)
            return i;
    return payModes().front();
}

QString ledgerWord(const QString& payWord)
{
    if (payWord == QLatin1String("Com"))
        return QStringLiteral("Company Credit");
    if (payWord == QLatin1String("Card"))
        return QStringLiteral("Credit Card");
    if (payWord == QLatin1String("Cheque"))
        return QStringLiteral("Bank Cheque");
    if (payWord == QLatin1String("M-Banking"))
        return QStringLiteral("M-Banking");
    // Cash, RT and FC end here with no ledger word. paymentCityRows returns before it would ask
    // for theirs.
    return QString();
}

QString maskedCardNumber(const std::array<QString, 4>& groups)
{
    QString joined = QStringList{groups[0], groups[1], groups[2], groups[3]}.join(QLatin1Char('-'));
    int keep = 4;
    // Works from the right and spares the last four digits, passing over the dashes.
    // 1234-5678-9012-3456 becomes XXXX-XXXX-XXXX-3456. The four may span two groups: with 56 as
    // the last group, the end reads XX12-56.
    for (int i = joined.size() - 1; i >= 0; --i) {
        if (joined[i] == QLatin1Char('-'))
            continue;
        if (keep > 0 && joined[i].isDigit()) {
            --keep;
            continue;
        }
        // Any other character ends the sparing, so everything to its left is masked too: a last
        // group of 34A6 becomes XXX6.
        keep = 0;
        joined[i] = QLatin1Char('X');
    }
    return joined;
}

QString currencyTotalText(const QString& changeText, const QString& rateText)
{
    // Both texts are read as money first: 100 at a rate of 117.50 gives 11750.
    return plainAmount(boxMoney(changeText).times(boxMoney(rateText)));
}

PaymentConfirmation confirmPayment(const PaymentDialogState& s)
{
    PaymentConfirmation c;
    const PayModeInfo& info = payModeInfo(s.mode);
    c.payWord = QString::fromLatin1(info.payWord);
    // The code for cash; each of the other modes replaces it below, unless the room is refused.
    c.code = QStringLiteral("SP004");
    QString mark = s.stageMark;
    const QDate noDate(1900, 1, 1);
    c.chequeDate = noDate;

    switch (s.mode) {
    case PayMode::Cash:
        break;
    case PayMode::Room: {
        const QString room = s.combo1.trimmed();
        bool numeric = false;
        const int n = room.toInt(&numeric);
        // " 205 " is accepted as 205, while an empty text, "205A" and "0" are refused. The early
        // return leaves the confirmation half filled, so a caller has to look at refusal before
        // using the other fields.
        if (!numeric || n <= 0) {
            c.refusal = PaymentConfirmation::NoRoom;
            return c;
        }
        c.payText = QStringLiteral("Transfer to Room No. ") + s.combo1;
        c.code = QStringLiteral("SPT05");
        c.transferRoom = n;
        c.onAccountOf = c.payText;
        c.receiptPayMode = QString::fromLatin1(info.caption);
        break;
    }
    case PayMode::Card:
        c.payText = QStringLiteral("Charge to ") + s.combo1;
        c.code = QStringLiteral("SP006");
        c.accountList = s.combo1;
        c.cardAccountName = s.combo1;
        // The masked form is the only trace of the card number in the confirmation.
        c.onAccountOf = maskedCardNumber(s.cardGroups);
        c.receiptPayMode = s.combo1;
        break;
    case PayMode::Company:
        // The two boxes are joined without a blank between them, and trimming affects just the
        // outer ends. The account list below comes from combo1 alone.
        c.payText = QStringLiteral("Credit to ") + (s.combo1 + s.combo3).trimmed();
        c.code = QStringLiteral("SP007");
        c.accountList = s.combo1;
        break;
    case PayMode::Cheque:
    case PayMode::MBanking:
        // Credited to the chosen account, as the cheque's text says.
        c.payText = QStringLiteral("Charge to ") + s.combo3;
        // Company credit has the same code, so the code does not tell these modes apart; the pay
        // word does.
        c.code = QStringLiteral("SP007");
        c.accountList = s.combo3;
        c.onAccountOf = s.chequeNo;
        c.bankName = s.combo4;
        // An unset date becomes 1 January 1900, the value the confirmation starts with.
        c.chequeDate = s.chequeDate.isValid() ? s.chequeDate : noDate;
        break;
    case PayMode::Foreign:
        c.payText = QStringLiteral("Payment by ") + s.combo2 + QStringLiteral("  ") + plainAmount(boxMoney(s.changeText));
        c.code = QStringLiteral("SP008");
        // Foreign currency is the one mode that sets an amount. amountText carries the total,
        // whereas the pay text shows the amount from changeText.
        c.setsAmount = true;
        c.amountText = plainAmount(boxMoney(s.totalText));
        c.receiptPayMode = QStringLiteral("Foreign Currency");
        break;
    }
    // Cash, company credit, a cheque and mobile banking store no pay mode of
    // their own: the receipt's print names the mode from the empty column.

    if (s.settleDirection == QLatin1String("PeskDebit"))
        c.settleSide = QStringLiteral("Debit");
    else if (s.settleDirection == QLatin1String("PeskCredit"))
        c.settleSide = QStringLiteral("Credit");
    else
        c.settleSide = s.previousSettleSide;

    // Cash keeps the typed narration followed by the stage mark. The other modes drop both, so
    // their narration is one blank and the pay text, as in " Transfer to Room No. 205".
    if (s.mode == PayMode::Cash) {
        c.narration = s.narration + mark + QLatin1Char(' ') + c.payText;
    } else {
        mark.clear();
        c.narration = mark + QLatin1Char(' ') + c.payText;
    }
    return c;
}

// The commission as FormatMoney shows it, read back: rounded once, a half
// poisa away from zero.
Money bankCommission(Money amount, Money pct) { return percent(amount, pct, 2, kPatternRule); }

QString commissionText(const QString& cardAccountName, Money pct)
{
    return cardAccountName + QStringLiteral(" (Bank Commission ") + FormatMoney(pct) + QStringLiteral("%)");
}

bool isAccountPayment(const QString& payWord)
{
    // These are the four words for which ledgerWord has a text. An unknown word counts as no
    // account payment and gets no ledger rows.
    return payWord == QLatin1String("Card") || payWord == QLatin1String("Com") || payWord == QLatin1String("Cheque")
        || payWord == QLatin1String("M-Banking");
}

bool paymentHasReceipt(const QString& payWord, const QString& settleSide)
{
    // A card payment has a receipt on the debit side alone. Company credit, cheque and mobile
    // banking have none on either side; cash, room transfer and foreign currency have one whatever
    // the side.
    if (payWord == QLatin1String("Card"))
        return settleSide == QLatin1String("Debit");
    return !isAccountPayment(payWord);
}

std::vector<CityRow> paymentCityRows(const PaymentRowsInput& in)
{
    std::vector<CityRow> rows;
    if (!isAccountPayment(in.payWord))
        return rows;
    // Fills what the rows have in common: ref takes the room number and billNo the registration.
    // The side and amount are left to the caller, which may also overwrite by and perticular, as
    // the commission row does.
    auto base = [&in](const QString& no, const QString& name) {
        CityRow r;
        r.acNo = no;
        r.acName = name;
        r.ref = QString::number(in.room);
        r.billNo = in.rcard;
        r.by = QStringLiteral("CHARGE");
        r.date = in.date;
        r.perticular = in.guestNames;
        r.ledgerType = ledgerWord(in.payWord);
        r.shiftId = in.shiftId;
        r.s1Id = in.lineNo;
        return r;
    };
    CityRow account = base(in.accountNo, in.accountName);
    // A credit is a single row and returns before the card route is looked at. Any other side, an
    // empty one included, is treated as a debit.
    if (in.settleSide == QLatin1String("Credit")) {
        account.cr = in.amount;
        rows.push_back(account);
        return rows;
    }
    // A routed debit of 1000 at 1.5 percent makes four rows in this order: scheme debit 1000, bank
    // debit 1000, bank credit 15 and account debit 1000.
    if (in.route) {
        CityRow scheme = base(in.route->scheme, in.route->schemeName);
        scheme.dr = in.amount;
        scheme.card = in.cardAccountName;
        rows.push_back(scheme);

        CityRow bank = base(in.route->bank, in.route->bankName);
        bank.dr = in.amount;
        bank.crType = QStringLiteral("");  // an empty text, not no value
        bank.card = in.cardAccountName;
        rows.push_back(bank);

        // A second row on the same bank account, which leaves the bank 985 net in that example.
        // The commission text takes the place of the guest names.
        CityRow commission = base(in.route->bank, in.route->bankName);
        commission.by = QStringLiteral("PAYMENT");
        commission.cr = bankCommission(in.amount, in.commissionPct);
        commission.perticular = commissionText(in.cardAccountName, in.commissionPct);
        commission.crType = QStringLiteral("ADJUSTMENT");
        commission.card = in.cardAccountName;
        rows.push_back(commission);
    }
    // Comes last when there is a route and is the only row when there is none.
    account.dr = in.amount;
    rows.push_back(account);
    return rows;
}

}  // namespace hotel::folio
