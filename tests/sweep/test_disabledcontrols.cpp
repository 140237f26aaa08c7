// A disabled control takes no part in the clerk's input, in both its
// halves. Its click, double click or key runs no handler of its window: Qt
// hands a disabled control's mouse and key events to the event filters on
// it all the same (the kit's hooks, a window's own filter, one heard over
// the whole program), so a handler there would run where the clerk sees a
// greyed control that does nothing. And a click on it moves no focus: the
// box the clerk is in is not left, so its leave (its check, its refusal,
// its upper-casing, its save) does not run.
// Every registered window, opened afresh for each half as its menu opens it:
// - each of its visible controls disabled in turn and clicked,
//   double-clicked and given Enter, Space, a letter and the Down key;
//   nothing may change: no message, no window opened or closed, no
//   control's text, tick, choice, enabled or shown state;
// - then (after New where it has one) each of its line boxes and editable
//   lists entered by Tab and given a text a leave would refuse or change
//   ("12abc" in a box of a number's kind, "r205x" elsewhere), and a
//   disabled control of the window clicked: one of its own where it shows
//   one, else one put on the window for the walk. The box keeps what was
//   typed and the focus, and nothing is said.

#include "desktop/entry.h"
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
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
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


// A control of the window the clerk sees disabled: shown, of some size,
// disabled itself within an enabled container.
QWidget* disabledClickTarget(QWidget* window)
{
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible() && !w->isEnabled() && w->parentWidget() && w->parentWidget()->isEnabled()
            && w->width() > 2 && w->height() > 2 && formkit::windowOfControl(w) == window)
            return w;
    return nullptr;
}

}  // namespace

class DisabledControls : public test::RegisteredWindowWalk, public ::testing::WithParamInterface<std::string> {
protected:
    // What each half walked.
    struct Walked {
        int controls = 0;  // controls disabled and clicked and keyed
        int boxes = 0;     // boxes left by a click on a disabled control
    };

    // Both halves, each on the window as its menu opens it: disabling a
    // control moves the focus on, and the leave that runs may change the
    // window (a list locked by its leave), which the boxes of the second
    // half must not start from.
    void walk(const QString& name, QStringList& wrong, Walked& walked)
    {
        openAndWalkRegistered(name, [&](QWidget* w) { handlersWalk(name, w, wrong, walked.controls); });
        openAndWalkRegistered(name, [&](QWidget* w) { focusWalk(name, w, wrong, walked.boxes); });
    }

    // Each control of the window disabled and clicked, double-clicked and
    // keyed; what changed is named in `wrong`, the controls counted in `walked`.
    void handlersWalk(const QString& name, QPointer<QWidget> window, QStringList& wrong, int& walked)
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
            // No box holds the focus: this half looks for the control's own
            // handlers. A key it does not take goes on to its window, whose
            // own keys (Enter as Tab) would leave a box and run its leave,
            // no handler of the control's; a click leaving a box is the
            // second half's.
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
            QStringList changed = saidSoFar();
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

    // Each box of the window left by a click on a disabled control; what
    // changed is named in `wrong`, the boxes walked counted in `walked`.
    void focusWalk(const QString& name, QPointer<QWidget> window, QStringList& wrong, int& walked)
    {
        walkTypedBoxes(name, window, QStringLiteral("r205x"), [&](const QString& what, const QPointer<QWidget>& box,
                                                                 QLineEdit* line) {
            const QString before = line->text();
            // One of the window's own disabled controls, or one put there.
            QPointer<QWidget> dead = disabledClickTarget(window);
            QPointer<QLineEdit> planted;
            if (!dead) {
                planted = new QLineEdit(window);
                planted->setObjectName(QStringLiteral("txtDisabledClickDead"));
                planted->setEnabled(false);
                planted->setGeometry(0, 0, 40, 20);
                planted->show();
                dead = planted.data();
            }
            const QString at = dead->objectName();
            ++walked;
            step(what + QStringLiteral(" disabled control clicked"), [&] {
                QTest::mouseClick(dead, Qt::LeftButton);
                test::settle();
            });
            delete planted.data();
            if (!box || !window)
                return;
            line = test::boxLine(box);
            QStringList changed;
            if (!line || line->text() != before)
                changed << QStringLiteral("\"%1\" became \"%2\"").arg(before, line ? line->text() : QString());
            if (const QStringList said = saidSoFar(); !said.isEmpty())
                changed << QStringLiteral("said: ") + said.join(QStringLiteral(" | "));
            if (!test::holdsFocus(box))
                changed << QStringLiteral("the focus left it");
            if (!changed.isEmpty())
                wrong << what + QStringLiteral(" (clicked ") + at + QStringLiteral("): ") + changed.join(QStringLiteral("; "));
        });
    }
};

