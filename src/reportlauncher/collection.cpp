#include "collection.h"

#include "reportengine/reportschema.h"
#include "core/schema.h"
#include "reportlauncher/launcher.h"
#include "outlets/outlet.h"
#include "outlets/outletschema.h"

#include <QLocale>
#include <algorithm>

namespace hotel::reportdesk {

namespace {

// An outlet not installed yet has no tables: it adds nothing.
bool installed(const QString& table) { return !schema::declaredColumns(table).empty(); }

// The table bookings with an advance whose refunds count: the main
// restaurant's and the bar's. The other outlets' bookings (the bakery's own
// book) are left out.
const char* const kRefundedBookings[] = {"tblRestaurantAdvance", "tblRestaurantAdvanceK"};

// The accounts of the card schemes themselves, which the commissions leave out.
const char* const kNotCardSchemes =
    "AC_NO NOT IN (SELECT AccountNo FROM CityAccountSettings WHERE SetName = 'CardSchemeAccounts')";

// The pay modes whose sales count in no outlet figure, folded: each is
// compared with the LOWER of its column, in whatever case a desk stored it
// ("VOID", "COMPLIMENTARY"); a row without a pay mode fails the NOT IN.
const char* const kNoRevenue = "('complimentary', 'void', 'house use', 'entertainment')";

QString longDate(const QDate& d) { return QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")); }

}  // namespace

Money refundTotal(Database& db, const QDate& from, const QDate& to)
{
    QStringList sums = {
        // Only a refund that still stands was paid out: a voided line was not.
        QStringLiteral("(SELECT COALESCE(SUM(ammount), 0) FROM s1 WHERE scode = 'SR003' AND date BETWEEN ? AND ? "
                       "AND roomno <> 2000 AND LOWER(COALESCE(Bfast, 'N')) <> 'y')"),
        QStringLiteral("(SELECT COALESCE(SUM(amount), 0) FROM r1 WHERE refund = 1 AND refDate BETWEEN ? AND ?)"),
    };
    Params params = {from, to, from, to};
    for (const char* table : kRefundedBookings) {
        const QString t = QString::fromLatin1(table);
        if (!installed(t)) {
            sums << QStringLiteral("0");
            continue;
        }
        // A settlement below the advance refunds only the excess, which the
        // booking records; a booking refunded whole records none.
        sums << QStringLiteral("(SELECT COALESCE(SUM(CASE WHEN COALESCE(fldRefundAmt, 0) > 0 THEN fldRefundAmt "
                               "ELSE COALESCE(fldAdvPayment, 0) END), 0) FROM %1 "
                               "WHERE fldRefund = 'Y' AND fldRefundDate BETWEEN ? AND ?)")
                    .arg(t);
        params << from << to;
    }
    sums << QStringLiteral("(SELECT COALESCE(SUM(amount), 0) FROM tblfunadvance WHERE refund = 1 AND refDate BETWEEN ? AND ?)");
    params << from << to;
    const RecordSet rs = db.query(QStringLiteral("SELECT ") + sums.join(QStringLiteral(", ")), params);
    Money total;
    // Each source to the whole Taka before they are added: 100.40 and 50.60 make 151.
    // Every column of the read is one source's sum.
    for (int c = 0; c < rs.columnCount(); ++c)
        total += rs.row(0).moneyField(c).roundHalfUpToTaka();
    return total;
}

Commissions commissions(Database& db, const QDate& from, const QDate& to)
{
    const RecordSet rs = db.query(
        QStringLiteral("SELECT COALESCE(SUM(CR), 0) AS total, "
                       "COALESCE(SUM(CASE WHEN TYPE = 'FOOD' THEN CR ELSE 0 END), 0) AS food, "
                       "COALESCE(SUM(CASE WHEN PERSON IN ('TAX', 'VAT', 'TDS', 'AIT') THEN CR ELSE 0 END), 0) AS taxes "
                       "FROM city WHERE CR_Type = 'Adjustment' AND %1 AND DATE BETWEEN ? AND ?")
            .arg(QLatin1String(kNotCardSchemes)),
        {from, to});
    return {rs.money("total"), rs.money("food"), rs.money("taxes")};
}

QVector<CardGroupTotal> prcCardCommission(Database& db, const QDate& from, const QDate& to)
{
    // One row per group: the charges to its accounts and the bank commission
    // rows that card settlements of those cards wrote.
    const RecordSet rs = db.query(
        QStringLiteral("SELECT g.fldGroup AS fldGroup, MIN(g.fldFormula) AS formula, "
                       "COALESCE((SELECT SUM(c.DR) FROM city c WHERE c.DATE BETWEEN ? AND ? AND c.AC_NAME IN "
                       "(SELECT a.fldAccount FROM tblCardCommissionGroup a WHERE a.fldGroup = g.fldGroup)), 0) AS charges, "
                       "COALESCE((SELECT SUM(c.CR) FROM city c WHERE c.DATE BETWEEN ? AND ? AND c.CR_Type = 'Adjustment' "
                       "AND c.TYPE = 'FOOD' AND c.Card IN "
                       "(SELECT a.fldAccount FROM tblCardCommissionGroup a WHERE a.fldGroup = g.fldGroup)), 0) "
                       "AS commission "
                       "FROM tblCardCommissionGroup g GROUP BY g.fldGroup ORDER BY g.fldGroup"),
        {from, to, from, to});
    QVector<CardGroupTotal> out;
    for (int i = 0; i < rs.rowCount(); ++i) {
        CardGroupTotal g;
        g.group = rs.at(i, "fldGroup").toInt();
        g.formula = rs.at(i, "formula").toString();
        g.charges = Money::fromSql(rs.at(i, "charges"));
        g.commission = Money::fromSql(rs.at(i, "commission"));
        out << g;
    }
    return out;
}

report::ReportRequest dailyCollection(Database& db, bool full, const QDate& from, const QDate& to,
                                      QVector<CardGroupTotal>* cards)
{
    QVector<CardGroupTotal> groups;
    if (full)
        groups = prcCardCommission(db, from, to);
    const Money refunds = refundTotal(db, from, to);
    const Commissions c = commissions(db, from, to);
    report::setParaDate(db, from, to);

    report::ReportRequest r;
    r.templateName = full ? QStringLiteral("rptDailyCollectionAll.rpt") : QStringLiteral("rptDailyCollectionNew.rpt");
    // The house account never; section 19, credit to company accounts, only in the full report.
    r.selection = QStringLiteral("SELECT * FROM vwDailyCollection WHERE roomno <> 2000 %1AND date >= ? AND date <= ? "
                                 "ORDER BY SL, date, itemid")
                      .arg(full ? QString() : QStringLiteral("AND SL <> 19 "));
    r.params = {from, to};
    const QString title =
        (QStringLiteral("Report from ") + longDate(from) + QStringLiteral("  To  ") + longDate(to)).trimmed().toUpper();
    r.formula(QStringLiteral("fordate"), title);
    if (!full) {
        r.formula(QStringLiteral("forRefund"), plainMoney(refunds))
            .formula(QStringLiteral("forComis"), plainMoney(c.all));
    } else {
        r.formula(QStringLiteral("forRefund"), FormatMoney(refunds))
            .formula(QStringLiteral("forComis"), FormatMoney(c.food))
            .formula(QStringLiteral("forTAX"), FormatMoney(c.tax))
            .formula(QStringLiteral("forAdjustment"), FormatMoney(c.other()));
        for (const CardGroupTotal& g : groups) {
            r.formula(g.formula, FormatMoney(g.charges))
                .formula(g.formula + QStringLiteral("Cms"), FormatMoney(g.commission))
                .formula(g.formula + QStringLiteral("Net"), FormatMoney(g.net()));
        }
    }
    r.subReport(QStringLiteral("rptFrgnSub.rpt"),
                QStringLiteral("SELECT * FROM vwForegnExchangeSummary WHERE fldWorkstation = ? ORDER BY Currency"),
                {db.workstation()});
    if (cards)
        *cards = groups;
    return r;
}

void prcFnbAllOutlet(Database& db, const QDate& from, const QDate& to)
{
    const QString ws = db.workstation();
    const QString columns = QStringLiteral(
        "fldWorkstation, fldId, fldOutlet, fldCover, fldFood, fldBev, fldTotal, fldDis, fldDisAftTot, fldTips, "
        "fldSer, fldVat, fldGross");
    // The rows: every installed outlet that has one, by its description (its
    // order lines and its own bills in posting form), and the bar's while it
    // is not one of them (its tables, once it has them).
    struct SummaryRow {
        int id;
        QString name, lines, bills;
    };
    QVector<SummaryRow> rows;
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        if (o.reports && required(o.reports).summaryRow > 0)
            rows << SummaryRow{required(o.reports).summaryRow, required(o.reports).summaryName, o.orders.linesTable,
                           QStringLiteral("(%1) v").arg(outlets::postingRows(o))};
    if (std::none_of(rows.begin(), rows.end(), [](const SummaryRow& r) { return r.id == 2; }))
        rows << SummaryRow{2, QStringLiteral("VELK LOUNGE"), QStringLiteral("salesK"), QStringLiteral("vwAllSalesTips_K")};
    std::sort(rows.begin(), rows.end(), [](const SummaryRow& a, const SummaryRow& b) { return a.id < b.id; });
    // An outlet: food, beverage and total from its settled order lines before
    // discount, the other figures from its bills.
    auto outlet = [&](const SummaryRow& o) {
        // An outlet not installed yet has no order lines: zeros.
        const bool hasLines = installed(o.lines);
        Params p = {ws, o.id, o.name};
        QStringList figures;
        for (const char* kind : {" AND foodtype = 'FOOD'", " AND foodtype = 'BEVERAGE'", ""}) {
            if (!hasLines) {
                figures << QStringLiteral("0");
                continue;
            }
            figures << QStringLiteral("(SELECT COALESCE(SUM(totalprice), 0) FROM %1 WHERE cancel <> 'Y' AND closer = 'Y' "
                                      "AND LOWER(paymode) NOT IN %2 AND date >= ? AND date <= ?%3)")
                           .arg(o.lines, QLatin1String(kNoRevenue), QLatin1String(kind));
            p << from << to;
        }
        db.exec(QStringLiteral("INSERT INTO tblFNBAlloutlet(%1) SELECT CAST(? AS VARCHAR(64)), CAST(? AS INTEGER), "
                               "CAST(? AS VARCHAR(50)), "
                               "COUNT(ammount), %2, %3, %4, COALESCE(SUM(disamount), 0), COALESCE(SUM(ammount), 0), "
                               "COALESCE(SUM(Tips), 0), COALESCE(SUM(service), 0), COALESCE(SUM(tax), 0), "
                               "COALESCE(SUM(ammount + service + tax), 0) FROM %5 "
                               "WHERE LOWER(payment) NOT IN %6 AND date >= ? AND date <= ?")
                    .arg(columns, figures.at(0), figures.at(1), figures.at(2), o.bills, QLatin1String(kNoRevenue)),
                p << from << to);
    };
    db.retrying([&] {
        Transaction t(db);
        db.exec(QStringLiteral("DELETE FROM tblFNBAlloutlet WHERE fldWorkstation = ?"), {ws});
        for (const SummaryRow& o : rows)
            outlet(o);
        // The function items of the period: food and beverage after discount,
        // the total before it; complimentary and void items left out.
        db.exec(QStringLiteral("INSERT INTO tblFNBAlloutlet(%1) SELECT CAST(? AS VARCHAR(64)), 3, 'BANQUET', COUNT(itemid), "
                               "COALESCE(SUM(CASE WHEN itemtype = 'FOOD' THEN amount ELSE 0 END), 0), "
                               "COALESCE(SUM(CASE WHEN itemtype = 'BEVERAGE' THEN amount ELSE 0 END), 0), "
                               "COALESCE(SUM(totalamount), 0), COALESCE(SUM(DisAmt), 0), COALESCE(SUM(amount), 0), 0, "
                               "COALESCE(SUM(service), 0), COALESCE(SUM(tax), 0), "
                               "COALESCE(SUM(amount + service + tax), 0) FROM tblfun_dtl_dtl "
                               "WHERE LOWER(credittype) NOT IN ('complimentary', 'void') "
                               "AND itemtype IN ('FOOD', 'BEVERAGE') AND date >= ? AND date <= ?")
                    .arg(columns),
                {ws, from, to});
        t.commit();
    });
}

report::ReportRequest fnbSummary(Database& db, const QDate& from, const QDate& to)
{
    prcFnbAllOutlet(db, from, to);
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptFNBAlloutlet.rpt");
    r.selection = QStringLiteral("SELECT * FROM tblFNBAlloutlet WHERE fldWorkstation = ? ORDER BY fldId");
    r.params = {db.workstation()};
    r.windowTitle = QStringLiteral("Report");
    r.formula(QStringLiteral("forTitle"),
              (QStringLiteral("For The Period From ") + longDate(from) + QStringLiteral(" To ") + longDate(to)).toUpper());
    return r;
}

}  // namespace hotel::reportdesk
