#pragma once
// The sharing-guest check-in: a further guest of a stay already in house,
// written as one more MasterSub row with its audit row in one transaction.
// Under the stay's lock it reads again that the room holds an in-house stay
// and that the stay's guests have not reached its persons (only the count
// equal to the persons refuses), so two workstations adding the last guest
// cannot both succeed. Nothing is shown
// here; the form turns the result into its messages after the commit.

#include "core/context.h"
#include "core/db.h"
#include "core/rows.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace hotel::arrivals {

struct SharingGuestData {
    Row guest;             // the guest row's Master columns by name (without NewRegNo)
    int roomNo = 0;        // number of txt1(15)
    int persons = 0;       // number of the stay's persons, txt1(16)
    QString guestType;     // Combo2, for the audit row
    QString rcard;         // txt1(29), for the audit row
    QString takaText;      // txt1(22), for the audit row
    // The entry box shows the business date the form gave it (its Cancel),
    // not a guest's entry: the guest is entered on the day the save holds.
    bool enteredToday = false;
};

struct SharingGuestResult {
    enum Kind { Saved, PersonLimit, NoStay };
    Kind kind = Saved;
    int guests = 0;        // in-house guests of the room when refused
    QString guestNo;       // NewRegNo of the guest written
};

// "You can not save the additional guest more then N Person"
QString personLimitText(int guests);

// The in-house guests of a room, one line each: the guest number, three
// spaces, then title, first and last name (an empty part adds nothing).
QStringList guestLines(Database& db, int roomNo);
// The in-house guests of a room, counted as New counts them.
int inHouseGuests(Database& db, int roomNo);
// The columns the guest form loads, in the order it loads them.
const QStringList& guestFormColumns();
// One guest row by guest number (empty when gone).
RecordSet readGuest(Database& db, const QString& guestNo);

// The clerk's context names the clerk on the audit row.
SharingGuestResult saveSharingGuest(Database& db, const ClerkContext& clerk, const SharingGuestData& d);

// Runs inside the save after the guests were counted; tests let a second
// workstation add a guest here.
std::function<void()>& afterGuestsCountedHook();

}  // namespace hotel::arrivals
