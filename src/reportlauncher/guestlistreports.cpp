/*
 * Turns a choice of guest list into the report request that prints it: template, SELECT text,
 * parameters and title formulas. guestListReport is the entry for every list and sends it one of
 * three ways: to dailyGuestList, to reservationDrop, or through launcherSelector to the date-range
 * launcher's listReport. The daily list also runs a totals query for its header figures, while the
 * reservations' drop list is built from text and parameters alone. A company narrows the rows and
 * is named in the title, and each path adds that name exactly once.
 */
#include "guestlistreports.h"

#include "core/dollarrate.h"
#include "core/helpers.h"
#include "core/money.h"
#include "core/rows.h"
#include "reportlauncher/launcher.h"
#include "rooms/roomrecords.h"

#include <cmath>

namespace hotel::reportdesk {

namespace {

// The rooms no daily guest list shows: the pseudo rooms and the extra folios.
const char* const kNotBedrooms =
    "roomno NOT IN (2000, 4000, 6000, 7000, 8000, 300, 400, 500) AND roomno NOT IN (SELECT Roomno FROM tblFolio)";

// The title of a company's list names the company.
QString withCompany(const QString& title, const QString& company)
{
    // "Report Date X" with company "ABC" becomes "Report Date X (ABC)"; without a company the
    // title stays as it is.
    return company.isEmpty() ? title : title + QStringLiteral(" (") + company + QLatin1Char(')');
}

// The active bookings not yet arrived that asked for a drop, by the day they leave.
report::ReportRequest reservationDrop(const QDate& first, const QDate& last, const QString& company)
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("reservationDrop.rpt");
    r.selection = QStringLiteral("SELECT * FROM vwAdvanceBooking WHERE fldCondition = 'Y' AND dropoff = 'YES' AND ar = 0 "
                                 "AND Departure_Date BETWEEN ? AND ?");
    // Parameters bind by position: the two dates first, then the company, in the order their
    // placeholders stand in the text.
    r.params = {first, last};
    if (!company.isEmpty()) {
        r.selection += companyCondition(QStringLiteral("Compay_Name"));
        r.params << company;
    }
    // The order comes last because the company condition extends the WHERE clause.
    r.selection += QStringLiteral(" ORDER BY Departure_Date, RegProof");
    // The title carries the range only; guestListReport adds the company afterwards.
    r.formula(QStringLiteral("forTitle"), rangeTitle(first, last));
    r.windowTitle = QStringLiteral("Report");
    return r;
}

}  // namespace

int launcherSelector(GuestList list)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a list added to GuestList but not mapped here.
    switch (list) {
    case GuestList::ExpectedDeparture: return 5;
    case GuestList::ExpectedArrival: return 1;
    case GuestList::Advance: return 10;
    case GuestList::PostingDate: return 18;
    case GuestList::Cancelled: return 14;
    case GuestList::Pickup: return 6;
    case GuestList::NoShow: return 4;
    case GuestList::CheckIn: return 2;
    case GuestList::CheckOut: return 3;
    case GuestList::Drop: return 9;
    // guestListReport handles these two before it asks for a selector, so 0 never reaches
    // listReport from there.
    case GuestList::ReservationDrop:
    case GuestList::DailyGuest: return 0;
    }
    return 0;
}

