#include "desktop/entry.h"
#include "core/helpers.h"
#include "desktop/formkit.h"

#include "desktop/ui.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <stdexcept>

namespace hotel::entry {

namespace {

const char* kNext = "hotelEntryNext";
const char* kTab = "hotelEntryTab";
const char* kGrey = "hotelEntryGrey";  // the colour a box takes while it has the focus
// Set on a box whose tint stays when it is left, until its window accepts
// what it holds (keepTintUntilAccepted, untint).
const char* kTintKept = "hotelEntryTintKept";
const char* kDefault = "hotelEntryDefault";
// What the program offered in a box (offerValue); unlike a default, a box
// left empty stays empty.
const char* kOffered = "hotelEntryOffered";
// A typed box's kind (declared below) and the text the clerk last typed into it.
const char* kTypedKindName = "hotelTypedKind";
const char* kClerkText = "hotelEntryClerkText";

// A list the clerk picks from (not typed into) draws a face of its own in
// place of a ground.
bool picksOnly(const QWidget* w)
{
    const auto* list = qobject_cast<const QComboBox*>(w);
    return list && !list->isEditable();
}

// The face such a list had before the focus coloured it, which it takes
// again when the focus leaves.
const char* kFaceBefore = "hotelEntryFaceBefore";

void paint(QWidget* w, const QColor& c)
{
    if (picksOnly(w) && !w->property(kFaceBefore).isValid())
        w->setProperty(kFaceBefore, QVariant::fromValue(w->palette()));
    paintGround(w, c, picksOnly(w));
}

void unpaint(QWidget* w)
{
    if (const QVariant before = w->property(kFaceBefore); before.isValid() && picksOnly(w)) {
        const QPalette was = before.value<QPalette>();
        QPalette p = w->palette();
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
            p.setColor(g, QPalette::Base, Qt::white);
            p.setColor(g, QPalette::Button, was.color(g, QPalette::Button));
        }
        w->setPalette(p);
        drawFlatFace(w, false);
        return;
    }
    paint(w, Qt::white);
}

void doLeave(QWidget* w)
{
    if (w->property(kGrey).isValid() && !w->property(kTintKept).toBool())
        unpaint(w);
    QVariant def = w->property(kDefault);
    if (def.isValid()) {
        if (auto* e = qobject_cast<QLineEdit*>(w); e && e->text().trimmed().isEmpty())
            e->setText(def.toString());
    }
}

// The window a widget's Tab order runs in: its sub-window in the main
// window's area, or its window.
QWidget* tabWindow(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (p->isWindow() || p->inherits("QMdiSubWindow"))
            return p;
    return w;
}

// The widget Tab moves to from `w`: the next in the focus chain, within its
// window, that takes the focus by Tab and can now (enabled and shown).
QWidget* nextByTab(QWidget* w)
{
    QWidget* window = tabWindow(w);
    for (QWidget* n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain()) {
        if (!window->isAncestorOf(n) || n->focusProxy())
            continue;
        if ((n->focusPolicy() & Qt::TabFocus) && n->isEnabled() && n->isVisibleTo(window))
            return n;
    }
    return nullptr;
}

// The focus moved by a key, as Tab moves it: the window draws the focused
// box's mark, which a style shows only after a move by the keyboard (a list
// to pick from has no cursor of its own to show it).
void keyboardMoved(QWidget* to)
{
    if (QWidget* window = to ? to->window() : nullptr) {
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        to->update();
    }
}

bool doEnter(QWidget* w)
{
    if (w->property(kTab).toBool()) {
        if (QWidget* n = nextByTab(w)) {
            n->setFocus(Qt::TabFocusReason);
            keyboardMoved(QApplication::focusWidget());
            if (auto* e = qobject_cast<QLineEdit*>(n))
                e->selectAll();
        }
        return true;
    }
    QObject* next = w->property(kNext).value<QObject*>();
    if (auto* nw = qobject_cast<QWidget*>(next)) {
        nw->setFocus(Qt::TabFocusReason);
        keyboardMoved(QApplication::focusWidget());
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
            if (isEnterKey(k->key()) && doEnter(w))
                return true;
            break;
        }
        case QEvent::FocusIn:
            if (const QVariant c = w->property(kGrey); c.isValid())
                paint(w, c.value<QColor>());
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
    if (!w->property("hotelEntryWatched").toBool()) {
        w->installEventFilter(filter());
        w->setProperty("hotelEntryWatched", true);
    }
}

// Set on a box while a key the clerk typed into it is delivered: what the
// box's text becomes then is the clerk's.
const char* kKeyed = "hotelEntryKeyed";

// A placeholder the program wrote into a box while the box has the focus
// (setText, not the clerk's typing, which marks the box modified).
bool writtenWhileFocused(const QLineEdit* e)
{
    return e && e->hasFocus() && !e->isModified() && !e->property(kKeyed).toBool() && holdsPlaceholder(e);
}

// The box a key typed into `o` writes into: a line box, or an editable
// list's own line.
QLineEdit* typedInto(QObject* o)
{
    if (auto* e = qobject_cast<QLineEdit*>(o))
        return e;
    if (auto* c = qobject_cast<QComboBox*>(o); c && c->isEditable())
        return c->lineEdit();
    return nullptr;
}

// A key that types a character (not Enter, Tab or Escape, whose handlers
// may write the program's own text into the box).
bool typesCharacter(const QKeyEvent* k)
{
    const QString t = k->text();
    return !t.isEmpty() && t.at(0).isPrint() && !isEnterKey(k->key());
}

// Selects a text the program writes into a box that already has the focus
// (a quantity's "1" after an item is picked from a list), as entering the
// box would have: at once, and again once the event that wrote it is done
// (a mouse release on the list, a focus change queued behind it).
void selectWhenWritten(QLineEdit* e)
{
    if (e->property("hotelEntryWrittenWatched").toBool())
        return;
    e->setProperty("hotelEntryWrittenWatched", true);
    onSignal(e, &QLineEdit::textChanged, e, [e] {
        if (!writtenWhileFocused(e))
            return;
        e->selectAll();
        QPointer<QLineEdit> box = e;
        QTimer::singleShot(0, e, [box] {
            if (writtenWhileFocused(box))
                box->selectAll();
        });
    });
}

// Selects a placeholder once the event that brought the focus is done: a
// mouse press sets the cursor after the focus came, which would undo it.
// A box that has had the focus selects what the program later writes into
// it while it has the focus too.
class PlaceholderFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* ev) override
    {
        if (ev->type() == QEvent::KeyPress && o->isWidgetType()) {
            // Marked until the key's delivery is done: the mark is taken
            // off once the event loop runs again.
            if (QLineEdit* e = typedInto(o); e && typesCharacter(static_cast<QKeyEvent*>(ev))) {
                e->setProperty(kKeyed, true);
                QPointer<QLineEdit> box = e;
                QTimer::singleShot(0, e, [box] {
                    if (box)
                        box->setProperty(kKeyed, QVariant());
                });
            }
            return false;
        }
        if (ev->type() != QEvent::FocusIn || !o->isWidgetType())
            return false;
        QLineEdit* e = typedInto(o);
        if (!e)
            return false;
        selectWhenWritten(e);
        if (holdsPlaceholder(e)) {
            QPointer<QLineEdit> box = e;
            QTimer::singleShot(0, e, [box] {
                if (box && holdsPlaceholder(box))
                    box->selectAll();
            });
        }
        return false;
    }
};

}  // namespace

