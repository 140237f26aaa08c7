// The generated hotel's benchmark: generates a hotel (or takes the one a
// previous run left), then times every main screen, save, the day close and
// the reports against their floors, on the same connection in the same run,
// and prints a table of statements, times and ratios.
//
//   bench_hotel [--postgres] [--file hotel.db] [--rooms 500] [--days 365] [--seed 1]
//               [--runs 5] [--generate-only] [--no-generate] [--only name,name] (or name;name, =a whole name)
//               [--round-trip-ms 2] [--trace] [--memory]
//
// SQLite: the file given (default: a temporary one). PostgreSQL: the server
// that HOTEL_TEST_PG_HOST, _PORT, _DATABASE and _USER name (scripts/bench.sh
// starts one on loopback). --no-generate measures the hotel already there.
// The saves a clerk waits on are measured once more with --round-trip-ms
// added at every round trip to the database (default 2: 1 ms each way, a
// hotel's LAN; 0 leaves them out), and their first save after the program
// starts each in a process of its own (the benchmark starts itself with
// --first-save and the row's name; on PostgreSQL once more through the
// benchmark's own delaying relay, --relayed). --trace prints every statement sent, each
// after the milliseconds since the one before it was sent. --memory measures
// instead what each print and each desk window holds as it is made again and
// again, each in a process of its own (--memory-of and the row's name).
// A save runs inside a transaction that is rolled back after it, so every
// run starts from the same hotel.

#include "desks.h"
#include "hotelgen.h"
#include "ops.h"
#include "proxy.h"

#include "core/db.h"
#include "desktop/application.h"
#include "desktop/forms.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/password.h"
#include "reportengine/report.h"
#include "core/rows.h"
#include "core/schema.h"
#include "desktop/ui.h"
#include "shell/login.h"
#include "shell/windows/frmlogin.h"
#include "shell/windows/frmmdihotel.h"
#include "shell/windows/startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

using namespace hotel;
using namespace hotel::bench;

