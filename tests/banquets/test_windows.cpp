// The banquet windows as a new user drives them: book the marriage on the
// function sheet, take an advance, print the order sheet, register it on
// its day from today's list.

#include "banquetfixture.h"

#include "banquets/windows/frmadvpayhall.h"
#include "banquets/windows/frmfuncontrol.h"
#include "banquets/windows/frmfundetail.h"
#include "banquets/windows/frmfunction.h"
#include "banquets/windows/frmfunlist.h"
#include "banquets/windows/frmfunmaster.h"
#include "banquets/windows/frmfunreport.h"
#include "banquets/windows/frmfunsearch.h"
#include "banquets/windows/frmfunshift.h"
#include "desktop/entry.h"
#include "desktop/forms.h"
#include "desktop/windowinstance.h"
#include "desktop/reportlaunch.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <functional>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace hotel;
using namespace hotel::banquets;

class BanquetWindowTest : public BanquetTest {
protected:
    void prepare() override
    {
        BanquetTest::prepare();
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
    }
    void TearDown() override
    {
        report::closePreviews();
        forms::unloadAll();
        BanquetTest::TearDown();
    }

    // The function items window, New, the booking typed and looked up, and
    // the dinner buffet chosen (DINNER, FOOD, DINNER BUFFET).
    frmfundetail& banquetItemsDinnerBuffetOf(qint64 no)
    {
        frmfundetail& items = hotel::test::openForm<frmfundetail>();
        items.cmdNew_Click();
        items.Text1[0]->setText(QString::number(no));
        items.lookup();
        items.cbodtime->setCurrentIndex(items.cbodtime->findText("DINNER"));
        items.cbodtime_Click();
        items.cboItemType->setCurrentIndex(items.cboItemType->findText("FOOD"));
        items.cboItemType_Click();
        items.cboItemName->setCurrentIndex(items.cboItemName->findText("DINNER BUFFET"));
        items.cboItemName_Click();
        return items;
    }
};

TEST_F(BanquetWindowTest, AMarriageIsBookedAdvancedPrintedAndRegisteredThroughTheWindows)
{
    frmfunction& sheet = hotel::test::openForm<frmfunction>();
    sheet.cmdNew_Click();
    EXPECT_EQ(sheet.txt[0]->text(), "1");
    EXPECT_FALSE(sheet.cmdNew->isEnabled());
    sheet.fundate->setDate(QDate(2026, 1, 10));
    sheet.txt[15]->setText("3");
    sheet.txt_LostFocus(15);
    EXPECT_EQ(sheet.txt[16]->text(), "13-Jan-2026");
    sheet.txt[2]->setText("100");
    sheet.txt_Enter(2);
    EXPECT_EQ(sheet.txt[3]->text(), "100");
    EXPECT_EQ(sheet.txt[4]->text(), "100");
    sheet.cboevent->setEditText("MARRIAGE");
    for (int i : {6, 7, 8, 10, 11, 12, 13})
        sheet.txt[i]->setText("N/A");
    sheet.txt[6]->setText("MR. RAHMAN");
    sheet.cbocomname->setCurrentIndex(sheet.cbocomname->findText("N/A"));
    sheet.cbocomname_Click();
    sheet.txt[17]->clear();
    sheet.txt_Enter(17);
    EXPECT_EQ(sheet.txt[17]->text(), "12:00");
    sheet.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Records have been saved successfully");
    const RecordSet booked = *reservation(database(), 1);
    EXPECT_EQ(booked.text("BanCon"), "BAN");
    EXPECT_EQ(booked.text("event"), "MARRIAGE");
    EXPECT_EQ(variantDate(booked.value("enddate")), QDate(2026, 1, 13));

    // Hall rent and dinner for 100.
    frmfundetail& items = hotel::test::openForm<frmfundetail>();
    items.cmdNew_Click();
    items.Text1[0]->setText("1");
    items.lookup();
    EXPECT_EQ(items.Text1[2]->text(), "100");
    for (const auto& [slot, type, name] : {std::tuple{"HALL RENT", "BANQUET HALL", "HALL RENT BANQUET"},
                                           std::tuple{"DINNER", "FOOD", "DINNER BUFFET"}}) {
        items.cbodtime->setCurrentIndex(items.cbodtime->findText(slot));
        items.cbodtime_Click();
        items.cboItemType->setCurrentIndex(items.cboItemType->findText(type));
        items.cboItemType_Click();
        items.cboItemName->setCurrentIndex(items.cboItemName->findText(name));
        items.cboItemName_Click();
        items.Text1[2]->setText("100");
        items.total();
        items.cboHallName->setCurrentIndex(0);
        items.cboHallName_LostFocus();
        items.cmdSave_Click();
        EXPECT_EQ(prompts.lastText(), "Record saved successfully");
        items.cmdMore_Click();
    }
    EXPECT_EQ(items.DataGrid1->rowCount(), 2);

    // 5000 cash, then 1000 on the routed card account.
    ASSERT_EQ(sheet.ListViewBookingNo->count(), 1);
    sheet.ListViewBookingNo->setCurrentRow(0);
    sheet.ListViewBookingNo_Click();
    EXPECT_EQ(sheet.txt[6]->text(), "MR. RAHMAN");
    EXPECT_FALSE(sheet.cmdSave->isEnabled());
    sheet.cmdadv_Click();
    frmadvpayhall& adv = form<frmadvpayhall>();
    EXPECT_EQ(adv.Label3->text(), "1");
    EXPECT_EQ(adv.windowTitle(), "Advance Payment (Banquet Reservation)");
    adv.txtAmount->setText("5000");
    adv.txtAmount_Enter();
    EXPECT_TRUE(adv.optcash->isVisibleTo(&adv));
    adv.optcash_Click();
    EXPECT_TRUE(adv.cmdSave->isEnabled());
    adv.cmdSave_Click();
    EXPECT_EQ(adv.lastReceipt(), "B202601050001");
    EXPECT_FALSE(adv.cmdSave->isEnabled());
    adv.txtAmount->setText("1000");
    adv.optcredit_Click();
    adv.cbodata->setCurrentIndex(adv.cbodata->findText("AMEX CREDIT CARD (CBL)"));
    adv.cbodata_Click();
    adv.cmdSave_Click();
    EXPECT_EQ(test::cityRowsOf(database(), 1), amexAdvanceRows());
    EXPECT_EQ(database().scalar("SELECT fldGuestName FROM tblMoneyReceipt WHERE fldReceiptNo = 'B202601050001'")
                  .toString(),
              "MR. RAHMAN");

    // The order sheet.
    frmfunreport& rep = hotel::test::openForm<frmfunreport>();
    rep.Text1->setText("1");
    EXPECT_TRUE(rep.cmdpreview->isEnabled());
    rep.cmdpreview_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptBanquetOrderMain.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forAdvance"), "6,000.00");

    // On 10 January: registered from today's list.
    day(QDate(2026, 1, 10));
    frmfunmaster& reg = hotel::test::openForm<frmfunmaster>();
    reg.cmdReservation_Click();
    frmfunlist& list = form<frmfunlist>();
    ASSERT_EQ(list.lstfun->count(), 1);
    EXPECT_EQ(list.lstfun->item(0)->text(), "1  MR. RAHMAN  N/A");
    list.cmdOk_Click();
    EXPECT_EQ(reg.txtbookingno->text(), "1");
    EXPECT_EQ(reg.txtfunctionno->text(), "1");
    EXPECT_EQ(reg.hallCode(), "BAN");
    reg.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl WHERE functionno = 1 AND itemtype <> 'PAYMENT'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl WHERE functionno = 1 AND itemtype = 'PAYMENT'"), 2);
}

TEST_F(BanquetWindowTest, TheSheetRefusesAnEmptyFieldAndSaveIsOffWhileABookingIsShownForEdit)
{
    frmfunction& sheet = hotel::test::openForm<frmfunction>();
    sheet.cmdNew_Click();
    // "N/A" is no company (though the sales master holds one of that name
    // for the private guests' bookings): its address and telephone are "N/A".
    sheet.cbocomname->setCurrentIndex(sheet.cbocomname->findText("N/A"));
    sheet.cbocomname_Click();
    EXPECT_EQ(sheet.txt[11]->text(), "N/A");
    EXPECT_EQ(sheet.txt[12]->text(), "N/A");
    sheet.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Please enter all data");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunmaster"), 0);
    // The refusal names no box: the focus goes to the first empty one, and
    // then to the next once that one is filled.
    // (New fills the times, the counts and "N/A"; the host is the first left.)
    EXPECT_EQ(sheet.focusWidget(), sheet.txt[6]);
    sheet.txt[6]->setText("MR. RAHMAN");
    sheet.cmdSave_Click();
    EXPECT_EQ(sheet.focusWidget(), sheet.txt[7]);
    book(marriage());
    sheet.cmdEdit_Click();
    sheet.txt[0]->setText("1");
    sheet.setdata();
    EXPECT_EQ(sheet.cmdEdit->text(), "Update");
    EXPECT_FALSE(sheet.cmdSave->isEnabled());
    sheet.txt[0]->setText("9");
    sheet.setdata();
    EXPECT_EQ(prompts.lastText(), "This booking no does not exits.");
    EXPECT_EQ(prompts.shown().back().title, "Not Found");
    EXPECT_EQ(prompts.shown().back().icon, ui::Icon::None);
}

TEST_F(BanquetWindowTest, TheShiftPickersWriteTheirListAndCountOrStayOpen)
{
    frmfunction& sheet = hotel::test::openForm<frmfunction>();
    frmfunshift& picker = form<frmfunshift>();
    picker.cmdClose_Click();
    EXPECT_EQ(sheet.cboshift->currentText(), "");
    picker.chk[0]->setChecked(true);
    picker.chk[3]->setChecked(true);
    picker.cmdClose_Click();
    EXPECT_EQ(sheet.cboshift->currentText(), "MORNING,EVENING");
    EXPECT_EQ(sheet.Label3->text(), "2");

    frmfunmaster& reg = hotel::test::openForm<frmfunmaster>();
    frmfunregsshift& regPicker = form<frmfunregsshift>();
    EXPECT_EQ(regPicker.chk.size(), 3);
    regPicker.chk[0]->setChecked(true);
    regPicker.chk[2]->setChecked(true);
    regPicker.cmdClose_Click();
    EXPECT_EQ(reg.txtfunctionshift->text(), "MORNING,DINNER");
    EXPECT_EQ(reg.txtshiftcount->text(), "2");
}

// The registration's counts are read whole by their boxes: Enter on Person
// let "2.5" through, and a text no box takes is refused naming the box (the
// form's own words where it has them), the box marked and its text kept,
// and nothing is registered.
TEST_F(BanquetWindowTest, TheRegistrationsDaysAndPersonsAreWholeCountsOrRefusedNamingTheBox)
{
    day(QDate(2026, 1, 10));
    frmfunmaster& reg = hotel::test::openForm<frmfunmaster>();
    const auto fresh = [&] {
        reg.cmdCancel_Click();
        reg.cmdNew_Click();
        reg.txtnoofday->setText("2");
        reg.txtperson->setText("50");
        reg.txthostname->setText("MR. RAHMAN");
        reg.cboHallName->setCurrentIndex(0);
        reg.cboHallName_Click();
    };
    fresh();
    reg.txtperson->setText("2.5");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(reg.txtperson, &enter);
    EXPECT_EQ(prompts.lastText(), "Person must be a number from 1 to 1000000, without decimals ...!!!");
    EXPECT_TRUE(entry::isMarkedRefused(reg.txtperson));
    EXPECT_EQ(reg.txtperson->text(), "2.5");

    const QString days = "No. of Day must be a number from 0 to 3650, without decimals ...!!!";
    const QString persons = "Person must be a number from 1 to 1000000, without decimals ...!!!";
    const struct {
        bool personBox;
        const char* text;
        QString said;
    } cases[] = {
        {false, "12abc", days},
        {false, "1e3", days},
        {false, "1.5", days},
        {false, "0.005", days},
        {false, "99999999999999", days},
        {false, "", days},
        {false, "10%", days},
        {false, "\u09e8\u09eb", days},  // Bengali digits
        {false, "-1", "No of day should be positive"},
        {true, "2.5", persons},
        {true, "0.005", persons},
        {true, "99999999999999", "Person no should be numeric"},  // past any number held
        {true, "0", "At least one person should be served"},
        {true, "-1", "At least one person should be served"},
        {true, "12abc", "Person no should be numeric"},
        {true, "1e3", "Person no should be numeric"},
        {true, "10%", "Person no should be numeric"},
        {true, "", "Person no should be numeric"},
    };
    for (const auto& c : cases) {
        fresh();
        QLineEdit* box = c.personBox ? reg.txtperson : reg.txtnoofday;
        const QString text = QString::fromUtf8(c.text);
        box->setText(text);
        reg.cmdSave_Click();
        EXPECT_EQ(prompts.lastText(), c.said) << c.text;
        EXPECT_TRUE(entry::isMarkedRefused(box)) << c.text;
        EXPECT_EQ(box->text(), text) << c.text;
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_mst_mst"), 0) << c.text;
    }

    // Read whole: "1,500" persons is 1500, never 1.
    fresh();
    reg.txtperson->setText("1,500");
    reg.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    const RecordSet saved = database().query("SELECT functionday, person FROM tblfun_mst_mst");
    EXPECT_EQ(saved.text("functionday"), "2");
    EXPECT_EQ(saved.text("person"), "1500");
}

// A registered function is loaded by its number typed after Edit, read
// whole through the box's own kind: a text that is no function number is
// refused naming the box, and nothing is loaded.
TEST_F(BanquetWindowTest, EditLoadsARegisteredFunctionByItsTypedNumberOrRefusesTheBox)
{
    day(QDate(2026, 1, 10));
    frmfunmaster& reg = hotel::test::openForm<frmfunmaster>();
    reg.cmdNew_Click();
    reg.txtnoofday->setText("2");
    reg.txtperson->setText("50");
    reg.txthostname->setText("MR. RAHMAN");
    reg.cboHallName->setCurrentIndex(0);
    reg.cboHallName_Click();
    reg.cmdSave_Click();
    ASSERT_EQ(prompts.lastText(), "Record has been saved successfully");
    const QString function = reg.txtfunctionno->text();

    reg.cmdEdit_Click();
    ASSERT_TRUE(reg.txtfunctionno->isEnabled());
    QTest::keyClicks(reg.txtfunctionno, QStringLiteral("12abc"));
    QTest::keyClick(reg.txtfunctionno, Qt::Key_Return);
    EXPECT_EQ(prompts.lastText(), "Function No must be a number from 1 to 2147483647, without decimals ...!!!");
    EXPECT_EQ(reg.txtfunctionno->text(), "12abc");
    EXPECT_EQ(reg.txtperson->text(), "");

    reg.txtfunctionno->clear();
    QTest::keyClicks(reg.txtfunctionno, function);
    QTest::keyClick(reg.txtfunctionno, Qt::Key_Return);
    EXPECT_EQ(reg.txtperson->text(), "50");
    EXPECT_EQ(reg.txthostname->text(), "MR. RAHMAN");
    EXPECT_EQ(reg.cmdEdit->text(), "Update");
}

// Add To Booking copies the reservation whose number the Booking No. box
// holds, the one shown or one typed over it, into a new reservation under the
// next number; a text that names no booking is refused naming the box.
TEST_F(BanquetWindowTest, AddToBookingCopiesTheNumberTheBoxHoldsIntoANewReservation)
{
    const qint64 first = book(marriage());
    Reservation other = marriage();
    other.bookedBy = QStringLiteral("ABDUL");
    const qint64 second = book(other);
    database().exec("UPDATE tblfunmaster SET ar = 1");
    struct Case {
        const char* typed;  // over the number shown; empty: as shown
        const char* host;   // on the new reservation; empty: refused
        const char* refusal;
    } const cases[] = {
        {"", "MR. RAHMAN", ""},
        {"2", "ABDUL", ""},
        {"2abc", "", "Booking No."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        frmFunSearch& s = hotel::test::openForm<frmFunSearch>();
        s.Combo1->setCurrentText("Booking No.");
        s.Combo1_Click();
        s.Text22->setText(QString::number(first));
        s.Text22_Enter();
        ASSERT_EQ(s.List2->count(), 1);
        s.List2->setCurrentRow(0);
        s.prcShowBooking();
        ASSERT_EQ(s.txtRcard->text(), QString::number(first));
        if (*c.typed)
            s.txtRcard->setText(QString::fromLatin1(c.typed));
        prompts.clear();
        s.AddToReservation_Click();
        if (!*c.host) {
            EXPECT_TRUE(prompts.lastText().contains(QString::fromLatin1(c.refusal))) << qPrintable(prompts.lastText());
            EXPECT_EQ(forms::findInstance(typeid(frmfunction)), nullptr);
        } else {
            auto* sheet = static_cast<frmfunction*>(forms::findInstance(typeid(frmfunction)));
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(sheet->txt[0]->text(), QString::number(second + 1));
            EXPECT_EQ(sheet->txt[6]->text(), QString::fromLatin1(c.host));
        }
        forms::unloadAll();
    }
}

TEST_F(BanquetWindowTest, TodaysListSaysSoWhenNothingIsBookedForTheDay)
{
    hotel::test::openForm<frmfunmaster>().cmdReservation_Click();
    ASSERT_EQ(prompts.texts(), QStringList{"No records found"});
    EXPECT_EQ(prompts.lastTitle(), "Not Found");
    EXPECT_EQ(prompts.shown().front().icon, ui::Icon::None);
    EXPECT_EQ(prompts.shown().front().buttons, ui::Buttons::Ok);
}

// The number a pick proposes is only shown: when another workstation saves a
// registration under it before this Save, this one is stored under the next
// number, the field then shows that one, and the other's row keeps its host.
TEST_F(BanquetWindowTest, ASaveAfterThePickedNumberWasTakenStoresTheNextNumber)
{
    const qint64 no = book(marriage());
    day(QDate(2026, 1, 10));
    frmfunmaster& reg = hotel::test::openForm<frmfunmaster>();
    reg.cmdReservation_Click();
    frmfunlist& list = form<frmfunlist>();
    ASSERT_EQ(list.lstfun->count(), 1);
    list.cmdOk_Click();
    ASSERT_EQ(reg.txtfunctionno->text(), "1");
    const auto other = connectAgain();
    Registration theirs = registrationOf(0);
    theirs.host = QStringLiteral("MR. OTHER");
    ASSERT_EQ(registerFunction(*other, theirs, ctx).functionNo, 1);
    reg.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    EXPECT_EQ(reg.txtfunctionno->text(), "2");
    EXPECT_EQ(database().query("SELECT host FROM tblfun_mst_mst WHERE functionno = 1").text("host"), "MR. OTHER");
    const RecordSet mine = database().query("SELECT host, bookingno FROM tblfun_mst_mst WHERE functionno = 2");
    EXPECT_EQ(mine.text("host"), "MR. RAHMAN");
    EXPECT_EQ(mine.text("bookingno"), QString::number(no));
}

TEST_F(BanquetWindowTest, APickOfABookingRegisteredMeanwhileCopiesNothing)
{
    const qint64 no = book(marriage());
    day(QDate(2026, 1, 10));
    frmfunmaster& reg = hotel::test::openForm<frmfunmaster>();
    reg.cmdReservation_Click();
    frmfunlist& list = form<frmfunlist>();
    ASSERT_EQ(list.lstfun->count(), 1);
    // Another workstation registers it first.
    ASSERT_EQ(registerFunction(database(), registrationOf(no), ctx).kind, RegistrationResult::Saved);
    list.cmdOk_Click();
    EXPECT_EQ(reg.txtbookingno->text(), "");
    EXPECT_FALSE(reg.cmdSave->isEnabled());
}

TEST_F(BanquetWindowTest, AnItemSavedAfterTheDayWasClosedIsRefusedAndTheWindowStartsAfresh)
{
    const qint64 no = book(marriage());
    frmfundetail& items = banquetItemsDinnerBuffetOf(no);
    EXPECT_EQ(items.Text1[1]->text(), "1200");
    items.cboHallName->setCurrentIndex(0);
    day(QDate(2026, 1, 6));  // closed on another workstation
    items.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Date already closed.Check the date");
    EXPECT_EQ(prompts.lastTitle(), "Day Closed");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfundetail"), 0);
    EXPECT_EQ(items.Text1[0]->text(), "");
    // Afresh as a window just opened: no slot, type or item chosen.
    EXPECT_EQ(items.cbodtime->currentIndex(), -1);
    EXPECT_EQ(items.cboItemType->currentText(), "");
    EXPECT_EQ(items.cboItemName->currentText(), "");
    EXPECT_EQ(items.DataGrid1->rowCount(), 0);
}

// Update and Item Delete read the grid again by the query that filled it: a
// lookup's leaves the function's carried advances out, and so do the grid
// after the change and after the delete.
TEST_F(BanquetWindowTest, UpdateAndDeleteShowTheItemsAsTheLookUpShowedThem)
{
    const qint64 booking = book(marriage());
    ASSERT_EQ(saveBanquetAdvance(database(), reservationAdvance(), advance(booking, "5000", BanquetPayMode::Cash), ctx)
                  .kind,
              BanquetAdvanceResult::Saved);
    const qint64 fn = registerFunction(database(), registrationOf(booking), ctx).functionNo;
    for (const char* name : {"DINNER BUFFET", "SOFT DRINKS"})
        ASSERT_EQ(saveItem(database(), registrationItems(),
                           item(fn, "DINNER", name == QLatin1String("DINNER BUFFET") ? "FOOD" : "BEVERAGE", name,
                                "100", "10"),
                           ctx)
                      .kind,
                  ItemResult::Added);
    ASSERT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl WHERE functionno = ? AND itemtype = 'PAYMENT'", {fn}), 1);
    frmfundtldtl& w = hotel::test::openForm<frmfundtldtl>();
    QApplication::setActiveWindow(w.window());
    const auto shownTypes = [&] {
        QStringList types;
        for (int r = 0; r < w.DataGrid1->rowCount(); ++r)
            types << w.DataGrid1->item(r, 1)->text();
        return types;
    };
    const auto click = [&](int row) {
        QTest::mouseClick(w.DataGrid1->viewport(), Qt::LeftButton, {},
                          w.DataGrid1->visualItemRect(w.DataGrid1->item(row, 0)).center());
        QApplication::processEvents();
    };
    QTest::mouseClick(w.cmdEdit, Qt::LeftButton);
    QTest::keyClicks(w.Text1[0], QString::number(fn));
    QTest::keyClick(w.Text1[0], Qt::Key_Return);
    ASSERT_EQ(shownTypes(), (QStringList{"FOOD", "BEVERAGE"}));
    click(1);
    ASSERT_EQ(w.cmdEdit->text(), "Update");
    w.Text1[2]->setFocus();
    w.Text1[2]->selectAll();
    QTest::keyClicks(w.Text1[2], "12");
    QTest::keyClick(w.Text1[2], Qt::Key_Return);
    QTest::keyClick(w.cmdEdit, Qt::Key_Return);
    ASSERT_EQ(prompts.texts(), QStringList{"Records updated successfully"});
    EXPECT_EQ(shownTypes(), (QStringList{"FOOD", "BEVERAGE"}));

    prompts.clear();
    click(0);
    ASSERT_TRUE(w.Cmddelete->isEnabled());
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(w.Cmddelete, Qt::LeftButton);
    ASSERT_EQ(prompts.texts(), QStringList{"Are you sure to delete this item?"});
    EXPECT_EQ(shownTypes(), QStringList{"BEVERAGE"});
}

// A registered function's item takes the shift count of the function it is
// saved for, read with it: a number typed over the one looked up, without
// Enter, leaves the hidden box with the other function's count.
TEST_F(BanquetWindowTest, AnItemTakesTheShiftCountOfTheFunctionItIsSavedFor)
{
    Registration three = registrationOf(0);
    three.shiftCount = QStringLiteral("3");
    const qint64 looked = registerFunction(database(), three, ctx).functionNo;
    Registration one = registrationOf(0);
    one.shiftCount = QStringLiteral("1");
    const qint64 saved = registerFunction(database(), one, ctx).functionNo;
    frmfundtldtl& w = hotel::test::openForm<frmfundtldtl>();
    QApplication::setActiveWindow(w.window());
    QTest::mouseClick(w.cmdNew, Qt::LeftButton);
    QTest::keyClicks(w.Text1[0], QString::number(looked));
    QTest::keyClick(w.Text1[0], Qt::Key_Return);
    ASSERT_EQ(w.Text1[4]->text(), "3");
    w.Text1[0]->setFocus();
    w.Text1[0]->selectAll();
    QTest::keyClicks(w.Text1[0], QString::number(saved));
    w.cbodtime->setFocus();
    w.cbodtime->setCurrentIndex(w.cbodtime->findText("DINNER"));
    w.cbodtime_Click();
    w.cboItemType->setCurrentIndex(w.cboItemType->findText("FOOD"));
    w.cboItemType_Click();
    w.cboItemName->setCurrentIndex(w.cboItemName->findText("DINNER BUFFET"));
    w.cboItemName_Click();
    w.Text1[2]->setText("10");
    w.cboHallName->setCurrentIndex(0);
    w.cboHallName_LostFocus();
    w.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Record saved successfully"});
    EXPECT_EQ(test::storedRows(database(), "SELECT functionno, shiftcount FROM tblfun_dtl_dtl"),
              QStringList{"functionno=" + QString::number(saved) + " | shiftcount=1"});
}

// A price typed to three places shows its total as the save stores it:
// 33.335 for 3 persons is 100.005, never the "0" of a box read as poisa.
TEST_F(BanquetWindowTest, ATotalAmountShowsThePriceTypedToItsPlacesTimesThePersons)
{
    const qint64 no = book(marriage());
    frmfundetail& items = banquetItemsDinnerBuffetOf(no);
    items.Text1[1]->setFocus();
    items.Text1[1]->selectAll();
    QTest::keyClicks(items.Text1[1], QStringLiteral("33.335"));
    QTest::keyClick(items.Text1[1], Qt::Key_Return);
    items.Text1[2]->selectAll();
    QTest::keyClicks(items.Text1[2], QStringLiteral("3"));
    QTest::keyClick(items.Text1[2], Qt::Key_Return);
    EXPECT_EQ(items.Text1[3]->text(), "100.005");
    items.cboHallName->setCurrentIndex(0);
    items.cboHallName_LostFocus();
    items.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Record saved successfully");
    const RecordSet rs = database().query(QStringLiteral("SELECT unitprice, person, totalamount FROM tblfundetail"));
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.money(QStringLiteral("unitprice")), *Money::parse("33.335"));
    EXPECT_EQ(rs.integer(QStringLiteral("person")), 3);
    EXPECT_EQ(rs.money(QStringLiteral("totalamount")), *Money::parse("100.005"));
}

// Every box of the sheet has a cell of its own and shows: the save needs
// them all, so none may hide behind another.
TEST_F(BanquetWindowTest, EveryBoxOfTheSheetIsShownInACellOfItsOwn)
{
    frmfunction& sheet = hotel::test::openForm<frmfunction>();
    // The fields sit in the sheet's frame "Function Master Information".
    auto* frame = sheet.findChild<QGroupBox*>(QStringLiteral("Frame1"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), "Function Master Information");
    auto* grid = qobject_cast<QGridLayout*>(frame->layout());
    ASSERT_NE(grid, nullptr);
    QHash<QPair<int, int>, QString> taken;
    for (int i = 0; i < grid->count(); ++i) {
        QWidget* w = grid->itemAt(i)->widget();
        if (!w)
            continue;
        int row, col, rows, cols;
        grid->getItemPosition(i, &row, &col, &rows, &cols);
        for (int r = row; r < row + rows; ++r)
            for (int c = col; c < col + cols; ++c) {
                const QPair<int, int> cell(r, c);
                EXPECT_FALSE(taken.contains(cell)) << w->objectName().toStdString() << " shares cell " << r << ","
                                                   << c << " with " << taken.value(cell).toStdString();
                taken.insert(cell, w->objectName());
            }
    }
    for (int i = 0; i < 18; ++i) {
        EXPECT_TRUE(sheet.txt[i]->isVisible()) << i;
        EXPECT_GE(grid->indexOf(sheet.txt[i]), 0) << i;
    }
}

