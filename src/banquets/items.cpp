/*
 * Adds, changes, deletes and lists the service items of a banquet reservation or a registered
 * function, with shared SQL whose table and column names come from an ItemBook. Save and update
 * first turn the typed text into numbers and find the master item, then open a transaction, take
 * the owner's row with an update that changes nothing, and only then test and write. Refusals come
 * back as an ItemResult kind and leave before the commit. A change to a registration is also
 * priced against what its printed bill has received.
 */
#include "items.h"

#include "core/audit.h"
#include "core/businessdate.h"
#include "core/helpers.h"
#include "core/rows.h"
#include "funbill.h"
#include "funcodes.h"
#include "pos/settlementsteps.h"

namespace hotel::banquets {

const ItemBook& reservationItems()
{
    static const ItemBook b{QStringLiteral("tblfundetail"), QStringLiteral("fdid"), QStringLiteral("bookingno"), false};
    return b;
}

// The true sends the owner checks to tblfun_mst_mst and switches on the extra columns of a new
// row, the received test in updateItem and the bill test in deleteItem.
const ItemBook& registrationItems()
{
    static const ItemBook b{QStringLiteral("tblfun_dtl_dtl"), QStringLiteral("itemid"), QStringLiteral("functionno"),
                            true};
    return b;
}

namespace {

// The owner's row as the items window may use it: an unregistered
// reservation, or an open registration, whose first day has not passed.
QString ownerSelect(const ItemBook& b)
{
    // The registration's and the booking's persons come under one name.
    static const Columns kRegistration(QStringLiteral("tblfun_mst_mst"), {"person AS persons", "shiftcount", "BanCon"});
    static const Columns kBooking(QStringLiteral("tblfunmaster"), {"minperson AS persons", "shiftcount", "BanCon"});
    // Both texts take the owner number first and the date second, with the same conditions as
    // holdOwner. Keep the two in step: saveItem reads the shift count from this query once
    // holdOwner has succeeded, without testing for an empty result.
    return b.registration ? kRegistration.select("FROM tblfun_mst_mst WHERE functionno = ? AND close = 0 AND functiondate >= ?")
                          : kBooking.select("FROM tblfunmaster WHERE bookingno = ? AND ar = 0 AND fundate >= ?");
}

// Holds the owner's row until the transaction ends, so the registration or
// the settlement of the same owner waits for this save.
bool holdOwner(Database& db, const ItemBook& b, qint64 owner, const QDate& day)
{
    // Setting a column to itself changes no data but still takes the row as a write does. The
    // WHERE repeats the state and date tests, so a count of 0 means the owner is missing, no
    // longer open or past its first day.
    const QString sql = b.registration
        ? QStringLiteral("UPDATE tblfun_mst_mst SET close = close WHERE functionno = ? AND close = 0 "
                         "AND functiondate >= ?")
        : QStringLiteral("UPDATE tblfunmaster SET ar = ar WHERE bookingno = ? AND ar = 0 AND fundate >= ?");
    return db.exec(sql, {owner, day}) > 0;
}

ItemResult result(ItemResult::Kind k)
{
    ItemResult r;
    r.kind = k;
    return r;
}

struct Numbers {
    Money unitPrice;
    int persons = 0;
};

// Gives both numbers or none, so a caller answers one BadNumber whichever box is at fault. The
// price may run from 0 to 100,000,000 Taka, both included. "450" with "0" passes and makes an
// amount of 0; "450" with "-1" gives nullopt.
std::optional<Numbers> numbersOf(const ItemEntry& e)
{
    const std::optional<Money> price = Money::parse(e.unitPrice.trimmed());
    // No persons is an item of no amount, as the booking's minimum of 0
    // proposes it; fewer than none would credit the function.
    const std::optional<int> persons = wholeNumber(e.persons, 0, 1000000);
    if (!price || *price < Money() || *price > Money::fromTaka(100000000) || !persons)
        return std::nullopt;
    return Numbers{*price, *persons};
}

// Whether a function's printed bill, its item `id` at `amount`, would come
// below what was received on it, priced as its print prices it (its stored
// rates, the open items, the advances), in one read under the owner's hold.
// A function never printed has nothing priced to hold.
bool changeUndercutsReceived(Database& db, qint64 function, qint64 id, Money amount)
{
    // The first two parameters put the new amount in place of the stored one for row `id`. With
    // open items of 10,000 and 5,000, changing the second to 2,000 gives a total of 12,000 before
    // anything is written. Closed or paid rows stay out of the total, while the advances sum the
    // credit of all the function's rows.
    const RecordSet rs = db.query(
        QStringLiteral("SELECT b.discountrate, b.scrate, b.taxrate, "
                       "(SELECT COALESCE(SUM(r.amount), 0) FROM tblfunreceive r WHERE r.functionno = b.functionno) "
                       "AS received, "
                       "(SELECT COALESCE(SUM(CASE WHEN d.itemid = ? THEN ? ELSE d.totalamount END), 0) "
                       "FROM tblfun_dtl_dtl d WHERE d.functionno = b.functionno AND d.close = 0 AND d.paid = 0) AS total, "
                       "(SELECT COALESCE(SUM(d.credit), 0) FROM tblfun_dtl_dtl d WHERE d.functionno = b.functionno) "
                       "AS advances FROM tblfunbill b WHERE b.functionno = ?"),
        {id, amount.toSql(), function});
    if (rs.isEmpty())
        return false;
    BillChoice c;
    c.total = rs.money("total");
    c.discountRate = rs.money("discountrate");
    // The discount is worked out from the stored rate on the new total, so c.total must be set
    // first.
    c.discount = discountOf(c.total, c.discountRate);
    c.serviceRate = rs.money("scrate");
    c.vatRate = rs.money("taxrate");
    c.advances = rs.money("advances");
    return pos::undercutsReceived(rs.money("received"), billFigures(c).grandTotal);
}

}  // namespace

// Looks the owner up without holding it, so a save has to test it again. nullopt does not tell an
// unknown number from an owner that is closed, registered or past its first day.
std::optional<ItemOwner> itemOwner(Database& db, const ItemBook& book, qint64 number, const QDate& businessDate)
{
    const RecordSet rs = db.query(ownerSelect(book), {number, businessDate});
    if (rs.isEmpty())
        return std::nullopt;
    ItemOwner o;
    o.number = number;
    o.persons = int(rs.number("persons"));
    o.shiftCount = int(rs.number("shiftcount"));
    o.hallCode = rs.text("BanCon");
    // A booking shows its items while one is still open; a registration any row.
    o.hasItems = db.exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?%3")
                               .arg(book.table, book.ownerColumn,
                                    book.registration ? QString() : QStringLiteral(" AND close = 0")),
                           {number});
    return o;
}

QStringList itemNames(Database& db, const QString& itemType)
{
    QStringList out;
    RecordSet rs =
        db.query(QStringLiteral("SELECT itemname FROM tblfunmenu WHERE itemtype = ? ORDER BY itemname"), {itemType});
    for (; !rs.eof(); rs.moveNext())
        out << rs.text("itemname");
    return out;
}

// Names are not assumed unique within a type: the rows are ordered by itemcode and the first is
// taken, so the lowest code wins each time.
std::optional<MasterItem> masterItem(Database& db, const QString& itemType, const QString& itemName)
{
    const RecordSet rs = db.query(QStringLiteral("SELECT itemcode, rate FROM tblfunmenu WHERE itemtype = ? AND "
                                                 "itemname = ? ORDER BY itemcode"),
                                  {itemType, itemName});
    if (rs.isEmpty())
        return std::nullopt;
    return MasterItem{rs.text("itemcode"), rs.money("rate")};
}

// Reads the slot's first row by item id. nullopt means the slot has no row yet, while a row with a
// blank time returns an empty text, so a caller can tell the two apart.
std::optional<QString> slotServiceTime(Database& db, const ItemBook& book, qint64 owner, const QString& slot)
{
    const RecordSet rs = db.query(QStringLiteral("SELECT servicetime FROM %1 WHERE %2 = ? AND dtime = ? ORDER BY %3")
                                      .arg(book.table, book.ownerColumn, book.idColumn),
                                  {owner, slot});
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text("servicetime");
}

// The persons are widened to 64 bits before the multiplication. 120 persons at 450 give 54,000.
Money itemAmount(Money unitPrice, int persons) { return unitPrice * qint64(persons); }

