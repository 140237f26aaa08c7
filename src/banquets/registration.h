#pragma once
// Registered functions (tblfun_mst_mst) and the carry-over into their item
// table (tblfun_dtl_dtl). Registering a reservation checks first that it is
// still an open booking (ar 0, bCancel "Y") under its lock, then writes the
// registration, marks the booking registered and carries its open items and
// its advances that were not refunded, all in one transaction: a booking is
// never registered twice and a failure leaves nothing half done. The
// carried rows go in with two INSERT ... SELECT statements numbered from one
// block of the item series. An update of a registration carries the
// advances taken for the registration itself.
//
// Logic only: no window, no prompt.

#include "core/context.h"
#include "core/db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace hotel::banquets {

// The registration window's values (the control in the comment).
struct Registration {
    // lblDate: the registration date. A new registration is dated the
    // business date its save holds; an Update writes back the date the
    // window took from the row.
    QDate date;
    // txtfunctiondate and txtbookingdate: a reservation's, as its pick
    // brought them; empty without a reservation, where the window shows the
    // registration's day in both and the save takes the day it holds.
    QDate functionDate;
    QString days;               // txtnoofday
    QString functionType;       // txtfunctiontype
    QString shift;              // txtfunctionshift
    QString shiftCount;         // txtshiftcount
    qint64 bookingNo = 0;       // txtbookingno: 0 for a function without reservation
    QDate bookingDate;          // txtbookingdate, as above
    QString persons;            // txtperson
    QString host;               // txthostname
    QString companyCode;        // txtcomcode
    QString companyName;        // txtCompany
    QString companyAddress;     // txtcomaddr, trimmed when stored
    QString contactNo;          // txtcomcontno
    QString contactPerson;      // txtcomcontper
    QString time;               // lbltime
    QString hallCode;           // the window's hall code
};

struct RegistrationResult {
    enum Kind {
        Saved,          // "Record has been saved successfully"
        Updated,        // "Records Updated successfully"
        NegativeDays,   // "No of day should be positive"
        BadPersons,     // "Person no should be numeric"
        NoPerson,       // "At least one person should be served"
        BookingTaken,   // the reservation is no longer an open booking
        NotFound,       // Update: no open registration of that number
    };
    Kind kind = Saved;
    qint64 functionNo = 0;
    int itemRows = 0, paymentRows = 0;  // rows carried
};

RegistrationResult registerFunction(Database& db, const Registration& r, const ClerkContext& ctx);
RegistrationResult updateRegistration(Database& db, qint64 functionNo, const Registration& r,
                                      const ClerkContext& ctx);

// Inside the caller's transaction, with the function held: the advances
// taken on the registration itself that are not yet in its rows go in as
// PAYMENT rows and are marked carried. The Update carries them under the
// window's hall code; the bill print (nullopt) under the function's own.
// Returns the rows carried.
int carryRegistrationAdvances(Database& db, qint64 functionNo, const std::optional<QString>& hallCode,
                              const ClerkContext& ctx);

// Open registrations whose first day is the day given or later.
QStringList openRegistrations(Database& db, const QDate& from);
// An open registration ([close] 0) by number, columns by name.
std::optional<RecordSet> openRegistration(Database& db, qint64 functionNo);
// The number the next registration would draw, to show before the save.
qint64 proposedFunctionNo(Database& db);

// Today's list: the open bookings of the day, one line each
// ("<no>  <bookby>  <comname>").
QStringList todaysBookings(Database& db, const QDate& day);
// The booking a pick copies, read again: only while it is still open.
std::optional<RecordSet> bookingToRegister(Database& db, qint64 bookingNo);

// Runs inside the registration save after its row is written; tests make a
// later statement fail there to see nothing stays.
std::function<void()>& afterRegistrationRowHook();

}  // namespace hotel::banquets
