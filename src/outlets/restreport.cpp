#include "restreport.h"

#include "common/helpers.h"
#include "common/money.h"

namespace hotel::outlets {

namespace {
// The pseudo rooms the breakfast counts leave out.
const char* kPseudoRooms = "(2000, 4000, 6000, 7000, 8000, 300, 400, 500)";
}  // namespace

BreakfastCounts breakfastCounts(Database& db, const QDate& businessDate)
{
    const RecordSet rs = db.query(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno NOT IN %1 "
                       "AND roomno NOT IN (SELECT Roomno FROM tblFolio)), "
                       "(SELECT COUNT(*) FROM reseSub WHERE Arrival_Date = ? AND fldCondition = 'Y'), "
                       "(SELECT COUNT(*) FROM Master WHERE dod = ? AND roomno NOT IN %1 "
                       "AND roomno NOT IN (SELECT Roomno FROM tblFolio))")
            .arg(QLatin1String(kPseudoRooms)),
        {businessDate, businessDate});
    BreakfastCounts c;
    c.inHouse = qint64(rs.number(0));
    c.arrivals = qint64(rs.number(1));
    c.departures = qint64(rs.number(2));
    return c;
}

report::ReportRequest breakfastList(Database& db, const QDate& businessDate, const QDate& reportDate)
{
    const BreakfastCounts c = breakfastCounts(db, businessDate);
    const qint64 total = c.total();
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptBreakfast.rpt");
    r.windowTitle = QStringLiteral("Restaurant Report");
    r.formula(QStringLiteral("forTitle"), QStringLiteral("Report Date ") + reportDate.toString(QStringLiteral("dd-MMM-yyyy")))
        .formula(QStringLiteral("forInhouse"), QString::number(c.inHouse))
        .formula(QStringLiteral("forArrival"), QString::number(c.arrivals))
        .formula(QStringLiteral("forDeparture"), QString::number(c.departures))
        .formula(QStringLiteral("forTotal"), (total < 0 ? QString() : QStringLiteral(" ")) + QString::number(total));
    return r;
}

std::optional<DuplicateBill> duplicateBill(Database& db, const Outlet& o, const QString& typed)
{
    if (typed.isEmpty())
        return std::nullopt;
    const QString text = typed.trimmed();
    DuplicateBill d;
    // The open lines and the printed lines by the text ("12A" finds none);
    // the header and the settled bill by its leading number (12).
    if (db.exists(QStringLiteral("SELECT 1 FROM %1 WHERE closer = 'N' AND CAST(kotno AS VARCHAR(30)) = ?").arg(o.salesTable),
                  {text})) {
        d.running = true;
        return d;
    }
    const qint64 bill = qint64(LeadingNumber(text));
    const RecordSet h = db.query(
        QStringLiteral("SELECT h.totalcost, h.damount, h.service, h.tax, h.serp, h.taxp, h.gName, h.kotmain, h.NewRoom, "
                       "h.Company, h.time, h.fldAdvPayment, "
                       "(SELECT paymode FROM %2 WHERE kotno = ? ORDER BY kotmain LIMIT 1), "
                       "(SELECT fldBufName FROM %3 WHERE kotno = ? ORDER BY fldId LIMIT 1), "
                       "(SELECT fldTotalCost FROM %3 WHERE kotno = ? ORDER BY fldId LIMIT 1), "
                       "(SELECT fldQty FROM %3 WHERE kotno = ? ORDER BY fldId LIMIT 1), "
                       "(SELECT fldTot FROM %3 WHERE kotno = ? ORDER BY fldId LIMIT 1) "
                       "FROM (SELECT 1 AS one) x LEFT JOIN %1 h ON h.kotno = ?")
            .arg(o.headerTable, o.billTable, o.buffetLinkTable),
        {bill, bill, bill, bill, bill, bill});
    auto text_ = [&](int c) { return h.isNull(c) ? QString() : h.text(c).trimmed(); };
    auto whole = [&](int c) { return h.isNull(c) ? QString() : FormatWhole(h.money(c)); };
    const bool buffet = text_(10).left(11) == QLatin1String("BUFFET MENU") && !h.isNull(13);
    report::ReportRequest& r = d.request;
    r.templateName = o.billTemplate;
    r.windowTitle = QStringLiteral("Duplicate Bill");
    r.formula(QStringLiteral("forRestaurentName"), o.settledTitleOther)
        .formula(QStringLiteral("forGuestName"), text_(6))
        .formula(QStringLiteral("forTotal"), whole(0))
        .formula(QStringLiteral("forDiscount"), whole(1))
        .formula(QStringLiteral("forServiceCharge"), h.isNull(4) ? QString() : h.text(4))
        .formula(QStringLiteral("forVat"), h.isNull(5) ? QString() : h.text(5))
        .formula(QStringLiteral("forKotMain"), text_(7))
        .formula(QStringLiteral("forRoomService"), QStringLiteral("0"))
        .formula(QStringLiteral("forTotalServiceCharge"), whole(2))
        .formula(QStringLiteral("forGovtTax"), whole(3))
        .formula(QStringLiteral("forPromotion"), h.isNull(11) ? QString() : h.money(11).toString())
        .formula(QStringLiteral("forRoomNo"), text_(8))
        .formula(QStringLiteral("forCompany"), text_(9))
        .formula(QStringLiteral("forBuffetMenu"), buffet ? text_(13) : QString())
        .formula(QStringLiteral("forUPrc"), buffet ? FormatMoneyGrouped(h.money(14)) : QString())
        .formula(QStringLiteral("forQty"), buffet ? h.money(15).toString() : QString())
        .formula(QStringLiteral("forTotPrc"), buffet ? FormatMoneyGrouped(h.money(16)) : QString())
        .formula(QStringLiteral("forDuplicate"), QStringLiteral("Duplicate Bill"))
        .formula(QStringLiteral("forPayMode"), text_(12));
    r.selection = QStringLiteral("SELECT * FROM %1 WHERE CAST(kotno AS VARCHAR(30)) = ? ORDER BY sin").arg(o.billLinesTable);
    r.params = {text};
    return d;
}

}  // namespace hotel::outlets
