#include "rebill.h"

#include "core/businessdate.h"

#include "paymodes.h"
#include "roomposting.h"
#include "settlement.h"
#include "settlementsteps.h"

#include "accounts/cityposting.h"
#include "core/audit.h"
#include "core/helpers.h"
#include "core/rows.h"
#include "core/schema.h"
#include "folio/foliolines.h"

#include <optional>

namespace hotel::pos {

namespace {
bool declares(const QString& table, const QString& column)
{
    for (const schema::Column& c : schema::declaredColumns(table))
        if (c.name.compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// How a rebill goes, fixed from the input before any statement.
struct RebillRoute {
    QString mode;                       // the pay mode
    QString chargeTo;                   // trimmed
    const PayModeRule* rule = nullptr;  // the mode's settlement rule, where the desk has one
    bool plain = false;                 // a mode that posts nothing (the desk's plainModes)
    bool toRoom = false;                // the bill goes to the folio of `room`
    int room = 0;
    bool card = false;                  // card rows on the charge-to's card account
};

// The codes of a rebill: the new settled row's scode, the folio code of the
// line the settlement (or an earlier rebill) wrote, and the code the new
// line takes.
struct RebillCodes {
    QString service, settledFolio, folio;
};

// The header's amounts, which a room rebill's folio line carries.
struct HeaderAmounts {
    Money cost, service, tax, discount;
    QString kotMain;
    std::optional<Money> total;  // the total the bill was priced at (ttotal); none: not stored
};

// What the steps of one rebill share: the input, its route, the settled
// bill as held, what the new postings need, and the result the steps fill.
// A step that refuses says why in `r` and returns false; the script then
// stops and the transaction rolls back.
struct Rebilling {
    Database& db;
    const Desk& d;
    const RebillPart& part;
    const Rebill& in;
    const ClerkContext& clerk;
    const RebillRoute& route;
    RebillResult& r;
    // ---- the settled bill as held
    RebillCodes codes;
    QString oldKotMain, kotMain;  // the old row's KOT list, and the one the new row takes
    QDate settledDay;             // the settled row's own date, as stored
    QString table;                // the settled row's own table and room, as stored: the rebill writes
    int room = 0;                 //   them again, never what a box holds
    // ---- what the new postings need, read before anything is removed
    QString acNo;                 // the account of a rebill to an account or a card
    Money rate;                   //   and its commission
    RoomStay stay;                // a room rebill's stay in house
    HeaderAmounts header;         //   and the bill's header
    // ---- the bill's folio line as the settlement (or a rebill) wrote it
    QString folioWhere;
    std::optional<folio::HeldLines> folioLines;  // the bill's folio line, held open
    Params folioKeys;

    bool refuse(RebillResult::Kind k)
    {
        r.kind = k;
        return false;
    }
};

// What the input alone refuses, before any statement: a desk without a
// rebill (NoBill), an amount below 0, of 0 where the desk takes none, or not
// in whole poisa, a pay mode not of the desk's rebill list (it would post to
// whatever account the box last showed), a mode that needs a room without
// one. What it lets through leaves its route in `route`.
std::optional<RebillResult::Kind> refuseEarly(const Desk& d, const Rebill& in, RebillRoute& route)
{
    if (!d.rebill)
        return RebillResult::NoBill;
    const RebillPart& part = required(d.rebill);
    if (const auto refused = rebillAmountRefusal(in.amount, part.zeroAmount))
        return *refused;
    route.mode = in.payMode;
    if (!part.payModes.contains(route.mode))
        return RebillResult::NoPayMode;
    route.chargeTo = in.chargeTo.trimmed();
    route.plain = part.plainModes.contains(route.mode);
    route.toRoom = !route.plain && isRoomNumber(in.chargeTo, &route.room);
    if (part.roomModes.contains(route.mode) && !route.toRoom)
        return RebillResult::NoRoom;
    route.rule = payModeRule(d, route.mode);
    // A mode that charges a room, with its charge-to left empty (the room
    // refused and the box emptied): the cashier is told to choose the room,
    // not that an account of no name does not exist.
    if (!route.plain && route.chargeTo.isEmpty() && route.rule && route.rule->chargeTo == ChargeTo::Room)
        return RebillResult::NoRoom;
    route.card = !route.plain && !route.toRoom && route.rule && route.rule->ledger == Ledger::Card;
    return std::nullopt;
}

RebillCodes rebillCodes(const Desk& d, const RebillPart& part, const PayModeRule* rule, const QString& waiter,
                        const QString& settledCode)
{
    RebillCodes c;
    c.service = settledCode;
    // A desk whose folio lines carry the bill's own code finds and posts them by it.
    c.settledFolio = d.postings.folioCodeFromBill && !settledCode.isEmpty() ? settledCode : d.postings.folioCode;
    // A desk whose rebill posts a code of its own removes the settlement's
    // line and an earlier rebill's alike.
    c.folio = part.folioCode.isEmpty() ? c.settledFolio : part.folioCode;
    // A desk whose postings are coded by the bill's service.
    if (!part.folioCodeByWaiter.isEmpty()) {
        c.folio.clear();
        for (const auto& [w, code] : part.folioCodeByWaiter)
            if (w == waiter)
                c.folio = code;
    }
    if (!part.folioCode.isEmpty())
        c.service = part.folioCode;
    else if (part.codeOfNewMode && rule && !rule->settledCode.isEmpty())
        c.service = rule->settledCode;
    return c;
}

// The holds: the room of a room rebill, then the settled bill (NoBill when
// it has none: a second rebill of it waits here and then replaces what this
// one wrote); then what its settled rows hold, read under the hold: their
// code and KOT list (rebillCodes) and what they received, above which the
// rebill is refused (AboveBill, with the bill's amount: never more than the
// bill, as the window showed it).
bool holdSettledBill(Rebilling& x)
{
    const QString& settled = x.d.bills.settledTable;
    if (x.route.toRoom)
        x.db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE room_no = ?"), {x.route.room});
    if (x.db.exec(QStringLiteral("UPDATE %1 SET paid = paid WHERE kotno = ?").arg(settled), {x.in.bill}) == 0)
        return x.refuse(RebillResult::NoBill);
    const RecordSet old = x.db.query(QStringLiteral("SELECT scode, KotMain, date, tableno, Roomno, "
                                                    "(SELECT COALESCE(SUM(amount), 0) FROM %1 WHERE kotno = ?) AS received "
                                                    "FROM %1 WHERE kotno = ? ORDER BY kotmain LIMIT 1")
                                         .arg(settled),
                                     {x.in.bill, x.in.bill});
    x.codes = rebillCodes(x.d, x.part, x.route.rule, x.in.waiter, old.text("scode"));
    if (x.in.buffet && !x.in.buffetCode.isEmpty())
        x.codes.folio = x.in.buffetCode;
    x.oldKotMain = old.text("KotMain");
    x.settledDay = old.date("date");
    x.table = old.text("tableno");
    x.room = int(old.integer("Roomno"));
    x.kotMain = x.part.kotMainIsBill ? QString::number(x.in.bill) : x.oldKotMain;
    const Money whole = rebillNet(old.money("received"));
    if (x.in.amount > whole) {
        x.r.bill = whole;
        return x.refuse(RebillResult::AboveBill);
    }
    return true;
}

// What the new postings need, read before anything is removed, so that a
// refusal leaves the bill settled as it was: the account of a rebill to an
// account or a card (UnknownAccount); a room's stay in house
// (RoomNotInHouse) and the bill's header, whose amounts the folio line
// carries (NoHeader).
bool readWhatIsPosted(Rebilling& x)
{
    if (!x.route.plain && !x.route.toRoom) {
        const RecordSet a = x.db.query(
            QStringLiteral("SELECT CA_NO, CA_ADJUST FROM ca_list WHERE CA_NAME = ? ORDER BY CA_NO LIMIT 1"),
            {x.route.chargeTo});
        if (a.isEmpty())
            return x.refuse(RebillResult::UnknownAccount);
        x.acNo = a.text("CA_NO");
        x.rate = a.isNull("CA_ADJUST") ? Money() : a.money("CA_ADJUST");
    }
    if (x.route.toRoom) {
        x.stay = roomStay(x.db, x.route.room);
        if (!x.stay.inHouse)
            return x.refuse(RebillResult::RoomNotInHouse);
        if (!x.stay.routed)
            return x.refuse(RebillResult::NoRouting);
        const RecordSet hd = x.db.query(
            QStringLiteral("SELECT totalcost, service, tax, damount, KotMain, ttotal FROM %1 WHERE kotno = ? LIMIT 1")
                .arg(x.d.bills.headerTable),
            {x.in.bill});
        if (hd.isEmpty())
            return x.refuse(RebillResult::NoHeader);
        x.header = {hd.money("totalcost"), hd.money("service"), hd.money("tax"), hd.money("damount"),
                    hd.text("KotMain"),
                    hd.isNull("ttotal") ? std::nullopt : std::optional<Money>(hd.money("ttotal"))};
    }
    return true;
}

// The bill's folio line, found as the settlement (or a rebill) wrote it; a
// line of a closed folio is the guest's settled account, and the bill stays
// as it was rather than lose its charge there (FolioClosed).
bool findFolioLine(Rebilling& x)
{
    const QString folioRef =
        x.d.postings.folioOrderNo && !x.oldKotMain.isEmpty() ? x.oldKotMain : QString::number(x.in.bill);
    // A desk whose rebill line names no outlet finds that line too (paid_out
    // 0, or left to its default as a posting that names none leaves it).
    // A line carrying the desk's own mark (regno) is found by it, the bill
    // number and the date alone: the front office's "Rest. Edit" re-codes a
    // line's scode and trbillno, and a search by them would miss it and
    // charge the bill again beside it. Lines posted before the mark are found
    // by their codes (a buffet's line and any other line of the bill replace
    // each other); a transfer line (its own mark) is neither.
    const QString buffetCode = x.in.buffetCode.isEmpty() ? x.codes.folio : x.in.buffetCode;
    x.folioWhere = x.part.folioLineNamesDesk
                       ? QStringLiteral("((regno = ? AND sel = ? AND date = ?) OR (COALESCE(regno, '') = '' AND COALESCE(paid_out, 0) = ? AND "
                                        "scode IN (?, ?, ?) AND sel = ? AND trbillno = ? AND date = ?))")
                       : QStringLiteral("((regno = ? AND sel = ? AND date = ?) OR (COALESCE(regno, '') = '' AND COALESCE(paid_out, 0) IN (?, 0) AND "
                                        "scode IN (?, ?, ?) AND sel = ? AND trbillno = ? AND date = ?))");
    x.folioKeys = {x.d.id.key,           x.in.bill,  x.in.billDate, x.d.postings.paidOut, x.codes.folio,
                   x.codes.settledFolio, buffetCode, x.in.bill,     folioRef,             x.in.billDate};
    x.folioLines = folio::holdOpenLinesWhere(x.db, x.folioWhere, x.folioKeys);
    if (!x.folioLines->allOpen())
        return x.refuse(RebillResult::FolioClosed);
    return true;
}

// What the earlier settlement (or rebill) left, and only that: its settled
// rows, its city rows (by the desk's ledger name, the kind of source, the
// bill number and the bill's date) and its folio line.
void removeEarlier(Rebilling& x)
{
    x.db.exec(QStringLiteral("DELETE FROM %1 WHERE kotno = ?").arg(x.d.bills.settledTable), {x.in.bill});
    for (const QString& kind : {accounts::source::bill(), accounts::source::rebill()})
        accounts::removeSource(x.db, x.d.postings.ledgerOutlet, kind, QString::number(x.in.bill), x.in.billDate);
    folio::removeLines(x.db, *x.folioLines);
}

// The new settled row and city rows as they are built.
struct RebilledRows {
    Row bill;
    bool parts = false;  // the settled row has the pay-mode columns
    QString reason;      // its CancelReason and fldString, where it has them
    accounts::CityEntry base;
    std::vector<accounts::CityEntry> city;

    void part(const char* column, Money v)
    {
        if (parts)
            bill.set(column, v);
    }
};

// The settled row for the amount, pay mode and charge-to now given, and the
// fields its city rows share.
RebilledRows rebilledRows(const Rebilling& x)
{
    const Rebill& in = x.in;
    RebilledRows w;
    w.bill.set("tableno", x.table)
        .set("Roomno", x.room)
        .set("chargeto", QStringLiteral("0"))
        .set("date", in.billDate)
        .set("kotno", in.bill)
        .set("waiterno", in.waiter)
        .set("totalprice", in.totalPrice)
        .set("amount", in.amount)
        .set("paymode", x.route.mode)
        .set("discount", in.discountPct)
        .set("paid", "1")
        .set("disamount", in.discountAmount)
        .set("time", in.orderType)
        .set("scode", x.codes.service)
        .set("userid", x.clerk.userId)
        .set("kotmain", x.kotMain);
    w.parts = x.d.bills.partColumns;
    if (w.parts)
        w.bill.set("fldCash", Money())
            .set("fldCredit", Money())
            .set("fldCard", Money())
            .set("fldVoid", Money())
            .set("fldComp", Money());
    w.base.ref = x.kotMain;
    w.base.billNo = QString::number(in.bill);
    w.base.date = in.billDate;
    w.base.type = QStringLiteral("FOOD");
    w.base.by = QStringLiteral("CHARGE");
    w.base.dr = in.amount;
    w.base.sourceKind = accounts::source::rebill();
    w.base.outlet = x.d.postings.ledgerOutlet;
    return w;
}

// A card rebill's city rows: where the card is routed, the scheme's and
// the bank's rows and the commission (or, where the desk routes the pair
// only, the two debits named by the card and no own row); then the card
// account's own charge.
void cardRows(const Rebilling& x, RebilledRows& w)
{
    const Rebill& in = x.in;
    const RebillPart& part = x.part;
    const QString& chargeTo = x.route.chargeTo;
    w.reason = part.accountReasonIsChargeTo ? in.chargeTo : QStringLiteral("Charge to: ") + in.chargeTo;
    w.bill.set("chargeto", in.chargeTo);
    w.part("fldCard", in.amount);
    w.base.ledgerType = QStringLiteral("Credit Card");
    w.base.perticular = in.orderType;
    // A desk whose rows all name the card as the box holds it keeps its
    // blanks in every row, not only in the scheme row.
    w.base.card = part.cardAsChosen ? in.chargeTo : chargeTo;
    std::vector<accounts::CityEntry>& city = w.city;
    const auto route = accounts::cardRouting(x.db, x.acNo, part.routingCaller);
    if (route && part.routedCardPairOnly) {
        // The scheme's and the bank's debit, named by the card (or by the
        // bank where the account says so); no commission.
        for (accounts::CityEntry& e : accounts::cardSettlementRows(w.base, *route, in.amount, Money(), chargeTo)) {
            if (e.crType.toString() == QLatin1String("ADJUSTMENT"))
                continue;
            e.s1Id = QVariant();
            e.crType = QVariant();
            e.ref = w.base.billNo;
            e.card = in.chargeTo;
            // The card as the box holds it, as its Card column names it.
            e.perticular = in.chargeTo + part.postingSuffix;
            city.push_back(e);
        }
        if (part.bankParticularAccounts.contains(x.acNo))
            city.front().perticular = route->bankName + part.postingSuffix;
    } else if (route) {
        const Money pct = route->fixedPct.value_or(x.rate);
        for (accounts::CityEntry& e : accounts::cardSettlementRows(w.base, *route, in.amount, pct, chargeTo)) {
            e.s1Id = QVariant();
            e.card = w.base.card;
            if (e.crType.toString() == QLatin1String("ADJUSTMENT"))
                e.perticular = in.orderType + QStringLiteral("(Bank Commission ")
                    + FormatMoney(part.commissionTextRecordedRate ? x.rate : pct) + QStringLiteral("%)_")
                    + (part.commissionCity.isEmpty() ? x.d.postings.cityName : part.commissionCity);
            else
                e.crType = QVariant();
            city.push_back(e);
        }
        // The scheme row names the bank where the account says so.
        if (part.bankParticularAccounts.contains(x.acNo)) {
            city.front().perticular = route->bankName;
            city.front().card = in.chargeTo;
        }
    }
    if (!(route && part.routedCardPairOnly)) {
        accounts::CityEntry own = w.base;
        own.acNo = x.acNo;
        own.acName = chargeTo;
        if (part.accountRefIsRoom)
            own.ref = x.room;
        if (part.ownRowNamesCard)
            own.perticular = (part.ownRowNameAsChosen ? in.chargeTo : chargeTo) + part.postingSuffix;
        city.push_back(own);
    }
}

// The settled row and city rows of the mode now given: a plain mode's
// sales, a room charge (its folio line follows), a card's rows or a
// company's credit row, written through the one posting service.
void writeRebilledRows(Rebilling& x)
{
    const Rebill& in = x.in;
    const RebillPart& part = x.part;
    const QString& mode = x.route.mode;
    RebilledRows w = rebilledRows(x);
    if (x.route.plain) {
        w.reason = mode + QStringLiteral(" Sales");
        if (mode == QLatin1String("Cash") || !part.plainPartsZero)
            w.part(mode == QLatin1String("Cash") ? "fldCash" : "fldComp", in.amount);
    } else if (x.route.toRoom) {
        w.reason = part.roomReason + in.chargeTo;
        w.bill.set("tableno", QStringLiteral("0")).set("Roomno", x.route.room).set("chargeto", QString::number(x.route.room));
        if (!part.plainPartsZero)
            w.part("fldCash", in.amount);
    } else if (x.route.card) {
        cardRows(x, w);
    } else {
        w.reason = part.accountReasonIsChargeTo ? in.chargeTo : QStringLiteral("Credit to: ") + in.chargeTo;
        w.bill.set("chargeto", in.chargeTo);
        w.part("fldCredit", in.amount);
        accounts::CityEntry company = w.base;
        company.acNo = x.acNo;
        company.acName = x.route.chargeTo;
        // A desk without a company posting text leaves the row's PERTICULAR empty.
        if (!part.postingText.isEmpty())
            company.perticular = part.postingText + part.postingSuffix;
        if (part.accountRefIsRoom)
            company.ref = x.room;
        company.ledgerType = QStringLiteral("Company Credit");
        w.city.push_back(company);
    }
    for (const char* column : {"CancelReason", "fldString"})
        if (part.reasonWritten && declares(x.d.bills.settledTable, QString::fromLatin1(column)))
            w.bill.set(column, w.reason);
    insertRow(x.db, x.d.bills.settledTable, w.bill);
    accounts::post(x.db, w.city);
}

// A room rebill's folio line: the header's amounts through the one room
// posting (the stay's no-posting mark not asked).
void postToRoom(Rebilling& x)
{
    RoomCharge c;
    c.date = x.in.billDate;
    c.room = x.route.room;
    c.title = x.in.folioTitle;
    // The room is charged the total the bill was priced at, as the
    // settlement charges it: a bill priced to the whole Taka has its net take
    // the rounding, so the line sums to what the bill showed.
    const HeaderAmounts& h = x.header;
    const FolioAmounts f = folioAmounts({h.cost, h.service, h.tax, std::nullopt},
                                        Owed{h.total.value_or(h.cost + h.service + h.tax), Money()}, Money());
    c.amount = f.amount;
    c.service = f.service;
    c.vat = f.vat;
    c.code = x.codes.folio;
    c.bill = int(x.in.bill);
    if (x.d.postings.folioOrderNo)
        c.orderNo = x.header.kotMain;
    if (x.part.folioDiscount)
        c.foodPart = x.part.folioDiscountAsShown ? x.in.discountAmount : x.header.discount;
    c.paidOut = x.part.folioLineNamesDesk ? x.d.postings.paidOut : 0;
    c.clerkShift = x.part.folioLineNamesDesk && x.part.folioLineShift;
    c.desk = x.d.id.key;
    folio::postNamedLine(x.db, roomChargeLine(x.stay, c, x.clerk));
    x.r.postedRoom = x.route.room;
}

// The pay mode on the order lines, where the desk keeps it, and the audit row.
void markRebill(Rebilling& x)
{
    const Rebill& in = x.in;
    if (x.d.orders.payModeOnLines)
        x.db.exec(QStringLiteral("UPDATE %1 SET paymode = ? WHERE kotno = ? AND staffno = ?").arg(x.d.orders.linesTable),
                  {x.route.mode, in.bill, x.d.orders.staffNo});
    const AuditTexts audit = auditTexts(x.part.auditWords, {QString::number(in.bill), in.totalText, in.earlierText,
                                                            in.amountText, in.discountText, x.route.mode, in.chargeTo});
    writeAudit(x.db, x.clerk, x.part.auditTitle, audit.action, audit.what);
}

}  // namespace

Money rebillNet(Money received) { return received.roundToPoisa(); }

std::optional<RebillResult::Kind> rebillAmountRefusal(Money amount, bool zeroAllowed)
{
    if (amount.isNegative() || (amount.isZero() && !zeroAllowed))
        return RebillResult::BadAmount;
    if (!inWholePoisa(amount))
        return RebillResult::NotPoisa;
    return std::nullopt;
}

RebillResult rebillBill(Database& db, const Desk& d, const Rebill& in, const ClerkContext& clerk)
{
    RebillResult r;
    RebillRoute route;
    if (const std::optional<RebillResult::Kind> refused = refuseEarly(d, in, route)) {
        // A day closed meanwhile is said before what the rebill lacks.
        refuseClosedDay(db, clerk.businessDate);
        r.kind = *refused;
        return r;
    }
    db.retrying([&] {
        r = RebillResult{};
        Rebilling x{db, d, required(d.rebill), in, clerk, route, r, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
        Transaction t(db);
        const HeldBusinessDate today = businessDateForSave(db, clerk.businessDate);
        // A rebill writes its rows again on the settled bill's own date. A
        // day before the business date is the "Back Date" rebill's alone,
        // for a user with the back-date right: every other desk lists the
        // business date's bills only, and a bill of a closed day is not
        // theirs to change.
        const auto earlierRefused = [&](const QDate& day) {
            return day.isValid() && day < today.date() && !(x.part.backDate && in.backDateRight);
        };
        if (earlierRefused(in.billDate))
            throw DayClosedError(in.billDate, today);
        if (!holdSettledBill(x))
            return;
        if (earlierRefused(x.settledDay))
            throw DayClosedError(x.settledDay, today);
        // The folio posting of a room rebill on the bill's own date, as the
        // settled row holds it; the audit row on the business date.
        std::optional<PastDayWrite> ownDate;
        if (x.settledDay == in.billDate)
            ownDate.emplace(db, today, PastDayKey<PastDayRight::Rebill>(), in.billDate);
        if (!readWhatIsPosted(x) || !findFolioLine(x))
            return;
        removeEarlier(x);
        writeRebilledRows(x);
        if (route.toRoom)
            postToRoom(x);
        markRebill(x);
        t.commit();
    });
    if (r.kind != RebillResult::Rebilled)
        r.postedRoom = 0;
    return r;
}

void windowOfBillUpdate(RebillPart& p)
{
    p.amountEnterOpensPayMode = false;
    p.payEnterReadiesSave = true;
    p.plainModeReadiesSave = false;
    p.chargeToPicksFirst = false;
    p.listsTyped = false;
}

}  // namespace hotel::pos
