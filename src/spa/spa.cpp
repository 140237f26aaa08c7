/*
 * Takes a SPA bill from its first order line to its settlement, with the bill itself kept in the
 * database between calls. Lines go into salesSPA; confirmDiscounts then groups them into printable
 * rows in SalesSubSPA and returns a Pricing, which processBill needs before it prices the lines,
 * writes the bill's header and builds the print. settleBill checks the chosen accounts and passes
 * the payment to the shared pos code. Menu, room and account lookups serve these steps, and
 * registerPendingChecks lets other code ask whether unpaid SPA lines remain.
 */
#include "spa.h"

#include "spaschema.h"

#include "accounts/accountsettings.h"
#include "folio/outletbills.h"
#include "pos/billguard.h"
#include "pos/chargeto.h"
#include "core/audit.h"
#include "core/businessdate.h"
#include "core/helpers.h"
#include "core/rows.h"
#include "core/typedprefix.h"
#include "core/sitesettings.h"
#include "pos/orderbook.h"
#include "pos/settlement.h"
#include "pos/roomposting.h"

#include <QRegularExpression>
#include <QTime>
#include <algorithm>

namespace hotel::spa {

namespace {

// The item code is selected twice, the second time as itemcode2, so that both columns can be told
// apart by name.
const char* kGridColumns =
    "tableno AS \"Table\", kotno AS \"Bill No\", KotMain AS \"Order No\", itemcode AS \"Code\", "
    "itemname AS \"Item Name\", quentity AS \"Qty.\", unitprice AS \"Unit Price\", totalprice AS \"Total Price\", "
    "waiterno AS \"Staff ID\", person AS \"PAX\", closer, date, time, itemcode AS itemcode2, LineId";

// Twelve-hour text such as "02:05:09 PM". Sorted as text, "01:00:00 PM" comes before "11:00:00
// AM", so it must not be used to order rows.
QString clockText() { return QTime::currentTime().toString(QStringLiteral("hh:mm:ss AP")); }

// Both ends count: zero and the bound itself pass. With `positive` set, zero is refused as well.
bool inLineRange(Money v, bool positive)
{
    return !v.isNegative() && v <= maxLineNumber() && (!positive || v > Money());
}

}  // namespace

// ---- rooms and lists

QStringList spaRooms(Database& db)
{
    // Entries are trimmed and blank ones dropped, so "101, 102,,103 " gives three rooms. isSpaRoom
    // relies on this, because it compares whole texts.
    QStringList rooms;
    for (const QString& r : siteSetting(db, spaRoomsKey(), QStringLiteral("101,102,103,104,105,106"))
                                .split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!r.trimmed().isEmpty())
            rooms << r.trimmed();
    return rooms;
}

// An exact comparison with the trimmed entries: "101" matches, " 101" does not. Callers pass the
// text as it should be stored.
bool isSpaRoom(Database& db, const QString& text) { return spaRooms(db).contains(text); }

QString notSpaRoomMessage(Database& db, const QString& text)
{
    return QStringLiteral("Room # ") + text + QStringLiteral(" is not valid room...!!! valid room is(") +
           spaRooms(db).join(QLatin1Char(',')) + QStringLiteral(")");
}

// One more than the highest bill number in salesSPA, or 1 when the table is empty: after 41 it
// gives 42. Nothing is reserved, so two clerks may see the same number; the number that counts is
// the one addLine returns from the save.
qint64 provisionalBillNo(Database& db)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT MAX(kotno) FROM salesSPA"));
    return v.isNull() ? 1 : qRound64(variantNumber(v)) + 1;
}

QString gridColumns() { return QLatin1String(kGridColumns); }

std::vector<PendingBill> pendingBills(Database& db)
{
    // Grouping is by table and bill together, so a bill whose lines carry two table values comes
    // back as two entries, each with its own sum. Cancelled and paid lines are left out of the
    // total.
    const RecordSet rs = db.query(
        QStringLiteral("SELECT tableno, kotno, MIN(time) AS time, SUM(totalprice) AS total FROM salesSPA "
                       "WHERE paid = 'N' AND staffno = ? AND cancel = 'N' GROUP BY tableno, kotno "
                       "ORDER BY tableno, kotno"),
        {kStaffNo});
    std::vector<PendingBill> bills;
    bills.reserve(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r)
        bills.push_back({variantText(rs.at(r, "tableno")).trimmed(), qRound64(variantNumber(rs.at(r, "kotno"))),
                         rs.moneyAt(r, "total"), variantText(rs.at(r, "time")).trimmed()});
    return bills;
}

// ---- the catalogue

namespace {
// Turns the first row of a menu query into an Item. An empty result returns before `found` is set,
// so callers must test `found` before they use the code or the price.
Item itemOf(const RecordSet& rs)
{
    Item it;
    if (rs.isEmpty())
        return it;
    it.found = true;
    it.code = rs.text("repid");
    it.name = rs.text("repname");
    it.price = rs.money("price");
    it.foodType = rs.text("foodtype");
    it.group = rs.text("kitchen");
    return it;
}
}  // namespace

// Matches the whole code, blanks around it aside. For codes typed in part there is itemsByCode.
Item itemByCode(Database& db, const QString& code)
{
    return itemOf(db.query(QStringLiteral("SELECT repid, repname, price, foodtype, kitchen FROM MenuSPA WHERE repid = ?"),
                           {code.trimmed()}));
}

// Names may repeat in the menu; the row with the lowest repid wins, so the same name gives the
// same item each time. `spaOnly` narrows the search to food type SPA.
Item itemByName(Database& db, const QString& name, bool spaOnly)
{
    return itemOf(db.query(QStringLiteral("SELECT repid, repname, price, foodtype, kitchen FROM MenuSPA "
                                          "WHERE repname = ?%1 ORDER BY repid LIMIT 1")
                               .arg(spaOnly ? QStringLiteral(" AND foodtype = 'SPA'") : QString()),
                           {name.trimmed()}));
}

// Finds items by the start of their code across all food types, while itemsByName offers SPA items
// only. The SQL from typedPrefixSql and the values from typedPrefixParams belong together: change
// one and the placeholders no longer fit.
QStringList itemsByCode(Database& db, const QString& prefix)
{
    return accounts::namesOf(db,
                             QStringLiteral("SELECT repname || ' ' || repid FROM MenuSPA WHERE ")
                                 + typedPrefixSql(QStringLiteral("repid")) + QStringLiteral(" ORDER BY repname"),
                             typedPrefixParams(prefix));
}

