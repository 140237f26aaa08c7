#include "deskboxes.h"

#include "pos/billguard.h"

#include "desktop/formkit.h"
#include "desktop/ui.h"

#include <QLineEdit>

#include <algorithm>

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

void refuseLettersOnLeave(const QList<QLineEdit*>& boxes)
{
    for (QLineEdit* box : boxes) {
        if (!box || !entry::typedBox(box))
            continue;
        formkit::onLeave(
            box,
            [box] {
                ui::guarded([box] {
                    if (!box->isEnabled() || box->isReadOnly())
                        return;
                    const QString text = box->text();
                    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }))
                        return;
                    const QString refusal = entry::typedRefusal(box);
                    if (refusal.isEmpty())
                        return;  // "N/A", where the box takes it as empty
                    ui::msgBox(refusal, ui::Icon::Information, QStringLiteral("Message"));
                    entry::focusField(box);
                });
            },
            formkit::asField);
    }
}

}  // namespace hotel::pos
