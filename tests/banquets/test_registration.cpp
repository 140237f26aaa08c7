// The registration of a function and the carry-over of its reservation.

#include "banquetfixture.h"

#include "support/storedrows.h"

#include <atomic>
#include <thread>
#include <vector>

using namespace hotel;
using namespace hotel::banquets;

// Takes a reservation with its items and advances, moves the business day to the function's date,
// and checks what registerFunction and updateRegistration write. A registration adds one row to
// tblfun_mst_mst, copies items and advances into tblfun_dtl_dtl, and marks the sources: items
// closed, advances closed and transferred, the reservation's ar set to 1. Those marks keep a
// second registration or Update from carrying the same rows again. The tests cover the plain path,
// the refusals, a failure midway, two workstations at once, and the separation of reservation and
// function advances, which share one table.
class RegistrationTest : public BanquetTest {
protected:
    // The story's booking: hall rent and dinner for 100, 5000 cash and
    // 1000 by card on HA0131; then the day of the function.
    qint64 bookTheMarriage()
    {
        const qint64 no = book(marriage());
        // The checks in this helper are EXPECT because gtest's ASSERT macros return without a
        // value and do not compile in a function that returns a number.
        EXPECT_EQ(saveItem(database(), reservationItems(),
                           item(no, "HALL RENT", "BANQUET HALL", "HALL RENT BANQUET", "500", "100"), ctx)
                      .kind,
                  ItemResult::Added);
        EXPECT_EQ(saveItem(database(), reservationItems(),
                           item(no, "DINNER", "FOOD", "DINNER BUFFET", "1200", "100"), ctx)
                      .kind,
                  ItemResult::Added);
        EXPECT_EQ(saveBanquetAdvance(database(), reservationAdvance(), advance(no, "5000", BanquetPayMode::Cash), ctx)
                      .kind,
                  BanquetAdvanceResult::Saved);
        EXPECT_EQ(saveBanquetAdvance(database(), reservationAdvance(),
                                     advance(no, "1000", BanquetPayMode::Card, "AMEX CREDIT CARD (CBL)"), ctx)
                      .kind,
                  BanquetAdvanceResult::Saved);
        // The day moves only after the advances are saved, so they keep 5 January as their date
        // while the registration falls on the 10th. The tests rely on that difference.
        day(QDate(2026, 1, 10));
        return no;
    }
    // Reads a function's carried rows in itemid order. The tests address the columns by position,
    // such as 4 for totalamount, 5 for credit and 14 for date, so a new column belongs at the end
    // of the list.
    RecordSet carried(qint64 functionNo)
    {
        return database().query("SELECT itemid, itemtype, itemcode, itemname, totalamount, credit, paid, Amount, "
                                "DisAmt, menutime, dtime, servicetime, credittype, refbillno, date, BanCon, userid, "
                                "bookingno FROM tblfun_dtl_dtl WHERE functionno = ? ORDER BY itemid",
                                {functionNo});
    }
};