namespace {

const QString kPassword = QStringLiteral("bench-password");

// --only's rows: those whose name holds one of its comma-separated parts
// (separated by semicolons when it holds one, as the rows' names hold
// commas); a part that starts with "=" is a row's whole name.
bool picked(const QString& name, const QString& only)
{
    if (only.isEmpty())
        return true;
    const QChar separator = only.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
    for (const QString& given : only.split(separator, Qt::SkipEmptyParts)) {
        const QString part = given.trimmed();
        if (part.startsWith(QLatin1Char('=')) ? name == part.mid(1) : name.contains(part))
            return true;
    }
    return false;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    if (v.empty())
        return 0;
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct Timed {
    double ms = 0;
    qint64 statements = 0;
    qint64 roundTrips = 0;
    // The same runs without the time of the embedded file's quick check
    // (from the check's statement to the next one), where one ran.
    double msWithoutCheck = 0;
    bool checked = false;
    // A first save's time in each of its processes.
    std::vector<double> each;
};

// Heard at every round trip of the benchmark's connection: counted, printed
// with --trace, and delayed by the network's time when one is set. A save
// measured here runs inside the benchmark's own transaction (rolled back
// after each run), so its own begin and commit are not sent: they are
// counted, and delayed, as the two round trips they are at the desk.
struct RoundTrips {
    qint64 count = 0;
    bool trace = false;
    double delayMs = 0;
    // Through the benchmark's relay, which delays what is sent: only the
    // save's own begin and commit, which are not, wait here.
    bool relayed = false;
    QElapsedTimer sinceLast;
    // The file's quick check: the time from its statement to the next.
    QElapsedTimer checkStarted;
    double checkMs = 0;
    void operator()(const QString& sql)
    {
        endCheck();
        if (sql.startsWith(QLatin1String("PRAGMA quick_check")))
            checkStarted.start();
        const int trips = sql.startsWith(QLatin1String("-- ")) ? 2 : 1;
        count += trips;
        if (trace) {
            // Before each statement, the time since the one before it was
            // sent: what that one took, with the program's work after it.
            const double since = sinceLast.isValid() ? double(sinceLast.nsecsElapsed()) / 1e6 : 0;
            std::printf("    %8.2f  %s\n", since, qPrintable(sql.simplified().left(240)));
            sinceLast.start();
        }
        if (delayMs > 0 && (!relayed || trips == 2))
            wait(trips * delayMs);
    }
    void endCheck()
    {
        if (checkStarted.isValid()) {
            checkMs += double(checkStarted.nsecsElapsed()) / 1e6;
            checkStarted.invalidate();
        }
    }
    // Sleeps most of the time and spins the rest: a sleep alone overshoots
    // by a tenth of a millisecond or more, which fifty round trips add up.
    static void wait(double ms)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(qRound64(ms * 1000));
        if (ms > 0.5)
            std::this_thread::sleep_for(std::chrono::microseconds(qRound64((ms - 0.4) * 1000)));
        while (std::chrono::steady_clock::now() < until) {
        }
    }
};
RoundTrips g_roundTrips;

// The median of `runs` runs of `body`; a writing body runs in a transaction
// rolled back after it, with `prepare` (untimed) first.
Timed measure(Database& db, int runs, bool writes, const std::function<void()>& prepare,
              const std::function<void()>& body, const std::function<void()>& after)
{
    std::vector<double> times, withoutCheck;
    qint64 statements = 0, roundTrips = 0;
    bool checked = false;
    for (int i = 0; i < runs; ++i) {
        std::unique_ptr<Transaction> t;
        if (writes)
            t = std::make_unique<Transaction>(db);
        if (prepare)
            prepare();
        const qint64 before = db.statementCount();
        const qint64 tripsBefore = g_roundTrips.count;
        g_roundTrips.endCheck();
        g_roundTrips.checkMs = 0;
        QElapsedTimer timer;
        timer.start();
        body();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        g_roundTrips.endCheck();
        withoutCheck.push_back(times.back() - g_roundTrips.checkMs);
        checked = checked || g_roundTrips.checkMs > 0;
        if (g_roundTrips.trace && g_roundTrips.sinceLast.isValid()) {
            std::printf("    %8.2f  (the end, %.2f ms in all)\n", double(g_roundTrips.sinceLast.nsecsElapsed()) / 1e6,
                        times.back());
            g_roundTrips.sinceLast.invalidate();
        }
        statements = db.statementCount() - before;
        roundTrips = g_roundTrips.count - tripsBefore;
        t.reset();  // rolled back
        vacuumAfterRun(db, writes);
        after();    // and the program's values as they were (a day close moves the date)
    }
    return {median(times), statements, roundTrips, median(withoutCheck), checked, {}};
}

// A row's runs and its floor's, taken in turn: the machine's slower and
// faster spells (other work on it, its clock) fall on both alike, where a
// block of runs then a block of floors could each meet a different one.
std::pair<Timed, Timed> measureInTurn(Database& db, int runs, bool writes, const std::function<void()>& prepare,
                                      const std::function<void()>& run, const std::function<void()>& floor,
                                      const std::function<void()>& after)
{
    std::vector<Timed> ran, floored;
    for (int i = 0; i < runs; ++i) {
        ran.push_back(measure(db, 1, writes, prepare, run, after));
        floored.push_back(measure(db, 1, writes, prepare, floor, after));
    }
    const auto combined = [](const std::vector<Timed>& all) {
        Timed t = all.back();
        std::vector<double> ms, without;
        for (const Timed& one : all) {
            ms.push_back(one.ms);
            without.push_back(one.msWithoutCheck);
            t.checked = t.checked || one.checked;
        }
        t.ms = median(ms);
        t.msWithoutCheck = median(without);
        return t;
    };
    return {combined(ran), combined(floored)};
}

// Whether a row meets its goal, read from the goal's own words: "under 100 ms"
// and "under 1 s" hold the time, "within 1.5x floor" (or 1.2x, 2x) the ratio,
// "within 1.5x or 5 ms" the ratio or the time over the floor, whichever allows
// more. A desk's goal is over the LAN ("LAN: under 100 ms"): judged in the LAN
// table (while the LAN's delay is on), not on loopback. "-" where the row has
// no goal.
QString meetsGoal(const QString& goal, double ms, double floorMs)
{
    const bool overLan = g_roundTrips.delayMs > 0;
    QString g = goal.trimmed();
    if (g.startsWith(QLatin1String("LAN: "))) {
        if (!overLan)
            return QStringLiteral("(LAN)");
        g = g.mid(5);
    }
    const auto yes = [](bool met) { return met ? QStringLiteral("yes") : QStringLiteral("no"); };
    const double ratio = floorMs > 0 ? ms / floorMs : 0;
    static const QRegularExpression under(QStringLiteral("^under ([0-9.]+) (ms|s)$"));
    static const QRegularExpression within(QStringLiteral("^within ([0-9.]+)x floor$"));
    static const QRegularExpression withinOr(QStringLiteral("^within ([0-9.]+)x or ([0-9.]+) ms$"));
    if (const QRegularExpressionMatch m = under.match(g); m.hasMatch())
        return yes(ms <= m.captured(1).toDouble() * (m.captured(2) == QLatin1String("s") ? 1000 : 1));
    if (const QRegularExpressionMatch m = within.match(g); m.hasMatch())
        return yes(ratio > 0 && ratio <= m.captured(1).toDouble());
    if (const QRegularExpressionMatch m = withinOr.match(g); m.hasMatch())
        return yes(floorMs > 0 && (ratio <= m.captured(1).toDouble() || ms - floorMs <= m.captured(2).toDouble()));
    return QStringLiteral("-");
}

void printHeader(const char* counted)
{
    std::printf("| %-36s | %11s | %10s | %10s | %7s | %-18s | %-5s |\n", "operation", counted, "time ms", "floor ms",
                "ratio", "goal", "meets");
    std::printf("|%s|%s|%s|%s|%s|%s|%s|\n", QByteArray(38, '-').constData(), QByteArray(13, '-').constData(),
                QByteArray(12, '-').constData(), QByteArray(12, '-').constData(), QByteArray(9, '-').constData(),
                QByteArray(20, '-').constData(), QByteArray(7, '-').constData());
}

// One row: its count (statements, or round trips over the LAN), its time and
// its floor's, the ratio, the goal and whether the row meets it.
// Over the LAN the count is the round trips, with the statements among them
// (`sent`) beside it where given.
// A first save's row says too how many of its processes (`each`, their
// times) missed the goal.
void printRow(const QString& name, qint64 statements, double ms, double floorMs, const QString& goal,
              qint64 sent = -1, const std::vector<double>& each = {})
{
    const double ratio = floorMs > 0 ? ms / floorMs : 0;
    const QString count = sent < 0 ? QString::number(statements)
                                   : QStringLiteral("%1 (%2)").arg(statements).arg(sent);
    QString meets = meetsGoal(goal, ms, floorMs);
    if (!each.empty() && !goal.isEmpty()) {
        const auto missed = std::count_if(each.begin(), each.end(), [&](double one) {
            return meetsGoal(goal, one, floorMs) == QLatin1String("no");
        });
        meets += QStringLiteral(", %1 of %2 over").arg(missed).arg(each.size());
    }
    std::printf("| %-36s | %11s | %10.2f | %10.2f | %6.2fx | %-18s | %-5s |\n", qPrintable(name),
                qPrintable(count), ms, floorMs, ratio, qPrintable(goal), qPrintable(meets));
    std::fflush(stdout);
}

void addBenchUser(Database& db)
{
    db.exec(QStringLiteral("DELETE FROM tblUser WHERE user_id = 'FRONT'"));
    insertRow(db, QStringLiteral("tblUser"),
              Row{{"user_id", QStringLiteral("FRONT")},
                  {"password", hashPassword(kPassword)},
                  {"status", QStringLiteral("Administrator")},
                  {"p", QStringLiteral("1")},
                  {"user_name", QStringLiteral("Front Desk")},
                  {"department", QStringLiteral("Front Office")}});
}

// The start to the login window and the login with its menu gating, which
// the statement-count tests leave to the shell's own suite.
void measureStartAndLogin(Database& db, const ConnectionSettings& settings, int runs)
{
    std::vector<double> start, startFloor, login, loginFloor;
    qint64 startStatements = 0, loginStatements = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        {
            std::unique_ptr<Database> other = shell::openDatabase(settings);
            shell::readBusinessDate(*other);
            G().DbConnection = other.get();
            form<frmLoginServiceIP>();
            startStatements = other->statementCount();
            forms::unloadAll();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            G().DbConnection = &db;
        }
        start.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        {
            auto other = Database::open(settings, QStringLiteral("floor"));
            other->query(QStringLiteral("SELECT SDATE FROM tblDate"));
        }
        startFloor.push_back(double(timer.nsecsElapsed()) / 1e6);

        const qint64 before = db.statementCount();
        timer.restart();
        login::checkPassword(db, QStringLiteral("FRONT"), kPassword);
        {
            frmMDIHotel main;
            main.endProgram = [] {};
            main.MDIForm_Load();
            loginStatements = db.statementCount() - before;
        }
        forms::unloadAll();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        login.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        const RecordSet row = db.query(QStringLiteral("SELECT * FROM tblUser WHERE user_id = ?"), {QStringLiteral("FRONT")});
        verifyPassword(kPassword, row.text(QStringLiteral("password")));
        loginFloor.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    printRow(QStringLiteral("start to login window"), startStatements, median(start), median(startFloor),
             QStringLiteral("under 1 s"));
    printRow(QStringLiteral("login and menu gating"), loginStatements, median(login), median(loginFloor), {});
}

// The PostgreSQL plans of the lookups the screens, saves and reports make on
// the large tables. A statement with bound values cannot be explained
// through the driver (PostgreSQL prepares no EXPLAIN), so the values, the
// generated hotel's own numbers and dates, stand in the text.
void explainLookups(Database& db, const GeneratedHotel& h)
{
    const QString room = QString::number(h.longStayRoom);
    const QString rcard = variantText(db.scalar(QStringLiteral("SELECT rcard FROM Master WHERE gust = 1 AND roomno = ?"),
                                                {h.longStayRoom}));
    const QString day = h.size.businessDate().addDays(-1).toString(Qt::ISODate);
    const QString today = h.size.businessDate().toString(QStringLiteral("yyyyMMdd"));
    const std::vector<std::pair<QString, QString>> lookups = {
        {"stay in house of a room", "SELECT * FROM Master WHERE gust = 1 AND roomno = " + room},
        {"card numbers of the day", "SELECT MAX(rcard) FROM Master WHERE rcard LIKE '" + today + "%'"},
        {"guest numbers", "SELECT MAX(NewRegNo) FROM MasterSub"},
        {"folio lines of a card", "SELECT * FROM s1 WHERE billno = '" + rcard + "' ORDER BY itemid"},
        {"open lines of a room", "SELECT * FROM s1 WHERE close = 0 AND roomno = " + room},
        {"open lines of the hotel", "SELECT roomno, SUM(ammount) FROM s1 WHERE close = 0 GROUP BY roomno"},
        {"lines of a day", "SELECT * FROM s1 WHERE date = '" + day + "' AND scode = 'SR001'"},
        {"city rows of an account", "SELECT * FROM city WHERE AC_NO = 'C00001' AND DATE >= '" + day + "'"},
        {"sales lines of a bill", "SELECT * FROM sales WHERE kotno = 12"},
        {"receipts of a day", "SELECT * FROM tblMoneyReceipt WHERE date = '" + day + "'"},
    };
    std::printf("\nPlans (PostgreSQL), the scans of each:\n");
    for (const char* t : {"Master", "MasterSub", "s1", "city", "sales", "tblMoneyReceipt", "rlist"})
        db.exec(QStringLiteral("ANALYZE ") + QLatin1String(t));
    for (const auto& [what, sql] : lookups) {
        const RecordSet plan = db.query(QStringLiteral("EXPLAIN ") + sql);
        QStringList scans;
        for (int r = 0; r < plan.rowCount(); ++r) {
            const QString line = variantText(plan.at(r, "QUERY PLAN")).trimmed().remove(QStringLiteral("->  "));
            if (line.contains(QLatin1String("Scan")))
                scans << line.left(line.indexOf(QLatin1String("  (")));
        }
        std::printf("  %-26s %s\n", qPrintable(what), qPrintable(scans.join(QStringLiteral("; "))));
    }
}

// The arguments that name this run's database, hotel and network to a
// process the benchmark starts for one first save.
QStringList g_firstSaveArgs;

// The first save of a row after the program starts, `runs` times, each in a
// process of its own (this program with --first-save): a new process and a
// new connection, whose first use of each table and statement no earlier
// row of the benchmark has made. The median, with the round trips the save
// made.
// `relayPort` other than 0: the process reaches the server only through the
// benchmark's relay on that port, which delays every packet itself; the
// process delays only the save's own begin and commit, which the rolled-back
// run does not send.
Timed firstSaveInNewProcesses(const Operation& o, int runs, bool warmed = true, int relayPort = 0)
{
    std::vector<double> times;
    qint64 roundTrips = 0, statements = 0;
    QStringList args = g_firstSaveArgs;
    if (relayPort)
        args << QStringLiteral("--relayed");
    if (g_roundTrips.trace)
        args << QStringLiteral("--trace");
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (relayPort) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("HOTEL_TEST_PG_HOST"), QStringLiteral("127.0.0.1"));
            env.insert(QStringLiteral("HOTEL_TEST_PG_PORT"), QString::number(relayPort));
            child.setProcessEnvironment(env);
        }
        child.start(QCoreApplication::applicationFilePath(),
                    QStringList(args) << (warmed ? QStringLiteral("--first-save") : QStringLiteral("--first-save-cold"))
                                      << o.name);
        if (!child.waitForFinished(120000) || child.exitCode() != 0)
            throw DbError(QStringLiteral("the first save of %1 failed in its own process").arg(o.name));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        const qsizetype at = out.indexOf(QLatin1String("first save: "));
        if (at < 0)
            throw DbError(QStringLiteral("the first save of %1 printed no time").arg(o.name));
        const QStringList parts = out.mid(at + 12).section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(' '));
        times.push_back(parts.value(0).toDouble());
        roundTrips = parts.value(1).toLongLong();
        statements = parts.value(3).toLongLong();
        if (g_roundTrips.trace)
            std::printf("%s", qPrintable(out.left(at)));
    }
    Timed t;
    t.ms = median(times);
    t.roundTrips = roundTrips;
    t.statements = statements;
    t.each = times;
    return t;
}

