#include "laundry.h"

#include "pos/orderdesk.h"
#include "pos/roomposting.h"

#include "accounts/accountsettings.h"
#include "folio/outletbills.h"
#include "nightaudit/dayclose.h"
#include "core/audit.h"
#include "core/rows.h"

#include <QTime>

namespace hotel::laundry {

namespace {

const char* kGridColumns =
    "tableno AS \"Room\", kotno AS \"Bill No\", KotMain AS \"Order No\", itemcode AS \"Code\", itemname AS \"Item Name\", "
    "quentity AS \"Qty.\", unitprice AS \"Unit Price\", totalprice AS \"Total Price\", waiterno AS \"Service\", "
    "person AS \"Staff Id\", closer, date, time, itemcode AS itemcode2, LineId";

QString timeText() { return QTime::currentTime().toString(QStringLiteral("hh:mm:ss AP")); }

int roomNumber(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

void holdRoom(Database& db, int room) { db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE room_no = ?"), {room}); }

}  // namespace

std::vector<OpenBill> openBills(Database& db)
{
    const RecordSet rs = db.query(QStringLiteral(
        "SELECT tableno, kotno, SUM(totalprice) FROM salesHK WHERE paid = 'N' AND waiterno = ? AND staffno = ? "
        "AND cancel = 'N' GROUP BY kotno, tableno ORDER BY tableno, kotno"),
                                  {laundryWord(), kStaffNo});
    std::vector<OpenBill> bills;
    bills.reserve(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r)
        bills.push_back({variantText(rs.at(r, 0)), qRound64(variantNumber(rs.at(r, 1))), rs.moneyAt(r, 2)});
    return bills;
}

Rates rates(Database& db) { return pos::deskRates(db, laundryDesk()); }

RecordSet roomLines(Database& db, const QString& room)
{
    return db.query(QStringLiteral("SELECT %1 FROM salesHK WHERE tableno = ? AND waiterno = ? AND closer = 'N' "
                                   "AND cancel = 'N' AND staffno = ? ORDER BY LineId")
                        .arg(QLatin1String(kGridColumns)),
                    {room.trimmed(), laundryWord(), kStaffNo});
}

RecordSet billLines(Database& db, qint64 bill)
{
    return db.query(QStringLiteral("SELECT %1 FROM salesHK WHERE kotno = ? AND cancel = 'N' ORDER BY LineId")
                        .arg(QLatin1String(kGridColumns)),
                    {bill});
}

QStringList itemList(Database& db)
{
    return accounts::namesOf(db,
                             QStringLiteral("SELECT repname || '   ' || repid FROM Menu_HK WHERE foodtype = ? ORDER BY repname"),
                             {laundryWord()});
}

QStringList filteredItemList(Database& db, const QString& serviceKind, const QString& group)
{
    return accounts::namesOf(db,
                             QStringLiteral("SELECT repname || ' ' || repid FROM Menu_HK WHERE foodtype = ? AND serType = ? "
                                            "AND kitchen = ? ORDER BY repname"),
                             {laundryWord(), serviceKind, group});
}

QStringList serviceGroups(Database& db)
{
    return accounts::namesOf(
        db, QStringLiteral("SELECT DISTINCT kitchen FROM Menu_HK WHERE foodtype = ? ORDER BY kitchen"), {laundryWord()});
}

int laundryItemCount(Database& db)
{
    return int(variantNumber(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Menu_HK WHERE foodtype = ?"), {laundryWord()})));
}

std::pair<QString, QString> splitListEntry(const QString& entry)
{
    if (entry.size() <= 5)
        return {entry.trimmed(), QString()};
    return {entry.right(5).trimmed(), entry.left(entry.size() - 5)};
}

qint64 suggestedOrderNo(Database& db)
{
    return qRound64(variantNumber(db.scalar(QStringLiteral("SELECT MAX(kotno) FROM salesHK")))) + 1;
}

QString roomGuests(Database& db, int room)
{
    // A guest without a title or a name part is left out.
    pos::GuestListing how;
    how.leaveOut = pos::GuestListing::Leave::Incomplete;
    how.byName = true;
    return pos::roomGuests(db, room, how).names.join(QStringLiteral(",\n"));
}

QString masterRoomText(Database& db, int room)
{
    const QVariant master = db.scalar(QStringLiteral("SELECT gm.RoomNo FROM GroupDetails gd JOIN GroupMaster gm "
                                                     "ON gm.MasterNo = gd.MasterNo WHERE gd.DGuest = 1 AND gd.DRoomNo = ?"),
                                      {room});
    return master.isNull() ? QString() : QStringLiteral("Master: ") + variantText(master);
}

// ---- order lines

Money maxQuantity() { return Money::fromTaka(9999); }

std::function<void()>& afterBillDrawnHook()
{
    static std::function<void()> hook;
    return hook;
}

LineResult addLine(Database& db, const OrderLine& in, const ClerkContext& clerk)
{
    LineResult r;
    if (in.quantity <= Money() || in.quantity > maxQuantity()) {
        r.kind = LineResult::BadQuantity;
        return r;
    }
    const int room = roomNumber(in.room);
    db.retrying([&] {
        r = LineResult{};
        Transaction t(db);
        holdRoom(db, room);
        if (room <= 0 || !pos::roomIsInHouse(db, room)) {
            r.kind = LineResult::RoomNotInHouse;
            return;
        }
        static const Columns kItem(QStringLiteral("Menu_HK"), {"repname", "price", "foodtype", "kitchen"});
        const RecordSet item = db.query(kItem.select(QStringLiteral("FROM Menu_HK WHERE repid = ? AND foodtype = ?")),
                                        {in.itemCode.trimmed(), laundryWord()});
        if (item.isEmpty()) {
            r.kind = LineResult::UnknownItem;
            return;
        }
        r.rate = item.money("price");
        qint64 bill = in.bill;
        if (bill > 0) {
            db.exec(QStringLiteral("UPDATE salesHK SET paid = paid WHERE kotno = ?"), {bill});
            if (!db.exists(QStringLiteral("SELECT 1 FROM salesHK WHERE kotno = ? AND paid = 'N' AND cancel = 'N'"), {bill})) {
                r.kind = LineResult::BillClosed;
                return;
            }
            const RecordSet same = db.query(
                QStringLiteral("SELECT LineId, quentity FROM salesHK WHERE kotno = ? AND itemcode = ? AND cancel = 'N' "
                               "ORDER BY LineId"),
                {bill, in.itemCode.trimmed()});
            if (!same.isEmpty()) {
                r.kind = LineResult::AlreadyOnBill;
                r.bill = bill;
                r.lineId = qRound64(same.number(0));
                r.quantity = same.money(1);
                return;
            }
        } else {
            bill = db.nextNumber(QStringLiteral("salesHK.kotno"), QStringLiteral("SELECT MAX(kotno) FROM salesHK"));
            if (afterBillDrawnHook())
                afterBillDrawnHook()();
        }
        const qint64 lineId =
            db.nextNumber(QStringLiteral("salesHK.LineId"), QStringLiteral("SELECT MAX(LineId) FROM salesHK"));
        Row line;
        line.set("itemcode", in.itemCode.trimmed())
            .set("kotno", bill)
            .set("itemname", item.text("repname"))
            .set("quentity", in.quantity)
            .set("unitprice", r.rate)
            .set("totalprice", r.rate.times(in.quantity).roundToPoisa())
            .set("date", clerk.businessDate)
            .set("tableno", QString::number(room))
            .set("roomno", 0)
            .set("waiterno", in.waiter.isEmpty() ? laundryWord() : in.waiter)
            .set("time", in.serviceKind)
            .set("closer", "N")
            .set("paid", "N")
            .set("cancel", "N")
            .set("staffno", kStaffNo)
            .set("billprint", "N")
            .set("entrytime", timeText())
            .set("itementryuser", clerk.userId)
            .set("KotMain", in.orderNo.trimmed())
            .set("person", in.staffId)
            .set("foodtype", item.text("foodtype"))
            .set("kitchen", item.text("kitchen"))
            .set("LineId", lineId);
        insertRow(db, QStringLiteral("salesHK"), line);
        t.commit();
        r.bill = bill;
        r.lineId = lineId;
    });
    return r;
}

ChangeResult editLine(Database& db, qint64 lineId, Money quantity, int staffId, const AuditTexts& audit,
                      const ClerkContext& clerk)
{
    if (quantity <= Money() || quantity > maxQuantity())
        return ChangeResult::BadQuantity;
    ChangeResult r = ChangeResult::Done;
    db.retrying([&] {
        r = ChangeResult::Done;
        Transaction t(db);
        db.exec(QStringLiteral("UPDATE salesHK SET paid = paid WHERE LineId = ?"), {lineId});
        const RecordSet line = db.query(QStringLiteral("SELECT unitprice, paid FROM salesHK WHERE LineId = ? AND cancel = 'N'"),
                                        {lineId});
        if (line.isEmpty()) {
            r = ChangeResult::NoLine;
            return;
        }
        if (line.text(1) == QLatin1String("Y")) {
            r = ChangeResult::Settled;
            return;
        }
        const Money rate = line.money(0);
        writeAudit(db, clerk, QStringLiteral("Laundry Item Edit"), audit.action, audit.what);
        db.exec(QStringLiteral("UPDATE salesHK SET quentity = ?, totalprice = ?, person = ? WHERE LineId = ?"),
                {quantity.toSql(), rate.times(quantity).roundToPoisa().toSql(), staffId, lineId});
        t.commit();
    });
    return r;
}

ChangeResult cancelLine(Database& db, qint64 lineId)
{
    ChangeResult r = ChangeResult::Done;
    db.retrying([&] {
        r = ChangeResult::Done;
        Transaction t(db);
        const QVariant bill = db.scalar(QStringLiteral("SELECT kotno FROM salesHK WHERE LineId = ?"), {lineId});
        if (bill.isNull()) {
            r = ChangeResult::NoLine;
            return;
        }
        db.exec(QStringLiteral("UPDATE salesHK SET paid = paid WHERE kotno = ?"), {bill});
        const RecordSet rs = db.query(
            QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN paid = 'Y' THEN 1 ELSE 0 END) FROM salesHK WHERE kotno = ?"), {bill});
        if (rs.number(1) > 0) {
            r = ChangeResult::Settled;
            return;
        }
        if (rs.number(0) <= 1) {
            r = ChangeResult::LastLine;
            return;
        }
        db.exec(QStringLiteral("DELETE FROM salesHK WHERE LineId = ?"), {lineId});
        t.commit();
    });
    return r;
}

// ---- the bill tab

LoadedBill loadBill(Database& db, const QString& room)
{
    LoadedBill b;
    static const Columns kFirst(QStringLiteral("salesHK"),
                                {"kotno", "KotMain", "person", "waiterno", "date", "roomno", "time"});
    const RecordSet rs = db.query(kFirst.select(QStringLiteral("FROM salesHK WHERE tableno = ? AND waiterno = ? "
                                                               "AND paid = 'N' AND cancel = 'N' AND staffno = ? "
                                                               "ORDER BY kotno, LineId LIMIT 1")),
                                  {room.trimmed(), laundryWord(), kStaffNo});
    if (rs.isEmpty())
        return b;
    b.found = true;
    b.bill = qRound64(rs.number("kotno"));
    b.orderNo = rs.text("KotMain");
    b.staffId = int(rs.number("person"));
    b.waiter = rs.text("waiterno");
    b.date = rs.at(0, "date").toDate();
    b.roomNo = int(rs.number("roomno"));
    b.serviceKind = rs.text("time");
    b.guests = roomGuests(db, roomNumber(room));
    const RecordSet d = db.query(QStringLiteral("SELECT Food, Beverage FROM AllHKDiscount WHERE kotno = ?"), {b.bill});
    if (!d.isEmpty()) {
        b.foodPct = d.money(0);
        b.beveragePct = d.money(1);
    }
    return b;
}

bool saveDiscount(Database& db, qint64 bill, Money foodPct, Money beveragePct, Pricing& p)
{
    bool found = false;
    db.retrying([&] {
        Transaction t(db);
        db.exec(QStringLiteral("UPDATE salesHK SET paid = paid WHERE kotno = ?"), {bill});
        found = db.exists(QStringLiteral("SELECT 1 FROM salesHK WHERE kotno = ? AND cancel = 'N'"), {bill});
        if (!found)
            return;
        if (db.exec(QStringLiteral("UPDATE AllHKDiscount SET Food = ?, Beverage = ? WHERE kotno = ?"),
                    {foodPct.toSql(), beveragePct.toSql(), bill}) == 0)
            db.exec(QStringLiteral("INSERT INTO AllHKDiscount(kotno, Food, Beverage, Tips) VALUES(?, ?, ?, 0)"),
                    {bill, foodPct.toSql(), beveragePct.toSql()});

        // The printable lines, rebuilt: the item lines of both groups in one
        // statement, then each group's discount, summary and total lines.
        db.exec(QStringLiteral("DELETE FROM SalesSubHK WHERE kotno = ?"), {bill});
        db.exec(QStringLiteral(
                    "INSERT INTO SalesSubHK(kotno, sin, LineKind, foodtype, itemcode, itemname, quentity, unitprice, "
                    "totalprice, date, tableno, waiterno, time, KotMain, person) "
                    "SELECT s.kotno, CASE WHEN m.foodtype = ? THEN 0 ELSE 1000000000000 END + s.LineId, 'ITEM', m.foodtype, "
                    "s.itemcode, s.itemname, s.quentity, s.unitprice, s.totalprice, s.date, s.tableno, s.waiterno, s.time, "
                    "s.KotMain, s.person FROM salesHK s JOIN Menu_HK m ON m.repid = s.itemcode "
                    "WHERE s.kotno = ? AND s.cancel = 'N' AND m.foodtype IN (?, ?)"),
                {laundryWord(), bill, laundryWord(), QStringLiteral("BEVERAGE")});
        const RecordSet sums = db.query(
            QStringLiteral("SELECT COALESCE(SUM(CASE WHEN foodtype = ? THEN totalprice END), 0), "
                           "COALESCE(SUM(CASE WHEN foodtype <> ? THEN totalprice END), 0), MIN(date) AS date, "
                           "MIN(tableno) AS tableno "
                           "FROM SalesSubHK WHERE kotno = ?"),
            {laundryWord(), laundryWord(), bill});
        pos::BillState& s = p.state;
        s.FoodGross = sums.money(0);
        s.BeverageGross = sums.money(1);
        // Both groups take the "All" percentage, to the poisa.
        s.FoodDiscount = percent(s.FoodGross, foodPct).roundToPoisa();
        s.BeverageDiscount = percent(s.BeverageGross, foodPct).roundToPoisa();
        s.BillGross = s.FoodGross + s.BeverageGross;
        s.BillDiscount = s.FoodDiscount + s.BeverageDiscount;
        s.BillNet = s.BillGross - s.BillDiscount;
        p.foodPct = foodPct;
        p.beveragePct = beveragePct;
        p.ExpressAmount = Money();

        QVector<Row> summary;
        const QVariant date = sums.at(0, "date");
        const QVariant table = sums.at(0, "tableno");
        auto add = [&](qint64 group, int order, const char* kind, const QString& type, const QString& text, Money amount) {
            summary.push_back(Row{{"kotno", bill}, {"sin", group * 1000000000000LL + 900000000000LL + order},
                                  {"LineKind", QString::fromLatin1(kind)}, {"foodtype", type}, {"itemname", text},
                                  {"totalprice", amount.toSql()}, {"date", date}, {"tableno", table}});
        };
        const std::pair<QString, std::pair<Money, Money>> groups[] = {
            {laundryWord(), {s.FoodGross, s.FoodDiscount}}, {QStringLiteral("BEVERAGE"), {s.BeverageGross, s.BeverageDiscount}}};
        qint64 g = 0;
        for (const auto& [type, amounts] : groups) {
            if (!amounts.first.isZero()) {
                add(g, 1, "SUMMARY", type, type + QStringLiteral(" Total"), amounts.first);
                add(g, 2, "DISCOUNT", type, QStringLiteral("Discount ") + foodPct.toString() + QStringLiteral(" %"),
                    amounts.second);
                add(g, 3, "TOTAL", type, type + QStringLiteral(" Net"), amounts.first - amounts.second);
            }
            ++g;
        }
        insertRows(db, QStringLiteral("SalesSubHK"), summary);
        t.commit();
    });
    return found;
}

void computeTotals(Pricing& p, bool express)
{
    pos::BillState& s = p.state;
    s.BillNet = s.BillGross - s.BillDiscount;
    p.ExpressAmount = express ? percent(s.BillNet, 50).roundToPoisa() : Money();
    s.BillNet += p.ExpressAmount;
    s.serVat(p.foodPct + p.beveragePct, 2);
}

QString orderNoList(Database& db, qint64 bill)
{
    return accounts::namesOf(db, QStringLiteral("SELECT DISTINCT KotMain FROM salesHK WHERE kotno = ? ORDER BY KotMain"),
                             {bill})
        .join(QStringLiteral(", "));
}

namespace {

// The header's figures by name; `withIdentity` adds what only the first
// writing sets (date, order numbers, express).
Row headerRow(const HeaderInput& h, const Pricing& p, const ClerkContext& clerk)
{
    const pos::BillState& s = p.state;
    Row row;
    row.set("userid", clerk.userId)
        .set("tableno", h.room)
        .set("kotno", h.bill)
        .set("drate", s.DiscountRate)
        .set("damount", h.discountAmount)
        .set("totalcost", s.BillNet)
        .set("gtotal", s.BillGross)
        .set("service", s.BillServiceAmt)
        .set("tax", s.BillVatAmt)
        .set("stotal", s.BillSubTotal)
        .set("ttotal", s.BillGrandTotal)
        .set("serp", s.SerPercent.toString())
        .set("taxp", s.VatPercent.toString())
        .set("waiterno", h.waiter)
        .set("time", h.serviceKind)
        .set("roomno", h.roomNo)
        .set("gName", h.guestName.trimmed());
    return row;
}

// Writes the header: an update of the figures when the bill has one (the
// print's also sets Express), else the whole row.
void writeHeader(Database& db, const HeaderInput& h, const Pricing& p, const ClerkContext& clerk, bool print)
{
    Row row = headerRow(h, p, clerk);
    if (print)
        row.set("Express", Money());
    if (updateRows(db, QStringLiteral("tblDiscountHK"), row, QStringLiteral("kotno = ?"), {h.bill}) > 0)
        return;
    row.set("date", h.date).set("KotMain", p.OrderNoList).set("Express", print ? Money() : p.ExpressAmount);
    insertRow(db, QStringLiteral("tblDiscountHK"), row);
}

}  // namespace

report::ReportRequest billPrint(qint64 bill, const HeaderInput& h, const Pricing& p)
{
    const pos::BillState& s = p.state;
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptHouseKeeping_Pesk.rpt");
    r.windowTitle = QStringLiteral("House Keeping Bill");
    r.selection = QStringLiteral("SELECT * FROM SalesSubHK WHERE kotno = ? ORDER BY sin");
    r.params = {bill};
    r.formula(QStringLiteral("forGuestName"), h.guestName.trimmed())
        .formula(QStringLiteral("forRoomNo"), h.room)
        .formula(QStringLiteral("forKotMain"), p.OrderNoList)
        .formula(QStringLiteral("forGross"), FormatMoney(s.BillGross))
        .formula(QStringLiteral("forDiscount"), FormatMoney(s.BillDiscount))
        .formula(QStringLiteral("forExpress"), FormatMoney(p.ExpressAmount))
        .formula(QStringLiteral("forTotal"), FormatMoney(s.BillNet))
        .formula(QStringLiteral("forServiceCharge"), s.SerPercent.toString())
        .formula(QStringLiteral("forVat"), s.VatPercent.toString())
        .formula(QStringLiteral("forTotalServiceCharge"), FormatMoney(s.BillServiceAmt))
        .formula(QStringLiteral("forGovtTax"), FormatMoney(s.BillVatAmt))
        .formula(QStringLiteral("forGrandTotal"), FormatMoney(s.BillGrandTotal));
    return r;
}

report::ReportRequest processBill(Database& db, const HeaderInput& h, Pricing& p, const ClerkContext& clerk)
{
    db.retrying([&] {
        Transaction t(db);
        db.exec(QStringLiteral("UPDATE salesHK SET paid = paid WHERE kotno = ?"), {h.bill});
        p.OrderNoList = orderNoList(db, h.bill);
        writeHeader(db, h, p, clerk, true);
        db.exec(QStringLiteral("UPDATE salesHK SET billprint = 'Y' WHERE kotno = ? AND cancel = 'N'"), {h.bill});
        writeAudit(db, clerk, QStringLiteral("Lad./Min. Bill Preview"), h.auditAction, h.auditWhat);
        t.commit();
    });
    return billPrint(h.bill, h, p);
}

void expressBill(Database& db, const HeaderInput& h, Pricing& p, const ClerkContext& clerk)
{
    db.retrying([&] {
        Transaction t(db);
        db.exec(QStringLiteral("UPDATE salesHK SET paid = paid WHERE kotno = ?"), {h.bill});
        p.OrderNoList = orderNoList(db, h.bill);
        writeHeader(db, h, p, clerk, false);
        writeAudit(db, clerk, QStringLiteral("Lad. Bill Express"), h.auditAction, h.auditWhat);
        t.commit();
    });
}

// ---- pending bills

namespace {

std::pair<QString, Params> roomPendingQuery(int room, const QDate& day)
{
    return {QStringLiteral("SELECT 1 FROM salesHK WHERE tableno = ? AND date = ? AND paid = 'N' AND closer = 'N' "
                           "AND cancel = 'N' AND staffno = ?"),
            {QString::number(room), day, kStaffNo}};
}

}  // namespace

bool roomHasPendingBill(Database& db, int room, const QDate& day)
{
    const auto [sql, params] = roomPendingQuery(room, day);
    return db.exists(sql, params);
}

void registerPendingChecks()
{
    folio::PendingBillCheck check{laundryDesk().id.heading, [](Database& db, int room, const QDate& day) {
                                      return roomHasPendingBill(db, room, day);
                                  }};
    check.pendingQuery = roomPendingQuery;
    folio::registerPendingBillCheck(laundryDesk().id.key, std::move(check));
    nightaudit::setOutletDayTest(laundryDesk().id.key, [](Database& db, const QDate& day) {
        return db.exists(QStringLiteral("SELECT 1 FROM salesHK WHERE date = ? AND paid = 'N' AND closer = 'N' "
                                        "AND cancel = 'N' AND staffno = ?"),
                         {day, kStaffNo});
    });
}

}  // namespace hotel::laundry
