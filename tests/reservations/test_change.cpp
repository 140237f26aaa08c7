// A stored booking changed: update, upgrade, cancellation, refunds, and the
// room test the saves and the vacant-room picker share.
#include "resformfixture.h"
#include "support/listclicks.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include "core/helpers.h"
#include "reservations/chartmarks.h"
#include "accounts/windows/frmadvpayment.h"
#include "reservations/windows/frmadvancelist.h"
#include "reservations/windows/frmrlistres.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace hotel;
using namespace hotel::reservations;

class Change : public ReservationFormTest {
protected:
    QString cells(int room, int month, int from, int to)
    {
        QStringList c;
        for (int d = from; d <= to; ++d)
            c << QStringLiteral("COALESCE(fld%1, '-')").arg(d);
        return text(QStringLiteral("SELECT %1 FROM tblRaseControl WHERE fldRoom = ? AND fldMonth = ?")
                        .arg(c.join(QStringLiteral(" || ',' || "))),
                    {room, month});
    }
    // Shows a stored room on the form as the room list does.
    frmhotel1& show(const QString& key)
    {
        frmhotel1& f = form<frmhotel1>();
        f.txtregno->setText(key.left(8));
        frmhotel1::setTag(f.txtregno, key);
        f.Display_rec();
        f.ENADSA(true);
        f.cmdEdit->hide();
        f.cmdUpdate->show();
        return f;
    }
};

// A stay shortened by update keeps exactly the new nights; the dropped
// nights' marks are gone, the kept ones carry the booking's mark.
TEST_F(Change, AShortenedStayKeepsExactlyItsNewNights)
{
    addRoom(101);
    addRoom(102);
    const BookingResult saved = saveBooking(database(), clerk(), booking(101, QDate(2024, 4, 13), 5));
    ASSERT_EQ(saved.kind, BookingResult::Saved);
    EXPECT_EQ(cells(101, 4, 13, 18), "R1,R1,R1,R1,R1,-");
    frmhotel1& f = show("00000001-01");
    EXPECT_EQ(f.txtNo_Night->text(), "5");
    f.txtNo_Night->setText("2");
    f.txtNo_Night_LostFocus();
    EXPECT_EQ(f.txtDep_date->date(), QDate(2024, 4, 15));
    prompts.answer(ui::Answer::Yes);
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been updated successfully");
    EXPECT_EQ(prompts.lastTitle(), "Cofirmation");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo = '00000001-01'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE date IN (?, ?)",
                    {QDate(2024, 4, 13), QDate(2024, 4, 14)}),
              2);
    EXPECT_EQ(cells(101, 4, 13, 18), "R1,R1,,,,-");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Update a Bookong'"), 1);

    // Moved to room 102: the marks follow the room, the nights the new type.
    f.ENADSA(true);
    f.txtRoomNo->setText("102");
    prompts.answer(ui::Answer::Yes);
    f.cmdUpdate_Click();
    EXPECT_EQ(cells(101, 4, 13, 14), ",");
    EXPECT_EQ(cells(102, 4, 13, 15), "R1,R1,-");

    // The room box emptied: room 0, no mark, the nights still booked.
    f.ENADSA(true);
    f.txtRoomNo->clear();
    prompts.answer(ui::Answer::Yes);
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been updated successfully");
    EXPECT_EQ(count("SELECT roomno FROM reseSub WHERE RegProof = '00000001-01'"), 0);
    EXPECT_EQ(cells(102, 4, 13, 15), ",,-");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo = '00000001-01'"), 2);
}

// A booking edited onto its own room and nights does not clash with itself;
// another booking of the room does.
TEST_F(Change, ABookingNeverClashesWithItself)
{
    addRoom(101);
    ASSERT_EQ(saveBooking(database(), clerk(), booking(101, QDate(2024, 4, 2), 3)).kind, BookingResult::Saved);
    Booking b = booking(101, QDate(2024, 4, 3), 3);
    EXPECT_EQ(updateRoom(database(), clerk(), "00000001", "00000001-01", b).kind, BookingResult::Saved);
    ASSERT_EQ(saveBooking(database(), clerk(), booking(101, QDate(2024, 4, 10), 2)).kind, BookingResult::Saved);
    b.arrival = QDate(2024, 4, 9);
    b.departure = QDate(2024, 4, 11);
    const BookingResult r = updateRoom(database(), clerk(), "00000001", "00000001-01", b);
    EXPECT_EQ(r.kind, BookingResult::Clash);
    EXPECT_EQ(variantDate(database().scalar("SELECT Arrival_Date FROM reseSub WHERE RegProof = '00000001-01'")),
              QDate(2024, 4, 3));
    // The picker takes the booking's own room for its own dates.
    frmhotel1& f = show("00000001-01");
    f.txtRoomNo_LostFocus();
    frmrlistRes& list = form<frmrlistRes>();
    ASSERT_EQ(list.List1->count(), 2);
    test::clickRow(list.List1, list.List1->item(1));
    list.cmdClose_Click();
    EXPECT_EQ(f.txtRoomNo->text(), "101");
}

// A room checked in is refused (its nights are the stay's); a cancelled room
// updated is active again with its nights and marks booked again, unless
// another booking has taken the room for them meanwhile.
TEST_F(Change, ACheckedInRoomIsRefusedAndACancelledOneIsBookedAgain)
{
    addRoom(101);
    addRoom(102);
    saveBooking(database(), clerk(), booking(101, QDate(2024, 4, 2), 3));
    reservations::addRoom(database(), clerk(), "00000001", booking(102, QDate(2024, 4, 2), 3));
    database().exec("UPDATE reseSub SET ar = 1 WHERE RegProof = '00000001-01'");
    ASSERT_EQ(cancelBooking(database(), clerk(), "00000001", "00000001-02", false, "Plans changed").kind,
              BookingResult::Saved);
    ASSERT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo = '00000001-02'"), 0);
    for (const char* key : {"00000001-01", "00000001-07"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(updateRoom(database(), clerk(), "00000001", key, booking(101, QDate(2024, 4, 5), 1)).kind,
                  BookingResult::NotValid);
    }
    frmhotel1& f = show("00000001-01");
    prompts.answer(ui::Answer::Yes);
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "This reservation is not valid...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Update a Bookong'"), 0);
    // No to the question: nothing changes, the focus goes to Close.
    prompts.answer(ui::Answer::No);
    f.cmdUpdate_Click();
    EXPECT_EQ(f.focusTarget(), f.cmdExit);

    // The cancelled room, shown from the room list and updated.
    show("00000001-02");
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.texts(), (QStringList{"Are You Sure You Want to Update..?", "Record has been updated successfully"}));
    EXPECT_EQ(text("SELECT fldCondition || CancelReason FROM reseSub WHERE RegProof = '00000001-02'"), "YPlans changed");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo = '00000001-02'"), 3);
    EXPECT_EQ(cells(102, 4, 2, 5), "R1,R1,R1,-");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Update a Bookong'"), 1);

    // Cancelled again, its room booked by another booking: the update is refused.
    ASSERT_EQ(cancelBooking(database(), clerk(), "00000001", "00000001-02", false, "").kind, BookingResult::Saved);
    ASSERT_EQ(saveBooking(database(), clerk(), booking(102, QDate(2024, 4, 3), 1)).kind, BookingResult::Saved);
    EXPECT_EQ(updateRoom(database(), clerk(), "00000001", "00000001-02", booking(102, QDate(2024, 4, 2), 3)).kind,
              BookingResult::Clash);
    EXPECT_EQ(text("SELECT fldCondition FROM reseSub WHERE RegProof = '00000001-02'"), "N");
}

TEST_F(Change, UpgradeMarksOnlyAStoredRoom)
{
    saveBooking(database(), clerk(), booking(0, QDate(2024, 4, 2), 3));
    frmhotel1& f = show("00000001-01");
    f.cmdUpgrade_Click();
    f.cmdUpgrade_Click();
    EXPECT_EQ(prompts.texts(), QStringList(2, "The room is upgrade successfully ...!!!"));
    EXPECT_EQ(count("SELECT Upgrade FROM reseSub WHERE RegProof = '00000001-01'"), 1);
    EXPECT_EQ(f.UpgradeFlag, 1);
    prompts.clear();
    f.UpgradeFlag = 0;
    frmhotel1::setTag(f.txtregno, "00000001-05");
    f.cmdUpgrade_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"This reservation is not valid...!!!"});
    EXPECT_EQ(f.UpgradeFlag, 0);
}

// A whole cancel never cancels a room checked in, frees only the nights of
// the rooms it cancels, and blanks only this booking's marks.
TEST_F(Change, AWholeCancelLeavesACheckedInRoomAndOtherBookingsMarks)
{
    addRoom(101);
    addRoom(103);
    saveBooking(database(), clerk(), booking(101, QDate(2024, 4, 2), 3));
    reservations::addRoom(database(), clerk(), "00000001", booking(0, QDate(2024, 4, 2), 3));
    reservations::addRoom(database(), clerk(), "00000001", booking(103, QDate(2024, 4, 2), 3));
    // Room -02 is checked in: its nights now belong to the stay's card.
    database().exec("UPDATE reseSub SET ar = 1 WHERE RegProof = '00000001-02'");
    database().exec("UPDATE tblRoomControlTARN SET CardNo = '202404020001' WHERE CardNo = '00000001-02'");
    // The chart editor wrote another booking's mark over one night of room 101.
    writeChartMarks(database(), "R9", 101, "DELUXE", QDate(2024, 4, 3), 1);

    const BookingResult r = cancelBooking(database(), clerk(), "00000001", "00000001-01", true, "");
    ASSERT_EQ(r.kind, BookingResult::Saved);
    EXPECT_EQ(text("SELECT fldCondition FROM reseSub WHERE RegProof = '00000001-01'"), "N");
    EXPECT_EQ(text("SELECT fldCondition FROM reseSub WHERE RegProof = '00000001-02'"), "Y");
    EXPECT_EQ(text("SELECT fldCondition FROM reseSub WHERE RegProof = '00000001-03'"), "N");
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE CancelReason = '' AND CancelUser = 'CLERK'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo LIKE '00000001-%'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo = '202404020001'"), 3);
    EXPECT_EQ(cells(101, 4, 2, 4), ",R9,");
    EXPECT_EQ(cells(103, 4, 2, 4), ",,");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Cancel a Bookong'"), 1);
}

