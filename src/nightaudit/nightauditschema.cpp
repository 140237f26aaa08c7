#include "nightauditschema.h"

#include "core/moneysql.h"
#include "core/schema.h"
#include "closeaccess.h"
#include "frontoffice/frontofficeschema.h"

namespace hotel::nightaudit {

using namespace schema;

namespace {

Column t(const char* n, int len = 0) { return text(QString::fromLatin1(n), len); }
Column i(const char* n) { return integer(QString::fromLatin1(n)); }
Column m(const char* n) { return money(QString::fromLatin1(n)); }
Column d(const char* n) { return schema::date(QString::fromLatin1(n)); }

// The ledger of each in-house folio: its open lines that are not voided,
// charges (amount, service, VAT) less credits. The house account (room 2000)
// is a folio like the others.
const char* kGuestLedgerView =
    "CREATE VIEW vwGuestLedger AS "
    "SELECT m.roomno, m.rcard, m.fname, m.lname, m.nameco, m.gtype, m.doar, m.dod, m.taka, "
    "COALESCE(l.charges, 0) AS charges, COALESCE(l.credits, 0) AS credits, "
    "COALESCE(l.charges, 0) - COALESCE(l.credits, 0) AS balance "
    "FROM Master m LEFT JOIN (SELECT roomno, SUM(COALESCE(ammount, 0) + COALESCE(service, 0) + COALESCE(tax, 0)) AS charges, "
    "SUM(COALESCE(credit, 0)) AS credits FROM s1 WHERE close = 0 AND LOWER(COALESCE(Bfast, 'N')) <> 'y' GROUP BY roomno) l "
    "ON l.roomno = m.roomno WHERE m.gust = 1";

// One row per city-ledger account with its balance.
const char* kCityLedgerView =
    "CREATE VIEW vwCityLedger AS "
    "SELECT a.CA_NO, a.CA_NAME, a.CA_LEDGER, COALESCE(SUM(c.DR), 0) AS DR, COALESCE(SUM(c.CR), 0) AS CR, "
    "COALESCE(SUM(c.DR), 0) - COALESCE(SUM(c.CR), 0) AS Total "
    "FROM ca_list a LEFT JOIN city c ON c.AC_NO = a.CA_NO GROUP BY a.CA_NO, a.CA_NAME, a.CA_LEDGER";

// The city ledger's balance per account, kept as the ledger is written so
// that the day close's snapshot costs what the day's work costs instead of a
// sum of every row the hotel ever posted. Past rows are edited and deleted as
// well as added, so a trigger on the ledger logs each change of an account's
// debit or credit as a signed delta row (inserts only: two workstations
// posting to one account never wait on each other), and the close folds the
// deltas logged so far into the balances (foldCityBalance). A balance plus
// the deltas not folded yet is always the sum of the account's rows.
const char* kCityDeltaSqlite[] = {
    "CREATE TRIGGER tr_city_delta_ins AFTER INSERT ON city WHEN NEW.AC_NO IS NOT NULL BEGIN "
    "INSERT INTO tblCityDelta(AC_NO, DR, CR, fldFolded) "
    "VALUES (NEW.AC_NO, COALESCE(NEW.DR, 0), COALESCE(NEW.CR, 0), 0); END",
    "CREATE TRIGGER tr_city_delta_del AFTER DELETE ON city WHEN OLD.AC_NO IS NOT NULL BEGIN "
    "INSERT INTO tblCityDelta(AC_NO, DR, CR, fldFolded) "
    "VALUES (OLD.AC_NO, -COALESCE(OLD.DR, 0), -COALESCE(OLD.CR, 0), 0); END",
    // A rename of an account touches every row of it: only a change of the
    // account or of an amount is logged.
    "CREATE TRIGGER tr_city_delta_upd AFTER UPDATE OF AC_NO, DR, CR ON city "
    "WHEN OLD.AC_NO IS NOT NEW.AC_NO OR OLD.DR IS NOT NEW.DR OR OLD.CR IS NOT NEW.CR BEGIN "
    "INSERT INTO tblCityDelta(AC_NO, DR, CR, fldFolded) "
    "SELECT OLD.AC_NO, -COALESCE(OLD.DR, 0), -COALESCE(OLD.CR, 0), 0 WHERE OLD.AC_NO IS NOT NULL; "
    "INSERT INTO tblCityDelta(AC_NO, DR, CR, fldFolded) "
    "SELECT NEW.AC_NO, COALESCE(NEW.DR, 0), COALESCE(NEW.CR, 0), 0 WHERE NEW.AC_NO IS NOT NULL; END",
};
const char* kCityDeltaPostgres[] = {
    "CREATE FUNCTION fn_city_delta() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
    "IF TG_OP <> 'INSERT' AND OLD.AC_NO IS NOT NULL THEN "
    "INSERT INTO tblCityDelta(AC_NO, DR, CR, fldFolded) "
    "VALUES (OLD.AC_NO, -COALESCE(OLD.DR, 0), -COALESCE(OLD.CR, 0), 0); END IF; "
    "IF TG_OP <> 'DELETE' AND NEW.AC_NO IS NOT NULL THEN "
    "INSERT INTO tblCityDelta(AC_NO, DR, CR, fldFolded) "
    "VALUES (NEW.AC_NO, COALESCE(NEW.DR, 0), COALESCE(NEW.CR, 0), 0); END IF; "
    "RETURN NULL; END $$",
    "CREATE TRIGGER tr_city_delta_ins AFTER INSERT OR DELETE ON city FOR EACH ROW EXECUTE FUNCTION fn_city_delta()",
    "CREATE TRIGGER tr_city_delta_upd AFTER UPDATE OF AC_NO, DR, CR ON city FOR EACH ROW "
    "WHEN (OLD.AC_NO IS DISTINCT FROM NEW.AC_NO OR OLD.DR IS DISTINCT FROM NEW.DR OR OLD.CR IS DISTINCT FROM NEW.CR) "
    "EXECUTE FUNCTION fn_city_delta()",
};

// One row per city-ledger account with its balance: the balance the last
// close folded plus the deltas logged since (the same sums the rows give).
const char* kCityLedgerBalanceSelect =
    "SELECT a.CA_NO, a.CA_NAME, a.CA_LEDGER, COALESCE(b.DR, 0) + COALESCE(d.DR, 0) AS DR, "
    "COALESCE(b.CR, 0) + COALESCE(d.CR, 0) AS CR, "
    "(COALESCE(b.DR, 0) + COALESCE(d.DR, 0)) - (COALESCE(b.CR, 0) + COALESCE(d.CR, 0)) AS Total "
    "FROM ca_list a LEFT JOIN tblCityBalance b ON b.AC_NO = a.CA_NO "
    "LEFT JOIN (SELECT AC_NO, SUM(DR) AS DR, SUM(CR) AS CR FROM tblCityDelta GROUP BY AC_NO) d ON d.AC_NO = a.CA_NO";

// From the sixth version the two ledgers work their sums and balances in
// whole millionths: on SQLite the sum and difference of REALs lost the poisa
// of large amounts, where PostgreSQL's NUMERIC is exact.
QString exactGuestLedgerSelect(const Dialect& d)
{
    const auto m = [&](const char* e) { return d.millionthsSql(QLatin1String(e)); };
    return QStringLiteral("SELECT m.roomno, m.rcard, m.fname, m.lname, m.nameco, m.gtype, m.doar, m.dod, m.taka, "
                          "COALESCE(%1, 0) AS charges, COALESCE(%2, 0) AS credits, %3 AS balance "
                          "FROM Master m LEFT JOIN (SELECT roomno, SUM(%4 + %5 + %6) AS charges, SUM(%7) AS credits "
                          "FROM s1 WHERE close = 0 AND LOWER(COALESCE(Bfast, 'N')) <> 'y' GROUP BY roomno) l "
                          "ON l.roomno = m.roomno WHERE m.gust = 1")
        .arg(moneysql::amountSql(QStringLiteral("l.charges")), moneysql::amountSql(QStringLiteral("l.credits")),
             moneysql::amountSql(QStringLiteral("(COALESCE(l.charges, 0) - COALESCE(l.credits, 0))")), m("ammount"),
             m("service"), m("tax"), m("credit"));
}
QString exactCityLedgerSelect(const Dialect& d)
{
    const auto m = [&](const char* e) { return d.millionthsSql(QLatin1String(e)); };
    return QStringLiteral("SELECT a.CA_NO, a.CA_NAME, a.CA_LEDGER, %1 AS DR, %2 AS CR, %3 AS Total "
                          "FROM ca_list a LEFT JOIN tblCityBalance b ON b.AC_NO = a.CA_NO "
                          "LEFT JOIN (SELECT AC_NO, SUM(DR) AS DR, SUM(CR) AS CR FROM tblCityDelta GROUP BY AC_NO) d "
                          "ON d.AC_NO = a.CA_NO")
        .arg(moneysql::amountSql(QStringLiteral("(%1 + %2)").arg(m("b.DR"), m("d.DR"))),
             moneysql::amountSql(QStringLiteral("(%1 + %2)").arg(m("b.CR"), m("d.CR"))),
             moneysql::amountSql(QStringLiteral("(%1 + %2 - %3 - %4)").arg(m("b.DR"), m("d.DR"), m("b.CR"), m("d.CR"))));
}

std::vector<Step> concat(std::vector<Step> a, const std::vector<Step>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The trigger statements of one dialect, in order: on PostgreSQL the
// trigger is made before the balances are filled, so that a workstation still
// writing the ledger waits for the upgrade and no row falls between the fill
// and the trigger.
Step cityDeltaStep(int n)
{
    return Step(std::function<QString(const Dialect&)>([n](const Dialect& d) {
        return QString::fromLatin1(d.backend() == Backend::SQLite ? kCityDeltaSqlite[n] : kCityDeltaPostgres[n]);
    }));
}

// The management reports' views. Those that read a report parameter table
// carry its workstation key, which the report's selection binds, so each
// workstation sees the period it wrote.

// The production of each company over the period of tblPeskDate: check-ins,
// room nights and rent from the stays of each closed day.
const char* kCompanyProductivityView =
    "CREATE VIEW vwCompanyProductivity AS "
    "SELECT p.fldWorkstation, m.nameco AS Company, COUNT(DISTINCT m.rcard) AS TotalCheckIn, "
    "COUNT(*) AS TotalNight, COALESCE(SUM(m.taka), 0) AS TotalAmount "
    "FROM PreviusMaster m JOIN tblPeskDate p ON m.SDATE >= p.FirstDate AND m.SDATE <= p.SecondDate "
    "GROUP BY p.fldWorkstation, m.nameco";

// The same per country.
const char* kCountryProductivityView =
    "CREATE VIEW vwCountryProductivity AS "
    "SELECT p.fldWorkstation, m.nat AS Country, COUNT(DISTINCT m.rcard) AS TotalCheckIn, "
    "COUNT(*) AS TotalNight, COALESCE(SUM(m.taka), 0) AS TotalAmount "
    "FROM PreviusMaster m JOIN tblPeskDate p ON m.SDATE >= p.FirstDate AND m.SDATE <= p.SecondDate "
    "GROUP BY p.fldWorkstation, m.nat";

// The stays with their check-in date, company and nationality.
const char* kCompanyHistoryView =
    "CREATE VIEW vwMIS_CompanyHistory AS "
    "SELECT date, rcard, roomno, lname, fname, nat, nameco, local, doar, dod, person, room, taka, gtype FROM Master";

// The guests of each closed day with their business source and the sales
// executive of their company, over the period of ParaDate.
const char* kReferenceView =
    "CREATE VIEW vwRptRefrence AS "
    "SELECT p.fldWorkstation, g.SDATE, g.roomno, g.rcard, g.lname, g.fname, g.nat, g.nameco, g.local, "
    "v.comOwner AS RegReference, g.doar, g.dod "
    "FROM PreviousGuest g JOIN ParaDate p ON g.SDATE >= p.Fdate AND g.SDATE <= p.Ldate "
    "LEFT JOIN (SELECT FullName, MIN(comOwner) AS comOwner FROM MKTVendors GROUP BY FullName) v ON v.FullName = g.nameco";

// Every guest row of the registrations.
const char* kMasterSubView = "CREATE VIEW vwMasterSub AS SELECT * FROM MasterSub";

// The production of every company in the year of Params.CurrDate: check-ins,
// room nights and rent from the stays of each closed day of that year.
const char* kCompanyProMainView =
    "CREATE VIEW vwCompanyProMain AS "
    "SELECT p.fldWorkstation, v.FullName, COUNT(DISTINCT m.rcard) AS TotalCheckIn, COUNT(m.rcard) AS TotalNight, "
    "COALESCE(SUM(m.taka), 0) AS TotalAmount "
    "FROM (SELECT DISTINCT FullName FROM MKTVendors) v CROSS JOIN Params p "
    "LEFT JOIN PreviusMaster m ON m.nameco = v.FullName "
    "AND SUBSTR(CAST(m.SDATE AS VARCHAR(10)), 1, 4) = SUBSTR(CAST(p.CurrDate AS VARCHAR(10)), 1, 4) "
    "GROUP BY p.fldWorkstation, v.FullName";

}  // namespace

void registerNightAuditSchema()
{
    // One row per completed close of the administrator's window.
    Table dayClose = table(QStringLiteral("tbldayclose"), {d("date"), t("fldTime", 20), t("UserId", 20)});

    // The rooms of the closing day by status set.
    Table status = table(QStringLiteral("tblstatus"), {d("sdate"), i("room_no"), t("room_type", 50), d("durfrom"),
                                                       d("durto"), t("status", 50), t("rmarks")});

    // The in-house stays of each closed day: the date, then a whole Master row.
    std::vector<Column> prev = {d("SDATE")};
    for (const Column& c : stayTableColumns(false))
        prev.push_back(c);
    Table previousMaster = table(QStringLiteral("PreviusMaster"), prev);

    // The two ledgers as their views showed them on each closed day.
    Table guestLedger = table(QStringLiteral("tblGuestLedger"),
                              {d("sDate"), i("roomno"), t("rcard", 12), t("fname", 48), t("lname", 48),
                               t("nameco", 150), t("gtype", 20), d("doar"), d("dod"), m("taka"), m("charges"),
                               m("credits"), m("balance")});
    Table cityLedger = table(QStringLiteral("tblCityLedger"), {d("sDate"), t("CA_NO", 6), t("CA_NAME", 150),
                                                               t("CA_LEDGER", 50), m("DR"), m("CR"), m("Total")});

    // The booked room nights of each closed day, as tblRoomControlTARN held them.
    Table tarnBack = table(QStringLiteral("tblRoomControlTARN_Back"),
                           {t("roomtype", 50), d("date"), i("roomno"), t("CardNo", 12)});

    // The in-house guest ledger's balance, one row per closed day: the day
    // before's closing balance (Opening) and the day's own (TDate_Balance).
    std::vector<Column> acc = {m("Opening"), d("TDate")};
    for (int n = 3; n <= 11; ++n)
        acc.push_back(money(QStringLiteral("fld%1").arg(n)));
    acc.push_back(m("TDate_Balance"));
    Table accReport = table(QStringLiteral("tblAcc_Report"), acc);
    // Each row of the close is dated the day it closes.
    dayClose = businessDays(dayClose, {QStringLiteral("date")});
    status = businessDays(status, {QStringLiteral("sdate")});
    previousMaster = businessDays(previousMaster, {QStringLiteral("SDATE")});
    guestLedger = businessDays(guestLedger, {QStringLiteral("sDate")});
    cityLedger = businessDays(cityLedger, {QStringLiteral("sDate")});
    accReport = businessDays(accReport, {QStringLiteral("TDate")});

    // The group rows of this workstation's last rent run.
    Table roomDetail = workTable(QStringLiteral("tblRoomDetail"),
                                 {t("MasterNo", 20), t("RoomNo", 20), t("Amount", 30), t("fName", 48), t("lName", 48),
                                  t("Rcard", 12), t("Passport", 28), t("Nat", 50), t("Nameco", 150)});

    Table cityBalance = table(QStringLiteral("tblCityBalance"),
                              {notNull(t("AC_NO", 6)), withDefault(m("DR"), QStringLiteral("0")),
                               withDefault(m("CR"), QStringLiteral("0"))},
                              {QStringLiteral("AC_NO")});
    Table cityDelta = table(QStringLiteral("tblCityDelta"),
                            {t("AC_NO", 6), m("DR"), m("CR"), withDefault(i("fldFolded"), QStringLiteral("0"))});

    registerModule(Module{
        QStringLiteral("nightaudit"),
        {Version{1,
                 {dayClose, status, previousMaster, guestLedger, cityLedger, tarnBack, accReport, roomDetail,
                  kGuestLedgerView, kCityLedgerView,
                  "CREATE INDEX ix_tblstatus_sdate ON tblstatus (sdate)",
                  "CREATE INDEX ix_PreviusMaster_sdate ON PreviusMaster (SDATE)",
                  "CREATE INDEX ix_tblGuestLedger_sdate ON tblGuestLedger (sDate)",
                  "CREATE INDEX ix_tblAcc_Report_tdate ON tblAcc_Report (TDate)"}},
         // The access words of the service entry form's day close and
         // room-rent button, as hashes; the management reports' views.
         Version{2,
                 {Step::computedRows(QStringLiteral("INSERT INTO tblSetting(fldKey, fldValue) VALUES(?, ?)"),
                                     [] {
                                         return std::vector<Params>{
                                             {QString::fromLatin1(kDayCloseCode), deliveredDayCloseCode()},
                                             {QString::fromLatin1(kRoomRentCode), deliveredRoomRentCode()}};
                                     }),
                  kCompanyProductivityView, kCountryProductivityView, kCompanyHistoryView, kReferenceView,
                  kMasterSubView, kCompanyProMainView}},
         // The city ledger's balances, filled once from every row already
         // posted, and the trigger that keeps them from then on; the booked
         // nights by day.
         Version{3, concat({cityBalance, cityDelta, cityDeltaStep(0), cityDeltaStep(1), cityDeltaStep(2),
                            "INSERT INTO tblCityBalance(AC_NO, DR, CR) SELECT AC_NO, COALESCE(SUM(DR), 0), "
                            "COALESCE(SUM(CR), 0) FROM city WHERE AC_NO IS NOT NULL GROUP BY AC_NO",
                            // The close keeps the booked nights of its day.
                            "CREATE INDEX ix_tarn_date ON tblRoomControlTARN (date)"},
                           replaceView(QStringLiteral("vwCityLedger"), QString::fromLatin1(kCityLedgerBalanceSelect)))},
         // The revenue statement's guest-nights of a year read from the
         // index alone: the day's snapshots by date with their room and
         // persons, not every snapshot row of the year fetched.
         Version{4, {"CREATE INDEX ix_PreviusMaster_sdate_guests ON PreviusMaster (SDATE, roomno, person)"}},
         // The ledger's balances the closes before kept as a running sum
         // (each day's closing balance added to the day before's): each row's
         // own day total is its sum less its opening, and each opening is
         // then the day before's own total. The first statement reads and
         // writes one row at a time; the second reads only what the first
         // wrote, so neither depends on the order rows are updated in.
         Version{5,
                 {"UPDATE tblAcc_Report SET TDate_Balance = COALESCE(TDate_Balance, 0) - COALESCE(Opening, 0)",
                  Step([](const Dialect& d) {
                      return QStringLiteral("UPDATE tblAcc_Report SET Opening = COALESCE((SELECT MAX(p.TDate_Balance) "
                                            "FROM tblAcc_Report p WHERE p.TDate = %1), 0)")
                          .arg(d.addDays(QStringLiteral("tblAcc_Report.TDate"), -1));
                  })}},
         Version{6, concat(replaceView(QStringLiteral("vwGuestLedger"), exactGuestLedgerSelect),
                           replaceView(QStringLiteral("vwCityLedger"), exactCityLedgerSelect))},
         // A line voided in small letters ("y") is left out of the ledger on
         // SQLite too, as PostgreSQL's column already compared it.
         Version{7, replaceView(QStringLiteral("vwGuestLedger"), exactGuestLedgerSelect)}}});
}

}  // namespace hotel::nightaudit
