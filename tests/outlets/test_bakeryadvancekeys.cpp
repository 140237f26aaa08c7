// The bakery's order window as the cashier works it: the advance list from
// "&Advance", the day's open bookings listed in number order with the first
// chosen, a line chosen by the arrow keys and Enter handing its number and
// advance to the order window's labels (Esc and an empty list leave them as
// they were); and a bill received by its keys, after which the bill tab's
// fields are empty and its pay mode and charge-to have nothing chosen.

#include "orderfixture.h"

#include "outlets/tablebooking.h"
#include "outlets/windows/frmrestorder.h"
#include "outlets/windows/frmrestppaymode.h"
#include "support/billtabruns.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace hotel;
using namespace hotel::outlets;

namespace {

class BakeryAdvanceKeys : public OrderTest {
protected:
    static const Outlet& bakeryOutlet()
    {
        for (const Outlet& o : outletDescriptions())
            if (o.id.key == QLatin1String("bakery"))
                return o;
        throw std::logic_error("no bakery");
    }

    qint64 booked(const QDate& day, const QString& table, const QString& advance)
    {
        Booking b;
        b.bookingDate = day;
        b.today = QDate(2024, 3, 30);
        b.table = table;
        b.time = "7 PM - 10 PM";
        b.guestName = "Mr. O'Hara";
        b.company = "ACME LTD";
        b.advanceText = advance;
        b.status = "Tentative";
        b.remarks = "Birthday";
        b.payMode = "Cash";
        const BookingResult r = saveBooking(database(), bakeryOutlet(), b, clerk());
        EXPECT_EQ(r.kind, BookingResult::Saved);
        return r.id;
    }

    template <class W>
    static W* shown(const QString& name)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible())
                if (W* found = qobject_cast<W*>(w))
                    return found;
        return nullptr;
    }

    // The order window's "&Advance" clicked: the list it opens.
    QListWidget* listed(OrderWindow& order)
    {
        QTest::mouseClick(order.cmdAdvance, Qt::LeftButton);
        test::settle();
        QWidget* picker = shown<QWidget>(required(bakeryOutlet().bookings).pickerWindow);
        EXPECT_NE(picker, nullptr);
        if (!picker)
            return nullptr;
        EXPECT_EQ(picker->windowTitle(), "Advance List _|_ (Bakery)");
        auto* list = picker->findChild<QListWidget*>("lstBooking");
        picker->activateWindow();
        QApplication::setActiveWindow(picker);
        list->setFocus();
        test::settle();
        return list;
    }

    static QStringList lines(QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

    bool pickerOpen() { return shown<QWidget>(required(bakeryOutlet().bookings).pickerWindow) != nullptr; }
};

}  // namespace

TEST_F(BakeryAdvanceKeys, EnterHandsTheChosenBookingToTheOrderWindow)
{
    const qint64 first = booked(QDate(2024, 3, 30), "7", "250.50");
    booked(QDate(2024, 3, 31), "9", "900");  // another day's
    const qint64 second = booked(QDate(2024, 3, 30), "B-2", "500");
    ASSERT_TRUE(windows::open("frmRestOrderB"));
    auto* order = shown<OrderWindow>("frmRestOrderB");
    ASSERT_NE(order, nullptr);
    order->activateWindow();
    QApplication::setActiveWindow(order);
    order->Pesk->setCurrentIndex(1);
    test::settle();
    ASSERT_TRUE(order->cmdAdvance->isVisible());
    ASSERT_TRUE(order->cmdAdvance->isEnabled());

    const auto line = [](qint64 id, const char* table) {
        return QStringLiteral("%1  30-Mar-2024  %2").arg(id, 6, 10, QLatin1Char('0')).arg(QLatin1String(table));
    };
    // Enter at once hands over the first line, chosen at the opening.
    QListWidget* list = listed(*order);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(lines(list), (QStringList{line(first, "7"), line(second, "B-2")}));
    EXPECT_EQ(list->currentRow(), 0);
    QTest::keyClick(list, Qt::Key_Return);
    test::settle();
    EXPECT_FALSE(pickerOpen());
    EXPECT_EQ(order->lblAdvId->text(), QString::number(first));
    EXPECT_EQ(order->lblAdvance->text(), "250.5");

    // Down and Enter: the second overwrites both labels.
    list = listed(*order);
    ASSERT_NE(list, nullptr);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    test::settle();
    EXPECT_FALSE(pickerOpen());
    EXPECT_EQ(order->lblAdvId->text(), QString::number(second));
    EXPECT_EQ(order->lblAdvance->text(), "500");

    // Esc closes the list and hands nothing over.
    list = listed(*order);
    ASSERT_NE(list, nullptr);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Escape);
    test::settle();
    EXPECT_FALSE(pickerOpen());
    EXPECT_EQ(order->lblAdvId->text(), QString::number(second));

    // No open booking of the day: the one empty line; Enter closes the list
    // and the labels keep what the last pick gave them.
    database().exec("UPDATE tblRestaurantAdvanceB SET fldClose = 'Y'");
    list = listed(*order);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(lines(list), QStringList{"000000List is empty"});
    QTest::keyClick(list, Qt::Key_Return);
    test::settle();
    EXPECT_FALSE(pickerOpen());
    EXPECT_EQ(order->lblAdvId->text(), QString::number(second));
    EXPECT_EQ(order->lblAdvance->text(), "500");
    EXPECT_TRUE(prompts.texts().isEmpty()) << qPrintable(prompts.texts().join('\n'));
}

