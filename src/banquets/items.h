#pragma once
// The service items of a reservation (tblfundetail) and of a registered
// function (tblfun_dtl_dtl): one implementation, told by an ItemBook which
// table, key and owner it works on. An item is found in the item master by
// its type and name; adding an item the owner already has merges it into
// the stored rows (persons added, amount worked out again). Only the item
// Save applies the closed-date guard. Each save is one transaction that
// holds the owner's row and reads it again: an owner registered, cancelled
// or settled since the window showed it takes no item.
//
// Logic only: no window, no prompt.

#include "core/context.h"
#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace hotel::banquets {

struct ItemBook {
    QString table;        // "tblfundetail" or "tblfun_dtl_dtl"
    QString idColumn;     // "fdid" or "itemid"
    QString ownerColumn;  // "bookingno" or "functionno"
    bool registration = false;
};
const ItemBook& reservationItems();
const ItemBook& registrationItems();

// What the items window takes from the owner when its number is looked up.
struct ItemOwner {
    qint64 number = 0;
    int persons = 0;       // minperson of a reservation, person of a registration
    int shiftCount = 0;
    QString hallCode;      // BanCon (NULL: empty)
    bool hasItems = false;  // the grid shows the items only when there is one (a booking's: one still open)
};
// An unregistered reservation (cancelled ones too) or an open registration
// whose first day is the business date or later.
std::optional<ItemOwner> itemOwner(Database& db, const ItemBook& book, qint64 number, const QDate& businessDate);

// Items of the master: names of a type, and one item by type and name.
QStringList itemNames(Database& db, const QString& itemType);
struct MasterItem {
    QString code;
    Money rate;
};
std::optional<MasterItem> masterItem(Database& db, const QString& itemType, const QString& itemName);
// The service time already given to the owner's slot, if any.
std::optional<QString> slotServiceTime(Database& db, const ItemBook& book, qint64 owner, const QString& slot);

// The window's values at Save, Update and Item Delete.
struct ItemEntry {
    qint64 owner = 0;            // Text1(0)
    QString slot;                // cbodtime
    QString serviceTime;         // Text1(5)
    QString itemType, itemName;  // cboItemType, cboItemName
    QString unitPrice, persons;  // Text1(1), Text1(2)
    QString hallCode;            // the window's hall code
    QString hallText;            // cboHallName's text
    // Label1(13): the business date taken at New. Only the closed-date
    // guard reads it; a new item is dated the business date its save holds.
    QDate entryDate;
};

struct ItemResult {
    enum Kind {
        Added,        // "Record saved successfully"
        Merged,       // "Record updated successfully"
        Updated,      // "Records updated successfully"
        Deleted,
        Incomplete,   // a box empty: nothing happens
        DayClosed,    // "Date already closed.Check the date"
        NoHall,       // "Please select an option ...!!!"
        NoOwner,      // no looked-up booking or open registration
        UnknownItem,  // the typed name is no item of the type
        BadNumber,    // unit price or persons not a number
        NotFound,     // the loaded row is gone
        BillPrinted,  // "This bill already printed, you can not modify it ...!!!"
        BelowReceived,  // the function's bill would come below what was received on it: nothing written
    };
    Kind kind = Added;
    qint64 id = 0;
    int persons = 0;  // Merged: the persons now stored
    Money amount;     // the amount now stored
};

// Amount = unit price × persons, unrounded.
Money itemAmount(Money unitPrice, int persons);

ItemResult saveItem(Database& db, const ItemBook& book, const ItemEntry& e, const ClerkContext& ctx);

// Update of a loaded row. A registered function whose bill was received in
// part refuses an item change that would price the bill, as its print
// prices it, below what was received (pos::undercutsReceived): the bill
// could then be neither printed again nor settled.
struct ItemChange {
    ItemEntry entry;
    qint64 id = 0;                // lblsl
    QString loadedCode;           // the row's itemcode as loaded
    QString loadedServiceTime;    // Label3
};
ItemResult updateItem(Database& db, const ItemBook& book, const ItemChange& c, const ClerkContext& ctx);

// Deletes the picked row. A registered function's items are kept once its
// bill exists (tested for the picked row's function); its last row gone,
// its bill rows go too.
ItemResult deleteItem(Database& db, const ItemBook& book, qint64 pickedId);

// The grid: the owner's rows (PAYMENT rows left out when asked).
RecordSet itemGrid(Database& db, const ItemBook& book, qint64 owner, bool withPayments = true);

}  // namespace hotel::banquets