// The benchmark's row of that name, or none.
const Operation* findOperation(const QString& name)
{
    for (const Operation& o : operationTable())
        if (o.name == name)
            return &o;
    return nullptr;
}

// The reports print through the given connection into nothing: a print is
// laid out, never sent to a printer.
void useReportsOn(Database* db)
{
    report::useReportDatabase(db);
    report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
    report::setPrintHandler([](const report::ReportDocument&) { return true; });
}

// The hotel described on a connection of its own, closed before the
// workstation's opens.
GeneratedHotel describeApart(const ConnectionSettings& settings, const HotelSize& size)
{
    auto other = Database::open(settings, QStringLiteral("describe"));
    return describeHotel(*other, size);
}

// A workstation as the clerk's login leaves it, in a process the benchmark
// started: the session's values (the user, the business date), the password
// checked, the main window loaded (its menu gating and room chart) and the
// reports printing into nothing. Its end closes the previews and windows
// left open before the main window goes.
class LoggedIn {
public:
    LoggedIn(Database& db, const GeneratedHotel& hotel)
    {
        prepareProgramValues(db, hotel);
        login::checkPassword(db, QStringLiteral("FRONT"), kPassword);
        m_main.emplace();
        m_main->endProgram = [] {};
        m_main->MDIForm_Load();
        useReportsOn(&db);
    }
    ~LoggedIn()
    {
        report::closePreviews();
        forms::unloadAll();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_main.reset();
        report::useReportDatabase(nullptr);
        G().DbConnection = nullptr;
    }
    LoggedIn(const LoggedIn&) = delete;
    LoggedIn& operator=(const LoggedIn&) = delete;

private:
    std::optional<frmMDIHotel> m_main;
};

