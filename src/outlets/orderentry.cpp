#include "orderentry.h"

#include "core/audit.h"
#include "core/businessdate.h"
#include "core/helpers.h"
#include "core/rows.h"
#include "core/typedprefix.h"
#include "pos/billguard.h"
#include "pos/roomposting.h"

#include <QRegularExpression>
#include <QSet>
#include <QTime>
#include <limits>

namespace hotel::outlets {

namespace {

const QString kOpenItem = QStringLiteral("OP001");

QString nowText() { return QTime::currentTime().toString(QStringLiteral("hh:mm:ss")); }

// A number typed into a box, read whole and exact: "10.005" stays 10.005
// (and is refused as no whole poisa), never rounded to what it is not.
std::optional<Money> amountOf(const QString& text)
{
    return Money::parse(text.trimmed());
}

// A quantity within the outlet's bound and places.
bool quantityInBounds(const Outlet& o, const std::optional<Money>& qty)
{
    const pos::LineBounds b = pos::lineBounds(o);
    return qty && pos::lineInBounds(b, {*qty, Money(), Money()});
}

// A price and a total as typed: amounts from 0 to the bound, in whole poisa.
bool amountsInBounds(const Outlet& o, const std::optional<Money>& price, const std::optional<Money>& total)
{
    const pos::LineBounds b = pos::lineBounds(o);
    return price && total && pos::lineInBounds(b, {Money::fromTaka(1), *price, *total});
}

// A KOT number: a whole number from 1 to the largest a line's KotMain is read back as.
bool kotInBounds(const QString& text)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok && n >= 1 && n <= std::numeric_limits<qint32>::max();
}

qint64 drawBillOnDay(Database& db, const Outlet& o, const QDate& shownDay)
{
    return businessDateForSaveAndNumber(db, shownDay, o.orders.linesTable + QStringLiteral(".kotno"),
                                        QStringLiteral("SELECT MAX(kotno) FROM %1").arg(o.orders.linesTable))
        .number;
}

qint64 drawLineId(Database& db, const Outlet& o)
{
    return db.nextNumber(o.orders.linesTable + QStringLiteral(".LineId"),
                         QStringLiteral("SELECT MAX(LineId) FROM %1").arg(o.orders.linesTable));
}

// Ids first..first+count-1 for lines written together: the series stays
// locked to the end of the transaction, so the block is this save's alone.
qint64 drawLineIds(Database& db, const Outlet& o, int count)
{
    const qint64 first = drawLineId(db, o);
    if (count > 1)
        db.exec(QStringLiteral("UPDATE tblNumber SET fldLast = ? WHERE fldKey = ?"),
                {first + count - 1, o.orders.linesTable + QStringLiteral(".LineId")});
    return first;
}

QString inList(const QVector<qint64>& ids, Params& params)
{
    QStringList marks;
    for (qint64 id : ids) {
        marks << QStringLiteral("?");
        params << id;
    }
    return marks.join(QLatin1Char(','));
}

}  // namespace

std::function<void()>& afterBillDrawnHook()
{
    static std::function<void()> hook;
    return hook;
}

// ---- the table box

namespace {

TableRef tableRefOf(const QString& typed, bool roomDigitsWhole)
{
    TableRef r;
    r.text = typed.trimmed().toUpper();
    if (r.text.isEmpty() || r.text == QLatin1String("0"))
        return r;
    bool number = false;
    r.text.toLongLong(&number);
    if (!number && r.text.startsWith(QLatin1Char('R'))) {
        // Taken whole, the characters after the R must all be digits: by
        // their leading digits "R12A" would open room 12's order.
        static const QRegularExpression leading(QStringLiteral("^\\d+"));
        static const QRegularExpression whole(QStringLiteral("^\\d+$"));
        const QRegularExpressionMatch m = (roomDigitsWhole ? whole : leading).match(r.text.mid(1, 4));
        if (!m.hasMatch()) {
            r.kind = TableRef::Invalid;
            return r;
        }
        r.kind = TableRef::Room;
        r.room = m.captured().toInt();
        return r;
    }
    r.kind = TableRef::Table;
    r.table = r.text;
    return r;
}

}  // namespace

TableRef parseTableRef(const QString& typed) { return tableRefOf(typed, false); }

TableRef parseTableRef(const Outlet& o, const QString& typed) { return tableRefOf(typed, o.orders.roomDigitsWhole); }

RoomForOrder roomForOrder(Database& db, int room)
{
    const pos::RoomStay s = pos::roomStay(db, room);
    RoomForOrder r;
    r.inHouse = s.inHouse;
    r.noPost = s.noPosting;
    return r;
}

QString openLinesCondition(const Outlet& o, const TableRef& t, Params& params, const QString& course)
{
    QString where;
    if (t.kind == TableRef::Room) {
        where = QStringLiteral("roomno = ? AND tableno = '0'");
        params << t.room;
    } else {
        where = QStringLiteral("tableno = ?");
        params << t.table;
    }
    where += QStringLiteral(" AND closer = 'N' AND cancel = 'N' AND staffno = ? AND Flug <> 3");
    params << o.orders.staffNo;
    if (!course.isEmpty() && course != QLatin1String("ALL")) {
        where += QStringLiteral(" AND Course = ?");
        params << course;
    }
    return where;
}

RecordSet openLines(Database& db, const Outlet& o, const TableRef& t, const QString& course)
{
    Params p;
    const QString where = openLinesCondition(o, t, p, course);
    return db.query(QStringLiteral("SELECT LineId, Flug, tableno, kotno, KotMain, itemcode, itemname, quentity, "
                                   "unitprice, totalprice, date, entrytime, waiterno, closer, itementryuser, person, "
                                   "time, outlet, Remarks, roomno, Course FROM %1 WHERE %2 ORDER BY %3")
                        .arg(o.orders.linesTable, where, pos::entryOrder()),
                    p);
}

qint64 nextBillProposal(Database& db, const Outlet& o)
{
    return qRound64(variantNumber(db.scalar(QStringLiteral("SELECT MAX(kotno) FROM %1").arg(o.orders.linesTable)))) + 1;
}

