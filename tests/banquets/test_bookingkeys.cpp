// The function sheet and the search as the clerk leaves their boxes by keys
// and clicks: an event list left empty says so and keeps the focus; a
// company list left empty names no company; the pay-mode and function-mode
// lists move on by Enter only once they hold a text; a booking number typed
// that is a number but no booking's is not found, and a text that is no
// number is refused; Enter moves on through the search's particulars, and a
// click on the line shown shows it again.

#include "banquetfixture.h"

#include "banquets/windows/frmfundetail.h"
#include "banquets/windows/frmfunction.h"
#include "banquets/windows/frmfunmaster.h"
#include "banquets/windows/frmfunsearch.h"
#include "core/placement.h"
#include "desktop/forms.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <functional>

using namespace hotel;
using hotel::banquets::Reservation;

namespace {

class BookingKeys : public BanquetTest {
protected:
    void TearDown() override
    {
        forms::unloadAll();
        BanquetTest::TearDown();
    }

    // A new reservation on the sheet, its window the active one.
    frmfunction& newSheet()
    {
        frmfunction& sheet = hotel::test::openForm<frmfunction>();
        QApplication::setActiveWindow(sheet.window());
        sheet.cmdNew_Click();
        QApplication::processEvents();
        return sheet;
    }

    static void focusOn(QWidget* w)
    {
        w->setFocus();
        QApplication::processEvents();
    }

    static void emptyList(QComboBox* c)
    {
        c->setEditText(QString());
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
};

}  // namespace

TEST_F(BookingKeys, AnEventListLeftEmptySaysSoAndKeepsTheFocusHoweverItIsLeft)
{
    frmfunction& sheet = newSheet();
    const struct {
        const char* how;
        std::function<void(frmfunction&)> leave;
    } ways[] = {
        {"Tab", [](frmfunction& s) { QTest::keyClick(s.cboevent, Qt::Key_Tab); }},
        {"Shift+Tab", [](frmfunction& s) { QTest::keyClick(s.cboevent, Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"a click elsewhere", [](frmfunction& s) { QTest::mouseClick(s.txt[6], Qt::LeftButton); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.how);
        focusOn(sheet.cboevent);
        emptyList(sheet.cboevent);
        prompts.clear();
        w.leave(sheet);
        QApplication::processEvents();
        EXPECT_EQ(prompts.texts(), QStringList{"Please select an event"});
        EXPECT_EQ(QApplication::focusWidget(), sheet.cboevent);
    }
    // A typed event is taken in capitals and the focus goes where it was sent.
    focusOn(sheet.cboevent);
    emptyList(sheet.cboevent);
    QTest::keyClicks(sheet.cboevent, "seminar");
    prompts.clear();
    QTest::keyClick(sheet.cboevent, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(sheet.cboevent->currentText(), "SEMINAR");
    EXPECT_NE(QApplication::focusWidget(), sheet.cboevent);
}

TEST_F(BookingKeys, ACompanyListLeftEmptyNamesNoCompany)
{
    frmfunction& sheet = newSheet();
    const struct {
        const char* how;
        std::function<void(frmfunction&)> leave;
    } ways[] = {
        {"Enter", [](frmfunction& s) { QTest::keyClick(s.cbocomname, Qt::Key_Return); }},
        {"Tab", [](frmfunction& s) { QTest::keyClick(s.cbocomname, Qt::Key_Tab); }},
        {"Shift+Tab", [](frmfunction& s) { QTest::keyClick(s.cbocomname, Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"a click elsewhere", [](frmfunction& s) { QTest::mouseClick(s.txt[13], Qt::LeftButton); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.how);
        sheet.txt[11]->setText("HOUSE 4, ROAD 2");
        sheet.txt[12]->setText("017000000");
        focusOn(sheet.cbocomname);
        emptyList(sheet.cbocomname);
        prompts.clear();
        w.leave(sheet);
        QApplication::processEvents();
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
        EXPECT_EQ(sheet.cbocomname->currentText(), "N/A");
        EXPECT_EQ(sheet.txt[11]->text(), "N/A");
        EXPECT_EQ(sheet.txt[12]->text(), "N/A");
        EXPECT_NE(QApplication::focusWidget(), sheet.cbocomname);
    }
    // A name typed is left as typed, with the address and telephone.
    sheet.txt[11]->setText("HOUSE 4, ROAD 2");
    focusOn(sheet.cbocomname);
    emptyList(sheet.cbocomname);
    QTest::keyClicks(sheet.cbocomname, "NEW TRADERS");
    QTest::keyClick(sheet.cbocomname, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(sheet.cbocomname->currentText(), "NEW TRADERS");
    EXPECT_EQ(sheet.txt[11]->text(), "HOUSE 4, ROAD 2");
}

TEST_F(BookingKeys, ThePayModeAndFunctionModeListsMoveOnByEnterOnlyWithAText)
{
    frmfunction& sheet = newSheet();
    const struct {
        QComboBox* frmfunction::*list;
        QWidget* next;
    } lists[] = {{&frmfunction::cboPayMode, sheet.cbofunmode}, {&frmfunction::cbofunmode, sheet.txt[13]}};
    for (const auto& l : lists) {
        QComboBox* list = sheet.*l.list;
        SCOPED_TRACE(list->objectName().toStdString());
        focusOn(list);
        emptyList(list);
        QTest::keyClick(list, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), list);
        QTest::keyClicks(list, "self");
        QTest::keyClick(list, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), l.next);
        EXPECT_EQ(list->currentText(), "SELF");
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
}

TEST_F(BookingKeys, ABookingNumberTypedIsLookedUpWhenItIsANumber)
{
    book(marriage());
    frmfunction& sheet = hotel::test::openForm<frmfunction>();
    QApplication::setActiveWindow(sheet.window());
    const struct {
        const char* typed;
        const char* said;  // empty: the booking is loaded
    } cases[] = {
        {"0", "This booking no does not exits."},
        {"-1", "This booking no does not exits."},
        {"2.5", "This booking no does not exits."},
        {"7", "This booking no does not exits."},
        {"abc", "Please insert numeric value"},
        {"12abc", "Please insert numeric value"},
        {"", "Please insert numeric value"},
        {" 01", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        sheet.cmdCancel_Click();
        sheet.cmdEdit_Click();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), sheet.txt[0]);
        QTest::keyClicks(sheet.txt[0], QString::fromLatin1(c.typed));
        prompts.clear();
        QTest::keyClick(sheet.txt[0], Qt::Key_Return);
        QApplication::processEvents();
        if (*c.said) {
            EXPECT_EQ(prompts.texts(), QStringList{QString::fromLatin1(c.said)});
            EXPECT_EQ(sheet.txt[0]->text(), "");
            EXPECT_EQ(QApplication::focusWidget(), sheet.txt[0]);
            EXPECT_EQ(sheet.cmdEdit->text(), "Edit");
        } else {
            EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
            EXPECT_EQ(sheet.txt[0]->text(), "1");
            EXPECT_EQ(sheet.cmdEdit->text(), "Update");
            EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(sheet.fundate));
        }
    }
}

TEST_F(BookingKeys, EnterMovesOnThroughTheSearchsParticularsAndAClickShowsTheLineAgain)
{
    const qint64 no = book(marriage());
    database().exec("UPDATE tblfunmaster SET ar = 1");
    frmFunSearch& s = hotel::test::openForm<frmFunSearch>();
    QApplication::setActiveWindow(s.window());
    const struct {
        QLineEdit* frmFunSearch::*box;
        QLineEdit* frmFunSearch::*next;  // null: Enter leaves the focus where it is
    } boxes[] = {
        {&frmFunSearch::txtRcard, nullptr},
        {&frmFunSearch::txtgname, &frmFunSearch::txtpassno},
        {&frmFunSearch::txtpassno, &frmFunSearch::txtnational},
        {&frmFunSearch::txtnational, &frmFunSearch::txtCompany},
        {&frmFunSearch::txtCompany, &frmFunSearch::txtAddress},
        {&frmFunSearch::txtAddress, &frmFunSearch::txtoccuption},
        {&frmFunSearch::txtoccuption, &frmFunSearch::txtarrival},
        {&frmFunSearch::txtarrival, &frmFunSearch::txtdep},
        {&frmFunSearch::txtdep, &frmFunSearch::txtRoom},
        {&frmFunSearch::txtRoom, &frmFunSearch::txtrent},
        {&frmFunSearch::txtrent, &frmFunSearch::txtGrossRate},
        {&frmFunSearch::txtGrossRate, nullptr},
        {&frmFunSearch::txtRegistration, nullptr},
        {&frmFunSearch::txtRemarks, nullptr},  // the last: on to the next control, not a box
    };
    for (const auto& b : boxes) {
        QLineEdit* box = s.*b.box;
        SCOPED_TRACE(box->objectName().toStdString());
        focusOn(box);
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
        if (b.next)
            EXPECT_EQ(QApplication::focusWidget(), s.*b.next);
        else if (b.box == &frmFunSearch::txtRemarks)
            EXPECT_NE(QApplication::focusWidget(), box);
        else
            EXPECT_EQ(QApplication::focusWidget(), box);
    }

    s.Combo1->setCurrentIndex(s.Combo1->findText("Host Name"));
    s.Combo1_Click();
    focusOn(s.Text22);
    QTest::keyClicks(s.Text22, "MR");
    QTest::keyClick(s.Text22, Qt::Key_Return);
    ASSERT_EQ(s.List2->count(), 1);
    const QRect line = s.List2->visualItemRect(s.List2->item(0));
    QTest::mouseClick(s.List2->viewport(), Qt::LeftButton, {}, line.center());
    ASSERT_EQ(s.txtRcard->text(), QString::number(no));
    s.txtgname->setText("SOMEONE ELSE");
    QTest::mouseClick(s.List2->viewport(), Qt::LeftButton, {}, line.center());
    EXPECT_EQ(s.txtgname->text(), "MR. RAHMAN");
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
}

// Scrolling the search's result list shows the chosen line's booking again,
// over what was typed since, as a click on it does.
TEST_F(BookingKeys, ScrollingTheSearchsListShowsTheChosenBookingAgain)
{
    for (int i = 0; i < 40; ++i)
        book(marriage());
    database().exec("UPDATE tblfunmaster SET ar = 1");
    database().exec("UPDATE tblfunmaster SET bookby = 'MR. KARIM' WHERE bookingno = 2");
    frmFunSearch& s = hotel::test::openForm<frmFunSearch>();
    QApplication::setActiveWindow(s.window());
    s.Combo1->setCurrentIndex(s.Combo1->findText("Host Name"));
    s.Combo1_Click();
    focusOn(s.Text22);
    QTest::keyClicks(s.Text22, "MR");
    QTest::keyClick(s.Text22, Qt::Key_Return);
    ASSERT_EQ(s.List2->count(), 40);
    QApplication::processEvents();
    QScrollBar* bar = s.List2->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    QTest::mouseClick(s.List2->viewport(), Qt::LeftButton, {}, s.List2->visualItemRect(s.List2->item(1)).center());
    ASSERT_EQ(s.txtgname->text(), "MR. KARIM");
    s.txtgname->setText("SOMEONE ELSE");
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(s.txtgname->text(), "MR. KARIM");
    EXPECT_EQ(s.txtRcard->text(), "2");
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
}

// The search's result list reaches 1020 twips past the window's left edge:
// a line is seen from that far into it, its zero-padded booking number out
// of sight, the host and date that follow it in view. The line seen is the
// same line drawn whole, moved left by 1020 twips.
TEST_F(BookingKeys, TheSearchsLinesAreSeenPastTheirBookingNumber)
{
    book(marriage());
    database().exec("UPDATE tblfunmaster SET ar = 1");
    frmFunSearch& s = hotel::test::openForm<frmFunSearch>();
    QApplication::setActiveWindow(s.window());
    s.Combo1->setCurrentIndex(s.Combo1->findText("Host Name"));
    s.Combo1_Click();
    focusOn(s.Text22);
    QTest::keyClicks(s.Text22, "MR");
    QTest::keyClick(s.Text22, Qt::Key_Return);
    ASSERT_EQ(s.List2->count(), 1);
    // The same line in a list of the same size and look, drawn whole.
    QListWidget whole;
    whole.setFont(s.List2->font());
    whole.setPalette(s.List2->palette());
    whole.resize(s.List2->size());
    whole.addItem(s.List2->item(0)->text());
    whole.show();
    QApplication::processEvents();
    const QImage seen = s.List2->grab().toImage();
    const QImage drawn = whole.grab().toImage();
    ASSERT_EQ(seen.size(), drawn.size());
    const int hidden = twipsToPixels(1020);
    const QRect view = s.List2->viewport()->geometry();
    const QRect line = s.List2->visualItemRect(s.List2->item(0)).translated(view.topLeft()) & view;
    ASSERT_FALSE(line.isEmpty());
    bool numberDrawn = false;
    for (int y = line.top(); y <= line.bottom() && !numberDrawn; ++y)
        for (int x = line.left() + 1; x < line.left() + hidden && !numberDrawn; ++x)
            numberDrawn = drawn.pixel(x, y) != drawn.pixel(line.left(), y);
    if (!numberDrawn)
        GTEST_SKIP() << "no text is drawn on this platform";
    int differing = 0;
    for (int y = line.top(); y <= line.bottom(); ++y)
        for (int x = line.left(); x + hidden <= line.right(); ++x)
            differing += seen.pixel(x, y) != drawn.pixel(x + hidden, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

// Enter in the search's company box searches for the companies the text
// begins with, a name the list does not hold too, and never adds it to the list.
TEST_F(BookingKeys, EnterInTheSearchsCompanyBoxSearchesWithoutAddingTheText)
{
    Reservation acme = marriage();
    acme.companyName = QStringLiteral("ACME TRADING");
    const qint64 no = book(acme);
    database().exec("UPDATE tblfunmaster SET ar = 1");
    frmFunSearch& s = hotel::test::openForm<frmFunSearch>();
    QApplication::setActiveWindow(s.window());
    s.Combo1->setCurrentIndex(s.Combo1->findText("Company Name"));
    s.Combo1_Click();
    const int listed = s.Combo2->count();
    const struct {
        const char* typed;
        int lines;  // 0: none, and the question
    } cases[] = {{"ACM", 1}, {"ACME TRADING", 1}, {"BETA", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        focusOn(s.Combo2);
        emptyList(s.Combo2);
        QTest::keyClicks(s.Combo2, QString::fromLatin1(c.typed));
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        QTest::keyClick(s.Combo2, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(s.List2->count(), c.lines);
        EXPECT_EQ(s.Combo2->count(), listed);
        if (c.lines > 0) {
            EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
            EXPECT_TRUE(s.List2->item(0)->text().startsWith(QStringLiteral("%1").arg(no, 12, 10, QLatin1Char('0'))));
        } else {
            EXPECT_EQ(prompts.texts(), QStringList{"Sorry Record Not Foud, Continue ?"});
            EXPECT_EQ(s.Combo2->currentText(), "");
            EXPECT_EQ(QApplication::focusWidget(), s.Combo2);
        }
    }
}

// Enter in the items window's item name takes a name of the master, its
// rate into the price and the focus on to it; a name the master has not
// leaves the price and the focus where they were.
TEST_F(BookingKeys, EnterInTheItemNameMovesOnOnlyWithAnItemOfTheMaster)
{
    const qint64 no = book(marriage());
    frmfundetail& items = hotel::test::openForm<frmfundetail>();
    QApplication::setActiveWindow(items.window());
    items.cmdNew_Click();
    QApplication::processEvents();
    QTest::keyClicks(items.Text1[0], QString::number(no));
    QTest::keyClick(items.Text1[0], Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), items.cbodtime);
    // The slot and the type are left as the clerk leaves them: each fills the next list.
    items.cbodtime->setCurrentIndex(items.cbodtime->findText("DINNER"));
    focusOn(items.cboItemType);
    items.cboItemType->setCurrentIndex(items.cboItemType->findText("FOOD"));
    focusOn(items.cboItemName);
    ASSERT_EQ(items.cboItemType->currentText(), "FOOD");
    items.Text1[1]->setText("75");
    const struct {
        const char* typed;
        const char* price;  // the unit price after Enter
        bool movesOn;
    } cases[] = {{"NO SUCH DISH", "75", false}, {"SOFT DRINKS", "75", false}, {"DINNER BUFFET", "1200", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        focusOn(items.cboItemName);
        emptyList(items.cboItemName);
        QTest::keyClicks(items.cboItemName, QString::fromLatin1(c.typed));
        QTest::keyClick(items.cboItemName, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(items.Text1[1]->text(), QString::fromLatin1(c.price));
        EXPECT_EQ(QApplication::focusWidget(), c.movesOn ? static_cast<QWidget*>(items.Text1[1]) : items.cboItemName);
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
}

// The registration's hall code follows the hall its list shows, also where
// the window changes the list: after a function in the second hall, New
// (and Refresh) clear the list, which shows the first hall again, and the
// next function is saved in it, never in the hall the list no longer shows.
TEST_F(BookingKeys, ANewRegistrationShowsAndSavesTheFirstHallAfterOneInTheSecond)
{
    day(QDate(2026, 1, 10));
    frmfunmaster& reg = hotel::test::openForm<frmfunmaster>();
    QApplication::setActiveWindow(reg.window());
    ASSERT_GE(reg.cboHallName->count(), 2);
    auto fill = [&reg] {
        reg.txtnoofday->setText("0");
        reg.txtperson->setText("50");
        reg.txthostname->setText("MR. RAHMAN");
    };
    reg.cmdNew_Click();
    fill();
    reg.cboHallName->setCurrentIndex(1);
    reg.cboHallName_Click();
    ASSERT_EQ(reg.hallCode(), "CON");
    reg.cmdSave_Click();
    ASSERT_EQ(prompts.lastText(), "Record has been saved successfully");

    reg.cmdNew_Click();
    EXPECT_EQ(reg.cboHallName->currentIndex(), 0);
    EXPECT_EQ(reg.hallCode(), "BAN");
    fill();
    reg.cmdSave_Click();
    ASSERT_EQ(prompts.lastText(), "Record has been saved successfully");
    const RecordSet rows = database().query("SELECT functionno, BanCon FROM tblfun_mst_mst ORDER BY functionno");
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(variantText(rows.at(0, "BanCon")), "CON");
    EXPECT_EQ(variantText(rows.at(1, "BanCon")), "BAN");

    reg.cboHallName->setCurrentIndex(1);
    reg.cboHallName_Click();
    reg.cmdCancel_Click();
    EXPECT_EQ(reg.cboHallName->currentIndex(), 0);
    EXPECT_EQ(reg.hallCode(), "BAN");
}
