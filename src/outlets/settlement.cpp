#include "settlement.h"
#include "roomposting.h"

#include "accounts/cityposting.h"
#include "folio/foliolines.h"
#include "folio/moneyreceipt.h"
#include "common/audit.h"
#include "common/rows.h"

#include <QTime>
#include <optional>
#include <stdexcept>

namespace hotel::outlets {

namespace {

const QString kCash = QStringLiteral("Cash");
const QString kMulti = QStringLiteral("Multi Payment");
const QString kVoid = QStringLiteral("Void");
const QString kCard = QStringLiteral("Credit Card");
const QString kCredit = QStringLiteral("Credit");
const QString kRoomTransfer = QStringLiteral("Room Transfer");

// The special modes: their settled row's columns and ledger row.
struct SpecialMode {
    const char* mode;
    const char* suffix;       // after "_<outlet> "
    bool credit;              // the amount in fldCredit
    bool comp;                // the amount in fldComp
    const char* stringPrefix; // fldString: "" the pay mode, "=" the charge-to, else prefix + charge-to
    bool cancelMark;          // the cancel record takes the mode
};
const SpecialMode kSpecial[] = {
    {"Complimentary", "Complimentary Sales", false, true, "", true},
    {"Staff Sales", "Staff Sales", true, false, "=", false},
    {"House Use", "House Use", false, false, "House Use By: ", true},
    {"Entertainment", "Entertainment", false, true, "", true},
};

const SpecialMode* specialMode(const QString& mode)
{
    for (const SpecialMode& m : kSpecial)
        if (mode == QLatin1String(m.mode))
            return &m;
    return nullptr;
}

bool isRoomNumber(const QString& text, int* room = nullptr)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (room)
        *room = n;
    return ok && n > 0;
}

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
    a.no = rs.text(0);
    a.ledger = rs.text(1);
    a.commissionPct = rs.isNull(2) ? Money() : rs.money(2);
    return a;
}

bool roomInHouse(Database& db, int room)
{
    return db.exists(QStringLiteral("SELECT 1 FROM rlist WHERE room_no = ? AND gust = 1"), {room});
}

// An amount as the breakdown text writes it: a blank before a figure that is
// not negative.
QString part(Money v) { return (v.isNegative() ? QString() : QStringLiteral(" ")) + v.toString(); }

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

bool chargeToAcceptable(Database& db, const QString& payMode, const QString& chargeTo)
{
    if (payMode == kCash || payMode == kVoid || payMode == kMulti)
        return true;
    if (payMode.isEmpty() || chargeTo.trimmed().isEmpty())
        return false;
    int room = 0;
    if (!specialMode(payMode) && isRoomNumber(chargeTo, &room))
        return roomInHouse(db, room);
    return accountOfName(db, chargeTo).has_value();
}

