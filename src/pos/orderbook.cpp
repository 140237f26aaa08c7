#include "orderbook.h"

#include "billguard.h"
#include "settlement.h"

#include "core/audit.h"
#include "core/businessdate.h"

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
        // Every line is dated the business date as it stands: a workstation
        // still showing a day since closed starts no bill of that day and
        // adds no line of it to a bill already open (one kept open past its
        // close is settled on its own date). The date comes before every
        // lock: before the desk's own holds where its pricing takes any,
        // else in the statement that holds a continued bill's lines or
        // draws a new bill's number.
        const bool dateWithNumber = in.bill <= 0 && !steps.pricedHolds;
        if (steps.pricedHolds)
            businessDateForSave(db, clerk.businessDate);
        if (steps.priced && !steps.priced(line)) {
            r.kind = LineSaved::Refused;
            return;
        }
        // The line as the desk priced it, held to the desk's bounds: a first
        // line too, which has no bill to hold yet.
        const LineFigures figures{Money::fromSql(line.values.value("quentity")),
                                  Money::fromSql(line.values.value("unitprice")),
                                  Money::fromSql(line.values.value("totalprice"))};
        if (!lineInBounds(lineBounds(d), figures)) {
            r.kind = LineSaved::Refused;
            return;
        }
        qint64 bill = line.bill;
        if (bill > 0) {
            // The guard first: a bill settled or taken away meanwhile takes
            // no line.
            BillChange c;
            c.bill = bill;
            c.addsToBill = true;
            c.totalNow = figures.total;
            if (!(steps.pricedHolds ? guardBill(db, d, c) : guardBillOnDay(db, d, c, clerk.businessDate))) {
                r.kind = LineSaved::BillClosed;
                return;
            }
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
            const QString key = lines + QStringLiteral(".kotno");
            const QString inUse = QStringLiteral("SELECT MAX(kotno) FROM %1").arg(lines);
            bill = dateWithNumber ? businessDateForSaveAndNumber(db, clerk.businessDate, key, inUse).number
                                  : db.nextNumber(key, inUse);
            if (steps.afterDrawn)
                steps.afterDrawn();
        }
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
            .set("itementryuser", clerk.userId);
        // The line's id drawn from its series and the line written with it
        // (on PostgreSQL in the one statement that draws it).
        Database::NumberedRow numbered;
        numbered.key = lines + QStringLiteral(".LineId");
        numbered.maxSql = QStringLiteral("SELECT MAX(LineId) FROM %1").arg(lines);
        numbered.table = lines;
        numbered.numberColumn = QStringLiteral("LineId");
        numbered.numberSql = QStringLiteral("n");
        const QVariant lineId = insertNumberedRow(db, numbered, row);
        if (lineId.isNull())
            throw DbError(QStringLiteral("The number series %1 gave no number").arg(numbered.key));
        t.commit();
        r.bill = bill;
        r.lineId = qRound64(variantNumber(lineId));
    });
    return r;
}

namespace {

// The guard's refusal in the book's words.
LineChange changeOf(BillRefusal why)
{
    switch (why) {
    case BillRefusal::None: return LineChange::Done;
    case BillRefusal::NoBill: return LineChange::NoLine;
    case BillRefusal::Settled: return LineChange::Settled;
    case BillRefusal::Printed: return LineChange::Printed;
    case BillRefusal::NoLiveLine: return LineChange::LastLine;
    case BillRefusal::BelowReceived: return LineChange::BelowReceived;
    case BillRefusal::BadNumber: return LineChange::BadNumber;
    }
    return LineChange::NoLine;
}

}  // namespace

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
        if (!d.orders.auditItemEdit.isEmpty())
            businessDateForSave(db, clerk.businessDate);  // the audit row's day, before any other lock
        // The line as it stands (its bill is held by the guard below, which
        // reads it again under the hold).
        const RecordSet rs = db.query(QStringLiteral("SELECT kotno, quentity, unitprice, totalprice, person, paid, closer, "
                                                     "billprint FROM %1 WHERE LineId = ? AND cancel = 'N' AND staffno = ?")
                                          .arg(lines),
                                      {e.lineId, d.orders.staffNo});
        if (rs.isEmpty()) {
            r = LineChange::NoLine;
            return;
        }
        // The line's own rate makes its total, whatever the boxes last
        // showed, unless the desk takes the typed rate and total.
        const Money rate = e.rate ? *e.rate : rs.money("unitprice");
        const Money total = e.total ? *e.total : e.totalOf ? e.totalOf(e.quantity, rate) : lineTotal(e.quantity, rate);
        BillChange c;
        c.bill = rs.integer("kotno");
        c.lines = {{e.quantity, rate, total}};
        c.totalWas = rs.money("totalprice");
        c.totalNow = total;
        const HeldBill held = guardBill(db, d, c);
        if (!held) {
            r = changeOf(held.refusal);
            return;
        }
        // Read again under the hold: the line as the guard left it, still
        // on the bill held (a line moved to another bill meanwhile is that
        // bill's, which this change does not hold).
        const RecordSet now = db.query(
            QStringLiteral("SELECT quentity, person, billprint FROM %1 WHERE LineId = ? AND kotno = ? AND cancel = 'N' "
                           "AND paid = 'N' AND closer = 'N'")
                .arg(lines),
            {e.lineId, c.bill});
        if (now.isEmpty()) {
            r = LineChange::Settled;
            return;
        }
        if (book.unchangedEditWritesNothing && !e.rate && now.money("quentity") == e.quantity &&
            now.integer("person") == e.person) {
            // The line stays as it stands; the edit the clerk confirmed is
            // audited all the same.
            if (!d.orders.auditItemEdit.isEmpty()) {
                writeAudit(db, clerk, d.orders.auditItemEdit, e.auditAction, e.auditWhat);
                t.commit();
            }
            r = LineChange::Unchanged;
            return;
        }
        Row values;
        values.set("quentity", e.quantity).set("totalprice", total).set("person", e.person);
        if (e.rate)
            values.set("unitprice", rate);
        if (e.waiter)
            values.set("waiterno", e.waiter->trimmed());
        if (updateRows(db, lines, values, QStringLiteral("LineId = ? AND kotno = ? AND paid = 'N' AND closer = 'N'"),
                       {e.lineId, c.bill})
            == 0) {
            r = LineChange::Settled;
            return;
        }
        if (!d.orders.auditItemEdit.isEmpty())
            writeAudit(db, clerk, d.orders.auditItemEdit, e.auditAction, e.auditWhat);
        if (book.printedEditSaysSo && now.text("billprint") == QLatin1String("Y"))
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
    LineChange r = LineChange::Done;
    db.retrying([&] {
        r = LineChange::Done;
        Transaction t(db);
        const RecordSet line = db.query(
            QStringLiteral("SELECT kotno, totalprice FROM %1 WHERE LineId = ? AND cancel = 'N' AND staffno = ?").arg(lines),
            {lineId, d.orders.staffNo});
        if (line.isEmpty() || (bill > 0 && line.integer("kotno") != bill)) {
            r = LineChange::NoLine;
            return;
        }
        // The whole bill held by the guard: two clerks taking off its last
        // two lines leave one.
        BillChange c;
        c.bill = line.integer("kotno");
        c.refusesPrinted = book.printedLinesStay;
        c.takesLines = true;
        c.linesTaken = 1;
        c.totalWas = line.money("totalprice");
        const HeldBill held = guardBill(db, d, c);
        if (!held) {
            r = changeOf(held.refusal);
            return;
        }
        // Only while still on the bill held.
        if (db.exec(QStringLiteral("DELETE FROM %1 WHERE LineId = ? AND kotno = ? AND cancel = 'N'").arg(lines),
                    {lineId, c.bill})
            == 0) {
            r = LineChange::NoLine;
            return;
        }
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
                        .arg(columns, d.orders.linesTable, waiter, entryOrder()),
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
