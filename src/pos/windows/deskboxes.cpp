/*
 * Gives an order line's quantity and amount boxes the bounds of their desk, and answers what such
 * boxes still hold when the focus leaves them. Both refusals take their wording from the kind a
 * box was declared with, so a box has to be declared before it is given to refuseLettersOnLeave,
 * which passes over an undeclared one.
 */
#include "deskboxes.h"

#include "pos/billguard.h"

#include "desktop/formkit.h"
#include "desktop/ui.h"

#include <QLineEdit>
#include <QRegularExpression>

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

namespace {

// Whether a text is written as a number (an optional sign, digits, grouping
// commas, one decimal point), whatever its size and places: "-1", "1.2345"
// and "99999999999999" are numbers past a bound, "CO" and "1e3" no number.
bool writtenAsNumber(const QString& text)
{
    static const QRegularExpression kNumber(QStringLiteral("^[+-]?([0-9][0-9,]*(\\.[0-9]*)?|\\.[0-9]+)$"));
    return kNumber.match(text.trimmed()).hasMatch();
}

}  // namespace

bool refuseLeftQuantity(QLineEdit* box, bool noNumberAnswered)
{
    const QString text = box->text();
    // Blank is tested before the peek, so an empty box counts as no quantity even where its kind
    // would take empty as a value.
    if (!text.trimmed().isEmpty() && entry::typedPeek(box))
        return false;
    if (!writtenAsNumber(text)) {
        if (noNumberAnswered) {
            ui::msgBox(QStringLiteral("Please Enter Number"), ui::Icon::Information, QStringLiteral("Number"));
            box->clear();
            box->setFocus();
        }
        // True also when nothing was said, so that the caller works out no total from this text.
        return true;
    }
    ui::msgBox(entry::typedRefusal(box), ui::Icon::Information, QStringLiteral("Message"));
    entry::focusField(box);
    return true;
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
                    // Only letters are judged here: "12a" goes on to the refusal, while "-5" is
                    // left for the reading that takes the box.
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
