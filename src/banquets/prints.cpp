/*
 * Builds the report requests for a booking's order sheet, its set-menu sheet and the control chart
 * of a date range. The order sheet and the chart first refill a work table in a retried
 * transaction, then return a request that reads those rows back by workstation, so the fill is
 * committed before the window can launch the print. The set-menu sheet touches no database and
 * passes the typed text on as a parameter.
 */
#include "prints.h"

#include "core/helpers.h"
#include "core/rows.h"
#include "reservation.h"

namespace hotel::banquets {

namespace {

// A value that yields no valid date prints as an empty string, so its place on the sheet stays
// blank.
QString dayText(const QVariant& v)
{
    const QDate d = variantDate(v);
    return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString();
}

}  // namespace

OrderSheet orderSheet(Database& db, const QString& bookingText)
{
    OrderSheet out;
    // The range starts at 1 and takes whole numbers, so 0, -3 and 12.5 end as NotFound without a
    // query.
    const std::optional<Money> typed =
        Money::parseTyped(bookingText, NumberRange::from(Money::fromTaka(1), Money::fromTaka(2147483647), 0));
    if (!typed) {
        out.kind = OrderSheet::NotFound;
        return out;
    }
    const qint64 booking = typed->millionths() / Money::kUnitsPerTaka;
    static const Columns kHead = Columns(QStringLiteral("tblfunmaster"), QStringLiteral("f"), {"bookingno"})
                                     .join(QStringLiteral("tblUser"), QStringLiteral("u"), {"user_name", "designation"});
    // The LEFT JOIN keeps a booking whose bUser matches no user, so an empty result means the
    // booking itself is missing, not its clerk.
    const RecordSet head = db.query(kHead.select("FROM tblfunmaster f LEFT JOIN tblUser u ON u.user_id = f.bUser "
                                                 "WHERE f.bookingno = ?"),
                                    {booking});
    if (head.isEmpty()) {
        out.kind = OrderSheet::NotFound;
        return out;
    }
    // The block may run more than once: it clears the work table first and assigns out.items
    // instead of adding to it, so a rerun doubles neither rows nor count.
    db.retrying([&] {
        Transaction t(db);
        WorkTable sheet(db, QStringLiteral("tblfun_foodbill"));
        sheet.clear();
        // The booking number is stored in functionno, which the sub-report filters by. The CASE
        // turns dtime into a sort letter for itemsl and foodsl: 'Lunch' gives C, 'Dinner' E, and a
        // null or unlisted slot gives Z and comes last. PAYMENT rows stay out. The workstation is
        // bound first because its mark stands in the outer SELECT, ahead of the inner WHERE.
        out.items = db.exec(
            QStringLiteral(
                "INSERT INTO tblfun_foodbill(itemid, functionno, itemtype, itemcode, itemname, unitprice, person, "
                "shiftcount, totalamount, credit, tax, service, discount, credittype, creditto, menufor, menutime, "
                "close, refbillno, userid, date, time, dtime, servicetime, itemsl, foodsl, fldWorkstation) "
                "SELECT fdid, bookingno, itemtype, itemcode, itemname, unitprice, person, shiftcount, totalamount, "
                "credit, tax, service, discount, COALESCE(credittype, ''), COALESCE(creditto, ''), "
                "COALESCE(menufor, ''), COALESCE(menutime, ''), close, refbillno, userid, date, time, dtime, "
                "servicetime, s.letter, s.letter, ? FROM (SELECT d.*, CASE UPPER(dtime) WHEN 'HALL RENT' THEN 'A' "
                "WHEN 'MORNING SNACKS' THEN 'B' WHEN 'LUNCH' THEN 'C' WHEN 'EVENING SNACKS' THEN 'D' "
                "WHEN 'DINNER' THEN 'E' WHEN 'LOGISTIC SUPPORT' THEN 'F' WHEN 'OTHERS' THEN 'G' ELSE 'Z' END "
                "AS letter FROM tblfundetail d WHERE d.bookingno = ? AND d.itemtype <> 'PAYMENT') s"),
            {db.workstation(), booking});
        t.commit();
    });
    out.itemTotal = db.scalarMoney(
        QStringLiteral("SELECT COALESCE(SUM(totalamount), 0) FROM tblfundetail WHERE bookingno = ?"), {booking});
    // The booking's own advances: a registration's advance under the same
    // number is another function's.
    out.advanceTotal = db.scalarMoney(QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM tblfunadvance WHERE "
                                                     "refund = 0 AND bookingno = ? AND fldOrigin = ?"),
                                      {booking, origin::booking()});
    const RecordSet b = db.query(QStringLiteral("SELECT bookby, comcont, comname, comaddr, functionno, fundate, funtype, "
                                                "setupfor, bookingdate, event, instruction FROM vb_funbill "
                                                "WHERE bookingno = ?"),
                                 {booking});
    report::ReportRequest& r = out.request;
    r.templateName = QStringLiteral("rptBanquetOrderMain.rpt");
    r.windowTitle = QStringLiteral("Set Menu Bill");
    r.selection = QStringLiteral("SELECT * FROM vb_funbill WHERE bookingno = ?");
    r.params = {booking};
    r.formula(QStringLiteral("forAttenTo"), b.text(QStringLiteral("bookby")).trimmed())
        .formula(QStringLiteral("forTelephone"), b.text(QStringLiteral("comcont")).trimmed())
        .formula(QStringLiteral("forCompany"), b.text(QStringLiteral("comname")).trimmed())
        .formula(QStringLiteral("forComAdd"), b.text(QStringLiteral("comaddr")).trimmed())
        .formula(QStringLiteral("forFunctionNo"), b.text(QStringLiteral("functionno")).trimmed())
        .formula(QStringLiteral("forFunctionDate"), dayText(b.value(QStringLiteral("fundate"))))
        .formula(QStringLiteral("forFunctionType"), b.text(QStringLiteral("funtype")).trimmed())
        .formula(QStringLiteral("forPerson"), b.text(QStringLiteral("setupfor")).trimmed())
        .formula(QStringLiteral("forBookingNo"), QString::number(booking))
        .formula(QStringLiteral("forBookingDate"), dayText(b.value(QStringLiteral("bookingdate"))))
        // Whole Taka grouped, then ".00", as the sheet has always shown it.
        .formula(QStringLiteral("forTotalAmt"), FormatWholeGrouped(out.itemTotal) + QStringLiteral(".00"))
        .formula(QStringLiteral("forEvent"), b.text(QStringLiteral("event")).trimmed())
        .formula(QStringLiteral("forPaymode"), b.text(QStringLiteral("instruction")).trimmed())
        .formula(QStringLiteral("forAdvance"), FormatMoneyGrouped(out.advanceTotal))
        .formula(QStringLiteral("forUserName"), head.text(QStringLiteral("user_name")).trimmed())
        .formula(QStringLiteral("forUserDesignation"), head.text(QStringLiteral("designation")).trimmed());
    // Reads back the rows copied above, where functionno holds the booking number. Ordering by
    // foodsl puts hall rent (A) before lunch (C); itemid settles the order within a slot.
    r.subReport(QStringLiteral("rptBanquetOrderSub.rpt"),
                QStringLiteral("SELECT * FROM tblfun_foodbill WHERE functionno = ? AND fldWorkstation = ? "
                               "ORDER BY foodsl, itemid"),
                {booking, db.workstation()});
    return out;
}

