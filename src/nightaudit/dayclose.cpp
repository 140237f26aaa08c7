#include "dayclose.h"
#include "statements/daysums.h"

#include "core/progress.h"

#include "roomrent.h"
#include "admin/adminsettings.h"
#include "core/audit.h"
#include "core/businessdate.h"
#include "core/moneysql.h"
#include "core/schema.h"
#include "folio/foliobalance.h"
#include "folio/outletbills.h"
#include "frontoffice/frontofficeschema.h"
#include "roomchart/guestnames.h"

#include <QFileInfo>
#include <QHash>
#include <QTime>
#include <functional>
#include <optional>

namespace hotel::nightaudit {

namespace {

const QString kAuditDetails = QStringLiteral("Service Entry Form");
constexpr int kCashEntryRoom = 4000;
// The days before the closed one whose kept sums the close checks: the
// month statements read most.
constexpr int kDaySumsCheckedAtClose = 31;

QString usDate(const QDate& d) { return d.toString(QStringLiteral("MM/dd/yyyy")); }

DayCloseRefusal refusal(DayCloseRefusal::Kind k, const QString& message)
{
    DayCloseRefusal r;
    r.kind = k;
    r.message = message;
    return r;
}

struct Outlet {
    QString key;
    QString serviceEntryMessage;
    QString nightAuditMessage;  // empty: the administrator's close does not ask it
    QString table;              // the lines a pending bill of the day stands in
    QString pending;            // what makes a line of the day pending
};

// The desks the close asks that are not installed outlets (or not yet):
// the installed outlets register their own test and messages with the folio.
const QList<Outlet>& otherDesks()
{
    const QString open = QStringLiteral("paid = 'N' AND closer = 'N' AND cancel = 'N'");
    static const QList<Outlet> o = {
        {QStringLiteral("bar"), QStringLiteral(" 'BAR' Bill is pending..."), QString(), QStringLiteral("salesK"), open},
        {QStringLiteral("housekeeping"), QStringLiteral(" Housekeeping Bill is pending..."),
         QStringLiteral(" Housekeeping Bill is pending..."), QStringLiteral("salesHK"), open},
        {QStringLiteral("giftshop"), QStringLiteral(" Gift Shop Bill is pending..."), QString(), QStringLiteral("salesGF"),
         open},
        {QStringLiteral("spa"), QStringLiteral(" SPA Bill is pending..."), QString(), QStringLiteral("salesSPA"), open},
        {QStringLiteral("function"), QStringLiteral(" Function Bill is pending..."), QString(),
         QStringLiteral("tblfun_dtl_dtl"), QStringLiteral("paid = 0 AND close = 0")},
    };
    return o;
}

// In the close's order: the installed outlets in the order they registered
// (the main restaurant first), then the other desks, each once.
QList<Outlet> outlets()
{
    QList<Outlet> all;
    QStringList keys;
    for (const auto& [key, check] : folio::pendingBillChecks()) {
        if (check.serviceEntryMessage.isEmpty() && check.nightAuditMessage.isEmpty())
            continue;
        all.push_back({key, check.serviceEntryMessage, check.nightAuditMessage, QString(), QString()});
        keys << key;
    }
    for (const Outlet& o : otherDesks())
        if (!keys.contains(o.key))
            all.push_back(o);
    return all;
}

QHash<QString, OutletDayTest>& outletTests()
{
    static QHash<QString, OutletDayTest> t;
    return t;
}

// One desk's question of the day: a selection that finds a row when a bill
// is pending, or a test asked on its own (a test set in place of an outlet,
// an outlet that answers only through a function); neither: nothing pending.
struct DayAsk {
    std::optional<std::pair<QString, Params>> query;
    std::function<bool()> alone;
};

// A test set here first (tests stand in for an outlet); then the folio's
// pending-bill registry, which the installed outlets answer, so the day
// close asks the question the room change and the check-out ask; an outlet
// that registered no test of the day is asked through its lines' table as
// the program declares it, and one not installed has none pending.
DayAsk dayAsk(Database& db, const Outlet& o, const QDate& day, const QHash<QString, OutletDayTest>& tests)
{
    const auto test = tests.constFind(o.key);
    if (test != tests.constEnd())
        return {std::nullopt, [&db, day, f = *test] { return f(db, day); }};
    for (const auto& [key, check] : folio::pendingBillChecks()) {
        if (key != o.key)
            continue;
        if (check.pendingOnDayQuery)
            return {check.pendingOnDayQuery(day), {}};
        if (check.pendingOnDay)
            return {std::nullopt, [&db, day, f = check.pendingOnDay] { return f(db, day); }};
    }
    if (o.table.isEmpty() || schema::declaredColumns(o.table).empty())
        return {};
    return {std::pair<QString, Params>{QStringLiteral("SELECT 1 FROM %1 WHERE date = ? AND %2").arg(o.table, o.pending),
                                       {day}},
            {}};
}

// The first of the asks, in order, that finds a pending bill (-1: none).
// The runs of selections go as one statement that answers which of them
// finds a bill first, so the close asks every desk in one round trip.
qsizetype firstPending(Database& db, const QVector<DayAsk>& asks)
{
    for (qsizetype i = 0; i < asks.size();) {
        QStringList whens;
        Params values;
        QVector<qsizetype> run;
        for (; i < asks.size() && asks[i].query; ++i) {
            whens << QStringLiteral("WHEN EXISTS (%1) THEN %2").arg(asks[i].query->first).arg(run.size());
            values += asks[i].query->second;
            run << i;
        }
        if (!run.isEmpty()) {
            const qint64 hit = qRound64(variantNumber(
                db.scalar(QStringLiteral("SELECT CASE %1 ELSE -1 END").arg(whens.join(QLatin1Char(' '))), values)));
            if (hit >= 0 && hit < run.size())
                return run[hit];
            continue;
        }
        if (asks[i].alone && asks[i].alone())
            return i;
        ++i;
    }
    return -1;
}

const char* kPaymentCodes = "'SP004', 'SPT05', 'SP006', 'SP007', 'SP008'";

// The cash-entry room's balance of the day, as each close computes it.
Money cashDifference(Database& db, const QDate& day, CloseRunner who)
{
    if (who == CloseRunner::NightAudit) {
        const RecordSet rs = db.query(
            QStringLiteral("SELECT COALESCE(SUM(COALESCE(ammount, 0) + COALESCE(service, 0) + COALESCE(tax, 0)), 0) AS charges, "
                           "COALESCE(SUM(COALESCE(credit, 0)), 0) AS credits FROM s1 WHERE date = ? AND roomno = ? AND close = 0"),
            {day, kCashEntryRoom});
        return rs.moneyAt(0, "charges").roundToPoisa() - rs.moneyAt(0, "credits").roundToPoisa();
    }
    const RecordSet rs = db.query(
        QStringLiteral("SELECT COALESCE(SUM(CASE WHEN NOT (%2) THEN COALESCE(ammount, 0) + COALESCE(service, 0) "
                       "+ COALESCE(tax, 0) ELSE 0 END), 0) AS charges, "
                       "COALESCE(SUM(CASE WHEN %2 THEN COALESCE(service, 0) + COALESCE(tax, 0) "
                       "+ COALESCE(credit, 0) ELSE 0 END), 0) AS adjusted, "
                       "COALESCE(SUM(CASE WHEN scode IN (%1) THEN COALESCE(credit, 0) ELSE 0 END), 0) AS paid "
                       "FROM s1 WHERE LOWER(COALESCE(Bfast, 'N')) <> 'y' AND date = ? AND roomno = ?")
            .arg(QLatin1String(kPaymentCodes), folio::adjustmentSql()),
        {day, kCashEntryRoom});
    // Each side to the whole Taka first, as FormatWhole shows them (a half
    // away from zero).
    const Money charges = rs.moneyAt(0, "charges").roundHalfUpToTaka();
    const Money paid = (rs.moneyAt(0, "adjusted") + rs.moneyAt(0, "paid")).roundHalfUpToTaka();
    return charges - paid;
}

// The stays the history keeps for the day: every in-house stay, and every
// stay that arrived and left on the business day (bound: the day the close
// locked and read, which is the date table's until the close moves it). The
// day is a plain condition of each stay, not a join: crossed with the date
// table under an OR, every stay was paired with the date before either test
// ran; and a bound day, not a subquery of the date table, so that each side
// of the OR is an index's (the stays in house, the departures of the day)
// instead of a read of every stay the hotel ever had.
const char* kHistoryStays = "m.gust = 1 OR (m.dod = ? AND m.doar = m.dod)";

void historySnapshots(Database& db, const QDate& day, bool stays)
{
    // The guests of those stays, looked up by the card's index from each
    // stay (a card is one stay's). The card is matched as the range from it
    // to itself, the same rows as its equality: an equality PostgreSQL may
    // hash every guest row the hotel ever had against (it prices a read of
    // them all below a few hundred look-ups, and the read grows with the
    // history), where a range it can only look up.
    QStringList guestCols;
    for (const QString& c : masterSubColumns())
        guestCols << QStringLiteral("g.") + c;
    db.exec(QStringLiteral("INSERT INTO PreviousGuest(SDATE, %1) SELECT ?, %2 FROM Master m JOIN MasterSub g "
                           "ON g.rcard >= m.rcard AND g.rcard <= m.rcard WHERE %3")
                .arg(masterSubColumns().join(QStringLiteral(", ")), guestCols.join(QStringLiteral(", ")),
                     QLatin1String(kHistoryStays)),
            {day, day});
    if (!stays)
        return;
    // The stays in house: each of them is among the history's stays by its
    // own card, so the card's test is only that it has one.
    const QString stayCols = masterColumns().join(QStringLiteral(", "));
    db.exec(QStringLiteral("INSERT INTO PreviusMaster(SDATE, %1) SELECT ?, %1 FROM Master WHERE gust = 1 AND rcard IS NOT NULL")
                .arg(stayCols),
            {day});
}

}  // namespace

void foldCityBalance(Database& db)
{
    const QString fold = QStringLiteral("INSERT INTO tblCityBalance(AC_NO, DR, CR) "
                                        "SELECT AC_NO, SUM(DR), SUM(CR) FROM %1 GROUP BY AC_NO "
                                        "ON CONFLICT (AC_NO) DO UPDATE SET DR = tblCityBalance.DR + excluded.DR, "
                                        "CR = tblCityBalance.CR + excluded.CR");
    if (db.backend() == Backend::PostgreSQL) {
        // The deltas removed are the ones folded, in one statement: one
        // that another workstation commits meanwhile is not among them and
        // is left for the next close.
        db.exec(QStringLiteral("WITH folded AS (DELETE FROM tblCityDelta RETURNING AC_NO, DR, CR) ")
                + fold.arg(QStringLiteral("folded")));
        return;
    }
    // The deltas marked first are the ones folded and removed: one that
    // another workstation commits meanwhile is left for the next close.
    db.exec(QStringLiteral("UPDATE tblCityDelta SET fldFolded = 1 WHERE fldFolded = 0"));
    db.exec(QStringLiteral("INSERT INTO tblCityBalance(AC_NO, DR, CR) "
                           "SELECT AC_NO, SUM(DR), SUM(CR) FROM tblCityDelta WHERE fldFolded = 1 GROUP BY AC_NO "
                           "ON CONFLICT (AC_NO) DO UPDATE SET DR = tblCityBalance.DR + excluded.DR, "
                           "CR = tblCityBalance.CR + excluded.CR"));
    db.exec(QStringLiteral("DELETE FROM tblCityDelta WHERE fldFolded = 1"));
}

namespace {

void ledgerSnapshots(Database& db, const QDate& day)
{
    const QString g = QStringLiteral("roomno, rcard, fname, lname, nameco, gtype, doar, dod, taka, charges, credits, balance");
    db.exec(QStringLiteral("INSERT INTO tblGuestLedger(sDate, %1) SELECT ?, %1 FROM vwGuestLedger").arg(g), {day});
    foldCityBalance(db);
    const QString c = QStringLiteral("CA_NO, CA_NAME, CA_LEDGER, DR, CR, Total");
    db.exec(QStringLiteral("INSERT INTO tblCityLedger(sDate, %1) SELECT ?, %1 FROM vwCityLedger").arg(c), {day});
    db.exec(QStringLiteral("INSERT INTO tblRoomControlTARN_Back(roomtype, date, roomno, CardNo) "
                           "SELECT roomtype, date, roomno, CardNo FROM tblRoomControlTARN WHERE date = ?"),
            {day});
}

// The closing balance of the in-house guest ledger: the whole open balance
// of every in-house stay's room (a room with two stays in house counted for
// each), kept beside the day before's closing balance as the day's opening.
// The next day's control sheet opens on it: a sum of whole balances carried
// from day to day would be the balance of nothing. The open lines are
// joined to the stays in house and summed once, where summing them by room
// first and joining the rooms' sums after took twice as long on the
// server: the same figure. The sum is taken to the poisa, half to the even,
// in the statement that writes the row (whole millionths, as Money rounds
// it), so that the row costs no round trip of its own.
void ledgerBalance(Database& db, const QDate& day)
{
    // Each line's part in one sum: an adjustment takes its credit, service
    // and VAT off; a payment or transfer its credit; any other line adds its
    // amount, service and VAT (a payment's too). One sum with one test a
    // line, where a sum of each kind made the server test and add each line
    // three times.
    const QString charge = QStringLiteral("COALESCE(l.ammount, 0) + COALESCE(l.service, 0) + COALESCE(l.tax, 0)");
    const QString open =
        QStringLiteral("COALESCE(SUM(CASE WHEN l.scode IS NULL THEN 0 "
                       "WHEN %2 THEN -(COALESCE(l.credit, 0) + COALESCE(l.service, 0) + COALESCE(l.tax, 0)) "
                       "WHEN l.scode IN (%1, 'n', 'CA001', 'CC001', 'CC002', 'CR001') THEN %3 - COALESCE(l.credit, 0) "
                       "ELSE %3 END), 0)")
            .arg(QLatin1String(kPaymentCodes), folio::adjustmentSql(QStringLiteral("l")), charge);
    // The closing balance as FormatMoney writes it: a half poisa away from zero.
    const QString poisa = moneysql::halfAwaySql(QStringLiteral("b.open"), 10000);
    db.exec(QStringLiteral("INSERT INTO tblAcc_Report(Opening, TDate, fld3, fld4, fld5, fld6, fld7, fld8, fld9, fld10, "
                           "fld11, TDate_Balance) SELECT COALESCE((SELECT MAX(TDate_Balance) FROM tblAcc_Report "
                           "WHERE TDate = ?), 0), ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, %2 / 100 + (%2 % 100) / 100.0 "
                           "FROM (SELECT %1 AS open FROM Master m JOIN s1 l ON l.roomno = m.roomno AND l.close = 0 "
                           "AND LOWER(COALESCE(l.Bfast, 'N')) <> 'y' WHERE m.gust = 1) b")
                .arg(db.dialect().millionthsSql(open), poisa),
            {day.addDays(-1), day});
}

}  // namespace

DayCloseRefusal dayCloseGuard(const QDate& businessDate, const QDate& today)
{
    if (businessDate == today)
        return refusal(DayCloseRefusal::AlreadyClosed, QStringLiteral("Day already close...!!!"));
    return {};
}

DayCloseRefusal closedDayRefusal(const QDate& shownDay, const QDate& businessDate, const QDate& today)
{
    if (!businessDate.isValid() || businessDate != shownDay) {
        DayCloseRefusal r = refusal(DayCloseRefusal::AlreadyClosed, dayClosedMessage(shownDay, businessDate));
        r.businessDate = businessDate;
        return r;
    }
    return dayCloseGuard(businessDate, today);
}

void setOutletDayTest(const QString& outlet, OutletDayTest test)
{
    if (test)
        outletTests().insert(outlet, std::move(test));
    else
        outletTests().remove(outlet);
}

DayCloseRefusal checkDayClose(Database& db, const QDate& day, CloseRunner who)
{
    const Money diff = cashDifference(db, day, who);
    const QString shown = who == CloseRunner::ServiceEntry ? FormatWhole(diff) : diff.toString();
    if (diff > Money::fromTaka(1))
        return refusal(DayCloseRefusal::CashPending, QStringLiteral(" Today cash entry payment receive is pending... Tk. ") + shown);
    if (diff < Money::fromTaka(-1))
        return refusal(DayCloseRefusal::CashOver, QStringLiteral(" Today cash entry payment receive is over... Tk. ") + shown);
    QVector<DayAsk> asks;
    QStringList messages;
    for (const Outlet& o : outlets()) {
        const QString message = who == CloseRunner::ServiceEntry ? o.serviceEntryMessage : o.nightAuditMessage;
        if (message.isEmpty())
            continue;
        asks << dayAsk(db, o, day, outletTests());
        messages << message;
    }
    if (const qsizetype pending = firstPending(db, asks); pending >= 0)
        return refusal(DayCloseRefusal::PendingBill, messages[pending]);
    if (who == CloseRunner::ServiceEntry
        && db.exists(QStringLiteral("SELECT 1 FROM Master WHERE gust = 1 AND roomno < ? AND dod = ?"),
                     {kCashEntryRoom, day}))
        return refusal(DayCloseRefusal::DueDepartures, QStringLiteral(" Please check out the expected departure guest..."));
    return {};
}

QString dayCloseQuestion(const QDate& day)
{
    return QStringLiteral("Are you sure to close the day for  ") + day.toString(QStringLiteral("dd-MMM-yyyy"))
        + QStringLiteral(" ...???");
}

DayCloseResult closeDay(Database& db, const ClerkContext& clerk, const QDate& shownDay, CloseRunner who,
                        Money dollarRate, const QDate& today)
{
    DayCloseResult r;
    const bool service = who == CloseRunner::ServiceEntry;
    progress::Task task(QStringLiteral("Closing the day"), 5);
    // The embedded file, once, before anything is written: a damaged file
    // gets no rent, no snapshots and no new date (its backup would be
    // refused after the commit). The backup after the close takes this
    // answer instead of reading every page again.
    std::optional<QString> fileCheck;
    if (db.backend() == Backend::SQLite) {
        task.step(0, QStringLiteral("Checking the database file"));
        fileCheck = databaseDamage(db);
        if (!fileCheck->isEmpty()) {
            r.fileCheck = fileCheck;
            r.refusal = refusal(DayCloseRefusal::DamagedFile, damagedCloseText(db.settings().sqlitePath, *fileCheck));
            return r;
        }
    }
    db.retrying([&] {
        r = DayCloseResult();
        r.fileCheck = fileCheck;
        task.step(0, QStringLiteral("Checking the day"));
        Transaction t(db);
        const QDate day = lockBusinessDate(db);
        if ((r.refusal = closedDayRefusal(shownDay, day, today)))
            return;
        // Every row of the close is dated the closing day.
        ClerkContext dayClerk = clerk;
        dayClerk.businessDate = day;
        if ((r.refusal = checkDayClose(db, day, who)))
            return;
        task.step(1, QStringLiteral("Posting the room rent"));
        statusSnapshot(db, day, service);
        const RentPosting rent =
            postRoomRent(db, dayClerk, day, service ? RentRunner::ServiceEntryClose : RentRunner::NightAuditClose,
                         dollarRate, RentAudit::WithCaller);
        task.step(2, QStringLiteral("Keeping the day's stays and guests"));
        if (!service)
            db.exec(QStringLiteral("INSERT INTO tbldayclose(date, fldTime, UserId) VALUES(?, ?, ?)"),
                    {day, timeOfDay(), clerk.userId});
        historySnapshots(db, day, service);
        if (service) {
            task.step(3, QStringLiteral("Keeping the guest ledger"));
            roomchart::rebuildGuestNames(db);
            ledgerSnapshots(db, day);
            ledgerBalance(db, day);
        }
        task.step(4, QStringLiteral("Moving to the next day"));
        // The rent's audit row and the close's, numbered in that order, in one statement.
        QVector<AuditAction> audits;
        if (rent.audit)
            audits << *rent.audit;
        audits << AuditAction{kAuditDetails, QStringLiteral("Dayclose : ") + timeOfDay(),
                              QStringLiteral("Dayclosed : ") + usDate(day)};
        writeAudits(db, dayClerk, audits);
        // The statements' sums of the day, from every row it now has: a row
        // written to it from here on is a closed day's, whose writer drops them.
        reports::keepDaySums(db, day, day);
        const QDate next = day.addDays(1);
        if (db.exec(QStringLiteral("UPDATE tblDate SET SDATE = ? WHERE SDATE = ?"), {next, day}) != 1) {
            r.refusal = refusal(DayCloseRefusal::AlreadyClosed, QStringLiteral("Day already close...!!!"));
            return;
        }
        t.commit();
        task.step(5);
        r.closedDay = day;
        r.newDay = next;
        r.roomsCharged = rent.rooms;
        r.transfers = rent.transfers;
    });
    return r;
}

QString DayCloseBackup::failureMessage() const
{
    if (result.ok)
        return {};
    if (result.damaged)
        return result.failure;
    if (result.failure == admin::dumpMissingReason())
        return QStringLiteral("No database backup was made: ") + result.failure + QLatin1Char('.');
    return QStringLiteral("No database backup was made in %1: %2.").arg(folder, result.failure);
}

DayCloseBackup backupAfterClose(Database& db, const QDate& businessDate, const std::optional<QString>& fileCheck)
{
    DayCloseBackup b;
    // The kept sums of the days before, against what they keep of their
    // rows, after the close's transaction (no save waits for it) and before
    // the copy: a change made while the triggers did not fire (a restore of
    // one table, triggers turned off) is found and the days kept again. A
    // bounded span, so that this reads no more as the hotel's history grows;
    // the manual backup and the administrator's command check every day.
    b.folder = admin::backupFolder(db);
    const QString path = admin::backupFileName(b.folder, businessDate.addDays(-1), admin::databaseName(db));
    const auto checkSums = [&] { reports::checkDaySums(db, businessDate.addDays(-1 - kDaySumsCheckedAtClose)); };
    b.result = admin::backupDatabase(db, path, fileCheck, {reports::checkingDaySumsText(), checkSums});
    return b;
}

QString damagedCloseText(const QString& file, const QString& found)
{
    return QStringLiteral("The database file %1 is damaged (%2): the day was not closed and nothing was written.\n\n%3")
        .arg(QFileInfo(file).absoluteFilePath(), found, damagedDatabaseAdvice());
}

}  // namespace hotel::nightaudit
