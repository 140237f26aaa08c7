#pragma once
// Windows of the program. Every window has one program-wide instance: the first
// use creates it (its load runs then), later uses return the same window, and
// showing it again only brings it to the front with its state kept. Closing a
// window unloads it; the next use creates it afresh.
//
// Working windows are children of the main window's MDI area; small pickers and
// dialogs are top-level. Menu items reach windows by name through the registry,
// so that a window of a subsystem not yet installed shows one clear message.

#include "core/placement.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <typeindex>

class QMdiArea;

namespace hotel {

// Base of every window: a widget with a load step that runs once per instance.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;
    // Runs when the instance is created, before it is first shown.
    virtual void Form_Load() {}
    // Top-level windows (pickers, dialogs, the start-up windows) say so.
    virtual bool isTopLevelForm() const { return false; }
    // Close and destroy the instance.
    void Unload();
    // Where the window opens when it is first shown; the area's cascade unless set.
    void setPlacement(Placement p) { m_placement = p; }
    Placement placement() const { return m_placement; }
    // A registered window shows only with the opener's mark
    // (windows::mayShow); every other window as it asks.
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* e) override;

private:
    Placement m_placement = Placement::Cascaded;
};

namespace forms {

// Whether `w` lies in a window that is closing (its close accepted) or being
// destroyed, or is such a window. The focus a closing window's box
// loses, as the window hides or its destructor clears it, is no clerk
// leaving the box: no handler of the window's controls runs then (its code
// would run on a window half gone; a refusal's setFocus() there ended the
// program). A window shown again is no longer closing.
bool closing(const QObject* w);
// Marks a window as closing before it is destroyed other than by its close
// (the program deleting its windows).
void markClosing(QWidget* w);
// The property that marks it.
inline constexpr char kClosingMark[] = "hotelWindowClosing";

void setMdiArea(QMdiArea* area);
QMdiArea* mdiArea();

// Shows a window: inside the MDI area when it is a working window and the main
// window is up; otherwise as a window of its own. Brings it to the front.
void show(QWidget* w);

// Places a dialog of its own that is not shown through show() (a modal
// dialog run by the prompter) as show() places a window of its own: within
// the main window's work area, below the title bar of the window in front,
// at the place its load moved it to taken from the area's corner. Nothing
// while the main window is not up.
void placeOfItsOwn(QWidget* w);
// Marks a window its load centred: it opens centred across the area (a
// window of its own: the work area, or the screen before the main window)
// by the size it opens at, at the top its load moved it to.
inline constexpr char kCentredAcross[] = "hotelCentredAcross";

// The instance registry behind form<T>().
QWidget* findInstance(std::type_index t);
void storeInstance(std::type_index t, QWidget* w);
// Forgets and destroys an instance whose load failed, so that the next use
// creates and loads the window afresh instead of finding it half-loaded.
void discardInstance(std::type_index t, QWidget* w);
// Destroys every instance (tests, log-out).
void unloadAll();

}  // namespace forms

// The one instance of a window class, created (and loaded) on first use. A
// load that throws leaves no instance behind; the error goes on to the caller.
template <class T>
T& form()
{
    if (QWidget* w = forms::findInstance(typeid(T)))
        return *static_cast<T*>(w);
    T* f = new T();
    f->setAttribute(Qt::WA_DeleteOnClose);
    forms::storeInstance(typeid(T), f);
    try {
        f->Form_Load();
    } catch (...) {
        forms::discardInstance(typeid(T), f);
        throw;
    }
    return *f;
}

// The one instance of T while it is loaded and not closing, else null; it
// never loads one. A picker or search hands its choice back to the window
// that opened it through this: form<T>() would load an opener the clerk
// closed meanwhile again, hidden, and fill it with a choice nobody made there.
template <class T>
T* loadedForm()
{
    QWidget* w = forms::findInstance(typeid(T));
    return w && !forms::closing(w) ? static_cast<T*>(w) : nullptr;
}

// form<T>() then show it. An instance whose close is under way is never
// shown again: it is let go and a new one made, or a window that reloads
// itself (Unload, then its own opening) would show the closing one just
// before it is deleted. (Reading a closing window's values through form<T>()
// still finds it.)
template <class T>
T& showForm()
{
    if (QWidget* w = forms::findInstance(typeid(T)); w && forms::closing(w))
        forms::storeInstance(typeid(T), nullptr);
    T& f = form<T>();
    forms::show(&f);
    return f;
}

