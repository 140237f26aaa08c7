#include "orderbook.h"

#include "settlement.h"
#include "settlementsteps.h"

#include "core/audit.h"

#include <QTime>

namespace hotel::pos {

namespace {

const OrderBook& bookOf(const Desk& d) { return required(d.book); }

// The desk's lines where it shares their table with another desk: its
// waiterno; `p` takes the bound value.
QString waiterCondition(const Desk& d, const QString& alias, Params& p)
{
    if (d.orders.linesWaiter.isEmpty())
        return QString();
    p << d.orders.linesWaiter;
    return QStringLiteral(" AND %1waiterno = ?").arg(alias);
}

// What a bill has received and what it was last priced at on which gross,
// as columns of the caller's read: received, priced (null: never priced),
// priced_gross. `billExpr` names the bill (a column, or a statement of one
// value whose binds `billBinds` are); `p` takes the binds in their order.
QString billFigures(const Desk& d, const QString& billExpr, const Params& billBinds, Params& p)
{
    const QString header = QStringLiteral("(SELECT %1 FROM %2 WHERE kotno = %3 LIMIT 1)");
    for (int i = 0; i < 3; ++i)
        p += billBinds;
    return QStringLiteral("%1 AS received, %2 AS priced, %3 AS priced_gross")
        .arg(receivedSelect(d, billExpr), header.arg(QStringLiteral("ttotal"), d.bills.headerTable, billExpr),
             header.arg(QStringLiteral("gtotal"), d.bills.headerTable, billExpr));
}

// Whether the bill of `figures` (billFigures, and its lines' gross now)
// would fall below what it received with one line's total `was` made `now`.
bool undercuts(const RecordSet& figures, Money was, Money now)
{
    const std::optional<Money> priced =
        figures.isNull("priced") ? std::nullopt : std::optional<Money>(figures.money("priced"));
    const Money gross = figures.money("gross") - was + now;
    return undercutsReceived(figures.money("received"), repricedTotal(priced, figures.money("priced_gross"), gross));
}

}  // namespace

bool quantityInBound(const Desk& d, Money quantity)
{
    const OrderBook& book = bookOf(d);
    return quantity > Money() && quantity <= book.quantityBound
        && quantity.round(book.quantityDecimals, Rounding::Down) == quantity;
}

NumberRange quantityRange(const Desk& d)
{
    const OrderBook& book = bookOf(d);
    return NumberRange::from(Money(), book.quantityBound, book.quantityDecimals);
}

LineSaved saveLine(Database& db, const Desk& d, LineToSave in, const ClerkContext& clerk, const LineSaveSteps& steps)
{
    const OrderBook& book = bookOf(d);
    const QString& lines = d.orders.linesTable;
    LineSaved r;
    db.retrying([&] {
        r = LineSaved{};
        LineToSave line = in;
        Transaction t(db);
        if (steps.priced && !steps.priced(line)) {
            r.kind = LineSaved::Refused;
            return;
        }
        qint64 bill = line.bill;
        if (bill > 0) {
            // The bill's open lines held, which is the test that it is still
            // open: a second workstation adding the same item waits here and
            // then finds it on the bill, and a settlement in between leaves
            // none to hold.
            Params p{bill, d.orders.staffNo};
            QString where = QStringLiteral("kotno = ? AND staffno = ? AND paid = 'N' AND cancel = 'N'");
            if (book.continuedOnItsTable) {
                where += QStringLiteral(" AND closer = 'N' AND tableno = ?");
                p << line.table;
            }
            if (db.exec(QStringLiteral("UPDATE %1 SET paid = paid WHERE %2").arg(lines, where), p) == 0) {
                r.kind = LineSaved::BillClosed;
                return;
            }
            if (steps.afterHeld)
                steps.afterHeld();
            if (book.sameItemOneLine) {
                const RecordSet same = db.query(QStringLiteral("SELECT LineId, quentity, unitprice FROM %1 "
                                                               "WHERE kotno = ? AND itemcode = ? AND cancel = 'N' "
                                                               "ORDER BY LineId LIMIT 1")
                                                    .arg(lines),
                                                {bill, line.itemCode});
                if (!same.isEmpty()) {
                    r.kind = LineSaved::OnBill;
                    r.bill = bill;
                    r.lineId = same.integer("LineId");
                    r.quantity = same.money("quentity");
                    r.rate = same.money("unitprice");
                    return;
                }
            }
        } else {
            bill = db.nextNumber(lines + QStringLiteral(".kotno"), QStringLiteral("SELECT MAX(kotno) FROM %1").arg(lines));
            if (steps.afterDrawn)
                steps.afterDrawn();
        }
        const qint64 lineId =
            db.nextNumber(lines + QStringLiteral(".LineId"), QStringLiteral("SELECT MAX(LineId) FROM %1").arg(lines));
        Row row = line.values;
        row.set("itemcode", line.itemCode)
            .set("kotno", bill)
            .set("date", clerk.businessDate)
            .set("tableno", line.table)
            .set("roomno", 0)
            .set("closer", "N")
            .set("paid", "N")
            .set("cancel", "N")
            .set("staffno", d.orders.staffNo)
            .set("billprint", "N")
            .set("entrytime", QTime::currentTime().toString(book.entryTimeFormat))
            .set("itementryuser", clerk.userId)
            .set("LineId", lineId);
        insertRow(db, lines, row);
        t.commit();
        r.bill = bill;
        r.lineId = lineId;
    });
    return r;
}

LineChange editLine(Database& db, const Desk& d, const LineEdit& e, const ClerkContext& clerk)
{
    const OrderBook& book = bookOf(d);
    const QString& lines = d.orders.linesTable;
    if (e.lineId <= 0)
        return LineChange::NoLine;
    const auto inRange = [&](const std::optional<Money>& v) { return !v || (!v->isNegative() && *v <= book.quantityBound); };
    if (!quantityInBound(d, e.quantity) || !inRange(e.rate) || !inRange(e.total))
        return LineChange::BadNumber;
    LineChange r = LineChange::Done;
    db.retrying([&] {
        r = LineChange::Done;
        Transaction t(db);
        // The bill's lines held, as the settlement holds them: no part is
        // received between the read of what was and this change's commit.
        db.exec(QStringLiteral("UPDATE %1 SET paid = paid WHERE kotno = (SELECT kotno FROM %1 WHERE LineId = ?)").arg(lines),
                {e.lineId});
        // The line, and with it what its bill has received and comes to.
        Params p{d.orders.staffNo};
        const QString figures = billFigures(d, QStringLiteral("s.kotno"), {}, p);
        p << e.lineId;
        const RecordSet rs = db.query(
            QStringLiteral("SELECT s.quentity, s.unitprice, s.totalprice, s.person, s.paid, s.closer, s.billprint, "
                           "(SELECT COALESCE(SUM(g.totalprice), 0) FROM %1 g WHERE g.kotno = s.kotno AND g.staffno = ? "
                           "AND g.cancel = 'N') AS gross, %2 FROM %1 s WHERE s.LineId = ? AND s.cancel = 'N'")
                .arg(lines, figures),
            p);
        if (rs.isEmpty()) {
            r = LineChange::NoLine;
            return;
        }
        if (rs.text("paid") == QLatin1String("Y") || rs.text("closer") == QLatin1String("Y")) {
            r = LineChange::Settled;
            return;
        }
        if (book.unchangedEditWritesNothing && !e.rate && rs.money("quentity") == e.quantity &&
            rs.integer("person") == e.person) {
            r = LineChange::Unchanged;
            return;
        }
        // The line's own rate makes its total, whatever the boxes last
        // showed, unless the desk takes the typed rate and total.
        const Money rate = e.rate ? *e.rate : rs.money("unitprice");
        const Money total = e.total ? *e.total : e.totalOf ? e.totalOf(rate, e.quantity) : rate.times(e.quantity);
        if (undercuts(rs, rs.money("totalprice"), total)) {
            r = LineChange::BelowReceived;
            return;
        }
        Row values;
        values.set("quentity", e.quantity).set("totalprice", total).set("person", e.person);
        if (e.rate)
            values.set("unitprice", rate);
        if (e.waiter)
            values.set("waiterno", e.waiter->trimmed());
        // Held by the write itself: a settlement that came in between leaves
        // the line paid, and nothing is written.
        if (updateRows(db, lines, values, QStringLiteral("LineId = ? AND paid = 'N' AND closer = 'N'"), {e.lineId}) == 0) {
            r = LineChange::Settled;
            return;
        }
        if (!d.orders.auditItemEdit.isEmpty())
            writeAudit(db, clerk, d.orders.auditItemEdit, e.auditAction, e.auditWhat);
        if (book.printedEditSaysSo && rs.text("billprint") == QLatin1String("Y"))
            r = LineChange::DonePrinted;
        t.commit();
    });
    return r;
}

LineChange cancelLine(Database& db, const Desk& d, qint64 lineId, qint64 bill)
{
    const OrderBook& book = bookOf(d);
    const QString& lines = d.orders.linesTable;
    if (lineId <= 0)
        return LineChange::NoLine;
    // The line's bill: the one given, or the line's own.
    const QString billOf = bill > 0 ? QStringLiteral("?")
                                    : QStringLiteral("(SELECT kotno FROM %1 WHERE LineId = ?)").arg(lines);
    const QVariant billKey = bill > 0 ? QVariant(bill) : QVariant(lineId);
    LineChange r = LineChange::Done;
    db.retrying([&] {
        r = LineChange::Done;
        Transaction t(db);
        // The bill's lines held: two clerks taking off its last two lines
        // leave one.
        db.exec(QStringLiteral("UPDATE %1 SET paid = paid WHERE kotno = %2").arg(lines, billOf), {billKey});
        // The bill's lines, and what the bill received and comes to.
        Params p{lineId, lineId};
        const QString figures = billFigures(d, billOf, {billKey}, p);
        p << billKey << d.orders.staffNo;
        const RecordSet state = db.query(
            QStringLiteral("SELECT COUNT(*) AS lines, COALESCE(SUM(CASE WHEN LineId = ? THEN 1 ELSE 0 END), 0) AS mine, "
                           "COALESCE(SUM(CASE WHEN LineId = ? THEN totalprice ELSE 0 END), 0) AS mine_total, "
                           "COALESCE(SUM(CASE WHEN billprint = 'Y' THEN 1 ELSE 0 END), 0) AS printed, "
                           "COALESCE(SUM(CASE WHEN paid = 'Y' OR closer = 'Y' THEN 1 ELSE 0 END), 0) AS settled, "
                           "COALESCE(SUM(totalprice), 0) AS gross, %3 "
                           "FROM %1 WHERE kotno = %2 AND staffno = ? AND cancel = 'N'")
                .arg(lines, billOf, figures),
            p);
        if (state.integer("mine") < 1)
            r = LineChange::NoLine;
        else if (state.integer("settled") > 0)
            r = LineChange::Settled;
        else if (book.printedLinesStay && state.integer("printed") > 0)
            r = LineChange::Printed;
        else if (state.integer("lines") <= 1)
            r = LineChange::LastLine;
        if (r != LineChange::Done)
            return;
        if (undercuts(state, state.money("mine_total"), Money())) {
            r = LineChange::BelowReceived;
            return;
        }
        db.exec(QStringLiteral("DELETE FROM %1 WHERE LineId = ?").arg(lines), {lineId});
        t.commit();
    });
    return r;
}

RecordSet openLines(Database& db, const Desk& d, const QString& columns, const QString& table)
{
    Params p{table};
    const QString waiter = waiterCondition(d, QString(), p);
    p << d.orders.staffNo;
    return db.query(QStringLiteral("SELECT %1 FROM %2 WHERE tableno = ?%3 AND closer = 'N' AND cancel = 'N' "
                                   "AND staffno = ? ORDER BY %4")
                        .arg(columns, d.orders.linesTable, waiter, bookOf(d).openLinesOrder),
                    p);
}

RecordSet firstOpenLine(Database& db, const Desk& d, const QString& column, const QVariant& value)
{
    QString discounts;
    for (const QString& c : bookOf(d).recallDiscounts)
        discounts += QStringLiteral(", d.") + c;
    Params p{value};
    const QString waiter = waiterCondition(d, QStringLiteral("s."), p);
    p << d.orders.staffNo;
    return db.query(QStringLiteral("SELECT s.kotno, s.KotMain, s.person, s.waiterno, s.date, s.roomno, s.time, s.tableno, "
                                   "d.kotno AS disc_bill%1 FROM %2 s LEFT JOIN %3 d ON d.kotno = s.kotno "
                                   "WHERE s.%4 = ?%5 AND s.paid = 'N' AND s.cancel = 'N' AND s.staffno = ? "
                                   "ORDER BY s.kotno, s.LineId LIMIT 1")
                        .arg(discounts, d.orders.linesTable, d.bills.discountTable, column, waiter),
                    p);
}

}  // namespace hotel::pos
