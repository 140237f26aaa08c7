#include "inhousebill.h"

#include "ledgercontrol.h"
#include "ledgercontrolschema.h"
#include "workrows.h"

#include "core/money.h"
#include "folio/foliobalance.h"
#include "folio/guestbill.h"

#include <QTime>

#include <iterator>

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
    return l;
}

const QString kRule = QStringLiteral("-------------------------------");


QString timeText(const QVariant& v)
{
    const QString t = variantText(v).trimmed();
    const QTime parsed = QTime::fromString(t, QStringLiteral("h:mm:ss AP"));
    return parsed.isValid() ? parsed.toString(QStringLiteral("hh:mm:ss AP")) : t;
}

QString whole(Money v) { return FormatWholeGrouped(v) + QStringLiteral(".00"); }

// "10", "7.5": a rate as the bill's labels show it.
QString rateText(Money v) { return v.toString(); }

}  // namespace

int runRoomWiseGuestBill(Database& db, Money dollarRate)
{
    // The sums of every stay in one statement: the charge lines, then
    // service, VAT, gross, allowances, advances, refund and balance.
    QStringList cols;
    Params params;
    // The codes and the text are compared folded once (LOWER of the line's
    // code, the values folded here), as plain text: on PostgreSQL a test on
    // the case-insensitive columns folds both sides at each of the hundred
    // comparisons a line goes through.
    for (const ChargeLine& c : chargeLines()) {
        QString cond = QStringLiteral("LOWER(l.scode) IN (%1)").arg(folio::placeholders(c.codes.size()));
        for (const QString& code : c.codes)
            params << code.toLower();
        if (c.tips != Tips::Any) {
            cond += c.tips == Tips::Only ? QStringLiteral(" AND LOWER(l.Sname) LIKE ?")
                                         : QStringLiteral(" AND LOWER(l.Sname) NOT LIKE ?");
            params << QStringLiteral("%tips%");
        }
        cols << QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN COALESCE(l.ammount, 0) ELSE 0 END), 0)").arg(cond);
    }
    const QString adj = folio::adjustmentSql(QStringLiteral("l"));
    cols << QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN -COALESCE(l.service, 0) ELSE COALESCE(l.service, 0) END), 0)").arg(adj)
         << QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN -COALESCE(l.tax, 0) ELSE COALESCE(l.tax, 0) END), 0)").arg(adj)
         << QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN -(COALESCE(l.service, 0) + COALESCE(l.tax, 0)) "
                           "ELSE COALESCE(l.ammount, 0) + COALESCE(l.service, 0) + COALESCE(l.tax, 0) END), 0)")
                .arg(adj)
         << QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN COALESCE(l.credit, 0) ELSE 0 END), 0)").arg(adj)
         << QStringLiteral("COALESCE(SUM(CASE WHEN LOWER(l.scode) IN ('sp004', 'sp005', 'sp006', 'sp007') "
                           "THEN COALESCE(l.credit, 0) ELSE 0 END), 0)")
         << QStringLiteral("COALESCE(SUM(CASE WHEN LOWER(l.scode) = 'sr003' THEN COALESCE(l.ammount, 0) ELSE 0 END), 0)")
         << QStringLiteral("COALESCE(SUM(CASE WHEN l.itemid IS NULL THEN 0 ELSE %1 END), 0)")
                .arg(folio::lineBalanceSql(QStringLiteral("l")));
    // Each sum by a name of its own, read back by it.
    for (int i = 0; i < cols.size(); ++i)
        cols[i] += QStringLiteral(" AS sum%1").arg(i);
    const QList<int> pseudoRooms = {4000, 6000, 7000, 8000, 300, 400, 500};
    for (int r : pseudoRooms)
        params << r;
    const QString stay = QStringLiteral("m.roomno, m.rcard, m.gname2, m.fname, m.lname, m.doar, m.toar, m.dod, m.tod, m.taka");
    const QString sql =
        QStringLiteral("SELECT %1, %2 FROM Master m LEFT JOIN s1 l ON l.billno = TRIM(m.rcard) AND l.close = 0 "
                       "AND (l.Bfast IS NULL OR l.Bfast <> 'Y') "
                       "WHERE m.gust = 1 AND m.roomno NOT IN (%3) GROUP BY %1 ORDER BY m.roomno, m.rcard")
            .arg(stay, cols.join(QStringLiteral(", ")), folio::placeholders(pseudoRooms.size()));

    // The lines of every bill in the order they print: the charge lines,
    // then the totals. A head row carries each line's text (none: the line
    // is not on that bill); the lines are then written from the head rows in
    // one INSERT ... SELECT, numbered in that order.
    struct BillLine {
        int flug;
        QVariant label;
    };
    std::vector<BillLine> layout;
    const QVariant none{QMetaType::fromType<QString>()};
    for (const ChargeLine& c : chargeLines())
        layout.push_back({c.flug, QString::fromLatin1(c.label)});
    const RecordSet rates = db.query(QStringLiteral("SELECT service, tax FROM srt2"));
    const Money serviceRate = rates.eof() ? Money() : rates.money(QStringLiteral("service"));
    const Money taxRate = rates.eof() ? Money() : rates.money(QStringLiteral("tax"));
    const QString serviceLabel = QStringLiteral("Service     %1%").arg(rateText(serviceRate));
    const QString vatLabel = QStringLiteral("Govt. VAT %1%").arg(rateText(taxRate));
    const QVariant totals[] = {none,       none, serviceLabel, vatLabel, none, none, QStringLiteral("Discount/Adjustment"),
                               none,       none, QStringLiteral("Advance Payment"), QStringLiteral("Refund"), none, none};
    for (int i = 0; i < int(std::size(totals)); ++i)
        layout.push_back({17 + i, totals[i]});
    Q_ASSERT(int(layout.size()) == kBillLines);

    int stays = 0;
    const auto derive = [&] {
        QStringList kinds, texts;
        Params labels;
        for (int i = 0; i < kBillLines; ++i) {
            kinds << QStringLiteral("SELECT %1 AS n, %2 AS flug, CAST(? AS TEXT) AS label").arg(i + 1).arg(layout[size_t(i)].flug);
            labels << layout[size_t(i)].label;
            texts << QStringLiteral("WHEN %1 THEN h.fldLine%1").arg(i + 1);
        }
        db.exec(QStringLiteral("INSERT INTO tblBillSub(Rcard, sName, Amount, Flug, fldOrder, %1) "
                               "SELECT Rcard, label, amount, flug, ROW_NUMBER() OVER (PARTITION BY RoomNo, Rcard ORDER BY n), ws "
                               "FROM (SELECT h.RoomNo, h.Rcard, k.n, k.flug, k.label, CASE k.n %2 END AS amount, "
                               "h.%1 AS ws FROM tblBillHead h CROSS JOIN (%3) k WHERE h.%1 = ?) x "
                               "WHERE amount IS NOT NULL")
                    .arg(WorkTable::column(), texts.join(QLatin1Char(' ')), kinds.join(QStringLiteral(" UNION ALL "))),
                labels + Params{db.workstation()});
    };
    replaceWorkRows(db, {QStringLiteral("tblBillHead"), QStringLiteral("tblBillSub")}, [&] {
        const Money dollar = dollarRate > Money() ? dollarRate : Money();

        QVector<Row> heads;
        RecordSet rs = db.query(sql, params);
        // Every stay's head row has the same columns: the names are made
        // and the result's columns found once, not for each stay.
        QStringList headColumns = {QStringLiteral("RoomNo"),      QStringLiteral("Rcard"),
                                   QStringLiteral("gName"),       QStringLiteral("RoomRent"),
                                   QStringLiteral("ArrivalDate"), QStringLiteral("ArrivalTime"),
                                   QStringLiteral("DeptDate"),    QStringLiteral("DeptTime")};
        for (int n = 1; n <= kBillLines; ++n)
            headColumns << QStringLiteral("fldLine%1").arg(n);
        const auto column = [&rs](const QString& name) {
            const int c = rs.columnIndex(name);
            if (c < 0)
                throw DbError(QStringLiteral("No column %1 in the in-house bill's read").arg(name));
            return c;
        };
        const int roomCol = column(QStringLiteral("roomno")), rcardCol = column(QStringLiteral("rcard")),
                  gname2Col = column(QStringLiteral("gname2")), fnameCol = column(QStringLiteral("fname")),
                  lnameCol = column(QStringLiteral("lname")), takaCol = column(QStringLiteral("taka")),
                  doarCol = column(QStringLiteral("doar")), toarCol = column(QStringLiteral("toar")),
                  dodCol = column(QStringLiteral("dod")), todCol = column(QStringLiteral("tod"));
        QVector<int> sumCols;
        for (int n = 0; n < cols.size(); ++n)
            sumCols << column(QStringLiteral("sum%1").arg(n));
        stays = 0;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            ++stays;
            const QString rcard = variantText(rs.value(rcardCol)).trimmed();
            const Money taka = Money::fromSql(rs.value(takaCol));
            const Money usd = dollar.isZero() ? Money() : taka.dividedBy(dollar, Rounding::HalfEven);
            QVariantList values = {rs.value(roomCol),
                                   rcard,
                                   variantText(rs.value(gname2Col)) + QStringLiteral("  ") + variantText(rs.value(fnameCol))
                                       + QStringLiteral("  ") + variantText(rs.value(lnameCol)),
                                   QStringLiteral("USD ") + FormatMoney(usd) + QStringLiteral(" ++"),
                                   folio::billDateTime(rs.value(doarCol), rs.value(toarCol)),
                                   timeText(rs.value(toarCol)),
                                   folio::billDateTime(rs.value(dodCol), rs.value(todCol)),
                                   timeText(rs.value(todCol))};
            values.reserve(headColumns.size());
            auto add = [&](const QVariant& text) { values << text; };
            auto sum = [&](int i) { return Money::fromSql(rs.value(sumCols[i])); };

            Money subTotal;
            int i = 0;
            for (size_t c = 0; c < chargeLines().size(); ++c) {
                const QString a = FormatMoney(sum(i++));
                const Money shown = Money::parse(a).value_or(Money());
                subTotal += shown;
                add(shown > Money() ? QVariant(a) : none);
            }
            const Money service = sum(i), vat = sum(i + 1), gross = sum(i + 2), allowed = sum(i + 3),
                        advance = sum(i + 4), refund = sum(i + 5), balance = sum(i + 6);
            add(kRule);
            add(QStringLiteral("Sub Total  ") + FormatMoney(subTotal));
            add(FormatMoney(service));
            add(FormatMoney(vat));
            add(kRule);
            add(QStringLiteral("Sub Total  ") + whole(gross));
            add(whole(allowed));
            add(kRule);
            add(QStringLiteral("Sub Total  ") + whole(gross - allowed));
            add(whole(advance));
            const QString t = FormatWholeGrouped(refund);
            add(Money::parse(t).value_or(Money()) > Money() ? QVariant(t + QStringLiteral(".00")) : none);
            add(kRule);
            add(QStringLiteral("Total Balance  ") + whole(balance));
            heads << Row::ofColumns(headColumns, std::move(values));
        }
        return std::vector<QVector<Row>>{heads, {}};
    }, derive);
    return stays;
}

report::ReportRequest roomWiseBillRequest(const Database& db, const QDate& reportDate)
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptRoomWiseGuestBill.rpt");
    r.windowTitle = QStringLiteral("Guest Ledger Control Report");
    r.formula(QStringLiteral("forTitle"), ledgerReportTitle(reportDate));
    r.selection = QStringLiteral("SELECT * FROM vwRoomWiseGuestBill WHERE fldWorkstation = ? "
                                 "ORDER BY roomno, Rcard, Flug, fldOrder");
    r.params = {db.workstation()};
    return r;
}

}  // namespace hotel::reports