bool waiterExists(Database& db, const Outlet& o, const QString& entry)
{
    if (!o.tables || required(o.tables).waiterByName)
        return db.exists(QStringLiteral("SELECT 1 FROM tblWaiter WHERE Name = ?"), {entry});
    bool number = false;
    const int no = entry.trimmed().toInt(&number);
    return number && db.exists(QStringLiteral("SELECT 1 FROM tblWaiter WHERE waiterno = ?"), {no});
}

QStringList menuTexts(Database& db, const Outlet& o, const QString& code, const QString& nameStart)
{
    // An outlet that lists its own items reads them by its outlet; one that
    // leaves no outlet out lists every item (an empty text would be bound as
    // NULL, and "outlet <> NULL" holds for no row).
    const bool own = required(o.catalogue).listsOwnOnly;
    const QString excluded = required(o.catalogue).excludedOutlet;
    QString where = own ? QStringLiteral("outlet = ?")
                        : excluded.isEmpty() ? QStringLiteral("1 = 1") : QStringLiteral("outlet <> ?");
    Params p;
    if (own)
        p << required(o.catalogue).outlet;
    else if (!excluded.isEmpty())
        p << excluded;
    if (!code.trimmed().isEmpty()) {
        where = own ? where + QStringLiteral(" AND repid = ?") : QStringLiteral("repid = ?");
        if (!own)
            p.clear();
        p << code.trimmed();
    } else if (!nameStart.isEmpty()) {
        where += QStringLiteral(" AND ") + typedPrefixSql(QStringLiteral("repname"));
        p << typedPrefixParams(nameStart);
    }
    const RecordSet rs = db.query(
        QStringLiteral("SELECT MenuByPesk FROM vwRestMenuAll WHERE %1 ORDER BY repname LIMIT 30").arg(where), p);
    QStringList l;
    for (int i = 0; i < rs.rowCount(); ++i)
        l << variantText(rs.at(i, "MenuByPesk"));
    return l;
}

QString codeOfMenuText(const QString& text) { return text.trimmed().right(5).trimmed(); }

QString nameOfMenuText(const QString& text)
{
    const int mark = text.indexOf(QLatin1Char('_'));
    // A text without the mark is all name but its code.
    if (mark < 0)
        return text.left(qMax(0, text.size() - 5)).trimmed();
    // The name ends three characters before the first mark, even when that
    // mark is the name's own ("Gin_Tonic   _   K0002" names nothing); a mark
    // among the first three characters gives no name, never a length below
    // nothing.
    return text.left(qMax(0, mark - 3));
}

MenuPick menuItem(Database& db, const QString& code)
{
    MenuPick p;
    const RecordSet rs = db.query(QStringLiteral("SELECT repid, repname, price FROM Menu WHERE repid = ?"),
                                  {code.trimmed().toUpper()});
    if (rs.isEmpty())
        return p;
    p.found = true;
    p.code = rs.text("repid");
    p.name = rs.text("repname");
    p.price = rs.money("price");
    return p;
}

// ---- one order line