// A whole cancel blanks every room's marks, across a month's end, in
// statements that do not grow with the booking's rooms.
TEST_F(Change, AWholeCancelSendsAConstantNumberOfStatements)
{
    int roomsMade = 0;
    const QDate arrival(2024, 4, 29);
    BookingResult made;
    const auto marked = [this](const QString& mark) {
        return count("SELECT COUNT(*) FROM tblRaseControl WHERE fld29 = ? OR fld30 = ? OR fld1 = ?", {mark, mark, mark});
    };
    test::expectSameStatementCount(
        database(),
        [&](int n) {
            for (; roomsMade < n; ++roomsMade)
                addRoom(301 + roomsMade);
            for (const char* table : {"reseSub", "tblRoomControlTARN", "tblRaseControl"})
                database().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
            made = saveBooking(database(), clerk(), booking(301, arrival, 3));
            ASSERT_EQ(made.kind, BookingResult::Saved);
            for (int i = 1; i < n; ++i)
                ASSERT_EQ(reservations::addRoom(database(), clerk(), made.regnoText, booking(301 + i, arrival, 3)).kind,
                          BookingResult::Saved);
            // Two nights in April and one in May on each room's two rows.
            ASSERT_EQ(marked(reservationMark(made.regno)), 2 * n);
        },
        [&] {
            ASSERT_EQ(cancelBooking(database(), clerk(), made.regnoText, made.keys.first(), true, "Gone").kind,
                      BookingResult::Saved);
            EXPECT_EQ(marked(reservationMark(made.regno)), 0);
            EXPECT_EQ(count("SELECT COUNT(*) FROM tblRaseControl WHERE fldMonth = 5 AND fld1 = ''"), roomsMade);
        });
}

TEST_F(Change, AnOpenAdvanceOnAnyRoomBlocksAWholeCancel)
{
    saveBooking(database(), clerk(), booking(0, QDate(2024, 4, 2), 3));
    reservations::addRoom(database(), clerk(), "00000001", booking(0, QDate(2024, 4, 2), 3));
    addAdvance(1, "00000001-02", 2500);
    frmhotel1& f = show("00000001-01");
    prompts.answer(ui::Answer::Yes);
    f.Cmddelete_Click();  // the shown room holds none: the question is asked
    prompts.answer(ui::Answer::Yes);
    f.cmdOK_Click();
    EXPECT_EQ(prompts.lastText(), "Sorry, this reservation has advance amount ...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE fldCondition = 'N'"), 0);
    // The shown room alone may go.
    prompts.answer(ui::Answer::No);
    f.cmdOK_Click();
    EXPECT_EQ(prompts.lastText(), "Booking has been canceled");
    EXPECT_EQ(text("SELECT fldCondition FROM reseSub WHERE RegProof = '00000001-01'"), "N");
    EXPECT_EQ(text("SELECT fldCondition FROM reseSub WHERE RegProof = '00000001-02'"), "Y");
    // After the refund the whole booking goes.
    database().exec("UPDATE r1 SET refund = 1");
    EXPECT_EQ(cancelBooking(database(), clerk(), "00000001", "00000001-02", true, "Gone").kind, BookingResult::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE fldCondition = 'N'"), 2);
}

TEST_F(Change, RefundsListTheOpenAdvancesAndMarkOneRow)
{
    saveBooking(database(), clerk(), booking(0, QDate(2024, 4, 2), 3));
    frmhotel1& f = show("00000001-01");
    prompts.clear();
    f.cmdRefund_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Sorry, this reservation has no advance amount ...!!!"});
    addAdvance(12, "00000001-01", 5000);
    addAdvance(13, "00000001-01", 2500);
    prompts.answer(ui::Answer::Yes);
    f.cmdRefund_Click();
    ASSERT_EQ(f.lstAdvance->count(), 2);
    EXPECT_EQ(f.lstAdvance->item(1)->text(), "000013  00000001-01  (Tk. 2500)");
    test::clickRow(f.lstAdvance, f.lstAdvance->item(1));
    EXPECT_EQ(f.lblRefId->text(), "000013");
    prompts.answer(ui::Answer::Yes);
    f.cmdOK2_Click();
    EXPECT_EQ(text("SELECT refund FROM r1 WHERE itemid = 12"), "0");
    EXPECT_EQ(text("SELECT refund FROM r1 WHERE itemid = 13"), "1");
    EXPECT_EQ(variantDate(database().scalar("SELECT refDate FROM r1 WHERE itemid = 13")), QDate(2024, 3, 30));
    EXPECT_TRUE(f.FrameRefundAdvance->isHidden());
    prompts.answer(ui::Answer::Yes);
    f.cmdRefund_Click();
    EXPECT_EQ(f.lstAdvance->count(), 1);
    // A second refund of the same row, from a list another workstation emptied.
    EXPECT_EQ(refundAdvance(database(), clerk(), "00000001", 13).kind, BookingResult::NoAdvance);
}

