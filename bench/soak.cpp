// The many-workstation soak: workstations, each a process of its own with
// its own connection and workstation key, repeat check-in, posting, a
// restaurant bill settled to the room, payment and check-out on a small
// generated hotel for a while; one of them is
// killed in the middle of a posting, and the database server may be
// restarted once on the way (--restart names the command). At the end the
// invariants are checked and printed; the exit code says whether they held.
//
//   hotel_soak [--postgres] [--own-database] [--file hotel.db] [--workstations 20]
//              [--seconds 180] [--restart "command"] [--no-kill]
//
// PostgreSQL: the server HOTEL_TEST_PG_* name; --own-database makes a
// database of the run's own there and drops it after (the test suite's way).

#include "hotelgen.h"
#include "ops.h"

#include "core/db.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/money.h"
#include "core/schema.h"
#include "folio/checkout.h"
#include "folio/foliobalance.h"
#include "folio/posting.h"
#include "frontoffice/checkin.h"
#include "roomchart/roomstatus.h"
#include "shell/windows/startup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTime>
#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

using namespace hotel;

namespace {

// Flushed line by line: a worker's output may go to a pipe, where it would otherwise sit in the
// buffer, and the parent waits for one of these lines before it kills workstation 0.
void say(const QString& s)
{
    std::printf("%s\n", qPrintable(s));
    std::fflush(stdout);
}

// Reads the business date from the program-wide values and the workstation from the connection, so
// `worker` must have set both before the first call. Station 3 signs as DESK3.
ClerkContext clerk(Database& db, int station)
{
    ClerkContext c;
    c.businessDate = G().BusinessDate;
    c.userId = QStringLiteral("DESK%1").arg(station);
    c.shiftId = 1;
    c.workstation = db.workstation();
    return c;
}

// One worker's tallies for its closing line. `refused` counts check-ins answered with something
// other than Saved; `failures` counts rounds cut short by a DbError.
struct Counts {
    int checkIns = 0, refused = 0, postings = 0, settlements = 0, payments = 0, checkOuts = 0, failures = 0;
};

// One workstation's loop until the deadline.
int worker(const ConnectionSettings& settings, int station, int seconds, bool holdInSave)
{
    shell::registerAll();
    std::unique_ptr<Database> db;
    Counts n;
    QElapsedTimer clock;
    clock.start();
    // A seed of its own for each station: the desks draw different rooms and amounts, and a
    // station draws from the same sequence in every run.
    QRandomGenerator random(quint32(1000 + station));
    bool held = false;
    if (holdInSave) {
        // Called from within a folio posting. It announces itself once and then sleeps, which
        // gives the parent up to 30 seconds to kill the process while the save is unfinished.
        // `held` lets later postings pass without a stop.
        folio::afterStaysReadHook() = [&] {
            if (held)
                return;
            held = true;
            say(QStringLiteral("workstation %1: IN SAVE").arg(station));
            QThread::sleep(30);  // killed here
        };
    }
    // The deadline is looked at only between rounds, so a round begun just before it is still
    // carried to its end.
    while (clock.elapsed() < qint64(seconds) * 1000) {
        try {
            // Opened inside the try: when the open itself throws, `db` stays null and the next
            // round tries again. Otherwise one connection serves all the rounds.
            if (!db) {
                db = Database::open(settings, QStringLiteral("soak%1").arg(station));
                db->setWorkstation(QStringLiteral("DESK-%1").arg(station));
                G().DbConnection = db.get();
                G().BusinessDate = shell::readBusinessDate(*db);
                G().UserId = QStringLiteral("DESK%1").arg(station);
            }
            const RecordSet rooms = db->query(QStringLiteral("SELECT Room_No FROM rlist ORDER BY Room_No"));
            // Drawn without regard to who is in the room, so that several desks can meet on the
            // same one. A check-in that is then not saved is an expected outcome and ends the
            // round as refused, not as a failure.
            const int room = int(variantNumber(rooms.at(int(random.bounded(rooms.rowCount())), "Room_No")));
            roomchart::markRoomReady(*db, room);
            const frontoffice::CheckInData d = bench::walkIn(room, QStringLiteral("STANDARD"), G().BusinessDate, 1,
                                                             QStringLiteral("SOAK%1").arg(station), Money::fromTaka(4000));
            const frontoffice::CheckInResult in = frontoffice::saveSingleCheckIn(*db, clerk(*db, station), d);
            if (in.kind != frontoffice::CheckInResult::Saved) {
                ++n.refused;
                continue;
            }
            ++n.checkIns;
            // From 100 to 999 taka, as the upper bound of the draw is excluded. The dinner below
            // is drawn the same way, from 200 to 999.
            const Money amount = Money::fromTaka(100 + random.bounded(900));
            if (folio::postToFolio(*db, clerk(*db, station), bench::laundryCharge(room, G().BusinessDate, amount)).kind == folio::PostingResult::Saved)
                ++n.postings;
            if (bench::dineInRoom(*db, clerk(*db, station), room, Money::fromTaka(200 + random.bounded(800))))
                ++n.settlements;
            // Another desk may have posted to the room meanwhile: settle what
            // the folio shows until the check-out takes it.
            for (int attempt = 0; attempt < 5; ++attempt) {
                // Read anew at each attempt, since a charge posted after the last payment changes
                // it. A zero balance posts no payment, and the check-out is tried either way.
                // After five attempts without success the stay is left in house and the worker
                // goes on to its next round.
                const Money due = folio::roomBalance(*db, room).balance();
                if (!due.isZero() &&
                    folio::postToFolio(*db, clerk(*db, station), bench::cashPayment(room, G().BusinessDate, due)).kind == folio::PostingResult::Saved)
                    ++n.payments;
                const folio::CheckOutResult out = folio::checkOutRoom(*db, clerk(*db, station), room);
                if (out.kind == folio::CheckOutResult::CheckedOut) {
                    ++n.checkOuts;
                    break;
                }
            }
        } catch (const DbError& e) {
            // A database error gives up the round wherever it stood, perhaps with the guest
            // checked in and not yet out. After a lost connection the pause keeps the loop from
            // failing over and over while the server restarts.
            ++n.failures;
            say(QStringLiteral("workstation %1: %2").arg(station).arg(e.plainReason()));
            if (e.kind() == DbErrorKind::ConnectionLost)
                QThread::msleep(500);
        }
    }
    say(QStringLiteral("workstation %1: %2 check-ins (%3 refused), %4 postings, %5 restaurant settlements, "
                       "%6 payments, %7 check-outs, %8 failures")
            .arg(station)
            .arg(n.checkIns)
            .arg(n.refused)
            .arg(n.postings)
            .arg(n.settlements)
            .arg(n.payments)
            .arg(n.checkOuts)
            .arg(n.failures));
    // Zero whatever was counted: the parent judges the run by the database's contents, not by its
    // workers' exit codes.
    return 0;
}

struct Invariant {
    const char* what;
    const char* sql;  // the rows that break it
};

// Each invariant as the rows that would break it: none may come back.
bool checkInvariants(Database& db)
{
    // Add a check as a query that returns only offending rows, with a telling value in the first
    // column, since that is printed as the example. The queries must run on both SQLite and
    // PostgreSQL. The occupancy check compares with <> so that it finds both errors: a room marked
    // occupied with no stay, and a stay in a room not so marked.
    const std::vector<Invariant> invariants = {
        {"no duplicate registration card", "SELECT rcard FROM Master GROUP BY rcard HAVING COUNT(*) > 1"},
        {"no duplicate guest number", "SELECT NewRegNo FROM MasterSub GROUP BY NewRegNo HAVING COUNT(*) > 1"},
        {"no duplicate folio line number", "SELECT itemid FROM s1 GROUP BY itemid HAVING COUNT(*) > 1"},
        {"no duplicate receipt number",
         "SELECT fldReceiptNo FROM tblMoneyReceipt GROUP BY fldReceiptNo HAVING COUNT(*) > 1"},
        {"no duplicate audit number", "SELECT fldId FROM tblAudit GROUP BY fldId HAVING COUNT(*) > 1"},
        {"no room with two stays in house", "SELECT roomno FROM Master WHERE gust = 1 GROUP BY roomno HAVING COUNT(*) > 1"},
        {"a room is occupied exactly when a stay is in house",
         "SELECT Room_No FROM rlist r WHERE (gust = 1) <> EXISTS (SELECT 1 FROM Master m WHERE m.gust = 1 AND m.roomno = r.Room_No)"},
        {"every stay in house has its guest in house",
         "SELECT rcard FROM Master m WHERE gust = 1 AND NOT EXISTS (SELECT 1 FROM MasterSub g WHERE g.rcard = m.rcard AND g.gust = 1)"},
        {"every stay that has left owes nothing",
         "SELECT m.rcard FROM Master m JOIN s1 ON s1.billno = m.rcard WHERE m.gust = 0 GROUP BY m.rcard "
         "HAVING ABS(SUM(s1.ammount + s1.service + s1.tax - s1.credit)) > 0.005"},
        {"no open line of a stay that has left",
         "SELECT s1.itemid FROM s1 JOIN Master m ON m.rcard = s1.billno WHERE m.gust = 0 AND s1.close = 0"},
        {"every cash receipt has its payment line",
         "SELECT r.fldReceiptNo FROM tblMoneyReceipt r WHERE NOT EXISTS "
         "(SELECT 1 FROM s1 WHERE s1.billno = r.Rcard AND s1.scode = 'SP004')"},
        {"no restaurant bill settled twice", "SELECT kotno FROM bill1 GROUP BY kotno HAVING COUNT(*) > 1"},
        // SBA01: the restaurant's folio code; the generated lines carry no bill.
        {"no restaurant bill on a folio twice",
         "SELECT trbillno FROM s1 WHERE scode = 'SBA01' AND trbillno <> 'N' AND Sname <> 'TIPS' "
         "GROUP BY trbillno HAVING COUNT(*) > 1"},
        {"every settled restaurant bill has its lines paid",
         "SELECT b.kotno FROM bill1 b WHERE EXISTS (SELECT 1 FROM sales l WHERE l.kotno = b.kotno "
         "AND l.cancel = 'N' AND l.paid <> 'Y')"},
        {"the city ledger's postings balance",
         "SELECT S1Id FROM city WHERE SourceKind = 'FOLIO' GROUP BY S1Id HAVING SUM(DR) <> SUM(CR) AND COUNT(*) > 1"},
    };
    // A broken invariant does not stop the loop, so one run reports all that are broken.
    bool ok = true;
    for (const Invariant& i : invariants) {
        const RecordSet rs = db.query(QString::fromLatin1(i.sql));
        const bool held = rs.isEmpty();
        ok = ok && held;
        say(QStringLiteral("  %1 %2%3")
                .arg(held ? QStringLiteral("held  ") : QStringLiteral("BROKEN"), QString::fromLatin1(i.what),
                     held ? QString() : QStringLiteral(" (for example %1)").arg(variantText(rs.row(0).field(0)))));
    }
    // Every folio's balance as the one balance reads it equals its lines' sum.
    const QHash<int, folio::FolioBalance> balances = folio::roomBalances(db);
    // The condition on open lines stands in the join and not in the WHERE, so that a stay with no
    // open line is still compared, with a sum of 0.
    const RecordSet sums = db.query(QStringLiteral(
        "SELECT m.roomno, COALESCE(SUM(s1.ammount + s1.service + s1.tax - s1.credit), 0) AS balance FROM Master m "
        "LEFT JOIN s1 ON s1.billno = m.rcard AND s1.close = 0 WHERE m.gust = 1 GROUP BY m.roomno"));
    int differing = 0;
    for (int r = 0; r < sums.rowCount(); ++r) {
        const int room = int(variantNumber(sums.at(r, "roomno")));
        const Money sum = sums.moneyAt(r, "balance");
        // A difference of exactly one poisa passes as rounding; two poisa count the room as
        // differing.
        if ((balances.value(room).balance() - sum).abs() > Money::fromPoisa(1))
            ++differing;
    }
    say(QStringLiteral("  %1 every folio's balance equals the sum of its lines%2")
            .arg(differing ? QStringLiteral("BROKEN") : QStringLiteral("held  "),
                 differing ? QStringLiteral(" (%1 rooms)").arg(differing) : QString()));
    ok = ok && differing == 0;
    // No transaction left open: PostgreSQL lists none idle in one; SQLite's
    // write lock is free.
    bool open = false;
    if (db.backend() == Backend::PostgreSQL) {
        // The pattern's trailing % also takes in transactions left idle after an error. This
        // connection is active while it runs the query, so it does not count itself.
        open = variantNumber(db.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = "
                                                      "current_database() AND state LIKE 'idle in transaction%'"))) > 0;
    } else {
        try {
            Transaction t(db);
            // Writes each date back unchanged, only to need the write lock. If another connection
            // still holds it, the statement fails with a DbError and the transaction is reported
            // as open.
            db.exec(QStringLiteral("UPDATE tblDate SET SDATE = SDATE"));
        } catch (const DbError&) {
            open = true;
        }
    }
    say(QStringLiteral("  %1 no transaction left open").arg(open ? QStringLiteral("BROKEN") : QStringLiteral("held  ")));
    return ok && !open;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // The local `kill` hides the POSIX function of that name, which is why the call below is
    // written ::kill.
    bool postgres = false, ownDatabase = false, kill = true;
    int stations = 20, seconds = 180, station = -1;
    // Set by --hold, which the parent passes to workstation 0 only. Like --worker and --database,
    // it is a switch between the parent and the processes it starts.
    bool hold = false;
    QString file, restart, database;
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        // An option that needs a value but stands last matches no branch and ends the program with
        // exit code 2, as an unknown one does. Numbers are brought into range instead of refused:
        // --workstations 500 runs 100, and a word in place of the number gives 1.
        const bool more = i + 1 < args.size();
        if (a == "--postgres")
            postgres = true;
        else if (a == "--own-database")
            ownDatabase = true;
        else if (a == "--no-kill")
            kill = false;
        else if (a == "--hold")
            hold = true;
        else if (a == "--file" && more)
            file = args[++i];
        else if (a == "--database" && more)
            database = args[++i];
        else if (a == "--workstations" && more)
            stations = qBound(1, args[++i].toInt(), 100);
        else if (a == "--seconds" && more)
            seconds = qBound(1, args[++i].toInt(), 3600);
        else if (a == "--restart" && more)
            restart = args[++i];
        else if (a == "--worker" && more)
            station = args[++i].toInt();
        else {
            std::fprintf(stderr, "unknown argument %s\n", qPrintable(a));
            return 2;
        }
    }
    // The same program serves as parent and as worker. Station numbers start at 0, so -1 marks the
    // parent. A worker leaves here, before anything is created or generated.
    if (station >= 0)
        return worker(bench::benchConnection(postgres, file, database), station, seconds, hold);

    // Declared outside the block below, so that the directory with the database file outlives the
    // workers and connections that use it.
    QTemporaryDir temporary;
    if (file.isEmpty())
        file = QDir(temporary.path()).filePath("soak.db");
    std::unique_ptr<Database> admin;
    if (postgres && ownDatabase) {
        // The process number keeps the databases of two soaks running on one machine apart.
        database = QStringLiteral("hotel_soak_%1").arg(QCoreApplication::applicationPid());
        // A connection to the server's configured database, kept for the whole run: PostgreSQL
        // does not drop a database from a session connected to it.
        admin = Database::open(bench::benchConnection(true, {}), QStringLiteral("soak-admin"));
        admin->exec(QStringLiteral("CREATE DATABASE %1").arg(database));
    }
    const ConnectionSettings settings = bench::benchConnection(postgres, file, database);
    shell::registerAll();
    bool ok = false;
    {
        auto db = Database::open(settings, QStringLiteral("soak"));
        schema::upgrade(*db);
        // Whichever database the arguments name has its hotel tables emptied here, before the
        // small hotel is generated.
        bench::clearHotel(*db);
        bench::HotelSize size;
        // Two rooms a desk, 40 for the usual 20 workstations: few enough that desks often draw the
        // same room.
        size.rooms = 2 * stations;
        size.days = 3;
        size.firstDay = QDate::currentDate().addDays(-3);
        bench::generateHotel(*db, size);
        bench::analyzeGeneratedHotel(*db);
        say(QStringLiteral("%1: %2 workstations for %3 s on %4 rooms")
                .arg(postgres ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"))
                .arg(stations)
                .arg(seconds)
                .arg(size.rooms));

        std::vector<std::unique_ptr<QProcess>> workers;
        for (int s = 0; s < stations; ++s) {
            auto p = std::make_unique<QProcess>();
            // Workstation 0's output is read by the parent, which looks in it for the sign to
            // kill; the others write straight to the parent's own output.
            p->setProcessChannelMode(s == 0 && kill ? QProcess::SeparateChannels : QProcess::ForwardedChannels);
            QStringList a = {"--worker", QString::number(s), "--seconds", QString::number(seconds), "--file", file};
            // The resolved name is passed on, so that workers open the run's own database when
            // there is one.
            if (postgres)
                a << "--postgres" << "--database" << settings.database;
            if (s == 0 && kill)
                a << "--hold";
            p->start(app.applicationFilePath(), a);
            workers.push_back(std::move(p));
        }
        QElapsedTimer clock;
        clock.start();
        // What is not asked for counts as done: with --no-kill or without --restart the loop below
        // skips that step.
        bool killed = !kill, restarted = restart.isEmpty();
        while (true) {
            // A process's end is seen only when it is waited for.
            bool running = false;
            for (auto& p : workers) {
                // Until it is killed, workstation 0 is left to the waitForReadyRead below, which
                // watches its output and notices its end as well.
                if (p->state() != QProcess::NotRunning && (p.get() != workers[0].get() || killed))
                    p->waitForFinished(10);
                running = running || p->state() != QProcess::NotRunning;
            }
            if (!running)
                break;
            if (!killed) {
                workers[0]->waitForReadyRead(50);
                const QByteArray out = workers[0]->readAllStandardOutput();
                if (!out.isEmpty())
                    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
                // The text must match what the worker's hook prints. SIGKILL leaves the process no
                // chance to roll back or close its connection, so undoing the half-made posting
                // falls to the database.
                if (out.contains("IN SAVE")) {
                    ::kill(pid_t(workers[0]->processId()), SIGKILL);
                    killed = true;
                    say(QStringLiteral("workstation 0 killed in the middle of a posting"));
                }
            } else {
                QThread::msleep(100);
            }
            // Once, halfway: after 90 of 180 seconds. The command blocks this loop while the
            // workers carry on, and they count what they lose meanwhile as failures. Its exit code
            // is printed but does not affect the result.
            if (!restarted && clock.elapsed() > qint64(seconds) * 1000 / 2) {
                restarted = true;
                say(QStringLiteral("restarting the database server"));
                const int rc = QProcess::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), restart});
                say(QStringLiteral("the database server is back (%1)").arg(rc));
            }
        }
        say(QStringLiteral("Invariants:"));
        // A new connection, because a restart of the server would have cut the one that generated
        // the hotel.
        auto check = Database::open(settings, QStringLiteral("soak-check"));
        ok = checkInvariants(*check);
        // Without the kill the run has not tested what it was asked to, so it fails even if every
        // invariant held.
        if (kill && !killed) {
            say(QStringLiteral("  BROKEN workstation 0 never reached the middle of a posting"));
            ok = false;
        }
    }
    // Must come after the block above, whose end closes the run's connections: PostgreSQL refuses
    // to drop a database while others are connected to it.
    if (admin)
        admin->exec(QStringLiteral("DROP DATABASE %1").arg(database));
    say(ok ? QStringLiteral("soak passed") : QStringLiteral("soak FAILED"));
    return ok ? 0 : 1;
}
