/*
 * Turns one open bill into several by way of a working copy held per workstation. loadSplitCopy
 * fills that copy and must come first, since splitItems, the list readers and the transfer all
 * work from its rows. splitItems only relabels working rows with a sub-table; the real order lines
 * stay untouched until transferSubTable moves them. The work table is the state the steps share,
 * narrowed by the WorkTable condition and the bill number. Table names are compared as pairs of
 * whole numbers, which decides both the display order and the next sub-table.
 */
#include "billsplit.h"

#include "pos/billguard.h"

#include "outletschema.h"

#include "core/audit.h"
#include "core/businessdate.h"
#include "core/helpers.h"
#include "core/rows.h"

#include <algorithm>

namespace hotel::outlets {

namespace {

// A table name taken apart at its point: "5" is whole 5, sub 0, and "5.10" is whole 5, sub 10.
// When valid is false the two numbers stay 0 and mean nothing.
struct TableNumber {
    bool valid = false;
    qint64 whole = 0;
    qint64 sub = 0;  // 0 for the home table itself
};

bool allDigits(const QString& s)
{
    // The empty test is needed because all_of is true for an empty range; without it "5." would
    // pass as a table with a sub number.
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
}

TableNumber tableNumber(const QString& text)
{
    TableNumber n;
    const QString t = text.trimmed();
    // Only the first point separates. "5.1.2" leaves "1.2" as the sub part, which fails the digit
    // test, so the name counts as not a number, as "5A" does.
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? t : t.left(dot);
    const QString sub = dot < 0 ? QString() : t.mid(dot + 1);
    if (!allDigits(whole) || (dot >= 0 && !allDigits(sub)))
        return n;
    n.valid = true;
    n.whole = whole.toLongLong();
    n.sub = sub.isEmpty() ? 0 : sub.toLongLong();
    return n;
}

// Orders numbered tables ahead of all others, and the others by plain text. The sub numbers are
// compared as integers, so 5.9 comes before 5.10; read as decimals, 5.10 would equal 5.1.
bool tableBefore(const QString& a, const QString& b)
{
    const TableNumber x = tableNumber(a), y = tableNumber(b);
    if (x.valid != y.valid)
        return x.valid;
    if (!x.valid)
        return a < b;
    return x.whole != y.whole ? x.whole < y.whole : x.sub < y.sub;
}

// The split lines of the desk's work table, read by name.
QString selectLines(const Outlet& o)
{
    const Columns line(required(o.tables).splitTable, {"itemcode", "roomno", "KotMain", "date", "itemname", "quentity",
                                              "unitprice", "totalprice", "tableno", "waiterno"});
    // The trailing space matters: callers append their WHERE clause directly to this text.
    return line.select(QStringLiteral("FROM %1 ").arg(required(o.tables).splitTable));
}

QString numberText(const QVariant& v)
{
    // A null stays an empty cell instead of showing as a zero amount.
    if (v.isNull())
        return QString();
    return Money::fromSql(v).toString();
}

// Expects the columns named in selectLines. Row order is kept, so the caller's ORDER BY decides
// the order of the list.
QVector<SplitLine> linesOf(const RecordSet& rs)
{
    QVector<SplitLine> out;
    for (int r = 0; r < rs.rowCount(); ++r) {
        SplitLine l;
        l.itemCode = variantText(rs.at(r, "itemcode"));
        l.room = variantText(rs.at(r, "roomno"));
        l.kot = variantText(rs.at(r, "KotMain"));
        const QDate d = variantDate(rs.at(r, "date"));
        l.date = d.isValid() ? ShortDate(d) : QString();
        l.itemName = variantText(rs.at(r, "itemname"));
        l.quantity = numberText(rs.at(r, "quentity"));
        l.unitPrice = numberText(rs.at(r, "unitprice"));
        l.totalPrice = numberText(rs.at(r, "totalprice"));
        l.table = variantText(rs.at(r, "tableno"));
        l.waiter = variantText(rs.at(r, "waiterno"));
        out << l;
    }
    return out;
}

// The condition goes into the SQL text as it stands and must hold exactly one placeholder, for
// value. Only lines neither closed nor cancelled count, and the lowest bill number among them
// wins: open lines on bills 120 and 124 give 120.
TableBill firstBill(Database& db, const Outlet& o, const QString& condition, const QVariant& value, const QString& entry)
{
    TableBill t;
    t.entry = entry;
    const QVariant bill = db.scalar(QStringLiteral("SELECT MIN(kotno) FROM %1 WHERE closer = 'N' AND cancel = 'N' AND ")
                                        .arg(o.orders.linesTable)
                                    + condition,
                                    {value});
    // MIN over no rows still returns one row holding NULL, so this is how "no open line" shows;
    // found stays false and bill 0.
    if (bill.isNull())
        return t;
    t.found = true;
    t.bill = qRound64(variantNumber(bill));
    return t;
}

}  // namespace

std::function<void()>& afterBillHeldHook()
{
    // Starts empty, and calling an empty std::function throws, so the transfer tests it before the
    // call. The reference lets a caller assign or clear the one shared hook.
    static std::function<void()> hook;
    return hook;
}

TableBill findTableBill(Database& db, const Outlet& o, const QString& entry)
{
    const QString text = entry.toUpper();
    bool number = false;
    text.toDouble(&number);
    if (!number && text.startsWith(QLatin1Char('R'))) {
        // A room-service order: "R" and the room number.
        const QString digits = text.mid(1, 4);
        if (!allDigits(digits)) {
            TableBill none;
            none.entry = text;
            return none;
        }
        return firstBill(db, o, QStringLiteral("roomno = ?"), digits.toInt(), text);
    }
    return firstBill(db, o, QStringLiteral("tableno = ?"), text, text);
}

TableBill findTableBillByTable(Database& db, const Outlet& o, const QString& table)
{
    return firstBill(db, o, QStringLiteral("tableno = ?"), table, table);
}

bool loadSplitCopy(Database& db, const Outlet& o, qint64 bill)
{
    bool loaded = false;
    WorkTable work(db, required(o.tables).splitTable);
    db.retrying([&] {
        Transaction t(db);
        loaded = db.exists(QStringLiteral("SELECT 1 FROM %1 WHERE closer = 'N' AND cancel = 'N' AND kotno = ?")
                               .arg(o.orders.linesTable),
                           {bill});
        // Leaves before the delete, so working rows already held for the bill stay as they were.
        if (!loaded)
            return;
        // Clearing first makes a repeated load start over: earlier sub-tables of this bill are
        // dropped and every copied line begins with sepFlug 0, meaning not yet split.
        db.exec(QStringLiteral("DELETE FROM %1 WHERE kotno = ? AND ").arg(required(o.tables).splitTable) + work.condition(),
                Params{bill} + work.params());
        // By name: the order lines' 33 columns and the line's own id, which
        // keeps the lists in the order the lines were entered.
        const QString columns = orderLineColumns(o).join(QStringLiteral(", "));
        db.exec(QStringLiteral("INSERT INTO %1 (%3, LineId, sepFlug, %4) SELECT %3, LineId, 0, ? FROM %2 s "
                               "WHERE s.closer = 'N' AND s.cancel = 'N' AND s.kotno = ?")
                    .arg(required(o.tables).splitTable, o.orders.linesTable, columns, WorkTable::column()),
                {db.workstation(), bill});
        t.commit();
    });
    return loaded;
}

// sepFlug 0 marks the rows that splitItems has not moved; it sets the flag to 1 together with the
// new table.
QVector<SplitLine> unsplitLines(Database& db, const Outlet& o, qint64 bill)
{
    WorkTable work(db, required(o.tables).splitTable);
    return linesOf(db.query(selectLines(o)
                                + QStringLiteral("WHERE sepFlug = 0 AND kotno = ? AND ") + work.condition()
                                + QStringLiteral(" ORDER BY ") + pos::entryOrder(),
                            Params{bill} + work.params()));
}

QVector<SplitLine> tableLines(Database& db, const Outlet& o, qint64 bill, const QString& table)
{
    WorkTable work(db, required(o.tables).splitTable);
    return linesOf(db.query(selectLines(o)
                                + QStringLiteral("WHERE tableno = ? AND kotno = ? AND ") + work.condition()
                                + QStringLiteral(" ORDER BY ") + pos::entryOrder(),
                            Params{table, bill} + work.params()));
}

QVector<SplitGroup> splitGroups(Database& db, const Outlet& o, qint64 bill)
{
    WorkTable work(db, required(o.tables).splitTable);
    // The grouping is finer than the table, so one table can yield several groups, for example
    // when its lines carry different waiters or times. Each has its own amount.
    RecordSet rs = db.query(QStringLiteral("SELECT tableno, roomno, COALESCE(SUM(totalprice), 0) AS total FROM %1 "
                                           "WHERE kotno = ? AND ")
                                    .arg(required(o.tables).splitTable)
                                + work.condition()
                                + QStringLiteral(" GROUP BY kotno, tableno, roomno, date, time, waiterno"),
                            Params{bill} + work.params());
    QVector<SplitGroup> groups;
    for (int r = 0; r < rs.rowCount(); ++r) {
        SplitGroup g;
        g.table = variantText(rs.at(r, "tableno")).trimmed();
        g.label = g.table == QLatin1String("0") ? variantText(rs.at(r, "roomno")).trimmed() : g.table;
        g.amount = rs.moneyAt(r, "total");
        groups << g;
    }
    // The sort is done here because the database would order the names as text. Being stable, it
    // keeps groups of the same table in the order the query gave them.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const SplitGroup& a, const SplitGroup& b) { return tableBefore(a.table, b.table); });
    return groups;
}

// Finds the highest pair of table and sub number and adds one to the sub: 5, 5.1 and 5.9 give
// 5.10. A single name that is not a number makes the result empty, as does an empty list.
QString nextSubTable(const QStringList& tables)
{
    bool any = false;
    TableNumber top;
    for (const QString& t : tables) {
        const TableNumber n = tableNumber(t);
        if (!n.valid)
            return QString();
        if (!any || n.whole > top.whole || (n.whole == top.whole && n.sub > top.sub))
            top = n;
        any = true;
    }
    if (!any)
        return QString();
    return QStringLiteral("%1.%2").arg(top.whole).arg(top.sub + 1);
}

bool isFirstSubTable(const QString& table)
{
    const TableNumber n = tableNumber(table);
    return n.valid && n.sub == 1;
}

SplitResult splitItems(Database& db, const Outlet& o, qint64 bill, const QStringList& itemCodes)
{
    SplitResult r;
    if (itemCodes.isEmpty()) {
        r.kind = SplitResult::NothingTicked;
        return r;
    }
    WorkTable work(db, required(o.tables).splitTable);
    db.retrying([&] {
        Transaction t(db);
        RecordSet tables = db.query(QStringLiteral("SELECT DISTINCT tableno FROM %1 WHERE kotno = ? AND ").arg(required(o.tables).splitTable)
                                        + work.condition(),
                                    Params{bill} + work.params());
        QStringList names;
        for (const RecordRow& row : tables.each())
            names << row.text("tableno");
        // Computed from the working rows inside the transaction that then uses it. An empty result
        // ends the split with no row changed.
        r.subTable = nextSubTable(names);
        if (r.subTable.isEmpty()) {
            r.kind = SplitResult::NotANumber;
            return;
        }
        QStringList marks;
        // The values must follow the order of the placeholders below: new table, bill, the
        // WorkTable parameters, then one per item code.
        Params p{r.subTable, bill};
        p += work.params();
        for (const QString& code : itemCodes) {
            marks << QStringLiteral("?");
            p << code;
        }
        // Selects by item code alone, whatever table a row is on, so rows of a ticked item that
        // already sit on another sub-table move to the new one too.
        db.exec(QStringLiteral("UPDATE %1 SET sepFlug = 1, tableno = ? WHERE kotno = ? AND ").arg(required(o.tables).splitTable)
                    + work.condition() + QStringLiteral(" AND itemcode IN (%1)").arg(marks.join(QLatin1Char(','))),
                p);
        t.commit();
    });
    return r;
}

qint64 proposedBillNumber(Database& db, const Outlet& o)
{
    const qint64 inUse =
        qRound64(variantNumber(db.scalar(QStringLiteral("SELECT MAX(kotno) FROM %1").arg(o.orders.linesTable))));
    const qint64 drawn = qRound64(variantNumber(db.scalar(QStringLiteral("SELECT fldLast FROM tblNumber WHERE fldKey = ?"),
                                                          {o.orders.linesTable + QStringLiteral(".kotno")})));
    // The larger of the two counts, since a drawn number may not be on any line yet: lines up to
    // 120 with 124 drawn give 125. This only reads and reserves nothing, so two workstations can
    // be shown the same number.
    return qMax(inUse, drawn) + 1;
}

TransferResult transferSubTable(Database& db, const Outlet& o, qint64 bill, const QString& subTable, qint64 proposed)
{
    TransferResult r;
    if (subTable.trimmed().isEmpty()) {
        r.kind = TransferResult::NoSubTable;
        return r;
    }
    WorkTable work(db, required(o.tables).splitTable);
    // The item codes of the sub-table's working rows.
    const QString codes = QStringLiteral("SELECT itemcode FROM %1 WHERE kotno = ? AND tableno = ? AND ").arg(required(o.tables).splitTable)
        + work.condition();
    // The values for one use of codes, in its placeholder order. They must be repeated wherever
    // that subquery is put into a statement.
    const Params codeParams = Params{bill, subTable} + work.params();
    db.retrying([&] {
        // The body may run again on a retry, so the outcome of an earlier attempt is cleared
        // first.
        r = TransferResult{};
        Transaction t(db);
        // The audit row's day held first, then the bill by its guard:
        // another workstation moving or settling it waits here; then read
        // again what this one showed.
        const ClerkContext clerk = clerkForSave(db, clerkContext());
        if (pos::guardBill(db, o, bill).refusal == pos::BillRefusal::Settled) {
            r.kind = TransferResult::BillChanged;
            return;
        }
        if (afterBillHeldHook())
            afterBillHeldHook()();
        RecordSet check = db.query(
            QStringLiteral("SELECT (SELECT COUNT(DISTINCT itemcode) FROM %1 WHERE kotno = ? AND tableno = ? AND %2) AS split, "
                           "(SELECT COUNT(DISTINCT itemcode) FROM %3 WHERE kotno = ? AND closer = 'N' AND cancel = 'N' "
                           "AND itemcode IN (%4)) AS open")
                .arg(required(o.tables).splitTable, work.condition(), o.orders.linesTable, codes),
            codeParams + Params{bill} + codeParams);
        // Compares the item codes on the sub-table with those still open on the bill. If three
        // were split and one has since been settled or cancelled, 3 against 2 stops the transfer
        // before anything moves.
        if (check.integer("split") != check.integer("open")) {
            r.kind = TransferResult::BillChanged;
            return;
        }
        // The first sub-table keeps the bill and takes only its table; the
        // others go to a bill drawn now.
        pos::LinesMove m;
        m.fromBill = bill;
        m.toBill = bill;
        // For bill 120, sub-table 5.1 stays on 120 while 5.2 gets a newly drawn number.
        if (!isFirstSubTable(subTable)) {
            m.toBill = db.nextNumber(o.orders.linesTable + QStringLiteral(".kotno"),
                                     QStringLiteral("SELECT MAX(kotno) FROM %1").arg(o.orders.linesTable));
            m.toNewBill = true;
        }
        // The move finds its lines through the working rows, so these may be deleted only after
        // moveLines has run; earlier, the subquery would match nothing.
        m.condition = QStringLiteral("itemcode IN (%1)").arg(codes);
        m.conditionParams = codeParams;
        m.set.set("tableno", subTable);
        if (pos::moveLines(db, o, m).refusal != pos::BillRefusal::None) {
            r.kind = TransferResult::BillChanged;
            return;
        }
        const qint64 target = m.toBill;
        // The first sub-table's lines stay on the bill; its audit row still
        // names the bill number it was offered, as every transfer's does.
        const qint64 audited = m.toNewBill ? target : (proposed > 0 ? proposed : proposedBillNumber(db, o));
        // The inner select is wrapped as c because some databases refuse a subquery that reads
        // directly from the table being deleted from.
        db.exec(QStringLiteral("DELETE FROM %1 WHERE kotno = ? AND %2 AND itemcode IN (SELECT itemcode FROM (%3) AS c)")
                    .arg(required(o.tables).splitTable, work.condition(), codes),
                Params{bill} + work.params() + codeParams);
        writeAudit(db, clerk, required(o.tables).splitAuditDetails, required(o.tables).splitAuditAction + QString::number(bill),
                   QStringLiteral("New bill#: %1, New Table#: %2").arg(audited).arg(subTable));
        t.commit();
        // Set only after the commit, so a refused transfer returns bill 0.
        r.bill = target;
    });
    return r;
}

}  // namespace hotel::outlets