// The captions of both items windows, the reservation's and the registered
// function's: the window, its heading, the labels, the list's column heading,
// the grid's caption and column headings, and the buttons.
TEST_F(BanquetWindowTest, TheItemsWindowsShowTheirCaptions)
{
    struct Case {
        FunctionItemsWindow* w;
        const char* heading;
        const char* listHeading;
        const char* numberLabel;
        const char* firstColumn;
        const char* slotLabel;
        const char* hallLabel;
    };
    const Case cases[] = {
        {&hotel::test::openForm<frmfundetail>(), "Function(Reservation) Order Details", "Booking No.", "Booking No:",
         "Booking NO", "Order Time:", "Hall Name:"},
        {&hotel::test::openForm<frmfundtldtl>(), "Function Service Entry Form (Registration)", "Registration #",
         "Function No:", "Function NO", "Time:", "Hall Name: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        EXPECT_EQ(c.w->windowTitle(), "Function Sheet Detail");
        QStringList labels;
        for (const QLabel* l : c.w->findChildren<QLabel*>())
            labels << l->text();
        for (const char* text : {c.heading, c.numberLabel, c.slotLabel, "Service Time:", "Item Type:", "Item Name:",
                                 "Unit Price:", "Person / order:", "Total Amount:", c.hallLabel, "Date:"})
            EXPECT_TRUE(labels.contains(QString::fromLatin1(text))) << text;
        EXPECT_EQ(c.w->ListViewBookingNoHeading->text(), c.listHeading);
        EXPECT_TRUE(c.w->ListViewBookingNoHeading->isVisible());
        EXPECT_EQ(c.w->DataGrid1Caption->text(), "Function Order Details");
        EXPECT_TRUE(c.w->DataGrid1Caption->isVisible());
        QStringList columns;
        for (int i = 0; i < c.w->DataGrid1->columnCount(); ++i)
            columns << c.w->DataGrid1->horizontalHeaderItem(i)->text();
        EXPECT_EQ(columns, (QStringList{c.firstColumn, "Item Type", "Item Name", "Unit Price", "Person", "Shifts",
                                        "Total", "SL", "Time", "Service Time"}));
        QStringList buttons;
        for (const QPushButton* b : {c.w->cmdNew, c.w->cmdSave, c.w->cmdMore, c.w->cmdEdit, c.w->cmdCancel,
                                     c.w->Cmddelete, c.w->cmdClose})
            buttons << b->text();
        EXPECT_EQ(buttons, (QStringList{"&New", "&Save", "&More", "Edit", "&Refresh", "&Item Delete", "&Close"}));
    }
}

// The chart opens at the size it was drawn at, 6165 x 4080 twips.
TEST_F(BanquetWindowTest, TheChartOpensAtItsDrawnSize)
{
    EXPECT_EQ(hotel::test::openForm<frmFunControl>().size(), QSize(411, 272));
}

// Enter in the chart's hall box and in its two dates moves the focus on as
// Tab does: hall, first date, last date, Preview.
TEST_F(BanquetWindowTest, EnterMovesThroughTheChartsHallAndDates)
{
    frmFunControl& chart = hotel::test::openForm<frmFunControl>();
    chart.cboHallName->setFocus();
    for (QWidget* next : std::initializer_list<QWidget*>{chart.dateFirst, chart.date2, chart.cmdpreview}) {
        QWidget* at = chart.focusWidget();
        ASSERT_NE(at, nullptr);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(at, &enter);
        QWidget* now = chart.focusWidget();
        EXPECT_TRUE(now == next || (now && now->parentWidget() == next))
            << (now ? now->objectName().toStdString() : std::string("none"));
    }
}

// The clerk types a count No. of Day cannot take and clicks with the mouse:
// Save says it once (the box's leave says it, and the click is not carried
// out on top of it), nothing is registered; Close closes the window, the
// box's check holding nothing open.
TEST_F(BanquetWindowTest, AClickOnSaveFromARefusedDayCountSaysItOnceAndCloseIsNeverRefused)
{
    day(QDate(2026, 1, 10));
    frmfunmaster& reg = hotel::test::openForm<frmfunmaster>();
    QPointer<QWidget> window = &reg;
    QApplication::setActiveWindow(reg.window());
    reg.cmdCancel_Click();
    reg.cmdNew_Click();
    reg.txtperson->setText("50");
    reg.txthostname->setText("MR. RAHMAN");
    reg.cboHallName->setCurrentIndex(0);
    reg.cboHallName_Click();
    reg.txtnoofday->clear();
    reg.txtnoofday->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(reg.txtnoofday, "12abc");
    ASSERT_TRUE(reg.cmdSave->isEnabled());
    prompts.clear();

    QTest::mouseClick(reg.cmdSave, Qt::LeftButton, {}, reg.cmdSave->rect().center());
    QApplication::processEvents();
    EXPECT_EQ(prompts.texts(), QStringList{"No. of Day must be a number from 0 to 3650, without decimals ...!!!"});
    EXPECT_EQ(QApplication::focusWidget(), reg.txtnoofday);
    EXPECT_EQ(reg.txtnoofday->text(), "12abc");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_mst_mst"), 0);

    prompts.clear();
    QTest::mouseClick(reg.cmdClose, Qt::LeftButton, {}, reg.cmdClose->rect().center());
    QApplication::processEvents();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(" | ").toStdString();
    EXPECT_TRUE(!window || !window->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_mst_mst"), 0);
}

namespace {

// Enter where the focus stands, as the clerk presses it.
void enterAtRegistrationFocus()
{
    QWidget* at = QApplication::focusWidget();
    ASSERT_NE(at, nullptr);
    QTest::keyClick(at, Qt::Key_Return);
    QApplication::processEvents();
}

QString registrationFocusName()
{
    const QWidget* at = QApplication::focusWidget();
    return at ? at->objectName() : QStringLiteral("none");
}

// The clerk picks the registration from the form's list with the mouse.
void pickRegistration(frmfunmaster& reg, const QString& functionNo)
{
    const QList<QListWidgetItem*> found = reg.ListViewBookingNo->findItems(functionNo, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << functionNo.toStdString();
    reg.ListViewBookingNo->scrollToItem(found.first());
    QTest::mouseClick(reg.ListViewBookingNo->viewport(), Qt::LeftButton, {},
                      reg.ListViewBookingNo->visualItemRect(found.first()).center());
    QApplication::processEvents();
}

}  // namespace

// A registration stored in the second hall, picked from the list, its host
// changed and the Enter chain followed from the host through the hall list
// to Update: the hall list shows the stored hall, leaving it keeps it, and
// the row keeps "CON".
TEST_F(BanquetWindowTest, AnEditedRegistrationKeepsItsHallThroughTheEnterChain)
{
    day(QDate(2026, 1, 10));
    Registration stored = registrationOf(0);
    stored.hallCode = "CON";
    const RegistrationResult saved = registerFunction(database(), stored, ctx);
    ASSERT_EQ(saved.kind, RegistrationResult::Saved);
    const QString function = QString::number(saved.functionNo);

    frmfunmaster& reg = hotel::test::openForm<frmfunmaster>();
    QApplication::setActiveWindow(reg.window());
    pickRegistration(reg, function);
    ASSERT_EQ(reg.cmdEdit->text(), "Update");
    EXPECT_EQ(reg.cboHallName->currentIndex(), 1);
    EXPECT_EQ(reg.hallCode(), "CON");

    reg.txthostname->setFocus();
    QApplication::processEvents();
    reg.txthostname->selectAll();
    QTest::keyClicks(reg.txthostname, "mr. karim");
    // Host, company ("N/A", no company: on to the address), the address,
    // number and contact person as they are, hall, Update.
    for (const char* next : {"txtCompany", "txtcomaddr", "txtcomcontno", "txtcomcontper", "cboHallName", "cmdEdit"}) {
        enterAtRegistrationFocus();
        ASSERT_EQ(registrationFocusName(), QString::fromLatin1(next));
    }
    QTest::keyClick(reg.cmdEdit, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(prompts.lastText(), "Records Updated successfully");
    EXPECT_EQ(prompts.lastTitle(), "Updated");
    const RecordSet row =
        database().query("SELECT host, BanCon FROM tblfun_mst_mst WHERE functionno = ?", {saved.functionNo});
    EXPECT_EQ(row.text("host"), "MR. KARIM");
    EXPECT_EQ(row.text("BanCon"), "CON");
}

// A registration made on 10 January and edited on 12 January keeps its
// registration date: the window shows the stored date, and Update writes that
// back. A reservation picked from today's list during the edit puts the next
// function number and today's date in the window, so the Update that follows
// finds no open registration of that number and changes nothing: the stored
// registration keeps its date and fields, and the booking stays unregistered.
// When another workstation saves a registration under that proposed number
// between the pick and the Update, the Update still refuses and that
// registration keeps what its workstation saved.
TEST_F(BanquetWindowTest, AnUpdateOnALaterDayKeepsTheRegistrationDate)
{
    struct Case {
        const char* name;
        bool pickDuringEdit;
        bool otherSavesProposedNo;
        const char* message;
        const char* host;
    };
    const Case cases[] = {
        {"updated as shown", false, false, "Records Updated successfully", "MR. KARIM"},
        {"a reservation picked during the edit", true, false, "This registration is no longer open.", "MR. RAHMAN"},
        {"the proposed number saved by another workstation meanwhile", true, true,
         "This registration is no longer open.", "MR. RAHMAN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        day(QDate(2026, 1, 5));
        Reservation later = marriage();
        later.functionDate = QDate(2026, 1, 12);
        later.bookedBy = QStringLiteral("MR. LATER");
        const qint64 booking = book(later);
        day(QDate(2026, 1, 10));
        Registration stored = registrationOf(0);
        stored.functionDate = QDate(2026, 1, 15);
        const RegistrationResult saved = registerFunction(database(), stored, ctx);
        ASSERT_EQ(saved.kind, RegistrationResult::Saved);

        day(QDate(2026, 1, 12));
        frmfunmaster& reg = hotel::test::openForm<frmfunmaster>();
        QApplication::setActiveWindow(reg.window());
        pickRegistration(reg, QString::number(saved.functionNo));
        ASSERT_EQ(reg.cmdEdit->text(), "Update");
        EXPECT_EQ(reg.lblDate->text(), "01/10/2026");
        reg.txthostname->setText("MR. KARIM");
        if (c.pickDuringEdit) {
            QTest::mouseClick(reg.cmdReservation, Qt::LeftButton);
            frmfunlist& list = form<frmfunlist>();
            ASSERT_EQ(list.lstfun->count(), 1);
            QTest::mouseClick(list.cmdOk, Qt::LeftButton);
            ASSERT_EQ(reg.txtbookingno->text(), QString::number(booking));
            EXPECT_EQ(reg.lblDate->text(), "01/12/2026");
        }
        std::optional<qint64> othersNo;
        if (c.otherSavesProposedNo) {
            const auto other = connectAgain();
            Registration theirs = registrationOf(0);
            theirs.host = QStringLiteral("MR. OTHER");
            theirs.persons = QStringLiteral("40");
            const RegistrationResult r = registerFunction(*other, theirs, ctx);
            ASSERT_EQ(r.kind, RegistrationResult::Saved);
            ASSERT_EQ(QString::number(r.functionNo), reg.txtfunctionno->text());
            othersNo = r.functionNo;
        }
        QTest::mouseClick(reg.cmdEdit, Qt::LeftButton);
        EXPECT_EQ(prompts.lastText(), QString::fromLatin1(c.message));
        const RecordSet row =
            database().query("SELECT date, host FROM tblfun_mst_mst WHERE functionno = ?", {saved.functionNo});
        EXPECT_EQ(variantDate(row.value("date")), QDate(2026, 1, 10));
        EXPECT_EQ(row.text("host"), QString::fromLatin1(c.host));
        if (othersNo) {
            const RecordSet theirs = database().query(
                "SELECT host, person, bookingno, date FROM tblfun_mst_mst WHERE functionno = ?", {*othersNo});
            EXPECT_EQ(theirs.text("host"), "MR. OTHER");
            EXPECT_EQ(theirs.text("person"), "40");
            EXPECT_EQ(theirs.text("bookingno"), "0");
            EXPECT_EQ(variantDate(theirs.value("date")), QDate(2026, 1, 12));
            database().exec("DELETE FROM tblfun_mst_mst WHERE functionno = ?", {*othersNo});
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_mst_mst"), 1);
        EXPECT_EQ(count("SELECT ar FROM tblfunmaster WHERE bookingno = ?", {booking}), 0);
        forms::unloadAll();
        database().exec("DELETE FROM tblfun_mst_mst");
        database().exec("DELETE FROM tblfunmaster");
    }
}

// The company look-up on Enter in the company box of a loaded registration:
// an empty box does nothing and keeps the focus; a company the master does
// not hold empties the company code alone and moves to the address; a known
// one empties the code, fills its address (a NULL second line counting as
// nothing after the blank) and number, empties the contact person and moves
// to him; leaving the box puts its text in capitals. Update stores what the
// boxes then hold.
TEST_F(BanquetWindowTest, EnterInTheCompanyBoxLooksTheCompanyUpAsTheFormDoes)
{
    day(QDate(2026, 1, 10));
    database().exec("INSERT INTO MKTVendors(IDName, FullName, Addr1, Addr11, Phone) "
                    "VALUES('ACME', 'ACME EVENTS', 'GULSHAN', NULL, '0171')");
    Registration stored = registrationOf(0);
    stored.companyCode = "C001";
    stored.companyName = "OLD TRADERS";
    stored.companyAddress = "MOTIJHEEL";
    stored.contactNo = "0199";
    stored.contactPerson = "MR. SEN";
    const RegistrationResult saved = registerFunction(database(), stored, ctx);
    ASSERT_EQ(saved.kind, RegistrationResult::Saved);

    frmfunmaster& reg = hotel::test::openForm<frmfunmaster>();
    QApplication::setActiveWindow(reg.window());
    pickRegistration(reg, QString::number(saved.functionNo));
    ASSERT_EQ(reg.txtcomcode->text(), "C001");
    const auto typeCompany = [&](const QString& name) {
        reg.txtCompany->setFocus();
        QApplication::processEvents();
        reg.txtCompany->lineEdit()->selectAll();
        QTest::keyClick(reg.txtCompany, Qt::Key_Backspace);
        QTest::keyClicks(reg.txtCompany, name);
        enterAtRegistrationFocus();
    };

    typeCompany("");
    EXPECT_EQ(registrationFocusName(), "txtCompany");
    EXPECT_EQ(reg.txtcomcode->text(), "C001");
    EXPECT_EQ(reg.txtcomaddr->text(), "MOTIJHEEL");
    EXPECT_EQ(reg.txtcomcontper->text(), "MR. SEN");

    // Typed in small letters: not in the master; the box left is put in
    // capitals.
    typeCompany("nobody ltd");
    EXPECT_EQ(registrationFocusName(), "txtcomaddr");
    EXPECT_EQ(reg.txtCompany->currentText(), "NOBODY LTD");
    EXPECT_EQ(reg.txtcomcode->text(), "");
    EXPECT_EQ(reg.txtcomaddr->text(), "MOTIJHEEL");
    EXPECT_EQ(reg.txtcomcontno->text(), "0199");
    EXPECT_EQ(reg.txtcomcontper->text(), "MR. SEN");

    // "N/A" is no company, though the sales master holds one of that name.
    reg.txtcomcode->setText("C001");
    typeCompany("N/A");
    EXPECT_EQ(registrationFocusName(), "txtcomaddr");
    EXPECT_EQ(reg.txtcomcode->text(), "");
    EXPECT_EQ(reg.txtcomaddr->text(), "MOTIJHEEL");
    EXPECT_EQ(reg.txtcomcontper->text(), "MR. SEN");

    reg.txtcomcode->setText("C001");
    typeCompany("ACME EVENTS");
    EXPECT_EQ(registrationFocusName(), "txtcomcontper");
    EXPECT_EQ(reg.txtcomcode->text(), "");
    EXPECT_EQ(reg.txtcomaddr->text(), "GULSHAN ");
    EXPECT_EQ(reg.txtcomcontno->text(), "0171");
    EXPECT_EQ(reg.txtcomcontper->text(), "");

    // Contact person left empty, hall, Update.
    for (const char* next : {"cboHallName", "cmdEdit"}) {
        enterAtRegistrationFocus();
        ASSERT_EQ(registrationFocusName(), QString::fromLatin1(next));
    }
    QTest::keyClick(reg.cmdEdit, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(prompts.lastText(), "Records Updated successfully");
    const RecordSet row = database().query(
        "SELECT comcode, comname, comcontno, comcontper FROM tblfun_mst_mst WHERE functionno = ?", {saved.functionNo});
    EXPECT_EQ(row.text("comcode"), "");
    EXPECT_EQ(row.text("comname"), "ACME EVENTS");
    EXPECT_EQ(row.text("comcontno"), "0171");
    EXPECT_EQ(row.text("comcontper"), "N/A");
}

// Enter in No. of Day: a text that is no number does nothing and says
// nothing, the end date as it was; -1 says "No of day should be positive";
// 3 works out the end date and moves on to the function type.
TEST_F(BanquetWindowTest, EnterInTheDaysBoxIgnoresATextThatIsNoNumber)
{
    day(QDate(2026, 1, 10));
    frmfunmaster& reg = hotel::test::openForm<frmfunmaster>();
    QApplication::setActiveWindow(reg.window());
    reg.cmdNew_Click();
    QApplication::processEvents();
    const QString endBefore = reg.txtenddate->text();
    const struct {
        const char* typed;
        QStringList said;
        const char* focus;
        const char* endDate;  // empty: as it was
    } cases[] = {
        {"x", {}, "txtnoofday", ""},
        {"12abc", {}, "txtnoofday", ""},
        {"", {}, "txtnoofday", ""},
        {"-1", {"No of day should be positive"}, "txtnoofday", ""},
        {"3", {}, "txtfunctiontype", "01/13/2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        reg.txtnoofday->setFocus();
        QApplication::processEvents();
        reg.txtnoofday->selectAll();
        QTest::keyClick(reg.txtnoofday, Qt::Key_Backspace);
        QTest::keyClicks(reg.txtnoofday, QString::fromLatin1(c.typed));
        prompts.clear();
        enterAtRegistrationFocus();
        EXPECT_EQ(prompts.texts(), c.said);
        EXPECT_EQ(registrationFocusName(), QString::fromLatin1(c.focus));
        EXPECT_EQ(reg.txtenddate->text(), *c.endDate ? QString::fromLatin1(c.endDate) : endBefore);
    }
}

// The registration's picker as the clerk works it: Enter in the shift box
// opens it near the top, centred, even over shifts the box holds; the button
// without a tick changes nothing; Alt+L confirms, the focus goes on to the
// persons and the next opening starts unticked and replaces the shifts.
TEST_F(BanquetWindowTest, TheRegistrationsShiftPickerByKeysReplacesTheShiftsAndMovesOnToPersons)
{
    frmfunmaster& reg = hotel::test::openForm<frmfunmaster>();
    reg.cmdNew_Click();
    reg.txtfunctionshift->setText("LUNCH");
    reg.txtfunctionshift->setFocus();
    QTest::keyClick(reg.txtfunctionshift, Qt::Key_Return);
    auto* picker = qobject_cast<frmfunregsshift*>(forms::findInstance(typeid(frmfunregsshift)));
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->placement(), Placement::TopCentre);
    EXPECT_EQ(form<frmfunshift>().placement(), Placement::TopCentre);
    picker->cmdClose->click();
    EXPECT_EQ(reg.txtfunctionshift->text(), "LUNCH");
    EXPECT_EQ(reg.txtshiftcount->text(), "");
    QTest::mouseClick(picker->chk[2], Qt::LeftButton);
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(picker);
    QT_WARNING_POP
    QTest::keyClick(picker, Qt::Key_L, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_EQ(reg.txtfunctionshift->text(), "DINNER");
    EXPECT_EQ(reg.txtshiftcount->text(), "1");
    EXPECT_EQ(reg.focusWidget(), reg.txtperson);
    EXPECT_FALSE(forms::findInstance(typeid(frmfunregsshift)));

    QTest::keyClick(reg.txtfunctionshift, Qt::Key_Return);
    picker = qobject_cast<frmfunregsshift*>(forms::findInstance(typeid(frmfunregsshift)));
    ASSERT_TRUE(picker);
    for (QCheckBox* c : picker->chk) {
        EXPECT_FALSE(c->isChecked());
        c->setChecked(true);
    }
    picker->cmdClose->click();
    EXPECT_EQ(reg.txtfunctionshift->text(), "MORNING,LUNCH,DINNER");
    EXPECT_EQ(reg.txtshiftcount->text(), "3");
}

// Each shift picker confirmed after the form that opened it was closed: the
// picker closes and the form is not loaded again, so its next opening shows
// no shift and no count that nobody chose in it.
TEST_F(BanquetWindowTest, AShiftPickerConfirmedAfterItsFormClosedLoadsNoForm)
{
    struct PickerCase {
        const char* form;
        std::function<void(QWidget&)> openPicker;  // the form's own way to the picker
        std::function<QStringList(QWidget&)> shown;  // the shift and count boxes
    };
    const std::vector<PickerCase> cases{
        {"frmfunction",
         [](QWidget& w) {
             auto& sheet = static_cast<frmfunction&>(w);
             sheet.cmdNew->click();
             hotel::test::settle();
             sheet.cboshift->setEditText(QString());
             sheet.cboshift->setFocus();
             hotel::test::settle();
         },
         [](QWidget& w) {
             auto& sheet = static_cast<frmfunction&>(w);
             return QStringList{sheet.cboshift->currentText(), sheet.Label3->text()};
         }},
        {"frmfunmaster",
         [](QWidget& w) {
             auto& reg = static_cast<frmfunmaster&>(w);
             reg.cmdNew->click();
             hotel::test::settle();
             reg.txtfunctionshift->setFocus();
             QTest::keyClick(reg.txtfunctionshift, Qt::Key_Return);
             hotel::test::settle();
         },
         [](QWidget& w) {
             auto& reg = static_cast<frmfunmaster&>(w);
             return QStringList{reg.txtfunctionshift->text(), reg.txtshiftcount->text()};
         }},
    };
    for (const PickerCase& c : cases) {
        SCOPED_TRACE(c.form);
        ASSERT_TRUE(windows::open(QString::fromLatin1(c.form)));
        hotel::test::settle();
        QPointer<QWidget> opener = windows::instanceOf(QString::fromLatin1(c.form));
        ASSERT_TRUE(opener);
        const QStringList fresh = c.shown(*opener);
        hotel::test::activateWindowOf(opener);
        c.openPicker(*opener);
        QPointer<FunctionShiftPicker> picker;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<FunctionShiftPicker*>(w); p && p->isVisible())
                picker = p;
        ASSERT_TRUE(picker);
        opener->window()->close();
        hotel::test::settle();
        ASSERT_FALSE(windows::instanceOf(QString::fromLatin1(c.form)));
        picker->chk[1]->setChecked(true);
        hotel::test::activateWindowOf(picker);
        QTest::mouseClick(picker->cmdClose, Qt::LeftButton);
        hotel::test::settle();
        EXPECT_FALSE(picker);
        EXPECT_FALSE(windows::instanceOf(QString::fromLatin1(c.form)));
        ASSERT_TRUE(windows::open(QString::fromLatin1(c.form)));
        hotel::test::settle();
        QWidget* again = windows::instanceOf(QString::fromLatin1(c.form));
        ASSERT_TRUE(again);
        EXPECT_EQ(c.shown(*again), fresh);
        again->window()->close();
        hotel::test::settle();
    }
}

// A registration closed after the list was filled, then picked: nothing is
// loaded, every field stays empty (its number too, and what New had put
// there), the number box is open for typing, Edit keeps its caption and
// Save is off.
TEST_F(BanquetWindowTest, APickOfARegistrationClosedSinceTheListWasFilledLeavesTheFormEmpty)
{
    day(QDate(2026, 1, 10));
    const RegistrationResult saved = registerFunction(database(), registrationOf(0), ctx);
    ASSERT_EQ(saved.kind, RegistrationResult::Saved);
    const QString function = QString::number(saved.functionNo);
    frmfunmaster& reg = hotel::test::openForm<frmfunmaster>();
    QApplication::setActiveWindow(reg.window());
    database().exec("UPDATE tblfun_mst_mst SET close = 1 WHERE functionno = ?", {saved.functionNo});
    // A new registration begun, then the list picked: Save goes off too.
    QTest::mouseClick(reg.cmdNew, Qt::LeftButton);
    ASSERT_TRUE(reg.cmdSave->isEnabled());
    pickRegistration(reg, function);
    EXPECT_FALSE(reg.cmdSave->isEnabled());
    for (QLineEdit* box : {reg.txtfunctionno, reg.txtfunctiondate, reg.txtnoofday, reg.txtperson, reg.txthostname})
        EXPECT_EQ(box->text(), "") << qPrintable(box->objectName());
    EXPECT_TRUE(reg.txtfunctionno->isEnabled());
    EXPECT_EQ(reg.cmdEdit->text(), "Edit");
    EXPECT_FALSE(reg.cmdadv->isEnabled());
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// Tab and Shift+Tab take the boxes of a new registration and of a new item in
// the order Enter takes them, from where New puts the cursor to the hall:
// the company box after the host, the service time after the slot, the
// price after the item.
TEST_F(BanquetWindowTest, TabTakesTheRegistrationsAndTheItemsBoxesInTheOrderEnterDoes)
{
    day(QDate(2026, 1, 10));
    const struct {
        const char* window;
        QStringList chain;
    } cases[] = {
        {"frmfunmaster",
         {"txtnoofday", "txtfunctiontype", "txtfunctionshift", "txtperson", "txthostname", "txtCompany", "txtcomaddr",
          "txtcomcontno", "txtcomcontper", "cboHallName"}},
        {"frmfundtldtl",
         {"Text1_0", "cbodtime", "Text1_5", "cboItemType", "cboItemName", "Text1_1", "Text1_2", "cboHallName"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ASSERT_TRUE(windows::open(QString::fromLatin1(c.window)));
        QWidget* f = nullptr;
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String(c.window))
                f = w;
        ASSERT_NE(f, nullptr);
        QApplication::setActiveWindow(f->window());
        QPushButton* newButton = f->findChild<QPushButton*>(QStringLiteral("cmdNew"));
        QTest::mouseClick(newButton, Qt::LeftButton);
        test::settle();
        const auto at = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
        ASSERT_EQ(at(), c.chain.first());
        for (int i = 1; i < c.chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            test::settle();
            EXPECT_EQ(at(), c.chain.at(i)) << "Tab from " << qPrintable(c.chain.at(i - 1));
        }
        for (int i = int(c.chain.size()) - 2; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            test::settle();
            EXPECT_EQ(at(), c.chain.at(i)) << "Shift+Tab from " << qPrintable(c.chain.at(i + 1));
        }
        EXPECT_TRUE(prompts.texts().isEmpty()) << qPrintable(prompts.texts().join(" | "));
        forms::unloadAll();
    }
}

// A reservation saved from the sheet is stored whole, column by column, with
// the business date, the clerk, the default shifts and the first hall's
// code; an update by another clerk changes only what the sheet holds, with
// cUser, each box titled as the sheet gives it.
TEST_F(BanquetWindowTest, TheSheetsSaveStoresTheReservationWholeAndAnUpdateOnlyWhatItHolds)
{
    frmfunction& sheet = hotel::test::openForm<frmfunction>();
    sheet.cmdNew_Click();
    sheet.fundate->setDate(QDate(2026, 1, 10));
    sheet.txt[15]->setText("3");
    sheet.txt_LostFocus(15);
    sheet.txt[2]->setText("100");
    sheet.txt_Enter(2);
    sheet.cboevent->setEditText("MARRIAGE");
    const char* typed[] = {nullptr, nullptr, nullptr, nullptr, nullptr, "BUFFET", "MR. O'HARA", "MS. RINA",
                           "MR. KABIR", "FLOWERS", "MR. ALAM", nullptr, nullptr, "ROUND TABLES", "WEDDING"};
    for (int i = 5; i <= 14; ++i)
        if (typed[i])
            sheet.txt[i]->setText(QString::fromLatin1(typed[i]));
    sheet.cbocomname->setCurrentIndex(sheet.cbocomname->findText("N/A"));
    sheet.cbocomname_Click();
    sheet.txt[1]->setText("18:30:00");
    sheet.txt[17]->setText("23:00:00");
    sheet.cboPayMode->setCurrentIndex(sheet.cboPayMode->findText("SELF"));
    sheet.cbofunmode->setCurrentIndex(sheet.cbofunmode->findText("TENTIVE"));
    prompts.clear();
    sheet.cmdSave_Click();
    ASSERT_EQ(prompts.texts(), QStringList{"Records have been saved successfully"});
    EXPECT_EQ(prompts.shown().at(0).title, "Saved");
    EXPECT_EQ(prompts.shown().at(0).icon, ui::Icon::None);
    const QString query = QStringLiteral("SELECT * FROM tblfunmaster WHERE bookingno = 1");
    // The end date is held as a date (read below), shown "dd-MMM-yyyy".
    const QStringList saved = test::storedRows(database(), query, {}, {"enddate"});
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(variantDate(database().scalar("SELECT enddate FROM tblfunmaster WHERE bookingno = 1")),
              QDate(2026, 1, 13));
    EXPECT_EQ(saved.at(0),
              "bookingno=1 | bookingdate=01/05/2026 | fundate=01/10/2026 | funtime=18:30:00 | "
              "shift=MORNING,LUNCH,DINNER,EVENING | event=MARRIAGE | minperson=100 | maxperson=100 | setupfor=100 | "
              "funtype=BUFFET | bookby=MR. O'HARA | contperson=MS. RINA | incharge=MR. KABIR | instruction=SELF | "
              "funmode=TENTIVE | otherinst=FLOWERS | userid=CLERK | shiftcount=0 | comcode= | comname=N/A | "
              "comaddr=N/A | comcont=N/A | hotelcont=MR. ALAM | setupinst=ROUND TABLES | notice=WEDDING | days=3 | "
              "enddate=? | endtime=23:00:00 | ar=0 | bcancel=Y | buser=CLERK | cuser= | bancon=BAN")
        << qPrintable(saved.at(0));

    G().UserId = QStringLiteral("MANAGER");
    sheet.cmdEdit_Click();
    sheet.txt[0]->setText("1");
    sheet.setdata();
    ASSERT_EQ(sheet.cmdEdit->text(), "Update");
    sheet.txt[6]->setText("MR. KARIM");
    sheet.txt[2]->setText("80");
    prompts.clear();
    sheet.cmdEdit_Click();
    ASSERT_EQ(prompts.texts(), QStringList{"Record updated successfull"});
    EXPECT_EQ(prompts.shown().at(0).title, "Updated");
    EXPECT_EQ(prompts.shown().at(0).icon, ui::Icon::None);
    const QStringList updated = test::storedRows(database(), query, {}, {"enddate"});
    ASSERT_EQ(updated.size(), 1);
    EXPECT_EQ(test::changedColumns(saved.at(0), updated.at(0)),
              (QStringList{"minperson=100 -> 80", "bookby=MR. O'HARA -> MR. KARIM", "cuser= -> MANAGER"}));
}

// The sheet opened afresh - by Refresh, after a refund or a cancel answered
// Yes - holds nothing of the booking shown before: a new booking saved next
// stores no shift count and no company code of its own choosing, and the
// hall list stands on no hall.
TEST_F(BanquetWindowTest, ANewBookingAfterTheSheetStartsAfreshTakesNothingOfTheBookingShownBefore)
{
    const struct {
        const char* name;
        QPushButton* frmfunction::*button;
        bool answered;  // a question answered Yes comes first
    } ways[] = {
        {"Refresh", &frmfunction::cmdCancel, false},
        {"a refund", &frmfunction::cmdRefund, true},
        {"a cancel", &frmfunction::cmdClose, true},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        database().exec("DELETE FROM tblfunmaster");
        database().exec("DELETE FROM tblfunadvance");
        const qint64 shown = book(marriage());
        database().exec("UPDATE tblfunmaster SET comcode = 'C9', shiftcount = 4, BanCon = 'CON'");
        if (way.button == &frmfunction::cmdRefund) {
            ASSERT_EQ(saveBanquetAdvance(database(), reservationAdvance(), advance(shown, "500", BanquetPayMode::Cash),
                                         ctx).kind,
                      BanquetAdvanceResult::Saved);
        }
        frmfunction& sheet = hotel::test::openForm<frmfunction>();
        QApplication::setActiveWindow(sheet.window());
        sheet.cmdCancel_Click();
        hotel::test::settle();
        ASSERT_EQ(sheet.ListViewBookingNo->count(), 1);
        QListWidget* list = sheet.ListViewBookingNo;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        hotel::test::settle();
        ASSERT_EQ(sheet.Label3->text(), "4");
        ASSERT_EQ(sheet.cboHallName->currentIndex(), 1);
        prompts.clear();
        if (way.answered)
            prompts.answer(ui::Answer::Yes);
        QTest::mouseClick(sheet.*way.button, Qt::LeftButton);
        hotel::test::settle();
        prompts.clear();
        EXPECT_EQ(sheet.cboHallName->currentIndex(), -1);
        QTest::mouseClick(sheet.cmdNew, Qt::LeftButton);
        hotel::test::settle();
        for (int i : {6, 7, 8, 10, 11, 12, 13})
            sheet.txt[i]->setText(QStringLiteral("N/A"));
        QTest::mouseClick(sheet.cmdSave, Qt::LeftButton);
        hotel::test::settle();
        ASSERT_EQ(prompts.texts(), QStringList{"Records have been saved successfully"});
        prompts.clear();
        EXPECT_EQ(test::storedRows(database(), "SELECT shiftcount, comcode, BanCon FROM tblfunmaster WHERE bookingno = ?",
                                   {shown + 1}),
                  QStringList{"shiftcount=0 | comcode= | bancon=BAN"});
    }
}

// Today's list picked by the keys: only the day's open bookings, by number,
// the first selected, so that Enter at once takes the lowest; the pick reads
// the function number and the registration date afresh, copies the booking's
// fields, selects the hall its code names ("CON" the second) and readies
// Save; a code in other letters ("Ban") leaves the hall as it was.
TEST_F(BanquetWindowTest, TodaysListPickedByEnterCopiesTheLowestBookingAndItsHall)
{
    Reservation con = marriage();
    con.hallCode = QStringLiteral("CON");
    con.bookedBy = QStringLiteral("MR. KARIM");
    con.companyName = QStringLiteral("ACME LTD");
    Reservation lower = marriage();
    lower.hallCode = QStringLiteral("Ban");
    Reservation otherDay = marriage();
    otherDay.functionDate = QDate(2026, 1, 11);
    const qint64 first = book(con);
    const qint64 second = book(lower);
    book(otherDay);
    day(QDate(2026, 1, 10));
    frmfunmaster& reg = hotel::test::openForm<frmfunmaster>();
    ASSERT_GE(reg.cboHallName->count(), 2);
    reg.cmdReservation_Click();
    frmfunlist& list = form<frmfunlist>();
    ASSERT_EQ(list.lstfun->count(), 2);
    EXPECT_EQ(list.lstfun->item(0)->text(), QString::number(first) + "  MR. KARIM  ACME LTD");
    EXPECT_EQ(list.lstfun->item(1)->text(), QString::number(second) + "  MR. RAHMAN  N/A");
    EXPECT_EQ(list.lstfun->currentRow(), 0);
    // Read at the pick, not when the list filled: a function registered
    // meanwhile, and the day moved on at another workstation.
    ASSERT_EQ(registerFunction(database(), registrationOf(0), ctx).kind, RegistrationResult::Saved);
    setBusinessDate(QDate(2026, 1, 11));
    QApplication::setActiveWindow(&list);
    list.lstfun->setFocus();
    QTest::keyClick(list.lstfun, Qt::Key_Return);
    QApplication::setActiveWindow(reg.window());
    QApplication::processEvents();
    EXPECT_EQ(forms::findInstance(typeid(frmfunlist)), nullptr);
    EXPECT_EQ(reg.txtbookingno->text(), QString::number(first));
    EXPECT_EQ(reg.txtfunctionno->text(), "2");
    EXPECT_EQ(reg.lblDate->text(), ShortDate(QDate(2026, 1, 11)));
    EXPECT_EQ(reg.txtfunctiondate->text(), ShortDate(QDate(2026, 1, 10)));
    EXPECT_EQ(reg.txtnoofday->text(), "3");
    EXPECT_EQ(reg.txthostname->text(), "MR. KARIM");
    EXPECT_EQ(reg.txtCompany->currentText(), "ACME LTD");
    EXPECT_EQ(reg.txtperson->text(), "100");
    EXPECT_EQ(reg.cboHallName->currentIndex(), 1);
    EXPECT_EQ(reg.hallCode(), "CON");
    EXPECT_FALSE(reg.cmdNew->isEnabled());
    EXPECT_TRUE(reg.cmdSave->isEnabled());
    EXPECT_EQ(reg.focusWidget(), reg.cmdSave);

    setBusinessDate(QDate(2026, 1, 10));
    reg.cmdReservation_Click();
    frmfunlist& again = form<frmfunlist>();
    ASSERT_EQ(again.lstfun->count(), 2);
    QApplication::setActiveWindow(&again);
    const QPoint secondLine = again.lstfun->visualItemRect(again.lstfun->item(1)).center();
    QTest::mouseClick(again.lstfun->viewport(), Qt::LeftButton, {}, secondLine);
    QTest::mouseDClick(again.lstfun->viewport(), Qt::LeftButton, {}, secondLine);
    QApplication::processEvents();
    EXPECT_EQ(forms::findInstance(typeid(frmfunlist)), nullptr);
    EXPECT_EQ(reg.txtbookingno->text(), QString::number(second));
    EXPECT_EQ(reg.cboHallName->currentIndex(), 1);
    EXPECT_EQ(reg.hallCode(), "CON");
    EXPECT_TRUE(prompts.texts().isEmpty()) << qPrintable(prompts.texts().join('\n'));
}

// A registered function's Item Delete: with no function number in the box it
// asks for one; it deletes the line picked after "Are you sure to delete this
// item?" (Enter takes Yes, No keeps it); once the function's bill is printed
// it refuses, each message with its own title and icon.
TEST_F(BanquetWindowTest, ARegisteredFunctionsItemDeleteAsksForItsNumberAndStopsAtAPrintedBill)
{
    const qint64 fn = registerFunction(database(), registrationOf(0), ctx).functionNo;
    for (const char* name : {"DINNER BUFFET", "SOFT DRINKS"})
        ASSERT_EQ(saveItem(database(), registrationItems(),
                           item(fn, "DINNER", name == QLatin1String("DINNER BUFFET") ? "FOOD" : "BEVERAGE", name,
                                "100", "10"),
                           ctx)
                      .kind,
                  ItemResult::Added);
    frmfundtldtl& w = hotel::test::openForm<frmfundtldtl>();
    QApplication::setActiveWindow(w.window());
    auto lookUp = [&] {
        QTest::mouseClick(w.cmdNew, Qt::LeftButton);
        QTest::keyClicks(w.Text1[0], QString::number(fn));
        QTest::keyClick(w.Text1[0], Qt::Key_Return);
        QApplication::processEvents();
    };
    auto pick = [&](int row) {
        QTest::mouseClick(w.DataGrid1->viewport(), Qt::LeftButton, {},
                          w.DataGrid1->visualItemRect(w.DataGrid1->item(row, 0)).center());
        QApplication::processEvents();
    };
    auto lastShown = [&] { return prompts.shown().isEmpty() ? ui::ScriptedPrompter::Shown{} : prompts.shown().last(); };
    lookUp();
    ASSERT_EQ(w.DataGrid1->rowCount(), 2);
    pick(0);
    ASSERT_TRUE(w.Cmddelete->isEnabled());
    // Refresh empties the number box and leaves the pick and the button.
    QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
    prompts.clear();
    QTest::mouseClick(w.Cmddelete, Qt::LeftButton);
    EXPECT_EQ(lastShown().text, "Pleaes select a function number ...!!!");
    EXPECT_EQ(lastShown().title, "Message");
    EXPECT_EQ(lastShown().icon, ui::Icon::Information);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl WHERE functionno = ? AND itemtype <> 'PAYMENT'", {fn}), 2);

    lookUp();
    pick(0);
    prompts.clear();
    prompts.answer(ui::Answer::No);
    QTest::mouseClick(w.Cmddelete, Qt::LeftButton);
    EXPECT_EQ(lastShown().text, "Are you sure to delete this item?");
    EXPECT_EQ(lastShown().title, "Message");
    EXPECT_EQ(lastShown().icon, ui::Icon::Question);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl WHERE functionno = ? AND itemtype <> 'PAYMENT'", {fn}), 2);
    prompts.clear();
    QTest::mouseClick(w.Cmddelete, Qt::LeftButton);  // answered by Enter: the question's own default
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl WHERE functionno = ? AND itemtype <> 'PAYMENT'", {fn}), 1);
    EXPECT_FALSE(w.Cmddelete->isEnabled());
    EXPECT_EQ(w.DataGrid1->rowCount(), 1);

    database().exec("INSERT INTO tblfunbill(date, functionno, totalprice, discountrate, discountamount, afterdiscount, "
                    "scrate, scharge, taxrate, taxamt, grandtotal, paid, close, PayMode, chargeTo) "
                    "VALUES(?, ?, 1000, 0, 0, 1000, 10, 100, 15, 165, 1265, 1, 0, '', '')",
                    {ctx.businessDate, fn});
    pick(0);
    prompts.clear();
    QTest::mouseClick(w.Cmddelete, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{"This bill already printed, you can not modify it ...!!!"});
    EXPECT_EQ(lastShown().title, "Message");
    EXPECT_EQ(lastShown().icon, ui::Icon::Information);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl WHERE functionno = ? AND itemtype <> 'PAYMENT'", {fn}), 1);
}

// The items window shows a booking's items while one of them is still open:
// a cancelled booking (its items closed), which the look-up still finds,
// shows none, nor the items of the booking looked up before it.
TEST_F(BanquetWindowTest, ACancelledBookingsClosedItemsAreNotShownByTheLookUp)
{
    const qint64 open = book(marriage());
    const qint64 cancelled = book(marriage());
    for (const qint64 no : {open, cancelled})
        ASSERT_EQ(saveItem(database(), reservationItems(), item(no, "DINNER", "FOOD", "DINNER BUFFET", "1200", "10"), ctx)
                      .kind,
                  ItemResult::Added);
    ASSERT_EQ(cancelReservation(database(), cancelled, ctx).kind, ReservationResult::Cancelled);
    frmfundetail& w = hotel::test::openForm<frmfundetail>();
    QApplication::setActiveWindow(w.window());
    QTest::mouseClick(w.cmdNew, Qt::LeftButton);
    const struct {
        qint64 booking;
        int rows;
    } lookUps[] = {{open, 1}, {cancelled, 0}};
    for (const auto& l : lookUps) {
        SCOPED_TRACE(l.booking);
        w.Text1[0]->setFocus();
        w.Text1[0]->selectAll();
        QTest::keyClicks(w.Text1[0], QString::number(l.booking));
        QTest::keyClick(w.Text1[0], Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(w.DataGrid1->rowCount(), l.rows);
        // Found either way: the booking's persons come with it.
        EXPECT_EQ(w.Text1[2]->text(), "100");
    }
}

// "B. &Cancel" and "&Refund" on the sheet as the clerk works them: the
// booking's number typed into the opened number box and Enter, each button
// clicked, each message's words, title, icon and buttons; No leaves
// everything and sends the cursor to Refresh, Yes writes the rows read back.
TEST_F(BanquetWindowTest, TheSheetsCancelAndRefundSayTheirWordsAndWriteOnlyOnYes)
{
    const qint64 no = book(marriage());
    ASSERT_EQ(saveBanquetAdvance(database(), reservationAdvance(), advance(no, "5000", BanquetPayMode::Cash), ctx).kind,
              BanquetAdvanceResult::Saved);
    frmfunction& sheet = hotel::test::openForm<frmfunction>();
    sheet.activateWindow();
    QApplication::setActiveWindow(sheet.window());
    // A message names the information icon only where the sheet shows it;
    // the others show none.
    struct Said {
        const char* text;
        const char* title;
        ui::Buttons buttons;
        ui::Icon icon;
    };
    const auto expectSaid = [&](const Said& s) {
        ASSERT_EQ(prompts.shown().size(), 1) << qPrintable(prompts.texts().join('\n'));
        EXPECT_EQ(prompts.shown()[0].text, s.text);
        EXPECT_EQ(prompts.shown()[0].title, s.title);
        EXPECT_EQ(prompts.shown()[0].icon, s.icon);
        EXPECT_EQ(prompts.shown()[0].buttons, s.buttons);
        if (s.buttons == ui::Buttons::YesNo) {
            EXPECT_EQ(prompts.shown()[0].defaultButton, ui::Answer::Yes);
        }
        prompts.clear();
    };
    const auto bookingTyped = [&] {
        QTest::mouseClick(sheet.cmdEdit, Qt::LeftButton);
        hotel::test::settle();
        ASSERT_TRUE(sheet.txt[0]->isEnabled());
        sheet.txt[0]->setFocus();
        sheet.txt[0]->selectAll();
        QTest::keyClicks(sheet.txt[0], QString::number(no));
        QTest::keyClick(sheet.txt[0], Qt::Key_Return);
        hotel::test::settle();
        ASSERT_EQ(sheet.txt[0]->text(), QString::number(no));
        prompts.clear();
    };
    const auto advances = [&] {
        return hotel::test::storedRows(database(), "SELECT refund, refDate, refUserId FROM tblfunadvance");
    };
    const auto booking = [&] {
        return hotel::test::storedRows(database(), "SELECT bCancel, cUser FROM tblfunmaster WHERE bookingno = ?", {no});
    };

    // No number on the sheet.
    prompts.clear();
    QTest::mouseClick(sheet.cmdClose, Qt::LeftButton);
    expectSaid({"There is not any booking to cancel...!!!", "Warning", ui::Buttons::Ok, ui::Icon::None});
    QTest::mouseClick(sheet.cmdRefund, Qt::LeftButton);
    expectSaid({"There is not any booking to refund advance...!!!", "Warning", ui::Buttons::Ok, ui::Icon::None});

    // An advance not refunded holds the cancel.
    bookingTyped();
    QTest::mouseClick(sheet.cmdClose, Qt::LeftButton);
    expectSaid({"Sorry, this reservation has advance amount ...!!!", "Message", ui::Buttons::Ok, ui::Icon::Information});
    EXPECT_EQ(booking(), QStringList{"bcancel=Y | cuser="});

    // Refund: No changes nothing, the cursor on Refresh; Yes refunds.
    prompts.answer(ui::Answer::No);
    QTest::mouseClick(sheet.cmdRefund, Qt::LeftButton);
    expectSaid({"Are you sure to refund the advance..?", "Message", ui::Buttons::YesNo, ui::Icon::Information});
    EXPECT_EQ(QApplication::focusWidget(), sheet.cmdCancel);
    EXPECT_EQ(advances(), QStringList{"refund=0 | refdate=01/01/1990 | refuserid="});
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(sheet.cmdRefund, Qt::LeftButton);
    hotel::test::settle();
    ASSERT_EQ(prompts.texts(), (QStringList{"Are you sure to refund the advance..?", "The advance is refund successfully...!!!"}));
    EXPECT_EQ(prompts.shown()[1].title, "Refund");
    EXPECT_EQ(prompts.shown()[1].icon, ui::Icon::None);
    prompts.clear();
    EXPECT_EQ(advances(), QStringList{"refund=1 | refdate=01/05/2026 | refuserid=CLERK"});

    // Cancel: No changes nothing; Yes cancels the booking and closes its items.
    bookingTyped();
    prompts.answer(ui::Answer::No);
    QTest::mouseClick(sheet.cmdClose, Qt::LeftButton);
    expectSaid({"Are You Sure to cancel reservation..?", "Message", ui::Buttons::YesNo, ui::Icon::Information});
    EXPECT_EQ(QApplication::focusWidget(), sheet.cmdCancel);
    EXPECT_EQ(booking(), QStringList{"bcancel=Y | cuser="});
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(sheet.cmdClose, Qt::LeftButton);
    hotel::test::settle();
    ASSERT_EQ(prompts.texts(), (QStringList{"Are You Sure to cancel reservation..?", "The booking is canceled successfully...!!!"}));
    EXPECT_EQ(prompts.shown()[1].title, "Cancel");
    EXPECT_EQ(prompts.shown()[1].icon, ui::Icon::None);
    EXPECT_EQ(booking(), QStringList{"bcancel=N | cuser=CLERK"});
}
