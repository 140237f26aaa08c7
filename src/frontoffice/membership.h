#pragma once
// Membership types: one tblMembershipInfo row per type with a member discount
// for each of six points of sale. The membership window gathers its boxes
// into a MembershipEntry and calls these; each save checks its values, then
// writes in one transaction, and says what happened. The points of sale read
// the discounts by position (columns 3 to 8) of the row whose MemType is the
// member's profile type.
//
// Logic only: no window, no prompt.

#include "core/db.h"
#include "core/money.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace hotel::frontoffice {

// The fixed type list of the window ("Gold", "Silver", "Platinum", "Tavrel
// Fitness Center"); the profile window offers the same names after "N/A".
const QStringList& membershipTypes();

// The six discount columns in stored order with the window's labels: which
// point of sale each serves. An outlet's description names its column.
struct DiscountColumn {
    QString column;  // "Dis1" .. "Dis6"
    QString label;   // the label beside txtDis1 .. txtDis6
};
const std::array<DiscountColumn, 6>& discountColumns();

// The auto code that follows the largest stored one: "MM" and four digits,
// "MM0001" on an empty table, MM0009 followed by MM0010. Read only: the code
// a save stores is drawn inside the save.
QString proposedMembershipCode(Database& db);

struct MembershipEntry {
    QString code;                       // txtAutoCode (Update: the row's key)
    QString type;                       // cboMemberShip
    std::array<QString, 6> discounts;   // txtDis1 .. txtDis6 as typed
};

struct MembershipResult {
    enum Kind {
        Saved,
        Updated,
        NoType,        // "Please select a membership type...!!"
        Duplicate,     // another row has the type
        BadDiscount,   // `discount` (0 to 5) is not a number from 0 to 100
        Vanished,      // Update: the row of the code is gone
    };
    Kind kind = Saved;
    int discount = -1;
    QString code;      // Save: the code stored
};

// A discount as stored: a number from 0 to 100 (blanks around it allowed, at
// most four decimals), or nothing.
std::optional<Money> parseDiscount(const QString& text);

// Save: a new row with the next code from the safe numbering, refused when
// the type already has a row.
MembershipResult saveMembershipType(Database& db, const MembershipEntry& e);
// Update: the row of e.code rewritten, refused when another row has the type.
MembershipResult updateMembershipType(Database& db, const MembershipEntry& e);
// Modify: the row of a code, as typed (no trimming).
std::optional<MembershipEntry> findMembershipType(Database& db, const QString& code);

}  // namespace hotel::frontoffice
