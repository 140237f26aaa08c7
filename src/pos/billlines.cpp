#include "billlines.h"

#include "core/rows.h"

#include <QCryptographicHash>
#include <QTime>

#include <optional>

namespace hotel::pos {

namespace {

const QString kFoodCode = QStringLiteral("FD9999");
const QString kBeverageCode = QStringLiteral("BG9999");

QString billLineColumns()
{
    return QStringLiteral("itemcode, kotno, itemname, quentity, unitprice, totalprice, date, tableno, roomno, "
                          "waiterno, time, entrytime, itementryuser, printuser, KotMain, person, sin");
}

bool sameHead(const BillHead& a, const BillHead& b)
{
    return a.bill == b.bill && a.date == b.date && a.table == b.table && a.room == b.room && a.waiter == b.waiter &&
           a.orderType == b.orderType && a.kotNo == b.kotNo && a.pax == b.pax;
}

// The order lines' columns the printable lines are made from, besides the
// ones the blocks are counted from (LineId, block, totalprice, cancel,
// KotMain): a change in any of them since the last rebuild rebuilds.
const char* const kCopiedColumns[] = {"itemcode", "itemname", "quentity", "unitprice", "date", "tableno", "roomno",
                                      "waiterno", "time", "entrytime", "itementryuser", "printuser", "person"};

// The bill's order lines in one read, with what the printable lines hold
// now when they may be kept (`since`): each line into `r`, a digest of every
// column the printable lines copy, and the two blocks' counts and sums.
struct LinesRead {
    RecordSet all;
    QByteArray digest;
    int foodLines = 0, beverageLines = 0;
    Money food, beverage, hiddenTotal;  // hiddenTotal: the first block's, where its prices are left out
};

LinesRead readOrderLines(Database& db, const Desk& o, const BillLineTexts& t, const BillHead& h,
                         const BuiltLines* since, OrderLinesRead& r)
{
    QString copied;
    for (const char* c : kCopiedColumns)
        copied += QStringLiteral(", l.") + QLatin1String(c);
    Params readP;
    QString printed, printedFrom;
    if (since) {
        printed = QStringLiteral(", p.lines AS printed_lines, p.stamped AS printed_stamped, p.total AS printed_total");
        printedFrom = QStringLiteral(
                          " CROSS JOIN (SELECT COUNT(*) AS lines, COUNT(CASE WHEN itemcode IN (?, ?) AND entrytime = ? "
                          "AND printuser = ? THEN 1 END) AS stamped, COALESCE(SUM(totalprice), 0) AS total "
                          "FROM %1 WHERE kotno = ?) p")
                          .arg(o.bills.linesTable);
        readP << kFoodCode << kBeverageCode << since->stamp << since->user << h.bill;
    }
    readP << h.bill;
    LinesRead out;
    out.all = db.query(QStringLiteral("SELECT l.LineId, UPPER(l.foodtype) AS block, l.totalprice, "
                                      "l.cancel, l.KotMain%2%3 FROM %1 l%4 WHERE l.kotno = ? "
                                      "ORDER BY l.KotMain, l.LineId")
                           .arg(o.orders.linesTable, copied, printed, printedFrom),
                       readP);
    const RecordSet& all = out.all;
    r.lines.clear();
    r.lines.reserve(all.rowCount());
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (int i = 0; i < all.rowCount(); ++i) {
        OrderLinesRead::Line x;
        x.id = qRound64(variantNumber(all.at(i, "LineId")));
        x.type = variantText(all.at(i, "block"));
        x.total = all.moneyAt(i, "totalprice");
        x.cancelled = variantText(all.at(i, "cancel")) != QLatin1String("N");
        x.kot = all.at(i, "KotMain");
        r.lines << x;
        QStringList row{QString::number(x.id), x.type, x.total.toString(), variantText(all.at(i, "cancel")),
                        variantText(x.kot)};
        for (const char* c : kCopiedColumns) {
            const QVariant v = all.at(i, QString::fromLatin1(c));
            row << (v.isNull() ? QString(QChar(0x1d)) : variantText(v));
        }
        digest.addData(row.join(QChar(0x1f)).toUtf8());
        digest.addData(QByteArrayView("\x1e", 1));
        if (x.cancelled || (x.type != t.firstType && x.type != t.secondType))
            continue;
        const bool isFood = x.type == t.firstType;
        ++(isFood ? out.foodLines : out.beverageLines);
        (isFood ? out.food : out.beverage) += x.total;
        if (isFood && t.firstWithoutPrices)
            out.hiddenTotal += x.total;
    }
    out.digest = digest.result();
    return out;
}

// A block's item lines: numbered from `first` in entry order, its prices
// left out when its texts say so.
struct ItemBlock {
    QString type;
    int first = 0;
    bool hidePrices = false;
};

// The item lines of every block in one insert.
void insertItemLines(Database& db, const Desk& o, qint64 bill, const QVector<ItemBlock>& blocks)
{
    if (blocks.isEmpty())
        return;
    QString firstCase, types;
    Params firstP, hideP, typeP;
    for (const ItemBlock& b : blocks) {
        firstCase += QStringLiteral(" WHEN ? THEN ?");
        firstP << b.type << b.first - 1;
        types += types.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        typeP << b.type;
    }
    // The blocks whose prices are hidden (at most the first).
    QStringList hidden;
    for (const ItemBlock& b : blocks)
        if (b.hidePrices) {
            hidden << QStringLiteral("?");
            hideP << b.type;
        }
    auto amount = [&](const char* column) {
        return hidden.isEmpty() ? QString::fromLatin1(column)
                                : QStringLiteral("CASE WHEN UPPER(foodtype) IN (%1) THEN NULL ELSE %2 END")
                                      .arg(hidden.join(QStringLiteral(", ")), QLatin1String(column));
    };
    Params amountP;
    for (int i = 0; i < 3; ++i)
        amountP += hideP;
    db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT itemcode, kotno, itemname, %3, %4, %5, date, tableno, "
                           "roomno, waiterno, time, entrytime, itementryuser, printuser, KotMain, person, "
                           "CAST(CASE UPPER(foodtype)%6 END AS INTEGER) + ROW_NUMBER() OVER "
                           "(PARTITION BY UPPER(foodtype) ORDER BY %9) "
                           "FROM %7 WHERE kotno = ? AND UPPER(foodtype) IN (%8) AND cancel = 'N'")
                .arg(o.bills.linesTable, billLineColumns(), amount("quentity"), amount("unitprice"),
                     amount("totalprice"), firstCase, o.orders.linesTable, types, entryOrder()),
            amountP + firstP + Params{bill} + typeP);
}

