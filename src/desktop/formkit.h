#pragma once
// The window kit: the pieces every window uses, in one vocabulary. The busy
// pointer and a window heading; controls made under their names (make, named,
// line, button, combo, label, dateBox, grid); a grid filled from a record set
// (fillGrid, cell); handlers on a control's events (onLeave, onFocus, onKey,
// onEnter, each run guarded, a data-entry field's under asField); the one
// Enter test (isEnter) and a grid's Enter as Tab (enterAsTab); and buttons whose
// handlers show a failure instead of ending the program.

#include "core/db.h"
#include "desktop/entry.h"
#include "desktop/forms.h"
#include "desktop/ui.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVariantMap>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace hotel {

// The busy pointer for as long as the object lives.
struct BusyPointer {
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// The large bold heading at the top of a window.
inline QLabel* heading(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    l->setFont(f);
    return l;
}

// ---- controls under their names
//
// A window's controls carry the names the program has always given them
// (objectName): the window's own code and the tests find them by it. In a
// namespace of their own, so that a window's local helper of the same name
// stays its own.
namespace formkit {

// A widget made elsewhere (new QLabel(text, this)) given its name.
template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The controls a window made without a name given the names the form knows
// them by; a control already named, or not made, is left as it is.
inline void nameControls(std::initializer_list<std::pair<QWidget*, const char*>> controls)
{
    for (const auto& [w, name] : controls)
        if (w && w->objectName().isEmpty())
            w->setObjectName(QString::fromLatin1(name));
}

// A child of `parent` under its name; `args` go to the widget's constructor
// before the parent (make<QLabel>(this, "lblDate", text)).
template <class W, class... A>
W* make(QWidget* parent, const char* name, A&&... args)
{
    return named(new W(std::forward<A>(args)..., parent), name);
}

// A named line box; `maxLength` 0 leaves the length open.
inline QLineEdit* line(QWidget* parent, const char* name, int maxLength = 0)
{
    auto* e = named(new QLineEdit(parent), name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

// A named button with its caption ("&Save": Alt+S).
inline QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    return named(new QPushButton(caption, parent), name);
}

// A named list box; an editable one takes typed text as well.
inline QComboBox* combo(QWidget* parent, const char* name, bool editable = false)
{
    auto* c = make<QComboBox>(parent, name);
    c->setEditable(editable);
    return c;
}

// Empties a list box: no entry chosen as well as no text. Emptying only the
// text of an editable list keeps the entry chosen before, so that Down then
// takes the entry after it, not the first, and a read of the chosen entry
// still hands back the old one.
inline void emptyList(QComboBox* c)
{
    c->setCurrentIndex(-1);
    if (c->isEditable())
        c->setEditText(QString());
}

// Takes every entry out of a list box and empties its text too: Qt's clear()
// keeps a text typed into an editable list while no entry was chosen, so a
// list emptied by clear() alone still shows, and a save still reads, what
// the clerk typed before.
inline void clearList(QComboBox* c)
{
    c->clear();
    emptyList(c);
}

// Fills a list box afresh with `entries`, keeping the text its box holds:
// it stands on the entry that text is, letter for letter, or on none. (Qt's
// list takes the first entry added to an emptied list, and the text put
// back over it hides that it stands there: Down would then take the second
// entry as the first one the clerk sees.)
inline void refillList(QComboBox* c, const QStringList& entries)
{
    const QString kept = c->currentText();
    c->clear();
    c->addItems(entries);
    const int at = kept.isEmpty() ? -1 : c->findText(kept, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (at >= 0) {
        c->setCurrentIndex(at);
        return;
    }
    emptyList(c);
    if (c->isEditable())
        c->setEditText(kept);
}

inline QLabel* label(QWidget* parent, const char* name, const QString& text = {})
{
    return make<QLabel>(parent, name, text);
}

// A named date box as the program shows its dates ("dd-MMM-yyyy"), with its
// calendar; no date (01-Jan-1900) shows blank.
inline QDateEdit* dateBox(QWidget* parent, const char* name)
{
    auto* d = make<QDateEdit>(parent, name);
    d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    d->setCalendarPopup(true);
    entry::showNoDateBlank(d);
    return d;
}

// ---- grids

// A read-only grid of captions, a whole row selected at a time.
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

// One line per row of the record set, each value as plain text (an empty
// value an empty cell), in the grid's columns; the cells are read-only
// unless `editable`.
inline void fillGrid(QTableWidget* g, const RecordSet& rs, bool editable = false)
{
    g->setRowCount(0);
    g->setRowCount(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r)
        for (int c = 0; c < g->columnCount() && c < rs.columnCount(); ++c) {
            // The grid's columns are the read's, in their order.
            auto* item = new QTableWidgetItem(variantText(rs.row(r).field(c)));
            if (!editable)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            g->setItem(r, c, item);
        }
}

// The same under a heading row of `captions`, which gives the grid its columns.
inline void fillGrid(QTableWidget* g, const QStringList& captions, const RecordSet& rs, bool editable = false)
{
    g->clear();
    g->setColumnCount(int(captions.size()));
    g->setHorizontalHeaderLabels(captions);
    fillGrid(g, rs, editable);
}

// The text of a cell; an empty cell is an empty text.
inline QString cell(const QTableWidget* g, int row, int column)
{
    const QTableWidgetItem* i = g->item(row, column);
    return i ? i->text() : QString();
}

// ---- handlers on a control's events
//
// A handler runs guarded (ui::guarded): a failure is shown, not fatal. Focus
// events always go on to the control.
//
// A data-entry field's handlers take the field's rules (asField), which a
// plain control does without:
// - an editable combo box is heard through its text box as well, where the
//   keys are typed;
// - a focus lost to a pop-up (the combo's own list) or to another window (a
//   message box) is not leaving the field;
// - while a leave handler of a window runs, the focus it moves (to the field
//   at fault, or on) leaves no other field of that window: one leave at a
//   time.
// - a box whose leave sends the focus to a given control however it is left
//   (leaveSendsFocus): its handler's focus move wins over a click elsewhere;
//   every other box keeps the click (below).
// - a box whose leave is a save, not a check (leaveSaves: leaving it stores
//   what the clerk typed): it is left for its window's Close or Exit too,
//   before the window closes, so what it holds is stored, not dropped
//   without a word; a save that refuses (its message, the focus sent to the
//   box at fault) withholds the click, and the window stays open.
struct EventRules {
    bool comboText = false;
    bool stayOnPopup = false;
    bool oneLeaveAtATime = false;
    bool leaveSendsFocus = false;
    bool leaveSaves = false;
};
inline constexpr EventRules asField{true, true, true};
// A data-entry field whose leave is a save.
inline constexpr EventRules asSavingField{true, true, true, false, true};

// Runs a function on one event of the objects it is installed on; the
// function returns true to swallow the event. The one event filter behind
// every window handler. It runs nothing for a control whose window is
// closing or being destroyed (forms::closing), nor for a control being
// destroyed itself. A disabled control's click, double click, key or wheel
// never reaches it (ui::Application::notify holds them back).
class EventHook : public QObject {
public:
    EventHook(QObject* owner, QEvent::Type type, std::function<bool(QEvent*)> f)
        : QObject(owner), m_type(type), m_f(std::move(f))
    {
    }
    // The event it runs on.
    QEvent::Type type() const { return m_type; }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != m_type || forms::closing(o))
            return false;
        // Being destroyed, a control is only the base part its destructors
        // have left (a QWidget of a QLineEdit).
        for (const auto& [watched, kind] : m_watched)
            if (watched == o && kind != o->metaObject() && kind->inherits(o->metaObject()))
                return false;
        return m_f(e);
    }

    // A hook on `w` (owned by it) and, under comboText, on its combo's text box.
    static void install(QWidget* w, QEvent::Type type, std::function<bool(QEvent*)> f, EventRules rules)
    {
        auto* h = new EventHook(w, type, std::move(f));
        h->watch(w);
        if (rules.comboText)
            if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
                h->watch(c->lineEdit());
    }

private:
    void watch(QObject* o)
    {
        m_watched.emplace_back(o, o->metaObject());
        o->installEventFilter(this);
    }
    QEvent::Type m_type;
    std::function<bool(QEvent*)> m_f;
    std::vector<std::pair<const QObject*, const QMetaObject*>> m_watched;
};

// ---- a click keeps the focus where the user clicked
//
// A field's leave handler may move the focus on (to the next box, as Enter
// or Tab do). When the field was left by a click into another control, the
// click wins: after the handler the focus goes back to the control clicked
// (or reached by its access letter, which acts as the click), unless the handler sent it into the field left (a refusal naming it) or
// showed a message. While the focus is put back no other field's leave
// handler runs (the box the handler moved to was never left by the user).
// And a list's pop-up opening is not leaving: no handler runs for it.
// Every window's leave handlers run through it: formkit's onLeave and the
// windows that dispatch their own focus events.
inline bool puttingClickBack(const QWidget* w)
{
    return w && w->window() && w->window()->property("formkitClickBack").toBool();
}

// The box a focus change was on its way to while the box it left runs its
// leave handler. Qt names the new box the focus first and tells the old box
// it lost it after; should the handler move the focus on (the amount's leave
// to the charge-to, past the pay mode that Enter was tabbing into), that new
// box is told it lost a focus it never got. It was never entered, so it is
// not left: its handler does not run.
inline QPointer<QWidget>& focusOnItsWay()
{
    static QPointer<QWidget> w;
    return w;
}

// The window a control is part of: its working window (the widget its
// sub-window holds) or the window of its own it lies in.
inline const QWidget* windowOfControl(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<const QMdiSubWindow*>(w->parentWidget()))
            return w;
    return nullptr;
}

// Whether the focus `box` is losing went into another window: another
// working window of the area (opened from the menu, or clicked into) or a
// window of its own. A box whose leave opens a chooser or a picker is not
// left so: the chooser would come up over the window the clerk went to (a
// modal one holding every click there), and opens when the clerk comes back
// and leaves the box within its own window.
inline bool focusWentToAnotherWindow(const QWidget* box)
{
    const QWidget* now = QApplication::focusWidget();
    return now && box && windowOfControl(now) != windowOfControl(box);
}

// The focus-out a leave handler last ran for, and the box it left. Qt hands
// an event to an object's filters by their place in its list of filters; a
// filter put on the box while its leave runs (the mark a refusal leaves on
// it) moves the filter that is running one place on, and Qt hands it the
// same focus-out again. That one loss of the focus has been answered, its
// refusal shown: a leave runs once for each focus lost.
struct AnsweredLeave {
    QPointer<QWidget> box;
    const QEvent* event = nullptr;
};
inline AnsweredLeave& answeredLeave()
{
    static AnsweredLeave a;
    return a;
}

// True while a box whose leave is a save (EventRules::leaveSaves) runs its
// leave for a click on its window's Close or Exit: a leave with nothing
// typed to store lets the window close without a word.
inline bool& leavingForClose()
{
    static bool forClose = false;
    return forClose;
}

// A button that closes its window ("&Close", "C&lose", "E&xit"). A box's
// check never holds a window open: clicked while the focus is in a box
// that refuses what it holds, the window closes with nothing checked.
inline bool closesWindow(const QWidget* w)
{
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b)
        return false;
    const QString caption = b->text().remove(QLatin1Char('&')).trimmed();
    return caption.compare(QLatin1String("Close"), Qt::CaseInsensitive) == 0
        || caption.compare(QLatin1String("Exit"), Qt::CaseInsensitive) == 0;
}

