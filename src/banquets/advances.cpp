/*
 * Takes one advance payment against a banquet booking or registration and writes what its pay mode
 * calls for. The save reads the number and amount from their texts first, then does the rest in
 * one transaction: business date, hold on the booking, lookup of the room or account, the rows,
 * commit. A refusal on the way returns before the commit, so nothing stays half written. The
 * advance row's id goes onto the ledger rows and ties them to it. The functions at the end fill
 * the dialog's lists, whose picks the save looks up again by name or room number.
 */
#include "advances.h"

#include "accounts/accountsettings.h"
#include "accounts/cityposting.h"
#include "accounts/desk/cashierentry.h"
#include "core/audit.h"
#include "core/businessdate.h"
#include "core/numconversion.h"
#include "core/rows.h"
#include "folio/foliolines.h"
#include "folio/moneyreceipt.h"
#include "funcodes.h"
#include "reservation.h"

#include <algorithm>
#include <limits>

namespace hotel::banquets {

// Built at the first call and alive until the program ends, so the reference may be kept. The
// false flag makes holdOwner look for the number in tblfunmaster.
const AdvanceOrigin& reservationAdvance()
{
    static const AdvanceOrigin o{origin::booking(), QStringLiteral("Advance Payment (Banquet Reservation)"), false};
    return o;
}

// The true flag sends holdOwner to tblfun_mst_mst, where the number is a functionno.
const AdvanceOrigin& registrationAdvance()
{
    static const AdvanceOrigin o{origin::function(), QStringLiteral("Advance Payment (Banquet Registration)"), true};
    return o;
}

// Returned by reference so that a caller sets the hook by assigning to it. It stays set for later
// saves until replaced, and an empty one is skipped.
std::function<void()>& afterBanquetAdvanceRowHook()
{
    static std::function<void()> hook;
    return hook;
}

QString banquetReceiptWords(Money amount)
{
    return wholeTakaWords(amount) + QStringLiteral(" Taka Only");
}

namespace {

// A new result's kind is Saved, so a refusal has to set its own. It starts afresh on purpose: an
// advance id already taken in the attempt is not handed out, since its row is rolled back.
BanquetAdvanceResult refuse(BanquetAdvanceResult::Kind k)
{
    BanquetAdvanceResult r;
    r.kind = k;
    return r;
}

// What a pay mode writes: paytype and scode of the advance row, and the ledger type. A null ledger
// also means that no account is looked up and no city row is posted.
struct ModeValues {
    const char* payType;
    const char* code;
    const char* ledger;  // the city rows' LedgerType; none for cash and room credit
};

// A cheque, for example, stores "Bank Cheque" with FC004 and posts to the ledger under "Bank
// Cheque". Receipts are decided apart from this, in hasReceipt.
ModeValues valuesOf(BanquetPayMode m)
{
    switch (m) {
    case BanquetPayMode::Cash: return {"Cash", "FA001", nullptr};
    case BanquetPayMode::Card: return {"Credit Card", "FC001", "Credit Card"};
    case BanquetPayMode::Company: return {"Credit", "FC002", "Company Credit"};
    case BanquetPayMode::Cheque: return {"Bank Cheque", "FC004", "Bank Cheque"};
    case BanquetPayMode::Room: return {"Room Transfer", "FR001", nullptr};
    }
    return {"", "", nullptr};
}

// Cash gets a receipt only, card and cheque a receipt and ledger rows, company credit ledger rows
// only, and room credit neither: it gets a folio line instead.
bool hasReceipt(BanquetPayMode m) { return m != BanquetPayMode::Company && m != BanquetPayMode::Room; }

// Holds the open booking or open registration the advance is taken on.
bool holdOwner(Database& db, const AdvanceOrigin& o, qint64 number)
{
    // Setting a column to itself changes no value, but the write holds the row until the
    // transaction ends, and the row count tells in the same step whether an open one exists. A
    // booking takes advances while ar is 0 and bCancel is 'Y'.
    const QString sql = o.registration
        ? QStringLiteral("UPDATE tblfun_mst_mst SET close = close WHERE functionno = ? AND close = 0")
        : QStringLiteral("UPDATE tblfunmaster SET ar = ar WHERE bookingno = ? AND ar = 0 AND bCancel = 'Y'");
    return db.exec(sql, {number}) > 0;
}

// The guest who pays by room credit, copied from the stay onto the folio line. It stays empty in
// the other modes, which do not read it.
struct Paying {
    QString rcard, name, nat, nameco, gtype;
};

// One whole attempt. Everything that may have changed since the dialog opened is read here, under
// the locks, and not passed in.
BanquetAdvanceResult saveOnce(Database& db, const AdvanceOrigin& o, const BanquetAdvance& a, qint64 number,
                              Money amount, const ClerkContext& ctx)
{
    Transaction t(db);
    // Every row the advance writes (its own, the room's folio line, the
    // receipt, the ledger rows) is dated the business date under the day
    // close's lock, taken before the booking: never the day the dialog
    // showed when it opened.
    const HeldBusinessDate day = businessDateForSave(db, ctx.businessDate);
    if (!holdOwner(db, o, number))
        return refuse(BanquetAdvanceResult::NoBooking);

    // A room is held and its stay read again: a guest who left since the
    // list was filled is not charged.
    Paying paying;
    int room = 0;
    if (a.mode == BanquetPayMode::Room) {
        // Text that is no number gives 0, which the test below refuses together with a room that
        // has no stay.
        room = a.accountName.trimmed().toInt();
        // The room is held before its stay is read. The other way round, the guest could leave
        // between the reading and the charge.
        db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No = ?"), {room});
        static const Columns kStay(QStringLiteral("Master"), {"rcard", "lname", "fname", "nat", "nameco", "gtype"});
        const RecordSet rs = db.query(kStay.select("FROM Master WHERE gust = 1 AND roomno = ?"), {room});
        if (room <= 0 || rs.isEmpty())
            return refuse(BanquetAdvanceResult::RoomNotInHouse);
        paying = {rs.text("rcard"), rs.text("lname") + QLatin1Char(' ') + rs.text("fname"), rs.text("nat"),
                  rs.text("nameco"), rs.text("gtype")};
    }
    const ModeValues v = valuesOf(a.mode);
    const QString account = a.mode == BanquetPayMode::Cheque ? a.chequeAccount : a.accountName;
    QString accountNo;
    Money pct;
    if (v.ledger) {
        // Accounts are found by name, as the dialog lists them; the order by number keeps the
        // choice steady should two share a name.
        const RecordSet rs = db.query(
            QStringLiteral("SELECT CA_NO, CA_ADJUST FROM ca_list WHERE CA_NAME = ? ORDER BY CA_NO"), {account});
        if (rs.isEmpty())
            return refuse(BanquetAdvanceResult::UnknownAccount);
        accountNo = rs.text("CA_NO");
        // The account's own adjustment, handed on to the card settlement rows; a NULL one counts
        // as an empty Money.
        pct = rs.isNull("CA_ADJUST") ? Money() : Money::fromSql(rs.value("CA_ADJUST"));
    }

    // Each row takes its number in its own insert, the series taken in the
    // order they always were: the advance's, the folio line's, the
    // receipt's. A day whose receipts are spent refuses the save, whose
    // rollback takes back what was written before.
    BanquetAdvanceResult r;
    // The room is written from its parsed number, so " 0305 " is stored as "305".
    const QString chargeTo = a.mode == BanquetPayMode::Cash     ? QStringLiteral("Cash")
        : a.mode == BanquetPayMode::Cheque                      ? QStringLiteral("Payment By: ") + a.chequeAccount
        : a.mode == BanquetPayMode::Room                        ? QString::number(room)
                                                                : a.accountName;
    // Room credit is written as closed and transferred from the start, because its amount goes
    // onto the guest's folio in this same save.
    const int carried = a.mode == BanquetPayMode::Room ? 1 : 0;
    // The bookingno column takes booking and function numbers alike; only fldOrigin tells which of
    // the two a row holds.
    r.advanceId = insertNumberedRow(db, QStringLiteral("tblfunadvance"), QStringLiteral("advid"),
                                    Row{{QStringLiteral("date"), day.dateFor(db)},
                                        {QStringLiteral("bookingno"), number},
                                        {QStringLiteral("amount"), amount.toSql()},
                                        {QStringLiteral("paytype"), QString::fromLatin1(v.payType)},
                                        {QStringLiteral("chargeto"), chargeTo},
                                        {QStringLiteral("userid"), ctx.userId},
                                        {QStringLiteral("time"), timeOfDay()},
                                        {QStringLiteral("close"), carried},
                                        {QStringLiteral("transfer"), carried},
                                        {QStringLiteral("scode"), QString::fromLatin1(v.code)},
                                        {QStringLiteral("refund"), 0},
                                        {QStringLiteral("refDate"), QDate(1990, 1, 1)},
                                        {QStringLiteral("refUserId"), QString()},
                                        {QStringLiteral("fldOrigin"), o.originCode}});
    // Still inside the transaction: an exception thrown by the hook leaves before the commit and
    // takes the advance row with it.
    if (afterBanquetAdvanceRowHook())
        afterBanquetAdvanceRowHook()();

    if (a.mode == BanquetPayMode::Room) {
        const QString no = QString::number(number);
        // The line is billed to the stay through rcard, while the banquet's number goes into TRno,
        // trbillno and regno. Number 1204 reads "Adv. for booking no. 1204".
        r.folioLine = folio::postLine(db, Row{{QStringLiteral("date"), day.dateFor(db)},
                                             {QStringLiteral("billno"), paying.rcard},
                                             {QStringLiteral("roomno"), room},
                                             {QStringLiteral("name"), paying.name},
                                             {QStringLiteral("Sname"), QStringLiteral("Adv. for booking no. ") + no},
                                             {QStringLiteral("ammount"), amount.toSql()},
                                             {QStringLiteral("TRno"), no},
                                             {QStringLiteral("nat"), paying.nat},
                                             {QStringLiteral("nameco"), paying.nameco},
                                             {QStringLiteral("scode"), QStringLiteral("CR001")},
                                             {QStringLiteral("trbillno"), no},
                                             {QStringLiteral("gtype"), paying.gtype},
                                             {QStringLiteral("userid"), ctx.userId},
                                             {QStringLiteral("time"), timeOfDay()},
                                             {QStringLiteral("regno"), no},
                                             {QStringLiteral("fldShiftId"), int(ctx.shiftId)}});
    }

    if (hasReceipt(a.mode)) {
        // A banquet receipt has no room or stay of its own: roomNo is "0" and rcard carries the
        // booking or function number.
        folio::MoneyReceipt m;
        m.guestName = a.host;
        m.company = a.company;
        m.roomNo = QStringLiteral("0");
        m.rcard = QString::number(number);
        m.taka = amount;
        m.words = banquetReceiptWords(amount);
        m.userId = ctx.userId;
        // Stands for no cheque date; only the cheque branch below replaces it, with the business
        // date when the given date is not valid.
        m.chequeDate = QDate(1900, 1, 1);
        if (a.mode == BanquetPayMode::Cash) {
            m.payMode = QStringLiteral("Cash Payment");
        } else if (a.mode == BanquetPayMode::Card) {
            m.payMode = a.accountName;
            m.onAccountOf = a.accountName;
        } else {
            // The cheque's number is kept on its receipt.
            m.payMode = QStringLiteral("Cheque");
            m.bankName = a.bankName;
            m.chequeDate = a.chequeDate.isValid() ? a.chequeDate : day.dateFor(db);
            m.onAccountOf = a.chequeNo;
        }
        const std::optional<QString> no = folio::insertNumberedReceipt(db, banquetReceiptPrefix(), day, m);
        if (!no)
            return refuse(BanquetAdvanceResult::ReceiptsUsedUp);
        r.receiptNo = *no;
    }

    if (v.ledger) {
        // The fields that all ledger rows of this advance share. The settlement rows and the
        // account's own row both start from it, so a field set here reaches each of them.
        accounts::CityEntry base;
        base.ref = number;
        base.billNo = QString::number(number);
        base.date = day;
        base.perticular = QStringLiteral("From Banquet Posting");
        base.ledgerType = QString::fromLatin1(v.ledger);
        base.shiftId = int(ctx.shiftId);
        base.s1Id = r.advanceId;
        base.type = QStringLiteral("FOOD");
        base.sourceKind = accounts::source::banquetAdvance();
        std::vector<accounts::CityEntry> rows;
        // The route is asked for by account number, not by pay mode. An account without one gets
        // just its own charge row below.
        if (const auto route = accounts::cardRouting(db, accountNo, banquetAdvanceCaller()))
            rows = accounts::cardSettlementRows(base, *route, amount, pct, account);
        // The chosen account is charged once; a cheque's bank account too.
        accounts::CityEntry own = base;
        own.acNo = accountNo;
        own.acName = account;
        own.by = QStringLiteral("CHARGE");
        own.dr = amount;
        rows.push_back(own);
        accounts::post(db, rows);
    }

    // The rows become lasting here, so the ids and the receipt number in r count only once this
    // has succeeded.
    t.commit();
    return r;
}

}  // namespace

BanquetAdvanceResult saveBanquetAdvance(Database& db, const AdvanceOrigin& o, const BanquetAdvance& a,
                                        const ClerkContext& ctx)
{
    // Empty text, 0 or a number beyond the int range is refused as NoBooking before the database
    // is touched, and ahead of a bad amount when both are wrong.
    const std::optional<int> number = wholeNumber(a.numberText, 1, std::numeric_limits<int>::max());
    if (!number)
        return refuse(BanquetAdvanceResult::NoBooking);
    // One reading of the amount for the test and the value: "1,500" is 1500.
    const std::optional<Money> amount = accounts::parseAmount(a.amountText);
    if (!amount || amountFault(*amount) != AmountFault::None)
        return refuse(BanquetAdvanceResult::BadAmount);
    BanquetAdvanceResult r;
    // The whole transaction sits inside the lambda, so a repeated attempt takes its locks and
    // reads afresh, and r is replaced as a whole rather than added to.
    db.retrying([&] { r = saveOnce(db, o, a, *number, *amount, ctx); });
    return r;
}

QStringList banquetCardAccounts(Database& db)
{
    return accounts::namesOf(db,
                             QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO IN (SELECT AccountNo FROM "
                                            "CityAccountSettings WHERE SetName = ?) ORDER BY CA_NAME"),
                             {QStringLiteral("BanquetCardAccounts")});
}

// Works by exclusion: an account added to ca_list appears here until it is put into the named set,
// and with an empty set every account is listed.
QStringList banquetCompanyAccounts(Database& db)
{
    return accounts::namesOf(db,
                             QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO NOT IN (SELECT AccountNo FROM "
                                            "CityAccountSettings WHERE SetName = ?) ORDER BY CA_NAME"),
                             {QStringLiteral("BanquetNonCompanyAccounts")});
}

// Occupied rooms other than those of type FOLIO. The pick comes back as accountName, which the
// save turns into a number again.
QStringList banquetRooms(Database& db)
{
    return accounts::namesOf(
        db, QStringLiteral("SELECT Room_No FROM rlist WHERE gust = 1 AND Room_Type <> ? ORDER BY Room_No"),
        {QStringLiteral("FOLIO")});
}

// Ordered by account number, unlike the card and company lists, which go by name. The pick comes
// back as chequeAccount.
QStringList banquetChequeAccounts(Database& db)
{
    return accounts::namesOf(db,
                             QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO IN (SELECT AccountNo FROM "
                                            "CityAccountSettings WHERE SetName = ?) ORDER BY CA_NO"),
                             {QStringLiteral("BanquetChequeAccount")});
}

}  // namespace hotel::banquets
