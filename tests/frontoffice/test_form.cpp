#include "regformfixture.h"

#include "core/businessdate.h"
#include "core/helpers.h"
#include "desktop/entry.h"
#include "frontoffice/registration.h"
#include "frontoffice/windows/frmgrouproom.h"
#include "frontoffice/windows/frmgrouproomres.h"
#include "frontoffice/windows/frmreglist.h"
#include "support/captions.h"
#include "support/storedrows.h"
#include "desktop/datetick.h"
#include "desktop/windowinstance.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QPlainTextEdit>
#include <QPointer>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <utility>

using namespace hotel;
using namespace hotel::frontoffice;

class RegistrationForm : public RegistrationFormTest {};

namespace {

// The registration form on the clerk's screen (its working area shown in
// `main`), a new walk-in begun by a click on New.
frmhotel2& newWalkInOnScreen(QMainWindow& main)
{
    test::showWorkingArea(main);
    frmhotel2& f = test::openForm<frmhotel2>();
    test::settle();
    QTest::mouseClick(f.cmdNew, Qt::LeftButton);
    test::settle();
    return f;
}

}  // namespace

TEST_F(RegistrationForm, NewPreparesAnEmptyWalkIn)
{
    database().exec("INSERT INTO Master(rcard, roomno, gust) VALUES('202403300007', 1, 0)");
    frmhotel2& f = form<frmhotel2>();
    EXPECT_FALSE(f.txt1[0]->isEnabled());  // locked after load
    EXPECT_FALSE(f.cmdSave->isEnabled());
    // What a booking taken over earlier left on the form: its offered US$
    // rent, its upgrade mark and its guest's profile.
    f.txtNewDollerRate->setText("99");
    f.lblUpgrade->setText("1");
    f.takeHandOver({{"ProfileId", 7}});
    f.cmdNew_Click();
    EXPECT_EQ(f.txt1[29]->text(), "202403300008");
    EXPECT_FALSE(f.cmdNew->isEnabled());
    EXPECT_TRUE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.cmdCancel->isEnabled());
    EXPECT_TRUE(f.cmdEdit->isEnabled());
    EXPECT_FALSE(f.cmdUpdate->isEnabled());
    EXPECT_FALSE(f.cmdchange->isEnabled());
    EXPECT_FALSE(f.Option2->isEnabled());
    // No guest type yet: the list's first entry is blank, then the six types.
    EXPECT_EQ(f.Combo2->currentIndex(), 0);
    EXPECT_EQ(f.Combo2->currentText(), "");
    QStringList types;
    for (int i = 0; i < f.Combo2->count(); ++i)
        types << f.Combo2->itemText(i);
    EXPECT_EQ(types, (QStringList{"", "WALK-IN", "RESERVATION", "HOUSE USE", "COMPLIMENTARY", "FOLIO", "GROUP ROOM"}));
    EXPECT_EQ(f.Combo1->currentText(), "N/A");
    EXPECT_EQ(f.cboCompany->currentText(), "N/A");
    EXPECT_EQ(f.cboRefrenceBy->currentText(), "N/A");
    EXPECT_EQ(f.cboGrade->currentText(), "LOCAL");
    EXPECT_EQ(f.txt1[9]->text(), "N/A");
    EXPECT_EQ(f.txt1[26]->text(), "03/30/2024");
    EXPECT_EQ(f.txtadreg->text(), "0");
    EXPECT_EQ(f.txtNewDollerRate->text(), "");
    EXPECT_EQ(f.lblUpgrade->text(), "0");
    EXPECT_EQ(f.intProfileId, 0);
    EXPECT_EQ(f.dtpCheckOutTime->time(), QTime(12, 0, 0));
    EXPECT_EQ(f.dtpCheckInDate->date(), QDate(2024, 3, 30));
    EXPECT_EQ(f.dtpBirthDate->date(), QDate(1900, 1, 1));
    EXPECT_EQ(f.dtpPpIssueDate->date(), QDate(1900, 1, 1));
    EXPECT_EQ(f.dtpVisaIssueDate->date(), QDate(1900, 1, 1));
    EXPECT_EQ(f.txtService->text(), "10");
    EXPECT_EQ(f.txtTax->text(), "15");
    EXPECT_EQ(f.dollarRate(), Money::fromTaka(80));
    EXPECT_EQ(f.focusTarget(), f.txt1[0]);
    EXPECT_TRUE(f.txt1[22]->isReadOnly());  // the Taka rent changes through Rate Modify only
    EXPECT_FALSE(f.FramePesk1->isVisibleTo(&f));
}

// Cancel throws away what the clerk entered and locks the form: the guest
// and stay boxes empty but the occupation's and the local company's, the
// lists back at their first entries or at none, the ticks off and the rate
// panel hidden; the mobile number and the birth date stay as they were.
TEST_F(RegistrationForm, CancelEmptiesTheEntryAndKeepsWhatItDoesNotTouch)
{
    addRoom(305);
    frmhotel2& f = walkIn(305);
    for (int i = 0; i < 30; ++i)
        if (f.txt1[i] && f.txt1[i]->text().isEmpty())
            f.txt1[i]->setText(QStringLiteral("X%1").arg(i));
    f.txt1[6]->setText("SURGEON");
    f.txt1[9]->setText("ACME LTD");
    f.Combo3->setCurrentText("TOURIST");
    f.Combo4->setCurrentText("DOCTOR");
    f.cboGuestInfo->setText("01711000000");
    f.txtVisaNo->setText("V-1");
    f.txtDrop->setText("EK 585");
    f.chkTravelAgency->setChecked(true);
    f.chkNoPost->setChecked(true);
    f.cmdRoomRantModify_Click();
    f.cmdCancel_Click();

    for (int i = 0; i < 30; ++i) {
        if (!f.txt1[i])
            continue;
        SCOPED_TRACE(i);
        const QString kept = i == 6 ? "SURGEON" : i == 9 ? "ACME LTD" : i == 26 ? "03/30/2024" : "";
        EXPECT_EQ(f.txt1[i]->text(), kept);
        EXPECT_FALSE(f.txt1[i]->isEnabled());
    }
    const std::pair<QComboBox*, const char*> lists[] = {
        {f.Combo1, "N/A"}, {f.Combo2, ""}, {f.Combo3, ""}, {f.Combo4, ""}, {f.cboCompany, "N/A"},
        {f.cboRefrenceBy, ""}, {f.cboGrade, ""}, {f.cboMF, ""}, {f.cboPerson, ""}, {f.cboTitle, ""}, {f.cboDrop, ""},
    };
    for (const auto& [list, text] : lists)
        EXPECT_EQ(list->currentText(), text) << list->objectName().toStdString();
    for (QLineEdit* e : {f.txtVisaNo, f.txtDrop, f.txtService, f.txtTax, f.txtBtaka, f.txtNewDollerRate})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    EXPECT_EQ(f.txtadreg->text(), "0");
    EXPECT_EQ(f.cboGuestInfo->text(), "01711000000");
    EXPECT_EQ(f.dtpBirthDate->date(), QDate(1980, 3, 5));
    EXPECT_EQ(f.dtpCheckOutDate->date(), QDate(2024, 3, 30));
    EXPECT_EQ(f.dtpCheckOutTime->time(), QTime(0, 0, 0));
    EXPECT_FALSE(f.chkTravelAgency->isChecked());
    EXPECT_FALSE(f.chkNoPost->isChecked());
    EXPECT_FALSE(f.Option1->isChecked());
    EXPECT_TRUE(f.Option2->isEnabled());
    EXPECT_FALSE(f.FrameRoomRateModify->isVisibleTo(&f));
    EXPECT_FALSE(f.ABC);
    EXPECT_FALSE(f.test);
}

// Search, Reservation and No Show each begin a new walk-in, whatever the
// form showed, and open the window that fills it; Close throws away the
// pending edit log and takes the form away.
TEST_F(RegistrationForm, TheOpeningCommandsBeginANewWalkInAndCloseDropsThePendingLog)
{
    struct Case {
        const char* button;
        const char* opens;
        QStringList said;  // what the opened list says of a hotel without bookings
    };
    for (const Case& c : {Case{"cmdEdit", "frmregsearch", {}},
                          Case{"cmdReservation", "frmAdbooking", {"Sorry No Record Found"}},
                          Case{"cmdNoShow", "frmAdbookingNoShow", {"Sorry No Record Found"}}}) {
        SCOPED_TRACE(c.button);
        forms::unloadAll();
        prompts.clear();
        frmhotel2& f = test::openForm<frmhotel2>();
        f.cmdNew_Click();
        f.txt1[0]->setText("SMITH");
        f.txt1[15]->setText("305");
        f.cmdNew->setEnabled(true);
        auto* button = f.findChild<QPushButton*>(QString::fromLatin1(c.button));
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
        test::settle();
        EXPECT_EQ(prompts.texts(), c.said);
        EXPECT_EQ(f.txt1[0]->text(), "");
        EXPECT_EQ(f.txt1[15]->text(), "");
        EXPECT_EQ(f.txt1[29]->text(), "202403300001");
        EXPECT_FALSE(f.cmdNew->isEnabled());
        EXPECT_TRUE(f.cmdSave->isEnabled());
        QWidget* opened = windows::instanceOf(QString::fromLatin1(c.opens));
        EXPECT_TRUE(opened && opened->isVisible());
    }

    forms::unloadAll();
    addRoom(101);
    database().exec("INSERT INTO Master(rcard, roomno, gust, DD) VALUES('202403300001', 101, 1, 0)");
    frmhotel2& f = test::openForm<frmhotel2>();
    f.AddEdit = true;
    f.txt1[29]->setText("202403300001");
    f.cboMF_GotFocus();
    ASSERT_EQ(count("SELECT COUNT(*) FROM tblDataEditSub"), 1);
    QPointer<frmhotel2> closed(&f);
    f.cmdExit_Click();
    test::settle();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDataEditSub"), 0);
    EXPECT_TRUE(closed.isNull() || !closed->isVisible());
}

// The day is closed at another desk while the form stays open: the next
// reading of the date brings the form's date onto 03/31/2024, and the stay
// checked in then is entered on that day, not on the closed 03/30/2024.
TEST_F(RegistrationForm, ADayClosedWhileTheFormIsOpenEntersTheNextStayOnTheNewDay)
{
    addRoom(101, "DELUXE", 62.5_tk, 5000);
    frmhotel2& f = form<frmhotel2>();
    ASSERT_EQ(f.Label3->text(), "03/30/2024");
    setBusinessDate(QDate(2024, 3, 31));
    ui::businessDateRead();
    EXPECT_EQ(f.Label3->text(), "03/31/2024");
    walkIn(101);
    EXPECT_EQ(f.txt1[26]->text(), "03/31/2024");
    f.cmdSave_Click();
    EXPECT_EQ(test::storedRows(database(), "SELECT date, entry, doar FROM Master"),
              QStringList({"date=03/31/2024 | entry=03/31/2024 | doar=03/31/2024"}));
}

// The day is closed at another desk after New: the stay checked in then is
// entered on the day the save held, the entry box the form gave at New
// following the date read afresh, by the beat or by the refusal. Once the main window's beat has read the new date the Check In goes
// through at once; before it, the first Check In says the day closed and
// writes nothing, and the second enters the stay.
TEST_F(RegistrationForm, ADayClosedAfterNewEntersTheStayOnTheDayTheSaveHeld)
{
    struct Case {
        const char* how;
        bool beat;
        int room;
        QDate opened;
    };
    addRoom(101, "DELUXE", 62.5_tk, 5000);
    addRoom(102, "DELUXE", 62.5_tk, 5000);
    for (const Case& c : {Case{"the main window's beat read the new date", true, 101, QDate(2024, 3, 30)},
                          Case{"the first Check In told the closed day", false, 102, QDate(2024, 3, 31)}}) {
        SCOPED_TRACE(c.how);
        forms::unloadAll();
        setBusinessDate(c.opened);
        const QDate next = c.opened.addDays(1);
        frmhotel2& f = walkIn(c.room);
        ASSERT_EQ(f.txt1[26]->text(), ShortDate(c.opened));
        connectAgain()->exec("UPDATE tblDate SET SDATE = ?", {next});
        prompts.clear();
        if (c.beat) {
            G().BusinessDate = next;  // as the main window's timer reads it
            ui::businessDateRead();
        } else {
            f.cmdSave_Click();
            EXPECT_EQ(prompts.texts(), QStringList{dayClosedMessage(c.opened, next)});
            EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE roomno = ?", {c.room}), 0);
            prompts.clear();
        }
        f.cmdSave_Click();
        EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Cofirmation: Record has been saved successfully"});
        const QString stored = QStringLiteral("date=%1 | entry=%1").arg(ShortDate(next));
        for (const char* table : {"Master", "MasterSub"}) {
            SCOPED_TRACE(table);
            EXPECT_EQ(test::storedRows(database(), QStringLiteral("SELECT date, entry FROM %1 WHERE roomno = ?").arg(table),
                                       {c.room}),
                      QStringList{stored});
        }
    }
}

// A date not given (the passport's and the visa's issue, the birth) shows
// blank, never "01-Jan-1900", and stays the date the form keeps for none; a
// date picked shows as every date does.
TEST_F(RegistrationForm, ADateNotGivenShowsBlank)
{
    frmhotel2& f = test::openForm<frmhotel2>();
    f.cmdNew_Click();
    QApplication::processEvents();
    for (QDateEdit* d : {f.dtpPpIssueDate, f.dtpBirthDate, f.dtpVisaIssueDate}) {
        SCOPED_TRACE(d->objectName().toStdString());
        EXPECT_EQ(d->text().trimmed(), "");
        EXPECT_EQ(d->date(), QDate(1900, 1, 1));
    }
    f.dtpBirthDate->setDate(QDate(1980, 3, 5));
    EXPECT_EQ(f.dtpBirthDate->text(), "05-Mar-1980");
    f.cmdNew_Click();
    EXPECT_EQ(f.dtpBirthDate->text().trimmed(), "");
}

