#include "textareas.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace hotel::ui {

namespace {

void tabChangesFocus(QObject* o)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(o))
        plain->setTabChangesFocus(true);
    else if (auto* rich = qobject_cast<QTextEdit*>(o))
        rich->setTabChangesFocus(true);
}

// Set when a text area is first polished (before it shows), and again at a
// Tab in it, so that a window turning it back after showing is held too.
class TextAreaTab : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Polish)
            tabChangesFocus(o);
        else if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                tabChangesFocus(o);
        }
        return false;
    }
};

}  // namespace

void tabLeavesTextAreas(QApplication* app) { app->installEventFilter(new TextAreaTab(app)); }

}  // namespace hotel::ui
