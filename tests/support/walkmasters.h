/*
 * Fills a database's master tables from short literal lists, through one inline function that
 * takes the caller's connection. Each block walks its own list, builds a Row with one set() per
 * column and passes it to insertRow, so values go from literal to column with no step between. The
 * blocks share the connection and the fixture scope opened at the top, and none reads back what
 * another wrote. Nothing is returned; the rows are the whole result.
 */
#pragma once
// Masters for a walk over every window: two or three rows in each table a
// window fills a list or grid from and the schema leaves empty (card,
// company and wallet accounts, waiters, every desk's items, halls and
// banquet menus, currencies; nationalities, professions, departments and the card
// schemes come with the schema), so that the walk meets filled lists as a
// clerk does. Plain names; one batch of rows, written as a fixture writes
// them.

#include "core/db.h"
#include "core/rows.h"
#include "support/fixturerows.h"

namespace hotel::test {

// Needs the tables to exist already, as it creates none. No block looks for existing rows, so a
// second call on the same database sends the same numbers and ids again.
inline void addWalkMasters(Database& db)
{
    // A named object, so the fixture scope lasts until the function returns and covers every
    // insert below; an unnamed temporary would end on this line.
    const FixtureRows fixture(db);
    // Filled by position, and all three fields are plain text pointers: two values swapped in the
    // list below would still compile and land in the wrong columns.
    struct Account {
        const char *no, *name, *ledger;
    };
    // All kinds of account share one table and differ by CA_LEDGER: two cards, one wallet and two
    // companies.
    for (const Account& a : {Account{"HA0019", "FIRST CARD", "CREDIT CARD"},
                             Account{"HA0125", "SECOND CARD", "CREDIT CARD"},
                             Account{"HA0116", "PHONE WALLET", "M-BANKING"},
                             Account{"HA0300", "NORTH TRADING LTD", "COMPANY"},
                             Account{"HA0301", "SOUTH TRADING LTD", "COMPANY"}})
        insertRow(db, QStringLiteral("ca_list"),
                  Row()
                      .set(QStringLiteral("CA_NO"), QString::fromLatin1(a.no))
                      .set(QStringLiteral("CA_NAME"), QString::fromLatin1(a.name))
                      .set(QStringLiteral("CA_LEDGER"), QString::fromLatin1(a.ledger)));
    // The number goes in as an integer and also ends the name, so 11 gives "WAITER 11".
    for (int no : {11, 12})
        insertRow(db, QStringLiteral("tblWaiter"),
                  Row().set(QStringLiteral("waiterno"), no).set(QStringLiteral("Name"),
                                                                 QStringLiteral("WAITER %1").arg(no)));
    // Shared by the three item tables below, which use `outlet` differently: Menu stores it as
    // outlet, Menu_HK as serType, and MenuSPA does not store it.
    struct Item {
        const char *id, *name, *type, *outlet;
    };
    // serType is "Restaurant" on every row here, the bakery's and gift shop's too; only the outlet
    // column tells the desks apart.
    for (const Item& m : {Item{"F0001", "PLAIN RICE", "FOOD", "Restaurant"},
                          Item{"B0001", "LEMON WATER", "BEVERAGE", "Restaurant"},
                          Item{"F0002", "GREEN SALAD", "FOOD", "Restaurant"},
                          Item{"K0001", "BUTTER BUN", "FOOD", "Bakery"},
                          Item{"R0001", "ORANGE SODA", "BEVERAGE", "BAR"},
                          Item{"V0001", "FISH SOUP", "FOOD", "Velmor"},
                          Item{"Q0001", "COLD COFFEE", "BEVERAGE", "Qird"},
                          Item{"G0001", "KEY RING", "GIFT SHOP", "Gift Shop"},
                          Item{"G0002", "POSTCARD", "GIFT SHOP", "Gift Shop"}})
        insertRow(db, QStringLiteral("Menu"),
                  Row()
                      .set(QStringLiteral("repid"), QString::fromLatin1(m.id))
                      .set(QStringLiteral("repname"), QString::fromLatin1(m.name))
                      .set(QStringLiteral("price"), Money::fromTaka(100))
                      .set(QStringLiteral("itemcost"), Money::fromTaka(0))
                      .set(QStringLiteral("kitchen"), QStringLiteral("MAIN"))
                      .set(QStringLiteral("foodtype"), QString::fromLatin1(m.type))
                      .set(QStringLiteral("serType"), QStringLiteral("Restaurant"))
                      .set(QStringLiteral("outlet"), QString::fromLatin1(m.outlet)));
    // These rows set no outlet column: "Wash" or "Mini Bar" goes into serType.
    for (const Item& m : {Item{"L0001", "SHIRT", "LAUNDRY", "Wash"}, Item{"L0002", "TROUSER", "LAUNDRY", "Wash"},
                          Item{"M0001", "MINERAL WATER", "MINI BAR", "Mini Bar"}})
        insertRow(db, QStringLiteral("Menu_HK"),
                  Row()
                      .set(QStringLiteral("repid"), QString::fromLatin1(m.id))
                      .set(QStringLiteral("repname"), QString::fromLatin1(m.name))
                      .set(QStringLiteral("price"), Money::fromTaka(50))
                      .set(QStringLiteral("itemcost"), Money::fromTaka(0))
                      .set(QStringLiteral("kitchen"), QStringLiteral("GENTS"))
                      .set(QStringLiteral("foodtype"), QString::fromLatin1(m.type))
                      .set(QStringLiteral("serType"), QString::fromLatin1(m.outlet)));
    // The last field only completes the Item; the insert sets neither outlet nor serType.
    for (const Item& m : {Item{"S01", "BODY MASSAGE", "SPA", ""}, Item{"S02", "STEAM BATH", "SPA", ""}})
        insertRow(db, QStringLiteral("MenuSPA"),
                  Row()
                      .set(QStringLiteral("repid"), QString::fromLatin1(m.id))
                      .set(QStringLiteral("repname"), QString::fromLatin1(m.name))
                      .set(QStringLiteral("price"), Money::fromTaka(1000))
                      .set(QStringLiteral("itemcost"), Money::fromTaka(0))
                      .set(QStringLiteral("kitchen"), QStringLiteral("SPA"))
                      .set(QStringLiteral("foodtype"), QString::fromLatin1(m.type)));
    // One id serves three tables: "1" gives HALL 1, SET MENU 1 and MENU TYPE 1. The ids are
    // written as text, unlike the waiters' numbers.
    for (const char* id : {"1", "2"}) {
        const QString n = QString::fromLatin1(id);
        insertRow(db, QStringLiteral("tblHallName"),
                  Row().set(QStringLiteral("fldHallId"), n).set(QStringLiteral("fldHallName"), QStringLiteral("HALL ") + n));
        insertRow(db, QStringLiteral("tblHallMenuName"),
                  Row().set(QStringLiteral("fldMenuId"), n).set(QStringLiteral("fldMenuName"), QStringLiteral("SET MENU ") + n));
        insertRow(db, QStringLiteral("tblHallMenuType"),
                  Row().set(QStringLiteral("fldTypeId"), n).set(QStringLiteral("fldTypeName"), QStringLiteral("MENU TYPE ") + n));
    }
    // Both currencies get the same pair of rates, 100 and 101, so the two rate columns can be told
    // apart but the currencies differ by name alone.
    for (const char* name : {"US DOLLAR", "EURO"})
        insertRow(db, QStringLiteral("Currency"),
                  Row()
                      .set(QStringLiteral("CurName"), QString::fromLatin1(name))
                      .set(QStringLiteral("CurRate"), Money::fromTaka(100))
                      .set(QStringLiteral("CurrRateSale"), Money::fromTaka(101)));
}

}  // namespace hotel::test
