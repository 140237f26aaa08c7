#include "accountsschema.h"

#include "accountsettings.h"
#include "cityposting.h"
#include "core/moneysql.h"
#include "core/schema.h"
#include "cityreports.h"

namespace hotel::accounts {

using namespace schema;

namespace {

Column t(const char* n, int len = 0) { return text(QString::fromLatin1(n), len); }
Column i(const char* n) { return integer(QString::fromLatin1(n)); }
Column r(const char* n) { return real(QString::fromLatin1(n)); }
Column m(const char* n) { return money(QString::fromLatin1(n)); }
Column d(const char* n) { return schema::date(QString::fromLatin1(n)); }
Column b(const char* n) { return bigint(QString::fromLatin1(n)); }

QString ha(int n) { return QStringLiteral("HA%1").arg(n, 4, 10, QLatin1Char('0')); }

// Where a desk books card rows unlike the installation's mapping: the
// reservation advances send two MASTER/VISA types to another bank, the split
// folio books some card types on the card account alone, and the split and
// the front-office rebill charge NEXUS cards a fixed rate.
std::vector<Params> overrideRows()
{
    const QVariant none;
    std::vector<Params> rows;
    for (int type : {129, 130})
        rows.push_back({caller::reservationAdvance(), ha(type), none, ha(140), none, none, 0});
    for (int type : {114, 115, 118, 119, 120, 121})
        rows.push_back({caller::split(), ha(type), none, none, none, none, 1});
    for (const QString& c : {caller::split(), caller::rebill()})
        rows.push_back({c, ha(124), none, none, none, 3.5, 0});
    return rows;
}

// The account lists of the cashier's desks.
std::vector<Params> listRows()
{
    std::vector<Params> rows;
    auto add = [&rows](int no, const QString& set) { rows.push_back({ha(no), QVariant(), set}); };
    for (int n = 1; n <= 5; ++n)
        add(n, settingSets::cashierLedgerExcluded());
    for (int n = 11; n <= 20; ++n)
        add(n, settingSets::cashierLedgerExcluded());
    for (int n = 129; n <= 137; ++n)
        add(n, settingSets::cashierLedgerExcluded());
    for (int n : {23, 24, 25, 138, 139, 140})
        add(n, settingSets::cashierCardBanks());
    for (int n : {19, 114, 115})
        add(n, settingSets::generalCardTypes());
    for (int n = 118; n <= 137; ++n)
        add(n, settingSets::generalCardTypes());
    add(19, settingSets::cardCollectionTypes());
    for (int n = 122; n <= 137; ++n)
        add(n, settingSets::cardCollectionTypes());
    add(19, settingSets::advanceCardTypes());
    for (int n = 118; n <= 137; ++n)
        add(n, settingSets::advanceCardTypes());
    return rows;
}

// The older back-date rebill: its card accounts and the accounts it withholds
// from company credit, and its card routing, the shared mapping at fixed
// rates (the single-bank schemes 3.50, the master and visa cards 1.70); the
// card types it never offers are unrouted.
std::vector<Params> rebillBackListRows()
{
    std::vector<Params> rows;
    auto add = [&rows](int no, const QString& set) { rows.push_back({ha(no), QVariant(), set}); };
    for (int n : {131, 132, 133, 134, 135, 136, 137, 5})
        add(n, settingSets::rebillBackCards());
    for (int n = 1; n <= 5; ++n)
        add(n, settingSets::rebillBackWithheld());
    for (int n = 11; n <= 20; ++n)
        add(n, settingSets::rebillBackWithheld());
    add(117, settingSets::rebillBackWithheld());
    for (int n = 129; n <= 140; ++n)
        add(n, settingSets::rebillBackWithheld());
    return rows;
}

std::vector<Params> rebillBackRouteRows()
{
    const QVariant none;
    std::vector<Params> rows;
    for (int type : {131, 19, 122, 123, 124})
        rows.push_back({caller::rebillBack(), ha(type), none, none, none, 3.5, 0});
    for (int type : {132, 133, 134, 125, 127, 129, 135, 136, 137, 126, 128, 130})
        rows.push_back({caller::rebillBack(), ha(type), none, none, none, 1.7, 0});
    for (int type : {114, 115, 118, 119, 120, 121})
        rows.push_back({caller::rebillBack(), ha(type), none, none, none, none, 1});
    return rows;
}

// The accounts the two transaction reports leave out: the city transaction
// report the card schemes and the three banks' card accounts, the ledger's
// transaction report the card schemes and card types.
std::vector<Params> excludedRows()
{
    std::vector<Params> rows;
    auto add = [&rows](int no, const QString& set) { rows.push_back({ha(no), QVariant(), set}); };
    for (int n : {1, 2, 3, 4, 138, 139, 140})
        add(n, settingSets::cityTransactionExcluded());
    for (int n : {1, 2, 3, 4, 6, 7, 8, 19, 114, 115})
        add(n, settingSets::transactionReportExcluded());
    for (int n = 118; n <= 137; ++n)
        add(n, settingSets::transactionReportExcluded());
    return rows;
}

// The held bills' receipt: its own card-account table routes the two
// PREMIER BANK MASTER/VISA types to that bank, and the card types outside
// it (the general cards of the other banks) are booked on their own
// account alone.
std::vector<Params> holdSettlementRouteRows()
{
    const QVariant none;
    std::vector<Params> rows;
    for (int type : {129, 130})
        rows.push_back({caller::holdSettlement(), ha(type), none, ha(140), none, none, 0});
    for (int type : {114, 115, 118, 119, 120, 121})
        rows.push_back({caller::holdSettlement(), ha(type), none, none, none, none, 1});
    return rows;
}

// Each reservation advance with its booking's guest and room.
const char* kReseR1View =
    "CREATE VIEW vwReseR1 AS "
    "SELECT r.itemid, r.date, r.billno, r.amount, r.paytype, r.userid, r.time, r.close, r.transfer, r.scode, "
    "r.remarks, r.refund, r.fldShiftId, r.RegProof, r.refDate, r.refUserId, "
    "TRIM(COALESCE(s.GuestTitle, '') || ' ' || COALESCE(s.First_name, '') || ' ' || COALESCE(s.Last_name, '')) "
    "AS gName, s.roomno "
    "FROM r1 r LEFT JOIN reseSub s ON s.RegProof = r.RegProof";

// The balances of what each account took on complimentary settlements.
const char* kCityLedgerComplView =
    "CREATE VIEW vwCityLedgerCompl AS "
    "SELECT a.CA_NO, a.CA_NAME, a.CA_LEDGER, COALESCE(SUM(c.DR), 0) AS DR, COALESCE(SUM(c.CR), 0) AS CR, "
    "COALESCE(SUM(c.DR), 0) - COALESCE(SUM(c.CR), 0) AS Total "
    "FROM ca_list a JOIN city c ON c.AC_NO = a.CA_NO WHERE c.LedgerType = 'Complimentary' "
    "GROUP BY a.CA_NO, a.CA_NAME, a.CA_LEDGER";

// The date-wise ledger of each workstation's ParaDate range: per account
// with rows in it, what it owed before the last day, that day's debits and
// credits and what it owes after; SL orders the accounts by ledger type.
const char* kCityOpenView =
    "CREATE VIEW vwCityOpen2 AS "
    "SELECT COALESCE(a.CA_LEDGER, '') AS SL, c.AC_NO, a.CA_NAME AS AC_NAME, "
    "SUM(CASE WHEN c.DATE < p.Ldate THEN COALESCE(c.DR, 0) - COALESCE(c.CR, 0) ELSE 0 END) AS Opening, "
    "SUM(CASE WHEN c.DATE = p.Ldate THEN COALESCE(c.DR, 0) ELSE 0 END) AS DR, "
    "SUM(CASE WHEN c.DATE = p.Ldate THEN COALESCE(c.CR, 0) ELSE 0 END) AS CR, "
    "SUM(COALESCE(c.DR, 0) - COALESCE(c.CR, 0)) AS Closing, p.fldWorkstation "
    "FROM city c JOIN ParaDate p ON c.DATE BETWEEN p.Fdate AND p.Ldate "
    "LEFT JOIN ca_list a ON a.CA_NO = c.AC_NO "
    "GROUP BY COALESCE(a.CA_LEDGER, ''), c.AC_NO, a.CA_NAME, p.fldWorkstation";

// From the sixth version the two ledgers' sums and balances are worked in
// whole millionths: on SQLite the difference of REALs lost the poisa of
// large amounts, where PostgreSQL's NUMERIC is exact.
QString exactCityLedgerComplSelect(const Dialect& d)
{
    const QString dr = d.millionthsSql(QStringLiteral("c.DR"));
    const QString cr = d.millionthsSql(QStringLiteral("c.CR"));
    return QStringLiteral("SELECT a.CA_NO, a.CA_NAME, a.CA_LEDGER, COALESCE(%1, 0) AS DR, COALESCE(%2, 0) AS CR, "
                          "COALESCE(%3, 0) AS Total "
                          "FROM ca_list a JOIN city c ON c.AC_NO = a.CA_NO WHERE c.LedgerType = 'Complimentary' "
                          "GROUP BY a.CA_NO, a.CA_NAME, a.CA_LEDGER")
        .arg(moneysql::amountSql(QStringLiteral("SUM(%1)").arg(dr)), moneysql::amountSql(QStringLiteral("SUM(%1)").arg(cr)),
             moneysql::amountSql(QStringLiteral("SUM(%1 - %2)").arg(dr, cr)));
}
QString exactCityOpenSelect(const Dialect& d)
{
    const QString dr = d.millionthsSql(QStringLiteral("c.DR"));
    const QString cr = d.millionthsSql(QStringLiteral("c.CR"));
    return QStringLiteral("SELECT COALESCE(a.CA_LEDGER, '') AS SL, c.AC_NO, a.CA_NAME AS AC_NAME, "
                          "%1 AS Opening, %2 AS DR, %3 AS CR, %4 AS Closing, p.fldWorkstation "
                          "FROM city c JOIN ParaDate p ON c.DATE BETWEEN p.Fdate AND p.Ldate "
                          "LEFT JOIN ca_list a ON a.CA_NO = c.AC_NO "
                          "GROUP BY COALESCE(a.CA_LEDGER, ''), c.AC_NO, a.CA_NAME, p.fldWorkstation")
        .arg(moneysql::amountSql(QStringLiteral("SUM(CASE WHEN c.DATE < p.Ldate THEN %1 - %2 ELSE 0 END)").arg(dr, cr)),
             moneysql::amountSql(QStringLiteral("SUM(CASE WHEN c.DATE = p.Ldate THEN %1 ELSE 0 END)").arg(dr)),
             moneysql::amountSql(QStringLiteral("SUM(CASE WHEN c.DATE = p.Ldate THEN %1 ELSE 0 END)").arg(cr)),
             moneysql::amountSql(QStringLiteral("SUM(%1 - %2)").arg(dr, cr)));
}

// The folio's payments by kind, one row per payment line not voided.
const char* kDailyCollectionView =
    "CREATE VIEW vwDailyCollection AS "
    "SELECT date, payment, "
    "CASE WHEN payment = 'Cash' THEN COALESCE(credit, 0) ELSE 0 END AS cash, "
    "CASE WHEN payment IN ('Credit Card', 'Card') THEN COALESCE(credit, 0) ELSE 0 END AS Card, "
    "CASE WHEN payment IN ('Bank Check', 'Bank Cheque', 'Cheque') THEN COALESCE(credit, 0) ELSE 0 END AS cheque "
    "FROM s1 WHERE scode IN ('SP004', 'SP006', 'SP007') AND LOWER(COALESCE(Bfast, 'N')) <> 'y'";

// The same lines with what the launcher's daily collection and the guest
// ledger control sheet read besides: the room (it tells the house account
// apart), the line itself, the company column (the company-credit lines that
// are no cheque: company credit and M-banking, so company and cheque together
// are every SP007 line) and the report section (1 cash, 2 card, 3 cheque and
// mobile banking, 19 credit to a company account, which takes no money and
// so shows only in the full report).
// From the seventh version a line voided in small letters ("y") is left
// out on SQLite too, as PostgreSQL's column already compared it.
const char* kDailyCollectionSelect =
    "SELECT date, roomno, payment, "
    "CASE WHEN payment = 'Cash' THEN COALESCE(credit, 0) ELSE 0 END AS cash, "
    "CASE WHEN payment IN ('Credit Card', 'Card') THEN COALESCE(credit, 0) ELSE 0 END AS Card, "
    "CASE WHEN payment IN ('Bank Check', 'Bank Cheque', 'Cheque') THEN COALESCE(credit, 0) ELSE 0 END AS cheque, "
    "CASE WHEN scode = 'SP007' AND (payment IS NULL OR payment NOT IN ('Cash', 'Credit Card', 'Card', 'Bank Check', "
    "'Bank Cheque', 'Cheque')) THEN COALESCE(credit, 0) ELSE 0 END AS Com, "
    "billno, itemid, name, Sname, COALESCE(credit, 0) AS amount, userid, time, scode, "
    "CASE WHEN scode = 'SP004' THEN 1 WHEN scode = 'SP006' THEN 2 WHEN payment = 'Com' THEN 19 ELSE 3 END AS SL "
    "FROM s1 WHERE scode IN ('SP004', 'SP006', 'SP007') AND LOWER(COALESCE(Bfast, 'N')) <> 'y'";

}  // namespace

schema::Step copyCardRouting(const QString& to, const QString& from)
{
    return Step::rows(QStringLiteral("INSERT INTO CityRouteOverrides(Caller, CardType, SchemeAccount, BankAccount, "
                                     "LinkS1, FixedPct, Unrouted) "
                                     "SELECT ?, o.CardType, o.SchemeAccount, o.BankAccount, o.LinkS1, o.FixedPct, "
                                     "o.Unrouted FROM CityRouteOverrides o WHERE o.Caller = ? AND NOT EXISTS "
                                     "(SELECT 1 FROM CityRouteOverrides n WHERE n.Caller = ? AND n.CardType = o.CardType)"),
                      {{to, from, to}});
}

void registerAccountsSchema()
{
    Table overrides = table(QStringLiteral("CityRouteOverrides"),
                            {notNull(t("Caller", 40)), notNull(t("CardType", 6)), t("SchemeAccount", 6),
                             t("BankAccount", 6), i("LinkS1"), r("FixedPct"), i("Unrouted")},
                            {QStringLiteral("Caller"), QStringLiteral("CardType")});

    registerModule(Module{
        QStringLiteral("accounts"),
        {Version{1,
                 {overrides,
                  Step::rows(QStringLiteral("INSERT INTO CityRouteOverrides(Caller, CardType, SchemeAccount, "
                                            "BankAccount, LinkS1, FixedPct, Unrouted) VALUES(?,?,?,?,?,?,?)"),
                             overrideRows()),
                  Step::rows(QStringLiteral("INSERT INTO CityAccountSettings(AccountNo, DeliveredName, SetName) "
                                            "VALUES(?, ?, ?)"),
                             listRows())}},
         // The collection cases, the company details and their look-ups, the
         // cashier's and the ledger's work tables (each workstation its own
         // rows), the views of the collection, advance and ledger reports, the
         // report lists and the workbook folder.
         Version{2,
                 {table(QStringLiteral("CityCollection"),
                        {notNull(b("fldId")), d("date"), t("billno", 50), t("GuestName", 150), t("Ca_No", 6),
                         t("Ca_Name", 150), t("AccountNo", 150), t("PayMode", 50), t("CheqNo", 50), d("CheqDate"),
                         t("BankName", 150), m("Received"), d("ReceiptDate"), t("ReceiptNo", 20), t("RefNo", 50),
                         m("CardAmount"), m("Commission"), t("CardName", 150), t("CardNo", 30), d("ExpDate"),
                         m("BadDebit"), m("Adjustment"), t("Remarks"), m("DR_Amt"), t("PostedBy", 20),
                         t("EditBy", 20), withDefault(t("IsClose", 1), QStringLiteral("'N'"))},
                        {QStringLiteral("fldId")}),
                  table(QStringLiteral("tblCompany_Details"),
                        {notNull(b("Com_id")), t("Com_name", 150), t("Com_address"), b("Com_postcode"),
                         t("Com_phone", 50), t("Com_fax", 50), t("Com_email", 100), t("Com_kperson", 100),
                         t("Com_cperson", 100), t("Com_sigment", 100), t("Com_group", 100), m("Com_rate")},
                        {QStringLiteral("Com_id")}),
                  table(QStringLiteral("tblcom_sigment"), {t("Sigment", 100)}),
                  table(QStringLiteral("tblBusiness_Group"), {t("Group_name", 100)}),
                  workTable(QStringLiteral("front_cash"),
                            {i("roomno"), t("billno", 50), t("Description", 160), m("transiant"), m("city_account"),
                             m("others"), m("amount"), m("agent"), t("trbillno", 50), t("gName"), m("FC"), d("date"),
                             t("time", 15), m("MBanking"), serial(QStringLiteral("fldLine"))}),
                  workTable(QStringLiteral("cityDemo"),
                            {t("AC_NO", 6), t("AC_NAME", 150), t("PERTICULAR"), t("REF", 50), t("BILL_NO", 50),
                             t("BY", 20), m("DR"), m("CR"), m("BL"), t("CR_TYPE", 30), d("DATE"), b("ItemId")}),
                  "CREATE INDEX ix_citycollection_due ON CityCollection (IsClose, fldId)",
                  "CREATE INDEX ix_citydemo_account ON cityDemo (fldWorkstation, AC_NO)",
                  "CREATE INDEX ix_city_date ON city (DATE)",
                  kReseR1View, kCityLedgerComplView, kCityOpenView, kDailyCollectionView,
                  Step::rows(QStringLiteral("INSERT INTO CityAccountSettings(AccountNo, DeliveredName, SetName) "
                                            "VALUES(?, ?, ?)"),
                             excludedRows()),
                  Step::rows(QStringLiteral("INSERT INTO tblSetting(fldKey, fldValue) VALUES(?, ?)"),
                             {{QString::fromLatin1(kExportFolderKey), QString()}})}},
         // The older back-date rebill's account lists and card routing.
         Version{3,
                 {Step::rows(QStringLiteral("INSERT INTO CityAccountSettings(AccountNo, DeliveredName, SetName) "
                                            "VALUES(?, ?, ?)"),
                             rebillBackListRows()),
                  Step::rows(QStringLiteral("INSERT INTO CityRouteOverrides(Caller, CardType, SchemeAccount, "
                                            "BankAccount, LinkS1, FixedPct, Unrouted) VALUES(?,?,?,?,?,?,?)"),
                             rebillBackRouteRows())}},
         Version{4, {"DROP VIEW IF EXISTS vwDailyCollection",
                     QStringLiteral("CREATE VIEW vwDailyCollection AS ") + QLatin1String(kDailyCollectionSelect)}},
         // The held bills' receipt routes its cards by a caller of its own.
         Version{5,
                 {Step::rows(QStringLiteral("INSERT INTO CityRouteOverrides(Caller, CardType, SchemeAccount, "
                                            "BankAccount, LinkS1, FixedPct, Unrouted) VALUES(?,?,?,?,?,?,?)"),
                             holdSettlementRouteRows())}},
         Version{6, [] {
                     std::vector<Step> steps = replaceView(QStringLiteral("vwCityLedgerCompl"), exactCityLedgerComplSelect);
                     for (Step& s : replaceView(QStringLiteral("vwCityOpen2"), exactCityOpenSelect))
                         steps.push_back(std::move(s));
                     return steps;
                 }()},
         Version{7, replaceView(QStringLiteral("vwDailyCollection"), QString::fromLatin1(kDailyCollectionSelect))}}});
}

}  // namespace hotel::accounts
