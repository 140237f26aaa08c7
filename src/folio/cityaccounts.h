#pragma once
// The city ledger as the folio posting uses it: the installation's account
// sets (CityAccountSettings) and card routing (CityCardTypes) that every
// writer reads, the account lists of the payment dialog built from them, the
// account a payment is booked on with its commission and routing, and the
// one writer of city rows. Logic only: no window, no prompt.

#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace hotel::folio {

// The names of the account sets.
namespace sets {
inline QString cardSchemes() { return QStringLiteral("CardSchemeAccounts"); }
inline QString bankCards() { return QStringLiteral("BankCardAccounts"); }
inline QString cardTypes() { return QStringLiteral("CardTypeAccounts"); }
inline QString mobileBanking() { return QStringLiteral("MobileBankingAccounts"); }
inline QString chequeAccount() { return QStringLiteral("ChequeAccount"); }
inline QString chequeBanks() { return QStringLiteral("ChequeBanks"); }
inline QString reserved() { return QStringLiteral("ReservedAccounts"); }
}  // namespace sets

bool isInSet(Database& db, const QString& accountNo, const QString& set);

// ---- the lists of the folio payment dialog (one query each)

// Card types that are not mobile-banking accounts, by name.
QStringList cardAccountNames(Database& db);
// Every account outside the sets that company lists leave out, by name.
QStringList companyAccountNames(Database& db);
// The cheque account, by number.
QStringList chequeAccountNames(Database& db);
// The bank names of a cheque: the cheque banks that are not bank card accounts, by number.
QStringList chequeBankNames(Database& db);
// The mobile-banking accounts, by number.
QStringList mobileBankingNames(Database& db);

// The account number of a name as the lists show it (the first when two share
// it); nullopt when no account has the name.
std::optional<QString> accountNoOfName(Database& db, const QString& name);

// ---- the account a payment is booked on

struct CardRoute {
    QString scheme, schemeName;  // the card scheme's account and its delivered name
    QString bank, bankName;      // the acquiring bank's card account and its delivered name
};

struct PaymentAccount {
    QString accountNo;
    Money commissionPct;              // CA_ADJUST; 0 when empty
    std::optional<CardRoute> route;   // card types only
};

// One query: the account, its commission and its card routing. nullopt when
// ca_list has no such account.
std::optional<PaymentAccount> paymentAccount(Database& db, const QString& accountNo);

// ---- rows

struct CityRow {
    QString acNo, acName;
    QString ref;             // REF
    QString billNo;          // BILL_NO
    QString by;              // "CHARGE" or "PAYMENT"
    Money dr, cr;
    QDate date;
    QString perticular;
    QVariant crType;         // null where the writer names none
    QVariant card;           // null where the writer names none
    QString ledgerType;
    int shiftId = 0;
    qint64 s1Id = 0;
    QVariant type = QStringLiteral("FOOD");  // null where the writer names none
};

// All rows in one statement (none: no statement), through the city
// ledger's posting service.
void insertCityRows(Database& db, const std::vector<CityRow>& rows);

}  // namespace hotel::folio
