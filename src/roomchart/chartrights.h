#pragma once
// The rights the room chart reads afresh whenever it needs them: the five
// buttons of the room pop-up follow the user's front-office codes, the
// room-ready link the housekeeping codes.
//
// Logic only.

#include "core/db.h"

#include <QString>

namespace hotel::roomchart {

struct PopupButtons {
    bool reservation = false;    // "1"
    bool registration = false;   // "2"
    bool serviceEntry = false;   // "4", with the two below
    bool guestBill = false;
    bool guestCheckout = false;
    friend bool operator==(const PopupButtons&, const PopupButtons&) = default;
};

// The buttons a front-office code text allows: nothing unless the text read as
// a number is at least 1; then "1", "2" and "4" each add their buttons.
PopupButtons popupButtonsOf(const QString& menuFDesk);

// The buttons of the logged-in user: the row found as the login finds it (the
// user id and the password typed at login against the stored hash). No row, or
// a password changed since, allows none.
PopupButtons readPopupButtons(Database& db, const QString& userId, const QString& typedPassword);

// True when the user's housekeeping codes (Menu_HK) read as a number above 0.
bool hasHousekeepingRight(Database& db, const QString& userId);

}  // namespace hotel::roomchart
