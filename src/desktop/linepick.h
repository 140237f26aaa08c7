#pragma once
// A line of a list, grid or tree picked: the one way every window connects
// the pick of a line it reacts to.
//
// Where a click on a line picks it, so do the keys that move the current
// line: Up, Down, Home, End, Page Up and Page Down, a typed first letter,
// and a tree's Left and Right where they go to another line; and the space
// bar on the line the focus came to, which selects it. A clerk at the
// keyboard never sees one line highlighted and another line's particulars.
//
// The current line also moves where the clerk picked nothing, and none of
// these picks: the list filled or emptied, its line set by the window's own
// code, or the focus Tabbing into a list that had no current line (Qt then
// makes its first line current: the focus moved, nothing was chosen).
//
// A click picks every time, on the line already current too (its pick shows
// it anew over what was changed since); a key picks where it moved to
// another line, not along the cells of the same row.
//
// A pick that moves the focus on (to the box the clerk goes on to, as the
// click on a line does) moves it on for a click only. Picked by a key, the
// line is shown as the click shows it but the focus stays in the list: the
// clerk walks on with the arrows to the line he wants, and Enter or Tab
// moves on as the list's own keys do. The box the pick would have gone to is
// neither entered nor left by it: no entry or leave handler of its runs, it
// selects nothing, and no other control of the window hears the focus come
// and go. Where the focus cannot stay (the pick disabled or hid the list,
// or took the clerk to another window) the move is made after all.
//
// `handler` takes as many of the click's arguments as it declares, as with
// onSignal: a grid's (row, column), a list's item, a tree's (item, column),
// a view's index. It runs guarded. Each list picked so carries the number
// of its picks in the property "formkitLinePicks".

#include "desktop/formkit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListWidget>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace hotel::formkit {

inline constexpr char kLinePicks[] = "formkitLinePicks";
inline constexpr char kKeysChooseOnly[] = "formkitKeysChooseOnly";
inline constexpr char kLinePicksRun[] = "formkitLinePicksRun";

