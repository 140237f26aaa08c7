// The booking lists, the booking search, the display of a stored room and
// the copy of a past booking as a new one.
#include "resformfixture.h"

#include "core/helpers.h"
#include "reservations/bookinglists.h"
#include "reservations/windows/frmadsearch.h"
#include "reservations/windows/frmadvancelist.h"
#include "folio/windows/frmgroupfolio.h"
#include "support/listclicks.h"

#include "support/failing.h"
#include "support/storedrows.h"
#include "support/updatesaid.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace hotel;
using namespace hotel::reservations;

class Lists : public ReservationFormTest {
protected:
    // A stored room written straight into the table.
    void addBooking(qint64 regno, int counter, int room, const QDate& arrival, const QString& last,
                    const QString& condition = QStringLiteral("Y"), int ar = 0,
                    const QString& company = QStringLiteral("N/A"))
    {
        database().exec("INSERT INTO reseSub(Regno, RegProof, Last_name, First_name, Nationality, PassportNo, "
                        "RoomType, roomno, Arrival_Date, Departure_Date, No_Ngihts, fldCondition, ar, Compay_Name, "
                        "phone, rate, roomc) VALUES(?,?,?,'ANN','UNITED KINGDOM','P1','DELUXE',?,?,?,'2',?,?,?,"
                        "'0170',50,1)",
                        {regno, roomKey(regnoText(regno), counter), last, room, arrival, arrival.addDays(2),
                         condition, ar, company});
    }
    static QStringList keys(const QStringList& lines)
    {
        QStringList k;
        for (const QString& l : lines)
            k << l.left(11);
        return k;
    }
};