// The tests run from date to boxes, hall, numbers and master item, and the first to fail decides
// the answer, so a closed day is reported even when boxes are empty. In the transaction the item
// code either grows what is stored or becomes a new row.
ItemResult saveItem(Database& db, const ItemBook& book, const ItemEntry& e, const ClerkContext& ctx)
{
    if (!IsBusinessDate(db, e.entryDate))
        return result(ItemResult::DayClosed);
    if (e.itemType.isEmpty() || e.itemName.isEmpty() || e.unitPrice.isEmpty() || e.persons.isEmpty())
        return result(ItemResult::Incomplete);
    if (e.hallText.isEmpty())
        return result(ItemResult::NoHall);
    const std::optional<Numbers> n = numbersOf(e);
    if (!n)
        return result(ItemResult::BadNumber);
    const std::optional<MasterItem> item = masterItem(db, e.itemType, e.itemName);
    if (!item)
        return result(ItemResult::UnknownItem);

    ItemResult out;
    db.retrying([&] {
        // The block can run again, so the result starts afresh and keeps no id or amount from an
        // attempt that did not commit.
        out = ItemResult();
        Transaction t(db);
        // The item is dated the business date under the day close's lock,
        // taken before the booking or function.
        const HeldBusinessDate day = businessDateForSave(db, ctx.businessDate);
        if (!holdOwner(db, book, e.owner, day)) {
            out.kind = ItemResult::NoOwner;
            return;
        }
        const RecordSet owner = db.query(ownerSelect(book), {e.owner, day.date()});
        const RecordSet same = db.query(QStringLiteral("SELECT person FROM %1 WHERE %2 = ? AND itemcode = ? ORDER BY %3")
                                            .arg(book.table, book.ownerColumn, book.idColumn),
                                        {e.owner, item->code});
        if (!same.isEmpty()) {
            // The same item again, in any slot: one row, the persons added.
            out.kind = ItemResult::Merged;
            // The amount covers the summed persons, so the sum comes first: 100 stored and 50
            // typed at 450 give 150 persons and 67,500.
            out.persons = int(variantNumber(same.value("person"))) + n->persons;
            out.amount = fourDecimals(itemAmount(n->unitPrice, out.persons));
            db.exec(QStringLiteral("UPDATE %1 SET person = ?, totalamount = ? WHERE %2 = ? AND itemcode = ?")
                        .arg(book.table, book.ownerColumn),
                    {out.persons, out.amount.toSql(), e.owner, item->code});
            // The merge ends here and must not fall through to the insert. No number is drawn, so
            // out.id stays 0.
            t.commit();
            return;
        }
        out.kind = ItemResult::Added;
        out.persons = n->persons;
        out.amount = itemAmount(n->unitPrice, n->persons);
        // The item's number is drawn in its row's own insert.
        Row row{{book.ownerColumn, e.owner},
                {QStringLiteral("itemtype"), e.itemType},
                {QStringLiteral("itemcode"), item->code},
                {QStringLiteral("itemname"), e.itemName},
                {QStringLiteral("unitprice"), n->unitPrice.toSql()},
                {QStringLiteral("person"), n->persons},
                {QStringLiteral("shiftcount"), int(owner.number("shiftcount"))},
                {QStringLiteral("totalamount"), out.amount.toSql()},
                {QStringLiteral("close"), 0},
                {QStringLiteral("refbillno"), 0},
                {QStringLiteral("userid"), ctx.userId},
                {QStringLiteral("date"), day.dateFor(db)},
                {QStringLiteral("time"), timeOfDay()},
                {QStringLiteral("dtime"), e.slot},
                {QStringLiteral("servicetime"), e.serviceTime},
                {QStringLiteral("BanCon"), e.hallCode}};
        // These columns are written for a registration alone. With paid and close both 0, the new
        // row counts in the total that changeUndercutsReceived works out.
        if (book.registration) {
            row.set(QStringLiteral("paid"), 0);
            row.set(QStringLiteral("bookingno"), 0);
            row.set(QStringLiteral("Amount"), out.amount);
            row.set(QStringLiteral("DisAmt"), 0);
        }
        out.id = insertNumberedRow(db, book.table, book.idColumn, row);
        t.commit();
    });
    return out;
}

