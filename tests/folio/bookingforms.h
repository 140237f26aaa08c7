#pragma once
// A room reservation, a function booking and a function registration as
// their forms gather them, with only the days a test chooses to vary.

#include "banquets/registration.h"
#include "banquets/reservation.h"
#include "reservations/booking.h"

#include <QDate>

namespace hotel::test {

// One room of a new booking, from `arrival` to `departure`, at US$ 85.
inline reservations::Booking roomBooking(int room, const QDate& arrival, const QDate& departure)
{
    reservations::Booking b;
    b.title = QStringLiteral("MR.");
    b.firstName = QStringLiteral("JOHN");
    b.lastName = QStringLiteral("SMITH");
    b.nationality = QStringLiteral("UNITED KINGDOM");
    b.company = QStringLiteral("N/A");
    b.billing = QStringLiteral("GUEST");
    b.payMethod = QStringLiteral("CASH");
    b.roomType = QStringLiteral("DELUXE");
    b.room = QString::number(room);
    b.rooms = QStringLiteral("1");
    b.adults = QStringLiteral("1");
    b.children = QStringLiteral("0");
    b.infants = QStringLiteral("0");
    b.arrival = arrival;
    b.nights = QString::number(arrival.daysTo(departure));
    b.departure = departure;
    b.rate = QStringLiteral("85");
    b.rackRate = QStringLiteral("100");
    b.discountPct = QStringLiteral("0");
    b.discountAmount = QStringLiteral("0");
    b.service = QStringLiteral("10");
    b.vat = QStringLiteral("15");
    return b;
}

// A dinner of 100 booked on `bookingDay` (invalid: the save's own day) for
// `functionDay` and `days` more days.
inline banquets::Reservation functionBooking(const QDate& bookingDay, const QDate& functionDay, int days)
{
    banquets::Reservation r;
    r.bookingDate = bookingDay;
    r.functionDate = functionDay;
    r.functionTime = QStringLiteral("18:00:00");
    r.shift = QStringLiteral("DINNER");
    r.event = QStringLiteral("MARRIAGE");
    r.minPersons = r.maxPersons = r.setupFor = QStringLiteral("100");
    r.functionType = r.contactPerson = r.inCharge = r.otherInstructions = QStringLiteral("N/A");
    r.bookedBy = QStringLiteral("MR. RAHMAN");
    r.payMode = QStringLiteral("SELF");
    r.functionMode = QStringLiteral("CONFIRM");
    r.companyName = r.companyAddress = r.companyPhone = r.hotelContact = QStringLiteral("N/A");
    r.setupInstruction = r.notice = QStringLiteral("N/A");
    r.days = QString::number(days);
    r.endTime = QStringLiteral("23:00:00");
    return r;
}

// That dinner registered on `day` without a reservation.
inline banquets::Registration functionRegistration(const QDate& day, const QDate& functionDay, int days)
{
    banquets::Registration r;
    r.date = day;
    r.functionDate = functionDay;
    r.days = QString::number(days);
    r.functionType = QStringLiteral("N/A");
    r.shift = QStringLiteral("DINNER");
    r.shiftCount = QStringLiteral("0");
    r.persons = QStringLiteral("100");
    r.host = QStringLiteral("MR. RAHMAN");
    r.companyName = QStringLiteral("N/A");
    return r;
}

}  // namespace hotel::test
