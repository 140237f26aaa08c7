/*
 * Takes one payment against a split bill and writes it wherever it must appear: a credit line in
 * s1, a copy of that line in S1SplitRecord, a matching charge on the receiving room for a
 * transfer, and city account rows for the two credit modes. receiveOnce does this in one
 * transaction. It checks the input, locks the business date and the rooms, looks up stays, routing
 * and account, and then draws line numbers and writes. Each refusal returns before a number is
 * drawn. The list functions at the end supply the accounts and rooms to choose from, and
 * receiveOnce looks up the chosen one itself.
 */
#include "splitpayment.h"

#include "cityaccounts.h"
#include "foliolines.h"
#include "splitfolio.h"
#include "staylookup.h"
#include "accounts/cityposting.h"
#include "core/businessdate.h"
#include "core/audit.h"
#include "core/helpers.h"

#include <algorithm>
#include <optional>

namespace hotel::folio::split {

namespace {

const QString kExcluded = QStringLiteral("SplitCreditExcluded");

// The stay in house that `where` picks.
StayLine inHouse(Database& db, const QString& where, const QVariant& key)
{
    // The text of where goes straight into the SQL, so it must be a fixed condition with one
    // question mark; the changing value belongs in key.
    return readStay(db, QStringLiteral("gust = 1 AND ") + where, key);
}

// The bill a room routes its food to (1 company, 0 guest); none when the
// room has no such routing row.
std::optional<int> foodRouting(Database& db, int room)
{
    // A missing row is kept apart from 0, because 0 is a real answer, the guest bill. Turning
    // "none" into 0 would post to a bill the room was never routed to.
    const RecordSet r = db.query(QStringLiteral("SELECT cto FROM Cto1 WHERE SERNAME = 'FOOD' AND ROOMNO = ?"), {room});
    if (r.isEmpty())
        return std::nullopt;
    return int(r.integer("cto"));
}

// The columns of the folio line builder that neither line of a split
// payment names (the shift is kept: the shift's cash report counts by it).
QStringList splitUnnamedColumns()
{
    return {QStringLiteral("regno"), QStringLiteral("DollarRate"), QStringLiteral("TRno"),  QStringLiteral("CheckoRate"),
            QStringLiteral("sel"),   QStringLiteral("st"),         QStringLiteral("Balance"), QStringLiteral("print"),
            QStringLiteral("paid_out")};
}

// Fills in what a line takes from the stay. Amounts, code, routing and id are left for the caller,
// as the charge and the payment of a transfer differ in them.
FolioLine lineFor(const StayLine& s, const QDate& date)
{
    FolioLine l;
    l.date = date;
    l.billno = s.rcard;
    l.room = s.room;
    l.name = s.name;
    l.passno = s.passport;
    l.nat = s.nat;
    l.add = s.address;
    l.nameco = s.nameco;
    l.gtype = s.gtype;
    return l;
}

SplitPaymentResult refuse(SplitPaymentResult::Kind k)
{
    SplitPaymentResult r;
    r.kind = k;
    return r;
}

bool known(const QString& m)
{
    // The match is exact, including case. The later branches compare the same texts, and the last
    // else takes whatever remains to be Discount, so a mode added here needs its own branch there.
    static const QStringList modes = {"Cash", "Credit", "Credit Card", "Room Transfer", "Discount"};
    return modes.contains(m);
}

SplitPaymentResult receiveOnce(Database& db, const ClerkContext& clerk, const SplitPayment& in)
{
    const QString mode = in.payMode;
    if (!known(mode))
        return refuse(SplitPaymentResult::NoPayMode);
    if (in.amount <= Money())
        return refuse(SplitPaymentResult::NotPositive);
    // An amount finer than a poisa is refused rather than rounded: 10.05 equals its rounded value
    // and passes, 10.005 does not.
    if (in.amount.roundToPoisa() != in.amount)
        return refuse(SplitPaymentResult::NotPoisa);
    if (mode == QLatin1String("Discount") && !in.adjustCode.trimmed().startsWith(QLatin1Char('D')))
        return refuse(SplitPaymentResult::NoAdjustment);
    const bool transfer = mode == QLatin1String("Room Transfer");
    const int receivingRoom = transfer ? transferRoom(in.chargeTo) : 0;

    Transaction t(db);
    // The business date under its lock, then the rooms, by number.
    const QDate day = businessDateForSave(db, clerk.businessDate);
    QList<int> rooms{in.room};
    if (receivingRoom > 0)
        rooms << receivingRoom;
    // Locking in ascending order keeps two opposite transfers from blocking each other: 305 to 210
    // and 210 to 305 both take room 210 first. The UPDATE sets gust to itself, so it changes no
    // data and serves to hold the row until the transaction ends.
    std::sort(rooms.begin(), rooms.end());
    for (int room : rooms)
        db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No = ?"), {room});

    const StayLine paying = inHouse(db, QStringLiteral("rcard = ?"), in.rcard.trimmed());
    if (!paying.found)
        return refuse(SplitPaymentResult::NotInHouse);
    StayLine receiving;
    if (transfer) {
        // A transfer to the paying room itself would charge and credit the same folio. The stay's
        // own room is compared here, not in.room.
        if (receivingRoom == paying.room || receivingRoom == 2000)
            return refuse(SplitPaymentResult::NoReceivingStay);
        receiving = inHouse(db, QStringLiteral("roomno = ?"), receivingRoom);
        if (!receiving.found)
            return refuse(SplitPaymentResult::NoReceivingStay);
    }
    // Each line goes to the bill its room routes its food to; a room with no
    // such routing row has no bill to take it, and nothing is written.
    const std::optional<int> payingCto = foodRouting(db, in.room);
    // Without a transfer there is no receiving room, so a stand-by 0 keeps the test below from
    // refusing the payment; that 0 is not written to a line.
    const std::optional<int> receivingCto = transfer ? foodRouting(db, receivingRoom) : std::optional<int>(0);
    if (!payingCto || !receivingCto)
        return refuse(SplitPaymentResult::NoRouting);
    QString accountNo, ledger;
    Money pct;
    const bool credit = mode == QLatin1String("Credit") || mode == QLatin1String("Credit Card");
    if (credit) {
        // The account is found by its name, trimmed. The percentage is needed for card settlement
        // alone, and a NULL one counts as zero.
        const RecordSet a = db.query(QStringLiteral("SELECT CA_NO, CA_LEDGER, CA_ADJUST FROM ca_list WHERE CA_NAME = ?"),
                                     {in.chargeTo.trimmed()});
        if (a.isEmpty())
            return refuse(SplitPaymentResult::NoAccount);
        accountNo = a.text("CA_NO");
        ledger = a.text("CA_LEDGER");
        pct = a.isNull("CA_ADJUST") ? Money() : Money::fromSql(a.value("CA_ADJUST"));
    }

    SplitPaymentResult r;
    // A transfer draws two consecutive numbers: with 5001 drawn, the receiving room's charge is
    // 5001 and the payment 5002. In the other modes the payment takes the number drawn.
    const qint64 first = drawLineNumbers(db, transfer ? 2 : 1);
    std::vector<FolioLine> lines;
    if (transfer) {
        FolioLine c = lineFor(receiving, day);
        c.id = first;
        c.sname = QStringLiteral("Transfer From Room#: ") + QString::number(in.room);
        // The charge carries the amount in ammount and the payment carries the same amount in
        // credit, so the transfer shifts the balance between the two rooms and leaves their sum
        // unchanged.
        c.ammount = in.amount;
        c.cto = *receivingCto;
        c.payment = QStringLiteral("Room Transfer");
        c.scode = QStringLiteral("SPT05");
        c.trbillno = QString::number(in.room);
        // The counter-line names no remark and no reference: they keep the
        // table's defaults, as the columns neither line names do.
        c.unwritten = splitUnnamedColumns() + QStringList{QStringLiteral("MgRemarks"), QStringLiteral("GstRemarks")};
        lines.push_back(c);
    }
    FolioLine pay = lineFor(paying, day);
    pay.id = transfer ? first + 1 : first;
    // Replaces the room that lineFor took from the stay, so the line lies on the room whose lock
    // and food routing were taken above.
    pay.room = in.room;
    pay.credit = in.amount;
    pay.cto = *payingCto;
    pay.payment = mode;
    pay.trbillno = QString::number(in.room);
    // The payment line carries no reference, rate, mark, bill number,
    // discount, balance, print or outlet: they keep the table's defaults.
    pay.unwritten = splitUnnamedColumns();
    if (mode == QLatin1String("Cash")) {
        pay.scode = QStringLiteral("SP004");
        pay.sname = QStringLiteral("Cash Payment");
    } else if (mode == QLatin1String("Credit")) {
        pay.scode = QStringLiteral("SP007");
        pay.sname = QStringLiteral("Credit to: ") + in.chargeTo.trimmed();
    } else if (mode == QLatin1String("Credit Card")) {
        pay.scode = QStringLiteral("SP006");
        pay.sname = QStringLiteral("Credit to: ") + in.chargeTo.trimmed();
    } else if (transfer) {
        pay.scode = QStringLiteral("SPT05");
        pay.sname = QStringLiteral("Charge to: ") + QString::number(receivingRoom);
    } else {
        pay.scode = in.adjustCode.trimmed();
        pay.sname = in.adjustName.trimmed();
    }
    r.lineNo = pay.id;

    if (credit) {
        accounts::CityEntry debit;
        debit.acNo = accountNo;
        debit.acName = in.chargeTo.trimmed();
        debit.ref = QString::number(in.room);
        debit.billNo = in.rcard.trimmed();
        debit.by = QStringLiteral("CHARGE");
        debit.dr = in.amount;
        debit.date = day;
        debit.type = QStringLiteral("FOOD");
        debit.perticular = QStringLiteral("From Split Bill Reg.# ") + in.rcard.trimmed() + QStringLiteral(", Split# ")
                           + in.billNoText;
        debit.ledgerType = ledger;
        debit.shiftId = 0;
        // Ties the city account entry to the payment line in s1, which is why the line number has
        // to be drawn before this point.
        debit.s1Id = pay.id;
        debit.sourceKind = accounts::source::split();
        std::vector<accounts::CityEntry> rows;
        if (mode == QLatin1String("Credit Card")) {
            // When the account has no routing, the card payment is posted as the plain debit, just
            // like Credit.
            if (const auto route = accounts::cardRouting(db, accountNo, accounts::caller::split())) {
                std::vector<accounts::CityEntry> card =
                    accounts::cardSettlementRows(debit, *route, in.amount, pct, in.chargeTo.trimmed());
                // The rows are addressed by position, so cardSettlementRows must return at least
                // three and keep their order. The changes set fields to NULL that a split payment
                // leaves empty, and give the third row the clerk's shift.
                card[0].card = QVariant();
                card[1].card = QVariant();
                card[1].crType = QVariant();
                card[2].shiftId = clerk.shiftId;
                card[2].type = QVariant();
                rows.insert(rows.end(), card.begin(), card.end());
            }
        }
        // The debit goes in last, after the settlement rows. Three settlement rows thus make
        // cityRows 4, and a plain credit makes it 1.
        rows.push_back(debit);
        accounts::post(db, rows);
        r.cityRows = int(rows.size());
    }
    lines.push_back(pay);
    insertFolioLines(db, clerk, lines);
    // Has to follow insertFolioLines, since it reads the payment line back from s1. Copying the
    // line into the split bill lets its credit count in that bill's balance. The receiving room's
    // charge is not copied, as it belongs to another stay.
    db.exec(QStringLiteral("INSERT INTO S1SplitRecord(%1, fldFlug, fldNewBill) SELECT %1, 1, ? FROM s1 WHERE itemid = ?")
                .arg(lineColumns().join(QStringLiteral(", "))),
            {in.billNo, pay.id});
    // The detail ends in the amount as typed, without the blanks at its end.
    writeAudit(db, clerk, auditTitle(), QStringLiteral("Receive a Split Bill, Reg No.: ") + in.rcard,
               (QStringLiteral("Pay Mode: ") + mode + QStringLiteral(", Receive Taka: ") + in.amountText).trimmed());
    t.commit();
    return r;
}

QStringList names(Database& db, const QString& sql, const Params& p)
{
    RecordSet rs = db.query(sql, p);
    QStringList out;
    // The read's one column, whatever it is named.
    for (const RecordRow& row : rs.each())
        out << variantText(row.field(0)).trimmed();
    return out;
}

}  // namespace

SplitPaymentResult receiveSplitPayment(Database& db, const ClerkContext& clerk, const SplitPayment& p)
{
    SplitPaymentResult r;
    // A repeated attempt runs receiveOnce from the top, with a new transaction, new checks and new
    // line numbers, and its result replaces the earlier one.
    db.retrying([&] { r = receiveOnce(db, clerk, p); });
    return r;
}

QStringList splitCardAccounts(Database& db)
{
    return names(db,
                 QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO IN (SELECT AccountNo FROM CityAccountSettings "
                                "WHERE SetName = ?) ORDER BY CA_NAME"),
                 {sets::cardTypes()});
}

// Works by exclusion, unlike splitCardAccounts: an account is offered unless the set names it, so
// an empty set offers every account in ca_list.
QStringList splitCreditAccounts(Database& db)
{
    return names(db,
                 QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO NOT IN (SELECT AccountNo FROM "
                                "CityAccountSettings WHERE SetName = ?) ORDER BY CA_NAME"),
                 {kExcluded});
}

// Leaves out the same two rooms that receiveOnce refuses, the payer's own and 2000. A listed room
// can still be refused later if its guest has left by then, because the stay is read again under
// the lock.
QStringList transferRooms(Database& db, int ownRoom)
{
    return names(db,
                 QStringLiteral("SELECT Room_No FROM rlist WHERE gust = 1 AND Room_No <> 2000 AND Room_No <> ? "
                                "ORDER BY Room_No"),
                 {ownRoom});
}

}  // namespace hotel::folio::split
