// The booking form's entry fields as a clerk moves through them: defaults on
// leaving, the nights and the departure date, the room type check with the
// company's offer, the rents derived, the rate right, New and Refresh.
#include "resformfixture.h"

#include "core/helpers.h"
#include "desktop/entry.h"
#include "reservations/windows/frmrlistres.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

using namespace hotel;
using namespace hotel::reservations;

class Fields : public ReservationFormTest {};

TEST_F(Fields, LeavingABoxGivesItsDefault)
{
    frmhotel1& f = form<frmhotel1>();
    f.cmdNew_Click();
    struct Case {
        QLineEdit* box;
        const char *typed, *left;
    } cases[] = {
        {f.txtLName, "", "N/A"},       {f.txtLName, "smith", "SMITH"},    {f.txtFName, "john", "JOHN"},
        {f.txtFlt, "bg 084", "BG 084"}, {f.txtPassport, "p1", "P1"},      {f.txtAddress, "", "N/A"},
        {f.txtAddress, "a@b.test", "a@b.test"}, {f.txtRemarks, "late Arrival", "late Arrival"},
        {f.txtInclusion, "", "N/A"},   {f.txtNoOfRoom, "", "1"},          {f.txtAdult, "", "1"},
        {f.txtChild, "", "0"},         {f.txtInfant, "", "0"},            {f.txtLName, " ", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + c.typed);
        c.box->setText(c.typed);
        f.text_LostFocus(c.box);
        EXPECT_EQ(c.box->text(), c.left);
    }
    EXPECT_EQ(f.focusTarget(), f.DTPicker1);  // the passport box moves on to the arrival date

    struct ComboCase {
        QComboBox* combo;
        const char *typed, *left;
    } combos[] = {
        {f.cboBilling, "", "GUEST"},     {f.cboBilling, "company", "COMPANY"}, {f.cboPayMethod, "", "CASH"},
        {f.cboPickup, "", "NO"},         {f.cboDrop, "tba", "TBA"},            {f.cboTitle, "", "MR."},
        {f.cboGrade, "", "LOCAL"},       {f.cboSmoking, "", "Non Smoking"},
    };
    for (const ComboCase& c : combos) {
        SCOPED_TRACE(c.typed);
        c.combo->setCurrentIndex(-1);
        c.combo->setEditText(c.typed);
        f.combo_LostFocus(c.combo);
        EXPECT_EQ(c.combo->currentText(), c.left);
    }
}

TEST_F(Fields, NightsAndDepartureFollowEachOther)
{
    frmhotel1& f = form<frmhotel1>();
    f.cmdNew_Click();
    f.DTPicker1->setDate(QDate(2024, 3, 10));
    f.txtNo_Night->setText("3");
    f.txtNo_Night_LostFocus();
    EXPECT_EQ(f.txtDep_date->date(), QDate(2024, 3, 13));
    f.txtDep_date->setDate(QDate(2024, 3, 15));
    f.txtDep_date_LostFocus();
    EXPECT_EQ(f.txtNo_Night->text(), "5");
    f.DTPicker1->setDate(QDate(2016, 1, 30));
    f.txtNo_Night->setText("3");
    f.DTPicker1_LostFocus();
    EXPECT_EQ(f.txtDep_date->date(), QDate(2016, 2, 2));
    f.txtNo_Night->setText("abc");
    f.txtNo_Night_LostFocus();
    EXPECT_EQ(prompts.texts(), QStringList{"Please Put Numeric Value.\nNights must be a number from 0 to 999, without decimals ...!!!"});
    EXPECT_EQ(prompts.lastTitle(), "NUMBER");
    // Emptied and marked; entered again it shows "1".
    EXPECT_EQ(f.txtNo_Night->text(), "");
    EXPECT_TRUE(entry::isMarkedRefused(f.txtNo_Night));
    EXPECT_EQ(f.txtDep_date->date(), QDate(2016, 2, 2));
    f.txtNo_Night_GotFocus();
    EXPECT_EQ(f.txtNo_Night->text(), "1");
}

TEST_F(Fields, TheRoomTypeBringsTheCompanysOfferAndTheRentFollowsTheAdults)
{
    addCompany();
    frmhotel1& f = form<frmhotel1>();
    f.cmdNew_Click();
    // Without a company row for the type: the discounts "0" and unlocked.
    f.txtCompany->setCurrentIndex(f.txtCompany->findText("N/A"));
    f.cboRType->setCurrentText("SUITE");
    f.cboRType_LostFocus();
    EXPECT_EQ(f.txtEtd->text(), "0");
    EXPECT_EQ(f.txtDiscountTk->text(), "0");
    EXPECT_EQ(f.txtRate->text(), "200");
    EXPECT_FALSE(f.txtEtd->isReadOnly());
    // Two adults: the double rate less the percentage.
    f.txtAdult->setText("2");
    f.txtEtd->setText("10");
    f.txtAdult_Click();
    EXPECT_EQ(f.txtRate->text(), "225");
    EXPECT_EQ(f.txtDiscountTk->text(), "25");
    f.txtRate->setText("200");
    f.txtRate_LostFocus();
    EXPECT_EQ(f.txtEtd->text(), "20");
    EXPECT_EQ(f.txtDiscountTk->text(), "50.00");
    f.txtDiscountTk->setText("100");
    f.txtDiscountTk_LostFocus();
    EXPECT_EQ(f.txtRate->text(), "150");
    EXPECT_EQ(f.txtEtd->text(), "40");
    f.cmdSegregation_Click();
    EXPECT_EQ(f.txtRate->text(), "118.58");
    // A room type that is not a list entry: the first entry, and the box keeps the focus.
    f.cboRType->setEditText("VILLA");
    f.cboRType_KeyPress();
    EXPECT_EQ(f.cboRType->currentText(), "DELUXE");
    // Empty: the clerk is told.
    f.cboRType->setCurrentIndex(-1);
    f.cboRType->setEditText("");
    prompts.clear();
    prompts.answer(ui::Answer::Cancel);
    f.cboRType_LostFocus();
    EXPECT_EQ(prompts.texts(), QStringList{"you must select a Roomtype"});
    EXPECT_EQ(f.focusTarget(), f.cmdExit);
    // A stored room on the form: the upgrade question; Yes keeps the rent.
    f.cmdEdit->hide();
    f.txtRate->setText("90");
    f.cboRType->setCurrentText("SUITE");
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    f.cboRType_LostFocus();
    EXPECT_EQ(prompts.texts(), QStringList{"Do you wan to upgrade the room ?"});
    EXPECT_EQ(f.UpgradeFlag, 1);
    EXPECT_EQ(f.txtRate->text(), "90");
}

