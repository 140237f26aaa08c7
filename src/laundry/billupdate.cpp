/*
 * Describes how a settled laundry or minibar bill may be settled again, and carries such an update
 * to the shared rebill. The rules are data: billUpdatePart fills one description, and the pay
 * modes offered and the room test before the save read it back from the desk object. The window's
 * reads, the day's rows and then the picked bill, change nothing. A save goes from updateBill
 * through rebillHKBill to pos::rebillBill, and the outcome is translated back into this desk's own
 * result kinds.
 */
#include "billupdate.h"

#include "laundry.h"
#include "laundrydesk.h"

#include "accounts/accountsettings.h"
#include "admin/rights.h"

namespace hotel::laundry {

namespace {

// Modes are matched by this text. The same constant stands in payModes and in roomModes, so the
// mode the user picks is the one rebillHKBill recognises as a room transfer.
const QString kRoomTransfer = QStringLiteral("Room Transfer");

}  // namespace

pos::RebillPart billUpdatePart()
{
    pos::RebillPart p;
    p.window = QStringLiteral("frmHKBillUpdate");
    p.caption = QStringLiteral("Laundry/Minibar Bill Update...");
    p.right = QStringLiteral("HKRebill");
    p.auditTitle = QStringLiteral("Lad./Min. Bill Edit");
    p.auditWords = {QStringLiteral("Price: {price}, Amount: {net}, Payable: {amount}, Pay Mode: {mode}"),
                    QStringLiteral("Discount %: {discount}, Charge To: {chargeTo}")};
    // The four modes fall into two sets: the three that need no room are repeated in plainModes,
    // and the room transfer stands in roomModes below. A new mode has to be placed in one of them
    // as well.
    p.payModes = {kRoomTransfer, QStringLiteral("Complimentary"), QStringLiteral("House Use"), QStringLiteral("Void")};
    p.plainModes = {QStringLiteral("Complimentary"), QStringLiteral("Void"), QStringLiteral("House Use")};
    p.backDate = false;
    p.gridOrder = QStringLiteral("kotmain");
    p.waiterColumn = QStringLiteral("Service");
    // transferRooms leaves out room 2000 through its own literal, so the two numbers have to
    // change together.
    p.excludedRooms = {2000};
    p.kotMainIsBill = true;
    // The rewritten row leaves CancelReason unset, whatever the mode.
    p.reasonWritten = false;
    p.cardAccountSet.clear();
    p.routingCaller = QStringLiteral("LaundryRebill");  // inert: no card is rebilled here
    // Runs before the remaining fields are set, so that whatever it puts into the part, the
    // assignments after it are the ones that stand.
    pos::windowOfBillUpdate(p);
    // Enter on a chosen room only goes to Save: Enter in the pay mode or a
    // confirmed partial amount enables it.
    p.chargeToEnterSaves = false;
    // A bill given away in full is updated at 0.
    p.pickNeedsHeader = false;
    p.zeroAmount = true;
    p.roomModes = {kRoomTransfer};
    p.totalPriceName = QStringLiteral("txtTotalprice");
    // The posting's code is the bill's service's: the minibar's, the
    // laundry's, or none.
    p.folioCodeByWaiter = {{miniBarWord(), QStringLiteral("SM001")},
                           {laundryWord(), folioCode()},
                           {QStringLiteral("DRY WASH"), folioCode()},
                           {QStringLiteral("PRESSING"), folioCode()}};
    p.folioDiscount = false;
    // The updated room posting names the laundry's outlet number but no shift.
    p.folioLineShift = false;
    p.staleBillText = QStringLiteral("This bill is no longer settled: refresh the list...!!!");
    p.closedFolioText =
        QStringLiteral("The bill's room posting is already settled on the folio: it can not be updated...!!!");
    p.aboveBillNamesBill = false;
    return p;
}

QStringList billUpdatePayModes() { return required(laundryDesk().rebill).payModes; }

bool mayUpdateBills(Database& db, const QString& userId, int passwordGrant)
{
    // Tested first, so an opening with grant 3 reads no rights at all; any other grant depends on
    // the user's own option.
    if (passwordGrant == 3)
        return true;
    return admin::readHubRights(db, userId).adminOptions.contains(QStringLiteral("HKRebill"));
}

RecordSet billsOfDay(Database& db, const QDate& day)
{
    // One row for each row of billHK, not for each bill: a bill with two settled rows is listed
    // twice, and pickBill adds the two amounts together.
    return db.query(QStringLiteral("SELECT tableno, date, kotno AS Kotno, time, waiterno, Roomno AS roomno, totalprice "
                                   "FROM billHK WHERE date = ? ORDER BY kotmain, kotno"),
                    {day});
}

PickedBill pickBill(Database& db, qint64 bill)
{
    // A select without a FROM gives one row even for an unknown bill, so the count n, not an empty
    // result, tells whether the bill exists. The pay mode is that of the row with the lowest
    // kotmain.
    const RecordSet rs = db.query(
        QStringLiteral("SELECT (SELECT paymode FROM billHK WHERE kotno = ? ORDER BY kotmain LIMIT 1) AS paymode, "
                       "(SELECT COUNT(*) FROM billHK WHERE kotno = ?) AS n, "
                       "(SELECT COALESCE(SUM(amount), 0) FROM billHK WHERE kotno = ?) AS received, "
                       "(SELECT COALESCE(SUM(ttotal), 0) FROM tblDiscountHK WHERE kotno = ?) AS priced, "
                       "(SELECT drate FROM tblDiscountHK WHERE kotno = ? LIMIT 1) AS drate, "
                       "(SELECT damount FROM tblDiscountHK WHERE kotno = ? LIMIT 1) AS damount"),
        {bill, bill, bill, bill, bill, bill});
    PickedBill p;
    p.found = rs.number("n") > 0;
    p.payMode = rs.text("paymode");
    p.received = pos::rebillNet(rs.money("received"));
    p.headerTotal = rs.money("priced").roundToPoisa();
    // Both are NULL for a bill without a header and become 0; headerTotal is 0 then too, through
    // the COALESCE.
    p.discountPct = rs.isNull("drate") ? Money() : rs.money("drate");
    p.discountAmount = rs.isNull("damount") ? Money() : rs.money("damount").roundToTaka();
    return p;
}

QStringList transferRooms(Database& db)
{
    return accounts::namesOf(db, QStringLiteral("SELECT Room_No FROM rlist WHERE gust = 1 AND Room_No <> ? ORDER BY Room_No"),
                             {2000});
}

QString masterOfSubRoom(Database& db, int room) { return masterRoomText(db, room); }

pos::RebillResult rebillHKBill(Database& db, const pos::Rebill& in, const ClerkContext& clerk)
{
    // A copy, because the caller's values are const and the title and the room are changed for the
    // save.
    pos::Rebill r = in;
    // The folio line is titled by the bill's service; the audit names the
    // room of a room transfer alone.
    r.folioTitle = in.waiter;
    if (!required(laundryDesk().rebill).roomModes.contains(in.payMode))
        r.chargeTo.clear();
    return pos::rebillBill(db, laundryDesk(), r, clerk);
}

BillUpdateResult updateBill(Database& db, const BillUpdate& u, const ClerkContext& clerk)
{
    // Two values change their names on the way: the time goes out as the order type, and the
    // service as the waiter, which rebillHKBill then takes as the folio line's title.
    pos::Rebill r;
    r.bill = u.bill;
    r.billDate = u.billDate;
    r.table = u.table;
    r.room = u.room;
    r.orderType = u.time;
    r.waiter = u.service;
    r.totalPrice = u.totalPrice;
    r.amount = u.amount;
    r.earlierText = u.netText;
    r.totalText = u.totalText;
    r.amountText = u.amountText;
    r.discountText = u.discountText;
    r.discountPct = u.discountPct;
    r.discountAmount = u.discountAmount;
    r.payMode = u.payMode;
    r.chargeTo = u.chargeTo;
    const pos::RebillResult out = rebillHKBill(db, r, clerk);
    BillUpdateResult res;
    res.postedRoom = out.postedRoom;
    // Two pairs fold into one kind each: an unknown account counts as no room, and an amount with
    // a fraction of a poisa as a bad amount. There is no default and res.kind starts as Updated,
    // so a kind added to the core needs its own case here.
    switch (out.kind) {
    case pos::RebillResult::Rebilled: res.kind = BillUpdateResult::Updated; break;
    case pos::RebillResult::NoBill: res.kind = BillUpdateResult::NoBill; break;
    case pos::RebillResult::NoPayMode: res.kind = BillUpdateResult::NoPayMode; break;
    case pos::RebillResult::UnknownAccount:
    case pos::RebillResult::NoRoom: res.kind = BillUpdateResult::NoRoom; break;
    case pos::RebillResult::RoomNotInHouse: res.kind = BillUpdateResult::RoomNotInHouse; break;
    case pos::RebillResult::AboveBill: res.kind = BillUpdateResult::AboveReceived; break;
    case pos::RebillResult::BadAmount:
    case pos::RebillResult::NotPoisa: res.kind = BillUpdateResult::BadAmount; break;
    case pos::RebillResult::NoHeader: res.kind = BillUpdateResult::NoHeader; break;
    case pos::RebillResult::NoRouting: res.kind = BillUpdateResult::NoRouting; break;
    case pos::RebillResult::FolioClosed: res.kind = BillUpdateResult::FolioLineClosed; break;
    }
    return res;
}

}  // namespace hotel::laundry