// The item id the list shows is checked against the booking named: an
// advance of another booking is not refunded through this one. The refund is
// booked under the clerk's context, not the program's values.
TEST_F(Change, AnAdvanceIsRefundedOnlyThroughItsOwnBookingAndUnderTheClerk)
{
    saveBooking(database(), clerk(), booking(0, QDate(2024, 4, 2), 3));
    saveBooking(database(), clerk(), booking(0, QDate(2024, 4, 5), 2));
    addAdvance(12, "00000001-01", 5000);
    addAdvance(13, "00000002-01", 2500);
    EXPECT_EQ(refundAdvance(database(), clerk(), "00000001", 13).kind, BookingResult::NoAdvance);
    EXPECT_EQ(text("SELECT refund FROM r1 WHERE itemid = 13"), "0");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Refund a payment'"), 0);

    // The night clerk's workstation shows the next day, which the database
    // holds too: a refund is dated the business date as it stands.
    setBusinessDate(QDate(2024, 3, 31));
    const ClerkContext night{QDate(2024, 3, 31), QStringLiteral("NIGHT"), 3, database().workstation()};
    ASSERT_EQ(refundAdvance(database(), night, "00000002", 13).kind, BookingResult::Saved);
    EXPECT_EQ(text("SELECT refund FROM r1 WHERE itemid = 13"), "1");
    EXPECT_EQ(text("SELECT refUserId FROM r1 WHERE itemid = 13"), "NIGHT");
    EXPECT_EQ(variantDate(database().scalar("SELECT refDate FROM r1 WHERE itemid = 13")), QDate(2024, 3, 31));
    EXPECT_EQ(text("SELECT refund FROM r1 WHERE itemid = 12"), "0");
    EXPECT_EQ(text("SELECT fldUser FROM tblAudit WHERE fldAction = 'Refund a payment'"), "NIGHT");
}

// 9.110's room test, as one table of cases against room 101.
TEST_F(Change, TheRoomTestCountsBookingsAndStaysOverTheNights)
{
    addRoom(101);
    addRoom(201, "SUITE", 200);
    saveBooking(database(), clerk(), booking(101, QDate(2024, 4, 5), 3));           // 5th to 8th
    addStay(101, QDate(2024, 3, 28), QDate(2024, 4, 2));                   // in house to the 2nd
    database().exec("INSERT INTO reseSub(Regno, RegProof, roomno, RoomType, fldCondition, ar, Arrival_Date, "
                    "Departure_Date) VALUES(9, '00000009-01', 101, 'SUITE', 'Y', 0, ?, ?)",
                    {QDate(2024, 4, 20), QDate(2024, 4, 22)});
    struct Case {
        const char* what;
        QDate from, to;
        QString own;
        bool clash;
    } cases[] = {
        {"the booking departs on the arrival", QDate(2024, 4, 8), QDate(2024, 4, 10), {}, false},
        {"the booking arrives on the departure", QDate(2024, 4, 3), QDate(2024, 4, 5), {}, false},
        {"overlapping the booking", QDate(2024, 4, 7), QDate(2024, 4, 9), {}, true},
        {"the booking itself", QDate(2024, 4, 5), QDate(2024, 4, 8), "00000001-01", false},
        {"the stay departs on the arrival", QDate(2024, 4, 2), QDate(2024, 4, 4), {}, false},
        {"over the stay's last night", QDate(2024, 4, 1), QDate(2024, 4, 3), {}, true},
        {"a booking under another room type", QDate(2024, 4, 20), QDate(2024, 4, 21), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(roomClashes(database(), 101, "DELUXE", c.from, c.to, c.own), c.clash);
    }

    // The picker: its details, and the question for a held room.
    frmhotel1& f = newBooking(0, QDate(2024, 4, 6), 2);
    f.txtRoomNo_LostFocus();
    frmrlistRes& list = form<frmrlistRes>();
    EXPECT_EQ(list.windowTitle(), "List of Vacent Room");
    ASSERT_EQ(list.List1->count(), 2);
    EXPECT_EQ(list.List1->item(1)->text(), "101    100    DELUXE");
    test::clickRow(list.List1, list.List1->item(1));
    EXPECT_EQ(list.TextDetails->toPlainText(),
              "From Reservation \n(05-Apr To 08-Apr) MR. JOHN SMITH\n(20-Apr To 22-Apr)   \n\n");
    addStay(101, QDate(2024, 4, 1), QDate(2024, 4, 9), "202404010001");
    list.List1_Click();
    EXPECT_TRUE(list.TextDetails->toPlainText().endsWith(
        "\n\nFrom Registration \n(01-Apr To 09-Apr) MR. IN HOUSE\n"));
    database().exec("DELETE FROM Master WHERE rcard = '202404010001'");
    prompts.clear();
    prompts.answer(ui::Answer::No);
    list.cmdClose_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"The Room 101 is booked for the date, do you want to show detail...???"});
    EXPECT_EQ(f.txtRoomNo->text(), "0");
    // "0" and Esc: no particular room.
    f.txtRoomNo_LostFocus();
    form<frmrlistRes>().cmdClose_Click();
    EXPECT_EQ(f.txtRoomNo->text(), "0");
    EXPECT_TRUE(f.txtNoOfRoom->isEnabled());
}