TEST_P(DisabledControls, NoDisabledControlRunsAHandlerOrMovesTheFocus)
{
    const QString name = QString::fromStdString(GetParam());
    shell::registerAll();
    QStringList wrong;
    Walked walked;
    walk(name, wrong, walked);
    closeAll();
    report::closePreviews();
    prompts.clear();
    std::cout << "[ disabled controls ] " << name.toStdString() << ": " << walked.controls << " controls, "
              << walked.boxes << " boxes\n";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

namespace {

// A window with handlers on its controls that a disabled control must not
// run: through the kit's hook, in the window's own filter and in a filter
// heard over the whole program after the window shows, all held back. Two
// it hears as a window, which nothing holds back, the walk must find: a
// double click it hit-tests against one of its buttons itself (found by
// the first half), and any press of the mouse, on which it changes its
// box whatever the focus does (found by the second).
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
        m_hitTested = new QPushButton(QStringLiteral("Heard"), this);
        m_hitTested->setObjectName(QStringLiteral("cmdDisabledHeard"));
        m_box = formkit::line(this, "txtDisabledClickHeard");
        for (QWidget* c : std::initializer_list<QWidget*>{hooked, own, wide, m_hitTested, m_box})
            v->addWidget(c);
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
    void mousePressEvent(QMouseEvent* e) override
    {
        m_box->setText(m_box->text().toUpper());
        Form::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (m_hitTested->geometry().contains(e->position().toPoint()))
            ui::msgBox(QStringLiteral("Heard"));
        Form::mouseDoubleClickEvent(e);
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
    QPushButton* m_hitTested = nullptr;
    QLineEdit* m_box = nullptr;
    Wide m_wide;
};

}  // namespace

// The walk finds what a window does with a press or a double click handed
// on from a disabled control, in each half; no handler on the control
// itself runs.
TEST_F(DisabledControls, FindsWhatAWindowDoesWithADisabledControlsClick)
{
    if (!test::lastShardRunsHere())
        GTEST_SKIP() << "the last shard runs the walk's own test";
    windows::registerWindow(QStringLiteral("frmDisabledControlsMutants"), [] { showForm<frmDisabledControlsMutants>(); });
    QStringList wrong;
    Walked walked;
    walk(QStringLiteral("frmDisabledControlsMutants"), wrong, walked);
    closeAll();
    windows::unregisterWindow(QStringLiteral("frmDisabledControlsMutants"));
    prompts.clear();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(walked.controls, 5);
    EXPECT_EQ(walked.boxes, 1);
    EXPECT_EQ(wrong, QStringList({
                         "frmDisabledControlsMutants/cmdDisabledHeard: message \"Heard\"",
                         "frmDisabledControlsMutants/txtDisabledClickHeard (clicked txtDisabledClickDead): "
                         "\"r205x\" became \"R205X\"",
                     }));
}

INSTANTIATE_TEST_SUITE_P(Registered, DisabledControls, ::testing::ValuesIn(test::registeredWindowsOfThisShard()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                             std::string n;
                             for (char c : i.param)
                                 n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });
