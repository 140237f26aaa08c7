// The outlets' order windows typed past every bound of the order line's
// boxes (every outlet, the list read from the descriptions): the line total
// follows only numbers a line takes, nothing throws out of a box's handler
// and the window stays. And the program-wide rule under it: an exception
// thrown by a connected handler is stopped at the handler (onSignal), one
// thrown by an event handler where the event is dispatched; either is told
// to the clerk, and the window stays.

#include "outletfixture.h"

#include "desktop/application.h"
#include "desktop/formkit.h"
#include "desktop/forms.h"
#include "outlets/outletkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QHeaderView>
#include <QTableWidget>

using namespace hotel;

namespace {

using hotel::test::outletKeys;
using hotel::test::outletOf;

// Types `text` into the box key by key, as the clerk does: every key goes
// through the application's dispatch.
void typeInto(QLineEdit* box, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}

QWidget* openedOrderWindow(const QString& name)
{
    const QWidgetList before = QApplication::topLevelWidgets();
    EXPECT_TRUE(windows::open(name));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!before.contains(w) && w->isVisible() && w->findChild<QLineEdit*>(QStringLiteral("txtOredrQty")))
            return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->findChild<QLineEdit*>(QStringLiteral("txtOredrQty")))
            return w;
    return nullptr;
}

}  // namespace

class OrderBoxBounds : public OutletTest, public ::testing::WithParamInterface<QString> {};

TEST_P(OrderBoxBounds, TypingPastEveryBoundNeitherThrowsNorTakesTheWindowDown)
{
    const outlets::Outlet& o = outletOf(GetParam());
    QPointer<QWidget> w = openedOrderWindow(o.orders.window);
    ASSERT_TRUE(w) << qPrintable(o.orders.window);
    auto* qty = w->findChild<QLineEdit*>(QStringLiteral("txtOredrQty"));
    auto* rate = w->findChild<QLineEdit*>(QStringLiteral("txtOrderRate"));
    auto* total = w->findChild<QLineEdit*>(QStringLiteral("txtOrderTotalPrice"));
    ASSERT_TRUE(qty && rate && total);
    // As once a table is opened and an item picked: the quantity box takes keys.
    for (QWidget* p = qty; p && p != w; p = p->parentWidget())
        p->setEnabled(true);
    qty->setReadOnly(false);
    const int stoppedBefore = ui::Application::stoppedFailures();
    struct Case {
        const char *rate, *qty, *total;
    };
    const Case cases[] = {
        {"600", "12345678901", ""},          // the 11th digit at a rate of 600
        {"600", "99999999999999", ""},
        {"600", "1.5", "900"},
        {"12.33", "1.5", "18.5"},            // 18.495 to the poisa, halves up
        {"600", "0.0001", ""},               // past three places
        {"600", "-1", ""},
        {"10.005", "1", ""},                 // a rate past the poisa
        {"99999999999999", "2", ""},
        {"600", "12abc", ""},
        {"600", "1e3", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rate) + " x " + c.qty);
        // The rate comes from the item (the box is the program's but for
        // an open item); the clerk types the quantity.
        qty->clear();
        rate->setText(QString::fromLatin1(c.rate));
        typeInto(qty, QString::fromLatin1(c.qty));
        ASSERT_TRUE(w);
        EXPECT_EQ(qty->text(), QString::fromLatin1(c.qty));
        EXPECT_EQ(total->text(), QString::fromLatin1(c.total));
    }
    EXPECT_EQ(ui::Application::stoppedFailures(), stoppedBefore);
    for (const QString& m : shownMessagesOf(prompts))
        EXPECT_FALSE(m.startsWith(QLatin1String("Error..."))) << m.toStdString();
    EXPECT_TRUE(w && w->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Outlets, OrderBoxBounds, ::testing::ValuesIn(outletKeys()),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

// The open-bills grid beside the tabs, as the window opens: both columns in
// view, each as wide as its caption, so the table and the amount of a bill
// show without scrolling.
class OrderPendingGrid : public OutletTest, public ::testing::WithParamInterface<QString> {};

TEST_P(OrderPendingGrid, ShowsBothColumnsWholeAsTheWindowOpens)
{
    const outlets::Outlet& o = outletOf(GetParam());
    QPointer<QWidget> w = openedOrderWindow(o.orders.window);
    ASSERT_TRUE(w) << qPrintable(o.orders.window);
    auto* grid = w->findChild<QTableWidget*>(QStringLiteral("msgBillPending"));
    ASSERT_NE(grid, nullptr);
    QApplication::processEvents();
    const QFontMetrics fm(grid->horizontalHeader()->font());
    int columns = 0;
    for (int c = 0; c < grid->columnCount(); ++c) {
        const QString caption = grid->horizontalHeaderItem(c)->text();
        EXPECT_GE(grid->columnWidth(c), fm.horizontalAdvance(caption)) << qPrintable(caption);
        columns += grid->columnWidth(c);
    }
    EXPECT_GE(grid->viewport()->width(), columns);
}

INSTANTIATE_TEST_SUITE_P(Outlets, OrderPendingGrid, ::testing::ValuesIn(outletKeys()),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

// A handler that throws: connected through the window kit (onSignal), it is
// stopped at the handler itself, so the exception never unwinds through Qt's
// own code (the line box's key handling, whose destructors it would skip:
// what they held leaked); told ("Error...") and logged, and the window and
// the program stay. The application object's notify stays the last net for
// an event handler that throws: only the dispatch lies between it and the
// handler.
using EventHandlers = test::UiTest;

TEST_F(EventHandlers, AnExceptionIsStoppedAtTheHandlerNeverInQtsCode)
{
    auto* w = new QWidget;
    auto* box = new QLineEdit(w);
    onSignal(box, &QLineEdit::textChanged, box, [](const QString& t) {
        if (t == QLatin1String("12"))
            throw std::overflow_error("Money: amount out of range");
    });
    w->show();
    const int atNotify = ui::Application::stoppedFailures();
    const int stopped = ui::failuresStopped();
    prompts.expectError("Money: amount out of range");
    typeInto(box, QStringLiteral("123"));
    EXPECT_EQ(ui::failuresStopped(), stopped + 1);
    EXPECT_EQ(ui::Application::stoppedFailures(), atNotify) << "the exception crossed Qt's code to the application object";
    // The window stays, and its box goes on taking keys.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(box->text(), QStringLiteral("123"));
    const QStringList shown = shownMessagesOf(prompts);
    EXPECT_TRUE(shown.contains(QStringLiteral("Error...: Money: amount out of range"))) << shown.join(QLatin1Char('\n')).toStdString();
    delete w;
}

namespace {
// An object whose own event handler throws on one kind of event.
class ThrowsOnEvent : public QObject {
public:
    static QEvent::Type type()
    {
        static const auto t = QEvent::Type(QEvent::registerEventType());
        return t;
    }
    bool event(QEvent* e) override
    {
        if (e->type() == type())
            throw std::runtime_error("an event handler failed");
        return QObject::event(e);
    }
};
}  // namespace

TEST_F(EventHandlers, TheApplicationObjectStopsAnEventHandlerThatThrows)
{
    ThrowsOnEvent o;
    const int atNotify = ui::Application::stoppedFailures();
    failures.stoppedAtNotifyExpected = 1;
    prompts.expectError("an event handler failed");
    QEvent e(ThrowsOnEvent::type());
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&o, &e));
    EXPECT_EQ(ui::Application::stoppedFailures(), atNotify + 1);
    EXPECT_EQ(prompts.lastTitle(), QStringLiteral("Error..."));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("an event handler failed"));
}
