#pragma once
// Pieces the report desk's windows share: a date picker as they all show it
// and the row of buttons at the foot of a window.

#include "desktop/formkit.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QPushButton>
#include <initializer_list>

namespace hotel::reportdesk {

// A named picker shown "dd-MMM-yyyy" with its calendar.
inline QDateEdit* datePicker(QWidget* parent, const char* name)
{
    auto* d = formkit::named(new QDateEdit(parent), name);
    d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// The buttons right-aligned in one row.
inline QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : buttons)
        row->addWidget(b);
    return row;
}

}  // namespace hotel::reportdesk
