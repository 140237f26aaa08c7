// Every registered window's controls a clerk can reach (boxes, lists,
// buttons, ticks, options, grids, date boxes) carry an object name: the
// name the form knows the control by, which a test or a sweep finds it by
// and a fault's report speaks of. A control with no name cannot be the
// form's. The window is walked as it opens, after its New is clicked, and on
// each tab page; the dialogs the registered windows open are walked as they
// are made. The few controls kept without a name are named below with why.

#include "desktop/forms.h"
#include "folio/windows/frmadjustmentsplit.h"
#include "folio/windows/frmgroupsubdue.h"
#include "folio/windows/frmnewmasterroom.h"
#include "folio/windows/frmpament.h"
#include "folio/windows/frmroomrent.h"
#include "outlets/outlet.h"
#include "outlets/windows/frmrestaurantmodule.h"
#include "outlets/windows/frmrestppaymode.h"
#include "shell/windows/startup.h"
#include "support/windowtest.h"
#include "support/windowwalk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

using namespace hotel;

namespace {

// The controls a clerk reaches by a key or a click: the kinds the forms
// give names to.
bool controlNamesIsControl(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w);
}

// A part Qt makes inside a control (a list's box and its drop-down, a date
// box's text, a tab bar's scroll arrows, a grid's corner and editors, a
// sub-window's title buttons): the control's, not a control of the form.
bool controlNamesInsideAControl(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QTabBar*>(p) || qobject_cast<const QAbstractItemView*>(p) ||
            qobject_cast<const QMdiSubWindow*>(p) || qobject_cast<const QScrollBar*>(p) || p->isWindow())
            return true;
    return false;
}

// The window's controls with no name, each as "window/Class 'caption'"
// (its text where it shows one).
QStringList controlNamesUnnamed(const QString& window, const QWidget* w)
{
    QStringList out;
    for (const QWidget* c : w->findChildren<QWidget*>()) {
        if (!controlNamesIsControl(c) || c->focusPolicy() == Qt::NoFocus || controlNamesInsideAControl(c, w) ||
            !c->objectName().isEmpty())
            continue;
        QString shown;
        if (const auto* b = qobject_cast<const QAbstractButton*>(c))
            shown = b->text();
        out << QStringLiteral("%1/%2 '%3'").arg(window, QString::fromLatin1(c->metaObject()->className()), shown);
    }
    return out;
}

// The controls kept without a name, "window/Class 'caption'", and why. The
// walk fails on one named here that it no longer finds unnamed.
struct ControlNamesKept {
    const char* control;
    const char* why;
};

const ControlNamesKept kControlNamesKept[] = {
    {"frmrestreports/QRadioButton 'Food/Beverage Report'",
     "the pool bar's report option the form gives by its caption only, hidden and starting no report"},
};

struct ControlNamesDialog {
    const char* name;
    std::function<QWidget*()> show;
};

template <class D, class... A>
QWidget* controlNamesShown(A&&... args)
{
    auto* d = new D(std::forward<A>(args)...);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
    return d;
}

// The dialogs the registered windows open, made as their windows make them
// (the outlets' pay mode and meal dialogs for every outlet, in the test).
const std::vector<ControlNamesDialog>& controlNamesDialogs()
{
    static const std::vector<ControlNamesDialog> all = {
        {"frmpament", [] { return controlNamesShown<frmpament>(); }},
        {"frmRoomrent", [] { return controlNamesShown<frmRoomrent>(); }},
        {"frmGroupSubDue", [] { return controlNamesShown<frmGroupSubDue>(); }},
        {"frmRestpPaymode",
         [] {
             return controlNamesShown<frmRestpPaymode>(outlets::mainRestaurant(), QStringLiteral("Is it a special bill?"),
                                                       std::function<void()>());
         }},
        {"frmRestaurantModule",
         [] { return controlNamesShown<frmRestaurantModule>(outlets::mainRestaurant(), QStringLiteral("Dine In")); }},
        {"frmAdjustmentSplit", [] { return static_cast<QWidget*>(&showForm<frmAdjustmentSplit>()); }},
        {"frmNewMasterRoom", [] { return static_cast<QWidget*>(&showForm<frmNewMasterRoom>()); }},
    };
    return all;
}

