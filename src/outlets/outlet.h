#pragma once
// What tells one restaurant outlet from another: a description value. The
// menu master, the buffet composer and the bill split are one implementation
// each (here and in windows/), given a description; an outlet differs from
// another in the fields below, never in an `if` on its name. A new outlet adds
// its description to outletDescriptions() and names its windows there; the
// windows library registers them.
//
//   const outlets::Outlet& o = outlets::mainRestaurant();
//   outlets::menuQuery(o, kitchen);      // its rows of the catalogue
//
// Logic only.

#include <QString>
#include <QStringList>
#include <QVector>

namespace hotel::outlets {

// A button of the menu master that opens another subsystem's window.
struct WindowButton {
    QString control;   // "cmdOpeningStock"
    QString caption;   // "&Opening Stock"
    QString window;    // the window it opens, by its registered name
};

struct Outlet {
    QString key;                    // "restaurant"

    // ---- the catalogue
    QString menuOutlet;             // Menu.outlet of the outlet's rows: "Restaurant"
    QStringList outletChoices;      // the menu master's outlet list; the first is New's choice
    QString menuWindow;             // "frmRestMenu"
    QString menuCaption;            // its caption
    QStringList kitchens;           // the item-type list (Menu.kitchen)
    QString defaultKitchen;         // Save's item type when none is given
    QStringList serviceTypes;       // the service-type list (Menu.serType)
    QString defaultServiceType;     // Save's service type when none is given
    QString menuPrintTitle;         // forRestName of the printed menu
    QVector<WindowButton> inventoryButtons;
    bool inventoryButtonsShown = false;

    // ---- membership: the discount column of tblMembershipInfo this outlet
    // grants and its label in the membership window.
    QString membershipColumn;       // "Dis1"
    QString membershipLabel;

    // ---- order lines and the bill split
    QString salesTable;             // the order lines: "sales"
    QString splitTable;             // the split's working rows: "salesSeperator"
    QString splitWindow;            // the outlet's own split window; empty: none
    QString orderSplitWindow;       // the split window its order form's "&Bill Split" opens
    QString splitCaption;
    QString splitHeading;           // the title label
    QString splitTransferCaption;   // "&Transfer To Restaurant"
    QString splitAuditDetails;      // fldDetails of the split's audit row
    QString splitAuditAction;       // fldAction, before the bill number

    // ---- buffets: the one buffet composer files every buffet under the
    // main restaurant; empty for outlets that only sell buffets.
    QString buffetWindow;           // "frmBuffetMenu"
};

// The main restaurant.
const Outlet& mainRestaurant();

// Every outlet installed, the main restaurant first. The bakery (frmRestMenuB),
// the bar (frmRestMenuK), fine dining (frmRestMenuR) and the pool bar
// (frmRestMenuS) join as rows here. Fine dining's and the pool bar's order
// forms open the main restaurant's split, which works on the main
// restaurant's order lines: their rows have no split window of their own and
// name "frmRestaurantSplit" as orderSplitWindow (one value to change when they
// get their own). A window name belongs to one row only.
const QVector<Outlet>& outletDescriptions();

}  // namespace hotel::outlets
