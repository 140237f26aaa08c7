// The charge options on the form, the service charge and VAT as the clerk
// works them, and the narration pickers.

#include "formfixture.h"
#include "folio/windows/frmchoicepicker.h"
#include "folio/windows/frmphone.h"
#include "folio/windows/frmrestaurant.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QTest>

using namespace hotel;
using namespace hotel::folio;

using Options = ServiceFormTest;

TEST_F(Options, AnOptionBeforeAnyRoomResetsTheEntry)
{
    frmservice& f = service();
    f.Text2->setText("101");
    f.Text11->setText("500");
    choose(f, "Option1");
    EXPECT_TRUE(f.Text2->text().isEmpty());
    EXPECT_TRUE(f.Text11->text().isEmpty());
    EXPECT_TRUE(postingValues().PostServiceCode.isEmpty());
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(Options, EachOptionPreparesItsLineAndItsTwinWhileAdjusting)
{
    frmservice& f = lookUp(101);
    choose(f, "Option4");
    EXPECT_EQ(f.Text9->text(), "Mini Bar");
    EXPECT_EQ(postingValues().PostServiceCode, "SM001");
    EXPECT_EQ(postingValues().PostServiceGroup, "MBAR");
    EXPECT_EQ(f.focusTarget(), f.txtbill);
    f.Text2->setText("101 ");
    choose(f, "Option42");
    EXPECT_EQ(f.Text9->text(), "No Show Charge---101 ");
    // Adjusting: the twin, no picker.
    postingValues().AdjustMode = true;
    choose(f, "Option9");
    EXPECT_EQ(f.Text9->text(), "Adj. Room Rent");
    EXPECT_EQ(postingValues().PostServiceCode, "DR001");
    EXPECT_EQ(f.focusTarget(), f.Text9);
    choose(f, "Option2");
    EXPECT_EQ(postingValues().PostServiceCode, "DP001");
    EXPECT_EQ(postingValues().PostServiceGroup, "Adj. Phone");
    EXPECT_EQ(prompts.shown().size(), 0);  // no picker was shown
    EXPECT_EQ(forms::findInstance(typeid(frmphone)), nullptr);
}

// "Paid Out", then a charge: the charge gets its service charge and VAT.
TEST_F(Options, AChargeAfterAMoneyLineGetsItsServiceChargeAndVat)
{
    for (const char* money : {"Option12", "Option3"}) {
        SCOPED_TRACE(money);
        frmservice& f = lookUp(101);
        choose(f, money);
        EXPECT_TRUE(f.PaymentEntry);
        amount(f, "1000");
        EXPECT_EQ(f.Text16->text(), "0");
        EXPECT_EQ(f.Text15->text(), "0");
        EXPECT_FALSE(f.Option21->isEnabled());
        for (const char* charge : {"Option1", "Option32"}) {
            choose(f, charge);
            EXPECT_FALSE(f.PaymentEntry);
            EXPECT_TRUE(f.Frame6->isEnabled());
            amount(f, "1000");
            EXPECT_EQ(f.Text16->text(), "100");
            EXPECT_EQ(f.Text15->text(), "165");
            choose(f, money);
        }
    }
}

TEST_F(Options, MoneyLinesEmptyTheNarrationAndRefundClosesTheFrame)
{
    frmservice& f = lookUp(101);
    choose(f, "Option12");
    EXPECT_EQ(f.Text9->text(), "Paid Out");
    EXPECT_EQ(postingValues().PostServiceGroup, "Paid Out");
    EXPECT_TRUE(f.Frame6->isEnabled());
    choose(f, "Option3");
    EXPECT_EQ(f.Text9->text(), "Refund To Guest");
    EXPECT_EQ(postingValues().PostServiceCode, "SR003");
    EXPECT_FALSE(f.Frame6->isEnabled());
    // "Payment Receive" after "Laundry" keeps the laundry's group.
    choose(f, "Option11");
    answerPayment([](frmpament&) {});
    choose(f, "Option8");
    EXPECT_EQ(postingValues().PostServiceGroup, "LAUN");
    EXPECT_EQ(f.Text9->text(), "Payment (Final) ");
    EXPECT_TRUE(f.Option21->isChecked());
    EXPECT_EQ(f.Text16->text(), "0");
    EXPECT_FALSE(f.Frame6->isEnabled());
}

// The caption-less "none" choice stands on the form; a click on it moves the
// focus to "&More" and changes nothing else, and a posted line leaves the
// entry on it, with the focus moved on to "&More".
TEST_F(Options, TheNoneChoiceIsShownAndItsClickOnlyMovesTheFocusToMore)
{
    ASSERT_TRUE(windows::open("frmservice", QVariantMap{{"tab", 0}}));
    frmservice& f = lookUp(101);
    QApplication::setActiveWindow(f.window());
    EXPECT_TRUE(f.Option25->isVisible());
    EXPECT_TRUE(f.Option25->text().isEmpty());
    choose(f, "Option1");
    f.txtbill->setText("T-1");
    amount(f, "1000");
    QTest::mouseClick(f.Option25, Qt::LeftButton, {}, QPoint(f.Option25->width() / 2, f.Option25->height() / 2));
    EXPECT_TRUE(f.Option25->isChecked());
    EXPECT_EQ(f.focusTarget(), f.cmdMore);
    EXPECT_EQ(f.Text9->text(), "Transport");
    EXPECT_EQ(postingValues().PostServiceCode, "SR002");
    EXPECT_EQ(f.Text11->text(), "1000");
    EXPECT_TRUE(prompts.shown().isEmpty());

    choose(f, "Option1");
    amount(f, "1000");
    prompts.answer(ui::Answer::Yes);
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    EXPECT_TRUE(f.Option25->isChecked());
    EXPECT_EQ(f.focusTarget(), f.cmdMore);
}

// A second room rent of the day is refused and leaves no charge chosen.
TEST_F(Options, ASecondRoomRentOfTheDayIsRefusedAndLeavesNoChargeChosen)
{
    frmservice& f = lookUp(101);
    answerRoomRent(0);
    choose(f, "Option9");
    amount(f, "5000");
    f.cmdSave_Click();
    f.cmdMore_Click();
    choose(f, "Option1");
    prompts.clear();
    choose(f, "Option9");
    EXPECT_EQ(shownMessages(), QStringList({"Warning: 'Room Rent' already exist in this room today ...!!!"}));
    EXPECT_EQ(f.RoomRentPostedToday, 1);
    EXPECT_TRUE(f.Option25->isChecked());
    EXPECT_TRUE(postingValues().PostServiceCode.isEmpty());
    EXPECT_TRUE(f.Text9->text().isEmpty());
    f.txtbill->setText("x");
    f.Text11->setText("10");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Please select a service then save ... !!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), 1);
    // A voided or closed rent does not count; adjusting ignores the check.
    seed("UPDATE s1 SET Bfast = 'Y'");
    prompts.clear();
    answerRoomRent(0);
    choose(f, "Option9");
    EXPECT_EQ(f.RoomRentPostedToday, 0);
    EXPECT_EQ(postingValues().PostServiceCode, "SR001");
}

