#include "settlement.h"
#include "outlets/roomposting.h"

#include "accounts/cityposting.h"
#include "folio/foliolines.h"
#include "common/businessdate.h"
#include "common/audit.h"
#include "common/rows.h"

#include <QTime>

namespace hotel::laundry {

namespace {

bool isSpecial(const QString& mode)
{
    return mode == QLatin1String("Complimentary") || mode == QLatin1String("Void") || mode == QLatin1String("House Use");
}

bool isRoomNumber(const QString& text, int* room)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    *room = n;
    return ok && n > 0;
}

}  // namespace

QString settledCode(const QString& payMode, const QString& chargeTo)
{
    if (payMode == QLatin1String("Complimentary"))
        return QStringLiteral("RC003");
    if (payMode == QLatin1String("Void"))
        return QStringLiteral("RV001");
    if (payMode == QLatin1String("House Use"))
        return QStringLiteral("RH001");
    int room = 0;
    return isRoomNumber(chargeTo, &room) ? QStringLiteral("RT001") : QStringLiteral("RM001");
}

QString postedName(const QString& waiter)
{
    if (waiter == QLatin1String("DRY WASH"))
        return QStringLiteral("Dry Wash");
    if (waiter == QLatin1String("PRESSING"))
        return QStringLiteral("Pressing");
    // Every bill the desk receives is a laundry bill.
    return QStringLiteral("Laundry");
}

std::function<void()>& beforeLaundryCommitHook()
{
    static std::function<void()> hook;
    return hook;
}

