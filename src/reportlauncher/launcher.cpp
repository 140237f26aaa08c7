#include "launcher.h"

#include "core/dollarrate.h"
#include "core/helpers.h"
#include "core/money.h"
#include "reportengine/reportschema.h"
#include "reportlauncher/itemwise.h"

#include <QLocale>

namespace hotel::reportdesk {

namespace {

// The house account, the cash-entry room and the other rooms that are no bedrooms.
const char* const kLauncherPseudoRooms = "2000, 4000, 6000, 7000, 8000, 300, 400, 500";

QString launcherDate(const QDate& d) { return QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")); }

// The reports that list one table or view over the pickers' range.
enum class Range { Both, UpToBusiness };
struct ListReport {
    int selector;
    const char* templ;
    const char* from;     // the table or view
    const char* where;    // two dates bound: first day, then last day (or the business date)
    const char* order;    // empty: the database's order
    const char* company;  // the column a company-wise list compares; null: no such list
    Range range;
    const char* windowTitle;
};
const ListReport kLists[] = {
    {1, "reservationexp.rpt", "vwAdvanceBooking", "Arrival_Date BETWEEN ? AND ? AND ar = 0 AND fldCondition = 'Y'",
     "Arrival_Date, RegProof", "Compay_Name", Range::Both, ""},
    {4, "reservationeNoShow.rpt", "vwAdvanceBooking",
     "Arrival_Date >= ? AND Arrival_Date < ? AND ar = 0 AND fldCondition = 'Y'", "Arrival_Date, RegProof",
     "Compay_Name", Range::UpToBusiness, ""},
    {5, "rptExpDepList.rpt", "Master", "gust = 1 AND dod BETWEEN ? AND ?", "dod", "nameco", Range::Both, "Report"},
    {6, "reservationPickup.rpt", "vwAdvanceBooking",
     "fldCondition = 'Y' AND Pickup = 'YES' AND ar = 0 AND Arrival_Date BETWEEN ? AND ?", "Arrival_Date",
     "Compay_Name", Range::Both, "Report"},
    {9, "rptDropList.rpt", "Master", "PickupDrop = 'YES' AND dod BETWEEN ? AND ?", "", "nameco", Range::Both,
     "Report"},
    {10, "reservation.rpt", "vwAdvanceBooking", "fldCondition = 'Y' AND Arrival_Date BETWEEN ? AND ?", "RegProof",
     "Compay_Name", Range::Both, "Report"},
    {12, "rptGuestHistoryDailyCheckInWise.rpt", "vwMasterSub", "date BETWEEN ? AND ?", "date, Rcard", nullptr,
     Range::Both, "Report"},
    {14, "reservation_Cancel.rpt", "vwAdvanceBooking", "fldCondition = 'N' AND Arrival_Date BETWEEN ? AND ?", "",
     "Compay_Name", Range::Both, "Report"},
    // Every valid folio line of the period but the house account's, room by room.
    {8, "rptRoomWiseRevenueNew.rpt", "s1", "Bfast <> 'Y' AND roomno <> 2000 AND date BETWEEN ? AND ?",
     "roomno, billno, itemid", nullptr, Range::Both, "Report"},
    // The voided lines by the day they were posted, not the day of the void.
    {22, "rptServiceVoidReport.rpt", "s1", "Bfast = 'Y' AND roomno <> 2000 AND date BETWEEN ? AND ?", "date, roomno",
     nullptr, Range::Both, "Report"},
    // The cancelled reservation rooms by arrival.
    {13, "rptMultiReservationCancle.rpt", "vwMultiReservition",
     "Arrival_Date >= ? AND Arrival_Date <= ? AND fldCondition = 'N'", "Arrival_Date, RegProof", nullptr, Range::Both,
     ""},
    // Active and cancelled reservations alike, by the day they were entered.
    {18, "reservationexp_Pesk.rpt", "vwAdvanceBooking", "entry BETWEEN ? AND ?", "entry, Regno", "Compay_Name",
     Range::Both, ""},
};

report::ReportRequest request(const char* templ, const QString& selection, const Params& params)
{
    report::ReportRequest r;
    r.templateName = QString::fromLatin1(templ);
    r.selection = selection;
    r.params = params;
    return r;
}

// Selectors 2 and 3: the guests who checked in (or out) in the range, with
// the rooms and guests of those stays, bedrooms only, and the dollar rate;
// a company's list counts its own stays.
report::ReportRequest checkInOutList(Database& db, bool checkOut, const QDate& first, const QDate& last,
                                     const QString& company)
{
    QString when = checkOut ? QStringLiteral("gust = 0 AND dod >= ? AND dod <= ?")
                            : QStringLiteral("doar >= ? AND doar <= ?");
    Params params = {first, last};
    if (!company.trimmed().isEmpty()) {
        when += companyCondition(QStringLiteral("nameco"));
        params << company.trimmed();
    }
    const RecordSet totals = db.query(
        QStringLiteral("SELECT COUNT(roomno) AS room, COALESCE(SUM(person), 0) AS pax FROM Master WHERE %1 "
                       "AND roomno NOT IN (%2) AND roomno NOT IN (SELECT Roomno FROM tblFolio)")
            .arg(when, QLatin1String(kLauncherPseudoRooms)),
        params);
    report::ReportRequest r =
        request(checkOut ? "rptDailyCheckOut.rpt" : "rptDailyCheckIn.rpt",
                QStringLiteral("SELECT * FROM MasterSub WHERE %1 ORDER BY rcard, roomno").arg(when), params);
    r.formula(QStringLiteral("forTitle"), rangeTitle(first, last))
        .formula(QStringLiteral("forTotalRoom"), plainNumber(variantNumber(totals.value(QStringLiteral("room")))))
        .formula(QStringLiteral("forTotalPAX"), plainNumber(qRound64(variantNumber(totals.value(QStringLiteral("pax"))))))
        .formula(QStringLiteral("forDoller"), plainMoney(hotel::dollarRate(db)));
    return r;
}

// Selector 19: the in-house guests whose birthday falls in the range, by
// their full date of birth. A range across the new year (20 December to
// 10 January) takes both of its parts.
report::ReportRequest birthdayList(const QDate& first, const QDate& last)
{
    const int from = birthdayKey(first), to = birthdayKey(last);
    const QString keys = from <= to ? QStringLiteral("YYYY >= ? AND YYYY <= ?") : QStringLiteral("(YYYY >= ? OR YYYY <= ?)");
    report::ReportRequest r = request(
        "rptBirthDayWise.rpt",
        QStringLiteral("SELECT * FROM MasterSub WHERE gust = 1 AND roomno NOT IN (%1) AND %2 ORDER BY birth")
            .arg(QLatin1String(kLauncherPseudoRooms), keys),
        {from, to});
    const QLocale c = QLocale::c();
    r.formula(QStringLiteral("forTitle"), QStringLiteral("From ") + c.toString(first, QStringLiteral("dd, MMMM"))
                                              + QStringLiteral(" To ") + c.toString(last, QStringLiteral("dd, MMMM")));
    return r;
}

// Selector 16: the room-revenue lines of the period with a positive amount,
// the half-day charges and the room adjustments, voided lines and the house
// account left out of both counts.
report::ReportRequest roomRevenue(Database& db, const QDate& first, const QDate& last)
{
    const qint64 halfDays = qRound64(variantNumber(
        db.scalar(QStringLiteral("SELECT COUNT(ammount) FROM vwPeskRoom WHERE date BETWEEN ? AND ? "
                                 "AND Sname = 'Half Day Charge' AND roomno <> 2000"),
                  {first, last})));
    const RecordSet adj = db.query(
        QStringLiteral("SELECT COALESCE(SUM(credit), 0) AS Amt, COALESCE(SUM(service), 0) AS Ser, "
                       "COALESCE(SUM(tax), 0) AS Vat, COALESCE(SUM(credit + service + tax), 0) AS Tot FROM s1 "
                       "WHERE date BETWEEN ? AND ? AND Bfast <> 'Y' AND scode IN ('DR001','DM003','DN001') "
                       "AND roomno <> 2000"),
        {first, last});
    report::ReportRequest r = request(
        "rptRoomRevenue.rpt",
        // The columns the report prints.
        QStringLiteral("SELECT date, roomno, billno, Sname, ammount, service, tax FROM vwPeskRoom WHERE ammount > 0 "
                       "AND date >= ? AND date <= ? ORDER BY date, roomno"),
        {first, last});
    r.formula(QStringLiteral("fordate"),
              QStringLiteral("Report from ") + launcherDate(first) + QStringLiteral("  To  ") + launcherDate(last))
        .formula(QStringLiteral("forHalfDay"), QString::number(halfDays))
        .formula(QStringLiteral("forAdjNet"), plainMoney(adj.money(QStringLiteral("Amt"))))
        .formula(QStringLiteral("forAdjSer"), plainMoney(adj.money(QStringLiteral("Ser"))))
        .formula(QStringLiteral("forAdjVat"), plainMoney(adj.money(QStringLiteral("Vat"))))
        .formula(QStringLiteral("forAdjTot"), plainMoney(adj.money(QStringLiteral("Tot"))));
    return r;
}

// Selector 21: the reserved rooms arriving in the launcher period with their
// revenue as booked; Params.CurrDate is set to the second picker first and
// the rows read their as-of date from this workstation's row, as every
// later reader of it does.
report::ReportRequest bookingRevenue(Database& db, const Period& period, const QDate& first, const QDate& last)
{
    const Money rate = hotel::dollarRate(db);
    report::setParamsCurrDate(db, last);
    report::ReportRequest r = request(
        "rptBookingRevenue.rpt",
        QStringLiteral("SELECT v.*, p.CurrDate AS CurrDate FROM vwMasterReseRev v "
                       "LEFT JOIN Params p ON p.fldWorkstation = ? "
                       "WHERE v.Arrival_Date >= ? AND v.Arrival_Date <= ? ORDER BY v.Arrival_Date, v.RegProof"),
        {db.workstation(), period.from, period.to});
    r.formula(QStringLiteral("forTitle"),
              (QStringLiteral("Report from ") + launcherDate(first) + QStringLiteral("  To  ") + launcherDate(last)).trimmed().toUpper())
        .formula(QStringLiteral("forDoller"), plainMoney(rate));
    return r;
}

}  // namespace

QString companyCondition(const QString& column)
{
    return QStringLiteral(" AND UPPER(TRIM(COALESCE(%1, ''))) = UPPER(CAST(? AS VARCHAR(150)))").arg(column);
}

std::optional<report::ReportRequest> listReport(Database& db, int selector, const QDate& first, const QDate& last,
                                                const QDate& business, const QString& company)
{
    const QString name = company.trimmed();
    if (selector == 2 || selector == 3)
        return checkInOutList(db, selector == 3, first, last, name);
    for (const ListReport& l : kLists) {
        if (l.selector != selector)
            continue;
        QString selection = QStringLiteral("SELECT * FROM %1 WHERE %2").arg(QLatin1String(l.from), QLatin1String(l.where));
        Params params = {first, l.range == Range::Both ? last : business};
        if (!name.isEmpty()) {
            if (!l.company)
                return std::nullopt;
            selection += companyCondition(QLatin1String(l.company));
            params << name;
        }
        if (*l.order)
            selection += QStringLiteral(" ORDER BY ") + QLatin1String(l.order);
        report::ReportRequest r = request(l.templ, selection, params);
        // The cancelled reservations' template spells its title formula so.
        r.formula(selector == 13 ? QStringLiteral("FroReportTitle") : QStringLiteral("forTitle"), rangeTitle(first, last));
        r.windowTitle = QString::fromLatin1(l.windowTitle);
        return r;
    }
    return std::nullopt;
}

Period launcherPeriod(qint16 caller, const QDate& business, const QDate& date1, const QDate& date2)
{
    if (caller == kAnyDatesCaller)
        return {date1, date2};
    return {business, business};
}

int selectorValue(const QVariant& selector)
{
    if (!selector.isValid() || selector.isNull())
        return 0;
    bool ok = false;
    const int v = selector.toInt(&ok);
    return ok && v >= 1 && v <= 23 ? v : 0;
}

QString rangeTitle(const QDate& from, const QDate& to)
{
    return QStringLiteral("From ") + launcherDate(from) + QStringLiteral(" To ") + launcherDate(to);
}

bool showsWaitCursor(int n) { return n == 2 || n == 3 || n == 11 || (n >= 15 && n <= 21); }

int birthdayKey(const QDate& d) { return d.month() * 100 + d.day(); }

QString plainNumber(double v) { return QString::number(v, 'g', 15); }

QString plainMoney(const Money& m)
{
    QString t = m.toSql().toString();
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t;
}

LauncherReport launcherReport(Database& db, const LauncherInput& in)
{
    LauncherReport out;
    const int n = selectorValue(in.selector);
    if (n == 0)
        return out;
    const QDate first = in.date1, last = in.date2;
    out.outcome = Outcome::Print;
    out.secondControl = n == 17 || n == 20 || n == 21;
    if (std::optional<report::ReportRequest> list = listReport(db, n, first, last, in.business)) {
        out.request = *list;
        return out;
    }
    switch (n) {
    case 7: {
        // The launcher period; the rows are committed before the engine reads them.
        const Period p = launcherPeriod(in.caller, in.business, first, last);
        rebuildItemWise(db, p.from, p.to);
        out.request = itemWiseRequest(db, p.from, p.to);
        return out;
    }
    case 11:
    case 15: {
        // The audit trail and the exchange slips: the range as two formulas.
        const bool audit = n == 11;
        out.request = request(audit ? "rptAudit.rpt" : "rptForeignExchange.rpt",
                              audit ? QStringLiteral("SELECT * FROM tblAudit WHERE fldDate >= ? AND fldDate <= ? ORDER BY fldId")
                                    : QStringLiteral("SELECT * FROM CurrencyEntry WHERE Date >= ? AND Date <= ? ORDER BY FEId"),
                              {first, last});
        out.request.formula(QStringLiteral("forFromDate"), launcherDate(first))
            .formula(QStringLiteral("forTodate"), launcherDate(last));
        return out;
    }
    case 16:
        out.request = roomRevenue(db, first, last);
        return out;
    case 17:
    case 20:
        out.request = dailyCollection(db, n == 20, first, last, &out.cards);
        return out;
    case 19:
        out.request = birthdayList(first, last);
        return out;
    case 21:
        out.request = bookingRevenue(db, launcherPeriod(in.caller, in.business, first, last), first, last);
        return out;
    case 23:
        out.request = fnbSummary(db, first, last);
        return out;
    default:
        // Every selector 1..23 has its report above.
        out.outcome = Outcome::Nothing;
        return out;
    }
}

}  // namespace hotel::reportdesk
