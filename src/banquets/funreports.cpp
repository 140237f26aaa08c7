/*
 * Turns a report number and a period into a request holding a template, a selection with its
 * parameters and a title. Reports 1 and 2 first fill a work table in a transaction and then select
 * this workstation's rows from it, so the fill has to be committed before the request is run. The
 * others write nothing and select straight from tblfunmaster or vwFunAdvance. The cash sheet is
 * built from many small SELECTs of one shape, whose column order and date placeholders must stay
 * in step with the final INSERT.
 */
#include "funreports.h"

#include "funbill.h"

namespace hotel::banquets {

namespace {

// One branch of the cash sheet: the amount goes into column `slot` (0 to 7)
// of cash, creditcard, credit, BankCheck, Refund, Complementary, void,
// roomTransfer; the others are 0.
QString cashBranch(int slot, const QString& number, const QString& chargeTo, const QString& from,
                   const QString& where, const QString& date = QStringLiteral("date"),
                   const QString& amount = QStringLiteral("amount"))
{
    // Position alone ties an amount to its column, so this order must match the INSERT in
    // fillCash. Slot 2 yields "0, 0, amount, 0, 0, 0, 0, 0", which is credit.
    QStringList amounts;
    for (int k = 0; k < 8; ++k)
        amounts << (k == slot ? amount : QStringLiteral("0"));
    // The date expression is used twice, as the row's date and as the period filter, so a removal
    // is both listed and selected by its removal day. Each branch leaves exactly two placeholders,
    // first and last.
    return QStringLiteral("SELECT %6, %1, %2, %3 FROM %4 WHERE %6 BETWEEN ? AND ? AND %5")
        .arg(number, chargeTo, amounts.join(QStringLiteral(", ")), from, where, date);
}

void fillCash(Database& db, const QDate& first, const QDate& last)
{
    WorkTable sheet(db, QStringLiteral("tblfun_cash"));
    // Clearing comes before the insert, so that a second run does not add to the rows of the
    // first.
    sheet.clear();
    const QString adv = QStringLiteral("tblfunadvance");
    const QString rcv = QStringLiteral("tblfunreceive");
    const QString bk = QStringLiteral("bookingno");
    const QString fn = QStringLiteral("functionno");
    const QString ct = QStringLiteral("chargeto");
    // Advances by room transfer and settlements by M-banking are not listed;
    // a refunded advance is listed in its pay type's column and as a refund.
    QStringList branches{
        cashBranch(0, bk, QStringLiteral("paytype"), adv, QStringLiteral("scode = 'FA001'")),
        cashBranch(1, bk, ct, adv, QStringLiteral("scode = 'FC001'")),
        cashBranch(2, bk, ct, adv, QStringLiteral("scode = 'FC002'")),
        cashBranch(3, bk, ct, adv, QStringLiteral("scode = 'FC004'")),
        cashBranch(4, bk, QStringLiteral("'Refund Advance Payment'"), adv, QStringLiteral("refund = 1")),
    };
    // Pairs a settlement code with its amount column. No settlement uses slot 4, the refund
    // column, which only advances fill.
    struct Settled {
        int slot;
        const char* code;
    };
    static const Settled kSettled[] = {{0, "SF001"}, {1, "SF005"}, {2, "SF004"}, {5, "SF002"},
                                       {6, "SF003"}, {3, "SF007"}, {7, "SF006"}};
    for (const Settled& k : kSettled)
        branches << cashBranch(k.slot, fn, ct, rcv, QStringLiteral("scode = '%1'").arg(QLatin1String(k.code)));
    // A settlement deleted after its day was closed: its rows as that day's
    // close counted them, on their day, and their removal on the day of the
    // delete, in the same columns.
    const QString removed = QStringLiteral("tblfunreceiveremoved");
    // The two rows cancel out over a period holding both days. For 2000 received on the 5th and
    // removed on the 7th, a sheet of the 5th shows 2000, one of the 7th shows -2000, and one of
    // the 5th to the 7th sums to 0.
    for (const Settled& k : kSettled) {
        const QString where = QStringLiteral("scode = '%1'").arg(QLatin1String(k.code));
        branches << cashBranch(k.slot, fn, ct, removed, where)
                 << cashBranch(k.slot, fn, ct, removed, where, QStringLiteral("fldRemovedOn"), QStringLiteral("-amount"));
    }
    // Every branch needs its own pair of dates: 5 for advances, 7 for settlements and 14 for
    // removals make 26 branches and 52 dates.
    Params p;
    for (int k = 0; k < branches.size(); ++k)
        p << first << last;
    // UNION ALL keeps equal rows, where UNION would merge two identical receipts of one day into
    // one. The workstation is bound first because its placeholder stands in the outer SELECT,
    // ahead of those inside the branches.
    db.exec(QStringLiteral("INSERT INTO tblfun_cash(date, functionno, chargeto, cash, creditcard, credit, BankCheck, "
                           "Refund, Complementary, void, roomTransfer, fldWorkstation) "
                           "SELECT u.*, ? FROM (%1) u")
                .arg(branches.join(QStringLiteral(" UNION ALL "))),
            Params{db.workstation()} + p);
}

report::ReportRequest reservations(const char* templ, const char* title, const QString& where, const Params& p,
                                   const char* order)
{
    report::ReportRequest r;
    r.templateName = QString::fromLatin1(templ);
    r.formula(QStringLiteral("forTitle"), QString::fromLatin1(title));
    // The condition and the order go into the SQL as text, so they must come from code; values
    // belong in p, one for each placeholder in the condition, in the same order.
    r.selection = QStringLiteral("SELECT * FROM tblfunmaster WHERE ar = 0 AND %1 ORDER BY %2")
                      .arg(where, QString::fromLatin1(order));
    r.params = p;
    return r;
}

}  // namespace

QString banquetPeriodText(const QDate& first, const QDate& last)
{
    return QStringLiteral("From ") + first.toString(QStringLiteral("MMM-dd-yyyy")) + QStringLiteral(" To ") +
        last.toString(QStringLiteral("MMM-dd-yyyy"));
}

report::ReportRequest banquetReport(Database& db, int number, const QDate& first, const QDate& last,
                                    const QDate& businessDate)
{
    const QString period = banquetPeriodText(first, last);
    report::ReportRequest r;
    switch (number) {
    case 1:
        // The transaction opens inside the retried block, so a repeated attempt starts its own and
        // fills the sheet again from the beginning.
        db.retrying([&] {
            Transaction t(db);
            fillItemSalesSheet(db, first, last);
            t.commit();
        });
        r.templateName = QStringLiteral("rptBanquetItemWise.rpt");
        r.formula(QStringLiteral("forTitle"), period);
        r.selection = QStringLiteral("SELECT * FROM tblfun_foodbill WHERE fldWorkstation = ? "
                                     "ORDER BY functionno, itemtype, itemid");
        r.params = {db.workstation()};
        break;
    case 2:
        db.retrying([&] {
            Transaction t(db);
            fillCash(db, first, last);
            t.commit();
        });
        r.templateName = QStringLiteral("rptfuncash.rpt");
        // No formula: the period is the preview window's title alone.
        r.selection = QStringLiteral("SELECT * FROM tblfun_cash WHERE fldWorkstation = ? ORDER BY date, functionno");
        r.params = {db.workstation()};
        break;
    case 3:
        r = reservations("rptConReservation.rpt", "Advance Function List",
                         QStringLiteral("bCancel = 'Y' AND fundate BETWEEN ? AND ?"), {first, last}, "bookingno");
        break;
    case 4:
        // Only the business date is bound here; the period still becomes the window title below.
        r = reservations("rptConReservation.rpt", "Expected Function List",
                         QStringLiteral("bCancel = 'Y' AND fundate = ?"), {businessDate}, "bookingno");
        break;
    case 5:
        r = reservations("rptConReservationBkBy.rpt", "Posting Wise Function List",
                         QStringLiteral("bCancel = 'Y' AND bookingdate BETWEEN ? AND ?"), {first, last},
                         "bookingdate, bookingno");
        break;
    case 6:
        // In this column 'N' marks the cancelled functions and 'Y' the standing ones. The period
        // is matched against the booking date, not the function date.
        r = reservations("rptConReservationCancel.rpt", "Cancel Function List",
                         QStringLiteral("bCancel = 'N' AND bookingdate BETWEEN ? AND ?"), {first, last},
                         "bookingdate, bookingno");
        break;
    case 7:
        r.templateName = QStringLiteral("rptFunAdvance.rpt");
        // The dates are written day first here, unlike banquetPeriodText, so the shared period
        // text cannot be used for this title.
        r.formula(QStringLiteral("forTitle"), QStringLiteral("From ") +
                                                  first.toString(QStringLiteral("dd-MMM-yyyy")) +
                                                  QStringLiteral(" To ") + last.toString(QStringLiteral("dd-MMM-yyyy")));
        r.selection = QStringLiteral("SELECT * FROM vwFunAdvance WHERE date BETWEEN ? AND ? ORDER BY date, bookingno");
        r.params = {first, last};
        // Returning here skips the assignment after the switch, so this request carries its period
        // in the formula and sets no window title. An unknown number leaves the same way, with the
        // request untouched.
        return r;
    default:
        return r;
    }
    r.windowTitle = period;
    return r;
}

}  // namespace hotel::banquets
