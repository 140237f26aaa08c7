/*
 * Stores buffets as a header row, line rows and a catalogue row, and reads them back for the form,
 * the list, the search and the item picker. Saving and updating total the lines of the Buffet
 * passed in; editing or deleting one line totals the rows already stored. Each change runs in one
 * transaction inside db.retrying and reports its outcome through a BuffetResult, whose id is
 * filled only after the commit. Changes to an existing buffet first touch its header row, so a
 * buffet deleted meanwhile ends as Vanished.
 */
#include "buffet.h"

#include "core/rows.h"
#include "core/typedprefix.h"

namespace hotel::outlets {

namespace {

// The key of the buffet counter. The proposal reads tblNumber under it and saving draws from it,
// so both must keep using the same key.
const QString kSeries = QStringLiteral("tblBuffetMain.fldBufId");
// Takes the text from the third character on as a number, so ZA012 counts as 12 and the maximum is
// numeric, not alphabetical.
const QString kLargest = QStringLiteral("SELECT MAX(CAST(SUBSTR(fldBufId, 3) AS INTEGER)) FROM tblBuffetMain");
constexpr qint64 kLastId = 999;

// The width of 3 is a minimum: 7 gives ZA007, while 1000 would give ZA1000. Saving therefore stops
// at kLastId.
QString idOf(qint64 n) { return QStringLiteral("ZA%1").arg(n, 3, 10, QLatin1Char('0')); }

// Inserts only, so an update must have removed the old rows under this id first. The caller owns
// the transaction.
void writeHeaderAndLines(Database& db, const QString& id, const Buffet& b, const BuffetTotals& t)
{
    db.exec(QStringLiteral("INSERT INTO tblBuffetMain(fldBufId, fldBufName, fldTotalCost, fldDiscount, fldMenuPrice, "
                           "fldDisPercent) VALUES(?, ?, ?, ?, ?, ?)"),
            {id, b.name.trimmed(), t.unitPrice.toSql(), t.discount.toSql(), t.menuPrice.toSql(),
             b.discountPercent.toSql()});
    // Without lines the statement below would end at VALUES, which is not valid SQL.
    if (b.lines.isEmpty())
        return;
    QStringList rows;
    Params p;
    // Each line adds one group of six placeholders and six values in the column order of the
    // INSERT; two lines give two groups and twelve values. The two lists must stay in step.
    for (const BuffetLine& l : b.lines) {
        rows << QStringLiteral("(?, ?, ?, ?, ?, ?)");
        p << id << l.code.trimmed() << l.name.trimmed() << l.quantity.toSql() << l.unitPrice.toSql()
          << l.total.toSql();
    }
    db.exec(QStringLiteral("INSERT INTO tblBuffetSub(fldBufId, ItemCode, ItemName, Quantity, UnitPrice, TotalPrice) "
                           "VALUES ") + rows.join(QStringLiteral(", ")),
            p);
}

// Locks the buffet's header row; false when the buffet is gone.
bool holdBuffet(Database& db, const QString& id)
{
    // Sets the id to itself: no data changes, but the row is written inside the caller's
    // transaction, and the row count tells whether the header exists.
    return db.exec(QStringLiteral("UPDATE tblBuffetMain SET fldBufId = fldBufId WHERE fldBufId = ?"), {id}) > 0;
}

// The header's sums and the catalogue price from the stored lines.
void recomputeStored(Database& db, const QString& id)
{
    // The LEFT JOIN keeps the header when no line is left, so the percent is still found and
    // COALESCE turns the missing sums into 0. The percent is the same on every joined row; MAX
    // only makes it fit an aggregate query.
    RecordSet rs = db.query(QStringLiteral("SELECT COALESCE(SUM(s.UnitPrice), 0) AS unit, COALESCE(SUM(s.TotalPrice), 0) AS menu, "
                                           "MAX(m.fldDisPercent) AS pct FROM tblBuffetMain m LEFT JOIN tblBuffetSub s "
                                           "ON s.fldBufId = m.fldBufId WHERE m.fldBufId = ?"),
                            {id});
    const Money unit = rs.money("unit");
    const Money menu = rs.money("menu");
    // The percent applies to the sum of unit prices, not to the menu price, as in buffetTotals.
    const Money discount = percent(unit, rs.money("pct"), 2, kPatternRule);
    db.exec(QStringLiteral("UPDATE tblBuffetMain SET fldTotalCost = ?, fldMenuPrice = ?, fldDiscount = ? "
                           "WHERE fldBufId = ?"),
            {unit.toSql(), menu.toSql(), discount.toSql(), id});
    // Orders take the buffet by its catalogue row, so that price has to follow the header's in the
    // same transaction.
    db.exec(QStringLiteral("UPDATE Menu SET price = ? WHERE repid = ?"), {menu.toSql(), id});
}

QStringList entries(const RecordSet& rs)
{
    QStringList out;
    for (const RecordRow& row : rs.each())
        out << row.text("fldBufId") + QStringLiteral("  ") + row.text("fldBufName");
    return out;
}

}  // namespace

// The two-decimal texts of the buffet form are FormatMoney's: a product or a
// share rounded once, a half away from zero.
Money buffetLineTotal(Money quantity, Money unitPrice) { return unitPrice.times(quantity, 2, kPatternRule); }

// Quantity plays no part in the unit price sum. Two portions at 100 (total 200) and one at 50
// (total 50) give unitPrice 150 and menuPrice 250; at 10 percent the discount is 15. The line
// totals are taken as they stand, so a typed total counts.
BuffetTotals buffetTotals(const QVector<BuffetLine>& lines, Money discountPercent)
{
    BuffetTotals t;
    for (const BuffetLine& l : lines) {
        t.unitPrice += l.unitPrice;
        t.menuPrice += l.total;
    }
    t.discount = percent(t.unitPrice, discountPercent, 2, kPatternRule);
    return t;
}

// Reads only and reserves nothing, so the id finally stored may differ. With 7 the largest stored
// and 9 the last drawn, it proposes ZA010.
QString proposedBuffetId(Database& db)
{
    const qint64 last = qRound64(variantNumber(db.scalar(kLargest)));
    const qint64 drawn =
        qRound64(variantNumber(db.scalar(QStringLiteral("SELECT fldLast FROM tblNumber WHERE fldKey = ?"), {kSeries})));
    return idOf(qMax(last, drawn) + 1);
}

// Refuses an empty name or grid before the database is touched. The id in b and its stored sums
// are not read: the id is drawn here and the sums come from the lines.
BuffetResult saveBuffet(Database& db, const Outlet& o, const Buffet& b)
{
    BuffetResult r;
    // Only an empty box is refused: a name of blanks is stored trimmed, empty,
    // as Update All stores it.
    if (b.name.isEmpty()) {
        r.kind = BuffetResult::NoName;
        return r;
    }
    if (b.lines.isEmpty()) {
        r.kind = BuffetResult::EmptyGrid;
        return r;
    }
    const BuffetTotals totals = buffetTotals(b.lines, b.discountPercent);
    db.retrying([&] {
        // The block may run again on a retry, so each run starts from a fresh result and keeps no
        // kind from an earlier attempt.
        r = BuffetResult{};
        Transaction t(db);
        // The next id no catalogue row uses yet (an item may have been given
        // a "ZA" id by hand).
        QString id;
        for (;;) {
            // If ZA005 is already in Menu, the number 5 is passed over and another is drawn.
            // Passing kLastId ends the search with Full, before any buffet row is written.
            const qint64 n = db.nextNumber(kSeries, kLargest);
            if (n > kLastId) {
                r.kind = BuffetResult::Full;
                return;
            }
            id = idOf(n);
            if (!db.exists(QStringLiteral("SELECT 1 FROM Menu WHERE repid = ?"), {id}))
                break;
        }
        writeHeaderAndLines(db, id, b, totals);
        // The catalogue price is the sum of the line totals; the discount is kept in the header
        // and not subtracted here.
        db.exec(QStringLiteral("INSERT INTO Menu(repid, repname, price, itemcost, kitchen, foodtype, serType, outlet) "
                               "VALUES(?, ?, ?, 0, ?, 'FOOD', ?, ?)"),
                {id, b.name.trimmed(), totals.menuPrice.toSql(), required(o.catalogue).defaultKitchen, b.serviceType, required(o.catalogue).outlet});
        t.commit();
        r.id = id;
    });
    return r;
}

// Replaces the header and lines under the same id by deleting and inserting them again. Unlike
// saving, it does not refuse an empty name.
BuffetResult updateBuffet(Database& db, const Buffet& b)
{
    BuffetResult r;
    const QString id = b.id.trimmed();
    if (id.isEmpty()) {
        r.kind = BuffetResult::NoBuffet;
        return r;
    }
    if (b.lines.isEmpty()) {
        r.kind = BuffetResult::EmptyGrid;
        return r;
    }
    const BuffetTotals totals = buffetTotals(b.lines, b.discountPercent);
    db.retrying([&] {
        r = BuffetResult{};
        Transaction t(db);
        // Must come before the deletes: they would pass silently over a missing buffet, and the
        // inserts would then bring a deleted one back.
        if (!holdBuffet(db, id)) {
            r.kind = BuffetResult::Vanished;
            return;
        }
        db.exec(QStringLiteral("DELETE FROM tblBuffetSub WHERE fldBufId = ?"), {id});
        db.exec(QStringLiteral("DELETE FROM tblBuffetMain WHERE fldBufId = ?"), {id});
        writeHeaderAndLines(db, id, b, totals);
        // The catalogue row is updated rather than replaced, so its kitchen, food type, outlet and
        // item cost stay as they were.
        db.exec(QStringLiteral("UPDATE Menu SET repname = ?, price = ?, serType = ? WHERE repid = ?"),
                {b.name.trimmed(), totals.menuPrice.toSql(), b.serviceType, id});
        t.commit();
        r.id = id;
    });
    return r;
}

// The total is stored as given, not worked out from the quantity. The unit price stays, so a new
// total moves the menu price but not the unit price sum.
BuffetResult editBuffetLine(Database& db, const QString& id, const QString& code, Money quantity, Money total)
{
    BuffetResult r;
    if (id.trimmed().isEmpty() || code.trimmed().isEmpty()) {
        r.kind = BuffetResult::NoBuffet;
        return r;
    }
    db.retrying([&] {
        r = BuffetResult{};
        Transaction t(db);
        // The header is held first; if it is gone, the line statement is not run. No matching line
        // also ends as Vanished.
        if (!holdBuffet(db, id.trimmed())
            || db.exec(QStringLiteral("UPDATE tblBuffetSub SET Quantity = ?, TotalPrice = ? "
                                      "WHERE fldBufId = ? AND ItemCode = ?"),
                       {quantity.toSql(), total.toSql(), id.trimmed(), code.trimmed()})
                == 0) {
            r.kind = BuffetResult::Vanished;
            return;
        }
        // Must follow the line's change within the same transaction, since it sums the stored
        // rows.
        recomputeStored(db, id.trimmed());
        t.commit();
        r.id = id.trimmed();
    });
    return r;
}

// Removing the last line leaves the header and catalogue row in place, with both sums, the
// discount and the price at 0.
BuffetResult deleteBuffetLine(Database& db, const QString& id, const QString& code)
{
    BuffetResult r;
    if (id.trimmed().isEmpty() || code.trimmed().isEmpty()) {
        r.kind = BuffetResult::NoBuffet;
        return r;
    }
    db.retrying([&] {
        r = BuffetResult{};
        Transaction t(db);
        if (!holdBuffet(db, id.trimmed())
            || db.exec(QStringLiteral("DELETE FROM tblBuffetSub WHERE fldBufId = ? AND ItemCode = ?"),
                       {id.trimmed(), code.trimmed()})
                == 0) {
            r.kind = BuffetResult::Vanished;
            return;
        }
        recomputeStored(db, id.trimmed());
        t.commit();
        r.id = id.trimmed();
    });
    return r;
}

BuffetResult deleteBuffet(Database& db, const QString& id)
{
    BuffetResult r;
    if (id.trimmed().isEmpty()) {
        r.kind = BuffetResult::NoBuffet;
        return r;
    }
    db.retrying([&] {
        r = BuffetResult{};
        Transaction t(db);
        // An id New only proposed is no buffet to delete.
        if (db.exec(QStringLiteral("DELETE FROM tblBuffetMain WHERE fldBufId = ?"), {id.trimmed()}) == 0) {
            r.kind = BuffetResult::Vanished;
            return;
        }
        // The header's delete has already shown that the buffet existed; lines and catalogue row
        // may match no rows without changing the outcome.
        db.exec(QStringLiteral("DELETE FROM tblBuffetSub WHERE fldBufId = ?"), {id.trimmed()});
        db.exec(QStringLiteral("DELETE FROM Menu WHERE repid = ?"), {id.trimmed()});
        t.commit();
        r.id = id.trimmed();
    });
    return r;
}

std::optional<Buffet> loadBuffet(Database& db, const QString& id)
{
    static const Columns kHead =
        Columns(QStringLiteral("tblBuffetMain"), QStringLiteral("b"), {"fldBufId", "fldBufName", "fldTotalCost", "fldDiscount", "fldMenuPrice", "fldDisPercent"})
            .join(QStringLiteral("Menu"), QStringLiteral("m"), {"serType"});
    static const Columns kLine(QStringLiteral("tblBuffetSub"),
                               {"ItemCode", "ItemName", "Quantity", "UnitPrice", "TotalPrice"});
    // The LEFT JOIN still loads a buffet that has no catalogue row.
    RecordSet head = db.query(
        kHead.select(QStringLiteral("FROM tblBuffetMain b LEFT JOIN Menu m ON m.repid = b.fldBufId WHERE b.fldBufId = ?")),
        {id});
    if (head.isEmpty())
        return std::nullopt;
    Buffet b;
    b.id = head.text("fldBufId");
    b.name = head.text("fldBufName");
    b.discountPercent = Money::fromSql(head.value("fldDisPercent"));
    // The values follow the member order of BuffetTotals (unit price, menu price, discount), which
    // differs from the column order in kHead.
    b.stored = BuffetTotals{Money::fromSql(head.value("fldTotalCost")), Money::fromSql(head.value("fldMenuPrice")),
                            Money::fromSql(head.value("fldDiscount"))};
    // Any service type other than the package text loads as a buffet menu.
    b.serviceType = head.text("serType") == kPackageMenu ? kPackageMenu : kBuffetMenu;
    RecordSet lines =
        db.query(kLine.select(QStringLiteral("FROM tblBuffetSub WHERE fldBufId = ? ORDER BY ItemName, ItemCode")), {id});
    for (int r = 0; r < lines.rowCount(); ++r)
        b.lines << BuffetLine{variantText(lines.at(r, "ItemCode")), variantText(lines.at(r, "ItemName")),
                              Money::fromSql(lines.at(r, "Quantity")), Money::fromSql(lines.at(r, "UnitPrice")),
                              Money::fromSql(lines.at(r, "TotalPrice"))};
    return b;
}

QStringList buffetList(Database& db)
{
    return entries(db.query(QStringLiteral("SELECT fldBufId, fldBufName FROM tblBuffetMain ORDER BY fldBufName, fldBufId")));
}

// An unknown parameter gives an empty list without a query. The column name comes from the two
// fixed choices; the typed text goes in as a parameter.
QStringList searchBuffets(Database& db, const QString& parameter, const QString& text)
{
    QString column;
    if (parameter == QLatin1String("Item Code"))
        column = QStringLiteral("fldBufId");
    else if (parameter == QLatin1String("Item Name"))
        column = QStringLiteral("fldBufName");
    else
        return {};
    const QString t = text.trimmed();
    return entries(db.query(QStringLiteral("SELECT fldBufId, fldBufName FROM tblBuffetMain WHERE %1 "
                                           "ORDER BY fldBufName, fldBufId")
                                .arg(typedPrefixSql(column)),
                            typedPrefixParams(t)));
}

QStringList buffetItemNames(Database& db)
{
    QStringList names;
    // Leaves out every id beginning with Z, not only ZA, which keeps stored buffets from being
    // offered as lines of another buffet.
    RecordSet rs = db.query(QStringLiteral("SELECT repname FROM vwMenuAll WHERE foodtype IN ('FOOD', 'BEVERAGE') "
                                           "AND repid NOT LIKE 'Z%' ORDER BY repname"));
    for (const RecordRow& row : rs.each())
        names << row.text("repname");
    return names;
}

std::optional<PickedItem> buffetItemByName(Database& db, const QString& name)
{
    // Names need not be unique: the item with the lowest repid is taken.
    RecordSet rs = db.query(QStringLiteral("SELECT repid, price FROM vwMenuAll WHERE repname = ? ORDER BY repid"), {name});
    if (rs.isEmpty())
        return std::nullopt;
    return PickedItem{rs.text("repid"), rs.money("price")};
}

}  // namespace hotel::outlets
