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

}  // namespace

BillState rebuildBillLines(Database& db, const Desk& o, const BillLineTexts& t, const BillHead& h,
                           const BillDiscounts& d, const ClerkContext& clerk, OrderLinesRead* read,
                           BuiltLines* built, const BuiltLines* since)
{
    if (since && (!sameHead(since->head, h) || since->food != d.food || since->beverage != d.beverage ||
                  since->user != clerk.userId || since->orderLines.isEmpty()))
        since = nullptr;
    QString copied;
    for (const char* c : kCopiedColumns)
        copied += QStringLiteral(", l.") + QLatin1String(c);
    // Every line of the bill in one read (the blocks' counts and sums are
    // taken from it here; the print takes the rest), with what the
    // printable lines hold now when they may be kept.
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
    const RecordSet all = db.query(QStringLiteral("SELECT l.LineId, UPPER(l.foodtype) AS block, l.totalprice, "
                                                  "l.cancel, l.KotMain%2%3 FROM %1 l%4 WHERE l.kotno = ? "
                                                  "ORDER BY l.KotMain, l.LineId")
                                       .arg(o.orders.linesTable, copied, printed, printedFrom),
                                   readP);
    OrderLinesRead own;
    OrderLinesRead& r = read ? *read : own;
    r.lines.clear();
    r.lines.reserve(all.rowCount());
    QCryptographicHash digest(QCryptographicHash::Sha256);
    int foodLines = 0, beverageLines = 0;
    Money food, beverage, hiddenTotal;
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
        ++(isFood ? foodLines : beverageLines);
        (isFood ? food : beverage) += x.total;
        if (isFood && t.firstWithoutPrices)
            hiddenTotal += x.total;
    }
    const QByteArray orderLines = digest.result();
    BillState s;
    s.applyLines(food, beverage, d.food, d.beverage);
    if (t.discountsToPoisa) {
        s.FoodDiscount = percent(food, d.food).roundToPoisa();
        s.BeverageDiscount = percent(beverage, d.beverage).roundToPoisa();
        s.BillDiscount = s.FoodDiscount + s.BeverageDiscount;
        s.BillNet = s.BillGross - s.BillDiscount;
    }

    // The item lines of both blocks in one insert: each block's numbered
    // from its first number in entry order, the first block's prices left
    // out when its texts say so.
    struct Block {
        QString type;
        int first = 0;
        bool hidePrices = false;
    };
    QVector<Block> blocks;
    auto copyItems = [&](const QString& type, int first, bool hidePrices) { blocks.push_back({type, first, hidePrices}); };
    auto insertItems = [&] {
        if (blocks.isEmpty())
            return;
        QString firstCase, types;
        Params firstP, hideP, typeP;
        for (const Block& b : blocks) {
            firstCase += QStringLiteral(" WHEN ? THEN ?");
            firstP << b.type << b.first - 1;
            types += types.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
            typeP << b.type;
        }
        // The blocks whose prices are hidden (at most the first).
        QStringList hidden;
        for (const Block& b : blocks)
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
                               "(PARTITION BY UPPER(foodtype) ORDER BY entrytime, LineId) "
                               "FROM %7 WHERE kotno = ? AND UPPER(foodtype) IN (%8) AND cancel = 'N'")
                    .arg(o.bills.linesTable, billLineColumns(), amount("quentity"), amount("unitprice"),
                         amount("totalprice"), firstCase, o.orders.linesTable, types),
                amountP + firstP + Params{h.bill} + typeP);
    };

    QVector<Row> generated;
    Money generatedTotal;
    const QString now = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    auto line = [&](const QString& code, int sin, const QVariant& name, const std::optional<Money>& amount) {
        if (amount)
            generatedTotal += *amount;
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
        generated << r;
    };

    int n = 1;
    if (foodLines > 0) {
        copyItems(t.firstType, n, t.firstWithoutPrices);
        n += foodLines;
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
    if (beverageLines > 0) {
        copyItems(t.secondType, n, false);
        n += beverageLines;
        line(kBeverageCode, n++, QVariant(), std::nullopt);
        line(kBeverageCode, n++, t.secondSummary, s.BeverageGross);
        if (!s.BeverageDiscount.isZero()) {
            line(kBeverageCode, n++,
                 QString(t.secondDiscount).replace(QLatin1String("{pct}"), d.beverage.toString()),
                 -s.BeverageDiscount);
            line(kBeverageCode, n, t.secondNet,
                 s.BeverageGross - s.BeverageDiscount);
        }
    }
    const int lines = foodLines + beverageLines + int(generated.size());
    const Money total = food + beverage - hiddenTotal + generatedTotal;
    const bool keep = since && !all.isEmpty() && since->orderLines == orderLines && since->lines == lines &&
                      since->generated == int(generated.size()) && since->total == total &&
                      all.integer("printed_lines") == lines && all.integer("printed_stamped") == since->generated &&
                      all.money("printed_total") == total;
    if (!keep) {
        db.exec(QStringLiteral("DELETE FROM %1 WHERE kotno = ?").arg(o.bills.linesTable), {h.bill});
        insertItems();
        insertRows(db, o.bills.linesTable, generated);
    }
    if (built) {
        built->head = h;
        built->food = d.food;
        built->beverage = d.beverage;
        built->user = clerk.userId;
        built->orderLines = orderLines;
        built->lines = lines;
        built->generated = int(generated.size());
        built->total = total;
        built->stamp = keep ? since->stamp : now;
        built->kept = keep;
    }
    return s;
}

BillState rebuildBillLines(Database& db, const Desk& o, const BillLineTexts& t, const BillHead& h,
                           const BillDiscounts& d, const ClerkContext& clerk, BuiltLines& built,
                           const BuiltLines* since, QStringList& orderNos)
{
    OrderLinesRead read;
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
