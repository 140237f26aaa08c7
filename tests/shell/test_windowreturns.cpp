// A window the clerk comes back to is the active window, in front: one that
// reloads itself as a fresh instance (a save or a refresh that starts it
// over) over the window that opened it, the window a window of its own was
// opened from once that one closes, and the window under the table change
// once it closes (the order window that handed its bill over stays closed).

#include "desktop/forms.h"
#include "core/globals.h"
#include "admin/windows/frmnightaudit.h"
#include "banquets/windows/frmadvpayhall.h"
#include "banquets/windows/frmfunbillreceive.h"
#include "banquets/windows/frmfunction.h"
#include "desktop/reportpreview.h"
#include "exchange/windows/frmcurrencyentry.h"
#include "exchange/windows/frmcurrencytoday.h"
#include "exchange/windows/frmforeigncurrency.h"
#include "folio/windows/frmholdbillreceive.h"
#include "folio/windows/frmservice.h"
#include "laundry/windows/frmhldorder.h"
#include "outlets/windows/outletwindows.h"
#include "reservationcharts/windows/frmnewroomcontrol.h"
#include "roomchart/windows/frmRoomChange.h"
#include "support/builders.h"
#include "areatest.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

using namespace hotel;
using hotel::test::settle;

class WindowReturns : public test::AreaTest {
protected:
    QMdiSubWindow* subOf(QWidget* w) const { return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr; }
    // The sub-window drawn over every other shown one.
    QMdiSubWindow* inFront() const
    {
        const QList<QMdiSubWindow*> stack = area.subWindowList(QMdiArea::StackingOrder);
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            if ((*it)->isVisible())
                return *it;
        return nullptr;
    }
    // "name: why" where the window `w` is not the active one in front.
    QString notInFront(const QString& name, QWidget* w) const
    {
        QMdiSubWindow* sub = subOf(w);
        if (!sub || !sub->isVisible())
            return name + QStringLiteral(": not shown");
        QMdiSubWindow* active = area.activeSubWindow();
        if (active != sub)
            return name + QStringLiteral(": behind the active %1").arg(active ? active->windowTitle() : QStringLiteral("none"));
        if (inFront() != sub)
            return name + QStringLiteral(": under %1").arg(inFront()->windowTitle());
        return {};
    }
};

// Every window that reloads itself as a fresh instance, opened over the
// administrator's window (as Foreign Currency Entry is), comes back in front
// of it and active; a source scan keeps the table whole.
TEST_F(WindowReturns, AWindowReloadingItselfComesBackInFrontOfItsOpener)
{
    struct Case {
        const char* window;  // its registered name
        const char* cls;     // as reloadForm<> names it
        std::function<QWidget*()> reload;
    };
    const Case cases[] = {
        {"frmCurrencyEntry", "frmCurrencyEntry", [] { return &reloadForm<frmCurrencyEntry>(); }},
        {"frmForeignCurrency", "frmForeignCurrency", [] { return &reloadForm<frmForeignCurrency>(); }},
        {"frmservice", "frmservice", [] { return &reloadForm<frmservice>(); }},
        {"frmNewRoomControl", "frmNewRoomControl", [] { return &reloadForm<frmNewRoomControl>(); }},
        {"frmRoomChange", "frmRoomChange", [] { return &reloadForm<frmRoomChange>(); }},
        {"frmHoldBillReceive", "frmHoldBillReceive", [] { return &reloadForm<frmHoldBillReceive>(); }},
        {"frmFunBillReceive", "frmFunBillReceive", [] { return &reloadForm<frmFunBillReceive>(); }},
    };
    QStringList behind;
    QSet<QString> listed;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        listed << QString::fromLatin1(c.cls);
        ASSERT_TRUE(windows::open(QStringLiteral("frmNightAudit")));
        settle();
        ASSERT_TRUE(windows::open(QString::fromLatin1(c.window)));
        settle();
        QWidget* fresh = c.reload();
        settle();
        if (const QString why = notInFront(QString::fromLatin1(c.window), fresh); !why.isEmpty())
            behind << why;
        // Its own window's save that reloads it, as the walk met it.
        if (QLatin1String(c.window) == QLatin1String("frmCurrencyEntry")) {
            form<frmCurrencyEntry>().cmdRefresh_Click();
            settle();
            if (const QString why = notInFront(QStringLiteral("frmCurrencyEntry's refresh"), &form<frmCurrencyEntry>());
                !why.isEmpty())
                behind << why;
        }
        report::closePreviews();
        forms::unloadAll();
        settle();
        prompts.clear();
    }
    EXPECT_TRUE(behind.isEmpty()) << behind.join(QLatin1Char('\n')).toStdString();

    // Every class the program reloads so is in the table above.
    static const QRegularExpression reload(QStringLiteral("reloadForm<(\\w+)>\\(\\)"));
    QStringList missing;
    QDirIterator it(QStringLiteral(HOTEL_SOURCE_DIR "/src"), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = reload.globalMatch(text); m.hasNext();) {
            const QString cls = m.next().captured(1);
            if (cls != QLatin1String("T") && !listed.contains(cls))
                missing << cls;
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << "reloaded but not tested here: " << missing.join(QLatin1Char(' ')).toStdString();
}

