#include "guestledger.h"

#include "core/helpers.h"
#include "roomchart/guestnames.h"

namespace hotel::accounts {

QStringList guestLedgerCompanies(Database& db, LedgerDay day, const QDate& closedDay)
{
    const RecordSet rs = day == LedgerDay::Current
        ? db.query(QStringLiteral("SELECT DISTINCT nameco FROM Master WHERE gust = 1 AND nameco IS NOT NULL ORDER BY nameco"))
        : db.query(QStringLiteral("SELECT DISTINCT nameco FROM PreviusMaster WHERE SDATE = ? AND nameco IS NOT NULL "
                                  "ORDER BY nameco"),
                   {closedDay});
    QStringList out;
    for (const RecordRow& row : rs.each())
        out << row.text("nameco");
    return out;
}

report::ReportRequest guestLedgerReport(Database& db, const GuestLedgerChoice& c)
{
    // Today's names are joined in the report's own read (nothing to write
    // first); a closed day's come from its guest history through the work
    // table.
    const bool current = c.day == LedgerDay::Current;
    if (!current)
        roomchart::rebuildPreviousGuestNames(db, c.closedDay);

    QString where;
    Params p;
    if (current) {
        where = QStringLiteral("1 = 1");
    } else {
        where = QStringLiteral("v.sDate = ?");
        p << c.closedDay;
    }
    if (c.list == LedgerList::CompanyWise) {
        where += QStringLiteral(" AND v.nameco = ?");
        p << c.company;
    }
    const QString source = current ? QStringLiteral("vwGuestLedger") : QStringLiteral("tblGuestLedger");
    // The heading's count of rooms: today's from the stays in house (the
    // view has one row per stay, whatever its lines), without summing every
    // open line of the hotel a second time.
    // The house account's room is a bound value like any other (SQLite keeps
    // a statement with values compiled between prints).
    const int house = 2000;
    const QString counted = current ? QStringLiteral("SELECT COUNT(*) FROM Master v WHERE v.gust = 1 AND %1 AND v.roomno <> ?")
                                    : QStringLiteral("SELECT COUNT(*) FROM tblGuestLedger v WHERE %1 AND v.roomno <> ?");
    const qint64 rooms = qint64(variantNumber(db.scalar(counted.arg(where), p + Params{house})));
    // Today the house account shows only while it holds a balance of at least
    // half a Taka either way (rounded half away from zero, it is not 0).
    QString rows = where;
    Params rowParams = p;
    if (current && c.list != LedgerList::CompanyWise) {
        rows += QStringLiteral(" AND (v.roomno <> ? OR v.balance >= 0.5 OR v.balance <= -0.5)");
        rowParams << house;
    }
    report::ReportRequest r;
    r.templateName = current ? QStringLiteral("rptGuestLedger.rpt") : QStringLiteral("rptGuestLedgerPrv.rpt");
    // The names of each room's guests beside its row (a closed day keeps one
    // name row per guest).
    const QString names = current ? QStringLiteral("(%1) n").arg(roomchart::guestNamesSelect(db))
                                  : QStringLiteral("tblGuestName n WHERE n.fldWorkstation = ?");
    // The columns the ledger prints.
    r.selection = QStringLiteral("SELECT v.roomno, v.nameco, v.charges, v.credits, v.balance, g.GuestNames "
                                 "FROM %1 v LEFT JOIN (SELECT n.roomno, %2 AS GuestNames "
                                 "FROM %3 GROUP BY n.roomno) g ON g.roomno = v.roomno "
                                 "WHERE %4 ORDER BY %5")
                      .arg(source, db.dialect().stringAgg(QStringLiteral("n.GuestNames"), QStringLiteral("', '")), names,
                           rows,
                           c.list == LedgerList::RevenueWise ? QStringLiteral("v.balance DESC, v.roomno")
                                                             : QStringLiteral("v.roomno"));
    r.params = (current ? Params{} : Params{db.workstation()}) + rowParams;
    r.formula(QStringLiteral("forFromDate"), LongDate(current ? c.businessDate : c.closedDay))
        .formula(QStringLiteral("froOccupiedRoom"), QString::number(rooms));
    return r;
}

}  // namespace hotel::accounts
