/*
 * Settles printed function bills, replaces a settlement made earlier (rebill) and deletes
 * settlements, keeping receipts, city ledger, guest folio and the paid and close flags in step. A
 * save checks the clerk's input first, then opens a transaction that holds the function and its
 * bill, reads the amounts again, makes its remaining checks and only then posts. The pay mode
 * table decides which postings a settlement makes. Removal finds those postings again by outlet,
 * source kind, function number, date and folio text, so the writing and the removing code must
 * agree on these values.
 */
#include "settlement.h"

#include "accounts/accountsettings.h"
#include "accounts/cityposting.h"
#include "accounts/desk/cashierentry.h"
#include "core/businessdate.h"
#include "core/audit.h"
#include "core/helpers.h"
#include "core/rows.h"
#include "folio/foliolines.h"
#include "funbill.h"
#include "funcodes.h"
#include "reservation.h"
#include "pos/rebill.h"
#include "pos/settlement.h"

#include <limits>

namespace hotel::banquets {

namespace {

SettlementResult refuse(SettlementResult::Kind k)
{
    SettlementResult r;
    r.kind = k;
    return r;
}

// The upper limit is that of int although the result is a qint64, because wholeNumber works in
// int. Zero and negative numbers give nullopt, which callers report as a refusal.
std::optional<qint64> functionNumber(const QString& text)
{
    const std::optional<int> n = wholeNumber(text, 1, std::numeric_limits<int>::max());
    if (!n)
        return std::nullopt;
    return qint64(*n);
}

// The card routing of the rebill's rows is its own; the receipt's is the
// card rule's.
QString callerOf(SettleMode m, const pos::PayModeRule& card)
{
    return m == SettleMode::Rebill ? banquetRebillCaller() : card.routingCaller;
}

// This text is a key as well as a label: settleFunctionBill stores it as the folio line's Sname
// and removePostings searches for it. With other wording, lines already stored would no longer be
// found.
QString folioName(qint64 fn) { return QStringLiteral("Transfer from function no: ") + QString::number(fn); }

// Posts the city rows a settlement saved on a closed day the other way
// round on the business date: the closed day keeps the ledger its close
// took, and the removal stands on the day it was made.
void reverseClosedDay(Database& db, qint64 fn, const QDate& day, const ClerkContext& ctx)
{
    static const Columns kCity(QStringLiteral("city"),
                               {"AC_NO", "AC_NAME", "PERTICULAR", "REF", "BY", "DR", "CR", "CR_Type", "LedgerType",
                                "TYPE", "PERSON", "Card"});
    // The first three values are the key under which settleFunctionBill posts, and the date
    // narrows it to one closed day. Rows of other days are dealt with by their own pass of the
    // loop in removePostings.
    const RecordSet rs = db.query(kCity.select("FROM city WHERE Outlet = ? AND SourceKind = ? AND BILL_NO = ? AND "
                                               "DATE = ? ORDER BY ItemId"),
                                  {settlementOutlet(), settlementSource(), QString::number(fn), day});
    std::vector<accounts::CityEntry> rows;
    for (int k = 0; k < rs.rowCount(); ++k) {
        accounts::CityEntry e;
        e.acNo = variantText(rs.at(k, "AC_NO"));
        e.acName = variantText(rs.at(k, "AC_NAME"));
        e.perticular = variantText(rs.at(k, "PERTICULAR"));
        e.ref = rs.at(k, "REF");
        e.billNo = QString::number(fn);
        e.by = variantText(rs.at(k, "BY"));
        // Debit and credit change places: a charge of DR 500, CR 0 comes back as DR 0, CR 500, so
        // the account's two rows cancel out.
        e.dr = rs.moneyAt(k, "CR");
        e.cr = rs.moneyAt(k, "DR");
        e.crType = rs.at(k, "CR_Type");
        e.date = ctx.businessDate;
        e.ledgerType = rs.at(k, "LedgerType");
        e.type = rs.at(k, "TYPE");
        e.person = rs.at(k, "PERSON");
        e.card = rs.at(k, "Card");
        e.shiftId = int(ctx.shiftId);
        e.userId = ctx.userId;
        // The removal has a source kind of its own, so a later removal doesn't pick these
        // counter-rows up and reverse them again.
        e.sourceKind = settlementRemovalSource();
        e.outlet = settlementOutlet();
        rows.push_back(e);
    }
    accounts::post(db, rows);
}

// Removes what the function's settlements posted: the city rows by the
// settlement key on each date a settlement was saved (a closed day's posted
// back on the business date instead), the folio lines, the settlement rows.
// Refuses (false) when a folio line is already settled.
bool removePostings(Database& db, qint64 fn, const ClerkContext& ctx)
{
    // The folio is tested before anything is changed here, since a settled line makes the whole
    // removal impossible. Both codes are searched because the line was stored with BCN01 for a
    // conference and BBN01 otherwise.
    const folio::HeldLines lines = folio::holdOpenLinesWhere(
        db, QStringLiteral("paid_out = ? AND Sname = ? AND scode IN ('BBN01', 'BCN01')"), {fn, folioName(fn)});
    if (!lines.allOpen())
        return false;
    // The receipts tell on which dates city rows were posted, as a settlement writes both with the
    // same business date. They must therefore be read before the DELETE below takes them away.
    const RecordSet dates =
        db.query(QStringLiteral("SELECT DISTINCT date FROM tblfunreceive WHERE functionno = ?"), {fn});
    for (int k = 0; k < dates.rowCount(); ++k) {
        const QDate day = variantDate(dates.at(k, "date"));
        // With one part received yesterday and one today, yesterday's city rows stay and get
        // counter-rows dated today, while today's are simply removed.
        if (day < ctx.businessDate)
            reverseClosedDay(db, fn, day, ctx);
        else
            accounts::removeSource(db, settlementOutlet(), settlementSource(), QString::number(fn), day);
    }
    folio::removeLines(db, lines);
    // A closed day's receipts stay for that day's cash sheet, as its close
    // counted them; the sheet shows their removal today.
    db.exec(QStringLiteral("INSERT INTO tblfunreceiveremoved(date, functionno, amount, chargeto, scode, fldRemovedOn, "
                           "fldRemovedBy) SELECT date, functionno, amount, chargeto, scode, ?, ? FROM tblfunreceive "
                           "WHERE functionno = ? AND date < ?"),
            {ctx.businessDate, ctx.userId, fn, ctx.businessDate});
    // Runs after the copy above, which reads the same rows. Receipts of the business date itself
    // are not copied, so they go without an entry in tblfunreceiveremoved.
    db.exec(QStringLiteral("DELETE FROM tblfunreceive WHERE functionno = ?"), {fn});
    return true;
}

// readBill fills this by position, so the order of the members must match its list. net is the
// stored grandtotal, with advances already off; after is the amount after discount, before service
// charge and VAT.
struct Bill {
    Money total, net, rate, discount, after, service, vat;
};

// Filled by position in settleFunctionBill, so a member moved here would put a value in the wrong
// folio column.
struct Guest {
    QString rcard, name, passport, nat, nameco, gtype;
};

}  // namespace

namespace {

// One rule for each pay mode, read by settleFunctionBill: a ledger other than None posts city
// rows, folioLine posts to the guest's folio, and a mode with neither, such as CASH, leaves only
// the receipt. settledCode goes into the receipt's scode.
QVector<pos::PayModeRule> describeBanquetPayModes()
{
    auto rule = [](const char* word, const char* code) {
        pos::PayModeRule r;
        r.mode = QString::fromLatin1(word);
        r.settledCode = QString::fromLatin1(code);
        r.reason = false;
        return r;
    };
    // These modes need an account: ChargeTo::Account makes an empty charge-to a refusal. The
    // braces in the particular are a placeholder that pos::fillText fills when the city row is
    // made.
    auto ledger = [&](const char* word, const char* code, pos::Ledger kind, const char* ledgerType) {
        pos::PayModeRule r = rule(word, code);
        r.ledger = kind;
        r.chargeTo = pos::ChargeTo::Account;
        r.ledgerType = QString::fromLatin1(ledgerType);
        r.particular = QStringLiteral("From Banquet {chargeTo}");
        return r;
    };
    // Its charge-to is a room, so the test for an empty account name passes it by; an empty box
    // becomes room 0 and is refused as RoomNotInHouse.
    pos::PayModeRule room = rule("ROOM CREDIT", "SF006");
    room.folioLine = true;
    room.chargeTo = pos::ChargeTo::Room;
    pos::PayModeRule card = ledger("CREDIT CARD", "SF005", pos::Ledger::Card, "Credit Card");
    card.routingCaller = QStringLiteral("BanquetSettlement");
    return {rule("CASH", "SF001"),
            ledger("CREDIT", "SF004", pos::Ledger::Account, "Company Credit"),
            room,
            card,
            ledger("BANK CHECK", "SF007", pos::Ledger::Account, "BANK CHECK"),
            ledger("M-BANKING", "SF008", pos::Ledger::Account, "BANK CHECK"),
            rule("COMPLIMENTARY", "SF002"),
            rule("VOID", "SF003")};
}

}  // namespace

// Built once at the first call and never changed afterwards, so the pointers banquetPayMode
// returns into it stay valid.
const QVector<pos::PayModeRule>& banquetPayModes()
{
    static const QVector<pos::PayModeRule> modes = describeBanquetPayModes();
    return modes;
}

// The word must match exactly, capitals included: "cash" finds no rule and the settlement ends as
// UnknownPayMode.
const pos::PayModeRule* banquetPayMode(const QString& word)
{
    for (const pos::PayModeRule& m : banquetPayModes())
        if (m.mode == word)
            return &m;
    return nullptr;
}

// Gives the wording for the receipt row only; function rows and bill store the bare charge-to.
// ROOM CREDIT with "305" becomes "Payment Transfer to Room: 305", and account modes keep the name
// as it is.
QString settlementChargeTo(const QString& payMode, const QString& chargeTo)
{
    if (payMode == QLatin1String("CASH"))
        return QStringLiteral("CASH");
    if (payMode == QLatin1String("COMPLIMENTARY"))
        return QStringLiteral("Complimentary");
    if (payMode == QLatin1String("VOID"))
        return QStringLiteral("VOID");
    if (payMode == QLatin1String("ROOM CREDIT"))
        return QStringLiteral("Payment Transfer to Room: ") + chargeTo;
    return chargeTo;
}

// Returned by reference so that a caller can set it; empty means nothing is called. It runs inside
// the settlement's transaction, after the city rows and before the folio line and the receipt, and
// runs again when the transaction is retried.
std::function<void()>& afterSettlementLedgerHook()
{
    static std::function<void()> hook;
    return hook;
}

// Stored in each city row and searched for at a removal, so a changed text would leave earlier
// rows unfound.
QString settlementSource() { return QStringLiteral("BANQUET SETTLEMENT"); }
QString settlementRemovalSource() { return QStringLiteral("BANQUET SETTLEMENT REMOVED"); }

// Returns 0 when the text names no room, which the settlement refuses. " 305 " gives 305.
int chargeToRoom(const QString& chargeTo)
{
    // The in-house list shows room numbers alone; what else the box holds
    // names no room.
    return int(wholeNumber(chargeTo.trimmed(), 1, std::numeric_limits<int>::max()).value_or(0));
}

namespace {

// The net a printed bill's stored amounts give with `advances` off them,
// worked out as the print works it (four decimals, then the whole Taka,
// halves to even).
Money netWith(const Bill& b, Money advances)
{
    // With 1000 after discount, 100 service and 164.50 VAT the sum 1264.50 gives 1264, while
    // 165.50 VAT gives 1265.50 and so 1266. Rounding in any other way would report unchanged bills
    // as changed.
    return fourDecimals(b.after + b.service + b.vat - advances).roundToTaka();
}

Bill readBill(Database& db, qint64 fn)
{
    // Does not test for a missing row: both callers have made sure that the bill exists before
    // they come here.
    static const Columns kBill(QStringLiteral("tblfunbill"), {"totalprice", "grandtotal", "discountrate",
                                                              "discountamount", "afterdiscount", "scharge", "taxamt"});
    const RecordSet b = db.query(kBill.select("FROM tblfunbill WHERE functionno = ?"), {fn});
    return Bill{b.money("totalprice"),    b.money("grandtotal"),    b.money("discountrate"),
                b.money("discountamount"), b.money("afterdiscount"), b.money("scharge"),
                b.money("taxamt")};
}

// Compares the function's rows as they stand with the amounts stored on the bill. A function
// without rows sums to 0 through COALESCE.
bool changedSince(Database& db, qint64 fn, const Bill& bill)
{
    const RecordSet rows = db.query(QStringLiteral("SELECT COALESCE(SUM(totalamount), 0) AS total, "
                                                   "COALESCE(SUM(credit), 0) AS advances FROM tblfun_dtl_dtl "
                                                   "WHERE functionno = ?"),
                                    {fn});
    // The first test catches items, the second advances. A bill of 1100 less 100 discount holds
    // 1000; an item of 50 added later makes it 1050, which differs. An added credit leaves that
    // figure alone but moves the net.
    if (fourDecimals(rows.money("total") - bill.discount) != bill.after ||
        netWith(bill, rows.money("advances")) != bill.net)
        return true;
    // An advance taken on the registration since the print is not in the
    // bill yet: the print carries it.
    return db.exists(QStringLiteral("SELECT 1 FROM tblfunadvance WHERE bookingno = ? AND fldOrigin = ? AND "
                                    "close = 0 AND transfer = 0"),
                     {fn, origin::function()});
}

}  // namespace

bool billChangedSincePrint(Database& db, qint64 functionNo)
{
    // A function without a bill was never printed, so nothing can have changed since a print.
    if (!db.exists(QStringLiteral("SELECT 1 FROM tblfunbill WHERE functionno = ?"), {functionNo}))
        return false;
    return changedSince(db, functionNo, readBill(db, functionNo));
}
QString settlementOutlet() { return QStringLiteral("BANQUET"); }

// Input that can be judged without holding anything is checked first, then the transaction tests
// the stored state. A refusal inside the lambda sets out.kind and returns before t.commit(); the
// postings all follow the checks.
SettlementResult settleFunctionBill(Database& db, SettleMode mode, const FunctionSettlement& s,
                                    const ClerkContext& shown)
{
    // The day the window showed is tested before anything the clerk chose:
    // a day closed meanwhile is said first, whatever else the save lacks.
    if (!IsBusinessDate(db, s.date))
        return refuse(SettlementResult::DayClosed);
    const std::optional<qint64> number = functionNumber(s.functionText);
    if (!number)
        return refuse(SettlementResult::NoBill);
    const qint64 fn = *number;
    const pos::PayModeRule* pm = banquetPayMode(s.payMode);
    if (!pm)
        return refuse(SettlementResult::UnknownPayMode);
    // Unreadable and negative amounts share one answer. Zero passes here, because only the rebill
    // refuses it.
    const std::optional<Money> amount = accounts::parseAmount(s.amountText);
    if (!amount || amount->isNegative())
        return refuse(SettlementResult::BadAmount);
    const bool rebill = mode == SettleMode::Rebill;
    // A rebill of 0 is refused as every desk's rebill refuses it; a receive
    // of 0 stays a valid part of a settlement.
    if (rebill) {
        if (const auto refused = pos::rebillAmountRefusal(*amount, false))
            return refuse(*refused == pos::RebillResult::NotPoisa ? SettlementResult::NotPoisa
                                                                  : SettlementResult::BadAmount);
    } else if (!pos::inWholePoisa(*amount)) {
        return refuse(SettlementResult::NotPoisa);
    }
    const QString chargeTo = s.chargeTo.trimmed();
    // Only a blank charge-to is caught here; whether the name is a known account is looked up
    // inside the transaction.
    if (pm->chargeTo == pos::ChargeTo::Account && chargeTo.isEmpty())
        return refuse(SettlementResult::NoChargeTo);

    SettlementResult out;
    db.retrying([&] {
        // A retry starts from a fresh result, so a kind, due or folio line left by a failed
        // attempt can't reach the caller.
        out = SettlementResult();
        Transaction t(db);
        // The business date under its lock first: a day closed since the
        // test above is refused, and one being closed waits.
        const ClerkContext ctx = clerkForSave(db, shown);
        // The function held before its bill, in the order the print and the
        // item saves take them: an item saved meanwhile waits, then is seen.
        db.exec(QStringLiteral("UPDATE tblfun_mst_mst SET close = close WHERE functionno = ?"), {fn});
        // The bill held and read again: a bill settled, deleted or rebilled
        // on another workstation since the list was read is not settled from
        // what the window showed.
        const int held = rebill
            ? db.exec(QStringLiteral("UPDATE tblfunbill SET paid = paid WHERE functionno = ? AND paid = 1 AND "
                                     "close = 1 AND date = ?"),
                      {fn, ctx.businessDate})
            : db.exec(QStringLiteral("UPDATE tblfunbill SET paid = paid WHERE functionno = ? AND paid = 1 AND "
                                     "close = 0"),
                      {fn});
        // No row fits the state this mode needs: an open printed bill for a receive, a closed one
        // dated the business date for a rebill.
        if (held == 0) {
            out.kind = SettlementResult::NoBill;
            return;
        }
        const Bill bill = readBill(db, fn);
        // Rows added or changed since the print would be closed unbilled.
        if (!rebill && changedSince(db, fn, bill)) {
            out.kind = SettlementResult::BillChanged;
            return;
        }
        // A rebill counts nothing as received, because the earlier receipts are about to be
        // removed and its amount replaces them.
        const Money earlier = rebill ? Money() : receivedOn(db, fn);
        // With a net of 1000 and 400 received, at most 600 may still come in; 700 is refused.
        if (*amount > bill.net - earlier) {
            out.kind = SettlementResult::AboveDue;
            return;
        }
        // A room credit takes the whole balance, as every desk's room
        // transfer does: the folio never holds a part whose rest goes elsewhere.
        if (pm->folioLine && *amount != bill.net - earlier) {
            out.kind = SettlementResult::PartToRoom;
            // Hands the window the one amount that would be accepted: in the case of 1000 net and
            // 400 received, 600.
            out.due = bill.net - earlier;
            return;
        }
        // A rebill takes the whole of what the bill received: the earlier
        // settlement's rows all go, and a part would leave the rest with no
        // row saying where it went.
        if (rebill) {
            // Several parts are replaced by a single row: after receipts of 400 and 600 only a
            // rebill of 1000 is taken.
            const Money received = receivedOn(db, fn);
            if (*amount != received) {
                out.kind = SettlementResult::RebillNotWhole;
                out.due = received;
                return;
            }
        }

        // Every check before the first write.
        QString accountNo;
        Money pct;
        if (pm->ledger != pos::Ledger::None) {
            // Where several accounts share the name, the one with the lowest CA_NO is used, as the
            // first row is read.
            const RecordSet rs = db.query(
                QStringLiteral("SELECT CA_NO, CA_ADJUST FROM ca_list WHERE CA_NAME = ? ORDER BY CA_NO"), {chargeTo});
            if (rs.isEmpty()) {
                out.kind = SettlementResult::UnknownAccount;
                return;
            }
            accountNo = rs.text("CA_NO");
            // An account without an adjustment counts as 0 percent. The figure is used only for
            // the card rows further down.
            pct = rs.isNull("CA_ADJUST") ? Money() : Money::fromSql(rs.value("CA_ADJUST"));
        }
        Guest guest;
        int room = 0;
        const bool roomCredit = pm->folioLine;
        if (roomCredit) {
            room = chargeToRoom(chargeTo);
            // Another update that leaves the values alone: it holds the room's row before the
            // guest is read, so that a change to that row waits until the folio line is posted.
            db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No = ?"), {room});
            static const Columns kGuest(QStringLiteral("Master"),
                                        {"lname", "fname", "Passport_No", "nat", "nameco", "gtype", "rcard"});
            const RecordSet g = db.query(kGuest.select("FROM Master WHERE roomno = ? AND gust = 1"), {room});
            // Exactly one guest record must be in the room. With none there is no folio to charge,
            // and with two it would be open whose folio takes the line.
            if (room <= 0 || g.rowCount() != 1) {
                out.kind = SettlementResult::RoomNotInHouse;
                return;
            }
            guest = {g.text("rcard"), g.text("lname") + QStringLiteral("  ") + g.text("fname"), g.text("Passport_No"),
                     g.text("nat"),   g.text("nameco"), g.text("gtype")};
        }
        // Must come after every other check, since it deletes the old receipts and ledger rows,
        // and before the new postings, which carry the same key and would be removed along with
        // them.
        if (rebill && !removePostings(db, fn, ctx)) {
            out.kind = SettlementResult::FolioClosed;
            return;
        }

        // The city rows.
        if (pm->ledger != pos::Ledger::None) {
            // Holds what all city rows of this settlement have in common. Outlet, source kind,
            // bill number and date are the values removePostings later searches by.
            accounts::CityEntry base;
            base.billNo = QString::number(fn);
            base.by = QStringLiteral("CHARGE");
            base.date = ctx.businessDate;
            base.type = QStringLiteral("FOOD");
            base.ledgerType = pm->ledgerType;
            base.perticular = pos::fillText(pm->particular, pm->mode, chargeTo, QString(), QString());
            base.shiftId = int(ctx.shiftId);
            base.userId = ctx.userId;
            base.sourceKind = settlementSource();
            base.outlet = settlementOutlet();
            std::vector<accounts::CityEntry> rows;
            // Copied before the card branch changes base, so the card and reference set there for
            // the routed rows don't reach the account's own row.
            accounts::CityEntry own = base;
            own.acNo = accountNo;
            own.acName = chargeTo;
            own.dr = *amount;
            own.ref = QString::number(fn);
            if (pm->ledger == pos::Ledger::Card) {
                own.card = chargeTo;
                // On a card the account's own row carries the function number only at a rebill,
                // otherwise 0. Other ledger modes keep the number set just above.
                own.ref = rebill ? QVariant(QString::number(fn)) : QVariant(0);
                // Without a route for this account and caller no further rows are made, and the
                // account's own row is posted alone.
                if (const auto route = accounts::cardRouting(db, accountNo, callerOf(mode, *pm))) {
                    base.card = chargeTo;
                    // The rebill's card rows of the accounts named carry the
                    // function number; every other scheme and bank row 0.
                    const bool numbered =
                        rebill && variantNumber(db.scalar(QStringLiteral("SELECT COUNT(*) FROM CityAccountSettings "
                                                                         "WHERE AccountNo = ? AND SetName = ?"),
                                                          {accountNo, QStringLiteral("BanquetRebillNumberedRef")})) > 0;
                    base.ref = numbered ? QVariant(QString::number(fn)) : QVariant(0);
                    rows = accounts::cardSettlementRows(base, *route, *amount, pct, chargeTo);
                    // Every card row is a charge; only the commission row
                    // carries a credit type, the charge rows none at all.
                    for (accounts::CityEntry& r : rows) {
                        r.by = QStringLiteral("CHARGE");
                        if (variantText(r.crType).isEmpty())
                            r.crType = QVariant();
                    }
                }
            }
            // The account's own row goes in last, behind any routed rows.
            rows.push_back(own);
            accounts::post(db, rows);
        }
        if (afterSettlementLedgerHook())
            afterSettlementLedgerHook()();

        // The room's folio line: what this part settles, split as the bill
        // splits its amount, service charge and VAT.
        if (roomCredit) {
            const Money whole = bill.after + bill.service + bill.vat;
            // Scales a part of the bill to the amount settled, to two decimals. With 1000, 100
            // service and 150 VAT less 250 advances, the room owes 1000 of 1250, so the parts
            // become 800, 80 and 120. A bill that sums to 0 gives 0 instead of a division by zero.
            auto share = [&](Money part) {
                return whole.isZero() ? Money() : part.times(amount->millionths(), whole.millionths(), 2, kRoundRule);
            };
            Money a = share(bill.after), sv = share(bill.service), tx = share(bill.vat);
            // When the whole bill goes to the room and only the rounding separates its parts from
            // the net, the parts are taken unscaled. With 1000, 100 and 150.40 the net is 1250,
            // and the VAT stays 150.40 where scaling would make it 150.35.
            if (*amount == bill.net && (bill.after + bill.service + bill.vat).roundToTaka() == bill.net) {
                a = bill.after;
                sv = bill.service;
                tx = bill.vat;
            }
            // Sname, scode and paid_out are the three values removePostings finds this line by, so
            // they must keep to its condition.
            out.folioLine = folio::postLine(
                db, Row{{QStringLiteral("date"), ctx.businessDate},
                        {QStringLiteral("billno"), guest.rcard},
                        {QStringLiteral("roomno"), room},
                        {QStringLiteral("name"), guest.name},
                        {QStringLiteral("passno"), guest.passport},
                        {QStringLiteral("Sname"), folioName(fn)},
                        {QStringLiteral("ammount"), a.toSql()},
                        {QStringLiteral("nat"), guest.nat},
                        {QStringLiteral("nameco"), guest.nameco},
                        {QStringLiteral("service"), sv.toSql()},
                        {QStringLiteral("tax"), tx.toSql()},
                        {QStringLiteral("scode"), s.conference ? QStringLiteral("BCN01") : QStringLiteral("BBN01")},
                        {QStringLiteral("trbillno"), rebill ? QStringLiteral("N") : QStringLiteral("---")},
                        {QStringLiteral("paid_out"), fn},
                        {QStringLiteral("gtype"), guest.gtype},
                        {QStringLiteral("userid"), ctx.userId},
                        {QStringLiteral("time"), timeOfDay()},
                        {QStringLiteral("regno"), 0},
                        {QStringLiteral("fldShiftId"), int(ctx.shiftId)}});
        }

        const QString rowChargeTo = settlementChargeTo(s.payMode, chargeTo);
        // Every settlement leaves this row, whatever its pay mode. Its date must be the one on the
        // city rows, because a removal takes the dates to search from here.
        db.exec(QStringLiteral("INSERT INTO tblfunreceive(date, functionno, billtotal, billnet, amount, billdisrate, "
                               "billdisamount, paymode, chargeto, posted, rcvtime, scode, rcvuser) "
                               "VALUES(?,?,?,?,?,?,?,?,?,1,?,?,?)"),
                {ctx.businessDate, fn, bill.total.toSql(), bill.net.toSql(), amount->toSql(), bill.rate.toSql(),
                 bill.discount.toSql(), s.payMode, rowChargeTo, timeOfDay(), pm->settledCode, ctx.userId});
        out.received = earlier + *amount;

        // A part that leaves a balance adds only its receipt and postings; the bill stays open for
        // the next part. With 400 received on 1000, a receive of 600 closes it. A net of 0 is
        // closed by a receive of 0.
        if (rebill || out.received == bill.net) {
            // The pay mode and charge-to of the save that completes the bill
            // (or of the rebill) on the function, its rows and its bill.
            if (!rebill)
                db.exec(QStringLiteral("UPDATE tblfun_mst_mst SET paid = 1, close = 1 WHERE functionno = ?"), {fn});
            // A rebill leaves the flags alone, since the rows were closed by the settlement it
            // replaces; only the pay mode and charge-to are new.
            db.exec(rebill ? QStringLiteral("UPDATE tblfun_dtl_dtl SET credittype = ?, creditto = ? WHERE functionno = ?")
                           : QStringLiteral("UPDATE tblfun_dtl_dtl SET paid = 1, close = 1, credittype = ?, "
                                            "creditto = ? WHERE functionno = ?"),
                    {s.payMode, chargeTo, fn});
            db.exec(QStringLiteral("UPDATE tblfunbill SET paid = 1, close = 1, PayMode = ?, chargeTo = ? "
                                   "WHERE functionno = ?"),
                    {s.payMode, chargeTo, fn});
            // True only when this save closed the bill; a rebill reports false although its bill
            // is closed.
            out.closed = !rebill;
        }
        t.commit();
    });
    return out;
}

bool hasSettlement(Database& db, const QString& functionText)
{
    const std::optional<qint64> fn = functionNumber(functionText);
    return fn && variantNumber(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblfunreceive WHERE functionno = ?"),
                                         {*fn})) > 0;
}

