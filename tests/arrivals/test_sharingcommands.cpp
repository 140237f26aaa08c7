// The sharing-guest form's commands on a shown guest: Update and Room Master,
// the card, the rate frame and the reservation take-over, driven as a clerk
// drives them.

#include "sharingfixture.h"
#include "support/storedrows.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "desktop/reportpreview.h"
#include "reportengine/reportlayout.h"
#include "support/builders.h"
#include "support/storedrows.h"
#include "support/updatesaid.h"

#include <algorithm>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QSet>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace hotel;

namespace {

class SharingCommands : public SharingGuestForm {
protected:
    QString formula(const char* name)
    {
        return report::formulaValue(report::lastRequest().formulas, QString::fromLatin1(name));
    }
    // The stay of two with its second guest KARIM checked in from the form.
    frmhotel3& stayWithSecondGuest()
    {
        frmhotel3& f = openOnStayOfTwo();
        f.cmdNew_Click();
        enterGuest(f, "KARIM");
        f.cmdSave_Click();
        EXPECT_TRUE(prompts.texts().contains("Checked in successfully ...!!!")) << prompts.texts().join("|").toStdString();
        prompts.clear();
        return f;
    }
    void pick(frmhotel3& f, const QString& first)
    {
        for (int i = 0; i < f.lstGuestPesk->count(); ++i)
            if (f.lstGuestPesk->item(i)->text().contains(" " + first + " ")) {
                f.lstGuestPesk->setCurrentRow(i);
                f.lstGuestPesk_Click();
                return;
            }
        ADD_FAILURE() << "no guest " << first.toStdString();
    }
    QString guestColumn(const QString& first, const QString& column)
    {
        return variantText(database().scalar("SELECT " + column + " FROM MasterSub WHERE fname = ?", {first}));
    }
};

}  // namespace

TEST_F(SharingCommands, CheckInPrintsTheNewGuestsCardWithHisOwnProfileAndTheVisaNumber)
{
    frmhotel3& f = openOnStayOfTwo();
    G().ProfileId = 77;  // whatever profile was handed over last
    database().exec("INSERT INTO tblProfilePersonalInfo(fldID, fldCCNO) VALUES(77, '4111111111111111')");
    f.cmdNew_Click();
    enterGuest(f, "KARIM");
    f.txtVisaNo->setText("V-123");
    prompts.answer(ui::Answer::Yes);  // with the rate
    f.cmdSave_Click();
    EXPECT_TRUE(prompts.texts().contains("Yes to (With Rate) and No to (Without Rate) ...???"));
    EXPECT_EQ(formula("forGname"), "MR.  KARIM  RAHMAN");
    EXPECT_EQ(formula("forDateOfExpire"), "V-123");
    EXPECT_EQ(formula("forCC_Number"), "");  // the new guest has no profile
    EXPECT_TRUE(formula("forAmount").startsWith("BDT  "));
    EXPECT_EQ(report::lastRequest().windowTitle, "Registration Report");
    EXPECT_EQ(f.lblRcard->text(), guestColumn("KARIM", "NewRegNo"));

    // The first guest's card carries his own profile, its number masked.
    database().exec("UPDATE MasterSub SET fldID = 77 WHERE fname = 'JOHN'");
    pick(f, "JOHN");
    prompts.answer(ui::Answer::No);
    f.cmdRegistration_Click();
    EXPECT_EQ(formula("forGname"), "MR.  JOHN  SMITH");
    EXPECT_EQ(formula("forCC_Number"), "************1111");
    EXPECT_EQ(formula("forAmount"), "");
    EXPECT_EQ(formula("forRoomRate"), "");
}

TEST_F(SharingCommands, UpdateRewritesOnlyTheShownGuestAndSignsTheStayWithTheClerk)
{
    frmhotel3& f = stayWithSecondGuest();
    database().exec("UPDATE MasterSub SET CheckOutBy = 'NIGHT'");
    database().exec("UPDATE Master SET CheckOutBy = 'NIGHT'");
    const QString johnBefore = guestColumn("JOHN", "lname");
    pick(f, "KARIM");
    f.txt1[0]->setText("HOSSAIN ");
    f.cboDrop->setCurrentText("YES");
    f.cboGrade->setCurrentText("VIP");
    f.Combo2->setCurrentText("COMPLIMENTARY");
    f.dtpBirthDate->setDate(QDate(1985, 12, 31));
    f.cboRefrenceBy->setCurrentIndex(-1);  // no business source chosen
    const int audits = count("SELECT COUNT(*) FROM tblAudit");

    prompts.answer(ui::Answer::No);
    f.cmdUpdate_Click();
    EXPECT_EQ(guestColumn("KARIM", "lname"), "RAHMAN");  // No writes nothing
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
    EXPECT_TRUE(f.cmdGuestMaster->isEnabled());

    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.texts(), (QStringList{"Are You Sure You Want Update", "Record has been updated successfully"}));
    EXPECT_EQ(guestColumn("KARIM", "lname"), "HOSSAIN");
    EXPECT_EQ(guestColumn("KARIM", "MM"), "12");
    EXPECT_EQ(guestColumn("KARIM", "YYYY"), "1231");
    EXPECT_EQ(guestColumn("KARIM", "gtype"), "COMPLIMENTARY");
    EXPECT_EQ(guestColumn("KARIM", "CheckOutBy"), "CLERK");  // the clerk who corrected it
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE fname = 'KARIM' AND local = ''"), 1);  // text, not NULL
    EXPECT_EQ(guestColumn("JOHN", "CheckOutBy"), "NIGHT");  // the other guest's row is not touched
    EXPECT_EQ(guestColumn("JOHN", "lname"), johnBefore);
    RecordSet stay = database().query("SELECT PickupDrop, fldStatus, CheckOutBy, gtype FROM Master WHERE gust = 1");
    EXPECT_EQ(stay.text(0), "YES");
    EXPECT_EQ(stay.text(1), "VIP");
    EXPECT_EQ(stay.text(2), "CLERK");
    EXPECT_EQ(stay.text(3), "WALK-IN");
    EXPECT_EQ(variantText(database().scalar("SELECT status FROM rlist WHERE Room_No = 305")), "COMPLIMENTARY");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Update a Registration'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), audits + 1);
    EXPECT_FALSE(f.cmdUpdate->isEnabled());
    EXPECT_FALSE(f.cmdchange->isEnabled());
    EXPECT_FALSE(f.cmdGuestMaster->isEnabled());
    EXPECT_FALSE(f.ABC);
}