QStringList itemsByName(Database& db, const QString& prefix)
{
    // The database's comparison: trailing blanks do not count.
    const QString p = QString(prefix).remove(QRegularExpression(QStringLiteral("\\s+$")));
    // Nothing typed, or blanks alone, lists every SPA item instead of searching for an empty
    // prefix.
    if (p.isEmpty())
        return accounts::namesOf(
            db, QStringLiteral("SELECT repname || ' ' || repid FROM MenuSPA WHERE foodtype = 'SPA' ORDER BY repname"));
    return accounts::namesOf(db,
                             QStringLiteral("SELECT repname || ' ' || repid FROM MenuSPA WHERE foodtype = 'SPA' AND ")
                                 + typedPrefixSql(QStringLiteral("repname")) + QStringLiteral(" ORDER BY repname"),
                             typedPrefixParams(p));
}

// Three blanks stand between name and code here, one in the two searches above. Code that splits a
// picked entry has to allow for both.
QStringList allItems(Database& db)
{
    return accounts::namesOf(db, QStringLiteral("SELECT repname || '   ' || repid FROM MenuSPA ORDER BY repname"));
}

// The id must read as a whole number: "007" looks for 7, while an empty text or "12a" is answered
// with false without a query.
bool staffExists(Database& db, const QString& id)
{
    bool ok = false;
    const qint64 n = id.trimmed().toLongLong(&ok);
    return ok && db.exists(QStringLiteral("SELECT 1 FROM tblWaiter WHERE waiterno = ?"), {n});
}

Money lineTotal(Money quantity, Money rate) { return pos::lineTotalToEven(quantity, rate); }

// The order book's quantity bound also limits the rate and the total of a line, through
// inLineRange. The desk must have an order book for this to be answered.
Money maxLineNumber() { return required(spaDesk().book).quantityBound; }

// ---- order lines

std::function<void()>& afterBillDrawnHook()
{
    // One hook for the whole program, empty until something is assigned through the reference.
    // addLine hands it to each save, so whoever sets it should clear it again, or later lines will
    // carry it too.
    static std::function<void()> hook;
    return hook;
}

// Checks the room and the numbers first, so a refusal there touches no bill. The menu lookup runs
// as a step of pos::saveLine, which also settles the bill number.
LineResult addLine(Database& db, const OrderLine& in, const ClerkContext& clerk)
{
    LineResult r;
    const pos::Desk& d = spaDesk();
    if (!isSpaRoom(db, in.room)) {
        r.kind = LineResult::NotSpaRoom;
        return r;
    }
    // A rate or total of zero is accepted; a negative one, or one above the bound, is not. The
    // quantity is judged by the desk's own rule.
    if (!pos::quantityInBound(d, in.quantity) || !inLineRange(in.rate, false) || !inLineRange(in.total, false)) {
        r.kind = LineResult::BadNumber;
        return r;
    }
    pos::LineToSave line;
    line.table = in.room.trimmed();
    line.bill = in.bill;
    pos::LineSaveSteps steps;
    // Looks the item up and fills the line's columns. Returning false makes the save come back as
    // Refused, which is reported below as UnknownItem. The lambda refers to this call's locals, so
    // it must not be kept beyond it.
    steps.priced = [&](pos::LineToSave& l) {
        const Item item = itemByCode(db, in.itemCode);
        if (!item.found)
            return false;
        // The rate and the total are the typed ones.
        l.itemCode = item.code;
        // A name picked from the list keeps the list's separating blanks in
        // its box; stored with them, the line would never match its item's
        // name in the item-wise reports, which compare names exactly.
        const QString name = QString(in.itemName).remove(QRegularExpression(QStringLiteral("\\s+$")));
        // An empty name box falls back to the menu's name. Food type and group are copied from the
        // menu onto the line, and processBill later picks the discount by this stored group. The
        // discount, service, VAT and total columns start at zero and get their values when the
        // bill is processed.
        l.values.set("itemname", name.isEmpty() ? item.name : name)
            .set("quentity", in.quantity)
            .set("unitprice", in.rate)
            .set("totalprice", in.total)
            .set("waiterno", in.waiter.trimmed())
            .set("time", in.time)
            .set("printuser", "Nil")
            .set("KotMain", in.orderNo.trimmed())
            .set("person", in.pax)
            .set("foodtype", item.foodType)
            .set("paymode", QString())
            .set("kitchen", item.group)
            .set("discount", Money())
            .set("disAmt", Money())
            .set("Service", Money())
            .set("VAT", Money())
            .set("GrossTotal", Money())
            .set("NetTotal", Money());
        return true;
    };
    steps.afterDrawn = afterBillDrawnHook();
    const pos::LineSaved s = pos::saveLine(db, d, line, clerk, steps);
    r.bill = s.bill;
    r.lineId = s.lineId;
    // Whatever is neither Refused nor BillClosed counts as Added, so a new outcome of
    // pos::saveLine needs its own case here.
    r.kind = s.kind == pos::LineSaved::Refused      ? LineResult::UnknownItem
             : s.kind == pos::LineSaved::BillClosed ? LineResult::BillClosed
                                                    : LineResult::Added;
    // A line that was not added leaves no numbers behind, so a caller cannot take up a bill or
    // line id that came back with a refusal.
    if (r.kind != LineResult::Added)
        r.bill = r.lineId = 0;
    return r;
}

// ---- the bill receive tab

