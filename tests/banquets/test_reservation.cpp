// The function reservation: numbering, the first save, the update, the
// booking cancel and the refund of advances.

#include "banquetfixture.h"

using namespace hotel;
using namespace hotel::banquets;

// The end date is the function date plus the number of days: 10 January 2026 plus 3 gives the
// 13th. A booking saved with 0 days, as in the update test, ends on the 10th itself.
TEST_F(BanquetTest, TheMarriageOfTheStoryIsBookedUnderNumberOneAndEndsThreeDaysLater)
{
    const qint64 no = book(marriage());
    EXPECT_EQ(no, 1);
    const RecordSet rs = *reservation(database(), no);
    EXPECT_EQ(variantDate(rs.value("enddate")), QDate(2026, 1, 13));
    EXPECT_EQ(variantDate(rs.value("enddate")).toString("dd-MMM-yyyy"), "13-Jan-2026");
    // bCancel reads the other way round from its name: "Y" is a live booking, and a cancel turns
    // it to "N".
    EXPECT_EQ(rs.text("bCancel"), "Y");
    EXPECT_EQ(variantNumber(rs.value("ar")), 0);
    EXPECT_EQ(rs.text("bUser"), "CLERK");
    EXPECT_EQ(rs.text("userid"), "CLERK");
    EXPECT_EQ(rs.text("cUser"), "");
    EXPECT_EQ(variantNumber(rs.value("shiftcount")), 0);
    EXPECT_EQ(rs.text("shift"), "MORNING,LUNCH,DINNER,EVENING");
    // The same details saved again make a second booking under the next number; nothing is merged
    // or refused as a duplicate.
    EXPECT_EQ(book(marriage()), 2);
}

TEST_F(BanquetTest, NoHallChosenStoresTheFirstHallsCodeInCapitals)
{
    Reservation r = marriage();
    // A null hall code is replaced by "BAN"; a given one, as "CON" below, is stored as it is.
    r.hallCode = QString();
    const qint64 no = book(r);
    EXPECT_EQ(reservation(database(), no)->text("BanCon"), "BAN");
    r.hallCode = "CON";
    EXPECT_EQ(reservation(database(), book(r))->text("BanCon"), "CON");
}

