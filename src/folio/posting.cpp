/*
 * Posts one charge, adjustment, payment or room transfer as a single all-or-nothing save.
 * postToFolio hands the work to postOnce, which may run more than once. The business date is
 * locked first, then the rooms, then the stays are read, and every refusal but the one for used-up
 * receipts comes before a number is drawn. Then follow the folio lines, the city rows carrying the
 * new line number, the receipt and the audit row. A refusal returns before the commit, so nothing
 * of it is kept.
 */
#include "posting.h"

#include "cityaccounts.h"
#include "moneyreceipt.h"
#include "payment.h"
#include "core/audit.h"
#include "core/businessdate.h"
#include "core/rows.h"

#include <algorithm>

namespace hotel::folio {

// The function-local static is one hook for the whole process, handed out by reference so a caller
// can set it; while it is empty the save skips it. A retried save that reads the stays again calls
// it again.
std::function<void()>& afterStaysReadHook()
{
    static std::function<void()> hook;
    return hook;
}

namespace {

constexpr int kCashEntryRoom = 4000;

struct Stay {
    bool found = false;
    QString rcard, gtype, passport, nat, nameco, fname, lname;
    qint64 group = 0;
};

using Line = FolioLine;

// Holds the rooms, lowest number first, so that two saves touching the same
// two rooms wait for each other instead of dead-locking.
void holdRooms(Database& db, QList<int> rooms)
{
    // std::unique drops only neighbouring duplicates, so the sort has to come first. A transfer
    // naming room 305 on both sides becomes one update.
    std::sort(rooms.begin(), rooms.end());
    rooms.erase(std::unique(rooms.begin(), rooms.end()), rooms.end());
    // Setting gust to itself changes no value; the write is there for the row lock it takes, which
    // lasts until the transaction ends.
    for (int room : rooms)
        db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No = ?"), {room});
}

// The in-house stays of the rooms, read in one query.
QHash<int, Stay> readStays(Database& db, const QList<int>& rooms)
{
    const QString marks = QStringList(rooms.size(), QStringLiteral("?")).join(QLatin1Char(','));
    Params p;
    for (int r : rooms)
        p << r;
    static const Columns kStay(QStringLiteral("Master"),
                               {"roomno", "rcard", "gtype", "Passport_No", "nat", "nameco", "fname", "lname", "DD"});
    const RecordSet rs = db.query(kStay.select(QStringLiteral("FROM Master WHERE gust = 1 AND roomno IN (%1)").arg(marks)), p);
    QHash<int, Stay> stays;
    for (int i = 0; i < rs.rowCount(); ++i) {
        const int room = int(variantNumber(rs.at(i, "roomno")));
        // A room with several in-house rows keeps the first one read; a room with none has no
        // entry in the result.
        if (stays.contains(room))
            continue;
        Stay s;
        s.found = true;
        s.rcard = variantText(rs.at(i, "rcard"));
        s.gtype = variantText(rs.at(i, "gtype"));
        s.passport = variantText(rs.at(i, "Passport_No"));
        s.nat = variantText(rs.at(i, "nat"));
        s.nameco = variantText(rs.at(i, "nameco"));
        s.fname = variantText(rs.at(i, "fname"));
        s.lname = variantText(rs.at(i, "lname"));
        s.group = qint64(variantNumber(rs.at(i, "DD")));
        stays.insert(room, s);
    }
    return stays;
}

PostingResult refuse(PostingResult::Kind k, int room)
{
    PostingResult r;
    r.kind = k;
    r.room = room;
    return r;
}

PostingResult postOnce(Database& db, const ClerkContext& clerk, const PostingData& posted)
{
    // The line's amount changes hands or is charged in whole poisa: a
    // thousandth of a Taka would stay on the folio, owed for good by a guest
    // who can only pay in poisa. Its service charge and VAT are worked out to
    // the millionth, as the folio has always kept them.
    if (posted.amount.roundToPoisa() != posted.amount)
        return refuse(PostingResult::NotPoisa, posted.roomNo);
    Transaction t(db);
    // The line is dated the business date as it stands under its lock; a
    // form still showing a closed day is refused.
    PostingData d = posted;
    const HeldBusinessDate day = businessDateForSave(db, posted.date);
    d.date = day;
    // An adjustment wins when both flags are set, so it gets neither the city rows nor the receipt
    // further down.
    const bool payment = d.payment && !d.adjustment;
    const bool transfer = payment && d.code == QLatin1String("SPT05");
    QList<int> rooms{d.roomNo};
    if (transfer)
        rooms << d.transferRoom;
    holdRooms(db, rooms);
    // Read only after the rooms are held: a stay read earlier could have ended while this save
    // waited for the lock.
    const QHash<int, Stay> stays = readStays(db, rooms);
    if (afterStaysReadHook())
        afterStaysReadHook()();

    const Stay stay = stays.value(d.roomNo);
    if (!stay.found)
        return refuse(PostingResult::NoStay, d.roomNo);
    Stay receiving;
    if (transfer) {
        if (stay.group != 0)
            return refuse(PostingResult::PayingGroupRoom, d.roomNo);
        receiving = stays.value(d.transferRoom);
        if (!receiving.found)
            return refuse(PostingResult::NoReceivingStay, d.transferRoom);
        if (receiving.group != 0)
            return refuse(PostingResult::ReceivingGroupRoom, d.transferRoom);
    }
    // Any side but "Debit" makes this false, so a payment must also be checked for "Credit", or an
    // empty side would post as one. Charges and adjustments ignore the side.
    const bool debit = d.settleSide == QLatin1String("Debit");
    if (payment && !debit && d.settleSide != QLatin1String("Credit"))
        return refuse(PostingResult::NoSide, d.roomNo);

    int cto = 0;
    if (!d.adjustment && !payment) {
        // Only a charge needs a routing row: its cto goes onto the line below, and a missing row
        // refuses the charge instead of posting it with cto 0.
        const RecordSet routing = db.query(QStringLiteral("SELECT cto FROM Cto1 WHERE SERNAME = ? AND ROOMNO = ?"),
                                           {d.group, d.roomNo});
        if (routing.isEmpty())
            return refuse(PostingResult::NoRouting, d.roomNo);
        cto = int(routing.integer("cto"));
    }
    std::optional<PaymentAccount> account;
    if (payment && isAccountPayment(d.payWord)) {
        if (!d.accountNo.isEmpty())
            account = paymentAccount(db, d.accountNo);
        if (!account)
            return refuse(PostingResult::NoAccount, d.roomNo);
    }

    // Each number is drawn where its row is written, in the row's own
    // insert, in the order the series have always been taken: the folio
    // lines', the receipts', the audit's. A transfer's two lines take two
    // numbers of one draw and go in one insert.
    PostingResult r;
    if (transfer) {
        r.lineNo = drawLineNumbers(db, 2);
        r.receivingLineNo = r.lineNo + 1;
    }

    Line line;
    line.id = r.lineNo;
    line.date = d.date;
    line.billno = stay.rcard;
    line.room = d.roomNo;
    line.name = d.guestNames;
    line.passno = stay.passport;
    line.sname = d.narration.trimmed();
    line.nat = stay.nat;
    line.nameco = stay.nameco;
    line.service = d.service;
    line.tax = d.tax;
    line.scode = d.code;
    line.trbillno = d.billNo;
    line.gtype = d.roomNo == kCashEntryRoom ? QStringLiteral("CASH ENTRY") : stay.gtype;
    if (d.adjustment) {
        line.passno = d.passports;
        line.credit = d.amount;
        line.gtype = QString();
    } else if (payment) {
        if (isAccountPayment(d.payWord))
            line.passno = d.passports;
        (debit ? line.credit : line.ammount) = d.amount;
        line.payment = d.payWord;
    } else {
        line.ammount = d.amount;
        line.cto = cto;
        // A valid advance date replaces the business date on a charge's line alone; d.date itself
        // stays the held business date.
        if (d.advanceDate.isValid())
            line.date = d.advanceDate;
    }
    std::vector<Line> lines{line};
    if (transfer) {
        // The receiving line mirrors the paying one: a transfer of 500 on "Debit" puts 500 in
        // credit for the paying room and 500 in ammount for the receiving room, so the two cancel
        // out. The stay details come from the receiving room, but gtype is copied from the paying
        // line.
        Line in;
        in.id = r.receivingLineNo;
        in.date = d.date;
        in.billno = receiving.rcard;
        in.room = d.transferRoom;
        in.name = receiving.fname + QLatin1Char(' ') + receiving.lname;
        in.passno = receiving.passport;
        in.sname = QStringLiteral("Transfer From Room No ") + d.roomText;
        (debit ? in.ammount : in.credit) = d.amount;
        in.nat = receiving.nat;
        in.payment = d.payWord;
        in.nameco = receiving.nameco;
        in.service = d.service;
        in.tax = d.tax;
        in.scode = QStringLiteral("n");
        in.trbillno = d.billNo;
        in.gtype = line.gtype;
        lines.push_back(in);
    }
    // The lines go in before the city rows, because those carry r.lineNo, which an ordinary
    // posting has only once postFolioLine returns.
    if (transfer)
        insertFolioLines(db, clerk, lines);
    else
        r.lineNo = postFolioLine(db, clerk, line);

    if (account) {
        PaymentRowsInput in;
        in.payWord = d.payWord;
        in.settleSide = d.settleSide;
        in.amount = d.amount;
        in.accountNo = account->accountNo;
        in.accountName = d.accountName;
        in.cardAccountName = d.cardAccountName;
        in.commissionPct = account->commissionPct;
        in.route = account->route;
        in.room = d.roomNo;
        in.rcard = stay.rcard;
        in.date = d.date;
        in.guestNames = d.guestNames;
        in.shiftId = clerk.shiftId;
        in.lineNo = r.lineNo;
        insertCityRows(db, paymentCityRows(in));
    }
    if (payment && paymentHasReceipt(d.payWord, d.settleSide)) {
        MoneyReceipt m;
        m.guestName = d.receiptGuestName;
        m.company = d.company;
        m.roomNo = QString::number(d.roomNo);
        m.rcard = stay.rcard;
        m.taka = d.amount;
        m.words = receiptWords(d.amount);
        m.onAccountOf = d.onAccountOf;
        m.payMode = d.receiptPayMode;
        m.bankName = d.bankName;
        m.chequeDate = d.chequeDate;
        m.userId = clerk.userId;
        const std::optional<QString> no = insertNumberedReceipt(db, frontOfficePrefix(), day, m);
        // The folio line and any city rows are already inserted at this point; leaving without the
        // commit is what takes them back.
        if (!no)
            return refuse(PostingResult::ReceiptsUsedUp, d.roomNo);
        r.receiptNo = *no;
    }
    writeAudit(db, clerk, QStringLiteral("Service Entry Form"),
               QStringLiteral("Room No-") + d.roomText + QLatin1Char('(') + d.narration + QLatin1Char(')'),
               QStringLiteral("Ref No-") + d.billNo + QStringLiteral(", Taka-") + d.amountText);
    t.commit();
    return r;
}

}  // namespace

PostingResult postToFolio(Database& db, const ClerkContext& clerk, const PostingData& d)
{
    // Each run replaces the whole result, so line and receipt numbers from a run that was rolled
    // back are not handed to the caller.
    PostingResult r;
    db.retrying([&] { r = postOnce(db, clerk, d); });
    return r;
}

}  // namespace hotel::folio
