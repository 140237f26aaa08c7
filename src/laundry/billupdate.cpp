#include "billupdate.h"

#include "laundry.h"
#include "laundrydesk.h"

#include "accounts/accountsettings.h"
#include "accounts/cityposting.h"
#include "admin/rights.h"
#include "common/audit.h"
#include "common/rows.h"
#include "folio/foliolines.h"
#include "pos/paymodes.h"
#include "pos/roomposting.h"

namespace hotel::laundry {

namespace {

const QString kRoomTransfer = QStringLiteral("Room Transfer");

// The folio code of a bill's service: the minibar's, the laundry's, or none.
QString postingCode(const QString& service)
{
    if (service == miniBarWord())
        return QStringLiteral("SM001");
    if (service == laundryWord() || service == QLatin1String("DRY WASH") || service == QLatin1String("PRESSING"))
        return folioCode();
    return QString();
}

}  // namespace

QStringList billUpdatePayModes() { return {kRoomTransfer, "Complimentary", "House Use", "Void"}; }

bool mayUpdateBills(Database& db, const QString& userId, int passwordPurpose)
{
    if (passwordPurpose == 3)
        return true;
    return admin::readHubRights(db, userId).adminOptions.contains(QStringLiteral("HKRebill"));
}

RecordSet billsOfDay(Database& db, const QDate& day)
{
    return db.query(QStringLiteral("SELECT tableno, date, kotno AS Kotno, time, waiterno, Roomno AS roomno, totalprice "
                                   "FROM billHK WHERE date = ? ORDER BY kotmain, kotno"),
                    {day});
}

PickedBill pickBill(Database& db, qint64 bill)
{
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
    p.received = rs.money("received").roundToTaka();
    p.headerTotal = rs.money("priced").roundToTaka();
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

BillUpdateResult updateBill(Database& db, const BillUpdate& u, const ClerkContext& clerk)
{
    BillUpdateResult r;
    if (!billUpdatePayModes().contains(u.payMode)) {
        r.kind = BillUpdateResult::NoPayMode;
        return r;
    }
    const bool toRoom = u.payMode == kRoomTransfer;
    int room = 0;
    if (toRoom && !pos::isRoomNumber(u.chargeTo.left(4), &room)) {
        r.kind = BillUpdateResult::NoRoom;
        return r;
    }
    if (u.amount.isNegative()) {
        r.kind = BillUpdateResult::BadAmount;
        return r;
    }
    // The new mode's own code, as the settlement writes it.
    const pos::PayModeRule* rule = pos::payModeRule(laundryDesk(), u.payMode);
    const QString code = rule ? rule->settledCode : QString();
    const QString billNo = QString::number(u.bill);

    db.retrying([&] {
        r = BillUpdateResult{};
        Transaction t(db);
        if (toRoom) {
            db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE room_no = ?"), {room});
            if (!roomInHouse(db, room)) {
                r.kind = BillUpdateResult::RoomNotInHouse;
                return;
            }
        }
        // The settled rows held: a second update of the bill waits here and
        // then replaces what this one wrote.
        if (db.exec(QStringLiteral("UPDATE billHK SET paid = paid WHERE kotno = ?"), {u.bill}) == 0) {
            r.kind = BillUpdateResult::NoBill;
            return;
        }
        const Money received = db.scalarMoney(QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM billHK WHERE kotno = ?"),
                                              {u.bill});
        if (u.amount > received.roundToTaka()) {
            r.kind = BillUpdateResult::AboveReceived;
            return;
        }
        // A posting the folio has already settled stays where it is.
        if (db.exists(QStringLiteral("SELECT 1 FROM s1 WHERE date = ? AND paid_out = ? AND sel = ? AND close <> 0"),
                      {clerk.businessDate, kPaidOut, u.bill})) {
            r.kind = BillUpdateResult::FolioLineClosed;
            return;
        }
        pos::RoomStay stay;
        RecordSet header;
        if (toRoom) {
            stay = pos::roomStay(db, room);
            if (!stay.inHouse) {
                r.kind = BillUpdateResult::RoomNotInHouse;
                return;
            }
            header = db.query(QStringLiteral("SELECT totalcost, Service, tax FROM tblDiscountHK WHERE kotno = ? LIMIT 1"),
                              {u.bill});
            if (header.isEmpty()) {
                r.kind = BillUpdateResult::NoHeader;
                return;
            }
        }

        // What the earlier settlement left, and only that.
        db.exec(QStringLiteral("DELETE FROM billHK WHERE kotno = ?"), {u.bill});
        for (const QString& kind : {accounts::source::bill(), accounts::source::rebill()})
            accounts::removeSource(db, laundryDesk().postings.ledgerOutlet, kind, billNo, u.billDate);
        db.exec(QStringLiteral("DELETE FROM s1 WHERE date = ? AND paid_out = ? AND sel = ?"),
                {clerk.businessDate, kPaidOut, u.bill});

        Row bill;
        bill.set("tableno", toRoom ? QStringLiteral("0") : u.table)
            .set("Roomno", toRoom ? room : u.room)
            .set("chargeto", toRoom ? QString::number(room) : QStringLiteral("0"))
            .set("date", clerk.businessDate)
            .set("kotno", u.bill)
            .set("waiterno", u.service)
            .set("totalprice", u.totalPrice)
            .set("amount", u.amount)
            .set("paymode", u.payMode)
            .set("discount", u.discountPct)
            .set("paid", "1")
            .set("disamount", u.discountAmount)
            .set("time", u.time)
            .set("scode", code)
            .set("userid", clerk.userId)
            .set("kotmain", billNo);
        insertRow(db, QStringLiteral("billHK"), bill);

        if (toRoom) {
            pos::RoomCharge c;
            c.date = u.billDate;
            c.room = room;
            c.title = u.service;
            c.amount = header.money("totalcost");
            c.service = header.money("Service");
            c.vat = header.money("tax");
            c.code = postingCode(u.service);
            c.bill = int(u.bill);
            c.paidOut = kPaidOut;
            folio::postLine(db, pos::roomChargeLine(stay, c, clerk));
            r.postedRoom = room;
        }
        writeAudit(db, clerk, QStringLiteral("Lad./Min. Bill Edit"),
                   QStringLiteral("Price: %1, Amount: %2, Payable: %3, Pay Mode: %4")
                       .arg(u.totalText, u.netText, u.amountText, u.payMode),
                   QStringLiteral("Discount %: %1, Charge To: %2").arg(u.discountText, toRoom ? u.chargeTo : QString()));
        t.commit();
    });
    if (r.kind != BillUpdateResult::Updated)
        r.postedRoom = 0;
    return r;
}

}  // namespace hotel::laundry