namespace detail {

// A key that may pick a line where the view takes it: the arrows, the page
// keys, Home and End and a printable letter the view searches for move the
// current line; the space bar selects the line the focus came to. Tab,
// Enter and Escape pick none.
inline bool mayPickLine(const QKeyEvent* k)
{
    switch (k->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
    case Qt::Key_Select:
        return true;
    default:
        break;
    }
    const QString t = k->text();
    return t.size() == 1 && t.at(0).isPrint()
        && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

inline bool lineSelected(const QItemSelectionModel* m, const QModelIndex& i)
{
    return m->isSelected(i) || m->isRowSelected(i.row(), i.parent());
}

// `pick` runs with the new current index each time a key pressed in the
// view moves its current index to another line, or selects the current line
// that was not selected (the space bar on the line the focus came to). The
// key marks the view until the event loop runs again; what it does is heard,
// and taken, as the view handles it. A change the key did not make (a fill,
// the window's own code, the focus coming in) finds no mark. A view given a
// new model has a new selection model: the next key follows it.
inline void onKeyLine(QAbstractItemView* v, std::function<void(const QModelIndex&)> pick)
{
    struct State {
        bool keyed = false;
        QPersistentModelIndex before;
        bool beforeSelected = false;
        QPointer<QItemSelectionModel> model;
        QMetaObject::Connection current, selection;
    };
    auto s = std::make_shared<State>();
    const auto check = [v, s, pick = std::move(pick)] {
        const QModelIndex now = v->currentIndex();
        if (!s->keyed || !s->model || !now.isValid())
            return;
        const bool moved = !s->before.isValid() || now.row() != s->before.row() || now.parent() != s->before.parent();
        if (!moved && (s->beforeSelected || !lineSelected(s->model, now)))
            return;
        s->keyed = false;
        pick(now);
    };
    const auto follow = [v, s, check] {
        if (s->model == v->selectionModel() && s->model)
            return;
        QObject::disconnect(s->current);
        QObject::disconnect(s->selection);
        s->model = v->selectionModel();
        if (!s->model)
            return;
        s->current = onSignal(s->model.data(), &QItemSelectionModel::currentChanged, v, check);
        s->selection = onSignal(s->model.data(), &QItemSelectionModel::selectionChanged, v, check);
    };
    follow();
    EventHook::install(
        v, QEvent::KeyPress,
        [v, s, follow](QEvent* e) {
            if (!mayPickLine(static_cast<QKeyEvent*>(e)))
                return false;
            follow();
            if (!s->model)
                return false;
            s->keyed = true;
            s->before = v->currentIndex();
            s->beforeSelected = s->before.isValid() && lineSelected(s->model, s->before);
            QTimer::singleShot(0, v, [s] { s->keyed = false; });
            return false;
        },
        {});
}

inline void countLinePick(QAbstractItemView* v)
{
    v->setProperty(kLinePicks, v->property(kLinePicks).toInt() + 1);
}

inline void countLinePickRun(QAbstractItemView* v)
{
    v->setProperty(kLinePicksRun, v->property(kLinePicksRun).toInt() + 1);
}

// While it lives, no control of `window` hears the focus come or go: the
// focus a key's pick moves is moved back before anything there is told.
// Installed on the application last, it hears the focus events first.
class LinePickFocusHold : public QObject {
public:
    explicit LinePickFocusHold(const QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if (t != QEvent::FocusIn && t != QEvent::FocusOut && t != QEvent::FocusAboutToChange)
            return false;
        const auto* w = qobject_cast<const QWidget*>(o);
        return w && m_window && windowOfControl(w) == m_window;
    }

private:
    QPointer<const QWidget> m_window;
};

// Runs a key's pick of a line of `v` with the focus kept in the list.
template <class F>
void pickKeepingTheFocus(QAbstractItemView* v, F&& pick)
{
    QPointer<QWidget> list = QApplication::focusWidget();
    const QWidget* window = windowOfControl(v);
    if (!list || !window || (list != v && !v->isAncestorOf(list))) {
        pick();
        return;
    }
    auto hold = std::make_unique<LinePickFocusHold>(window);
    pick();
    QWidget* now = QApplication::focusWidget();
    if (now == list)
        return;
    // No focus anywhere: the window is not the active one (a message the
    // pick showed has not yet given it back); the list is the one its
    // window gives the focus to when it is.
    if (list && (!now || windowOfControl(now) == window) && list->isVisible() && list->isEnabled()
        && !forms::closing(list)) {
        list->setFocus(Qt::OtherFocusReason);
        if (QWidget* after = QApplication::focusWidget(); after == list || (!after && list->window()->focusWidget() == list))
            return;
    }
    // The focus could not stay: what the pick did to it is told as it is.
    hold.reset();
    now = QApplication::focusWidget();
    if (list && now != list) {
        QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(list, &out);
    }
    if (now && now != list && windowOfControl(now) == window) {
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(now, &in);
    }
}

// The click connected, and the key's move heard with the click's arguments
// made from the new current index by `argsOf`, the focus kept in the list.
template <class View, class Signal, class H, class ArgsOf>
void connectLinePick(View* v, Signal click, H handler, ArgsOf argsOf)
{
    countLinePick(v);
    onSignal(v, click, v, [v, handler](auto&&... args) mutable {
        countLinePickRun(v);
        auto given = std::forward_as_tuple(args...);
        callWithFirst<sizeof...(args)>(handler, given);
    });
    onKeyLine(v, [v, handler, argsOf](const QModelIndex& i) mutable {
        countLinePickRun(v);
        auto args = argsOf(v, i);
        pickKeepingTheFocus(v, [&] { callWithFirst<std::tuple_size_v<decltype(args)>>(handler, args); });
    });
}

}  // namespace detail

template <class H>
void onPick(QTableWidget* g, H handler)
{
    detail::connectLinePick(g, &QTableWidget::cellClicked, std::move(handler),
                            [](QTableWidget*, const QModelIndex& i) { return std::make_tuple(i.row(), i.column()); });
}

template <class H>
void onPick(QListWidget* l, H handler)
{
    detail::connectLinePick(l, &QListWidget::itemClicked, std::move(handler),
                            [](QListWidget* v, const QModelIndex& i) { return std::make_tuple(v->item(i.row())); });
}

template <class H>
void onPick(QTreeWidget* t, H handler)
{
    detail::connectLinePick(t, &QTreeWidget::itemClicked, std::move(handler), [](QTreeWidget* v, const QModelIndex& i) {
        return std::make_tuple(v->currentItem(), i.column());
    });
}

// Any other view (a grid over a model): the click's index.
template <class H>
void onPick(QAbstractItemView* v, H handler)
{
    detail::connectLinePick(v, &QAbstractItemView::clicked, std::move(handler),
                            [](QAbstractItemView*, const QModelIndex& i) { return std::make_tuple(i); });
}

// A list whose keys choose the line another button then takes, without
// picking it: the order grids, whose pick of a line opens it for editing
// (the grid and Continue Order disabled), while Continue Order takes the
// line the clerk moved to. Only the click picks there; the property
// "formkitKeysChooseOnly" names the choice.
template <class View, class H>
void onPickByClickOnly(View* v, H handler)
{
    v->setProperty(kKeysChooseOnly, true);
    detail::countLinePick(v);
    if constexpr (std::is_base_of_v<QTableWidget, View>)
        onSignal(v, &QTableWidget::cellClicked, v, std::move(handler));
    else if constexpr (std::is_base_of_v<QTreeWidget, View>)
        onSignal(v, &QTreeWidget::itemClicked, v, std::move(handler));
    else if constexpr (std::is_base_of_v<QListWidget, View>)
        onSignal(v, &QListWidget::itemClicked, v, std::move(handler));
    else
        onSignal(v, &QAbstractItemView::clicked, v, std::move(handler));
}

// A list view the window's own code has just filled stands on its first
// line, current and selected, as the old list control made the first line
// added its selected line: a button that acts on "the selected line" right
// after the fill (Edit after a search) finds it, and the clerk sees which.
// It is no pick (the line set by the window's own code): no handler of a
// click runs (a window whose fill is to run the pick calls its own handler
// after this). An empty list stands on none.
inline void standOnFirstLine(QTreeWidget* t)
{
    if (t->topLevelItemCount() == 0)
        return;
    t->setCurrentItem(t->topLevelItem(0), 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}  // namespace hotel::formkit
