#include "rebill.h"

#include "paymodes.h"
#include "roomposting.h"
#include "settlement.h"

#include "accounts/cityposting.h"
#include "core/audit.h"
#include "core/helpers.h"
#include "core/rows.h"
#include "core/schema.h"
#include "folio/foliolines.h"


namespace hotel::pos {

namespace {
bool declares(const QString& table, const QString& column)
{
    for (const schema::Column& c : schema::declaredColumns(table))
        if (c.name.compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
}  // namespace

Money rebillNet(Money received) { return received.roundToPoisa(); }

RebillResult rebillBill(Database& db, const Desk& d, const Rebill& in, const ClerkContext& clerk)
{
    RebillResult r;
    if (!d.rebill) {
        r.kind = RebillResult::NoBill;
        return r;
    }
    const RebillPart& part = required(d.rebill);
    if (in.amount.isNegative() || (in.amount.isZero() && !part.zeroAmount)) {
        r.kind = RebillResult::BadAmount;
        return r;
    }
    if (!inWholePoisa(in.amount)) {
        r.kind = RebillResult::NotPoisa;
        return r;
    }
    const QString mode = in.payMode;
    // A save without a pay mode of the list writes nothing: it would post to
    // whatever account the box last showed.
    if (!required(d.rebill).payModes.contains(mode)) {
        r.kind = RebillResult::NoPayMode;
        return r;
    }
    const QString chargeTo = in.chargeTo.trimmed();
    const bool plain = required(d.rebill).plainModes.contains(mode);
    int room = 0;
    const bool toRoom = !plain && isRoomNumber(in.chargeTo, &room);
    if (part.roomModes.contains(mode) && !toRoom) {
        r.kind = RebillResult::NoRoom;
        return r;
    }
    const PayModeRule* rule = payModeRule(d, mode);
    const bool card = !plain && !toRoom && rule && rule->ledger == Ledger::Card;

    db.retrying([&] {
        r = RebillResult{};
        Transaction t(db);
        if (toRoom)
            db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE room_no = ?"), {room});
        // The settled bill held: a second rebill of it waits here and then
        // replaces what this one wrote.
        if (db.exec(QStringLiteral("UPDATE %1 SET paid = paid WHERE kotno = ?").arg(d.bills.settledTable), {in.bill})
            == 0) {
            r.kind = RebillResult::NoBill;
            return;
        }
        const RecordSet old = db.query(
            QStringLiteral("SELECT scode, KotMain, "
                           "(SELECT COALESCE(SUM(amount), 0) FROM %1 WHERE kotno = ?) AS received "
                           "FROM %1 WHERE kotno = ? ORDER BY kotmain LIMIT 1")
                .arg(d.bills.settledTable),
            {in.bill, in.bill});
        QString serviceCode = old.text("scode");
        const QString oldKotMain = old.text("KotMain");
        const QString kotMain = part.kotMainIsBill ? QString::number(in.bill) : oldKotMain;
        // A desk whose folio lines carry the bill's own code finds and posts them by it.
        const QString settledFolioCode =
            d.postings.folioCodeFromBill && !serviceCode.isEmpty() ? serviceCode : d.postings.folioCode;
        // A desk whose rebill posts a code of its own removes the settlement's
        // line and an earlier rebill's alike.
        QString folioCode = part.folioCode.isEmpty() ? settledFolioCode : part.folioCode;
        // A desk whose postings are coded by the bill's service.
        if (!part.folioCodeByWaiter.isEmpty()) {
            folioCode.clear();
            for (const auto& [waiter, code] : part.folioCodeByWaiter)
                if (waiter == in.waiter)
                    folioCode = code;
        }
        if (!part.folioCode.isEmpty())
            serviceCode = part.folioCode;
        else if (part.codeOfNewMode && rule && !rule->settledCode.isEmpty())
            serviceCode = rule->settledCode;
        // Never more than the bill, as the window showed it: what it was
        // received for, read under the hold.
        const Money whole = rebillNet(old.money("received"));
        if (in.amount > whole) {
            r.kind = RebillResult::AboveBill;
            r.bill = whole;
            return;
        }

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
            acNo = a.text("CA_NO");
            rate = a.isNull(1) ? Money() : a.money("CA_ADJUST");
        }
        RoomStay stay;
        RecordSet hd;
        if (toRoom) {
            stay = roomStay(db, room);
            if (!stay.inHouse) {
                r.kind = RebillResult::RoomNotInHouse;
                return;
            }
            // The folio line carries the header's amounts: without it the
            // bill stays settled as it was.
            hd = db.query(QStringLiteral("SELECT totalcost, service, tax, damount, KotMain FROM %1 WHERE kotno = ? LIMIT 1")
                              .arg(d.bills.headerTable),
                          {in.bill});
            if (hd.isEmpty()) {
                r.kind = RebillResult::NoHeader;
                return;
            }
        }

        // The bill's folio line is found as the settlement (or a rebill) wrote it.
        const QString billNo = QString::number(in.bill);
        const QString folioRef = d.postings.folioOrderNo && !oldKotMain.isEmpty() ? oldKotMain : billNo;
        const QString folioWhere = QStringLiteral(
            "paid_out = ? AND scode IN (?, ?) AND sel = ? AND trbillno = ? AND date = ?");
        const Params folioKeys = {d.postings.paidOut, folioCode, settledFolioCode, in.bill, folioRef, in.billDate};
        // A line of a closed folio is the guest's settled account: the bill
        // stays as it was rather than lose its charge there.
        if (db.exists(QStringLiteral("SELECT 1 FROM s1 WHERE ") + folioWhere + QStringLiteral(" AND close <> 0"),
                      folioKeys)) {
            r.kind = RebillResult::FolioClosed;
            return;
        }

        // What the earlier settlement left, and only that.
        db.exec(QStringLiteral("DELETE FROM %1 WHERE kotno = ?").arg(d.bills.settledTable), {in.bill});
        for (const QString& kind : {accounts::source::bill(), accounts::source::rebill()})
            accounts::removeSource(db, d.postings.ledgerOutlet, kind, billNo, in.billDate);
        db.exec(QStringLiteral("DELETE FROM s1 WHERE ") + folioWhere, folioKeys);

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
            .set("kotmain", kotMain);
        const bool parts = d.bills.partColumns;
        if (parts)
            bill.set("fldCash", Money())
                .set("fldCredit", Money())
                .set("fldCard", Money())
                .set("fldVoid", Money())
                .set("fldComp", Money());
        auto part_ = [&](const char* column, Money v) {
            if (parts)
                bill.set(column, v);
        };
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
        base.outlet = d.postings.ledgerOutlet;

        if (plain) {
            reason = mode + QStringLiteral(" Sales");
            if (mode == QLatin1String("Cash") || !part.plainPartsZero)
                part_(mode == QLatin1String("Cash") ? "fldCash" : "fldComp", in.amount);
        } else if (toRoom) {
            reason = part.roomReason + in.chargeTo;
            bill.set("tableno", QStringLiteral("0")).set("Roomno", room).set("chargeto", QString::number(room));
            if (!part.plainPartsZero)
                part_("fldCash", in.amount);
        } else if (card) {
            reason = part.accountReasonIsChargeTo ? in.chargeTo : QStringLiteral("Charge to: ") + in.chargeTo;
            bill.set("chargeto", in.chargeTo);
            part_("fldCard", in.amount);
            base.ledgerType = QStringLiteral("Credit Card");
            base.perticular = in.orderType;
            base.card = chargeTo;
            const auto route = accounts::cardRouting(db, acNo, required(d.rebill).routingCaller);
            if (route && part.routedCardPairOnly) {
                // The scheme's and the bank's debit, named by the card (or
                // by the bank where the account says so); no commission.
                for (accounts::CityEntry& e : accounts::cardSettlementRows(base, *route, in.amount, Money(), chargeTo)) {
                    if (e.crType.toString() == QLatin1String("ADJUSTMENT"))
                        continue;
                    e.s1Id = QVariant();
                    e.crType = QVariant();
                    e.ref = billNo;
                    e.card = in.chargeTo;
                    e.perticular = chargeTo + part.postingSuffix;
                    city.push_back(e);
                }
                if (part.bankParticularAccounts.contains(acNo))
                    city.front().perticular = route->bankName + part.postingSuffix;
            } else if (route) {
                const Money pct = route->fixedPct.value_or(rate);
                for (accounts::CityEntry& e : accounts::cardSettlementRows(base, *route, in.amount, pct, chargeTo)) {
                    e.s1Id = QVariant();
                    if (e.crType.toString() == QLatin1String("ADJUSTMENT"))
                        e.perticular = in.orderType + QStringLiteral("(Bank Commission ")
                            + FormatMoney(required(d.rebill).commissionTextRecordedRate ? rate : pct) + QStringLiteral("%)_")
                            + (required(d.rebill).commissionCity.isEmpty() ? d.postings.cityName : required(d.rebill).commissionCity);
                    else
                        e.crType = QVariant();
                    city.push_back(e);
                }
                // The scheme row names the bank where the account says so.
                if (required(d.rebill).bankParticularAccounts.contains(acNo)) {
                    city.front().perticular = route->bankName;
                    city.front().card = in.chargeTo;
                }
            }
            if (!(route && part.routedCardPairOnly)) {
                accounts::CityEntry own = base;
                own.acNo = acNo;
                own.acName = chargeTo;
                if (required(d.rebill).ownRowNamesCard)
                    own.perticular = (required(d.rebill).ownRowNameAsChosen ? in.chargeTo : chargeTo)
                        + required(d.rebill).postingSuffix;
                city.push_back(own);
            }
        } else {
            reason = part.accountReasonIsChargeTo ? in.chargeTo : QStringLiteral("Credit to: ") + in.chargeTo;
            bill.set("chargeto", in.chargeTo);
            part_("fldCredit", in.amount);
            accounts::CityEntry company = base;
            company.acNo = acNo;
            company.acName = chargeTo;
            company.perticular = required(d.rebill).postingText + required(d.rebill).postingSuffix;
            company.ledgerType = QStringLiteral("Company Credit");
            city.push_back(company);
        }
        for (const char* column : {"CancelReason", "fldString"})
            if (declares(d.bills.settledTable, QString::fromLatin1(column)))
                bill.set(column, reason);
        insertRow(db, d.bills.settledTable, bill);
        accounts::post(db, city);

        if (toRoom) {
            RoomCharge c;
            c.date = in.billDate;
            c.room = room;
            c.title = in.folioTitle;
            c.amount = hd.money("totalcost");
            c.service = hd.money("service");
            c.vat = hd.money("tax");
            c.code = folioCode;
            c.bill = int(in.bill);
            if (d.postings.folioOrderNo)
                c.orderNo = hd.text("KotMain");
            if (part.folioDiscount)
                c.foodPart = hd.money("damount");
            c.paidOut = d.postings.paidOut;
            folio::postLine(db, roomChargeLine(stay, c, clerk));
            r.postedRoom = room;
        }

        if (d.orders.payModeOnLines)
            db.exec(QStringLiteral("UPDATE %1 SET paymode = ? WHERE kotno = ? AND staffno = ?").arg(d.orders.linesTable),
                    {mode, in.bill, d.orders.staffNo});
        writeAudit(db, clerk, required(d.rebill).auditTitle,
                   QStringLiteral("Price: %1, Amount: %2, Payable: %3, Pay Mode: %4")
                       .arg(in.totalText, in.earlierText, in.amountText, mode),
                   QStringLiteral("Discount %: %1, Charge To: %2").arg(in.discountText, in.chargeTo));
        t.commit();
    });
    if (r.kind != RebillResult::Rebilled)
        r.postedRoom = 0;
    return r;
}

void windowOfBillUpdate(RebillPart& p)
{
    p.amountEnterOpensPayMode = false;
    p.payEnterReadiesSave = true;
    p.plainModeReadiesSave = false;
    p.chargeToKeptModes = {QStringLiteral("House Use")};
    p.chargeToPicksFirst = false;
    p.listsTyped = false;
}

}  // namespace hotel::pos
