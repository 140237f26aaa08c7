#pragma once
// The service charge and VAT of a front-office posting, and the number rules
// of the service entry form's boxes. The service charge is amount × rate /
// 100, the VAT (amount + service charge) × rate / 100, both kept exactly as
// computed (333.33 at 10 % and 15 % gives 33.333 and 54.99945); only the
// total the form shows is rounded to the poisa. A tax-inclusive amount is
// split back by 1.265 whatever the rates.

#include "core/money.h"

#include <QString>

#include <optional>

namespace hotel::folio {

// A box of the form read whole (blanks around it, digits grouped by commas:
// "4,500" is 4500, never 4); none for a text that is no number ("12abc",
// "10%", "1e3") or one past the range of an amount: the form then works
// nothing out from it, and refuses it naming the box.
std::optional<Money> boxNumber(const QString& text);
// boxNumber, 0 for none: only for text the form itself wrote.
Money boxMoney(const QString& text);

// A computed amount written back into a box: plain decimal text with the
// places it needs ("54.99945", "100", "0").
QString plainAmount(Money m);

Money serviceCharge(Money amount, Money servicePct);
// VAT on the amount plus the service charge standing in its box.
Money vatOn(Money amount, Money service, Money vatPct);

// The total label: amount, service charge and VAT, rounded half-even to the poisa.
Money displayTotal(Money amount, Money service, Money vat);

// An amount with its service charge and VAT where a bill or a panel shows
// that one figure (a night's rent with its taxes): amount x (100 + S) x
// (100 + V) / 10000, rounded once to `decimals` places, with no rounding in
// between; exact for rates of two places.
Money withServiceAndVat(Money amount, Money servicePct, Money vatPct, int decimals, Rounding mode);

// "Amount Segregation": amount / 1.265, rounded to the poisa (1265 -> 1000,
// 500 -> 395.26).
Money segregate(Money inclusive);

// The amount box when it is left: two decimals and at least two digits
// before the point ("5" -> "05.00", "1234.567" -> "1234.57", "4,500" ->
// "4500.00"); an empty text, one that is no number and one past the range of
// an amount stay as they are.
QString amountBoxText(const QString& text);

}  // namespace hotel::folio
