/*
 * Takes laundry orders onto a room's bill, prices the bill and tells whether a room or a day still
 * has open lines. The lines live in salesHK; takeDiscount derives from them the discount row, the
 * printable lines of SalesSubHK and the first figures in Pricing. computeTotals then adds the
 * express charge, service and VAT, and writeHeader stores the result in tblDiscountHK. So a
 * discount is saved before the totals are computed, and the totals before expressBill;
 * processWithDiscount takes the discount again itself and leaves the pricing to its caller's
 * function. Pricing carries the figures from call to call, with a note of what the printable lines
 * were built from.
 */
#include "laundry.h"

#include "pos/billguard.h"
#include "pos/orderbook.h"
#include "pos/orderdesk.h"
#include "pos/roomposting.h"
#include "pos/settlement.h"
#include "pos/settlementsteps.h"
#include "laundrydesk.h"

#include "accounts/accountsettings.h"
#include "folio/outletbills.h"
#include "core/audit.h"
#include "core/businessdate.h"
#include "core/rows.h"

#include <QTime>

#include <optional>

namespace hotel::laundry {

namespace {

// The quoted aliases become the column names of the result, so a reader asks for "Bill No" and not
// kotno. The columns from closer on keep plain names, and the second itemcode gets its own so that
// the two can be told apart.
const char* kGridColumns =
    "tableno AS \"Room\", kotno AS \"Bill No\", KotMain AS \"Order No\", itemcode AS \"Code\", itemname AS \"Item Name\", "
    "quentity AS \"Qty.\", unitprice AS \"Unit Price\", totalprice AS \"Total Price\", waiterno AS \"Service\", "
    "person AS \"Staff Id\", closer, date, time, itemcode AS itemcode2, LineId";

// Text that is not a whole number becomes 0, which holdRoomInHouse refuses: " 204 " gives 204,
// "12A" gives 0.
int roomNumber(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The room held while a guest is in house, which is the test that one is.
bool holdRoomInHouse(Database& db, int room)
{
    // Setting gust to itself changes nothing but locks the room's row until the transaction ends,
    // so the guest can't be checked out while the line is written. Outside a transaction the lock
    // would be gone at once. The count of rows answers the question: 1 with a guest in house, 0
    // for an empty or unknown room.
    return room > 0 && db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE room_no = ? AND gust = 1"), {room}) > 0;
}

}  // namespace

std::vector<OpenBill> openBills(Database& db)
{
    // One entry for each pair of room and bill, limited to lines of the laundry service under this
    // desk's staff number. Two open lines of 150 and 50 on one bill give a single entry with a
    // total of 200.
    const RecordSet rs = db.query(QStringLiteral(
        "SELECT tableno, kotno, SUM(totalprice) AS total FROM salesHK WHERE paid = 'N' AND waiterno = ? AND staffno = ? "
        "AND cancel = 'N' GROUP BY tableno, kotno ORDER BY tableno, kotno"),
                                  {laundryWord(), kStaffNo});
    std::vector<OpenBill> bills;
    bills.reserve(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r)
        bills.push_back({variantText(rs.at(r, "tableno")), qRound64(variantNumber(rs.at(r, "kotno"))), rs.moneyAt(r, "total")});
    return bills;
}

Rates rates(Database& db) { return pos::deskRates(db, laundryDesk()); }

QString gridColumns() { return QLatin1String(kGridColumns); }

RecordSet billLines(Database& db, qint64 bill)
{
    // Column list and order are fixed texts and go in through arg(); the bill number is bound as a
    // parameter.
    return db.query(QStringLiteral("SELECT %1 FROM salesHK WHERE kotno = ? AND cancel = 'N' ORDER BY %2")
                        .arg(QLatin1String(kGridColumns), pos::entryOrder()),
                    {bill});
}

// The id closes the entry here and in filteredItemList because splitListEntry reads it back from
// the end; the format and that function have to change together.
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
    // The code is taken by position, from the last five characters: "Shirt   L0012" gives "L0012"
    // and the name "Shirt   ", its spaces kept. With a four-character id the space before it falls
    // within the five and is trimmed off. An entry of five characters or fewer is all code, with
    // an empty name.
    if (entry.size() <= 5)
        return {entry.trimmed(), QString()};
    return {entry.right(5).trimmed(), entry.left(entry.size() - 5)};
}

qint64 suggestedOrderNo(Database& db)
{
    // A suggestion that reserves nothing: two desks asking at the same moment get the same number.
    // It follows the highest bill number, paid and cancelled lines included, so 311 gives 312.
    return qRound64(variantNumber(db.scalar(QStringLiteral("SELECT MAX(kotno) FROM salesHK")))) + 1;
}

QString roomGuests(Database& db, int room)
{
    // A guest without a title or a name part is left out.
    pos::GuestListing how;
    how.leaveOut = pos::GuestListing::Leave::Incomplete;
    how.byName = true;
    return pos::roomGuests(db, room, how).names.join(QStringLiteral(", \n"));
}

QString masterRoomText(Database& db, int room)
{
    // DGuest = 1 limits this to active members of a group, so a room that has left its group gets
    // the empty text. A member of the group whose master room is 201 gives "Master: 201".
    const QVariant master = db.scalar(QStringLiteral("SELECT gm.RoomNo FROM GroupDetails gd JOIN GroupMaster gm "
                                                     "ON gm.MasterNo = gd.MasterNo WHERE gd.DGuest = 1 AND gd.DRoomNo = ?"),
                                      {room});
    return master.isNull() ? QString() : QStringLiteral("Master: ") + variantText(master);
}

// ---- order lines

Money maxQuantity() { return required(laundryDesk().book).quantityBound; }

Money lineTotal(Money quantity, Money rate) { return pos::lineTotalToEven(quantity, rate); }

std::optional<Money> itemRate(Database& db, const QString& code)
{
    const RecordSet item = db.query(QStringLiteral("SELECT price FROM Menu_HK WHERE repid = ? AND foodtype = ?"),
                                    {code.trimmed().toUpper(), laundryWord()});
    // An unknown item is told apart from one priced at 0: the first gives no value, the second a
    // rate of 0.
    if (item.isEmpty())
        return std::nullopt;
    return item.money("price");
}

std::function<void()>& afterBillDrawnHook()
{
    // Returned by reference so that a caller can assign it. addLine copies it for every line it
    // saves, so a function set here stays in effect until it is replaced or emptied.
    static std::function<void()> hook;
    return hook;
}

LineResult addLine(Database& db, const OrderLine& in, const ClerkContext& clerk)
{
    LineResult r;
    // The quantity is tested before the database is touched. The rest runs through pos::saveLine,
    // which gets the laundry's own checks as the `priced` step; that step can answer no more than
    // true or false, so `refused` and `rate` live out here to carry its reason and the price back.
    const pos::Desk& d = laundryDesk();
    if (!pos::quantityInBound(d, in.quantity)) {
        r.kind = LineResult::BadQuantity;
        return r;
    }
    // The number is turned into text again for the line, so " 0204 " is stored as "204", the form
    // in which roomPendingQuery looks a room up.
    const int room = roomNumber(in.room);
    pos::LineToSave line;
    line.bill = in.bill;
    line.table = QString::number(room);
    line.itemCode = in.itemCode.trimmed();
    LineResult::Kind refused = LineResult::Added;
    Money rate;
    pos::LineSaveSteps steps;
    // The room comes first, so its row is locked before the item is read, and a room without a
    // guest is reported even if the item is unknown too. The step captures local variables by
    // reference and must not be kept beyond this call.
    steps.priced = [&](pos::LineToSave& l) {
        if (!holdRoomInHouse(db, room)) {
            refused = LineResult::RoomNotInHouse;
            return false;
        }
        static const Columns kItem(QStringLiteral("Menu_HK"), {"repname", "price", "foodtype", "kitchen"});
        const RecordSet item = db.query(kItem.select(QStringLiteral("FROM Menu_HK WHERE repid = ? AND foodtype = ?")),
                                        {l.itemCode, laundryWord()});
        if (item.isEmpty()) {
            refused = LineResult::UnknownItem;
            return false;
        }
        rate = item.money("price");
        // Name and price are copied into the line, so a later change of the catalogue price leaves
        // it as ordered: 3 at 40 stores unitprice 40 and totalprice 120. Some columns hold other
        // things than their names say: waiterno the service, time the kind of service and person
        // the staff id.
        l.values.set("itemname", item.text("repname"))
            .set("quentity", in.quantity)
            .set("unitprice", rate)
            .set("totalprice", lineTotal(in.quantity, rate))
            .set("waiterno", in.waiter.isEmpty() ? laundryWord() : in.waiter)
            .set("time", in.serviceKind)
            .set("KotMain", in.orderNo.trimmed())
            .set("person", in.staffId)
            .set("foodtype", item.text("foodtype"))
            .set("kitchen", item.text("kitchen"));
        return true;
    };
    steps.pricedHolds = true;  // the room in house
    steps.afterDrawn = afterBillDrawnHook();
    const pos::LineSaved s = pos::saveLine(db, d, line, clerk, steps);
    // Set whatever the outcome; it stays 0 when the line was refused before the item was read.
    r.rate = rate;
    switch (s.kind) {
    case pos::LineSaved::Added:
        r.bill = s.bill;
        r.lineId = s.lineId;
        break;
    // The caller gets the line that is already there, with its id and its quantity, under a kind
    // of its own, so it can't be taken for a new line.
    case pos::LineSaved::OnBill:
        r.kind = LineResult::AlreadyOnBill;
        r.bill = s.bill;
        r.lineId = s.lineId;
        r.quantity = s.quantity;
        break;
    case pos::LineSaved::BillClosed:
        r.kind = LineResult::BillClosed;
        break;
    case pos::LineSaved::Refused:
        r.kind = refused;
        break;
    }
    return r;
}

// ---- the bill tab

LoadedBill loadBill(Database& db, const QString& room)
{
    LoadedBill b;
    // The bill's first open line, with its discount row (one per bill).
    const RecordSet rs = pos::firstOpenLine(db, laundryDesk(), QStringLiteral("tableno"), room.trimmed());
    if (rs.isEmpty())
        return b;
    b.found = true;
    b.head.bill = qRound64(rs.number("kotno"));
    b.head.table = room.trimmed();
    b.head.kotNo = rs.text("KotMain");
    b.head.pax = int(rs.number("person"));
    b.head.waiter = rs.text("waiterno");
    b.head.date = rs.at(0, "date").toDate();
    b.head.room = int(rs.number("roomno"));
    b.head.orderType = rs.text("time");
    b.guestsFound = true;
    b.guests = roomGuests(db, roomNumber(room));
    b.lines = billLines(db, b.head.bill);
    // disc_bill is NULL when the bill has no discount row; the percentages then keep their
    // starting values.
    if (!rs.isNull("disc_bill")) {
        b.foodPct = rs.money("Food");
        b.beveragePct = rs.money("Beverage");
    }
    return b;
}

namespace {

// What the discount step read besides the figures it put into the pricing.
struct DiscountTaken {
    Pricing::Built built;    // what the printable lines stand on once the transaction commits
    Money received;          // what the bill's settled rows have received
    bool hasHeader = false;  // the bill has its header row
    QStringList orders;      // its order numbers, ascending (asked with `withOrders`)
};

// The discount step, inside the caller's transaction with the bill's live
// lines held: the discount row stored and the printable lines rebuilt (kept
// where nothing they stand on changed since `p` built them), gross, discount
// and net into the state; with `withOrders` the bill's order numbers in the
// same read.
DiscountTaken takeDiscount(Database& db, qint64 bill, Money foodPct, Money beveragePct, Pricing& p, bool withOrders)
{
    // What the last committed build stood on, compared further down with what the tables hold now.
    const Pricing::Built before = p.built;
    // The two groups' totals, read from the lines the printable lines copy,
    // with what the bill's discount row, printable lines, header and settled
    // rows hold now, in one read (and one row for each order number).
    const QString items = QStringLiteral("FROM salesHK s JOIN Menu_HK m ON m.repid = s.itemcode "
                                         "WHERE s.kotno = ? AND s.cancel = 'N' AND m.foodtype IN (?, ?)");
    // The three values belong to the three placeholders of `items`. The sums and the copying
    // insert use both together, so they cover exactly the same lines.
    const Params itemsP{bill, laundryWord(), QStringLiteral("BEVERAGE")};
    QString read =
        QStringLiteral("SELECT COALESCE(SUM(CASE WHEN m.foodtype = ? THEN s.totalprice END), 0) AS laundry_gross, "
                       "COALESCE(SUM(CASE WHEN m.foodtype <> ? THEN s.totalprice END), 0) AS other_gross, "
                       "MIN(s.date) AS date, MIN(s.tableno) AS tableno, COUNT(*) AS lines, "
                       "COALESCE(SUM(s.LineId), 0) AS line_ids, COALESCE(SUM(s.quentity), 0) AS quantity, "
                       "COALESCE(SUM(s.person), 0) AS persons, "
                       "(SELECT COUNT(*) FROM SalesSubHK WHERE kotno = ?) AS printed_rows, "
                       "(SELECT COALESCE(SUM(totalprice), 0) FROM SalesSubHK WHERE kotno = ?) AS printed_total, "
                       "(SELECT COUNT(*) FROM AllHKDiscount WHERE kotno = ?) AS discount_rows, "
                       "(SELECT MIN(Food) FROM AllHKDiscount WHERE kotno = ?) AS food_pct, "
                       "(SELECT MIN(Beverage) FROM AllHKDiscount WHERE kotno = ?) AS beverage_pct, "
                       "%2 AS received, (SELECT COUNT(*) FROM tblDiscountHK WHERE kotno = ?) AS header_rows %1")
            .arg(items, pos::receivedSelect(laundryDesk(), QStringLiteral("?")));
    // Bound by their position in the text: two services for the CASEs, seven bill numbers for the
    // subselects, the one inside the received amount among them, then the three of `items`. A
    // subselect added above needs its value at the same place here.
    Params readP = Params{laundryWord(), laundryWord(), bill, bill, bill, bill, bill, bill, bill} + itemsP;
    if (withOrders) {
        // The inner select gives a single row, and the join on 1 = 1 repeats it for each order
        // number: orders 11 and 12 give two rows with equal sums, so the sums may be read from the
        // first. The LEFT JOIN keeps that row when there is no order number. Cancelled lines count
        // here, as they do in orderNoList.
        read = QStringLiteral("SELECT x.*, k.KotMain AS order_no FROM (%1) x LEFT JOIN "
                              "(SELECT DISTINCT KotMain FROM salesHK WHERE kotno = ?) k ON 1 = 1 ORDER BY k.KotMain")
                   .arg(read);
        readP << bill;
    }
    const RecordSet sums = db.query(read, readP);
    DiscountTaken taken;
    taken.received = sums.money("received");
    taken.hasHeader = sums.integer("header_rows") > 0;
    if (withOrders)
        for (int i = 0; i < sums.rowCount(); ++i)
            if (!sums.at(i, "order_no").isNull())
                taken.orders << variantText(sums.at(i, "order_no"));
    pos::BillState& s = p.state;
    s.FoodGross = sums.money("laundry_gross");
    s.BeverageGross = sums.money("other_gross");
    // Both groups take the "All" percentage, to the poisa.
    s.FoodDiscount = percent(s.FoodGross, foodPct, 2, kRoundRule);
    s.BeverageDiscount = percent(s.BeverageGross, foodPct, 2, kRoundRule);
    // Each group's discount is rounded before they are added, so the bill's discount equals the
    // sum of the printed discount lines. Laundry of 1000, others of 500 and 10 percent give 100 +
    // 50 = 150 off 1500, and a net of 1350.
    s.BillGross = s.FoodGross + s.BeverageGross;
    s.BillDiscount = s.FoodDiscount + s.BeverageDiscount;
    s.BillNet = s.BillGross - s.BillDiscount;
    p.foodPct = foodPct;
    p.beveragePct = beveragePct;
    // An express charge worked out on the earlier net no longer fits; computeTotals works it out
    // again from the new one.
    p.ExpressAmount = Money();

    Pricing::Built now;
    now.bill = bill;
    now.foodPct = foodPct;
    now.beveragePct = beveragePct;
    now.lines = sums.integer("lines");
    now.lineIds = sums.integer("line_ids");
    now.quantity = sums.money("quantity");
    now.persons = sums.integer("persons");
    now.foodGross = s.FoodGross;
    now.beverageGross = s.BeverageGross;
    // Two questions in one: are the bill's lines and percentages those of the last build, and do
    // the printable lines and the discount row still stand in the tables as that build left them?
    // The second half notices a rebuild made by another session, of which this Pricing knows
    // nothing. A Pricing last built for another bill fails at the first test.
    const bool keep = before.bill == bill && before.foodPct == foodPct && before.beveragePct == beveragePct &&
                      before.lines == now.lines && before.lineIds == now.lineIds && before.persons == now.persons &&
                      before.quantity == now.quantity && before.foodGross == now.foodGross &&
                      before.beverageGross == now.beverageGross &&
                      sums.integer("printed_rows") == before.printedRows &&
                      sums.money("printed_total") == before.printedTotal && sums.integer("discount_rows") == 1 &&
                      sums.money("food_pct") == foodPct && sums.money("beverage_pct") == beveragePct;
    if (keep) {
        // The old note is still true, its printed rows and total included, so nothing is written.
        // The figures in p.state have been set above in either case.
        taken.built = before;
        return taken;
    }
    if (sums.integer("discount_rows") > 0)
        db.exec(QStringLiteral("UPDATE AllHKDiscount SET Food = ?, Beverage = ? WHERE kotno = ?"),
                {foodPct.toSql(), beveragePct.toSql(), bill});
    else
        db.exec(QStringLiteral("INSERT INTO AllHKDiscount(kotno, Food, Beverage, Tips) VALUES(?, ?, ?, 0)"),
                {bill, foodPct.toSql(), beveragePct.toSql()});

    // The printable lines, rebuilt: the item lines of both groups in one
    // statement, then each group's discount, summary and total lines.
    if (sums.integer("printed_rows") > 0)
        db.exec(QStringLiteral("DELETE FROM SalesSubHK WHERE kotno = ?"), {bill});
    db.exec(QStringLiteral(
                "INSERT INTO SalesSubHK(kotno, sin, LineKind, foodtype, itemcode, itemname, quentity, unitprice, "
                "totalprice, date, tableno, waiterno, time, KotMain, person) "
                "SELECT s.kotno, CASE WHEN m.foodtype = ? THEN 0 ELSE 1000000000000 END + s.LineId, 'ITEM', m.foodtype, "
                "s.itemcode, s.itemname, s.quentity, s.unitprice, s.totalprice, s.date, s.tableno, s.waiterno, s.time, "
                "s.KotMain, s.person %1")
                .arg(items),
            Params{laundryWord()} + itemsP);
    // Counted along instead of read back, for the next comparison. Four items of 1500 gross with
    // 150 discount in two groups make 4 + 6 = 10 rows, and a total of 1500 + (1000 + 100 + 900) +
    // (500 + 50 + 450) = 4500. That total is a check value, not an amount due.
    now.printedRows = now.lines;
    now.printedTotal = s.BillGross;

    QVector<Row> summary;
    const QVariant date = sums.at(0, "date");
    const QVariant table = sums.at(0, "tableno");
    auto add = [&](qint64 group, int order, const char* kind, const QString& type, const QString& text, Money amount) {
        summary.push_back(Row{{"kotno", bill}, {"sin", group * 1000000000000LL + 900000000000LL + order},
                              {"LineKind", QString::fromLatin1(kind)}, {"foodtype", type}, {"itemname", text},
                              {"totalprice", amount.toSql()}, {"date", date}, {"tableno", table}});
        ++now.printedRows;
        now.printedTotal += amount;
    };
    // The position decides the group's range of sin, so laundry first and BEVERAGE second must
    // agree with the 0 and 1000000000000 of the insert above.
    const std::pair<QString, std::pair<Money, Money>> groups[] = {
        {laundryWord(), {s.FoodGross, s.FoodDiscount}}, {QStringLiteral("BEVERAGE"), {s.BeverageGross, s.BeverageDiscount}}};
    qint64 g = 0;
    for (const auto& [type, amounts] : groups) {
        // A group without any amount prints no total, discount or net line.
        if (!amounts.first.isZero()) {
            add(g, 1, "SUMMARY", type, type + QStringLiteral(" Total"), amounts.first);
            add(g, 2, "DISCOUNT", type, QStringLiteral("Discount ") + foodPct.toString() + QStringLiteral(" %"),
                amounts.second);
            add(g, 3, "TOTAL", type, type + QStringLiteral(" Net"), amounts.first - amounts.second);
        }
        // Counted for an empty group too: a bill of beverages alone still has its summary in the
        // second range, after its items.
        ++g;
    }
    insertRows(db, QStringLiteral("SalesSubHK"), summary);
    taken.built = now;
    return taken;
}

}  // namespace

bool saveDiscount(Database& db, qint64 bill, Money foodPct, Money beveragePct, Pricing& p)
{
    // False means the guard refused the bill, and p is then as it was. The block may run more than
    // once, so the answer is set anew in each attempt.
    bool found = false;
    db.retrying([&] {
        Transaction t(db);
        // The bill held by its guard, which is the test that it is open
        // with a live line.
        found = bool(pos::guardBill(db, laundryDesk(), bill));
        if (!found)
            return;
        const DiscountTaken taken = takeDiscount(db, bill, foodPct, beveragePct, p, false);
        t.commit();
        // Stored after the commit alone: were it set earlier, a transaction rolled back would
        // leave Pricing describing printable lines that the table doesn't hold, and the next call
        // might keep them.
        p.built = taken.built;
    });
    return found;
}

void computeTotals(Pricing& p, bool express)
{
    pos::BillState& s = p.state;
    // Starts from gross and discount again, so a second call doesn't add the express charge twice.
    // Gross 1500 less 150 is 1350; express adds half of that, 675, for a net of 2025. serVat comes
    // last, when the net already includes the charge.
    s.BillNet = s.BillGross - s.BillDiscount;
    p.ExpressAmount = express ? percent(s.BillNet, 50, 2, kRoundRule) : Money();
    s.BillNet += p.ExpressAmount;
    s.serVat(laundryDesk(), p.foodPct + p.beveragePct);
}

QString orderNoList(Database& db, qint64 bill)
{
    // For expressBill, which doesn't take the discount again; processWithDiscount gets the same
    // numbers from takeDiscount's read.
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
    // The columns need care: gtotal is the gross, totalcost the net with the express charge, and
    // ttotal the grand total. pickBill reads ttotal as the bill's total, so the grand total has to
    // stay there.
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
// print's also sets Express), else the whole row. `hasHeader`: what a read
// of this transaction found (none: the update tells).
void writeHeader(Database& db, const HeaderInput& h, const Pricing& p, const ClerkContext& clerk, bool print,
                 std::optional<bool> hasHeader = std::nullopt)
{
    Row row = headerRow(h, p, clerk);
    if (print)
        row.set("Express", Money());
    // Without a reading the update is tried, and no changed row means that there is no header yet.
    // A reading of false skips the update and goes straight to the insert.
    if (hasHeader.value_or(true) &&
        updateRows(db, QStringLiteral("tblDiscountHK"), row, QStringLiteral("kotno = ?"), {h.bill}) > 0)
        return;
    // The date and the order numbers join the row for the insert alone, so a later update leaves
    // those of the first writing in place.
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
    // The rows are read when the report runs, not here, so the printable lines must be committed
    // by then. The figures below come from Pricing instead; with the numbers of computeTotals,
    // 1500 less 150 plus 675 shows a total of 2025.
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

Processed processWithDiscount(Database& db, qint64 bill, Money foodPct, Money beveragePct, Pricing& p,
                              const std::function<HeaderInput(Pricing&)>& price, const ClerkContext& clerk)
{
    // Takes the discount, prices, writes the header and the audit row and marks the lines printed
    // in one transaction, so a refusal or a failure leaves none of it behind.
    Processed r;
    db.retrying([&] {
        // Each attempt starts from an empty result and a fresh copy of p, so figures of an attempt
        // that failed can't leak into the next.
        r = Processed();
        Pricing work = p;
        Transaction t(db);
        // The audit row's day, held before the bill in the same statement.
        const pos::HeldBill guarded = pos::guardBillOnDay(db, laundryDesk(), bill, clerk.businessDate);
        if (!guarded) {
            r.kind = Processed::NoBill;
            return;
        }
        // The bill's live lines marked printed, which is the test that it
        // has any (a refusal below rolls the mark back).
        if (db.exec(QStringLiteral("UPDATE salesHK SET billprint = 'Y' WHERE kotno = ? AND cancel = 'N'"), {bill}) == 0) {
            r.kind = Processed::NoBill;
            return;
        }
        // The discount taken again, with what the bill received, whether it
        // has a header and its order numbers, in one read; then priced.
        const DiscountTaken taken = takeDiscount(db, bill, foodPct, beveragePct, work, true);
        // The caller's function has to bring the totals up to date in `work`, since the next step
        // tests its grand total against what was received. It may run again with a repeated
        // attempt, so it should have no lasting effect beyond `work`.
        r.header = price(work);
        // A bill received in part is never priced below what it received;
        // priced at exactly what it received, it is received in full.
        const pos::HeldBill held = pos::repriceHeld(guarded, work.state.BillGrandTotal);
        if (!held) {
            r.kind = Processed::BelowReceived;
            // The caller gets the new figures to show why the bill was refused, but the old note
            // of the printable lines, because the rebuilt ones are rolled back.
            work.built = p.built;
            p = work;
            return;
        }
        // Set before the header is written, which stores these numbers when it inserts a new row.
        work.OrderNoList = taken.orders.join(QStringLiteral(", "));
        writeHeader(db, r.header, work, clerk, true, taken.hasHeader);
        if (held.landsOnReceived())
            pos::closeReceivedBill(db, laundryDesk(), bill);
        // In the same transaction as the change, so neither can stand without the other.
        writeAudit(db, clerk, QStringLiteral("Lad./Min. Bill Preview"), r.header.auditAction, r.header.auditWhat);
        t.commit();
        work.built = taken.built;
        // p is replaced only now that the commit has gone through; an exception before this point
        // leaves the caller's figures as they were.
        p = work;
        r.kind = Processed::Done;
    });
    // Built from the committed p; for the other outcomes r.print stays empty.
    if (r.kind == Processed::Done)
        r.print = billPrint(bill, r.header, p);
    return r;
}

bool expressBill(Database& db, const HeaderInput& h, Pricing& p, const ClerkContext& clerk)
{
    // Nothing is priced here: p must come with its totals computed, express charge included, since
    // its grand total goes to the guard and its figures into the header. When the guard refuses,
    // the return comes before any write and the caller gets false.
    bool below = false;
    db.retrying([&] {
        Transaction t(db);
        // The audit row's day, held before the bill in the same statement.
        const pos::HeldBill held = pos::guardRepriceOnDay(db, laundryDesk(), h.bill, p.state.BillGrandTotal, clerk.businessDate);
        below = !held;
        if (below)
            return;
        p.OrderNoList = orderNoList(db, h.bill);
        writeHeader(db, h, p, clerk, false);
        if (held.landsOnReceived())
            pos::closeReceivedBill(db, laundryDesk(), h.bill);
        writeAudit(db, clerk, QStringLiteral("Lad. Bill Express"), h.auditAction, h.auditWhat);
        t.commit();
    });
    return !below;
}

// ---- pending bills

namespace {

std::pair<QString, Params> roomPendingQuery(int room, const QDate& day)
{
    // Query and values are returned unexecuted because they serve twice: roomHasPendingBill runs
    // them, and the registry receives this function itself, so both apply the same test. The room
    // is bound as text, the way addLine stores tableno, and the staff number limits the test to
    // this desk's lines.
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
    // Until this has run, the registry knows nothing of the laundry's open lines. The check holds
    // the same question in two forms, a function that answers for one room and the query behind
    // it, and a second query for a whole day.
    folio::PendingBillCheck check{laundryDesk().id.heading, [](Database& db, int room, const QDate& day) {
                                      return roomHasPendingBill(db, room, day);
                                  }};
    check.pendingQuery = roomPendingQuery;
    // The day close asks the same registry for the whole day: every line of
    // the day, whoever wrote it.
    check.pendingOnDayQuery = [](const QDate& day) {
        return std::pair<QString, Params>{QStringLiteral("SELECT 1 FROM salesHK WHERE date = ? AND paid = 'N' "
                                                         "AND closer = 'N' AND cancel = 'N'"),
                                          {day}};
    };
    folio::registerPendingBillCheck(laundryDesk().id.key, std::move(check));
}

}  // namespace hotel::laundry
