// How the focus comes onto an option not chosen of a set that shows another
// chosen: the keyboard entering the set (Tab, Shift+Tab, the window turned
// to) is sent on to the chosen option; a click, a letter or the window's own
// code moving the focus there lands where it was sent, the choice unchanged.

#include "desktop/optionfocus.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

using namespace hotel;
using hotel::test::UiTest;

namespace {

class OptionFocusReasons : public UiTest {};

struct OptionFocusReasonCase {
    const char* how;
    Qt::FocusReason reason;
    bool toTheChosen;
};

}  // namespace

TEST_F(OptionFocusReasons, OnlyTheKeyboardEnteringTheSetIsSentToTheChosenOption)
{
    ASSERT_TRUE(QApplication::instance()->findChild<QObject*>(QString::fromLatin1(ui::kOptionFocusName),
                                                               Qt::FindDirectChildrenOnly));
    const OptionFocusReasonCase cases[] = {
        {"Tab", Qt::TabFocusReason, true},
        {"Shift+Tab", Qt::BacktabFocusReason, true},
        {"the window turned to", Qt::ActiveWindowFocusReason, true},
        {"the window's code", Qt::OtherFocusReason, false},
        {"a click", Qt::MouseFocusReason, false},
        {"a letter", Qt::ShortcutFocusReason, false},
    };
    auto window = std::make_unique<QWidget>();
    auto* v = new QVBoxLayout(window.get());
    auto* box = new QLineEdit(window.get());
    auto* first = new QRadioButton(QStringLiteral("First"), window.get());
    auto* second = new QRadioButton(QStringLiteral("Second"), window.get());
    auto* third = new QRadioButton(QStringLiteral("Third"), window.get());
    for (QWidget* w : std::initializer_list<QWidget*>{box, first, second, third})
        v->addWidget(w);
    second->setChecked(true);
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const OptionFocusReasonCase& c : cases) {
        SCOPED_TRACE(c.how);
        box->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), box);
        third->setFocus(c.reason);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), c.toTheChosen ? static_cast<QWidget*>(second) : third);
        EXPECT_TRUE(second->isChecked());
        EXPECT_FALSE(third->isChecked());
    }
}
