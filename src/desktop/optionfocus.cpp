#include "optionfocus.h"

#include "formkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

namespace hotel::ui {

// Its button group's, or its auto-exclusive siblings (as the buttons
// themselves exclude).
QList<QAbstractButton*> optionSetOf(const QAbstractButton* option)
{
    QList<QAbstractButton*> out;
    if (!option || !option->isCheckable())
        return out;
    if (QButtonGroup* g = option->group())
        return g->exclusive() ? g->buttons() : out;
    if (!option->autoExclusive() || !option->parentWidget())
        return out;
    for (QAbstractButton* b : option->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (b->isCheckable() && b->autoExclusive() && !b->group())
            out << b;
    return out;
}

namespace {

bool canTakeFocus(const QAbstractButton* b)
{
    return b && b->isVisible() && b->isEnabled() && b->focusPolicy() != Qt::NoFocus;
}

QAbstractButton* chosenOf(const QAbstractButton* option)
{
    for (QAbstractButton* o : optionSetOf(option))
        if (o->isChecked())
            return o;
    return nullptr;
}

// The window a widget works in: its MDI child where it has one (every MDI
// child shares the main window), else its top-level window.
const QWidget* workingWindowOf(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(p))
            return p;
    return w ? w->window() : nullptr;
}

// The set's options in the order the keyboard meets them: the focus order.
QList<QAbstractButton*> inFocusOrder(const QList<QAbstractButton*>& set)
{
    QList<QAbstractButton*> out;
    if (set.isEmpty())
        return out;
    QWidget* start = set.first();
    QWidget* w = start;
    do {
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && set.contains(b) && !out.contains(b))
            out << b;
        w = w->nextInFocusChain();
    } while (w && w != start && out.size() < set.size());
    for (QAbstractButton* b : set)
        if (!out.contains(b))
            out << b;
    return out;
}

// The option's own key handlers, given the key first (the last installed
// first, as Qt asks them): true where one of them took it.
bool takenByItsOwnKeyHandler(QAbstractButton* option, QKeyEvent* k)
{
    const QList<formkit::EventHook*> hooks = option->findChildren<formkit::EventHook*>(Qt::FindDirectChildrenOnly);
    for (auto it = hooks.crbegin(); it != hooks.crend(); ++it)
        if ((*it)->type() == QEvent::KeyPress && (*it)->eventFilter(option, k))
            return true;
    return false;
}

// An arrow key on the option with the focus, where the option's own key
// handlers leave it: the option before or after it in its set, wrapping,
// past those hidden or disabled, is chosen (its click runs while the focus
// is still on the one left, as Qt's own arrow does) and takes the focus.
// False where the key is not the set's.
bool steppedThroughTheSet(QObject* o, QKeyEvent* k)
{
    int step = 0;
    switch (k->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: step = 1; break;
    default: return false;
    }
    if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* b = qobject_cast<QAbstractButton*>(o);
    if (!b || b != QApplication::focusWidget())
        return false;
    const QList<QAbstractButton*> set = inFocusOrder(optionSetOf(b));
    const int at = set.indexOf(b);
    if (set.size() < 2 || at < 0)
        return false;
    // Asked here, they are not asked again: the key is the set's from now on.
    if (takenByItsOwnKeyHandler(b, k))
        return true;
    QPointer<QAbstractButton> next;
    for (int i = 1; i < set.size() && !next; ++i) {
        QAbstractButton* c = set[(at + step * i + set.size() * i) % set.size()];
        if (c->window() == b->window() && c->isVisible() && c->isEnabled() && c->focusPolicy() != Qt::NoFocus)
            next = c;
    }
    if (!next)
        return true;
    next->click();
    if (next && next->isVisible() && next->isEnabled())
        next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

class OptionFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress)
            return steppedThroughTheSet(o, static_cast<QKeyEvent*>(e));
        if (e->type() == QEvent::FocusIn) {
            auto* w = qobject_cast<QWidget*>(o);
            const bool within = m_held && m_held != w && workingWindowOf(m_held) == workingWindowOf(w);
            return redirected(o, static_cast<QFocusEvent*>(e), within);
        }
        return false;
    }

    // The application says the focus changed after the widget that takes it
    // is told: until then the one held is where the focus comes from.
    void focusChanged(QWidget*, QWidget* now) { m_held = now; }

private:
    QPointer<QWidget> m_held;  // the widget that held the focus last

    // The keyboard coming to an option not chosen of a set that shows
    // another chosen goes to that one instead; a click (or a letter) keeps
    // its own, and so does the window's own code moving the focus onto an
    // option to mean "go there": sent back, it would leave the focus where
    // it was (the next Enter then that option's again) or land on an option
    // with no Enter of its own.
    // The window's code moving the focus within the window (from another of
    // its widgets) is told from a window opening or turned to by where the
    // focus comes from.
    static bool redirected(QObject* o, QFocusEvent* e, bool withinTheWindow)
    {
        const Qt::FocusReason r = e->reason();
        if (r != Qt::TabFocusReason && r != Qt::BacktabFocusReason && r != Qt::ActiveWindowFocusReason
            && (r != Qt::OtherFocusReason || withinTheWindow))
            return false;
        auto* b = qobject_cast<QAbstractButton*>(o);
        if (!b || b->isChecked())
            return false;
        QAbstractButton* chosen = chosenOf(b);
        if (!chosen || chosen == b || chosen->window() != b->window())
            return false;
        if (!chosen->isVisible()) {
            // A window showing gives the focus before its later options are
            // shown: once they are, the focus still on the option it came to
            // goes to the one chosen.
            QPointer<QAbstractButton> from = b;
            QTimer::singleShot(0, b, [from, r] {
                if (!from || !from->hasFocus() || from->isChecked())
                    return;
                QAbstractButton* c = chosenOf(from);
                if (canTakeFocus(c))
                    c->setFocus(r);
            });
            return false;
        }
        if (!canTakeFocus(chosen))
            return false;
        chosen->setFocus(r);
        return chosen->hasFocus();
    }
};

}  // namespace

void focusEntersOptionsOnTheChosen(QApplication* app)
{
    auto* filter = new OptionFocus(app);
    filter->setObjectName(QString::fromLatin1(kOptionFocusName));
    onSignal(app, &QApplication::focusChanged, filter, &OptionFocus::focusChanged);
    app->installEventFilter(filter);
}

}  // namespace hotel::ui
