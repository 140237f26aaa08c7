#pragma once
// The entry rules of the sharing-guest form, on plain values so that tests
// drive them without a window: the entry check Check In and Update run
// first, the length limits of three lists, the nights between the stay's
// dates and the rate look-up of Enter in the US$ rack-rate box.

#include "core/money.h"

#include <QDate>
#include <QString>
#include <optional>

namespace hotel::arrivals {

// ---- the entry check (nationality, guest type, room)
struct EntryRefusal {
    enum Field { Nationality, GuestType, Room };
    Field field;
    QString text;
};
// No nationality is an empty country or "N/A". The room is read whole: empty
// or 0 is "Please Chose The Room...", a text
// that is no room number from 1 to kLargestRoom is refused naming "Room No".
inline constexpr int kLargestRoom = 32767;  // the room master's 16-bit numbers
std::optional<EntryRefusal> checkGuestEntry(const QString& nationality, const QString& guestType,
                                            const QString& roomText);

// ---- typing
// An apostrophe in a box empties it with this message.
QString apostropheText();
bool refusesApostrophe(const QString& text);
// The room comes with the stay: two characters typed into the room box are
// refused ("Don't try to write Room No," ...).
bool roomTyped(const QString& roomText);
QString roomTypedText();

// ---- lengths: the message of a list whose text is too long, none when it fits
enum class LengthLimited { Company, Source, Mobile };
std::optional<QString> lengthRefusal(LengthLimited list, const QString& text);

// ---- nights
// The nights from check-in to check-out; none when the check-out comes first
// (a stay of negative nights is refused with nightsText()).
std::optional<int> nightsBetween(const QDate& checkIn, const QDate& checkOut);
QString nightsText();  // "Guest Must Have No. Of Night"

// ---- the rate look-up of Enter in the US$ box (prcFillRoomRate)
struct RoomRateFill {
    QString discountPct;   // txt1(21)
    QString discountTaka;  // txt1(23)
    QString taka;          // txt1(22) and txtBtaka
};
// rateText: the text of txt1(19); drate: the room's US$ rack rate; dollarRate:
// Taka per US$. A rack rate of 0 gives no discount percentage to divide by.
RoomRateFill fillRoomRate(const QString& rateText, Money drate, Money dollarRate);

}  // namespace hotel::arrivals
