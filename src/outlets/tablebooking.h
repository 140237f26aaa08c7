#pragma once
// Table bookings with an advance: the booking form's list, its save with the
// advance's city-ledger rows, the update, refund and cancel, the charge-to
// lists, and the advance picker's list and pick for the order window.
//
// The save is one transaction: the booking number is drawn inside it on the
// safe numbering (the number New showed is only a preview), the charge-to
// account is looked up under it and an unknown one refuses the whole save,
// and the booking row and its ledger rows (through the one posting service,
// marked as a table advance of the outlet) are kept or lost together. The
// update, refund and cancel change one row each and say when no booking has
// the number. The picker's pick reads the advance again and hands it over
// only while it is still open.
//
// Logic only: no window, no prompt.

#include "outlet.h"
#include "core/context.h"
#include "core/db.h"
#include "core/money.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace hotel::outlets {

// ---- the booking form

// "000042"
QString bookingNumberText(qint64 id);

// The list lines of the bookings neither cancelled nor closed:
// "000042  01-Mar-2024  T-4"; "000000   The list is empty" when none.
QStringList bookingListLines(Database& db, const Outlet& o);

// The number New shows: the largest plus one (1 on an empty table).
qint64 nextBookingPreview(Database& db, const Outlet& o);

// The charge-to accounts offered for a pay mode, by name ("Cash": none).
QStringList bookingChargeToNames(Database& db, const QString& payMode);

struct Booking {
    QDate bookingDate;       // dtpBookingDate
    QDate today;             // dtpToday: the ledger rows' date when the clerk changed it; else the save's
    QString table;           // txtTableNo
    QString time;            // txtTime
    QString guestName;       // txtGuestName
    QString company;         // txtCompany
    QString advanceText;     // txtAdvancePayment as typed
    QString status;          // BookingStatus
    QString remarks;         // txtRemarks
    QString payMode;         // cboPay
    QString chargeTo;        // cbocharge
};

// The first empty entry, with its message and the control that gets the
// focus; none: every entry is there.
struct BookingEntryRefusal {
    QString message, focus;
};
std::optional<BookingEntryRefusal> checkBookingEntries(const Booking& b);

// The advance as a number, read whole as every money box is: thousands
// separators allowed ("1,500" is 1500), 0 to the most an amount is typed up
// to, in whole poisa; an empty or blank text is 0. None for a text that is
// no such amount ("15OO", "1500.755", "abc", "-5"): the save refuses it,
// never taking its leading digits.
std::optional<Money> bookingAdvance(const QString& text);
// What the advance box takes, as its refusal names it.
NumberRange bookingAdvanceRange();
// The advance in words for the save: "One Thousand Five Hundred Taka Only".
QString bookingWords(Money advance);

struct BookingResult {
    // NotAnAdvance: the advance is no amount of bookingAdvanceRange().
    enum Kind { Saved, UnknownAccount, Missing, HasAdvance, Done, NotAnAdvance };
    Kind kind = Saved;
    qint64 id = 0;
};

// Pay modes that post the advance to the city ledger.
bool bookingPostsToLedger(const QString& payMode);

BookingResult saveBooking(Database& db, const Outlet& o, const Booking& b, const ClerkContext& clerk);
// Writes the fields over booking `id` (pay mode, charge-to and ledger rows stay).
BookingResult updateBooking(Database& db, const Outlet& o, qint64 id, const Booking& b);
BookingResult refundBooking(Database& db, const Outlet& o, qint64 id, const ClerkContext& clerk);
// Refused (HasAdvance) while the advance was not refunded.
BookingResult cancelBooking(Database& db, const Outlet& o, qint64 id, const ClerkContext& clerk);
// Whether the cancel would be refused, asked before its question.
bool bookingHasAdvance(Database& db, const Outlet& o, qint64 id);

// The stored booking, for the form to show; nullopt when none has the number.
struct StoredBooking {
    QDate bookingDate;
    QString table, time, guestName, company, advance, menu, remarks, status;
};
std::optional<StoredBooking> storedBooking(Database& db, const Outlet& o, qint64 id);

// The advance voucher of a number (any state; none: an empty voucher).
report::ReportRequest bookingVoucher(const Outlet& o, qint64 id);

// Runs inside the save after the booking row; tests make the save fail there.
std::function<void()>& afterBookingRowHook();

// ---- the advance picker

// The open advances booked for the day: "000012  30-Mar-2024  T-4";
// "000000List is empty" when none.
QStringList openAdvanceLines(Database& db, const Outlet& o, const QDate& day);

struct PickedAdvance {
    qint64 id = 0;
    Money amount;
};
// The advance of a list line, read again: handed over only while it exists
// and is neither closed, cancelled nor refunded.
std::optional<PickedAdvance> pickAdvance(Database& db, const Outlet& o, const QString& line);

// ---- the advance report

enum class AdvanceReportKind { All, Balance, Refund };
// The advances taken in a range (both ends included), of the outlet that has
// an advance report; nullopt for one that has none.
std::optional<report::ReportRequest> advanceReport(const Outlet& o, AdvanceReportKind kind, const QDate& from,
                                                   const QDate& to);

}  // namespace hotel::outlets