SettlementResult settleBill(Database& db, const Outlet& o, const Settlement& s, const ClerkContext& clerk)
{
    SettlementResult r;
    auto refuse = [&r](SettlementResult::Kind k) {
        r.kind = k;
        return r;
    };
    if (s.payMode.isEmpty())
        return refuse(SettlementResult::NoPayMode);
    if (s.remark.trimmed().isEmpty() && s.foodPct > Money())
        return refuse(SettlementResult::NeedReason);

    const SpecialMode* special = specialMode(s.payMode);
    const bool plain = s.payMode == kCash || s.payMode == kMulti || s.payMode == kVoid;
    int room = 0;
    const bool toRoom = !plain && !special && isRoomNumber(s.chargeTo, &room);
    const QString chargeTo = s.chargeTo.trimmed();
    if (!plain && chargeTo.isEmpty())
        return refuse(SettlementResult::NoChargeTo);
    r.serviceCode = settledServiceCode(o, s.orderType);

    db.retrying([&] {
        r.kind = SettlementResult::Settled;
        r.receiptNo.clear();
        r.postedRoom = 0;
        Transaction t(db);
        // Rooms first, then the bill: a second workstation settling the same
        // bill waits here and then finds it settled.
        if (toRoom) {
            db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE room_no = ?"), {room});
            if (!roomInHouse(db, room)) {
                r.kind = SettlementResult::RoomNotInHouse;
                return;
            }
        }
        if (db.exec(QStringLiteral("UPDATE %1 SET paid = paid WHERE kotno = ? AND staffno = ?").arg(o.orders.linesTable),
                    {s.bill, o.orders.staffNo}) == 0) {
            r.kind = SettlementResult::NoLines;
            return;
        }
        if (afterSettlementHeldHook())
            afterSettlementHeldHook()();
        if (db.exists(QStringLiteral("SELECT 1 FROM %1 WHERE kotno = ?").arg(o.bills.settledTable), {s.bill})) {
            r.kind = SettlementResult::AlreadySettled;
            return;
        }

        // The advance of a table booking, linked to the bill and closed.
        if (s.hasAdvance && s.advanceId > 0) {
            db.exec(QStringLiteral("UPDATE %1 SET fldAdvanceId = ?, fldAdvPayment = ? WHERE kotno = ?").arg(o.bills.headerTable),
                    {s.advanceId, s.advance.toSql(), s.bill});
            // Only an open booking closes: one advance never pays two bills.
            if (db.exec(QStringLiteral("UPDATE %1 SET fldClose = 'Y', fldCloseBy = ? WHERE fldAdvanceId = ? "
                                       "AND fldClose = 'N' AND COALESCE(fldCancel, 'N') <> 'Y' "
                                       "AND COALESCE(fldRefund, 'N') <> 'Y'")
                            .arg(o.bookings->advanceTable),
                        {clerk.userId, s.advanceId})
                == 0) {
                r.kind = SettlementResult::AdvanceTaken;
                return;
            }
        }

        Row bill;
        bill.set("tableno", s.table)
            .set("Roomno", s.room)
            .set("chargeto", chargeTo)
            .set("date", s.date)
            .set("kotno", s.bill)
            .set("waiterno", s.waiter)
            .set("totalprice", s.state.BillNet)
            .set("amount", s.amount)
            .set("paymode", s.payMode)
            .set("discount", s.discountPct)
            .set("paid", "1")
            .set("disamount", s.discountAmount)
            .set("time", s.orderType)
            .set("scode", r.serviceCode)
            .set("userid", clerk.userId)
            .set("kotmain", s.kotList)
            .set("CancelReason", s.remark)
            .set("fldCash", Money())
            .set("fldCredit", Money())
            .set("fldCard", Money())
            .set("fldVoid", Money())
            .set("fldComp", Money());

        accounts::CityEntry base;
        base.billNo = QString::number(s.bill);
        base.date = s.date;
        base.type = QStringLiteral("FOOD");
        base.sourceKind = accounts::source::bill();
        base.outlet = o.postings.ledgerOutlet;
        const QString cardText = s.orderType + QStringLiteral("_") + o.postings.cityName;
        std::vector<accounts::CityEntry> city;

        // The card rows of an amount on a card account: scheme, bank and
        // commission where the card is routed, then the account's own charge.
        auto cardRows = [&](const Account& a, const QString& name, Money amount, const QVariant& ref) {
            const std::optional<accounts::CardRouting> route =
                accounts::cardRouting(db, a.no, o.postings.cardRoutingCaller);
            const Money rate = route && route->fixedPct ? *route->fixedPct : a.commissionPct;
            const QString commissionText = s.orderType + QStringLiteral("(Bank Commission ") + FormatMoney(rate) +
                                           QStringLiteral("%)_") + o.postings.cityName;
            accounts::CityEntry e = base;
            e.ref = ref;
            e.perticular = cardText;
            e.ledgerType = a.ledger;
            e.card = name;
            if (route) {
                for (accounts::CityEntry& c : accounts::cardSettlementRows(e, *route, amount, rate, name)) {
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
            own.perticular = commissionText;
            city.push_back(own);
        };
        auto tipsRow = [&](const Account& a, const QString& ledger) {
            if (s.tips <= Money())
                return;
            accounts::CityEntry e = base;
            e.acNo = a.no;
            e.acName = chargeTo;
            e.ref = s.kotList;
            e.by = QStringLiteral("CHARGE");
            e.dr = s.tips;
            e.perticular = QStringLiteral("TIPS_") + o.postings.cityName;
            e.ledgerType = ledger;
            if (s.payMode == kCard)
                e.card = chargeTo;
            city.push_back(e);
        };
        bool receipt = false;
        bool postToRoom = false;

        if (s.payMode == kMulti) {
            if (FormatWhole(s.amount) != FormatWhole(receivedTotal(s))) {
                r.kind = SettlementResult::AmountsDiffer;
                return;
            }
            if (s.companyTicked) {
                if (s.companyAccount.trimmed().isEmpty()) {
                    r.kind = SettlementResult::NoCompany;
                    return;
                }
                const std::optional<Account> a = accountOfName(db, s.companyAccount);
                if (!a) {
                    r.kind = SettlementResult::UnknownAccount;
                    return;
                }
                accounts::CityEntry e = base;
                e.acNo = a->no;
                e.acName = s.companyAccount.trimmed();
                e.ref = s.room;
                e.by = QStringLiteral("CHARGE");
                e.dr = s.companyPart;
                e.perticular = s.orderType;
                e.ledgerType = a->ledger;
                city.push_back(e);
            }
            if (s.cardTicked) {
                if (s.cardAccount.trimmed().isEmpty()) {
                    r.kind = SettlementResult::NoCard;
                    return;
                }
                const std::optional<Account> a = accountOfName(db, s.cardAccount);
                if (!a) {
                    r.kind = SettlementResult::UnknownAccount;
                    return;
                }
                cardRows(*a, s.cardAccount.trimmed(), s.cardPart, s.kotList);
            }
            if (s.chequeTicked) {
                if (s.chequeAccount.trimmed().isEmpty()) {
                    r.kind = SettlementResult::NoCheque;
                    return;
                }
                const std::optional<Account> a = accountOfName(db, s.chequeAccount);
                if (!a) {
                    r.kind = SettlementResult::UnknownAccount;
                    return;
                }
                accounts::CityEntry e = base;
                e.acNo = a->no;
                e.acName = s.chequeAccount.trimmed();
                e.ref = s.room;
                e.by = QStringLiteral("CHARGE");
                e.dr = s.chequePart;
                e.perticular = cardText;
                e.ledgerType = a->ledger;
                city.push_back(e);
            }
            const Money company = s.companyTicked ? s.companyPart : Money();
            const Money card = s.cardTicked ? s.cardPart : Money();
            const Money cheque = s.chequeTicked ? s.chequePart : Money();
            bill.set("chargeto", "0")
                .set("fldCash", s.cash)
                .set("fldCredit", company)
                .set("fldCard", card)
                .set("fldVoid", cheque)
                .set("fldComp", s.complimentary)
                .set("fldString", QStringLiteral("Cash:") + part(s.cash) + QStringLiteral(", Company: ") +
                                      s.companyAccount + QStringLiteral(" :") + part(company) +
                                      QStringLiteral(", Credit Card: ") + s.cardAccount + QStringLiteral(" :") +
                                      part(card) + QStringLiteral(", M-Banking: ") + s.chequeAccount +
                                      QStringLiteral(" :") + part(cheque));
            bill.remove("CancelReason");
        } else if (s.payMode == kCash) {
            bill.set("chargeto", "0").set("fldCash", s.amount).set("fldString", s.payMode);
            receipt = true;
        } else if (special) {
            const std::optional<Account> a = accountOfName(db, chargeTo);
            if (!a) {
                r.kind = SettlementResult::UnknownAccount;
                return;
            }
            const QString prefix = QString::fromLatin1(special->stringPrefix);
            bill.set("fldCredit", special->credit ? s.amount : Money())
                .set("fldComp", special->comp ? s.amount : Money())
                .set("fldString", prefix.isEmpty() ? s.payMode : prefix == QLatin1String("=") ? chargeTo : prefix + chargeTo);
            accounts::CityEntry e = base;
            e.acNo = a->no;
            e.acName = chargeTo;
            e.ref = s.kotNo;
            e.by = QStringLiteral("CHARGE");
            e.dr = s.amount;
            e.perticular = s.orderType + QStringLiteral("_") + o.postings.cityName + QLatin1Char(' ') +
                           QString::fromLatin1(special->suffix);
            e.ledgerType = QString::fromLatin1(special->mode);
            city.push_back(e);
        } else if (s.payMode == kVoid) {
            bill.set("chargeto", "0").set("fldString", s.payMode);
        } else if (toRoom) {
            bill.set("tableno", "0")
                .set("Roomno", room)
                .set("fldString", QStringLiteral("Credit to Room ") + chargeTo);
            postToRoom = true;
        } else if (s.payMode == kRoomTransfer) {
            // A room transfer names a room or nothing.
            r.kind = SettlementResult::RoomNotInHouse;
            return;
        } else {
            const std::optional<Account> a = accountOfName(db, chargeTo);
            if (!a) {
                r.kind = SettlementResult::UnknownAccount;
                return;
            }
            if (s.payMode == kCard) {
                bill.set("fldCard", s.amount).set("fldString", chargeTo);
                cardRows(*a, chargeTo, s.amount, s.kotList);
                tipsRow(*a, QStringLiteral("Credit Card"));
                receipt = true;
            } else {
                const bool credit = s.payMode == kCredit;
                bill.set(credit ? "fldCredit" : "fldVoid", s.amount).set("fldString", chargeTo);
                if (!credit)
                    bill.remove("CancelReason");
                accounts::CityEntry e = base;
                e.acNo = a->no;
                e.acName = chargeTo;
                e.ref = s.kotList;
                e.by = QStringLiteral("CHARGE");
                e.dr = s.amount;
                e.perticular = cardText;
                e.ledgerType = credit ? QStringLiteral("Company") : QStringLiteral("Others");
                city.push_back(e);
                tipsRow(*a, e.ledgerType.toString());
            }
        }
        insertRow(db, o.bills.settledTable, bill);
        accounts::post(db, city);

        // The header's amounts and the advance, for every bill charged to an
        // account or a room.
        if (!plain && !special) {
            const RecordSet hd = db.query(
                QStringLiteral("SELECT totalcost, service, tax FROM %1 WHERE kotno = ?").arg(o.bills.headerTable), {s.bill});
            Money posted = hd.isEmpty() ? s.state.BillNet : hd.money(0);
            Money service = hd.isEmpty() ? s.state.BillServiceAmt : hd.money(1);
            Money vat = hd.isEmpty() ? s.state.BillVatAmt : hd.money(2);
            if (s.hasAdvance && s.advance > Money()) {
                service = Money();
                vat = Money();
                posted -= s.advance;
                // An advance larger than the bill is refunded, whatever the
                // mode; the folio never gets a negative charge for it.
                if (posted.isNegative()) {
                    db.exec(QStringLiteral("UPDATE %1 SET fldRefund = 'Y', fldRefundDate = ?, fldRefundBy = ?, "
                                           "fldRefundAmt = ? WHERE fldAdvanceId = ?")
                                .arg(o.bookings->advanceTable),
                            {clerk.businessDate, clerk.userId, posted.toSql(), s.advanceId});
                    posted = Money();
                }
            }
            if (postToRoom) {
                const RoomStay stay = roomStay(db, room);
                if (!stay.inHouse) {
                    r.kind = SettlementResult::RoomNotInHouse;
                    return;
                }
                if (stay.noPosting) {
                    r.kind = SettlementResult::NoPosting;
                    return;
                }
                RoomCharge charge;
                charge.date = s.date;
                charge.room = room;
                charge.title = postedBillTitle(o, s.orderType);
                charge.amount = posted;
                charge.service = service;
                charge.vat = vat;
                charge.code = o.postings.folioCode;
                charge.bill = s.bill;
                charge.foodPart = percent(s.state.BillGross, s.foodPct).roundToTaka();
                charge.paidOut = o.postings.paidOut;
                const Row line = roomChargeLine(stay, charge, clerk);
                folio::postLine(db, line);
                if (s.tips > Money()) {
                    Row tips = line;
                    tips.set("Sname", "TIPS").set("ammount", s.tips).set("service", Money()).set("tax", Money());
                    folio::postLine(db, tips);
                }
                r.postedRoom = room;
            }
        }

        if (receipt) {
            const std::optional<QString> no = folio::nextReceiptNo(db, o.postings.receiptPrefix, clerk.businessDate);
            if (!no)
                throw std::runtime_error("The day's money receipt numbers are used up.");
            folio::MoneyReceipt m;
            m.date = clerk.businessDate;
            m.number = *no;
            m.company = s.company;
            m.taka = s.amount;
            m.words = folio::receiptWords(s.amount);
            m.onAccountOf = s.guestName;
            m.payMode = s.payMode;
            m.bankName = s.payMode == kCash ? QString() : chargeTo;
            m.chequeDate = QDate(1900, 1, 1);
            m.userId = clerk.userId;
            folio::insertMoneyReceipt(db, m);
            r.receiptNo = *no;
        }

        db.exec(QStringLiteral("UPDATE %1 SET paid = 'Y', closer = 'Y', paymode = ? WHERE kotno = ? AND staffno = ?")
                    .arg(o.orders.linesTable),
                {s.payMode, s.bill, o.orders.staffNo});
        writeAudit(db, clerk, o.postings.auditReceive,
                   QStringLiteral("Bill No.: %1, Price: %2, Amount: %3, Payable: %4, Discount %: %5")
                       .arg(s.bill)
                       .arg(s.priceText, s.netText, FormatMoney(s.amount), s.discountPct.toString()),
                   QStringLiteral("Pay Mode: %1, Charge To: %2").arg(s.payMode, chargeTo));
        if (s.payMode == kVoid || (special && special->cancelMark))
            db.exec(QStringLiteral("UPDATE %1 SET Cancelar = ? WHERE kotno = ? AND Outlet = ?").arg(o.bills.challanTable),
                    {s.payMode, s.bill, o.postings.ledgerOutlet});
        if (beforeSettlementCommitHook())
            beforeSettlementCommitHook()();
        t.commit();
    });
    if (r.kind != SettlementResult::Settled) {
        r.receiptNo.clear();
        r.postedRoom = 0;
    }
    return r;
}

}  // namespace hotel::outlets
