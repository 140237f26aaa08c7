// A disabled control takes no click, double click or key: its window's
// handlers of them do not run. Qt hands a disabled control's mouse and key
// events to the event filters installed on it all the same (the kit's hooks
// and a window's own filter), so a handler there would run where the clerk
// sees a greyed control that does nothing. Every registered window, as its
// menu opens it, has each of its visible controls disabled in turn and
// clicked, double-clicked and given Enter, Space, a letter and the Down key;
// nothing may change: no message, no window opened or closed, no control's
// text, tick, choice, enabled or shown state.

#include "desktop/formkit.h"
#include "desktop/forms.h"
#include "desktop/ui.h"
#include "reportengine/report.h"
#include "shell/windows/startup.h"
#include "support/windowtest.h"
#include "support/windowwalk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <string>
#include <vector>

using namespace hotel;

namespace {

// The controls that still react while disabled, each with why ("window/control").
struct DisabledControlKept {
    const char* where;
    const char* why;
};
const std::vector<DisabledControlKept> kDisabledControlKept = {
    // The banner's date has no handler: the click goes on to the window (as
    // Qt passes on a click a disabled control does not take), and what the
    // window does with a click on itself fills its first boxes.
    {"frmhotel3/Label3", "the click reaches the window itself"},
};

// A control the clerk clicks or types into: a named one (the nameless and
// "qt_" ones are the parts Qt builds a control of, a grid's headings, a
// list's pop-up, which are never disabled alone), not the inner box of a
// list or a spin box (its list is the control).
bool disabledControlsIsControl(const QWidget* w)
{
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
        return false;
    if (qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<const QComboBox*>(w->parentWidget())
            && !qobject_cast<const QAbstractSpinBox*>(w->parentWidget());
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractItemView*>(w)
        || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)
        || qobject_cast<const QLabel*>(w);
}

// What the clerk sees of a window: each control's state, in order.
// The boxes a window's own clock rewrites every second, whatever the clerk
// does ("window/control"): a slow run would see them change between two looks.
const QStringList kDisabledControlsClocks = {QStringLiteral("frmroomcntl/Text18"), QStringLiteral("frmhotel2/Label4"),
                                             QStringLiteral("frmhotel3/Label4")};

QStringList disabledControlsState(const QString& name, const QWidget* window)
{
    QStringList out;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (kDisabledControlsClocks.contains(name + QLatin1Char('/') + w->objectName()))
            continue;
        QString s = w->objectName() + QLatin1Char(' ') + QString::number(w->isEnabled()) + QString::number(w->isVisible());
        if (auto* e = qobject_cast<const QLineEdit*>(w))
            s += e->text();
        else if (auto* c = qobject_cast<const QComboBox*>(w))
            s += c->currentText() + QLatin1Char('#') + QString::number(c->currentIndex()) + QLatin1Char('/')
                 + QString::number(c->count());
        else if (auto* b = qobject_cast<const QAbstractButton*>(w))
            s += b->text() + QString::number(b->isChecked());
        else if (auto* l = qobject_cast<const QLabel*>(w))
            s += l->text();
        else if (auto* t = qobject_cast<const QPlainTextEdit*>(w))
            s += t->toPlainText();
        else if (auto* t = qobject_cast<const QTextEdit*>(w))
            s += t->toPlainText();
        else if (auto* v = qobject_cast<const QAbstractItemView*>(w))
            s += QString::number(v->currentIndex().row()) + QLatin1Char('/')
                 + QString::number(v->model() ? v->model()->rowCount() : 0);
        out << s;
    }
    return out;
}

// The windows standing: the working area's and the program's own top-level ones.
QStringList disabledControlsWindows()
{
    QStringList out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            out << w->objectName();
    if (QMdiArea* area = forms::mdiArea())
        for (QMdiSubWindow* s : area->subWindowList())
            if (s->isVisible() && s->widget())
                out << s->widget()->objectName();
    out.sort();
    return out;
}

}  // namespace

