#include "guestlists.h"

#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/rows.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"
#include "reportlauncher/guestlistreports.h"

#include <cmath>

namespace hotel::guestlists {

namespace {

// The pseudo rooms (house, cash-entry and system accounts) that are no guests.
const char* const kPoliceLeftOut = "2000,4000,6000,7000,8000";

// A database's ROUND: halves away from zero.
double dbRound(double v, int decimals)
{
    const double f = std::pow(10.0, decimals);
    return std::round(v * f) / f;
}

QString num(double v) { return QString::number(v, 'g', 15); }

struct RoomGuest {
    double room = 0;
    double guest = 0;
};

// "select count(x) as Room, sum(x) as Guest ..." with a null sum as 0 and the
// guests rounded to a whole number.
RoomGuest roomsAndGuests(const QString& column, const QString& from, const QString& where, const Params& p)
{
    RecordSet rs = db().query(QStringLiteral("SELECT COUNT(%1), COALESCE(SUM(%1), 0) FROM %2 WHERE %3")
                                  .arg(column, from, where),
                              p);
    RoomGuest r;
    if (!rs.isEmpty()) {
        r.room = rs.number(0);
        r.guest = dbRound(rs.number(1), 0);
    }
    return r;
}

}  // namespace

void RebuildDayLateGuestList()
{
    Database& d = db();
    Transaction t(d);
    WorkTable work(d, QStringLiteral("tblGuestListPesk"));
    work.clear();
    // One statement however many stays there are. A stay with two such lines
    // is listed twice, once per line, as the join gives it.
    d.exec(QStringLiteral("INSERT INTO tblGuestListPesk (roomno, gName, person, nat, nameco, doar, dod, flug, %1) "
                          "SELECT m.roomno, m.gname2 || ' ' || m.fname || ' ' || m.lname, m.person, m.nat, m.nameco, "
                          "m.doar, m.dod, 1, ? FROM s1 JOIN Master m ON m.Rcard = s1.billno "
                          "WHERE s1.date = ? AND s1.Sname = 'Day Late' AND m.roomno NOT IN (2000)")
               .arg(WorkTable::column()),
           {d.workstation(), G().BusinessDate});
    t.commit();
}

void mnuDailyGuestListFerrow_Click()
{
    BusyPointer busy;
    RebuildDayLateGuestList();
    const QDate today = G().BusinessDate, yesterday = today.addDays(-1);
    const QString inHouse = QStringLiteral("gust = 1 AND roomno NOT IN (2000)");
    const QString late = QStringLiteral("date = ? AND Sname = 'Day Late' AND roomno NOT IN (2000)");
    const RoomGuest todayStays = roomsAndGuests(QStringLiteral("person"), QStringLiteral("Master"), inHouse, {});
    const RoomGuest lateToday = roomsAndGuests(QStringLiteral("print"), QStringLiteral("s1"), late, {today});
    const RoomGuest lateYes = roomsAndGuests(QStringLiteral("print"), QStringLiteral("s1"), late, {yesterday});
    const RoomGuest roomYes = roomsAndGuests(
        QStringLiteral("print"), QStringLiteral("s1"),
        QStringLiteral("date = ? AND scode = 'SR001' AND Sname <> 'Day Late' AND roomno NOT IN (2000)"), {yesterday});
    const RoomGuest guestYes = roomsAndGuests(QStringLiteral("person"), QStringLiteral("PreviousGuest"),
                                              QStringLiteral("SDATE = ? AND roomno NOT IN (2000)"), {yesterday});
    const RoomGuest complimentary = roomsAndGuests(QStringLiteral("person"), QStringLiteral("Master"),
                                           inHouse + QStringLiteral(" AND gtype = 'COMPLIMENTARY'"), {});

    report::ReportRequest r;
    r.templateName = QStringLiteral("rptPeskGuestList.rpt");
    r.formula(QStringLiteral("forDate"), LongDate(today))
        .formula(QStringLiteral("forRoomToday"), num(todayStays.room))
        .formula(QStringLiteral("forGuestToday"), num(todayStays.guest))
        .formula(QStringLiteral("forLateRoomToday"), num(lateToday.room))
        .formula(QStringLiteral("forLateGuestToday"), num(lateToday.guest))
        .formula(QStringLiteral("forLateRoomYes"), num(lateYes.room))
        .formula(QStringLiteral("forLateGuestYes"), num(lateYes.guest))
        .formula(QStringLiteral("forRoomYes"), num(roomYes.room))
        .formula(QStringLiteral("forGuestYes"), num(guestYes.guest))
        .formula(QStringLiteral("forComplimentaryRoom"), num(complimentary.room))
        .formula(QStringLiteral("forComplimentaryGuest"), num(std::round(complimentary.guest)));
    // The columns the list and its sub-report print, not every column of
    // the guests.
    static const Columns kListed(QStringLiteral("MasterSub"), {"roomno", "gname2", "fname", "lname", "person", "nat",
                                                                "nameco", "room", "doar", "dod"});
    static const Columns kLate(QStringLiteral("tblGuestListPesk"),
                               {"roomno", "gName", "person", "nat", "nameco", "doar", "dod"});
    r.selection = kListed.select(QStringLiteral("FROM MasterSub WHERE gust = 1 AND roomno NOT IN (2000) ORDER BY roomno"));
    r.subReport(QStringLiteral("rptFennsGuestListPesk.rpt"),
                kLate.select(QStringLiteral("FROM tblGuestListPesk WHERE %1 ORDER BY roomno")
                                 .arg(WorkTable(db(), QStringLiteral("tblGuestListPesk")).condition())),
                {db().workstation()});
    report::ReportLaunch(r);
}

void mnuDGLWR_Click()
{
    BusyPointer busy;
    // The guest-list launcher's daily guest list, without rates.
    report::ReportLaunch(reportdesk::dailyGuestList(db(), G().BusinessDate, false));
}

static void policeReport(bool foreignOnly)
{
    QString where = QStringLiteral("gust = 1 AND roomno NOT IN (%1)").arg(QLatin1String(kPoliceLeftOut));
    // A guest with no recorded nationality is no foreign guest.
    if (foreignOnly)
        where += QStringLiteral(" AND nat <> 'BANGLADESH'");
    RecordSet rs = db().query(QStringLiteral("SELECT COUNT(roomno), COALESCE(SUM(person), 0) FROM Master WHERE ") + where);
    report::ReportRequest r;
    r.templateName = foreignOnly ? QStringLiteral("rptPoliceReport.rpt") : QStringLiteral("rptPoliceReportLocal.rpt");
    r.formula(QStringLiteral("forNoOfBooking"), num(rs.number(0)))
        .formula(QStringLiteral("forNoOfPAX"), num(dbRound(rs.number(1), 0)));
    // The columns the report prints.
    static const Columns kListed(QStringLiteral("MasterSub"),
                                 {"roomno", "gname2", "fname", "lname", "nat", "Passport_No", "VisaNo", "doar", "dod",
                                  "occuption", "purpose", "haddr"});
    r.selection = kListed.select(QStringLiteral("FROM MasterSub WHERE ") + where + QStringLiteral(" ORDER BY doar"));
    r.windowTitle = QStringLiteral("Report");
    report::ReportLaunch(r);
}

void mnuSbReport_Click() { policeReport(true); }
void mnuLocalPoliceReport_Click() { policeReport(false); }

void funmenurep_Click()
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptfunctionmenu.rpt");
    r.selection = QStringLiteral("SELECT * FROM tblfunmenu ORDER BY itemtype ASC");
    report::ReportLaunch(r);
}

void repfuncomlist_Click()
{
    BusyPointer busy;
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptMarketingComDis.rpt");
    r.selection = QStringLiteral("SELECT * FROM vwMKTvandor ORDER BY FullName ASC");
    report::ReportLaunch(r);
}

}  // namespace hotel::guestlists