bool holdsPlaceholder(const QLineEdit* e)
{
    if (!e)
        return false;
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return false;
    // A typed box holding what the program put there (a default, a worked
    // out figure, a line recalled) and not what the clerk typed: a number
    // typed into it replaces it, never joins it ("1" and a typed 1 are 1).
    if (e->property(kTypedKindName).isValid() && e->property(kClerkText).toString() != e->text())
        return true;
    static const QRegularExpression zeros(QStringLiteral("^[0.]*0[0.]*$"));
    if (t.compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0 || zeros.match(t).hasMatch())
        return true;
    for (const char* name : {kDefault, kOffered}) {
        const QVariant def = e->property(name);
        if (def.isValid() && !def.toString().trimmed().isEmpty() && t == def.toString().trimmed())
            return true;
    }
    return false;
}

void offerValue(QLineEdit* e, const QString& text)
{
    e->setProperty(kOffered, text);
    e->setText(text);
    if (e->hasFocus())
        e->selectAll();
}

void selectPlaceholdersOnEntry()
{
    // Owned by the application, as long as it lives (a later application
    // object, as a test program's, gets one of its own).
    static QPointer<QCoreApplication> installedOn;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || installedOn == app)
        return;
    installedOn = app;
    app->installEventFilter(new PlaceholderFilter(app));
}

namespace {

// The completer of a box (a line box, or an editable list's line).
QCompleter* completerOf(QObject* o)
{
    QLineEdit* e = typedInto(o);
    return e ? e->completer() : nullptr;
}

// The box a completer's keys go to: the list whose line it completes, or the
// line box itself.
QWidget* boxOf(const QCompleter* c)
{
    QWidget* w = c->widget();
    if (auto* list = qobject_cast<QComboBox*>(w ? w->parentWidget() : nullptr); list && list->lineEdit() == w)
        return list;
    return w;
}

// The completer whose list of matches `o` is, while that list is open (or
// at any time).
QCompleter* completerOfList(QObject* o, bool open = true)
{
    auto* view = qobject_cast<QAbstractItemView*>(o);
    if (!view || !view->isWindow() || (open && !view->isVisible()))
        return nullptr;
    QCompleter* c = completerOf(view->focusProxy());
    return c && c->popup() == view ? c : nullptr;
}

bool listOpen(const QCompleter* c)
{
    // (An inline completer has no list.)
    const QAbstractItemView* list = c ? c->popup() : nullptr;
    return list && list->isVisible();
}

// An editable list holds only its own entries: Enter never adds the typed
// text to them (Qt's list would, for the rest of the window's life, and a
// later Up or Down would then step onto it). A typed text that is one of the
// entries, letter for letter, is taken as that entry, as the list took it
// before.
int entryTyped(const QComboBox* list, const QString& text)
{
    return text.isEmpty() ? -1 : list->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
}

void takeEntry(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
    emit list->textActivated(list->itemText(index));
}

// Leaving an editable list keeps what the clerk typed: the list's own leave
// (Tab, Enter, a click elsewhere) takes a text of an entry's letters in
// another case for that entry, writes the entry over it and reports it as
// chosen from the list, so that a name typed, never picked, runs the choice
// of a stored one. Only a text that is an entry letter for letter is taken
// for it on leaving. (A list whose window has taken over the leave keeps
// its window's rule.)
void keepTypedOnLeave(QComboBox* list, QLineEdit* line)
{
    if (!QObject::disconnect(line, SIGNAL(editingFinished()), list, SLOT(_q_editingFinished())))
        return;
    onSignal(line, &QLineEdit::editingFinished, line, [list = QPointer<QComboBox>(list), line] {
        if (!list || list->lineEdit() != line)
            return;
        const QString text = line->text();
        if (text.isEmpty() || list->itemText(list->currentIndex()) == text)
            return;
        // An entry highlighted in the open list is the completer's to take.
        if (const QCompleter* c = line->completer(); listOpen(c)) {
            const QAbstractItemView* shown = c->popup();
            if (shown->selectionModel() && shown->selectionModel()->isSelected(shown->currentIndex()))
                return;
        }
        if (const int index = entryTyped(list, text); index >= 0)
            takeEntry(list, index);
    });
}

void keepEntriesOwn(QCompleter* c)
{
    auto* list = qobject_cast<QComboBox*>(boxOf(c));
    QLineEdit* line = list && list->isEditable() ? list->lineEdit() : nullptr;
    if (!line)
        return;
    keepTypedOnLeave(list, line);
    if (list->insertPolicy() == QComboBox::NoInsert)
        return;
    list->setInsertPolicy(QComboBox::NoInsert);
    onSignal(line, &QLineEdit::returnPressed, list, [list, line] {
        if (list->duplicatesEnabled())
            return;
        if (const int index = entryTyped(list, line->text()); index >= 0)
            takeEntry(list, index);
    });
}

// The text the clerk's last edit left in a box (his keys, a paste, a drop,
// an undo or redo), heard from the box's first entry on: a text the program
// wrote over it since (a hint, a record loaded, a fill) is not his.
const char* kEditedText = "hotelEntryEditedText";
const char* kEditsHeard = "hotelEntryEditsHeard";

void hearEdits(QLineEdit* e)
{
    if (!e || e->property(kEditsHeard).toBool())
        return;
    e->setProperty(kEditsHeard, true);
    onSignal(e, &QLineEdit::textEdited, e, [e](const QString& text) { e->setProperty(kEditedText, text); });
}

// A window that writes the clerk's text back in capitals or trimmed as he
// leaves the box (a title, a company) leaves it his.
bool holdsClerksText(const QLineEdit* e)
{
    const QVariant edited = e->property(kEditedText);
    return edited.isValid() && edited.toString().trimmed().compare(e->text().trimmed(), Qt::CaseInsensitive) == 0;
}

// Every completer lists its matches below its box, case-insensitive, by the
// start of each entry; the box's own text only ever changes by a pick.
void listMatches(QCompleter* c)
{
    hearEdits(typedInto(c->widget()));
    if (c->completionMode() != QCompleter::PopupCompletion)
        c->setCompletionMode(QCompleter::PopupCompletion);
    c->setCaseSensitivity(Qt::CaseInsensitive);
    c->setFilterMode(Qt::MatchStartsWith);
    keepEntriesOwn(c);
}

// The box writes every entry highlighted in the list into its text (it
// connects that writer each time it takes the focus): cut before the list
// can be walked.
void keepHighlightsOut(QCompleter* c)
{
    if (QLineEdit* e = typedInto(c->widget()))
        QObject::disconnect(c, qOverload<const QString&>(&QCompleter::highlighted), e, nullptr);
}

// The list follows the box's text however it changes: a text the program
// writes into the box or empties while the list is shown (a pick in a grid,
// New, a record loaded) is listed afresh, so that the list never shows the
// matches of a text the box no longer holds, and Down and Enter cannot put
// one of them over the program's text. An empty box lists nothing; a box
// that now holds the entry highlighted (the pick being taken, or the
// program writing that entry) has nothing left to offer.
void listMatchesOfText(QCompleter* c, QLineEdit* e, const QString& text)
{
    if (e->completer() != c || !listOpen(c))
        return;
    QAbstractItemView* list = c->popup();
    const QModelIndex highlighted = list->currentIndex();
    if (text.isEmpty() || (highlighted.isValid() && highlighted.data(c->completionRole()).toString() == text)) {
        list->hide();
        return;
    }
    if (text == c->completionPrefix())
        return;
    c->setCompletionPrefix(text);
    // Shown again at the size of its new matches; closed where none is left.
    c->complete();
}

constexpr char kFollowedBy[] = "hotelEntryListFollowsText";

void followBoxText(QCompleter* c)
{
    QLineEdit* e = typedInto(c->widget());
    if (!e || e->property(kFollowedBy).value<QObject*>() == c)
        return;
    e->setProperty(kFollowedBy, QVariant::fromValue<QObject*>(c));
    onSignal(e, &QLineEdit::textChanged, c, [c, e](const QString& text) { listMatchesOfText(c, e, text); });
}

bool walksList(const QKeyEvent* k)
{
    switch (k->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return !(k->modifiers() & Qt::AltModifier);
    default:
        return false;
    }
}

// Keys that leave the box, or open a list's own list of every entry: the
// list of completions is closed before the box hears them.
bool closesList(const QKeyEvent* k)
{
    const bool alt = k->modifiers() & Qt::AltModifier;
    return k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || isEnterKey(k->key()) ||
           (k->key() == Qt::Key_F4 && !alt) || (alt && (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up));
}

bool picksHighlighted(const QCompleter* c, const QKeyEvent* k)
{
    return isEnterKey(k->key()) && c->popup()->currentIndex().isValid();
}

// Takes the highlighted entry as a click on it does (the completer picks it
// and closes its list); the key is not handed to the box, whose Enter would
// take the typed text first.
void pickHighlighted(QCompleter* c)
{
    QAbstractItemView* list = c->popup();
    emit list->clicked(list->currentIndex());
}

// A key the open list got (where the keyboard goes while it is open): it
// walks the list or takes its highlighted entry; Escape closes it; any other
// key goes to the box as if the list were not there (the list closed first
// where the key leaves the box or opens the list's own), so that every
// filter and handler of the box hears it as it hears a key with no list
// open.
bool keyInList(QCompleter* c, QKeyEvent* k)
{
    if (walksList(k))
        return false;
    if (picksHighlighted(c, k)) {
        pickHighlighted(c);
        return true;
    }
    if (k->key() == Qt::Key_Escape || closesList(k))
        c->popup()->hide();
    if (k->key() == Qt::Key_Escape)
        return true;
    QKeyEvent passed(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), ushort(k->count()));
    if (QWidget* box = boxOf(c))
        QApplication::sendEvent(box, &passed);
    return true;
}

// A key that reached the box itself while its list is open (a program's or
// a test's key): taken as the list would take it.
bool keyInBox(QCompleter* c, QKeyEvent* k)
{
    if (walksList(k) || picksHighlighted(c, k)) {
        QApplication::sendEvent(c->popup(), k);
        return true;
    }
    if (k->key() == Qt::Key_Escape || closesList(k))
        c->popup()->hide();
    return k->key() == Qt::Key_Escape;
}

// A list standing on one of its entries as its box shows it (the box's
// text that entry's), not on a text typed or written over it.
bool showsItsEntry(const QComboBox* list)
{
    return list->currentIndex() >= 0 && list->currentText() == list->itemText(list->currentIndex());
}

// The first entry a list can take from `from`, a step of `by` at a time
// (disabled entries passed over, as the list's own step passes them); -1
// where there is none.
int entryAfter(const QComboBox* list, int from, int by)
{
    const QAbstractItemModel* m = list->model();
    for (int i = from + by; i >= 0 && i < list->count(); i += by)
        if (m->index(i, list->modelColumn(), list->rootModelIndex()).flags() & Qt::ItemIsEnabled)
            return i;
    return -1;
}

// Up, Down, Page Up or Page Down in a list whose box holds a text the
// program put there (a hint, a value loaded) and not the entry it stands
// on: the text is not the clerk's to keep, so the keys step as from the
// entry the text names, or from no entry where it names none (Down takes
// the first entry, Up keeps the text, as a list standing on no entry
// does). The clerk's own text is kept by the rules below.
bool stepFromProgramsText(QObject* o, QCompleter* c, QKeyEvent* k)
{
    const int key = k->key();
    if ((key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_PageUp && key != Qt::Key_PageDown) ||
        (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    QLineEdit* e = typedInto(o);
    auto* list = qobject_cast<QComboBox*>(boxOf(c));
    if (!list || !e || e->text().isEmpty() || holdsClerksText(e) || showsItsEntry(list))
        return false;
    const bool down = key == Qt::Key_Down || key == Qt::Key_PageDown;
    if (const int next = entryAfter(list, entryTyped(list, e->text()), down ? 1 : -1); next >= 0)
        takeEntry(list, next);
    return true;
}

// Down in a box whose typed text some entries begin with opens the list of
// them at its first, as from the list itself, rather than stepping from the
// list's current entry. Where the typed text lists nothing, Down keeps it:
// a list's own Down would step to its next entry, which the clerk never
// saw listed, over the typed text. (An empty box, and a list standing on
// one of its entries as it shows it, step as a list does.)
bool downIntoMatches(QObject* o, QCompleter* c, QKeyEvent* k)
{
    QLineEdit* e = typedInto(o);
    auto* list = qobject_cast<QComboBox*>(boxOf(c));
    if (k->key() != Qt::Key_Down || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !e ||
        e->text().isEmpty() ||
        (list && showsItsEntry(list)))
        return false;
    c->setCompletionPrefix(e->text());
    c->complete();
    if (!listOpen(c))
        return list != nullptr;
    QApplication::sendEvent(c->popup(), k);
    return true;
}

// Up (and Page Up or Down) in a list whose box holds a typed text that is
// not the entry it stands on keeps the text: the list's own step would put
// an entry the clerk never chose over it. (An empty box, and a list standing
// on the entry it shows, step as a list does.)
bool keepTypedAgainstSteps(QObject* o, QCompleter* c, QKeyEvent* k)
{
    const int key = k->key();
    if ((key != Qt::Key_Up && key != Qt::Key_PageUp && key != Qt::Key_PageDown) ||
        (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    QLineEdit* e = typedInto(o);
    auto* list = qobject_cast<QComboBox*>(boxOf(c));
    return list && e && !e->text().isEmpty() &&
           !showsItsEntry(list);
}

class CompletionFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* ev) override
    {
        switch (ev->type()) {
        case QEvent::FocusIn:
            if (QCompleter* c = completerOf(o))
                listMatches(c);
            break;
        case QEvent::DragEnter:
            // A drop edits a box that need not have had the focus.
            if (QCompleter* c = completerOf(o))
                hearEdits(typedInto(c->widget()));
            break;
        case QEvent::Show:
            if (QCompleter* c = completerOfList(o)) {
                keepHighlightsOut(c);
                followBoxText(c);
            }
            break;
        case QEvent::WindowActivate:
            // A list of completions is never the active window; where the
            // platform made it so as it showed (the offscreen one does, once
            // it is closed), the box's window is active again, so that Tab
            // and the focus go on in it.
            if (QCompleter* c = completerOfList(o, false); c && !c->popup()->isVisible())
                if (QWidget* box = boxOf(c); box && box->isVisible())
                    QApplication::setActiveWindow(box->window());
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(ev);
            if (QCompleter* c = completerOfList(o)) {
                keepHighlightsOut(c);
                return keyInList(c, k);
            }
            if (QCompleter* c = completerOf(o)) {
                // A locked list's box (read-only) takes no entry by any key:
                // its own lock refuses the steps, which are not made here.
                if (const QLineEdit* e = typedInto(o); e && e->isReadOnly() && qobject_cast<QComboBox*>(boxOf(c)))
                    break;
                listMatches(c);
                if (listOpen(c))
                    return keyInBox(c, k);
                return stepFromProgramsText(o, c, k) || downIntoMatches(o, c, k) || keepTypedAgainstSteps(o, c, k);
            }
            break;
        }
        case QEvent::FocusOut:
            // Before any leave is heard: the list open would keep it from
            // being taken for one.
            if (static_cast<QFocusEvent*>(ev)->reason() != Qt::PopupFocusReason)
                if (QCompleter* c = completerOf(o); listOpen(c))
                    c->popup()->hide();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A click outside the open list closes it before the click is
            // taken.
            if (QCompleter* c = completerOfList(QApplication::activePopupWidget()); c && o->isWidgetType()) {
                QWidget* list = c->popup();
                if (o != list && !list->isAncestorOf(static_cast<QWidget*>(o)))
                    list->hide();
            }
            break;
        default:
            break;
        }
        return false;
    }
};

}  // namespace

void listCompletions()
{
    static QPointer<QCoreApplication> installedOn;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || installedOn == app)
        return;
    installedOn = app;
    app->installEventFilter(new CompletionFilter(app));
}

namespace {

// Enter on a focused button presses it, as Space does, in every window: a
// button at the end of an Enter chain (a form's Save) is reached by Enter
// and pressed by the next. Qt's button takes Enter only as a dialog's
// button; it is made to take it where it is heard, so that any filter of
// the button (an Enter chain of its own) and its window hear it first as
// before. A dialog's buttons are left to the dialog, which presses its
// default: in the program's own dialogs only the one their window declares.
const char* kDeclaredDefault = "hotelDeclaredDefault";

// A dialog of the program's own (a window's, made straight on QDialog), not
// one of Qt's (a message box, a file or print dialog), which keep their
// defaults.
bool ownDialog(const QObject* o)
{
    const auto* d = qobject_cast<const QDialog*>(o);
    if (!d)
        return false;
    const QMetaObject* mo = d->metaObject();
    return mo != &QDialog::staticMetaObject && mo->superClass() == &QDialog::staticMetaObject
        && !QByteArray(mo->className()).startsWith('Q');
}

// Qt makes a dialog's first button its default as it shows, and a button
// once focused its default after: Enter in any box then pressed it (saved,
// asked or closed). A dialog's default is the one its window declares; the
// others lose it (a focused button keeps the look while it has the focus,
// and takes Enter itself).
void dropUndeclaredDefaults(QDialog* d)
{
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->isDefault() && !b->hasFocus() && !b->property(kDeclaredDefault).toBool())
            b->setDefault(false);
}

class ButtonEnterFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* ev) override
    {
        if (ev->type() == QEvent::KeyPress && isEnterKey(static_cast<QKeyEvent*>(ev)->key())) {
            if (auto* b = qobject_cast<QPushButton*>(o); b && !b->autoDefault() && !qobject_cast<QDialog*>(b->window()))
                b->setAutoDefault(true);
            // An Enter no box took reaches the dialog, which presses its
            // default: only a declared one is left to press.
            if (ownDialog(o))
                dropUndeclaredDefaults(static_cast<QDialog*>(o));
        } else if (ev->type() == QEvent::Show && ownDialog(o)) {
            // The default Qt picks as the dialog shows is picked after this.
            QPointer<QDialog> d = static_cast<QDialog*>(o);
            QTimer::singleShot(0, d, [d] {
                if (d)
                    dropUndeclaredDefaults(d);
            });
        } else if (ev->type() == QEvent::FocusIn && o->isWidgetType() && !qobject_cast<QPushButton*>(o)) {
            // A button left gives the default back to the one Qt remembers.
            if (QWidget* top = static_cast<QWidget*>(o)->window(); ownDialog(top))
                dropUndeclaredDefaults(static_cast<QDialog*>(top));
        }
        return false;
    }
};

}  // namespace

void declareDefault(QPushButton* button)
{
    button->setProperty(kDeclaredDefault, true);
    button->setDefault(true);
}

bool declaredDefault(const QPushButton* button) { return button && button->property(kDeclaredDefault).toBool(); }

void enterPressesButtons()
{
    static QPointer<QCoreApplication> installedOn;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || installedOn == app)
        return;
    installedOn = app;
    app->installEventFilter(new ButtonEnterFilter(app));
}

namespace {

// The next (or previous) box Tab reaches from a date box: the first control
// after it in the focus chain that takes Tab's focus and is not one of its
// own parts.
QWidget* tabTarget(QWidget* from, bool next)
{
    QWidget* w = from;
    for (int guard = 0; guard < 10000; ++guard) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return nullptr;
        // A box's inner editor stands for the box (a date's, a list's).
        QWidget* box = w;
        if (box->parentWidget() && box->parentWidget()->focusProxy() == box)
            box = box->parentWidget();
        if (box == from || from->isAncestorOf(box) || box->window() != from->window())
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(from->window()))
            return box;
    }
    return nullptr;
}

// Whether a press on a date box with a calendar falls on its calendar's
// arrow, as the box itself tells it.
bool onCalendarArrow(QDateTimeEdit* d, const QPoint& at)
{
    QStyleOptionComboBox opt;
    opt.initFrom(d);
    opt.editable = true;
    opt.frame = true;
    opt.subControls = QStyle::SC_All;
    return d->style()->hitTestComplexControl(QStyle::CC_ComboBox, &opt, at, d) == QStyle::SC_ComboBoxArrow;
}

// Whether a separator typed into a date box is the one just passed: a part
// typed whole moves the box on to the next part by itself, and the separator
// the clerk types after it ("15-Jan-2023", as the box shows dates) would move
// it on once more, so that "Jan" went into the year and was dropped, and the
// date kept the month and year it had without a word.
bool separatorAlreadyPassed(QDateTimeEdit* d, const QString& typed)
{
    if (typed.size() != 1 || typed.at(0).isLetterOrNumber() || typed.at(0).isSpace())
        return false;
    auto* text = d->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!text)
        return false;
    const int at = text->hasSelectedText() ? text->selectionStart() : text->cursorPosition();
    return at > 0 && at < text->text().size() && text->text().at(at - 1) == typed.at(0)
        && text->text().at(at) != typed.at(0);
}

// Gives every date box, before it first shows, the blank for no date; and
// lets Tab leave a date box for the next box, as from any other (the box's
// day, month and year are reached by the arrow keys and by typing): Tab
// walking the parts put what was typed next two boxes down. A click on a
// calendar box's own frame, off its text and its arrow, is a click on the
// text nearest to it: the box took the frame for its step buttons and moved
// the date a day (or a month, or a year) at every such click.
class NoDateFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* ev) override
    {
        if (ev->type() == QEvent::Polish)
            if (auto* d = qobject_cast<QDateEdit*>(o))
                showNoDateBlank(d);
        if (ev->type() == QEvent::MouseButtonPress || ev->type() == QEvent::MouseButtonRelease
            || ev->type() == QEvent::MouseButtonDblClick)
            // A disabled box takes no click: its text would hand the press
            // back to it, over and over, till the program fell.
            if (auto* d = qobject_cast<QDateTimeEdit*>(o); d && d->calendarPopup() && d->isEnabled())
                if (const auto* m = static_cast<QMouseEvent*>(ev); !onCalendarArrow(d, m->position().toPoint())) {
                    if (auto* text = d->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
                        // Taken where the text nearest to it lies, as a click there.
                        const QRect r = text->geometry();
                        const QPoint at(qBound(r.left(), m->position().toPoint().x(), r.right()),
                                        qBound(r.top(), m->position().toPoint().y(), r.bottom()));
                        QMouseEvent onText(m->type(), QPointF(text->mapFrom(d, at)), m->globalPosition(), m->button(),
                                           m->buttons(), m->modifiers());
                        QCoreApplication::sendEvent(text, &onText);
                        // The part clicked chosen, as the box's own click chose it:
                        // a day typed next replaces the day.
                        d->setSelectedSection(d->currentSection());
                    }
                    return true;
                }
        if (ev->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(ev);
            // The key reaches the box's inner editor first.
            auto* d = qobject_cast<QDateTimeEdit*>(o);
            if (!d && qobject_cast<QLineEdit*>(o))
                if (auto* outer = qobject_cast<QDateTimeEdit*>(o->parent()); outer && outer->focusProxy() == o)
                    d = outer;
            const bool tab = k->key() == Qt::Key_Tab && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            const bool backTab = k->key() == Qt::Key_Backtab
                || (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ShiftModifier));
            if (d && (tab || backTab)) {
                if (QWidget* to = tabTarget(d, !backTab)) {
                    to->setFocus(backTab ? Qt::BacktabFocusReason : Qt::TabFocusReason);
                    return true;
                }
            }
            if (d && separatorAlreadyPassed(d, k->text()))
                return true;
        }
        return false;
    }
};

}  // namespace

void showNoDateBlank(QDateEdit* d)
{
    static const QDate none(1900, 1, 1);
    if (!d || !d->specialValueText().isEmpty() || d->minimumDate() > none)
        return;
    d->setMinimumDate(none);
    d->setSpecialValueText(QStringLiteral(" "));
}

void showNoDatesBlank()
{
    static QPointer<QCoreApplication> installedOn;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || installedOn == app)
        return;
    installedOn = app;
    app->installEventFilter(new NoDateFilter(app));
}

namespace {

enum class Typed { Number, NotANumber, TooLarge };

// A box's text read whole: blanks around it, digits grouped as the program
// shows them; an empty box and the program's own "N/A" are 0. A number past
// Money's range is still a number, one too large; anything else ("12abc",
// "1e18", "NaN", "inf", "1,5,0", seven decimals) is none.
Typed readTyped(const QString& text, Money& amount)
{
    const QString t = text.trimmed();
    amount = Money();
    if (t.isEmpty() || t.compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0)
        return Typed::Number;
    if (const std::optional<Money> whole = Money::parse(t)) {
        amount = *whole;
        return Typed::Number;
    }
    // Plain digits past Money's range (grouped ones are rare enough to be
    // refused as no number).
    static const QRegularExpression digits(QStringLiteral("^[-+]?[0-9]+(\\.[0-9]*)?$"));
    if (digits.match(t).hasMatch() && !Money::parseRounded(t)) {
        amount = t.startsWith(QLatin1Char('-')) ? Money::min() : Money::max();
        return Typed::TooLarge;
    }
    return Typed::NotANumber;
}

bool refused(AmountFault fault, QWidget* box, const QString& boxName)
{
    if (fault == AmountFault::None)
        return false;
    ui::msgBox(amountRefusal(fault, boxName), ui::Icon::Information, QStringLiteral("Message"));
    if (box)
        focusField(box);
    return true;
}

}  // namespace

// ---- typed boxes

namespace {

const char* kTypedKind = "hotelTypedKind";
const char* kTypedName = "hotelTypedName";
const char* kTypedMin = "hotelTypedMin";
const char* kTypedMax = "hotelTypedMax";
const char* kTypedPlaces = "hotelTypedPlaces";
const char* kTypedEmpty = "hotelTypedEmpty";
const char* kTypedAboveZero = "hotelTypedAboveZero";
const char* kTypedSignAfter = "hotelTypedSignAfter";

void declare(QLineEdit* box, const TypedBox& t)
{
    // What the clerk typed, told from what the program put in the box.
    if (!box->property(kTypedKind).isValid())
        onSignal(box, &QLineEdit::textEdited, box, [box](const QString& text) { box->setProperty(kClerkText, text); });
    box->setProperty(kTypedKind, int(t.kind));
    box->setProperty(kTypedName, t.name);
    box->setProperty(kTypedMin, qlonglong(t.range.min.millionths()));
    box->setProperty(kTypedMax, qlonglong(t.range.max.millionths()));
    box->setProperty(kTypedPlaces, t.range.decimals);
    box->setProperty(kTypedEmpty, t.empty == WhenEmpty::Zero);
    box->setProperty(kTypedAboveZero, t.aboveZero);
    box->setProperty(kTypedSignAfter, t.signAfter);
}

UntypedReadHook& untypedReadHook()
{
    static UntypedReadHook hook;
    return hook;
}

// A typed box has one reader: handing it to another is a logic error naming
// the box and the reader, so that a box declared later cannot keep its old
// reading unnoticed. A typable box that is none is told to the test's hook.
void notTyped(const QWidget* w, const char* reader)
{
    if (!w)
        return;
    if (!w->property(kTypedKind).isValid()) {
        const auto* e = qobject_cast<const QLineEdit*>(w);
        if (e && !e->isReadOnly() && untypedReadHook())
            untypedReadHook()(e, reader);
        return;
    }
    throw std::logic_error("the box " + w->objectName().toStdString() + " (" +
                           w->property(kTypedName).toString().toStdString() + ") is a typed box: " + reader +
                           " does not read it; entry::typedValue does");
}

bool isEmptyText(const QString& t)
{
    const QString x = t.trimmed();
    return x.isEmpty() || x.compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0;
}

}  // namespace

void setUntypedReadHook(UntypedReadHook hook) { untypedReadHook() = std::move(hook); }

void moneyBox(QLineEdit* box, const QString& name, AmountFloor floor, WhenEmpty empty, Money most)
{
    TypedBox t;
    t.kind = BoxKind::Money;
    t.name = name;
    t.range = NumberRange::from(floor == AmountFloor::Any ? -most : Money(), most, 2);
    t.empty = empty;
    t.aboveZero = floor == AmountFloor::AboveZero;
    declare(box, t);
}

void exactMoneyBox(QLineEdit* box, const QString& name, AmountFloor floor, WhenEmpty empty, Money most)
{
    moneyBox(box, name, floor, empty, most);
    TypedBox t = *typedBox(box);
    t.range.decimals = Money::kDecimals;
    declare(box, t);
}

void quantityBox(QLineEdit* box, const QString& name, Money most, WhenEmpty empty, int places)
{
    declare(box, TypedBox{BoxKind::Quantity, name, NumberRange::from(Money(), most, places), empty, false});
}

void countBox(QLineEdit* box, const QString& name, qint64 least, qint64 most, WhenEmpty empty)
{
    declare(box, TypedBox{BoxKind::Count, name, NumberRange::from(Money::fromTaka(least), Money::fromTaka(most), 0), empty, false});
}

void percentBox(QLineEdit* box, const QString& name, WhenEmpty empty, Money least)
{
    declare(box, TypedBox{BoxKind::Percent, name, NumberRange::from(least, Money::fromTaka(100), 2), empty, false});
}

void percentBoxWithSign(QLineEdit* box, const QString& name, WhenEmpty empty)
{
    declare(box, TypedBox{BoxKind::Percent, name, NumberRange::from(Money(), Money::fromTaka(100), 2), empty, false, true});
}

void rowBox(QLineEdit* box, const QString& name, qint64 most, WhenEmpty empty)
{
    declare(box, TypedBox{BoxKind::Row, name, NumberRange::from(Money::fromTaka(1), Money::fromTaka(most), 0), empty, false});
}

std::optional<TypedBox> typedBox(const QWidget* w)
{
    if (!w || !w->property(kTypedKind).isValid())
        return std::nullopt;
    TypedBox t;
    t.kind = BoxKind(w->property(kTypedKind).toInt());
    t.name = w->property(kTypedName).toString();
    t.range = NumberRange::from(Money::fromMillionths(w->property(kTypedMin).toLongLong()),
                                Money::fromMillionths(w->property(kTypedMax).toLongLong()), w->property(kTypedPlaces).toInt());
    t.empty = w->property(kTypedEmpty).toBool() ? WhenEmpty::Zero : WhenEmpty::Refused;
    t.aboveZero = w->property(kTypedAboveZero).toBool();
    t.signAfter = w->property(kTypedSignAfter).toBool();
    return t;
}

std::optional<Money> typedRead(const TypedBox& kind, const QString& text)
{
    if (isEmptyText(text))
        return kind.empty == WhenEmpty::Zero ? std::optional<Money>(Money()) : std::nullopt;
    QString t = text.trimmed();
    // A box whose form reads a percentage with its sign: "12.5 %" is 12.5.
    // Only the one sign at the end goes; what stands before it is read whole
    // like any number ("1,087 %" is 1087, past the bound).
    if (kind.signAfter && t.endsWith(QLatin1Char('%'))) {
        t.chop(1);
        t = t.trimmed();
        if (t.isEmpty())
            return std::nullopt;
    }
    if (kind.kind == BoxKind::Row) {
        // A row is named by its digits alone: no sign, no grouping, no point.
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        if (!digits.match(t).hasMatch())
            return std::nullopt;
    }
    const std::optional<Money> v = Money::parseTyped(t, kind.range);
    if (v && kind.aboveZero && v->sign() <= 0)
        return std::nullopt;
    return v;
}

QString typedRefusal(const TypedBox& kind, const QString& text)
{
    if (typedRead(kind, text))
        return QString();
    if (kind.aboveZero && !isEmptyText(text)) {
        const std::optional<Money> v =
            typedRead(TypedBox{kind.kind, kind.name, kind.range, kind.empty, false, kind.signAfter}, text);
        if (v && v->sign() <= 0)
            return amountRefusal(AmountFault::NotAboveZero, kind.name);
    }
    return numberRefusal(kind.name, kind.range);
}

static TypedBox kindOf(const QLineEdit* box)
{
    const std::optional<TypedBox> t = typedBox(box);
    if (!t)
        throw std::logic_error("the box " + (box ? box->objectName() : QStringLiteral("(none)")).toStdString() +
                               " was never declared a typed box");
    return *t;
}

QString typedRefusal(const QLineEdit* box) { return typedRefusal(kindOf(box), box->text()); }

std::optional<Money> typedPeek(const QLineEdit* box) { return typedRead(kindOf(box), box->text()); }

std::optional<Money> typedValue(QLineEdit* box)
{
    const TypedBox kind = kindOf(box);
    if (const std::optional<Money> v = typedRead(kind, box->text()))
        return v;
    ui::msgBox(typedRefusal(kind, box->text()), ui::Icon::Information, QStringLiteral("Message"));
    focusField(box);
    return std::nullopt;
}

std::optional<qint64> typedWhole(QLineEdit* box)
{
    const TypedBox kind = kindOf(box);
    if (kind.kind != BoxKind::Count && kind.kind != BoxKind::Row)
        throw std::logic_error("the box " + box->objectName().toStdString() + " holds no whole number");
    if (const std::optional<Money> v = typedValue(box))
        return v->millionths() / Money::kUnitsPerTaka;
    return std::nullopt;
}

bool amountAccepted(Money amount, QWidget* box, const QString& boxName, AmountFloor floor)
{
    return !refused(amountFault(amount, floor), box, boxName);
}

bool amountAccepted(QLineEdit* box, const QString& boxName, AmountFloor floor)
{
    notTyped(box, "amountAccepted");
    Money amount;
    if (readTyped(box->text(), amount) == Typed::NotANumber) {
        ui::msgBox(numberRefusal(boxName, amountBoxRange(floor)), ui::Icon::Information, QStringLiteral("Message"));
        focusField(box);
        return false;
    }
    return !refused(amountFault(amount, floor), box, boxName);
}

bool poisaAccepted(QLineEdit* box, const QString& boxName, AmountFloor floor)
{
    notTyped(box, "poisaAccepted");
    Money amount;
    if (readTyped(box->text(), amount) == Typed::Number && amount.roundToPoisa() != amount) {
        ui::msgBox(poisaRefusal(boxName, floor), ui::Icon::Information, QStringLiteral("Message"));
        focusField(box);
        return false;
    }
    return amountAccepted(box, boxName, floor);
}

QString poisaRefusal(const QString& boxName, AmountFloor floor)
{
    NumberRange poisa = amountBoxRange(floor);
    poisa.decimals = 2;
    return numberRefusal(boxName, poisa);
}

NumberRange amountBoxRange(AmountFloor floor)
{
    return NumberRange::from(floor == AmountFloor::Any ? -kMostEntered : Money(), kMostEntered, Money::kDecimals);
}

Money boxAmount(const QLineEdit* box)
{
    notTyped(box, "boxAmount");
    Money amount;
    return readTyped(box->text(), amount) == Typed::NotANumber ? Money() : amount;
}

std::optional<Money> numberAccepted(QLineEdit* box, const QString& boxName, const NumberRange& range)
{
    notTyped(box, "numberAccepted");
    if (const std::optional<Money> v = Money::parseTyped(box->text(), range))
        return v;
    ui::msgBox(numberRefusal(boxName, range), ui::Icon::Information, QStringLiteral("Message"));
    focusField(box);
    return std::nullopt;
}

static NumberRange wholeRange(qint64 low, qint64 high)
{
    return NumberRange::from(Money::fromTaka(low), Money::fromTaka(high), 0);
}

static qint64 wholeOf(Money v) { return v.millionths() / Money::kUnitsPerTaka; }

std::optional<qint64> wholeAccepted(QLineEdit* box, const QString& boxName, qint64 low, qint64 high)
{
    if (const std::optional<Money> v = numberAccepted(box, boxName, wholeRange(low, high)))
        return wholeOf(*v);
    return std::nullopt;
}

std::optional<qint64> wholeIn(const QString& text, qint64 low, qint64 high)
{
    if (const std::optional<Money> v = Money::parseTyped(text, wholeRange(low, high)))
        return wholeOf(*v);
    return std::nullopt;
}

static QString shownText(const QWidget* w)
{
    notTyped(w, "shownMoney");
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* e = qobject_cast<const QLineEdit*>(w); e && e->isReadOnly())
        return e->text();
    if (const auto* c = qobject_cast<const QComboBox*>(w); c && !c->isEditable())
        return c->currentText();
    const QString name = w ? w->objectName() : QStringLiteral("(none)");
    throw std::logic_error("the box " + name.toStdString() +
                           " can be typed into, so its number is read whole, never by its leading digits");
}

qint64 wholeOr0(const QLineEdit* box)
{
    notTyped(box, "wholeOr0");
    return wholeIn(box->text().trimmed(), 0, 999999999999).value_or(0);
}

Money shownMoney(const QWidget* w) { return LeadingMoney(shownText(w)); }

QString readerText(const QWidget* w, const char* reader)
{
    if (!w)
        return {};
    if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        notTyped(c->isEditable() ? static_cast<const QWidget*>(c->lineEdit()) : w, reader);
        return c->currentText();
    }
    notTyped(w, reader);
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (const auto* l = qobject_cast<const QListWidget*>(w))
        return l->currentItem() ? l->currentItem()->text() : QString();
    throw std::logic_error("readerText reads no text of " + w->objectName().toStdString());
}

qint64 shownWhole(const QWidget* w) { return shownMoney(w).millionths() / Money::kUnitsPerTaka; }

namespace {

// The palette a refused field had before it was marked.
constexpr const char* kRefusedPalette = "hotelRefusedPalette";
const QColor kRefusedColour(255, 221, 221);
// The roles the mark colours: a box's or a list's text ground (Base), and
// the face of a list the clerk picks from (Button), which a style paints in
// place of its ground.
constexpr QPalette::ColorRole kMarkedRoles[] = {QPalette::Base, QPalette::Button};

QPalette markedPalette(QPalette p)
{
    for (QPalette::ColorRole role : kMarkedRoles)
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(group, role, kRefusedColour);
    return p;
}

// Keeps the mark on its field while it lasts. A window colours a box when it
// takes the focus and again when it loses it (grey, then white): the first
// field of a refusal gets the focus at once, and that colour would hide its
// mark. A colour set on a marked field is kept for the field's return instead,
// and the mark stays.
class MarkKeeper : public QObject {
public:
    explicit MarkKeeper(QWidget* w) : QObject(w), m_w(w) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != m_w || e->type() != QEvent::PaletteChange || m_applying)
            return false;
        QPalette before = m_w->property(kRefusedPalette).value<QPalette>();
        const QPalette now = m_w->palette();
        for (QPalette::ColorRole role : kMarkedRoles)
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                if (now.color(group, role) != kRefusedColour)
                    before.setColor(group, role, now.color(group, role));
        m_w->setProperty(kRefusedPalette, QVariant::fromValue(before));
        apply();
        return false;
    }
    void apply()
    {
        m_applying = true;
        m_w->setPalette(markedPalette(m_w->palette()));
        m_applying = false;
    }

private:
    QWidget* m_w;
    bool m_applying = false;
};

constexpr const char* kMarkKeeper = "hotelRefusedKeeper";