ItemResult updateItem(Database& db, const ItemBook& book, const ItemChange& c, const ClerkContext& ctx)
{
    const ItemEntry& e = c.entry;
    const std::optional<Numbers> n = numbersOf(e);
    if (!n)
        return result(ItemResult::BadNumber);
    const std::optional<MasterItem> item = masterItem(db, e.itemType, e.itemName);
    if (!item)
        return result(ItemResult::UnknownItem);
    ItemResult out = result(ItemResult::Updated);
    out.id = c.id;
    out.persons = n->persons;
    out.amount = itemAmount(n->unitPrice, n->persons);
    db.retrying([&] {
        out.kind = ItemResult::Updated;
        Transaction t(db);
        if (!holdOwner(db, book, e.owner, ctx.businessDate)) {
            out.kind = ItemResult::NoOwner;
            return;
        }
        // Must follow the hold and come before the first write, so that a refusal leaves the
        // slot's service time and the row untouched.
        if (book.registration && changeUndercutsReceived(db, e.owner, c.id, out.amount)) {
            out.kind = ItemResult::BelowReceived;
            return;
        }
        // One service time per slot: a change reaches every item of it.
        if (e.serviceTime != c.loadedServiceTime)
            db.exec(QStringLiteral("UPDATE %1 SET servicetime = ? WHERE %2 = ? AND dtime = ?")
                        .arg(book.table, book.ownerColumn),
                    {e.serviceTime, e.owner, e.slot});
        Row row{{QStringLiteral("itemtype"), e.itemType},
                {QStringLiteral("itemcode"), item->code},
                {QStringLiteral("itemname"), e.itemName},
                {QStringLiteral("unitprice"), n->unitPrice.toSql()},
                {QStringLiteral("person"), n->persons},
                {QStringLiteral("totalamount"), out.amount.toSql()},
                {QStringLiteral("BanCon"), e.hallCode}};
        // Only food moves to the slot shown; other items keep theirs.
        if (e.itemType.toUpper() == QLatin1String("FOOD")) {
            // The slot-wide update above matched slots as stored, so a food row moving into e.slot
            // was missed by it and takes the service time here. The test ignores case: "Food"
            // counts as FOOD.
            row.set(QStringLiteral("dtime"), e.slot);
            row.set(QStringLiteral("servicetime"), e.serviceTime);
        }
        // The row must still be open, belong to this owner and carry the code it had when loaded.
        // If someone has since turned it into a different item, nothing matches and their change
        // is not written over.
        if (updateRows(db, book.table, row,
                       QStringLiteral("%1 = ? AND %2 = ? AND itemcode = ? AND close = 0")
                           .arg(book.idColumn, book.ownerColumn),
                       {c.id, e.owner, c.loadedCode})
            == 0) {
            // Leaving without the commit also keeps the slot's service time update above from
            // being committed.
            out.kind = ItemResult::NotFound;
            return;
        }
        t.commit();
    });
    return out;
}

// Takes the owner from the picked row itself, so the caller passes only the id. For a registration
// the order matters: find the function, hold it, test for a bill, then delete.
ItemResult deleteItem(Database& db, const ItemBook& book, qint64 pickedId)
{
    ItemResult out = result(ItemResult::Deleted);
    out.id = pickedId;
    db.retrying([&] {
        out.kind = ItemResult::Deleted;
        Transaction t(db);
        const QVariant owner = db.scalar(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(book.ownerColumn, book.table, book.idColumn),
            {pickedId});
        if (owner.isNull()) {
            out.kind = ItemResult::NotFound;
            return;
        }
        if (book.registration) {
            // The bill test is made for the function the picked row belongs
            // to, under that function's lock.
            db.exec(QStringLiteral("UPDATE tblfun_mst_mst SET close = close WHERE functionno = ?"), {owner});
            if (db.exists(QStringLiteral("SELECT 1 FROM tblfunbill WHERE functionno = ?"), {owner})) {
                out.kind = ItemResult::BillPrinted;
                return;
            }
        }
        db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(book.table, book.idColumn), {pickedId});
        if (book.registration
            && !db.exists(QStringLiteral("SELECT 1 FROM tblfun_dtl_dtl WHERE functionno = ?"), {owner}))
            db.exec(QStringLiteral("DELETE FROM tblfunbill WHERE functionno = ?"), {owner});
        t.commit();
    });
    return out;
}

RecordSet itemGrid(Database& db, const ItemBook& book, qint64 owner, bool withPayments)
{
    QString sql = QStringLiteral("SELECT %1, itemtype, itemname, unitprice, person, shiftcount, totalamount, %2, "
                                 "dtime, servicetime FROM %3 WHERE %1 = ?")
                      .arg(book.ownerColumn, book.idColumn, book.table);
    // In SQL a NULL itemtype does not satisfy this test, so such a row is left out together with
    // the payments.
    if (!withPayments)
        sql += QStringLiteral(" AND itemtype <> 'PAYMENT'");
    return db.query(sql + QStringLiteral(" ORDER BY %1").arg(book.idColumn), {owner});
}

}  // namespace hotel::banquets
