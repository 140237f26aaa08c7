#include "deskboxes.h"

#include "pos/billguard.h"

namespace hotel::pos {

void lineQuantityBox(QLineEdit* box, const QString& name, const Desk& d, entry::WhenEmpty empty)
{
    const LineBounds b = lineBounds(d);
    entry::quantityBox(box, name, b.quantity, empty, b.quantityDecimals);
}

void lineAmountBox(QLineEdit* box, const QString& name, const Desk& d, entry::WhenEmpty empty)
{
    entry::moneyBox(box, name, AmountFloor::ZeroOrMore, empty, lineBounds(d).amount);
}

}  // namespace hotel::pos