// The form's doors around a cancellation: the refusals of Refund Advance and
// its Ok, the frames' "X", Refresh's idle state, and Edit closed without a
// pick, which readies the form for an update all the same.
TEST_F(Change, RefreshEditAndTheFramesButtons)
{
    saveBooking(database(), clerk(), booking(0, QDate(2024, 4, 2), 3));
    frmhotel1& f = hotel::test::openForm<frmhotel1>();
    f.cmdcancle->click();
    prompts.clear();
    f.cmdRefund->click();
    EXPECT_EQ(prompts.texts(), QStringList{"Please, select a reservation ...!!!"});
    EXPECT_EQ(prompts.lastTitle(), "Warning");

    show("00000001-01");
    addAdvance(12, "00000001-01", 5000);
    prompts.clear();
    prompts.answer(ui::Answer::No);
    f.cmdRefund->click();
    EXPECT_EQ(prompts.texts(), QStringList{"Are you sure to refund ..?"});
    EXPECT_EQ(f.focusTarget(), f.cmdcancle);
    EXPECT_TRUE(f.FrameRefundAdvance->isHidden());
    prompts.answer(ui::Answer::Yes);
    f.cmdRefund->click();
    EXPECT_FALSE(f.FrameRefundAdvance->isHidden());
    f.lblRefId->clear();
    prompts.clear();
    f.cmdOK2->click();
    EXPECT_EQ(prompts.texts(), QStringList{"Please, select an advance ...!!!"});
    f.lstAdvance_Click();
    prompts.clear();
    prompts.answer(ui::Answer::No);
    f.cmdOK2->click();
    EXPECT_EQ(prompts.texts(), QStringList{"Are you sure to refund the advance payment ...???"});
    EXPECT_EQ(text("SELECT refund FROM r1 WHERE itemid = 12"), "0");
    f.cmdCancel2->click();
    EXPECT_TRUE(f.FrameRefundAdvance->isHidden());
    database().exec("UPDATE r1 SET refund = 1");
    prompts.clear();
    prompts.answer(ui::Answer::No);
    f.Cmddelete->click();
    EXPECT_EQ(prompts.texts(), QStringList{"Are You Sure to cancel reservation..?"});
    EXPECT_EQ(f.focusTarget(), f.cmdcancle);
    EXPECT_TRUE(f.FrameReseCancel->isHidden());
    prompts.answer(ui::Answer::Yes);
    f.Cmddelete->click();
    EXPECT_FALSE(f.FrameReseCancel->isHidden());
    f.cmdCancel->click();
    EXPECT_TRUE(f.FrameReseCancel->isHidden());
    EXPECT_EQ(text("SELECT fldCondition FROM reseSub WHERE RegProof = '00000001-01'"), "Y");

    f.cmdcancle->click();
    const struct {
        QPushButton* button;
        bool enabled, shown;
    } idle[] = {
        {f.cmdNew, true, true},    {f.cmdSave, false, true},   {f.cmdEdit, true, true},
        {f.cmdUpdate, false, false}, {f.Cmddelete, false, true}, {f.cmdSearch, true, true},
        {f.cmdMore, false, true},  {f.CmdAdvPayment, false, true},
    };
    for (const auto& b : idle) {
        SCOPED_TRACE(b.button->objectName().toStdString());
        EXPECT_EQ(b.button->isEnabled(), b.enabled);
        EXPECT_EQ(!b.button->isHidden(), b.shown);
    }
    EXPECT_TRUE(f.cmdSave2->isHidden());
    EXPECT_EQ(f.txtregno->text(), "");
    EXPECT_FALSE(f.txtLName->isEnabled());
    EXPECT_EQ(frmhotel1::tag(f.Label6), "03/30/2024");
    EXPECT_EQ(f.focusTarget(), f.cmdNew);

    // Edit, the lists closed without a pick.
    prompts.onDialog([](QDialog& d) {
        dynamic_cast<frmadvancelist&>(d).cmdClose_Click();
        return int(QDialog::Rejected);
    });
    f.cmdEdit->click();
    EXPECT_TRUE(f.txtLName->isEnabled());
    EXPECT_TRUE(f.cmdEdit->isHidden());
    EXPECT_FALSE(f.cmdUpdate->isHidden());
    EXPECT_FALSE(f.cmdSave2->isEnabled());
    EXPECT_TRUE(f.CmdAdvPayment->isEnabled());
}

