/*
 * Records received material: saveReceiveLine turns one typed line into a tblStock_Tran row and
 * brings the item's running row in tblStock_Ledger up to date in the same transaction. It reads
 * the units and recipe quantity from the item master again, so the form supplies only the name,
 * quantity, price and description. A receipt of several lines is made by saving the first with
 * receipt 0 and passing the returned number with the others. The remaining functions only read,
 * for the item choice, the suggested number and the grid.
 */
#include "receive.h"

#include "stockunits.h"

#include "core/businessdate.h"
#include "core/rows.h"

namespace hotel::inventory {

// The unique index on Item_Name leaves at most one row to find. The name is compared as given,
// without itemText, so it should be one that itemNames returned.
std::optional<StockItem> itemByName(Database& db, const QString& name)
{
    static const Columns kItem(QStringLiteral("tblStock_Opening"),
                               {"Item_code", "Item_Name", "Category", "Unit", "Unitprice", "RUnit", "RQuantity"});
    const RecordSet rs = db.query(kItem.select("FROM tblStock_Opening WHERE Item_Name = ?"), {name});
    if (rs.isEmpty())
        return std::nullopt;
    return StockItem{rs.text("Item_code"), rs.text("Item_Name"),           rs.text("Category"),
                     rs.text("Unit"),      rs.text("RUnit"),               rs.money("Unitprice").toString(),
                     rs.money("RQuantity").toString()};
}

QStringList itemNames(Database& db)
{
    QStringList l;
    const RecordSet rs = db.query(QStringLiteral("SELECT Item_Name FROM tblStock_Opening ORDER BY Item_Name"));
    for (int r = 0; r < rs.rowCount(); ++r)
        l << variantText(rs.at(r, "Item_Name"));
    return l;
}

qint64 proposedReceiptNumber(Database& db)
{
    // COALESCE turns the null maximum of an empty table into 0, so the first proposal is 1. Two
    // workstations can be shown the same number; the one that counts is settled in
    // saveReceiveLine.
    return db.scalar(QStringLiteral("SELECT COALESCE(MAX(Mr_no), 0) FROM tblStock_Tran")).toLongLong() + 1;
}

ReceiveResult saveReceiveLine(Database& db, const ReceiveLine& in, const ClerkContext& ctx)
{
    ReceiveResult r;
    const std::optional<Money> qty = boxNumber(in.quantity), price = boxNumber(in.unitPrice);
    // The typed values are tested once, outside the retried block, because another try cannot
    // change them.
    if (in.itemName.isEmpty() || !qty || !price) {
        r.kind = ReceiveResult::Incomplete;
        return r;
    }
    db.retrying([&] {
        // Drops a receipt number drawn by a try that was abandoned.
        r = ReceiveResult{};
        Transaction tx(db);
        // The line is dated by the business date as it stands under the
        // close's lock, not by the day the form showed when it opened.
        const HeldBusinessDate day = businessDateForSave(db, ctx.businessDate);
        static const Columns kItem(QStringLiteral("tblStock_Opening"), {"Item_code", "Unit", "RUnit", "RQuantity"});
        const RecordSet item = db.query(kItem.select("FROM tblStock_Opening WHERE Item_Name = ?"), {in.itemName});
        // The recipe quantity must not be zero here, because rUnitPrice is dereferenced below
        // without a test.
        if (item.isEmpty() || item.money("RQuantity").isZero()) {
            r.kind = ReceiveResult::Incomplete;
            return;
        }
        const QString code = item.text("Item_code");
        // The ledger row is held first, so two receipts of one item at once
        // change it one after the other and both count.
        if (db.exec(QStringLiteral("UPDATE tblStock_Ledger SET item_code = item_code WHERE item_code = ?"),
                    {code})
            == 0) {
            // No row matched, so there is no stock to raise. Leaving at this point comes before a
            // number is drawn or a line inserted.
            r.kind = ReceiveResult::NoLedger;
            return;
        }
        static const Columns kLedger(QStringLiteral("tblStock_Ledger"), {"RUnitprice", "RTQuantity", "Total_Price"});
        // Read only after the update above holds the row; read earlier, the figures could miss a
        // receipt saved in between, and the update below would overwrite it.
        const RecordSet led = db.query(kLedger.select("FROM tblStock_Ledger WHERE item_code = ?"), {code});
        const Money rq = item.money("RQuantity");
        const LineValues v = lineValues(*qty, *price, rq);
        const LedgerValues after = ledgerAfter({led.money("RUnitprice"), led.money("RTQuantity"), led.money("Total_Price")}, v);
        // A first line comes with 0 and draws a number, say 8; the next lines come with 8 and keep
        // it. Drawing it after the checks means a refused line asks for none.
        r.receipt = in.receipt > 0 ? in.receipt
                                   : db.nextNumber(QStringLiteral("tblStock_Tran.Mr_no"),
                                                   QStringLiteral("SELECT MAX(Mr_no) FROM tblStock_Tran"));
        insertRow(db, QStringLiteral("tblStock_Tran"),
                  Row{{QStringLiteral("Mr_no"), r.receipt},
                      {QStringLiteral("Tran_date"), day.dateFor(db)},
                      {QStringLiteral("Item_code"), code},
                      {QStringLiteral("Item_Name"), in.itemName},
                      {QStringLiteral("Unit"), item.text("Unit")},
                      {QStringLiteral("Unitprice"), price->toSql()},
                      {QStringLiteral("Quantity"), qty->toSql()},
                      {QStringLiteral("Total_Price"), v.totalPrice.toSql()},
                      {QStringLiteral("RUnit"), item.text("RUnit")},
                      {QStringLiteral("RUnitprice"), v.rUnitPrice->toSql()},
                      {QStringLiteral("RQuantity"), rq.toSql()},
                      {QStringLiteral("RTQuantity"), v.rtQuantity.toSql()},
                      {QStringLiteral("Description"), in.description}});
        // Writes the new totals worked out from the held row. The ledger's Unitprice is left alone
        // and stays at the opening's price.
        db.exec(QStringLiteral("UPDATE tblStock_Ledger SET RUnitprice = ?, RTQuantity = ?, Total_Price = ? "
                               "WHERE item_code = ?"),
                {after.rUnitPrice.toSql(), after.rtQuantity.toSql(), after.totalPrice.toSql(), code});
        tx.commit();
    });
    return r;
}

// Asking for receipt 0 would list the items' opening lines, which are stored under that number.
// The query sets no order.
RecordSet receiptLines(Database& db, qint64 receipt)
{
    return db.query(QStringLiteral("SELECT Mr_no, Tran_date, Item_code, Item_Name, Unit, Unitprice, Quantity, "
                                   "Total_Price, RTQuantity FROM tblStock_Tran WHERE Mr_no = ?"),
                    {receipt});
}

}  // namespace hotel::inventory
