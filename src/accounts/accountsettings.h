#pragma once
// The city ledger's account sets as the desks read them: whether an account
// is in a set of CityAccountSettings, and the names of a list's accounts.

#include "core/db.h"

#include <QString>
#include <QStringList>

namespace hotel::accounts {

// The lists of the cashier's desks, kept as sets beside the installation's.
namespace settingSets {
inline QString cashierLedgerExcluded() { return QStringLiteral("CashierLedgerExcluded"); }
inline QString cashierCardBanks() { return QStringLiteral("CashierCardBanks"); }
inline QString generalCardTypes() { return QStringLiteral("GeneralCardTypes"); }
inline QString cardCollectionTypes() { return QStringLiteral("CardCollectionTypes"); }
inline QString advanceCardTypes() { return QStringLiteral("AdvanceCardTypes"); }
// The accounts the city transaction report and the ledger's transaction
// report leave out.
inline QString cityTransactionExcluded() { return QStringLiteral("CityTransactionExcluded"); }
inline QString transactionReportExcluded() { return QStringLiteral("TransactionReportExcluded"); }
// The older back-date rebill's card accounts, and the accounts it withholds
// from company credit.
inline QString rebillBackCards() { return QStringLiteral("RebillBackCardAccounts"); }
inline QString rebillBackWithheld() { return QStringLiteral("RebillBackWithheldAccounts"); }
}  // namespace settingSets

bool isInSet(Database& db, const QString& accountNo, const QString& set);

// The first column of each row, as text; null values skipped.
QStringList namesOf(Database& db, const QString& sql, const Params& params = {});

}  // namespace hotel::accounts
