/*
 * Shows, finds and destroys the program's windows, and opens them by name. Forms that are not
 * top-level go into the MDI area inside a subwindow, so closing or deleting one has to deal with
 * that subwindow. One table holds a window per type; a second maps lower-cased names to the
 * functions that open them, which run only after the optional right check has let the name pass.
 */
#include "forms.h"

#include "ui.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace hotel {

Form::Form(QWidget* parent) : QWidget(parent) {}

void Form::Unload()
{
    // A form in the MDI area has its subwindow as parent; closing that takes the frame away
    // together with the form.
    if (QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->close();
        return;
    }
    close();
}

namespace forms {

static QPointer<QMdiArea> g_area;

static QHash<std::type_index, QPointer<QWidget>>& instances()
{
    // QPointer entries turn null when their window is destroyed elsewhere, so a stale entry cannot
    // be mistaken for a live window.
    static QHash<std::type_index, QPointer<QWidget>> map;
    return map;
}

void setMdiArea(QMdiArea* area) { g_area = area; }
QMdiArea* mdiArea() { return g_area.data(); }

void show(QWidget* w)
{
    if (!w)
        return;
    Form* f = qobject_cast<Form*>(w);
    if (!f) {
        // The main window opens maximised; other plain widgets as they are.
        if (qobject_cast<QMainWindow*>(w)) {
            // Fill the screen even where no window manager maximises.
            if (QScreen* s = w->screen())
                w->setGeometry(s->availableGeometry());
            w->showMaximized();
        }
        else
            w->show();
        return;
    }
    if (!f->isTopLevelForm() && g_area) {
        QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        if (!sub) {
            sub = g_area->addSubWindow(f);
            // Closing the subwindow destroys it and the form it holds; findInstance then meets a
            // null pointer and reports no window.
            sub->setAttribute(Qt::WA_DeleteOnClose);
            sub->setWindowTitle(f->windowTitle());
        }
        sub->show();
        f->show();
        g_area->setActiveSubWindow(sub);
        return;
    }
    f->show();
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
    // The entry goes only while it still names this window; another one stored since under the
    // same type stays.
    if (it != instances().end() && it->data() == w)
        instances().erase(it);
    if (!w)
        return;
    // A load may already have put the window into the MDI area.
    if (QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        delete sub;
    else
        delete w;
}

void unloadAll()
{
    // The table is copied and emptied first, so deletions cannot disturb the loop. A window
    // destroyed along with an earlier one shows up as null and is skipped.
    const auto all = instances();
    instances().clear();
    for (const QPointer<QWidget>& w : all) {
        if (!w)
            continue;
        if (QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            delete sub;
        else
            delete w.data();
    }
}

}  // namespace forms

namespace windows {

static QHash<QString, PreparingFactory>& registry()
{
    static QHash<QString, PreparingFactory> map;
    return map;
}

void registerWindow(const QString& name, Factory open)
{
    // A plain factory is wrapped to fit the table's one signature; it does not get to see the
    // opening argument.
    registry()[name.toLower()] = [open = std::move(open)](const QVariant&) { open(); };
}

void registerWindow(const QString& name, PreparingFactory open) { registry()[name.toLower()] = std::move(open); }

void unregisterWindow(const QString& name) { registry().remove(name.toLower()); }

bool isInstalled(const QString& name) { return registry().contains(name.toLower()); }

QString notInstalledText() { return QStringLiteral("This function is not installed yet ...!!!"); }

QString openFailedText() { return QStringLiteral("The window could not be opened"); }

static RightCheck& rightCheck()
{
    static RightCheck check;
    return check;
}

void setRightCheck(RightCheck check) { rightCheck() = std::move(check); }

bool open(const QString& name, const QVariant& how)
{
    auto it = registry().find(name.toLower());
    if (it == registry().end()) {
        ui::msgBox(notInstalledText(), ui::Icon::Information, QStringLiteral("Message"));
        return false;
    }
    // An empty check function means that no check was set, and the window opens without one.
    if (rightCheck()) {
        const QString refusal = rightCheck()(name);
        if (!refusal.isEmpty()) {
            ui::msgBox(refusal, ui::Icon::Information, QStringLiteral("Warning"));
            return false;
        }
    }
    // The factory may be replaced while it runs (a window registering
    // another): run a copy.
    const PreparingFactory factory = *it;
    return ui::guarded([&] { factory(how); }, openFailedText());
}

}  // namespace windows

}  // namespace hotel
