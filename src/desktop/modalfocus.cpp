#include "modalfocus.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

namespace hotel::ui {

namespace {

// A modal window (a message, a dialog) is up over the widget's own window.
bool underAModal(const QWidget* w)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != w->window() && !modal->isAncestorOf(w);
}

class ModalFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if (t != QEvent::FocusOut && t != QEvent::FocusIn)
            return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || static_cast<const QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason)
            return false;
        if (t == QEvent::FocusOut) {
            if (!underAModal(w))
                return false;  // another window the clerk turned to
            m_left = w;
            return true;
        }
        // The message's own buttons take the focus in its window: the box
        // is still waiting for it.
        if (!m_left || m_left->window() != w->window())
            return false;
        // The focus given back to the box the message took it from.
        const bool back = m_left == w;
        m_left = nullptr;
        return back;
    }

private:
    QPointer<QWidget> m_left;
};

}  // namespace

void messagesLeaveTheBoxAlone(QApplication* app) { app->installEventFilter(new ModalFocus(app)); }

}  // namespace hotel::ui
