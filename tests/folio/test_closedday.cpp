// Every save that books rows on the business date (the folio's, and the
// advances, refunds and cashier entries that date their receipts and rows by
// it), made on a workstation while another one closes the day: it waits for
// the close, is refused for the closed day and writes nothing; made again on
// the new day, it books on that day.

#include "foliofixture.h"
#include "bookingforms.h"
#include "accounts/desk/advance.h"
#include "accounts/desk/cashierentry.h"
#include "banquets/advances.h"
#include "banquets/funbill.h"
#include "banquets/items.h"
#include "banquets/registration.h"
#include "banquets/reservation.h"
#include "reservations/booking.h"
#include "outlets/outlet.h"
#include "outlets/tablebooking.h"
#include "folio/checkout.h"
#include "inventory/opening.h"
#include "inventory/receive.h"
#include "folio/groupbills.h"
#include "folio/holdsettlement.h"
#include "folio/frontrebill.h"
#include "folio/linecorrection.h"
#include "folio/linevoid.h"
#include "folio/servicetransfer.h"
#include "folio/splitfolio.h"
#include "folio/splitpayment.h"
#include "nightaudit/shiftclose.h"
#include "support/dayclosing.h"

#include <deque>
#include <functional>

using namespace hotel;
using namespace hotel::folio;

