/*
 * Builds the revenue statement in memory and turns it into a print request. runRevenueStatement
 * runs the heads together with a rooms-sold tally, adds their figures into the statistics of each
 * period, then fetches the guest-nights with a query of its own. revenueStatementRequest formats
 * those statistics as formulas but selects the printed rows from tblAdminRev, so the statement
 * must have been run on the same workstation first. One index stands for the same period in the
 * figures, the guest sums, the statistics and the formula suffixes.
 */
#include "revenuestatement.h"
#include "core/businessdate.h"
#include "daysums.h"

#include "core/progress.h"

#include "revenueheads.h"

#include "core/money.h"

#include <QLocale>

#include <array>

namespace hotel::reports {

namespace {

// Left out of both the rooms sold and the guest-nights, so the two counts leave out the same
// rooms. They are kept as text for the source filter, and inList turns them into numbers for
// PreviusMaster.
const QStringList kPseudoRooms = {QStringLiteral("2000"), QStringLiteral("4000"), QStringLiteral("6000"),
                                  QStringLiteral("7000"), QStringLiteral("8000")};

double divided(double a, double b) { return b == 0 ? 0 : a / b; }

// A percentage shown as the amounts are, with two decimals grouped.
QString percentShown(double v) { return FormatMoneyGrouped(Money::fromDouble(v)); }
QString money(Money v) { return FormatMoneyGrouped(v); }

// An average as the statement shows it: the exact quotient rounded once to
// the poisa, a half away from zero as the money format rounds it.
Money average(Money a, Money divisor)
{
    // The zero test comes first because a period with no covers or no rooms sold is ordinary and
    // has to print as 0.
    return divisor.isZero() ? Money() : a.dividedBy(divisor, 2, Rounding::HalfAwayFromZero);
}

// Sums of one expression over the three periods of a date column, in one
// SELECT: `fromWhere` is "FROM ... WHERE ..." with its own values in `where`.
std::array<qint64, 3> periodSums(Database& db, const QString& expr, const QString& dateColumn,
                                 const QString& fromWhere, const Params& where, const Periods& p)
{
    // The periods overlap, so each gets its own CASE column over one scan. With a day of 5 March
    // 2024 and the usual month and year starts, a row of 2 March adds to span1 and span2 but not
    // to span0.
    QStringList cols;
    Params params;
    for (int i = 0; i < 3; ++i) {
        cols << QStringLiteral("COALESCE(SUM(CASE WHEN %1 >= ? THEN %2 ELSE 0 END), 0) AS span%3").arg(dateColumn, expr).arg(i);
        params << (i == 0 ? p.day : i == 1 ? p.monthStart : p.yearStart);
    }
    // The values must follow the order of the question marks in the text: three period starts in
    // the SELECT list, then the caller's own filter values, then the outer date range. That range
    // begins at yearStart, so yearStart must be the earliest of the three starts or the longer
    // spans lose rows.
    params += where;
    params << p.yearStart << p.day;
    const RecordSet rs = db.query(
        QStringLiteral("SELECT %1 %2 AND %3 >= ? AND %3 <= ?").arg(cols.join(QStringLiteral(", ")), fromWhere, dateColumn),
        params);
    std::array<qint64, 3> out{};
    for (int i = 0; i < 3; ++i)
        out[size_t(i)] = qint64(variantNumber(rs.at(0, QStringLiteral("span%1").arg(i))));
    return out;
}

// Returns one question mark per value, "?,?,?" for three, and appends the values to params in the
// same order. The caller must place the list in its SQL where those values fall among the other
// parameters.
QString inList(const QStringList& values, Params& params, bool asNumbers)
{
    QStringList q;
    for (const QString& v : values) {
        q << QStringLiteral("?");
        if (asNumbers)
            params << v.toInt();
        else
            params << v;
    }
    return q.join(QLatin1Char(','));
}

// Rooms sold: the live room-rent and no-show lines of paying stays, counted
// in the pass that sums the room heads over the same lines.
const HeadTable& roomsSoldTally()
{
    static const HeadTable t = [] {
        Source s;
        s.relation = QStringLiteral("s1");
        s.figure = QStringLiteral("ammount");
        s.codes = {QStringLiteral("SR001"), QStringLiteral("SN001")};
        s.notVoided = true;
        // The same rooms are filtered here as in the guest-night query, so a pseudo room raises
        // neither count.
        s.roomsLeftOut = kPseudoRooms;
        s.guestTypesLeftOut = {QStringLiteral("Folio"), QStringLiteral("House Use"), QStringLiteral("COMPLIMENTARY")};
        // Cover::Lines makes the cover figure a count of lines, and that count is what becomes
        // roomsSold; the summed amount is not used. Id 0 and group 0 keep the tally apart from the
        // room heads and the food group.
        return HeadTable{Head{0, 0, QStringLiteral("Rooms Sold"), Sign::AsSummed, Cover::Lines, {s}}};
    }();
    return t;
}

}  // namespace

Money PeriodStatistics::averagePerCover() const { return average(fnbRevenue, Money::fromTaka(covers)); }
Money PeriodStatistics::averageRateTaka() const { return average(roomRevenue, Money::fromTaka(roomsSold)); }
// With a room revenue of 300,000, 50 rooms sold and a rate of 120, the divisor is 6,000 and the
// average is 50.00. A rate of zero makes the divisor zero and gives 0.
Money PeriodStatistics::averageRateDollar(Money dollarRate) const { return average(roomRevenue, dollarRate * roomsSold); }
// 45 rooms sold out of a capacity of 60 give 75; a capacity of zero gives 0.
double PeriodStatistics::occupancy() const { return divided(double(roomsSold) * 100, double(capacity)); }

RevenueStatement runRevenueStatement(Database& db, const QDate& reportDate, int roomCount)
{
    return runRevenueStatement(db, Periods::of(reportDate), roomCount);
}

RevenueStatement runRevenueStatement(Database& db, const Periods& periods, int roomCount)
{
    RevenueStatement s;
    s.periods = periods;
    const Periods& p = s.periods;
    progress::Task task(QStringLiteral("Revenue statement"), 2);
    task.step(0, QStringLiteral("Summing the revenue"));
    const HeadTable& heads = revenueStatementHeads();
    std::vector<HeadFigures> figures = runHeads(db, heads, p, RowForm::Revenue, roomsSoldTally());
    task.step(1, QStringLiteral("Counting the guest-nights"));
    // The tally's figures come last, after those of the heads. They are copied out before the
    // resize cuts them off, so the loop below adds up heads only and s.heads holds one entry per
    // head.
    const HeadFigures sold = figures.back();
    figures.resize(heads.size());
    s.heads = std::move(figures);

    // What the window read back from the work tables, taken from the rows
    // just written.
    for (const HeadFigures& f : s.heads)
        for (int i = 0; i < 3; ++i) {
            PeriodStatistics& st = s.period[i];
            const Figures& x = f.period[i];
            if (f.head->group == 2) {
                st.covers += qint64(x.cover);
                st.fnbRevenue += x.amount;
            }
            // Heads 1 and 2 are the room charge and its adjustment, so the sum is net. Renumbering
            // them in the head table would change the room revenue and both average rates.
            if (f.head->id == 1 || f.head->id == 2)
                st.roomRevenue += x.amount;
            // Service and VAT are taken from every head, whatever its group.
            st.service += x.service;
            st.vat += x.tax;
        }

    // Guest-nights of the day-close snapshots.
    Params where;
    // This call also fills `where`, so it must come before periodSums reads it. The NULL test in
    // the SQL is needed because NOT IN is not true for a NULL room number, and such rows would
    // drop out.
    QString rooms = inList(kPseudoRooms, where, true);
    const auto guests = periodSums(
        db, QStringLiteral("COALESCE(Person, 0)"), QStringLiteral("SDATE"),
        QStringLiteral("FROM PreviusMaster WHERE (Roomno IS NULL OR Roomno NOT IN (%1))").arg(rooms), where, p);
    for (int i = 0; i < 3; ++i) {
        s.period[i].guests = guests[size_t(i)];
        s.period[i].roomsSold = qint64(sold.period[i].cover);
    }
    s.period[0].capacity = roomCount;
    // The days are widened to 64 bits before the multiplication, so the product is not formed as
    // an int.
    s.period[1].capacity = qint64(p.daysOfMonth()) * roomCount;
    s.period[2].capacity = qint64(p.daysOfYear()) * roomCount;
    return s;
}

QString reportTitle(const QDate& reportDate)
{
    // The C locale keeps the month name in English whatever the workstation's language.
    return (QStringLiteral("Report Date : ") + QLocale::c().toString(reportDate, QStringLiteral("MMMM - dd,yyyy")))
        .toUpper();
}

QDate businessDate(Database& db) { return storedBusinessDate(db); }

report::ReportRequest revenueStatementRequest(const Database& db, const RevenueStatement& s, Money dollarRate)
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptRevenueStatement_mtd.rpt");
    r.windowTitle = QStringLiteral("Revenue Statement");
    r.formula(QStringLiteral("forTitle"), reportTitle(s.periods.day));
    // The three periods' dates, under the title.
    const QString shown = QStringLiteral("dd-MMM-yyyy");
    r.formula(QStringLiteral("forDay"), s.periods.day.toString(shown));
    r.formula(QStringLiteral("forMonthFrom"), s.periods.monthStart.toString(shown));
    r.formula(QStringLiteral("forYearFrom"), s.periods.yearStart.toString(shown));
    // The suffix completes each formula name, as in forGuestTod, forGuestMtd and forGuestYtd. The
    // order must match the period index, or figures print under the wrong column.
    static const char* suffix[] = {"Tod", "Mtd", "Ytd"};
    for (int i = 0; i < 3; ++i) {
        const PeriodStatistics& st = s.period[i];
        const QString sfx = QString::fromLatin1(suffix[i]);
        r.formula(QStringLiteral("forCoverNFB") + sfx, QString::number(st.covers));
        r.formula(QStringLiteral("forGuest") + sfx, QString::number(st.guests));
        r.formula(QStringLiteral("forAvgPerCov") + sfx, money(st.averagePerCover()));
        r.formula(QStringLiteral("forARRDl") + sfx, money(st.averageRateDollar(dollarRate)));
        r.formula(QStringLiteral("forARRTK") + sfx, money(st.averageRateTaka()));
        r.formula(QStringLiteral("forRoomSold") + sfx, QString::number(st.roomsSold));
        r.formula(QStringLiteral("forOccu") + sfx, percentShown(st.occupancy()));
        r.formula(QStringLiteral("forAvailable") + sfx, QString::number(st.available()));
        r.formula(QStringLiteral("forService") + sfx, money(st.service));
        r.formula(QStringLiteral("forVat") + sfx, money(st.vat));
    }
    r.selection = QStringLiteral("SELECT * FROM tblAdminRev WHERE fldWorkstation = ? ORDER BY fldId, fldOrder");
    r.params = {db.workstation()};
    return r;
}

// Uses the same heads and tally as runRevenueStatement; a change to one call's arguments belongs
// in the other too.
std::vector<GroupSpec> revenueStatementGroupSpecs() { return groupSpecsOf(revenueStatementHeads(), roomsSoldTally()); }

}  // namespace hotel::reports
