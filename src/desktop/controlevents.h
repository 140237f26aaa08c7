#pragma once
// Routes the Enter key, focus in and focus out of a window's controls to its
// handlers, so that a handler has the name and shape of the event it answers
// (txtFirstName_LostFocus) and a test can call it directly. An editable combo
// box is watched through its text field as well; a focus lost to the combo's
// own list or to another window (a message box) does not count as leaving it.

#include "desktop/entry.h"

#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QWidget>
#include <functional>

namespace hotel {

class ControlEvents : public QObject {
public:
    explicit ControlEvents(QObject* parent) : QObject(parent) {}

    void onEnter(QWidget* w, std::function<void()> f) { add(m_enter, w, std::move(f)); }
    void onFocusIn(QWidget* w, std::function<void()> f) { add(m_in, w, std::move(f)); }
    void onFocusOut(QWidget* w, std::function<void()> f) { add(m_out, w, std::move(f)); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        QObject* owner = m_owner.value(o, o);
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (!entry::isEnterKey(k->key()))
                break;
            if (auto it = m_enter.find(owner); it != m_enter.end()) {
                it.value()();
                return true;
            }
            break;
        }
        case QEvent::FocusIn:
            if (auto it = m_in.find(owner); it != m_in.end())
                it.value()();
            break;
        case QEvent::FocusOut: {
            // The combo's own list, or a message box the handler itself
            // opened, takes the focus without the field being left.
            const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
            if (why == Qt::PopupFocusReason || why == Qt::ActiveWindowFocusReason || m_leaving)
                break;
            if (auto it = m_out.find(owner); it != m_out.end()) {
                m_leaving = true;
                it.value()();
                m_leaving = false;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    void add(QHash<QObject*, std::function<void()>>& map, QWidget* w, std::function<void()> f)
    {
        map.insert(w, std::move(f));
        watch(w, w);
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
            watch(c->lineEdit(), w);
    }
    void watch(QObject* o, QObject* owner)
    {
        if (m_owner.contains(o))
            return;
        m_owner.insert(o, owner);
        o->installEventFilter(this);
    }

    QHash<QObject*, QObject*> m_owner;
    bool m_leaving = false;
    QHash<QObject*, std::function<void()>> m_enter, m_in, m_out;
};

}  // namespace hotel
