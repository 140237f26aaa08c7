#pragma once
// The past-guest search: the guests of MasterSub found by a field and the
// first characters typed (or a date), one guest shown in detail with the
// gross rent of its stay, and the guest copied into a new registration, a new
// booking or a new profile (maps as in handover.h; nothing is written).
//
// Logic only: no window, no prompt.

#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace hotel::frontoffice {

// The "Search By" choices, in list order: "Registration No.", "Last Name",
// "First Name", "Mobile No.", "Passport No.", "Company Name", "Nationality",
// "Arrival Date", "Departure Date", "Occupation".
const QStringList& pastGuestFields();

struct PastGuestSearch {
    enum Kind {
        Found,
        NoField,   // no search field chosen (or not one of the list)
        BadDate,   // a date field with a keyword that is not a date "MM/dd/yyyy"
    };
    Kind kind = Found;
    QStringList lines;  // the result rows, as List2 shows them (may be empty)
};

// The guests whose column begins with the keyword as typed (letter case
// aside), or whose date equals it for the two date fields. One statement.
PastGuestSearch searchPastGuests(Database& db, const QString& field, const QString& keyword);
// The company picker's search: the guests whose company begins with the
// picker's text (blanks at both ends removed).
QStringList searchPastGuestsByCompany(Database& db, const QString& company);

// One result row: the guest number, two blanks, first name, last name, room
// and arrival date ("MM/dd/yyyy"), one blank between each; its first twelve
// characters are the guest number. A room or date the row does not hold is
// an empty part.
QString pastGuestLine(const QString& newRegNo, const QString& firstName, const QString& lastName,
                      const QString& room, const QDate& arrival);

// Gross rent: the rent plus 15 %, that plus 15 % again, to the whole Taka
// (halves to the even neighbour): 1000 gives 1322, 1200 gives 1587. The two
// 15 % are this window's own, not the rates of srt2.
Money grossRent(Money taka);

struct PastGuestDetail {
    QString rcard, guestName, passport, nationality, company, address, occupation;
    QString arrival, departure;  // "dd-MMM-yyyy"
    QString room, rent, grossRent, mobile, email, remarks;
};
// The guest of a result row (its first twelve characters), or nothing.
std::optional<PastGuestDetail> readPastGuest(Database& db, const QString& newRegNo);

// "Add To Registration": the guest's particulars into the registration the
// opener prepared, its entry controls enabled, the focus on the nights.
QVariantMap registrationFromPastGuest(Database& db, const QString& newRegNo);

// "Add To Reservation": a booking for one night from `today` (the
// workstation's date), the guest's rent and discount in US dollars at
// `dollarRate` (2 decimals; left empty when the rate is 0), the next
// reservation number with its first room.
QVariantMap reservationFromPastGuest(Database& db, const QString& newRegNo, Money dollarRate, const QDate& today);
// The reservation number a new booking would take: the largest plus one, 8
// digits ("00000001" on an empty reseSub).
QString nextReservationNumber(Database& db);

// "Add To Profile": a new profile on the profile window's page, filled from
// the guest, the focus on the sex.
QVariantMap profileFromPastGuest(Database& db, const QString& newRegNo);

}  // namespace hotel::frontoffice
