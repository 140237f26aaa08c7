#include "settlement.h"

#include "orderdesk.h"
#include "paymodes.h"
#include "receipt.h"
#include "roomposting.h"

#include "accounts/cityposting.h"
#include "core/audit.h"
#include "core/businessdate.h"
#include "core/rows.h"
#include "folio/foliolines.h"

#include <initializer_list>
#include <optional>

namespace hotel::pos {

namespace {

struct Account {
    QString no, ledger;
    Money commissionPct;
};
// The account of a name as the lists show it, looked up for each part on its
// own: a part never books on another part's account.
std::optional<Account> accountOfName(Database& db, const QString& name)
{
    const RecordSet rs = db.query(
        QStringLiteral("SELECT CA_NO, CA_LEDGER, CA_ADJUST FROM ca_list WHERE CA_NAME = ? ORDER BY CA_NO LIMIT 1"),
        {name.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    Account a;
    a.no = rs.text("CA_NO");
    a.ledger = rs.text("CA_LEDGER");
    a.commissionPct = rs.isNull(2) ? Money() : rs.money("CA_ADJUST");
    return a;
}

// An amount as the breakdown text writes it: a blank before a figure that is
// not negative.
QString part(Money v) { return (v.isNegative() ? QString() : QStringLiteral(" ")) + v.toString(); }

// The desk's lines of a bill: its staffno, and its waiter word where it
// shares the table with another desk.
QString billLines(const Desk& d, qint64 bill, Params& p)
{
    p << bill << d.orders.staffNo;
    QString cond = QStringLiteral("kotno = ? AND staffno = ?");
    if (!d.orders.linesWaiter.isEmpty()) {
        cond += QStringLiteral(" AND waiterno = ?");
        p << d.orders.linesWaiter;
    }
    return cond;
}

const char* amountColumn(AmountColumn c)
{
    switch (c) {
    case AmountColumn::Cash: return "fldCash";
    case AmountColumn::Credit: return "fldCredit";
    case AmountColumn::Card: return "fldCard";
    case AmountColumn::Void: return "fldVoid";
    case AmountColumn::Comp: return "fldComp";
    case AmountColumn::None: break;
    }
    return nullptr;
}

}  // namespace

std::function<void()>& afterSettlementHeldHook()
{
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& beforeSettlementCommitHook()
{
    static std::function<void()> hook;
    return hook;
}

bool inWholePoisa(Money v) { return v.roundToPoisa() == v; }

Money receivedTotal(const Settlement& s)
{
    Money total = s.cash;
    if (s.companyTicked)
        total += s.companyPart;
    if (s.cardTicked)
        total += s.cardPart;
    if (s.chequeTicked)
        total += s.chequePart;
    if (s.hasAdvance)
        total += s.advance;
    return total;
}

bool chargeToAcceptable(Database& db, const Desk& d, const QString& payMode, const QString& chargeTo)
{
    const PayModeRule* rule = payModeRule(d, payMode);
    if (!rule)
        return false;
    if (rule->chargeTo == ChargeTo::None)
        return true;
    if (chargeTo.trimmed().isEmpty())
        return false;
    int room = 0;
    if ((rule->numberIsRoom || rule->chargeTo == ChargeTo::Room) && isRoomNumber(chargeTo, &room))
        return roomIsInHouse(db, room);
    if (rule->chargeTo == ChargeTo::Room)
        return false;
    return accountOfName(db, chargeTo).has_value();
}

namespace {

// A bill's priced total (the header's, else the tab's) and what its settled
// rows received.
struct Owed {
    Money priced, received;
    Money due() const { return priced - received; }
};

}  // namespace

SettlementResult settleBill(Database& db, const Desk& d, const Settlement& s, const ClerkContext& clerk)
{
    SettlementResult r;
    auto refuse = [&r](SettlementResult::Kind k) {
        r.kind = k;
        return r;
    };
    if (s.payMode.isEmpty())
        return refuse(SettlementResult::NoPayMode);
    const PayModeRule* rule = payModeRule(d, s.payMode);
    if (!rule)
        return refuse(SettlementResult::NoPayMode);
    if (d.bills.discountNeedsReason && s.remark.trimmed().isEmpty() && s.foodPct > Money())
        return refuse(SettlementResult::NeedReason);
    if (s.amount <= Money())
        return refuse(SettlementResult::BadAmount);
    // Money changes hands in whole poisa: a thousandth of a Taka received or
    // charged would stay in the settled row and the ledger for good.
    for (Money v : {s.amount, s.tips, s.cash, s.companyPart, s.cardPart, s.chequePart, s.complimentary})
        if (!inWholePoisa(v))
            return refuse(SettlementResult::NotPoisa);

    // A number as the charge-to sends the modes that take one to the room.
    const QString chargeTo = s.chargeTo.trimmed();
    int room = 0;
    const PayModeRule* mode = rule;
    if (rule->numberIsRoom && d.postings.postsToFolio && isRoomNumber(chargeTo, &room))
        if (const PayModeRule* toRoom = roomRule(d))
            mode = toRoom;
    // A desk that posts to no folio has no room transfer to run.
    const bool toRoom = mode->folioLine && d.postings.postsToFolio;
    // A room transfer names a room in house or nothing at all.
    if (toRoom && !isRoomNumber(chargeTo, &room))
        return refuse(SettlementResult::RoomNotInHouse);
    if (mode->chargeTo == ChargeTo::Account && chargeTo.isEmpty())
        return refuse(SettlementResult::NoChargeTo);
    r.serviceCode = mode->settledCode.isEmpty() ? s.serviceCode : mode->settledCode;
    const QString cityName = d.postings.cityName;
    auto text = [&](const QString& t) { return fillText(t, s.payMode, chargeTo, s.orderType, cityName); };

    db.retrying([&] {
        const QString code = r.serviceCode;
        r = SettlementResult{};
        r.serviceCode = code;
        Transaction t(db);
        // The business date under its lock before anything else: a day
        // closed meanwhile is refused, one being closed is waited for.
        businessDateForSave(db, clerk.businessDate);
        // Rooms first, then the bill: a second workstation settling the same
        // bill waits here and then finds it settled (or its rest smaller).
        // The room held only while it is in house: a room that is not has
        // nothing to hold, and the settlement is refused.
        if (toRoom && db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE room_no = ? AND gust = 1"), {room}) == 0) {
            r.kind = SettlementResult::RoomNotInHouse;
            return;
        }
        Params lp;
        const QString lines = billLines(d, s.bill, lp);
        if (db.exec(QStringLiteral("UPDATE %1 SET paid = paid WHERE %2%3")
                        .arg(d.orders.linesTable, lines,
                             d.bills.receivedInParts ? QStringLiteral(" AND paid = 'N'") : QString()),
                    lp)
            == 0) {
            r.kind = SettlementResult::NoLines;
            return;
        }
        if (afterSettlementHeldHook())
            afterSettlementHeldHook()();
        // What the checks below and the postings read of the bill, once,
        // under the holds: the held lines' sums, the settled rows, the
        // header's price and amounts.
        Params sp(7, QVariant::fromValue(s.bill));
        sp << d.bills.pricedTypes.value(0) << d.bills.pricedTypes.value(1);
        sp += lp;
        const QString header = QStringLiteral("(SELECT %1 FROM %2 WHERE kotno = ? LIMIT 1)");
        // A room transfer reads the room's stay with them (the room is held).
        QString sumsSql =
            QStringLiteral("SELECT (SELECT COUNT(*) FROM %3 WHERE kotno = ?) AS settled, "
                           "(SELECT COALESCE(SUM(amount), 0) FROM %3 WHERE kotno = ?) AS received, "
                           "(SELECT COUNT(*) FROM %4 WHERE kotno = ?) AS headers, "
                           "%5 AS priced, %6 AS headcost, %7 AS headservice, %8 AS headtax, "
                           "COALESCE(SUM(CASE WHEN UPPER(foodtype) = ? THEN totalprice END), 0) AS food, "
                           "COALESCE(SUM(CASE WHEN UPPER(foodtype) = ? THEN totalprice END), 0) AS beverage, "
                           "COALESCE(SUM(totalprice), 0) AS whole "
                           "FROM %1 WHERE %2 AND cancel = 'N'")
                .arg(d.orders.linesTable, lines, d.bills.settledTable, d.bills.headerTable,
                     header.arg(QStringLiteral("ttotal"), d.bills.headerTable),
                     header.arg(QStringLiteral("totalcost"), d.bills.headerTable),
                     header.arg(QStringLiteral("service"), d.bills.headerTable),
                     header.arg(QStringLiteral("tax"), d.bills.headerTable));
        if (toRoom)
            sumsSql = QStringLiteral("SELECT q.*, st.* FROM (%1) q LEFT JOIN (%2) st ON 1 = 1")
                          .arg(sumsSql, roomStaySelect(room, QStringLiteral("FOOD"), sp));
        const RecordSet sums = db.query(sumsSql, sp);
        if (!d.bills.receivedInParts && sums.integer("settled") > 0) {
            r.kind = SettlementResult::AlreadySettled;
            return;
        }
        // The KOT list of the lines held, in the order of their numbers.
        QString kotList = s.kotList;
        if (!d.orders.kotListJoin.isEmpty()) {
            const RecordSet kots = db.query(
                QStringLiteral("SELECT KotMain FROM %1 WHERE %2 GROUP BY KotMain ORDER BY KotMain")
                    .arg(d.orders.linesTable, lines),
                lp);
            QStringList numbers;
            for (int i = 0; i < kots.rowCount(); ++i)
                numbers << variantText(kots.at(i, QStringLiteral("KotMain"))).trimmed();
            kotList = numbers.join(d.orders.kotListJoin);
        }

        // The lines held are those the tab priced: a line added, changed or
        // cancelled on another workstation since would be marked paid and
        // never charged (or charged and never served).
        const bool changed = d.bills.pricedWhole
                                 ? sums.money("whole") != s.state.BillGross
                                 : sums.money("food") != s.state.FoodGross ||
                                       sums.money("beverage") != s.state.BeverageGross;
        if (changed) {
            r.kind = SettlementResult::BillChanged;
            return;
        }
        // What is still due, read under the lock: two workstations receiving
        // parts of one bill never take more than the bill between them.
        Owed owed;
        owed.priced = sums.isNull("priced") ? s.state.BillGrandTotal : sums.money("priced");
        if (d.bills.receivedInParts)
            owed.received = sums.money("received");
        const Money due = owed.due();
        if (s.amount > due) {
            r.kind = SettlementResult::AboveDue;
            r.due = due;
            return;
        }
        if (toRoom && s.amount != due) {
            r.kind = SettlementResult::PartToRoom;
            r.due = due;
            return;
        }
        // A bill received at once is received for what it was priced at.
        if (!d.bills.receivedInParts && s.amount != due) {
            r.kind = SettlementResult::BillChanged;
            return;
        }
        r.closed = s.amount == due;

        // The advance of a table booking, closed and linked to the bill: the
        // booking's amount, read under the hold its close takes.
        Money advance;
        if (d.bookings && s.hasAdvance && s.advanceId > 0) {
            // Only an open booking closes: one advance never pays two bills.
            if (db.exec(QStringLiteral("UPDATE %1 SET fldClose = 'Y', fldCloseBy = ? WHERE fldAdvanceId = ? "
                                       "AND fldClose = 'N' AND COALESCE(fldCancel, 'N') <> 'Y' "
                                       "AND COALESCE(fldRefund, 'N') <> 'Y'")
                            .arg(required(d.bookings).advanceTable),
                        {clerk.userId, s.advanceId})
                == 0) {
                r.kind = SettlementResult::AdvanceTaken;
                return;
            }
            advance = db.scalarMoney(
                QStringLiteral("SELECT fldAdvPayment FROM %1 WHERE fldAdvanceId = ?").arg(required(d.bookings).advanceTable),
                {s.advanceId});
            db.exec(QStringLiteral("UPDATE %1 SET fldAdvanceId = ?, fldAdvPayment = ? WHERE kotno = ?")
                        .arg(d.bills.headerTable),
                    {s.advanceId, advance.toSql(), s.bill});
        }
        // A mode that takes money counts the advance as received (it was
        // paid before the bill) and takes the rest of the bill; an advance
        // above the bill leaves nothing to take and is refunded on the
        // booking, the bill total less the advance.
        Money taken = s.amount;
        if (mode->takesAdvance && advance > Money()) {
            taken = s.amount - advance;
            if (taken.isNegative()) {
                db.exec(QStringLiteral("UPDATE %1 SET fldRefund = 'Y', fldRefundDate = ?, fldRefundBy = ?, "
                                       "fldRefundAmt = ? WHERE fldAdvanceId = ?")
                            .arg(required(d.bookings).advanceTable),
                        {clerk.businessDate, clerk.userId, taken.toSql(), s.advanceId});
                taken = Money();
            }
        }

        // ---- the settled row
        Row bill;
        bill.set("tableno", toRoom ? QStringLiteral("0") : s.table)
            .set("Roomno", toRoom ? room : s.room)
            .set("chargeto", mode->chargeToZero ? QStringLiteral("0") : chargeTo)
            .set("date", s.date)
            .set("kotno", s.bill)
            .set("waiterno", s.waiter)
            .set("totalprice", s.state.BillNet)
            .set("amount", taken)
            .set("paymode", s.payMode)
            .set("discount", s.discountPct)
            .set("paid", "1")
            .set("disamount", s.discountAmount)
            .set("time", s.orderType)
            .set("scode", r.serviceCode)
            .set("userid", clerk.userId)
            .set("kotmain", kotList);
        if (mode->reason)
            bill.set("CancelReason", s.remark);
        if (d.bills.partColumns) {
            for (AmountColumn c : {AmountColumn::Cash, AmountColumn::Credit, AmountColumn::Card, AmountColumn::Void,
                                   AmountColumn::Comp})
                bill.set(amountColumn(c), Money());
            if (const char* c = amountColumn(mode->column))
                bill.set(c, taken);
            if (!mode->detail.isEmpty())
                bill.set("fldString", text(mode->detail));
        }

        // ---- the ledger rows
        accounts::CityEntry base;
        base.billNo = QString::number(s.bill);
        base.date = s.date;
        base.type = QStringLiteral("FOOD");
        base.sourceKind = accounts::source::bill();
        base.outlet = d.postings.ledgerOutlet;
        auto suffix = [&](const QString& given) { return given.isEmpty() ? QStringLiteral("_") + cityName : given; };
        const QString chargeSuffix = suffix(d.postings.cardSuffix);
        const QString commissionSuffix = suffix(d.postings.commissionSuffix);
        const QString cardText =
            mode->cardParticular.isEmpty() ? s.orderType + chargeSuffix : text(mode->cardParticular);
        std::vector<accounts::CityEntry> city;

        // The card rows of an amount on a card account: scheme, bank and
        // commission where the card is routed, then the account's own charge.
        auto cardRows = [&](const Account& a, const QString& name, Money amount, const QVariant& ref, bool inParts) {
            const std::optional<accounts::CardRouting> route = accounts::cardRouting(db, a.no, mode->routingCaller);
            const Money rate = route && route->fixedPct ? *route->fixedPct : a.commissionPct;
            const bool swap = inParts && d.postings.partsSwapSuffixes;
            const QString chargeText = swap ? s.orderType + commissionSuffix : cardText;
            const QString commissionText = s.orderType + QStringLiteral("(Bank Commission ") + FormatMoney(rate) +
                                           QStringLiteral("%)") +
                                           (swap ? chargeSuffix
                                                 : mode->commissionCity.isEmpty() ? commissionSuffix
                                                                                  : QStringLiteral("_") + mode->commissionCity);
            accounts::CityEntry e = base;
            e.ref = ref;
            e.perticular = chargeText;
            e.ledgerType = a.ledger;
            e.card = name;
            if (route) {
                for (accounts::CityEntry& c : accounts::cardSettlementRows(e, *route, amount, rate, name)) {
                    if (c.crType.toString() == QLatin1String("ADJUSTMENT") && !mode->cardCommission)
                        continue;
                    if (c.crType.toString() == QLatin1String("ADJUSTMENT"))
                        c.perticular = commissionText;
                    else
                        c.crType = QVariant();
                    city.push_back(c);
                }
            }
            accounts::CityEntry own = e;
            own.acNo = a.no;
            own.acName = name;
            own.by = QStringLiteral("CHARGE");
            own.dr = amount;
            own.perticular = !mode->cardCommission || d.postings.ownRowCardText ? chargeText : commissionText;
            city.push_back(own);
        };
        auto charge = [&](const Account& a, const QString& name, Money amount, const QVariant& ref,
                          const QString& particular, const QVariant& ledgerType) {
            accounts::CityEntry e = base;
            e.acNo = a.no;
            e.acName = name;
            e.ref = ref;
            e.by = QStringLiteral("CHARGE");
            e.dr = amount;
            e.perticular = particular;
            e.ledgerType = ledgerType;
            city.push_back(e);
        };
        auto tipsRow = [&](const Account& a) {
            if (!mode->tips || s.tips <= Money())
                return;
            accounts::CityEntry e = base;
            e.acNo = a.no;
            e.acName = chargeTo;
            e.ref = kotList;
            e.by = QStringLiteral("CHARGE");
            e.dr = s.tips;
            e.perticular = mode->tipsParticular.isEmpty() ? text(d.postings.tipsText) : mode->tipsParticular;
            e.ledgerType = mode->ledgerType;
            if (mode->ledger == Ledger::Card)
                e.card = chargeTo;
            city.push_back(e);
        };
        const QVariant ref = mode->ref == Ref::KotNo  ? QVariant(s.kotNo)
                             : mode->ref == Ref::Room ? QVariant(s.room)
                                                      : QVariant(kotList);

        switch (mode->ledger) {
        case Ledger::None: break;
        case Ledger::Account:
        case Ledger::Card: {
            const std::optional<Account> a = accountOfName(db, chargeTo);
            if (!a) {
                r.kind = SettlementResult::UnknownAccount;
                return;
            }
            if (mode->ledger == Ledger::Card)
                cardRows(*a, chargeTo, taken, kotList, false);
            else
                charge(*a, chargeTo, taken, ref, text(mode->particular), mode->ledgerType);
            tipsRow(*a);
            break;
        }
        case Ledger::Parts: {
            // The parts take what the advance left (the booking's amount,
            // not the one the window showed).
            const Money partsTotal = receivedTotal(s) - (s.hasAdvance ? s.advance : Money());
            if (mode->partsToPoisa ? taken.roundToPoisa() != partsTotal.roundToPoisa()
                                   : FormatWhole(taken) != FormatWhole(partsTotal)) {
                r.kind = SettlementResult::AmountsDiffer;
                return;
            }
            struct PartOf {
                bool ticked;
                const QString& account;
                Money amount;
                SettlementResult::Kind none;
                bool card;
                QString particular;
            };
            const PartOf parts[] = {
                {s.companyTicked, s.companyAccount, s.companyPart, SettlementResult::NoCompany, false, s.orderType},
                {s.cardTicked, s.cardAccount, s.cardPart, SettlementResult::NoCard, true, QString()},
                {s.chequeTicked, s.chequeAccount, s.chequePart, SettlementResult::NoCheque, false,
                 d.postings.partsChequeText.isEmpty() ? cardText : text(d.postings.partsChequeText)}};
            bool cardPosted = false;
            for (const PartOf& p : parts) {
                if (!p.ticked)
                    continue;
                if (p.account.trimmed().isEmpty()) {
                    r.kind = p.none;
                    return;
                }
                const std::optional<Account> a = accountOfName(db, p.account);
                if (!a) {
                    r.kind = SettlementResult::UnknownAccount;
                    return;
                }
                if (p.card) {
                    cardRows(*a, p.account.trimmed(), p.amount, kotList, true);
                    cardPosted = true;
                } else {
                    const bool bare = &p == &parts[2] && d.postings.partsChequeNeedsCard && !cardPosted;
                    charge(*a, p.account.trimmed(), p.amount, s.room, bare ? QString() : p.particular, a->ledger);
                }
            }
            const Money company = s.companyTicked ? s.companyPart : Money();
            const Money card = s.cardTicked ? s.cardPart : Money();
            const Money cheque = s.chequeTicked ? s.chequePart : Money();
            QString summary = QStringLiteral("Cash:") + part(s.cash) + QStringLiteral(", Company: ") +
                              s.companyAccount + QStringLiteral(" :") + part(company) +
                              QStringLiteral(", Credit Card: ") + s.cardAccount + QStringLiteral(" :") + part(card) +
                              QStringLiteral(", M-Banking: ") + s.chequeAccount + QStringLiteral(" :") + part(cheque);
            // A desk's own summary names its parts by {cash}, {company},
            // {companyPart}, {card} and {cardPart}.
            if (!mode->detail.isEmpty())
                summary = QString(mode->detail)
                              .replace(QStringLiteral("{cash}"), s.cash.toString())
                              .replace(QStringLiteral("{companyPart}"), company.toString())
                              .replace(QStringLiteral("{company}"), s.companyAccount)
                              .replace(QStringLiteral("{cardPart}"), card.toString())
                              .replace(QStringLiteral("{card}"), s.cardAccount);
            bill.set("fldCash", s.cash)
                .set("fldCredit", company)
                .set("fldCard", card)
                .set("fldVoid", cheque)
                .set("fldComp", s.complimentary)
                .set("fldString", summary);
            break;
        }
        }
        insertRow(db, d.bills.settledTable, bill);
        accounts::post(db, city);

        // ---- the folio line of a room transfer: the header's amounts
        if (toRoom) {
            const bool header = sums.integer("headers") > 0;
            Money posted = header ? sums.money("headcost") : s.state.BillNet;
            Money service = header ? sums.money("headservice") : s.state.BillServiceAmt;
            Money vat = header ? sums.money("headtax") : s.state.BillVatAmt;
            std::optional<Money> express = s.express;
            // Part of the bill received before: the room takes the rest,
            // its service charge and VAT in their share of it.
            if (owed.received > Money()) {
                auto share = [&](Money v) {
                    return owed.priced.isZero() ? Money()
                                                : v.times(due.millionths(), owed.priced.millionths()).roundToPoisa();
                };
                service = share(service);
                vat = share(vat);
                posted = due - service - vat;
                if (express)
                    express = share(*express);
            } else {
                // A bill priced to the whole Taka charges the room that
                // total: its net takes the rounding, so the line sums to
                // what the bill shows and a guest paying it owes nothing.
                posted = due - service - vat;
            }
            // The advance comes off the net: the bill's service charge
            // and VAT are charged in full (the advance carried none), and
            // only an advance above the net takes from them, so the line
            // is what the room takes and never a negative charge.
            if (mode->takesAdvance && advance > Money()) {
                Money off = advance;
                for (Money* v : {&posted, &service, &vat}) {
                    const Money part = v->isNegative() ? Money() : *v < off ? *v : off;
                    *v -= part;
                    off -= part;
                }
            }
            const RoomStay stay = roomStayOf(sums);
            if (!stay.inHouse) {
                r.kind = SettlementResult::RoomNotInHouse;
                return;
            }
            if (stay.noPosting && d.postings.honoursNoPosting) {
                r.kind = SettlementResult::NoPosting;
                return;
            }
            RoomCharge c;
            c.date = s.date;
            c.room = room;
            c.title = s.folioTitle;
            c.amount = posted;
            c.service = service;
            c.vat = vat;
            c.code = d.postings.folioCodeFromBill && !r.serviceCode.isEmpty() ? r.serviceCode : d.postings.folioCode;
            c.bill = int(s.bill);
            c.foodPart = percent(s.state.BillGross, s.foodPct).roundToTaka();
            c.paidOut = d.postings.paidOut;
            c.express = express;
            if (d.postings.folioOrderNo)
                c.orderNo = s.kotNo.trimmed();
            const Row line = roomChargeLine(stay, c, clerk);
            folio::postLine(db, line);
            if (s.tips > Money()) {
                Row tips = line;
                tips.set("Sname", "TIPS").set("ammount", s.tips).set("service", Money()).set("tax", Money());
                if (express)
                    tips.set("Balance", Money());
                folio::postLine(db, tips);
            }
            r.postedRoom = room;
            r.lineWritten = true;
        }

        if (mode->receipt && taken > Money()) {
            BillReceipt m;
            m.amount = taken;
            m.company = s.company;
            m.onAccountOf = s.guestName;
            m.payMode = s.payMode;
            m.bankName = mode->chargeTo == ChargeTo::None ? QString() : chargeTo;
            r.receiptNo = writeReceipt(db, d, m, clerk);
        }

        // The lines close with the bill; a part received leaves them open.
        const QString flag = r.closed ? QStringLiteral("Y") : QStringLiteral("N");
        Params mp{flag, flag};
        if (d.orders.payModeOnLines)
            mp << s.payMode;
        mp += lp;
        db.exec(QStringLiteral("UPDATE %1 SET paid = ?, closer = ?%2 WHERE %3")
                    .arg(d.orders.linesTable, d.orders.payModeOnLines ? QStringLiteral(", paymode = ?") : QString(),
                         lines),
                mp);
        if (s.express)
            db.exec(QStringLiteral("UPDATE %1 SET Express = ? WHERE kotno = ?").arg(d.bills.headerTable),
                    {s.express->toSql(), s.bill});
        writeAudit(db, clerk, d.postings.auditReceive,
                   QStringLiteral("Bill No.: %1, Price: %2, Amount: %3, Payable: %4, Discount %: %5")
                       .arg(s.bill)
                       .arg(s.priceText, s.netText, s.amountText, s.discountPct.toString()),
                   QStringLiteral("Pay Mode: %1, Charge To: %2").arg(s.payMode, chargeTo));
        if (mode->cancelMark)
            db.exec(QStringLiteral("UPDATE %1 SET Cancelar = ? WHERE kotno = ? AND Outlet = ?").arg(d.bills.challanTable),
                    {s.payMode, s.bill, d.postings.ledgerOutlet});
        if (beforeSettlementCommitHook())
            beforeSettlementCommitHook()();
        t.commit();
    });
    if (r.kind != SettlementResult::Settled) {
        r.receiptNo.clear();
        r.postedRoom = 0;
        r.lineWritten = false;
        r.closed = false;
    }
    return r;
}

}  // namespace hotel::pos
