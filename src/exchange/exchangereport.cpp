#include "exchangereport.h"

#include "core/helpers.h"

namespace hotel::exchange {

const QVector<Category>& categories()
{
    static const QVector<Category> c = {
        {QStringLiteral("Euro below E50"), QStringLiteral("forEuroBelowF"), QStringLiteral("forEuroBelowB")},
        {QStringLiteral("EURO Above E50"), QStringLiteral("forEuroAboveF"), QStringLiteral("forEuroAboveB")},
        {QStringLiteral("Pound"), QStringLiteral("forPoundF"), QStringLiteral("forPoundB")},
        {QStringLiteral("USD Above $100"), QStringLiteral("forUSDAboveF"), QStringLiteral("forUSDAboveB")},
        {QStringLiteral("USD Below $100"), QStringLiteral("forUSDBelowF"), QStringLiteral("forUSDBelowB")},
        {QStringLiteral("Common $82"), QStringLiteral("forUSDCommonF"), QStringLiteral("forUSDCommonB")},
    };
    return c;
}

QVector<CategoryTotal> categoryTotals(Database& db, const QDate& from, const QDate& to)
{
    // The three lines of every slip of the range as one list, grouped by
    // description. The comparison that groups is the column's, so it is done
    // on an expression that compares letter for letter, as whole texts.
    QStringList lines;
    Params p;
    for (int k = 1; k <= 3; ++k) {
        lines << QStringLiteral("SELECT CurName%1 || '' AS name, Foreign%1 AS f, BanglaTaka%1 AS b FROM CurrencyEntry "
                                "WHERE Date >= ? AND Date <= ?")
                     .arg(k);
        p << from << to;
    }
    RecordSet rs = db.query(QStringLiteral("SELECT name, COALESCE(SUM(f), 0) AS foreignAmount, COALESCE(SUM(b), 0) AS taka FROM (")
                                + lines.join(QStringLiteral(" UNION ALL "))
                                + QStringLiteral(") x GROUP BY name"),
                            p);
    QVector<CategoryTotal> totals(categories().size());
    for (int r = 0; r < rs.rowCount(); ++r) {
        const QString name = variantText(rs.at(r, "name"));
        for (int i = 0; i < categories().size(); ++i)
            if (categories()[i].description == name) {
                totals[i].foreign = Money::fromSql(rs.at(r, "foreignAmount"));
                totals[i].taka = Money::fromSql(rs.at(r, "taka"));
            }
    }
    return totals;
}

Selection reportSelection(const QDate& from, const QDate& to, const QString* description)
{
    if (!description)
        return {QStringLiteral("SELECT * FROM CurrencyEntry WHERE Date >= ? AND Date <= ? ORDER BY Date, FEId"),
                {from, to}};
    // A further line counts where it exchanged money: More keeps the
    // descriptions of lines 2 and 3 with amounts of 0, and a line left
    // without a currency is no currency's. No description chosen is none of
    // them, so it lists only first lines without one (none: the slip needs it).
    const QString d = *description;
    if (d.isEmpty())
        return {QStringLiteral("SELECT * FROM CurrencyEntry WHERE CurName1 = ? AND Date >= ? AND Date <= ? "
                               "ORDER BY Date, FEId"),
                {d, from, to}};
    return {QStringLiteral("SELECT * FROM CurrencyEntry WHERE (CurName1 = ? OR (CurName2 = ? AND Foreign2 <> 0) OR "
                           "(CurName3 = ? AND Foreign3 <> 0)) AND Date >= ? AND Date <= ? ORDER BY Date, FEId"),
            {d, d, d, from, to}};
}

QString reportTitle(const QDate& from, const QDate& to)
{
    return QStringLiteral("From : ") + LongDate(from) + QStringLiteral(" To ") + LongDate(to);
}

}  // namespace hotel::exchange
