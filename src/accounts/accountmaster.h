#pragma once
// The city-ledger account master's saves: a new account with its opening
// row, and a change of an account's details with its name carried onto the
// account's ledger rows, each in one transaction. Names are trimmed and
// unique (compared without regard to case); numbers come from the safe
// numbering ("HA" and four digits, the largest plus one).

#include "core/db.h"
#include "core/money.h"

#include <QString>
#include <optional>

namespace hotel::accounts {

struct AccountDetails {
    QString name, address, ledger;
    std::optional<Money> adjustPct;  // CA_ADJUST; none: NULL
    QString contactNo, contactPerson, remarks;
};

struct AccountSaveResult {
    enum Kind { Saved, NoName, NameTaken, Vanished, NumbersUsedUp };
    Kind kind = Saved;
    QString accountNo;
};

AccountSaveResult createAccount(Database& db, const AccountDetails& d);
AccountSaveResult updateAccount(Database& db, const QString& accountNo, const AccountDetails& d);

}  // namespace hotel::accounts