// Swallows the one press of the mouse whose focus change a leave refused:
// the click that left a box holding what it refuses does not then act (a
// Save that would refuse the same box again). Gone once the event that
// brought it is done.
class RefusedClick : public QObject {
public:
    explicit RefusedClick(QWidget* clicked) : QObject(clicked), m_clicked(clicked)
    {
        clicked->installEventFilter(this);
        QTimer::singleShot(0, this, [this] { done(); });
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (m_done || (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick))
            return false;
        done();
        return true;
    }

private:
    void done()
    {
        if (m_done)
            return;
        m_done = true;
        if (m_clicked)
            m_clicked->removeEventFilter(this);
        deleteLater();
    }
    QPointer<QWidget> m_clicked;
    bool m_done = false;
};

// A focus the clerk sent to a control: a click on it, or its access letter
// (a button's, which acts as its click, or a label's, which names its box).
inline bool chosenByClerk(Qt::FocusReason why)
{
    return why == Qt::MouseFocusReason || why == Qt::ShortcutFocusReason;
}

inline void runLeave(QWidget* left, QEvent* e, const std::function<void()>& f, bool clickWins = true,
                     bool leaveSaves = false)
{
    // A closing window's box loses the focus as the window goes: no leaving.
    if (forms::closing(left))
        return;
    // Nor is a box left that the clerk leaves by a click on its window's
    // Close, unless its leave is a save (EventRules::leaveSaves).
    bool forClose = false;
    if (chosenByClerk(static_cast<const QFocusEvent*>(e)->reason())) {
        const QWidget* to = QApplication::focusWidget();
        if (closesWindow(to) && left && windowOfControl(to) == windowOfControl(left)) {
            if (!leaveSaves)
                return;
            forClose = true;
        }
    }
    // Handed again the focus-out its leave has run for. Every focus event
    // Qt makes starts accepted, and the answered one is left ignored: a new
    // one at the same address is not taken for it.
    if (AnsweredLeave& answered = answeredLeave(); !e->isAccepted() && e == answered.event && left == answered.box)
        return;
    if (left && left == focusOnItsWay())
        return;
    const Qt::FocusReason why = static_cast<const QFocusEvent*>(e)->reason();
    // A list's pop-up is never leaving the box: a combo's list takes the
    // focus twice as it opens, first for the pop-up, then into its own view
    // (with no pop-up reason) while the pop-up is open.
    if (why == Qt::PopupFocusReason || QApplication::activePopupWidget())
        return;
    if (puttingClickBack(left))
        return;
    QPointer<QWidget> clicked;
    if (chosenByClerk(why) && clickWins)
        clicked = QApplication::focusWidget();
    const int messages = ui::messagesShown();
    QPointer<QWidget> field = left;
    const QPointer<QWidget> outer = focusOnItsWay();
    QWidget* heading = QApplication::focusWidget();
    focusOnItsWay() = heading != left ? heading : nullptr;
    const bool outerForClose = std::exchange(leavingForClose(), forClose);
    ui::guarded(left, f);
    leavingForClose() = outerForClose;
    focusOnItsWay() = outer;
    // Marked once the handler is done: a leave it set off inside (another
    // box's, with a focus-out of its own) is over by then.
    e->ignore();
    answeredLeave() = {field, e};
    if (!clicked || !field)
        return;
    if (ui::messagesShown() != messages) {
        // The leave said something and sent the focus elsewhere (the box at
        // fault): the click is not carried out on top of it.
        const QWidget* now = QApplication::focusWidget();
        if (clicked && now != clicked && !clicked->isAncestorOf(now))
            new RefusedClick(clicked);
        return;
    }
    // The field itself: a combo's line edit stands for its combo.
    QWidget* box = field;
    if (auto* c = qobject_cast<QComboBox*>(field->parentWidget()); c && c->lineEdit() == field)
        box = c;
    auto within = [](const QWidget* outer, const QWidget* w) { return w && (w == outer || outer->isAncestorOf(w)); };
    QWidget* now = QApplication::focusWidget();
    if (within(box, clicked) || within(box, now) || within(clicked, now) || (now && clicked->isAncestorOf(now)))
        return;
    if (!clicked->isVisible() || !clicked->isEnabled() || clicked->window() != box->window())
        return;
    QWidget* window = box->window();
    window->setProperty("formkitClickBack", true);
    clicked->setFocus(why);
    window->setProperty("formkitClickBack", QVariant());
}