TEST_F(SharingCommands, RoomMasterCopiesTheGuestOntoTheStayRow)
{
    frmhotel3& f = stayWithSecondGuest();
    pick(f, "KARIM");
    f.cboGuestInfo->setEditText("01711000000");
    f.Combo2->setCurrentText("COMPLIMENTARY");
    const QString guestRow = guestColumn("KARIM", "mobile");
    prompts.answer(ui::Answer::Yes);
    f.cmdGuestMaster_Click();
    EXPECT_TRUE(prompts.texts().contains("Record has been updated successfully"));
    RecordSet stay = database().query("SELECT fname, lname, mobile, gtype, CheckOutBy FROM Master WHERE gust = 1");
    EXPECT_EQ(stay.text(0), "KARIM");
    EXPECT_EQ(stay.text(1), "RAHMAN");
    EXPECT_EQ(stay.text(2), "01711000000");  // the mobile number, as everywhere else
    EXPECT_EQ(stay.text(3), "WALK-IN");      // the stay keeps its own guest type
    EXPECT_EQ(variantText(database().scalar("SELECT status FROM rlist WHERE Room_No = 305")), "COMPLIMENTARY");
    EXPECT_EQ(guestColumn("KARIM", "mobile"), guestRow);  // the guest row is not touched
    EXPECT_FALSE(f.cmdUpdate->isEnabled());
    EXPECT_FALSE(f.cmdGuestMaster->isEnabled());
    EXPECT_TRUE(f.cmdchange->isEnabled());
}

// A room that holds two stays: Room Master writes the shown guest onto his
// own stay's row, and the other stay keeps its particulars.
TEST_F(SharingCommands, RoomMasterRewritesOneStayRowTheShownGuestsOwn)
{
    frmhotel3& f = stayWithSecondGuest();
    const QString own = f.txt1[29]->text();
    // The other stay's card sorts before the guest's own.
    const QString other = hotel::test::addStay(database(), {.room = 305, .rcard = QStringLiteral("202301010001"),
                                                            .last = QStringLiteral("OTHERS"),
                                                            .first = QStringLiteral("OTTO")});
    ASSERT_LT(other, own);
    pick(f, "KARIM");
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(f.cmdGuestMaster, Qt::LeftButton);
    EXPECT_TRUE(prompts.texts().contains("Record has been updated successfully"));
    EXPECT_EQ(variantText(database().scalar("SELECT fname FROM Master WHERE rcard = ?", {own})), "KARIM");
    EXPECT_EQ(variantText(database().scalar("SELECT fname || ' ' || lname FROM Master WHERE rcard = ?", {other})),
              "OTTO OTHERS");
}

// The guest's boxes typed by keys with blanks around the text, then Update
// and Room Master pressed: the boxes of free text are stored trimmed, the
// visa, drop, designation and e-mail boxes as they stand (as the check-in
// stores them). Update's guest row read whole changes in those columns and
// its clerk alone; Room Master's stay row takes the same texts.
TEST_F(SharingCommands, EachCommandStoresTheTypedTextsTrimmedOnlyWhereTheyAreFreeText)
{
    frmhotel3& f = stayWithSecondGuest();
    const struct {
        QLineEdit* box;
        const char* typed;
        const char* column;  // lower case, as storedRows names it
        const char* stored;
        bool onStay;  // Room Master writes it onto the stay row too
    } boxes[] = {
        {f.txt1[3], " DHAKA ", "place", "DHAKA", true},
        {f.txt1[11], " CTG ", "fromc", "CTG", true},
        {f.txt1[28], " LATE ARRIVAL ", "remarks", "LATE ARRIVAL", true},
        {f.txtVisaNo, " V-9 ", "visano", " V-9 ", true},
        {f.txtVisaIssuePlace, " ROME ", "visaissueplace", " ROME ", true},
        {f.txtDrop, " 10 PM BG-1 ", "droptime", " 10 PM BG-1 ", true},
        {f.txtregno, " a@b.c ", "gname1", " a@b.c ", true},
        {f.txtDesignation, " GM ", "designation", " GM ", false},
    };
    auto typeAll = [&] {
        for (const auto& b : boxes) {
            b.box->setFocus();
            b.box->selectAll();
            QTest::keyClick(b.box, Qt::Key_Delete);
            QTest::keyClicks(b.box, QString::fromLatin1(b.typed));
        }
        f.cmdUpdate->setFocus();  // the last box left by a click elsewhere
    };
    const QString guestSql = "SELECT * FROM MasterSub WHERE fname = 'KARIM'";
    pick(f, "KARIM");
    const QStringList before = test::storedRows(database(), guestSql);
    ASSERT_EQ(before.size(), 1);
    typeAll();
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(f.cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), (QStringList{"Are You Sure You Want Update", "Record has been updated successfully"}));
    QStringList changed;
    for (const QString& c : test::changedColumns(before.first(), test::storedRows(database(), guestSql).value(0)))
        changed << c.section(QLatin1Char('='), 0, 0) + " -> " + c.section(QStringLiteral(" -> "), 1);
    QStringList expected;
    for (const auto& b : boxes)
        expected << QStringLiteral("%1 -> %2").arg(QString::fromLatin1(b.column), QString::fromLatin1(b.stored));
    expected << "checkoutby -> CLERK";
    std::sort(changed.begin(), changed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(changed, expected);

    prompts.clear();
    pick(f, "KARIM");
    typeAll();
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(f.cmdGuestMaster, Qt::LeftButton);
    EXPECT_TRUE(prompts.texts().contains("Record has been updated successfully"));
    const RecordSet stay = database().query("SELECT * FROM Master WHERE gust = 1");
    ASSERT_EQ(stay.rowCount(), 1);
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.column);
        if (b.onStay)
            EXPECT_EQ(stay.text(QString::fromLatin1(b.column)), QString::fromLatin1(b.stored));
        else
            EXPECT_NE(stay.text(QString::fromLatin1(b.column)), QString::fromLatin1(b.stored));
    }
}

TEST_F(SharingCommands, TheRateFrameWorksForEveryClerkWhetherOrNotItsBoxesTakeTyping)
{
    {
        frmhotel3& f = openOnStayOfTwo();
        f.txtBtaka->setText("8000");
        f.txt1[19]->setText("100");
        f.txt1[22]->setText("0");
        f.cmdRoomRantModify_Click();
        EXPECT_TRUE(f.FrameRoomRateModify->isVisibleTo(&f));
        f.txtBanglaTaka->setText("6900");
        f.cmdSec_Click();
        EXPECT_EQ(f.txt1[22]->text(), "5455");
        EXPECT_EQ(f.txt1[23]->text(), "1100");
        EXPECT_EQ(f.txt1[21]->text(), "13.75");
        EXPECT_EQ(f.txtNewDollerRate->text(), "68.19");
        EXPECT_TRUE(f.txtBanglaTaka->text().isEmpty());
    }
    forms::unloadAll();
    // A clerk without the rate right cannot type into the frame's boxes, but
    // the frame opens on the stay's offer and "Sec" works it: the rack rate
    // of 8000 left as it is gives 6324 with no discount.
    database().exec("UPDATE tblUser SET pp = '0' WHERE user_id = 'CLERK'");
    frmhotel3& f = form<frmhotel3>();
    EXPECT_TRUE(f.txtBanglaTaka->isReadOnly());
    f.txtBtaka->setText("8000");
    f.txt1[19]->setText("100");
    f.txt1[22]->setText("8000");
    f.cmdRoomRantModify_Click();
    EXPECT_TRUE(f.FrameRoomRateModify->isVisibleTo(&f));
    EXPECT_EQ(f.txtBanglaTaka->text(), "8000");
    f.cmdSec_Click();
    EXPECT_EQ(f.txt1[22]->text(), "6324");
    EXPECT_EQ(f.txt1[21]->text(), "0.00");
    EXPECT_EQ(f.txt1[23]->text(), "0");
    EXPECT_FALSE(f.FrameRoomRateModify->isVisibleTo(&f));
}

// With no rack rate in Taka the discount per cent is 0 and the discount the
// whole offer below nothing; "Ok" with the three boxes empty keeps the frame
// open and changes nothing.
TEST_F(SharingCommands, TheRateFrameWithoutARackRateAndWithEmptyBoxes)
{
    frmhotel3& f = openOnStayOfTwo();
    f.txtBtaka->clear();
    f.txt1[19]->setText("100");
    f.txt1[22]->setText("0");
    f.txt1[21]->setText("5");
    f.txt1[23]->setText("400");
    f.txtNewDollerRate->setText("95");
    const auto area = [&f] {
        return f.txt1[22]->text() + "|" + f.txt1[23]->text() + "|" + f.txt1[21]->text() + "|"
            + f.txtNewDollerRate->text();
    };
    f.cmdRoomRantModify_Click();
    ASSERT_TRUE(f.FrameRoomRateModify->isVisibleTo(&f));
    for (QLineEdit* box : {f.txtDollar, f.txtBanglaTaka, f.txtDiscount})
        box->clear();
    f.cmdOk_Click();
    f.cmdSec_Click();
    EXPECT_TRUE(f.FrameRoomRateModify->isVisibleTo(&f));
    EXPECT_EQ(area(), "0|400|5|95");
    f.txtBanglaTaka->setText("5000");
    f.cmdOk_Click();
    EXPECT_EQ(area(), "5000|-5000|0|62.5");
    EXPECT_FALSE(f.FrameRoomRateModify->isVisibleTo(&f));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
}

TEST_F(SharingCommands, TwoWorkstationsCardsKeepTheirOwnGroupLines)
{
    frmhotel3& f = openOnStayOfTwo();
    test::StaySpec other;
    other.room = 306;
    addRoom(306);
    test::addStay(database(), other);
    database().exec("UPDATE Master SET DD = 7");
    database().setWorkstation("WS-A");
    f.cmdRegistration_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMessage WHERE fldWorkstation = 'WS-A' AND message = 'Sub Rooms: 306'"),
              1);
    // Another workstation's card of a room outside the group.
    database().exec("UPDATE Master SET DD = 0 WHERE roomno = 305");
    database().setWorkstation("WS-B");
    f.cmdRegistration_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMessage WHERE fldWorkstation = 'WS-A'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMessage WHERE fldWorkstation = 'WS-B'"), 0);
    EXPECT_EQ(report::lastRequest().params, (Params{QStringLiteral("WS-B")}));
}

TEST_F(SharingCommands, TheReservationTakeOverFillsTheFormOrRefusesAClosedBooking)
{
    frmhotel3& f = openOnStayOfTwo();
    test::ReservationSpec r;
    r.regno = 12;
    r.room = 0;
    r.last = "KHAN";
    r.first = "AMIR";
    test::addReservation(database(), r);
    ASSERT_TRUE(f.prcTakeOverReservation("00000012"));
    EXPECT_EQ(f.txt1[0]->text(), "KHAN");
    EXPECT_EQ(f.txt1[1]->text(), "AMIR");
    EXPECT_EQ(f.Combo2->currentText(), "RESERVATION");
    EXPECT_EQ(f.txtadreg->text(), "12");
    EXPECT_EQ(f.txt1[22]->text(), "4000");  // 50 US$ at 80
    EXPECT_TRUE(f.txt1[15]->text().isEmpty());  // no room chosen yet

    database().exec("UPDATE reseSub SET fldCondition = 'N'");
    prompts.clear();
    EXPECT_FALSE(f.prcTakeOverReservation("00000012"));
    EXPECT_EQ(prompts.texts(), QStringList{"This reservation is not valid...!!!"});
    EXPECT_TRUE(f.txtadreg->text().isEmpty());
}

// Which bookings the sharing-guest form's take-over finds (active, not
// arrived, due on or after the business date) and its rents: the booked
// US$ rate at 80 Taka, the type's rack rates, and the Taka rack rent less the
// rate with the form's own 10 % and 15 % rounded to the whole number (a rate
// of 100 gives 126.5, which rounds to 126); without a room of the type the
// discount is the booking's discount amount at the dollar rate.
TEST_F(SharingCommands, TheReservationTakeOverTakesOnlyBookingsStillDueWithTheirRents)
{
    frmhotel3& f = openOnStayOfTwo();
    struct Case {
        const char* name;
        QDate arrival;
        int ar;
        int rate;
        const char* type;
        bool found;
        const char* rackUsd, *rackTaka, *offerUsd, *offerTaka, *discountTaka;
    };
    const QDate today(2024, 3, 30);
    const Case cases[] = {
        {"a no-show", today.addDays(-1), 0, 50, "DELUXE", false, "", "", "", "", ""},
        {"checked in", today, 1, 50, "DELUXE", false, "", "", "", "", ""},
        {"due later, rack of its type", today.addDays(2), 0, 100, "DELUXE", true, "62.5", "5000", "100", "8000", "4874"},
        {"due today, no room of its type", today, 0, 40, "NO SUCH TYPE", true, "40", "KEPT", "40", "3200", "200"},
    };
    qint64 regno = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ReservationSpec r;
        r.regno = ++regno;
        r.arrival = c.arrival;
        r.departure = c.arrival.addDays(3);
        r.rate = c.rate;
        r.type = c.type;
        test::addReservation(database(), r);
        database().exec("UPDATE reseSub SET ar = ?, room = '2.5' WHERE Regno = ?", {c.ar, regno});
        f.txtBtaka->setText("KEPT");
        prompts.clear();
        const QString number = QStringLiteral("%1").arg(regno, 8, 10, QLatin1Char('0'));
        EXPECT_EQ(f.prcTakeOverReservation(number), c.found);
        if (!c.found) {
            EXPECT_EQ(prompts.texts(), QStringList{"This reservation is not valid...!!!"});
            continue;
        }
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
        EXPECT_EQ(f.txt1[19]->text(), c.rackUsd);
        EXPECT_EQ(f.txtBtaka->text(), c.rackTaka);
        EXPECT_EQ(f.txtNewDollerRate->text(), c.offerUsd);
        EXPECT_EQ(f.txt1[22]->text(), c.offerTaka);
        EXPECT_EQ(f.txt1[23]->text(), c.discountTaka);
        EXPECT_EQ(f.dtpCheckInDate->date(), c.arrival);
        EXPECT_EQ(f.dtpCheckOutDate->date(), c.arrival.addDays(3));
        EXPECT_EQ(f.txt1[12]->text(), "03/30/2024");  // the business date, whatever the arrival
    }
}

TEST_F(SharingCommands, ACheckOutBeforeTheCheckInGivesNoNegativeNights)
{
    frmhotel3& f = openOnStayOfTwo();
    f.dtpCheckInDate->setDate(QDate(2024, 3, 30));
    f.txt1[14]->setText("3");
    f.dtpCheckOutDate->setDate(QDate(2024, 3, 28));
    f.dtpCheckOutDate_LostFocus();
    EXPECT_EQ(prompts.texts(), QStringList{"Guest Must Have No. Of Night"});
    EXPECT_EQ(f.txt1[14]->text(), "3");
    EXPECT_EQ(f.dtpCheckOutDate->date(), QDate(2024, 4, 2));
    prompts.clear();
    f.dtpCheckOutDate->setDate(QDate(2024, 4, 1));
    f.dtpCheckOutDate_LostFocus();
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(f.txt1[14]->text(), "2");
}

// Leaving any box of the guest's fields turns the nights box black, its
// figure white, and the box left white; the nights box entered is light grey.
TEST_F(SharingCommands, LeavingABoxTurnsTheNightsBoxBlack)
{
    frmhotel3& f = openOnStayOfTwo();
    f.cmdNew_Click();
    QLineEdit* nights = f.txt1[14];
    auto ground = [](QLineEdit* e) {
        e->ensurePolished();
        const QImage shot = e->grab().toImage();
        return shot.pixelColor(shot.width() - 5, shot.height() / 2);
    };
    for (int left : {11, 14}) {
        SCOPED_TRACE(left);
        f.txt1_GotFocus(left);
        f.txt1[left]->setText("2");
        f.txt1_LostFocus(left);
        EXPECT_EQ(ground(nights), QColor(0, 0, 0));
        if (left != 14) {
            EXPECT_EQ(ground(f.txt1[left]), QColor(255, 255, 255));
        }
    }
    f.txt1_GotFocus(14);
    EXPECT_EQ(ground(nights), QColor(192, 192, 192));
}

TEST_F(SharingCommands, TheEntryFieldsTakeTheirDefaults)
{
    frmhotel3& f = openOnStayOfTwo();
    f.cmdNew_Click();
    // Enter in an empty first name: the dates and nationality of a fresh guest.
    f.txt1[1]->clear();
    f.txt1_KeyDown(1);
    EXPECT_EQ(f.dtpBirthDate->date(), QDate(1900, 1, 1));
    EXPECT_EQ(f.dtpCheckInDate->date(), QDate(2024, 3, 30));
    EXPECT_EQ(f.dtpCheckOutTime->time(), QTime(12, 0));
    EXPECT_EQ(f.Combo1->currentText(), "BANGLADESH");
    // Enter in an empty passport box: "N/A" in it and its place of issue.
    f.txt1[2]->clear();
    f.txt1_KeyDown(2);
    EXPECT_EQ(f.txt1[2]->text(), "N/A");
    EXPECT_EQ(f.txt1[3]->text(), "N/A");
    // Leaving a box with the last name empty; leaving the nights "N/A".
    f.txt1[0]->clear();
    f.txt1[11]->clear();
    f.txt1_LostFocus(11);
    EXPECT_EQ(f.txt1[0]->text(), "N/A");
    EXPECT_EQ(f.txt1[11]->text(), "N/A");
    f.txt1[14]->clear();
    f.txt1_LostFocus(14);
    EXPECT_EQ(f.txt1[14]->text(), "1");
    EXPECT_EQ(f.dtpCheckOutDate->date(), QDate(2024, 3, 31));
    // An empty mobile number: "0", and the remarks "N/A".
    f.cboGuestInfo->setEditText("");
    f.txt1[28]->setText("QUIET ROOM");
    f.cboGuestInfo_LostFocus();
    EXPECT_EQ(f.cboGuestInfo->currentText(), "0");
    EXPECT_EQ(f.txt1[28]->text(), "N/A");
    // The country left unchosen shows "N/A", which the entry check refuses.
    f.Combo1->setCurrentIndex(-1);
    f.Combo1_LostFocus();
    EXPECT_EQ(f.Combo1->currentText(), "N/A");
    // Enter in the business-source list with nothing chosen: "N/A".
    f.cboRefrenceBy->setCurrentIndex(-1);
    f.txt1[9]->setText("AGENT");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.cboRefrenceBy, &enter);
    EXPECT_EQ(f.cboRefrenceBy->currentText(), "N/A");
    EXPECT_EQ(f.txt1[9]->text(), "N/A");
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();

    // An apostrophe empties the whole box; the room is never typed.
    f.txt1[0]->setText("O'BRIEN");
    EXPECT_TRUE(f.txt1[0]->text().isEmpty());
    f.txt1[15]->setText("30");
    EXPECT_TRUE(f.txt1[15]->text().isEmpty());
    EXPECT_EQ(prompts.texts(), (QStringList{"You can't use the character ' here.",
                                            "Don't try to write Room No,\rPress enter to select from vacant room list"}));
    // A company name over 100 characters.
    prompts.clear();
    f.cboCompany->setEditText(QString(101, 'A'));
    f.cboCompany_LostFocus();
    EXPECT_EQ(prompts.texts(),
              QStringList{"Company Name is too long.\r\nName not more than 100 Characters..."});
    EXPECT_EQ(f.txt1[9]->text(), "N/A");
}

TEST_F(SharingCommands, CancelEmptiesTheGuestsOwnBoxesAndKeepsTheStays)
{
    frmhotel3& f = openOnStayOfTwo();
    f.txtVisaNo->setText("V-1");
    f.cboGuestInfo->setEditText("01711");
    f.txt1[28]->setText("QUIET");
    for (QLineEdit* e : {f.txtVisaIssuePlace, f.txtDesignation, f.txtDrop, f.txtregno, f.txt1[9], f.txt1[24]})
        e->setText("TYPED");
    f.cboGrade->setCurrentText("VIP");
    const QString rcard = f.txt1[29]->text();
    const auto stayBoxes = [&f] {
        QStringList t;
        for (int i = 14; i <= 23; ++i)
            t << f.txt1[i]->text();
        return t.join("|") + "|" + f.cboCompany->currentText() + "|" + f.cboRefrenceBy->currentText() + "|"
            + f.cboGrade->currentText();
    };
    const QString stay = stayBoxes();
    f.cmdCancel_Click();
    for (QLineEdit* e : {f.txtVisaIssuePlace, f.txtDesignation, f.txtDrop, f.txtregno, f.txt1[9], f.txt1[24]})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_TRUE(f.cboTitle->currentText().isEmpty());
    EXPECT_EQ(stayBoxes(), stay);
    EXPECT_EQ(f.dtpCheckOutTime->time(), QTime(0, 0));
    EXPECT_EQ(f.dtpCheckInDate->date(), G().BusinessDate);
    EXPECT_FALSE(f.Option1->isChecked());
    EXPECT_TRUE(f.Option2->isEnabled());
    for (int i : {0, 1, 2, 3, 7, 11})
        EXPECT_TRUE(f.txt1[i]->text().isEmpty()) << i;
    EXPECT_TRUE(f.txtVisaNo->text().isEmpty());
    EXPECT_TRUE(f.Combo4->currentText().isEmpty());
    EXPECT_EQ(f.Combo1->currentIndex(), -1);
    EXPECT_TRUE(f.Combo2->currentText().isEmpty());
    EXPECT_EQ(f.txt1[15]->text(), "305");
    EXPECT_EQ(f.txt1[29]->text(), rcard);
    EXPECT_EQ(f.txt1[28]->text(), "QUIET");
    EXPECT_EQ(f.cboGuestInfo->currentText(), "01711");
    EXPECT_EQ(f.txt1[26]->text(), f.Label3->text());
    EXPECT_EQ(f.dtpCheckInTime->time(), QTime(0, 0));
    EXPECT_TRUE(f.cmdNew->isEnabled());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_FALSE(f.cmdUpdate->isEnabled());
    EXPECT_FALSE(f.cmdGuestMaster->isEnabled());
    EXPECT_TRUE(f.cmdchange->isEnabled());
    EXPECT_FALSE(f.txt1[0]->isEnabled());
    EXPECT_FALSE(f.ABC);
}

TEST_F(SharingCommands, TheCardsRateTextsCarryTheStaysTaxMark)
{
    frmhotel3& f = openOnStayOfTwo();
    struct Case {
        const char* service, *vat, *taka, *usd;
    };
    const std::vector<Case> cases = {{"10", "15", "BDT  5455.00 ++", "USD  68.19 ++"},
                                     {"10", "0", "BDT  5455.00 +", "USD  68.19 +"},
                                     {"0", "0", "BDT  5455.00", "USD  68.19"},
                                     // the number at the start of each label
                                     {"10 %", "0.00", "BDT  5455.00 +", "USD  68.19 +"}};
    f.txt1[22]->setText("5455");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taka);
        f.lblService->setText(c.service);
        f.lblVat->setText(c.vat);
        prompts.answer(ui::Answer::Yes);
        f.cmdRegistration_Click();
        EXPECT_EQ(formula("forAmount"), c.taka);
        EXPECT_EQ(formula("forRoomRate"), c.usd);
    }
    // An empty room box prints nothing and leaves the card table alone.
    database().exec("INSERT INTO tblMessage(user_Name, message, fldWorkstation) VALUES('X', 'KEEP', 'WS-9')");
    f.txt1[15]->clear();
    prompts.clear();
    f.cmdRegistration_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Your registration form is empty...!!!"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMessage WHERE message = 'KEEP'"), 1);
}

// The card from its button, the rate question left to Enter: each box of
// the form in its own formula (the guest name without a title starting at
// the first name), the printing clerk's name and
// designation (its apostrophe kept), the room's bill routing, and the one note row read whole with
// the group's other in-house rooms in ascending order.
TEST_F(SharingCommands, TheCardFromItsButtonCarriesEachBoxAndTheGroupsRoomsInOrder)
{
    frmhotel3& f = openOnStayOfTwo();
    for (int room : {306, 204, 410, 401}) {
        addRoom(room);
        test::StaySpec s;
        s.room = room;
        test::addStay(database(), s);
    }
    database().exec("UPDATE Master SET DD = 7 WHERE roomno IN (305, 306, 204, 410)");
    database().exec("UPDATE Master SET DD = 8 WHERE roomno = 401");
    database().exec("UPDATE Master SET gust = 0 WHERE roomno = 410");  // left the house
    database().exec("UPDATE tblUser SET user_name = 'KAMAL O''NEIL', designation = 'NIGHT MANAGER' "
                    "WHERE user_id = 'CLERK'");
    database().exec("DELETE FROM Cto1 WHERE ROOMNO = 305");
    database().exec("INSERT INTO Cto1(SERNAME, cto, ROOMNO) VALUES('ROOM', 1, 305)");

    f.cboTitle->setEditText("");
    f.txt1[1]->setText("ANNA");
    f.txt1[0]->setText("LEE");
    f.txt1[2]->setText(" P-77 ");
    f.txt1[3]->setText("DHAKA");
    f.txt1[7]->setText("ROAD 5, GULSHAN");
    f.txt1[16]->setText("2");
    f.txt1[17]->setText("1");
    f.txt1[20]->setText("DELUXE");
    f.txt1[28]->setText(" QUIET ROOM ");
    f.txtVisaNo->setText("V-9");
    f.txtVisaIssuePlace->setText("ROME");
    f.txtregno->setText("anna@example.org");
    f.cboGuestInfo->setEditText("01711222333");
    f.Combo4->setEditText("DOCTOR");
    f.cboDrop->setEditText("YES");
    f.txtDrop->setText("BG 047 18:30");
    f.dtpBirthDate->setDate(QDate(1988, 2, 9));
    f.dtpPpIssueDate->setDate(QDate(2019, 11, 3));
    f.dtpVisaIssueDate->setDate(QDate(2023, 12, 1));
    f.dtpCheckInTime->setTime(QTime(9, 5, 7));
    f.lblService->setText("10");
    f.lblVat->setText("15");
    f.txt1[22]->setText("5455");

    prompts.clear();
    QTest::mouseClick(f.cmdRegistration, Qt::LeftButton);  // the question answered by Enter
    ASSERT_EQ(prompts.shown().size(), 1);
    const auto& asked = prompts.shown().first();
    EXPECT_EQ(asked.text, "Yes to (With Rate) and No to (Without Rate) ...???");
    EXPECT_EQ(asked.title, "Message");
    EXPECT_EQ(asked.icon, ui::Icon::Information);

    struct Want {
        const char* formula;
        QString value;
    };
    const Want wants[] = {
        {"forGname", "ANNA  LEE"},
        {"forNationality", f.Combo1->currentText().trimmed()},
        {"forDateOfBirth", "09-Feb-1988"},
        {"forRoomNo", "305"},
        {"forRoomType", "DELUXE"},
        {"forRoomRate", "USD  68.19 ++"},
        {"forPassportNo", "P-77"},
        {"forDateOfIssue", "03-Nov-2019"},
        {"forPlaceOfIssue", "DHAKA"},
        {"forDateOfExpire", "V-9"},
        {"forCInTime", "09:05:07"},
        {"forPAX", "2"},
        {"forExtraBed", "1"},
        {"forModeOfPayment", "Company"},
        {"forUserName", "KAMAL O'NEIL"},
        {"forRemarks", "QUIET ROOM"},
        {"forVisaNo", "V-9"},
        {"forPlaceOfVisaIssue", "ROME"},
        {"forDateOfVisaIssue", "01-Dec-2023"},
        {"forDrivingLicenseNo", "anna@example.org"},
        {"forUserDesignation", "NIGHT MANAGER"},
        {"forMobileNo", "01711222333"},
        {"forReportName", "REGISTRATION FORM"},
        {"forRegCaption", "Registration No."},
        {"forAddress", "ROAD 5, GULSHAN"},
        {"forOccupation", "DOCTOR"},
        {"forAmount", "BDT  5455.00 ++"},
        {"forCC_Number", ""},
        {"forEmail", ""},
        {"forGstMobile", "01711222333"},
        {"forFLT_ETD", "BG 047 18:30"},  // the later of its two slots
    };
    for (const Want& w : wants)
        EXPECT_EQ(formula(w.formula), w.value) << w.formula;
    EXPECT_EQ(report::formulaText("forUserName", formula("forUserName")), "forUserName='KAMAL O''NEIL'");

    EXPECT_EQ(test::storedRows(database(), "SELECT user_Name, message, date, hr, mint FROM tblMessage"),
              QStringList{"user_name=CLERK | message=Sub Rooms: 204,306 | date=03/30/2024 | hr=0 | mint=0"});

    // The bill routing to the guest, and none for a stay with no routing row;
    // the room alone in its group leaves no note row.
    struct Routing {
        const char* sql;
        QString mode;
    };
    const Routing routings[] = {{"UPDATE Cto1 SET cto = 0 WHERE ROOMNO = 305", "Guest"},
                                {"DELETE FROM Cto1 WHERE ROOMNO = 305", ""}};
    database().exec("UPDATE Master SET DD = 9 WHERE roomno = 305");
    for (const Routing& r : routings) {
        database().exec(r.sql);
        prompts.answer(ui::Answer::No);
        QTest::mouseClick(f.cmdRegistration, Qt::LeftButton);
        EXPECT_EQ(formula("forModeOfPayment"), r.mode) << r.sql;
        EXPECT_EQ(formula("forAmount"), "");
        EXPECT_EQ(formula("forRoomRate"), "");
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblMessage"), 0);
    }
}

// The pointer the clerk sees while the card comes up in its preview: the
// hourglass, back to the default once the card is shown.
namespace {

class SharingCardPointerSeen : public QObject {
public:
    std::vector<int> shapes;  // the override pointer as each preview is first met, -1 for none

protected:
    bool eventFilter(QObject* watched, QEvent*) override
    {
        if (qobject_cast<report::frmReportPreview*>(watched) && !met.contains(watched)) {
            met.insert(watched);
            shapes.push_back(QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1);
        }
        return false;
    }

private:
    QSet<QObject*> met;
};

}  // namespace

TEST_F(SharingCommands, TheCardComesUpUnderTheHourglass)
{
    frmhotel3& f = openOnStayOfTwo();
    SharingCardPointerSeen seen;
    qApp->installEventFilter(&seen);
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(f.cmdRegistration, Qt::LeftButton);
    qApp->removeEventFilter(&seen);
    EXPECT_EQ(seen.shapes, std::vector<int>{int(Qt::WaitCursor)});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    report::closePreviews();
}

// The booked room's readiness: a free room in one of the four statuses stops
// the take-over with its message and fills nothing; a free clean room and an
// occupied one pass, and the focus ends in "Mode of Payments" by way of the
// passport box, whose leave marks the booking's missing passport "N/A".
TEST_F(SharingCommands, TheReservationTakeOverStopsAtAFreeRoomNotReady)
{
    frmhotel3& f = openOnStayOfTwo();
    struct Case {
        const char* status;
        int gust;
        bool filled;
    };
    const Case cases[] = {
        {"Vacant Dust", 0, false}, {"Out Of Order", 0, false}, {"House Use", 0, false}, {"Block", 0, false},
        {"Vacant Ready", 0, true}, {"Vacant Dust", 1, true},
    };
    addRoom(410);
    QApplication::setActiveWindow(f.window());
    qint64 regno = 80;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + (c.gust ? " occupied" : " free"));
        database().exec("UPDATE rlist SET status = ?, gust = ? WHERE Room_No = 410", {c.status, c.gust});
        test::ReservationSpec r;
        r.regno = ++regno;
        r.room = 410;
        r.last = "KHAN";
        test::addReservation(database(), r);
        database().exec("UPDATE reseSub SET PassportNo = NULL WHERE Regno = ?", {regno});
        f.txt1[0]->setText("KEPT");
        f.txt1[2]->setText("KEPT");
        prompts.clear();
        f.prcTakeOverReservation(QStringLiteral("%1").arg(regno, 8, 10, QLatin1Char('0')));
        if (c.filled) {
            EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
            EXPECT_EQ(f.txt1[0]->text(), "KHAN");
            EXPECT_EQ(f.txt1[15]->text(), "410");
            EXPECT_EQ(f.txt1[2]->text(), "N/A");
            EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(f.Option1));
        } else {
            EXPECT_EQ(prompts.texts(), QStringList{"This room is not ready ('Vacant Dust'/'Out Of Order'/"
                                                   "'House Use'/'Block')\r\nMake it clear...!!!"});
            EXPECT_EQ(f.txt1[0]->text(), "KEPT");
        }
    }
}

// The card's group line, read back whole: the group's other rooms in house
// in ascending order, the clerk, the business date and two noughts; a room
// that is its group's only room in house writes no line.
TEST_F(SharingCommands, TheCardsGroupLineListsTheOtherRoomsInOrder)
{
    frmhotel3& f = openOnStayOfTwo();
    for (int room : {306, 204}) {
        addRoom(room);
        test::StaySpec other;
        other.room = room;
        test::addStay(database(), other);
    }
    database().exec("UPDATE Master SET DD = 7");
    database().exec("INSERT INTO Master(roomno, gust, DD, rcard) VALUES(401, 0, 7, '202403300401')");  // departed
    prompts.answer(ui::Answer::No);
    f.cmdRegistration_Click();
    EXPECT_EQ(test::storedRows(database(), "SELECT user_Name, message, date, hr, mint FROM tblMessage"),
              QStringList{"user_name=CLERK | message=Sub Rooms: 204,306 | date=" +
                          variantText(QVariant(G().BusinessDate)) + " | hr=0 | mint=0"});
    database().exec("UPDATE Master SET DD = 0 WHERE roomno IN (204, 306)");
    prompts.answer(ui::Answer::No);
    f.cmdRegistration_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMessage"), 0);
}

// The rate frame by its keys, on a US$ rack rate of 100 at 80 Taka: opened on
// a stay with no offer it brings the room's own rates; each box's Enter
// works its figure and hands the cursor to "Ok", whose Enter (or space)
// writes the offer back and leaves the cursor in the mobile number.
TEST_F(SharingCommands, TheRateFrameByItsKeysWritesTheWorkedOfferBack)
{
    frmhotel3& f = openOnStayOfTwoInFront();
    const auto frameBoxes = [&f] {
        return f.txtDollar->text() + "|" + f.txtBanglaTaka->text() + "|" + f.txtDiscount->text() + "|"
            + frmhotel3::tag(f.txtDiscount);
    };
    const auto area = [&f] {
        return f.txt1[22]->text() + "|" + f.txt1[23]->text() + "|" + f.txt1[21]->text() + "|"
            + f.txtNewDollerRate->text();
    };
    const struct {
        const char* name;
        QLineEdit* box;       // typed into, then Enter
        const char* typed;
        const char* worked;   // the frame's boxes after that Enter
        Qt::Key accept;       // pressed on "Ok"
        const char* offer;    // Taka | discount Taka | discount % | US$
    } cases[] = {
        {"an offer typed in Taka", f.txtBanglaTaka, "6900", "62.5|6900||0", Qt::Key_Return, "6900|1100|13.75|86.25"},
        {"a discount", f.txtDiscount, "10", "68.05|5444.23|10|800.00", Qt::Key_Space, "5444|2556|31.95|68.05"},
        {"another dollar rate", f.txtDollar, "90", "90|7200||0", Qt::Key_Return, "7200|800|10|90"},
        // The rack rate's own dollars, or no discount, clear the discount and
        // leave the Taka as the frame opened with it.
        {"the rack rate's dollars", f.txtDollar, "100", "100|5000|0.00|0.00", Qt::Key_Return, "5000|3000|37.5|62.5"},
        {"a discount of nought", f.txtDiscount, "0", "62.5|5000|0.00|0.00", Qt::Key_Return, "5000|3000|37.5|62.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.txt1[19]->setText("100");
        f.txtBtaka->setText("8000");
        f.txt1[22]->setText("0");
        f.txt1[21]->clear();
        QTest::mouseClick(f.cmdRoomRantModify, Qt::LeftButton);
        test::settle();
        ASSERT_TRUE(f.FrameRoomRateModify->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), f.txtBanglaTaka);
        // The room's own rates (room 305: US$ 62.5, 5000 Taka), no discount.
        ASSERT_EQ(frameBoxes(), "62.5|5000||0");
        QTest::mouseClick(c.box, Qt::LeftButton);
        c.box->selectAll();
        QTest::keyClicks(c.box, QString::fromLatin1(c.typed));
        QTest::keyClick(c.box, Qt::Key_Return);
        test::settle();
        EXPECT_EQ(frameBoxes(), QString::fromLatin1(c.worked));
        ASSERT_EQ(QApplication::focusWidget(), f.cmdOk);
        QTest::keyClick(f.cmdOk, c.accept);
        test::settle();
        EXPECT_EQ(area(), QString::fromLatin1(c.offer));
        EXPECT_FALSE(f.FrameRoomRateModify->isVisible());
        EXPECT_EQ(frameBoxes(), "|||");
        EXPECT_TRUE(QApplication::focusWidget() == f.cboGuestInfo
                    || f.cboGuestInfo->isAncestorOf(QApplication::focusWidget()));
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
}

// Update and Room Master as the clerk meets them: the question titled
// "Mesage" with the information icon, Enter at it taking Yes, the outcome
// titled "Cofirmation" with no icon, and each command's audit row; No to
// Room Master writes nothing and leaves both commands on.
TEST_F(SharingCommands, UpdateAndRoomMasterAskAndTellAsTheClerkMeetsThem)
{
    frmhotel3& f = stayWithSecondGuest();
    f.show();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    hotel::test::settle();
    const struct {
        QPushButton* command;
        const char* column;  // written by the command: the guest's row for Update, the stay's for Room Master
        const char* table;
    } commands[] = {{f.cmdUpdate, "fname", "MasterSub"}, {f.cmdGuestMaster, "fname", "Master"}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command->objectName().toStdString());
        pick(f, "KARIM");
        ASSERT_TRUE(c.command->isEnabled());
        f.txt1[1]->setText(QStringLiteral("KARIM"));
        f.txt1[2]->setText(QStringLiteral("P-%1").arg(c.table));
        const int audits = count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Update a Registration'");
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        QTest::mouseClick(c.command, Qt::LeftButton);
        hotel::test::settle();
        ASSERT_EQ(prompts.shown().size(), 2) << prompts.texts().join("|").toStdString();
        EXPECT_EQ(prompts.shown()[0].text, "Are You Sure You Want Update");
        EXPECT_EQ(prompts.shown()[0].title, "Mesage");
        EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
        EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::YesNo);
        hotel::test::expectUpdatedConfirmation(prompts.shown()[1]);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Passport_No = ?").arg(QString::fromLatin1(c.table)),
                        {QStringLiteral("P-%1").arg(c.table)}),
                  1);
        RecordSet audit = database().query("SELECT fldDetails, fldWhat FROM tblAudit WHERE fldAction = 'Update a Registration' "
                                           "ORDER BY fldId DESC");
        ASSERT_EQ(audit.rowCount(), audits + 1);
        EXPECT_EQ(audit.text("fldDetails"), "Registration Form");
        EXPECT_EQ(audit.text("fldWhat"), "Reg No-" + f.txt1[29]->text() + ", Taka-" + f.txt1[22]->text());
    }

    // Enter at the question takes Yes.
    pick(f, "KARIM");
    f.txt1[2]->setText(QStringLiteral("P-ENTER"));
    {
        hotel::test::EnterOnRealBoxes enter(prompts);
        QTest::mouseClick(f.cmdUpdate, Qt::LeftButton);
        hotel::test::settle();
        EXPECT_EQ(enter.answered, (QStringList{"Are You Sure You Want Update", "Record has been updated successfully"}));
    }
    EXPECT_EQ(guestColumn("KARIM", "Passport_No"), "P-ENTER");

    // No to Room Master: the stay row keeps its guest, both commands stay on.
    pick(f, "KARIM");
    f.txt1[2]->setText(QStringLiteral("P-NO"));
    prompts.clear();
    prompts.answer(ui::Answer::No);
    QTest::mouseClick(f.cmdGuestMaster, Qt::LeftButton);
    hotel::test::settle();
    EXPECT_EQ(prompts.texts(), QStringList{"Are You Sure You Want Update"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE Passport_No = 'P-NO'"), 0);
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
    EXPECT_TRUE(f.cmdGuestMaster->isEnabled());
}

// The sharing guest's card hands its formulas in its own slot order: after
// the occupation the Taka amount, the profile's card and e-mail, then the
// passport expiry and the mobile number; the drop wish and the drop time
// share one formula, the time in the later slot.
TEST_F(SharingCommands, TheCardsFormulasFillTheirSlotsInTheCardsOrder)
{
    frmhotel3& f = openOnStayOfTwo();
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(f.cmdRegistration, Qt::LeftButton);
    QStringList names;
    for (const report::Formula& x : report::lastRequest().formulas)
        names << x.name;
    const QStringList order = {
        "forRegNo", "forCompany", "forGname", "forNationality", "forDateOfBirth", "forRoomNo", "forRoomType",
        "forRoomRate", "forPassportNo", "forDateOfIssue", "forPlaceOfIssue", "forDateOfExpire", "forArrivaDate",
        "forCInTime", "forDepartureDate", "forCOutTime", "forPAX", "forExtraBed", "forModeOfPayment", "forUserName",
        "forRemarks", "forVisaNo", "forPlaceOfVisaIssue", "forDateOfVisaIssue", "forDrivingLicenseNo",
        "forUserDesignation", "forMobileNo", "forReportName", "forRegCaption", "forAddress", "forOccupation",
        "forAmount", "forCC_Number", "forCC_Name", "forCC_EXP_Date", "forEmail", "forPPExpiryDate", "forGstMobile",
        "forFLT_ETD", "forFLT_ETD", "forReferenceBy"};
    EXPECT_EQ(names, order);
    EXPECT_EQ(report::lastRequest().windowTitle, "Registration Report");
}

// Update and Room Master read back as whole rows: Update changes in the
// guest's row exactly the columns of its list (the clerk in CheckOutBy), in
// the stay's rows only the drop wish, the clerk and the grade; Room Master
// changes in the stay row exactly its own list, no guest type, no room,
// rate or night column.
TEST_F(SharingCommands, UpdateAndRoomMasterChangeExactlyTheirColumns)
{
    frmhotel3& f = stayWithSecondGuest();
    database().exec("UPDATE MasterSub SET CheckOutBy = 'NIGHT', toar = '9:00:00 PM'");
    database().exec("UPDATE Master SET toar = '9:00:00 PM'");
    pick(f, "KARIM");
    auto guestRow = [this] {
        return test::storedRows(database(), "SELECT * FROM MasterSub WHERE rcard = ? AND lname <> 'SMITH'",
                                {form<frmhotel3>().txt1[29]->text()}, {"etime"})
            .value(0);
    };
    auto stayRow = [this] { return test::storedRows(database(), "SELECT * FROM Master", {}, {"etime"}).value(0); };
    const QString guestBefore = guestRow(), stayBefore = stayRow();
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {f.txt1[0], "HOSSAIN"}, {f.txt1[1], "KARIMUL"}, {f.txt1[2], "P77"},       {f.txt1[3], "CTG"},
        {f.txt1[7], "ROAD 9"},  {f.txt1[11], "SYLHET"}, {f.txt1[28], "QUIET"},    {f.txt1[26], "03/29/2024"},
        {f.txtregno, "k@x.test"}, {f.txtVisaNo, "V7"},  {f.txtVisaIssuePlace, "ROME"}, {f.txtDrop, "9 PM"},
        {f.txtDesignation, "ENG"},
    };
    for (const auto& [box, text] : boxes)
        box->setText(QString::fromLatin1(text));
    f.cboGuestInfo->setEditText("0177");
    f.cboDrop->setEditText("YES");
    f.cboGrade->setCurrentText("VIP");
    f.cboMF->setCurrentText("F");
    f.Combo2->setCurrentText("COMPLIMENTARY");
    f.Combo3->setEditText("BUSINESS");
    f.Combo4->setEditText("DOCTOR");
    f.cboTitle->setEditText("MRS.");
    f.dtpBirthDate->setDate(QDate(1985, 10, 9));
    f.dtpPpIssueDate->setDate(QDate(2019, 1, 2));
    f.dtpVisaIssueDate->setDate(QDate(2023, 5, 6));
    f.dtpCheckOutDate->setDate(QDate(2024, 4, 3));
    f.dtpCheckInTime->setTime(QTime(8, 0));
    f.dtpCheckOutTime->setTime(QTime(11, 0));
    prompts.answer(ui::Answer::Yes);
    f.cmdUpdate_Click();
    ASSERT_EQ(prompts.texts(), (QStringList{"Are You Sure You Want Update", "Record has been updated successfully"}));
    const QStringList particulars = {
        "passport_no=P1234567 -> P77", "dpi=01/01/1900 -> 01/02/2019", "place= -> CTG",
        "birth=12/25/1990 -> 10/09/1985", "occuption= -> DOCTOR", "haddr= -> ROAD 9", "fromc= -> SYLHET",
        "dod=04/02/2024 -> 04/03/2024", "tod=12:00:00 PM -> 11:00:00 AM", "purpose= -> BUSINESS",
        "entry=03/30/2024 -> 03/29/2024", "mobile= -> 0177", "toar=9:00:00 PM -> 8:00:00 AM"};
    QStringList guest = QStringList{"lname=RAHMAN -> HOSSAIN", "fname=KARIM -> KARIMUL"} + particulars;
    guest += QStringList{"gtype=WALK-IN -> COMPLIMENTARY", "remarks= -> QUIET", "gname1= -> k@x.test",
                         "gname2=MR. -> MRS.", "visano= -> V7", "visaissueplace= -> ROME",
                         "visaissuedate=01/01/1900 -> 05/06/2023", "pickupdrop= -> YES", "droptime= -> 9 PM",
                         "designation= -> ENG", "mfc= -> F", "mm=12 -> 10", "yyyy=1225 -> 1009",
                         "checkoutby=NIGHT -> CLERK", "fldstatus=LOCAL -> VIP"};
    EXPECT_EQ(test::changedColumns(guestBefore, guestRow()), guest);
    EXPECT_EQ(test::changedColumns(stayBefore, stayRow()),
              (QStringList{"pickupdrop= -> YES", "checkoutby=N/A -> CLERK", "fldstatus=LOCAL -> VIP"}));

    pick(f, "KARIMUL");
    const QString stayUpdated = stayRow(), guestUpdated = guestRow();
    f.txt1[0]->setText("ROOMMASTER");
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    f.cmdGuestMaster_Click();
    ASSERT_EQ(prompts.texts(), (QStringList{"Are You Sure You Want Update", "Record has been updated successfully"}));
    QStringList stay = QStringList{"lname=SMITH -> ROOMMASTER", "fname=JOHN -> KARIMUL"} + particulars;
    stay.insert(5, "nat=UNITED KINGDOM -> BANGLADESH");
    stay.replace(stay.indexOf("birth=12/25/1990 -> 10/09/1985"), "birth=03/05/1980 -> 10/09/1985");
    stay += QStringList{"remarks= -> QUIET", "gname1= -> k@x.test", "gname2=MR. -> MRS.", "visano= -> V7",
                        "visaissueplace= -> ROME", "visaissuedate=01/01/1900 -> 05/06/2023", "droptime= -> 9 PM"};
    EXPECT_EQ(test::changedColumns(stayUpdated, stayRow()), stay);
    EXPECT_EQ(guestRow(), guestUpdated);
}