// The bill laid out: where each block's item lines go, and the procedure's
// own lines (the blank separators, each block's summary, discount and net)
// stamped `now`, with their total.
struct LaidOut {
    QVector<ItemBlock> blocks;
    QVector<Row> generated;
    Money generatedTotal;
};

LaidOut layOutBill(const BillLineTexts& t, const BillHead& h, const BillDiscounts& d, const BillState& s,
                   const LinesRead& in, const QString& now, const ClerkContext& clerk)
{
    LaidOut out;
    auto line = [&](const QString& code, int sin, const QVariant& name, const std::optional<Money>& amount) {
        if (amount)
            out.generatedTotal += *amount;
        Row r;
        r.set("itemcode", code)
            .set("kotno", h.bill)
            .set("itemname", name)
            .set("quentity", QVariant())
            .set("unitprice", QVariant())
            .set("totalprice", amount ? amount->toSql() : QVariant())
            .set("date", h.date)
            .set("tableno", h.table)
            .set("roomno", h.room)
            .set("waiterno", h.waiter)
            .set("time", h.orderType)
            .set("entrytime", now)
            .set("itementryuser", clerk.userId)
            .set("printuser", clerk.userId)
            .set("KotMain", h.kotNo)
            .set("person", h.pax)
            .set("sin", sin);
        out.generated << r;
    };
    int n = 1;
    if (in.foodLines > 0) {
        out.blocks.push_back({t.firstType, n, t.firstWithoutPrices});
        n += in.foodLines;
        line(kFoodCode, n++, QVariant(), std::nullopt);
        line(kFoodCode, n++, t.firstSummary, s.FoodGross);
        if (!s.FoodDiscount.isZero()) {
            line(kFoodCode, n++, QString(t.firstDiscount).replace(QLatin1String("{pct}"), d.food.toString()),
                 -s.FoodDiscount);
            line(kFoodCode, n, t.firstNet, s.FoodGross - s.FoodDiscount);
        }
    }
    ++n;
    line(kBeverageCode, n++, QVariant(), std::nullopt);
    line(kBeverageCode, n++, QVariant(), std::nullopt);
    if (in.beverageLines > 0) {
        out.blocks.push_back({t.secondType, n, false});
        n += in.beverageLines;
        line(kBeverageCode, n++, QVariant(), std::nullopt);
        line(kBeverageCode, n++, t.secondSummary, s.BeverageGross);
        if (!s.BeverageDiscount.isZero()) {
            line(kBeverageCode, n++,
                 QString(t.secondDiscount).replace(QLatin1String("{pct}"), d.beverage.toString()),
                 -s.BeverageDiscount);
            line(kBeverageCode, n, t.secondNet, s.BeverageGross - s.BeverageDiscount);
        }
    }
    return out;
}

}  // namespace

BillState rebuildBillLines(Database& db, const Desk& o, const BillLineTexts& t, const BillHead& h,
                           const BillDiscounts& d, const ClerkContext& clerk, OrderLinesRead* read,
                           BuiltLines* built, const BuiltLines* since)
{
    if (since && (!sameHead(since->head, h) || since->food != d.food || since->beverage != d.beverage ||
                  since->user != clerk.userId || since->orderLines.isEmpty()))
        since = nullptr;
    // Every line of the bill in one read (the blocks' counts and sums are
    // taken from it here; the print takes the rest).
    OrderLinesRead own;
    const LinesRead in = readOrderLines(db, o, t, h, since, read ? *read : own);
    const RecordSet& all = in.all;
    BillState s;
    s.applyLines(in.food, in.beverage, d.food, d.beverage);
    if (t.discountsToPoisa) {
        s.FoodDiscount = percent(in.food, d.food, 2, kRoundRule);
        s.BeverageDiscount = percent(in.beverage, d.beverage, 2, kRoundRule);
        s.BillDiscount = s.FoodDiscount + s.BeverageDiscount;
        s.BillNet = s.BillGross - s.BillDiscount;
    }
    const QString now = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    const LaidOut laid = layOutBill(t, h, d, s, in, now, clerk);
    const int generated = int(laid.generated.size());
    const int lines = in.foodLines + in.beverageLines + generated;
    const Money total = in.food + in.beverage - in.hiddenTotal + laid.generatedTotal;
    // Kept when the order lines and the printable lines are as the last
    // rebuild left them.
    const bool keep = since && !all.isEmpty() && since->orderLines == in.digest && since->lines == lines &&
                      since->generated == generated && since->total == total &&
                      all.integer("printed_lines") == lines && all.integer("printed_stamped") == since->generated &&
                      all.money("printed_total") == total;
    if (!keep) {
        db.exec(QStringLiteral("DELETE FROM %1 WHERE kotno = ?").arg(o.bills.linesTable), {h.bill});
        insertItemLines(db, o, h.bill, laid.blocks);
        insertRows(db, o.bills.linesTable, laid.generated);
    }
    if (built) {
        built->head = h;
        built->food = d.food;
        built->beverage = d.beverage;
        built->tips = d.tips;
        built->user = clerk.userId;
        built->orderLines = in.digest;
        built->lines = lines;
        built->generated = generated;
        built->total = total;
        built->stamp = keep ? since->stamp : now;
        built->kept = keep;
    }
    return s;
}

BillState rebuildBillLines(Database& db, const Desk& o, const BillLineTexts& t, const BillHead& h,
                           const BillDiscounts& d, const ClerkContext& clerk, BuiltLines& built,
                           const BuiltLines* since, QStringList& orderNos, OrderLinesRead* lines)
{
    OrderLinesRead own;
    OrderLinesRead& read = lines ? *lines : own;
    const BillState s = rebuildBillLines(db, o, t, h, d, clerk, &read, &built, since);
    // Read in the order numbers' order: each new one is the next.
    orderNos.clear();
    for (const OrderLinesRead::Line& l : read.lines) {
        const QString kot = variantText(l.kot).trimmed();
        if (orderNos.isEmpty() || orderNos.constLast() != kot)
            orderNos << kot;
    }
    return s;
}

}  // namespace hotel::pos
