#pragma once
// The city-ledger account master's saves: a new account with its opening
// row, and a change of an account's details with its name carried onto the
// account's ledger rows, each in one transaction. Names are trimmed and
// unique (compared without regard to case); numbers come from the safe
// numbering ("HA" and four digits, the largest plus one).
//
// An account of the ledger type "CREDIT CARD" is a card the desks take: it
// is given the first free number of the card set the "Credit Card" lists
// read (CityAccountSettings 'CardTypeAccounts', less the mobile-banking
// accounts: HA0019 and HA0118 to HA0137 as delivered), and its routing row
// (CityCardTypes: the card scheme's and the acquiring bank's card account)
// is written with it. A new database holds none of those accounts, so this
// is how a new installation makes its cards.

#include "core/db.h"
#include "core/money.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace hotel::accounts {

struct AccountDetails {
    QString name, address, ledger;
    std::optional<Money> adjustPct;  // CA_ADJUST; none: NULL
    QString contactNo, contactPerson, remarks;
    // A card account's routing: the scheme's and the bank's account numbers
    // (of the sets CardSchemeAccounts and BankCardAccounts). Read only for
    // the ledger type "CREDIT CARD".
    QString cardScheme, cardBank;
};

// True for the ledger type of a card account ("CREDIT CARD", any case).
bool isCardLedger(const QString& ledger);

struct RouteChoice {
    QString accountNo, name;
};
// The card schemes and the banks' card accounts a card can be routed to, by name.
std::vector<RouteChoice> cardSchemeChoices(Database& db);
std::vector<RouteChoice> cardBankChoices(Database& db);
// The routing row of a card account (scheme, bank); nullopt when it has none.
std::optional<std::pair<QString, QString>> cardRouteOf(Database& db, const QString& accountNo);
// The number the next card account would take; empty when the card set is spent.
QString nextCardAccountNo(Database& db);
// The number a new account of `ledger` would take now, shown while it is
// entered: the next free card number for a card, else the next "HA" number
// ("HA0001" on an empty list). Nothing is reserved; the save draws the number
// it writes under the numbering lock. Empty when no number is left.
QString previewAccountNo(Database& db, const QString& ledger);

struct AccountSaveResult {
    enum Kind { Saved, NoName, NameTaken, Vanished, NumbersUsedUp, CardNumbersUsedUp, NoCardRoute };
    Kind kind = Saved;
    QString accountNo;
};

AccountSaveResult createAccount(Database& db, const AccountDetails& d);
AccountSaveResult updateAccount(Database& db, const QString& accountNo, const AccountDetails& d);

}  // namespace hotel::accounts