class ControlNames : public test::RegisteredWindowWalk {
protected:
    // The window as it opened, after its New, and with each tab page shown.
    void controlNamesWalk(const QString& name, QWidget* opened)
    {
        QPointer<QWidget> window = opened;
        const auto look = [&] {
            if (!window)
                return;
            walked.insert(name);
            for (const QString& u : controlNamesUnnamed(name, window))
                if (!unnamed.contains(u))
                    unnamed << u;
        };
        look();
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (b->text().remove(QLatin1Char('&')).trimmed() == QLatin1String("New") && b->isVisibleTo(window) &&
                b->isEnabled()) {
                step(name + QStringLiteral(" New"), [&] {
                    QTest::mouseClick(b, Qt::LeftButton);
                    test::settle();
                });
                look();
                break;
            }
        if (!window)
            return;
        for (QPointer<QTabWidget> tabs : window->findChildren<QTabWidget*>())
            for (int i = 0; tabs && i < tabs->count(); ++i)
                if (tabs->isTabEnabled(i)) {
                    step(name + QStringLiteral(" tab %1").arg(i), [&] {
                        tabs->setCurrentIndex(i);
                        test::settle();
                    });
                    look();
                }
    }

    void controlNamesOpenAndWalk(const QString& name)
    {
        openAndWalkRegistered(name, [&](QWidget* w) { controlNamesWalk(name, w); });
    }

    QStringList unnamed;
    QSet<QString> walked;
};

}  // namespace

TEST_F(ControlNames, EveryControlOfEveryWindowHasAName)
{
    if (!test::lastShardRunsHere())
        GTEST_SKIP() << "the last shard walks every window's control names";
    shell::registerAll();
    for (const QString& name : windows::registeredNames())
        controlNamesOpenAndWalk(name);
    // Every outlet's pay mode and meal dialogs, each made for its outlet.
    for (const outlets::Outlet& o : outlets::outletDescriptions()) {
        for (const auto& [what, show] : std::initializer_list<std::pair<const char*, std::function<QWidget*()>>>{
                 {"frmRestpPaymode",
                  [&o] {
                      return controlNamesShown<frmRestpPaymode>(o, QStringLiteral("Is it a special bill?"),
                                                                std::function<void()>());
                  }},
                 {"frmRestaurantModule", [&o] { return controlNamesShown<frmRestaurantModule>(o, QStringLiteral("Dine In")); }}}) {
            const QString name = QStringLiteral("%1 (%2)").arg(QString::fromLatin1(what), o.id.key);
            closeAll();
            prompts.clear();
            QWidget* w = nullptr;
            step(name + QStringLiteral(" shown"), [&] { w = show(); });
            test::settle();
            if (w)
                controlNamesWalk(name, w);
        }
    }
    for (const ControlNamesDialog& d : controlNamesDialogs()) {
        closeAll();
        prompts.clear();
        QWidget* w = nullptr;
        step(QString::fromLatin1(d.name) + QStringLiteral(" shown"), [&] { w = d.show(); });
        test::settle();
        if (w)
            controlNamesWalk(QString::fromLatin1(d.name), w);
    }
    closeAll();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    QStringList unkept = unnamed;
    for (const ControlNamesKept& k : kControlNamesKept) {
        EXPECT_TRUE(unnamed.contains(QString::fromLatin1(k.control)))
            << k.control << " is named now, or was not reached: take it off the kept ones";
        unkept.removeAll(QString::fromLatin1(k.control));
    }
    EXPECT_TRUE(unkept.isEmpty()) << unkept.size() << " controls with no name:\n"
                                  << unkept.join(QLatin1Char('\n')).toStdString();
    // The walk reached the windows with tab pages and a New, and the dialogs.
    for (const char* name : {"frmhotel2", "frmservice", "frmroomcntl", "frmhotel1"})
        EXPECT_TRUE(walked.contains(QString::fromLatin1(name))) << name << " was not walked";
    for (const ControlNamesDialog& d : controlNamesDialogs())
        EXPECT_TRUE(walked.contains(QString::fromLatin1(d.name))) << d.name << " was not walked";
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        for (const char* dialog : {"frmRestpPaymode", "frmRestaurantModule"})
            EXPECT_TRUE(walked.contains(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(dialog), o.id.key)))
                << dialog << " of " << o.id.key.toStdString() << " was not walked";
}
