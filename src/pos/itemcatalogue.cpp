/*
 * Builds the SQL for a desk's item table from an ItemCatalogue description and checks, saves,
 * deletes and prints its items. Reads and the printed list share one path: a search text becomes a
 * Rows condition, which is then put into a SELECT, so the grid and the print filter alike. The
 * three writes check the boxes first, then do the row change and its trail in one transaction
 * inside db.retrying, leaving before the commit when a rule refuses. Refusals come back as
 * ItemSave values, which itemSaveMessage turns into the desk's wording.
 */
#include "itemcatalogue.h"

#include "itemlog.h"

#include "core/audit.h"
#include "core/businessdate.h"
#include "core/money.h"
#include "core/rows.h"

#include <optional>

namespace hotel::pos {

namespace {

// The bound itself is still a valid price: priceOf refuses only amounts above 10,000,000 Taka.
Money maxPrice() { return Money::fromTaka(10000000); }

// Only the exact capitals "ALL" count. Where emptySearchIsAll is false, an empty text is an
// ordinary value and filters for rows whose column is empty.
bool isAll(const ItemCatalogue& c, const QString& s)
{
    return s == QLatin1String("ALL") || (s.isEmpty() && c.emptySearchIsAll);
}

// Blanks around the amount are dropped and zero is accepted; text that does not parse, a negative
// amount or one past the bound gives nullopt.
std::optional<Money> priceOf(const QString& text)
{
    const std::optional<Money> p = Money::parse(text.trimmed());
    if (!p || p->isNegative() || *p > maxPrice())
        return std::nullopt;
    return p;
}

// The desk's rows of the table: a condition and its values, to which a
// further condition is joined with AND.
struct Rows {
    // Without the WHERE keyword, which whereText adds; empty means no condition.
    QString where;
    // One value for each ? in `where`, in the same order.
    Params params;
};

// An empty Rows where the table belongs to the desk alone. In a shared table this condition keeps
// a desk from listing, changing or deleting another desk's items.
Rows deskRows(const ItemCatalogue& c)
{
    if (c.rowsOf.isEmpty())
        return {};
    return {QStringLiteral("foodtype = ?"), {c.rowsOf}};
}

// `cond` is joined as it stands, without brackets, so one with an OR at its top level would need
// its own. Its values go after those already held, matching the order of the ? marks.
Rows andWhere(Rows r, const QString& cond, const Params& params)
{
    r.where = r.where.isEmpty() ? cond : r.where + QStringLiteral(" AND ") + cond;
    r.params += params;
    return r;
}

// The leading blank lets the result follow a table name directly; with no condition nothing is
// added.
QString whereText(const Rows& r) { return r.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + r.where; }

// serType is named only where the desk keeps it, so a table without that column can still be read.
QString gridColumns(const ItemCatalogue& c)
{
    return c.keepsKind ? QStringLiteral("foodtype, repname, price, kitchen, serType, repid")
                       : QStringLiteral("foodtype, repname, price, kitchen, repid");
}

QString searchColumn(const ItemCatalogue& c) { return c.searchByService ? QStringLiteral("foodtype") : QStringLiteral("kitchen"); }

// For rowsOf "GIFT SHOP" and a search for "TOYS" by group this gives "foodtype = ? AND kitchen =
// ?" with the values GIFT SHOP, TOYS.
Rows searched(const ItemCatalogue& c, const QString& search)
{
    if (isAll(c, search))
        return deskRows(c);
    return andWhere(deskRows(c), searchColumn(c) + QStringLiteral(" = ?"), {search});
}

// Table, columns and order go into the text and come from the description; what the clerk typed is
// only ever bound as a value.
RecordSet select(Database& db, const ItemCatalogue& c, const QString& columns, const Rows& r)
{
    return db.query(QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4").arg(columns, c.table, whereText(r), c.order), r.params);
}

// The row of the id among the desk's rows.
Rows ofId(const ItemCatalogue& c, const QString& id) { return andWhere(deskRows(c), QStringLiteral("repid = ?"), {id}); }

// Called before the caller's commit, so the change and its trail are kept or lost together.
void writeTrail(Database& db, const ItemCatalogue& c, const QString& auditAction, const ItemLog& log,
                const CatalogueItem& item, const ClerkContext& clerk)
{
    switch (c.trail) {
    case CatalogueTrail::None:
        return;
    case CatalogueTrail::Audit:
        // addItem passes no action, so under this trail a Save leaves no audit row.
        if (!auditAction.isEmpty())
            writeAudit(db, clerk, c.auditDetails, auditAction,
                       QStringLiteral("Item Name : ") + item.name + QStringLiteral(", Price : ") + item.price);
        return;
    case CatalogueTrail::ItemLog:
        writeItemLog(db, log, clerk);
        return;
    }
}

// The item log of a Save or a Delete: the item as it stands.
ItemLog itemLog(const QString& fromName, const CatalogueItem& item, const QString& id)
{
    // The log's columns are used for other things than their names say: `table` carries the
    // service and `room` the group, each with a prefix that tells the reader which.
    ItemLog l;
    l.fromName = fromName;
    l.table = QStringLiteral("Type: ") + item.service;
    l.room = QStringLiteral("Kitchen: ") + item.group;
    l.itemName = QStringLiteral("Item: ") + item.name;
    l.itemCode = QStringLiteral("Code: ") + id;
    l.itemPrice = QStringLiteral("Price: ") + item.price;
    return l;
}

}  // namespace

QString itemSaveMessage(const ItemCatalogue& c, ItemSave r, const QString& id)
{
    switch (r) {
    case ItemSave::NoId: return QStringLiteral("Insert the (Item Id)...!!!");
    case ItemSave::NoName: return c.noNameMessage;
    case ItemSave::NoPrice: return QStringLiteral("Insert the (Unit Price) In Taka...!!!");
    case ItemSave::NoType: return c.noTypeMessage;
    case ItemSave::NoService: return c.noServiceMessage;
    case ItemSave::BadPrice: return c.badPriceMessage;
    case ItemSave::DuplicateId: return QStringLiteral("Your Item Id is duplicate...!!!");
    case ItemSave::WrongLength: return c.wrongLengthMessage;
    case ItemSave::OnOpenBill: return c.openBillMessage;
    // Works on a copy of the desk's text; an empty text stays empty, so the window has nothing to
    // show.
    case ItemSave::NotFound: return QString(c.notFoundMessage).replace(QLatin1String("{id}"), id.trimmed());
    case ItemSave::Done: break;
    }
    return {};
}

RecordSet catalogueRows(Database& db, const ItemCatalogue& c, const QString& search)
{
    return select(db, c, gridColumns(c), searched(c, search));
}

RecordSet catalogueEntryRows(Database& db, const ItemCatalogue& c)
{
    // An empty service list would make "IN ()", so it falls back to every row of the desk.
    if (!c.newListsServicesOnly || c.services.isEmpty())
        return catalogueRows(db, c, QStringLiteral("ALL"));
    Params values;
    QStringList marks;
    for (const QString& s : c.services) {
        values << s;
        marks << QStringLiteral("?");
    }
    // Two services give "foodtype IN (?, ?)", still joined to the desk's own condition.
    return select(db, c, gridColumns(c),
                  andWhere(deskRows(c), QStringLiteral("foodtype IN (%1)").arg(marks.join(QLatin1String(", "))), values));
}

QStringList catalogueSearchList(Database& db, const ItemCatalogue& c)
{
    const Rows mine = deskRows(c);
    if (c.searchEmptyWhenNone
        && !db.exists(QStringLiteral("SELECT 1 FROM %1%2").arg(c.table, whereText(mine)), mine.params))
        return {};
    QStringList l{QStringLiteral("ALL")};
    if (c.searchByService)
        return l + c.services;
    // Rows with a NULL group would otherwise add a blank entry to the list.
    const Rows r = andWhere(mine, QStringLiteral("kitchen IS NOT NULL"), {});
    const RecordSet rs =
        db.query(QStringLiteral("SELECT DISTINCT kitchen FROM %1%2 ORDER BY kitchen").arg(c.table, whereText(r)), r.params);
    for (int i = 0; i < rs.rowCount(); ++i)
        l << variantText(rs.at(i, "kitchen"));
    return l;
}

ServiceLists serviceLists(const ItemCatalogue& c, const QString& service)
{
    for (const ServiceLists& s : c.serviceLists)
        if (s.service == service)
            return s;
    // An unlisted service comes back under its own name with both lists empty, not as an error.
    return {service, {}, {}};
}

// With idLength 4, "ab12 " has the right length when trimmed but counts five as typed. An id that
// is both used and of the wrong length is reported as a duplicate only under
// duplicateBeforeLength. `stored` is written only on Done.
ItemSave checkItemId(Database& db, const ItemCatalogue& c, const QString& typed, QString* stored)
{
    const QString id = typed.trimmed().toUpper();
    const bool lengthOk = c.idLength == 0 || (c.idLengthTrimmed ? typed.trimmed() : typed).size() == c.idLength;
    // Over the whole table: an id is unique across every desk that shares it.
    const bool used = db.exists(QStringLiteral("SELECT 1 FROM %1 WHERE UPPER(repid) = ?").arg(c.table), {id});
    if (used && (c.duplicateBeforeLength || lengthOk))
        return ItemSave::DuplicateId;
    if (!lengthOk)
        return ItemSave::WrongLength;
    if (stored)
        *stored = id;
    return ItemSave::Done;
}

ItemSave addItem(Database& db, const ItemCatalogue& c, CatalogueItem& item, const ClerkContext& clerk)
{
    if (item.id.trimmed().isEmpty())
        return ItemSave::NoId;
    if (item.name.isEmpty())
        return ItemSave::NoName;
    if (item.price.isEmpty())
        return ItemSave::NoPrice;
    // The default is written into the caller's item and stays there even if a later check refuses
    // the Save.
    if (item.group.isEmpty()) {
        if (c.defaultGroup.isEmpty())
            return ItemSave::NoType;
        item.group = c.defaultGroup;
    }
    if (c.keepsKind && item.kind.isEmpty())
        item.kind = c.defaultKind;
    if (item.service.isEmpty())
        return ItemSave::NoService;
    const std::optional<Money> price = priceOf(item.price);
    if (!price)
        return ItemSave::BadPrice;
    ItemSave r = ItemSave::Done;
    db.retrying([&] {
        Transaction t(db);
        if (c.trail != CatalogueTrail::None)
            businessDateForSave(db, clerk.businessDate);  // the trail row's day, before any other lock
        QString id;
        // `r` is assigned afresh on each run of the lambda, and `id` receives the upper-case form
        // that is inserted and logged.
        r = checkItemId(db, c, item.id, &id);
        if (r != ItemSave::Done)
            return;
        // The price is stored from the parsed amount, not from the typed text, which goes only to
        // the trail.
        Row row{{"repid", id},
                {"repname", item.name},
                {"price", price->toSql()},
                {"itemcost", Money().toSql()},
                {"kitchen", item.group},
                {"foodtype", item.service}};
        if (c.keepsKind)
            row.set(QStringLiteral("serType"), item.kind);
        insertRow(db, c.table, row);
        writeTrail(db, c, QString(), itemLog(c.logSave, item, id), item, clerk);
        t.commit();
    });
    return r;
}

ItemSave updateItem(Database& db, const ItemCatalogue& c, const CatalogueItem& item, const CatalogueItem& old,
                    const ClerkContext& clerk)
{
    const QString id = item.id.trimmed();
    if (id.isEmpty())
        return ItemSave::NotFound;
    const std::optional<Money> price = priceOf(item.price);
    if (!price)
        return ItemSave::BadPrice;
    // The SET marks come before the WHERE marks in the statement, so `values` must be filled in
    // this order and target.params appended after it.
    QString set = QStringLiteral("repname = ?, price = ?, kitchen = ?");
    Params values{item.name.trimmed(), price->toSql(), item.group.trimmed()};
    if (c.keepsKind) {
        set += QStringLiteral(", serType = ?");
        values << item.kind.trimmed();
    }
    const Rows target = ofId(c, id);
    ItemSave r = ItemSave::Done;
    db.retrying([&] {
        // Cleared on each run, so a NotFound from an earlier attempt cannot outlive a later one
        // that succeeds.
        r = ItemSave::Done;
        Transaction t(db);
        if (c.trail != CatalogueTrail::None)
            businessDateForSave(db, clerk.businessDate);  // the trail row's day, before any other lock
        // The changed-row count doubles as the existence check: zero means the desk has no such
        // id, and the return skips both trail and commit.
        if (db.exec(QStringLiteral("UPDATE %1 SET %2%3").arg(c.table, set, whereText(target)), values + target.params) == 0) {
            r = ItemSave::NotFound;
            return;
        }
        // One log row holds both states: the first four columns take the picked values, the last
        // four the new ones, whatever the column names suggest.
        ItemLog l;
        l.fromName = c.logUpdate;
        l.table = QStringLiteral("Type Was: ") + old.service;
        l.room = QStringLiteral("Kitchen Was: ") + old.group;
        l.billNo = QStringLiteral("Item Was: ") + old.name;
        l.kotNo = QStringLiteral("Price Was: ") + old.price;
        l.itemName = QStringLiteral("New Type: ") + item.service;
        l.itemCode = QStringLiteral("New Kitchen: ") + item.group;
        l.itemPrice = QStringLiteral("New Item: ") + item.name;
        l.quantity = QStringLiteral("New Price: ") + item.price;
        writeTrail(db, c, QStringLiteral("Update a Item"), l, item, clerk);
        t.commit();
    });
    return r;
}

// Only the id selects the row; the item's other fields serve the trail.
ItemSave deleteItem(Database& db, const ItemCatalogue& c, const CatalogueItem& item, const ClerkContext& clerk)
{
    const QString id = item.id.trimmed();
    if (id.isEmpty())
        return ItemSave::NotFound;
    const Rows target = ofId(c, id);
    ItemSave r = ItemSave::Done;
    db.retrying([&] {
        r = ItemSave::Done;
        Transaction t(db);
        if (c.trail != CatalogueTrail::None)
            businessDateForSave(db, clerk.businessDate);  // the trail row's day, before any other lock
        // An open bill names its lines' items by code: deleting one would
        // leave lines no catalogue row prices or groups.
        if (!c.openBillLines.isEmpty()
            && db.exists(QStringLiteral("SELECT 1 FROM %1 WHERE itemcode = ? AND cancel = 'N' AND paid = 'N' "
                                        "AND closer = 'N'")
                             .arg(c.openBillLines),
                         {id})) {
            // Tested before the DELETE, so an item on an open bill gets this answer and its row is
            // left alone.
            r = ItemSave::OnOpenBill;
            return;
        }
        if (db.exec(QStringLiteral("DELETE FROM %1%2").arg(c.table, whereText(target)), target.params) == 0) {
            r = ItemSave::NotFound;
            return;
        }
        writeTrail(db, c, QStringLiteral("Delete a Item"), itemLog(c.logDelete, item, id), item, clerk);
        t.commit();
    });
    return r;
}

// Only describes the print: the selection and its values are handed over in the request, and no
// database is touched here.
report::ReportRequest menuPrint(const ItemCatalogue& c, const QString& search)
{
    report::ReportRequest r;
    r.templateName = c.printTemplate;
    r.windowTitle = QStringLiteral("Restaurant Report");
    const Rows rows = searched(c, search);
    r.selection = QStringLiteral("SELECT * FROM %1%2 ORDER BY %3")
                      .arg(c.table, whereText(rows), c.printOrder.isEmpty() ? c.order : c.printOrder);
    r.params = rows.params;
    // "{search} MENU" with the search "MINI BAR" gives "MINI BAR MENU". Upper-casing comes after
    // the replacement, so it covers the search text too.
    QString title = isAll(c, search) || c.printSearchTitle.isEmpty()
                        ? c.printTitle
                        : QString(c.printSearchTitle).replace(QLatin1String("{search}"), search);
    if (c.printTitleUpper)
        title = title.toUpper();
    r.formula(QStringLiteral("forRestName"), title);
    return r;
}

}  // namespace hotel::pos
