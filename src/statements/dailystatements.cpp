/*
 * Produces the service-charge, VAT and night audit statements in two stages. A run function first
 * has the head engine work out its heads, then the matching request function describes the print.
 * The request selects the workstation's rows of tblAdminRev, so the run has to come first. The
 * night audit also carries its day's statistics from one stage to the other in a NightAudit.
 */
#include "dailystatements.h"

#include "revenueheads.h"

#include "core/money.h"

namespace hotel::reports {

namespace {

// A percentage shown as the amounts are, with two decimals grouped.
QString percentShown(double v) { return FormatMoneyGrouped(Money::fromDouble(v)); }
QString money(Money v) { return FormatMoneyGrouped(v); }

// The single placeholder is the workstation, which each request must bind in its params.
QString workRows() { return QStringLiteral("SELECT * FROM tblAdminRev WHERE fldWorkstation = ? ORDER BY fldId, fldOrder"); }

}  // namespace

// `vat` picks the heads and the row form together; give serviceVatRequest the same value, or the
// heading will not match the rows.
void runServiceVatStatement(Database& db, const QDate& reportDate, bool vat)
{
    runHeads(db, vat ? vatHeads() : serviceChargeHeads(), Periods::of(reportDate),
             vat ? RowForm::Vat : RowForm::ServiceCharge);
}

report::ReportRequest serviceVatRequest(const Database& db, const QDate& reportDate, bool vat)
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptRevenueServiceCharge.rpt");
    r.windowTitle = QStringLiteral("Revenue Statement");
    r.formula(QStringLiteral("forTitle"), reportTitle(reportDate));
    r.formula(QStringLiteral("forReportHead"), vat ? QStringLiteral("Govt. VAT") : QStringLiteral("Service Charge"));
    r.selection = workRows();
    r.params = {db.workstation()};
    return r;
}

NightAudit runNightAudit(Database& db, const QDate& reportDate, int roomCount)
{
    NightAudit a;
    a.day = reportDate;
    // The month and year are not printed: the day alone bounds every read.
    Periods p{reportDate, reportDate, reportDate};
    a.heads = runHeads(db, serviceChargeHeads(), p, RowForm::NightAudit);
    PeriodStatistics& st = a.stats;
    // Only heads of group 2 count here. One without covers still adds its revenue: 30 covers with
    // 9,000 and a Cover::None head with 1,000 give 30 covers and 10,000.
    for (const HeadFigures& f : a.heads)
        if (f.head->group == 2) {
            st.covers += qint64(f.head->cover == Cover::None ? 0 : f.period[0].cover);
            st.fnbRevenue += f.period[0].total;
        }
    // Room revenue and rooms sold of live lines of paying stays, room 2000 left out.
    const RecordSet rooms = db.query(
        QStringLiteral("SELECT COALESCE(SUM(ammount), 0) AS revenue, "
                       "COALESCE(SUM(CASE WHEN scode IN (?, ?) THEN 1 ELSE 0 END), 0) AS sold FROM s1 "
                       "WHERE date = ? AND scode IN (?, ?, ?) AND (Bfast IS NULL OR Bfast <> 'Y') "
                       "AND gtype NOT IN (?, ?, ?) AND (roomno IS NULL OR roomno <> ?)"),
        {QStringLiteral("SR001"), QStringLiteral("SN001"), reportDate, QStringLiteral("SR001"), QStringLiteral("SM003"),
         QStringLiteral("SN001"), QStringLiteral("Folio"), QStringLiteral("House Use"), QStringLiteral("COMPLIMENTARY"),
         2000});
    // SM003 lines bring in revenue but no room sold: an SR001 line of 5,000 and an SM003 line of
    // 1,500 give 6,500 and one room. The aggregate returns a row even on a day without lines, so
    // row 0 exists and holds zeros.
    st.roomRevenue = rooms.moneyAt(0, "revenue");
    st.roomsSold = qint64(variantNumber(rooms.at(0, "sold")));
    // A NULL roomno is tested for separately, because `<>` alone would drop those guests.
    st.guests = qint64(variantNumber(db.scalar(
        QStringLiteral("SELECT COALESCE(SUM(Person), 0) FROM PreviousGuest WHERE SDATE = ? "
                       "AND (roomno IS NULL OR roomno <> ?)"),
        {reportDate, 2000})));
    st.capacity = roomCount;
    return a;
}

// Takes the finished NightAudit and reads its figures from there; dollarRate affects only the
// dollar average.
report::ReportRequest nightAuditRequest(const Database& db, const NightAudit& a, Money dollarRate)
{
    const PeriodStatistics& st = a.stats;
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptNightAudit.rpt");
    r.windowTitle = QStringLiteral("Revenue Statement");
    r.formula(QStringLiteral("forTitle"), reportTitle(a.day));
    r.formula(QStringLiteral("forCoverNFBTod"), QString::number(st.covers));
    r.formula(QStringLiteral("forGuestTod"), QString::number(st.guests));
    r.formula(QStringLiteral("forAvgPerCovTod"), money(st.averagePerCover()));
    r.formula(QStringLiteral("forARRDlTod"), money(st.averageRateDollar(dollarRate)));
    r.formula(QStringLiteral("forARRTKTod"), money(st.averageRateTaka()));
    r.formula(QStringLiteral("forRoomSoldTod"), QString::number(st.roomsSold));
    r.formula(QStringLiteral("forOccuTod"), percentShown(st.occupancy()));
    r.formula(QStringLiteral("forAvailableTod"), QString::number(st.available()));
    r.selection = workRows();
    r.params = {db.workstation()};
    return r;
}

}  // namespace hotel::reports