TEST_F(Options, ServiceChargeAndVatFollowTheThreeOptions)
{
    frmservice& f = lookUp(101);
    choose(f, "Option1");
    amount(f, "1000");
    EXPECT_EQ(f.Text16->text(), "100");
    EXPECT_EQ(f.Text15->text(), "165");
    EXPECT_EQ(f.focusTarget(), f.cmdSave);
    f.Option21_Click();
    EXPECT_EQ(f.Text16->text(), "100");
    EXPECT_EQ(f.Text15->text(), "0");
    f.Option21_KeyDown(Qt::Key_Return);  // on to "VAT", which adds it
    EXPECT_EQ(f.focusTarget(), f.Option22);
    EXPECT_EQ(f.Text15->text(), "165");
    f.Option23_Click();
    EXPECT_EQ(f.Text16->text(), "0");
    EXPECT_EQ(f.Text15->text(), "0");
    f.Option22_Click();
    EXPECT_EQ(f.Text15->text(), "150");
    // A new rate counts from the next amount entry or option.
    f.txtSer->setText("12");
    EXPECT_EQ(f.Text16->text(), "0");
    f.Option21_Click();
    EXPECT_EQ(f.Text16->text(), "120");
    // Kept unrounded; only the total is rounded.
    f.txtSer->setText("10");
    amount(f, "333.33");
    EXPECT_EQ(f.Text16->text(), "33.333");
    EXPECT_EQ(f.Text15->text(), "54.99945");
    EXPECT_EQ(f.lblTotalAmount->text(), "421.66");
    f.txtSer_KeyDown(Qt::Key_Return);
    EXPECT_EQ(f.focusTarget(), f.txtTax);
    f.cmdSave->setEnabled(false);
    f.txtTax_KeyDown(Qt::Key_Return);
    EXPECT_EQ(f.focusTarget(), f.txtTax);
    // An emptied amount carries no service charge and no VAT, by Enter and by
    // each option, rather than the figures of the amount before it.
    f.cmdSave->setEnabled(true);
    amount(f, "1000");
    amount(f, "");
    EXPECT_EQ(f.Text16->text(), "0");
    EXPECT_EQ(f.Text15->text(), "0");
    amount(f, "1000");
    f.Text11->clear();
    f.Option21_Click();
    EXPECT_EQ(f.Text16->text(), "0");
    f.Text16->setText("100");
    f.Option22_Click();
    EXPECT_EQ(f.Text15->text(), "15");
}

TEST_F(Options, TheRoomRentPickerWritesItsVariantIntoTheEntry)
{
    database().exec("UPDATE Master SET taka = 2501.25 WHERE roomno = 101");
    struct Case {
        int variant;
        const char* narration;
        const char* amount;
        const char* advanceMark;
    } cases[] = {{0, "Room Rent.", "2501.25", "0"},
                 {1, "Half Day Charge", "1250.62", "0"},
                 {5, "Cancellation Charge", "2501.25", "0"},
                 {4, "Room Rent Advance---18-Dec-2026", "2501.25", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.narration);
        frmservice& f = lookUp(101);
        f.Text2->setText("101 ");
        answerRoomRent(c.variant, c.variant == 4 ? QDate(2026, 12, 18) : QDate());
        choose(f, "Option9");
        EXPECT_EQ(f.Text9->text(), c.narration);
        EXPECT_EQ(f.Text11->text(), c.amount);
        EXPECT_EQ(f.lblAdvanceRM->text(), c.advanceMark);
        EXPECT_EQ(f.txtbill->text(), "101 ");  // the room as typed
        EXPECT_EQ(f.focusTarget(), f.Text11);
        EXPECT_FALSE(f.PaymentEntry);
        EXPECT_TRUE(f.Frame6->isEnabled());
    }
    // The advance is dated with its day; afterwards the mark is "0" again.
    frmservice& f = service();
    f.Text2->setText("101");
    f.Text11_LostFocus();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    EXPECT_EQ(row("s1", "scode = 'SR001'").date("date"), QDate(2026, 12, 18));
    EXPECT_EQ(row("s1", "scode = 'SR001'").text("Sname"), "Room Rent Advance---18-Dec-2026");
    EXPECT_EQ(f.lblAdvanceRM->text(), "0");
}

TEST_F(Options, ThePhoneAndMealPickersCompleteTheNarrationWhenClosed)
{
    frmservice& f = lookUp(101);
    choose(f, "Option2");
    frmphone& phone = form<frmphone>();
    EXPECT_EQ(postingValues().PostServiceCode, "SP001");
    phone.Option3->setChecked(true);
    phone.Option3_Click();
    EXPECT_EQ(postingValues().PostServiceCode, "SP003");
    phone.cmdClose_Click();
    EXPECT_EQ(f.Text9->text(), "Phone(I.S.D)");
    EXPECT_EQ(f.focusTarget(), f.txtbill);

    // Another option while the picker is open: the picker's close writes its text only.
    choose(f, "Option2");
    form<frmphone>().Option2_Click();
    choose(f, "Option1");
    form<frmphone>().cmdClose_Click();
    EXPECT_EQ(postingValues().PostServiceCode, "SR002");
    EXPECT_EQ(f.Text9->text(), "Phone(N.W.D)");

    f.EnableOutletOptions(true);
    choose(f, "OptionBar");
    frmRestaurant& meal = form<frmRestaurant>();
    meal.Option3->setChecked(true);
    meal.Option3_Click();
    meal.cmdClose_Click();
    EXPECT_EQ(f.Text9->text(), "Tolvex Bar(DINNER)");
    EXPECT_EQ(postingValues().PostServiceCode, "SBA04");
    choose(f, "OptionRes");
    form<frmRestaurant>().cmdClose_Click();
    EXPECT_EQ(f.Text9->text(), "Restaurant(BREAKFAST)");
}