// The day's bookings marked refunded, cancelled or closed are not offered.
// A double click hands over the line clicked, with the focus on the guest
// name the list was opened from; "Close" hands nothing over. The empty
// list's line double-clicked closes the list, the labels as they were.
TEST_F(BakeryAdvanceKeys, ADoubleClickHandsOverItsLineAndCloseNothing)
{
    const qint64 open1 = booked(QDate(2024, 3, 30), "4", "300");
    const qint64 open2 = booked(QDate(2024, 3, 30), "6", "450");
    for (const char* mark : {"fldRefund", "fldCancel", "fldClose"}) {
        const qint64 id = booked(QDate(2024, 3, 30), "8", "100");
        database().exec(QStringLiteral("UPDATE tblRestaurantAdvanceB SET %1 = 'Y' WHERE fldAdvanceId = ?")
                            .arg(QLatin1String(mark)),
                        {id});
    }
    ASSERT_TRUE(windows::open("frmRestOrderB"));
    auto* order = shown<OrderWindow>("frmRestOrderB");
    ASSERT_NE(order, nullptr);
    order->activateWindow();
    QApplication::setActiveWindow(order);
    order->Pesk->setCurrentIndex(1);
    test::settle();

    QListWidget* list = listed(*order);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(lines(list), (QStringList{QStringLiteral("%1  30-Mar-2024  4").arg(open1, 6, 10, QLatin1Char('0')),
                                        QStringLiteral("%1  30-Mar-2024  6").arg(open2, 6, 10, QLatin1Char('0'))}));
    EXPECT_EQ(order->focusWidget(), order->txtGuestName);
    const QRect second = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
    test::settle();
    EXPECT_FALSE(pickerOpen());
    EXPECT_EQ(order->lblAdvId->text(), QString::number(open2));
    EXPECT_EQ(order->lblAdvance->text(), "450");

    list = listed(*order);
    ASSERT_NE(list, nullptr);
    QWidget* picker = list->window();
    auto* close = picker->findChild<QPushButton*>("cmdClose");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "Close");
    QTest::mouseClick(close, Qt::LeftButton);
    test::settle();
    EXPECT_FALSE(pickerOpen());
    EXPECT_EQ(order->lblAdvId->text(), QString::number(open2));

    database().exec("UPDATE tblRestaurantAdvanceB SET fldClose = 'Y'");
    list = listed(*order);
    ASSERT_NE(list, nullptr);
    const QRect empty = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, empty.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, empty.center());
    test::settle();
    EXPECT_FALSE(pickerOpen());
    EXPECT_EQ(order->lblAdvId->text(), QString::number(open2));
    EXPECT_EQ(order->lblAdvance->text(), "450");
    EXPECT_TRUE(prompts.texts().isEmpty()) << qPrintable(prompts.texts().join('\n'));
}

TEST_F(BakeryAdvanceKeys, ABillReceivedByItsKeysLeavesTheBillTabEmpty)
{
    report::setPrintHandler([](const report::ReportDocument&) { return true; });
    hotel::outlets::OrderLine l = line("5", "F0001", "1", "1000", 0, bakeryOutlet().orderTypes.value(0));
    ASSERT_EQ(saveOrderLine(database(), bakeryOutlet(), l, clerk()).kind, OrderLineResult::Saved);
    ASSERT_TRUE(windows::open("frmRestOrderB"));
    auto* w = shown<OrderWindow>("frmRestOrderB");
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    QApplication::setActiveWindow(w);
    w->Pesk->setCurrentIndex(1);
    test::settle();
    w->txtPrTableNo->setFocus();
    QTest::keyClicks(w->txtPrTableNo, "5");
    if (w->cboRoomNo->currentText().isEmpty())
        prompts.answer(ui::Answer::No);  // no room to select
    QTest::keyClick(w->txtPrTableNo, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(w->txtPrBillno->text(), "1");
    QTest::mouseClick(w->cmdOk, Qt::LeftButton);
    test::settle();
    test::answerPayModeDialog(prompts);
    QTest::mouseClick(w->cmdBillPrint, Qt::LeftButton);
    test::settle();
    report::closePreviews();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    test::settle();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    ASSERT_TRUE(w->cboPay->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == w->cboPay);
    QTest::keyClicks(QApplication::focusWidget(), "Cash");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), w->cmdSave);
    QTest::keyClick(w->cmdSave, Qt::Key_Space);
    test::settle();
    report::closePreviews();
    ASSERT_EQ(count("SELECT COUNT(*) FROM billB WHERE kotno = 1"), 1);

    for (QLineEdit* b : {w->txtTotalPrice, w->txtAmount, w->txtBalance, w->txtDiscount, w->txtDisamount, w->txtnet,
                         w->txtGuestName, w->txtTime, w->txtRoomNo, w->txtdate, w->txtPrTableNo, w->txtPrWaiter,
                         w->txtPrPAX, w->txtPrBillno, w->txtPrKotNo})
        EXPECT_EQ(b->text(), QString()) << qPrintable(b->objectName());
    EXPECT_EQ(w->cboPay->currentIndex(), -1);
    EXPECT_EQ(w->cbocharge->currentIndex(), -1);
    report::setPrintHandler(nullptr);
}
