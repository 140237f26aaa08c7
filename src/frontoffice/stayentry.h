#pragma once
// The bounds a registration's entries are held to before anything is saved:
// amounts must be plain numbers within what the money columns store exactly
// to the poisa, percentages and counts within their sense, and a stay must
// end on or after its arrival and last at most kMaxStayNights nights. The
// registration form runs these checks before it asks or saves anything; they
// work on the texts as the form shows them.

#include "core/money.h"

#include <QDate>
#include <QString>
#include <optional>

namespace hotel::frontoffice {

// The largest amount accepted: inside the range of the money columns, and
// small enough that both databases keep every poisa of it exactly.
inline constexpr Money kMaxAmount = Money::fromMillionths(999'999'999'999'990'000LL);
// The longest stay, in nights; the room-night and chart writers refuse more.
constexpr int kMaxStayNights = 999;
// The largest count of persons, children or extra beds.
constexpr int kMaxCount = 999;

// The number a numeric entry holds. An empty text and "N/A" (the form's mark
// for a value not given) count as 0; anything but a plain decimal number
// (an optional sign, digits and at most one point; no exponent, no letters) or
// a number outside [lo, hi] or with more than `places` decimals gives no
// number.
std::optional<Money> entryNumber(const QString& text, Money lo, Money hi, int places);

// The refusal of an entry outside its bounds.
QString numberRefusal(const QString& label, Money lo, Money hi);

// The refusal of a stay's dates and nights, or an empty text when they are
// acceptable: the check-out not before the check-in, at most kMaxStayNights
// nights between them, and the nights field a whole number within that range.
QString stayLengthRefusal(const QDate& checkIn, const QDate& checkOut, const QString& nightsText);

}  // namespace hotel::frontoffice