// The first save after the program starts, in this process, which the
// benchmark started for it: a new connection with its schema check, the
// business date and the login window, the password check and the main
// window's load (its menu gating and room chart), then the save's window
// opened through the one opener and left half a second with its events
// delivered (the clerk's first moments at it, before the first line is
// typed), then the save timed, inside a transaction rolled back after it
// (a desk's print or settlement timed alone after the saves before it, made
// untimed in the same transaction on the same connection, as the clerk made
// them at the same window). Every round trip of the workstation's
// connection waits the network's time. Prints "first save: <ms> <round trips>". `warmed` false: the
// window's warming of its desk's tables left out (the connection is out of
// the windows' reach while the window waits), to show what it takes off.
int firstSaveHere(const ConnectionSettings& settings, const HotelSize& size, const QString& name, double roundTripMs,
                  const ui::ScriptedPrompter& prompts, bool warmed)
{
    const Operation* op = findOperation(name);
    if (!op) {
        std::fprintf(stderr, "no row %s\n", qPrintable(name));
        return 2;
    }
    const GeneratedHotel hotel = describeApart(settings, size);
    g_roundTrips.delayMs = roundTripMs;
    std::unique_ptr<Database> db = shell::openDatabase(settings);
    db->setRoundTripObserver([](const QString& sql) { g_roundTrips(sql); });
    shell::readBusinessDate(*db);
    G().DbConnection = db.get();
    form<frmLoginServiceIP>();
    int code = 0;
    {
        const LoggedIn workstation(*db, hotel);
        if (!op->window.isEmpty() && !windows::open(op->window)) {
            std::fprintf(stderr, "the window %s did not open: %s\n", qPrintable(op->window),
                         qPrintable(prompts.texts().join(QStringLiteral("; "))));
            return 1;
        }
        if (!warmed)
            G().DbConnection = nullptr;
        QEventLoop clerk;
        QTimer::singleShot(500, &clerk, &QEventLoop::quit);
        clerk.exec();
        G().DbConnection = db.get();
        Operations ops(*db, hotel);
        try {
            const auto prepare = op->prepare ? std::function<void()>([&] { op->prepare(ops); }) : std::function<void()>();
            const Timed first = measure(*db, 1, op->writes, prepare, [&] { op->run(ops); },
                                        [&] { prepareProgramValues(*db, hotel); });
            // And the same save again on the same connection: the later ones.
            const Timed again = measure(*db, 1, op->writes, prepare, [&] { op->run(ops); },
                                        [&] { prepareProgramValues(*db, hotel); });
            std::printf("first save: %.3f %lld %.3f %lld\n", first.ms, (long long)first.roundTrips, again.ms,
                        (long long)first.statements);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), e.what());
            code = 1;
        }
    }
    return code;
}