Recall recallBill(Database& db, const QString& text)
{
    Recall r;
    // A text that is a number as a whole is looked up as a table, the SPA room. Anything else has
    // to carry a guest-room number after its first character.
    const QString typed = text.trimmed();
    bool isNumber = false;
    typed.toLongLong(&isNumber);
    bool byRoom = false;
    int room = 0;
    if (!isNumber) {
        // A guest-room entry: "R" and the room number.
        bool ok = false;
        // Up to four characters after the first: "R205" gives 205. When they are no number, or not
        // above zero, the empty Recall is returned without a search.
        room = typed.mid(1, 4).toInt(&ok);
        if (!ok || room <= 0)
            return r;
        const pos::RoomStay g = pos::roomStay(db, room);
        // The guest's name is filled in before the bill is looked for, so it is returned even when
        // the room has no open bill and `found` stays unset.
        if (g.inHouse) {
            r.guestsFound = true;
            r.guests = g.firstName + QLatin1Char(' ') + g.lastName;
        }
        // Only a leading R, in either case, turns the search to the guest room; with another first
        // character the whole text is searched as a table.
        byRoom = typed.left(1).toUpper() == QLatin1String("R");
    }
    // The bill's first pending line, with the bill's discount row (one per bill).
    const RecordSet rs = byRoom ? pos::firstOpenLine(db, spaDesk(), QStringLiteral("roomno"), room)
                                : pos::firstOpenLine(db, spaDesk(), QStringLiteral("tableno"), typed);
    if (rs.isEmpty())
        return r;
    r.found = true;
    r.head.bill = rs.integer("kotno");
    // The typed text becomes the table, not the tableno of the line found. A bill recalled with
    // "R205" therefore carries "R205" into the generated print rows and the bill header.
    r.head.table = typed;
    r.head.room = int(rs.integer("roomno"));
    r.head.date = rs.date("date");
    r.head.kotNo = rs.text("KotMain");
    // The order type is read from the line's time column, and it is written back to columns named
    // time further on.
    r.head.orderType = rs.text("time");
    r.head.waiter = rs.text("waiterno");
    r.head.pax = int(rs.integer("person"));
    // disc_bill is null when the bill has no stored discounts. The flag lets the caller tell that
    // case from a stored row whose percentages are all zero.
    if (!rs.isNull("disc_bill")) {
        r.hasDiscountRow = true;
        r.discounts.food = rs.money("Food");
        r.discounts.beverage = rs.money("Beverage");
        r.discounts.spa = rs.money("SPA");
        r.discounts.massage = rs.money("Massage");
        r.discounts.tips = rs.money("Tips");
    }
    return r;
}

// Has three outcomes: WrongId when no profile carries the id, Found with a percentage, and
// otherwise the kind a new Membership starts with, for a member whose membership gives no SPA
// discount.
Membership memberDiscount(Database& db, const QString& memberId)
{
    Membership m;
    const RecordSet p = db.query(
        QStringLiteral("SELECT fldID, fldMeberShip FROM tblProfilePersonalInfo WHERE fldMemIDMain = ? ORDER BY fldID LIMIT 1"),
        {memberId.trimmed()});
    if (p.isEmpty()) {
        m.kind = Membership::WrongId;
        return m;
    }
    // The profile exists but names no membership, so this is not reported as a wrong id.
    if (p.isNull("fldID") || p.integer("fldID") == 0 || p.text("fldMeberShip").trimmed().isEmpty())
        return m;
    // The SPA's discount is the sixth outlet percentage.
    const RecordSet t = db.query(QStringLiteral("SELECT Dis6 FROM tblMembershipInfo WHERE MemType = ?"),
                                 {p.text("fldMeberShip")});
    if (t.isEmpty() || t.isNull("Dis6"))
        return m;
    m.kind = Membership::Found;
    m.percent = t.money("Dis6");
    return m;
}

// The order of these four is a contract: confirmDiscounts uses the index for its percentages and
// for the amounts and discounts in Pricing. Names are in capitals because they are compared with
// upper-cased menu groups.
const std::array<Group, 4>& groups()
{
    static const std::array<Group, 4> g = {{
        {"SPA", "BG9999", "Summary of SPA ...", "SPA discount  ... % ", "Total of SPA ..."},
        {"MASSAGE", "FD9999", "Summary of Massage ...", "Massage discount  ... % ", "Total of Massage  ..."},
        {"FOOD", "BG9999", "Summary of Food ...", "Food discount  ... % ", "Total of Food ..."},
        {"BEVERAGE", "BG9999", "Summary of Beverage ...", "Beverage discount  ... % ", "Total of Beverage ..."},
    }};
    return g;
}

// The bill's check-in time as "HH:mm": the order-time box takes what the
// clerk types, so "9:30", "09:30:00" or "10:30 AM" are read as the time of
// day they name; a text that names no time stays as it is.
static QString checkInHoursMinutes(const QString& typed)
{
    const QString t = typed.trimmed();
    // The first form that fits the whole text wins. "10:30 AM" fails the 24-hour forms because of
    // its ending and is read by a later one; "2:15 pm" becomes "14:15" once it is upper-cased.
    for (const char* form : {"H:mm", "H:mm:ss", "h:mm AP", "h:mm:ss AP", "h:mmAP", "h:mm:ssAP"}) {
        const QTime time = QTime::fromString(t.toUpper(), QString::fromLatin1(form));
        if (time.isValid())
            return time.toString(QStringLiteral("HH:mm"));
    }
    // The unread text can still serve spaChargeText, which takes the first two and last two
    // characters: "1030" gives hour 10 and minute 30.
    return t;
}

// Builds the text of a SPA line from the check-in time and the quantity, read as hours. For
// "10:30" and 1.50 hours, the 50 hundredths are 30 minutes; 30 and 30 make 60, which carries, so
// the check-out is 12:00.
QString spaChargeText(const QString& checkIn, Money hours)
{
    const QString in = checkInHoursMinutes(checkIn);
    const int hour = int(LeadingNumber(in.left(2)));
    const Money minute = LeadingMoney(in.right(2));
    // The hours are split by their text: whole hours before the point, hundredths from the last
    // two characters. This depends on FormatMoney writing two decimals.
    const QString q = FormatMoney(hours).trimmed();
    const int dot = q.indexOf(QLatin1Char('.'));
    const int whole = int(LeadingNumber(dot < 0 ? q : q.left(dot)));
    const Money hundredths = LeadingMoney(q.right(2));
    int outHour = hour + whole;
    // Hundredths of an hour become minutes by 60/100: 25 hundredths are 15 minutes.
    Money outMinute = minute + hundredths.times(60, 100);
    QString minutes;
    const Money sixty = Money::fromTaka(60);
    // One carry is enough: at most 59 minutes of a clock time plus 59.4 from 99 hundredths stay
    // below 120. From 10:45, 1.50 hours gives 75 minutes, so the hour goes from 11 to 12 and 15
    // minutes remain.
    if (outMinute == sixty) {
        ++outHour;
        minutes = QStringLiteral("00");
    } else if (outMinute > sixty) {
        ++outHour;
        minutes = (outMinute - sixty).toString();
    } else {
        minutes = outMinute.toString();
    }
    return QStringLiteral("SPA Charge (C/In ") + in + QStringLiteral(" - C/Out ") + QString::number(outHour) +
           QLatin1Char(':') + minutes + QLatin1Char(')');
}