// The handler runs when the widget loses the focus.
inline void onLeave(QWidget* w, std::function<void()> f, EventRules rules = {})
{
    EventHook::install(
        w, QEvent::FocusOut,
        [w, rules, f = std::move(f)](QEvent* e) {
            if (rules.stayOnPopup) {
                // A combo's list takes the focus twice as it opens: first for
                // the pop-up, then into its own view (with no pop-up reason),
                // while the pop-up is open.
                const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
                if (why == Qt::PopupFocusReason || why == Qt::ActiveWindowFocusReason
                    || QApplication::activePopupWidget())
                    return false;
            }
            if (!rules.oneLeaveAtATime) {
                runLeave(w, e, f, !rules.leaveSendsFocus, rules.leaveSaves);
                return false;
            }
            static constexpr char leaving[] = "formkitLeaving";
            QPointer<QWidget> window = w->window();
            if (window->property(leaving).toBool())
                return false;
            window->setProperty(leaving, true);
            runLeave(w, e, f, !rules.leaveSendsFocus, rules.leaveSaves);
            if (window)
                window->setProperty(leaving, QVariant());
            return false;
        },
        rules);
}

// ---- a caret set as a line box is entered
//
// A line box entered by Tab, Shift+Tab or an access letter selects its whole
// text as it takes the focus (unless part of it is selected already), and it
// does so after every handler that watches its entry has run. A caret such a
// handler placed (the date box typed over from its fourth character) was
// lost under the selection, and the next key replaced the whole text. So an
// entry handler is run as though after the box's own focus-in: the whole
// text is selected first, as the box would, and a caret the handler leaves
// before the end of the text, with nothing selected, stands once the box has
// taken the focus. A caret at the end is what writing the text leaves: a
// handler that only writes the box's text (or sets nothing) leaves the box as
// its focus-in does, its text selected. A selection the handler makes stands
// by the box's own rule. A click selects nothing as the box takes the focus;
// its press then puts the caret where the clerk clicked.
namespace detail {
class EntryCaret : public QObject {
public:
    EntryCaret(QLineEdit* box, int caret) : QObject(box), m_box(box), m_caret(caret)
    {
        connect(box, &QLineEdit::selectionChanged, this, [this] { selected(); });
        // Over once the focus change is told, or at the latest once the
        // events of the entry are done.
        connect(qApp, &QApplication::focusChanged, this, [this] { done(); });
        QTimer::singleShot(0, this, [this] { done(); });
    }

private:
    // The box's own focus-in selecting its whole text: the handler's caret
    // is put back.
    void selected()
    {
        if (m_done || !m_box || m_box->selectionStart() != 0 || m_box->selectedText().size() != m_box->text().size())
            return;
        done();
        m_box->setCursorPosition(m_caret);
    }
    void done()
    {
        if (m_done)
            return;
        m_done = true;
        deleteLater();
    }
    QPointer<QLineEdit> m_box;
    int m_caret;
    bool m_done = false;
};
}  // namespace detail

// Runs `f`, the handler of `w`'s entry, for the focus-in `e` (its windows'
// own focus filters call it too).
inline void runEntry(QWidget* w, QEvent* e, const std::function<void()>& f)
{
    const Qt::FocusReason why = static_cast<const QFocusEvent*>(e)->reason();
    auto* box = qobject_cast<QLineEdit*>(w);
    if (!box || !box->inputMask().isEmpty()
        || (why != Qt::TabFocusReason && why != Qt::BacktabFocusReason && why != Qt::ShortcutFocusReason)) {
        ui::guarded(w, f);
        return;
    }
    if (!box->hasSelectedText())
        box->selectAll();
    const QPointer<QLineEdit> held = box;
    ui::guarded(w, f);
    if (!held || !held->hasFocus() || held->hasSelectedText() || held->cursorPosition() >= held->text().size())
        return;
    new detail::EntryCaret(held, held->cursorPosition());
}

// The handler runs when the widget gains the focus (through runEntry). A
// list's own pop-up giving the focus back as it closes is no entering: a
// handler that fills the list afresh on entry would empty it under the item
// the clerk has just clicked, before the pick is taken.
inline void onFocus(QWidget* w, std::function<void()> f, EventRules rules = {})
{
    EventHook::install(
        w, QEvent::FocusIn,
        [w, f = std::move(f)](QEvent* e) {
            if (static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason)
                return false;
            runEntry(w, e, f);
            return false;
        },
        rules);
}

