#include "application.h"

#include "accessletters.h"
#include "entry.h"
#include "formkit.h"
#include "modalfocus.h"
#include "optionfocus.h"
#include "textareas.h"
#include "ui.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QProxyStyle>
#include <QStyleOption>

#include <atomic>

namespace hotel::ui {

namespace {
std::atomic<int> g_stopped{0};

// The input a disabled control takes no part in: Qt's widget ignores its
// clicks, double clicks, keys and wheel, but hands them to the event
// filters on it first (a window's own, the kit's hooks), so a handler
// there ran for a greyed control the clerk cannot use.
bool takenByNoDisabledControl(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

bool isPress(const QEvent* e)
{
    return e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
}

// A press on a disabled (or hidden) control of the window that holds the
// focus. Qt gives the focus to the first control under the press that takes
// it by a click, so the box the clerk is in lost it and its leave ran (its
// check, its refusal, its upper-casing) though no control was entered.
bool pressMovesNoFocus(const QWidget* w, const QEvent* e)
{
    if (!isPress(e) || !e->spontaneous() || (w->isEnabled() && w->isVisible()))
        return false;
    const QWidget* focus = QApplication::focusWidget();
    return focus && formkit::windowOfControl(focus) == formkit::windowOfControl(w);
}

// The first widget from `w` up that takes its input, as Qt hands on what a
// control does not take; `offset` gathers where `w` lies in it. None where
// a disabled window, or a control that keeps its mouse to itself, ends the
// way first.
QWidget* firstEnabledFrom(QWidget* w, bool mouse, QPoint& offset)
{
    for (; w && !w->isEnabled(); w = w->parentWidget()) {
        if (w->isWindow() || (mouse && w->testAttribute(Qt::WA_NoMousePropagation)))
            return nullptr;
        offset += w->pos();
    }
    return w;
}

// A press in another window than the focus's still gives the focus as a
// click there would: to the first enabled control under it, from the one
// pressed up, that takes the focus by a click (a working window is made the
// current one so).
void focusAsAClickWould(QWidget* w, QPoint at)
{
    for (; w; w = w->parentWidget()) {
        const QWidget* proxy = w;
        while (proxy->focusProxy())
            proxy = proxy->focusProxy();
        if (w->isEnabled() && w->rect().contains(at) && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus
            && (proxy->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (w->isWindow())
            return;
        at += w->pos();
    }
}

// `m` sent on as `send` sends it, at `at` in the control it goes to: as any
// press sent on, it moves no focus. `m` is taken as the copy was.
template <class Send>
bool sendMouseAt(QEvent* event, const QPointF& at, Send send)
{
    const auto* m = static_cast<const QMouseEvent*>(event);
    QMouseEvent copy(m->type(), at, m->scenePosition(), m->globalPosition(), m->button(), m->buttons(), m->modifiers(),
                     m->pointingDevice());
    copy.setTimestamp(m->timestamp());
    const bool handled = send(&copy);
    event->setAccepted(copy.isAccepted());
    return handled;
}

// Every password box shows a "*" for each character typed, whatever the
// platform's style would draw; a box's own style sheet may still name
// another character. An option or a tick answers a click anywhere on it,
// on the empty space a window's layout gives it beside its caption too,
// not only on its mark and caption.
class ClerkStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        if ((element == SE_RadioButtonClickRect || element == SE_CheckBoxClickRect) && option
            && qobject_cast<const QAbstractButton*>(widget))
            return option->rect;
        return QProxyStyle::subElementRect(element, option, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};
}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // Built from the style the platform (or the command line) chose.
    setStyle(new ClerkStyle(style()->name()));
    // From the first box on (a log-in's lists shown before any working
    // window): a list's completions are listed below it, never written into it.
    entry::listCompletions();
    entry::enterPressesButtons();
    // A button's letter is a click on it, from the first window on.
    lettersActAsClicks(this);
    // Tab leaves every text area as it leaves every box.
    tabLeavesTextAreas(this);
    // A message over a window neither leaves nor enters the box it covers.
    messagesLeaveTheBoxAlone(this);
    // The keyboard enters a set of options on the one shown chosen.
    focusEntersOptionsOnTheChosen(this);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    if (!guarded([&] { handled = deliver(receiver, event); })) {
        ++g_stopped;
        return false;
    }
    return handled;
}

// The one gate of a disabled control's input. Its click, double click, key
// or wheel reaches none of its handlers (nor a filter over the whole
// program): it goes on, untaken, to the first enabled control above it, as
// Qt passes on what a disabled control takes no part in. A press on it (or
// on a hidden control) in the window that holds the focus gives the focus
// to no one: the box the clerk is in is not left.
bool Application::deliver(QObject* receiver, QEvent* event)
{
    if (!receiver->isWidgetType() || !takenByNoDisabledControl(event))
        return QApplication::notify(receiver, event);
    auto* w = static_cast<QWidget*>(receiver);
    const bool focusless = pressMovesNoFocus(w, event);
    if (w->isEnabled()) {
        if (!focusless)
            return QApplication::notify(receiver, event);
        // Qt moves the focus only for a press from the platform: the same
        // press, sent on, moves none.
        return sendMouseAt(event, static_cast<const QMouseEvent*>(event)->position(),
                           [&](QEvent* e) { return QApplication::notify(receiver, e); });
    }
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    QPoint offset;
    QWidget* to = firstEnabledFrom(w, !key, offset);
    if (key) {
        if (!to) {
            event->ignore();
            return true;
        }
        return QApplication::notify(to, event);
    }
    if (event->type() == QEvent::Wheel) {
        // A wheel over a list open reaches no other window (as Qt keeps it).
        if (const QWidget* popup = QApplication::activePopupWidget(); popup && w->window() != popup)
            return true;
        // Sent on, a wheel goes to one control: it is handed up here as Qt
        // hands it, till a control takes it.
        const auto* wheel = static_cast<const QWheelEvent*>(event);
        QPointF at = wheel->position() + offset;
        bool handled = true, taken = false;
        for (QWidget* up = to; up; up = up->parentWidget()) {
            if (up->isEnabled()) {
                QWheelEvent copy(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                                 wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(),
                                 wheel->pointingDevice());
                copy.setTimestamp(wheel->timestamp());
                handled = QApplication::notify(up, &copy);
                taken = copy.isAccepted();
                if (handled && taken)
                    break;
            }
            if (up->isWindow() || up->testAttribute(Qt::WA_NoMousePropagation))
                break;
            at += up->pos();
        }
        event->setAccepted(taken);
        return handled;
    }
    const auto* m = static_cast<const QMouseEvent*>(event);
    if (isPress(event) && event->spontaneous() && !focusless)
        focusAsAClickWould(w, m->position().toPoint());
    if (!to) {
        event->ignore();
        return true;
    }
    return sendMouseAt(event, m->position() + offset, [&](QEvent* e) { return QApplication::notify(to, e); });
}

int Application::stoppedFailures() { return g_stopped.load(); }

}  // namespace hotel::ui
