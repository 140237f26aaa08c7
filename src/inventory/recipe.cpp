/*
 * Reads dishes, ledger items and recipe lines for recipe entry, and adds or rewrites one recipe
 * line at a time. Both writes pass through writeLine, which refuses an unfilled line before
 * touching the database, then reads the ledger price, works out the costs and writes the row
 * inside one transaction. The costs shown in the boxes only have to be present; the stored ones
 * come from the price read there. Refusals are reported through RecipeResult::kind.
 */
#include "recipe.h"

#include "stockunits.h"

#include "core/rows.h"

namespace hotel::inventory {

namespace {

QStringList firstColumn(const RecordSet& rs)
{
    QStringList l;
    for (const RecordRow& row : rs.each())
        l << variantText(row.field(0));
    return l;
}

// Blanks alone count as empty. The unit is not among the tested fields, so a line without one
// passes. costLine relies on the last test, since it reads the parsed quantity without checking it
// again.
bool complete(const RecipeLine& l)
{
    for (const QString* s :
         {&l.repid, &l.repname, &l.itemCode, &l.itemName, &l.quantity, &l.unitCostShown, &l.totalCostShown})
        if (s->trimmed().isEmpty())
            return false;
    return boxNumber(l.quantity).has_value();
}

// The dish's name as a recipe line keeps it: its trailing blanks removed
// (a name kept in a fixed-width field comes with them), its leading ones not.
QString withoutTrailingBlanks(const QString& s)
{
    // Works back from the end, so "  Tea  " becomes "  Tea" and a name of blanks alone becomes
    // empty.
    qsizetype end = s.size();
    while (end > 0 && s.at(end - 1).isSpace())
        --end;
    return s.left(end);
}

// The checks and costs of Save and Update, inside their transaction; false
// when the line is refused (r says why).
bool costLine(Database& db, const RecipeLine& l, RecipeResult& r, Row& row)
{
    const std::optional<Money> price = recipeUnitPriceOf(db, l.itemCode);
    if (!price) {
        r.kind = RecipeResult::NoLedger;
        return false;
    }
    r.unitCost = *price;
    // The quantity has already passed complete(), so the optional holds a value here. A quantity
    // of 2.5 at a price of 4.2 costs 10.5.
    r.totalCost = boxNumber(l.quantity)->times(*price);
    row = Row{{QStringLiteral("repid"), l.repid},
              {QStringLiteral("repname"), withoutTrailingBlanks(l.repname)},
              {QStringLiteral("itemcode"), l.itemCode.trimmed()},
              {QStringLiteral("itemname"), l.itemName},
              {QStringLiteral("gquentity"), boxNumber(l.quantity)->toSql()},
              {QStringLiteral("gunit"), l.unit},
              {QStringLiteral("unitcost"), r.unitCost.toSql()},
              {QStringLiteral("totalcost"), r.totalCost.toSql()}};
    return true;
}

}  // namespace

QStringList dishIds(Database& db)
{
    return firstColumn(db.query(QStringLiteral("SELECT repid FROM Menu ORDER BY repid")));
}

// No value means there is no such dish, which differs from a dish whose name is empty.
std::optional<QString> dishName(Database& db, const QString& repid)
{
    const RecordSet rs = db.query(QStringLiteral("SELECT repname FROM Menu WHERE repid = ?"), {repid});
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text("repname");
}

// The grouping lists a unit once however many items share it.
QStringList ledgerRecipeUnits(Database& db)
{
    return firstColumn(db.query(QStringLiteral("SELECT RUnit FROM tblStock_Ledger GROUP BY RUnit")));
}

RecordSet ledgerItems(Database& db)
{
    return db.query(QStringLiteral("SELECT item_code, item_name FROM tblStock_Ledger ORDER BY item_code"));
}

std::optional<QString> recipeUnitOf(Database& db, const QString& itemCode)
{
    const RecordSet rs = db.query(QStringLiteral("SELECT RUnit FROM tblStock_Ledger WHERE item_code = ?"), {itemCode});
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text("RUnit");
}

// The code is trimmed for the lookup just as costLine trims it for storing, so the price belongs
// to the code that is saved.
std::optional<Money> recipeUnitPriceOf(Database& db, const QString& itemCode)
{
    const RecordSet rs =
        db.query(QStringLiteral("SELECT RUnitprice FROM tblStock_Ledger WHERE item_code = ?"), {itemCode.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    return rs.money("RUnitprice");
}

RecordSet recipeLines(Database& db, const QString& repid)
{
    return db.query(QStringLiteral("SELECT repid, repname, itemcode, itemname, gquentity, gunit, totalcost, fldLineId "
                                   "FROM tblStock_Recipe WHERE repid = ? ORDER BY fldLineId"),
                    {repid});
}

namespace {

// Save (lineId 0: a new line) and Update (the line with that id): the
// checks, then the costs read and the one row written in one transaction.
RecipeResult writeLine(Database& db, qint64 lineId, bool update, const RecipeLine& l)
{
    RecipeResult r;
    // An update also needs a chosen line, so an id of 0 or below is refused like an empty box.
    if (!complete(l) || (update && lineId <= 0)) {
        r.kind = RecipeResult::Incomplete;
        return r;
    }
    db.retrying([&] {
        // Starting from a fresh result lets this body run again without carrying over a refusal or
        // costs from an earlier run.
        r = RecipeResult{};
        Transaction tx(db);
        Row row;
        if (!costLine(db, l, r, row))
            return;
        if (!update) {
            insertRow(db, QStringLiteral("tblStock_Recipe"), row);
        } else if (updateRows(db, QStringLiteral("tblStock_Recipe"), row, QStringLiteral("fldLineId = ? AND repid = ?"),
                              {lineId, l.repid})
                   == 0) {
            r.kind = RecipeResult::NoLine;
            return;
        }
        // Reached only when the row was written; the refusals above return before it, and kind is
        // still Saved by default.
        tx.commit();
    });
    return r;
}

}  // namespace

RecipeResult addRecipeLine(Database& db, const RecipeLine& l) { return writeLine(db, 0, false, l); }

RecipeResult updateRecipeLine(Database& db, qint64 lineId, const RecipeLine& l)
{
    return writeLine(db, lineId, true, l);
}

}  // namespace hotel::inventory