// Whether a focus came by the clerk's own entry into the box: Tab,
// Shift+Tab, a click or an access letter (Enter moving on is a Tab).
inline bool enteredByTheClerk(Qt::FocusReason why)
{
    return why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::MouseFocusReason ||
           why == Qt::ShortcutFocusReason;
}

// Whether a box holds a text the window put there (not one the clerk typed).
inline bool holdsWindowsText(const QWidget* w)
{
    const QLineEdit* e = qobject_cast<const QLineEdit*>(w);
    if (auto* c = qobject_cast<const QComboBox*>(w))
        e = c->lineEdit();
    return e && !e->text().isEmpty() && !e->isModified();
}

// The handler of a box that empties its text as it is entered. It runs on
// the clerk's own entry, and on the window's own move of the focus there
// (as it opens, after New or a save, a refusal naming the box) only where
// the box holds no text the window put there: a preset number or a loaded
// id is not lost before the clerk has seen it. A text the clerk typed
// empties as on his entry. The window brought back to the front hands the
// box its focus again: the clerk did not enter it, and nothing empties.
inline void onEnteredToEmpty(QWidget* w, std::function<void()> f, EventRules rules = {})
{
    EventHook::install(
        w, QEvent::FocusIn,
        [w, f = std::move(f)](QEvent* e) {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
            if (why == Qt::PopupFocusReason || why == Qt::ActiveWindowFocusReason ||
                (!enteredByTheClerk(why) && holdsWindowsText(w)))
                return false;
            ui::guarded(w, f);
            return false;
        },
        rules);
}

