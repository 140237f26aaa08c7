#pragma once
// The check-out of a stay and the hold check-out, without a window. The
// service entry form's check-out tab gathers the room, asks its questions and
// calls one of these; each opens, tests and commits its own transaction and
// shows nothing. The form shows the result once the transaction has ended and
// then hands the closed folio to the final-bill window.
//
// Inside the transaction the room row is held first (so a posting or a second
// check-out of the same room on another workstation waits), the stay is read
// again and the one folio balance is taken again: a line posted between the
// form's look and the save is counted. A check-out closes nothing unless that
// balance is exactly zero; the hold closes the folio whatever it owes and
// carries what it owes to the house account.
//
// Logic only: no window, no message.

#include "core/context.h"
#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

namespace hotel::folio {

// Settings (tblSetting) of the check-out tab: the two access words, kept as
// salted hashes, and the guest name the house-account folio's lines carry.
inline constexpr const char* kCheckOutCode = "CheckOutCode";
inline constexpr const char* kGroupCheckOutCode = "GroupCheckOutCode";
inline constexpr const char* kHouseAccountGuestName = "HouseAccountGuestName";

// The house account: the folio of room 2000 that held bills are carried to.
inline constexpr int kHouseAccountRoom = 2000;
inline QString houseAccountBill() { return QStringLiteral("000000000001"); }

enum class CheckOutAccess { None, CheckOut, GroupCheckOut };
// The mode an access word typed into Text29 opens (compared upper-cased).
CheckOutAccess checkOutAccess(Database& db, const QString& typed);
// The words a mode is named by, on the tab and in the check-out's audit row
// (never the access word that opened it): "Check Out", "Group Check Out".
QString checkOutModeName(CheckOutAccess mode);

struct CheckOutResult {
    enum Kind {
        CheckedOut,
        Held,
        NoStay,          // the room has no in-house stay (any more)
        NoLines,         // the folio has no open line: nothing to check out against
        Owing,           // the balance is not zero: settle it on the posting tab first
        PendingOutlet,   // an outlet bill of the room is not settled
        NothingToHold,   // hold: the folio owes nothing (0) or is in credit; `balance` says which
    };
    Kind kind = NoStay;
    int room = 0;
    QString rcard;       // the card checked out or held: the final bill's folio
    Money balance;       // Owing: what the folio leaves (negative: owed to the guest)
    Money held;          // Held: the amount carried to the house account
    QString outlet;      // PendingOutlet: which outlet
};

// The check-out of the room's stay: folio balance exactly zero, at least one
// open line, no unsettled outlet bill of the business date. Its audit row is
// the mode's name with "<mode> Room No. : <room>".
CheckOutResult checkOutRoom(Database& db, const ClerkContext& clerk, int room,
                            CheckOutAccess mode = CheckOutAccess::CheckOut);
// The same check-out of one room of a group from the group check-out window,
// its balance nought to the whole Taka; its audit row is "Room Checkout",
// naming the room and the card.
CheckOutResult checkOutGroupRoom(Database& db, const ClerkContext& clerk, int room);

// The hold check-out: the same release without the zero-balance test; the
// balance goes onto the house account as one open line and one Hold row names
// the bill. Only a folio that still owes something is held: a held bill is
// cleared by receiving what it owes, so a balance of 0 or below at the poisa
// (settled, or owed to the guest) is refused as NothingToHold, and the
// cashier checks the guest out or refunds first.
CheckOutResult holdRoomBill(Database& db, const ClerkContext& clerk, int room);

// The message of a NothingToHold refusal: to the check-out for a settled
// folio, to the refund for one in credit.
QString nothingToHoldMessage(Money balance, int room);

// The check-out of a room group's master room (the service entry form's
// master check-out, after the new-master picker): the same test and release
// as checkOutRoom; with a new master room the group moves to it first (its own
// sub row released, the other sub rows' rent and their stays' rent set when a
// new rent is given, GroupMaster pointed at it), so the leaving master no
// longer closes the group. Its audit row "Group Out" follows the check-out's.
struct MasterRoomMove {
    int newMaster = 0;              // txtNewMasterRoom when "Transfer to Master Room" is ticked; 0: none
    std::optional<Money> newRent;   // txtNewRRentSet when "Set Room Rent" is ticked too
};
CheckOutResult checkOutMasterRoom(Database& db, const ClerkContext& clerk, int room, const MasterRoomMove& move);

// The group check-out: every in-house stay of the group number, in one
// transaction. The rooms are held in ascending order, and the balance of the
// very rooms it is about to close is summed inside it; rounded to the whole
// Taka it must be 0 (a group owing 0.40 passes). Each stay is released as a
// single check-out releases it (check-out log, group rows), its audit row
// "Group Room Checkout". Departed stays keep their group number.
struct GroupCheckOutResult {
    enum Kind { CheckedOut, Owing, NoRooms };
    Kind kind = NoRooms;
    Money balance;        // the group's total, exact
    QVector<int> rooms;   // checked out, ascending
};
GroupCheckOutResult checkOutGroup(Database& db, const ClerkContext& clerk, qint64 groupNo);

// Runs after the stay and balance have been read inside the transaction,
// before anything is written: tests use it to post on another connection.
std::function<void()>& afterCheckOutReadHook();

// How the check-out tab turns an Owing result into its question: the settle
// direction and side, the message, and the amount for the posting tab.
struct SettleDirection {
    QString direction;   // "PeskDebit" or "PeskCredit"
    QString side;        // "Debit" or "Credit"
    QString message;     // "Your payment not recived to room no: 101" ...
    Money amount;        // the balance as a positive number
};
SettleDirection settleDirection(Money balance, int room);

}  // namespace hotel::folio