namespace {

// Tests saves that start with a business date which another workstation is just closing. Small
// builders write the rows a save stands on and fill its input, and the test lists the saves as
// cases, each with a set-up, the save itself and a query that counts its rows on a given day. Each
// case goes through the same steps: set the day back to the 17th, set up, save during the close,
// count nothing written, save again on the 18th and count rows. All cases share one database, so a
// query must be narrow enough to leave out rows of its own set-up and of other cases.
class ClosedDay : public FolioTest {
protected:
    // The refusal text expected at the end spells out this date and the one after it, so a change
    // here must be made there too.
    const QDate day{2026, 12, 17};
    ClerkContext on(const QDate& d)
    {
        // A copy of the fixture's context with the date replaced. on(day) stands for a clerk whose
        // workstation still holds the old day, on(next) for one that has taken up the new day.
        ClerkContext c = clerkContext();
        c.businessDate = d;
        return c;
    }
    PostingData dated(PostingData d, const QDate& on)
    {
        // The posting carries a date of its own beside the one in the clerk's context, and the two
        // must agree for the save. The parameter is a copy, so the caller's posting is left
        // unchanged.
        d.date = on;
        return d;
    }
    // Books a line the case needs beforehand. A failed ASSERT leaves this helper but not the
    // set-up that called it, so the set-up goes on with the failure recorded.
    void posted(const PostingData& d) { ASSERT_EQ(postToFolio(database(), clerk(), d).kind, PostingResult::Saved); }
    // The correction of a room's one line, as the service modify gathers it:
    // the line keeps its own date, its amount becomes 1200.
    static LineCorrection closedDayCorrection(Database& db, int room, const QString& rcard, const QDate& lineDay)
    {
        LineCorrection c;
        // Found by room alone, so the room must have exactly one line. The lookup is repeated at
        // each save and still finds the line the second time, because the first save was refused
        // and changed nothing.
        c.itemid = db.scalar("SELECT itemid FROM s1 WHERE roomno = ?", {room}).toLongLong();
        c.searchedRoom = QString::number(room);
        c.room = room;
        c.rcard = rcard;
        // The callers pass the 17th for both saves, even for the one made on the 18th. What moves
        // to the new day is the audit row, and that is what these cases count.
        c.date = lineDay;
        c.sname = QStringLiteral("Transport");
        c.amount = QStringLiteral("1200");
        c.service = QStringLiteral("0");
        c.tax = QStringLiteral("0");
        c.credit = QStringLiteral("0");
        c.trbillno = QStringLiteral("77");
        c.meal = QStringLiteral("LUNCH");
        return c;
    }
    static accounts::AdvanceInput reservationAdvance(accounts::AdvanceMode mode, int payingRoom = 0)
    {
        // Two cases use this same booking, one paying in cash and one charging a room. They stay
        // apart because the first counts money receipts and the second counts rows of r1 with the
        // code CR001.
        accounts::AdvanceInput in;
        in.bookingNo = QStringLiteral("00000031");
        in.roomKey = QStringLiteral("00000031-01");
        in.amountText = QStringLiteral("750");
        in.mode = mode;
        in.payingRoom = payingRoom;
        in.mrNo = QStringLiteral("57");
        return in;
    }
    void addBookingAdvance(qint64 itemid, const QString& booking)
    {
        // Stands for an advance not yet refunded: refund is 0 and the refund date is 1 January
        // 1990. The case counts refund = 1 on the 17th or 18th, so this row counts only once the
        // refund has been written.
        database().exec("INSERT INTO r1(itemid, date, billno, amount, paytype, userid, time, close, transfer, scode, "
                        "remarks, refund, fldShiftId, RegProof, refDate, refUserId) "
                        "VALUES(?,?,?,400,'Cash','CASHIER','10:00:00 AM',0,0,'CA001','MR-17',0,1,?,?,'')",
                        {itemid, day.addDays(-3), booking, booking + QStringLiteral("-01"), QDate(1990, 1, 1)});
    }
    void addFunctionBooking(qint64 no)
    {
        // Booked on 14 December for the 27th. As the booking day is neither the 17th nor the 18th,
        // these rows stay out of the count of function bookings by date.
        database().exec("INSERT INTO tblfunmaster(bookingno, bookingdate, fundate) VALUES(?,?,?)",
                        {no, day.addDays(-3), day.addDays(10)});
    }
    void addDinnerToTheMenu()
    {
        // Several cases call this on the shared database, so the dish is inserted once and later
        // calls leave it alone.
        if (count("SELECT COUNT(*) FROM tblfunmenu WHERE itemcode = 'FN00002'") == 0)
            database().exec("INSERT INTO tblfunmenu(itemcode, itemname, rate, itemtype, exCode) "
                            "VALUES('FN00002', 'DINNER BUFFET', 1200, 'FOOD', 'FN00002')");
    }
    // A function registered three days ago for ten days on, with the
    // dinner on the menu (and, `billed`, that dinner for 100).
    void addFunction(qint64 no, bool billed)
    {
        // Registered on 14 December, which keeps it out of the count of registrations on the 17th
        // and 18th.
        database().exec("INSERT INTO tblfun_mst_mst(date, functionno, functiondate, person, shiftcount, close, paid, "
                        "BanCon) VALUES(?, ?, ?, 100, 0, 0, 0, 'BAN')",
                        {day.addDays(-3), no, day.addDays(10)});
        addDinnerToTheMenu();
        // The bill case needs something to charge: 1200 for each of 100 persons makes the 120000
        // written here. The item is dated the 14th, and function 603 gives it the id 6030.
        if (billed)
            database().exec("INSERT INTO tblfun_dtl_dtl(itemid, functionno, itemtype, itemcode, itemname, unitprice, "
                            "person, shiftcount, totalamount, credit, dtime, date, close, paid, BanCon) "
                            "VALUES(?, ?, 'FOOD', 'FN00002', 'DINNER BUFFET', 1200, 100, 0, 120000, 0, 'DINNER', ?, "
                            "0, 0, 'BAN')",
                            {no * 10, no, day.addDays(-3)});
    }
    static banquets::ItemEntry dinner(qint64 owner, const ClerkContext& c)
    {
        // The owner is a booking number or a function number, depending on the kind of items it is
        // saved with. The name and the price repeat the menu row, so that row must be there first.
        banquets::ItemEntry e;
        e.owner = owner;
        e.slot = QStringLiteral("DINNER");
        e.serviceTime = QStringLiteral("19:00");
        e.itemType = QStringLiteral("FOOD");
        e.itemName = QStringLiteral("DINNER BUFFET");
        e.unitPrice = QStringLiteral("1200");
        e.persons = QStringLiteral("100");
        e.hallCode = QStringLiteral("BAN");
        e.hallText = QStringLiteral("BANQUET HALL");
        // Taken from the clerk's context, so the first save offers the 17th and the repeated one
        // the 18th.
        e.entryDate = c.businessDate;
        return e;
    }
};

}  // namespace