// The handler gets each key pressed in the widget; true swallows it.
inline void onKey(QWidget* w, std::function<bool(QKeyEvent*)> f, EventRules rules = {})
{
    EventHook::install(
        w, QEvent::KeyPress,
        [w, f = std::move(f)](QEvent* e) {
            bool swallow = false;
            ui::guarded(w, [&] { swallow = f(static_cast<QKeyEvent*>(e)); });
            return swallow;
        },
        rules);
}

// Return on the main keys or Enter on the number pad.
inline bool isEnter(const QKeyEvent* k) { return entry::isEnterKey(k->key()); }

namespace detail {
// A cell being edited takes Enter as Tab: the edit is kept and the cursor
// moves on to the next cell.
class EnterAsTabDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool eventFilter(QObject* editor, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(e))) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            return QStyledItemDelegate::eventFilter(editor, &tab);
        }
        return QStyledItemDelegate::eventFilter(editor, e);
    }
};
}  // namespace detail

// Enter in the grid acts as Tab: the cursor moves to the next cell, from a
// cell being edited too (keeping the edit).
inline void enterAsTab(QTableWidget* g)
{
    g->setItemDelegate(new detail::EnterAsTabDelegate(g));
    onKey(g, [g](QKeyEvent* k) {
        if (!isEnter(k))
            return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(g, &tab);
        return true;
    });
}

// Enter in the widget runs the handler and goes no further, even when the
// handler failed.
inline void onEnter(QWidget* w, std::function<void()> f, EventRules rules = {})
{
    onKey(
        w,
        [w, f = std::move(f)](QKeyEvent* k) {
            if (!isEnter(k))
                return false;
            ui::guarded(w, f);
            return true;
        },
        rules);
}

// An opener's preset for a window, applied by control name, in this order:
// "visible" (control -> bool), "ticked" (option buttons to check), "dates"
// (date box -> date) and "enabled" (control -> bool). A name the window does
// not have is passed over. What a window does beyond this (a click handler
// run for a ticked option, a button held with a date box) it does after.
inline void applyPreset(QWidget* form, const QVariantMap& how)
{
    const QVariantMap visible = how.value(QStringLiteral("visible")).toMap();
    for (auto it = visible.cbegin(); it != visible.cend(); ++it)
        if (QWidget* w = form->findChild<QWidget*>(it.key()))
            w->setVisible(it.value().toBool());
    for (const QString& t : how.value(QStringLiteral("ticked")).toStringList())
        if (auto* o = form->findChild<QRadioButton*>(t))
            o->setChecked(true);
    const QVariantMap dates = how.value(QStringLiteral("dates")).toMap();
    for (auto it = dates.cbegin(); it != dates.cend(); ++it)
        if (auto* d = form->findChild<QDateEdit*>(it.key()))
            d->setDate(it.value().toDate());
    const QVariantMap enabled = how.value(QStringLiteral("enabled")).toMap();
    for (auto it = enabled.cbegin(); it != enabled.cend(); ++it)
        if (QWidget* w = form->findChild<QWidget*>(it.key()))
            w->setEnabled(it.value().toBool());
}

}  // namespace formkit

// ---- a signal runs a handler, guarded
//
// Every connection of the program's own code to a signal goes through
// onSignal: the handler runs under ui::guarded, so what it throws is stopped
// at the handler, shown and logged, and never unwinds through Qt's own code
// (a line box's text change, a list's click, a timer), whose destructors and
// state it would skip. The application object's notify stays the last net
// for an event handler, but no connection leans on it. The handler takes as
// many of the signal's arguments as it declares (none, the first, ...), as
// with QObject::connect; a member function runs on the context.
namespace formkit::detail {

template <class F, class Tuple, std::size_t... I>
constexpr bool invocableWith(std::index_sequence<I...>)
{
    return std::is_invocable_v<F&, std::tuple_element_t<I, Tuple>...>;
}

// The handler called with the longest first part of the signal's
// arguments it takes.
template <std::size_t N, class F, class Tuple>
void callWithFirst(F& f, Tuple& args)
{
    if constexpr (invocableWith<F, Tuple>(std::make_index_sequence<N>{}))
        [&]<std::size_t... I>(std::index_sequence<I...>) { std::invoke(f, std::get<I>(args)...); }(
            std::make_index_sequence<N>{});
    else if constexpr (N > 0)
        callWithFirst<N - 1>(f, args);
    else
        static_assert(N > 0, "the handler takes none of the signal's arguments");
}

// An arrow key on an option checks the next option (its handler runs)
// before it moves the focus onto it, so where the handler sent the focus on,
// Qt took it back. The handler's own focus is set again once the key is done,
// as after a click. Only when the key came from another option of the same
// group: a click, or a check set by code, leaves the focus as it was.
inline QWidget* optionKeyFocusFrom(const QObject* sender)
{
    auto* option = qobject_cast<const QAbstractButton*>(sender);
    auto* from = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (!option || !from || from == option || !option->autoExclusive() || !from->autoExclusive())
        return nullptr;
    const bool sameGroup = option->group() ? option->group() == from->group()
                                           : !from->group() && from->parentWidget() == option->parentWidget();
    return sameGroup ? from : nullptr;
}

inline void keepOptionHandlerFocus(QWidget* from)
{
    QWidget* to = QApplication::focusWidget();
    if (from && to && to != from)
        QTimer::singleShot(0, to, [to] { to->setFocus(Qt::OtherFocusReason); });
}

template <class F, class Arguments>
struct GuardedSlot;

template <class F, class... A>
struct GuardedSlot<F, QtPrivate::List<A...>> {
    mutable F f;
    QString action;
    // The connection's context: Qt drops the connection once it is
    // destroyed, but not while its window is being closed or destroyed,
    // when hiding it moves the focus and its controls still emit (an
    // editable box's activated on its focus out), which would run a handler
    // on a window whose own part is gone.
    const QObject* context = nullptr;
    const QObject* sender = nullptr;
    void operator()(A... a) const
    {
        if (context && forms::closing(context))
            return;
        QWidget* optionKeyFrom = optionKeyFocusFrom(sender);
        ui::guarded(
            context,
            [&] {
                auto args = std::forward_as_tuple(a...);
                callWithFirst<sizeof...(A)>(f, args);
            },
            action);
        keepOptionHandlerFocus(optionKeyFrom);
    }
};

template <class C, class H>
auto boundTo(C* context, H handler)
{
    if constexpr (std::is_member_function_pointer_v<H>)
        return std::bind_front(handler, context);
    else
        return handler;
}

}  // namespace formkit::detail

// `handler` runs, guarded, on each emission of `signal` by `sender`, for as
// long as `context` lives; `action` names what failed in the error box, as
// ui::guarded's does. A member function of the context may be the handler.
template <class S, class Signal, class C, class H>
    requires std::is_base_of_v<QObject, C>
QMetaObject::Connection onSignal(S* sender, Signal signal, C* context, H handler,
                                 Qt::ConnectionType type = Qt::AutoConnection, const QString& action = {})
{
    using Slot = formkit::detail::GuardedSlot<decltype(formkit::detail::boundTo(context, std::move(handler))),
                                              typename QtPrivate::FunctionPointer<Signal>::Arguments>;
    return QObject::connect(sender, signal, context,
                            Slot{formkit::detail::boundTo(context, std::move(handler)), action, context, sender},
                            type);
}

template <class S, class Signal, class C, class H>
    requires std::is_base_of_v<QObject, C>
QMetaObject::Connection onSignal(S* sender, Signal signal, C* context, H handler, const QString& action)
{
    return onSignal(sender, signal, context, std::move(handler), Qt::AutoConnection, action);
}

// With the sender as the context.
template <class S, class Signal, class H>
    requires(!std::is_pointer_v<H>)
QMetaObject::Connection onSignal(S* sender, Signal signal, H handler, Qt::ConnectionType type = Qt::AutoConnection)
{
    return onSignal(sender, signal, static_cast<QObject*>(sender), std::move(handler), type);
}

