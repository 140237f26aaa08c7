#include "holdsettlement.h"

#include "checkout.h"
#include "cityaccounts.h"
#include "payment.h"
#include "posting.h"
#include "staylookup.h"
#include "accounts/cityposting.h"
#include "core/businessdate.h"
#include "core/audit.h"
#include "core/helpers.h"
#include "core/sitesettings.h"

#include <algorithm>

namespace hotel::folio {

namespace {

bool usesAccount(const QString& m) { return m == QLatin1String("Credit") || m == QLatin1String("Credit Card"); }
bool isTransfer(const QString& m) { return m == QLatin1String("Room Transfer"); }

HoldReceiptResult refuse(HoldReceiptResult::Kind k)
{
    HoldReceiptResult r;
    r.kind = k;
    return r;
}

HoldReceiptResult receiveOnce(Database& db, const ClerkContext& clerk, const HoldReceipt& in)
{
    // "Discount" posts under the adjustment picked for it: none picked is
    // no pay mode of the list but a choice still to make.
    if (in.payMode == QLatin1String("Discount") && in.adjustCode.trimmed().isEmpty())
        return refuse(HoldReceiptResult::NoAdjustment);
    const QString code = holdPayCode(in.payMode, in.adjustCode);
    if (code.isEmpty())
        return refuse(HoldReceiptResult::NoPayMode);
    if (in.amount <= Money())
        return refuse(HoldReceiptResult::NotPositive);
    if (in.amount.roundToPoisa() != in.amount)
        return refuse(HoldReceiptResult::NotPoisa);

    Transaction t(db);
    // The business date under its lock, then the rooms (ascending), then the bill.
    const QDate today = businessDateForSave(db, clerk.businessDate);
    const int receivingRoom = isTransfer(in.payMode) ? transferRoom(in.chargeTo) : 0;
    QList<int> rooms{in.heldRoom};
    if (receivingRoom > 0)
        rooms << receivingRoom;
    std::sort(rooms.begin(), rooms.end());
    for (int room : rooms)
        db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No = ?"), {room});
    db.exec(QStringLiteral("UPDATE Hold SET close = close WHERE billno = ?"), {in.rcard});
    const QVariant held =
        db.scalar(QStringLiteral("SELECT HoldAmount FROM Hold WHERE billno = ? AND close = 0"), {in.rcard});
    if (held.isNull())
        return refuse(HoldReceiptResult::NotHeld);
    // Held and received in whole poisa (as the window shows it): a bill held
    // with millionths before is finished by receiving it to the poisa.
    const Money heldAmount = Money::fromSql(held).roundToPoisa();
    if (in.amount > heldAmount)
        return refuse(HoldReceiptResult::MoreThanHeld);

    std::optional<PaymentAccount> account;
    if (usesAccount(in.payMode)) {
        const QVariant no = db.scalar(QStringLiteral("SELECT CA_NO FROM ca_list WHERE CA_NAME = ?"), {in.chargeTo.trimmed()});
        if (!no.isNull())
            account = paymentAccount(db, variantText(no));
        if (!account)
            return refuse(HoldReceiptResult::NoAccount);
        // The held bills' receipt routes a card by its own card-account
        // table, not the folio payment's.
        account->route.reset();
        if (const auto route = accounts::cardRouting(db, account->accountNo, accounts::caller::holdSettlement()))
            account->route = CardRoute{route->scheme, route->schemeName, route->bank, route->bankName};
    }
    StayLine receiving;
    int receivingCto = 0;
    if (isTransfer(in.payMode)) {
        receiving = readStay(db, QStringLiteral("gust = 1 AND roomno = ?"), receivingRoom);
        if (!receiving.found || receivingRoom == kHouseAccountRoom)
            return refuse(HoldReceiptResult::NoReceivingStay);
        // The transfer line goes to the bill the receiving room routes its
        // food to; a room with no such routing row has no bill to take it.
        const RecordSet routing =
            db.query(QStringLiteral("SELECT cto FROM Cto1 WHERE SERNAME = 'FOOD' AND ROOMNO = ?"), {receivingRoom});
        if (routing.isEmpty())
            return refuse(HoldReceiptResult::NoRouting);
        receivingCto = int(routing.integer("cto"));
    }
    const StayLine stay = readStay(db, QStringLiteral("rcard = ?"), in.rcard);

    HoldReceiptResult r;
    r.balance = heldAmount - in.amount;
    r.finished = r.balance.isZero();
    db.exec(QStringLiteral("UPDATE Hold SET HoldAmount = ?, close = ? WHERE billno = ?"),
            {r.balance.toSql(), r.finished ? 1 : 0, in.rcard});

    // The lines' numbers in one draw, in the order the lines are written:
    // the receiving room's (a transfer's), the held folio's, the house
    // account's; they go in one insert.
    std::vector<FolioLine> lines;
    // The settlement's lines carry no reservation number, rate, mark, bill
    // number, discount, balance, print or outlet: they keep the table's
    // defaults (the shift is kept: the shift's cash report counts by it).
    const QStringList unwritten{QStringLiteral("regno"), QStringLiteral("DollarRate"), QStringLiteral("TRno"),
                                QStringLiteral("CheckoRate"), QStringLiteral("sel"),   QStringLiteral("st"),
                                QStringLiteral("Balance"),    QStringLiteral("print"), QStringLiteral("paid_out")};
    const bool transfer = isTransfer(in.payMode);
    qint64 next = drawLineNumbers(db, transfer ? 3 : 2);
    qint64 cityLineNo = 0;
    if (transfer) {
        FolioLine l;
        l.id = next++;
        cityLineNo = l.id;
        l.date = today;
        l.billno = receiving.rcard;
        l.room = receivingRoom;
        l.name = receiving.name;
        l.passno = receiving.passport;
        l.sname = QStringLiteral("Transfer From Hold Bill: ") + in.rcard;
        l.ammount = in.amount;
        l.nat = receiving.nat;
        l.add = receiving.address;
        l.cto = receivingCto;
        l.payment = in.payMode;
        l.nameco = receiving.nameco;
        l.scode = code;
        l.trbillno = QString::number(in.heldRoom);
        l.gtype = receiving.gtype;
        l.unwritten = unwritten;
        lines.push_back(l);
    }
    FolioLine heldLine;
    heldLine.id = next++;
    r.heldLineNo = heldLine.id;
    if (!cityLineNo)
        cityLineNo = heldLine.id;
    heldLine.date = today;
    heldLine.billno = in.rcard;
    heldLine.room = stay.found ? stay.room : in.heldRoom;
    heldLine.name = stay.name;
    heldLine.passno = stay.passport;
    heldLine.sname = holdLineText(in);
    heldLine.credit = in.amount;
    heldLine.nat = stay.nat;
    heldLine.add = stay.address;
    heldLine.payment = in.payMode;
    heldLine.nameco = stay.nameco;
    heldLine.scode = code;
    heldLine.trbillno = QString::number(in.heldRoom);
    heldLine.gtype = stay.gtype;
    heldLine.unwritten = unwritten;
    FolioLine house = heldLine;
    house.id = next;
    house.billno = houseAccountBill();
    house.room = kHouseAccountRoom;
    house.name = siteSetting(db, QString::fromLatin1(kHouseAccountGuestName), QStringLiteral("HOUSE ACCOUNT"));
    // The held folio's line is written closed, with the folio; the house
    // account's stays open.
    heldLine.more.set(QStringLiteral("close"), 1);
    lines.push_back(heldLine);
    lines.push_back(house);
    insertFolioLines(db, clerk, lines);

    if (account) {
        PaymentRowsInput p;
        p.payWord = in.payMode == QLatin1String("Credit Card") ? QStringLiteral("Card") : QStringLiteral("Com");
        p.settleSide = QStringLiteral("Debit");
        p.amount = in.amount;
        p.accountNo = account->accountNo;
        p.accountName = in.chargeTo.trimmed();
        p.cardAccountName = in.chargeTo.trimmed();
        p.route = account->route;
        p.room = in.heldRoom;
        p.rcard = in.rcard;
        p.date = today;
        p.guestNames = in.chargeTo.trimmed();
        p.shiftId = clerk.shiftId;
        p.lineNo = cityLineNo;
        std::vector<CityRow> rows = paymentCityRows(p);
        // A held bill's receipt records no bank commission.
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [](const CityRow& c) { return c.by == QLatin1String("PAYMENT"); }),
                   rows.end());
        // Nor does it name a revenue type: its charges leave TYPE empty.
        for (CityRow& c : rows)
            c.type = QVariant();
        insertCityRows(db, rows);
    }
    writeAudit(db, clerk, QStringLiteral("Hold Bill Receive Form"), QStringLiteral("Receive a Hold Bill, Reg No.: ") + in.auditRegNo,
               QStringLiteral("Pay Mode: ") + in.payMode + QStringLiteral(", Receive Taka: ") + in.amountText);
    t.commit();
    return r;
}

}  // namespace

