#pragma once
// The row of buttons at the foot of the report desk's windows (their date
// boxes are the kit's, desktop/formkit.h).

#include <QHBoxLayout>
#include <QPushButton>
#include <initializer_list>

namespace hotel::reportdesk {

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