// Stores the discounts, rebuilds the bill's printable rows and returns the totals. It may be
// repeated for the same bill: the discount row is overwritten and the old printable rows are
// deleted first.
Pricing confirmDiscounts(Database& db, const BillHead& head, const Discounts& disc, const ClerkContext& clerk)
{
    Pricing p;
    db.retrying([&] {
        // The block can run more than once, and the amounts below are added up with +=, so each
        // run has to start from an empty Pricing.
        p = Pricing{};
        Transaction t(db);
        // The bill held by its guard: a bill settled, or without a live
        // line, has nothing to build.
        if (!pos::guardBill(db, spaDesk(), head.bill))
            return;
        // The bill's live lines in one read, with srt2's rates Ok shows and
        // whether the bill has printable lines, settled rows and a header
        // yet (a first Ok has none of them to clear or to renumber).
        static const Columns kLine = Columns(QStringLiteral("salesSPA"), QStringLiteral("s"),
                                             {"LineId", "itemcode", "itemname", "quentity", "unitprice", "totalprice",
                                              "date", "tableno", "roomno", "waiterno", "time", "entrytime",
                                              "itementryuser", "printuser", "KotMain", "person"})
                                         .join(QStringLiteral("MenuSPA"), QStringLiteral("m"), {"kitchen"});
        // The inner select x always yields one row and is left-joined to the lines, so the rates
        // and flags can be read even for a bill without lines. A line whose item is not in MenuSPA
        // drops out through the inner join. The first four parameters are all the bill number:
        // three for the EXISTS tests, one for the lines.
        const RecordSet read = db.query(
            QStringLiteral("SELECT x.rate_service, x.rate_vat, x.printed_rows, x.settled_rows, x.header_rows, l.* FROM "
                           "(SELECT (SELECT service FROM srt2 LIMIT 1) AS rate_service, "
                           "(SELECT tax FROM srt2 LIMIT 1) AS rate_vat, "
                           "CASE WHEN EXISTS (SELECT 1 FROM SalesSubSPA WHERE kotno = ?) THEN 1 ELSE 0 END AS printed_rows, "
                           "CASE WHEN EXISTS (SELECT 1 FROM billSPA WHERE kotno = ?) THEN 1 ELSE 0 END AS settled_rows, "
                           "CASE WHEN EXISTS (SELECT 1 FROM tblDiscountSPA WHERE kotno = ?) THEN 1 ELSE 0 END AS header_rows) x "
                           "LEFT JOIN (%1) l ON 1 = 1 ORDER BY %2")
                .arg(kLine.select(QStringLiteral("FROM salesSPA s JOIN MenuSPA m ON m.repid = s.itemcode "
                                                 "WHERE s.kotno = ? AND s.staffno = ? AND s.cancel = 'N'")),
                     pos::entryOrder(QStringLiteral("l"))),
            {head.bill, head.bill, head.bill, head.bill, kStaffNo});
        p.servicePct = read.moneyAt(0, "rate_service");
        p.vatPct = read.moneyAt(0, "rate_vat");
        p.discounts = disc;
        // One row per bill, replaced on conflict, so the latest percentages stand.
        db.exec(QStringLiteral("INSERT INTO AllSPADiscount(Food, Beverage, SPA, Massage, Tips, kotno) "
                               "VALUES(?, ?, ?, ?, ?, ?) ON CONFLICT (kotno) DO UPDATE SET Food = excluded.Food, "
                               "Beverage = excluded.Beverage, SPA = excluded.SPA, Massage = excluded.Massage, "
                               "Tips = excluded.Tips"),
                {disc.food.toSql(), disc.beverage.toSql(), disc.spa.toSql(), disc.massage.toSql(), disc.tips.toSql(),
                 head.bill});

        // The printable lines: the bill's live lines laid out by group,
        // written in one statement.
        if (read.integer("printed_rows") > 0)
            db.exec(QStringLiteral("DELETE FROM SalesSubSPA WHERE kotno = ?"), {head.bill});
        RecordSet lines;
        // A null LineId means the join found no line. The single row then holds only rates and
        // flags and must not be laid out as a line.
        if (!read.isNull("LineId"))
            lines = read;
        // Follows the order of groups(), which differs from the order of the columns in
        // AllSPADiscount. If the two orders part, a group gets another group's percentage.
        const std::array<Money, 4> pct = {disc.spa, disc.massage, disc.food, disc.beverage};
        const QString now = clockText();
        // Makes a row that stands for no order line: item name and amounts are null, the rest
        // comes from the bill's head and the clerk. Spacer rows use it as it is; summary, discount
        // and total rows fill in the name and the total.
        auto generated = [&](const char* marker, qint64 sin) {
            Row r;
            r.set("itemcode", QString::fromLatin1(marker))
                .set("kotno", head.bill)
                .set("itemname", QVariant())
                .set("quentity", QVariant())
                .set("unitprice", QVariant())
                .set("totalprice", QVariant())
                .set("date", head.date)
                .set("tableno", head.table)
                .set("roomno", head.room)
                .set("waiterno", head.waiter)
                .set("time", head.orderType)
                .set("entrytime", now)
                .set("itementryuser", clerk.userId)
                .set("printuser", clerk.userId)
                .set("KotMain", head.kotNo.trimmed())
                .set("person", head.pax)
                .set("sin", sin);
            return r;
        };
        QVector<Row> rows;
        // The print orders by sin, so the number has to rise from row to row. Gaps do no harm: a
        // group without a discount leaves one before the next spacer.
        qint64 sin = 1;
        for (int g = 0; g < 4; ++g) {
            const Group& grp = groups()[g];
            // Two spacer rows precede each group but the first, even when a group is empty. A bill
            // with one FOOD line has spacers at 2, 3, 5 and 6, the line at 7, a blank row at 8 and
            // the summary at 9.
            if (g > 0) {
                ++sin;
                rows << generated("BG9999", sin);
                ++sin;
                rows << generated("BG9999", sin);
                ++sin;
            }
            bool any = false;
            for (int i = 0; i < lines.rowCount(); ++i) {
                const QString kitchen = variantText(lines.at(i, "kitchen"));
                // A line whose menu group is none of the four is neither printed nor added to the
                // amounts. processBill leaves out the same lines when it compares the gross.
                if (kitchen.trimmed().toUpper() != QLatin1String(grp.name))
                    continue;
                any = true;
                Row r;
                // A SPA line prints its time span in place of the item's name, worked out from the
                // line's time and its quantity as hours.
                const QString name = kitchen.trimmed() == QLatin1String("SPA")
                                         ? spaChargeText(variantText(lines.at(i, "time")), lines.moneyAt(i, "quentity"))
                                         : variantText(lines.at(i, "itemname"));
                r.set("itemcode", lines.at(i, "itemcode"))
                    .set("kotno", head.bill)
                    .set("itemname", name)
                    .set("quentity", lines.moneyAt(i, "quentity"))
                    .set("unitprice", lines.moneyAt(i, "unitprice"))
                    .set("totalprice", lines.moneyAt(i, "totalprice"))
                    .set("date", lines.at(i, "date"))
                    .set("tableno", lines.at(i, "tableno"))
                    .set("roomno", lines.at(i, "roomno"))
                    .set("waiterno", lines.at(i, "waiterno"))
                    .set("time", lines.at(i, "time"))
                    .set("entrytime", lines.at(i, "entrytime"))
                    .set("itementryuser", lines.at(i, "itementryuser"))
                    .set("printuser", lines.at(i, "printuser"))
                    .set("KotMain", lines.at(i, "KotMain"))
                    .set("person", lines.at(i, "person"))
                    .set("sin", sin);
                rows << r;
                p.amount[g] += lines.moneyAt(i, "totalprice");
                ++sin;
            }
            // A group without lines gets no summary; its amount and discount stay zero.
            if (!any)
                continue;
            rows << generated(grp.marker, sin);
            ++sin;
            Row summary = generated(grp.marker, sin);
            summary.set("itemname", QString::fromLatin1(grp.summary)).set("totalprice", p.amount[g]);
            rows << summary;
            ++sin;
            // Rounded to two decimals on the group's whole amount: 7.5 % of 1,250.50 is 93.7875,
            // printed and counted as 93.79. processBill works out the lines' own discounts
            // separately and does not round them to two decimals.
            p.discount[g] = percent(p.amount[g], pct[g], 2, kRoundRule);
            // Without a discount the summary row already shows the group's final amount, so the
            // discount and total rows are left out.
            if (p.discount[g].isZero())
                continue;
            Row d = generated(grp.marker, sin);
            // The percentage is appended to the label, and the amount is stored as a negative so
            // that the print shows a deduction.
            d.set("itemname", QString::fromLatin1(grp.discount) + pct[g].toString())
                .set("totalprice", Money() - p.discount[g]);
            rows << d;
            ++sin;
            Row total = generated(grp.marker, sin);
            total.set("itemname", QString::fromLatin1(grp.total)).set("totalprice", p.amount[g] - p.discount[g]);
            rows << total;
        }
        insertRows(db, QStringLiteral("SalesSubSPA"), rows);
        for (int g = 0; g < 4; ++g) {
            // The bill's totals are sums of the group figures already rounded, so the net agrees
            // with the group totals on the print.
            p.gross += p.amount[g];
            p.discountTotal += p.discount[g];
        }
        p.net = p.gross - p.discountTotal;

        // The order number on the bill's lines, settled rows and header
        // (those it has).
        const QString kot = head.kotNo.trimmed();
        // Goes by bill number alone, so cancelled lines get the order number too.
        db.exec(QStringLiteral("UPDATE salesSPA SET KotMain = ? WHERE kotno = ?"), {kot, head.bill});
        if (read.integer("settled_rows") > 0)
            db.exec(QStringLiteral("UPDATE billSPA SET KotMain = ? WHERE kotno = ?"), {kot, head.bill});
        if (read.integer("header_rows") > 0)
            db.exec(QStringLiteral("UPDATE tblDiscountSPA SET KotMain = ? WHERE kotno = ?"), {kot, head.bill});
        t.commit();
        // Set only after the commit. When the guard refuses the bill, Pricing keeps no bill
        // number, and processBill then answers NotRebuilt.
        p.bill = head.bill;
    });
    return p;
}