// The booking number is compared as text, so typed letters simply match no row. The digits must
// agree exactly: " 12 " is trimmed and finds booking 12, while "012" does not.
report::ReportRequest setMenuSheet(const QString& bookingText)
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptSetMenu.rpt");
    r.windowTitle = QStringLiteral("Set Menu Bill");
    r.selection = QStringLiteral("SELECT * FROM vwSetMenu WHERE CAST(bookingno AS VARCHAR(20)) = ? ORDER BY fldSin");
    r.params = {bookingText.trimmed()};
    return r;
}

ControlChart controlChart(Database& db, const QDate& first, const QDate& last, const QString& hallText)
{
    ControlChart out;
    // A shift counts wherever it stands in a date's lists, in any case.
    auto has = [](const char* shift) {
        // Commas around the list let one pattern find a name at the start, middle or end, but not
        // inside a longer word. 'Morning, Dinner' becomes ',MORNING,DINNER,', which '%,DINNER,%'
        // matches; ',LUNCHEON,' does not count as LUNCH. MAX gives 1 when at least one row of the
        // date matches.
        return QStringLiteral("MAX(CASE WHEN UPPER(',' || REPLACE(shift, ' ', '') || ',') LIKE '%,%1,%' "
                              "THEN 1 ELSE 0 END)")
            .arg(QString::fromLatin1(shift));
    };
    db.retrying([&] {
        Transaction t(db);
        WorkTable chart(db, QStringLiteral("tblfuncontrol"));
        chart.clear();
        // The subquery joins the shifts of a date, and the outer rows take over its marks. A
        // morning and a dinner reservation on one day give two rows that both show MORNING and
        // DINNER, with lunch null. The dates are bound twice, for the inner and the outer range;
        // both end days count.
        out.rows = db.exec(
            QStringLiteral("INSERT INTO tblfuncontrol(fundate, morning, lunch, dinner, fldWorkstation) "
                           "SELECT f.fundate, CASE WHEN u.m = 1 THEN 'MORNING' END, "
                           "CASE WHEN u.l = 1 THEN 'LUNCH' END, CASE WHEN u.d = 1 THEN 'DINNER' END, ? "
                           "FROM tblfunmaster f JOIN (SELECT fundate, %1 AS m, %2 AS l, %3 AS d FROM tblfunmaster "
                           "WHERE fundate BETWEEN ? AND ? GROUP BY fundate) u ON u.fundate = f.fundate "
                           "WHERE f.fundate BETWEEN ? AND ?")
                .arg(has("MORNING"), has("LUNCH"), has("DINNER")),
            {db.workstation(), first, last, first, last});
        t.commit();
    });
    report::ReportRequest& r = out.request;
    r.templateName = QStringLiteral("rptConferenceControl.rpt");
    r.windowTitle = QStringLiteral("Fun Control Chart");
    r.formula(QStringLiteral("forHallName"), hallText.trimmed())
        .formula(QStringLiteral("forFromDate"), SqlDate(first))
        .formula(QStringLiteral("forToDate"), SqlDate(last))
        .formula(QStringLiteral("forTotalDays"), QString::number(first.daysTo(last)));
    // The workstation condition keeps a chart filled elsewhere at the same time out of this print.
    r.selection = QStringLiteral("SELECT * FROM tblfuncontrol WHERE fldWorkstation = ? AND fundate BETWEEN ? AND ? "
                                 "ORDER BY fundate");
    r.params = {db.workstation(), first, last};
    return out;
}

}  // namespace hotel::banquets
