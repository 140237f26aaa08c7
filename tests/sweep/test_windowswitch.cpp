// The clerk who merely turns to another window (a click on it, Alt+Tab) and
// comes back has neither left the box he was in nor entered it again: the
// box's leave (its check, its save) does not run, nothing is said, the box
// keeps what he typed, where his cursor stood, and the focus is back on it.
// Every registered window, as its menu opens it (after New where it has
// one), has each of its line boxes and editable lists entered by Tab and
// given a text a leave would refuse or change ("12abc" in a box of a
// number's kind, "ZQX" elsewhere, a text that names no entry of a list);
// then a second top-level window is made the active one, and the window
// under test again.

#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/forms.h"
#include "desktop/ui.h"
#include "reportengine/report.h"
#include "shell/windows/startup.h"
#include "support/windowtest.h"
#include "support/windowwalk.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <string>
#include <vector>

using namespace hotel;

namespace {

// The boxes that still hear a window switch, each with why ("window/box").
struct WindowSwitchKept {
    const char* where;
    const char* why;
};
const std::vector<WindowSwitchKept> kWindowSwitchKept = {};

// The line edit a box's keys go to.
QLineEdit* windowSwitchLineOf(QWidget* box)
{
    if (auto* e = qobject_cast<QLineEdit*>(box))
        return e;
    if (auto* c = qobject_cast<QComboBox*>(box))
        return c->lineEdit();
    return nullptr;
}

// A tab page of a tab widget (the stack's page).
QTabWidget* windowSwitchTabsOfPage(const QWidget* w)
{
    const QWidget* stack = w->parentWidget();
    return stack && qobject_cast<const QStackedWidget*>(stack) ? qobject_cast<QTabWidget*>(stack->parentWidget())
                                                               : nullptr;
}

// Brings forward every tab page the box lies on; false where one of them
// is disabled or the box is hidden otherwise.
bool windowSwitchShowPageOf(QWidget* w, const QWidget* window)
{
    for (QWidget* p = w; p && p != window; p = p->parentWidget())
        if (p->isHidden()) {
            QTabWidget* tabs = windowSwitchTabsOfPage(p);
            if (!tabs || !tabs->isTabEnabled(tabs->indexOf(p)))
                return false;
        }
    std::vector<std::pair<QTabWidget*, QWidget*>> pages;
    for (QWidget* p = w; p && p != window; p = p->parentWidget())
        if (QTabWidget* tabs = windowSwitchTabsOfPage(p))
            pages.emplace_back(tabs, p);
    for (auto it = pages.rbegin(); it != pages.rend(); ++it)
        if (it->first->currentWidget() != it->second)
            it->first->setCurrentWidget(it->second);
    return true;
}

// A box a clerk types into: a line box or an editable list, enabled, not
// read-only, not the inner box of a list or a spin box, taking the focus
// by Tab.
bool windowSwitchTypable(const QWidget* w)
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

bool windowSwitchHolds(const QWidget* box)
{
    const QWidget* at = QApplication::focusWidget();
    return box && at && (at == box || box->isAncestorOf(at));
}

}  // namespace

class WindowSwitch : public test::RegisteredWindowWalk, public ::testing::WithParamInterface<std::string> {
protected:
    // Each box of the window turned away from and back to; what changed is
    // named in `wrong`, the boxes walked counted in `walked`.
    void windowSwitchWalk(const QString& name, QPointer<QWidget> window, QStringList& wrong, int& walked)
    {
        if (!window)
            return;
        pressNewWhereThereIsOne(name, window);
        prompts.clear();
        if (!window)
            return;
        QList<QPointer<QWidget>> boxes;
        for (QWidget* w : window->findChildren<QWidget*>())
            if (windowSwitchTypable(w))
                boxes << w;
        for (const QPointer<QWidget>& box : boxes) {
            if (!window)
                break;
            if (!box || !windowSwitchTypable(box) || !windowSwitchShowPageOf(box, window) || !box->isVisible())
                continue;
            const QString what = name + QLatin1Char('/') + box->objectName();
            test::activateWindowOf(window);
            step(what + QStringLiteral(" entered"), [&] { box->setFocus(Qt::TabFocusReason); });
            if (!box || !window || !windowSwitchHolds(box)) {
                prompts.clear();
                continue;  // its entry sent the focus on
            }
            QLineEdit* line = windowSwitchLineOf(box);
            const QString typed = entry::typedBox(line) ? QStringLiteral("12abc") : QStringLiteral("ZQX");
            step(what + QStringLiteral(" typed in"), [&] {
                line->selectAll();
                QTest::keyClicks(line, typed);
            });
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->hide();
            test::settle();
            if (!box || !window || !windowSwitchHolds(box)) {
                prompts.clear();
                continue;  // its keys sent the focus on
            }
            prompts.clear();
            line = windowSwitchLineOf(box);
            const QString before = line->text();
            const int cursor = line->cursorPosition();
            const QString selected = line->selectedText();
            ++walked;
            step(what + QStringLiteral(" turned away and back"), [&] {
                m_elsewhere.show();
                test::activateWindowOf(&m_elsewhere);
                if (QApplication::focusWidget() != m_elsewhereBox)
                    faults << what + QStringLiteral(": the other window did not take the focus");
                test::activateWindowOf(window);
            });
            if (!box || !window)
                continue;
            line = windowSwitchLineOf(box);
            QStringList said;
            for (const auto& s : prompts.shown())
                said << s.kind + QStringLiteral(" \"") + s.text + QLatin1Char('"');
            QStringList changed;
            if (!line || line->text() != before)
                changed << QStringLiteral("\"%1\" became \"%2\"").arg(before, line ? line->text() : QString());
            else if (line->cursorPosition() != cursor || line->selectedText() != selected)
                changed << QStringLiteral("the cursor or the selection moved");
            if (!said.isEmpty())
                changed << QStringLiteral("said: ") + said.join(QStringLiteral(" | "));
            if (!windowSwitchHolds(box))
                changed << QStringLiteral("the focus not given back");
            const bool kept = std::any_of(kWindowSwitchKept.begin(), kWindowSwitchKept.end(),
                                          [&](const WindowSwitchKept& k) { return what == QLatin1String(k.where); });
            if (!changed.isEmpty() && !kept)
                wrong << what + QStringLiteral(": ") + changed.join(QStringLiteral("; "));
            prompts.clear();
            step(what + QStringLiteral(" emptied"), [&] {
                if (box && windowSwitchLineOf(box))
                    windowSwitchLineOf(box)->clear();
            });
            prompts.clear();
        }
    }

