#pragma once
// Function reservations (tblfunmaster): the function sheet's saves. A
// reservation is an open booking while bCancel is "Y" and ar 0; the
// registration sets ar 1, the booking cancel bCancel "N". The booking number
// is drawn at the first save from the safe numbering, so two clerks saving
// at once never share one. Every save is one transaction; refusals come back
// as result kinds, which the window turns into its messages.
//
// Logic only: no window, no prompt.

#include "core/context.h"
#include "core/db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace hotel::banquets {

// Where an advance of tblfunadvance was taken (column fldOrigin).
namespace origin {
inline QString booking() { return QStringLiteral("BOOKING"); }
inline QString function() { return QStringLiteral("FUNCTION"); }
}  // namespace origin

// The sheet's values, by column (the control in the comment).
struct Reservation {
    // bookdate, where the sheet shows a stored booking's date (a copy through
    // the search keeps it); empty for a new booking, which is dated the
    // business date its save holds.
    QDate bookingDate;
    QDate functionDate;       // fundate
    QString functionTime;     // txt(1)
    QString shift;            // cboshift
    QString event;            // cboevent
    QString minPersons, maxPersons, setupFor;  // txt(2), txt(3), txt(4)
    QString functionType;     // txt(5)
    QString bookedBy;         // txt(6)
    QString contactPerson;    // txt(7)
    QString inCharge;         // txt(8)
    QString payMode;          // cboPayMode
    QString functionMode;     // cbofunmode
    QString otherInstructions;  // txt(9)
    int shiftCount = 0;       // Label3
    QString companyCode;      // lblcomcode
    QString companyName;      // cbocomname
    QString companyAddress;   // txt(11), trimmed when stored
    QString companyPhone;     // txt(12)
    QString hotelContact;     // txt(10)
    QString setupInstruction; // txt(13)
    QString notice;           // txt(14)
    QString days;             // txt(15)
    QString endTime;          // txt(17)
    QString hallCode;         // the sheet's hall code; empty stores the first hall's
};

// The end date: the function date plus the days (0 when not a number).
QDate endDate(const QDate& functionDate, const QString& days);

struct ReservationResult {
    enum Kind { Saved, Updated, BadNumber, NotFound, Cancelled, HasAdvance, Refunded, NoAdvance };
    Kind kind = Saved;
    qint64 bookingNo = 0;
    QString field;  // BadNumber: which number ("Min. Person", "No Of Day" ...)
};

// A new reservation under a newly drawn booking number.
ReservationResult saveReservation(Database& db, const Reservation& r, const ClerkContext& ctx);
// The sheet's columns of an unregistered reservation; NotFound when the
// booking is registered or missing.
ReservationResult updateReservation(Database& db, qint64 bookingNo, const Reservation& r, const ClerkContext& ctx);
// Cancels the booking and closes its items; refused while it has an advance
// that is not refunded.
ReservationResult cancelReservation(Database& db, qint64 bookingNo, const ClerkContext& ctx);
// Marks the booking's advances refunded; an advance refunded before keeps
// its refund date and user. No receipt, folio line or ledger row.
ReservationResult refundAdvances(Database& db, qint64 bookingNo, const ClerkContext& ctx);

// The reservation with its columns by name (any state), or nullopt.
std::optional<RecordSet> reservation(Database& db, qint64 bookingNo);
// An unregistered reservation (cancelled ones included), for editing.
std::optional<RecordSet> reservationForEdit(Database& db, qint64 bookingNo);
// The open bookings from a function date on, as the booking list shows them.
QStringList openBookings(Database& db, const QDate& from);
// The number the next save would draw, to show on the sheet.
qint64 proposedBookingNo(Database& db);

}  // namespace hotel::banquets
