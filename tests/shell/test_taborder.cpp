// Tab follows the boxes in the order the form reads them, where a window's
// layout is its reading: each page of every desk's order window (laid out
// from the desk's description a row at a time, left to right), and every
// pay-mode frame (a row per pay mode: its tick, its account and its
// amount). Every registered window is opened and each such grid walked:
// a control placed in turn but made out of it (the gift shop's Service box,
// made after the shared boxes; a card's account list, made after its
// amount) is reached by Tab out of turn, and so is found.

#include "desktop/forms.h"
#include "desktop/reportpreview.h"
#include "pos/windows/deskorderwindow.h"
#include "areatest.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include <map>

using namespace hotel;
using hotel::test::settle;

namespace {

class TabOrder : public test::AreaTest {};

// Each control's place in its window's Tab chain.
QHash<const QWidget*, int> tabTurnsOf(QWidget* form)
{
    QHash<const QWidget*, int> turn;
    QWidget* w = form;
    for (int i = 0; i < 5000; ++i) {
        w = w->nextInFocusChain();
        if (!w || w == form || turn.contains(w))
            break;
        turn.insert(w, i);
    }
    return turn;
}

// "window/where: A is reached before B" for each control a grid lays out
// after another that Tab reaches later; hidden or not (the Tab chain is the
// window's, whatever shows).
QStringList gridOutOfTurn(const QString& where, QWidget* form, const QGridLayout* grid, int& walked)
{
    QStringList faults;
    const QHash<const QWidget*, int> turn = tabTurnsOf(form);
    std::map<std::pair<int, int>, QWidget*> placed;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        QWidget* w = grid->itemAt(i)->widget();
        if (w && (w->focusPolicy() & Qt::TabFocus) && turn.contains(w))
            placed[{row, column}] = w;
    }
    const QWidget* before = nullptr;
    for (const auto& [at, w] : placed) {
        ++walked;
        if (before && turn.value(w) < turn.value(before))
            faults << QStringLiteral("%1: %2 is reached before %3, which it follows")
                          .arg(where, w->objectName(), before->objectName());
        before = w;
    }
    return faults;
}

QStringList readingFaults(const QString& name, QWidget* form, int& desks, int& frames, int& walked)
{
    QStringList faults;
    if (auto* desk = dynamic_cast<DeskOrderWindow*>(form)) {
        ++desks;
        for (int page = 0; page < desk->Pesk->count(); ++page)
            if (auto* g = qobject_cast<QGridLayout*>(desk->Pesk->widget(page)->layout()))
                faults << gridOutOfTurn(name + QStringLiteral("/") + desk->Pesk->tabText(page), form, g, walked);
    }
    for (QGroupBox* frame : form->findChildren<QGroupBox*>(QStringLiteral("fremMultiPayment"))) {
        ++frames;
        if (auto* g = qobject_cast<QGridLayout*>(frame->layout()))
            faults << gridOutOfTurn(name + QStringLiteral("/") + frame->title(), form, g, walked);
    }
    return faults;
}

}  // namespace

TEST_F(TabOrder, TheDesksPagesAndPayModeRowsAreTabbedThroughAsTheyRead)
{
    QStringList faults;
    int desks = 0;
    int frames = 0;
    int walked = 0;
    for (const QString& name : windows::registeredNames()) {
        const QList<QMdiSubWindow*> subsBefore = area.subWindowList();
        windows::open(name);
        settle();
        for (QMdiSubWindow* s : area.subWindowList())
            if (!subsBefore.contains(s) && s->widget() && !qobject_cast<report::frmReportPreview*>(s->widget()))
                faults << readingFaults(name, s->widget(), desks, frames, walked);
        report::closePreviews();
        forms::unloadAll();
        settle();
        prompts.clear();
        QApplication::setActiveWindow(&area);
    }
    // The laundry's, the gift shop's and the SPA's order windows; the five
    // outlets' and the SPA's pay-mode frames.
    EXPECT_GE(desks, 3);
    EXPECT_GE(frames, 6);
    EXPECT_GT(walked, 100);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The keys themselves at the gift shop's order page: Shift+Tab from Item
// Code goes back to Service, the box before it on the form, and Tab from
// Service on to Item Code.
TEST_F(TabOrder, TheGiftShopsServiceBoxTakesItsTurnByTheKeys)
{
    ASSERT_TRUE(windows::open(QStringLiteral("frmGFOrder")));
    settle();
    auto* desk = dynamic_cast<DeskOrderWindow*>(area.activeSubWindow()->widget());
    ASSERT_NE(desk, nullptr);
    QWidget* code = desk->findChild<QWidget*>(QStringLiteral("txtItemCode"));
    QWidget* service = desk->findChild<QWidget*>(QStringLiteral("txtWaiterNo"));
    ASSERT_TRUE(code && service);
    for (QWidget* w : {code, service})
        w->setEnabled(true);
    code->setFocus(Qt::MouseFocusReason);
    settle();
    ASSERT_TRUE(code->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    settle();
    EXPECT_TRUE(service->hasFocus() || service->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    EXPECT_TRUE(code->hasFocus());
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
}
