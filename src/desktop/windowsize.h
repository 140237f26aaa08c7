#pragma once
// A window's size changed by its own code (a mode that widens or narrows
// it). A working window lies in its sub-window's layout, which gives it the
// sub-window's room back at the next layout: the sub-window takes the new
// size, or the window keeps its widest.

#include <QLayout>
#include <QMdiSubWindow>
#include <QWidget>

namespace hotel::formkit {

// Gives window `w` the size `size`: a working window's sub-window grows or
// shrinks by as much.
inline void resizeWindow(QWidget* w, const QSize& size)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()); sub && sub->widget() == w) {
        sub->resize(sub->size() + (size - w->size()));
        return;
    }
    w->resize(size);
}

// Gives window `w` the size of what it shows now (its layout's), its
// sub-window with it.
inline void fitToContents(QWidget* w)
{
    if (QLayout* l = w->layout())
        l->activate();
    w->adjustSize();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()); sub && sub->widget() == w)
        sub->adjustSize();
}

}  // namespace hotel::formkit