// What this process holds now ("VmRSS") or has held at most ("VmHWM"), in KB.
long statusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The memory of one print or one window, in this process, which the
// benchmark started for it: the workstation's start as for a first save,
// then the print made 1, 10 and 30 times (each preview closed after it), or
// the window ("window:<name>") opened through the one opener and closed 1,
// 20 and 100 times. Prints "memory: <base> <after the first> <after the
// second count> <after the third> <peak since the first>", in KB.
int memoryHere(const ConnectionSettings& settings, const HotelSize& size, const QString& name)
{
    const bool isWindow = name.startsWith(QLatin1String("window:"));
    const QString window = isWindow ? name.mid(7) : QString();
    const Operation* op = findOperation(name);
    if (!isWindow && !op) {
        std::fprintf(stderr, "no row %s\n", qPrintable(name));
        return 2;
    }
    const GeneratedHotel hotel = describeApart(settings, size);
    std::unique_ptr<Database> db = shell::openDatabase(settings);
    shell::readBusinessDate(*db);
    G().DbConnection = db.get();
    int code = 0;
    {
        const LoggedIn workstation(*db, hotel);
        Operations ops(*db, hotel);
        const auto settle = [] {
            report::closePreviews();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        const auto once = [&] {
            if (isWindow) {
                if (!windows::open(window))
                    throw DbError(QStringLiteral("the window %1 did not open").arg(window));
                QApplication::processEvents();
                forms::unloadAll();
            } else {
                const auto prepare = op->prepare ? std::function<void()>([&] { op->prepare(ops); }) : std::function<void()>();
                measure(*db, 1, op->writes, prepare, [&] { op->run(ops); }, [&] { prepareProgramValues(*db, hotel); });
            }
            settle();
        };
        const int counts[] = {1, isWindow ? 20 : 10, isWindow ? 100 : 30};
        try {
            settle();
            // The peak from here on: what the start held at most is no part
            // of the print's or the window's.
            QFile refs(QStringLiteral("/proc/self/clear_refs"));
            if (refs.open(QIODevice::WriteOnly))
                refs.write("5");
            refs.close();
            const long base = statusKb("VmRSS:");
            std::vector<long> after;
            int done = 0;
            for (int count : counts) {
                while (done < count) {
                    once();
                    ++done;
                }
                after.push_back(statusKb("VmRSS:"));
            }
            std::printf("memory: %ld %ld %ld %ld %ld\n", base, after[0], after[1], after[2], statusKb("VmHWM:"));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), e.what());
            code = 1;
        }
    }
    return code;
}