TEST_F(Lists, TheBookingListsFindPendingRoomsByEachParameter)
{
    addBooking(12, 1, 101, QDate(2024, 4, 2), "AHMED");
    addBooking(12, 2, 102, QDate(2024, 4, 2), "AHMED");
    addBooking(120, 1, 10, QDate(2024, 4, 9), "KHAN", "Y", 0, "ACME LTD");
    addBooking(1250, 1, 2000, QDate(2024, 3, 1), "RAHMAN");          // a pseudo room, past its arrival
    addBooking(13, 1, 1, QDate(2024, 4, 5), "AHMAD", "N");           // cancelled
    addBooking(14, 1, 11, QDate(2024, 4, 5), "AHMAD", "Y", 1);       // arrived
    EXPECT_EQ(keys(pendingBookingLines(database())),
              (QStringList{"00000120-01", "00000012-01", "00000012-02", "00001250-01"}));
    EXPECT_EQ(pendingBookingLines(database()).first(), "00000120-01  09-Apr-2024  ANN KHAN");
    struct Case {
        const char* parameter;
        QString value;
        QStringList found;
    } cases[] = {
        {"Reservation No.", "12", {"00000120-01", "00000012-01", "00000012-02"}},
        {"Reservation No.", "00000012", {}},
        {"Room No.", "1", {"00000120-01", "00000012-01", "00000012-02"}},
        {"Last Name", "ah", {"00000012-01", "00000012-02"}},
        // The typed text is looked for trimmed.
        {"Last Name", "ah ", {"00000012-01", "00000012-02"}},
        {"Last Name", " ah", {"00000012-01", "00000012-02"}},
        {"Last Name", " ", {"00000120-01", "00000012-01", "00000012-02"}},
        {"Reservation No.", " 120 ", {"00000120-01"}},
        {"Last Name", "", {"00000120-01", "00000012-01", "00000012-02"}},
        {"Passport No.", "P", {"00000120-01", "00000012-01", "00000012-02"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " " + c.value.toStdString());
        EXPECT_EQ(keys(textSearchLines(database(), c.parameter, c.value)), c.found);
    }
    EXPECT_EQ(keys(wholeValueLines(database(), "Company Name", "ACME LTD")), QStringList{"00000120-01"});
    EXPECT_EQ(keys(wholeValueLines(database(), "Company Name", "N/A")), (QStringList{"00000012-01", "00000012-02"}));
    EXPECT_EQ(wholeValueLines(database(), "Company Name", "N/A").first(), "00000012-01  04/02/2024  ANN AHMED");
    EXPECT_EQ(keys(dateSearchLines(database(), "Departure Date", QDate(2024, 4, 11))), QStringList{"00000120-01"});

    // On the window: a search that finds nothing asks, then lists them all.
    frmhotel1& f = form<frmhotel1>();
    frmadvancelist list(f);
    list.Form_Load();
    EXPECT_EQ(list.pos(), QPoint(200, 0));  // the top edge of the screen
    EXPECT_EQ(list.List1->count(), 4);
    list.cboParameter->setCurrentText("Arrival Date");
    list.cboParameter_Click();
    EXPECT_FALSE(list.dtpArvDep->isHidden());
    list.dtpArvDep->setDate(QDate(2024, 4, 1));
    prompts.answer(ui::Answer::Yes);
    list.dtpArvDep_KeyPress();
    EXPECT_EQ(prompts.lastText(), "Sorry Record Not Foud, Continue ?.");
    EXPECT_EQ(list.List1->count(), 4);
    list.cboParameter->setCurrentText("Company Name");
    list.cboParameter_Click();
    EXPECT_EQ(list.cboCompany->currentText(), "Enter the company name here");
    list.cboCompany->setCurrentText("ACME LTD");
    list.cboCompany_Click();
    ASSERT_EQ(list.List1->count(), 1);
    list.List1_DblClick();
    EXPECT_EQ(f.txtregno->text(), "00000120");
    EXPECT_EQ(frmhotel1::tag(f.txtregno), "00000120-01");
    EXPECT_EQ(f.txtReservation->text(), "00000120");
    EXPECT_EQ(f.txtLName->text(), "KHAN");
    EXPECT_TRUE(f.cmdMore->isEnabled());
}

TEST_F(Lists, NoPendingBookingSaysSo)
{
    frmadvancelist list(form<frmhotel1>());
    list.Form_Load();
    EXPECT_EQ(prompts.texts(), QStringList{"Sorry No Record"});
    EXPECT_EQ(list.List1->count(), 0);
}

// An update the database refuses is told as the booking windows tell their
// failures: the error's text titled "Message", information icon; the row
// stays as it was.
TEST_F(Lists, AnUpdateTheDatabaseRefusesIsToldTitledMessage)
{
    addRoom(101);
    ASSERT_EQ(saveBooking(database(), clerk(), booking(101, QDate(2024, 4, 2), 3)).kind, BookingResult::Saved);
    frmadsearch& s = hotel::test::openForm<frmadsearch>();
    s.Combo1->setCurrentText("Last_name");
    s.Text1->setText("sm");
    s.cmasearch_Click();
    ASSERT_TRUE(s.cmdUpdate->isEnabled());
    test::failWhen(database(), "UPDATE", "reseSub", "1 = 1");
    s.Text7->setText("2002");
    prompts.answer(ui::Answer::Yes);
    prompts.expectError("The booking could not be updated");
    QTest::mouseClick(s.cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(prompts.lastTitle(), "Message");
    EXPECT_EQ(prompts.shown().last().icon, ui::Icon::Information);
    EXPECT_TRUE(prompts.lastText().startsWith("The booking could not be updated")) << prompts.lastText().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE flte = 2002"), 0);
}

// The search window: every row (cancelled and arrived too), browsed, edited
// in place with its nights and marks rebooked, and copied as a new booking.
TEST_F(Lists, TheBookingSearchFindsEditsAndCopiesBookings)
{
    addRoom(101);
    ASSERT_EQ(saveBooking(database(), clerk(), booking(101, QDate(2024, 4, 2), 3)).kind, BookingResult::Saved);
    addBooking(40, 1, 0, QDate(2024, 4, 9), "SMYTHE", "N");
    frmadsearch& s = hotel::test::openForm<frmadsearch>();
    EXPECT_FALSE(s.cmdnext->isEnabled());
    s.Combo1->setCurrentText("Last_name");
    s.Text1->setText("sm");
    s.cmasearch_Click();
    ASSERT_EQ(s.results().rowCount(), 2);
    EXPECT_TRUE(s.cmdUpdate->isEnabled());
    EXPECT_FALSE(s.Cmddelete->isEnabled());
    while (s.txtConfirmation->text() != "00000001-01" && s.cmdnext->isEnabled())
        s.cmdnext_Click();
    ASSERT_EQ(s.txtConfirmation->text(), "00000001-01");
    EXPECT_EQ(s.txtregno->text(), "00000001");
    EXPECT_EQ(s.Text17->text(), "04/02/2024");
    EXPECT_EQ(s.Text19->text(), "0");
    EXPECT_TRUE(s.Text19->isReadOnly());
    // Shorter stay, another day: the nights and marks follow.
    s.Text17->setText("04/03/2024");
    s.Text5->setText("1");
    s.Text13->setText("04/04/2024");
    s.Text19->setText("1");
    // The flight box feeds a whole-number column: text is refused naming
    // the box, with nothing written; a number is stored.
    s.Text7->setText("BG 002");
    prompts.answer(ui::Answer::Yes);
    s.cmdUpdate_Click();
    EXPECT_TRUE(prompts.lastText().startsWith("Please Put Numeric Value.\n")) << prompts.lastText().toStdString();
    EXPECT_TRUE(prompts.lastText().contains("FLT/ETD")) << prompts.lastText().toStdString();
    EXPECT_EQ(count("SELECT flte FROM reseSub WHERE RegProof = '00000001-01'"), 0);
    s.Text7->setText("2002");
    prompts.answer(ui::Answer::Yes);
    s.cmdUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been updated successfully");
    EXPECT_EQ(count("SELECT roomc FROM reseSub WHERE RegProof = '00000001-01'"), 0);
    EXPECT_EQ(count("SELECT flte FROM reseSub WHERE RegProof = '00000001-01'"), 2002);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo = '00000001-01'"), 1);
    EXPECT_EQ(text("SELECT COALESCE(fld2, '-') || COALESCE(fld3, '-') || COALESCE(fld4, '-') FROM tblRaseControl "
                   "WHERE fldRoom = 101"),
              "R1");
    // Nothing found.
    s.Text1->setText("ZZ");
    s.cmasearch_Click();
    EXPECT_EQ(prompts.lastText(), "Sorry record Not Found");
    // Entering the value box under "Arrival_Date" fills in today's date;
    // the choice alone leaves the box as it is.
    QTest::keyClick(s.Combo1, Qt::Key_A);
    ASSERT_EQ(s.Combo1->currentText(), "Arrival_Date");
    EXPECT_EQ(s.Text1->text(), "ZZ");
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(s.Text1, &in);
    EXPECT_EQ(s.Text1->text(), QDate::currentDate().toString("MM/dd/yyyy"));
    // Add To Res.: the copy takes the next number, on the reservation form
    // the search was opened from (one closed is not loaded again).
    frmhotel1& f = form<frmhotel1>();
    s.Combo1->setCurrentText("RegProof");
    s.Text1->setText("00000001-01");
    s.cmasearch_Click();
    s.cmdAddTo_Click();
    EXPECT_EQ(f.txtregno->text(), "00000041");
    EXPECT_EQ(frmhotel1::tag(f.txtregno), "00000041-01");
    EXPECT_EQ(f.txtLName->text(), "SMITH");
    EXPECT_TRUE(f.cmdSave->isEnabled());
}

// A stored room shown: NULL columns get their defaults; the room list holds
// the rooms still to arrive.
TEST_F(Lists, DisplayShowsAStoredRoomAndItsPendingRooms)
{
    addCompany();
    database().exec("INSERT INTO re_list(CA_NO, Local) VALUES('1', 'AGENT ONE')");
    addBooking(25, 1, 101, QDate(2024, 4, 2), "FIRST", "Y", 1);
    addBooking(25, 2, 102, QDate(2024, 4, 2), "SECOND", "Y", 0, "ACME LTD");
    frmhotel1& f = form<frmhotel1>();
    f.txtReservation->setText("25");
    f.txtReservation_KeyPress();
    EXPECT_EQ(f.txtReservation->text(), "00000025");
    ASSERT_EQ(f.ListRese->count(), 1);
    EXPECT_EQ(frmhotel1::tag(f.txtregno), "00000025-02");
    EXPECT_EQ(f.txtLName->text(), "SECOND");
    EXPECT_EQ(f.txtCompany->currentText(), "ACME LTD");
    EXPECT_EQ(f.txtCaller->count(), 3);
    EXPECT_EQ(f.txtCaller->itemText(0), "N/A");
    EXPECT_EQ(f.txtCaller->itemText(1), "ALPHA");
    EXPECT_EQ(f.txtService->text(), "0");
    EXPECT_EQ(f.txtChild->text(), "0");
    EXPECT_EQ(f.dtpArrivalTime->time(), QTime(12, 0));
    EXPECT_EQ(frmhotel1::tag(f.txtRate), "0");
    EXPECT_EQ(f.UpgradeFlag, 0);
    EXPECT_EQ(f.cboBilling->currentText(), "COMPANY");
    EXPECT_EQ(f.txtAdvance->text(), "1");
    EXPECT_EQ(f.cboRefrenceBy->currentText(), "AGENT ONE");
    EXPECT_EQ(f.cboGrade->currentText(), "LOCAL");
    EXPECT_TRUE(f.cmdEdit->isHidden());
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
    EXPECT_FALSE(f.cmdNew->isEnabled());
    // A key that is not stored changes nothing.
    frmhotel1::setTag(f.txtregno, "00000025-09");
    f.txtLName->setText("KEPT");
    f.Display_rec();
    EXPECT_EQ(f.txtLName->text(), "KEPT");
    // Clear: the departure date is the workstation's own date, not the
    // business date; arrival stays.
    f.DTPicker1->setDate(QDate(2024, 5, 1));
    f.Clear();
    EXPECT_EQ(f.txtDep_date->date(), QDate::currentDate());
    EXPECT_EQ(f.DTPicker1->date(), QDate(2024, 5, 1));
    EXPECT_EQ(f.txtService->text(), "10");
    EXPECT_EQ(f.txtVAT->text(), "15");
    EXPECT_EQ(frmhotel1::tag(f.txtregno), "00000025-09");
}

TEST_F(Lists, APastGuestOfACompanyIsCopiedAsANewBooking)
{
    addCompany();
    addBooking(7, 1, 101, QDate(2024, 2, 2), "OLD", "N", 0, "ACME LTD");
    frmhotel1& f = form<frmhotel1>();
    f.cboCompanyNew->setCurrentText("ACME LTD");
    f.cboCompanyNew_Click();
    ASSERT_EQ(f.cboGuest->count(), 1);
    EXPECT_EQ(f.cboGuest->itemText(0).trimmed(), "ANN OLD");
    f.cboGuest->setCurrentIndex(0);
    f.cboGuest_Click();
    EXPECT_EQ(f.txtLName->text(), "OLD");
    EXPECT_EQ(f.txtregno->text(), "00000008");
    EXPECT_EQ(frmhotel1::tag(f.txtregno), "00000008-01");
    EXPECT_TRUE(f.cmdSave->isEnabled());
    EXPECT_FALSE(f.cmdNew->isEnabled());
    EXPECT_EQ(text("SELECT fldCondition FROM reseSub WHERE Regno = 7"), "N");
}

TEST_F(Lists, TheListsSendOneQueryWhateverTheirLength)
{
    test::expectSameStatementCount(
        database(),
        [&](int n) {
            database().exec("DELETE FROM reseSub");
            for (int i = 1; i <= n; ++i)
                addBooking(i, 1, 100 + i, QDate(2024, 4, 2), "GUEST");
        },
        [&] {
            pendingBookingLines(database());
            textSearchLines(database(), "Last Name", "GU");
            roomDetails(database(), 101, QDate(2024, 4, 1));
        });
}

// The booking lists as the clerk works them by keys: a text search by Enter
// that finds nothing asks and falls back to every pending room (Yes empties
// the text and goes back to the parameter, No goes to Close); Enter on the
// second room of a booking of three shows that room on the form; Enter in
// an empty list closes the window and shows no booking.
TEST_F(Lists, TheBookingListsAnswerTheClerksKeys)
{
    for (int counter = 1; counter <= 3; ++counter)
        addBooking(12, counter, 100 + counter, QDate(2024, 4, 2), QStringLiteral("ROOM%1").arg(counter));
    addBooking(13, 1, 201, QDate(2024, 4, 3), "OTHER");
    frmhotel1& f = hotel::test::openForm<frmhotel1>();
    bool walked = false;
    prompts.onDialog([&](QDialog& d) {
        auto& list = dynamic_cast<frmadvancelist&>(d);
        QApplication::setActiveWindow(&list);
        hotel::test::settle();
        EXPECT_EQ(list.List1->count(), 4);
        // The text box entered with no parameter sends the focus to the parameter.
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(list.txtArea, &in);
        EXPECT_EQ(list.focusTarget(), list.cboParameter);
        list.cboParameter->setCurrentIndex(list.cboParameter->findText("Last Name"));
        list.cboParameter_Click();
        const struct {
            ui::Answer answer;
            QWidget* focus;
        } notFound[] = {{ui::Answer::Yes, list.cboParameter}, {ui::Answer::No, list.cmdClose}};
        for (const auto& c : notFound) {
            list.txtArea->setText("ZZ");
            prompts.clear();
            prompts.answer(c.answer);
            QTest::keyClick(list.txtArea, Qt::Key_Return);
            EXPECT_EQ(prompts.texts(), QStringList{"Sorry Record Not Foud, Continue ?."});
            EXPECT_EQ(list.txtArea->text(), c.answer == ui::Answer::Yes ? "" : "ZZ");
            EXPECT_EQ(list.focusTarget(), c.focus);
            EXPECT_EQ(list.List1->count(), 4);
        }
        list.txtArea->setText("room");
        QTest::keyClick(list.txtArea, Qt::Key_Return);
        EXPECT_EQ(list.List1->count(), 3);
        test::clickRow(list.List1, list.List1->item(1));
        QTest::keyClick(list.List1, Qt::Key_Return);
        walked = true;
        return list.result();
    });
    f.cmdEdit_Click();
    ASSERT_TRUE(walked);
    EXPECT_EQ(frmhotel1::tag(f.txtregno), "00000012-02");
    EXPECT_EQ(f.txtLName->text(), "ROOM2");
    EXPECT_EQ(f.txtRoomNo->text(), "102");
    ASSERT_EQ(f.ListRese->count(), 3);
    EXPECT_EQ(f.ListRese->currentItem()->text(), "00000012-02");

    // No pending room: Enter in the empty list hands an empty number over.
    database().exec("UPDATE reseSub SET fldCondition = 'N'");
    f.txtLName->setText("KEPT");
    prompts.clear();
    prompts.onDialog([&](QDialog& d) {
        auto& list = dynamic_cast<frmadvancelist&>(d);
        EXPECT_EQ(list.List1->count(), 0);
        QTest::keyClick(list.List1, Qt::Key_Return);
        return list.result();
    });
    f.cmdEdit_Click();
    EXPECT_EQ(prompts.texts().value(0), "Sorry No Record");  // then the window itself
    EXPECT_EQ(f.txtregno->text(), "");
    EXPECT_EQ(f.txtLName->text(), "KEPT");  // no booking shown
}

// A booking stored without a rate shows an empty rate box in the search; an
// Update that leaves it empty saves the clerk's other change and keeps the
// rate unstored; a rate typed there is stored. A stored rate emptied is
// refused as no number, and the row keeps its rate and phone.
TEST_F(Lists, TheBookingSearchShowsAMissingRateEmptyAndKeepsItSo)
{
    struct Case {
        const char* name;
        bool storedRate;      // 50 stored, else NULL
        const char* typed;    // the rate box at Update
        const char* message;
        const char* phone;    // stored after the Update
        const char* rate;     // stored after; "" for NULL
    };
    const Case cases[] = {
        {"no rate, left empty", false, "", "Record has been updated successfully", "0199", ""},
        {"no rate, one typed", false, "90", "Record has been updated successfully", "0199", "90"},
        {"a rate, emptied", true, "", "Please Put Numeric Value.", "0170", "50"},
    };
    addRoom(101);
    qint64 regno = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++regno;
        addBooking(regno, 1, 101, QDate(2024, 5, 2 + 5 * int(regno - 61)), "RATELESS");
        const QString key = roomKey(regnoText(regno), 1);
        if (!c.storedRate)
            database().exec("UPDATE reseSub SET rate = NULL WHERE RegProof = ?", {key});
        frmadsearch& s = hotel::test::openForm<frmadsearch>();
        s.Combo1->setCurrentText("RegProof");
        s.Text1->setText(key);
        s.cmasearch->click();
        ASSERT_EQ(s.txtConfirmation->text(), key);
        EXPECT_EQ(s.Text11->text().isEmpty(), !c.storedRate) << s.Text11->text().toStdString();
        s.Text9->setText("0199");
        s.Text11->setText(QString::fromLatin1(c.typed));
        prompts.answer(ui::Answer::Yes);
        s.cmdUpdate->click();
        EXPECT_TRUE(prompts.lastText().startsWith(QString::fromLatin1(c.message))) << prompts.lastText().toStdString();
        EXPECT_EQ(text("SELECT phone FROM reseSub WHERE RegProof = ?", {key}), c.phone);
        const QVariant rate = database().scalar("SELECT rate FROM reseSub WHERE RegProof = ?", {key});
        EXPECT_EQ(rate.isNull() ? QString() : Money::fromSql(rate).toString(), QString::fromLatin1(c.rate));
        forms::unloadAll();
    }
}

// The booking search by a room key: the booking's every room, or one room;
// browsed past its ends; the Delete question closes the window and keeps
// the booking.
TEST_F(Lists, TheBookingSearchBrowsesABookingsRoomsPastTheirEnds)
{
    for (int counter = 1; counter <= 3; ++counter)
        addBooking(12, counter, 100 + counter, QDate(2024, 4, 2), QStringLiteral("ROOM%1").arg(counter));
    addBooking(120, 1, 201, QDate(2024, 4, 3), "OTHER");
    frmadsearch& s = hotel::test::openForm<frmadsearch>();
    s.Combo1->setCurrentText("RegProof");
    const struct {
        const char* value;
        int rows;
    } searches[] = {{"00000012", 3}, {"00000012-02", 1}, {"0000012", 1}};
    for (const auto& c : searches) {
        SCOPED_TRACE(c.value);
        s.Text1->setText(QString::fromLatin1(c.value));
        s.cmasearch->click();
        EXPECT_EQ(s.results().rowCount(), c.rows);
    }
    s.Text1->setText("00000012");
    s.cmasearch->click();
    QStringList seen{s.txtConfirmation->text()};
    while (s.cmdnext->isEnabled()) {
        s.cmdnext->click();
        seen << s.txtConfirmation->text();
    }
    // Past the last row: Next is off, the boxes keep the last row.
    EXPECT_EQ(seen, (QStringList{"00000012-01", "00000012-02", "00000012-03", "00000012-03"}));
    s.cmdPrevious->click();
    EXPECT_EQ(s.txtConfirmation->text(), "00000012-03");
    EXPECT_TRUE(s.cmdnext->isEnabled());
    s.cmdPrevious->click();
    s.cmdPrevious->click();
    s.cmdPrevious->click();
    EXPECT_EQ(s.txtConfirmation->text(), "00000012-01");
    EXPECT_FALSE(s.cmdPrevious->isEnabled());
    EXPECT_EQ(s.Text2->text(), "ROOM1");
    // New, then Delete: Yes closes the window; the booking stays.
    s.cmdadd->click();
    EXPECT_TRUE(s.Cmddelete->isEnabled());
    EXPECT_FALSE(s.cmdadd->isEnabled());
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    QPointer<frmadsearch> window(&s);
    s.Cmddelete->click();
    EXPECT_EQ(prompts.texts(), QStringList{"Are You Sure You Want to Delete..?"});
    hotel::test::settle();
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE Regno = 12 AND fldCondition = 'Y'"), 3);
}

// Every column of a stored room lands in its own box, told apart by values
// no two columns share; a company, country and source no longer listed and
// the columns left empty take the form's defaults.
TEST_F(Lists, DisplayShowsEveryColumnOfTheRoomInItsOwnBox)
{
    addCompany();
    addCompany("OTHER CO");
    database().exec("INSERT INTO re_list(CA_NO, Local) VALUES('1', 'AGENT ONE')");
    database().exec("INSERT INTO re_list(CA_NO, Local) VALUES('2', 'AGENT TWO')");
    database().exec(
        "INSERT INTO reseSub(Regno, RegProof, Last_name, First_name, Nationality, PassportNo, room, RoomType, person, "
        "Arrival_Date, No_Ngihts, RegnoSecond, rate, fldSign, fldCondition, Departure_Date, flt, flte, Caller_Name, "
        "Compay_Name, address, roomno, roomc, phone, billing, entry, ar, remark, Conf, user_id, GuestTitle, fltETD, "
        "Pickup, dropoff, fldShiftId, Smoking, Service, VAT, ChargeCode, VendorId, CatalogId, Child, Infant, "
        "ArrivalTime, DepartureTime, RakeRate, PayMethod, Inclusions, fldStatus, Upgrade) VALUES "
        "(31, '00000031-01', 'LAST', 'FIRST', 'UNITED KINGDOM', 'PP9', '12.5', 'SUITE', '3', ?, '4', '7.5', 4499.5, 1, "
        "'Y', ?, 'BG 01 10:00', 0, 'ALPHA', 'ACME LTD', 'a@b.c', 205, 0, '0199', 0, ?, 0, 'REM', '1', 'CLERK', "
        "'DR.', 'BG 02 11:00', 'TBA', 'BY HOST', 1, 'Smoking', 12.5, 2.25, 'CC1', 'AGENT TWO', 'CAT-Z', 2, 1, "
        "'14:30:00', '11:15:00', '250', 'CREDIT CARD', 'BREAKFAST', 'VIP', 1)",
        {QDate(2024, 4, 2), QDate(2024, 4, 6), QDate(2024, 3, 30)});
    frmhotel1& f = form<frmhotel1>();
    f.txtregno->setText("00000031");
    frmhotel1::setTag(f.txtregno, " 00000031-01 ");
    f.Display_rec();
    EXPECT_EQ(f.txtLName->text(), "LAST");
    EXPECT_EQ(f.txtFName->text(), "FIRST");
    EXPECT_EQ(f.txtFlt->text(), "BG 01 10:00");
    EXPECT_EQ(f.txtNo_Night->text(), "4");
    EXPECT_EQ(f.txtDep_date->date(), QDate(2024, 4, 6));
    EXPECT_EQ(f.txtEtd->text(), "7.5");
    EXPECT_EQ(f.txtPassport->text(), "PP9");
    EXPECT_EQ(f.txtCompany->currentText(), "ACME LTD");
    QStringList callers;
    for (int i = 0; i < f.txtCaller->count(); ++i)
        callers << f.txtCaller->itemText(i);
    EXPECT_EQ(callers, (QStringList{"N/A", "ALPHA", "BETA"}));
    EXPECT_EQ(f.txtCaller->currentText(), "ALPHA");
    EXPECT_EQ(f.txtAddress->text(), "a@b.c");
    EXPECT_EQ(f.txtPhone->text(), "0199");
    EXPECT_EQ(f.txtRemarks->text(), "REM");
    EXPECT_EQ(f.txtRate->text(), "4499.5");
    EXPECT_EQ(f.txtRoomNo->text(), "205");
    EXPECT_EQ(f.lblRoomNo->text(), "205");
    EXPECT_EQ(f.DTPicker1->date(), QDate(2024, 4, 2));
    EXPECT_EQ(f.cboNational->currentText(), "UNITED KINGDOM");
    EXPECT_EQ(f.txtDiscountTk->text(), "12.5");
    EXPECT_EQ(f.cboRType->currentText(), "SUITE");
    EXPECT_EQ(f.txtAdult->text(), "3");
    EXPECT_EQ(f.txtAdvance->text(), "0");
    EXPECT_EQ(f.cboTitle->currentText(), "DR.");
    EXPECT_EQ(f.txtfltETD->text(), "BG 02 11:00");
    EXPECT_EQ(f.cboPickup->currentText(), "TBA");
    EXPECT_EQ(f.cboDrop->currentText(), "BY HOST");
    EXPECT_EQ(f.txtNoOfRoom->text(), "1");
    EXPECT_EQ(f.UpgradeFlag, 1);
    EXPECT_EQ(f.cboSmoking->currentText(), "Smoking");
    EXPECT_EQ(f.txtService->text(), "12.5");
    EXPECT_EQ(f.txtVAT->text(), "2.25");
    EXPECT_EQ(frmhotel1::tag(f.Label6), "03/30/2024");
    EXPECT_EQ(f.txtChargeCode->text(), "CC1");
    EXPECT_EQ(f.cboRefrenceBy->currentText(), "AGENT TWO");
    EXPECT_EQ(f.CompanyCatalogId, "CAT-Z");
    EXPECT_EQ(f.txtChild->text(), "2");
    EXPECT_EQ(f.txtInfant->text(), "1");
    EXPECT_EQ(f.dtpArrivalTime->time(), QTime(14, 30));
    EXPECT_EQ(f.dtpDepartureTime->time(), QTime(11, 15));
    EXPECT_EQ(frmhotel1::tag(f.txtRate), "250");
    EXPECT_EQ(f.cboPayMethod->currentText(), "CREDIT CARD");
    EXPECT_EQ(f.txtInclusion->text(), "BREAKFAST");
    EXPECT_EQ(f.cboGrade->currentText(), "VIP");
    EXPECT_EQ(f.cboBilling->currentText(), "GUEST");
    // A company that is gone, a nationality and source no longer listed.
    database().exec("UPDATE reseSub SET Compay_Name = 'GONE LTD', Nationality = 'MARS', VendorId = 'NOBODY', "
                    "roomc = 2, Smoking = NULL, ChargeCode = NULL, CatalogId = NULL, PayMethod = NULL, "
                    "Inclusions = NULL, fldStatus = NULL, Upgrade = NULL, Service = NULL, VAT = NULL, Child = NULL, "
                    "Infant = NULL, ArrivalTime = NULL, DepartureTime = NULL, RakeRate = NULL");
    f.Display_rec();
    EXPECT_EQ(f.txtCompany->currentText(), "N/A");
    callers.clear();
    for (int i = 0; i < f.txtCaller->count(); ++i)
        callers << f.txtCaller->itemText(i);
    EXPECT_EQ(callers, QStringList{"N/A"});
    EXPECT_EQ(f.txtCaller->currentText(), "ALPHA");
    EXPECT_EQ(f.cboNational->currentText(), "N/A");
    EXPECT_EQ(f.cboRefrenceBy->currentText(), "AGENT ONE");
    EXPECT_EQ(f.cboBilling->currentText(), "GUEST");
    EXPECT_EQ(f.txtAdvance->text(), "2");
    EXPECT_EQ(f.cboSmoking->currentText(), "");
    EXPECT_EQ(f.txtChargeCode->text(), "N/A");
    EXPECT_EQ(f.CompanyCatalogId, "N/A");
    EXPECT_EQ(f.cboPayMethod->currentText(), "N/A");
    EXPECT_EQ(f.txtInclusion->text(), "N/A");
    EXPECT_EQ(f.cboGrade->currentText(), "LOCAL");
    EXPECT_EQ(f.UpgradeFlag, 0);
    EXPECT_EQ(f.txtService->text(), "0");
    EXPECT_EQ(f.txtVAT->text(), "0");
    EXPECT_EQ(f.txtChild->text(), "0");
    EXPECT_EQ(f.txtInfant->text(), "0");
    EXPECT_EQ(f.dtpArrivalTime->time(), QTime(12, 0));
    EXPECT_EQ(f.dtpDepartureTime->time(), QTime(12, 0));
    EXPECT_EQ(frmhotel1::tag(f.txtRate), "0");
}

// The rooms still to arrive: the cancelled one is not listed, Down in the list
// shows the next room; a booking with nothing left to arrive leaves the list
// and the room shown as they were; an advance's pick names its item number.
TEST_F(Lists, TheRoomListByKeysAndABookingWithNothingToArrive)
{
    addBooking(40, 1, 101, QDate(2024, 4, 2), "ONE");
    addBooking(40, 2, 102, QDate(2024, 4, 2), "TWO");
    addBooking(40, 3, 103, QDate(2024, 4, 2), "THREE", "N");
    addBooking(41, 1, 104, QDate(2024, 4, 2), "GONE", "N");
    frmhotel1& f = form<frmhotel1>();
    f.txtregno->setText("00000040");
    f.prcCullectId();
    ASSERT_EQ(f.ListRese->count(), 2);
    EXPECT_EQ(f.txtLName->text(), "ONE");
    EXPECT_EQ(f.focusTarget(), f.ListRese);
    f.ListRese->setFocus();
    QTest::keyClick(f.ListRese, Qt::Key_Down);
    EXPECT_EQ(f.txtLName->text(), "TWO");
    EXPECT_EQ(frmhotel1::tag(f.txtregno), "00000040-02");
    EXPECT_TRUE(f.txtLName->isEnabled());
    // A click on the room shown shows it again over what was typed since;
    // a click on another shows that one.
    auto click = [&](int row) {
        QTest::mouseClick(f.ListRese->viewport(), Qt::LeftButton, {},
                          f.ListRese->visualItemRect(f.ListRese->item(row)).center());
    };
    f.txtLName->setText("CHANGED");
    click(1);
    EXPECT_EQ(f.txtLName->text(), "TWO");
    click(0);
    EXPECT_EQ(f.txtLName->text(), "ONE");
    EXPECT_EQ(frmhotel1::tag(f.txtregno), "00000040-01");
    click(1);
    EXPECT_EQ(f.txtLName->text(), "TWO");
    f.txtregno->setText("00000041");
    f.prcCullectIdSub();
    EXPECT_EQ(f.ListRese->count(), 2);
    EXPECT_EQ(f.txtLName->text(), "TWO");
    f.lstAdvance->addItem("000123   5000.00 Cash");
    f.lstAdvance->addItem("000124   100.00 Cash");
    test::clickRow(f.lstAdvance, f.lstAdvance->item(1));
    EXPECT_EQ(f.lblRefId->text(), "000124");
}


// "Add &Group Folio" pressed by its letter: refused with no reservation on
// the form, otherwise the dialog opens for the form's reservation with its
// booked folio in the box, and its own letters book a folio typed into it.
TEST_F(Lists, AddGroupFolioOpensTheDialogForTheShownReservation)
{
    for (int f : {500, 300, 400})
        database().exec("INSERT INTO tblFolio(Roomno, Regno, Rcard, Booked) VALUES(?, '0', '0', 0)", {f});
    database().exec("UPDATE tblFolio SET Regno = '00000120', Booked = 1 WHERE Roomno = 400");
    frmhotel1& f = test::openForm<frmhotel1>();
    test::pressAccessLetter(f, Qt::Key_G);
    EXPECT_EQ(shownMessagesOf(prompts), QStringList({"Warning: Please, select a reservation ...!!!"}));
    EXPECT_EQ(forms::findInstance(typeid(frmGroupFolio)), nullptr);

    prompts.clear();
    f.txtregno->setText("00000120");
    test::pressAccessLetter(f, Qt::Key_G);
    EXPECT_TRUE(shownMessagesOf(prompts).isEmpty()) << shownMessagesOf(prompts).join('|').toStdString();
    auto* g = static_cast<frmGroupFolio*>(forms::findInstance(typeid(frmGroupFolio)));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->lblResNo->text(), "00000120");
    EXPECT_EQ(g->cboFolio->currentText(), "400");
    ASSERT_EQ(g->cboFolio->count(), 2);
    EXPECT_EQ(g->cboFolio->itemText(0), "300");
    EXPECT_EQ(g->cboFolio->itemText(1), "500");

    g->cboFolio->lineEdit()->selectAll();
    QTest::keyClicks(g->cboFolio->lineEdit(), "300");
    test::pressAccessLetter(*g->cboFolio, Qt::Key_S);
    EXPECT_EQ(shownMessagesOf(prompts), QStringList({"Message: Folio has been saved ...!!!"}));
    const RecordSet rs = database().query("SELECT Roomno, Regno, Rcard, Booked FROM tblFolio WHERE Roomno = 300");
    ASSERT_FALSE(rs.isEmpty());
    EXPECT_EQ(rs.integer("Roomno"), 300);
    EXPECT_EQ(rs.text("Regno"), "00000120");
    EXPECT_EQ(rs.text("Rcard"), "0");
    EXPECT_EQ(rs.integer("Booked"), 1);
    EXPECT_TRUE(g->isVisible());  // the dialog stays open
}