// A window of its own (a picker, a sheet, Room Type Entry) opened over a
// working window gives the front back to that window when it closes.
TEST_F(WindowReturns, TheWindowAWindowOfItsOwnWasOpenedFromIsInFrontOnceItCloses)
{
    QStringList behind;
    int seen = 0;
    for (const QString& name : windows::registeredNames()) {
        SCOPED_TRACE(name.toStdString());
        if (!windows::open(QStringLiteral("frmCurrencyToday")))
            continue;
        settle();
        QPointer<QWidget> opener = forms::findInstance(typeid(frmCurrencyToday));
        const QWidgetList tops = QApplication::topLevelWidgets();
        const QSet<QWidget*> before(tops.begin(), tops.end());
        const QList<QMdiSubWindow*> subs = area.subWindowList();
        windows::open(name);
        settle();
        QList<QPointer<QWidget>> own;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Form*>(w) && w->isVisible() && !before.contains(w) && !qobject_cast<report::frmReportPreview*>(w))
                own << w;
        const bool subOpened = area.subWindowList().size() != subs.size();
        if (own.size() == 1 && !subOpened && opener && opener->isVisible()) {
            ++seen;
            own.first()->close();
            settle();
            if (const QString why = notInFront(name + QStringLiteral(" closed: the exchange slip"), opener); !why.isEmpty())
                behind << why;
        }
        report::closePreviews();
        forms::unloadAll();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w != &area && w->isVisible())
                w->close();
        settle();
        prompts.clear();
    }
    EXPECT_GT(seen, 5);
    EXPECT_TRUE(behind.isEmpty()) << behind.join(QLatin1Char('\n')).toStdString();
}

// The order window closes as it hands its bill to the table change and
// stays closed once that is closed: the clerk is back at the window that lay
// under both, active and in front.
TEST_F(WindowReturns, TheTableChangeClosedGivesBackTheWindowUnderItNotTheOrderWindow)
{
    ASSERT_TRUE(windows::open(QStringLiteral("frmNightAudit")));
    settle();
    QWidget* under = forms::findInstance(typeid(frmNightAudit));
    ASSERT_NE(under, nullptr);
    frmRestOrder& order = test::openForm<frmRestOrder>();
    settle();
    order.txtTableNo->setText(QStringLiteral("5"));
    order.cmdCanceltable_Click();
    settle();
    auto* change = static_cast<frmTableChange*>(forms::findInstance(typeid(frmTableChange)));
    ASSERT_NE(change, nullptr);
    ASSERT_TRUE(change->isVisible());
    EXPECT_EQ(forms::findInstance(typeid(frmRestOrder)), nullptr);  // closed as it handed the bill over
    change->cmdClose_Click();
    settle();
    EXPECT_EQ(forms::findInstance(typeid(frmRestOrder)), nullptr);
    EXPECT_EQ(notInFront(QStringLiteral("frmNightAudit"), under), QString());
}

