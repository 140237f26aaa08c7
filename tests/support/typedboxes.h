#pragma once
// The boxes of a window a clerk types into, as the walks over every window
// find and reach them: a line box or an editable list, its line edit, the
// tab pages it lies on brought forward, and whether it still holds the
// focus.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

#include <utility>
#include <vector>

namespace hotel::test {

// The line edit a box's keys go to; null for a box of another kind.
inline QLineEdit* boxLine(QWidget* box)
{
    if (auto* e = qobject_cast<QLineEdit*>(box))
        return e;
    if (auto* c = qobject_cast<QComboBox*>(box))
        return c->lineEdit();
    return nullptr;
}

// The tab widget a tab page is a page of (the stack's page); null for a
// widget that is no tab page.
inline QTabWidget* tabsOfPage(const QWidget* w)
{
    const QWidget* stack = w->parentWidget();
    return stack && qobject_cast<const QStackedWidget*>(stack) ? qobject_cast<QTabWidget*>(stack->parentWidget())
                                                               : nullptr;
}

// Shown in the window once the tab pages it lies on are brought forward: a
// box on a page behind another is the clerk's too, one on a disabled page
// or hidden otherwise is not.
inline bool shownOnItsPage(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w; p && p != window; p = p->parentWidget())
        if (p->isHidden()) {
            QTabWidget* tabs = tabsOfPage(p);
            if (!tabs || !tabs->isTabEnabled(tabs->indexOf(const_cast<QWidget*>(p))))
                return false;
        }
    return true;
}

// Brings forward every tab page the widget lies on, the outermost first,
// as the clerk turns to them.
inline void bringPageForward(QWidget* w, const QWidget* window)
{
    std::vector<std::pair<QTabWidget*, QWidget*>> pages;
    for (QWidget* p = w; p && p != window; p = p->parentWidget())
        if (QTabWidget* tabs = tabsOfPage(p))
            pages.emplace_back(tabs, p);
    for (auto it = pages.rbegin(); it != pages.rend(); ++it)
        if (it->first->currentWidget() != it->second)
            it->first->setCurrentWidget(it->second);
}

// Whether the box shows once its tab pages are brought forward (they are
// brought forward where none of them is disabled).
inline bool showOnItsPage(QWidget* w, const QWidget* window)
{
    if (!shownOnItsPage(w, window))
        return false;
    bringPageForward(w, window);
    return w->isVisible();
}

// A box that takes what a clerk types: a line box or an editable list,
// enabled, not read-only, not the inner box of a list or a spin box.
inline bool takesTyping(const QWidget* w)
{
    if (!w->isEnabled())
        return false;
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly() && !qobject_cast<const QComboBox*>(w->parentWidget())
            && !qobject_cast<const QAbstractSpinBox*>(w->parentWidget());
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->isEditable() && c->lineEdit() && !c->lineEdit()->isReadOnly();
    return false;
}

// A box a clerk tabs into and types into.
inline bool typableBox(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) && takesTyping(w);
}

// The typable boxes of the window, in its order.
inline QList<QPointer<QWidget>> typableBoxes(QWidget* window)
{
    QList<QPointer<QWidget>> boxes;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (typableBox(w))
            boxes << w;
    return boxes;
}

// Whether the focus is in the box (on it, or on a part of it).
inline bool holdsFocus(const QWidget* box)
{
    const QWidget* at = QApplication::focusWidget();
    return box && at && (at == box || box->isAncestorOf(at));
}

}  // namespace hotel::test
