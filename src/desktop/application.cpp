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
#include <QProxyStyle>
#include <QStyleOption>

#include <atomic>

namespace hotel::ui {

namespace {
std::atomic<int> g_stopped{0};

// A press of the mouse on a disabled (or hidden) control of the window that
// holds the focus. Qt hands such a press on to the control's container and
// gives the focus to the first of them that takes it by a click, so the box
// the clerk is in lost it and its leave ran (its check, its refusal, its
// upper-casing) though no control was entered. A disabled control takes no
// click and moves no focus: the press still goes its way, but as one that
// gives the focus to no one.
bool pressOnAControlThatTakesNone(const QObject* receiver, const QEvent* e)
{
    if ((e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick) || !e->spontaneous())
        return false;
    const auto* w = qobject_cast<const QWidget*>(receiver);
    if (!w || (w->isEnabled() && w->isVisible()))
        return false;
    const QWidget* focus = QApplication::focusWidget();
    return focus && formkit::windowOfControl(focus) == formkit::windowOfControl(w);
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
    if (!guarded([&] {
            if (pressOnAControlThatTakesNone(receiver, event)) {
                const auto* m = static_cast<const QMouseEvent*>(event);
                QMouseEvent focusless(m->type(), m->position(), m->scenePosition(), m->globalPosition(), m->button(),
                                      m->buttons(), m->modifiers(), m->pointingDevice());
                handled = QApplication::notify(receiver, &focusless);
                event->setAccepted(focusless.isAccepted());
            } else {
                handled = QApplication::notify(receiver, event);
            }
        })) {
        ++g_stopped;
        return false;
    }
    return handled;
}

int Application::stoppedFailures() { return g_stopped.load(); }

}  // namespace hotel::ui