TEST_F(Options, TheBusinessCentreAndDayLongPickersTakeTheFirstChoice)
{
    frmservice& f = lookUp(101);
    choose(f, "Option29");
    EXPECT_EQ(f.Text9->text(), "Email");
    frmoption& bc = form<frmoption>();
    bc.Option1[5]->setChecked(true);
    bc.cmdClose_Click();
    EXPECT_EQ(f.Text9->text(), "BC(Fax)");
    EXPECT_EQ(postingValues().PostServiceCode, "BC001");
    choose(f, "Option18");
    form<frmDaylong>().cmdClose_Click();
    EXPECT_EQ(f.Text9->text(), "");
    EXPECT_EQ(postingValues().PostServiceCode, "SDL01");
}

TEST_F(Options, TheNarrationIsTypedOnlyForTheFreeTextCharges)
{
    frmservice& f = lookUp(101);
    choose(f, "Option4");
    f.Text9_GotFocus();
    EXPECT_TRUE(f.Text9->isReadOnly());
    choose(f, "Option10");
    f.Text9_GotFocus();
    EXPECT_FALSE(f.Text9->isReadOnly());
    choose(f, "Option4");
    postingValues().AdjustMode = true;
    f.Text9_GotFocus();
    EXPECT_FALSE(f.Text9->isReadOnly());
    f.Text9->clear();
    f.Text9_LostFocus();
    EXPECT_EQ(shownMessages(), QStringList({"Empty: Please write here the Service Name...."}));
    f.txtbill->clear();
    f.txtbill_KeyPress(Qt::Key_Return);
    EXPECT_EQ(f.txtbill->text(), "Nil");
    EXPECT_EQ(f.focusTarget(), f.Text11);
}

namespace {

// The picker made the active window, as the clerk's click on it makes it.
void optionsPickerActive(QWidget& picker)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(picker.window());
    QT_WARNING_POP
}

}  // namespace

// The pickers walked as the clerk does: the arrow keys move the choice (each
// choice the keys reach sets its code at once), a mouse click on Close
// writes the narration and closes the picker.
TEST_F(Options, ThePickersTakeTheChoiceTheArrowKeysReach)
{
    frmservice& f = lookUp(101);
    choose(f, "Option2");
    frmphone& phone = form<frmphone>();
    ASSERT_TRUE(phone.isVisible());
    optionsPickerActive(phone);
    phone.Option1->setFocus();
    QTest::keyClick(phone.Option1, Qt::Key_Down);
    EXPECT_TRUE(phone.Option2->isChecked());
    EXPECT_EQ(postingValues().PostServiceCode, "SP002");
    QTest::keyClick(phone.Option2, Qt::Key_Down);
    EXPECT_EQ(postingValues().PostServiceCode, "SP003");
    QTest::keyClick(phone.Option3, Qt::Key_Up);
    EXPECT_EQ(postingValues().PostServiceCode, "SP002");
    QTest::mouseClick(phone.cmdClose, Qt::LeftButton);
    EXPECT_EQ(f.Text9->text(), "Phone(N.W.D)");
    EXPECT_EQ(forms::findInstance(typeid(frmphone)), nullptr);

    // The business centre opens with nothing chosen; Space takes the line
    // with the focus and Down the next one.
    choose(f, "Option29");
    frmoption& bc = form<frmoption>();
    ASSERT_TRUE(bc.isVisible());
    optionsPickerActive(bc);
    bc.Option1[0]->setFocus();
    EXPECT_FALSE(bc.Option1[0]->isChecked());
    QTest::keyClick(bc.Option1[0], Qt::Key_Space);
    QTest::keyClick(bc.Option1[0], Qt::Key_Down);
    EXPECT_TRUE(bc.Option1[1]->isChecked());
    QTest::mouseClick(bc.cmdClose, Qt::LeftButton);
    EXPECT_EQ(f.Text9->text(), "BC(E-mail)");
    EXPECT_EQ(postingValues().PostServiceCode, "BC001");
}

// The amount and the three options worked by the keys and the mouse on the
// shown form: the amount typed and entered adds both; a click on "Service"
// keeps the service charge alone; Enter on it moves on to "VAT", which adds
// the VAT; "Don't Add" clicked takes both off; the arrow back onto "VAT"
// (the focus moving onto it) adds the VAT on the bare amount; a rate typed
// with its sign ("12%") counts at the next option.
TEST_F(Options, TheAmountAndTheOptionsByTheKeysAndTheMouse)
{
    test::openForm<frmservice>();
    frmservice& f = lookUp(101);
    f.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    choose(f, "Option1");
    f.Text11->setFocus();
    QTest::keyClicks(f.Text11, "1000");
    QTest::keyClick(f.Text11, Qt::Key_Return);
    QApplication::processEvents();
    auto both = [&] { return f.Text16->text() + " / " + f.Text15->text(); };
    EXPECT_EQ(both(), "100 / 165");
    EXPECT_EQ(QApplication::focusWidget(), f.cmdSave);
    QTest::mouseClick(f.Option21, Qt::LeftButton);
    EXPECT_EQ(both(), "100 / 0");
    QTest::keyClick(f.Option21, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.Option22);
    EXPECT_TRUE(f.Option21->isChecked());  // the focus moves; the choice stays
    EXPECT_EQ(both(), "100 / 165");
    QTest::keyClick(f.Option22, Qt::Key_Return);  // on to Save
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.cmdSave);
    QTest::mouseClick(f.Option23, Qt::LeftButton);
    EXPECT_EQ(both(), "0 / 0");
    QTest::keyClick(f.Option23, Qt::Key_Left);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.Option22);
    EXPECT_EQ(both(), "0 / 150");
    f.txtSer->setFocus();
    f.txtSer->selectAll();
    QTest::keyClicks(f.txtSer, "12%");
    QTest::keyClick(f.txtSer, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.txtTax);
    EXPECT_EQ(f.Text16->text(), "0");  // nothing worked out by the rate alone
    QTest::mouseClick(f.Option21, Qt::LeftButton);
    EXPECT_EQ(both(), "120 / 0");
    QTest::keyClick(f.Option21, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(both(), "120 / 168");
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// Every variant of the room-rent picker on a rent of more than two decimals:
// the rounded ones to the even poisa, the halves of the rent rounded after
// halving, the cancellation charge as stored.
TEST_F(Options, EachRoomRentVariantOnARentOfThreeDecimals)
{
    database().exec("UPDATE Master SET taka = 2501.257 WHERE roomno = 101");
    const struct {
        int variant;
        const char* narration;
        const char* amount;
    } cases[] = {{0, "Room Rent.", "2501.26"},
                 {1, "Half Day Charge", "1250.63"},
                 {2, "Day Use", "2501.26"},
                 {3, "Over Stay", "2501.26"},
                 {4, "Room Rent Advance---20-Dec-2026", "2501.26"},
                 {5, "Cancellation Charge", "2501.257"},
                 {6, "Early Check-In", "1250.63"},
                 {7, "Late Checkout", "1250.63"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.narration);
        frmservice& f = lookUp(101);
        answerRoomRent(c.variant, c.variant == 4 ? QDate(2026, 12, 20) : QDate());
        choose(f, "Option9");
        EXPECT_EQ(f.Text9->text(), c.narration);
        EXPECT_EQ(f.Text11->text(), c.amount);
        EXPECT_EQ(postingValues().PostServiceCode, "SR001");
        EXPECT_EQ(f.lblAdvanceRM->text(), c.variant == 4 ? "1" : "0");
    }
}
