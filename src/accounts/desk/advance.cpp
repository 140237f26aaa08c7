/*
 * Takes an advance payment for a reservation and books it, by pay mode, on the tables it concerns.
 * saveAdvance checks the booking number and the amount before it touches the database, then runs
 * saveOnce under the database's retry. saveOnce does all its writing in one transaction: the r1
 * row comes first, because the city-ledger rows carry its id, then the paying room's folio line,
 * the receipt and the ledger rows as the mode requires. A refusal returns before the commit, so
 * nothing written up to then stays. The list functions supply the names and rooms the form offers;
 * the save looks the chosen one up again.
 */
#include "advance.h"

#include "accounts/accountsettings.h"
#include "accounts/cityposting.h"
#include "cashierentry.h"
#include "core/audit.h"
#include "core/businessdate.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/rows.h"
#include "folio/moneyreceipt.h"
#include "folio/posting.h"

#include <functional>

namespace hotel::accounts {

// The code goes into the r1 row's scode; a room credit's folio line carries the same "CR001". The
// switch has no default, so a compiler that checks enum switches can point out a mode added
// without a code.
QString advanceCode(AdvanceMode m)
{
    switch (m) {
    case AdvanceMode::Cash: return QStringLiteral("CA001");
    case AdvanceMode::Card: return QStringLiteral("CC001");
    case AdvanceMode::Company: return QStringLiteral("CC002");
    case AdvanceMode::Cheque: return QStringLiteral("CC003");
    case AdvanceMode::MBanking: return QStringLiteral("CC004");
    case AdvanceMode::Room: return QStringLiteral("CR001");
    }
    return QString();
}

// Has to cover the same modes as isAccountMode, since the word becomes the ledgerType of their
// city rows. Cash and Room write no such rows and get an empty word.
QString advanceLedgerWord(AdvanceMode m)
{
    switch (m) {
    case AdvanceMode::Card: return QStringLiteral("Credit Card");
    case AdvanceMode::Company: return QStringLiteral("Company Credit");
    case AdvanceMode::Cheque: return QStringLiteral("Bank Cheque");
    case AdvanceMode::MBanking: return QStringLiteral("M-Banking");
    default: return QString();
    }
}

QString advanceReceiptTemplate() { return QStringLiteral("rptPaymentR.rpt"); }

// One hook for the whole process, returned by reference so that it can be assigned. It is empty
// unless set, and a set hook runs again on each retry of the save.
std::function<void()>& afterAdvanceRowHook()
{
    static std::function<void()> hook;
    return hook;
}

namespace {

// Sets the kind alone and leaves the ids and the receipt number at their defaults, so a refused
// save never shows a number whose row was rolled back.
AdvanceResult refuse(AdvanceResult::Kind k)
{
    AdvanceResult r;
    r.kind = k;
    return r;
}

// These modes book on a city account: saveOnce looks the account up by name before writing and
// posts its ledger rows at the end.
bool isAccountMode(AdvanceMode m)
{
    return m == AdvanceMode::Card || m == AdvanceMode::Company || m == AdvanceMode::Cheque
        || m == AdvanceMode::MBanking;
}

// Cash, card, cheque and M-banking get a receipt. Company and room credit get none, and their
// receiptNo stays empty.
bool hasReceipt(AdvanceMode m) { return m != AdvanceMode::Company && m != AdvanceMode::Room; }

// The paying guest's stay as read from Master, filled for a room credit only. This guest may be
// another person than the one the booking is for.
struct Paying {
    QString rcard, name, nat, nameco, gtype;
};

// One attempt at the save. The lookups that can refuse come before the first insert; only a lack
// of receipt numbers refuses later, and the rollback then undoes the r1 row.
AdvanceResult saveOnce(Database& db, const AdvanceInput& in, Money amount, const QDate& shownDay)
{
    Transaction t(db);
    // Every row of the advance is dated the business date read under the
    // day close's lock: a workstation still showing a day closed meanwhile
    // is refused, and a close running now is waited for.
    const HeldBusinessDate day = businessDateForSave(db, shownDay);
    const QString user = variantText(G().UserId);

    // The paying room is held and its stay read again: a guest who left since
    // the list was filled is not charged.
    Paying paying;
    if (in.mode == AdvanceMode::Room) {
        // The update changes no value. It is there to take the write lock before the SELECT, so
        // that the room's stay cannot change between this check and the charge.
        db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No = ?"), {in.payingRoom});
        static const Columns kStay(QStringLiteral("Master"), {"rcard", "lname", "fname", "nat", "nameco", "gtype"});
        const RecordSet rs = db.query(kStay.select("FROM Master WHERE gust = 1 AND roomno = ?"), {in.payingRoom});
        if (rs.isEmpty())
            return refuse(AdvanceResult::RoomNotInHouse);
        paying = {rs.text("rcard"), rs.text("lname") + QLatin1Char(' ') + rs.text("fname"), rs.text("nat"),
                  rs.text("nameco"), rs.text("gtype")};
    }
    QString accountNo;
    Money pct;
    if (isAccountMode(in.mode)) {
        // Account names need not be unique: with several matches the lowest CA_NO is taken. A NULL
        // CA_ADJUST counts as a zero percentage.
        const RecordSet rs = db.query(
            QStringLiteral("SELECT CA_NO, CA_ADJUST FROM ca_list WHERE CA_NAME = ? ORDER BY CA_NO"), {in.accountName});
        if (rs.isEmpty())
            return refuse(AdvanceResult::UnknownAccount);
        accountNo = rs.text("CA_NO");
        pct = rs.isNull("CA_ADJUST") ? Money() : Money::fromSql(rs.value("CA_ADJUST"));
    }

    // Each row takes its number in its own insert, the series taken in the
    // order they always were: the advance's, the folio line's, the
    // receipt's. A day whose receipts are spent refuses the save, whose
    // rollback takes back what was written before.
    AdvanceResult r;
    // Paytype holds a different thing by mode: "Cash", the paying room's number such as "305", or
    // the chosen account's name.
    const QString payType = in.mode == AdvanceMode::Cash ? QStringLiteral("Cash")
        : in.mode == AdvanceMode::Room                   ? QString::number(in.payingRoom)
                                                         : in.accountName;
    r.advanceId = insertNumberedRow(db, QStringLiteral("r1"), QStringLiteral("itemid"),
                                    Row{{QStringLiteral("date"), day.dateFor(db)},
                                        {QStringLiteral("billno"), in.bookingNo},
                                        {QStringLiteral("amount"), amount.toSql()},
                                        {QStringLiteral("paytype"), payType},
                                        {QStringLiteral("userid"), user},
                                        {QStringLiteral("time"), timeOfDay()},
                                        {QStringLiteral("close"), 0},
                                        {QStringLiteral("transfer"), 0},
                                        {QStringLiteral("scode"), advanceCode(in.mode)},
                                        // Texts that may be empty are stored empty, not NULL.
                                        {QStringLiteral("remarks"), in.mrNo.isNull() ? QStringLiteral("") : in.mrNo},
                                        {QStringLiteral("refund"), 0},
                                        {QStringLiteral("fldShiftId"), int(G().ShiftId)},
                                        {QStringLiteral("RegProof"), in.roomKey},
                                        {QStringLiteral("refDate"), QDate(1990, 1, 1)},
                                        {QStringLiteral("refUserId"), QStringLiteral("")}});
    // Called while the transaction is open, so an exception from the hook leaves before the commit
    // and takes the r1 row with it.
    if (afterAdvanceRowHook())
        afterAdvanceRowHook()();

    // The line sits on the paying guest's folio, so billno, roomno, name and company are those of
    // the paying stay. The booking it pays for is named by Sname, trbillno and regno, and TRno
    // holds the booked room's key. Mixing the two sets would charge the wrong folio.
    if (in.mode == AdvanceMode::Room) {
        r.folioLine = folio::postLine(db, Row{{QStringLiteral("date"), day.date()},
                                             {QStringLiteral("billno"), paying.rcard},
                                             {QStringLiteral("roomno"), in.payingRoom},
                                             {QStringLiteral("name"), paying.name},
                                             {QStringLiteral("Sname"), QStringLiteral("Adv. for booking no. ") + in.bookingNo},
                                             {QStringLiteral("ammount"), amount.toSql()},
                                             {QStringLiteral("TRno"), in.roomKey},
                                             {QStringLiteral("nat"), paying.nat},
                                             {QStringLiteral("nameco"), paying.nameco},
                                             {QStringLiteral("scode"), QStringLiteral("CR001")},
                                             {QStringLiteral("trbillno"), in.bookingNo},
                                             {QStringLiteral("gtype"), paying.gtype},
                                             {QStringLiteral("userid"), user},
                                             {QStringLiteral("time"), timeOfDay()},
                                             {QStringLiteral("regno"), in.bookingNo},
                                             {QStringLiteral("fldShiftId"), int(G().ShiftId)}});
    }

    if (hasReceipt(in.mode)) {
        folio::MoneyReceipt m;
        // The receipt names the guest of the reservation. Its values come from the input, not from
        // the tables, so the caller must have filled them; bookingGuest can supply them by room
        // key.
        m.guestName = in.guestTitle + QStringLiteral("  ") + in.firstName + QStringLiteral("  ") + in.lastName;
        m.company = in.company;
        m.roomNo = in.roomNo;
        m.rcard = in.roomKey;
        m.taka = amount;
        m.words = folio::receiptWords(amount);
        m.userId = user;
        // For M/R number 1203, a cash receipt reads "MR # 1203" with "Cash Payment". The other
        // modes give the bare text and the account's name, with the business date as the cheque
        // date, since the input carries no date of its own.
        if (in.mode == AdvanceMode::Cash) {
            m.onAccountOf = QStringLiteral("MR # ") + in.mrNo;
            m.payMode = QStringLiteral("Cash Payment");
            m.chequeDate = QDate(1900, 1, 1);
        } else {
            m.onAccountOf = in.mrNo;
            m.payMode = in.accountName;
            m.chequeDate = day;
        }
        const std::optional<QString> no = folio::insertNumberedReceipt(db, folio::frontOfficePrefix(), day, m);
        // No number left for the day: returning here drops the transaction uncommitted, and the r1
        // row goes with it.
        if (!no)
            return refuse(AdvanceResult::ReceiptsUsedUp);
        r.receiptNo = *no;
    }

    if (isAccountMode(in.mode)) {
        // The fields shared by all ledger rows of this advance. Account, side and amount are left
        // out, as they differ from row to row.
        CityEntry base;
        // The conversion drops leading zeros, so booking "00001234" is referenced as "1234"; a
        // text that is no number would give "0".
        base.ref = QString::number(in.bookingNo.toLongLong());
        base.billNo = in.roomKey;
        base.date = day;
        base.perticular = in.mrNo;
        base.ledgerType = advanceLedgerWord(in.mode);
        base.shiftId = int(G().ShiftId);
        // Ties the ledger rows to the r1 row, which is why that row must be inserted first.
        base.s1Id = r.advanceId;
        base.type = QStringLiteral("FOOD");
        base.sourceKind = source::advance();
        std::vector<CityEntry> rows;
        // A routed account gets its card settlement rows ahead of its own row, worked out from the
        // amount and the account's percentage. Without a route the vector stays empty and the
        // account's own charge is the only row posted.
        if (const std::optional<CardRouting> route = cardRouting(db, accountNo, caller::reservationAdvance()))
            rows = cardSettlementRows(base, *route, amount, pct, in.accountName);
        // The chosen account is debited the full amount, routed or not; the percentage goes to the
        // settlement rows only.
        CityEntry own = base;
        own.acNo = accountNo;
        own.acName = in.accountName;
        own.by = QStringLiteral("CHARGE");
        own.dr = amount;
        rows.push_back(own);
        post(db, rows);
    }

    // Every return above leaves the transaction uncommitted. The ids and the receipt number in the
    // result count only from here on.
    t.commit();
    return r;
}

}  // namespace

AdvanceResult saveAdvance(Database& db, const AdvanceInput& in) { return saveAdvance(db, in, G().BusinessDate); }

// The amount is parsed by the cashier entry's rules, so both forms accept the same range and two
// decimals. An empty booking number or a bad amount is refused without opening a transaction.
AdvanceResult saveAdvance(Database& db, const AdvanceInput& in, const QDate& shownDay)
{
    if (in.bookingNo.trimmed().isEmpty())
        return refuse(AdvanceResult::NoBooking);
    // An advance of 0 is no advance: nothing is received, no receipt printed.
    const std::optional<Money> amount = parseAmount(in.amountText);
    if (!amount || amountFault(*amount) != AmountFault::None)
        return refuse(AdvanceResult::BadAmount);
    AdvanceResult r;
    // A refusal is an ordinary return that the retry cannot see, so it is not tried again. Each
    // run replaces the whole result, and nothing from an abandoned attempt remains in it.
    db.retrying([&] { r = saveOnce(db, in, *amount, shownDay); });
    return r;
}

// An unknown key gives five empty texts, which the caller cannot tell from a booking with blank
// fields.
BookingGuest bookingGuest(Database& db, const QString& roomKey)
{
    static const Columns kBooking(QStringLiteral("reseSub"),
                                  {"GuestTitle", "First_name", "Last_name", "Compay_Name", "roomno"});
    const RecordSet rs = db.query(kBooking.select("FROM reseSub WHERE RegProof = ?"), {roomKey});
    if (rs.isEmpty())
        return {};
    return {rs.text("GuestTitle"), rs.text("First_name"), rs.text("Last_name"), rs.text("Compay_Name"),
            rs.text("roomno")};
}

QStringList advanceCardNames(Database& db)
{
    return namesOf(db,
                   QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO IN (SELECT AccountNo FROM "
                                  "CityAccountSettings WHERE SetName = ?) ORDER BY CA_NAME"),
                   {settingSets::advanceCardTypes()});
}

// Found by exclusion: an account in none of these six sets counts as a company, so a new account
// is offered here until it is put into one of them.
QStringList advanceCompanyNames(Database& db)
{
    return namesOf(db,
                   QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO NOT IN (SELECT AccountNo FROM "
                                  "CityAccountSettings WHERE SetName IN (?, ?, ?, ?, ?, ?)) ORDER BY CA_NAME"),
                   {QStringLiteral("CardSchemeAccounts"), QStringLiteral("ReservedAccounts"),
                    QStringLiteral("BankCardAccounts"), QStringLiteral("MobileBankingAccounts"),
                    QStringLiteral("ChequeAccount"), QStringLiteral("CardTypeAccounts")});
}

// The list is a picture of the moment. A guest may leave while the form is open, so saveOnce
// checks the stay again under its lock.
QStringList advanceRooms(Database& db)
{
    return namesOf(db, QStringLiteral("SELECT Room_No FROM rlist WHERE gust = 1 AND Room_Type <> ? ORDER BY Room_No"),
                   {QStringLiteral("FOLIO")});
}

// Ordered by account number, not by name as the card and company lists are, so the lowest-numbered
// account comes first.
QStringList advanceChequeAccounts(Database& db)
{
    return namesOf(db,
                   QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO IN (SELECT AccountNo FROM "
                                  "CityAccountSettings WHERE SetName = ?) ORDER BY CA_NO"),
                   {QStringLiteral("ChequeAccount")});
}

// The set read here is also one of those advanceCompanyNames leaves out, so an M-banking account
// is not offered as a company too.
QStringList advanceMBankingAccounts(Database& db)
{
    return namesOf(db,
                   QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO IN (SELECT AccountNo FROM "
                                  "CityAccountSettings WHERE SetName = ?) ORDER BY CA_NO"),
                   {QStringLiteral("MobileBankingAccounts")});
}

}  // namespace hotel::accounts