// The second room of a booking of three updated from the form: its row
// takes the form's values (the rate to the even cent, the trimmed texts
// trimmed, a cancelled room active again), the other rooms' rows stay as
// they were. No to the question changes nothing and leaves the focus on
// Close.
TEST_F(Change, AnUpdateRewritesOnlyTheRoomOnTheForm)
{
    for (int room : {101, 102, 103})
        addRoom(room);
    const BookingResult saved = saveBooking(database(), clerk(), booking(101, QDate(2024, 4, 13), 2));
    ASSERT_EQ(saved.kind, BookingResult::Saved);
    for (int room : {102, 103})
        ASSERT_EQ(reservations::addRoom(database(), clerk(), "00000001", booking(room, QDate(2024, 4, 13), 2)).kind,
                  BookingResult::Saved);
    seed("UPDATE reseSub SET fldCondition = 'N' WHERE RegProof = '00000001-02'");
    const QString others = "SELECT RegProof, Last_name, rate, remark, fldCondition, No_Ngihts FROM reseSub "
                           "WHERE RegProof <> '00000001-02' ORDER BY RegProof";
    const QStringList before = hotel::test::storedRows(database(), others);
    frmhotel1& f = show("00000001-02");
    f.txtLName->setText("JONES");
    f.txtRate->setText("1000.125");
    f.txtRemarks->setText("  LATE ARRIVAL  ");
    f.txtNo_Night->setText("3");
    f.txtNo_Night_LostFocus();
    prompts.clear();
    prompts.answer(ui::Answer::No);
    f.cmdUpdate_Click();
    EXPECT_EQ(f.focusTarget(), f.cmdExit);
    EXPECT_EQ(text("SELECT Last_name FROM reseSub WHERE RegProof = '00000001-02'"), "SMITH");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Update a Bookong'"), 0);

    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.texts(), (QStringList{"Are You Sure You Want to Update..?", "Record has been updated successfully"}));
    EXPECT_EQ(hotel::test::storedRows(database(),
                                      "SELECT Last_name, rate, remark, fldCondition, No_Ngihts, Departure_Date, roomno "
                                      "FROM reseSub WHERE RegProof = '00000001-02'"),
              QStringList{"last_name=JONES | rate=1000.12 | remark=LATE ARRIVAL | fldcondition=Y | no_ngihts=3 | "
                          "departure_date=" + variantText(QVariant(QDate(2024, 4, 16))) + " | roomno=102"});
    EXPECT_EQ(hotel::test::storedRows(database(), others), before);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo = '00000001-02'"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo = '00000001-01'"), 2);
    EXPECT_EQ(cells(102, 4, 13, 16), "R1,R1,R1,-");
    EXPECT_EQ(cells(101, 4, 13, 15), "R1,R1,-");
    EXPECT_EQ(f.focusTarget(), f.cmdNew);
}

