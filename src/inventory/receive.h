#pragma once
// Material receipts (frmMaterialReceive): each saved line is one stock line
// under the receipt's number and, in the same transaction, raises the
// item's ledger row. The receipt number is drawn on the safe numbering when
// the receipt's first line is saved; until then the form only proposes one.

#include "core/context.h"
#include "core/db.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace hotel::inventory {

// What a chosen item puts into the form (from the item master).
struct StockItem {
    QString code, name, section, unit, recipeUnit;
    QString unitPrice, recipeQuantity;  // shown as plain decimals
};
std::optional<StockItem> itemByName(Database& db, const QString& name);
QStringList itemNames(Database& db);  // ordered by name

// The number New shows: the largest in use + 1 (1 when only openings exist).
// Nothing is reserved.
qint64 proposedReceiptNumber(Database& db);

struct ReceiveLine {
    qint64 receipt = 0;  // 0: the receipt's first line; the number is drawn by the save
    QString itemName;    // the choice of the item list
    QString quantity, unitPrice;
    QString description;
};

struct ReceiveResult {
    enum Kind {
        Saved,
        Incomplete,  // no item, an empty or non-numeric quantity or price, a recipe
        // quantity of 0
        NoLedger,  // the item has no ledger row: nothing written
    };
    Kind kind = Saved;
    qint64 receipt = 0;  // the number the line was saved under
};

ReceiveResult saveReceiveLine(Database& db, const ReceiveLine& line, const ClerkContext& ctx);

// The lines of one receipt, the grid's nine columns.
RecordSet receiptLines(Database& db, qint64 receipt);

}  // namespace hotel::inventory
