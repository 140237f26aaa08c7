/*
 * Builds and runs the SQL that sums folio lines into charges, adjustments and payments. The room,
 * stay and any-table readers all go through sumsSelect, so they follow one rule; lineBalanceSql
 * spells the same rule for a single line and must change together with it. The payment codes are
 * bound first in each statement sumsSelect makes, because their marks stand before those of the
 * caller's condition.
 */
#include "foliobalance.h"

namespace hotel::folio {

// For 0 the text is empty, which is why roomBalances asks for marks only when it was given rooms.
QString placeholders(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QLatin1Char(','));
}

const QStringList& paymentCodes()
{
    // The marks are counted from this list and the values bound from it, so a code added here
    // reaches both. lineBalanceSql puts the codes between single quotes, so none may contain one.
    static const QStringList codes = {"SP004", "SPT05", "SP006", "SP007", "SP008", "n",
                                      "CA001", "CC001", "CC002", "CC003", "CC004", "CR001"};
    return codes;
}

QString adjustmentSql(const QString& alias)
{
    const QString column = alias.isEmpty() ? QStringLiteral("scode") : alias + QStringLiteral(".scode");
    // A NULL code makes the test NULL, and a CASE then takes its ELSE branch: such a line counts
    // as a charge.
    return QStringLiteral("SUBSTR(%1, 1, 1) = 'D'").arg(column);
}

// The three sums over the valid lines of `table` (s1 or a table holding its
// columns) that the caller's condition picks, grouped by `group`. A NULL
// amount column counts as 0, so one missing service charge never drops a
// whole line from the sums.
// `as` names the group's column in the read (a group may be an expression).
static QString sumsSelect(const QString& table, const QString& group, const QString& condition,
                          const QString& as = QString())
{
    static const QString line = QStringLiteral("COALESCE(ammount, 0) + COALESCE(service, 0) + COALESCE(tax, 0)");
    static const QString adjustment = QStringLiteral("COALESCE(credit, 0) + COALESCE(service, 0) + COALESCE(tax, 0)");
    // Take a line with ammount 1000, service 100 and tax 50, a D line with credit 200 and an SP004
    // line with only credit 500. Charges are 1150, adjustments 200, payments 500, and the balance
    // is 450. A payment line is not kept out of the charges; it adds nothing there as long as its
    // amounts are 0. All places are filled in one arg() call, so a percent sign inside the
    // condition is not replaced.
    return QStringLiteral("SELECT %6%8, "
                          "COALESCE(SUM(CASE WHEN %7 THEN 0 ELSE %1 END), 0) AS charges, "
                          "COALESCE(SUM(CASE WHEN %7 THEN %2 ELSE 0 END), 0) AS adjustments, "
                          "COALESCE(SUM(CASE WHEN scode IN (%3) THEN COALESCE(credit, 0) ELSE 0 END), 0) AS payments "
                          "FROM %5 WHERE (Bfast IS NULL OR Bfast <> 'Y')%4 GROUP BY %6")
        .arg(line, adjustment, placeholders(paymentCodes().size()), condition, table, group, adjustmentSql(),
             as.isEmpty() ? QString() : QStringLiteral(" AS ") + as);
}

// The sums over the room's open lines.
static QString balanceSelect(const QString& roomCondition)
{
    return sumsSelect(QStringLiteral("s1"), QStringLiteral("roomno"), QStringLiteral(" AND close = 0") + roomCondition);
}

static Params codeParams()
{
    Params p;
    for (const QString& c : paymentCodes())
        p << c;
    return p;
}

static FolioBalance balanceOfRow(const RecordSet& rs)
{
    return FolioBalance{Money::fromSql(rs.value("charges")), Money::fromSql(rs.value("adjustments")),
                        Money::fromSql(rs.value("payments"))};
}

std::pair<QString, Params> roomBalanceSql(int room)
{
    Params p = codeParams();
    p << room;
    return {balanceSelect(QStringLiteral(" AND roomno = ?")), p};
}

