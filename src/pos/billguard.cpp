#include "billguard.h"

#include "settlement.h"
#include "settlementsteps.h"

#include <algorithm>

namespace hotel::pos {

LineBounds lineBounds(const Desk& d)
{
    if (d.book)
        return {required(d.book).quantityBound, required(d.book).quantityDecimals, d.orders.amountBound};
    return {d.orders.quantityBound, d.orders.quantityDecimals, d.orders.amountBound};
}

bool lineInBounds(const LineBounds& b, const LineFigures& l)
{
    const auto amountOk = [&](Money v) { return !v.isNegative() && v <= b.amount && inWholePoisa(v); };
    return l.quantity > Money() && l.quantity <= b.quantity
        && l.quantity.round(b.quantityDecimals, Rounding::Down) == l.quantity && amountOk(l.rate) && amountOk(l.total);
}

Money lineTotal(Money quantity, Money rate) { return rate.times(quantity, 2, kPatternRule); }
Money lineTotalToEven(Money quantity, Money rate) { return rate.times(quantity, 2, kRoundRule); }

namespace {
QVector<Desk>& desks()
{
    static QVector<Desk> list;
    return list;
}
}  // namespace

void registerDesk(const Desk& d)
{
    for (const Desk& known : desks())
        if (known.id.key == d.id.key)
            return;
    desks().push_back(d);
}

void unregisterDesk(const QString& key)
{
    desks().removeIf([&](const Desk& d) { return d.id.key == key; });
}

QStringList registeredDeskKeys()
{
    QStringList keys;
    for (const Desk& d : desks())
        keys << d.id.key;
    return keys;
}

const QVector<Desk>& registeredDesks() { return desks(); }

std::function<void(const Desk&, qint64)>& billGuardHeardHook()
{
    static std::function<void(const Desk&, qint64)> hook;
    return hook;
}

namespace {

HeldBill guard(Database& db, const Desk& d, const BillChange& c, const QDate* shownDay)
{
    HeldBill h;
    // A change refused before the hold: the date is held all the same, as
    // a save that holds it first would.
    const auto refusedEarly = [&](BillRefusal why) {
        h.refusal = why;
        if (shownDay)
            h.day = businessDateForSave(db, *shownDay);
        return h;
    };
    const LineBounds bounds = lineBounds(d);
    for (const LineFigures& l : c.lines)
        if (!lineInBounds(bounds, l))
            return refusedEarly(BillRefusal::BadNumber);
    if (c.bill <= 0)
        return refusedEarly(BillRefusal::NoBill);
    const QString& lines = d.orders.linesTable;
    const Dialect& dialect = db.dialect();
    // The bill as it stands now: its lines, its settled rows and its header.
    // `from` is where its lines are read: the columns read and their FROM,
    // to follow a SELECT.
    const auto billState = [&](const QString& from, const QString& changed) {
        const QString header = QStringLiteral("(SELECT %1 FROM %2 WHERE kotno = ? LIMIT 1)");
        return QStringLiteral("COUNT(*) AS lines, "
                              "COALESCE(SUM(CASE WHEN cancel = 'N' THEN 1 ELSE 0 END), 0) AS live, "
                              "COALESCE(SUM(CASE WHEN cancel = 'N' AND billprint = 'Y' THEN 1 ELSE 0 END), 0) AS printed, "
                              "COALESCE(SUM(CASE WHEN cancel = 'N' AND (paid = 'Y' OR closer = 'Y') THEN 1 ELSE 0 END), 0) "
                              "AS settled_lines, "
                              "COALESCE(SUM(CASE WHEN cancel = 'N' THEN totalprice ELSE 0 END), 0) AS gross, "
                              "(SELECT COUNT(*) FROM %2 WHERE kotno = ?) AS settled_rows, %3 AS received, "
                              "%4 AS priced, %5 AS priced_gross, COALESCE(SUM(%6), 0) AS changed FROM %1")
            .arg(from, d.bills.settledTable, receivedSelect(d, QStringLiteral("?")),
                 header.arg(QStringLiteral("ttotal"), d.bills.headerTable),
                 header.arg(QStringLiteral("gtotal"), d.bills.headerTable), changed);
    };
    // The hold and the read in one statement: every line of the bill held,
    // as the settlement holds them (a second workstation's change, price or
    // receipt of the same bill waits here), and the bill read under the hold.
    const QString condition = QStringLiteral("kotno = ? AND staffno = ?");
    const QString heldColumns = QStringLiteral("cancel, billprint, paid, closer, totalprice");
    const Params heldParams{c.bill, d.orders.staffNo, c.bill, c.bill, c.bill, c.bill};
    RecordSet rs;
    if (shownDay) {
        // The date first: the lines are held once it is (the hold's rows
        // are picked only after the date's part has run).
        const QString parts = dialect.heldRowsParts(
            lines, heldColumns, condition + QStringLiteral(" AND EXISTS (SELECT 1 FROM day)"), QStringLiteral("paid = paid"));
        HeldRows held = businessDateForSaveWith(db, *shownDay, {parts},
                                                billState(QStringLiteral("held"), dialect.heldRowChangedSql()), heldParams);
        h.day = held.date;
        rs = std::move(held.rows);
    } else {
        rs = db.query(dialect.heldRowsSql(lines, heldColumns, condition, QStringLiteral("paid = paid"))
                          + QStringLiteral("SELECT ") + billState(QStringLiteral("held"), dialect.heldRowChangedSql()),
                      heldParams);
    }
    if (rs.integer("changed") > 0) {
        // The hold waited for another workstation's change (or came just
        // after it): the statement read the settled rows and the header as
        // they stood before it. The lines are held now; what that change
        // left is read afresh, and the lines written again as the hold
        // writes them.
        db.exec(QStringLiteral("UPDATE %1 SET paid = paid WHERE %2").arg(lines, condition), {c.bill, d.orders.staffNo});
        rs = db.query(QStringLiteral("SELECT ") + billState(QStringLiteral("%1 WHERE %2").arg(lines, condition), QStringLiteral("0")),
                      {c.bill, c.bill, c.bill, c.bill, c.bill, d.orders.staffNo});
    }
    if (billGuardHeardHook())
        billGuardHeardHook()(d, c.bill);
    h.live = int(rs.integer("live"));
    h.printed = int(rs.integer("printed"));
    h.gross = rs.money("gross");
    h.received = rs.money("received");
    if (!rs.isNull("priced"))
        h.priced = rs.money("priced");
    h.pricedGross = rs.money("priced_gross");
    // A bill received whole is settled by its settled row; one received in
    // parts only once its lines are closed.
    h.settled = rs.integer("settled_lines") > 0 || (!d.bills.receivedInParts && rs.integer("settled_rows") > 0);
    h.newTotal = c.newTotal ? *c.newTotal : repricedTotal(h.priced, h.pricedGross, h.gross - c.totalWas + c.totalNow);
    if (rs.integer("lines") == 0)
        h.refusal = BillRefusal::NoBill;
    else if (h.settled)
        h.refusal = BillRefusal::Settled;
    else if (h.live == 0)
        h.refusal = c.addsToBill ? BillRefusal::Settled : BillRefusal::NoLiveLine;
    else if (c.refusesPrinted && h.printed > 0)
        h.refusal = BillRefusal::Printed;
    else if (c.takesLines && h.live - c.linesTaken < 1)
        h.refusal = BillRefusal::NoLiveLine;
    else if (undercutsReceived(h.received, h.newTotal))
        h.refusal = BillRefusal::BelowReceived;
    return h;
}

}  // namespace

HeldBill guardBill(Database& db, const Desk& d, const BillChange& c) { return guard(db, d, c, nullptr); }

HeldBill guardBillOnDay(Database& db, const Desk& d, const BillChange& c, const QDate& shownDay)
{
    return guard(db, d, c, &shownDay);
}

HeldBill guardBillOnDay(Database& db, const Desk& d, qint64 bill, const QDate& shownDay)
{
    BillChange c;
    c.bill = bill;
    return guard(db, d, c, &shownDay);
}

HeldBill guardRepriceOnDay(Database& db, const Desk& d, qint64 bill, Money newTotal, const QDate& shownDay)
{
    BillChange c;
    c.bill = bill;
    c.newTotal = newTotal;
    return guard(db, d, c, &shownDay);
}

HeldBill guardBill(Database& db, const Desk& d, qint64 bill)
{
    BillChange c;
    c.bill = bill;
    return guardBill(db, d, c);
}

HeldBill guardReprice(Database& db, const Desk& d, qint64 bill, Money newTotal)
{
    BillChange c;
    c.bill = bill;
    c.newTotal = newTotal;
    return guardBill(db, d, c);
}

HeldBill repriceHeld(const HeldBill& held, Money newTotal)
{
    HeldBill h = held;
    h.newTotal = newTotal;
    // The guard's chain for a re-price of a bill it let through: only what
    // it received can refuse it now.
    if (h && undercutsReceived(h.received, h.newTotal))
        h.refusal = BillRefusal::BelowReceived;
    return h;
}

MovedLines moveLines(Database& db, const Desk& d, const LinesMove& m)
{
    MovedLines r;
    // Both bills held, the lower number first.
    QVector<qint64> bills{m.fromBill};
    if (m.toBill != m.fromBill && !m.toNewBill)
        bills << m.toBill;
    std::sort(bills.begin(), bills.end());
    for (qint64 bill : bills) {
        const HeldBill h = guardBill(db, d, bill);
        // A settled bill on either side moves nothing; the bill to move with
        // nothing open has nothing to move. A receiving bill with no line of
        // its own (yet) takes them.
        if (h.refusal == BillRefusal::Settled) {
            r.refusal = BillRefusal::Settled;
            return r;
        }
        if (!h && bill == m.fromBill) {
            r.refusal = BillRefusal::NoBill;
            return r;
        }
    }
    QString set = QStringLiteral("kotno = ?");
    Params p{m.toBill};
    for (int i = 0; i < m.set.size(); ++i) {
        set += QStringLiteral(", %1 = ?").arg(m.set.columns().at(i));
        p << m.set.values().at(i);
    }
    checkColumns(d.orders.linesTable, m.set.columns());
    p << m.fromBill << d.orders.staffNo;
    p += m.conditionParams;
    r.lines = db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE kotno = ? AND staffno = ? AND paid = 'N' AND closer = 'N'%3")
                          .arg(d.orders.linesTable, set,
                               m.condition.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(m.condition)),
                      p);
    if (r.lines == 0)
        r.refusal = BillRefusal::NoBill;
    return r;
}

int closeReceivedBill(Database& db, const Desk& d, qint64 bill)
{
    return db.exec(QStringLiteral("UPDATE %1 SET paid = 'Y', closer = 'Y' WHERE kotno = ? AND staffno = ? AND cancel = 'N'")
                       .arg(d.orders.linesTable),
                   {bill, d.orders.staffNo});
}

}  // namespace hotel::pos
