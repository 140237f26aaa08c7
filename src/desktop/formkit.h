#pragma once
// Small pieces every window uses: the busy pointer, a window heading,
// controls made under their names, and buttons whose handlers show a failure
// instead of ending the program.

#include "desktop/ui.h"

#include <QApplication>
#include <QDateEdit>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVariantMap>

namespace hotel {

// The busy pointer for as long as the object lives.
struct BusyPointer {
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// The large bold heading at the top of a window.
inline QLabel* heading(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    l->setFont(f);
    return l;
}

// ---- controls under their names
//
// A window's controls carry the names the program has always given them
// (objectName): the window's own code and the tests find them by it. In a
// namespace of their own, so that a window's local helper of the same name
// stays its own.
namespace formkit {

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A named line box; `maxLength` 0 leaves the length open.
inline QLineEdit* line(QWidget* parent, const char* name, int maxLength = 0)
{
    auto* e = named(new QLineEdit(parent), name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

// A named button with its caption ("&Save": Alt+S).
inline QPushButton* button(QWidget* parent, const char* name, const char* caption)
{
    return named(new QPushButton(QString::fromUtf8(caption), parent), name);
}

// An opener's preset for a window, applied by control name, in this order:
// "visible" (control -> bool), "ticked" (option buttons to check), "dates"
// (date box -> date) and "enabled" (control -> bool). A name the window does
// not have is passed over. What a window does beyond this (a click handler
// run for a ticked option, a button held with a date box) it does after.
inline void applyPreset(QWidget* form, const QVariantMap& how)
{
    const QVariantMap visible = how.value(QStringLiteral("visible")).toMap();
    for (auto it = visible.cbegin(); it != visible.cend(); ++it)
        if (QWidget* w = form->findChild<QWidget*>(it.key()))
            w->setVisible(it.value().toBool());
    for (const QString& t : how.value(QStringLiteral("ticked")).toStringList())
        if (auto* o = form->findChild<QRadioButton*>(t))
            o->setChecked(true);
    const QVariantMap dates = how.value(QStringLiteral("dates")).toMap();
    for (auto it = dates.cbegin(); it != dates.cend(); ++it)
        if (auto* d = form->findChild<QDateEdit*>(it.key()))
            d->setDate(it.value().toDate());
    const QVariantMap enabled = how.value(QStringLiteral("enabled")).toMap();
    for (auto it = enabled.cbegin(); it != enabled.cend(); ++it)
        if (QWidget* w = form->findChild<QWidget*>(it.key()))
            w->setEnabled(it.value().toBool());
}

}  // namespace formkit

// A slot that runs a form's handler; a database error is shown, not fatal.
// `action` names what failed in that message ("The room could not be saved").
template <class F, class R>
auto guardedCall(F* form, R (F::*handler)(), const QString& action = {})
{
    return [form, handler, action] { ui::guarded([&] { (form->*handler)(); }, action); };
}

// A click runs the handler, guarded.
template <class F, class R>
void onClick(QPushButton* b, F* form, R (F::*handler)(), const QString& action = {})
{
    QObject::connect(b, &QPushButton::clicked, form, guardedCall(form, handler, action));
}

}  // namespace hotel
