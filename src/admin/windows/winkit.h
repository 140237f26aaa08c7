#pragma once
// Small pieces the administration's and the exchange desk's windows share:
// controls made with their names, a handler when a control is left, a key
// handler, and a grid filled from a record set. Header only.

#include "core/db.h"
#include "desktop/ui.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QObject>
#include <QTableWidget>
#include <QWidget>
#include <functional>

namespace hotel::winkit {

template <class W, class... A>
W* make(QWidget* parent, const char* name, A&&... args)
{
    auto* w = new W(std::forward<A>(args)..., parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Runs a function on one event of one widget; the function returns true to
// swallow the event.
class EventHook : public QObject {
public:
    EventHook(QObject* owner, QEvent::Type type, std::function<bool(QEvent*)> f)
        : QObject(owner), m_type(type), m_f(std::move(f))
    {
    }
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == m_type && m_f(e); }

private:
    QEvent::Type m_type;
    std::function<bool(QEvent*)> m_f;
};

// The handler runs (guarded) when the widget loses the focus.
inline void onLeave(QWidget* w, std::function<void()> f)
{
    w->installEventFilter(new EventHook(w, QEvent::FocusOut, [f](QEvent*) {
        ui::guarded(f);
        return false;
    }));
}

inline void onFocus(QWidget* w, std::function<void()> f)
{
    w->installEventFilter(new EventHook(w, QEvent::FocusIn, [f](QEvent*) {
        ui::guarded(f);
        return false;
    }));
}

// The handler gets each key pressed in the widget; true swallows it.
inline void onKey(QWidget* w, std::function<bool(QKeyEvent*)> f)
{
    w->installEventFilter(new EventHook(w, QEvent::KeyPress, [f](QEvent* e) { return f(static_cast<QKeyEvent*>(e)); }));
}

inline bool isEnter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

// A read-only grid of captions and rows.
inline QTableWidget* grid(QWidget* parent, const char* name, const QStringList& captions)
{
    auto* g = make<QTableWidget>(parent, name);
    g->setColumnCount(int(captions.size()));
    g->setHorizontalHeaderLabels(captions);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setVisible(false);
    return g;
}

inline void fillGrid(QTableWidget* g, const RecordSet& rs, bool editable = false)
{
    g->setRowCount(0);
    g->setRowCount(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r)
        for (int c = 0; c < g->columnCount() && c < rs.columnCount(); ++c) {
            auto* item = new QTableWidgetItem(variantText(rs.at(r, c)));
            if (!editable)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            g->setItem(r, c, item);
        }
}

inline QString cell(const QTableWidget* g, int row, int column)
{
    const QTableWidgetItem* i = g->item(row, column);
    return i ? i->text() : QString();
}

}  // namespace hotel::winkit
