#pragma once

#include "core/schema.h"

#include <QString>

namespace hotel::accounts {

// The city ledger's own tables: the callers' card-routing overrides and the
// desk's settings.
void registerAccountsSchema();

// A path given a card-routing caller of its own starts from the routing
// rows it took under the caller it shared: the rows of `from` copied to `to`
// where `to` has none for the card type yet (a new database may have made
// them from the path's description already).
schema::Step copyCardRouting(const QString& to, const QString& from);

}  // namespace hotel::accounts
