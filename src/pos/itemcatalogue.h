#pragma once
// The item catalogues of the desks that keep their items in a table of
// their own shape (the laundry and minibar's Menu_HK, the SPA's MenuSPA) or
// in their own rows of the outlets' Menu (the gift shop's): one set of rules
// for the list, the id check, the saves and the printed list, given the
// desk's catalogue description. A desk differs from another in the values
// of its ItemCatalogue, never in an `if` on its name; the one window over it
// is pos/windows/frmitemcatalogue.h.
//
//   const pos::ItemCatalogue& c = laundry::laundryCatalogue();
//   pos::catalogueRows(db, c, "MINI BAR");
//   pos::addItem(db, c, item, clerk);
//
// Columns: repid (the id), repname (the name), price, itemcost (0),
// kitchen (the group), foodtype (the service) and, where the desk keeps
// it, serType (the kind). Logic only.

#include "core/context.h"
#include "core/db.h"
#include "reportengine/report.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace hotel::pos {

// The boxes of a catalogue window, in the grid's order.
struct CatalogueItem {
    QString service;   // cboType (foodtype)
    QString name;      // txtItemName (repname)
    QString price;     // txtUnitPrice, as typed
    QString group;     // txtKitchenType (kitchen)
    QString id;        // txtItemId as typed
    QString kind = {}; // cboSerType (serType), where the desk keeps it
};

enum class ItemSave {
    Done,
    NoId,          // "Insert the (Item Id)...!!!"
    NoName,        // the name box is empty
    NoPrice,       // "Insert the (Unit Price) In Taka...!!!"
    NoType,        // the group box is empty where the desk asks for one
    NoService,     // the service box is empty
    BadPrice,      // not an amount, below 0 or past the bound
    DuplicateId,   // "Your Item Id is duplicate...!!!"
    WrongLength,   // the id has not the desk's length
    OnOpenBill,    // Delete: an open bill of the desk carries the item
    NotFound,      // Update, Delete: no item of the desk has the id
};

// The Service box's item and the lists it gives the group and kind boxes.
struct ServiceLists {
    QString service;                // "LAUNDRY"
    QStringList groups;             // "GENTS", "LADIES", ...
    QStringList kinds;              // "LAUNDRY", "DRY CLEANING", ...
};

// What a change of the catalogue leaves behind.
enum class CatalogueTrail {
    None,
    Audit,      // Update and Delete: a tblAudit row (auditDetails)
    ItemLog,    // Save, Update and Delete: a tblUserReport row (the log names)
};

