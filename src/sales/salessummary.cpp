/*
 * Counts the sales work of each executive over a period with one SQL statement. summarySelection
 * builds the statement from the kSources table together with its parameters; salesSummary runs it
 * and turns the rows into lines, while salesSummaryReport puts the same pair into a print request.
 * Text and parameters must stay together, since the placeholders are bound by position.
 */
#include "salessummary.h"

#include "callreports.h"

namespace hotel::sales {

namespace {

// The counted kinds: the column of the summary and the rows it counts.
struct Source {
    // Serves both as the Kind label inside the union and as the name of the result column, so it
    // must be a plain SQL name.
    const char* column;
    const char* table;
    const char* dateColumn;
    const char* condition;  // beyond the period
};
// The two call kinds share tblMAct and are told apart by CName; calls of the kind Entertainment
// match neither condition and are not counted. A further source also needs a field in
// SalesSummaryLine and a line in salesSummary.
const Source kSources[] = {
    {"SalesCalls", "tblMAct", "Vdate", "CName = 'Sales Calls'"},
    {"TeleSalesCalls", "tblMAct", "Vdate", "CName = 'Tele-Sales Calls'"},
    {"BanquetLeads", "tblMActBanquetLeads", "EntryDate", nullptr},
    {"OfferLetters", "tblMActOfferLetters", "EntryDate", nullptr},
    {"GuestEntertainments", "tblMActGuestEntertainment", "EntryDate", nullptr},
    {"OtherActivities", "tblMActOtherActivities", "EntryDate", nullptr},
    {"Comments", "tblMActComments", "EntryDate", nullptr},
};

// Every executive once (the ids trimmed and upper-cased, as the executives
// list gives them) with the seven counts of the period; executives without a
// row count 0.
void summarySelection(Database& db, const QDate& from, const QDate& to, QString& sql, Params& params)
{
    const QStringList executives = salesExecutives(db);
    params.clear();
    // With no executives an IN list would be empty, which is not valid SQL; this condition selects
    // no user instead.
    QString ids = QStringLiteral("1 = 0");
    if (!executives.isEmpty()) {
        ids = QStringLiteral("UPPER(TRIM(user_id)) IN (%1)")
                  .arg(QStringList(executives.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        // The ids are bound first because their placeholders come first in the finished text.
        // Three executives and seven sources give 3 + 7 * 2 = 17 parameters.
        for (const QString& e : executives)
            params << e;
    }
    QStringList parts, sums, counts, total;
    for (const Source& s : kSources) {
        parts << QStringLiteral("SELECT UserId, '%1' AS Kind FROM %2 WHERE %3 >= ? AND %3 <= ?%4")
                     .arg(QLatin1String(s.column), QLatin1String(s.table), QLatin1String(s.dateColumn),
                          s.condition ? QStringLiteral(" AND ") + QLatin1String(s.condition) : QString());
        params << from << to;
        sums << QStringLiteral("SUM(CASE WHEN Kind = '%1' THEN 1 ELSE 0 END) AS %1").arg(QLatin1String(s.column));
        counts << QStringLiteral("COALESCE(c.%1, 0) AS %1").arg(QLatin1String(s.column));
        total << QStringLiteral("COALESCE(c.%1, 0)").arg(QLatin1String(s.column));
    }
    // UNION ALL is needed, as a plain UNION would merge a user's equal rows of one kind into a
    // single count. The left join keeps executives without rows, and COALESCE turns their missing
    // counts into 0. Grouping by the trimmed, upper-cased id joins spellings that differ in case
    // or outer blanks.
    sql = QStringLiteral("SELECT e.UserId, e.UserName, %1, %2 AS Total FROM "
                         "(SELECT UPPER(TRIM(user_id)) AS UserId, MAX(user_name) AS UserName FROM tblUser WHERE %3 "
                         "GROUP BY UPPER(TRIM(user_id))) e "
                         "LEFT JOIN (SELECT UPPER(TRIM(UserId)) AS UserId, %4 FROM (%5) s "
                         "GROUP BY UPPER(TRIM(UserId))) c ON c.UserId = e.UserId ORDER BY e.UserId")
              .arg(counts.join(QStringLiteral(", ")), total.join(QStringLiteral(" + ")), ids,
                   sums.join(QStringLiteral(", ")), parts.join(QStringLiteral(" UNION ALL ")));
}

}  // namespace

QVector<SalesSummaryLine> salesSummary(Database& db, const QDate& from, const QDate& to)
{
    QString sql;
    Params params;
    summarySelection(db, from, to, sql, params);
    QVector<SalesSummaryLine> lines;
    RecordSet rs = db.query(sql, params);
    // Holds the record set by reference, so each call reads the row the loop stands on.
    auto count = [&](const char* column) { return int(variantNumber(rs.value(QString::fromLatin1(column)))); };
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        SalesSummaryLine l;
        l.userId = rs.text(QStringLiteral("UserId"));
        l.userName = rs.text(QStringLiteral("UserName"));
        l.salesCalls = count("SalesCalls");
        l.teleSalesCalls = count("TeleSalesCalls");
        l.banquetLeads = count("BanquetLeads");
        l.offerLetters = count("OfferLetters");
        l.guestEntertainments = count("GuestEntertainments");
        l.otherActivities = count("OtherActivities");
        l.comments = count("Comments");
        lines.push_back(l);
    }
    return lines;
}

report::ReportRequest salesSummaryReport(Database& db, const QDate& from, const QDate& to)
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptSalesSummary.rpt");
    // Fills the selection and its parameters in one step; the executives are read now, the counts
    // when the report runs its selection.
    summarySelection(db, from, to, r.selection, r.params);
    r.formula(QStringLiteral("forTitle"), periodText(from, to));
    r.windowTitle = QStringLiteral("Sales Report");
    return r;
}

}  // namespace hotel::sales
