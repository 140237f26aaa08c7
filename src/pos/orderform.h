#pragma once
// The order window's part of a counter desk's description (pos::Desk's
// optional orderForm, read through pos::required()).
//
//   const pos::OrderForm& f = pos::required(laundry::laundryDesk().orderForm);
//   f.entryFields           // {"Room No.", "txtTableNo"}, ...
//   f.focusColour           // light blue: 192, 192, 255
//
// Logic only.

#include <QString>
#include <QStringList>
#include <QVector>

namespace hotel::pos {

// What the order window of a desk without a kitchen (the laundry, the SPA,
// the gift shop) shows, and the steps in which those desks' windows differ:
// the part of the desk's description that its order window reads. A desk
// with a kitchen (the outlets) has none: its order window is its own.
// One window serves the three (pos/windows/deskorderwindow.h); it reads here
// what it shows, its controls named as the program names them, and never
// the desk's name. A desk's own controls are made by its window; they are
// placed and wired from these lists by name.
struct OrderForm {
    static constexpr const char* partName = "orderForm";
    // ---- the two pages
    struct Field {
        const char* caption;        // its label: "Room No."
        const char* control;        // "txtTableNo"
    };
    // A control (or a plain label) placed in its page's grid of six columns,
    // below the fields.
    struct Placed {
        const char* control;        // by name; empty: a label showing `label`
        int column = 0;
        int span = 1;
        bool endsRow = false;       // the next one starts a new row
        const char* label = "";
    };
    QString heading;                // the heading label above both pages' fields; empty: none
    QVector<Field> entryFields;     // the order page's fields, three a row, in Tab order
    QVector<Placed> entryBelow;     // what stands between them and the menu list and grid
    QStringList entryButtons;       // the order page's button row
    QVector<Field> billFields;      // the bill page's fields
    QVector<Placed> billBelow;      // what stands under them (the charge-to row, its frames, the grid)
    QStringList billButtons;        // the bill page's button row
    // ---- the boxes' entry rules
    // The background an order box takes while it has the focus (it turns
    // back to the window's colour when left).
    struct Colour {
        int red = 192, green = 192, blue = 192;
        friend bool operator==(const Colour&, const Colour&) = default;
    };
    Colour focusColour;
    QStringList focusTinted;        // the boxes that take it
    // Of those, the boxes that keep it when left until the window accepts
    // what they hold (the staff id found): left empty or refused, they stay
    // marked.
    QStringList tintKeptUntilAccepted;
    struct Move {
        const char* from;
        const char* to;
    };
    QVector<Move> enterMoves;       // Enter in `from` moves the focus to `to`
    // Tab and Shift+Tab in `from` move the focus to `to` as well (a click
    // elsewhere keeps the control clicked).
    QVector<Move> tabMoves;
    QStringList enterActsAsTab;     // Enter moves on as Tab does
    // A line box (or list) that must not be empty before a line is saved,
    // checked in order: the message told when it is (empty: the save just
    // waits) and the control that takes the focus then (empty: none).
    struct Required {
        const char* control;
        const char* message = "";
        const char* focus = "";
    };
    QVector<Required> lineRequired;
    // The bill page's typed boxes besides the service charge and VAT, by
    // their kind: percentages from 0 to 100, and amounts of 0 or more in
    // whole poisa; each with the name its refusal gives it.
    struct Typed {
        const char* control;
        const char* name;
    };
    QVector<Typed> percentBoxes, amountBoxes;
    // Whether the percentage boxes (the service charge, the VAT and
    // percentBoxes) take a percentage typed with its sign after it ("12.5 %"
    // and "12.5%" are 12.5), as the desk's form reads them.
    bool percentsTakeSign = false;
    // ---- captions and texts
    QStringList pendingCaptions;    // msgBillPending's columns: "Room", "Amount"
    int pendingRows = 99;           // its least row count
    QStringList gridCaptions;       // the open-line grids' columns, the line's id last
    QStringList newEntryCaptions;   // New Entry's row of zeros; empty: gridCaptions
    QStringList editCaptions;       // the same grids' columns after an item edit; empty: gridCaptions
    QStringList cancelCaptions;     // ... and after an item cancel; empty: gridCaptions
    QString chargeToCaption;        // Label3: "Charge To "
    QString totalPriceName = QStringLiteral("txtTotalPrice");  // the bill's total box, by its control name
    QString lineBreak = QStringLiteral("\n");                  // within a message
    QString alreadyReceived;        // a settlement of a bill no longer open
    QString billChanged;            // a settlement of a bill changed since it was priced
    QString printedLineEdited;      // an edit stored on a line of a printed bill: it is processed again
    QString okFailed;               // what a failed Ok is told as (empty: the common words)
    QString unknownItem;            // a line's item the catalogue does not have (the menu list takes the focus)
    // The controls Bill Receive's refusals focus, by name: a bill changed
    // since it was priced, and a multi payment's cash, company and card
    // parts (empty: none, nothing is told of that part).
    struct SettlementFocus {
        const char* changed = "";
        const char* cash = "";
        const char* company = "";
        const char* card = "";
    };
    SettlementFocus settlementFocus;
    // The form's load where the desk's rates table holds no row.
    QString ratesUnset = QStringLiteral("The service charge and VAT rates are not set: the bills take 0 %.");
    // ---- the steps in which the desks differ
    // A typed charge-to room is read whole ("12abc" refused, naming the
    // box), not by its first four characters.
    bool wholeNumbers = false;
    // The whole net received: the charge-to offers the rooms in house (else
    // the pay mode opens and takes the focus).
    bool fullAmountOffersRoom = true;
    bool payEnterTakesMode = false;     // Enter in the pay mode runs the mode's own turn too
    bool keepGuestOfNoStay = false;     // a charge-to room with no guests leaves the label as it was
    bool refusedChargeToFocused = true; // a refused charge-to takes the focus back
    bool chargeEnterEnablesSave = true; // Enter in a filled charge-to enables Bill Receive as it moves there
    // The short room list (pos::chargeRooms) keeps an in-house room whose
    // type is unset: it is no "PREMIUM ROOM-E" (false: the list's type test
    // leaves it out, as the laundry's statement does).
    bool untypedRoomCharged = false;
    // Ok writes the bill's rows on the business date (the gift shop's prices
    // the bill): a day closed meanwhile is said before any other refusal.
    // An Ok that stores the discounts alone meets no day.
    bool okHoldsTheDay = false;
    // The menu list's entries end with the item code in this many characters;
    // a pick puts 1 in the quantity when `pickTakesOne`.
    int listCodeWidth = 5;
    bool pickTakesOne = false;
    bool listEnterPicks = true;         // Enter in the menu list picks too (not only a double click)
    bool ordersCancel = true;           // Order Cancel takes a whole bill off (else the button does nothing)
    bool requiredTrimmed = false;       // a line box of blanks counts as empty
    bool pickedLineToEdit = true;       // leaving the order number with a line picked moves to Item Edit
    bool cancelWithinBill = false;      // a line is taken off only as a line of the order page's bill
    QString gridColumns;                // the open lines' columns the order book selects
    bool linesTableInCapitals = false;  // the table put in capitals first
    bool cancelNeedsPick = true;        // Item Cancel without a picked line does nothing (else the desk says why)
    bool editEnablesGrid = false;       // an edit stored gives the grid back
    bool changeRefreshesPending = true; // an edit or cancel reads the pending bills again
    bool recallInCapitals = false;      // the bill page's typed table is put in capitals first
    bool recallShowsOpenLines = true;   // a recalled bill's grids show its table's open lines (else the recall's own)
    bool wrongTableFocused = true;      // a table without an open bill keeps the focus
};

// The open-line grids' headings of the laundry's and the gift shop's order
// windows, which are the same: the grids' own, New Entry's row of zeros'
// and those after an item edit or cancel (the cancel's "SL No" against the
// edit's "Sl No").
void roomLineCaptions(OrderForm& f);

// The line boxes the SPA's and the gift shop's order windows both require,
// after their own, before a line is saved: the item's name, the quantity,
// rate and total, and the order number, each with its message.
QVector<OrderForm::Required> itemBoxesRequired();

}  // namespace hotel::pos