OrderLineResult saveOrderLine(Database& db, const Outlet& o, const OrderLine& l, const ClerkContext& clerk)
{
    OrderLineResult r;
    auto refuse = [&r](OrderLineResult::Kind k) {
        r.kind = k;
        return r;
    };
    // The boxes in the order the waiter is asked for them.
    const QString table = l.table.kind == TableRef::Table || l.table.kind == TableRef::Room ? l.table.text : QString();
    const std::pair<const QString*, OrderLineResult::Kind> needed[] = {
        {&l.kotNo, OrderLineResult::NoKot},         {&table, OrderLineResult::NoTable},
        {&l.waiter, OrderLineResult::NoWaiter},     {&l.itemCode, OrderLineResult::NoItemCode},
        {&l.pax, OrderLineResult::NoPax},           {&l.itemName, OrderLineResult::NoItemName},
        {&l.quantity, OrderLineResult::NoQuantity}, {&l.unitPrice, OrderLineResult::NoRate},
        {&l.total, OrderLineResult::NoTotal},       {&l.orderType, OrderLineResult::NoOrderType}};
    for (const auto& [box, kind] : needed)
        if (box->trimmed().isEmpty()) {
            // The window empties the total of a price that is no amount
            // ("abc"): the price is the box to correct.
            if (kind == OrderLineResult::NoTotal && !amountOf(l.unitPrice))
                return refuse(OrderLineResult::BadPrice);
            return refuse(kind);
        }
    if (!kotInBounds(l.kotNo))
        return refuse(OrderLineResult::KotNotNumber);
    const std::optional<Money> qty = amountOf(l.quantity);
    if (!quantityInBounds(o, qty))
        return refuse(OrderLineResult::BadQuantity);
    const std::optional<Money> price = amountOf(l.unitPrice);
    const std::optional<Money> total = amountOf(l.total);
    // Each of the two refused by its own name: a total such as "12abc" under
    // a good price is the total's fault, not the price's.
    if (!amountsInBounds(o, price, price))
        return refuse(OrderLineResult::BadPrice);
    if (!amountsInBounds(o, total, total))
        return refuse(OrderLineResult::BadTotal);
    bool paxIsNumber = false;
    const int pax = l.pax.trimmed().toInt(&paxIsNumber);
    if (!paxIsNumber || pax < 0 || pax > 999)
        return refuse(OrderLineResult::BadPax);

    const QString code = l.itemCode.trimmed().toUpper();
    const bool buffet = isBuffetOrder(o, l.orderType);

    db.retrying([&] {
        r = OrderLineResult{};
        Transaction t(db);
        // The bill held by the guard: a line for a bill that another
        // workstation settled meanwhile would stay open for good (marked
        // paid by nothing, holding the day close), so it is refused. The
        // business date is held first, in the guard's statement: the line is
        // dated by it, and a workstation still showing a day closed meanwhile
        // adds no line of that day to the bill.
        if (l.bill > 0) {
            pos::BillChange c;
            c.bill = l.bill;
            c.addsToBill = true;
            c.totalNow = *total;
            const pos::HeldBill held = pos::guardBillOnDay(db, o, c, clerk.businessDate);
            if (!held && held.refusal != pos::BillRefusal::NoBill) {
                r.kind = OrderLineResult::BillSettled;
                r.bill = l.bill;
                return;
            }
        }
        // The same item on the bill again adds to its line (the edit runs
        // it); an open item is a line of its own each time.
        if (l.bill > 0 && code != kOpenItem && !buffet) {
            const RecordSet rs = db.query(
                QStringLiteral("SELECT LineId, quentity FROM %1 WHERE kotno = ? AND itemcode = ? AND cancel = 'N' "
                               "ORDER BY LineId LIMIT 1")
                    .arg(o.orders.linesTable),
                {l.bill, code});
            if (!rs.isEmpty()) {
                r.kind = OrderLineResult::Repeated;
                r.bill = l.bill;
                r.lineId = rs.integer("LineId");
                r.quantity = rs.money("quentity");
                return;
            }
        }
        // The item's kind, kitchen and outlet; a buffet's components take its
        // own. A line of its own takes them from the catalogue in its insert.
        QString foodType = QStringLiteral("FOOD"), kitchen = required(o.catalogue).outlet, outlet = required(o.catalogue).outlet;
        if (buffet) {
            const RecordSet item = db.query(
                QStringLiteral("SELECT foodtype, kitchen, outlet FROM Menu WHERE repid = ?"), {code});
            if (!item.isEmpty()) {
                foodType = item.text("foodtype");
                kitchen = item.text("kitchen");
                outlet = item.text("outlet");
            }
        }

        RecordSet components, master;
        if (buffet) {
            static const Columns kComponent(QStringLiteral("tblBuffetSub"),
                                            {"ItemCode", "ItemName", "Quantity", "UnitPrice", "TotalPrice"});
            static const Columns kBuffet(QStringLiteral("tblBuffetMain"),
                                         {"fldBufName", "fldTotalCost", "fldDiscount", "fldMenuPrice", "fldDisPercent"});
            components = db.query(kComponent.select(QStringLiteral("FROM tblBuffetSub WHERE fldBufId = ? ORDER BY ItemName")),
                                  {code});
            master = db.query(kBuffet.select(QStringLiteral("FROM tblBuffetMain WHERE fldBufId = ?")), {code});
            if (components.isEmpty() && master.isEmpty()) {
                r.kind = OrderLineResult::NotBuffet;
                return;
            }
        }

        qint64 bill = l.bill;
        if (bill <= 0) {
            // A line that starts a bill starts it on the business date as
            // it stands: a workstation still showing a day since closed
            // starts no bill of that day (one kept open past its close is
            // settled on its own date). The date is held in the statement
            // that draws the bill's number, before the series.
            bill = drawBillOnDay(db, o, clerk.businessDate);
            r.newBill = true;
        }
        r.bill = bill;
        if (afterBillDrawnHook())
            afterBillDrawnHook()();

        Row base;
        base.set("kotno", bill)
            .set("date", clerk.businessDate)
            .set("tableno", l.table.kind == TableRef::Room ? QStringLiteral("0") : l.table.table)
            .set("roomno", l.table.kind == TableRef::Room ? l.table.room : l.tableRoom)
            .set("waiterno", l.waiter.trimmed())
            .set("time", l.orderType)
            .set("closer", "N")
            .set("paid", "N")
            .set("cancel", "N")
            .set("staffno", o.orders.staffNo)
            .set("billprint", "N")
            .set("entrytime", l.entryTime.isEmpty() ? nowText() : l.entryTime)
            .set("itementryuser", clerk.userId)
            .set("printuser", "Nil")
            .set("KotMain", l.kotNo.trimmed())
            .set("person", pax)
            .set("foodtype", foodType)
            .set("kitchen", kitchen)
            .set("discount", "0")
            .set("disAmt", "0")
            .set("disOther", "0")
            // The pay mode and the course start as empty texts, not NULL.
            .set("paymode", QStringLiteral(""))
            .set("Flug", 0)
            .set("Remarks", o.lineEntry.textsAsTyped ? l.remark : l.remark.trimmed())
            .set("outlet", outlet)
            .set("Course", QStringLiteral(""));
        if (o.orders.linesServiceVat)
            base.set("Service", Money()).set("VAT", Money());

        QVector<Row> rows;
        if (buffet) {
            const qint64 first = drawLineIds(db, o, components.rowCount());
            for (int i = 0; i < components.rowCount(); ++i) {
                Row line = base;
                line.set("LineId", first + i)
                    .set("itemcode", variantText(components.at(i, "ItemCode")))
                    .set("itemname", variantText(components.at(i, "ItemName")))
                    .set("quentity", components.moneyAt(i, "Quantity").times(*qty))
                    .set("unitprice", components.moneyAt(i, "UnitPrice"))
                    .set("totalprice", pos::lineTotal(*qty, components.moneyAt(i, "TotalPrice")));
                rows << line;
            }
            insertRows(db, o.orders.linesTable, rows);
            if (!master.isEmpty()) {
                const qint64 linkId = db.nextNumber(required(o.buffets).linkTable + QStringLiteral(".fldId"),
                                                    QStringLiteral("SELECT MAX(fldId) FROM %1").arg(required(o.buffets).linkTable));
                const Money cost = master.money("fldTotalCost");
                insertRow(db, required(o.buffets).linkTable,
                          Row{{"fldId", linkId},
                              {"kotno", bill},
                              {"fldDate", clerk.businessDate},
                              {"fldBufId", code},
                              {"fldBufName", master.text("fldBufName")},
                              {"fldTotalCost", cost.toSql()},
                              {"fldDiscount", master.money("fldDiscount").toSql()},
                              {"fldMenuPrice", master.money("fldMenuPrice").toSql()},
                              {"fldDisPercent", master.money("fldDisPercent").toSql()},
                              {"fldQty", qty->toSql()},
                              {"fldTot", cost.times(*qty).toSql()}});
            }
            r.lines = rows.size();
        } else {
            Row line = base;
            line.set("itemcode", code)
                .set("itemname", o.lineEntry.textsAsTyped ? l.itemName : l.itemName.trimmed())
                .set("quentity", *qty)
                .set("unitprice", *price)
                .set("totalprice", *total);
            // The catalogue's kind, kitchen and outlet where it has the item,
            // else the outlet's defaults.
            Params p;
            QStringList columns, values;
            static const QStringList kFromMenu = {QStringLiteral("foodtype"), QStringLiteral("kitchen"),
                                                  QStringLiteral("outlet")};
            for (int i = 0; i < line.size(); ++i) {
                const QString& c = line.columns().at(i);
                values << (kFromMenu.contains(c, Qt::CaseInsensitive)
                               ? QStringLiteral("CASE WHEN m.repid IS NULL THEN ? ELSE m.%1 END").arg(c)
                               : QStringLiteral("?"));
                columns << c;
                p << line.values().at(i);
            }
            checkColumns(o.orders.linesTable, columns);
            // The line's id drawn from its series and the line written with
            // it (on PostgreSQL in the one statement that draws it).
            Database::NumberedRow numbered;
            numbered.key = o.orders.linesTable + QStringLiteral(".LineId");
            numbered.maxSql = QStringLiteral("SELECT MAX(LineId) FROM %1").arg(o.orders.linesTable);
            numbered.table = o.orders.linesTable;
            numbered.numberColumn = QStringLiteral("LineId");
            numbered.numberSql = QStringLiteral("n");
            numbered.columns = columns;
            numbered.values = p;
            numbered.valueSql = values;
            numbered.joinSql = QStringLiteral("LEFT JOIN Menu m ON m.repid = ?");
            numbered.joinParams = {code};
            // A row the series gave no number is refused.
            Database::drawnNumber(db.insertNumbered(numbered), numbered.key);
            r.lines = 1;
        }
        t.commit();
    });
    return r;
}

// ---- edit and cancel

namespace {

// The line as its bill's guard leaves it: the bill it is on now, its
// quantity and its total.
struct HeldLine {
    bool found = false;
    qint64 bill = 0;
    Money quantity, total;
};

HeldLine readLine(Database& db, const Outlet& o, qint64 lineId, qint64 bill = 0)
{
    HeldLine h;
    Params p{lineId, o.orders.staffNo};
    QString where = QStringLiteral("LineId = ? AND staffno = ? AND cancel = 'N'");
    if (bill > 0) {
        where += QStringLiteral(" AND kotno = ?");
        p << bill;
    }
    const RecordSet rs =
        db.query(QStringLiteral("SELECT kotno, quentity, totalprice FROM %1 WHERE %2").arg(o.orders.linesTable, where), p);
    if (rs.isEmpty())
        return h;
    h.found = true;
    h.bill = rs.integer("kotno");
    h.quantity = rs.money("quentity");
    h.total = rs.money("totalprice");
    return h;
}

LineChangeResult::Kind refusalOf(pos::BillRefusal why)
{
    switch (why) {
    case pos::BillRefusal::None: return LineChangeResult::Changed;
    case pos::BillRefusal::Settled: return LineChangeResult::Settled;
    case pos::BillRefusal::Printed: return LineChangeResult::Printed;
    case pos::BillRefusal::NoLiveLine: return LineChangeResult::SingleLine;
    case pos::BillRefusal::BadNumber: return LineChangeResult::BadPrice;
    case pos::BillRefusal::BelowReceived: return LineChangeResult::Settled;
    case pos::BillRefusal::NoBill: return LineChangeResult::NoLine;
    }
    return LineChangeResult::NoLine;
}

// Runs a change of one line in its own transaction: the line's bill held
// by the guard (`change` fills what it does to the bill from the line as
// read), the line read again under the hold, then `write` (which returns
// the refusal, or Changed after writing).
LineChangeResult changeHeldLine(Database& db, const Outlet& o, const ClerkContext& clerk, qint64 lineId,
                                const std::function<void(const HeldLine&, pos::BillChange&)>& change,
                                const std::function<LineChangeResult::Kind(const HeldLine&, const pos::HeldBill&)>& write)
{
    LineChangeResult r;
    db.retrying([&] {
        r = LineChangeResult{};
        Transaction t(db);
        // The day its audit and item-log rows are dated by, before the bill.
        businessDateForSave(db, clerk.businessDate);
        const HeldLine before = readLine(db, o, lineId);
        if (!before.found) {
            r.kind = LineChangeResult::NoLine;
            return;
        }
        pos::BillChange c;
        c.bill = before.bill;
        change(before, c);
        const pos::HeldBill bill = pos::guardBill(db, o, c);
        if (!bill) {
            r.kind = refusalOf(bill.refusal);
            return;
        }
        // Under the hold: still a live line of the bill the guard holds.
        const HeldLine h = readLine(db, o, lineId, before.bill);
        r.kind = h.found ? write(h, bill) : LineChangeResult::NoLine;
        if (r.kind == LineChangeResult::Changed)
            t.commit();
    });
    return r;
}

}  // namespace

LineChangeResult editLine(Database& db, const Outlet& o, const LineChange& c, const ClerkContext& clerk)
{
    LineChangeResult r;
    if (c.lineId <= 0 || c.quantity.trimmed().isEmpty()) {
        r.kind = LineChangeResult::NoLine;
        return r;
    }
    const std::optional<Money> qty = amountOf(c.quantity);
    // An edit to 0 would take a line off the bill without its cancel, past
    // the refusals of a printed bill's and of the last line's cancel.
    if (!quantityInBounds(o, qty)) {
        r.kind = LineChangeResult::BadQuantity;
        return r;
    }
    const std::optional<Money> price = amountOf(c.unitPrice);
    const std::optional<Money> total = amountOf(c.total);
    if (!amountsInBounds(o, price, total) || (!c.kotNo.trimmed().isEmpty() && !kotInBounds(c.kotNo))) {
        r.kind = LineChangeResult::BadPrice;
        return r;
    }
    return changeHeldLine(
        db, o, clerk, c.lineId,
        [&](const HeldLine& h, pos::BillChange& change) {
            change.lines = {{*qty, *price, *total}};
            change.totalWas = h.total;
            change.totalNow = *total;
        },
        [&](const HeldLine& h, const pos::HeldBill& bill) {
            if (o.lineEntry.printedQuantityKept && bill.printed > 0 && *qty < h.quantity)
                return LineChangeResult::QuantityReduced;
            const int changed = db.exec(QStringLiteral("UPDATE %1 SET quentity = ?, unitprice = ?, totalprice = ?, "
                                                       "KotMain = ?, Flug = 2, Remarks = ? WHERE LineId = ? AND kotno = ?")
                                            .arg(o.orders.linesTable),
                                        {qty->toSql(), price->toSql(), total->toSql(), c.kotNo.trimmed(),
                                         c.remark.trimmed(), c.lineId, h.bill});
            if (changed > 0)
                writeAudit(db, clerk, o.orders.auditItemEdit,
                           QStringLiteral("T/R : %1, Code: %2, Qty: %3, Rate: %4, Total: %5")
                               .arg(c.table, c.itemCode, c.quantity, c.unitPrice, c.total),
                           QStringLiteral("Item: %1, Bill: %2, KOT: %3").arg(c.itemName).arg(c.bill).arg(c.kotNo));
            return LineChangeResult::Changed;
        });
}

LineChangeResult cancelLine(Database& db, const Outlet& o, const LineChange& c, const ClerkContext& clerk)
{
    if (c.lineId <= 0) {
        // No line picked on a bill taken up: the bill's own refusals still
        // say why none of its lines can go (printed, or one live line);
        // otherwise nothing is cancelled and nothing recorded.
        LineChangeResult r{LineChangeResult::NoLine};
        if (c.bill <= 0)
            return r;
        db.retrying([&] {
            r = LineChangeResult{LineChangeResult::NoLine};
            Transaction t(db);
            pos::BillChange change;
            change.bill = c.bill;
            change.refusesPrinted = true;
            change.takesLines = true;
            change.linesTaken = 1;
            const pos::HeldBill bill = pos::guardBill(db, o, change);
            if (!bill && bill.refusal != pos::BillRefusal::NoBill)
                r.kind = refusalOf(bill.refusal);
        });
        return r;
    }
    return changeHeldLine(
        db, o, clerk, c.lineId,
        [&](const HeldLine& h, pos::BillChange& change) {
            // The whole bill held: two workstations each cancelling one of
            // its last two lines leave one. The line's row stays (Flug 3),
            // which the reports and the day close read.
            change.refusesPrinted = true;
            change.takesLines = true;
            change.linesTaken = 1;
            change.totalWas = h.total;
        },
        [&](const HeldLine& h, const pos::HeldBill&) {
            const int changed =
                db.exec(QStringLiteral("UPDATE %1 SET Flug = 3, cancel = 'Y' WHERE LineId = ? AND kotno = ? AND cancel = 'N'")
                            .arg(o.orders.linesTable),
                        {c.lineId, h.bill});
            // The audit row is the cancel's one record: no item-log row, since
            // "&Change" fills the table change's item-log values afresh.
            if (changed > 0) {
                writeAudit(db, clerk, o.orders.auditItemCancel,
                           QStringLiteral("T/R : %1, Cancel Code: %2, Qty: %3").arg(c.table, c.itemCode, h.quantity.toString()),
                           QStringLiteral("Item: %1, Bill: %2, KOT: %3").arg(c.itemName).arg(c.bill).arg(c.kotNo));
            }
            return LineChangeResult::Changed;
        });
}

// ---- kitchen tickets and courses

namespace {

void ticketFormulas(report::ReportRequest& r, qint64 bill, const QString& waiter, const QString& tableText,
                    const ClerkContext& clerk)
{
    r.formula("forDate", clerk.businessDate.toString(QStringLiteral("MM/dd/yyyy")))
        .formula("forBillno", QString::number(bill))
        .formula("forWaiter", waiter.trimmed())
        .formula("forTableRoom", tableText.trimmed())
        .formula("forCashier", clerk.userId);
    r.destination = report::Destination::Printer;
}

}  // namespace

KitchenTickets kitchenTickets(Database& db, const Outlet& o, qint64 bill, const QString& waiter,
                              const QString& tableText, const ClerkContext& clerk)
{
    KitchenTickets k;
    if (!o.kitchen)
        return k;  // a desk without a kitchen prints no tickets
    const RecordSet rs = db.query(
        QStringLiteral("SELECT LineId, kitchen FROM %1 WHERE kotno = ? AND Flug <> ? ORDER BY LineId").arg(o.orders.linesTable),
        {bill, required(o.kitchen).skipsFlug});
    if (!required(o.kitchen).ticketGroups.isEmpty()) {
        // A ticket per kitchen group, each over its own unsent lines; only the
        // lines a ticket shows are marked sent, so none is lost to a kitchen
        // whose ticket never showed it.
        for (const TicketGroup& g : required(o.kitchen).ticketGroups) {
            QVector<qint64> ids;
            for (int i = 0; i < rs.rowCount(); ++i) {
                const bool same =
                    variantText(rs.at(i, "kitchen")).trimmed().compare(g.kitchen, Qt::CaseInsensitive) == 0;
                if (same != g.otherKitchens)
                    ids << qRound64(variantNumber(rs.at(i, "LineId")));
            }
            if (ids.isEmpty() && !g.printsEmpty)
                continue;
            Params p;
            const QString list = ids.isEmpty() ? QStringLiteral("NULL") : inList(ids, p);
            report::ReportRequest r;
            r.templateName = g.templ;
            ticketFormulas(r, bill, waiter, tableText, clerk);
            r.formula("forOutletName", g.outletName);
            r.selection = QStringLiteral("SELECT * FROM %1 WHERE LineId IN (%2) ORDER BY Flug, LineId").arg(o.orders.linesTable, list);
            r.params = p;
            r.windowTitle = QStringLiteral("K.O.T");
            k.tickets << r;
            k.lineIds << ids;
            k.shown << ids;
        }
        return k;
    }
    for (int i = 0; i < rs.rowCount(); ++i)
        k.lineIds << qRound64(variantNumber(rs.at(i, "LineId")));
    // The tickets show exactly the lines read here: a line added while they
    // print is on the next ticket.
    Params p;
    const QString ids = k.lineIds.isEmpty() ? QStringLiteral("NULL") : inList(k.lineIds, p);
    for (const QString& name : required(o.kitchen).ticketTemplates) {
        report::ReportRequest r;
        r.templateName = name;
        ticketFormulas(r, bill, waiter, tableText, clerk);
        r.formula("forOutletName", required(o.kitchen).outletName);
        r.selection = QStringLiteral("SELECT * FROM %1 WHERE LineId IN (%2) ORDER BY Flug, LineId").arg(o.orders.linesTable, ids);
        r.params = p;
        r.windowTitle = QStringLiteral("K.O.T");
        k.tickets << r;
        k.shown << k.lineIds;
    }
    return k;
}