    // The other window the clerk turns to, the focus in its box.
    QWidget m_elsewhere;
    QLineEdit* m_elsewhereBox = formkit::line(&m_elsewhere, "txtElsewhere");
};

TEST_P(WindowSwitch, EveryBoxKeepsWhatWasTypedWhenTheClerkTurnsToAnotherWindowAndBack)
{
    const QString name = QString::fromStdString(GetParam());
    shell::registerAll();
    m_elsewhere.setObjectName(QStringLiteral("frmElsewhere"));
    m_elsewhereBox->setFocus();
    QStringList wrong;
    int walked = 0;
    openAndWalkRegistered(name, [&](QWidget* w) { windowSwitchWalk(name, w, wrong, walked); });
    closeAll();
    report::closePreviews();
    prompts.clear();
    std::cout << "[ window switch ] " << name.toStdString() << ": " << walked << " boxes\n";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

namespace {

// Two boxes that hear the focus going to another window past every box
// event: one whose "leave" refuses what it holds, one whose "entry" empties it.
class frmWindowSwitchMutants : public Form {
public:
    frmWindowSwitchMutants()
    {
        setObjectName(QStringLiteral("frmWindowSwitchMutants"));
        auto* v = new QVBoxLayout(this);
        auto* refusing = formkit::line(this, "txtSwitchRefusing");
        auto* emptying = formkit::line(this, "txtSwitchEmptying");
        v->addWidget(refusing);
        v->addWidget(emptying);
        QObject::connect(qApp, &QApplication::focusChanged, this, [refusing, emptying](QWidget* from, QWidget* to) {
            // The platform may first hand the focus to no window at all.
            if (from == refusing && (!to || to->window() != refusing->window()))
                ui::msgBox(QStringLiteral("Please give a number ...!!!"));
            if (to == emptying && (!from || from->window() != emptying->window()))
                emptying->clear();
        });
    }
};

}  // namespace

// The walk finds a box that refuses, and one that empties, as the clerk
// turns away and back.
TEST_F(WindowSwitch, FindsABoxThatHearsTheClerkTurningAway)
{
    if (!test::lastShardRunsHere())
        GTEST_SKIP() << "the last shard runs the walk's own test";
    windows::registerWindow(QStringLiteral("frmWindowSwitchMutants"), [] { showForm<frmWindowSwitchMutants>(); });
    QStringList wrong;
    int walked = 0;
    openAndWalkRegistered(QStringLiteral("frmWindowSwitchMutants"),
                          [&](QWidget* w) { windowSwitchWalk(QStringLiteral("frmWindowSwitchMutants"), w, wrong, walked); });
    closeAll();
    windows::unregisterWindow(QStringLiteral("frmWindowSwitchMutants"));
    prompts.clear();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(walked, 2);
    EXPECT_EQ(wrong, QStringList({
                         "frmWindowSwitchMutants/txtSwitchRefusing: said: message \"Please give a number ...!!!\"",
                         "frmWindowSwitchMutants/txtSwitchEmptying: \"ZQX\" became \"\"",
                     }));
}

INSTANTIATE_TEST_SUITE_P(Registered, WindowSwitch, ::testing::ValuesIn(test::registeredWindowsOfThisShard()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                             std::string n;
                             for (char c : i.param)
                                 n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });
