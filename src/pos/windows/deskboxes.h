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

class QLineEdit;

namespace hotel::pos {

void lineQuantityBox(QLineEdit* box, const QString& name, const Desk& d,
                     entry::WhenEmpty empty = entry::WhenEmpty::Refused);
void lineAmountBox(QLineEdit* box, const QString& name, const Desk& d, entry::WhenEmpty empty = entry::WhenEmpty::Zero);

}  // namespace hotel::pos