report::ReportRequest dailyGuestList(Database& db, const QDate& business, bool withRate, const QString& company)
{
    // Trimmed here as well, since this function can be called without guestListReport; a name of
    // blanks only means every guest.
    const QString name = company.trimmed();
    // One condition serves both the totals on Master and the rows on MasterSub, so any column
    // named in it must exist in both.
    QString where = QStringLiteral("gust = 1 AND ") + QLatin1String(kNotBedrooms);
    Params params;
    if (!name.isEmpty()) {
        where += companyCondition(QStringLiteral("nameco"));
        params << name;
    }
    // The house's room count is a scalar subquery placed before the WHERE. The only parameter
    // bound is the company, so a placeholder inside that subquery would shift the binding.
    // COALESCE turns the NULL sums of an empty house into 0.
    const RecordSet rs = db.query(QStringLiteral("SELECT COUNT(roomno) AS room, COALESCE(SUM(person), 0) AS pax, "
                                                 "COALESCE(SUM(taka), 0) AS taka, COALESCE(SUM(dis), 0) AS dis, (")
                                      + rooms::hotelRoomCountQuery() + QStringLiteral(") AS house FROM Master WHERE ")
                                      + where,
                                  params);
    const qint64 rooms = qRound64(variantNumber(rs.value(QStringLiteral("room"))));
    // The sums as the database rounds them: halves away from zero.
    const double pax = std::round(variantNumber(rs.value(QStringLiteral("pax"))));
    const Money taka = rs.money(QStringLiteral("taka")).roundHalfUpToPoisa();
    const Money dis = rs.money(QStringLiteral("dis")).roundHalfUpToPoisa();
    // Occupancy over the hotel's own rooms, counted as the room chart and
    // the revenue statement count them (a hotel with none shows 0).
    const qint64 houseRooms = qRound64(variantNumber(rs.value(QStringLiteral("house"))));
    // 27 rooms taken of 82 give 2700 / 82 = 32.926..., printed as 32.93. The factor 100 is applied
    // to a double, so no integer division cuts the fraction off.
    const double occupancy = houseRooms > 0 ? RoundHalfEven(double(rooms) * 100 / houseRooms, 2) : 0.0;
    // With no room taken the sums are 0 as well, so dividing by 1 prints averages of 0 instead of
    // dividing by zero.
    const qint64 divisor = rooms == 0 ? 1 : rooms;

    report::ReportRequest r;
    r.templateName = withRate ? QStringLiteral("rptDailyGuestListWithRateNew.rpt")
                              : QStringLiteral("rptDailyGuestListWithOutRate.rpt");
    // The columns the list prints (with the rates: the two rates and the
    // discount too).
    static const Columns kListed(QStringLiteral("MasterSub"),
                                 {"roomno", "gname2", "fname", "lname", "person", "nat", "nameco", "doar", "dod"});
    static const Columns kListedWithRate(QStringLiteral("MasterSub"), {"roomno", "gname2", "fname", "lname", "person", "nat",
                                                                       "nameco", "doar", "dod", "rate", "taka", "dis"});
    // The rows use the condition and the parameters of the totals, with folio guests excluded on
    // top.
    r.selection = (withRate ? kListedWithRate : kListed)
                      .select(QStringLiteral("FROM MasterSub WHERE gtype <> 'FOLIO' AND ") + where
                              + QStringLiteral(" ORDER BY roomno"));
    r.params = params;
    // Both averages are per room, not per guest: a rate sum of 9000 over 4 rooms prints 2250,
    // however many people share them.
    r.formula(QStringLiteral("forTitle"), withCompany(QStringLiteral("Report Date ") + LongDate(business), name))
        .formula(QStringLiteral("forTotalRoom"), QString::number(rooms))
        .formula(QStringLiteral("forOccupency"), plainNumber(occupancy))
        .formula(QStringLiteral("forTotalPAX"), plainNumber(pax))
        .formula(QStringLiteral("forAvgRate"), plainMoney(taka.dividedBy(Money::fromTaka(divisor), 2, kRoundRule)))
        .formula(QStringLiteral("forAvgDis"), plainMoney(dis.dividedBy(Money::fromTaka(divisor), 2, kRoundRule)));
    // The dollar rate is read only for the template with rates.
    if (withRate)
        r.formula(QStringLiteral("forDoller"),
                  plainMoney(dollarRate(db)));
    return r;
}

report::ReportRequest guestListReport(Database& db, const GuestListInput& in)
{
    const QString company = in.company.trimmed();
    // Returns at once because dailyGuestList puts the company into its own title; going on would
    // name it twice.
    if (in.list == GuestList::DailyGuest)
        return dailyGuestList(db, in.business, in.withRate, company);
    report::ReportRequest r = in.list == GuestList::ReservationDrop
                                  ? reservationDrop(in.first, in.last, company)
                                  : listReport(db, launcherSelector(in.list), in.first, in.last, in.business, company).value();
    // Reads back the title the list has already set and sets forTitle again with the company
    // added.
    if (!company.isEmpty())
        r.formula(QStringLiteral("forTitle"), withCompany(report::formulaValue(r.formulas, QStringLiteral("forTitle")), company));
    return r;
}

}  // namespace hotel::reportdesk