TEST_F(RegistrationTest, TheMarriageIsRegisteredFromTodaysListWithTwoItemAndTwoPaymentRows)
{
    const qint64 no = bookTheMarriage();
    const QStringList today = todaysBookings(database(), ctx.businessDate);
    ASSERT_EQ(today.size(), 1);
    EXPECT_EQ(today.first(), "1  MR. RAHMAN  N/A");
    // Before registration the booking is both on today's list and open to be registered; the end
    // of the test checks that it has left the list.
    ASSERT_TRUE(bookingToRegister(database(), no));

    const RegistrationResult r = registerFunction(database(), registrationOf(no), ctx);
    ASSERT_EQ(r.kind, RegistrationResult::Saved);
    EXPECT_EQ(r.functionNo, 1);
    EXPECT_EQ(r.itemRows, 2);
    EXPECT_EQ(r.paymentRows, 2);
    // The three sources are marked along with the copy: the reservation by ar, its items by close,
    // its advances by close and transfer together.
    EXPECT_EQ(variantNumber(reservation(database(), no)->value("ar")), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfundetail WHERE close = 0"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunadvance WHERE close = 1 AND transfer = 1"), 2);

    RecordSet rs = carried(r.functionNo);
    ASSERT_EQ(rs.rowCount(), 4);
    // Items first, then payments, numbered one above the other.
    EXPECT_EQ(variantNumber(rs.value(0)), 1);
    EXPECT_EQ(rs.text(1), "BANQUET HALL");
    // An item's Amount starts out equal to its total, and its paid flag is 0; payment rows have
    // paid 1.
    EXPECT_EQ(rs.money(7), rs.money(4));
    EXPECT_EQ(variantNumber(rs.value(6)), 0);
    EXPECT_EQ(variantDate(rs.value(14)), QDate(2026, 1, 10));
    // Two steps, past the second item, to the first payment in row 3.
    rs.moveNext();
    rs.moveNext();
    EXPECT_EQ(variantNumber(rs.value(0)), 3);
    EXPECT_EQ(rs.text(1), "PAYMENT");
    EXPECT_EQ(rs.text(3), "RESERVATION ADVANCE");
    // A payment's money stands in credit and its total stays zero, so summing totalamount over the
    // function gives the items alone.
    EXPECT_EQ(rs.money(4), Money());
    EXPECT_EQ(rs.money(5), Money::fromTaka(5000));
    EXPECT_EQ(variantNumber(rs.value(6)), 1);
    EXPECT_EQ(rs.text(9), "01/01/1900");
    EXPECT_EQ(rs.text(10), "N");
    EXPECT_EQ(rs.text(11), "0");
    EXPECT_EQ(rs.text(12), "Cash");
    // The payment keeps the reservation's number as its bill reference, which leads back to the
    // booking it was paid on.
    EXPECT_EQ(variantNumber(rs.value(13)), no);
    EXPECT_EQ(variantDate(rs.value(14)), QDate(2026, 1, 5));  // the advance's own date
    EXPECT_EQ(rs.text(15), "");
    rs.moveNext();
    EXPECT_EQ(variantNumber(rs.value(0)), 4);
    EXPECT_EQ(rs.text(12), "Credit Card");
    EXPECT_TRUE(todaysBookings(database(), ctx.businessDate).isEmpty());
    // The payment rows name no hall: the empty text, never NULL (which the
    // reads above would show as empty too); the items keep their own hall.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl WHERE itemtype = 'PAYMENT' AND BanCon = ''"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl WHERE BanCon IS NULL"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl WHERE itemtype <> 'PAYMENT' AND BanCon = 'BAN'"), 2);
}

// Booking number 0 means no reservation: there is nothing to carry, and no booking to check or
// mark.
TEST_F(RegistrationTest, AFunctionWithoutReservationWritesItsRowAlone)
{
    const RegistrationResult r = registerFunction(database(), registrationOf(0), ctx);
    ASSERT_EQ(r.kind, RegistrationResult::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_mst_mst"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl"), 0);
    // The result is dereferenced unchecked, which is sound only because the ASSERT above ends the
    // test when nothing was saved.
    const RecordSet rs = *openRegistration(database(), r.functionNo);
    EXPECT_EQ(variantDate(rs.value("functionenddate")), QDate(2026, 1, 13));
    EXPECT_EQ(variantNumber(rs.value("bookingno")), 0);
}