// Windows reachable by name from menus and links.
namespace windows {

using Factory = std::function<void()>;  // shows the window
// A window that an opener prepares before it shows (a frame to show, a
// picker to enable): the opener's values arrive as `how`.
using PreparingFactory = std::function<void(const QVariant& how)>;

void registerWindow(const QString& name, Factory open);
void registerWindow(const QString& name, PreparingFactory open);
void unregisterWindow(const QString& name);
bool isInstalled(const QString& name);
// Every registered name, in lower case, sorted.
QStringList registeredNames();
// Shows the window, or the "not installed yet" message. Returns whether it
// opened. A window whose load fails is shown as a failure ("The window could
// not be opened: ..."), never passed on: menus, the toolbar and the start-up
// windows all open through here.
bool open(const QString& name, const QVariant& how = {});
// The action named in that failure message.
QString openFailedText();
// What the clerk is told of a window refused for being shown past the
// opener (below): it does not come up, and the error log has the details.
QString refusedText(const QString& window);

// The rights every opening passes. The main window installs the check once
// it has gated the user's menus: a window that a right guards opens only for
// a user who holds that right, whichever menu, button or window opens it (a
// hand-over from the room chart is an opening like a menu's). The check
// answers the refusal to show, or an empty text to open. With no check
// installed (before the login, and in the tests of single windows) every
// window opens.
using RightCheck = std::function<QString(const QString& window)>;
void setRightCheck(RightCheck check);
// The message a window not yet installed shows.
QString notInstalledText();

// ---- the opener's mark
// A registered window (one whose class a registered name names, or which a
// registered name's opening showed) shows only when open() opened it: open()
// marks the window its factory shows, and nothing else can. Shown or run any
// other way (form<X>().show(), showNormal(), a pointer of form<X>() shown,
// showForm<X>() outside the opening of X, a dialog of the class run on the
// spot, new X shown, an alias, a static of the class), it is refused there:
// it does not show, its instance is forgotten and destroyed, the path is
// written to the error log and the refusal handler (the tests' fails the
// test) hears it. A window shown while another name's opening runs is
// refused too: its own opening checks its own right.
//
// The registered name of a window class ("frmvendor"), or empty.
QString registeredNameOf(const std::type_info& type);
// A name whose window is of a class named otherwise (an outlet's window, a
// catalogue or report form made from a template for its description) names
// that class as it registers, so that the window is refused past the opener
// from the start, not only once the name has opened. A class not named so
// is learned at the name's first opening; the names learned so, which the
// window sweep fails on.
void nameWindowClass(const std::type_info& type, const QString& name);
template <class T>
void nameWindowClass(const QString& name)
{
    nameWindowClass(typeid(T), name);
}
QStringList namesLearnedAtOpening();
// Whether the window may show now; marks it during its opening, refuses it
// otherwise. Form::setVisible, forms::show and ui::execDialog ask it.
bool mayShow(QWidget* w);
using RefusedShowHandler = std::function<void(const QString& refusal)>;
void setRefusedShowHandler(RefusedShowHandler handler);
// A window that reloads itself (a refresh that loads it from scratch, a save
// that starts the window over) closes its instance and shows a new one of
// the same class: `showFresh` does so, and the new instance takes the mark
// the old one had from its opening. The old one without the mark (never
// opened through open()) gives none: the new one is refused as any other.
void reopening(const QWidget* old, const std::function<void()>& showFresh);

}  // namespace windows

// Unloads the window's instance and shows a new one, which loads from
// scratch; a window opened through the opener stays opened so
// (windows::reopening).
template <class T>
T& reloadForm()
{
    QWidget* old = forms::findInstance(typeid(T));
    T* fresh = nullptr;
    windows::reopening(old, [&] {
        if (old) {
            forms::storeInstance(typeid(T), nullptr);
            static_cast<T*>(old)->Unload();
        }
        fresh = &showForm<T>();
    });
    return *fresh;
}

}  // namespace hotel