// The booking search as the clerk works it: Enter walks the criterion and
// the value; a search that finds nothing says so titled "Message" and leaves
// the focus in the value box, one that finds rows stands in the first name;
// a box that cannot be stored stops the update, also titled "Message";
// Enter at the update's question takes Yes and the update says so titled
// "Cofirmation" with no icon; No sends the focus to Close and writes nothing.
TEST_F(Lists, TheBookingSearchByTheKeysTellsEachOutcomeAndMovesTheFocusOn)
{
    addBooking(12, 1, 101, QDate(2024, 4, 2), "SMITH");
    frmadsearch& s = hotel::test::openForm<frmadsearch>();
    s.activateWindow();
    QApplication::setActiveWindow(&s);
    s.Combo1->setFocus();
    hotel::test::settle();
    QTest::keyClick(s.Combo1, Qt::Key_L);
    ASSERT_EQ(s.Combo1->currentText(), "Last_name");
    QTest::keyClick(s.Combo1, Qt::Key_Return);
    hotel::test::settle();
    EXPECT_EQ(QApplication::focusWidget(), s.Text1);
    QTest::keyClicks(s.Text1, "ZZ");
    QTest::keyClick(s.Text1, Qt::Key_Return);
    hotel::test::settle();
    EXPECT_EQ(QApplication::focusWidget(), s.cmasearch);

    prompts.clear();
    QTest::mouseClick(s.cmasearch, Qt::LeftButton);
    hotel::test::settle();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().first().text, "Sorry record Not Found");
    EXPECT_EQ(prompts.shown().first().title, "Message");
    EXPECT_EQ(prompts.shown().first().icon, ui::Icon::Information);
    EXPECT_EQ(s.focusWidget(), s.Text1);
    EXPECT_FALSE(s.cmdUpdate->isEnabled());

    s.Text1->setText("SM");
    QTest::mouseClick(s.cmasearch, Qt::LeftButton);
    hotel::test::settle();
    EXPECT_EQ(s.focusWidget(), s.Text3);
    ASSERT_TRUE(s.cmdUpdate->isEnabled());
    // A box that cannot be stored stops the update, told titled "Message".
    s.Text7->setText("BG 002");
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(s.cmdUpdate, Qt::LeftButton);
    hotel::test::settle();
    ASSERT_EQ(prompts.shown().size(), 2) << prompts.texts().join("|").toStdString();
    EXPECT_TRUE(prompts.shown()[1].text.contains("FLT/ETD")) << prompts.shown()[1].text.toStdString();
    EXPECT_EQ(prompts.shown()[1].title, "Message");
    EXPECT_EQ(prompts.shown()[1].icon, ui::Icon::Information);
    EXPECT_EQ(prompts.shown()[1].buttons, ui::Buttons::Ok);
    EXPECT_TRUE(s.cmdUpdate->isEnabled());
    s.Text7->setText("0");
    s.Text9->setText("0188");
    {
        hotel::test::EnterOnRealBoxes enter(prompts);
        QTest::mouseClick(s.cmdUpdate, Qt::LeftButton);
        hotel::test::settle();
        EXPECT_EQ(enter.answered, (QStringList{"Are You Sure You Want to Update..?", "Record has been updated successfully"}));
    }
    EXPECT_EQ(text("SELECT phone FROM reseSub WHERE RegProof = '00000012-01'"), "0188");
    EXPECT_FALSE(s.cmdUpdate->isEnabled());
    EXPECT_TRUE(s.cmdadd->isEnabled());

    QTest::mouseClick(s.cmdadd, Qt::LeftButton);
    s.Text9->setText("0199");
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(s.cmdUpdate, Qt::LeftButton);
    hotel::test::settle();
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_EQ(prompts.shown()[0].title, "Message");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
    EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::YesNo);
    hotel::test::expectUpdatedConfirmation(prompts.shown()[1]);

    QTest::mouseClick(s.cmdadd, Qt::LeftButton);
    s.Text9->setText("0111");
    prompts.clear();
    prompts.answer(ui::Answer::No);
    QTest::mouseClick(s.cmdUpdate, Qt::LeftButton);
    hotel::test::settle();
    EXPECT_EQ(prompts.texts(), QStringList{"Are You Sure You Want to Update..?"});
    EXPECT_EQ(s.focusWidget(), s.cmdClose);
    EXPECT_EQ(text("SELECT phone FROM reseSub WHERE RegProof = '00000012-01'"), "0199");
    EXPECT_TRUE(s.cmdUpdate->isEnabled());
}