KitchenTickets fireTicket(Database& db, const Outlet& o, qint64 bill, bool fireKitchen, const QString& waiter,
                          const QString& tableText, const ClerkContext& clerk)
{
    KitchenTickets k;
    if (!o.kitchen || !required(o.kitchen).fire)
        return k;
    const FireSplit& f = required(required(o.kitchen).fire);
    const RecordSet rs = db.query(
        QStringLiteral("SELECT LineId, outlet FROM %1 WHERE kotno = ? AND Flug <> ? ORDER BY LineId").arg(o.orders.linesTable),
        {bill, required(o.kitchen).skipsFlug});
    for (int i = 0; i < rs.rowCount(); ++i) {
        const bool ofFire =
            variantText(rs.at(i, "outlet")).trimmed().compare(f.kitchenOutlet.trimmed(), Qt::CaseInsensitive) == 0;
        if (ofFire == fireKitchen)
            k.lineIds << qRound64(variantNumber(rs.at(i, "LineId")));
    }
    Params p;
    const QString ids = k.lineIds.isEmpty() ? QStringLiteral("NULL") : inList(k.lineIds, p);
    report::ReportRequest r;
    r.templateName = fireKitchen ? f.fireTemplate : f.othersTemplate;
    ticketFormulas(r, bill, waiter, tableText, clerk);
    r.selection = QStringLiteral("SELECT * FROM %1 WHERE LineId IN (%2) ORDER BY Flug, LineId").arg(o.orders.linesTable, ids);
    r.params = p;
    r.windowTitle = QStringLiteral("Fire");
    k.tickets << r;
    k.shown << k.lineIds;
    return k;
}

QVector<qint64> KitchenTickets::linesPrinted(const QVector<bool>& printed) const
{
    QSet<qint64> unprinted;
    for (int i = 0; i < shown.size(); ++i)
        if (i >= printed.size() || !printed[i])
            for (qint64 id : shown[i])
                unprinted.insert(id);
    QVector<qint64> out;
    for (int i = 0; i < shown.size() && i < printed.size(); ++i)
        if (printed[i])
            for (qint64 id : shown[i])
                if (!unprinted.contains(id) && !out.contains(id))
                    out << id;
    return out;
}

LinesMarked markHeldBill(Database& db, const Outlet& o, qint64 bill, const std::function<void()>& write)
{
    LinesMarked r = LinesMarked::Marked;
    db.retrying([&] {
        r = LinesMarked::Marked;
        Transaction t(db);
        const pos::HeldBill held = pos::guardBill(db, o, bill);
        if (!held) {
            // Settled meanwhile: its lines stay as they were settled. A bill
            // gone has nothing to mark.
            if (held.refusal == pos::BillRefusal::Settled)
                r = LinesMarked::Settled;
            return;
        }
        write();
        t.commit();
    });
    return r;
}

LinesMarked markSent(Database& db, const Outlet& o, qint64 bill, const QVector<qint64>& lineIds)
{
    if (lineIds.isEmpty() || !o.kitchen)
        return LinesMarked::Marked;
    return markHeldBill(db, o, bill, [&] {
        Params p{required(o.kitchen).sentFlug, bill};
        const QString ids = inList(lineIds, p);
        db.exec(QStringLiteral("UPDATE %1 SET Flug = ? WHERE kotno = ? AND LineId IN (%2)").arg(o.orders.linesTable, ids), p);
    });
}

report::ReportRequest courseTicket(const Outlet& o, qint64 bill, const QString& course, const QString& waiter,
                                   const QString& tableText, const ClerkContext& clerk)
{
    report::ReportRequest r;
    r.templateName = required(o.kitchen).courseTemplate;
    ticketFormulas(r, bill, waiter, tableText, clerk);
    if (course == QLatin1String("ALL")) {
        r.selection = QStringLiteral("SELECT * FROM %1 WHERE kotno = ? ORDER BY Flug, LineId").arg(o.orders.linesTable);
        r.params = {bill};
    } else {
        r.selection =
            QStringLiteral("SELECT * FROM %1 WHERE kotno = ? AND Course = ? ORDER BY Flug, LineId").arg(o.orders.linesTable);
        r.params = {bill, course.trimmed()};
    }
    r.windowTitle = QStringLiteral("Course Fire");
    return r;
}

LinesMarked setCourse(Database& db, const Outlet& o, const QVector<qint64>& lineIds, const QString& course,
                      const ClerkContext& clerk)
{
    LinesMarked r = LinesMarked::Marked;
    db.retrying([&] {
        r = LinesMarked::Marked;
        Transaction t(db);
        businessDateForSave(db, clerk.businessDate);  // the audit row's day, before any other lock
        if (!lineIds.isEmpty()) {
            // The bills of the ticked lines (the list shows a table's open
            // lines, which one bill holds as a rule), each held by its guard
            // in bill order; the course reaches only the lines of a bill held.
            Params byId;
            const QString ids = inList(lineIds, byId);
            const RecordSet rs = db.query(QStringLiteral("SELECT DISTINCT kotno FROM %1 WHERE LineId IN (%2) ORDER BY kotno")
                                              .arg(o.orders.linesTable, ids),
                                          byId);
            QVector<qint64> held;
            for (int i = 0; i < rs.rowCount(); ++i) {
                const qint64 bill = qRound64(variantNumber(rs.at(i, "kotno")));
                const pos::HeldBill h = pos::guardBill(db, o, bill);
                if (h.refusal == pos::BillRefusal::Settled) {
                    r = LinesMarked::Settled;
                    return;
                }
                if (h)
                    held << bill;
            }
            if (!held.isEmpty()) {
                Params p{course};
                p += byId;
                const QString bills = inList(held, p);
                db.exec(QStringLiteral("UPDATE %1 SET Course = ? WHERE LineId IN (%2) AND kotno IN (%3)")
                            .arg(o.orders.linesTable, ids, bills),
                        p);
            }
        }
        writeAudit(db, clerk, QString(), required(o.kitchen).auditCourse, QString());
        t.commit();
    });
    return r;
}

