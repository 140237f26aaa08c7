#pragma once
// The banquet masters: the item master (tblfunmenu), the set menus
// (tblFunSetManu, each also one FOOD item), the halls with their hall-rent
// items, the menu names and menu types, and the banquet companies
// (tblfuncom). Every number (FN, HI, MI, TI, HA) is drawn at the save from
// the safe numbering; every save writing more than one row is one
// transaction; set menus are found and replaced by their code, never by an
// item that happens to bear the same name.
//
// Logic only: no window, no prompt.

#include "core/db.h"
#include "core/money.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace hotel::banquets {

struct MasterResult {
    enum Kind {
        Saved, Updated, Deleted,
        Incomplete,    // a required box empty
        BadNumber,     // a rate or total that is no amount
        NotFound,      // no row matched
        Exists,        // the name is taken
        LongName, LongAddress,
        NameOverColumn,  // an updated company name longer than its column (150)
        NoData,        // set menu without a name ("No Data to save...")
        NotLoaded,     // set-menu Update without a loaded set menu
    };
    Kind kind = Saved;
    QString id;   // the number drawn or written
    int rows = 0;
};

// ---- item master

QString proposeItemCode(Database& db);
QStringList menuItemCodes(Database& db);
std::optional<RecordSet> menuItem(Database& db, const QString& code);
MasterResult saveMenuItem(Database& db, const QString& itemType, const QString& name, const QString& rateText);
MasterResult updateMenuItem(Database& db, const QString& code, const QString& itemType, const QString& name,
                            const QString& rateText);
MasterResult deleteMenuItem(Database& db, const QString& code);

// ---- set menus

struct SetMenuLine {
    QString hall, menu, dish, type;  // columns 1 to 4 of the grid
    int serial = 0;                  // column 0: the serial shown; 0 when none, the line's place then
};
// "<hall>(<menu>)".
QString setMenuName(const QString& hall, const QString& menu);
bool itemNameExists(Database& db, const QString& name);
// Dishes for the set menus: the item names but the venues' hall-rent items.
QStringList setMenuDishes(Database& db);

struct StoredSetMenu {
    QString code;
    Money total;
    QVector<SetMenuLine> lines;  // by fldSin
};
std::optional<StoredSetMenu> loadSetMenu(Database& db, const QString& name);
// A new set menu: its lines (empty-hall lines skipped, each under its serial)
// and its item, under a newly drawn code.
MasterResult saveSetMenu(Database& db, const QString& name, const QVector<SetMenuLine>& lines,
                         const QString& totalText);
// Replaces a loaded set menu under its own code.
MasterResult updateSetMenu(Database& db, const QString& loadedCode, const QString& name,
                           const QVector<SetMenuLine>& lines, const QString& totalText);

// ---- halls, menu names, menu types

struct SectionTable {
    QString table, idColumn, prefix;
    QStringList columns;  // after the id, in stored order
};
const SectionTable& hallSection();
const SectionTable& menuNameSection();
const SectionTable& menuTypeSection();
QString proposeSectionId(Database& db, const SectionTable& s);
QStringList sectionIds(Database& db, const SectionTable& s);
std::optional<RecordSet> sectionRow(Database& db, const SectionTable& s, const QString& id);
// `values` follow the section's columns; the first two are the name and the
// details, which a save needs. A hall's charge and persons are read whole
// (hallCharge, hallPersons) and stored as those numbers, in its row and in
// its hall-rent item alike; a text that is not one is refused (BadNumber)
// with nothing written.
MasterResult saveSection(Database& db, const SectionTable& s, const QStringList& values);
MasterResult updateSection(Database& db, const SectionTable& s, const QString& id, const QStringList& values);

// The hall charge typed: read whole ("5,000" is 5000, "12abc" none), the
// "/-" that Taka amounts are written with taken as their end ("5000/-" is
// 5000); an empty box is 0. nullopt: no amount of hallChargeRange().
std::optional<Money> hallCharge(const QString& text);
NumberRange hallChargeRange();
// The number of persons typed: a whole number from 0 (an empty box is 0).
std::optional<Money> hallPersons(const QString& text);
NumberRange hallPersonsRange();

// ---- banquet companies

struct BanquetCompany {
    QString name, address, contactNo, contactPerson, remarks;
};
QString proposeCompanyId(Database& db);
std::optional<RecordSet> banquetCompany(Database& db, const QString& id);
MasterResult saveBanquetCompany(Database& db, const BanquetCompany& c);
MasterResult updateBanquetCompany(Database& db, const QString& id, const BanquetCompany& c);

}  // namespace hotel::banquets
