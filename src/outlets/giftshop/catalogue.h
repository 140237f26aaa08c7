#pragma once
// The gift shop's items in the shared catalogue Menu (foodtype "GIFT SHOP"):
// the list by group, the five-character id check over every item of every
// outlet, and the saves, each one transaction with its item-log row
// (tblUserReport); a change or a deletion of an id no gift-shop item has
// says so and logs nothing. The printed list. Logic only.

#include "common/context.h"
#include "common/db.h"
#include "common/report.h"

#include <QString>
#include <QStringList>

namespace hotel::giftshop {

// foodtype, repname, price, kitchen, repid of the gift-shop items ("ALL" or
// empty: every group), by foodtype and name.
RecordSet catalogueRows(Database& db, const QString& group);
// "ALL" and the distinct groups of the gift-shop items.
QStringList catalogueGroups(Database& db);

struct CatalogueItem {
    QString kind;      // cboType: "GIFT SHOP"
    QString name;      // txtItemName
    QString price;     // txtUnitPrice, as typed
    QString group;     // txtKitchenType
    QString id;        // txtItemId
};

enum class ItemSave {
    Done,
    NoId,          // "Insert the (Item Id)...!!!"
    NoName,        // "Insert the (Item Name)...!!!"
    NoPrice,       // "Insert the (Unit Price) In Taka...!!!"
    NoKind,        // "Insert the (Item Type) Food or Beverage...!!!"
    BadPrice,      // not an amount, below 0 or past the bound
    DuplicateId,   // "Your Item Id is duplicate...!!!"
    WrongLength,   // "Your Item Id is not 5 digit...!!!"
    NotFound,      // Update, Delete: no gift-shop item has the id
};

// The id box's check: no item of any outlet has the id, and it has five
// characters once the blanks at its ends are removed. Done gives the id as
// stored (trimmed, upper case) in `stored`.
ItemSave checkItemId(Database& db, const QString& typed, QString* stored = nullptr);
// Save: an empty group becomes "NILL" (shown back in `item`); the item and
// its "Gift Shop Menu Entry" log row in one transaction.
ItemSave addItem(Database& db, CatalogueItem& item, const ClerkContext& clerk);
// Update of name, price and group of the gift-shop item of the id, logged
// with the values picked (`old`) and the new ones.
ItemSave updateItem(Database& db, const CatalogueItem& item, const CatalogueItem& old, const ClerkContext& clerk);
// Delete of the gift-shop item of the id, logged "Rest. Menu Delete".
ItemSave deleteItem(Database& db, const CatalogueItem& item, const ClerkContext& clerk);

// "&Menu Print" of the search box's group ("ALL": every gift-shop item).
report::ReportRequest menuPrint(const QString& group);

}  // namespace hotel::giftshop
