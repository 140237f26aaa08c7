#include "deskreport.h"
#include "paymodes.h"

#include "desk.h"

#include "core/helpers.h"
#include "core/money.h"
#include "core/moneysql.h"

namespace hotel::pos {

namespace {

// A settled part `b` that was charged: its pay word none of the free ones.
QString chargedPart()
{
    QStringList words;
    for (const QString& w : freePayWords())
        words << QStringLiteral("'%1'").arg(w.toLower());
    return QStringLiteral("COALESCE(LOWER(b.paymode), '') NOT IN (%1)").arg(words.join(QStringLiteral(", ")));
}

}  // namespace

QString inexactChargedPartsColumns(ChargedNet net)
{
    const QString charged = chargedPart();
    const QString chargedSum = QStringLiteral("SUM(CASE WHEN %1 THEN b.amount ELSE 0 END)").arg(charged);
    const QString all = QStringLiteral("SUM(b.amount)");
    // A part's share of a header figure, to the poisa (1.0: no whole-number
    // division on a database that keeps whole amounts as integers).
    const auto share = [&](const QString& figure) {
        return QStringLiteral("CASE WHEN %2 = %3 THEN %1 ELSE COALESCE(ROUND(%1 * 1.0 * %2 / NULLIF(%3, 0), 2), 0) END")
            .arg(figure, chargedSum, all);
    };
    const QString service = share(QStringLiteral("COALESCE(MAX(h.service), 0)"));
    const QString tax = share(QStringLiteral("COALESCE(MAX(h.tax), 0)"));
    const QString wholeNet = net == ChargedNet::HeaderTotal
        ? QStringLiteral("COALESCE(MAX(h.ttotal) - COALESCE(MAX(h.service), 0) - COALESCE(MAX(h.tax), 0), "
                         "MAX(b.totalprice))")
        : QStringLiteral("MAX(b.totalprice)");
    return QStringLiteral("COALESCE(MIN(CASE WHEN %1 THEN b.paymode END), MIN(b.paymode)) AS payment, "
                          "CASE WHEN %2 = %3 THEN %6 ELSE %2 - (%4) - (%5) END AS ammount, "
                          "%4 AS service, %5 AS tax")
        .arg(charged, chargedSum, all, service, tax, wholeNet);
}

namespace {

// The header's total less its service charge and VAT, less `less` where
// given, worked in whole millionths (SQLite's REAL arithmetic loses the
// poisa of large amounts): NULL for a bill whose header has no total.
QString exactHeaderNet(const Dialect& dialect, const QString& less = {})
{
    const auto m = [&](const char* e) { return dialect.millionthsSql(QLatin1String(e)); };
    QString units = QStringLiteral("%1 - %2 - %3").arg(m("MAX(h.ttotal)"), m("MAX(h.service)"), m("MAX(h.tax)"));
    if (!less.isEmpty())
        units += QStringLiteral(" - ") + dialect.millionthsSql(less);
    return moneysql::amountSql(QStringLiteral("(CASE WHEN MAX(h.ttotal) IS NULL THEN NULL ELSE %1 END)").arg(units));
}

}  // namespace

QString chargedPartsColumns(const Dialect& dialect, ChargedNet net, bool exactNet)
{
    const QString charged = chargedPart();
    const QString chargedSum = QStringLiteral("SUM(CASE WHEN %1 THEN b.amount ELSE 0 END)").arg(charged);
    const QString all = QStringLiteral("SUM(b.amount)");
    // A part's share of a header figure, figure x charged / all, worked
    // exactly in whole millionths and rounded once to the poisa, half to
    // even (SQLite has no exact decimal): its millionths.
    const auto shareMillionths = [&](const QString& figure) {
        return QStringLiteral("(%1 * 10000)")
            .arg(moneysql::mulDivSql(dialect, dialect.millionthsSql(figure), dialect.millionthsSql(chargedSum),
                                     dialect.millionthsSql(all), 10000));
    };
    // An amount of whole millionths: its whole Taka and the millionths below
    // them apart, so that SQLite, which would take an integer past 2^53 into
    // a double before dividing it, keeps every poisa.
    const auto amountOf = [](const QString& millionths) {
        return QStringLiteral("COALESCE(%1, 0)").arg(moneysql::amountSql(millionths));
    };
    const QString service = QStringLiteral("COALESCE(MAX(h.service), 0)");
    const QString tax = QStringLiteral("COALESCE(MAX(h.tax), 0)");
    const QString serviceShare = shareMillionths(service);
    const QString taxShare = shareMillionths(tax);
    const QString wholeNet = net != ChargedNet::HeaderTotal ? QStringLiteral("MAX(b.totalprice)")
        : exactNet ? QStringLiteral("COALESCE(%1, MAX(b.totalprice))").arg(exactHeaderNet(dialect))
                   : QStringLiteral("COALESCE(MAX(h.ttotal) - COALESCE(MAX(h.service), 0) - COALESCE(MAX(h.tax), 0), "
                                    "MAX(b.totalprice))");
    const QString whole = QStringLiteral("%1 = %2").arg(chargedSum, all);
    return QStringLiteral("COALESCE(MIN(CASE WHEN %1 THEN b.paymode END), MIN(b.paymode)) AS payment, "
                          "CASE WHEN %2 THEN %3 ELSE %4 END AS ammount, "
                          "CASE WHEN %2 THEN %5 ELSE %6 END AS service, CASE WHEN %2 THEN %7 ELSE %8 END AS tax")
        .arg(charged, whole, wholeNet,
             amountOf(QStringLiteral("(%1 - COALESCE(%2, 0) - COALESCE(%3, 0))")
                          .arg(dialect.millionthsSql(chargedSum), serviceShare, taxShare)),
             service, amountOf(serviceShare), tax, amountOf(taxShare));
}

QString chargedRoundingColumn()
{
    const QString charged = chargedPart();
    // What the header's whole total took beyond the bill's own net, service
    // charge and VAT; none for a bill given away in part or without a total.
    return QStringLiteral("CASE WHEN SUM(CASE WHEN %1 THEN b.amount ELSE 0 END) = SUM(b.amount) "
                          "THEN COALESCE(MAX(h.ttotal) - COALESCE(MAX(h.service), 0) - COALESCE(MAX(h.tax), 0) "
                          "- MAX(b.totalprice), 0) ELSE 0 END AS rounding")
        .arg(charged);
}

QString chargedRoundingColumn(const Dialect& dialect)
{
    const QString charged = chargedPart();
    return QStringLiteral("CASE WHEN SUM(CASE WHEN %1 THEN b.amount ELSE 0 END) = SUM(b.amount) "
                          "AND MAX(b.totalprice) IS NOT NULL THEN COALESCE(%2, 0) ELSE 0 END AS rounding")
        .arg(charged, exactHeaderNet(dialect, QStringLiteral("MAX(b.totalprice)")));
}

QString billsByFirstDay(const Dialect& dialect, const QString& settledTable, const QString& joins)
{
    // The first day by a look-up of the bill's parts (their kotno index), not
    // a join, which PostgreSQL may hash over every part ever settled. The
    // day's condition must reach the table the bills are chosen from:
    // PostgreSQL takes it through the grouping into the bills' distinct days;
    // SQLite takes it into the grouping's own conditions only, so there the
    // bill is its first part itself (the first by day, then as stored).
    const QString from = dialect.backend() == Backend::SQLite
        ? QStringLiteral("FROM %1 f JOIN %1 b ON b.kotno = f.kotno %2 WHERE f.rowid = (SELECT e.rowid FROM %1 e "
                         "WHERE e.kotno = f.kotno AND e.date IS NOT NULL ORDER BY e.date, e.rowid LIMIT 1) ")
        : QStringLiteral("FROM (SELECT DISTINCT kotno, date FROM %1) f JOIN %1 b ON b.kotno = f.kotno %2 "
                         "WHERE f.date = (SELECT MIN(e.date) FROM %1 e WHERE e.kotno = f.kotno) ");
    return from.arg(settledTable, joins) + QStringLiteral("GROUP BY f.kotno, f.date");
}

QString periodCaption(const QDate& first, const QDate& last)
{
    return QStringLiteral("From ") + first.toString(QStringLiteral("dd-MMM-yyyy")) + QStringLiteral(" To ") +
           last.toString(QStringLiteral("dd-MMM-yyyy"));
}

QString payModeCondition(const QString& column, const QStringList& modes, bool leftOut, Params& p)
{
    if (modes.isEmpty())
        return {};
    // The column is a view's computed one (a union of the desk's tables, a
    // CASE), which compares by letter case on SQLite and not on PostgreSQL;
    // both sides folded compare alike on both.
    QStringList marks;
    for (const QString& m : modes) {
        marks << QStringLiteral("?");
        p << m.toLower();
    }
    return QStringLiteral("LOWER(%1) %2 (%3)")
        .arg(column, leftOut ? QStringLiteral("NOT IN") : QStringLiteral("IN"), marks.join(QStringLiteral(", ")));
}

bool postingReport(report::ReportRequest& r, const QString& view, const QVector<PostingReportOption>& options,
                   const QString& control, const QDate& first, const QDate& last)
{
    for (const PostingReportOption& o : options) {
        if (control != QLatin1String(o.control))
            continue;
        r.templateName = QString::fromLatin1(o.templ);
        QString cond;
        Params p;
        if (*o.kind) {
            cond = QStringLiteral("LOWER(Sname) = LOWER(?) AND ");
            p << QString::fromLatin1(o.kind);
        }
        if (!o.payModes.isEmpty())
            cond += payModeCondition(QStringLiteral("payment"), o.payModes, o.leftOut, p) + QStringLiteral(" AND ");
        p << first << last;
        r.selection = QStringLiteral("SELECT * FROM %1 WHERE %2date >= ? AND date <= ? ORDER BY itemid").arg(view, cond);
        r.params = p;
        r.formula(QStringLiteral("forDate"), periodCaption(first, last));
        if (*o.reportName)
            r.formula(QStringLiteral("forReportName"), QString::fromLatin1(o.reportName));
        return true;
    }
    return false;
}

namespace {

// The number a typed bill text begins with ("12a": 12); 0 when it begins
// with none.
qint64 leadingNumber(const QString& bill)
{
    int n = 0;
    while (n < bill.size() && bill.at(n).isDigit())
        ++n;
    bool ok = false;
    const qint64 lead = bill.left(n).toLongLong(&ok);
    return ok ? lead : 0;
}

}  // namespace

report::ReportRequest duplicateBill(Database& db, const Desk& d, const DuplicateBillForm& f, const QString& typed)
{
    const QString bill = typed.trimmed();
    bool ok = false;
    const qint64 no = bill.toLongLong(&ok);
    QString columns = QStringLiteral("totalcost, damount, service, tax, serp, taxp, KotMain");
    if (!f.guestNameColumn.isEmpty())
        columns += QStringLiteral(", ") + f.guestNameColumn;
    const RecordSet h =
        ok ? db.query(QStringLiteral("SELECT %1 FROM %2 WHERE kotno = ?").arg(columns, d.bills.headerTable), {no}) : RecordSet();
    QString payMode;
    if (f.printsPayMode && (ok || f.payModeOfLeadingNumber)) {
        const RecordSet s = db.query(QStringLiteral("SELECT paymode FROM %1 WHERE kotno = ? ORDER BY %2")
                                         .arg(d.bills.settledTable, f.settledOrder),
                                     {f.payModeOfLeadingNumber ? leadingNumber(bill) : no});
        if (!s.isEmpty())
            payMode = s.text(QStringLiteral("paymode")).trimmed();
    }
    auto money = [&h](const char* column, QString (*format)(Money)) {
        return h.isEmpty() || h.isNull(QString::fromLatin1(column)) ? QString() : format(h.money(QString::fromLatin1(column)));
    };
    auto text = [&h](const QString& column) { return h.isEmpty() ? QString() : h.text(column); };
    report::ReportRequest r;
    r.templateName = d.bills.printTemplate;
    r.windowTitle = f.windowTitle;
    r.selection = QStringLiteral("SELECT * FROM %1 WHERE kotno = ? ORDER BY sin").arg(d.bills.linesTable);
    r.params = {ok ? QVariant(no) : QVariant(-1)};
    r.formula(QStringLiteral("forRestaurentName"), f.billName)
        .formula(QStringLiteral("forGuestName"), f.guestNameColumn.isEmpty() ? QString() : text(f.guestNameColumn))
        .formula(QStringLiteral("forTotal"), money("totalcost", &FormatMoneyGrouped))
        .formula(QStringLiteral("forDiscount"), money("damount", &FormatMoneyGrouped))
        .formula(QStringLiteral("forServiceCharge"), text(QStringLiteral("serp")))
        .formula(QStringLiteral("forVat"), text(QStringLiteral("taxp")))
        .formula(QStringLiteral("forKotMain"), text(QStringLiteral("KotMain")))
        .formula(QStringLiteral("forRoomService"), QStringLiteral("0"))
        .formula(QStringLiteral("forTotalServiceCharge"), money("service", &FormatMoney))
        .formula(QStringLiteral("forGovtTax"), money("tax", &FormatMoneyGrouped));
    for (const auto& [name, value] : f.fixedFormulas)
        r.formula(name, value);
    if (f.printsPayMode)
        r.formula(QStringLiteral("forPayMode"), payMode);
    if (f.marksDuplicate)
        r.formula(QStringLiteral("forDupliate"), QStringLiteral("Duplicate Bill"));
    return r;
}

}  // namespace hotel::pos
