#pragma once
// The outlet windows' controls are made by name (the names the program gives
// them, which tests and other windows reach them by), and their messages' titles.

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

namespace hotel::outletwidgets {

// The titles of the outlet windows' messages.
inline const QString kWarning = QStringLiteral("Warning");
inline const QString kMessage = QStringLiteral("Message");

template <class W>
W* named(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

inline QLineEdit* edit(QWidget* parent, const char* name) { return named<QLineEdit>(parent, name); }

inline QComboBox* combo(QWidget* parent, const char* name)
{
    QComboBox* c = named<QComboBox>(parent, name);
    c->setEditable(true);
    return c;
}

inline QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    QPushButton* b = named<QPushButton>(parent, name);
    b->setText(caption);
    return b;
}

inline QLabel* label(QWidget* parent, const char* name, const QString& text = {})
{
    QLabel* l = named<QLabel>(parent, name);
    l->setText(text);
    return l;
}

// A date picker as the back office shows its dates: "dd-MMM-yyyy".
inline QDateEdit* dateBox(QWidget* parent, const char* name)
{
    QDateEdit* d = named<QDateEdit>(parent, name);
    d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    d->setCalendarPopup(true);
    return d;
}

}  // namespace hotel::outletwidgets