// One desk's catalogue: its table and rows, its window's texts and lists,
// and the rules in which the desks differ.
struct ItemCatalogue {
    // ---- the rows
    QString table;                  // "Menu_HK"
    QString rowsOf;                 // the foodtype of the desk's rows in a shared table ("GIFT SHOP");
                                    //   empty: every row of the table is the desk's
    bool keepsKind = false;         // the rows carry serType (the window's Type box)
    QString order;                  // the grid's order: "foodtype, repname"
    QString printOrder;             // the print's order; empty: the grid's
    bool searchByService = false;   // the search list is "ALL" and the services, filtering foodtype
                                    //   (false: "ALL" and the groups the rows have, filtering kitchen)
    bool searchEmptyWhenNone = false;  // an empty table leaves the search list empty (not "ALL" alone)
    bool emptySearchIsAll = true;   // an emptied search box lists and prints every row (false: the rows of
                                    //   an empty group, as any other text it holds)
    bool newListsServicesOnly = false; // New lists only the rows of the listed services
    QString openBillLines;          // a table of order lines whose open lines keep their items from
                                    //   Delete ("salesSPA"); empty: none
    // ---- the id
    int idLength = 0;               // the id's length; 0: any
    bool idLengthTrimmed = true;    // the length of the id trimmed (false: as typed, blanks counted)
    bool duplicateBeforeLength = false;  // a used id is reported before a wrong length
    // ---- Save
    QString defaultGroup;           // an empty group becomes it ("NILL"); empty: a group is asked for
    QString defaultKind;            // an empty kind becomes it ("Others")
    // ---- the trail
    CatalogueTrail trail = CatalogueTrail::None;
    QString auditDetails;           // "Housekeeping Menu"
    QString logSave, logUpdate, logDelete;  // fldFromName of the item log's rows
    // ---- the print
    QString printTemplate;          // "rptRestMenu_HK.rpt"
    QString printTitle;             // forRestName of the whole list
    QString printSearchTitle;       // ... of one search value ("{search} MENU"); empty: printTitle
    bool printTitleUpper = false;   // forRestName is handed over in upper case
    // ---- the window
    QString window;                 // "frmHKMenu": its registered name
    QString caption;                // "Menu Entry...."
    QString shopLabel;              // a label before the sub-heading ("GIFT SHOP"); empty: none
    QString subHeading;             // lblKORVA: "(Laundry/Mini Bar)"; empty: none
    QString serviceCaption, nameCaption, groupCaption, kindCaption, idCaption, searchCaption;
    QStringList services;           // the Service box's items (foodtype)
    QStringList groups;             // the group box's list
    bool groupTyped = true;         // the group box takes any text (false: a list to choose from)
    QVector<ServiceLists> serviceLists;  // leaving the Service box refills the group and kind lists
    QStringList gridCaptions;
    QVector<int> gridWidths;        // twips, after every fill; empty: left as they are
    QString deleteControl = QStringLiteral("Cmddelete");
    QString printControl = QStringLiteral("cmdprint");
    bool pickByEdit = false;        // New disables the grid; "&Edit" enables it for a pick
    bool reopensAfterChange = false;// Save, Update, Delete (and "&Refresh") load the window afresh
    bool emptyDisablesGrid = true;  // an empty table opens with the grid and Update disabled
    bool idCheckInEntryOnly = false;// the id check runs only while Update is disabled
    bool idEnterToUpdate = false;   // Enter in the id box goes to Update while it is enabled
    bool pickLocksId = true;        // a picked item's id box is locked
    bool lockedIdChecked = false;   // leaving a picked item's locked id box checks it too (the
                                    //   item's own id: "duplicate", Save off, Update and Delete kept)
    bool idEmptiedOnFocus = false;  // the id box empties when it takes the focus
    bool idRefusalToNew = false;    // a refused id disables Save and sends the focus to New
                                    //   (false: back into the id box)
    QString idRefusalTitle = QStringLiteral("Warning");
    bool newPicksFirstService = false;  // New selects the first service and locks the list
    bool refusedServicePicksFirst = false;  // Save refused for no service selects the first one
    // ---- the messages where the desks differ
    QString noNameMessage = QStringLiteral("Insert the (Item Name)...!!!");
    QString noTypeMessage;          // the group box empty
    QString noServiceMessage = QStringLiteral("Insert the (Item Type) Food or Beverage...!!!");
    QString badPriceMessage = QStringLiteral("Insert the (Unit Price) In Taka...!!!");
    QString wrongLengthMessage;
    QString notFoundMessage;        // {id}: the id; empty: Update and Delete of an unknown id say nothing
    QString openBillMessage;
};

// The message of a refusal (empty for Done, and NotFound where the desk
// says nothing).
QString itemSaveMessage(const ItemCatalogue& c, ItemSave r, const QString& id = QString());

// The desk's rows (foodtype, repname, price, kitchen[, serType], repid) of
// one search value ("ALL" or empty: every row), in the desk's order.
RecordSet catalogueRows(Database& db, const ItemCatalogue& c, const QString& search);
// The rows New lists.
RecordSet catalogueEntryRows(Database& db, const ItemCatalogue& c);
// The search list as the window opens.
QStringList catalogueSearchList(Database& db, const ItemCatalogue& c);
// The group and kind lists of a service (empty for a service with none).
ServiceLists serviceLists(const ItemCatalogue& c, const QString& service);

// The id box's check: the desk's length, and no row of the table (any
// desk's, where the table is shared) has the trimmed id. Done gives the id
// as stored (trimmed, upper case) in `stored`.
ItemSave checkItemId(Database& db, const ItemCatalogue& c, const QString& typed, QString* stored = nullptr);
// Save: the boxes in the window's order, the defaults applied to `item` (so
// the window can show them), the id checked again inside the transaction,
// the row and its trail in one transaction.
ItemSave addItem(Database& db, const ItemCatalogue& c, CatalogueItem& item, const ClerkContext& clerk);
// Update of name, price, group (and kind) of the desk's item of the id; its
// service never changes. `old`: the values picked, for the item log. An id
// no item of the desk has changes nothing and leaves no trail.
ItemSave updateItem(Database& db, const ItemCatalogue& c, const CatalogueItem& item, const CatalogueItem& old,
                    const ClerkContext& clerk);
// Delete of the desk's item of the id, with its trail.
ItemSave deleteItem(Database& db, const ItemCatalogue& c, const CatalogueItem& item, const ClerkContext& clerk);

// "&Menu Print" of the search box's text ("ALL" or empty: every row).
report::ReportRequest menuPrint(const ItemCatalogue& c, const QString& search);

}  // namespace hotel::pos