TEST_F(BanquetTest, NumbersThatAreNoNumbersAreRefusedBeforeAnythingIsWritten)
{
    // Each case spoils one field, and the result must name that field. "-1" parses as a number but
    // is refused for its sign, while the update test shows that "0" days is accepted.
    const struct {
        const char* min;
        const char* days;
        const char* field;
    } cases[] = {{"abc", "3", "Min. Person"}, {"100", "-1", "No Of Day"}, {"100", "x", "No Of Day"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        Reservation r = marriage();
        r.minPersons = c.min;
        r.days = c.days;
        const ReservationResult res = saveReservation(database(), r, ctx);
        EXPECT_EQ(res.kind, ReservationResult::BadNumber);
        EXPECT_EQ(res.field, c.field);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunmaster"), 0);
}

TEST_F(BanquetTest, UpdateKeepsTheBookingsOriginAndRefusesARegisteredBooking)
{
    const qint64 no = book(marriage());
    Reservation r = marriage();
    r.bookedBy = "MR. KARIM";
    r.days = "0";
    // The update runs under a copy of the context with another user, so the checks can tell the
    // booking clerk, CLERK, from the updating clerk, SUPER, who goes into cUser.
    ClerkContext other = ctx;
    other.userId = "SUPER";
    EXPECT_EQ(updateReservation(database(), no, r, other).kind, ReservationResult::Updated);
    const RecordSet rs = *reservation(database(), no);
    EXPECT_EQ(rs.text("bookby"), "MR. KARIM");
    EXPECT_EQ(variantDate(rs.value("enddate")), QDate(2026, 1, 10));
    EXPECT_EQ(rs.text("cUser"), "SUPER");
    EXPECT_EQ(rs.text("bUser"), "CLERK");
    EXPECT_EQ(rs.text("userid"), "CLERK");
    EXPECT_EQ(variantDate(rs.value("bookingdate")), QDate(2026, 1, 5));

    // ar = 1 marks a registered booking. Setting it directly takes the booking out of reach of
    // both the update and the edit lookup without running a registration.
    database().exec("UPDATE tblfunmaster SET ar = 1 WHERE bookingno = ?", {no});
    EXPECT_EQ(updateReservation(database(), no, marriage(), ctx).kind, ReservationResult::NotFound);
    EXPECT_FALSE(reservationForEdit(database(), no));
}

TEST_F(BanquetTest, ACancelledUnregisteredBookingIsStillFoundForEditing)
{
    const qint64 no = book(marriage());
    EXPECT_EQ(cancelReservation(database(), no, ctx).kind, ReservationResult::Cancelled);
    // The edit lookup turns on ar and not on bCancel, so a cancel alone does not hide the booking
    // there, though the open list no longer holds it.
    EXPECT_TRUE(reservationForEdit(database(), no));
    EXPECT_TRUE(openBookings(database(), ctx.businessDate).isEmpty());
}

TEST_F(BanquetTest, CancelClosesTheItemsAndIsRefusedWhileAnAdvanceIsNotRefunded)
{
    const qint64 no = book(marriage());
    ASSERT_EQ(saveItem(database(), reservationItems(),
                       item(no, "DINNER", "FOOD", "DINNER BUFFET", "1200", "100"), ctx)
                  .kind,
              ItemResult::Added);
    ASSERT_EQ(saveBanquetAdvance(database(), reservationAdvance(), advance(no, "5000", BanquetPayMode::Cash), ctx).kind,
              BanquetAdvanceResult::Saved);
    // The refusal must leave the flag untouched. The refund has to come first; only then does the
    // same cancel go through.
    EXPECT_EQ(cancelReservation(database(), no, ctx).kind, ReservationResult::HasAdvance);
    EXPECT_EQ(reservation(database(), no)->text("bCancel"), "Y");

    EXPECT_EQ(refundAdvances(database(), no, ctx).kind, ReservationResult::Refunded);
    EXPECT_EQ(cancelReservation(database(), no, ctx).kind, ReservationResult::Cancelled);
    EXPECT_EQ(reservation(database(), no)->text("bCancel"), "N");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfundetail WHERE bookingno = ? AND close = 1", {no}), 1);
    // The refund wrote no receipt, folio line or ledger row of its own.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
}

TEST_F(BanquetTest, RefundWithoutAdvanceSaysSoAndAnEarlierRefundKeepsItsDateAndUser)
{
    const qint64 no = book(marriage());
    EXPECT_EQ(refundAdvances(database(), no, ctx).kind, ReservationResult::NoAdvance);
    // The first advance is refunded on the 5th before the second is taken, so the later refund
    // meets one refunded row and one open row and must stamp the open one alone.
    saveBanquetAdvance(database(), reservationAdvance(), advance(no, "100", BanquetPayMode::Cash), ctx);
    refundAdvances(database(), no, ctx);
    saveBanquetAdvance(database(), reservationAdvance(), advance(no, "200", BanquetPayMode::Cash), ctx);
    day(QDate(2026, 1, 6));
    ctx.userId = "SUPER";
    EXPECT_EQ(refundAdvances(database(), no, ctx).kind, ReservationResult::Refunded);
    const RecordSet rs = database().query("SELECT refDate, refUserId FROM tblfunadvance ORDER BY advid");
    EXPECT_EQ(variantDate(rs.value(0)), QDate(2026, 1, 5));
    EXPECT_EQ(rs.text(1), "CLERK");
    RecordSet second = rs;
    second.moveNext();
    EXPECT_EQ(variantDate(second.value(0)), QDate(2026, 1, 6));
    EXPECT_EQ(second.text(1), "SUPER");
}

TEST_F(BanquetTest, AFunctionsAdvanceUnderTheSameNumberIsNotTheReservations)
{
    // Reservation 7 and function 7: the function's advance neither blocks the
    // booking's cancel nor is refunded with the booking's.
    database().exec("INSERT INTO tblfunadvance(advid, date, bookingno, amount, paytype, chargeto, userid, time, "
                    "close, transfer, scode, refund, refDate, refUserId, fldOrigin) "
                    "VALUES(1, ?, 1, 500, 'Cash', 'Cash', 'CLERK', '10:00', 0, 0, 'FA001', 0, ?, '', 'FUNCTION')",
                    {ctx.businessDate, QDate(1990, 1, 1)});
    // The first booking gets number 1, the same bookingno as the function's advance inserted
    // above, and fldOrigin is what keeps the two apart. The assert guards that clash, without
    // which the checks below would prove nothing.
    const qint64 no = book(marriage());
    ASSERT_EQ(no, 1);
    EXPECT_EQ(refundAdvances(database(), no, ctx).kind, ReservationResult::NoAdvance);
    EXPECT_EQ(cancelReservation(database(), no, ctx).kind, ReservationResult::Cancelled);
    // The query hands back the refund flag itself, not a number of rows: 0 means the function's
    // advance is still not refunded.
    EXPECT_EQ(count("SELECT refund FROM tblfunadvance WHERE advid = 1"), 0);
}
