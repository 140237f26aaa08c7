#pragma once
// The item catalogue Menu as an outlet's menu master keeps it: the grid's
// rows of the outlet, the item-id rule, and the save, change and delete of an
// item. Each change checks its values, writes with its audit row in one
// transaction and says what happened; the window shows it.
//
// repid is the table's key: an id is unique over every outlet, buffets
// included, also when two workstations save the same id at once.
//
// Logic only: no window, no prompt.

#include "outlet.h"
#include "core/db.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace hotel::outlets {

// The fields of the menu master as typed.
struct MenuItem {
    QString outlet;       // cboOutlet
    QString foodType;     // cboType: "FOOD" or "BEVERAGE"
    QString name;         // txtItemName
    QString price;        // txtUnitPrice
    QString kitchen;      // txtKitchenType ("Item Type")
    QString serviceType;  // cboSerType
    QString id;           // txtItemId
};

struct MenuResult {
    enum Kind {
        Done,
        WrongLength,   // "Your item Id must be 5 digit...!!!"
        Duplicate,     // "Your Item Id is duplicate...!!!"
        NoId,          // "Insert the (Item Id)...!!!"
        NoName,        // "Insert the (Item Name)...!!!"
        NoPrice,       // "Insert the (Unit Price) In Taka...!!!": empty, or not an amount
        NoType,        // "Insert the (Item Type) Food or Beverage...!!!"
        NotFound,      // Update or Delete: no item has the id (any more)
    };
    Kind kind = Done;
    MenuItem stored;   // Save: the item as written, with the defaults it took
};

// The id box's check, run when the box is left: five characters once blanks
// at both ends are removed, not used by any item of any outlet. Done gives the
// id as it is stored (upper case) in stored.id.
MenuResult checkItemId(Database& db, const QString& typed);

// Save: an empty item type takes the outlet's default kitchen and an empty
// service type its default service type, each on its own; the food type is
// always required (the bills split their discounts by it); the price must be
// an amount; the id passes checkItemId. Writes no audit row.
MenuResult saveMenuItem(Database& db, const Outlet& o, const MenuItem& item);
// Update of the item of the id (the key, never changed): name, price,
// kitchen, service type, outlet and food type, with an audit row "Update a
// Item" (fldDetails "Housekeeping Menu").
MenuResult updateMenuItem(Database& db, const MenuItem& item);
// Delete of the item of the id, whatever its outlet and whatever bills carry
// it, with an audit row "Delete a Item".
MenuResult deleteMenuItem(Database& db, const MenuItem& item);

// The grid's rows: the outlet's items ("ALL": every kitchen, any other text
// that kitchen alone),
// columns "Outlet Name", "Type", "Item Name", "Unit Price", "Item Type",
// "Service Type", "Item Id", by name.
RecordSet menuGrid(Database& db, const Outlet& o, const QString& kitchen);
// The outlet's distinct kitchens, for the filter list.
QStringList menuKitchens(Database& db, const Outlet& o);
// The printed menu's selection and its bound values.
QString menuPrintSelection(const Outlet& o, const QString& kitchen, Params& params);

}  // namespace hotel::outlets