// The booking search looks for the value the clerk typed less the blanks
// around it, by whichever criterion; blanks inside the value stay.
TEST_F(Lists, TheBookingSearchLooksForTheTypedValueTrimmed)
{
    addBooking(12, 1, 101, QDate(2024, 4, 2), "AHMED", "Y", 0, "ACME LTD");
    const struct {
        const char* criterion;
        const char* typed;
        bool found;
    } cases[] = {
        {"Last_name", "ah", true},       {"Last_name", "ah ", true},        {"Last_name", " ah", true},
        {"Last_name", "  ah  ", true},   {"Last_name", "a h", false},       {"Compay_Name", "acme l", true},
        {"Compay_Name", " acme l ", true}, {"Compay_Name", "acmel", false}, {"RegProof", " 00000012-01 ", true},
        {"Arrival_Date", " 04/02/2024 ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.criterion) + " [" + c.typed + "]");
        frmadsearch& s = hotel::test::openForm<frmadsearch>();
        QPointer<frmadsearch> window(&s);
        s.activateWindow();
        QApplication::setActiveWindow(&s);
        s.Combo1->setCurrentText(QString::fromLatin1(c.criterion));
        ASSERT_EQ(s.Combo1->currentText(), QString::fromLatin1(c.criterion));
        s.Text1->setFocus();
        hotel::test::settle();
        // The date criterion fills the box with a date of its own: typed over.
        QTest::keyClick(s.Text1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(s.Text1, QString::fromLatin1(c.typed));
        ASSERT_EQ(s.Text1->text(), QString::fromLatin1(c.typed));
        prompts.clear();
        QTest::mouseClick(s.cmasearch, Qt::LeftButton);
        hotel::test::settle();
        EXPECT_EQ(prompts.texts(), c.found ? QStringList{} : QStringList{"Sorry record Not Found"});
        EXPECT_EQ(s.Text3->text(), c.found ? "ANN" : "");
        EXPECT_EQ(s.cmdUpdate->isEnabled(), c.found);
        s.close();
        hotel::test::settle();
        ASSERT_TRUE(window.isNull() || !window->isVisible());
    }
}

// The booking search's update writes the shown room's row from the boxes as
// the clerk left them, and nothing else of it: the row read back whole
// before and after differs in exactly the boxes changed.
TEST_F(Lists, TheBookingSearchsUpdateWritesTheBoxesAsTypedAndNothingElse)
{
    addRoom(101);
    addRoom(102);
    ASSERT_EQ(saveBooking(database(), clerk(), booking(101, QDate(2024, 4, 2), 3)).kind, BookingResult::Saved);
    const QString before = hotel::test::storedRows(database(), "SELECT * FROM reseSub").value(0);
    frmadsearch& s = hotel::test::openForm<frmadsearch>();
    s.Combo1->setCurrentText("RegProof");
    s.Text1->setText("00000001-01");
    s.cmasearch->click();
    const std::pair<QLineEdit*, const char*> typed[] = {
        {s.Text2, " Lee "}, {s.Text3, "ann"},   {s.Text4, "ACME"},    {s.Text5, "2"},
        {s.Text13, "04/04/2024"}, {s.Text6, "bg 1"}, {s.Text7, "77"}, {s.Text8, "CALLER"},
        {s.Text9, "0199"},  {s.Text10, "SUITE"}, {s.Text11, "90.5"},  {s.Text14, "P9"},
        {s.Text15, "addr"}, {s.Text16, "3"},     {s.Text18, "102"},   {s.Text12, "rem"},
    };
    for (const auto& [box, text] : typed) {
        box->clear();
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    prompts.answer(ui::Answer::Yes);
    s.cmdUpdate->click();
    EXPECT_EQ(prompts.texts(), (QStringList{"Are You Sure You Want to Update..?", "Record has been updated successfully"}));
    const QString after = hotel::test::storedRows(database(), "SELECT * FROM reseSub").value(0);
    EXPECT_EQ(hotel::test::changedColumns(before, after),
              (QStringList{"last_name=SMITH ->  Lee ", "first_name=JOHN -> ann", "passportno=P123 -> P9",
                           "roomtype=DELUXE -> SUITE", "person=1 -> 3", "no_ngihts=3 -> 2", "rate=85 -> 90.5",
                           "departure_date=04/05/2024 -> 04/04/2024", "flt=N/A -> bg 1", "flte=0 -> 77",
                           "caller_name=N/A -> CALLER", "compay_name=N/A -> ACME", "address=john@example.org -> addr",
                           "roomno=101 -> 102", "phone=0170 -> 0199", "remark=N/A -> rem"}));
}
