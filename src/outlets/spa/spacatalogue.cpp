/*
 * Reads and writes the SPA's item table MenuSPA and says why a change was refused. Each write
 * returns an ItemSave, which itemSaveMessage turns into the text the window shows. The writes run
 * in a transaction inside db.retrying, so their lambdas may run more than once and set the result
 * afresh each time. A new id is checked twice: when the window leaves the id box, and again inside
 * addItem's transaction.
 */
#include "spacatalogue.h"

#include "common/money.h"
#include "common/rows.h"

#include <QRegularExpression>

namespace hotel::spa {

namespace {

// Highest price taken, itself included; the BadPrice text quotes the same figure, so the two must
// change together.
Money maxPrice() { return Money::fromTaka(10000000); }

// ALL is the entry catalogueTypes puts first, not a stored type. The match is exact: "all" would
// be looked up as a type.
bool isAll(const QString& t) { return t == QLatin1String("ALL"); }

std::optional<Money> priceOf(const QString& text)
{
    const std::optional<Money> p = Money::parse(text.trimmed());
    // 0 and 10,000,000 both pass; -1 and 10,000,001 give no price, nor does text that Money::parse
    // refuses.
    if (!p || p->isNegative() || *p > maxPrice())
        return std::nullopt;
    return p;
}

}  // namespace

RecordSet catalogueRows(Database& db, const QString& type)
{
    // The column order is the grid's: the window reads its cells back by position.
    const QString cols = QStringLiteral("SELECT foodtype, repname, price, kitchen, repid FROM MenuSPA");
    if (isAll(type) || type.isEmpty())
        return db.query(cols + QStringLiteral(" ORDER BY repid"));
    return db.query(cols + QStringLiteral(" WHERE kitchen = ? ORDER BY repid"), {type});
}

QStringList catalogueTypes(Database& db)
{
    const RecordSet rs = db.query(
        QStringLiteral("SELECT DISTINCT kitchen FROM MenuSPA WHERE kitchen IS NOT NULL ORDER BY kitchen"));
    // An empty table gives an empty list, without even ALL. Types FOOD and SPA give ALL, FOOD,
    // SPA; items whose kitchen is NULL add no entry and are found under ALL.
    if (!db.exists(QStringLiteral("SELECT 1 FROM MenuSPA")))
        return {};
    QStringList l{QStringLiteral("ALL")};
    for (int i = 0; i < rs.rowCount(); ++i)
        l << variantText(rs.at(i, 0));
    return l;
}

QString itemSaveMessage(ItemSave r)
{
    switch (r) {
    case ItemSave::WrongLength: return QStringLiteral("Item ID must be 3 digit...!!!");
    case ItemSave::DuplicateId: return QStringLiteral("Your Item Id is duplicate...!!!");
    case ItemSave::NoId: return QStringLiteral("Insert the (Item Id)...!!!");
    case ItemSave::NoName: return QStringLiteral("Insert the (Servise Name)...!!!");
    case ItemSave::NoPrice: return QStringLiteral("Insert the (Unit Price) In Taka...!!!");
    case ItemSave::NoType: return QStringLiteral("Insert the (Type)...!!!");
    case ItemSave::NoService: return QStringLiteral("Insert the (Type) Food or Beverage...!!!");
    case ItemSave::BadPrice: return QStringLiteral("The Unit Price must be an amount in Taka from 0 to 10,000,000...!!!");
    case ItemSave::OnOpenBill: return QStringLiteral("This item is on an open SPA bill and cannot be deleted...!!!");
    // Neither of these has a message; both give the empty text.
    case ItemSave::Done:
    case ItemSave::NotFound: break;
    }
    return {};
}

ItemSave checkItemId(Database& db, const QString& typed, QString* stored)
{
    // The length counts the text as typed, blanks included, so " a1" passes and is stored as "A1".
    if (typed.size() != 3)
        return ItemSave::WrongLength;
    const QString id = typed.trimmed().toUpper();
    // Both sides are compared in capitals, so "ab1" is a duplicate of a stored "Ab1".
    if (db.exists(QStringLiteral("SELECT 1 FROM MenuSPA WHERE UPPER(repid) = ?"), {id}))
        return ItemSave::DuplicateId;
    if (stored)
        *stored = id;
    return ItemSave::Done;
}

ItemSave addItem(Database& db, const CatalogueItem& item)
{
    // The first empty entry decides the answer, so the order of these tests is the order in which
    // the user is told.
    if (item.id.isEmpty())
        return ItemSave::NoId;
    if (item.name.isEmpty())
        return ItemSave::NoName;
    if (item.price.isEmpty())
        return ItemSave::NoPrice;
    if (item.type.isEmpty())
        return ItemSave::NoType;
    if (item.service.isEmpty())
        return ItemSave::NoService;
    const std::optional<Money> price = priceOf(item.price);
    if (!price)
        return ItemSave::BadPrice;
    ItemSave r = ItemSave::Done;
    db.retrying([&] {
        Transaction t(db);
        QString id;
        // Takes the id as typed, since the length test could refuse a trimmed one. Another
        // workstation may have saved the same id since the window's check.
        r = checkItemId(db, item.id, &id);
        if (r != ItemSave::Done)
            return;
        // The item's type goes to kitchen and its service to foodtype.
        insertRow(db, QStringLiteral("MenuSPA"),
                  Row{{"repid", id},
                      {"repname", item.name},
                      {"price", price->toSql()},
                      {"itemcost", Money().toSql()},
                      {"kitchen", item.type},
                      {"foodtype", item.service}});
        t.commit();
    });
    return r;
}

ItemSave updateItem(Database& db, const CatalogueItem& item)
{
    const QString id = item.id.trimmed();
    if (id.isEmpty())
        return ItemSave::NotFound;
    // The price is read whole, as Save reads it: "12.50abc" is no price.
    const std::optional<Money> typed = priceOf(item.price);
    if (!typed)
        return ItemSave::BadPrice;
    const Money price = *typed;
    ItemSave r = ItemSave::Done;
    db.retrying([&] {
        Transaction t(db);
        // foodtype is left as it was saved. When no row is changed the answer is NotFound.
        r = db.exec(QStringLiteral("UPDATE MenuSPA SET repname = ?, price = ?, kitchen = ? WHERE repid = ?"),
                    {item.name.trimmed(), price.toSql(), item.type.trimmed(), id})
                    == 0
                ? ItemSave::NotFound
                : ItemSave::Done;
        t.commit();
    });
    return r;
}

ItemSave deleteItem(Database& db, const CatalogueItem& item)
{
    const QString id = item.id.trimmed();
    if (id.isEmpty())
        return ItemSave::NotFound;
    ItemSave r = ItemSave::Done;
    db.retrying([&] {
        Transaction t(db);
        // An open bill names its lines' items by code: deleting one would
        // leave lines no catalogue row prices or groups.
        if (db.exists(QStringLiteral("SELECT 1 FROM salesSPA WHERE itemcode = ? AND cancel = 'N' AND paid = 'N' "
                                     "AND closer = 'N'"),
                      {id})) {
            // Leaves before the commit, with nothing deleted.
            r = ItemSave::OnOpenBill;
            return;
        }
        r = db.exec(QStringLiteral("DELETE FROM MenuSPA WHERE repid = ?"), {id}) == 0 ? ItemSave::NotFound
                                                                                      : ItemSave::Done;
        t.commit();
    });
    return r;
}

report::ReportRequest menuPrint(const QString& type)
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptSPAMenu.rpt");
    r.windowTitle = QStringLiteral("Restaurant Report");
    if (isAll(type)) {
        r.selection = QStringLiteral("SELECT * FROM MenuSPA ORDER BY repid");
    } else {
        // The type is bound as a parameter, so a quote in it cannot break the statement.
        r.selection = QStringLiteral("SELECT * FROM MenuSPA WHERE kitchen = ? ORDER BY repid");
        r.params = {type};
    }
    r.formula(QStringLiteral("forRestName"), QStringLiteral("SPA Menu"));
    return r;
}

}  // namespace hotel::spa
