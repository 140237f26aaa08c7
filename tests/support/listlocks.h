#pragma once
// A list locked to its bill, as the clerk meets it: enabled, in the normal
// colours, reached by Tab from the control before it and by Shift+Tab from
// the one after it, and no key, wheel or press changes its entry or its
// entries.
//
//     test::expectListLockedInPlace(f.txtWaiterNo);
//
// A leave that sends the cursor elsewhere (however the list is left) is
// allowed for: each control is stood in twice before its key is pressed.

#include "desktop/listlock.h"
#include "support/windowtest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPalette>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace hotel::test {

// The keys, the wheel and a press on a locked list, standing in it: none
// changes its entry or its entries, and it keeps the focus.
inline void expectListRefusesEveryChange(QComboBox* list)
{
    auto inList = [list] {
        QWidget* w = QApplication::focusWidget();
        return w && (w == list || list->isAncestorOf(w));
    };
    list->setFocus(Qt::OtherFocusReason);
    settle();
    const QString shown = list->currentText();
    const int count = list->count();
    QTest::keyClicks(QApplication::focusWidget(), "KX");
    for (Qt::Key k : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp,
                      Qt::Key_Home, Qt::Key_End, Qt::Key_F4})
        QTest::keyClick(QApplication::focusWidget(), k);
    QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &wheel);
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(list->width() - 5, list->height() / 2));
    settle();
    EXPECT_FALSE(list->view()->isVisible());
    EXPECT_EQ(list->currentText(), shown);
    EXPECT_EQ(list->count(), count);
    EXPECT_TRUE(inList());
}

inline void expectListLockedInPlace(QComboBox* list)
{
    SCOPED_TRACE(list->objectName().toStdString());
    EXPECT_TRUE(list->isEnabled()) << "locked, not greyed";
    EXPECT_TRUE(formkit::listLocked(list));
    const QPalette normal = QComboBox().palette();
    for (auto role : {QPalette::Text, QPalette::Base, QPalette::ButtonText, QPalette::Button})
        EXPECT_EQ(list->palette().color(QPalette::Active, role), normal.color(QPalette::Active, role));
    auto focusable = [list](QWidget* w) {
        return w == list || (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()
                             && !list->isAncestorOf(w));
    };
    QWidget* before = list->previousInFocusChain();
    while (!focusable(before))
        before = before->previousInFocusChain();
    QWidget* after = list->nextInFocusChain();
    while (!focusable(after))
        after = after->nextInFocusChain();
    auto inList = [list] {
        QWidget* w = QApplication::focusWidget();
        return w && (w == list || list->isAncestorOf(w));
    };
    auto standIn = [](QWidget* w) {
        for (int i = 0; i < 2; ++i) {
            w->setFocus(Qt::OtherFocusReason);
            settle();
        }
        return QApplication::focusWidget() == w;
    };
    ASSERT_TRUE(standIn(before)) << before->objectName().toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    EXPECT_TRUE(inList()) << "Tab from " << before->objectName().toStdString();
    ASSERT_TRUE(standIn(after)) << after->objectName().toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    settle();
    EXPECT_TRUE(inList()) << "Shift+Tab from " << after->objectName().toStdString();

    expectListRefusesEveryChange(list);
}

}  // namespace hotel::test