// Each refusal has its own result kind, and it must come before the first write, so the counts at
// the end cover all four attempts together.
TEST_F(RegistrationTest, TheChecksComeFirstAndWriteNothing)
{
    const qint64 no = bookTheMarriage();
    // One field is wrong in each case: days below zero, persons that are not a number, and a
    // number of persons that is zero. The last two must be told apart.
    const struct {
        const char* days;
        const char* persons;
        RegistrationResult::Kind kind;
    } cases[] = {{"-1", "100", RegistrationResult::NegativeDays},
                 {"3", "many", RegistrationResult::BadPersons},
                 {"3", "0", RegistrationResult::NoPerson}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.persons);
        Registration r = registrationOf(no);
        r.days = c.days;
        r.persons = c.persons;
        EXPECT_EQ(registerFunction(database(), r, ctx).kind, c.kind);
    }
    // With bCancel set to 'N' in tblfunmaster, an otherwise valid registration of the booking is
    // answered with BookingTaken.
    database().exec("UPDATE tblfunmaster SET bCancel = 'N'");
    EXPECT_EQ(registerFunction(database(), registrationOf(no), ctx).kind, RegistrationResult::BookingTaken);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_mst_mst"), 0);
    // A refusal also leaves ar at 0, so the booking is not marked as registered.
    EXPECT_EQ(variantNumber(reservation(database(), no)->value("ar")), 0);
}

// Registration spans several tables, so it has to succeed or vanish as a whole. A booking marked
// without its function, or a function without its rows, could not be registered again properly.
TEST_F(RegistrationTest, AFailureMidRegistrationLeavesTheBookingOpenAndNothingCarried)
{
    const qint64 no = bookTheMarriage();
    // The hook is called inside registerFunction, and its insert into a table that does not exist
    // makes the registration throw partway.
    afterRegistrationRowHook() = [this] { database().exec("INSERT INTO tblfun_nothing VALUES (1)"); };
    EXPECT_ANY_THROW(registerFunction(database(), registrationOf(no), ctx));
    // The hook outlives the test and its lambda holds this fixture's pointer, so it must be
    // cleared before the fixture goes. EXPECT_ANY_THROW lets the test run on to this line even
    // when nothing was thrown.
    afterRegistrationRowHook() = nullptr;
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_mst_mst"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl"), 0);
    EXPECT_EQ(variantNumber(reservation(database(), no)->value("ar")), 0);
    // Both items and both advances are still open, so a later attempt would find all of them to
    // carry.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfundetail WHERE close = 0"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunadvance WHERE close = 0"), 2);
}

TEST_F(RegistrationTest, ARefundedAdvanceIsNotCarried)
{
    const qint64 no = book(marriage());
    saveBanquetAdvance(database(), reservationAdvance(), advance(no, "700", BanquetPayMode::Cash), ctx);
    refundAdvances(database(), no, ctx);
    // refundAdvances takes the booking and not a single advance, so the 300 is saved after it in
    // order to stay unrefunded.
    saveBanquetAdvance(database(), reservationAdvance(), advance(no, "300", BanquetPayMode::Cash), ctx);
    day(QDate(2026, 1, 10));
    const RegistrationResult r = registerFunction(database(), registrationOf(no), ctx);
    EXPECT_EQ(r.paymentRows, 1);
    EXPECT_EQ(money("SELECT SUM(credit) FROM tblfun_dtl_dtl"), Money::fromTaka(300));
    // The query selects the flag itself, so count returns the value of close here and not a number
    // of rows. The refunded 700 is passed over and not closed.
    EXPECT_EQ(count("SELECT close FROM tblfunadvance WHERE refund = 1"), 0);
}

