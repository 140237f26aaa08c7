// A click on a disabled control moves no focus: the box the clerk is in is
// not left. Its leave (its check, its refusal, its upper-casing, its save)
// does not run, nothing is said, the box keeps what was typed and the focus.
// Every registered window, as its menu opens it (after New where it has
// one), has each of its line boxes and editable lists entered by Tab and
// given a text a leave would refuse or change ("12abc" in a box of a
// number's kind, "r205x" elsewhere); then a disabled control of the window
// is clicked: one of its own where it shows one, else one put on the window
// for the walk.

#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/forms.h"
#include "desktop/ui.h"
#include "reportengine/report.h"
#include "shell/windows/startup.h"
#include "support/windowtest.h"
#include "support/windowwalk.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <cctype>
#include <iostream>
#include <string>

using namespace hotel;

namespace {

// The line edit a box's keys go to.
QLineEdit* disabledClickLineOf(QWidget* box)
{
    if (auto* e = qobject_cast<QLineEdit*>(box))
        return e;
    if (auto* c = qobject_cast<QComboBox*>(box))
        return c->lineEdit();
    return nullptr;
}

// A box a clerk types into: a line box or an editable list, enabled, not
// read-only, not the inner box of a list or a spin box, taking the focus
// by Tab.
bool disabledClickTypable(const QWidget* w)
{
    if (!w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
        return false;
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly() && !qobject_cast<const QComboBox*>(w->parentWidget())
            && !qobject_cast<const QAbstractSpinBox*>(w->parentWidget());
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->isEditable() && c->lineEdit() && !c->lineEdit()->isReadOnly();
    return false;
}

// The tab widget a page is a page of.
QTabWidget* disabledClickTabsOfPage(const QWidget* w)
{
    const QWidget* stack = w->parentWidget();
    return stack && qobject_cast<const QStackedWidget*>(stack) ? qobject_cast<QTabWidget*>(stack->parentWidget())
                                                               : nullptr;
}

// Whether the box shows: every tab page it lies on brought forward, none
// of them disabled.
bool disabledClickShowPageOf(QWidget* w, const QWidget* window)
{
    for (QWidget* p = w; p && p != window; p = p->parentWidget())
        if (p->isHidden()) {
            QTabWidget* tabs = disabledClickTabsOfPage(p);
            if (!tabs || !tabs->isTabEnabled(tabs->indexOf(p)))
                return false;
        }
    for (QWidget* p = w; p && p != window; p = p->parentWidget())
        if (QTabWidget* tabs = disabledClickTabsOfPage(p); tabs && tabs->currentWidget() != p)
            tabs->setCurrentWidget(p);
    return w->isVisible();
}

bool disabledClickHolds(const QWidget* box)
{
    const QWidget* at = QApplication::focusWidget();
    return box && at && (at == box || box->isAncestorOf(at));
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

class DisabledClicks : public test::RegisteredWindowWalk, public ::testing::WithParamInterface<std::string> {
protected:
    // Each box of the window left by a click on a disabled control; what
    // changed is named in `wrong`, the boxes walked counted in `walked`.
    void disabledClickWalk(const QString& name, QPointer<QWidget> window, QStringList& wrong, int& walked)
    {
        if (!window)
            return;
        pressNewWhereThereIsOne(name, window);
        prompts.clear();
        if (!window)
            return;
        QList<QPointer<QWidget>> boxes;
        for (QWidget* w : window->findChildren<QWidget*>())
            if (disabledClickTypable(w))
                boxes << w;
        for (const QPointer<QWidget>& box : boxes) {
            if (!window)
                break;
            if (!box || !disabledClickTypable(box) || !disabledClickShowPageOf(box, window))
                continue;
            const QString what = name + QLatin1Char('/') + box->objectName();
            test::activateWindowOf(window);
            step(what + QStringLiteral(" entered"), [&] { box->setFocus(Qt::TabFocusReason); });
            if (!box || !window || !disabledClickHolds(box)) {
                prompts.clear();
                continue;  // its entry sent the focus on
            }
            QLineEdit* line = disabledClickLineOf(box);
            const QString typed = entry::typedBox(line) ? QStringLiteral("12abc") : QStringLiteral("r205x");
            step(what + QStringLiteral(" typed in"), [&] {
                line->selectAll();
                QTest::keyClicks(line, typed);
            });
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->hide();
            test::settle();
            if (!box || !window || !disabledClickHolds(box)) {
                prompts.clear();
                continue;  // its keys sent the focus on
            }
            prompts.clear();
            line = disabledClickLineOf(box);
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
                continue;
            line = disabledClickLineOf(box);
            QStringList changed;
            if (!line || line->text() != before)
                changed << QStringLiteral("\"%1\" became \"%2\"").arg(before, line ? line->text() : QString());
            QStringList said;
            for (const auto& s : prompts.shown())
                said << s.kind + QStringLiteral(" \"") + s.text + QLatin1Char('"');
            if (!said.isEmpty())
                changed << QStringLiteral("said: ") + said.join(QStringLiteral(" | "));
            if (!disabledClickHolds(box))
                changed << QStringLiteral("the focus left it");
            if (!changed.isEmpty())
                wrong << what + QStringLiteral(" (clicked ") + at + QStringLiteral("): ") + changed.join(QStringLiteral("; "));
            prompts.clear();
            step(what + QStringLiteral(" emptied"), [&] {
                if (box && disabledClickLineOf(box))
                    disabledClickLineOf(box)->clear();
            });
            prompts.clear();
        }
    }
};

TEST_P(DisabledClicks, EveryBoxKeepsWhatWasTypedAndTheFocusWhenADisabledControlIsClicked)
{
    const QString name = QString::fromStdString(GetParam());
    shell::registerAll();
    QStringList wrong;
    int walked = 0;
    openAndWalkRegistered(name, [&](QWidget* w) { disabledClickWalk(name, w, wrong, walked); });
    closeAll();
    report::closePreviews();
    prompts.clear();
    std::cout << "[ disabled clicks ] " << name.toStdString() << ": " << walked << " boxes\n";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

namespace {

// A box, and a window that changes the box on any press of the mouse it
// hears, whatever the focus does.
class frmDisabledClickMutants : public Form {
public:
    frmDisabledClickMutants()
    {
        setObjectName(QStringLiteral("frmDisabledClickMutants"));
        auto* v = new QVBoxLayout(this);
        m_box = formkit::line(this, "txtDisabledClickHeard");
        v->addWidget(m_box);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        m_box->setText(m_box->text().toUpper());
        Form::mousePressEvent(e);
    }

private:
    QLineEdit* m_box = nullptr;
};

}  // namespace

// The walk finds a box changed by a click on a disabled control.
TEST_F(DisabledClicks, FindsABoxChangedByAClickOnADisabledControl)
{
    if (!test::lastShardRunsHere())
        GTEST_SKIP() << "the last shard runs the walk's own test";
    windows::registerWindow(QStringLiteral("frmDisabledClickMutants"), [] { showForm<frmDisabledClickMutants>(); });
    QStringList wrong;
    int walked = 0;
    openAndWalkRegistered(QStringLiteral("frmDisabledClickMutants"), [&](QWidget* w) {
        disabledClickWalk(QStringLiteral("frmDisabledClickMutants"), w, wrong, walked);
    });
    closeAll();
    windows::unregisterWindow(QStringLiteral("frmDisabledClickMutants"));
    prompts.clear();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(walked, 1);
    EXPECT_EQ(wrong, QStringList({
                         "frmDisabledClickMutants/txtDisabledClickHeard (clicked txtDisabledClickDead): "
                         "\"r205x\" became \"R205X\"",
                     }));
}

INSTANTIATE_TEST_SUITE_P(Registered, DisabledClicks, ::testing::ValuesIn(test::registeredWindowsOfThisShard()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                             std::string n;
                             for (char c : i.param)
                                 n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });
