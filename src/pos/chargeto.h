#pragma once
// The charge-to lists the desks' windows offer for a pay mode that posts to
// the city ledger: the account sets of CityAccountSettings they are drawn
// from and the accounts of each mode, shared by the rebill, the table
// booking and the desks' order windows. Logic only.

#include "core/db.h"

#include <QString>
#include <QStringList>

namespace hotel::pos {

// The charge-to account sets (CityAccountSettings.SetName) of the rebill, the
// table booking and the desks' order windows.
namespace chargeToSets {
inline QString bankCheque() { return QStringLiteral("BankChequeAccounts"); }
inline QString mBanking() { return QStringLiteral("MBankingAccounts"); }
inline QString card() { return QStringLiteral("CardAccounts"); }
inline QString nonCompany() { return QStringLiteral("NonCompanyAccounts"); }
}  // namespace chargeToSets

// The charge-to accounts offered for a pay mode, by name ("Cash": none):
// "Bank Cheque", "Credit Card" and "M-Banking" their sets, "Credit" every
// account but the non-company set.
QStringList chargeToNames(Database& db, const QString& payMode);

// Pay modes that post to the city ledger.
bool postsToLedger(const QString& payMode);

}  // namespace hotel::pos
