#include "settlement.h"

#include "billguard.h"

#include "orderdesk.h"
#include "paymodes.h"
#include "receipt.h"
#include "roomposting.h"
#include "settlementsteps.h"

#include "accounts/cityposting.h"
#include "core/audit.h"
#include "core/businessdate.h"
#include "core/helpers.h"
#include "core/rows.h"
#include "folio/foliolines.h"

#include <initializer_list>
#include <optional>

namespace hotel::pos {

namespace {

struct Account {
    QString no, ledger;
    Money commissionPct;
};
// The account of a name as the lists show it, looked up for each part on its
// own: a part never books on another part's account.
std::optional<Account> accountOfName(Database& db, const QString& name)
{
    const RecordSet rs = db.query(
        QStringLiteral("SELECT CA_NO, CA_LEDGER, CA_ADJUST FROM ca_list WHERE CA_NAME = ? ORDER BY CA_NO LIMIT 1"),
        {name.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    Account a;
    a.no = rs.text("CA_NO");
    a.ledger = rs.text("CA_LEDGER");
    a.commissionPct = rs.isNull("CA_ADJUST") ? Money() : rs.money("CA_ADJUST");
    return a;
}

// An amount as the breakdown text writes it: a blank before a figure that is
// not negative.
QString part(Money v) { return (v.isNegative() ? QString() : QStringLiteral(" ")) + v.toString(); }

// The desk's lines of a bill: its staffno, and its waiter word where it
// shares the table with another desk.
QString billLines(const Desk& d, qint64 bill, Params& p)
{
    p << bill << d.orders.staffNo;
    QString cond = QStringLiteral("kotno = ? AND staffno = ?");
    if (!d.orders.linesWaiter.isEmpty()) {
        cond += QStringLiteral(" AND waiterno = ?");
        p << d.orders.linesWaiter;
    }
    return cond;
}

const char* amountColumn(AmountColumn c)
{
    switch (c) {
    case AmountColumn::Cash: return "fldCash";
    case AmountColumn::Credit: return "fldCredit";
    case AmountColumn::Card: return "fldCard";
    case AmountColumn::Void: return "fldVoid";
    case AmountColumn::Comp: return "fldComp";
    case AmountColumn::None: break;
    }
    return nullptr;
}

}  // namespace

std::function<void()>& afterSettlementHeldHook()
{
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& beforeSettlementCommitHook()
{
    static std::function<void()> hook;
    return hook;
}

bool inWholePoisa(Money v) { return v.roundToPoisa() == v; }

QString noRoomChosenText() { return QStringLiteral("Please select the room the bill goes to...!!!"); }
QString noRoutingText() { return QStringLiteral("The room has no bill routing for its food charges: the bill is not posted...!!!"); }

Money receivedTotal(const Settlement& s)
{
    Money total = s.cash;
    if (s.companyTicked)
        total += s.companyPart;
    if (s.cardTicked)
        total += s.cardPart;
    if (s.chequeTicked)
        total += s.chequePart;
    if (s.hasAdvance)
        total += s.advance;
    return total;
}

bool chargeToAcceptable(Database& db, const Desk& d, const QString& payMode, const QString& chargeTo)
{
    const PayModeRule* rule = payModeRule(d, payMode);
    if (!rule)
        return false;
    if (rule->chargeTo == ChargeTo::None)
        return true;
    if (chargeTo.trimmed().isEmpty())
        return false;
    int room = 0;
    if ((rule->numberIsRoom || rule->chargeTo == ChargeTo::Room) && isRoomNumber(chargeTo, &room))
        return roomIsInHouse(db, room);
    if (rule->chargeTo == ChargeTo::Room)
        return false;
    return accountOfName(db, chargeTo).has_value();
}

// ---- the arithmetic steps (settlementsteps.h)

AmountDue amountDue(const Owed& owed, Money amount, bool toRoom, bool receivedInParts)
{
    AmountDue a;
    a.due = owed.due();
    if (amount > a.due)
        a.refusal = SettlementResult::AboveDue;
    else if (toRoom && amount != a.due)
        a.refusal = SettlementResult::PartToRoom;
    // A bill received at once is received for what it was priced at.
    else if (!receivedInParts && amount != a.due)
        a.refusal = SettlementResult::BillChanged;
    a.closed = amount == a.due;
    return a;
}

Money repricedTotal(std::optional<Money> priced, Money pricedGross, Money gross)
{
    if (!priced || pricedGross <= Money())
        return gross;
    return priced->times(gross.millionths(), pricedGross.millionths(), 2, kRoundRule);
}

QString receivedSelect(const Desk& d, const QString& billExpr)
{
    return QStringLiteral("(SELECT COALESCE(SUM(amount), 0) FROM %1 WHERE kotno = %2)").arg(d.bills.settledTable, billExpr);
}

bool repriceUndercuts(Database& db, const Desk& d, qint64 bill, Money newTotal)
{
    return guardReprice(db, d, bill, newTotal).refusal == BillRefusal::BelowReceived;
}

Money takenAfterAdvance(Money amount, Money advance, bool takesAdvance)
{
    return takesAdvance && advance > Money() ? amount - advance : amount;
}

bool partsAddUp(const Settlement& s, Money taken, bool toPoisa)
{
    // The parts take what the advance left (the booking's amount, not the
    // one the window showed).
    const Money partsTotal = receivedTotal(s) - (s.hasAdvance ? s.advance : Money());
    return toPoisa ? taken.roundToPoisa() == partsTotal.roundToPoisa() : FormatWhole(taken) == FormatWhole(partsTotal);
}

FolioAmounts folioAmounts(FolioAmounts f, const Owed& owed, Money advance)
{
    // Part of the bill received before: the room takes the rest, its
    // service charge and VAT in their share of it.
    if (owed.received > Money()) {
        const Money due = owed.due();
        auto share = [&](Money v) {
            return owed.priced.isZero() ? Money() : v.times(due.millionths(), owed.priced.millionths(), 2, kRoundRule);
        };
        f.service = share(f.service);
        f.vat = share(f.vat);
        f.amount = due - f.service - f.vat;
        if (f.express)
            f.express = share(*f.express);
    } else {
        // A bill priced to the whole Taka charges the room that total: its
        // net takes the rounding, so the line sums to what the bill shows
        // and a guest paying it owes nothing.
        f.amount = owed.due() - f.service - f.vat;
    }
    // The advance comes off the net: the bill's service charge and VAT are
    // charged in full (the advance carried none), and only an advance above
    // the net takes from them, so the line is what the room takes and never
    // a negative charge.
    if (advance > Money()) {
        Money off = advance;
        for (Money* v : {&f.amount, &f.service, &f.vat}) {
            const Money part = v->isNegative() ? Money() : *v < off ? *v : off;
            *v -= part;
            off -= part;
        }
    }
    return f;
}

// ---- the steps of the transaction

namespace {

// The mode a bill is settled under and where its money goes, fixed from the
// input before any statement.
struct Route {
    const PayModeRule* mode = nullptr;  // the rule it runs (a number as the charge-to: the desk's room rule)
    QString chargeTo;                   // trimmed
    int room = 0;                       // the room of a room transfer
    bool toRoom = false;                // the bill goes to the folio of `room`
    QString serviceCode;                // the settled row's scode
};

// What the settlement reads of the bill, once, under its holds.
struct HeldBill {
    Params keys;                  // the desk's lines of the bill: the condition's values
    QString lines;                //   and the condition
    bool settled = false;         // a settled row of the bill exists
    Money received;               // what its settled rows received
    std::optional<Money> priced;  // the header's total; none: the bill has no header total
    bool header = false;          // the bill has its header
    Money headCost, headService, headTax;
    Money food, beverage, whole;  // the held lines' totals of the desk's two priced types, and of all
    QDate day;                    // the bill's own date: its held lines'
    QString table;                // the bill's own table and room: its held lines' (never a box's text,
    int room = 0;                 //   which the clerk may have edited since the bill was loaded)
    RoomStay stay;                // a room transfer: the room's stay in house
    QString kotList;              // the bill's KOT list
};

// What the steps of one settlement share: the input, its route, the bill as
// held, what is due and taken, and the result the steps fill. A step that
// refuses says why in `r` and returns false; the script then stops and the
// transaction rolls back.
struct Run {
    Database& db;
    const Desk& d;
    const Settlement& s;
    const ClerkContext& clerk;
    const Route& route;
    SettlementResult& r;
    HeldBill held;
    Owed owed;
    Money advance;  // the linked booking's amount
    Money taken;    // what the mode takes: the amount less the advance where it counts as received
    std::optional<HeldBusinessDate> day;  // the business date as the save holds it

    const PayModeRule& mode() const { return *route.mode; }
    QString text(const QString& t) const
    {
        return fillText(t, s.payMode, route.chargeTo, s.orderType, d.postings.cityName);
    }
    bool refuse(SettlementResult::Kind k)
    {
        r.kind = k;
        return false;
    }
};

// What the input alone refuses, before any statement: no pay mode of the
// desk's table, a discount without its reason, an amount of 0 or less or one
// (received, a part, the tips) not in whole poisa, a room transfer with no
// room chosen (NoRoom) or with a charge-to that is no room's number, a
// ledger mode without a charge-to. What it lets through
// leaves its route in `route`.
std::optional<SettlementResult::Kind> refuseEarly(const Desk& d, const Settlement& s, Route& route)
{
    if (s.payMode.isEmpty())
        return SettlementResult::NoPayMode;
    const PayModeRule* rule = payModeRule(d, s.payMode);
    if (!rule)
        return SettlementResult::NoPayMode;
    if (d.bills.discountNeedsReason && s.remark.isEmpty() && s.foodPct > Money())
        return SettlementResult::NeedReason;
    if (s.amount <= Money())
        return SettlementResult::BadAmount;
    // Money changes hands in whole poisa: a thousandth of a Taka received or
    // charged would stay in the settled row and the ledger for good.
    for (Money v : {s.amount, s.tips, s.cash, s.companyPart, s.cardPart, s.chequePart, s.complimentary})
        if (!inWholePoisa(v))
            return SettlementResult::NotPoisa;

    // A number as the charge-to sends the modes that take one to the room.
    route.chargeTo = s.chargeTo.trimmed();
    route.mode = rule;
    if (rule->numberIsRoom && d.postings.postsToFolio && isRoomNumber(route.chargeTo, &route.room))
        if (const PayModeRule* toRoom = roomRule(d))
            route.mode = toRoom;
    // A desk that posts to no folio has no room transfer to run.
    route.toRoom = route.mode->folioLine && d.postings.postsToFolio;
    // A room transfer names a room in house. With no room chosen the cashier
    // is told to choose one: the not-in-house words would tell him that the
    // guest he meant had left.
    if (route.toRoom && route.chargeTo.isEmpty())
        return SettlementResult::NoRoom;
    if (route.toRoom && !isRoomNumber(route.chargeTo, &route.room))
        return SettlementResult::RoomNotInHouse;
    if (route.mode->chargeTo == ChargeTo::Account && route.chargeTo.isEmpty())
        return SettlementResult::NoChargeTo;
    route.serviceCode = route.mode->settledCode.isEmpty() ? s.serviceCode : route.mode->settledCode;
    return std::nullopt;
}

// What the checks and the postings read of the bill under the holds: the
// held lines' sums, the settled rows, the header's price and amounts, and a
// room transfer's stay with them (the room is held), and the KOT list of the
// lines held, in the order of their numbers: a select's columns and FROM
// clause, after the holds' `columns` read from `from` (a row joined to the
// read) where they are given. The read's values are appended to `p`.
QString billReadSql(const Run& x, const QString& columns, const QString& from, Params& p)
{
    const Desk& d = x.d;
    const HeldBill& h = x.held;
    Params sp(7, QVariant::fromValue(x.s.bill));
    sp << d.bills.pricedTypes.value(0) << d.bills.pricedTypes.value(1);
    sp += h.keys;
    const QString header = QStringLiteral("(SELECT %1 FROM %2 WHERE kotno = ? LIMIT 1)");
    QString sumsSql =
        QStringLiteral("SELECT (SELECT COUNT(*) FROM %3 WHERE kotno = ?) AS settled, "
                       "(SELECT COALESCE(SUM(amount), 0) FROM %3 WHERE kotno = ?) AS received, "
                       "(SELECT COUNT(*) FROM %4 WHERE kotno = ?) AS headers, "
                       "%5 AS priced, %6 AS headcost, %7 AS headservice, %8 AS headtax, "
                       "COALESCE(SUM(CASE WHEN UPPER(foodtype) = ? THEN totalprice END), 0) AS food, "
                       "COALESCE(SUM(CASE WHEN UPPER(foodtype) = ? THEN totalprice END), 0) AS beverage, "
                       "COALESCE(SUM(totalprice), 0) AS whole, MIN(date) AS billday, "
                       "MIN(tableno) AS billtable, MIN(roomno) AS billroom "
                       "FROM %1 WHERE %2 AND cancel = 'N'")
            .arg(d.orders.linesTable, h.lines, d.bills.settledTable, d.bills.headerTable,
                 header.arg(QStringLiteral("ttotal"), d.bills.headerTable),
                 header.arg(QStringLiteral("totalcost"), d.bills.headerTable),
                 header.arg(QStringLiteral("service"), d.bills.headerTable),
                 header.arg(QStringLiteral("tax"), d.bills.headerTable));
    if (x.route.toRoom)
        sumsSql = QStringLiteral("SELECT q.*, st.* FROM (%1) q LEFT JOIN (%2) st ON 1 = 1")
                      .arg(sumsSql, roomStaySelect(x.route.room, QStringLiteral("FOOD"), sp));
    // A desk that reads its KOT list from the lines held has it in the same
    // read: the sums repeated on a row for each KOT number, in their order
    // (one row, its number null, where the lines carry none).
    const bool kotsRead = !d.orders.kotListJoin.isEmpty();
    QString sql = QStringLiteral("%1w.*%2 FROM %3(%4) w")
                      .arg(columns.isEmpty() ? QString() : columns + QStringLiteral(", "),
                           kotsRead ? QStringLiteral(", k.KotMain AS held_kot") : QString(),
                           from.isEmpty() ? QString() : from + QStringLiteral(" CROSS JOIN "), sumsSql);
    if (kotsRead) {
        sql += QStringLiteral(" LEFT JOIN (SELECT KotMain FROM %1 WHERE %2 GROUP BY KotMain) k ON 1 = 1 ORDER BY k.KotMain")
                   .arg(d.orders.linesTable, h.lines);
        sp += h.keys;
    }
    p += sp;
    return sql;
}

// The holds, in the lock order, and the read of what they hold, in one
// statement: the business date (a day closed meanwhile refused, one being
// closed waited for), the room of a room transfer while it is in house
// (RoomNotInHouse), the bill's lines (NoLines when none is open), each part
// of the statement holding its rows only once the one before it holds its
// own; then the bill as billReadSql reads it. A second workstation settling
// the same bill waits here and then finds it settled (or its rest smaller).
// A bill settled already is refused, at a desk that receives bills at once
// (AlreadySettled).
bool holdAndReadBill(Run& x)
{
    const Dialect& dialect = x.db.dialect();
    x.held.lines = billLines(x.d, x.s.bill, x.held.keys);
    Params p;
    QStringList parts;
    // Each hold's rows carry their versions: a row another workstation wrote
    // after the statement began means the read beside it is older than the
    // hold.
    QString changed = QStringLiteral("(SELECT COALESCE(SUM(%1), 0) FROM held_bill)")
                          .arg(dialect.heldRowChangedSql(QStringLiteral("held_bill")));
    // The room held only while it is in house: a room that is not has
    // nothing to hold, and the settlement is refused.
    if (x.route.toRoom) {
        parts << dialect.heldPartSql(QStringLiteral("held_room"), QStringLiteral("rlist"),
                                     QStringLiteral("room_no = ? AND gust = 1"), QStringLiteral("day"), {}, true);
        p << x.route.room;
        changed += QStringLiteral(" + (SELECT COALESCE(SUM(%1), 0) FROM held_room)")
                       .arg(dialect.heldRowChangedSql(QStringLiteral("held_room")));
    }
    parts << dialect.heldPartSql(QStringLiteral("held_bill"), x.d.orders.linesTable,
                                 x.held.lines + (x.d.bills.receivedInParts ? QStringLiteral(" AND paid = 'N'") : QString()),
                                 x.route.toRoom ? QStringLiteral("held_room") : QStringLiteral("day"), QStringLiteral("paid = paid"),
                                 true);
    p += x.held.keys;
    const QString holdColumns = QStringLiteral("hold.rooms, hold.lines, hold.changed");
    const QString hold = QStringLiteral("(SELECT %1 AS rooms, (SELECT COUNT(*) FROM held_bill) AS lines, %2 AS changed) hold")
                             .arg(x.route.toRoom ? QStringLiteral("(SELECT COUNT(*) FROM held_room)") : QStringLiteral("0"), changed);
    const QString read = billReadSql(x, holdColumns, hold, p);
    HeldRows holds = businessDateForSaveWith(x.db, x.clerk.businessDate, parts, read, p);
    x.day = holds.date;
    RecordSet sums = std::move(holds.rows);
    if (x.route.toRoom && sums.integer("rooms") == 0)
        return x.refuse(SettlementResult::RoomNotInHouse);
    if (sums.integer("lines") == 0)
        return x.refuse(SettlementResult::NoLines);
    if (sums.integer("changed") > 0) {
        // A hold waited for another workstation's change (or came just
        // after it): the statement read the rest of the bill as it stood
        // before that change. The rows are held now; what it left is read
        // afresh.
        Params rp;
        const QString again = QStringLiteral("SELECT ") + billReadSql(x, {}, {}, rp);
        sums = x.db.query(again, rp);
    }
    if (billGuardHeardHook())
        billGuardHeardHook()(x.d, x.s.bill);
    if (afterSettlementHeldHook())
        afterSettlementHeldHook()();

    HeldBill& h = x.held;
    h.settled = sums.integer("settled") > 0;
    h.received = sums.money("received");
    if (!sums.isNull("priced"))
        h.priced = sums.money("priced");
    h.header = sums.integer("headers") > 0;
    h.headCost = sums.money("headcost");
    h.headService = sums.money("headservice");
    h.headTax = sums.money("headtax");
    h.food = sums.money("food");
    h.beverage = sums.money("beverage");
    h.whole = sums.money("whole");
    h.day = sums.date("billday");
    h.table = sums.text("billtable").trimmed();
    h.room = int(sums.integer("billroom"));
    if (x.route.toRoom)
        h.stay = roomStayOf(sums);
    if (!x.d.bills.receivedInParts && h.settled)
        return x.refuse(SettlementResult::AlreadySettled);

    h.kotList = x.s.kotList;
    if (!x.d.orders.kotListJoin.isEmpty()) {
        QStringList numbers;
        for (int i = 0; i < sums.rowCount(); ++i)
            numbers << variantText(sums.at(i, QStringLiteral("held_kot"))).trimmed();
        h.kotList = numbers.join(x.d.orders.kotListJoin);
    }
    return true;
}

// The lines held are those the tab priced (BillChanged otherwise): a line
// added, changed or cancelled on another workstation since would be marked
// paid and never charged (or charged and never served).
bool linesAsPriced(Run& x)
{
    const BillState& st = x.s.state;
    const bool changed = x.d.bills.pricedWhole ? x.held.whole != st.BillGross
                                               : x.held.food != st.FoodGross || x.held.beverage != st.BeverageGross;
    return changed ? x.refuse(SettlementResult::BillChanged) : true;
}

// A bill received without a preview has no header yet: it takes the one
// the desk gave (what the tab priced), through the bill's guard, before the
// advance is linked to it.
bool headerOfUnpreviewedBill(Run& x)
{
    if (x.held.header || !x.s.headerIfNone)
        return true;
    if (!guardBill(x.db, x.d, x.s.bill))
        return x.refuse(SettlementResult::NoLines);
    Row header = *x.s.headerIfNone;
    // The header names the bill's own table and room, as its settled row does.
    if (header.has(QStringLiteral("tableno")))
        header.set("tableno", x.held.table);
    if (header.has(QStringLiteral("roomno")))
        header.set("roomno", x.held.room);
    header.set("kotmain", x.held.kotList);
    insertRow(x.db, x.d.bills.headerTable, header);
    return true;
}

// What is still due, read under the lock (two workstations receiving parts
// of one bill never take more than the bill between them), and the amount
// received now held to it (amountDue).
bool takeWhatIsDue(Run& x)
{
    x.owed.priced = x.held.priced.value_or(x.s.state.BillGrandTotal);
    if (x.d.bills.receivedInParts)
        x.owed.received = x.held.received;
    const AmountDue a = amountDue(x.owed, x.s.amount, x.route.toRoom, x.d.bills.receivedInParts);
    if (a.refusal == SettlementResult::AboveDue || a.refusal == SettlementResult::PartToRoom)
        x.r.due = a.due;
    if (a.refusal != SettlementResult::Settled)
        return x.refuse(a.refusal);
    if (x.d.bills.receivedInParts && x.d.bookings && x.s.hasAdvance && x.s.advanceId > 0 && !a.closed) {
        x.r.due = a.due;
        return x.refuse(SettlementResult::PartWithAdvance);
    }
    x.r.closed = a.closed;
    return true;
}

// The advance of a table booking, closed and linked to the bill: the
// booking's amount, read under the hold its close takes; only an open
// booking closes, so one advance never pays two bills (AdvanceTaken). Then
// what the mode takes (takenAfterAdvance), an advance above the bill
// refunded on the booking, the bill total less the advance.
bool linkAdvance(Run& x)
{
    const Settlement& s = x.s;
    if (x.d.bookings && s.hasAdvance && s.advanceId > 0) {
        const QString& advances = required(x.d.bookings).advanceTable;
        if (x.db.exec(QStringLiteral("UPDATE %1 SET fldClose = 'Y', fldCloseBy = ? WHERE fldAdvanceId = ? "
                                     "AND fldClose = 'N' AND LOWER(COALESCE(fldCancel, 'N')) <> 'y' "
                                     "AND LOWER(COALESCE(fldRefund, 'N')) <> 'y'")
                          .arg(advances),
                      {x.clerk.userId, s.advanceId})
            == 0)
            return x.refuse(SettlementResult::AdvanceTaken);
        x.advance = x.db.scalarMoney(QStringLiteral("SELECT fldAdvPayment FROM %1 WHERE fldAdvanceId = ?").arg(advances),
                                     {s.advanceId});
        x.db.exec(QStringLiteral("UPDATE %1 SET fldAdvanceId = ?, fldAdvPayment = ? WHERE kotno = ?").arg(x.d.bills.headerTable),
                  {s.advanceId, x.advance.toSql(), s.bill});
    }
    x.taken = takenAfterAdvance(s.amount, x.advance, x.mode().takesAdvance);
    if (x.taken.isNegative()) {
        x.db.exec(QStringLiteral("UPDATE %1 SET fldRefund = 'Y', fldRefundDate = ?, fldRefundBy = ?, "
                                 "fldRefundAmt = ? WHERE fldAdvanceId = ?")
                      .arg(required(x.d.bookings).advanceTable),
                  {x.clerk.businessDate, x.clerk.userId, x.taken.toSql(), s.advanceId});
        x.taken = Money();
    }
    return true;
}

// The settled row of what the mode takes, with the rule's code and columns
// (the multi payment's parts are set by its ledger rows).
Row settledRow(const Run& x)
{
    const Settlement& s = x.s;
    const PayModeRule& mode = x.mode();
    // The row's own charge-to: as typed where the desk or the mode keeps it
    // so, else the trimmed text its lookups used.
    const QString chargeTo = x.d.bills.chargeToAsTyped || mode.chargeToAsTyped ? s.chargeTo : x.route.chargeTo;
    Row bill;
    bill.set("tableno", x.route.toRoom ? QStringLiteral("0") : x.held.table)
        .set("Roomno", x.route.toRoom ? x.route.room : x.held.room)
        .set("chargeto", mode.chargeToZero ? QStringLiteral("0") : chargeTo)
        .set("date", s.date)
        .set("kotno", s.bill)
        .set("waiterno", s.waiter)
        .set("totalprice", s.state.BillNet)
        .set("amount", x.taken)
        .set("paymode", s.payMode)
        .set("discount", s.discountPct)
        .set("paid", "1")
        .set("disamount", s.discountAmount)
        .set("time", s.orderType)
        .set("scode", x.r.serviceCode)
        .set("userid", x.clerk.userId)
        .set("kotmain", x.held.kotList);
    if (mode.reason)
        bill.set("CancelReason", mode.reasonTrimmed ? s.remark.trimmed() : s.remark);
    if (x.d.bills.partColumns) {
        for (AmountColumn c : {AmountColumn::Cash, AmountColumn::Credit, AmountColumn::Card, AmountColumn::Void,
                               AmountColumn::Comp})
            bill.set(amountColumn(c), Money());
        if (const char* c = amountColumn(mode.column))
            bill.set(c, x.taken);
        if (!mode.detail.isEmpty())
            bill.set("fldString", fillText(mode.detail, s.payMode, chargeTo, s.orderType, x.d.postings.cityName));
    }
    return bill;
}

// The city rows of one settlement as they are built: the fields every row
// shares and the texts of the card rows.
struct CityRows {
    const Run& x;
    accounts::CityEntry base;
    QString chargeSuffix, commissionSuffix, cardText;
    std::vector<accounts::CityEntry> rows;

    explicit CityRows(const Run& run) : x(run)
    {
        const Settlement& s = x.s;
        base.billNo = QString::number(s.bill);
        base.date = s.date;
        base.type = QStringLiteral("FOOD");
        base.sourceKind = accounts::source::bill();
        base.outlet = x.d.postings.ledgerOutlet;
        auto suffix = [&](const QString& given) {
            return given.isEmpty() ? QStringLiteral("_") + x.d.postings.cityName : given;
        };
        chargeSuffix = suffix(x.d.postings.cardSuffix);
        commissionSuffix = suffix(x.d.postings.commissionSuffix);
        cardText = x.mode().cardParticular.isEmpty() ? s.orderType + chargeSuffix : x.text(x.mode().cardParticular);
    }

    // The card rows of an amount on a card account: scheme, bank and
    // commission where the card is routed, then the account's own charge.
    void card(const Account& a, const QString& name, Money amount, const QVariant& ref, bool inParts)
    {
        const PayModeRule& mode = x.mode();
        const std::optional<accounts::CardRouting> route = accounts::cardRouting(x.db, a.no, mode.routingCaller);
        const Money rate = route && route->fixedPct ? *route->fixedPct : a.commissionPct;
        const bool swap = inParts && x.d.postings.partsSwapSuffixes;
        const QString chargeText = swap ? x.s.orderType + commissionSuffix : cardText;
        const QString commissionText = x.s.orderType + QStringLiteral("(Bank Commission ") + FormatMoney(rate) +
                                       QStringLiteral("%)") +
                                       (swap ? chargeSuffix
                                             : mode.commissionCity.isEmpty() ? commissionSuffix
                                                                             : QStringLiteral("_") + mode.commissionCity);
        accounts::CityEntry e = base;
        e.ref = ref;
        e.perticular = chargeText;
        e.ledgerType = a.ledger;
        e.card = name;
        if (route) {
            for (accounts::CityEntry& c : accounts::cardSettlementRows(e, *route, amount, rate, name)) {
                if (c.crType.toString() == QLatin1String("ADJUSTMENT") && !mode.cardCommission)
                    continue;
                if (c.crType.toString() == QLatin1String("ADJUSTMENT"))
                    c.perticular = commissionText;
                else {
                    c.crType = QVariant();
                    if (!x.d.postings.cardDebitsNameCard)
                        c.card = QVariant();
                }
                rows.push_back(c);
            }
        }
        accounts::CityEntry own = e;
        own.acNo = a.no;
        own.acName = name;
        own.by = QStringLiteral("CHARGE");
        own.dr = amount;
        own.perticular = !mode.cardCommission || x.d.postings.ownRowCardText ? chargeText : commissionText;
        if (!x.d.postings.cardDebitsNameCard)
            own.card = QVariant();
        rows.push_back(own);
    }

    void charge(const Account& a, const QString& name, Money amount, const QVariant& ref, const QVariant& particular,
                const QVariant& ledgerType)
    {
        accounts::CityEntry e = base;
        e.acNo = a.no;
        e.acName = name;
        e.ref = ref;
        e.by = QStringLiteral("CHARGE");
        e.dr = amount;
        e.perticular = particular;
        e.ledgerType = ledgerType;
        rows.push_back(e);
    }

    // The tips, where the mode takes them, to the same account in a row of
    // their own.
    void tips(const Account& a)
    {
        const PayModeRule& mode = x.mode();
        if (!mode.tips || x.s.tips <= Money())
            return;
        accounts::CityEntry e = base;
        e.acNo = a.no;
        e.acName = x.route.chargeTo;
        e.ref = x.held.kotList;
        e.by = QStringLiteral("CHARGE");
        e.dr = x.s.tips;
        e.perticular = mode.tipsParticular.isEmpty() ? x.text(x.d.postings.tipsText) : mode.tipsParticular;
        e.ledgerType = mode.ledgerType;
        if (mode.ledger == Ledger::Card && x.d.postings.cardDebitsNameCard)
            e.card = x.route.chargeTo;
        rows.push_back(e);
    }
};

// A mode that charges the charge-to's account (its ledger Account or
// Card): its charge row, or its card rows, and its tips row; an account not
// in the list refused (UnknownAccount).
bool accountRows(Run& x, CityRows& city)
{
    const Settlement& s = x.s;
    const PayModeRule& mode = x.mode();
    const QString& chargeTo = x.route.chargeTo;
    const std::optional<Account> a = accountOfName(x.db, chargeTo);
    if (!a)
        return x.refuse(SettlementResult::UnknownAccount);
    if (mode.ledger == Ledger::Card) {
        city.card(*a, chargeTo, x.taken, x.held.kotList, false);
    } else {
        const QVariant ref = mode.ref == Ref::KotNo  ? QVariant(s.kotNo)
                             : mode.ref == Ref::Room ? QVariant(x.held.room)
                                                     : QVariant(x.held.kotList);
        if (mode.chargeTexts)
            city.charge(*a, chargeTo, x.taken, ref, x.text(mode.particular), mode.ledgerType);
        else
            city.charge(*a, chargeTo, x.taken, ref, QVariant(), QVariant());
    }
    city.tips(*a);
    return true;
}

// The settled row's breakdown of a multi payment (fldString): the desk's own
// summary, each amount plain or after a blank where it is not negative.
QString partsSummary(const Settlement& s, const PayModeRule& mode)
{
    const auto amount = [&](bool ticked, Money v) {
        const Money shown = ticked ? v : Money();
        return mode.partsAmountBlank ? part(shown) : shown.toString();
    };
    return fillNames(mode.detail, {{QLatin1String("{cash}"), amount(true, s.cash)},
                                   {QLatin1String("{companyPart}"), amount(s.companyTicked, s.companyPart)},
                                   {QLatin1String("{company}"), s.companyAccount},
                                   {QLatin1String("{cardPart}"), amount(s.cardTicked, s.cardPart)},
                                   {QLatin1String("{card}"), s.cardAccount},
                                   {QLatin1String("{chequePart}"), amount(s.chequeTicked, s.chequePart)},
                                   {QLatin1String("{cheque}"), s.chequeAccount}});
}

// A multi payment: the parts add up to what the mode takes (partsAddUp;
// AmountsDiffer otherwise), each ticked part names its account
// (NoCompany, NoCard, NoCheque) and the account is in the list
// (UnknownAccount); a row each on its own account, and the parts' columns
// and breakdown on the settled row.
bool partsRows(Run& x, CityRows& city, Row& bill)
{
    const Settlement& s = x.s;
    const Desk& d = x.d;
    if (!partsAddUp(s, x.taken, x.mode().partsToPoisa))
        return x.refuse(SettlementResult::AmountsDiffer);
    using Part = SettlementResult::Part;
    struct PartOf {
        bool ticked;
        const QString& account;
        Money amount;
        SettlementResult::Kind none;
        bool card;
        QString particular;
        Part part;
    };
    const PartOf parts[] = {
        {s.companyTicked, s.companyAccount, s.companyPart, SettlementResult::NoCompany, false, s.orderType, Part::Company},
        {s.cardTicked, s.cardAccount, s.cardPart, SettlementResult::NoCard, true, QString(), Part::Card},
        {s.chequeTicked, s.chequeAccount, s.chequePart, SettlementResult::NoCheque, false,
         d.postings.partsChequeText.isEmpty() ? city.cardText : x.text(d.postings.partsChequeText), Part::Cheque}};
    bool cardPosted = false;
    for (const PartOf& p : parts) {
        if (!p.ticked)
            continue;
        if (p.account.trimmed().isEmpty())
            return x.refuse(p.none);
        const std::optional<Account> a = accountOfName(x.db, p.account);
        if (!a) {
            x.r.unknownPart = p.part;
            return x.refuse(SettlementResult::UnknownAccount);
        }
        if (p.card) {
            city.card(*a, p.account.trimmed(), p.amount, x.held.kotList, true);
            cardPosted = true;
        } else {
            const bool bare = &p == &parts[2] && d.postings.partsChequeNeedsCard && !cardPosted;
            city.charge(*a, p.account.trimmed(), p.amount, x.held.room, bare ? QString() : p.particular, a->ledger);
        }
    }
    bill.set("fldCash", s.cash)
        .set("fldCredit", s.companyTicked ? s.companyPart : Money())
        .set("fldCard", s.cardTicked ? s.cardPart : Money())
        .set("fldVoid", s.chequeTicked ? s.chequePart : Money())
        .set("fldComp", s.complimentary)
        .set("fldString", partsSummary(s, x.mode()));
    return true;
}

// The settled row and its city rows, through the one posting service: the
// rows built first (each account looked up; a refusal writes nothing), then
// the settled row written, then the city rows posted: a bill of an earlier
// day (kept open past its day's close) on its own date, as its lines hold it.
bool writeSettledRows(Run& x, PastDayKey<PastDayRight::EarlierBillToLedger> key)
{
    Row bill = settledRow(x);
    CityRows city(x);
    switch (x.mode().ledger) {
    case Ledger::None: break;
    case Ledger::Account:
    case Ledger::Card:
        if (!accountRows(x, city))
            return false;
        break;
    case Ledger::Parts:
        if (!partsRows(x, city, bill))
            return false;
        break;
    }
    insertRow(x.db, x.d.bills.settledTable, bill);
    std::optional<PastDayWrite> billDate;
    if (x.held.day == x.s.date)
        billDate.emplace(x.db, *x.day, key, x.s.date);
    accounts::post(x.db, city.rows);
    return true;
}

// A room transfer's folio line on the stay read under the room's hold: the
// header's amounts (else the tab's) as folioAmounts leaves them, and the
// tips in a line of their own. A stay no longer in house is refused
// (RoomNotInHouse), one that takes no postings at a desk that honours
// the mark (NoPosting), and a room without its routing row of the food
// charges (NoRouting): with none, nothing says whether the line goes on the
// guest's bill or the company's.
bool postToRoom(Run& x, PastDayKey<PastDayRight::EarlierBillToRoom> key)
{
    const Settlement& s = x.s;
    const Desk& d = x.d;
    const HeldBill& h = x.held;
    const FolioAmounts bill{h.header ? h.headCost : s.state.BillNet, h.header ? h.headService : s.state.BillServiceAmt,
                            h.header ? h.headTax : s.state.BillVatAmt, s.express};
    const FolioAmounts f = folioAmounts(bill, x.owed, x.mode().takesAdvance ? x.advance : Money());
    if (!h.stay.inHouse)
        return x.refuse(SettlementResult::RoomNotInHouse);
    if (h.stay.noPosting && d.postings.honoursNoPosting)
        return x.refuse(SettlementResult::NoPosting);
    if (!h.stay.routed)
        return x.refuse(SettlementResult::NoRouting);
    RoomCharge c;
    c.date = s.date;
    c.room = x.route.room;
    c.title = s.folioTitle;
    c.amount = f.amount;
    c.service = f.service;
    c.vat = f.vat;
    c.code = d.postings.folioCodeFromBill && !x.r.serviceCode.isEmpty() ? x.r.serviceCode : d.postings.folioCode;
    c.bill = int(s.bill);
    if (d.postings.folioLineDiscount)
        c.foodPart = percent(s.state.BillGross, s.foodPct, 0, kRoundRule);
    c.remarks = d.postings.folioLineRemarks;
    c.paidOut = d.postings.paidOut;
    c.clerkShift = d.postings.folioShift;
    c.express = f.express;
    if (d.postings.folioOrderNo)
        c.orderNo = s.kotNo.trimmed();
    c.desk = d.id.key;
    const Row line = roomChargeLine(h.stay, c, x.clerk);
    // A bill of an earlier day (kept open past its day's close) is posted
    // on its own date, as its lines hold it, and only its folio lines are.
    std::optional<PastDayWrite> billDate;
    if (h.day == s.date)
        billDate.emplace(x.db, *x.day, key, s.date);
    folio::postNamedLine(x.db, line);
    if (s.tips > Money()) {
        Row tips = line;
        tips.set("Sname", "TIPS").set("ammount", s.tips).set("service", Money()).set("tax", Money());
        if (f.express)
            tips.set("Balance", Money());
        folio::postNamedLine(x.db, tips);
    }
    x.r.postedRoom = x.route.room;
    x.r.lineWritten = true;
    return true;
}

// The money receipt of a mode that writes one, for what it took (none for
// nothing taken), through the one receipt writer.
void writeMoneyReceipt(Run& x)
{
    const PayModeRule& mode = x.mode();
    if (!mode.receipt || x.taken <= Money())
        return;
    BillReceipt m;
    m.amount = x.taken;
    m.company = x.s.company;
    m.onAccountOf = x.s.guestName;
    m.payMode = x.s.payMode;
    // The charge-to as typed where the desk's receipt keeps it so, else trimmed.
    const QString chargeTo = x.d.bills.receiptChargeToAsTyped ? x.s.chargeTo : x.route.chargeTo;
    m.bankName = mode.chargeTo == ChargeTo::None && !x.d.postings.receiptBankIsChargeTo ? QString() : chargeTo;
    x.r.receiptNo = writeReceipt(x.db, x.d, m, x.clerk, *x.day);
}

// The marks of a received bill: its lines paid and closed with it (a part
// received leaves them open), the pay mode on them where the desk keeps it,
// the header's express surcharge, the audit row and the cancel record.
void markBill(Run& x)
{
    const Settlement& s = x.s;
    const Desk& d = x.d;
    const QString flag = x.r.closed ? QStringLiteral("Y") : QStringLiteral("N");
    Params mp{flag, flag};
    if (d.orders.payModeOnLines)
        mp << s.payMode;
    mp += x.held.keys;
    x.db.exec(QStringLiteral("UPDATE %1 SET paid = ?, closer = ?%2 WHERE %3")
                  .arg(d.orders.linesTable, d.orders.payModeOnLines ? QStringLiteral(", paymode = ?") : QString(),
                       x.held.lines),
              mp);
    if (s.express)
        x.db.exec(QStringLiteral("UPDATE %1 SET Express = ? WHERE kotno = ?").arg(d.bills.headerTable),
                  {s.express->toSql(), s.bill});
    const AuditTexts audit = auditTexts(d.postings.receiveWords,
                                        {QString::number(s.bill), s.priceText, s.netText, s.amountText,
                                         s.discountPct.toString(), s.payMode, x.route.chargeTo});
    writeAudit(x.db, x.clerk, d.postings.auditReceive, audit.action, audit.what);
    if (x.mode().cancelMark)
        x.db.exec(QStringLiteral("UPDATE %1 SET Cancelar = ? WHERE kotno = ? AND Outlet = ?").arg(d.bills.challanTable),
                  {s.payMode, s.bill, d.postings.ledgerOutlet});
}

}  // namespace

SettlementResult settleBill(Database& db, const Desk& d, const Settlement& s, const ClerkContext& clerk)
{
    SettlementResult r;
    Route route;
    if (const std::optional<SettlementResult::Kind> refused = refuseEarly(d, s, route)) {
        // A day closed meanwhile is said before what the bill lacks: the
        // clerk is not sent to mend a bill the closed day then refuses.
        refuseClosedDay(db, clerk.businessDate);
        r.kind = *refused;
        // A bill received meanwhile on another workstation is said before
        // its missing discount reason: the clerk is not sent to write a
        // reason for a bill that cannot be received again.
        if (r.kind == SettlementResult::NeedReason && !d.bills.receivedInParts && !d.bills.settledTable.isEmpty()
            && variantNumber(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ?").arg(d.bills.settledTable),
                                       {s.bill})) > 0)
            r.kind = SettlementResult::AlreadySettled;
        return r;
    }
    r.serviceCode = route.serviceCode;
    db.retrying([&] {
        r = SettlementResult{};
        r.serviceCode = route.serviceCode;
        Run x{db, d, s, clerk, route, r, {}, {}, {}, {}, {}};
        Transaction t(db);
        if (!holdAndReadBill(x) || !linesAsPriced(x) || !takeWhatIsDue(x)
            || !headerOfUnpreviewedBill(x) || !linkAdvance(x)
            || !writeSettledRows(x, PastDayKey<PastDayRight::EarlierBillToLedger>()) || (route.toRoom && !postToRoom(x, PastDayKey<PastDayRight::EarlierBillToRoom>())))
            return;
        writeMoneyReceipt(x);
        markBill(x);
        if (beforeSettlementCommitHook())
            beforeSettlementCommitHook()();
        t.commit();
    });
    if (r.kind != SettlementResult::Settled) {
        r.receiptNo.clear();
        r.postedRoom = 0;
        r.lineWritten = false;
        r.closed = false;
    }
    return r;
}

}  // namespace hotel::pos
