#pragma once
// Recipe lines (frmMaterialRecipe): the stock items a menu item consumes,
// each with its quantity in the item's recipe unit and its cost at the
// ledger's recipe unit price of the moment. Lines are added and rewritten
// one at a time; none is ever removed.

#include "core/db.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace hotel::inventory {

QStringList dishIds(Database& db);  // Menu.repid in order
std::optional<QString> dishName(Database& db, const QString& repid);
QStringList ledgerRecipeUnits(Database& db);  // the unit list
RecordSet ledgerItems(Database& db);          // item_code, item_name by code
std::optional<QString> recipeUnitOf(Database& db, const QString& itemCode);
std::optional<Money> recipeUnitPriceOf(Database& db, const QString& itemCode);
// The dish's lines: repid, repname, itemcode, itemname, gquentity, gunit,
// totalcost, and the line id last (the key Update rewrites by).
RecordSet recipeLines(Database& db, const QString& repid);

struct RecipeLine {
    QString repid, repname;
    QString itemCode, itemName;
    QString quantity;  // text of the quantity box
    QString unit;      // the chosen unit; only its text is stored
    // The cost boxes as shown: an empty one means the costs were never
    // looked up, and the line is refused. The stored costs are read afresh.
    QString unitCostShown, totalCostShown;
};

struct RecipeResult {
    enum Kind {
        Saved,
        Incomplete,  // "Please Enter Proper Value": an empty box, a quantity that is
        // not a number or is 0
        NoLedger,  // the stock item has no ledger row
        NoLine,    // Update: the chosen line is gone
    };
    Kind kind = Saved;
    Money unitCost, totalCost;  // as stored
};

// Adds a line; the costs are the ledger's recipe unit price read in the save
// and the quantity times it.
RecipeResult addRecipeLine(Database& db, const RecipeLine& line);
// Rewrites the one line with this id (of this dish); lineId 0 = none chosen.
RecipeResult updateRecipeLine(Database& db, qint64 lineId, const RecipeLine& line);

}  // namespace hotel::inventory
