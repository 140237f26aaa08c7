#pragma once
// The city ledger's corrections: the rows of a range or of one account
// listed by ItemId, and one row changed (debit, credit, account) or deleted
// behind the installation's access code, each with its audit row in the same
// transaction. A row gone meanwhile or a name no account holds is refused
// with nothing written. And the collection cases: the due list, one case
// loaded, its collection details stored.
//
// Logic only.

#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace hotel::accounts {

// The typed access code against the installation's (hashed) one, upper-cased.
bool ledgerAccessCodeMatches(Database& db, const QString& typed);

// DATE, BILL_NO, ItemId, DR, CR, AC_NAME, REF by ItemId.
RecordSet ledgerRowsByDate(Database& db, const QDate& from, const QDate& to);
RecordSet ledgerRowsOfAccount(Database& db, const QString& accountNo);
// The number of the account of that (trimmed) name; empty when none.
QString accountNoOf(Database& db, const QString& name);

struct LedgerRowEdit {
    qint64 itemId = 0;
    QString dateText, billText;    // lblDate, lblBillNo: the audit's text
    QString drText, crText;        // txtCr (debit), txtDr (credit): the audit's text
    QString accountName;           // txtAccName
    // The older editor: the reference typed (stored as text, and the audit's
    // "Ref No-").
    std::optional<QString> ref = {};
    // The amounts as their boxes read them, of either sign; without them
    // the texts are read.
    std::optional<Money> debit = {}, credit = {};
};

struct LedgerEditResult {
    enum Kind { Done, BadAmount, UnknownAccount, Vanished };
    Kind kind = Done;
};

LedgerEditResult changeLedgerRow(Database& db, const LedgerRowEdit& e);
LedgerEditResult deleteLedgerRow(Database& db, const LedgerRowEdit& e);

// An amount box of the editors: empty is 0; otherwise as parseAmount.
std::optional<Money> amountOrZero(const QString& text);

// ---- collection cases

// fldId as eight digits, two blanks, the date dd-MMM-yyyy, two blanks, the
// account name, two blanks, the guest name.
QStringList dueCollectionLines(Database& db);

struct CollectionCase {
    qint64 id = 0;
    QString billNo, guestName, caNo, caName;
    QString accountNo, payMode, chequeNo, bankName;
    QDate chequeDate, receiptDate, expDate;
    Money received, cardAmount, commission, badDebit, adjustment, debit;
    QString receiptNo, refNo, cardName, cardNo, remarks, postedBy, editBy;
    Money credit() const { return received + cardAmount + commission + adjustment + badDebit; }
};

std::optional<CollectionCase> loadCollection(Database& db, qint64 id);

struct CollectionUpdate {
    qint64 id = 0;
    QString accountNo, payMode, chequeNo, bankName, receiptNo, refNo, cardName, cardNo, remarks;
    QDate chequeDate, receiptDate, expDate;
    QString receivedText, cardAmountText, commissionText, badDebitText, adjustmentText;
};

struct CollectionUpdateResult {
    enum Kind { Updated, NoCase, BadAmount, Vanished };
    Kind kind = Updated;
};

// Stores the details; the card number keeps only its last four digits.
CollectionUpdateResult updateCollection(Database& db, const CollectionUpdate& u, const QString& userId);

// "XXXXXXXXXXXX1234": every digit but the last four masked.
QString maskedCardNo(const QString& number);

}  // namespace hotel::accounts
