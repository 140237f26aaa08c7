#pragma once
// The booking saves of the reservation form: the first save of a booking (one
// room or several at once), a further room added to it, the update and the
// upgrade of one room, the cancellation of one room or of the whole booking,
// and the refund of an advance. Each takes the connection, the clerk's context
// (the user, shift and business date it books under) and plain values,
// runs in one transaction of its own (run again when the database chose it as
// a deadlock victim), and returns what came of it; it shows nothing, so the
// form shows refusals and questions only after the transaction has ended.
//
// Every save that puts a room on nights takes the room's lock first and then
// tests the nights against the room's other bookings and its stays, so two
// workstations cannot book one room for overlapping nights. Locks are taken
// rooms first (ascending), then the booking's rows, then the number series.

#include "core/context.h"
#include "core/db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>

namespace hotel::reservations {

// What the form holds for one reserved room, as the clerk typed it; the
// control each value comes from is named beside it.
struct Booking {
    QString title;            // cboTitle
    QString firstName;        // txtFName
    QString lastName;         // txtLName
    QString grade;            // cboGrade
    QString nationality;      // cboNational
    QString passport;         // txtPassport
    QString company;          // txtCompany
    QString caller;           // txtCaller
    QString email;            // txtAddress
    QString phone;            // txtPhone
    QString billing;          // cboBilling: GUEST or COMPANY
    QString payMethod;        // cboPayMethod
    QString roomType;         // cboRType
    QString room;             // txtRoomNo
    QString rooms;            // txtNoOfRoom
    QString adults;           // txtAdult
    QString children;         // txtChild
    QString infants;          // txtInfant
    QDate arrival;            // DTPicker1
    QTime arrivalTime;        // dtpArrivalTime
    QString nights;           // txtNo_Night
    QDate departure;          // txtDep_date
    QTime departureTime;      // dtpDepartureTime
    QString pickup;           // cboPickup
    QString arrivalFlight;    // txtFlt
    QString drop;             // cboDrop
    QString departureFlight;  // txtfltETD
    QString rate;             // txtRate: US$ per night after the discount
    QString rackRate;         // tag of txtRate
    QString discountPct;      // txtEtd
    QString discountAmount;   // txtDiscountTk
    QString service;          // txtService: %
    QString vat;              // txtVAT: %
    QString businessSource;   // cboRefrenceBy
    QString chargeCode;       // txtChargeCode
    QString inclusions;       // txtInclusion
    QString smoking;          // cboSmoking
    QString remarks;          // txtRemarks
    QString catalogId;        // the form's CompanyCatalogId
};

struct BookingResult {
    enum Kind {
        Saved,
        NoRooms,        // fewer than one room to book: nothing to store
        NotNumeric,     // a rate or room that is no number, a service or VAT that is no percentage,
                        // nights below 0 or above kMaxBookingNights
        TooManyRooms,   // a booking holds at most 99 rooms (two-digit counter)
        Clash,          // the room is booked or occupied for some of the nights
        NotValid,       // the room is checked in, cancelled or not stored
        AdvanceOpen,    // an advance still open blocks the cancellation
        NoAdvance,      // the advance is refunded already or not there
        NoSuchRoom,     // the room (`room`) is not in the room master
    };
    Kind kind = Saved;
    qint64 regno = 0;       // the booking's number
    QString regnoText;      // as eight digits
    QStringList keys;       // the room keys written, in order
    int room = 0;           // the clashing room, or the one the room master does not hold
    QString refusal;        // NotNumeric: the box at fault named (numberRefusal), empty for the dates
    QString lastKey() const { return keys.isEmpty() ? QString() : keys.last(); }
};

// ---- numbers and keys

// The longest booking a room may have, in nights.
constexpr int kMaxBookingNights = 999;

// "00000012" for 12.
QString regnoText(qint64 regno);
// The key of a reserved room: the number text, "-" and a two-digit counter.
QString roomKey(const QString& regnoText, int counter);
// The number "&New" shows: the largest stored plus one. Only a proposal; the
// save draws its number from the safe numbering when it writes.
QString previewRegno(Database& db);

// ---- the room test (also what the vacant-room picker asks)

// True when the room is held for any of the nights from `from` up to the day
// before `to`: by an active, not yet arrived booking of the room under the
// room type (the booking `ownKey` excluded) or by a stay in house. One query.
bool roomClashes(Database& db, int room, const QString& roomType, const QDate& from, const QDate& to,
                 const QString& ownKey = {});

// ---- the saves

// "Save": a new booking under the next number, one row per room (room 0 on
// every row when several are booked), their nights, one audit row per room
// and, for one room, its chart marks.
BookingResult saveBooking(Database& db, const ClerkContext& clerk, const Booking& b);
// "Save" after "&Add More": the booking's next room, numbered after its
// highest stored room counter.
BookingResult addRoom(Database& db, const ClerkContext& clerk, const QString& regnoText, const Booking& b);
// "&Update": rewrites the shown room, its nights and its chart marks (the
// marks of the nights stored before the change are blanked first); a
// cancelled room is active again. NotValid for a room checked in or not
// stored.
BookingResult updateRoom(Database& db, const ClerkContext& clerk, const QString& regnoText, const QString& key,
                         const Booking& b);
// "Upgrade": marks the room upgraded; NotValid when no such room is stored.
BookingResult upgradeRoom(Database& db, const QString& regnoText, const QString& key);

// True when the room key has an advance not refunded (and not yet moved to a
// folio at check-in).
bool hasOpenAdvance(Database& db, const QString& key);

// The cancellation: the whole booking (every active room not yet arrived) or
// the shown room only, with the reason typed.
BookingResult cancelBooking(Database& db, const ClerkContext& clerk, const QString& regnoText, const QString& key,
                            bool wholeBooking, const QString& reason);
// Marks one advance of the booking refunded; NoAdvance when the item is
// refunded already, moved to a folio, or an advance of another booking.
BookingResult refundAdvance(Database& db, const ClerkContext& clerk, const QString& regnoText, qint64 itemId);

// The audit rows of the form ("Booking Form"), `count` at once.
void auditBooking(Database& db, const ClerkContext& clerk, const QString& action, const QString& regnoText,
                  int count = 1);

// Runs inside a save right after its room test passed, before anything is
// written. Tests use it to let a second workstation book the same room.
std::function<void()>& afterRoomTestHook();

}  // namespace hotel::reservations
