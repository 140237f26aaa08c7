#pragma once
// The line boxes of a desk's order window take their kind and bound from
// the desk's description (pos::lineBounds), never from a test of the desk:
// the quantity its places and its bound, a rate or a line's total in whole
// poisa up to its amount bound.
//
//   pos::lineQuantityBox(txtOredrQty, QStringLiteral("Quantity"), desk);
//   pos::lineAmountBox(txtOrderRate, QStringLiteral("Rate"), desk);

#include "desktop/entry.h"
#include "pos/desk.h"

#include <QList>

class QLineEdit;

namespace hotel::pos {

void lineQuantityBox(QLineEdit* box, const QString& name, const Desk& d,
                     entry::WhenEmpty empty = entry::WhenEmpty::Refused);
void lineAmountBox(QLineEdit* box, const QString& name, const Desk& d, entry::WhenEmpty empty = entry::WhenEmpty::Zero);

// A typed box of a bill's figures (a discount, a rate, tips, a bill's or a
// room's number) left holding letters ("CO": typed for another box) is
// refused there, in its kind's words naming it (entry::typedRefusal), and
// marked with the letters kept for the clerk to correct, instead of standing
// as a number no one typed until a save far from it reads it. A number past
// the box's bound is left to the reading that takes it, as before.
void refuseLettersOnLeave(const QList<QLineEdit*>& boxes);

// An order line's quantity box left holding what its kind cannot take. A
// text that is no number (letters, an empty box) is answered "Please Enter
// Number" (title "Number") when `noNumberAnswered` (the order forms answer it
// only while the rate box holds text), and the box is emptied and given the
// focus. A number past the kind ("-1", "1.2345" past its places,
// "99999999999999" past its bound) is refused in the kind's words, naming the
// box and its bound (entry::typedRefusal, title "Message"), marked with its
// text kept, as every typed box refuses it. Returns whether the box held
// anything but a quantity of its kind (so that no total is worked out).
bool refuseLeftQuantity(QLineEdit* box, bool noNumberAnswered);

}  // namespace hotel::pos
