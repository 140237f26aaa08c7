// The controls the windows lock, over every registered window: a locked box
// or list stays enabled, in its normal colours and in the Tab order, and
// takes no change by typing, the arrow and page keys, F4, the wheel, a press
// or a paste. A disabled control would be greyed, skipped by Tab and never
// left, so a leave its window runs there would be lost.
//
// Each row names the window, the control and the button the clerk presses
// first where the lock comes with it (none: the window as it opens). Locks
// that come only with a stored line or a pick of the window's own rows are
// held by the windows' own tests.

#include "desktop/entry.h"
#include "desktop/forms.h"
#include "shell/windows/startup.h"
#include "support/listlocks.h"
#include "support/windowtest.h"
#include "support/windowwalk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace hotel;

namespace {

struct LockedControlRow {
    const char* window;
    const char* control;
    const char* pressFirst;  // a button's name, or nullptr
};

const LockedControlRow kLockedControlRows[] = {
    {"frmGroupCheckout", "txtGroupNo", nullptr},      // the group number the look-up found
    {"frmCompanyEntry", "txtCom_id", nullptr},        // a company's id, never typed
    {"frmcompany", "Text1", nullptr},                 // the account number, filled by New and Modify
    {"frmRoomChange", "cboSingleOccupied", nullptr},  // the room whose stay moves
    {"frmServiceUpdateGuest", "txtCredit", nullptr},  // a copied line's credit: nobody types it
    {"frmServiceUpdateGuest", "txtSname", nullptr},   // until its access word is in the password box
    {"frmServiceUpdateNew", "txtServiceRoom", nullptr},  // the chosen line's room, shown only
    {"frmFrontRebill", "txtCredit", nullptr},
    {"frmSPAMenu", "cboType", "cmdNewEntry"},         // New chooses the one service and locks it
    {"frmGFMenu", "cboType", "cmdNewEntry"},
};

// Whether the clerk reaches `control` by the Tab keys: Tab from the control
// before it in its form, or Shift+Tab from the one after it (a control
// first in its form's order has none before it there).
bool lockedControlsReachedByTab(QWidget* form, QWidget* control)
{
    QList<QWidget*> chain;
    for (QWidget* w = form->nextInFocusChain(); w != form && chain.size() < 2000; w = w->nextInFocusChain())
        if (w == control || (form->isAncestorOf(w) && !control->isAncestorOf(w) && w->isEnabled() && w->isVisible()
                             && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()))
            chain << w;
    const int at = chain.indexOf(control);
    if (at < 0)
        return false;
    auto inControl = [control] {
        QWidget* w = QApplication::focusWidget();
        return w && (w == control || control->isAncestorOf(w));
    };
    auto from = [&](QWidget* w, Qt::Key key) {
        for (int i = 0; i < 2; ++i) {
            w->setFocus(Qt::OtherFocusReason);
            test::settle();
        }
        if (QApplication::focusWidget() != w)
            return false;
        QTest::keyClick(w, key);
        test::settle();
        return inControl();
    };
    // Tab from the control before it first: a box after it that refuses
    // being left empty (and keeps the focus) would otherwise hold the keys.
    return (at > 0 && from(chain.at(at - 1), Qt::Key_Tab))
        || (at + 1 < chain.size() && from(chain.at(at + 1), Qt::Key_Backtab));
}

// A box locked: no key, paste or undo changes its text.
void lockedControlsExpectBoxRefusesEveryChange(QLineEdit* box)
{
    EXPECT_TRUE(box->isReadOnly());
    const QPalette normal = QLineEdit().palette();
    EXPECT_EQ(box->palette().color(QPalette::Active, QPalette::Text), normal.color(QPalette::Active, QPalette::Text));
    box->setFocus(Qt::OtherFocusReason);
    test::settle();
    const QString shown = box->text();
    QApplication::clipboard()->setText(QStringLiteral("PASTED"));
    QTest::keyClicks(box, "KX9");
    for (Qt::Key k : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                      Qt::Key_F4})
        QTest::keyClick(box, k);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    test::settle();
    EXPECT_EQ(box->text(), shown);
}

// A list locked: the shared check of every key, the wheel and a press, and
// a paste into its text where it has one. (A list of no entries whose text
// is read-only is locked by that alone.)
void lockedControlsExpectListRefusesEveryChange(QComboBox* list)
{
    const QPalette normal = QComboBox().palette();
    // A list its window tints while it has the focus shows that tint as it
    // has the focus here, a locked one too: its ground, and its face where
    // it has no text box.
    QWidget* focus = QApplication::focusWidget();
    const std::optional<QColor> tint =
        focus && (focus == list || list->isAncestorOf(focus)) ? entry::focusTint(list) : std::nullopt;
    for (auto role : {QPalette::Text, QPalette::Base, QPalette::ButtonText, QPalette::Button}) {
        const bool tinted = tint && (role == QPalette::Base || (role == QPalette::Button && !list->isEditable()));
        EXPECT_EQ(list->palette().color(QPalette::Active, role), tinted ? *tint : normal.color(QPalette::Active, role));
    }
    test::expectListRefusesEveryChange(list);
    if (QLineEdit* text = list->lineEdit()) {
        const QString shown = list->currentText();
        QApplication::clipboard()->setText(QStringLiteral("PASTED"));
        list->setFocus(Qt::OtherFocusReason);
        test::settle();
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        test::settle();
        EXPECT_EQ(list->currentText(), shown);
    }
}

}  // namespace

class LockedControls : public test::RegisteredWindowWalk {};

TEST_F(LockedControls, EveryLockedControlStaysEnabledInTheTabOrderAndRefusesEveryChange)
{
    if (!test::lastShardRunsHere())
        GTEST_SKIP();
    shell::registerAll();
    for (const LockedControlRow& row : kLockedControlRows) {
        const QString name = QString::fromLatin1(row.window);
        SCOPED_TRACE(std::string(row.window) + "." + row.control);
        ASSERT_TRUE(windows::isInstalled(name)) << "no registered window of this name";
        QPointer<QWidget> window = openRegistered(name);
        ASSERT_TRUE(window) << "did not open";
        test::activateWindowOf(window);
        if (row.pressFirst) {
            auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(row.pressFirst));
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
            test::settle();
            ASSERT_TRUE(window);
        }
        QWidget* control = window->findChild<QWidget*>(QString::fromLatin1(row.control));
        ASSERT_NE(control, nullptr) << "no control of this name";
        EXPECT_TRUE(control->isEnabled()) << "locked, not greyed";
        EXPECT_TRUE(lockedControlsReachedByTab(window, control)) << "not reached by Tab or Shift+Tab";
        if (auto* list = qobject_cast<QComboBox*>(control))
            lockedControlsExpectListRefusesEveryChange(list);
        else if (auto* box = qobject_cast<QLineEdit*>(control))
            lockedControlsExpectBoxRefusesEveryChange(box);
        else
            ADD_FAILURE() << "neither a box nor a list";
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
