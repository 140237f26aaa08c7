#include "frontcash.h"

#include "folio/foliobalance.h"

#include "core/helpers.h"
#include "core/rows.h"

namespace hotel::accounts {

const QStringList& shiftNames()
{
    static const QStringList s = {QStringLiteral("All"), QStringLiteral("Morning"), QStringLiteral("Evening"),
                                  QStringLiteral("Night")};
    return s;
}

bool isAdministrator(Database& db, const QString& userId)
{
    const QVariant s = db.scalar(QStringLiteral("SELECT status FROM tbluser WHERE user_id = ?"), {userId});
    // The status word is compared exactly, as it is stored.
    return variantText(s) == QLatin1String("Administrator");
}

namespace {

QString lastEleven(const QString& column)
{
    return QStringLiteral("CASE WHEN LENGTH(%1) > 11 THEN SUBSTR(%1, LENGTH(%1) - 10) ELSE %1 END").arg(column);
}

// Seconds since midnight of a time text written "h:mm:ss AM" (the last
// eleven characters of the column), so a window across noon compares as
// times of day, not as texts.
QString secondsOfDay(const QString& column)
{
    const QString t = QStringLiteral("TRIM(%1)").arg(lastEleven(column));
    const QString len = QStringLiteral("(CASE WHEN SUBSTR(%1, 2, 1) = ':' THEN 1 ELSE 2 END)").arg(t);
    return QStringLiteral("((CAST(SUBSTR(%1, 1, %2) AS INTEGER) % 12 + CASE WHEN UPPER(%1) LIKE '%PM' THEN 12 ELSE 0 "
                          "END) * 3600 + CAST(SUBSTR(%1, %2 + 2, 2) AS INTEGER) * 60 + CAST(SUBSTR(%1, %2 + 5, 2) AS "
                          "INTEGER))")
        .arg(t, len);
}

// The range's condition on a date column: a single day compared as equal, so
// the (date, code) index seeks each code of the day instead of scanning
// every line of it.
QString dayCondition(const QString& column, const QDate& from, const QDate& to, Params& params)
{
    params << from;
    if (from == to)
        return column + QStringLiteral(" = ?");
    params << to;
    return column + QStringLiteral(" BETWEEN ? AND ?");
}

const char* kColumns = "roomno, billno, Description, transiant, city_account, others, amount, agent, trbillno, gName, "
                       "FC, date, time, MBanking, fldWorkstation";

}  // namespace

FrontCashResult buildFrontCash(Database& db, const FrontCashFilter& f)
{
    FrontCashResult r;
    r.from = f.administrator ? f.from : f.businessDate;
    r.to = f.administrator ? f.to : f.businessDate;
    const int shift = shiftNames().indexOf(f.shift);  // 0: all shifts
    const bool oneUser = f.user != allUsers();
    const QString ws = db.workstation();

    // Folio lines: cheque and M-banking company-credit payments whatever the
    // shift, every other payment and every refund of the chosen shift. A
    // refund counts whatever its pay word.
    // The code column compares without case on both databases, so the
    // day's lines are found by the (date, scode) index.
    const QString code = QStringLiteral("scode");
    const QString cheque = QStringLiteral("(LOWER(COALESCE(payment, '')) = 'cheque' AND %1 = 'SP007')").arg(code);
    const QString mbank = QStringLiteral("(LOWER(COALESCE(payment, '')) = 'm-banking' AND %1 = 'SP007')").arg(code);
    Params folioParams{ws};
    const QString folioDays = dayCondition(QStringLiteral("date"), r.from, r.to, folioParams);
    QString folioWhere = QStringLiteral("roomno <> 2000 AND LOWER(COALESCE(Bfast, 'N')) <> 'y' AND %5 AND "
                                        "%1 IN ('SP004', 'SP006', 'SP007', 'SP008', 'SR003') AND "
                                        "(%2 OR %3 OR (LOWER(COALESCE(payment, '')) NOT IN ('cheque', 'm-banking') OR %1 = 'SR003')%4)")
                             .arg(code, cheque, mbank,
                                  shift > 0 ? QStringLiteral(" AND fldShiftId = %1").arg(shift) : QString(), folioDays);
    if (f.timeFrom && f.timeTo) {
        folioWhere += QStringLiteral(" AND (%1 OR %2 OR %3 BETWEEN ? AND ?)").arg(cheque, mbank, secondsOfDay(QStringLiteral("time")));
        folioParams << QTime(0, 0).secsTo(*f.timeFrom) << QTime(0, 0).secsTo(*f.timeTo);
    }
    if (oneUser) {
        folioWhere += QStringLiteral(" AND userid = ?");
        folioParams << f.user;
    }
    const QString folio = QStringLiteral(
        "INSERT INTO front_cash(%1) SELECT roomno, billno, Sname, "
        "CASE WHEN %2 = 'SP004' THEN credit ELSE 0 END, CASE WHEN %2 = 'SP006' THEN credit ELSE 0 END, "
        "CASE WHEN %2 = 'SP007' AND NOT %3 AND NOT %4 THEN credit ELSE 0 END, "
        "CASE WHEN %2 = 'SR003' THEN ammount ELSE 0 END, CASE WHEN %3 THEN credit ELSE 0 END, trbillno, name, "
        "CASE WHEN %2 = 'SP008' THEN credit ELSE 0 END, date, %5, CASE WHEN %4 THEN credit ELSE 0 END, ? "
        "FROM s1 WHERE %6 ORDER BY CASE WHEN %3 THEN 2 WHEN %4 THEN 3 ELSE 1 END, date, itemid")
                              .arg(QLatin1String(kColumns), code, cheque, mbank, lastEleven(QStringLiteral("time")),
                                   folioWhere);

    // Advances by kind (cash, M-banking, card, company, cheque), then the
    // refunded advances on their refund day, in one statement: the two sets
    // are put in that order before they are numbered (fldLine).
    const QString amountText = db.dialect().numberText(QStringLiteral("amount"));
    const QString userCond = oneUser ? QStringLiteral(" AND userid = ?") : QString();
    Params advParams{ws};
    const QString advanceDays = dayCondition(QStringLiteral("date"), r.from, r.to, advParams);
    if (oneUser)
        advParams << f.user;
    advParams << ws;
    const QString refundDays = dayCondition(QStringLiteral("refDate"), r.from, r.to, advParams);
    if (oneUser)
        advParams << f.user;
    const QString advances = QStringLiteral(
        "INSERT INTO front_cash(%1) SELECT %1 FROM ("
        "SELECT roomno, billno, remarks AS Description, "
        "CASE WHEN scode = 'CA001' THEN amount ELSE 0 END AS transiant, "
        "CASE WHEN scode = 'CC001' THEN amount ELSE 0 END AS city_account, "
        "CASE WHEN scode = 'CC002' THEN amount ELSE 0 END AS others, 0 AS amount, "
        "CASE WHEN scode = 'CC003' THEN amount ELSE 0 END AS agent, "
        "CASE WHEN scode = 'CC003' THEN '0' ELSE %2 END AS trbillno, gName, 0 AS FC, date, %3 AS time, "
        "CASE WHEN scode = 'CC004' THEN amount ELSE 0 END AS MBanking, ? AS fldWorkstation, "
        "CASE scode WHEN 'CA001' THEN 1 WHEN 'CC004' THEN 2 WHEN 'CC001' THEN 3 WHEN 'CC002' THEN 4 ELSE 5 END AS part, "
        "itemid FROM vwReseR1 WHERE scode IN ('CA001', 'CC004', 'CC001', 'CC002', 'CC003') AND %4%5 "
        "UNION ALL SELECT roomno, billno, paytype, 0, 0, 0, amount, 0, %2, gName, 0, refDate, %3, 0, ?, 6, itemid "
        "FROM vwReseR1 WHERE refund = 1 AND %6%5) a ORDER BY part, date, itemid")
                                 .arg(QLatin1String(kColumns), amountText, lastEleven(QStringLiteral("time")), advanceDays,
                                      userCond, refundDays);

    WorkTable cash(db, QStringLiteral("front_cash"));
    db.retrying([&] {
        Transaction t(db);
        cash.clear();
        db.exec(folio, folioParams);
        db.exec(advances, advParams);
        t.commit();
    });
    const RecordSet s = db.query(
        QStringLiteral("SELECT COUNT(*) AS lineCount, COALESCE(SUM(transiant + city_account + others + agent), 0) AS total, "
                       "COALESCE(SUM(amount), 0) AS refunds FROM front_cash WHERE fldWorkstation = ?"),
        {ws});
    r.rows = int(s.number("lineCount"));
    r.total = Money::fromSql(s.value("total"));
    r.refunds = Money::fromSql(s.value("refunds"));
    return r;
}

RecordSet frontCashRows(Database& db)
{
    return db.query(QStringLiteral("SELECT roomno, billno, Description, transiant, city_account, others, amount, agent, "
                                   "trbillno FROM front_cash WHERE fldWorkstation = ? ORDER BY fldLine"),
                    {db.workstation()});
}

report::ReportRequest frontCashReport(Database& db, const QDate& from, const QDate& to, bool withVoided)
{
    // Only the adjustments' codes and the paid-outs are read, through the
    // (date, code) index: the sums of the day's other lines are nothing, and
    // reading every line of the day was most of the print at a busy hotel.
    Params sp;
    const QString days = dayCondition(QStringLiteral("date"), from, to, sp);
    const RecordSet s = db.query(
        QStringLiteral("SELECT COALESCE(SUM(CASE WHEN %1 THEN COALESCE(credit, 0) + COALESCE(service, 0) "
                       "+ COALESCE(tax, 0) ELSE 0 END), 0) AS adjustment, "
                       "COALESCE(SUM(CASE WHEN scode = 'SP005' THEN COALESCE(ammount, 0) ELSE 0 END), 0) AS paidout "
                       "FROM s1 WHERE %2 AND ((scode >= 'D' AND scode < 'E') OR scode = 'SP005')")
                .arg(folio::adjustmentSql(), days)
            + (withVoided ? QString() : QStringLiteral(" AND LOWER(COALESCE(Bfast, 'N')) <> 'y'")),
        sp);
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptFrontOfficeCash.rpt");
    // The columns the report prints.
    static const Columns kPrinted(QStringLiteral("front_cash"),
                                  {"roomno", "billno", "gName", "Description", "transiant", "city_account", "others",
                                   "agent", "MBanking", "FC", "amount", "trbillno"});
    r.selection = kPrinted.select(QStringLiteral("FROM front_cash WHERE fldWorkstation = ? ORDER BY fldLine"));
    r.params = {db.workstation()};
    r.formula(QStringLiteral("forTitle"), QStringLiteral("From ") + LongDate(from) + QStringLiteral(" To ") + LongDate(to))
        .formula(QStringLiteral("forAdjustment"), FormatMoneyGrouped(s.money("adjustment")))
        .formula(QStringLiteral("forPaidOut"), FormatMoneyGrouped(s.money("paidout")));
    return r;
}

}  // namespace hotel::accounts