// The contact person picked brings its own mobile and e-mail; one that has
// none (NULL or empty) leaves what the clerk typed into the E-mail and the
// cell number, and typing the contact person leaves the E-mail alone.
TEST_F(Fields, PickingAContactPersonNeverEmptiesTheEmailTyped)
{
    const int vid = addCompany();
    database().exec("INSERT INTO MKTVendorsContactPerson(Name, Desig, Mobile, HPhone, Email, VID) "
                    "VALUES('GAMMA', 'Clerk', '', 'N/A', '', ?), ('DELTA', 'Clerk', NULL, 'N/A', NULL, ?)",
                    {vid, vid});
    frmhotel1& f = form<frmhotel1>();
    f.cmdNew_Click();
    f.txtCompany->setCurrentIndex(f.txtCompany->findText("ACME LTD"));
    struct Case {
        const char* contact;
        const char* email;  // the E-mail once it is picked
        const char* phone;
    };
    const Case cases[] = {
        {"ALPHA", "alpha@acme.test", "01700000001"},
        {"GAMMA", "typed@guest.test", "0170TYPED"},
        {"DELTA", "typed@guest.test", "0170TYPED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contact);
        f.txtAddress->setText("typed@guest.test");
        f.txtPhone->setText("0170TYPED");
        f.txtCaller->setCurrentIndex(f.txtCaller->findText(c.contact));
        f.txtCaller_Click();
        EXPECT_EQ(f.txtAddress->text(), c.email);
        EXPECT_EQ(f.txtPhone->text(), c.phone);
    }
    f.txtAddress->setText("typed@guest.test");
    f.txtCaller->setEditText("SOMEONE ELSE");
    f.txtCaller_LostFocus();
    EXPECT_EQ(f.txtAddress->text(), "typed@guest.test");
}

TEST_F(Fields, TheNationalityQuestionAndTheRemarksEnter)
{
    frmhotel1& f = form<frmhotel1>();
    f.cmdNew_Click();
    f.cboNational->setCurrentIndex(-1);
    prompts.answer(ui::Answer::No);
    f.cboNational_KeyPress();
    EXPECT_EQ(prompts.lastText(), "Sorry Guest Must Have National,Continue Without National..?");
    EXPECT_EQ(f.focusTarget(), f.cboNational);
    prompts.answer(ui::Answer::Yes);
    f.cboNational_KeyPress();
    EXPECT_EQ(f.cboNational->currentText(), "N/A");
    EXPECT_EQ(f.focusTarget(), f.txtCompany);
    f.txtRemarks_KeyPress();
    EXPECT_EQ(f.focusTarget(), f.cmdSave);
    f.cmdEdit->hide();
    f.txtRemarks_KeyPress();
    EXPECT_EQ(f.focusTarget(), f.cmdUpdate);
}

TEST_F(Fields, NewAndRefreshSetTheButtonsAndTheRateRightLocksTheRent)
{
    frmhotel1& f = form<frmhotel1>();
    EXPECT_FALSE(f.txtFName->isEnabled());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.cmdUpdate->isHidden());
    EXPECT_EQ(f.cboNational->itemText(0), "N/A");
    EXPECT_EQ(f.cboRType->findText("Folio"), -1);
    f.cmdNew_Click();
    EXPECT_EQ(f.txtregno->text(), "00000001");
    EXPECT_EQ(frmhotel1::tag(f.txtregno), "00000001-01");
    EXPECT_EQ(f.txtAdult->text(), "1");
    EXPECT_EQ(f.cboGrade->currentText(), "LOCAL");
    EXPECT_TRUE(f.cmdSave->isEnabled());
    EXPECT_FALSE(f.cmdNew->isEnabled());
    EXPECT_FALSE(f.cmdSearch->isEnabled());
    EXPECT_TRUE(f.txtFName->isEnabled());
    EXPECT_EQ(f.DTPicker1->date(), QDate(2024, 3, 30));
    EXPECT_EQ(f.focusTarget(), f.cboTitle);
    f.cmdcancle_Click();
    EXPECT_TRUE(f.cmdNew->isEnabled());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_FALSE(f.txtFName->isEnabled());
    EXPECT_TRUE(f.FrameReseCancel->isHidden());
    forms::unloadAll();

    database().exec("UPDATE tblUser SET pp = '0' WHERE user_id = 'CLERK'");
    frmhotel1& locked = form<frmhotel1>();
    EXPECT_TRUE(locked.txtRate->isReadOnly());
    EXPECT_TRUE(locked.txtEtd->isReadOnly());
    EXPECT_TRUE(locked.txtDiscountTk->isReadOnly());
}

// The room type list opened with the mouse takes the focus into its own
// list, and the message of a leave takes it to another window: neither is
// leaving the box. Left for another box, an empty room type is said once,
// and the focus that box's leave would move goes nowhere else meanwhile.
TEST_F(Fields, TheRoomTypeIsCheckedOnceWhenLeftNotWhenItsListOpens)
{
    frmhotel1& f = test::openForm<frmhotel1>();
    QApplication::setActiveWindow(f.window());
    f.cmdNew_Click();
    f.cboRType->setCurrentIndex(-1);
    f.cboRType->setEditText("");
    f.cboRType->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    prompts.clear();
    f.cboRType->showPopup();
    QApplication::processEvents();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    f.cboRType->hidePopup();
    QApplication::processEvents();
    QFocusEvent toTheMessage(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(f.cboRType, &toTheMessage);
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();

    f.cboRType->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    prompts.answer(ui::Answer::Ok);
    f.txtNoOfRoom->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(prompts.texts(), QStringList{"you must select a Roomtype"});
    EXPECT_TRUE(f.cboRType->hasFocus() || f.cboRType->isAncestorOf(QApplication::focusWidget()));
    f.Unload();
}

// A rent, a discount or a percentage the box cannot read is refused when the
// box is left, naming it, and left as typed: never worked out as a rent of 0
// with a 100 % discount that the save then books as a free room.
TEST_F(Fields, ARentOrDiscountTheBoxCannotReadIsRefusedNamingItAndNothingIsWorkedFromIt)
{
    addRoom(101);
    const QString rent = QStringLiteral("Room Rent must be a number from 0 to 999999999999.99 ...!!!");
    const QString discount =
        QStringLiteral("Discount must be a number from -999999999999.99 to 999999999999.99, with at most 2 decimals ...!!!");
    const QString pct = QStringLiteral("Discount (%) must be a number from -999999999999.99 to 100, with at most 2 decimals ...!!!");
    struct Case {
        QLineEdit* frmhotel1::*box;
        void (frmhotel1::*leave)();
        QString refusal;
    };
    const Case boxes[] = {
        {&frmhotel1::txtRate, &frmhotel1::txtRate_LostFocus, rent},
        {&frmhotel1::txtDiscountTk, &frmhotel1::txtDiscountTk_LostFocus, discount},
        {&frmhotel1::txtEtd, &frmhotel1::txtEtd_LostFocus, pct},
    };
    for (const Case& c : boxes) {
        for (const QString& typed : {QStringLiteral("12abc"), QStringLiteral("1e3"), QStringLiteral("99999999999999"),
                                    QStringLiteral("\u09EA\u09EB\u09E6\u09E6"), QStringLiteral("0.005"),
                                    QStringLiteral("10%"), QStringLiteral("1,5")}) {
            // The rent box takes a rent past the cent (below).
            if (c.box == &frmhotel1::txtRate && typed == QLatin1String("0.005"))
                continue;
            frmhotel1& f = newBooking(101, QDate(2024, 4, 2), 2);
            QLineEdit* box = f.*c.box;
            SCOPED_TRACE(box->objectName().toStdString() + " " + typed.toStdString());
            const QString rate = f.txtRate->text(), etd = f.txtEtd->text(), dis = f.txtDiscountTk->text();
            box->setText(typed);
            prompts.clear();
            (f.*c.leave)();
            EXPECT_EQ(prompts.texts(), QStringList{c.refusal});
            EXPECT_EQ(box->text(), typed);
            EXPECT_TRUE(entry::isMarkedRefused(box));
            for (QLineEdit* other : {f.txtRate, f.txtEtd, f.txtDiscountTk}) {
                if (other != box) {
                    EXPECT_EQ(other->text(), other == f.txtRate ? rate : other == f.txtEtd ? etd : dis);
                }
            }
            // The save refuses it too, naming the box, and books nothing.
            prompts.clear();
            f.cmdSave_Click();
            ASSERT_EQ(prompts.texts().size(), 1);
            EXPECT_TRUE(prompts.texts().front().endsWith(c.refusal)) << prompts.texts().front().toStdString();
            EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub"), 0);
            EXPECT_TRUE(entry::isMarkedRefused(box));
        }
    }
    // What the box reads is worked out as before: a rent of 85 against 100.
    frmhotel1& f = newBooking(101, QDate(2024, 4, 2), 2);
    f.txtRate->setText("85");
    prompts.clear();
    f.txtRate_LostFocus();
    EXPECT_EQ(prompts.texts(), QStringList());
    EXPECT_EQ(f.txtEtd->text(), "15");
    EXPECT_EQ(f.txtDiscountTk->text(), "15.00");
    // An emptied rent is a rent of 0: the whole rack rate is the discount.
    f.txtRate->clear();
    f.txtRate_LostFocus();
    EXPECT_EQ(prompts.texts(), QStringList());
    EXPECT_EQ(f.txtRate->text(), "0");
    EXPECT_EQ(f.txtEtd->text(), "100");
    EXPECT_EQ(f.txtDiscountTk->text(), "100.00");
}

// A rent typed past the cent is taken: leaving an empty percentage box
// gives the percentage and discount "0" and the rent to the cent, half to
// the even cent; saved as typed, the booking keeps it.
TEST_F(Fields, ARentPastTheCentIsTakenAndAnEmptyPercentageRoundsItToTheCent)
{
    addRoom(101);
    frmhotel1& f = newBooking(101, QDate(2024, 4, 2), 2);
    f.txtRate->clear();
    QTest::keyClicks(f.txtRate, QStringLiteral("4500.456"));
    f.txtEtd->clear();
    prompts.clear();
    f.txtEtd_LostFocus();
    EXPECT_EQ(prompts.texts(), QStringList());
    EXPECT_EQ(f.txtEtd->text(), "0");
    EXPECT_EQ(f.txtDiscountTk->text(), "0");
    EXPECT_EQ(f.txtRate->text(), "4500.46");
    EXPECT_FALSE(entry::isMarkedRefused(f.txtRate));
}

// The reservation's Room No names a room of the room master: "4,500" is no
// room 4500 the master does not hold; the save refuses it and marks the box.
TEST_F(Fields, ARoomTheMasterDoesNotHoldIsRefusedAtTheSave)
{
    addRoom(101);
    for (const char* typed : {"4,500", "4500"}) {
        SCOPED_TRACE(typed);
        frmhotel1& f = newBooking(101, QDate(2024, 4, 2), 2);
        f.txtRoomNo->setText(typed);
        prompts.clear();
        f.cmdSave_Click();
        EXPECT_EQ(prompts.texts(), QStringList{"Room No 4500 does not exist ...!!!"});
        EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub"), 0);
        EXPECT_TRUE(entry::isMarkedRefused(f.txtRoomNo));
    }
}

// Every box the booking reads as a number is a typed box of its kind, and
// the window's tests fail on one read past it (tests/support/windowtest.cpp):
// a typable box handed to another reader is heard, and a typed box handed to
// one is a logic error naming it.
TEST_F(Fields, EveryBoxTheBookingReadsAsANumberIsATypedBox)
{
    frmhotel1& f = form<frmhotel1>();
    const struct {
        QLineEdit* box;
        entry::BoxKind kind;
    } boxes[] = {
        {f.txtRate, entry::BoxKind::Money},      {f.txtDiscountTk, entry::BoxKind::Money},
        {f.txtEtd, entry::BoxKind::Percent},     {f.txtService, entry::BoxKind::Percent},
        {f.txtVAT, entry::BoxKind::Percent},     {f.txtRoomNo, entry::BoxKind::Row},
        {f.txtNo_Night, entry::BoxKind::Count},  {f.txtNoOfRoom, entry::BoxKind::Count},
        {f.txtAdult, entry::BoxKind::Count},     {f.txtChild, entry::BoxKind::Count},
        {f.txtInfant, entry::BoxKind::Count},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box->objectName().toStdString());
        const std::optional<entry::TypedBox> kind = entry::typedBox(b.box);
        ASSERT_TRUE(kind);
        EXPECT_EQ(kind->kind, b.kind);
        b.box->setText("4,500");
        EXPECT_THROW((void)entry::boxAmount(b.box), std::logic_error);
        EXPECT_THROW((void)entry::wholeOr0(b.box), std::logic_error);
        EXPECT_THROW((void)entry::amountAccepted(b.box, "x"), std::logic_error);
        EXPECT_THROW((void)entry::shownMoney(b.box), std::logic_error);
    }
    // A box that is none, read as a number, is heard.
    QStringList heard;
    entry::setUntypedReadHook([&heard](const QLineEdit* box, const char* reader) {
        heard << box->objectName() + QLatin1Char(' ') + QString::fromLatin1(reader);
    });
    f.txtPhone->setText("12");
    (void)entry::poisaAccepted(f.txtPhone, "Phone");
    (void)entry::wholeOr0(f.txtPhone);
    entry::setUntypedReadHook(nullptr);
    EXPECT_EQ(heard, QStringList({"txtPhone poisaAccepted", "txtPhone amountAccepted", "txtPhone wholeOr0"}));
}

namespace {

// Puts the clerk's focus into a box of the shown form, as a click does.
void enterBox(QWidget* box)
{
    box->setFocus(Qt::MouseFocusReason);
    hotel::test::settle();
}

}  // namespace

// Enter walks the boxes in the form's own order, each box doing its rule as
// it is left; the rent's boxes go rent, percentage, adults, children,
// infants, discount, business source.
TEST_F(Fields, EnterMovesThroughTheBoxesInTheFormsOrder)
{
    frmhotel1& f = hotel::test::openForm<frmhotel1>();
    f.cmdNew->click();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    f.cboRType->setCurrentText("DELUXE");  // left with a room type: no question
    hotel::test::settle();
    struct Case {
        QWidget* box;
        const char* typed;
        QWidget* next;
        QLineEdit* shows;  // the box left, with what its rule left in it
        const char* left;
    } cases[] = {
        {f.cboTitle, "", f.txtLName, nullptr, ""},
        {f.txtLName, "smith", f.txtFName, f.txtLName, "SMITH"},
        {f.txtFName, "", f.cboBilling, f.txtFName, "N/A"},
        {f.txtPassport, "p1", f.DTPicker1, f.txtPassport, "P1"},
        {f.DTPicker1, "", f.dtpArrivalTime, nullptr, ""},
        {f.dtpArrivalTime, "", f.txtNo_Night, nullptr, ""},
        {f.txtNo_Night, "", f.cboPickup, f.txtNo_Night, "1"},
        {f.txtFlt, "bg 084", f.txtDep_date, f.txtFlt, "BG 084"},
        {f.txtDep_date, "", f.dtpDepartureTime, nullptr, ""},
        {f.dtpDepartureTime, "", f.cboDrop, nullptr, ""},
        {f.txtfltETD, "", f.cboNational, f.txtfltETD, "N/A"},
        {f.txtAddress, "a@b.test", f.txtPhone, f.txtAddress, "a@b.test"},
        {f.txtPhone, "", f.cboRType, f.txtPhone, "N/A"},
        {f.txtNoOfRoom, "", f.txtRate, f.txtNoOfRoom, "1"},
        // DELUXE's rack rate is 100: a rent of 85 is a 15 % discount of 15.00.
        {f.txtRate, "85", f.txtEtd, f.txtDiscountTk, "15.00"},
        {f.txtEtd, "", f.txtAdult, f.txtRate, "85"},
        {f.txtAdult, "", f.txtChild, f.txtAdult, "1"},
        {f.txtChild, "", f.txtInfant, f.txtChild, "0"},
        {f.txtInfant, "", f.txtDiscountTk, f.txtInfant, "0"},
        // Rent and discount already make the rack rate: on to the business source.
        {f.txtDiscountTk, "", f.cboRefrenceBy, f.txtRate, "85"},
        {f.txtService, "", f.txtVAT, nullptr, ""},
        {f.txtVAT, "", f.cboSmoking, nullptr, ""},
        {f.txtInclusion, "", f.txtRemarks, f.txtInclusion, "N/A"},
        // A new booking: Enter in the remarks leads to its Save.
        {f.txtRemarks, "late", f.cmdSave, f.txtRemarks, "late"},
    };
    // The boxes empty before the clerk comes into them.
    for (const Case& c : cases)
        if (auto* e = qobject_cast<QLineEdit*>(c.box))
            e->clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        enterBox(c.box);
        ASSERT_EQ(QApplication::focusWidget() == c.box || c.box->isAncestorOf(QApplication::focusWidget()), true);
        QWidget* keys = QApplication::focusWidget();
        if (*c.typed)
            QTest::keyClicks(keys, QString::fromLatin1(c.typed));
        QTest::keyClick(keys, Qt::Key_Return);
        hotel::test::settle();
        QWidget* now = QApplication::focusWidget();
        EXPECT_TRUE(now == c.next || c.next->isAncestorOf(now)) << (now ? now->objectName().toStdString() : "none");
        if (c.shows) {
            EXPECT_EQ(c.shows->text(), QString::fromLatin1(c.left));
        }
    }
    // The passport box left by a click into the company list also ends on
    // the arrival date.
    enterBox(f.txtPassport);
    QTest::mouseClick(f.txtCompany, Qt::LeftButton);
    hotel::test::settle();
    QWidget* now = f.focusWidget();  // the window's, whether or not the list's closing left it active
    EXPECT_TRUE(now == f.DTPicker1 || f.DTPicker1->isAncestorOf(now)) << (now ? now->metaObject()->className() : "none");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
}

// The rent from the room type's single or double rate, by the adults, less
// the percentage: when the percentage box is left (by Enter) and when the
// adults box is clicked. Rates 5000 single, 6000 double.
TEST_F(Fields, TheRentFollowsTheAdultsAndThePercentageWhenLeftOrClicked)
{
    database().exec("INSERT INTO type(Roomno_type, rate, shortname, rate2) VALUES('EXECUTIVE', 5000, 'EXE', 6000)");
    frmhotel1& f = hotel::test::openForm<frmhotel1>();
    f.cmdNew->click();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    hotel::test::settle();
    enum How { LeavePercentage, ClickAdults };
    struct Case {
        const char* what;
        const char *type, *adults, *percentage, *rent;
        How how;
        const char *rentAfter, *percentageAfter, *discountAfter;
    } cases[] = {
        {"two adults, 10 %", "EXECUTIVE", "2", "10", "1", LeavePercentage, "5400", "10", "600"},
        {"one adult, 10 %", "EXECUTIVE", "1", "10", "1", LeavePercentage, "4500", "10", "500"},
        {"no adults take the single rate", "EXECUTIVE", "0", "10", "1", LeavePercentage, "4500", "10", "500"},
        {"adults empty take the single rate", "EXECUTIVE", "", "10", "1", LeavePercentage, "4500", "10", "500"},
        {"0 %: the rack rate", "EXECUTIVE", "2", "0", "4500.456", LeavePercentage, "6000", "0", "0"},
        {"no percentage: the rent to the cent", "EXECUTIVE", "2", "", "4500.456", LeavePercentage, "4500.46", "0", "0"},
        {"no percentage, a half cent to the even cent", "EXECUTIVE", "1", "", "4500.125", LeavePercentage, "4500.12", "0", "0"},
        {"no room type: nothing", "", "2", "10", "77", LeavePercentage, "77", "10", "7"},
        {"clicked, two adults, 10 %", "EXECUTIVE", "2", "10", "1", ClickAdults, "5400", "10", "600"},
        {"clicked, the percentage as typed", "EXECUTIVE", "2", "10.50", "1", ClickAdults, "5370", "10.50", "630"},
        {"clicked, 0 %: the rack rate", "EXECUTIVE", "2", "0", "1", ClickAdults, "6000", "0", "0"},
        {"clicked, no percentage: the rack rate", "EXECUTIVE", "1", "", "1", ClickAdults, "5000", "0", "0"},
        {"clicked, no adults: nothing", "EXECUTIVE", "0", "10", "77", ClickAdults, "77", "10", "7"},
        {"clicked, adults empty: nothing", "EXECUTIVE", "", "10", "77", ClickAdults, "77", "10", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterBox(f.txtRemarks);  // away from the boxes the case sets
        {
            const QSignalBlocker block(f.cboRType);
            f.cboRType->setCurrentIndex(f.cboRType->findText(QString::fromLatin1(c.type)));
            if (!*c.type)
                f.cboRType->setEditText(QString());
        }
        f.txtAdult->setText(QString::fromLatin1(c.adults));
        f.txtEtd->setText(QString::fromLatin1(c.percentage));
        f.txtRate->setText(QString::fromLatin1(c.rent));
        f.txtDiscountTk->setText(QStringLiteral("7"));
        if (c.how == LeavePercentage) {
            enterBox(f.txtEtd);
            QTest::keyClick(f.txtEtd, Qt::Key_Return);
        } else {
            QTest::mouseClick(f.txtAdult, Qt::LeftButton);
        }
        hotel::test::settle();
        EXPECT_EQ(f.txtRate->text(), QString::fromLatin1(c.rentAfter));
        EXPECT_EQ(f.txtEtd->text(), QString::fromLatin1(c.percentageAfter));
        EXPECT_EQ(f.txtDiscountTk->text(), QString::fromLatin1(c.discountAfter));
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
}

// A rent left against a room type whose rack rate is 0 stays as the clerk
// typed it, however the box is left (only a rent of 0, the rack rate itself,
// is rounded); an empty percentage box left over an empty rent makes the
// rent 0, as an emptied rent box left does.
TEST_F(Fields, ARentAgainstNoRackRateStaysAsTypedAndAnEmptyRentLeftIsZero)
{
    database().exec("INSERT INTO type(Roomno_type, rate, shortname, rate2) VALUES('HOUSE USE', 0, 'HU', 0)");
    frmhotel1& f = hotel::test::openForm<frmhotel1>();
    f.cmdNew->click();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    hotel::test::settle();
    enum Leave { ByTab, ByBacktab, ByEnter, ByClick };
    const struct {
        const char* typed;
        Leave how;
        const char* rentAfter;
    } cases[] = {
        {"70.50", ByTab, "70.50"},  {"70.50", ByBacktab, "70.50"}, {"085", ByEnter, "085"},
        {"85.10", ByClick, "85.10"}, {"0.00", ByTab, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " left by " + std::to_string(int(c.how)));
        enterBox(f.txtRemarks);
        {
            const QSignalBlocker block(f.cboRType);
            f.cboRType->setCurrentIndex(f.cboRType->findText(QStringLiteral("HOUSE USE")));
        }
        f.txtAdult->setText(QStringLiteral("1"));
        f.txtEtd->setText(QStringLiteral("5"));
        f.txtDiscountTk->setText(QStringLiteral("7"));
        f.txtRate->clear();
        enterBox(f.txtRate);
        QTest::keyClicks(f.txtRate, QString::fromLatin1(c.typed));
        switch (c.how) {
        case ByTab: QTest::keyClick(f.txtRate, Qt::Key_Tab); break;
        case ByBacktab: QTest::keyClick(f.txtRate, Qt::Key_Backtab, Qt::ShiftModifier); break;
        case ByEnter: QTest::keyClick(f.txtRate, Qt::Key_Return); break;
        case ByClick: QTest::mouseClick(f.txtRemarks, Qt::LeftButton); break;
        }
        hotel::test::settle();
        EXPECT_NE(QApplication::focusWidget(), f.txtRate);
        EXPECT_EQ(f.txtRate->text(), QString::fromLatin1(c.rentAfter));
        EXPECT_EQ(f.txtEtd->text(), "0");
        EXPECT_EQ(f.txtDiscountTk->text(), "0");
    }
    // DELUXE (rack rate 100), the rent and the percentage both emptied: the
    // percentage box left by Tab or Enter makes the rent 0.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
        SCOPED_TRACE(int(key));
        enterBox(f.txtRemarks);
        {
            const QSignalBlocker block(f.cboRType);
            f.cboRType->setCurrentIndex(f.cboRType->findText(QStringLiteral("DELUXE")));
        }
        f.txtRate->clear();
        f.txtEtd->clear();
        f.txtDiscountTk->setText(QStringLiteral("7"));
        enterBox(f.txtEtd);
        QTest::keyClick(f.txtEtd, key);
        hotel::test::settle();
        EXPECT_EQ(f.txtRate->text(), "0");
        EXPECT_EQ(f.txtEtd->text(), "0");
        EXPECT_EQ(f.txtDiscountTk->text(), "0");
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
}

// "Segregation" takes the tax out of the rent: the rent divided by 1.265,
// to the cent, each press dividing again; an empty rent is 0.
TEST_F(Fields, SegregationDividesTheRentAtEachPress)
{
    frmhotel1& f = hotel::test::openForm<frmhotel1>();
    f.cmdNew->click();
    const struct {
        const char* rent;
        QStringList presses;
    } cases[] = {
        {"1265", {"1000.00", "790.51"}},
        {"1000", {"790.51"}},
        {"2530", {"2000.00"}},
        // 12.656325 / 1.265 is 10.005 exactly: the money format takes the half up.
        {"12.656325", {"10.01"}},
        {"", {"0.00", "0.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rent);
        f.txtRate->setText(QString::fromLatin1(c.rent));
        for (const QString& shown : c.presses) {
            f.cmdSegregation->click();
            EXPECT_EQ(f.txtRate->text(), shown);
        }
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
}

// The company pick: the company's service charge and VAT (a NULL one 0),
// its catalog id, and its contacts under "N/A" in name order with "N/A"
// shown, which brings the company's first contact row; a company without
// contacts leaves the list empty and the cell number as typed. Leaving the
// contact box empty appends one more "N/A" each time and picks the first.
TEST_F(Fields, TheCompanyPickBringsItsTermsAndContacts)
{
    database().exec("UPDATE srt2 SET service = 10, tax = 15");
    const int acme = addCompany();
    database().exec("UPDATE MKTVendors SET Service = 10, VAT = 15 WHERE VID = ?", {acme});
    database().exec("INSERT INTO MKTVendors(FullName, IDName, Service, VAT, CatalogId) VALUES('LONE LTD', 'LONE LTD', NULL, 7, NULL)");
    frmhotel1& f = form<frmhotel1>();
    f.cmdNew_Click();
    f.txtPhone->setText("0170TYPED");
    f.txtCompany->setCurrentIndex(f.txtCompany->findText("ACME LTD"));
    EXPECT_EQ(f.txtService->text(), "10");
    EXPECT_EQ(f.txtVAT->text(), "15");
    EXPECT_EQ(f.CompanyCatalogId, "CAT-9");
    QStringList contacts;
    for (int i = 0; i < f.txtCaller->count(); ++i)
        contacts << f.txtCaller->itemText(i);
    EXPECT_EQ(contacts, (QStringList{"N/A", "ALPHA", "BETA"}));
    EXPECT_EQ(f.txtCaller->currentText(), "N/A");
    EXPECT_EQ(f.txtPhone->text(), "01700000002");  // BETA, the company's first contact row
    EXPECT_EQ(f.txtAddress->text(), "beta@acme.test");
    // "N/A" chosen again, though already shown, picks it again.
    f.txtPhone->setText("0170TYPED");
    f.txtAddress->setText("typed@mail.test");
    emit f.txtCaller->activated(0);
    EXPECT_EQ(f.txtPhone->text(), "01700000002");
    EXPECT_EQ(f.txtAddress->text(), "beta@acme.test");

    f.txtPhone->setText("0170TYPED");
    f.txtCompany->setCurrentIndex(f.txtCompany->findText("LONE LTD"));
    EXPECT_EQ(f.txtService->text(), "0");
    EXPECT_EQ(f.txtVAT->text(), "7");
    EXPECT_EQ(f.CompanyCatalogId, "N/A");
    EXPECT_EQ(f.txtCaller->count(), 0);
    EXPECT_EQ(f.txtPhone->text(), "0170TYPED");

    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        f.txtCaller->setEditText(QString());
        f.txtCaller_LostFocus();
        EXPECT_EQ(f.txtCaller->count(), n);
        EXPECT_EQ(f.txtCaller->currentIndex(), 0);
        EXPECT_EQ(f.txtCaller->currentText(), "N/A");
    }
}

// Enter in the room box goes to the discount percentage while it holds a
// percentage above 0, else on in the tab order; leaving the box opens the
// vacant-room list each time.
TEST_F(Fields, EnterInTheRoomBoxGoesByThePercentage)
{
    addRoom(101);
    const struct {
        const char* percentage;
        bool toPercentage;
    } cases[] = {{"10", true}, {"0", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percentage);
        forms::unloadAll();
        frmhotel1& f = hotel::test::openForm<frmhotel1>();
        f.cmdNew->click();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        f.cboRType->setCurrentText("DELUXE");
        f.txtEtd->setText(QString::fromLatin1(c.percentage));
        hotel::test::settle();
        enterBox(f.txtRoomNo);
        QTest::keyClick(f.txtRoomNo, Qt::Key_Return);
        hotel::test::settle();
        EXPECT_EQ(f.focusTarget(), c.toPercentage ? static_cast<QWidget*>(f.txtEtd) : f.txtNoOfRoom);
        EXPECT_TRUE(forms::findInstance(typeid(frmrlistRes)) != nullptr);
        EXPECT_FALSE(f.txtRoomNo->isReadOnly());
    }
}

// The confirmation number typed into the header and Enter: padded to eight
// digits (a longer one left as typed), the booking's first room shown, Edit
// hidden and Update shown; a text that is no number is left as typed and
// finds no booking.
TEST_F(Fields, TheConfirmationNumberTypedShowsTheBooking)
{
    addRoom(101);
    ASSERT_EQ(saveBooking(database(), clerk(), booking(101, QDate(2024, 4, 2), 2)).kind, BookingResult::Saved);
    const struct {
        const char *typed, *shown, *key, *lastName;
    } cases[] = {
        {"1", "00000001", "00000001-01", "SMITH"},
        {"000000001", "000000001", "00000001-01", "SMITH"},  // the room list shows its first room
        {"1a", "1a", "1a-01", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        forms::unloadAll();
        frmhotel1& f = hotel::test::openForm<frmhotel1>();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        enterBox(f.txtReservation);
        QTest::keyClicks(f.txtReservation, QString::fromLatin1(c.typed));
        QTest::keyClick(f.txtReservation, Qt::Key_Return);
        hotel::test::settle();
        EXPECT_EQ(f.txtReservation->text(), c.shown);
        EXPECT_EQ(frmhotel1::tag(f.txtregno), c.key);
        EXPECT_EQ(f.txtLName->text(), c.lastName);
        EXPECT_TRUE(f.cmdEdit->isHidden());
        EXPECT_FALSE(f.cmdUpdate->isHidden());
    }
}

// The booking's lists left by real keys and a click, as a clerk types into
// them: each gets its default or its text in capitals, light grey while in
// use and white once left; Billing and Pay Method hand the focus on when
// left by a key, a click keeping it where the clerk clicked. The business
// source left empty holds "N/A", which its list of sources does not carry.
TEST_F(Fields, TheListsLeftByTabShiftTabOrAClickTakeTheirDefaultsAndColours)
{
    frmhotel1& f = hotel::test::openForm<frmhotel1>();
    f.cmdNew->click();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    f.cboRType->setCurrentText("DELUXE");
    hotel::test::settle();
    enum class Leave { Tab, BackTab, Click };
    struct Case {
        QComboBox* combo;
        const char* typed;
        Leave leave;
        const char* left;
        QWidget* next;  // nullptr: wherever the leaving took it
    } cases[] = {
        {f.cboBilling, "company", Leave::Tab, "COMPANY", f.cboPayMethod},
        {f.cboBilling, "", Leave::BackTab, "GUEST", f.cboPayMethod},
        {f.cboBilling, "guest", Leave::Click, "GUEST", f.txtRemarks},  // the click wins
        {f.cboPayMethod, "", Leave::Tab, "CASH", f.txtPassport},
        {f.cboPayMethod, "credit card", Leave::BackTab, "CREDIT CARD", f.txtPassport},
        {f.cboPayMethod, "", Leave::Click, "CASH", f.txtRemarks},
        {f.cboTitle, "dr.", Leave::Click, "DR.", nullptr},
        {f.cboTitle, "", Leave::BackTab, "MR.", nullptr},
        {f.cboPickup, "", Leave::Tab, "NO", nullptr},
        {f.cboDrop, "by host", Leave::Click, "BY HOST", nullptr},
        {f.cboSmoking, "", Leave::BackTab, "Non Smoking", nullptr},
        {f.cboRefrenceBy, "", Leave::Tab, "N/A", nullptr},
        {f.cboGrade, "", Leave::Click, "LOCAL", nullptr},
    };
    const QColor grey(192, 192, 192);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo->objectName().toStdString() + " " + c.typed);
        f.txtRemarks->setFocus(Qt::MouseFocusReason);
        hotel::test::settle();
        c.combo->setFocus(Qt::MouseFocusReason);
        hotel::test::settle();
        ASSERT_TRUE(c.combo->hasFocus());
        EXPECT_EQ(c.combo->palette().color(QPalette::Active, QPalette::Base), grey);
        if (c.combo->isEditable()) {
            c.combo->lineEdit()->selectAll();
            QTest::keyClick(c.combo, Qt::Key_Delete);
            QTest::keyClicks(c.combo, QString::fromLatin1(c.typed));
        } else {
            c.combo->setCurrentIndex(c.combo->findText(QString::fromLatin1(c.left)));
        }
        switch (c.leave) {
        case Leave::Tab: QTest::keyClick(c.combo, Qt::Key_Tab); break;
        case Leave::BackTab: QTest::keyClick(c.combo, Qt::Key_Backtab, Qt::ShiftModifier); break;
        case Leave::Click: QTest::mouseClick(f.txtRemarks, Qt::LeftButton); break;
        }
        hotel::test::settle();
        EXPECT_EQ(c.combo->currentText(), QString::fromLatin1(c.left));
        EXPECT_EQ(c.combo->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
        if (c.next) {
            EXPECT_TRUE(c.next->hasFocus() || c.next->isAncestorOf(QApplication::focusWidget()))
                << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        }
    }
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
}

// Tab and Shift+Tab take the boxes in the form's entry order, as Enter does;
// the boxes Enter reaches only by its jumps (adults to infants, the times,
// the pay method, the inclusions) come after the buttons. Boxes whose own
// leaving sends the focus elsewhere are left out here.
TEST_F(Fields, TabAndShiftTabTakeTheBoxesInTheEntryOrder)
{
    frmhotel1& f = hotel::test::openForm<frmhotel1>();
    f.cmdNew->click();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    f.cboRType->setCurrentText("DELUXE");
    f.txtNo_Night->setText("2");
    hotel::test::settle();
    const struct {
        QWidget* from;
        bool back;
        QWidget* to;
    } cases[] = {
        {f.txtLName, false, f.txtFName},         {f.txtFName, false, f.cboBilling},
        {f.txtFName, true, f.txtLName},          {f.DTPicker1, false, f.txtNo_Night},
        {f.txtNo_Night, true, f.DTPicker1},      {f.txtNo_Night, false, f.cboPickup},
        {f.txtFlt, false, f.txtDep_date},        {f.txtDep_date, true, f.txtFlt},
        {f.txtfltETD, false, f.cboNational},     {f.txtAddress, false, f.txtPhone},
        {f.txtRate, false, f.txtEtd},            {f.txtDiscountTk, false, f.cboRefrenceBy},
        {f.txtVAT, false, f.cboSmoking},         {f.txtRemarks, true, f.cboSmoking},
        {f.txtRemarks, false, f.cmdSave},        {f.txtAdult, false, f.txtChild},
        {f.txtChild, true, f.txtAdult},          {f.txtInfant, false, f.dtpArrivalTime},
        {f.txtInclusion, true, f.cboPayMethod},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from->objectName().toStdString() + (c.back ? " Shift+Tab" : " Tab"));
        enterBox(c.from);
        QWidget* keys = QApplication::focusWidget();
        ASSERT_TRUE(keys == c.from || c.from->isAncestorOf(keys));
        if (c.back)
            QTest::keyClick(keys, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(keys, Qt::Key_Tab);
        hotel::test::settle();
        QWidget* now = QApplication::focusWidget();
        EXPECT_TRUE(now == c.to || c.to->isAncestorOf(now))
            << (now ? now->metaObject()->className() + std::string(" ") + now->objectName().toStdString() : "none");
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
}

// The stored texts a booking's display looks up go in without the blanks
// around them, as they always did: a booking whose company, nationality or
// business source carries blanks (an older row, or a company typed with a
// blank) shows it found, never "N/A".
TEST_F(Fields, TheTextsABookingsDisplayLooksUpGoInWithoutTheBlanksAroundThem)
{
    const int vid = addCompany();
    database().exec("INSERT INTO re_list(CA_NO, Local) VALUES('1', 'AGENT ONE'), ('2', 'AGENT TWO')");
    database().exec("INSERT INTO tblCountry(Nat) VALUES('RESTRIMLAND')");
    addRoom(101);
    const struct {
        const char* column;
        const char* stored;
        QString shown;
        std::function<QString(frmhotel1&)> box;
    } cases[] = {
        {"Compay_Name", "ACME LTD ", "ACME LTD", [](frmhotel1& f) { return f.txtCompany->currentText(); }},
        {"Compay_Name", " ACME LTD", QString::number(vid),
         [](frmhotel1& f) { return frmhotel1::tag(f.txtCaller); }},
        {"Nationality", " RESTRIMLAND ", "RESTRIMLAND", [](frmhotel1& f) { return f.cboNational->currentText(); }},
        {"VendorId", " AGENT TWO ", "AGENT TWO", [](frmhotel1& f) { return f.cboRefrenceBy->currentText(); }},
    };
    int regno = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " '" + c.stored + "'");
        forms::unloadAll();
        ++regno;
        const QString key = QStringLiteral("%1-01").arg(regno, 8, 10, QLatin1Char('0'));
        database().exec("INSERT INTO reseSub(Regno, RegProof, Last_name, First_name, Nationality, PassportNo, "
                        "RoomType, roomno, Arrival_Date, Departure_Date, No_Ngihts, fldCondition, ar, Compay_Name, "
                        "VendorId, phone, rate, roomc) VALUES(?, ?, 'KHAN', 'ANN', 'RESTRIMLAND', 'P1', 'DELUXE', "
                        "101, ?, ?, '2', 'Y', 0, 'N/A', 'AGENT ONE', '0170', 50, 1)",
                        {regno, key, QDate(2024, 4, 2), QDate(2024, 4, 4)});
        database().exec(QStringLiteral("UPDATE reseSub SET %1 = ? WHERE RegProof = ?").arg(QLatin1String(c.column)),
                        {QString::fromLatin1(c.stored), key});
        frmhotel1& f = hotel::test::openForm<frmhotel1>();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        enterBox(f.txtReservation);
        QTest::keyClicks(f.txtReservation, QString::number(regno));
        QTest::keyClick(f.txtReservation, Qt::Key_Return);
        hotel::test::settle();
        ASSERT_EQ(frmhotel1::tag(f.txtregno), key);
        EXPECT_EQ(c.box(f), c.shown);
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
}

// The nights typed by the keys and left by Tab or Shift+Tab: a whole count
// moves the departure date; a text that is no count of nights (letters, a
// number followed by letters, a fraction, a count below 0, nothing) is told
// titled "NUMBER", the box emptied and kept, the departure left where it was,
// and the box entered again shows "1".
TEST_F(Fields, TheNightsTypedAndLeftByTheKeysMoveTheDepartureOrAreRefused)
{
    frmhotel1& f = hotel::test::openForm<frmhotel1>();
    f.cmdNew->click();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    hotel::test::settle();
    f.DTPicker1->setDate(QDate(2024, 3, 10));
    f.txtDep_date->setDate(QDate(2024, 3, 12));
    const struct {
        const char* typed;
        QDate departure;  // QDate(): refused, the departure kept
    } cases[] = {{"3", QDate(2024, 3, 13)}, {"abc", QDate()}, {"12abc", QDate()}, {"2.5", QDate()},
                 {"-2", QDate()},            {"", QDate()},    {"0", QDate(2024, 3, 10)}};
    for (const auto& c : cases) {
        for (Qt::Key leave : {Qt::Key_Tab, Qt::Key_Backtab}) {
            SCOPED_TRACE(std::string(c.typed) + (leave == Qt::Key_Tab ? " Tab" : " Shift+Tab"));
            const QDate before = f.txtDep_date->date();
            enterBox(f.txtNo_Night);
            f.txtNo_Night->selectAll();
            QTest::keyClick(f.txtNo_Night, Qt::Key_Delete);
            QTest::keyClicks(f.txtNo_Night, QString::fromLatin1(c.typed));
            prompts.clear();
            QTest::keyClick(f.txtNo_Night, leave);
            hotel::test::settle();
            if (c.departure.isValid()) {
                EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
                EXPECT_EQ(f.txtDep_date->date(), c.departure);
                EXPECT_EQ(f.txtNo_Night->text(), QString::fromLatin1(c.typed));
                EXPECT_NE(QApplication::focusWidget(), f.txtNo_Night);
            } else {
                ASSERT_EQ(prompts.shown().size(), 1);
                EXPECT_EQ(prompts.shown().first().text,
                          "Please Put Numeric Value.\nNights must be a number from 0 to 999, without decimals ...!!!");
                EXPECT_EQ(prompts.shown().first().title, "NUMBER");
                EXPECT_EQ(prompts.shown().first().icon, ui::Icon::Information);
                EXPECT_EQ(f.txtDep_date->date(), before);
                EXPECT_EQ(QApplication::focusWidget(), f.txtNo_Night);
                EXPECT_EQ(f.txtNo_Night->text(), "1");  // emptied, and entered again
            }
        }
    }
}
