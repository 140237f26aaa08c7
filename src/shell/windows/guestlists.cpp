#include "guestlists.h"

#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/rows.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"
#include "reportlauncher/guestlistreports.h"

#include <cmath>
#include <vector>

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
    RecordSet rs = db().query(QStringLiteral("SELECT COUNT(%1) AS counted, COALESCE(SUM(%1), 0) AS summed FROM %2 WHERE %3")
                                  .arg(column, from, where),
                              p);
    RoomGuest r;
    if (!rs.isEmpty()) {
        r.room = rs.number("counted");
        r.guest = dbRound(rs.number("summed"), 0);
    }
    return r;
}

// The same for each of `counted`'s conditions over the rows `where` holds,
// in one statement: `p` binds the conditions' values first, then the
// where's.
std::vector<RoomGuest> roomsAndGuests(const QString& column, const QString& from, const QString& where,
                                      const QStringList& counted, const Params& p)
{
    QStringList marks, sums;
    for (int i = 0; i < counted.size(); ++i) {
        marks << QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END AS c%2").arg(counted[i]).arg(i);
        sums << QStringLiteral("COUNT(CASE WHEN c%1 = 1 THEN v END) AS room%1, "
                               "COALESCE(SUM(CASE WHEN c%1 = 1 THEN v END), 0) AS guest%1")
                    .arg(i);
    }
    RecordSet rs = db().query(QStringLiteral("SELECT %1 FROM (SELECT %2 AS v, %3 FROM %4 WHERE %5) x")
                                  .arg(sums.join(QStringLiteral(", ")), column, marks.join(QStringLiteral(", ")), from,
                                       where),
                              p);
    std::vector<RoomGuest> out(counted.size());
    if (!rs.isEmpty())
        for (int i = 0; i < counted.size(); ++i) {
            out[i].room = rs.number(QStringLiteral("room%1").arg(i));
            out[i].guest = dbRound(rs.number(QStringLiteral("guest%1").arg(i)), 0);
        }
    return out;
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
    // The counts of one table in one statement, each its own condition's
    // count and sum: the stays in house and the complimentary ones; the
    // day's and yesterday's late-day lines and yesterday's room lines. Each
    // half of the lines' condition names its own days (the late-day lines'
    // the two, the room lines' yesterday alone: the day's room lines count
    // nowhere), so that each is found through an index of its own (by name
    // and date, by date and code) rather than every line of the two days
    // being read.
    const std::vector<RoomGuest> stays = roomsAndGuests(
        QStringLiteral("person"), QStringLiteral("Master"), inHouse,
        {QStringLiteral("1 = 1"), QStringLiteral("gtype = 'COMPLIMENTARY'")}, {});
    // The lines' item and code are compared once a line, as flags of the
    // line kept apart (materialised, so that no sum weighs the names again),
    // and the three counts are summed from the flags: each condition weighed
    // on every line instead would compare the names (case-blind texts on
    // PostgreSQL) some eight times a line. A line of no item is neither a
    // late-day line nor another.
    std::vector<RoomGuest> lines(3);
    {
        const RecordSet rs = db().query(
            QStringLiteral(
                "WITH x AS MATERIALIZED (SELECT date AS d, CASE WHEN Sname IS NULL THEN NULL "
                "WHEN Sname = 'Day Late' THEN 1 ELSE 0 END AS late, CASE WHEN scode = 'SR001' THEN 1 ELSE 0 END AS code, "
                "print AS g FROM s1 WHERE ((date IN (?, ?) AND Sname = 'Day Late') OR (date = ? AND scode = 'SR001')) "
                "AND roomno NOT IN (2000)) "
                "SELECT COUNT(CASE WHEN d = ? AND late = 1 THEN g END) AS room0, "
                "COALESCE(SUM(CASE WHEN d = ? AND late = 1 THEN g END), 0) AS guest0, "
                "COUNT(CASE WHEN d = ? AND late = 1 THEN g END) AS room1, "
                "COALESCE(SUM(CASE WHEN d = ? AND late = 1 THEN g END), 0) AS guest1, "
                "COUNT(CASE WHEN d = ? AND code = 1 AND late = 0 THEN g END) AS room2, "
                "COALESCE(SUM(CASE WHEN d = ? AND code = 1 AND late = 0 THEN g END), 0) AS guest2 FROM x"),
            {today, yesterday, yesterday, today, today, yesterday, yesterday, yesterday, yesterday});
        if (!rs.isEmpty())
            for (int i = 0; i < 3; ++i) {
                lines[i].room = rs.number(QStringLiteral("room%1").arg(i));
                lines[i].guest = dbRound(rs.number(QStringLiteral("guest%1").arg(i)), 0);
            }
    }
    const RoomGuest& todayStays = stays[0];
    const RoomGuest& complimentary = stays[1];
    const RoomGuest& lateToday = lines[0];
    const RoomGuest& lateYes = lines[1];
    const RoomGuest& roomYes = lines[2];
    const RoomGuest guestYes = roomsAndGuests(QStringLiteral("person"), QStringLiteral("PreviousGuest"),
                                              QStringLiteral("SDATE = ? AND roomno NOT IN (2000)"), {yesterday});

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
    // The stays, their persons and the guests listed, in one statement: the
    // pages' counts come with the request, so that the list is laid out as
    // its rows are read rather than held until the last one gives the count.
    RecordSet rs = db().query(QStringLiteral("SELECT COUNT(roomno) AS stays, COALESCE(SUM(person), 0) AS persons, "
                                             "(SELECT COUNT(*) FROM MasterSub WHERE %1) AS guests FROM Master WHERE %1")
                                  .arg(where));
    report::ReportRequest r;
    r.templateName = foreignOnly ? QStringLiteral("rptPoliceReport.rpt") : QStringLiteral("rptPoliceReportLocal.rpt");
    r.formula(QStringLiteral("forNoOfBooking"), num(rs.number(QStringLiteral("stays"))))
        .formula(QStringLiteral("forNoOfPAX"), num(dbRound(rs.number(QStringLiteral("persons")), 0)))
        .formula(QStringLiteral("forNoOfGuests"), num(rs.number(QStringLiteral("guests"))));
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
