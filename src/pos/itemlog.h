#pragma once
// The item log (tblUserReport): a row of ten values a desk's change leaves
// behind, the order window's table change and line cancel and the item
// catalogues' saves alike. Logic only.

#include "core/context.h"
#include "core/db.h"

#include <QString>

namespace hotel::pos {

// The item-log row of a change: the ten values the window sets.
struct ItemLog {
    QString fromName, table, room, billNo, kotNo, itemName, itemCode, itemPrice, quantity, event;
};
// The row, stamped with the business date, the time and the user.
void writeItemLog(Database& db, const ItemLog& log, const ClerkContext& clerk);

}  // namespace hotel::pos
