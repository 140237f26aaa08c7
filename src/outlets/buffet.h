#pragma once
// Buffet and package menus: a header (tblBuffetMain), one line per catalogue
// item (tblBuffetSub) and a catalogue row of its own (Menu, repid = the
// buffet's id), so that an order form takes a buffet by its id like any item.
// The composition being worked on lives in the window (a Buffet value); every
// change that stores it writes the header, the lines and the catalogue price
// together, recomputed from the lines, in one transaction.
//
// Logic only: no window, no prompt.

#include "outlet.h"
#include "core/db.h"
#include "core/money.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace hotel::outlets {

struct BuffetLine {
    QString code;       // ItemCode: a catalogue id, never a buffet's
    QString name;       // ItemName
    Money quantity;     // portions in one buffet
    Money unitPrice;    // the item's price as picked
    Money total;        // quantity x unit price, or the total typed instead
};

struct BuffetTotals {
    Money unitPrice;    // fldTotalCost: one portion of each item
    Money menuPrice;    // fldMenuPrice: the sum of the line totals, the catalogue price
    Money discount;     // fldDiscount: unitPrice x percent / 100, to the poisa
};
BuffetTotals buffetTotals(const QVector<BuffetLine>& lines, Money discountPercent);
// A line's total as the window proposes it: quantity x unit price, to the poisa.
Money buffetLineTotal(Money quantity, Money unitPrice);

inline const QString kBuffetMenu = QStringLiteral("Buffet Menu");
inline const QString kPackageMenu = QStringLiteral("Package Menu");

struct Buffet {
    QString id;                         // fldBufId: "ZA" and three digits
    QString name;                       // fldBufName
    QString serviceType = kBuffetMenu;  // Menu.serType: buffet or package
    Money discountPercent;              // fldDisPercent
    QVector<BuffetLine> lines;
    BuffetTotals stored;                // the header's sums as loaded (a store works them from the lines)
};

// The id New proposes: after the largest buffet id (and any drawn since),
// "ZA001" first, ZA009 followed by ZA010, ZA099 by ZA100. Save draws the id it
// stores from the safe numbering.
QString proposedBuffetId(Database& db);

struct BuffetResult {
    enum Kind {
        Done,
        NoName,     // "Munu name is empty ...!!!"
        EmptyGrid,  // "Empty grid, please make one menu then save"
        NoBuffet,   // no buffet on the form (or no line chosen)
        Vanished,   // the buffet (or its line) was deleted meanwhile
        Full,       // every id up to ZA999 is used
    };
    Kind kind = Done;
    QString id;     // Save: the id stored
};

// Save: a new buffet under the next free id; its catalogue row is filed under
// the outlet with the outlet's default kitchen ("Bangladeshi") and the food
// type "FOOD".
BuffetResult saveBuffet(Database& db, const Outlet& o, const Buffet& b);
// Update All: the stored buffet replaced by the form's (name, option,
// percent, lines) and its catalogue row's name, price and service type.
BuffetResult updateBuffet(Database& db, const Buffet& b);
// Quantity Edit, and the merge of an item entered again in modify mode: one
// stored line's quantity and total, with the header and catalogue price
// recomputed from the stored lines.
BuffetResult editBuffetLine(Database& db, const QString& id, const QString& code, Money quantity, Money total);
// Item Delete: one stored line, with the header and price recomputed.
BuffetResult deleteBuffetLine(Database& db, const QString& id, const QString& code);
// Menu Delete: the header, the lines and the catalogue row. Bills that carry
// the buffet keep their own copies. Vanished when no buffet has the id.
BuffetResult deleteBuffet(Database& db, const QString& id);

// The stored buffet with its lines and the option of its catalogue row.
std::optional<Buffet> loadBuffet(Database& db, const QString& id);

// The buffet list: "id  name" in name order; the search: the buffets whose id
// ("Item Code") or name ("Item Name") begins with the text in any letter
// case (blanks at both ends removed; empty: all).
QStringList buffetList(Database& db);
QStringList searchBuffets(Database& db, const QString& parameter, const QString& text);

// The item picker: the names of vwMenuAll's food and beverage items that are
// not buffets, in name order; and the item of a picked name.
QStringList buffetItemNames(Database& db);
struct PickedItem {
    QString code;
    Money price;
};
std::optional<PickedItem> buffetItemByName(Database& db, const QString& name);

}  // namespace hotel::outlets
