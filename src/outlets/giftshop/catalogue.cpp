/*
 * Keeps the gift shop's rows of the Menu table and builds the request for their printed list. The
 * list reads stay within one foodtype, and a group narrows them further. Each save first checks
 * the typed texts, then runs its change and its log row in one transaction inside db.retrying, and
 * hands back the outcome as an ItemSave. A refusal inside the transaction returns before the log
 * and the commit.
 */
#include "catalogue.h"

#include "giftshop.h"

#include "common/money.h"
#include "common/rows.h"
#include "outlets/orderentry.h"

namespace hotel::giftshop {

namespace {

// The limit itself is allowed: priceOf refuses only what is greater.
Money maxPrice() { return Money::fromTaka(10000000); }

// An empty group and the exact word ALL both mean no filter; the comparison is case-sensitive.
bool isAll(const QString& g) { return g.isEmpty() || g == QLatin1String("ALL"); }

// Accepts amounts from zero to maxPrice() inclusive; unreadable text, a negative amount or a
// larger one gives nullopt. So 0 and 10000000 pass, and 10000001 is refused.
std::optional<Money> priceOf(const QString& text)
{
    const std::optional<Money> p = Money::parse(text.trimmed());
    if (!p || p->isNegative() || *p > maxPrice())
        return std::nullopt;
    return p;
}

void log(Database& db, const outlets::ItemLog& l, const ClerkContext& clerk) { outlets::writeItemLog(db, l, clerk); }

}  // namespace

// The window reads these columns back from its grid by position (0 foodtype, 1 repname, 2 price, 3
// kitchen, 4 repid), so their order must not change alone.
RecordSet catalogueRows(Database& db, const QString& group)
{
    const QString cols = QStringLiteral("SELECT foodtype, repname, price, kitchen, repid FROM Menu WHERE foodtype = ?");
    if (isAll(group))
        return db.query(cols + QStringLiteral(" ORDER BY foodtype, repname"), {giftShopWord()});
    return db.query(cols + QStringLiteral(" AND kitchen = ? ORDER BY foodtype, repname"), {giftShopWord(), group});
}

// ALL comes first, so the window can select it as index 0. Items with a NULL kitchen add no group
// and appear under ALL alone.
QStringList catalogueGroups(Database& db)
{
    const RecordSet rs = db.query(
        QStringLiteral("SELECT DISTINCT kitchen FROM Menu WHERE foodtype = ? AND kitchen IS NOT NULL ORDER BY kitchen"),
        {giftShopWord()});
    QStringList l{QStringLiteral("ALL")};
    for (int i = 0; i < rs.rowCount(); ++i)
        l << variantText(rs.at(i, 0));
    return l;
}

// Trims and upper-cases the id, so " ab123 " is stored as AB123. The pointer stored may be null
// and is written on success alone.
ItemSave checkItemId(Database& db, const QString& typed, QString* stored)
{
    const QString id = typed.trimmed();
    // There is no foodtype condition because an id must be unique over the whole table. This test
    // precedes the length test, so a taken id of another length is reported as a duplicate.
    if (db.exists(QStringLiteral("SELECT 1 FROM Menu WHERE UPPER(repid) = ?"), {id.toUpper()}))
        return ItemSave::DuplicateId;
    if (id.size() != 5)
        return ItemSave::WrongLength;
    if (stored)
        *stored = id.toUpper();
    return ItemSave::Done;
}

// The first failing check decides the result. The item is not const because an empty group becomes
// NILL, which the caller sees even when a later check fails.
ItemSave addItem(Database& db, CatalogueItem& item, const ClerkContext& clerk)
{
    if (item.id.trimmed().isEmpty())
        return ItemSave::NoId;
    if (item.name.isEmpty())
        return ItemSave::NoName;
    if (item.price.isEmpty())
        return ItemSave::NoPrice;
    if (item.group.isEmpty())
        item.group = QStringLiteral("NILL");
    if (item.kind.isEmpty())
        return ItemSave::NoKind;
    const std::optional<Money> price = priceOf(item.price);
    if (!price)
        return ItemSave::BadPrice;
    ItemSave r = ItemSave::Done;
    db.retrying([&] {
        Transaction t(db);
        QString id;
        // The id is checked in the same transaction as the insert that depends on it. This assigns
        // r on each run of the lambda, so no result of an earlier run survives.
        r = checkItemId(db, item.id, &id);
        if (r != ItemSave::Done)
            return;
        insertRow(db, QStringLiteral("Menu"),
                  Row{{"repid", id},
                      {"repname", item.name},
                      {"price", price->toSql()},
                      {"itemcost", Money().toSql()},
                      {"kitchen", item.group},
                      {"foodtype", item.kind}});
        outlets::ItemLog l;
        l.fromName = QStringLiteral("Gift Shop Menu Entry");
        l.table = QStringLiteral("Type: ") + item.kind;
        l.room = QStringLiteral("Kitchen: ") + item.group;
        l.itemName = QStringLiteral("Item: ") + item.name;
        l.itemCode = QStringLiteral("Code: ") + id;
        l.itemPrice = QStringLiteral("Price: ") + item.price;
        log(db, l, clerk);
        t.commit();
    });
    return r;
}

// The old values go into the log alone. The id and foodtype select the row and are not changed by
// the update.
ItemSave updateItem(Database& db, const CatalogueItem& item, const CatalogueItem& old, const ClerkContext& clerk)
{
    if (item.id.trimmed().isEmpty())
        return ItemSave::NoId;
    const std::optional<Money> price = priceOf(item.price);
    if (!price)
        return ItemSave::BadPrice;
    ItemSave r = ItemSave::Done;
    db.retrying([&] {
        // Reset on each run, so a NotFound from an earlier run cannot outlast a later success.
        r = ItemSave::Done;
        Transaction t(db);
        // Zero rows changed means that the id is unknown or belongs to another foodtype; both give
        // NotFound.
        if (db.exec(QStringLiteral("UPDATE Menu SET repname = ?, price = ?, kitchen = ? WHERE repid = ? AND foodtype = ?"),
                    {item.name.trimmed(), price->toSql(), item.group.trimmed(), item.id.trimmed(), giftShopWord()})
            == 0) {
            r = ItemSave::NotFound;
            return;
        }
        // The log's fields serve as labelled text slots here: billNo carries the old name and
        // kotNo the old price.
        outlets::ItemLog l;
        l.fromName = QStringLiteral("Gift Shop Menu Edit");
        l.table = QStringLiteral("Type Was: ") + old.kind;
        l.room = QStringLiteral("Kitchen Was: ") + old.group;
        l.billNo = QStringLiteral("Item Was: ") + old.name;
        l.kotNo = QStringLiteral("Price Was: ") + old.price;
        l.itemName = QStringLiteral("New Type: ") + item.kind;
        l.itemCode = QStringLiteral("New Kitchen: ") + item.group;
        l.itemPrice = QStringLiteral("New Item: ") + item.name;
        l.quantity = QStringLiteral("New Price: ") + item.price;
        log(db, l, clerk);
        t.commit();
    });
    return r;
}

// Only the id picks the row within the foodtype; the other fields of item are logged as passed in,
// not read from the table.
ItemSave deleteItem(Database& db, const CatalogueItem& item, const ClerkContext& clerk)
{
    if (item.id.trimmed().isEmpty())
        return ItemSave::NoId;
    ItemSave r = ItemSave::Done;
    db.retrying([&] {
        r = ItemSave::Done;
        Transaction t(db);
        if (db.exec(QStringLiteral("DELETE FROM Menu WHERE repid = ? AND foodtype = ?"), {item.id.trimmed(), giftShopWord()})
            == 0) {
            r = ItemSave::NotFound;
            return;
        }
        outlets::ItemLog l;
        l.fromName = QStringLiteral("Rest. Menu Delete");
        l.table = QStringLiteral("Type: ") + item.kind;
        l.room = QStringLiteral("Kitchen: ") + item.group;
        l.itemName = QStringLiteral("Item: ") + item.name;
        l.itemCode = QStringLiteral("Code: ") + item.id.trimmed();
        l.itemPrice = QStringLiteral("Price: ") + item.price;
        log(db, l, clerk);
        t.commit();
    });
    return r;
}

// The values in params fill the question marks in order, so the two must change together: one
// value for all groups, two for a single group.
report::ReportRequest menuPrint(const QString& group)
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptRestMenu.rpt");
    r.windowTitle = QStringLiteral("Restaurant Report");
    if (isAll(group)) {
        r.selection = QStringLiteral("SELECT * FROM Menu WHERE foodtype = ? ORDER BY repid");
        r.params = {giftShopWord()};
    } else {
        r.selection = QStringLiteral("SELECT * FROM Menu WHERE foodtype = ? AND kitchen = ? ORDER BY repid");
        r.params = {giftShopWord(), group};
    }
    r.formula(QStringLiteral("forRestName"), QStringLiteral("Gift Shop Menu"));
    return r;
}

}  // namespace hotel::giftshop
