/*
 * Keeps the entry rules as dynamic properties on the widgets and applies them from one shared
 * event filter. The set-up functions first have the widget watched, then store a property on it;
 * on a key press or a focus change the filter reads the properties back and acts. The two test
 * entry points run the same steps directly, without an event.
 */
#include "entry.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace hotel::entry {

namespace {

const char* kNext = "hotelEntryNext";
const char* kGrey = "hotelEntryGrey";
const char* kDefault = "hotelEntryDefault";

void paint(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void doLeave(QWidget* w)
{
    if (w->property(kGrey).toBool())
        paint(w, Qt::white);
    // An unset property gives an invalid QVariant, so a field without a default keeps its empty
    // text.
    QVariant def = w->property(kDefault);
    if (def.isValid()) {
        if (auto* e = qobject_cast<QLineEdit*>(w); e && e->text().trimmed().isEmpty())
            e->setText(def.toString());
    }
}

bool doEnter(QWidget* w)
{
    // With no next widget set the answer is false, and the filter lets Enter through to the field.
    QObject* next = w->property(kNext).value<QObject*>();
    if (auto* nw = qobject_cast<QWidget*>(next)) {
        nw->setFocus(Qt::TabFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(nw))
            e->selectAll();
        return true;
    }
    return false;
}

class Filter : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* ev) override
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w)
            return false;
        switch (ev->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(ev);
            // Returning true swallows the key, so the field itself does not also act on an Enter
            // that moved the focus.
            if (isEnterKey(k->key()) && doEnter(w))
                return true;
            break;
        }
        case QEvent::FocusIn:
            if (w->property(kGrey).toBool())
                paint(w, focusColour());
            break;
        case QEvent::FocusOut:
            doLeave(w);
            break;
        default:
            break;
        }
        return false;
    }
};

Filter* filter()
{
    static Filter* f = new Filter;
    return f;
}

void watch(QWidget* w)
{
    // A widget may get several rules; the mark has the filter installed at the first one only.
    if (!w->property("hotelEntryWatched").toBool()) {
        w->installEventFilter(filter());
        w->setProperty("hotelEntryWatched", true);
    }
}

}  // namespace

QColor focusColour() { return QColor(192, 192, 192); }

bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

bool isEnterKey(const QEvent* e)
{
    return e && e->type() == QEvent::KeyPress && isEnterKey(static_cast<const QKeyEvent*>(e)->key());
}

void enterMovesTo(QWidget* from, QWidget* to)
{
    watch(from);
    from->setProperty(kNext, QVariant::fromValue<QObject*>(to));
}

void enterOrder(const QList<QWidget*>& order)
{
    // For a, b, c this links a to b and b to c; c gets no link here.
    for (int i = 0; i + 1 < order.size(); ++i)
        enterMovesTo(order[i], order[i + 1]);
}

void greyOnFocus(QWidget* w)
{
    watch(w);
    w->setProperty(kGrey, true);
}

void greyOnFocus(const QList<QWidget*>& ws)
{
    for (QWidget* w : ws)
        greyOnFocus(w);
}

void defaultOnLeave(QLineEdit* e, const QString& text)
{
    watch(e);
    e->setProperty(kDefault, text);
}

void leave(QWidget* w) { doLeave(w); }

void pressEnter(QWidget* w) { doEnter(w); }

}  // namespace hotel::entry
