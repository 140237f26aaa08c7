#include "folioschema.h"

#include "chargecatalogue.h"
#include "checkout.h"
#include "linecorrection.h"
#include "foliobalance.h"
#include "cityaccounts.h"
#include "core/password.h"
#include "core/moneysql.h"
#include "core/schema.h"

#include <QHash>

namespace hotel::folio {

using namespace schema;

namespace {

Column t(const char* n, int len = 0) { return text(QString::fromLatin1(n), len); }
Column i(const char* n) { return integer(QString::fromLatin1(n)); }
Column b(const char* n) { return bigint(QString::fromLatin1(n)); }
Column m(const char* n) { return money(QString::fromLatin1(n)); }
Column r(const char* n) { return real(QString::fromLatin1(n)); }
Column d(const char* n) { return schema::date(QString::fromLatin1(n)); }

QString ha(int n) { return QStringLiteral("HA%1").arg(n, 4, 10, QLatin1Char('0')); }

// The accounts whose names the card routing writes without reading ca_list.
struct Named {
    int no;
    const char* name;
};
const Named kSchemes[] = {{1, "AMEX CREDIT CARD"},      {2, "MASTER CREDIT CARD"}, {3, "VISA CREDIT CARD"},
                          {5, "DINERS CLUB CREDIT CARD"}, {6, "JCB CREDIT CARD"},    {7, "NEXUS CREDIT CARD"},
                          {8, "DISCOVER CREDIT CARD"}};
const Named kBankCards[] = {{23, "PRIME BANK LTD. (CARD)"},         {24, "DUTCH BANGLA BANK LTD. (CARD)"},
                            {25, "EASTERN BANK LTD. (CARD)"},       {26, "STANDARD CHARTERED BANK (CARD)"},
                            {27, "BANK ASIA LIMITED (CARD)"},       {28, "DHAKA BANK LIMITED (CARD)"},
                            {138, "CITY BANK LIMITED (CARD)"},      {139, "BRAC BANK LTD. (CARD)"},
                            {140, "PREMIER BANK LTD. (CARD)"}};

QString deliveredName(int no)
{
    for (const Named& n : kSchemes)
        if (n.no == no)
            return QString::fromLatin1(n.name);
    for (const Named& n : kBankCards)
        if (n.no == no)
            return QString::fromLatin1(n.name);
    return QString();
}

// One row per account and set it belongs to.
std::vector<Params> accountSetRows()
{
    std::vector<Params> rows;
    auto add = [&rows](int no, const QString& set) { rows.push_back({ha(no), deliveredName(no), set}); };
    for (int n = 1; n <= 8; ++n)
        add(n, sets::cardSchemes());
    for (int n = 11; n <= 20; ++n)
        add(n, sets::reserved());
    for (int n : {19, 114, 115})
        add(n, sets::cardTypes());
    for (int n = 118; n <= 137; ++n)
        add(n, sets::cardTypes());
    for (const Named& n : kBankCards)
        add(n.no, sets::bankCards());
    for (int n : {111, 138, 139, 140})
        add(n, sets::chequeBanks());
    for (int n : {114, 115, 116})
        add(n, sets::mobileBanking());
    add(117, sets::chequeAccount());
    return rows;
}

// Card type, its scheme account and its acquiring bank's card account, and
// whether the older writers linked the scheme and bank rows to the folio line.
struct Route {
    int type, scheme, bank;
    bool link;
};
const Route kRoutes[] = {
    {131, 1, 138, true},  {133, 2, 138, true},  {136, 3, 138, true},  {132, 2, 139, true},
    {135, 3, 139, true},  {134, 2, 140, true},  {137, 3, 140, true},  {19, 6, 23, false},
    {129, 2, 23, true},   {130, 3, 23, true},   {124, 7, 24, false},  {127, 2, 24, true},
    {128, 3, 24, true},   {122, 5, 25, false},  {123, 8, 25, false},  {125, 2, 25, true},
    {126, 3, 25, true},   {114, 2, 26, true},   {115, 3, 26, true},   {118, 2, 27, true},
    {119, 3, 27, true},   {120, 2, 28, true},   {121, 3, 28, true},
};

std::vector<Params> routeRows()
{
    std::vector<Params> rows;
    for (const Route& r : kRoutes)
        rows.push_back({ha(r.type), ha(r.scheme), ha(r.bank), r.link ? 1 : 0});
    return rows;
}

std::vector<Params> namedAccountRows()
{
    std::vector<Params> rows;
    for (const Named& n : kSchemes)
        rows.push_back({ha(n.no), QString::fromLatin1(n.name), QString(), QStringLiteral("CREDIT CARD"), 0.0});
    for (const Named& n : kBankCards)
        rows.push_back({ha(n.no), QString::fromLatin1(n.name), QString(), QStringLiteral("CREDIT CARD"), 0.0});
    return rows;
}

// The folio ledger's service charge and VAT were created with four decimals
// on PostgreSQL; 33.333 and 54.99945 need six. SQLite keeps them as written.
QString widenServiceAndVat(const Dialect& dialect)
{
    if (dialect.backend() != Backend::PostgreSQL || dialect.moneyType() != QLatin1String("NUMERIC(19,4)"))
        return QString();
    return QStringLiteral("ALTER TABLE s1 ALTER COLUMN service TYPE NUMERIC(19,6), "
                          "ALTER COLUMN tax TYPE NUMERIC(19,6)");
}

// The access words delivered with the system, stored as hashes. They are
// hashed when the step that seeds them runs, on a database that does not have
// them yet: registering the module at each start hashes nothing.
Step deliveredWords(std::vector<std::pair<const char*, const char*>> words,
                    std::vector<Params> plain = {})
{
    return Step::computedRows(QStringLiteral("INSERT INTO tblSetting(fldKey, fldValue) VALUES(?, ?)"),
                              [words = std::move(words), plain = std::move(plain)] {
                                  std::vector<Params> rows;
                                  for (const auto& [key, word] : words)
                                      rows.push_back({QString::fromLatin1(key), hashPassword(QString::fromLatin1(word))});
                                  rows.insert(rows.end(), plain.begin(), plain.end());
                                  return rows;
                              });
}

Step createView(const QString& name, const QString& select)
{
    return Step(std::function<QString(const Dialect&)>([name, select](const Dialect& d) {
        return (d.backend() == Backend::SQLite ? QStringLiteral("CREATE VIEW IF NOT EXISTS ")
                                               : QStringLiteral("CREATE OR REPLACE VIEW "))
            + name + QStringLiteral(" AS ") + select;
    }));
}

// The adjustment test the views of version 4 were made with: it ignored the
// letter case of a code on SQLite. Version 6 makes them again with the
// folio balance's exact test (adjustmentSql).
const QString kFirstAdjustmentTest = QStringLiteral("s.scode LIKE 'D%'");
const QString kFirstNotAdjustment = QStringLiteral("s.scode NOT LIKE 'D%'");

// The charge lines of the registrations a workstation listed in tblRcard:
// no refund, transfer, payment, advance or adjustment, nothing voided.
QString billChargeLines(const QString& extra, const QString& adjustment)
{
    const QString notAdjustment =
        adjustment == kFirstAdjustmentTest ? kFirstNotAdjustment : QStringLiteral("NOT (%1)").arg(adjustment);
    QStringList codes{QStringLiteral("'SR003'")};
    for (const QString& c : paymentCodes())
        codes << QLatin1Char('\'') + c + QLatin1Char('\'');
    return QStringLiteral("FROM s1 s JOIN tblRcard r ON s.billno = r.Rcard "
                          "WHERE (s.Bfast IS NULL OR s.Bfast <> 'Y') AND COALESCE(s.ammount, 0) > 0 "
                          "AND %1 AND s.scode NOT IN (").arg(notAdjustment) + codes.join(QLatin1Char(',')) + QStringLiteral(") ") + extra;
}

// From the eighth version the group's balances are worked in whole
// millionths: on SQLite a line's charges less its credit, in REALs, lost the
// poisa of large amounts, where PostgreSQL's NUMERIC is exact.
QString exactGroupBalanceSelect(const Dialect& d)
{
    QString line = lineBalanceSql(QStringLiteral("s"));
    for (const char* c : {"ammount", "credit", "service", "tax"})
        line.replace(QStringLiteral("COALESCE(s.%1, 0)").arg(QLatin1String(c)), d.millionthsSql(QStringLiteral("s.") + QLatin1String(c)));
    return QStringLiteral("SELECT g.fldWorkstation, g.Roomno, COALESCE(%1, 0) AS balance "
                          "FROM tblGroupRoom g LEFT JOIN s1 s ON s.roomno = g.Roomno AND s.close = 0 "
                          "AND (s.Bfast IS NULL OR s.Bfast <> 'Y') GROUP BY g.fldWorkstation, g.Roomno")
        .arg(moneysql::amountSql(QStringLiteral("SUM(%1)").arg(line)));
}

// The views over the group's rooms and the group summary's charges, made
// with an adjustment test. Version 4 made them with its own.
std::vector<Step> groupViews(const QString& adjustment)
{
    const QString balance =
        QString(lineBalanceSql(QStringLiteral("s"))).replace(adjustmentSql(QStringLiteral("s")), adjustment);
    return {createView(QStringLiteral("vwGroupBalance"),
                       QStringLiteral("SELECT g.fldWorkstation, g.Roomno, COALESCE(SUM(%1), 0) AS balance "
                                      "FROM tblGroupRoom g LEFT JOIN s1 s ON s.roomno = g.Roomno AND s.close = 0 "
                                      "AND (s.Bfast IS NULL OR s.Bfast <> 'Y') GROUP BY g.fldWorkstation, g.Roomno")
                           .arg(balance)),
            createView(QStringLiteral("vwPeskRoomBill"),
                       QStringLiteral("SELECT r.fldWorkstation, s.date, s.ammount, s.service, s.tax, "
                                      "COUNT(*) AS quantity ")
                           + billChargeLines(QStringLiteral("AND s.scode = 'SR001' GROUP BY r.fldWorkstation, "
                                                            "s.date, s.ammount, s.service, s.tax"),
                                             adjustment)),
            createView(QStringLiteral("vwPeskOthersBill"),
                       QStringLiteral("SELECT r.fldWorkstation, s.itemid, s.date, s.Sname, s.ammount, s.service, "
                                      "s.tax ")
                           + billChargeLines(QStringLiteral("AND s.scode <> 'SR001' AND COALESCE(s.paid_out, 0) = 0"),
                                             adjustment)),
            createView(QStringLiteral("vwPeskOthersBill2"),
                       QStringLiteral("SELECT r.fldWorkstation, s.itemid, s.date, s.Sname, s.ammount, s.service, "
                                      "s.tax ")
                           + billChargeLines(QStringLiteral("AND s.scode <> 'SR001' AND COALESCE(s.paid_out, 0) <> 0"),
                                             adjustment))};
}

std::vector<Step> concat(std::vector<Step> a, const std::vector<Step>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The folio copy of the duplicate bill window: s1's columns, per workstation.
Table duplicateTable()
{
    std::vector<Column> cols;
    for (Column c : declaredColumns(QStringLiteral("s1"))) {
        if (c.name.compare(WorkTable::column(), Qt::CaseInsensitive) == 0)
            continue;
        c.businessDay = false;  // a copy keeps the line's own day, whichever it is
        cols.push_back(c);
    }
    cols.push_back(t("fldWorkstation", 64));
    return table(QStringLiteral("DUPLICATE"), cols);
}

// s1's declared columns followed by the split marks: the split folio's work
// table and split bills copy whole lines to and fro, so both follow s1.
std::vector<Column> splitColumns()
{
    std::vector<Column> cols;
    for (Column c : declaredColumns(QStringLiteral("s1"))) {
        if (c.name.compare(WorkTable::column(), Qt::CaseInsensitive) == 0)
            continue;
        c.businessDay = false;  // a copy keeps the line's own day, whichever it is
        cols.push_back(c);
    }
    cols.push_back(withDefault(i("fldFlug"), QStringLiteral("0")));
    cols.push_back(withDefault(i("fldNewBill"), QStringLiteral("0")));
    return cols;
}

// The accounts the split-bill payment never offers for company credit.
std::vector<Params> splitCreditExcludedRows()
{
    std::vector<Params> rows;
    auto add = [&rows](int from, int to) {
        for (int n = from; n <= to; ++n)
            rows.push_back({ha(n), deliveredName(n), QStringLiteral("SplitCreditExcluded")});
    };
    add(1, 8);
    add(11, 20);
    add(23, 28);
    add(117, 117);
    add(122, 140);
    return rows;
}

// The service codes the windows list: every code of the charge catalogue
// with its narration, in the form's order, each code once.
std::vector<Params> serviceCodeRows()
{
    std::vector<Params> rows;
    QStringList seen;
    int order = 0;
    auto add = [&](const char* code, const char* name) {
        if (!code || !name || seen.contains(QString::fromLatin1(code)))
            return;
        seen << QString::fromLatin1(code);
        rows.push_back({QString::fromLatin1(name), QString::fromLatin1(code), ++order});
    };
    for (const ChargeOption& o : chargeCatalogue()) {
        add(o.code, o.narration);
        add(o.adjCode, o.adjNarration);
    }
    return rows;
}

// The city rows a void took off a line, kept so that taking the void back
// restores exactly those rows.
Table voidedCityTable()
{
    return table(QStringLiteral("S1VoidCity"),
                 {b("S1Id"), t("AC_NO", 6), t("AC_NAME", 150), t("PERTICULAR"), t("REF", 50), t("BILL_NO", 50),
                  t("BY", 20), m("DR"), m("CR"), t("CR_Type", 30), d("DATE"), t("LedgerType", 50), t("TYPE", 20),
                  t("PERSON", 30), t("Card", 150), i("fldShiftId"), t("UserId", 20), t("SourceKind"),
                  t("Outlet"), b("fldOrder")});
}

}  // namespace

void registerFolioSchema()
{
    // The city-ledger accounts; the account master writes the first five
    // columns by position.
    Table caList = table(QStringLiteral("ca_list"),
                         {notNull(t("CA_NO", 6)), t("CA_NAME", 150), t("CA_ADDRESS"), t("CA_LEDGER", 50),
                          r("CA_ADJUST"), t("contno", 50), t("contper", 100), t("rem")},
                         {QStringLiteral("CA_NO")});

    // The city ledger. The account statement reads a row by position: the
    // first ten columns in this order and ItemId fifteenth. "BY" and "DATE"
    // are plain column names on both databases.
    Table city = table(QStringLiteral("city"),
                       {t("AC_NO", 6),         // 1
                        t("AC_NAME", 150),     // 2
                        t("PERTICULAR"),       // 3
                        t("REF", 50),          // 4
                        t("BILL_NO", 50),      // 5
                        t("BY", 20),           // 6 CHARGE or PAYMENT
                        withDefault(m("DR"), QStringLiteral("0")),  // 7
                        withDefault(m("CR"), QStringLiteral("0")),  // 8
                        t("CR_Type", 30),      // 9
                        d("DATE"),             // 10
                        t("LedgerType", 50),   // 11
                        t("TYPE", 20),         // 12
                        t("PERSON", 30),       // 13
                        t("Card", 150),        // 14 the card-type account's name
                        serial(QStringLiteral("ItemId")),  // 15
                        i("fldShiftId"),       // 16
                        t("UserId", 20),       // 17
                        b("S1Id")});           // 18 the folio line whose payment wrote the row

    // The installation's accounts with a fixed role, one row per account and
    // set, and the card routing: for a card type its scheme account and its
    // acquiring bank's card account.
    Table accountSets = table(QStringLiteral("CityAccountSettings"),
                              {notNull(t("AccountNo", 6)), t("DeliveredName", 150), notNull(t("SetName", 40))},
                              {QStringLiteral("AccountNo"), QStringLiteral("SetName")});
    Table cardTypes = table(QStringLiteral("CityCardTypes"),
                            {notNull(t("CardType", 6)), t("SchemeAccount", 6), t("BankAccount", 6), i("LinkS1")},
                            {QStringLiteral("CardType")});

    // Money receipts of every desk, one row per receipt, keyed by its number.
    Table receipts = table(QStringLiteral("tblMoneyReceipt"),
                           {d("date"), notNull(t("fldReceiptNo", 14)), t("fldGuestName"), t("fldCompany", 150),
                            t("Roomno", 10), t("Rcard", 12), m("Taka"), t("TakaInWord"), t("OnAccountOf"),
                            t("PayMode", 150), t("BankName", 150), d("CheckDate"), t("UserId", 20)},
                           {QStringLiteral("fldReceiptNo")});
    // The receipts' days, as the day's cash sheets read them, and the
    // ledger's: the day close snapshots every account's balance from it. The
    // writers whose rows carry another day write it under their right
    // (PastDayRight): a cashier's entry the date its form was given, a new
    // account's opening row the day before, a rebill the bill's day.
    receipts = businessDays(receipts, {QStringLiteral("date")});
    city = businessDays(city, {QStringLiteral("DATE")});

    registerModule(Module{
        QStringLiteral("folio"),
        {Version{1,
                 {caList, city, accountSets, cardTypes, receipts,
                  Step(std::function<QString(const Dialect&)>(widenServiceAndVat)),
                  "CREATE INDEX ix_city_s1 ON city (S1Id)",
                  "CREATE INDEX ix_city_account ON city (AC_NO, DATE)",
                  "CREATE INDEX ix_city_bill ON city (BILL_NO)",
                  "CREATE INDEX ix_receipt_date ON tblMoneyReceipt (date)",
                  "CREATE INDEX ix_s1_date_code ON s1 (date, scode, roomno)",
                  Step::rows(QStringLiteral("INSERT INTO CityAccountSettings(AccountNo, DeliveredName, SetName) "
                                            "VALUES(?, ?, ?)"),
                             accountSetRows()),
                  Step::rows(QStringLiteral("INSERT INTO CityCardTypes(CardType, SchemeAccount, BankAccount, LinkS1) "
                                            "VALUES(?, ?, ?, ?)"),
                             routeRows()),
                  Step::rows(QStringLiteral("INSERT INTO ca_list(CA_NO, CA_NAME, CA_ADDRESS, CA_LEDGER, CA_ADJUST) "
                                            "VALUES(?, ?, ?, ?, ?)"),
                             namedAccountRows())}},
         // The check-out: the held bills, and the itemised bill print's lines
         // and the registrations a bill covers, each kept per workstation so
         // that two desks printing at once never see or erase each other's.
         Version{2,
                 {table(QStringLiteral("Hold"),
                        {b("fldId"), t("billno", 12), d("CheckIndate"), t("lname"), t("fname"), t("Passport_No"),
                         t("Nat"), t("Haddr"), t("Nameco"), d("Doar"), d("Dod"), i("Roomno"), i("Person"),
                         t("Room"), m("Rate"), m("dis"), m("discount"), t("Gtype"), t("Remarks"), i("close"),
                         m("Taka"), i("no_of_night"), t("fldUser", 20), m("TotalAmount"), m("HoldAmount"),
                         t("HoldBy", 20), t("HoldTime", 20), t("gname2")},
                        {QStringLiteral("fldId")}),
                  table(QStringLiteral("tblGuestBill"),
                        {b("itemid"), d("date"), t("trbillno"), t("Sname"), m("ammount"), m("service"), m("tax"),
                         m("credit"), m("balance"), i("roomno"), t("fldWorkstation", 64)}),
                  table(QStringLiteral("tblRcard"), {t("Rcard", 12), i("roomno"), t("fldWorkstation", 64)}),
                  "CREATE INDEX ix_hold_bill ON Hold (billno)",
                  "CREATE INDEX ix_guestbill_ws ON tblGuestBill (fldWorkstation, itemid)",
                  "CREATE INDEX ix_rcard_ws ON tblRcard (fldWorkstation, Rcard)",
                  deliveredWords({{kCheckOutCode, "CHECKOUT"}, {kGroupCheckOutCode, "GROUPOUT"}},
                                 {{QString::fromLatin1(kHouseAccountGuestName), QStringLiteral("HOUSE ACCOUNT")}})}},
         // Each city row names the kind of source that wrote it and, for an
         // outlet's rows, the outlet, so that a void or a rebill removes only
         // its own rows. The rows written so far by folio payments are marked.
         Version{3,
                 {Step(std::function<QString(const Dialect&)>([](const Dialect& d) {
                      return QStringLiteral("ALTER TABLE city ADD COLUMN SourceKind ") + d.textType();
                  })),
                  Step(std::function<QString(const Dialect&)>([](const Dialect& d) {
                      return QStringLiteral("ALTER TABLE city ADD COLUMN Outlet ") + d.textType();
                  })),
                  "UPDATE city SET SourceKind = 'FOLIO' WHERE S1Id IS NOT NULL",
                  "CREATE INDEX ix_city_source ON city (SourceKind, S1Id)",
                  "CREATE INDEX ix_city_outlet ON city (Outlet, SourceKind, BILL_NO)"}},
         // The group window's rooms and their open balances, the group
         // summary's three lists of charges, and the duplicate bill window's
         // folio copy; all kept per workstation.
         Version{4,
                 concat({table(QStringLiteral("tblGroupRoom"), {i("Roomno"), t("fldWorkstation", 64)}),
                         duplicateTable(),
                         "CREATE INDEX ix_grouproom_ws ON tblGroupRoom (fldWorkstation, Roomno)",
                         "CREATE INDEX ix_duplicate_ws ON DUPLICATE (fldWorkstation, itemid)"},
                        groupViews(kFirstAdjustmentTest))},
         // The split folio: this workstation's work table, the split bills,
         // the services of the work table for the window's filter ("All
         // Service" first), the line numbers of a guest bill preview per
         // workstation, and the city rows voided lines took with them.
         Version{5,
                 {workTable(QStringLiteral("S1Split"), splitColumns()),
                  table(QStringLiteral("S1SplitRecord"), splitColumns()),
                  workTable(QStringLiteral("tblSplicitRoom"), {b("roomno")}),
                  voidedCityTable(),
                  table(QStringLiteral("S1Edit"),
                        {b("slno"), t("date", 10), t("time", 20), t("SerDate", 30), b("itemid"), t("roomno", 30),
                         t("ammount", 60), t("credit", 60), t("service", 60), t("tax", 60), t("sname"), t("trbillno"),
                         t("billno", 12), t("scode", 10), t("UserPrv", 20), t("Action", 30), t("ActionBy", 20)},
                        {QStringLiteral("slno")}),
                  deliveredWords({{kServiceDateWord, "TIMBRE"}, {kServiceNameWord, "PASTEL"}},
                                 {{QString::fromLatin1(kServiceRoomGroups), deliveredRoomGroups()}}),
                  Step::rows(QStringLiteral("INSERT INTO CityAccountSettings(AccountNo, DeliveredName, SetName) "
                                            "VALUES(?, ?, ?)"),
                             splitCreditExcludedRows()),
                  table(QStringLiteral("tblservice_Code"), {t("Scode", 100), t("Sname", 10), i("Flug")}),
                  Step::rows(QStringLiteral("INSERT INTO tblservice_Code(Scode, Sname, Flug) VALUES(?, ?, ?)"),
                             serviceCodeRows()),
                  "CREATE INDEX ix_s1splitrecord_bill ON S1SplitRecord (billno, fldNewBill)",
                  "CREATE INDEX ix_s1splitrecord_item ON S1SplitRecord (itemid)",
                  "CREATE INDEX ix_voidcity_s1 ON S1VoidCity (S1Id)",
                  createView(QStringLiteral("vwS1Split"),
                             QStringLiteral("SELECT fldWorkstation, 'All Service' AS Scode, 'All Service' AS Sname, "
                                            "0 AS fldOrder FROM S1Split GROUP BY fldWorkstation UNION ALL "
                                            "SELECT fldWorkstation, scode AS Scode, MIN(Sname) AS Sname, 1 AS fldOrder "
                                            "FROM S1Split GROUP BY fldWorkstation, scode"))}},
         // The group views again, with the folio balance's exact adjustment
         // test: a code beginning with a lower-case "d" is a charge.
         Version{6, concat({"DROP VIEW IF EXISTS vwGroupBalance", "DROP VIEW IF EXISTS vwPeskRoomBill",
                            "DROP VIEW IF EXISTS vwPeskOthersBill", "DROP VIEW IF EXISTS vwPeskOthersBill2"},
                           groupViews(adjustmentSql(QStringLiteral("s"))))},
         // The delivered accounts were seeded with no address: an account with
         // none holds the empty text, as the account master stores it.
         Version{7, {"UPDATE ca_list SET CA_ADDRESS = '' WHERE CA_ADDRESS IS NULL"}},
         Version{8, replaceView(QStringLiteral("vwGroupBalance"), exactGroupBalanceSelect)}}});
}

}  // namespace hotel::folio