QString holdPayCode(const QString& m, const QString& adjustCode)
{
    if (m == QLatin1String("Cash"))
        return QStringLiteral("SP004");
    if (m == QLatin1String("Room Transfer"))
        return QStringLiteral("SPT05");
    if (m == QLatin1String("Credit"))
        return QStringLiteral("SP007");
    if (m == QLatin1String("Credit Card"))
        return QStringLiteral("SP006");
    if (m == QLatin1String("Discount"))
        return adjustCode.trimmed();
    if (m == QLatin1String("Complimentary"))
        return QStringLiteral("CPL01");
    if (m == QLatin1String("Void"))
        return QStringLiteral("VOID1");
    return QString();
}

QString holdLineText(const HoldReceipt& r)
{
    if (usesAccount(r.payMode) || isTransfer(r.payMode))
        return QStringLiteral("Hold Bill Payment Credit To ") + r.chargeTo.trimmed();
    if (r.payMode == QLatin1String("Discount"))
        return r.adjustName;
    return QStringLiteral("Hold Bill Payment By: ") + r.payMode;
}

HoldReceiptResult receiveHeldBill(Database& db, const ClerkContext& clerk, const HoldReceipt& r)
{
    HoldReceiptResult res;
    db.retrying([&] { res = receiveOnce(db, clerk, r); });
    return res;
}

}  // namespace hotel::folio