namespace {
// The order numbers ascending by number, joined by ", ".
QString joinOrderNos(QStringList numbers)
{
    // Sorts by the leading number, so "9" comes before "12", which plain text order would reverse.
    // Equal numbers fall back to the text: "9, 12, 12A".
    std::stable_sort(numbers.begin(), numbers.end(), [](const QString& a, const QString& b) {
        const double x = LeadingNumber(a), y = LeadingNumber(b);
        return x != y ? x < y : a < b;
    });
    return numbers.join(QStringLiteral(", "));
}
}  // namespace

// Cancelled lines count as well, since only the bill and the staff number are asked. processBill
// builds the same list from the lines it has already read.
QString orderNoList(Database& db, qint64 bill)
{
    return joinOrderNos(accounts::namesOf(
        db, QStringLiteral("SELECT DISTINCT KotMain FROM salesSPA WHERE kotno = ? AND staffno = ?"), {bill, kStaffNo}));
}

// Only describes the print and reads nothing itself. The totals come from the BillState, while the
// lines are fetched through the selection from the rows confirmDiscounts wrote, so those must be
// in place first.
report::ReportRequest billReport(const ProcessInput& in, const pos::BillState& s, const QString& kotList)
{
    report::ReportRequest r;
    // The bill's heading names it: a save offers it ("SPA Guest Bill.pdf");
    // the preview's window keeps the title of the desk's bill print.
    const QString heading = spaDesk().bills.titleOther;  // "SPA Guest Bill"
    r.templateName = spaDesk().bills.printTemplate;
    r.sheetName = heading;
    // forServiceCharge and forVat carry percentages; the amounts go into forTotalServiceCharge and
    // forGovtTax.
    r.formula(QStringLiteral("forRestaurentName"), heading)
        .formula(QStringLiteral("forGuestName"), in.guestName.trimmed())
        .formula(QStringLiteral("forTotal"), FormatMoneyGrouped(s.BillNet))
        .formula(QStringLiteral("forDiscount"), FormatMoneyGrouped(s.BillDiscount))
        .formula(QStringLiteral("forServiceCharge"), s.SerPercent.toString())
        .formula(QStringLiteral("forVat"), s.VatPercent.toString())
        .formula(QStringLiteral("forKotMain"), kotList)
        .formula(QStringLiteral("forRoomService"), QStringLiteral("0"))
        .formula(QStringLiteral("forTotalServiceCharge"), FormatMoney(s.BillServiceAmt))
        .formula(QStringLiteral("forGovtTax"), FormatMoneyGrouped(s.BillVatAmt))
        .formula(QStringLiteral("forChallanNo"), QStringLiteral("Challan #"))
        .formula(QStringLiteral("forPromotion"), QStringLiteral("0"));
    r.selection = QStringLiteral("SELECT * FROM SalesSubSPA WHERE kotno = ? ORDER BY sin");
    r.params = {in.head.bill};
    r.windowTitle = QStringLiteral("Restaurant Bill");
    return r;
}