// The cases differ only in their set-up, save and count; the loop at the end holds the whole
// check. A new dated save is covered by adding a case, provided its count is zero before the save
// and can turn positive after it.
TEST_F(ClosedDay, EveryDatedSaveWaitsForTheCloseIsRefusedAndThenBooksOnTheNewDay)
{
    // The house room that takes over held bills: the hold case counts the lines moved to room
    // 2000.
    test::addRoom(database(), 2000, QStringLiteral("HOUSE"));
    struct Case {
        const char* what;
        std::function<void()> setUp;                                   // on the 17th
        // The save must work on the database it is handed and not on the fixture's: during the
        // close it is given the one that the helper passes in, and the repeated save gets the
        // fixture's own.
        std::function<void(Database&, const ClerkContext&)> save;      // on the clerk's day
        const char* written;  // the rows the save writes on the day bound
        QString writtenOf = {};  // or so, where it is made from the desk's tables
    };
    const Case cases[] = {
        {"a charge", [&] { addGuestRoom(301); },
         [&](Database& db, const ClerkContext& c) {
             // The result is dropped here and in the other saves. The loop judges the first
             // attempt by what the helper reports and by the counts, and the second by the rows it
             // wrote.
             postToFolio(db, c, dated(charge(301, "SR002", "TRANS", "1000"), c.businessDate));
         },
         "SELECT COUNT(*) FROM s1 WHERE roomno = 301 AND date = ?"},
        {"a payment", [&] { addGuestRoom(302); },
         [&](Database& db, const ClerkContext& c) {
             postToFolio(db, c, dated(pay(302, "Cash", "SP004", "500"), c.businessDate));
         },
         "SELECT COUNT(*) FROM s1 WHERE roomno = 302 AND scode = 'SP004' AND date = ?"},
        {"a transfer to another room",
         [&] {
             // Both rooms need a stay, as the transfer touches both. The count takes lines of
             // either room.
             addGuestRoom(303);
             addGuestRoom(304);
         },
         [&](Database& db, const ClerkContext& c) {
             PostingData d = dated(pay(303, "RT", "SPT05", "200"), c.businessDate);
             d.transferRoom = 304;
             postToFolio(db, c, d);
         },
         "SELECT COUNT(*) FROM s1 WHERE roomno IN (303, 304) AND date = ?"},
        {"the group's payment distribution",
         [&] {
             // Two rooms in group 91, with a charge on 312 and the distribution started from 311.
             // The charge has the code SR002 and the count asks for SPT05 and n, so the set-up
             // line is not taken for a line of the distribution.
             for (int room : {311, 312}) {
                 test::StayRow s;
                 s.group = 91;
                 addGuestRoom(room, s);
             }
             posted(charge(312, "SR002", "TRANS", "1000"));
         },
         [&](Database& db, const ClerkContext& c) { distributeGroupPayment(db, c, 311); },
         "SELECT COUNT(*) FROM s1 WHERE roomno IN (311, 312) AND scode IN ('SPT05', 'n') AND date = ?"},
        {"a split-bill payment",
         [&] {
             // The steps depend on each other: a charge, the split tables filled from the room,
             // then that charge moved to a split bill, which must get number 1 because the payment
             // below names bill 1.
             addGuestRoom(321);
             posted(charge(321, "SR002", "TRANS", "1000"));
             split::fillByRoom(database(), 321, rcardOf(321));
             const qint64 line = database().scalar("SELECT itemid FROM s1 WHERE roomno = 321").toLongLong();
             ASSERT_EQ(split::serviceSplit(database(), clerk(), {321, rcardOf(321)}, {line}).billNo, 1);
         },
         [&](Database& db, const ClerkContext& c) {
             split::SplitPayment p;
             p.rcard = rcardOf(321);
             p.room = 321;
             p.billNo = 1;
             p.billNoText = QStringLiteral("1");
             // The amount is given as money and as text, and the two must say the same. It equals
             // the charge of 1000 on the split bill.
             p.amount = M("1000");
             p.amountText = QStringLiteral("1000");
             p.payMode = QStringLiteral("Cash");
             split::receiveSplitPayment(db, c, p);
         },
         "SELECT COUNT(*) FROM s1 WHERE roomno = 321 AND scode = 'SP004' AND date = ?"},
        {"a check-out",
         [&] {
             // The payment equals the charge, so the room leaves with a balance of zero. The count
             // looks at the stay itself: no guest in the room and the departure set to the day of
             // the save.
             addGuestRoom(331);
             posted(charge(331, "SR002", "TRANS", "1000"));
             posted(pay(331, "Cash", "SP004", "1000"));
         },
         [&](Database& db, const ClerkContext& c) { checkOutRoom(db, c, 331); },
         "SELECT COUNT(*) FROM Master WHERE roomno = 331 AND gust = 0 AND dod = ?"},
        {"a hold check-out",
         [&] {
             // The 1500 stays unpaid, which is what the hold takes over. The count finds the moved
             // line by the bill number it came from, since many held bills may lie on room 2000.
             addGuestRoom(332);
             posted(charge(332, "SR002", "TRANS", "1500"));
         },
         [&](Database& db, const ClerkContext& c) { holdRoomBill(db, c, 332); },
         "SELECT COUNT(*) FROM s1 WHERE roomno = 2000 AND trbillno = '202612150332' AND date = ?"},
        {"a held bill received",
         [&] {
             // The bill is held on the 17th, before the close, so that the receipt alone is the
             // late save. The count asks for SP004, which keeps the held charge out of it.
             addGuestRoom(333);
             posted(charge(333, "SR002", "TRANS", "1500"));
             ASSERT_EQ(holdRoomBill(database(), clerk(), 333).kind, CheckOutResult::Held);
         },
         [&](Database& db, const ClerkContext& c) {
             // Receives 500 of the 1500, so part of the bill stays held.
             HoldReceipt r;
             r.rcard = rcardOf(333);
             r.heldRoom = 333;
             r.amount = M("500");
             r.amountText = QStringLiteral("500");
             r.payMode = QStringLiteral("Cash");
             r.auditRegNo = rcardOf(333);
             receiveHeldBill(db, c, r);
         },
         "SELECT COUNT(*) FROM s1 WHERE billno = '202612150333' AND scode = 'SP004' AND date = ?"},
        {"a group check-out",
         [&] {
             // Neither room balances alone: 341 owes 1000 and 342 has paid 1000. The two cancel
             // out only when the group is checked out as one.
             for (int room : {341, 342}) {
                 test::StayRow s;
                 s.group = 92;
                 addGuestRoom(room, s);
             }
             posted(charge(341, "SR002", "TRANS", "1000"));
             posted(pay(342, "Cash", "SP004", "1000"));
         },
         [&](Database& db, const ClerkContext& c) { checkOutGroup(db, c, 92); },
         "SELECT COUNT(*) FROM Master WHERE DD = 92 AND gust = 0 AND dod = ?"},
        {"a reservation advance in cash", [] {},
         [&](Database& db, const ClerkContext& c) {
             accounts::saveAdvance(db, reservationAdvance(accounts::AdvanceMode::Cash), c.businessDate);
         },
         "SELECT COUNT(*) FROM tblMoneyReceipt WHERE Rcard = '00000031-01' AND date = ?"},
        {"a reservation advance charged to a room", [&] { addGuestRoom(351); },
         [&](Database& db, const ClerkContext& c) {
             // Room 351 must have a stay, since the advance is charged to it and not taken in
             // cash.
             accounts::saveAdvance(db, reservationAdvance(accounts::AdvanceMode::Room, 351), c.businessDate);
         },
         "SELECT COUNT(*) FROM r1 WHERE billno = '00000031' AND scode = 'CR001' AND date = ?"},
        {"a cashier debit", [&] { addAccount("HA0500", "ACME TRADING", 0.0, "COMPANY"); },
         [&](Database& db, const ClerkContext& c) {
             // The date goes in twice, in the entry and as the business date. The count covers
             // every receipt whose number starts with C, so an earlier case must not leave such a
             // receipt on the 17th or 18th.
             accounts::CashierEntry e;
             e.ledgerName = QStringLiteral("ACME TRADING");
             e.entryType = QStringLiteral("DEBIT");
             e.date = c.businessDate;
             e.amountText = QStringLiteral("750");
             e.remarks = QStringLiteral("Nill");
             accounts::saveCashierEntry(db, e, c.businessDate);
         },
         "SELECT COUNT(*) FROM tblMoneyReceipt WHERE fldReceiptNo LIKE 'C%' AND date = ?"},
        {"a reservation's advance refunded", [&] { addBookingAdvance(901, QStringLiteral("00000041")); },
         [&](Database& db, const ClerkContext& c) {
             reservations::refundAdvance(db, c, QStringLiteral("00000041"), 901);
         },
         "SELECT COUNT(*) FROM r1 WHERE itemid = 901 AND refund = 1 AND refDate = ?"},
        {"a banquet advance",
         [&] { addFunctionBooking(77); },
         [&](Database& db, const ClerkContext& c) {
             // The number is typed text and must name function booking 77 of the set-up. Its
             // receipts are counted by the letter B at the start of their number.
             banquets::BanquetAdvance a;
             a.numberText = QStringLiteral("77");
             a.amountText = QStringLiteral("600");
             banquets::saveBanquetAdvance(db, banquets::reservationAdvance(), a, c);
         },
         "SELECT COUNT(*) FROM tblMoneyReceipt WHERE fldReceiptNo LIKE 'B%' AND date = ?"},
        {"a banquet reservation's advances refunded",
         [&] {
             addFunctionBooking(78);
             // An advance of 400 dated the 15th and not refunded, with the same 1990 refund date
             // as above, so it cannot be counted before the refund is saved.
             database().exec("INSERT INTO tblfunadvance(advid, date, bookingno, amount, paytype, chargeto, userid, "
                             "time, close, transfer, scode, refund, refDate, refUserId, fldOrigin) "
                             "VALUES(991, ?, 78, 400, 'Cash', 'Cash', 'CLERK', '10:00:00 AM', 0, 0, 'FA001', 0, ?, "
                             "'', 'BOOKING')",
                             {day.addDays(-2), QDate(1990, 1, 1)});
         },
         [&](Database& db, const ClerkContext& c) { banquets::refundAdvances(db, 78, c); },
         "SELECT COUNT(*) FROM tblfunadvance WHERE advid = 991 AND refund = 1 AND refDate = ?"},
        {"a room booking", [&] { test::addRoom(database(), 361, QStringLiteral("DELUXE")); },
         [&](Database& db, const ClerkContext& c) { reservations::saveBooking(db, c, test::roomBooking(361, QDate(2027, 1, 10), QDate(2027, 1, 12))); },
         "SELECT COUNT(*) FROM reseSub WHERE roomno = 361 AND entry = ?"},
        {"an allowance",
         [&] {
             addGuestRoom(305);
             posted(charge(305, "SR002", "TRANS", "1000"));
         },
         [&](Database& db, const ClerkContext& c) {
             // An allowance goes through the same posting call as a charge, marked as an
             // adjustment and coded DR002. The charge it reduces has the code SR002 and is not
             // counted.
             PostingData d = dated(charge(305, "DR002", "Adj.TRANS", "100"), c.businessDate);
             d.adjustment = true;
             d.narration = QStringLiteral("Adj. Transport");
             postToFolio(db, c, d);
         },
         "SELECT COUNT(*) FROM s1 WHERE roomno = 305 AND scode = 'DR002' AND date = ?"},
        // The service modify: the line keeps its own day, its edit log and
        // its audit row are dated by the save.
        {"a service modify of a line",
         [&] {
             // One charge and no other line, as the correction finds its line by the room. The two
             // cases after this one rely on the same.
             addGuestRoom(306);
             posted(charge(306, "SR002", "TRANS", "1000"));
         },
         [&](Database& db, const ClerkContext& c) { updateLine(db, c, closedDayCorrection(db, 306, rcardOf(306), day)); },
         "SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Service Update Form' AND fldDate = ?"},
        {"a service modify's delete of a line",
         [&] {
             addGuestRoom(307);
             posted(charge(307, "SR002", "TRANS", "1000"));
         },
         [&](Database& db, const ClerkContext& c) { deleteLine(db, c, closedDayCorrection(db, 307, rcardOf(307), day)); },
         "SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Service Delete Form' AND fldDate = ?"},
        {"a line re-coded as a meal",
         [&] {
             addGuestRoom(308);
             posted(charge(308, "SR002", "TRANS", "1000"));
         },
         [&](Database& db, const ClerkContext& c) { recodeAsMeal(db, c, closedDayCorrection(db, 308, rcardOf(308), day)); },
         "SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Restaurant Update Form' AND fldDate = ?"},
        // The older rebill takes a payment line of any day, its rows on the
        // line's own date: its audit row is dated by the save.
        {"a payment line rebilled to a company",
         [&] {
             addGuestRoom(309);
             posted(pay(309, "Cash", "SP004", "4000"));
             addAccount("HA0502", "ACME REBILLS", 0.0, "Company Credit");
         },
         [&](Database& db, const ClerkContext& c) {
             // The payment is picked by its code as well as its room. The company it is moved to
             // is given by name and must have been added in the set-up.
             const qint64 line = db.scalar("SELECT itemid FROM s1 WHERE roomno = 309 AND scode = 'SP004'").toLongLong();
             saveRebill(db, c, {line, QStringLiteral("Com"), QStringLiteral("ACME REBILLS")}, olderRebillStyle());
         },
         "SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Front Office Rebill' AND fldDate = ?"},
        // The saves whose only dated row is their audit row.
        {"a line void",
         [&] {
             addGuestRoom(371);
             posted(charge(371, "SR002", "TRANS", "1000"));
         },
         [&](Database& db, const ClerkContext& c) {
             // Read again for each attempt through the connection in use. It finds the same line
             // the second time because the refused void left it in place.
             const qint64 line = db.scalar("SELECT itemid FROM s1 WHERE roomno = 371").toLongLong();
             voidLine(db, c, LineVoid{line, rcardOf(371), {}, {}});
         },
         "SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Void a Service' AND fldDate = ?"},
        {"a service transfer",
         [&] {
             addGuestRoom(372);
             posted(charge(372, "SR002", "TRANS", "1000"));
         },
         [&](Database& db, const ClerkContext& c) {
             const qint64 line = db.scalar("SELECT itemid FROM s1 WHERE roomno = 372").toLongLong();
             saveServiceTransfer(db, c, QStringLiteral("372"), {line}, {});
         },
         "SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Service Transfer Company/Guest' AND fldDate = ?"},
        {"a split of the folio",
         [&] {
             addGuestRoom(373);
             posted(charge(373, "SR002", "TRANS", "1000"));
         },
         [&](Database& db, const ClerkContext& c) {
             // Here the split is the save under test, so the filling belongs to it and not to the
             // set-up. The count names room 373 in its pattern, because the split payment case has
             // already split room 321.
             split::fillByRoom(db, 373, rcardOf(373));
             const qint64 line = db.scalar("SELECT itemid FROM s1 WHERE roomno = 373").toLongLong();
             split::serviceSplit(db, c, {373, rcardOf(373)}, {line});
         },
         "SELECT COUNT(*) FROM tblAudit WHERE fldAction LIKE 'Split-Create, room# : 373%' AND fldDate = ?"},
        {"a shift close", [] {},
         [&](Database& db, const ClerkContext& c) {
             nightaudit::ShiftCloseData d;
             d.departmentId = 1;
             // The shift number is read just before the close of the shift, so what the form shows
             // matches the department's current shift on both attempts.
             d.shownShift = db.scalar("SELECT fldShiftId FROM tblDepartment WHERE fldDeptId = 1").toInt();
             d.typed = QStringLiteral("secret");
             nightaudit::closeShift(db, c, d);
         },
         "SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Shift Close Form' AND fldDate = ?"},
        // The function booking and the function's registration, each dated
        // by its save.
        {"a function booking", [] {},
         [&](Database& db, const ClerkContext& c) { banquets::saveReservation(db, test::functionBooking(c.businessDate, QDate(2027, 1, 10), 1), c); },
         "SELECT COUNT(*) FROM tblfunmaster WHERE bookingdate = ?"},
        {"a function registration", [] {},
         [&](Database& db, const ClerkContext& c) {
             banquets::registerFunction(db, test::functionRegistration(c.businessDate, QDate(2027, 1, 10), 1), c);
         },
         "SELECT COUNT(*) FROM tblfun_mst_mst WHERE date = ?"},
        // The banquet's items, of a booking and of a registered function,
        // and the function's bill, each dated by its save.
        {"an item of a function booking", [&] {
             // The item needs both its booking and the dish on the menu. The booking has no items
             // yet, so a count above zero can only come from this save.
             addFunctionBooking(601);
             addDinnerToTheMenu();
         },
         [&](Database& db, const ClerkContext& c) { banquets::saveItem(db, banquets::reservationItems(), dinner(601, c), c); },
         "SELECT COUNT(*) FROM tblfundetail WHERE bookingno = 601 AND date = ?"},
        {"an item of a registered function", [&] { addFunction(602, false); },
         [&](Database& db, const ClerkContext& c) { banquets::saveItem(db, banquets::registrationItems(), dinner(602, c), c); },
         "SELECT COUNT(*) FROM tblfun_dtl_dtl WHERE functionno = 602 AND date = ?"},
        {"a function's bill", [&] { addFunction(603, true); },
         [&](Database& db, const ClerkContext& c) {
             // Function 603 was set up with its dinner already entered, so there is an amount to
             // bill.
             banquets::FunctionBillPrint p;
             p.functionNo = 603;
             p.date = c.businessDate;
             banquets::printFunctionBill(db, p, c);
         },
         "SELECT COUNT(*) FROM tblfunbill WHERE functionno = 603 AND date = ?"},
        // The store's opening of an item and a receipt of it, each dated by
        // its save.
        {"an item's opening stock", [] {},
         [&](Database& db, const ClerkContext& c) {
             // Opening an item writes two rows, the opening and a stock movement with receipt
             // number 0. The query adds up both counts, so it has two question marks, and neither
             // row may be left behind by the refused save.
             const inventory::OpeningEntry e{"bar",   "Gin", "G001", "bottle", "1200", "2",
                                             "ml",    "750", "500",  "NIL"};
             inventory::saveOpening(db, e, c);
         },
         "SELECT (SELECT COUNT(*) FROM tblStock_Opening WHERE Item_code = 'G001' AND Open_Date = ?) "
         "+ (SELECT COUNT(*) FROM tblStock_Tran WHERE Item_code = 'G001' AND Mr_no = 0 AND Tran_date = ?)"},
        {"a material receipt",
         [&] {
             // The item must be opened before it can be received, and that opening writes a
             // movement on the 17th. It has receipt number 0, which is why the count takes numbers
             // above 0.
             const inventory::OpeningEntry e{"bar", "Rum", "R001", "bottle", "900", "2", "ml", "750", "500", "NIL"};
             ASSERT_EQ(inventory::saveOpening(database(), e, clerk()).kind, inventory::OpeningResult::Saved);
         },
         [&](Database& db, const ClerkContext& c) {
             inventory::saveReceiveLine(db, {0, QStringLiteral("RUM"), QStringLiteral("2"), QStringLiteral("950"),
                                             QStringLiteral("NIL")},
                                        c);
         },
         "SELECT COUNT(*) FROM tblStock_Tran WHERE Item_code = 'R001' AND Mr_no > 0 AND Tran_date = ?"},
    };
    // Every desk that takes table bookings: the booking's advance with its
    // ledger debit, and its refund.
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // Keeps the texts the cases point to. A deque does not move its elements when it grows at the
    // end, so the earlier pointers stay valid.
    std::deque<std::string> what;
    qint64 advance = 9000;  // outlets may share an advance table: each its own booking
    // The saves made here keep a reference to the outlet and run after the loop, so the
    // descriptions must outlive it. The table, guest and number are local to one pass and are
    // copied into the lambdas instead.
    for (const outlets::Outlet& o : outlets::outletDescriptions()) {
        if (!o.bookings)
            continue;
        const QString table = required(o.bookings).advanceTable;
        // The desk's key is part of the guest's name, so two desks that share an advance table
        // still count their own bookings.
        const QString guest = QStringLiteral("GUEST OF ") + o.id.key.toUpper();
        // The first desk gets 9000, the next 8999 and so on. Counting upwards could reach a number
        // that a booking in the same table has already been given.
        const qint64 refunded = advance--;  // below the numbers the bookings draw after it
        what.push_back("a table booking's advance charged to a company at " + o.id.key.toStdString());
        all.push_back({what.back().c_str(), [&] {
                           // The account is shared by the desks and added by the first of them.
                           if (count("SELECT COUNT(*) FROM ca_list WHERE CA_NO = 'HA0501'") == 0)
                               addAccount("HA0501", "ACME TABLES", 0.0, "COMPANY");
                       },
                       [&o, guest](Database& db, const ClerkContext& c) {
                           outlets::Booking b;
                           // The table is booked for the 22nd, or the 23rd on the second attempt,
                           // so the booked day is never the day counted. The count goes by the day
                           // the booking was made.
                           b.bookingDate = c.businessDate.addDays(5);
                           b.today = c.businessDate;
                           b.table = QStringLiteral("T-4");
                           b.guestName = guest;
                           b.advanceText = QStringLiteral("1000");
                           b.status = QStringLiteral("Tentative");
                           // Credit with a company to charge makes the save write a ledger debit
                           // beside the booking. The query adds up both, so a debit left behind by
                           // the refused save would show even without its booking.
                           b.payMode = QStringLiteral("Credit");
                           b.chargeTo = QStringLiteral("ACME TABLES");
                           outlets::saveBooking(db, o, b, c);
                       },
                       nullptr, QStringLiteral("SELECT (SELECT COUNT(*) FROM %1 WHERE fldGuestName = '%3' AND fldToday = ?) "
                                               "+ (SELECT COUNT(*) FROM city WHERE AC_NO = 'HA0501' AND Outlet = '%2' "
                                               "AND DATE = ?)")
                                    .arg(table, o.postings.ledgerOutlet, guest)});
        what.push_back("a table booking's advance refunded at " + o.id.key.toStdString());
        all.push_back({what.back().c_str(),
                       [this, table, refunded] {
                           // An open advance of 500 whose refund date lies far back in 1900. Once
                           // refunded, the same row carries the day of the save, and the query
                           // finds it by its number.
                           database().exec(QStringLiteral("INSERT INTO %1(fldAdvanceId, fldToday, fldAdvPayment, "
                                                          "fldRefund, fldRefundDate, fldCancel, fldClose) "
                                                          "VALUES(?, ?, 500, 'N', '1900-01-01', 'N', 'N')")
                                               .arg(table),
                                           {refunded, day});
                       },
                       [&o, refunded](Database& db, const ClerkContext& c) { outlets::refundBooking(db, o, refunded, c); },
                       nullptr,
                       QStringLiteral("SELECT COUNT(*) FROM %1 WHERE fldAdvanceId = %2 AND fldRefundDate = ?")
                           .arg(table)
                           .arg(refunded)});
    }
    const QDate next = day.addDays(1);
    for (const Case& c : all) {
        SCOPED_TRACE(c.what);
        {
            // The rows each case stands on, written as a fixture writes them.
            const test::FixtureRows rows(database());
            // The previous case left the business date on the 18th, so it is put back before the
            // rows are written. The block ends before the save starts, and with it the marking of
            // these rows as fixture rows.
            setBusinessDate(day);
            c.setUp();
        }
        // Taken before the close and not renewed, so the save goes on believing it is still the
        // 17th.
        const ClerkContext kept = on(day);
        const test::SaveDuringClose r =
            test::saveWhileTheDayCloses(database(), settings(), day, [&](Database& db) { c.save(db, kept); });
        // A failure of the run itself comes first, as it explains why the expectations below it
        // fail.
        EXPECT_TRUE(r.failure.empty()) << r.failure;
        // Waiting and being refused are separate facts: a save refused without waiting for the
        // close would pass the second check but not this one.
        EXPECT_TRUE(r.waited);
        EXPECT_TRUE(r.refused);
        // The message must name both days, so the clerk learns which date was refused and which
        // one applies now.
        EXPECT_EQ(r.message, "The day 17-Dec-2026 is closed; the business date is 18-Dec-2026.");
        EXPECT_EQ(r.businessDate, next);
        // A case fills exactly one of the two: the fixed list uses written, and the desks leave it
        // null and build writtenOf.
        const QString written = c.written ? QString::fromLatin1(c.written) : c.writtenOf;
        const qsizetype marks = written.count(QLatin1Char('?'));
        // Each question mark stands for the same day, so a query with two gets the day twice. A
        // query with three or more would be given too few values.
        const auto on2 = [&](const QDate& d) { return marks == 2 ? Params{d, d} : Params{d}; };
        // Both days are counted, as a refused save could also go wrong by booking quietly on the
        // new day. The expressions never mix the days: each count binds one day throughout.
        EXPECT_EQ(count(written, on2(day)) + count(written, on2(next)), 0);

        // The same save with nothing changed but the clerk's date, now over the fixture's own
        // connection. It shows that the refusal came from the closed day and not from bad input or
        // a missing row.
        c.save(database(), on(next));
        // More than zero and not exactly one, since some saves write several counted rows: a room
        // transfer may book on both rooms, and an opening writes to two tables.
        EXPECT_GT(count(written, on2(next)), 0);
    }
}
