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

}  // namespace

class WindowSwitch : public test::RegisteredWindowWalk, public ::testing::WithParamInterface<std::string> {
protected:
    // Each box of the window turned away from and back to; what changed is
    // named in `wrong`, the boxes walked counted in `walked`.
    void windowSwitchWalk(const QString& name, QPointer<QWidget> window, QStringList& wrong, int& walked)
    {
        walkTypedBoxes(name, window, QStringLiteral("ZQX"), [&](const QString& what, const QPointer<QWidget>& box,
                                                                 QLineEdit* line) {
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
                return;
            line = test::boxLine(box);
            const QStringList said = saidSoFar();
            QStringList changed;
            if (!line || line->text() != before)
                changed << QStringLiteral("\"%1\" became \"%2\"").arg(before, line ? line->text() : QString());
            else if (line->cursorPosition() != cursor || line->selectedText() != selected)
                changed << QStringLiteral("the cursor or the selection moved");
            if (!said.isEmpty())
                changed << QStringLiteral("said: ") + said.join(QStringLiteral(" | "));
            if (!test::holdsFocus(box))
                changed << QStringLiteral("the focus not given back");
            const bool kept = std::any_of(kWindowSwitchKept.begin(), kWindowSwitchKept.end(),
                                          [&](const WindowSwitchKept& k) { return what == QLatin1String(k.where); });
            if (!changed.isEmpty() && !kept)
                wrong << what + QStringLiteral(": ") + changed.join(QStringLiteral("; "));
        });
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