void unmarkRefused(QWidget* w)
{
    const QVariant before = w->property(kRefusedPalette);
    if (!before.isValid())
        return;
    if (auto* keeper = w->property(kMarkKeeper).value<QObject*>()) {
        w->removeEventFilter(keeper);
        keeper->deleteLater();
    }
    w->setProperty(kMarkKeeper, QVariant());
    w->setPalette(before.value<QPalette>());
    w->setProperty(kRefusedPalette, QVariant());
}

}  // namespace

bool isMarkedRefused(const QWidget* w) { return w && w->property(kRefusedPalette).isValid(); }

QColor refusedColour() { return kRefusedColour; }

void pickedInto(QWidget* w)
{
    if (w)
        unmarkRefused(w);
}

void focusField(QWidget* w)
{
    if (!w)
        return;
    markField(w);
    w->setFocus(Qt::OtherFocusReason);
    // The frame of the focused field, which a style draws around a list or a
    // button only once the keyboard has moved the focus: the program moved it
    // to where the clerk types next.
    w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    w->update();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        c->lineEdit()->selectAll();
}

void markField(QWidget* w)
{
    if (!w)
        return;
    // Marked until the clerk changes it: the cursor alone is easily missed
    // in a long form. A colour, not a frame, so that nothing moves.
    if (isMarkedRefused(w))
        return;
    const auto unmark = [w] { unmarkRefused(w); };
    if (auto* e = qobject_cast<QLineEdit*>(w))
        onSignal(e, &QLineEdit::textEdited, w, unmark, Qt::SingleShotConnection);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        onSignal(c, &QComboBox::currentTextChanged, w, unmark, Qt::SingleShotConnection);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        onSignal(p, &QPlainTextEdit::textChanged, w, unmark, Qt::SingleShotConnection);
    else if (auto* x = qobject_cast<QTextEdit*>(w))
        onSignal(x, &QTextEdit::textChanged, w, unmark, Qt::SingleShotConnection);
    else
        return;  // nothing tells when it is mended: not marked
    w->setProperty(kRefusedPalette, QVariant::fromValue(w->palette()));
    auto* keeper = new MarkKeeper(w);
    w->setProperty(kMarkKeeper, QVariant::fromValue(static_cast<QObject*>(keeper)));
    keeper->apply();
    w->installEventFilter(keeper);
}

QWidget* firstEmpty(const QList<QWidget*>& fields)
{
    const QList<QWidget*> empty = emptyFields(fields);
    return empty.isEmpty() ? nullptr : empty.first();
}

QList<QWidget*> emptyFields(const QList<QWidget*>& fields)
{
    QList<QWidget*> out;
    for (QWidget* w : fields) {
        QString t;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            t = e->text();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            t = c->currentText();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            t = p->toPlainText();
        else if (auto* x = qobject_cast<QTextEdit*>(w))
            t = x->toPlainText();
        else
            continue;
        if (t.isEmpty())
            out << w;
    }
    return out;
}

QColor focusColour() { return QColor(192, 192, 192); }

namespace {

const char* kFlatFace = "hotelEntryFlatFace";

// QComboBox gives its style's option only to its own class and kin.
struct ListOption : QComboBox {
    using QComboBox::initStyleOption;
};

// Draws a list the clerk picks from with a face of one colour, its palette's
// button colour, where the style would shade it (lighter at the top, a
// colour never quite the one set): the frame and the arrow as the style
// draws them, the face flat, the entry shown on it.
class FlatFace : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* list = qobject_cast<QComboBox*>(o);
        if (e->type() != QEvent::Paint || !list || list->isEditable() || !list->property(kFlatFace).toBool())
            return false;
        QStylePainter p(list);
        QStyleOptionComboBox opt;
        (list->*(&ListOption::initStyleOption))(&opt);
        p.drawComplexControl(QStyle::CC_ComboBox, opt);
        if (list->isEnabled()) {
            const QRect face = list->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, list);
            p.fillRect(face, list->palette().color(QPalette::Button));
        }
        p.drawControl(QStyle::CE_ComboBoxLabel, opt);
        return true;
    }
};

}  // namespace

void drawFlatFace(QWidget* w, bool flat)
{
    auto* list = qobject_cast<QComboBox*>(w);
    if (!list)
        return;
    if (flat && !list->property("hotelEntryFlatFaceWatched").toBool()) {
        list->installEventFilter(new FlatFace(list));
        list->setProperty("hotelEntryFlatFaceWatched", true);
    }
    list->setProperty(kFlatFace, flat);
    list->update();
}

void paintGround(QWidget* w, const QColor& c, bool face)
{
    QPalette p = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Base, c);
        if (face)
            p.setColor(g, QPalette::Button, c);
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
    if (face && picksOnly(w))
        drawFlatFace(w, true);
}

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

void enterActsAsTab(QWidget* w)
{
    watch(w);
    w->setProperty(kTab, true);
}

void enterOrder(const QList<QWidget*>& order)
{
    for (int i = 0; i + 1 < order.size(); ++i)
        enterMovesTo(order[i], order[i + 1]);
}

void greyOnFocus(QWidget* w) { tintOnFocus(w, focusColour()); }

void greyOnFocus(const QList<QWidget*>& ws)
{
    for (QWidget* w : ws)
        greyOnFocus(w);
}

void tintOnFocus(QWidget* w, const QColor& colour)
{
    watch(w);
    w->setProperty(kGrey, colour);
}

void tintOnFocus(const QList<QWidget*>& ws, const QColor& colour)
{
    for (QWidget* w : ws)
        tintOnFocus(w, colour);
}

void keepTintUntilAccepted(QWidget* w)
{
    watch(w);
    w->setProperty(kTintKept, true);
}

void untint(QWidget* w)
{
    if (w->property(kGrey).isValid() && !w->hasFocus())
        unpaint(w);
}

std::optional<QColor> focusTint(const QWidget* w)
{
    const QVariant c = w ? w->property(kGrey) : QVariant();
    return c.isValid() ? std::optional<QColor>(c.value<QColor>()) : std::nullopt;
}

void defaultOnLeave(QLineEdit* e, const QString& text)
{
    watch(e);
    e->setProperty(kDefault, text);
}

void leave(QWidget* w) { doLeave(w); }

void focusByKey(QWidget* w)
{
    if (!w)
        return;
    w->setFocus(Qt::TabFocusReason);
    keyboardMoved(w);
}

void pressEnter(QWidget* w) { doEnter(w); }

}  // namespace hotel::entry

namespace hotel {

double LeadingNumber(const QWidget* w) { return LeadingNumber(entry::readerText(w, "LeadingNumber")); }
Money LeadingMoney(const QWidget* w) { return LeadingMoney(entry::readerText(w, "LeadingMoney")); }

}  // namespace hotel
