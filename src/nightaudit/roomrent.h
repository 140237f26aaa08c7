#pragma once
// The room rent of a business day: one 'SR001' "Room Rent" line for every
// in-house room not yet charged for the day, and for every active sub room of
// a room group a transfer pair that moves its rent, service charge and VAT
// onto the master room's folio.
//
// Three runs post it: the "Add Room Rent" button of the service entry form
// (its own transaction) and the two day closes (inside theirs). A room counts
// as charged for the day while an open, not voided 'SR001' line of that day
// stands on its folio, whoever posted it; the administrator's close also
// counts a voided one, and the service entry's close does once any room's
// rent of the day stands not voided. Every run first locks the business date (tblDate), so
// two runs at once wait for each other and the second finds the rooms
// charged: no room is charged twice.
//
// The rooms and sub rooms to charge are counted in one query, the block of
// item numbers drawn from the safe numbering (in the count's own statement
// on PostgreSQL), and every line written by one
// INSERT ... SELECT over the stays (the guests' and master rooms' names
// joined, the rent's service charge and VAT rounded in SQL as rentCharges()
// rounds them): the statements and the values sent do not grow with the
// rooms.
//
// Logic only.

#include "core/audit.h"
#include "core/context.h"
#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <functional>
#include <optional>

namespace hotel::nightaudit {

enum class RentRunner {
    Button,             // "Add Room Rent" of the service entry form
    ServiceEntryClose,  // "Day Closing" of the service entry form
    NightAuditClose,    // "Day Close" of the administrator's window
};

// Service charge and VAT of a night's rent: service = rent x service % / 100,
// VAT = (rent + service) x VAT % / 100, each rounded to the poisa, halves to
// the even digit.
struct RentCharges {
    Money service;
    Money vat;
    Money total(Money rent) const { return rent + service + vat; }
};
RentCharges rentCharges(Money rent, Money servicePct, Money vatPct);

// Locks the business date for the rest of the caller's transaction and
// returns it as it stands now (after any close another workstation made).
QDate lockBusinessDate(Database& db);

// The status snapshot of the rooms for the day: the day's tblstatus rows
// replaced by the vacant clean, vacant dirty, out of order and house use
// rooms, and the complimentary ones when asked. Inside the caller's
// transaction; two statements.
void statusSnapshot(Database& db, const QDate& day, bool complimentary);

struct RentPosting {
    int rooms = 0;       // rent lines written
    int transfers = 0;   // transfer pairs written
    // The "Room Rent" audit row, where the caller writes it with its own
    // (RentAudit::WithCaller) and a room was charged.
    std::optional<AuditAction> audit;
};

enum class RentAudit {
    Written,     // the run writes its audit row itself
    WithCaller,  // handed back in RentPosting::audit, for the caller's rows
};

// The rent lines, the group transfers and, when a room was charged, the
// "Room Rent" audit row. Inside the caller's transaction, after
// lockBusinessDate; `dollarRate` is the Taka per US$ the form holds. The
// audit row carries the clerk's user and business date.
RentPosting postRoomRent(Database& db, const ClerkContext& clerk, const QDate& day, RentRunner who, Money dollarRate,
                         RentAudit audit = RentAudit::Written);

struct RentButtonResult {
    enum Kind {
        Posted,           // "Room rent posting is completed successfully..."
        NothingToCharge,  // "Room is empty to charge room rent..."
    };
    Kind kind = NothingToCharge;
    QDate day;
    RentPosting posting;
};

// The button's run after its question was answered Yes: the date locked and
// read, the status snapshot (all five sets), the rent and transfers, one
// transaction (rerun whole when the database picks it as a deadlock victim).
// The rows are dated the day locked; DayClosedError, with nothing written,
// when it is no longer `asked`, the day the question named (none: any day).
RentButtonResult runRoomRent(Database& db, const ClerkContext& clerk, Money dollarRate, const QDate& asked = {});

// Runs inside a rent run right after its rooms were selected. Tests use it
// to let a second workstation act at that moment.
std::function<void()>& afterRentSelectedHook();

// The button's question for the business date the form shows.
QString roomRentQuestion(const QDate& day);

}  // namespace hotel::nightaudit
