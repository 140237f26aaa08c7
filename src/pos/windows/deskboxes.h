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

}  // namespace hotel::pos
