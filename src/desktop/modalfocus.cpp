#include "modalfocus.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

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
        if (!w)
            return false;
        if (static_cast<const QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason) {
            // Entered by the clerk or moved there by the window: the box
            // turned away from before is the window's again like any other.
            if (t == QEvent::FocusIn)
                forget(w);
            return false;
        }
        if (t == QEvent::FocusOut) {
            if (underAModal(w)) {
                m_left = w;
                return true;
            }
            // The window's own code moving the focus with this reason,
            // within the window that stays the active one.
            if (w->window() == QApplication::activeWindow())
                return false;
            // Another window the clerk turned to: the box keeps the focus
            // of its window, waiting for him.
            forget(w);
            m_turnedAway.emplace_back(w);
            return true;
        }
        // The message's own buttons take the focus in its window: the box
        // is still waiting for it.
        if (m_left && m_left->window() == w->window()) {
            // The focus given back to the box the message took it from.
            const bool back = m_left == w;
            m_left = nullptr;
            return back;
        }
        // The window the clerk turned away from made the active one again.
        return forget(w);
    }

private:
    // Takes `w` off the boxes turned away from; true when it was one.
    bool forget(const QWidget* w)
    {
        std::erase_if(m_turnedAway, [](const QPointer<QWidget>& p) { return !p; });
        const auto it = std::find(m_turnedAway.begin(), m_turnedAway.end(), w);
        if (it == m_turnedAway.end())
            return false;
        m_turnedAway.erase(it);
        return true;
    }

    QPointer<QWidget> m_left;
    std::vector<QPointer<QWidget>> m_turnedAway;
};

}  // namespace

void messagesLeaveTheBoxAlone(QApplication* app) { app->installEventFilter(new ModalFocus(app)); }

}  // namespace hotel::ui