SettlementResult settleBill(Database& db, const Settlement& s, const ClerkContext& clerk)
{
    SettlementResult r;
    if (s.payMode.isEmpty()) {
        r.kind = SettlementResult::NoPayMode;
        return r;
    }
    const QString chargeTo = s.chargeTo.trimmed();
    const bool special = isSpecial(s.payMode);
    int room = 0;
    const bool toRoom = !special && isRoomNumber(chargeTo, &room);
    r.serviceCode = settledCode(s.payMode, chargeTo);
    // A room transfer names an in-house room; without one it is no company credit.
    if (s.payMode == QLatin1String("Room Transfer") && !toRoom) {
        r.kind = SettlementResult::RoomNotInHouse;
        return r;
    }
    const outlets::BillState& st = s.pricing.state;

    db.retrying([&] {
        r.kind = SettlementResult::Settled;
        r.postedRoom = 0;
        r.lineWritten = false;
        Transaction t(db);
        // The business date under its lock before anything else (common/businessdate.h).
        businessDateForSave(db, clerk.businessDate);
        if (toRoom) {
            db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE room_no = ?"), {room});
            if (!roomInHouse(db, room)) {
                r.kind = SettlementResult::RoomNotInHouse;
                return;
            }
        }
        // The bill's lines held; a bill another desk received meanwhile has
        // none open.
        if (db.exec(QStringLiteral("UPDATE salesHK SET paid = paid WHERE kotno = ? AND waiterno = ? AND paid = 'N'"),
                    {s.bill, laundryWord()}) == 0) {
            r.kind = SettlementResult::NoLines;
            return;
        }
        QString account;
        if (!special && !toRoom) {
            const QVariant no = db.scalar(
                QStringLiteral("SELECT CA_NO FROM ca_list WHERE CA_NAME = ? ORDER BY CA_NO LIMIT 1"), {chargeTo});
            if (no.isNull() || chargeTo.isEmpty()) {
                r.kind = SettlementResult::UnknownAccount;
                return;
            }
            account = variantText(no);
        }
        outlets::RoomStay stay;
        if (toRoom) {
            stay = outlets::roomStay(db, room);
            if (!stay.inHouse) {
                r.kind = SettlementResult::RoomNotInHouse;
                return;
            }
            if (stay.noPosting) {
                r.kind = SettlementResult::NoPosting;
                return;
            }
        }

        const bool full = s.balance.isZero();
        db.exec(QStringLiteral("UPDATE salesHK SET paid = ?, closer = ? WHERE waiterno = ? AND kotno = ?"),
                {full ? "Y" : "N", full ? "Y" : "N", laundryWord(), s.bill});

        Row bill;
        bill.set("tableno", toRoom ? QStringLiteral("0") : s.table)
            .set("Roomno", toRoom ? room : s.roomNo)
            .set("chargeto", chargeTo)
            .set("date", s.date)
            .set("kotno", s.bill)
            .set("waiterno", s.waiter)
            .set("totalprice", st.BillNet)
            .set("amount", s.amount)
            .set("paymode", s.payMode)
            .set("discount", s.discountPct)
            .set("paid", "1")
            .set("disamount", s.discountAmount)
            .set("time", s.serviceKind)
            .set("scode", r.serviceCode)
            .set("userid", clerk.userId)
            .set("kotmain", s.pricing.OrderNoList);
        if (special)
            bill.set("CancelReason", s.reason);
        insertRow(db, QStringLiteral("billHK"), bill);

        if (toRoom) {
            // One folio line per bill: a bill received in parts is on the
            // folio already with its whole net after the first part.
            const bool posted = db.exists(
                QStringLiteral("SELECT 1 FROM s1 WHERE paid_out = ? AND scode = ? AND sel = ? AND trbillno = ?"),
                {kPaidOut, folioCode(), s.bill, QString::number(s.bill)});
            if (!posted) {
                outlets::RoomCharge charge;
                charge.date = s.date;
                charge.room = room;
                charge.title = postedName(s.waiter);
                charge.amount = st.BillNet;
                charge.service = st.BillServiceAmt;
                charge.vat = st.BillVatAmt;
                charge.code = folioCode();
                charge.bill = s.bill;
                charge.foodPart = percent(st.BillGross, s.foodPct).roundToTaka();
                charge.paidOut = kPaidOut;
                charge.express = s.pricing.ExpressAmount;
                const Row line = outlets::roomChargeLine(stay, charge, clerk);
                folio::postLine(db, line);
                r.lineWritten = true;
            }
            r.postedRoom = room;
        } else if (!special) {
            accounts::CityEntry e;
            e.acNo = account;
            e.acName = chargeTo;
            e.ref = s.roomNo;
            e.billNo = QString::number(s.bill);
            e.by = QStringLiteral("CHARGE");
            e.dr = s.amount;
            e.date = s.date;
            e.type = QStringLiteral("FOOD");
            e.perticular = QStringLiteral("From Laundry Module");
            e.ledgerType = QStringLiteral("Company Credit");
            e.sourceKind = accounts::source::bill();
            e.outlet = ledgerOutlet();
            accounts::post(db, {e});
        }

        db.exec(QStringLiteral("UPDATE tblDiscountHK SET Express = ? WHERE kotno = ?"),
                {s.pricing.ExpressAmount.toSql(), s.bill});
        writeAudit(db, clerk, QStringLiteral("Lad./Min Bill Receive"),
                   QStringLiteral("Bill No.: %1, Price: %2, Amount: %3, Payable: %4, Discount %: %5")
                       .arg(s.bill)
                       .arg(s.priceText, s.netText, s.amountText, s.discountPct.toString()),
                   QStringLiteral("Pay Mode: %1, Charge To: %2").arg(s.payMode, chargeTo));
        if (special)
            db.exec(QStringLiteral("UPDATE ChallanNo SET Cancelar = ? WHERE kotno = ? AND Outlet = ?"),
                    {s.payMode, s.bill, ledgerOutlet()});
        if (beforeLaundryCommitHook())
            beforeLaundryCommitHook()();
        t.commit();
    });
    if (r.kind != SettlementResult::Settled)
        r.postedRoom = 0;
    return r;
}

}  // namespace hotel::laundry