class DisabledControls : public test::RegisteredWindowWalk, public ::testing::WithParamInterface<std::string> {
protected:
    // Each control of the window disabled and clicked, double-clicked and
    // keyed; what changed is named in `wrong`, the controls counted in `walked`.
    void disabledControlsWalk(const QString& name, QPointer<QWidget> window, QStringList& wrong, int& walked)
    {
        prompts.clear();
        if (!window)
            return;
        QList<QPointer<QWidget>> controls;
        for (QWidget* w : window->findChildren<QWidget*>())
            if (disabledControlsIsControl(w) && w->isVisible() && w->isEnabled())
                controls << w;
        for (const QPointer<QWidget>& c : controls) {
            if (!window)
                break;
            if (!c || !c->isVisible() || !c->isEnabled())
                continue;
            const QString what = name + QLatin1Char('/') + c->objectName();
            test::activateWindowOf(window);
            c->setEnabled(false);
            // No box holds the focus: a click the control does not take
            // gives the focus to a parent (Qt's rule, no handler of the
            // control's), and the box it left would run its leave.
            if (QWidget* f = QApplication::focusWidget())
                f->clearFocus();
            test::settle();
            prompts.clear();
            if (!window || !c)
                continue;
            const QStringList state = disabledControlsState(name, window);
            const QStringList windowsBefore = disabledControlsWindows();
            ++walked;
            // Where its handlers may be heard: the control, an item view's
            // viewport and a list's text box.
            QList<QPointer<QWidget>> targets{c};
            if (auto* v = qobject_cast<QAbstractItemView*>(c.data()))
                targets << v->viewport();
            if (auto* l = qobject_cast<QComboBox*>(c.data()); l && l->lineEdit())
                targets << l->lineEdit();
            for (const QPointer<QWidget>& t : targets) {
                step(what + QStringLiteral(" clicked and keyed while disabled"), [&] {
                    if (t)
                        QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
                    if (t)
                        QTest::mouseDClick(t, Qt::LeftButton, {}, t->rect().center());
                    for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Space, Qt::Key_A, Qt::Key_Down})
                        if (t)
                            QTest::keyClick(t, k);
                });
            }
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->hide();
            test::settle();
            QStringList changed;
            for (const auto& s : prompts.shown())
                changed << s.kind + QStringLiteral(" \"") + s.text + QLatin1Char('"');
            if (!window) {
                changed << QStringLiteral("the window closed");
            } else {
                if (disabledControlsWindows() != windowsBefore)
                    changed << QStringLiteral("a window opened or closed");
                const QStringList now = disabledControlsState(name, window);
                for (qsizetype i = 0; i < std::min(now.size(), state.size()); ++i)
                    if (now[i] != state[i])
                        changed << QStringLiteral("\"%1\" became \"%2\"").arg(state[i], now[i]);
                if (now.size() != state.size())
                    changed << QStringLiteral("controls added or taken away");
            }
            const bool kept = std::any_of(kDisabledControlKept.begin(), kDisabledControlKept.end(),
                                          [&](const DisabledControlKept& k) { return what == QLatin1String(k.where); });
            if (!changed.isEmpty() && !kept)
                wrong << what + QStringLiteral(": ") + changed.join(QStringLiteral("; "));
            if (c)
                c->setEnabled(true);
            test::settle();
            prompts.clear();
        }
    }
};

TEST_P(DisabledControls, NoDisabledControlRunsAClickDoubleClickOrKeyHandler)
{
    const QString name = QString::fromStdString(GetParam());
    shell::registerAll();
    QStringList wrong;
    int walked = 0;
    openAndWalkRegistered(name, [&](QWidget* w) { disabledControlsWalk(name, w, wrong, walked); });
    closeAll();
    report::closePreviews();
    prompts.clear();
    std::cout << "[ disabled controls ] " << name.toStdString() << ": " << walked << " controls\n";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

namespace {

// A window with three handlers on disabled controls: one through the kit's
// hook and one in the window's own filter, which the program holds back,
// and one heard over the whole program after the window shows, which
// nothing holds back: the walk must find that one.
class frmDisabledControlsMutants : public Form {
public:
    frmDisabledControlsMutants()
    {
        setObjectName(QStringLiteral("frmDisabledControlsMutants"));
        auto* v = new QVBoxLayout(this);
        auto* hooked = new QListWidget(this);
        hooked->setObjectName(QStringLiteral("lstDisabledHooked"));
        hooked->addItems({QStringLiteral("ONE"), QStringLiteral("TWO")});
        auto* own = new QPushButton(QStringLiteral("Own"), this);
        own->setObjectName(QStringLiteral("cmdDisabledOwn"));
        auto* wide = new QPushButton(QStringLiteral("Wide"), this);
        wide->setObjectName(QStringLiteral("cmdDisabledWide"));
        v->addWidget(hooked);
        v->addWidget(own);
        v->addWidget(wide);
        formkit::EventHook::install(hooked->viewport(), QEvent::MouseButtonDblClick, [](QEvent*) {
            ui::msgBox(QStringLiteral("Hooked"));
            return true;
        }, {});
        formkit::onKey(hooked, [](QKeyEvent*) {
            ui::msgBox(QStringLiteral("Keyed"));
            return true;
        });
        own->installEventFilter(this);
        m_own = own;
        m_wide.target = wide;
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_own && e->type() == QEvent::MouseButtonPress)
            ui::msgBox(QStringLiteral("Own"));
        return Form::eventFilter(o, e);
    }

protected:
    void showEvent(QShowEvent* e) override
    {
        Form::showEvent(e);
        qApp->installEventFilter(&m_wide);  // heard before every filter installed earlier
    }

private:
    struct Wide : QObject {
        QObject* target = nullptr;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (o == target && e->type() == QEvent::MouseButtonPress)
                ui::msgBox(QStringLiteral("Wide"));
            return false;
        }
    };
    QObject* m_own = nullptr;
    Wide m_wide;
};

}  // namespace

// The walk finds the handler heard over the whole program; the kit's hooks
// and the window's own filter run none.
TEST_F(DisabledControls, FindsAHandlerThatRunsForADisabledControl)
{
    if (!test::lastShardRunsHere())
        GTEST_SKIP() << "the last shard runs the walk's own test";
    windows::registerWindow(QStringLiteral("frmDisabledControlsMutants"), [] { showForm<frmDisabledControlsMutants>(); });
    QStringList wrong;
    int walked = 0;
    openAndWalkRegistered(QStringLiteral("frmDisabledControlsMutants"), [&](QWidget* w) {
        disabledControlsWalk(QStringLiteral("frmDisabledControlsMutants"), w, wrong, walked);
    });
    closeAll();
    windows::unregisterWindow(QStringLiteral("frmDisabledControlsMutants"));
    prompts.clear();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(walked, 3);
    EXPECT_EQ(wrong, QStringList({"frmDisabledControlsMutants/cmdDisabledWide: message \"Wide\""}));
}

INSTANTIATE_TEST_SUITE_P(Registered, DisabledControls, ::testing::ValuesIn(test::registeredWindowsOfThisShard()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                             std::string n;
                             for (char c : i.param)
                                 n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });
