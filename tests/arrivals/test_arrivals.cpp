// Today's arrivals and yesterday's no-shows taken over into the registration
// form, as the front desk picks them, and the check-in that follows.

#include "arrivals/takeover.h"
#include "arrivals/windows/frmadbooking.h"
#include "core/globals.h"
#include "frontoffice/regformfixture.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QRegularExpression>
#include <QTimeEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace hotel;

namespace {

class Arrivals : public RegistrationFormTest {
protected:
    void prepare() override
    {
        FrontOfficeTest::prepare();
        G().ProfileId = 0;
        database().exec("INSERT INTO tblCountry(Nat) VALUES('BRITISH')");
        database().exec("INSERT INTO re_list(CA_NO, Local) VALUES('A1', 'AGENT ONE')");
        database().exec("INSERT INTO re_list(CA_NO, Local) VALUES('A2', 'WALK IN DESK')");
    }
    void TearDown() override
    {
        forms::unloadAll();
        FrontOfficeTest::TearDown();
    }
    void addProfile(int id)
    {
        database().exec("INSERT INTO tblProfilePersonalInfo(fldID, fldOccupation, fldDOB, fldPPIP, fldDesignation, "
                        "fldSex) VALUES(?, 'BANKER', ?, 'DHAKA', 'MANAGER', 'Female')",
                        {id, QDate(1975, 6, 1)});
        database().exec("INSERT INTO tblProfileAddress(fldID, fldGAddress, fldGMobile, fldGEmail) "
                        "VALUES(?, 'GULSHAN 2', '01711000000', 'profile@example.org')",
                        {id});
    }
    int lineOf(QListWidget* l, const QString& proof)
    {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text().startsWith(proof))
                return i;
        return -1;
    }
    // A closed list is hidden at once and destroyed later.
    template <class T>
    bool isOpen()
    {
        QWidget* w = forms::findInstance(typeid(T));
        return w && w->isVisible();
    }
    const QDate today{2024, 3, 30};
};

TEST_F(Arrivals, TheListsShowTheirDaysOpenBookingsInOrder)
{
    addReservation(3, 2, 305, today, today.addDays(2));
    addReservation(3, 1, 306, today, today.addDays(2));
    addReservation(4, 1, 0, today.addDays(-1), today.addDays(2));  // yesterday's
    addReservation(5, 1, 0, today.addDays(-2), today.addDays(2));  // neither list
    addReservation(6, 1, 307, today, today.addDays(1));
    database().exec("UPDATE reseSub SET fldCondition = 'N' WHERE Regno = 6");
    addReservation(7, 1, 308, today, today.addDays(1));
    database().exec("UPDATE reseSub SET ar = 1 WHERE Regno = 7");
    addReservation(8, 1, 309, today, today.addDays(1));
    database().exec("UPDATE reseSub SET First_name = '7' WHERE Regno = 8");

    const QStringList todays = arrivals::arrivalLines(database(), today);
    ASSERT_EQ(todays.size(), 3);
    EXPECT_EQ(todays[0], "00000003-01   03/30/2024   306  FIRST1  LAST1");
    EXPECT_TRUE(todays[1].startsWith("00000003-02   "));
    EXPECT_EQ(todays[2], "00000008-01   03/30/2024   309  0007  LAST1");
    EXPECT_EQ(todays[2].left(12), "00000008-01 ");

    frmhotel2& reg = form<frmhotel2>();
    reg.cmdNoShow_Click();
    auto& noShow = form<frmAdbookingNoShow>();
    ASSERT_EQ(noShow.List1->count(), 1);
    EXPECT_TRUE(noShow.List1->item(0)->text().startsWith("00000004-01   03/29/2024   0  "));
    EXPECT_EQ(noShow.windowTitle(), "List of Advance Booking....");
}

// A first name that reads as a number takes the number pattern "0000": at
// least four digits, a half rounded away from nought as every pattern
// rounds it; any other text is shown as it is.
TEST(ArrivalLine, AFirstNameThatReadsAsANumberIsShownWithFourDigits)
{
    const struct {
        const char* first;
        const char* shown;
    } cases[] = {
        {"7", "0007"}, {"2.5", "0003"}, {"3.5", "0004"}, {"-2.5", "-0003"}, {"12345", "12345"},
        {"ALI", "ALI"}, {"7A", "7A"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(arrivals::arrivalLine("00000001-01", QDate(2024, 3, 30), "205", QString::fromLatin1(c.first), "KHAN"),
                  QStringLiteral("00000001-01   03/30/2024   205  %1  KHAN").arg(QString::fromLatin1(c.shown)))
            << c.first;
}

TEST_F(Arrivals, AnEmptyListSaysSoAndItsButtonDoesNothing)
{
    frmhotel2& reg = form<frmhotel2>();
    reg.cmdReservation_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Sorry No Record Found"});
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].title, "Message");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
    EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::Ok);
    auto& list = form<frmAdbooking>();
    prompts.clear();
    list.cmdadd_Click();
    EXPECT_TRUE(prompts.texts().isEmpty());
    // Enter or a double click in today's empty list runs the take-over,
    // which finds nothing.
    list.List1->setFocus();
    QTest::keyClick(list.List1, Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), QStringList{"This reservation is not valid...!!!"});
    EXPECT_TRUE(isOpen<frmAdbooking>());
    prompts.clear();
    QTest::mouseDClick(list.List1->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(prompts.texts(), QStringList{"This reservation is not valid...!!!"});
    EXPECT_TRUE(isOpen<frmAdbooking>());

    // The no-show list, empty, says so the same way; there Enter, the
    // button's letter and a double click do nothing at all.
    forms::unloadAll();
    prompts.clear();
    QTest::mouseClick(form<frmhotel2>().cmdNoShow, Qt::LeftButton);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "Sorry No Record Found");
    EXPECT_EQ(prompts.shown()[0].title, "Message");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
    auto& noShow = form<frmAdbookingNoShow>();
    QApplication::setActiveWindow(noShow.window());
    noShow.List1->setFocus();
    prompts.clear();
    QTest::keyClick(noShow.List1, Qt::Key_Return);
    QTest::keyClick(noShow.List1, Qt::Key_A, Qt::AltModifier);
    QTest::qWait(200);  // a button's letter clicks it animated
    QTest::mouseDClick(noShow.List1->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_TRUE(isOpen<frmAdbookingNoShow>());
}

TEST_F(Arrivals, TodaysArrivalIsFilledIntoRegistrationAndCheckedIn)
{
    addRoom(305);
    addReservation(15, 1, 305, today, today.addDays(3), 50);
    database().exec("INSERT INTO MKTVendors(FullName) VALUES('ACME LTD')");
    addProfile(42);
    database().exec("UPDATE reseSub SET Compay_Name = 'ACME LTD', VendorId = 'AGENT ONE', fldStatus = 'VIP', "
                    "Service = 10, VAT = 15, Child = 1, fldID = 42, dropoff = 'YES', fltETD = 'BG 001'");

    frmhotel2& reg = form<frmhotel2>();
    reg.cmdReservation_Click();
    auto& list = form<frmAdbooking>();
    ASSERT_EQ(list.List1->count(), 1);
    list.cmdadd_Click();
    EXPECT_FALSE(isOpen<frmAdbooking>());  // closed after the pick

    EXPECT_EQ(reg.txt1[1]->text(), "FIRST1");
    EXPECT_EQ(reg.txt1[0]->text(), "LAST1");
    EXPECT_EQ(reg.Combo1->currentText(), "BRITISH");
    EXPECT_EQ(reg.txt1[15]->text(), "305");
    EXPECT_EQ(reg.txt1[9]->text(), "ACME LTD");
    EXPECT_EQ(reg.cboCompany->currentText(), "ACME LTD");
    EXPECT_EQ(reg.cboRefrenceBy->currentText(), "AGENT ONE");
    EXPECT_EQ(reg.strRegReference, "AGENT ONE");
    EXPECT_EQ(reg.txtNewDollerRate->text(), "50");
    EXPECT_EQ(reg.txt1[22]->text(), "4000");  // 50 US$ at 80
    EXPECT_EQ(reg.txt1[19]->text(), "62.5");  // the type's rack rate
    EXPECT_EQ(reg.txtBtaka->text(), "5000");
    EXPECT_EQ(reg.txt1[23]->text(), "1000");
    EXPECT_EQ(reg.txt1[14]->text(), "3");
    EXPECT_EQ(reg.dtpCheckInDate->date(), today);
    EXPECT_EQ(reg.dtpCheckOutDate->date(), today.addDays(3));
    EXPECT_EQ(reg.txt1[12]->text(), "03/30/2024");
    EXPECT_EQ(reg.Combo2->currentText(), "RESERVATION");
    EXPECT_EQ(reg.cboGrade->currentText(), "VIP");
    EXPECT_EQ(reg.txt1[17]->text(), "1");
    EXPECT_EQ(reg.cboDrop->currentText(), "YES");
    EXPECT_EQ(reg.txtDrop->text(), "BG 001");
    // The booking's own profile, as the no-show list carries it.
    EXPECT_EQ(G().ProfileId, 42);
    EXPECT_EQ(reg.Combo4->currentText(), "BANKER");
    EXPECT_EQ(reg.cboMF->currentText(), "F");
    EXPECT_EQ(reg.txt1[7]->text(), "GULSHAN 2");
    EXPECT_EQ(reg.txtregno->text(), "profile@example.org");
    EXPECT_EQ(reg.txtadreg->text(), "00000015");
    EXPECT_EQ(frmhotel2::tag(reg.txtadreg), "00000015-01 ");
    EXPECT_EQ(reg.strReserv, "00000015-01 ");

    answerModeOfPayment(false);
    reg.Option1->setChecked(true);
    reg.Option1_Click();
    reg.cmdSave_Click();
    ASSERT_TRUE(prompts.texts().contains("Record has been saved successfully")) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(database().scalar("SELECT ar FROM reseSub WHERE RegProof = '00000015-01'").toInt(), 1);
    EXPECT_EQ(database().scalar("SELECT fldID FROM Master WHERE roomno = 305").toInt(), 42);
}

TEST_F(Arrivals, NoShowIsTakenOverWithItsDifferences)
{
    addRoom(305);
    addReservation(21, 1, 305, today.addDays(-1), today.addDays(2), 50);  // 3 nights from the 29th
    addReservation(22, 1, 0, today.addDays(-1), today.addDays(1), 50);
    database().exec("UPDATE reseSub SET VendorId = 'AGENT ONE', fldStatus = 'VIP', Child = 2");
    addProfile(7);
    database().exec("UPDATE reseSub SET fldID = 7 WHERE Regno = 21");

    struct Case {
        const char* proof;
        QString address, email, room;
        int profile;
    } cases[] = {
        {"00000021-01", "GULSHAN 2", "profile@example.org", "305", 7},
        {"00000022-01", "guest@example.org", "0", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proof);
        frmhotel2& reg = form<frmhotel2>();
        reg.strRegReference = "KEPT";
        reg.cmdNoShow_Click();
        auto& list = form<frmAdbookingNoShow>();
        list.List1->setCurrentRow(lineOf(list.List1, c.proof));
        list.List1_DblClick();  // does nothing here
        ASSERT_TRUE(isOpen<frmAdbookingNoShow>());
        list.List1_KeyPress(13);
        EXPECT_FALSE(isOpen<frmAdbookingNoShow>());
        EXPECT_EQ(reg.txt1[7]->text(), c.address);
        EXPECT_EQ(reg.txtregno->text(), c.email);
        EXPECT_EQ(reg.txt1[15]->text(), c.room);
        EXPECT_EQ(G().ProfileId, c.profile);
        EXPECT_EQ(reg.cboRefrenceBy->currentIndex(), 0);  // first entry, whatever the booking names
        EXPECT_EQ(reg.strRegReference, "KEPT");
        EXPECT_NE(reg.cboGrade->currentText(), "VIP");
        EXPECT_EQ(reg.txt1[17]->text(), "2");
        EXPECT_EQ(reg.strReserv, QString(c.proof) + ' ');  // Enter hands the key over too
        EXPECT_EQ(reg.dtpCheckInDate->date(), today);
    }
    frmhotel2& reg = form<frmhotel2>();
    EXPECT_EQ(reg.dtpCheckOutDate->date(), QDate(2024, 4, 1));
    EXPECT_EQ(reg.txt1[24]->text(), "03/31/2024");  // the booking's own departure
}

// A booking cancelled at another desk after the list was filled is taken
// over, and the check-in save refuses it; a booked room that is not ready
// fills nothing, but the pick still hands the booking over and the list
// closes, so that the guest can be checked in to another room.
TEST_F(Arrivals, ACancelledBookingIsRefusedAtTheSaveAndARoomNotReadyHandsOnlyTheBookingOver)
{
    addRoom(305, "DELUXE", 62.5_tk, 5000, "Vacant Dust");
    addRoom(306);
    addReservation(31, 1, 305, today, today.addDays(1));
    addReservation(32, 1, 306, today, today.addDays(1));

    frmhotel2& reg = form<frmhotel2>();
    reg.cmdReservation_Click();
    auto& list = form<frmAdbooking>();
    ASSERT_EQ(list.List1->count(), 2);
    database().exec("UPDATE reseSub SET fldCondition = 'N' WHERE Regno = 32");
    list.List1->setCurrentRow(lineOf(list.List1, "00000032-01"));
    prompts.clear();
    list.cmdadd_Click();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_FALSE(isOpen<frmAdbooking>());
    EXPECT_EQ(reg.txt1[1]->text(), "FIRST1");
    EXPECT_EQ(reg.txt1[15]->text(), "306");
    EXPECT_EQ(frmhotel2::tag(reg.txtadreg), "00000032-01 ");
    answerModeOfPayment(false);
    reg.Option1->setChecked(true);
    reg.Option1_Click();
    prompts.clear();
    reg.cmdSave_Click();
    EXPECT_TRUE(prompts.texts().contains("This reservation is not valid...!!!")) << prompts.texts().join('|').toStdString();
    EXPECT_FALSE(prompts.texts().contains("Record has been saved successfully"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master"), 0);
    EXPECT_EQ(database().scalar("SELECT ar FROM reseSub WHERE Regno = 32").toInt(), 0);

    forms::unloadAll();
    frmhotel2& again = form<frmhotel2>();
    again.strReserv = "BEFORE";
    again.cmdReservation_Click();
    auto& second = form<frmAdbooking>();
    ASSERT_EQ(second.List1->count(), 1);  // the cancelled booking is listed no more
    prompts.clear();
    second.List1_KeyPress(13);
    EXPECT_EQ(prompts.texts(), QStringList{arrivals::notReadyText()});
    EXPECT_FALSE(isOpen<frmAdbooking>());
    EXPECT_EQ(again.txtadreg->text(), "00000031");
    EXPECT_EQ(frmhotel2::tag(again.txtadreg), "00000031-01 ");
    EXPECT_EQ(again.strReserv, "BEFORE");  // Enter leaves it; the save derives it from the tag
    EXPECT_EQ(again.txt1[1]->text(), "");
    EXPECT_EQ(again.txt1[15]->text(), "");
}

TEST_F(Arrivals, TakeOverLookUpsAndRates)
{
    addRoom(305);
    addReservation(41, 1, 305, today, today.addDays(2), 33.335_tk, "DELUXE");
    addReservation(42, 1, 306, today, today.addDays(2), 40, "NO SUCH TYPE");
    addReservation(43, 1, 0, today, today.addDays(2), 40);
    database().exec("UPDATE reseSub SET Nationality = 'MARTIAN', Compay_Name = 'UNKNOWN CO', VendorId = 'NOBODY'");
    database().exec("INSERT INTO tblFolio(Roomno, Regno, Rcard, Booked) VALUES(300, '00000043', '', 0)");

    using arrivals::TakeOver;
    const TakeOver a = arrivals::takeOverReservation(database(), arrivals::todaysArrivals(), "00000041-01 ", today);
    ASSERT_EQ(a.kind, TakeOver::Filled);
    EXPECT_EQ(a.values.nationality, "N/A");
    EXPECT_EQ(a.values.company, "N/A");
    EXPECT_EQ(a.values.companyText, "UNKNOWN CO");
    EXPECT_EQ(a.values.source, "");  // the lists' first entry
    EXPECT_EQ(a.values.offerUsd.value_or(""), "33.34");   // half to even at the third place
    // The Taka of the rate as stored (33.335 x 80), to the poisa.
    EXPECT_EQ(a.values.offerTaka.value_or(""), "2666.8");
    EXPECT_EQ(a.values.discountTaka, "2333.2");
    EXPECT_FALSE(a.values.focusRoom);
    // Never upgraded, no service charge or VAT given: each shows 0.
    EXPECT_EQ(a.values.upgrade, "0");
    EXPECT_EQ(a.values.service, "0");
    EXPECT_EQ(a.values.vat, "0");

    // No room of the type: the booked rate stays and the form's rack Taka counts.
    const TakeOver b = arrivals::takeOverReservation(database(), arrivals::todaysArrivals(), "00000042-01", today, "");
    EXPECT_EQ(b.values.rackUsd, "40");
    EXPECT_FALSE(b.values.rackTaka.has_value());
    EXPECT_EQ(b.values.discountTaka, "-3200");
    // The form's rack box is read whole: a text that is no amount counts as 0,
    // not as its leading digits (4000 would give a discount of 800).
    for (const char* typed : {"4000abc", "4e3", "4,0,0,0", "NaN"})
        EXPECT_EQ(arrivals::takeOverReservation(database(), arrivals::todaysArrivals(), "00000042-01", today, typed)
                      .values.discountTaka,
                  "-3200")
            << typed;
    EXPECT_EQ(arrivals::takeOverReservation(database(), arrivals::todaysArrivals(), "00000042-01", today, "4,000")
                  .values.discountTaka,
              "800");

    // An extra folio takes the booking, free of rent.
    const TakeOver c = arrivals::takeOverReservation(database(), arrivals::todaysArrivals(), "00000043-01", today);
    EXPECT_EQ(c.values.room, "300");
    EXPECT_EQ(c.values.offerTaka.value_or(""), "0");
    EXPECT_EQ(c.values.discountTaka, "0");
    EXPECT_EQ(c.values.rackUsd, "0");

    // The older plain copy: no reference, profile or grade; "N/A" source.
    const TakeOver p = arrivals::takeOverReservation(database(), arrivals::plainTakeOver(), "00000041-01", today);
    EXPECT_FALSE(p.values.reference.has_value());
    EXPECT_FALSE(p.values.profileId.has_value());
    EXPECT_EQ(p.values.source, "N/A");
    EXPECT_EQ(p.values.email, "0");
    EXPECT_EQ(p.values.address, "guest@example.org");

    // The mobile box takes the profile's mobile, empty or not, whatever cell
    // number the booking holds; without a profile the form keeps its own.
    database().exec("UPDATE reseSub SET phone = '01819000000' WHERE Regno = 41");
    EXPECT_FALSE(arrivals::takeOverReservation(database(), arrivals::todaysArrivals(), "00000041-01", today)
                     .values.mobile.has_value());
    addProfile(77);
    database().exec("UPDATE reseSub SET fldID = 77 WHERE Regno = 41");
    EXPECT_EQ(arrivals::takeOverReservation(database(), arrivals::todaysArrivals(), "00000041-01", today)
                  .values.mobile.value_or("none"),
              "01711000000");
    database().exec("UPDATE tblProfileAddress SET fldGMobile = '' WHERE fldID = 77");
    EXPECT_EQ(arrivals::takeOverReservation(database(), arrivals::todaysArrivals(), "00000041-01", today)
                  .values.mobile.value_or("none"),
              "");

    // A room numbered 0 passes the room test and leaves the room box empty.
    database().exec("DELETE FROM tblFolio");
    const TakeOver z = arrivals::takeOverReservation(database(), arrivals::todaysArrivals(), "00000043-01", today);
    EXPECT_TRUE(z.values.focusRoom);
    EXPECT_EQ(z.values.room, "");
}

// A take-over by keys ("&Reservation" clicked, the line reached by Down and
// taken by Enter): every box of the registration form the take-over sets,
// and the focus on the rack rate, or on the emptied room box for a booking
// without a room. A booking checked in at another desk after the list was
// filled is refused with its message: nothing is filled and the list stays
// open with the focus on it.
TEST_F(Arrivals, ATakeOverByKeysSetsEveryBoxAndPutsTheFocusWhereTheDeskGoesOn)
{
    addRoom(305);
    addReservation(51, 1, 305, today, today.addDays(3), 50);
    addReservation(51, 2, 0, today, today.addDays(2), 50);
    database().exec("UPDATE reseSub SET remark = 'LATE ARRIVAL', GuestTitle = 'DR.', Service = 10, VAT = 15");
    struct Case {
        const char* proof;
        QString room, nights;
        QDate checkOut;
        QWidget* (*focus)(frmhotel2&);
    } cases[] = {
        {"00000051-01", "305", "3", today.addDays(3), [](frmhotel2& r) -> QWidget* { return r.txt1[19]; }},
        {"00000051-02", "", "2", today.addDays(2), [](frmhotel2& r) -> QWidget* { return r.txt1[15]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proof);
        forms::unloadAll();
        frmhotel2& reg = form<frmhotel2>();
        QTest::mouseClick(reg.cmdReservation, Qt::LeftButton);
        auto& list = form<frmAdbooking>();
        QApplication::setActiveWindow(list.window());
        list.List1->setFocus();
        list.List1->setCurrentRow(0);
        while (!list.List1->currentItem()->text().startsWith(c.proof))
            QTest::keyClick(list.List1, Qt::Key_Down);
        prompts.clear();
        QTest::keyClick(list.List1, Qt::Key_Return);
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join('|').toStdString();
        ASSERT_FALSE(isOpen<frmAdbooking>());

        const std::pair<QWidget*, QString> boxes[] = {
            {reg.txt1[2], "PP" + QString(c.proof).right(1)},
            {reg.txt1[3], "N/A"},
            {reg.txt1[4], "01/01/1900"},
            {reg.txt1[5], "01/01/1900"},
            {reg.txt1[7], "N/A"},
            {reg.txt1[11], "N/A"},
            {reg.txt1[12], "03/30/2024"},
            {reg.txt1[14], c.nights},
            {reg.txt1[15], c.room},
            {reg.txt1[18], "0"},
            {reg.txt1[20], "DELUXE"},
            {reg.txt1[21], "10"},
            {reg.txt1[25], "12:00:00"},
            {reg.txt1[28], "LATE ARRIVAL"},
            {reg.txtregno, "guest@example.org"},
            {reg.txtDesignation, "N/A"},
            {reg.txtVisaNo, "N/A"},
            {reg.txtVisaIssuePlace, "N/A"},
            {reg.txtService, "10"},
            {reg.txtTax, "15"},
            {reg.txtadreg, "00000051"},
        };
        for (const auto& [box, want] : boxes)
            EXPECT_EQ(static_cast<QLineEdit*>(box)->text(), want) << box->objectName().toStdString();
        const std::pair<QComboBox*, QString> combos[] = {
            {reg.Combo1, "BRITISH"}, {reg.Combo2, "RESERVATION"}, {reg.Combo3, "N/A"}, {reg.Combo4, "N/A"},
            {reg.cboMF, "M"},        {reg.cboTitle, "DR."},       {reg.cboPerson, "2"}, {reg.cboCompany, "N/A"},
        };
        for (const auto& [combo, want] : combos)
            EXPECT_EQ(combo->currentText(), want) << combo->objectName().toStdString();
        EXPECT_EQ(reg.lblUpgrade->text(), "0");
        EXPECT_EQ(reg.dtpPpIssueDate->date(), QDate(1900, 1, 1));
        EXPECT_EQ(reg.dtpBirthDate->date(), QDate(1900, 1, 1));
        EXPECT_EQ(reg.dtpVisaIssueDate->date(), QDate(1900, 1, 1));
        EXPECT_EQ(reg.dtpCheckInDate->date(), today);
        EXPECT_EQ(reg.dtpCheckOutDate->date(), c.checkOut);
        EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(reg.txt1[13]->text()).hasMatch())
            << reg.txt1[13]->text().toStdString();
        EXPECT_EQ(reg.focusWidget(), c.focus(reg));
    }

    // Checked in at another desk while the list was open.
    forms::unloadAll();
    frmhotel2& reg = form<frmhotel2>();
    QTest::mouseClick(reg.cmdReservation, Qt::LeftButton);
    auto& list = form<frmAdbooking>();
    ASSERT_EQ(list.List1->count(), 2);
    database().exec("UPDATE reseSub SET ar = 1");
    const QString before = reg.txtadreg->text() + "|" + reg.txt1[1]->text() + "|" + reg.txt1[15]->text();
    QApplication::setActiveWindow(list.window());
    list.List1->setFocus();
    prompts.clear();
    QTest::keyClick(list.List1, Qt::Key_Return);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().first().text, "This reservation is not valid...!!!");
    EXPECT_EQ(prompts.shown().first().title, "Warning");
    EXPECT_EQ(prompts.shown().first().icon, ui::Icon::Information);
    EXPECT_TRUE(isOpen<frmAdbooking>());
    EXPECT_EQ(list.focusWidget(), list.List1);
    EXPECT_EQ(reg.txtadreg->text() + "|" + reg.txt1[1]->text() + "|" + reg.txt1[15]->text(), before);
}

TEST_F(Arrivals, OnlyTheAddButtonOfTodaysListSetsTheKeptKey)
{
    addRoom(305);
    addReservation(51, 1, 305, today, today.addDays(1));
    frmhotel2& reg = form<frmhotel2>();
    reg.strReserv = "BEFORE";
    reg.cmdReservation_Click();
    form<frmAdbooking>().List1_KeyPress(13);
    EXPECT_EQ(reg.strReserv, "BEFORE");
    EXPECT_EQ(frmhotel2::tag(reg.txtadreg), "00000051-01 ");
}

// Each list as the desk works it: the registration form's button, Down to the
// second line and Enter, and a double click on a line, which only today's
// list takes.
TEST_F(Arrivals, EachListByKeysAndClicks)
{
    addRoom(305);
    addRoom(306);
    struct Case {
        const char* name;
        QDate arrival;
        bool noShow;
        bool doubleClickTakes;
    } cases[] = {{"today's", today, false, true}, {"no-shows", today.addDays(-1), true, false}};
    qint64 regno = 70;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addReservation(++regno, 1, 305, c.arrival, today.addDays(2));
        addReservation(regno, 2, 306, c.arrival, today.addDays(2));
        const QString second = QStringLiteral("%1-02 ").arg(regno, 8, 10, QLatin1Char('0'));
        for (bool byEnter : {true, false}) {
            SCOPED_TRACE(byEnter ? "Down and Enter" : "double click");
            forms::unloadAll();
            frmhotel2& reg = form<frmhotel2>();
            reg.strReserv = "BEFORE";
            QTest::mouseClick(c.noShow ? reg.cmdNoShow : reg.cmdReservation, Qt::LeftButton);
            AdvanceBookingList* list = c.noShow ? static_cast<AdvanceBookingList*>(&form<frmAdbookingNoShow>())
                                                : static_cast<AdvanceBookingList*>(&form<frmAdbooking>());
            ASSERT_EQ(list->List1->count(), 2);
            QApplication::setActiveWindow(list->window());
            list->List1->setFocus();
            QTest::keyClick(list->List1, Qt::Key_Down);
            if (byEnter) {
                QTest::keyClick(list->List1, Qt::Key_Return);
            } else {
                // A click, then the second click of the double click.
                const QRect line = list->List1->visualItemRect(list->List1->item(1));
                QTest::mouseClick(list->List1->viewport(), Qt::LeftButton, {}, line.center());
                QTest::mouseDClick(list->List1->viewport(), Qt::LeftButton, {}, line.center());
            }
            const bool taken = byEnter || c.doubleClickTakes;
            EXPECT_EQ(list->isVisible(), !taken);
            EXPECT_EQ(frmhotel2::tag(reg.txtadreg), taken ? second : QString());
            EXPECT_EQ(reg.txt1[15]->text(), taken ? "306" : "");
            // Enter hands the kept key over only from the no-show list.
            EXPECT_EQ(reg.strReserv, taken && c.noShow ? second : QStringLiteral("BEFORE"));
        }
    }
}

// While the list stays open it is not read again: "&Reservation" pressed
// again clears the registration form and brings the same list forward; after
// a Cancel the next press reads the arrivals afresh.
TEST_F(Arrivals, AnOpenListIsNotReadAgainUntilItCloses)
{
    addRoom(305);
    addReservation(81, 1, 305, today, today.addDays(1));
    frmhotel2& reg = form<frmhotel2>();
    reg.cmdReservation_Click();
    frmAdbooking* list = &form<frmAdbooking>();
    ASSERT_EQ(list->List1->count(), 1);
    addReservation(82, 1, 0, today, today.addDays(1));
    reg.txt1[0]->setText("TYPED");
    reg.cmdReservation_Click();
    EXPECT_EQ(reg.txt1[0]->text(), "");
    EXPECT_EQ(&form<frmAdbooking>(), list);
    EXPECT_EQ(list->List1->count(), 1);
    QTest::mouseClick(list->cmdcancle, Qt::LeftButton);
    EXPECT_FALSE(isOpen<frmAdbooking>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // as the event loop does before the next click
    reg.cmdReservation_Click();
    EXPECT_EQ(form<frmAdbooking>().List1->count(), 2);
}

// A day closed on another workstation moves tblDate before this one reads
// its own date again: each list opens on the day the database holds.
TEST_F(Arrivals, EachListOpensOnTheBusinessDateTheDatabaseHolds)
{
    addReservation(3, 1, 305, today.addDays(1), today.addDays(3));  // due the day after
    addReservation(4, 1, 306, today, today.addDays(2));             // due today: a no-show tomorrow
    addReservation(5, 1, 307, today.addDays(-1), today.addDays(2)); // yesterday's today
    database().exec("UPDATE tblDate SET SDATE = ?", {today.addDays(1)});
    ASSERT_EQ(G().BusinessDate, today);
    frmhotel2& reg = form<frmhotel2>();
    reg.cmdReservation_Click();
    auto& todays = form<frmAdbooking>();
    ASSERT_EQ(todays.List1->count(), 1);
    EXPECT_TRUE(todays.List1->item(0)->text().startsWith("00000003-01   03/31/2024"));
    QTest::mouseClick(todays.cmdcancle, Qt::LeftButton);
    reg.cmdNoShow_Click();
    auto& noShow = form<frmAdbookingNoShow>();
    ASSERT_EQ(noShow.List1->count(), 1);
    EXPECT_TRUE(noShow.List1->item(0)->text().startsWith("00000004-01   03/30/2024"));
}

TEST_F(Arrivals, TheListIsOneQueryHoweverManyBookingsArrive)
{
    int made = 0;
    test::expectSameStatementCount(
        database(),
        [&](int n) {
            for (; made < n; ++made)
                addReservation(100 + made, 1, 0, today, today.addDays(1));
        },
        [&] { EXPECT_EQ(arrivals::arrivalLines(database(), today).size(), made); });
}

}  // namespace