// Prices the bill for good: compares it with what Ok showed, writes each line's figures, reprices
// the held bill, then writes header and audit row, all in one transaction. A refusal returns
// before the commit, and `kind` says why.
Processed processBill(Database& db, const ProcessInput& in, const ClerkContext& clerk)
{
    Processed out;
    // A Pricing without a bill, or of another bill, would put foreign totals on this one. The
    // operator has to confirm the discounts first.
    if (in.pricing.bill <= 0 || in.pricing.bill != in.head.bill) {
        out.kind = Processed::NotRebuilt;
        return out;
    }
    pos::BillState s;
    s.BillGross = in.pricing.gross;
    s.BillDiscount = in.pricing.discountTotal;
    s.BillNet = in.pricing.net;
    s.SerPercent = in.servicePct;
    s.VatPercent = in.vatPct;
    // Works out service charge, VAT and the totals from the fields set above, so it must come
    // after them. It depends on the input alone and therefore stays outside the block that may be
    // repeated.
    s.serVat(spaDesk(), in.discounts.percentSum());
    out.discountAmount = in.discounts.percentSum().isZero() ? Money() : s.BillDiscount;
    db.retrying([&] {
        // Set again on each run, so that a refusal noted by an earlier attempt does not outlive
        // it.
        out.kind = Processed::Done;
        Transaction t(db);
        // The audit row's day, held before the bill in the same statement.
        const pos::HeldBill bill = pos::guardBillOnDay(db, spaDesk(), in.head.bill, clerk.businessDate);
        if (!bill) {
            out.kind = Processed::BillChanged;
            return;
        }
        // The lines are those Ok laid out: a line added, edited or removed
        // since would be printed at a price the bill never showed. One read
        // of the bill's lines gives the four groups' gross, whether a line is
        // still unpaid, the order numbers, and each line's amount and group.
        const RecordSet read = db.query(
            QStringLiteral("SELECT s.LineId, s.KotMain, s.totalprice, s.cancel, s.paid, UPPER(TRIM(s.kitchen)) AS line_group, "
                           "UPPER(TRIM(m.kitchen)) AS menu_group "
                           "FROM salesSPA s LEFT JOIN MenuSPA m ON m.repid = s.itemcode "
                           "WHERE s.kotno = ? AND s.staffno = ? ORDER BY s.LineId"),
            {in.head.bill, kStaffNo});
        static const QStringList kGroups{QStringLiteral("SPA"), QStringLiteral("MASSAGE"), QStringLiteral("FOOD"),
                                         QStringLiteral("BEVERAGE")};
        Money gross;
        qint64 unpaid = 0;
        QStringList orderNos;
        for (int r = 0; r < read.rowCount(); ++r) {
            // Must count exactly the lines confirmDiscounts laid out: not cancelled, with a menu
            // group among the four. A different rule here would refuse bills that have not
            // changed.
            if (variantText(read.at(r, "cancel")) == QLatin1String("N")
                && kGroups.contains(variantText(read.at(r, "menu_group"))))
                gross += read.moneyAt(r, "totalprice");
            if (variantText(read.at(r, "paid")) == QLatin1String("N"))
                ++unpaid;
            const QString kot = variantText(read.at(r, "KotMain"));
            if (!orderNos.contains(kot))
                orderNos << kot;
        }
        // If Ok showed 1,000 and a line of 200 was added since, 1,200 does not match and the bill
        // has to be confirmed again. A bill with no unpaid line left is refused too. Nothing has
        // been written at this point.
        if (gross != in.pricing.gross || unpaid == 0) {
            out.kind = Processed::BillChanged;
            return;
        }
        // Each line's discount, net, service charge, VAT and gross by its own
        // group's percentage, none rounded but to the millionth an amount
        // holds (half to even), each from the one before as stored: the
        // discount of the line's amount, the net what is left, the service
        // charge of the net, the VAT of the net with it, the gross their sum.
        // Worked in the program (SQLite's own arithmetic is binary) and
        // written in one statement, however many lines the bill has.
        const auto groupPct = [&](const QString& group) {
            if (group == QLatin1String("FOOD"))
                return in.discounts.food;
            if (group == QLatin1String("BEVERAGE"))
                return in.discounts.beverage;
            if (group == QLatin1String("SPA"))
                return in.discounts.spa;
            if (group == QLatin1String("MASSAGE"))
                return in.discounts.massage;
            return Money();
        };
        // Six CASE texts, each with its own list of values. Every WHEN added to a text needs its
        // id and value added to the matching list in the same pass.
        QString discountCase, disCase, netCase, serCase, vatCase, grossCase;
        Params discountP, disP, netP, serP, vatP, grossP;
        for (int r = 0; r < read.rowCount(); ++r) {
            const QVariant id = read.at(r, "LineId");
            const Money pct = groupPct(variantText(read.at(r, "line_group")));
            const QString when = QStringLiteral(" WHEN ? THEN ?");
            discountCase += when;
            discountP << id << pct.toSql();
            disCase += when;
            netCase += when;
            serCase += when;
            vatCase += when;
            grossCase += when;
            // The WHEN texts for this line are already added, so null values have to be added too;
            // left out, every later value would move to the wrong placeholder.
            if (read.at(r, "totalprice").isNull()) {
                // A line without an amount keeps none.
                disP << id << QVariant();
                netP << id << QVariant();
                serP << id << QVariant();
                vatP << id << QVariant();
                grossP << id << QVariant();
                continue;
            }
            const Money a = read.moneyAt(r, "totalprice");
            // With an amount of 1,000, discount 10 %, service 10 % and VAT 15 %: discount 100, net
            // 900, service 90, VAT 148.50 on 990, gross 1,138.50.
            const Money d = percent(a, pct, kRoundRule);
            const Money n = a - d;
            const Money sc = percent(n, s.SerPercent, kRoundRule);
            const Money v = percent(n + sc, s.VatPercent, kRoundRule);
            disP << id << d.toSql();
            netP << id << n.toSql();
            serP << id << sc.toSql();
            vatP << id << v.toSql();
            grossP << id << (n + sc + v).toSql();
        }
        // A CASE without a WHEN is not valid SQL, so with no lines the column is set to itself.
        // The ELSE leaves a line that is not listed as it was.
        const auto byLine = [](const QString& whens, const char* column) {
            return whens.isEmpty() ? QString::fromLatin1(column)
                                   : QStringLiteral("CASE LineId%1 ELSE %2 END").arg(whens, QLatin1String(column));
        };
        // The values are bound by position, so the lists follow the order of the SET clause: net
        // comes before service and VAT. The clerk goes first, bill and staff number last.
        Params params{clerk.userId};
        params += discountP;
        params += disP;
        params += netP;
        params += serP;
        params += vatP;
        params += grossP;
        params << in.head.bill << kStaffNo;
        db.exec(QStringLiteral("UPDATE salesSPA SET printuser = ?, billprint = 'Y', discount = %1, disAmt = %2, "
                               "NetTotal = %3, Service = %4, VAT = %5, GrossTotal = %6 WHERE kotno = ? AND staffno = ?")
                    .arg(byLine(discountCase, "discount"), byLine(disCase, "disAmt"), byLine(netCase, "NetTotal"),
                         byLine(serCase, "Service"), byLine(vatCase, "VAT"), byLine(grossCase, "GrossTotal")),
                params);
        // A bill received in part is never priced below what it received;
        // priced at exactly what it received, it is received in full.
        const pos::HeldBill held = pos::repriceHeld(bill, s.BillGrandTotal);
        // The lines have been updated by now, but returning here skips the commit along with the
        // header and the audit row.
        if (!held) {
            out.kind = held.refusal == pos::BillRefusal::BelowReceived ? Processed::BelowReceived : Processed::BillChanged;
            return;
        }
        if (held.landsOnReceived())
            pos::closeReceivedBill(db, spaDesk(), in.head.bill);
        out.kotList = joinOrderNos(orderNos);
        // A new header takes the bill's date and order numbers; one printed
        // before keeps them.
        db.exec(QStringLiteral("INSERT INTO tblDiscountSPA(userid, tableno, kotno, drate, damount, totalcost, gtotal, "
                               "service, tax, stotal, ttotal, serp, taxp, waiterno, time, roomno, date, KotMain) "
                               "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                               "ON CONFLICT (kotno) DO UPDATE SET userid = excluded.userid, tableno = excluded.tableno, "
                               "drate = excluded.drate, damount = excluded.damount, totalcost = excluded.totalcost, "
                               "gtotal = excluded.gtotal, service = excluded.service, tax = excluded.tax, "
                               "stotal = excluded.stotal, ttotal = excluded.ttotal, serp = excluded.serp, "
                               "taxp = excluded.taxp, waiterno = excluded.waiterno, time = excluded.time, "
                               "roomno = excluded.roomno"),
                {clerk.userId, in.head.table, in.head.bill, s.DiscountRate.toSql(), out.discountAmount.toSql(),
                 s.BillNet.toSql(), s.BillGross.toSql(), s.BillServiceAmt.toSql(), s.BillVatAmt.toSql(),
                 s.BillSubTotal.toSql(), s.BillGrandTotal.toSql(), s.SerPercent.toString(), s.VatPercent.toString(),
                 in.head.waiter, in.head.orderType, in.head.room, in.head.date, out.kotList});
        // Written before the commit, so the audit row and the pricing it records are kept
        // together.
        writeAudit(db, clerk, QStringLiteral("Bill Receive Form"),
                   QStringLiteral("Table No.: %1, Room No.: %2, Person : %3, Discount : %4 %")
                       .arg(in.head.table)
                       .arg(in.head.room)
                       .arg(in.head.pax)
                       .arg(in.discountPct.toString()),
                   QStringLiteral("Time: %1, Bill No.: %2, Total Amount: %3 Tk.")
                       .arg(in.head.orderType)
                       .arg(in.head.bill)
                       .arg(s.BillNet.toString()));
        t.commit();
    });
    // The state is handed back for a refused bill as well; the report is built only for Done,
    // because only then do the stored figures match it.
    out.state = s;
    if (out.kind == Processed::Done)
        out.report = billReport(in, s, out.kotList);
    return out;
}

