#pragma once
// The cashier's debit and credit entry on a city-ledger account: the rows,
// the "C" money receipt and the audit row, in one transaction. A credit by a
// card-collection card type is booked on the card's scheme account, on the
// card-type account and on the ledger account. Values in, a result out;
// nothing shown. The receipt prints after the commit.

#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace hotel::accounts {

inline QString cashierReceiptPrefix() { return QStringLiteral("C"); }

// The two entry types and four credit types the form offers.
const QStringList& entryTypes();
const QStringList& creditTypes();

struct CashierEntry {
    QString ledgerName;       // cboCompany
    QString entryType;        // "DEBIT" or "CREDIT"
    QDate date;               // txtdate
    QString creditType;       // cboCR_type (credit entries)
    QString cardTypeName;     // cboCard; empty when none
    std::array<QString, 4> cardGroups;  // txtCard1..4
    QString expiryMonth, expiryYear;    // txtMM, txtYY
    QString chequeNo, bankName;         // txtChequeNo, Combo4
    QDate chequeDate;
    QString refBillNo;        // txtRBillNo as it stands (Enter in it empty puts "0" there)
    QString amountText;       // txtAmount
    QString remarks;          // txtRemarks
    QString adjustType = QStringLiteral("VAT");  // strAdjustType
};

struct CashierEntryResult {
    enum Kind {
        Saved,
        Incomplete,        // amount, entry type or ledger name empty
        BadAmount,         // not a number, 0 or out of range
        BadEntryType,      // neither DEBIT nor CREDIT
        BadCreditType,     // a credit without one of the four credit types
        UnknownAccount,    // no account of the ledger name
        ReceiptsUsedUp,    // the day's 9999 "C" receipts are issued
    };
    Kind kind = Saved;
    QString receiptNo;
    int rows = 0;
};

// What the amount box takes: 0 to 999,999,999,999, to the poisa.
NumberRange amountRange();
// The amount of an entry, its whole text read as a number (Money::parseTyped:
// grouping commas allowed, "1,500" is 1500); anything else, a negative
// amount, one past the ledger's range or one finer than the poisa
// (0.0000001 is refused, never stored as 0) is nullopt.
std::optional<Money> parseAmount(const QString& text);

// The card number as a receipt shows it: "XXXX-XXXX-XXXX-1234(MM/YY)".
QString maskedCardWithExpiry(const CashierEntry& e);

// The receipt is dated the business date as it stands under the day close's
// lock; refused with DayClosedError when that is no longer `shownDay`, the
// day the workstation shows (the two-argument form: the workstation's own
// date). The ledger rows keep the entry's own date.
CashierEntryResult saveCashierEntry(Database& db, const CashierEntry& e, const QDate& shownDay);
CashierEntryResult saveCashierEntry(Database& db, const CashierEntry& e);

// The accounts the ledger box offers, by name.
QStringList cashierLedgerNames(Database& db);
// The card types offered for a ledger account: a bank card account's own
// card types, else the general card list; by name.
QStringList cashierCardTypeNames(Database& db, const QString& ledgerAccountNo);
// Whether the ledger account is a bank whose card types the form offers.
bool isCardBank(Database& db, const QString& ledgerAccountNo);
// The cheque banks, by number.
QStringList cashierBankNames(Database& db);

}  // namespace hotel::accounts