// The handler runs when an entry of the list is picked: clicked in its open
// list or reached by the arrow keys, or a completion taken from the list its
// typing opened (the arrows there, then Enter or Tab). An editable list also
// reports a typed text that names an entry as picked once the text is
// committed (Enter, or the focus leaving the box); that is typing, not a
// pick, and runs nothing. Each list so connected carries the number of its
// pick handlers in the property "formkitListPicks", and of the picks they
// ran in "formkitListPicksRun".
namespace formkit {
inline constexpr char kListPicks[] = "formkitListPicks";
inline constexpr char kListPicksRun[] = "formkitListPicksRun";

inline void onPick(QComboBox* c, std::function<void()> f)
{
    c->setProperty(kListPicks, c->property(kListPicks).toInt() + 1);
    struct State {
        // Set while the box commits its typed text: from the focus leaving
        // or Enter reaching it until the event loop runs again.
        bool committing = false;
        // Set while a completion taken from the completions' list is
        // committed, by the same Enter or Tab, until the event loop runs.
        bool completing = false;
        QPointer<QCompleter> heard;
    };
    auto s = std::make_shared<State>();
    const auto until = [c](bool State::*flag, const std::shared_ptr<State>& st) {
        st.get()->*flag = true;
        QTimer::singleShot(0, c, [st, flag] { st.get()->*flag = false; });
    };
    // The completer the list has now (a window may give it its own).
    const auto hearCompleter = [c, s, until] {
        QCompleter* now = c->completer();
        if (!now || now == s->heard)
            return;
        s->heard = now;
        QObject::connect(now, qOverload<const QModelIndex&>(&QCompleter::activated), c, [c, s, until] {
            if (c->completer() == s->heard)
                until(&State::completing, s);
        });
    };
    hearCompleter();
    const auto mark = [s, until] {
        if (!s->completing)
            until(&State::committing, s);
    };
    EventHook::install(
        c, QEvent::FocusOut,
        [mark](QEvent* e) {
            if (static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
                mark();
            return false;
        },
        asField);
    EventHook::install(
        c, QEvent::KeyPress,
        [mark, hearCompleter](QEvent* e) {
            hearCompleter();
            if (isEnter(static_cast<QKeyEvent*>(e)))
                mark();
            return false;
        },
        asField);
    onSignal(c, &QComboBox::activated, c, [c, s, f = std::move(f)] {
        if (s->committing)
            return;
        c->setProperty(kListPicksRun, c->property(kListPicksRun).toInt() + 1);
        f();
    });
}

// A line of a list, a grid or a tree picked: desktop/linepick.h.
}  // namespace formkit

// `f` runs once the event loop is back (as a zero timer would run it), for
// as long as `context` lives, guarded like any handler: what it throws never
// unwinds through the timer's code.
inline void runLater(QObject* context, std::function<void()> f)
{
    QTimer::singleShot(0, context, [context, f = std::move(f)] { ui::guarded(context, f); });
}

// A leave handler that brings up a chooser or a picker: `f` runs unless the
// focus went into another window (focusWentToAnotherWindow). Where the focus
// is on its way and nowhere yet (a working window of the area being
// activated clears it first), that is known once the activation is done:
// `f` runs then, unless it went to another window or the box's window is
// closing meanwhile.
namespace formkit {
inline void unlessLeftForAnotherWindow(QWidget* box, std::function<void()> f)
{
    if (QApplication::focusWidget()) {
        if (!focusWentToAnotherWindow(box))
            f();
        return;
    }
    runLater(box, [box, f = std::move(f)] {
        if (!forms::closing(box) && !focusWentToAnotherWindow(box))
            f();
    });
}
}  // namespace formkit

// A slot that runs a form's handler; a database error is shown, not fatal.
// `action` names what failed in that message ("The room could not be saved").
template <class F, class R>
auto guardedCall(F* form, R (F::*handler)(), const QString& action = {})
{
    return [form, handler, action] { ui::guarded(form, [&] { (form->*handler)(); }, action); };
}

// A click runs the handler, guarded.
template <class F, class R>
void onClick(QPushButton* b, F* form, R (F::*handler)(), const QString& action = {})
{
    onSignal(b, &QPushButton::clicked, form, guardedCall(form, handler, action));
}

}  // namespace hotel
