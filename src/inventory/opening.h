#pragma once
// The opening of an item (frmMaterialOpening): its master row, its ledger row
// and its opening line (receipt number 0) in one transaction. The derived
// values are worked out here from the typed numbers, never taken from the
// form's boxes, so a save after a changed quantity stores what the numbers
// give.

#include "core/context.h"
#include "core/db.h"

#include <QString>
#include <QStringList>

namespace hotel::inventory {

struct OpeningEntry {
    QString section, itemName, itemCode,
        unit;                     // as typed; stored trimmed, upper-cased
    QString unitPrice, quantity;  // texts of the number boxes
    QString recipeUnit, recipeQuantity;
    QString reorderLevel;
    QString description;  // "NIL" when the box was left empty
};

struct OpeningResult {
    enum Kind {
        Saved,
        Incomplete,  // a required box empty or not a number, or a recipe quantity of
        // 0
        CodeTaken,  // "This Item Code Alredy Exist...": also when another
        // workstation won the race
        NameTaken,  // another workstation saved the name in the meantime
    };
    Kind kind = Saved;
};

// Normalised texts, as the boxes show them on leaving.
QString itemText(const QString& typed);  // trimmed, upper-case
bool itemCodeExists(Database& db, const QString& code);
bool itemNameExists(Database& db, const QString& name);
// The first-letter rule: the code begins with the item name's first letter.
bool codeFollowsName(const QString& code, const QString& name);

OpeningResult saveOpening(Database& db, const OpeningEntry& e, const ClerkContext& ctx);

// The pick lists: the sections, purchase units and recipe units in use.
QStringList sectionsInUse(Database& db);
QStringList unitsInUse(Database& db);
QStringList recipeUnitsInUse(Database& db);
// The items of a section in code order, the grid's nine columns.
RecordSet sectionItems(Database& db, const QString& section);

}  // namespace hotel::inventory
