#include "forms.h"

#include "ui.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace hotel {

Form::Form(QWidget* parent) : QWidget(parent) {}

void Form::Unload()
{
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
    static QHash<std::type_index, QPointer<QWidget>> map;
    return map;
}

void setMdiArea(QMdiArea* area) { g_area = area; }
QMdiArea* mdiArea() { return g_area.data(); }

void show(Form* f)
{
    if (!f)
        return;
    if (!f->isTopLevelForm() && g_area) {
        QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        if (!sub) {
            sub = g_area->addSubWindow(f);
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

void unloadAll()
{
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

static QHash<QString, Factory>& registry()
{
    static QHash<QString, Factory> map;
    return map;
}

void registerWindow(const QString& name, Factory open) { registry()[name.toLower()] = std::move(open); }

bool isInstalled(const QString& name) { return registry().contains(name.toLower()); }

QString notInstalledText() { return QStringLiteral("This function is not installed yet ...!!!"); }

bool open(const QString& name)
{
    auto it = registry().find(name.toLower());
    if (it == registry().end()) {
        ui::msgBox(notInstalledText(), ui::Icon::Information, QStringLiteral("Message"));
        return false;
    }
    (*it)();
    return true;
}

}  // namespace windows

}  // namespace hotel
