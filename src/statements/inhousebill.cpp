#include "inhousebill.h"

#include "ledgercontrol.h"
#include "ledgercontrolschema.h"
#include "workrows.h"

#include "core/money.h"
#include "core/moneysql.h"
#include "folio/foliobalance.h"

#include <iterator>
#include <stdexcept>

namespace hotel::reports {

namespace {

enum class Tips { Any, Without, Only };

// A charge line of the bill: the amounts of the codes on the stay's open lines.
struct ChargeLine {
    int flug;
    const char* label;
    QStringList codes;
    Tips tips = Tips::Any;
};

const std::vector<ChargeLine>& chargeLines()
{
    static const std::vector<ChargeLine> l = [] {
        const QStringList restaurant = {"SBA01", "SLA01", "SDA01", "SSA01", "SBA02", "SLA02", "SDA02",
                                        "SSA02", "SBA04", "SLA04", "SDA04", "SSA04", "SBF01"};
        return std::vector<ChargeLine>{
            {1, "Room Rent/No Show", {"SR001", "SN001"}},
            {2, "Extra Bed", {"SM003"}},
            {3, "Mini Bar", {"SM001"}},
            {4, "Laundry", {"SL002"}},
            {5, "Restaurant", restaurant, Tips::Without},
            {6, "Banquet", {"SBA05", "SLA05", "SDA05", "SSA05", "SC001"}},
            {7, "Conference", {"SBA06", "SLA06", "SDA06", "SSA06"}},
            {8, "Telephone", {"SP001", "SP002", "SP003"}},
            {8, "Buseness Center", {"BC001"}},
            {9, "Transport", {"SR002"}},
            {10, "Gift Shop", {"JSS03"}},
            {11, "Bakery", {"SBA03", "SLA03", "SDA03", "SSA03"}},
            {12, "Fitness Center", {"JSS13"}},
            // The SPA outlet's room charges (JSS04) beside the SPA rebill's.
            {13, "SPA", {"JSS02", "JSS04"}},
            {14, "Tips", restaurant, Tips::Only},
            {15, "Paid Out", {"SP005"}},
            {16, "MISC", {"SM002"}, Tips::Without},
        };
    }();
    // The bill's SQL sorts each code row into one line: no two lines may
    // take the same code under tips rules that both let a row through.
    static const bool disjoint = [] {
        for (size_t a = 0; a < l.size(); ++a)
            for (size_t b = a + 1; b < l.size(); ++b) {
                const bool rulesMeet = l[a].tips == Tips::Any || l[b].tips == Tips::Any || l[a].tips == l[b].tips;
                for (const QString& code : l[a].codes)
                    if (rulesMeet && l[b].codes.contains(code, Qt::CaseInsensitive))
                        throw std::logic_error("The in-house bill's charge lines share a code");
            }
        return true;
    }();
    Q_UNUSED(disjoint);
    return l;
}

const QString kRule = QStringLiteral("-------------------------------");

// A text as an SQL literal: the bill's own words, from code.
QString literal(const QString& text)
{
    QString t = text;
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// FormatMoney's text of whole poisa and FormatWholeGrouped's of whole Taka
// (with its lakh and crore commas), as SQL of a 64-bit integer. PostgreSQL
// writes each from one pattern, every digit a 64-bit integer can have: a
// statement sent afresh is parsed and planned again at every run there, and
// the texts built digit by digit were half of that work. SQLite keeps the
// statement it compiled and builds them digit by digit (core/moneysql.h).
QString poisaText(const Dialect& dialect, const QString& poisa)
{
    if (dialect.backend() == Backend::PostgreSQL)
        return QStringLiteral("to_char(%1, 'FM99999999999999990\".\"00')").arg(poisa);
    return moneysql::poisaTextSql(poisa);
}

QString groupedText(const Dialect& dialect, const QString& taka)
{
    if (dialect.backend() == Backend::PostgreSQL)
        return QStringLiteral("to_char(%1, 'FM99,99,99,99,99,99,99,99,999')").arg(taka);
    return moneysql::takaGroupedTextSql(taka);
}

QString codeList(const QStringList& codes)
{
    QStringList out;
    for (const QString& c : codes)
        out << literal(c.toLower());
    return out.join(QStringLiteral(", "));
}


}  // namespace

QString billTimeSql(const Dialect& dialect, const QString& t)
{
    // "h:mm:ss AP" with an hour of one digit or two (0 to 12), the minutes
    // and seconds of two, AM or PM in either case; the hour 0 is 12. One
    // pattern a form: SQLite's GLOB and PostgreSQL's regular expression
    // both match the whole text, their ranges by code point.
    const bool sqlite = dialect.backend() == Backend::SQLite;
    const QString clock = QStringLiteral(":[0-5][0-9]:[0-5][0-9]");
    const QString rest = clock + QStringLiteral(" [AaPp][Mm]");
    const auto glob = [&](const QString& hour, const QString& tail) {
        return QStringLiteral("%1 GLOB '%2%3'").arg(t, hour, tail);
    };
    const auto regex = [&](const QString& hour, const QString& tail) {
        return QStringLiteral("%1 ~ '^%2%3$'").arg(t, hour, tail);
    };
    const QString one = sqlite ? glob(QStringLiteral("[0-9]"), rest) : regex(QStringLiteral("[0-9]"), rest);
    const QString two = sqlite ? QStringLiteral("(%1 OR %2)").arg(glob(QStringLiteral("0[0-9]"), rest), glob(QStringLiteral("1[0-2]"), rest))
                               : regex(QStringLiteral("(0[0-9]|1[0-2])"), rest);
    // A time kept on the 24-hour clock, "H:mm:ss" (an hour of one digit or
    // two, 0 to 23), prints on the 12-hour one as well.
    const QString one24 = sqlite ? glob(QStringLiteral("[0-9]"), clock) : regex(QStringLiteral("[0-9]"), clock);
    const QString two24 = sqlite ? QStringLiteral("(%1 OR %2)").arg(glob(QStringLiteral("[01][0-9]"), clock), glob(QStringLiteral("2[0-3]"), clock))
                                 : regex(QStringLiteral("([01][0-9]|2[0-3])"), clock);
    const QString hour = QStringLiteral("(CAST(SUBSTR(%1, 1, 2) AS INTEGER) % 12)").arg(t);
    return QStringLiteral("(CASE WHEN %2 THEN CASE WHEN SUBSTR(%1, 1, 1) = '0' THEN '12' ELSE '0' || SUBSTR(%1, 1, 1) END "
                          "|| SUBSTR(%1, 2, 7) || UPPER(SUBSTR(%1, 9, 2)) "
                          "WHEN %3 THEN CASE WHEN SUBSTR(%1, 1, 2) = '00' THEN '12' ELSE SUBSTR(%1, 1, 2) END "
                          "|| SUBSTR(%1, 3, 7) || UPPER(SUBSTR(%1, 10, 2)) "
                          "WHEN %4 THEN CASE WHEN SUBSTR(%1, 1, 1) = '0' THEN '12' ELSE '0' || SUBSTR(%1, 1, 1) END "
                          "|| SUBSTR(%1, 2, 6) || ' AM' "
                          "WHEN %5 THEN CASE WHEN %6 = 0 THEN '12' WHEN %6 < 10 THEN '0' || CAST(%6 AS TEXT) "
                          "ELSE CAST(%6 AS TEXT) END || SUBSTR(%1, 3, 6) "
                          "|| CASE WHEN CAST(SUBSTR(%1, 1, 2) AS INTEGER) < 12 THEN ' AM' ELSE ' PM' END ELSE %1 END)")
        .arg(t, one, two, one24, two24, hour);
}

QString billDateSql(const Dialect& dialect, const QString& d)
{
    if (dialect.backend() == Backend::PostgreSQL)
        return QStringLiteral("COALESCE(to_char(%1, 'DD-Mon-YYYY'), '')").arg(d);
    // SQLite keeps a date as its ISO text; what follows the date is not read.
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    QString month = QStringLiteral("CASE SUBSTR(%1, 6, 2)").arg(d);
    for (int m = 0; m < 12; ++m)
        month += QStringLiteral(" WHEN '%1' THEN '%2'").arg(m + 1, 2, 10, QLatin1Char('0')).arg(QLatin1String(months[m]));
    month += QStringLiteral(" END");
    return QStringLiteral("(CASE WHEN date(SUBSTR(%1, 1, 10)) = SUBSTR(%1, 1, 10) THEN SUBSTR(%1, 9, 2) || '-' || %2 "
                          "|| '-' || SUBSTR(%1, 1, 4) ELSE '' END)")
        .arg(d, month);
}

int runRoomWiseGuestBill(Database& db, Money dollarRate)
{
    const Dialect& dialect = db.dialect();
    const auto millionths = [&](const QString& e) { return dialect.millionthsSql(e); };
    // The amounts as FormatMoney and FormatWholeGrouped show them: a half away from zero.
    const auto poisa = [](const QString& units) { return moneysql::halfAwaySql(units, 10000); };
    const auto taka = [](const QString& units) { return moneysql::halfAwaySql(units, 1000000); };
    const auto whole = [&](const QString& t) { return groupedText(dialect, t) + QStringLiteral(" || '.00'"); };
    const auto poisaTextSql = [&](const QString& p) { return poisaText(dialect, p); };

    // The stays in house, and their open lines summed by stay and code (a
    // row per code, with whether the code is an adjustment and whether the
    // line's text names tips), each code's sums in whole millionths as the
    // program reads them. A code differing only in case from another is
    // summed with it (the column compares without case), apart from the
    // adjustments' exact first letter, which keeps its own row. Each stay's
    // code rows are then summed into the bill's lines and totals exactly, in
    // integers, and every text the bill prints is made from them in SQL: the
    // head rows go in one INSERT ... SELECT, never through the program.
    const QList<int> pseudoRooms = {4000, 6000, 7000, 8000, 300, 400, 500};
    Params stayParams;
    for (int r : pseudoRooms)
        stayParams << r;
    const QString inHouse = QStringLiteral("m.gust = 1 AND m.roomno NOT IN (%1)").arg(folio::placeholders(pseudoRooms.size()));
    const QString adjusts = QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(folio::adjustmentSql(QStringLiteral("l")));
    const QString tips = QStringLiteral("CASE WHEN l.Sname IS NULL THEN 2 WHEN LOWER(l.Sname) LIKE LOWER(?) THEN 1 ELSE 0 END");
    // Each code row's charge line (0: none): a code and its tips rule find
    // one line at most, so each row is sorted once, and each line's sum
    // compares a number (testing every row against every line's codes cost
    // as much as the sums). Its advance or refund kind likewise.
    static const QStringList advanceCodes = {QStringLiteral("SP004"), QStringLiteral("SP005"), QStringLiteral("SP006"),
                                             QStringLiteral("SP007")};
    const int charges = int(chargeLines().size());
    const auto tipsRule = [](Tips t, const QString& tipsColumn) {
        return t == Tips::Only      ? QStringLiteral(" AND %1 = 1").arg(tipsColumn)
               : t == Tips::Without ? QStringLiteral(" AND %1 = 0").arg(tipsColumn)
                                    : QString();
    };
    QString lineOf = QStringLiteral("CASE");
    for (int c = 0; c < charges; ++c) {
        const ChargeLine& line = chargeLines()[size_t(c)];
        lineOf += QStringLiteral(" WHEN LOWER(scode) IN (%1)%2 THEN %3")
                      .arg(codeList(line.codes), tipsRule(line.tips, QStringLiteral("tips")))
                      .arg(c + 1);
    }
    lineOf += QStringLiteral(" ELSE 0 END");
    const QString kindOf = QStringLiteral("CASE WHEN LOWER(scode) IN (%1) THEN 1 WHEN LOWER(scode) = 'sr003' THEN 2 "
                                          "ELSE 0 END")
                               .arg(codeList(advanceCodes));
    const QString codeSums =
        QStringLiteral("SELECT rcard, ln, kind, adjusts, %5 AS a, %6 AS sv, %7 AS tx, %8 AS cr, %9 AS bal "
                       "FROM (SELECT rcard, %10 AS ln, %11 AS kind, adjusts, SUM(COALESCE(ammount, 0)) AS amount, "
                       "SUM(COALESCE(service, 0)) AS service, SUM(COALESCE(tax, 0)) AS tax, "
                       "SUM(COALESCE(credit, 0)) AS credit, SUM(balance) AS balance FROM (SELECT m.rcard, l.scode, "
                       "%1 AS adjusts, %2 AS tips, l.ammount, l.service, l.tax, l.credit, %4 AS balance "
                       "FROM Master m JOIN s1 l ON l.billno = TRIM(m.rcard) "
                       "AND l.close = 0 AND (l.Bfast IS NULL OR l.Bfast <> 'Y') WHERE %3) x "
                       "GROUP BY rcard, scode, adjusts, tips) z")
            .arg(adjusts, tips, inHouse, folio::lineBalanceSql(QStringLiteral("l")), millionths(QStringLiteral("amount")),
                 millionths(QStringLiteral("service")), millionths(QStringLiteral("tax")),
                 millionths(QStringLiteral("credit")), millionths(QStringLiteral("balance")))
            .arg(lineOf, kindOf);

    // Each stay's sums: each charge line's, the service, VAT, gross,
    // allowances, advances, refund and the one folio balance.
    const auto sum = [](const QString& e, const QString& name) {
        return QStringLiteral("CAST(SUM(%1) AS BIGINT) AS %2").arg(e, name);
    };
    QStringList stayColumns;
    for (int c = 1; c <= charges; ++c)
        stayColumns << sum(QStringLiteral("CASE WHEN g.ln = %1 THEN g.a ELSE 0 END").arg(c), QStringLiteral("c%1").arg(c));
    stayColumns << sum(QStringLiteral("CASE WHEN g.adjusts = 1 THEN -g.sv ELSE g.sv END"), QStringLiteral("sv"))
                << sum(QStringLiteral("CASE WHEN g.adjusts = 1 THEN -g.tx ELSE g.tx END"), QStringLiteral("vat"))
                << sum(QStringLiteral("CASE WHEN g.adjusts = 1 THEN -(g.sv + g.tx) ELSE g.a + g.sv + g.tx END"),
                       QStringLiteral("gross"))
                << sum(QStringLiteral("CASE WHEN g.adjusts = 1 THEN g.cr ELSE 0 END"), QStringLiteral("allowed"))
                << sum(QStringLiteral("CASE WHEN g.kind = 1 THEN g.cr ELSE 0 END"), QStringLiteral("advance"))
                << sum(QStringLiteral("CASE WHEN g.kind = 2 THEN g.a ELSE 0 END"), QStringLiteral("refund"))
                << sum(QStringLiteral("g.bal"), QStringLiteral("balance"));
    const QString stays = QStringLiteral("SELECT g.rcard AS card, %1 FROM (%2) g GROUP BY g.rcard")
                              .arg(stayColumns.join(QStringLiteral(", ")), codeSums);

    // The rent in US$: Money::dividedBy's quotient to the millionth, half to
    // the even, by long division a digit at a time (the rent's millionths
    // times a million would pass 64 bits), then to the poisa as FormatMoney
    // rounds it. A rate of 0 shows 0.00.
    const Money dollar = dollarRate > Money() ? dollarRate : Money();
    QString quotient = QStringLiteral("0"), rest = QStringLiteral("0");
    if (!dollar.isZero() && dialect.backend() == Backend::PostgreSQL) {
        // The same quotient and remainder in one exact division of
        // PostgreSQL's decimal numbers: the rent is whole millionths already
        // (a whole number), scaled by a unit so that the quotient keeps its
        // millionths.
        const QString millionfold =
            QStringLiteral("CAST(ABS(s.t) AS NUMERIC) * %1").arg(Money::kUnitsPerTaka);
        quotient = QStringLiteral("CAST(div(%1, r.d) AS BIGINT)").arg(millionfold);
        rest = QStringLiteral("CAST(mod(%1, r.d) AS BIGINT)").arg(millionfold);
    } else if (!dollar.isZero()) {
        // The whole part, then the six places, each digit the remainder's
        // tenfold over the rate.
        QString r = QStringLiteral("(ABS(s.t) % r.d)");
        quotient = QStringLiteral("(ABS(s.t) / r.d)");
        for (int place = 0; place < Money::kDecimals; ++place) {
            quotient = QStringLiteral("(%1 * 10 + %2 * 10 / r.d)").arg(quotient, r);
            r = QStringLiteral("(%1 * 10 % r.d)").arg(r);
        }
        rest = r;
    }

    // The lines of every bill in the order they print: the charge lines,
    // then the totals. A head row carries each line's text (none: the line
    // is not on that bill); the lines are then written from the head rows in
    // one INSERT ... SELECT, numbered in that order. The stays' sums (x)
    // and their roundings (y) are each made once, materialized: folded into
    // the texts, every text would work its amounts out again at each of the
    // dozens of places it reads them (a grouped text reads its amount some
    // thirty times).
    QStringList lineColumns, kept, texts, rounded;
    for (int n = 1; n <= kBillLines; ++n)
        lineColumns << QStringLiteral("fldLine%1").arg(n);
    QStringList subTotal;
    for (int c = 1; c <= charges; ++c) {
        kept << QStringLiteral("COALESCE(c.c%1, 0) AS c%1").arg(c);
        rounded << QStringLiteral("%1 AS p%2").arg(poisa(QStringLiteral("x.c%1").arg(c))).arg(c);
        texts << QStringLiteral("CASE WHEN y.p%1 > 0 THEN %2 END").arg(c).arg(poisaTextSql(QStringLiteral("y.p%1").arg(c)));
        subTotal << QStringLiteral("y.p%1").arg(c);
    }
    for (const char* t : {"sv", "vat", "gross", "allowed", "advance", "refund", "balance"})
        kept << QStringLiteral("COALESCE(c.%1, 0) AS %1").arg(QLatin1String(t));
    rounded << QStringLiteral("%1 AS sv").arg(poisa(QStringLiteral("x.sv")))
            << QStringLiteral("%1 AS vat").arg(poisa(QStringLiteral("x.vat")))
            << QStringLiteral("%1 AS gross").arg(taka(QStringLiteral("x.gross")))
            << QStringLiteral("%1 AS allowed").arg(taka(QStringLiteral("x.allowed")))
            << QStringLiteral("%1 AS net").arg(taka(QStringLiteral("(x.gross - x.allowed)")))
            << QStringLiteral("%1 AS advance").arg(taka(QStringLiteral("x.advance")))
            << QStringLiteral("%1 AS refund").arg(taka(QStringLiteral("x.refund")))
            << QStringLiteral("%1 AS balance").arg(taka(QStringLiteral("x.balance")))
            << QStringLiteral("%1 AS usd").arg(
                   poisa(QStringLiteral("CASE WHEN x.t < 0 THEN -1 ELSE 1 END * (x.um + CASE WHEN x.ur * 2 > x.d OR "
                                        "(x.ur * 2 = x.d AND x.um % 2 = 1) THEN 1 ELSE 0 END)")));
    const QString rule = literal(kRule);
    texts << rule << QStringLiteral("'Sub Total  ' || %1").arg(poisaTextSql(QStringLiteral("(%1)").arg(subTotal.join(QStringLiteral(" + ")))))
          << poisaTextSql(QStringLiteral("y.sv")) << poisaTextSql(QStringLiteral("y.vat"))
          // The totals below print in whole Taka followed by ".00", the
          // poisa of the gross dropped by the rounding.
          << rule
          << QStringLiteral("'Sub Total  ' || %1").arg(whole(QStringLiteral("y.gross"))) << whole(QStringLiteral("y.allowed"))
          << rule << QStringLiteral("'Sub Total  ' || %1").arg(whole(QStringLiteral("y.net")))
          << whole(QStringLiteral("y.advance"))
          << QStringLiteral("CASE WHEN y.refund > 0 THEN %1 END").arg(whole(QStringLiteral("y.refund"))) << rule
          << QStringLiteral("'Total Balance  ' || %1").arg(whole(QStringLiteral("y.balance")));
    Q_ASSERT(texts.size() == kBillLines);

    // The dates and times, each once a stay.
    rounded << QStringLiteral("%1 AS dat").arg(billDateSql(dialect, QStringLiteral("x.doar")))
            << QStringLiteral("%1 AS tat").arg(billTimeSql(dialect, QStringLiteral("x.ta")))
            << QStringLiteral("%1 AS ddt").arg(billDateSql(dialect, QStringLiteral("x.dod")))
            << QStringLiteral("%1 AS tdt").arg(billTimeSql(dialect, QStringLiteral("x.td")));
    const QString headsSql =
        QStringLiteral(
            "INSERT INTO tblBillHead(RoomNo, Rcard, gName, RoomRent, ArrivalDate, ArrivalTime, DeptDate, DeptTime, %1, %2) "
            "SELECT y.roomno, y.rcard, y.gname, 'USD ' || %3 || ' ++', y.dat || '   ' || COALESCE(y.tat, ''), y.tat, "
            "y.ddt || '   ' || COALESCE(y.tdt, ''), y.tdt, %4, ? "
            "FROM (WITH x AS MATERIALIZED (SELECT s.roomno, TRIM(s.rcard) AS rcard, COALESCE(s.gname2, '') || '  ' "
            "|| COALESCE(s.fname, '') || '  ' || COALESCE(s.lname, '') AS gname, s.doar, TRIM(s.toar) AS ta, s.dod, "
            "TRIM(s.tod) AS td, s.t, r.d, %6 AS um, %7 AS ur, %8 "
            "FROM (SELECT m.roomno, m.rcard, m.gname2, m.fname, m.lname, m.doar, m.toar, m.dod, m.tod, %9 AS t "
            "FROM Master m WHERE %10) s CROSS JOIN (SELECT CAST(? AS BIGINT) AS d) r "
            "LEFT JOIN (%11) c ON c.card = s.rcard), "
            "y AS MATERIALIZED (SELECT x.roomno, x.rcard, x.gname, %5 FROM x) "
            "SELECT * FROM y) y")
            .arg(lineColumns.join(QStringLiteral(", ")), WorkTable::column(), poisaTextSql(QStringLiteral("y.usd")),
                 texts.join(QStringLiteral(", ")), rounded.join(QStringLiteral(", ")), quotient, rest,
                 kept.join(QStringLiteral(", ")), millionths(QStringLiteral("m.taka")))
            .arg(inHouse, stays);
    const Params headsParams = Params{db.workstation()} + stayParams
                               + Params{dollar.isZero() ? qint64(1) : dollar.millionths(), QStringLiteral("%tips%")}
                               + stayParams;

    struct BillLine {
        int flug;
        QVariant label;
    };
    std::vector<BillLine> layout;
    const QVariant none{QMetaType::fromType<QString>()};
    for (const ChargeLine& c : chargeLines())
        layout.push_back({c.flug, QString::fromLatin1(c.label)});
    // The two labels are the bill's own fixed words: their amounts are the
    // service charge and VAT stored on the lines, at whatever rates the
    // lines were posted, so the rates of today would name them wrongly.
    const QString serviceLabel = QStringLiteral("Service     10%");
    const QString vatLabel = QStringLiteral("Govt. VAT 15%");
    // The totals, each on a Flug of its own from 17 on.
    const BillLine totals[] = {{17, none},
                               {18, none},
                               {19, serviceLabel},
                               {20, vatLabel},
                               {21, none},
                               {22, none},
                               {23, QStringLiteral("Discount/Adjustment")},
                               {24, none},
                               {25, none},
                               {26, QStringLiteral("Advance Payment")},
                               {27, QStringLiteral("Refund")},
                               {28, none},
                               {29, none}};
    for (const BillLine& t : totals)
        layout.push_back(t);
    Q_ASSERT(int(layout.size()) == kBillLines);

    int billed = 0;
    const auto derive = [&] {
        billed = db.exec(headsSql, headsParams);
        QStringList kinds, picks;
        Params labels;
        for (int i = 0; i < kBillLines; ++i) {
            kinds << QStringLiteral("SELECT %1 AS n, %2 AS flug, CAST(? AS TEXT) AS label").arg(i + 1).arg(layout[size_t(i)].flug);
            labels << layout[size_t(i)].label;
            picks << QStringLiteral("WHEN %1 THEN h.fldLine%1").arg(i + 1);
        }
        // fldOrder is the line's place on the bill: lines of equal Flug
        // keep the order they print in (numbering them without the lines
        // left out cost a sort of every line of the hotel).
        db.exec(QStringLiteral("INSERT INTO tblBillSub(Rcard, sName, Amount, Flug, fldOrder, %1) "
                               "SELECT Rcard, label, amount, flug, n, ws "
                               "FROM (SELECT h.RoomNo, h.Rcard, k.n, k.flug, k.label, CASE k.n %2 END AS amount, "
                               "h.%1 AS ws FROM tblBillHead h CROSS JOIN (%3) k WHERE h.%1 = ?) x "
                               "WHERE amount IS NOT NULL")
                    .arg(WorkTable::column(), picks.join(QLatin1Char(' ')), kinds.join(QStringLiteral(" UNION ALL "))),
                labels + Params{db.workstation()});
    };
    replaceWorkRows(db, {QStringLiteral("tblBillHead"), QStringLiteral("tblBillSub")},
                    [] { return std::vector<QVector<Row>>{}; }, derive);
    return billed;
}

report::ReportRequest roomWiseBillRequest(const Database& db, const QDate& reportDate)
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptRoomWiseGuestBill.rpt");
    r.windowTitle = QStringLiteral("Guest Ledger Control Report");
    r.formula(QStringLiteral("forTitle"), ledgerReportTitle(reportDate));
    // The columns the bill prints.
    r.selection = QStringLiteral("SELECT roomno, Rcard, gName, RoomRent, ArrivalDate, DeptDate, sName, Amount "
                                 "FROM vwRoomWiseGuestBill WHERE fldWorkstation = ? ORDER BY roomno, Rcard, Flug, fldOrder");
    r.params = {db.workstation()};
    return r;
}

}  // namespace hotel::reports
