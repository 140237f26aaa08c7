#include "catalogue.h"

#include "common/audit.h"
#include "common/money.h"
#include "common/rows.h"

#include <algorithm>
#include <optional>

namespace hotel::laundry {

namespace {

const char* kColumns = "foodtype AS \"Service\", repname AS \"Service Name\", price AS \"Unit Price\", "
                       "kitchen AS \"Service Type\", serType AS \"Type\", repid AS \"Item Id\"";

Money maxPrice() { return Money::fromTaka(10000000); }

bool isLaundry(const QString& s) { return s == QLatin1String("LAUNDRY"); }
bool isMiniBar(const QString& s) { return s == QLatin1String("MINI BAR"); }

QString auditWhat(const CatalogueItem& i)
{
    return QStringLiteral("Item Name : ") + i.name + QStringLiteral(", Price : ") + i.priceText;
}

}  // namespace

QStringList catalogueGroups(const QString& service)
{
    if (isLaundry(service))
        return {"GENTS", "LADIES", "KIDS", "OTHERS"};
    if (isMiniBar(service))
        return {"FOOD", "BEVERAGE", "OTHERS"};
    return {};
}

QStringList catalogueKinds(const QString& service)
{
    if (isLaundry(service))
        return {"LAUNDRY", "DRY CLEANING", "PRESS"};
    if (isMiniBar(service))
        return {"FOOD", "BEVERAGE"};
    return {};
}

RecordSet catalogueRows(Database& db, const QString& service)
{
    if (service == QLatin1String("ALL") || service.isEmpty())
        return db.query(QStringLiteral("SELECT %1 FROM Menu_HK ORDER BY foodtype, repname").arg(QLatin1String(kColumns)));
    return db.query(QStringLiteral("SELECT %1 FROM Menu_HK WHERE foodtype = ? ORDER BY foodtype, repname")
                        .arg(QLatin1String(kColumns)),
                    {service});
}

RecordSet catalogueEntryRows(Database& db)
{
    return db.query(QStringLiteral("SELECT %1 FROM Menu_HK WHERE foodtype IN ('LAUNDRY', 'MINI BAR') "
                                   "ORDER BY foodtype, repname")
                        .arg(QLatin1String(kColumns)));
}

bool itemIdExists(Database& db, const QString& id)
{
    return db.exists(QStringLiteral("SELECT 1 FROM Menu_HK WHERE repid = ?"), {id.trimmed()});
}

ItemSave addItem(Database& db, CatalogueItem& item)
{
    if (item.id.trimmed().isEmpty())
        return ItemSave::NoId;
    if (item.name.isEmpty())
        return ItemSave::NoName;
    if (item.priceText.isEmpty())
        return ItemSave::NoPrice;
    if (item.group.isEmpty())
        item.group = QStringLiteral("NILL");
    if (item.kind.isEmpty())
        item.kind = QStringLiteral("Others");
    if (item.service.isEmpty())
        return ItemSave::NoService;
    // The price is written as an amount: a text that is none is refused
    // rather than left to the database to convert or fail on.
    const std::optional<Money> price = Money::parse(item.priceText.trimmed());
    if (!price || price->isNegative() || *price > maxPrice())
        return ItemSave::BadPrice;
    ItemSave r = ItemSave::Done;
    db.retrying([&] {
        r = ItemSave::Done;
        Transaction t(db);
        if (itemIdExists(db, item.id)) {
            r = ItemSave::DuplicateId;
            return;
        }
        insertRow(db, QStringLiteral("Menu_HK"),
                  Row{{"repid", item.id.trimmed()},
                      {"repname", item.name},
                      {"price", price->toSql()},
                      {"itemcost", Money().toSql()},
                      {"kitchen", item.group},
                      {"foodtype", item.service},
                      {"serType", item.kind}});
        t.commit();
    });
    return r;
}

ItemSave updateItem(Database& db, const CatalogueItem& item, const ClerkContext& clerk)
{
    const std::optional<Money> price = Money::parse(item.priceText.trimmed());
    if (!price || price->isNegative() || *price > maxPrice())
        return ItemSave::BadPrice;
    ItemSave r = ItemSave::Done;
    db.retrying([&] {
        r = ItemSave::Done;
        Transaction t(db);
        if (db.exec(QStringLiteral("UPDATE Menu_HK SET repname = ?, price = ?, kitchen = ?, serType = ? WHERE repid = ?"),
                    {item.name.trimmed(), price->toSql(), item.group.trimmed(), item.kind.trimmed(), item.id.trimmed()})
            == 0) {
            r = ItemSave::NotFound;
            return;
        }
        writeAudit(db, clerk, QStringLiteral("Housekeeping Menu"), QStringLiteral("Update a Item"), auditWhat(item));
        t.commit();
    });
    return r;
}

ItemSave deleteItem(Database& db, const CatalogueItem& item, const ClerkContext& clerk)
{
    ItemSave r = ItemSave::Done;
    db.retrying([&] {
        r = ItemSave::Done;
        Transaction t(db);
        if (db.exec(QStringLiteral("DELETE FROM Menu_HK WHERE repid = ?"), {item.id.trimmed()}) == 0) {
            r = ItemSave::NotFound;
            return;
        }
        writeAudit(db, clerk, QStringLiteral("Housekeeping Menu"), QStringLiteral("Delete a Item"), auditWhat(item));
        t.commit();
    });
    return r;
}

report::ReportRequest menuPrint(const QString& service)
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptRestMenu_HK.rpt");
    r.windowTitle = QStringLiteral("Restaurant Report");
    QString title;
    if (service == QLatin1String("ALL") || service.isEmpty()) {
        title = QStringLiteral("House Keeping Menu");
        r.selection = QStringLiteral("SELECT * FROM Menu_HK ORDER BY foodtype, repname");
    } else {
        title = service + QStringLiteral(" MENU");
        r.selection = QStringLiteral("SELECT * FROM Menu_HK WHERE foodtype = ? ORDER BY repname");
        r.params = {service};
    }
    r.formula(QStringLiteral("forRestName"), title.toUpper());
    return r;
}

}  // namespace hotel::laundry
