#pragma once
// How a guest pays a money line of the folio, without a window: the pay
// modes of the payment dialog, what its confirmation hands on (pay word,
// code, narration, the side the line is posted on, the receipt's values),
// the bank commission, and the city-ledger rows a payment writes for each pay
// word and side.
//
// Every pay word follows the settle direction the check-out left (a cash
// refund to a guest goes out on the credit side), and each confirmation sets
// every receipt value of its own, so a receipt never shows what an earlier
// payment left (a transfer after a card payment carries no card number). A
// card number is kept masked: only its last four digits.

#include "cityaccounts.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace hotel::folio {

enum class PayMode { Cash, Card, Company, Room, Foreign, Cheque, MBanking };

struct PayModeInfo {
    PayMode mode;
    const char* control;  // the dialog's option button
    const char* caption;
    const char* payWord;
};
const std::vector<PayModeInfo>& payModes();
const PayModeInfo& payModeInfo(PayMode m);

// The ledger word of a city row by pay word ("Com" -> "Company Credit").
QString ledgerWord(const QString& payWord);

// What the dialog shows when it is confirmed.
struct PaymentDialogState {
    PayMode mode = PayMode::Cash;
    QString combo1;         // room, card account or company (as shown)
    QString combo2;         // currency
    QString combo3;         // cheque or mobile-banking account
    QString combo4;         // the cheque's bank name
    QString stageMark = QStringLiteral("(Final)");
    QString changeText;     // txtChange: the amount in the foreign currency
    QString totalText;      // txtTotAmt: that amount in Taka
    QString chequeNo;       // txtChequeNo
    QDate chequeDate;       // dtpChequeDate
    std::array<QString, 4> cardGroups;  // txtCard1 .. txtCard4
    QString settleDirection;            // "PeskDebit" or "PeskCredit"
    QString previousSettleSide;         // kept for any other direction
    QString narration;                  // the service entry form's Text9 as it stands
};

struct PaymentConfirmation {
    enum Refusal { None, NoRoom };
    Refusal refusal = None;
    QString payWord;
    QString code;            // PostServiceCode
    QString payText;         // empty for cash
    QString narration;       // the new Text9
    QString settleSide;      // "Debit" or "Credit"
    int transferRoom = 0;    // "Room Credit": the confirmed room
    bool setsAmount = false; // foreign currency: Text11 becomes the Taka total
    QString amountText;
    QString accountList;     // the list whose name is looked up ("" for cash, currency, room)
    QString cardAccountName; // card payments
    // The receipt's values.
    QString onAccountOf, receiptPayMode, bankName;
    QDate chequeDate;
};

PaymentConfirmation confirmPayment(const PaymentDialogState& s);

// The four groups of a card number joined by "-", every character but the
// last four digits shown as "X" ("XXXX-XXXX-XXXX-1234"), length kept.
QString maskedCardNumber(const std::array<QString, 4>& groups);

// The foreign-currency total: the amount times the rate, each box read by its
// leading number, as plain text ("8000").
QString currencyTotalText(const QString& changeText, const QString& rateText);

// ---- the bank commission
// amount × percentage / 100 to the poisa as FormatMoney shows it, a half
// away from zero (549 at 2.5 % is 13.73).
Money bankCommission(Money amount, Money pct);
// "<card account> (Bank Commission 2.50%)".
QString commissionText(const QString& cardAccountName, Money pct);

// ---- city rows of a payment
struct PaymentRowsInput {
    QString payWord;          // "Card", "Com", "Cheque", "M-Banking" write rows; others none
    QString settleSide;       // "Debit" or "Credit"
    Money amount;
    QString accountNo, accountName;
    QString cardAccountName;
    Money commissionPct;
    std::optional<CardRoute> route;
    int room = 0;
    QString rcard;
    QDate date;
    QString guestNames;       // Text3
    int shiftId = 0;
    qint64 lineNo = 0;        // the payment line's itemid; every row carries it
};
// The rows in the order they are written: on the debit side of a routed card
// type the scheme row, the bank charge row and the bank commission row, then
// the account row; on the credit side the account row only.
std::vector<CityRow> paymentCityRows(const PaymentRowsInput& in);

// Whether a payment of this pay word and side prints a money receipt.
bool paymentHasReceipt(const QString& payWord, const QString& settleSide);
// Whether the pay word books on a city-ledger account.
bool isAccountPayment(const QString& payWord);

}  // namespace hotel::folio
