#pragma once
// The SPA's catalogue MenuSPA as its menu window keeps it: the rows by type,
// the three-character id check, the add, change and delete of an item, and
// the printed list. Each change is one statement set in one transaction;
// nothing is written when a check fails. Logic only.

#include "common/db.h"
#include "common/report.h"

#include <QString>
#include <QStringList>

namespace hotel::spa {

// foodtype, repname, price, kitchen, repid of the items of a type ("ALL":
// every item), by repid.
RecordSet catalogueRows(Database& db, const QString& type);
// "ALL" and every distinct type present; empty when the catalogue is.
QStringList catalogueTypes(Database& db);

struct CatalogueItem {
    QString service;   // cboType: "SPA", "GYM", "SALON" (foodtype)
    QString name;      // txtItemName
    QString price;     // txtUnitPrice, as typed
    QString type;      // txtKitchenType: "MASSAGE", "FOOD", "BEVERAGE", "SPA" (kitchen)
    QString id;        // txtItemId as typed (" m1", not the "M1" shown once it was left)
};

enum class ItemSave {
    Done,
    WrongLength,   // "Item ID must be 3 digit...!!!"
    DuplicateId,   // "Your Item Id is duplicate...!!!"
    NoId,          // "Insert the (Item Id)...!!!"
    NoName,        // "Insert the (Servise Name)...!!!"
    NoPrice,       // "Insert the (Unit Price) In Taka...!!!"
    NoType,        // "Insert the (Type)...!!!"
    NoService,     // "Insert the (Type) Food or Beverage...!!!"
    BadPrice,      // not an amount, below 0 or past the bound
    OnOpenBill,    // Delete: an open SPA bill carries the item
    NotFound,      // Update, Delete: no item has the id
};

// The message of a refusal (empty for Done and NotFound, which say nothing).
QString itemSaveMessage(ItemSave r);

// The id box's check when it is left: exactly three characters as typed,
// and no item has the trimmed id. Done gives the id as stored (trimmed,
// upper case) in `stored`.
ItemSave checkItemId(Database& db, const QString& typed, QString* stored = nullptr);
// Save: the fields in the window's order, the price an amount, the id
// checked again inside the transaction.
ItemSave addItem(Database& db, const CatalogueItem& item);
// Update of name (trimmed), price (an amount, read whole as Save reads it)
// and type of the item of the id; its service never changes.
ItemSave updateItem(Database& db, const CatalogueItem& item);

// Delete of the item of the id; refused while an open bill carries it.
ItemSave deleteItem(Database& db, const CatalogueItem& item);

// "&Menu Print" of the search box's text ("ALL": every item), by repid.
report::ReportRequest menuPrint(const QString& type);

}  // namespace hotel::spa