// ---- the settlement

namespace {
// The set's name is written into the text, so the select can be nested in another statement
// without adding a parameter; callers bind just the account name.
QString cardSetSql()
{
    return QStringLiteral("SELECT AccountNo FROM CityAccountSettings WHERE SetName = '%1'")
        .arg(pos::chargeToSets::card());
}
QString reservedSetSql()
{
    return QStringLiteral("SELECT AccountNo FROM CityAccountSettings WHERE SetName = '%1'")
        .arg(pos::chargeToSets::nonCompany());
}
}  // namespace

bool isCardAccount(Database& db, const QString& name)
{
    return db.exists(QStringLiteral("SELECT 1 FROM ca_list WHERE CA_NAME = ? AND CA_NO IN (%1)").arg(cardSetSql()),
                     {name.trimmed()});
}

// A company is any account outside the reserved set, so an account that belongs to no set counts
// as one. As NOT IN never matches against a null, the set's account numbers must not be null.
bool isCompanyAccount(Database& db, const QString& name)
{
    return db.exists(QStringLiteral("SELECT 1 FROM ca_list WHERE CA_NAME = ? AND CA_NO NOT IN (%1)").arg(reservedSetSql()),
                     {name.trimmed()});
}

// Uses the same set as isCardAccount, so what the list offers is what settleBill accepts.
// companyAccounts and isCompanyAccount are paired the same way.
QStringList cardAccounts(Database& db)
{
    return accounts::namesOf(
        db, QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO IN (%1) ORDER BY CA_NAME").arg(cardSetSql()));
}

QStringList companyAccounts(Database& db)
{
    return accounts::namesOf(
        db, QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO NOT IN (%1) ORDER BY CA_NAME").arg(reservedSetSql()));
}

QStringList chequeAccounts(Database& db)
{
    return accounts::namesOf(db, QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO IN (SELECT AccountNo FROM "
                                                "CityAccountSettings WHERE SetName = ?) ORDER BY CA_NAME"),
                             {pos::chargeToSets::bankCheque()});
}

// Rooms marked with gust = 1 in rlist, except room 2000, which is never offered.
QStringList occupiedRooms(Database& db)
{
    return accounts::namesOf(db, QStringLiteral("SELECT room_no FROM rlist WHERE gust = 1 AND room_no NOT IN (2000) "
                                                "ORDER BY room_no"));
}

// Empty when nobody is in house, so the caller can tell an empty room from a named guest.
QString roomGuestName(Database& db, int room)
{
    const pos::RoomStay s = pos::roomStay(db, room);
    if (!s.inHouse)
        return QString();
    return s.title + QLatin1Char(' ') + s.firstName + QLatin1Char(' ') + s.lastName;
}

// Checks the named accounts against the SPA's own sets, then copies the input into a Settlement
// for pos::settleBill, which does the rest. A blank account is let through here and left to that
// call.
pos::SettlementResult settleBill(Database& db, const SettleInput& in, const ClerkContext& clerk)
{
    const pos::Desk& d = spaDesk();
    pos::SettlementResult refused;
    refused.kind = pos::SettlementResult::UnknownAccount;
    // The accounts the lists offer, and no other: a card bill on a card
    // account of the SPA's list, a company bill on a company.
    if (in.payMode == QLatin1String("Credit Card") && !in.chargeTo.trimmed().isEmpty() &&
        !isCardAccount(db, in.chargeTo))
        return refused;
    // May be null for a mode the desk has no rule for; the tests on `rule` below allow for that,
    // and such a mode carries no tip.
    const pos::PayModeRule* rule = pos::payModeRule(d, in.payMode);
    if (rule && rule->ledger == pos::Ledger::Account && !in.chargeTo.trimmed().isEmpty() &&
        !isCompanyAccount(db, in.chargeTo))
        return refused;
    // For a payment in parts, the part is set before its own test, so the returned refusal names
    // the one that failed. A part that is not ticked is not checked, even if its account box still
    // holds a name.
    if (rule && rule->ledger == pos::Ledger::Parts) {
        // The part named, so that the window says so at that part's list.
        refused.unknownPart = pos::SettlementResult::Part::Card;
        if (in.cardTicked && !in.cardAccount.trimmed().isEmpty() && !isCardAccount(db, in.cardAccount))
            return refused;
        refused.unknownPart = pos::SettlementResult::Part::Company;
        if (in.companyTicked && !in.companyAccount.trimmed().isEmpty() && !isCompanyAccount(db, in.companyAccount))
            return refused;
    }
    pos::Settlement s;
    s.bill = in.head.bill;
    s.payMode = in.payMode;
    s.chargeTo = in.chargeTo;
    s.table = in.head.table;
    s.room = in.head.room;
    s.date = in.head.date;
    s.waiter = in.head.waiter;
    s.kotNo = in.head.kotNo;
    s.orderType = in.head.orderType;
    s.amount = in.amount;
    s.discountPct = in.discountPct;
    s.discountAmount = in.discountAmount;
    // The tip goes only where its mode books one.
    s.tips = rule && rule->tips ? in.tips : Money();
    s.guestName = in.guestName;
    // The account the bill is charged to also goes in as the company, trimmed, while chargeTo
    // keeps the text as it was entered.
    s.company = in.chargeTo.trimmed();
    s.priceText = in.priceText;
    s.netText = in.netText;
    s.amountText = in.amountText;
    s.kotList = in.kotList;
    s.state = in.state;
    s.serviceCode = folioCode();
    s.folioTitle = d.postings.postedTitle;
    s.cash = in.cash;
    s.companyPart = in.companyPart;
    s.cardPart = in.cardPart;
    s.companyTicked = in.companyTicked;
    s.cardTicked = in.cardTicked;
    s.companyAccount = in.companyAccount;
    s.cardAccount = in.cardAccount;
    return pos::settleBill(db, d, s, clerk);
}

// Registers the SPA under its desk key with three forms of one question: a direct test for a room
// and day, the same as a query, and a query for a whole day.
void registerPendingChecks()
{
    const pos::Desk& d = spaDesk();
    // No room is no room's bill: a selection that finds nothing.
    const auto roomQuery = [](int room, const QDate& day) -> std::pair<QString, Params> {
        // A query that returns no row and binds nothing, so callers get a usable statement for
        // room 0 and lines without a room are not taken for a guest's open bill.
        if (room <= 0)
            return {QStringLiteral("SELECT 1 WHERE 1 = 0"), {}};
        return {QStringLiteral("SELECT 1 FROM salesSPA WHERE roomno = ? AND date = ? AND paid = 'N' AND closer = 'N' "
                               "AND cancel = 'N' AND staffno = ?"),
                {room, day, kStaffNo}};
    };
    folio::PendingBillCheck check(
                      d.id.heading,
                      [roomQuery](Database& db, int room, const QDate& day) {
                          const auto [sql, params] = roomQuery(room, day);
                          // The room test comes first, so no query runs when there is no room to
                          // ask about.
                          return room > 0 && db.exists(sql, params);
                      },
                      {},
                      // The day close asks the SPA in its own order, with its own text.
                      QString(), QString());
    // The same lambda feeds the direct test and the query, so the two cannot disagree about what
    // counts as pending.
    check.pendingQuery = roomQuery;
    // The day close asks every line of the day, whoever wrote it.
    check.pendingOnDayQuery = [](const QDate& day) {
        return std::pair<QString, Params>{QStringLiteral("SELECT 1 FROM salesSPA WHERE date = ? AND paid = 'N' "
                                                         "AND closer = 'N' AND cancel = 'N'"),
                                          {day}};
    };
    folio::registerPendingBillCheck(d.id.key, std::move(check));
}

}  // namespace hotel::spa
