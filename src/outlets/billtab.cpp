#include "billtab.h"

#include "core/audit.h"
#include "core/rows.h"
#include "pos/roomposting.h"

#include <QCryptographicHash>
#include <QTime>

#include <optional>

namespace hotel::outlets {

namespace {

const QString kFoodCode = QStringLiteral("FD9999");
const QString kBeverageCode = QStringLiteral("BG9999");

QString billLineColumns()
{
    return QStringLiteral("itemcode, kotno, itemname, quentity, unitprice, totalprice, date, tableno, roomno, "
                          "waiterno, time, entrytime, itementryuser, printuser, KotMain, person, sin");
}

void storeDiscounts(Database& db, const Outlet& o, qint64 bill, const BillDiscounts& d)
{
    db.exec(QStringLiteral("INSERT INTO %1 (kotno, Food, Beverage, Tips, Promotion) VALUES (?, ?, ?, ?, 0) "
                           "ON CONFLICT (kotno) DO UPDATE SET Food = excluded.Food, Beverage = excluded.Beverage, "
                           "Tips = excluded.Tips, Promotion = 0")
                .arg(o.bills.discountTable),
            {bill, d.food.toSql(), d.beverage.toSql(), d.tips.toSql()});
}

// A bill's order lines as the bill procedure reads them: every line, in
// its kitchen-ticket order, so that the print takes its KOT list and the
// lines' discounts from the same read.
struct OrderLinesRead {
    struct Line {
        qint64 id = 0;
        QString type;  // the food type in capitals
        Money total;
        bool cancelled = false;
        QVariant kot;
    };
    QVector<Line> lines;

    // The distinct KOT numbers, joined by ",".
    QString kotList() const
    {
        QVector<QVariant> seen;
        QStringList l;
        for (const Line& x : lines)
            if (!seen.contains(x.kot)) {
                seen << x.kot;
                l << variantText(x.kot).trimmed();
            }
        return l.join(QLatin1Char(','));
    }
};

struct BuffetOnBill {
    QString name, unitPrice, quantity, total;
};
BuffetOnBill buffetOnBill(Database& db, const Outlet& o, qint64 bill, const QString& orderType)
{
    BuffetOnBill b;
    if (!isBuffetOrder(o, orderType))
        return b;
    const Columns link(required(o.buffets).linkTable, {"fldBufName", "fldTotalCost", "fldQty", "fldTot"});
    const RecordSet rs =
        db.query(link.select(QStringLiteral("FROM %1 WHERE kotno = ? ORDER BY fldId LIMIT 1").arg(required(o.buffets).linkTable)),
                 {bill});
    if (rs.isEmpty())
        return b;
    b.name = rs.text("fldBufName").trimmed();
    b.unitPrice = FormatMoneyGrouped(rs.money("fldTotalCost"));
    b.quantity = rs.money("fldQty").toString();
    b.total = FormatMoneyGrouped(rs.money("fldTot"));
    return b;
}

void buffetFormulas(report::ReportRequest& r, const BuffetOnBill& b)
{
    r.formula("forBuffetMenu", b.name)
        .formula("forUPrc", b.unitPrice)
        .formula("forQty", b.quantity)
        .formula("forTotPrc", b.total);
}

void selectBillLines(report::ReportRequest& r, const Outlet& o, qint64 bill)
{
    r.templateName = o.bills.printTemplate;
    r.selection = QStringLiteral("SELECT * FROM %1 WHERE kotno = ? ORDER BY sin").arg(o.bills.linesTable);
    r.params = {bill};
}

}  // namespace

RoomGuests roomGuests(Database& db, int room, const QString& separator)
{
    const pos::RoomGuests in = pos::roomGuests(db, room);
    RoomGuests g;
    g.found = in.found;
    g.names = in.names.join(separator);
    g.company = in.company;
    return g;
}

// ---- the bill procedure

namespace {

BillLineTexts outletLineTexts(const Outlet& o, const BillHead& h)
{
    BillLineTexts t;
    t.firstSummary = o.foodSummaryText;
    t.firstDiscount = o.bills.foodDiscountLabel;
    t.firstNet = o.bills.foodNetLabel;
    t.secondDiscount = o.bills.beverageDiscountLabel;
    t.firstWithoutPrices = isBuffetOrder(o, h.orderType);
    return t;
}

}  // namespace

namespace {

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

// Builds the bill's printable lines from its order lines, or, given `since`,
// keeps them when the one read of the order lines finds the bill as `since`
// left it: the same order lines, head, discounts and user, and the printable
// lines still those it wrote (their number, total and stamp: a rebuild on
// another workstation since, from other lines or discounts, is seen there).
BillState rebuildLines(Database& db, const pos::Desk& o, const BillLineTexts& t, const BillHead& h,
                       const BillDiscounts& d, const ClerkContext& clerk, OrderLinesRead* read,
                       BuiltLines* built = nullptr, const BuiltLines* since = nullptr)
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

}  // namespace

BillState rebuildBillLines(Database& db, const pos::Desk& o, const BillLineTexts& t, const BillHead& h,
                           const BillDiscounts& d, const ClerkContext& clerk)
{
    return rebuildLines(db, o, t, h, d, clerk, nullptr);
}

BillState rebuildBillLines(Database& db, const pos::Desk& o, const BillLineTexts& t, const BillHead& h,
                           const BillDiscounts& d, const ClerkContext& clerk, BuiltLines& built,
                           const BuiltLines* since, QStringList& orderNos)
{
    OrderLinesRead read;
    const BillState s = rebuildLines(db, o, t, h, d, clerk, &read, &built, since);
    // Read in the order numbers' order: each new one is the next.
    orderNos.clear();
    for (const OrderLinesRead::Line& l : read.lines) {
        const QString kot = variantText(l.kot).trimmed();
        if (orderNos.isEmpty() || orderNos.constLast() != kot)
            orderNos << kot;
    }
    return s;
}

ProcessResult processBill(Database& db, const Outlet& o, const BillHead& head, const BillDiscounts& d,
                          const BillState& percentages, const ClerkContext& clerk)
{
    ProcessResult r;
    if (head.bill <= 0) {
        r.kind = ProcessResult::NoBill;
        return r;
    }
    if (!isValidPercent(d.food) || !isValidPercent(d.beverage) || d.tips.isNegative()) {
        r.kind = ProcessResult::BadPercent;
        return r;
    }
    db.retrying([&] {
        Transaction t(db);
        storeDiscounts(db, o, head.bill, d);
        r.state = rebuildLines(db, o, outletLineTexts(o, head), head, d, clerk, nullptr, &r.built);
        t.commit();
    });
    r.state.SerPercent = percentages.SerPercent;
    r.state.VatPercent = percentages.VatPercent;
    r.state.serVat(d.food + d.beverage, o.bills.decimals);
    return r;
}

// ---- loading a bill

RecordSet billLinesOf(Database& db, const Outlet& o, qint64 bill)
{
    return db.query(QStringLiteral("SELECT LineId, Flug, tableno, kotno, KotMain, itemcode, itemname, quentity, "
                                   "unitprice, totalprice, date, entrytime, waiterno, itementryuser, person, time "
                                   "FROM %1 WHERE kotno = ? AND closer = 'N' AND cancel = 'N' AND Flug <> 3 "
                                   "ORDER BY entrytime, LineId")
                        .arg(o.orders.linesTable),
                    {bill});
}

LoadedBill loadBill(Database& db, const Outlet& o, const TableRef& t, const ClerkContext& clerk)
{
    LoadedBill b;
    if (t.kind != TableRef::Table && t.kind != TableRef::Room) {
        b.kind = t.kind == TableRef::Empty ? LoadedBill::Ignored : LoadedBill::WrongTable;
        return b;
    }
    // The bill of the table or room: its lowest open bill number, whose head
    // comes from its first line.
    QString where = t.kind == TableRef::Room ? QStringLiteral("roomno = ? AND l.tableno = '0'") : QStringLiteral("tableno = ?");
    const QVariant key = t.kind == TableRef::Room ? QVariant(t.room) : QVariant(t.table);
    // One read gives the head, the discounts stored, the printed header and,
    // for a room order, its stay's percentages and the member's discount:
    // the bill's rows are one each (keyed by bill number).
    const int orderRoom = t.kind == TableRef::Room ? t.room : 0;
    const RecordSet lines = db.query(
        QStringLiteral("SELECT l.tableno, l.roomno, l.date, l.kotno, l.KotMain, l.time, l.waiterno, l.person, "
                       "d.kotno AS disc_bill, d.Food AS disc_food, d.Beverage AS disc_beverage, d.Tips AS disc_tips, "
                       "h.kotno AS head_bill, h.serp, h.taxp, h.ttotal, h.damount, h.gtotal, h.drate, h.gName, "
                       "h.Company, h.fldAdvanceId, h.fldAdvPayment, h.NewRoom, "
                       "m.roomno AS stay_room, m.service AS stay_service, m.tax AS stay_tax, "
                       "mi.%3 AS member_discount "
                       "FROM %1 l LEFT JOIN %4 d ON d.kotno = l.kotno LEFT JOIN %5 h ON h.kotno = l.kotno "
                       "LEFT JOIN Master m ON m.gust = 1 AND m.roomno = ? AND m.roomno <> 0 "
                       "LEFT JOIN tblProfilePersonalInfo p ON p.fldID = m.fldID AND m.fldID <> 0 "
                       "LEFT JOIN tblMembershipInfo mi ON mi.MemType = p.fldMeberShip AND p.fldMeberShip <> '' "
                       "WHERE l.%2 AND l.paid = 'N' AND l.cancel = 'N' AND l.staffno = ? "
                       "ORDER BY l.kotno, l.LineId LIMIT 1")
            .arg(o.orders.linesTable, where, o.bills.membershipColumn, o.bills.discountTable, o.bills.headerTable),
        {orderRoom, key, o.orders.staffNo});
    if (lines.isEmpty()) {
        b.kind = LoadedBill::WrongTable;
        return b;
    }
    BillHead& h = b.head;
    h.table = lines.text("tableno");
    h.room = qRound(lines.number("roomno"));
    h.date = lines.date("date");
    h.bill = lines.integer("kotno");
    h.kotNo = lines.text("KotMain");
    h.orderType = lines.text("time");
    h.waiter = lines.text("waiterno");
    h.pax = qRound(lines.number("person"));

    if (!lines.isNull("disc_bill"))
        b.discounts = {lines.money("disc_food"), lines.money("disc_beverage"), lines.money("disc_tips")};
    if (isBuffetOrder(o, h.orderType)) {
        const RecordSet link = db.query(
            QStringLiteral("SELECT fldDisPercent FROM %1 WHERE kotno = ? ORDER BY fldId LIMIT 1").arg(required(o.buffets).linkTable),
            {h.bill});
        if (!link.isEmpty())
            b.discounts.food = link.money(0);
    }

    BillState percentages;
    if (!lines.isNull("head_bill")) {
        b.hasHeader = true;
        percentages.SerPercent = LeadingMoney(lines.text("serp"));
        percentages.VatPercent = LeadingMoney(lines.text("taxp"));
        b.amount = lines.money("ttotal");
        b.discountAmount = lines.money("damount");
        b.headerGross = lines.money("gtotal");
        b.discountRate = lines.money("drate");
        b.guestName = lines.text("gName");
        b.company = lines.text("Company");
        b.advanceId = lines.integer("fldAdvanceId");
        b.advance = lines.money("fldAdvPayment");
        b.dinerRoom = qRound(lines.number("NewRoom"));
    } else {
        // A new bill starts from the outlet's rates (none when they are
        // typed on the bill); a room order from its stay's.
        const pos::Rates rates = pos::deskRates(db, o);
        percentages.SerPercent = rates.service;
        percentages.VatPercent = rates.vat;
        // Only a room order has a stay: a table's number is never a room's.
        if (orderRoom > 0) {
            const RoomGuests guests = roomGuests(db, orderRoom);
            if (guests.found) {
                b.guestName = guests.names;
                b.company = guests.company;
                b.dinerRoom = orderRoom;
            }
            // The stay's percentages and the member's discount of this outlet.
            if (!lines.isNull("stay_room")) {
                b.stayFound = true;
                percentages.SerPercent = lines.money("stay_service");
                percentages.VatPercent = lines.money("stay_tax");
                if (!lines.isNull("member_discount")) {
                    b.discounts.food = lines.money("member_discount");
                    b.discounts.beverage = lines.money("member_discount");
                }
            }
        }
    }

    db.retrying([&] {
        Transaction tx(db);
        storeDiscounts(db, o, h.bill, b.discounts);
        b.state = rebuildLines(db, o, outletLineTexts(o, h), h, b.discounts, clerk, nullptr, &b.built);
        tx.commit();
    });
    b.state.SerPercent = percentages.SerPercent;
    b.state.VatPercent = percentages.VatPercent;
    b.state.serVat(b.discounts.food + b.discounts.beverage, o.bills.decimals);
    return b;
}

// ---- the preview and the print

RecordedBill recordBill(Database& db, const Outlet& o, const BillRecord& in, const ClerkContext& clerk)
{
    RecordedBill out;
    BillState percentages = in.percentages;
    if (in.specialMode == QLatin1String("Complementary") || in.specialMode == QLatin1String("Complimentary") ||
        in.specialMode == QLatin1String("House Use"))
        percentages.dropServiceAndVat();
    const int dinerRoom = in.roomTransfer ? 0 : in.dinerRoom;
    out.title = billTitle(o, in.head.orderType);
    BuffetOnBill buffet;

    db.retrying([&] {
        Transaction t(db);
        storeDiscounts(db, o, in.head.bill, in.discounts);
        OrderLinesRead read;
        // The lines the load (or the last process or print) wrote are kept
        // when nothing they stand on changed since.
        out.state = rebuildLines(db, o, outletLineTexts(o, in.head), in.head, in.discounts, clerk, &read, &out.built,
                                 &in.built);
        out.state.SerPercent = percentages.SerPercent;
        out.state.VatPercent = percentages.VatPercent;
        out.state.serVat(in.discounts.food + in.discounts.beverage, o.bills.decimals);
        const BillState& s = out.state;
        out.discountAmount = (in.discounts.food + in.discounts.beverage).isZero() ? Money() : s.BillDiscount;
        out.kotList = read.kotList();
        buffet = buffetOnBill(db, o, in.head.bill, in.head.orderType);

        db.exec(QStringLiteral(
                    "INSERT INTO %1 (date, tableno, kotno, drate, damount, totalcost, gtotal, service, tax, stotal, "
                    "ttotal, serp, taxp, waiterno, time, roomno, userid, kotmain, gName, Promotion, NewRoom, Company, "
                    "fldAdvanceId, fldAdvPayment, fldPrint, PAX) "
                    "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,0,?,?,?,?,?,?) "
                    "ON CONFLICT (kotno) DO UPDATE SET userid = excluded.userid, tableno = excluded.tableno, "
                    "drate = excluded.drate, damount = excluded.damount, totalcost = excluded.totalcost, "
                    "gtotal = excluded.gtotal, service = excluded.service, tax = excluded.tax, "
                    "stotal = excluded.stotal, ttotal = excluded.ttotal, serp = excluded.serp, taxp = excluded.taxp, "
                    "waiterno = excluded.waiterno, time = excluded.time, roomno = excluded.roomno, "
                    "kotmain = excluded.kotmain, gName = excluded.gName, Promotion = 0, NewRoom = excluded.NewRoom, "
                    "Company = excluded.Company, fldAdvanceId = excluded.fldAdvanceId, "
                    "fldAdvPayment = excluded.fldAdvPayment, fldPrint = excluded.fldPrint")
                    .arg(o.bills.headerTable),
                {in.head.date, in.head.table, in.head.bill, s.DiscountRate.toSql(), out.discountAmount.toSql(),
                 s.BillNet.toSql(), s.BillGross.toSql(), s.BillServiceAmt.toSql(), s.BillVatAmt.toSql(),
                 (o.bills.wholeSubTotal ? s.BillSubTotal.roundHalfUpToTaka() : s.BillSubTotal).toSql(),
                 s.BillGrandTotal.toSql(), s.SerPercent.toString(), s.VatPercent.toString(),
                 in.head.waiter, in.head.orderType, in.head.room, clerk.userId, out.kotList, in.guestName.trimmed(),
                 dinerRoom, in.company.trimmed(), in.advanceId, in.advance.toSql(), in.print ? 1 : 0, in.head.pax});

        // The user, and the diner's room unless the bill goes to a room by
        // transfer (the lines keep the room they have then); in the same
        // statement each FOOD and BEVERAGE line its own percentage and
        // amount, by its id (the lines as the rebuild read them: nothing
        // since changed their ids, types or prices).
        QString set = QStringLiteral("printuser = ?");
        Params p{clerk.userId};
        if (in.print)
            set += QStringLiteral(", billprint = 'Y'");
        if (!in.roomTransfer && dinerRoom > 0) {
            set += QStringLiteral(", roomno = ?");
            p << dinerRoom;
        }
        QString pctCase, amtCase;
        Params pctP, amtP;
        for (const OrderLinesRead::Line& x : read.lines) {
            if (x.type != QLatin1String("FOOD") && x.type != QLatin1String("BEVERAGE"))
                continue;
            const Money pct = x.type == QLatin1String("FOOD") ? in.discounts.food : in.discounts.beverage;
            pctCase += QStringLiteral(" WHEN ? THEN ?");
            pctP << x.id << pct.toString();
            amtCase += QStringLiteral(" WHEN ? THEN ?");
            amtP << x.id << FormatMoney(percent(x.total, pct));
        }
        if (!pctCase.isEmpty()) {
            set += QStringLiteral(", discount = CASE LineId%1 ELSE discount END, disAmt = CASE LineId%2 ELSE disAmt END")
                       .arg(pctCase, amtCase);
            p << pctP << amtP;
        }
        p << in.head.bill;
        db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE kotno = ?").arg(o.orders.linesTable, set), p);

        writeAudit(db, clerk, o.bills.auditPreview,
                   QStringLiteral("T/R No.: %1, Room: %2, Person: %3, Dis.: %4 % , %5")
                       .arg(in.head.table)
                       .arg(in.head.room)
                       .arg(in.head.pax)
                       .arg(s.DiscountRate.toString(2), in.serVatMode),
                   QStringLiteral("%1, Bill No.: %2, Net Amount: %3 Tk.")
                       .arg(in.head.orderType)
                       .arg(in.head.bill)
                       .arg(FormatMoney(s.BillNet)));
        t.commit();
    });

    const BillState& s = out.state;
    report::ReportRequest& r = out.report;
    selectBillLines(r, o, in.head.bill);
    r.formula("forRestaurentName", out.title)
        .formula("forGuestName", in.guestName)
        .formula("forTotal", formatBillAmount(o, s.BillNet))
        .formula("forDiscount", formatBillAmount(o, s.BillDiscount))
        .formula("forServiceCharge", s.SerPercent.toString())
        .formula("forVat", s.VatPercent.toString())
        .formula("forKotMain", out.kotList)
        .formula("forRoomService", QStringLiteral("0"))
        .formula("forTotalServiceCharge", formatBillAmount(o, s.BillServiceAmt))
        .formula("forGovtTax", formatBillAmount(o, s.BillVatAmt))
        .formula("forChallanNo", in.challan)
        .formula("forPromotion", in.advance.toString())
        .formula("forPayMode", in.specialMode)
        .formula("forRoomNo", dinerRoom > 0 ? QString::number(dinerRoom) : QString())
        .formula("forCompany", in.company)
        .formula("forGrandTotal", formatBillAmount(o, s.BillGrandTotal))
        .formula("forDuplicate", QString());
    buffetFormulas(r, buffet);
    r.destination = in.print ? report::Destination::Printer : report::Destination::Preview;
    r.windowState = report::WindowState::Maximised;
    r.windowTitle = out.title;
    return out;
}

report::ReportRequest settledBillReport(Database& db, const Outlet& o, qint64 bill)
{
    report::ReportRequest r;
    selectBillLines(r, o, bill);
    const Columns settled = Columns(o.bills.settledTable, QStringLiteral("b"), {"paymode", "time AS paidTime"})
                                .join(o.bills.headerTable, QStringLiteral("h"),
                                      {"totalcost", "damount", "service", "tax", "serp", "taxp", "gName", "kotmain",
                                       "NewRoom", "Company", "time", "fldAdvPayment", "ttotal"});
    const RecordSet hd = db.query(settled.select(QStringLiteral("FROM %1 b LEFT JOIN %2 h ON h.kotno = b.kotno "
                                                                "WHERE b.kotno = ?")
                                                     .arg(o.bills.settledTable, o.bills.headerTable)),
                                  {bill});
    const bool found = !hd.isEmpty();
    auto whole = [&](const char* c) { return found && !hd.isNull(c) ? FormatWhole(hd.money(c)) : QString(); };
    auto text = [&](const char* c) { return found ? hd.text(c).trimmed() : QString(); };
    const QString orderType = found && !hd.isNull("time") ? hd.text("time") : text("paidTime");
    r.formula("forRestaurentName", settledBillTitle(o, found && !hd.isNull("time") ? hd.text("time") : QString()))
        .formula("forGuestName", text("gName"))
        .formula("forTotal", whole("totalcost"))
        .formula("forDiscount", whole("damount"))
        .formula("forServiceCharge", text("serp"))
        .formula("forVat", text("taxp"))
        .formula("forKotMain", text("kotmain"))
        .formula("forRoomService", QStringLiteral("0"))
        .formula("forTotalServiceCharge", whole("service"))
        .formula("forGovtTax", whole("tax"))
        .formula("forPromotion", found && !hd.isNull("fldAdvPayment") ? hd.money("fldAdvPayment").toString() : QString())
        .formula("forRoomNo", found && !hd.isNull("NewRoom") && (hd.number("NewRoom") != 0 || o.bills.autoPrintRoomZero)
                                  ? text("NewRoom")
                                  : QString())
        .formula("forCompany", text("Company"))
        .formula("forGrandTotal", whole("ttotal"))
        .formula("forDuplicate", QStringLiteral("Auto Print"))
        .formula("forPayMode", text("paymode"));
    buffetFormulas(r, buffetOnBill(db, o, bill, orderType));
    r.destination = report::Destination::Printer;
    r.windowTitle = QStringLiteral("Auto Print");
    return r;
}

}  // namespace hotel::outlets