TEST_F(RegistrationTest, UpdateCarriesTheRegistrationsOwnAdvancesOnceAndNotTheReservations)
{
    // Reservation 1 and function 1 share a number; their advances stay apart.
    const qint64 booking = book(marriage());
    saveBanquetAdvance(database(), reservationAdvance(), advance(booking, "400", BanquetPayMode::Cash), ctx);
    day(QDate(2026, 1, 10));
    const qint64 function = registerFunction(database(), registrationOf(0), ctx).functionNo;
    // The whole test depends on the two numbers being equal. If they differed, it would pass even
    // if the origin of an advance were ignored.
    ASSERT_EQ(function, booking);
    ASSERT_EQ(saveBanquetAdvance(database(), registrationAdvance(), advance(function, "900", BanquetPayMode::Cash), ctx)
                  .kind,
              BanquetAdvanceResult::Saved);
    Registration r = registrationOf(0);
    // The hall is changed in the same Update that carries the advance, and the payment row must
    // bear the new hall. Rows carried from a reservation's advances name none.
    r.hallCode = "CON";
    RegistrationResult u = updateRegistration(database(), function, r, ctx);
    EXPECT_EQ(u.kind, RegistrationResult::Updated);
    EXPECT_EQ(u.paymentRows, 1);
    // 900 is the function's own advance; 1300 would mean that the reservation's 400 had come
    // along.
    EXPECT_EQ(money("SELECT SUM(credit) FROM tblfun_dtl_dtl"), Money::fromTaka(900));
    EXPECT_EQ(database().scalar("SELECT BanCon FROM tblfun_dtl_dtl").toString(), "CON");
    // The first Update closed the advance, so the same call again finds nothing to carry and the
    // single row is not doubled.
    u = updateRegistration(database(), function, r, ctx);
    EXPECT_EQ(u.paymentRows, 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl"), 1);
    // The reservation's advance waits for the reservation's own registration.
    EXPECT_EQ(count("SELECT close FROM tblfunadvance WHERE fldOrigin = 'BOOKING'"), 0);
}

// Both connections ask for the same booking at almost the same moment. Exactly one may win, and
// the other must get a normal answer.
TEST_F(RegistrationTest, TwoWorkstationsRegisteringOneBookingRegisterItOnce)
{
    const qint64 no = bookTheMarriage();
    RegistrationResult results[2];
    QString errors[2];
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    // Each thread opens its own connection and writes only to its own element of results and
    // errors, which are read after the join, so these need no lock. The index is captured by value
    // because the loop goes on changing it.
    for (int i = 0; i < 2; ++i)
        threads.emplace_back([&, i] {
            try {
                std::unique_ptr<Database> db = Database::open(settings());
                db->setWorkstation(QStringLiteral("WS%1").arg(i));
                ++ready;
                // The threads wait here with their connections already open, so the time to
                // connect does not separate the two calls.
                while (!go.load())
                    std::this_thread::yield();
                results[i] = registerFunction(*db, registrationOf(no), ctx);
            } catch (const std::exception& e) {
                // A thread that fails to connect must count as ready too, or the main thread would
                // wait for it without end.
                ++ready;
                errors[i] = QString::fromStdString(e.what());
            }
        });
    while (ready.load() < 2)
        std::this_thread::yield();
    go = true;
    for (std::thread& t : threads)
        t.join();
    // The loser has to be told BookingTaken; a deadlock or a duplicate key that surfaced as an
    // exception would show up here.
    EXPECT_EQ(errors[0] + errors[1], "");
    const int saved = int(results[0].kind == RegistrationResult::Saved) + int(results[1].kind == RegistrationResult::Saved);
    const int taken =
        int(results[0].kind == RegistrationResult::BookingTaken) + int(results[1].kind == RegistrationResult::BookingTaken);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_mst_mst"), 1);
    // Two items and two payments, carried once. Eight rows would mean that both threads had copied
    // them.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl"), 4);
}

TEST_F(RegistrationTest, TheCarryOverSendsAsManyStatementsForManyItemsAsForFew)
{
    const qint64 small = book(marriage());
    const qint64 large = book(marriage());
    saveItem(database(), reservationItems(), item(small, "DINNER", "FOOD", "DINNER BUFFET", "1", "1"), ctx);
    for (int i = 0; i < 12; ++i) {
        const QString code = QStringLiteral("FX%1").arg(i, 5, 10, QLatin1Char('0'));
        addMenuItem(code, QStringLiteral("DISH %1").arg(i), "10", "FOOD");
        saveItem(database(), reservationItems(), item(large, "DINNER", "FOOD", QStringLiteral("DISH %1").arg(i), "10", "1"),
                 ctx);
    }
    // Each booking gets one advance, so the number of items is all that differs between the two
    // measurements.
    for (qint64 n : {small, large})
        saveBanquetAdvance(database(), reservationAdvance(), advance(n, "100", BanquetPayMode::Cash), ctx);
    day(QDate(2026, 1, 10));
    database().resetStatementCount();
    registerFunction(database(), registrationOf(small), ctx);
    const qint64 few = database().statementCount();
    database().resetStatementCount();
    const RegistrationResult r = registerFunction(database(), registrationOf(large), ctx);
    // Proves that all 12 dishes were saved and carried, since the results of the saves are not
    // checked. Without it, equal counts might compare two small bookings.
    EXPECT_EQ(r.itemRows, 12);
    EXPECT_EQ(database().statementCount(), few);
}

// The carried rows read back whole: an item keeps its own columns and time
// of entry but takes the registration's day, the registering user, paid 0
// and its total as its Amount; a payment takes the advance's day, booking
// number, pay type and amount, and as its code the advance's transfer flag,
// "1" for an advance the reservation took by room transfer (stored closed
// and transferred, and carried all the same).
TEST_F(RegistrationTest, TheCarriedItemAndPaymentRowsAreStoredColumnByColumn)
{
    const qint64 no = book(marriage());
    ASSERT_EQ(saveItem(database(), reservationItems(), item(no, "DINNER", "FOOD", "DINNER BUFFET", "1200", "100"), ctx)
                  .kind,
              ItemResult::Added);
    // An apostrophe in a copied text column shows that the carry-over brings it across unharmed.
    database().exec("UPDATE tblfundetail SET menufor = ? WHERE bookingno = ?", {QStringLiteral("O'NEIL TABLE"), no});
    ASSERT_EQ(saveBanquetAdvance(database(), reservationAdvance(), advance(no, "5000", BanquetPayMode::Cash), ctx).kind,
              BanquetAdvanceResult::Saved);
    // This advance is already closed and transferred before the registration, and it must be
    // carried all the same. A carry-over that took only open advances would lose the 750.
    database().exec("INSERT INTO tblfunadvance(advid, date, bookingno, amount, paytype, chargeto, userid, time, close, "
                    "transfer, scode, refund, refDate, refUserId, fldOrigin) "
                    "VALUES(99, ?, ?, 750, 'Room Transfer', '305', 'CLERK', '10:00', 1, 1, 'FR001', 0, ?, '', ?)",
                    {QDate(2026, 1, 6), no, QDate(1990, 1, 1), origin::booking()});
    // Read before the registration, to be compared with the carried row at the end. The check that
    // it is not empty keeps that comparison from passing on two blanks.
    const QString itemTime = database().scalar("SELECT time FROM tblfundetail WHERE bookingno = ?", {no}).toString();
    ASSERT_FALSE(itemTime.isEmpty());
    day(QDate(2026, 1, 10));
    const RegistrationResult r = registerFunction(database(), registrationOf(no), ctx);
    ASSERT_EQ(r.kind, RegistrationResult::Saved);
    // The time column is masked as a question mark because it depends on the clock when the test
    // runs.
    const QStringList rows = test::storedRows(database(), "SELECT * FROM tblfun_dtl_dtl ORDER BY itemid", {}, {"time"});
    ASSERT_EQ(rows.size(), 3);
    // 1200 x 100 = 120000 stands in both totalamount and amount. The date is the registration's,
    // 10 January, written month first.
    EXPECT_EQ(rows[0], "itemid=1 | functionno=1 | itemtype=FOOD | itemcode=FN00002 | itemname=DINNER BUFFET | "
                       "unitprice=1200 | person=100 | shiftcount=0 | totalamount=120000 | credit=0 | tax=0 | service=0 | "
                       "discount=0 | credittype= | creditto= | menufor=O'NEIL TABLE | menutime= | close=0 | "
                       "refbillno=0 | userid=CLERK | date=01/10/2026 | time=? | dtime=DINNER | servicetime=19:00 | "
                       "paid=0 | bookingno=1 | amount=120000 | bancon=BAN | disamt=0");
    // The itemcode is 0 because it holds the transfer flag as it was before this registration set
    // it; the row for the room transfer below has 1.
    EXPECT_EQ(rows[1], "itemid=2 | functionno=1 | itemtype=PAYMENT | itemcode=0 | itemname=RESERVATION ADVANCE | "
                       "unitprice=0 | person=0 | shiftcount=0 | totalamount=0 | credit=5000 | tax=0 | service=0 | "
                       "discount=0 | credittype=Cash | creditto=0 | menufor=0 | menutime=01/01/1900 | close=0 | "
                       "refbillno=1 | userid=CLERK | date=01/05/2026 | time=? | dtime=N | servicetime=0 | paid=1 | "
                       "bookingno=1 | amount=0 | bancon= | disamt=0");
    EXPECT_EQ(rows[2], "itemid=3 | functionno=1 | itemtype=PAYMENT | itemcode=1 | itemname=RESERVATION ADVANCE | "
                       "unitprice=0 | person=0 | shiftcount=0 | totalamount=0 | credit=750 | tax=0 | service=0 | "
                       "discount=0 | credittype=Room Transfer | creditto=0 | menufor=0 | menutime=01/01/1900 | close=0 | "
                       "refbillno=1 | userid=CLERK | date=01/06/2026 | time=? | dtime=N | servicetime=0 | paid=1 | "
                       "bookingno=1 | amount=0 | bancon= | disamt=0");
    // The item keeps its own time of entry.
    EXPECT_EQ(database().scalar("SELECT time FROM tblfun_dtl_dtl WHERE itemid = 1").toString(), itemTime);
    // The room transfer had both flags from the start, so what the registration changed is the
    // cash advance.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunadvance WHERE close = 1 AND transfer = 1"), 2);
}

// A registration's advance stored closed and transferred, as a room-transfer
// advance is, is never carried by an Update; an open one beside it is, once.
TEST_F(RegistrationTest, UpdateLeavesARegistrationAdvanceStoredAsCarried)
{
    day(QDate(2026, 1, 10));
    const qint64 function = registerFunction(database(), registrationOf(0), ctx).functionNo;
    // The flag is bound to close and transfer alike, so advance 70 is stored as already carried
    // with 650, and advance 71 is open with 250.
    for (const auto& [id, flag, amount] : {std::tuple{70, 1, 650}, std::tuple{71, 0, 250}})
        database().exec("INSERT INTO tblfunadvance(advid, date, bookingno, amount, paytype, chargeto, userid, time, "
                        "close, transfer, scode, refund, refDate, refUserId, fldOrigin) "
                        "VALUES(?, ?, ?, ?, 'Room Transfer', '305', 'CLERK', '10:00', ?, ?, 'FR001', 0, ?, '', ?)",
                        {id, QDate(2026, 1, 10), function, amount, flag, flag, QDate(1990, 1, 1), origin::function()});
    Registration r = registrationOf(0);
    EXPECT_EQ(updateRegistration(database(), function, r, ctx).paymentRows, 1);
    EXPECT_EQ(updateRegistration(database(), function, r, ctx).paymentRows, 0);
    // Only the 250 arrives, with the transfer flag 0 as its code. A sum of 900 or a second row
    // would mean that the closed advance was carried as well.
    EXPECT_EQ(test::storedRows(database(), "SELECT credit, itemcode FROM tblfun_dtl_dtl"),
              QStringList{"credit=250 | itemcode=0"});
}