TEST_F(RegistrationForm, TheUsersRateRightLocksOrOpensTheRentBoxes)
{
    struct Case {
        const char* pp;
        bool rentLocked, frameLocked;
    };
    for (const Case& c : {Case{"1", false, false}, Case{"0", true, true}, Case{"7", true, false}}) {
        SCOPED_TRACE(c.pp);
        database().exec("UPDATE tblUser SET pp = ? WHERE user_id = 'CLERK'", {c.pp});
        forms::unloadAll();
        frmhotel2& f = form<frmhotel2>();
        EXPECT_EQ(f.txt1[21]->isReadOnly(), c.rentLocked);
        EXPECT_EQ(f.txt1[23]->isReadOnly(), c.rentLocked);
        EXPECT_EQ(f.txtNewDollerRate->isReadOnly(), c.rentLocked);
        EXPECT_EQ(f.txtBanglaTaka->isReadOnly(), c.frameLocked);
        EXPECT_EQ(f.txtService->isReadOnly(), c.frameLocked);
    }
}

TEST_F(RegistrationForm, TextFieldsTakeApostrophesAndRefuseTypedRoomNumbers)
{
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    f.txt1[1]->setText("D'SOUZA");
    f.Combo3->setEditText("O'TOURIST");
    f.cboRefrenceBy->setEditText("JOHN'S TRAVEL");
    EXPECT_EQ(f.txt1[1]->text(), "D'SOUZA");
    EXPECT_EQ(f.Combo3->currentText(), "O'TOURIST");
    EXPECT_EQ(f.cboRefrenceBy->currentText(), "JOHN'S TRAVEL");
    EXPECT_TRUE(prompts.shown().isEmpty());
    f.txt1[15]->setText("12");
    EXPECT_EQ(f.txt1[15]->text(), "");
    EXPECT_EQ(prompts.lastText(), "Don't try to write Room No,\rPress enter to select from vacant room list");
    EXPECT_EQ(prompts.lastTitle(), "Sabdhan");
    prompts.clear();
    f.txt1[15]->setText("101");
    f.txt1[15]->setText("2000");
    EXPECT_EQ(f.txt1[15]->text(), "2000");
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// A box whose leave moves the focus on (the first name to Designation, the
// country to the city, the dollar rent to the options): left by a click into
// another box, the focus stays where the user clicked, so what is typed next
// goes there; left by Tab it moves as the field says.
TEST_F(RegistrationForm, AClickIntoABoxKeepsTheFocusWhereTheLeaveWouldMoveIt)
{
    frmhotel2& f = test::openForm<frmhotel2>();
    QApplication::setActiveWindow(f.window());
    f.cmdNew_Click();
    struct Case {
        int left;          // the txt1 box left
        QWidget* clicked;  // the box clicked or tabbed into
        QWidget* moved;    // where the leave sends the focus
    };
    const Case cases[] = {
        {1, f.txt1[2], f.txtDesignation},
        {9, f.txt1[2], f.Combo3},
        {1, f.txt1[0], f.txtDesignation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        for (Qt::FocusReason why : {Qt::MouseFocusReason, Qt::TabFocusReason}) {
            SCOPED_TRACE(int(why));
            f.txt1[c.left]->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            ASSERT_TRUE(f.txt1[c.left]->hasFocus());
            c.clicked->setFocus(why);
            QApplication::processEvents();
            QWidget* expected = why == Qt::MouseFocusReason ? c.clicked : c.moved;
            EXPECT_TRUE(expected->hasFocus() || expected->isAncestorOf(QApplication::focusWidget()))
                << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        }
    }
    // What is typed after the click goes into the passport box.
    f.txt1[1]->setFocus(Qt::MouseFocusReason);
    f.txt1[2]->clear();
    f.txt1[2]->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("A"));
    QApplication::sendEvent(QApplication::focusWidget(), &typed);
    EXPECT_EQ(f.txt1[2]->text(), "A");
    EXPECT_NE(f.txtDesignation->text(), "A");
    f.Unload();
}

// Enter through a walk-in by real keys, from the last name to the room box:
// each box's own rule picks the next one (the first name's leave always goes
// on to the designation), and the boxes left are filled as their rules say.
TEST_F(RegistrationForm, EnterMovesThroughTheFieldsInTheFormsOwnOrder)
{
    QMainWindow main;
    frmhotel2& f = newWalkInOnScreen(main);
    struct Step {
        QWidget* box;       // where the focus is
        const char* typed;  // what the clerk types there before Enter
    };
    const Step steps[] = {
        {f.txt1[0], "smith"}, {f.cboTitle, ""},     {f.txt1[1], "john"},     {f.txtDesignation, ""},
        {f.txt1[2], ""},      {f.txt1[3], ""},      {f.dtpPpIssueDate, ""},  {f.Combo1, ""},
        {f.dtpBirthDate, ""}, {f.cboMF, "M"},       {f.Combo4, ""},          {f.txt1[7], " 12 road "},
        {f.txtVisaNo, ""},    {f.txtVisaIssuePlace, ""}, {f.dtpVisaIssueDate, ""}, {f.cboCompany, ""},
        {f.cboRefrenceBy, ""}, {f.Combo3, ""},      {f.txt1[11], ""},        {f.dtpCheckInTime, ""},
        {f.txt1[14], "3"},    {f.dtpCheckOutDate, ""}, {f.dtpCheckOutTime, ""}, {f.cboDrop, ""},
        {f.txtDrop, ""},      {f.txt1[15], nullptr},
    };
    for (const Step& s : steps) {
        QWidget* at = QApplication::focusWidget();
        ASSERT_TRUE(at && (at == s.box || s.box->isAncestorOf(at)))
            << "expected " << s.box->objectName().toStdString() << ", the focus is in "
            << (at ? at->metaObject()->className() : "none");
        if (!s.typed)
            break;
        QTest::keyClicks(at, QString::fromLatin1(s.typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        test::settle();
    }
    EXPECT_EQ(f.txt1[0]->text(), "SMITH");
    EXPECT_EQ(f.txt1[1]->text(), "JOHN");
    EXPECT_EQ(f.txtDesignation->text(), "N/A");
    EXPECT_EQ(f.txt1[2]->text(), "N/A");
    EXPECT_EQ(f.txt1[7]->text(), "12 ROAD");
    EXPECT_EQ(f.txtVisaNo->text(), "N/A");
    EXPECT_EQ(f.txt1[14]->text(), "3");
    EXPECT_EQ(f.dtpCheckOutDate->date(), QDate(2024, 4, 2));  // 03/30/2024 and three nights
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(RegistrationForm, EnterAndLeaveRulesOfTheTextFields)
{
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    f.dtpBirthDate->setDate(QDate(1970, 1, 1));
    f.txt1[1]->clear();
    f.txt1_KeyDown(1);  // Enter in an empty first name
    EXPECT_EQ(f.dtpBirthDate->date(), QDate(1900, 1, 1));
    EXPECT_EQ(f.txt1[5]->text(), "01/01/1900");
    EXPECT_EQ(f.focusTarget(), f.txtDesignation);
    f.txt1[0]->setText("smith");
    f.txt1_KeyDown(0);
    EXPECT_EQ(f.txt1[0]->text(), "SMITH");
    EXPECT_EQ(f.focusTarget(), f.cboTitle);
    f.txt1_LostFocus(2);
    EXPECT_EQ(f.txt1[2]->text(), "N/A");
    EXPECT_EQ(f.txt1[17]->text(), "0");  // child and extra bed, though never visited
    EXPECT_EQ(f.txt1[18]->text(), "0");
    f.txt1_LostFocus(15);
    EXPECT_EQ(f.txt1[15]->text(), "");  // the room stays empty
    f.txt1[14]->clear();
    f.txt1_KeyDown(14);
    EXPECT_EQ(prompts.lastText(), "Guest Must Have No. Of Night");
    EXPECT_FALSE(f.txt1_KeyAccepted(14, Qt::Key_A));
    EXPECT_TRUE(f.txt1_KeyAccepted(14, Qt::Key_5));
    EXPECT_TRUE(f.txt1_KeyAccepted(14, Qt::Key_Backspace));
    EXPECT_TRUE(f.txt1_KeyAccepted(0, Qt::Key_A));
    f.dtpCheckInDate->setDate(QDate(2024, 3, 30));
    f.txt1[14]->setText("3");
    f.txt1_LostFocus(14);
    EXPECT_EQ(f.dtpCheckOutDate->date(), QDate(2024, 4, 2));
    f.txt1[14]->setText("n/a");
    f.txt1_LostFocus(14);
    EXPECT_EQ(f.txt1[14]->text(), "1");
    // Left empty by the mouse: no night, the departure back on the arrival.
    f.txt1[14]->clear();
    f.txt1_LostFocus(14);
    EXPECT_EQ(f.dtpCheckOutDate->date(), QDate(2024, 3, 30));
    EXPECT_EQ(f.txt1[14]->text(), "N/A");
    // The check-out date drives the nights, negative when before the check-in.
    f.dtpCheckOutDate->setDate(QDate(2024, 4, 1));
    f.dtpCheckOutDate_LostFocus();
    EXPECT_EQ(f.txt1[14]->text(), "2");
    f.dtpCheckOutDate->setDate(QDate(2024, 3, 28));
    f.dtpCheckOutDate_LostFocus();
    EXPECT_EQ(f.txt1[14]->text(), "-2");
    f.txtVisaNo->clear();
    f.txtVisaNo_LostFocus();
    EXPECT_EQ(f.txtVisaNo->text(), "N/A");
}

// Enter in an empty night count, answered on the screen's own message box
// (which takes the focus from the box as it comes up): the clerk stays in the
// night box, which stays empty, and the departure stays where it was.
TEST_F(RegistrationForm, EnterInAnEmptyNightCountKeepsTheBoxAndTheDepartureAsTheyWere)
{
    QMainWindow main;
    frmhotel2& f = newWalkInOnScreen(main);
    f.dtpCheckOutDate->setDate(QDate(2024, 4, 5));
    f.txt1[14]->setFocus();
    test::settle();
    QStringList answered;
    {
        test::EnterOnRealBoxes real(prompts);
        QTest::keyClick(f.txt1[14], Qt::Key_Return);
        QTest::qWait(200);
        answered = real.answered;
    }
    EXPECT_EQ(answered, QStringList{"Guest Must Have No. Of Night"});
    EXPECT_EQ(f.txt1[14]->text(), "");
    EXPECT_EQ(f.dtpCheckOutDate->date(), QDate(2024, 4, 5));
}

TEST_F(RegistrationForm, ChoiceFieldDefaultsAndLimits)
{
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    f.cboTitle_LostFocus();
    EXPECT_EQ(f.cboTitle->currentText(), "MR.");
    f.cboTitle->setEditText("mrs.");
    f.cboTitle_LostFocus();
    EXPECT_EQ(f.cboTitle->currentText(), "MRS.");
    prompts.clear();
    f.cboMF_LostFocus();
    EXPECT_EQ(prompts.texts(), QStringList({"This field can,t be empty ...!!!"}));
    EXPECT_EQ(f.cboMF->currentText(), "M");
    f.cboPerson_LostFocus();
    EXPECT_EQ(f.cboPerson->currentText(), "1");
    f.cboDrop_LostFocus();
    EXPECT_EQ(f.cboDrop->currentText(), "N/A");
    f.cboGrade->setEditText("");
    f.cboGrade_LostFocus();
    EXPECT_EQ(f.cboGrade->currentText(), "LOCAL");
    f.cboGuestInfo->setText("abc");
    f.cboGuestInfo_LostFocus();
    EXPECT_EQ(f.cboGuestInfo->text(), "ABC");

    // A typed company is upper-cased on Enter and changes no percentage.
    f.cboCompany->setEditText("acme ltd");
    f.cboCompany_KeyPress();
    EXPECT_EQ(f.cboCompany->currentText(), "ACME LTD");
    EXPECT_EQ(f.focusTarget(), f.cboRefrenceBy);
    EXPECT_EQ(f.txtService->text(), "10");
    prompts.clear();
    f.cboCompany->setEditText(QString(150, 'A'));
    f.cboCompany_LostFocus();
    EXPECT_TRUE(prompts.shown().isEmpty());
    f.cboCompany->setEditText(QString(151, 'A'));
    f.cboCompany_LostFocus();
    EXPECT_EQ(prompts.lastText(), "Company Name is too long.\nName not more than 150 Characters...");
    EXPECT_EQ(prompts.lastTitle(), "LENGTH");
    EXPECT_EQ(f.cboCompany->currentText().size(), 151);
    f.cboRefrenceBy->setEditText(QString(101, 'B'));
    f.cboRefrenceBy_LostFocus();
    EXPECT_EQ(prompts.lastText(), "Refrence Name is too long.\nName not more than 100 Characters...");

    // Nationality and guest type.
    f.Combo1->setEditText("");
    prompts.answer(ui::Answer::Cancel);
    f.Combo1_KeyPress();
    EXPECT_EQ(prompts.lastText(), "you should select the nationality of this GUEST");
    EXPECT_EQ(f.focusTarget(), f.cmdExit);
    f.Combo1->setEditText("british");
    f.Combo1_LostFocus();
    EXPECT_EQ(f.Combo1->currentText(), "BRITISH");
    f.Combo2->setEditText("n/a");
    f.Combo2_LostFocus();
    EXPECT_EQ(f.focusTarget(), f.Combo2);
    f.Combo2->setEditText("");
    f.Combo2_KeyPress();
    EXPECT_EQ(prompts.lastText(), "Please select the Type of Guest...!!!");
    f.Combo2->setCurrentText("WALK-IN");
    f.Combo2_KeyPress();
    EXPECT_EQ(f.focusTarget(), f.cmdSave);
}

TEST_F(RegistrationForm, GuestTypesWithoutRentTakeAFullDiscount)
{
    addRoom(101, "DELUXE", 43.75_tk, 3500);
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    f.txt1[15]->setText("101");
    f.Combo2->setCurrentText("HOUSE USE");
    f.Combo2_LostFocus();
    EXPECT_EQ(f.txt1[21]->text(), "100");
    EXPECT_EQ(f.txt1[22]->text(), "0");
    EXPECT_EQ(f.txt1[23]->text(), "3500");
    f.txt1[15]->setText("909");  // no such room
    f.Combo2_LostFocus();
    EXPECT_EQ(f.txt1[23]->text(), "0");
    // Another spelling matches no rule.
    f.txt1[21]->setText("5");
    f.Combo2->setEditText("folio");
    f.Combo2_LostFocus();
    EXPECT_EQ(f.txt1[21]->text(), "5");
}

TEST_F(RegistrationForm, ModeOfPaymentNeedsARoom)
{
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    f.Option1->setChecked(true);
    prompts.answer(ui::Answer::No);
    f.Option1_Click();
    EXPECT_EQ(prompts.lastText(), "Please Select a Room First.\r\nWould you like to see the Room List Now?");
    EXPECT_EQ(prompts.lastTitle(), "Select a Room Please");
    EXPECT_FALSE(f.Option1->isChecked());
    EXPECT_EQ(f.focusTarget(), f.txt1[15]);
}

TEST_F(RegistrationForm, RoomHintShowsOnceAndNotForALoadedStay)
{
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    EXPECT_FALSE(f.Label19->isVisibleTo(&f));
    f.txt1_GotFocus(15);
    EXPECT_TRUE(f.Label19->isVisibleTo(&f));
    f.Label19->hide();
    f.ABC = true;  // as after an edit left with New
    f.txt1_GotFocus(15);
    EXPECT_FALSE(f.Label19->isVisibleTo(&f));
}

// Enter in the frame's Discount box takes the discounted rack rent to the
// poisa once from its exact value: 149.985 less 33.33 % is 99.9949995,
// 99.99 (the millionth 99.995 gave 100.00). US$ 1.25 (99.99 / 80) rewrites
// the Taka box to 100, so the discount is 49.985, shown 49.99. Ok then makes
// the rent whole: 100, a discount of 149.985 - 99.99 = 49.995 (50.00, whole
// 50) and US$ 1.25.
TEST_F(RegistrationForm, TheDiscountKeyRoundsTheExactDiscountedRentOnce)
{
    addRoom(305, "DELUXE", 1.87_tk, 149.985_tk);
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    f.txt1[15]->setText("305");
    f.txtBtaka->setText("149.985");
    f.cmdRoomRantModify_Click();
    ASSERT_EQ(f.txtBanglaTaka->text(), "149.985");
    f.txtDiscount->setFocus();
    f.txtDiscount->clear();
    QTest::keyClicks(f.txtDiscount, "33.33");
    QTest::keyClick(f.txtDiscount, Qt::Key_Return);
    EXPECT_EQ(f.txtBanglaTaka->text(), "99.99");
    EXPECT_EQ(f.txtDollar->text(), "1.25");
    EXPECT_EQ(f.txtDiscount->text(), "33.33");
    EXPECT_EQ(frmhotel2::tag(f.txtDiscount), "49.99");
    EXPECT_EQ(f.focusTarget(), f.cmdOK);
    QTest::keyClick(f.cmdOK, Qt::Key_Space);
    EXPECT_EQ(f.txt1[22]->text(), "100");
    EXPECT_EQ(f.txt1[23]->text(), "50");
    EXPECT_EQ(f.txt1[21]->text(), "33.33");
    EXPECT_EQ(f.txtNewDollerRate->text(), "1.25");
    EXPECT_FALSE(f.FrameRoomRateModify->isVisibleTo(&f));
}

TEST_F(RegistrationForm, RateModifyOpensOnTheStayOrTheRoomsRackRents)
{
    addRoom(305, "DELUXE", 62.5_tk, 5000);
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    f.txt1[15]->setText("305");
    f.txtBtaka->setText("5000");
    f.txt1[21]->setText("7");
    f.cmdRoomRantModify_Click();
    EXPECT_TRUE(f.FrameRoomRateModify->isVisibleTo(&f));
    // At the form's top edge, 2640 twips (176 pixels) from its left.
    EXPECT_EQ(f.FrameRoomRateModify->pos(), QPoint(176, 0));
    EXPECT_EQ(f.FrameRoomRateModify->parentWidget(), &f);
    EXPECT_EQ(f.FrameRoomRateModify->parentWidget()->children().last(), f.FrameRoomRateModify);  // over the form
    EXPECT_EQ(f.txtDollar->text(), "62.5");
    EXPECT_EQ(f.txtBanglaTaka->text(), "5000");
    EXPECT_EQ(f.txtDiscount->text(), "7");
    EXPECT_EQ(frmhotel2::tag(f.txtDiscount), "0");
    EXPECT_EQ(f.focusTarget(), f.txtBanglaTaka);
    // Typing US$ rewrites the Taka box at once.
    f.txtDollar->setText("54.6");
    EXPECT_EQ(f.txtBanglaTaka->text(), "4368");
    // The clerk types the Taka and presses Ok.
    f.txtBanglaTaka->setText("4500");
    f.cmdOk_Click();
    EXPECT_EQ(f.txt1[22]->text(), "4500");
    EXPECT_EQ(f.txt1[23]->text(), "500");
    EXPECT_EQ(f.txt1[21]->text(), "10");
    EXPECT_EQ(f.txtNewDollerRate->text(), "56.25");
    EXPECT_FALSE(f.FrameRoomRateModify->isVisibleTo(&f));
    EXPECT_EQ(f.txtDollar->text(), "");
    EXPECT_EQ(f.txtBanglaTaka->text(), "");
    EXPECT_EQ(f.focusTarget(), f.cboGuestInfo);
    // Opening again shows the modified US$ rent.
    f.cmdRoomRantModify_Click();
    EXPECT_EQ(f.txtDollar->text(), "56.25");
    EXPECT_EQ(f.txtBanglaTaka->text(), "4500");
    // "Seg." on a tax-inclusive 1265 against a rack rent of 1500.
    f.txtBtaka->setText("1500");
    f.txtBanglaTaka->setText("1265");
    f.cmdSec_Click();
    EXPECT_EQ(f.txt1[22]->text(), "1000");
    // "Seg." without a rack rent does nothing.
    f.cmdRoomRantModify_Click();
    f.txtBtaka->clear();
    f.txtBanglaTaka->setText("999");
    f.cmdSec_Click();
    EXPECT_EQ(f.txt1[22]->text(), "1000");
    EXPECT_TRUE(f.FrameRoomRateModify->isVisibleTo(&f));
}

TEST_F(RegistrationForm, RoomChangeAndSharingHandOverTheStay)
{
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    f.cmdGuestInfo_Click();
    EXPECT_EQ(prompts.lastText(), "Please select a guest...!!!");
    EXPECT_EQ(prompts.lastTitle(), "Warning");
    EXPECT_EQ(prompts.shown().last().icon, ui::Icon::Information);

    QVariant handed;
    windows::registerWindow(QStringLiteral("frmRoomChange"), windows::PreparingFactory([&](const QVariant& h) { handed = h; }));
    f.txt1[15]->setText("305");
    f.txt1[29]->setText("202403300001");
    f.cmdchange->setEnabled(true);
    f.cmdchange_Click();  // outside edit mode: nothing logged
    EXPECT_EQ(handed.toMap().value("cboSingleOccupied").toString(), "305");
    EXPECT_FALSE(f.cmdchange->isEnabled());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDataEditSub"), 0);
    f.AddEdit = true;
    f.cmdchange_Click();
    f.cmdchange_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDataEditSub WHERE fldFieldName = 'Room Change' AND fldDataWas = '305'"), 1);
    windows::unregisterWindow(QStringLiteral("frmRoomChange"));
}

// ---------------------------------------------------------------- vacant-room list

class VacantRooms : public RegistrationFormTest {};

TEST_F(VacantRooms, OffersOnlyVacantUsableRooms)
{
    addRoom(101, "DELUXE", 62.5_tk, 5000);
    addRoom(102, "DELUXE", 62.5_tk, 5000, "Vacant Dust");
    addRoom(103, "DELUXE", 62.5_tk, 5000, "Out Of Order");
    addRoom(104, "DELUXE", 62.5_tk, 5000, "House Use");
    addRoom(105, "DELUXE", 62.5_tk, 5000, "Out Of Service");
    addRoom(106, "DELUXE", 62.5_tk, 5000, "Ok", 1);
    addRoom(300, "Folio", 0, 0);
    addRoom(107, "SUITE", 100, 8000, "OK");
    database().exec("INSERT INTO tblFolio VALUES(300, '0', '0', 0)");
    form<frmhotel2>().cmdNew_Click();
    frmrlist& l = form<frmrlist>();
    QStringList lines;
    for (int i = 0; i < l.List1->count(); ++i)
        lines << l.List1->item(i)->text();
    EXPECT_EQ(lines, QStringList({"101    62.5       DELUXE", "107    100       SUITE"}));
    EXPECT_EQ(l.TextDetails->toPlainText(), "(The room is vacant)");
}

// By keys: Enter in the room box opens the list on its first room; Down
// shows the next room's coming booking; Enter on a room booked for the stay
// warns and keeps the list open, Enter on a free one takes it, closes the
// list and goes on to the persons; Esc closes the list and takes nothing.
TEST_F(VacantRooms, EnterInTheRoomBoxOpensTheListAndEnterTakesTheHighlightedRoom)
{
    addRoom(101, "DELUXE", 62.5_tk, 5000);
    addRoom(102, "DELUXE", 62.5_tk, 5000);
    addRoom(103, "SUITE", 100, 8000);
    addReservation(40, 1, 102, QDate(2024, 3, 31), QDate(2024, 4, 1));
    QMainWindow main;
    frmhotel2& f = newWalkInOnScreen(main);
    f.dtpCheckOutDate->setDate(QDate(2024, 4, 2));
    auto openList = [&] {
        f.txt1[15]->setFocus();
        QTest::keyClick(f.txt1[15], Qt::Key_Return);
        test::settle();
        return static_cast<frmrlist*>(forms::findInstance(typeid(frmrlist)));
    };
    frmrlist* l = openList();
    ASSERT_TRUE(l && l->isVisible());
    EXPECT_EQ(l->List1->currentRow(), 0);
    EXPECT_EQ(l->TextDetails->toPlainText(), "(The room is vacant)");
    QTest::keyClick(l->List1, Qt::Key_Down);
    EXPECT_EQ(l->TextDetails->toPlainText(), "From Reservation \n(31-Mar To 01-Apr) MR. FIRST1 LAST1\n");
    QTest::keyClick(l->List1, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(prompts.texts(), QStringList({"The room # 102 is booked for the date, please select another room...!!!"}));
    EXPECT_EQ(forms::findInstance(typeid(frmrlist)), l);
    EXPECT_EQ(f.txt1[15]->text(), "");
    QTest::keyClick(l->List1, Qt::Key_Down);
    QTest::keyClick(l->List1, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(forms::findInstance(typeid(frmrlist)), nullptr);
    EXPECT_EQ(f.txt1[15]->text(), "103");
    EXPECT_EQ(f.txt1[19]->text(), "100");
    EXPECT_EQ(f.txtBtaka->text(), "8000");
    EXPECT_TRUE(f.cboPerson->hasFocus());

    f.txt1[15]->clear();
    l = openList();
    ASSERT_TRUE(l);
    QTest::keyClick(l->List1, Qt::Key_Escape);
    test::settle();
    EXPECT_EQ(forms::findInstance(typeid(frmrlist)), nullptr);
    EXPECT_EQ(f.txt1[15]->text(), "");
}

TEST_F(VacantRooms, ARoomReservedDuringTheStayIsRefused)
{
    addRoom(305);
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    f.dtpCheckInDate->setDate(QDate(2024, 3, 30));
    f.dtpCheckOutDate->setDate(QDate(2024, 4, 2));
    struct Case {
        const char* name;
        QDate arrival;
        int nights;
        const char* condition;
        int ar;
        const char* room;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"ArrivesDuringTheStay", QDate(2024, 3, 31), 2, "Y", 0, "0", true},
        {"ArrivesOnTheCheckOutDay", QDate(2024, 4, 2), 2, "Y", 0, "0", false},
        {"Cancelled", QDate(2024, 3, 31), 2, "N", 0, "0", false},
        {"AlreadyArrived", QDate(2024, 3, 31), 2, "Y", 1, "0", false},
        {"AFolioBooking", QDate(2024, 3, 31), 2, "Y", 0, "FOLIO", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database().exec("DELETE FROM reseSub");
        addReservation(40, 1, 305, c.arrival, c.arrival.addDays(c.nights));
        database().exec("UPDATE reseSub SET fldCondition = ?, ar = ?, room = ?", {c.condition, c.ar, c.room});
        f.txt1[15]->clear();
        frmrlist& l = form<frmrlist>();
        l.List1->setCurrentRow(0);
        l.List1_Click();
        prompts.clear();
        l.cmdOk_Click();
        if (c.refused) {
            EXPECT_EQ(prompts.lastText(), "The room # 305 is booked for the date, please select another room...!!!");
            EXPECT_EQ(prompts.lastTitle(), "Warning");
            EXPECT_EQ(prompts.shown().last().icon, ui::Icon::Information);
            EXPECT_EQ(prompts.shown().last().buttons, ui::Buttons::Ok);
            EXPECT_EQ(f.txt1[15]->text(), "");
        } else {
            EXPECT_TRUE(prompts.shown().isEmpty());
            EXPECT_EQ(f.txt1[15]->text(), "305");
        }
    }
}

TEST_F(VacantRooms, TakingARoomFillsTheRentsAndKeepsATypedOfferRate)
{
    addRoom(305, "DELUXE", 62.5_tk, 5000);
    addRoom(400, "FOLIO", 0, 0);
    addReservation(40, 1, 305, QDate(2024, 4, 10), QDate(2024, 4, 12));
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    f.txt1[22]->setText("4200");
    frmrlist& l = form<frmrlist>();
    l.List1->setCurrentRow(0);
    l.List1_Click();
    EXPECT_EQ(l.TextDetails->toPlainText(), "From Reservation \n(10-Apr To 12-Apr) MR. FIRST1 LAST1\n");
    l.cmdOk_Click();
    EXPECT_EQ(f.txt1[15]->text(), "305");
    EXPECT_EQ(f.txt1[19]->text(), "62.5");
    EXPECT_EQ(f.txt1[20]->text(), "DELUXE");
    EXPECT_EQ(f.txtBtaka->text(), "5000");
    EXPECT_EQ(f.txt1[22]->text(), "4200");
    EXPECT_EQ(f.txt1[23]->text(), "800");
    EXPECT_EQ(f.Combo2->currentText(), "");  // the list sets a type for a folio number only
    // The room cannot be changed from the list once one is taken.
    frmrlist& again = form<frmrlist>();
    again.List1->setCurrentRow(1);
    again.cmdOk_Click();
    EXPECT_EQ(prompts.lastText(), "You can not change the room from here...!!!");
    EXPECT_EQ(prompts.lastTitle(), "Warning");
    EXPECT_EQ(prompts.shown().last().icon, ui::Icon::Information);
    EXPECT_EQ(f.txt1[15]->text(), "305");
    // A folio number is a group room.
    f.cmdNew_Click();
    frmrlist& third = form<frmrlist>();
    third.List1->setCurrentRow(1);
    third.cmdOk_Click();
    EXPECT_EQ(f.txt1[15]->text(), "400");
    EXPECT_EQ(f.Combo2->currentText(), "GROUP ROOM");
}

// The booked test gathers the reserved nights of every room in one statement,
// so taking a room costs the same whether five or forty rooms are reserved.
TEST_F(VacantRooms, TakingARoomCostsTheSameStatementsWhateverTheReservations)
{
    frmhotel2& f = form<frmhotel2>();
    auto statementsToTake = [&](int freeRoom) {
        f.cmdNew_Click();
        f.dtpCheckInDate->setDate(QDate(2024, 3, 30));
        f.dtpCheckOutDate->setDate(QDate(2024, 4, 4));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the list is loaded afresh
        frmrlist& l = form<frmrlist>();
        for (int i = 0; i < l.List1->count(); ++i)
            if (frmrlist::roomOfLine(l.List1->item(i)->text()) == freeRoom)
                l.List1->setCurrentRow(i);
        database().resetStatementCount();
        l.cmdOk_Click();
        const qint64 n = database().statementCount();
        EXPECT_EQ(f.txt1[15]->text(), QString::number(freeRoom));
        return n;
    };
    // Five reserved rooms, each for three nights of the stay, and a free one.
    for (int r = 101; r <= 105; ++r) {
        addRoom(r);
        addReservation(r, 1, r, QDate(2024, 3, 31), QDate(2024, 4, 3));
    }
    addRoom(100);
    const qint64 five = statementsToTake(100);
    // Forty.
    for (int r = 106; r <= 140; ++r) {
        addRoom(r);
        addReservation(r, 1, r, QDate(2024, 3, 31), QDate(2024, 4, 3));
    }
    addRoom(199);
    const qint64 forty = statementsToTake(199);
    EXPECT_EQ(five, forty);
    EXPECT_LE(forty, 8);
    // The nights are there for the booked test all the same.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlPesk WHERE fldWorkstation = ?", {database().workstation()}),
              40 * 3);
    f.cmdNew_Click();
    f.dtpCheckInDate->setDate(QDate(2024, 3, 30));
    f.dtpCheckOutDate->setDate(QDate(2024, 4, 4));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmrlist& l = form<frmrlist>();
    for (int i = 0; i < l.List1->count(); ++i)
        if (frmrlist::roomOfLine(l.List1->item(i)->text()) == 120)
            l.List1->setCurrentRow(i);
    prompts.clear();
    l.cmdOk_Click();
    EXPECT_EQ(prompts.lastText(), "The room # 120 is booked for the date, please select another room...!!!");
}

// An entry of the room master that is no bedroom (Extra) comes with zero
// rates and type "0", and leaves the room type's tag alone; a bedroom brings
// its Passport_No on that tag. A booking of the room that should have
// arrived before today (still not arrived) does not refuse it, and a
// double-click takes the room as Ok does.
TEST_F(VacantRooms, AnExtraEntryComesWithoutRatesAndABookingDueBeforeTodayDoesNotRefuse)
{
    addRoom(305, "DELUXE", 62.5_tk, 5000);
    addRoom(306, "DELUXE", 62.5_tk, 5000);
    database().exec("UPDATE rlist SET extra = 1, Passport_No = 'X-9' WHERE Room_No = 305");
    database().exec("UPDATE rlist SET extra = 0, Passport_No = 'P-7' WHERE Room_No = 306");
    // Due on 03/29, the day before the business date, and still not arrived.
    addReservation(40, 1, 306, QDate(2024, 3, 29), QDate(2024, 4, 1));
    frmhotel2& f = form<frmhotel2>();
    struct Case {
        int room;
        const char *rack, *type, *taka, *offer, *discount, *dollar, *tag;
    } cases[] = {
        {305, "0", "0", "0", "0", "0", "0", "kept"},
        {306, "62.5", "DELUXE", "5000", "5000", "0", "7.5", "P-7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        f.cmdNew_Click();
        f.dtpCheckInDate->setDate(QDate(2024, 3, 30));
        f.dtpCheckOutDate->setDate(QDate(2024, 4, 2));
        f.txtNewDollerRate->setText("7.5");
        frmhotel2::setTag(f.txt1[20], "kept");
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmrlist& l = form<frmrlist>();
        int row = -1;
        for (int i = 0; i < l.List1->count(); ++i)
            if (frmrlist::roomOfLine(l.List1->item(i)->text()) == c.room)
                row = i;
        ASSERT_GE(row, 0);
        l.List1->setCurrentRow(row);
        prompts.clear();
        emit l.List1->itemDoubleClicked(l.List1->item(row));
        test::settle();
        EXPECT_TRUE(prompts.shown().isEmpty());
        EXPECT_EQ(f.txt1[15]->text(), QString::number(c.room));
        EXPECT_EQ(f.txt1[19]->text(), c.rack);
        EXPECT_EQ(f.txt1[20]->text(), c.type);
        EXPECT_EQ(f.txtBtaka->text(), c.taka);
        EXPECT_EQ(f.txt1[22]->text(), c.offer);
        EXPECT_EQ(f.txt1[23]->text(), c.discount);
        EXPECT_EQ(f.txtNewDollerRate->text(), c.dollar);
        EXPECT_EQ(frmhotel2::tag(f.txt1[20]), c.tag);
    }
}

TEST_F(VacantRooms, EachWorkstationsBookedNightsAreItsOwn)
{
    addRoom(305);
    auto other = connectAgain();
    other->setWorkstation("desk-2");
    WorkTable(*other, "tblRoomControlPesk").insert({"roomtype", "Date", "roomno"}, {"DELUXE", QDate(2024, 3, 31), 305});
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    f.dtpCheckInDate->setDate(QDate(2024, 3, 30));
    f.dtpCheckOutDate->setDate(QDate(2024, 4, 2));
    frmrlist& l = form<frmrlist>();
    l.List1->setCurrentRow(0);
    l.cmdOk_Click();
    // The other desk's row neither refuses this room nor is erased.
    EXPECT_EQ(f.txt1[15]->text(), "305");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlPesk WHERE fldWorkstation = 'desk-2'"), 1);
}

// ---------------------------------------------------------------- mode of payments

class ModeOfPayments : public RegistrationFormTest {};

TEST_F(ModeOfPayments, RoutesTheListedGroupsOfTheRoom)
{
    addRoom(305);
    database().exec("UPDATE Cto1 SET cto = 1 WHERE ROOMNO = 305 AND SERNAME IN ('Boating', 'FOOD')");
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    f.txt1[15]->setText("305");
    f.Option1->setChecked(true);
    answerModeOfPayment(true);
    f.Option1_Click();
    EXPECT_TRUE(f.Option1->isChecked());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cto1 WHERE ROOMNO = 305 AND cto = 1"), 2);  // ROOM, and Boating untouched
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cto1 WHERE ROOMNO = 305 AND SERNAME = 'BEV' AND cto = 0"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cto1 WHERE ROOMNO = 305 AND SERNAME = 'ROOM' AND cto = 1"), 1);
    // Company then Guest Bill: everything to the guest.
    prompts.onDialog([](QDialog& d) {
        auto& s = dynamic_cast<frmhService&>(d);
        s.Option1_Click();
        s.Option2_Click();
        s.Command1_Click();
        return int(QDialog::Accepted);
    });
    f.Option1_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cto1 WHERE ROOMNO = 305 AND cto = 1"), 1);  // Boating only
}

TEST_F(ModeOfPayments, AMissingRoutingRowChangesNoFlag)
{
    addRoom(305);
    database().exec("DELETE FROM Cto1 WHERE ROOMNO = 305 AND SERNAME = 'Lake'");
    database().exec("UPDATE Cto1 SET cto = 1 WHERE ROOMNO = 305 AND SERNAME = 'FOOD'");
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    f.txt1[15]->setText("305");
    f.Option1->setChecked(true);
    answerModeOfPayment(false);
    f.Option1_Click();
    EXPECT_TRUE(prompts.lastText().startsWith("3021\n"));
    EXPECT_EQ(prompts.lastTitle(), "Attention Please..");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cto1 WHERE ROOMNO = 305 AND SERNAME = 'FOOD' AND cto = 1"), 1);
}

TEST_F(ModeOfPayments, WithoutARoomNothingIsWritten)
{
    // Routing rows of two rooms, one of them numbered 0, some on the company bill.
    addRoom(305);
    hotel::rooms::addRoutingRows(database(), 0);
    database().exec("UPDATE Cto1 SET cto = 1 WHERE SERNAME IN ('ROOM', 'FOOD', 'Boating')");
    auto routing = [this] {
        QStringList rows;
        const RecordSet rs = database().query("SELECT ROOMNO, SERNAME, cto FROM Cto1 ORDER BY ROOMNO, SERNAME");
        for (const QVariantList& r : rs.rows())
            rows << QStringLiteral("%1 %2 %3").arg(variantText(r[0]), variantText(r[1]), variantText(r[2]));
        return rows;
    };
    const QStringList before = routing();
    ASSERT_EQ(before.size(), 2 * 29);
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    // The registration's room is read whole: "305abc" is no room, not room 305.
    for (const char* typed : {"ABC", "305abc", "12abc", "1e18", "NaN", "inf", "-5", "3,0,5", "305.5", "40000"}) {
        SCOPED_TRACE(typed);
        f.txt1[15]->setText(typed);
        frmhService s;
        s.Form_Load();
        EXPECT_EQ(s.txtRoomNo->text(), "0");
        for (bool company : {true, false}) {
            SCOPED_TRACE(company);
            company ? s.Option1_Click() : s.Option2_Click();
            prompts.clear();
            s.Command1_Click();
            EXPECT_EQ(prompts.texts(), QStringList{"You can not Register without ( ROOM # ) ...!!!"});
            EXPECT_EQ(routing(), before);
        }
        s.cmdcancle_Click();
        EXPECT_FALSE(f.Option1->isChecked());
    }
}

// Closed by its title bar, from the option or from the save's check, the
// dialog cancels: "Mode of Payments" is left cleared and no routing written.
TEST_F(ModeOfPayments, ClosingTheDialogByItsTitleBarIsACancel)
{
    addRoom(305);
    database().exec("UPDATE Cto1 SET cto = 1 WHERE ROOMNO = 305 AND SERNAME = 'ROOM'");
    const auto routed = [this] { return count("SELECT COUNT(*) FROM Cto1 WHERE ROOMNO = 305 AND cto = 1"); };
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    f.txt1[15]->setText("305");
    for (bool modal : {true, false}) {
        SCOPED_TRACE(modal ? "modal" : "modeless");
        f.Option1->setChecked(true);  // the clerk's click on the option
        if (modal) {
            prompts.onDialog([](QDialog& d) {
                auto& s = dynamic_cast<frmhService&>(d);
                s.Option2_Click();  // "Guest Bill" chosen, then the window closed
                d.show();
                d.close();
                return d.result();
            });
            f.Option1_Click();
        } else {
            ASSERT_TRUE(windows::open(QStringLiteral("frmhService"), QStringLiteral("modeless")));
            QPointer<frmhService> s = frmhService::instance();
            ASSERT_FALSE(s.isNull());
            s->Option2_Click();
            s->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(s.isNull());
        }
        EXPECT_FALSE(f.Option1->isChecked());
        EXPECT_EQ(routed(), 1);
    }
}

// The registration form closed while the dialog waits: Cancel and the title
// bar close the dialog and load no registration form again.
TEST_F(ModeOfPayments, CancelledAfterTheRegistrationClosedLoadsNoRegistrationForm)
{
    addRoom(305);
    for (bool byCancel : {true, false}) {
        SCOPED_TRACE(byCancel ? "Cancel" : "title bar");
        frmhotel2& f = form<frmhotel2>();
        f.cmdNew_Click();
        f.txt1[15]->setText("305");
        ASSERT_TRUE(windows::open(QStringLiteral("frmhService"), QStringLiteral("modeless")));
        QPointer<frmhService> s = frmhService::instance();
        ASSERT_FALSE(s.isNull());
        forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(forms::findInstance(typeid(frmhotel2)), nullptr);
        if (byCancel)
            s->cmdcancle_Click();
        else
            s->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(forms::findInstance(typeid(frmhotel2)), nullptr);
        if (s)
            delete s.data();
    }
}

// The dialog shown without blocking, as the registration's save check opens
// it, worked by the keys: Enter on "Company Bill" writes nothing (only Enter
// on "Guest Bill", chosen by the arrow, moves on, to Ok), the mouse picks
// "Company Bill" and Enter on the focused Ok routes the room; Esc in the
// list cancels.
TEST_F(ModeOfPayments, TheKeysWriteTheRoutingOnlyThroughOk)
{
    addRoom(305);
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    f.txt1[15]->setText("305");
    const auto company = [this] { return count("SELECT COUNT(*) FROM Cto1 WHERE ROOMNO = 305 AND cto = 1"); };
    ASSERT_EQ(company(), 0);
    ASSERT_TRUE(windows::open(QStringLiteral("frmhService"), QStringLiteral("modeless")));
    frmhService* s = frmhService::instance();
    ASSERT_NE(s, nullptr);
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    QTest::mouseClick(s->Option1, Qt::LeftButton, {}, QPoint(s->Option1->height() / 2, s->Option1->height() / 2));
    ASSERT_TRUE(s->Option1->isChecked());
    EXPECT_EQ(s->List1->item(0)->checkState(), Qt::Checked);
    s->Option1->setFocus();
    QTest::keyClick(s->Option1, Qt::Key_Return);
    EXPECT_EQ(company(), 0);
    EXPECT_EQ(frmhService::instance(), s);
    // "Guest Bill" chosen by the keys the clerk has: the arrow from the option chosen.
    QTest::keyClick(s->Option1, Qt::Key_Down);
    ASSERT_TRUE(s->Option2->isChecked());
    ASSERT_TRUE(s->Option2->hasFocus());
    QTest::keyClick(s->Option2, Qt::Key_Return);
    EXPECT_TRUE(s->Command1->hasFocus());
    EXPECT_EQ(company(), 0);
    QTest::mouseClick(s->Option1, Qt::LeftButton, {}, QPoint(s->Option1->height() / 2, s->Option1->height() / 2));
    s->Command1->setFocus();
    QTest::keyClick(s->Command1, Qt::Key_Return);
    EXPECT_EQ(company(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cto1 WHERE ROOMNO = 305 AND SERNAME = 'ROOM' AND cto = 1"), 1);
    EXPECT_TRUE(f.Option1->isChecked());
    EXPECT_TRUE(prompts.shown().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(frmhService::instance(), nullptr);

    ASSERT_TRUE(windows::open(QStringLiteral("frmhService"), QStringLiteral("modeless")));
    s = frmhService::instance();
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    QTest::keyClick(s->List1, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmhService::instance(), nullptr);
    EXPECT_FALSE(f.Option1->isChecked());
    EXPECT_EQ(company(), 1);
}

// ---------------------------------------------------------------- room nights and chart marks

class StayMarks : public RegistrationFormTest {};

TEST_F(StayMarks, NightsAreReplacedAndMarksCrossTheMonthEnd)
{
    Database& d = database();
    writeRoomNights(d, "202501300001", "DELUXE", QDate(2025, 1, 30), QDate(2025, 2, 2));
    writeRoomNights(d, "202501300001", "SUITE", QDate(2025, 1, 30), QDate(2025, 2, 2));
    writeRoomNights(d, "202501300002", "SUITE", QDate(2025, 1, 30), QDate(2025, 1, 31));
    writeRoomNights(d, "202501300003", "SUITE", QDate(2025, 1, 30), QDate(2025, 1, 30));  // no night
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN"), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo = '202501300002'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE roomtype = 'SUITE' AND roomno = 1"), 4);

    d.exec("INSERT INTO tblRaseControl(fldMonth, fldYear, fldRoomType, fldRoom, fld29) VALUES(1, 2025, 'DELUXE', 305, 'R12')");
    writeChartMarks(d, "202501300001", 305, "DELUXE", QDate(2025, 1, 30), 3);
    RecordSet jan = d.query("SELECT fld29, fld30, fld31 FROM tblRaseControl WHERE fldRoom = 305 AND fldMonth = 1");
    EXPECT_EQ(jan.text(0), "R12");
    EXPECT_EQ(jan.text(1), "G202501300001");
    EXPECT_EQ(jan.text(2), "G202501300001");
    RecordSet feb = d.query("SELECT fldRoomType, fld1, fld2 FROM tblRaseControl WHERE fldRoom = 305 AND fldMonth = 2");
    ASSERT_EQ(feb.rowCount(), 1);
    EXPECT_EQ(feb.text(0), "DELUXE");
    EXPECT_EQ(feb.text(1), "G202501300001");
    EXPECT_TRUE(feb.isNull(2));
    writeChartMarks(d, "202501300009", 306, "DELUXE", QDate(2025, 1, 30), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRaseControl WHERE fldRoom = 306"), 0);
}

TEST_F(StayMarks, ClearingEmptiesOnlyTheStaysOwnMarks)
{
    Database& d = database();
    writeChartMarks(d, "202501300001", 305, "DELUXE", QDate(2025, 1, 30), 3);
    // A reservation and another stay wrote over two of the nights.
    d.exec("UPDATE tblRaseControl SET fld31 = 'R12' WHERE fldRoom = 305 AND fldMonth = 1");
    d.exec("UPDATE tblRaseControl SET fld1 = 'G202501310005' WHERE fldRoom = 305 AND fldMonth = 2");
    writeChartMarks(d, "202501300001", 305, "DELUXE", QDate(2025, 1, 29), 1);
    clearChartMarks(d, "202501300001", 305, QDate(2025, 1, 29), 4);
    RecordSet jan = d.query("SELECT fld29, fld30, fld31 FROM tblRaseControl WHERE fldRoom = 305 AND fldMonth = 1");
    EXPECT_EQ(jan.text(0), "");
    EXPECT_EQ(jan.text(1), "");
    EXPECT_EQ(jan.text(2), "R12");
    EXPECT_EQ(d.scalar("SELECT fld1 FROM tblRaseControl WHERE fldRoom = 305 AND fldMonth = 2").toString(), "G202501310005");
}

TEST_F(StayMarks, RoomControlMovesTheMarksOfTheStayOnTheForm)
{
    Database& d = database();
    writeChartMarks(d, "202501300001", 305, "DELUXE", QDate(2025, 1, 30), 3);
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    f.txt1[29]->setText("202501300001");
    f.RoomNoCH = 305;
    f.ResCtrlNight = 3;
    f.DTPickerArrival->setDate(QDate(2025, 1, 30));
    f.txtNoOfNight->setText("3");
    f.txt1[15]->setText("306");
    f.txt1[20]->setText("SUITE");
    f.prcRoomControl();
    EXPECT_EQ(d.scalar("SELECT fld30 FROM tblRaseControl WHERE fldRoom = 305 AND fldMonth = 1").toString(), "");
    EXPECT_EQ(d.scalar("SELECT fld30 FROM tblRaseControl WHERE fldRoom = 306 AND fldMonth = 1").toString(), "G202501300001");
    EXPECT_EQ(d.scalar("SELECT fldRoomType FROM tblRaseControl WHERE fldRoom = 306 AND fldMonth = 2").toString(), "SUITE");
    // With no room on the form nothing is cleared.
    f.txt1[15]->setText("0");
    f.RoomNoCH = 306;
    f.prcRoomControl();
    EXPECT_EQ(d.scalar("SELECT fld30 FROM tblRaseControl WHERE fldRoom = 306 AND fldMonth = 1").toString(), "G202501300001");
}

// The old marks are cleared over the nights the stay had when it was loaded,
// the new ones written over the nights now on the form; the form then holds
// the new count, so the next move clears what this one wrote.
TEST_F(StayMarks, RoomControlClearsTheOldNightsAndWritesTheNewOnes)
{
    Database& d = database();
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    f.txt1[29]->setText("202501300001");
    f.txt1[15]->setText("305");
    f.txt1[20]->setText("DELUXE");
    f.RoomNoCH = 305;
    f.DTPickerArrival->setDate(QDate(2025, 1, 30));
    const auto cells = [&] {
        const auto cell = [&](const char* day, int month) {
            return d.scalar(QStringLiteral("SELECT %1 FROM tblRaseControl WHERE fldRoom = 305 AND fldMonth = ?")
                                .arg(QLatin1String(day)),
                            {month})
                .toString();
        };
        return cell("fld30", 1) + "|" + cell("fld31", 1) + "|" + cell("fld1", 2);
    };
    writeChartMarks(d, "202501300001", 305, "DELUXE", QDate(2025, 1, 30), 3);
    const QString g = "G202501300001";
    const struct {
        const char* nights;  // txtNoOfNight
        int nightsAfter;     // ResCtrlNight afterwards
        QString cells;       // fld30 | fld31 of January, fld1 of February
    } moves[] = {{"1", 1, g + "||"},          // three nights cleared, one written
                 {"3", 3, g + "|" + g + "|" + g},  // one cleared, three written
                 {"0", 0, "||"},               // three cleared, none written
                 {"2", 2, g + "|" + g + "|"}};     // none cleared (0 nights), two written
    f.ResCtrlNight = 3;
    for (const auto& m : moves) {
        SCOPED_TRACE(m.nights);
        f.txtNoOfNight->setText(m.nights);
        f.prcRoomControl();
        EXPECT_EQ(cells(), m.cells);
        EXPECT_EQ(f.ResCtrlNight, m.nightsAfter);
    }
}

// The rate frame reads its boxes whole: "4,500" typed into Taka is 4500 (not
// 4, a 99.92 % discount), and a text that is no amount is refused naming the
// box, the stay's rent untouched, the focus on the box. Check In then stores
// the Taka the frame took.
TEST_F(RegistrationForm, RateFrameReadsItsBoxesWholeOrRefusesThem)
{
    addRoom(305, "DELUXE", 62.5_tk, 5000);
    struct Case {
        const char* taka;
        const char* discount;
        const char* usd;
        bool seg;
        const char* refusal;  // nullptr: taken
        const char* stayTaka;
    } cases[] = {
        {"4,500", nullptr, nullptr, false, nullptr, "4500"},
        {"11,385", nullptr, nullptr, true, nullptr, "9000"},  // 11385 / 1.265 against a rack of 12650
        {"45OO", nullptr, nullptr, false, "Taka must be a number from 0 to 999999999999.99 ...!!!", "5000"},
        {"4500abc", nullptr, nullptr, true, "Taka must be a number from 0 to 999999999999.99 ...!!!", "5000"},
        // Past what an amount is typed up to: refused in the frame, the stay
        // keeps its rent (the save's own check of the Offer Rate stays behind it).
        {"999999999999999999", nullptr, nullptr, false, "Taka must be a number from 0 to 999999999999.99 ...!!!", "5000"},
        {"4500", "1O", nullptr, false, "Discount must be a number from 0 to 100, with at most 2 decimals ...!!!", "5000"},
        // A discount above the whole rent is refused, naming the box, not passed over.
        {"4500", "150", nullptr, false, "Discount must be a number from 0 to 100, with at most 2 decimals ...!!!", "5000"},
        {"4500", "100.5", nullptr, true, "Discount must be a number from 0 to 100, with at most 2 decimals ...!!!", "5000"},
        {"4500", nullptr, "56,25", false, "Dollar ($) must be a number from 0 to 999999999999.99 ...!!!", "5000"},
        // The discount to the hundredth, as the stay's Discount % takes it.
        {"4500", "12.345", nullptr, false, "Discount must be a number from 0 to 100, with at most 2 decimals ...!!!", "5000"},
        // A discount the frame works out (667 of 5000 is 13.34 %) is one the
        // stay's Discount % takes, so the check-in never refuses it.
        {"4,333", nullptr, nullptr, false, nullptr, "4333"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taka);
        frmhotel2& f = form<frmhotel2>();
        f.cmdNew_Click();
        f.txt1[15]->setText("305");
        f.txtBtaka->setText(c.seg ? "12650" : "5000");
        f.txt1[22]->setText("5000");
        f.cmdRoomRantModify_Click();
        if (c.usd)
            f.txtDollar->setText(c.usd);
        f.txtBanglaTaka->setText(c.taka);
        if (c.discount)
            f.txtDiscount->setText(c.discount);
        prompts.clear();
        c.seg ? f.cmdSec_Click() : f.cmdOk_Click();
        EXPECT_EQ(f.txt1[22]->text(), c.stayTaka);
        if (c.refusal) {
            EXPECT_EQ(prompts.texts(), QStringList{c.refusal});
            EXPECT_TRUE(f.FrameRoomRateModify->isVisibleTo(&f));
        } else {
            EXPECT_EQ(prompts.texts(), QStringList());
            EXPECT_TRUE(entry::typedPeek(f.txt1[21])) << f.txt1[21]->text().toStdString();
        }
        f.FrameRoomRateModify->hide();
    }
    // A US$ "1,000" at 80 Taka is 80,000 Taka, not 80.
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    f.txt1[15]->setText("305");
    f.txtBtaka->setText("5000");
    f.cmdRoomRantModify_Click();
    f.txtDollar->setText("1,000");
    EXPECT_EQ(f.txtBanglaTaka->text(), "80000");
    // A text on its way to a number changes nothing.
    f.txtDollar->setText("1,0");
    EXPECT_EQ(f.txtBanglaTaka->text(), "80000");
}

TEST_F(RegistrationForm, TheFormsCaptions)
{
    const QStringList wrong = hotel::test::wrongCaptions(form<frmhotel2>(), {
        {"", "Registration Form"},
        {"=", "Male/ Female"},
        {"=", "Status"},
        {"=", "PAX"},
        {"=", "Drop, Time, Flt"},
        {"=", "Mobile No."},
        {"=", "E-mail"},
        {"=", "Company Name"},
        {"=", "Business Source"},
        {"=", "Company"},
        {"=", "Reg. Card"},
        {"chkNoPost", "No Post"},
        {"chkTravelAgency", "Travel Agency"},
        {"Option1", "Mode of Payments"},
        {"Option2", "Registration List"},
        {"cmdNew", "&New"},
        {"cmdCancel", "&Cancel"},
        {"cmdExit", "&Close"},
        {"cmdEdit", "Searc&h"},
        {"cmdReservation", "&Reservation"},
        {"cmdNoShow", "&No Show"},
        {"cmdchange", "RM. &Change"},
        {"cmdGuestInfo", "Sharing"},
        {"cmdRoomRantModify", "Rate Modify"},
        {"cmdSave", "&Check In"},
        {"cmdUpdate", "&Update"},
        {"cmdRegistration", "Reg. Report"},
        {"cmdCheckInCancle", "-C-X-L-D-"},
        // the rate-modify panel: its caption 55 blanks and then its name
        {"FrameRoomRateModify", "                                                       Room Rant Modify"},
        {"=", "Dollar ($)"},
        {"=", "Taka"},
        {"=", "Discount"},
        {"=", "Service"},
        {"=", "VAT"},
        {"cmdOK", "Ok"},
        {"cmdSec", "Seg."},
    });
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}

TEST_F(RegistrationForm, TheVacantRoomListsCaptions)
{
    hotel::test::expectCaptions(&form<frmrlist>(), {
        {"", "List of Vacent Room"},
        {"", "&Ok"},
        {"", "&Close"},
    });
}

TEST_F(RegistrationForm, TheInHouseRegistrationListsCaptions)
{
    frmreglist l;
    hotel::test::expectCaptions(&l, {
        {"", "Registration List"},
        {"", "..."},
        {"", "&Ok"},
        {"", "&Close"},
    });
}

TEST_F(RegistrationForm, TheModeOfPaymentsDialogsCaptions)
{
    frmhService s;
    hotel::test::expectCaptions(&s, {
        {"", "Service"},
        {"", "Confirmation On Service Screen"},
        {"", "Room No."},
        {"", "Company Bill"},
        {"", "Guest Bill"},
        {"", "Acc. Company"},
        {"", "Acc. Personal"},
        {"", "&Ok"},
        {"", "&Cancel"},
    });
}

TEST_F(RegistrationForm, TheGroupSheetsCaptions)
{
    hotel::test::expectCaptions(&form<frmgrouproom>(), {
        {"", "Group Room..."},
        {"", "Group Check-In"},
        {"", "Master Folio:"},
        {"", "Room Rate:"},
        {"", "Set Room Rent"},
        {"", "Transfer To Master Room Rent"},
        {"", "Folio #"},
        {"", "&Ok"},
        {"", "&Close"},
    });
    frmgrouproomRes& res = form<frmgrouproomRes>();
    hotel::test::expectCaptions(&res, {
        {"", "Group Room...(From Reservation)"},
        {"", "Group Check-In"},
        {"", "Master Folio:"},
        {"", "Set Room Rent"},
        {"", "Transfer To Master Room Rent"},
        {"", "&Ok"},
        {"", "&Close"},
    });
    // The master room's rent is carried, not shown; the group rent only while ticked.
    EXPECT_TRUE(res.txtMasterRRate->isHidden());
    EXPECT_TRUE(res.txtGroupRate->isHidden());
    EXPECT_TRUE(res.chkTransMaster->isChecked());
    EXPECT_FALSE(res.Check1->isChecked());
}

// A form left open while another desk closes the day: the next New shows
// and registers the new day, not the one the form was loaded on.
TEST_F(RegistrationForm, ANewRegistrationAfterADayCloseTakesTheNewDay)
{
    addRoom(101);
    frmhotel2& f = form<frmhotel2>();
    EXPECT_EQ(f.Label3->text(), "03/30/2024");
    setBusinessDate(QDate(2024, 3, 31));
    G().BusinessDate = QDate(2024, 3, 31);  // as the main window's timer reads it
    walkIn(101);
    EXPECT_EQ(f.Label3->text(), "03/31/2024");
    EXPECT_EQ(f.txt1[26]->text(), "03/31/2024");
    EXPECT_EQ(f.dtpCheckInDate->date(), QDate(2024, 3, 31));
    EXPECT_EQ(f.txt1[29]->text(), "202403310001");
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Cofirmation: Record has been saved successfully"});
    for (const char* table : {"Master", "MasterSub"}) {
        RecordSet r = database().query(QStringLiteral("SELECT date, entry, doar FROM %1").arg(table));
        ASSERT_EQ(r.rowCount(), 1) << table;
        for (const char* column : {"date", "entry", "doar"})
            EXPECT_EQ(r.date(column), QDate(2024, 3, 31)) << table << " " << column;
    }
}

// The choice fields as a clerk leaves them, by Tab or Enter: each keeps the
// text its rule gives, never a list entry of the same letters in another
// case, and a company typed, not picked, changes neither percentage nor
// the registration reference.
TEST_F(RegistrationForm, ChoiceFieldsLeftByKeysKeepTheTextTheirRulesGive)
{
    database().exec("INSERT INTO MKTVendors(FullName, Service, VAT, ComOwner) VALUES('ACME', 5, 7.5, 'KAREN')");
    frmhotel2& f = test::openForm<frmhotel2>();
    QApplication::setActiveWindow(f.window());
    f.cmdNew_Click();
    test::settle();
    struct Case {
        const char* name;
        QComboBox* box;
        const char* typed;
        Qt::Key leaveBy;
        const char* left;
    };
    // Each Enter moves on by the box's rule; the first name's own leave
    // moves the focus on again, so the title's Enter comes last.
    const Case cases[] = {
        {"cboTitle", f.cboTitle, "", Qt::Key_Tab, "MR."},
        {"cboTitle", f.cboTitle, "mrs.", Qt::Key_Tab, "MRS."},
        {"cboGrade", f.cboGrade, "vip", Qt::Key_Tab, "vip"},
        {"cboMF", f.cboMF, "f", Qt::Key_Tab, "f"},
        {"cboDrop", f.cboDrop, "yes", Qt::Key_Tab, "yes"},
        {"cboCompany", f.cboCompany, "acme", Qt::Key_Tab, "acme"},
        {"cboCompany", f.cboCompany, "acme", Qt::Key_Return, "ACME"},
        {"cboGrade", f.cboGrade, "vip", Qt::Key_Return, "vip"},
        {"cboTitle", f.cboTitle, "mrs.", Qt::Key_Return, "MRS."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " \"" + c.typed + "\" left by "
                     + (c.leaveBy == Qt::Key_Tab ? "Tab" : "Enter"));
        f.txtService->setText("10");
        f.txtTax->setText("15");
        f.strRegReference = QStringLiteral("N/A");
        c.box->setFocus();
        test::settle();
        auto inBox = [&c] {
            QWidget* w = QApplication::focusWidget();
            return w && (w == c.box || c.box->isAncestorOf(w));
        };
        ASSERT_TRUE(inBox());
        c.box->lineEdit()->clear();
        QTest::keyClicks(c.box, QString::fromLatin1(c.typed));
        test::keyAsTyped(c.box, c.leaveBy);
        test::settle();
        EXPECT_FALSE(inBox());
        EXPECT_EQ(c.box->currentText(), QString::fromLatin1(c.left));
        EXPECT_EQ(f.txtService->text(), "10");
        EXPECT_EQ(f.txtTax->text(), "15");
        EXPECT_EQ(f.strRegReference, "N/A");
    }
    // Picked from the list, by its arrow key, the company brings its own.
    f.cboCompany->setFocus(Qt::TabFocusReason);
    f.cboCompany->setCurrentIndex(0);
    test::settle();
    test::keyAsTyped(f.cboCompany, Qt::Key_Down);
    EXPECT_EQ(f.cboCompany->currentText(), "ACME");
    EXPECT_EQ(f.txtService->text(), "5");
    EXPECT_EQ(f.txtTax->text(), "7.5");
    EXPECT_EQ(f.strRegReference, "KAREN");
}

// The guest type and its neighbouring lists typed by keys and left every way
// a clerk leaves them: the rules run on each leave, Enter moves on by the
// list's own rule, and the empty type's warning is said as given.
TEST_F(RegistrationForm, TheGuestTypeAndItsNeighboursLeftByEveryWay)
{
    addRoom(101, "DELUXE", 43.75_tk, 3500);
    frmhotel2& f = test::openForm<frmhotel2>();
    QApplication::setActiveWindow(f.window());
    f.cmdNew_Click();
    test::settle();
    f.cboMF->setCurrentText("M");  // the neighbour the Tab may reach refuses an empty text
    f.txt1[15]->setText("101");
    // Into a list as the clerk goes there, by a click, which keeps the focus
    // where it went whatever the box left does.
    auto clickInto = [](QComboBox* box) {
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        test::settle();
        QWidget* now = QApplication::focusWidget();
        return now && (now == box || box->isAncestorOf(now));
    };
    enum class GuestTypeLeave { Tab, Backtab, Click, Enter };
    struct Case {
        const char* typed;
        GuestTypeLeave by;
        const char* discountPct;  // txt1(21) after the leave
        const char* discountTaka; // txt1(23)
        bool backInBox;
    } cases[] = {
        {"HOUSE USE", GuestTypeLeave::Tab, "100", "3500", false},
        {"COMPLIMENTARY", GuestTypeLeave::Backtab, "100", "3500", false},
        {"FOLIO", GuestTypeLeave::Click, "100", "3500", false},
        {"HOUSE USE", GuestTypeLeave::Enter, "100", "3500", false},
        {"house use", GuestTypeLeave::Tab, "7", "9", false},
        {"WALK-IN", GuestTypeLeave::Click, "7", "9", false},
        {"n/A", GuestTypeLeave::Tab, "7", "9", true},
        {"", GuestTypeLeave::Backtab, "7", "9", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " left by " + std::to_string(int(c.by)));
        prompts.clear();
        f.txt1[21]->setText("7");
        f.txt1[23]->setText("9");
        ASSERT_TRUE(clickInto(f.Combo2));
        f.Combo2->lineEdit()->clear();
        QTest::keyClicks(f.Combo2, QString::fromLatin1(c.typed));
        switch (c.by) {
        case GuestTypeLeave::Tab: test::keyAsTyped(f.Combo2, Qt::Key_Tab); break;
        case GuestTypeLeave::Backtab: test::keyAsTyped(f.Combo2, Qt::Key_Backtab, Qt::ShiftModifier); break;
        case GuestTypeLeave::Click: QTest::mouseClick(f.txt1[1], Qt::LeftButton); break;
        case GuestTypeLeave::Enter: test::keyAsTyped(f.Combo2, Qt::Key_Return); break;
        }
        test::settle();
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join('|').toStdString();
        EXPECT_EQ(f.txt1[21]->text(), c.discountPct);
        EXPECT_EQ(f.txt1[23]->text(), c.discountTaka);
        if (QString(c.discountPct) == "100") {
            EXPECT_EQ(f.txt1[22]->text(), "0");
        }
        QWidget* now = QApplication::focusWidget();
        EXPECT_EQ(now && (now == f.Combo2 || f.Combo2->isAncestorOf(now)), c.backInBox);
        if (c.by == GuestTypeLeave::Enter) {
            EXPECT_EQ(now, f.cmdSave);
        }
    }

    // Enter on an empty type: the warning, the box red, the focus kept.
    prompts.clear();
    ASSERT_TRUE(clickInto(f.Combo2));
    f.Combo2->lineEdit()->clear();
    test::keyAsTyped(f.Combo2, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "Please select the Type of Guest...!!!");
    EXPECT_EQ(prompts.shown()[0].title, "Warning");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
    EXPECT_EQ(f.Combo2->palette().color(QPalette::Base), QColor(255, 0, 0));
    QTest::keyClicks(f.Combo2, "WALK-IN");  // a type, so that the list may be left

    // Purpose of visit: Enter upper-cases and moves to "Coming From"; a leave
    // keeps what was typed, an empty one becomes N/A. Occupation: upper-cased
    // on leaving; Enter moves to the address.
    struct Neighbour {
        QComboBox* box;
        const char* typed;
        Qt::Key key;
        const char* left;
        QWidget* next;  // where Enter goes, nullptr for a leave by Tab
    } neighbours[] = {
        {f.Combo3, "business", Qt::Key_Return, "BUSINESS", f.txt1[11]},
        {f.Combo3, "business", Qt::Key_Tab, "business", nullptr},
        {f.Combo3, "", Qt::Key_Backtab, "N/A", nullptr},
        {f.Combo4, "doctor", Qt::Key_Return, "DOCTOR", f.txt1[7]},
        {f.Combo4, "doctor", Qt::Key_Backtab, "DOCTOR", nullptr},
        {f.Combo4, "", Qt::Key_Tab, "N/A", nullptr},
        {f.Combo1, "british", Qt::Key_Tab, "BRITISH", nullptr},
        {f.Combo1, "", Qt::Key_Backtab, "N/A", nullptr},
        {f.Combo1, "british", Qt::Key_Return, "BRITISH", f.dtpBirthDate},
    };
    for (const Neighbour& n : neighbours) {
        SCOPED_TRACE(n.box->objectName().toStdString() + " \"" + n.typed + "\"");
        prompts.clear();
        ASSERT_TRUE(clickInto(n.box));
        n.box->lineEdit()->clear();
        QTest::keyClicks(n.box, QString::fromLatin1(n.typed));
        test::keyAsTyped(n.box, n.key, n.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        test::settle();
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join('|').toStdString();
        EXPECT_EQ(n.box->currentText(), QString::fromLatin1(n.left));
        if (n.next) {
            EXPECT_EQ(QApplication::focusWidget(), n.next);
        }
    }

    // Enter in an empty nationality: the stop message with OK and Cancel and
    // no title; OK keeps the focus in the list.
    prompts.clear();
    ASSERT_TRUE(clickInto(f.Combo1));
    f.Combo1->lineEdit()->clear();
    prompts.answer(ui::Answer::Ok);
    test::keyAsTyped(f.Combo1, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "you should select the nationality of this GUEST");
    EXPECT_EQ(prompts.shown()[0].title, "");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Critical);
    EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::OkCancel);
    QWidget* now = QApplication::focusWidget();
    EXPECT_TRUE(now && (now == f.Combo1 || f.Combo1->isAncestorOf(now)));
}

// Rate Modify by the clerk's keys: the Taka typed into the panel, Enter to
// Ok and Enter on it. The stay keeps whole Taka, a half going to the even
// neighbour, the discount against the rack rent of 1500 and the US$ of the
// whole Taka at 80.
TEST_F(RegistrationForm, RateModifyOkByTheKeysKeepsWholeTakaAHalfToTheEven)
{
    addRoom(305, "DELUXE", 62.5_tk, 1500);
    struct Case {
        const char* typed;
        const char* taka, *discTaka, *discPct, *newDollar;
    } cases[] = {
        // The US$ written to the cent rewrites the Taka box (its change
        // rule) before the discount is taken: 1234.56 / 80 is 15.43, whose
        // 1234.40 leaves 265.60 of the rack rent.
        {"1234.56", "1235", "266", "17.71", "15.44"},
        {"1234.5", "1234", "266", "17.71", "15.42"},
        {"1235.5", "1236", "265", "17.65", "15.45"},
    };
    QMainWindow main;
    frmhotel2& f = newWalkInOnScreen(main);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        f.txt1[15]->setText("305");
        f.txtBtaka->setText("1500");
        f.txt1[22]->setText("1500");
        QTest::mouseClick(f.cmdRoomRantModify, Qt::LeftButton);
        test::settle();
        ASSERT_EQ(QApplication::focusWidget(), f.txtBanglaTaka);
        f.txtBanglaTaka->selectAll();
        QTest::keyClicks(f.txtBanglaTaka, QString::fromLatin1(c.typed));
        QTest::keyClick(f.txtBanglaTaka, Qt::Key_Return);
        test::settle();
        ASSERT_EQ(QApplication::focusWidget(), f.cmdOK);
        QTest::keyClick(f.cmdOK, Qt::Key_Return);
        test::settle();
        EXPECT_EQ(f.txt1[22]->text(), QString::fromLatin1(c.taka));
        EXPECT_EQ(f.txt1[23]->text(), QString::fromLatin1(c.discTaka));
        EXPECT_EQ(f.txt1[21]->text(), QString::fromLatin1(c.discPct));
        EXPECT_EQ(f.txtNewDollerRate->text(), QString::fromLatin1(c.newDollar));
        EXPECT_FALSE(f.FrameRoomRateModify->isVisibleTo(&f));
        EXPECT_EQ(QApplication::focusWidget(), f.cboGuestInfo);
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    }
}

namespace {

// The box a choice field's keys go to: a list's line, or the line box itself.
QWidget* regFieldKeys(QWidget* field)
{
    if (auto* c = qobject_cast<QComboBox*>(field))
        return c->lineEdit() ? static_cast<QWidget*>(c->lineEdit()) : c;
    return field;
}

QString regFieldText(QWidget* field)
{
    if (auto* c = qobject_cast<QComboBox*>(field))
        return c->currentText();
    return static_cast<QLineEdit*>(field)->text();
}

bool regFieldHasFocus(QWidget* field)
{
    QWidget* w = QApplication::focusWidget();
    return w && (w == field || field->isAncestorOf(w));
}

}  // namespace

// The choice fields emptied by the keys and left every way: Enter moves to
// its own next field, Tab, Shift+Tab and a click leave with the field's own
// default; "Male/ Female" says its warning once, in its words and icon; the
// four tinted lists are grey while the focus is in them and white after.
TEST_F(RegistrationForm, EachChoiceFieldEmptiedAndLeftEveryWayTakesItsDefault)
{
    frmhotel2& f = test::openForm<frmhotel2>();
    QApplication::setActiveWindow(f.window());
    f.cmdNew_Click();
    test::settle();
    struct Case {
        const char* name;
        QWidget* field;
        const char* typed;
        QWidget* enterTo;    // where Enter moves
        const char* left;    // what the field holds once left
        bool warns;          // "This field can,t be empty ...!!!"
        bool tinted;
    };
    const Case cases[] = {
        {"cboMF", f.cboMF, "", f.Combo4, "M", true, true},
        {"cboGrade", f.cboGrade, "", f.Combo4, "LOCAL", false, true},
        {"cboPerson", f.cboPerson, "", f.txt1[17], "1", false, true},
        {"cboDrop", f.cboDrop, "", f.txtDrop, "N/A", false, true},
        {"cboGuestInfo", f.cboGuestInfo, "", f.txtregno, "N/A", false, false},
        {"cboGuestInfo", f.cboGuestInfo, "0171x", f.txtregno, "0171X", false, false},
        {"cboTitle", f.cboTitle, "", f.txt1[1], "MR.", false, false},
    };
    enum class Leave { Enter, Tab, ShiftTab, Click };
    for (const Case& c : cases) {
        // Enter last: the first name's own leave, after the title's Enter,
        // moves the focus on again.
        for (const Leave how : {Leave::Tab, Leave::ShiftTab, Leave::Click, Leave::Enter}) {
            SCOPED_TRACE(std::string(c.name) + " \"" + c.typed + "\" left by " +
                         (how == Leave::Enter ? "Enter" : how == Leave::Tab ? "Tab" : how == Leave::ShiftTab ? "Shift+Tab" : "a click"));
            prompts.clear();
            c.field->setFocus(Qt::TabFocusReason);
            test::settle();
            ASSERT_TRUE(regFieldHasFocus(c.field));
            if (c.tinted) {
                EXPECT_EQ(c.field->palette().color(QPalette::Base), QColor(192, 192, 192));
            }
            QWidget* keys = regFieldKeys(c.field);
            QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(keys, Qt::Key_Delete);
            QTest::keyClicks(keys, QString::fromLatin1(c.typed));
            switch (how) {
            case Leave::Enter: test::keyAsTyped(keys, Qt::Key_Return); break;
            case Leave::Tab: test::keyAsTyped(keys, Qt::Key_Tab); break;
            case Leave::ShiftTab: test::keyAsTyped(keys, Qt::Key_Backtab); break;
            case Leave::Click: QTest::mouseClick(f.txtDrop == c.field ? f.txtregno : f.txtDrop, Qt::LeftButton); break;
            }
            test::settle();
            EXPECT_FALSE(regFieldHasFocus(c.field));
            if (how == Leave::Enter) {
                EXPECT_TRUE(regFieldHasFocus(c.enterTo))
                    << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
            }
            EXPECT_EQ(regFieldText(c.field), QString::fromLatin1(c.left));
            if (c.tinted) {
                EXPECT_EQ(c.field->palette().color(QPalette::Base), QColor(Qt::white));
            }
            if (c.warns) {
                ASSERT_EQ(prompts.shown().size(), 1);
                EXPECT_EQ(prompts.shown()[0].text, "This field can,t be empty ...!!!");
                EXPECT_EQ(prompts.shown()[0].title, "Warning");
                EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
            } else {
                EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join("|").toStdString();
            }
        }
    }
}

// The business source's Enter gives an empty text "N/A", upper-cases a typed
// one and moves to the purpose of visit; leaving it by Tab keeps the case.
TEST_F(RegistrationForm, TheBusinessSourcesEnterUpperCasesAndMovesToThePurpose)
{
    frmhotel2& f = test::openForm<frmhotel2>();
    QApplication::setActiveWindow(f.window());
    f.cmdNew_Click();
    test::settle();
    const struct {
        const char* typed;
        Qt::Key key;
        const char* left;
    } cases[] = {{"", Qt::Key_Return, "N/A"}, {"web desk", Qt::Key_Return, "WEB DESK"}, {"web desk", Qt::Key_Tab, "web desk"},
                 {"", Qt::Key_Tab, "N/A"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        f.cboRefrenceBy->setFocus(Qt::TabFocusReason);
        test::settle();
        QWidget* keys = regFieldKeys(f.cboRefrenceBy);
        QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(keys, Qt::Key_Delete);
        QTest::keyClicks(keys, QString::fromLatin1(c.typed));
        test::keyAsTyped(keys, c.key);
        test::settle();
        EXPECT_EQ(f.cboRefrenceBy->currentText(), QString::fromLatin1(c.left));
        if (c.key == Qt::Key_Return) {
            EXPECT_TRUE(regFieldHasFocus(f.Combo3));
        }
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join("|").toStdString();
    }
}

// The company and the business source typed past their lengths and left by
// the keys or a click: the length message (information icon, "LENGTH"),
// the focus back in the box and the text kept; at the length itself, or
// left empty ("N/A"), nothing is said. Leaving does not upper-case.
TEST_F(RegistrationForm, TheNameListsTypedPastTheirLengthsAreHeldByTheirMessage)
{
    frmhotel2& f = test::openForm<frmhotel2>();
    QApplication::setActiveWindow(f.window());
    f.cmdNew_Click();
    test::settle();
    struct NameLengthCase {
        const char* name;
        QComboBox* box;
        int length;
        const char* message;
    };
    const NameLengthCase boxes[] = {
        {"cboCompany", f.cboCompany, 150, "Company Name is too long.\nName not more than 150 Characters..."},
        {"cboRefrenceBy", f.cboRefrenceBy, 100, "Refrence Name is too long.\nName not more than 100 Characters..."},
    };
    enum class NameLeave { Tab, ShiftTab, Click };
    for (const NameLengthCase& b : boxes) {
        for (const int typedLength : {0, b.length, b.length + 1}) {
            for (const NameLeave how : {NameLeave::Tab, NameLeave::ShiftTab, NameLeave::Click}) {
                SCOPED_TRACE(std::string(b.name) + " " + std::to_string(typedLength) + " characters, left by "
                             + (how == NameLeave::Tab ? "Tab" : how == NameLeave::ShiftTab ? "Shift+Tab" : "a click"));
                b.box->setFocus(Qt::TabFocusReason);
                test::settle();
                QWidget* keys = regFieldKeys(b.box);
                QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(keys, Qt::Key_Delete);
                const QString typed = QString(typedLength, QLatin1Char('a'));
                QTest::keyClicks(keys, typed);
                test::settle();
                prompts.clear();
                switch (how) {
                case NameLeave::Tab: test::keyAsTyped(keys, Qt::Key_Tab); break;
                case NameLeave::ShiftTab: test::keyAsTyped(keys, Qt::Key_Backtab); break;
                case NameLeave::Click: QTest::mouseClick(f.txtDrop, Qt::LeftButton); break;
                }
                test::settle();
                if (typedLength > b.length) {
                    ASSERT_EQ(prompts.shown().size(), 1) << prompts.texts().join("|").toStdString();
                    EXPECT_EQ(prompts.shown()[0].text, QString::fromLatin1(b.message));
                    EXPECT_EQ(prompts.shown()[0].title, "LENGTH");
                    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
                    EXPECT_TRUE(regFieldHasFocus(b.box));
                    EXPECT_EQ(b.box->currentText(), typed);
                    // Emptied, so that the next case's move leaves it in peace.
                    b.box->setEditText(QString());
                } else {
                    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join("|").toStdString();
                    EXPECT_FALSE(regFieldHasFocus(b.box));
                    EXPECT_EQ(b.box->currentText(), typedLength == 0 ? QStringLiteral("N/A") : typed);
                }
            }
        }
    }
}

// Enter in an empty passport number, by the keys: every date picker back at
// its default (the issue, visa and birth dates at 01/01/1900 with their
// hidden holders, the stay's dates at the business date, the check-in time
// now, the check-out time noon) and the focus at the place of issue, the
// passport left as "N/A".
TEST_F(RegistrationForm, EnterInAnEmptyPassportSetsEveryDateBackAndMovesToThePlaceOfIssue)
{
    QMainWindow main;
    frmhotel2& f = newWalkInOnScreen(main);
    for (QDateEdit* d : {f.dtpPpIssueDate, f.dtpVisaIssueDate, f.dtpBirthDate, f.dtpCheckInDate, f.dtpCheckOutDate})
        d->setDate(QDate(2020, 6, 15));
    f.dtpCheckOutTime->setTime(QTime(9, 30));
    f.txt1[4]->setText("06/15/2020");
    f.txt1[5]->setText("06/15/2020");
    f.txt1[2]->setFocus();
    test::settle();
    QTest::keyClick(f.txt1[2], Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.txt1[2], Qt::Key_Delete);
    const QTime before = QTime::currentTime();
    QTest::keyClick(f.txt1[2], Qt::Key_Return);
    test::settle();
    EXPECT_TRUE(f.txt1[3]->hasFocus());
    EXPECT_EQ(f.txt1[2]->text(), "N/A");
    for (QDateEdit* d : {f.dtpPpIssueDate, f.dtpVisaIssueDate, f.dtpBirthDate})
        EXPECT_EQ(d->date(), QDate(1900, 1, 1)) << d->objectName().toStdString();
    EXPECT_EQ(f.txt1[4]->text(), "01/01/1900");
    EXPECT_EQ(f.txt1[5]->text(), "01/01/1900");
    EXPECT_EQ(f.dtpCheckInDate->date(), QDate(2024, 3, 30));
    EXPECT_EQ(f.dtpCheckOutDate->date(), QDate(2024, 3, 30));
    EXPECT_LE(qAbs(before.secsTo(f.dtpCheckInTime->time())), 2);
    EXPECT_EQ(f.dtpCheckOutTime->time(), QTime(12, 0, 0));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The text boxes left empty, or with what is no number in the child and
// extra-bed boxes, by Tab: each takes what its rule gives; Enter in the
// child, the remarks and the designation moves to its own next box.
TEST_F(RegistrationForm, TheTextBoxesLeftByTheKeysTakeTheirDefaultsAndEnterMovesOn)
{
    QMainWindow main;
    frmhotel2& f = newWalkInOnScreen(main);
    struct Case {
        const char* name;
        QLineEdit* box;
        const char* typed;
        Qt::Key key;
        const char* left;
        QWidget* enterTo;  // with Enter: where the focus goes
    };
    // A PAX chosen with no mobile number gives the mobile "0" as a box is left.
    f.cboPerson->setCurrentText("2");
    f.cboGuestInfo->clear();
    f.txt1[3]->setFocus(Qt::TabFocusReason);
    test::settle();
    QTest::keyClick(f.txt1[3], Qt::Key_Tab);
    test::settle();
    EXPECT_EQ(f.cboGuestInfo->text(), "0");
    const Case cases[] = {
        {"place of issue", f.txt1[3], "", Qt::Key_Tab, "N/A", nullptr},
        {"company name", f.txt1[9], "", Qt::Key_Tab, "N/A", nullptr},
        {"coming from", f.txt1[11], "", Qt::Key_Tab, "N/A", nullptr},
        {"remarks", f.txt1[28], "", Qt::Key_Tab, "N/A", nullptr},
        {"extra bed", f.txt1[18], "", Qt::Key_Backtab, "0", nullptr},  // Tab would reach the rent, whose leave goes on
        {"visa place", f.txtVisaIssuePlace, "", Qt::Key_Tab, "N/A", nullptr},
        {"visa place", f.txtVisaIssuePlace, "dhaka", Qt::Key_Tab, "DHAKA", nullptr},
        {"drop", f.txtDrop, "", Qt::Key_Tab, "N/A", nullptr},
        {"e-mail", f.txtregno, "", Qt::Key_Tab, "N/A", nullptr},
        {"child", f.txt1[17], "2", Qt::Key_Return, "2", f.txt1[18]},
        {"designation", f.txtDesignation, "engineer", Qt::Key_Return, "ENGINEER", f.txt1[2]},
        {"designation", f.txtDesignation, "", Qt::Key_Return, "N/A", f.txt1[2]},
        {"child", f.txt1[17], "", Qt::Key_Return, "0", f.txt1[19]},
        // Last: the guest type it reaches keeps the focus while it has no type.
        {"remarks", f.txt1[28], "late", Qt::Key_Return, "late", f.Combo2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " \"" + c.typed + "\"");
        c.box->setFocus(Qt::MouseFocusReason);  // clicked into: no leave sends the focus elsewhere
        test::settle();
        ASSERT_TRUE(c.box->hasFocus());
        QTest::keyClick(c.box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(c.box, Qt::Key_Delete);
        QTest::keyClicks(c.box, QString::fromLatin1(c.typed));
        QTest::keyClick(c.box, c.key);
        test::settle();
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.left));
        if (c.enterTo) {
            QWidget* at = QApplication::focusWidget();
            EXPECT_TRUE(at && (at == c.enterTo || c.enterTo->isAncestorOf(at)))
                << (at ? at->objectName().toStdString() : "none");
        }
        if (c.box == f.txt1[17] && !*c.typed) {
            EXPECT_EQ(f.txt1[18]->text(), "0");
        }
    }
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join("|").toStdString();
}

// Enter in the empty night count says so as information, titled "Message".
TEST_F(RegistrationForm, TheMissingNightsWarningIsAnInformationTitledMessage)
{
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    f.txt1[14]->clear();
    f.txt1_KeyDown(14);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "Guest Must Have No. Of Night");
    EXPECT_EQ(prompts.shown()[0].title, "Message");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
}

// The rate frame by the keys: US$ typed key by key rewrites the Taka unrounded
// at each key and Enter rounds it to the poisa and moves to Ok; the discount's
// Enter moves to Ok, whose Enter keeps whole Taka; "Seg." clicked takes the
// service charge and VAT out of a tax-inclusive Taka, keeping the poisa. Each
// ends in the stay's grid, the frame hidden and the focus on the mobile number.
TEST_F(RegistrationForm, TheRateFramesBoxesByTheKeysAndSegClicked)
{
    QMainWindow main;
    frmhotel2& f = newWalkInOnScreen(main);
    const auto openFrame = [&](const char* rack) {
        f.txt1[15]->setText("305");
        f.txtBtaka->setText(QString::fromLatin1(rack));
        f.txt1[22]->setText(QString::fromLatin1(rack));
        f.txtService->setText("10");
        f.txtTax->setText("15");
        QTest::mouseClick(f.cmdRoomRantModify, Qt::LeftButton);
        test::settle();
    };
    const auto typeInto = [](QLineEdit* box, const QString& text) {
        box->setFocus();
        test::settle();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    };

    // US$ key by key, then Enter.
    openFrame("5000");
    typeInto(f.txtDollar, "54.6");
    EXPECT_EQ(f.txtBanglaTaka->text(), "4368");
    QTest::keyClicks(f.txtDollar, "9");
    EXPECT_EQ(f.txtBanglaTaka->text(), "4375.2");
    QTest::keyClick(f.txtDollar, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(QApplication::focusWidget(), f.cmdOK);
    EXPECT_EQ(f.txtBanglaTaka->text(), "4375.2");
    QTest::keyClick(f.cmdOK, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(f.txt1[22]->text(), "4375");
    EXPECT_EQ(QApplication::focusWidget(), f.cboGuestInfo);

    // 12.5 % and Enter, then Ok by Enter: 4375, 625, 12.5 and 54.69.
    openFrame("5000");
    typeInto(f.txtDiscount, "12.5");
    QTest::keyClick(f.txtDiscount, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(QApplication::focusWidget(), f.cmdOK);
    EXPECT_EQ(f.txtBanglaTaka->text(), "4375.00");
    EXPECT_EQ(f.txtDollar->text(), "54.69");
    QTest::keyClick(f.cmdOK, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(f.txt1[22]->text(), "4375");
    EXPECT_EQ(f.txt1[23]->text(), "625");
    EXPECT_EQ(f.txt1[21]->text(), "12.5");
    EXPECT_EQ(f.txtNewDollerRate->text(), "54.69");

    // 11385 with its service charge and VAT against a rack of 12650, "Seg." clicked.
    openFrame("12650");
    typeInto(f.txtBanglaTaka, "11385");
    QTest::mouseClick(f.cmdSec, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(f.txt1[22]->text(), "9000");
    EXPECT_EQ(f.txt1[23]->text(), "3650");
    EXPECT_EQ(f.txt1[21]->text(), "28.85");
    EXPECT_EQ(f.txtNewDollerRate->text(), "112.5");
    EXPECT_FALSE(f.FrameRoomRateModify->isVisibleTo(&f));
    EXPECT_EQ(QApplication::focusWidget(), f.cboGuestInfo);
    // A tax-inclusive 1000.5 keeps its poisa: 1000.5 / 1.265 = 790.9090... -> 790.91.
    openFrame("1500");
    typeInto(f.txtBanglaTaka, "1000.5");
    QTest::mouseClick(f.cmdSec, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(f.txt1[22]->text(), "790.91");
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join("|").toStdString();
}

// The check-in marks its nights from the check-in date over the night count
// of the form: a month row already there keeps its room type and its other
// cells; a month row it inserts carries the form's room type, trimmed, and
// only the cells of its nights.
TEST_F(StayMarks, TheCheckInMarksItsNightsAcrossTheMonthEndFromTheForm)
{
    addRoom(305, "DELUXE");
    database().exec("INSERT INTO tblRaseControl(fldMonth, fldYear, fldRoomType, fldRoom, fld29) "
                    "VALUES('3', '2024', 'OLD TYPE', '305', 'R00000012')");
    frmhotel2& f = walkIn(305);  // three nights from 30 March 2024
    ASSERT_EQ(f.txt1[14]->text(), "3");
    ASSERT_EQ(f.dtpCheckInDate->date(), QDate(2024, 3, 30));
    f.txt1[20]->setText(" DELUXE ");
    f.cmdSave_Click();
    const QString mark = "G" + f.txt1[29]->text();
    RecordSet march = database().query("SELECT * FROM tblRaseControl WHERE fldRoom = '305' AND fldMonth = '3' AND fldYear = '2024'");
    ASSERT_EQ(march.rowCount(), 1);
    EXPECT_EQ(march.text("fldRoomType"), "OLD TYPE");
    EXPECT_EQ(march.text("fld29"), "R00000012");
    EXPECT_EQ(march.text("fld30"), mark);
    EXPECT_EQ(march.text("fld31"), mark);
    RecordSet april = database().query("SELECT * FROM tblRaseControl WHERE fldRoom = '305' AND fldMonth = '4' AND fldYear = '2024'");
    ASSERT_EQ(april.rowCount(), 1);
    EXPECT_EQ(april.text("fldRoomType"), "DELUXE");
    EXPECT_EQ(april.text("fld1"), mark);
    for (int day = 2; day <= 31; ++day)
        EXPECT_TRUE(april.text(QStringLiteral("fld%1").arg(day)).isEmpty()) << day;
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRaseControl"), 2);
}

// The night count typed by the keys (a letter among the digits refused, a
// keypad digit taken) and left every way a clerk leaves it: Tab and
// Shift+Tab move on as a click elsewhere and Enter do, and each leave moves
// the departure by the nights typed. The box takes only digits, but its
// keys of the focus are no characters it refuses.
TEST_F(RegistrationForm, TheNightCountTypedByTheKeysIsLeftEveryWayAndMovesTheDeparture)
{
    QMainWindow main;
    frmhotel2& f = newWalkInOnScreen(main);
    const std::pair<const char*, std::function<void()>> leaves[] = {
        {"Tab", [&] { QTest::keyClick(f.txt1[14], Qt::Key_Tab); }},
        {"Shift+Tab", [&] { QTest::keyClick(f.txt1[14], Qt::Key_Backtab); }},
        {"Enter", [&] { QTest::keyClick(f.txt1[14], Qt::Key_Return); }},
        {"a click elsewhere", [&] { QTest::mouseClick(f.txt1[11], Qt::LeftButton); }},
    };
    int nights = 1;
    for (const auto& [how, leave] : leaves) {
        SCOPED_TRACE(how);
        ++nights;
        f.dtpCheckInDate->setDate(QDate(2024, 3, 30));
        f.txt1[14]->setFocus(Qt::MouseFocusReason);
        test::settle();
        ASSERT_TRUE(f.txt1[14]->hasFocus());
        QTest::keyClick(f.txt1[14], Qt::Key_A, Qt::ControlModifier);
        f.txt1[14]->clear();
        QTest::keyClick(f.txt1[14], Qt::Key_X);
        QTest::keyClick(f.txt1[14], Qt::Key_0 + nights % 10, nights % 2 ? Qt::KeypadModifier : Qt::NoModifier);
        ASSERT_EQ(f.txt1[14]->text(), QString::number(nights));
        leave();
        test::settle();
        EXPECT_FALSE(f.txt1[14]->hasFocus());
        EXPECT_EQ(f.txt1[14]->text(), QString::number(nights));
        EXPECT_EQ(f.dtpCheckOutDate->date(), QDate(2024, 3, 30).addDays(nights));
    }
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join("|").toStdString();
}
