// The SPA's order window as a cashier's hands drive it: an item picked from
// the menu list by a double click puts 1 into Quantity/ Hours, which has the
// focus, selected; the "2" typed next replaces it, and the line is 2 hours.

#include "spafixture.h"

#include "spa/windows/frmspaorder.h"
#include "desktop/entry.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

using namespace hotel;

namespace {

void doubleClick(QListWidget* list, QListWidgetItem* item)
{
    list->scrollToItem(item);
    QWidget* port = list->viewport();
    const QPointF at = list->visualItemRect(item).center();
    const QPointF global = port->mapToGlobal(at);
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                           QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, at, global, Qt::LeftButton,
                      t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(port, &e);
    }
    hotel::test::settle();
}

void press(int key, const QString& text = {})
{
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &up);
    hotel::test::settle();
}

}  // namespace

class SpaQuantityKeys : public SpaTest {};

TEST_F(SpaQuantityKeys, TheOneADoubleClickPutsIsReplacedByTheDigitTyped)
{
    frmSPAOrder& f = test::openForm<frmSPAOrder>();
    f.activateWindow();
    QApplication::setActiveWindow(f.window());
    hotel::test::settle();
    f.cmdNewtable_Click();
    f.txtTableNo->setText("101");
    f.txtTableNo_KeyPress();
    ASSERT_TRUE(f.txtWaiterNo->isEnabled());
    f.txtWaiterNo->setText("7");
    f.txtWaiterNo_LostFocus();
    f.txtPAX->setText("2");
    hotel::test::settle();

    // Twice: the second item of a bill is picked into the box that already
    // holds the first one's quantity.
    const std::pair<const char*, qint64> items[] = {{"Deep Tissue", 1200}, {"Foot Massage", 1000}};
    for (const auto& [name, total] : items) {
        SCOPED_TRACE(name);
        const QList<QListWidgetItem*> found = f.ListMenuTarvi->findItems(QString::fromLatin1(name), Qt::MatchStartsWith);
        ASSERT_EQ(found.size(), 1);
        f.ListMenuTarvi->setFocus();
        hotel::test::settle();
        doubleClick(f.ListMenuTarvi, found.first());
        ASSERT_TRUE(f.txtOredrQty->hasFocus());
        EXPECT_EQ(f.txtOredrQty->text(), "1");
        EXPECT_EQ(f.txtOredrQty->selectedText(), "1");
        press(Qt::Key_2, QStringLiteral("2"));
        EXPECT_EQ(f.txtOredrQty->text(), "2");
        // Enter leaves the box: the line's total is two of the rate.
        press(Qt::Key_Return);
        EXPECT_FALSE(f.txtOredrQty->hasFocus());
        EXPECT_EQ(entry::typedPeek(f.txtOrderTotalPrice), Money::fromTaka(total));
        f.txtOrderKotNo_LostFocus();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesSPA WHERE quentity = 2"), 2);
}
