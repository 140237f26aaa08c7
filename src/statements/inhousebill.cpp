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

// Folds the letters A-Z only, as SQL's LOWER does on SQLite: every code the
// bill compares with is plain ASCII, so the comparison is the one the SQL
// made on either database.
QString foldedCode(const QVariant& v)
{
    QString s = variantText(v);
    for (QChar& ch : s)
        if (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'))
            ch = QChar(ch.unicode() + ('a' - 'A'));
    return s;
}

// The column of one of the bill's two reads, found once for all its rows.
int columnOf(const RecordSet& rs, const QString& name, const char* read)
{
    const int c = rs.columnIndex(name);
    if (c < 0)
        throw DbError(QStringLiteral("No column %1 in the in-house bill's %2").arg(name, QLatin1String(read)));
    return c;
}

QStringList folded(const QStringList& codes)
{
    QStringList out;
    for (const QString& c : codes)
        out << foldedCode(c);
    return out;
}

}  // namespace

int runRoomWiseGuestBill(Database& db, Money dollarRate)
{
    // The stays in house, and their open lines summed by stay and code (a
    // row per code, with whether the code is an adjustment and whether the
    // line's text names tips): a stay has a handful of codes, and each
    // code's row is sorted into the bill's lines here. Summing every line
    // into each of the bill's two dozen lines in SQL tested each line
    // against every line's codes, a hundred comparisons a line. A code
    // differing only in case from another is summed with it (the column
    // compares without case), apart from the adjustments' exact first
    // letter, which keeps its own row.
    const QList<int> pseudoRooms = {4000, 6000, 7000, 8000, 300, 400, 500};
    Params stayParams;
    for (int r : pseudoRooms)
        stayParams << r;
    const QString inHouse = QStringLiteral("m.gust = 1 AND m.roomno NOT IN (%1)").arg(folio::placeholders(pseudoRooms.size()));
    const QString staysSql = QStringLiteral("SELECT m.roomno, m.rcard, m.gname2, m.fname, m.lname, m.doar, m.toar, m.dod, "
                                            "m.tod, m.taka FROM Master m WHERE %1 ORDER BY m.roomno, m.rcard")
                                 .arg(inHouse);
    const QString adjusts = QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(folio::adjustmentSql(QStringLiteral("l")));
    const QString tips = QStringLiteral("CASE WHEN l.Sname IS NULL THEN 2 WHEN LOWER(l.Sname) LIKE ? THEN 1 ELSE 0 END");
    const QString sumsSql =
        QStringLiteral("SELECT rcard, scode, adjusts, tips, SUM(COALESCE(ammount, 0)) AS amount, "
                       "SUM(COALESCE(service, 0)) AS service, SUM(COALESCE(tax, 0)) AS tax, "
                       "SUM(COALESCE(credit, 0)) AS credit, SUM(balance) AS balance FROM (SELECT m.rcard, l.scode, "
                       "%1 AS adjusts, %2 AS tips, l.ammount, l.service, l.tax, l.credit, %4 AS balance "
                       "FROM Master m JOIN s1 l ON l.billno = TRIM(m.rcard) "
                       "AND l.close = 0 AND (l.Bfast IS NULL OR l.Bfast <> 'Y') WHERE %3) x "
                       "GROUP BY rcard, scode, adjusts, tips")
            .arg(adjusts, tips, inHouse, folio::lineBalanceSql(QStringLiteral("l")));
    const Params sumsParams = Params{QStringLiteral("%tips%")} + stayParams;

    static const QStringList advanceCodes = {QStringLiteral("sp004"), QStringLiteral("sp005"), QStringLiteral("sp006"),
                                             QStringLiteral("sp007")};
    std::vector<QStringList> lineCodes;
    for (const ChargeLine& c : chargeLines())
        lineCodes.push_back(folded(c.codes));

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
        // fldOrder is the line's place on the bill: lines of equal Flug
        // keep the order they print in (numbering them without the lines
        // left out cost a sort of every line of the hotel).
        db.exec(QStringLiteral("INSERT INTO tblBillSub(Rcard, sName, Amount, Flug, fldOrder, %1) "
                               "SELECT Rcard, label, amount, flug, n, ws "
                               "FROM (SELECT h.RoomNo, h.Rcard, k.n, k.flug, k.label, CASE k.n %2 END AS amount, "
                               "h.%1 AS ws FROM tblBillHead h CROSS JOIN (%3) k WHERE h.%1 = ?) x "
                               "WHERE amount IS NOT NULL")
                    .arg(WorkTable::column(), texts.join(QLatin1Char(' ')), kinds.join(QStringLiteral(" UNION ALL "))),
                labels + Params{db.workstation()});
    };
    replaceWorkRows(db, {QStringLiteral("tblBillHead"), QStringLiteral("tblBillSub")}, [&] {
        const Money dollar = dollarRate > Money() ? dollarRate : Money();

        QVector<Row> heads;
        RecordSet rs = db.query(staysSql, stayParams);
        const RecordSet sums = db.query(sumsSql, sumsParams);
        // Every stay's head row has the same columns: the names are made
        // and the result's columns found once, not for each stay.
        QStringList headColumns = {QStringLiteral("RoomNo"),      QStringLiteral("Rcard"),
                                   QStringLiteral("gName"),       QStringLiteral("RoomRent"),
                                   QStringLiteral("ArrivalDate"), QStringLiteral("ArrivalTime"),
                                   QStringLiteral("DeptDate"),    QStringLiteral("DeptTime")};
        for (int n = 1; n <= kBillLines; ++n)
            headColumns << QStringLiteral("fldLine%1").arg(n);
        // The workstation's column too, so that setting it keeps the rows'
        // one column list (and the insert takes their values by place).
        headColumns << WorkTable::column();
        const QString workstation = db.workstation();
        const auto column = [&rs](const QString& name) { return columnOf(rs, name, "read"); };
        const int roomCol = column(QStringLiteral("roomno")), rcardCol = column(QStringLiteral("rcard")),
                  gname2Col = column(QStringLiteral("gname2")), fnameCol = column(QStringLiteral("fname")),
                  lnameCol = column(QStringLiteral("lname")), takaCol = column(QStringLiteral("taka")),
                  doarCol = column(QStringLiteral("doar")), toarCol = column(QStringLiteral("toar")),
                  dodCol = column(QStringLiteral("dod")), todCol = column(QStringLiteral("tod"));
        const auto sumColumn = [&sums](const QString& name) { return columnOf(sums, name, "sums"); };
        const int cardCol = sumColumn(QStringLiteral("rcard")), scodeCol = sumColumn(QStringLiteral("scode")),
                  adjustsCol = sumColumn(QStringLiteral("adjusts")), tipsCol = sumColumn(QStringLiteral("tips")),
                  amountCol = sumColumn(QStringLiteral("amount")), serviceCol = sumColumn(QStringLiteral("service")),
                  taxCol = sumColumn(QStringLiteral("tax")), creditCol = sumColumn(QStringLiteral("credit")),
                  balanceCol = sumColumn(QStringLiteral("balance"));
        // Each stay's code rows by its card (unique; a stay without a card
        // has no line).
        QHash<QString, QVector<int>> codesOf;
        for (int r = 0; r < sums.rowCount(); ++r)
            codesOf[variantText(sums.at(r, cardCol))].push_back(r);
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

            // The stay's rows, one per code, sorted into the charge lines and
            // the totals exactly: the sums are added as Money.
            std::vector<Money> charged(chargeLines().size());
            Money service, vat, gross, allowed, advance, refund, balance;
            const QVariant card = rs.value(rcardCol);
            for (int r : card.isNull() ? QVector<int>() : codesOf.value(variantText(card))) {
                const auto value = [&](int column) { return sums.at(r, column); };
                const QString code = foldedCode(value(scodeCol));
                const bool adjusts = variantNumber(value(adjustsCol)) == 1;
                const int tipsKind = int(variantNumber(value(tipsCol)));
                const Money amount = Money::fromSql(value(amountCol)), lineService = Money::fromSql(value(serviceCol)),
                            tax = Money::fromSql(value(taxCol)), credit = Money::fromSql(value(creditCol));
                for (size_t c = 0; c < chargeLines().size(); ++c) {
                    const Tips t = chargeLines()[c].tips;
                    if (lineCodes[c].contains(code) && (t == Tips::Any || (t == Tips::Only && tipsKind == 1)
                                                       || (t == Tips::Without && tipsKind == 0)))
                        charged[c] += amount;
                }
                if (adjusts) {
                    service -= lineService;
                    vat -= tax;
                    gross -= lineService + tax;
                    allowed += credit;
                } else {
                    service += lineService;
                    vat += tax;
                    gross += amount + lineService + tax;
                }
                // The one folio balance, summed by the lines' own rule.
                balance += Money::fromSql(value(balanceCol));
                if (advanceCodes.contains(code))
                    advance += credit;
                if (code == QLatin1String("sr003"))
                    refund += amount;
            }

            Money subTotal;
            for (const Money& m : charged) {
                const QString a = FormatMoney(m);
                const Money shown = Money::parse(a).value_or(Money());
                subTotal += shown;
                add(shown > Money() ? QVariant(a) : none);
            }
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
            add(workstation);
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
    // The columns the bill prints.
    r.selection = QStringLiteral("SELECT roomno, Rcard, gName, RoomRent, ArrivalDate, DeptDate, sName, Amount "
                                 "FROM vwRoomWiseGuestBill WHERE fldWorkstation = ? ORDER BY roomno, Rcard, Flug, fldOrder");
    r.params = {db.workstation()};
    return r;
}

}  // namespace hotel::reports
