#pragma once
// The laundry and minibar catalogue Menu_HK: the list by service, the id
// check, the item saves (a change and a deletion each with its audit row, in
// one transaction) and the printed list. Logic only.

#include "common/context.h"
#include "common/db.h"
#include "common/report.h"

#include <QString>
#include <QStringList>

namespace hotel::laundry {

// The lists a service offers for the Service Type and Type boxes.
QStringList catalogueGroups(const QString& service);
QStringList catalogueKinds(const QString& service);

// Service, Service Name, Unit Price, Service Type, Type, Item Id: every
// item for "ALL", else the service's; both LAUNDRY and MINI BAR for New.
RecordSet catalogueRows(Database& db, const QString& service);
RecordSet catalogueEntryRows(Database& db);
bool itemIdExists(Database& db, const QString& id);

struct CatalogueItem {
    QString id, name, priceText, group, kind, service;
};

enum class ItemSave {
    Done,
    NoId,          // "Insert the (Item Id)...!!!"
    NoName,        // "Insert the (Item Name)...!!!"
    NoPrice,       // "Insert the (Unit Price) In Taka...!!!"
    NoService,     // "Insert the (Item Type) Food or Beverage...!!!"
    BadPrice,      // the price is no amount, or past the bound
    DuplicateId,   // "Your Item Id is duplicate...!!!"
    NotFound,      // Update, Delete: no item has the id
};
// Save: the defaults "NILL" and "Others" applied to the item (so the window
// can show them) before the row is written.
ItemSave addItem(Database& db, CatalogueItem& item);
// Update and Delete by id, each with its "Housekeeping Menu" audit row in
// the same transaction. An id no item has changes nothing and writes no
// audit row (NotFound); Update refuses a price that is no amount (BadPrice).
ItemSave updateItem(Database& db, const CatalogueItem& item, const ClerkContext& clerk);
ItemSave deleteItem(Database& db, const CatalogueItem& item, const ClerkContext& clerk);

// "&Menu Print": the search box's service or "ALL".
report::ReportRequest menuPrint(const QString& service);

}  // namespace hotel::laundry
