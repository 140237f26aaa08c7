#include "desktop/forms.h"
#include "desktop/windowinstance.h"

#include "core/errorlog.h"
#include "desktop/entry.h"
#include "desktop/ui.h"
#include <algorithm>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QCloseEvent>
#include <QApplication>
#include <QPointer>
#include <QDialog>
#include <QScreen>
#include <QSet>
#include <QTimer>

#include <cstdlib>
#include <cxxabi.h>
#include <optional>
#include <typeindex>
#include <utility>
#if __has_include(<execinfo.h>)
#include <execinfo.h>
#endif

namespace hotel {

Form::Form(QWidget* parent) : QWidget(parent) {}

// The window's own part is gone once this runs; what remains of it (its
// controls, destroyed after) must not reach its handlers.
Form::~Form() { forms::markClosing(this); }

// A working window's load places it at the area's corner (move(0, 0)); run
// again while the window is shown (a Refresh, the reopening after a save),
// that move would shift the window within its sub-window, over the
// sub-window's own title bar. The place is the sub-window's: it moves there
// (kept within the area), and the window goes back where its sub-window
// holds it.
static void placeSubWindowInstead(QWidget* f)
{
    static bool placing = false;
    auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    if (placing || !sub || sub->widget() != f || !sub->isVisible() || !f->isVisible())
        return;
    const QPoint held = sub->contentsRect().topLeft();
    if (f->pos() == held)
        return;
    const QPoint asked = f->pos();
    placing = true;
    f->move(held);
    if (!sub->isMaximized() && !sub->isMinimized())
        if (QWidget* area = sub->parentWidget()) {
            const QSize frame = sub->frameGeometry().size();
            sub->move(qMax(0, qMin(asked.x(), area->width() - frame.width())),
                      qMax(0, qMin(asked.y(), area->height() - frame.height())));
        }
    placing = false;
}

bool Form::event(QEvent* e)
{
    if (e->type() == QEvent::Show)
        setProperty(forms::kClosingMark, QVariant());
    if (e->type() == QEvent::Move)
        placeSubWindowInstead(this);
    const bool done = QWidget::event(e);
    // Closed (a close the window's own closeEvent may have refused): the
    // window hides and is destroyed next.
    if (e->type() == QEvent::Close && e->isAccepted())
        forms::markClosing(this);
    return done;
}

void Form::setVisible(bool visible)
{
    if (visible && !isVisible() && !windows::mayShow(this))
        return;
    QWidget::setVisible(visible);
}

void Form::Unload()
{
    if (QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->close();
        return;
    }
    close();
}

namespace forms {

bool closing(const QObject* w)
{
    for (const QObject* o = w; o; o = o->parent())
        if (o->property(kClosingMark).toBool())
            return true;
    return false;
}

void markClosing(QWidget* w)
{
    if (w)
        w->setProperty(kClosingMark, true);
}

static QPointer<QMdiArea> g_area;

static QHash<std::type_index, QPointer<QWidget>>& instances()
{
    static QHash<std::type_index, QPointer<QWidget>> map;
    return map;
}

void setMdiArea(QMdiArea* area)
{
    g_area = area;
    // A window opens where and as large as it asks, also over a maximised
    // one (a preview): the area would otherwise maximise every window it
    // activates once one is maximised, down to a two-button chooser.
    if (area)
        area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
}
QMdiArea* mdiArea() { return g_area.data(); }

// The size a window opens at: what its load gave it (its designed size),
// grown to what its layout asks for so that no text is cut, within `room`.
static QSize openingSize(QWidget* f, const QSize& room)
{
    QSize want = f->testAttribute(Qt::WA_Resized) ? f->size() : QSize(0, 0);
    if (f->layout())
        want = want.expandedTo(f->sizeHint()).expandedTo(f->minimumSizeHint());
    return room.isValid() ? want.boundedTo(room) : want;
}

// Puts a window opening for the first time where it asked to be within
// `room` (the area's viewport, or the screen): at its placement, at the
// place its load moved it to (`asked`), or, cascaded, where the area put it;
// then moved up and left as far as it takes to lie wholly inside, so that
// none of its controls is out of reach. A window its load centred
// (`forms::kCentredAcross`) is centred across `room` at the top it asked for.
static void place(QWidget* w, Placement p, const std::optional<QPoint>& asked, const QRect& room,
                  bool centre = false)
{
    if (!room.isValid())
        return;
    const QRect frame = w->frameGeometry();
    QPoint at = frame.topLeft();
    const int centred = room.left() + qMax(0, (room.width() - frame.width()) / 2);
    if (asked)
        at = room.topLeft() + *asked;
    else if (p.kind == Placement::Kind::Centred)
        at = QPoint(centred, room.top() + twipsToPixels(p.topTwips));
    else if (p.kind == Placement::Kind::CentredAboveMiddle)
        at = QPoint(centred, room.top() + (room.height() - frame.height()) / 2 - twipsToPixels(p.topTwips));
    else if (p.kind == Placement::Kind::At)
        at = room.topLeft() + QPoint(twipsToPixels(p.leftTwips), twipsToPixels(p.topTwips));
    else if (p.kind == Placement::Kind::TopEndingAtCentre)
        at = QPoint(room.left() + qMax(0, room.width() / 2 - frame.width()), room.top());
    if (centre)
        at.setX(centred);
    at.setX(qMax(room.left(), qMin(at.x(), room.left() + room.width() - frame.width())));
    at.setY(qMax(room.top(), qMin(at.y(), room.top() + room.height() - frame.height())));
    w->move(at);
}

// The room a centred window opened in (the area's, or the screen's): while
// it stands where it was centred, it stays centred as its frames grow it.
static constexpr const char* kCentredRoom = "hotelCentredRoom";

static int centredLeft(const QRect& room, int width) { return room.left() + qMax(0, (room.width() - width) / 2); }

// `w` (the window, or its sub-window) grew from `before`: centred again by
// the size it now shows at, its top kept while it fits.
static void keepCentred(const QWidget* f, QWidget* w, const QRect& before)
{
    const QRect room = f->property(kCentredRoom).toRect();
    if (!room.isValid() || before.left() != centredLeft(room, before.width()))
        return;
    const QRect frame = w->frameGeometry();
    const int y = qMax(room.top(), qMin(frame.top(), room.top() + room.height() - frame.height()));
    w->move(centredLeft(room, frame.width()), y);
}

// The main window's work area on the screen (its MDI area's viewport, within
// the screen's available part); invalid while no main window is up.
static QRect workArea(const QRect& screen)
{
    if (!g_area || !g_area->isVisible())
        return {};
    const QWidget* viewport = g_area->viewport();
    const QRect area(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    return area.intersected(screen);
}

// The room a window of its own opens in: the work area, below the title bar
// of the working window in front (the one that opens it), so that it never
// covers the title of the window it belongs to; the whole area when it would
// not fit there.
static QRect roomBelowOpener(const QWidget* w, QRect area)
{
    if (!area.isValid() || !g_area)
        return area;
    const QMdiSubWindow* opener = g_area->activeSubWindow();
    if (!opener || !opener->isVisible() || !opener->widget() || opener->isMaximized())
        return area;
    const int top = opener->widget()->mapToGlobal(QPoint(0, 0)).y();
    if (top > area.top() && area.bottom() - top + 1 >= w->frameGeometry().height())
        area.setTop(top);
    return area;
}

// A window opened from another brings that one back when it closes, not
// whichever window the area would activate next (an older one, which would
// take the next clicks): watches the sub-window's close.
// A window shown again from another (Duplicate Bill after a check-out, once
// an earlier window had opened it) returns to the one that showed it last;
// and when that one has closed meanwhile, to the window it came from.
class BackToOpener : public QObject {
public:
    BackToOpener(QMdiSubWindow* sub, QMdiSubWindow* opener) : QObject(sub) { openedFrom(opener); }
    static BackToOpener* of(QMdiSubWindow* sub)
    {
        for (QObject* c : sub->children())
            if (auto* b = dynamic_cast<BackToOpener*>(c))
                return b;
        return nullptr;
    }
    void openedFrom(QMdiSubWindow* opener)
    {
        auto* sub = static_cast<QMdiSubWindow*>(parent());
        if (!opener || opener == sub)
            return;
        QList<QPointer<QMdiSubWindow>> chain{opener};
        if (BackToOpener* before = of(opener))
            for (const QPointer<QMdiSubWindow>& w : before->m_openers)
                if (w && w != sub && chain.size() < kLongest)
                    chain << w;
        m_openers = chain;
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The event first: a sub-window being destroyed is sent others, and
        // is no QMdiSubWindow any more by then.
        if (e->type() != QEvent::Close || m_openers.isEmpty() || closing(o))
            return false;
        auto* sub = qobject_cast<QMdiSubWindow*>(o);
        if (!sub)
            return false;
        QMdiArea* area = sub->mdiArea();
        if (!area || area->activeSubWindow() != sub)
            return false;
        QPointer<QMdiSubWindow> opener;
        for (const QPointer<QMdiSubWindow>& w : m_openers)
            if (w && w != sub && w->isVisible()) {
                opener = w;
                break;
            }
        if (!opener)
            return false;
        // The windows under this one keep the order they stood in: the
        // area's own activating on the close raises the window it activates
        // next (the oldest, often the room chart) over the ones the clerk was
        // working in (the Function Sheet under its advance dialog). Each is
        // put back under the one above it once the opener is active again.
        QList<QPointer<QMdiSubWindow>> stack;
        for (QMdiSubWindow* w : area->subWindowList(QMdiArea::StackingOrder))
            if (w != sub)
                stack << w;
        // Once the area has done its own activating on the close.
        QTimer::singleShot(0, opener.data(), [opener, stack] {
            if (!opener || !opener->isVisible() || !opener->mdiArea())
                return;
            opener->mdiArea()->setActiveSubWindow(opener);
            QPointer<QMdiSubWindow> above = opener;
            for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
                const QPointer<QMdiSubWindow>& w = *it;
                if (!w || w == opener || !w->isVisible())
                    continue;
                w->stackUnder(above);
                above = w;
            }
        });
        return false;
    }

    // A window reloading itself (reloadForm) hands its openers to its fresh
    // instance: the old one's close gives the front back to no opener, or
    // the fresh window would open behind it.
    QList<QPointer<QMdiSubWindow>> handOver() { return std::exchange(m_openers, {}); }
    void takeOver(const QList<QPointer<QMdiSubWindow>>& openers)
    {
        auto* sub = static_cast<QMdiSubWindow*>(parent());
        m_openers.clear();
        for (const QPointer<QMdiSubWindow>& w : openers)
            if (w && w != sub)
                m_openers << w;
    }

private:
    static constexpr int kLongest = 8;
    QList<QPointer<QMdiSubWindow>> m_openers;  // the one that showed it last first
};

// Moves a window up and left as far as it takes to lie wholly inside `room`
// (as far as it fits), keeping it where it is otherwise.
static void keepInside(QWidget* w, const QRect& room)
{
    const QRect frame = w->frameGeometry();
    QPoint at = frame.topLeft();
    at.setX(qMax(room.left(), qMin(at.x(), room.left() + room.width() - frame.width())));
    at.setY(qMax(room.top(), qMin(at.y(), room.top() + room.height() - frame.height())));
    if (at != frame.topLeft())
        w->move(at);
}

// A window whose frames or controls appear after it was laid out (a pay
// mode's rows, the pay modes offered once an amount is typed) grows to what
// its layout then needs, within the room it has (the main window's work
// area for a working window, the screen for one of its own), and moves up
// and left to stay inside it; otherwise the layout squashes every row to
// make room and the new controls show cut. A window never shrinks here: a
// frame hidden again leaves the window as it is. One watcher over the
// program hears every control shown or hidden and every layout request
// (they do not all reach the window: a tab widget keeps its page's), and
// looks at the window once the layouts have settled.
class GrowToLayout : public QObject {
public:
    static void watch(Form* f)
    {
        static GrowToLayout* watcher = nullptr;
        if (!watcher) {
            watcher = new GrowToLayout(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(watcher);
        }
        // The property marks a watched window and keeps the size it was
        // last seen at.
        if (f->property(kSeen).isValid())
            return;
        f->setProperty(kSeen, f->size());
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if ((t != QEvent::Show && t != QEvent::Hide && t != QEvent::LayoutRequest) || !o->isWidgetType())
            return false;
        for (QWidget* w = static_cast<QWidget*>(o); w; w = w->parentWidget()) {
            if (Form* f = qobject_cast<Form*>(w)) {
                if (f->property(kSeen).isValid())
                    later(f);
                break;
            }
            if (w->isWindow())
                break;
        }
        return false;
    }

private:
    static constexpr const char* kSeen = "hotelGrowSeen";
    explicit GrowToLayout(QObject* parent) : QObject(parent) {}
    void later(Form* f)
    {
        if (m_pending.contains(f))
            return;
        m_pending.insert(f);
        QMetaObject::invokeMethod(this, [this, p = QPointer<Form>(f), f] {
            m_pending.remove(f);
            if (p)
                grow(p);
        }, Qt::QueuedConnection);
    }
    static void grow(Form* f)
    {
        if (!f->layout() || !f->isVisible())
            return;
        const QSize need = f->minimumSizeHint();
        if (!need.isValid())
            return;
        const QSize lack(qMax(0, need.width() - f->width()), qMax(0, need.height() - f->height()));
        if (auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget())) {
            QMdiArea* area = sub->mdiArea();
            if (lack.isNull() || !area || sub->isMaximized() || sub->isMinimized())
                return;
            // A window already as large as the area leaves it stays where
            // the user put it.
            const QRect room(QPoint(0, 0), area->viewport()->size());
            const QSize size = (sub->size() + lack).boundedTo(room.size()).expandedTo(sub->size());
            if (size == sub->size())
                return;
            const QRect before = sub->frameGeometry();
            sub->resize(size);
            keepInside(sub, room);
            keepCentred(f, sub, before);
            return;
        }
        if (!f->isWindow() || f->isMaximized() || f->isMinimized())
            return;
        const QScreen* s = f->screen();
        const QRect screen = s ? s->availableGeometry() : QRect();
        if (!lack.isNull())
            f->resize((f->size() + lack).boundedTo(screen.isValid() ? screen.size() : f->size() + lack)
                          .expandedTo(f->size()));
        // A window of its own may have grown already (its layout holds it
        // at its minimum): grown, it stays within the work area it opened
        // in while it fits there, else on the screen.
        const QRect before(f->frameGeometry().topLeft(),
                           f->property(kSeen).toSize() + (f->frameGeometry().size() - f->size()));
        const QSize seen = f->property(kSeen).toSize();
        const bool grew = f->width() > seen.width() || f->height() > seen.height();
        f->setProperty(kSeen, f->size());
        if (!grew || !screen.isValid())
            return;
        const QRect area = workArea(screen);
        const QSize frame = f->frameGeometry().size();
        keepInside(f, area.isValid() && area.width() >= frame.width() && area.height() >= frame.height() ? area : screen);
        keepCentred(f, f, before);
    }
    QSet<Form*> m_pending;
};

// Watches a window for the frames it shows after it opened.
static void growWithItsFrames(Form* f) { GrowToLayout::watch(f); }

// Where the window's load moved it, if it did.
static bool centredAcross(const QWidget* f) { return f->property(kCentredAcross).toBool(); }

static std::optional<QPoint> askedPlace(const QWidget* f)
{
    if (!f->testAttribute(Qt::WA_Moved))
        return std::nullopt;
    return f->pos();
}

// A working window opened while the main window is not the active one
// (just after the login, before the window manager has activated it) is
// made active in the area, but the main window, once activated, gives the
// focus back to the control it last had, the room chart's the login opened;
// the chart would take the front again over the window just opened. The
// opened window's control takes that place now: its own choice (what its
// load focused) or its first control.
static void keepFocusIn(Form* f)
{
    QWidget* now = QApplication::focusWidget();
    if (now && (now == f || f->isAncestorOf(now)))
        return;
    QWidget* target = f->focusWidget();
    if (!target || !target->isVisibleTo(f) || !target->isEnabled()) {
        target = nullptr;
        for (QWidget* w = f->nextInFocusChain(); w && w != f; w = w->nextInFocusChain())
            if (f->isAncestorOf(w) && w->isVisibleTo(f) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                target = w;
                break;
            }
    }
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

// With no window manager nobody gives the keyboard to the main window: not
// after the login (whose window closes after the main one showed), nor
// after a window of its own, a dialog or a sub-window is closed by its
// title-bar X; the next Alt+letter or F-key would be lost until a click.
// One watcher hears every window hidden and every sub-window closed and,
// once the closing has settled, activates the main window when no window of
// the program is active, and gives the focus to the window in front of the
// work area when no control has it.
class FocusBackToMain : public QObject {
public:
    static void watch(QMainWindow* main)
    {
        static FocusBackToMain* watcher = nullptr;
        if (!watcher) {
            watcher = new FocusBackToMain(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(watcher);
        }
        watcher->m_main = main;
    }
    static void settle(QMainWindow* main)
    {
        if (!main || !main->isVisible() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
            return;
        QWidget* active = QApplication::activeWindow();
        if (active && active != main && active->isVisible())
            return;
        if (!active)
            main->activateWindow();
        QWidget* now = QApplication::focusWidget();
        if (now && now->isVisible() && main->isAncestorOf(now))
            return;
        QWidget* target = nullptr;
        if (g_area && g_area->activeSubWindow() && g_area->activeSubWindow()->widget()) {
            QWidget* front = g_area->activeSubWindow()->widget();
            target = front->focusWidget() && front->focusWidget()->isVisible() ? front->focusWidget() : front;
        }
        (target ? target : main)->setFocus(Qt::OtherFocusReason);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const bool closedSub = e->type() == QEvent::Close && qobject_cast<QMdiSubWindow*>(o);
        bool hiddenWindow = false;
        if (e->type() == QEvent::Hide && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            const Qt::WindowType type = w->windowType();
            // Compared as objects: the main window may itself be in its
            // destructor here, no longer a main window but a plain widget.
            hiddenWindow = w->isWindow() && o != m_main.get() && (type == Qt::Window || type == Qt::Dialog);
        }
        if ((closedSub || hiddenWindow) && m_main && !m_pending) {
            m_pending = true;
            QTimer::singleShot(0, this, [this] {
                m_pending = false;
                settle(qobject_cast<QMainWindow*>(m_main.get()));
            });
        }
        return false;
    }

private:
    using QObject::QObject;
    QPointer<QObject> m_main;  // the main window, held as an object (see eventFilter)
    bool m_pending = false;
};

void show(QWidget* w)
{
    if (!w)
        return;
    entry::selectPlaceholdersOnEntry();
    entry::showNoDatesBlank();
    entry::listCompletions();
    entry::enterPressesButtons();
    ui::keepPromptsInFront();
    Form* f = qobject_cast<Form*>(w);
    if (f && !windows::mayShow(f))
        return;
    if (!f) {
        // The main window opens maximised; other plain widgets as they are.
        if (qobject_cast<QMainWindow*>(w)) {
            // Fill the screen even where no window manager maximises.
            if (QScreen* s = w->screen())
                w->setGeometry(s->availableGeometry());
            w->showMaximized();
            // Given the keyboard: no window manager may do it.
            w->raise();
            w->activateWindow();
            FocusBackToMain::watch(static_cast<QMainWindow*>(w));
        }
        else
            w->show();
        return;
    }
    if (!f->isTopLevelForm() && g_area) {
        QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        if (!sub) {
            // The area would open the sub-window at its own size hint, which
            // drops the size the window's load gave it, and at its own place.
            const QSize inner = openingSize(f, QSize());
            const std::optional<QPoint> asked = askedPlace(f);
            QMdiSubWindow* opener = g_area->activeSubWindow();
            sub = g_area->addSubWindow(f);
            sub->installEventFilter(new BackToOpener(sub, opener));
            sub->setAttribute(Qt::WA_DeleteOnClose);
            sub->setWindowTitle(f->windowTitle());
            if (!inner.isEmpty()) {
                QMargins m = sub->contentsMargins();
                if (QLayout* l = sub->layout())
                    m += l->contentsMargins();
                QSize size = (inner + QSize(m.left() + m.right(), m.top() + m.bottom())).expandedTo(sub->minimumSizeHint());
                if (g_area->isVisible())
                    size = size.boundedTo(g_area->viewport()->size());
                sub->resize(size);
            }
            const QRect room(QPoint(0, 0), g_area->viewport()->size());
            place(sub, f->placement(), asked, room, centredAcross(f));
            if (centredAcross(f))
                f->setProperty(kCentredRoom, room);
        } else if (BackToOpener* back = BackToOpener::of(sub); back && g_area->activeSubWindow() != sub) {
            back->openedFrom(g_area->activeSubWindow());
        }
        sub->show();
        f->show();
        growWithItsFrames(f);
        g_area->setActiveSubWindow(sub);
        keepFocusIn(f);
        return;
    }
    QRect centredIn;  // the room a window its load centred opens in
    if (!f->isVisible()) {
        QScreen* s = f->screen();
        const QSize want = openingSize(f, s ? s->availableGeometry().size() : QSize());
        if (want.isValid() && want != f->size() && f->layout())
            f->resize(want);
        // While the main window is up, a window of its own opens within its
        // work area as the working windows do: where its load moved it, taken
        // from the area's corner, else at its placement (the area's top left
        // for the cascade); never at the screen's corner over the menu bar.
        // Before the main window it is placed on the screen, and one that
        // asks for no place is left to the window manager.
        const std::optional<QPoint> asked = askedPlace(f);
        if (s) {
            const QRect screen = s->availableGeometry();
            const std::optional<QPoint> from =
                asked ? std::optional<QPoint>(*asked - screen.topLeft()) : std::optional<QPoint>();
            if (const QRect area = roomBelowOpener(f, workArea(screen)); area.isValid())
                place(f, f->placement(), from, centredIn = area, centredAcross(f));
            else if (asked || f->placement() != Placement::Cascaded)
                place(f, f->placement(), from, centredIn = screen, centredAcross(f));
        }
    }
    f->show();
    if (centredIn.isValid() && centredAcross(f)) {
        // Its frame is known only now that it shows.
        f->setProperty(kCentredRoom, centredIn);
        const QRect frame = f->frameGeometry();
        keepCentred(f, f, QRect(frame.topLeft(), f->size()));
    }
    growWithItsFrames(f);
    f->raise();
    f->activateWindow();
}

QWidget* findInstance(std::type_index t)
{
    auto it = instances().find(t);
    if (it == instances().end() || it->isNull())
        return nullptr;
    return it->data();
}

void storeInstance(std::type_index t, QWidget* w) { instances()[t] = w; }

void discardInstance(std::type_index t, QWidget* w)
{
    auto it = instances().find(t);
    if (it != instances().end() && it->data() == w)
        instances().erase(it);
    if (!w)
        return;
    markClosing(w);
    // A load may already have put the window into the MDI area.
    if (QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        delete sub;
    else
        delete w;
}

void unloadAll()
{
    const auto all = instances();
    instances().clear();
    for (const QPointer<QWidget>& w : all) {
        if (!w)
            continue;
        markClosing(w);
        if (QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            delete sub;
        else
            delete w.data();
    }
}

void placeOfItsOwn(QWidget* w)
{
    if (!w || w->isVisible())
        return;
    const QScreen* s = w->screen();
    if (!s)
        return;
    // At the size it will show at, so that it is placed whole.
    if (!w->testAttribute(Qt::WA_Resized))
        w->adjustSize();
    const QRect screen = s->availableGeometry();
    const std::optional<QPoint> asked = askedPlace(w);
    const std::optional<QPoint> from =
        asked ? std::optional<QPoint>(*asked - screen.topLeft()) : std::optional<QPoint>();
    if (const QRect area = roomBelowOpener(w, workArea(screen)); area.isValid())
        place(w, Placement::Cascaded, from, area, centredAcross(w));
}

}  // namespace forms

namespace windows {

static QHash<QString, PreparingFactory>& registry()
{
    static QHash<QString, PreparingFactory> map;
    return map;
}

static void guardDialogs();

void registerWindow(const QString& name, Factory open)
{
    guardDialogs();
    registry()[name.toLower()] = [open = std::move(open)](const QVariant&) { open(); };
}

void registerWindow(const QString& name, PreparingFactory open)
{
    guardDialogs();
    registry()[name.toLower()] = std::move(open);
}

void unregisterWindow(const QString& name) { registry().remove(name.toLower()); }

bool isInstalled(const QString& name) { return registry().contains(name.toLower()); }

QStringList registeredNames()
{
    QStringList names = registry().keys();
    names.sort();
    return names;
}

QString notInstalledText() { return QStringLiteral("This function is not installed yet ...!!!"); }

QString openFailedText() { return QStringLiteral("The window could not be opened"); }

QString refusedText(const QString& window)
{
    return QStringLiteral("The window %1 could not be opened: the program showed it past its opener, a fault of the "
                          "program. The error log holds the way it came.")
        .arg(window);
}

static RightCheck& rightCheck()
{
    static RightCheck check;
    return check;
}

void setRightCheck(RightCheck check) { rightCheck() = std::move(check); }

// ---- the opener's mark

namespace {

// The mark: a child object of a class no other file can name.
class OpenerMark : public QObject {
public:
    explicit OpenerMark(QObject* window) : QObject(window) {}
};

// The class has no meta-object of its own, so findChild would take any child
// object for the mark: the child's own type is asked instead.
bool marked(const QWidget* w)
{
    const QObjectList& children = w->children();
    return std::any_of(children.begin(), children.end(),
                       [](const QObject* c) { return dynamic_cast<const OpenerMark*>(c) != nullptr; });
}

// The opening under way: its name, and whether its window has shown yet.
struct Opening {
    QString name;
    bool ownShown = false;
    std::optional<std::type_index> firstOther;  // the first unnamed window it showed
};
QVector<Opening>& openings()
{
    static QVector<Opening> o;
    return o;
}

// The classes that a name's opening showed under another class name (an
// outlet's window, a sheet), learned when it first opens.
QHash<std::type_index, QString>& learnedClasses()
{
    static QHash<std::type_index, QString> c;
    return c;
}

QSet<QString>& learnedAtOpening()
{
    static QSet<QString> n;
    return n;
}

RefusedShowHandler& refusedHandler()
{
    static RefusedShowHandler h;
    return h;
}

// "hotel::frmvendor" -> "frmvendor"; a template's own name before its
// arguments.
QString classNameOf(const std::type_info& type)
{
    int status = 0;
    char* plain = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && plain ? plain : type.name());
    std::free(plain);
    name = name.left(name.indexOf(QLatin1Char('<')) < 0 ? name.size() : name.indexOf(QLatin1Char('<')));
    return name.mid(name.lastIndexOf(QLatin1String("::")) < 0 ? 0 : name.lastIndexOf(QLatin1String("::")) + 2);
}

// Where the refused show came from, as the program's frames name it.
QString callPath()
{
    QStringList frames;
#if __has_include(<execinfo.h>)
    void* at[24];
    const int n = backtrace(at, 24);
    if (char** symbols = backtrace_symbols(at, n)) {
        for (int k = 2; k < n; ++k)
            frames << QString::fromLocal8Bit(symbols[k]);
        std::free(symbols);
    }
#endif
    return frames.join(QStringLiteral(" <- "));
}

void refuseShow(QWidget* w, const QString& name)
{
    const QString className = classNameOf(typeid(*w));
    const QString refusal =
        QStringLiteral("The window %1 (%2) was shown without the opener (windows::open) and was closed; path: %3")
            .arg(name, className, callPath());
    errorlog::write(errorlog::Level::Error, QStringLiteral("window shown past the opener"), refusal);
    // Closed at once: it never shows, its instance is forgotten so that the
    // next use makes a fresh one, and a window made to close itself away
    // (every form<X>()) is destroyed once the caller is done with it.
    for (auto it = forms::instances().begin(); it != forms::instances().end();) {
        if (it->data() == w)
            it = forms::instances().erase(it);
        else
            ++it;
    }
    if (w->testAttribute(Qt::WA_DeleteOnClose))
        w->deleteLater();
    if (refusedHandler())
        refusedHandler()(refusal);
    // The clerk sees why nothing came up, not only the log.
    ui::msgBox(refusedText(w->windowTitle().trimmed().isEmpty() ? name : w->windowTitle().trimmed()), ui::Icon::Critical,
               QStringLiteral("Error..."));
}

}  // namespace

void nameWindowClass(const std::type_info& type, const QString& name)
{
    learnedClasses().insert(std::type_index(type), name.toLower());
}

QStringList namesLearnedAtOpening()
{
    QStringList names = learnedAtOpening().values();
    names.sort();
    return names;
}

QString registeredNameOf(const std::type_info& type)
{
    const auto learned = learnedClasses().constFind(std::type_index(type));
    if (learned != learnedClasses().constEnd())
        return *learned;
    const QString name = classNameOf(type).toLower();
    return registry().contains(name) ? name : QString();
}

QWidget* instanceOf(const QString& name)
{
    const QString wanted = name.toLower();
    for (const QPointer<QWidget>& w : std::as_const(forms::instances()))
        if (w && registeredNameOf(typeid(*w)) == wanted)
            return w.data();
    return nullptr;
}

bool mayShow(QWidget* w)
{
    if (!w)
        return true;
    const QString name = registeredNameOf(typeid(*w));
    // The name's own window brought up again by its opening (already shown,
    // or shown before) is its window shown all the same.
    if (!openings().isEmpty() && !name.isEmpty() && name == openings().last().name)
        openings().last().ownShown = true;
    if (marked(w))
        return true;
    if (!openings().isEmpty()) {
        Opening& now = openings().last();
        if (name == now.name || name.isEmpty()) {
            new OpenerMark(w);
            // Only a window of the program's own can be the name's window
            // under another class: a message box or prompt the opening shows
            // (a refusal, a load that failed) is never learned, or every
            // later message box would be refused.
            if (name.isEmpty() && !now.firstOther && qobject_cast<Form*>(w))
                now.firstOther = std::type_index(typeid(*w));
            return true;
        }
    }
    if (name.isEmpty())
        return true;
    refuseShow(w, name);
    return false;
}

void setRefusedShowHandler(RefusedShowHandler handler) { refusedHandler() = std::move(handler); }

void reopening(const QWidget* old, const std::function<void()>& showFresh)
{
    // The old instance's openers go to the fresh one, which comes up in
    // front, active: the old one's close hands the front back to no one.
    QList<QPointer<QMdiSubWindow>> openers;
    if (auto* sub = old ? qobject_cast<QMdiSubWindow*>(old->parentWidget()) : nullptr)
        if (forms::BackToOpener* back = forms::BackToOpener::of(sub))
            openers = back->handOver();
    // Its class, asked while the old instance is still there.
    const std::optional<std::type_index> type = old ? std::optional(std::type_index(typeid(*old))) : std::nullopt;
    const auto inFront = [&] {
        QMdiArea* area = forms::mdiArea();
        QWidget* fresh = type ? forms::findInstance(*type) : nullptr;
        auto* sub = fresh ? qobject_cast<QMdiSubWindow*>(fresh->parentWidget()) : nullptr;
        if (!area || !sub)
            return;
        if (forms::BackToOpener* back = forms::BackToOpener::of(sub); back && !openers.isEmpty())
            back->takeOver(openers);
        area->setActiveSubWindow(sub);
        sub->raise();
    };
    // Asked before `showFresh` closes the old instance. Its name's opening
    // runs again without the rights check, which its first opening passed.
    const QString name = old && marked(old) ? registeredNameOf(typeid(*old)) : QString();
    if (name.isEmpty()) {
        showFresh();
        inFront();
        return;
    }
    openings().push_back(Opening{name, false, std::nullopt});
    struct Done {
        ~Done() { openings().pop_back(); }
    } done;
    showFresh();
    inFront();
}

// A dialog that is not a Form has no setVisible of ours: a registered one
// shown or run by its own show() or exec() is heard as it shows, refused
// the same way, hidden and, if running, ended as rejected.
class DialogGuard : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        auto* d = qobject_cast<QDialog*>(o);
        if (!d || mayShow(d))
            return false;
        QMetaObject::invokeMethod(d, &QDialog::reject, Qt::QueuedConnection);
        QMetaObject::invokeMethod(d, &QWidget::hide, Qt::QueuedConnection);
        return false;
    }
};

// Only a widget program shows dialogs: under a plain QCoreApplication (a
// tool, the soak) there is nothing to guard, and the instance is no
// QApplication to be treated as one.
static void guardDialogs()
{
    static QPointer<QApplication> installedOn;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || installedOn == app)
        return;
    installedOn = app;
    app->installEventFilter(new DialogGuard(app));
}

bool open(const QString& name, const QVariant& how)
{
    auto it = registry().find(name.toLower());
    if (it == registry().end()) {
        ui::msgBox(notInstalledText(), ui::Icon::Information, QStringLiteral("Message"));
        return false;
    }
    if (rightCheck()) {
        const QString refusal = rightCheck()(name);
        if (!refusal.isEmpty()) {
            ui::msgBox(refusal, ui::Icon::Information, QStringLiteral("Warning"));
            return false;
        }
    }
    // The factory may be replaced while it runs (a window registering
    // another): run a copy. The windows it shows take the opener's mark.
    const PreparingFactory factory = *it;
    openings().push_back(Opening{name.toLower(), false, std::nullopt});
    const bool opened = ui::guarded([&] { factory(how); }, openFailedText());
    const Opening done = openings().takeLast();
    // A name whose window is of a class named otherwise: that class is the
    // name's from now on, refused when shown past the opener.
    if (!done.ownShown && done.firstOther && !learnedClasses().contains(*done.firstOther)) {
        learnedClasses().insert(*done.firstOther, done.name);
        learnedAtOpening().insert(done.name);
    }
    return opened;
}

}  // namespace windows

}  // namespace hotel
