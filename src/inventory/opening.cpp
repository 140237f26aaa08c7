/*
 * Checks a typed opening, works out its derived values and writes the item's master row, ledger
 * row and first stock line in one transaction. saveOpening reads the number boxes before it
 * touches the database, then writes inside a retried block, and afterwards turns a database error
 * into CodeTaken or NameTaken if a look-up finds the code or name stored. The look-ups and the
 * save normalise codes and names through itemText, so " ab1 " is compared and stored as "AB1". The
 * pick lists and the section grid read back what the openings stored.
 */
#include "opening.h"

#include "stockunits.h"

#include "core/businessdate.h"
#include "core/rows.h"

namespace hotel::inventory {

namespace {

// The column goes into the SQL text because a placeholder cannot stand for a name, so callers pass
// fixed literals. GROUP BY leaves one row per distinct value, and the query asks for no order.
QStringList distinctOf(Database& db, const char* column)
{
    QStringList l;
    const RecordSet rs =
        db.query(QStringLiteral("SELECT %1 FROM tblStock_Opening GROUP BY %1").arg(QLatin1String(column)));
    for (int r = 0; r < rs.rowCount(); ++r)
        l << variantText(rs.at(r, QLatin1String(column)));
    return l;
}

}  // namespace

QString itemText(const QString& typed) { return typed.trimmed().toUpper(); }

bool itemCodeExists(Database& db, const QString& code)
{
    return db.exists(QStringLiteral("SELECT 1 FROM tblStock_Opening WHERE Item_code = ?"), {itemText(code)});
}

bool itemNameExists(Database& db, const QString& name)
{
    return db.exists(QStringLiteral("SELECT 1 FROM tblStock_Opening WHERE Item_Name = ?"), {itemText(name)});
}

bool codeFollowsName(const QString& code, const QString& name)
{
    const QString c = itemText(code), n = itemText(name);
    // The empty tests come first because at(0) needs at least one character. Case and outer spaces
    // do not matter: "b12" follows "Beer", while "c12" does not.
    return !c.isEmpty() && !n.isEmpty() && c.at(0) == n.at(0);
}

OpeningResult saveOpening(Database& db, const OpeningEntry& e, const ClerkContext& ctx)
{
    OpeningResult r;
    const std::optional<Money> price = boxNumber(e.unitPrice), qty = boxNumber(e.quantity),
                               rq = boxNumber(e.recipeQuantity), rol = boxNumber(e.reorderLevel);
    // A box holding only spaces counts as empty. The description is not among the required texts.
    for (const QString* s : {&e.section, &e.itemName, &e.itemCode, &e.unit, &e.recipeUnit})
        if (s->trimmed().isEmpty())
            r.kind = OpeningResult::Incomplete;
    // An unreadable number leaves its optional empty. A zero recipe quantity is refused with it,
    // since rUnitPrice is dereferenced below without another test and relies on this check.
    if (!price || !qty || !rq || !rol || rq->isZero())
        r.kind = OpeningResult::Incomplete;
    if (r.kind != OpeningResult::Saved)
        return r;
    const LineValues v = lineValues(*qty, *price, *rq);
    const QString code = itemText(e.itemCode), name = itemText(e.itemName), unit = e.unit.toUpper(),
                  runit = e.recipeUnit.toUpper();
    // Open_Date stays null until the transaction holds the business date; the row is therefore not
    // const, unlike the ledger row, which carries no date.
    Row master{{QStringLiteral("Open_Date"), QVariant()},
                     {QStringLiteral("Category"), e.section.toUpper()},
                     {QStringLiteral("Item_code"), code},
                     {QStringLiteral("Item_Name"), name},
                     {QStringLiteral("Unit"), unit},
                     {QStringLiteral("Unitprice"), price->toSql()},
                     {QStringLiteral("Quantity"), qty->toSql()},
                     {QStringLiteral("RUnit"), runit},
                     {QStringLiteral("RQuantity"), rq->toSql()},
                     {QStringLiteral("RUnitprice"), v.rUnitPrice->toSql()},
                     {QStringLiteral("RTQuantity"), v.rtQuantity.toSql()},
                     {QStringLiteral("Total_Price"), v.totalPrice.toSql()},
                     {QStringLiteral("Description"), e.description}};
    // The ledger starts from the opening's own figures, so the stock on hand equals the opening
    // stock until a receipt changes it. The re-order level is stored only here.
    const Row ledger{{QStringLiteral("item_code"), code},
                     {QStringLiteral("item_name"), name},
                     {QStringLiteral("Unit"), unit},
                     {QStringLiteral("Unitprice"), price->toSql()},
                     {QStringLiteral("RUnit"), runit},
                     {QStringLiteral("RQuantity"), rq->toSql()},
                     {QStringLiteral("RUnitprice"), v.rUnitPrice->toSql()},
                     {QStringLiteral("RTQuantity"), v.rtQuantity.toSql()},
                     {QStringLiteral("Total_Price"), v.totalPrice.toSql()},
                     {QStringLiteral("ROLabel"), rol->toSql()}};
    // The stock line takes the master's values without the two columns tblStock_Tran lacks.
    // Receipt number 0 marks it as an opening and keeps it out of the received figures, whose
    // views ask for Mr_no > 0.
    Row line = master;
    line.remove(QStringLiteral("Open_Date"));
    line.remove(QStringLiteral("Category"));
    line.set(QStringLiteral("Mr_no"), QVariant(0));
    try {
        db.retrying([&] {
            // Set again on each try, so nothing is carried over from an abandoned one.
            r.kind = OpeningResult::Saved;
            Transaction tx(db);
            // The opening is dated by the business date as it stands under
            // the close's lock, not by the day the form showed when it opened.
            const HeldBusinessDate day = businessDateForSave(db, ctx.businessDate);
            master.set(QStringLiteral("Open_Date"), day.dateFor(db));
            line.set(QStringLiteral("Tran_date"), day.dateFor(db));
            // Tested before the first insert, so the return leaves the transaction uncommitted
            // with nothing written. A taken name is not tested here: the unique index on Item_Name
            // refuses it and the catch below finds out why.
            if (itemCodeExists(db, code)) {
                r.kind = OpeningResult::CodeTaken;
                return;
            }
            insertRow(db, QStringLiteral("tblStock_Opening"), master);
            insertRow(db, QStringLiteral("tblStock_Ledger"), ledger);
            insertRow(db, QStringLiteral("tblStock_Tran"), line);
            tx.commit();
        });
    } catch (const DbError&) {
        // Two workstations saving one new code or name: the unique keys let
        // one through and refuse the other's whole save, which says why.
        if (itemCodeExists(db, code))
            r.kind = OpeningResult::CodeTaken;
        else if (itemNameExists(db, name))
            r.kind = OpeningResult::NameTaken;
        else
            throw;
    }
    // Holds Saved, CodeTaken or NameTaken by now; a database error that neither look-up explains
    // has been thrown on to the caller.
    return r;
}

QStringList sectionsInUse(Database& db) { return distinctOf(db, "Category"); }
QStringList unitsInUse(Database& db) { return distinctOf(db, "Unit"); }
QStringList recipeUnitsInUse(Database& db) { return distinctOf(db, "RUnit"); }

// The section is matched as given, while saveOpening stores it in upper case, so pass the stored
// spelling, such as a value from sectionsInUse.
RecordSet sectionItems(Database& db, const QString& section)
{
    return db.query(QStringLiteral("SELECT Open_Date, Category, Item_code, Item_Name, Unit, Unitprice, Quantity, "
                                   "Total_Price, RTQuantity FROM tblStock_Opening WHERE "
                                   "Category = ? ORDER BY Item_code"),
                    {section});
}

}  // namespace hotel::inventory
