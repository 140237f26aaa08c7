#include "billtab.h"

#include "core/audit.h"
#include "core/businessdate.h"
#include "core/rows.h"
#include "pos/billguard.h"
#include "pos/roomposting.h"
#include "pos/settlement.h"

#include <optional>

namespace hotel::outlets {

namespace {

void storeDiscounts(Database& db, const Outlet& o, qint64 bill, const BillDiscounts& d)
{
    db.exec(QStringLiteral("INSERT INTO %1 (kotno, Food, Beverage, Tips, Promotion) VALUES (?, ?, ?, ?, 0) "
                           "ON CONFLICT (kotno) DO UPDATE SET Food = excluded.Food, Beverage = excluded.Beverage, "
                           "Tips = excluded.Tips, Promotion = 0")
                .arg(o.bills.discountTable),
            {bill, d.food.toSql(), d.beverage.toSql(), d.tips.toSql()});
}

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


QString noLiveLineText()
{
    return QStringLiteral("Every line of this bill is cancelled: there is nothing left to bill ...!!");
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
        r.kind = ProcessResult::Done;
        Transaction t(db);
        // A bill received meanwhile at another workstation is never priced
        // again: its header, discount row and printed lines stay as received.
        if (const pos::HeldBill held = pos::guardBill(db, o, head.bill); !held) {
            r.kind = held.refusal == pos::BillRefusal::NoLiveLine ? ProcessResult::NoLiveLine : ProcessResult::Settled;
            return;
        }
        storeDiscounts(db, o, head.bill, d);
        r.state = rebuildBillLines(db, o, outletLineTexts(o, head), head, d, clerk, nullptr, &r.built);
        t.commit();
    });
    if (r.kind != ProcessResult::Done)
        return r;
    r.state.SerPercent = percentages.SerPercent;
    r.state.VatPercent = percentages.VatPercent;
    r.state.serVat(o, d.food + d.beverage);
    return r;
}

// ---- loading a bill

RecordSet billLinesOf(Database& db, const Outlet& o, qint64 bill)
{
    return db.query(QStringLiteral("SELECT LineId, Flug, tableno, kotno, KotMain, itemcode, itemname, quentity, "
                                   "unitprice, totalprice, date, entrytime, waiterno, itementryuser, person, time "
                                   "FROM %1 WHERE kotno = ? AND closer = 'N' AND cancel = 'N' AND Flug <> 3 "
                                   "ORDER BY %2")
                        .arg(o.orders.linesTable, pos::entryOrder()),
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
                       "mi.%3 AS member_discount, %6 AS received "
                       "FROM %1 l LEFT JOIN %4 d ON d.kotno = l.kotno LEFT JOIN %5 h ON h.kotno = l.kotno "
                       "LEFT JOIN Master m ON m.gust = 1 AND m.roomno = ? AND m.roomno <> 0 "
                       "LEFT JOIN tblProfilePersonalInfo p ON p.fldID = m.fldID AND m.fldID <> 0 "
                       "LEFT JOIN tblMembershipInfo mi ON mi.MemType = p.fldMeberShip AND p.fldMeberShip <> '' "
                       "WHERE l.%2 AND l.paid = 'N' AND l.cancel = 'N' AND l.staffno = ? "
                       "ORDER BY l.kotno, l.LineId LIMIT 1")
            .arg(o.orders.linesTable, where, o.bills.membershipColumn, o.bills.discountTable, o.bills.headerTable,
                 pos::receivedSelect(o, QStringLiteral("l.kotno"))),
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
    b.received = lines.money("received");

    if (!lines.isNull("disc_bill"))
        b.discounts = {lines.money("disc_food"), lines.money("disc_beverage"), lines.money("disc_tips")};
    if (isBuffetOrder(o, h.orderType)) {
        const RecordSet link = db.query(
            QStringLiteral("SELECT fldDisPercent FROM %1 WHERE kotno = ? ORDER BY fldId LIMIT 1").arg(required(o.buffets).linkTable),
            {h.bill});
        if (!link.isEmpty())
            b.discounts.food = link.money("fldDisPercent");
    }

    BillState percentages;
    if (!lines.isNull("head_bill")) {
        b.hasHeader = true;
        percentages.SerPercent = LeadingMoney(lines.text("serp"));
        percentages.VatPercent = LeadingMoney(lines.text("taxp"));
        b.amount = lines.money("ttotal");
        b.discountAmount = lines.money("damount");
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
        if (!pos::guardBill(db, o, h.bill)) {
            b.kind = LoadedBill::WrongTable;
            return;
        }
        storeDiscounts(db, o, h.bill, b.discounts);
        b.state = rebuildBillLines(db, o, outletLineTexts(o, h), h, b.discounts, clerk, nullptr, &b.built);
        tx.commit();
    });
    b.state.SerPercent = percentages.SerPercent;
    b.state.VatPercent = percentages.VatPercent;
    b.state.serVat(o, b.discounts.food + b.discounts.beverage);
    return b;
}

// ---- the preview and the print

RecordedBill recordBill(Database& db, const Outlet& o, const BillRecord& in, const ClerkContext& clerk)
{
    RecordedBill out;
    // The discounts are percentages, as Process holds them: a money-sized
    // number would print a bill whose net is below nothing.
    if (!isValidPercent(in.discounts.food) || !isValidPercent(in.discounts.beverage) || in.discounts.tips.isNegative()
        || !pos::inWholePoisa(in.discounts.tips)) {
        out.kind = RecordedBill::BadPercent;
        return out;
    }
    // The preview names the complimentary choice in its own word where the
    // desk's preview has one; the print, the dialog's answer.
    const QString& complimentary = !in.print && !o.bills.previewComplimentaryWord.isEmpty()
                                       ? o.bills.previewComplimentaryWord
                                       : o.bills.complimentaryAnswer;
    const QString payMode = in.specialMode == o.bills.complimentaryAnswer ? complimentary : in.specialMode;
    BillState percentages = in.percentages;
    if (payMode == complimentary || payMode == QLatin1String("House Use"))
        percentages.dropServiceAndVat();
    const int dinerRoom = in.roomTransfer ? 0 : in.dinerRoom;
    out.title = billTitle(o, in.head.orderType);
    BuffetOnBill buffet;

    db.retrying([&] {
        out.kind = RecordedBill::Done;
        Transaction t(db);
        // The audit row's day, held before any other lock in the statement
        // that holds the bill. A bill received meanwhile at another
        // workstation keeps its header, discount row and printed lines as
        // they were received.
        if (const pos::HeldBill held = pos::guardBillOnDay(db, o, in.head.bill, clerk.businessDate); !held) {
            out.kind = held.refusal == pos::BillRefusal::NoLiveLine ? RecordedBill::NoLiveLine : RecordedBill::Settled;
            return;
        }
        pos::OrderLinesRead read;
        // The lines the load (or the last process or print) wrote are kept
        // when nothing they stand on changed since.
        out.state = rebuildBillLines(db, o, outletLineTexts(o, in.head), in.head, in.discounts, clerk, &read, &out.built,
                                 &in.built);
        // Lines kept are lines that save wrote with these very discounts,
        // and stored them beside the lines in its own transaction (every
        // write of the discount row rebuilds the lines with it): the row
        // holds them still.
        if (!out.built.kept || in.built.tips != in.discounts.tips)
            storeDiscounts(db, o, in.head.bill, in.discounts);
        out.state.SerPercent = percentages.SerPercent;
        out.state.VatPercent = percentages.VatPercent;
        out.state.serVat(o, in.discounts.food + in.discounts.beverage);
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
                    "fldAdvPayment = excluded.fldAdvPayment%2")
                    .arg(o.bills.headerTable,
                         // A print marks the header printed only once the
                         // printer took it (markBillPrinted); until then a
                         // header printed before stays printed, a new one not.
                         in.print ? QString() : QStringLiteral(", fldPrint = excluded.fldPrint")),
                {in.head.date, in.head.table, in.head.bill, s.DiscountRate.toSql(),
                 out.discountAmount.toSql(), s.BillNet.toSql(), s.BillGross.toSql(), s.BillServiceAmt.toSql(),
                 s.BillVatAmt.toSql(), (o.bills.wholeSubTotal ? s.BillSubTotal.roundHalfUpToTaka() : s.BillSubTotal).toSql(),
                 s.BillGrandTotal.toSql(), s.SerPercent.toString(), s.VatPercent.toString(),
                 in.head.waiter, in.head.orderType, in.head.room, clerk.userId,
                 out.kotList, in.guestName.trimmed(), dinerRoom,
                 in.company.trimmed(), in.advanceId, in.advance.toSql(), 0, in.head.pax});

        // The user, and the diner's room unless the bill goes to a room by
        // transfer (the lines keep the room they have then); in the same
        // statement each FOOD and BEVERAGE line its own percentage and
        // amount, by its id (the lines as the rebuild read them: nothing
        // since changed their ids, types or prices).
        QString set = QStringLiteral("printuser = ?");
        Params p{clerk.userId};
        if (!in.roomTransfer && dinerRoom > 0) {
            set += QStringLiteral(", roomno = ?");
            p << dinerRoom;
        }
        QString pctCase, amtCase;
        Params pctP, amtP;
        for (const pos::OrderLinesRead::Line& x : read.lines) {
            if (x.type != QLatin1String("FOOD") && x.type != QLatin1String("BEVERAGE"))
                continue;
            const Money pct = x.type == QLatin1String("FOOD") ? in.discounts.food : in.discounts.beverage;
            pctCase += QStringLiteral(" WHEN ? THEN ?");
            pctP << x.id << pct.toString();
            amtCase += QStringLiteral(" WHEN ? THEN ?");
            amtP << x.id << FormatMoney(percent(x.total, pct, 2, kPatternRule));
        }
        // Where every line takes the food percent first, a line neither food
        // nor beverage keeps it (its amount stays as it was).
        const bool othersTakeFood = o.bills.otherLinesTakeFoodPercent;
        if (!pctCase.isEmpty()) {
            set += QStringLiteral(", discount = CASE LineId%1 ELSE %3 END, disAmt = CASE LineId%2 ELSE disAmt END")
                       .arg(pctCase, amtCase, othersTakeFood ? QStringLiteral("?") : QStringLiteral("discount"));
            p << pctP;
            if (othersTakeFood)
                p << in.discounts.food.toString();
            p << amtP;
        } else if (othersTakeFood) {
            set += QStringLiteral(", discount = ?");
            p << in.discounts.food.toString();
        }
        p << in.head.bill;
        db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE kotno = ?").arg(o.orders.linesTable, set), p);

        writeAudit(db, clerk, o.bills.auditPreview,
                   QStringLiteral("T/R No.: %1, Room: %2, Person: %3, Dis.: %4 % , %5")
                       .arg(in.head.table)
                       .arg(in.head.room)
                       .arg(in.head.pax)
                       .arg(in.discountShown, in.serVatMode),
                   // The amount is the total-price box's figure, the food total,
                   // as the tab shows it after the print.
                   QStringLiteral("%1, Bill No.: %2, Net Amount: %3 Tk.")
                       .arg(in.head.orderType)
                       .arg(in.head.bill)
                       .arg(o.bills.totalPricePlain ? s.FoodGross.toString() : FormatMoney(s.FoodGross)));
        t.commit();
    });

    if (out.kind != RecordedBill::Done)
        return out;
    const BillState& s = out.state;
    report::ReportRequest& r = out.report;
    selectBillLines(r, o, in.head.bill);
    // The printed bill shows its VAT with the digit groups; the preview
    // hands over the figure itself ("165", "241.5"), no places added.
    const QString printedVat = in.print && o.bills.decimals != 0 ? FormatMoneyGrouped(s.BillVatAmt)
                                                                  : s.BillVatAmt.toString();
    // The preview shows the two charges as priced.
    const bool chargesInPoisa = in.print && o.bills.printedChargesInPoisa;
    r.formula("forRestaurentName", out.title)
        .formula("forGuestName", in.guestName)
        // The net and the discount as the plain figures ("1302", "1237.5").
        .formula("forTotal", s.BillNet.toString())
        .formula("forDiscount", s.BillDiscount.toString())
        .formula("forServiceCharge", s.SerPercent.toString())
        .formula("forVat", s.VatPercent.toString())
        .formula("forKotMain", out.kotList)
        .formula("forRoomService", QStringLiteral("0"))
        .formula("forTotalServiceCharge", chargesInPoisa ? FormatMoney(s.BillServiceAmt)
                                                          : formatBillAmount(o, s.BillServiceAmt))
        .formula("forGovtTax", chargesInPoisa ? FormatMoneyGrouped(s.BillVatAmt) : printedVat)
        .formula("forChallanNo", in.challan)
        .formula("forPromotion", in.advance.toString())
        .formula("forPayMode", payMode)
        .formula("forRoomNo", dinerRoom > 0 ? QString::number(dinerRoom) : QString())
        .formula("forCompany", in.company)
        .formula("forGrandTotal", formatBillAmount(o, s.BillGrandTotal));
    buffetFormulas(r, buffet);
    // The print passes its values without outer blanks at every desk (a
    // guest typed "  RAFIQ " prints as "RAFIQ", a challan of no drawn
    // number as "Challan #"); the preview only where the desk's does.
    if (in.print || o.bills.trimmedPreviewFormulas)
        for (report::Formula& f : r.formulas)
            f.value = f.value.trimmed();
    r.destination = in.print ? report::Destination::Printer : report::Destination::Preview;
    r.windowState = report::WindowState::Maximised;
    r.windowTitle = out.title;
    return out;
}

LinesMarked markBillPrinted(Database& db, const Outlet& o, qint64 bill)
{
    // Received meanwhile, the bill stays as it was received.
    return markHeldBill(db, o, bill, [&] {
        db.exec(QStringLiteral("UPDATE %1 SET fldPrint = 1 WHERE kotno = ?").arg(o.bills.headerTable), {bill});
        db.exec(QStringLiteral("UPDATE %1 SET billprint = 'Y' WHERE kotno = ?").arg(o.orders.linesTable), {bill});
    });
}

report::ReportRequest settledBillReport(Database& db, const Outlet& o, qint64 bill)
{
    report::ReportRequest r;
    selectBillLines(r, o, bill);
    const Columns settled = Columns(o.bills.settledTable, QStringLiteral("b"), {"paymode"})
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
    // The title and the buffet come from the header's order type alone: a
    // bill settled without a header prints neither.
    const QString orderType = found && !hd.isNull("time") ? hd.text("time") : QString();
    r.formula("forRestaurentName", settledBillTitle(o, orderType))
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
        .formula("forDuplicate", QStringLiteral("Auto Print"));
    // A desk whose settled copy names no pay mode leaves the template's own.
    if (o.bills.settledCopiesShowPayMode)
        r.formula("forPayMode", text("paymode"));
    buffetFormulas(r, buffetOnBill(db, o, bill, orderType));
    r.destination = report::Destination::Printer;
    r.windowTitle = QStringLiteral("Auto Print");
    return r;
}

}  // namespace hotel::outlets
