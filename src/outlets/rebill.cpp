#include "rebill.h"

#include "billstate.h"
#include "accounts/cityposting.h"
#include "admin/rights.h"
#include "common/audit.h"
#include "common/helpers.h"
#include "common/rows.h"
#include "folio/foliolines.h"

#include <QTime>

namespace hotel::outlets {

namespace {

bool isRoom(const QString& text, int* room)
{
    bool ok = false;
    *room = text.trimmed().toInt(&ok);
    return ok && *room > 0;
}

}  // namespace

RebillResult rebillBill(Database& db, const Outlet& o, const Rebill& in, const ClerkContext& clerk)
{
    RebillResult r;
    const QString mode = in.payMode;
    const QString chargeTo = in.chargeTo.trimmed();
    const bool plain = o.rebill->plainModes.contains(mode);
    int room = 0;
    const bool toRoom = !plain && isRoom(in.chargeTo, &room);
    const bool card = !plain && !toRoom && mode == QLatin1String("Credit Card");

    db.retrying([&] {
        r = RebillResult{};
        Transaction t(db);
        if (toRoom)
            db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE room_no = ?"), {room});
        const RecordSet old = db.query(
            QStringLiteral("SELECT scode, KotMain FROM %1 WHERE kotno = ? ORDER BY kotmain LIMIT 1").arg(o.bills.settledTable),
            {in.bill});
        if (old.isEmpty()) {
            r.kind = RebillResult::NoBill;
            return;
        }
        const QString serviceCode = old.text(0);
        const QString kotMain = old.text(1);

        // The account before anything is removed: an unknown one leaves the
        // bill settled as it was.
        QString acNo;
        Money rate;
        if (!plain && !toRoom) {
            const RecordSet a = db.query(
                QStringLiteral("SELECT CA_NO, CA_ADJUST FROM ca_list WHERE CA_NAME = ? ORDER BY CA_NO LIMIT 1"), {chargeTo});
            if (a.isEmpty()) {
                r.kind = RebillResult::UnknownAccount;
                return;
            }
            acNo = a.text(0);
            rate = a.isNull(1) ? Money() : a.money(1);
        }
        RecordSet stay;
        if (toRoom) {
            stay = db.query(QStringLiteral("SELECT m.fname, m.lname, m.Rcard, m.Passport_No, m.nat, m.haddr, m.nameco, "
                                           "m.gtype, COALESCE(c.cto, 0) FROM Master m "
                                           "LEFT JOIN Cto1 c ON c.ROOMNO = m.roomno AND c.SERNAME = 'FOOD' "
                                           "WHERE m.gust = 1 AND m.roomno = ? ORDER BY m.rcard LIMIT 1"),
                            {room});
            if (stay.isEmpty()) {
                r.kind = RebillResult::RoomNotInHouse;
                return;
            }
        }

        // What the earlier settlement left, and only that.
        const QString billNo = QString::number(in.bill);
        db.exec(QStringLiteral("DELETE FROM %1 WHERE kotno = ?").arg(o.bills.settledTable), {in.bill});
        for (const QString& kind : {accounts::source::bill(), accounts::source::rebill()})
            accounts::removeSource(db, o.postings.ledgerOutlet, kind, billNo, in.billDate);
        db.exec(QStringLiteral("DELETE FROM s1 WHERE paid_out = ? AND scode = ? AND sel = ? AND trbillno = ? AND date = ?"),
                {o.postings.paidOut, o.postings.folioCode, in.bill, billNo, in.billDate});

        Row bill;
        bill.set("tableno", in.table)
            .set("Roomno", in.room)
            .set("chargeto", QStringLiteral("0"))
            .set("date", in.billDate)
            .set("kotno", in.bill)
            .set("waiterno", in.waiter)
            .set("totalprice", in.totalPrice)
            .set("amount", in.amount)
            .set("paymode", mode)
            .set("discount", in.discountPct)
            .set("paid", "1")
            .set("disamount", in.discountAmount)
            .set("time", in.orderType)
            .set("scode", serviceCode)
            .set("userid", clerk.userId)
            .set("kotmain", kotMain)
            .set("fldCash", Money())
            .set("fldCredit", Money())
            .set("fldCard", Money())
            .set("fldVoid", Money())
            .set("fldComp", Money());
        QString reason;
        std::vector<accounts::CityEntry> city;
        accounts::CityEntry base;
        base.ref = kotMain;
        base.billNo = billNo;
        base.date = in.billDate;
        base.type = QStringLiteral("FOOD");
        base.by = QStringLiteral("CHARGE");
        base.dr = in.amount;
        base.sourceKind = accounts::source::rebill();
        base.outlet = o.postings.ledgerOutlet;

        if (plain) {
            reason = mode + QStringLiteral(" Sales");
            bill.set(mode == QLatin1String("Cash") ? "fldCash" : "fldComp", in.amount);
        } else if (toRoom) {
            reason = QStringLiteral("Charge to Room: ") + in.chargeTo;
            bill.set("tableno", QStringLiteral("0")).set("Roomno", room).set("chargeto", QString::number(room));
            bill.set("fldCash", in.amount);
        } else if (card) {
            reason = QStringLiteral("Charge to: ") + in.chargeTo;
            bill.set("chargeto", in.chargeTo).set("fldCard", in.amount);
            base.ledgerType = QStringLiteral("Credit Card");
            base.perticular = in.orderType;
            base.card = chargeTo;
            if (const auto route = accounts::cardRouting(db, acNo, o.rebill->routingCaller)) {
                const Money pct = route->fixedPct.value_or(rate);
                for (accounts::CityEntry& e : accounts::cardSettlementRows(base, *route, in.amount, pct, chargeTo)) {
                    e.s1Id = QVariant();
                    if (e.crType.toString() == QLatin1String("ADJUSTMENT"))
                        e.perticular = in.orderType + QStringLiteral("(Bank Commission ") + FormatMoney(pct)
                            + QStringLiteral("%)_") + o.postings.cityName;
                    else
                        e.crType = QVariant();
                    city.push_back(e);
                }
                // The scheme row names the bank where the account says so.
                if (o.rebill->bankParticularAccounts.contains(acNo)) {
                    city.front().perticular = route->bankName;
                    city.front().card = in.chargeTo;
                }
            }
            accounts::CityEntry own = base;
            own.acNo = acNo;
            own.acName = chargeTo;
            city.push_back(own);
        } else {
            reason = QStringLiteral("Credit to: ") + in.chargeTo;
            bill.set("chargeto", in.chargeTo).set("fldCredit", in.amount);
            accounts::CityEntry company = base;
            company.acNo = acNo;
            company.acName = chargeTo;
            company.perticular = QStringLiteral("Rebill Posting");
            company.ledgerType = QStringLiteral("Company Credit");
            city.push_back(company);
        }
        bill.set("CancelReason", reason).set("fldString", reason);
        insertRow(db, o.bills.settledTable, bill);
        accounts::post(db, city);

        if (toRoom) {
            const RecordSet hd = db.query(
                QStringLiteral("SELECT totalcost, service, tax, damount FROM %1 WHERE kotno = ? LIMIT 1").arg(o.bills.headerTable),
                {in.bill});
            if (hd.isEmpty())
                throw std::runtime_error("The bill has no header to post.");
            const QString name = stay.isNull(0) || stay.isNull(1) ? QString() : stay.text(0) + QLatin1Char(' ') + stay.text(1);
            Row line;
            line.set("date", in.billDate)
                .set("billno", stay.text(2))
                .set("roomno", room)
                .set("name", name)
                .set("passno", stay.text(3))
                .set("Sname", postedBillTitle(o, in.orderType))
                .set("ammount", hd.money(0))
                .set("credit", Money())
                .set("nat", stay.text(4))
                .set("fldAdd", stay.text(5))
                .set("cto", qRound(stay.number(8)))
                .set("close", 0)
                .set("nameco", stay.text(6))
                .set("service", hd.money(1))
                .set("tax", hd.money(2))
                .set("scode", o.postings.folioCode)
                .set("trbillno", billNo)
                .set("gtype", stay.text(7))
                .set("userid", clerk.userId)
                .set("time", QTime::currentTime().toString(QStringLiteral("hh:mm:ss")))
                .set("sel", in.bill)
                .set("st", hd.money(3))
                .set("paid_out", o.postings.paidOut)
                .set("MgRemarks", "N/A")
                .set("GstRemarks", "N/A")
                .set("Bfast", "N");
            folio::postLine(db, line);
            r.postedRoom = room;
        }

        db.exec(QStringLiteral("UPDATE %1 SET paymode = ? WHERE kotno = ? AND staffno = ?").arg(o.orders.linesTable),
                {mode, in.bill, o.orders.staffNo});
        writeAudit(db, clerk, o.rebill->auditTitle,
                   QStringLiteral("Price: %1, Amount: %2, Payable: %3, Pay Mode: %4")
                       .arg(in.totalText, in.earlierText, in.amountText, mode),
                   QStringLiteral("Discount %: %1, Charge To: %2").arg(in.discountText, in.chargeTo));
        t.commit();
    });
    if (r.kind != RebillResult::Rebilled)
        r.postedRoom = 0;
    return r;
}

bool mayOpenRebill(Database& db, const Outlet& o, const QString& userId, int passwordPurpose)
{
    if (passwordPurpose == 2)
        return true;
    return admin::readHubRights(db, userId).adminOptions.contains(o.rebill->right);
}

RecordSet settledBillsOfDay(Database& db, const Outlet& o, const QDate& day)
{
    return db.query(QStringLiteral("SELECT tableno, date, kotno, time, waiterno, Roomno, totalprice FROM %1 "
                                   "WHERE date = ? ORDER BY kotno")
                        .arg(o.bills.settledTable),
                    {day});
}

RebillLoad loadRebill(Database& db, const Outlet& o, qint64 bill)
{
    const RecordSet rs = db.query(
        QStringLiteral("SELECT (SELECT paymode FROM %1 WHERE kotno = ? ORDER BY kotmain LIMIT 1), "
                       "(SELECT COALESCE(SUM(amount), 0) FROM %1 WHERE kotno = ?), "
                       "(SELECT COALESCE(SUM(ttotal), 0) FROM %2 WHERE kotno = ?), "
                       "(SELECT COUNT(*) FROM %2 WHERE kotno = ?), "
                       "(SELECT drate FROM %2 WHERE kotno = ? LIMIT 1), (SELECT damount FROM %2 WHERE kotno = ? LIMIT 1)")
            .arg(o.bills.settledTable, o.bills.headerTable),
        {bill, bill, bill, bill, bill, bill});
    RebillLoad l;
    l.earlierPayMode = rs.text(0);
    l.billAmount = rs.money(1).roundToTaka();
    l.headerTotal = rs.money(2).roundToTaka();
    l.header = rs.number(3) > 0;
    l.discountPct = rs.isNull(4) ? Money() : rs.money(4);
    l.discountAmount = rs.isNull(5) ? Money() : rs.money(5).roundToTaka();
    return l;
}

QStringList occupiedRooms(Database& db)
{
    const RecordSet rs = db.query(
        QStringLiteral("SELECT Room_No FROM rlist WHERE gust = 1 AND Room_No NOT IN (2000, 4000) ORDER BY Room_No"));
    QStringList rooms;
    for (int i = 0; i < rs.rowCount(); ++i)
        rooms << QString::number(qint64(variantNumber(rs.at(i, 0))));
    return rooms;
}

QString groupMasterOf(Database& db, int room)
{
    const RecordSet rs = db.query(QStringLiteral("SELECT m.RoomNo FROM GroupDetails d JOIN GroupMaster m ON m.MasterNo = d.MasterNo "
                                                 "WHERE d.DGuest = 1 AND d.DRoomNo = ? LIMIT 1"),
                                  {room});
    return rs.isEmpty() ? QString() : QStringLiteral("Master: ") + rs.text(0);
}

}  // namespace hotel::outlets