// Each print's and each desk window's memory (memoryHere), each in a process
// of its own, so that each peak is its own.
void measureMemory()
{
    std::vector<QString> names;
    for (const Operation& o : operationTable())
        if (o.goal == kReportGoal || o.goal == QLatin1String("within 2x floor"))
            names.push_back(o.name);
    QStringList windowsSeen;
    for (const Operation& o : operationTable())
        if (o.lan && !o.window.isEmpty() && !windowsSeen.contains(o.window)) {
            windowsSeen << o.window;
            names.push_back(QStringLiteral("window:") + o.window);
        }
    std::printf("\n| print or window | base KB | after 1 | after 10 / 20 | after 30 / 100 | peak KB |\n"
                "|---|---|---|---|---|---|\n");
    for (const QString& name : names) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), QStringList(g_firstSaveArgs) << QStringLiteral("--memory-of") << name);
        const QString out = child.waitForFinished(1800000) && child.exitCode() == 0
                                ? QString::fromUtf8(child.readAllStandardOutput())
                                : QString();
        const qsizetype at = out.indexOf(QLatin1String("memory: "));
        if (at < 0) {
            std::printf("| %s | failed |\n", qPrintable(name));
            continue;
        }
        const QStringList v = out.mid(at + 8).section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(' '));
        std::printf("| %s | %s | %s | %s | %s | %s |\n", qPrintable(name), qPrintable(v.value(0)), qPrintable(v.value(1)),
                    qPrintable(v.value(2)), qPrintable(v.value(3)), qPrintable(v.value(4)));
        std::fflush(stdout);
    }
}