// An advance receipt names the guest as the booking form shows him at the
// save (a name typed over and not yet updated included) while the form shows
// the booking the advance window was opened for; once the form has moved on
// to another booking it names the booking's guest as stored, never the guest
// the form shows now beside this booking's key.
TEST_F(Change, AnAdvanceReceiptNamesTheGuestOfItsOwnBooking)
{
    for (int room : {101, 102})
        addRoom(room);
    ASSERT_EQ(saveBooking(database(), clerk(), booking(101, QDate(2024, 4, 13), 2)).kind, BookingResult::Saved);
    reservations::Booking other = booking(102, QDate(2024, 4, 13), 2);
    other.title = "MRS.";
    other.firstName = "JANE";
    other.lastName = "DOE";
    ASSERT_EQ(saveBooking(database(), clerk(), other).kind, BookingResult::Saved);

    frmhotel1& f = show("00000001-01");
    f.CmdAdvPayment_Click();
    frmadvpayment& adv = form<frmadvpayment>();
    ASSERT_EQ(adv.Label3->text(), "00000001");
    const auto takeCash = [&](int amount) {
        adv.txtAmount->setText(QString::number(amount));
        adv.txtAmount_KeyDown();
        adv.optcash->setChecked(true);
        adv.optcash_Click();
        ASSERT_TRUE(adv.cmdSave->isEnabled());
        prompts.clear();
        adv.cmdSave_Click();
        ASSERT_EQ(prompts.texts(), QStringList{"Record has been saved successfully"});
    };

    const struct {
        const char* step;
        const char* shown;     // the booking the form shows at the save
        const char* typedLast; // typed over the last name, not updated; null: as shown
        int amount;
        const char* receipt;   // fldGuestName | Roomno | Rcard
    } steps[] = {
        {"the form moved on", "00000002-01", nullptr, 300, "MR.  JOHN  SMITH | 101 | 00000001-01"},
        {"the form back on the booking", "00000001-01", "JONES", 400, "MR.  JOHN  JONES | 101 | 00000001-01"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        show(QString::fromLatin1(s.shown));
        if (s.typedLast)
            f.txtLName->setText(QString::fromLatin1(s.typedLast));
        takeCash(s.amount);
        EXPECT_EQ(text("SELECT fldGuestName || ' | ' || Roomno || ' | ' || Rcard FROM tblMoneyReceipt WHERE Taka = ?",
                       {Money::fromTaka(s.amount).toSql()}),
                  QString::fromLatin1(s.receipt));
    }
    EXPECT_EQ(text("SELECT Last_name FROM reseSub WHERE RegProof = '00000001-01'"), "SMITH");
}

// A booking just saved leaves the form's Update off; the advance window
// opened on it and closed by its access letter gives Update back.
TEST_F(Change, ClosingTheAdvanceWindowEnablesTheBookingFormsUpdate)
{
    addRoom(101);
    hotel::test::openForm<frmhotel1>();
    frmhotel1& f = newBooking(101, QDate(2024, 4, 13), 2);
    prompts.answer(ui::Answer::No);  // no further rooms
    f.cmdSave_Click();
    ASSERT_FALSE(f.cmdUpdate->isEnabled());
    ASSERT_TRUE(f.CmdAdvPayment->isEnabled());
    prompts.clear();
    // The saved booking's letter comes up in its preview; the clerk closes it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("hotel::report::frmReportPreview"))
            w->close();

    QTest::mouseClick(f.CmdAdvPayment, Qt::LeftButton);
    auto* adv = static_cast<frmadvpayment*>(forms::findInstance(typeid(frmadvpayment)));
    ASSERT_NE(adv, nullptr);
    ASSERT_TRUE(adv->isVisible());
    EXPECT_FALSE(f.cmdUpdate->isEnabled());
    hotel::test::pressAccessLetter(*adv, Qt::Key_C);  // "&Close"
    EXPECT_EQ(forms::findInstance(typeid(frmadvpayment)), nullptr);
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// The room type of a shown room changed in its list and the room updated:
// every night of the key is rewritten whole with the new type, one row per
// night of the form's dates, the count 1 and the key as owner; another
// room's nights of the booking are not touched.
TEST_F(Change, ATypeChangedAndUpdatedRewritesEveryNightWithTheNewType)
{
    Booking b = booking(0, QDate(2024, 4, 13), 3);
    b.rooms = "2";
    ASSERT_EQ(saveBooking(database(), clerk(), b).kind, BookingResult::Saved);
    frmhotel1& f = show("00000001-02");
    ASSERT_EQ(f.cboRType->currentText(), "DELUXE");
    f.cboRType->setCurrentIndex(f.cboRType->findText("SUITE"));
    f.cboRType_LostFocus();
    prompts.answer(ui::Answer::Yes);
    f.cmdUpdate_Click();
    ASSERT_EQ(prompts.lastText(), "Record has been updated successfully") << prompts.texts().join('|').toStdString();
    const char* sql = "SELECT roomtype, date, roomno, CardNo FROM tblRoomControlTARN WHERE CardNo = ? ORDER BY date";
    EXPECT_EQ(test::storedRows(database(), sql, {"00000001-02"}),
              (QStringList{"roomtype=SUITE | date=04/13/2024 | roomno=1 | cardno=00000001-02",
                           "roomtype=SUITE | date=04/14/2024 | roomno=1 | cardno=00000001-02",
                           "roomtype=SUITE | date=04/15/2024 | roomno=1 | cardno=00000001-02"}));
    EXPECT_EQ(test::storedRows(database(), sql, {"00000001-01"}),
              (QStringList{"roomtype=DELUXE | date=04/13/2024 | roomno=1 | cardno=00000001-01",
                           "roomtype=DELUXE | date=04/14/2024 | roomno=1 | cardno=00000001-01",
                           "roomtype=DELUXE | date=04/15/2024 | roomno=1 | cardno=00000001-01"}));
}

// A stored room brought onto the form by its reservation number and changed
// by the keys, then updated by a click and Enter at the question: the row
// changes in the columns typed over and no other, the texts the update
// writes as typed kept with their blanks, the others trimmed.
TEST_F(Change, AnUpdateByTheKeysWritesTheBoxesAsTyped)
{
    addRoom(101);
    database().exec("INSERT INTO re_list(CA_NO, Local) VALUES('1', 'AGENT ONE'), ('2', 'WALK IN')");
    Booking b = booking(101, QDate(2024, 4, 13), 5);
    b.businessSource = "WALK IN";
    ASSERT_EQ(saveBooking(database(), clerk(), b).kind, BookingResult::Saved);
    const QString whole = "SELECT * FROM reseSub WHERE RegProof = '00000001-01'";
    const QString before = test::storedRows(database(), whole).join(QString());
    frmhotel1& f = test::openForm<frmhotel1>();
    QTest::mouseClick(f.txtReservation, Qt::LeftButton);
    QTest::keyClicks(f.txtReservation, "1");
    QTest::keyClick(f.txtReservation, Qt::Key_Return);
    test::settle();
    ASSERT_TRUE(f.cmdUpdate->isVisible() && f.cmdUpdate->isEnabled());
    const auto retype = [&](QWidget* box, const char* typed) {
        QTest::mouseClick(box, Qt::LeftButton);
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->selectAll();
        else if (auto* list = qobject_cast<QComboBox*>(box))
            list->lineEdit()->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(typed));
        QTest::keyClick(box, Qt::Key_Tab);
        test::settle();
    };
    retype(f.txtLName, "jones ");
    retype(f.txtFName, " ann");
    retype(f.txtPassport, " p9 ");
    retype(f.txtRemarks, "  late  ");
    retype(f.txtRate, "90.5");
    retype(f.txtChild, "2");
    retype(f.txtInfant, "1");
    retype(f.txtInclusion, " BB ");
    retype(f.txtChargeCode, "CC1 ");
    retype(f.txtNo_Night, "3");
    ASSERT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
    QTest::mouseClick(f.cmdUpdate, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(prompts.texts(), (QStringList{"Are You Sure You Want to Update..?", "Record has been updated successfully"}));
    // The rent 90.5 against the rack rate 100: a discount of 9.5, 9.5 %;
    // three nights from 13 April leave on the 16th.
    EXPECT_EQ(test::changedColumns(before, test::storedRows(database(), whole).join(QString())),
              (QStringList{"last_name=SMITH -> JONES ", "first_name=JOHN ->  ANN", "passportno=P123 ->  P9 ",
                           "room=15 -> 9.5", "no_ngihts=5 -> 3", "regnosecond=15 -> 9.5", "rate=85 -> 90.5",
                           "departure_date=" + variantText(QVariant(QDate(2024, 4, 18))) + " -> "
                               + variantText(QVariant(QDate(2024, 4, 16))),
                           "remark=N/A -> late", "chargecode=N/A -> CC1 ", "child=0 -> 2", "infant=0 -> 1",
                           "inclusions=N/A -> BB"}));
    EXPECT_EQ(f.focusTarget(), f.cmdNew);
}

// The second room of a booking cancelled by the clerk's keys and clicks: the
// reason is stored without the blanks typed at its ends, its apostrophe kept,
// under the clerk and the business date; the booking's other room and its
// nights stay as they were.
TEST_F(Change, ARoomCancelledByTheKeysStoresItsReasonTrimmed)
{
    for (int room : {101, 102})
        addRoom(room);
    ASSERT_EQ(saveBooking(database(), clerk(), booking(101, QDate(2024, 4, 13), 2)).kind, BookingResult::Saved);
    ASSERT_EQ(reservations::addRoom(database(), clerk(), "00000001", booking(102, QDate(2024, 4, 13), 2)).kind,
              BookingResult::Saved);
    frmhotel1& f = test::openForm<frmhotel1>();
    QTest::mouseClick(f.txtReservation, Qt::LeftButton);
    QTest::keyClicks(f.txtReservation, "1");
    QTest::keyClick(f.txtReservation, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(f.ListRese->count(), 2);
    test::clickRow(f.ListRese, f.ListRese->item(1));
    test::settle();
    ASSERT_EQ(frmhotel1::tag(f.txtregno), "00000001-02");
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(f.Cmddelete, Qt::LeftButton);
    test::settle();
    ASSERT_TRUE(f.FrameReseCancel->isVisible());
    QTest::keyClicks(f.txtReseCancel, "  guest's flight changed  ");
    prompts.answer(ui::Answer::No);  // the shown room only
    QTest::mouseClick(f.cmdOK, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(prompts.texts(), (QStringList{"Are You Sure to cancel reservation..?",
                                            "Yes to group reservation cancel, No to single reservation cancel ...!!!",
                                            "Booking has been canceled"}));
    EXPECT_EQ(test::storedRows(database(), "SELECT RegProof, fldCondition, CancelUser, CancelReason, CanDate FROM reseSub "
                                           "ORDER BY RegProof"),
              (QStringList{"regproof=00000001-01 | fldcondition=Y | canceluser=NULL | cancelreason=NULL | candate=NULL",
                           "regproof=00000001-02 | fldcondition=N | canceluser=CLERK | cancelreason=guest's flight changed"
                           " | candate=" + variantText(QVariant(QDate(2024, 3, 30)))}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo = '00000001-01'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo = '00000001-02'"), 0);
}
