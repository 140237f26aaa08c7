#include "application.h"

#include "accessletters.h"
#include "entry.h"
#include "modalfocus.h"
#include "optionfocus.h"
#include "textareas.h"
#include "ui.h"

#include <QAbstractButton>
#include <QProxyStyle>
#include <QStyleOption>

#include <atomic>

namespace hotel::ui {

namespace {
std::atomic<int> g_stopped{0};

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
    if (!guarded([&] { handled = QApplication::notify(receiver, event); })) {
        ++g_stopped;
        return false;
    }
    return handled;
}

int Application::stoppedFailures() { return g_stopped.load(); }

}  // namespace hotel::ui