FolioBalance balanceOfSums(const RecordSet& rs)
{
    // A statement that outer-joins the sums gets a row with NULL charges for a room without open
    // lines; that row and no row at all both give the zero balance.
    if (rs.isEmpty() || rs.value("charges").isNull())
        return {};
    return balanceOfRow(rs);
}

FolioBalance roomBalance(Database& db, int room)
{
    const auto [sql, p] = roomBalanceSql(room);
    return balanceOfSums(db.query(sql, p));
}

FolioBalance stayBalance(Database& db, const QString& rcard)
{
    // The stay's lines are picked by its card instead of its room; the sums
    // are the same, and the one row comes back under the stay's room.
    Params p = codeParams();
    p << rcard.trimmed();
    RecordSet rs = db.query(balanceSelect(QStringLiteral(" AND billno = ?")), p);
    FolioBalance b;
    // The select still groups by roomno, so the rows are added up: lines leaving 300 on room 101
    // and 200 on room 102 would give the stay 500.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const FolioBalance one = balanceOfRow(rs);
        b.charges += one.charges;
        b.adjustments += one.adjustments;
        b.payments += one.payments;
    }
    return b;
}

// Summed over the lines, this equals charges less adjustments less payments: 1150, -200 and -500
// give 450. The alias must not be empty, because the dot is added in any case.
QString lineBalanceSql(const QString& a)
{
    QStringList codes;
    for (const QString& c : paymentCodes())
        codes << QLatin1Char('\'') + c + QLatin1Char('\'');
    const QString col = a + QLatin1Char('.');
    return QStringLiteral("CASE WHEN %3 THEN -(COALESCE(%1credit, 0) + COALESCE(%1service, 0) + "
                          "COALESCE(%1tax, 0)) ELSE COALESCE(%1ammount, 0) + COALESCE(%1service, 0) + "
                          "COALESCE(%1tax, 0) - CASE WHEN %1scode IN (%2) THEN COALESCE(%1credit, 0) ELSE 0 END END")
        .arg(col, codes.join(QLatin1Char(',')), adjustmentSql(a));
}

QHash<int, FolioBalance> roomBalances(Database& db, const QVector<int>& rooms)
{
    Params p = codeParams();
    QString condition;
    if (!rooms.isEmpty()) {
        condition = QStringLiteral(" AND roomno IN (%1)").arg(placeholders(rooms.size()));
        for (int r : rooms)
            p << r;
    }
    QHash<int, FolioBalance> result;
    RecordSet rs = db.query(balanceSelect(condition), p);
    // Grouping by roomno gives one row for each room, so insert() does not replace an earlier
    // room's balance.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        result.insert(int(rs.integer("roomno")), balanceOfRow(rs));
    return result;
}

QVector<std::pair<QVariant, FolioBalance>> balancesOf(Database& db, const QString& table, const QString& group,
                                                      const QString& condition, const Params& params)
{
    // The caller's values follow the codes, as their marks do in the text.
    Params p = codeParams();
    p << params;
    QVector<std::pair<QVariant, FolioBalance>> result;
    // The condition is joined on with a plain AND, so one with an OR at its top level must bring
    // its own brackets. The key is read as "grouped" because an expression has no dependable
    // column name.
    RecordSet rs = db.query(sumsSelect(table, group, condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition,
                                       QStringLiteral("grouped"))
                                + QStringLiteral(" ORDER BY ") + group,
                            p);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        result.push_back({rs.value("grouped"), balanceOfRow(rs)});
    return result;
}

FolioBalance balanceOf(Database& db, const QString& table, const QString& condition, const Params& params)
{
    FolioBalance b;
    // Grouping by 1 means the first output column, here the constant 1, so all picked rows form
    // one group. With no rows there is no group, and b stays zero.
    for (const auto& [key, one] : balancesOf(db, table, QStringLiteral("1"), condition, params)) {
        b.charges += one.charges;
        b.adjustments += one.adjustments;
        b.payments += one.payments;
    }
    return b;
}

}  // namespace hotel::folio
