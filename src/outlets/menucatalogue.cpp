/*
 * Checks, inserts, updates and deletes rows of the Menu table and builds the filtered selections
 * for an outlet's grid and print. The writing functions test the fields they need first, then work
 * inside a retried block that commits at its end, so an early return there leaves nothing
 * committed. Saving runs the id check again under a lock, which the check doesn't take by itself.
 * Grid and print share one rule for the kitchen filter, and no state is kept between calls.
 */
#include "menucatalogue.h"

#include "core/audit.h"
#include "core/businessdate.h"
#include "core/money.h"

namespace hotel::outlets {

namespace {

const QString kAuditDetails = QStringLiteral("Housekeeping Menu");

// Only "ALL" as it stands lists every item: an emptied filter lists the
// items of no item type, as its text says.
bool allKitchens(const QString& kitchen) { return kitchen == QLatin1String("ALL"); }

QString auditWhat(const MenuItem& item)
{
    return QStringLiteral("Item Name : ") + item.name + QStringLiteral(", Price : ") + item.price;
}

// An amount as the price box may hold it: a number, not below zero.
std::optional<Money> priceOf(const QString& text)
{
    const std::optional<Money> m = Money::parse(text.trimmed());
    // Zero passes; "abc" and "-5" both come back empty, which the callers report as NoPrice.
    if (!m || m->isNegative())
        return std::nullopt;
    return m;
}

}  // namespace

// On success this fills in stored.id alone, so the other fields of stored are empty.
MenuResult checkItemId(Database& db, const QString& typed)
{
    MenuResult r;
    const QString id = typed.trimmed();
    // Counted after trimming, so " AB123 " passes with 5, while a blank inside the id counts as a
    // character.
    if (id.size() != 5) {
        r.kind = MenuResult::WrongLength;
        return r;
    }
    if (db.exists(QStringLiteral("SELECT 1 FROM Menu WHERE repid = ?"), {id})) {
        r.kind = MenuResult::Duplicate;
        return r;
    }
    r.stored.id = id.toUpper();
    return r;
}

MenuResult saveMenuItem(Database& db, const Outlet& o, const MenuItem& item)
{
    MenuResult r;
    if (item.id.isEmpty()) {
        r.kind = MenuResult::NoId;
        return r;
    }
    if (item.name.isEmpty()) {
        r.kind = MenuResult::NoName;
        return r;
    }
    const std::optional<Money> price = priceOf(item.price);
    if (!price) {
        r.kind = MenuResult::NoPrice;
        return r;
    }
    MenuItem s = item;
    // One gap is filled, the kitchen's before the service type's: an item
    // whose kitchen was left empty keeps its service type as typed.
    if (s.kitchen.isEmpty())
        s.kitchen = required(o.catalogue).defaultKitchen;
    else if (s.serviceType.isEmpty())
        s.serviceType = required(o.catalogue).defaultServiceType;
    if (s.foodType.isEmpty()) {
        r.kind = MenuResult::NoType;
        return r;
    }
    db.retrying([&] {
        // The block may run again after a failed attempt, so nothing of an earlier result may
        // survive.
        r = MenuResult{};
        Transaction t(db);
        // Under the save's lock: a second workstation saving the same id
        // waits for this one and then finds the id taken.
        db.exec(QStringLiteral("INSERT INTO tblNumber(fldKey, fldLast) VALUES('Menu.repid', 0) "
                               "ON CONFLICT (fldKey) DO NOTHING"));
        // Sets the value to itself: the series doesn't move, but the write holds the row until the
        // transaction ends. The insert above matters because an update that matches no row would
        // hold none.
        db.exec(QStringLiteral("UPDATE tblNumber SET fldLast = fldLast WHERE fldKey = 'Menu.repid'"));
        const MenuResult id = checkItemId(db, s.id);
        if (id.kind != MenuResult::Done) {
            r.kind = id.kind;
            return;
        }
        s.id = id.stored.id;
        db.exec(QStringLiteral("INSERT INTO Menu(repid, repname, price, itemcost, kitchen, foodtype, serType, outlet) "
                               "VALUES(?, ?, ?, 0, ?, ?, ?, ?)"),
                {s.id, s.name, price->toSql(), s.kitchen, s.foodType, s.serviceType, s.outlet});
        t.commit();
        r.stored = s;
    });
    return r;
}

MenuResult updateMenuItem(Database& db, const MenuItem& item)
{
    MenuResult r;
    const QString id = item.id.trimmed();
    if (id.isEmpty()) {
        r.kind = MenuResult::NoId;
        return r;
    }
    const std::optional<Money> price = priceOf(item.price);
    if (!price) {
        r.kind = MenuResult::NoPrice;
        return r;
    }
    if (item.foodType.isEmpty()) {
        r.kind = MenuResult::NoType;
        return r;
    }
    db.retrying([&] {
        r = MenuResult{};
        Transaction t(db);
        const ClerkContext clerk = clerkForSave(db, clerkContext());  // the audit row's day, first
        const int n = db.exec(QStringLiteral("UPDATE Menu SET repname = ?, price = ?, kitchen = ?, serType = ?, "
                                             "outlet = ?, foodtype = ? WHERE repid = ?"),
                              {item.name.trimmed(), price->toSql(), item.kitchen.trimmed(), item.serviceType.trimmed(),
                               item.outlet, item.foodType, id});
        // The update's own row count tells a missing id; returning here skips both the audit row
        // and the commit.
        if (n == 0) {
            r.kind = MenuResult::NotFound;
            return;
        }
        // Written before the commit, so the change and its audit row are kept or lost together.
        writeAudit(db, clerk, kAuditDetails, QStringLiteral("Update a Item"), auditWhat(item));
        t.commit();
        r.stored = item;
    });
    return r;
}

MenuResult deleteMenuItem(Database& db, const MenuItem& item)
{
    MenuResult r;
    const QString id = item.id.trimmed();
    if (id.isEmpty()) {
        r.kind = MenuResult::NoId;
        return r;
    }
    db.retrying([&] {
        r = MenuResult{};
        Transaction t(db);
        const ClerkContext clerk = clerkForSave(db, clerkContext());  // the audit row's day, first
        // One statement both deletes and tests: looking first would leave a gap in which another
        // workstation could remove the row.
        if (db.exec(QStringLiteral("DELETE FROM Menu WHERE repid = ?"), {id}) == 0) {
            r.kind = MenuResult::NotFound;
            return;
        }
        writeAudit(db, clerk, kAuditDetails, QStringLiteral("Delete a Item"), auditWhat(item));
        t.commit();
        r.stored = item;
    });
    return r;
}

RecordSet menuGrid(Database& db, const Outlet& o, const QString& kitchen)
{
    QString sql = QStringLiteral("SELECT outlet AS \"Outlet Name\", foodtype AS \"Type\", repname AS \"Item Name\", "
                                 "price AS \"Unit Price\", kitchen AS \"Item Type\", serType AS \"Service Type\", "
                                 "repid AS \"Item Id\" FROM Menu WHERE outlet = ?");
    Params p{required(o.catalogue).outlet};
    if (!allKitchens(kitchen)) {
        sql += QStringLiteral(" AND kitchen = ?");
        // Appended only along with its condition, since values bind to the question marks in
        // order.
        p << kitchen;
    }
    // The id settles the order of items that share a name, so the grid doesn't shuffle between
    // reads.
    sql += QStringLiteral(" ORDER BY repname, repid");
    return db.query(sql, p);
}

QStringList menuKitchens(Database& db, const Outlet& o)
{
    // Holds just the kitchens found in the outlet's rows; the ALL choice isn't added here.
    QStringList k;
    RecordSet rs = db.query(QStringLiteral("SELECT DISTINCT kitchen FROM Menu WHERE outlet = ? ORDER BY kitchen"),
                            {required(o.catalogue).outlet});
    for (const RecordRow& row : rs.each())
        k << row.text("kitchen");
    return k;
}

QString menuPrintSelection(const Outlet& o, const QString& kitchen, Params& params)
{
    // Replaces whatever the caller's list held. The values belong to the returned text: one for
    // ALL, two for a named kitchen.
    params = {required(o.catalogue).outlet};
    if (allKitchens(kitchen))
        return QStringLiteral("SELECT * FROM Menu WHERE outlet = ? ORDER BY repname");
    params << kitchen;
    return QStringLiteral("SELECT * FROM Menu WHERE outlet = ? AND kitchen = ? ORDER BY repname");
}

}  // namespace hotel::outlets