// A receipt previewed from the banquet advance dialog, which the Function
// Sheet opened over the room chart: once the preview closes, the dialog is
// the active window in front, the Function Sheet right under it, and the
// room chart (the area's oldest window, which the area activates next on a
// close) stays behind them both.
TEST_F(WindowReturns, ThePreviewOfTheAdvancesReceiptGivesBackTheWindowsUnderItInTheirOrder)
{
    ASSERT_TRUE(windows::open(QStringLiteral("frmNightAudit")));
    settle();
    QWidget* first = forms::findInstance(typeid(frmNightAudit));
    ASSERT_TRUE(windows::open(QStringLiteral("frmfunction")));
    settle();
    QWidget* sheet = forms::findInstance(typeid(frmfunction));
    ASSERT_TRUE(windows::open(QStringLiteral("frmadvpayhall")));
    settle();
    QWidget* advance = forms::findInstance(typeid(frmadvpayhall));
    ASSERT_TRUE(first && sheet && advance);
    report::ReportDocument receipt;
    receipt.title = QStringLiteral("Money Receipt");
    receipt.pages.resize(1);
    report::frmReportPreview* preview = report::openPreview(receipt, report::WindowState::Normal);
    settle();
    ASSERT_NE(preview, nullptr);
    subOf(preview)->close();
    settle();
    EXPECT_EQ(notInFront(QStringLiteral("the advance dialog"), advance), QString());
    QList<QMdiSubWindow*> stack;
    for (QMdiSubWindow* s : area.subWindowList(QMdiArea::StackingOrder))
        if (s->isVisible())
            stack.prepend(s);  // from the front back
    ASSERT_GE(stack.size(), 3);
    EXPECT_EQ(stack[0], subOf(advance));
    EXPECT_EQ(stack[1], subOf(sheet)) << "under the dialog: " << stack[1]->windowTitle().toStdString();
    EXPECT_GT(stack.indexOf(subOf(first)), 1);
}

// A bill previewed from the laundry's order window gives the window back
// with the focus where it was once the preview closes: in the box the clerk
// was in, or on the button that printed, so that keys go on from there.
TEST_F(WindowReturns, ThePreviewGivesTheWindowThatPrintedItsFocusBack)
{
    for (const char* name : {"txtFoodDis", "txtPrTableNo", "cmdBillPrint"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(windows::open(QStringLiteral("frmHLDOrder")));
        settle();
        auto* f = static_cast<frmHLDOrder*>(forms::findInstance(typeid(frmHLDOrder)));
        ASSERT_NE(f, nullptr);
        f->Pesk->setCurrentIndex(1);
        settle();
        auto* before = f->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(before, nullptr);
        before->setEnabled(true);
        before->setFocus(Qt::MouseFocusReason);
        settle();
        ASSERT_TRUE(before->hasFocus());
        report::ReportDocument bill;
        bill.title = QStringLiteral("Laundry Bill");
        bill.pages.resize(1);
        report::frmReportPreview* preview = report::openPreview(bill, report::WindowState::Normal);
        settle();
        ASSERT_NE(preview, nullptr);
        ASSERT_EQ(area.activeSubWindow(), subOf(preview));
        EXPECT_FALSE(before->hasFocus());
        subOf(preview)->close();
        settle();
        EXPECT_EQ(notInFront(QStringLiteral("frmHLDOrder"), f), QString());
        EXPECT_TRUE(before->hasFocus()) << (QApplication::focusWidget()
                                                ? QApplication::focusWidget()->objectName().toStdString()
                                                : std::string("no control"));
        prompts.clear();
        f->Unload();
        settle();
    }
}
