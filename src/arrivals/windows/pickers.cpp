/*
 * Builds the arrivals' date and time pickers with their display formats set; Qt's parent ownership
 * deletes each with its parent, so callers never free one.
 */
#include "pickers.h"

#include "core/helpers.h"
#include "desktop/entry.h"

#include <QDateEdit>
#include <QTimeEdit>

namespace hotel::arrivals {

QDateEdit* datePicker(QWidget* parent)
{
    auto* d = new QDateEdit(parent);
    d->setDisplayFormat(longDateFormat());
    entry::showNoDateBlank(d);
    d->setDate(QDate(1900, 1, 1));
    return d;
}

QTimeEdit* timePicker(QWidget* parent)
{
    auto* t = new QTimeEdit(parent);
    t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    return t;
}

}  // namespace hotel::arrivals