// Takes back all parts of a function's settlement in one transaction and opens the bill again. It
// removes postings the same way a rebill does, so a settled folio line stops it too.
SettlementDeleteResult deleteSettlement(Database& db, const QString& functionText, const ClerkContext& shown)
{
    SettlementDeleteResult out;
    const std::optional<qint64> number = functionNumber(functionText);
    if (!number) {
        out.kind = SettlementDeleteResult::BadNumber;
        return out;
    }
    const qint64 fn = *number;
    db.retrying([&] {
        out = SettlementDeleteResult();
        Transaction t(db);
        const ClerkContext ctx = clerkForSave(db, shown);
        // Function first, then bill, as in settleFunctionBill: two saves taking them in opposite
        // orders could each wait for the other.
        db.exec(QStringLiteral("UPDATE tblfun_mst_mst SET close = close WHERE functionno = ?"), {fn});
        db.exec(QStringLiteral("UPDATE tblfunbill SET paid = paid WHERE functionno = ?"), {fn});
        // Counted under the hold and before the removal, so the caller learns how many receipts
        // went. With none there is nothing to undo and the flags stay as they are.
        out.receipts = int(variantNumber(
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblfunreceive WHERE functionno = ?"), {fn})));
        if (out.receipts == 0) {
            out.kind = SettlementDeleteResult::NotFound;
            return;
        }
        if (!removePostings(db, fn, ctx)) {
            out.kind = SettlementDeleteResult::FolioClosed;
            return;
        }
        db.exec(QStringLiteral("UPDATE tblfun_mst_mst SET paid = 0, close = 0 WHERE functionno = ?"), {fn});
        db.exec(QStringLiteral("UPDATE tblfun_dtl_dtl SET paid = 0, close = 0 WHERE functionno = ?"), {fn});
        // The function and its rows go back to unpaid, but the bill keeps paid = 1 with close = 0:
        // this is the pair that receivableBillsSql and the receive's hold look for, so it can be
        // settled again.
        db.exec(QStringLiteral("UPDATE tblfunbill SET paid = 1, close = 0 WHERE functionno = ?"), {fn});
        t.commit();
    });
    return out;
}

// receivableBills reads the columns by these aliases, so their spelling has to be the same in both
// places. The rebill form has one placeholder, for the business date; the receive form has none.
QString receivableBillsSql(SettleMode mode)
{
    return QStringLiteral("SELECT functionno AS \"Funtion NO\", totalprice AS \"Total Price\", grandtotal AS "
                          "\"Net Amount\", discountrate AS \"Dis. Rate\", discountamount AS \"Dis. Amt\" "
                          "FROM tblfunbill WHERE %1 ORDER BY functionno")
        .arg(mode == SettleMode::Rebill ? QStringLiteral("close = 1 AND paid = 1 AND date = ?")
                                        : QStringLiteral("close = 0 AND paid = 1"));
}

std::vector<ReceivableBill> receivableBills(Database& db, SettleMode mode, const QDate& businessDate)
{
    // The parameter is passed only in the mode whose SQL has a placeholder for it.
    const RecordSet rs = db.query(receivableBillsSql(mode),
                                  mode == SettleMode::Rebill ? Params{businessDate} : Params{});
    std::vector<ReceivableBill> out;
    for (int k = 0; k < rs.rowCount(); ++k)
        out.push_back({qint64(variantNumber(rs.at(k, "Funtion NO"))), rs.moneyAt(k, "Total Price"),
                       rs.moneyAt(k, "Net Amount"), rs.moneyAt(k, "Dis. Rate"), rs.moneyAt(k, "Dis. Amt")});
    return out;
}

// Adds up the parts over all dates; a function without receipts gives 0.
Money receivedOn(Database& db, qint64 functionNo)
{
    return db.scalarMoney(QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM tblfunreceive WHERE functionno = ?"),
                          {functionNo});
}

// Offers the names a pay mode can be charged to. CREDIT lists every account outside its set, the
// other ledger modes only those inside theirs, and CASH, COMPLIMENTARY and VOID get an empty list
// because they need no charge-to.
QStringList chargeToList(Database& db, const QString& payMode)
{
    auto inSet = [&db](const char* set) {
        return accounts::namesOf(db,
                                 QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO IN (SELECT AccountNo FROM "
                                                "CityAccountSettings WHERE SetName = ?) ORDER BY CA_NAME"),
                                 {QString::fromLatin1(set)});
    };
    if (payMode == QLatin1String("CREDIT"))
        return accounts::namesOf(db,
                                 QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO NOT IN (SELECT AccountNo "
                                                "FROM CityAccountSettings WHERE SetName = ?) ORDER BY CA_NAME"),
                                 {QStringLiteral("BanquetBillNonCompany")});
    if (payMode == QLatin1String("ROOM CREDIT"))
        return accounts::namesOf(
            db, QStringLiteral("SELECT Room_No FROM rlist WHERE gust = 1 AND Room_No NOT IN (2000) ORDER BY Room_No"),
            {});
    if (payMode == QLatin1String("CREDIT CARD"))
        return inSet("BanquetBillCards");
    if (payMode == QLatin1String("BANK CHECK"))
        return inSet("BanquetBillCheque");
    if (payMode == QLatin1String("M-BANKING"))
        return inSet("BanquetBillMBanking");
    return {};
}

// Text that names no room is looked up as room 0. A room without a matching group entry gives an
// empty text.
QString masterRoomText(Database& db, const QString& roomText)
{
    const int room = chargeToRoom(roomText);
    const QVariant master = db.scalar(
        QStringLiteral("SELECT m.RoomNo FROM GroupDetails d JOIN GroupMaster m ON m.MasterNo = d.MasterNo "
                       "WHERE d.DGuest = 1 AND d.DRoomNo = ?"),
        {room});
    return master.isNull() ? QString() : QStringLiteral("Master: ") + variantText(master);
}

QString discountRateText(Money rate) { return rate.toString(); }

}  // namespace hotel::banquets
