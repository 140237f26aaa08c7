#include "giftshop.h"
#include "giftshoprebill.h"

#include "giftshopschema.h"

#include "accounts/accountsettings.h"
#include "core/audit.h"
#include "core/businessdate.h"
#include "core/rows.h"
#include "core/typedprefix.h"
#include "pos/billguard.h"
#include "pos/billlines.h"
#include "pos/counterdesk.h"
#include "pos/orderform.h"
#include "pos/orderbook.h"
#include "pos/settlement.h"
#include "pos/roomposting.h"

#include <QRegularExpression>
#include <QTime>

#include <limits>

namespace hotel::giftshop {

namespace {

// Cash writes a money receipt; the three that bring no money write "0" as
// the charge-to; the company row names no particulars and no ledger type.
QVector<pos::PayModeRule> giftShopPayModes()
{
    pos::CounterPayModes c;
    c.cash = true;
    c.givenAwayChargeToZero = true;
    c.creditTexts = false;
    return pos::counterPayModes(c);
}

// The order window (frmGFOrder): its two pages, captions and steps.
pos::OrderForm describeGiftShopOrderForm()
{
    pos::OrderForm f;
    f.focusColour = {192, 192, 255};  // light blue
    f.entryFields = {{"Room No.", "txtTableNo"},         {"Staff Id", "txtPAX"},
                     {"Service", "txtWaiterNo"},         {"Item Code", "txtItemCode"},
                     {"Item Name", "txtOrderItemName"},  {"Quantity", "txtOredrQty"},
                     {"Rate", "txtOrderRate"},           {"Total Price", "txtOrderTotalPrice"},
                     {"Service Type", "txtOrderTime"},   {"Bill No.", "txtOrderBillNo"},
                     {"Order No.", "txtOrderKotNo"}};
    f.entryBelow = {{"", 0, 1, false, "Gift Shop"}, {"OptionHK", 2}, {"OptionMN", 3, 1, true}};
    f.entryButtons = {"cmdNewtable", "cmdSavetable", "cmdUpdate", "cmdItemEdit", "cmdItemcancel", "cmdCanceltable",
                      "cmdExit", "cmdRef2"};
    f.billFields = {{"Room No.", "txtPrTableNo"},      {"Guest Name ", "txtGuestName"}, {"Bill No.", "txtPrBillno"},
                    {"Order No.", "txtPrKotNo"},       {"Staff Id", "txtPrPAX"},        {"Discount %", "txtFoodDis"},
                    {"Total Price ", "txtTotalPrice"}, {"Net. Amount ", "txtnet"},      {"Amount ", "txtAmount"},
                    {"Pay Mode ", "cboPay"}};
    f.billBelow = {{"Label3", 0}, {"cbocharge", 1}, {"lblgName", 2, 4, true}, {"fraRestCancel", 0, 6, true},
                   {"DataGrid2", 0, 6, true}};
    f.billButtons = {"cmdOk", "cmdBillPrintDont", "cmdBillPrint", "cmdSave", "cmdClose", "cmdRef"};
    f.ratesUnset = QStringLiteral("The service charge and VAT rates are not set: the bills take 0 %...!!!");
    f.settlementFocus = {"cmdBillPrint"};
    f.okHoldsTheDay = true;
    f.unknownItem = QStringLiteral("Sorry item not foud: pick the item from the list...!!!");
    // The bill's percentages, the discount they give and the amount received.
    f.percentBoxes = {{"txtFoodDis", "Discount %"}, {"txtBeverageDis", "Beverage Discount %"}, {"txtDiscount", "Discount %"}};
    f.amountBoxes = {{"txtDisamount", "Dis. Amount"}, {"txtAmount", "Amount"}};
    f.lineRequired = {{"txtTableNo", "Insert the (Room No)...!!!", "txtTableNo"},
                      {"txtItemCode", "Insert the (Item Code)...!!!", "txtItemCode"},
                      {"txtPAX", "Insert the (Staff Id)...!!!", "txtPAX"}};
    f.lineRequired += pos::itemBoxesRequired();
    f.focusTinted = {"txtTableNo",   "txtWaiterNo",        "txtPAX",       "txtItemCode",
                     "txtOrderItemName", "txtOredrQty",    "txtOrderRate", "txtOrderTotalPrice",
                     "txtOrderTime", "txtOrderBillNo",     "txtOrderKotNo", "txtPrTableNo"};
    // The Staff Id keeps its light blue when left empty or refused.
    f.tintKeptUntilAccepted = {"txtPAX"};
    // Enter in the Item Code and in the Quantity goes where the window
    // says (frmGFOrder: by the Staff Id's lock, by the Quantity's text).
    f.enterMoves = {{"txtWaiterNo", "txtItemCode"},      {"txtPAX", "txtOrderItemName"},
                    {"txtOrderItemName", "txtOredrQty"}, {"txtOrderTime", "txtOrderRate"},
                    {"txtOrderRate", "txtOrderKotNo"}};
    // The pay-mode list is still disabled then: the amount's leave opens it.
    f.enterActsAsTab = {"txtAmount", "txtDisamount"};
    f.pendingCaptions = {QStringLiteral("Room"), QStringLiteral("Amount")};
    pos::roomLineCaptions(f);
    f.chargeToCaption = QStringLiteral("Charge To ");
    f.alreadyReceived = QStringLiteral("This bill is already received...!!!");
    f.billChanged = QStringLiteral("The bill has changed: process it again...!!!");
    // The edit of a processed line goes through; the cashier learns at once,
    // not at Bill Receive, that the bill must be processed again.
    f.printedLineEdited = QStringLiteral("The bill has changed since it was printed: process it again...!!!");
    f.okFailed = QStringLiteral("The discount could not be stored");
    f.ordersCancel = false;  // a whole bill is never cancelled here
    f.gridColumns = gridColumns();
    f.linesTableInCapitals = true;
    f.recallInCapitals = true;
    // Only a picked line of the order's bill goes: never the placeholder,
    // never a line the count of the bill did not cover (the book says which).
    f.cancelNeedsPick = false;
    f.cancelWithinBill = true;
    // The room list is the rooms in house but room 2000 and the rooms of
    // type "PREMIUM ROOM-E": a room with no type is one of them.
    f.untypedRoomCharged = true;
    return f;
}

pos::Desk describeGiftShop()
{
    pos::Desk d = pos::counterDesk(QStringLiteral("giftshop"), QStringLiteral("Gift Shop"), QStringLiteral("GF"));
    d.orders.window = QStringLiteral("frmGFOrder");
    // Its not-found question names no default: its first button, Yes.
    d.orders.itemNotFound = pos::EnterAnswers::Yes;
    d.orders.caption = QStringLiteral("Gift Shop Order");
    d.orders.staffNo = kStaffNo;
    d.orders.linesWaiter = giftShopWord();
    d.orders.auditItemEdit = QStringLiteral("Gift Shop Item Edit");
    d.bills.discountTable = QStringLiteral("AllDiscountGF");
    d.bills.titleOther = QStringLiteral("Gift Shop Bill");
    d.bills.printTemplate = QStringLiteral("rptGiftShop_Pesk.rpt");
    d.bills.pricedTypes = {giftShopWord(), secondBlockWord().toUpper()};
    d.bills.chargesHalf = Rounding::HalfEven;  // the bill rounds its service charge and VAT
    d.postings.ledgerOutlet = giftShopWord();
    d.postings.paidOut = 0;  // the folio line names no outlet number
    d.postings.folioShift = false;  // ... and no shift
    d.postings.folioOrderNo = true;
    d.postings.folioCode = QStringLiteral("JSS03");
    d.postings.postedTitle = giftShopWord();
    d.postings.receiptPrefix = QStringLiteral("S");
    d.postings.receiptBankIsChargeTo = true;
    d.postings.cityName = QStringLiteral("Gift Shop");
    d.postings.payModes = giftShopPayModes();
    d.postings.auditReceive = QStringLiteral("Gift Shop Bill Receive");
    d.postings.receiveWords = {
        QStringLiteral("Bill No.: {bill}, Price: {price}, Amount: {net}, Payable: {amount}, Discount %: {discount}"),
        QStringLiteral("Pay Mode: {mode}, Charge To: {chargeTo}")};
    d.postings.companyExclusions = QStringLiteral("GiftShopNonCompanyAccounts");
    d.rebill = giftShopRebillPart();
    pos::OrderBook book;
    book.quantityBound = Money::fromTaka(100000);
    book.sameItemOneLine = true;
    book.entryTimeFormat = QStringLiteral("hh:mm:ss.zzz");
    book.unchangedEditWritesNothing = true;
    book.printedEditSaysSo = true;
    d.book = book;
    d.orderForm = describeGiftShopOrderForm();
    return d;
}

const QRegularExpression& digitsOnly()
{
    static const QRegularExpression re(QStringLiteral("^[0-9]+$"));
    return re;
}

const QRegularExpression& walkInLabel()
{
    static const QRegularExpression re(QStringLiteral("^[A-Z][0-9]{1,9}$"));
    return re;
}

Item itemOf(const RecordSet& rs)
{
    Item i;
    if (rs.isEmpty())
        return i;
    i.found = true;
    i.code = rs.text("repid").trimmed();
    i.name = rs.text("repname");
    i.price = rs.money("price");
    i.foodType = rs.text("foodtype");
    i.kitchen = rs.text("kitchen");
    return i;
}

// The printable lines of the gift shop: the outlet's two blocks, the gift
// items and the "Pesk" block no item has, in the desk's own texts; both
// blocks take the food percentage, each discount to the poisa.
pos::BillLineTexts giftShopLines()
{
    pos::BillLineTexts t;
    t.firstType = giftShopWord();
    t.secondType = secondBlockWord().toUpper();
    t.firstSummary = QStringLiteral("Summary of housekeeping total ................");
    t.firstDiscount = QStringLiteral("housekeeping discount       ............. % {pct}");
    t.firstNet = QStringLiteral("Sub total of housekeeping ........................");
    t.secondSummary = QStringLiteral("Summary of Beverage .................");
    t.secondDiscount = QStringLiteral("Beverage Discount  ................... % {pct}");
    t.secondNet = QStringLiteral("Total of Beverage .........................");
    t.discountsToPoisa = true;
    return t;
}

// The printable lines rebuilt (kept as `since` left them when nothing they
// stand on changed) and the discount inputs stored, inside the caller's
// transaction; the blocks' totals into `p`.
void buildBill(Database& db, const BillHead& h, Money foodPct, Money beveragePct, Pricing& p, const Pricing& since,
               const ClerkContext& clerk)
{
    pos::BillHead head = h;
    head.kotNo = QString::number(h.kotNo.trimmed().toLongLong());  // KotMain is a number here
    pos::BillDiscounts both;
    both.food = foodPct;
    both.beverage = foodPct;
    QStringList orderNos;
    p.state = pos::rebuildBillLines(db, giftShopDesk(), giftShopLines(), head, both, clerk, p.built,
                                        &since.built, orderNos, &p.lines);
    // Lines kept are lines this workstation wrote with these very inputs.
    if (!p.built.kept || since.beveragePct != beveragePct)
        db.exec(QStringLiteral("INSERT INTO AllDiscountGF (kotno, Food, Beverage, Tips) VALUES (?, ?, ?, 0) "
                               "ON CONFLICT (kotno) DO UPDATE SET Food = excluded.Food, Beverage = excluded.Beverage"),
                {h.bill, foodPct.toSql(), beveragePct.toSql()});
    p.foodPct = foodPct;
    p.beveragePct = beveragePct;
    p.orderNoList = orderNos.join(QStringLiteral(", "));
}

}  // namespace

const pos::OrderForm& giftShopOrderForm() { return pos::required(giftShopDesk().orderForm); }

const pos::Desk& giftShopDesk()
{
    static const pos::Desk d = describeGiftShop();
    return d;
}

void registerGiftShop()
{
    registerGiftShopSchema();
    pos::registerDesk(giftShopDesk());
    // The day close asks salesGF itself (" Gift Shop Bill is pending...").
}

// ---- the table box

bool isTableText(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    if (digitsOnly().match(t).hasMatch())
        return t.size() <= 9;
    return walkInLabel().match(t).hasMatch();
}

QString badLabelMessage()
{
    return QStringLiteral("A walk-in label is one letter followed by digits (W1, C25)...!!!");
}

TableText checkTableText(Database& db, const QString& typed)
{
    TableText r;
    const QString t = typed.trimmed().toUpper();
    if (t.isEmpty() || t == QLatin1String("0"))
        return r;
    if (digitsOnly().match(t).hasMatch()) {
        if (t.size() < 3) {
            r.kind = TableText::Short;
            return r;
        }
        bool ok = false;
        const qint64 n = t.toLongLong(&ok);
        r.room = ok && n <= std::numeric_limits<int>::max() ? int(n) : 0;
        r.text = QString::number(n);
        r.kind = r.room > 0 && pos::roomStay(db, r.room).inHouse ? TableText::Room
                     : TableText::NotOccupied;
        return r;
    }
    r.text = t;
    if (t.startsWith(QLatin1Char('R'))) {
        r.kind = TableText::RoomPrefix;
        return r;
    }
    r.kind = isTableText(t) ? TableText::WalkIn : TableText::BadLabel;
    return r;
}

QString gridColumns()
{
    return QStringLiteral("tableno, kotno, KotMain, itemcode, itemname, quentity, unitprice, totalprice, "
                          "waiterno, person, closer, date, time, itemcode AS itemcode2, LineId");
}

qint64 nextBillProposal(Database& db)
{
    return db.scalar(QStringLiteral("SELECT COALESCE(MAX(kotno), 0) + 1 FROM salesGF")).toLongLong();
}

std::vector<OpenBill> openBills(Database& db)
{
    const RecordSet rs = db.query(
        QStringLiteral("SELECT tableno, COALESCE(SUM(totalprice), 0) AS amount FROM salesGF "
                       "WHERE paid = 'N' AND cancel = 'N' GROUP BY kotno, tableno, roomno, date, time, waiterno "
                       "ORDER BY tableno, kotno"));
    std::vector<OpenBill> out;
    for (int i = 0; i < rs.rowCount(); ++i)
        out.push_back({variantText(rs.at(i, "tableno")), rs.moneyAt(i, "amount")});
    return out;
}

bool staffExists(Database& db, const QString& typed)
{
    bool ok = false;
    const int id = typed.trimmed().toInt(&ok);
    return ok && db.exists(QStringLiteral("SELECT 1 FROM tblWaiter WHERE waiterno = ?"), {id});
}

// ---- the catalogue lists

QStringList giftItems(Database& db, const QString& nameStart, const QString& separator)
{
    const RecordSet rs =
        nameStart.isEmpty()
            ? db.query(QStringLiteral("SELECT repname, repid FROM Menu WHERE foodtype = ? ORDER BY repname"),
                       {giftShopWord()})
            : db.query(QStringLiteral("SELECT repname, repid FROM Menu WHERE foodtype = ? AND ")
                           + typedPrefixSql(QStringLiteral("repname")) + QStringLiteral(" ORDER BY repname"),
                       Params{giftShopWord()} + typedPrefixParams(nameStart));
    QStringList l;
    for (int i = 0; i < rs.rowCount(); ++i)
        l << variantText(rs.at(i, "repname")) + separator + variantText(rs.at(i, "repid")).trimmed();
    return l;
}

QStringList itemsByCode(Database& db, const QString& codeStart)
{
    // The code as typed, blanks included, as many characters as were typed:
    // a code with a blank before or after it begins no item's code, where a
    // trimmed one took " " for no text at all and listed the whole catalogue.
    const RecordSet rs = db.query(QStringLiteral("SELECT repname, repid FROM Menu WHERE ")
                                      + typedPrefixSql(QStringLiteral("repid")) + QStringLiteral(" ORDER BY repname"),
                                  typedPrefixParams(codeStart));
    QStringList l;
    for (int i = 0; i < rs.rowCount(); ++i)
        l << variantText(rs.at(i, "repname")) + QLatin1Char(' ') + variantText(rs.at(i, "repid")).trimmed();
    return l;
}

Item itemByCode(Database& db, const QString& code)
{
    return itemOf(db.query(QStringLiteral("SELECT repid, repname, price, foodtype, kitchen FROM Menu "
                                          "WHERE UPPER(repid) = ? ORDER BY repid LIMIT 1"),
                           {code.trimmed().toUpper()}));
}

Item giftItemByName(Database& db, const QString& name)
{
    return itemOf(db.query(QStringLiteral("SELECT repid, repname, price, foodtype, kitchen FROM Menu "
                                          "WHERE foodtype = ? AND repname = ? ORDER BY repid LIMIT 1"),
                           {giftShopWord(), name.trimmed()}));
}

// ---- order lines

Money maxQuantity() { return required(giftShopDesk().book).quantityBound; }

Money lineTotal(Money quantity, Money rate) { return pos::lineTotalToEven(quantity, rate); }

NumberRange orderNoRange() { return NumberRange::from(Money::fromTaka(1), Money::fromTaka(2'147'483'647), 0); }

std::function<void()>& afterLineHeldHook()
{
    static std::function<void()> hook;
    return hook;
}

LineResult addLine(Database& db, const OrderLine& in, const ClerkContext& clerk)
{
    LineResult r;
    const pos::Desk& d = giftShopDesk();
    if (!pos::quantityInBound(d, in.quantity)) {
        r.kind = LineResult::BadQuantity;
        return r;
    }
    pos::LineToSave line;
    line.table = in.table.trimmed().toUpper();
    if (!isTableText(line.table)) {
        r.kind = LineResult::BadTable;
        return r;
    }
    bool ok = false;
    const qint64 orderNo = in.orderNo.trimmed().toLongLong(&ok);
    if (!ok) {
        r.kind = LineResult::OrderNoNotNumber;
        return r;
    }
    if (orderNo < orderNoRange().min.millionths() / Money::kUnitsPerTaka
        || orderNo > orderNoRange().max.millionths() / Money::kUnitsPerTaka) {
        r.kind = LineResult::BadOrderNo;
        return r;
    }
    line.bill = in.bill;
    line.itemCode = in.itemCode.trimmed().toUpper();
    pos::LineSaveSteps steps;
    steps.priced = [&](pos::LineToSave& l) {
        const Item item = itemByCode(db, l.itemCode);
        if (!item.found)
            return false;
        r.rate = item.price;
        l.values.set("itemname", item.name)
            .set("quentity", in.quantity)
            .set("unitprice", item.price)
            .set("totalprice", lineTotal(in.quantity, item.price))
            .set("waiterno", in.waiter.isEmpty() ? giftShopWord() : in.waiter)
            .set("time", in.serviceType)
            .set("printuser", "Nil")
            .set("KotMain", orderNo)
            .set("person", in.staffId)
            .set("foodtype", item.foodType)
            .set("kitchen", item.kitchen)
            .set("discount", Money())
            .set("disAmt", Money());
        return true;
    };
    steps.afterHeld = afterLineHeldHook();
    steps.afterDrawn = afterLineHeldHook();
    const Money rate = r.rate;
    const pos::LineSaved s = pos::saveLine(db, d, line, clerk, steps);
    r.bill = s.bill;
    r.lineId = s.lineId;
    switch (s.kind) {
    case pos::LineSaved::Added:
        r.kind = LineResult::Added;
        break;
    case pos::LineSaved::OnBill:
        r.kind = LineResult::AlreadyOnBill;
        r.quantity = s.quantity;
        r.rate = s.rate;
        break;
    case pos::LineSaved::BillClosed:
        r.kind = LineResult::BillClosed;
        break;
    case pos::LineSaved::Refused:
        r = LineResult{};
        r.kind = LineResult::UnknownItem;
        r.rate = rate;
        break;
    }
    return r;
}

// ---- the bill page

QString roomGuests(Database& db, int room, const QString& separator)
{
    pos::GuestListing how;
    how.leaveOut = pos::GuestListing::Leave::Blank;
    return pos::roomGuests(db, room, how).names.join(separator);
}

RecalledBill recallBill(Database& db, const QString& typed)
{
    RecalledBill r;
    const QString table = typed.trimmed().toUpper();
    int room = 0;
    if (digitsOnly().match(table).hasMatch())
        room = table.size() <= 9 ? table.toInt() : 0;
    if (room > 0) {
        r.guests = roomGuests(db, room, QStringLiteral(", "));
        r.guestsFound = !r.guests.isEmpty();
    }
    // The bill's first unpaid line, with the bill's discount row (one per bill).
    const RecordSet rs = pos::firstOpenLine(db, giftShopDesk(), QStringLiteral("tableno"), table);
    if (rs.isEmpty())
        return r;
    r.found = true;
    r.head.bill = qRound64(rs.number("kotno"));
    r.head.kotNo = rs.text("KotMain").trimmed();
    r.head.pax = qRound(rs.number("person"));
    r.head.waiter = rs.text("waiterno");
    r.head.date = rs.date("date");
    r.head.room = qRound(rs.number("roomno"));
    r.head.orderType = rs.text("time");
    r.head.table = table;
    if (!rs.isNull("disc_bill")) {
        r.food = rs.money("Food");
        r.beverage = rs.money("Beverage");
    }
    // A room in house bills at its stay's rates; anything else at srt2's.
    const pos::RoomStay stay = room > 0 ? pos::roomStay(db, room) : pos::RoomStay{};
    if (stay.inHouse) {
        r.servicePct = stay.service;
        r.vatPct = stay.vat;
    } else {
        const pos::Rates rates = pos::deskRates(db, giftShopDesk());
        r.servicePct = rates.service;
        r.vatPct = rates.vat;
        r.ratesFound = rates.found;
    }
    return r;
}

namespace {
// Ok's work, and what a caller does after it in the same transaction: the
// printable lines Ok wrote are kept when nothing changed since.
// `then` refusing (false) rolls everything back and leaves `p` as it was.
OkResult priceBill(Database& db, const BillHead& h, Money foodPct, Money beveragePct, Pricing& p,
                   const ClerkContext& clerk, const std::function<bool(const pos::HeldBill&)>& then = {})
{
    if (h.bill <= 0)
        return OkResult::NoBill;
    if (!pos::isValidPercent(foodPct) || !pos::isValidPercent(beveragePct))
        return OkResult::BadPercent;
    const Pricing since = p;
    OkResult r = OkResult::Done;
    db.retrying([&] {
        r = OkResult::Done;
        p = since;
        Transaction t(db);
        // The audit row's day, then the bill held by the guard (in one
        // statement) before Ok writes its printable lines.
        const pos::HeldBill held = pos::guardBillOnDay(db, giftShopDesk(), h.bill, clerk.businessDate);
        if (!held) {
            r = OkResult::NoBill;
            return;
        }
        buildBill(db, h, foodPct, beveragePct, p, since, clerk);
        if (then && !then(held)) {
            r = OkResult::BelowReceived;
            return;
        }
        t.commit();
    });
    if (r != OkResult::Done)
        p = since;
    return r;
}
}  // namespace

OkResult okBill(Database& db, const BillHead& h, Money foodPct, Money beveragePct, Pricing& p,
                const ClerkContext& clerk)
{
    return priceBill(db, h, foodPct, beveragePct, p, clerk);
}

OkResult processBill(Database& db, const ProcessInput& in, Money foodPct, Money beveragePct, Pricing& p,
                     const ClerkContext& clerk)
{
    const BillHead& h = in.head;
    return priceBill(db, h, foodPct, beveragePct, p, clerk, [&](const pos::HeldBill& guarded) {
        pos::BillState& s = p.state;
        s.SerPercent = in.servicePct;
        s.VatPercent = in.vatPct;
        // The rate guards a gross of 0.
        s.serVat(giftShopDesk(), foodPct + beveragePct);
        p.total = s.BillGrandTotal.roundHalfUpToTaka();
        // A bill received in part is never priced below what it received;
        // priced at exactly what it received, it is received in full.
        const pos::HeldBill held = pos::repriceHeld(guarded, p.total);
        if (!held)
            return false;
        if (held.landsOnReceived())
            pos::closeReceivedBill(db, giftShopDesk(), h.bill);
        const Money damount = (foodPct + beveragePct).isZero() ? Money() : s.BillDiscount;
        db.exec(QStringLiteral(
                    "INSERT INTO tblDiscountGF (date, tableno, kotno, drate, damount, totalcost, gtotal, service, tax, "
                    "stotal, ttotal, serp, taxp, waiterno, time, roomno, userid, KotMain, fldExtra1, fldExtra2) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0) "
                    "ON CONFLICT (kotno) DO UPDATE SET tableno = excluded.tableno, drate = excluded.drate, "
                    "damount = excluded.damount, totalcost = excluded.totalcost, gtotal = excluded.gtotal, "
                    "service = excluded.service, tax = excluded.tax, stotal = excluded.stotal, "
                    "ttotal = excluded.ttotal, serp = excluded.serp, taxp = excluded.taxp, "
                    "waiterno = excluded.waiterno, time = excluded.time, roomno = excluded.roomno, "
                    "userid = excluded.userid"),
                {h.date, h.table, h.bill, s.DiscountRate.toSql(), damount.toSql(), s.BillNet.toSql(),
                 s.BillGross.toSql(), s.BillServiceAmt.toSql(), s.BillVatAmt.toSql(), s.BillSubTotal.toSql(),
                 p.total.toSql(), in.servicePct.toString(), in.vatPct.toString(), h.waiter, h.orderType, h.room,
                 clerk.userId, p.orderNoList});
        // The lines printed, each with its share of the food discount as
        // FormatMoney shows it, worked from the exact line total (the
        // database's own arithmetic on SQLite is binary) of the lines the
        // rebuild read under the guard: one statement, however many lines
        // the bill has.
        QString amounts;
        Params params{clerk.userId, foodPct.toSql()};
        for (const pos::OrderLinesRead::Line& x : p.lines.lines) {
            amounts += QStringLiteral(" WHEN ? THEN ?");
            params << x.id << percent(x.total, foodPct, 2, kPatternRule).toSql();
        }
        params << h.bill;
        db.exec(QStringLiteral("UPDATE salesGF SET printuser = ?, billprint = 'Y', discount = ?, disAmt = %1 WHERE kotno = ?")
                    .arg(amounts.isEmpty() ? QStringLiteral("disAmt") : QStringLiteral("CASE LineId%1 ELSE disAmt END").arg(amounts)),
                params);
        writeAudit(db, clerk, QStringLiteral("Gift Shop Bill Process"),
                   QStringLiteral("Room: ") + h.table + QStringLiteral(", Order No.: ") + h.kotNo +
                       QStringLiteral(", Waiter ID: ") + QString::number(h.pax) + QStringLiteral(", Dis.: ") +
                       in.discountText + QStringLiteral(" % , ") + in.note,
                   QStringLiteral("Type : ") + h.orderType + QStringLiteral(", Bill No.: ") +
                       QString::number(h.bill) + QStringLiteral(", Net Amount: ") + s.BillNet.toString() +
                       QStringLiteral(" Tk."));
        return true;
    });
}

// ---- the settlement

SettlementResult settleBill(Database& db, const Settlement& in, const ClerkContext& clerk)
{
    pos::Settlement s;
    s.bill = in.bill;
    s.payMode = in.payMode;
    s.chargeTo = in.chargeTo;
    s.table = in.table;
    s.room = in.roomNo;
    s.date = in.date;
    s.waiter = in.waiter;
    s.kotNo = in.kotNo;
    s.orderType = in.serviceType;
    s.amount = in.amount;
    s.discountPct = in.discountPct;
    s.discountAmount = in.discountAmount;
    s.foodPct = in.foodPct;
    s.remark = in.reason;
    s.guestName = in.guestName;
    // The receipt's company is what the charge-to box holds.
    s.company = in.chargeTo.trimmed();
    s.priceText = in.priceText;
    s.netText = in.netText;
    s.amountText = in.amountText;
    s.kotList = in.pricing.orderNoList;
    s.state = in.pricing.state;
    s.folioTitle = in.waiter.isEmpty() ? giftShopWord() : in.waiter;
    return pos::settleBill(db, giftShopDesk(), s, clerk);
}

}  // namespace hotel::giftshop
