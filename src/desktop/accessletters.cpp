#include "accessletters.h"

#include "ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QShortcutEvent>

namespace hotel::ui {

namespace {

class LetterClicks : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Shortcut)
            return false;
        auto* b = qobject_cast<QAbstractButton*>(o);
        // An ambiguous letter only takes the focus; Qt moves it itself.
        if (!b || static_cast<QShortcutEvent*>(e)->isAmbiguous() || !b->isEnabled()
            || !(b->focusPolicy() & Qt::ClickFocus))
            return false;
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus == b || b->isAncestorOf(focus) || focus->window() != b->window())
            return false;
        QPointer<QAbstractButton> button = b;
        const int messages = messagesShown();
        b->setFocus(Qt::ShortcutFocusReason);
        if (!button)
            return true;
        // The leave said something and kept the focus elsewhere (the box at
        // fault): the click is not carried out on top of it.
        QWidget* now = QApplication::focusWidget();
        return messagesShown() != messages && now != button;
    }
};

}  // namespace

void lettersActAsClicks(QApplication* app)
{
    static QPointer<LetterClicks> installed;
    if (installed)
        return;
    installed = new LetterClicks(app);
    app->installEventFilter(installed);
}

}  // namespace hotel::ui