// ---- table change and transfer

namespace {

// The number a typed table names for the occupancy test: its leading number
// (leading blanks skipped, 0 when it begins with none), written without
// leading or trailing zeros ("05" and " 5" are "5", "12.50" is "12.5", "A5"
// and "R305" are "0", where room bills stand).
QString occupancyTable(const QString& typed)
{
    return QString::number(LeadingNumber(typed), 'g', 15);
}

// Moves what a bill has in the lines, header and settled row to a table and
// room (and a bill): the lines through the core's move, which holds both
// bills and refuses a settled one, then the header and settled row, one
// statement per table.
pos::MovedLines moveBill(Database& db, const Outlet& o, qint64 bill, const QString& fromTable, const QString& table,
                         int room, qint64 toBill, const QVariant& pax)
{
    pos::LinesMove m;
    m.fromBill = bill;
    m.toBill = toBill;
    QString fromCond = QStringLiteral("kotno = ?");
    Params fromParams{bill};
    if (!fromTable.isNull()) {
        m.condition = QStringLiteral("tableno = ?");
        m.conditionParams = {fromTable};
        fromCond += QStringLiteral(" AND tableno = ?");
        fromParams << fromTable;
    }
    m.set.set("tableno", table).set("roomno", room);
    if (pax.isValid())
        m.set.set("person", pax);
    const pos::MovedLines moved = pos::moveLines(db, o, m);
    if (moved.refusal != pos::BillRefusal::None)
        return moved;
    // A moved bill's header is its priced state: the lines join the
    // receiving bill, which is priced again before it is settled.
    if (toBill != bill)
        db.exec(QStringLiteral("DELETE FROM %1 WHERE kotno = ? AND EXISTS (SELECT 1 FROM %1 h WHERE h.kotno = ?)")
                    .arg(o.bills.headerTable),
                {bill, toBill});
    for (const QString& tbl : {o.bills.headerTable, o.bills.settledTable})
        db.exec(QStringLiteral("UPDATE %1 SET tableno = ?, %2 = ?, kotno = ? WHERE %3")
                    .arg(tbl, tbl == o.bills.settledTable ? QStringLiteral("Roomno") : QStringLiteral("roomno"), fromCond),
                Params{table, room, toBill} + fromParams);
    return moved;
}

TableChangeResult::Kind movedKind(const pos::MovedLines& m)
{
    if (m.refusal == pos::BillRefusal::Settled)
        return TableChangeResult::Settled;
    return m.refusal == pos::BillRefusal::None ? TableChangeResult::Changed : TableChangeResult::NothingMoved;
}

}  // namespace

TableChangeResult changeTable(Database& db, const Outlet& o, const TableChange& c, const ClerkContext& clerk)
{
    TableChangeResult r;
    if (c.oldTable.trimmed().isEmpty()) {
        r.kind = TableChangeResult::NoOldTable;
        return r;
    }
    if (c.newTable.trimmed().isEmpty()) {
        r.kind = TableChangeResult::NoNewTable;
        return r;
    }
    if (c.newPax.trimmed().isEmpty()) {
        r.kind = TableChangeResult::NoPax;
        return r;
    }
    bool paxOk = false;
    const int pax = c.newPax.trimmed().toInt(&paxOk);
    if (!paxOk || pax < 0 || pax > 999) {
        r.kind = TableChangeResult::BadPax;
        return r;
    }
    const TableRef target = parseTableRef(o, c.newTable);
    // Table 0 is where room bills stand: a bill moved there would stand in
    // no room and at no table the order window finds.
    static const QRegularExpression zeros(QStringLiteral("^0+$"));
    if (target.kind == TableRef::Table && zeros.match(target.table).hasMatch()) {
        r.kind = TableChangeResult::NoNewTable;
        return r;
    }
    // The same text as the bill's table changes only its covers; any other
    // text ("12 " for "12", "05" for "5") is tested for open lines at the
    // number it begins with, the bill's own lines counting.
    const bool sameTable = c.newTable.toUpper() == c.oldTable;
    db.retrying([&] {
        r = TableChangeResult{};
        Transaction t(db);
        businessDateForSave(db, clerk.businessDate);  // the item log's day, before any other lock
        if (target.kind == TableRef::Room) {
            r.room = target.room;
            db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE room_no = ?"), {target.room});
            if (!roomForOrder(db, target.room).inHouse) {
                r.kind = TableChangeResult::RoomNotInHouse;
                return;
            }
        } else if (target.kind != TableRef::Table) {
            r.kind = TableChangeResult::NoNewTable;
            return;
        } else if (!sameTable) {
            if (db.exists(QStringLiteral("SELECT 1 FROM %1 WHERE tableno = ? AND closer = 'N' AND cancel = 'N' "
                                         "AND staffno = ? AND Flug <> 3")
                              .arg(o.orders.linesTable),
                          {occupancyTable(c.newTable), o.orders.staffNo})) {
                r.kind = TableChangeResult::Occupied;
                return;
            }
        }
        const QString table = target.kind == TableRef::Room ? QStringLiteral("0") : target.table;
        const int room = target.kind == TableRef::Room ? target.room : 0;
        r.kind = movedKind(moveBill(db, o, c.bill, QString(), table, room, c.bill, pax));
        if (r.kind != TableChangeResult::Changed)
            return;
        ItemLog log = c.log;
        log.table = QStringLiteral("Old Tbl:%1, New Tbl:%2").arg(c.oldTable, c.newTable);
        log.room = QStringLiteral("Old Pax:%1, New Pax:%2").arg(c.oldPax, c.newPax);
        writeItemLog(db, log, clerk);
        t.commit();
    });
    return r;
}

TableChangeResult transferTable(Database& db, const Outlet& o, const TableTransfer& x, const ClerkContext& clerk)
{
    TableChangeResult r;
    if (x.table.trimmed().isEmpty() || x.bill <= 0) {
        r.kind = TableChangeResult::NoOldTable;
        return r;
    }
    if (x.fromTable.trimmed().isEmpty() || x.fromBill <= 0 || x.fromBill == x.bill) {
        r.kind = TableChangeResult::NoNewTable;
        return r;
    }
    db.retrying([&] {
        r = TableChangeResult{};
        Transaction t(db);
        businessDateForSave(db, clerk.businessDate);  // the item log's day, before any other lock
        // The lines join this bill where it stands, read from its own open
        // lines: a room bill's room (table "0"), a table's none. The window's
        // values count only for a bill with no open line.
        QString table = x.table.trimmed();
        int room = x.room;
        const RecordSet here = db.query(QStringLiteral("SELECT tableno, roomno FROM %1 WHERE kotno = ? AND paid = 'N' "
                                                       "AND cancel = 'N' AND staffno = ? ORDER BY LineId LIMIT 1")
                                            .arg(o.orders.linesTable),
                                        {x.bill, o.orders.staffNo});
        if (!here.isEmpty()) {
            table = here.text(QStringLiteral("tableno")).trimmed();
            room = qRound(here.number(QStringLiteral("roomno")));
        }
        r.kind = movedKind(moveBill(db, o, x.fromBill, x.fromTable.trimmed(), table, room, x.bill, QVariant()));
        if (r.kind != TableChangeResult::Changed)
            return;
        ItemLog log = x.log;
        log.table = QStringLiteral("Old Tbl:%1, New Tbl:%2").arg(x.table, x.fromTable);
        log.room = QStringLiteral("Old Bill No.:%1, New Bill No.:%2").arg(x.fromBill).arg(x.bill);
        writeItemLog(db, log, clerk);
        t.commit();
    });
    return r;
}

QStringList openBillTables(Database& db, const Outlet& o)
{
    const RecordSet rs = db.query(QStringLiteral("SELECT tableno, kotno FROM %1 WHERE paid = 'N' AND cancel = 'N' "
                                                 "AND staffno = ? GROUP BY tableno, kotno ORDER BY tableno, kotno")
                                      .arg(o.orders.linesTable),
                                  {o.orders.staffNo});
    QStringList l;
    for (int i = 0; i < rs.rowCount(); ++i)
        l << variantText(rs.at(i, "tableno"));
    return l;
}

qint64 openBillOfTable(Database& db, const Outlet& o, const QString& table)
{
    return qRound64(variantNumber(db.scalar(QStringLiteral("SELECT MIN(kotno) FROM %1 WHERE tableno = ? AND paid = 'N' "
                                                           "AND cancel = 'N' AND staffno = ?")
                                                .arg(o.orders.linesTable),
                                            {table.trimmed(), o.orders.staffNo})));
}

// ---- pending bills

QVector<PendingBill> pendingBills(Database& db, const Outlet& o)
{
    const RecordSet rs = db.query(
        QStringLiteral("SELECT s.tableno, s.roomno, s.kotno, SUM(s.totalprice) AS lineTotal, MAX(h.ttotal) AS billTotal, "
                       "COUNT(h.kotno) AS printed FROM %1 s LEFT JOIN %2 h ON h.kotno = s.kotno AND h.fldPrint = 1 "
                       "WHERE s.paid = 'N' AND s.cancel = 'N' AND s.staffno = ? "
                       "GROUP BY s.kotno, s.tableno, s.roomno, s.date, s.time, s.waiterno ORDER BY s.tableno, s.kotno")
            .arg(o.orders.linesTable, o.bills.headerTable),
        {o.orders.staffNo});
    QVector<PendingBill> v;
    v.reserve(rs.rowCount());
    for (int i = 0; i < rs.rowCount(); ++i) {
        PendingBill p;
        const QString table = variantText(rs.at(i, "tableno")).trimmed();
        const QString room = variantText(rs.at(i, "roomno")).trimmed();
        const bool roomOrder = table == QLatin1String("0");
        p.label = roomOrder ? QString(o.pendingRoomLabel).replace(QStringLiteral("{room}"), room) : table;
        p.entry = roomOrder ? QStringLiteral("R") + room : table;
        p.bill = qRound64(variantNumber(rs.at(i, "kotno")));
        p.printed = variantNumber(rs.at(i, "printed")) > 0;
        p.amount = rs.moneyAt(i, p.printed ? "billTotal" : "lineTotal");
        v << p;
    }
    return v;
}

std::pair<QString, Params> roomPendingQuery(const Outlet& o, int room, const QDate& day)
{
    return {QStringLiteral("SELECT 1 FROM %1 WHERE roomno = ? AND date = ? AND paid = 'N' AND closer = 'N' "
                           "AND cancel = 'N' AND staffno = ?")
                .arg(o.orders.linesTable),
            {room, day, o.orders.staffNo}};
}

bool roomHasPendingBill(Database& db, const Outlet& o, int room, const QDate& day)
{
    const auto [sql, params] = roomPendingQuery(o, room, day);
    return db.exists(sql, params);
}

// Every line of the outlet's table counts, whichever desk wrote it: the day
// closes only when none of the day is left open.
std::pair<QString, Params> dayPendingQuery(const Outlet& o, const QDate& day)
{
    return {QStringLiteral("SELECT 1 FROM %1 WHERE date = ? AND paid = 'N' AND closer = 'N' AND cancel = 'N'")
                .arg(o.orders.linesTable),
            {day}};
}

bool dayHasPendingBill(Database& db, const Outlet& o, const QDate& day)
{
    const auto [sql, params] = dayPendingQuery(o, day);
    return db.exists(sql, params);
}

}  // namespace hotel::outlets
