/*
 * Turns dates, an account name or a ledger kind into report requests, each naming a template and
 * carrying formula texts and, in most cases, a SELECT with its parameters. The SELECT is only
 * stored in the request, but several builders query totals at once for the formulas. Some reports
 * also need data prepared first: the current and date-wise ledgers call setParaDate, and the
 * statement fills cityDemo for this workstation. For a workbook, exportWorkbook picks the builder,
 * works out the path and hands both to exportReport.
 */
#include "cityreports.h"

#include "accountsettings.h"
#include "core/helpers.h"
#include "reportengine/reportschema.h"
#include "core/sitesettings.h"

#include <QDir>

namespace hotel::accounts {

namespace {

// The condition holds one placeholder for the set name, so a query using it must bind that name at
// the position where the condition is inserted.
QString excludedCondition() { return QStringLiteral("AC_NO NOT IN (SELECT AccountNo FROM CityAccountSettings WHERE SetName = ?)"); }

// A NULL result is turned into zero, so callers can format the amount without a check.
Money sumOf(Database& db, const QString& sql, const Params& p)
{
    const QVariant v = db.scalar(sql, p);
    return v.isNull() ? Money() : Money::fromSql(v);
}

// Both end dates count, as BETWEEN includes them.
Money creditsOfType(Database& db, const QString& crType, const QDate& from, const QDate& to)
{
    // CR_Type is compared without regard to case: "CASH" finds "Cash".
    return sumOf(db,
                 QStringLiteral("SELECT COALESCE(SUM(CR), 0) FROM city WHERE DATE BETWEEN ? AND ? AND CR_Type = ?"),
                 {from, to, crType});
}

report::ReportRequest request(const QString& templateName, const QString& selection, const Params& params)
{
    report::ReportRequest r;
    r.templateName = templateName;
    r.selection = selection;
    r.params = params;
    return r;
}

// Hides accounts that are as good as settled: a Total of 0.50 or -0.50 is left out, while 0.51 and
// -0.51 are listed.
const char* kBalanceFilter = "(Total > 0.5 OR Total < -0.5)";

struct Account {
    QString no, address;
};

// Several accounts can share a name, so the order by CA_NO makes the choice repeatable. An unknown
// name gives an empty number and address, not an error.
Account accountOf(Database& db, const QString& name)
{
    const RecordSet rs = db.query(
        QStringLiteral("SELECT CA_NO, CA_ADDRESS FROM ca_list WHERE CA_NAME = ? ORDER BY CA_NO"), {name.trimmed()});
    if (rs.isEmpty())
        return {};
    return {rs.text("CA_NO"), rs.text("CA_ADDRESS")};
}

// Reads back what buildStatement wrote, bound as workstation, then account number. The order must
// stay the same as in the running balance there, or the BL column would not add up from line to
// line.
QString statementSelection() { return QStringLiteral("SELECT * FROM cityDemo WHERE fldWorkstation = ? AND AC_NO = ? ORDER BY DATE, ItemId"); }

}  // namespace

QString rangeTitle(const QDate& from, const QDate& to)
{
    return QStringLiteral("Date from ") + LongDate(from) + QStringLiteral(" To ") + LongDate(to);
}

// The words are compared with LedgerType in cityTransactionReport, so they must match what the
// rows store. All gives an empty text, which that method takes as no filter.
QString ledgerWord(LedgerKind k)
{
    switch (k) {
    case LedgerKind::All: return QString();
    case LedgerKind::CreditCard: return QStringLiteral("Credit Card");
    case LedgerKind::CompanyCredit: return QStringLiteral("Company Credit");
    case LedgerKind::Complimentary: return QStringLiteral("Complimentary");
    case LedgerKind::HouseUse: return QStringLiteral("House Use");
    case LedgerKind::Entertainment: return QStringLiteral("Entertainment");
    case LedgerKind::BankCheque: return QStringLiteral("Bank Cheque");
    }
    // Reached only by a value outside the cases above. With no default case, a compiler that
    // checks switches can point out a new kind that has no word here.
    return QString();
}

report::ReportRequest cityTransactionReport(LedgerKind kind, const QDate& from, const QDate& to)
{
    const QString word = ledgerWord(kind);
    Params p;
    QString where = QStringLiteral("DATE BETWEEN ? AND ? AND ") + excludedCondition();
    p << from << to << settingSets::cityTransactionExcluded();
    // The extra condition goes in front of the text, so its value must go in front of the
    // parameters too. For CreditCard they become "Credit Card", from, to, set name; for All the
    // list starts with from.
    if (!word.isEmpty()) {
        where = QStringLiteral("LedgerType = ? AND ") + where;
        p.prepend(word);
    }
    report::ReportRequest r = request(QStringLiteral("rptCityLedger.rpt"),
                                      QStringLiteral("SELECT * FROM city WHERE %1 ORDER BY DATE, ItemId").arg(where), p);
    r.formula(QStringLiteral("forDate"), rangeTitle(from, to));
    r.windowTitle = QStringLiteral("Accounts Report");
    return r;
}

report::ReportRequest dailyTransactionReport(Database& db, const QDate& from, const QDate& to)
{
    // COALESCE is needed because comparing NULL with <> gives unknown, and WHERE would then drop
    // the row. LOWER on both sides makes the test ignore case. The set name is bound last, since
    // excludedCondition is inserted after the dates.
    report::ReportRequest r = request(
        QStringLiteral("rptDailyTransection.rpt"),
        // A row that names no ledger type (a desk's company row) is no
        // complimentary row: it stays in.
        QStringLiteral("SELECT * FROM city WHERE LOWER(COALESCE(LedgerType, '')) <> LOWER(?) AND DATE BETWEEN ? AND ? AND %1 "
                       "ORDER BY ItemId")
            .arg(excludedCondition()),
        {QStringLiteral("Complimentary"), from, to, settingSets::transactionReportExcluded()});
    // The cash and cheque totals are queried straight away and cover all accounts, including those
    // the list above leaves out.
    r.formula(QStringLiteral("forDate"), rangeTitle(from, to))
        .formula(QStringLiteral("forCash"), FormatMoneyGrouped(creditsOfType(db, QStringLiteral("CASH"), from, to)))
        .formula(QStringLiteral("forCheque"),
                 FormatMoneyGrouped(creditsOfType(db, QStringLiteral("BANK CHEQUE"), from, to)));
    return r;
}

report::ReportRequest currentLedgerReport(Database& db, const QString& ledgerType, bool complimentary,
                                          const QDate& from, const QDate& to, const QDate& businessDate)
{
    // The selects below carry no dates of their own; the range is handed over only through this
    // call. businessDate appears in the title and does not limit the rows.
    report::setParaDate(db, from, to);
    report::ReportRequest r;
    // Complimentary takes precedence: ledgerType is not looked at in this case.
    if (complimentary) {
        r = request(QStringLiteral("rptCompamyLedgerCompl.rpt"),
                    QStringLiteral("SELECT * FROM vwCityLedgerCompl WHERE %1 ORDER BY Total DESC").arg(QLatin1String(kBalanceFilter)),
                    {});
        r.formula(QStringLiteral("forDate"), QStringLiteral("Complimentary Ledger As On ") + LongDate(businessDate));
        return r;
    }
    // The comparison is case-sensitive. Any other text, "All" included, is bound as a CA_LEDGER
    // value to look for.
    if (ledgerType == QLatin1String("ALL"))
        r = request(QStringLiteral("rptCompamyLedger.rpt"),
                    QStringLiteral("SELECT * FROM vwCityLedger WHERE %1 ORDER BY Total DESC").arg(QLatin1String(kBalanceFilter)),
                    {});
    else
        r = request(QStringLiteral("rptCompamyLedger.rpt"),
                    QStringLiteral("SELECT * FROM vwCityLedger WHERE CA_LEDGER = ? AND %1 ORDER BY Total DESC")
                        .arg(QLatin1String(kBalanceFilter)),
                    {ledgerType});
    r.formula(QStringLiteral("forDate"), QStringLiteral("Company Ledger As On ") + LongDate(businessDate));
    return r;
}

// Reads the rows tblCityLedger holds for exactly this sDate, so it needs no setParaDate call. A
// day without rows gives an empty list under the same title.
report::ReportRequest previousLedgerReport(const QDate& day)
{
    report::ReportRequest r = request(
        QStringLiteral("rptCompamyLedgerPRV.rpt"),
        QStringLiteral("SELECT * FROM tblCityLedger WHERE sDate = ? AND %1 ORDER BY Total DESC").arg(QLatin1String(kBalanceFilter)),
        {day});
    r.formula(QStringLiteral("forDate"), QStringLiteral("Company Ledger As On ") + LongDate(day));
    return r;
}

// Works in two steps: copy the account's rows for the period into cityDemo with a running balance,
// then read the totals. Entries of DR 500, CR 200 and DR 50 get running balances of 500, 300 and
// 350, so the period closes at 350.
Statement buildStatement(Database& db, const QString& accountName, const QDate& from, const QDate& to,
                         const QDate& businessDate)
{
    const Account a = accountOf(db, accountName);
    Statement s;
    s.accountNo = a.no;
    s.address = a.address;
    WorkTable demo(db, QStringLiteral("cityDemo"));
    // Clearing and filling belong together in one transaction. If the block is run again, it
    // clears first, so no row is entered twice.
    db.retrying([&] {
        Transaction t(db);
        demo.clear();
        // The running balance starts from 0 at the range's first row.
        db.exec(QStringLiteral(
                    "INSERT INTO cityDemo(AC_NO, AC_NAME, PERTICULAR, REF, BILL_NO, BY, DR, CR, BL, CR_TYPE, DATE, "
                    "ItemId, fldWorkstation) "
                    "SELECT AC_NO, AC_NAME, PERTICULAR, REF, BILL_NO, BY, COALESCE(DR, 0), COALESCE(CR, 0), "
                    "SUM(COALESCE(DR, 0) - COALESCE(CR, 0)) OVER (ORDER BY DATE, ItemId ROWS UNBOUNDED PRECEDING), "
                    "CR_Type, DATE, ItemId, ? FROM city WHERE AC_NO = ? AND DATE BETWEEN ? AND ?"),
                {db.workstation(), a.no, from, to});
        t.commit();
    });
    // The period's count and closing balance (the last running balance is
    // the sum of the rows just written) and the balance to date in one
    // statement, the latter from the account's ledger rows through their
    // (AC_NO, DATE) index.
    const RecordSet b = db.query(
        QStringLiteral("SELECT COUNT(*) AS periodRows, SUM(DR - CR) AS period, "
                       "(SELECT COALESCE(SUM(DR), 0) - COALESCE(SUM(CR), 0) FROM city WHERE AC_NO = ? "
                       "AND DATE BETWEEN ? AND ?) AS toDate FROM cityDemo WHERE fldWorkstation = ? AND AC_NO = ?"),
        {a.no, QDate(2000, 1, 1), businessDate, db.workstation(), a.no});
    s.rows = int(b.number("periodRows"));
    // SUM over no rows is NULL, so a period without rows keeps periodBalance as an empty text
    // instead of showing a zero.
    if (s.rows > 0)
        s.periodBalance = FormatMoneyGrouped(Money::fromSql(b.value("period")).roundToPoisa());
    // This balance runs from 1 January 2000 to businessDate and ignores from and to, so it can
    // differ from the period's closing balance.
    const QVariant toDate = b.value("toDate");
    s.balanceToDate = FormatMoneyGrouped(toDate.isNull() ? Money() : Money::fromSql(toDate));
    return s;
}

report::ReportRequest statementReport(Database& db, const QString& accountName, const QDate& from, const QDate& to,
                                      const QDate& businessDate)
{
    // Must come before the request is used, because the request's SELECT reads the cityDemo rows
    // written here. Building another statement on this workstation in between can change what the
    // report finds.
    const Statement s = buildStatement(db, accountName, from, to, businessDate);
    report::ReportRequest r = request(QStringLiteral("repcityLedgerBalance.rpt"), statementSelection(),
                                      {db.workstation(), s.accountNo});
    r.formula(QStringLiteral("forDate"), rangeTitle(from, to))
        .formula(QStringLiteral("forBalance"), s.periodBalance)
        .formula(QStringLiteral("forACName"), s.accountNo + QStringLiteral(" (") + accountName + QLatin1Char(')'))
        .formula(QStringLiteral("forAddress"), s.address.trimmed())
        .formula(QStringLiteral("forTotBalance"), s.balanceToDate.trimmed());
    return r;
}

// The commission rows made by cardSettlementRows carry this CR_Type, so they are listed here along
// with any other adjustments.
report::ReportRequest adjustmentReport(const QDate& from, const QDate& to)
{
    report::ReportRequest r = request(
        QStringLiteral("rptCityAdjustment.rpt"),
        QStringLiteral("SELECT * FROM city WHERE CR_Type = ? AND DATE BETWEEN ? AND ? ORDER BY ItemId"),
        {QStringLiteral("ADJUSTMENT"), from, to});
    r.formula(QStringLiteral("forDate"), rangeTitle(from, to));
    return r;
}

report::ReportRequest dateWiseLedgerReport(Database& db, const QDate& day)
{
    // Adds up the credits of a single day and one CR_Type over all accounts, formatted without the
    // digit grouping that dailyTransactionReport uses.
    auto dayCredits = [&](const char* type) {
        return FormatMoney(sumOf(db, QStringLiteral("SELECT COALESCE(SUM(CR), 0) FROM city WHERE DATE = ? AND CR_Type = ?"),
                                 {day, QString::fromLatin1(type)}));
    };
    const QString cash = dayCredits("Cash"), card = dayCredits("Credit Card"), cheque = dayCredits("Bank Check");
    // The ledger range opens at 1 January 2000 so that it builds up to the given day, while the
    // three credit totals above cover that day alone. The SELECT below filters by workstation
    // only, so the dates have to be set here.
    report::setParaDate(db, QDate(2000, 1, 1), day);
    report::ReportRequest r = request(QStringLiteral("rptCityLedgerDateWise.rpt"),
                                      QStringLiteral("SELECT * FROM vwCityOpen2 WHERE fldWorkstation = ? ORDER BY SL, AC_NAME"),
                                      {db.workstation()});
    r.formula(QStringLiteral("forDate"), QStringLiteral("Ledger Report As On ") + LongDate(day))
        .formula(QStringLiteral("forCash"), cash)
        .formula(QStringLiteral("forCard"), card)
        .formula(QStringLiteral("forCheque"), cheque);
    return r;
}

// One pass over the collection view gives three sums, each taking only its own column from rows of
// its own payment kind. A row paid by 'CARD' with Card 700 and cash 300 adds 700 to card and
// nothing to cash. COALESCE turns an empty range into zeros.
CashSummary cashSummary(Database& db, const QDate& from, const QDate& to)
{
    const RecordSet c = db.query(
        QStringLiteral("SELECT COALESCE(SUM(CASE WHEN payment = 'cash' THEN cash ELSE 0 END), 0) AS cash, "
                       "COALESCE(SUM(CASE WHEN payment IN ('CREDIT CARD', 'CARD') THEN Card ELSE 0 END), 0) AS card, "
                       "COALESCE(SUM(CASE WHEN payment IN ('BANK CHECK', 'BANK CHEQUE') THEN cheque ELSE 0 END), 0) "
                       "AS cheque "
                       "FROM vwDailyCollection WHERE date >= ? AND date <= ?"),
        {from, to});
    // Refunds and paid-outs come from s1, told apart by scode. The IN list only narrows the rows
    // read, so a further code needs both a CASE and an entry there.
    const RecordSet s = db.query(
        QStringLiteral("SELECT COALESCE(SUM(CASE WHEN scode = 'SR003' THEN ammount ELSE 0 END), 0) AS refunds, "
                       "COALESCE(SUM(CASE WHEN scode = 'SP005' THEN ammount ELSE 0 END), 0) AS paidOut "
                       "FROM s1 WHERE date >= ? AND date <= ? AND scode IN ('SR003', 'SP005')"),
        {from, to});
    // The values fill CashSummary by position and are all Money, so a swapped pair would still
    // compile and print under the wrong heading.
    return {Money::fromSql(c.value("cash")), Money::fromSql(c.value("card")), Money::fromSql(c.value("cheque")),
            Money::fromSql(s.value("refunds")), Money::fromSql(s.value("paidOut"))};
}

report::ReportRequest cashSummaryReport(Database& db, const QDate& from, const QDate& to)
{
    const CashSummary c = cashSummary(db, from, to);
    // Each figure in whole Taka followed by ".00": 123456.40 prints as
    // 1,23,456.00.
    const auto whole = [](Money m) { return FormatWholeGrouped(m) + QStringLiteral(".00"); };
    // Built by hand because there is no SELECT: the figures reach the template through the
    // formulas alone.
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptCashSummary.rpt");
    r.formula(QStringLiteral("forDate"), rangeTitle(from, to))
        .formula(QStringLiteral("forCash"), whole(c.cash))
        .formula(QStringLiteral("forCheque"), whole(c.cheque))
        .formula(QStringLiteral("forRefund"), whole(c.refunds))
        .formula(QStringLiteral("forPaidOut"), whole(c.paidOuts))
        .formula(QStringLiteral("forBalanceCash"), QStringLiteral("0.00"))
        .formula(QStringLiteral("forCreditCard"), whole(c.card));
    return r;
}

// Sorting by Ca_No first keeps the rows of one account together, with fldId settling the order
// inside it.
report::ReportRequest groupWiseReport(const QDate& from, const QDate& to)
{
    report::ReportRequest r = request(QStringLiteral("rptCityLedgerNew.rpt"),
                                      QStringLiteral("SELECT * FROM CityCollection WHERE date BETWEEN ? AND ? ORDER BY Ca_No, fldId"),
                                      {from, to});
    r.formula(QStringLiteral("forDate"), rangeTitle(from, to));
    return r;
}

// The names are fixed and hold no date or account, so a second export of the same kind to the same
// folder gets the same path.
QString workbookFileName(WorkbookKind k)
{
    switch (k) {
    case WorkbookKind::Transaction: return QStringLiteral("Transaction.xls");
    case WorkbookKind::CurrentBalance: return QStringLiteral("rptCompamyLedger.xls");
    case WorkbookKind::Statement: return QStringLiteral("repcityLedgerBalance.xls");
    }
    return QString();
}

QString exportFolder(Database& db)
{
    // Trimming makes a setting of only spaces count as unset, and the user's home folder is then
    // used.
    const QString f = siteSetting(db, QString::fromLatin1(kExportFolderKey)).trimmed();
    return f.isEmpty() ? QDir::homePath() : f;
}

report::ReportRequest workbookRequest(Database& db, WorkbookKind kind, const QString& accountName, const QDate& from,
                                      const QDate& to, const QDate& businessDate)
{
    switch (kind) {
    case WorkbookKind::Transaction: return dailyTransactionReport(db, from, to);
    case WorkbookKind::CurrentBalance: {
        report::ReportRequest r = request(
            QStringLiteral("rptCompamyLedger.rpt"),
            QStringLiteral("SELECT * FROM vwCityLedger WHERE %1 ORDER BY Total DESC").arg(QLatin1String(kBalanceFilter)), {});
        r.formula(QStringLiteral("forDate"), QStringLiteral("Company Ledger As On ") + LongDate(businessDate));
        return r;
    }
    // The only kind that reads accountName, and the only one that refills cityDemo as a side
    // effect.
    case WorkbookKind::Statement: {
        report::ReportRequest r = statementReport(db, accountName, from, to, businessDate);
        // The workbook carries the address as stored; the printed statement trims it.
        r.formula(QStringLiteral("forAddress"), accountOf(db, accountName).address);
        return r;
    }
    }
    return {};
}

QString exportWorkbook(Database& db, WorkbookKind kind, const QString& accountName, const QDate& from, const QDate& to,
                       const QDate& businessDate)
{
    // Building the request comes first, since for a statement this also writes the rows that the
    // export will read.
    const report::ReportRequest r = workbookRequest(db, kind, accountName, from, to, businessDate);
    // A folder of /home/desk and the Transaction kind give /home/desk/Transaction.xls, which is
    // also what the caller gets back.
    const QString path = QDir(exportFolder(db)).filePath(workbookFileName(kind));
    report::exportReport(r, report::Destination::Workbook97, path);
    return path;
}

}  // namespace hotel::accounts
