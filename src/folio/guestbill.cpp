/*
 * Turns a BillLineSet into a printed bill in two stages. The set becomes an SQL condition, the
 * lines it picks are read in itemid order, and a running balance is worked out in code while the
 * rows for tblGuestBill are gathered; the bill's totals then come from the running sums and from
 * SQL sums over the set. The report request reads those rows back by workstation, so the fill has
 * to run before the template does. Both stages share the same condition builder, which keeps the
 * listed lines and the summed figures in step.
 */
#include "guestbill.h"

#include "billwords.h"
#include "foliobalance.h"
#include "servicecharge.h"
#include "core/db.h"
#include "core/helpers.h"
#include "core/numconversion.h"
#include "core/rows.h"

#include <QTime>

namespace hotel::folio {

namespace {

// The line set as a condition on s1; the zero lines are left out unless the
// set lists them.
QString lineCondition(Database& db, const BillLineSet& set, Params& p, bool zeroLines)
{
    // The NULL test is needed because NULL <> 'Y' is unknown in SQL, which would drop every line
    // whose Bfast was never set.
    QString c = QStringLiteral("(Bfast IS NULL OR Bfast <> 'Y')");
    // Exactly one source of lines is taken, in this order: split bill, ticked list, room, group
    // list, registration. Each branch adds its values to p as it adds its placeholders, so a new
    // condition must keep both in the same order. The filters after it narrow whichever source was
    // chosen.
    if (set.splitBill > 0) {
        c += QStringLiteral(" AND billno = ? AND fldNewBill = ?");
        p << set.rcard.trimmed() << set.splitBill;
    } else if (set.tickedList) {
        c += QStringLiteral(" AND itemid IN (SELECT roomno FROM tblSplicitRoom WHERE fldWorkstation = ?)");
        p << db.workstation();
    } else if (set.room > 0) {
        c += QStringLiteral(" AND roomno = ?");
        p << set.room;
    } else if (set.groupList) {
        c += QStringLiteral(" AND billno IN (SELECT Rcard FROM tblRcard WHERE fldWorkstation = ?)");
        p << db.workstation();
    } else {
        c += QStringLiteral(" AND billno = ?");
        p << set.rcard.trimmed();
    }
    if (!zeroLines)
        c += QStringLiteral(" AND NOT (scode IN ('n', 'SR001') AND COALESCE(ammount, 0) = 0 AND COALESCE(credit, 0) = 0)");
    if (!set.transfers)
        c += QStringLiteral(" AND scode NOT IN ('n', 'SPT05')");
    if (set.openOnly)
        c += QStringLiteral(" AND close = 0");
    if (set.closedOnly)
        c += QStringLiteral(" AND close = 1");
    if (set.cto >= 0) {
        c += QStringLiteral(" AND cto = ?");
        p << set.cto;
    }
    return c;
}

// The bill's figures over the set's lines as sums (`over`: " OVER ()" for
// the sums of every line read, carried on each line).
QString billFigures(const BillLineSet& set, const QString& over)
{
    // The outer COALESCE turns the NULL that SUM gives over no rows into 0. No value is bound
    // here, so the text can stand before the WHERE clause without shifting the parameters of the
    // condition. A 'Day Use' or 'Half Day Charge' line is rent but no night.
    return QStringLiteral("COALESCE(SUM(CASE WHEN scode = 'SR003' THEN ammount ELSE 0 END)%1, 0) AS refunds, "
                          "COALESCE(SUM(CASE WHEN %2 THEN COALESCE(credit, 0) + COALESCE(service, 0) + "
                          "COALESCE(tax, 0) ELSE 0 END)%1, 0) AS adjustments, "
                          "COALESCE(SUM(CASE WHEN scode = 'SP007' AND LOWER(COALESCE(payment, '')) <> 'cheque' THEN credit "
                          "ELSE 0 END)%1, 0) AS companyCredit, "
                          "COALESCE(SUM(CASE WHEN scode IN (%3) AND Sname NOT IN ('Day Use', "
                          "'Half Day Charge')%4 THEN 1 ELSE 0 END)%1, 0) AS roomNights")
        .arg(over, adjustmentSql(), set.noShowNights ? QStringLiteral("'SR001', 'SN001'") : QStringLiteral("'SR001'"),
             set.nightsOpenOnly ? QStringLiteral(" AND close = 0") : QString());
}

// Where the set's lines are kept.
QString lineTable(const BillLineSet& set)
{
    // Both tables are read with the same column names, so a column added to the bill's select must
    // exist in each.
    return set.splitBill > 0 ? QStringLiteral("S1SplitRecord") : QStringLiteral("s1");
}

}  // namespace

QString billDateTime(const QVariant& date, const QVariant& time)
{
    const QDate d = date.toDate();
    QString t = variantText(time).trimmed();
    // The program stores "h:mm:ss AP"; a time kept on the 24-hour clock
    // ("14:05:09", as older rows hold it) is the same time of day and prints
    // in the bills' form too. A text that is no time prints as stored.
    for (const char* f : {"h:mm:ss AP", "H:mm:ss"}) {
        // The twelve-hour form is tried first; "14:05:09" fails it, parses by the second and
        // prints as "02:05:09 PM".
        const QTime parsed = QTime::fromString(t, QString::fromLatin1(f));
        if (parsed.isValid()) {
            t = parsed.toString(QStringLiteral("hh:mm:ss AP"));
            break;
        }
    }
    return (d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString()) + QStringLiteral("   ") + t;
}

QString guestBillSelection()
{
    // The stored balance is a running one and makes sense only in itemid order. The one
    // placeholder takes the workstation name.
    return QStringLiteral("SELECT itemid, date, trbillno, Sname, ammount, service, tax, credit, balance, roomno "
                          "FROM tblGuestBill WHERE fldWorkstation = ? ORDER BY itemid");
}

ItemisedBill fillGuestBill(Database& db, const BillLineSet& set)
{
    WorkTable work(db, QStringLiteral("tblGuestBill"));
    // Clearing and refilling share this transaction, so a failure in between does not leave the
    // workstation with its old lines gone and no new ones.
    Transaction t(db);
    work.clear();
    Params p;
    const QString cond = lineCondition(db, set, p, set.zeroLines);
    // The figures of the set are taken over the same lines the bill shows
    // (zero lines add nothing to the sums; counted in, they only add
    // nights): read with the lines, each line carrying them, unless the
    // nights count lines the bill leaves off.
    const bool figuresWithLines = set.zeroLines || !set.zeroLineNights;
    // The three texts go in through a single arg() call, which never rescans what it has inserted.
    // The window sums are taken after the WHERE clause, so they cover just the lines returned.
    const RecordSet rs = db.query(QStringLiteral("SELECT itemid, date, trbillno, Sname, COALESCE(ammount, 0) AS ammount, "
                                                 "COALESCE(service, 0) AS service, COALESCE(tax, 0) AS tax, "
                                                 "COALESCE(credit, 0) AS credit, roomno, scode%3 FROM %2 WHERE %1 "
                                                 "ORDER BY itemid")
                                      .arg(cond, lineTable(set),
                                           figuresWithLines ? QStringLiteral(", ") + billFigures(set, QStringLiteral(" OVER ()"))
                                                            : QString()),
                                  p);
    ItemisedBill b;
    Money chargesSoFar, creditsSoFar;
    QStringList rows;
    Params values;
    for (int i = 0; i < rs.rowCount(); ++i) {
        const Money amount = Money::fromSql(rs.at(i, "ammount")), service = Money::fromSql(rs.at(i, "service")),
                    tax = Money::fromSql(rs.at(i, "tax")), credit = Money::fromSql(rs.at(i, "credit"));
        // The sign of ammount alone decides the side, not the service code. A charge of 1000 with
        // service 100 and tax 150 brings the charges to 1250; a following line with ammount 0 and
        // credit 500 brings the credits to 500 and the balance to 750.
        const bool charge = amount > Money();
        if (charge)
            chargesSoFar += amount + service + tax;
        else
            creditsSoFar += credit + service + tax;
        // Rounding after each line can differ from rounding once at the end: two charges of 10.005
        // run 10.01, then 20.015 becomes 20.02, where the plain sum is 20.01.
        if (set.roundRunning) {
            chargesSoFar = chargesSoFar.roundHalfUpToPoisa();
            creditsSoFar = creditsSoFar.roundHalfUpToPoisa();
        }
        const QString code = variantText(rs.at(i, "scode")).trimmed();
        if (code == QLatin1String("SR001"))
            ++b.rentLines;
        // One group of eleven placeholders per line; the values appended below must follow the
        // column order of the insert.
        rows << QStringLiteral("(?,?,?,?,?,?,?,?,?,?,?)");
        // A no-show charge is posted the morning after the night it charges.
        QVariant date = rs.at(i, "date");
        // Only the date written to the bill moves; the line keeps its place by itemid.
        if (set.noShowDayBefore && code == QLatin1String("SN001") && date.toDate().isValid())
            date = date.toDate().addDays(-1);
        // A credit line is stored with its amounts negated, yet the credit column keeps its own
        // sign, and balance is what is owed after this line.
        values << rs.at(i, "itemid") << date << rs.at(i, "trbillno") << rs.at(i, "Sname")
               << (charge ? amount : -credit).toSql() << (charge ? service : -service).toSql()
               << (charge ? tax : -tax).toSql() << credit.toSql() << (chargesSoFar - creditsSoFar).toSql()
               << rs.at(i, "roomno") << db.workstation();
    }
    // With no lines there would be nothing after VALUES, so the insert is skipped and the bill
    // stays cleared.
    if (!rows.isEmpty())
        db.exec(QStringLiteral("INSERT INTO tblGuestBill(itemid, date, trbillno, Sname, ammount, service, tax, credit, "
                               "balance, roomno, fldWorkstation) VALUES %1")
                    .arg(rows.join(QLatin1Char(','))),
                values);
    t.commit();
    b.lines = rs.rowCount();

    // Refunds, adjustments, company credit and room nights, over the lines
    // of the set.
    RecordSet sums = rs;
    // Reached when zero lines are off the bill but their nights count. The condition is built
    // again with zero lines let in, into its own parameter list.
    if (!figuresWithLines) {
        Params q;
        const QString cond2 = lineCondition(db, set, q, true);
        sums = db.query(QStringLiteral("SELECT %1 FROM %3 WHERE %2").arg(billFigures(set, QString()), cond2, lineTable(set)),
                        q);
    }
    // Set before the early return for an empty bill: a set holding just one zero "SR001" line can
    // give 0 lines and still 1 night.
    b.roomNights = sums.isEmpty() ? 0 : int(sums.integer("roomNights"));
    b.finalBalance = chargesSoFar - creditsSoFar;
    // An empty bill returns with its money figures at zero and creditText empty; only the balance
    // text and the words are filled.
    if (b.lines == 0) {
        b.balanceText = QStringLiteral(".00");
        b.words = amountInWords(Money());
        return b;
    }
    b.refunds = Money::fromSql(sums.value("refunds"));
    // The two roundings part only on an exact half: 2.345 becomes 2.35 as shown, 2.34 by half to
    // even.
    const auto toPoisa = [&set](Money v) { return set.totalsAsShown ? v.roundHalfUpToPoisa() : v.roundToPoisa(); };
    b.adjustments = toPoisa(Money::fromSql(sums.value("adjustments")));
    b.companyCredit = Money::fromSql(sums.value("companyCredit"));
    // A refund line has a positive ammount, so it ran up the charges and is taken out here, while
    // finalBalance keeps it. With charges of 1300 holding a refund of 100, and credits of 500
    // holding adjustments of 200, charges are 1200, billTotal 1000, paymentTotal 300 and
    // finalBalance 800.
    b.charges = toPoisa(chargesSoFar - b.refunds);
    b.credits = creditsSoFar;
    b.billTotal = toPoisa(b.charges - b.adjustments);
    b.paymentTotal = toPoisa(b.credits - b.adjustments);
    // Company credit replaces the balance on the bill and is left out of the credit text, so it
    // does not print twice: a paymentTotal of 300 with 250 on company credit shows 50 as credit.
    if (!b.companyCredit.isZero()) {
        b.balanceText = QStringLiteral("Company Credit: ") + b.companyCredit.toString() + QStringLiteral(" /=");
        b.creditText = FormatMoney(b.paymentTotal - b.companyCredit);
    } else {
        b.balanceText = FormatWhole(b.finalBalance) + QStringLiteral(".00");
        b.creditText = FormatMoney(b.paymentTotal);
    }
    // The words spell the bill total, not the balance still due.
    b.words = amountInWords(b.billTotal);
    return b;
}

QStringList billGuestNames(Database& db, const QString& rcard, int guestGust)
{
    // The guest filter is bound twice: a negative value makes the first test true for every row,
    // otherwise gust must equal it.
    const RecordSet rs = db.query(QStringLiteral("SELECT gname2, fname, lname FROM MasterSub WHERE rcard = ? "
                                                 "AND (? < 0 OR gust = ?) ORDER BY NewRegNo"),
                                  {rcard.trimmed(), guestGust, guestGust});
    QStringList names;
    // The bill has three name lines: a stay of more guests prints its first
    // three in their order, never none (a bill of a stay of four would
    // otherwise name nobody).
    for (int i = 0; i < rs.rowCount() && names.size() < 3; ++i) {
        const QVariant title = rs.at(i, "gname2"), first = rs.at(i, "fname"), last = rs.at(i, "lname");
        // A name with a NULL part still takes its line as an empty text, so the names after it do
        // not move up.
        if (title.isNull() || first.isNull() || last.isNull())
            names << QString();
        else
            names << variantText(title) + QStringLiteral("  ") + variantText(first) + QStringLiteral("  ")
                    + variantText(last);
    }
    while (names.size() < 3)
        names << QString();
    return names;
}

report::ReportRequest guestBillReport(Database& db, const BillLineSet& set, const BillHeader& h,
                                      const QString& templateName, ItemisedBill* figures)
{
    // Filling comes first: the request below only selects the rows this call leaves in
    // tblGuestBill.
    const ItemisedBill b = fillGuestBill(db, set);
    if (figures)
        *figures = b;
    // Built once and reused by later calls. A Master column read from stay below has to be listed
    // here.
    static const Columns kStay(QStringLiteral("Master"),
                               {"nameco", "nat", "Passport_No", "rcard", "doar", "toar", "dod", "tod", "rate",
                                "discount", "taka", "service", "tax", "person", "room", "TravelAgency", "upgrade"});
    const RecordSet stay = db.query(kStay.select("FROM Master WHERE rcard = ?"), {set.rcard.trimmed()});
    const QStringList names = billGuestNames(db, set.rcard);
    report::ReportRequest r;
    r.templateName = templateName;
    r.selection = guestBillSelection();
    r.params = {db.workstation()};
    const bool upgrade = !stay.isEmpty() && stay.number("upgrade") != 0;
    r.formula(QStringLiteral("forRoomNo"),
              (QString::number(h.room) + (upgrade ? QStringLiteral("  Upgrade") : QString())).trimmed());
    r.formula(QStringLiteral("forGname"), names.value(0));
    r.formula(QStringLiteral("forGname2"), names.value(1));
    r.formula(QStringLiteral("forGname3"), names.value(2));
    // Without a Master row the stay's formulas are not set at all, while the figures, guest names
    // and cashier still are.
    if (!stay.isEmpty()) {
        const Money rent = Money::fromSql(stay.value("taka"));
        const Money withTaxes = withServiceAndVat(rent, Money::fromSql(stay.value("service")),
                                                  Money::fromSql(stay.value("tax")), 2, kPatternRule);
        r.formula(QStringLiteral("forOrganization"), stay.text("nameco"));
        r.formula(QStringLiteral("forNationality"), stay.text("nat").trimmed());
        r.formula(QStringLiteral("forPassportNo"), stay.text("Passport_No"));
        r.formula(QStringLiteral("forRegistrationNo"), stay.text("rcard"));
        r.formula(QStringLiteral("forArrival"), billDateTime(stay.value("doar"), stay.value("toar")));
        r.formula(QStringLiteral("forDeperture"), billDateTime(stay.value("dod"), stay.value("tod")));
        r.formula(QStringLiteral("forRakRate"),
                  Money::fromSql(stay.value("rate")).roundToTaka().toString(0) + QStringLiteral(" ++"));
        r.formula(QStringLiteral("forDisPercent"), stay.text("discount").trimmed() + QStringLiteral(" %"));
        r.formula(QStringLiteral("forAfterDisRate"), FormatMoney(withTaxes));
        r.formula(QStringLiteral("forNumberOfPerson"), stay.text("person").trimmed());
        r.formula(QStringLiteral("forRoomType"), stay.text("room").trimmed());
        r.formula(QStringLiteral("forTravelAgency"), stay.text("TravelAgency").trimmed());
    }
    r.formula(QStringLiteral("forDiscount"), QStringLiteral("Discount :"));
    r.formula(QStringLiteral("forAfterDis"), QStringLiteral("Room Rent BDT: "));
    // An empty bill prints blanks for its totals rather than zeros; balance, words and nights keep
    // what the fill gave them.
    const bool none = b.lines == 0;
    r.formula(QStringLiteral("forTotalAmount"), none ? QString() : FormatMoney(b.charges));
    r.formula(QStringLiteral("forBalanceAmount"), b.balanceText);
    r.formula(QStringLiteral("forTakaInWord"), b.words);
    r.formula(QStringLiteral("forCredit"), none ? QString() : b.creditText);
    r.formula(QStringLiteral("forTotalBill"), none ? QString() : FormatMoney(b.billTotal));
    r.formula(QStringLiteral("forAdjDis"), none ? QString() : FormatMoney(b.adjustments));
    r.formula(QStringLiteral("forGuestRefund"), none ? QString() : FormatMoney(b.refunds).trimmed());
    r.formula(QStringLiteral("forExchRate"), (QStringLiteral("TK.  ") + h.dollarRate.toString()).trimmed());
    r.formula(QStringLiteral("forNoOfNight"), QString::number(b.roomNights));
    r.formula(QStringLiteral("forCheckout"), QStringLiteral("Checked Out"));
    // An unknown user id leaves the cashier blank instead of stopping the bill.
    const RecordSet user = db.query(QStringLiteral("SELECT user_name, Designation FROM tblUser WHERE user_id = ?"),
                                    {h.userId});
    r.formula(QStringLiteral("forCashier"), user.isEmpty() ? QString()
                                                           : user.text("user_name") + QStringLiteral(" (")
                                                                 + user.text("Designation") + QStringLiteral(")"));
    return r;
}

}  // namespace hotel::folio