// The saves a clerk waits on, with the network's time added at every round
// trip: each statement, each statement PostgreSQL prepares anew, and each
// save's own begin and commit (see RoundTrips).
void measureOverLan(Database& db, const GeneratedHotel& hotel, Operations& ops, int runs, double roundTripMs,
                    const QString& only)
{
    std::printf("\nOver a LAN: %.1f ms added at every round trip, each save's own begin and commit counted\n\n",
                roundTripMs);
    printHeader("round trips");
    g_roundTrips.delayMs = roundTripMs;
    // The items the desks sell, committed for the first saves' processes.
    const bool anyLan = std::any_of(operationTable().begin(), operationTable().end(),
                                    [&](const Operation& o) { return o.lan && picked(o.name, only); });
    if (anyLan)
        commitDeskItems(db);
    // On PostgreSQL the first saves run once more through the benchmark's
    // relay, half the round trip held each way, so that what the driver
    // sends on a new connection's first use (its start-up, its prepares)
    // waits as the statements do.
    std::unique_ptr<DelayingProxy> relay;
    if (anyLan && db.backend() == Backend::PostgreSQL)
        relay = std::make_unique<DelayingProxy>(db.settings().host, db.settings().port, roundTripMs / 2);
    for (const Operation& o : operationTable()) {
        if (!o.lan || !picked(o.name, only))
            continue;
        const auto prepare = o.prepare ? std::function<void()>([&] { o.prepare(ops); }) : std::function<void()>();
        try {
            const auto reset = [&] { prepareProgramValues(db, hotel); };
            // A desk's one save (its order line, its print, its settlement),
            // the first after the program starts, through the relay alone,
            // against that save's floor.
            if (o.step) {
                if (relay) {
                    const Timed relayed = firstSaveInNewProcesses(o, runs, true, relay->port());
                    const Timed floor = measure(db, runs, o.writes, prepare, [&] { o.floor(ops); }, reset);
                    printRow(o.name + QStringLiteral(", first, relayed"), relayed.roundTrips, relayed.ms, floor.ms,
                             o.relayedGoal, relayed.statements, relayed.each);
                }
                continue;
            }
            // The first save after the program starts, each in a new process,
            // without the window's warming and with it.
            const Timed cold = firstSaveInNewProcesses(o, runs, false);
            const Timed first = firstSaveInNewProcesses(o, runs);
            const Timed run = measure(db, runs, o.writes, prepare, [&] { o.run(ops); }, reset);
            const Timed floor = measure(db, runs, o.writes, prepare, [&] { o.floor(ops); }, reset);
            printRow(o.name + QStringLiteral(", first, unwarmed"), cold.roundTrips, cold.ms, floor.ms, {},
                     cold.statements);
            printRow(o.name + QStringLiteral(", first"), first.roundTrips, first.ms, floor.ms, QStringLiteral("under 100 ms"),
                     first.statements, first.each);
            if (relay) {
                const Timed relayed = firstSaveInNewProcesses(o, runs, true, relay->port());
                printRow(o.name + QStringLiteral(", first, relayed"), relayed.roundTrips, relayed.ms, floor.ms,
                         o.relayedGoal, relayed.statements, relayed.each);
            }
            printRow(o.name, run.roundTrips, run.ms, floor.ms, QStringLiteral("under 100 ms"), run.statements);
        } catch (const std::exception& e) {
            std::printf("| %-36s | failed: %s\n", qPrintable(o.name), e.what());
        }
    }
    g_roundTrips.delayMs = 0;
    if (anyLan)
        removeDeskItems(db);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own application object: its windows take input as the
    // program's do (a disabled control's none).
    ui::Application app(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    QStringList args = app.arguments().mid(1);
    bool postgres = false, generate = true, measureOps = true;
    QString file, only, firstSave, memoryOf;
    bool memory = false;
    bool warmed = true;
    HotelSize size;
    int runs = 5;
    double roundTripMs = 2;
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        const QString next = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == "--postgres")
            postgres = true;
        else if (a == "--no-generate")
            generate = false;
        else if (a == "--generate-only")
            measureOps = false;
        else if (a == "--only" && !next.isEmpty())
            only = args[++i];
        else if (a == "--file" && !next.isEmpty())
            file = args[++i];
        else if (a == "--rooms" && !next.isEmpty())
            size.rooms = qBound(4, args[++i].toInt(), 5000);
        else if (a == "--days" && !next.isEmpty())
            size.days = qBound(2, args[++i].toInt(), 3650);
        else if (a == "--seed" && !next.isEmpty())
            size.seed = args[++i].toULongLong();
        else if (a == "--runs" && !next.isEmpty())
            runs = qBound(1, args[++i].toInt(), 100);
        else if (a == "--round-trip-ms" && !next.isEmpty())
            roundTripMs = qBound(0.0, args[++i].toDouble(), 100.0);
        else if ((a == "--first-save" || a == "--first-save-cold") && !next.isEmpty()) {
            firstSave = args[++i];
            warmed = a == "--first-save";
        }
        else if (a == "--relayed")
            g_roundTrips.relayed = true;
        else if (a == "--trace")
            g_roundTrips.trace = true;
        else if (a == "--memory")
            memory = true;
        else if (a == "--memory-of" && !next.isEmpty())
            memoryOf = args[++i];
        else {
            std::fprintf(stderr, "unknown argument %s\n", qPrintable(a));
            return 2;
        }
    }
    QTemporaryDir temporary;
    if (file.isEmpty())
        file = QDir(temporary.path()).filePath("hotel.db");
    const ConnectionSettings settings = benchConnection(postgres, file, qEnvironmentVariable("HOTEL_TEST_PG_DATABASE", "hotel_bench"));

    shell::registerAll();
    ui::ScriptedPrompter prompts;
    ui::setPrompter(&prompts);
    // A process of one first save says why it failed (a connection refused,
    // the server's connections all taken), where its parent sees only the exit.
    if (!firstSave.isEmpty()) {
        try {
            return firstSaveHere(settings, size, firstSave, roundTripMs, prompts, warmed);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "the first save of %s: %s\n", qPrintable(firstSave), e.what());
            return 1;
        }
    }
    if (!memoryOf.isEmpty())
        return memoryHere(settings, size, memoryOf);
    g_firstSaveArgs = {QStringLiteral("--no-generate"), QStringLiteral("--rooms"), QString::number(size.rooms),
                       QStringLiteral("--days"), QString::number(size.days), QStringLiteral("--seed"),
                       QString::number(size.seed), QStringLiteral("--round-trip-ms"), QString::number(roundTripMs),
                       QStringLiteral("--file"), file};
    if (postgres)
        g_firstSaveArgs << QStringLiteral("--postgres");
    auto db = Database::open(settings, QStringLiteral("bench"));
    db->setRoundTripObserver([](const QString& sql) { g_roundTrips(sql); });
    schema::upgrade(*db);

    std::printf("%s, %d rooms, %d days, seed %llu\n", postgres ? "PostgreSQL (loopback)" : "SQLite", size.rooms,
                size.days, (unsigned long long)size.seed);
    GeneratedHotel hotel;
    if (generate) {
        clearHotel(*db);
        size = datedBefore(size, QDate::currentDate());
        QElapsedTimer all;
        all.start();
        hotel = generateHotel(*db, size, [](const TableFill& f) {
            std::printf("  generated %-18s %9lld rows  %8lld ms\n", qPrintable(f.table), (long long)f.rows,
                        (long long)f.ms);
            std::fflush(stdout);
        });
        addBenchUser(*db);
        std::printf("  generated in %.1f s: %lld stays, %lld folio lines\n", all.elapsed() / 1000.0,
                    (long long)hotel.stays, (long long)hotel.folioLines);
    } else {
        hotel = describeHotel(*db, size);
    }
    std::printf("  business date %s\n", qPrintable(hotel.size.businessDate().toString(Qt::ISODate)));
    // A generated hotel as a running server keeps it (and one generated
    // before, whose statistics and dead entries no vacuum may have seen).
    settleGeneratedHotel(*db);
    if (!measureOps)
        return 0;
    if (hotel.inHouseRooms.isEmpty() || hotel.vacantRooms.isEmpty()) {
        std::fprintf(stderr, "the hotel has no room in house or none free\n");
        return 1;
    }
    prepareProgramValues(*db, hotel);
    useReportsOn(db.get());

    if (memory) {
        measureMemory();
        report::useReportDatabase(nullptr);
        G().DbConnection = nullptr;
        return 0;
    }
    std::printf("\n");
    printHeader("statements");
    if (only.isEmpty())
        measureStartAndLogin(*db, settings, runs);
    Operations ops(*db, hotel);
    for (const Operation& o : operationTable()) {
        // A desk's saves one at a time are timed over the LAN alone.
        if (!picked(o.name, only) || o.step)
            continue;
        const auto prepare = o.prepare ? std::function<void()>([&] { o.prepare(ops); }) : std::function<void()>();
        try {
            const auto reset = [&] { prepareProgramValues(*db, hotel); };
            // The previews the runs leave open (as a clerk leaves the guest
            // lists') stay while the floor runs, and go before the next row.
            const auto [run, floor] =
                measureInTurn(*db, runs, o.writes, prepare, [&] { o.run(ops); }, [&] { o.floor(ops); }, reset);
            report::closePreviews();
            printRow(o.name, run.statements, run.ms, floor.ms, o.goal);
            if (run.checked && floor.checked)
                printRow(o.name + QStringLiteral(", without the file check"), run.statements - 1, run.msWithoutCheck,
                         floor.msWithoutCheck, o.goal);
        } catch (const std::exception& e) {
            std::printf("| %-36s | failed: %s\n", qPrintable(o.name), e.what());
        }
    }
    if (roundTripMs > 0)
        measureOverLan(*db, hotel, ops, runs, roundTripMs, only);
    if (postgres && (only.isEmpty() || only == QLatin1String("plans")))
        explainLookups(*db, hotel);
    report::closePreviews();
    forms::unloadAll();
    report::useReportDatabase(nullptr);
    G().DbConnection = nullptr;
    return 0;
}
